// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"

#include <functional>

class QFont;
class QLabel;
class QListWidget;
class QWidget;
struct SearchResult;
struct SearchSettings;
struct StepFacts;

// The inspector's texts for the step shown, in the panel beside its
// picture: what the step did, the counts, the frontier, the neighbours or
// directions tried, the pseudocode's line and, at the end, the result. Every
// label keeps the room of its longest text, so that nothing moves between
// steps. Its texts are the inspector's (InspectorForm) for the translator.
class StepPanel {
  public:
    // The inspector's widgets it fills.
    struct Widgets {
        QWidget* panel;
        QLabel* step;
        QLabel* counts;
        QListWidget* frontier;
        QLabel* directions;
        QLabel* result;
        QLabel* note;
        QLabel* pseudocodeTitle;
        QListWidget* pseudocode;
        QLabel* frontierTitle;
        QLabel* legend;
    };

    explicit StepPanel(const Widgets& widgets) : w_(widgets) {}

    // Fixes the panel's width and each label's height for `font`, wide and
    // high enough for their longest texts of any search.
    void LayOut(const QFont& font) const;
    // Lists `algorithm`'s pseudocode. A line longer than the column goes on
    // in the rows under it, further in, as the list would not indent them.
    void ShowPseudocode(Algorithm algorithm) const;
    // Keeps the legend as high as the tallest legend of any search,
    // `height` of each one's settings, so that the window keeps its height
    // whichever search is shown.
    void ReserveLegend(const std::function<int(const SearchSettings&)>& height);
    // Shows the frontier's list or, for a search without a frontier, only
    // its title, which says so, with the legend right under it in the
    // list's room.
    void ShowList(bool listed);
    // The step `facts` tell, of the search `settings`; at its last, the
    // search's `result`.
    void Show(const StepFacts& facts, const SearchSettings& settings,
              const SearchResult& result) const;
    // No step to show: a search whose record was too long to keep
    // (`stopped`), with its `result` for `settings`; or no search yet.
    void ShowNone(bool stopped, const SearchResult& result, const SearchSettings& settings) const;

  private:
    Widgets w_;
    // The tallest legend's height, and whether the frontier's list shows.
    int legendRoom_ = 0;
    bool listed_ = true;
};
