// SPDX-License-Identifier: MIT
// The numbers of the inspector's pictures read over what is drawn on their
// cells: the path's line, the carrot standing over the cell above it, the
// current cell's outline.
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/inspector/TrailPicture.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 60;

class PictureNumbersTest : public ::testing::Test {
  protected:
    PictureNumbersTest() { textures.PakeistiLabirintoTeksturas(); }

    // The recorded search of `settings` on `picture` from `start` to
    // `destination`, its whole map the search region.
    static Recording Recorded(const std::vector<std::string>& picture, Cell start, Cell destination,
                              SearchSettings settings) {
        const Grid map = GridFromPicture(picture);
        Recording recording;
        PathFinder::Run(map, map.columns(), map.rows(), {start, destination, settings}, &recording);
        return recording;
    }

    // The numbered trail on an open 8 x 3 field, twice: once running along
    // the top row to a far destination, once with the destination just below
    // a numbered cell of that row. Both are at the first step with six cells
    // on the stack; `numbered` is the fourth of them.
    void RecordTrailAboveTheCarrot() {
        const SearchSettings settings{Algorithm::DepthFirst, Region::Search, false, false};
        far = Recorded(field, {0, 0}, {7, 2}, settings);
        farReplay = far.MakeReplay();
        while (farReplay->frontier().size() < 6 && step + 1 < farReplay->stepCount())
            farReplay->Seek(++step);
        stack = farReplay->frontier();
        ASSERT_GE(stack.size(), 6u);
        numbered = stack[3].cell;
        ASSERT_EQ(numbered.y, 0);
        near = Recorded(field, {0, 0}, {numbered.x, 1}, settings);
        nearReplay = near.MakeReplay();
        nearReplay->Seek(step);
        ASSERT_EQ(nearReplay->frontier().size(), stack.size());
    }
    // In the table's order the search runs along the top row, wherever the
    // destination lies below it, until it reaches the destination.
    const std::vector<std::string> field{"........", "........", "........"};
    Recording far;
    Recording near;
    std::unique_ptr<Replay> farReplay;
    std::unique_ptr<Replay> nearReplay;
    std::int32_t step = 0;
    std::vector<FrontierItem> stack;
    Cell numbered;

    // The dark pixels (the digits' ink) of cell `c`, side `side`, in `image`.
    static std::vector<QPoint> Ink(const QImage& image, Cell c, int side, QRect within = {}) {
        if (within.isNull())
            within = QRect(0, 0, side, side);
        std::vector<QPoint> ink;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                if (qGray(image.pixel(c.x * side + x, c.y * side + y)) < 20)
                    ink.push_back({x, y});
        return ink;
    }
    // How many of the pixels `ink` are dark in cell `c` of `image`.
    static std::size_t StillDark(const std::vector<QPoint>& ink, const QImage& image, Cell c,
                                 int side) {
        std::size_t dark = 0;
        for (const QPoint& p : ink)
            dark += qGray(image.pixel(c.x * side + p.x(), c.y * side + p.y())) < 20;
        return dark;
    }

    MazePicture textures;
};

// Breadth-first and A*: at the arrival, the path's line runs through the
// numbers of its cells and the carrot stands over the number of the cell
// above the destination; each keeps the ink it has a step earlier, without
// them.
TEST_F(PictureNumbersTest, ValuesReadOverThePathAndTheCarrot) {
    // The destination is reached from the cell above it alone.
    const std::vector<std::string> field{"......", "......", "#####."};
    const Cell start{0, 0};
    const Cell destination{5, 2};
    for (const Algorithm algorithm : {Algorithm::BreadthFirst, Algorithm::AStar}) {
        SCOPED_TRACE(static_cast<int>(algorithm));
        const Recording recording =
            Recorded(field, start, destination, {algorithm, Region::Search});
        const auto replay = recording.MakeReplay();
        ReplayPicture picture;
        picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        const QSize size(6 * kCell, 3 * kCell);
        const std::int32_t last = replay->stepCount() - 1;
        replay->Seek(last - 1);
        ASSERT_TRUE(replay->path().empty());
        const QImage before = picture.Render(*replay, size).copy();
        ASSERT_EQ(picture.cell(), kCell);
        const MarkGrid marksBefore = replay->marks();
        replay->Seek(last);
        const std::vector<Cell> path = replay->path();
        ASSERT_GE(path.size(), 3u);
        const QImage after = picture.Render(*replay, size);

        ASSERT_EQ(path[path.size() - 2], (Cell{destination.x, destination.y - 1}));
        for (const Cell c : std::vector<Cell>(path.begin() + 1, path.end() - 1)) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
            ASSERT_EQ(replay->marks().at(c), marksBefore.at(c));
            const std::vector<QPoint> ink = Ink(before, c, kCell);
            ASSERT_GT(ink.size(), 8u);
            EXPECT_EQ(StillDark(ink, after, c, kCell), ink.size());
        }
    }
}

