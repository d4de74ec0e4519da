// SPDX-License-Identifier: MIT
#pragma once

// Asks the processor to fetch the memory at `at` ahead of its use, to be
// written when `forWriting`: for strides too long for it to guess. Only a
// hint; nothing where the compiler offers none.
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

// As Prefetch for reading, into the second-level cache only: for many
// streams read side by side, where fetches into the first-level cache hold
// the processor up waiting for room to land.
inline void PrefetchToSecondLevel(const void* at) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(at, 0, 2);
#else
    static_cast<void>(at);
#endif
}
