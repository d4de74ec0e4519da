// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

// A new text for the file at a path that appears there whole or not at all.
// The bytes go to a file without a name in the target's folder (a named
// temporary one where the system cannot make such files); Commit links it
// into place in one step. Until then, and when anything fails, the former
// file stays as it was, and nothing is left behind by a failure or by the
// program being killed (a named temporary file then stays only between its
// naming and the final rename). Errors are thrown as std::system_error.
class ReplacingFile {
  public:
    enum class Temporary { Unnamed, Named };
    // Refuses a folder, a link that names nothing, and an existing file the
    // user may not write; otherwise opens the temporary file. With
    // Temporary::Named it always uses a named temporary file, as it does on
    // systems without unnamed files, so that this way can be tested anywhere.
    explicit ReplacingFile(const std::string& path, Temporary kind = Temporary::Unnamed);
    ~ReplacingFile(); // discards the text unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void Append(const char* bytes, std::size_t size);
    // Puts the text on disk and in the target's place; an existing target's
    // permissions (and, for root, its owner) pass to the new file.
    void Commit();

  private:
    void OpenNamed();
    void Close();

    std::filesystem::path target_;    // the path written, links resolved
    std::filesystem::path temporary_; // the temporary file's name, empty while it has none
    std::FILE* file_ = nullptr;
    bool replaces_ = false; // a file stands at the target
    std::filesystem::perms permissions_{};
    unsigned owner_ = 0, group_ = 0;
};
