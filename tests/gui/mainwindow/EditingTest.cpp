// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "ui/mainwindow/MapEditing.h"

#include "TextMaze.h"
#include "cli/Cli.h"
#include "mazefile/MazeFileReader.h"
#include "platform/FileAction.h"
#include "ui/mainwindow/GenerateMazeDialog.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sstream>

namespace {

using Picture = std::vector<std::string>;

// Works the editor through mouse and key events. Positions are pixels in EkranasImage, where a
// cell is 30 wide, so cell c has its centre at 30 * c + 15: 45 is cell 1 and 315 is cell 10. Maps
// are indexed column first, while a Picture holds rows of text.
class EditingTest : public MainWindowFixture {
  protected:
    void Down(int x, int y) {
        QTest::mousePress(w().EkranasImage, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    // Shortcuts need the active window, and a stroke ends when activation is lost, so tests of
    // either make the window active first and let the events settle.
    void Activate() {
        w().activateWindow();
        QApplication::setActiveWindow(&w());
        QApplication::processEvents();
    }
    // A pointer move with the left button held.
    void Move(int x, int y, Qt::MouseButtons buttons = Qt::LeftButton) {
        // A move has no button of its own; the held ones go into the buttons argument. sendEvent()
        // hands the event straight to the control and returns once it is handled, also for a point
        // outside the control.
        const QPointF at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, w().EkranasImage->mapToGlobal(at), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(w().EkranasImage, &move);
    }
    void Up(int x, int y) {
        QTest::mouseRelease(w().EkranasImage, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(w().EkranasImage, static_cast<Qt::Key>(key), modifiers);
    }
    Picture Map() { return PictureOf(w().maze().Zemelapis); }
    // The picture composed from scratch for the current map.
    QImage Composed() {
        // The textures are loaded before composing. The result matches the window's picture only
        // while the window uses the textures a new MazePicture starts with.
        MazePicture fresh;
        fresh.PakeistiLabirintoTeksturas();
        fresh.ComposeMaze(w().maze());
        return fresh.LabirintoBitmap;
    }
    void Open(const QByteArray& text) {
        // The chooser takes the place of the file dialog. It keeps its own copy of the path, so it
        // stays valid after this method has returned.
        const QString path = WriteFile(QStringLiteral("maze.txt"), text);
        w().FileOpen1->setChooser([path](FileAction&) { return path; });
        w().MenuAtidaryti->trigger();
    }
};

TEST_F(EditingTest, FastDiagonalDragLeavesAConnectedStrokeAndOneUndoStep) {
    Down(45, 45);   // cell (1, 1)
    Move(315, 225); // cell (10, 7) in one jump
    Up(315, 225);
    const Grid& map = w().maze().Zemelapis;
    EXPECT_EQ(map[10][7], 1);
    // The stroke goes from cell to cell by shared sides: 9 steps across, 6 down and the starting
    // cell make 16 walls, all reached from (1, 1).
    EXPECT_EQ(Walls(map), 9 + 6 + 1);
    EXPECT_EQ(ConnectedWalls(map, {1, 1}), Walls(map));
    EXPECT_EQ(w().picture().LabirintoBitmap, Composed());
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);

    // The next stroke starts on a wall and clears along its way.
    Down(315, 225);
    Move(45, 45);
    Up(45, 45);
    EXPECT_EQ(Walls(w().maze().Zemelapis), 0);

    EXPECT_EQ(w().MenuUndo->text(), "Undo stroke");
    w().MenuUndo->trigger();
    EXPECT_EQ(Walls(w().maze().Zemelapis), 16);
    w().MenuUndo->trigger();
    EXPECT_EQ(w().maze().Zemelapis, Grid(32, 32));
    EXPECT_FALSE(w().MenuUndo->isEnabled());
    EXPECT_EQ(w().MenuUndo->text(), "Undo");
    EXPECT_EQ(w().EkranasImage->picture(), Composed());
}

// Release, leaving the control and the window losing activation each end
// the stroke: later moves paint nothing.
TEST_F(EditingTest, StrokeEndsWhenThePointerLeavesOrTheWindowIsLeft) {
    QWidget other;
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    for (const Case& c : std::initializer_list<Case>{{"release", [&] { Up(105, 15); }},
                                                     {"moved outside", [&] { Move(700, 15); }},
                                                     {"leave event",
                                                      [&] {
                                                          QEvent leave(QEvent::Leave);
                                                          QApplication::sendEvent(w().EkranasImage,
                                                                                  &leave);
                                                      }},
                                                     {"window deactivated", [&] {
                                                          other.show();
                                                          other.activateWindow();
                                                          QApplication::processEvents();
                                                          // ASSERT returns from the function it stands in,
                                                          // here only the lambda, which must therefore return
                                                          // void.
                                                          ASSERT_FALSE(w().isActiveWindow());
                                                      }}}) {
        // New removes the walls of the case before, and the stroke must begin in an active window.
        w().MenuNaujas->trigger();
        Activate();
        Down(15, 15);
        Move(105, 15);
        c.end();
        // Back inside with the button held, these moves would paint along column 3 and row 3 if
        // the stroke still ran. The walls stay the four of row 0, from x = 15 (cell 0) to x = 105
        // (cell 3).
        Move(105, 105);
        Move(15, 105);
        EXPECT_EQ(Map()[0].substr(0, 5), "####.") << c.name;
        EXPECT_EQ(Walls(w().maze().Zemelapis), 4) << c.name;
        EXPECT_EQ(w().MenuUndo->text(), "Undo stroke") << c.name;
        Up(15, 105);
        other.hide();
    }
}

TEST_F(EditingTest, OnlyTheMapEditorPaintsOnDrag) {
    w().MenuKelioRadimasLabirinte->trigger();
    // In path finding the press picks the start cell, which takes the mode from -1 to -2; the drag
    // must neither paint nor record a step.
    Down(15, 15);
    Move(200, 200);
    Up(200, 200);
    EXPECT_EQ(Walls(w().maze().Zemelapis), 0);
    EXPECT_EQ(Rezimas(), -2);
    EXPECT_FALSE(w().MenuUndo->isEnabled());
}

TEST_F(EditingTest, UndoAndRedoOfNewAndOpenRestoreTheExactMapAndSize) {
    // ReplaceMap() goes past the history, so New is the first step that can be undone. PictureOf()
    // shows the value 2 as a question mark, which is why the cell itself is read further down.
    w().maze().ReplaceMap(GridFromPicture({"#.#", "2.#"}));
    w().MenuNaujas->trigger();
    EXPECT_EQ(w().MenuUndo->text(), "Undo New");
    Open("2,2,\r\n1,0,\r\n0,1,\r\n");
    EXPECT_EQ(w().MenuUndo->text(), "Undo Open");
    EXPECT_EQ(Rezimas(), -1);
    // Drops the prompt that Open raised, so that the check at the end shows that undo and redo
    // raise no message.
    TakeMessages();

    // Undo in the path-finding mode first enters the map editor.
    Activate();
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Rezimas(), 1);
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_EQ(Map(), (Picture{"...", "..."}));
    EXPECT_EQ(std::pair(w().maze().DydisX, w().maze().DydisY), std::pair(3, 2));
    w().MenuUndo->trigger();
    EXPECT_EQ(Map(), (Picture{"#.#", "?.#"}));
    EXPECT_EQ(w().maze().Zemelapis[0][1], 2);
    EXPECT_EQ(w().EkranasImage->picture(), Composed());
    EXPECT_EQ(w().MenuRedo->text(), "Redo New");

    // Both undone steps come back in order: first the empty 3 by 2 map of New, then the 2 by 2 map
    // of Open. Ctrl+Y and Ctrl+Shift+Z both redo.
    QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Map(), (Picture{"...", "..."}));
    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Map(), (Picture{"#.", ".#"}));
    EXPECT_FALSE(w().MenuRedo->isEnabled());
    EXPECT_TRUE(TakeMessages().empty());
}

