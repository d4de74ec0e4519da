// SPDX-License-Identifier: MIT
#include "cli/Cli.h"

#include "cli/CliAnimate.h"
#include "cli/CliArguments.h"
#include "cli/CliCheck.h"
#include "cli/CliExamples.h"
#include "cli/CliGenerate.h"
#include "cli/CliHelp.h"
#include "cli/CliOutput.h"
#include "cli/CliSolve.h"
#include "cli/CliStats.h"
#include "cli/CliSteps.h"

#include <algorithm>
#include <array>

namespace {

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// One row of the table that both the dispatch in Run and the usage texts read, so the two cannot
// name different commands.
struct CommandEntry {
    const char* name;
    // Takes the arguments after the command's name, the output stream and the error stream; what
    // it returns becomes the exit status.
    Command run;
    // The usage after "orvanta-cli "; further lines are indented to follow
    // a first line of "Usage: orvanta-cli " and the name.
    const char* usage;
    // The command takes --algorithm SEARCH: its usage lists the searches.
    bool searches = false;
};

// The order here is the order of the usage text. The count must match the rows: with fewer rows
// the array is filled up with null names, which Find would compare with a string.
constexpr std::array<CommandEntry, 7> kCommands{{
    {"solve", CliSolve::Run,
     "solve FILE --from X,Y --to X,Y [--algorithm SEARCH]\n"
     "                         [--region search|whole] [--no-distance-ordering]\n"
     "                         [--no-loop-elimination] [--format text|json]\n",
     true},
    {"check", CliCheck::Run, "check FILE...\n"},
    {"stats", CliStats::Run,
     "stats --from X,Y --to X,Y [--algorithm SEARCH|all]\n"
     "                         [--region search|whole] FILE...\n",
     true},
    {"steps", CliSteps::Run,
     "steps FILE --from X,Y --to X,Y [--algorithm SEARCH]\n"
     "                         [--region search|whole] [--no-distance-ordering]\n"
     "                         [--no-loop-elimination] [--format text|json]\n",
     true},
    {"animate", CliAnimate::Run,
     "animate FILE --from X,Y --to X,Y [--algorithm SEARCH]\n"
     "                           [--region search|whole] [--no-distance-ordering]\n"
     "                           [--no-loop-elimination] [--first N] [--last N]\n"
     "                           [--speed STEPS] [--cell PIXELS] [--no-caption] OUTPUT\n",
     true},
    {"examples", CliExamples::Run, "examples [--format text|json]\n"},
    {"generate", CliGenerate::Run,
     "generate [--algorithm backtracker|prim|walls|division]\n"
     "                            [--openings PERCENT] [--density PERCENT]\n"
     "                            [--size COLUMNSxROWS | --columns N --rows N]\n"
     "                            [--seed N] FILE\n"},
}};

// Below the usage of the commands that take a search: the names --algorithm
// takes.
constexpr const char* kSearches =
    "SEARCH: depth-first (the program's, the default), breadth-first, a-star,\n"
    "        greedy-best-first, bidirectional, iterative-deepening, wall-follower,\n"
    "        dijkstra (the cheapest path over the cells' costs; not in \"all\")\n";

// The match is exact. The pointer leads into the static table, so it stays valid; it is null for
// an unknown or empty name.
const CommandEntry* Find(const std::string& name) {
    const auto entry = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const CommandEntry& c) { return name == c.name; });
    return entry == kCommands.end() ? nullptr : &*entry;
}

// The command's arguments ask for its usage: --help or -h before any "--".
bool AsksForHelp(const std::vector<std::string>& args) {
    // Only the part before "--" is looked at, so a file named -h can still be given: for "check --
    // -h" the range is empty and the answer is no.
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::find_if(args.begin(), end, [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           }) != end;
}

} // namespace

std::string Cli::Usage() {
    std::string usage;
    // The first command follows "Usage: " and the others seven spaces, the same width, so the
    // names line up.
    for (const CommandEntry& command : kCommands)
        usage += (usage.empty() ? "Usage: orvanta-cli " : "       orvanta-cli ") +
                 std::string(command.usage);
    return usage + "       orvanta-cli --help | --version\n" + kSearches +
           "try 'orvanta-cli COMMAND --help' for a command's options\n";
}

std::string Cli::Usage(const std::string& command) {
    // The entry's text starts with the command's name and ends its own last line, so nothing is
    // added after it.
    if (const CommandEntry* entry = Find(command))
        return "Usage: orvanta-cli " + std::string(entry->usage);
    // No such command, or none given yet: the names are joined as "solve|check|stats" and so on.
    std::string names;
    for (const CommandEntry& entry : kCommands)
        names += (names.empty() ? "" : "|") + std::string(entry.name);
    return "Usage: orvanta-cli " + names + " ...\n";
}

std::string Cli::Help(const std::string& command) {
    const CommandEntry* entry = Find(command);
    if (!entry)
        return Usage();
    return Usage(command) + (entry->searches ? kSearches : "") + CliHelp::Of(command);
}

int Cli::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The command the arguments are for, once it is known: an argument error
    // shows its usage alone.
    const CommandEntry* command = nullptr;
    // Commands report bad arguments by throwing, so the parsing and the command itself both run
    // inside this block.
    try {
        if (args.empty())
            throw CliUsageError("no command given");
        // These count only as the first argument and are tested before the table. Anything after
        // them is an error, as in "--version solve".
        if (args[0] == "--help" || args[0] == "-h" || args[0] == "--version") {
            if (args.size() > 1)
                throw CliUsageError(args[0] + " takes no arguments");
            out << (args[0] == "--version" ? "orvanta-cli " ORVANTA_VERSION "\n" : Usage());
            return 0;
        }
        // Set before anything of the command runs, so that the handler below can show that
        // command's usage instead of the list of names.
        command = Find(args[0]);
        if (!command)
            throw CliUsageError("unknown command '" + args[0] + "'");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Asked before the command parses its arguments, so help is shown even when the others are
        // wrong or incomplete.
        if (AsksForHelp(rest)) {
            out << Help(args[0]);
            return 0;
        }
        return command->run(rest, out, err);
    } catch (const CliUsageError& e) {
        // The space belongs to the name: the hint reads "orvanta-cli solve --help" with a command
        // and "orvanta-cli --help" without one.
        const std::string name = command ? command->name + std::string(" ") : std::string();
        err << CliOutput::kErrorStart << e.what() << '\n'
            << Usage(command ? command->name : "") << "try 'orvanta-cli " << name << "--help'\n";
    } catch (...) {
        err << CliOutput::kErrorStart << CliOutput::FailureMessage() << '\n';
    }
    // Reached from both handlers; a command that returns normally has given its own status above.
    return CliOutput::kFailed;
}
