// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "EventLog.h"
#include "TextMaze.h"
#include "WithFrame.h"

#include <QTest>
#include <QTimer>

namespace {

using Messages = std::vector<std::string>;
// Both prompts are compared word for word, here and in the lines of the event log.
const std::string kChooseStart = "Please choose the starting position.";
const std::string kChooseDestination = "Please choose the final destination.";

using ModesTest = MainWindowFixture;

// Cells are 30 pixels wide and high. The three presses fall inside cell (1, 2), on its last pixel
// (59, 89) and on its first (30, 60), so an error of one pixel in the division would toggle a
// neighbour.
TEST_F(ModesTest, EditorPressTogglesTheCellWithAnyButtonAndRedraws) {
    const QImage empty = w().picture().LabirintoBitmap;
    Press(45, 75); // cell (1, 2)
    EXPECT_EQ(w().maze().Zemelapis[1][2], 1);
    EXPECT_NE(w().picture().LabirintoBitmap, empty);
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
    Press(59, 89, Qt::RightButton);
    EXPECT_EQ(w().maze().Zemelapis[1][2], 0);
    Press(30, 60, Qt::MiddleButton);
    EXPECT_EQ(w().maze().Zemelapis[1][2], 1);
    EXPECT_EQ(Rezimas(), 1);
    EXPECT_TRUE(notifier.messages.empty());
}

// A double click arrives as a press, a release and a double-click event.
TEST_F(ModesTest, DoubleClickTogglesTwice) {
    // 100 / 30 gives cell (3, 3). This press sets the wall and the double-click event counts as a
    // second press, which clears it.
    Press(100, 100);
    QTest::mouseDClick(w().EkranasImage, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(w().maze().Zemelapis[3][3], 0);
}

// The mode runs from -1, waiting for the start, over -2, waiting for the destination, to 0,
// walking. The sprite and marker positions are the cell times 30: (2, 1) gives (60, 30) and (2, 4)
// gives (60, 120). The path runs 3 cells straight down.
TEST_F(ModesTest, SearchFromStartToDestination) {
    w().MenuKelioRadimasLabirinte->trigger();
    EXPECT_EQ(Rezimas(), -1);
    EXPECT_EQ(TakeMessages(), Messages{kChooseStart});
    EXPECT_TRUE(w().MenuKelioRadimasLabirinte->isChecked());

    PressCell(2, 1);
    EXPECT_EQ(Rezimas(), -2);
    EXPECT_EQ(std::tuple(w().maze().PradziaX, w().maze().PradziaY, w().walk().MashimaroX,
                         w().walk().MashimaroY),
              std::tuple(2, 1, 60, 30));
    EXPECT_EQ(TakeMessages(), Messages{kChooseDestination});
    EXPECT_NE(w().EkranasImage->picture(),
              w().picture().LabirintoBitmap); // the sprite stands there
    EXPECT_FALSE(w().Timer1->isActive());

    PressCell(2, 4);
    EXPECT_EQ(Rezimas(), 0);
    EXPECT_EQ(std::tuple(w().maze().TikslasX, w().maze().TikslasY, w().walk().MorkiukoX,
                         w().walk().MorkiukoY),
              std::tuple(2, 4, 60, 120));
    EXPECT_EQ(TakeMessages(), Messages{"The path length to the destination = 3"});
    EXPECT_TRUE(w().Timer1->isActive());
    EXPECT_EQ(w().EkranasImage->cursor().shape(), Qt::ArrowCursor);

    PressCell(5, 5); // walking: ignored
    EXPECT_EQ(w().maze().Zemelapis[5][5], 0);
    EXPECT_TRUE(notifier.messages.empty());
}

// Each selection press puts its frame on the screen before its message; the
// walk starts only after the search's message has been closed.
TEST_F(ModesTest, SelectionPressesShowTheirFrameBeforeTheMessage) {
    w().MenuKelioRadimasLabirinte->trigger();
    // Drops the prompt for the start, which the mode command has already given.
    TakeMessages();
    const QImage empty = w().EkranasImage->picture();
    {
        // The block ends this log before the next one is made, so that each press has a log of its
        // own.
        EventLog log(w(), notifier);
        PressCell(1, 1);
        EXPECT_EQ(log.Lines(),
                  (Messages{"shown, timer stopped", kChooseDestination + ", timer stopped"}));
        ASSERT_FALSE(log.events.empty());
        // The first event must already hold the sprite, at 30 times cell (1, 1), on the picture
        // taken before the press.
        EXPECT_EQ(log.events.front().picture,
                  WithFrame(empty, "ID_SMALL_MASHIMAR_RUNNING_001", 30, 30));
    }
    // The marker is drawn over the picture that already has the sprite, so this one is the base
    // for the next comparison.
    const QImage withSprite = w().EkranasImage->picture();
    EventLog log(w(), notifier);
    PressCell(4, 1);
    EXPECT_EQ(log.Lines(), (Messages{"shown, timer stopped",
                                     "The path length to the destination = 3, timer stopped"}));
    ASSERT_FALSE(log.events.empty());
    // The marker stands at the cell's own corner here, not 15 pixels higher.
    EXPECT_EQ(log.events.front().picture, WithFrame(withSprite, "ID_MORKIUKAS_001", 120, 30));
    EXPECT_TRUE(w().Timer1->isActive());
}

TEST_F(ModesTest, SelectionRefusesWallsAndCellsOutsideTheMap) {
    w().maze().Zemelapis[1][1] = 1;
    // A cell holding 2 is refused just as a wall holding 1 is.
    w().maze().Zemelapis[2][2] = 2;
    w().MenuKelioRadimasLabirinte->trigger();
    TakeMessages();
    // The first round tries the cells as the start and the second as the destination. A refusal
    // leaves the mode alone and says nothing.
    for (int round = 0; round < 2; ++round) {
        const int mode = Rezimas();
        PressCell(1, 1);
        PressCell(2, 2);
        EXPECT_EQ(Rezimas(), mode);
        EXPECT_TRUE(notifier.messages.empty());
        // A pathway ends the round by moving the mode on. The same cell serves both times, as the
        // start may also be the destination.
        PressCell(0, 0);
        TakeMessages();
    }
    EXPECT_EQ(Rezimas(), 0);
}

TEST_F(ModesTest, StartCellMayAlsoBeTheDestination) {
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(4, 4);
    PressCell(4, 4);
    // Nothing was taken since the mode command, so both prompts are still in the list and the
    // result is the last entry.
    EXPECT_EQ(TakeMessages().back(), "The path length to the destination = 0");
    EXPECT_TRUE(w().Timer1->isActive());
}

TEST_F(ModesTest, NoPathStillStartsTheTimer) {
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(0, 0);
    // Column 25 is within the 32 columns of the map, so the press is accepted as a destination.
    // The map has no walls, so the search fails on the distance alone.
    PressCell(25, 5); // beyond the search region
    EXPECT_EQ(TakeMessages().back(), "The path to the destination does not exist.");
    EXPECT_TRUE(w().Timer1->isActive());
}

TEST_F(ModesTest, ModeCommandsStopTheWalkAndRestoreThePicture) {
    struct Case {
        const char* name;
        // A pointer to member lets the table name a menu item without a window; it is applied to
        // w() when the case runs.
        QAction* TPagrindineForm::*item;
        int mode;
        Messages messages;
    };
    for (const Case& c :
         {Case{"path finding", &TPagrindineForm::MenuKelioRadimasLabirinte, -1, {kChooseStart}},
          Case{"map editor", &TPagrindineForm::menuZemelapioRedaktorius, 1, {}},
          Case{"new", &TPagrindineForm::MenuNaujas, 1, {}}}) {
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(1, 0);
        // One tick by hand, without waiting for the timer, puts a walk in progress on the screen.
        // The command then has something to remove.
        w().Timer1Timer();
        // Emptied just before the command, so that only its own messages are compared.
        TakeMessages();
        (w().*c.item)->trigger();
        EXPECT_FALSE(w().Timer1->isActive()) << c.name;
        EXPECT_EQ(Rezimas(), c.mode) << c.name;
        EXPECT_EQ(TakeMessages(), c.messages) << c.name;
        EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap) << c.name;
        EXPECT_EQ(w().EkranasImage->cursor().shape(), Qt::PointingHandCursor) << c.name;
    }
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
}

// The items are checkable, so a trigger flips the mark before the mode is set. Choosing the marked
// item leaves neither marked, though the mode stays 1. Choosing the other item moves the mark.
TEST_F(ModesTest, ChoosingTheMarkedModeItemRemovesItsMark) {
    w().menuZemelapioRedaktorius->trigger();
    EXPECT_FALSE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_FALSE(w().MenuKelioRadimasLabirinte->isChecked());
    EXPECT_EQ(Rezimas(), 1);

    w().MenuKelioRadimasLabirinte->trigger();
    EXPECT_TRUE(w().MenuKelioRadimasLabirinte->isChecked());
    w().menuZemelapioRedaktorius->trigger();
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_FALSE(w().MenuKelioRadimasLabirinte->isChecked());

    w().MenuKelioRadimasLabirinte->trigger();
    w().MenuNaujas->trigger(); // marks the editor from code
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_FALSE(w().MenuKelioRadimasLabirinte->isChecked());
}

TEST_F(ModesTest, NewClearsTheMapAtItsCurrentSize) {
    // The new map covers 120 by 60 pixels, so (200, 200) is outside it and has to be white.
    w().maze().ReplaceMap(GridFromPicture({"#.#.", "####"}));
    w().MenuNaujas->trigger();
    EXPECT_EQ(w().maze().Zemelapis, Grid(4, 2));
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(200, 200), QColor(Qt::white));
}

