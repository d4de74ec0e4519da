// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Arguments that do not fit the command: the message is one line for the user.
class CliUsageError : public std::runtime_error {
  public:
    explicit CliUsageError(const std::string& message);
};

// A cell given on the command line as "X,Y".
struct CliPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The arguments after the command's name: options ("--name value",
// "--name=value" or a flag "--name") and operands. Throws CliUsageError for
// an option the command does not take or one without its value.
class CliArguments {
  public:
    CliArguments(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags);

    const std::vector<std::string>& operands() const { return operands_; }
    bool has(const std::string& option) const;
    // The value of a required option.
    const std::string& value(const std::string& option) const;
    // The value of an option that may be left out.
    std::string valueOr(const std::string& option, const std::string& fallback) const;
    // A required "X,Y" option.
    CliPoint point(const std::string& option) const;
    // An option holding a whole number from `least` to `most`, in decimal
    // digits only; `fallback` when left out.
    std::uint64_t number(const std::string& option, std::uint64_t least, std::uint64_t most,
                         std::uint64_t fallback) const;

    // `text` as a whole number from `least` to `most` in decimal digits only;
    // none for anything else.
    static std::optional<std::uint64_t> Number(std::string_view text, std::uint64_t least,
                                               std::uint64_t most);

  private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> operands_;
};
