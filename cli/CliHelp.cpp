// SPDX-License-Identifier: MIT
#include "cli/CliHelp.h"

#include "cli/CliMazeMessages.h"
#include "model/SearchRegion.h"

#include <algorithm>
#include <array>

// The texts name the search region's last column and row, and how much of a
// file check looks at for bytes that are not text.
static_assert(SearchRegion::kLastColumn == 20 && SearchRegion::kLastRow == 13,
              "the help's --region lines name columns 0 to 20 and rows 0 to 13");
// The number stands as digits inside a string literal in check's entry and cannot follow the
// constant by itself. When the constant changes, the build stops here until the text is changed
// along with this line. The assertion above does the same for the region's columns and rows, which
// both kSearchOptions and the entry for stats spell out.
static_assert(CliMazeMessages::kTextProbeBytes == 4096, "check's help names 4096 bytes");

namespace CliHelp {
namespace {

// The file and the search's options that solve, steps and animate share.
constexpr const char* kSearchOptions =
    "  FILE                    the maze file, read as the program's File > Open does\n"
    "  --from X,Y              the start (required): column and row, counted from 0\n"
    "                          at the top left; a pathway cell of the maze\n"
    "  --to X,Y                the destination (required), as --from\n"
    "  --algorithm SEARCH      the search to run; default depth-first, the program's\n"
    "  --region search|whole   where the search may go: search, the default, keeps to\n"
    "                          the search region (columns 0 to 20, rows 0 to 13, and\n"
    "                          the start); whole searches the whole maze\n"
    "  --no-distance-ordering  depth-first only: try the neighbours left, up, right,\n"
    "                          down instead of nearest to the destination first (the\n"
    "                          ordering, \"Use apriori knowledge about final\n"
    "                          destination point\", is on by default)\n"
    "  --no-loop-elimination   depth-first only: keep the path as found (the loop\n"
    "                          elimination is on by default)\n";

// The help of one command, in the pieces Of puts together: about, the shared search options if
// `search` is set, options, then exit. The members point to string literals, so the table can be
// constexpr and nothing has to be freed. Each text ends with its own line feed, as Of adds only
// the blank lines between the parts.
struct Help {
    // The name as typed after orvanta-cli, which Of compares in full and with case. It must not be
    // null, since Of compares it as a C string.
    const char* command;
    // What the command does.
    const char* about;
    // The command takes FILE and kSearchOptions before its own options.
    bool search;
    // The command's own option lines. They are indented by two spaces with the descriptions
    // starting after 26 characters, as in kSearchOptions, because for a command with `search` set
    // the two blocks are printed one right after the other and have to line up as a single list.
    const char* options;
    // The paragraph on the exit status, printed last. It has to match what the command returns:
    // generate's, for instance, promises 0 for a written file and 2 otherwise, which are the
    // values CliGenerate::Run returns.
    const char* exit;
};

// The size is written out, so a new command needs it raised: one entry too many does not compile,
// but one too few leaves an entry whose command is null, which Of would then compare with. The
// outer braces are std::array's, the inner ones those of the array it holds. Apart from the
// figures asserted at the top of the file, nothing ties these texts to the code: the bounds and
// defaults for generate, such as 5000, 32, 10 and 30, repeat those in cli/CliGenerate.cpp and have
// to be changed together with them.
constexpr std::array<Help, 7> kHelp{{
    {"solve",
     "Runs one search from the start to the destination and prints the program's\n"
     "result message, then the path, one X,Y a line. Messages about the file go to\n"
     "standard error.\n",
     true, "  --format text|json      text, the default, or all of it as one JSON object\n",
     "Exit status: 0 when a path exists, 1 when none does, 2 for a file that does\n"
     "not load, a cell that is not a pathway, or bad arguments.\n"},
    {"check",
     "Reads each file and prints what the program would say about it: loaded with\n"
     "its size (and how many cells hold values other than 0 and 1, which load but\n"
     "block every search), each row that does not read by its line number, or\n"
     "rejected and why. A file that does not load cleanly and is not text gets a\n"
     "line saying that it does not look like a maze file: a file is not text when\n"
     "one of its first 4096 bytes is a control character other than tab, line\n"
     "feed and carriage return (a NUL, say), unless it starts with a UTF-16\n"
     "byte-order mark.\n",
     false, "  FILE...                 one or more maze files; no options\n",
     "Exit status: 0 when every file loads cleanly, 1 when one does not, 2 when a\n"
     "file could not be checked at all (for want of memory, for instance).\n"},
    {"stats",
     "Prints CSV with a row per file and heuristic setting of the depth-first\n"
     "search: the file, distance ordering, loop elimination, whether a path was\n"
     "found, the path length before and after the loop elimination, the pushes,\n"
     "the backtracks, the cells visited and the shortest possible length. With\n"
     "--algorithm or --region, six columns follow: the search, its region, the\n"
     "cells expanded, the cells added, the largest frontier and whether the path\n"
     "is a shortest one.\n",
     false,
     "  --from X,Y              the start (required): column and row, counted from 0\n"
     "                          at the top left; a pathway cell of each maze\n"
     "  --to X,Y                the destination (required), as --from\n"
     "  --algorithm SEARCH|all  the rows of the search named: four for depth-first\n"
     "                          (each heuristic setting), one for another; all gives\n"
     "                          depth-first's four, then a row for each other search;\n"
     "                          default depth-first's four rows in ten columns\n"
     "  --region search|whole   the search region (columns 0 to 20, rows 0 to 13),\n"
     "                          the default, or the whole maze\n"
     "  FILE...                 one or more maze files\n",
     "Exit status: 2 when a file could not be used, 0 otherwise.\n"},
    {"steps",
     "Runs one search as solve does and prints each of its steps, one line a step:\n"
     "its number (from 1), its kind, its cell and the neighbours it looked at with\n"
     "what became of each. A search whose record would pass 4,000,000 steps is\n"
     "not kept, and its steps are not listed.\n",
     true,
     "  --format text|json      text, the default, or one JSON object a step (JSON\n"
     "                          Lines) with all the search inspector tells of it\n",
     "Exit status: as solve's.\n"},
    {"animate",
     "Writes the search as an animated GIF, frame for frame what the search\n"
     "inspector's Export animation writes. A maze too large for its cells to fit\n"
     "in 1920 pixels is drawn with smaller cells, and more than 3000 steps are\n"
     "shown every Nth and the last; either is said on standard error.\n",
     true,
     "  --first N               the first step drawn, counted from 1; default 1\n"
     "  --last N                the last step drawn, from --first on; default the\n"
     "                          search's last\n"
     "  --speed STEPS           steps per second, 1 to 50; default 5\n"
     "  --cell PIXELS           a cell's side in pixels, 4 to 60; default 30, the\n"
     "                          main window's\n"
     "  --no-caption            leave out the strip with each step's text\n"
     "  OUTPUT                  the GIF file to write; a failure leaves no part of it\n",
     "Exit status: 0 when the file is written, 2 when it cannot be or the search\n"
     "cannot be drawn.\n"},
    {"examples",
     "Lists the example mazes shipped with the program: for each its title, the\n"
     "full path of its file and the options that run its search with solve.\n",
     false,
     "  --format text|json      text, the default, or one JSON array that also holds\n"
     "                          each example's text\n",
     "Exit status: 0 when it lists the examples, 2 when it finds none or cannot\n"
     "read their index.\n"},
    {"generate",
     "Writes a maze of the program's maze generator to FILE in the bytes File >\n"
     "Save writes, replacing an existing file.\n",
     false,
     "  --algorithm NAME        backtracker (recursive backtracker, the default),\n"
     "                          prim (randomized Prim), walls (random walls) or\n"
     "                          division (recursive division)\n"
     "  --openings PERCENT      backtracker, prim and division: the chance that a\n"
     "                          wall is opened, adding a loop; 0 to 100, default 10\n"
     "  --density PERCENT       walls only: the chance that a cell is a wall; 0 to\n"
     "                          100, default 30\n"
     "  --size COLUMNSxROWS     the maze's size, each 1 to 5000; default 32x32\n"
     "  --columns N             instead of --size: the columns, 1 to 5000; default 32\n"
     "  --rows N                the rows, 1 to 5000; default 32 (either alone leaves\n"
     "                          the other at 32 and says so)\n"
     "  --seed N                0 to 18446744073709551615, default 1: the same seed\n"
     "                          makes the same maze again, on every platform\n"
     "  FILE                    the file to write, used as given (no .txt is added)\n",
     "Exit status: 0 when the file is written, 2 when it cannot be.\n"},
}};

} // namespace

// The help text of the command with this name, or an empty string when the table has none. A text
// that is found starts with a line feed, so it is never empty and the caller can tell the two
// cases apart by empty() alone. It holds no usage line of its own.
std::string Of(const std::string& command) {
    // A linear search is enough for seven entries, and their order does not matter for it. With a
    // std::string on the left, == compares the characters and not the pointers; "Solve" or "sol"
    // does not find "solve".
    const auto help = std::find_if(kHelp.begin(), kHelp.end(),
                                   [&](const Help& h) { return command == h.command; });
    // The end iterator must not be dereferenced, so an unknown name leaves here. That includes the
    // empty name, as no entry has one.
    if (help == kHelp.end())
        return {};
    // The first piece is made a std::string because two C strings cannot be added; from there each
    // + appends. The conditional needs its parentheses, since + binds tighter than ?:. For solve
    // this gives a blank line, what it does, a blank line, the shared options from FILE to
    // --no-loop-elimination followed by --format, a blank line and the exit status. For stats,
    // which takes --from and --to but words them for several files, `search` is false and an empty
    // string stands in for the shared block.
    return std::string("\n") + help->about + "\n" + (help->search ? kSearchOptions : "") +
           help->options + "\n" + help->exit;
}

} // namespace CliHelp
