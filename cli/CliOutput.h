// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What every command of orvanta-cli writes the same way: its exit statuses,
// the start of its lines on standard error and its JSON strings.
namespace CliOutput {

// Exit statuses: solve's for a path and for none, and every command's for a
// file that cannot be used, bad arguments or any other failure.
inline constexpr int kFound = 0;
inline constexpr int kNotFound = 1;
inline constexpr int kFailed = 2;

// The start of every line the commands write on standard error.
inline constexpr const char* kErrorStart = "orvanta-cli: ";

// What the exception being handled says to the user; call it only inside a
// catch handler.
std::string FailureMessage();

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

// The shortest text that reads back as `value`, written as std::to_chars
// writes it without a format: fixed or scientific, whichever is shorter
// (fixed on a tie), e.g. "5", "1.4142135623730951", "1e+22", "inf".
std::string JsonNumber(double value);

} // namespace CliOutput
