// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditStep.h"

#include <cstddef>
#include <deque>
#include <optional>

class MazeModel;

// The undo and redo history of the map: bounded by a number of steps and by
// the bytes they hold, whichever limit comes first; the oldest steps go
// first. A new step clears what could be redone.
class EditHistory {
  public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    // Records a step that has just been done. A step larger than the byte
    // limit is not kept, and the history is then empty.
    void Record(EditStep step);
    // Records a command that has just replaced `former` as the map, and
    // `formerCosts` as its costs (plain ones by default).
    void RecordReplaced(EditStep::Kind kind, Grid former, CostMap formerCosts = {});

    // The kinds of the steps Undo and Redo would take back or do again.
    std::optional<EditStep::Kind> UndoKind() const;
    std::optional<EditStep::Kind> RedoKind() const;

    // Takes back the last step, or does the last undone one again, on the map
    // of `maze` (sizes follow a replaced map). False when there is none. A
    // map that cannot be allocated throws and changes nothing.
    bool Undo(MazeModel& maze);
    bool Redo(MazeModel& maze);

    // Bytes held by all steps.
    std::size_t Bytes() const { return bytes_; }

  private:
    // Applies the last step of `from` to the map, backwards (undo) or
    // forwards, and moves it to `to`.
    bool Move(std::deque<EditStep>& from, std::deque<EditStep>& to, MazeModel& maze, bool undo);
    // Applies `step` backwards (undo) or forwards to the map.
    static void Apply(EditStep& step, MazeModel& maze, bool undo);
    void Push(std::deque<EditStep>& to, EditStep step);
    void Trim();

    std::deque<EditStep> undo_;
    std::deque<EditStep> redo_;
    std::size_t bytes_ = 0;
};
