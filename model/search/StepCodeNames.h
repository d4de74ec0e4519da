// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepCodes.h"

#include <string_view>

// The names the command line writes for the codes of a search's steps, in
// the words of its options: lower case, words joined by hyphens.
// "start", "take", "push", "backtrack", "round", "move", "meet", "arrive",
// "no-path", "circle", "shortcut", "pass-end".
std::string_view NameOf(StepKind kind);
// "not-tried", "added", "updated", "met", "wall", "taken", "seen",
// "outside-region", "outside-grid".
std::string_view NameOf(Outcome outcome);
// "to-try", "dead-end", "visited", "wall", "outside-grid", "outside-region".
std::string_view NameOf(DirectionStatus status);
// The direction table's "left", "up", "right", "down".
std::string_view DirectionName(int direction);
// The wall follower's turns: "left", "straight", "right", "back".
std::string_view TurnName(int turn);
