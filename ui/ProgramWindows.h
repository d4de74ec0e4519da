// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class ExplorerTools;
class Notifier;
class TApieForma;
class TNustatymaiForm;
class TPagrindineForm;
class TTeksturuForm;

// The program's four windows, each made once, in this order: the main window,
// then the about, texture and settings dialogs. The dialogs belong to the
// main window and go with it; each is given what it shows or changes. The
// Tools menu's windows come after them, made when first opened.
class ProgramWindows {
  public:
    explicit ProgramWindows(Notifier& notifier);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TPagrindineForm> PagrindineForm;
    TApieForma* ApieForma;
    TTeksturuForm* TeksturuForm;
    TNustatymaiForm* NustatymaiForm;
    ExplorerTools* Tools;
};
