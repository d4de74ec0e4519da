// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"

#include <QObject>

class QCheckBox;

// A window's two depth-first boxes, "Distance ordering" and "Loop
// elimination", beside its choice of search. They apply to the depth-first
// search alone: for any other search they are greyed out and unticked, so
// that neither reads as on, while they keep the depth-first settings, which
// they show again once the depth-first search is chosen again.
class DepthFirstChecks : public QObject {
    Q_OBJECT
  public:
    DepthFirstChecks(QCheckBox& distanceOrder, QCheckBox& loopElimination, QObject* parent);

    // The depth-first settings kept, whichever search the boxes show for.
    bool distanceOrder() const { return distanceOrder_; }
    bool loopElimination() const { return loopElimination_; }
    // Keeps these settings and shows them where the boxes apply, without
    // telling `toggled`.
    void Set(bool distanceOrder, bool loopElimination);
    // Shows the boxes for `algorithm`'s search: the settings kept where
    // they apply to it, unticked and greyed out where they do not.
    void ShowFor(Algorithm algorithm);

  signals:
    // The user ticked or unticked a box.
    void toggled();

  private:
    void Show();

    QCheckBox& distanceOrderCheck_;
    QCheckBox& loopEliminationCheck_;
    bool distanceOrder_ = true;
    bool loopElimination_ = true;
    bool applies_ = true;
};
