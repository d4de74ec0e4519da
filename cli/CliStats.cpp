// SPDX-License-Identifier: MIT
#include "cli/CliStats.h"

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"
#include "cli/CliMazeMessages.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "model/search/SearchDescriptor.h"

namespace CliStats {
namespace {

using namespace CliMazeMessages;

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// The searches stats runs, a row each: every setting of the depth-first
// search's two heuristics, each other search once.
std::vector<SearchSettings> StatsSettings(const CliArguments& options) {
    const Region region = CliOptions::RegionOf(options);
    std::vector<SearchSettings> rows;
    for (const Algorithm algorithm : CliOptions::AlgorithmsOf(options, true)) {
        if (!SearchDescriptor::Of(algorithm).ownSettings) {
            rows.push_back({algorithm, region});
            continue;
        }
        for (const bool distanceOrder : {true, false})
            for (const bool loopElimination : {true, false})
                rows.push_back({algorithm, region, distanceOrder, loopElimination});
    }
    return rows;
}

// The stats of one file, a row per search in `rows`: the first ten columns,
// and with `extended` the search, its region and the counts every search
// has. False, after saying why, when the file cannot be used.
bool StatsOfFile(const std::string& file, CliPoint from, CliPoint to,
                 const std::vector<SearchSettings>& rows, bool extended, std::ostream& out,
                 std::ostream& err, const std::string& prefix) {
    CliMaze maze;
    if (!LoadForSearch(maze, file, from, to, err, prefix))
        return false;
    bool missed = false;
    for (const SearchSettings& settings : rows) {
        maze.Search(from, to, settings);
        const SearchResult& r = maze.result();
        missed = missed || !r.found;
        // Lengths only for a path found; the heuristics only for the
        // depth-first search, and the stack's counts only for the program's.
        const auto found = [&](const std::string& text) { return r.found ? text : ""; };
        const bool ownSettings = SearchDescriptor::Of(settings.algorithm).ownSettings;
        const auto heuristic = [&](bool on) { return ownSettings ? YesNo(on) : ""; };
        const std::optional<SearchCounts>& c = maze.counts();
        const auto count = [&](std::int64_t SearchCounts::*figure) {
            return c ? std::to_string((*c).*figure) : "";
        };
        out << CsvField(file) << ',' << heuristic(settings.distanceOrder) << ','
            << heuristic(settings.loopElimination) << ',' << YesNo(r.found) << ','
            << found(std::to_string(r.lengthBefore)) << ',' << found(std::to_string(r.length()))
            << ',' << count(&SearchCounts::pushes) << ',' << count(&SearchCounts::backtracks) << ','
            << count(&SearchCounts::expanded) << ','
            << (r.shortestLength ? std::to_string(*r.shortestLength) : "");
        if (extended)
            out << ',' << NameOf(settings.algorithm) << ',' << NameOf(settings.region) << ','
                << r.expanded << ',' << r.added << ',' << r.largestFrontier << ','
                << found(YesNo(r.shortest()));
        out << '\n';
        if (r.circle)
            err << prefix << kCircle << '\n';
    }
    if (missed && rows.front().region == Region::Search)
        ExplainNoPath(maze, from, to, err, prefix);
    return true;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"from", "to", "algorithm", "region"}, {});
    if (options.operands().empty())
        throw CliUsageError("stats takes one or more maze files");
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    const std::vector<SearchSettings> rows = StatsSettings(options);
    // Without a choice of search or region, the columns of older scripts
    // alone: a reader that takes them by position or counts them reads on.
    const bool extended = options.has("algorithm") || options.has("region");

    out << "file,distance_ordering,loop_elimination,found,length_before_elimination,"
           "length_after_elimination,pushes,backtracks,cells_visited,shortest_possible_length"
        << (extended ? ",algorithm,region,cells_expanded,cells_added,largest_frontier,shortest"
                     : "")
        << '\n';
    int status = 0;
    for (const std::string& file : options.operands()) {
        const std::string prefix = ErrorPrefix(file);
        try {
            if (!StatsOfFile(file, from, to, rows, extended, out, err, prefix))
                status = CliOutput::kFailed;
        } catch (...) {
            err << prefix << CliOutput::FailureMessage() << '\n';
            status = CliOutput::kFailed;
        }
    }
    return status;
}

} // namespace CliStats
