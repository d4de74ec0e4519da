// SPDX-License-Identifier: MIT
#include "ui/inspector/InspectorForm.h"

#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/StepFacts.h"
#include "picture/MazePicture.h"
#include "platform/SaveFileName.h"
#include "platform/ScreenReader.h"
#include "ui/inspector/BackgroundSearch.h"
#include "ui/inspector/DepthFirstChecks.h"
#include "ui/inspector/EndPlacement.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/inspector/ReplayDescription.h"
#include "ui/inspector/StepPanel.h"
#include "ui/playback/Playback.h"

#include <QDir>
#include <QShortcut>

// The legend's swatches, in pixels.
constexpr int kLegendSwatch = 22;

// Keeps references to `maze` and `picture`, which must outlive the form. The controls are filled
// first, then connected, and an empty record is loaded last, so that each slot finds its helpers
// made.
InspectorForm::InspectorForm(const MazeModel& maze, const MazePicture& picture, QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze), mazePicture_(picture),
      search_(new BackgroundSearch(this)) {
    setupUi(this);
    checks_ = new DepthFirstChecks(*DistanceOrderCheck, *LoopEliminationCheck, this);
    playback_ =
        new Playback(*this,
                     {StepSlider, FirstButton, BackButton, PlayButton, ForwardButton, LastButton,
                      SaveButton, SpeedCombo, BusyLabel, NoteLabel},
                     Playback::kSearchSpeed,
                     tr("This is a search on an earlier maze: the maze has changed since."));
    // The enum value goes along as item data; chosen() and SetChoice work by it and not by the
    // translated name or the position.
    for (const Algorithm algorithm : kAlgorithms)
        AlgorithmCombo->addItem(ReplayDescription::Name(algorithm), static_cast<int>(algorithm));
    RegionCombo->addItem(tr("Search region"), static_cast<int>(Region::Search));
    RegionCombo->addItem(tr("Whole maze"), static_cast<int>(Region::Whole));
    SettingsLabel->setToolTip(
        tr("The settings of Options > Program settings that this search ran with: distance "
           "ordering is \u201cUse apriori knowledge about final destination point\u201d, loop "
           "elimination \u201cUse elimination of small loops in the path\u201d."));
    panel_ = std::make_unique<StepPanel>(
        StepPanel::Widgets{Panel, StepLabel, CountsLabel, StackList, DirectionsLabel, ResultLabel,
                           NoteLabel, PseudocodeLabel, PseudocodeList, StackLabel, LegendLabel});
    panel_->LayOut(font());

    connect(playback_, &Playback::stepWanted, this, &InspectorForm::ShowStep);
    connect(SaveButton, &QPushButton::clicked, this, &InspectorForm::SaveButtonClick);
    connect(ExportAnimationButton, &QPushButton::clicked, this,
            &InspectorForm::ExportAnimationClick);
    connect(PrintHandoutButton, &QPushButton::clicked, this, &InspectorForm::PrintHandoutClick);
    connect(View, &InspectorView::resized, this, &InspectorForm::Redraw);
    // Connected after the combos are filled: adding the first item changes the current index and
    // would otherwise start a Rerun too early.
    connect(AlgorithmCombo, &QComboBox::currentIndexChanged, this, &InspectorForm::Rerun);
    connect(RegionCombo, &QComboBox::currentIndexChanged, this, &InspectorForm::Rerun);
    connect(checks_, &DepthFirstChecks::toggled, this, &InspectorForm::Rerun);
    connect(search_, &BackgroundSearch::finished, this, &InspectorForm::SearchFinished);
    connect(View, &InspectorView::pressed, this, &InspectorForm::PicturePressed);
    connect(View, &InspectorView::released, this, &InspectorForm::PictureReleased);
    connect(search_, &BackgroundSearch::busyChanged, playback_, &Playback::SetBusy);

    // Ctrl moves the creature by keys, Ctrl+Shift the carrot, in the
    // direction table's order.
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    // Eight shortcuts, two ends by four directions. Each lambda copies its own pair, and
    // `direction` is the index that EndPlacement::Next uses in the direction table.
    for (int direction = 0; direction < 4; ++direction) {
        for (const bool carrot : {false, true}) {
            const Qt::KeyboardModifiers modifiers =
                Qt::ControlModifier | (carrot ? Qt::ShiftModifier : Qt::NoModifier);
            auto* nudge =
                new QShortcut(QKeySequence(QKeyCombination(modifiers, arrows[direction])), this);
            nudge->setContext(Qt::WindowShortcut);
            connect(nudge, &QShortcut::activated, this,
                    [this, carrot, direction] { Nudge(carrot, direction); });
        }
    }

    // Puts the form in its empty state by the usual way: Rerun finds no record, starts no search,
    // and sets recording_, which ShowReplay needs.
    Load(Recording());
}

