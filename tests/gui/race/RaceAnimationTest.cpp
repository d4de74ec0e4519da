// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimation.h"
#include "RaceSearchesTest.h"
#include "ui/inspector/ExportAnimation.h"
#include "ui/inspector/RecordedSteps.h"
#include "ui/race/RaceAnimationDialog.h"

#include "i18n/ProgramTranslations.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTest>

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

// An animation that reaches the race's end holds the ranking last, over the
// panes' last step. A race too large for the inspector's export limits keeps
// to them, its last step shown, and the dialog says so in the inspector's
// words, read whole at its smallest size too.
TEST_F(RaceSearchesTest, TheExportKeepsTheInspectorsLimitsAndEndsOnTheRanking) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    RaceAnimation small(race.run());
    ASSERT_EQ(small.frameCount(), race.length() + 2);
    const AnimationFrame end = small.Frame(small.frameCount() - 2);
    const AnimationFrame ranking = small.Frame(small.frameCount() - 1);
    EXPECT_EQ(ranking.picture.size(), end.picture.size());
    EXPECT_NE(ranking.picture, end.picture);
    EXPECT_GT(ranking.delay, end.delay);
    EXPECT_TRUE(small.Limits().isEmpty());

    // Three panes across a field of 200 x 60 cells: 7212 pixels wide at the
    // default cells, and breadth-first's 12000 cells are as many steps.
    race.SetPaneCount(3);
    w().maze().ReplaceMap(GridFromPicture(std::vector<std::string>(60, std::string(200, '.'))));
    w().PerpaisytiLabirinta();
    ASSERT_TRUE(windows->Race->Race({0, 0}, {199, 59}, Region::Whole));
    ASSERT_TRUE(race.WaitForRace());
    ASSERT_GT(race.length(), ExportAnimation::kMostFrames);
    RaceAnimation large(race.run());
    EXPECT_LE(large.frameSize().width(), RecordedSteps::kLargestSide);
    EXPECT_LE(large.frameSize().height(), RecordedSteps::kLargestSide);
    EXPECT_EQ(large.cell(), 3);
    EXPECT_LE(large.frameCount(), ExportAnimation::kMostFrames);
    EXPECT_GT(large.stride(), 1);
    RaceAnimation::Options last;
    last.first = race.length();
    RaceAnimation lastStep(race.run(), last);
    EXPECT_EQ(large.Frame(large.frameCount() - 2).picture, lastStep.Frame(0).picture);

    RaceAnimationDialog dialog(race.run(), 0);
    const QStringList limits =
        ExportAnimation::Limits(RaceAnimation::Options().cell, large.cell(), large.stride());
    ASSERT_EQ(limits.size(), 2);
    for (const QString& limit : limits)
        EXPECT_TRUE(dialog.SizeLabel->text().contains(limit)) << limit.toStdString();
    // The lines are read whole in English and German, as the dialog opens
    // and at its smallest size.
    for (const QString language : {"en", "de"}) {
        ProgramTranslations translations;
        ASSERT_TRUE(translations.LoadLanguage(language));
        RaceAnimationDialog shown(race.run(), 0);
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        for (const bool smallest : {false, true}) {
            if (smallest)
                shown.resize(1, 1); // as small as it can be made
            QCoreApplication::processEvents();
            const QLabel& label = *shown.SizeLabel;
            EXPECT_GE(label.height(), label.heightForWidth(label.width()))
                << language.toStdString() << " " << smallest << ": " << label.width() << " x "
                << label.height();
        }
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

} // namespace
