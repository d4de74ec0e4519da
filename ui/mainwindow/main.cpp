// SPDX-License-Identifier: MIT
#include "i18n/ProgramTranslations.h"
#include "platform/Application.h"
#include "platform/MessageBoxNotifier.h"
#include "ui/mainwindow/ProgramCommandLine.h"
#include "ui/mainwindow/ProgramWindows.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QIcon>
#include <QPixmap>

#include <optional>

int main(int argc, char** argv) {
    if (const std::optional<int> answered = ProgramCommandLine::AnswerBeforeStart(argc, argv))
        return *answered;
    Application application(argc, argv);
    // The format is named because the resource's name has no suffix, and Qt
    // would otherwise ask the MIME database what it holds.
    application.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/MAINICON"), "PNG")));
    const ProgramCommandLine::Result commandLine =
        ProgramCommandLine::Parse(Application::arguments());
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    ProgramTranslations translations;
    ProgramCommandLine::UseLanguage(translations, commandLine.language);
    MessageBoxNotifier notifier;
    std::optional<ProgramWindows> windows;
    return ProgramCommandLine::Run([&] {
        windows.emplace(notifier);
        windows->PagrindineForm->show();
        ProgramCommandLine::OpenOnStart(*windows->PagrindineForm, commandLine.mazeFile);
    });
}
