// SPDX-License-Identifier: MIT
#include "web/engine/CollectedMessages.h"

#include <utility>

// Messages pile up in call order until Take empties the list; a request to terminate only sets a
// flag.
void CollectedMessages::ShowMessage(const std::string& text) {
    messages_.push_back(text);
}

void CollectedMessages::Terminate() {
    terminated_ = true;
}

std::vector<std::string> CollectedMessages::Take() {
    return std::exchange(messages_, {});
}
