// SPDX-License-Identifier: MIT
#include "ui/inspector/InspectorTools.h"
#include "InspectorTest.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/inspector/HeuristicsComparisonForm.h"

#include <QAccessible>
#include <QMenuBar>

namespace {

// Runs without a search, so the inspector is met in its empty state. The check for a null
// inspector has to come before OpenInspector, whose trigger of the menu item creates the window.
TEST_F(InspectorTest, ToolsMenuSitsBetweenOptionsAndHelpAndSaysHowToStart) {
    QStringList titles;
    for (QAction* menu : w().MainMenu1->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Mode", "Options", "Tools", "Help"}));
    const QList<QAction*> tools = w().MenuTools->actions();
    // An assertion that stops the test, because the lines below index the list up to 2.
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0]->text(), "Search inspector");
    EXPECT_EQ(tools[1]->text(), "Compare heuristics");
    EXPECT_EQ(tools[2]->text(), "Race searches…");
    for (QAction* item : tools)
        EXPECT_FALSE(item->shortcut().isEmpty());
    // No two of the main window's items share a key.
    QList<QKeySequence> keys;
    // The search for actions is recursive, so it takes in those of submenus and child widgets.
    // Each key is compared with the ones gathered so far, alternative shortcuts included, so an
    // action listing one key twice fails as well.
    for (QAction* item : w().findChildren<QAction*>())
        for (const QKeySequence& key : item->shortcuts()) {
            EXPECT_FALSE(keys.contains(key)) << key.toString().toStdString();
            keys << key;
        }
    // Nothing is made before it is asked for.
    EXPECT_EQ(windows->Tools->inspector(), nullptr);

    InspectorForm& inspector = OpenInspector();
    EXPECT_TRUE(inspector.isVisible());
    EXPECT_TRUE(inspector.StepLabel->text().startsWith("No search yet."));
    EXPECT_FALSE(inspector.ForwardButton->isEnabled());
    for (QWidget* control : inspector.findChildren<QWidget*>()) {
        // The mask picks out widgets reached by Tab, whether or not they also take focus by click
        // or wheel. StepLabel is exempt because a fixed accessible name would be read in place of
        // its changing text.
        if (control->focusPolicy() & Qt::TabFocus && control != inspector.StepLabel) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
}

// Each Tools command shows its window again, restored and in front, also
// when the user minimised it.
TEST_F(InspectorTest, ToolsCommandsBringBackTheirMinimisedWindows) {
    Search(deadEnd, {0, 0}, {0, 2});
    // Both commands run before the table below is built: it copies the window pointers, and
    // inspector() is null until its command has been used.
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    struct Case {
        QAction* command;
        QWidget* window;
    };
    for (const Case& c : {Case{w().MenuSearchInspector, windows->Tools->inspector()},
                          Case{w().MenuHeuristicsComparison, windows->Tools->comparison()}}) {
        SCOPED_TRACE(c.command->text().toStdString());
        c.window->showMinimized();
        // Without a window that is really minimised, the checks after the trigger would prove
        // nothing.
        ASSERT_TRUE(c.window->isMinimized());
        c.command->trigger();
        EXPECT_FALSE(c.window->isMinimized());
        // Qt counts a minimised window as visible too, so this check can't stand in for the one
        // before it.
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
    }
}

// Ctrl+I and Ctrl+H open the inspector and the comparison from every window
// of the program.
TEST_F(InspectorTest, ToolsKeysWorkFromEveryWindow) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    QWidget* inspector = windows->Tools->inspector();
    QWidget* comparison = windows->Tools->comparison();
    // The element type is spelled out because the pointers are of different classes, from which a
    // bare braced list could not deduce one.
    for (QWidget* window :
         std::initializer_list<QWidget*>{&w(), inspector, comparison, windows->NustatymaiForm,
                                         windows->TeksturuForm, windows->ApieForma}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        for (const auto& [key, opened] :
             {std::pair{Qt::Key_I, inspector}, std::pair{Qt::Key_H, comparison}}) {
            // A window can't be hidden and receive the key as well. Six windows with two keys,
            // less these two pairs, leave ten presses.
            if (opened == window)
                continue;
            // Hidden anew for each press, so that being visible afterwards is the work of this key
            // and not of an earlier round.
            opened->hide();
            window->show();
            window->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == window);
            // focusWidget() is null when no child has had the focus; the key then goes to the
            // window itself.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key,
                            Qt::ControlModifier);
            EXPECT_TRUE(opened->isVisible()) << key;
        }
    }
}

TEST_F(InspectorTest, EscapeClosesTheInspectorAndTheComparison) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    for (QWidget* window : std::initializer_list<QWidget*>{windows->Tools->inspector(),
                                                           windows->Tools->comparison()}) {
        // The comparison was opened last, so the inspector has to be made active before it gets
        // its key.
        window->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        // The window is still read after Escape, so closing must leave the object alive.
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

// A screen reader reads each figure of the inspector and the comparison as
// its text, not as a fixed name in its place.
TEST_F(InspectorTest, ScreenReadersReadTheFiguresAsTheyStand) {
    const auto readAloud = [](std::initializer_list<QLabel*> labels) {
        for (QLabel* label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            // An empty text is contained in any name, so the comparison below would pass without
            // testing anything. A failed assertion here leaves the lambda, not the whole test.
            ASSERT_FALSE(label->text().isEmpty());
            // Qt keeps ownership of the interface, so it is not deleted here.
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(reader, nullptr);
            EXPECT_TRUE(reader->text(QAccessible::Name).contains(label->text()))
                << reader->text(QAccessible::Name).toStdString();
        }
    };
    // Opened before the search, unlike in the tests above, so the figures must reach a window that
    // is already showing.
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuHeuristicsComparison->trigger();
    inspector.ShowStep(2);
    readAloud({inspector.StepLabel, inspector.CountsLabel, inspector.DirectionsLabel});
    // ResultLabel and NoteLabel are read after the jump to the last step and the press on (3, 0),
    // the dead end, as readAloud demands that each label has text.
    inspector.LastButton->click();
    w().menuZemelapioRedaktorius->trigger();
    PressCell(3, 0);
    readAloud(
        {inspector.ResultLabel, inspector.NoteLabel, windows->Tools->comparison()->SummaryLabel});
}

} // namespace
