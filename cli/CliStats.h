// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli stats --from X,Y --to X,Y [--algorithm SEARCH|all]
// [--region search|whole] FILE...: CSV, a row per file and search (each
// setting of the depth-first search's heuristics a row of its own).
namespace CliStats {

// Runs stats with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns 0, or kFailed when a file could not be
// used, after saying why and going on with the next.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliStats
