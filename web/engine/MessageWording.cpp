// SPDX-License-Identifier: MIT
#include "web/engine/MessageWording.h"

#include "mazefile/MazeFileMessages.h"
#include "web/engine/JsValues.h"

#include <cctype>
#include <string_view>

using emscripten::val;

namespace {

// Splits a finished English message into a text with %1, %2 placeholders and the values that fill
// them, then hands both to JavaScript. Of picks the case by the message's fixed start or end: one
// quoted value, or numbers found by NumbersAsValues. A message that fits neither case passes
// through whole, with no values.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Every whole number in `message` (a minus sign included) becomes a value,
// in the order they stand: the size messages hold nothing but their numbers
// as values.
MessageWording NumbersAsValues(std::string_view message) {
    MessageWording wording;
    for (std::size_t i = 0; i < message.size();) {
        // A minus counts as part of a number only right before a digit, so "-3" is one value and a
        // lone hyphen stays text.
        const bool negative =
            message[i] == '-' && i + 1 < message.size() && IsDigit(message[i + 1]);
        if (!negative && !IsDigit(message[i])) {
            wording.text += message[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < message.size() && IsDigit(message[end]))
            ++end;
        wording.values.emplace_back(message.substr(i, end - i));
        // The value is stored first, so the list's size is its number from 1: "0 x -5" becomes "%1
        // x %2" with the values "0" and "-5".
        wording.text += "%" + std::to_string(wording.values.size());
        i = end;
    }
    return wording;
}

} // namespace

MessageWording MessageWording::Of(const std::string& message) {
    using namespace MazeFileMessages;
    const std::string_view text = message;
    // The message must be longer than the ending alone, which leaves room for the opening quote
    // and keeps the length worked out below from going under zero. With an ending of n characters,
    // a message of n + 3 gives a value of two characters.
    if (text.size() > kNotAnIntegerEnd.size() && text.front() == '\'' &&
        EndsWith(text, kNotAnIntegerEnd))
        return {NotAnInteger("%1"),
                {std::string(text.substr(1, text.size() - 1 - kNotAnIntegerEnd.size()))}};
    if (StartsWith(text, kSizeStart) || StartsWith(text, kNoMemoryStart))
        return NumbersAsValues(text);
    return {message, {}};
}

val MessageWording::ToJs() const {
    val wording = val::object();
    wording.set("text", JsValues::String(text));
    wording.set("values", JsValues::List(values, [](const std::string& value) {
                    return JsValues::String(value);
                }));
    return wording;
}
