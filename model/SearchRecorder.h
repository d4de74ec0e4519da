#pragma once

#include "model/SearchRecord.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class MazeModel;

// Collects a SearchRecord from the search as it runs: the model calls it at
// each event when one is plugged in (MazeModel::Recorder).
class SearchRecorder {
  public:
    // A new record for the search about to start on `maze`, whose start is
    // already on the stack.
    void Begin(const MazeModel& maze);
    // The node at the top of the stack orders its directions.
    void Node(std::int32_t x, std::int32_t y, const std::array<int, 4>& order,
              const std::array<double, 4>& distance);
    // (x, y) pushed at stack index `depth`, as direction `rank` of the order
    // of the node below it.
    void Push(std::int32_t x, std::int32_t y, std::int32_t depth, int rank);
    // (x, y) popped; (topX, topY) is the new top.
    void Backtrack(std::int32_t x, std::int32_t y, std::int32_t topX, std::int32_t topY);
    void Arrive(std::int32_t x, std::int32_t y, std::int32_t depth);
    void NoPath();
    // The loop elimination keeps point `from` and drops the points before `to`.
    void Shortcut(std::int32_t from, std::int32_t to, Cell fromCell, Cell toCell);
    // A pass of the loop elimination ends.
    void PassEnd(std::int32_t before, std::int32_t after);

    const SearchRecord& record() const { return record_; }
    SearchRecord Take() { return std::move(record_); }

  private:
    SearchStep& Add(SearchStep::Kind kind);

    SearchRecord record_;
    // The node of each stack point, to tell each push its parent.
    std::vector<std::int32_t> nodeOfPoint_;
    std::int32_t lastEntered_ = -1; // the step that entered the top point
    std::int32_t pass_ = 1;
};

// The calls at every cell are inline: the search makes them in its inner loop.

inline SearchStep& SearchRecorder::Add(SearchStep::Kind kind) {
    SearchStep& step = record_.steps.emplace_back();
    step.kind = kind;
    return step;
}

inline void SearchRecorder::Node(std::int32_t x, std::int32_t y, const std::array<int, 4>& order,
                                 const std::array<double, 4>& distance) {
    SearchNode node{{x, y}, order, {}};
    if (record_.apriori)
        node.distance = distance;
    record_.nodes.push_back(node);
    const auto index = static_cast<std::int32_t>(record_.nodes.size() - 1);
    nodeOfPoint_.back() = index;
    record_.steps[lastEntered_].node = index;
}

inline void SearchRecorder::Push(std::int32_t x, std::int32_t y, std::int32_t depth, int rank) {
    SearchStep& step = Add(SearchStep::Kind::Push);
    step.cell = {x, y};
    step.depth = depth;
    step.parent = nodeOfPoint_.back();
    step.rank = rank;
    nodeOfPoint_.push_back(-1);
    lastEntered_ = static_cast<std::int32_t>(record_.steps.size() - 1);
}

inline void SearchRecorder::Backtrack(std::int32_t x, std::int32_t y, std::int32_t topX,
                                      std::int32_t topY) {
    SearchStep& step = Add(SearchStep::Kind::Backtrack);
    step.cell = {x, y};
    step.other = {topX, topY};
    nodeOfPoint_.pop_back();
}
