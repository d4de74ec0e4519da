// SPDX-License-Identifier: MIT
#include "ui/inspector/StepPanel.h"

#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"
#include "model/search/StepFacts.h"
#include "model/search/TimelineRecorder.h"
#include "platform/ScreenReader.h"
#include "platform/TextRoom.h"
#include "ui/inspector/Pseudocode.h"
#include "ui/inspector/ReplayDescription.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QStyle>

#include <algorithm>

namespace {

// A frontier list longer than this is cut, with a line for the rest.
constexpr int kFrontierShown = 500;

// The widest lines the panel shows, so that it is wide enough for them at
// any step and never changes its width. They are built of the panel's own
// texts in the language shown, so the width fits every translation.
QStringList WidestPanelLines() {
    return {
        ReplayDescription::tr("Directions at %1, nearest the destination first:")
            .arg(QStringLiteral("(20,13)")),
        ReplayDescription::tr("%1. %2 (distance %3): %4")
            .arg(4)
            .arg(ReplayDescription::tr("right"), QLocale().toString(22.36, 'f', 2),
                 ReplayDescription::tr("outside the search region")),
        ReplayDescription::tr("The path is %1 longer than it has to be.")
            .arg(ReplayDescription::tr("%Ln step(s)", nullptr, 294)),
    };
}

// `line` broken into rows of at most `room` pixels, each row after the
// first two spaces further in than the line, so that it reads as the line
// going on and not as a line of its own.
QString Wrapped(const QString& line, const QFontMetrics& metrics, int room) {
    qsizetype depth = 0;
    while (depth < line.size() && line[depth] == QLatin1Char(' '))
        ++depth;
    const QString under(depth + 2, QLatin1Char(' '));
    QStringList rows;
    QString row = line.left(depth);
    bool empty = true;
    for (const QString& word : line.mid(depth).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = empty ? row + word : row + QLatin1Char(' ') + word;
        if (!empty && metrics.horizontalAdvance(longer) > room) {
            rows << row;
            row = under + word;
        } else {
            row = longer;
        }
        empty = false;
    }
    rows << row;
    return rows.join(QLatin1Char('\n'));
}

} // namespace

// Every text keeps the room of its longest, so nothing moves between steps,
// and the panel keeps its width: the picture takes the rest of the window.
void StepPanel::LayOut(const QFont& font) const {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : WidestPanelLines())
        width = std::max(width, metrics.horizontalAdvance(line));
    width += metrics.averageCharWidth();
    w_.panel->setFixedWidth(width);
    const auto reserve = [&](QLabel* label, int lines) {
        label->setMinimumHeight(lines * metrics.lineSpacing() + 2 * label->margin());
    };
    reserve(w_.counts, 5);
    reserve(w_.directions, 5);
    reserve(w_.result, 4);
    reserve(w_.step, 2);
    reserve(w_.note, 2);
    // The frontier's title keeps the lines of the longest title of any
    // search at the panel's width.
    QStringList titles;
    for (const Algorithm algorithm : kAlgorithms)
        titles << ReplayDescription::FrontierTitle(algorithm);
    auto* room = new TextRoom(w_.panel);
    room->SetLabels({w_.frontierTitle});
    room->SetTexts(titles);
    // The pseudocode's column is as wide as its longest line of any search,
    // so that it keeps its width whichever search is shown, but no wider
    // than the panel: longer lines wrap, and the picture keeps its share.
    int code = metrics.horizontalAdvance(w_.pseudocodeTitle->text());
    for (const Algorithm algorithm : kAlgorithms)
        for (const QString& line : Pseudocode::Lines(algorithm))
            code = std::max(code, metrics.horizontalAdvance(line));
    w_.pseudocode->setFixedWidth(
        std::min(code + 2 * w_.pseudocode->frameWidth() + 3 * metrics.averageCharWidth(), width));
}

