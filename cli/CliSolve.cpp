// SPDX-License-Identifier: MIT
#include "cli/CliSolve.h"

#include "cli/CliMaze.h"
#include "cli/CliMazeMessages.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "model/PathCost.h"
#include "model/search/SearchDescriptor.h"

#include <optional>

namespace CliSolve {

using namespace CliOutput;
using namespace CliMazeMessages;

// Loads a maze, runs one search on it and prints the outcome as text or as one JSON object. The
// arguments are read first, then the maze is loaded, and a failure there returns before anything
// reaches `out`. Notes on a circle or a missing path go to `err`, so `out` holds just the answer.
// The exit status follows result.found in both formats.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto& [file, from, to, json, settings] = CliOptions::SolveRequestOf(args, "solve");

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!LoadForSearch(maze, file, from, to, err, prefix))
        return kFailed;
    const std::string message = maze.Search(from, to, settings);
    const SearchResult& result = maze.result();
    // Empty without a path, so the text output ends after the message and the JSON ends in "path":
    // [].
    const std::vector<CliPoint> path = result.found ? maze.path() : std::vector<CliPoint>();
    if (result.circle)
        err << prefix << kCircle << '\n';
    if (!result.found && settings.region == Region::Search)
        ExplainNoPath(maze, from, to, err, prefix);

    if (!json) {
        out << message << '\n';
        for (const CliPoint& p : path)
            out << p.x << ',' << p.y << '\n';
        return result.found ? kFound : kNotFound;
    }
    // Today's keys in their order, the searches' own among them.
    const bool ownSettings = SearchDescriptor::Of(settings.algorithm).ownSettings;
    // Spelled out because a stream writes a bool as 1 or 0 by default.
    const auto boolean = [](bool value) { return value ? "true" : "false"; };
    // Null rather than false, so that a heuristic switched off differs from one the search does
    // not have.
    const auto heuristic = [&](bool on) { return ownSettings ? boolean(on) : "null"; };
    // The argument is built before the test, so result.length() and the like are called even when
    // no path was found.
    const auto found = [&](const std::string& text) { return result.found ? text : "null"; };
    // The file name and the message need JsonString's escaping; the names between bare quotes must
    // hold no quote or backslash.
    out << "{\"file\": " << JsonString(file) << ", \"from\": [" << from.x << ", " << from.y
        << "], \"to\": [" << to.x << ", " << to.y << "], \"algorithm\": \""
        << NameOf(settings.algorithm) << "\", \"region\": \"" << NameOf(settings.region)
        << "\", \"distance_ordering\": " << heuristic(settings.distanceOrder)
        << ", \"loop_elimination\": " << heuristic(settings.loopElimination)
        << ", \"found\": " << boolean(result.found) << ", \"message\": " << JsonString(message)
        << ", \"length\": " << found(std::to_string(result.length()))
        << ", \"length_before_elimination\": " << found(std::to_string(result.lengthBefore))
        << ", \"shortest_possible_length\": "
        << (result.shortestLength ? std::to_string(*result.shortestLength) : "null")
        << ", \"shortest\": " << found(boolean(result.shortest()))
        << ", \"cells_expanded\": " << result.expanded << ", \"cells_added\": " << result.added
        << ", \"largest_frontier\": " << result.largestFrontier
        << ", \"circle\": " << boolean(result.circle);
    // Steps and costs for a search that weighs costs; the other searches'
    // lines stay as they were.
    if (SearchDescriptor::Of(settings.algorithm).weighsCosts) {
        // Tested by itself further down, not through `found`: it is null only when there is no
        // cheapest cost.
        const std::optional<double> cheapest = maze.CheapestCost(from, to);
        out << ", \"steps\": " << found(std::to_string(result.length()))
            << ", \"cost\": " << found(JsonNumber(PathCost::Of(maze.costs(), result.path)))
            << ", \"cheapest_cost\": " << (cheapest ? JsonNumber(*cheapest) : "null");
    }
    out << ", \"path\": [";
    for (std::size_t i = 0; i < path.size(); ++i)
        out << (i ? ", " : "") << '[' << path[i].x << ", " << path[i].y << ']';
    out << "]}\n";
    return result.found ? kFound : kNotFound;
}

} // namespace CliSolve
