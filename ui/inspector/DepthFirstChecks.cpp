// SPDX-License-Identifier: MIT
#include "ui/inspector/DepthFirstChecks.h"

#include "model/search/SearchDescriptor.h"

#include <QCheckBox>
#include <QSignalBlocker>

// Keeps the two depth-first settings apart from what the boxes display, so that they survive while
// another search is chosen. User clicks flow from the boxes into the fields and on to toggled; Set
// and ShowFor go the other way, through Show, which writes the boxes from the fields.
DepthFirstChecks::DepthFirstChecks(QCheckBox& distanceOrder, QCheckBox& loopElimination,
                                   QObject* parent)
    : QObject(parent), distanceOrderCheck_(distanceOrder), loopEliminationCheck_(loopElimination) {
    distanceOrder_ = distanceOrder.isChecked();
    loopElimination_ = loopElimination.isChecked();
    // Only a box that applies can be ticked, and only by the user: Show
    // blocks the boxes' signals.
    connect(&distanceOrder, &QCheckBox::toggled, this, [this](bool on) {
        distanceOrder_ = on;
        emit toggled();
    });
    connect(&loopElimination, &QCheckBox::toggled, this, [this](bool on) {
        loopElimination_ = on;
        emit toggled();
    });
}

void DepthFirstChecks::Set(bool distanceOrder, bool loopElimination) {
    distanceOrder_ = distanceOrder;
    loopElimination_ = loopElimination;
    Show();
}

void DepthFirstChecks::ShowFor(Algorithm algorithm) {
    applies_ = SearchDescriptor::Of(algorithm).ownSettings;
    Show();
}

void DepthFirstChecks::Show() {
    // Without the blockers, unticking a box that does not apply would run the handlers above and
    // overwrite the kept setting with false.
    const QSignalBlocker order(&distanceOrderCheck_);
    const QSignalBlocker loops(&loopEliminationCheck_);
    distanceOrderCheck_.setEnabled(applies_);
    loopEliminationCheck_.setEnabled(applies_);
    // With distanceOrder_ true and applies_ false the box is unticked, yet the field stays true
    // for the next ShowFor.
    distanceOrderCheck_.setChecked(applies_ && distanceOrder_);
    loopEliminationCheck_.setChecked(applies_ && loopElimination_);
}
