// SPDX-License-Identifier: MIT
#pragma once

#include "handout/Handout.h"

#include <QString>

class QPagedPaintDevice;

// Writes and prints handouts as HandoutLayout lays them out: a header on
// each page (maze, search, start and destination), the legend on the first,
// the steps in a grid, each with its number, picture, text and counts, an
// answer box when asked for, and the page's number at the foot.
namespace HandoutWriter {

// The number of pages the handout takes; one when it has no steps.
int PageCount(const Handout& handout);

// A cell's side in millimetres on the PDF's first page, whose legend leaves
// the least room, in the layout the handout takes; 0 when its pictures'
// size in cells is not known.
double CellMillimetres(const Handout& handout);

// Paints the handout on `device` with the page size and margins it has: a
// QPdfWriter, or a QPrinter set up by the print dialog.
void Paint(QPagedPaintDevice& device, const Handout& handout);

struct Result {
    bool written = true;
    // Why the PDF could not be written, in words for the user.
    QString error;
};

// Writes the handout as a PDF on its paper to `path`, whole or not at all
// (written next to it and put in place when complete).
Result WritePdf(const QString& path, const Handout& handout);

} // namespace HandoutWriter
