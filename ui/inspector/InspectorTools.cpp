// SPDX-License-Identifier: MIT
#include "ui/inspector/InspectorTools.h"

#include "model/RecordedSearch.h"
#include "platform/BringToFront.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/SearchInspectorForm.h"

#include <QWidget>

InspectorTools::InspectorTools(const MazeModel& maze, const MazePicture& picture, QWidget& owner)
    : QObject(&owner), maze_(maze), picture_(picture), owner_(owner) {}

SearchInspectorForm& InspectorTools::Inspector() {
    if (!inspector_) {
        inspector_ = new SearchInspectorForm(maze_, picture_, &owner_);
        inspector_->Load(last_);
    }
    return *inspector_;
}

void InspectorTools::MenuSearchInspectorClick() {
    BringToFront(Inspector());
}

HeuristicsComparisonForm& InspectorTools::Comparison() {
    if (!comparison_) {
        comparison_ = new HeuristicsComparisonForm(maze_, &owner_);
        connect(comparison_, &HeuristicsComparisonForm::runChosen, this,
                [this](const SearchRecord& record) {
                    Inspector().Load(record);
                    BringToFront(*inspector_);
                });
    }
    return *comparison_;
}

void InspectorTools::MenuHeuristicsComparisonClick() {
    Comparison();
    if (!last_.empty())
        comparison_->Run(last_.start, last_.destination);
    BringToFront(*comparison_);
}

void InspectorTools::Inspect(Cell start, Cell destination, bool apriori, bool loops) {
    Inspector().Load(RecordedSearch::Run(maze_, start, destination, apriori, loops));
    BringToFront(*inspector_);
}

void InspectorTools::Compare(Cell start, Cell destination) {
    Comparison().Run(start, destination);
    BringToFront(*comparison_);
}

void InspectorTools::SearchRecorded(const SearchRecord& record) {
    last_ = record;
    // Windows once made follow the latest search at once, shown or not.
    if (inspector_)
        inspector_->Load(last_);
    if (comparison_)
        comparison_->Run(last_.start, last_.destination);
}

void InspectorTools::MazeRedrawn() {
    if (inspector_)
        inspector_->MazeRedrawn();
    if (comparison_)
        comparison_->UpdateSummary();
}

void InspectorTools::SearchSettingsChanged() {
    if (comparison_)
        comparison_->MarkCurrentSettings();
}
