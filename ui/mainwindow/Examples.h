// SPDX-License-Identifier: MIT
#pragma once

#include "examples/Example.h"

#include <QObject>

class ExampleDialog;
class ExamplesMenu;
class RaceSearches;
class InspectorTools;
class TPagrindineForm;

// File > Examples: the submenu after Open; an example chosen is opened as
// Open opens a file (and is undone the same way), and its text shows what
// to try, with the offer to use its start and destination in the search
// inspector, the comparison or the race.
class Examples : public QObject {
    Q_OBJECT
  public:
    Examples(TPagrindineForm& window, InspectorTools& tools, RaceSearches& race);

    ExamplesMenu& menu() const { return *menu_; }
    // The example's window; null before an example is opened.
    ExampleDialog* dialog() const { return dialog_; }

    // Opens `example` in the main window and shows its text.
    void Open(const Example& example);
    // Options > Program settings changed the main window's search settings.
    void ProgramSettingsChanged();

  signals:
    // The example's window asks for these search settings in Options >
    // Program settings.
    void programSettingsChosen(bool distanceOrder, bool loopElimination);

  private:
    // The example's start and destination are still pathways of the map:
    // false, after saying so in the example's window, when not.
    bool CellsUsable(const Example& example);

    TPagrindineForm& window_;
    InspectorTools& tools_;
    RaceSearches& race_;
    ExamplesMenu* menu_;
    ExampleDialog* dialog_ = nullptr;
};
