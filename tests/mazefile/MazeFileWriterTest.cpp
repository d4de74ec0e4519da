// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileWriter.h"
#include "RecordingNotifier.h"
#include "TempFolder.h"
#include "TextMaze.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The file text of `map` built the plainest way.
std::string PlainText(const Grid& map) {
    std::string text = std::to_string(map.columns()) + "," + std::to_string(map.rows()) + ",\r\n";
    for (int y = 0; y < map.rows(); ++y) {
        for (int x = 0; x < map.columns(); ++x)
            text += std::to_string(map[x][y]) + ",";
        text += "\r\n";
    }
    return text;
}

using MazeFileWriterTest = TempFolderTest;

TEST_F(MazeFileWriterTest, WorkedExampleIsTwentyTwoBytes) {
    const Grid map = GridFromPicture({"#.#", "..#"});
    const std::string expected("3,2,\r\n1,0,1,\r\n0,0,1,\r\n");
    ASSERT_EQ(expected.size(), 22u);
    EXPECT_EQ(MazeFileWriter::Text(map), expected);
    MazeFileWriter::Write((folder / "m.txt").string(), map);
    EXPECT_EQ(Slurp(folder / "m.txt"), expected);
}

TEST_F(MazeFileWriterTest, DefaultMapHasThirtyTwoLinesOfZeros) {
    std::string expected = "32,32,\r\n";
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            expected += "0,";
        expected += "\r\n";
    }
    EXPECT_EQ(MazeFileWriter::Text(Grid(32, 32)), expected);
}

TEST_F(MazeFileWriterTest, MapWithoutColumnsKeepsAnEmptyLinePerRow) {
    EXPECT_EQ(MazeFileWriter::Text(Grid(0, 3)), "0,3,\r\n\r\n\r\n\r\n");
    EXPECT_EQ(MazeFileWriter::Text(Grid(2, 0)), "2,0,\r\n");
}

// One-digit values go four at a time; any other value among them is written
// on its own.
TEST_F(MazeFileWriterTest, WideRowsWriteEveryValue) {
    Grid map(9, 2);
    const int rows[2][9] = {{1, 0, 1, 1, 12, 0, 1, 0, 9}, {9, 8, 7, 6, -1, 4, 3, 2, 10}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x)
            map[x][y] = rows[y][x];
    EXPECT_EQ(MazeFileWriter::Text(map), "9,2,\r\n1,0,1,1,12,0,1,0,9,\r\n9,8,7,6,-1,4,3,2,10,\r\n");
}

// Maps of one-digit cells go many rows and columns at a time, and fall back
// to value by value when any cell of a block holds more than a digit: the
// text is the same, whatever the shape and wherever such a cell lies.
TEST_F(MazeFileWriterTest, EveryShapeAndOddCellGivesTheSameText) {
    struct Shape {
        int columns, rows;
    };
    struct Odd {
        int x, y, value; // x < 0: none
    };
    const Shape shapes[] = {{16, 16},  {17, 70},    {35, 129},  {1, 100},   {40, 1},
                            {20, 600}, {5000, 100}, {70000, 2}, {600000, 1}};
    const Odd odds[] = {{-1, 0, 0},  {0, 0, 10},          {5, 7, -1},
                        {16, 3, 99}, {2, 64, 2147483647}, {-2, -2, -2147483647 - 1}};
    for (const Shape& shape : shapes) {
        for (const Odd& odd : odds) {
            Grid map(shape.columns, shape.rows);
            for (int x = 0; x < shape.columns; ++x)
                for (int y = 0; y < shape.rows; ++y)
                    map[x][y] = (x * 7 + y * 3) % 10;
            if (odd.x == -2) // the last cell
                map[shape.columns - 1][shape.rows - 1] = odd.value;
            else if (map.contains(odd.x, odd.y))
                map[odd.x][odd.y] = odd.value;
            SCOPED_TRACE(testing::Message() << shape.columns << "x" << shape.rows << ", "
                                            << odd.value << " at " << odd.x << "," << odd.y);
            EXPECT_EQ(MazeFileWriter::Text(map), PlainText(map));
        }
    }
}

