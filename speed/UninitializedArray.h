// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>

// An array of `count` elements left unset, for buffers that are written
// before they are read: a large one costs no pass that fills it. It does
// what std::make_unique_for_overwrite does for arrays, which the standard
// library of the WebAssembly build (libc++ 13) does not have yet.
template <typename T> std::unique_ptr<T[]> UninitializedArray(std::size_t count) {
    return std::unique_ptr<T[]>(new T[count]);
}
