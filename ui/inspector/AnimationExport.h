// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"

#include <QString>

#include <functional>

class QRadioButton;
class QSpinBox;
class QWidget;

// What Export animation… does alike in the inspector and in the race: asks
// where to write, writes with a progress bar that can cancel, and words the
// outcome.
namespace AnimationExport {

// The GIF file the user chooses, ".gif" added to a name without a suffix
// before replacing a file is asked about; empty when the dialog is
// cancelled.
QString AskPath(QWidget* parent);

// Writes through `write`, which is given the progress to report to, while a
// window-modal progress dialog over `parent` (titled as it is) shows it and
// offers to cancel; `frames` is the animation's frame count.
AnimationWriter::Result
Write(QWidget* parent, const QString& path, int frames,
      const std::function<AnimationWriter::Result(const AnimationWriter::Progress&)>& write);

// What the export came to, for the dialog's status line: empty when
// written.
QString Outcome(const AnimationWriter::Result& result);

// Typing in the range from `first` to `last` chooses it with `range`, and
// the range keeps its first step before its last.
void KeepRange(QRadioButton& range, QSpinBox& first, QSpinBox& last);

// The export dialog grows with the lines of its size and limits, so that
// none is cut, and keeps the height they take at its narrowest: made
// smaller, it keeps them whole.
void FitLines(QWidget& dialog);

} // namespace AnimationExport
