// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditHistory.h"
#include "model/MapStroke.h"
#include "model/MazeGenerator.h"

#include <QObject>

class FileAction;
class QString;
class TGeneravimoForm;
class TPagrindineForm;

// Editing beyond the single press, for the main window it belongs to:
// strokes painted by dragging, undo and redo of strokes and of the commands
// that replace the map, the maze generator, the keyboard's focus cell and the
// export of the shown picture. Unused, it changes nothing of the window.
class MapEditing : public QObject {
    Q_OBJECT
  public:
    explicit MapEditing(TPagrindineForm& window);

    const EditHistory& history() const { return history_; }

    // The press in the map editor: toggles the cell and starts a stroke that
    // gives every further cell the pointer enters the same value.
    void PradetiPiesima(int x, int y);
    // Records that a command of `kind` has replaced `former` as the map.
    void IsimintiZemelapi(EditStep::Kind kind, Grid former);
    // Replaces the map by a generated one in the map editor, as New does with
    // an empty one, as one undo step.
    void SugeneruotiLabirinta(const MazeGenerator::Settings& settings);

    // Event handlers.
    void EkranasImageMouseMove(int X, int Y);
    void EkranasImageMouseUp();
    void EkranasImageKeyDown(int key);
    void MenuAtsauktiClick();
    void MenuPakartotiClick();
    void MenuGeneruotiClick();
    void MenuIssaugotiPaveikslaClick();
    void FileSavePicture1Accept(const QString& fileName);

    FileAction* FileSavePicture1;
    // Made the first time Generate is chosen; null before.
    TGeneravimoForm* GeneravimoForm = nullptr;

  private:
    // Ends a running stroke and records it.
    void BaigtiPiesima();
    // Undoes or redoes one step in the map editor.
    void PereitiIstorijoje(bool undo);
    // The Edit menu's captions and enabled states after the history changed.
    void AtnaujintiRedagavimoMeniu();

    TPagrindineForm& window_;
    EditHistory history_;
    MapStroke stroke_;
    // The keyboard's cell.
    int focusX_ = 0;
    int focusY_ = 0;
};
