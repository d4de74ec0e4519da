// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class MazeModel;

// The sprite's walk along the found path: its position, its step per tick and
// the path point it heads for, in pixels. Each tick moves the sprite by its
// step and turns it at each path point towards the next.
class Walk {
  public:
    // Puts the sprite on point 0 of the maze's path, heading for point 1 at
    // the maze's walking speed if the path has one.
    void Prepare(const MazeModel& maze);

    // The arrival test and turn of one tick: a step that has reached or passed
    // the point it heads for stops, and once both have stopped the sprite
    // heads for the next point at the current walking speed. Past the last
    // entry of the path buffers the walk starts over from point 0. Returns
    // true when the sprite stands past the path's end (Atejo is then 1).
    bool PakeistiMashimaroEjimoKrypti(const MazeModel& maze);

    // One tick of the walk: moves the sprite by its step, then turns it.
    // Returns what the turn returns.
    bool Tick(const MazeModel& maze);

    // Top-left pixel of the sprite and its step per tick.
    std::int32_t MashimaroX = 0;
    std::int32_t MashimaroY = 0;
    std::int32_t MashimaroDX = 0;
    std::int32_t MashimaroDY = 0;
    // The path point the sprite walks to: its index and its pixel position.
    std::int32_t KelioPozicija = 0;
    std::int32_t KitasTaskasX = 0;
    std::int32_t KitasTaskasY = 0;
    // 1 once the sprite has walked the whole path.
    std::int32_t Atejo = 0;
    // Top-left pixel of the destination marker.
    std::int32_t MorkiukoX = 0;
    std::int32_t MorkiukoY = 0;
};
