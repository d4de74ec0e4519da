// SPDX-License-Identifier: MIT
#include "ui/race/RaceSearchesForm.h"

#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "platform/SaveFileName.h"
#include "platform/ScreenReader.h"
#include "platform/TextRoom.h"
#include "ui/playback/Playback.h"
#include "ui/race/RaceAnimationDialog.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceRanking.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>

namespace {

// Runs up to four searches over one maze and replays them in step. A change of ends, region, pane
// count or settings ends in Rerun, which drops the old results and starts a search in each shown
// pane; PaneFinished waits for the last of them, gathers the lanes into the timeline and sets
// ready_. Only then does ShowTime move the panes, their counts and the ranking to a step, as the
// playback controls ask. A race on an earlier maze can still be watched, but its panes no longer
// open in the inspector.
constexpr int kLegendSwatch = 20;
constexpr int kLegendWidth = 210;
// The searches a race starts with after the depth-first search.
constexpr Algorithm kDefaultRace[] = {Algorithm::DepthFirst, Algorithm::BreadthFirst,
                                      Algorithm::AStar, Algorithm::GreedyBestFirst};

} // namespace

RaceSearchesForm::RaceSearchesForm(const MazeModel& maze, const MazePicture& picture,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze), mazePicture_(picture) {
    setupUi(this);
    // Playback takes widgets that setupUi has just made, and Rerun uses it, so it is made between
    // the two.
    playback_ = new Playback(*this,
                             {StepSlider, FirstButton, BackButton, PlayButton, ForwardButton,
                              LastButton, SaveButton, SpeedCombo, BusyLabel, NoteLabel},
                             Playback::kRaceSpeed,
                             tr("This race ran on an earlier maze: the maze has changed since. "
                                "Search again in the main window to race on it."));
    for (int count = 2; count <= kMostPanes; ++count)
        PanesCombo->addItem(QString::number(count), count);
    PanesCombo->setCurrentIndex(PanesCombo->findData(paneCount_));
    RegionCombo->addItem(tr("Search region"), static_cast<int>(Region::Search));
    RegionCombo->addItem(tr("Whole maze"), static_cast<int>(Region::Whole));
    const QStringList columns = RaceRanking::Titles();
    RankingTable->setColumnCount(static_cast<int>(columns.size()));
    RankingTable->setHorizontalHeaderLabels(columns);
    RankingTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RankingTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    RankingTable->horizontalHeader()->setStretchLastSection(false);
    RankingTable->verticalHeader()->setVisible(false);
    // Rows a line of text high: the table keeps its room during the whole
    // race, empty until the end, so it takes as little as it can.
    const int row = fontMetrics().height() + 4;
    RankingTable->verticalHeader()->setMinimumSectionSize(row);
    RankingTable->verticalHeader()->setDefaultSectionSize(row);
    RankingTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Header, one row for each possible pane and the frame above and below: with rows 20 pixels
    // high the rows take 4 * 20 = 80, whatever number of panes is shown.
    RankingTable->setFixedHeight(RankingTable->horizontalHeader()->sizeHint().height() +
                                 kMostPanes * row + 2 * RankingTable->frameWidth());
    countsRoom_ = new TextRoom(this);
    rankingRoom_ = new TextRoom(this);
    rankingRoom_->SetLabels({RankingLabel});
    LegendLabel->setFixedWidth(kLegendWidth);

    // The default race: depth-first with the current settings, then the
    // searches that take the cell nearest the start or the destination.
    for (int index = 0; index < kMostPanes; ++index) {
        // All four panes are made here and kept; SetPaneCount only shows, hides and places them,
        // so a hidden pane keeps its choice of search.
        auto* pane = new RacePane(PanesWidget);
        SearchSettings settings;
        settings.algorithm = kDefaultRace[index];
        settings.distanceOrder = maze_.Apriori;
        settings.loopElimination = maze_.KelioKilpuApkarpymas;
        pane->SetSettings(settings);
        panes_.push_back(pane);
        connect(pane, &RacePane::settingsChanged, this, &RaceSearchesForm::Rerun);
        connect(pane, &RacePane::finished, this, &RaceSearchesForm::PaneFinished);
        connect(pane, &RacePane::openRequested, this, [this, index] { OpenPane(index); });
        connect(pane, &RacePane::scaleChanged, this, &RaceSearchesForm::UpdateLegend);
    }
    // Tab goes through the panes, each picture after its choice, before the
    // timeline.
    QWidget* previous = RegionCombo;
    for (RacePane* pane : panes_)
        for (QWidget* next : std::initializer_list<QWidget*>{
                 pane->AlgorithmCombo, pane->DistanceOrderCheck, pane->LoopEliminationCheck,
                 pane->View, pane->CountsLabel}) {
            setTabOrder(previous, next);
            previous = next;
        }
    setTabOrder(previous, StepSlider);
    SetPaneCount(paneCount_);

    // Connected only now: filling the combo boxes above changes their current index, and a slot
    // run then would reach for panes not made yet.
    connect(PanesCombo, &QComboBox::currentIndexChanged, this,
            [this] { SetPaneCount(PanesCombo->currentData().toInt()); });
    connect(RegionCombo, &QComboBox::currentIndexChanged, this, &RaceSearchesForm::Rerun);
    connect(playback_, &Playback::stepWanted, this, &RaceSearchesForm::ShowTime);
    connect(SaveButton, &QPushButton::clicked, this, &RaceSearchesForm::SaveButtonClick);
    connect(ExportAnimationButton, &QPushButton::clicked, this,
            &RaceSearchesForm::ExportAnimationClick);

    Rerun();
}

