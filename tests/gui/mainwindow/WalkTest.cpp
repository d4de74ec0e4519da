// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "ModelPath.h"
#include "WithFrame.h"
#include "platform/BitmapResource.h"
#include "platform/FileAction.h"

#include <QTest>
#include <QTimer>

namespace {

using PathLineTest = MainWindowFixture;

// A short walk: speed 4 along (1, 1), (2, 1), (2, 2), both frame
// counters 0, marker on (2, 2).
class WalkTest : public MainWindowFixture {
  protected:
    // The order matters: the presses run a real search with its own path and messages, LayPath
    // then replaces that path, and Prepare must come after it to receive the laid one. Zeroed
    // frame counters let a test work out each frame from the tick number alone.
    WalkTest() {
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(1, 1);
        PressCell(2, 2); // the search goes down first; lay the example's path instead
        LayPath(w().maze(), {{1, 1}, {2, 1}, {2, 2}});
        w().maze().JudejimoGreitis = 4;
        w().walk().Prepare(w().maze().PathToWalk());
        w().animation().MashimaroKadras = w().animation().MorkiukoKadras = 0;
        TakeMessages();
    }

    // What a tick should show: the maze picture with the marker frame and
    // then the sprite frame over it.
    QImage Expected(bool spinning, int frame, int x, int y, int markerFrame) {
        // The marker stands in cell (2, 2), whose corner is at 2 * 30 = 60, and is drawn 15 pixels
        // higher. Frames count from 0 but resource names from 1, hence the + 1.
        const QImage marked =
            WithFrame(w().picture().LabirintoBitmap,
                      BitmapResource::Name("ID_MORKIUKAS", markerFrame + 1), 60, 60 - 15);
        return WithFrame(marked,
                         BitmapResource::Name(spinning ? "ID_SMALL_MASHIMAR_SPINNING"
                                                       : "ID_SMALL_MASHIMAR_RUNNING",
                                              frame + 1),
                         x, y);
    }
};

TEST_F(WalkTest, WorkedExampleTickByTick) {
    struct Tick {
        int tick;
        bool spinning;
        int frame, x, y;
    };
    // At 4 pixels a tick, a 30-pixel cell takes 8 ticks and ends 2 pixels over: 30 + 8 * 4 = 62,
    // the x of tick 9. The running frames repeat every 4 ticks; on arrival the spin goes on from
    // frame 4 to 8, then wraps to 0.
    const Tick ticks[] = {{1, false, 0, 30, 30},  {2, false, 1, 34, 30}, {7, false, 2, 54, 30},
                          {8, false, 3, 58, 30},  {9, false, 0, 62, 30}, {15, false, 2, 62, 54},
                          {16, false, 3, 62, 58}, {17, true, 4, 62, 51}, {21, true, 8, 62, 51},
                          {22, true, 0, 62, 51}};
    int done = 0;
    for (const Tick& t : ticks) {
        // Runs the ticks the table leaves out, stopping one short so that the listed tick can be
        // compared with the maze picture before it.
        while (done < t.tick - 1) {
            w().Timer1Timer();
            ++done;
        }
        const QImage before = w().picture().LabirintoBitmap;
        w().Timer1Timer();
        ++done;
        if (t.tick == 16) {
            // The line is drawn: the maze with it, without marker or sprite.
            EXPECT_TRUE(w().picture().LinijaNupiesta);
            EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
            EXPECT_EQ(w().walk().KelioPozicija, 3);
            EXPECT_EQ(w().walk().Atejo, 1);
            continue;
        }
        EXPECT_EQ(w().EkranasImage->picture(),
                  Expected(t.spinning, t.frame, t.x, t.y, (t.tick - 1) % 7))
            << "tick " << t.tick;
        // Marker and sprite belong on the screen's copy only; a tick that painted them into the
        // maze picture would leave trails.
        EXPECT_EQ(before, w().picture().LabirintoBitmap) << "tick " << t.tick;
    }
    // The position stays at 62 while the spin is drawn 11 pixels higher, at 51. KelioPozicija was
    // 3 at tick 16 and six more ticks bring it to 9.
    EXPECT_EQ(std::tuple(w().walk().MashimaroX, w().walk().MashimaroY, w().walk().KelioPozicija),
              std::tuple(62, 62, 9));
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(45, 45), QColor(Qt::red));
}

TEST_F(WalkTest, MarkerIsClippedAboveTheTopRow) {
    w().walk().MorkiukoX = 0;
    w().walk().MorkiukoY = 0;
    w().Timer1Timer();
    // At the top row the marker's offset gives y = -15, so only the part below the picture's edge
    // shows.
    const QImage expected =
        WithFrame(WithFrame(w().picture().LabirintoBitmap, "ID_MORKIUKAS_001", 0, -15),
                  "ID_SMALL_MASHIMAR_RUNNING_001", 30, 30);
    EXPECT_EQ(w().EkranasImage->picture(), expected);
}

TEST_F(WalkTest, TimerDrivesTheTicks) {
    w().Timer1->setInterval(1);
    w().Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return w().walk().Atejo == 1; }, 5000));
}

// The line grows on the screen one segment at a time.
TEST_F(PathLineTest, EachSegmentIsShownAsItIsDrawn) {
    // A corridor, so the path is (0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (3, 2).
    w().FileOpen1->setChooser([this](FileAction&) {
        return WriteFile("corridor.txt", "4,3,\r\n0,0,0,1,\r\n1,1,0,1,\r\n1,1,0,0,\r\n");
    });
    w().MenuAtidaryti->trigger();
    PressCell(0, 0);
    PressCell(3, 2);
    ASSERT_EQ(TakeMessages().back(), "The path length to the destination = 5");

    // A point 10 pixels into each segment, clear of the sprite and marker once
    // the walk is over.
    const QPoint points[] = {{25, 15}, {55, 15}, {75, 25}, {75, 55}, {85, 75}};
    // One digit per segment, 1 once it is red. The diagonal neighbours must be red too, so a line
    // one pixel wide would not count, whether it runs across or down.
    const auto drawn = [&](const QImage& picture) {
        std::string segments;
        for (const QPoint p : points) {
            const bool red = picture.pixelColor(p) == QColor(Qt::red) &&
                             picture.pixelColor(p + QPoint(1, 1)) == QColor(Qt::red) &&
                             picture.pixelColor(p - QPoint(1, 1)) == QColor(Qt::red);
            segments += red ? '1' : '0';
        }
        return segments;
    };
    std::vector<std::string> seen{"00000"};
    const QObject recording; // ends the recording with the test
    // Listening to the signal catches pictures that follow one another within a single tick;
    // repeats are dropped.
    QObject::connect(w().EkranasImage, &ImageControl::shown, &recording,
                     [&](const QImage& picture) {
                         if (drawn(picture) != seen.back())
                             seen.push_back(drawn(picture));
                     });
    for (int tick = 0; tick < 60; ++tick)
        w().Timer1Timer();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"00000", "10000", "11000", "11100", "11110", "11111"}));
}

} // namespace
