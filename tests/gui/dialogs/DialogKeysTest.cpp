// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QTest>

namespace {

class DialogKeysTest : public MainWindowFixture {};

// Enter presses the focused push button, as Space does; elsewhere Enter does
// nothing, since no dialog has a default button. The settings dialogs have no
// cancel button either, so Escape leaves them open; it closes the about box.
TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonOnly) {
    struct Case {
        const char* name;
        QWidget* dialog;
        QPushButton* button;
        QWidget* other; // a control that is no button
        bool escapeCloses;
    };
    for (const Case& c :
         {Case{"about OK", windows->ApieForma, windows->ApieForma->OKButton,
               windows->ApieForma->DescriptionMemo, true},
          Case{"settings OK", windows->NustatymaiForm, windows->NustatymaiForm->OKButton,
               windows->NustatymaiForm->GreitisTrackBar, false},
          Case{"texture OK", windows->TeksturuForm, windows->TeksturuForm->OKButton,
               windows->TeksturuForm->PageControl1, false},
          Case{"texture Cancel", windows->TeksturuForm, windows->TeksturuForm->CancelButton,
               windows->TeksturuForm->PageControl1, false}}) {
        c.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog)) << c.name;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            c.other->setFocus();
            QTest::keyClick(c.other, key);
            EXPECT_TRUE(c.dialog->isVisible()) << c.name << " " << key;
        }
        for (QWidget* focus : {c.other, static_cast<QWidget*>(c.button)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_EQ(c.dialog->isHidden(), c.escapeCloses) << c.name;
            if (c.dialog->isHidden()) {
                c.dialog->show();
                ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog)) << c.name;
            }
        }
        c.button->setFocus();
        QTest::keyClick(c.button, Qt::Key_Return);
        EXPECT_TRUE(c.dialog->isHidden()) << c.name;
    }
}

} // namespace
