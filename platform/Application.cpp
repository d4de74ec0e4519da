// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/ProgramMessages.h"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

namespace {

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Application::Title(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// A static local is set up at its first use, so a reporter is in place however early an error
// comes; the reference lets SetErrorReporter replace it.
Application::ErrorReporter& Reporter() {
    static Application::ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

// Every window draws with the typeface shipped with the program, so it looks
// the same on every system. It is metric-compatible with the designed
// "Arial", so the layouts keep their sizes.
void UseShippedTypeface() {
    Application::AddTypeface();
    // The substitution serves text that asks for Arial by name; the default font set below serves
    // the rest, with only its family changed.
    QFont::insertSubstitution(QStringLiteral("Arial"), Application::Typeface());
    QFont font = QApplication::font();
    font.setFamilies({Application::Typeface()});
    QApplication::setFont(font);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(Title());
    setApplicationVersion(Version());
    // Runs in the constructor's body because fonts can be registered only once the QApplication
    // base exists.
    UseShippedTypeface();
}

void Application::AddTypeface() {
    for (const char* face :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
}

QString Application::Typeface() {
    return QStringLiteral("Liberation Sans");
}

QString Application::Title() {
    return QStringLiteral(ORVANTA_NAME);
}

QString Application::Version() {
    return QStringLiteral(ORVANTA_VERSION);
}

// Exceptions must not travel through Qt's event loop, so they are caught here for each event: the
// error is reported, the event counts as not handled, and the loop can go on.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void Application::RunReported(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

// Rethrowing recovers the exception's type, so `error` must not be null. Anything not derived from
// std::exception is still reported, with an empty message.
void Application::ShowException(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = ProgramMessages::Translate(QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    Reporter()(message);
}

// An empty function restores the message box, so Reporter() stays callable.
void Application::SetErrorReporter(ErrorReporter reporter) {
    Reporter() = reporter ? std::move(reporter) : ShowErrorBox;
}
