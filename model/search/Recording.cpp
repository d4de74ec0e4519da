// SPDX-License-Identifier: MIT
#include "model/search/Recording.h"

#include "model/SearchReplay.h"
#include "model/search/TimelineReplay.h"

// Holds at most one record: keeping either kind drops the other and clears the stopped flag, while
// Stop drops both and sets it.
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

std::unique_ptr<Replay> Recording::MakeReplay() const {
    if (depthFirst_)
        return std::make_unique<SearchReplay>(*depthFirst_);
    // A kept but empty timeline has no first step to show, so it gives null too.
    if (timeline_ && !timeline_->empty())
        return std::make_unique<TimelineReplay>(*timeline_);
    return nullptr;
}
