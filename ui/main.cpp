#include "platform/Application.h"
#include "platform/MessageBoxNotifier.h"
#include "ui/Forms.h"
#include "ui/TApieForma.h"
#include "ui/TNustatymaiForm.h"
#include "ui/TPagrindineForm.h"
#include "ui/TTeksturuForm.h"

#include <QIcon>

#include <memory>

int main(int argc, char** argv) {
    Application application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    try {
        MessageBoxNotifier notifier;
        // The dialogs belong to the main window and go with it.
        const auto mainWindow = std::make_unique<TPagrindineForm>(notifier);
        PagrindineForm = mainWindow.get();
        ApieForma = new TApieForma(notifier, PagrindineForm);
        TeksturuForm = new TTeksturuForm(PagrindineForm);
        NustatymaiForm = new TNustatymaiForm(PagrindineForm);
        PagrindineForm->show();
        Application::exec();
    } catch (...) {
        Application::ShowException(std::current_exception());
    }
    return 0;
}
