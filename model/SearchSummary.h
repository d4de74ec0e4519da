// SPDX-License-Identifier: MIT
#pragma once

#include "model/SearchRecord.h"

#include <cstdint>
#include <optional>

// The figures of a whole recorded search.
struct SearchSummary {
    bool found = false;
    // Steps of the path at the arrival and after the loop elimination.
    std::int32_t before = 0;
    std::int32_t after = 0;
    std::int32_t pushes = 0;
    std::int32_t backtracks = 0;
    // Cells entered, the start included wherever it lies.
    std::int32_t visited = 0;
    std::optional<std::int32_t> shortest;

    static SearchSummary Of(const SearchRecord& record);
};
