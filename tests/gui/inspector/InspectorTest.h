// SPDX-License-Identifier: MIT
#pragma once

#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

// The program's windows with the Tools menu's: the inspector's tests, the
// comparison's and the menu's own.
class InspectorTest : public MainWindowFixture {
  protected:
    InspectorForm& OpenInspector() {
        w().MenuSearchInspector->trigger();
        InspectorForm& inspector = *windows->Tools->inspector();
        // Keys reach the timeline in the active window.
        inspector.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &inspector; }));
        return inspector;
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    static QStringList Stack(const InspectorForm& inspector) {
        QStringList items;
        for (int i = 0; i < inspector.StackList->count(); ++i)
            items << inspector.StackList->item(i)->text();
        return items;
    }

    // A dead end at (3, 0) that the search backs out of.
    const std::vector<std::string> deadEnd{
        "....",
        "##.#",
        "...#",
    };
};
