// SPDX-License-Identifier: MIT
// The commands with too little memory for the files they are given, as under
// "ulimit -v": each says so, goes on with what it can do and ends with
// status 2, and none aborts.
#include "ChildProcess.h"
#include "CliTestFiles.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status; // -1 when the command did not end with a status (it aborted)
    std::string out;
    std::string err;
};

// Address space the process holds now, in bytes.
rlim_t AddressSpace() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the command in a child process that may take `room` bytes more
// address space than it holds when it starts.
Outcome RunWithRoom(const std::vector<std::string>& args, rlim_t room) {
    const std::optional<std::string> report = InChildProcess([&] {
        const rlimit limit{AddressSpace() + room, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        std::ostringstream out;
        std::ostringstream err;
        const int status = Cli::Run(args, out, err);
        return std::to_string(status) + '\0' + out.str() + '\0' + err.str();
    });
    if (!report)
        return {-1, "", ""};
    const std::size_t outAt = report->find('\0');
    const std::size_t errAt = report->find('\0', outAt + 1);
    return {std::stoi(report->substr(0, outAt)), report->substr(outAt + 1, errAt - outAt - 1),
            report->substr(errAt + 1)};
}

// The bytes of `path`.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the program orvanta-cli as built with `args`, in at most `limit`
// bytes of address space as "ulimit -v" sets it, its output and errors going
// to the files `out` and `err`.
Outcome RunProgramWithin(const std::vector<std::string>& args, rlim_t limit, const std::string& out,
                         const std::string& err) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit space{limit, limit};
        ::setrlimit(RLIMIT_AS, &space);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        std::vector<std::string> argv{ORVANTA_CLI};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        ::execv(ORVANTA_CLI, pointers.data());
        ::_exit(126);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out), FileText(err)};
}

// A maze file too large to read in 30 MB: 32 MB of text for 4000 x 4000
// cells.
class CliMemoryTest : public CliTestFiles {
  protected:
    std::string BigMaze() {
        std::string row;
        for (int x = 0; x < 4000; ++x)
            row += "0,";
        std::string text = "4000,4000,\r\n";
        text.reserve(text.size() + 4000 * (row.size() + 2));
        for (int y = 0; y < 4000; ++y)
            text += row + "\r\n";
        return File("big.txt", text);
    }
};

TEST_F(CliMemoryTest, EveryCommandReportsAMemoryShortageAndGoesOn) {
    // 32 MB of text for a 4000 x 4000 maze, a header asking for 4000 x 4000
    // cells (64 MB a grid), and a small maze; 16 MB to spare.
    const std::string big = BigMaze();
    const std::string huge = File("huge.txt", "4000,4000,\r\n");
    const std::string small = File("small.txt", "2,2,\r\n0,0,\r\n0,0,\r\n");
    constexpr rlim_t kRoom = rlim_t{16} << 20;
    const std::string noText = "Error: not enough memory to read maze file \"" + big + "\".";
    const std::string noGrid = "Error: not enough memory for a maze of 4000 x 4000 cells.";

    const Outcome check = RunWithRoom({"check", big, huge, small}, kRoom);
    EXPECT_EQ(check.status, 2) << check.out;
    EXPECT_EQ(check.out, big + ": not checked: " + noText + "\n" + huge +
                             ": not checked: " + noGrid + "\n" + small + ": loaded, 2 x 2\n");

    const Outcome solve = RunWithRoom({"solve", big, "--from", "0,0", "--to", "1,1"}, kRoom);
    EXPECT_EQ(solve.status, 2) << solve.out;
    EXPECT_EQ(solve.out, "");
    EXPECT_EQ(solve.err, "orvanta-cli: " + big + ": " + noText + "\n");

    const Outcome stats =
        RunWithRoom({"stats", "--from", "0,0", "--to", "1,1", huge, small}, kRoom);
    EXPECT_EQ(stats.status, 2) << stats.out;
    EXPECT_EQ(stats.err, "orvanta-cli: " + huge + ": " + noGrid + "\n");
    EXPECT_NE(stats.out.find(small + ",no,no,yes,2,2,"), std::string::npos) << stats.out;

    const Outcome generate =
        RunWithRoom({"generate", "--size", "5000x5000", (folder / "out.txt").string()}, kRoom);
    EXPECT_EQ(generate.status, 2) << generate.out;
    EXPECT_EQ(generate.err, "orvanta-cli: not enough memory for a 5000 x 5000 maze\n");
}

// The program itself, as "(ulimit -v 30000; orvanta-cli check big.txt
// small.txt)" runs it: it starts in 30 MB, which it cannot when it loads a
// toolkit's libraries, reports the shortage and goes on.
TEST_F(CliMemoryTest, TheProgramChecksInThirtyMegabytes) {
    const std::string big = BigMaze();
    const std::string small = File("small.txt", "2,2,\r\n0,0,\r\n0,0,\r\n");
    const Outcome check = RunProgramWithin({"check", big, small}, rlim_t{30000} * 1024,
                                           (folder / "out").string(), (folder / "err").string());
    EXPECT_EQ(check.status, 2) << check.err;
    EXPECT_EQ(check.out, big + ": not checked: Error: not enough memory to read maze file \"" +
                             big + "\".\n" + small + ": loaded, 2 x 2\n");
    EXPECT_EQ(check.err, "");
}

} // namespace
