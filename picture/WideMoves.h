// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>

// Copies of a fixed number of bytes with 32-byte moves where the processor
// has them: laying tiles is nearly all copies of a tile's line, and these
// halve the moves. A function marked ORVANTA_WIDE runs only where
// HasWideMoves() says so.
#if defined(__GNUC__) && defined(__x86_64__)
#define ORVANTA_WIDE __attribute__((target("avx2")))

inline bool HasWideMoves() {
    return __builtin_cpu_supports("avx2");
}

// `Bytes` (at least 32) from `from` to `to`, the last move overlapping;
// 32-byte moves once inlined into an ORVANTA_WIDE function.
template <std::size_t Bytes> inline void MoveWide(uchar* to, const uchar* from) {
    static_assert(Bytes >= 32);
    typedef uchar Block __attribute__((vector_size(32), aligned(1), may_alias));
    for (std::size_t at = 0; at + 32 < Bytes; at += 32)
        *reinterpret_cast<Block*>(to + at) = *reinterpret_cast<const Block*>(from + at);
    *reinterpret_cast<Block*>(to + Bytes - 32) = *reinterpret_cast<const Block*>(from + Bytes - 32);
}
#else
#define ORVANTA_WIDE

inline bool HasWideMoves() {
    return false;
}

template <std::size_t Bytes> inline void MoveWide(uchar* to, const uchar* from) {
    std::memcpy(to, from, Bytes);
}
#endif
