// SPDX-License-Identifier: MIT
#include "platform/ProgramMessages.h"

#include <QRegularExpression>

namespace {

// Messages without values, translated whole.
const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("ProgramMessages", "Please choose the starting position."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Please choose the final destination."),
    QT_TRANSLATE_NOOP("ProgramMessages", "The path to the destination does not exist."),
    QT_TRANSLATE_NOOP("ProgramMessages",
                      "Error: path length exceeded 16384 (size of the memory array)."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Unable to start mail client."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Unable to start web browser."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Error: maze file is corrupted. Number of the rows does "
                                         "not match Y size of the maze."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Error reading MAZE file."),
    QT_TRANSLATE_NOOP("ProgramMessages", "Error: maze file is empty."),
};

// Messages with values: the pattern that reads the values out of the English
// text, and the text that the translator sees, with the values as %1, %2, ...
// in the pattern's order. The first pattern that matches wins.
struct Pattern {
    const char* pattern;
    const char* text;
    // Its last value is the system's reason for a file error.
    bool reason = false;
};

// The system's reasons for the file errors a user meets most, as the C
// library words them in English: the core's messages carry them in the
// system's language, which need not be the one the program speaks.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("FileErrors", "No such file or directory"),
    QT_TRANSLATE_NOOP("FileErrors", "Permission denied"),
    QT_TRANSLATE_NOOP("FileErrors", "Is a directory"),
    QT_TRANSLATE_NOOP("FileErrors", "Not a directory"),
    QT_TRANSLATE_NOOP("FileErrors", "No space left on device"),
    QT_TRANSLATE_NOOP("FileErrors", "Read-only file system"),
    QT_TRANSLATE_NOOP("FileErrors", "File too large"),
    QT_TRANSLATE_NOOP("FileErrors", "File name too long"),
    QT_TRANSLATE_NOOP("FileErrors", "Input/output error"),
};

QString Reason(const QString& reason) {
    for (const char* known : kReasons)
        if (reason == QLatin1String(known))
            return QCoreApplication::translate("FileErrors", known);
    return reason;
}

const Pattern kPatterns[] = {
    {"The path length to the destination = (-?\\d+)",
     QT_TRANSLATE_NOOP("ProgramMessages", "The path length to the destination = %1")},
    {"'(.*)' is not a valid integer value",
     QT_TRANSLATE_NOOP("ProgramMessages", "'%1' is not a valid integer value")},
    {"Error: maze size (-?\\d+) x (-?\\d+) is not allowed: sizes may not be negative and a "
     "maze may have at most (\\d+) cells\\.",
     QT_TRANSLATE_NOOP("ProgramMessages",
                       "Error: maze size %1 x %2 is not allowed: sizes may not be negative and a "
                       "maze may have at most %3 cells.")},
    {"Error: not enough memory for a maze of (\\d+) x (\\d+) cells\\.",
     QT_TRANSLATE_NOOP("ProgramMessages", "Error: not enough memory for a maze of %1 x %2 cells.")},
    {"Error: not enough memory to read maze file \"(.*)\"\\.",
     QT_TRANSLATE_NOOP("ProgramMessages", "Error: not enough memory to read maze file \"%1\".")},
    {"Cannot open file \"(.*)\"\\. Not a regular file",
     QT_TRANSLATE_NOOP("ProgramMessages", "Cannot open file \"%1\". Not a regular file")},
    {"Cannot open file \"(.*)\"\\. (.*)",
     QT_TRANSLATE_NOOP("ProgramMessages", "Cannot open file \"%1\". %2"), true},
    {"Cannot create file \"(.*)\"\\. (.*)",
     QT_TRANSLATE_NOOP("ProgramMessages", "Cannot create file \"%1\". %2"), true},
    {"Cannot read file \"(.*)\"\\. It changed while it was read",
     QT_TRANSLATE_NOOP("ProgramMessages", "Cannot read file \"%1\". It changed while it was read")},
    {"Error: maze file \"(.*)\" is too large \\(at most (\\d+) bytes\\)\\.",
     QT_TRANSLATE_NOOP("ProgramMessages",
                       "Error: maze file \"%1\" is too large (at most %2 bytes).")},
};

} // namespace

QString ProgramMessages::Translate(const QString& text) {
    for (const char* message : kMessages)
        if (text == QLatin1String(message))
            return tr(message);
    for (const Pattern& p : kPatterns) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromUtf8(p.pattern)),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        QString translated = tr(p.text);
        // One value at a time would read a "%2" inside a file name as a
        // place for the next value: fill them all in one pass.
        QStringList values = match.capturedTexts().mid(1);
        if (p.reason)
            values.back() = Reason(values.back());
        switch (values.size()) {
        case 1:
            return translated.arg(values[0]);
        case 2:
            return translated.arg(values[0], values[1]);
        default:
            return translated.arg(values[0], values[1], values[2]);
        }
    }
    return text;
}
