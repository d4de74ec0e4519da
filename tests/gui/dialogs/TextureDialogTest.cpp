// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/dialogs/TTeksturuForm.h"

#include <QApplication>
#include <QTest>

namespace {

// Checks that the texture dialog keeps picks to itself until OK hands them to the main window's
// picture. Open() goes through the menu, clicks or keys on the thumbnails change the dialog's pick
// and preview, and the tests then compare both with the numbers and bitmaps the main window uses.
// Expected images are loaded straight from the resources by this helper, which converts them to
// RGB888 because QImage equality also compares the format. Its name pattern has two fixed zeros,
// so it serves one-digit numbers only: 7 gives ID_SIENA_007.
QImage Texture(const char* kind, int number) {
    return QImage(QStringLiteral(":/ID_%1_00%2").arg(kind).arg(number))
        .convertToFormat(QImage::Format_RGB888);
}

class TextureDialogTest : public MainWindowFixture {
  protected:
    TTeksturuForm& d() { return *windows->TeksturuForm; }
    void Open() { w().MenuTeksturos->trigger(); }
    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Looks the thumbnail up by object name on the walls' page: Wall(3) finds "Siena3Image".
    // findChild() gives null when no such child exists, so n must stay within 1 to 9.
    ImageControl* Wall(int n) { return d().TabSheet1->findChild<ImageControl*>(Name("Siena", n)); }
    ImageControl* Pathway(int n) {
        return d().TabSheet2->findChild<ImageControl*>(Name("Kelias", n));
    }
    static QString Name(const char* kind, int n) {
        return QStringLiteral("%1%2Image").arg(kind).arg(n);
    }
};

TEST_F(TextureDialogTest, EachThumbnailPicksItsOwnTexture) {
    Open();
    for (int n = 1; n <= 9; ++n) {
        // Walls and pathways sit on separate pages; the right one is brought up first so that the
        // click lands on a visible control.
        d().PageControl1->setCurrentWidget(d().TabSheet1);
        Click(Wall(n));
        EXPECT_EQ(d().SienosPasirinkimas, n);
        EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", n)) << n;
        EXPECT_EQ(Wall(n)->cursor().shape(), Qt::PointingHandCursor) << n;
        d().PageControl1->setCurrentWidget(d().TabSheet2);
        Click(Pathway(n));
        EXPECT_EQ(d().TakoPasirinkimas, n);
        EXPECT_EQ(d().PasirinktasKeliasImage->picture(), Texture("TAKAS", n)) << n;
        EXPECT_EQ(Pathway(n)->cursor().shape(), Qt::PointingHandCursor) << n;
    }
    // Nothing reaches the main window before OK.
    EXPECT_EQ(std::pair(w().picture().SienosTekstura, w().picture().TakoTekstura), std::pair(1, 1));
}

// By keyboard alone: Tab reaches each thumbnail and outlines it, Space or
// Enter picks it; a click picks without an outline; the previews are no
// stops of their own.
TEST_F(TextureDialogTest, KeysPickAThumbnailThatTabOutlines) {
    Open();
    d().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d()));
    d().PageControl1->setFocus();
    // Keys go to whichever widget holds the focus, not to a named one, so the test follows the
    // real tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Wall(1));
    EXPECT_EQ(Wall(1)->outline(), Wall(1)->rect());
    // Two Tabs move from thumbnail 1 to 3 and Space picks it; the Tab and Return further down pick
    // 4 in the same way.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(d().SienosPasirinkimas, 3);
    EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", 3));
    // The outline must leave together with the focus.
    EXPECT_TRUE(Wall(1)->outline().isNull());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d().SienosPasirinkimas, 4);
    Click(Wall(7));
    EXPECT_EQ(d().SienosPasirinkimas, 7);
    // Unlike the Tab above, a click must not leave an outline on the thumbnail it picks.
    EXPECT_TRUE(Wall(7)->outline().isNull());
    for (QWidget* preview : {d().PasirinktaSienaImage, d().PasirinktasKeliasImage})
        EXPECT_EQ(preview->focusPolicy(), Qt::NoFocus);
}

