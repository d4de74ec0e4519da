// SPDX-License-Identifier: MIT
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliExamples.h"
#include "cli/CliMaze.h"
#include "cli/StreamNotifier.h"
#include "examples/ExampleFolder.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeGenerator.h"
#include "model/search/Algorithm.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace CliCommands {
namespace {

// A notifier that writes each message as a line after `prefix`.
class PrefixedNotifier : public Notifier {
  public:
    // Keeps a reference to the stream, which must outlive the notifier, and its own copy of the
    // prefix.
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
    // The reader speaks in two ways, through this notifier and by throwing MazeFileError. Both end
    // as lines with the same prefix.
    PrefixedNotifier messages(err, prefix);
    try {
        return maze.Load(file, messages);
    } catch (const MazeFileError& e) {
        // Only the reader's own error is turned into a message and false. Any other exception
        // passes on to the caller, where Stats, for one, catches it per file.
        messages.ShowMessage(e.what());
        return false;
    }
}

// The same "X,Y" form in which the options take a cell.
std::string CellText(CliPoint cell) {
    return std::to_string(cell.x) + ',' + std::to_string(cell.y);
}

// For a search that found no path: says on `err` when the start or the
// destination lies outside the search region, which no search leaves.
void ExplainNoPath(const CliMaze& maze, CliPoint from, CliPoint to, std::ostream& err,
                   const std::string& prefix) {
    const CliPoint limit = maze.searchLimit();
    // The limits belong to the region, so a cell exactly on one is inside. Only the upper sides
    // are tested; the callers have put both cells through CheckCell before.
    const auto outside = [&](CliPoint cell) { return cell.x > limit.x || cell.y > limit.y; };
    std::string cells;
    if (outside(from))
        cells = "the start " + CellText(from);
    // Joined with the start when both are outside: "the start 40,2 and the destination 50,3 lie
    // outside", against "the start 40,2 lies outside" for one.
    if (outside(to))
        cells += (cells.empty() ? "the destination " : " and the destination ") + CellText(to);
    // With both cells inside, the region does not explain the missing path, so nothing is said.
    if (cells.empty())
        return;
    err << prefix << cells << (outside(from) && outside(to) ? " lie" : " lies")
        << " outside the search region (columns 0 to " << limit.x << ", rows 0 to " << limit.y
        << "), which no search leaves\n";
}

// False, after saying so on `err`, when `cell` cannot be chosen for `what`.
bool CheckCell(const CliMaze& maze, CliPoint cell, const char* what, std::ostream& err,
               const std::string& prefix) {
    // Callers chain this with || after Load, so the maze is loaded by now and only the first
    // problem is reported.
    if (maze.Selectable(cell))
        return true;
    err << prefix << "the " << what << ' ' << CellText(cell) << " is not a pathway cell of the "
        << maze.columns() << " x " << maze.rows() << " maze\n";
    return false;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    // Most names need no quotes and go out unchanged.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // A quote inside the field is doubled, so that it does not end the field: a"b becomes "a""b".
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// "a, b or c".
std::string OneOf(const std::vector<std::string_view>& names) {
    std::string text;
    // The first name is tested before the last, so a single name gets no "or": one name gives "a",
    // two give "a or b", three "a, b or c".
    for (std::size_t i = 0; i < names.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
    return text;
}

// --format: text or json; text when left out.
bool JsonFormat(const CliArguments& options) {
    const std::string format = options.valueOr("format", "text");
    // The match is exact, so "JSON" is refused too.
    if (format != "text" && format != "json")
        throw CliUsageError("--format is text or json, not '" + format + "'");
    return format == "json";
}

// The searches --algorithm names: one, or with `all` allowed, "all" for
// every one in their order; the program's depth-first search when left out.
std::vector<Algorithm> AlgorithmsOf(const CliArguments& options, bool all) {
    // The default goes through the same lookup as a name the user typed.
    const std::string name =
        options.valueOr("algorithm", std::string(NameOf(Algorithm::DepthFirst)));
    // Only callers that can run several searches pass true for this. Without it "all" is looked up
    // like any other name.
    if (all && name == "all")
        return {kAlgorithms.begin(), kAlgorithms.end()};
    if (const auto algorithm = AlgorithmNamed(name))
        return {*algorithm};
    // The message lists the names from the table of searches, so a search added there appears here
    // by itself.
    std::vector<std::string_view> names;
    for (const Algorithm algorithm : kAlgorithms)
        names.push_back(NameOf(algorithm));
    if (all)
        names.push_back("all");
    throw CliUsageError("--algorithm is " + OneOf(names) + ", not '" + name + "'");
}

// --region: where the searches may go; the search region when left out.
Region RegionOf(const CliArguments& options) {
    const std::string name = options.valueOr("region", std::string(NameOf(Region::Search)));
    if (const auto region = RegionNamed(name))
        return *region;
    throw CliUsageError("--region is " + OneOf({NameOf(Region::Search), NameOf(Region::Whole)}) +
                        ", not '" + name + "'");
}

// The depth-first search's flags; --no-distance-order is the former spelling
// of --no-distance-ordering, still taken from older scripts.
const std::set<std::string> kDepthFirstFlags{"no-distance-ordering", "no-distance-order",
                                             "no-loop-elimination"};

// The search solve runs, from its options.
SearchSettings SolveSettings(const CliArguments& options) {
    SearchSettings settings;
    // There is a first element: without "all" the function returns exactly one search or throws.
    settings.algorithm = AlgorithmsOf(options, false).front();
    settings.region = RegionOf(options);
    // A heuristic flag given with another search is refused rather than silently ignored. The
    // message names the spelling the user typed.
    for (const std::string& flag : kDepthFirstFlags)
        if (options.has(flag) && settings.algorithm != Algorithm::DepthFirst)
            throw CliUsageError("--" + flag + " is for the depth-first search, not " +
                                std::string(NameOf(settings.algorithm)));
    // The flags switch off what is on by default, so the setting is on only when neither spelling
    // is given.
    settings.distanceOrder =
        !options.has("no-distance-ordering") && !options.has("no-distance-order");
    settings.loopElimination = !options.has("no-loop-elimination");
    return settings;
}

// The searches stats runs, a row each: every setting of the depth-first
// search's two heuristics, each other search once.
std::vector<SearchSettings> StatsSettings(const CliArguments& options) {
    const Region region = RegionOf(options);
    std::vector<SearchSettings> rows;
    // Depth-first gives four rows, both heuristics on first and both off last, and each other
    // search one. Three searches with depth-first among them thus give 4 + 1 + 1 = 6 rows for each
    // file.
    for (const Algorithm algorithm : AlgorithmsOf(options, true)) {
        if (algorithm != Algorithm::DepthFirst) {
            // The heuristics stay at their defaults here; StatsOfFile leaves their columns empty
            // for such a row.
            rows.push_back({algorithm, region});
            continue;
        }
        for (const bool distanceOrder : {true, false})
            for (const bool loopElimination : {true, false})
                rows.push_back({algorithm, region, distanceOrder, loopElimination});
    }
    return rows;
}

// What the wall follower's circle means, on standard error.
constexpr const char* kCircle =
    "the wall follower walks in a circle: the destination is not on the walls it follows";

// The generator's settings from generate's options; the defaults and
// bounds are those the program's Generate dialog starts with and offers.
MazeGenerator::Settings GeneratorSettings(const CliArguments& options) {
    using MazeGenerator::Algorithm;
    // Within this function Algorithm is the generator's type, not the search's, because of the
    // using-declaration above.
    const std::string name = options.valueOr(
        "algorithm", std::string(MazeGenerator::NameOf(Algorithm::RecursiveBacktracker)));
    const auto algorithm = MazeGenerator::AlgorithmNamed(name);
    if (!algorithm)
        throw CliUsageError("--algorithm is backtracker, prim, walls or division, not '" + name +
                            "'");
    MazeGenerator::Settings settings; // the program's search region
    settings.algorithm = *algorithm;
    const bool walls = settings.algorithm == Algorithm::RandomWalls;
    // Each setting belongs to some algorithms only, as in the dialog.
    if (walls && options.has("openings"))
        throw CliUsageError("--openings is for the backtracker, prim and division algorithms");
    if (!walls && options.has("density"))
        throw CliUsageError("--density is for the walls algorithm");
    // Both numbers are read for any algorithm. The one that does not belong to it cannot have been
    // given by now, so it takes its default.
    settings.openingsPercent = static_cast<int>(options.number("openings", 0, 100, 10));
    settings.wallDensityPercent = static_cast<int>(options.number("density", 0, 100, 30));

    constexpr std::uint64_t kMaxSide = 5000;
    constexpr std::uint64_t kStartSide = 32; // the map the program starts with
    if (options.has("size")) {
        if (options.has("columns") || options.has("rows"))
            throw CliUsageError("give --size or --columns and --rows, not both");
        const std::string& size = options.value("size");
        // "64x48" splits into "64" and "48". For "64x48x2" the second part is "48x2", which is not
        // all digits, so the size is refused.
        const std::size_t x = size.find('x');
        const auto columns = CliArguments::Number(std::string_view(size).substr(0, x), 1, kMaxSide);
        // Without an "x", x + 1 would wrap round to 0 and the whole text would be read as the rows
        // too, making "64" a 64 x 64 maze. The test turns that into an error.
        const auto rows =
            x == std::string::npos
                ? std::nullopt
                : CliArguments::Number(std::string_view(size).substr(x + 1), 1, kMaxSide);
        if (!columns || !rows)
            throw CliUsageError("option --size wants COLUMNSxROWS, each from 1 to 5000, not '" +
                                size + "'");
        // Both values are at most 5000, so the narrowing loses nothing.
        settings.columns = static_cast<std::int32_t>(*columns);
        settings.rows = static_cast<std::int32_t>(*rows);
    } else {
        // Each side has its own default, so one may be given alone; Generate then tells the user
        // which size it writes.
        settings.columns =
            static_cast<std::int32_t>(options.number("columns", 1, kMaxSide, kStartSide));
        settings.rows = static_cast<std::int32_t>(options.number("rows", 1, kMaxSide, kStartSide));
    }
    // The default is a fixed number, not a random one, so leaving --seed out hands the generator
    // the same seed each time. Any 64-bit value is taken.
    settings.seed = options.number("seed", 0, std::numeric_limits<std::uint64_t>::max(), 1);
    return settings;
}

// Checks one file as check does: its lines on `out`, and whether it loaded
// cleanly. Throws what the reader throws.
bool CheckFile(const std::string& file, std::ostream& out) {
    const std::string prefix = file + ": ";
    CliMaze maze;
    StreamNotifier messages;
    // Runs in step with the notifier's messages: the loop below prints message i for bad row i. A
    // message that belongs to no bad row, if it came before or between them, would shift the
    // pairs.
    std::vector<std::int32_t> badRows;
    if (!maze.Load(file, messages, &badRows)) {
        // The last message is the one that tells why the file was refused.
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
    // A maze that loaded with some rows unread still counts as not clean, which makes Check return
    // 1.
    return badRows.empty();
}

// The stats of one file, a row per search in `rows`: the first ten columns,
// and with `extended` the search, its region and the counts every search
// has. False, after saying why, when the file cannot be used.
bool StatsOfFile(const std::string& file, CliPoint from, CliPoint to,
                 const std::vector<SearchSettings>& rows, bool extended, std::ostream& out,
                 std::ostream& err, const std::string& prefix) {
    CliMaze maze;
    // The file is loaded once and then searched once for each row. The chain stops at the first
    // failure, before any line of this file is written.
    if (!Load(maze, file, err, prefix) || !CheckCell(maze, from, "start", err, prefix) ||
        !CheckCell(maze, to, "destination", err, prefix))
        return false;
    // Gathered over all rows, so that the reason for a missing path is given once for the file and
    // not after each search.
    bool missed = false;
    for (const SearchSettings& settings : rows) {
        maze.Search(from, to, settings);
        const SearchResult& r = maze.result();
        missed = missed || !r.found;
        // Lengths only for a path found; the heuristics only for the
        // depth-first search, and the stack's counts only for the program's.
        const auto found = [&](const std::string& text) { return r.found ? text : ""; };
        const bool depthFirst = settings.algorithm == Algorithm::DepthFirst;
        const auto heuristic = [&](bool on) { return depthFirst ? YesNo(on) : ""; };
        const std::optional<SearchSummary>& s = maze.summary();
        // The pointer to member picks the figure, so one function serves all three counts and
        // leaves the field empty when the search has no summary.
        const auto count = [&](std::int32_t SearchSummary::*figure) {
            return s ? std::to_string((*s).*figure) : "";
        };
        // The order must match the header that Stats writes. A figure that does not apply is an
        // empty field, not 0, so the number of columns stays the same in every row.
        out << CsvField(file) << ',' << heuristic(settings.distanceOrder) << ','
            << heuristic(settings.loopElimination) << ',' << YesNo(r.found) << ','
            << found(std::to_string(r.lengthBefore)) << ',' << found(std::to_string(r.length()))
            << ',' << count(&SearchSummary::pushes) << ',' << count(&SearchSummary::backtracks)
            << ',' << count(&SearchSummary::visited) << ','
            << (r.shortestLength ? std::to_string(*r.shortestLength) : "");
        // Added at the end, so the first ten columns keep their positions.
        if (extended)
            out << ',' << NameOf(settings.algorithm) << ',' << NameOf(settings.region) << ','
                << r.expanded << ',' << r.added << ',' << r.largestFrontier << ','
                << found(YesNo(r.shortest()));
        out << '\n';
        // Goes to the error stream, so the CSV holds nothing but rows.
        if (r.circle)
            err << prefix << kCircle << '\n';
    }
    // StatsSettings gives every row the same region, so the first speaks for all. A search over
    // the whole maze is not bound by the search region and needs no such explanation.
    if (missed && rows.front().region == Region::Search)
        ExplainNoPath(maze, from, to, err, prefix);
    // A search without a path is a result and not a failure; its row says "no".
    return true;
}

// One slot, null until SetAnimator fills it; the reference lets that function write what Animate
// reads.
CliAnimator& Animator() {
    static CliAnimator animator = nullptr;
    return animator;
}

} // namespace

// To be called only from a catch block: it throws the exception being handled again to learn its
// type. With no exception being handled, the bare throw would end the program.
std::string FailureMessage() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // Must stand before std::exception, from which bad_alloc derives; otherwise the library's
        // own text would be shown.
        return "not enough memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // These two would end the string or start an escape, so a backslash goes before them: C:\a
        // becomes C:\\a.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            // Other bytes go out as they are, so UTF-8 text stays UTF-8.
            quoted += c;
        }
    }
    return quoted + '"';
}

