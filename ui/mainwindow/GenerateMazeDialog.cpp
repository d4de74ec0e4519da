// SPDX-License-Identifier: MIT
#include "ui/mainwindow/GenerateMazeDialog.h"

#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

// Collects the settings for a new maze and leaves the generating to its caller. Prepare proposes
// size and seed before the dialog is shown, and ChosenSettings reads the controls afterwards. In
// between, signals keep the controls consistent: the algorithm decides which percentage can be
// edited, and the seed whether Ok can be pressed.
GenerateMazeDialog::GenerateMazeDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Up to 19 digits: every such number fits the generator's 64-bit seed.
    SeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,19}")), this));
    connect(AlgorithmComboBox, &QComboBox::currentIndexChanged, this,
            &GenerateMazeDialog::AlgorithmComboBoxChange);
    connect(SeedEdit, &QLineEdit::textChanged, this, [this] {
        // The pattern needs at least one digit, so an empty seed disables Ok.
        ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(SeedEdit->hasAcceptableInput());
    });
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void GenerateMazeDialog::Prepare(int columns, int rows, std::uint64_t seed) {
    ColumnsSpinBox->setValue(
        std::clamp(columns, ColumnsSpinBox->minimum(), ColumnsSpinBox->maximum()));
    RowsSpinBox->setValue(std::clamp(rows, RowsSpinBox->minimum(), RowsSpinBox->maximum()));
    // Text set from code is not held back by the validator: a seed of 20 digits would appear in
    // full but leave Ok disabled.
    SeedEdit->setText(QString::number(seed));
}

MazeGenerator::Settings GenerateMazeDialog::ChosenSettings(int regionX, int regionY) const {
    MazeGenerator::Settings settings;
    // The index is cast straight to the enum, so the combo box must list the algorithms in the
    // enum's order.
    settings.algorithm = static_cast<MazeGenerator::Algorithm>(AlgorithmComboBox->currentIndex());
    settings.columns = ColumnsSpinBox->value();
    settings.rows = RowsSpinBox->value();
    settings.seed = SeedEdit->text().toULongLong();
    settings.openingsPercent = OpeningsSpinBox->value();
    settings.wallDensityPercent = DensitySpinBox->value();
    settings.regionX = regionX;
    settings.regionY = regionY;
    return settings;
}

void GenerateMazeDialog::AlgorithmComboBoxChange() {
    const bool randomWalls =
        static_cast<MazeGenerator::Algorithm>(AlgorithmComboBox->currentIndex()) ==
        MazeGenerator::Algorithm::RandomWalls;
    // Exactly one of the two is enabled; the disabled one keeps its value, which ChosenSettings
    // still passes on.
    OpeningsSpinBox->setEnabled(!randomWalls);
    DensitySpinBox->setEnabled(randomWalls);
}
