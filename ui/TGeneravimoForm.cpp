/*
 * Carries maze settings between the dialog's controls and the generator. Pasiruosti fills in the
 * size and seed before the dialog is shown, and Nustatymai reads the controls back into one
 * settings value. Between the two, signal handlers keep OK and the two percentage boxes in step
 * with the input.
 */
#include "ui/TGeneravimoForm.h"

#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

TGeneravimoForm::TGeneravimoForm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Up to 19 digits: every such number fits the generator's 64-bit seed.
    SeklaEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,19}")), this));
    connect(AlgoritmasComboBox, &QComboBox::currentIndexChanged, this,
            &TGeneravimoForm::AlgoritmasComboBoxChange);
    // An empty seed field is allowed while typing but is not acceptable input, so it disables OK.
    connect(SeklaEdit, &QLineEdit::textChanged, this, [this] {
        MygtukaiBox->button(QDialogButtonBox::Ok)->setEnabled(SeklaEdit->hasAcceptableInput());
    });
    connect(MygtukaiBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(MygtukaiBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TGeneravimoForm::Pasiruosti(int columns, int rows, std::uint64_t seed) {
    StulpeliaiSpinBox->setValue(
        std::clamp(columns, StulpeliaiSpinBox->minimum(), StulpeliaiSpinBox->maximum()));
    EilutesSpinBox->setValue(
        std::clamp(rows, EilutesSpinBox->minimum(), EilutesSpinBox->maximum()));
    // Changing the text also updates OK through textChanged; the seed needs at most 19 digits for
    // OK to be enabled.
    SeklaEdit->setText(QString::number(seed));
}

MazeGenerator::Settings TGeneravimoForm::Nustatymai(int regionX, int regionY) const {
    MazeGenerator::Settings settings;
    // The index is cast directly, so the items of the box must stand in the order of the
    // enumeration.
    settings.algorithm = static_cast<MazeGenerator::Algorithm>(AlgoritmasComboBox->currentIndex());
    settings.columns = StulpeliaiSpinBox->value();
    settings.rows = EilutesSpinBox->value();
    settings.seed = SeklaEdit->text().toULongLong();
    settings.openingsPercent = AngosSpinBox->value();
    settings.wallDensityPercent = TankumasSpinBox->value();
    settings.regionX = regionX;
    settings.regionY = regionY;
    return settings;
}

void TGeneravimoForm::AlgoritmasComboBoxChange() {
    const bool randomWalls =
        static_cast<MazeGenerator::Algorithm>(AlgoritmasComboBox->currentIndex()) ==
        MazeGenerator::Algorithm::RandomWalls;
    // One of the two percentages is enabled at a time. The disabled one keeps its value, and
    // Nustatymai still passes it on.
    AngosSpinBox->setEnabled(!randomWalls);
    TankumasSpinBox->setEnabled(randomWalls);
}
