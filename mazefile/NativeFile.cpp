/*
 * Opens, flushes and renames files through one set of functions with a Windows and a POSIX body.
 * On Windows names pass through Widen to become UTF-16, while POSIX takes the bytes unchanged.
 * Failures of Replace come back as errno values on both, which ReplacingFile throws on.
 */
#include "mazefile/NativeFile.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <string_view>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace NativeFile {

#ifdef _WIN32

namespace {

std::wstring Widen(std::string_view text) {
    if (text.empty())
        return {};
    // The first call only measures. The length is passed explicitly, so no terminating NUL is
    // counted; a length of 0 would be an error, hence the early return.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

} // namespace

std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::path(Widen(name));
}

std::FILE* Open(const std::filesystem::path& path, const char* mode) {
    return _wfopen(path.c_str(), Widen(mode).c_str());
}

// Reaches only what stdio has already handed over, so the caller must fflush first, as
// ReplacingFile::Commit does.
bool SyncToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

int Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // rename() on Windows refuses an existing target.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    default:
        return EIO;
    }
}

#else

std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::path(name);
}

std::FILE* Open(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool SyncToDisk(std::FILE* file) {
    return ::fsync(fileno(file)) == 0;
}

int Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    // 0 after a successful rename, otherwise the errno value.
    return error.value();
}

#endif

} // namespace NativeFile
