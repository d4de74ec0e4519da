// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileReader.h"

#include "mazefile/BlockRows.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeText.h"
#include "mazefile/NativeFile.h"
#include "model/Notifier.h"
#include "speed/ZeroedAllocator.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace MazeFileReader {
namespace {

// The next value of a line: the text before the first "," is the token, and it and the
// comma leave the line; with no comma left the token is empty.
std::string_view NextToken(std::string_view& rest) {
    const void* comma = std::memchr(rest.data(), ',', rest.size());
    if (!comma)
        return {};
    const auto length = static_cast<std::size_t>(static_cast<const char*>(comma) - rest.data());
    const std::string_view token = rest.substr(0, length);
    rest.remove_prefix(length + 1);
    return token;
}

// ToInt without the message: false when the token is not an int32.
bool ParseInt(std::string_view token, std::int32_t& value) {
    std::size_t i = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (negative)
        i = 1;
    if (i == token.size() || token.size() - i > 10)
        return false;
    std::int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(token[i]) - '0';
        if (digit > 9)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

// Reads the first `columns` values of a row line into `row`. From the first
// value that does not read on, the row holds 0 and false is returned.
bool ParseRow(std::string_view line, std::int32_t* row, std::int32_t columns) {
    const char* at = line.data();
    const char* const end = at + line.size();
    for (std::int32_t x = 0; x < columns; ++x) {
        // Most values are one digit.
        if (end - at >= 2 && at[1] == ',' && static_cast<unsigned char>(at[0] - '0') < 10) {
            row[x] = at[0] - '0';
            at += 2;
            continue;
        }
        const char* const token = at;
        while (at != end && *at != ',')
            ++at;
        // No comma left: the token is empty.
        if (at == end || !ParseInt(std::string_view(token, at - token), row[x])) {
            std::fill(row + x, row + columns, 0);
            return false;
        }
        ++at;
    }
    return true;
}

// The common row, read fast: every value one digit, and the line break (or
// the end of the text) right after the last one needed. Reads `columns`
// values from the start of `text` into `row` and returns where the row's
// line ends; nullptr, with `row` in any state, when the row is not such a row.
const char* ReadPlainRow(std::string_view text, std::int32_t* row, std::int32_t columns) {
    const char* at = text.data();
    const char* const end = at + text.size();
    std::int32_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four values at a time: the eight bytes "d,d,d,d," read as one
        // 64-bit group are four 16-bit lanes, each a digit in its low byte and
        // its comma in the high one.
        constexpr std::uint64_t kLanes = 0x0001000100010001;
        for (; columns - x >= 4 && end - at >= 8; x += 4, at += 8) {
            std::uint64_t group;
            std::memcpy(&group, at, sizeof group);
            const std::uint64_t digits = group & 0xFF * kLanes;
            // Every high byte must be a comma and every low byte c a digit.
            // For each lane at once: 0x100 + c - '0' keeps bit 8 only when
            // c >= '0', and c + 0x46 reaches bit 7 or 8 only when c > '9'.
            if ((group & ~digits) != ',' * kLanes * 0x100 ||
                (((digits | 0x100 * kLanes) - '0' * kLanes) & 0x100 * kLanes) != 0x100 * kLanes ||
                ((digits + 0x46 * kLanes) & 0x180 * kLanes) != 0)
                break;
            // The digits' values, each 16-bit lane widened to a 32-bit cell,
            // two cells to each 64-bit store.
            const std::uint64_t values = digits - '0' * kLanes;
            const auto pair = [](std::uint64_t lanes) {
                return (lanes & 0xFFFF) | (lanes & 0xFFFF0000) << 16;
            };
            const std::uint64_t pairs[2] = {pair(values), pair(values >> 32)};
            std::memcpy(row + x, pairs, sizeof pairs);
        }
    }
    for (; x < columns; ++x, at += 2) {
        if (end - at < 2 || at[1] != ',' || static_cast<unsigned char>(at[0] - '0') > 9)
            return nullptr;
        row[x] = at[0] - '0';
    }
    return at == end || *at == '\r' || *at == '\n' ? at : nullptr;
}

// Reads the next map.rows() lines into the map, listing the rows that do
// not read whole. False when the text has fewer lines.
bool ReadRows(MazeText::LineReader& lines, Grid& map, std::vector<std::int32_t>& badRows) {
    const std::int32_t columns = map.columns();
    // A block has no more rows than the map, which matters because a header
    // may ask for many columns and no rows.
    const std::int32_t blockRows = std::min(BlockRows(columns), map.rows());
    std::vector<std::int32_t> block;
    try {
        block.resize(static_cast<std::size_t>(blockRows) * columns);
    } catch (const std::bad_alloc&) {
        throw MazeFileError(MazeFileMessages::NoMemory(columns, map.rows()), true);
    }
    std::string_view line;
    for (std::int32_t y = 0; y < map.rows(); y += blockRows) {
        const std::int32_t count = std::min(blockRows, map.rows() - y);
        for (std::int32_t r = 0; r < count; ++r) {
            std::int32_t* const row = block.data() + static_cast<std::size_t>(r) * columns;
            const std::string_view rest = lines.rest();
            if (const char* lineEnd = ReadPlainRow(rest, row, columns); lineEnd && !rest.empty()) {
                lines.skip(static_cast<std::size_t>(lineEnd - rest.data()));
                continue;
            }
            if (!lines.next(line))
                return false;
            if (!ParseRow(line, row, columns))
                badRows.push_back(y + r);
        }
        map.WriteRows(y, count, block.data());
    }
    return true;
}

} // namespace

