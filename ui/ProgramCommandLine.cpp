// SPDX-License-Identifier: MIT
#include "ui/ProgramCommandLine.h"

#include "ui/TPagrindineForm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Answers on the stream and gives the status, instead of Qt's exit() from
// within the parser: the program then ends the ordinary way, tidying up.
int Answer(std::FILE* stream, const QString& text, int status) {
    std::fputs(qPrintable(text), stream);
    return status;
}

} // namespace

// Fills in at most one member of the result. Unfit arguments are tested first, so an unknown
// option beside --help ends with status 1 and not with the help's 0.
ProgramCommandLine::Result ProgramCommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Path finding in a grid maze: depth-first search with backtracking."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "Maze file to open."),
                                 QStringLiteral("[file]"));
    Result result;
    // Unlike process(), parse() does not act on --help or --version by itself, which is why both
    // are tested below.
    if (!parser.parse(arguments)) {
        result.exitStatus =
            Answer(stderr, parser.errorText() + QLatin1Char('\n') + parser.helpText(), 1);
    } else if (parser.isSet(help)) {
        result.exitStatus = Answer(stdout, parser.helpText(), 0);
    } else if (parser.isSet(version)) {
        result.exitStatus = Answer(stdout,
                                   QCoreApplication::applicationName() + QLatin1Char(' ') +
                                       QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                                   0);
    } else if (parser.positionalArguments().size() > 1) {
        result.exitStatus =
            Answer(stderr,
                   QCoreApplication::translate("main", "Only one maze file can be opened.") +
                       QLatin1Char('\n') + parser.helpText(),
                   1);
    } else {
        // value(0) yields an empty string when no file was named, where indexing an empty list
        // would be out of range; OpenOnStart then does nothing.
        result.mazeFile = parser.positionalArguments().value(0);
    }
    return result;
}

void ProgramCommandLine::OpenOnStart(TPagrindineForm& window, const QString& file) {
    if (file.isEmpty())
        return;
    // The zero timer fires from the event loop, after this call has returned, so the file name is
    // captured by value. With the window as context, the call is dropped if the window is
    // destroyed first, and the captured reference is not used.
    QTimer::singleShot(0, &window, [&window, file] { window.FileOpen1Accept(file); });
}