// A New that cannot allocate its grids is reported and changes nothing: the
// map, its sizes, the picture and the history stay, and editing goes on.
TEST_F(EditingTest, NewThatCannotAllocateKeepsTheMapAndRecordsNothing) {
    w().maze().ReplaceMap(GridFromPicture({"#.#", "..#"}));
    w().PerpaisytiLabirinta();
    // Sizes no machine can allocate (2^60 cells) stand for a memory shortage.
    w().maze().DydisX = w().maze().DydisY = 1 << 30;
    w().MenuNaujas->trigger();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(Map(), (Picture{"#.#", "..#"}));
    EXPECT_EQ(std::pair(w().maze().DydisX, w().maze().DydisY), std::pair(3, 2));
    EXPECT_FALSE(w().MenuUndo->isEnabled());
    // The editor must still work after the failed New: a press on (1, 1) turns the row ..# into
    // .##, and the whole picture agrees with the map.
    PressCell(1, 1);
    EXPECT_EQ(Map(), (Picture{"#.#", ".##"}));
    EXPECT_EQ(w().EkranasImage->picture(), Composed());
}

TEST_F(EditingTest, RejectedOrMissingOpenRecordsNothing) {
    // The header promises 2 columns and 3 rows but one row follows, so the file is rejected.
    Open("2,3,\r\n1,0,\r\n");
    TakeMessages();
    w().FileOpen1->setChooser([this](FileAction&) { return folder + "/none.txt"; });
    w().MenuAtidaryti->trigger();
    EXPECT_FALSE(w().MenuUndo->isEnabled());
}