std::int32_t ToInt(std::string_view token) {
    std::int32_t value = 0;
    if (!ParseInt(token, value))
        throw MazeFileError(MazeFileMessages::NotAnInteger(token));
    return value;
}

std::optional<Grid> Parse(std::string_view bytes, Notifier& notifier,
                          std::vector<std::int32_t>* badRows) {
    const MazeText text(bytes);
    auto lines = text.lines();
    std::string_view line;
    if (!lines.next(line))
        throw MazeFileError(std::string(MazeFileMessages::kEmpty));

    std::string_view header = line;
    const std::int32_t columns = ToInt(NextToken(header));
    const std::int32_t rows = ToInt(NextToken(header));
    if (columns < 0 || rows < 0 || columns > kMaxCells || rows > kMaxCells ||
        std::int64_t{columns} * rows > kMaxCells)
        throw MazeFileError(MazeFileMessages::SizeRefused(columns, rows, kMaxCells));

    // The rows are read in the same pass that counts them; what went wrong
    // in them is told only once the count is right.
    Grid map;
    try {
        map = Grid(columns, rows);
    } catch (const std::bad_alloc&) {
        throw MazeFileError(MazeFileMessages::NoMemory(columns, rows), true);
    }
    std::vector<std::int32_t> bad;
    if (!ReadRows(lines, map, bad) || lines.next(line)) {
        notifier.ShowMessage(std::string(MazeFileMessages::kRowCount));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < bad.size(); ++i)
        notifier.ShowMessage(std::string(MazeFileMessages::kBadRow));
    if (badRows)
        *badRows = std::move(bad);
    return map;
}

namespace {

#ifdef _WIN32

// The whole file, read in chunks to its end whatever size the system gave
// for it.
Bytes Load(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        NativeFile::Open(NativeFile::PathOf(path), "rb"), &std::fclose);
    if (!file)
        throw MazeFileError(MazeFileMessages::CannotOpen(path, errno));
    Bytes bytes;
    char chunk[1 << 14];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        if (static_cast<std::int64_t>(bytes.size() + got) > kMaxFileBytes)
            throw MazeFileError(MazeFileMessages::TooLarge(path, kMaxFileBytes));
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (std::ferror(file.get()))
        throw MazeFileError(MazeFileMessages::CannotOpen(path, errno ? errno : EIO));
    return bytes;
}

#else

// The file's bytes, as many as its size says when it is opened.
Bytes Load(const std::string& path) {
    const auto fail = [&path](int error) {
        return MazeFileError(MazeFileMessages::CannotOpen(path, error));
    };
    // Opened without blocking, because opening a pipe for reading would
    // otherwise wait until something writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw fail(errno);
    const struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    // Only a plain file has a size to read up to: a pipe or a device may
    // never end.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw fail(errno);
    if (S_ISDIR(info.st_mode))
        throw fail(EISDIR);
    if (!S_ISREG(info.st_mode))
        throw MazeFileError(MazeFileMessages::NotAFile(path));
    if (info.st_size > kMaxFileBytes)
        throw MazeFileError(MazeFileMessages::TooLarge(path, kMaxFileBytes));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // The buffer comes as fresh zero pages, so the read itself is the only
    // pass that fills it. It has one byte more than the size: when that byte
    // is read too, the file grew meanwhile.
    Bytes bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw fail(errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got != static_cast<std::size_t>(info.st_size))
        throw MazeFileError(MazeFileMessages::Changed(path));
    bytes.resize(got);
    return bytes;
}

#endif

} // namespace

Bytes ReadBytes(const std::string& path) {
    try {
        return Load(path);
    } catch (const std::bad_alloc&) {
        throw MazeFileError(MazeFileMessages::NoMemoryToRead(path), true);
    }
}

std::optional<Grid> Read(const std::string& path, Notifier& notifier,
                         std::vector<std::int32_t>* badRows) {
    const Bytes bytes = ReadBytes(path);
    return Parse(std::string_view(bytes.data(), bytes.size()), notifier, badRows);
}

} // namespace MazeFileReader
