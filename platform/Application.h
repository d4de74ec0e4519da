// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object. An exception that leaves an event handler is shown
// in an error box titled with the application's title, and the program goes
// on with the state as the handler left it.
class Application : public QApplication {
  public:
    using ErrorReporter = std::function<void(const QString& message)>;

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The caption of every message and error box.
    static QString Title();
    static QString Version();
    // The family of every window's text, shipped with the program.
    static QString Typeface();
    // Makes the shipped typeface known to Qt, for pictures drawn without
    // this application object.
    static void AddTypeface();

    // Runs `handler`; an exception that leaves it is shown as below and goes
    // no further.
    static void RunReported(const std::function<void()>& handler);
    // Shows `error` as the error box does; anything not derived from
    // std::exception gives a box without text.
    static void ShowException(std::exception_ptr error);
    // Where errors go; the error box by default (and for nullptr). Tests
    // record them instead.
    static void SetErrorReporter(ErrorReporter reporter);
};
