// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

// What the page lists and shows without a maze: the examples built into the
// module, the searches and generators with their command-line names, the
// search region and the result message.
namespace EngineCatalogue {

// Where the build puts the example mazes in the module's file system.
inline constexpr const char* kExampleFolder = "/examples";

// [{file, title, text, start, destination, settings}] in the menu's order.
emscripten::val examples();
// The example maze file's bytes (Uint8Array); null for a name not listed.
emscripten::val exampleBytes(const std::string& file);
// [{name, frontier, values, shortest, complete, depthLimited, ownSettings}].
emscripten::val searches();
emscripten::val generators();
// {lastColumn, lastRow}.
emscripten::val searchRegion();
std::string resultMessage(bool found, std::int32_t length);
std::int32_t stepLimit();

} // namespace EngineCatalogue
