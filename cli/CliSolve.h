// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli solve FILE --from X,Y --to X,Y [--algorithm SEARCH]
// [--region search|whole] [--no-distance-ordering] [--no-loop-elimination]
// [--format text|json]: the result message and the path.
namespace CliSolve {

// Runs solve with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns kFound, kNotFound or, after saying why,
// kFailed.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliSolve
