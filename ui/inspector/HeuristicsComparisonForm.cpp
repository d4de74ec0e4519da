// SPDX-License-Identifier: MIT
#include "ui/inspector/HeuristicsComparisonForm.h"

#include "model/MazeModel.h"
#include "model/RecordedSearch.h"
#include "model/SearchSummary.h"
#include "platform/ScreenReader.h"
#include "ui/inspector/StepDescription.h"

#include <QHeaderView>
#include <QShortcut>

namespace {

// Two lines each, so that all the columns fit beside each other.
const QStringList kColumns{
    QStringLiteral("Distance\nordering"),
    QStringLiteral("Loop\nelimination"),
    QStringLiteral("Found"),
    QStringLiteral("Length before\nelimination"),
    QStringLiteral("Length after\nelimination"),
    QStringLiteral("Pushes"),
    QStringLiteral("Backtracks"),
    QStringLiteral("Cells\nvisited"),
    QStringLiteral("Shortest\npossible"),
};
// Both shown in the row header and measured for its width, so the two stay in step when the text
// changes.
const QString kCurrentSettings = QStringLiteral("current settings");

QString OnOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

// Qt::Window gives the form a window of its own although it has a parent. The table starts with
// four rows without cells; the first Run fills them.
HeuristicsComparisonForm::HeuristicsComparisonForm(const MazeModel& maze, QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze) {
    setupUi(this);
    RunsTable->setColumnCount(static_cast<int>(kColumns.size()));
    RunsTable->setHorizontalHeaderLabels(kColumns);
    RunsTable->setRowCount(4);
    RunsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RunsTable->horizontalHeader()->setStretchLastSection(true);
    // The header items exist only once setHorizontalHeaderLabels has made them, so the tooltips
    // have to come after it.
    RunsTable->horizontalHeaderItem(0)->setToolTip(
        QStringLiteral("Distance ordering is \u201cUse apriori knowledge about final destination "
                       "point\u201d in Options > Program settings."));
    RunsTable->horizontalHeaderItem(1)->setToolTip(
        QStringLiteral("Loop elimination is \u201cUse elimination of small loops in the "
                       "path\u201d in Options > Program settings."));
    // The whole table shows at every size of the window: no scroll bars.
    RunsTable->verticalHeader()->setMinimumWidth(
        RunsTable->fontMetrics().horizontalAdvance(kCurrentSettings) + 16);
    RunsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RunsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bars off, whatever does not fit is cut off, so the size has to be worked out
    // again whenever texts or fonts change.
    FitTable();
    // The slot takes no arguments and reads the table's current row, so activating a cell and
    // pressing the button share one path.
    connect(RunsTable, &QTableWidget::cellActivated, this,
            &HeuristicsComparisonForm::OpenButtonClick);
    connect(OpenButton, &QPushButton::clicked, this, &HeuristicsComparisonForm::OpenButtonClick);
    connect(RefreshButton, &QPushButton::clicked, this, &HeuristicsComparisonForm::Refresh);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    SetAnnouncedText(
        *SummaryLabel,
        QStringLiteral(
            "No search yet: run one in the main window (Mode > Orvanta), then compare."));
    // Both buttons wait for the first Run. It enables RefreshButton for good, while OpenButton
    // follows whether the latest run was possible.
    OpenButton->setEnabled(false);
    RefreshButton->setEnabled(false);
}

// Distance ordering chooses the pair of rows and loop elimination the row within it: on/on is 0,
// on/off 1, off/on 2, off/off 3. The same number indexes records_, so table and records have to be
// filled through this function.
int HeuristicsComparisonForm::Row(bool apriori, bool loops) {
    return (apriori ? 0 : 2) + (loops ? 0 : 1);
}

// Does nothing before the first Run, when there are no ends to repeat.
void HeuristicsComparisonForm::Refresh() {
    if (ran_)
        Run(start_, destination_);
}

// Stores the ends before checking them, so that Refresh can try the same ones again later and
// UpdateSummary can name them even when they cannot be used.
void HeuristicsComparisonForm::Run(Cell start, Cell destination) {
    ran_ = true;
    start_ = start;
    destination_ = destination;
    RefreshButton->setEnabled(true);
    // Checked at every run, because the maze may have changed since the ends were chosen.
    runnable_ =
        maze_.Selectable(start.x, start.y) && maze_.Selectable(destination.x, destination.y);
    OpenButton->setEnabled(runnable_);
    // The old cells and records go even if the new ends cannot be used; otherwise earlier results
    // would stand under a summary that names other cells.
    RunsTable->clearContents();
    records_ = {};
    if (runnable_) {
        for (const bool apriori : {true, false}) {
            for (const bool loops : {true, false}) {
                const int row = Row(apriori, loops);
                records_[row] = RecordedSearch::Run(maze_, start, destination, apriori, loops);
                const SearchSummary s = SearchSummary::Of(records_[row]);
                // Leaves both path lengths blank when no path was found, while the counts of
                // pushes, backtracks and visited cells are shown either way.
                const auto number = [&](int value) {
                    return s.found ? QString::number(value) : QString();
                };
                // The order has to follow kColumns, since the loop below puts cell n into column
                // n. The shortest length has its own test and does not depend on s.found.
                const QStringList cells{
                    OnOff(apriori),
                    OnOff(loops),
                    s.found ? QStringLiteral("yes") : QStringLiteral("no"),
                    number(s.before),
                    number(s.after),
                    QString::number(s.pushes),
                    QString::number(s.backtracks),
                    QString::number(s.visited),
                    s.shortest ? QString::number(*s.shortest) : QStringLiteral("no path"),
                };
                // The table takes ownership of each item and deletes it when it is cleared or
                // replaced.
                for (int column = 0; column < cells.size(); ++column)
                    RunsTable->setItem(row, column, new QTableWidgetItem(cells[column]));
                // MarkCurrentSettings writes only to header items that exist, so this one has to
                // be made before it is called.
                RunsTable->setVerticalHeaderItem(row, new QTableWidgetItem());
            }
        }
        MarkCurrentSettings();
        // Starts on the row of the current settings, so OpenButton has a run to open without a
        // prior click.
        RunsTable->setCurrentCell(Row(maze_.Apriori, maze_.KelioKilpuApkarpymas), 0);
    }
    UpdateSummary();
}

// Compares each row with the maze's settings of this moment and runs no search, so it can be
// called alone after a settings change. With distance ordering off and loop elimination on, row 2
// turns bold and the others turn normal.
void HeuristicsComparisonForm::MarkCurrentSettings() {
    const int current = Row(maze_.Apriori, maze_.KelioKilpuApkarpymas);
    for (int row = 0; row < RunsTable->rowCount(); ++row) {
        for (int column = 0; column < RunsTable->columnCount(); ++column) {
            if (QTableWidgetItem* item = RunsTable->item(row, column)) {
                QFont font = item->font();
                font.setBold(row == current);
                item->setFont(font);
            }
        }
        if (QTableWidgetItem* header = RunsTable->verticalHeaderItem(row))
            header->setText(row == current ? kCurrentSettings : QString());
    }
    // Bold text can be wider than normal text, so the columns are measured again.
    FitTable();
}

void HeuristicsComparisonForm::FitTable() {
    // The header lengths read below are sums of the section sizes, so the sections have to be
    // resized first.
    RunsTable->resizeColumnsToContents();
    RunsTable->resizeRowsToContents();
    const int frame = 2 * RunsTable->frameWidth();
    const QHeaderView* rowHeader = RunsTable->verticalHeader();
    // The row header counts with the larger of its hint and its minimum, which keeps room for its
    // label. For example, a header of 120, columns of 640 and a frame of 1 on each side give a
    // width of 120 + 640 + 2 = 762.
    RunsTable->setMinimumSize(std::max(rowHeader->sizeHint().width(), rowHeader->minimumWidth()) +
                                  RunsTable->horizontalHeader()->length() + frame,
                              RunsTable->horizontalHeader()->sizeHint().height() +
                                  RunsTable->verticalHeader()->length() + frame);
}

void HeuristicsComparisonForm::UpdateSummary() {
    if (!ran_)
        return;
    const QString start = StepDescription::CellName(start_.x, start_.y);
    const QString destination = StepDescription::CellName(destination_.x, destination_.y);
    // This is the result of the last Run, not a new check. It is tested first because no records
    // exist in that case; otherwise record 0 can stand for all four, as one Run made them
    // together.
    if (!runnable_) {
        SetAnnouncedText(*SummaryLabel,
                         QStringLiteral("The start %1 or the destination %2 is no longer a "
                                        "pathway of the maze: choose them "
                                        "again in the main window.")
                             .arg(start, destination));
    } else if (records_[0].SameMaze(maze_)) {
        SetAnnouncedText(
            *SummaryLabel,
            QStringLiteral("From %1 to %2 on the current maze.").arg(start, destination));
    } else {
        SetAnnouncedText(*SummaryLabel,
                         QStringLiteral("From %1 to %2 on an earlier maze: the maze has "
                                        "changed since. Run again to compare on the "
                                        "current maze.")
                             .arg(start, destination));
    }
}

void HeuristicsComparisonForm::OpenButtonClick() {
    // The current row is -1 when no cell is current, and a row that was not run has an empty
    // record; in both cases nothing is sent.
    const int row = RunsTable->currentRow();
    if (row >= 0 && row < 4 && !records_[row].empty())
        emit runChosen(records_[row]);
}
