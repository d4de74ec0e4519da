// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/dialogs/TNustatymaiForm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class SettingsDialogTest : public MainWindowFixture {
  protected:
    TNustatymaiForm& d() { return *windows->NustatymaiForm; }
    void Open() { w().MenuZaidimoNustatymai->trigger(); }
};

TEST_F(SettingsDialogTest, ShowingReadsTheValuesInUseAndChangesNothing) {
    struct Case {
        const char* name;
        bool setFirst;
        int interval, speed;
        bool apriori, loops;
        int bar;
    };
    // The bar runs against the interval, bar = 100 - interval: 100 gives 0, 37 gives 63 and 1
    // gives 99. The first case checks the values the program starts with, so it sets nothing.
    for (const Case& c : {Case{"at start", false, 100, 4, true, true, 0},
                          Case{"changed elsewhere", true, 37, 9, false, true, 63},
                          Case{"changed again", true, 1, 1, true, false, 99}}) {
        if (c.setFirst) {
            w().Timer1->setInterval(c.interval);
            w().maze().JudejimoGreitis = c.speed;
            w().maze().Apriori = c.apriori;
            w().maze().KelioKilpuApkarpymas = c.loops;
        }
        Open();
        EXPECT_TRUE(d().isVisible()) << c.name;
        EXPECT_EQ(d().GreitisTrackBar->value(), c.bar) << c.name;
        EXPECT_EQ(d().JudejimoGreitisTrackBar->value(), c.speed) << c.name;
        EXPECT_EQ(d().AprioriCheckBox->isChecked(), c.apriori) << c.name;
        EXPECT_EQ(d().KelioKilpuApkarpymasCheckBox->isChecked(), c.loops) << c.name;
        // Filling the controls may fire their change handlers, so the settings are read back to
        // show that opening wrote no other values into them.
        EXPECT_EQ(std::tuple(w().Timer1->interval(), w().maze().JudejimoGreitis, w().maze().Apriori,
                             w().maze().KelioKilpuApkarpymas),
                  std::tuple(c.interval, c.speed, c.apriori, c.loops))
            << c.name;
        // The dialog must be hidden before the next case, since opening a visible dialog does not
        // reread the values.
        d().OKButton->click();
        EXPECT_TRUE(d().isHidden()) << c.name;
    }
}

TEST_F(SettingsDialogTest, AnimationBarSetsTheIntervalAtOnceAlsoDuringAWalk) {
    Open();
    w().Timer1->start();
    // Position p gives an interval of 100 - p milliseconds, so the bar's end at 99 still leaves 1.
    // Changing the interval must not stop a running timer.
    for (const auto& [position, interval] :
         {std::pair(99, 1), std::pair(50, 50), std::pair(0, 100)}) {
        d().GreitisTrackBar->setValue(position);
        EXPECT_EQ(w().Timer1->interval(), interval) << position;
        EXPECT_TRUE(w().Timer1->isActive()) << position;
    }
}

// The arrow keys do not move the animation bar; the page keys move it by two.
TEST_F(SettingsDialogTest, AnimationBarMovesByPagesOnly) {
    Open();
    // The bar's single step is 0, so the arrows leave it at 0 and the interval at 100; the page
    // step of 2 then takes the bar to 2 and the interval to 98.
    QTest::keyClick(d().GreitisTrackBar, Qt::Key_Right);
    QTest::keyClick(d().GreitisTrackBar, Qt::Key_Up);
    EXPECT_EQ(w().Timer1->interval(), 100);
    QTest::keyClick(d().GreitisTrackBar, Qt::Key_PageUp);
    EXPECT_EQ(w().Timer1->interval(), 98);
    QTest::keyClick(d().JudejimoGreitisTrackBar, Qt::Key_Right);
    EXPECT_EQ(w().maze().JudejimoGreitis, 5);
}

