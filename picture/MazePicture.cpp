// SPDX-License-Identifier: MIT
#include "picture/MazePicture.h"

#include "model/MazeModel.h"
#include "picture/TileComposer.h"
#include "platform/BitmapResource.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// An opaque copy of `tile` onto `target` at (x, y), clipped to the target.
void DrawTile(QImage& target, const QImage& tile, int x, int y) {
    const QRect part = BitmapResource::VisiblePart(target, QRect(QPoint(x, y), tile.size()));
    const std::size_t bytes = 3 * static_cast<std::size_t>(part.width());
    for (int row = part.top(); row <= part.bottom(); ++row)
        std::memcpy(target.scanLine(y + row) + 3 * (x + part.left()),
                    tile.constScanLine(row) + 3 * part.left(), bytes);
}

// The path line's red pen (width 4) and solid red brush.
void BeginRedPainting(QPainter& painter, QImage& picture) {
    painter.begin(&picture);
    painter.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::red);
}

} // namespace

MazePicture::MazePicture() : FonoBitmap(kWidth, kHeight, QImage::Format_RGB888) {
    FonoBitmap.fill(Qt::white);
}

QImage MazePicture::LoadTexture(const BitmapSeries& series, int number) {
    if (number < 1 || number > series.frames)
        number = 1;
    return BitmapResource::Load(BitmapResource::Name(series.stem, number));
}

void MazePicture::PakeistiLabirintoTeksturas() {
    SienosBitmap = LoadTexture(Bitmaps::Walls, SienosTekstura);
    TakoBitmap = LoadTexture(Bitmaps::Pathways, TakoTekstura);
}

void MazePicture::ComposeMaze(const MazeModel& maze) {
    const int L = maze.LangelioDydis;
    // Cells wholly outside the picture are left out: they would change no
    // pixel.
    const int columns = L > 0 ? std::min(maze.DydisX, (kWidth + L - 1) / L) : 0;
    const int rows = L > 0 ? std::min(maze.DydisY, (kHeight + L - 1) / L) : 0;
    std::vector<bool> walls(std::size_t(std::max(columns, 0)) * std::max(rows, 0));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            walls[std::size_t(y) * columns + x] = maze.Zemelapis[x][y] == 1;
    if (TileComposer::Compose(LabirintoBitmap, FonoBitmap, SienosBitmap, TakoBitmap, L, columns,
                              rows, walls))
        return;

    // The composer takes only tiles of one size and format; any others are
    // drawn one by one, in order.
    LabirintoBitmap = FonoBitmap;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            DrawTile(LabirintoBitmap,
                     walls[std::size_t(y) * columns + x] ? SienosBitmap : TakoBitmap, x * L, y * L);
}

void MazePicture::RedrawCell(const MazeModel& maze, int x, int y) {
    RedrawCell(maze, x, y, LabirintoBitmap);
}

void MazePicture::RedrawCell(const MazeModel& maze, int x, int y, QImage& target) const {
    const int L = maze.LangelioDydis;
    if (!maze.Zemelapis.contains(x, y) || x * L >= kWidth || y * L >= kHeight)
        return;
    DrawTile(target, maze.Zemelapis[x][y] == 1 ? SienosBitmap : TakoBitmap, x * L, y * L);
}

void MazePicture::DrawPathLine(const MazeModel& maze, const std::function<void()>& afterSegment) {
    const int L = maze.LangelioDydis;
    const int h = L / 2;
    const int q = L / 4;
    const auto centre = [&](int i) {
        return QPoint(L * maze.KelioX[i] + h, L * maze.KelioY[i] + h);
    };

    QPainter painter;
    BeginRedPainting(painter, LabirintoBitmap);
    const QPoint start = centre(0);
    // The box runs from (cx - q, cy - q) to (cx + q, cy + q), right and
    // bottom edges excluded.
    painter.drawEllipse(QRect(start.x() - q, start.y() - q, 2 * q, 2 * q));
    for (int i = 0; i < maze.KelioIlgis; ++i) {
        painter.drawLine(centre(i), centre(i + 1));
        // The picture may be copied now, so the painter lets go of it.
        painter.end();
        afterSegment();
        BeginRedPainting(painter, LabirintoBitmap);
    }
    painter.end();
    LinijaNupiesta = true;
}
