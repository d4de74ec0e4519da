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

// Said on paper where the cells are too small for numbers that read.
constexpr const char* kNumbersLeftOut = QT_TRANSLATE_NOOP(
    "ReplayPicture", "numbers: left out, as the cells are too small on paper to read them");

// Said on a handout whose numbered cells are left blank.
constexpr const char* kBlankCells =
    QT_TRANSLATE_NOOP("ReplayPicture", "white box: write the cell's number in it");

// What a legend row's swatch shows, over two cells of the pathway.
enum class Kind {
    Cell,    // both cells under the mark's colour
    Ring,    // the current cell's ring
    Heading, // the ring with the wall follower's wedge, facing right
    Meeting, // the wider ring where the two sides met
    Line,    // the path's line
    Dashed,  // the path before loop elimination, dashed
    Ends,    // the start's dot and the destination's, where the sprites do not fit
};

// A row of a legend: a swatch and what it means.
struct LegendEntry {
    QColor fill;
    QString text;
    Kind kind = Kind::Cell;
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
        return {Qt::white, {}, Kind::Ring};
    case S::Heading:
        return {Qt::white, {}, Kind::Heading};
    case S::Meeting:
        return {ReplayStyle::kMeeting, {}, Kind::Meeting};
    case S::Before:
        return {ReplayStyle::kBefore, {}, Kind::Dashed};
    case S::Path:
        break;
    }
    return {ReplayStyle::kPath, {}, Kind::Line};
}

QString Translated(const char* text) {
    return QCoreApplication::translate("ReplayPicture", text);
}

// The rows of `algorithm`'s legend at `scale`.
std::vector<LegendEntry> LegendEntries(Algorithm algorithm, const PictureScale& scale) {
    std::vector<LegendEntry> entries;
    for (const SearchTexts::LegendLine& line : SearchTexts::Of(algorithm).legend) {
        entries.push_back(EntryOf(line.swatch));
        entries.back().text = Translated(line.text);
        // Cells too small for the wedge show only where the walker stands.
        if (entries.back().kind == Kind::Heading && !scale.sprites) {
            entries.back().kind = Kind::Ring;
            entries.back().text = Translated(QT_TRANSLATE_NOOP("ReplayPicture", "current cell"));
        }
    }
    return entries;
}

// The height of a row whose swatch is `side` pixels and whose text wraps
// in `textWidth` pixels.
int RowHeight(const QFontMetrics& metrics, int side, int textWidth, const QString& text) {
    return std::max(
        side + 4,
        metrics.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, text).height() + 4);
}

