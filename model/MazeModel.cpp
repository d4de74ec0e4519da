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
#include <string>
#include <utility>
#include <vector>

// The recorder of one recorded search and the area it names cells in.
struct MazeModel::RecordingSession {
    explicit RecordingSession(const MazeModel& maze)
        : area(maze.Zemelapis, Region::Search, maze.PaieskosRibaX, maze.PaieskosRibaY,
               {maze.PradziaX, maze.PradziaY}, {maze.TikslasX, maze.TikslasY}) {
        recorder.Begin(
            area, maze.Zemelapis,
            {Algorithm::DepthFirst, Region::Search, maze.Apriori, maze.KelioKilpuApkarpymas});
        recorder.Start(area.start(), 1, false, true);
    }
    SearchArea area;
    TimelineRecorder recorder;
};

MazeModel::MazeModel(Notifier& notifier) : notifier_(notifier) {}

MazeModel::~MazeModel() = default;

Grid MazeModel::SukurtiZemelapius() {
    try {
        return ReplaceMap(Grid(DydisX, DydisY));
    } catch (...) {
        DydisX = Zemelapis.columns();
        DydisY = Zemelapis.rows();
        throw;
    }
}

Grid MazeModel::ReplaceMap(Grid&& map) {
    // Large grids cost address space here, not memory: their pages stay
    // untouched until they are written.
    Grid search(map.columns(), map.rows());
    Grid former = std::exchange(Zemelapis, std::move(map));
    PaieskosZemelapis = std::move(search);
    DydisX = Zemelapis.columns();
    DydisY = Zemelapis.rows();
    return former;
}

void MazeModel::PakeistiLangeli(std::int32_t x, std::int32_t y) {
    if (!Zemelapis.contains(x, y))
        return;
    std::int32_t& cell = Zemelapis[x][y];
    cell = cell == 1 ? 0 : 1;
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
    std::unique_ptr<RecordingSession> session;
    if (Recorder) {
        session = std::make_unique<RecordingSession>(*this);
        timeline_ = &session->recorder;
        area_ = &session->area;
    }
    Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(PradziaX, PradziaY);
    KelioIlgis = KelioPozicija;
    if (timeline_ && !KeliasRastas)
        timeline_->NoPath(0);

    if (KeliasRastas && KelioKilpuApkarpymas)
        NukarpytiMazasKilpasKelyje();
    if (timeline_) {
        std::vector<Cell> path;
        if (KeliasRastas)
            for (std::int32_t i = 0; i <= KelioIlgis; ++i)
                path.push_back({KelioX[i], KelioY[i]});
        if (timeline_->stopped())
            Recorder->Stop();
        else
            Recorder->Keep(timeline_->Finish(path));
        timeline_ = nullptr;
        area_ = nullptr;
    }
    notifier_.ShowMessage(ResultMessage(KeliasRastas, KelioIlgis));
    walk.Prepare(PathToWalk());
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
    notifier_.ShowMessage("Error: path length exceeded 16384 (size of the memory array).");
    notifier_.Terminate();
}

void MazeModel::Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(std::int32_t x, std::int32_t y) {
    // One test per search: without a recorder the search runs as if there
    // were none.
    if (timeline_) {
        SearchFrom(x, y, *timeline_);
    } else {
        NoRecorder none;
        SearchFrom(x, y, none);
    }
}

template <typename Events>
void MazeModel::SearchFrom(std::int32_t x, std::int32_t y, Events& events) {
    // The cell's index in the record; the start may lie outside the region.
    [[maybe_unused]] SearchArea::Index at = 0;
    if constexpr (Events::kOn)
        at = x == PradziaX && y == PradziaY ? area_->start() : area_->IndexOf({x, y});
    if (x == TikslasX && y == TikslasY) {
        KeliasRastas = true;
        if constexpr (Events::kOn) {
            std::vector<Cell> path;
            for (std::int32_t i = 0; i <= KelioPozicija; ++i)
                path.push_back({KelioX[i], KelioY[i]});
            events.Arrive(at, path, KelioPozicija + 1);
        }
        return;
    }

    const std::uint8_t order =
        Apriori ? DepthFirst::DistanceOrder({x, y}, {TikslasX, TikslasY}) : DepthFirst::kTableOrder;
    for (int rank = 0; rank < 4 && !KeliasRastas; ++rank) {
        const int k = (order >> (2 * rank)) & 3;
        const std::int32_t nx = x + KryptisX[k];
        const std::int32_t ny = y + KryptisY[k];
        // Every step this node closes tried its directions in this order.
        events.Order(order);
        if (nx < 0 || nx > PaieskosRibaX || ny < 0 || ny > PaieskosRibaY || nx >= DydisX ||
            ny >= DydisY || PaieskosZemelapis[nx][ny] != 0) {
            if constexpr (Events::kOn) {
                const bool inside = nx >= 0 && nx <= PaieskosRibaX && ny >= 0 &&
                                    ny <= PaieskosRibaY && nx < DydisX && ny < DydisY;
                events.Refuse(k, at,
                              inside && PaieskosZemelapis[nx][ny] == -1 ? Outcome::Taken
                                                                        : Outcome::Wall);
            }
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
                events.Push(k, area_->IndexOf({nx, ny}), at, KelioPozicija + 1);
            SearchFrom(nx, ny, events);
        }
        if (!KeliasRastas) {
            --KelioPozicija;
            // A push beyond the buffers entered no cell, so none is left.
            if constexpr (Events::kOn)
                if (KelioPozicija + 1 < kPathCapacity)
                    events.Backtrack(area_->IndexOf({nx, ny}), at, KelioPozicija + 1);
        }
    }
}

void MazeModel::NukarpytiMazasKilpasKelyje() {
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
            if (timeline_ && jump >= 0)
                timeline_->Shortcut(pass, b, jump);
            b = jump >= 0 ? jump : b + 1;
        }
        KelioIlgis = w - 1;
        std::copy_n(NaujasKelioX.begin(), w, KelioX.begin());
        std::copy_n(NaujasKelioY.begin(), w, KelioY.begin());
        if (timeline_)
            timeline_->PassEnd(pass, before, KelioIlgis);
    } while (KelioIlgis != before);
}
