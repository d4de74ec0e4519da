// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What the walk reads of the found path: the model's path buffers, which
// stay the model's, and the sizes that turn cells into pixels. The model
// gives one (MazeModel::PathToWalk) each time the walk needs it, so that a
// speed changed during the walk counts from its next point on.
struct WalkPath {
    // KelioX and KelioY: points 0 (start) to `length` (destination).
    const std::int32_t* x = nullptr;
    const std::int32_t* y = nullptr;
    // KelioIlgis: the index of the path's last point.
    std::int32_t length = 0;
    // The number of points the buffers hold.
    std::int32_t capacity = 0;
    // LangelioDydis: a cell's side in pixels.
    std::int32_t cellSize = 0;
    // JudejimoGreitis: pixels per tick along each axis.
    std::int32_t speed = 0;
};

// The sprite's walk along the found path: its position, its step per tick and
// the path point it heads for, in pixels. Each tick moves the sprite by its
// step and turns it at each path point towards the next.
class Walk {
  public:
    // Puts the sprite on point 0 of the path, heading for point 1 at the
    // path's walking speed if the path has one.
    void Prepare(const WalkPath& path);

    // The arrival test and turn of one tick: a step that has reached or passed
    // the point it heads for stops, and once both have stopped the sprite
    // heads for the next point at the current walking speed. Past the last
    // entry of the path buffers the walk starts over from point 0. Returns
    // true when the sprite stands past the path's end (Atejo is then 1).
    bool PakeistiMashimaroEjimoKrypti(const WalkPath& path);

    // One tick of the walk: moves the sprite by its step, then turns it.
    // Returns what the turn returns.
    bool Tick(const WalkPath& path);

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
