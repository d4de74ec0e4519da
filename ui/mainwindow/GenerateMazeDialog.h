// SPDX-License-Identifier: MIT
#pragma once

#include "model/MazeGenerator.h"
#include "ui_GenerateMazeDialog.h"

#include <QDialog>

#include <cstdint>

// The maze generator's settings: the algorithm, the extra openings of a
// perfect maze or the density of random walls, the map size and the seed,
// which is shown so that a maze can be made again.
class GenerateMazeDialog : public QDialog, public Ui::GenerateMazeDialog {
    Q_OBJECT
  public:
    explicit GenerateMazeDialog(QWidget* parent = nullptr);

    // Proposes a size (clamped to what the dialog offers) and a seed; the
    // other settings stay as last chosen.
    void Prepare(int columns, int rows, std::uint64_t seed);
    // The settings as shown, for the given search region.
    MazeGenerator::Settings ChosenSettings(int regionX, int regionY) const;

    // Event handlers.
    void AlgorithmComboBoxChange();
};