// Bad arguments are thrown for the caller to show with the usage. A maze or cell that cannot be
// used returns kFailed, and the search itself ends in kFound or kNotFound.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"from", "to", "format", "algorithm", "region"},
                               kDepthFirstFlags);
    if (options.operands().size() != 1)
        throw CliUsageError("solve takes one maze file");
    const std::string& file = options.operands()[0];
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    const bool json = JsonFormat(options);
    // The last of the options to be read; all of them are checked before the file is opened.
    const SearchSettings settings = SolveSettings(options);

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!Load(maze, file, err, prefix) || !CheckCell(maze, from, "start", err, prefix) ||
        !CheckCell(maze, to, "destination", err, prefix))
        return kFailed;
    const std::string message = maze.Search(from, to, settings);
    const SearchResult& result = maze.result();
    // The path is asked for only when there is one. Otherwise the list stays empty and the JSON
    // shows "path": [].
    const std::vector<CliPoint> path = result.found ? maze.path() : std::vector<CliPoint>();
    if (result.circle)
        err << prefix << kCircle << '\n';
    // Remarks go to the error stream in both formats, so the standard output stays valid JSON when
    // that was asked for.
    if (!result.found && settings.region == Region::Search)
        ExplainNoPath(maze, from, to, err, prefix);

    if (!json) {
        out << message << '\n';
        // One cell a line after the message, in the form --from and --to take.
        for (const CliPoint& p : path)
            out << p.x << ',' << p.y << '\n';
        return result.found ? kFound : kNotFound;
    }
    // Today's keys in their order, the searches' own among them.
    const bool depthFirst = settings.algorithm == Algorithm::DepthFirst;
    const auto boolean = [](bool value) { return value ? "true" : "false"; };
    const auto heuristic = [&](bool on) { return depthFirst ? boolean(on) : "null"; };
    // The argument is worked out before the choice is made, so the lengths are read even without a
    // path and then replaced by null.
    const auto found = [&](const std::string& text) { return result.found ? text : "null"; };
    // Only the file's name and the message can hold any character, so only they go through
    // JsonString. The names of searches and regions are put between quotes as they are.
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
        << ", \"circle\": " << boolean(result.circle) << ", \"path\": [";
    // The separator goes before each cell but the first, which leaves no comma at the end: [1, 2],
    // [1, 3].
    for (std::size_t i = 0; i < path.size(); ++i)
        out << (i ? ", " : "") << '[' << path[i].x << ", " << path[i].y << ']';
    out << "]}\n";
    return result.found ? kFound : kNotFound;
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
        // The try is inside the loop, so a file that fails does not keep the later ones from being
        // checked.
        try {
            if (!CheckFile(file, out))
                status = std::max(status, 1);
        } catch (const MazeFileError& e) {
            // Too little memory says nothing about the file itself, so it is reported as not
            // checked instead of rejected.
            out << prefix << (e.noMemory() ? "not checked: " : "rejected: ") << e.what() << '\n';
            // The status only rises: a rejected file after one that could not be checked leaves it
            // at kFailed.
            status = std::max(status, e.noMemory() ? kFailed : 1);
        } catch (...) {
            out << prefix << "not checked: " << FailureMessage() << '\n';
            status = kFailed;
        }
    }
    return status;
}

int Stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // No heuristic flags are taken, because the depth-first search is run with every setting of
    // them.
    const CliArguments options(args, {"from", "to", "algorithm", "region"}, {});
    if (options.operands().empty())
        throw CliUsageError("stats takes one or more maze files");
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    // Made before the header is written, so a wrong option leaves the output empty.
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
            // A file that cannot be used has no rows, but the files after it are still searched.
            // The status remembers the failure.
            if (!StatsOfFile(file, from, to, rows, extended, out, err, prefix))
                status = kFailed;
        } catch (...) {
            // Rows written before the exception stay in the output.
            err << prefix << FailureMessage() << '\n';
            status = kFailed;
        }
    }
    return status;
}

int Examples(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"format"}, {});
    if (!options.operands().empty())
        throw CliUsageError("examples takes no files");
    // A wrong --format throws while the arguments are worked out, so nothing has been listed by
    // then.
    return CliExamples::List(ExampleFolder::ProgramFolder(), JsonFormat(options), out, err);
}

int Generate(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const CliArguments options(
        args, {"algorithm", "openings", "density", "size", "columns", "rows", "seed"}, {});
    if (options.operands().size() != 1)
        throw CliUsageError("generate takes one file to write");
    const MazeGenerator::Settings settings = GeneratorSettings(options);
    // Only one side was given. With --size both options are absent, and with --columns and --rows
    // both are present, so neither case gets the note.
    if (options.has("columns") != options.has("rows"))
        err << kErrorStart << "no --" << (options.has("columns") ? "rows" : "columns")
            << " given: writing a " << settings.columns << " x " << settings.rows << " maze\n";
    // The name is taken as given: Save's ".txt" belongs to the file dialog.
    try {
        // The maze is generated in full before Write is entered, so running out of memory in the
        // generator does not touch the file.
        MazeFileWriter::Write(options.operands()[0], MazeGenerator::Generate(settings));
    } catch (const MazeFileError& e) {
        err << kErrorStart << e.what() << '\n';
        return kFailed;
    } catch (const std::bad_alloc&) {
        // Caught here, where the size asked for is known and can be named.
        err << kErrorStart << "not enough memory for a " << settings.columns << " x "
            << settings.rows << " maze\n";
        return kFailed;
    }
    return 0;
}

