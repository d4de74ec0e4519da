// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// The messages that the core (maze model, maze files) and the windows hand to
// a Notifier or throw as English text, in the user's language. The core
// stays without Qt and the command line prints its English; only what the
// program shows is translated here. A text that is none of them comes back
// unchanged.
class ProgramMessages {
    Q_DECLARE_TR_FUNCTIONS(ProgramMessages)

  public:
    static QString Translate(const QString& text);
};
