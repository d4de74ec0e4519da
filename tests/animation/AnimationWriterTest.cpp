// SPDX-License-Identifier: MIT
#include "animation/AnimationWriter.h"
#include "animation/AnimationCaption.h"

#include "../mazefile/SmallFileSystem.h"
#include "../mazefile/TempFolder.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using AnimationWriter::Outcome;

namespace {

constexpr int kCell = 8;

// A texture of two colours or, `grained`, of thousands of shades around
// two, as the program's bitmaps have.
QImage Texture(int columns, int rows, bool grained = false) {
    QImage image(columns * kCell, rows * kCell, QImage::Format_RGB32);
    std::uint32_t state = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = (x + y) % 3 == 0;
            int grain[3] = {0, 0, 0};
            for (int& g : grain) {
                state = state * 1664525u + 1013904223u;
                g = grained ? static_cast<int>(state >> 24) % 41 - 20 : 0;
            }
            image.setPixel(x, y,
                           qRgb((dark ? 120 : 150) + grain[0], (dark ? 90 : 120) + grain[1],
                                (dark ? 40 : 60) + grain[2]));
        }
    }
    return image;
}

// A board of cells on `texture`: the first `marked` cells in the order of
// a search filled with flat colours, the last one the current cell.
QImage Board(QImage texture, int marked) {
    const int columns = texture.width() / kCell;
    QPainter painter(&texture);
    for (int n = 0; n < marked; ++n) {
        const QColor colour = n + 1 == marked ? QColor(255, 0, 0) : QColor(60, 120, 255);
        painter.fillRect((n % columns) * kCell, (n / columns) * kCell, kCell, kCell, colour);
    }
    painter.end();
    return texture;
}

QImage Board(int columns, int rows, int marked) {
    return Board(Texture(columns, rows), marked);
}

struct Decoded {
    std::vector<QImage> frames;
    std::vector<int> delays;
    int loops = 0;
    int count = 0;
};

Decoded Decode(const fs::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    Decoded decoded;
    decoded.count = reader.imageCount();
    decoded.loops = reader.loopCount();
    for (QImage frame; reader.read(&frame);) {
        decoded.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        decoded.delays.push_back(reader.nextImageDelay());
    }
    return decoded;
}

using AnimationWriterTest = TempFolderTest;

// The frames come back as they went in: a flat colour or two keep their
// exact colours, a frame that differs in a cell is written as that cell
// over the frame before, and a frame that repeats the one before as well.
TEST_F(AnimationWriterTest, WritesALoopingGifWhoseFramesReadBack) {
    const std::vector<AnimationFrame> frames{
        {Board(8, 6, 0), 100},  {Board(8, 6, 1), 250}, {Board(8, 6, 2), 40},
        {Board(8, 6, 2), 1000}, {Board(8, 6, 9), 10},  {Board(8, 6, 48), 100},
    };
    const fs::path target = folder / "search.gif";
    const auto result = AnimationWriter::Write(QString::fromStdString(target.string()), frames);
    ASSERT_EQ(result.outcome, Outcome::Written) << result.error.toStdString();
    const Decoded decoded = Decode(target);
    EXPECT_EQ(decoded.count, 6);
    EXPECT_EQ(decoded.loops, -1); // forever
    // Shorter than 20 ms is written as 20: players show it slower anyway.
    EXPECT_EQ(decoded.delays, (std::vector<int>{100, 250, 40, 1000, 20, 100}));
    ASSERT_EQ(decoded.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(decoded.frames[i], frames[i].picture) << "frame " << i;
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"search.gif"});
}

// More colours than a GIF holds: the flat overlay colours stay exact, the
// texture's shades come close, and no pixel of a flat area is dithered.
TEST_F(AnimationWriterTest, KeepsFlatColoursExactAndTexturesClose) {
    std::vector<AnimationFrame> frames;
    const QImage texture = Texture(16, 12, true);
    for (const int marked : {0, 5, 20})
        frames.push_back({Board(texture, marked), 100});
    const fs::path target = folder / "colours.gif";
    ASSERT_EQ(AnimationWriter::Write(QString::fromStdString(target.string()), frames).outcome,
              Outcome::Written);
    const Decoded decoded = Decode(target);
    ASSERT_EQ(decoded.frames.size(), 3u);
    const QImage& original = frames[2].picture;
    const QImage& shown = decoded.frames[2];
    long long error = 0;
    int shades = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const bool overlay = x / kCell + 16 * (y / kCell) < 20;
            if (overlay) {
                ASSERT_EQ(shown.pixel(x, y), original.pixel(x, y)) << x << "," << y;
            } else {
                error += std::abs(qRed(shown.pixel(x, y)) - qRed(original.pixel(x, y))) +
                         std::abs(qGreen(shown.pixel(x, y)) - qGreen(original.pixel(x, y))) +
                         std::abs(qBlue(shown.pixel(x, y)) - qBlue(original.pixel(x, y)));
                ++shades;
            }
        }
    }
    // The grain spreads each channel 20 either way.
    EXPECT_LT(static_cast<double>(error) / (3.0 * shades), 4.0);
}

