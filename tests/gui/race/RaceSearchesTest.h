// SPDX-License-Identifier: MIT
#pragma once

#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceSearches.h"
#include "ui/race/RaceSearchesForm.h"

#include <string>
#include <vector>

// The program's windows with a search to race: the race window's tests and
// its animation's.
class RaceSearchesTest : public MainWindowFixture {
  protected:
    RaceSearchesForm& Open() {
        w().MenuRaceSearches->trigger();
        RaceSearchesForm& race = *windows->Race->form();
        EXPECT_TRUE(race.WaitForRace());
        return race;
    }
    static std::string Counts(const RaceSearchesForm& race, int pane) {
        return race.pane(pane).CountsLabel->text().toStdString();
    }

    // A wall between the start (0, 2) and the destination (6, 2), open above
    // and below: the default race's four searches take 10 (depth-first,
    // distance ordering), 32 (breadth-first), 16 (A*) and 12 (greedy
    // best-first) steps to find the same shortest path.
    const std::vector<std::string> wall{
        ".......", "...#...", "...#...", "...#...", ".......",
    };
};
