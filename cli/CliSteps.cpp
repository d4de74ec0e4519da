// SPDX-License-Identifier: MIT
#include "cli/CliSteps.h"

#include "cli/CliMaze.h"
#include "cli/CliMazeMessages.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/StepCodeNames.h"
#include "model/search/StepFacts.h"

#include <memory>

namespace CliSteps {
namespace {

// Has a whole search recorded, then replays it and prints one line per step, as text or as JSON.
// Run moves the replay from step to step, takes the facts of each and hands them to JsonLine or
// TextLine. The small helpers return finished JSON text, quotes and brackets included, which
// JsonLine only joins. The algorithm's SearchDescriptor, not the step, decides which top-level
// keys a JSON line has, so all lines of one run have the same ones, with null where a step has
// nothing to tell.
std::string Quoted(std::string_view name) {
    return CliOutput::JsonString(std::string(name));
}

// An array with x first: x 3 and y 0 give "[3, 0]".
std::string JsonCell(Cell cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

// Null for no cell. The dereferenced cell matches the overload above exactly, so this does not
// call itself.
std::string JsonCell(const std::optional<Cell>& cell) {
    return cell ? JsonCell(*cell) : "null";
}

// `write` has to return a std::string, as the separator before it is a plain character pointer. No
// items give "[]".
template <typename Item, typename Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + write(items[i]);
    return text + "]";
}

// "{"g": 5, "h": 2, "f": 7}"; null for a cell the search has no values for.
std::string JsonValues(KeptValues kept, const CellValue& v) {
    // Tested before the depth, so a search that keeps no values writes {} for a cell and not null.
    if (kept == KeptValues::None)
        return "{}";
    // A negative depth marks a cell without values, whichever value is kept, even where only the
    // distance would be written.
    if (v.depth < 0)
        return "null";
    switch (kept) {
    case KeptValues::Depth:
        return "{\"depth\": " + std::to_string(v.depth) + "}";
    case KeptValues::G:
        return "{\"g\": " + std::to_string(v.depth) + "}";
    // This h is the floating-point `distance`; the h of GHF below is the separate field `h`.
    case KeptValues::H:
        return "{\"h\": " + CliOutput::JsonNumber(v.distance) + "}";
    // f is not stored but added up here: depth 4 and h 3 give f 7.
    case KeptValues::GHF:
        return "{\"g\": " + std::to_string(v.depth) + ", \"h\": " + std::to_string(v.h) +
               ", \"f\": " + std::to_string(v.depth + v.h) + "}";
    case KeptValues::None:
        break;
    }
    return "{}";
}

std::string Side(bool back) {
    return back ? "\"destination\"" : "\"start\"";
}

// Null keeps a distance that was not worked out apart from a distance of 0.
std::string Distance(const std::optional<double>& distance) {
    return distance ? CliOutput::JsonNumber(*distance) : "null";
}

// The step's facts as one JSON object: the keys every search has, then
// those of its own kind of search.
std::string JsonLine(const StepFacts& f, Algorithm algorithm) {
    const SearchDescriptor& search = SearchDescriptor::Of(algorithm);
    const KeptValues kept = search.values;
    // Governs three keys that have to appear together: the step's "side", the "side" of each
    // frontier item, and "meeting".
    const bool sides = search.frontier == FrontierKind::TwoQueues;
    // Indexes count from 0 and the output from 1: index 0 of 12 steps is "step": 1, "steps": 12.
    // "values" is null when the step has no cell, before JsonValues is asked.
    std::string line = "{\"step\": " + std::to_string(f.index + 1) +
                       ", \"steps\": " + std::to_string(f.steps) +
                       ", \"kind\": " + Quoted(NameOf(f.kind)) + ", \"cell\": " + JsonCell(f.cell) +
                       ", \"values\": " + (f.cell ? JsonValues(kept, f.value) : "null");
    if (sides)
        line += ", \"side\": " + (f.cell ? Side(f.back) : "null");
    line += ", \"neighbours\": " + JsonList(f.neighbours, [](const Neighbour& n) {
                return "{\"direction\": " + Quoted(DirectionName(n.direction)) +
                       ", \"cell\": " + JsonCell(n.cell) +
                       ", \"outcome\": " + Quoted(NameOf(n.outcome)) + "}";
            });
    line += ", \"frontier\": " + JsonList(f.frontier, [&](const FrontierItem& item) {
                return "{\"cell\": " + JsonCell(item.cell) +
                       ", \"values\": " + JsonValues(kept, item.value) +
                       (sides ? ", \"side\": " + Side(item.back) : "") + "}";
            });
    const SearchCounts& c = f.counts;
    // The object stays open here, so that the stack's counts or the number of moves can join it
    // before the brace below closes it.
    line += ", \"counts\": {\"expanded\": " + std::to_string(c.expanded) +
            ", \"added\": " + std::to_string(c.added) +
            ", \"frontier\": " + std::to_string(c.frontier) +
            ", \"largest\": " + std::to_string(c.largest);
    if (search.frontier == FrontierKind::Stack)
        line += ", \"pushes\": " + std::to_string(c.pushes) +
                ", \"backtracks\": " + std::to_string(c.backtracks);
    if (search.frontier == FrontierKind::None)
        line += ", \"moves\": " + std::to_string(c.moves);
    line += "}";
    if (search.frontier == FrontierKind::Stack)
        line += ", \"backtracked_from\": " + JsonCell(f.backtrackedFrom);
    if (search.depthLimited)
        line += ", \"limit\": " + std::to_string(f.limit);
    // Two cells in one array, e.g. [[2, 1], [3, 1]], and null while there is no meeting.
    if (sides)
        line += ", \"meeting\": " + (f.meeting ? "[" + JsonCell(f.meeting->first) + ", " +
                                                     JsonCell(f.meeting->second) + "]"
                                               : "null");
    // A negative heading or turn means none, and is caught before a name is looked up for it.
    if (search.frontier == FrontierKind::None)
        line += ", \"heading\": " + (f.heading < 0 ? "null" : Quoted(DirectionName(f.heading))) +
                ", \"turn\": " + (f.turn < 0 ? "null" : Quoted(TurnName(f.turn)));
    if (search.ownSettings) {
        line += ", \"directions\": " + JsonList(f.directions, [](const DirectionFact& d) {
                    return "{\"direction\": " + Quoted(DirectionName(d.direction)) +
                           ", \"cell\": " + JsonCell(d.cell) +
                           ", \"distance\": " + Distance(d.distance) +
                           ", \"status\": " + Quoted(NameOf(d.status)) + "}";
                });
        line += ", \"push\": " +
                (f.push ? "{\"from\": " + JsonCell(f.push->parent) +
                              ", \"direction\": " + Quoted(DirectionName(f.push->direction)) +
                              ", \"distance\": " + Distance(f.push->distance) +
                              ", \"left\": " + std::to_string(f.push->left) + "}"
                        : "null");
        // Three shapes under one key: null without a fact, the cut itself for a Shortcut step, and
        // the figures before and after for other kinds. A reader tells the last two apart by
        // "kind".
        const std::optional<EliminationFact>& e = f.elimination;
        line += ", \"elimination\": ";
        if (!e)
            line += "null";
        else if (f.kind == StepKind::Shortcut)
            line += "{\"pass\": " + std::to_string(e->pass) + ", \"kept\": " + JsonCell(e->kept) +
                    ", \"jumped_to\": " + JsonCell(e->jumpedTo) +
                    ", \"cut\": " + std::to_string(e->cut) + "}";
        else
            line += "{\"pass\": " + std::to_string(e->pass) +
                    ", \"before\": " + std::to_string(e->before) +
                    ", \"after\": " + std::to_string(e->after) + "}";
    }
    // The lambda is needed because JsonCell is overloaded, so its bare name could not be passed to
    // the template.
    return line + ", \"path\": " + JsonList(f.path, [](Cell cell) { return JsonCell(cell); }) + "}";
}

// "6 take 3,0: left 2,0 taken, up 3,-1 outside-grid, right 4,0 added"; a
// backtrack names the new top of the stack, then the cell it left.
std::string TextLine(const StepFacts& f) {
    const auto cell = [](Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); };
    // Counted from 1, like "step" in the JSON, so both formats give a step the same number.
    std::string line = std::to_string(f.index + 1) + " " + std::string(NameOf(f.kind));
    if (f.cell)
        line += " " + cell(*f.cell);
    if (f.backtrackedFrom)
        line += " from " + cell(*f.backtrackedFrom);
    for (std::size_t i = 0; i < f.neighbours.size(); ++i) {
        const Neighbour& n = f.neighbours[i];
        // The colon comes with the first neighbour, so a step that looked at none has no colon.
        line += (i ? ", " : ": ") + std::string(DirectionName(n.direction)) + " " + cell(n.cell) +
                " " + std::string(NameOf(n.outcome));
    }
    return line;
}

} // namespace

