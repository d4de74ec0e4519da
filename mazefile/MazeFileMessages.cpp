// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileMessages.h"

#include <cstring>

namespace MazeFileMessages {
namespace {

// Builds each message by joining fixed parts with the caller's values, and keeps no state. Paths
// go in between double quotes, unchanged.
std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

std::string NotAnInteger(std::string_view token) {
    // The fixed end starts with the closing quote, so the token "x" gives 'x' and an empty one
    // gives ''.
    return "'" + std::string(token) + std::string(kNotAnIntegerEnd);
}

std::string SizeRefusedEnd(std::int64_t maxCells) {
    return " is not allowed: sizes may not be negative and a maze may have at most " +
           std::to_string(maxCells) + " cells.";
}

std::string SizeRefused(std::int64_t columns, std::int64_t rows, std::int64_t maxCells) {
    // For -1 and 5 this starts "Error: maze size -1 x 5 is not allowed"; the sizes stand between
    // two parts that do not depend on them.
    return std::string(kSizeStart) + std::to_string(columns) + " x " + std::to_string(rows) +
           SizeRefusedEnd(maxCells);
}

std::string NoMemory(std::int64_t columns, std::int64_t rows) {
    return std::string(kNoMemoryStart) + std::to_string(columns) + " x " + std::to_string(rows) +
           " cells.";
}

std::string NoMemoryToRead(const std::string& path) {
    return "Error: not enough memory to read maze file " + Quoted(path) + ".";
}

std::string CannotOpen(const std::string& path, int error) {
    // The error number comes as an argument, so later changes to errno do not matter. The text of
    // strerror is copied at once, as a later call may overwrite it.
    return "Cannot open file " + Quoted(path) + ". " + std::strerror(error);
}

std::string CannotCreate(const std::string& path, int error) {
    return "Cannot create file " + Quoted(path) + ". " + std::strerror(error);
}

std::string NotAFile(const std::string& path) {
    return "Cannot open file " + Quoted(path) + ". Not a regular file";
}

std::string Changed(const std::string& path) {
    return "Cannot read file " + Quoted(path) + ". It changed while it was read";
}

std::string TooLarge(const std::string& path, std::int64_t maxBytes) {
    return "Error: maze file " + Quoted(path) + " is too large (at most " +
           std::to_string(maxBytes) + " bytes).";
}

} // namespace MazeFileMessages
