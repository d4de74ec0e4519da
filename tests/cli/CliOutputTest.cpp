// SPDX-License-Identifier: MIT
#include "cli/CliOutput.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The expected texts are the fewest digits that read back as the same double, in the shorter of
// plain and exponent form, plain on a tie: 100000 takes six characters against five for 1e+05,
// while 0.001 ties with 1e-03 and stays plain.
TEST(CliOutputTest, JsonNumberWritesWhatToCharsWrites) {
    struct Case {
        double value;
        const char* text;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {5, "5"},
        {-3, "-3"},
        {1200, "1200"},
        {100000, "1e+05"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345683968"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {2.5e-7, "2.5e-07"},
        {1.4142135623730951, "1.4142135623730951"},
        {1000.000499999875, "1000.000499999875"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {infinity, "inf"},
        {-infinity, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CliOutput::JsonNumber(c.value), c.text) << c.text;
}

// Where the standard library has to_chars for doubles (not in the WebAssembly
// build), it is the reference: every distance a search in a large maze
// prints, and doubles of every size and sign.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string ToChars(double value) {
    // A double's shortest form needs at most 24 characters, so the call cannot run out of room;
    // to_chars adds no terminating NUL, hence the string built from the end pointer.
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(CliOutputTest, JsonNumberMatchesToCharsOnDistancesAndRandomDoubles) {
    // Each n stands for a squared distance, sampled in steps of 13: n = 169 gives the whole number
    // 13, n = 13 an irrational root with a full set of digits.
    for (std::int64_t n = 0; n < 2'000'000; n += 13)
        ASSERT_EQ(CliOutput::JsonNumber(std::sqrt(static_cast<double>(n))),
                  ToChars(std::sqrt(static_cast<double>(n))))
            << n;
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 100'000; ++i) {
        const std::uint64_t bits = random();
        double value;
        // Copying raw bits spreads the values over all exponents, subnormals and infinities
        // included.
        std::memcpy(&value, &bits, sizeof value);
        // The text for a NaN can vary with its sign, payload and library; the table above covers
        // the plain one.
        if (std::isnan(value))
            continue;
        ASSERT_EQ(CliOutput::JsonNumber(value), ToChars(value)) << bits;
    }
}
#endif

} // namespace
