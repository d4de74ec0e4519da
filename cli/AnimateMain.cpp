// SPDX-License-Identifier: MIT
// orvanta-cli-animate: the animate command of orvanta-cli in a program of its
// own, because it draws with Qt and orvanta-cli loads no Qt. orvanta-cli runs
// it in its own place for `orvanta-cli animate ARGS`, given ARGS; it takes
// them, and answers, exactly as animate does.
#include "cli/Cli.h"
#include "cli/CliAnimate.h"
#include "cli/GifAnimator.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CliAnimate::SetAnimator(GifAnimator::Write);
    std::vector<std::string> args{"animate"};
    args.insert(args.end(), argv + 1, argv + argc);
    return Cli::Run(args, std::cout, std::cerr);
}
