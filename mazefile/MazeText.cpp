// SPDX-License-Identifier: MIT
#include "mazefile/MazeText.h"

#include <algorithm>
#include <cstring>

namespace {

// UTF-16 to single bytes: ASCII stays, anything else becomes '?' (it can
// never be part of a number), a NUL ends the text.
std::string NarrowFromUtf16(std::string_view bytes, bool bigEndian) {
    std::string narrow;
    narrow.reserve(bytes.size() / 2);
    // Starts at 2 to pass over the byte-order mark; an odd last byte has no partner and is
    // dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        if (unit == 0)
            break;
        if (unit >= 0xDC00 && unit < 0xE000)
            continue; // second half of a pair: the first already gave '?'
        narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return narrow;
}

// Gives the text's size, not npos, when `c` is missing, so next() can take the smaller of two
// results as the line's end.
std::size_t Find(std::string_view text, char c, std::size_t from) {
    if (from >= text.size())
        return text.size();
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

} // namespace

MazeText::MazeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // The view moves to the member string, which lives as long as this object.
        narrowed_ = NarrowFromUtf16(bytes, bytes[0] == '\xFE');
        bytes = narrowed_;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    text_ = bytes.substr(0, Find(bytes, '\0', 0));
}

MazeText::LineReader::LineReader(std::string_view text) : text_(text) {
    nextCr_ = Find(text_, '\r', 0);
    nextLf_ = Find(text_, '\n', 0);
}

bool MazeText::LineReader::next(std::string_view& line) {
    if (pos_ >= text_.size())
        return false;
    // Each position is searched again only once passed. In a file without CR, nextCr_ stays at the
    // text's size, so the rest is not scanned anew for every line.
    if (nextCr_ < pos_)
        nextCr_ = Find(text_, '\r', pos_);
    if (nextLf_ < pos_)
        nextLf_ = Find(text_, '\n', pos_);
    const std::size_t end = std::min(nextCr_, nextLf_);
    line = text_.substr(pos_, end - pos_);
    skip(end - pos_);
    return true;
}

// With "ab\r\ncd" at 0, skip(2) finds CR at 2 and LF at 3 and moves to 4. After a last line
// without a break, pos_ ends one past the size, hence the bounds checks in next() and rest().
void MazeText::LineReader::skip(std::size_t length) {
    const std::size_t end = pos_ + length;
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}
