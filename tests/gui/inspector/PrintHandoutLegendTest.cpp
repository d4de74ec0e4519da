// SPDX-License-Identifier: MIT
// The Print handout's legend: the inspector's own, drawn as the pages draw
// their cells, blank ones included, and as sharp as the page's text.
#include "../../handout/Poppler.h"
#include "../../mazefile/TempFolder.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/inspector/ReplayPicture.h"

namespace fs = std::filesystem;

namespace {

class PrintHandoutLegendTest : public TempFolderTest {
  protected:
    PrintHandoutLegendTest() : maze(notifier) {
        // Two dead ends before the way down.
        maze.ReplaceMap(GridFromPicture({"......", "##.#.#", "...#.."}));
        textures.PakeistiLabirintoTeksturas();
    }

    // The program's depth-first search's handout.
    std::unique_ptr<PrintHandoutDialog> Dialog() {
        auto recording = std::make_shared<Recording>();
        PathFinder::Run(maze,
                        {{0, 0}, {0, 2}, {Algorithm::DepthFirst, Region::Search, false, true}},
                        recording.get());
        return std::make_unique<PrintHandoutDialog>(recording, "dead-ends.txt",
                                                    textures.SienosBitmap, textures.TakoBitmap);
    }

    RecordingNotifier notifier;
    MazeModel maze;
    MazePicture textures;
};

// The first page explains the marks with the inspector's own legend for
// the search: the numbered trail's for depth-first, the open set's for A*,
// whose numbers the handout prints large, f alone, and says so.
TEST_F(PrintHandoutLegendTest, TheHandoutHasTheInspectorsLegend) {
    for (const Algorithm algorithm : {Algorithm::DepthFirst, Algorithm::AStar}) {
        auto recording = std::make_shared<Recording>();
        PathFinder::Run(maze, {{0, 0}, {0, 2}, {algorithm, Region::Search}}, recording.get());
        PrintHandoutDialog form(recording, "dead-ends.txt", textures.SienosBitmap,
                                textures.TakoBitmap);
        ReplayPicture inspectors;
        inspectors.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        const QImage legend = form.MakeHandout().legend;
        EXPECT_FALSE(legend.isNull());
        // Drawn at the PDF's resolution.
        const qreal ratio = legend.devicePixelRatio();
        EXPECT_DOUBLE_EQ(ratio * 96, 300) << NameOf(algorithm);
        const int width = qRound(legend.deviceIndependentSize().width());
        const SearchSettings settings{algorithm, Region::Search};
        const QImage screens =
            inspectors.Legend({{settings, inspectors.scale()}}, 22, width, ratio);
        const std::unique_ptr<Replay> replay = recording->MakeReplay();
        inspectors.SetLargeNumbers(true);
        inspectors.Render(*replay, {180, 90});
        EXPECT_EQ(legend, inspectors.Legend({{settings, inspectors.scale()}}, 22, width, ratio))
            << NameOf(algorithm);
        EXPECT_EQ(legend == screens, algorithm == Algorithm::DepthFirst) << NameOf(algorithm);

        // With blank cells, its swatches show them as the pages do: the
        // first row's (the stack, the open set) a white box on its mark,
        // and a line more says what they are for.
        form.BlankCheck->setChecked(true);
        const QImage blank = form.MakeHandout().legend;
        const QPoint middle(qRound(13 * ratio), qRound(13 * ratio));
        EXPECT_EQ(blank.pixel(middle), qRgb(255, 255, 255)) << NameOf(algorithm);
        EXPECT_NE(legend.pixel(middle), qRgb(255, 255, 255)) << NameOf(algorithm);
        EXPECT_GT(blank.height(), legend.height()) << NameOf(algorithm);
    }
}

// The legend's words are as sharp as the page's: the PDF holds its picture
// at the PDF's 300 pixels an inch, not a screen's 96.
TEST_F(PrintHandoutLegendTest, TheLegendIsPrintedAtThePdfsResolution) {
    const fs::path pdf = folder / "legend.pdf";
    ASSERT_TRUE(Dialog()->SavePdf(QString::fromStdString(pdf.string())).written);
    const QStringList images =
        Poppler("pdfimages", {"-list", QString::fromStdString(pdf.string())}).split('\n');
    // The first picture on page 1 is the legend ("page num type width height
    // ... x-ppi y-ppi").
    QStringList fields;
    for (const QString& line : images) {
        fields = line.simplified().split(' ');
        if (fields.size() > 13 && fields[0] == "1" && fields[2] == "image")
            break;
    }
    ASSERT_GT(fields.size(), 13) << images.join('\n').toStdString();
    EXPECT_GE(fields[12].toDouble(), 299) << images.join('\n').toStdString();
    EXPECT_GE(fields[13].toDouble(), 299);
}

} // namespace
