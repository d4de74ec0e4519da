// SPDX-License-Identifier: MIT
#include "platform/Application.h"
#include "platform/MessageBoxNotifier.h"
#include "ui/ProgramCommandLine.h"
#include "ui/ProgramWindows.h"
#include "ui/TPagrindineForm.h"

#include <QIcon>

// Starts the program: the command line is parsed first and may end the run with its own exit
// status before a window exists; otherwise the main window opens, with the maze file handed to it
// before the event loop runs.
int main(int argc, char** argv) {
    Application application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    const ProgramCommandLine::Result commandLine =
        ProgramCommandLine::Parse(Application::arguments());
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    try {
        // Declared before the windows that use it, so it is destroyed after them.
        MessageBoxNotifier notifier;
        ProgramWindows windows(notifier);
        windows.PagrindineForm->show();
        ProgramCommandLine::OpenOnStart(*windows.PagrindineForm, commandLine.mazeFile);
        Application::exec();
    } catch (...) {
        Application::ShowException(std::current_exception());
    }
    return 0;
}
