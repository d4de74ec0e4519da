// SPDX-License-Identifier: MIT
#include "handout/HandoutSteps.h"

#include <algorithm>

namespace HandoutSteps {
namespace {

// How many of its takes or moves a handout shows for a search that never
// backtracks.
constexpr std::size_t kProgressSteps = 10;

} // namespace

// Picks steps by position or by kind and returns their indices in increasing order, each once.
// KindsOf plays a replay through to collect the kinds, and KeySteps chooses among those. Neither
// picker touches the replay, so both work on plain numbers.
std::vector<std::int32_t> EveryNth(std::int32_t count, std::int32_t n) {
    n = std::max(n, 1);
    std::vector<std::int32_t> steps;
    for (std::int32_t step = 0; step < count; step += n)
        steps.push_back(step);
    // The loop has put in step 0 when count is above 0, so back() is valid. With count 10 and n 4
    // it gives 0, 4, 8 and 9 is added; with count 9, 8 is already the last.
    if (count > 0 && steps.back() != count - 1)
        steps.push_back(count - 1);
    return steps;
}

std::vector<std::int32_t> KeySteps(const std::vector<StepKind>& kinds, std::int32_t most) {
    std::vector<std::int32_t> always;
    std::vector<std::int32_t> backtracks;
    std::vector<std::int32_t> progress;
    bool started = false;
    const auto count = static_cast<std::int32_t>(kinds.size());
    for (std::int32_t step = 0; step < count; ++step) {
        switch (kinds[step]) {
        case StepKind::Start:
            if (!started)
                always.push_back(step);
            started = true;
            break;
        case StepKind::Backtrack:
            if (step == 0 || kinds[step - 1] != StepKind::Backtrack)
                backtracks.push_back(step);
            break;
        case StepKind::Take:
        case StepKind::Move:
            progress.push_back(step);
            break;
        case StepKind::Round:
        case StepKind::Meet:
        case StepKind::Arrive:
        case StepKind::NoPath:
        case StepKind::Circle:
        case StepKind::PassEnd:
            always.push_back(step);
            break;
        default:
            break;
        }
    }
    if (count > 0 && (always.empty() || always.back() != count - 1))
        always.push_back(count - 1);
    // The backtracks, evenly spread, fill the room the other key steps
    // leave. A search that never backtracks (a queue, an open set, the wall
    // follower) shows a few of its takes or moves instead, evenly spread, so
    // that the handout shows its frontier growing.
    auto room = static_cast<std::size_t>(std::max<std::int64_t>(
        0, static_cast<std::int64_t>(most) - static_cast<std::int64_t>(always.size())));
    const std::vector<std::int32_t>& spread = backtracks.empty() ? progress : backtracks;
    if (backtracks.empty())
        room = std::min(room, kProgressSteps);
    std::vector<std::int32_t> steps = always;
    if (spread.size() <= room) {
        steps.insert(steps.end(), spread.begin(), spread.end());
    } else {
        for (std::size_t i = 0; i < room; ++i)
            steps.push_back(spread[i * spread.size() / room]);
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

} // namespace HandoutSteps
