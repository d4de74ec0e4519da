// SPDX-License-Identifier: MIT
#include "ui/inspector/PrintHandoutDialog.h"

#include "handout/HandoutSteps.h"
#include "model/search/Replay.h"
#include "platform/ProgramMessages.h"
#include "platform/SaveFileName.h"
#include "ui/inspector/RecordedSteps.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cmath>

namespace {

// The cell side of the pictures: the main window's, sharp enough on paper.
constexpr int kCell = 30;
// Key steps beyond these thin out the dead ends.
constexpr std::int32_t kMostKeySteps = 48;

struct Layout {
    int columns;
    int rows;
};
constexpr Layout kLayouts[] = {{1, 2}, {2, 2}, {2, 3}, {3, 3}};
constexpr int kDefaultLayout = 2; // six to a page
// The legend's width: it is printed at a screen's size, about 17 cm.
constexpr int kLegendWidth = 640;
// Drawn at the PDF's resolution, so that its words are as sharp as the rest.
constexpr double kLegendRatio = Handout::kPrintDotsPerInch / Handout::kLegendPixelsPerInch;
// The smallest side of a cell on paper, in millimetres: a blank cell has
// room for a few figures written by hand. A search region of 21 x 14 cells
// takes one step a page for it, with the legend above it on the first.
constexpr double kSmallestCell = 7.5;
// Every search's numbers are printed as large as a cell holds them, and
// their ink at least this high, in millimetres: where they are small beside
// the cell (three digits, greedy's tenths), the cells are larger.
constexpr double kSmallestNumber = 3.0;

} // namespace

PrintHandoutDialog::PrintHandoutDialog(std::shared_ptr<const Recording> recording,
                                       const QString& maze, const QImage& wall,
                                       const QImage& pathway, QWidget* parent)
    : QDialog(parent), recording_(std::move(recording)), maze_(maze), wall_(wall),
      pathway_(pathway) {
    setupUi(this);
    stepCount_ = recording_->stepCount();
    {
        RecordedSteps steps(*recording_, wall_, pathway_, kCell, kLargestPicture);
        steps.SetLargeNumbers(true);
        header_.maze = maze_;
        header_.search = steps.Settings();
        const std::unique_ptr<Replay> replay = recording_->MakeReplay();
        header_.start = QPoint(replay->start().x, replay->start().y);
        header_.destination = QPoint(replay->destination().x, replay->destination().y);
        header_.legend = steps.Legend(kLegendWidth, false, kLegendRatio);
        header_.cells = steps.cells();
        // The most lines of counts a step has, found at the first and the
        // last step, takes room on every step's share of the page; the last
        // step's picture holds the longest numbers, whose digits are the
        // smallest.
        for (const std::int32_t step : {0, stepCount_ - 1}) {
            steps.Seek(step);
            countLines_ = std::max(countLines_,
                                   static_cast<int>(steps.Counts().count(QLatin1Char('\n'))) + 1);
        }
        steps.Picture();
        // The cells are made large enough on paper for 3 mm of the digits'
        // ink, whole pixels of it (their faint edge not counted). Where one
        // step a page on either paper does not give such cells, the numbers
        // are left out, and the legend says so.
        const double ink = std::floor(steps.numberHeight());
        numbered_ = ink > 0;
        numberedCell_ =
            numbered_ ? std::max(kSmallestCell, kSmallestNumber * steps.cell() / ink) : 0;
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            Handout one = header_;
            one.steps.resize(1, {0, QImage(), QString(), QStringList(countLines_, QString())});
            one.paper = paper;
            one.columns = one.rows = 1;
            if (numbered_ && HandoutWriter::CellMillimetres(one) < numberedCell_)
                numbered_ = false;
        }
        numbersLeftOut_ = ink > 0 && !numbered_;
        if (numbersLeftOut_) {
            steps.SetNumbersLeftOut(true);
            steps.Picture();
            header_.legend = steps.Legend(kLegendWidth, false, kLegendRatio);
        }
        blankLegend_ = steps.Legend(kLegendWidth, true, kLegendRatio);
    }
    keySteps_ = HandoutSteps::KeySteps(recording_->kinds(), kMostKeySteps);
    // The searches that never back out of a dead end show their progress.
    if (!recording_->timeline()->settings.programSearch())
        KeyStepsRadio->setText(tr("&Key steps: the start, ten steps spread over the search, "
                                  "each new round or meeting, the end"));
    // A long search needs a large N to fit in a handout.
    NthSpin->setMaximum(std::max(NthSpin->maximum(), stepCount_));
    PaperCombo->addItem(tr("A4"), static_cast<int>(QPageSize::A4));
    PaperCombo->addItem(tr("Letter"), static_cast<int>(QPageSize::Letter));
    // Letter where the locale measures in inches.
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        PaperCombo->setCurrentIndex(1);
    for (const Layout& layout : kLayouts)
        PerPageCombo->addItem(tr("%1 (%2 across, %3 down)")
                                  .arg(layout.columns * layout.rows)
                                  .arg(layout.columns)
                                  .arg(layout.rows));
    PerPageCombo->setCurrentIndex(kDefaultLayout);
    ButtonBox->button(QDialogButtonBox::Save)->setText(tr("&Save PDF\u2026"));
    printButton_ = ButtonBox->addButton(tr("&Print\u2026"), QDialogButtonBox::ActionRole);
    UpdateSummary();

    connect(NthSpin, &QSpinBox::valueChanged, this, [this] {
        EveryNthRadio->setChecked(true);
        UpdateSummary();
    });
    connect(KeyStepsRadio, &QRadioButton::toggled, this, &PrintHandoutDialog::UpdateSummary);
    connect(PerPageCombo, &QComboBox::currentIndexChanged, this,
            &PrintHandoutDialog::UpdateSummary);
    connect(PaperCombo, &QComboBox::currentIndexChanged, this, &PrintHandoutDialog::UpdateSummary);
    connect(BlankCheck, &QCheckBox::toggled, this, &PrintHandoutDialog::UpdateSummary);
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &PrintHandoutDialog::SaveClick);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(printButton_, &QPushButton::clicked, this, &PrintHandoutDialog::PrintClick);
}

