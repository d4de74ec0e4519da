// SPDX-License-Identifier: MIT
#pragma once

#include "model/Notifier.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Shows each message as a line on a stream (standard error for the reader's
// messages), after `prefix`, and keeps them in order.
class StreamNotifier : public Notifier {
  public:
    // Without a stream the messages are only kept.
    explicit StreamNotifier(std::ostream* out = nullptr, std::string prefix = {})
        : out_(out), prefix_(std::move(prefix)) {}
    void ShowMessage(const std::string& text) override;
    // Nothing to end: a batch run goes on to the next file.
    void Terminate() override {}

    std::vector<std::string> messages;

  private:
    std::ostream* out_;
    std::string prefix_;
};