// `entry`'s swatch in `swatch`, two cells of `side` pixels, drawn as a
// picture at `scale` draws it.
void DrawSwatch(QPainter& painter, const QRect& swatch, int side, const QImage& pathway,
                const LegendEntry& entry, const PictureScale& scale) {
    for (int half = 0; half < 2; ++half) {
        const QRect cellBox(swatch.left() + half * side, swatch.top(), side, side);
        if (pathway.isNull() || !scale.textured)
            painter.fillRect(cellBox, ReplayStyle::kPathway);
        else
            painter.drawImage(cellBox.topLeft(), pathway);
    }
    // Rings and lines as wide as the picture draws them: in proportion to
    // a textured cell, the swatch's; the picture's own where it is flat.
    const double drawn = scale.textured ? side : scale.cell;
    const QPointF centre = QRectF(swatch).center();
    const double ringSide = scale.textured ? side : ReplayStyle::RingSide(drawn);
    const QRectF ringBox(centre.x() - ringSide / 2, centre.y() - ringSide / 2, ringSide, ringSide);
    painter.setRenderHint(QPainter::Antialiasing, entry.kind != Kind::Cell);
    switch (entry.kind) {
    case Kind::Cell:
        painter.fillRect(swatch, entry.fill);
        // A handout's blank cells are white boxes on their marks.
        if (scale.blank)
            for (int half = 0; half < 2; ++half)
                ReplayStyle::BlankBox(painter, QPointF(swatch.left() + half * side, swatch.top()),
                                      side);
        break;
    case Kind::Ring:
    case Kind::Heading:
        ReplayStyle::Ring(painter, ringBox, entry.fill, ReplayStyle::RingWidth(drawn));
        if (entry.kind == Kind::Heading) {
            const QPolygonF wedge{centre + QPointF(drawn * 0.4, 0),
                                  centre + QPointF(0, drawn * 0.25),
                                  centre - QPointF(0, drawn * 0.25)};
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawPolygon(wedge);
        }
        break;
    case Kind::Meeting:
        ReplayStyle::Ring(painter, ringBox, entry.fill, ReplayStyle::MeetingWidth(drawn));
        break;
    case Kind::Line:
    case Kind::Dashed: {
        const bool solid = entry.kind == Kind::Line;
        painter.setPen(QPen(entry.fill,
                            solid ? std::max(1.5, drawn / 5) : std::max(1.0, drawn / 10),
                            solid ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap));
        painter.drawLine(QPointF(swatch.left(), centre.y()), QPointF(swatch.right(), centre.y()));
        break;
    }
    case Kind::Ends: {
        // In the order the row names them: the start's in the first cell.
        painter.setPen(Qt::NoPen);
        const double r = std::max(2.0, scale.cell);
        const double y = centre.y();
        painter.setBrush(ReplayStyle::kStart);
        painter.drawEllipse(QPointF(swatch.left() + side / 2.0, y), r, r);
        painter.setBrush(ReplayStyle::kDestination);
        painter.drawEllipse(QPointF(swatch.left() + 1.5 * side, y), r, r);
        break;
    }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The marks of `algorithms` drawn at `scale`, and with `numbers` what the
// numbers in the cells mean where only one search writes them; `ratio`
// pixels a legend pixel.
QImage Marks(const std::vector<Algorithm>& algorithms, const PictureScale& scale,
             const QImage& texture, int side, int width, bool numbers, qreal ratio) {
    // One row per colour and kind; the searches' words for it joined.
    std::vector<LegendEntry> entries;
    for (const Algorithm algorithm : algorithms)
        for (const LegendEntry& entry : LegendEntries(algorithm, scale)) {
            const auto same =
                std::find_if(entries.begin(), entries.end(), [&](const LegendEntry& e) {
                    return e.fill == entry.fill && e.kind == entry.kind;
                });
            if (same == entries.end())
                entries.push_back(entry);
            else if (!same->text.split(QStringLiteral(" / ")).contains(entry.text))
                same->text += QStringLiteral(" / ") + entry.text;
        }
    // Where the sprites do not fit, the ends are dots of their own colours,
    // on one row so that the legend grows no taller than where the cells
    // name their numbers.
    if (!scale.sprites)
        entries.push_back(
            {{}, Translated(QT_TRANSLATE_NOOP("ReplayPicture", "start, destination")), Kind::Ends});
    // The numbers mean one thing only for a single search, and are named
    // only where the cells show them.
    const char* named =
        algorithms.size() == 1 ? SearchTexts::Of(algorithms.front()).numbers : nullptr;
    // On paper A*'s cells show f alone: the legend says what it is made of.
    if (named && scale.printed &&
        SearchDescriptor::Of(algorithms.front()).values == KeptValues::GHF)
        named = QT_TRANSLATE_NOOP("ReplayPicture",
                                  "numbers: f = g+h (g and h are left out on paper, where they "
                                  "would be too small to read)");
    // On paper cells too small for numbers that read are said to be so.
    if (named && scale.printed && !scale.numbers)
        named = kNumbersLeftOut;
    const QString values =
        numbers && (scale.numbers || scale.printed) && named ? Translated(named) : QString();
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    // A row is as high as its swatch, or as its text where the text wraps
    // onto more lines than the swatch is high.
    const QFontMetrics metrics(font);
    const int textWidth = width - 2 * side - 8;
    std::vector<int> tops{0};
    for (const LegendEntry& e : entries)
        tops.push_back(tops.back() + RowHeight(metrics, side, textWidth, e.text));
    const int valuesHeight = values.isEmpty() ? 0 : RowHeight(metrics, side, width - 4, values);
    QImage legend = ReplayStyle::LegendCanvas(width, tops.back() + valuesHeight, ratio);
    QPainter painter(&legend);
    painter.setFont(font);
    const QImage pathway = texture.isNull() ? QImage()
                                            : texture.scaled(side, side, Qt::IgnoreAspectRatio,
                                                             Qt::FastTransformation);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DrawSwatch(painter, QRect(2, tops[i] + 2, 2 * side, side), side, pathway, entries[i],
                   scale);
        painter.setPen(Qt::black);
        painter.drawText(QRect(2 * side + 8, tops[i], textWidth, tops[i + 1] - tops[i]),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, entries[i].text);
    }
    if (!values.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, tops.back(), width - 4, valuesHeight),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, values);
    }
    return legend;
}

