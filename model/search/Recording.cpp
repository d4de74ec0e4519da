// SPDX-License-Identifier: MIT
#include "model/search/Recording.h"

#include "model/SearchReplay.h"
#include "model/search/TimelineReplay.h"

void Recording::Keep(SearchRecord record) {
    timeline_.reset();
    depthFirst_ = std::move(record);
    stopped_ = false;
}

void Recording::Keep(TimelineRecord record) {
    depthFirst_.reset();
    timeline_ = std::move(record);
    stopped_ = false;
}

void Recording::Stop() {
    depthFirst_.reset();
    timeline_.reset();
    stopped_ = true;
}

std::int32_t Recording::stepCount() const {
    if (depthFirst_)
        return static_cast<std::int32_t>(depthFirst_->steps.size());
    return timeline_ ? static_cast<std::int32_t>(timeline_->steps.size()) : 0;
}

std::vector<StepKind> Recording::kinds() const {
    std::vector<StepKind> kinds;
    kinds.reserve(static_cast<std::size_t>(stepCount()));
    if (depthFirst_)
        for (const SearchStep& step : depthFirst_->steps)
            kinds.push_back(SearchReplay::KindOf(step.kind));
    else if (timeline_)
        for (const TimelineStep& step : timeline_->steps)
            kinds.push_back(step.kind);
    return kinds;
}

std::unique_ptr<Replay> Recording::MakeReplay() const {
    if (depthFirst_)
        return std::make_unique<SearchReplay>(*depthFirst_);
    if (timeline_ && !timeline_->empty())
        return std::make_unique<TimelineReplay>(*timeline_);
    return nullptr;
}
