// SPDX-License-Identifier: MIT
#include "CliTestFiles.h"
#include "RunCli.h"
#include "TextMaze.h"
#include "mazefile/MazeFileWriter.h"
#include "model/search/Algorithm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CliSearchesTest = CliTestFiles;

// A ring round one wall: from the top left corner the destination two cells
// below is reached straight down, or the long way round in 6 steps.
const std::vector<std::string> kRing{
    "...",
    ".#.",
    "...",
};

TEST_F(CliSearchesTest, EachSearchRunsByItsName) {
    const std::string ring = File("ring.txt", MazeFileWriter::Text(GridFromPicture(kRing)));
    const std::string down = "The path length to the destination = 2\n0,0\n0,1\n0,2\n";
    const std::string round =
        "The path length to the destination = 6\n0,0\n1,0\n2,0\n2,1\n2,2\n1,2\n0,2\n";
    const struct {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{}, down},
        {{"--algorithm", "depth-first"}, down},
        // The table order turns right first; the loop elimination finds no
        // shortcut on the ring.
        {{"--algorithm", "depth-first", "--no-distance-ordering"}, round},
        // The former spelling of the flag, still taken.
        {{"--no-distance-order", "--no-loop-elimination"}, round},
        {{"--algorithm", "breadth-first"}, down},
        {{"--algorithm", "a-star"}, down},
        {{"--algorithm", "greedy-best-first"}, down},
        {{"--algorithm", "bidirectional"}, down},
        {{"--algorithm", "iterative-deepening"}, down},
        // The left hand keeps to the outer wall.
        {{"--algorithm=wall-follower"}, round},
        {{"--algorithm", "dijkstra"}, down},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"solve", ring, "--from", "0,0", "--to", "0,2"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = RunCli(args);
        const std::string at = c.options.empty() ? "default" : c.options.back();
        EXPECT_EQ(r.status, 0) << at << r.err;
        EXPECT_EQ(r.out, c.out) << at;
        EXPECT_EQ(r.err, "") << at;
    }
    for (const Algorithm algorithm : kEverySearch)
        EXPECT_NE(Cli::Help("solve").find(NameOf(algorithm)), std::string::npos);

    const Result other = RunCli({"solve", ring, "--from", "0,0", "--to", "0,2", "--algorithm",
                                 "a-star", "--no-loop-elimination"});
    EXPECT_EQ(other.err.substr(0, other.err.find('\n')),
              "orvanta-cli: --no-loop-elimination is for the depth-first search, not a-star");
}

// Dijkstra's search goes round the swamp that breadth-first walks through,
// and says what its path costs and steps beside the cheapest cost; the
// searches that count steps alone keep their lines.
TEST_F(CliSearchesTest, DijkstraGivesTheCheapestPathWithItsCost) {
    const std::string swamp = File("swamp.orvanta", R"({"orvanta": 1, "columns": 5, "rows": 3,
        "cells": [".....", ".999.", "....."]})");
    const auto solve = [&](const std::string& algorithm) {
        return RunCli({"solve", swamp, "--from", "0,1", "--to", "4,1", "--region", "whole",
                       "--format", "json", "--algorithm", algorithm});
    };
    const Result cheapest = solve("dijkstra");
    EXPECT_EQ(cheapest.status, 0) << cheapest.err;
    EXPECT_NE(cheapest.out.find(R"("algorithm": "dijkstra")"), std::string::npos);
    EXPECT_NE(cheapest.out.find(R"("length": 6,)"), std::string::npos) << cheapest.out;
    EXPECT_NE(cheapest.out.find(R"("shortest_possible_length": 4, "shortest": false)"),
              std::string::npos)
        << cheapest.out;
    EXPECT_NE(cheapest.out.find(R"("steps": 6, "cost": 6, "cheapest_cost": 6, "path": [[0, 1], )"
                                R"([0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [4, 1]]})"),
              std::string::npos)
        << cheapest.out;
    const Result fewest = solve("breadth-first");
    EXPECT_EQ(fewest.out.find("cost"), std::string::npos) << fewest.out;
    EXPECT_NE(fewest.out.find(R"("length": 4,)"), std::string::npos) << fewest.out;

    const std::string none = File("none.orvanta", R"({"orvanta": 1, "columns": 3, "rows": 1,
        "cells": [".#."]})");
    const Result noPath = RunCli({"solve", none, "--from", "0,0", "--to", "2,0", "--region",
                                  "whole", "--format", "json", "--algorithm", "dijkstra"});
    EXPECT_EQ(noPath.status, 1);
    EXPECT_NE(noPath.out.find(R"("steps": null, "cost": null, "cheapest_cost": null)"),
              std::string::npos)
        << noPath.out;
    for (const std::string command : {"stats", "steps"}) {
        const Result r = RunCli({command, swamp, "--from", "0,1", "--to", "4,1", "--algorithm",
                                 "dijkstra", "--region", "whole"});
        EXPECT_EQ(r.status, 0) << command << r.err;
        EXPECT_EQ(r.err, "") << command;
    }
}

