#pragma once

#include "model/Notifier.h"

#include <functional>
#include <string>
#include <vector>

// Records the messages and termination requests instead of showing them.
class RecordingNotifier : public Notifier {
  public:
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }
    void Terminate() override { ++terminations; }

    std::vector<std::string> messages;
    int terminations = 0;
    // Called with each message as it is shown, when set.
    std::function<void(const std::string&)> onMessage;
};
