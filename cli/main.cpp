// SPDX-License-Identifier: MIT
#include "cli/Cli.h"
#ifdef ORVANTA_CLI_HELPER_DIR
#include "cli/CliHelper.h"
#include "cli/CliOutput.h"

#include <cerrno>
#include <cstring>
#endif

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

namespace {

// The arguments as UTF-8, whatever the console's code page: file names may
// hold any character.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1); // the terminating NUL
        args.push_back(arg);
    }
    LocalFree(wide);
    return args;
}

} // namespace

int main() {
    return Cli::Run(Arguments(), std::cout, std::cerr);
}

#else

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef ORVANTA_CLI_HELPER_DIR
    // animate draws with Qt in a program of its own, which runs in this
    // one's place with the arguments after "animate" and answers for it.
    if (!args.empty() && args[0] == "animate") {
        const auto animate = CliHelper::PathOf(ORVANTA_CLI_HELPER_DIR, "orvanta-cli-animate");
        const int error = CliHelper::Exec(animate, {args.begin() + 1, args.end()});
        // Where it is not installed, animate says that it is not in this build.
        if (error != ENOENT) {
            std::cerr << CliOutput::kErrorStart << "cannot start " << animate.string() << ": "
                      << std::strerror(error) << '\n';
            return CliOutput::kFailed;
        }
    }
#endif
    return Cli::Run(args, std::cout, std::cerr);
}

#endif
