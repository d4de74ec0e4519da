/*
 * Drives the main window's tick handler by hand along a laid three-cell path and compares the
 * screen with a picture composed here. The fixture switches to path finding, picks both ends,
 * replaces the found path and prepares the walk again, so a test begins before the first tick.
 * Expected() starts from the stored maze bitmap, which a tick leaves free of sprites. The last
 * test lets the real timer do the ticking.
 */
#include "MainWindowFixture.h"
#include "ModelPath.h"

#include <QTest>
#include <QTimer>

namespace {

// A short walk: speed 4 along (1, 1), (2, 1), (2, 2), both frame
// counters 0, marker on (2, 2).
class WalkTest : public MainWindowFixture {
  protected:
    WalkTest() {
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(1, 1);
        PressCell(2, 2); // the search goes down first; lay the example's path instead
        LayPath(w().maze(), {{1, 1}, {2, 1}, {2, 2}});
        w().maze().JudejimoGreitis = 4;
        // The second press already prepared a walk along the found path, so it is prepared anew
        // once the laid path and the speed are in place.
        w().walk().ParuostiEjima(w().maze());
        w().animation().MashimaroKadras = w().animation().MorkiukoKadras = 0;
        TakeMessages();
    }

    // What a tick should show: the maze picture with the marker frame and
    // then the sprite frame over it.
    QImage Expected(const ImageList& sprite, int frame, int x, int y, int markerFrame) {
        QImage picture = w().picture().LabirintoBitmap;
        w().animation().MorkiukoSarasas.Draw(picture, 60, 60 - 15, markerFrame);
        sprite.Draw(picture, x, y, frame);
        return picture;
    }
};

TEST_F(WalkTest, WorkedExampleTickByTick) {
    struct Tick {
        int tick;
        bool spinning;
        int frame, x, y;
    };
    // Steps of 4 overshoot the 30-pixel cells: the sprite goes from 58 to 62, past 60, before it
    // turns down. At the goal it is drawn at 62 - 11 = 51 while spinning, and the frame count runs
    // on from 3 to 4 and up to 8 before it returns to 0.
    const Tick ticks[] = {{1, false, 0, 30, 30},  {2, false, 1, 34, 30}, {7, false, 2, 54, 30},
                          {8, false, 3, 58, 30},  {9, false, 0, 62, 30}, {15, false, 2, 62, 54},
                          {16, false, 3, 62, 58}, {17, true, 4, 62, 51}, {21, true, 8, 62, 51},
                          {22, true, 0, 62, 51}};
    int done = 0;
    for (const Tick& t : ticks) {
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
        const ImageList& sprite =
            t.spinning ? w().animation().SukimosiSarasas : w().animation().BegimoSarasas;
        EXPECT_EQ(w().EkranasImage->picture(),
                  Expected(sprite, t.frame, t.x, t.y, (t.tick - 1) % 7))
            << "tick " << t.tick;
        EXPECT_EQ(before, w().picture().LabirintoBitmap) << "tick " << t.tick;
    }
    EXPECT_EQ(std::tuple(w().walk().MashimaroX, w().walk().MashimaroY, w().walk().KelioPozicija),
              std::tuple(62, 62, 9));
    // (45, 45) is the centre of the start cell (1, 1), 30 + 15, which the red path line covers.
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(45, 45), QColor(Qt::red));
}

TEST_F(WalkTest, MarkerIsClippedAboveTheTopRow) {
    w().walk().MorkiukoX = 0;
    w().walk().MorkiukoY = 0;
    w().Timer1Timer();
    QImage expected = w().picture().LabirintoBitmap;
    w().animation().MorkiukoSarasas.Draw(expected, 0, -15, 0);
    w().animation().BegimoSarasas.Draw(expected, 30, 30, 0);
    EXPECT_EQ(w().EkranasImage->picture(), expected);
}

TEST_F(WalkTest, TimerDrivesTheTicks) {
    w().Timer1->setInterval(1);
    w().Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return w().walk().Atejo == 1; }, 5000));
}

} // namespace