// Call this before Animate, which gives up with a message while the slot is empty.
void SetAnimator(CliAnimator animator) {
    Animator() = animator;
}

int Animate(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    // Copied, because the shared set also serves Solve, which has no captions.
    std::set<std::string> flags = kDepthFirstFlags;
    flags.insert("no-caption");
    const CliArguments options(
        args, {"from", "to", "algorithm", "region", "first", "last", "speed", "cell"}, flags);
    if (options.operands().size() != 2)
        throw CliUsageError("animate takes one maze file and the GIF file to write");
    const std::string& file = options.operands()[0];
    CliAnimation animation;
    animation.output = options.operands()[1];
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    const SearchSettings settings = SolveSettings(options);
    // Steps are counted from 1 on the command line, as the inspector counts them.
    const std::uint64_t most = std::numeric_limits<std::int32_t>::max();
    // From a count that starts at 1 to one that starts at 0: --first 1 --last 10 becomes steps 0
    // to 9. The upper bound keeps both values within 32 bits.
    animation.first = static_cast<std::int32_t>(options.number("first", 1, most, 1)) - 1;
    animation.last = static_cast<std::int32_t>(options.number("last", 1, most, most)) - 1;
    if (animation.last < animation.first)
        throw CliUsageError("--last is before --first");
    animation.speed = static_cast<int>(options.number("speed", 1, 50, 5));
    animation.cell = static_cast<int>(options.number("cell", 4, 60, 30));
    animation.caption = !options.has("no-caption");
    // Comes after the checks of the arguments and before the costly part, loading and searching.
    if (!Animator()) {
        err << kErrorStart << "animate is not in this build of orvanta-cli: it needs Qt\n";
        return kFailed;
    }

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!Load(maze, file, err, prefix) || !CheckCell(maze, from, "start", err, prefix) ||
        !CheckCell(maze, to, "destination", err, prefix))
        return kFailed;
    Recording recording;
    // The returned message is not needed; the search is run for what it leaves in the recording.
    maze.Search(from, to, settings, &recording);
    // A search cut off at the limit is refused as a whole instead of being drawn without its end.
    if (recording.stopped()) {
        err << prefix << "the search took more than " << TimelineRecorder::kStepLimit
            << " steps: too many to keep for an animation\n";
        return kFailed;
    }
    const std::unique_ptr<Replay> replay = recording.MakeReplay();
    if (!replay)
        throw std::runtime_error("the search was not recorded");
    // Points to the local recording, which lives until the animator has returned.
    animation.recording = &recording;
    const std::int32_t steps = replay->stepCount();
    // With 10 steps the last valid value is 9, that is --first 10. The message adds the 1 back, to
    // show the number the user typed.
    if (animation.first >= steps) {
        err << prefix << "--first " << animation.first + 1 << " is past the search's " << steps
            << " steps\n";
        return kFailed;
    }
    std::string notes;
    // An empty string means the file was written. Notes are separate: they are printed in either
    // case and do not make the command fail.
    const std::string error = Animator()(animation, notes);
    if (!notes.empty())
        err << kErrorStart << animation.output << ": " << notes << '\n';
    if (!error.empty()) {
        err << kErrorStart << animation.output << ": " << error << '\n';
        return kFailed;
    }
    return kFound;
}

} // namespace CliCommands
