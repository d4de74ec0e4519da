// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// A fresh, empty folder of the test's own, removed afterwards.
struct TempFolderTest : ::testing::Test {
    void SetUp() override {
        // The suite, the seed, the process id and the test's name all go into the folder's name,
        // so tests running at the same time in separate processes do not share a folder.
        const auto* test = ::testing::UnitTest::GetInstance();
        folder = std::filesystem::temp_directory_path() /
                 ("orvanta-" + std::string(test->current_test_info()->test_suite_name()) + "-" +
                  std::to_string(test->random_seed()) + "-" + std::to_string(::getpid()) + "-" +
                  test->current_test_info()->name());
        // Process ids come round again, so an earlier run may have left a folder of this very
        // name; tests that list the folder need it empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // With an error code, a removal that fails does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

inline std::string Slurp(const std::filesystem::path& path) {
    // Binary mode keeps each "\r\n" as it is on disk. A file that cannot be opened reads as an
    // empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The names in `folder`, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The iterator gives names in no set order; sorted, two listings can be compared.
    std::sort(names.begin(), names.end());
    return names;
}
