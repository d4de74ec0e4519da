#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

// Allocates with calloc and leaves value-initialised elements alone: a large
// grid then gets the system's fresh zero pages instead of a second pass that
// writes zeros over them.
template <typename T> struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* memory = std::calloc(n, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    // The memory is zero already.
    template <typename U> void construct(U*) noexcept {}
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};
