// SPDX-License-Identifier: MIT
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"
#include "cli/StreamNotifier.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeGenerator.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <new>

namespace CliCommands {
namespace {

// A notifier that writes each message as a line after `prefix`.
class PrefixedNotifier : public Notifier {
  public:
    PrefixedNotifier(std::ostream& out, std::string prefix)
        : out_(out), prefix_(std::move(prefix)) {}
    void ShowMessage(const std::string& text) override { out_ << prefix_ << text << '\n'; }
    void Terminate() override {}

  private:
    std::ostream& out_;
    std::string prefix_;
};

// What goes before each line about `file` on standard error.
std::string ErrorPrefix(const std::string& file) {
    return kErrorStart + file + ": ";
}

// Loads `file` as Open does, the reader's messages going to `err` after
// `prefix`. False, after saying why, when the maze is not loaded.
bool Load(CliMaze& maze, const std::string& file, std::ostream& err, const std::string& prefix) {
    PrefixedNotifier messages(err, prefix);
    try {
        return maze.Load(file, messages);
    } catch (const MazeFileError& e) {
        messages.ShowMessage(e.what());
        return false;
    }
}

std::string CellText(CliPoint cell) {
    return std::to_string(cell.x) + ',' + std::to_string(cell.y);
}

// For a search that found no path: says on `err` when the start or the
// destination lies outside the search region, which no search leaves.
void ExplainNoPath(const CliMaze& maze, CliPoint from, CliPoint to, std::ostream& err,
                   const std::string& prefix) {
    const CliPoint limit = maze.searchLimit();
    const auto outside = [&](CliPoint cell) { return cell.x > limit.x || cell.y > limit.y; };
    std::string cells;
    if (outside(from))
        cells = "the start " + CellText(from);
    if (outside(to))
        cells += (cells.empty() ? "the destination " : " and the destination ") + CellText(to);
    if (cells.empty())
        return;
    err << prefix << cells << (outside(from) && outside(to) ? " lie" : " lies")
        << " outside the search region (columns 0 to " << limit.x << ", rows 0 to " << limit.y
        << "), which no search leaves\n";
}

// False, after saying so on `err`, when `cell` cannot be chosen for `what`.
bool CheckCell(const CliMaze& maze, CliPoint cell, const char* what, std::ostream& err,
               const std::string& prefix) {
    if (maze.Selectable(cell))
        return true;
    err << prefix << "the " << what << ' ' << CellText(cell) << " is not a pathway cell of the "
        << maze.columns() << " x " << maze.rows() << " maze\n";
    return false;
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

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

// The generator's settings from generate's options; the defaults and
// bounds are those the program's Generate dialog starts with and offers.
MazeGenerator::Settings GeneratorSettings(const CliArguments& options) {
    using MazeGenerator::Algorithm;
    static const std::map<std::string, Algorithm> algorithms{
        {"backtracker", Algorithm::RecursiveBacktracker},
        {"prim", Algorithm::RandomizedPrim},
        {"walls", Algorithm::RandomWalls},
    };
    const std::string name = options.valueOr("algorithm", "backtracker");
    const auto algorithm = algorithms.find(name);
    if (algorithm == algorithms.end())
        throw CliUsageError("--algorithm is backtracker, prim or walls, not '" + name + "'");
    MazeGenerator::Settings settings; // the program's search region
    settings.algorithm = algorithm->second;
    const bool walls = settings.algorithm == Algorithm::RandomWalls;
    // Each setting belongs to some algorithms only, as in the dialog.
    if (walls && options.has("openings"))
        throw CliUsageError("--openings is for the backtracker and prim algorithms");
    if (!walls && options.has("density"))
        throw CliUsageError("--density is for the walls algorithm");
    settings.openingsPercent = static_cast<int>(options.number("openings", 0, 100, 10));
    settings.wallDensityPercent = static_cast<int>(options.number("density", 0, 100, 30));

    constexpr std::uint64_t kMaxSide = 5000;
    constexpr std::uint64_t kStartSide = 32; // the map the program starts with
    if (options.has("size")) {
        if (options.has("columns") || options.has("rows"))
            throw CliUsageError("give --size or --columns and --rows, not both");
        const std::string& size = options.value("size");
        const std::size_t x = size.find('x');
        const auto columns = CliArguments::Number(std::string_view(size).substr(0, x), 1, kMaxSide);
        const auto rows =
            x == std::string::npos
                ? std::nullopt
                : CliArguments::Number(std::string_view(size).substr(x + 1), 1, kMaxSide);
        if (!columns || !rows)
            throw CliUsageError("option --size wants COLUMNSxROWS, each from 1 to 5000, not '" +
                                size + "'");
        settings.columns = static_cast<std::int32_t>(*columns);
        settings.rows = static_cast<std::int32_t>(*rows);
    } else {
        settings.columns =
            static_cast<std::int32_t>(options.number("columns", 1, kMaxSide, kStartSide));
        settings.rows = static_cast<std::int32_t>(options.number("rows", 1, kMaxSide, kStartSide));
    }
    settings.seed = options.number("seed", 0, std::numeric_limits<std::uint64_t>::max(), 1);
    return settings;
}

// Checks one file as check does: its lines on `out`, and whether it loaded
// cleanly. Throws what the reader throws.
bool CheckFile(const std::string& file, std::ostream& out) {
    const std::string prefix = file + ": ";
    CliMaze maze;
    StreamNotifier messages;
    std::vector<std::int32_t> badRows;
    if (!maze.Load(file, messages, &badRows)) {
        out << prefix << "rejected: " << messages.messages.back() << '\n';
        return false;
    }
    // Row y is on the file's line y + 2, after the header.
    for (std::size_t i = 0; i < badRows.size(); ++i)
        out << prefix << "line " << badRows[i] + std::int64_t{2} << ": " << messages.messages[i]
            << '\n';
    out << prefix << "loaded, " << maze.columns() << " x " << maze.rows();
    if (!badRows.empty())
        out << ", " << badRows.size() << (badRows.size() == 1 ? " row" : " rows") << " not read";
    out << '\n';
    return badRows.empty();
}

// The rows of one file for stats; false, after saying why, when the file
// cannot be used.
bool StatsOfFile(const std::string& file, CliPoint from, CliPoint to, std::ostream& out,
                 std::ostream& err, const std::string& prefix) {
    CliMaze maze;
    if (!Load(maze, file, err, prefix) || !CheckCell(maze, from, "start", err, prefix) ||
        !CheckCell(maze, to, "destination", err, prefix))
        return false;
    bool found = false;
    for (const bool distanceOrdering : {true, false}) {
        for (const bool loopElimination : {true, false}) {
            const SearchSummary s = maze.Summary(from, to, distanceOrdering, loopElimination);
            found = s.found;
            // Lengths only for a path found; no shortest length without one.
            const auto length = [&](std::int32_t steps) {
                return s.found ? std::to_string(steps) : std::string();
            };
            out << CsvField(file) << ',' << YesNo(distanceOrdering) << ',' << YesNo(loopElimination)
                << ',' << YesNo(s.found) << ',' << length(s.before) << ',' << length(s.after) << ','
                << s.pushes << ',' << s.backtracks << ',' << s.visited << ','
                << (s.shortest ? std::to_string(*s.shortest) : "") << '\n';
        }
    }
    // Every setting finds a path when there is one in the region.
    if (!found)
        ExplainNoPath(maze, from, to, err, prefix);
    return true;
}

} // namespace

std::string FailureMessage() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "not enough memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"from", "to", "format"},
                               {"no-distance-ordering", "no-loop-elimination"});
    if (options.operands().size() != 1)
        throw CliUsageError("solve takes one maze file");
    const std::string& file = options.operands()[0];
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    const std::string format = options.valueOr("format", "text");
    if (format != "text" && format != "json")
        throw CliUsageError("--format is text or json, not '" + format + "'");
    const bool distanceOrdering = !options.has("no-distance-ordering");
    const bool loopElimination = !options.has("no-loop-elimination");

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!Load(maze, file, err, prefix) || !CheckCell(maze, from, "start", err, prefix) ||
        !CheckCell(maze, to, "destination", err, prefix))
        return kFailed;
    const std::string message = maze.Search(from, to, distanceOrdering, loopElimination);
    const std::vector<CliPoint> path = maze.found() ? maze.path() : std::vector<CliPoint>();
    if (!maze.found())
        ExplainNoPath(maze, from, to, err, prefix);

    if (format == "text") {
        out << message << '\n';
        for (const CliPoint& p : path)
            out << p.x << ',' << p.y << '\n';
    } else {
        out << "{\"file\": " << JsonString(file) << ", \"from\": [" << from.x << ", " << from.y
            << "], \"to\": [" << to.x << ", " << to.y
            << "], \"distance_ordering\": " << (distanceOrdering ? "true" : "false")
            << ", \"loop_elimination\": " << (loopElimination ? "true" : "false")
            << ", \"found\": " << (maze.found() ? "true" : "false")
            << ", \"message\": " << JsonString(message)
            << ", \"length\": " << (maze.found() ? std::to_string(maze.length()) : "null")
            << ", \"path\": [";
        for (std::size_t i = 0; i < path.size(); ++i)
            out << (i ? ", " : "") << '[' << path[i].x << ", " << path[i].y << ']';
        out << "]}\n";
    }
    return maze.found() ? kFound : kNotFound;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const CliArguments options(args, {}, {});
    if (options.operands().empty())
        throw CliUsageError("check takes one or more maze files");
    // 1 for a file that does not load cleanly, 2 for one that could not be
    // checked at all.
    int status = 0;
    for (const std::string& file : options.operands()) {
        const std::string prefix = file + ": ";
        try {
            if (!CheckFile(file, out))
                status = std::max(status, 1);
        } catch (const MazeFileError& e) {
            out << prefix << (e.noMemory() ? "not checked: " : "rejected: ") << e.what() << '\n';
            status = std::max(status, e.noMemory() ? kFailed : 1);
        } catch (...) {
            out << prefix << "not checked: " << FailureMessage() << '\n';
            status = kFailed;
        }
    }
    return status;
}

int Stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"from", "to"}, {});
    if (options.operands().empty())
        throw CliUsageError("stats takes one or more maze files");
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");

    out << "file,distance_ordering,loop_elimination,found,length_before_elimination,"
           "length_after_elimination,pushes,backtracks,cells_visited,shortest_possible_length\n";
    int status = 0;
    for (const std::string& file : options.operands()) {
        const std::string prefix = ErrorPrefix(file);
        try {
            if (!StatsOfFile(file, from, to, out, err, prefix))
                status = kFailed;
        } catch (...) {
            err << prefix << FailureMessage() << '\n';
            status = kFailed;
        }
    }
    return status;
}

int Generate(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const CliArguments options(
        args, {"algorithm", "openings", "density", "size", "columns", "rows", "seed"}, {});
    if (options.operands().size() != 1)
        throw CliUsageError("generate takes one file to write");
    const MazeGenerator::Settings settings = GeneratorSettings(options);
    if (options.has("columns") != options.has("rows"))
        err << kErrorStart << "no --" << (options.has("columns") ? "rows" : "columns")
            << " given: writing a " << settings.columns << " x " << settings.rows << " maze\n";
    // The name is taken as given: Save's ".txt" belongs to the file dialog.
    try {
        MazeFileWriter::Write(options.operands()[0], MazeGenerator::Generate(settings));
    } catch (const MazeFileError& e) {
        err << kErrorStart << e.what() << '\n';
        return kFailed;
    } catch (const std::bad_alloc&) {
        err << kErrorStart << "not enough memory for a " << settings.columns << " x "
            << settings.rows << " maze\n";
        return kFailed;
    }
    return 0;
}

} // namespace CliCommands
