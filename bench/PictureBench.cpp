// Composing the maze picture and one walk tick, beside one memcpy of the
// 640 x 480 x 3-byte picture.
#include "SilentNotifier.h"
#include "picture/MazePicture.h"
#include "platform/Application.h"
#include "ui/TPagrindineForm.h"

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
        picture.SudetiLabirinta(maze);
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

BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposePicture)->Arg(32)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterTileGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
