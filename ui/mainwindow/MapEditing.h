// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditHistory.h"
#include "model/MapStroke.h"
#include "model/MazeGenerator.h"

#include <QObject>

class ImageControl;
class MazeModel;
class MazePicture;

// Editing beyond the single press: strokes painted by dragging, undo and redo
// of strokes and of the commands that replace the map, generated mazes and
// the keyboard's focus cell. It edits the map of a maze, keeps the maze
// picture and the picture an image control shows in step with the strokes,
// and says through its signals what the window holding it has to do.
// Unused, it changes nothing.
class MapEditing : public QObject {
    Q_OBJECT
  public:
    // Hears the pointer and the keys of `image`, which shows `picture`.
    MapEditing(MazeModel& maze, MazePicture& picture, ImageControl& image,
               QObject* parent = nullptr);

    const EditHistory& history() const { return history_; }

    // The press in the map editor: toggles the cell and starts a stroke that
    // gives every further cell the pointer enters the same value.
    void BeginStroke(int x, int y);
    // Records that a command of `kind` has replaced `former` as the map.
    void RecordReplacedMap(EditStep::Kind kind, Grid former, CostMap formerCosts);
    // Replaces the map by a generated one in the map editor, as New does with
    // an empty one, as one undo step. A maze too large to allocate is
    // reported and changes nothing: false then.
    bool GenerateMaze(const MazeGenerator::Settings& settings);
    // Undo and redo of one step, in the map editor.
    void MenuUndoClick();
    void MenuRedoClick();

    // Event handlers.
    void EkranasImageMouseMove(int X, int Y);
    void EkranasImageMouseUp();
    void EkranasImageKeyDown(int key);

  signals:
    // The map was replaced or taken back: compose the picture and show it.
    void mapChanged();
    // The map is about to change outside the map editor: enter it.
    void mapEditorNeeded();
    // The keyboard acted on cell (x, y), as a press on it does.
    void cellActivated(int x, int y);
    // What Undo and Redo would do has changed.
    void historyChanged();

  private:
    // Ends a running stroke and records it.
    void EndStroke();
    // Undoes or redoes one step in the map editor.
    void StepHistory(bool undo);
    // Tells screen readers what the outlined focus cell now holds.
    void DescribeFocusCell();

    MazeModel& maze_;
    MazePicture& picture_;
    ImageControl& image_;
    EditHistory history_;
    MapStroke stroke_;
    // The keyboard's cell.
    int focusX_ = 0;
    int focusY_ = 0;
};
