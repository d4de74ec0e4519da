// SPDX-License-Identifier: MIT
#include "cli/CliMazeMessages.h"

#include "cli/CliOutput.h"
#include "cli/StreamNotifier.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/NativeFile.h"
#include "model/search/TimelineRecorder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace CliMazeMessages {
namespace {

// Loads `file` as Open does; false, after saying why, when it is not loaded.
bool Load(CliMaze& maze, const std::string& file, std::ostream& err, const std::string& prefix) {
    StreamNotifier messages(&err, prefix);
    std::vector<std::int32_t> badRows;
    bool loaded = false;
    try {
        // A MazeFileError leaves loaded false, so after the catch the code goes on to the note
        // below unless memory ran out.
        loaded = maze.Load(file, messages, &badRows);
    } catch (const MazeFileError& e) {
        messages.ShowMessage(e.what());
        // Short of memory, the file itself may be sound.
        if (e.noMemory())
            return false;
    }
    // A file can load and still have rows that did not read. The note is then printed as well, but
    // the result stays true and the command goes on with the maze.
    if (!loaded || !badRows.empty())
        if (const std::string note = NotMazeFileNote(file); !note.empty())
            err << prefix << note << '\n';
    return loaded;
}

// False, after saying so on `err`, when `cell` cannot be chosen for `what`
// ("start" or "destination").
bool CheckCell(const CliMaze& maze, CliPoint cell, const char* what, std::ostream& err,
               const std::string& prefix) {
    if (maze.Selectable(cell))
        return true;
    err << prefix << "the " << what << ' ' << CellText(cell) << " is not a pathway cell of the "
        << maze.columns() << " x " << maze.rows() << " maze\n";
    return false;
}

} // namespace

std::string ErrorPrefix(const std::string& file) {
    return CliOutput::kErrorStart + file + ": ";
}

std::string CellText(CliPoint cell) {
    return std::to_string(cell.x) + ',' + std::to_string(cell.y);
}

bool LoadForSearch(CliMaze& maze, const std::string& file, CliPoint from, CliPoint to,
                   std::ostream& err, const std::string& prefix) {
    // The order matters: the cells can be checked only against the maze just loaded. The first
    // failure ends the chain, so with both cells wrong only the start is reported.
    return Load(maze, file, err, prefix) && CheckCell(maze, from, "start", err, prefix) &&
           CheckCell(maze, to, "destination", err, prefix);
}

std::string NotMazeFileNote(const std::string& file) {
    // A pipe or a device is not read at all: it might never end.
    const std::filesystem::path path = NativeFile::PathOf(file);
    // Passing an error_code makes a missing or unreachable file give false here instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    // The pointer closes the file on every return below, and does not call fclose when the open
    // failed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(NativeFile::Open(path, "rb"),
                                                             &std::fclose);
    if (!in)
        return {};
    std::array<unsigned char, kTextProbeBytes> head;
    // Only the first size bytes of head are set, so nothing past them may be read. An empty file
    // gives 0, skips the loop and gets no note.
    const std::size_t size = std::fread(head.data(), 1, head.size(), in.get());
    if (size >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)))
        return {};
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = head[i];
        // The byte must be unsigned for this test: as a signed char, values from 0x80 up would be
        // negative and count as control characters.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            constexpr char kHex[] = "0123456789ABCDEF";
            // The high four bits pick the first hex digit and the low four the second: byte 0x1B
            // gives '1' and then 'B'. The offset counts from 0.
            return std::string("does not look like a maze file: it is not text (byte 0x") +
                   kHex[byte >> 4] + kHex[byte & 0xF] + " at offset " + std::to_string(i) + ")";
        }
    }
    return {};
}

std::unique_ptr<Replay> RecordSearch(CliMaze& maze, CliPoint from, CliPoint to,
                                     const SearchSettings& settings, Recording& recording,
                                     const char* keptFor, std::ostream& err,
                                     const std::string& prefix) {
    maze.Search(from, to, settings, &recording);
    // Checked before the replay is made, so that too many steps gives a message and a null result,
    // while a replay missing for another reason is thrown as an error.
    if (recording.stopped()) {
        err << prefix << "the search took more than " << TimelineRecorder::kStepLimit
            << " steps: too many to keep " << keptFor << '\n';
        return nullptr;
    }
    std::unique_ptr<Replay> replay = recording.MakeReplay();
    if (!replay)
        throw std::runtime_error("the search was not recorded");
    return replay;
}

void ExplainNoPath(const CliMaze& maze, CliPoint from, CliPoint to, std::ostream& err,
                   const std::string& prefix) {
    const CliPoint limit = maze.searchLimit();
    // The limit itself is inside the region. With a limit of 59,59, the cell 59,59 is inside and
    // 60,0 is outside.
    const auto outside = [&](CliPoint cell) { return cell.x > limit.x || cell.y > limit.y; };
    std::string cells;
    if (outside(from))
        cells = "the start " + CellText(from);
    // An empty text means the start is inside, which decides how this part begins. With both
    // outside it reads "the start 60,3 and the destination 4,70", followed by "lie" instead of
    // "lies".
    if (outside(to))
        cells += (cells.empty() ? "the destination " : " and the destination ") + CellText(to);
    // With both cells inside, the region's edge says nothing about these two cells, so no line is
    // written.
    if (cells.empty())
        return;
    err << prefix << cells << (outside(from) && outside(to) ? " lie" : " lies")
        << " outside the search region (columns 0 to " << limit.x << ", rows 0 to " << limit.y
        << "), which no search leaves\n";
}

} // namespace CliMazeMessages
