// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ExampleDialog.h"

#include "ui/inspector/ReplayDescription.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// About how many characters a line of the example's text holds.
constexpr int kTextColumns = 56;

// Presents an example and offers to run it, without running anything itself. Show keeps a copy of
// the example and fills the labels from it; the two extra buttons send that copy out as a signal,
// and whoever is connected does the work. Note lets that receiver answer in the same window.
QString CellName(Cell cell) {
    return QStringLiteral("(%1, %2)").arg(cell.x).arg(cell.y);
}

// A check box of the program settings dialog, under its own caption there,
// with the name the rest of the program gives its setting, and whether the
// example needs it ticked.
QString SettingLine(const char* caption, const QString& name, bool ticked) {
    const QString box = QCoreApplication::translate("TNustatymaiForm", caption);
    return ticked ? ExampleDialog::tr("\u201c%1\u201d (%2): ticked").arg(box, name)
                  : ExampleDialog::tr("\u201c%1\u201d (%2): not ticked").arg(box, name);
}

} // namespace

ExampleDialog::ExampleDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    QFont title = TitleLabel->font();
    title.setBold(true);
    TitleLabel->setFont(title);
    // The buttons stand in a column, so that the window fits beside the main
    // window; the text keeps lines of a readable length all the same.
    TextLabel->setMinimumWidth(fontMetrics().averageCharWidth() * kTextColumns);
    inspectButton_ = ButtonBox->addButton(tr("Use the start and destination in the "
                                             "search &inspector"),
                                          QDialogButtonBox::ActionRole);
    compareButton_ =
        ButtonBox->addButton(tr("&Compare heuristics on them"), QDialogButtonBox::ActionRole);
    raceButton_ = ButtonBox->addButton(tr("&Race searches on them"), QDialogButtonBox::ActionRole);
    settingsButton_ =
        ButtonBox->addButton(tr("Set these &program settings"), QDialogButtonBox::ActionRole);
    connect(inspectButton_, &QPushButton::clicked, this, [this] { emit inspect(example_); });
    connect(raceButton_, &QPushButton::clicked, this, [this] { emit race(example_); });
    connect(compareButton_, &QPushButton::clicked, this, [this] { emit compare(example_); });
    connect(settingsButton_, &QPushButton::clicked, this, [this] {
        emit programSettingsChosen(example_.settings.distanceOrder,
                                   example_.settings.loopElimination);
    });
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ExampleDialog::Note(const QString& text) {
    NoteLabel->setText(text);
}

bool ExampleDialog::Followable() const {
    return example_.settings.programSearch();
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
    settingsButton_->setVisible(Followable());
    // A longer text than the last example's, or a longer translation, gets
    // the lines it needs: the window keeps no size from the example before.
    adjustSize();
}

void ExampleDialog::ShowProgramSettings(bool distanceOrder, bool loopElimination) {
    if (!Followable()) {
        MainWindowLabel->setText(
            tr("The main window searches only depth-first in the search region: to see this "
               "example's search, use the buttons below."));
        adjustSize();
        return;
    }
    const bool same = distanceOrder == example_.settings.distanceOrder &&
                      loopElimination == example_.settings.loopElimination;
    const QStringList lines{
        tr("To follow it in the main window, click the start, then the destination, with these "
           "settings in Options > Program settings:"),
        SettingLine("Use apriori knowledge about final destination point", tr("distance ordering"),
                    example_.settings.distanceOrder),
        SettingLine("Use elimination of small loops in the path", tr("loop elimination"),
                    example_.settings.loopElimination),
        same ? tr("They are set so now.") : tr("They are set otherwise now.")};
    MainWindowLabel->setText(lines.join(QLatin1Char('\n')));
    settingsButton_->setEnabled(!same);
    adjustSize();
}
