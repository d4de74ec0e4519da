// SPDX-License-Identifier: MIT
#include "ui/playback/Playback.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A window with the timeline's controls that shows steps 0 to `last`, as
// the inspector and the race do: it clamps the step asked for and answers
// with Show.
class PlaybackTest : public ::testing::Test {
  protected:
    PlaybackTest() {
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{slider, first, back, play, forward,
                                                                last, save, speed, busy, note})
            layout->addWidget(control);
        playback = new Playback(window,
                                {slider, first, back, play, forward, last, save, speed, busy, note},
                                Playback::kRaceSpeed, QStringLiteral("An earlier maze."));
        QObject::connect(playback, &Playback::stepWanted, playback, [this](int wanted) {
            step = std::clamp(wanted, 0, kLast);
            shown.push_back(step);
            playback->Show(step);
        });
        playback->SetLast(kLast);
        playback->Enable(true);
        playback->Show(0);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static constexpr int kLast = 9;
    QWidget window;
    QSlider* slider = new QSlider(Qt::Horizontal);
    QPushButton* first = new QPushButton(QStringLiteral("First"));
    QPushButton* back = new QPushButton(QStringLiteral("Back"));
    QPushButton* play = new QPushButton(QStringLiteral("Play"));
    QPushButton* forward = new QPushButton(QStringLiteral("Forward"));
    QPushButton* last = new QPushButton(QStringLiteral("Last"));
    QPushButton* save = new QPushButton(QStringLiteral("Save"));
    QComboBox* speed = new QComboBox;
    QLabel* busy = new QLabel;
    QLabel* note = new QLabel;
    Playback* playback = nullptr;
    int step = 0;
    // Every step the window was asked for and showed, in order.
    std::vector<int> shown;
};

// The timeline's keys move the window's step from whichever control has
// the focus, within the steps; Enter presses the focused button, Ctrl+S
// saves and Escape closes the window.
TEST_F(PlaybackTest, KeysMoveTheStepWhereverTheFocusIs) {
    struct Case {
        Qt::Key key;
        int from;
        int to;
    };
    const Case cases[] = {{Qt::Key_Right, 3, 4}, {Qt::Key_Left, 3, 2},
                          {Qt::Key_Home, 3, 0},  {Qt::Key_End, 3, kLast},
                          {Qt::Key_Left, 0, 0},  {Qt::Key_Right, kLast, kLast}};
    for (QWidget* focus : std::initializer_list<QWidget*>{slider, play, first, speed}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(focus->objectName().isEmpty() ? focus->metaObject()->className()
                                                       : qPrintable(focus->objectName()));
            SCOPED_TRACE(c.key);
            step = c.from;
            playback->Show(c.from);
            focus->setFocus();
            QTest::keyClick(focus, c.key);
            EXPECT_EQ(step, c.to);
            EXPECT_EQ(slider->value(), c.to);
        }
    }
    step = 3;
    playback->Show(3);
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Return);
    EXPECT_EQ(step, 4);
    QSignalSpy saved(save, &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The slider asks for its step; the window's answer moves the slider
// without asking again.
TEST_F(PlaybackTest, SliderAsksTheWindowOnlyWhenTheUserMovesIt) {
    slider->setValue(5);
    EXPECT_EQ(shown, (std::vector<int>{5}));
    playback->Show(7);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(shown, (std::vector<int>{5}));
}

// Play steps through to the last step one at a time and stops there,
// the button saying what it will do; at the end, Play starts from the first
// step. Space plays and pauses.
TEST_F(PlaybackTest, PlaysToTheEndAndStartsAgainFromTheFirstStep) {
    speed->setCurrentIndex(speed->findData(50));
    step = 6;
    playback->Show(6);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(playback->playing());
    EXPECT_EQ(play->text(), "Pause");
    EXPECT_EQ(play->accessibleName(), "Pause");
    QTRY_VERIFY_WITH_TIMEOUT(!playback->playing(), 3000);
    EXPECT_EQ(shown, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(play->text(), "Play");

    shown.clear();
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(!playback->playing(), 3000);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Space pauses where it is.
    play->click();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(playback->playing());
    EXPECT_EQ(play->text(), "Play");
}

// The speed chosen sets the pace: at one step a second nothing moves for a
// while, at fifty it runs to the end.
TEST_F(PlaybackTest, TheSpeedChosenSetsThePace) {
    EXPECT_EQ(speed->count(), static_cast<int>(std::size(Playback::kSpeeds)));
    EXPECT_EQ(speed->currentText(), "10 steps per second");
    EXPECT_EQ(speed->itemText(0), "1 step per second");
    speed->setCurrentIndex(speed->findData(1));
    play->click();
    QTest::qWait(300);
    EXPECT_TRUE(shown.empty());
    speed->setCurrentIndex(speed->findData(50));
    QTRY_COMPARE_WITH_TIMEOUT(step, kLast, 3000);
}

// While off, the controls are off and nothing plays, by key or by call.
TEST_F(PlaybackTest, OffNothingPlays) {
    playback->Enable(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{slider, first, back, play, forward, last, save})
        EXPECT_FALSE(control->isEnabled());
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_FALSE(playback->playing());
    EXPECT_TRUE(shown.empty());
    playback->Enable(true);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(playback->playing());
}

// The busy label and cursor while a search runs, and the window's note for
// an earlier maze.
TEST_F(PlaybackTest, BusyLabelAndEarlierMazeNote) {
    playback->SetBusy(true);
    EXPECT_EQ(busy->text(), "Searching\u2026");
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
    playback->SetBusy(false);
    EXPECT_TRUE(busy->text().isEmpty());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    playback->ShowEarlier(true);
    EXPECT_EQ(note->text(), "An earlier maze.");
    playback->ShowEarlier(false);
    EXPECT_TRUE(note->text().isEmpty());
}

} // namespace
