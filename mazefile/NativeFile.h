#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// Where the maze file code meets the operating system's file names. Names
// are passed around as std::string: the bytes as given on POSIX systems,
// UTF-8 on Windows, where the system wants them wide.
namespace NativeFile {

// The path named by `name`.
std::filesystem::path PathOf(const std::string& name);

// std::fopen for a path that may hold any character the system allows.
std::FILE* Open(const std::filesystem::path& path, const char* mode);

// Flushes what the system holds of `file` to the disk; false when that fails.
bool SyncToDisk(std::FILE* file);

// Renames `from` to `to` in one step, replacing a file that `to` names.
// Returns 0, or an errno value saying why not.
int Replace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace NativeFile
