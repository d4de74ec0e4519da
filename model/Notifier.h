// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// How the model reaches the user: a modal message that returns once the user
// has closed it, and a request to end the program once control is back in
// the event loop. The program plugs in message boxes; tests record.
class Notifier {
  public:
    virtual ~Notifier();
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void Terminate() = 0;
};
