// SPDX-License-Identifier: MIT
#include "cli/CliHelper.h"

#include "examples/ExampleFolder.h"

#include <cerrno>

#include <unistd.h>

namespace CliHelper {

// Locates a program installed beside the running one and replaces the current process with it. An
// empty path from PathOf goes through Exec as ENOENT, so callers need no separate check.
std::filesystem::path PathOf(const std::string& folder, const std::string& name) {
    const std::filesystem::path program = ExampleFolder::ProgramFolder();
    if (program.empty())
        return {};
    return (program / folder / name).lexically_normal();
}

int Exec(const std::filesystem::path& program, const std::vector<std::string>& args) {
    if (program.empty())
        return ENOENT;
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // argv points into these strings, so the vector must stay unchanged until execv.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(name.c_str(), argv.data());
    return errno;
}

} // namespace CliHelper
