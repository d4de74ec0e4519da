// SPDX-License-Identifier: MIT
#include "../../handout/Poppler.h"
#include "../../mazefile/TempFolder.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "handout/HandoutSteps.h"
#include "i18n/ProgramTranslations.h"
#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/Replay.h"
#include "model/search/StepFacts.h"
#include "picture/MazePicture.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/inspector/ReplayDescription.h"
#include "ui/inspector/ReplayPicture.h"

#include <QPushButton>

namespace fs = std::filesystem;

namespace {

// Two dead ends before the way down: a search with backtracks.
const std::vector<std::string> kDeadEnds{
    "......",
    "##.#.#",
    "...#..",
};

std::shared_ptr<const Recording> Recorded(const Recording& record) {
    return std::make_shared<Recording>(record);
}

// The last step's picture, as the handout draws it on its page.
QImage Picture(const Handout& handout) {
    return handout.draw(handout.steps.back());
}

class PrintHandoutTest : public TempFolderTest {
  protected:
    PrintHandoutTest() : maze(notifier) {
        maze.ReplaceMap(GridFromPicture(kDeadEnds));
        PathFinder::Run(
            maze, {{0, 0}, {0, 2}, {Algorithm::DepthFirst, Region::Search, false, true}}, &record);
        textures.PakeistiLabirintoTeksturas();
    }

    PrintHandoutDialog& Dialog() {
        if (!dialog)
            dialog = std::make_unique<PrintHandoutDialog>(
                Recorded(record), "dead-ends.txt", textures.SienosBitmap, textures.TakoBitmap);
        return *dialog;
    }

