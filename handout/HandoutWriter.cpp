// SPDX-License-Identifier: MIT
#include "handout/HandoutWriter.h"

#include "mazefile/MazeFileMessages.h"
#include "mazefile/ReplacingFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <system_error>

namespace HandoutWriter {
namespace {

const QString kTypeface = QStringLiteral("Liberation Sans");

QFont Font(double points, bool bold = false) {
    QFont font(kTypeface);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Cell(QPoint cell) {
    return QStringLiteral("(%1, %2)").arg(cell.x()).arg(cell.y());
}

// Draws `text` in `font` from the top left of `area`, wrapped at word
// breaks and cut at its bottom; returns the height it took.
double DrawText(QPainter& painter, const QRectF& area, const QFont& font, const QString& text,
                const QColor& colour = Qt::black) {
    painter.setFont(font);
    painter.setPen(colour);
    QRectF used;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    return std::min(used.height(), area.height());
}

// One step in its share of the page: number, picture, text, counts and the
// answer box.
void PaintStep(QPainter& painter, const QRectF& area, const HandoutStep& step,
               const QImage& picture, bool answerBox) {
    const QFont title = Font(10, true);
    const QFont body = Font(9);
    const QFont small = Font(8);
    const double titleHeight = QFontMetricsF(title, painter.device()).lineSpacing();
    const double line = QFontMetricsF(body, painter.device()).lineSpacing();
    const double smallLine = QFontMetricsF(small, painter.device()).lineSpacing();
    const double boxHeight = answerBox ? area.height() * 0.25 : 0;
    const double textHeight = 3 * line;
    const double countsHeight = static_cast<double>(step.counts.size()) * smallLine;
    const double pictureHeight = std::max(0.0, area.height() - titleHeight - textHeight -
                                                   countsHeight - boxHeight - 2 * smallLine);

    double y = area.top();
    DrawText(painter, QRectF(area.left(), y, area.width(), titleHeight), title,
             QCoreApplication::translate("HandoutWriter", "Step %1").arg(step.number));
    y += titleHeight;
    if (!picture.isNull() && pictureHeight > 0) {
        const QSizeF size =
            QSizeF(picture.size()).scaled(area.width(), pictureHeight, Qt::KeepAspectRatio);
        const QRectF target(area.left() + (area.width() - size.width()) / 2, y, size.width(),
                            size.height());
        painter.drawImage(target, picture);
        painter.setPen(QPen(Qt::gray, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
    y += pictureHeight + smallLine / 2;
    DrawText(painter, QRectF(area.left(), y, area.width(), textHeight), body, step.text);
    y += textHeight;
    for (const QString& count : step.counts) {
        DrawText(painter, QRectF(area.left(), y, area.width(), smallLine), small, count,
                 Qt::darkGray);
        y += smallLine;
    }
    if (answerBox) {
        const QRectF box(area.left(), area.bottom() - boxHeight, area.width(), boxHeight);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        const double inset = smallLine / 3;
        DrawText(
            painter, box.adjusted(inset, inset, -inset, -inset), small,
            QCoreApplication::translate("HandoutWriter", "%1. What comes next?").arg(step.number),
            Qt::darkGray);
    }
}

} // namespace

int PageCount(const Handout& handout) {
    const auto perPage =
        static_cast<std::size_t>(std::max(1, handout.columns) * std::max(1, handout.rows));
    return static_cast<int>(
        std::max<std::size_t>(1, (handout.steps.size() + perPage - 1) / perPage));
}

void Paint(QPagedPaintDevice& device, const Handout& handout) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, device.width(), device.height());
    const QFont headerFont = Font(11, true);
    const QFont footerFont = Font(8);
    const double headerHeight = QFontMetricsF(headerFont, &device).lineSpacing() * 1.8;
    const double footerHeight = QFontMetricsF(footerFont, &device).lineSpacing() * 1.5;
    const QString header =
        QCoreApplication::translate("HandoutWriter", "%1 \u2014 %2 \u2014 start %3, destination %4")
            .arg(handout.maze, handout.search, Cell(handout.start), Cell(handout.destination));
    const int columns = std::max(1, handout.columns);
    const int rows = std::max(1, handout.rows);
    const QRectF grid(page.left(), page.top() + headerHeight, page.width(),
                      page.height() - headerHeight - footerHeight);
    // Room between the steps: a sixth of an inch.
    const double gap = device.logicalDpiX() / 6.0;
    const double slotWidth = grid.width() / columns;
    const double slotHeight = grid.height() / rows;
    const int pages = PageCount(handout);
    std::size_t next = 0;
    for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
        if (pageNumber > 1)
            device.newPage();
        painter.setFont(headerFont);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(page.left(), page.top(), page.width(), headerHeight),
            Qt::AlignLeft | Qt::AlignTop,
            QFontMetricsF(headerFont, &device).elidedText(header, Qt::ElideRight, page.width()));
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(QPointF(page.left(), grid.top() - headerHeight / 4),
                         QPointF(page.right(), grid.top() - headerHeight / 4));
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(page.left(), page.bottom() - footerHeight, page.width(), footerHeight),
            Qt::AlignRight | Qt::AlignBottom,
            QCoreApplication::translate("HandoutWriter", "Page %1 of %2")
                .arg(pageNumber)
                .arg(pages));
        for (int slot = 0; slot < columns * rows && next < handout.steps.size(); ++slot, ++next) {
            const QRectF area(grid.left() + (slot % columns) * slotWidth + gap / 2,
                              grid.top() + (slot / columns) * slotHeight + gap / 2, slotWidth - gap,
                              slotHeight - gap);
            const HandoutStep& step = handout.steps[next];
            PaintStep(painter, area, step,
                      step.picture.isNull() && handout.draw ? handout.draw(step) : step.picture,
                      handout.answerBoxes);
        }
    }
}

Result WritePdf(const QString& path, const Handout& handout) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(handout.paper));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Orvanta"));
        writer.setTitle(handout.maze + QStringLiteral(" \u2014 ") + handout.search);
        Paint(writer, handout);
    }
    try {
        ReplacingFile file(QFile::encodeName(path).toStdString());
        file.Append(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size()));
        file.Commit();
        return {};
    } catch (const std::system_error& error) {
        return {false, QString::fromLocal8Bit(MazeFileMessages::CannotCreate(
                           QFile::encodeName(path).toStdString(), error.code().value()))};
    }
}

} // namespace HandoutWriter
