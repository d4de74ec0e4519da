// SPDX-License-Identifier: MIT
#include "cli/CliOptions.h"

#include "model/search/SearchDescriptor.h"

namespace CliOptions {

// Turns the shared command options into checked values, refusing a bad one with a CliUsageError.
// SolveRequestOf parses the arguments, takes the single operand as the maze file, and leaves the
// rest to JsonFormat and SolveSettings, which in turn calls AlgorithmsOf and RegionOf. The flag
// set here is used twice: to tell the parser which flags exist, and to refuse them for a search
// that does not take them.
const std::set<std::string> kDepthFirstFlags{"no-distance-ordering", "no-distance-order",
                                             "no-loop-elimination"};

std::string OneOf(const std::vector<std::string_view>& names) {
    std::string text;
    // The separator goes before each name but the first: three names give "a, b or c", two give "a
    // or b", and one stands alone.
    for (std::size_t i = 0; i < names.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
    return text;
}

bool JsonFormat(const CliArguments& options) {
    const std::string format = options.valueOr("format", "text");
    if (format != "text" && format != "json")
        throw CliUsageError("--format is text or json, not '" + format + "'");
    return format == "json";
}

std::vector<Algorithm> AlgorithmsOf(const CliArguments& options, bool all) {
    const std::string name =
        options.valueOr("algorithm", std::string(NameOf(Algorithm::DepthFirst)));
    // "all" keeps to the searches the windows offer, so that its rows stay
    // those the comparison shows.
    if (all && name == "all")
        return {kAlgorithms.begin(), kAlgorithms.end()};
    // Without `all`, the word "all" has no special meaning and is looked up here like any other
    // name.
    if (const auto algorithm = AlgorithmNamed(name))
        return {*algorithm};
    std::vector<std::string_view> names;
    for (const Algorithm algorithm : kEverySearch)
        names.push_back(NameOf(algorithm));
    if (all)
        names.push_back("all");
    throw CliUsageError("--algorithm is " + OneOf(names) + ", not '" + name + "'");
}

Region RegionOf(const CliArguments& options) {
    const std::string name = options.valueOr("region", std::string(NameOf(Region::Search)));
    if (const auto region = RegionNamed(name))
        return *region;
    throw CliUsageError("--region is " + OneOf({NameOf(Region::Search), NameOf(Region::Whole)}) +
                        ", not '" + name + "'");
}

SearchSettings SolveSettings(const CliArguments& options) {
    SearchSettings settings;
    // With `all` false, AlgorithmsOf returns exactly one search or throws, so front() has an
    // element.
    settings.algorithm = AlgorithmsOf(options, false).front();
    settings.region = RegionOf(options);
    // This needs the algorithm set above. A depth-first flag given with another search is an error
    // rather than being silently ignored.
    for (const std::string& flag : kDepthFirstFlags)
        if (options.has(flag) && !SearchDescriptor::Of(settings.algorithm).ownSettings)
            throw CliUsageError("--" + flag + " is for the depth-first search, not " +
                                std::string(NameOf(settings.algorithm)));
    // Either spelling turns the ordering off; with neither given it is on.
    settings.distanceOrder =
        !options.has("no-distance-ordering") && !options.has("no-distance-order");
    settings.loopElimination = !options.has("no-loop-elimination");
    return settings;
}

SolveRequest SolveRequestOf(const std::vector<std::string>& args, const std::string& command) {
    const CliArguments options(args, {"from", "to", "format", "algorithm", "region"},
                               kDepthFirstFlags);
    // This check must come before operands()[0] is read below, as the list may be empty.
    if (options.operands().size() != 1)
        throw CliUsageError(command + " takes one maze file");
    SolveRequest request;
    request.file = options.operands()[0];
    request.from = options.point("from");
    request.to = options.point("to");
    request.json = JsonFormat(options);
    request.settings = SolveSettings(options);
    return request;
}

} // namespace CliOptions
