// SPDX-License-Identifier: MIT
#include "MazeFileCheck.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A header may ask for 2^26 cells, and the reader then allocates 256 MiB or
// more for the grid. Fuzzed, large sizes turn up all the time and cut the
// rate a hundredfold while adding nothing new about the text: no input of
// the fuzzer's length holds more than a few thousand cells. So they are left
// out here; the corpus replay test still reads the largest size.
constexpr std::int64_t kMaxFuzzedCells = std::int64_t{1} << 14;

// True when the header reads and asks for more columns or cells than above.
bool AsksForLargeMaze(std::string_view bytes) {
    const MazeText text(bytes);
    auto lines = text.lines();
    std::string_view header;
    if (!lines.next(header))
        return false;
    const std::size_t first = header.find(',');
    const std::size_t second = header.find(',', first + 1);
    if (second == std::string_view::npos)
        return false;
    try {
        const std::int64_t columns = MazeFileReader::ToInt(header.substr(0, first));
        const std::int64_t rows =
            MazeFileReader::ToInt(header.substr(first + 1, second - first - 1));
        return columns > kMaxFuzzedCells ||
               (columns >= 0 && rows >= 0 && columns * rows > kMaxFuzzedCells);
    } catch (const MazeFileError&) {
        return false;
    }
}

} // namespace

// libFuzzer's entry: any fault the check finds is a crash, so that the
// fuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (AsksForLargeMaze(input))
        return -1; // not added to the corpus
    const std::string bytes(input);
    const std::string fault = MazeFileCheck::Check(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "maze file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
