// SPDX-License-Identifier: MIT
#include "cli/CliArguments.h"

#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileReader.h"

#include <charconv>

// Cli::Run puts its own start before this message and a newline after it, so the text needs
// neither.
CliUsageError::CliUsageError(const std::string& message) : std::runtime_error(message) {}

// Sorts the arguments in one pass into operands, kept in order, and options, stored without their
// dashes. Options and operands may be mixed. A repeated option keeps its last value.
CliArguments::CliArguments(const std::vector<std::string>& args,
                           const std::set<std::string>& valued,
                           const std::set<std::string>& flags) {
    bool onlyOperands = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash does not make an option: "-" and "-5" are operands.
        if (onlyOperands || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            operands_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyOperands = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For "--from=1,2" the sign is at 6, so the name is the 4 characters from 2, "from", and
        // the value is "1,2". Only the first '=' splits.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (flags.count(name) && equals == std::string::npos) {
            // Creates an entry with an empty value, which is enough for has().
            options_[name];
        } else if (valued.count(name)) {
            // Without '=', the next argument is the value whatever it looks like, even "--", and
            // the loop skips it.
            if (equals != std::string::npos)
                options_[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                options_[name] = args[++i];
            else
                throw CliUsageError("option --" + name + " needs a value");
        } else {
            throw CliUsageError("unknown option " + arg);
        }
    }
}

bool CliArguments::has(const std::string& option) const {
    return options_.count(option) != 0;
}

const std::string& CliArguments::value(const std::string& option) const {
    const auto found = options_.find(option);
    if (found == options_.end())
        throw CliUsageError("option --" + option + " is missing");
    return found->second;
}

std::string CliArguments::valueOr(const std::string& option, const std::string& fallback) const {
    return has(option) ? value(option) : fallback;
}

// Checks only the form of the cell, not whether it lies in a maze. A missing comma throws the same
// error as a bad number, so both end in one message.
CliPoint CliArguments::point(const std::string& option) const {
    const std::string& text = value(option);
    const std::size_t comma = text.find(',');
    try {
        if (comma == std::string::npos)
            throw MazeFileError(text);
        return {MazeFileReader::ToInt(std::string_view(text).substr(0, comma)),
                MazeFileReader::ToInt(std::string_view(text).substr(comma + 1))};
    } catch (const MazeFileError&) {
        throw CliUsageError("option --" + option + " wants a cell X,Y, not '" + text + "'");
    }
}

// The fallback is returned as it is, without a check against the limits.
std::uint64_t CliArguments::number(const std::string& option, std::uint64_t least,
                                   std::uint64_t most, std::uint64_t fallback) const {
    if (!has(option))
        return fallback;
    const std::string& text = value(option);
    if (const auto parsed = Number(text, least, most))
        return *parsed;
    throw CliUsageError("option --" + option + " wants a whole number from " +
                        std::to_string(least) + " to " + std::to_string(most) + ", not '" + text +
                        "'");
}

std::optional<std::uint64_t> CliArguments::Number(std::string_view text, std::uint64_t least,
                                                  std::uint64_t most) {
    std::uint64_t parsed = 0;
    // Parsing stops at the first character that is no digit, so "12x" gives 12 with `end` at the x
    // and is refused below. Empty text, a sign, a leading space and overflow are refused too; both
    // limits are allowed values.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < least || parsed > most)
        return std::nullopt;
    return parsed;
}
