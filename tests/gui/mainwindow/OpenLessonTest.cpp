// SPDX-License-Identifier: MIT
#include "ui/mainwindow/OpenLesson.h"
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "mazefile/LessonFileReader.h"
#include "platform/FileAction.h"
#include "ui/mainwindow/SaveLesson.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

using Picture = std::vector<std::string>;
const std::string kChooseStart = "Please choose the starting position.";

// What opening a file leaves behind, everything the user can tell apart.
struct Outcome {
    Picture cells;
    std::vector<std::string> messages;
    QStringList errors;
    QString name;
    int mode = 0;
    bool findingPaths = false;
    Picture afterUndo;
    std::optional<std::string> savedTitle;
    std::optional<std::string> savedText;

    bool operator==(const Outcome&) const = default;
};

class OpenLessonTest : public MainWindowFixture {
  protected:
    // The map with each cost above 1 drawn as its digit.
    Picture Cells() { return PictureOf(w().maze().Zemelapis, w().maze().costs()); }
    // Opens `path` through `dialog` by choosing `item`, after New on a small
    // maze, and gathers what it did, then what undo and Save lesson… do.
    Outcome OpenThrough(FileAction& dialog, QAction* item, const QString& path) {
        w().MenuNaujas->trigger();
        TakeMessages();
        errors.clear();
        dialog.setChooser([path](FileAction&) { return path; });
        item->trigger();
        Outcome outcome;
        outcome.cells = Cells();
        outcome.messages = TakeMessages();
        outcome.errors = errors;
        outcome.name = w().mazeName();
        outcome.mode = Rezimas();
        outcome.findingPaths = w().MenuKelioRadimasLabirinte->isChecked();
        const QString saved = QDir(folder).filePath(QStringLiteral("saved.orvanta"));
        w().saveLesson().action().setChooser([saved](FileAction&) { return saved; });
        w().MenuSaveLesson->trigger();
        const Lesson lesson = LessonFileReader::Read(QFile::encodeName(saved).toStdString());
        outcome.savedTitle = lesson.title;
        outcome.savedText = lesson.text;
        w().MenuUndo->trigger();
        outcome.afterUndo = Cells();
        return outcome;
    }
};

// File > Open lesson… opens a file exactly as File > Open does: the same
// maze and costs, messages, name, mode, undo and kept title and text, for a
// lesson, a maze text file, a lesson that does not fit and a missing file.
TEST_F(OpenLessonTest, OpensAFileAsFileOpenDoes) {
    const Picture untouched = PictureOf(Grid(32, 32));
    const struct {
        QString name;
        QByteArray text; // none: the file does not exist
        Picture cells;
        std::vector<std::string> messages;
        QString error; // part of the one error shown
        std::optional<std::string> title;
    } cases[] = {
        {"swamp.orvanta",
         R"({"orvanta": 1, "columns": 4, "rows": 2, "cells": ["#.2.", "..9."],
             "title": "Swamp", "text": "Which way is cheaper?"})",
         {"#.2.", "..9."},
         {kChooseStart},
         {},
         "Swamp"},
        {"plain.txt", "3,2,\r\n1,0,0,\r\n0,0,1,\r\n", {"#..", "..#"}, {kChooseStart}, {}, {}},
        {"bad.orvanta",
         R"({"orvanta": 1, "columns": 2, "rows": 1, "cells": ["3"]})",
         untouched,
         {},
         "\"cells\" row 0 has 1 cells",
         {}},
        {"missing.orvanta", {}, untouched, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path =
            c.text.isEmpty() ? QDir(folder).filePath(c.name) : WriteFile(c.name, c.text);
        const Outcome viaOpen = OpenThrough(*w().FileOpen1, w().MenuAtidaryti, path);
        const Outcome viaLesson = OpenThrough(w().openLesson().action(), w().MenuOpenLesson, path);
        EXPECT_TRUE(viaLesson == viaOpen);
        EXPECT_EQ(viaLesson.cells, c.cells);
        EXPECT_EQ(viaLesson.messages, c.messages);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(viaLesson.errors.isEmpty()) << viaLesson.errors.join('\n').toStdString();
        } else {
            ASSERT_EQ(viaLesson.errors.size(), 1);
            EXPECT_TRUE(viaLesson.errors[0].contains(c.error)) << viaLesson.errors[0].toStdString();
        }
        EXPECT_EQ(viaLesson.savedTitle, c.title);
        if (c.messages.empty())
            continue; // nothing read: nothing else changed
        EXPECT_EQ(viaLesson.name, c.name);
        EXPECT_EQ(viaLesson.mode, -1); // waiting for the start
        EXPECT_TRUE(viaLesson.findingPaths);
        EXPECT_EQ(viaLesson.afterUndo, untouched);
    }
}

} // namespace
