// SPDX-License-Identifier: MIT
#include "mazefile/ReplacingFile.h"

#include "mazefile/NativeFile.h"

#include <cerrno>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int error) {
    throw std::system_error(error ? error : EIO, std::generic_category());
}

// A name next to `target` that no file has yet, most likely, for a
// temporary file.
fs::path FreshName(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string suffix = ".saving~";
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4)
        suffix += digits[bits & 15];
    fs::path name = target;
    name += suffix;
    return name;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& path, Temporary kind) {
    std::error_code error;
    // Through a link, the file it names is replaced, not the link.
    target_ = NativeFile::PathOf(path);
    if (fs::is_symlink(target_, error)) {
        target_ = fs::weakly_canonical(target_, error);
        if (error || !fs::exists(target_, error))
            Fail(ENOENT);
    }

    const fs::file_status existing = fs::status(target_, error);
    if (fs::is_directory(existing))
        Fail(EISDIR);
    if (fs::exists(existing)) {
        replaces_ = true;
        permissions_ = existing.permissions();
#ifdef _WIN32
        if ((permissions_ & fs::perms::owner_write) == fs::perms::none)
            Fail(EACCES);
#else
        // Renaming needs only the folder's permission, but a file the user
        // may not write must stay as it is.
        if (::access(target_.c_str(), W_OK) != 0)
            Fail(errno);
        struct stat info {};
        if (::stat(target_.c_str(), &info) == 0) {
            owner_ = info.st_uid;
            group_ = info.st_gid;
        }
#endif
    }

#ifdef O_TMPFILE
    if (kind == Temporary::Unnamed) {
        // A new file gets the usual permissions, less the user's mask.
        const fs::path folder = target_.parent_path();
        int fd;
        do
            fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                        0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                ::close(fd);
                Fail(errno);
            }
            return;
        }
        // Fall back to a named temporary file only when the file system
        // cannot make a file without a name; any other error is real.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Fail(errno);
    }
#else
    (void)kind;
#endif
    OpenNamed();
}

void ReplacingFile::OpenNamed() {
    for (int tries = 0; tries < 100; ++tries) {
        const fs::path name = FreshName(target_);
#ifdef _WIN32
        file_ = NativeFile::Open(name, "wb");
        if (file_) {
            temporary_ = name;
            return;
        }
        Fail(errno);
#else
        const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary_ = name;
            if (!(file_ = ::fdopen(fd, "wb"))) {
                ::close(fd);
                Fail(errno);
            }
            return;
        }
        if (errno != EEXIST && errno != EINTR)
            Fail(errno);
#endif
    }
    Fail(EEXIST);
}

ReplacingFile::~ReplacingFile() {
    if (file_)
        std::fclose(file_);
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

void ReplacingFile::Append(const char* bytes, std::size_t size) {
    errno = 0;
    if (std::fwrite(bytes, 1, size, file_) != size)
        Fail(errno);
}

void ReplacingFile::Close() {
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0)
        Fail(errno);
}

void ReplacingFile::Commit() {
    errno = 0;
    if (std::fflush(file_) != 0)
        Fail(errno);
#ifndef _WIN32
    const int fd = fileno(file_);
    if (replaces_) {
        // The new file's permissions are the old one's, whatever the mask.
        if (::fchmod(fd, static_cast<mode_t>(permissions_)) != 0)
            Fail(errno);
        if (::geteuid() == 0)
            (void)!::fchown(fd, owner_, group_);
    }
#endif
    if (!NativeFile::SyncToDisk(file_))
        Fail(errno);

#ifndef _WIN32
    if (temporary_.empty()) {
        // The file without a name gets one: the target's itself when no file
        // stands there, or else a temporary one, renamed over the target.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        const auto link = [&](const fs::path& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        };
        if (!replaces_ && link(target_) == 0) {
            Close();
            return;
        }
        if (!replaces_ && errno != EEXIST)
            Fail(errno);
        for (int tries = 0; temporary_.empty() && tries < 100; ++tries) {
            const fs::path name = FreshName(target_);
            if (link(name) == 0)
                temporary_ = name;
            else if (errno != EEXIST)
                Fail(errno);
        }
        if (temporary_.empty())
            Fail(EEXIST);
    }
#endif
    Close();
#ifdef _WIN32
    if (replaces_) {
        std::error_code ignored;
        fs::permissions(temporary_, permissions_, ignored);
    }
#endif
    if (const int refused = NativeFile::Replace(temporary_, target_))
        Fail(refused);
    temporary_.clear();
}
