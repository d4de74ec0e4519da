// SPDX-License-Identifier: MIT
#include "mazefile/ChangeFileExt.h"

namespace {
#ifdef _WIN32
// The last dot or separator decides: "a/b.x" has its extension replaced, while "a.b/c" ends in a
// plain name and gains one.
constexpr const char* kDotOrSeparator = ".\\/:";
#else
constexpr const char* kDotOrSeparator = "./";
#endif
} // namespace

std::string ChangeFileExt(const std::string& name, const std::string& extension) {
    const std::size_t last = name.find_last_of(kDotOrSeparator);
    if (last != std::string::npos && name[last] == '.')
        return name.substr(0, last) + extension;
    return name + extension;
}
