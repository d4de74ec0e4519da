// SPDX-License-Identifier: MIT
#include "mazefile/MappedFile.h"

#ifdef __linux__
#include <sys/mman.h>
#include <sys/stat.h>
#endif

// Maps the whole file in the constructor and unmaps it in the destructor. Each early return leaves
// bytes_ with null data, which ok() takes as nothing mapped. The descriptor is not closed here and
// stays the caller's.
MappedFile::MappedFile(int descriptor, std::int64_t maxBytes) {
#ifdef __linux__
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return;
    if (status.st_size > maxBytes) {
        tooLarge_ = true;
        return;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // Every page read in at once, not one fault at a time.
    void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (at != MAP_FAILED)
        bytes_ = std::string_view(static_cast<const char*>(at), size);
#else
    (void)descriptor;
    (void)maxBytes;
#endif
}

MappedFile::~MappedFile() {
#ifdef __linux__
    // bytes_ keeps the exact address and length that munmap needs.
    if (ok())
        munmap(const_cast<char*>(bytes_.data()), bytes_.size());
#endif
}
