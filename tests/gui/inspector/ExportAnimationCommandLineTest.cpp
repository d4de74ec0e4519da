// SPDX-License-Identifier: MIT
#include "ExportAnimationTest.h"
#include "animation/AnimationCaption.h"
#include "mazefile/MazeFileWriter.h"
#include "ui/inspector/ExportAnimation.h"

#include <algorithm>
#include <filesystem>

namespace {

// orvanta-cli animate writes, byte for byte, what the window's export writes
// for the same search: the window's own depth-first search, all its steps or
// a range at another size, speed and without the caption, and other
// searches in either region, chosen in the inspector.
TEST_F(ExportAnimationTest, TheCommandLineWritesTheWindowsFrames) {
    InspectorForm& inspector = SearchInTheWindow();
    const TimelineRecord& record = inspector.record();
    const QString maze = WriteFile(
        "dead-end.txt", QByteArray::fromStdString(MazeFileWriter::Text(GridFromPicture(kDeadEnd))));
    // The window's settings, as the command line's options.
    QStringList search{"animate", maze, "--from", "0,0", "--to", "0,2"};
    if (!record.settings.distanceOrder)
        search << "--no-distance-ordering";
    if (!record.settings.loopElimination)
        search << "--no-loop-elimination";
    const int columns = record.area.columns();
    const int rows = record.area.rows();
    const struct {
        Algorithm algorithm;
        Region region;
        QStringList options;
        // The export dialog's settings: the range (0: all steps), speed, cell
        // side and caption.
        int first, last, speed, cell;
        bool caption;
        QSize size;
        // Frames: 0 for all the search's steps.
        int count;
        int delay;
    } cases[] = {
        {Algorithm::DepthFirst,
         Region::Search,
         {},
         0,
         0,
         5,
         30,
         true,
         {columns * 30, rows * 30 + AnimationCaption::StripHeight(columns * 30, 2)},
         0,
         200},
        {Algorithm::DepthFirst,
         Region::Search,
         {"--first", "3", "--last", "5", "--speed", "10", "--cell", "12", "--no-caption"},
         3,
         5,
         10,
         12,
         false,
         {columns * 12, rows * 12},
         3,
         100},
        {Algorithm::AStar,
         Region::Whole,
         {"--algorithm", "a-star", "--region", "whole", "--speed", "20", "--cell", "16"},
         0,
         0,
         20,
         16,
         true,
         {4 * 16, 3 * 16 + AnimationCaption::StripHeight(4 * 16, 2)},
         0,
         50},
        {Algorithm::BreadthFirst,
         Region::Search,
         {"--algorithm", "breadth-first", "--first", "2", "--last", "4", "--no-caption"},
         2,
         4,
         5,
         30,
         false,
         {columns * 30, rows * 30},
         3,
         200},
    };
    for (const auto& c : cases) {
        SearchSettings settings = inspector.chosen();
        settings.algorithm = c.algorithm;
        settings.region = c.region;
        inspector.Choose(settings);
        ASSERT_TRUE(inspector.WaitForSearch());
        const int count = c.count > 0 ? c.count : inspector.stepCount();
        const QString window = folder + "/window.gif";
        const QString cli = folder + "/cli.gif";
        ExportAnimationDialog dialog(inspector.shown(), w().picture().SienosBitmap,
                                     w().picture().TakoBitmap, 0);
        Choose(dialog, c.first, c.last, c.speed, c.cell, c.caption);
        ASSERT_EQ(dialog.Export(window).outcome, AnimationWriter::Outcome::Written);
        ASSERT_EQ(RunCli(search + c.options + QStringList{cli}), 0) << error.toStdString();
        EXPECT_EQ(error, QString());
        EXPECT_EQ(Bytes(cli), Bytes(window)) << c.options.join(' ').toStdString();
        const Gif gif = ReadBack(cli);
        EXPECT_EQ(gif.count, count);
        EXPECT_EQ(gif.size, c.size);
        std::vector<int> delays(count, c.delay);
        delays.back() = ExportAnimation::kLastFrameDelay;
        EXPECT_EQ(gif.delays, delays);
    }
}

// What cannot be written is said in the command line's way, and nothing is
// left behind.
TEST_F(ExportAnimationTest, TheCommandLineSaysWhatItCannotWrite) {
    const QString maze = WriteFile(
        "dead-end.txt", QByteArray::fromStdString(MazeFileWriter::Text(GridFromPicture(kDeadEnd))));
    const QString target = folder + "/missing/out.gif";
    EXPECT_EQ(RunCli({"animate", maze, "--from", "0,0", "--to", "0,2", target}), 2);
    EXPECT_TRUE(error.startsWith("orvanta-cli: " + target + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains("No such file or directory")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

// A name that is not valid UTF-8 names the file written, byte for byte.
TEST_F(ExportAnimationTest, TheCommandLineWritesUnderTheNameAsGiven) {
    const QString maze = WriteFile(
        "dead-end.txt", QByteArray::fromStdString(MazeFileWriter::Text(GridFromPicture(kDeadEnd))));
    // QProcess's arguments are text: the shell makes the bytes.
    QProcess cli;
    cli.start(QStringLiteral("/bin/sh"),
              {"-c", "exec \"$0\" animate \"$1\" --from 0,0 --to 0,2 \"$2/$(printf '\\377x.gif')\"",
               QStringLiteral(ORVANTA_CLI), maze, folder});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QByteArray name("\xffx.gif");
    std::vector<QByteArray> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString()))
        names.push_back(QByteArray::fromStdString(entry.path().filename().string()));
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    EXPECT_EQ(names.size(), 2u);
    // The test's folder is removed by names Qt reads, which this one is not.
    std::filesystem::remove(std::filesystem::path(QFile::encodeName(folder).toStdString()) /
                            name.toStdString());
}

} // namespace
