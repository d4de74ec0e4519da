#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh temporary folder for each test, for the maze files it writes.
class CliTestFiles : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` to `name` in the folder and returns the file's path as
    // the command line takes it (UTF-8).
    std::string File(const std::string& name, const std::string& bytes);

    std::filesystem::path folder;
};