// `text` in bold above a part of the legend, wrapped to `width`.
QImage Heading(const QString& text, int side, int width, qreal ratio) {
    QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QRect box(2, 2, width - 4, 1000);
    const int height = metrics.boundingRect(box, Qt::TextWordWrap, text).height() + 4;
    QImage heading = ReplayStyle::LegendCanvas(width, height, ratio);
    QPainter painter(&heading);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 2, width - 4, height - 2), Qt::AlignLeft | Qt::TextWordWrap, text);
    return heading;
}

// The searches' names, in the window's order, each once.
QString Names(const std::vector<Algorithm>& algorithms) {
    QStringList names;
    for (const Algorithm algorithm : algorithms)
        names << QCoreApplication::translate("ReplayDescription", SearchTexts::Of(algorithm).name);
    return names.join(QStringLiteral(", "));
}

// `parts` one below the other.
QImage Stacked(const std::vector<QImage>& parts, int width, qreal ratio) {
    int height = 0;
    for (const QImage& part : parts)
        height += ReplayStyle::LegendHeight(part);
    QImage legend = ReplayStyle::LegendCanvas(width, height, ratio);
    QPainter painter(&legend);
    int top = 0;
    for (const QImage& part : parts) {
        painter.drawImage(0, top, part);
        top += ReplayStyle::LegendHeight(part);
    }
    return legend;
}

// `legend` with a line of `rule` below it, wrapped to the legend's width.
QImage WithLine(const QImage& legend, const QString& rule, int side, int width) {
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    const int above = ReplayStyle::LegendHeight(legend);
    const QRect room(2, above + 2, width - 4, 1000);
    const int height = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, rule).height() + 4;
    QImage withRule = ReplayStyle::LegendCanvas(width, above + height, legend.devicePixelRatio());
    QPainter painter(&withRule);
    painter.drawImage(0, 0, legend);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rule);
    return withRule;
}

// `legend` with the rule every search's counts keep below it, where its
// counts name cells expanded: a race's panes all do, and the inspector does
// for every search but the program's own, counted by its stack, and the
// wall follower, counted by its moves.
QImage WithCountingRule(const QImage& legend, const std::vector<ReplayLegend::Search>& searches,
                        int side, int width) {
    if (searches.size() == 1 &&
        (searches.front().settings.programSearch() ||
         SearchDescriptor::Of(searches.front().settings.algorithm).frontier == FrontierKind::None))
        return legend;
    return WithLine(legend,
                    QCoreApplication::translate("ReplayPicture",
                                                "Cells expanded: each counts at the step that "
                                                "works on it, none at the first step"),
                    side, width);
}

} // namespace

QImage ReplayLegend::Draw(const std::vector<Search>& searches, const QImage& texture, int side,
                          int width, qreal ratio) {
    std::vector<Algorithm> marked;
    // Searches drawn alike share a scale: the first one's stands for them.
    PictureScale marksScale;
    PictureScale trailScale;
    bool trail = false;
    for (const Search& search : searches) {
        if (search.settings.programSearch()) {
            if (!trail)
                trailScale = search.scale;
            trail = true;
        } else if (std::find(marked.begin(), marked.end(), search.settings.algorithm) ==
                   marked.end()) {
            if (marked.empty())
                marksScale = search.scale;
            marked.push_back(search.settings.algorithm);
        }
    }
    // A handout's blank cells are said to be for writing in.
    const auto blank = [&](const QImage& legend, const PictureScale& scale) {
        return scale.blank ? WithLine(legend, Translated(kBlankCells), side, width) : legend;
    };
    if (trail && marked.empty() && trailScale.printed && !trailScale.numbers)
        return WithLine(TrailLegend::Draw(texture, side, width, false, false, ratio),
                        Translated(kNumbersLeftOut), side, width);
    if (trail && marked.empty())
        return WithCountingRule(blank(TrailLegend::Draw(texture, side, width, trailScale.numbers,
                                                        trailScale.blank, ratio),
                                      trailScale),
                                searches, side, width);
    // The trail numbers its cells too: then no search's numbers are named.
    const QImage marks = Marks(marked, marksScale, texture, side, width, !trail, ratio);
    if (!trail)
        return WithCountingRule(blank(marks, marksScale), searches, side, width);
    // The trail's lines first, as the race's first pane is the depth-first
    // search's; each part under its searches' names, as the trail's stack
    // and the others' frontiers share a colour.
    return WithCountingRule(
        Stacked({Heading(Names({Algorithm::DepthFirst}), side, width, ratio),
                 TrailLegend::Draw(texture, side, width, trailScale.numbers, false, ratio),
                 Heading(Names(marked), side, width, ratio), marks},
                width, ratio),
        searches, side, width);
}
