// SPDX-License-Identifier: MIT
#include "ui/steps/PrintHandoutDialog.h"

#include "handout/HandoutSteps.h"
#include "model/SearchReplay.h"
#include "ui/steps/StepDescription.h"
#include "ui/steps/StepsPicture.h"

#include <QDir>
#include <QFileDialog>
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
// The place in this table is also the index in PerPageCombo, which the constructor fills in the
// same order; MakeHandout and UpdateSummary look the layout up by it.
constexpr Layout kLayouts[] = {{1, 2}, {2, 2}, {2, 3}, {3, 3}};
constexpr int kDefaultLayout = 2; // six to a page

// The cells on the stack, but the start, left blank with a frame to write
// the order in.
void BlankNumbers(QImage& picture, const SearchReplay& replay, int cell) {
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    // For a cell of 30 the inset is 3 and the rectangle 23 by 23. The outline adds a pixel on the
    // right and at the bottom, so the box covers 24 and leaves 3 free on each side.
    const int inset = std::max(2, cell / 8);
    const auto& stack = replay.stack();
    for (std::size_t i = 1; i < stack.size(); ++i)
        painter.drawRect(stack[i].cell.x * cell + inset, stack[i].cell.y * cell + inset,
                         cell - 2 * inset - 1, cell - 2 * inset - 1);
}

} // namespace

// The controls are filled and the first summary made before the signals are connected, so filling
// them does not run UpdateSummary on a half-built dialog.
PrintHandoutDialog::PrintHandoutDialog(const SearchRecord& record, const QString& maze,
                                       const QImage& wall, const QImage& pathway, QWidget* parent)
    : QDialog(parent), record_(record), maze_(maze), wall_(wall), pathway_(pathway) {
    setupUi(this);
    // The page size's id travels as the item's data, and MakeHandout reads it back from there, so
    // the texts can change freely.
    PaperCombo->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
    PaperCombo->addItem(QStringLiteral("Letter"), static_cast<int>(QPageSize::Letter));
    // Letter where the locale measures in inches.
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        PaperCombo->setCurrentIndex(1);
    for (const Layout& layout : kLayouts)
        PerPageCombo->addItem(QStringLiteral("%1 (%2 across, %3 down)")
                                  .arg(layout.columns * layout.rows)
                                  .arg(layout.columns)
                                  .arg(layout.rows));
    PerPageCombo->setCurrentIndex(kDefaultLayout);
    ButtonBox->button(QDialogButtonBox::Save)->setText(QStringLiteral("&Save PDF\u2026"));
    // A button of the action role sets off neither accepted nor rejected of the box, so its click
    // is connected by itself below.
    printButton_ =
        ButtonBox->addButton(QStringLiteral("&Print\u2026"), QDialogButtonBox::ActionRole);
    UpdateSummary();

    // Changing the number also picks the option it belongs to. UpdateSummary is still called here,
    // because setChecked signals nothing when the radio button is checked already.
    connect(NthSpin, &QSpinBox::valueChanged, this, [this] {
        EveryNthRadio->setChecked(true);
        UpdateSummary();
    });
    connect(KeyStepsRadio, &QRadioButton::toggled, this, &PrintHandoutDialog::UpdateSummary);
    connect(PerPageCombo, &QComboBox::currentIndexChanged, this,
            &PrintHandoutDialog::UpdateSummary);
    // Save leads to SaveClick and not straight to accept, so the dialog stays open if the user
    // cancels or the writing fails.
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &PrintHandoutDialog::SaveClick);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(printButton_, &QPushButton::clicked, this, &PrintHandoutDialog::PrintClick);
}

// Worked out afresh from the controls at each call, so the summary and the handout follow the same
// choice. Key steps are picked from the kinds of step a replay of the whole record yields.
std::vector<std::int32_t> PrintHandoutDialog::ChosenSteps() const {
    const auto count = static_cast<std::int32_t>(record_.steps.size());
    if (EveryNthRadio->isChecked())
        return HandoutSteps::EveryNth(count, NthSpin->value());
    SearchReplay replay(record_);
    return HandoutSteps::KeySteps(HandoutSteps::KindsOf(replay), kMostKeySteps);
}

Handout PrintHandoutDialog::MakeHandout() const {
    Handout handout;
    handout.maze = maze_;
    handout.search = StepDescription::Settings(record_);
    handout.start = QPoint(record_.start.x, record_.start.y);
    handout.destination = QPoint(record_.destination.x, record_.destination.y);
    handout.answerBoxes = BlankCheck->isChecked();
    handout.paper = static_cast<QPageSize::PageSizeId>(PaperCombo->currentData().toInt());
    // A combo box with nothing selected has index -1, which is taken as the first layout.
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    handout.columns = layout.columns;
    handout.rows = layout.rows;
    SearchReplay replay(record_);
    StepsPicture picture;
    picture.SetTextures(wall_, pathway_);
    // One cell is kCell pixels, so a region of 20 by 15 cells gives a picture of 600 by 450.
    const QSize size(record_.region.columns() * kCell, record_.region.rows() * kCell);
    for (const std::int32_t step : ChosenSteps()) {
        // The picture, the blanked boxes and both texts read the replay's current step, so the
        // seek has to come first.
        replay.Seek(step);
        // The deep copy gives the handout pixels of its own, apart from the picture that is
        // rendered again for the next step, and BlankNumbers paints on that copy.
        QImage image = picture.Render(replay, size).copy();
        if (handout.answerBoxes)
            BlankNumbers(image, replay, picture.cell());
        // Steps are indices from 0 but numbered from 1 on the page; the counts come as one text
        // and are split into its lines.
        handout.steps.push_back({step + 1, image, StepDescription::Step(replay),
                                 StepDescription::Counts(replay).split(QLatin1Char('\n'))});
    }
    return handout;
}

void PrintHandoutDialog::UpdateSummary() {
    const auto steps = static_cast<int>(ChosenSteps().size());
    const Layout layout = kLayouts[std::max(0, PerPageCombo->currentIndex())];
    const int perPage = layout.columns * layout.rows;
    // Rounds up: 13 steps at 6 to a page give (13 + 5) / 6 = 3 pages. No steps at all still count
    // as one page.
    const int pages = std::max(1, (steps + perPage - 1) / perPage);
    SummaryLabel->setText(QStringLiteral("%1 %2 on %3 %4")
                              .arg(steps)
                              .arg(steps == 1 ? QStringLiteral("step") : QStringLiteral("steps"))
                              .arg(pages)
                              .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

HandoutWriter::Result PrintHandoutDialog::SavePdf(const QString& path) {
    const auto result = HandoutWriter::WritePdf(path, MakeHandout());
    // Closes the dialog on success alone; after a failure it stays open with the error shown, so
    // another path can be tried.
    if (result.written) {
        StatusLabel->clear();
        accept();
    } else {
        StatusLabel->setText(
            QStringLiteral("The handout could not be saved: %1").arg(result.error));
    }
    return result;
}

void PrintHandoutDialog::SaveClick() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the handout"), QString(),
                                                QStringLiteral("PDF documents (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // Compared without regard to case, so "maze.PDF" is kept and "maze" becomes "maze.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SavePdf(path);
}

void PrintHandoutDialog::PrintClick() {
    const Handout handout = MakeHandout();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog is made, so that it opens with the paper chosen here.
    printer.setPageSize(QPageSize(handout.paper));
    printer.setDocName(maze_);
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog returns to this one with its choices kept.
    if (dialog.exec() != QDialog::Accepted)
        return;
    HandoutWriter::Paint(printer, handout);
    accept();
}
