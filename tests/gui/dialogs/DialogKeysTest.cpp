// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QTest>
#include <QTimer>

namespace {

class DialogKeysTest : public MainWindowFixture {
  protected:
    // Shows `dialog` as its menu item does and puts the focus on `control`.
    void ShowWithFocusOn(QWidget* dialog, QWidget* control) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        control->setFocus();
    }
    ImageControl* Wall(int n) {
        return windows->TeksturuForm->TabSheet1->findChild<ImageControl*>(
            QStringLiteral("Siena%1Image").arg(n));
    }
};

// Escape closes each dialog as its close box does, from whichever control has
// the focus; closing keeps what the dialog was showing for the next time.
TEST_F(DialogKeysTest, EscapeHidesEachDialogFromEveryControl) {
    TApieForma& about = *windows->ApieForma;
    TNustatymaiForm& settings = *windows->NustatymaiForm;
    TTeksturuForm& textures = *windows->TeksturuForm;
    struct Case {
        const char* name;
        QWidget* dialog;
        QWidget* control;
    };
    for (const Case& c : {Case{"about memo", &about, about.DescriptionMemo},
                          Case{"about OK", &about, about.OKButton},
                          Case{"settings bar", &settings, settings.GreitisTrackBar},
                          Case{"settings box", &settings, settings.AprioriCheckBox},
                          Case{"settings OK", &settings, settings.OKButton},
                          Case{"texture pages", &textures, textures.PageControl1},
                          Case{"texture thumbnail", &textures, Wall(2)},
                          Case{"texture OK", &textures, textures.OKButton},
                          Case{"texture Cancel", &textures, textures.CancelButton}}) {
        ShowWithFocusOn(c.dialog, c.control);
        QTest::keyClick(c.control, Qt::Key_Escape);
        EXPECT_TRUE(c.dialog->isHidden()) << c.name;
    }
    EXPECT_FALSE(about.ApieTimer->isActive());
    // Escape is the texture dialog's Cancel: the pick waits, nothing applies.
    ShowWithFocusOn(&textures, Wall(5));
    QTest::keyClick(Wall(5), Qt::Key_Space);
    QTest::keyClick(textures.PageControl1, Qt::Key_Escape);
    EXPECT_TRUE(textures.isHidden());
    EXPECT_EQ(textures.SienosPasirinkimas, 5);
    EXPECT_EQ(w().picture().SienosTekstura, 1);
}

// Enter and Return press OK, the default button of both settings dialogs,
// from any control that leaves the key; a focused push button is pressed
// itself, and the about memo keeps the key for a new line.
TEST_F(DialogKeysTest, ReturnPressesTheDefaultButtonUnlessAControlTakesIt) {
    TApieForma& about = *windows->ApieForma;
    TNustatymaiForm& settings = *windows->NustatymaiForm;
    TTeksturuForm& textures = *windows->TeksturuForm;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 settings.GreitisTrackBar, settings.JudejimoGreitisTrackBar,
                 settings.AprioriCheckBox, settings.KelioKilpuApkarpymasCheckBox}) {
            ShowWithFocusOn(&settings, control);
            QTest::keyClick(control, key);
            EXPECT_TRUE(settings.isHidden()) << control->objectName().toStdString() << key;
        }
        EXPECT_TRUE(w().maze().Apriori && w().maze().KelioKilpuApkarpymas) << key;

        // Cancel focused takes the key: the pick waits.
        ShowWithFocusOn(&textures, textures.CancelButton);
        QTest::mouseClick(Wall(3), Qt::LeftButton);
        QTest::keyClick(textures.CancelButton, key);
        EXPECT_TRUE(textures.isHidden()) << key;
        EXPECT_EQ(w().picture().SienosTekstura, 1) << key;
        // The page control leaves it to OK, which applies the pick.
        ShowWithFocusOn(&textures, textures.PageControl1);
        QTest::keyClick(textures.PageControl1, key);
        EXPECT_TRUE(textures.isHidden()) << key;
        EXPECT_EQ(w().picture().SienosTekstura, 3) << key;
        w().picture().SienosTekstura = 1;

        ShowWithFocusOn(&about, about.DescriptionMemo);
        QTest::keyClick(about.DescriptionMemo, key);
        EXPECT_TRUE(about.isVisible()) << key;
        about.OKButton->setFocus();
        QTest::keyClick(about.OKButton, key);
        EXPECT_TRUE(about.isHidden()) << key;
    }
}

} // namespace
