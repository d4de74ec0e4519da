// SPDX-License-Identifier: MIT
#include "ui/mainwindow/MapEditing.h"

#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "platform/ImageControl.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Picture = std::vector<std::string>;

// Only what the editing works on: a maze, its picture and the control that
// shows it. The control's press and the editing's signals are answered as
// the main window answers them in the map editor: a press starts a stroke,
// and a changed map is composed and shown.
class MapEditingTest : public ::testing::Test {
  protected:
    MapEditingTest() {
        maze.SukurtiZemelapius();
        picture.PakeistiLabirintoTeksturas();
        QObject::connect(&image, &ImageControl::mouseDown, [this](Qt::MouseButton, int x, int y) {
            if (maze.Rezimas == Mode::MapEditor)
                editing.BeginStroke(x / 30, y / 30);
            Show();
        });
        QObject::connect(&editing, &MapEditing::mapChanged, [this] { Show(); });
        image.resize(MazePicture::kWidth, MazePicture::kHeight);
        Show();
        image.show();
    }

    void Show() {
        picture.ComposeMaze(maze);
        image.setPicture(picture.LabirintoBitmap);
    }
    void Down(int x, int y) {
        QTest::mousePress(&image, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    // A pointer move with the left button held.
    void Move(int x, int y) {
        const QPointF at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, image.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&image, &move);
    }
    void Up(int x, int y) {
        QTest::mouseRelease(&image, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    Picture Map() { return PictureOf(maze.Zemelapis); }
    // The picture composed from scratch for the current map.
    QImage Composed() {
        MazePicture fresh;
        fresh.PakeistiLabirintoTeksturas();
        fresh.ComposeMaze(maze);
        return fresh.LabirintoBitmap;
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    MazePicture picture;
    ImageControl image;
    MapEditing editing{maze, picture, image};
};

TEST_F(MapEditingTest, FastDiagonalDragLeavesAConnectedStrokeAndOneUndoStep) {
    QSignalSpy historyChanged(&editing, &MapEditing::historyChanged);
    Down(45, 45);   // cell (1, 1)
    Move(315, 225); // cell (10, 7) in one jump
    Up(315, 225);
    const Grid& map = maze.Zemelapis;
    EXPECT_EQ(map[10][7], 1);
    EXPECT_EQ(Walls(map), 9 + 6 + 1);
    EXPECT_EQ(ConnectedWalls(map, {1, 1}), Walls(map));
    EXPECT_EQ(picture.LabirintoBitmap, Composed());
    EXPECT_EQ(image.picture(), picture.LabirintoBitmap);
    EXPECT_EQ(historyChanged.count(), 1);

    // The next stroke starts on a wall and clears along its way.
    Down(315, 225);
    Move(45, 45);
    Up(45, 45);
    EXPECT_EQ(Walls(maze.Zemelapis), 0);

    EXPECT_EQ(editing.history().UndoKind(), EditStep::Kind::Stroke);
    editing.MenuUndoClick();
    EXPECT_EQ(Walls(maze.Zemelapis), 16);
    editing.MenuUndoClick();
    EXPECT_EQ(maze.Zemelapis, Grid(32, 32));
    EXPECT_FALSE(editing.history().UndoKind());
    EXPECT_EQ(editing.history().RedoKind(), EditStep::Kind::Stroke);
    EXPECT_EQ(image.picture(), Composed());
    EXPECT_EQ(historyChanged.count(), 4);
}

// Undo and redo outside the map editor ask for it before they change the
// map, and then for the changed map to be shown.
TEST_F(MapEditingTest, UndoOutsideTheMapEditorAsksForItFirst) {
    Down(15, 15);
    Up(15, 15);
    std::vector<std::string> heard;
    QObject::connect(&editing, &MapEditing::mapEditorNeeded, [&] {
        heard.push_back("map editor, map " + Map()[0].substr(0, 1));
        maze.Rezimas = Mode::MapEditor;
    });
    QObject::connect(&editing, &MapEditing::mapChanged,
                     [&] { heard.push_back("map changed, map " + Map()[0].substr(0, 1)); });
    maze.Rezimas = Mode::Walking;
    editing.MenuUndoClick();
    editing.MenuRedoClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"map editor, map #", "map changed, map .",
                                               "map changed, map #"}));
}

// The keys move a focus cell over the cells the picture shows, and Space or
// Enter hand that cell on as a press; the outline is on the screen only.
TEST_F(MapEditingTest, KeysMoveTheFocusCellOverTheShownMapAndActivateIt) {
    maze.ReplaceMap(GridFromPicture({"...", "..."}));
    Show();
    QSignalSpy activated(&editing, &MapEditing::cellActivated);
    const auto key = [&](Qt::Key k) { QTest::keyClick(&image, k); };
    key(Qt::Key_Space); // the first key only shows the cell
    EXPECT_EQ(image.outline(), QRect(0, 0, 30, 30));
    EXPECT_EQ(activated.count(), 0);
    for (const Qt::Key k :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        key(k);
    EXPECT_EQ(image.outline(), QRect(60, 30, 30, 30));
    key(Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0], (QList<QVariant>{2, 1}));
    EXPECT_EQ(image.picture(), picture.LabirintoBitmap);
}

// A screen reader finds the focus cell in the picture's description each
// time it moves or changes, and the keys' hint once a press hides it.
TEST_F(MapEditingTest, ScreenReadersReadTheFocusCell) {
    maze.ReplaceMap(GridFromPicture({"..#", "..."}));
    Show();
    QObject::connect(&editing, &MapEditing::cellActivated,
                     [this](int x, int y) { editing.BeginStroke(x, y); });
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&image);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Canvas);
    const QString hint = reader->text(QAccessible::Description);
    EXPECT_TRUE(hint.contains("Arrow keys")) << hint.toStdString();

    // A search chose its start and destination.
    const auto walking = [this] {
        maze.Rezimas = Mode::Walking;
        maze.PradziaX = 1;
        maze.PradziaY = 1;
        maze.TikslasX = 0;
        maze.TikslasY = 1;
    };
    const auto key = [&](Qt::Key k) { return [&, k] { QTest::keyClick(&image, k); }; };
    const struct {
        std::function<void()> act;
        QString heard;
    } steps[] = {
        {key(Qt::Key_Space), "pathway at column 0, row 0"},
        {key(Qt::Key_Right), "pathway at column 1, row 0"},
        {key(Qt::Key_Right), "wall at column 2, row 0"},
        {key(Qt::Key_Return), "pathway at column 2, row 0"},
        {[&] { editing.MenuUndoClick(); }, "wall at column 2, row 0"},
        {key(Qt::Key_Down), "pathway at column 2, row 1"},
        {[&] { walking(), key(Qt::Key_Left)(); }, "start at column 1, row 1"},
        {key(Qt::Key_Left), "destination at column 0, row 1"},
        {[&] { Down(15, 15); }, hint},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(reader->text(QAccessible::Description).toStdString(), step.heard.toStdString());
    }
}

} // namespace