// Only the left button picks; OK then applies what the left button chose.
TEST_F(TextureDialogTest, OtherButtonsPickNothing) {
    Open();
    Click(Wall(2));
    // Thumbnail 2 is already picked, so any reaction to these buttons on thumbnail 6 would show as
    // a changed number or preview. The double click with its release covers that event path too.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(Wall(6), button);
        QTest::mouseDClick(Wall(6), button);
        QTest::mouseRelease(Wall(6), button);
    }
    EXPECT_EQ(d().SienosPasirinkimas, 2);
    EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", 2));
    Click(d().OKButton);
    EXPECT_EQ(w().picture().SienosTekstura, 2);
}

// The picks and the page survive a hide; OK applies both.
TEST_F(TextureDialogTest, CancelThenOkAppliesTheLastPicks) {
    Open();
    Click(Wall(5));
    d().PageControl1->setCurrentWidget(d().TabSheet2);
    Click(d().CancelButton);
    EXPECT_TRUE(d().isHidden());
    // Cancel leaves texture 1 in use, although the dialog still holds the pick of 5.
    EXPECT_EQ(w().picture().SienosTekstura, 1);

    Open();
    EXPECT_EQ(d().PageControl1->currentWidget(), d().TabSheet2);
    EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", 1)); // the one in use
    // Preview and pick differ at this point: the preview shows wall 1, the pick is still 5. Only a
    // pathway is clicked now, so the pair 5 and 3 after OK proves that the wall pick outlived
    // Cancel.
    Click(Pathway(3));
    Click(d().OKButton);
    EXPECT_TRUE(d().isHidden());
    EXPECT_EQ(std::pair(w().picture().SienosTekstura, w().picture().TakoTekstura), std::pair(5, 3));
    // The numbers alone are not enough; the bitmaps the maze is drawn from must have been replaced
    // as well.
    EXPECT_EQ(w().picture().SienosBitmap, Texture("SIENA", 5));
    EXPECT_EQ(w().picture().TakoBitmap, Texture("TAKAS", 3));

    Open();
    // With the picks applied, the previews on reopening now match them.
    EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", 5));
    EXPECT_EQ(d().PasirinktasKeliasImage->picture(), Texture("TAKAS", 3));
}

// Numbers 0 select textures 1, and the picture is composed anew.
TEST_F(TextureDialogTest, OkWithoutClicksStoresZeroesAndRecomposes) {
    // Putting wall 7 in use gives OK something to change: the dialog has had no click, so it
    // stores 0 over the 7 instead of keeping it.
    w().picture().SienosTekstura = 7;
    w().picture().PakeistiLabirintoTeksturas();
    w().maze().Zemelapis[2][3] = 1; // not drawn yet
    // QImage shares pixels only until one side is written to, so this copy keeps the old picture
    // when the maze is composed again.
    const QImage before = w().picture().LabirintoBitmap;
    Open();
    Click(d().OKButton);
    EXPECT_EQ(std::pair(w().picture().SienosTekstura, w().picture().TakoTekstura), std::pair(0, 0));
    EXPECT_EQ(w().picture().SienosBitmap, Texture("SIENA", 1));
    EXPECT_EQ(w().picture().TakoBitmap, Texture("TAKAS", 1));
    EXPECT_NE(w().picture().LabirintoBitmap, before);
    // The new picture must also reach the screen control, not just the bitmap behind it.
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
}

// Enter on a button presses it (DialogKeysTest); elsewhere no key applies.
TEST_F(TextureDialogTest, EnterEscapeAndTheCloseBoxApplyNothing) {
    Open();
    Click(Wall(4));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // The focus is put back on the page control before each key, since on a focused button
        // Enter would press it.
        d().PageControl1->setFocus();
        QTest::keyClick(d().PageControl1, key);
        EXPECT_TRUE(d().isVisible()) << key;
    }
    d().close();
    EXPECT_TRUE(d().isHidden());
    EXPECT_EQ(w().picture().SienosTekstura, 1);
    // Closing drops nothing: the pick of 4 stays in the dialog while the main window keeps 1.
    EXPECT_EQ(d().SienosPasirinkimas, 4);
}

// Choosing the menu item again only brings the open dialog to the front.
TEST_F(TextureDialogTest, ShowingAnOpenDialogKeepsThePreviews) {
    Open();
    Click(Wall(6));
    Open();
    // A full show would reset the preview to the texture in use, as the Cancel test sees; 6 still
    // showing means the second Open() skipped that.
    EXPECT_EQ(d().PasirinktaSienaImage->picture(), Texture("SIENA", 6));
}

} // namespace
