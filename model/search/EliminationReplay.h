// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"

#include <cstdint>
#include <utility>
#include <vector>

// The path of a replayed search as the loop elimination cuts it, shortcut by
// shortcut, rebuilt from the record's Shortcut and PassEnd steps.
class EliminationReplay {
  public:
    void Reset();
    // The search arrived with `path`.
    void Arrive(std::vector<Cell> path);
    // Pass `pass` of the loop elimination joins point `from` of the path the
    // pass started with straight to point `to`, dropping the points between
    // them.
    void Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to);
    void PassEnd(std::int32_t pass);

    // The path at the arrival; empty before it.
    const std::vector<Cell>& pathBefore() const { return pathBefore_; }
    // The path as far as it is cut; empty before the arrival.
    std::vector<Cell> path() const;
    // The shortcuts taken, from cell to cell.
    const std::vector<std::pair<Cell, Cell>>& shortcuts() const { return shortcuts_; }

  private:
    void BeginPass(std::int32_t pass);

    std::vector<Cell> pathBefore_;
    std::vector<std::pair<Cell, Cell>> shortcuts_;
    // The pass in progress: the path it started from, the points it kept,
    // and the first point of its source not yet decided.
    std::int32_t pass_ = 0;
    std::vector<Cell> passSource_;
    std::vector<Cell> kept_;
    std::int32_t cursor_ = 0;
};
