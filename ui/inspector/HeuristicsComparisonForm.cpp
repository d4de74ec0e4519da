// SPDX-License-Identifier: MIT
#include "ui/inspector/HeuristicsComparisonForm.h"

#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/SearchDescriptor.h"
#include "platform/ScreenReader.h"
#include "ui/inspector/BackgroundSearch.h"
#include "ui/inspector/ReplayDescription.h"

#include <QHeaderView>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

// Two lines each, so that all the columns fit beside each other.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Search"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Distance\nordering"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Loop\nelimination"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Found"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Length before\nelimination"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Length after\nelimination"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Shortest"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Cells\nexpanded"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Largest\nfrontier"),
    QT_TRANSLATE_NOOP("HeuristicsComparisonForm", "Shortest\npossible"),
};

// kColumns holds source texts only marked for translation; they are looked up here, at run time,
// so the translator installed when the form is built applies.
QStringList ColumnTitles() {
    QStringList titles;
    for (const char* title : kColumns)
        titles << HeuristicsComparisonForm::tr(title);
    return titles;
}

// One text for both the row header and the width the constructor reserves for it, so that the two
// agree in every language.
QString CurrentSettings() {
    return HeuristicsComparisonForm::tr("current settings");
}

} // namespace

// Keeps a reference to `maze`, which must outlive the form. The background search is a child of
// the form and is deleted with it. Until the first Run the table has no results and both buttons
// are off.
HeuristicsComparisonForm::HeuristicsComparisonForm(const MazeModel& maze, QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze), runs_(new BackgroundSearch(this)) {
    setupUi(this);
    connect(runs_, &BackgroundSearch::finished, this, &HeuristicsComparisonForm::RunsFinished);
    const QStringList columns = ColumnTitles();
    RunsTable->setColumnCount(static_cast<int>(columns.size()));
    RunsTable->setHorizontalHeaderLabels(columns);
    RunsTable->setRowCount(kRows);
    // The region travels as item data, so settings() reads it whatever the language. The items are
    // added before the combo is connected, so filling it calls no slot.
    RegionCombo->addItem(tr("Search region"), static_cast<int>(Region::Search));
    RegionCombo->addItem(tr("Whole maze"), static_cast<int>(Region::Whole));
    RunsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RunsTable->horizontalHeader()->setStretchLastSection(true);
    // Needs the labels set above: a column without a header item returns null here.
    RunsTable->horizontalHeaderItem(1)->setToolTip(
        tr("Distance ordering is \u201cUse apriori knowledge about final destination "
           "point\u201d in Options > Program settings."));
    RunsTable->horizontalHeaderItem(2)->setToolTip(
        tr("Loop elimination is \u201cUse elimination of small loops in the "
           "path\u201d in Options > Program settings."));
    // The whole table shows at every size of the window: no scroll bars.
    RunsTable->verticalHeader()->setMinimumWidth(
        RunsTable->fontMetrics().horizontalAdvance(CurrentSettings()) + 16);
    RunsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RunsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitTable();
    // The signal's row and column are dropped; the slot reads the table's current row, as it does
    // for the button.
    connect(RunsTable, &QTableWidget::cellActivated, this,
            &HeuristicsComparisonForm::OpenButtonClick);
    connect(OpenButton, &QPushButton::clicked, this, &HeuristicsComparisonForm::OpenButtonClick);
    connect(RefreshButton, &QPushButton::clicked, this, &HeuristicsComparisonForm::Refresh);
    connect(RegionCombo, &QComboBox::currentIndexChanged, this, &HeuristicsComparisonForm::Refresh);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    SetAnnouncedText(
        *SummaryLabel,
        tr("No search yet: run one in the main window (Mode > Orvanta), then compare."));
    OpenButton->setEnabled(false);
    RefreshButton->setEnabled(false);
}

// Derived from the row number and the region now chosen in the combo; nothing is stored per row.
SearchSettings HeuristicsComparisonForm::settings(int row) const {
    return ComparisonRow(row, static_cast<Region>(RegionCombo->currentData().toInt()));
}

// The blocker keeps the index change from reaching Refresh, which would run all the searches at
// once.
void HeuristicsComparisonForm::ChooseRegion(Region region) {
    const QSignalBlocker block(RegionCombo);
    RegionCombo->setCurrentIndex(RegionCombo->findData(static_cast<int>(region)));
}

