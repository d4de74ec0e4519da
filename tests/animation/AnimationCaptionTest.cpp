// SPDX-License-Identifier: MIT
#include "animation/AnimationCaption.h"
#include "animation/PictureFont.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Dark pixels in the rows from `top` on: the caption's letters.
int DarkPixels(const QImage& image, int top) {
    int dark = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

TEST(AnimationCaptionTest, DrawsTheTextInAStripUnderThePicture) {
    ASSERT_EQ(QFontInfo(QFont(PictureTypeface())).family(), PictureTypeface());
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage captioned = AnimationCaption::Under(picture, "take (4,3): add (5,3) and (4,4)");
    const int strip = AnimationCaption::StripHeight(200, 2);
    ASSERT_EQ(captioned.size(), QSize(200, 100 + strip));
    EXPECT_EQ(captioned.copy(0, 0, 200, 100), picture);
    EXPECT_GT(DarkPixels(captioned, 100), 100);
    EXPECT_EQ(DarkPixels(AnimationCaption::Under(picture, ""), 100), 0);
}

// Every frame's strip has the same height, whatever its text: a long text
// is cut, and more lines make a taller strip.
TEST(AnimationCaptionTest, TheStripsHeightDependsOnTheLinesOnly) {
    QImage picture(300, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString longText = QString("backtrack from (12,7) to (11,7); ").repeated(20);
    const QImage oneLine = AnimationCaption::Under(picture, "arrive", 1);
    const QImage cut = AnimationCaption::Under(picture, longText, 1);
    EXPECT_EQ(oneLine.size(), cut.size());
    EXPECT_LT(AnimationCaption::StripHeight(300, 1), AnimationCaption::StripHeight(300, 3));
    // Three lines of a long text put letters lower down than one line.
    const QImage three = AnimationCaption::Under(picture, longText, 3);
    EXPECT_GT(DarkPixels(three, 50 + AnimationCaption::StripHeight(300, 2)), 0);
}

} // namespace
