// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class FileAction;

// File > Open lesson…: an open dialog that lists lesson files, so that they
// are found among the rest. The window opens the chosen file as File > Open
// does, which reads a lesson as well as a maze text file.
class OpenLesson : public QObject {
    Q_OBJECT
  public:
    explicit OpenLesson(QObject* parent);

    // The open dialog's action, for tests to replace its dialog.
    FileAction& action() { return *action_; }

    // Shows the open dialog; emits chosen() when a name is chosen.
    void Execute();

  signals:
    // The user chose `fileName` to open.
    void chosen(const QString& fileName);

  private:
    FileAction* action_;
};
