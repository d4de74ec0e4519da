// SPDX-License-Identifier: MIT
#include "cli/CliGenerate.h"

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeGenerator.h"

#include <limits>
#include <new>
#include <string_view>

namespace CliGenerate {
namespace {

// The generator's settings from generate's options; the defaults and
// bounds are those the program's Generate dialog starts with and offers.
MazeGenerator::Settings GeneratorSettings(const CliArguments& options) {
    using MazeGenerator::Algorithm;
    // The default goes in as a name, so that a missing option and a typed one take the same way
    // through AlgorithmNamed. NameOf and AlgorithmNamed must therefore agree on the backtracker's
    // name, or generate without --algorithm would be refused.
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
    // Both percentages are read for every algorithm. The one that does not belong to the chosen
    // algorithm was refused above if given, so here it gets its default.
    settings.openingsPercent = static_cast<int>(options.number("openings", 0, 100, 10));
    settings.wallDensityPercent = static_cast<int>(options.number("density", 0, 100, 30));

    // At most 5000 x 5000, or 25 million cells, a count that still fits 32 bits, as each side does
    // in the casts below.
    constexpr std::uint64_t kMaxSide = 5000;
    constexpr std::uint64_t kStartSide = 32; // the map the program starts with
    if (options.has("size")) {
        if (options.has("columns") || options.has("rows"))
            throw CliUsageError("give --size or --columns and --rows, not both");
        const std::string& size = options.value("size");
        const std::size_t x = size.find('x');
        // For "40x25", x is 2 and the columns are read from "40". Without an 'x', substr(0, npos)
        // is the whole text, which may well be a good number; the missing rows then make the check
        // below fail.
        const auto columns = CliArguments::Number(std::string_view(size).substr(0, x), 1, kMaxSide);
        // The test for npos has to come first: npos + 1 wraps to 0, so the rows would be read from
        // the whole text and "40" would pass as 40 x 40.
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
        // Each side falls back to 32 on its own, so --columns 50 alone gives 50 x 32; Run tells
        // the user about it.
        settings.columns =
            static_cast<std::int32_t>(options.number("columns", 1, kMaxSide, kStartSide));
        settings.rows = static_cast<std::int32_t>(options.number("rows", 1, kMaxSide, kStartSide));
    }
    // Every 64-bit value is a seed. The default is fixed, not random, so running the same command
    // twice makes the same maze.
    settings.seed = options.number("seed", 0, std::numeric_limits<std::uint64_t>::max(), 1);
    return settings;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    using CliOutput::kErrorStart;
    const CliArguments options(
        args, {"algorithm", "openings", "density", "size", "columns", "rows", "seed"}, {});
    if (options.operands().size() != 1)
        throw CliUsageError("generate takes one file to write");
    const MazeGenerator::Settings settings = GeneratorSettings(options);
    // With --size neither option can be present, since GeneratorSettings has refused the mix, so
    // this is true only when one side was given alone. For --columns 50 it says "no --rows given:
    // writing a 50 x 32 maze". It is a notice only: the maze is still written and the status does
    // not change.
    if (options.has("columns") != options.has("rows"))
        err << kErrorStart << "no --" << (options.has("columns") ? "rows" : "columns")
            << " given: writing a " << settings.columns << " x " << settings.rows << " maze\n";
    // The name is taken as given: Save's ".txt" belongs to the file dialog.
    try {
        // Generate runs in full before Write is entered, so running out of memory while the maze
        // is made leaves an existing file untouched.
        MazeFileWriter::Write(options.operands()[0], MazeGenerator::Generate(settings));
    } catch (const MazeFileError& e) {
        err << kErrorStart << e.what() << '\n';
        return CliOutput::kFailed;
    } catch (const std::bad_alloc&) {
        // Memory depends on the size asked for, so the message names it.
        err << kErrorStart << "not enough memory for a " << settings.columns << " x "
            << settings.rows << " maze\n";
        return CliOutput::kFailed;
    }
    return 0;
}

} // namespace CliGenerate
