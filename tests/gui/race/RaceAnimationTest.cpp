// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimation.h"
#include "RaceSearchesTest.h"
#include "ui/race/RaceAnimationDialog.h"

#include <QFile>
#include <QImageReader>

namespace {

// The race as a GIF: a frame per race step of the range, every pane with its
// counts under it; a cancelled export leaves no file.
TEST_F(RaceSearchesTest, ExportsTheRaceAsAnAnimation) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    race.ShowTime(3);
    RaceAnimation::Options options;
    options.first = 10;
    options.last = 20;
    options.speed = 5;
    options.cell = 8;
    RaceAnimation animation(race.run(), options);
    ASSERT_EQ(animation.frameCount(), 11);
    const QString path = folder + "/race.gif";
    ASSERT_EQ(animation.Write(path).outcome, AnimationWriter::Outcome::Written);
    QImageReader reader(path);
    EXPECT_EQ(reader.imageCount(), 11);
    EXPECT_EQ(reader.size(), animation.frameSize());
    const QImage first = reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 200);
    // Two rows of two panes of 7 x 5 cells, each over its caption.
    EXPECT_EQ(first.width(), 2 * 7 * 8 + 6);
    EXPECT_GT(first.height(), 2 * 5 * 8 + 6);
    // The panes still show the race's own step.
    EXPECT_EQ(race.time(), 3);
    EXPECT_EQ(race.pane(1).replay()->index(), race.timeline().StepAt(1, 3));

    const QString cancelled = folder + "/cancelled.gif";
    EXPECT_EQ(animation.Write(cancelled, [](int done, int) { return done < 5; }).outcome,
              AnimationWriter::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(cancelled));
}

// Export animation writes the race it was opened on: a new search in the
// main window, before the export or part-way through it, restarts the race
// behind the dialog and changes nothing in the file.
TEST_F(RaceSearchesTest, ExportKeepsTheRaceItWasOpenedOn) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    const QString before = folder + "/before.gif";
    ASSERT_EQ(RaceAnimation(race.run()).Write(before).outcome, AnimationWriter::Outcome::Written);
    RaceAnimation animation(race.run());
    RaceAnimationDialog dialog(race.run(), race.time());

    Search(wall, {0, 0}, {6, 4});
    ASSERT_TRUE(race.WaitForRace());
    ASSERT_EQ(race.start(), (Cell{0, 0}));
    const QString opened = folder + "/opened.gif";
    EXPECT_EQ(dialog.Export(opened).outcome, AnimationWriter::Outcome::Written);

    const QString partWay = folder + "/part-way.gif";
    const auto written = animation.Write(partWay, [&](int done, int) {
        if (done == 5) {
            Search(wall, {6, 4}, {0, 0});
            EXPECT_TRUE(race.WaitForRace());
        }
        return true;
    });
    EXPECT_EQ(written.outcome, AnimationWriter::Outcome::Written) << written.error.toStdString();

    const auto bytes = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    EXPECT_EQ(bytes(opened), bytes(before));
    EXPECT_EQ(bytes(partWay), bytes(before));
}

} // namespace
