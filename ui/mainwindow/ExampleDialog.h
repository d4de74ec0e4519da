// SPDX-License-Identifier: MIT
#pragma once

#include "examples/Example.h"
#include "ui_ExampleDialog.h"

#include <QDialog>

class QPushButton;

// What to try on the example just opened: its title and text, the start
// and destination to click, counted from the top left (0, 0), what the main
// window needs to give the same answer, and the offer to run that search in
// the search inspector, to compare the heuristics on it or to race the
// searches on it, without clicking.
class ExampleDialog : public QDialog, public Ui::ExampleDialog {
    Q_OBJECT
  public:
    explicit ExampleDialog(QWidget* parent = nullptr);

    // Shows `example`.
    void Show(const Example& example);
    const Example& example() const { return example_; }
    // Says `text` under the example's cells.
    void Note(const QString& text);
    // The main window's search settings are these now; says whether they
    // are the example's.
    void ShowProgramSettings(bool distanceOrder, bool loopElimination);

    QPushButton* inspectButton() const { return inspectButton_; }
    QPushButton* compareButton() const { return compareButton_; }
    QPushButton* raceButton() const { return raceButton_; }
    // Sets the example's settings in Options > Program settings; shown only
    // for an example that the main window's search can follow.
    QPushButton* settingsButton() const { return settingsButton_; }

  signals:
    // Use the example's start and destination in the inspector or the
    // comparison.
    void inspect(const Example& example);
    void compare(const Example& example);
    // Race the searches on the example's start and destination.
    void race(const Example& example);
    // Give the main window's search these settings, as the settings dialog
    // does.
    void programSettingsChosen(bool distanceOrder, bool loopElimination);

  private:
    // The main window searches as the example does.
    bool Followable() const;

    Example example_;
    QPushButton* inspectButton_;
    QPushButton* compareButton_;
    QPushButton* raceButton_;
    QPushButton* settingsButton_;
};
