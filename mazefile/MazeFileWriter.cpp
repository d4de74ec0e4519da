#include "mazefile/MazeFileWriter.h"

#include "mazefile/MazeFileError.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace MazeFileWriter {
namespace {

void AppendNumber(std::string& out, std::int32_t value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
    out.push_back(',');
}

void AppendHeader(std::string& out, const Grid& map) {
    AppendNumber(out, map.columns());
    AppendNumber(out, map.rows());
    out.append("\r\n");
}

void AppendRow(std::string& out, const Grid& map, std::int32_t y) {
    for (std::int32_t x = 0; x < map.columns(); ++x)
        AppendNumber(out, map[x][y]);
    out.append("\r\n");
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Writes the text row by row, so that a large maze never stands in memory
// twice.
bool WriteText(std::FILE* file, const Grid& map) {
    std::string chunk;
    chunk.reserve(1 << 16);
    AppendHeader(chunk, map);
    for (std::int32_t y = 0; y < map.rows(); ++y) {
        AppendRow(chunk, map, y);
        if (chunk.size() >= (1 << 16)) {
            if (std::fwrite(chunk.data(), 1, chunk.size(), file) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size() &&
           std::fflush(file) == 0;
}

bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    (void)file;
    return true;
#else
    return ::fsync(fileno(file)) == 0;
#endif
}

} // namespace

std::string Text(const Grid& map) {
    std::string text;
    AppendHeader(text, map);
    for (std::int32_t y = 0; y < map.rows(); ++y)
        AppendRow(text, map, y);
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
        return MazeFileError("Cannot create file " + Quoted(path) + ". " + std::strerror(error));
    };
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file)
        throw fail(errno);
    errno = 0;
    const bool written = WriteText(file, map) && SyncToDisk(file);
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
