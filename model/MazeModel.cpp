// SPDX-License-Identifier: MIT
#include "model/MazeModel.h"

#include "model/Notifier.h"
#include "model/Walk.h"
#include "model/search/DepthFirst.h"
#include "model/search/Recording.h"
#include "model/search/SearchArea.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the model records its searches with. Kept from one recorded search
// to the next, as the main window records every search it runs: the
// recorder's buffers and the record's are used again, and nothing the
// record does not need is built.
struct MazeModel::RecordingSession {
    // A search of `maze` is about to be recorded, over the memory of `spent`.
    void Begin(const MazeModel& maze, TimelineRecord spent) {
        // The search keeps its own grid: the area only names its cells.
        area.emplace(maze.Zemelapis, Region::Search, maze.PaieskosRibaX, maze.PaieskosRibaY,
                     Cell{maze.PradziaX, maze.PradziaY}, Cell{maze.TikslasX, maze.TikslasY},
                     SearchArea::Content::PlacesOnly);
        recorder.Begin(
            *area, maze.Zemelapis,
            {Algorithm::DepthFirst, Region::Search, maze.Apriori, maze.KelioKilpuApkarpymas},
            std::move(spent));
        recorder.Start(area->start(), 1, false, true);
    }
    // Points 0..last of the path buffers (none for -1), in a list the
    // session keeps: the record takes its memory and hands back its own.
    std::vector<Cell>& Points(const MazeModel& maze, std::int32_t last) {
        points.clear();
        for (std::int32_t i = 0; i <= last; ++i)
            points.push_back({maze.KelioX[i], maze.KelioY[i]});
        return points;
    }

    // While a search is recorded: the cells it may enter, by the indices
    // the record names them by.
    std::optional<SearchArea> area;
    TimelineRecorder recorder;
    std::vector<Cell> points;
};

// Keeps the wall map and finds a way through it by a recursive depth-first search on a copy, in
// which walls are 1 and entered cells become -1. The path grows as a stack in KelioX and KelioY
// with KelioPozicija as its top index; once the search returns, that top becomes KelioIlgis and
// loops can be cut out of the points. A search needs the map allocated and the start inside it,
// because the start cell is marked without a bounds test. A recorder, when one is set, is told of
// the events on the way.
MazeModel::MazeModel(Notifier& notifier) : notifier_(notifier) {}

MazeModel::~MazeModel() = default;

Grid MazeModel::SukurtiZemelapius() {
    try {
        return ReplaceMap(Grid(DydisX, DydisY));
    } catch (...) {
        // The sizes asked for are already in DydisX and DydisY, so a failure has to take them back
        // from the map that stayed.
        DydisX = Zemelapis.columns();
        DydisY = Zemelapis.rows();
        throw;
    }
}

Grid MazeModel::ReplaceMap(Grid&& map) {
    CostMap plain;
    return ReplaceMap(std::move(map), plain);
}

Grid MazeModel::ReplaceMap(Grid&& map, CostMap& costs) {
    // Plain costs of another size (a default CostMap, say) are plain costs of
    // this one: they hold no cells.
    const bool sized = costs.columns() == map.columns() && costs.rows() == map.rows();
    if (!sized && !costs.plain())
        throw std::invalid_argument("costs of another size than the map");
    // Large grids cost address space here, not memory: their pages stay
    // untouched until they are written.
    Grid search(map.columns(), map.rows());
    Grid former = std::exchange(Zemelapis, std::move(map));
    PaieskosZemelapis = std::move(search);
    DydisX = Zemelapis.columns();
    DydisY = Zemelapis.rows();
    costs = std::exchange(costs_, sized ? std::move(costs) : CostMap(DydisX, DydisY));
    return former;
}

void MazeModel::PakeistiLangeli(std::int32_t x, std::int32_t y) {
    if (!Zemelapis.contains(x, y))
        return;
    std::int32_t& cell = Zemelapis[x][y];
    cell = cell == 1 ? 0 : 1;
}

bool MazeModel::SetCost(std::int32_t x, std::int32_t y, std::uint8_t cost) {
    return costs_.Set(x, y, cost);
}

bool MazeModel::HasCosts() const {
    if (costs_.plain())
        return false;
    for (std::int32_t x = 0; x < Zemelapis.columns(); ++x)
        for (std::int32_t y = 0; y < Zemelapis.rows(); ++y)
            if (Zemelapis[x][y] == 0 && costs_.Cost(x, y) != CostMap::kPlain)
                return true;
    return false;
}

void MazeModel::CopyToSearchGrid() {
    PaieskosZemelapis = Zemelapis;
}

bool MazeModel::Selectable(std::int32_t x, std::int32_t y) const {
    return Zemelapis.contains(x, y) && Zemelapis[x][y] == 0;
}

void MazeModel::ApskaiciuotiMashimaroEjimoKelia(Walk& walk) {
    CopyToSearchGrid();
    KeliasRastas = false;
    KelioPozicija = 0;
    KelioX[0] = PradziaX;
    KelioY[0] = PradziaY;
    PaieskosZemelapis[PradziaX][PradziaY] = -1;
    // A recorded search names its cells as every search does, by their
    // index in a SearchArea of the region. Made only when recording: the
    // search without a recorder pays for none of it.
    if (Recorder) {
        if (!session_)
            session_ = std::make_unique<RecordingSession>();
        session_->Begin(*this, Recorder->Release());
    }
    TimelineRecorder* const recorder = ActiveRecorder();
    Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(PradziaX, PradziaY);
    KelioIlgis = KelioPozicija;
    if (recorder && !KeliasRastas)
        recorder->NoPath(0);

    if (KeliasRastas && KelioKilpuApkarpymas)
        NukarpytiMazasKilpasKelyje();
    if (recorder) {
        if (recorder->stopped())
            Recorder->Stop();
        else
            Recorder->Keep(recorder->Finish(
                std::move(session_->Points(*this, KeliasRastas ? KelioIlgis : -1))));
        session_->area.reset();
    }
    notifier_.ShowMessage(ResultMessage(KeliasRastas, KelioIlgis));
    walk.Prepare(PathToWalk());
}

