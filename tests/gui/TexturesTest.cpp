// SPDX-License-Identifier: MIT
// How the textures look when the maze repeats them cell after cell: no tile
// border may show, and no two pathways may be told apart only by a close look.

#include <QColor>
#include <QImage>
#include <QString>

#include "resources/BitmapTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

QImage Texture(const BitmapSeries& series, int number) {
    const QString name =
        QStringLiteral("%1_%2").arg(series.stem).arg(number, 3, 10, QLatin1Char('0'));
    return QImage(":/" + name).convertToFormat(QImage::Format_RGB32);
}

std::string Name(const BitmapSeries& series, int number) {
    return std::string(series.stem) + " " + std::to_string(number);
}

double Distance(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// Mean colour distance between column a and column b (or rows, when across).
double Step(const QImage& t, int a, int b, bool rows) {
    double sum = 0;
    for (int i = 0; i < t.width(); ++i)
        sum +=
            rows ? Distance(t.pixel(i, a), t.pixel(i, b)) : Distance(t.pixel(a, i), t.pixel(b, i));
    return sum / t.width();
}

// Share of the colour variance carried by the row and column means: the part
// of the picture made of straight lines across the whole tile, which a tiling
// turns into a grid.
double StraightLineShare(const QImage& t) {
    const int n = t.width();
    double lines = 0, total = 0;
    for (int shift : {16, 8, 0}) { // red, green, blue
        const auto channel = [shift](QRgb c) { return double((c >> shift) & 0xff); };
        std::vector<double> rowMean(n), colMean(n);
        double mean = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const double v = channel(t.pixel(x, y));
                rowMean[y] += v / n;
                colMean[x] += v / n;
                mean += v / (n * n);
            }
        }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                total += std::pow(channel(t.pixel(x, y)) - mean, 2);
        for (int i = 0; i < n; ++i)
            lines += n * (std::pow(rowMean[i] - mean, 2) + std::pow(colMean[i] - mean, 2));
    }
    return lines / total;
}

TEST(Textures, TileWithoutASeam) {
    for (const BitmapSeries& series : {Bitmaps::Walls, Bitmaps::Pathways}) {
        for (int number = 1; number <= series.frames; ++number) {
            const QImage t = Texture(series, number);
            const int last = t.width() - 1;
            for (bool rows : {false, true}) {
                double interior = 0;
                for (int i = 0; i < last; ++i)
                    interior = std::max(interior, Step(t, i, i + 1, rows));
                // the step from the last line into the first is an ordinary one
                EXPECT_LE(Step(t, last, 0, rows), 1.25 * interior)
                    << Name(series, number) << (rows ? " rows" : " columns");
            }
        }
    }
}

TEST(Textures, RandomlyLaidOnesShowNoGrid) {
    // Stones, leaves, grains and drifts: nothing in them is laid in rows.
    const std::vector<std::pair<BitmapSeries, std::vector<int>>> natural = {
        {Bitmaps::Walls, {3, 5, 9}},
        {Bitmaps::Pathways, {1, 2, 3, 6, 7, 8}},
    };
    for (const auto& [series, numbers] : natural) {
        for (int number : numbers)
            EXPECT_LT(StraightLineShare(Texture(series, number)), 0.25) << Name(series, number);
    }
}

// Pixels are counted in coarse colour bins, 8 levels a channel.
std::map<std::tuple<int, int, int>, int> Histogram(const QImage& t) {
    std::map<std::tuple<int, int, int>, int> bins;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            ++bins[{qRed(t.pixel(x, y)) / 32, qGreen(t.pixel(x, y)) / 32,
                    qBlue(t.pixel(x, y)) / 32}];
    return bins;
}

TEST(Textures, PathwaysDifferInColour) {
    const BitmapSeries& p = Bitmaps::Pathways;
    for (int a = 1; a <= p.frames; ++a) {
        const QImage ta = Texture(p, a);
        const auto ha = Histogram(ta);
        for (int b = a + 1; b <= p.frames; ++b) {
            const auto hb = Histogram(Texture(p, b));
            int shared = 0;
            for (const auto& [bin, count] : ha)
                shared += std::min(count, hb.contains(bin) ? hb.at(bin) : 0);
            EXPECT_LT(shared, 0.8 * ta.width() * ta.height()) << Name(p, a) << " and " << b;
        }
    }
}

} // namespace
