// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstring>

// Copies of a fixed number of bytes with 32-byte moves where the processor
// has them, chosen when the program runs: laying the maze picture's tiles is
// nearly all copies of a tile's line, and compilers copy those with 16-byte
// moves even where 32-byte ones exist. A function marked ORVANTA_WIDE runs
// only where HasWideMoves() says so; the portable path beside it stays the
// one every other processor takes.
//
// Pays in BM_ComposePicture: the portable path takes 1.15 to 1.4 times as
// long, in a baseline x86-64 build and in an AVX2 build alike (bench/README.md).

// Whether the portable path is forced: true makes HasWideMoves() false, so
// that the benchmarks can measure that path on a processor with wide moves.
inline bool& PortableMovesForced() {
    static bool forced = false;
    return forced;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define ORVANTA_WIDE __attribute__((target("avx2")))

inline bool HasWideMoves() {
    return !PortableMovesForced() && __builtin_cpu_supports("avx2");
}

// `Bytes` (at least 32) from `from` to `to`, the last move overlapping;
// 32-byte moves once inlined into an ORVANTA_WIDE function.
template <std::size_t Bytes> inline void MoveWide(unsigned char* to, const unsigned char* from) {
    static_assert(Bytes >= 32);
    typedef unsigned char Block __attribute__((vector_size(32), aligned(1), may_alias));
    for (std::size_t at = 0; at + 32 < Bytes; at += 32)
        *reinterpret_cast<Block*>(to + at) = *reinterpret_cast<const Block*>(from + at);
    *reinterpret_cast<Block*>(to + Bytes - 32) = *reinterpret_cast<const Block*>(from + Bytes - 32);
}
#else
#define ORVANTA_WIDE

inline bool HasWideMoves() {
    return false;
}

template <std::size_t Bytes> inline void MoveWide(unsigned char* to, const unsigned char* from) {
    std::memcpy(to, from, Bytes);
}
#endif
