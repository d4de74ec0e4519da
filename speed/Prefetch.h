// SPDX-License-Identifier: MIT
#pragma once

// Asks the processor to fetch the memory at `at` ahead of its use, to be
// written when `forWriting`: for strides too long for it to guess. Only a
// hint; nothing where the compiler offers none.
//
// Pays in BM_SearchEngine (breadth-first and A* over the large mazes): the
// frontier's neighbours lie a column apart, and without the hint those
// searches take longer (bench/README.md).
inline void Prefetch(const void* at, bool forWriting = false) {
#if defined(__GNUC__) || defined(__clang__)
    if (forWriting)
        __builtin_prefetch(at, 1);
    else
        __builtin_prefetch(at, 0);
#else
    static_cast<void>(at);
    static_cast<void>(forWriting);
#endif
}
