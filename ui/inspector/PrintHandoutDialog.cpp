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

} // namespace

PrintHandoutDialog::PrintHandoutDialog(std::shared_ptr<const Recording> recording,
                                       const QString& maze, const QImage& wall,
                                       const QImage& pathway, QWidget* parent)
    : QDialog(parent), recording_(std::move(recording)), maze_(maze), wall_(wall),
      pathway_(pathway) {
    setupUi(this);
    stepCount_ = recording_->stepCount();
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
    Handout handout;
    handout.maze = maze_;
    handout.search = steps->Settings();
    const std::unique_ptr<Replay> replay = recording_->MakeReplay();
    handout.start = QPoint(replay->start().x, replay->start().y);
    handout.destination = QPoint(replay->destination().x, replay->destination().y);
    handout.answerBoxes = BlankCheck->isChecked();
    handout.paper = static_cast<QPageSize::PageSizeId>(PaperCombo->currentData().toInt());
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    handout.columns = layout.columns;
    handout.rows = layout.rows;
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

void PrintHandoutDialog::UpdateSummary() {
    const auto steps = static_cast<int>(ChosenSteps().size());
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    const int perPage = layout.columns * layout.rows;
    const int pages = std::max(1, (steps + perPage - 1) / perPage);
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
    SummaryLabel->setText(
        tr("%1 on %2").arg(tr("%n step(s)", nullptr, steps), tr("%n page(s)", nullptr, pages)));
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
