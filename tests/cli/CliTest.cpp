// SPDX-License-Identifier: MIT
#include "cli/Cli.h"
#include "CliTestFiles.h"
#include "RunCli.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file name inside a JSON string: Windows' path separators are escaped.
std::string JsonEscaped(const std::string& text) {
    // Only backslashes are doubled, so `a\b` becomes `a\\b`. Quotes and control characters pass
    // through as they are, which means a test's file names must not hold them.
    std::string escaped;
    for (const char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

// "X,Y," and the rows, every line ended with CR LF as the program saves.
std::string MazeText(int columns, const std::vector<std::string>& rows) {
    // The row count in the header comes from `rows`, but `columns` is not checked against them, so
    // a test can build rows that are too short. MazeText(3, {"0,1,0,"}) gives "3,1," and "0,1,0,",
    // each ended with CR LF.
    std::string text = std::to_string(columns) + "," + std::to_string(rows.size()) + ",\r\n";
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

// The empty 32 x 32 map the program starts with.
std::string EmptyMap() {
    // Each row is "0," 32 times, its last comma included, as in the other rows of these tests.
    std::string row;
    for (int x = 0; x < 32; ++x)
        row += "0,";
    return MazeText(32, std::vector<std::string>(32, row));
}

// 0,0 0,1 wall 0,2: around the wall through the third column.
const std::string kDetour = MazeText(3, {"0,0,0,", "1,1,0,", "0,0,0,"});

using CliTest = CliTestFiles;

// Covers the three answers of solve: a path, a path of no steps, and no path. The first two end
// with status 0 and the last with status 1, which keeps 2 for errors.
TEST_F(CliTest, SolvePrintsTheProgramsMessageAndThePath) {
    const std::string maze = File("detour.txt", kDetour);
    // Cells are column,row. Row 1 is walled in columns 0 and 1, so the path goes right along row
    // 0, down column 2 and back along row 2. The output lists the start too, hence seven cells for
    // six steps.
    const Result found = RunCli({"solve", maze, "--from", "0,0", "--to", "0,2"});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out,
              "The path length to the destination = 6\n0,0\n1,0\n2,0\n2,1\n2,2\n1,2\n0,2\n");
    EXPECT_EQ(found.err, "");

    // An option's value may also follow an equals sign. A start that is its own destination counts
    // as found, with length 0 and one cell listed.
    const Result same = RunCli({"solve", maze, "--from=1,0", "--to=1,0"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "The path length to the destination = 0\n1,0\n");

    // In a single row with a wall in the middle the start has no open neighbour, so the search
    // ends after expanding that one cell. The lengths are then null rather than 0, since 0 is a
    // real length, as the search from 1,0 to itself shows.
    const std::string walled = File("walled.txt", MazeText(3, {"0,1,0,"}));
    const Result none =
        RunCli({"solve", walled, "--from", "0,0", "--to", "2,0", "--format", "json"});
    EXPECT_EQ(none.status, 1);
    // The keys of older versions keep their order; the search's own come
    // among them, and the path, the longest, last.
    EXPECT_EQ(none.out, "{\"file\": \"" + JsonEscaped(walled) +
                            "\", \"from\": [0, 0], \"to\": [2, 0], \"algorithm\": "
                            "\"depth-first\", \"region\": \"search\", \"distance_ordering\": "
                            "true, \"loop_elimination\": true, \"found\": false, \"message\": "
                            "\"The path to the destination does not exist.\", \"length\": null, "
                            "\"length_before_elimination\": null, \"shortest_possible_length\": "
                            "null, \"shortest\": null, \"cells_expanded\": 1, \"cells_added\": "
                            "1, \"largest_frontier\": 1, \"circle\": false, \"path\": []}\n");
}

// Runs one search under three settings and compares the reported length alone, since the path
// printed below it differs.
TEST_F(CliTest, SolveHonoursTheHeuristicSettings) {
    // The snake along the search region of the empty map: 83 steps in table
    // order, 3 once its loops are eliminated or with the distance order.
    const std::string maze = File("empty.txt", EmptyMap());
    // Keeps the output up to its first line break. Without a line break `find` gives npos and
    // `substr` returns the whole output, so a failed run shows up in the comparison instead of
    // throwing.
    const auto firstLine = [&](std::vector<std::string> flags) {
        std::vector<std::string> args{"solve", maze, "--from", "0,0", "--to", "0,3"};
        args.insert(args.end(), flags.begin(), flags.end());
        const Result r = RunCli(args);
        return r.out.substr(0, r.out.find('\n'));
    };
    const std::string length = "The path length to the destination = ";
    // With no flags both heuristics are on. Turning off the distance order alone still gives 3,
    // because loop elimination shortens the snake afterwards.
    EXPECT_EQ(firstLine({}), length + "3");
    EXPECT_EQ(firstLine({"--no-distance-ordering"}), length + "3");
    // The snake fills rows 0 to 3 of the 21 columns searched: 4 x 21 = 84 cells, so 83 steps from
    // 0,0 to 0,3.
    EXPECT_EQ(firstLine({"--no-distance-ordering", "--no-loop-elimination"}), length + "83");
}

// Each line on standard error starts with the program's name and the file.
TEST_F(CliTest, SolveReportsBadFilesAndCellsOnStandardErrorWithStatusTwo) {
    // The header promises three rows and one follows. Such a file is rejected as a whole, so
    // standard output stays empty.
    const std::string shortFile = File("short.txt", "3,3,\r\n0,0,0,\r\n");
    const Result rejected = RunCli({"solve", shortFile, "--from", "0,0", "--to", "1,0"});
    EXPECT_EQ(rejected.status, 2);
    EXPECT_EQ(rejected.out, "");
    EXPECT_EQ(rejected.err,
              "orvanta-cli: " + shortFile + ": " + std::string(MazeFileMessages::kRowCount) + "\n");

    // The row count in the header is not a number, and the message quotes the text that did not
    // read.
    const std::string headerFile = File("header.txt", "3,x,\r\n");
    const Result header = RunCli({"solve", headerFile, "--from", "0,0", "--to", "1,0"});
    EXPECT_EQ(header.status, 2);
    EXPECT_EQ(header.err, "orvanta-cli: " + headerFile + ": 'x' is not a valid integer value\n");

    const std::string maze = File("detour.txt", kDetour);
    // Three ways for a start to be no pathway: 0,1 is a wall, 3,0 lies one past the last column,
    // 2, and -1,0 is negative. The last still reads as a cell, so it gets the maze's message and
    // not the usage. The destination 0,0 is open, which leaves the start as the only reason.
    for (const char* cell : {"0,1", "3,0", "-1,0"}) {
        const Result wall = RunCli({"solve", maze, "--from", cell, "--to", "0,0"});
        EXPECT_EQ(wall.status, 2) << cell;
        EXPECT_EQ(wall.out, "") << cell;
        EXPECT_EQ(wall.err, "orvanta-cli: " + maze + ": the start " + cell +
                                " is not a pathway cell of the 3 x 3 maze\n");
    }

    // A row that does not read is told, and the maze is solved as loaded.
    const std::string rowFile = File("row.txt", MazeText(2, {"0,0,", "0,a,"}));
    // Status 0 means a path was found, so the cell 1,1, where the text has `a`, is open in the
    // maze as loaded.
    const Result badRow = RunCli({"solve", rowFile, "--from", "0,0", "--to", "1,1"});
    EXPECT_EQ(badRow.status, 0);
    EXPECT_EQ(badRow.err,
              "orvanta-cli: " + rowFile + ": " + std::string(MazeFileMessages::kBadRow) + "\n");
}

TEST_F(CliTest, CheckTellsWhatOpenWouldSay) {
    const std::string clean = File("clean.txt", kDetour);
    // LF alone and no final line break read like CR LF.
    const std::string lineFeeds = File("unix.txt", "2,1,\n1,0,");
    const std::string rows = File("rows.txt", MazeText(2, {"0,0,", "1,", "x,0,"}));
    const std::string shortFile = File("short.txt", "3,3,\r\n0,0,0,\r\n");
    const std::string missing = (folder / "missing.txt").string();

    const Result good = RunCli({"check", clean, lineFeeds});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, clean + ": loaded, 3 x 3\n" + lineFeeds + ": loaded, 2 x 1\n");

    const Result bad = RunCli({"check", rows, shortFile, clean});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, rows + ": line 3: Error reading MAZE file.\n" + rows +
                           ": line 4: Error reading MAZE file.\n" + rows +
                           ": loaded, 2 x 3, 2 rows not read\n" + shortFile +
                           ": rejected: " + std::string(MazeFileMessages::kRowCount) + "\n" +
                           clean + ": loaded, 3 x 3\n");

    const Result gone = RunCli({"check", missing});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.out.rfind(missing + ": rejected: Cannot open file \"" + missing + "\".", 0), 0u)
        << gone.out;
}

