// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliAnimation.h"

// animate's drawing, with Qt, in a program that links it: the frames the
// search inspector's Export animation makes, with the program's own
// textures, on Qt's offscreen platform unless another is asked for.
namespace GifAnimator {

// A CliAnimator.
std::string Write(const CliAnimation& animation, std::string& notes);

} // namespace GifAnimator
