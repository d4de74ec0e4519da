// SPDX-License-Identifier: MIT
#include "platform/FileAction.h"

#include "platform/SaveFileName.h"

#include <QApplication>

FileAction::FileAction(QFileDialog::AcceptMode mode, QObject* parent)
    : QAction(parent), mode_(mode) {
    connect(this, &QAction::triggered, this, &FileAction::Execute);
}

void FileAction::Execute() {
    // A set chooser bypasses both dialogs and the question about replacing; it gets this action so
    // that it can read the filter and suffix.
    const std::optional<QString> name = chooser_ ? chooser_(*this) : ChooseInDialog();
    if (name)
        emit accepted(*name);
}

std::optional<QString> FileAction::ChooseInDialog() {
    // The flag counts only for saving: an open action with it set still takes the plain dialog
    // below.
    if (mode_ == QFileDialog::AcceptSave && askBeforeReplacing_) {
        const QString name =
            AskSaveFileName(QApplication::activeWindow(), QString(), filter_, defaultSuffix_);
        // A cancel comes back as an empty string; without this turn to nullopt, Execute() would
        // emit accepted() with an empty name.
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode_);
    // A typed name need not exist, and replacing a file is not asked about.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(filter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
