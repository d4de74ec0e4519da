// SPDX-License-Identifier: MIT
#pragma once

#include "mazefile/Lesson.h"

#include <QObject>
#include <QString>

#include <functional>

class FileAction;
class MazeModel;
class QWidget;

// File > Save lesson…: writes the maze with its costs to a lesson file, with
// what the last lesson opened said beyond its maze (title, text, start, the
// keys of a later version...), so that saving a lesson again keeps it. Also
// asks, before File > Save writes a maze text file, whether a maze with costs
// should rather go to a lesson file, since a text file drops them.
class SaveLesson : public QObject {
    Q_OBJECT
  public:
    // What the question before a text file save may be answered.
    enum class Answer { SaveLesson, SaveText, Cancel };
    using Asker = std::function<Answer(QWidget* window)>;

    SaveLesson(MazeModel& maze, QWidget* window);

    // The save dialog's action, for tests to replace its dialog.
    FileAction& action() { return *action_; }
    // Replaces the question box, for tests.
    void setAsker(Asker asker) { asker_ = std::move(asker); }

    // Shows the save dialog; writes the lesson when a name is chosen.
    void Execute();
    // Keeps what `opened` says beyond its maze for the next save; a maze text
    // file opened (a lesson of its map alone) or a new maze forgets it.
    void Keep(Lesson opened);
    // Before File > Save: true when the text file should be written. With
    // costs in the maze it asks first; the answer SaveLesson runs Execute.
    bool ConfirmTextSave();

  signals:
    // A lesson was written to `fileName`.
    void saved(const QString& fileName);

  private:
    void Accept(const QString& fileName);

    MazeModel& maze_;
    QWidget* window_;
    FileAction* action_;
    Asker asker_;
    // The last lesson opened, without its map and costs.
    Lesson kept_;
};
