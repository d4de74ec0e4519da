// SPDX-License-Identifier: MIT
#include "CliTestFiles.h"
#include "RunCli.h"
#include "TextMaze.h"
#include "mazefile/MazeFileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CliStepsTest = CliTestFiles;

// A ring round one wall: the destination is two cells below the start.
const std::vector<std::string> kRing{"...", ".#.", "..."};

// Pins the whole text output of a breadth-first run, so the order of steps and of neighbours
// (left, up, right, down) is part of what is checked. Cells leave the frontier in the order they
// were added: 1,0 and 0,1 come from the start, 2,0 from the first and 0,2 from the second.
TEST_F(CliStepsTest, EachStepIsALineWithItsKindCellAndNeighbours) {
    const std::string ring = File("ring.txt", MazeFileWriter::Text(GridFromPicture(kRing)));
    const Result r =
        RunCli({"steps", ring, "--from", "0,0", "--to", "0,2", "--algorithm", "breadth-first"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The destination 0,2 is taken before 2,1, which was added one step later, so 2,1 never gets a
    // line. Step 6 lists no neighbours, because the search ends at the destination instead of
    // looking round it.
    EXPECT_EQ(r.out,
              "1 start 0,0\n"
              "2 take 0,0: left -1,0 outside-grid, up 0,-1 outside-grid, right 1,0 added, down "
              "0,1 added\n"
              "3 take 1,0: left 0,0 taken, up 1,-1 outside-grid, right 2,0 added, down 1,1 wall\n"
              "4 take 0,1: left -1,1 outside-grid, up 0,0 taken, right 1,1 wall, down 0,2 added\n"
              "5 take 2,0: left 1,0 taken, up 2,-1 outside-grid, right 3,0 outside-grid, down "
              "2,1 added\n"
              "6 take 0,2\n"
              "7 arrive 0,2\n");
}

// Runs three searches on one ring, since the JSON carries different facts for each: g, h and f for
// A*, directions and pushes for the default search, and moves for the wall follower.
TEST_F(CliStepsTest, JsonGivesEveryFactOfAStepAsOneObjectALine) {
    const std::string ring = File("ring.txt", MazeFileWriter::Text(GridFromPicture(kRing)));
    // A* takes the start and adds its two neighbours, the nearer first.
    const Result star = RunCli({"steps", ring, "--from", "0,0", "--to", "0,2", "--algorithm",
                                "a-star", "--region", "whole", "--format", "json"});
    EXPECT_EQ(star.status, 0);
    const std::vector<std::string> lines = Lines(star.out);
    ASSERT_EQ(lines.size(), 5u);
    // Here h counts columns plus rows to the destination: 0,1 has g 1 and h 1, so f 2, while 1,0
    // has g 1 and h 3, so f 4. That puts 0,1 first in the frontier although 1,0 was added before
    // it. The count added is 3 because it includes the start.
    EXPECT_EQ(lines[1],
              "{\"step\": 2, \"steps\": 5, \"kind\": \"take\", \"cell\": [0, 0], \"values\": "
              "{\"g\": 0, \"h\": 2, \"f\": 2}, \"neighbours\": [{\"direction\": \"left\", "
              "\"cell\": [-1, 0], \"outcome\": \"outside-grid\"}, {\"direction\": \"up\", "
              "\"cell\": [0, -1], \"outcome\": \"outside-grid\"}, {\"direction\": \"right\", "
              "\"cell\": [1, 0], \"outcome\": \"added\"}, {\"direction\": \"down\", \"cell\": "
              "[0, 1], \"outcome\": \"added\"}], \"frontier\": [{\"cell\": [0, 1], \"values\": "
              "{\"g\": 1, \"h\": 1, \"f\": 2}}, {\"cell\": [1, 0], \"values\": {\"g\": 1, \"h\": "
              "3, \"f\": 4}}], \"counts\": {\"expanded\": 1, \"added\": 3, \"frontier\": 2, "
              "\"largest\": 2}, \"path\": []}");
    // Compares from the key to the end of the line, so the path must also be the last key. It is
    // filled on the arrival and was still empty at step 2.
    EXPECT_EQ(lines[4].substr(lines[4].find("\"path\"")), "\"path\": [[0, 0], [0, 1], [0, 2]]}");

    // The program's own search: the start's directions nearest the
    // destination first, and the push that follows told from the start.
    const Result own = RunCli({"steps", ring, "--from", "0,0", "--to", "0,2", "--format", "json"});
    EXPECT_EQ(own.status, 0);
    const std::vector<std::string> steps = Lines(own.out);
    ASSERT_GE(steps.size(), 2u);
    // These distances are straight lines from each neighbour to 0,2: down 1, right and left the
    // root of 1 + 4, up 3. Cells outside the grid are ranked too, not dropped.
    EXPECT_NE(steps[0].find(
                  "\"counts\": {\"expanded\": 0, \"added\": 1, \"frontier\": 1, \"largest\": 1, "
                  "\"pushes\": 0, \"backtracks\": 0}, \"backtracked_from\": null, \"directions\": "
                  "[{\"direction\": \"down\", "
                  "\"cell\": [0, 1], \"distance\": 1, \"status\": \"to-try\"}, {\"direction\": "
                  "\"right\", \"cell\": [1, 0], \"distance\": 2.23606797749979, \"status\": "
                  "\"to-try\"}, {\"direction\": \"left\", \"cell\": [-1, 0], \"distance\": "
                  "2.23606797749979, \"status\": \"outside-grid\"}, {\"direction\": \"up\", "
                  "\"cell\": [0, -1], \"distance\": 3, \"status\": \"outside-grid\"}], \"push\": "
                  "null, \"elimination\": null"),
              std::string::npos)
        << steps[0];
    // With down used, right is the one direction of the start still to try, which agrees with a
    // left count of 1.
    EXPECT_NE(steps[1].find("\"push\": {\"from\": [0, 0], \"direction\": \"down\", \"distance\": "
                            "1, \"left\": 1}"),
              std::string::npos)
        << steps[1];

    // The wall follower counts its moves: none on the start, six round the
    // wall to the destination, which it stands on as the seventh cell.
    const Result walk = RunCli({"steps", ring, "--from", "0,0", "--to", "0,2", "--algorithm",
                                "wall-follower", "--format", "json"});
    EXPECT_EQ(walk.status, 0);
    const std::vector<std::string> walked = Lines(walk.out);
    // The first line has expanded 0 and the last has 7, hence eight lines. The walk goes the long
    // way, by 1,0, 2,0, 2,1, 2,2 and 1,2, not through 0,1.
    ASSERT_EQ(walked.size(), 8u);
    EXPECT_NE(walked.front().find("\"counts\": {\"expanded\": 0, \"added\": 1, \"frontier\": 0, "
                                  "\"largest\": 0, \"moves\": 0}"),
              std::string::npos)
        << walked.front();
    EXPECT_NE(walked.back().find("\"counts\": {\"expanded\": 7, \"added\": 7, \"frontier\": 0, "
                                 "\"largest\": 0, \"moves\": 6}"),
              std::string::npos)
        << walked.back();
}

// The cell error is compared with what solve prints for the same file and cells, so a change of
// wording needs no edit here, but the two commands must change together.
TEST_F(CliStepsTest, ErrorsAndStatusesAreSolves) {
    const std::string ring = File("ring.txt", MazeFileWriter::Text(GridFromPicture(kRing)));
    const Result wall = RunCli({"steps", ring, "--from", "1,1", "--to", "0,2"});
    EXPECT_EQ(wall.status, 2);
    EXPECT_EQ(wall.out, "");
    EXPECT_EQ(wall.err, RunCli({"solve", ring, "--from", "1,1", "--to", "0,2"}).err);

    const Result format =
        RunCli({"steps", ring, "--from", "0,0", "--to", "0,2", "--format", "csv"});
    EXPECT_EQ(format.status, 2);
    // Only the first line is compared, because the usage text follows it.
    EXPECT_EQ(format.err.substr(0, format.err.find('\n')),
              "orvanta-cli: --format is text or json, not 'csv'");

    // Walled in: the steps end in no path, with status 1.
    const std::string walled =
        File("walled.txt", MazeFileWriter::Text(GridFromPicture({".#.", "##.", "..."})));
    const Result none = RunCli({"steps", walled, "--from", "0,0", "--to", "2,2"});
    EXPECT_EQ(none.status, 1);
    const std::string last = Lines(none.out).back();
    // Cuts the step number off at the first space, so the test does not depend on how many steps
    // the search took before giving up.
    EXPECT_EQ(last.substr(last.find(' ')), " no-path");
    EXPECT_EQ(none.err, "");
}

} // namespace
