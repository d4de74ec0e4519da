// SPDX-License-Identifier: MIT
#pragma once

#include "model/Notifier.h"

// Shows nothing: benchmarks time the work, not the message boxes.
struct SilentNotifier : Notifier {
    void ShowMessage(const std::string&) override {}
    void Terminate() override {}
};
