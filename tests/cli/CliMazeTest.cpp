// SPDX-License-Identifier: MIT
#include "cli/CliMaze.h"
#include "CliTestFiles.h"
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeModel.h"
#include "model/Walk.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace {

// A maze wider and taller than the search region, walls scattered by a
// fixed seed.
std::vector<std::string> ScatteredWalls(int columns, int rows) {
    std::mt19937 random(7);
    std::vector<std::string> picture(rows, std::string(columns, '.'));
    for (std::string& row : picture)
        for (char& cell : row)
            cell = random() % 4 == 0 ? '#' : '.';
    return picture;
}

using CliMazeTest = CliTestFiles;

// Found, the lengths before and after the elimination, pushes, backtracks,
// cells entered, the shortest length.
auto Figures(const SearchResult& r, const SearchCounts& c) {
    return std::tuple(r.found, r.found ? r.lengthBefore : 0, r.length(), c.pushes, c.backtracks,
                      c.expanded, r.shortestLength);
}

// The command line searches a corner of large maps: every start, inside the
// region, beside it or far off, finds what the search on the whole map finds,
// and its stats are those of the whole map's search, recorded.
TEST_F(CliMazeTest, SearchFindsWhatTheWholeMapGives) {
    const Grid map = GridFromPicture(ScatteredWalls(40, 30));
    const std::string file = File("scattered.txt", MazeFileWriter::Text(map));
    CliMaze cli;
    RecordingNotifier messages;
    ASSERT_TRUE(cli.Load(file, messages));
    EXPECT_EQ(cli.columns(), 40);
    EXPECT_EQ(cli.rows(), 30);

    RecordingNotifier results;
    MazeModel whole(results);
    whole.ReplaceMap(Grid(map));
    Recording recording;
    whole.Recorder = &recording;
    int found = 0;
    int backtracked = 0;
    for (int fx = 0; fx < 40; fx += 3) {
        for (int fy = 0; fy < 30; fy += 2) {
            for (const CliPoint to : {CliPoint{19, 12}, CliPoint{2, 3}, CliPoint{25, 20}}) {
                const CliPoint from{fx, fy};
                if (!cli.Selectable(from) || !cli.Selectable(to))
                    continue;
                for (const auto& [distanceOrder, loops] :
                     {std::pair(true, true), std::pair(false, true), std::pair(false, false)}) {
                    const std::string message = cli.Search(
                        from, to, {Algorithm::DepthFirst, Region::Search, distanceOrder, loops});
                    whole.PradziaX = fx;
                    whole.PradziaY = fy;
                    whole.TikslasX = to.x;
                    whole.TikslasY = to.y;
                    whole.Apriori = distanceOrder;
                    whole.KelioKilpuApkarpymas = loops;
                    Walk walk;
                    whole.ApskaiciuotiMashimaroEjimoKelia(walk);
                    const std::string at = std::to_string(fx) + "," + std::to_string(fy);
                    ASSERT_EQ(message, results.messages.back()) << at;
                    ASSERT_EQ(cli.found(), whole.KeliasRastas) << at;
                    Path path;
                    for (const CliPoint& p : cli.path())
                        path.emplace_back(p.x, p.y);
                    ASSERT_EQ(path, PathOf(whole)) << at;
                    ASSERT_TRUE(cli.counts()) << at;
                    const SearchCounts& stats = *cli.counts();
                    const TimelineRecord& record = *recording.timeline();
                    ASSERT_EQ(Figures(cli.result(), stats),
                              Figures(PathFinder::ResultOf(record), record.totals))
                        << at;
                    found += cli.found();
                    backtracked += cli.found() && stats.backtracks > 0 &&
                                   *cli.result().shortestLength < cli.result().lengthBefore;
                }
            }
        }
    }
    // The comparison covered real paths, and searches that went astray.
    EXPECT_GT(found, 50);
    EXPECT_GT(backtracked, 20);
}

} // namespace
