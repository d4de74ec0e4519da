// SPDX-License-Identifier: MIT
#include "ui/mainwindow/Examples.h"

#include "model/MazeModel.h"
#include "platform/WindowPlacement.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/mainwindow/ExampleDialog.h"
#include "ui/mainwindow/ExamplesMenu.h"
#include "ui/mainwindow/TPagrindineForm.h"
#include "ui/race/RaceSearches.h"

#include <QCoreApplication>
#include <QFile>

Examples::Examples(TPagrindineForm& window, InspectorTools& tools, RaceSearches& race)
    : QObject(&window), window_(window), tools_(tools), race_(race),
      menu_(new ExamplesMenu(&window)) {
    // The submenu goes right after Open, and the File menu's other items keep
    // their order.
    const QList<QAction*> items = window_.MenuFailas->actions();
    const qsizetype open = items.indexOf(window_.MenuAtidaryti);
    window_.MenuFailas->insertMenu(open + 1 < items.size() ? items[open + 1] : nullptr, menu_);
    connect(menu_, &ExamplesMenu::exampleChosen, this, &Examples::Open);
}

void Examples::Open(const Example& example) {
    // Opening redraws the maze only when the file loaded, and has already
    // told the user why when it did not; the redraw is how this knows.
    bool opened = false;
    const auto redrawn =
        connect(&window_, &TPagrindineForm::mazeRedrawn, this, [&opened] { opened = true; });
    // The example's window says which cells to click, so the main window's
    // prompt for the start does not come first and hide it.
    window_.OpenMazeFile(QFile::decodeName(example.path.string().c_str()),
                         TPagrindineForm::StartPrompt::Skip);
    disconnect(redrawn);
    if (!opened)
        return;
    window_.NameMaze(QCoreApplication::translate("ExampleTexts", example.title.c_str()));
    if (!dialog_) {
        dialog_ = new ExampleDialog(&window_);
        connect(dialog_, &ExampleDialog::inspect, this, [this](const Example& chosen) {
            if (CellsUsable(chosen))
                tools_.Inspect({chosen.start, chosen.destination, chosen.settings});
        });
        connect(dialog_, &ExampleDialog::compare, this, [this](const Example& chosen) {
            if (CellsUsable(chosen))
                tools_.Compare(chosen.start, chosen.destination, chosen.settings.region);
        });
        connect(dialog_, &ExampleDialog::race, this, [this](const Example& chosen) {
            if (CellsUsable(chosen))
                race_.Race(chosen.start, chosen.destination, chosen.settings);
        });
        connect(dialog_, &ExampleDialog::programSettingsChosen, this,
                &Examples::programSettingsChosen);
    }
    dialog_->Show(example);
    ProgramSettingsChanged();
    // On the main window's left, the example's cells, near the top left,
    // stay in view, and the tools it opens go on the right.
    ShowBeside(*dialog_, window_, Side::Left);
}

void Examples::ProgramSettingsChanged() {
    if (dialog_)
        dialog_->ShowProgramSettings(window_.maze().Apriori, window_.maze().KelioKilpuApkarpymas);
}

bool Examples::CellsUsable(const Example& example) {
    const MazeModel& maze = window_.maze();
    const auto pathway = [&maze](Cell cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < maze.DydisX && cell.y < maze.DydisY &&
               maze.Zemelapis[cell.x][cell.y] == 0;
    };
    if (pathway(example.start) && pathway(example.destination))
        return true;
    dialog_->Note(tr("The maze has changed since the example was opened: its start "
                     "or destination is no longer a pathway. Open it again."));
    return false;
}
