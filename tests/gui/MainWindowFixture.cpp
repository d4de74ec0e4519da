#include "MainWindowFixture.h"

#include "platform/Application.h"
#include "ui/Forms.h"
#include "ui/TApieForma.h"
#include "ui/TNustatymaiForm.h"
#include "ui/TTeksturuForm.h"

#include <QDir>
#include <QFile>
#include <QTest>

MainWindowFixture::MainWindowFixture() {
    Application::SetErrorReporter([this](const QString& message) { errors << message; });
    window = std::make_unique<TPagrindineForm>(notifier);
    PagrindineForm = window.get();
    ApieForma = new TApieForma(notifier, PagrindineForm);
    TeksturuForm = new TTeksturuForm(PagrindineForm);
    NustatymaiForm = new TNustatymaiForm(PagrindineForm);
    window->show();
    folder = QDir::temp().filePath(
        QStringLiteral("orvanta-gui-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromUtf8(
                ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

MainWindowFixture::~MainWindowFixture() {
    window.reset();
    PagrindineForm = nullptr;
    ApieForma = nullptr;
    TeksturuForm = nullptr;
    NustatymaiForm = nullptr;
    QDir(folder).removeRecursively();
    Application::SetErrorReporter(nullptr);
}

void MainWindowFixture::Press(int x, int y, Qt::MouseButton button) {
    QTest::mousePress(w().EkranasImage, button, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(w().EkranasImage, button, Qt::NoModifier, QPoint(x, y));
}

std::vector<std::string> MainWindowFixture::TakeMessages() {
    return std::exchange(notifier.messages, {});
}

QString MainWindowFixture::WriteFile(const QString& name, const QByteArray& text) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}
