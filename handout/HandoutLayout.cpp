// SPDX-License-Identifier: MIT
#include "handout/HandoutLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace {

// Works out, in a device's own pixels, where the header, legend, steps and footer of a handout go,
// without painting anything. The constructor measures the fonts on the device, fixes the header,
// footer and legend rectangles, and then settles how many steps go across and down. Slot cuts the
// room that Grid leaves into equal shares, and Parts divides one share from top to bottom.
// CellMillimetres runs the same arithmetic for a trial arrangement, which is how the constructor
// chooses one.
const QString kTypeface = QStringLiteral("Liberation Sans");

// Sizes are in points, so the pixel height of a line depends on the device the font is measured
// on.
QFont Font(double points, bool bold = false) {
    QFont font(kTypeface);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Cell(QPoint cell) {
    return QStringLiteral("(%1, %2)").arg(cell.x()).arg(cell.y());
}

constexpr double kMillimetresPerInch = 25.4;
// Lines of a step's text.
constexpr int kTextLines = 3;
// The answer box's share of a step's height.
constexpr double kAnswerShare = 0.25;

} // namespace

QFont HandoutLayout::HeaderFont() {
    return Font(11, true);
}

QFont HandoutLayout::TitleFont() {
    return Font(10, true);
}

QFont HandoutLayout::BodyFont() {
    return Font(9);
}

QFont HandoutLayout::FooterFont() {
    return Font(8);
}

// The four values go in with one arg call, so a maze name that itself holds "%2" is not filled in
// again.
QString HandoutLayout::HeaderText(const Handout& handout) {
    return QCoreApplication::translate("HandoutWriter",
                                       "%1 \u2014 %2 \u2014 start %3, destination %4")
        .arg(handout.maze, handout.search, Cell(handout.start), Cell(handout.destination));
}

// Keeps a reference to the handout, which must outlive the layout. The gap is a sixth of an inch,
// 50 pixels at 300 dots an inch.
HandoutLayout::HandoutLayout(const Handout& handout, const QPaintDevice& device)
    : handout_(handout), dotsPerMillimetre_(device.logicalDpiY() / kMillimetresPerInch),
      titleLine_(QFontMetricsF(TitleFont(), &device).lineSpacing()),
      bodyLine_(QFontMetricsF(BodyFont(), &device).lineSpacing()), gap_(device.logicalDpiX() / 6.0),
      page_(0, 0, device.width(), device.height()) {
    // Room is kept for the longest list of counts in the handout, so the steps of a page line up
    // whatever their own number of lines.
    for (const HandoutStep& step : handout.steps)
        countLines_ = std::max(countLines_, static_cast<int>(step.counts.size()));
    // The header wraps at word breaks rather than losing its end.
    const QFontMetricsF header(HeaderFont(), &device);
    const QRectF wrapped =
        header.boundingRect(QRectF(0, 0, page_.width(), page_.height()),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, HeaderText(handout));
    header_ = QRectF(page_.left(), page_.top(), page_.width(),
                     std::max(wrapped.height(), header.lineSpacing()));
    const double footerHeight = QFontMetricsF(FooterFont(), &device).lineSpacing() * 1.5;
    footer_ = QRectF(page_.left(), page_.bottom() - footerHeight, page_.width(), footerHeight);
    if (!handout.legend.isNull()) {
        // From screen pixels to paper: a legend 960 by 96 becomes 3000 by 300 at 300 dots an inch.
        // On a page 2197 pixels wide it is then shrunk to 2197 by about 220.
        QSizeF size = handout.legend.deviceIndependentSize() * device.logicalDpiX() /
                      Handout::kLegendPixelsPerInch;
        if (size.width() > page_.width())
            size = size.scaled(page_.width(), size.height(), Qt::KeepAspectRatio);
        legend_ = QRectF(page_.left(), header_.bottom() + header.lineSpacing() * 0.6, size.width(),
                         size.height());
    }
    columns_ = std::max(1, handout.columns);
    rows_ = std::max(1, handout.rows);
    // The search below calls Grid and Parts, so the header, footer, legend and count lines must be
    // set by now.
    if (handout.smallestCell <= 0 || handout.cells.isEmpty())
        return;
    // The most steps a page whose cells keep the smallest side; of as many,
    // the larger cells.
    int best = 0;
    double bestCell = 0;
    const int columns = columns_;
    const int rows = rows_;
    // One step a page stands when no arrangement reaches the smallest side. The limits were copied
    // first, as these members now hold the best so far.
    columns_ = rows_ = 1;
    for (int across = 1; across <= columns; ++across)
        for (int down = 1; down <= rows; ++down) {
            const double cell = CellMillimetres(across, down);
            if (cell < handout.smallestCell)
                continue;
            // With limits of 2 and 3, 1 by 2 and 2 by 1 both hold two steps, and the one with
            // larger cells wins; on an exact tie the earlier one stays.
            if (across * down > best || (across * down == best && cell > bestCell)) {
                best = across * down;
                bestCell = cell;
                columns_ = across;
                rows_ = down;
            }
        }
}

