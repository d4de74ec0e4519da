// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The bitmaps the program carries, loaded by name ("ID_SIENA_001", ...).
namespace BitmapResource {

// The name of picture `number` of a numbered series: "stem_001" for 1.
QString Name(const char* stem, int number);

// The bitmap as a 24-bit picture. Throws std::runtime_error when the program
// carries no bitmap of that name.
QImage Load(const QString& name);

// The part of `placed`, a picture's rectangle on `target`, that lies on the
// target, in the picture's own coordinates; empty when none does.
QRect VisiblePart(const QImage& target, const QRect& placed);

} // namespace BitmapResource
