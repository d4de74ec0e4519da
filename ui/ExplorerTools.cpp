// SPDX-License-Identifier: MIT
#include "ui/ExplorerTools.h"

#include "model/RecordedSearch.h"
#include "platform/BringToFront.h"
#include "ui/HeuristicsComparisonForm.h"
#include "ui/SearchExplorerForm.h"

#include <QWidget>

// Being a child of the owner, this object is deleted along with it.
ExplorerTools::ExplorerTools(const MazeModel& maze, const MazePicture& picture, QWidget& owner)
    : QObject(&owner), maze_(maze), picture_(picture), owner_(owner) {}

SearchExplorerForm& ExplorerTools::Explorer() {
    if (!explorer_) {
        explorer_ = new SearchExplorerForm(maze_, picture_, &owner_);
        // A new window catches up with the stored record, since SearchRecorded reaches only
        // windows that exist.
        explorer_->Load(last_);
    }
    return *explorer_;
}

void ExplorerTools::MenuPaieskosInspektoriusClick() {
    BringToFront(Explorer());
}

HeuristicsComparisonForm& ExplorerTools::Comparison() {
    if (!comparison_) {
        comparison_ = new HeuristicsComparisonForm(maze_, &owner_);
        // Connected once, when the window is made, so a chosen run is handled once. It goes to the
        // explorer but leaves last_ alone.
        connect(comparison_, &HeuristicsComparisonForm::runChosen, this,
                [this](const SearchRecord& record) {
                    Explorer().Load(record);
                    BringToFront(*explorer_);
                });
    }
    return *comparison_;
}

void ExplorerTools::MenuEuristikuPalyginimasClick() {
    // Called for its effect: it makes comparison_ non-null for the lines below.
    Comparison();
    // Before the first recorded search there are no end points to run between, so the window opens
    // without a run.
    if (!last_.empty())
        comparison_->Run(last_.start, last_.destination);
    BringToFront(*comparison_);
}

// Runs a search of its own and does not store it in last_; the next recorded search replaces it in
// the explorer.
void ExplorerTools::Inspect(Cell start, Cell destination, bool apriori, bool loops) {
    Explorer().Load(RecordedSearch::Run(maze_, start, destination, apriori, loops));
    BringToFront(*explorer_);
}

void ExplorerTools::Compare(Cell start, Cell destination) {
    Comparison().Run(start, destination);
    BringToFront(*comparison_);
}

void ExplorerTools::SearchRecorded(const SearchRecord& record) {
    // Stored even when no window exists, because Explorer() and the comparison menu read it later.
    last_ = record;
    // Windows once made follow the latest search at once, shown or not.
    if (explorer_)
        explorer_->Load(last_);
    if (comparison_)
        comparison_->Run(last_.start, last_.destination);
}

void ExplorerTools::MazeRedrawn() {
    if (explorer_)
        explorer_->MazeRedrawn();
    if (comparison_)
        comparison_->UpdateSummary();
}

void ExplorerTools::SearchSettingsChanged() {
    if (comparison_)
        comparison_->MarkCurrentSettings();
}