// Walking round a 2 x 2 block of an open room, the left hand never touches
// a wall that leads to the destination.
TEST_F(CliSearchesTest, TheWallFollowersCircleIsToldApart) {
    const std::string room =
        File("room.txt", MazeFileWriter::Text(GridFromPicture({"...", "...", "..."})));
    const Result text =
        RunCli({"solve", room, "--from", "1,1", "--to", "2,2", "--algorithm", "wall-follower"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "The path to the destination does not exist.\n");
    const std::string circle = "orvanta-cli: " + room +
                               ": the wall follower walks in a circle: the destination is not "
                               "on the walls it follows\n";
    EXPECT_EQ(text.err, circle);

    // Up, left, down and right: four moves, the last onto the start again.
    const Result json = RunCli({"solve", room, "--from", "1,1", "--to", "2,2", "--algorithm",
                                "wall-follower", "--format", "json"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out.substr(json.out.find("\"algorithm\"")),
              "\"algorithm\": \"wall-follower\", \"region\": \"search\", \"distance_ordering\": "
              "null, \"loop_elimination\": null, \"found\": false, \"message\": \"The path to the "
              "destination does not exist.\", \"length\": null, \"length_before_elimination\": "
              "null, \"shortest_possible_length\": 2, \"shortest\": null, \"cells_expanded\": 5, "
              "\"cells_added\": 4, \"largest_frontier\": 0, \"circle\": true, \"path\": []}\n");
    EXPECT_EQ(json.err, circle);
}

// The search region ends at column 20: a destination at column 24 is out of
// its reach, and searching the whole maze finds it, whichever the search.
TEST_F(CliSearchesTest, TheWholeMazeReachesBeyondTheSearchRegion) {
    const std::string row =
        File("row.txt", MazeFileWriter::Text(GridFromPicture({std::string(25, '.')})));
    const std::string outside = "orvanta-cli: " + row +
                                ": the destination 24,0 lies outside the search region (columns "
                                "0 to 20, rows 0 to 13), which no search leaves\n";
    for (const Algorithm algorithm : kAlgorithms) {
        const std::string name(NameOf(algorithm));
        const std::vector<std::string> args{"solve", row,    "--from",      "0,0",
                                            "--to",  "24,0", "--algorithm", name};
        const Result region = RunCli(args);
        EXPECT_EQ(region.status, 1) << name;
        EXPECT_EQ(region.out, "The path to the destination does not exist.\n") << name;
        // The wall follower turns back at the region's edge and at the
        // maze's, and walks the row again.
        const std::string circle =
            algorithm == Algorithm::WallFollower
                ? "orvanta-cli: " + row +
                      ": the wall follower walks in a circle: the destination is not on the walls "
                      "it follows\n"
                : "";
        EXPECT_EQ(region.err, circle + outside) << name;

        std::vector<std::string> whole = args;
        whole.insert(whole.end(), {"--region", "whole"});
        const Result found = RunCli(whole);
        EXPECT_EQ(found.status, 0) << name;
        EXPECT_EQ(found.out.substr(0, found.out.find('\n')),
                  "The path length to the destination = 24")
            << name;
        EXPECT_EQ(found.err, "") << name;
    }
}

// Counted by hand on the ring, from the top left corner to the cell two
// below it, each search by its own rules; the stack's counts are only the
// program's depth-first search's.
TEST_F(CliSearchesTest, StatsOfAllSearchesGiveARowEach) {
    const std::string ring = File("ring.txt", MazeFileWriter::Text(GridFromPicture(kRing)));
    const Result r = RunCli({"stats", "--from", "0,0", "--to", "0,2", "--algorithm", "all", ring});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "file,distance_ordering,loop_elimination,found,length_before_elimination,"
              "length_after_elimination,pushes,backtracks,cells_visited,shortest_possible_length,"
              "algorithm,region,cells_expanded,cells_added,largest_frontier,shortest\n" +
                  ring + ",yes,yes,yes,2,2,2,0,3,2,depth-first,search,3,3,3,yes\n" + ring +
                  ",yes,no,yes,2,2,2,0,3,2,depth-first,search,3,3,3,yes\n" + ring +
                  ",no,yes,yes,6,6,6,0,7,2,depth-first,search,7,7,7,no\n" + ring +
                  ",no,no,yes,6,6,6,0,7,2,depth-first,search,7,7,7,no\n" + ring +
                  ",,,yes,2,2,,,,2,breadth-first,search,5,6,2,yes\n" + ring +
                  ",,,yes,2,2,,,,2,a-star,search,3,4,2,yes\n" + ring +
                  ",,,yes,2,2,,,,2,greedy-best-first,search,3,4,2,yes\n" + ring +
                  ",,,yes,2,2,,,,2,bidirectional,search,2,5,3,yes\n" + ring +
                  ",,,yes,2,2,,,,2,iterative-deepening,search,9,9,3,yes\n" + ring +
                  ",,,yes,6,6,,,,2,wall-follower,search,7,7,0,no\n");

    // One search, one row; the same figures over the whole maze, which the
    // search region holds.
    const Result one = RunCli({"stats", "--from", "0,0", "--to", "0,2", "--algorithm",
                               "bidirectional", "--region", "whole", ring});
    EXPECT_EQ(one.out.substr(one.out.find('\n') + 1),
              ring + ",,,yes,2,2,,,,2,bidirectional,whole,2,5,3,yes\n");
    // The depth-first search over the whole maze runs on a stack of its own:
    // the program's stack counts are not there.
    const Result depthFirst =
        RunCli({"stats", "--from", "0,0", "--to", "0,2", "--region", "whole", ring});
    EXPECT_EQ(depthFirst.out.substr(depthFirst.out.find('\n') + 1),
              ring + ",yes,yes,yes,2,2,,,,2,depth-first,whole,3,3,3,yes\n" + ring +
                  ",yes,no,yes,2,2,,,,2,depth-first,whole,3,3,3,yes\n" + ring +
                  ",no,yes,yes,6,6,,,,2,depth-first,whole,7,7,7,no\n" + ring +
                  ",no,no,yes,6,6,,,,2,depth-first,whole,7,7,7,no\n");
}

} // namespace
