#pragma once

#include "model/MazeGenerator.h"
#include "ui_TGeneravimoForm.h"

#include <QDialog>

#include <cstdint>

// The maze generator's settings: the algorithm, the extra openings of a
// perfect maze or the density of random walls, the map size and the seed,
// which is shown so that a maze can be made again.
class TGeneravimoForm : public QDialog, public Ui::TGeneravimoForm {
    Q_OBJECT
  public:
    explicit TGeneravimoForm(QWidget* parent = nullptr);

    // Proposes a size (clamped to what the dialog offers) and a seed; the
    // other settings stay as last chosen.
    void Pasiruosti(int columns, int rows, std::uint64_t seed);
    // The settings as shown, for the given search region.
    MazeGenerator::Settings Nustatymai(int regionX, int regionY) const;

    // Event handlers.
    void AlgoritmasComboBoxChange();
};