// The writer's buffer holds up to 4 MiB, all of it for a map this wide; its
// last 14 bytes are room for one value. Rows going value by value can end a
// byte past that room's start, and the one-digit rows after them then need a
// fresh buffer, not the rest of this one. Here five rows of 400,000 cells
// (2 bytes each, 19,427 of them 12) end exactly there: the last value a byte
// before the room, its line end past it. A one-digit row follows.
TEST_F(MazeFileWriterTest, DigitRowsAfterValuesEndingInTheBuffersLastRoom) {
    constexpr int kColumns = 400000;
    Grid map(kColumns, 6);
    for (int i = 0; i < 19427; ++i)
        map[i * 20][i % 5] = -2147483647 - 1;
    const std::size_t lastRoom = (std::size_t{4} << 20) - 14;
    ASSERT_EQ(std::strlen("400000,6,\r\n") + 5 * 2 * kColumns + 19427 * 10 + 4 * 2, lastRoom - 1);
    EXPECT_EQ(MazeFileWriter::Text(map), PlainText(map));
}

TEST_F(MazeFileWriterTest, SavedMapReadsBackWithEveryValue) {
    Grid map(4, 3);
    map[0][0] = -7;
    map[3][2] = 2147483647;
    map[2][1] = -2147483647 - 1;
    map[1][2] = 1;
    const std::string path = (folder / "round.txt").string();
    MazeFileWriter::Write(path, map);
    EXPECT_NE(Slurp(path).find("-7,"), std::string::npos);
    RecordingNotifier notifier;
    EXPECT_EQ(MazeFileReader::Read(path, notifier), map);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MazeFileWriterTest, FolderOrMissingFolderIsRefusedWithoutLeftovers) {
    // A folder in the target's place cannot be replaced.
    fs::create_directory(folder / "dir.txt");
    EXPECT_THROW(MazeFileWriter::Write((folder / "dir.txt").string(), Grid(2, 2)), MazeFileError);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"dir.txt"});

    EXPECT_THROW(MazeFileWriter::Write((folder / "no" / "such.txt").string(), Grid(1, 1)),
                 MazeFileError);
}

