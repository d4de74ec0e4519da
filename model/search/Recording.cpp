// SPDX-License-Identifier: MIT
#include "model/search/Recording.h"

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
