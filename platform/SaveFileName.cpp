// SPDX-License-Identifier: MIT
#include "platform/SaveFileName.h"

#include <QFileDialog>

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suffix) {
    // Not QFileDialog::getSaveFileName: a suffix added after it returns was
    // never part of its question about replacing a file.
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
