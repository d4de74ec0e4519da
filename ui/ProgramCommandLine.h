#pragma once

#include <QString>
#include <QStringList>

class TPagrindineForm;

// The program's command line, in Qt's conventions: --help, --version and an
// optional maze file to start with.
class ProgramCommandLine {
  public:
    // The maze file named in `arguments` (the program's name first), or an
    // empty string. --help, --version and arguments that do not fit are
    // answered here and end the program.
    static QString MazeFile(const QStringList& arguments);

    // Opens `file` in the main window as File > Open does once the event
    // loop runs: the same messages, and a file that is rejected leaves the
    // empty maze.
    static void OpenOnStart(TPagrindineForm& window, const QString& file);
};
