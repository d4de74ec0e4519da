// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimation.h"

#include "animation/AnimationCaption.h"
#include "model/search/Replay.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceSearchesForm.h"

#include <QPainter>

#include <algorithm>

namespace {

// Lines of each pane's caption: its name and its counts.
constexpr int kCaptionLines = 3;
// Between the panes.
constexpr int kGap = 6;

} // namespace

RaceAnimation::RaceAnimation(RaceSearchesForm& race, const Options& options)
    : race_(race), options_(options) {
    const int length = race_.length();
    first_ = std::clamp(options.first, 0, length);
    last_ = options.last < 0 ? length : std::clamp(options.last, first_, length);
}

int RaceAnimation::Columns() const {
    return race_.paneCount() == 4 ? 2 : race_.paneCount();
}

QSize RaceAnimation::PictureSize() const {
    // Every pane searched the same area.
    for (int index = 0; index < race_.paneCount(); ++index)
        if (const Replay* replay = race_.pane(index).replay())
            return QSize(replay->area().columns(), replay->area().rows()) * options_.cell;
    return QSize(20, 14) * options_.cell;
}

QSize RaceAnimation::frameSize() const {
    const QSize picture = PictureSize();
    const int tileHeight =
        picture.height() + AnimationCaption::StripHeight(picture.width(), kCaptionLines);
    const int columns = Columns();
    const int rows = (race_.paneCount() + columns - 1) / columns;
    return {columns * picture.width() + (columns - 1) * kGap,
            rows * tileHeight + (rows - 1) * kGap};
}

AnimationFrame RaceAnimation::Frame(int index) {
    const int time = first_ + index;
    const QSize picture = PictureSize();
    QImage frame(frameSize(), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    const RaceTimeline& timeline = race_.timeline();
    for (int pane = 0; pane < race_.paneCount(); ++pane) {
        QImage tile(picture, QImage::Format_RGB32);
        tile.fill(QColor(200, 200, 200));
        const int step = timeline.StepAt(pane, time);
        const QImage drawn = race_.pane(pane).Render(step, picture);
        if (!drawn.isNull()) {
            QPainter onTile(&tile);
            onTile.drawImage((picture.width() - drawn.width()) / 2,
                             (picture.height() - drawn.height()) / 2, drawn);
        }
        const QString caption = QStringLiteral("%1: %2").arg(
            race_.PaneName(pane),
            race_.PaneCounts(pane, time).replace(QLatin1Char('\n'), QStringLiteral(" \u00b7 ")));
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
