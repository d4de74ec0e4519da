// SPDX-License-Identifier: MIT
// The race: one step of all four panes beside one inspector step
// (BM_TrailPicture, and BM_ReplayStep of the same searches), and a race of
// four opened on a 512 x 512 maze.
#include "SilentNotifier.h"
#include "model/MazeGenerator.h"
#include "model/MazeModel.h"
#include "model/search/PathFinder.h"
#include "model/search/RaceTimeline.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/race/RaceSearchesForm.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// The default race's four searches on BM_TrailPicture's snake, recorded,
// each with its replay and its picture, and the race's timeline of them.
struct RaceOnSnake {
    RaceOnSnake() : maze(notifier) {
        maze.SukurtiZemelapius();
        constexpr Algorithm kRace[] = {Algorithm::DepthFirst, Algorithm::BreadthFirst,
                                       Algorithm::AStar, Algorithm::GreedyBestFirst};
        textures.PakeistiLabirintoTeksturas();
        for (std::size_t pane = 0; pane < 4; ++pane) {
            SearchRequest request{{maze.PradziaX, maze.PradziaY}, {maze.TikslasX, 13}, {}};
            request.settings.algorithm = kRace[pane];
            request.settings.distanceOrder = false;
            PathFinder::Run(maze, request, &recordings[pane]);
            replays[pane] = recordings[pane].MakeReplay();
            pictures[pane].SetTextures(textures.SienosBitmap, textures.TakoBitmap);
            timeline.AddLane(recordings[pane].raceSteps());
        }
    }

    // Pane `pane` at step `step` of its own search, drawn as large as the
    // inspector's picture.
    void Draw(std::size_t pane, std::int32_t step) {
        replays[pane]->Seek(step);
        QImage image =
            pictures[pane].Render(*replays[pane], QSize(MazePicture::kWidth, MazePicture::kHeight));
        benchmark::DoNotOptimize(image.constBits());
    }

    SilentNotifier notifier;
    MazeModel maze;
    MazePicture textures;
    std::array<Recording, 4> recordings;
    std::array<std::unique_ptr<Replay>, 4> replays;
    std::array<ReplayPicture, 4> pictures;
    RaceTimeline timeline;
};

// A step of the race: the four replays moved to the race step and drawn,
// each as large as the inspector's picture. Arg 0 jumps back and forth
// between the first and the last race step; 1 steps forward by one.
void BM_RaceStep(benchmark::State& state) {
    RaceOnSnake race;
    int time = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            time = time == 0 ? race.timeline.length() : 0;
        else
            time = time == race.timeline.length() ? 0 : time + 1;
        for (std::size_t pane = 0; pane < 4; ++pane)
            race.Draw(pane, race.timeline.StepAt(static_cast<int>(pane), time));
    }
    state.counters["race steps"] = race.timeline.length();
}

// The race step's peer: an inspector step of one of the same four searches,
// drawn as large by the same picture; each iteration the next search in
// turn, each on its own timeline. Arg 0 jumps between its first and last
// step; 1 steps forward by one.
void BM_ReplayStep(benchmark::State& state) {
    RaceOnSnake race;
    std::array<std::int32_t, 4> steps{};
    std::size_t pane = 0;
    for (auto _ : state) {
        const std::int32_t last = race.replays[pane]->stepCount() - 1;
        std::int32_t& step = steps[pane];
        if (state.range(0) == 0)
            step = step == 0 ? last : 0;
        else
            step = step == last ? 0 : step + 1;
        race.Draw(pane, step);
        pane = (pane + 1) % 4;
    }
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
BENCHMARK(BM_ReplayStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