// Defined here, where StepPanel is a complete type, as destroying a unique_ptr to it requires.
InspectorForm::~InspectorForm() = default;

// Keeps the algorithm and region now chosen. Rerun then shows the record itself if it matches
// them, or starts the chosen search between the record's ends.
void InspectorForm::Load(const Recording& record) {
    Keep(record);
    // The depth-first settings follow the search loaded.
    checks_->Set(record_.kept() && record_.timeline()->settings.distanceOrder,
                 record_.kept() && record_.timeline()->settings.loopElimination);
    Rerun();
}

// Takes the record, its ends and its result together and shows nothing; the caller has to Rerun.
// An empty record resets the ends and the result. Later moves change start_ and destination_ but
// not record_, which is how Rerun knows that the ends have moved.
void InspectorForm::Keep(const Recording& record) {
    record_ = record;
    const TimelineRecord* kept = record_.timeline();
    start_ = kept ? kept->start : Cell();
    destination_ = kept ? kept->destination : Cell();
    recordResult_ = kept ? PathFinder::ResultOf(*kept) : SearchResult();
}

// Prefers the recording on show when it is the main window's own search, then the record loaded,
// then a static empty one, so there is always something to refer to. The reference can point into
// a member: do not hold it across a load or a new search.
const TimelineRecord& InspectorForm::record() const {
    static const TimelineRecord none;
    if (own() && recording_->timeline())
        return *recording_->timeline();
    return record_.timeline() ? *record_.timeline() : none;
}

// What the controls say now. While a background search runs, the replay on show may still be of an
// earlier choice.
SearchSettings InspectorForm::chosen() const {
    SearchSettings settings;
    settings.algorithm = static_cast<Algorithm>(AlgorithmCombo->currentData().toInt());
    settings.region = static_cast<Region>(RegionCombo->currentData().toInt());
    settings.distanceOrder = checks_->distanceOrder();
    settings.loopElimination = checks_->loopElimination();
    return settings;
}

void InspectorForm::Load(const Recording& record, const SearchSettings& settings) {
    Keep(record);
    // One run only: the search chosen before never starts on these ends.
    SetChoice(settings);
    Rerun();
}

// Without the blockers each combo would call Rerun as it changes, with the choice only half set.
// Callers run the search once themselves afterwards.
void InspectorForm::SetChoice(const SearchSettings& settings) {
    const QSignalBlocker blocks[] = {QSignalBlocker(AlgorithmCombo), QSignalBlocker(RegionCombo)};
    AlgorithmCombo->setCurrentIndex(AlgorithmCombo->findData(static_cast<int>(settings.algorithm)));
    RegionCombo->setCurrentIndex(RegionCombo->findData(static_cast<int>(settings.region)));
    checks_->Set(settings.distanceOrder, settings.loopElimination);
}

void InspectorForm::Choose(const SearchSettings& settings) {
    SetChoice(settings);
    Rerun();
}

// False when no record is loaded or either end cannot be selected, with nothing changed. Ends that
// stay where they are count as success but neither search again nor emit endsMoved. On a real move
// the new ends are stored before Rerun reads them, and the signal comes last.
bool InspectorForm::MoveEnds(Cell start, Cell destination) {
    if (!record_.kept() || !maze_.Selectable(start.x, start.y) ||
        !maze_.Selectable(destination.x, destination.y))
        return false;
    if (start == start_ && destination == destination_)
        return true;
    start_ = start;
    destination_ = destination;
    Rerun();
    emit endsMoved(start_, destination_);
    return true;
}

// Without a trail the picture maps the point itself. With one the cell is a division by the whole
// side: at 4 pixels a cell, point (14,9) is cell (3,2). Empty when there is no replay or the point
// is off the maze.
std::optional<Cell> InspectorForm::CellAt(QPoint point) const {
    if (!replay_ || !replayPicture_.trailShown())
        return replay_ ? replayPicture_.CellAt(point) : std::nullopt;
    // The trail's cells are whole pixels: any cell of the maze beside it.
    const int side = static_cast<int>(replayPicture_.cell());
    // Cells under a pixel give a side of 0, which must not be divided by. A negative point is
    // refused before the division, which rounds towards zero and would take -1 for cell 0.
    if (side <= 0 || point.x() < 0 || point.y() < 0)
        return std::nullopt;
    const Cell cell{point.x() / side, point.y() / side};
    if (!maze_.Zemelapis.contains(cell.x, cell.y))
        return std::nullopt;
    return cell;
}

