#include "ui/ProgramCommandLine.h"

#include "ui/TPagrindineForm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

QString ProgramCommandLine::MazeFile(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Path finding in a grid maze: depth-first search with backtracking."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "Maze file to open."),
                                 QStringLiteral("[file]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qCritical("%s", qPrintable(QCoreApplication::translate(
                            "main", "Only one maze file can be opened.")));
        parser.showHelp(1);
    }
    return files.value(0);
}

void ProgramCommandLine::OpenOnStart(TPagrindineForm& window, const QString& file) {
    if (file.isEmpty())
        return;
    QTimer::singleShot(0, &window, [&window, file] { window.FileOpen1Accept(file); });
}
