// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ProgramTranslations;
class TPagrindineForm;

// The program's command line, in Qt's conventions: --help, --version,
// --language and an optional maze file to start with; and the exit status.
class ProgramCommandLine {
  public:
    struct Result {
        // The maze file named, or an empty string.
        QString mazeFile;
        // The language asked for with --language, or an empty string for
        // the user's own.
        QString language;
        // Set when the command line is answered already (--help, --version,
        // or arguments that do not fit, reported on standard error): the
        // program ends with this status without opening a window.
        std::optional<int> exitStatus;
    };

    // Answers --help and --version before the application object exists, so
    // that they need no display, and gives the status to end with; nothing
    // for any other command line, which is read once Qt has taken its own
    // options out of it.
    static std::optional<int> AnswerBeforeStart(int argc, char** argv);
    // Reads `arguments`, the program's name first.
    static Result Parse(const QStringList& arguments);

    // Installs the translations for `language`, or for the user's locale
    // when it is empty. A language the program has no translation for is
    // reported on standard error, and the program goes on in English.
    static void UseLanguage(ProgramTranslations& translations, const QString& language);

    // Opens `file` in the main window as File > Open does once the event
    // loop runs: the same messages, and a file that is rejected leaves the
    // empty maze. A file that cannot be opened is reported too.
    static void OpenOnStart(TPagrindineForm& window, const QString& file);

    // Runs the program: `start` makes and shows its windows, then the event
    // loop runs until the main window closes. Returns the loop's status, or
    // 1 after showing the error that ended the start or the loop.
    static int Run(const std::function<void()>& start);
};
