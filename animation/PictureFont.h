// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// The typeface the program ships and registers at its start.
QString PictureTypeface();

// The font of the text drawn into the program's pictures (the values in
// the cells, the legends, the captions): the program's typeface at `pixels`
// pixels, hinted alike at every screen scale. Qt leaves fonts unhinted on a
// scaled screen by default, so a picture the window writes would otherwise
// differ from the command line's, which has no screen.
QFont PictureFont(int pixels, bool bold = false);
