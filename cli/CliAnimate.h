// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliAnimation.h"

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli animate FILE --from X,Y --to X,Y [--algorithm SEARCH]
// [--region ...] [--no-distance-ordering] [--no-loop-elimination]
// [--first N] [--last N] [--speed N] [--cell PIXELS] [--no-caption] OUTPUT:
// the search as an animated GIF, drawn by the animator set with SetAnimator.
namespace CliAnimate {

// Runs animate with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns 0 once the GIF is written, otherwise
// kFailed after saying why.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The animator animate draws with; without one (a build without Qt), animate
// says that it is not in this build.
void SetAnimator(CliAnimator animator);

} // namespace CliAnimate
