// SPDX-License-Identifier: MIT
#include "mazefile/ChangeFileExt.h"

#include <gtest/gtest.h>

// Checks that only the text after the file name's last dot is replaced: a.b.c becomes a.b.txt, a
// dot in a folder name does not count, and a trailing dot is not doubled.
TEST(ChangeFileExtTest, ReplacesTheFileNamesLastExtensionOrAppendsOne) {
    struct Case {
        const char *name, *expected;
    };
    for (const Case c : {
             Case{"/home/u/maze.dat", "/home/u/maze.txt"},
             Case{"/home/u/maze", "/home/u/maze.txt"},
             Case{"/home/u/maze.txt", "/home/u/maze.txt"},
             Case{"/home/u/a.b.c", "/home/u/a.b.txt"},
             Case{"/home/u/my.folder/maze", "/home/u/my.folder/maze.txt"},
             Case{"/home/u/maze.", "/home/u/maze.txt"},
         })
        EXPECT_EQ(ChangeFileExt(c.name, ".txt"), c.expected) << c.name;
}
