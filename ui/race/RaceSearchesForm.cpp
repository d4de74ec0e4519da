// SPDX-License-Identifier: MIT
#include "ui/race/RaceSearchesForm.h"

#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "platform/SaveFileName.h"
#include "platform/ScreenReader.h"
#include "ui/inspector/ReplayDescription.h"
#include "ui/race/RaceAnimationDialog.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceRanking.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};
constexpr int kDefaultSpeed = 3; // index of 10 steps per second
constexpr int kLegendSwatch = 20;
constexpr int kLegendWidth = 210;
// The searches a race starts with after the depth-first search.
constexpr Algorithm kDefaultRace[] = {Algorithm::DepthFirst, Algorithm::BreadthFirst,
                                      Algorithm::AStar, Algorithm::GreedyBestFirst};

} // namespace

RaceSearchesForm::RaceSearchesForm(const MazeModel& maze, const MazePicture& picture,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze), mazePicture_(picture),
      playTimer_(new QTimer(this)) {
    setupUi(this);
    for (int count = 2; count <= kMostPanes; ++count)
        PanesCombo->addItem(QString::number(count), count);
    PanesCombo->setCurrentIndex(PanesCombo->findData(paneCount_));
    RegionCombo->addItem(tr("Search region"), static_cast<int>(Region::Search));
    RegionCombo->addItem(tr("Whole maze"), static_cast<int>(Region::Whole));
    for (const int speed : kSpeeds)
        SpeedCombo->addItem(tr("%n step(s) per second", nullptr, speed), speed);
    SpeedCombo->setCurrentIndex(kDefaultSpeed);
    playTimer_->setInterval(1000 / kSpeeds[kDefaultSpeed]);
    const QStringList columns = {tr("Search"),         tr("Found"),          tr("Path length"),
                                 tr("Shortest"),       tr("Cells expanded"), tr("Largest frontier"),
                                 tr("Steps to finish")};
    RankingTable->setColumnCount(static_cast<int>(columns.size()));
    RankingTable->setHorizontalHeaderLabels(columns);
    RankingTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RankingTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    RankingTable->horizontalHeader()->setStretchLastSection(false);
    RankingTable->verticalHeader()->setVisible(false);
    RankingTable->setFixedHeight(RankingTable->horizontalHeader()->sizeHint().height() +
                                 kMostPanes * RankingTable->verticalHeader()->defaultSectionSize() +
                                 2 * RankingTable->frameWidth());
    LegendLabel->setFixedWidth(kLegendWidth);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    // The default race: depth-first with the current settings, then the
    // searches that take the cell nearest the start or the destination.
    for (int index = 0; index < kMostPanes; ++index) {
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

    connect(PanesCombo, &QComboBox::currentIndexChanged, this,
            [this] { SetPaneCount(PanesCombo->currentData().toInt()); });
    connect(RegionCombo, &QComboBox::currentIndexChanged, this, &RaceSearchesForm::Rerun);
    connect(StepSlider, &QSlider::valueChanged, this, &RaceSearchesForm::ShowTime);
    connect(FirstButton, &QPushButton::clicked, this, [this] { ShowTime(0); });
    connect(BackButton, &QPushButton::clicked, this, [this] { ShowTime(time_ - 1); });
    connect(ForwardButton, &QPushButton::clicked, this, [this] { ShowTime(time_ + 1); });
    connect(LastButton, &QPushButton::clicked, this, [this] { ShowTime(length()); });
    connect(PlayButton, &QPushButton::clicked, this, &RaceSearchesForm::Play);
    connect(SpeedCombo, &QComboBox::currentIndexChanged, this, [this] {
        playTimer_->setInterval(1000 / std::max(1, SpeedCombo->currentData().toInt()));
    });
    connect(playTimer_, &QTimer::timeout, this, &RaceSearchesForm::PlayTimerTimer);
    connect(SaveButton, &QPushButton::clicked, this, &RaceSearchesForm::SaveButtonClick);
    connect(ExportAnimationButton, &QPushButton::clicked, this,
            &RaceSearchesForm::ExportAnimationClick);

    // The inspector's keys, wherever the focus is in the window.
    const auto key = [this](const QKeySequence& sequence, QPushButton* button) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    key(Qt::Key_Left, BackButton);
    key(Qt::Key_Right, ForwardButton);
    key(Qt::Key_Home, FirstButton);
    key(Qt::Key_End, LastButton);
    key(Qt::Key_Space, PlayButton);
    key(QKeySequence::Save, SaveButton);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    Rerun();
}

RaceSearchesForm::~RaceSearchesForm() = default;

bool RaceSearchesForm::Race(Cell start, Cell destination) {
    if (!maze_.Selectable(start.x, start.y) || !maze_.Selectable(destination.x, destination.y))
        return false;
    hasEnds_ = true;
    start_ = start;
    destination_ = destination;
    map_ = maze_.Zemelapis;
    time_ = 0;
    Rerun();
    return true;
}

void RaceSearchesForm::SetPaneCount(int count) {
    paneCount_ = std::clamp(count, 2, kMostPanes);
    {
        const QSignalBlocker block(PanesCombo);
        PanesCombo->setCurrentIndex(PanesCombo->findData(paneCount_));
    }
    // Four in two rows of two; fewer side by side.
    const int columns = paneCount_ == 4 ? 2 : paneCount_;
    for (RacePane* pane : panes_)
        PanesGrid->removeWidget(pane);
    for (int index = 0; index < kMostPanes; ++index) {
        RacePane* pane = panes_[static_cast<std::size_t>(index)];
        pane->setVisible(index < paneCount_);
        if (index < paneCount_)
            PanesGrid->addWidget(pane, index / columns, index % columns);
    }
    for (int line = 0; line < kMostPanes; ++line) {
        PanesGrid->setColumnStretch(line, line < columns ? 1 : 0);
        PanesGrid->setRowStretch(line, line < (paneCount_ + columns - 1) / columns ? 1 : 0);
    }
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
    RegionCombo->setCurrentIndex(RegionCombo->findData(static_cast<int>(region)));
}

void RaceSearchesForm::Rerun() {
    SetPlaying(false);
    ready_ = false;
    timeline_.Clear();
    EnableTimeline(false);
    RankingTable->setRowCount(0);
    RankingLabel->clear();
    TimeLabel->clear();
    if (!hasEnds_) {
        EndsLabel->clear();
        for (RacePane* pane : panes_)
            pane->Clear(QString());
        SetAnnouncedText(*NoteLabel,
                         tr("No start and destination yet. Choose Mode > Orvanta and click a "
                            "start cell and a destination cell (or open an example from File > "
                            "Examples); the race then runs on them."));
        UpdateLegend();
        return;
    }
    EndsLabel->setText(tr("From (%1,%2) to (%3,%4)")
                           .arg(start_.x)
                           .arg(start_.y)
                           .arg(destination_.x)
                           .arg(destination_.y));
    NoteLabel->clear();
    for (int index = 0; index < paneCount_; ++index)
        pane(index).Run(map_, maze_.PaieskosRibaX, maze_.PaieskosRibaY,
                        {start_, destination_, settings(index)});
    UpdateLegend();
    UpdateBusy();
}

void RaceSearchesForm::EnableTimeline(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{StepSlider, FirstButton, BackButton,
                                                            PlayButton, ForwardButton, LastButton,
                                                            SaveButton, ExportAnimationButton})
        control->setEnabled(on);
}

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