    RecordingNotifier notifier;
    MazeModel maze;
    Recording record;
    MazePicture textures;
    std::unique_ptr<PrintHandoutDialog> dialog;
};

// The key steps or every Nth, on as many pages as the layout needs, each
// step's text and counts in the PDF, under a header naming the maze and the
// search: the program's depth-first search, and others in either region.
TEST_F(PrintHandoutTest, SavesTheChosenStepsAsAPdf) {
    const struct {
        Algorithm algorithm;
        Region region;
        bool everyNth;
        int n;
        int perPage; // index of the layout: 0 is two to a page
        bool blank;
        QString search; // in the header
    } cases[] = {
        {Algorithm::DepthFirst, Region::Search, false, 0, 0, false,
         "Depth-first, distance ordering off"},
        {Algorithm::DepthFirst, Region::Search, true, 4, 1, true,
         "Depth-first, distance ordering off"},
        {Algorithm::BreadthFirst, Region::Search, false, 0, 0, false, "Breadth-first"},
        {Algorithm::AStar, Region::Whole, true, 3, 1, true, "A*"},
    };
    for (const auto& c : cases) {
        auto recording = std::make_shared<Recording>();
        if (c.algorithm == Algorithm::DepthFirst)
            *recording = record;
        else
            PathFinder::Run(maze, {{0, 0}, {0, 2}, {c.algorithm, c.region}}, recording.get());
        const std::unique_ptr<Replay> replay = recording->MakeReplay();
        ASSERT_TRUE(replay);
        const std::int32_t steps = replay->stepCount();
        ASSERT_GT(steps, 8);
        const std::vector<std::int32_t> expected = c.everyNth
                                                       ? HandoutSteps::EveryNth(steps, c.n)
                                                       : HandoutSteps::KeySteps(recording->kinds());
        dialog = std::make_unique<PrintHandoutDialog>(recording, "dead-ends.txt",
                                                      textures.SienosBitmap, textures.TakoBitmap);
        PrintHandoutDialog& form = *dialog;
        if (c.everyNth)
            form.NthSpin->setValue(c.n);
        EXPECT_EQ(form.EveryNthRadio->isChecked(), c.everyNth);
        form.PerPageCombo->setCurrentIndex(c.perPage);
        form.BlankCheck->setChecked(c.blank);
        EXPECT_EQ(form.ChosenSteps(), expected);
        const int perPage = c.perPage == 0 ? 2 : 4;
        const int pages = (static_cast<int>(expected.size()) + perPage - 1) / perPage;
        EXPECT_EQ(form.SummaryLabel->text(), QString("%1 steps on %2 %3")
                                                 .arg(expected.size())
                                                 .arg(pages)
                                                 .arg(pages == 1 ? "page" : "pages"));

        const std::string name = std::string(NameOf(c.algorithm)) + (c.everyNth ? "-nth" : "-key");
        const fs::path pdf = folder / (name + ".pdf");
        ASSERT_TRUE(form.SavePdf(QString::fromStdString(pdf.string())).written)
            << form.StatusLabel->text().toStdString();
        const fs::path pictures = folder / name;
        fs::create_directory(pictures);
        EXPECT_EQ(RenderedPages(pdf, pictures), pages) << name;
        const QString text = TextOf(pdf);
        EXPECT_EQ(text.count("dead-ends.txt \u2014 " + c.search), pages) << text.toStdString();
        for (const std::int32_t step : expected) {
            replay->Seek(step);
            QString words;
            QStringList counts;
            const StepFacts facts = StepFacts::Of(*replay);
            words = ReplayDescription::Step(facts, replay->settings());
            counts = ReplayDescription::Counts(facts, replay->settings()).split('\n');
            EXPECT_TRUE(text.contains(words)) << name << " " << step << " " << words.toStdString();
            // The panel's counts, the frontier's size among them.
            for (const QString& line : counts)
                EXPECT_TRUE(text.contains(line.simplified()))
                    << name << " " << step << " " << line.toStdString();
        }
        EXPECT_EQ(text.contains("What comes next?"), c.blank);
    }
}

// The blank cells leave the stack's numbers out for the student to write in,
// but for the destination's, where the carrot stands.
TEST_F(PrintHandoutTest, BlankCellsHideTheNumbers) {
    PrintHandoutDialog& form = Dialog();
    form.NthSpin->setValue(1000);
    const QImage numbered = Picture(form.MakeHandout());
    form.BlankCheck->setChecked(true);
    const QImage blank = Picture(form.MakeHandout());
    ASSERT_EQ(blank.size(), numbered.size());
    // At the last step, the middle of every cell on the stack but the start
    // is white when blank, and holds the number otherwise.
    const std::unique_ptr<Replay> replay = record.MakeReplay();
    replay->Seek(replay->stepCount() - 1);
    const int cell = blank.width() / replay->area().columns();
    const std::vector<FrontierItem> stack = replay->frontier();
    for (std::size_t i = 1; i < stack.size(); ++i) {
        const Cell at = stack[i].cell;
        const QPoint middle(at.x * cell + cell / 2, at.y * cell + cell / 2);
        // The destination's carrot stands where its number would be.
        if (at == replay->destination()) {
            EXPECT_EQ(blank.pixel(middle), numbered.pixel(middle));
            continue;
        }
        EXPECT_EQ(blank.pixel(middle), qRgb(255, 255, 255)) << i;
        EXPECT_NE(numbered.pixel(middle), qRgb(255, 255, 255)) << i;
    }
}

// The ink of every search's digits is at least 3 mm high on either paper
// whatever the steps to a page chosen, with numbers of two digits and of
// three: the trail on an open field (the table's order wanders through most
// of the region), the other searches' values on a snake of rows, whose
// distances reach three digits, greedy's with their tenths. A search region
// of 21 x 14 cells takes one step a page. The digits are measured in the
// picture the page prints, its cells of 30 pixels the layout's side; the
// PDF's pictures are printed at the resolution that gives the layout's
// cells. The whole of a field of 30 x 20 cells has cells under 7 mm one step
// a page: its numbers are left out, and the legend says so.
TEST_F(PrintHandoutTest, NumbersAreAtLeastThreeMillimetresHigh) {
    std::vector<std::string> snake(14, std::string(21, '.'));
    for (int y = 1; y < 14; y += 2)
        snake[static_cast<std::size_t>(y)] =
            y % 4 == 1 ? std::string(20, '#') + "." : "." + std::string(20, '#');
    const struct {
        Algorithm algorithm;
        bool distanceOrder;
        bool open; // the open field, else the snake
        Cell destination;
        bool threeDigits; // some numbers have three
        bool leftOut;     // the whole of a field of 30 x 20
    } cases[] = {
        {Algorithm::DepthFirst, false, true, {20, 13}, false, false},
        {Algorithm::DepthFirst, true, true, {20, 13}, false, false},
        {Algorithm::BreadthFirst, false, false, {0, 12}, true, false},
        {Algorithm::Bidirectional, false, false, {0, 12}, false, false},
        {Algorithm::AStar, false, false, {0, 12}, true, false},
        {Algorithm::GreedyBestFirst, false, true, {20, 13}, false, false},
        {Algorithm::IterativeDeepening, false, false, {0, 12}, true, false},
        {Algorithm::BreadthFirst, false, true, {29, 19}, false, true},
        {Algorithm::AStar, false, true, {29, 19}, false, true},
    };
    std::shared_ptr<Recording> recording;
    for (const auto& c : cases) {
        const std::string name = std::string(NameOf(c.algorithm)) + (c.distanceOrder ? "+" : "");
        maze.ReplaceMap(c.leftOut ? Grid(30, 20) : c.open ? Grid(21, 14) : GridFromPicture(snake));
        recording = std::make_shared<Recording>();
        const Region region = c.leftOut ? Region::Whole : Region::Search;
        PathFinder::Run(maze, {{0, 0}, c.destination, {c.algorithm, region, c.distanceOrder, true}},
                        recording.get());
        PrintHandoutDialog form(recording, "open.txt", textures.SienosBitmap, textures.TakoBitmap);
        const Handout handout = form.MakeHandout();
        const QImage picture = Picture(handout);
        const std::unique_ptr<Replay> replay = recording->MakeReplay();
        replay->Seek(handout.steps.back().number - 1);
        // The numbered cells: the trail but the start, or every cell given a
        // value but the ends.
        std::vector<Cell> numbered;
        if (replay->settings().programSearch()) {
            const std::vector<FrontierItem> stack = replay->frontier();
            for (std::size_t i = 1; i < stack.size(); ++i)
                numbered.push_back(stack[i].cell);
        } else {
            for (int x = 0; x < replay->marks().columns(); ++x)
                for (int y = 0; y < replay->marks().rows(); ++y)
                    if (replay->marks().at({x, y}) != CellMark::Unseen &&
                        replay->value({x, y}).depth >= 0 && !(Cell{x, y} == replay->start()) &&
                        !(Cell{x, y} == replay->destination()))
                        numbered.push_back({x, y});
        }
        ASSERT_GT(numbered.size(), c.distanceOrder ? 10u : 60u) << name;
        // The digits' ink: in each numbered cell the highest band of rows
        // with dark pixels (a line of digits: A*'s two lines are two bands),
        // the smallest of them; an outline, a line or the carrot only adds
        // to a cell's.
        int ink = 30;
        int largest = 0;
        int inked = 0;
        for (const Cell at : numbered) {
            int band = 0;
            int high = 0;
            for (int y = 0; y < 30; ++y) {
                bool dark = false;
                for (int x = 0; x < 30 && !dark; ++x)
                    dark = qGray(picture.pixel(at.x * 30 + x, at.y * 30 + y)) < 60;
                band = dark ? band + 1 : 0;
                high = std::max(high, band);
            }
            EXPECT_TRUE(high > 0 || c.leftOut) << name << " " << at.x << "," << at.y;
            inked += high > 0;
            ink = std::min(ink, high);
            const CellValue value = replay->value(at);
            largest = std::max(largest, replay->settings().programSearch() ? 0 : value.depth);
        }
        if (c.threeDigits) {
            EXPECT_GE(largest, 100) << name << ": three digits";
        }
        if (c.leftOut) {
            // But for the cells the current cell's outline reaches into.
            EXPECT_LE(inked, 4) << name;
            EXPECT_FALSE(form.SummaryLabel->text().contains("fewer to a page"));
            continue;
        }
        for (int paper = 0; paper < form.PaperCombo->count(); ++paper)
            for (int layout = 0; layout < form.PerPageCombo->count(); ++layout) {
                form.PaperCombo->setCurrentIndex(paper);
                form.PerPageCombo->setCurrentIndex(layout);
                const double cell = HandoutWriter::CellMillimetres(form.MakeHandout());
                EXPECT_GE(ink * cell / 30, 3.0)
                    << name << " " << paper << " " << layout << ": " << ink << " px";
                // Each layout holds more than one a page.
                EXPECT_TRUE(form.SummaryLabel->text().contains("fewer to a page")) << layout;
            }
    }
    maze.ReplaceMap(Grid(21, 14));
    recording = std::make_shared<Recording>();
    PathFinder::Run(maze, {{0, 0}, {20, 13}, {Algorithm::DepthFirst, Region::Search, false, true}},
                    recording.get());
    PrintHandoutDialog form(recording, "open.txt", textures.SienosBitmap, textures.TakoBitmap);
    const fs::path pdf = folder / "numbers.pdf";
    ASSERT_TRUE(form.SavePdf(QString::fromStdString(pdf.string())).written);
    // The summary counts the pages the PDF has.
    const QString info = Poppler("pdfinfo", {QString::fromStdString(pdf.string())});
    const QString pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1);
    EXPECT_TRUE(form.SummaryLabel->text().contains(" on " + pages + " pages"))
        << form.SummaryLabel->text().toStdString() << " " << pages.toStdString();
    const double cell = HandoutWriter::CellMillimetres(form.MakeHandout());
    const QStringList images =
        Poppler("pdfimages", {"-list", QString::fromStdString(pdf.string())}).split('\n');
    // The first picture, on page 1 after the legend ("page num type width
    // height ... x-ppi"): its cells of 30 pixels at its pixels an inch.
    QStringList fields;
    for (const QString& line : images) {
        fields = line.simplified().split(' ');
        if (fields.size() > 12 && fields[2] == "image" && fields[3] == QString::number(21 * 30))
            break;
    }
    ASSERT_GT(fields.size(), 12) << images.join('\n').toStdString();
    EXPECT_EQ(fields[0], "1");
    EXPECT_NEAR(30 * 25.4 / fields[12].toDouble(), cell, 0.1);
}

