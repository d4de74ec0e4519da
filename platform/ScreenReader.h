// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QString;

// Sets the text of `label`, which has no accessible name of its own so that
// screen readers read its text, and tells them when the text changes.
void SetAnnouncedText(QLabel& label, const QString& text);
