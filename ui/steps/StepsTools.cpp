// SPDX-License-Identifier: MIT
#include "ui/steps/StepsTools.h"

#include "model/RecordedSearch.h"
#include "platform/BringToFront.h"
#include "ui/steps/HeuristicsComparisonForm.h"
#include "ui/steps/SearchStepsForm.h"

#include <QWidget>

// Creates the inspector and comparison windows on first use and passes searches and settings
// between them. The latest recorded search stays in last_, which fills an inspector made later and
// supplies the comparison's ends. Signals link the windows: ends moved in the inspector rerun an
// existing comparison, and a run chosen in the comparison opens in the inspector, creating it if
// needed.
StepsTools::StepsTools(const MazeModel& maze, const MazePicture& picture, QWidget& owner)
    : QObject(&owner), maze_(maze), picture_(picture), owner_(owner) {}

SearchStepsForm& StepsTools::Inspector() {
    if (!inspector_) {
        inspector_ = new SearchStepsForm(maze_, picture_, &owner_);
        inspector_->Load(last_);
        inspector_->SetMazeName(mazeName_);
        // Ends moved in the inspector are compared too; the main window
        // keeps its own.
        connect(inspector_, &SearchStepsForm::endsMoved, this, [this](Cell start, Cell end) {
            if (comparison_)
                comparison_->Run(start, end);
        });
    }
    return *inspector_;
}

void StepsTools::MenuSearchInspectorClick() {
    BringToFront(Inspector());
}

HeuristicsComparisonForm& StepsTools::Comparison() {
    if (!comparison_) {
        comparison_ = new HeuristicsComparisonForm(maze_, &owner_);
        connect(comparison_, &HeuristicsComparisonForm::runChosen, this,
                [this](const SearchSettings& settings, const SearchRecord& record) {
                    // The depth-first run in the search region shows as
                    // recorded; any other runs again in the inspector.
                    if (!record.empty())
                        Inspector().Load(record);
                    // Inspector() has set inspector_ by now, so the next line can dereference it
                    // even when the record was empty.
                    Inspector().Choose(settings);
                    BringToFront(*inspector_);
                });
    }
    return *comparison_;
}

void StepsTools::MenuHeuristicsComparisonClick() {
    Comparison();
    // The inspector's ends win over the recorded ones, since they may have been moved there. With
    // an empty last_ neither branch runs, and the window opens without a new run.
    if (inspector_ && !last_.empty())
        comparison_->Run(inspector_->start(), inspector_->destination());
    else if (!last_.empty())
        comparison_->Run(last_.start, last_.destination);
    BringToFront(*comparison_);
}

void StepsTools::Inspect(const SearchRequest& request) {
    SearchStepsForm& inspector = Inspector();
    // The depth-first record on these ends, with these heuristics, is the
    // one the inspector keeps beside any other search chosen.
    inspector.Load(RecordedSearch::Run(maze_, request.start, request.destination,
                                       request.settings.distanceOrder,
                                       request.settings.loopElimination),
                   request.settings);
    BringToFront(inspector);
}

void StepsTools::Compare(Cell start, Cell destination, Region region) {
    Comparison().ChooseRegion(region);
    comparison_->Run(start, destination);
    BringToFront(*comparison_);
}

void StepsTools::InspectStep(const SearchRequest& request, int step) {
    SearchStepsForm& inspector = Inspector();
    // The inspector searches from ends moved to; one without a search yet
    // takes the depth-first search on them first.
    if (!inspector.MoveEnds(request.start, request.destination))
        inspector.Load(RecordedSearch::Run(maze_, request.start, request.destination,
                                           request.settings.distanceOrder,
                                           request.settings.loopElimination));
    connect(
        &inspector, &SearchStepsForm::replayShown, &inspector,
        [&inspector, step] { inspector.ShowStep(step); }, Qt::SingleShotConnection);
    inspector.Choose(request.settings);
    BringToFront(inspector);
}

void StepsTools::SearchRecorded(const SearchRecord& record) {
    // Stored before the windows are updated, so both read the new record.
    last_ = record;
    // Windows once made follow the latest search at once, shown or not.
    if (inspector_)
        inspector_->Load(last_);
    if (comparison_)
        comparison_->Run(last_.start, last_.destination);
}

void StepsTools::MazeRedrawn() {
    if (inspector_)
        inspector_->MazeRedrawn();
    if (comparison_)
        comparison_->UpdateSummary();
}

void StepsTools::MazeNamed(const QString& name) {
    mazeName_ = name;
    if (inspector_)
        inspector_->SetMazeName(mazeName_);
}

void StepsTools::SearchSettingsChanged() {
    if (comparison_)
        comparison_->MarkCurrentSettings();
}
