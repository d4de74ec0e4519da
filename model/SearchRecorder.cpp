#include "model/SearchRecorder.h"

#include "model/MazeModel.h"

void SearchRecorder::Begin(const MazeModel& maze) {
    // Cleared, not replaced: a recorder used again keeps its memory, so a
    // search it watches allocates nothing after the first.
    record_.apriori = maze.Apriori;
    record_.loops = maze.KelioKilpuApkarpymas;
    record_.start = {maze.PradziaX, maze.PradziaY};
    record_.destination = {maze.TikslasX, maze.TikslasY};
    record_.columns = maze.DydisX;
    record_.rows = maze.DydisY;
    SearchRecord::CopyRegion(maze, record_.region);
    record_.nodes.clear();
    record_.steps.clear();
    // A search pushes and pops each cell of the region at most once.
    const auto cells = static_cast<std::size_t>(record_.region.columns()) *
                       static_cast<std::size_t>(record_.region.rows());
    record_.nodes.reserve(cells + 1);
    record_.steps.reserve(2 * cells + 64);
    Add(SearchStep::Kind::Start).cell = record_.start;
    nodeOfPoint_.clear();
    nodeOfPoint_.reserve(cells + 1);
    nodeOfPoint_.push_back(-1);
    lastEntered_ = 0;
    pass_ = 1;
}

void SearchRecorder::Arrive(std::int32_t x, std::int32_t y, std::int32_t depth) {
    SearchStep& step = Add(SearchStep::Kind::Arrive);
    step.cell = {x, y};
    step.depth = depth;
}

void SearchRecorder::NoPath() {
    Add(SearchStep::Kind::NoPath).cell = record_.start;
}

void SearchRecorder::Shortcut(std::int32_t from, std::int32_t to, Cell fromCell, Cell toCell) {
    SearchStep& step = Add(SearchStep::Kind::Shortcut);
    step.cell = fromCell;
    step.other = toCell;
    step.pass = pass_;
    step.from = from;
    step.to = to;
}

void SearchRecorder::PassEnd(std::int32_t before, std::int32_t after) {
    SearchStep& step = Add(SearchStep::Kind::PassEnd);
    step.pass = pass_;
    step.from = before;
    step.to = after;
    ++pass_;
}
