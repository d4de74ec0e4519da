// SPDX-License-Identifier: MIT
#pragma once

#include "ui_RacePane.h"

#include "model/Grid.h"
#include "model/search/Recording.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/race/RaceRun.h"

#include <QFrame>

#include <memory>

class BackgroundSearch;
class DepthFirstChecks;
struct FinishedSearch;
class Replay;

// One search of a race: its choice of search, its picture at the race's
// step and its counts under it. It runs its search off the window's thread
// and shows the step the race gives it.
class RacePane : public QFrame, public Ui::RacePane {
    Q_OBJECT
  public:
    explicit RacePane(QWidget* parent = nullptr);
    ~RacePane() override;

    // The search chosen, in `region`.
    SearchSettings settings(Region region) const;
    // Chooses the search without running it.
    void SetSettings(const SearchSettings& settings);
    // Keeps these depth-first settings, shown in the boxes when the
    // depth-first search is chosen, without running it.
    void SetDepthFirst(bool distanceOrder, bool loopElimination);

    // Runs `request` on a copy of `map` with its search region, recording
    // its steps; the race's earlier search is dropped.
    void Run(const Grid& map, std::int32_t regionX, std::int32_t regionY,
             const SearchRequest& request);
    bool searching() const;
    // Waits for the search under way; false after `milliseconds`.
    bool Wait(int milliseconds);
    // Shows no search, only `text`.
    void Clear(const QString& text);

    // What the last search found and kept; the request it ran.
    const Recording& recording() const { return *recording_; }
    const SearchResult& result() const { return result_; }
    const SearchRequest& request() const { return request_; }
    // Why the search could not run; empty when it ran.
    const QString& error() const { return error_; }
    // The replay shown; null without a record kept.
    const Replay* replay() const { return replay_.get(); }

    void SetTextures(const QImage& wall, const QImage& pathway);
    // How the pane's picture drew its cells last, for the race's legend.
    const PictureScale& scale() const { return picture_.scale(); }
    // Shows replay step `step`, and once `done` that it finished after
    // `units` race steps.
    void ShowStep(int step, bool done, int units);

    // The search last run and what it kept, for the race: a later search
    // changes nothing in it.
    RaceRun::Lane lane() const;
    // A name for the search of `settings`, its depth-first settings
    // included.
    static QString Name(const SearchSettings& settings);
    // The counts under a pane that shows `replay` (null without a record
    // kept) of a search that found `result`, or could not run for `error`;
    // once `done`, that it finished after `units` race steps.
    static QString Counts(const Replay* replay, const Recording& recording,
                          const SearchResult& result, const QString& error, bool done, int units);
    // The counts' text of a step with these counts, a path of `pathSteps`
    // steps (-1: none yet) and, once `done`, the `units` race steps taken.
    static QString CountsText(std::int64_t expanded, std::int64_t frontier, std::int64_t largest,
                              int pathSteps, bool done, int units);
    // The widest counts this pane shows at any step of a race in which it
    // finishes after `units` steps: the room its counts need.
    QString WidestCounts(int units) const;

  signals:
    // The user chose another search.
    void settingsChanged();
    // The search ran and its record is at hand.
    void finished();
    // The user asked to open this search in the inspector.
    void openRequested();
    // The picture draws its cells another way than before (scale()).
    void scaleChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SearchFinished(const std::shared_ptr<FinishedSearch>& search);
    void Redraw();
    void UpdateChecks();

    BackgroundSearch* search_;
    DepthFirstChecks* checks_;
    // Shared with the race and its animation, which may outlive the search.
    std::shared_ptr<const Recording> recording_ = std::make_shared<Recording>();
    SearchResult result_;
    SearchRequest request_;
    QString error_;
    std::unique_ptr<Replay> replay_;
    ReplayPicture picture_;
};
