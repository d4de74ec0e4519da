// SPDX-License-Identifier: MIT
#include "model/search/AStar.h"

#include "model/search/Directions.h"
#include "model/search/TimelineRecorder.h"
#include "speed/Prefetch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Index = SearchArea::Index;

// A cell's byte: kFree, kBlocked, or the direction it was reached in (bits
// 0-1) with kOpen and the parity of its f / 2 (kUpper), or with kClosed; the
// start has kRoot instead of a direction.
constexpr std::uint8_t kOpen = 4;
constexpr std::uint8_t kUpper = 8;
constexpr std::uint8_t kClosed = 16;
constexpr std::uint8_t kRoot = 32;

// The open set. h changes by 1 a move and g by 1, so f either stays or grows
// by 2: every open f is the least one, fLeast, or fLeast + 2. The cells of
// fLeast + 2 are only appended as they come; when fLeast grows to theirs
// they are sorted by h (counting, so that each h keeps its order of
// insertion) into the sweep, which is then taken in order. The cells added
// meanwhile at fLeast (each with an h one below that of a cell taken: a
// dive towards the destination) wait in a bucket per h, and go before the
// sweep's cells of a greater h; on an equal h the sweep's, inserted
// earlier, go first.
class OpenSet {
  public:
    OpenSet(std::int64_t f, std::int32_t largestH)
        : fLeast_(f), dive_(static_cast<std::size_t>(largestH) + 1), diveLowest_(dive_.size()),
          counts_(dive_.size() + 1) {}

    std::int64_t least() const { return fLeast_; }
    // Whether f / 2 is odd, kept in a cell's byte to tell its level.
    static std::uint8_t Upper(std::int64_t f) { return (f >> 1) & 1 ? kUpper : 0; }
    // The f of an open cell's byte.
    std::int64_t FOf(std::uint8_t state) const {
        return (state & kUpper) == Upper(fLeast_) ? fLeast_ : fLeast_ + 2;
    }

    void Push(Index cell, std::int64_t f, std::int32_t h) {
        if (f != fLeast_) {
            next_.push_back({cell, h});
            return;
        }
        Bucket& bucket = dive_[h];
        bucket.cells.push_back(cell);
        diveLowest_ = std::min(diveLowest_, static_cast<std::size_t>(h));
        ++diving_;
    }
    // A cell of the sweep a few turns ahead, or kNone.
    Index Ahead() const {
        const std::size_t at = sweepAt_ + kAhead;
        return at < sweep_.size() ? sweep_[at].cell : SearchArea::kNone;
    }
    // The first cell in order and its h; false when the set is empty.
    bool Pop(Index& cell, std::int32_t& h) {
        for (;;) {
            const bool sweeping = sweepAt_ < sweep_.size();
            if (diving_ > 0) {
                while (dive_[diveLowest_].head == dive_[diveLowest_].cells.size())
                    ++diveLowest_;
                if (!sweeping || static_cast<std::int32_t>(diveLowest_) < sweep_[sweepAt_].h) {
                    Bucket& bucket = dive_[diveLowest_];
                    cell = bucket.cells[bucket.head++];
                    h = static_cast<std::int32_t>(diveLowest_);
                    if (bucket.head == bucket.cells.size()) {
                        bucket.head = 0;
                        bucket.cells.clear();
                    }
                    --diving_;
                    return true;
                }
            }
            if (sweeping) {
                cell = sweep_[sweepAt_].cell;
                h = sweep_[sweepAt_++].h;
                return true;
            }
            if (next_.empty())
                return false;
            NextLevel();
        }
    }

  private:
    struct Entry {
        Index cell;
        std::int32_t h;
    };
    struct Bucket {
        std::vector<Index> cells;
        std::size_t head = 0;
    };

    // fLeast grows by 2: the cells waiting for it become the sweep.
    void NextLevel() {
        fLeast_ += 2;
        std::fill(counts_.begin(), counts_.end(), 0);
        for (const Entry& entry : next_)
            ++counts_[entry.h + 1];
        for (std::size_t h = 1; h < counts_.size(); ++h)
            counts_[h] += counts_[h - 1];
        sweep_.resize(next_.size());
        for (const Entry& entry : next_)
            sweep_[counts_[entry.h]++] = entry;
        sweepAt_ = 0;
        next_.clear();
        diveLowest_ = dive_.size();
    }