// dragging_ remembers the end picked up until the release: 1 the start, 2 the destination, 0 none.
void InspectorForm::PicturePressed(QPoint point) {
    dragging_ = EndPlacement::EndAt(point, CellSide(), start_, destination_);
    if (dragging_ != 0)
        View->setCursor(Qt::ClosedHandCursor);
}

void InspectorForm::PictureReleased(QPoint point) {
    // Copied and cleared before anything else, so that every way out below ends the drag and
    // restores the cursor.
    const int end = dragging_;
    dragging_ = 0;
    View->unsetCursor();
    const std::optional<Cell> dropped = CellAt(point);
    if (end == 0 || !dropped)
        return;
    // On small cells a drop near a pathway is moved onto it; otherwise the cell stays as dropped
    // and MoveEnds may refuse it.
    const Cell cell = EndPlacement::Landing(maze_.Zemelapis, *dropped, CellSide());
    // The end not dragged is passed back unchanged. On a refusal both ends stay, and the note
    // names the cell refused and the one kept.
    if (!(end == 1 ? MoveEnds(cell, destination_) : MoveEnds(start_, cell)))
        SetAnnouncedText(
            *NoteLabel,
            (end == 1 ? tr("%1 is no pathway: the start stays at %2.")
                      : tr("%1 is no pathway: the destination stays at %2."))
                .arg(ReplayDescription::CellName(cell.x, cell.y),
                     end == 1 ? ReplayDescription::CellName(start_.x, start_.y)
                              : ReplayDescription::CellName(destination_.x, destination_.y)));
}

// Next steps over walls and gives a cell beyond the map when no pathway lies that way. The result
// of MoveEnds is ignored, so a refused move leaves the end in place without a message.
void InspectorForm::Nudge(bool destination, int direction) {
    if (destination)
        MoveEnds(start_, EndPlacement::Next(maze_.Zemelapis, destination_, direction));
    else
        MoveEnds(EndPlacement::Next(maze_.Zemelapis, start_, direction), destination_);
}

double InspectorForm::CellSide() const {
    return replayPicture_.cell();
}

bool InspectorForm::searching() const {
    return search_->busy();
}

bool InspectorForm::WaitForSearch(int milliseconds) {
    return search_->Wait(milliseconds);
}

// Shows the search the controls ask for: the loaded record at once when it is that very search,
// otherwise a new one in the background, whose replay arrives in SearchFinished.
void InspectorForm::Rerun() {
    const SearchSettings settings = chosen();
    checks_->ShowFor(settings.algorithm);
    // The main window's own search shows as it ran, on the maze it ran on.
    const TimelineRecord* own = record_.timeline();
    // The record serves only if the algorithm and region are the program's own and both ends and
    // both heuristics match. Moving an end and then back again therefore returns to the record
    // without a search. With no record at all this branch shows the empty state.
    if (!own ||
        (settings.programSearch() && start_ == own->start && destination_ == own->destination &&
         settings.distanceOrder == own->settings.distanceOrder &&
         settings.loopElimination == own->settings.loopElimination)) {
        // A search still running was for an earlier choice and must not replace the record shown
        // here.
        search_->Cancel();
        playback_->SetBusy(false);
        // Read before playback is stopped, to carry on afterwards. Playback stands still while the
        // replay is exchanged.
        const bool wasPlaying = playing();
        playback_->SetPlaying(false);
        // The replay is made from recording_, so it is let go before that recording is replaced.
        replay_.reset();
        // Shared, so that an open export or handout dialog keeps its recording when this pointer
        // moves on to another search.
        recording_ = std::make_shared<const Recording>(record_);
        result_ = recordResult_;
        replay_ = recording_->MakeReplay();
        ShowReplay();
        // A search that arrives during playback plays on from its first step.
        playback_->SetPlaying(wasPlaying && replay_ && !replay_->atEnd());
        return;
    }
    // Runs on the maze as it is now, not the record's. Until the search finishes the previous
    // replay stays on show. The ends and settings are passed by value, so later changes need
    // another Rerun.
    search_->Start(maze_.Zemelapis, maze_.PaieskosRibaX, maze_.PaieskosRibaY,
                   {{start_, destination_, settings}}, true);
}

