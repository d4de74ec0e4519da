// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QFileDialog>

#include <functional>
#include <optional>

// A file command: executing it shows its open or save dialog, modal, and
// emits accepted() with the chosen name unless the user cancels.
class FileAction : public QAction {
    Q_OBJECT
  public:
    // Asks for a file name; nothing when the user cancels.
    using Chooser = std::function<std::optional<QString>(FileAction&)>;

    FileAction(QFileDialog::AcceptMode mode, QObject* parent);

    void setFilter(const QString& filter) { filter_ = filter; }
    const QString& filter() const { return filter_; }
    void setDefaultSuffix(const QString& suffix) { defaultSuffix_ = suffix; }
    const QString& defaultSuffix() const { return defaultSuffix_; }
    // A save dialog that asks before replacing a file, as AskSaveFileName
    // does; by default it does not ask.
    void setAskBeforeReplacing(bool ask) { askBeforeReplacing_ = ask; }
    // Replaces the dialog, for tests.
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    void Execute();

  signals:
    void accepted(const QString& fileName);

  private:
    std::optional<QString> ChooseInDialog();

    QFileDialog::AcceptMode mode_;
    QString filter_;
    QString defaultSuffix_;
    bool askBeforeReplacing_ = false;
    Chooser chooser_;
};
