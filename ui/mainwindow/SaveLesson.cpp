// SPDX-License-Identifier: MIT
#include "ui/mainwindow/SaveLesson.h"

#include "mazefile/LessonFileWriter.h"
#include "model/MazeModel.h"
#include "platform/Application.h"
#include "platform/FileAction.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

// Decides which kind of file a save goes to, and puts together what a lesson file holds.
// ConfirmTextSave asks through asker_, which is AskInBox until a test replaces it. Execute only
// shows the dialog; its accepted name reaches Accept, which joins the maze's present map and costs
// with what Keep stored.
SaveLesson::Answer AskInBox(QWidget* window) {
    QMessageBox box(QMessageBox::Question, SaveLesson::tr("Save"),
                    SaveLesson::tr("This maze has pathways that cost more than 1 to enter. A maze "
                                   "text file (.txt) cannot keep costs: every pathway would be "
                                   "saved at cost 1.\n\nSave it as a lesson file instead?"),
                    QMessageBox::NoButton, window);
    QPushButton* lesson = box.addButton(SaveLesson::tr("Save lesson…"), QMessageBox::AcceptRole);
    QPushButton* text = box.addButton(SaveLesson::tr("Save as text file"), QMessageBox::NoRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(lesson);
    box.exec();
    if (box.clickedButton() == lesson)
        return SaveLesson::Answer::SaveLesson;
    if (box.clickedButton() == text)
        return SaveLesson::Answer::SaveText;
    // Escape and closing the box count as its Cancel button, so they end here too.
    return SaveLesson::Answer::Cancel;
}

} // namespace

SaveLesson::SaveLesson(MazeModel& maze, QWidget* window)
    : QObject(window), maze_(maze), window_(window),
      action_(new FileAction(QFileDialog::AcceptSave, this)), asker_(AskInBox) {
    action_->setFilter(tr("Lesson files (*.orvanta)"));
    action_->setDefaultSuffix(QStringLiteral("orvanta"));
    action_->setAskBeforeReplacing(true);
    connect(action_, &FileAction::accepted, this, &SaveLesson::Accept);
}

void SaveLesson::Execute() {
    action_->Execute();
}

void SaveLesson::Keep(Lesson opened) {
    kept_ = std::move(opened);
    // The map and costs are taken from the maze at each save, so copies kept here would only go
    // stale.
    kept_.map = Grid();
    kept_.costs = CostMap();
}

bool SaveLesson::ConfirmTextSave() {
    if (!maze_.HasCosts())
        return true;
    switch (asker_(window_)) {
    case Answer::SaveText:
        return true;
    case Answer::SaveLesson:
        Execute();
        // False even if the user then cancels the lesson dialog, so no text file is written behind
        // this answer.
        return false;
    case Answer::Cancel:
        break;
    }
    return false;
}

void SaveLesson::Accept(const QString& fileName) {
    Application::RunReported([&] {
        // A copy, so that an end dropped below stays in kept_: a start painted over now is written
        // again once its cell is selectable.
        Lesson lesson = kept_;
        lesson.map = maze_.Zemelapis;
        lesson.costs = maze_.costs();
        // A start or destination the maze no longer offers is left out
        // rather than written where the file could not be read again.
        for (std::optional<Cell>* end : {&lesson.start, &lesson.destination})
            if (*end && !maze_.Selectable((*end)->x, (*end)->y))
                end->reset();
        LessonFileWriter::Write(QFile::encodeName(fileName).toStdString(), lesson);
        // Reached only when Write has not thrown, so the maze is not named after a file that
        // failed.
        emit saved(fileName);
    });
}
