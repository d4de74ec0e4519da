// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// A regular, non-empty file mapped read-only for as long as this lives, on
// systems that map files (Linux); elsewhere, and for pipes, devices and empty
// files, nothing is mapped and the caller reads the file itself. Another
// program cutting the file short while it is mapped makes reading the lost
// pages fault (SIGBUS).
class MappedFile {
  public:
    MappedFile(int descriptor, std::int64_t maxBytes);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool ok() const { return bytes_.data() != nullptr; }
    // The file is larger than maxBytes; nothing was mapped.
    bool tooLarge() const { return tooLarge_; }
    std::string_view bytes() const { return bytes_; }

  private:
    std::string_view bytes_;
    bool tooLarge_ = false;
};