#ifndef _WIN32
// A link is followed to the file it names; a link that names nothing is
// refused rather than replaced by a file or made to name a new one.
TEST_F(MazeFileWriterTest, LinksAreFollowedAndDanglingOnesRefused) {
    std::ofstream(folder / "real.txt") << "old";
    fs::create_symlink("real.txt", folder / "link.txt");
    MazeFileWriter::Write((folder / "link.txt").string(), GridFromPicture({"#"}));
    EXPECT_EQ(Slurp(folder / "real.txt"), "1,1,\r\n1,\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));

    fs::create_symlink("gone.txt", folder / "dangling.txt");
    const auto before = Listing(folder);
    try {
        MazeFileWriter::Write((folder / "dangling.txt").string(), Grid(2, 2));
        ADD_FAILURE() << "saved";
    } catch (const MazeFileError& error) {
        EXPECT_EQ(error.what(), "Cannot create file \"" + (folder / "dangling.txt").string() +
                                    "\". No such file or directory");
    }
    EXPECT_EQ(Listing(folder), before);
}

#endif

TEST_F(MazeFileWriterTest, SavingOverAFileReplacesItWhole) {
    const fs::path target = folder / "over.txt";
    std::ofstream(target) << std::string(1000, 'x');
    MazeFileWriter::Write(target.string(), GridFromPicture({"#"}));
    EXPECT_EQ(Slurp(target), "1,1,\r\n1,\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Names are UTF-8 whatever the system's own encoding of names is.
TEST_F(MazeFileWriterTest, NonAsciiNameIsSavedReplacedAndRead) {
    const std::u8string wide = (folder / u8"labirintas-ąžuolas-迷路.txt").u8string();
    const std::string name(wide.begin(), wide.end());
    MazeFileWriter::Write(name, GridFromPicture({"#."}));
    MazeFileWriter::Write(name, GridFromPicture({".#", "##"}));
    RecordingNotifier notifier;
    EXPECT_EQ(MazeFileReader::Read(name, notifier), GridFromPicture({".#", "##"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(folder / u8"labirintas-ąžuolas-迷路.txt"));
}

#ifndef _WIN32

// Targets that a user without root's rights may not replace: the save fails
// like a file that cannot be created, and the folder stays as it was.
void ExpectUnwritableTargetsRefused(const fs::path& folder) {
    const fs::path locked = folder / "locked.txt";
    std::ofstream(locked) << "precious";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("locked.txt", folder / "link.txt");
    fs::create_directory(folder / "dir.txt");
    // A folder the user may not write, with a file the user may.
    const fs::path shut = folder / "shut";
    fs::create_directory(shut);
    std::ofstream(shut / "inside.txt") << "precious";
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = Listing(folder);

    const struct {
        fs::path target;
        const char* reason;
    } cases[] = {
        {locked, "Permission denied"},           {folder / "link.txt", "Permission denied"},
        {folder / "dir.txt", "Is a directory"},  {shut / "inside.txt", "Permission denied"},
        {shut / "new.txt", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        try {
            MazeFileWriter::Write(c.target.string(), Grid(2, 2));
            ADD_FAILURE() << "saved";
        } catch (const MazeFileError& error) {
            EXPECT_EQ(error.what(),
                      "Cannot create file \"" + c.target.string() + "\". " + c.reason);
        }
        EXPECT_EQ(Listing(folder), before);
        EXPECT_EQ(Slurp(locked), "precious");
        EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
        EXPECT_EQ(Listing(shut), std::vector<std::string>{"inside.txt"});
        EXPECT_EQ(Slurp(shut / "inside.txt"), "precious");
    }
    fs::permissions(shut, fs::perms::owner_all);

    // A file the user may write is still replaced.
    const fs::path open = folder / "open.txt";
    std::ofstream(open) << "old";
    MazeFileWriter::Write(open.string(), GridFromPicture({"#"}));
    EXPECT_EQ(Slurp(open), "1,1,\r\n1,\r\n");
}

// Output and exit status of `command`, run by the shell.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {output, -1};
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST_F(MazeFileWriterTest, TargetsTheUserMayNotWriteAreRefused) {
    if (::geteuid() != 0) {
        ExpectUnwritableTargetsRefused(folder);
        return;
    }
    // Root may write any file, so a read-only one is replaced as any other
    // and keeps its permissions...
    const fs::path locked = folder / "locked.txt";
    std::ofstream(locked) << "old";
    fs::permissions(locked, fs::perms::owner_read);
    MazeFileWriter::Write(locked.string(), GridFromPicture({"#"}));
    EXPECT_EQ(Slurp(locked), "1,1,\r\n1,\r\n");
    EXPECT_EQ(fs::status(locked).permissions(), fs::perms::owner_read);

    // ...and this test runs once more as an ordinary user, from a copy of the
    // binary that user can reach.
    fs::permissions(folder, fs::perms::all);
    const fs::path binary = folder / "mazefile_tests";
    fs::copy_file("/proc/self/exe", binary);
    fs::permissions(binary, fs::perms::all);
    const auto [output, status] =
        RunCommand("setpriv --reuid=nobody --regid=nogroup --clear-groups " + binary.string() +
                   " --gtest_filter=MazeFileWriterTest.TargetsTheUserMayNotWriteAreRefused 2>&1");
    if (status == 127 || output.find("[==========]") == std::string::npos)
        GTEST_SKIP() << "cannot run as an ordinary user: " << output;
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

#endif

} // namespace