TEST_F(PrintHandoutTest, AFailedSaveSaysWhyAndLeavesNothing) {
    PrintHandoutDialog& form = Dialog();
    const auto result =
        form.SavePdf(QString::fromStdString((folder / "missing" / "handout.pdf").string()));
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(form.StatusLabel->text().startsWith("The handout could not be saved: Cannot "))
        << form.StatusLabel->text().toStdString();
    EXPECT_TRUE(Listing(folder).empty());

    // The reason is in the user's language, as the rest of the sentence.
    {
        ProgramTranslations german;
        ASSERT_TRUE(german.LoadLanguage(QStringLiteral("de")));
        form.SavePdf(QString::fromStdString((folder / "missing" / "handout.pdf").string()));
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
    EXPECT_TRUE(form.StatusLabel->text().contains("kann nicht angelegt werden."))
        << form.StatusLabel->text().toStdString();
}

// A search too long for a handout of every step is refused with the reason,
// and nothing is written; a large whole maze is drawn within the largest
// picture.
TEST_F(PrintHandoutTest, LongSearchesAndLargeMazesKeepToTheLimits) {
    Grid open(200, 150);
    auto recording = std::make_shared<Recording>();
    PathFinder::Run(open, 20, 15, {{0, 0}, {199, 149}, {Algorithm::BreadthFirst, Region::Whole}},
                    recording.get());
    PrintHandoutDialog form(recording, "open.txt", textures.SienosBitmap, textures.TakoBitmap);
    form.NthSpin->setValue(1);
    EXPECT_FALSE(form.printButton()->isEnabled());
    EXPECT_TRUE(form.SummaryLabel->text().contains("more than a handout holds"))
        << form.SummaryLabel->text().toStdString();
    const fs::path pdf = folder / "open.pdf";
    EXPECT_FALSE(form.SavePdf(QString::fromStdString(pdf.string())).written);
    EXPECT_TRUE(Listing(folder).empty());

    // Its cells are too small on paper to be written in.
    EXPECT_FALSE(form.BlankCheck->isEnabled());
    form.BlankCheck->setChecked(true);
    EXPECT_FALSE(form.BlankCheck->isChecked());

    form.KeyStepsRadio->setChecked(true);
    EXPECT_TRUE(form.printButton()->isEnabled());
    const Handout handout = form.MakeHandout();
    const QImage picture = Picture(handout);
    EXPECT_LE(std::max(picture.width(), picture.height()), PrintHandoutDialog::kLargestPicture);
    EXPECT_GT(std::max(picture.width(), picture.height()),
              PrintHandoutDialog::kLargestPicture * 3 / 4);
}

// Iterative deepening keeps each round among its key steps: more rounds
// than a handout holds are refused with advice that fits the key steps.
TEST_F(PrintHandoutTest, TooManyKeyStepsSuggestEveryNthStep) {
    Grid corridor(400, 1);
    auto recording = std::make_shared<Recording>();
    PathFinder::Run(corridor, 399, 0,
                    {{0, 0}, {399, 0}, {Algorithm::IterativeDeepening, Region::Whole}},
                    recording.get());
    PrintHandoutDialog form(recording, "corridor.txt", textures.SienosBitmap, textures.TakoBitmap);
    form.KeyStepsRadio->setChecked(true);
    ASSERT_GT(form.ChosenSteps().size(), std::size_t{PrintHandoutDialog::kMostSteps});
    EXPECT_FALSE(form.printButton()->isEnabled());
    EXPECT_TRUE(form.SummaryLabel->text().endsWith("Choose every Nth step instead."))
        << form.SummaryLabel->text().toStdString();
}

} // namespace
