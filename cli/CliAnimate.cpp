// SPDX-License-Identifier: MIT
#include "cli/CliAnimate.h"

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"
#include "cli/CliMazeMessages.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"

#include <limits>
#include <memory>

namespace CliAnimate {
namespace {

// The one slot that SetAnimator fills and Run reads, handed out by reference. As a static inside
// the function it is null from the first call on, whatever the order in which other statics are
// set up.
CliAnimator& Animator() {
    static CliAnimator animator = nullptr;
    return animator;
}

} // namespace

// To be called before Run, as the program that draws does before it hands its arguments to
// Cli::Run.
void SetAnimator(CliAnimator animator) {
    Animator() = animator;
}

int Run(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    using namespace CliMazeMessages;
    using CliOutput::kErrorStart;
    using CliOutput::kFailed;
    // A copy, so that the extra flag does not reach the other users of the shared set.
    std::set<std::string> flags = CliOptions::kDepthFirstFlags;
    flags.insert("no-caption");
    const CliArguments options(
        args, {"from", "to", "algorithm", "region", "first", "last", "speed", "cell"}, flags);
    if (options.operands().size() != 2)
        throw CliUsageError("animate takes one maze file and the GIF file to write");
    const std::string& file = options.operands()[0];
    CliAnimation animation;
    animation.output = options.operands()[1];
    const CliPoint from = options.point("from");
    const CliPoint to = options.point("to");
    const SearchSettings settings = CliOptions::SolveSettings(options);
    // The animation draws a search as the inspector does, which has no
    // pictures or words yet for the searches beyond the windows' list.
    if (!Worded(settings.algorithm))
        throw CliUsageError("animate cannot draw " + std::string(NameOf(settings.algorithm)) +
                            " yet: it draws the searches the windows offer");
    // Steps are counted from 1 on the command line, as the inspector counts them.
    const std::uint64_t most = std::numeric_limits<std::int32_t>::max();
    // The least value is 1, so taking 1 off cannot go below 0: --first 3 becomes step 2.
    animation.first = static_cast<std::int32_t>(options.number("first", 1, most, 1)) - 1;
    animation.last = static_cast<std::int32_t>(options.number("last", 1, most, most)) - 1;
    // Equal values pass and show a single step.
    if (animation.last < animation.first)
        throw CliUsageError("--last is before --first");
    animation.speed = static_cast<int>(options.number("speed", 1, 50, 5));
    animation.cell = static_cast<int>(options.number("cell", 4, 60, 30));
    animation.caption = !options.has("no-caption");
    // Asked after the arguments, so mistakes in them are reported in a build without Qt too, and
    // before the maze is loaded and searched for nothing.
    if (!Animator()) {
        err << kErrorStart << "animate is not in this build of orvanta-cli: it needs Qt\n";
        return kFailed;
    }

    CliMaze maze;
    const std::string prefix = ErrorPrefix(file);
    if (!LoadForSearch(maze, file, from, to, err, prefix))
        return kFailed;
    Recording recording;
    // The replay serves only to count the steps; the animator is given the recording itself, which
    // has to outlive the call below.
    const std::unique_ptr<Replay> replay =
        RecordSearch(maze, from, to, settings, recording, "for an animation", err, prefix);
    if (!replay)
        return kFailed;
    animation.recording = &recording;
    const std::int32_t steps = replay->stepCount();
    // The first step counts from 0, so with 10 steps --first 11 is 10 here and refused. A --last
    // past the end is let through, as it stands for the last step.
    if (animation.first >= steps) {
        err << prefix << "--first " << animation.first + 1 << " is past the search's " << steps
            << " steps\n";
        return kFailed;
    }
    std::string notes;
    const std::string error = Animator()(animation, notes);
    // Notes are shown whether or not the writing succeeded, and do not change the exit status.
    if (!notes.empty())
        err << kErrorStart << animation.output << ": " << notes << '\n';
    if (!error.empty()) {
        err << kErrorStart << animation.output << ": " << error << '\n';
        return kFailed;
    }
    return CliOutput::kFound;
}

} // namespace CliAnimate
