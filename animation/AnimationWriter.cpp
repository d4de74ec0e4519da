// SPDX-License-Identifier: MIT
#include "animation/AnimationWriter.h"

#include "animation/AnimationPalette.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/ReplacingFile.h"

#include <QFile>

#include <gif_lib.h>

#include <cstring>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace AnimationWriter {
namespace {

// Stops the export; the ReplacingFile then discards what was written.
struct Cancelled {};

QImage Rgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

// The rectangle in which `now` differs from `before`, of the same size;
// empty when they are the same.
QRect Changed(const QImage& before, const QImage& now) {
    const int width = now.width();
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof(QRgb)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// giflib writes through this into the replacing file; an error there is
// kept to be thrown once giflib has returned.
struct Sink {
    ReplacingFile* file = nullptr;
    std::exception_ptr error;
};

int Output(GifFileType* gif, const GifByteType* bytes, int size) {
    auto* sink = static_cast<Sink*>(gif->UserData);
    try {
        sink->file->Append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        return size;
    } catch (...) {
        sink->error = std::current_exception();
        return 0;
    }
}

// The GIF encoder on a replacing file: each step throws when it fails.
class GifEncoder {
  public:
    explicit GifEncoder(ReplacingFile& file) {
        sink_.file = &file;
        int error = 0;
        gif_ = EGifOpen(&sink_, Output, &error);
        if (!gif_)
            throw std::runtime_error(GifErrorString(error));
        EGifSetGifVersion(gif_, true);
    }
    ~GifEncoder() {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Writes the GIF's screen of `size` with the palette (its colours beyond
    // the given entries black) and the extension that loops the animation
    // forever.
    void Begin(QSize size, const std::vector<QRgb>& entries, int colours) {
        int bits = 1;
        while ((1 << bits) < colours)
            ++bits;
        ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
        if (!map)
            throw std::bad_alloc();
        for (int i = 0; i < map->ColorCount; ++i) {
            const QRgb colour = i < static_cast<int>(entries.size()) ? entries[i] : qRgb(0, 0, 0);
            map->Colors[i] = {static_cast<GifByteType>(qRed(colour)),
                              static_cast<GifByteType>(qGreen(colour)),
                              static_cast<GifByteType>(qBlue(colour))};
        }
        const int done = EGifPutScreenDesc(gif_, size.width(), size.height(), bits, 0, map);
        GifFreeMapObject(map);
        Check(done);
        static const GifByteType netscape[] = "NETSCAPE2.0";
        static const GifByteType endless[] = {1, 0, 0};
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(gif_, 11, netscape));
        Check(EGifPutExtensionBlock(gif_, 3, endless));
        Check(EGifPutExtensionTrailer(gif_));
    }

    // One frame: the rectangle `area` of `pixels`, a row of `stride`
    // indices per line, shown for `delay` hundredths of a second over the
    // frame before, `transparent` (or NO_TRANSPARENT_COLOR) letting it
    // through.
    void Put(const QRect& area, std::vector<GifPixelType>& pixels, int stride, int delay,
             int transparent) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delay;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
        Check(EGifPutImageDesc(gif_, area.left(), area.top(), area.width(), area.height(), false,
                               nullptr));
        for (int y = 0; y < area.height(); ++y)
            Check(EGifPutLine(gif_, pixels.data() + static_cast<std::size_t>(y) * stride,
                              area.width()));
    }

    void End() {
        int error = 0;
        const int done = EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        if (done != GIF_OK)
            Fail(error);
    }

  private:
    void Check(int done) {
        if (done != GIF_OK)
            Fail(gif_->Error);
    }
    [[noreturn]] void Fail(int error) {
        if (sink_.error)
            std::rethrow_exception(sink_.error);
        throw std::runtime_error(GifErrorString(error));
    }

    Sink sink_;
    GifFileType* gif_ = nullptr;
};

void Tell(const Progress& progress, int done, int total) {
    if (progress && !progress(done, total))
        throw Cancelled();
}

// Hundredths of a second from milliseconds, at least 2.
int Hundredths(int milliseconds) {
    return std::clamp((milliseconds + 5) / 10, 2, 0xffff);
}

void Export(const std::string& path, int count, const Frames& frames, const Progress& progress) {
    if (count <= 0)
        throw std::invalid_argument("There are no frames to write.");
    const int total = 2 * count;
    // Opened first: a target that cannot be written fails before any frame
    // is drawn, and the file is discarded however the export ends.
    ReplacingFile file(path);

    // The palette from every frame's colours, counting in each frame only
    // what differs from the one before.
    AnimationPalette palette;
    QImage before;
    QSize size;
    for (int i = 0; i < count; ++i) {
        const QImage frame = Rgb32(frames(i).picture);
        if (i == 0) {
            size = frame.size();
            if (size.isEmpty())
                throw std::invalid_argument("The frames have no pixels.");
        } else if (frame.size() != size) {
            throw std::invalid_argument(
                QStringLiteral("Frame %1 is %2 x %3 pixels, not %4 x %5 as the first.")
                    .arg(i + 1)
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(size.width())
                    .arg(size.height())
                    .toStdString());
        }
        const QRect area = i == 0 ? frame.rect() : Changed(before, frame);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            const auto* was =
                i == 0 ? nullptr : reinterpret_cast<const QRgb*>(before.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                if (!was || was[x] != line[x])
                    palette.Count(line[x]);
        }
        before = frame;
        Tell(progress, i + 1, total);
    }
    // One entry stays free: the transparent pixels of the frames after the first.
    palette.Make(255);
    const int transparent = static_cast<int>(palette.entries().size());

    GifEncoder gif(file);
    gif.Begin(size, palette.entries(), transparent + 1);
    // The palette index that each pixel of the screen shows so far.
    std::vector<GifPixelType> screen(static_cast<std::size_t>(size.width()) * size.height());
    std::vector<GifPixelType> pixels(screen.size());
    for (int i = 0; i < count; ++i) {
        const AnimationFrame frame = frames(i);
        const QImage picture = Rgb32(frame.picture);
        QRect area = i == 0 ? picture.rect() : Changed(before, picture);
        // A frame identical to the one before is written as a single
        // transparent pixel.
        if (area.isEmpty())
            area = QRect(0, 0, 1, 1);
        // A pixel whose colour is as before shows the same entry as before:
        // it is left transparent without looking its entry up.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const auto* was =
                i == 0 ? nullptr : reinterpret_cast<const QRgb*>(before.constScanLine(y));
            GifPixelType* shown = screen.data() + static_cast<std::size_t>(y) * size.width();
            GifPixelType* out =
                pixels.data() + static_cast<std::size_t>(y - area.top()) * area.width();
            for (int x = area.left(); x <= area.right(); ++x) {
                auto index = static_cast<GifPixelType>(transparent);
                if (!was || was[x] != line[x]) {
                    index = palette.IndexOf(line[x]);
                    if (was && index == shown[x])
                        index = static_cast<GifPixelType>(transparent);
                    else
                        shown[x] = index;
                }
                out[x - area.left()] = index;
            }
        }
        gif.Put(area, pixels, area.width(), Hundredths(frame.delay),
                i == 0 ? NO_TRANSPARENT_COLOR : transparent);
        before = picture;
        Tell(progress, count + i + 1, total);
    }
    gif.End();
    file.Commit();
}

} // namespace

Result Write(const QString& path, int count, const Frames& frames, const Progress& progress) {
    return Write(QFile::encodeName(path).toStdString(), count, frames, progress);
}

Result Write(const std::string& path, int count, const Frames& frames, const Progress& progress) {
    try {
        Export(path, count, frames, progress);
        return {};
    } catch (const Cancelled&) {
        return {Outcome::Cancelled, {}};
    } catch (const std::system_error& error) {
        return {Outcome::Failed,
                QString::fromLocal8Bit(MazeFileMessages::CannotCreate(path, error.code().value()))};
    } catch (const std::exception& error) {
        return {Outcome::Failed, QString::fromLocal8Bit(error.what())};
    }
}

Result Write(const QString& path, const std::vector<AnimationFrame>& frames,
             const Progress& progress) {
    return Write(
        path, static_cast<int>(frames.size()),
        [&](int index) { return frames[static_cast<std::size_t>(index)]; }, progress);
}

} // namespace AnimationWriter
