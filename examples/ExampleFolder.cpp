// SPDX-License-Identifier: MIT
#include "examples/ExampleFolder.h"

#include "examples/ExampleIndex.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#endif

namespace fs = std::filesystem;

namespace ExampleFolder {
namespace {

bool HoldsExamples(const fs::path& folder) {
    // With the error_code overload, a folder that is missing or cannot be entered counts as
    // holding no index and does not throw.
    std::error_code error;
    return fs::is_regular_file(folder / ExampleIndex::kFileName, error);
}

} // namespace

std::vector<fs::path> Places(const fs::path& programFolder) {
    std::vector<fs::path> places;
    if (!programFolder.empty()) {
        // Absolute, so that what is listed opens from any working folder.
        std::error_code error;
        const fs::path folder = fs::absolute(programFolder, error);
        // From /opt/x/bin this gives /opt/x/share/orvanta/examples: lexically_normal drops
        // "bin/.." by text alone, without asking the disk.
        places.push_back(
            ((error ? programFolder : folder) / ".." / "share" / "orvanta" / "examples")
                .lexically_normal());
    }
    places.emplace_back(ORVANTA_EXAMPLES_INSTALL_DIR);
    return places;
}

fs::path Find(const fs::path& programFolder) {
    for (const fs::path& place : Places(programFolder))
        if (HoldsExamples(place))
            return place;
    return {};
}

fs::path Find() {
    return Find(ProgramFolder());
}

fs::path ProgramFolder() {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return fs::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
#elif defined(__EMSCRIPTEN__)
    // Under node the program is the script node was given, whose folder
    // holds its .wasm too; /proc/self/exe would name node itself. A page has
    // no folder of its own.
    char* script = reinterpret_cast<char*>(EM_ASM_INT({
        if (typeof process != 'object' || !process.argv || !process.argv[1])
            return 0;
        return allocateUTF8(require('path').resolve(process.argv[1]));
    }));
    if (!script)
        return {};
    const fs::path program(script);
    std::free(script);
    return program.parent_path();
#else
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
#endif
}

} // namespace ExampleFolder
