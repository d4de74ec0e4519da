// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class TPagrindineForm;

// What must hold of the main window between any two events, whatever came
// before: a known mode, the timer only in the walking mode, grids of the
// recorded sizes, a path of neighbouring cells inside the search region and
// within its buffers, and a 640 x 480 picture.
namespace MonkeyInvariants {

// The first invariant that does not hold, described; empty when all hold.
std::string Broken(TPagrindineForm& window);

} // namespace MonkeyInvariants
