// SPDX-License-Identifier: MIT
// The bitmaps compiled into the program: every name the code asks for must
// load at the size the drawing code assumes, and sprites must key out cleanly.

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>

#include "resources/BitmapTable.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Pure blue is the sprites' transparent colour.
constexpr QRgb Key = 0xff0000ffu;

// The sprites whose offsets are checked against a maze cell. BigRunning is keyed too, but is left
// out here and appears only in IsSprite.
constexpr BitmapSeries MazeSprites[] = {Bitmaps::SmallRunning, Bitmaps::SmallSpinning,
                                        Bitmaps::Marker};

// Matches a series by the text of its stem. The answer decides which pixel rules apply: a keyed
// series missing from this list would be held to the texture rule, which allows no key pixel at
// all.
bool IsSprite(const BitmapSeries& s) {
    for (const BitmapSeries& sprite :
         {Bitmaps::SmallRunning, Bitmaps::SmallSpinning, Bitmaps::Marker, Bitmaps::BigRunning}) {
        if (std::string_view(s.stem) == sprite.stem) {
            return true;
        }
    }
    return false;
}

std::vector<QString> names(const BitmapSeries& s) {
    // Zero frames means a single bitmap named by the bare stem, without a number.
    if (s.frames == 0) {
        return {QString::fromLatin1(s.stem)};
    }
    std::vector<QString> out;
    for (int i = 1; i <= s.frames; ++i) {
        // Frames count from 1 and are padded to three digits, so frame 7 of a series ends in
        // "_007".
        out.push_back(QStringLiteral("%1_%2").arg(s.stem).arg(i, 3, 10, QLatin1Char('0')));
    }
    return out;
}

// One fixed format lets pixels be compared with Key exactly, opaque alpha included. A bitmap that
// fails to load stays null through the conversion, so callers can still test for it.
QImage load(const QString& name) {
    return QImage(":/" + name).convertToFormat(QImage::Format_ARGB32);
}

int keyPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == Key;
        }
    }
    return n;
}

TEST(Resources, EveryBitmapLoadsAtItsSize) {
    for (const BitmapSeries& f : Bitmaps::All) {
        for (const QString& name : names(f)) {
            // Read without conversion, since only the loading and the size matter here.
            const QImage image(":/" + name);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            EXPECT_EQ(image.size(), QSize(f.width, f.height)) << name.toStdString();
        }
    }
}

// A sprite drawn at its offset from a cell's corner stands on the cell's bottom row.
TEST(Resources, MazeSpritesStandOnTheirCellsFloor) {
    for (const BitmapSeries& s : MazeSprites) {
        // A sprite 24 pixels high, for example, needs an offsetY of 6 to end at the bottom of a
        // 30-pixel cell.
        EXPECT_EQ(s.offsetY + s.height, 30) << s.stem;
        EXPECT_EQ(s.offsetX, 0) << s.stem;
    }
}

TEST(Resources, SpriteFramesShowAFigureStandingOnTheBottomRowOverTheKey) {
    for (const BitmapSeries& f : Bitmaps::All) {
        if (!IsSprite(f)) {
            continue;
        }
        // Starts null for each series, so the first frame always differs from it and frames are
        // compared only within their own series.
        QImage previous;
        for (const QString& name : names(f)) {
            const QImage image = load(name);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            const int w = image.width(), h = image.height();
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
                EXPECT_EQ(image.pixel(corner), Key) << name.toStdString();
            }
            EXPECT_LT(keyPixels(image), w * h) << name.toStdString() << " is empty";
            // At least a quarter of the frame must be key colour: a 30 by 30 frame has 900 pixels
            // and needs more than 225 of them. Together with the check above, this bounds the
            // figure's area from both sides.
            EXPECT_GT(keyPixels(image), w * h / 4) << name.toStdString() << " hides its background";
            // figures line up on the cell's floor, so none may float above it
            EXPECT_LT(keyPixels(image.copy(0, h - 1, w, 1)), w) << name.toStdString();
            EXPECT_NE(image, previous) << name.toStdString() << " repeats the frame before it";
            previous = image;
        }
    }
}

TEST(Resources, TexturesAndPicturesHaveNoKeyColour) {
    for (const BitmapSeries& f : Bitmaps::All) {
        if (IsSprite(f)) {
            continue;
        }
        for (const QString& name : names(f)) {
            // A null image has no pixels and also counts 0, so loading is left to
            // EveryBitmapLoadsAtItsSize.
            EXPECT_EQ(keyPixels(load(name)), 0) << name.toStdString();
        }
    }
}

TEST(Resources, LogoKeepsToSixteenColours) {
    const QImage logo = load("ID_LOGO");
    // Entries are whole ARGB values, so the same colour at two alpha levels counts twice.
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            colours.insert(logo.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
}

TEST(Resources, IconComesInEverySize) {
    EXPECT_EQ(QImage(":/MAINICON").size(), QSize(256, 256));
    QImageReader reader(":/MAINICON.ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    QSet<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Selects the entry explicitly, so each pass reads the image its index names.
        reader.jumpToImage(i);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_TRUE(image.hasAlphaChannel()) << i;
        EXPECT_EQ(image.width(), image.height()) << i;
        sizes.insert(image.width());
    }
    // Comparing sets ignores the order of the entries in the icon, but a missing size or an extra
    // one fails.
    EXPECT_EQ(sizes, (QSet<int>{16, 32, 48, 256}));
}

} // namespace
