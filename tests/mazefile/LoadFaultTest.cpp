// SPDX-License-Identifier: MIT
// Loads of files that are not plain, fixed files: the reader neither waits
// for ever nor reads without end, and says why it gave up.
#include "RecordingNotifier.h"
#include "TempFolder.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Ends the test process should a read hang.
struct HangGuard {
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

std::string ReadError(const std::string& path) {
    RecordingNotifier notifier;
    try {
        MazeFileReader::Read(path, notifier);
    } catch (const MazeFileError& error) {
        EXPECT_TRUE(notifier.messages.empty());
        return error.what();
    }
    return "read";
}

using LoadFaultTest = TempFolderTest;

TEST_F(LoadFaultTest, PipesDevicesAndFoldersAreRefusedAtOnce) {
    const HangGuard guard;
    const std::string fifo = (folder / "fifo.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {fifo, std::string("/dev/zero"), std::string("/dev/urandom"), std::string("/dev/null")}) {
        EXPECT_EQ(ReadError(path), "Cannot open file \"" + path + "\". Not a regular file");
    }
    EXPECT_EQ(ReadError(folder.string()), MazeFileMessages::CannotOpen(folder.string(), EISDIR));
}

// A file whose size says less than it holds, like the kernel's own files,
// or one that grows while it is read, is refused: what was read is not the
// file that was chosen.
TEST_F(LoadFaultTest, FileThatChangesWhileReadIsRefused) {
    const HangGuard guard;
    EXPECT_EQ(ReadError("/proc/self/status"), MazeFileMessages::Changed("/proc/self/status"));

    // A writer keeps appending rows; each read ends, with the file as it was
    // at one moment or with the change noticed, and never reads without end.
    const fs::path growing = folder / "growing.txt";
    std::ofstream(growing, std::ios::binary) << "1,1000000,\r\n";
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::ofstream out(growing, std::ios::binary | std::ios::app);
        while (!stop) {
            out << "1,\r\n";
            out.flush();
        }
    });
    int changed = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string outcome = ReadError(growing.string());
        if (outcome == MazeFileMessages::Changed(growing.string()))
            ++changed;
        else
            EXPECT_EQ(outcome, "read");
    }
    stop = true;
    writer.join();
    std::printf("%d of 200 reads saw the file change\n", changed);
}

} // namespace
