// SPDX-License-Identifier: MIT
#include "model/search/StepCodeNames.h"

#include <array>

namespace {

// The table's order: turning right adds 1, as for the directions.
constexpr std::array<std::string_view, 4> kDirections{"left", "up", "right", "down"};
// The numbering isn't that of kDirections: 1 is "straight" here but "up" there. It matches the
// turn kept in StepFacts and TimelineStep, so reordering it would misname recorded moves.
constexpr std::array<std::string_view, 4> kTurns{"left", "straight", "right", "back"};

} // namespace

// Each switch names every code without a default, so that the compiler
// points here when a code is added.
std::string_view NameOf(StepKind kind) {
    switch (kind) {
    case StepKind::Start:
        return "start";
    case StepKind::Take:
        return "take";
    case StepKind::Push:
        return "push";
    case StepKind::Backtrack:
        return "backtrack";
    case StepKind::Round:
        return "round";
    case StepKind::Move:
        return "move";
    case StepKind::Meet:
        return "meet";
    case StepKind::Arrive:
        return "arrive";
    case StepKind::NoPath:
        return "no-path";
    case StepKind::Circle:
        return "circle";
    case StepKind::Shortcut:
        return "shortcut";
    case StepKind::PassEnd:
        return "pass-end";
    }
    // Reached only by a value that is no enumerator, such as one cast from a stray number; the
    // caller then gets an empty view.
    return {};
}

// TimelineStep::OutcomeOf casts four bits, which can hold 0 to 15, while the codes end at 8; a
// larger value falls through to the empty view.
std::string_view NameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::NotTried:
        return "not-tried";
    case Outcome::Added:
        return "added";
    case Outcome::Updated:
        return "updated";
    case Outcome::Met:
        return "met";
    case Outcome::Wall:
        return "wall";
    case Outcome::Taken:
        return "taken";
    case Outcome::Seen:
        return "seen";
    case Outcome::OutsideRegion:
        return "outside-region";
    case Outcome::OutsideGrid:
        return "outside-grid";
    }
    return {};
}

// "wall", "outside-grid" and "outside-region" are also names of an Outcome, so the word alone
// doesn't tell which enumeration it came from.
std::string_view NameOf(DirectionStatus status) {
    switch (status) {
    case DirectionStatus::ToTry:
        return "to-try";
    case DirectionStatus::DeadEnd:
        return "dead-end";
    case DirectionStatus::Visited:
        return "visited";
    case DirectionStatus::Wall:
        return "wall";
    case DirectionStatus::OutsideGrid:
        return "outside-grid";
    case DirectionStatus::OutsideRegion:
        return "outside-region";
    }
    return {};
}

std::string_view DirectionName(int direction) {
    // The mask keeps the index in the table by wrapping: 4 gives "left" and -1 gives "down". A
    // heading of -1, meaning none, must therefore be tested for before asking its name.
    return kDirections[static_cast<std::size_t>(direction & 3)];
}

std::string_view TurnName(int turn) {
    // Wraps in the same way, so a turn of -1, meaning none, would be called "back".
    return kTurns[static_cast<std::size_t>(turn & 3)];
}