void RaceSearchesForm::UpdateBusy() {
    const bool busy = searching();
    SetAnnouncedText(*BusyLabel, busy ? tr("Searching\u2026") : QString());
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void RaceSearchesForm::PaneFinished() {
    UpdateBusy();
    if (searching())
        return;
    timeline_.Clear();
    for (int index = 0; index < paneCount_; ++index)
        timeline_.AddLane(pane(index).recording().kinds());
    ready_ = true;
    EnableTimeline(true);
    {
        const QSignalBlocker block(StepSlider);
        StepSlider->setRange(0, length());
    }
    UpdateTextures();
    UpdateNote();
    ShowTime(time_);
}

void RaceSearchesForm::ShowTime(int time) {
    if (!ready_)
        return;
    time_ = std::clamp(time, 0, length());
    {
        const QSignalBlocker block(StepSlider);
        StepSlider->setValue(time_);
    }
    for (int index = 0; index < paneCount_; ++index)
        pane(index).ShowStep(timeline_.StepAt(index, time_), timeline_.DoneAt(index, time_),
                             timeline_.units(index));
    SetAnnouncedText(*TimeLabel, tr("Step %L1 of %L2").arg(time_).arg(length()));
    UpdateRanking();
}

QString RaceSearchesForm::PaneName(int index) const {
    const SearchSettings chosen = settings(index);
    QString name = ReplayDescription::Name(chosen.algorithm);
    if (chosen.algorithm == Algorithm::DepthFirst)
        name +=
            QStringLiteral(" (%1, %2)")
                .arg(chosen.distanceOrder ? tr("distance ordering") : tr("table order"),
                     chosen.loopElimination ? tr("loop elimination") : tr("no loop elimination"));
    return name;
}

void RaceSearchesForm::UpdateRanking() {
    RankingTable->setRowCount(0);
    // Until the end the panes take the table's room.
    RankingTable->setVisible(time_ >= length());
    if (time_ < length()) {
        RankingLabel->setText(
            tr("The ranking shows once every search has finished (End jumps there)."));
        return;
    }
    std::vector<RaceRanking::Row> rows;
    for (int index = 0; index < paneCount_; ++index) {
        const RacePane& shown = pane(index);
        rows.push_back(RaceRanking::Of(index, PaneName(index), shown.result(),
                                       shown.replay() ? timeline_.units(index) : -1));
    }
    rows = RaceRanking::Rank(std::move(rows));
    RankingTable->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const RaceRanking::Row& r = rows[static_cast<std::size_t>(row)];
        const QString cells[] = {
            QStringLiteral("%1. %2").arg(row + 1).arg(r.name),
            r.found ? tr("yes") : tr("no"),
            r.found ? QLocale().toString(r.length) : QStringLiteral("\u2013"),
            r.found ? (r.shortest ? tr("yes") : tr("no")) : QStringLiteral("\u2013"),
            QLocale().toString(r.expanded),
            QLocale().toString(r.largest),
            r.steps < 0 ? QStringLiteral("\u2013") : QLocale().toString(r.steps)};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            RankingTable->setItem(row, column, item);
        }
    }
    SetAnnouncedText(*RankingLabel,
                     RaceRanking::Sentence(rows, settings(0).region == Region::Search));
}

