// SPDX-License-Identifier: MIT
#include "cli/CliCheck.h"

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"
#include "cli/CliMazeMessages.h"
#include "cli/CliOutput.h"
#include "cli/StreamNotifier.h"
#include "mazefile/MazeFileError.h"

#include <algorithm>

namespace CliCheck {
namespace {

// After the lines of a file that did not load cleanly: that it does not
// look like a maze file, when it is not text.
void NoteNotAMazeFile(const std::string& file, std::ostream& out) {
    if (const std::string note = CliMazeMessages::NotMazeFileNote(file); !note.empty())
        out << file << ": " << note << '\n';
}

// Checks one file: its lines on `out`, and whether it loaded cleanly.
// Throws what the reader throws.
bool CheckFile(const std::string& file, std::ostream& out) {
    const std::string prefix = file + ": ";
    CliMaze maze;
    StreamNotifier messages;
    std::vector<std::int32_t> badRows;
    if (!maze.Load(file, messages, &badRows)) {
        out << prefix << "rejected: " << messages.messages.back() << '\n';
        NoteNotAMazeFile(file, out);
        return false;
    }
    // Row y is on the file's line y + 2, after the header.
    for (std::size_t i = 0; i < badRows.size(); ++i)
        out << prefix << "line " << badRows[i] + std::int64_t{2} << ": " << messages.messages[i]
            << '\n';
    out << prefix << "loaded, " << maze.columns() << " x " << maze.rows();
    if (!badRows.empty())
        out << ", " << badRows.size() << (badRows.size() == 1 ? " row" : " rows") << " not read";
    if (const std::int64_t others = maze.otherValues(); others != 0)
        out << ", " << others << (others == 1 ? " cell holds a value" : " cells hold values")
            << " other than 0 and 1";
    out << '\n';
    if (!badRows.empty())
        NoteNotAMazeFile(file, out);
    return badRows.empty();
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const CliArguments options(args, {}, {});
    if (options.operands().empty())
        throw CliUsageError("check takes one or more maze files");
    // 1 for a file that does not load cleanly, 2 for one that could not be
    // checked at all.
    int status = 0;
    for (const std::string& file : options.operands()) {
        const std::string prefix = file + ": ";
        try {
            if (!CheckFile(file, out))
                status = std::max(status, 1);
        } catch (const MazeFileError& e) {
            out << prefix << (e.noMemory() ? "not checked: " : "rejected: ") << e.what() << '\n';
            if (!e.noMemory())
                NoteNotAMazeFile(file, out);
            status = std::max(status, e.noMemory() ? CliOutput::kFailed : 1);
        } catch (...) {
            out << prefix << "not checked: " << CliOutput::FailureMessage() << '\n';
            status = CliOutput::kFailed;
        }
    }
    return status;
}

} // namespace CliCheck
