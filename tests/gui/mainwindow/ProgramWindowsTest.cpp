// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ProgramWindows.h"
#include "RecordingNotifier.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/mainwindow/MapEditing.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The windows as the program makes them at start, before anything painted.
class ProgramWindowsTest : public ::testing::Test {
  protected:
    RecordingNotifier notifier;
    ProgramWindows windows{notifier};
    TPagrindineForm& w() { return *windows.PagrindineForm; }
    QList<DialogForm*> Dialogs() {
        return {windows.ApieForma, windows.TeksturuForm, windows.NustatymaiForm};
    }
};

// The dialogs exist from the start, made in their order, but get their
// controls only once the main window has painted; the generate dialog is
// made when first asked for.
TEST_F(ProgramWindowsTest, DialogsAreBuiltOnceTheMainWindowHasPainted) {
    EXPECT_EQ(w().findChildren<DialogForm*>(Qt::FindDirectChildrenOnly), Dialogs());
    for (const DialogForm* dialog : Dialogs())
        EXPECT_FALSE(dialog->isBuilt()) << dialog->metaObject()->className();
    EXPECT_EQ(w().generateMazeDialog, nullptr);

    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    for (const DialogForm* dialog : Dialogs())
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isBuilt(); }))
            << dialog->metaObject()->className();
    EXPECT_EQ(w().generateMazeDialog, nullptr);
}

// A dialog opened before then builds itself as it shows: its caption, its
// size and place and its show handler as ever.
TEST_F(ProgramWindowsTest, DialogOpenedEarlyIsBuiltAsItShows) {
    struct Case {
        QAction* command;
        DialogForm* dialog;
        const char* caption;
    };
    for (const Case& c :
         {Case{w().MenuApiePrograma, windows.ApieForma, "About"},
          Case{w().MenuTeksturos, windows.TeksturuForm, "Texture settings"},
          Case{w().MenuZaidimoNustatymai, windows.NustatymaiForm, "Program settings"}}) {
        c.command->trigger();
        EXPECT_TRUE(c.dialog->isVisible()) << c.caption;
        EXPECT_EQ(c.dialog->windowTitle(), c.caption);
        EXPECT_EQ(c.dialog->size(), c.dialog->minimumSize()) << c.caption;
        const QPoint offCentre = c.dialog->frameGeometry().center() -
                                 QGuiApplication::primaryScreen()->geometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << c.caption;
    }
    EXPECT_TRUE(windows.ApieForma->ApieTimer->isActive());
    EXPECT_EQ(windows.NustatymaiForm->JudejimoGreitisTrackBar->value(), 4);
    EXPECT_EQ(windows.TeksturuForm->PasirinktaSienaImage->picture(), w().picture().SienosBitmap);
}

} // namespace
