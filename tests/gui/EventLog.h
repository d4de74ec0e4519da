#pragma once

#include <QImage>

#include <string>
#include <vector>

class RecordingNotifier;
class TPagrindineForm;

// Records, in their order, each showing of the main window's picture and each
// message, with whether the walk's timer was running at that moment.
class EventLog {
  public:
    EventLog(TPagrindineForm& window, RecordingNotifier& notifier);
    ~EventLog();

    struct Event {
        std::string what; // "shown", or the message's text
        bool timerRunning;
        QImage picture; // what was shown, for a showing
    };
    std::vector<Event> events;

    // Each event as "<what>, timer running" or "<what>, timer stopped".
    std::vector<std::string> Lines() const;

  private:
    TPagrindineForm& window_;
    RecordingNotifier& notifier_;
};
