// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayPicture.h"

#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/inspector/ReplayStyle.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

// An open field with a wall across most of it: every search takes cells on
// both sides of the wall before it arrives.
const std::vector<std::string> kField{
    "..........", "..........", "....#.....", "....#.....",
    "....#.....", "..........", "..........",
};
constexpr Cell kStart{0, 3};
constexpr Cell kDestination{9, 3};

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// `image` holds a block of `wide` x `high` pixels each near `colour`.
bool HasBlock(const QImage& image, QRgb colour, int wide, int high) {
    for (int y = 0; y + high <= image.height(); ++y)
        for (int x = 0; x + wide <= image.width(); ++x) {
            bool all = true;
            for (int dy = 0; dy < high && all; ++dy)
                for (int dx = 0; dx < wide && all; ++dx)
                    all = qAlpha(image.pixel(x + dx, y + dy)) == 255 &&
                          Near(image.pixel(x + dx, y + dy), colour, 3);
            if (all)
                return true;
        }
    return false;
}

// `image` holds `patch`, pixel for pixel but for rounding.
bool HasPatch(const QImage& image, const QImage& patch) {
    for (int y = 0; y + patch.height() <= image.height(); ++y)
        for (int x = 0; x + patch.width() <= image.width(); ++x) {
            bool all = true;
            for (int dy = 0; dy < patch.height() && all; ++dy)
                for (int dx = 0; dx < patch.width() && all; ++dx)
                    all = Near(image.pixel(x + dx, y + dy), patch.pixel(dx, dy), 3);
            if (all)
                return true;
        }
    return false;
}

class ReplayLegendTest : public ::testing::Test {
  protected:
    ReplayLegendTest() {
        textures.PakeistiLabirintoTeksturas();
        picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
    }

    // The replay of `settings`' search on the field, at its middle step.
    std::unique_ptr<Replay> Replayed(const SearchSettings& settings) {
        const Grid map = GridFromPicture(kField);
        PathFinder::Run(map, map.columns(), map.rows(), {kStart, kDestination, settings},
                        &recording);
        std::unique_ptr<Replay> replay = recording.MakeReplay();
        replay->Seek(replay->stepCount() / 2);
        return replay;
    }

    // A cell of each mark the replay shows whose corner no ring, sprite or
    // dot covers.
    static std::vector<Cell> MarkedCells(const Replay& replay) {
        std::set<CellMark> seen;
        std::vector<Cell> cells;
        const auto clear = [&](Cell c) {
            std::vector<Cell> covered{replay.start(),
                                      replay.destination(),
                                      {replay.destination().x, replay.destination().y - 1}};
            if (const auto current = replay.current())
                covered.push_back(*current);
            if (const auto met = replay.meeting())
                covered.insert(covered.end(), {met->first, met->second});
            return std::none_of(covered.begin(), covered.end(), [&](Cell near) {
                return std::abs(near.x - c.x) <= 1 && std::abs(near.y - c.y) <= 1;
            });
        };
        const MarkGrid& marks = replay.marks();
        for (std::int32_t y = 0; y < marks.rows(); ++y)
            for (std::int32_t x = 0; x < marks.columns(); ++x) {
                const CellMark mark = marks.at({x, y});
                if (mark != CellMark::Unseen && clear({x, y}) && seen.insert(mark).second)
                    cells.push_back({x, y});
            }
        return cells;
    }

    MazePicture textures;
    ReplayPicture picture;
    Recording recording;
};

} // namespace

// For each search, at cells large enough for the textures and at cells of a
// few pixels, the legend draws its swatches as the picture draws its cells:
// each mark's tile or flat colour, and the ends' dots where the creature and
// the carrot do not fit, which it lists then only.
TEST_F(ReplayLegendTest, TheLegendDrawsWhatThePictureDrawsAtItsScale) {
    for (const Algorithm algorithm : kAlgorithms)
        for (const int side : {22, 4}) {
            SCOPED_TRACE(testing::Message() << NameOf(algorithm) << " at " << side << " pixels");
            const SearchSettings settings{algorithm, Region::Whole};
            const std::unique_ptr<Replay> replay = Replayed(settings);
            const QImage image = picture.Render(
                *replay, QSize(replay->area().columns() * side, replay->area().rows() * side));
            ASSERT_EQ(picture.cell(), side);
            const bool textured = side >= 8;
            EXPECT_EQ(picture.scale().textured, textured);
            const QImage legend = picture.Legend(settings, 22, 300);
            const std::vector<Cell> cells = MarkedCells(*replay);
            ASSERT_FALSE(cells.empty());
            for (const Cell c : cells) {
                SCOPED_TRACE(testing::Message()
                             << "mark " << static_cast<int>(replay->marks().at(c)));
                if (textured)
                    // The tile's corner, clear of its value.
                    EXPECT_TRUE(HasPatch(legend, image.copy(c.x * side, c.y * side, 3, 3)));
                else
                    EXPECT_TRUE(HasBlock(legend, image.pixel(c.x * side, c.y * side), 4, 4));
            }
            // A dot is taller than the path's line, of the destination's colour.
            EXPECT_EQ(HasBlock(legend, ReplayStyle::kStart.rgb(), 2, 6), !textured);
            EXPECT_EQ(HasBlock(legend, ReplayStyle::kDestination.rgb(), 2, 6), !textured);
        }
}

// The numbered trail's stack shows numbers in the legend where the picture
// writes them in its cells, and is only "on the stack" where they do not fit.
TEST_F(ReplayLegendTest, TheTrailsStackIsNumberedWhereThePictureNumbersIt) {
    const SearchSettings settings{Algorithm::DepthFirst, Region::Search};
    const std::unique_ptr<Replay> replay = Replayed(settings);
    ASSERT_GT(replay->frontier().size(), 2u);
    for (const int side : {30, 5}) {
        SCOPED_TRACE(testing::Message() << side << " pixels");
        const QImage image = picture.Render(
            *replay, QSize(replay->area().columns() * side, replay->area().rows() * side));
        const Cell second = replay->frontier()[1].cell;
        bool inked = false;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                inked = inked || qGray(image.pixel(second.x * side + x, second.y * side + y)) < 60;
        EXPECT_EQ(inked, side == 30);
        EXPECT_EQ(picture.scale().numbers, inked);
        // The stack's swatch, two cells on the legend's first row.
        const QImage swatch = picture.Legend(settings, 22, 300).copy(2, 2, 44, 22);
        bool numbered = false;
        for (int y = 0; y < swatch.height(); ++y)
            for (int x = 0; x < swatch.width(); ++x)
                numbered = numbered || qGray(swatch.pixel(x, y)) < 60;
        EXPECT_EQ(numbered, inked);
    }
}

// Where the two sides met the ring shows its own colour more than its dark
// edge, so that it reads apart from the current cell's white ring.
TEST_F(ReplayLegendTest, TheMeetingRingShowsItsColour) {
    const QImage legend =
        picture.Legend(SearchSettings{Algorithm::Bidirectional, Region::Whole}, 22, 300);
    QRect ring;
    for (int y = 0; y < legend.height(); ++y)
        for (int x = 0; x < legend.width(); ++x)
            if (Near(legend.pixel(x, y), ReplayStyle::kMeeting.rgb(), 10))
                ring |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ring.isEmpty());
    int coloured = 0;
    int dark = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            coloured += Near(legend.pixel(x, y), ReplayStyle::kMeeting.rgb(), 10);
            dark += qGray(legend.pixel(x, y)) < 40;
        }
    EXPECT_GT(coloured, dark);
}