TEST_F(EditingTest, KeyboardMovesTheFocusCellAndActsInEachMode) {
    Key(Qt::Key_Right); // the first key only shows the cell
    EXPECT_EQ(w().EkranasImage->outline(), QRect(0, 0, 30, 30));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    EXPECT_EQ(w().EkranasImage->outline(), QRect(30, 30, 30, 30));
    Key(Qt::Key_Space);
    EXPECT_EQ(w().maze().Zemelapis[1][1], 1);
    EXPECT_EQ(w().MenuUndo->text(), "Undo stroke");
    // The outline is on the screen only, never in the pictures.
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
    EXPECT_EQ(w().picture().LabirintoBitmap, Composed());
    const QImage screen = w().EkranasImage->grab().toImage();
    // The outline has two rings: the outermost pixel of the cell is black, the next one inwards
    // white.
    EXPECT_EQ(screen.pixelColor(30, 45), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(31, 45), QColor(Qt::white));

    // It stays inside the map.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Up);
    EXPECT_EQ(w().EkranasImage->outline(), QRect(30, 0, 30, 30));

    w().MenuKelioRadimasLabirinte->trigger();
    // Down returns to (1, 1), the wall drawn above. Right then gives the start (2, 1), and two
    // steps down give the goal (2, 3), so the path length is 2.
    Key(Qt::Key_Down);
    Key(Qt::Key_Return); // on the wall: refused
    EXPECT_EQ(Rezimas(), -1);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(Rezimas(), -2);
    EXPECT_EQ(std::pair(w().maze().PradziaX, w().maze().PradziaY), std::pair(2, 1));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Enter);
    EXPECT_EQ(Rezimas(), 0);
    EXPECT_EQ(std::pair(w().maze().TikslasX, w().maze().TikslasY), std::pair(2, 3));
    EXPECT_EQ(TakeMessages().back(), "The path length to the destination = 2");

    // Ticks keep the outline on the screen; a mouse press takes it away.
    w().Timer1Timer();
    // (60, 100) lies on the left edge of the outline around cell (2, 3), whose top-left pixel is
    // (60, 90).
    EXPECT_EQ(w().EkranasImage->grab().toImage().pixelColor(60, 100), QColor(Qt::black));
    Down(300, 300);
    EXPECT_TRUE(w().EkranasImage->outline().isNull());
    Up(300, 300);
}

