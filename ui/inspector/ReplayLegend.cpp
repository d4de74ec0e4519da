// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayLegend.h"

#include "animation/PictureFont.h"
#include "model/search/SearchDescriptor.h"
#include "ui/inspector/ReplayStyle.h"
#include "ui/inspector/SearchTexts.h"
#include "ui/inspector/TrailLegend.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// A row of a legend: a swatch and what it means.
struct LegendEntry {
    QColor fill;
    QString text;
    int kind = 0; // 0 a cell, 1 the current cell's ring, 2 a line, 3 a dashed line
};

// A swatch's colour and kind.
LegendEntry EntryOf(SearchTexts::Swatch swatch) {
    using S = SearchTexts::Swatch;
    switch (swatch) {
    case S::Frontier:
        return {ReplayStyle::kFrontier, {}};
    case S::Closed:
        return {ReplayStyle::kClosed, {}};
    case S::FrontierBack:
        return {ReplayStyle::kFrontierBack, {}};
    case S::ClosedBack:
        return {ReplayStyle::kClosedBack, {}};
    case S::Visited:
        return {ReplayStyle::kVisited, {}};
    case S::Current:
        return {Qt::white, {}, 1};
    case S::Meeting:
        return {ReplayStyle::kMeeting, {}, 1};
    case S::Before:
        return {ReplayStyle::kBefore, {}, 3};
    case S::Path:
        break;
    }
    return {ReplayStyle::kPath, {}, 2};
}

std::vector<LegendEntry> LegendEntries(Algorithm algorithm) {
    std::vector<LegendEntry> entries;
    for (const SearchTexts::LegendLine& line : SearchTexts::Of(algorithm).legend) {
        entries.push_back(EntryOf(line.swatch));
        entries.back().text = QCoreApplication::translate("ReplayPicture", line.text);
    }
    return entries;
}

// What the numbers in the cells mean; empty for none.
QString LegendValues(Algorithm algorithm) {
    const char* numbers = SearchTexts::Of(algorithm).numbers;
    return numbers ? QCoreApplication::translate("ReplayPicture", numbers) : QString();
}

// The marks of `algorithms`, and with `numbers` what the numbers in the
// cells mean where only one search writes them.
QImage Marks(const std::vector<Algorithm>& algorithms, const QImage& texture, int side, int width,
             bool numbers) {
    // One row per colour and kind; the searches' words for it joined.
    std::vector<LegendEntry> entries;
    for (const Algorithm algorithm : algorithms)
        for (const LegendEntry& entry : LegendEntries(algorithm)) {
            const auto same =
                std::find_if(entries.begin(), entries.end(), [&](const LegendEntry& e) {
                    return e.fill == entry.fill && e.kind == entry.kind;
                });
            if (same == entries.end())
                entries.push_back(entry);
            else if (!same->text.split(QStringLiteral(" / ")).contains(entry.text))
                same->text += QStringLiteral(" / ") + entry.text;
        }
    // The numbers mean one thing only for a single search.
    const QString values =
        numbers && algorithms.size() == 1 ? LegendValues(algorithms.front()) : QString();
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    // A row is as high as its swatch, or as its text where the text wraps
    // onto more lines than the swatch is high.
    const QFontMetrics metrics(font);
    const int textWidth = width - 2 * side - 8;
    std::vector<int> tops{0};
    for (const LegendEntry& e : entries)
        tops.push_back(tops.back() +
                       std::max(side + 4, metrics.boundingRect(QRect(0, 0, textWidth, 1000),
                                                               Qt::TextWordWrap, e.text)
                                                  .height() +
                                              4));
    const int row = side + 4;
    QImage legend(width, tops.back() + (values.isEmpty() ? 0 : row), QImage::Format_ARGB32);
    legend.fill(Qt::transparent);
    QPainter painter(&legend);
    painter.setFont(font);
    const QImage pathway = texture.isNull() ? QImage()
                                            : texture.scaled(side, side, Qt::IgnoreAspectRatio,
                                                             Qt::FastTransformation);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const QRect swatch(2, tops[i] + 2, 2 * side, side);
        for (int half = 0; half < 2; ++half) {
            const QRect cellBox(swatch.left() + half * side, swatch.top(), side, side);
            if (pathway.isNull())
                painter.fillRect(cellBox, ReplayStyle::kPathway);
            else
                painter.drawImage(cellBox.topLeft(), pathway);
        }
        if (e.kind == 0) {
            painter.fillRect(swatch, e.fill);
        } else if (e.kind == 1) {
            ReplayStyle::Ring(painter, QRectF(swatch.left() + side / 2, swatch.top(), side, side),
                              e.fill, std::max(1, side / 12));
        } else {
            QPen pen(e.fill, e.kind == 2 ? std::max(2, side / 5) : std::max(1, side / 10),
                     e.kind == 2 ? Qt::SolidLine : Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(swatch.left(), swatch.center().y(), swatch.right(),
                             swatch.center().y());
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(2 * side + 8, tops[i], textWidth, tops[i + 1] - tops[i]),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, e.text);
    }
    if (!values.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, tops.back(), width - 4, row), Qt::AlignVCenter | Qt::AlignLeft,
                         values);
    }
    return legend;
}

// `legend` with the rule every search's counts keep below it, wrapped to
// the legend's width, where its counts name cells expanded: a race's panes
// all do, and the inspector does for every search but the program's own,
// counted by its stack, and the wall follower, counted by its moves.
QImage WithCountingRule(const QImage& legend, const std::vector<SearchSettings>& searches, int side,
                        int width) {
    if (searches.size() == 1 &&
        (searches.front().programSearch() ||
         SearchDescriptor::Of(searches.front().algorithm).frontier == FrontierKind::None))
        return legend;
    const QString rule = QCoreApplication::translate(
        "ReplayPicture",
        "Cells expanded: each counts at the step that works on it, none at the first step");
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    const QRect room(2, legend.height() + 2, width - 4, 1000);
    const int height = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, rule).height() + 4;
    QImage withRule(width, legend.height() + height, QImage::Format_ARGB32);
    withRule.fill(Qt::transparent);
    QPainter painter(&withRule);
    painter.drawImage(0, 0, legend);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rule);
    return withRule;
}

} // namespace

QImage ReplayLegend::Draw(const std::vector<SearchSettings>& searches, const QImage& texture,
                          int side, int width) {
    std::vector<Algorithm> marked;
    bool trail = false;
    for (const SearchSettings& search : searches) {
        if (search.programSearch())
            trail = true;
        else if (std::find(marked.begin(), marked.end(), search.algorithm) == marked.end())
            marked.push_back(search.algorithm);
    }
    if (trail && marked.empty())
        return WithCountingRule(TrailLegend::Draw(texture, side, width), searches, side, width);
    // The trail numbers its cells too: then no search's numbers are named.
    const QImage marks = Marks(marked, texture, side, width, !trail);
    if (!trail)
        return WithCountingRule(marks, searches, side, width);
    // The trail's lines first, as the race's first pane is the depth-first
    // search's.
    const QImage lines = TrailLegend::Draw(texture, side, width);
    QImage legend(width, lines.height() + marks.height(), QImage::Format_ARGB32);
    legend.fill(Qt::transparent);
    QPainter painter(&legend);
    painter.drawImage(0, 0, lines);
    painter.drawImage(0, lines.height(), marks);
    return WithCountingRule(legend, searches, side, width);
}
