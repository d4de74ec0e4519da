// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "ModelPath.h"
#include "TextMaze.h"

#include <QPainter>

namespace {

// Checks the maze picture that the main window composes: which tile a cell gets, where tiles are
// cut, which texture a number picks and where the red path line falls. A test changes the map, the
// cell side, the texture numbers or the path, has the picture redrawn, and reads pixels back from
// LabirintoBitmap. Tests of what is on screen look at EkranasImage as well. DrawnTileByTile paints
// a second picture to compare the composed one with.
class PictureTest : public MainWindowFixture {
  protected:
    // The tile drawn at cell (x, y) of the maze picture.
    QImage TileAt(int x, int y) {
        // Takes a cell, while IsRed takes pixels. The side is fixed at 30, so this fits only a
        // maze that keeps that LangelioDydis.
        return w().picture().LabirintoBitmap.copy(x * 30, y * 30, 30, 30);
    }
    bool IsRed(int x, int y) {
        return w().picture().LabirintoBitmap.pixelColor(x, y) == QColor(Qt::red);
    }
    // The picture as drawing each tile in turn onto the background makes it.
    QImage DrawnTileByTile() {
        const MazePicture& picture = w().picture();
        const MazeModel& maze = w().maze();
        QImage drawn = picture.FonoBitmap.copy();
        QPainter painter(&drawn);
        // Row by row, left to right: where tiles are larger than a cell, a later tile covers part
        // of earlier ones, so the order shows in the result.
        for (int y = 0; y < maze.DydisY; ++y)
            for (int x = 0; x < maze.DydisX; ++x)
                painter.drawImage(x * maze.LangelioDydis, y * maze.LangelioDydis,
                                  maze.Zemelapis[x][y] == 1 ? picture.SienosBitmap
                                                            : picture.TakoBitmap);
        return drawn;
    }
    void DrawLine(const Path& path) {
        LayPath(w().maze(), path);
        w().NupiestiRastoKelioLinija();
    }
};

TEST_F(PictureTest, OnlyTheValueOneDrawsAWall) {
    w().maze().ReplaceMap(GridFromPicture({"#.2", "...", ".#."}));
    // This cell and (2, 0), marked 2 above, are among those expected to look like path.
    w().maze().Zemelapis[0][1] = -1;
    w().PerpaisytiLabirinta();
    const QImage wall = w().picture().SienosBitmap;
    const QImage path = w().picture().TakoBitmap;
    EXPECT_EQ(TileAt(0, 0), wall);
    EXPECT_EQ(TileAt(1, 2), wall);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}})
        EXPECT_EQ(TileAt(x, y), path) << x << "," << y;
    // Three columns of 30 pixels end at 90, so x = 95 is bare background.
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(95, 5), QColor(Qt::white));
    EXPECT_EQ(w().picture().LabirintoBitmap.format(), QImage::Format_RGB888);
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
}

TEST_F(PictureTest, TilesAreClippedToTheBackground) {
    w().maze().ReplaceMap(Grid(32, 32));
    w().PerpaisytiLabirinta();
    // Column 21 shows its left 10 pixels; rows 0 to 15 fill the height.
    EXPECT_EQ(w().picture().LabirintoBitmap.copy(630, 450, 10, 30),
              w().picture().TakoBitmap.copy(0, 0, 10, 30));

    w().maze().ReplaceMap(Grid(0, 5));
    w().PerpaisytiLabirinta();
    EXPECT_EQ(w().picture().LabirintoBitmap, w().picture().FonoBitmap);
}