std::vector<std::int32_t> PrintHandoutDialog::ChosenSteps() const {
    if (EveryNthRadio->isChecked())
        return HandoutSteps::EveryNth(stepCount_, NthSpin->value());
    return keySteps_;
}

Handout PrintHandoutDialog::MakeHandout() const {
    auto steps =
        std::make_shared<RecordedSteps>(*recording_, wall_, pathway_, kCell, kLargestPicture);
    steps->SetLargeNumbers(true);
    steps->SetNumbersLeftOut(numbersLeftOut_);
    Handout handout = Frame(0);
    for (const std::int32_t step : ChosenSteps()) {
        steps->Seek(step);
        handout.steps.push_back(
            {step + 1, QImage(), steps->Text(), steps->Counts().split(QLatin1Char('\n'))});
    }
    // The pictures are drawn as the pages are painted; the recording stays
    // for them.
    handout.draw = [steps, recording = recording_,
                    blank = handout.answerBoxes](const HandoutStep& step) {
        steps->Seek(step.number - 1);
        QImage picture = steps->Picture();
        if (blank)
            steps->Blank(picture);
        return picture;
    };
    return handout;
}

Handout PrintHandoutDialog::Frame(int steps) const {
    Handout handout = header_;
    // Steps with as many lines of counts as the search's have.
    handout.steps.resize(static_cast<std::size_t>(steps),
                         {0, QImage(), QString(), QStringList(countLines_, QString())});
    handout.answerBoxes = BlankCheck->isChecked();
    if (handout.answerBoxes)
        handout.legend = blankLegend_;
    handout.paper = static_cast<QPageSize::PageSizeId>(PaperCombo->currentData().toInt());
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    handout.columns = layout.columns;
    handout.rows = layout.rows;
    handout.smallestCell = handout.answerBoxes ? kSmallestCell : numbered_ ? numberedCell_ : 0;
    return handout;
}

void PrintHandoutDialog::UpdateSummary() {
    // Blank cells need room to be written in: a maze with more cells than
    // the paper gives that room, one step to a page, has none.
    Handout largest = Frame(1);
    largest.answerBoxes = true;
    largest.legend = blankLegend_;
    largest.columns = largest.rows = 1;
    const bool writable = HandoutWriter::CellMillimetres(largest) >= kSmallestCell;
    if (!writable)
        BlankCheck->setChecked(false);
    BlankCheck->setEnabled(writable);
    BlankCheck->setToolTip(writable ? QString()
                                    : tr("The maze's cells are too small on this paper to "
                                         "write in."));
    const auto steps = static_cast<int>(ChosenSteps().size());
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    const int pages = HandoutWriter::PageCount(Frame(std::min(steps, kMostSteps)));
    const int chosen = layout.columns * layout.rows;
    const bool fewer = pages > (steps + chosen - 1) / chosen;
    const bool tooMany = steps > kMostSteps;
    ButtonBox->button(QDialogButtonBox::Save)->setEnabled(!tooMany);
    printButton_->setEnabled(!tooMany);
    if (tooMany) {
        // Key steps cannot be made fewer (iterative deepening keeps every
        // round): every Nth step can.
        SummaryLabel->setText(
            (EveryNthRadio->isChecked()
                 ? tr("%1 steps: more than a handout holds (%2). Choose a larger N.")
                 : tr("%1 key steps: more than a handout holds (%2). Choose every Nth step "
                      "instead."))
                .arg(steps)
                .arg(kMostSteps));
        return;
    }
    // "%1 on %2": the steps' count on the pages' count, each in its plural form.
    QString summary =
        tr("%1 on %2").arg(tr("%n step(s)", nullptr, steps), tr("%n page(s)", nullptr, pages));
    if (fewer)
        summary += QLatin1Char(' ') + tr("(fewer to a page than chosen, so that the numbers "
                                         "can be read and written in the cells)");
    SummaryLabel->setText(summary);
}

HandoutWriter::Result PrintHandoutDialog::SavePdf(const QString& path) {
    if (static_cast<int>(ChosenSteps().size()) > kMostSteps)
        return {false, SummaryLabel->text()};
    const auto result = HandoutWriter::WritePdf(path, MakeHandout());
    if (result.written) {
        StatusLabel->clear();
        accept();
    } else {
        StatusLabel->setText(
            tr("The handout could not be saved: %1").arg(ProgramMessages::Translate(result.error)));
    }
    return result;
}

void PrintHandoutDialog::SaveClick() {
    const QString path = AskSaveFileName(this, tr("Save the handout"), tr("PDF documents (*.pdf)"),
                                         QStringLiteral("pdf"));
    if (!path.isEmpty())
        SavePdf(path);
}

void PrintHandoutDialog::PrintClick() {
    const Handout handout = MakeHandout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(handout.paper));
    printer.setDocName(maze_);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    HandoutWriter::Paint(printer, handout);
    accept();
}