TimelineRecorder* MazeModel::ActiveRecorder() const {
    return session_ && session_->area ? &session_->recorder : nullptr;
}

WalkPath MazeModel::PathToWalk() const {
    return {KelioX.data(), KelioY.data(), KelioIlgis,
            kPathCapacity, LangelioDydis, JudejimoGreitis};
}

std::string MazeModel::ResultMessage(bool found, std::int32_t length) {
    return found ? "The path length to the destination = " + std::to_string(length)
                 : "The path to the destination does not exist.";
}

// Out of the search's own frame: the message's text would take room in every
// one of up to 16384 nested frames.
void MazeModel::ReportFullBuffer() {
    // The search goes on after these two calls, so it tests the index again before it stores a
    // point.
    notifier_.ShowMessage("Error: path length exceeded 16384 (size of the memory array).");
    notifier_.Terminate();
}

void MazeModel::Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(std::int32_t x, std::int32_t y) {
    // One test per search: without a recorder the search runs as if there
    // were none.
    if (TimelineRecorder* recorder = ActiveRecorder()) {
        SearchFrom(x, y, *recorder);
    } else {
        NoRecorder none;
        SearchFrom(x, y, none);
    }
}

template <typename Events>
void MazeModel::SearchFrom(std::int32_t x, std::int32_t y, Events& events) {
    // The cell's index in the record; the start may lie outside the region.
    [[maybe_unused]] SearchArea::Index at = 0;
    [[maybe_unused]] const SearchArea* area = nullptr;
    if constexpr (Events::kOn) {
        area = &*session_->area;
        at = x == PradziaX && y == PradziaY ? area->start() : area->IndexOf({x, y});
    }
    if (x == TikslasX && y == TikslasY) {
        KeliasRastas = true;
        if constexpr (Events::kOn)
            events.Arrive(at, std::move(session_->Points(*this, KelioPozicija)), KelioPozicija + 1);
        return;
    }

    const std::uint8_t order =
        Apriori ? DepthFirst::DistanceOrder({x, y}, {TikslasX, TikslasY}) : DepthFirst::kTableOrder;
    for (int rank = 0; rank < 4 && !KeliasRastas; ++rank) {
        const int k = (order >> (2 * rank)) & 3;
        const std::int32_t nx = x + KryptisX[k];
        const std::int32_t ny = y + KryptisY[k];
        // The step under way is this node's next push, which tries the
        // directions in this order. It is told again at every direction:
        // the search below the last push left its own order there.
        events.Order(order);
        if (nx < 0 || nx > PaieskosRibaX || ny < 0 || ny > PaieskosRibaY || nx >= DydisX ||
            ny >= DydisY || PaieskosZemelapis[nx][ny] != 0) {
            // A cell of the area marked -1 was taken; the recorder tells a
            // wall from the region's and the grid's edge.
            if constexpr (Events::kOn)
                events.Refuse(k, at,
                              area->Inside({nx, ny}) && PaieskosZemelapis[nx][ny] == -1
                                  ? Outcome::Taken
                                  : Outcome::Wall);
            continue;
        }

        ++KelioPozicija;
        if (KelioPozicija >= kPathCapacity - 1)
            ReportFullBuffer();
        if (KelioPozicija < kPathCapacity) {
            KelioX[KelioPozicija] = nx;
            KelioY[KelioPozicija] = ny;
            PaieskosZemelapis[nx][ny] = -1;
            if constexpr (Events::kOn)
                events.Push(k, area->IndexOf({nx, ny}), at, KelioPozicija + 1);
            SearchFrom(nx, ny, events);
        }
        if (!KeliasRastas) {
            --KelioPozicija;
            // A push beyond the buffers entered no cell, so none is left.
            if constexpr (Events::kOn)
                if (KelioPozicija + 1 < kPathCapacity)
                    events.Backtrack(area->IndexOf({nx, ny}), at, KelioPozicija + 1);
        }
    }
}

void MazeModel::NukarpytiMazasKilpasKelyje() {
    TimelineRecorder* const recorder = ActiveRecorder();
    std::int32_t before;
    std::int32_t pass = 0;
    do {
        ++pass;
        before = KelioIlgis;
        const std::int32_t L = KelioIlgis;
        std::int32_t b = 0;
        std::int32_t w = 0;
        while (b <= L) {
            NaujasKelioX[w] = KelioX[b];
            NaujasKelioY[w] = KelioY[b];
            ++w;
            std::int32_t jump = -1;
            for (std::int32_t i = b + 2; i <= L && jump < 0; ++i) {
                for (int j = 0; j < 4; ++j) {
                    if (KelioX[i] == KelioX[b] + KryptisX[j] &&
                        KelioY[i] == KelioY[b] + KryptisY[j]) {
                        jump = i;
                        break;
                    }
                }
            }
            if (recorder && jump >= 0)
                recorder->Shortcut(pass, b, jump);
            b = jump >= 0 ? jump : b + 1;
        }
        KelioIlgis = w - 1;
        std::copy_n(NaujasKelioX.begin(), w, KelioX.begin());
        std::copy_n(NaujasKelioY.begin(), w, KelioY.begin());
        if (recorder)
            recorder->PassEnd(pass, before, KelioIlgis);
    } while (KelioIlgis != before);
}
