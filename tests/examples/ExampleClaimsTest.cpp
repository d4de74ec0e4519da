// SPDX-License-Identifier: MIT
#include "ExampleClaims.h"
#include "examples/ExampleIndex.h"
#include "mazefile/MazeFileReader.h"
#include "model/MazeGenerator.h"
#include "model/Notifier.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the examples' texts against the program: claimed counts are compared with a real
// PathFinder run, mazes with a recipe are generated again, and the index, the claims and the
// folder are matched with each other. Named looks an example up in the index and MazeOf reads its
// grid, with this notifier turning any message or termination from the reader into a test failure.
// The index is read once and shared by the tests, while a maze is read afresh each time it is
// asked for.
class FailingNotifier : public Notifier {
  public:
    void ShowMessage(const std::string& message) override { ADD_FAILURE() << message; }
    void Terminate() override { ADD_FAILURE() << "terminated"; }
};

const std::vector<Example>& Examples() {
    // Read on the first call and kept unchanged until the program ends, which is why Named can
    // return a reference into it.
    static const std::vector<Example> examples = ExampleIndex::Read(ORVANTA_EXAMPLES_SOURCE);
    return examples;
}

const Example& Named(const std::string& file) {
    const auto& examples = Examples();
    const auto example = std::find_if(examples.begin(), examples.end(),
                                      [&](const Example& e) { return e.file == file; });
    // A reference cannot say "not found", so an unknown name throws, and GoogleTest reports the
    // exception as a failure of the running test.
    if (example == examples.end())
        throw std::runtime_error("no example " + file);
    return *example;
}

Grid MazeOf(const Example& example) {
    FailingNotifier notifier;
    std::vector<std::int32_t> badRows;
    std::optional<Grid> grid = MazeFileReader::Read(example.path.string(), notifier, &badRows);
    EXPECT_TRUE(badRows.empty()) << example.file;
    // When the read gives no grid, a 1 x 1 one takes its place, so that the caller's own checks
    // still have something to run on.
    return grid ? std::move(*grid) : Grid(1, 1);
}

// The index's line breaks are spaces in the text.
std::string Flowing(std::string words) {
    // `words` is a copy, so the claim's own phrase keeps its line breaks.
    std::replace(words.begin(), words.end(), '\n', ' ');
    return words;
}

// Each count an example's text gives is what the search does on its maze.
TEST(ExampleClaimsTest, TheCountsTheTextsGiveHold) {
    for (const Claim& claim : Claims()) {
        const Example& example = Named(claim.file);
        const Grid maze = MazeOf(example);
        SearchRequest request{example.start, example.destination, claim.settings};
        // Recorded only for the moves, which only the record counts.
        Recording recording;
        const SearchResult result =
            PathFinder::Run(maze, 20, 13, request, claim.moves ? &recording : nullptr);
        // Names the search in a failure, since several claims share a file. The first empty-map
        // row, with both switches off, gets " table" and no " loops".
        const std::string what = claim.file + " " + std::string(NameOf(claim.settings.algorithm)) +
                                 (claim.settings.distanceOrder ? " distance" : " table") +
                                 (claim.settings.loopElimination ? " loops" : "") + " " +
                                 std::string(NameOf(claim.settings.region));
        EXPECT_EQ(result.found, claim.length.has_value()) << what;
        // A claim without a path expects length 0, besides `found` being false.
        EXPECT_EQ(result.length(), claim.length.value_or(0)) << what;
        // A count the text does not give falls back to the result's own value, so the check
        // compares it with itself and passes. The same holds for `expanded` below, but `circle` is
        // compared for every claim.
        EXPECT_EQ(result.lengthBefore, claim.before.value_or(result.lengthBefore)) << what;
        EXPECT_EQ(result.expanded, claim.expanded.value_or(result.expanded)) << what;
        EXPECT_EQ(result.circle, claim.circle) << what;
        if (claim.moves) {
            // Stops the test here if the record was not kept, because the next line reads the
            // timeline through it.
            ASSERT_TRUE(recording.kept()) << what;
            EXPECT_EQ(recording.timeline()->totals.moves, *claim.moves) << what;
        }
        // The phrase must occur exactly, capitals and punctuation included. A claim without
        // phrases has its numbers checked and nothing more.
        for (const std::string& words : claim.says)
            EXPECT_NE(example.text.find(Flowing(words)), std::string::npos)
                << what << ": the text does not say \"" << words << "\"";
    }
}

