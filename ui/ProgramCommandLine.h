// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TPagrindineForm;

// The program's command line, in Qt's conventions: --help, --version and an
// optional maze file to start with.
class ProgramCommandLine {
  public:
    struct Result {
        // The maze file named, or an empty string.
        QString mazeFile;
        // Set when the command line is answered already (--help, --version,
        // or arguments that do not fit, reported on standard error): the
        // program ends with this status without opening a window.
        std::optional<int> exitStatus;
    };

    // Reads `arguments`, the program's name first.
    static Result Parse(const QStringList& arguments);

    // Opens `file` in the main window as File > Open does once the event
    // loop runs: the same messages, and a file that is rejected leaves the
    // empty maze.
    static void OpenOnStart(TPagrindineForm& window, const QString& file);
};
