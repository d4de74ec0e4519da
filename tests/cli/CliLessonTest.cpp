// SPDX-License-Identifier: MIT
#include "CliTestFiles.h"
#include "RunCli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using CliLessonTest = CliTestFiles;

// `text` with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

// The file's name as a text and as JSON writes it: on Windows its
// backslashes are doubled there.
std::string NameReplaced(const std::string& output, const std::string& from,
                         const std::string& to) {
    const auto json = [](const std::string& name) { return Replaced(name, "\\", "\\\\"); };
    return Replaced(Replaced(output, json(from), json(to)), from, to);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every command that takes a maze file takes a lesson file, known by its
// extension or by its content, and says of it what it says of the maze text
// file with the same walls: the searches do not look at costs yet.
TEST_F(CliLessonTest, EveryCommandReadsALessonAsTheTextFileWithItsWalls) {
    const std::string lessonText = R"({"orvanta": 1, "columns": 5, "rows": 3,
        "cells": ["#.2..", ".#9..", "....."], "start": [0, 1], "later": true})";
    const std::string text =
        File("swamp.txt", "5,3,\r\n1,0,0,0,0,\r\n0,1,0,0,0,\r\n0,0,0,0,0,\r\n");
    const std::vector<std::string> lessons{File("swamp.orvanta", lessonText),
                                           File("swamp-lesson.json", lessonText)};
    const std::vector<std::string> ends{"--from", "0,1", "--to", "4,2"};
    const std::vector<std::vector<std::string>> commands{
        {"check", "@"},
        {"solve", "@", "--algorithm", "breadth-first"},
        {"solve", "@", "--format", "json", "--region", "whole"},
        {"stats", "--algorithm", "all", "@"},
        {"steps", "@", "--format", "json"},
    };
    for (const std::string& lesson : lessons) {
        for (const std::vector<std::string>& command : commands) {
            std::vector<std::string> forText = command;
            std::vector<std::string> forLesson = command;
            std::replace(forText.begin(), forText.end(), std::string("@"), text);
            std::replace(forLesson.begin(), forLesson.end(), std::string("@"), lesson);
            if (command[0] != "check") {
                forText.insert(forText.end(), ends.begin(), ends.end());
                forLesson.insert(forLesson.end(), ends.begin(), ends.end());
            }
            const Result fromText = RunCli(forText);
            const Result fromLesson = RunCli(forLesson);
            EXPECT_EQ(fromLesson.status, fromText.status) << command[0];
            EXPECT_EQ(fromLesson.status, 0) << command[0] << fromLesson.err;
            EXPECT_EQ(NameReplaced(fromLesson.out, lesson, text), fromText.out) << command[0];
            EXPECT_EQ(fromLesson.err, fromText.err) << command[0];
        }
    }
}

// animate, a program of its own where Qt is built, draws a lesson as it draws
// the text file.
TEST_F(CliLessonTest, AnimateDrawsALessonAsTheTextFile) {
    const std::filesystem::path program(ORVANTA_CLI);
    // Where the build puts it beside orvanta-cli.
    if (!std::filesystem::exists(program.parent_path() / "../libexec/orvanta/orvanta-cli-animate"))
        GTEST_SKIP() << "no orvanta-cli-animate in this build";
    const std::string text = File("swamp.txt", "3,2,\r\n1,0,0,\r\n0,0,0,\r\n");
    const std::string lesson =
        File("swamp.orvanta", R"({"orvanta":1,"columns":3,"rows":2,"cells":["#.9","..."]})");
    const auto animate = [&](const std::string& maze, const std::string& gif) {
        const std::string command = "'" + program.string() + "' animate '" + maze +
                                    "' --from 1,0 --to 0,1 '" + (folder / gif).string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Bytes((folder / gif).string());
    };
    const std::string ofText = animate(text, "text.gif");
    EXPECT_FALSE(ofText.empty());
    EXPECT_EQ(animate(lesson, "lesson.gif"), ofText);
}

// A lesson that does not fit is rejected with the lesson reader's message,
// as a maze text file is with the text reader's; no search runs.
TEST_F(CliLessonTest, ALessonThatDoesNotFitIsRejectedWithWhatAndWhere) {
    const std::string file =
        File("bad.orvanta", R"({"orvanta":1,"columns":3,"rows":1,"cells":["#.x"]})");
    EXPECT_EQ(RunCli({"check", file}).out,
              file + ": rejected: Error in lesson file: \"cells\" row 0, column 2: 'x' is not a "
                     "wall (#), a pathway (.) or a cost from 2 to 9.\n");
    const Result solve = RunCli({"solve", file, "--from", "1,0", "--to", "1,0"});
    EXPECT_NE(solve.status, 0);
    EXPECT_TRUE(solve.out.empty()) << solve.out;
    EXPECT_NE(solve.err.find("orvanta-cli: " + file + ": Error in lesson file: \"cells\" row 0"),
              std::string::npos)
        << solve.err;
}

} // namespace
