// SPDX-License-Identifier: MIT
#include "cli/GifAnimator.h"

#include "i18n/ProgramTranslations.h"
#include "picture/MazePicture.h"
#include "platform/Application.h"
#include "ui/inspector/ExportAnimation.h"

#include <QFont>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace GifAnimator {
namespace {

// Qt's notes on its set-up (no runtime folder, and the like) are not for
// the command line's user; its errors still are.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

std::string Write(const CliAnimation& animation, std::string& notes) {
    // Drawing text needs an application object and a platform; a terminal
    // without a display has the offscreen one.
    std::unique_ptr<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietHandler);
        static int argc = 1;
        static char name[] = "orvanta-cli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The inspector's numbers are drawn in the application's font: the
    // program's own, as in the window.
    Application::AddTypeface();
    QFont font = QGuiApplication::font();
    font.setFamilies({Application::Typeface()});
    QGuiApplication::setFont(font);
    // The captions in the program's English, whatever the user's locale:
    // the command line stays English.
    ProgramTranslations english;
    english.LoadLanguage(QStringLiteral("en"));
    // The textures the program starts with.
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    ExportAnimation::Options options;
    options.first = animation.first;
    options.last = animation.last;
    options.speed = animation.speed;
    options.cell = animation.cell;
    options.caption = animation.caption;
    ExportAnimation frames(*animation.recording, textures.SienosBitmap, textures.TakoBitmap,
                           options);
    notes = frames.Limits().join(QLatin1Char(' ')).toStdString();
    // The name's bytes as given: decoding would lose those not valid in
    // the locale's encoding.
    const auto result = frames.Write(animation.output);
    return result.outcome == AnimationWriter::Outcome::Written ? std::string()
                                                               : result.error.toStdString();
}

} // namespace GifAnimator