RaceSearchesForm::~RaceSearchesForm() = default;

bool RaceSearchesForm::Race(Cell start, Cell destination, std::optional<Region> region) {
    // Both ends are checked before anything is touched, so a refused race leaves the one shown as
    // it was.
    if (!maze_.Selectable(start.x, start.y) || !maze_.Selectable(destination.x, destination.y))
        return false;
    if (region) {
        // Chosen quietly: the race runs once below, on the new ends.
        const QSignalBlocker block(RegionCombo);
        SetRegion(*region);
    }
    run_.hasEnds = true;
    run_.start = start;
    run_.destination = destination;
    // The maze is taken here and not in Rerun, so that changing a pane's search or the region
    // races on the same maze as before.
    run_.map = maze_.Zemelapis;
    time_ = 0;
    Rerun();
    return true;
}

bool RaceSearchesForm::Race(Cell start, Cell destination, const SearchSettings& example) {
    // Checked here too, since the panes are changed before the other Race could refuse.
    if (!maze_.Selectable(start.x, start.y) || !maze_.Selectable(destination.x, destination.y))
        return false;
    // Every pane, shown or not, keeps them: one turned to depth-first later
    // searches as the example does too.
    for (RacePane* pane : panes_)
        pane->SetDepthFirst(example.distanceOrder, example.loopElimination);
    return Race(start, destination, example.region);
}

void RaceSearchesForm::SetPaneCount(int count) {
    paneCount_ = std::clamp(count, 2, kMostPanes);
    {
        // The combo box may be what called this; blocked, it does not call back when another
        // caller's count is set in it.
        const QSignalBlocker block(PanesCombo);
        PanesCombo->setCurrentIndex(PanesCombo->findData(paneCount_));
    }
    // Four in two rows of two; fewer side by side.
    const int columns = paneCount_ == 4 ? 2 : paneCount_;
    // Every pane leaves the grid first, as its place depends on the number of columns; the layout
    // gives up the widget without deleting it.
    for (RacePane* pane : panes_)
        PanesGrid->removeWidget(pane);
    for (int index = 0; index < kMostPanes; ++index) {
        RacePane* pane = panes_[static_cast<std::size_t>(index)];
        pane->setVisible(index < paneCount_);
        // Counted from 0, pane 3 of four goes to row 3 / 2 = 1 and column 3 % 2 = 1; pane 2 of
        // three goes to row 0, column 2.
        if (index < paneCount_)
            PanesGrid->addWidget(pane, index / columns, index % columns);
    }
    // All four possible rows and columns are set, so that those used by an earlier layout give
    // their room back. The rows are rounded up: (4 + 2 - 1) / 2 = 2 for four panes, (3 + 3 - 1) /
    // 3 = 1 for three.
    for (int line = 0; line < kMostPanes; ++line) {
        PanesGrid->setColumnStretch(line, line < columns ? 1 : 0);
        PanesGrid->setRowStretch(line, line < (paneCount_ + columns - 1) / columns ? 1 : 0);
    }
    std::vector<QLabel*> counts;
    for (int index = 0; index < paneCount_; ++index)
        counts.push_back(pane(index).CountsLabel);
    countsRoom_->SetLabels(counts);
    Rerun();
}

SearchSettings RaceSearchesForm::settings(int index) const {
    return pane(index).settings(static_cast<Region>(RegionCombo->currentData().toInt()));
}

void RaceSearchesForm::Choose(int index, const SearchSettings& settings) {
    pane(index).SetSettings(settings);
    Rerun();
}

void RaceSearchesForm::SetRegion(Region region) {
    // Changing the index runs the race again through the combo box's signal, unless the caller has
    // blocked it; choosing the region already chosen runs nothing.
    RegionCombo->setCurrentIndex(RegionCombo->findData(static_cast<int>(region)));
}

