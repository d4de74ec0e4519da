// SPDX-License-Identifier: MIT
#include "ui/MapEditing.h"

#include "platform/Application.h"
#include "platform/FileAction.h"
#include "ui/TGeneravimoForm.h"
#include "ui/TPagrindineForm.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>
#include <utility>

// Wires the window's picture and menu items to the handlers here. Parented to the window, this
// object and its file action are deleted with it.
MapEditing::MapEditing(TPagrindineForm& window)
    : QObject(&window), FileSavePicture1(new FileAction(QFileDialog::AcceptSave, &window)),
      window_(window) {
    window.MenuAtsaukti->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    window.MenuPakartoti->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    FileSavePicture1->setFilter(QStringLiteral("PNG images (*.png)"));
    FileSavePicture1->setDefaultSuffix(QStringLiteral("png"));
    ImageControl* picture = window.EkranasImage;
    connect(picture, &ImageControl::mouseMove, this, &MapEditing::EkranasImageMouseMove);
    connect(picture, &ImageControl::mouseUp, this, &MapEditing::EkranasImageMouseUp);
    // Leaving the picture ends a stroke just as a release does, so coming back does not carry it
    // on.
    connect(picture, &ImageControl::mouseLeave, this, &MapEditing::EkranasImageMouseUp);
    connect(picture, &ImageControl::keyDown, this, &MapEditing::EkranasImageKeyDown);
    connect(window.MenuAtsaukti, &QAction::triggered, this, &MapEditing::MenuAtsauktiClick);
    connect(window.MenuPakartoti, &QAction::triggered, this, &MapEditing::MenuPakartotiClick);
    connect(window.MenuGeneruoti, &QAction::triggered, this, &MapEditing::MenuGeneruotiClick);
    connect(window.MenuIssaugotiPaveiksla, &QAction::triggered, this,
            &MapEditing::MenuIssaugotiPaveikslaClick);
    connect(FileSavePicture1, &FileAction::accepted, this, &MapEditing::FileSavePicture1Accept);
}

// Opens a stroke at cell (x, y), given in cells and not pixels. EkranasImageMouseMove extends it
// and BaigtiPiesima closes it.
void MapEditing::PradetiPiesima(int x, int y) {
    // A press of another button while one is held starts a new stroke.
    BaigtiPiesima();
    stroke_.Begin(window_.maze(), x, y);
}

void MapEditing::EkranasImageMouseMove(int X, int Y) {
    if (window_.maze().Rezimas != Mode::MapEditor || !stroke_.active())
        return;
    const int L = window_.maze().LangelioDydis;
    // Pixels become cells by whole division: with tiles of 30, X = 95 is column 3. The stroke
    // changes the map itself and hands back the cells to redraw.
    const std::vector<EditStep::CellChange> changed =
        stroke_.ExtendTo(window_.maze(), X / L, Y / L);
    if (changed.empty())
        return;
    // Only the changed tiles: the press composed the whole picture and showed
    // it, and in the map editor nothing else is drawn on the shown copy. The
    // tiles go onto both, so that neither is copied whole at each move.
    QImage& shown = window_.EkranasImage->picture();
    for (const EditStep::CellChange& cell : changed) {
        window_.picture().PerpiestiLangeli(window_.maze(), cell.x, cell.y);
        window_.picture().PerpiestiLangeli(window_.maze(), cell.x, cell.y, shown);
    }
    window_.EkranasImage->Refresh();
}

void MapEditing::EkranasImageMouseUp() {
    BaigtiPiesima();
}

// Ends the open stroke and records it as one undo step. When End() gives no step, history and menu
// stay as they are, so callers need not check whether a stroke is open.
void MapEditing::BaigtiPiesima() {
    if (std::optional<EditStep> step = stroke_.End()) {
        history_.Record(std::move(*step));
        AtnaujintiRedagavimoMeniu();
    }
}

// Records the replacement of the whole map; `former` is the map as it was before, and is moved
// into the history.
void MapEditing::IsimintiZemelapi(EditStep::Kind kind, Grid former) {
    // An unfinished stroke must enter the history before the replacement that followed it, or undo
    // would take the two in the wrong order.
    BaigtiPiesima();
    history_.RecordReplaced(kind, std::move(former));
    AtnaujintiRedagavimoMeniu();
}

void MapEditing::EkranasImageKeyDown(int key) {
    const int L = window_.maze().LangelioDydis;
    // The cells of the map that the picture shows.
    const int lastX = std::min(window_.maze().DydisX, (MazePicture::kWidth + L - 1) / L) - 1;
    const int lastY = std::min(window_.maze().DydisY, (MazePicture::kHeight + L - 1) / L) - 1;
    // An empty map has no cell to focus, and std::clamp needs its upper bound to be no lower than
    // 0.
    if (lastX < 0 || lastY < 0)
        return;
    // The first key only shows the cell; later ones move it or act on it.
    const bool shown = !window_.EkranasImage->outline().isNull();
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
    // Stops the focus at the edges, and also pulls it back when the map or the visible part has
    // shrunk since the last key.
    focusX_ = std::clamp(focusX_, 0, lastX);
    focusY_ = std::clamp(focusY_, 0, lastY);
    window_.EkranasImage->setOutline(QRect(focusX_ * L, focusY_ * L, L, L));
    if (act) {
        // Acts as a press in the middle of the cell, so dividing by the tile size finds the same
        // cell: column 2 with tiles of 30 gives 75, and 75 / 30 is 2.
        window_.EkranasImageMouseDown(Qt::NoButton, focusX_ * L + L / 2, focusY_ * L + L / 2);
        // No mouse release follows a key, so a stroke begun by this press is closed here and
        // becomes a step of its own.
        BaigtiPiesima();
    }
}

