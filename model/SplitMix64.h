#pragma once

#include <cstdint>

// A small fixed pseudo-random generator (SplitMix64): the same seed gives the
// same numbers with every compiler and standard library, which the standard
// distributions do not promise.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1; bound must be positive and below 2^32.
    // Scales the high 32 bits instead of dividing: the slight bias does not
    // matter for mazes.
    std::uint32_t Below(std::uint32_t bound) {
        return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
    }

    // True with the given chance in percent (0 never, 100 always).
    bool Percent(int percent) { return static_cast<int>(Below(100)) < percent; }

  private:
    std::uint64_t state_;
};