// Rounds up: 7 steps at 6 a page give 12 / 6 = 2 pages. Without steps there is still one page, for
// the header.
int HandoutLayout::PageCount() const {
    const auto perPage = static_cast<std::size_t>(this->perPage());
    return static_cast<int>(
        std::max<std::size_t>(1, (handout_.steps.size() + perPage - 1) / perPage));
}

QRectF HandoutLayout::Grid(int page) const {
    // A line under the header, and the legend under it on the first page.
    const double top = page == 1 && !legend_.isEmpty() ? legend_.bottom() + gap_ / 2
                                                       : header_.bottom() + titleLine_ * 0.6;
    return QRectF(page_.left(), top, page_.width(), footer_.top() - top);
}

QRectF HandoutLayout::Slot(int page, int slot) const {
    const QRectF grid = Grid(page);
    const double width = grid.width() / columns_;
    const double height = grid.height() / rows_;
    // Half a gap on each side leaves a whole one between neighbours. With two columns, slot 3 is
    // in column 3 % 2 = 1 and row 3 / 2 = 1, the second of each.
    return QRectF(grid.left() + (slot % columns_) * width + gap_ / 2,
                  grid.top() + (slot / columns_) * height + gap_ / 2, width - gap_, height - gap_);
}

HandoutLayout::StepParts HandoutLayout::Parts(const QRectF& slot) const {
    StepParts parts;
    const double answer = handout_.answerBoxes ? slot.height() * kAnswerShare : 0;
    const double text = kTextLines * bodyLine_;
    const double counts = countLines_ * bodyLine_;
    // The last body line taken off is the two half lines of space left below the picture and below
    // the counts.
    double picture = std::max(0.0, slot.height() - titleLine_ - text - counts - answer - bodyLine_);
    // The text follows the picture at its height: the room a wide slot
    // leaves below it goes to the answer box.
    if (!handout_.cells.isEmpty())
        picture =
            std::min(picture, slot.width() * handout_.cells.height() / handout_.cells.width());
    double y = slot.top();
    parts.title = QRectF(slot.left(), y, slot.width(), titleLine_);
    y += titleLine_;
    parts.picture = QRectF(slot.left(), y, slot.width(), picture);
    y += picture + bodyLine_ / 2;
    parts.text = QRectF(slot.left(), y, slot.width(), text);
    y += text;
    parts.counts = QRectF(slot.left(), y, slot.width(), counts);
    y += counts + bodyLine_ / 2;
    // Without answer boxes this part stays an empty rectangle, which tells the painter to draw
    // none.
    if (handout_.answerBoxes)
        parts.answer = QRectF(slot.left(), y, slot.width(), std::max(answer, slot.bottom() - y));
    return parts;
}

double HandoutLayout::CellMillimetres(int columns, int rows) const {
    if (handout_.cells.isEmpty())
        return 0;
    // The first page has the least room, as the legend pushes its grid down, so a size that fits
    // there fits on the later pages too.
    const QRectF grid = Grid(1);
    const QRectF slot(0, 0, grid.width() / columns - gap_, grid.height() / rows - gap_);
    const QRectF room = Parts(slot).picture;
    // The picture keeps its proportions, so the tighter direction decides the cell's side.
    return std::min(room.width() / handout_.cells.width(),
                    room.height() / handout_.cells.height()) /
           dotsPerMillimetre_;
}

double HandoutLayout::CellMillimetres() const {
    return CellMillimetres(columns_, rows_);
}
