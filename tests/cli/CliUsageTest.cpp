// SPDX-License-Identifier: MIT
#include "RunCli.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// CommandOf looks names up here to choose the expected usage, and the last test checks that its
// table has as many rows as this list. A new command therefore needs an entry here and a row
// there.
const std::vector<std::string> kCommandNames{"solve",   "check",    "stats",   "steps",
                                             "animate", "examples", "generate"};

// The command the arguments name, or "" when they name none.
std::string CommandOf(const std::vector<std::string>& args) {
    // Looks at the first argument alone and wants an exact match, so "--version solve" names no
    // command even though solve follows.
    for (const std::string& name : kCommandNames)
        if (!args.empty() && args[0] == name)
            return name;
    // The empty name stands for the program as a whole: Cli::Usage is then expected to list the
    // commands, beginning with "solve|".
    return "";
}

// No maze file is written for these cases, so each must fail on its arguments before any file
// matters. Failures with a file, by contrast, are reported without the usage.
TEST(CliArgumentsTest, BadArgumentsGetOneLineAndTheUsage) {
    // The element type is spelled out so that the first row, {}, means a run with no arguments at
    // all. Several rows sit just past a limit: --openings 101 where 100 is allowed, --columns 5001
    // where 5000 is, and a seed one above the largest 64-bit value. Others join options that do
    // not go together, such as --size with --rows, or --density without the walls algorithm.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {},
             {"walk"},
             {"solve", "m.txt", "--from", "0,0"},
             {"solve", "m.txt", "--from", "0;0", "--to", "1,1"},
             {"solve", "m.txt", "--from", "0,", "--to", "1,1"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--format", "xml"},
             {"solve", "m.txt", "n.txt", "--from", "0,0", "--to", "1,1"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--fast"},
             {"solve", "m.txt", "--from", "0,0", "--to"},
             {"check"},
             {"check", "--from", "0,0", "m.txt"},
             {"stats", "--from", "0,0", "--to", "1,1"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--algorithm", "astar"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--algorithm", "all"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--algorithm"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--region", "all"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--algorithm", "a-star",
              "--no-loop-elimination"},
             {"solve", "m.txt", "--from", "0,0", "--to", "1,1", "--no-distance-order",
              "--algorithm=wall-follower"},
             {"stats", "--from", "0,0", "--to", "1,1", "--algorithm", "Breadth-First", "m.txt"},
             {"stats", "--from", "0,0", "--to", "1,1", "--region", "", "m.txt"},
             {"stats", "--from", "0,0", "--to", "1,1", "--no-distance-ordering", "m.txt"},
             {"examples", "m.txt"},
             {"examples", "--format", "csv"},
             {"generate"},
             {"generate", "m.txt", "n.txt"},
             {"generate", "m.txt", "--algorithm", "kruskal"},
             {"generate", "m.txt", "--density", "20"},
             {"generate", "m.txt", "--algorithm", "walls", "--openings", "5"},
             {"generate", "m.txt", "--algorithm", "division", "--density", "5"},
             {"generate", "m.txt", "--openings", "101"},
             {"generate", "m.txt", "--density", "-1", "--algorithm", "walls"},
             {"generate", "m.txt", "--size", "7x"},
             {"generate", "m.txt", "--size", "7"},
             {"generate", "m.txt", "--size", "0x5"},
             {"generate", "m.txt", "--size", "7 x5"},
             {"generate", "m.txt", "--size", "7x5", "--rows", "3"},
             {"generate", "m.txt", "--columns", "5001"},
             {"generate", "m.txt", "--rows", "+3"},
             {"generate", "m.txt", "--seed", "18446744073709551616"},
             {"generate", "m.txt", "--seed", "0x10"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--algorithm", "dijkstra",
              "o.gif"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--region", "all", "o.gif"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--first", "0", "o.gif"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--first", "5", "--last", "4",
              "o.gif"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--speed", "51", "o.gif"},
             {"animate", "m.txt", "--from", "0,0", "--to", "1,1", "--cell", "3", "o.gif"},
             {"--version", "solve"},
             {"--help", "x"},
         }) {
        const Result r = RunCli(args);
        std::string joined;
        // Rebuilds the command line as a label, since all rows share the same checks and a failure
        // would not tell which one it was.
        for (const std::string& a : args)
            joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_EQ(r.out, "") << joined;
        // Searching backwards from position 0 can match only there, so this means "starts with".
        EXPECT_EQ(r.err.rfind("orvanta-cli: ", 0), 0u) << joined << r.err;
        // The command's usage alone, and where its help is; without a
        // command, the names of all and the program's help.
        const std::string command = CommandOf(args);
        // Everything after the first line break must equal this text, which also holds the error
        // message itself to one line. For solve the ending is "try 'orvanta-cli solve --help'",
        // for walk it is "try 'orvanta-cli --help'".
        EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), Cli::Usage(command) + "try 'orvanta-cli " +
                                                          (command.empty() ? "" : command + " ") +
                                                          "--help'\n")
            << joined;
        // The check above takes its expected text from Cli::Usage and would pass if that returned
        // another command's usage. This one spells the opening out and requires it right after the
        // first line break.
        EXPECT_EQ(r.err.rfind("Usage: orvanta-cli " + (command.empty() ? "solve|" : command + " "),
                              r.err.find('\n') + 1),
                  r.err.find('\n') + 1)
            << joined << r.err;
        // The name is relative to the working directory, so the test needs a directory without an
        // m.txt. It matters for the generate rows, which would write that file if they were
        // accepted.
        EXPECT_FALSE(std::filesystem::exists("m.txt")) << joined;
    }
    EXPECT_EQ(RunCli({"--help"}).out, Cli::Usage());
    EXPECT_NE(Cli::Usage().find("try 'orvanta-cli COMMAND --help'"), std::string::npos);
    // The version is joined to its neighbours as adjacent string literals, so ORVANTA_VERSION must
    // be defined as a quoted string.
    EXPECT_EQ(RunCli({"--version"}).out, "orvanta-cli " ORVANTA_VERSION "\n");
}