// Rows of tiles repeat and the maze ends inside the picture or beyond it;
// with 25-pixel cells the last column and row are cut.
TEST_F(PictureTest, ComposesAsDrawingEachTileInTurn) {
    const std::vector<std::string> rows = {"#.#..##.", "........", "#.#..##.", ".#.#.#.#",
                                           "########", "#.#..##.", "........"};
    const Grid small = GridFromPicture(rows);
    Grid large(40, 20);
    // Row 1 and every fourth row after it are solid wall; the rest mixes -1, 0 and 1. Cell (2, 0)
    // gives 14 % 5 = 4, then 2 % 3 - 1 = 1, a wall; (3, 0) gives 21 % 5 = 1, then 0 - 1 = -1, a
    // path.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            large[x][y] = (x * 7 + y * 3) % 5 == 0 || y % 4 == 1 ? 1 : (x + y) % 3 - 1;
    const QImage wall = w().picture().SienosBitmap;
    const QImage path = w().picture().TakoBitmap;
    // Tiles as large as a cell, or larger than one, so that they overlap.
    for (const auto& [side, tile] : {std::pair{30, 30}, {25, 25}, {20, 30}})
        for (const Grid* map : std::initializer_list<const Grid*>{&small, &large}) {
            w().maze().ReplaceMap(Grid(*map));
            w().maze().LangelioDydis = side;
            // Scaled from the tiles kept at the start, so that no size is made from an already
            // scaled one.
            w().picture().SienosBitmap = wall.scaled(tile, tile);
            w().picture().TakoBitmap = path.scaled(tile, tile);
            w().PerpaisytiLabirinta();
            EXPECT_EQ(w().picture().LabirintoBitmap, DrawnTileByTile())
                << side << " " << map->columns() << "x" << map->rows();
        }
}

TEST_F(PictureTest, TextureNumbersOutsideOneToNineSelectTextureOne) {
    w().picture().PakeistiLabirintoTeksturas();
    const QImage wall1 = w().picture().SienosBitmap;
    const QImage path1 = w().picture().TakoBitmap;
    for (int number : {0, 10, -1}) {
        w().picture().SienosTekstura = w().picture().TakoTekstura = number;
        w().picture().PakeistiLabirintoTeksturas();
        EXPECT_EQ(w().picture().SienosBitmap, wall1) << number;
        EXPECT_EQ(w().picture().TakoBitmap, path1) << number;
        EXPECT_EQ(w().picture().SienosTekstura, number);
    }
    w().picture().SienosTekstura = 5;
    w().picture().TakoTekstura = 3;
    w().picture().PakeistiLabirintoTeksturas();
    EXPECT_NE(w().picture().SienosBitmap, wall1);
    EXPECT_NE(w().picture().TakoBitmap, path1);
    // QImage equality also compares formats, hence the conversion.
    EXPECT_EQ(w().picture().SienosBitmap,
              QImage(":/ID_SIENA_005").convertToFormat(QImage::Format_RGB888));
}

TEST_F(PictureTest, DotMarksTheStartCell) {
    DrawLine({{0, 0}});
    EXPECT_TRUE(w().picture().LinijaNupiesta);
    for (auto [x, y] : {std::pair{15, 15}, {9, 15}, {20, 15}, {15, 9}, {15, 20}})
        EXPECT_TRUE(IsRed(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{4, 4}, {26, 26}, {15, 27}, {27, 15}, {3, 15}})
        EXPECT_FALSE(IsRed(x, y)) << x << "," << y;
}

TEST_F(PictureTest, LineRunsFromCentreToCentre) {
    // Blackened so that the final comparison holds only if the drawing shows its picture anew.
    w().EkranasImage->picture().fill(Qt::black);
    DrawLine({{0, 0}, {1, 0}, {1, 1}});
    for (auto [x, y] : {std::pair{30, 15}, {44, 14}, {45, 30}, {46, 44}, {45, 45}})
        EXPECT_TRUE(IsRed(x, y)) << x << "," << y;
    // (30, 20) and (50, 30) lie 5 pixels beside the two segments, (45, 52) and (52, 15) 7 pixels
    // past their ends.
    for (auto [x, y] : {std::pair{30, 30}, {30, 20}, {50, 30}, {45, 52}, {52, 15}})
        EXPECT_FALSE(IsRed(x, y)) << x << "," << y;
    // Shown after each segment.
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
}

TEST_F(PictureTest, ZeroStepLineDoesNotUpdateTheShownPicture) {
    w().EkranasImage->picture().fill(Qt::black);
    DrawLine({{2, 2}});
    // Cell (2, 2) has its centre at 2 * 30 + 15 = 75. The dot is in the maze's bitmap, but with no
    // segment to draw the screen stays black.
    EXPECT_EQ(w().EkranasImage->picture().pixelColor(75, 75), QColor(Qt::black));
    EXPECT_TRUE(IsRed(75, 75));
}

} // namespace
