// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"
#include "model/search/StepCodes.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

// The cell pictures of ReplayPicture's textured picture, each made once and
// kept while the cell side and the search stay: a cell's texture (or a flat
// colour outside the area) under its mark's colour, with its values written
// in where the cell is large enough.
class CellTiles {
  public:
    // What decides a cell's picture under the lines and sprites: outside
    // the area (0), wall (1) or pathway (2); its mark; and its values.
    struct Look {
        std::uint8_t kind = 0;
        CellMark mark = CellMark::Unseen;
        std::int32_t depth = -1;
        std::int32_t h = 0;
        double distance = 0;
        bool operator==(const Look&) const = default;
    };

    // Cells of `side` pixels have room for the values `algorithm` shows, at
    // least for the shortest of them.
    static bool WritesValues(Algorithm algorithm, int side);

    // Forgets every tile: from now on cells are `side` pixels, of the
    // textures `wall` and `pathway`, with the values `algorithm` shows;
    // `large` values for paper, up to three fifths of a cell and narrowed
    // before they are made smaller, and of A*'s only f, as g + h and f in
    // two lines would be too small to read there.
    void Reset(const QImage& wall, const QImage& pathway, int side, Algorithm algorithm,
               bool large = false);
    // The height in pixels of the smallest digits' ink written since the
    // last Reset; 0 where none was.
    double smallestInk() const { return smallestInk_; }
    // The index of the tile showing `look`; looks that differ only in values
    // the search does not show share one.
    std::int32_t TileOf(const Look& look);
    const QImage& tile(std::int32_t index) const { return tiles_[static_cast<std::size_t>(index)]; }
    // Lays the values of the cells `drawnOver` (y * columns + x, repeats
    // allowed) of `picture`, whose cells look as `looks` says, again over
    // the lines, rings and sprites drawn on them.
    void LayValues(QImage& picture, std::vector<std::size_t>& drawnOver,
                   const std::vector<Look>& looks);

  private:
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };
    // The lines of values `look` shows; none where the cell is too small.
    QStringList Lines(const Look& look) const;
    // The tile made for `look` when no look with the same text had one.
    std::int32_t MakeTile(const Look& look);
    // A cell's value with its halo, transparent around; the same numbers
    // recur from step to step.
    const QImage& Value(const QStringList& lines);

    int side_ = 0;
    Algorithm algorithm_ = Algorithm::DepthFirst;
    bool large_ = false;
    double smallestInk_ = 0;
    QImage wallTile_;
    QImage pathwayTile_;
    // The tiles made, each once. A new look finds its tile by its kind, mark
    // and the text of its values (tileIndex_), so that looks whose values
    // read the same share a tile; a look seen before finds it at once by
    // the whole look (lookTiles_), without writing its text again.
    std::vector<QImage> tiles_;
    QHash<QString, std::int32_t> tileIndex_;
    std::unordered_map<Look, std::int32_t, LookHash> lookTiles_;
    QHash<QString, QImage> values_;
    int valuesSide_ = 0;
};
