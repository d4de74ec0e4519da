// SPDX-License-Identifier: MIT
#include "ui/steps/ExportAnimation.h"
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "animation/AnimationCaption.h"
#include "mazefile/MazeFileWriter.h"
#include "ui/steps/ExportAnimationDialog.h"
#include "ui/steps/PrintHandoutDialog.h"
#include "ui/steps/SearchStepsForm.h"
#include "ui/steps/StepsTools.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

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
    SearchStepsForm& SearchInTheWindow() {
        w().maze().ReplaceMap(GridFromPicture(kDeadEnd));
        w().PerpaisytiLabirinta();
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(0, 2);
        TakeMessages();
        w().MenuSearchInspector->trigger();
        return *windows->Tools->inspector();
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

    // Sets the dialog's controls: steps `first` to `last` (from 1; 0 for
    // all), `speed` steps per second, `cell` pixels, `caption` or not.
    static void Choose(ExportAnimationDialog& dialog, int first, int last, int speed, int cell,
                       bool caption) {
        if (first > 0) {
            dialog.LastSpin->setValue(last);
            dialog.FirstSpin->setValue(first);
        } else {
            dialog.AllStepsRadio->setChecked(true);
        }
        dialog.SpeedCombo->setCurrentIndex(dialog.SpeedCombo->findData(speed));
        dialog.CellSpin->setValue(cell);
        dialog.CaptionCheck->setChecked(caption);
    }
};

// orvanta-cli animate writes, byte for byte, what the window's export writes
// for the same search: all its steps, or a range at another size, speed and
// without the caption.
TEST_F(ExportAnimationTest, TheCommandLineWritesTheWindowsFrames) {
    SearchStepsForm& inspector = SearchInTheWindow();
    const SearchRecord& record = inspector.record();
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
        // The export dialog's settings: the range (0: all steps), speed, cell
        // side and caption.
        int first, last, speed, cell;
        bool caption;
        QSize size;
        int count;
        int delay;
    } cases[] = {
        {{},
         0,
         0,
         5,
         30,
         true,
         {columns * 30, rows * 30 + AnimationCaption::StripHeight(columns * 30, 2)},
         steps,
         200},
        {{"--first", "3", "--last", "5", "--speed", "10", "--cell", "12", "--no-caption"},
         3,
         5,
         10,
         12,
         false,
         {columns * 12, rows * 12},
         3,
         100},
    };
    for (const auto& c : cases) {
        const QString window = folder + "/window.gif";
        const QString cli = folder + "/cli.gif";
        ExportAnimationDialog dialog(inspector.shown(), w().picture().SienosBitmap,
                                     w().picture().TakoBitmap, 0);
        Choose(dialog, c.first, c.last, c.speed, c.cell, c.caption);
        ASSERT_EQ(dialog.Export(window).outcome, AnimationWriter::Outcome::Written);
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

// The caption strip holds the step's text: dark letters on the light strip,
// none without it.
TEST_F(ExportAnimationTest, TheExportDrawsTheCaptionUnderThePicture) {
    SearchStepsForm& inspector = SearchInTheWindow();
    const QString path = folder + "/caption.gif";
    for (const bool caption : {true, false}) {
        ExportAnimationDialog dialog(inspector.shown(), w().picture().SienosBitmap,
                                     w().picture().TakoBitmap, 0);
        Choose(dialog, 2, 2, 5, 30, caption);
        ASSERT_EQ(dialog.Export(path).outcome, AnimationWriter::Outcome::Written);
        QImageReader reader(path);
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        const int picture = inspector.record().region.rows() * 30;
        ASSERT_EQ(frame.height(),
                  picture + (caption ? AnimationCaption::StripHeight(frame.width(), 2) : 0));
        int dark = 0;
        for (int y = picture; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                dark += qGray(frame.pixel(x, y)) < 100;
        EXPECT_EQ(dark > 50, caption) << dark;
    }
}

// Cancelling the progress leaves no file, not even a former one's
// replacement, and the dialog says so and stays open; so does a failure.
TEST_F(ExportAnimationTest, ACancelledOrFailedExportLeavesNoFileAndSaysSo) {
    SearchStepsForm& inspector = SearchInTheWindow();
    ExportAnimationDialog dialog(inspector.shown(), w().picture().SienosBitmap,
                                 w().picture().TakoBitmap, 0);
    dialog.show();
    const QString path = folder + "/cancelled.gif";
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto* progress = dialog.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    });
    EXPECT_EQ(dialog.Export(path).outcome, AnimationWriter::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    EXPECT_EQ(dialog.StatusLabel->text(), "The export was cancelled: no file was written.");
    EXPECT_TRUE(dialog.isVisible());

    const QString missing = folder + "/missing/out.gif";
    EXPECT_EQ(dialog.Export(missing).outcome, AnimationWriter::Outcome::Failed);
    EXPECT_TRUE(dialog.StatusLabel->text().startsWith("The animation could not be written: "))
        << dialog.StatusLabel->text().toStdString();
    EXPECT_TRUE(dialog.StatusLabel->text().contains("No such file or directory"));
    EXPECT_TRUE(dialog.isVisible());
}

// The inspector's buttons open the dialogs on its search, the range from the
// step it shows; the inspector says where the animation went.
TEST_F(ExportAnimationTest, TheInspectorOpensTheDialogsOnItsSearch) {
    SearchStepsForm& inspector = SearchInTheWindow();
    inspector.ShowStep(3);
    inspector.ExportAnimationButton->click();
    auto* dialog = inspector.findChild<ExportAnimationDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->AllStepsRadio->isChecked());
    EXPECT_EQ(dialog->FirstSpin->value(), 4);
    EXPECT_EQ(dialog->LastSpin->value(), inspector.stepCount());
    const QString path = folder + "/search.gif";
    ASSERT_EQ(dialog->Export(path).outcome, AnimationWriter::Outcome::Written);
    EXPECT_EQ(ReadBack(path).count, inspector.stepCount());
    EXPECT_EQ(inspector.NoteLabel->text(), "The animation was written to " + path + ".");
    EXPECT_FALSE(dialog->isVisible());

    inspector.PrintHandoutButton->click();
    auto* handout = inspector.findChild<PrintHandoutDialog*>();
    ASSERT_NE(handout, nullptr);
    EXPECT_TRUE(handout->isVisible());
    EXPECT_EQ(handout->MakeHandout().start, QPoint(0, 0));
    EXPECT_EQ(handout->MakeHandout().destination, QPoint(0, 2));
    handout->reject();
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
