"""The one table of the bitmaps the program carries.

Everything else follows from it: the files the generator writes, the resource
list (bitmaps.qrc) and the C++ header (BitmapTable.h) that the program and its
tests read names, sizes and drawing offsets from.
"""

from collections import namedtuple

# A numbered series ("stem_001" ...) or, with frames 0, a single bitmap named
# by its stem; offset is where the program draws it relative to a position.
Series = namedtuple("Series", "member stem frames width height offset_x offset_y doc")

SERIES = [
    Series("Walls", "ID_SIENA", 9, 30, 30, 0, 0, "wall textures, one per cell"),
    Series("Pathways", "ID_TAKAS", 9, 30, 30, 0, 0, "pathway textures, one per cell"),
    Series("SmallRunning", "ID_SMALL_MASHIMAR_RUNNING", 4, 30, 30, 0, 0, "the walking sprite"),
    Series("SmallSpinning", "ID_SMALL_MASHIMAR_SPINNING", 9, 30, 41, 0, -11,
           "the arrived sprite, rising 11 pixels above its cell"),
    Series("Marker", "ID_MORKIUKAS", 7, 30, 45, 0, -15,
           "the destination marker, rising 15 pixels above its cell"),
    Series("BigRunning", "ID_BIG_MASHIMAR_RUNNING", 4, 101, 80, 0, 0, "the about dialog's animation"),
    Series("Design", "ID_MASHIMAR_DESIGN", 0, 101, 80, 0, 0, "the about dialog's animation background"),
    Series("Logo", "ID_LOGO", 0, 200, 69, 0, 0, "the about dialog's logo, 16 colours"),
    Series("Icon", "MAINICON", 0, 256, 256, 0, 0, "the program icon (PNG; MAINICON.ico holds every size)"),
]

# Sprites are drawn over the maze with pure blue as their transparent colour.
SPRITES = ("SmallRunning", "SmallSpinning", "Marker", "BigRunning")

# Bitmaps written as .bmp; the icon is written as .png and .ico.
ICON = "MAINICON"
# The icon's sizes in the desktop's icon theme (hicolor), written as
# icons/NNxNN.png and installed under the program's application id.
THEME_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# Sizes that MAINICON.ico holds.
ICO_SIZES = (16, 32, 48, 256)


def names(series):
    """The resource names of one series, in frame order."""
    if series.frames == 0:
        return [series.stem]
    return [f"{series.stem}_{i:03d}" for i in range(1, series.frames + 1)]


def by_member(member):
    return next(s for s in SERIES if s.member == member)