// A generated example's text says how to make it again, and that makes
// exactly its maze: a missing setting (the dialog's 10 % openings) gives
// another maze.
TEST(ExampleClaimsTest, GeneratedMazesAreWhatTheirTextsSayMadeThem) {
    using G = MazeGenerator::Algorithm;
    struct Recipe {
        std::string file;
        MazeGenerator::Settings settings;
        std::string says;
    };
    // The openings have no default, so each recipe has to state them. The density does: only the
    // random walls recipe passes its own, 20, and the others take 30.
    const auto made = [](G algorithm, std::int32_t columns, std::int32_t rows, std::uint64_t seed,
                         int openings, int density = 30) {
        MazeGenerator::Settings settings;
        settings.algorithm = algorithm;
        settings.columns = columns;
        settings.rows = rows;
        settings.seed = seed;
        settings.openingsPercent = openings;
        settings.wallDensityPercent = density;
        return settings;
    };
    const Recipe recipes[] = {
        {"loop-elimination.txt", made(G::RandomWalls, 21, 14, 1274, 0, 20),
         "random walls, 20 % density, seed 1274"},
        {"large-maze.txt", made(G::RecursiveBacktracker, 61, 41, 1, 10),
         "61 x 41 cells (Generate maze: recursive backtracker, 10 % openings, seed 1)"},
        {"long-detour.txt", made(G::RecursiveBacktracker, 21, 14, 196, 15),
         "recursive backtracker, 15 % openings, seed 196"},
        {"division-maze.txt", made(G::RecursiveDivision, 21, 14, 4, 0),
         "recursive division (Generate maze: 21 x 14 cells, no openings, seed 4)"},
        {"repeated-work.txt", made(G::RandomizedPrim, 21, 14, 1, 0),
         "randomized Prim, no openings, seed 1"},
    };
    for (const Recipe& recipe : recipes) {
        const Example& example = Named(recipe.file);
        // Compares whole grids, so the generator has to give the same maze for the same settings
        // and seed. A change to the order in which it draws random numbers would fail here until
        // the example files and their texts were made again.
        EXPECT_EQ(MazeGenerator::Generate(recipe.settings), MazeOf(example)) << recipe.file;
        EXPECT_NE(example.text.find(recipe.says), std::string::npos)
            << recipe.file << ": the text does not say \"" << recipe.says << "\"";
    }
}

// Every example is a maze of the folder whose start and destination are
// pathways in it, its own search is among the claims checked, and every
// maze of the folder is listed.
TEST(ExampleClaimsTest, EveryExampleIsListedReadsAndIsChecked) {
    // With an empty index the loop below would check nothing, so a short list ends the test at
    // once.
    ASSERT_GE(Examples().size(), 10u);
    std::vector<std::string> listed;
    for (const Example& example : Examples()) {
        listed.push_back(example.file);
        const Grid maze = MazeOf(example);
        for (const Cell cell : {example.start, example.destination}) {
            // An ASSERT, because the next line indexes the grid with this cell.
            ASSERT_TRUE(cell.x < maze.columns() && cell.y < maze.rows()) << example.file;
            // The grid is indexed by column first, then row, and 0 is a pathway.
            EXPECT_EQ(maze[cell.x][cell.y], 0) << example.file;
        }
        const auto& claims = Claims();
        // The settings are compared field by field, so a field added to SearchSettings has to be
        // added here too, or a claim for a different search would count as the example's own.
        EXPECT_TRUE(std::any_of(claims.begin(), claims.end(),
                                [&](const Claim& claim) {
                                    const SearchSettings& s = claim.settings;
                                    const SearchSettings& own = example.settings;
                                    return claim.file == example.file &&
                                           s.algorithm == own.algorithm && s.region == own.region &&
                                           s.distanceOrder == own.distanceOrder &&
                                           s.loopElimination == own.loopElimination;
                                }))
            << example.file << ": its own search makes no claim";
        EXPECT_FALSE(example.title.empty());
    }
    std::vector<std::string> mazes;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANTA_EXAMPLES_SOURCE))
        if (entry.path().extension() == ".txt")
            mazes.push_back(entry.path().filename().string());
    // The folder is listed in no particular order, so both lists are sorted before they are
    // compared. The comparison works both ways: it fails for a maze missing from the index, for an
    // entry without a file and for a file listed twice.
    std::sort(listed.begin(), listed.end());
    std::sort(mazes.begin(), mazes.end());
    EXPECT_EQ(listed, mazes);
}

} // namespace
