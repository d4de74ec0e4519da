// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimation.h"

#include "animation/AnimationCaption.h"
#include "model/SearchRegion.h"
#include "ui/race/RacePane.h"

#include <QPainter>

#include <algorithm>

namespace {

// Lines of each pane's caption: its name and its counts.
constexpr int kCaptionLines = 3;
// Between the panes.
constexpr int kGap = 6;

} // namespace

RaceAnimation::RaceAnimation(const RaceRun& race, const Options& options)
    : timeline_(race.timeline) {
    lanes_.resize(race.lanes.size());
    for (std::size_t index = 0; index < lanes_.size(); ++index) {
        Lane& lane = lanes_[index];
        lane.shown = race.lanes[index];
        lane.name = RacePane::Name(lane.shown.settings);
        lane.replay = lane.shown.recording->MakeReplay();
        lane.picture.SetTextures(race.wall, race.pathway);
    }
    SetOptions(options);
}

RaceAnimation::RaceAnimation(const RaceRun& race) : RaceAnimation(race, Options()) {}

RaceAnimation::~RaceAnimation() = default;

void RaceAnimation::SetOptions(const Options& options) {
    options_ = options;
    first_ = std::clamp(options.first, 0, length());
    last_ = options.last < 0 ? length() : std::clamp(options.last, first_, length());
}

int RaceAnimation::Columns() const {
    const int panes = static_cast<int>(lanes_.size());
    return panes == 4 ? 2 : panes;
}

QSize RaceAnimation::PictureSize() const {
    // Every pane searched the same area.
    for (const Lane& lane : lanes_)
        if (lane.replay)
            return QSize(lane.replay->area().columns(), lane.replay->area().rows()) * options_.cell;
    return QSize(SearchRegion::kColumns, SearchRegion::kRows) * options_.cell;
}

QSize RaceAnimation::frameSize() const {
    const QSize picture = PictureSize();
    const int tileHeight =
        picture.height() + AnimationCaption::StripHeight(picture.width(), kCaptionLines);
    const int columns = Columns();
    const int rows = (static_cast<int>(lanes_.size()) + columns - 1) / columns;
    return {columns * picture.width() + (columns - 1) * kGap,
            rows * tileHeight + (rows - 1) * kGap};
}

AnimationFrame RaceAnimation::Frame(int index) {
    const int time = first_ + index;
    const QSize picture = PictureSize();
    QImage frame(frameSize(), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    for (int pane = 0; pane < static_cast<int>(lanes_.size()); ++pane) {
        Lane& lane = lanes_[static_cast<std::size_t>(pane)];
        QImage tile(picture, QImage::Format_RGB32);
        tile.fill(QColor(200, 200, 200));
        const bool drawn = lane.replay && lane.replay->stepCount() > 0;
        if (drawn) {
            lane.replay->Seek(timeline_.StepAt(pane, time));
            const QImage shown = lane.picture.Render(*lane.replay, picture);
            QPainter onTile(&tile);
            onTile.drawImage((picture.width() - shown.width()) / 2,
                             (picture.height() - shown.height()) / 2, shown);
        }
        const QString counts = RacePane::Counts(
            drawn ? lane.replay.get() : nullptr, *lane.shown.recording, lane.shown.result,
            lane.shown.error, timeline_.DoneAt(pane, time), timeline_.units(pane));
        const QString caption = QStringLiteral("%1: %2").arg(
            lane.name, QString(counts).replace(QLatin1Char('\n'), QStringLiteral(" \u00b7 ")));
        const QImage captioned = AnimationCaption::Under(tile, caption, kCaptionLines);
        const int column = pane % Columns();
        const int row = pane / Columns();
        painter.drawImage(column * (picture.width() + kGap), row * (captioned.height() + kGap),
                          captioned);
    }
    painter.end();
    return {frame, 1000 / std::max(1, options_.speed)};
}

AnimationWriter::Result RaceAnimation::Write(const QString& path,
                                             const AnimationWriter::Progress& progress) {
    return AnimationWriter::Write(
        path, frameCount(), [this](int index) { return Frame(index); }, progress);
}
