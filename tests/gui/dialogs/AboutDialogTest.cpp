// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "WithFrame.h"
#include "platform/BitmapResource.h"

#include "ui/dialogs/TApieForma.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

namespace {

using Messages = std::vector<std::string>;

// Opens the about dialog from the main window's menu and checks its text, sprite, focus handling
// and links. Most tests share one path: Open() triggers the menu action, the test acts on the
// controls, then reads back the dialog's public state. The animation is stepped by calling the
// timer's handler directly, so no test waits out the 100 ms interval, and the result is compared
// with a picture composed apart from the dialog. The constant is the exact text that a fresh show
// must put into the memo.
const QString kDescription = QStringLiteral(
    "Path finding algorithms are used for robotic navigation, route optimization and other "
    "applications.\n"
    "The program demonstrates Orvanta. It uses Depth-First Search algorithm with Backtracking "
    "and has two optional heuristic optimizations: Least Square Method for direction "
    "estimation at every search tree node and elimination of small loops.");

class AboutDialogTest : public MainWindowFixture {
  protected:
    TApieForma& d() { return *windows->ApieForma; }
    void Open() { w().MenuApiePrograma->trigger(); }

    // The sprite's picture after a tick that draws `frame`.
    QImage Frame(int frame) {
        // The copy supplies the right size and format only; fill() wipes its pixels, and since
        // QImage detaches on write, the dialog's own picture stays as it was.
        QImage picture = d().MashimarImage->picture();
        picture.fill(d().palette().color(QPalette::Window));
        // Frames count from 0 but bitmaps from 1, so frame 3 takes bitmap 4.
        return WithFrame(picture, BitmapResource::Name("ID_BIG_MASHIMAR_RUNNING", frame + 1), 0, 0);
    }
};

TEST_F(AboutDialogTest, EveryShowRefillsTheTextAndRestartsTheSprite) {
    EXPECT_FALSE(d().ApieTimer->isActive());
    Open();
    EXPECT_EQ(d().DescriptionMemo->toPlainText(), kDescription);
    EXPECT_TRUE(d().ApieTimer->isActive());
    EXPECT_EQ(d().ApieTimer->interval(), 100);
    // The cycle has four frames: the fifth tick must wrap from 3 to 0. The loop runs no event loop
    // of its own, so the live timer adds no ticks between these calls.
    for (const int frame : {0, 1, 2, 3, 0, 1}) {
        d().ApieTimerTimer();
        EXPECT_EQ(d().MashimarImage->picture(), Frame(frame)) << frame;
    }
    // Whatever these keys leave in the memo must be gone after the next Open().
    QTest::keyClicks(d().DescriptionMemo, "typed");
    d().OKButton->click();
    EXPECT_TRUE(d().isHidden());
    EXPECT_FALSE(d().ApieTimer->isActive());

    Open();
    EXPECT_EQ(d().DescriptionMemo->toPlainText(), kDescription);
    // The loop above stopped mid-cycle, after frame 1, so a counter of 0 shows that opening
    // rewinds the animation.
    EXPECT_EQ(d().ApieKadras, 0);
    d().ApieTimerTimer();
    EXPECT_EQ(d().MashimarImage->picture(), Frame(0));
}

TEST_F(AboutDialogTest, CloseBoxStopsTheSprite) {
    Open();
    // This way out does not pass through OKButton, so stopping the timer must not depend on that
    // button's click.
    d().close();
    EXPECT_TRUE(d().isHidden());
    EXPECT_FALSE(d().ApieTimer->isActive());
}

// Choosing the menu item again only brings the open dialog to the front.
TEST_F(AboutDialogTest, ShowingAnOpenDialogRestartsNothing) {
    Open();
    d().ApieTimerTimer();
    d().DescriptionMemo->setPlainText("edited");
    Open();
    // One tick moved the counter to 1. A full show would have put it back to 0 and replaced the
    // edited text.
    EXPECT_EQ(d().ApieKadras, 1);
    EXPECT_EQ(d().DescriptionMemo->toPlainText(), "edited");
}

// Tab leaves the memo for the dialog's next control, as Shift+Tab does,
// and types no tab into the text.
TEST_F(AboutDialogTest, TabLeavesTheMemo) {
    Open();
    QPlainTextEdit* memo = d().DescriptionMemo;
    const QString text = memo->toPlainText();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    // Both checks are needed: an ignored key would also leave the text alone, and a typed tab
    // could still be followed by a focus change.
    EXPECT_EQ(memo->toPlainText(), text);
    EXPECT_NE(QApplication::focusWidget(), memo);
}

// At its designed size the memo shows four whole lines of the description.
TEST_F(AboutDialogTest, MemoShowsWholeLines) {
    Open();
    QPlainTextEdit* memo = d().DescriptionMemo;
    // Wrapping depends on this size, so the test stops here rather than report a meaningless line
    // count.
    ASSERT_EQ(memo->size(), QSize(337, 57));
    int whole = 0;
    // A block is a paragraph and its layout holds the wrapped lines, so both levels are walked.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            QTextCursor start(block);
            start.setPosition(block.position() + block.layout()->lineAt(i).textStart());
            // cursorRect() is in viewport coordinates and bottom() is inclusive: a line from 0 to
            // 13 just fits a height of 14. The comparison adds 1 for a line that fits, 0
            // otherwise.
            whole += memo->cursorRect(start).bottom() < memo->viewport()->height();
        }
    }
    EXPECT_EQ(whole, 4) << "line " << memo->fontMetrics().height() << " viewport "
                        << memo->viewport()->height();
}

TEST_F(AboutDialogTest, LinksOpenTheirAddressesAndReportFailures) {
    struct Case {
        // A member pointer lets the table name a label without a dialog; d().*c.label looks it up
        // later.
        QLabel* TApieForma::*label;
        QString scheme;
        std::string failure;
    };
    Open();
    for (const Case& c : {Case{&TApieForma::EmailLabel, "mailto:", "Unable to start mail client."},
                          Case{&TApieForma::wwwLabel, "", "Unable to start web browser."}}) {
        // The captions are the addresses.
        QLabel* label = d().*c.label;
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        for (const bool opens : {true, false}) {
            std::vector<QUrl> opened;
            d().OpenUrl = [&](const QUrl& url) {
                opened.push_back(url);
                return opens;
            };
            QTest::mouseClick(label, Qt::LeftButton);
            EXPECT_EQ(opened, std::vector{QUrl(c.scheme + label->text())});
            EXPECT_EQ(TakeMessages(), opens ? Messages{} : Messages{c.failure});
            EXPECT_TRUE(d().isVisible());
        }
        // A double click, as the window system delivers it, opens the address once.
        int opened = 0;
        // The count is never 0 here, so it reads as success and raises no failure message.
        d().OpenUrl = [&](const QUrl&) { return ++opened; };
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
        // Ends the second press; a label that opened its address on every release would count more
        // than one.
        QTest::mouseRelease(label, Qt::LeftButton);
        EXPECT_EQ(opened, 1);
    }
}

} // namespace
