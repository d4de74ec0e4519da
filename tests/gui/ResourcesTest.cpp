// The bitmaps compiled into the program: every name the code asks for must
// load at the size the drawing code assumes, and sprites must key out cleanly.

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pure blue is the sprites' transparent colour.
constexpr QRgb Key = 0xff0000ffu;

struct Family {
    const char* prefix; // frames are prefix_001, prefix_002, ...; count 0: prefix is the name
    int count;
    int width, height;
    bool sprite;
};

constexpr Family Families[] = {
    {"ID_SIENA", 9, 30, 30, false},
    {"ID_TAKAS", 9, 30, 30, false},
    {"ID_SMALL_MASHIMAR_RUNNING", 4, 30, 30, true},
    {"ID_SMALL_MASHIMAR_SPINNING", 9, 30, 41, true},
    {"ID_MORKIUKAS", 7, 30, 45, true},
    {"ID_BIG_MASHIMAR_RUNNING", 4, 101, 80, true},
    {"ID_LOGO", 0, 200, 69, false},
    {"ID_MASHIMAR_DESIGN", 0, 101, 80, false},
};

std::vector<QString> names(const Family& f) {
    if (f.count == 0) {
        return {QString::fromLatin1(f.prefix)};
    }
    std::vector<QString> out;
    for (int i = 1; i <= f.count; ++i) {
        out.push_back(QStringLiteral("%1_%2").arg(f.prefix).arg(i, 3, 10, QLatin1Char('0')));
    }
    return out;
}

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
    for (const Family& f : Families) {
        for (const QString& name : names(f)) {
            const QImage image(":/" + name);
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            EXPECT_EQ(image.size(), QSize(f.width, f.height)) << name.toStdString();
        }
    }
}

TEST(Resources, SpriteFramesShowAFigureStandingOnTheBottomRowOverTheKey) {
    for (const Family& f : Families) {
        if (!f.sprite) {
            continue;
        }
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
            EXPECT_GT(keyPixels(image), w * h / 4) << name.toStdString() << " hides its background";
            // figures line up on the cell's floor, so none may float above it
            EXPECT_LT(keyPixels(image.copy(0, h - 1, w, 1)), w) << name.toStdString();
            EXPECT_NE(image, previous) << name.toStdString() << " repeats the frame before it";
            previous = image;
        }
    }
}

TEST(Resources, TexturesAndPicturesHaveNoKeyColour) {
    for (const Family& f : Families) {
        if (f.sprite) {
            continue;
        }
        for (const QString& name : names(f)) {
            EXPECT_EQ(keyPixels(load(name)), 0) << name.toStdString();
        }
    }
}

TEST(Resources, LogoKeepsToSixteenColours) {
    const QImage logo = load("ID_LOGO");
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
        reader.jumpToImage(i);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_TRUE(image.hasAlphaChannel()) << i;
        EXPECT_EQ(image.width(), image.height()) << i;
        sizes.insert(image.width());
    }
    EXPECT_EQ(sizes, (QSet<int>{16, 32, 48, 256}));
}

} // namespace