// Each readable file gives four rows, one for each pairing of the two heuristics, in the order
// yes,yes, yes,no, no,yes, no,no. The expected text depends on that order and on the order of the
// files.
TEST_F(CliTest, StatsGivesARowPerFileAndSetting) {
    const std::string empty = File("empty.txt", EmptyMap());
    // The comma in this name forces the CSV field into quotes. The names in the first run have
    // none and stay bare.
    const std::string walled = File("walled, too.txt", MazeText(3, {"0,1,0,"}));
    const std::string wall = File("wall.txt", MazeText(1, {"1,"}));
    // One file that can be searched and one that cannot: the first keeps its four rows although
    // the run ends with status 2, and the second gets a line on standard error and no row.
    const Result r = RunCli({"stats", "--from", "0,0", "--to", "0,3", empty, wall});
    EXPECT_EQ(r.status, 2); // the wall file has no start
    // The snake of table order pushes 83 cells and never backtracks.
    EXPECT_EQ(r.out, "file,distance_ordering,loop_elimination,found,length_before_elimination,"
                     "length_after_elimination,pushes,backtracks,cells_visited,"
                     "shortest_possible_length\n" +
                         empty + ",yes,yes,yes,3,3,3,0,4,3\n" + empty +
                         ",yes,no,yes,3,3,3,0,4,3\n" + empty + ",no,yes,yes,83,3,83,0,84,3\n" +
                         empty + ",no,no,yes,83,83,83,0,84,3\n");
    EXPECT_NE(r.err.find("orvanta-cli: " + wall + ": the start 0,0 is not a pathway cell"),
              std::string::npos);

    // Finding no path is a result for stats, so the status is 0 where solve gives 1. The three
    // lengths are left empty, and the one cell visited is the start.
    const Result none = RunCli({"stats", "--from", "0,0", "--to", "2,0", walled});
    EXPECT_EQ(none.status, 0);
    // Cuts off the header line, which the first run has already compared.
    EXPECT_EQ(none.out.substr(none.out.find('\n') + 1),
              "\"" + walled + "\",yes,yes,no,,,0,0,1,\n\"" + walled + "\",yes,no,no,,,0,0,1,\n\"" +
                  walled + "\",no,yes,no,,,0,0,1,\n\"" + walled + "\",no,no,no,,,0,0,1,\n");
}

