// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"
#include "model/search/StepCodes.h"

#include <vector>

// The window layer's words for each search: its name, the title of its
// frontier list, why it finds no path, its legend and its pseudocode, one
// row per search in the order of kAlgorithms; and the numbered trail's
// legend, which the program's own search is drawn with. The texts are left
// untranslated, each marked with the translation context of the class that
// shows it: ReplayDescription, ReplayPicture or Pseudocode. A new search
// needs its row here besides its descriptor (model/search/SearchDescriptor.h).
class SearchTexts {
  public:
    // What a legend line's swatch shows: a cell's mark, a ring round a cell
    // or a line along cells.
    enum class Swatch {
        Frontier,
        Closed,
        FrontierBack,
        ClosedBack,
        Visited,
        Current, // the ring round the current cell
        Heading, // the ring round where the wall follower stands, and its wedge
        Meeting, // the wider ring where the two sides met
        Before,  // the dashed path before loop elimination
        Path,    // the line of the path found
    };
    struct LegendLine {
        Swatch swatch;
        const char* text;
    };
    struct PseudocodeLine {
        const char* text;
        // The kinds of step that carry this line out.
        std::vector<StepKind> kinds;
    };
    struct Row {
        Algorithm algorithm;
        const char* name;          // "A*", "Breadth-first", ...
        const char* frontierTitle; // what the frontier list holds, in its order
        const char* noPath;        // the step text when there is no path
        std::vector<LegendLine> legend;
        const char* numbers; // what the numbers in the cells mean; null for none
        std::vector<PseudocodeLine> pseudocode;
    };

    static const Row& Of(Algorithm algorithm);

    // What the numbered trail shows, for the legend of the program's own
    // search (SearchSettings::programSearch), which is drawn as its trail
    // rather than with the marks of the depth-first row.
    enum class TrailSwatch {
        Stack,     // a cell on the stack, with its number
        Abandoned, // a cell entered and left again, hatched
        Current,   // the trail's ring round the current cell
        Before,    // the dashed path before loop elimination
        Shortcut,  // a shortcut the loop elimination took
        Path,      // the final path
    };
    struct TrailLine {
        TrailSwatch swatch;
        const char* text; // in the ReplayPicture context
    };
    static const std::vector<TrailLine>& Trail();
};
