// SPDX-License-Identifier: MIT
// Composing the maze picture and one walk tick, beside one memcpy of the
// 640 x 480 x 3-byte picture.
#include "SilentNotifier.h"
#include "model/Walk.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "platform/Application.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/mainwindow/MapEditing.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

void BM_MemcpyPicture(benchmark::State& state) {
    std::vector<char> from(640 * 480 * 3, 1);
    std::vector<char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// A square map of `side` cells, a third of them walls at random.
void RandomMap(MazeModel& maze, int side) {
    maze.DydisX = maze.DydisY = side;
    maze.SukurtiZemelapius();
    std::mt19937 random(1);
    for (int x = 0; x < maze.DydisX; ++x)
        for (int y = 0; y < std::min(maze.DydisY, 32); ++y)
            maze.Zemelapis[x][y] = random() % 3 == 0;
}

void BM_ComposePicture(benchmark::State& state) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    RandomMap(maze, static_cast<int>(state.range(0)));
    MazePicture picture;
    picture.PakeistiLabirintoTeksturas();
    for (auto _ : state) {
        picture.ComposeMaze(maze);
        benchmark::DoNotOptimize(picture.LabirintoBitmap.constBits());
    }
}

// The plain way to the same picture: QPainter::drawImage of each visible
// tile onto a 640 x 480 picture that exists already (22 x 16 tiles, so no
// background shows).
void BM_QPainterTileGrid(benchmark::State& state) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    RandomMap(maze, 32);
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    QImage target(MazePicture::kWidth, MazePicture::kHeight, QImage::Format_RGB888);
    target.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&target);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 22; ++x)
                painter.drawImage(x * 30, y * 30,
                                  maze.Zemelapis[x][y] == 1 ? textures.SienosBitmap
                                                            : textures.TakoBitmap);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The window's own tick; the window is hidden, so its repaint costs nothing.
void BM_WalkTick(benchmark::State& state) {
    SilentNotifier notifier;
    TPagrindineForm window(notifier);
    window.maze().Apriori = false;
    window.maze().KelioKilpuApkarpymas = false;
    window.maze().PradziaX = window.maze().PradziaY = 0;
    window.maze().TikslasX = 0;
    window.maze().TikslasY = 13; // the 293-step snake
    window.maze().ApskaiciuotiMashimaroEjimoKelia(window.walk());
    window.walk().MorkiukoX = 0;
    window.walk().MorkiukoY = 13 * 30;
    for (auto _ : state)
        window.Timer1Timer();
    state.counters["arrived"] = window.walk().Atejo;
}

// The 30 cells of an L: along row 2 from column 0 to 20, then down column 20.
std::vector<std::pair<int, int>> StrokeCells() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x <= 20; ++x)
        cells.emplace_back(x, 2);
    for (int y = 3; y <= 11; ++y)
        cells.emplace_back(20, y);
    return cells;
}

// 30 single presses on those cells, each toggling its cell and redrawing.
void BM_ThirtyPresses(benchmark::State& state) {
    SilentNotifier notifier;
    TPagrindineForm window(notifier);
    const auto cells = StrokeCells();
    for (auto _ : state) {
        for (const auto& [x, y] : cells) {
            window.EkranasImageMouseDown(Qt::LeftButton, x * 30 + 15, y * 30 + 15);
            window.editing().EkranasImageMouseUp();
        }
    }
}

// One stroke over the same cells: a press and 29 moves of one cell each.
// Every stroke flips all 30, as the next one starts on a changed cell.
void BM_ThirtyCellStroke(benchmark::State& state) {
    SilentNotifier notifier;
    TPagrindineForm window(notifier);
    const auto cells = StrokeCells();
    for (auto _ : state) {
        window.EkranasImageMouseDown(Qt::LeftButton, cells[0].first * 30 + 15,
                                     cells[0].second * 30 + 15);
        for (std::size_t i = 1; i < cells.size(); ++i)
            window.editing().EkranasImageMouseMove(cells[i].first * 30 + 15,
                                                   cells[i].second * 30 + 15);
        window.editing().EkranasImageMouseUp();
    }
    state.counters["walls"] = window.maze().Zemelapis[20][11];
}

// The inspector showing one step of the 293-step snake at the size of the
// main picture: the replay to that step and the drawing. Arg 0 jumps back
// and forth between the first and the last step; 1 steps forward by one; 2
// shows the last step again and again, the fullest picture: every cell on the
// stack with its number, both paths and the shortcuts.
void BM_TrailPicture(benchmark::State& state) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    maze.SukurtiZemelapius();
    maze.Apriori = false;
    maze.TikslasY = 13;
    Recording record;
    maze.Recorder = &record;
    Walk walk;
    maze.ApskaiciuotiMashimaroEjimoKelia(walk);
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    ReplayPicture picture;
    picture.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
    const std::unique_ptr<Replay> shown = record.MakeReplay();
    Replay& replay = *shown;
    const auto last = record.stepCount() - 1;
    std::int32_t next = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            next = replay.index() == 0 ? last : 0;
        else if (state.range(0) == 1)
            next = replay.index() == last ? 0 : replay.index() + 1;
        else
            next = last;
        replay.Seek(next);
        QImage image = picture.Render(replay, QSize(MazePicture::kWidth, MazePicture::kHeight));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["steps"] = static_cast<double>(record.stepCount());
}

BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposePicture)->Arg(32)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterTileGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirtyPresses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirtyCellStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailPicture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
