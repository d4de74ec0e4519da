// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliArguments.h"
#include "cli/StreamNotifier.h"
#include "model/CostMap.h"
#include "model/Grid.h"
#include "model/search/Replay.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Recording;

// One maze file loaded as the program's Open loads it, and any search run on
// it through PathFinder: the program's own as a destination click runs it.
class CliMaze {
  public:
    CliMaze();
    ~CliMaze();
    CliMaze(const CliMaze&) = delete;
    CliMaze& operator=(const CliMaze&) = delete;

    // Reads `path`, a maze text file or a lesson file (by its extension or
    // its first character, see LessonFileReader::IsLesson), the text file
    // reader's messages going to `messages`; with `badRows`, the rows of a
    // text file that did not read are listed there. False when a text file
    // is rejected for its number of rows; throws MazeFileError when the file
    // cannot be read at all or a lesson does not fit. The maze is replaced
    // only by a file that loads.
    bool Load(const std::string& path, Notifier& messages,
              std::vector<std::int32_t>* badRows = nullptr);

    std::int32_t columns() const;
    // The costs of entering the cells: all 1 but from a lesson file.
    const CostMap& costs() const { return costs_; }
    std::int32_t rows() const;
    // The cells holding a value other than 0 (pathway) and 1 (wall): a file
    // may hold any int, which loads, is drawn as a pathway and blocks every
    // search.
    std::int64_t otherValues() const;
    // A cell a click may choose as start or destination: a pathway of the map.
    bool Selectable(CliPoint cell) const;
    // The last column and row of the search region: a search enters no cell
    // beyond them.
    CliPoint searchLimit() const;

    // Searches from `from` to `to`, both Selectable, with `settings`, and
    // returns the message the program shows for the result; with
    // `recording`, the search's steps are recorded there.
    std::string Search(CliPoint from, CliPoint to, const SearchSettings& settings,
                       Recording* recording = nullptr);
    // The cost of a cheapest path from `from` to `to` over the costs (of
    // Dijkstra's search in the whole maze); none when there is no path.
    std::optional<double> CheapestCost(CliPoint from, CliPoint to) const;
    // What the last search found and what it cost.
    const SearchResult& result() const { return last_; }
    bool found() const;
    std::int32_t length() const;
    // Points 0 (the start) to length() (the destination).
    std::vector<CliPoint> path() const;
    // The last search's counts after its last step (the cells entered, one
    // more than its pushes, and its backtracks): only for the program's own
    // search, the depth-first search in the search region.
    const std::optional<SearchCounts>& counts() const { return counts_; }

  private:
    StreamNotifier results_;
    // The whole map as loaded, and its costs.
    Grid map_;
    CostMap costs_;
    // The last search's start, result and counts.
    CliPoint from_{};
    SearchResult last_;
    std::optional<SearchCounts> counts_;
};
