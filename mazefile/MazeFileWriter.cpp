// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileWriter.h"

#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"

#include "mazefile/BlockRows.h"
#include "mazefile/DigitRows.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace MazeFileWriter {
namespace {

// Rows of one-digit cells go together, up to this many: each column is
// visited once for the block.
constexpr std::int32_t kDigitRows = 256;

// Writes "value," at `out` and returns the end.
char* PutNumber(char* out, std::int32_t value) {
    if (static_cast<std::uint32_t>(value) < 10) { // the usual cells, 0 to 9
        *out++ = static_cast<char>('0' + value);
    } else {
        out = std::to_chars(out, out + 11, value).ptr;
    }
    *out++ = ',';
    return out;
}

// Writes "a,b,c,d," for four values of one digit each at `out`; false, with
// nothing written, for any other values.
bool PutFourDigits(char* out, const std::int32_t* values) {
    if constexpr (std::endian::native != std::endian::little)
        return false;
    const auto digit = [values](int i) { return static_cast<std::uint32_t>(values[i]); };
    if (std::max({digit(0), digit(1), digit(2), digit(3)}) >= 10)
        return false;
    std::uint64_t text = digit(0) | std::uint64_t(digit(1)) << 16 | std::uint64_t(digit(2)) << 32 |
                         std::uint64_t(digit(3)) << 48;
    text += 0x2C30 * std::uint64_t{0x0001000100010001}; // '0' + digit, ','
    std::memcpy(out, &text, sizeof text);
    return true;
}

char* PutLineEnd(char* out) {
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Encodes the file text of `map` piece by piece, handing each piece to
// `put(const char*, std::size_t)`, which returns false to stop.
template <typename Put> bool Encode(const Grid& map, Put put) {
    // Room for the longest piece written at once: "-2147483648," or CR LF.
    constexpr std::ptrdiff_t kRoom = 14;
    const std::int32_t columns = map.columns();
    const std::int32_t blockRows = std::min(BlockRows(columns), map.rows());
    // Rows for the cell-by-cell way, made when first needed.
    std::vector<std::int32_t> block;
    // Room for a block of one-digit rows, within 1 to 4 MiB: shorter blocks
    // read each column in runs too short for the processor to stream. No
    // larger than the longest text the map can give, so a small map costs a
    // small buffer.
    const std::size_t digitLine = DigitLineLength(columns);
    const std::int64_t longest =
        2 * kRoom + std::int64_t{map.rows()} * (std::int64_t{columns} * 12 + 2);
    const std::int64_t roomy = std::clamp<std::int64_t>(
        kDigitRows * static_cast<std::int64_t>(digitLine) + kRoom, 1 << 20, 4 << 20);
    std::vector<char> text(static_cast<std::size_t>(std::min(longest, roomy)));
    char* const limit = text.data() + text.size() - kRoom;
    char* out = PutLineEnd(PutNumber(PutNumber(text.data(), columns), map.rows()));
    // Hands the text so far on unless `needed` more bytes fit before the
    // limit; the last value or line end written may have passed it.
    const auto makeRoom = [&](std::ptrdiff_t needed) {
        if (limit - out >= needed)
            return true;
        const bool taken = put(text.data(), static_cast<std::size_t>(out - text.data()));
        out = text.data();
        return taken;
    };

    // Rows of one-digit cells go a block at a time, as many as the buffer
    // holds, in whole sixteens of rows where it holds that many (the rest of
    // a sixteen goes cell by cell); none when not even one line fits.
    auto digitBlock = static_cast<std::int32_t>(
        std::min<std::size_t>(kDigitRows, (text.size() - kRoom) / digitLine));
    if (digitBlock > 16)
        digitBlock -= digitBlock % 16;
    // The rows before this one are written value by value: those of a block
    // found to hold a cell other than 0 to 9, or every row when no block of
    // one-digit rows fits.
    std::int32_t plainUntil = digitBlock > 0 ? 0 : map.rows();
    for (std::int32_t y = 0; y < map.rows();) {
        if (y >= plainUntil) {
            const std::int32_t digitRows = std::min(digitBlock, map.rows() - y);
            if (!makeRoom(static_cast<std::ptrdiff_t>(digitRows * digitLine)))
                return false;
            if (char* const end = PutDigitRows(out, map, y, digitRows)) {
                out = end;
                y += digitRows;
                continue;
            }
            plainUntil = y + digitRows;
        }
        const std::int32_t count = std::min(blockRows, plainUntil - y);
        block.resize(static_cast<std::size_t>(blockRows) * columns);
        map.ReadRows(y, count, block.data());
        // Counted by row number rather than by position in the block: with no
        // columns every row starts at the same place, and each row still
        // needs its line end.
        for (std::int32_t r = 0; r < count; ++r) {
            const std::int32_t* row = block.data() + r * std::size_t(columns);
            for (std::int32_t x = 0; x < columns;) {
                if (!makeRoom(1))
                    return false;
                if (columns - x >= 4 && PutFourDigits(out, row + x)) {
                    out += 8;
                    x += 4;
                } else {
                    out = PutNumber(out, row[x++]);
                }
            }
            if (!makeRoom(1))
                return false;
            out = PutLineEnd(out);
        }
        y += count;
    }
    return put(text.data(), static_cast<std::size_t>(out - text.data()));
}

} // namespace

bool Stream(std::FILE* file, const Grid& map) {
    return Encode(map,
                  [file](const char* bytes, std::size_t size) {
                      return std::fwrite(bytes, 1, size, file) == size;
                  }) &&
           std::fflush(file) == 0;
}

std::string Text(const Grid& map) {
    std::string text;
    Encode(map, [&text](const char* bytes, std::size_t size) {
        text.append(bytes, size);
        return true;
    });
    return text;
}

void Write(const std::string& path, const Grid& map, ReplacingFile::Temporary temporary) {
    try {
        ReplacingFile file(path, temporary);
        Encode(map, [&file](const char* bytes, std::size_t size) {
            file.Append(bytes, size);
            return true;
        });
        file.Commit();
    } catch (const std::system_error& error) {
        throw MazeFileError(MazeFileMessages::CannotCreate(path, error.code().value()));
    }
}

} // namespace MazeFileWriter
