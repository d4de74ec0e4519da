// SPDX-License-Identifier: MIT
#pragma once

#include "examples/Example.h"

#include <filesystem>
#include <string_view>
#include <vector>

// The index of the example mazes: a text file beside them with one block of
// "key: value" lines per example, blocks apart by blank lines, in the order
// they are listed. Keys: file, title, start, destination ("X,Y"), search (a
// search's name as the command line takes it), distance-order and
// loop-elimination ("yes" or "no", for the depth-first search; yes when left
// out), region ("search" or "whole"; search when left out) and text. A line
// that starts with a blank goes on with the value above it; lines that start
// with "#" are comments.
namespace ExampleIndex {

inline constexpr std::string_view kFileName = "examples.index";

// The examples listed in `text`, without their paths. Throws
// ExampleIndexError, naming the line, for an unknown or repeated key, a bad
// value, a file name that is not a plain name in the folder, or a block
// without a file, title, start, destination, search or text.
std::vector<Example> Parse(std::string_view text);

// The examples listed in the index in `folder`, with their paths. Throws
// ExampleIndexError when the index cannot be read or is bad.
std::vector<Example> Read(const std::filesystem::path& folder);

} // namespace ExampleIndex
