// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// The direction table: left, up, right, down. Turning right adds 1.
inline constexpr std::array<std::int32_t, 4> kStepX{-1, 0, 1, 0};
inline constexpr std::array<std::int32_t, 4> kStepY{0, -1, 0, 1};
