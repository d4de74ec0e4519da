// SPDX-License-Identifier: MIT
#include "../../handout/Poppler.h"
#include "../../mazefile/TempFolder.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "handout/HandoutSteps.h"
#include "model/MazeModel.h"
#include "model/RecordedSearch.h"
#include "model/SearchReplay.h"
#include "picture/MazePicture.h"
#include "ui/steps/PrintHandoutDialog.h"
#include "ui/steps/StepDescription.h"

namespace fs = std::filesystem;

namespace {

// Two dead ends before the way down: a search with backtracks.
const std::vector<std::string> kDeadEnds{
    "......",
    "##.#.#",
    "...#..",
};

std::shared_ptr<const Recording> Recorded(const SearchRecord& record) {
    auto recording = std::make_shared<Recording>();
    recording->Keep(record);
    return recording;
}

// The last step's picture, as the handout draws it on its page.
QImage Picture(const Handout& handout) {
    return handout.draw(handout.steps.back());
}

class PrintHandoutTest : public TempFolderTest {
  protected:
    PrintHandoutTest() : maze(notifier) {
        maze.ReplaceMap(GridFromPicture(kDeadEnds));
        record = RecordedSearch::Run(maze, {0, 0}, {0, 2}, false, true);
        textures.PakeistiLabirintoTeksturas();
    }

    PrintHandoutDialog& Dialog() {
        if (!dialog)
            dialog = std::make_unique<PrintHandoutDialog>(
                Recorded(record), "dead-ends.txt", textures.SienosBitmap, textures.TakoBitmap);
        return *dialog;
    }

    // Must stay above maze, which is constructed with it: members are initialised in the order
    // declared.
    RecordingNotifier notifier;
    MazeModel maze;
    SearchRecord record;
    MazePicture textures;
    // Declared last, so that it is destroyed before the record and textures it was made from.
    std::unique_ptr<PrintHandoutDialog> dialog;
};

// The key steps or every Nth, on as many pages as the layout needs, each
// step's text and counts in the PDF, under a header naming the maze.
TEST_F(PrintHandoutTest, SavesTheChosenStepsAsAPdf) {
    const auto steps = static_cast<std::int32_t>(record.steps.size());
    ASSERT_GT(steps, 12);
    const struct {
        bool everyNth;
        int n;
        int perPage; // index of the layout: 0 is two to a page
        bool blank;
        // Taken from HandoutSteps itself, so the test checks that the dialog applies those rules,
        // not the rules themselves.
        std::vector<std::int32_t> expected;
    } cases[] = {
        {false, 0, 0, false,
         [&] {
             SearchReplay replay(record);
             return HandoutSteps::KeySteps(HandoutSteps::KindsOf(replay));
         }()},
        {true, 4, 1, true, HandoutSteps::EveryNth(steps, 4)},
    };
    for (const auto& c : cases) {
        dialog.reset();
        PrintHandoutDialog& form = Dialog();
        if (c.everyNth)
            form.NthSpin->setValue(c.n);
        // In the second case only the spin box was touched, so a changed number is expected to
        // select every Nth by itself.
        EXPECT_EQ(form.EveryNthRadio->isChecked(), c.everyNth);
        form.PerPageCombo->setCurrentIndex(c.perPage);
        form.BlankCheck->setChecked(c.blank);
        EXPECT_EQ(form.ChosenSteps(), c.expected);
        const int perPage = c.perPage == 0 ? 2 : 4;
        // Rounded up: 5 steps at 2 to a page give (5 + 1) / 2 = 3 pages.
        const int pages = (static_cast<int>(c.expected.size()) + perPage - 1) / perPage;
        EXPECT_EQ(form.SummaryLabel->text(),
                  QString("%1 steps on %2 pages").arg(c.expected.size()).arg(pages));

        const fs::path pdf = folder / (c.everyNth ? "nth.pdf" : "key.pdf");
        ASSERT_TRUE(form.SavePdf(QString::fromStdString(pdf.string())).written)
            << form.StatusLabel->text().toStdString();
        const fs::path pictures = folder / (c.everyNth ? "nth" : "key");
        fs::create_directory(pictures);
        EXPECT_EQ(RenderedPages(pdf, pictures), pages);
        const QString text = TextOf(pdf);
        // The header is expected once on each page, so its count must equal the page count.
        EXPECT_EQ(text.count("dead-ends.txt \u2014 "), pages) << text.toStdString();
        SearchReplay replay(record);
        for (const std::int32_t step : c.expected) {
            // The descriptions are of the step the replay stands at, so it moves first.
            replay.Seek(step);
            EXPECT_TRUE(text.contains(StepDescription::Step(replay))) << step;
            EXPECT_TRUE(
                text.contains(StepDescription::Counts(replay).split('\n').front().simplified()))
                << step;
        }
        EXPECT_EQ(text.contains("What comes next?"), c.blank);
    }
}

// The blank cells leave the stack's numbers out for the student to write in.
TEST_F(PrintHandoutTest, BlankCellsHideTheNumbers) {
    PrintHandoutDialog& form = Dialog();
    form.NthSpin->setValue(1000);
    const QImage numbered = Picture(form.MakeHandout());
    form.BlankCheck->setChecked(true);
    const QImage blank = Picture(form.MakeHandout());
    ASSERT_EQ(blank.size(), numbered.size());
    // At the last step, the middle of every cell on the stack but the start
    // is white when blank, and holds the number otherwise.
    SearchReplay replay(record);
    replay.Seek(static_cast<std::int32_t>(record.steps.size()) - 1);
    const int cell = blank.width() / record.region.columns();
    for (std::size_t i = 1; i < replay.stack().size(); ++i) {
        const Cell at = replay.stack()[i].cell;
        const QPoint middle(at.x * cell + cell / 2, at.y * cell + cell / 2);
        EXPECT_EQ(blank.pixel(middle), qRgb(255, 255, 255)) << i;
        EXPECT_NE(numbered.pixel(middle), qRgb(255, 255, 255)) << i;
    }
}

TEST_F(PrintHandoutTest, AFailedSaveSaysWhyAndLeavesNothing) {
    PrintHandoutDialog& form = Dialog();
    // The folder "missing" is not created, so the file cannot be opened there.
    const auto result =
        form.SavePdf(QString::fromStdString((folder / "missing" / "handout.pdf").string()));
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(form.StatusLabel->text().startsWith("The handout could not be saved: Cannot "))
        << form.StatusLabel->text().toStdString();
    EXPECT_TRUE(Listing(folder).empty());
}

} // namespace
