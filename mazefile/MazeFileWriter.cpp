#include "mazefile/MazeFileWriter.h"

#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"

#include "mazefile/BlockRows.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace MazeFileWriter {
namespace {

// Writes "value," at `out` and returns the end.
char* PutNumber(char* out, std::int32_t value) {
    if (static_cast<std::uint32_t>(value) < 10) { // the cells a map holds
        *out++ = static_cast<char>('0' + value);
    } else {
        out = std::to_chars(out, out + 11, value).ptr;
    }
    *out++ = ',';
    return out;
}

char* PutLineEnd(char* out) {
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Encodes the file text of `map` piece by piece, handing each piece to
// `put(const char*, std::size_t)`, which returns false to stop.
template <typename Put> bool Encode(const Grid& map, Put put) {
    constexpr std::ptrdiff_t kRoom = 14; // "-2147483648," or CR LF
    const std::int32_t columns = map.columns();
    const std::int32_t blockRows = BlockRows(columns);
    std::vector<std::int32_t> block(static_cast<std::size_t>(blockRows) * columns);
    std::vector<char> text(1 << 16);
    char* const limit = text.data() + text.size() - kRoom;
    char* out = PutLineEnd(PutNumber(PutNumber(text.data(), columns), map.rows()));
    // Hands the text so far on when it nears the buffer's end.
    const auto makeRoom = [&] {
        if (out < limit)
            return true;
        const bool taken = put(text.data(), static_cast<std::size_t>(out - text.data()));
        out = text.data();
        return taken;
    };

    for (std::int32_t y = 0; y < map.rows(); y += blockRows) {
        const std::int32_t count = std::min(blockRows, map.rows() - y);
        map.ReadRows(y, count, block.data());
        // By row number: with no columns every row starts at the same place,
        // and each still needs its line end.
        for (std::int32_t r = 0; r < count; ++r) {
            const std::int32_t* row = block.data() + r * std::size_t(columns);
            for (std::int32_t x = 0; x < columns; ++x) {
                if (!makeRoom())
                    return false;
                out = PutNumber(out, row[x]);
            }
            if (!makeRoom())
                return false;
            out = PutLineEnd(out);
        }
    }
    return put(text.data(), static_cast<std::size_t>(out - text.data()));
}

bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    (void)file;
    return true;
#else
    return ::fsync(fileno(file)) == 0;
#endif
}

// The reason an existing `target` may not be replaced, or 0 when it may (or
// does not exist yet).
int RefusedTarget(const std::filesystem::path& target) {
    std::error_code ignored;
    if (std::filesystem::is_directory(target, ignored))
        return EISDIR;
#ifndef _WIN32
    if (std::filesystem::exists(target, ignored) && ::access(target.c_str(), W_OK) != 0)
        return errno;
#endif
    return 0;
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

void Write(const std::string& path, const Grid& map) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Through a link, the file it names is replaced, not the link.
    const fs::path target =
        fs::is_symlink(path, ignored) ? fs::weakly_canonical(path, ignored) : fs::path(path);
    const fs::path temporary = fs::path(target.string() + ".saving~");

    const auto fail = [&path](int error) {
        return MazeFileError(MazeFileMessages::CannotCreate(path, error));
    };
    // Replacing the file by renaming needs only the folder's permission; a
    // file the user may not write (or a folder) must stay as it is.
    if (const int refused = RefusedTarget(target))
        throw fail(refused);
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file)
        throw fail(errno);
    errno = 0;
    const bool written = Stream(file, map) && SyncToDisk(file);
    const int error = errno ? errno : EIO;
    if (std::fclose(file) != 0 || !written) {
        fs::remove(temporary, ignored);
        throw fail(written ? (errno ? errno : EIO) : error);
    }

    // An existing file keeps its permissions.
    const fs::file_status existing = fs::status(target, ignored);
    if (fs::exists(existing))
        fs::permissions(temporary, existing.permissions(), ignored);

    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        fs::remove(temporary, ignored);
        throw fail(renamed.value());
    }
}

} // namespace MazeFileWriter
