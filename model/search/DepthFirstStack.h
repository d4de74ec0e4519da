// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The depth-first searches' push: `next`, reached from `top` in direction
// `k`, goes on the stack and is counted; the search has found the
// destination when it is the destination.
template <typename Recorder>
void PushOn(std::vector<SearchArea::Index>& stack, SearchResult& result, Recorder& recorder, int k,
            SearchArea::Index next, SearchArea::Index top, SearchArea::Index destination) {
    stack.push_back(next);
    ++result.expanded;
    const auto size = static_cast<std::int64_t>(stack.size());
    result.largestFrontier = std::max(result.largestFrontier, size);
    recorder.Push(k, next, top, size);
    result.found = next == destination;
}
