// SPDX-License-Identifier: MIT
#include "model/MazeModel.h"

#include "model/Notifier.h"
#include "model/SearchRecorder.h"
#include "model/Walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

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
    if (Recorder)
        Recorder->Begin(*this);
    Kelio_Radimas_Paieska_i_Gyli_Su_Backtrack(PradziaX, PradziaY);
    KelioIlgis = KelioPozicija;
    if (Recorder && !KeliasRastas)
        Recorder->NoPath();

    if (KeliasRastas && KelioKilpuApkarpymas)
        NukarpytiMazasKilpasKelyje();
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

void MazeModel::SortDirections(std::int32_t x, std::int32_t y, std::array<int, 4>& order) const {
    // The distances live here, not in the frame of every level of the search.
    std::array<double, 4> distance;
    SortDirections(x, y, order, distance);
}

void MazeModel::SortDirections(std::int32_t x, std::int32_t y, std::array<int, 4>& order,
                               std::array<double, 4>& distance) const {
    for (int k = 0; k < 4; ++k) {
        // Squares in 64 bits: on a grid millions of cells long they overflow 32.
        const std::int64_t dx = std::int64_t{x} + KryptisX[k] - TikslasX;
        const std::int64_t dy = std::int64_t{y} + KryptisY[k] - TikslasY;
        distance[k] = std::sqrt(static_cast<double>(dx * dx) + static_cast<double>(dy * dy));
    }
    std::array<bool, 4> picked{};
    for (int& slot : order) {
        double minimum = std::numeric_limits<double>::max();
        int choice = 0;
        for (int k = 0; k < 4; ++k) {
            // Among equal distances the later direction wins.
            if (!picked[k] && distance[k] <= minimum) {
                minimum = distance[k];
                choice = k;
            }
        }
        picked[choice] = true;
        slot = choice;
    }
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
    if (Recorder)
        SearchFrom<true>(x, y);
    else
        SearchFrom<false>(x, y);
}

template <bool Recording> void MazeModel::SearchFrom(std::int32_t x, std::int32_t y) {
    if (x == TikslasX && y == TikslasY) {
        KeliasRastas = true;
        if constexpr (Recording)
            Recorder->Arrive(x, y, KelioPozicija);
        return;
    }

    std::array<int, 4> order{0, 1, 2, 3};
    if constexpr (Recording) {
        std::array<double, 4> distance{};
        if (Apriori)
            SortDirections(x, y, order, distance);
        Recorder->Node(x, y, order, distance);
    } else if (Apriori) {
        SortDirections(x, y, order);
    }

    for (int rank = 0; rank < 4 && !KeliasRastas; ++rank) {
        const int k = order[rank];
        const std::int32_t nx = x + KryptisX[k];
        const std::int32_t ny = y + KryptisY[k];
        if (nx < 0 || nx > PaieskosRibaX || ny < 0 || ny > PaieskosRibaY || nx >= DydisX ||
            ny >= DydisY || PaieskosZemelapis[nx][ny] != 0)
            continue;

        ++KelioPozicija;
        if (KelioPozicija >= kPathCapacity - 1)
            ReportFullBuffer();
        if (KelioPozicija < kPathCapacity) {
            KelioX[KelioPozicija] = nx;
            KelioY[KelioPozicija] = ny;
            PaieskosZemelapis[nx][ny] = -1;
            if constexpr (Recording)
                Recorder->Push(nx, ny, KelioPozicija, rank);
            SearchFrom<Recording>(nx, ny);
        }
        if (!KeliasRastas) {
            --KelioPozicija;
            if constexpr (Recording)
                Recorder->Backtrack(nx, ny, x, y);
        }
    }
}

void MazeModel::NukarpytiMazasKilpasKelyje() {
    std::int32_t before;
    do {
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
            if (Recorder && jump >= 0)
                Recorder->Shortcut(b, jump, {KelioX[b], KelioY[b]}, {KelioX[jump], KelioY[jump]});
            b = jump >= 0 ? jump : b + 1;
        }
        KelioIlgis = w - 1;
        std::copy_n(NaujasKelioX.begin(), w, KelioX.begin());
        std::copy_n(NaujasKelioY.begin(), w, KelioY.begin());
        if (Recorder)
            Recorder->PassEnd(before, KelioIlgis);
    } while (KelioIlgis != before);
}
