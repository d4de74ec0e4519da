// SPDX-License-Identifier: MIT
#include "cli/CliExamples.h"
#include "CliTestFiles.h"
#include "RunCli.h"
#include "examples/ExampleFolder.h"
#include "examples/ExampleIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run of the list leaves behind. The two streams are kept apart so that a test can check
// that a success writes nothing to err and a failure nothing to out.
struct Listed {
    int status;
    std::string out;
    std::string err;
};

// Calls the list in this process rather than through RunCli, so that a test can choose the program
// folder the examples are looked for from.
Listed List(const fs::path& programFolder, bool json) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = CliExamples::List(programFolder, json, out, err);
    return {status, out.str(), err.str()};
}

// Options separated by blanks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // Reading by words drops the indent and gives no empty words. It would also split a path that
    // holds a blank, so the path's line is not read this way.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// orvanta-cli as built here finds the examples the build tree holds, as an
// installed one finds those installed beside it.
const fs::path kProgramFolder = fs::path(ORVANTA_BUILD_DIR) / "bin";

// The build puts orvanta-cli in bin/ beside orvanta, as an install does, so
// that it finds the build's examples and animate's program as installed.
TEST(CliExamplesTest, TheBuildPutsTheProgramInBinBesideTheWindowsProgram) {
    EXPECT_EQ(fs::path(ORVANTA_CLI).parent_path().lexically_normal(),
              kProgramFolder.lexically_normal());
}

// Every example is listed with a path and options that solve takes as they
// stand, and that run its search to the program's answer.
TEST(CliExamplesTest, EachExampleIsListedWithWhatRunsIt) {
    const Listed listed = List(kProgramFolder, false);
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.err, "");
    const fs::path folder = ExampleFolder::Find(kProgramFolder);
    const std::string first = (folder / "empty-map.txt").string();
    EXPECT_EQ(listed.out.substr(0, listed.out.find("\n\n")),
              "Snaking or straight\n    " + first +
                  "\n    --from 0,0 --to 0,3 --algorithm depth-first --no-distance-ordering "
                  "--no-loop-elimination");

    // Title, path, options and a blank line between examples.
    const std::vector<std::string> lines = Lines(listed.out);
    const std::size_t shipped = ExampleIndex::Read(ORVANTA_EXAMPLES_SOURCE).size();
    // The last example has no blank line after it: 3 examples give 3 * 4 - 1 = 11 lines. Stops the
    // test on a mismatch, as the loop reads lines i + 1 and i + 2 unchecked.
    ASSERT_EQ(lines.size(), shipped * 4 - 1);
    for (std::size_t i = 0; i < lines.size(); i += 4) {
        // Drops the indent of four blanks.
        const std::string path = lines[i + 1].substr(4);
        EXPECT_TRUE(fs::path(path).is_absolute()) << path;
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
        std::vector<std::string> args{"solve", path};
        const std::vector<std::string> options = Words(lines[i + 2]);
        args.insert(args.end(), options.begin(), options.end());
        const Result solved = RunCli(args);
        // Status 1 passes, since an example's answer may be that no path exists. That message and
        // the one giving a length both start with "The path ", which the next check looks for at
        // position 0 only.
        EXPECT_NE(solved.status, 2) << lines[i] << solved.err;
        EXPECT_EQ(solved.out.rfind("The path ", 0), 0u) << lines[i];
    }
}

TEST(CliExamplesTest, TheJsonListHoldsAnObjectPerExample) {
    const Listed listed = List(kProgramFolder, true);
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The escaping goes on two characters after each find, past the added backslash and the one it
    // precedes; one character on, it would find the same one for ever.
    std::string path = (ExampleFolder::Find(kProgramFolder) / "dead-end-pocket.txt").string();
    // A Windows path's separators come escaped in JSON.
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 2))
        path.insert(at, 1, '\\');
    // The second example: its search takes no heuristics.
    const std::vector<std::string> lines = Lines(listed.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    EXPECT_EQ(lines[2].substr(0, lines[2].find(", \"text\"")),
              " {\"title\": \"A pocket in the way\", \"file\": \"" + path +
                  "\", \"from\": [1, 7], \"to\": [19, 7], \"algorithm\": \"greedy-best-first\", "
                  "\"region\": \"search\", \"distance_ordering\": null, \"loop_elimination\": "
                  "null");
    EXPECT_EQ(lines.size(), ExampleIndex::Read(ORVANTA_EXAMPLES_SOURCE).size() + 2);
    // With 3 examples there are 5 lines: 1 and 2 end in a comma, and 3, the last object, in its
    // brace.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].back(), i + 2 < lines.size() ? ',' : '}') << lines[i];
}

using CliExamplesFolderTest = CliTestFiles;

TEST_F(CliExamplesFolderTest, NoExamplesSaysWhereItLooked) {
    // Only a path: the folder is never created, and the first place searched is its sibling
    // "share".
    const fs::path program = folder / "bin";
    if (!ExampleFolder::Find(program).empty())
        GTEST_SKIP() << "the examples are installed on this machine";
    const Listed listed = List(program, false);
    EXPECT_EQ(listed.status, 2);
    EXPECT_EQ(listed.out, "");
    const std::vector<fs::path> places = ExampleFolder::Places(program);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places.front(), folder / "share" / "orvanta" / "examples");
    EXPECT_EQ(listed.err, "orvanta-cli: no example mazes found in " + places[0].string() + " or " +
                              places[1].string() + "\n");
}

// The index lies in the first place searched from "bin", and its second line holds the unknown
// key.
TEST_F(CliExamplesFolderTest, ABadIndexIsReported) {
    const fs::path examples = folder / "share" / "orvanta" / "examples";
    fs::create_directories(examples);
    File("share/orvanta/examples/examples.index", "file: a.txt\nbogus: 1\n");
    const Listed listed = List(folder / "bin", false);
    EXPECT_EQ(listed.status, 2);
    EXPECT_EQ(listed.out, "");
    EXPECT_EQ(listed.err, "orvanta-cli: " + examples.string() +
                              ": examples.index line 2: unknown key 'bogus'\n");
}

} // namespace
