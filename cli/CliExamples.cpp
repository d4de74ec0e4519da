// SPDX-License-Identifier: MIT
#include "cli/CliExamples.h"

#include "cli/CliArguments.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "examples/ExampleFolder.h"
#include "examples/ExampleIndex.h"
#include "examples/ExampleIndexError.h"
#include "model/search/SearchDescriptor.h"

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace CliExamples {
namespace {

// A path as the command line prints it: UTF-8 on every system.
std::string Text(const fs::path& path) {
    // u8string gives UTF-8 whatever the system's own narrow encoding is, where string() would
    // follow that encoding on Windows. Its char8_t units do not convert to std::string by
    // themselves, so the next line copies them one by one, bytes unchanged.
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// The form --from and --to take: a cell at column 3, row 7 becomes "3,7", with no space, so that a
// shell passes it on as one argument.
std::string CellText(Cell cell) {
    return std::to_string(cell.x) + ',' + std::to_string(cell.y);
}

// The options of solve that run the example's search.
std::string Options(const Example& example) {
    const SearchSettings& settings = example.settings;
    std::string options = "--from " + CellText(example.start) + " --to " +
                          CellText(example.destination) + " --algorithm " +
                          std::string(NameOf(settings.algorithm));
    // Search is solve's default region, so only another one needs to be spelled out.
    if (settings.region != Region::Search)
        options += " --region " + std::string(NameOf(settings.region));
    // The two heuristic options are for the depth-first search only, and both heuristics are on
    // unless switched off. So an option is written only for a search with settings of its own, and
    // only for a heuristic the example turns off.
    const bool ownSettings = SearchDescriptor::Of(settings.algorithm).ownSettings;
    if (ownSettings && !settings.distanceOrder)
        options += " --no-distance-ordering";
    if (ownSettings && !settings.loopElimination)
        options += " --no-loop-elimination";
    return options;
}

std::string JsonCell(Cell cell) {
    // A cell is an array of two numbers, column first: [3, 7].
    return '[' + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ']';
}

// One example as a JSON object; the heuristics null for the searches other
// than the depth-first one, as solve writes them.
std::string JsonObject(const Example& example) {
    const SearchSettings& settings = example.settings;
    // Gives bare JSON literals, so the result must go into the object without quotes. The two
    // string literals of the last return decay to const char*, the same type as "null", which lets
    // the lambda's return type be deduced.
    const auto heuristic = [&](bool on) {
        if (!SearchDescriptor::Of(settings.algorithm).ownSettings)
            return "null";
        return on ? "true" : "false";
    };
    // Title, path and text may hold quotes or line breaks and go through JsonString. The names of
    // the search and the region are put between quotes as they are, so they must stay free of
    // characters JSON escapes.
    return "{\"title\": " + CliOutput::JsonString(example.title) +
           ", \"file\": " + CliOutput::JsonString(Text(example.path)) +
           ", \"from\": " + JsonCell(example.start) + ", \"to\": " + JsonCell(example.destination) +
           ", \"algorithm\": \"" + std::string(NameOf(settings.algorithm)) + "\", \"region\": \"" +
           std::string(NameOf(settings.region)) +
           "\", \"distance_ordering\": " + heuristic(settings.distanceOrder) +
           ", \"loop_elimination\": " + heuristic(settings.loopElimination) +
           ", \"text\": " + CliOutput::JsonString(example.text) + '}';
}

} // namespace

int List(const fs::path& programFolder, bool json, std::ostream& out, std::ostream& err) {
    const fs::path folder = ExampleFolder::Find(programFolder);
    // An empty path means that no folder was found; only then are the places asked for, to name
    // them in the message.
    if (folder.empty()) {
        std::string places;
        // The separator goes before each place but the first: two places read "A or B".
        for (const fs::path& place : ExampleFolder::Places(programFolder))
            places += (places.empty() ? "" : " or ") + Text(place);
        err << CliOutput::kErrorStart << "no example mazes found in " << places << '\n';
        return CliOutput::kFailed;
    }
    std::vector<Example> examples;
    // Only an index error is reported here, with the folder it belongs to; other exceptions pass
    // to the caller. Nothing has been written to `out` yet, so a failed read leaves no
    // half-finished list.
    try {
        examples = ExampleIndex::Read(folder);
    } catch (const ExampleIndexError& e) {
        err << CliOutput::kErrorStart << Text(folder) << ": " << e.what() << '\n';
        return CliOutput::kFailed;
    }
    if (json) {
        // The comma comes before each object but the first, as JSON allows none after the last. An
        // empty list still gives a valid array.
        out << '[';
        for (std::size_t i = 0; i < examples.size(); ++i)
            out << (i ? ",\n " : "\n ") << JsonObject(examples[i]);
        out << "\n]\n";
        return 0;
    }
    for (std::size_t i = 0; i < examples.size(); ++i)
        out << (i ? "\n" : "") << examples[i].title << "\n    " << Text(examples[i].path)
            << "\n    " << Options(examples[i]) << '\n';
    return 0;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliArguments options(args, {"format"}, {});
    if (!options.operands().empty())
        throw CliUsageError("examples takes no files");
    // A bad --format value throws while the arguments are evaluated, before List looks for a
    // folder or writes anything.
    return List(ExampleFolder::ProgramFolder(), CliOptions::JsonFormat(options), out, err);
}

} // namespace CliExamples
