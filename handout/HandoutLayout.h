// SPDX-License-Identifier: MIT
#pragma once

#include "handout/Handout.h"

#include <QFont>
#include <QRectF>

class QPaintDevice;

// Where the parts of a handout go on the pages of a device, in its pixels:
// the header wrapped to the page's width on every page, the legend under it
// on the first, the steps in a grid below and the page's number at the foot.
// Each step's share holds its number, picture, text, counts and answer box.
class HandoutLayout {
  public:
    HandoutLayout(const Handout& handout, const QPaintDevice& device);

    // The fonts of the header, a step's number, its text and counts, and the
    // foot: all at least 9 points but the foot, so that they read on paper.
    static QFont HeaderFont();
    static QFont TitleFont();
    static QFont BodyFont();
    static QFont FooterFont();
    // The header's words.
    static QString HeaderText(const Handout& handout);

    QRectF page() const { return page_; }
    QRectF header() const { return header_; }
    // The height of the line under the header.
    double rule() const { return header_.bottom() + titleLine_ * 0.3; }
    // Empty without a legend.
    QRectF legend() const { return legend_; }
    QRectF footer() const { return footer_; }
    // Steps across and down: as many as the handout asks for that keep the
    // pictures' cells at least its smallest side, one where none does.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int perPage() const { return columns_ * rows_; }
    int PageCount() const;
    // The share of step `slot` (from 0, left to right, then down) on page
    // `page` (from 1).
    QRectF Slot(int page, int slot) const;

    // The parts of a share, top to bottom: the number, the picture's room,
    // the text, the counts and the answer box.
    struct StepParts {
        QRectF title;
        QRectF picture;
        QRectF text;
        QRectF counts;
        QRectF answer;
    };
    StepParts Parts(const QRectF& slot) const;
    // A cell's side in millimetres, in the smallest picture room of the
    // pages; 0 when the pictures' size in cells is not known.
    double CellMillimetres() const;

  private:
    double CellMillimetres(int columns, int rows) const;
    QRectF Grid(int page) const;

    const Handout& handout_;
    double dotsPerMillimetre_;
    double titleLine_;
    double bodyLine_;
    int countLines_ = 0;
    double gap_;
    QRectF page_;
    QRectF header_;
    QRectF legend_;
    QRectF footer_;
    int columns_ = 1;
    int rows_ = 1;
};
