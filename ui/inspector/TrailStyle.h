// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

// How the numbered trail looks, for TrailPicture and its legend alike: the
// overlays' colours, from a palette that colour-blind readers tell apart,
// each overlay differing also in lightness and pattern; and the widths of the
// lines and of the current cell's ring for cells of `cell` pixels.
struct TrailStyle {
    static inline const QColor kAbandoned{40, 40, 40, 150}; // dark, hatched
    static inline const QColor kTrail{240, 228, 66, 140};   // light yellow, plain
    static inline const QColor kBefore{86, 180, 233};       // sky blue, dashed
    static inline const QColor kPath{213, 94, 0};           // vermilion, solid and wide
    static inline const QColor kShortcut{204, 121, 167};    // reddish purple, dotted
    static inline const QColor kOutlineDark{0, 0, 0};
    static inline const QColor kOutlineLight{255, 255, 255};

    explicit TrailStyle(int cell)
        : path(std::max(2, cell / 5)), before(std::max(1, cell / 10)),
          beforeDash(std::max(2, cell / 5)), shortcut(std::max(2, cell / 8)),
          shortcutDash(2 * shortcut), ring(std::max(2, cell / 12)) {}
    int path;   // the final path, solid
    int before; // the path found, before the elimination: dashed
    int beforeDash;
    int shortcut; // each shortcut: wider, in short dashes
    // A dash runs `width` - 1 pixels past its length, so each gap is as long
    // as the dash minus that: longer than a dash is wide.
    int shortcutDash;
    int ring; // each of the ring's two colours

    // `texture` as a tile of `side` pixels: nearest-neighbour scaling keeps
    // its pixels sharp.
    static QImage Scaled(const QImage& texture, int side) {
        return texture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }
    // `tile` with `layers` painted over it.
    static QImage Marked(const QImage& tile, std::initializer_list<QBrush> layers) {
        QImage marked = tile.copy();
        QPainter painter(&marked);
        for (const QBrush& layer : layers)
            painter.fillRect(marked.rect(), layer);
        return marked;
    }
};