// Before the first Run there are no ends to search between, so a change of region does nothing.
void HeuristicsComparisonForm::Refresh() {
    if (ran_)
        Run(start_, destination_);
}

// Clears the old results, then takes one of two ways: over the whole maze the searches go to the
// background and RunsFinished fills the table later; in the search region they run right here and
// the table is full on return.
void HeuristicsComparisonForm::Run(Cell start, Cell destination) {
    ran_ = true;
    start_ = start;
    destination_ = destination;
    RefreshButton->setEnabled(true);
    // Both ends are checked against the map as it is now: a Refresh may come after the maze has
    // changed under them.
    runnable_ =
        maze_.Selectable(start.x, start.y) && maze_.Selectable(destination.x, destination.y);
    // Off before the records are cleared, so that no row can be opened until ShowResults has
    // filled the table again.
    OpenButton->setEnabled(false);
    RunsTable->clearContents();
    records_ = {};
    results_ = {};
    // A copy, with which UpdateSummary later tells whether the maze has changed since this run.
    ranMap_ = maze_.Zemelapis;
    // Needed here for the ways that start no new background search: runs still going belong to the
    // old ends or region.
    runs_->Cancel();
    // Row 0 answers for the whole table, since settings() gives each row the same region from the
    // combo.
    if (runnable_ && settings(0).region == Region::Whole) {
        // Over the whole maze a search may take long: the window stays
        // responsive meanwhile.
        std::vector<SearchRequest> requests;
        // Queued in row order, because RunsFinished puts result number n into row n.
        for (int row = 0; row < kRows; ++row)
            requests.push_back({start, destination, settings(row)});
        runs_->Start(maze_.Zemelapis, maze_.PaieskosRibaX, maze_.PaieskosRibaY, std::move(requests),
                     false);
    } else if (runnable_) {
        for (int row = 0; row < kRows; ++row) {
            const SearchSettings run = settings(row);
            // The depth-first search's record, for the inspector.
            results_[row] = PathFinder::Run(maze_, {start, destination, run},
                                            run.programSearch() ? &records_[row] : nullptr);
        }
        ShowResults();
    }
    // After every branch, so that the label can tell a search still running from finished ones and
    // from ends that cannot be searched.
    UpdateSummary();
}

// Takes over the background results by position, within the bounds of both lists. The table is
// filled only from a complete set; with fewer results it stays empty and OpenButton stays off.
void HeuristicsComparisonForm::RunsFinished(const std::shared_ptr<FinishedSearch>& runs) {
    for (std::size_t row = 0; row < runs->results.size() && row < results_.size(); ++row)
        results_[row] = runs->results[row];
    if (runs->results.size() == results_.size())
        ShowResults();
    UpdateSummary();
    // After UpdateSummary, which writes the same label and would replace the error text.
    if (!runs->error.empty())
        SetAnnouncedText(*SummaryLabel, BackgroundSearch::ErrorText(*runs));
}

// Builds one row per search from results_, then turns opening on and marks and selects the row of
// the current settings. Expects results_ to hold the results of the present region.
void HeuristicsComparisonForm::ShowResults() {
    for (int row = 0; row < kRows; ++row) {
        const SearchSettings run = settings(row);
        const bool ownSettings = SearchDescriptor::Of(run.algorithm).ownSettings;
        const SearchResult& r = results_[row];
        // A length means something only for a path that was found; otherwise the cell stays blank.
        const auto number = [&](std::int64_t value) {
            return r.found ? QLocale().toString(value) : QString();
        };
        // Only a search with settings of its own shows them.
        const auto onOff = [&](bool on) {
            return ownSettings ? (on ? tr("on") : tr("off")) : QString();
        };
        // The order must follow kColumns. The last entry does not depend on `found`: a search that
        // fails can still stand beside the length of a shortest path, and "no path" shows only
        // when there is no such length.
        const QStringList cells{
            ReplayDescription::Name(run.algorithm),
            onOff(run.distanceOrder),
            onOff(run.loopElimination),
            r.found    ? tr("yes")
            : r.circle ? tr("no: walks in a circle")
                       : tr("no"),
            number(r.lengthBefore),
            number(r.length()),
            r.found ? (r.shortest() ? tr("yes") : tr("no")) : QString(),
            QLocale().toString(r.expanded),
            QLocale().toString(r.largestFrontier),
            r.shortestLength ? QLocale().toString(*r.shortestLength) : tr("no path"),
        };
        // The table takes ownership of each item and deletes the one it replaces.
        for (int column = 0; column < cells.size(); ++column)
            RunsTable->setItem(row, column, new QTableWidgetItem(cells[column]));
        // An empty header item for MarkCurrentSettings to write in; it passes over rows without
        // one.
        RunsTable->setVerticalHeaderItem(row, new QTableWidgetItem());
    }
    OpenButton->setEnabled(true);
    MarkCurrentSettings();
    // Preselects the search the program would run now, so that the open button has a row to act
    // on.
    RunsTable->setCurrentCell(ComparisonRowOf(maze_.Apriori, maze_.KelioKilpuApkarpymas), 0);
}

