// SPDX-License-Identifier: MIT
#include "model/search/SearchDescriptor.h"

#include "model/search/AStar.h"
#include "model/search/Bidirectional.h"
#include "model/search/BreadthFirst.h"
#include "model/search/DepthFirst.h"
#include "model/search/Dijkstra.h"
#include "model/search/GreedyBestFirst.h"
#include "model/search/IterativeDeepening.h"
#include "model/search/SearchSettings.h"
#include "model/search/TimelineRecorder.h"
#include "model/search/WallFollower.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace {

// Runs `Search` with what it takes of the settings: only the depth-first
// search has settings of its own.
template <typename Search, typename Recorder>
SearchResult RunOf(SearchArea& area, const SearchSettings& settings, Recorder& recorder) {
    // The call not chosen is discarded at compile time because the condition depends on Search.
    // With a plain if, both calls would have to compile for every search, though their Run
    // functions take different arguments. Either way the wrapper keeps one signature per Recorder,
    // so its address fits the descriptor's run or runUnrecorded.
    if constexpr (std::is_same_v<Search, DepthFirst>)
        return DepthFirst::Run(area, settings.distanceOrder, settings.loopElimination, recorder);
    else
        return Search::Run(area, recorder);
}

// In the order of kEverySearch, which is the order of the enumeration.
constexpr std::array<SearchDescriptor, kEverySearch.size()> kSearches{{
    {.algorithm = Algorithm::DepthFirst,
     .name = "depth-first",
     .frontier = FrontierKind::Stack,
     .values = KeptValues::Depth,
     .ties = TieBreak::Directions,
     .shortest = false,
     .complete = true,
     .depthLimited = false,
     .ownSettings = true,
     .weighsCosts = false,
     .run = &RunOf<DepthFirst, TimelineRecorder>,
     .runUnrecorded = &RunOf<DepthFirst, NoRecorder>},
    {.algorithm = Algorithm::BreadthFirst,
     .name = "breadth-first",
     .frontier = FrontierKind::Queue,
     .values = KeptValues::G,
     .ties = TieBreak::Directions,
     .shortest = true,
     .complete = true,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<BreadthFirst, TimelineRecorder>,
     .runUnrecorded = &RunOf<BreadthFirst, NoRecorder>},
    {.algorithm = Algorithm::AStar,
     .name = "a-star",
     .frontier = FrontierKind::PriorityQueue,
     .values = KeptValues::GHF,
     .ties = TieBreak::SmallerH,
     .shortest = true,
     .complete = true,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<AStar, TimelineRecorder>,
     .runUnrecorded = &RunOf<AStar, NoRecorder>},
    {.algorithm = Algorithm::GreedyBestFirst,
     .name = "greedy-best-first",
     .frontier = FrontierKind::PriorityQueue,
     .values = KeptValues::H,
     .ties = TieBreak::Older,
     .shortest = false,
     .complete = true,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<GreedyBestFirst, TimelineRecorder>,
     .runUnrecorded = &RunOf<GreedyBestFirst, NoRecorder>},
    {.algorithm = Algorithm::Bidirectional,
     .name = "bidirectional",
     .frontier = FrontierKind::TwoQueues,
     .values = KeptValues::G,
     .ties = TieBreak::StartSideFirst,
     .shortest = true,
     .complete = true,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<Bidirectional, TimelineRecorder>,
     .runUnrecorded = &RunOf<Bidirectional, NoRecorder>},
    {.algorithm = Algorithm::IterativeDeepening,
     .name = "iterative-deepening",
     .frontier = FrontierKind::Stack,
     .values = KeptValues::Depth,
     .ties = TieBreak::Directions,
     .shortest = true,
     .complete = true,
     .depthLimited = true,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<IterativeDeepening, TimelineRecorder>,
     .runUnrecorded = &RunOf<IterativeDeepening, NoRecorder>},
    {.algorithm = Algorithm::WallFollower,
     .name = "wall-follower",
     .frontier = FrontierKind::None,
     .values = KeptValues::None,
     .ties = TieBreak::LeftHand,
     .shortest = false,
     .complete = false,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = false,
     .run = &RunOf<WallFollower, TimelineRecorder>,
     .runUnrecorded = &RunOf<WallFollower, NoRecorder>},
    {.algorithm = Algorithm::Dijkstra,
     .name = "dijkstra",
     .frontier = FrontierKind::PriorityQueue,
     .values = KeptValues::G,
     .ties = TieBreak::Older,
     .shortest = false,
     .complete = true,
     .depthLimited = false,
     .ownSettings = false,
     .weighsCosts = true,
     .run = &RunOf<Dijkstra, TimelineRecorder>,
     .runUnrecorded = &RunOf<Dijkstra, NoRecorder>},
}};

// Every search has its descriptor, in its place: a search added to the
// enumeration and kEverySearch but not here stops the build.
constexpr bool Complete() {
    // The array is as long as kEverySearch, so a forgotten row doesn't shorten it: the last
    // element is value-initialised, with algorithm value 0 and an empty name, and fails here. Two
    // swapped rows fail at the first of them. Only place and name are tested. A row copied for a
    // new search needs its flags and both RunOf instances set by hand.
    for (std::size_t i = 0; i < kSearches.size(); ++i)
        if (kSearches[i].algorithm != kEverySearch[i] ||
            static_cast<std::size_t>(kEverySearch[i]) != i || kSearches[i].name.empty())
            return false;
    // From here on an enumerator's value is also its row: DepthFirst is 0 and Dijkstra, in the
    // last row, is 7. Of relies on this.
    return true;
}
static_assert(Complete(), "each search needs its descriptor, in the order of kEverySearch");

} // namespace

// Takes constant time and returns a reference into the static table, so callers may keep it for
// the whole run of the program. The value must be one listed in kEverySearch, since the index
// isn't checked against the table's size.
const SearchDescriptor& SearchDescriptor::Of(Algorithm algorithm) {
    // BreadthFirst has the value 1 and so picks the second row, without comparing any names.
    return kSearches[static_cast<std::size_t>(algorithm)];
}

// The names of the searches are their descriptors' (Algorithm.h).
std::string_view NameOf(Algorithm algorithm) {
    // The view points at a string literal in the table, so it stays valid without a copy.
    return SearchDescriptor::Of(algorithm).name;
}

// The reverse of NameOf: compares the whole name, case included, so "a-star" gives AStar but
// "A-Star" gives nothing. The rows are scanned in order and the first match wins. Nothing at
// compile time checks that names differ, so a new one must be chosen unlike the others.
std::optional<Algorithm> AlgorithmNamed(std::string_view name) {
    for (const SearchDescriptor& search : kSearches)
        if (search.name == name)
            return search.algorithm;
    // An empty name ends here too, because Complete allows no row without a name.
    return std::nullopt;
}
