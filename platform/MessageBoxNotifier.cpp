// SPDX-License-Identifier: MIT
#include "platform/MessageBoxNotifier.h"

#include "platform/Application.h"
#include "platform/ProgramMessages.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxNotifier::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, Application::Title(),
                    ProgramMessages::Translate(QString::fromStdString(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Blocks in a nested event loop until the box is closed, so timers and repaints still run
    // meanwhile.
    box.exec();
}

void MessageBoxNotifier::Terminate() {
    // Queued, so this returns at once and the rest of the caller's code still runs.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
