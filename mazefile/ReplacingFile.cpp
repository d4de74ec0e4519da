#include "mazefile/ReplacingFile.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(int error) {
    throw std::system_error(error, std::generic_category());
}

// A name next to `target` that no file has yet, for a temporary file.
std::string FreshName(const std::string& target) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name = target + ".saving~";
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4)
        name += digits[bits & 15];
    return name;
}

// Runs `call` until it is not interrupted by a signal.
template <typename Call> auto Retrying(Call call) {
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& path, Temporary kind) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Through a link, the file it names is replaced, not the link.
    target_ = path;
    if (fs::is_symlink(path, error)) {
        target_ = fs::weakly_canonical(path, error).string();
        if (error || !fs::exists(target_, error))
            Fail(ENOENT);
    }

    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            Fail(EISDIR);
        // Renaming needs only the folder's permission, but a file the user
        // may not write must stay as it is.
        if (::access(target_.c_str(), W_OK) != 0)
            Fail(errno);
        replaces_ = true;
        mode_ = existing.st_mode & 07777;
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
    } else if (errno != ENOENT) {
        Fail(errno);
    }

    // A new file gets the usual permissions, less the user's mask.
    const mode_t mode = replaces_ ? mode_ : 0666;
#ifdef O_TMPFILE
    const fs::path folder = fs::path(target_).parent_path();
    if (kind == Temporary::Unnamed) {
        fd_ = Retrying([&] {
            return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                          mode);
        });
        if (fd_ >= 0)
            return;
        // Only where the file system cannot make a file without a name.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Fail(errno);
    }
#else
    (void)kind;
#endif
    for (int tries = 0; fd_ < 0 && tries < 100; ++tries) {
        temporary_ = FreshName(target_);
        fd_ = Retrying([&] {
            return ::open(temporary_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        });
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        const int reason = errno;
        temporary_.clear();
        Fail(reason);
    }
}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void ReplacingFile::Append(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = Retrying([&] { return ::write(fd_, bytes, size); });
        if (written < 0)
            Fail(errno);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void ReplacingFile::Commit() {
    if (replaces_) {
        // The new file's permissions are the old one's, whatever the mask.
        if (::fchmod(fd_, mode_) != 0)
            Fail(errno);
        if (::geteuid() == 0)
            (void)::fchown(fd_, owner_, group_);
    }
    if (::fsync(fd_) != 0)
        Fail(errno);

    if (temporary_.empty()) {
        // The file without a name gets one: the target's itself when no file
        // stands there, or else a temporary one, renamed over the target.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        const auto link = [&](const std::string& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        };
        if (!replaces_ && link(target_) == 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (!replaces_ && errno != EEXIST)
            Fail(errno);
        for (int tries = 0; temporary_.empty() && tries < 100; ++tries) {
            const std::string name = FreshName(target_);
            if (link(name) == 0)
                temporary_ = name;
            else if (errno != EEXIST)
                Fail(errno);
        }
        if (temporary_.empty())
            Fail(EEXIST);
    }
    if (::close(fd_) != 0) {
        fd_ = -1;
        Fail(errno);
    }
    fd_ = -1;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        Fail(errno);
    temporary_.clear();
}
