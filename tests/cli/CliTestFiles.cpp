/*
 * Names the folder after the running suite and test, so that different tests do not share one, and
 * clears it beforehand too, since an aborted run leaves its files behind. Binary mode keeps line
 * ends exactly as given.
 */
#include "CliTestFiles.h"

#include <fstream>

void CliTestFiles::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("orvanta-cli-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void CliTestFiles::TearDown() {
    std::filesystem::remove_all(folder);
}

std::string CliTestFiles::File(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder / std::u8string(name.begin(), name.end());
    std::ofstream(path, std::ios::binary) << bytes;
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}
