// SPDX-License-Identifier: MIT
#pragma once

#include "model/CostMap.h"
#include "model/Grid.h"
#include "model/Mode.h"
#include "model/SearchRegion.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Notifier;
class Recording;
class TimelineRecorder;
class Walk;
struct WalkPath;

// The state the program works on: the wall map and its search copy, the
// costs of its cells, the start and destination, the direction table, the found path, the search
// settings and the interaction mode. The main window holds it as a member;
// nothing here draws.
class MazeModel {
  public:
    // Capacity of the path buffers, in points.
    static constexpr std::int32_t kPathCapacity = 16384;
    using PathBuffer = std::array<std::int32_t, kPathCapacity>;

    // Sets the values the program starts with; the grids stay unallocated
    // until SukurtiZemelapius.
    explicit MazeModel(Notifier& notifier);
    ~MazeModel();
    MazeModel(const MazeModel&) = delete;
    MazeModel& operator=(const MazeModel&) = delete;

    // --- Maze --------------------------------------------------------------
    // Replaces both grids by grids of DydisX x DydisY pathway cells costing 1,
    // through ReplaceMap, and returns the map it replaced. When they cannot be
    // allocated, it throws and the map stays, DydisX and DydisY then giving
    // its sizes again.
    Grid SukurtiZemelapius();
    // The one way the map is replaced: puts `map` in its place (DydisX and
    // DydisY follow it) with an empty search grid of its size and every cell
    // costing 1, and returns the former map. Everything is allocated before
    // anything changes: when that fails it throws, and the model and `map`
    // stay as they were.
    Grid ReplaceMap(Grid&& map);
    // The same with `costs` for the new map, which must be plain or of its
    // size (else std::invalid_argument, nothing changed); `costs` then holds
    // the former map's costs, so that undo can put both back.
    Grid ReplaceMap(Grid&& map, CostMap& costs);
    // The cost of entering each cell of the map, 1 to 9; of the map's size.
    const CostMap& costs() const { return costs_; }
    // Gives the cell (x, y) of the map that cost; false, changing nothing,
    // outside the map or for a cost outside 1 to 9.
    bool SetCost(std::int32_t x, std::int32_t y, std::uint8_t cost);
    // True when a pathway of the map costs more than 1: then a maze text
    // file, which holds no costs, cannot keep the maze whole.
    bool HasCosts() const;
    // The map editor's toggle: a wall becomes a pathway, anything else a
    // wall; a cell outside the grid changes nothing.
    void PakeistiLangeli(std::int32_t x, std::int32_t y);
    // Copies the whole map into the search grid.
    void CopyToSearchGrid();
    // A click may choose (x, y) as start or destination.
    bool Selectable(std::int32_t x, std::int32_t y) const;

    // --- Search ------------------------------------------------------------
    // Runs the search from (PradziaX, PradziaY) to (TikslasX, TikslasY),
    // shortens the path when loop elimination is on, reports the result in
    // one message and sets `walk` up at the start cell.
    void ApskaiciuotiMashimaroEjimoKelia(Walk& walk);
    // The found path as the walk reads it, with the current walking speed.
    WalkPath PathToWalk() const;
    // The message that reports a search's result: the path's length in
    // steps when `found`, else that there is no path.
    static std::string ResultMessage(bool found, std::int32_t length);
    // Depth-first search with backtracking onward from (x, y), which must be
    // the top of the path stack and marked -1.
    void Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(std::int32_t x, std::int32_t y);
    // Shortens points 0..KelioIlgis in place by jumping to the nearest later
    // neighbour, pass after pass, until a pass changes nothing.
    void NukarpytiMazasKilpasKelyje();

    // Sizes and fixed numbers.
    std::int32_t DydisX = 32;
    std::int32_t DydisY = 32;
    std::int32_t LangelioDydis = 30;
    std::int32_t PaieskosRibaX = SearchRegion::kLastColumn;
    std::int32_t PaieskosRibaY = SearchRegion::kLastRow;

    // The wall map and the search copy, addressed [x][y].
    Grid Zemelapis;
    Grid PaieskosZemelapis;

    // Left, up, right, down.
    std::array<std::int32_t, 4> KryptisX{-1, 0, 1, 0};
    std::array<std::int32_t, 4> KryptisY{0, -1, 0, 1};

    std::int32_t PradziaX = 0;
    std::int32_t PradziaY = 0;
    std::int32_t TikslasX = 0;
    std::int32_t TikslasY = 0;

    // The path: points 0 (start) to KelioIlgis (destination).
    PathBuffer KelioX{};
    PathBuffer KelioY{};
    PathBuffer NaujasKelioX{};
    PathBuffer NaujasKelioY{};
    // Top of the path stack while the search runs.
    std::int32_t KelioPozicija = 0;
    std::int32_t KelioIlgis = 0;
    bool KeliasRastas = false;

    // Settings.
    bool Apriori = true;
    bool KelioKilpuApkarpymas = true;
    std::int32_t JudejimoGreitis = 4;

    Mode Rezimas = Mode::MapEditor;

    // When set, the driver records the search and the loop elimination into
    // it, in the record every other search makes; none by default.
    Recording* Recorder = nullptr;

  private:
    // The search itself, reporting each event to `events`: a
    // TimelineRecorder, or a NoRecorder that compiles to nothing.
    template <typename Events> void SearchFrom(std::int32_t x, std::int32_t y, Events& events);
    // Reports a full path buffer and asks the program to end.
    [[gnu::noinline]] void ReportFullBuffer();

    // The recorder while the driver records a search, else null.
    TimelineRecorder* ActiveRecorder() const;

    Notifier& notifier_;
    // Beside Zemelapis, always of its size; replaced with it.
    CostMap costs_;
    struct RecordingSession;
    // Made at the first recorded search and kept for the next ones.
    std::unique_ptr<RecordingSession> session_;
};
