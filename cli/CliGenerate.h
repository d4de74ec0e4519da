// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli generate [--algorithm backtracker|prim|walls|division]
// [--openings PERCENT] [--density PERCENT] [--size COLUMNSxROWS | --columns N
// --rows N] [--seed N] FILE: a generated maze written to FILE as Save
// writes it.
namespace CliGenerate {

// Runs generate with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns 0, or kFailed after saying why the
// maze was not written.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliGenerate
