// SPDX-License-Identifier: MIT
#include "examples/ExampleFolder.h"
#include "examples/ExampleIndex.h"

#include "../mazefile/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The programs built here, in cli/ and ui/ of the build tree, find the
// examples the build tree holds, as installed ones find theirs beside bin/.
TEST(ExampleFolderTest, TheBuildTreesProgramsFindTheExamples) {
    const fs::path expected = fs::path(ORVANTA_BUILD_DIR) / "share" / "orvanta" / "examples";
    for (const char* program : {"cli", "ui"})
        EXPECT_TRUE(
            fs::equivalent(ExampleFolder::Find(fs::path(ORVANTA_BUILD_DIR) / program), expected))
            << program;
    EXPECT_EQ(ExampleIndex::Read(expected).size(),
              ExampleIndex::Read(ORVANTA_EXAMPLES_SOURCE).size());
}

using ExampleFolderInstallTest = TempFolderTest;

TEST_F(ExampleFolderInstallTest, AnInstallIsFoundFromItsProgramFolder) {
    const fs::path examples = folder / "share" / "orvanta" / "examples";
    fs::create_directories(examples);
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "elsewhere");
    std::ofstream(examples / ExampleIndex::kFileName) << "# none yet\n";
    EXPECT_TRUE(fs::equivalent(ExampleFolder::Find(folder / "bin"), examples));
    // Not beside this one: another place, or none.
    const fs::path other = ExampleFolder::Find(folder / "elsewhere" / "bin");
    EXPECT_TRUE(other.empty() || !fs::equivalent(other, examples)) << other;
}

TEST(ExampleFolderTest, TheProgramFolderHoldsTheRunningProgram) {
    const fs::path folder = ExampleFolder::ProgramFolder();
    // The program is examples_tests, examples_tests.exe on Windows, and
    // examples_tests.js in the WebAssembly build.
    EXPECT_TRUE(fs::exists(folder / "examples_tests") ||
                fs::exists(folder / "examples_tests.exe") ||
                fs::exists(folder / "examples_tests.js"))
        << folder;
}

} // namespace
