// SPDX-License-Identifier: MIT
#include "ui/mainwindow/SaveLesson.h"
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "mazefile/LessonFileReader.h"
#include "platform/FileAction.h"

#include <QDir>
#include <QFile>

namespace {

using Picture = std::vector<std::string>;

class SaveLessonTest : public MainWindowFixture {
  protected:
    void Open(const QString& name, const QByteArray& text) {
        const QString path = WriteFile(name, text);
        w().FileOpen1->setChooser([path](FileAction&) { return path; });
        w().MenuAtidaryti->trigger();
    }
    // The costs drawn as digits over the walls and pathways.
    Picture Cells() { return PictureOf(w().maze().Zemelapis, w().maze().costs()); }
    // Answers the question before a text save with `answer`, counting it.
    void Answer(SaveLesson::Answer answer) {
        w().saveLesson().setAsker([this, answer](QWidget*) {
            ++asked;
            return answer;
        });
    }
    QString LessonPath() { return QDir(folder).filePath(QStringLiteral("saved.orvanta")); }

    int asked = 0;
};

const QByteArray kLesson = R"({"orvanta": 1, "columns": 4, "rows": 2,
    "cells": ["#.2.", "..9."], "title": "Swamp", "start": [1, 0], "later": [1, 2]})";

// File > Open reads a lesson as it reads a maze text file, with its costs
// beside the map; undo puts the former map and costs back, and a lesson that
// does not fit leaves the maze as it was.
TEST_F(SaveLessonTest, OpenReadsALessonWithItsCostsAndUndoTakesItBack) {
    Open(QStringLiteral("swamp.orvanta"), kLesson);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(Cells(), (Picture{"#.2.", "..9."}));
    EXPECT_EQ(Rezimas(), -1); // waiting for the start, as after any Open
    // Known by its content under another name too.
    Open(QStringLiteral("swamp.json"), R"({"orvanta":1,"columns":2,"rows":1,"cells":["3#"]})");
    EXPECT_EQ(Cells(), (Picture{"3#"}));
    w().MenuUndo->trigger();
    EXPECT_EQ(Cells(), (Picture{"#.2.", "..9."}));

    Open(QStringLiteral("bad.orvanta"), R"({"orvanta":1,"columns":2,"rows":1,"cells":["3"]})");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("\"cells\" row 0 has 1 cells")) << errors[0].toStdString();
    EXPECT_EQ(Cells(), (Picture{"#.2.", "..9."}));
}

// File > Save lesson… writes the maze with its costs and keeps what the
// opened lesson said beyond it, unknown keys too.
TEST_F(SaveLessonTest, SaveLessonWritesTheCostsAndKeepsTheOpenedLessonsKeys) {
    Open(QStringLiteral("swamp.orvanta"), kLesson);
    w().maze().SetCost(3, 1, 4);
    w().saveLesson().action().setChooser([this](FileAction&) { return LessonPath(); });
    w().MenuSaveLesson->trigger();
    const Lesson saved = LessonFileReader::Read(QFile::encodeName(LessonPath()).toStdString());
    EXPECT_EQ(PictureOf(saved.map), (Picture{"#...", "...."}));
    EXPECT_EQ(saved.costs.Cost(2, 0), 2);
    EXPECT_EQ(saved.costs.Cost(2, 1), 9);
    EXPECT_EQ(saved.costs.Cost(3, 1), 4);
    EXPECT_EQ(saved.title, "Swamp");
    EXPECT_EQ(saved.start, (Cell{1, 0}));
    EXPECT_EQ(saved.otherKeys, R"({"later":[1,2]})");

    // New forgets the lesson: its maze is saved alone.
    w().MenuNaujas->trigger();
    w().MenuSaveLesson->trigger();
    const Lesson plain = LessonFileReader::Read(QFile::encodeName(LessonPath()).toStdString());
    EXPECT_TRUE(plain.costs.plain());
    EXPECT_FALSE(plain.title || plain.start);
    EXPECT_TRUE(plain.otherKeys.empty());
}

// File > Save asks first when the maze has costs, which a text file drops;
// without costs it asks nothing.
TEST_F(SaveLessonTest, SaveOfAMazeWithCostsOffersTheLessonFile) {
    const QString text = QDir(folder).filePath(QStringLiteral("saved.txt"));
    int textDialogs = 0;
    w().FileSaveAs1->setChooser([&](FileAction&) {
        ++textDialogs;
        return text;
    });
    int lessonDialogs = 0;
    w().saveLesson().action().setChooser([&](FileAction&) {
        ++lessonDialogs;
        return LessonPath();
    });
    Answer(SaveLesson::Answer::Cancel);
    w().MenuIssaugoti->trigger();
    EXPECT_EQ(std::tuple(asked, textDialogs, lessonDialogs), std::tuple(0, 1, 0));

    Open(QStringLiteral("swamp.orvanta"), kLesson);
    const struct {
        SaveLesson::Answer answer;
        int textDialogs, lessonDialogs;
    } cases[] = {
        {SaveLesson::Answer::Cancel, 0, 0},
        {SaveLesson::Answer::SaveLesson, 0, 1},
        {SaveLesson::Answer::SaveText, 1, 0},
    };
    for (const auto& c : cases) {
        asked = textDialogs = lessonDialogs = 0;
        Answer(c.answer);
        w().MenuIssaugoti->trigger();
        EXPECT_EQ(std::tuple(asked, textDialogs, lessonDialogs),
                  std::tuple(1, c.textDialogs, c.lessonDialogs))
            << static_cast<int>(c.answer);
    }
    EXPECT_TRUE(QFile::exists(LessonPath()));
    // The text file holds the walls alone, as every text file does.
    QFile saved(text);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("4,2,\r\n1,0,0,0,\r\n0,0,0,0,\r\n"));
}

} // namespace
