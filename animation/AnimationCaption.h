// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Frames with a caption strip under the picture: the step text of a search
// or a race's counts, dark on light in the program's typeface.
namespace AnimationCaption {

// The strip's height for pictures `width` pixels wide and `lines` lines of
// text: the same for every frame of an animation, whatever its text.
int StripHeight(int width, int lines);

// `picture` with a strip of StripHeight(picture.width(), lines) under it
// holding `text`, wrapped at word breaks over at most `lines` lines, the
// rest cut with an ellipsis.
QImage Under(const QImage& picture, const QString& text, int lines = 2);

} // namespace AnimationCaption
