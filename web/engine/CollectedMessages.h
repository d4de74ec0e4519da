// SPDX-License-Identifier: MIT
#pragma once

#include "model/Notifier.h"

#include <string>
#include <vector>

// The messages the core shows the user, kept in order for the page to show:
// a page has no modal message box that the core could wait on.
class CollectedMessages : public Notifier {
  public:
    void ShowMessage(const std::string& text) override;
    // The page is never ended from inside the core: the request is noted.
    void Terminate() override;

    // The messages since the last Take, and forgets them.
    std::vector<std::string> Take();
    bool terminated() const { return terminated_; }

  private:
    std::vector<std::string> messages_;
    bool terminated_ = false;
};
