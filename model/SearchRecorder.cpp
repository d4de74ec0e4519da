#include "model/SearchRecorder.h"

#include "model/MazeModel.h"

void SearchRecorder::Begin(const MazeModel& maze) {
    record_ = SearchRecord();
    record_.apriori = maze.Apriori;
    record_.loops = maze.KelioKilpuApkarpymas;
    record_.start = {maze.PradziaX, maze.PradziaY};
    record_.destination = {maze.TikslasX, maze.TikslasY};
    record_.columns = maze.DydisX;
    record_.rows = maze.DydisY;
    record_.region = SearchRecord::RegionOf(maze);
    // A search pushes each cell of the region at most once.
    record_.steps.reserve(2 * static_cast<std::size_t>(record_.region.columns()) *
                              static_cast<std::size_t>(record_.region.rows()) +
                          64);
    Add(SearchStep::Kind::Start).cell = record_.start;
    nodeOfPoint_.assign(1, -1);
    lastEntered_ = 0;
    pass_ = 1;
}

void SearchRecorder::Node(std::int32_t x, std::int32_t y, const std::array<int, 4>& order,
                          const std::array<double, 4>& distance) {
    SearchNode node{{x, y}, order, {}};
    if (record_.apriori)
        node.distance = distance;
    record_.nodes.push_back(node);
    const auto index = static_cast<std::int32_t>(record_.nodes.size() - 1);
    nodeOfPoint_.back() = index;
    record_.steps[lastEntered_].node = index;
}

void SearchRecorder::Push(std::int32_t x, std::int32_t y, std::int32_t depth, int rank) {
    SearchStep& step = Add(SearchStep::Kind::Push);
    step.cell = {x, y};
    step.depth = depth;
    step.parent = nodeOfPoint_.back();
    step.rank = rank;
    nodeOfPoint_.push_back(-1);
    lastEntered_ = static_cast<std::int32_t>(record_.steps.size() - 1);
}

void SearchRecorder::Backtrack(std::int32_t x, std::int32_t y, std::int32_t topX,
                               std::int32_t topY) {
    SearchStep& step = Add(SearchStep::Kind::Backtrack);
    step.cell = {x, y};
    step.other = {topX, topY};
    nodeOfPoint_.pop_back();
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

SearchStep& SearchRecorder::Add(SearchStep::Kind kind) {
    SearchStep& step = record_.steps.emplace_back();
    step.kind = kind;
    return step;
}
