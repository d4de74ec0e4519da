// SPDX-License-Identifier: MIT
#include "EventLog.h"

#include "RecordingNotifier.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QTimer>

// Fills one list from two sources, the picture control's signal and the notifier's callback,
// reading the timer as each arrives. Both callbacks hold this object, so the destructor detaches
// them; the window and notifier must outlive it.
EventLog::EventLog(TPagrindineForm& window, RecordingNotifier& notifier)
    : window_(window), notifier_(notifier) {
    QObject::connect(window.EkranasImage, &ImageControl::shown, window.EkranasImage,
                     [this](const QImage& picture) {
                         events.push_back({"shown", window_.Timer1->isActive(), picture});
                     });
    notifier.onMessage = [this](const std::string& text) {
        events.push_back({text, window_.Timer1->isActive(), {}});
    };
}

EventLog::~EventLog() {
    // The null slot matches every connection of this signal to that receiver.
    QObject::disconnect(window_.EkranasImage, &ImageControl::shown, window_.EkranasImage, nullptr);
    notifier_.onMessage = nullptr;
}

std::vector<std::string> EventLog::Lines() const {
    std::vector<std::string> lines;
    for (const Event& e : events)
        lines.push_back(e.what + (e.timerRunning ? ", timer running" : ", timer stopped"));
    return lines;
}
