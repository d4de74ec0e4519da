// SPDX-License-Identifier: MIT
#include "examples/ExampleIndex.h"
#include "examples/ExampleIndexError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the index parser on text held in memory and the reader on a folder path. One test parses a
// well-formed index of two blocks and compares the fields, the next walks a table of broken
// indexes and compares the whole error text, and the last asks for an index that is not there.
// Refusals must arrive as ExampleIndexError, so a call that returns normally is itself recorded as
// a failure.
TEST(ExampleIndexTest, ReadsBlocksWithContinuedLinesCommentsAndDefaults) {
    // The text opens with a UTF-8 byte order mark, and the '#' after it ends the last hex escape.
    // The first block uses CRLF and the second LF, two blank lines part them, and the last line
    // has no line end.
    const auto examples = ExampleIndex::Parse("\xEF\xBB\xBF# a comment\r\n"
                                              "\r\n"
                                              "file: one.txt\r\n"
                                              "title: The first\r\n"
                                              "start: 0,0\r\n"
                                              "destination: 12, 7\r\n"
                                              "search: depth-first\r\n"
                                              "loop-elimination: no\r\n"
                                              "text: Try this\r\n"
                                              "  and that.\r\n"
                                              "\r\n"
                                              "\r\n"
                                              "file: two.txt\n"
                                              "title: The second\n"
                                              "search: a-star\n"
                                              "region: whole\n"
                                              "start: 3,4\n"
                                              "destination: 5,6\n"
                                              "text: More.");
    // Asserted, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(examples.size(), 2u);
    const Example& one = examples[0];
    EXPECT_EQ(one.file, "one.txt");
    EXPECT_EQ(one.title, "The first");
    // The line end and the indent of the continued line come out as one space.
    EXPECT_EQ(one.text, "Try this and that.");
    EXPECT_EQ(one.start, (Cell{0, 0}));
    EXPECT_EQ(one.destination, (Cell{12, 7}));
    EXPECT_EQ(one.settings.algorithm, Algorithm::DepthFirst);
    // The first block has neither distance-order nor region, so this and the region below check
    // the defaults.
    EXPECT_TRUE(one.settings.distanceOrder);
    EXPECT_FALSE(one.settings.loopElimination);
    EXPECT_EQ(one.settings.region, Region::Search);
    EXPECT_TRUE(one.path.empty());
    const Example& two = examples[1];
    // This block puts search and region before start, so the order of keys must not matter.
    EXPECT_EQ(two.settings.algorithm, Algorithm::AStar);
    EXPECT_EQ(two.settings.region, Region::Whole);
    EXPECT_EQ(two.destination, (Cell{5, 6}));
    EXPECT_EQ(two.text, "More.");
}

// A bad index is refused with the line and what is wrong with it.
TEST(ExampleIndexTest, RefusesABadIndexNamingTheLine) {
    // Holds all the required keys except file, so a case can put its own opening lines in front.
    // Cases whose fault lies in one of these keys spell out the whole block instead.
    const std::string good = "title: T\nstart: 0,0\ndestination: 1,1\nsearch: breadth-first\n"
                             "text: Words.\n";
    const struct {
        std::string index;
        std::string message;
    } cases[] = {
        {"file: a.txt\ncolour: red\n" + good, "line 2: unknown key 'colour'"},
        {"file: a.txt\nfile: b.txt\n" + good, "line 2: 'file' given twice"},
        {"file: a.txt\nthis line\n" + good, "line 2: a line that is not \"key: value\""},
        {"  continued\nfile: a.txt\n" + good, "line 1: a continued line without a key above it"},
        {"file: ../a.txt\n" + good, "line 1: '../a.txt' is not a file name in the folder"},
        {"file: a.txt\ntitle: T\nstart: 0,0\ndestination: 1,1\nsearch: breadth-first\n",
         "line 1: the example has no text"},
        {"file: a.txt\ntitle: T\nstart: 0\ndestination: 1,1\nsearch: breadth-first\ntext: W\n",
         "line 3: start is a cell X,Y, not '0'"},
        {"file: a.txt\ntitle: T\nstart: 0,-1\ndestination: 1,1\nsearch: breadth-first\ntext: W\n",
         "line 3: start is a cell X,Y, not '0,-1'"},
        {"file: a.txt\ntitle: T\nstart: 0,0\ndestination: 1,1\nsearch: dijkstra\ntext: W\n",
         "line 5: no search is named 'dijkstra'"},
        {"file: a.txt\ndistance-order: no\n" + good,
         "line 2: distance-order is for the depth-first search"},
        {"file: a.txt\nregion: all\n" + good, "line 2: region is search or whole"},
        {"file: a.txt\ntitle: T\nstart: 0,0\ndestination: 1,1\nsearch: depth-first\n"
         "loop-elimination: off\ntext: W\n",
         "line 6: loop-elimination is yes or no"},
    };
    for (const auto& [index, message] : cases) {
        try {
            ExampleIndex::Parse(index);
            // Does not stop the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << index;
        } catch (const ExampleIndexError& error) {
            // One side is a std::string, so the characters are compared and not the pointers.
            EXPECT_EQ(error.what(), std::string(ExampleIndex::kFileName) + " " + message);
        }
    }
}

TEST(ExampleIndexTest, AMissingIndexIsReported) {
    try {
        ExampleIndex::Read("/nonexistent-folder");
        ADD_FAILURE() << "read a missing index";
    } catch (const ExampleIndexError& error) {
        // Only the beginning up to the slash after the folder is looked for, which leaves the rest
        // of the message free to change.
        EXPECT_NE(std::string(error.what()).find("cannot read /nonexistent-folder/"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