// --help (or -h) anywhere among a command's options prints that command's
// usage and help, whatever else is there, and nothing is run.
TEST(CliArgumentsTest, EveryCommandsHelpPrintsItsUsage) {
    // Some rows would be errors without the help option: solve lacks --to, and stats has "x" for a
    // cell. firstLine need only be the beginning of the output's first line.
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{"solve", "--help"},
         "Usage: orvanta-cli solve FILE --from X,Y --to X,Y [--algorithm SEARCH]"},
        {{"solve", "m.txt", "--from", "0,0", "-h"}, "Usage: orvanta-cli solve FILE"},
        {{"check", "--help"}, "Usage: orvanta-cli check FILE..."},
        {{"stats", "--from", "x", "--help"},
         "Usage: orvanta-cli stats --from X,Y --to X,Y [--algorithm SEARCH|all]"},
        {{"examples", "-h"}, "Usage: orvanta-cli examples [--format text|json]"},
        {{"generate", "--help", "m.txt"}, "Usage: orvanta-cli generate [--algorithm"},
        {{"animate", "-h"}, "Usage: orvanta-cli animate FILE --from X,Y --to X,Y"},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << c.firstLine;
        EXPECT_EQ(r.out, Cli::Help(c.args[0])) << c.firstLine;
        // Ties the two texts together: a command's help must open with exactly the usage that its
        // errors print.
        EXPECT_EQ(r.out.rfind(Cli::Usage(c.args[0]), 0), 0u) << r.out;
        EXPECT_EQ(r.out.rfind(c.firstLine, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "") << c.firstLine;
        // Guards the generate row, where m.txt is a valid output name and would be written if the
        // command ran.
        EXPECT_FALSE(std::filesystem::exists("m.txt"));
    }
    // After "--" it is a file name.
    EXPECT_EQ(RunCli({"check", "--", "--help"}).out.rfind("--help: rejected: Cannot open file", 0),
              0u);
}

// Each command's help explains every option its usage lists, and says each
// option's range and default as the manual page does.
TEST(CliArgumentsTest, EveryCommandsHelpExplainsItsOptionsRangesAndDefaults) {
    // The phrases are searched for letter by letter, including the line breaks and indents inside
    // some of them, so rewrapping the help text can fail this test without any change of wording.
    const struct {
        std::string command;
        std::vector<std::string> says;
    } cases[] = {
        {"solve",
         {"default depth-first", "columns 0 to 20, rows 0 to 13", "search, the default",
          "on by default", "text, the default", "Exit status: 0 when a path exists"}},
        {"check",
         {"one or more maze files", "Exit status: 0 when every file loads cleanly",
          "values other than 0 and 1", "does not look like a maze file", "4096 bytes"}},
        {"stats", {"all gives", "default depth-first's four rows", "the default, or the whole"}},
        {"steps", {"4,000,000 steps", "JSON", "default depth-first"}},
        {"animate",
         {"counted from 1; default 1", "1 to 50; default 5", "4 to 60; default 30",
          "default the\n                          search's last", "1920 pixels", "3000 steps"}},
        {"examples", {"text, the default"}},
        {"generate",
         {"backtracker (recursive backtracker, the default)", "0 to 100, default 10",
          "0 to\n                          100, default 30", "each 1 to 5000; default 32x32",
          "default 1", "no .txt is added"}},
    };
    // Compares the counts only: a command added to the list without a row here fails, but a wrong
    // name in a row would not be noticed by this line.
    ASSERT_EQ(std::size(cases), kCommandNames.size());
    // Matches long options alone and stops at the first character that is not a lower-case letter
    // or a dash, so "[--format text|json]" gives "--format".
    const std::regex option("--[a-z-]+");
    for (const auto& c : cases) {
        const std::string help = Cli::Help(c.command);
        for (const std::string& words : c.says)
            EXPECT_NE(help.find(words), std::string::npos) << c.command << ": " << words;
        // Each option of the usage starts a line of the help's list.
        const std::string usage = Cli::Usage(c.command);
        // The iterator refers to the usage string and the regex without copying them, so both must
        // be named variables that outlive the loop. The space after the option's name keeps a
        // longer option with the same beginning from counting as its explanation.
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
             it != std::sregex_iterator(); ++it)
            EXPECT_NE(help.find("\n  " + it->str() + ' '), std::string::npos)
                << c.command << ": " << it->str();
        // File operands have no dashes, so the regex misses them and they are checked by name. A
        // command whose usage lacks one of the words skips that check.
        for (const std::string& line : {std::string("FILE"), std::string("OUTPUT")})
            if (usage.find(line) != std::string::npos) {
                // No space is required after the word here, so an entry written "FILE..." is
                // accepted as well.
                EXPECT_NE(help.find("\n  " + line), std::string::npos) << c.command;
            }
    }
}

} // namespace
