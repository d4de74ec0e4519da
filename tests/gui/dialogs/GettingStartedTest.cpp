// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ui/gettingstarted/GettingStartedForm.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace {

class GettingStartedTest : public MainWindowFixture {
  protected:
    GettingStartedForm& Open() {
        w().MenuGettingStarted->trigger();
        EXPECT_NE(windows->GettingStarted, nullptr);
        return *windows->GettingStarted;
    }
};

// Help > Getting started shows one page, whose every picture loads from the
// program's resources; choosing it again brings the same window back.
TEST_F(GettingStartedTest, TheHelpItemShowsThePageWithItsPictures) {
    EXPECT_EQ(windows->GettingStarted, nullptr);
    GettingStartedForm& page = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QString html = GettingStartedForm::Page();
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : image.globalMatch(html)) {
        ++pictures;
        EXPECT_FALSE(QImage(match.captured(1)).isNull()) << match.captured(1).toStdString();
    }
    EXPECT_EQ(pictures, 5);
    page.close();
    EXPECT_EQ(&Open(), &page);
    EXPECT_TRUE(page.isVisible());
}

// Escape closes the page from the text as from the button; Enter that the
// text leaves presses Close.
TEST_F(GettingStartedTest, EscapeAndEnterCloseThePage) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        GettingStartedForm& page = Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page)) << key;
        page.PageText->setFocus();
        QTest::keyClick(page.PageText, key);
        EXPECT_TRUE(page.isHidden()) << key;
    }
    GettingStartedForm& page = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(page.CloseButton, Qt::Key_Space);
    EXPECT_TRUE(page.isHidden());
}

// Step 3 says the path stays drawn once the creature arrives, so its picture
// shows the walk ended, with the red path line from the start to the carrot.
TEST_F(GettingStartedTest, TheWalkPictureShowsThePathLine) {
    const QImage walk(QStringLiteral(":/gettingstarted/walk.png"));
    ASSERT_FALSE(walk.isNull());
    int red = 0;
    for (int y = 0; y < walk.height(); ++y)
        for (int x = 0; x < walk.width(); ++x) {
            const QColor colour = walk.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    EXPECT_GT(red, 200) << "red pixels: " << red;
}

} // namespace
