// SPDX-License-Identifier: MIT
#include "ui/ExportAnimation.h"
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "animation/AnimationCaption.h"
#include "mazefile/MazeFileWriter.h"
#include "ui/ExplorerTools.h"
#include "ui/SearchExplorerForm.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>

namespace {

// A dead end at (3, 0) that the search backs out of.
const std::vector<std::string> kDeadEnd{
    "....",
    "##.#",
    "...#",
};

struct Gif {
    int count = 0;
    QSize size;
    std::vector<int> delays;
};

Gif ReadBack(const QString& path) {
    QImageReader reader(path);
    Gif gif{reader.imageCount(), reader.size(), {}};
    for (QImage frame; reader.read(&frame);)
        gif.delays.push_back(reader.nextImageDelay());
    return gif;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportAnimationTest : public MainWindowFixture {
  protected:
    // The dead end searched in the window from (0, 0) to (0, 2), and the
    // inspector holding its record.
    SearchExplorerForm& SearchInTheWindow() {
        w().maze().ReplaceMap(GridFromPicture(kDeadEnd));
        w().PerpaisytiLabirinta();
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(0, 2);
        TakeMessages();
        w().MenuPaieskosInspektorius->trigger();
        return *windows->Tools->explorer();
    }

    // orvanta-cli's status after running it with `args`.
    int RunCli(const QStringList& args) {
        QProcess cli;
        cli.start(QStringLiteral(ORVANTA_CLI), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        error = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }
    QString error;
};

// orvanta-cli animate writes, byte for byte, what the window's export writes
// for the same search: all its steps, or a range at another size, speed and
// without the caption.
TEST_F(ExportAnimationTest, TheCommandLineWritesTheWindowsFrames) {
    const SearchRecord& record = SearchInTheWindow().record();
    const int steps = static_cast<int>(record.steps.size());
    const QString maze = WriteFile(
        "dead-end.txt", QByteArray::fromStdString(MazeFileWriter::Text(GridFromPicture(kDeadEnd))));
    // The window's settings, as the command line's options.
    QStringList search{"animate", maze, "--from", "0,0", "--to", "0,2"};
    if (!record.apriori)
        search << "--no-distance-ordering";
    if (!record.loops)
        search << "--no-loop-elimination";
    const int columns = record.region.columns();
    const int rows = record.region.rows();
    const struct {
        QStringList options;
        ExportAnimation::Options window;
        QSize size;
        int count;
        int delay;
    } cases[] = {
        {{},
         {},
         {columns * 30, rows * 30 + AnimationCaption::StripHeight(columns * 30, 2)},
         steps,
         200},
        {{"--first", "3", "--last", "5", "--speed", "10", "--cell", "12", "--no-caption"},
         {2, 4, 10, 12, false},
         {columns * 12, rows * 12},
         3,
         100},
    };
    for (const auto& c : cases) {
        const QString window = folder + "/window.gif";
        const QString cli = folder + "/cli.gif";
        ExportAnimation frames(record, w().picture().SienosBitmap, w().picture().TakoBitmap,
                               c.window);
        ASSERT_EQ(frames.Write(window).outcome, AnimationWriter::Outcome::Written);
        ASSERT_EQ(RunCli(search + c.options + QStringList{cli}), 0) << error.toStdString();
        EXPECT_EQ(error, QString());
        EXPECT_EQ(Bytes(cli), Bytes(window)) << c.count;
        const Gif gif = ReadBack(cli);
        EXPECT_EQ(gif.count, c.count);
        EXPECT_EQ(gif.size, c.size);
        std::vector<int> delays(c.count, c.delay);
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

} // namespace