// Exchanges the replay in the same order as Rerun: stop, release the old replay, take the new
// recording, show, play on. The recording, first result and map are moved out of `search`, so it
// must not be used for them afterwards.
void InspectorForm::SearchFinished(const std::shared_ptr<FinishedSearch>& search) {
    const bool wasPlaying = playing();
    playback_->SetPlaying(false);
    replay_.reset();
    recording_ = std::make_shared<const Recording>(std::move(search->recording));
    // A search that ended without a result leaves the default one.
    result_ = search->results.empty() ? SearchResult() : std::move(search->results.front());
    // Kept for UpdateNote, which compares it with the present maze.
    searchedMap_ = std::move(search->map);
    replay_ = recording_->MakeReplay();
    ShowReplay();
    // After ShowReplay, since showing the replay updates the notes and could replace this message.
    if (!search->error.empty())
        SetAnnouncedText(*NoteLabel, BackgroundSearch::ErrorText(*search));
    // Playback stays stopped when there is no replay or its first step is also its last.
    playback_->SetPlaying(wasPlaying && replay_ && !replay_->atEnd());
}

// Brings everything that depends on the search, not on the step, into line with replay_ and
// recording_: buttons, settings, titles, pseudocode, slider and legend. It ends at step 0, so each
// new search starts from its beginning. Both members must be set before the call.
void InspectorForm::ShowReplay() {
    const bool any = replay_ && replay_->stepCount() > 0;
    playback_->Enable(any);
    ExportAnimationButton->setEnabled(any);
    PrintHandoutButton->setEnabled(any);
    QString settings;
    // The program's own search is described from the replay, the others from the controls. With
    // neither a step nor a stopped search the text stays empty, which clears the label.
    if (own())
        settings = ReplayDescription::DepthFirstSettings(replay_->settings().distanceOrder,
                                                         replay_->settings().loopElimination);
    else if (any || recording_->stopped())
        settings = ReplayDescription::Settings(chosen());
    // The ends of the search shown: the main window's, or those moved here.
    if (record_.kept() && !settings.isEmpty())
        settings = tr("%1, from %2 to %3.")
                       .arg(settings, ReplayDescription::CellName(start_.x, start_.y),
                            ReplayDescription::CellName(destination_.x, destination_.y));
    SetAnnouncedText(*SettingsLabel, settings);
    StackLabel->setText(ReplayDescription::FrontierTitle(chosen().algorithm));
    // A search without a frontier has nothing to list: its title says so.
    panel_->ShowList(SearchDescriptor::Of(chosen().algorithm).frontier != FrontierKind::None);
    panel_->ShowPseudocode(chosen().algorithm);
    // Steps count from 0, so 40 steps end at 39; an empty replay gives 0 and not -1.
    playback_->SetLast(std::max(0, stepCount() - 1));
    playback_->Show(0);
    UpdateLegend();
    ShowStep(0);
    emit replayShown();
}

bool InspectorForm::playing() const {
    return playback_->playing();
}

// The one way to a step, for playback and for a new replay. It moves the replay first, since the
// position, picture and panel below are all read from it. With no steps it clears the picture and
// the panel says why there is nothing.
void InspectorForm::ShowStep(int index) {
    if (stepCount() > 0)
        replay_->Seek(index);
    playback_->Show(std::max(0, step()));
    Redraw();
    if (stepCount() == 0)
        panel_->ShowNone(recording_->stopped() && !own() && record_.kept(), result_, chosen());
    else
        panel_->Show(StepFacts::Of(*replay_), replay_->settings(), result_);
    UpdateNote();
}

// Draws the current step at the view's present size. Called for each step, resize and change of
// maze, so the costly parts, textures and the legend's reserved height, are renewed only when
// needed.
void InspectorForm::Redraw() {
    const QImage& wall = mazePicture_.SienosBitmap;
    const QImage& pathway = mazePicture_.TakoBitmap;
    // A QImage's cache key changes when its contents are modified or replaced, so comparing two
    // keys spares comparing pixels.
    if (wall.cacheKey() != wallKey_ || pathway.cacheKey() != pathwayKey_) {
        wallKey_ = wall.cacheKey();
        pathwayKey_ = pathway.cacheKey();
        replayPicture_.SetTextures(wall, pathway);
        // A value that no choice has, so that UpdateLegend draws again with the new textures even
        // if the algorithm and scale are the same.
        legendFor_ = -2;
        panel_->ReserveLegend([this](const SearchSettings& settings) {
            // The legend of large cells names the numbers; that of a maze
            // scaled down, the dots of the ends: either may be the taller.
            int tallest = 0;
            for (const PictureScale& scale : {PictureScale{}, PictureScale{1, false, false, false}})
                tallest = std::max(
                    tallest,
                    replayPicture_.Legend({{settings, scale}}, kLegendSwatch, Panel->maximumWidth())
                        .height());
            return tallest;
        });
        UpdateLegend();
    }
    // Let go of the picture shown, so the next is drawn into the same pixels.
    View->setImage(QImage());
    // The view was emptied just above, so without steps it stays blank.
    if (stepCount() == 0)
        return;
    // Rendered in device pixels with their ratio, so that the picture is sharp on a scaled screen.
    View->setImage(
        replayPicture_.Render(*replay_, View->devicePixelSize(), View->devicePixelRatioF()));
    // Another size may draw the cells another way, and the legend with them.
    UpdateLegend();
}

