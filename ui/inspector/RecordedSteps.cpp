// SPDX-License-Identifier: MIT
#include "ui/inspector/RecordedSteps.h"

#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "ui/inspector/ReplayDescription.h"
#include "ui/inspector/ReplayStyle.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {

// Cells smaller than this have no room to write a number in.
constexpr int kSmallestBlank = 8;
// The legend's swatches are the inspector's size, so that the handout shows
// the inspector's legend.
constexpr int kLegendSwatch = 22;

} // namespace

RecordedSteps::RecordedSteps(const Recording& recording, const QImage& wall, const QImage& pathway,
                             int cell, int largest)
    : replay_(recording.MakeReplay()) {
    if (!replay_)
        throw std::invalid_argument("The search was not recorded.");
    facts_ = StepFacts::Of(*replay_);
    replayPicture_.SetTextures(wall, pathway);
    // The cells the picture spans: the area searched, and, but for the
    // numbered trail of the program's own search, the start and the
    // destination where they lie beyond it.
    const Grid& area = replay_->area();
    int columns = area.columns();
    int rows = area.rows();
    if (!replay_->settings().programSearch()) {
        columns = std::max({columns, replay_->start().x + 1, replay_->destination().x + 1});
        rows = std::max({rows, replay_->start().y + 1, replay_->destination().y + 1});
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    cells_ = QSize(columns, rows);
    cell_ = std::min(cell, largest / std::max(columns, rows));
    if (cell_ >= 1) {
        size_ = QSize(columns * cell_, rows * cell_);
        room_ = size_;
    } else {
        // Scaled down as the replay's picture scales it into the room given.
        room_ = QSize(largest, largest);
        size_ = QSize(columns, rows).scaled(room_, Qt::KeepAspectRatio);
    }
}

RecordedSteps::~RecordedSteps() = default;

std::int32_t RecordedSteps::stepCount() const {
    return replay_->stepCount();
}

void RecordedSteps::Seek(std::int32_t index) {
    replay_->Seek(index);
    facts_ = StepFacts::Of(*replay_);
}

std::int32_t RecordedSteps::index() const {
    return replay_->index();
}

QImage RecordedSteps::Picture() {
    drawn_ = true;
    // A copy: the pictures draw into buffers they reuse.
    return replayPicture_.Render(*replay_, room_).copy();
}

QString RecordedSteps::Text() const {
    return ReplayDescription::Step(facts_, replay_->settings());
}

QString RecordedSteps::Counts() const {
    return ReplayDescription::Counts(facts_, replay_->settings());
}

QString RecordedSteps::Settings() const {
    const SearchSettings& settings = replay_->settings();
    return settings.programSearch() ? ReplayDescription::DepthFirstSettings(
                                          settings.distanceOrder, settings.loopElimination)
                                    : ReplayDescription::Settings(settings);
}

QImage RecordedSteps::Legend(int width, bool blank, qreal ratio) {
    // Drawn as the pictures draw their cells, which the first shows.
    if (!drawn_)
        Picture();
    PictureScale scale = replayPicture_.scale();
    scale.blank = blank;
    return replayPicture_.Legend({{replay_->settings(), scale}}, kLegendSwatch, width, ratio);
}

void RecordedSteps::Blank(QImage& picture) const {
    const bool trail = replayPicture_.trailShown();
    const int side = trail ? static_cast<int>(replayPicture_.cell()) : cell_;
    if (side < kSmallestBlank)
        return;
    QPainter painter(&picture);
    const auto box = [&](Cell at) {
        // The destination's sprite stands where its number would be.
        if (!(at == replay_->destination()))
            ReplayStyle::BlankBox(painter, QPointF(at.x * side, at.y * side), side);
    };
    if (trail) {
        // The trail but the start, where the creature stands.
        const std::vector<FrontierItem>& stack = facts_.frontier;
        for (std::size_t i = 1; i < stack.size(); ++i)
            box(stack[i].cell);
        return;
    }
    const MarkGrid& marks = replay_->marks();
    const Cell start = replay_->start();
    for (std::int32_t x = 0; x < marks.columns(); ++x)
        for (std::int32_t y = 0; y < marks.rows(); ++y)
            if (marks.at({x, y}) != CellMark::Unseen && !(Cell{x, y} == start))
                box({x, y});
}
