// SPDX-License-Identifier: MIT
#include "cli/CliOutput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace CliOutput {

std::string FailureMessage() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "not enough memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// printf and strtod stand in for std::to_chars, which the standard library of
// the WebAssembly build (libc++ 13) has for integers only: the fewest digits
// that read back as the same number, then the shorter of the two layouts.
std::string JsonNumber(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    // text is [-]d[.ddd]e(+|-)XX: its digits and its exponent.
    const std::string scientific = text;
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + std::string(-exponent - 1, '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        // A whole number is written with all its digits, as to_chars does.
        char whole[320]; // room for the largest double's 309 digits
        std::snprintf(whole, sizeof whole, "%.0f", value);
        fixed = whole;
    } else {
        fixed += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace CliOutput