TEST_F(EditingTest, SavePictureWritesTheShownPictureAsPngAndKeepsTheMazeFileName) {
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(0, 0);
    PressCell(3, 0);
    w().Timer1Timer();
    Key(Qt::Key_Down); // an outline on the screen, which the file leaves out
    w().FailoVardas = "maze.txt";
    const QString path = QDir(folder).filePath("shot.png");
    w().SavePictureAction->setChooser([path](FileAction&) { return path; });
    w().MenuSavePicture->trigger();
    QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    // PNG keeps the pixels exactly, so the file can be tested for equality once both images have
    // the same format.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB888), w().EkranasImage->picture());
    EXPECT_NE(w().EkranasImage->picture(), w().picture().LabirintoBitmap); // sprite and marker
    EXPECT_EQ(w().FailoVardas, "maze.txt");
    EXPECT_TRUE(w().Timer1->isActive());

    w().SavePictureAction->setChooser(
        [this](FileAction&) { return folder + "/no/such/dir/x.png"; });
    w().MenuSavePicture->trigger();
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(EditingTest, GeneratedMazeWithLoopsIsOneStepAndHasAPath) {
    MazeGenerator::Settings settings;
    settings.columns = 25;
    settings.rows = 15;
    settings.seed = 2024;
    settings.openingsPercent = 15;
    w().MenuKelioRadimasLabirinte->trigger();
    TakeMessages();
    w().editing().GenerateMaze(settings);
    // The generator gives the same maze for the same settings and seed, so a second run serves as
    // the expected map.
    EXPECT_EQ(w().maze().Zemelapis, MazeGenerator::Generate(settings));
    EXPECT_EQ(std::pair(w().maze().DydisX, w().maze().DydisY), std::pair(25, 15));
    EXPECT_EQ(Rezimas(), 1);
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_EQ(w().EkranasImage->picture(), Composed());
    EXPECT_EQ(w().MenuUndo->text(), "Undo Generate");

    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(0, 0);
    PressCell(20, 12);
    // rfind() from position 0 tests for the prefix; the length depends on the maze and is left
    // open.
    EXPECT_EQ(TakeMessages().back().rfind("The path length to the destination = ", 0), 0u);

    w().MenuUndo->trigger();
    EXPECT_EQ(w().maze().Zemelapis, Grid(32, 32));
}

TEST_F(EditingTest, GeneratorDialogProposesTheMapSizeAndGivesItsSettings) {
    w().maze().ReplaceMap(Grid(40, 12));
    // The menu action does not return while the dialog is open, so the code that fills it in is
    // queued first and runs in the dialog's event loop. accept() then lets trigger() go on.
    QTimer::singleShot(0, [this] {
        GenerateMazeDialog* dialog = w().generateMazeDialog;
        EXPECT_EQ(dialog->ColumnsSpinBox->value(), 40);
        EXPECT_EQ(dialog->RowsSpinBox->value(), 12);
        EXPECT_FALSE(dialog->SeedEdit->text().isEmpty());
        dialog->AlgorithmComboBox->setCurrentIndex(1);
        dialog->OpeningsSpinBox->setValue(0);
        dialog->RowsSpinBox->setValue(9);
        dialog->SeedEdit->setText("77");
        dialog->accept();
    });
    w().MenuGenerateMaze->trigger();
    MazeGenerator::Settings expected;
    expected.algorithm = MazeGenerator::Algorithm::RandomizedPrim;
    // The columns were not touched in the dialog, so the map's width of 40 must carry over, while
    // 9 rows replace the proposed 12.
    expected.columns = 40;
    expected.rows = 9;
    expected.seed = 77;
    expected.openingsPercent = 0;
    EXPECT_EQ(w().maze().Zemelapis, MazeGenerator::Generate(expected));
}

// Recursive division, with openings as the other perfect mazes: the same seed
// makes the maze `orvanta-cli generate --algorithm division` writes.
TEST_F(EditingTest, GeneratorDialogMakesTheCommandLinesDivisionMaze) {
    QTimer::singleShot(0, [this] {
        GenerateMazeDialog* dialog = w().generateMazeDialog;
        dialog->AlgorithmComboBox->setCurrentIndex(3);
        EXPECT_EQ(dialog->AlgorithmComboBox->currentText(), "Recursive division");
        EXPECT_TRUE(dialog->OpeningsSpinBox->isEnabled());
        EXPECT_FALSE(dialog->DensitySpinBox->isEnabled());
        dialog->ColumnsSpinBox->setValue(41);
        dialog->RowsSpinBox->setValue(23);
        dialog->OpeningsSpinBox->setValue(15);
        dialog->SeedEdit->setText("9");
        dialog->accept();
    });
    w().MenuGenerateMaze->trigger();
    const QString file = QDir(folder).filePath("division.txt");
    std::ostringstream out, err;
    // The command line gets the same size, openings and seed; the file it writes is read back so
    // that both mazes can be compared cell by cell.
    ASSERT_EQ(Cli::Run({"generate", "--algorithm", "division", "--size", "41x23", "--openings",
                        "15", "--seed", "9", file.toStdString()},
                       out, err),
              0)
        << err.str();
    const std::optional<Grid> written = MazeFileReader::Read(file.toStdString(), notifier);
    ASSERT_TRUE(written);
    EXPECT_EQ(w().maze().Zemelapis, *written);
}

} // namespace
