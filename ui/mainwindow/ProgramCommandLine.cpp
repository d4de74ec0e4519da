// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ProgramCommandLine.h"

#include "i18n/ProgramTranslations.h"
#include "platform/Application.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace {

// Answers on the stream and gives the status, instead of Qt's exit() from
// within the parser: the program then ends the ordinary way, tidying up.
int Answer(std::FILE* stream, const QString& text, int status) {
    std::fputs(qPrintable(text), stream);
    return status;
}

// The help with the program named as it is installed: Qt names it after the
// path it was started from, or not at all before the application object
// exists.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
    if (text.startsWith(usage) && options > 0)
        text.replace(usage.size(), options - usage.size(), QStringLiteral("orvanta"));
    return text;
}

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language;
};

// The program's options and operand on `parser`. The help option is the
// usual one without Qt's --help-all: the options of Qt itself are listed
// only once the application object exists.
Options AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Path finding in a grid maze: depth-first search with backtracking."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("main", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("main", "Shows the program in the language <code> (%1) "
                                            "instead of the user's own.")
            .arg(ProgramTranslations::Languages().join(QStringLiteral(", "))),
        QStringLiteral("code"));
    parser.addOption(language);
    const Options options{help, version, language};
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "Maze file to open."),
                                 QStringLiteral("[file]"));
    return options;
}

} // namespace

std::optional<int> ProgramCommandLine::AnswerBeforeStart(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const Options options = AddOptions(parser);
    // A command line that does not read may hold Qt's own options, which
    // only the application object takes out: it is read again then.
    if (!parser.parse(arguments) || !(parser.isSet(options.help) || parser.isSet(options.version)))
        return std::nullopt;
    return Parse(arguments).exitStatus;
}

ProgramCommandLine::Result ProgramCommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options = AddOptions(parser);
    Result result;
    if (!parser.parse(arguments)) {
        result.exitStatus =
            Answer(stderr, parser.errorText() + QLatin1Char('\n') + HelpText(parser), 1);
    } else if (parser.isSet(options.help)) {
        result.exitStatus = Answer(stdout, HelpText(parser), 0);
    } else if (parser.isSet(options.version)) {
        result.exitStatus = Answer(stdout,
                                   Application::Title() + QLatin1Char(' ') +
                                       Application::Version() + QLatin1Char('\n'),
                                   0);
    } else if (parser.positionalArguments().size() > 1) {
        result.exitStatus =
            Answer(stderr,
                   QCoreApplication::translate("main", "Only one maze file can be opened.") +
                       QLatin1Char('\n') + HelpText(parser),
                   1);
    } else {
        result.mazeFile = parser.positionalArguments().value(0);
        result.language = parser.value(options.language);
    }
    return result;
}

void ProgramCommandLine::UseLanguage(ProgramTranslations& translations, const QString& language) {
    if (language.isEmpty()) {
        translations.LoadForSystem();
    } else if (!translations.LoadLanguage(language)) {
        std::fputs(qPrintable(QStringLiteral("orvanta: there is no translation into \"%1\"; the "
                                             "program goes on in English. Languages: %2.\n")
                                  .arg(language, ProgramTranslations::Languages().join(
                                                     QStringLiteral(", ")))),
                   stderr);
    }
}

void ProgramCommandLine::OpenOnStart(TPagrindineForm& window, const QString& file) {
    if (file.isEmpty())
        return;
    QTimer::singleShot(0, &window, [&window, file] { window.OpenMazeFile(file); });
}

int ProgramCommandLine::Run(const std::function<void()>& start) {
    try {
        start();
        return Application::exec();
    } catch (...) {
        Application::ShowException(std::current_exception());
        return 1;
    }
}
