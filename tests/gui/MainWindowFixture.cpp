// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "TextMaze.h"

#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Sets up a shown main window for each test and drives it with simulated mouse presses. Error
// boxes go to `errors` and messages to `notifier`, both in place before the windows are made, so
// that what is reported while they are built is caught too. The folder's name holds the process id
// and the test's name, which keeps tests running side by side apart.
MainWindowFixture::MainWindowFixture() {
    Application::SetErrorReporter([this](const QString& message) { errors << message; });
    windows = std::make_unique<ProgramWindows>(notifier);
    // As after the first paint, so that the dialogs' controls can be reached.
    windows->BuildDialogs();
    w().show();
    folder = QDir::temp().filePath(
        QStringLiteral("orvanta-gui-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromUtf8(
                ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

MainWindowFixture::~MainWindowFixture() {
    // The windows go first, while the error reporter, which writes to this fixture, is still set.
    windows.reset();
    QDir(folder).removeRecursively();
    Application::SetErrorReporter(nullptr);
}

void MainWindowFixture::Search(const std::vector<std::string>& picture, QPoint start,
                               QPoint destination, bool apriori) {
    w().maze().ReplaceMap(GridFromPicture(picture));
    w().PerpaisytiLabirinta();
    w().maze().Apriori = apriori;
    w().MenuKelioRadimasLabirinte->trigger();
    PressCell(start.x(), start.y());
    PressCell(destination.x(), destination.y());
    // Drops the messages of the search itself, so a test sees only what comes after it.
    TakeMessages();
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
