// SPDX-License-Identifier: MIT
#include "ui/inspector/ExportAnimation.h"
#include "ExportAnimationTest.h"
#include "animation/AnimationCaption.h"
#include "i18n/ProgramTranslations.h"
#include "model/MazeGenerator.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "ui/inspector/PrintHandoutDialog.h"

#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace {

// The caption strip holds the step's text: dark letters on the light strip,
// none without it.
TEST_F(ExportAnimationTest, TheExportDrawsTheCaptionUnderThePicture) {
    InspectorForm& inspector = SearchInTheWindow();
    const QString path = folder + "/caption.gif";
    for (const auto& [algorithm, caption] : {std::pair{Algorithm::DepthFirst, true},
                                             {Algorithm::DepthFirst, false},
                                             {Algorithm::GreedyBestFirst, true}}) {
        SearchSettings settings = inspector.chosen();
        settings.algorithm = algorithm;
        inspector.Choose(settings);
        ASSERT_TRUE(inspector.WaitForSearch());
        ExportAnimationDialog dialog(inspector.shown(), w().picture().SienosBitmap,
                                     w().picture().TakoBitmap, 0);
        Choose(dialog, 2, 2, 5, 30, caption);
        ASSERT_EQ(dialog.Export(path).outcome, AnimationWriter::Outcome::Written);
        QImageReader reader(path);
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        const int picture = inspector.record().area.rows() * 30;
        ASSERT_EQ(frame.height(),
                  picture + (caption ? AnimationCaption::StripHeight(frame.width(), 2) : 0));
        int dark = 0;
        for (int y = picture; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                dark += qGray(frame.pixel(x, y)) < 100;
        EXPECT_EQ(dark > 50, caption) << dark << " " << static_cast<int>(algorithm);
    }
}

// Cancelling the progress leaves no file, not even a former one's
// replacement, and the dialog says so and stays open; so does a failure.
TEST_F(ExportAnimationTest, ACancelledOrFailedExportLeavesNoFileAndSaysSo) {
    InspectorForm& inspector = SearchInTheWindow();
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

    // The reason is in the user's language, as the rest of the sentence.
    {
        ProgramTranslations german;
        ASSERT_TRUE(german.LoadLanguage(QStringLiteral("de")));
        EXPECT_EQ(dialog.Export(missing).outcome, AnimationWriter::Outcome::Failed);
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
    EXPECT_TRUE(dialog.StatusLabel->text().contains("Die Datei \"" + missing +
                                                    "\" kann nicht angelegt werden."))
        << dialog.StatusLabel->text().toStdString();
}

// The inspector's buttons open the dialogs on its search, the range from the
// step it shows; the inspector says where the animation went.
TEST_F(ExportAnimationTest, TheInspectorOpensTheDialogsOnItsSearch) {
    InspectorForm& inspector = SearchInTheWindow();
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

// The creature keeps its colours on a large maze, where it fills too few
// pixels to keep an entry as a flat fill does and the textures' shades
// claim the rest of the palette: the example mazes' generated one, twenty
// steps of a breadth-first search over it, the creature on the start.
TEST_F(ExportAnimationTest, TheCreatureKeepsItsColoursOnALargeMaze) {
    MazeGenerator::Settings settings;
    settings.columns = 61;
    settings.rows = 41;
    settings.openingsPercent = 10;
    const Grid maze = MazeGenerator::Generate(settings);
    Recording recording;
    PathFinder::Run(maze, 20, 13, {{0, 0}, {60, 40}, {Algorithm::BreadthFirst, Region::Whole}},
                    &recording);
    ExportAnimation::Options options;
    options.last = 20;
    ExportAnimation frames(recording, w().picture().SienosBitmap, w().picture().TakoBitmap,
                           options);
    const QString path = folder + "/large.gif";
    ASSERT_EQ(frames.Write(path).outcome, AnimationWriter::Outcome::Written);
    const QImage drawn = frames.Frame(0).picture.convertToFormat(QImage::Format_RGB32);
    QImageReader reader(path);
    const QImage shown = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawn.size());
    int off = 0;
    for (int y = 0; y < frames.cell(); ++y)
        for (int x = 0; x < frames.cell(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
            off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b)) >
                   3 * 16;
        }
    EXPECT_LE(off, frames.cell() * frames.cell() / 50) << "pixels of the start cell far off";
}

// A whole maze too large for its cells is drawn with smaller ones, or
// scaled below a pixel a cell, within the largest side; a search longer than
// the most frames shows steps evenly spaced, ending on its last; the dialog
// says so.
TEST_F(ExportAnimationTest, LargeMazesAndLongSearchesKeepToTheLimits) {
    const int largest = RecordedSteps::kLargestSide;
    const struct {
        int columns, rows;
        // The cell side drawn (0: less than a pixel) and the picture's size.
        int cell;
        QSize picture;
        bool spaced;
    } cases[] = {
        {200, 150, largest / 200, {200 * (largest / 200), 150 * (largest / 200)}, true},
        {3000, 4, 0, QSize(3000, 4).scaled(largest, largest, Qt::KeepAspectRatio), true},
        {30, 20, 30, {900, 600}, false},
    };
    for (const auto& c : cases) {
        Grid open(c.columns, c.rows);
        Recording recording;
        PathFinder::Run(
            open, 20, 15,
            {{0, 0}, {c.columns - 1, c.rows - 1}, {Algorithm::BreadthFirst, Region::Whole}},
            &recording);
        ASSERT_TRUE(recording.timeline()) << c.columns;
        ExportAnimation frames(recording, w().picture().SienosBitmap, w().picture().TakoBitmap, {});
        EXPECT_EQ(frames.cell(), c.cell) << c.columns;
        const QSize size(c.picture.width(),
                         c.picture.height() + AnimationCaption::StripHeight(c.picture.width(), 2));
        EXPECT_EQ(frames.frameSize(), size) << c.columns;
        const int steps = static_cast<int>(recording.timeline()->steps.size());
        EXPECT_EQ(frames.stride() > 1, c.spaced) << c.columns;
        if (c.spaced) {
            EXPECT_LE(frames.frameCount(), ExportAnimation::kMostFrames) << c.columns;
            EXPECT_GT(frames.frameCount(), ExportAnimation::kMostFrames / 2) << c.columns;
        } else {
            EXPECT_EQ(frames.frameCount(), steps);
        }
        EXPECT_EQ(frames.Limits().isEmpty(), c.cell == 30 && !c.spaced) << c.columns;
        for (const int index : {0, frames.frameCount() - 1})
            EXPECT_EQ(frames.Frame(index).picture.size(), size) << c.columns << " " << index;
        // The last frame is the search's last step, held.
        RecordedSteps last(recording, w().picture().SienosBitmap, w().picture().TakoBitmap, 30);
        last.Seek(steps - 1);
        const AnimationFrame end = frames.Frame(frames.frameCount() - 1);
        EXPECT_EQ(end.delay, ExportAnimation::kLastFrameDelay);
        EXPECT_EQ(end.picture, AnimationCaption::Under(last.Picture(), last.Text())) << c.columns;

        auto shared = std::make_shared<Recording>(std::move(recording));
        ExportAnimationDialog dialog(shared, w().picture().SienosBitmap, w().picture().TakoBitmap,
                                     0);
        // A sentence a line: the size, then each limit that applies.
        QStringList said{
            QString("Frames of %1 x %2 pixels.")
                .arg(QLocale().toString(size.width()), QLocale().toString(size.height()))};
        if (c.cell > 0 && c.cell != 30)
            said << QString("The cells are %1 pixels, to keep the frames within 1,920 pixels.")
                        .arg(c.cell);
        if (c.cell == 0)
            said << "The maze is scaled down to fit in 1,920 pixels, less than a pixel a cell.";
        if (c.spaced)
            said << QString("The animation has a frame every %1 steps and the last step, to keep "
                            "within 3,000 frames.")
                        .arg(frames.stride());
        EXPECT_EQ(dialog.SizeLabel->text(), said.join('\n'));
    }
}

// The lines that say how a large maze's long search is kept to the limits
// are read whole, in English and in German, at the dialog's smallest size
// and as it opens: the dialog grows with them.
TEST_F(ExportAnimationTest, TheDialogShowsItsLimitLinesWhole) {
    Grid open(200, 150);
    auto recording = std::make_shared<Recording>();
    PathFinder::Run(open, 20, 15, {{0, 0}, {199, 149}, {Algorithm::BreadthFirst, Region::Whole}},
                    recording.get());
    for (const QString language : {"en", "de"}) {
        ProgramTranslations translations;
        ASSERT_TRUE(translations.LoadLanguage(language));
        ExportAnimationDialog dialog(recording, w().picture().SienosBitmap,
                                     w().picture().TakoBitmap, 0);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (const bool smallest : {false, true}) {
            if (smallest)
                dialog.resize(1, 1); // as small as it can be made
            QCoreApplication::processEvents();
            const QLabel& label = *dialog.SizeLabel;
            EXPECT_EQ(label.text().count('\n'), 2) << language.toStdString();
            EXPECT_GE(label.height(), label.heightForWidth(label.width()))
                << language.toStdString() << " " << smallest << ": " << label.width() << " x "
                << label.height();
        }
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

} // namespace
