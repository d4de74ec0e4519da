// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class Examples;
class GettingStartedForm;
class InspectorTools;
class Notifier;
class RaceSearches;
class TApieForma;
class TNustatymaiForm;
class TPagrindineForm;
class TTeksturuForm;

// The program's four windows, each made once, in this order: the main window,
// then the about, texture and settings dialogs. The dialogs belong to the
// main window and go with it; each is given what it shows or changes. The
// Tools menu's windows come after them, made when first opened.
//
// Only the main window is built whole at once. The dialogs' controls and
// pictures are built, in the same order, once the main window has painted
// its first picture, so that nothing it does not show delays it; a dialog
// shown before then is built as it shows.
class ProgramWindows {
  public:
    explicit ProgramWindows(Notifier& notifier);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Builds the dialogs' controls now, those not built yet.
    void BuildDialogs();

    std::unique_ptr<TPagrindineForm> PagrindineForm;
    TApieForma* ApieForma;
    TTeksturuForm* TeksturuForm;
    TNustatymaiForm* NustatymaiForm;
    InspectorTools* Tools;
    // Tools > Race searches.
    RaceSearches* Race;
    // File > Examples.
    Examples* ExampleMazes;
    // Help > Getting started, made when first opened; null before.
    GettingStartedForm* GettingStarted = nullptr;

  private:
    // Shows the getting started page beside the main window, as the Tools
    // menu's windows are; an open one comes to the front.
    void ShowGettingStarted();
};
