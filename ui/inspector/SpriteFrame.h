// SPDX-License-Identifier: MIT
#pragma once

#include "resources/BitmapTable.h"

#include <QImage>

// Frame 0 of `series` with its blue background made transparent.
QImage SpriteFrame(const BitmapSeries& series);
