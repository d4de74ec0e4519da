// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepCodes.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

// How ReplayPicture draws the searches it does not draw as a numbered trail,
// for the picture and its legend alike: the colours, from a palette that
// colour-blind readers tell apart and the same as the trail's where they mean
// the same, and the current cell's ring.
struct ReplayStyle {
    static inline const QColor kWall{90, 90, 90};
    static inline const QColor kPathway{236, 236, 228};
    static inline const QColor kOutside{200, 200, 200};
    static inline const QColor kFrontier{240, 228, 66, 170};     // yellow
    static inline const QColor kClosed{40, 40, 40, 130};         // dark
    static inline const QColor kFrontierBack{86, 180, 233, 170}; // sky blue
    static inline const QColor kClosedBack{0, 114, 178, 140};    // blue
    static inline const QColor kVisited{0, 158, 115, 120};       // bluish green
    static inline const QColor kPath{213, 94, 0};                // vermilion
    static inline const QColor kBefore{86, 180, 233};            // sky blue, dashed
    static inline const QColor kMeeting{204, 121, 167};          // reddish purple
    static inline const QColor kStart{0, 158, 115};
    static inline const QColor kDestination{213, 94, 0};

    // The colour laid over a cell with `mark`.
    static QColor Overlay(CellMark mark) {
        switch (mark) {
        case CellMark::Frontier:
            return kFrontier;
        case CellMark::Closed:
            return kClosed;
        case CellMark::FrontierBack:
            return kFrontierBack;
        case CellMark::ClosedBack:
            return kClosedBack;
        case CellMark::Visited:
            return kVisited;
        case CellMark::Unseen:
            break;
        }
        return Qt::transparent;
    }
    // `over` laid on `base`.
    static QRgb Blend(QColor base, QColor over) {
        const double a = over.alphaF();
        const auto mix = [a](int b, int o) { return static_cast<int>(b * (1 - a) + o * a + 0.5); };
        return qRgb(mix(base.red(), over.red()), mix(base.green(), over.green()),
                    mix(base.blue(), over.blue()));
    }
    // How wide the current cell's ring is in cells of `side` pixels, and the
    // wider ring where the two sides met, so that the two read apart.
    static double RingWidth(double side) { return std::max(1.0, side / 12); }
    static double MeetingWidth(double side) { return std::max(2.0, side / 6); }
    // The side of the box a ring is drawn in, centred on a cell of `side`
    // pixels: the cell, but never too small to be seen on a scaled-down maze.
    static double RingSide(double side) { return std::max(side, 7.0); }
    // A ring of `colour` on a dark edge inside `box`, `width` pixels wide.
    static void Ring(QPainter& painter, const QRectF& box, QColor colour, double width) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, width + 2));
        painter.drawRect(box.adjusted(width, width, -width, -width));
        painter.setPen(QPen(colour, width));
        painter.drawRect(box.adjusted(width, width, -width, -width));
    }
    // A clear legend of `width` x `height` legend pixels, `ratio` device
    // pixels each (above 1 for paper), and a legend part's height in legend
    // pixels.
    static QImage LegendCanvas(int width, int height, qreal ratio) {
        QImage canvas(static_cast<int>(std::ceil(width * ratio)),
                      static_cast<int>(std::ceil(height * ratio)), QImage::Format_ARGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        return canvas;
    }
    static int LegendHeight(const QImage& part) {
        // Its pixels were rounded up from a whole number of legend pixels.
        return static_cast<int>(std::floor(part.height() / part.devicePixelRatio() + 1e-6));
    }
    // A handout's blank cell: a white box with a thin grey edge inside the
    // cell whose top left corner is `at`, `side` pixels a side, left for a
    // student to write the cell's number in. Its thin margin shows the
    // cell's mark.
    static void BlankBox(QPainter& painter, QPointF at, int side) {
        const int inset = std::max(2, side / 16);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(
            QRectF(at.x() + inset, at.y() + inset, side - 2 * inset - 1, side - 2 * inset - 1));
    }
};
