// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// A maze file that cannot be read or written at all: the message says why
// and is meant for the user. The maze is left as it was.
class MazeFileError : public std::runtime_error {
  public:
    explicit MazeFileError(const std::string& message, bool noMemory = false);

    // The memory to read the file ran out: the file itself may be sound.
    bool noMemory() const { return noMemory_; }

  private:
    bool noMemory_;
};