// A search of 300 steps at about the program's size, each step marking a
// cell and changing the caption: the file stays small.
TEST_F(AnimationWriterTest, ThreeHundredStepsOfALargePictureStaySmall) {
    const int count = 300;
    const QImage texture = Texture(80, 52, true);
    const auto frameAt = [&texture](int index) {
        return AnimationFrame{
            AnimationCaption::Under(Board(texture, index),
                                    QString("step %1: take (%2,%3); add (%4,%3) and (%2,%5)")
                                        .arg(index)
                                        .arg(index % 80)
                                        .arg(index / 80)
                                        .arg(index % 80 + 1)
                                        .arg(index / 80 + 1)),
            80};
    };
    const fs::path target = folder / "long.gif";
    ASSERT_EQ(
        AnimationWriter::Write(QString::fromStdString(target.string()), count, frameAt).outcome,
        Outcome::Written);
    EXPECT_LT(fs::file_size(target), 5'000'000u);
    QImageReader reader(QString::fromStdString(target.string()));
    EXPECT_EQ(reader.imageCount(), count);
    EXPECT_EQ(reader.size(), frameAt(0).picture.size());
    std::cout << "300 frames of " << frameAt(0).picture.width() << " x "
              << frameAt(0).picture.height() << ": " << fs::file_size(target) << " bytes\n";
}

// Cancelling at any point, while the colours are counted or the frames
// written, even after the last, leaves the former file as it was and no
// other file; so does a new file's.
TEST_F(AnimationWriterTest, ACancelledExportLeavesNothing) {
    std::vector<AnimationFrame> frames;
    for (int marked = 0; marked < 5; ++marked)
        frames.push_back({Board(8, 6, marked), 100});
    const fs::path target = folder / "search.gif";
    for (const bool former : {false, true}) {
        for (const int at : {1, 5, 7, 10}) {
            fs::remove(target);
            if (former)
                std::ofstream(target) << "former";
            int told = 0;
            const auto result = AnimationWriter::Write(QString::fromStdString(target.string()),
                                                       frames, [&](int done, int total) {
                                                           EXPECT_EQ(total, 10);
                                                           told = done;
                                                           return done < at;
                                                       });
            EXPECT_EQ(result.outcome, Outcome::Cancelled) << at;
            EXPECT_EQ(told, at);
            if (former) {
                EXPECT_EQ(Slurp(target), "former") << at;
                EXPECT_EQ(Listing(folder), std::vector<std::string>{"search.gif"});
            } else {
                EXPECT_TRUE(Listing(folder).empty()) << at;
            }
        }
    }
}

TEST_F(AnimationWriterTest, AFailedExportSaysWhyAndLeavesNothing) {
    const std::vector<AnimationFrame> frames{{Board(8, 6, 0), 100}, {Board(8, 6, 1), 100}};
    fs::create_directory(folder / "a folder");
    const struct {
        fs::path target;
        std::vector<AnimationFrame> frames;
        std::string says;
    } cases[] = {
        {folder / "missing" / "out.gif", frames, "No such file or directory"},
        {folder / "a folder", frames, "Is a directory"},
        {folder / "out.gif", {frames[0], {Board(9, 6, 0), 100}}, "Frame 2 is 72 x 48 pixels"},
        {folder / "out.gif", {}, "no frames"},
    };
    for (const auto& [target, given, says] : cases) {
        const auto result = AnimationWriter::Write(QString::fromStdString(target.string()), given);
        EXPECT_EQ(result.outcome, Outcome::Failed) << target;
        EXPECT_NE(result.error.toStdString().find(says), std::string::npos)
            << result.error.toStdString();
        EXPECT_EQ(Listing(folder), std::vector<std::string>{"a folder"});
    }
}

// A target that cannot be written fails at once, before a single frame is
// drawn for the colours to be counted.
TEST_F(AnimationWriterTest, ATargetThatCannotBeWrittenFailsBeforeAnyFrame) {
    fs::create_directory(folder / "a folder");
    for (const fs::path& target : {folder / "missing" / "out.gif", folder / "a folder"}) {
        int drawn = 0;
        int told = 0;
        const auto result = AnimationWriter::Write(
            QString::fromStdString(target.string()), 1000,
            [&drawn](int) {
                ++drawn;
                return AnimationFrame{Board(8, 6, 0), 100};
            },
            [&told](int, int) {
                ++told;
                return true;
            });
        EXPECT_EQ(result.outcome, Outcome::Failed) << target;
        EXPECT_EQ(drawn, 0) << target;
        EXPECT_EQ(told, 0) << target;
        EXPECT_EQ(Listing(folder), std::vector<std::string>{"a folder"});
    }
}

// A disk that fills part way through: the export fails, and neither a
// partial file nor a temporary one is left, nor the room they took.
TEST_F(AnimationWriterTest, ADiskThatFillsLeavesNothing) {
    if (const std::string why = MountSmallFileSystem(folder, "64k"); !why.empty())
        GTEST_SKIP() << why;
    const auto before = FreeBlocks(folder);
    // Noise does not compress: far more than the room there is.
    const auto noise = [](int index) {
        QImage image(400, 300, QImage::Format_RGB32);
        std::uint32_t state = 12345u + static_cast<std::uint32_t>(index);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                image.setPixel(x, y, qRgb(state >> 24, (state >> 16) & 255, (state >> 8) & 255));
            }
        return AnimationFrame{image, 100};
    };
    const fs::path target = folder / "full.gif";
    const auto result = AnimationWriter::Write(QString::fromStdString(target.string()), 4, noise);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.error.toStdString().find("No space left on device"), std::string::npos)
        << result.error.toStdString();
    EXPECT_TRUE(Listing(folder).empty());
    EXPECT_EQ(FreeBlocks(folder), before);
    ::umount2(folder.c_str(), MNT_DETACH);
}

} // namespace
