// SPDX-License-Identifier: MIT
#pragma once

#include "model/Notifier.h"

// Messages in modal boxes titled with the application's title; termination
// once control is back in the event loop.
class MessageBoxNotifier : public Notifier {
  public:
    void ShowMessage(const std::string& text) override;
    void Terminate() override;
};
