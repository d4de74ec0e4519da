// SPDX-License-Identifier: MIT
#include "model/search/Algorithm.h"

namespace {

// Turns a Region into its name and back through one table, where a name's position is its
// enumerator's value, so the order here must match Region's; an unlisted name yields nullopt.
constexpr std::array<std::string_view, 2> kRegionNames{"search", "whole"};

template <typename Value, std::size_t Count>
std::optional<Value> Named(const std::array<std::string_view, Count>& names,
                           std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i)
        if (names[i] == name)
            return static_cast<Value>(i);
    return std::nullopt;
}

} // namespace

std::string_view NameOf(Region region) {
    return kRegionNames[static_cast<std::size_t>(region)];
}

std::optional<Region> RegionNamed(std::string_view name) {
    return Named<Region>(kRegionNames, name);
}