// The numbered trail: the carrot standing on the cell below a number leaves
// it whole, and the current cell's outline and its number keep apart.
TEST_F(PictureNumbersTest, TrailNumbersReadOverTheCarrotAndInsideTheOutline) {
    ASSERT_NO_FATAL_FAILURE(RecordTrailAboveTheCarrot());

    // Cells of several sizes: the carrot's leaves reach other pixels of the
    // number at each.
    for (const int cell : {30, 42, 60}) {
        SCOPED_TRACE(cell);
        TrailPicture farPicture;
        TrailPicture nearPicture;
        for (TrailPicture* picture : {&farPicture, &nearPicture})
            picture->SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        const QSize size(8 * cell, 3 * cell);
        const QImage clear = farPicture.Render(*farReplay, size);
        const QImage carrot = nearPicture.Render(*nearReplay, size);
        ASSERT_EQ(farPicture.cell(), cell);
        const std::vector<QPoint> ink = Ink(clear, numbered, cell);
        ASSERT_GT(ink.size(), 8u);
        EXPECT_EQ(StillDark(ink, carrot, numbered, cell), ink.size());

        // The outline: a dark ring outside a light one, each TrailStyle::ring
        // wide, with nothing of the number on it, and the number inside.
        const Cell top = stack.back().cell;
        const int ring = std::max(2, cell / 12);
        int onRing = 0;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const int edge = std::min({x, y, cell - 1 - x, cell - 1 - y});
                const QRgb expected = edge < ring ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                onRing +=
                    edge < 2 * ring && clear.pixel(top.x * cell + x, top.y * cell + y) != expected;
            }
        EXPECT_EQ(onRing, 0);
        const QRect inside(2 * ring, 2 * ring, cell - 4 * ring, cell - 4 * ring);
        EXPECT_GT(Ink(clear, top, cell, inside).size(), 8u);
    }
}

// On paper, where the numbers are large, no number covers a sprite: the
// carrot stands inside its cell, leaving the cell above as it is without
// it, in the numbered trail and among the other searches' values, and the
// trail's destination's own number is left out at the arrival.
TEST_F(PictureNumbersTest, OnPaperNoNumberCoversTheCarrot) {
    ASSERT_NO_FATAL_FAILURE(RecordTrailAboveTheCarrot());
    for (const int cell : {30, 60}) {
        SCOPED_TRACE(cell);
        TrailPicture farPicture;
        TrailPicture nearPicture;
        TrailPicture leftOut;
        for (TrailPicture* picture : {&farPicture, &nearPicture, &leftOut}) {
            picture->SetTextures(textures.SienosBitmap, textures.TakoBitmap);
            picture->SetLargeNumbers(true);
        }
        leftOut.SetNumbersLeftOut(true);
        const QSize size(8 * cell, 3 * cell);
        const QRect above(numbered.x * cell, 0, cell, cell);
        const QImage clear = farPicture.Render(*farReplay, size);
        ASSERT_TRUE(farPicture.numbersShown());
        EXPECT_EQ(nearPicture.Render(*nearReplay, size).copy(above), clear.copy(above));
        // The arrival: the destination on top of the stack.
        farReplay->Seek(farReplay->stepCount() - 1);
        ASSERT_TRUE(farReplay->frontier().back().cell == farReplay->destination());
        const QRect destination(7 * cell, 2 * cell, cell, cell);
        EXPECT_EQ(farPicture.Render(*farReplay, size).copy(destination),
                  leftOut.Render(*farReplay, size).copy(destination));
        farReplay->Seek(step);
    }
    // The other searches' values: breadth-first's cell above the carrot.
    const SearchSettings breadth{Algorithm::BreadthFirst, Region::Search};
    const Recording open = Recorded(field, {0, 0}, {7, 2}, breadth);
    const Recording below = Recorded(field, {0, 0}, {3, 1}, breadth);
    const auto openReplay = open.MakeReplay();
    const auto belowReplay = below.MakeReplay();
    const std::int32_t filled = belowReplay->stepCount() - 2; // before its path
    openReplay->Seek(filled);
    belowReplay->Seek(filled);
    ASSERT_GE(belowReplay->value({3, 0}).depth, 0);
    ReplayPicture openPicture;
    ReplayPicture belowPicture;
    for (ReplayPicture* picture : {&openPicture, &belowPicture}) {
        picture->SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        picture->SetLargeNumbers(true);
    }
    const QRect above(3 * kCell, 0, kCell, kCell);
    const QImage clear = openPicture.Render(*openReplay, {8 * kCell, 3 * kCell});
    EXPECT_EQ(belowPicture.Render(*belowReplay, {8 * kCell, 3 * kCell}).copy(above),
              clear.copy(above));
}

} // namespace
