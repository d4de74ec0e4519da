// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// One picture of an animation and how long it stays, in milliseconds.
struct AnimationFrame {
    QImage picture;
    int delay = 100;
};

// Writes animated GIFs that loop forever, encoded by giflib. All frames
// share one palette made from their colours (AnimationPalette); each frame
// after the first holds only the rectangle in which it differs from the one
// before, its unchanged pixels transparent, so that a search whose steps
// change a few cells makes a small file. The file appears whole or not at
// all: it is written next to the target and put in its place when complete,
// and a cancelled or failed export leaves neither it nor a temporary file.
namespace AnimationWriter {

enum class Outcome { Written, Cancelled, Failed };

struct Result {
    Outcome outcome = Outcome::Written;
    // Why it failed, for the user.
    QString error;
};

// The frame at an index from 0, for frames made as they are needed.
using Frames = std::function<AnimationFrame(int index)>;
// Told the work done so far out of the whole after each frame; returns
// false to cancel. Each frame counts twice: once when its colours are
// counted for the palette, once when it is written.
using Progress = std::function<bool(int done, int total)>;

// Writes `count` frames of `frames`, each asked for twice (see Progress),
// to the file at `path`. The frames must be of one size. Delays are kept in
// hundredths of a second, at least 2 (players show shorter ones slower).
Result Write(const QString& path, int count, const Frames& frames, const Progress& progress = {});
// The same for a path in the file system's bytes, kept as they are: a name
// that is not valid in the user's encoding still names its file.
Result Write(const std::string& encodedPath, int count, const Frames& frames,
             const Progress& progress = {});
// The same for frames at hand.
Result Write(const QString& path, const std::vector<AnimationFrame>& frames,
             const Progress& progress = {});

} // namespace AnimationWriter