// Drops the results and starts the searches again on the maze and ends held in run_. time_ is left
// alone, so that a race run again with other settings comes back at the step that was shown; only
// new ends set it to 0.
void RaceSearchesForm::Rerun() {
    playback_->SetPlaying(false);
    // Until PaneFinished sets it again, ShowTime, OpenPane and SavePicture turn their callers
    // away, so none of them shows a half-finished race.
    ready_ = false;
    run_.timeline.Clear();
    run_.region = static_cast<Region>(RegionCombo->currentData().toInt());
    run_.lanes.clear();
    run_.lanes.resize(static_cast<std::size_t>(paneCount_));
    for (int index = 0; index < paneCount_; ++index)
        run_.lanes[static_cast<std::size_t>(index)].settings = settings(index);
    EnableTimeline(false);
    RankingTable->setRowCount(0);
    RankingLabel->clear();
    TimeLabel->clear();
    if (!run_.hasEnds) {
        EndsLabel->clear();
        for (RacePane* pane : panes_)
            pane->Clear(QString());
        SetAnnouncedText(*NoteLabel,
                         tr("No start and destination yet. Choose Mode > Orvanta and click a "
                            "start cell and a destination cell, or open an example from File > "
                            "Examples and press \u201cRace searches on them\u201d; the race "
                            "then runs on them."));
        UpdateLegend();
        return;
    }
    EndsLabel->setText(tr("From (%1,%2) to (%3,%4)")
                           .arg(run_.start.x)
                           .arg(run_.start.y)
                           .arg(run_.destination.x)
                           .arg(run_.destination.y));
    NoteLabel->clear();
    for (int index = 0; index < paneCount_; ++index)
        pane(index).Run(run_.map, maze_.PaieskosRibaX, maze_.PaieskosRibaY,
                        {run_.start, run_.destination, run_.lanes[index].settings});
    UpdateLegend();
    playback_->SetBusy(searching());
}

void RaceSearchesForm::EnableTimeline(bool on) {
    playback_->Enable(on);
    ExportAnimationButton->setEnabled(on);
}

// Counts the shown panes alone: a search still running in a hidden one does not hold the race up.
bool RaceSearchesForm::searching() const {
    for (int index = 0; index < paneCount_; ++index)
        if (pane(index).searching())
            return true;
    return false;
}

bool RaceSearchesForm::WaitForRace(int milliseconds) {
    for (int index = 0; index < paneCount_; ++index)
        if (!pane(index).Wait(milliseconds))
            return false;
    return true;
}

// Runs whenever a pane finishes. While another shown pane still searches it only refreshes the
// busy state; the last one to finish builds the race.
void RaceSearchesForm::PaneFinished() {
    playback_->SetBusy(searching());
    if (searching())
        return;
    run_.timeline.Clear();
    // Lanes join in pane order, since StepAt, DoneAt and units are asked by pane index.
    for (int index = 0; index < paneCount_; ++index) {
        RaceRun::Lane& lane = run_.lanes[static_cast<std::size_t>(index)];
        lane = pane(index).lane();
        run_.timeline.AddLane(lane.recording->raceSteps());
    }
    // Set before the calls below, as UpdateNote and ShowTime return at once without it.
    ready_ = true;
    UpdateRoom();
    EnableTimeline(true);
    playback_->SetLast(length());
    // The window may be hidden, and MazeRedrawn does nothing then; run_ still needs the textures
    // for its animation.
    UpdateTextures();
    UpdateNote();
    ShowTime(time_);
}

void RaceSearchesForm::ShowTime(int time) {
    if (!ready_)
        return;
    // A step kept from a longer race is cut to this one: 50 in a race of 30 steps shows 30.
    time_ = std::clamp(time, 0, length());
    playback_->Show(time_);
    for (int index = 0; index < paneCount_; ++index)
        pane(index).ShowStep(timeline().StepAt(index, time_), timeline().DoneAt(index, time_),
                             timeline().units(index));
    SetAnnouncedText(*TimeLabel, TimeText(time_));
    UpdateRanking();
}

QString RaceSearchesForm::PaneName(int index) const {
    return RacePane::Name(settings(index));
}

void RaceSearchesForm::UpdateRanking() {
    RankingTable->setRowCount(0);
    // The table stays empty until the last step. A race of length 0 is at its end at step 0 and is
    // ranked at once.
    if (time_ < length()) {
        RankingLabel->setText(WaitingText());
        return;
    }
    const std::vector<RaceRanking::Row> rows = RaceRanking::Ranked(run_);
    RankingTable->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const QStringList cells = RaceRanking::Cells(rows[static_cast<std::size_t>(row)], row + 1);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            RankingTable->setItem(row, column, item);
        }
    }
    SetAnnouncedText(*RankingLabel, RaceRanking::Sentence(rows, run_.region == Region::Search));
}

