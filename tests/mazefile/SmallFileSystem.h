// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small file system of the test's own on `folder`, `size` bytes ("64k"),
// in a mount namespace of this process alone, to fill part way through a
// write. Returns why it cannot be had (for GTEST_SKIP), empty when mounted.
inline std::string MountSmallFileSystem(const std::filesystem::path& folder, const char* size) {
    if (::geteuid() != 0)
        return "mounting a small file system needs root";
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return {};
}

// The free blocks of the file system that holds `folder`.
inline unsigned long FreeBlocks(const std::filesystem::path& folder) {
    struct statvfs info {};
    ::statvfs(folder.c_str(), &info);
    return info.f_bfree;
}