void StepPanel::ShowPseudocode(Algorithm algorithm) const {
    QListWidget& list = *w_.pseudocode;
    // The room of an item's text: the column less its frame and the
    // margins the style keeps either side of an item's text.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.maximumWidth() - 2 * list.frameWidth() - 2 * margin;
    const QFontMetrics metrics(list.font());
    list.clear();
    for (const QString& line : Pseudocode::Lines(algorithm))
        list.addItem(Wrapped(line, metrics, room));
}

void StepPanel::ReserveLegend(const std::function<int(const SearchSettings&)>& height) {
    legendRoom_ = 0;
    for (const Region region : {Region::Search, Region::Whole})
        for (const Algorithm algorithm : kAlgorithms)
            legendRoom_ = std::max(legendRoom_, height({algorithm, region}));
    ShowList(listed_);
}

void StepPanel::ShowList(bool listed) {
    listed_ = listed;
    // Without the list the legend takes its room, drawn at its top: nothing
    // else in the panel moves down, and the legend keeps the list's room
    // too, so that the window is as small at its smallest for every search.
    auto* layout = qobject_cast<QBoxLayout*>(w_.panel->layout());
    if (layout)
        layout->setStretchFactor(w_.legend, listed ? 0 : 1);
    int room = legendRoom_;
    if (!listed) {
        // The list's own minimum, as the layout takes it.
        const int list = w_.frontier->minimumHeight() > 0 ? w_.frontier->minimumHeight()
                                                          : w_.frontier->minimumSizeHint().height();
        room += list + (layout ? layout->spacing() : 0);
    }
    // The legend gives up the list's room before the list shows, and takes
    // it after the list hides: done the other way round, the window would
    // grow in between and stay grown.
    if (listed)
        w_.legend->setMinimumHeight(room);
    w_.frontier->setVisible(listed);
    if (!listed)
        w_.legend->setMinimumHeight(room);
}

void StepPanel::Show(const StepFacts& facts, const SearchSettings& settings,
                     const SearchResult& result) const {
    SetAnnouncedText(*w_.step, ReplayDescription::Step(facts, settings));
    SetAnnouncedText(*w_.counts, ReplayDescription::Counts(facts, settings));
    w_.frontier->clear();
    w_.frontier->addItems(ReplayDescription::Frontier(facts, settings, kFrontierShown));
    SetAnnouncedText(*w_.directions, ReplayDescription::Neighbours(facts, settings));
    const bool last = facts.index + 1 >= facts.steps;
    SetAnnouncedText(*w_.result, last ? ReplayDescription::Result(result, settings) : QString());
    w_.pseudocode->setCurrentRow(Pseudocode::LineOf(settings.algorithm, facts.kind));
}

void StepPanel::ShowNone(bool stopped, const SearchResult& result,
                         const SearchSettings& settings) const {
    if (stopped) {
        SetAnnouncedText(*w_.step, QCoreApplication::translate(
                                       "InspectorForm",
                                       "This search took more than %L1 steps: too many to keep for "
                                       "stepping through. Its result and counts:")
                                       .arg(TimelineRecorder::kStepLimit));
        SetAnnouncedText(*w_.counts,
                         QCoreApplication::translate("InspectorForm", "Cells expanded: %L1\nCells "
                                                                      "added: %L2\nLargest "
                                                                      "frontier: %L3")
                             .arg(result.expanded)
                             .arg(result.added)
                             .arg(result.largestFrontier));
        SetAnnouncedText(*w_.result, ReplayDescription::Result(result, settings));
    } else {
        SetAnnouncedText(*w_.step,
                         QCoreApplication::translate(
                             "InspectorForm", "No search yet. Choose Mode > Orvanta, click a start "
                                              "cell and a destination cell; the search then shows "
                                              "here step by step."));
        SetAnnouncedText(*w_.counts, QString());
        SetAnnouncedText(*w_.result, QString());
    }
    w_.frontier->clear();
    SetAnnouncedText(*w_.directions, QString());
    w_.pseudocode->setCurrentRow(-1);
}
