// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli steps FILE --from X,Y --to X,Y [--algorithm SEARCH]
// [--region search|whole] [--no-distance-ordering] [--no-loop-elimination]
// [--format text|json]: what happened at each step of the search, a line a
// step: its number, kind, cell and the neighbours it looked at; with json,
// all of the step's facts (StepFacts) as one JSON object a line.
namespace CliSteps {

// Runs steps with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns kFound, kNotFound or, after saying why,
// kFailed, as solve does.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliSteps
