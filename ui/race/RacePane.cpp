// SPDX-License-Identifier: MIT
#include "ui/race/RacePane.h"

#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "ui/inspector/BackgroundSearch.h"
#include "ui/inspector/DepthFirstChecks.h"
#include "ui/inspector/ReplayDescription.h"

#include <QKeyEvent>

#include <algorithm>

// Runs one search off the window's thread and shows any step of its record as a picture with
// counts. A choice in the combo or the boxes only raises settingsChanged; the search starts with
// Run, and SearchFinished then takes over the recording, result and error, builds the replay from
// the recording and emits finished. ShowStep moves that replay, redraws and writes the counts. The
// replay and the recording it was made from are replaced together, and the recording pointer is
// never null, so its users dereference it unchecked.
RacePane::RacePane(QWidget* parent) : QFrame(parent), search_(new BackgroundSearch(this)) {
    setupUi(this);
    checks_ = new DepthFirstChecks(*DistanceOrderCheck, *LoopEliminationCheck, this);
    for (const Algorithm algorithm : kAlgorithms)
        AlgorithmCombo->addItem(ReplayDescription::Name(algorithm), static_cast<int>(algorithm));
    View->installEventFilter(this);
    // Every pane keeps the room of the depth-first settings, shown or not, so
    // that the pictures of all the panes are of one size.
    for (QCheckBox* check : {DistanceOrderCheck, LoopEliminationCheck}) {
        QSizePolicy policy = check->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        check->setSizePolicy(policy);
    }
    DistanceOrderCheck->installEventFilter(this);
    LoopEliminationCheck->installEventFilter(this);
    // The focus shows on the pane's frame, as the picture has none of its own.
    setForegroundRole(QPalette::Mid);
    connect(AlgorithmCombo, &QComboBox::currentIndexChanged, this, [this] {
        UpdateChecks();
        emit settingsChanged();
    });
    connect(checks_, &DepthFirstChecks::toggled, this, &RacePane::settingsChanged);
    connect(search_, &BackgroundSearch::finished, this, &RacePane::SearchFinished);
    connect(View, &InspectorView::resized, this, &RacePane::Redraw);
    UpdateChecks();
}

RacePane::~RacePane() = default;

// The algorithm is read from the item's data, not from its row, so the order of the combo's
// entries carries no meaning. SetSettings finds its entry the same way.
SearchSettings RacePane::settings(Region region) const {
    SearchSettings settings;
    settings.algorithm = static_cast<Algorithm>(AlgorithmCombo->currentData().toInt());
    settings.region = region;
    settings.distanceOrder = checks_->distanceOrder();
    settings.loopElimination = checks_->loopElimination();
    return settings;
}

void RacePane::SetSettings(const SearchSettings& settings) {
    // Without the blocker the change of index would run the combo's handler and emit
    // settingsChanged, as if the user had chosen. The handler's UpdateChecks is blocked with it,
    // so this method calls that itself.
    const QSignalBlocker block(AlgorithmCombo);
    AlgorithmCombo->setCurrentIndex(AlgorithmCombo->findData(static_cast<int>(settings.algorithm)));
    checks_->Set(settings.distanceOrder, settings.loopElimination);
    UpdateChecks();
}

void RacePane::SetDepthFirst(bool distanceOrder, bool loopElimination) {
    checks_->Set(distanceOrder, loopElimination);
    UpdateChecks();
}

void RacePane::UpdateChecks() {
    // Only the algorithm is used here, so the region passed has no effect.
    checks_->ShowFor(settings(Region::Search).algorithm);
}

void RacePane::Run(const Grid& map, std::int32_t regionX, std::int32_t regionY,
                   const SearchRequest& request) {
    // Kept because the boxes may change while the search runs: lane() must name the settings that
    // ran, not those now chosen. Until SearchFinished, the recording, result and replay here are
    // still those of the search before, so read lane() only after finished().
    request_ = request;
    search_->Start(map, regionX, regionY, {request}, true);
    CountsLabel->setText(tr("Searching\u2026"));
}

bool RacePane::searching() const {
    return search_->busy();
}

bool RacePane::Wait(int milliseconds) {
    return search_->Wait(milliseconds);
}

void RacePane::Clear(const QString& text) {
    // Cancelled first, so that the state emptied below belongs to no search under way. An empty
    // recording, not a null pointer, stands for none.
    search_->Cancel();
    replay_.reset();
    recording_ = std::make_shared<Recording>();
    result_ = SearchResult();
    error_.clear();
    View->setImage(QImage());
    CountsLabel->setText(text);
}

void RacePane::SearchFinished(const std::shared_ptr<FinishedSearch>& search) {
    replay_.reset();
    // A new object each time instead of a change to the old one: lanes handed out earlier share
    // the old recording and keep it as it was.
    recording_ = std::make_shared<Recording>(std::move(search->recording));
    // Run passes a single request, so the front result is its own. With no results the default one
    // stands in.
    result_ = search->results.empty() ? SearchResult() : std::move(search->results.front());
    error_ = search->error.empty() ? QString() : BackgroundSearch::ErrorText(*search);
    replay_ = recording_->MakeReplay();
    // Emitted last, once the recording, result, error and replay agree. Nothing is drawn here; the
    // new picture and counts come with ShowStep.
    emit finished();
}

