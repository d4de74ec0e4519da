#include "mazefile/MazeText.h"

#include <algorithm>
#include <cstring>

namespace {

bool StartsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::string_view(bytes).substr(0, prefix.size()) == prefix;
}

// UTF-16 to single bytes: ASCII stays, anything else becomes '?' (it can
// never be part of a number), a NUL ends the text.
std::string NarrowFromUtf16(const std::string& bytes, bool bigEndian) {
    std::string narrow;
    narrow.reserve(bytes.size() / 2);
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

std::size_t Find(std::string_view text, char c, std::size_t from) {
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

std::size_t Count(std::string_view text, char c) {
    std::size_t count = 0;
    for (std::size_t at = Find(text, c, 0); at < text.size(); at = Find(text, c, at + 1))
        ++count;
    return count;
}

} // namespace

MazeText::MazeText(std::string bytes) {
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        bytes_ = NarrowFromUtf16(bytes, bytes[0] == '\xFE');
    } else {
        bytes_ = std::move(bytes);
        if (StartsWith(bytes_, "\xEF\xBB\xBF"))
            begin_ = 3;
    }
    length_ = Find(bytes_, '\0', begin_) - begin_;

    // Every LF is a break, and so is every CR that no LF follows.
    const std::string_view all = text();
    std::size_t breaks = Count(all, '\n');
    for (std::size_t at = Find(all, '\r', 0); at < all.size(); at = Find(all, '\r', at + 1))
        if (at + 1 == all.size() || all[at + 1] != '\n')
            ++breaks;
    const bool endsWithBreak = !all.empty() && (all.back() == '\n' || all.back() == '\r');
    lineCount_ = all.empty() ? 0 : breaks + (endsWithBreak ? 0 : 1);
}

MazeText::LineReader::LineReader(std::string_view text) : text_(text) {
    nextCr_ = Find(text_, '\r', 0);
    nextLf_ = Find(text_, '\n', 0);
}

bool MazeText::LineReader::next(std::string_view& line) {
    if (pos_ >= text_.size())
        return false;
    if (nextCr_ < pos_)
        nextCr_ = Find(text_, '\r', pos_);
    if (nextLf_ < pos_)
        nextLf_ = Find(text_, '\n', pos_);
    const std::size_t end = std::min(nextCr_, nextLf_);
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    return true;
}
