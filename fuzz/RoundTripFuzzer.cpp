// SPDX-License-Identifier: MIT
#include "RecordingNotifier.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// libFuzzer's entry for the writer and the reader together: the first two
// bytes give the sizes (0 to 64 each), the rest the cells row by row, four
// bytes each in little-endian order, 0 where the input runs out. Written and
// read back, every such grid must come back the same and without a message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return -1;
    const std::int32_t columns = data[0] % 65;
    const std::int32_t rows = data[1] % 65;
    Grid map(columns, rows);
    std::size_t at = 2;
    for (std::int32_t y = 0; y < rows && at < size; ++y) {
        for (std::int32_t x = 0; x < columns && at < size; ++x) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4 && at < size; ++i)
                value |= std::uint32_t{data[at++]} << (8 * i);
            map[x][y] = static_cast<std::int32_t>(value);
        }
    }

    RecordingNotifier notifier;
    const std::optional<Grid> reread = MazeFileReader::Parse(MazeFileWriter::Text(map), notifier);
    if (!reread || *reread != map || !notifier.messages.empty()) {
        std::fprintf(stderr, "round trip of a %d x %d maze: %s\n", columns, rows,
                     !reread          ? "rejected"
                     : *reread != map ? "differs"
                                      : "gave a message");
        std::abort();
    }
    return 0;
}
