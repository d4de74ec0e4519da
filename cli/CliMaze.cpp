// SPDX-License-Identifier: MIT
#include "cli/CliMaze.h"

#include "mazefile/MazeFileReader.h"
#include "model/MazeModel.h"
#include "model/RecordedSearch.h"
#include "model/Walk.h"

#include <algorithm>
#include <utility>

CliMaze::CliMaze() : map_(32, 32), maze_(std::make_unique<MazeModel>(results_)) {}

CliMaze::~CliMaze() = default;

bool CliMaze::Load(const std::string& path, Notifier& messages,
                   std::vector<std::int32_t>* badRows) {
    std::optional<Grid> map = MazeFileReader::Read(path, messages, badRows);
    if (!map)
        return false;
    map_ = std::move(*map);
    mazeHoldsMap_ = false;
    return true;
}

std::int32_t CliMaze::columns() const {
    return map_.columns();
}

std::int32_t CliMaze::rows() const {
    return map_.rows();
}

bool CliMaze::Selectable(CliPoint cell) const {
    return map_.contains(cell.x, cell.y) && map_[cell.x][cell.y] == 0;
}

void CliMaze::TakeCorner(CliPoint from) {
    // The search reads no cell beyond the search region and writes none but
    // the start beside it, so it finds the same path on the map's top-left
    // corner that holds both, and the copy it makes of the map stays small
    // however large the file.
    const std::int32_t columns =
        std::min(map_.columns(), std::max(maze_->PaieskosRibaX, from.x) + 1);
    const std::int32_t rows = std::min(map_.rows(), std::max(maze_->PaieskosRibaY, from.y) + 1);
    if (!mazeHoldsMap_ || columns != maze_->DydisX || rows != maze_->DydisY) {
        maze_->PakeistiZemelapi(map_.Corner(columns, rows));
        mazeHoldsMap_ = true;
    }
}

std::string CliMaze::Search(CliPoint from, CliPoint to, bool distanceOrder, bool loopElimination) {
    TakeCorner(from);
    maze_->PradziaX = from.x;
    maze_->PradziaY = from.y;
    maze_->TikslasX = to.x;
    maze_->TikslasY = to.y;
    maze_->Apriori = distanceOrder;
    maze_->KelioKilpuApkarpymas = loopElimination;
    results_.messages.clear();
    Walk walk;
    maze_->ApskaiciuotiMashimaroEjimoKelia(walk);
    return results_.messages.empty() ? std::string() : results_.messages.back();
}

bool CliMaze::found() const {
    return maze_->KeliasRastas;
}

std::int32_t CliMaze::length() const {
    return maze_->KelioIlgis;
}

std::vector<CliPoint> CliMaze::path() const {
    std::vector<CliPoint> points;
    for (std::int32_t i = 0; i <= maze_->KelioIlgis; ++i)
        points.push_back({maze_->KelioX[i], maze_->KelioY[i]});
    return points;
}

SearchSummary CliMaze::Summary(CliPoint from, CliPoint to, bool distanceOrder,
                               bool loopElimination) {
    TakeCorner(from);
    return SearchSummary::Of(RecordedSearch::Run(*maze_, {from.x, from.y}, {to.x, to.y},
                                                 distanceOrder, loopElimination));
}
