// SPDX-License-Identifier: MIT
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window placed beside another goes on the side asked for when it fits
// there, else on the other, else over the side with more room, and always
// stays inside the screen's available area, made smaller if need be.
TEST(WindowPlacementTest, AWindowGoesBesideTheMainWindowInsideTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect main;
        QSize window;
        Side preferred;
        QRect expected;
    };
    const int l = area.left();
    const int t = area.top();
    const Case cases[] = {
        {"right, as asked",
         {l + 100, t + 50, 300, 200},
         {200, 150},
         Side::Right,
         {l + 400, t + 50, 200, 150}},
        {"left, as asked",
         {l + 250, t + 50, 300, 200},
         {200, 150},
         Side::Left,
         {l + 50, t + 50, 200, 150}},
        {"no room on the left",
         {l + 100, t + 50, 300, 200},
         {200, 150},
         Side::Left,
         {l + 400, t + 50, 200, 150}},
        {"no room on either side: over the main window's right, inside the screen",
         {l + 10, t + 50, area.width() - 40, 200},
         {200, 150},
         Side::Left,
         {area.right() + 1 - 200, t + 50, 200, 150}},
        {"near the bottom: raised into the screen",
         {l + 100, area.bottom() - 100, 300, 200},
         {200, 300},
         Side::Right,
         {l + 400, area.bottom() + 1 - 300, 200, 300}},
        {"taller than the screen: made to fit",
         {l + 100, t, 300, 200},
         {200, area.height() + 100},
         Side::Right,
         {l + 400, t, 200, area.height()}},
    };
    // The rectangles above are outer ones, frames included.
    QWidget framed;
    framed.show();
    const QMargins frame(framed.geometry().left() - framed.frameGeometry().left(),
                         framed.geometry().top() - framed.frameGeometry().top(),
                         framed.frameGeometry().right() - framed.geometry().right(),
                         framed.frameGeometry().bottom() - framed.geometry().bottom());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget main;
        main.setGeometry(c.main - frame);
        main.show();
        QWidget window;
        window.resize(c.window.shrunkBy(frame));
        PlaceBeside(window, main, c.preferred);
        window.show();
        EXPECT_EQ(window.frameGeometry(), c.expected);
        EXPECT_TRUE(area.contains(window.frameGeometry()));
    }
}

} // namespace
