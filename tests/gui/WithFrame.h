#pragma once

#include <QImage>
#include <QString>

// `picture` with the bitmap `name` ("ID_MORKIUKAS_001", ...) laid over it
// with its top-left corner at (x, y), its pure blue pixels left out: how a
// sprite frame must look on the screen. Built with Qt's own alpha blending,
// apart from the program's drawing code.
QImage WithFrame(QImage picture, const QString& name, int x, int y);
