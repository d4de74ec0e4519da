// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a maze file as lines. A UTF-8 or UTF-16 byte-order mark is
// decoded and dropped, a NUL ends the text, and lines end with CR LF, LF or
// CR. A final line break does not make an extra line; every further one does.
class MazeText {
  public:
    // `bytes` must outlive the text.
    explicit MazeText(std::string_view bytes);
    MazeText(const MazeText&) = delete;
    MazeText& operator=(const MazeText&) = delete;

    // Walks the lines in order, each without its line break.
    class LineReader {
      public:
        explicit LineReader(std::string_view text);
        // The next line; false after the last one.
        bool next(std::string_view& line);
        // The text from the next line on; empty after the last line.
        std::string_view rest() const { return pos_ < text_.size() ? text_.substr(pos_) : ""; }
        // Passes over the next line, known to be `length` bytes long (a line
        // break or the end of the text follows them), and its line break.
        void skip(std::size_t length);

      private:
        std::string_view text_;
        std::size_t pos_ = 0;
        std::size_t nextCr_ = 0;
        std::size_t nextLf_ = 0;
    };
    LineReader lines() const { return LineReader(text_); }

  private:
    std::string narrowed_; // the text of a UTF-16 file
    std::string_view text_;
};
