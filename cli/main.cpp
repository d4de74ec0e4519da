// SPDX-License-Identifier: MIT
#include "cli/Cli.h"
#include "cli/CliAnimate.h"
#ifdef ORVANTA_CLI_ANIMATE
#include "cli/GifAnimator.h"
#endif

#include <iostream>
#include <string>
#include <vector>

// animate draws with Qt where the program is built with it.
static void UseAnimator() {
#ifdef ORVANTA_CLI_ANIMATE
    CliAnimate::SetAnimator(GifAnimator::Write);
#endif
}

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
    UseAnimator();
    return Cli::Run(Arguments(), std::cout, std::cerr);
}

#else

int main(int argc, char** argv) {
    UseAnimator();
    return Cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

#endif
