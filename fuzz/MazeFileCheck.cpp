// SPDX-License-Identifier: MIT
#include "MazeFileCheck.h"

#include "RecordingNotifier.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace MazeFileCheck {
namespace {

using MazeFileMessages::kBadRow;
using MazeFileMessages::kRowCount;

// Writing back a maze of 2^26 cells takes seconds and 128 MiB of text; the
// reader's handling of such sizes is checked all the same, only the round
// trip is left to the smaller ones.
constexpr std::int64_t kRoundTripCells = std::int64_t{1} << 20;

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size is compared first, as the subtraction would wrap round for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The reader's errors: an empty file, a header token that is not an int32,
// sizes it refuses, or a maze too large for the memory there is.
std::string CheckError(const std::string& message) {
    const std::string_view text = message;
    const std::string_view notInt = MazeFileMessages::kNotAnIntegerEnd;
    if (text.size() >= 1 + notInt.size() && text.front() == '\'' && EndsWith(text, notInt)) {
        // Takes the token back out of the message, between the opening quote and the fixed ending;
        // for "12x" that leaves three characters. It is then converted again: the refusal was
        // right only if this fails too.
        const std::string token(text.substr(1, text.size() - 1 - notInt.size()));
        bool converts = true;
        try {
            MazeFileReader::ToInt(token);
        } catch (const MazeFileError&) {
            converts = false;
        }
        return converts ? "a valid header token was refused: " + message : "";
    }
    if (message == MazeFileMessages::kEmpty)
        return "";
    if (text.starts_with(MazeFileMessages::kSizeStart) &&
        EndsWith(text, MazeFileMessages::SizeRefusedEnd(MazeFileReader::kMaxCells)))
        return "";
    if (text.starts_with(MazeFileMessages::kNoMemoryStart) && EndsWith(text, " cells."))
        return "";
    return "unexpected error: " + message;
}

std::string CheckLoaded(const Grid& map, const std::vector<std::string>& messages) {
    // Widened before multiplying: 65536 x 65536 is 2^32, which does not fit an int32 and could
    // slip past the limit.
    const std::int64_t cells = std::int64_t{map.columns()} * map.rows();
    if (map.columns() < 0 || map.rows() < 0 || cells > MazeFileReader::kMaxCells)
        return "loaded a maze of " + std::to_string(map.columns()) + " x " +
               std::to_string(map.rows());
    // A row may be reported bad at most once, and no other message may come with a loaded maze.
    // Either fault means there is at least one message, so front() below has something to return.
    if (messages.size() > static_cast<std::size_t>(map.rows()) ||
        std::any_of(messages.begin(), messages.end(),
                    [](const std::string& m) { return m != kBadRow; }))
        return "loaded with " + std::to_string(messages.size()) +
               " messages, first: " + messages.front();
    // A maze of 1024 x 1024 is exactly 2^20 cells and still makes the round trip; one cell more
    // and it is left out.
    if (cells > kRoundTripCells)
        return "";

    RecordingNotifier again;
    // Rows that were bad in the input are compared as the grid now holds them, so the written text
    // must read back equal and without a message.
    const std::optional<Grid> reread = MazeFileReader::Parse(MazeFileWriter::Text(map), again);
    if (!reread || *reread != map)
        return "written and read back, the maze differs";
    if (!again.messages.empty())
        return "written and read back, the maze gives the message: " + again.messages.front();
    return "";
}

} // namespace

// Sorts the outcome into three: an exception, no map, or a map. Each has its own rule for the
// messages that may come with it, so the notifier is looked at in every branch.
std::string Check(const std::string& bytes) {
    RecordingNotifier notifier;
    std::optional<Grid> map;
    try {
        map = MazeFileReader::Parse(bytes, notifier);
    } catch (const MazeFileError& error) {
        // An error must come alone: a message before it would mean the reader had begun reporting
        // on a file it then gave up.
        if (!notifier.messages.empty())
            return "failed after a message: " + notifier.messages.front();
        return CheckError(error.what());
    }
    if (!map) {
        // Compares the whole list, so no message, a second one or a different one is a fault.
        if (notifier.messages != std::vector{std::string(kRowCount)})
            return "rejected with " + std::to_string(notifier.messages.size()) + " messages";
        return "";
    }
    return CheckLoaded(*map, notifier.messages);
}

} // namespace MazeFileCheck
