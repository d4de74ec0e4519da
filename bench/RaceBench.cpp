// SPDX-License-Identifier: MIT
// The race: one step of all four panes beside one inspector step
// (BM_StepsPicture), and a race of four opened on a 512 x 512 maze.
#include "SilentNotifier.h"
#include "model/MazeGenerator.h"
#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/RaceTimeline.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/race/RaceSearchesForm.h"
#include "ui/steps/ReplayPicture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// The default race's four searches on BM_StepsPicture's snake: the replays
// moved to the race step and drawn, as a step of the race window draws them.
// The four panes share the room of the inspector's one picture there, two
// rows of two, each half its width and height. Arg 0 jumps back and forth
// between the first and the last race step; 1 steps forward by one.
void BM_RaceStep(benchmark::State& state) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    maze.SukurtiZemelapius();
    constexpr Algorithm kRace[] = {Algorithm::DepthFirst, Algorithm::BreadthFirst, Algorithm::AStar,
                                   Algorithm::GreedyBestFirst};
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    std::array<Recording, 4> recordings;
    std::array<std::unique_ptr<Replay>, 4> replays;
    std::array<ReplayPicture, 4> pictures;
    RaceTimeline timeline;
    for (std::size_t pane = 0; pane < 4; ++pane) {
        SearchRequest request{{maze.PradziaX, maze.PradziaY}, {maze.TikslasX, 13}, {}};
        request.settings.algorithm = kRace[pane];
        request.settings.distanceOrder = false;
        PathFinder::Run(maze, request, &recordings[pane]);
        replays[pane] = recordings[pane].MakeReplay();
        pictures[pane].SetTextures(textures.SienosBitmap, textures.TakoBitmap);
        timeline.AddLane(RaceTimeline::KindsOf(recordings[pane]));
    }
    int time = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            time = time == 0 ? timeline.length() : 0;
        else
            time = time == timeline.length() ? 0 : time + 1;
        for (std::size_t pane = 0; pane < 4; ++pane) {
            replays[pane]->Seek(timeline.StepAt(static_cast<int>(pane), time));
            QImage image = pictures[pane].Render(*replays[pane],
                                                 QSize(MazePicture::kWidth, MazePicture::kHeight));
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.counters["race steps"] = timeline.length();
}

// The race window opened on a 512 x 512 backtracker maze with a tenth of its
// walls opened, the whole maze searched from corner to corner: four searches
// run and recorded side by side, the timeline made and the first step drawn.
void BM_RaceOpen(benchmark::State& state) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    MazeGenerator::Settings settings;
    settings.columns = settings.rows = 512;
    settings.algorithm = MazeGenerator::Algorithm::RecursiveBacktracker;
    settings.openingsPercent = 10;
    maze.ReplaceMap(MazeGenerator::Generate(settings));
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    RaceSearchesForm race(maze, textures);
    race.resize(1100, 780);
    race.show();
    race.SetRegion(Region::Whole);
    for (auto _ : state) {
        if (!race.Race({0, 0}, {510, 510}) || !race.WaitForRace(60000))
            state.SkipWithError("the race did not run");
    }
    state.counters["race steps"] = race.length();
}

} // namespace

BENCHMARK(BM_RaceStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