TEST_F(ModesTest, PressBeyondTheMapStillRedrawsAndRemovesThePathLine) {
    w().maze().ReplaceMap(GridFromPicture({"...", "..."}));
    w().PerpaisytiLabirinta();
    // Draws the line directly, without a walk. The check below makes sure that it reaches (15,
    // 15), the centre of cell (0, 0); otherwise its removal would prove nothing.
    w().maze().KelioIlgis = 0;
    w().NupiestiRastoKelioLinija();
    ASSERT_NE(w().picture().LabirintoBitmap.pixelColor(15, 15),
              w().picture().TakoBitmap.pixelColor(15, 15));
    // This is cell (10, 10), outside the 3 by 2 map: no cell changes, yet the picture is composed
    // anew and loses the line.
    Press(300, 300);
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(15, 15),
              w().picture().TakoBitmap.pixelColor(15, 15));
    EXPECT_EQ(PictureOf(w().maze().Zemelapis), (std::vector<std::string>{"...", "..."}));
}

TEST_F(ModesTest, PathLineOfAFinishedWalkStaysForTheNextSelection) {
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(0, 0);
    PressCell(0, 1);
    // The ticks are made by hand until the line is drawn. The limit of 10 ends the loop if that
    // never happens, and the assertion after it then fails.
    for (int tick = 0; tick < 10 && !w().picture().LinijaNupiesta; ++tick)
        w().Timer1Timer();
    ASSERT_TRUE(w().picture().LinijaNupiesta);
    w().MenuKelioRadimasLabirinte->trigger();
    // The flag is reset for the next walk, while the red line of the last one is still on the
    // screen at the centre of cell (0, 0).
    EXPECT_FALSE(w().picture().LinijaNupiesta);
    EXPECT_EQ(w().EkranasImage->picture().pixelColor(15, 15), QColor(Qt::red));
}

} // namespace
