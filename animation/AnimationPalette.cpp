// SPDX-License-Identifier: MIT
#include "animation/AnimationPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

struct Counted {
    QRgb colour;
    std::uint64_t count;
};

int Channel(QRgb colour, int channel) {
    return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

// A box of the colour space holding colours [begin, end) of the list.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint64_t count = 0;
    int channel = 0; // the channel of the widest range
    int range = 0;
};

Box BoxOf(const std::vector<Counted>& colours, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        box.count += colours[i].count;
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], Channel(colours[i].colour, c));
            high[c] = std::max(high[c], Channel(colours[i].colour, c));
        }
    }
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.channel = c;
        }
    }
    return box;
}

// Shares `size` entries among `colours` by median cut: the box with the
// most pixels times its widest range is split at the weighted median of
// that range, until there are `size` boxes or none can be split.
std::vector<QRgb> MedianCut(std::vector<Counted> colours, std::size_t size) {
    std::vector<Box> boxes;
    if (!colours.empty() && size > 0)
        boxes.push_back(BoxOf(colours, 0, colours.size()));
    while (!boxes.empty() && boxes.size() < size) {
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
                return a.count * a.range < b.count * b.range;
            });
        if (widest->range == 0)
            break;
        const Box box = *widest;
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [&](const Counted& a, const Counted& b) {
            return Channel(a.colour, box.channel) < Channel(b.colour, box.channel);
        });
        std::size_t split = box.begin;
        for (std::uint64_t below = 0; split + 1 < box.end && 2 * below < box.count; ++split)
            below += colours[split].count;
        split = std::max(split, box.begin + 1);
        *widest = BoxOf(colours, box.begin, split);
        boxes.push_back(BoxOf(colours, split, box.end));
    }
    std::vector<QRgb> entries;
    for (const Box& box : boxes) {
        std::array<std::uint64_t, 3> sum{};
        for (std::size_t i = box.begin; i < box.end; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] +=
                    static_cast<std::uint64_t>(Channel(colours[i].colour, c)) * colours[i].count;
        const auto mean = [&](int c) {
            return static_cast<int>((sum[c] + box.count / 2) / box.count);
        };
        entries.push_back(qRgb(mean(0), mean(1), mean(2)));
    }
    return entries;
}

// How far apart two colours look: green counts most, blue least.
int Distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// Adds up to `spare` of `colours` to `entries`: each time the colour that
// lies farthest from every entry, weighted by how often it is seen, while
// one lies far enough to see the difference. Median cut averages a small
// patch of its own hue (the creature on a large maze) into a big box of
// texture shades; this gives such a patch an entry of its own.
void AddDistinct(const std::vector<Counted>& colours, std::size_t spare,
                 std::vector<QRgb>& entries) {
    // A difference of about 24 levels in every channel, weighted as Distance
    // weighs them: colours closer than that look alike.
    constexpr int kVisible = 9 * 24 * 24;
    std::vector<int> nearest(colours.size(), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (const QRgb entry : entries)
            nearest[i] = std::min(nearest[i], Distance(colours[i].colour, entry));
    for (; spare > 0; --spare) {
        std::size_t best = colours.size();
        double bestScore = 0;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const double score = nearest[i] * std::sqrt(static_cast<double>(colours[i].count));
            if (nearest[i] >= kVisible && score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best == colours.size())
            return;
        entries.push_back(colours[best].colour);
        for (std::size_t i = 0; i < colours.size(); ++i)
            nearest[i] = std::min(nearest[i], Distance(colours[i].colour, colours[best].colour));
    }
}

} // namespace

void AnimationPalette::Make(int size) {
    const auto room = static_cast<std::size_t>(std::clamp(size, 1, 256));
    std::vector<Counted> colours;
    std::uint64_t total = 0;
    for (const auto& [colour, count] : counts_) {
        colours.push_back({colour, count});
        total += count;
    }
    // Most common first; equal counts in a fixed order, so that the same
    // frames give the same palette.
    std::sort(colours.begin(), colours.end(), [](const Counted& a, const Counted& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });
    entries_.clear();
    nearest_.clear();
    lastColour_ = 0;
    std::size_t kept = colours.size();
    if (kept > room) {
        // Colours that fill at least a thousandth of the pixels, up to a
        // quarter of the entries, keep theirs.
        kept = 0;
        while (kept < room / 4 && colours[kept].count * 1000 >= total)
            ++kept;
    }
    for (std::size_t i = 0; i < kept; ++i)
        entries_.push_back(colours[i].colour);
    const std::vector<Counted> rest(colours.begin() + static_cast<std::ptrdiff_t>(kept),
                                    colours.end());
    // A few entries are held back for the colours that median cut would
    // leave far from every entry (see AddDistinct).
    const std::size_t spare = rest.size() > room - kept ? (room - kept) / 16 : 0;
    const std::vector<QRgb> shared = MedianCut(rest, room - kept - spare);
    entries_.insert(entries_.end(), shared.begin(), shared.end());
    AddDistinct(rest, spare, entries_);
    if (entries_.empty())
        entries_.push_back(qRgb(0, 0, 0));
}

std::uint8_t AnimationPalette::IndexOf(QRgb colour) {
    colour |= 0xff000000u;
    // Neighbouring pixels often share a colour, so the last one looked up
    // is tried first.
    if (colour == lastColour_)
        return lastIndex_;
    lastColour_ = colour;
    const auto known = nearest_.find(colour);
    if (known != nearest_.end())
        return lastIndex_ = known->second;
    std::uint8_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int distance = Distance(colour, entries_[i]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    nearest_.emplace(colour, best);
    return lastIndex_ = best;
}
