// SPDX-License-Identifier: MIT
#include "model/search/PathFinder.h"

#include "model/MazeModel.h"
#include "model/Notifier.h"
#include "model/Walk.h"
#include "model/search/BreadthFirst.h"
#include "model/search/Recording.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <memory>

namespace {

// Runs without a message box: only the result is wanted.
class SilentNotifier : public Notifier {
  public:
    void ShowMessage(const std::string&) override {}
    void Terminate() override {}
};

// The program's own search, on a copy of the model that holds the corner of
// the map it can reach; always recorded, for the counts.
SearchResult ProgramSearch(const Grid& map, std::int32_t regionX, std::int32_t regionY,
                           const SearchRequest& request, Recording* recording, Notifier* messages) {
    SilentNotifier silent;
    // The path buffers make a model too large for the stack.
    auto maze = std::make_unique<MazeModel>(messages ? *messages : silent);
    maze->PaieskosRibaX = regionX;
    maze->PaieskosRibaY = regionY;
    const Cell start = request.start;
    const Cell destination = request.destination;
    // Only the region (and the start and destination, which may lie beyond
    // it) can be read: copying just that, and the cells one beyond, keeps
    // large maps cheap while the record still tells the region's edge from
    // the grid's. Within the region the corner's edges are the map's, so the
    // search goes as it would on the whole map.
    maze->ReplaceMap(map.Corner(std::max({regionX, start.x, destination.x}) + 2,
                                std::max({regionY, start.y, destination.y}) + 2));
    maze->PradziaX = start.x;
    maze->PradziaY = start.y;
    maze->TikslasX = destination.x;
    maze->TikslasY = destination.y;
    maze->Apriori = request.settings.distanceOrder;
    maze->KelioKilpuApkarpymas = request.settings.loopElimination;
    Recording own;
    Recording& kept = recording ? *recording : own;
    maze->Recorder = &kept;
    Walk walk;
    maze->ApskaiciuotiMashimaroEjimoKelia(walk);

    TimelineRecord& record = *kept.timeline();
    // The record names the map searched, not the corner of it copied here.
    record.columns = map.columns();
    record.rows = map.rows();
    return PathFinder::ResultOf(record);
}

} // namespace

SearchResult PathFinder::Run(const Grid& map, std::int32_t regionX, std::int32_t regionY,
                             const SearchRequest& request, Recording* recording,
                             Notifier* messages) {
    const SearchSettings& settings = request.settings;
    const bool program = settings.programSearch();
    const SearchDescriptor& search = SearchDescriptor::Of(settings.algorithm);
    const auto area = [&] {
        return SearchArea(map, settings.region, regionX, regionY, request.start,
                          request.destination);
    };
    SearchResult result;
    if (program) {
        result = ProgramSearch(map, regionX, regionY, request, recording, messages);
    } else {
        SearchArea searched = area();
        searched.UseCosts(request.costs);
        if (recording) {
            TimelineRecorder recorder;
            recorder.Begin(searched, map, settings);
            result = search.run(searched, settings, recorder);
            if (recorder.stopped())
                recording->Stop();
            else
                recording->Keep(recorder.Finish(result.path));
        } else {
            NoRecorder none;
            result = search.runUnrecorded(searched, settings, none);
        }
    }
    // The searches whose paths are shortest ones say so; the others' are
    // measured against breadth-first's. A search that covers all it can
    // reach and finds nothing proves there is no path.
    if (!result.shortestLength && (result.found || !search.complete)) {
        SearchArea again = area();
        NoRecorder none;
        const SearchResult shortest = BreadthFirst::Run(again, none);
        if (shortest.found)
            result.shortestLength = shortest.length();
    }
    // The program's own search has shown its message already.
    if (messages && !program)
        messages->ShowMessage(MazeModel::ResultMessage(result.found, result.length()));
    return result;
}

SearchResult PathFinder::ResultOf(const TimelineRecord& record) {
    SearchResult result;
    result.found = record.found();
    result.path = record.path;
    if (result.found)
        result.lengthBefore = static_cast<std::int32_t>(record.pathBefore.size()) - 1;
    result.expanded = record.totals.expanded;
    result.added = record.totals.added;
    result.largestFrontier = record.totals.largest;
    if (result.found) {
        // Every cell the search could enter lies in the record's area.
        SearchArea area(record.area, Region::Whole, 0, 0, record.start, record.destination);
        NoRecorder none;
        const SearchResult shortest = BreadthFirst::Run(area, none);
        if (shortest.found)
            result.shortestLength = shortest.length();
    }
    return result;
}

SearchResult PathFinder::Run(const MazeModel& maze, const SearchRequest& request,
                             Recording* recording, Notifier* messages) {
    SearchRequest withCosts = request;
    if (!withCosts.costs)
        withCosts.costs = &maze.costs();
    return Run(maze.Zemelapis, maze.PaieskosRibaX, maze.PaieskosRibaY, withCosts, recording,
               messages);
}
