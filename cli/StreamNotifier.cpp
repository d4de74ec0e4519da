// SPDX-License-Identifier: MIT
#include "cli/StreamNotifier.h"

// Stores each message without the prefix, which only the stream gets.
void StreamNotifier::ShowMessage(const std::string& text) {
    messages.push_back(text);
    if (out_)
        *out_ << prefix_ << text << '\n';
}
