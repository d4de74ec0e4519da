// SPDX-License-Identifier: MIT
#include "model/search/EliminationReplay.h"

#include <algorithm>

// Replays the cuts made to a path: at any moment the path is the kept points followed by the pass
// source from the cursor on. Arrive supplies the first source, shortcuts extend the kept points
// and move the cursor, and a pass end makes the result the next source. Arrive leaves the pass
// state alone, so Reset comes before a new search.
void EliminationReplay::Reset() {
    pathBefore_.clear();
    shortcuts_.clear();
    pass_ = 0;
    passSource_.clear();
    kept_.clear();
    cursor_ = 0;
}

void EliminationReplay::Arrive(std::vector<Cell> path) {
    pathBefore_ = std::move(path);
    passSource_ = pathBefore_;
}

void EliminationReplay::BeginPass(std::int32_t pass) {
    if (pass != pass_) {
        pass_ = pass;
        kept_.clear();
        cursor_ = 0;
    }
}

void EliminationReplay::Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to) {
    BeginPass(pass);
    const auto size = static_cast<std::int32_t>(passSource_.size());
    const auto end = std::min(from + 1, size);
    // For source A B C D E, from 1 and to 3 keep A B and set the cursor to 3, so path() gives A B
    // D E.
    kept_.insert(kept_.end(), passSource_.begin() + std::min(cursor_, end),
                 passSource_.begin() + end);
    if (from < size && to < size)
        shortcuts_.emplace_back(passSource_[from], passSource_[to]);
    cursor_ = to;
}

void EliminationReplay::PassEnd(std::int32_t pass) {
    BeginPass(pass);
    // path() reads the kept points and the cursor, so it has to run before both are cleared.
    passSource_ = path();
    kept_.clear();
    cursor_ = 0;
    pass_ = pass + 1;
}

std::vector<Cell> EliminationReplay::path() const {
    std::vector<Cell> path = kept_;
    if (cursor_ < static_cast<std::int32_t>(passSource_.size()))
        path.insert(path.end(), passSource_.begin() + cursor_, passSource_.end());
    return path;
}
