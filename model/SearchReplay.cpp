#include "model/SearchReplay.h"

#include <algorithm>

SearchReplay::SearchReplay(const SearchRecord& record) : record_(record) {
    Seek(0);
}

void SearchReplay::Reset() {
    index_ = -1;
    entered_ = Grid(record_.region.columns(), record_.region.rows());
    stack_.clear();
    pushes_ = backtracks_ = deepest_ = 0;
    pathBefore_.clear();
    shortcuts_.clear();
    pass_ = 0;
    passSource_.clear();
    kept_.clear();
    cursor_ = 0;
}

void SearchReplay::Seek(std::int32_t index) {
    const auto last = static_cast<std::int32_t>(record_.steps.size()) - 1;
    index = std::clamp(index, std::min(0, last), last);
    // Going back rebuilds from the first step: a record has at most a few
    // thousand steps, so that costs microseconds.
    if (index < index_)
        Reset();
    if (index_ < 0)
        Reset();
    while (index_ < index)
        Apply(record_.steps[++index_]);
}

void SearchReplay::Apply(const SearchStep& step) {
    using Kind = SearchStep::Kind;
    const auto mark = [this](Cell cell) {
        if (entered_.contains(cell.x, cell.y))
            entered_[cell.x][cell.y] = 1;
    };
    switch (step.kind) {
    case Kind::Start:
        stack_.push_back({step.cell, step.node});
        mark(step.cell);
        break;
    case Kind::Push:
        stack_.push_back({step.cell, step.node});
        mark(step.cell);
        ++pushes_;
        deepest_ = std::max(deepest_, step.depth);
        break;
    case Kind::Backtrack:
        if (!stack_.empty())
            stack_.pop_back();
        ++backtracks_;
        break;
    case Kind::Arrive:
        for (const StackPoint& point : stack_)
            pathBefore_.push_back(point.cell);
        passSource_ = pathBefore_;
        break;
    case Kind::NoPath:
        break;
    case Kind::Shortcut:
    case Kind::PassEnd:
        if (step.pass != pass_) {
            pass_ = step.pass;
            kept_.clear();
            cursor_ = 0;
        }
        if (step.kind == Kind::Shortcut) {
            const auto to = std::min<std::size_t>(step.from + 1, passSource_.size());
            kept_.insert(kept_.end(), passSource_.begin() + cursor_, passSource_.begin() + to);
            cursor_ = step.to;
            shortcuts_.emplace_back(step.cell, step.other);
        } else {
            passSource_ = path();
            kept_.clear();
            cursor_ = 0;
            pass_ = step.pass + 1;
        }
        break;
    }
}

std::vector<Cell> SearchReplay::path() const {
    std::vector<Cell> path = kept_;
    if (cursor_ < static_cast<std::int32_t>(passSource_.size()))
        path.insert(path.end(), passSource_.begin() + cursor_, passSource_.end());
    return path;
}

std::int32_t SearchReplay::currentNode() const {
    return stack_.empty() ? -1 : stack_.back().node;
}
