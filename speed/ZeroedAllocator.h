// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Allocates memory that is zero already and leaves value-initialised
// elements alone, so a large grid costs no pass that writes zeros. It is for
// containers sized once: an element regrown after a shrink keeps its old
// value instead of reading zero. Large blocks come straight from the system,
// in huge pages where it offers them: filling a column-first grid row by row
// strides across every column, and with small pages each stride would miss
// the TLB.
//
// Pays in BM_LoadMazeFile/5000: with std::allocator it takes 1.6 times as
// long in a baseline x86-64 build and 2.4 times in an AVX2 build
// (bench/README.md).
template <typename T> struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
#ifdef __linux__
        if (IsLarge(n)) {
            void* memory = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED)
                throw std::bad_alloc();
            madvise(memory, n * sizeof(T), MADV_HUGEPAGE);
            return static_cast<T*>(memory);
        }
#endif
        if (void* memory = std::calloc(n, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }

    void deallocate(T* memory, [[maybe_unused]] std::size_t n) noexcept {
#ifdef __linux__
        if (IsLarge(n)) {
            munmap(memory, n * sizeof(T));
            return;
        }
#endif
        std::free(memory);
    }

    // The memory is zero already.
    template <typename U> void construct(U*) noexcept {}
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const ZeroedAllocator<U>&) const noexcept {
        return true;
    }

  private:
    static bool IsLarge(std::size_t n) {
        return n >= (std::size_t{4} << 20) / sizeof(T);
    }
};
