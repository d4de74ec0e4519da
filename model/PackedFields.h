// SPDX-License-Identifier: MIT
#pragma once

#include "model/Prefetch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MazeGenerator {

// Width bits per lattice cell: the growth tests four neighbours per step, and
// small fields keep a large lattice inside the processor's caches. Kept in
// 32-bit words, which the compiler knows apart from the growth's other
// variables (bytes might alias them), read two at a time so that a cell and
// its neighbours above and below come in one read.
template <unsigned Width> class Fields {
  public:
    static constexpr unsigned kMask = (1U << Width) - 1;
    static constexpr unsigned kPerWord = 32 / Width;

    Fields(std::size_t count, unsigned value) : words_(count / kPerWord + 2, Repeat(value)) {}

    // Asks the processor to fetch the field of `at` ahead of its use.
    void Prefetch(std::size_t at) const { ::Prefetch(&words_[at / kPerWord]); }
    unsigned operator[](std::size_t at) const {
        return words_[at / kPerWord] >> (at % kPerWord * Width) & kMask;
    }
    void Add(std::size_t at, unsigned value) {
        words_[at / kPerWord] |= value << (at % kPerWord * Width);
    }
    // The fields of at - 1, at and at + 1, in this order from the lowest.
    unsigned Three(std::size_t at) const {
        const std::size_t first = at - 1;
        const std::uint64_t pair =
            words_[first / kPerWord] | std::uint64_t{words_[first / kPerWord + 1]} << 32;
        return static_cast<unsigned>(pair >> (first % kPerWord * Width)) & ((1U << 3 * Width) - 1);
    }
    // Sets the bits `mask` of the fields from `begin` up to `end` to those
    // of `value`.
    void Assign(std::size_t begin, std::size_t end, unsigned value, unsigned mask = kMask) {
        for (; begin < end && begin % kPerWord != 0; ++begin)
            Put(begin, value, mask);
        const std::size_t whole = std::max(begin, end - end % kPerWord);
        const std::uint32_t keep = ~Repeat(mask);
        for (std::size_t word = begin / kPerWord; word < whole / kPerWord; ++word)
            words_[word] = (words_[word] & keep) | Repeat(value & mask);
        for (begin = whole; begin < end; ++begin)
            Put(begin, value, mask);
    }

  private:
    static std::uint32_t Repeat(unsigned value) {
        std::uint32_t word = 0;
        for (unsigned n = 0; n < kPerWord; ++n)
            word |= value << n * Width;
        return word;
    }
    void Put(std::size_t at, unsigned value, unsigned mask) {
        const unsigned shift = at % kPerWord * Width;
        std::uint32_t& word = words_[at / kPerWord];
        word = (word & ~(mask << shift)) | (value & mask) << shift;
    }

    std::vector<std::uint32_t> words_;
};

// One bit per cell.
using Bits = Fields<1>;

} // namespace MazeGenerator
