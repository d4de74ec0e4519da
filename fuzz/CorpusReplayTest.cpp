// SPDX-License-Identifier: MIT
#include "MazeFileCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// Every file the fuzzer was seeded with or kept goes through its checks, so
// that the plain builds hold what the fuzzer found.
TEST(CorpusReplayTest, EveryCorpusFileLoadsOrIsRejectedCleanly) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(ORVANTA_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(MazeFileCheck::Check(bytes), "") << entry.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0) << "no corpus in " << ORVANTA_FUZZ_CORPUS;
}
