// SPDX-License-Identifier: MIT
#include "model/RecordedSearch.h"

#include "model/MazeModel.h"
#include "model/Notifier.h"
#include "model/SearchRecorder.h"
#include "model/Walk.h"

#include <algorithm>
#include <memory>

namespace {

// The comparison reports nothing: its runs only fill the table.
class SilentNotifier : public Notifier {
  public:
    void ShowMessage(const std::string&) override {}
    void Terminate() override {}
};

} // namespace

SearchRecord RecordedSearch::Run(const MazeModel& maze, Cell start, Cell destination, bool apriori,
                                 bool loops) {
    SilentNotifier notifier;
    // The path buffers make a model too large for the stack.
    auto copy = std::make_unique<MazeModel>(notifier);
    copy->PaieskosRibaX = maze.PaieskosRibaX;
    copy->PaieskosRibaY = maze.PaieskosRibaY;
    copy->KryptisX = maze.KryptisX;
    copy->KryptisY = maze.KryptisY;
    // Only the region (and the start and destination, which may lie beyond
    // it) can be read: copying just that keeps large maps cheap.
    copy->PakeistiZemelapi(
        maze.Zemelapis.Corner(std::max({maze.PaieskosRibaX, start.x, destination.x}) + 1,
                              std::max({maze.PaieskosRibaY, start.y, destination.y}) + 1));
    copy->DydisX = maze.DydisX;
    copy->DydisY = maze.DydisY;
    copy->PradziaX = start.x;
    copy->PradziaY = start.y;
    copy->TikslasX = destination.x;
    copy->TikslasY = destination.y;
    copy->Apriori = apriori;
    copy->KelioKilpuApkarpymas = loops;
    SearchRecorder recorder;
    copy->Recorder = &recorder;
    Walk walk;
    copy->ApskaiciuotiMashimaroEjimoKelia(walk);
    return recorder.Take();
}