void RacePane::SetTextures(const QImage& wall, const QImage& pathway) {
    picture_.SetTextures(wall, pathway);
    Redraw();
}

void RacePane::ShowStep(int step, bool done, int units) {
    // A record without steps has nothing to seek. Redraw then leaves the picture blank, and Counts
    // copes with a null replay.
    if (replay_ && replay_->stepCount() > 0)
        replay_->Seek(step);
    Redraw();
    CountsLabel->setText(Counts(replay_.get(), *recording_, result_, error_, done, units));
}

RaceRun::Lane RacePane::lane() const {
    return {request_.settings, recording_, result_, error_};
}

QString RacePane::Name(const SearchSettings& settings) {
    QString name = ReplayDescription::Name(settings.algorithm);
    // Only algorithms with settings of their own get the bracket, e.g. "(table order, loop
    // elimination)"; for others the boxes' values are left out of the name.
    if (SearchDescriptor::Of(settings.algorithm).ownSettings)
        name +=
            QStringLiteral(" (%1, %2)")
                .arg(settings.distanceOrder ? tr("distance ordering") : tr("table order"),
                     settings.loopElimination ? tr("loop elimination") : tr("no loop elimination"));
    return name;
}

QString RacePane::Counts(const Replay* replay, const Recording& recording,
                         const SearchResult& result, const QString& error, bool done, int units) {
    // An error outranks everything else. Without steps, a recording that was stopped still has
    // totals in the result to show, and any other gives an empty text.
    if (!error.isEmpty())
        return error;
    if (!replay || replay->stepCount() == 0) {
        if (!recording.stopped())
            return QString();
        return tr("Too many steps to keep for the race. Cells expanded: %L1, largest frontier: "
                  "%L2, %3")
            .arg(result.expanded)
            .arg(result.largestFrontier)
            .arg(result.found
                     ? tr("path of %Ln step(s)", nullptr, static_cast<int>(result.length()))
                     : tr("no path"));
    }
    const SearchCounts counts = replay->counts();
    // The path is a list of cells, both ends included, so 5 cells make 4 steps. An empty one
    // becomes -1, which CountsText reads as no path yet.
    const std::vector<Cell> path = replay->path();
    return CountsText(counts.expanded, counts.frontier, counts.largest,
                      path.empty() ? -1 : static_cast<int>(path.size()) - 1, done, units);
}

QString RacePane::CountsText(std::int64_t expanded, std::int64_t frontier, std::int64_t largest,
                             int pathSteps, bool done, int units) {
    QString text = tr("Cells expanded: %L1 \u00b7 frontier: %L2 now, %L3 at most")
                       .arg(expanded)
                       .arg(frontier)
                       .arg(largest);
    // The second line appears once there is a path or the search is done. "No path" waits for
    // `done`, since a path may still turn up before that. With a path of 12 steps, done after 40,
    // both parts stand side by side with a dot between.
    QString second;
    if (pathSteps >= 0)
        second = tr("Path: %Ln step(s)", nullptr, pathSteps);
    else if (done)
        second = tr("No path");
    if (done)
        second += (second.isEmpty() ? QString() : QStringLiteral(" \u00b7 ")) +
                  tr("done after %Ln", nullptr, units);
    return second.isEmpty() ? text : text + QLatin1Char('\n') + second;
}

QString RacePane::WidestCounts(int units) const {
    if (!replay_ || replay_->stepCount() == 0)
        return Counts(replay_.get(), *recording_, result_, error_, true, units);
    // No count of any step has more digits than the search's totals, the
    // frontier now is never above its most, and no path shown is longer
    // than the path found before the loop elimination.
    const int path = std::max(result_.length(), result_.lengthBefore);
    // Passed as done, because the second line is then at its longest. The largest frontier serves
    // for both frontier numbers, and -1 gives "No path" where none was found.
    return CountsText(result_.expanded, result_.largestFrontier, result_.largestFrontier,
                      result_.found ? path : -1, true, units);
}

void RacePane::Redraw() {
    // Blanked before the check, so that a pane without steps keeps no picture of an earlier
    // search.
    View->setImage(QImage());
    if (!replay_ || replay_->stepCount() == 0)
        return;
    // A copy, as Render may change the picture's scale. Comparing the two afterwards emits
    // scaleChanged only on a real change, not at each step.
    const PictureScale before = picture_.scale();
    View->setImage(picture_.Render(*replay_, View->devicePixelSize(), View->devicePixelRatioF()));
    if (!(picture_.scale() == before))
        emit scaleChanged();
}

bool RacePane::eventFilter(QObject* watched, QEvent* event) {
    // Space plays the race anywhere in its window, but a focused check box
    // takes it, or nothing would tick it by keyboard.
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == DistanceOrderCheck || watched == LoopEliminationCheck)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            // Accepting a ShortcutOverride tells Qt to send the key to the focused widget as an
            // ordinary key press instead of firing the shortcut. Space with a modifier is left
            // alone.
            event->accept();
            return true;
        }
    }
    if (watched == View) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            emit openRequested();
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit openRequested();
                return true;
            }
            break;
        }
        // The focus cases only recolour the frame and fall through to the base class, so the view
        // still gets its focus events. The double click and Enter above are consumed instead.
        case QEvent::FocusIn:
            setForegroundRole(QPalette::Highlight);
            break;
        case QEvent::FocusOut:
            setForegroundRole(QPalette::Mid);
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
