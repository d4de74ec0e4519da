// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/RaceTimeline.h"
#include "model/search/Recording.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

// One race: the searches raced, the maze, start, destination and region
// they ran on and, once every one has run, what each kept, on one
// timeline. The race's window shows it and its animation draws a copy of
// it, so that a race run again meanwhile changes nothing in the animation.
struct RaceRun {
    // One search of the race and what it kept.
    struct Lane {
        // The search, its region included.
        SearchSettings settings;
        std::shared_ptr<const Recording> recording = std::make_shared<const Recording>();
        SearchResult result;
        // Why the search could not run, in the user's language; empty when
        // it ran.
        QString error;
    };

    // The maze as it was when the race was asked for: the race's searches
    // run on it again when the user changes them, until the next race.
    Grid map;
    // False until a start and a destination are given.
    bool hasEnds = false;
    Cell start;
    Cell destination;
    Region region = Region::Search;
    // The searches shown, in the order of the panes.
    std::vector<Lane> lanes;
    // The lanes' steps on one timeline, one cell expanded by each a step;
    // empty until every search has run.
    RaceTimeline timeline;
    // The textures the searches are drawn with.
    QImage wall;
    QImage pathway;
};
