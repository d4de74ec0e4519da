#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

class SearchReplay;

// Draws a recorded search at one of its steps: the search region with the
// program's textures, the creature on the start and the carrot on the
// destination, and over them the cells entered and abandoned, the stack as a
// numbered trail, the current cell, and once arrived the path before the loop
// elimination, the path as cut so far and each shortcut. Cells are squares
// of whole pixels, so the picture stays crisp at any size.
class InspectorPicture {
  public:
    InspectorPicture();

    // The wall and pathway textures to draw with (30 x 30).
    void SetTextures(const QImage& wall, const QImage& pathway);
    // Forget the tiles made for the textures; call when the record changes.
    void Invalidate() { base_ = QImage(); }

    // The picture of the replay's current step, as large as fits in `size`
    // pixels with square cells of whole pixels.
    QImage Render(const SearchReplay& replay, QSize size);
    // The side of a cell in the last picture rendered.
    int cell() const { return cell_; }

    // A small legend of the overlays, `side` pixels per swatch, as wide as
    // `width` pixels.
    QImage Legend(int side, int width) const;

  private:
    // The tiles for cells of `cell` pixels.
    void Prepare(int cell);
    const QImage& TrailTile(int number);

    QImage wall_;
    QImage pathway_;
    QImage creature_; // with transparency
    QImage carrot_;   // with transparency, 15 pixels taller than a cell
    QImage base_;     // null until the tiles are made for cell_
    int cell_ = 0;
    QImage wallTile_;
    QImage pathwayTile_;
    QImage abandonedTile_;
    QImage creatureTile_;
    QImage carrotTile_;
    std::vector<QImage> trail_; // by stack index
};
