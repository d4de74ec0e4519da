// SPDX-License-Identifier: MIT
#pragma once

// Asks the processor to fetch the memory at `at` ahead of its use, to be
// written when `forWriting`: for strides too long for it to guess. Only a
// hint; nothing where the compiler offers none.
//
// Pays in BM_BreadthFirst and BM_AStar over the 5000 x 5000 mazes, whose
// neighbours lie a column apart: without the hint they take 1.4 to 1.5 times
// as long, in a baseline x86-64 build and in an AVX2 build (bench/README.md).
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
