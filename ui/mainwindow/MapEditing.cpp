// SPDX-License-Identifier: MIT
#include "ui/mainwindow/MapEditing.h"

#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "platform/Application.h"
#include "platform/ImageControl.h"
#include "ui/mainwindow/FocusCell.h"

#include <algorithm>
#include <utility>

MapEditing::MapEditing(MazeModel& maze, MazePicture& picture, ImageControl& image, QObject* parent)
    : QObject(parent), maze_(maze), picture_(picture), image_(image) {
    connect(&image, &ImageControl::mouseMove, this, &MapEditing::EkranasImageMouseMove);
    connect(&image, &ImageControl::mouseUp, this, &MapEditing::EkranasImageMouseUp);
    connect(&image, &ImageControl::mouseLeave, this, &MapEditing::EkranasImageMouseUp);
    connect(&image, &ImageControl::keyDown, this, &MapEditing::EkranasImageKeyDown);
    image.setKeyHint(tr("Arrow keys choose a cell; Space or Enter acts on it"));
}

void MapEditing::BeginStroke(int x, int y) {
    // A press of another button while one is held starts a new stroke.
    EndStroke();
    stroke_.Begin(maze_, x, y);
}

void MapEditing::EkranasImageMouseMove(int X, int Y) {
    if (maze_.Rezimas != Mode::MapEditor || !stroke_.active())
        return;
    const int L = maze_.LangelioDydis;
    const std::vector<EditStep::CellChange> changed = stroke_.ExtendTo(maze_, X / L, Y / L);
    if (changed.empty())
        return;
    // Only the changed tiles are drawn: the press composed the whole picture
    // and showed it, and in the map editor nothing else is drawn on the shown
    // copy. The tiles go onto both the picture and the shown copy, so that
    // neither is copied whole at each move.
    QImage& shown = image_.picture();
    for (const EditStep::CellChange& cell : changed) {
        picture_.RedrawCell(maze_, cell.x, cell.y);
        picture_.RedrawCell(maze_, cell.x, cell.y, shown);
    }
    image_.Refresh();
}

void MapEditing::EkranasImageMouseUp() {
    EndStroke();
}

void MapEditing::EndStroke() {
    if (std::optional<EditStep> step = stroke_.End()) {
        history_.Record(std::move(*step));
        emit historyChanged();
    }
}

void MapEditing::RecordReplacedMap(EditStep::Kind kind, Grid former, CostMap formerCosts) {
    EndStroke();
    history_.RecordReplaced(kind, std::move(former), std::move(formerCosts));
    emit historyChanged();
}

void MapEditing::EkranasImageKeyDown(int key) {
    const int L = maze_.LangelioDydis;
    // The cells of the map that the picture shows.
    const int lastX = std::min(maze_.DydisX, (MazePicture::kWidth + L - 1) / L) - 1;
    const int lastY = std::min(maze_.DydisY, (MazePicture::kHeight + L - 1) / L) - 1;
    if (lastX < 0 || lastY < 0)
        return;
    // The first key only shows the cell; later ones move it or act on it.
    const bool shown = !image_.outline().isNull();
    bool act = false;
    if (shown) {
        switch (key) {
        case Qt::Key_Left:
            --focusX_;
            break;
        case Qt::Key_Right:
            ++focusX_;
            break;
        case Qt::Key_Up:
            --focusY_;
            break;
        case Qt::Key_Down:
            ++focusY_;
            break;
        default:
            act = true;
        }
    }
    focusX_ = std::clamp(focusX_, 0, lastX);
    focusY_ = std::clamp(focusY_, 0, lastY);
    image_.setOutline(QRect(focusX_ * L, focusY_ * L, L, L));
    if (act) {
        emit cellActivated(focusX_, focusY_);
        EndStroke();
    }
    DescribeFocusCell();
}

void MapEditing::DescribeFocusCell() {
    if (!image_.outline().isNull())
        image_.setOutlineDescription(FocusCell::Describe(maze_, focusX_, focusY_));
}

void MapEditing::MenuUndoClick() {
    StepHistory(true);
}

void MapEditing::MenuRedoClick() {
    StepHistory(false);
}

void MapEditing::StepHistory(bool undo) {
    EndStroke();
    if (!(undo ? history_.UndoKind() : history_.RedoKind()))
        return;
    if (maze_.Rezimas != Mode::MapEditor)
        emit mapEditorNeeded();
    if (undo)
        history_.Undo(maze_);
    else
        history_.Redo(maze_);
    emit mapChanged();
    emit historyChanged();
    DescribeFocusCell();
}

bool MapEditing::GenerateMaze(const MazeGenerator::Settings& settings) {
    bool generated = false;
    Application::RunReported([&] {
        CostMap formerCosts = maze_.costs();
        Grid former = maze_.ReplaceMap(MazeGenerator::Generate(settings));
        emit mapEditorNeeded();
        RecordReplacedMap(EditStep::Kind::Generate, std::move(former), std::move(formerCosts));
        emit mapChanged();
        DescribeFocusCell();
        generated = true;
    });
    return generated;
}
