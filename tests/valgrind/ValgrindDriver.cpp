// SPDX-License-Identifier: MIT
#include "RecordingNotifier.h"
#include "platform/Application.h"
#include "ui/mainwindow/ProgramWindows.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/mainwindow/TPagrindineForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The program's life in brief, for valgrind: start, open a maze, find a path,
// walk it for a while with the real timer and by hand, visit the dialogs,
// save, close. Messages are printed instead of shown; the exit code says
// whether the run went as planned.
namespace {

// Walls everywhere but a corridor along row 1 and down column 4.
const char kMaze[] = "6,4,\r\n"
                     "1,1,1,1,1,1,\r\n"
                     "1,0,0,0,0,1,\r\n"
                     "1,1,1,1,0,1,\r\n"
                     "1,1,1,1,0,1,\r\n";

void PressCell(TPagrindineForm& window, int x, int y) {
    window.EkranasImageMouseDown(Qt::LeftButton, x * 30 + 15, y * 30 + 15);
}

// Lets the event loop run, timers included, for `ms` milliseconds.
void RunEvents(int ms) {
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv);
    QStringList errors;
    Application::SetErrorReporter([&errors](const QString& message) { errors << message; });
    RecordingNotifier notifier;
    QTemporaryDir folder;

    auto windows = std::make_unique<ProgramWindows>(notifier);
    TPagrindineForm* window = windows->PagrindineForm.get();
    window->show();
    RunEvents(50);

    const QString maze = QDir(folder.path()).filePath(QStringLiteral("corridor.txt"));
    QFile file(maze);
    if (!file.open(QIODevice::WriteOnly) || file.write(kMaze) != qint64(sizeof kMaze - 1))
        return 2;
    file.close();
    window->FileOpen1Accept(maze);
    PressCell(*window, 1, 1);
    PressCell(*window, 4, 3);
    window->Timer1->setInterval(1);
    RunEvents(200);
    for (int tick = 0; tick < 60; ++tick)
        window->Timer1Timer();

    window->MenuZaidimoNustatymai->trigger();
    window->MenuTeksturos->trigger();
    window->MenuApiePrograma->trigger();
    RunEvents(100);
    window->FileSaveAs1Accept(QDir(folder.path()).filePath(QStringLiteral("saved")));
    window->MenuNaujas->trigger();
    window->close();
    RunEvents(10);

    const std::vector<std::string> expected{"Please choose the starting position.",
                                            "Please choose the final destination.",
                                            "The path length to the destination = 5"};
    for (const std::string& message : notifier.messages)
        std::printf("message: %s\n", message.c_str());
    for (const QString& error : errors)
        std::printf("error: %s\n", qPrintable(error));
    const bool asPlanned = notifier.messages == expected && errors.isEmpty() &&
                           window->picture().LinijaNupiesta &&
                           QFile::exists(QDir(folder.path()).filePath(QStringLiteral("saved.txt")));
    windows.reset();
    return asPlanned ? 0 : 1;
}
