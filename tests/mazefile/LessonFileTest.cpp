// SPDX-License-Identifier: MIT
#include "TempFolder.h"
#include "TextMaze.h"
#include "mazefile/LessonFileReader.h"
#include "mazefile/LessonFileWriter.h"
#include "mazefile/MazeFileError.h"
#include "model/SplitMix64.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The lesson's cells drawn as a lesson file draws them.
std::vector<std::string> CellsOf(const Lesson& lesson) {
    // Passing the costs is what makes the digits show. Drawn from the map alone, a costly cell
    // looks like a plain pathway, so ".#9.." becomes ".#...".
    return PictureOf(lesson.map, lesson.costs);
}

// The example from the lesson file's description, with every key.
const std::string kSwamp = R"({"orvanta": 1, "columns": 5, "rows": 3,
 "cells": ["#.2..", ".#9..", "....."],
 "start": [0, 1], "destination": [4, 2], "region": "whole", "moves": 8,
 "search": "a-star", "heuristic": "octile", "weight": 1.5,
 "title": "Around the swamp", "text": "What does breadth-first miss here?"})";

TEST(LessonFileTest, ReadsEveryKeyAndTheCostsBesideTheWalls) {
    const Lesson lesson = LessonFileReader::Parse(kSwamp);
    EXPECT_EQ(CellsOf(lesson), (std::vector<std::string>{"#.2..", ".#9..", "....."}));
    // The map holds walls and pathways only: the costs are beside it.
    EXPECT_EQ(PictureOf(lesson.map), (std::vector<std::string>{"#....", ".#...", "....."}));
    // Positions are column first, then row. The destination [4, 2] is the last cell of this 5 x 3
    // maze; read the other way round it would be row 4 of 3 and be refused.
    EXPECT_EQ(lesson.start, (Cell{0, 1}));
    EXPECT_EQ(lesson.destination, (Cell{4, 2}));
    EXPECT_EQ(lesson.region, "whole");
    EXPECT_EQ(lesson.moves, 8);
    EXPECT_EQ(lesson.search, "a-star");
    EXPECT_EQ(lesson.heuristic, "octile");
    EXPECT_EQ(lesson.weight, 1.5);
    EXPECT_EQ(lesson.title, "Around the swamp");
    EXPECT_EQ(lesson.text, "What does breadth-first miss here?");
    // With no unknown keys the string is empty, not an empty JSON object "{}".
    EXPECT_TRUE(lesson.otherKeys.empty());

    // Only the four required keys: the rest stays unset.
    const Lesson bare =
        LessonFileReader::Parse(R"({"orvanta":1,"columns":2,"rows":1,"cells":[".#"]})");
    EXPECT_TRUE(bare.costs.plain());
    // Presence is tested here, not values, so a reader that filled in defaults for absent keys,
    // such as 8 moves, would fail.
    EXPECT_FALSE(bare.start || bare.destination || bare.region || bare.moves || bare.search ||
                 bare.heuristic || bare.weight || bare.title || bare.text);
}

TEST(LessonFileTest, RefusesWhatDoesNotFitNamingTheKeyAndTheCell) {
    // The object is left open so that each case can add its own cells, keys and closing brace.
    const std::string head = R"({"orvanta":1,"columns":3,"rows":2,)";
    // Valid cells for the 3 x 2 head, so that a case using them fails only for the key it adds.
    // Column 0, row 0 is a wall, which the "start" case relies on, and columns run from 0 to 2, so
    // [3,0] lies just outside.
    const std::string cells = R"("cells":["#..",".2."])";
    struct Case {
        std::string file;
        std::string says;
    };
    const Case cases[] = {
        {R"({"orvanta":1,"columns":3)", "it is not JSON: parse error at line 1, column 25"},
        {"", "it is not JSON"},
        {"[1, 2]", "it holds [1,2], not an object"},
        // Nesting that deep would overflow the stack when written out.
        {std::string(R"({"orvanta":1,"later":)") + std::string(100000, '[') +
             std::string(100000, ']') + "}",
         "its values nest more than 100 levels deep"},
        {R"({"columns":3,"rows":2,)" + cells + "}", "the key \"orvanta\" is missing"},
        {R"({"orvanta":2,"columns":3,"rows":2,)" + cells + "}", "\"orvanta\" is 2"},
        {R"({"orvanta":1,"rows":2,)" + cells + "}", "the key \"columns\" is missing"},
        {R"({"orvanta":1,"columns":"3","rows":2,)" + cells + "}",
         "\"columns\" is \"3\", not a whole number"},
        {R"({"orvanta":1,"columns":3.5,"rows":2,)" + cells + "}", "\"columns\" is 3.5"},
        {R"({"orvanta":1,"columns":3,"rows":2})", "the key \"cells\" is missing"},
        {head + R"("cells":"#..")" + "}", "\"cells\" is \"#..\", not a list of rows"},
        {head + R"("cells":["#.."]})", "\"cells\" has 1 rows, but \"rows\" is 2"},
        {head + R"("cells":["#..",7]})", "\"cells\" row 1 is 7, not a string"},
        {head + R"("cells":["#..",".2"]})", "\"cells\" row 1 has 2 cells, but \"columns\" is 3"},
        {head + R"("cells":["#..",".2.."]})", "\"cells\" row 1 has 4 cells"},
        {head + R"("cells":["#x.",".2."]})",
         "\"cells\" row 0, column 1: 'x' is not a wall (#), a pathway (.) or a cost from 2 to 9"},
        {head + R"("cells":["#..",".21"]})", "\"cells\" row 1, column 2: '1' is not"},
        {head + R"("cells":["#..","\u00e9.."]})", "\"cells\" row 1, column 0: a character is not"},
        {R"({"orvanta":1,"columns":-1,"rows":2,"cells":[]})",
         "\"columns\" and \"rows\": maze size -1 x 2 is not allowed"},
        {R"({"orvanta":1,"columns":8193,"rows":8192,"cells":[]})", "maze size 8193 x 8192"},
        {R"({"orvanta":1,"columns":1,"rows":99999999999,"cells":[]})",
         "maze size 1 x 99999999999 is not allowed"},
        {R"({"orvanta":1,"columns":1,"rows":1e20,"cells":[]})", "\"rows\" is 1e+20, not a whole"},
        {head + cells + R"(,"start":[0,0]})", "\"start\" [0,0] is on a wall"},
        {head + cells + R"(,"destination":[3,0]})",
         "\"destination\" [3,0] is outside the 3 x 2 maze"},
        {head + cells + R"(,"start":[1]})", "\"start\" is [1], not [column, row]"},
        {head + cells + R"(,"start":{"x":1,"y":0}})", "not [column, row]"},
        {head + cells + R"(,"region":"all"})", "\"region\" is \"all\", not \"search\" or"},
        {head + cells + R"(,"moves":6})", "\"moves\" is 6, not 4 or 8"},
        {head + cells + R"(,"search":"best"})", "\"search\" is \"best\", not the name of"},
        {head + cells + R"(,"heuristic":"taxicab"})", "\"heuristic\" is \"taxicab\""},
        {head + cells + R"(,"weight":5.5})", "\"weight\" is 5.5, not a number from 1 to 5"},
        {head + cells + R"(,"weight":"1"})", "\"weight\" is \"1\""},
        {head + cells + R"(,"title":["a"]})", "\"title\" is [\"a\"], not a string"},
    };
    // Failures here do not stop the loop, so one run reports every case that goes wrong. Only
    // MazeFileError is caught: an exception of another type, say from the JSON parser, would fail
    // the test.
    for (const Case& c : cases) {
        try {
            LessonFileReader::Parse(c.file);
            ADD_FAILURE() << "read: " << c.file;
        } catch (const MazeFileError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // a prefix.
            EXPECT_EQ(message.rfind(LessonFileReader::kErrorStart, 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos)
                << c.file << "\n  says: " << message << "\n  not: " << c.says;
        }
    }
}

using LessonFileRoundTest = TempFolderTest;

TEST_F(LessonFileRoundTest, WritesWhatItReadsAndKeepsKeysItDoesNotKnow) {
    // The closing brace of the example is cut off so that two more keys can follow its last one;
    // the added text brings its own brace.
    const std::string withOthers = kSwamp.substr(0, kSwamp.size() - 1) +
                                   R"(, "hints": ["go round", {"after": 3}], "level": 2})";
    const Lesson lesson = LessonFileReader::Parse(withOthers);
    // Unknown keys are kept together as one compact JSON object: nested values survive, but the
    // spaces between them do not.
    EXPECT_EQ(lesson.otherKeys, R"({"hints":["go round",{"after":3}],"level":2})");

    const std::string path = (folder / "swamp.orvanta").string();
    LessonFileWriter::Write(path, lesson);
    const std::string text = Slurp(path);
    // One key a line, the rows one a line, the unknown keys last in their order.
    EXPECT_NE(text.find("  \"cells\": [\n    \"#.2..\",\n    \".#9..\",\n    \".....\"\n  ],\n"),
              std::string::npos)
        << text;
    // Unknown values stay on one line even when they are lists, unlike "cells", and the file ends
    // with a line break after the brace.
    EXPECT_NE(text.find("\"text\": \"What does breadth-first miss here?\",\n  \"hints\": "
                        "[\"go round\",{\"after\":3}],\n  \"level\": 2\n}\n"),
              std::string::npos)
        << text;

    const Lesson again = LessonFileReader::Read(path);
    // The drawings are compared first because they are easy to read when they differ; the fields
    // after them cover what a drawing leaves out.
    EXPECT_EQ(CellsOf(again), CellsOf(lesson));
    EXPECT_EQ(again.map, lesson.map);
    EXPECT_EQ(again.costs, lesson.costs);
    EXPECT_EQ(again.start, lesson.start);
    EXPECT_EQ(again.destination, lesson.destination);
    EXPECT_EQ(again.region, lesson.region);
    EXPECT_EQ(again.moves, lesson.moves);
    EXPECT_EQ(again.search, lesson.search);
    EXPECT_EQ(again.heuristic, lesson.heuristic);
    EXPECT_EQ(again.weight, lesson.weight);
    EXPECT_EQ(again.title, lesson.title);
    EXPECT_EQ(again.text, lesson.text);
    EXPECT_EQ(again.otherKeys, lesson.otherKeys);
    // Writing the reread lesson gives the file's exact text, so repeated loading and saving does
    // not alter it.
    EXPECT_EQ(LessonFileWriter::Text(again), text);
}

TEST_F(LessonFileRoundTest, WritingAMapALessonCannotHoldLeavesTheFormerFile) {
    const std::string path = (folder / "kept.orvanta").string();
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the writer runs.
    std::ofstream(path) << "former";
    Lesson lesson;
    // The 7 goes into the map itself, not into the costs beside it, and a lesson's map may hold
    // only walls and pathways.
    lesson.map = GridFromPicture({"..", ".7"});
    lesson.costs = CostMap(2, 2);
    try {
        LessonFileWriter::Write(path, lesson);
        ADD_FAILURE() << "written";
    } catch (const MazeFileError& error) {
        EXPECT_NE(std::string(error.what()).find("row 1, column 1 holds 7"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Slurp(path), "former");
    // A folder is refused as the maze text file writer refuses it.
    lesson.map = GridFromPicture({"..", ".#"});
    // The map is valid now, which leaves the folder as the only reason to refuse.
    EXPECT_THROW(LessonFileWriter::Write(folder.string(), lesson), MazeFileError);
    // The one entry is kept.orvanta: neither refused write may leave a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Any text is either refused with the lesson file's message or read as a
// lesson that writes and reads back alike: bytes of the example changed,
// dropped or repeated at random, with the characters that matter most here.
TEST(LessonFileTest, MutatedLessonsAreRefusedOrReadBackAlike) {
    // A fixed seed makes every run try the same texts, so a failure can be repeated.
    SplitMix64 random(33);
    // The last two bytes together form one UTF-8 letter but are picked singly, so broken UTF-8 is
    // tried too.
    const std::string_view alphabet = "#.29{}[],:\"0-1e\\ x\xc3\xa9";
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = kSwamp;
        for (int change = 1 + static_cast<int>(random.Below(3)); change > 0; --change) {
            // The position is drawn anew for each change because the length shifts. Three changes
            // remove at most 12 bytes, so the text never becomes empty.
            const std::size_t at = random.Below(static_cast<std::uint32_t>(text.size()));
            switch (random.Below(3)) {
            case 0:
                text[at] = alphabet[random.Below(static_cast<std::uint32_t>(alphabet.size()))];
                break;
            case 1:
                text.erase(at, 1 + random.Below(4));
                break;
            default:
                // Up to 8 bytes are doubled in place, which can repeat a bracket, a comma or a
                // digit. Near the end, substr simply takes fewer.
                text.insert(at, text.substr(at, 1 + random.Below(8)));
            }
        }
        try {
            const Lesson lesson = LessonFileReader::Parse(text);
            const std::string written = LessonFileWriter::Text(lesson);
            // The written text is compared, not the mutated one, whose spacing and layout may
            // differ from the writer's.
            EXPECT_EQ(LessonFileWriter::Text(LessonFileReader::Parse(written)), written) << text;
            ++read;
        } catch (const MazeFileError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(LessonFileReader::kErrorStart, 0), 0u)
                << text << "\n"
                << error.what();
        }
    }
    // Some changes keep a lesson: the round trip was tried.
    EXPECT_GT(read, 50);
}

TEST(LessonFileTest, IsLessonByItsExtensionOrItsFirstCharacter) {
    // The extension decides even when the content looks like a maze text file.
    EXPECT_TRUE(LessonFileReader::IsLesson("a/swamp.orvanta", "5,3,"));
    // Blanks and line breaks before the opening brace are skipped.
    EXPECT_TRUE(LessonFileReader::IsLesson("swamp.txt", " \r\n{\"orvanta\":1"));
    EXPECT_FALSE(LessonFileReader::IsLesson("swamp.txt", "5,3,\r\n"));
    // A name that is merely "orvanta" has no extension, and empty content has no first character
    // to judge by.
    EXPECT_FALSE(LessonFileReader::IsLesson("orvanta", ""));
}

} // namespace