QString RaceSearchesForm::TimeText(int time) const {
    return tr("Step %L1 of %L2").arg(time).arg(length());
}

QString RaceSearchesForm::WaitingText() {
    return tr("The ranking shows once every search has finished (End jumps there).");
}

void RaceSearchesForm::UpdateRoom() {
    // The step's number grows by digits along the timeline's row: the row
    // keeps the width of the last step's, or the window would widen.
    TimeLabel->setMinimumWidth(TimeLabel->fontMetrics().horizontalAdvance(TimeText(length())));
    QStringList counts;
    for (int index = 0; index < paneCount_; ++index)
        counts << pane(index).WidestCounts(timeline().units(index));
    countsRoom_->SetTexts(counts);
    // These are the two texts UpdateRanking puts on the ranking's line; the sentence is made from
    // the lanes, so they must be gathered before this runs.
    rankingRoom_->SetTexts({WaitingText(), RaceRanking::Sentence(RaceRanking::Ranked(run_),
                                                                 run_.region == Region::Search)});
}

void RaceSearchesForm::UpdateLegend() {
    // Each search as its pane draws it.
    std::vector<ReplayLegend::Search> shown;
    for (int index = 0; index < paneCount_; ++index)
        shown.push_back({settings(index), pane(index).scale()});
    // The key is 0 until UpdateTextures has run: before that there are no textures to draw the
    // legend with, and that method calls here again.
    if (wallKey_ == 0)
        return;
    LegendLabel->setPixmap(
        QPixmap::fromImage(legendPicture_.Legend(shown, kLegendSwatch, LegendLabel->width())));
}

void RaceSearchesForm::UpdateTextures() {
    const QImage& wall = mazePicture_.SienosBitmap;
    const QImage& pathway = mazePicture_.TakoBitmap;
    // An image's cache key changes with its contents, so equal keys mean that the panes and the
    // legend already have these textures.
    if (wall.cacheKey() == wallKey_ && pathway.cacheKey() == pathwayKey_)
        return;
    wallKey_ = wall.cacheKey();
    pathwayKey_ = pathway.cacheKey();
    run_.wall = wall;
    run_.pathway = pathway;
    legendPicture_.SetTextures(wall, pathway);
    for (RacePane* pane : panes_)
        pane->SetTextures(wall, pathway);
    UpdateLegend();
}

void RaceSearchesForm::UpdateNote() {
    if (ready_)
        playback_->ShowEarlier(run_.map != maze_.Zemelapis);
}

void RaceSearchesForm::OpenPane(int index) {
    if (!ready_ || index >= paneCount_)
        return;
    // The recorded step belongs to run_.map and would not match another maze, so the note is
    // brought up to date and the inspector is not opened.
    if (run_.map != maze_.Zemelapis) {
        UpdateNote();
        return;
    }
    playback_->SetPlaying(false);
    // A step below 0 is raised to 0: -1 opens the inspector at step 0.
    emit inspect(pane(index).request(), std::max(0, timeline().StepAt(index, time_)));
}

void RaceSearchesForm::MazeRedrawn() {
    // A hidden race skips the work; showEvent makes up for it.
    if (!isVisible())
        return;
    UpdateTextures();
    UpdateNote();
}

void RaceSearchesForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateTextures();
    UpdateNote();
}

void RaceSearchesForm::closeEvent(QCloseEvent* event) {
    playback_->SetPlaying(false);
    QWidget::closeEvent(event);
}

bool RaceSearchesForm::playing() const {
    return playback_->playing();
}

QImage RaceSearchesForm::CurrentPicture() {
    return grab().toImage();
}

bool RaceSearchesForm::SavePicture(const QString& fileName) {
    return ready_ && CurrentPicture().save(fileName, "PNG");
}

void RaceSearchesForm::SaveButtonClick() {
    // Stopped first, so that the picture shows the step at which the button was pressed, however
    // long choosing the name takes.
    playback_->SetPlaying(false);
    const QString fileName = AskSaveFileName(this, tr("Save the race's picture"),
                                             tr("PNG pictures (*.png)"), QStringLiteral("png"));
    if (fileName.isEmpty())
        return;
    if (!SavePicture(fileName))
        SetAnnouncedText(
            *NoteLabel,
            tr("The picture could not be saved to %1.").arg(QDir::toNativeSeparators(fileName)));
}

void RaceSearchesForm::ExportAnimationClick() {
    playback_->SetPlaying(false);
    // open() returns at once and the dialog outlives this call, so it is made on the heap and
    // deletes itself when closed.
    auto* dialog = new RaceAnimationDialog(run_, time_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RaceAnimationDialog::exported, this, [this](const QString& path) {
        SetAnnouncedText(
            *NoteLabel, tr("The animation was written to %1.").arg(QDir::toNativeSeparators(path)));
    });
    dialog->open();
}
