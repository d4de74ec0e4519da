// SPDX-License-Identifier: MIT
// Ticks per second of the walk at the fastest animation setting (1 ms), with
// its repaints, in the running window; beside a bare 1 ms timer, the most the
// platform gives. Needs a display (for example Xvfb).
#include "SilentNotifier.h"
#include "platform/Application.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// Runs the event loop for `milliseconds` and returns how often `timer` fired
// per second.
double TicksPerSecond(QTimer& timer, int milliseconds) {
    int ticks = 0;
    const auto counter = QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    timer.start();
    loop.exec();
    timer.stop();
    QObject::disconnect(counter);
    return ticks * 1000.0 / clock.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    Application application(argc, argv);
    SilentNotifier notifier;
    TPagrindineForm window(notifier);
    window.show();
    QCoreApplication::processEvents();

    QTimer bare;
    bare.setInterval(1);
    bare.setTimerType(Qt::PreciseTimer);
    const double bareRate = TicksPerSecond(bare, 3000);

    // A long walk: with the directions in their fixed order, the path snakes
    // across the whole region.
    window.maze().Apriori = false;
    window.maze().KelioKilpuApkarpymas = false;
    window.maze().TikslasY = 13;
    window.maze().ApskaiciuotiMashimaroEjimoKelia(window.walk());
    window.walk().MorkiukoY = 13 * 30;
    window.maze().JudejimoGreitis = 1;
    window.Timer1->setInterval(1);
    const double walkRate = TicksPerSecond(*window.Timer1, 3000);

    std::printf("bare 1 ms timer: %.0f ticks/s\nwalk at 1 ms:    %.0f ticks/s (%.0f%% of the "
                "bare timer)\n",
                bareRate, walkRate, 100.0 * walkRate / bareRate);
    return 0;
}