// The search is over before the first line is printed, so notes on `err` come ahead of the steps.
// The return value tells whether a path was found, not how many steps there were.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    using namespace CliMazeMessages;
    using namespace CliOutput;
    const auto& [file, from, to, json, settings] = CliOptions::SolveRequestOf(args, "steps");

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!LoadForSearch(maze, file, from, to, err, prefix))
        return kFailed;
    Recording recording;
    const std::unique_ptr<Replay> replay =
        RecordSearch(maze, from, to, settings, recording, "and list", err, prefix);
    // Without a replay there is nothing to list, and the command ends with `out` untouched.
    if (!replay)
        return kFailed;
    const SearchResult& result = maze.result();
    if (result.circle)
        err << prefix << kCircle << '\n';
    if (!result.found && settings.region == Region::Search)
        ExplainNoPath(maze, from, to, err, prefix);

    for (std::int32_t i = 0; i < replay->stepCount(); ++i) {
        // Seek has to come first: StepFacts::Of is given no index and reads the step the replay
        // stands at.
        replay->Seek(i);
        const StepFacts facts = StepFacts::Of(*replay);
        out << (json ? JsonLine(facts, settings.algorithm) : TextLine(facts)) << '\n';
    }
    return result.found ? kFound : kNotFound;
}

} // namespace CliSteps
