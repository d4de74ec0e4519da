// SPDX-License-Identifier: MIT
#include "ui/mainwindow/OpenLesson.h"

#include "platform/FileAction.h"

// Passes the name accepted in the open dialog on through chosen(), and leaves the reading of the
// file to its receiver.
OpenLesson::OpenLesson(QObject* parent)
    : QObject(parent), action_(new FileAction(QFileDialog::AcceptOpen, this)) {
    action_->setFilter(tr("Lesson files (*.orvanta)"));
    connect(action_, &FileAction::accepted, this, &OpenLesson::chosen);
}

void OpenLesson::Execute() {
    action_->Execute();
}