void RaceSearchesForm::UpdateLegend() {
    std::vector<Algorithm> shown;
    for (int index = 0; index < paneCount_; ++index) {
        const Algorithm algorithm = settings(index).algorithm;
        if (std::find(shown.begin(), shown.end(), algorithm) == shown.end())
            shown.push_back(algorithm);
    }
    if (wallKey_ == 0)
        return;
    LegendLabel->setPixmap(
        QPixmap::fromImage(legendPicture_.Legend(shown, kLegendSwatch, LegendLabel->width())));
}

void RaceSearchesForm::UpdateTextures() {
    const QImage& wall = mazePicture_.SienosBitmap;
    const QImage& pathway = mazePicture_.TakoBitmap;
    if (wall.cacheKey() == wallKey_ && pathway.cacheKey() == pathwayKey_)
        return;
    wallKey_ = wall.cacheKey();
    pathwayKey_ = pathway.cacheKey();
    legendPicture_.SetTextures(wall, pathway);
    for (RacePane* pane : panes_)
        pane->SetTextures(wall, pathway);
    UpdateLegend();
}

void RaceSearchesForm::UpdateNote() {
    if (!ready_)
        return;
    const bool earlier = map_ != maze_.Zemelapis;
    SetAnnouncedText(*NoteLabel,
                     earlier ? tr("This race ran on an earlier maze: the maze has changed since. "
                                  "Search again in the main window to race on it.")
                             : QString());
}

void RaceSearchesForm::OpenPane(int index) {
    if (!ready_ || index >= paneCount_)
        return;
    if (map_ != maze_.Zemelapis) {
        UpdateNote();
        return;
    }
    SetPlaying(false);
    emit inspect(pane(index).request(), std::max(0, timeline_.StepAt(index, time_)));
}

void RaceSearchesForm::MazeRedrawn() {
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
    SetPlaying(false);
    QWidget::closeEvent(event);
}

bool RaceSearchesForm::playing() const {
    return playTimer_->isActive();
}

void RaceSearchesForm::Play() {
    if (!ready_)
        return;
    if (!playing() && time_ >= length())
        ShowTime(0);
    SetPlaying(!playing());
}

void RaceSearchesForm::SetPlaying(bool on) {
    if (on)
        playTimer_->start();
    else
        playTimer_->stop();
    // The button says what pressing it will do.
    PlayButton->setText(on ? tr("Pause") : tr("Play"));
    PlayButton->setAccessibleName(PlayButton->text());
}

void RaceSearchesForm::PlayTimerTimer() {
    ShowTime(time_ + 1);
    if (time_ >= length())
        SetPlaying(false);
}

QImage RaceSearchesForm::CurrentPicture() {
    return grab().toImage();
}

bool RaceSearchesForm::SavePicture(const QString& fileName) {
    return ready_ && CurrentPicture().save(fileName, "PNG");
}

void RaceSearchesForm::SaveButtonClick() {
    SetPlaying(false);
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
    SetPlaying(false);
    auto* dialog = new RaceAnimationDialog(*this, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RaceAnimationDialog::exported, this, [this](const QString& path) {
        SetAnnouncedText(
            *NoteLabel, tr("The animation was written to %1.").arg(QDir::toNativeSeparators(path)));
    });
    dialog->open();
}