    static constexpr std::size_t kAhead = 8;
    std::int64_t fLeast_;
    std::vector<Bucket> dive_;
    std::size_t diveLowest_;
    std::size_t diving_ = 0;
    std::vector<Entry> sweep_;
    std::size_t sweepAt_ = 0;
    std::vector<Entry> next_;
    std::vector<std::size_t> counts_;
};

std::int32_t Manhattan(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace

template <typename Recorder> SearchResult AStar::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();
    const Cell goal = area.destinationCell();

    // No cell of the area and its frame, nor the start, lies farther from
    // the destination than this.
    const Cell start = area.startCell();
    std::int32_t largestH = Manhattan(start, goal);
    for (const Cell corner : {Cell{-2, -2}, Cell{area.columns() + 1, -2}, Cell{-2, area.rows() + 1},
                              Cell{area.columns() + 1, area.rows() + 1}})
        largestH = std::max(largestH, Manhattan(corner, goal));

    const std::int32_t startH = Manhattan(start, goal);
    OpenSet open(startH, largestH);
    open.Push(area.start(), startH, startH);
    state[area.start()] = kRoot | kOpen | OpenSet::Upper(startH);
    recorder.Start(area.start(), 1);

    SearchResult result;
    std::int64_t live = 1;
    result.added = 1;
    result.largestFrontier = 1;
    Index cell;
    std::int32_t h;
    while (open.Pop(cell, h)) {
        if (state[cell] & kClosed)
            continue; // the old place of a cell updated since
        state[cell] = static_cast<std::uint8_t>((state[cell] & (kRoot | 3)) | kClosed);
        --live;
        ++result.expanded;
        recorder.Take(cell);
        if (cell == destination) {
            result.found = true;
            recorder.End(live);
            break;
        }
        // The open set is taken in order of h, not of insertion, so the
        // cells it takes lie far from those it just worked on: fetch the
        // bytes around the cells it takes a few turns later.
        if (const Index ahead = open.Ahead(); ahead != SearchArea::kNone) {
            Prefetch(state + ahead - offsets[2], true);
            Prefetch(state + ahead, true);
            Prefetch(state + ahead + offsets[2], true);
        }
        const std::int64_t g = open.least() - h;
        const Cell at = area.CellOf(cell);
        for (int k = 0; k < 4; ++k) {
            const Index next = cell + offsets[k];
            const std::uint8_t was = state[next];
            if (was == SearchArea::kFree || (was & kOpen)) {
                const std::int32_t nextH = Manhattan({at.x + kStepX[k], at.y + kStepY[k]}, goal);
                const std::int64_t f = g + 1 + nextH;
                if (was == SearchArea::kFree) {
                    ++live;
                    ++result.added;
                } else if (f >= open.FOf(was)) {
                    if constexpr (Recorder::kOn)
                        recorder.Refuse(k, cell, Outcome::Seen);
                    continue;
                }
                open.Push(next, f, nextH);
                state[next] = static_cast<std::uint8_t>(kOpen | OpenSet::Upper(f) | k);
                recorder.Add(k, next, cell, false,
                             was == SearchArea::kFree ? Outcome::Added : Outcome::Updated);
            } else if constexpr (Recorder::kOn) {
                recorder.Refuse(k, cell,
                                was == SearchArea::kBlocked ? Outcome::Wall : Outcome::Taken);
            }
        }
        result.largestFrontier = std::max(result.largestFrontier, live);
        recorder.End(live);
    }

    if (result.found) {
        result.path = area.Trace(
            destination, [state](Index at) { return (state[at] & kRoot) ? -1 : (state[at] & 3); });
        result.lengthBefore = result.length();
        result.shortestLength = result.length();
        recorder.Arrive(destination, result.path, live);
    } else {
        recorder.NoPath(0);
    }
    return result;
}

template SearchResult AStar::Run(SearchArea&, NoRecorder&);
template SearchResult AStar::Run(SearchArea&, TimelineRecorder&);