// The search never leaves columns 0 to 20 and rows 0 to 13: a start or
// destination beyond them is joined by no path, and standard error says why.
// The count of cells visited includes the start wherever it lies.
TEST_F(CliTest, StartOrDestinationOutsideTheSearchRegionIsExplained) {
    const std::string empty = File("empty.txt", EmptyMap());
    // The shared end of each note. It is joined to the file name and the case's own words, so the
    // whole line is compared, singular "lies" and plural "lie" included.
    const std::string why =
        " outside the search region (columns 0 to 20, rows 0 to 13), which no search leaves\n";
    // From 0,0 the search exhausts the region before it gives up: 21 columns x 14 rows = 294 cells
    // visited, of which 293 were pushed, all but the start, and each was backtracked from. The
    // starts 30,0 and 3,20 have no neighbour inside the region, so nothing is pushed and only the
    // start is counted.
    const struct {
        std::string from, to, note;
        std::string counts; // pushes, backtracks, cells visited
    } cases[] = {
        {"0,0", "25,3", "the destination 25,3 lies", "293,293,294"},
        {"30,0", "0,0", "the start 30,0 lies", "0,0,1"},
        {"3,20", "21,0", "the start 3,20 and the destination 21,0 lie", "0,0,1"},
    };
    for (const auto& c : cases) {
        // The note accompanies the ordinary answer and does not replace it: standard output and
        // status 1 are those of any search without a path.
        const Result solved = RunCli({"solve", empty, "--from", c.from, "--to", c.to});
        EXPECT_EQ(solved.status, 1) << c.note;
        EXPECT_EQ(solved.out, "The path to the destination does not exist.\n") << c.note;
        EXPECT_EQ(solved.err, "orvanta-cli: " + empty + ": " + c.note + why);

        // stats gives the same note, once for the file and not once for each of its four rows.
        const Result stats = RunCli({"stats", "--from", c.from, "--to", c.to, empty});
        EXPECT_EQ(stats.status, 0) << c.note;
        // All four settings share one set of counts. Ordering changes the sequence in which cells
        // are tried but not how many a failing search tries, and without a path there are no loops
        // to eliminate.
        std::string rows;
        for (const char* settings : {"yes,yes", "yes,no", "no,yes", "no,no"})
            rows += empty + "," + settings + ",no,,," + c.counts + ",\n";
        EXPECT_EQ(stats.out.substr(stats.out.find('\n') + 1), rows) << c.note;
        EXPECT_EQ(stats.err, "orvanta-cli: " + empty + ": " + c.note + why);
    }
    // A start just beyond the region steps into it; no note where the
    // region alone holds the answer.
    const Result beside = RunCli({"solve", empty, "--from", "21,0", "--to", "0,0"});
    EXPECT_EQ(beside.status, 0);
    // A 3 x 1 maze lies wholly inside the region. The wall is the reason here, and standard error
    // must stay empty.
    const Result walled = RunCli(
        {"solve", File("walled.txt", MazeText(3, {"0,1,0,"})), "--from", "0,0", "--to", "2,0"});
    EXPECT_EQ(walled.status, 1);
    EXPECT_EQ(walled.err, "");
}