void MapEditing::MenuAtsauktiClick() {
    PereitiIstorijoje(true);
}

void MapEditing::MenuPakartotiClick() {
    PereitiIstorijoje(false);
}

// Shared by undo and redo. Finishing the stroke comes before the check for a step, because that
// stroke may itself be the step to undo.
void MapEditing::PereitiIstorijoje(bool undo) {
    BaigtiPiesima();
    if (!(undo ? history_.UndoKind() : history_.RedoKind()))
        return;
    // The switch to the map editor comes before the history touches the map, so the step is
    // applied and redrawn in that mode.
    if (window_.maze().Rezimas != Mode::MapEditor) {
        window_.menuZemelapioRedaktoriusClick();
        window_.menuZemelapioRedaktorius->setChecked(true);
    }
    if (undo)
        history_.Undo(window_.maze());
    else
        history_.Redo(window_.maze());
    window_.PerpaisytiLabirinta();
    // Each move changes which steps are next in both directions, so both menu items are named
    // again.
    AtnaujintiRedagavimoMeniu();
}

namespace {

QString StepName(EditStep::Kind kind) {
    switch (kind) {
    case EditStep::Kind::Stroke:
        return QStringLiteral("stroke");
    case EditStep::Kind::New:
        return QStringLiteral("New");
    case EditStep::Kind::Open:
        return QStringLiteral("Open");
    case EditStep::Kind::Generate:
        return QStringLiteral("Generate");
    }
    // Reached only by a value outside the enumerators; the switch has no default, which lets
    // compilers warn of an unhandled kind.
    return {};
}

// With a step the item reads, for example, "Undo stroke"; without one it shows the bare verb and
// is disabled.
void NameStep(QAction* item, const QString& verb, std::optional<EditStep::Kind> kind) {
    item->setEnabled(kind.has_value());
    item->setText(kind ? verb + QLatin1Char(' ') + StepName(*kind) : verb);
}

} // namespace

void MapEditing::AtnaujintiRedagavimoMeniu() {
    NameStep(window_.MenuAtsaukti, QStringLiteral("Undo"), history_.UndoKind());
    NameStep(window_.MenuPakartoti, QStringLiteral("Redo"), history_.RedoKind());
}

void MapEditing::MenuGeneruotiClick() {
    // Made at the first use and kept, so later openings reuse the same dialog.
    if (!GeneravimoForm)
        GeneravimoForm = new TGeneravimoForm(&window_);
    // Prepared anew before each opening with the current map size and a random number from 0 to
    // 999999999.
    GeneravimoForm->Pasiruosti(window_.maze().DydisX, window_.maze().DydisY,
                               QRandomGenerator::global()->bounded(1000000000U));
    if (GeneravimoForm->exec() == QDialog::Accepted)
        SugeneruotiLabirinta(
            GeneravimoForm->Nustatymai(window_.maze().PaieskosRibaX, window_.maze().PaieskosRibaY));
}

void MapEditing::SugeneruotiLabirinta(const MazeGenerator::Settings& settings) {
    // A maze too large to allocate is reported and changes nothing.
    Application::RunReported([&] {
        // Generate finishes before ReplaceMap is entered, so an exception while generating leaves
        // the current map in place. The former map is kept for the undo step.
        Grid former = window_.maze().ReplaceMap(MazeGenerator::Generate(settings));
        window_.PradetiRezima(Mode::MapEditor);
        window_.EkranasImage->setCursor(Qt::PointingHandCursor);
        // Comes after the replacement has succeeded, so a failed generation adds no step to the
        // history.
        IsimintiZemelapi(EditStep::Kind::Generate, std::move(former));
        window_.PerpaisytiLabirinta();
        window_.menuZemelapioRedaktorius->setChecked(true);
    });
}

void MapEditing::MenuIssaugotiPaveikslaClick() {
    // The write itself happens in FileSavePicture1Accept, once the action reports an accepted file
    // name.
    FileSavePicture1->Execute();
}

void MapEditing::FileSavePicture1Accept(const QString& fileName) {
    Application::RunReported([&] {
        // QImage::save reports failure by returning false, so it is turned into an exception for
        // RunReported. The format is fixed as PNG, whatever suffix the name has.
        if (!window_.EkranasImage->picture().save(fileName, "PNG"))
            throw std::runtime_error("Cannot write the picture to " +
                                     QFile::encodeName(fileName).toStdString());
    });
}
