// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliArguments.h"
#include "cli/StreamNotifier.h"
#include "model/Grid.h"
#include "model/SearchSummary.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MazeModel;

// One maze file loaded as the program's Open loads it, and the program's
// search run on it as a destination click runs it (through PathFinder).
class CliMaze {
  public:
    CliMaze();
    ~CliMaze();
    CliMaze(const CliMaze&) = delete;
    CliMaze& operator=(const CliMaze&) = delete;

    // Reads `path`, the reader's messages going to `messages`; with
    // `badRows`, the rows that did not read are listed there. False when the
    // file is rejected for its number of rows; throws MazeFileError when it
    // cannot be read at all. The maze is replaced only by a file that loads.
    bool Load(const std::string& path, Notifier& messages,
              std::vector<std::int32_t>* badRows = nullptr);

    std::int32_t columns() const;
    std::int32_t rows() const;
    // A cell a click may choose as start or destination: a pathway of the map.
    bool Selectable(CliPoint cell) const;
    // The last column and row of the search region: a search enters no cell
    // beyond them.
    CliPoint searchLimit() const;

    // Searches from `from` to `to`, both Selectable, and returns the message
    // the program shows for the result.
    std::string Search(CliPoint from, CliPoint to, bool distanceOrder, bool loopElimination);
    // What the last search left: whether it found a path, and its steps.
    bool found() const;
    std::int32_t length() const;
    // Points 0 (the start) to length() (the destination).
    std::vector<CliPoint> path() const;
    // The search from `from` to `to`, both Selectable, recorded and summed
    // up as the search explorer's comparison sums it up.
    SearchSummary Summary(CliPoint from, CliPoint to, bool distanceOrder, bool loopElimination);

  private:
    // The program's search from `from` to `to` with the given settings.
    SearchRequest Request(CliPoint from, CliPoint to, bool distanceOrder,
                          bool loopElimination) const;

    StreamNotifier results_;
    // The whole map as loaded.
    Grid map_;
    // The program's model, for its search region.
    std::unique_ptr<MazeModel> regions_;
    // The last search's start and result.
    CliPoint from_{};
    SearchResult last_;
};