// Binary mode keeps CR LF from being turned into LF on Windows, and the stream buffer iterator
// skips no white space. A file that does not open reads as an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares the file written with what the generator and the writer give for the expected settings.
// This checks how options become settings, not the shape of a maze, and it relies on equal
// settings and seed giving equal mazes.
TEST_F(CliTest, GenerateWritesTheGeneratorsMazeAsSaveDoes) {
    using MazeGenerator::Algorithm;
    // The parameters run algorithm, columns, rows, seed, openings, density. Four of them are plain
    // int, so a swapped pair in the table below would compile unnoticed.
    const auto settings = [](Algorithm algorithm, int columns, int rows, std::uint64_t seed,
                             int openings, int density) {
        MazeGenerator::Settings s;
        s.algorithm = algorithm;
        s.columns = columns;
        s.rows = rows;
        s.seed = seed;
        s.openingsPercent = openings;
        s.wallDensityPercent = density;
        return s;
    };
    // One of the two sizes alone keeps the other at 32, and says so.
    const struct {
        // The options as typed, without the command or the file, which the loop adds.
        std::vector<std::string> options;
        // Settings that the options leave out appear with their defaults: seed 1, openings 10 and
        // density 30. The seed 18446744073709551615 is the largest 64-bit value and must arrive
        // unrounded. In 41x23 the columns come first.
        MazeGenerator::Settings expected;
        std::string note;
    } cases[] = {
        // The dialog's first settings on the program's first map, seed 1.
        {{}, settings(Algorithm::RecursiveBacktracker, 32, 32, 1, 10, 30), ""},
        {{"--algorithm", "prim", "--size", "41x23", "--openings", "0", "--seed", "42"},
         settings(Algorithm::RandomizedPrim, 41, 23, 42, 0, 30),
         ""},
        {{"--algorithm=walls", "--columns", "9", "--density", "55", "--seed",
          "18446744073709551615"},
         settings(Algorithm::RandomWalls, 9, 32, 18446744073709551615u, 10, 55),
         "orvanta-cli: no --rows given: writing a 9 x 32 maze\n"},
        {{"--rows", "7"},
         settings(Algorithm::RecursiveBacktracker, 32, 7, 1, 10, 30),
         "orvanta-cli: no --columns given: writing a 32 x 7 maze\n"},
        {{"--rows", "1", "--columns", "1", "--openings", "100"},
         settings(Algorithm::RecursiveBacktracker, 1, 1, 1, 100, 30),
         ""},
        // Recursive division takes openings as the other perfect mazes do.
        {{"--algorithm", "division", "--size", "21x11", "--openings", "20", "--seed", "4"},
         settings(Algorithm::RecursiveDivision, 21, 11, 4, 20, 30),
         ""},
    };
    // Each case starts from a file that holds "old", so leftover bytes would break the comparison.
    for (const auto& c : cases) {
        // No ".txt" is added, and an existing file is replaced.
        const std::string file = File("maze.dat", "old");
        std::vector<std::string> args{"generate"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(file);
        const Result r = RunCli(args);
        // Labels a failure with the first option, or with the file's path in the case without
        // options, where that is args[1].
        const std::string at = args[1] + " " + std::to_string(c.expected.columns);
        EXPECT_EQ(r.status, 0) << at << r.err;
        EXPECT_EQ(r.out, "") << at;
        EXPECT_EQ(r.err, c.note) << at;
        EXPECT_EQ(FileBytes(file), MazeFileWriter::Text(MazeGenerator::Generate(c.expected))) << at;
        EXPECT_FALSE(std::filesystem::exists(folder / "maze.txt")) << at;
    }
}

// A write that fails is no mistake in the arguments, so the error stands without the usage.
TEST_F(CliTest, GenerateReportsAFileItCannotWriteWithStatusTwo) {
    const std::string existing = File("keep.txt", "kept");
    // One target lies in a folder that does not exist, which the command must not create, and the
    // other is itself a folder.
    for (const std::string& target :
         {(folder / "no folder" / "maze.txt").string(), folder.string()}) {
        const Result r = RunCli({"generate", target});
        EXPECT_EQ(r.status, 2) << target;
        EXPECT_EQ(r.out, "") << target;
        EXPECT_EQ(r.err.rfind("orvanta-cli: Cannot create file", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find("Usage"), std::string::npos) << r.err;
    }
    // A file beside the failed targets keeps its contents.
    EXPECT_EQ(FileBytes(existing), "kept");
}

// The command line's core draws nothing: without a program's animator,
// animate says so and writes nothing.
TEST_F(CliTest, AnimateWithoutAnAnimatorSaysItIsNotInThisBuild) {
    const std::string maze = File("m.txt", "..\n..\n");
    // The arguments are complete, so the refusal comes from the absent animator and not from the
    // parser. "o.gif" is relative, which is why the working directory is searched for it below and
    // not the test's folder.
    const Result r = RunCli({"animate", maze, "--from", "0,0", "--to", "1,1", "o.gif"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orvanta-cli: animate is not in this build of orvanta-cli: it needs Qt\n");
    EXPECT_FALSE(std::filesystem::exists("o.gif"));
}

} // namespace
