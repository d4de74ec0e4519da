// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QTest>

namespace {

class DialogKeysTest : public MainWindowFixture {};

// Enter presses the focused push button, as Space does; elsewhere Enter and
// Escape do nothing, since no dialog has a default or cancel button.
TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonOnly) {
    struct Case {
        const char* name;
        QWidget* dialog;
        QPushButton* button;
        QWidget* other; // a control that is no button
    };
    for (const Case& c :
         {Case{"about OK", windows->ApieForma, windows->ApieForma->OKButton,
               windows->ApieForma->DescriptionMemo},
          Case{"settings OK", windows->NustatymaiForm, windows->NustatymaiForm->OKButton,
               windows->NustatymaiForm->GreitisTrackBar},
          Case{"texture OK", windows->TeksturuForm, windows->TeksturuForm->OKButton,
               windows->TeksturuForm->PageControl1},
          Case{"texture Cancel", windows->TeksturuForm, windows->TeksturuForm->CancelButton,
               windows->TeksturuForm->PageControl1}}) {
        c.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog)) << c.name;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            c.other->setFocus();
            QTest::keyClick(c.other, key);
            EXPECT_TRUE(c.dialog->isVisible()) << c.name << " " << key;
        }
        c.button->setFocus();
        QTest::keyClick(c.button, Qt::Key_Escape);
        EXPECT_TRUE(c.dialog->isVisible()) << c.name;
        QTest::keyClick(c.button, Qt::Key_Return);
        EXPECT_TRUE(c.dialog->isHidden()) << c.name;
    }
}

} // namespace
