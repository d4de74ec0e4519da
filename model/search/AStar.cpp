// SPDX-License-Identifier: MIT
#include "model/search/AStar.h"

#include "model/Prefetch.h"
#include "model/search/Directions.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <bit>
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
// by 2: every open f is the least one, fLeast, or fLeast + 2. Each of those
// two levels keeps a first-in first-out bucket per h, which orders it by h,
// then by insertion.
class OpenSet {
  public:
    OpenSet(std::int64_t f, std::int32_t largestH)
        : fLeast_(f), levels_{Level(largestH), Level(largestH)} {}

    std::int64_t least() const { return fLeast_; }
    // Whether f / 2 is odd, kept in a cell's byte to tell its level.
    static std::uint8_t Upper(std::int64_t f) { return (f >> 1) & 1 ? kUpper : 0; }
    // The f of an open cell's byte.
    std::int64_t FOf(std::uint8_t state) const {
        return (state & kUpper) == Upper(fLeast_) ? fLeast_ : fLeast_ + 2;
    }

    void Push(Index cell, std::int64_t f, std::int32_t h) {
        levels_[f == fLeast_ ? current_ : 1 - current_].Push(cell, h);
    }
    // A cell a little behind the first one in order, if the first one's
    // bucket holds one; kNone otherwise.
    Index Ahead() const { return levels_[current_].Ahead(); }
    // The first cell in order and its h; false when the set is empty.
    bool Pop(Index& cell, std::int32_t& h) {
        if (levels_[current_].count == 0) {
            if (levels_[1 - current_].count == 0)
                return false;
            current_ = 1 - current_;
            fLeast_ += 2;
        }
        levels_[current_].Pop(cell, h);
        return true;
    }

  private:
    struct Bucket {
        std::vector<Index> cells;
        std::size_t head = 0;
    };
    // The buckets of one f, with a bit per bucket that holds cells and a bit
    // per word of those bits that has one set: the lowest h that holds cells
    // is two bit scans away, however far the last one taken lies from it.
    struct Level {
        explicit Level(std::int32_t largestH)
            : buckets(largestH + 1), filled((largestH + 64) / 64),
              words((filled.size() + 63) / 64) {}
        void Push(Index cell, std::int32_t h) {
            Bucket& bucket = buckets[h];
            if (bucket.cells.size() == bucket.head) {
                filled[h / 64] |= std::uint64_t{1} << (h % 64);
                words[h / 4096] |= std::uint64_t{1} << (h / 64 % 64);
            }
            bucket.cells.push_back(cell);
            ++count;
        }
        // The cell Pop would give next were nothing pushed before: the
        // next in the lowest bucket, or the first of the next bucket.
        Index Ahead() const {
            std::size_t word = 0;
            while (word < words.size() && words[word] == 0)
                ++word;
            if (word == words.size())
                return SearchArea::kNone;
            const std::size_t at =
                word * 64 + static_cast<std::size_t>(std::countr_zero(words[word]));
            const std::size_t h = at * 64 + static_cast<std::size_t>(std::countr_zero(filled[at]));
            const Bucket& bucket = buckets[h];
            if (bucket.head < bucket.cells.size())
                return bucket.cells[bucket.head];
            return SearchArea::kNone;
        }
        void Pop(Index& cell, std::int32_t& h) {
            std::size_t word = 0;
            while (words[word] == 0)
                ++word;
            const std::size_t at =
                word * 64 + static_cast<std::size_t>(std::countr_zero(words[word]));
            h = static_cast<std::int32_t>(at * 64 +
                                          static_cast<std::size_t>(std::countr_zero(filled[at])));
            Bucket& bucket = buckets[h];
            cell = bucket.cells[bucket.head++];
            if (bucket.head == bucket.cells.size()) {
                bucket.head = 0;
                // A bucket that once held many gives its room back.
                if (bucket.cells.capacity() > 65536)
                    std::vector<Index>().swap(bucket.cells);
                else
                    bucket.cells.clear();
                filled[at] &= ~(std::uint64_t{1} << (h % 64));
                if (filled[at] == 0)
                    words[word] &= ~(std::uint64_t{1} << (at % 64));
            }
            --count;
        }
        std::vector<Bucket> buckets;
        std::vector<std::uint64_t> filled;
        std::vector<std::uint64_t> words;
        std::size_t count = 0;
    };

    std::int64_t fLeast_;
    int current_ = 0;
    Level levels_[2];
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
        // bytes around one it takes soon.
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
