// SPDX-License-Identifier: MIT
#include "CliTestFiles.h"
#include "RunCli.h"
#include "mazefile/MazeFileMessages.h"
#include "model/search/Algorithm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CliFileContentsTest = CliTestFiles;

// `text` with each "@" replaced by `file`.
std::string Named(std::string text, const std::string& file) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, file), at += file.size();
    return text;
}

// A file that is not text and does not load gets the reader's message, then
// a line saying that it does not look like a maze file; text, a UTF-16 file
// and a file that loads cleanly get no such line.
TEST_F(CliFileContentsTest, AFileThatIsNotTextDoesNotLookLikeAMazeFile) {
    const std::string row(MazeFileMessages::kBadRow);
    const struct {
        const char* name;
        std::string bytes;
        // check's lines ("@" for the file), the reader's messages after them.
        std::string check;
    } cases[] = {
        // A NUL ends the text, so the reader sees an empty file.
        {"zeros.bin", std::string("\0\0\0ELF", 6),
         "@: rejected: Error: maze file is empty.\n"
         "@: does not look like a maze file: it is not text (byte 0x00 at offset 0)\n"},
        {"program.bin",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "@: rejected: '' is not a valid integer value\n"
         "@: does not look like a maze file: it is not text (byte 0x02 at offset 4)\n"},
        {"control.txt", "2,1,\n0,\x01,\n",
         "@: line 2: " + row +
             "\n@: loaded, 2 x 1, 1 row not read\n"
             "@: does not look like a maze file: it is not text (byte 0x01 at offset 7)\n"},
        // Text, UTF-16 text and a control byte past the first 4096 bytes.
        {"header.txt", "3,x,\r\n", "@: rejected: 'x' is not a valid integer value\n"},
        {"utf16.txt",
         std::string("\xFF\xFE"
                     "3\0,\0x\0,\0",
                     10),
         "@: rejected: 'x' is not a valid integer value\n"},
        {"late.txt", "3,x," + std::string(5000, ' ') + "\x01",
         "@: rejected: 'x' is not a valid integer value\n"},
        // Loaded cleanly: the NUL ends the text after the last row.
        {"padded.txt", std::string("1,1,\r\n0,\r\n\0\0", 12), "@: loaded, 1 x 1\n"},
    };
    for (const auto& c : cases) {
        const std::string file = File(c.name, c.bytes);
        const Result check = RunCli({"check", file});
        EXPECT_EQ(check.out, Named(c.check, file)) << c.name;
        // solve, stats, steps and animate add the same line on standard error.
        const Result solve = RunCli({"solve", file, "--from", "0,0", "--to", "0,0"});
        const bool note = c.check.find("does not look") != std::string::npos;
        EXPECT_EQ(solve.err.find("does not look like a maze file") != std::string::npos, note)
            << c.name << solve.err;
        if (note) {
            EXPECT_NE(solve.err.find("orvanta-cli: " + file +
                                     ": does not look like a maze file: it is not text"),
                      std::string::npos)
                << solve.err;
        }
    }
}

// Cells other than 0 and 1 load and block every search; check counts them
// after the rest of its line, and a file without them keeps its line.
TEST_F(CliFileContentsTest, CheckCountsCellsOfOtherValuesAndNoSearchEntersThem) {
    const struct {
        const char* name;
        std::string bytes;
        std::string check;
    } cases[] = {
        {"two.txt", "3,2,\n1,0,5,\n0,-3,1,\n",
         "@: loaded, 3 x 2, 2 cells hold values other than 0 and 1\n"},
        {"one.txt", "3,1,\n0,2147483647,0,\n",
         "@: loaded, 3 x 1, 1 cell holds a value other than 0 and 1\n"},
        {"row.txt", "2,2,\n0,7,\n0,a,\n",
         "@: line 3: " + std::string(MazeFileMessages::kBadRow) +
             "\n@: loaded, 2 x 2, 1 row not read, 1 cell holds a value other than 0 and 1\n"},
        {"plain.txt", "2,1,\n0,1,\n", "@: loaded, 2 x 1\n"},
    };
    for (const auto& c : cases) {
        const std::string file = File(c.name, c.bytes);
        const Result check = RunCli({"check", file});
        EXPECT_EQ(check.out, Named(c.check, file)) << c.name;
    }

    // The corridor's middle cell holds 2: no search gets through, in either
    // region, and it cannot be chosen.
    const std::string corridor = File("corridor.txt", "3,1,\n0,2,0,\n");
    for (const Algorithm algorithm : kAlgorithms)
        for (const char* region : {"search", "whole"}) {
            const std::string name(NameOf(algorithm));
            const Result r = RunCli({"solve", corridor, "--from", "0,0", "--to", "2,0",
                                     "--algorithm", name, "--region", region, "--format", "json"});
            EXPECT_EQ(r.status, 1) << name << ' ' << region << r.err;
            EXPECT_NE(r.out.find("\"found\": false"), std::string::npos) << name << r.out;
        }
    const Result chosen = RunCli({"solve", corridor, "--from", "1,0", "--to", "2,0"});
    EXPECT_EQ(chosen.status, 2);
    EXPECT_EQ(chosen.err, "orvanta-cli: " + corridor +
                              ": the start 1,0 is not a pathway cell of the 3 x 1 maze\n");
}

} // namespace
