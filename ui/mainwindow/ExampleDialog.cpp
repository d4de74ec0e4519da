// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ExampleDialog.h"

#include "ui/inspector/ReplayDescription.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

QString CellName(Cell cell) {
    return QStringLiteral("(%1, %2)").arg(cell.x).arg(cell.y);
}

} // namespace

ExampleDialog::ExampleDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    QFont title = TitleLabel->font();
    title.setBold(true);
    TitleLabel->setFont(title);
    inspectButton_ = ButtonBox->addButton(tr("Use the start and destination in the "
                                             "search &inspector"),
                                          QDialogButtonBox::ActionRole);
    compareButton_ =
        ButtonBox->addButton(tr("&Compare heuristics on them"), QDialogButtonBox::ActionRole);
    raceButton_ = ButtonBox->addButton(tr("&Race searches on them"), QDialogButtonBox::ActionRole);
    connect(inspectButton_, &QPushButton::clicked, this, [this] { emit inspect(example_); });
    connect(raceButton_, &QPushButton::clicked, this, [this] { emit race(example_); });
    connect(compareButton_, &QPushButton::clicked, this, [this] { emit compare(example_); });
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ExampleDialog::Note(const QString& text) {
    NoteLabel->setText(text);
}

void ExampleDialog::Show(const Example& example) {
    example_ = example;
    NoteLabel->clear();
    setWindowTitle(
        tr("Example: %1").arg(QCoreApplication::translate("ExampleTexts", example.title.c_str())));
    TitleLabel->setText(QCoreApplication::translate("ExampleTexts", example.title.c_str()));
    TextLabel->setText(QCoreApplication::translate("ExampleTexts", example.text.c_str()));
    CellsLabel->setText(
        tr("Start %1, destination %2, counted from the top left (0, 0). Search: %3.")
            .arg(CellName(example.start), CellName(example.destination),
                 ReplayDescription::Settings(example.settings)));
    // A longer text than the last example's, or a longer translation, gets
    // the lines it needs: the window keeps no size from the example before.
    adjustSize();
}
