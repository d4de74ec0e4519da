// SPDX-License-Identifier: MIT
#include "web/engine/StepObject.h"

#include "model/search/SearchDescriptor.h"
#include "model/search/StepCodeNames.h"
#include "web/engine/JsValues.h"

namespace StepObject {
namespace {

using emscripten::val;
using JsValues::CellOf;
using JsValues::String;

// {g: 5, h: 2, f: 7}; null for a cell the search has no values for.
val Values(KeptValues kept, const CellValue& v) {
    val object = val::object();
    // This comes before the depth test, so a search that keeps no values gives an empty object
    // even for a cell of negative depth; null is left to searches that do keep values.
    if (kept == KeptValues::None)
        return object;
    if (v.depth < 0)
        return val::null();
    switch (kept) {
    case KeptValues::Depth:
        object.set("depth", v.depth);
        break;
    case KeptValues::G:
        object.set("g", v.depth);
        break;
    case KeptValues::H:
        // A search that keeps h alone reports `distance` under that key, not the v.h that the case
        // with g and f uses.
        object.set("h", v.distance);
        break;
    case KeptValues::GHF:
        object.set("g", v.depth);
        object.set("h", v.h);
        // f is worked out here: a depth of 5 and an h of 2 give 7.
        object.set("f", v.depth + v.h);
        break;
    // Not reached, as this kind has returned before the switch.
    case KeptValues::None:
        break;
    }
    return object;
}

// `back` marks what belongs to the side searched from the destination.
val Side(bool back) {
    return String(back ? "destination" : "start");
}

// A missing distance becomes null and not 0, so the page can tell it from a real distance of 0.
val Distance(const std::optional<double>& distance) {
    return distance ? val(*distance) : val::null();
}

// Four counts go out for every search. A stack adds pushes and backtracks, a search with no
// frontier adds moves, and the other kinds add nothing.
val Counts(const SearchCounts& c, FrontierKind frontier) {
    const bool stack = frontier == FrontierKind::Stack;
    val counts = val::object();
    counts.set("expanded", static_cast<double>(c.expanded));
    counts.set("added", static_cast<double>(c.added));
    counts.set("frontier", static_cast<double>(c.frontier));
    counts.set("largest", static_cast<double>(c.largest));
    if (stack) {
        counts.set("pushes", static_cast<double>(c.pushes));
        counts.set("backtracks", static_cast<double>(c.backtracks));
    }
    if (frontier == FrontierKind::None)
        counts.set("moves", static_cast<double>(c.moves));
    return counts;
}

// The keys depend on the step's kind: a shortcut gives kept, jumped_to and cut, any other kind
// before and after. Only `pass` is in both, and a step without elimination facts gives null.
val Elimination(const StepFacts& f) {
    const std::optional<EliminationFact>& e = f.elimination;
    if (!e)
        return val::null();
    val object = val::object();
    object.set("pass", e->pass);
    if (f.kind == StepKind::Shortcut) {
        object.set("kept", CellOf(e->kept));
        object.set("jumped_to", CellOf(e->jumpedTo));
        object.set("cut", e->cut);
    } else {
        object.set("before", e->before);
        object.set("after", e->after);
    }
    return object;
}

// The depth-first search's own keys: its directions, the push told from
// its parent and the loop elimination's step.
void SetOwnKeys(val& step, const StepFacts& f) {
    step.set("directions", JsValues::List(f.directions, [](const DirectionFact& d) {
                 val direction = val::object();
                 direction.set("direction", String(DirectionName(d.direction)));
                 direction.set("cell", CellOf(d.cell));
                 direction.set("distance", Distance(d.distance));
                 direction.set("status", String(NameOf(d.status)));
                 return direction;
             }));
    // The key is set either way, null for a step without a push, so a reader finds it on each step
    // of such a search.
    if (f.push) {
        val push = val::object();
        push.set("from", CellOf(f.push->parent));
        push.set("direction", String(DirectionName(f.push->direction)));
        push.set("distance", Distance(f.push->distance));
        push.set("left", f.push->left);
        step.set("push", push);
    } else {
        step.set("push", val::null());
    }
    step.set("elimination", Elimination(f));
}

} // namespace

// Which keys the step has follows from the algorithm's descriptor and not from the step, so all
// steps of one search share the same top-level keys. A key that applies to the search but has
// nothing to tell at this step is set to null or an empty list.
val Facts(const StepFacts& f, Algorithm algorithm) {
    const SearchDescriptor& search = SearchDescriptor::Of(algorithm);
    const KeptValues kept = search.values;
    const bool sides = search.frontier == FrontierKind::TwoQueues;
    const bool stack = search.frontier == FrontierKind::Stack;
    val step = val::object();
    // Steps are counted from 0 inside and from 1 for the reader: index 0 of 12 steps reads as step
    // 1 of 12.
    step.set("step", f.index + 1);
    step.set("steps", f.steps);
    step.set("kind", String(NameOf(f.kind)));
    step.set("cell", CellOf(f.cell));
    // Null has two causes here: the step has no cell, or the cell has a negative depth in a search
    // that keeps values.
    step.set("values", f.cell ? Values(kept, f.value) : val::null());
    if (sides)
        step.set("side", f.cell ? Side(f.back) : val::null());
    step.set("neighbours", JsValues::List(f.neighbours, [](const Neighbour& n) {
                 val neighbour = val::object();
                 neighbour.set("direction", String(DirectionName(n.direction)));
                 neighbour.set("cell", CellOf(n.cell));
                 neighbour.set("outcome", String(NameOf(n.outcome)));
                 return neighbour;
             }));
    // Items keep the order of f.frontier, and each names its side only when the search runs two
    // queues.
    step.set("frontier", JsValues::List(f.frontier, [&](const FrontierItem& item) {
                 val entry = val::object();
                 entry.set("cell", CellOf(item.cell));
                 entry.set("values", Values(kept, item.value));
                 if (sides)
                     entry.set("side", Side(item.back));
                 return entry;
             }));
    step.set("counts", Counts(f.counts, search.frontier));
    if (stack)
        step.set("backtracked_from", CellOf(f.backtrackedFrom));
    if (search.depthLimited)
        step.set("limit", f.limit);
    if (sides) {
        // Stays null until the two sides have met, then becomes an array of two cells, first and
        // second.
        val meeting = val::null();
        if (f.meeting) {
            meeting = val::array();
            meeting.call<void>("push", CellOf(f.meeting->first));
            meeting.call<void>("push", CellOf(f.meeting->second));
        }
        step.set("meeting", meeting);
    }
    if (search.frontier == FrontierKind::None) {
        // A negative heading or turn stands for none and becomes null, so the name functions are
        // asked only for numbers from 0 up.
        step.set("heading", f.heading < 0 ? val::null() : String(DirectionName(f.heading)));
        step.set("turn", f.turn < 0 ? val::null() : String(TurnName(f.turn)));
    }
    if (search.ownSettings)
        SetOwnKeys(step, f);
    step.set("path", JsValues::Cells(f.path));
    return step;
}

val Of(const Replay& replay, std::int32_t most) {
    StepFacts facts = StepFacts::Of(replay);
    // Taken before the list is cut, so the page can still tell how many items there are: 500 items
    // with `most` at 20 send 20 entries and a frontierSize of 500. The frontier number under
    // `counts` comes from the facts' own counts, so the cut does not touch it either.
    const auto frontierSize = static_cast<double>(facts.frontier.size());
    // A negative `most` keeps the whole list and 0 empties it. The list is only ever shortened:
    // resizing one that already fits would pad it with made-up items.
    if (most >= 0 && facts.frontier.size() > static_cast<std::size_t>(most))
        facts.frontier.resize(static_cast<std::size_t>(most));
    // Facts builds the object with the command line's keys, and the page's extra keys are then
    // added to that same object.
    val step = Facts(facts, replay.settings().algorithm);
    step.set("index", replay.index());
    step.set("atEnd", replay.atEnd());
    step.set("about", CellOf(replay.cell()));
    step.set("start", CellOf(replay.start()));
    step.set("destination", CellOf(replay.destination()));
    val area = val::object();
    area.set("columns", replay.area().columns());
    area.set("rows", replay.area().rows());
    step.set("area", area);
    step.set("pathBefore", JsValues::Cells(replay.pathBefore()));
    // Each shortcut goes out as an array of its two cells, in the order the pair holds them.
    step.set("shortcuts", JsValues::List(replay.shortcuts(), [](const std::pair<Cell, Cell>& cut) {
                 val pair = val::array();
                 pair.call<void>("push", CellOf(cut.first));
                 pair.call<void>("push", CellOf(cut.second));
                 return pair;
             }));
    step.set("frontierSize", frontierSize);
    return step;
}

} // namespace StepObject
