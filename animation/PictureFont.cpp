// SPDX-License-Identifier: MIT
#include "animation/PictureFont.h"

#include "animation/AnimationCaption.h"

QFont PictureFont(int pixels, bool bold) {
    QFont font(AnimationCaption::Typeface());
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
