// SPDX-License-Identifier: MIT
// Saves under faults: whatever happens part-way, the target holds exactly
// its former text or exactly the new one, no temporary file is left (but
// the new text whole, by a kill in the instant between naming it and
// renaming it over the target), and the error names the reason.
#include "ChildProcess.h"
#include "SmallFileSystem.h"
#include "TempFolder.h"
#include "TextMaze.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <set>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Temporary = ReplacingFile::Temporary;

namespace {

constexpr Temporary kKinds[] = {Temporary::Unnamed, Temporary::Named};

const char* Name(Temporary kind) {
    return kind == Temporary::Unnamed ? "unnamed temporary" : "named temporary";
}

Grid RandomMaze(std::int32_t columns, std::int32_t rows, unsigned seed) {
    Grid map(columns, rows);
    std::mt19937 random(seed);
    for (std::int32_t x = 0; x < columns; ++x)
        for (std::int32_t y = 0; y < rows; ++y)
            map[x][y] = static_cast<std::int32_t>(random() & 1);
    return map;
}

// Runs `save` in a child process after `prepare` and returns the error
// message it ended with, or "saved"; empty when the child ended another way.
template <typename Prepare, typename Save> std::string InChild(Prepare prepare, Save save) {
    return InChildProcess([&] {
               prepare();
               try {
                   save();
               } catch (const MazeFileError& error) {
                   return std::string(error.what());
               }
               return std::string("saved");
           })
        .value_or("");
}

struct SaveFaultTest : TempFolderTest {
    const fs::path target() const { return folder / "maze.txt"; }
    void WriteFormer() { std::ofstream(target(), std::ios::binary) << kFormer; }
    // The target is exactly the former text and nothing else is there.
    void ExpectFormerOnly() {
        EXPECT_EQ(Slurp(target()), kFormer);
        EXPECT_EQ(Listing(folder), std::vector<std::string>{"maze.txt"});
    }
    const std::string kFormer = "3,2,\r\n1,0,1,\r\n0,0,1,\r\n";
};

TEST_F(SaveFaultTest, FileSizeLimitHitPartWay) {
    const Grid map = RandomMaze(300, 300, 1); // 180 kB of text
    for (const Temporary kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        WriteFormer();
        const std::string outcome = InChild(
            [] {
                // Past the limit a write fails with EFBIG instead of the
                // signal ending the process.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{100000, 100000};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            },
            [&] { MazeFileWriter::Write(target().string(), map, kind); });
        EXPECT_EQ(outcome, MazeFileMessages::CannotCreate(target().string(), EFBIG));
        ExpectFormerOnly();
    }
}

TEST_F(SaveFaultTest, DiskFullPartWay) {
    if (const std::string why = MountSmallFileSystem(folder, "256k"); !why.empty())
        GTEST_SKIP() << why;
    const auto freeBlocks = [&] { return FreeBlocks(folder); };

    const Grid map = RandomMaze(400, 400, 2); // 320 kB of text
    for (const Temporary kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        for (const bool former : {true, false}) {
            SCOPED_TRACE(former ? "over a file" : "as a new file");
            fs::remove(target());
            if (former)
                WriteFormer();
            const auto before = freeBlocks();
            try {
                MazeFileWriter::Write(target().string(), map, kind);
                ADD_FAILURE() << "saved";
            } catch (const MazeFileError& error) {
                EXPECT_EQ(error.what(), MazeFileMessages::CannotCreate(target().string(), ENOSPC));
            }
            if (former)
                ExpectFormerOnly();
            else
                EXPECT_TRUE(Listing(folder).empty());
            EXPECT_EQ(freeBlocks(), before) << "the partial text still takes room";
        }
    }
    // Room enough, the same file system takes a save.
    const Grid small = RandomMaze(100, 100, 3);
    MazeFileWriter::Write(target().string(), small);
    EXPECT_EQ(Slurp(target()), MazeFileWriter::Text(small));
    ::umount2(folder.c_str(), MNT_DETACH);
}

// Bytes the process has handed to write() so far.
long long BytesWritten(pid_t process) {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "wchar:")
            return value;
    return -1;
}

// Only a file without a name can vanish with the process: the named one of
// file systems without such files stays behind.
TEST_F(SaveFaultTest, KilledAtAnyPointLeavesOldOrNewTextAndNothingElse) {
    // Narrow enough for the text to go in pieces of 1 MiB, some fifty of them.
    const Grid map = RandomMaze(2000, 12500, 4);
    const std::string text = MazeFileWriter::Text(map);
    constexpr int kKills = 30;
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    std::set<long long> offsets;
    int former = 0, renewed = 0;
    for (int k = 0; k < kKills; ++k) {
        // Spread over the text, at a random point of each slice; the last
        // kill comes once every byte is written (syncing, linking, renaming).
        const long long slice = static_cast<long long>(text.size()) / (kKills - 1);
        const long long offset = k == kKills - 1
                                     ? static_cast<long long>(text.size())
                                     : k * slice + std::uniform_int_distribution<long long>(
                                                       1, slice - (1 << 17))(random);
        WriteFormer();
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                MazeFileWriter::Write(target().string(), map);
            } catch (...) {
            }
            ::_exit(0);
        }
        long long at = 0;
        while ((at = BytesWritten(child)) >= 0 && at < offset)
            ;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (at < static_cast<long long>(text.size()))
            offsets.insert(at);

        SCOPED_TRACE("killed after " + std::to_string(at) + " bytes");
        std::vector<std::string> listing = Listing(folder);
        // Linux names a file without a name only where no file stands, so
        // over a file it is named beside it and renamed over it: a kill
        // between those two calls leaves the whole new text beside the
        // target, and nothing is lost.
        if (listing.size() == 2 && at >= static_cast<long long>(text.size()) &&
            listing[1].rfind("maze.txt.saving~", 0) == 0) {
            EXPECT_EQ(Slurp(folder / listing[1]), text);
            fs::remove(folder / listing[1]);
            listing.pop_back();
        }
        EXPECT_EQ(listing, std::vector<std::string>{"maze.txt"});
        const std::string after = Slurp(target());
        if (after == kFormer)
            ++former;
        else if (after == text)
            ++renewed;
        else
            ADD_FAILURE() << "the target holds " << after.size() << " bytes of neither text";
    }
    // The child may get further than asked before the kill lands.
    EXPECT_GE(offsets.size(), 20u) << "too few kills while the text was written";
    EXPECT_GT(former, 0);
    std::printf("%d kills, %zu at different offsets part-way: %d left the former text, %d the "
                "new one\n",
                kKills, offsets.size(), former, renewed);
}

} // namespace
