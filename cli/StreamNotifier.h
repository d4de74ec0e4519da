#pragma once

#include "model/Notifier.h"

#include <ostream>
#include <string>
#include <vector>

// Shows each message as a line on a stream (standard error for the reader's
// messages) and keeps them in order.
class StreamNotifier : public Notifier {
  public:
    // Without a stream the messages are only kept.
    explicit StreamNotifier(std::ostream* out = nullptr) : out_(out) {}
    void ShowMessage(const std::string& text) override;
    // Nothing to end: a batch run goes on to the next file.
    void Terminate() override {}

    std::vector<std::string> messages;

  private:
    std::ostream* out_;
};