// The movement bar never reaches 0, which would stop the sprite.
TEST_F(SettingsDialogTest, BarsHaveTheirRangesStepsAndTicks) {
    struct Case {
        QSlider* bar;
        int minimum, maximum, singleStep, pageStep, tickInterval;
    };
    Open();
    for (const Case& c : {Case{d().JudejimoGreitisTrackBar, 1, 10, 1, 2, 1},
                          Case{d().GreitisTrackBar, 0, 99, 0, 2, 10}}) {
        const std::string name = c.bar->objectName().toStdString();
        EXPECT_EQ(std::tuple(c.bar->minimum(), c.bar->maximum()), std::tuple(c.minimum, c.maximum))
            << name;
        EXPECT_EQ(std::tuple(c.bar->singleStep(), c.bar->pageStep()),
                  std::tuple(c.singleStep, c.pageStep))
            << name;
        EXPECT_EQ(c.bar->tickInterval(), c.tickInterval) << name;
        EXPECT_EQ(c.bar->tickPosition(), QSlider::TicksBelow) << name;
        EXPECT_EQ(c.bar->orientation(), Qt::Horizontal) << name;
    }
    // The ends, as Home and End reach them.
    QTest::keyClick(d().JudejimoGreitisTrackBar, Qt::Key_Home);
    // The keys run the change handlers too: the movement bar passes its value on as it is, the
    // animation bar passes on 100 minus its value.
    EXPECT_EQ(w().maze().JudejimoGreitis, 1);
    QTest::keyClick(d().JudejimoGreitisTrackBar, Qt::Key_End);
    EXPECT_EQ(w().maze().JudejimoGreitis, 10);
    QTest::keyClick(d().GreitisTrackBar, Qt::Key_End);
    EXPECT_EQ(w().Timer1->interval(), 1);
    QTest::keyClick(d().GreitisTrackBar, Qt::Key_Home);
    EXPECT_EQ(w().Timer1->interval(), 100);
}

// Both settings start as true. Each click toggles its own setting, and the other one is checked to
// show that the boxes are not crossed.
TEST_F(SettingsDialogTest, BoxesSetTheSearchSettings) {
    Open();
    d().AprioriCheckBox->click();
    EXPECT_FALSE(w().maze().Apriori);
    EXPECT_TRUE(w().maze().KelioKilpuApkarpymas);
    d().KelioKilpuApkarpymasCheckBox->click();
    EXPECT_FALSE(w().maze().KelioKilpuApkarpymas);
    d().AprioriCheckBox->click();
    EXPECT_TRUE(w().maze().Apriori);
}

// A step under way keeps its speed; the turn at the next path point takes the
// new one.
TEST_F(SettingsDialogTest, MovementSpeedAppliesFromTheNextPathPoint) {
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(0, 0);
    PressCell(3, 0);
    ASSERT_EQ(w().walk().MashimaroDX, 4);
    Open();
    d().JudejimoGreitisTrackBar->setValue(10);
    EXPECT_EQ(w().maze().JudejimoGreitis, 10);
    int ticks = 0;
    // A cell is 30 pixels wide, so steps of 4 reach the next path point after eight ticks (32
    // pixels); the limit of 20 ends the loop if the sprite never gets there.
    for (; w().walk().KelioPozicija == 1 && ticks < 20; ++ticks) {
        EXPECT_EQ(w().walk().MashimaroDX, 4) << ticks;
        w().Timer1Timer();
    }
    EXPECT_EQ(w().walk().KelioPozicija, 2);
    EXPECT_EQ(w().walk().MashimaroDX, 10);
}

// Every showing starts on the animation speed bar, the first control of the
// tab order, whichever control had the focus when the dialog was closed.
TEST_F(SettingsDialogTest, EachShowingStartsOnTheAnimationBar) {
    for (int showing = 1; showing <= 2; ++showing) {
        Open();
        // QApplication::focusWidget() reports the focus of the active window, so the dialog must
        // be active before the check.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d()));
        EXPECT_EQ(QApplication::focusWidget(), d().GreitisTrackBar) << showing;
        // Space leaves Apriori alone on the slider, but would clear it if its check box still had
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(w().maze().Apriori) << showing;
        // Leaves the focus on another control, so that the second showing has to move it back.
        d().AprioriCheckBox->setFocus();
        d().close();
    }
}

// Choosing the menu item again only brings the open dialog to the front.
TEST_F(SettingsDialogTest, ShowingAnOpenDialogKeepsItsControlsAndPlace) {
    Open();
    const QPoint centred = d().pos();
    d().move(centred + QPoint(40, 30));
    // Changed behind the open dialog: the second Open keeps the bar at 4 and the moved place,
    // while the one after the close reads 8 and centres the dialog again.
    w().maze().JudejimoGreitis = 8;
    Open();
    EXPECT_EQ(d().JudejimoGreitisTrackBar->value(), 4);
    EXPECT_EQ(d().pos(), centred + QPoint(40, 30));
    d().close();
    EXPECT_FALSE(d().isVisible());
    Open();
    EXPECT_EQ(d().JudejimoGreitisTrackBar->value(), 8);
    EXPECT_EQ(d().pos(), centred);
}

} // namespace
