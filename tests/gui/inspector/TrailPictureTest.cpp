// SPDX-License-Identifier: MIT
#include "ui/inspector/TrailPicture.h"

#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/Walk.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <algorithm>

namespace {

// The inspector's picture alone: a search recorded straight in the model and
// the program's first textures.
class TrailPictureTest : public ::testing::Test {
  protected:
    TrailPictureTest() { textures.PakeistiLabirintoTeksturas(); }

    // The record of the model's search on `picture` from (0, 0) to
    // `destination`.
    Recording Recorded(const std::vector<std::string>& picture, QPoint destination,
                       bool apriori = true) {
        maze.ReplaceMap(GridFromPicture(picture));
        maze.PradziaX = maze.PradziaY = 0;
        maze.TikslasX = destination.x();
        maze.TikslasY = destination.y();
        maze.Apriori = apriori;
        Recording recording;
        maze.Recorder = &recording;
        Walk walk;
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        maze.Recorder = nullptr;
        return recording;
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    MazePicture textures;
};

} // namespace

// The picture reuses its pixels between steps: a picture still held must not
// change, and no overlay of an earlier step may show through a later one.
TEST_F(TrailPictureTest, StepPicturesStayAsRenderedWhateverIsShownAfter) {
    const Recording record = Recorded({"....#", ".##.#", "....."}, {4, 2});
    ASSERT_TRUE(record.timeline()->found());
    const auto rendered = [&](TrailPicture& picture, std::int32_t step) {
        const std::unique_ptr<Replay> replay = record.MakeReplay();
        replay->Seek(step);
        return picture.Render(*replay, QSize(300, 200));
    };
    const auto fresh = [&](std::int32_t step) {
        TrailPicture picture;
        picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        return rendered(picture, step);
    };
    const auto last = record.stepCount() - 1;
    TrailPicture picture;
    picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
    const QImage held = rendered(picture, last);
    const QImage copy = held.copy();
    for (const std::int32_t step : {std::int32_t{0}, last / 2, std::int32_t{0}}) {
        const QImage shown = rendered(picture, step);
        EXPECT_EQ(shown, fresh(step)) << step;
    }
    EXPECT_EQ(held, copy);
    EXPECT_EQ(held, fresh(last));
}

// Each cell on the stack shows its own number, dark ink at the cell's bottom
// right, one digit or two.
TEST_F(TrailPictureTest, TrailCellsShowTheirOwnNumbers) {
    const Recording record = Recorded({"........", "........", "........"}, {7, 2}, false);
    const std::unique_ptr<Replay> replay = record.MakeReplay();
    std::int32_t step = 0;
    while (replay->frontier().size() < 14 && step + 1 < record.stepCount())
        replay->Seek(++step);
    const std::vector<FrontierItem> stack = replay->frontier();
    ASSERT_GE(stack.size(), 14u);
    TrailPicture picture;
    picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
    const QImage image = picture.Render(*replay, QSize(8 * 30, 3 * 30));
    ASSERT_EQ(picture.cell(), 30);

    std::vector<QImage> cells;
    // The start shows the creature, the top the current cell's outline, and
    // the carrot reaches into the cell above the destination.
    for (std::size_t i = 1; i + 1 < stack.size(); ++i) {
        const Cell at = stack[i].cell;
        if (at.x == replay->destination().x && at.y == replay->destination().y - 1)
            continue;
        const QImage cell = image.copy(at.x * 30, at.y * 30, 30, 30);
        QRect ink;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (qGray(cell.pixel(x, y)) < 60)
                    ink |= QRect(x, y, 1, 1);
        SCOPED_TRACE(testing::Message() << "number " << i);
        EXPECT_GE(ink.top(), 12);
        EXPECT_GE(ink.left(), i < 10 ? 15 : 6);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), cell), 0);
        cells.push_back(cell);
    }
}
