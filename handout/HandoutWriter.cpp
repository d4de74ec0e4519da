// SPDX-License-Identifier: MIT
#include "handout/HandoutWriter.h"

#include "handout/HandoutLayout.h"

#include "mazefile/MazeFileMessages.h"
#include "mazefile/ReplacingFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <system_error>

namespace HandoutWriter {
namespace {

// Draws `text` in `font` from the top left of `area`, wrapped at word
// breaks and cut at its bottom, in black: grey fades on a photocopy.
void DrawText(QPainter& painter, const QRectF& area, const QFont& font, const QString& text) {
    painter.setFont(font);
    // Set at each call, because PaintStep leaves the painter with a grey pen after framing a
    // picture.
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// One step in its share of the page: number, picture, text, counts and the
// answer box.
void PaintStep(QPainter& painter, const HandoutLayout::StepParts& parts, const HandoutStep& step,
               const QImage& picture) {
    const QFont body = HandoutLayout::BodyFont();
    DrawText(painter, parts.title, HandoutLayout::TitleFont(),
             QCoreApplication::translate("HandoutWriter", "Step %1").arg(step.number));
    // A picture can still be null here when the handout has no draw function or that function
    // returned none; the room then stays blank.
    if (!picture.isNull() && !parts.picture.isEmpty()) {
        const QRectF room = parts.picture;
        // Only the proportions of the picture count: 400 by 400 in a room of 1000 by 600 becomes
        // 600 by 600, set 200 from the left. It keeps to the top so that the text follows it
        // closely.
        const QSizeF size = QSizeF(picture.size()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(room.left() + (room.width() - size.width()) / 2, room.top(),
                            size.width(), size.height());
        painter.drawImage(target, picture);
        // Width 0 is a pen one device pixel wide at any resolution. The frame comes after the
        // image, which would otherwise cover its inner edge.
        painter.setPen(QPen(Qt::gray, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
    DrawText(painter, parts.text, body, step.text);
    DrawText(painter, parts.counts, body, step.counts.join(QLatin1Char('\n')));
    if (!parts.answer.isEmpty()) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(parts.answer);
        // Measured on the painter's device, so the inset grows with the resolution as the text
        // does.
        const double inset = QFontMetricsF(body, painter.device()).lineSpacing() / 3;
        DrawText(
            painter, parts.answer.adjusted(inset, inset, -inset, -inset), body,
            QCoreApplication::translate("HandoutWriter", "%1. What comes next?").arg(step.number));
    }
}

// The PDF writer as WritePdf sets it up.
void SetUp(QPdfWriter& writer, const Handout& handout) {
    // Must run before a HandoutLayout is made from the writer, since the layout reads the page's
    // size and resolution from it. A4 less these margins is 186 by 273 mm, about 2197 by 3224
    // pixels.
    writer.setPageSize(QPageSize(handout.paper));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(Handout::kPrintDotsPerInch);
}

} // namespace

// The writer serves only for its measurements and nothing is painted. Its set-up is the one
// WritePdf uses, so the count is that of the PDF; a printer with other paper may need another
// number of pages.
int PageCount(const Handout& handout) {
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    SetUp(writer, handout);
    return HandoutLayout(handout, writer).PageCount();
}

double CellMillimetres(const Handout& handout) {
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    SetUp(writer, handout);
    return HandoutLayout(handout, writer).CellMillimetres();
}

void Paint(QPagedPaintDevice& device, const Handout& handout) {
    const HandoutLayout layout(handout, device);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString header = HandoutLayout::HeaderText(handout);
    const int pages = layout.PageCount();
    // Runs on across the pages: with 7 steps at 6 a page, the first page takes 0 to 5 and the
    // second takes 6.
    std::size_t next = 0;
    for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
        // The device starts on its first page, so a new one is asked for only between pages;
        // asking after each would end the handout with a blank page.
        if (pageNumber > 1)
            device.newPage();
        DrawText(painter, layout.header(), HandoutLayout::HeaderFont(), header);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(QPointF(layout.page().left(), layout.rule()),
                         QPointF(layout.page().right(), layout.rule()));
        if (pageNumber == 1 && !layout.legend().isEmpty())
            painter.drawImage(layout.legend(), handout.legend);
        painter.setFont(HandoutLayout::FooterFont());
        painter.drawText(layout.footer(), Qt::AlignRight | Qt::AlignBottom,
                         QCoreApplication::translate("HandoutWriter", "Page %1 of %2")
                             .arg(pageNumber)
                             .arg(pages));
        for (int slot = 0; slot < layout.perPage() && next < handout.steps.size(); ++slot, ++next) {
            const HandoutStep& step = handout.steps[next];
            // A drawn picture is a temporary that goes once its step is painted, so pictures do
            // not pile up over a long handout.
            PaintStep(painter, layout.Parts(layout.Slot(pageNumber, slot)), step,
                      step.picture.isNull() && handout.draw ? handout.draw(step) : step.picture);
        }
    }
}

Result WritePdf(const QString& path, const Handout& handout) {
    // The PDF is built in memory first, so the file is not opened until painting has ended. The
    // buffer is declared outside the block because the writer uses it until the block closes.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        SetUp(writer, handout);
        writer.setCreator(QStringLiteral("Orvanta"));
        writer.setTitle(handout.maze + QStringLiteral(" \u2014 ") + handout.search);
        Paint(writer, handout);
    }
    try {
        ReplacingFile file(QFile::encodeName(path).toStdString());
        // The size is passed along because a PDF is binary and may hold zero bytes.
        file.Append(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size()));
        file.Commit();
        return {};
    } catch (const std::system_error& error) {
        // A system error from opening, appending or committing ends up here as a failed result
        // with its message; other exceptions go on to the caller.
        return {false, QString::fromLocal8Bit(MazeFileMessages::CannotCreate(
                           QFile::encodeName(path).toStdString(), error.code().value()))};
    }
}

} // namespace HandoutWriter
