// SPDX-License-Identifier: MIT
#include "animation/PictureFont.h"

QString PictureTypeface() {
    return QStringLiteral("Liberation Sans");
}

QFont PictureFont(int pixels, bool bold) {
    QFont font(PictureTypeface());
    // A size in pixels, unlike one in points, does not vary with the screen's DPI; it must be
    // above 0.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
