// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

// The timeline of a window that shows steps one after another, the
// inspector's and the race's: it works the window's timeline controls,
// gives the window the timeline's keys wherever the focus is, plays the
// steps on a timer at the speed chosen, and says in the window when a
// search runs and when the maze has changed since. It never moves a step
// itself: it asks the window with stepWanted, and the window answers with
// Show.
class Playback : public QObject {
    Q_OBJECT
  public:
    // The speeds to choose from, in steps per second.
    static constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};
    // The speed the inspector and its export start at.
    static constexpr int kSearchSpeed = 5;
    // The speed the race and its export start at.
    static constexpr int kRaceSpeed = 10;

    // The window's controls that the playback works.
    struct Controls {
        QSlider* slider;
        QPushButton* first;
        QPushButton* back;
        QPushButton* play;
        QPushButton* forward;
        QPushButton* last;
        // Saves the picture: Ctrl+S presses it, and it is on with the rest.
        QPushButton* save;
        QComboBox* speed;
        // Says "Searching…" while the window's search runs.
        QLabel* busy;
        // Where the window's notes go, the earlier maze's among them.
        QLabel* note;
    };

    // Works `controls` in `window`, starting at `speed` steps per second;
    // `earlierMaze` is the window's note for a maze changed since. Made
    // once the window's buttons are, so that Enter presses each when it has
    // the focus.
    Playback(QWidget& window, const Controls& controls, int speed, const QString& earlierMaze);

    // Fills `combo` with the speeds, `speed` chosen; the export dialogs'
    // choice of speed.
    static void FillSpeeds(QComboBox& combo, int speed);

    // The steps run from 0 to `last`: the slider's range.
    void SetLast(int last);
    // Turns the timeline's controls and the picture's saving on or off;
    // while off, Play does nothing.
    void Enable(bool on);
    // The window shows step `step`.
    void Show(int step);

    bool playing() const;
    // Starts or stops playing, the Play button saying what it will do next.
    void SetPlaying(bool on);
    // Says that the window's search runs, or no longer.
    void SetBusy(bool busy);
    // Shows the earlier maze's note, or takes the note away.
    void ShowEarlier(bool earlier);

  signals:
    // The user or the timer asks the window for step `step`, which may lie
    // outside the steps: the window clamps it.
    void stepWanted(int step);

  private:
    void Play();
    void Tick();

    QWidget& window_;
    const Controls controls_;
    const QString earlierMaze_;
    QTimer* timer_;
    int step_ = 0;
    int last_ = 0;
    bool on_ = false;
};