void InspectorForm::UpdateLegend() {
    const SearchSettings settings = chosen();
    // The program's own search goes by -1 whatever its two heuristics, the others by their
    // algorithm.
    const int wanted = settings.programSearch() ? -1 : static_cast<int>(settings.algorithm);
    // Nothing to do while the legend drawn still fits the search and scale, the usual case from
    // one step to the next. A wallKey_ of 0 means that Redraw has not yet set any textures to draw
    // with.
    if ((wanted == legendFor_ && replayPicture_.scale() == legendScale_) || wallKey_ == 0)
        return;
    legendFor_ = wanted;
    legendScale_ = replayPicture_.scale();
    LegendLabel->setPixmap(
        QPixmap::fromImage(replayPicture_.Legend(settings, kLegendSwatch, Panel->maximumWidth())));
}

// The main window's search carries its maze in its timeline; a search run here is compared through
// the copy of the map it ran on. Without a replay no note shows.
void InspectorForm::UpdateNote() {
    bool earlier = false;
    if (own())
        earlier = !recording_->timeline()->SameMaze(maze_.Zemelapis);
    else if (replay_)
        earlier = searchedMap_ != maze_.Zemelapis;
    playback_->ShowEarlier(earlier);
}

// A hidden form skips the work; showEvent catches up when it appears.
void InspectorForm::MazeRedrawn() {
    if (!isVisible())
        return;
    Redraw();
    UpdateNote();
}

void InspectorForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Redraw();
    UpdateNote();
}

// Saves the image on show, at the view's present size. With no step shown there is none, and it
// returns false without creating a file.
bool InspectorForm::SavePicture(const QString& fileName) const {
    return !View->image().isNull() && View->image().save(fileName, "PNG");
}

void InspectorForm::SaveButtonClick() {
    const QString fileName = AskSaveFileName(this, tr("Save the inspector's picture"),
                                             tr("PNG pictures (*.png)"), QStringLiteral("png"));
    // No name means that the user gave up, which needs no message, unlike a failed save.
    if (fileName.isEmpty())
        return;
    if (!SavePicture(fileName))
        SetAnnouncedText(*NoteLabel, tr("The picture could not be saved to %1.").arg(fileName));
}

void InspectorForm::ExportAnimationClick() {
    // Stopped so that the step shown, where the dialog's range starts, stays put while the dialog
    // is open.
    playback_->SetPlaying(false);
    const auto recording = shown();
    if (!recording)
        return;
    auto* dialog = new ExportAnimationDialog(recording, mazePicture_.SienosBitmap,
                                             mazePicture_.TakoBitmap, step(), this);
    // open() returns at once, so the dialog must delete itself; otherwise each one would stay
    // until the form, its parent, is destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ExportAnimationDialog::exported, this, [this](const QString& path) {
        SetAnnouncedText(
            *NoteLabel, tr("The animation was written to %1.").arg(QDir::toNativeSeparators(path)));
    });
    dialog->open();
}

void InspectorForm::PrintHandoutClick() {
    playback_->SetPlaying(false);
    const auto recording = shown();
    if (!recording)
        return;
    const int columns = recording->timeline()->columns;
    const int rows = recording->timeline()->rows;
    // A maze without a name is titled by its size, columns first: "Maze of 20 x 15 cells".
    const QString maze =
        mazeName_.isEmpty() ? tr("Maze of %1 x %2 cells").arg(columns).arg(rows) : mazeName_;
    auto* dialog = new PrintHandoutDialog(recording, maze, mazePicture_.SienosBitmap,
                                          mazePicture_.TakoBitmap, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
