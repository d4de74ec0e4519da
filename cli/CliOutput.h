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

} // namespace CliOutput
