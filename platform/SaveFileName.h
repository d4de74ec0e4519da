// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Asks where to save a file of one kind, in a modal save dialog titled
// `caption` with the name filter `filter`. A typed name without a suffix gets
// `suffix` ("png", no dot) before the dialog asks whether to replace an
// existing file, so the question is about the file that will be written.
// Empty when the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suffix);