bool HeuristicsComparisonForm::searching() const {
    return runs_->busy();
}

bool HeuristicsComparisonForm::WaitForRuns(int milliseconds) {
    return runs_->Wait(milliseconds);
}

// Looks up the row from the maze's settings at each call, so it can be called whenever they
// change. It sets and clears the mark alike, which takes it off the row that had it before.
void HeuristicsComparisonForm::MarkCurrentSettings() {
    const int current = ComparisonRowOf(maze_.Apriori, maze_.KelioKilpuApkarpymas);
    // Only the first four rows are combinations of the two settings; the other searches never
    // carry the mark.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < RunsTable->columnCount(); ++column) {
            // Null until ShowResults has filled the table, and again after Run has cleared it.
            if (QTableWidgetItem* item = RunsTable->item(row, column)) {
                QFont font = item->font();
                font.setBold(row == current);
                item->setFont(font);
            }
        }
        if (QTableWidgetItem* header = RunsTable->verticalHeaderItem(row))
            header->setText(row == current ? CurrentSettings() : QString());
    }
    // Bold text and the header's words can be wider than before, so the sizes are taken again.
    FitTable();
}

// Sizes columns and rows to their contents first, then adds up headers, sections and both frame
// edges. The scroll bars are off, so a cell beyond this minimum could not be reached.
void HeuristicsComparisonForm::FitTable() {
    RunsTable->resizeColumnsToContents();
    RunsTable->resizeRowsToContents();
    const int frame = 2 * RunsTable->frameWidth();
    const QHeaderView* rowHeader = RunsTable->verticalHeader();
    // The larger of the two widths keeps the room reserved for the current settings' text even
    // while no row shows it.
    RunsTable->setMinimumSize(std::max(rowHeader->sizeHint().width(), rowHeader->minimumWidth()) +
                                  RunsTable->horizontalHeader()->length() + frame,
                              RunsTable->horizontalHeader()->sizeHint().height() +
                                  RunsTable->verticalHeader()->length() + frame);
}

// The order of the cases matters: a running search comes first, then ends that could not be
// searched, and only then is the map of the run compared with the present one.
void HeuristicsComparisonForm::UpdateSummary() {
    if (!ran_)
        return;
    const QString start = ReplayDescription::CellName(start_.x, start_.y);
    const QString destination = ReplayDescription::CellName(destination_.x, destination_.y);
    if (runs_->busy()) {
        SetAnnouncedText(
            *SummaryLabel,
            tr("Searching from %1 to %2 over the whole maze\u2026").arg(start, destination));
    } else if (!runnable_) {
        SetAnnouncedText(*SummaryLabel, tr("The start %1 or the destination %2 is no longer a "
                                           "pathway of the maze: choose them "
                                           "again in the main window.")
                                            .arg(start, destination));
    } else if (ranMap_ == maze_.Zemelapis) {
        SetAnnouncedText(*SummaryLabel,
                         tr("From %1 to %2 on the current maze.").arg(start, destination));
    } else {
        SetAnnouncedText(*SummaryLabel, tr("From %1 to %2 on an earlier maze: the maze has "
                                           "changed since. Run again to compare on the "
                                           "current maze.")
                                            .arg(start, destination));
    }
}

// Reached from the button and from activating a cell. The table can be activated while the button
// is off, so its state is checked here too; the current row is -1 when no cell is current.
void HeuristicsComparisonForm::OpenButtonClick() {
    const int row = RunsTable->currentRow();
    if (OpenButton->isEnabled() && row >= 0 && row < kRows)
        emit runChosen(settings(row), records_[row]);
}
