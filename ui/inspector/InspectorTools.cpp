// SPDX-License-Identifier: MIT
#include "ui/inspector/InspectorTools.h"

#include "model/search/PathFinder.h"
#include "platform/WindowPlacement.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/InspectorForm.h"

#include <QWidget>

// The owner is also the QObject parent, so Qt deletes this object together with it.
InspectorTools::InspectorTools(const MazeModel& maze, const MazePicture& picture, QWidget& owner)
    : QObject(&owner), maze_(maze), picture_(picture), owner_(owner) {}

InspectorForm& InspectorTools::Inspector() {
    if (!inspector_) {
        inspector_ = new InspectorForm(maze_, picture_, &owner_);
        inspector_->Load(last_);
        inspector_->SetMazeName(mazeName_);
        // Ends moved in the inspector are compared too; the main window
        // keeps its own.
        connect(inspector_, &InspectorForm::endsMoved, this, [this](Cell start, Cell end) {
            if (shown_) {
                shown_->start = start;
                shown_->destination = end;
            }
            if (comparison_)
                comparison_->Run(start, end);
        });
    }
    return *inspector_;
}

void InspectorTools::MenuSearchInspectorClick() {
    Show(Inspector());
}

HeuristicsComparisonForm& InspectorTools::Comparison() {
    if (!comparison_) {
        comparison_ = new HeuristicsComparisonForm(maze_, &owner_);
        connect(comparison_, &HeuristicsComparisonForm::runChosen, this,
                [this](const SearchSettings& settings, const Recording& record) {
                    // The depth-first run in the search region shows as
                    // recorded; any other runs again in the inspector.
                    if (record.kept())
                        Inspector().Load(record);
                    Inspector().Choose(settings);
                    Show(*inspector_);
                });
    }
    return *comparison_;
}

void InspectorTools::MenuHeuristicsComparisonClick() {
    Comparison();
    // The search the inspector shows, the main window's or an example's or a
    // race pane's; an example's and a pane's bring their region.
    if (shown_) {
        if (shownRegion_)
            comparison_->ChooseRegion(*shownRegion_);
        comparison_->Run(shown_->start, shown_->destination);
    }
    Show(*comparison_);
}

void InspectorTools::Inspect(const SearchRequest& request) {
    Follow(request);
    InspectorForm& inspector = Inspector();
    // The depth-first record on these ends, with these heuristics, is the
    // one the inspector keeps beside any other search chosen.
    inspector.Load(ProgramSearch(request), request.settings);
    Show(inspector);
}

void InspectorTools::Compare(Cell start, Cell destination, Region region) {
    Comparison().ChooseRegion(region);
    comparison_->Run(start, destination);
    Show(*comparison_);
}

void InspectorTools::InspectStep(const SearchRequest& request, int step) {
    Follow(request);
    InspectorForm& inspector = Inspector();
    // The inspector searches from ends moved to; one without a search yet
    // takes the depth-first search on them first.
    if (!inspector.MoveEnds(request.start, request.destination))
        inspector.Load(ProgramSearch(request));
    connect(
        &inspector, &InspectorForm::replayShown, &inspector,
        [&inspector, step] { inspector.ShowStep(step); }, Qt::SingleShotConnection);
    inspector.Choose(request.settings);
    Show(inspector);
}

void InspectorTools::Follow(const SearchRequest& request) {
    shown_ = request;
    shownRegion_ = request.settings.region;
}

void InspectorTools::Show(QWidget& window) {
    ShowBeside(window, owner_, Side::Right);
}

Recording InspectorTools::ProgramSearch(const SearchRequest& request) const {
    Recording recording;
    PathFinder::Run(maze_,
                    {request.start,
                     request.destination,
                     {Algorithm::DepthFirst, Region::Search, request.settings.distanceOrder,
                      request.settings.loopElimination}},
                    &recording);
    return recording;
}

void InspectorTools::SearchRecorded(const Recording& recording) {
    last_ = recording;
    shown_.reset();
    shownRegion_.reset();
    if (last_.kept())
        shown_ = SearchRequest{last_.timeline()->start, last_.timeline()->destination,
                               last_.timeline()->settings};
    // Windows once made follow the latest search at once, shown or not.
    if (inspector_)
        inspector_->Load(last_);
    if (comparison_ && last_.kept())
        comparison_->Run(last_.timeline()->start, last_.timeline()->destination);
}

// Runs no comparison again: the table keeps its results, and the summary tells whether they belong
// to an earlier maze.
void InspectorTools::MazeRedrawn() {
    if (inspector_)
        inspector_->MazeRedrawn();
    if (comparison_)
        comparison_->UpdateSummary();
}

void InspectorTools::MazeNamed(const QString& name) {
    mazeName_ = name;
    if (inspector_)
        inspector_->SetMazeName(mazeName_);
}

// Moving the mark is enough, as the table already holds a row for every combination of the two
// settings.
void InspectorTools::SearchSettingsChanged() {
    if (comparison_)
        comparison_->MarkCurrentSettings();
}
