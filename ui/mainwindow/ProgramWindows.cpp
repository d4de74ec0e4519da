// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ProgramWindows.h"

#include "platform/Application.h"
#include "platform/FirstPaint.h"
#include "platform/WindowPlacement.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/gettingstarted/GettingStartedForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/mainwindow/Examples.h"
#include "ui/mainwindow/TPagrindineForm.h"
#include "ui/race/RaceSearches.h"

#include <cstdlib>
#include <exception>

// Makes the main window first and hands it, its maze and its picture to everything made after it,
// then joins them all by signals so that none has to know the others. The members are initialised
// in the order the header declares them, which has to stay: Tools goes into Race, and both go into
// ExampleMazes. The dialogs start as shells; their controls follow from the callback after the
// first paint, through BuildDialogs.
ProgramWindows::ProgramWindows(Notifier& notifier)
    : PagrindineForm(std::make_unique<TPagrindineForm>(notifier)),
      ApieForma(new TApieForma(notifier, PagrindineForm.get())),
      TeksturuForm(new TTeksturuForm(PagrindineForm->picture(), PagrindineForm.get())),
      NustatymaiForm(new TNustatymaiForm(PagrindineForm->maze(), *PagrindineForm->Timer1,
                                         PagrindineForm.get())),
      Tools(new InspectorTools(PagrindineForm->maze(), PagrindineForm->picture(), *PagrindineForm)),
      Race(new RaceSearches(PagrindineForm->maze(), PagrindineForm->picture(), *PagrindineForm,
                            *Tools)),
      ExampleMazes(new Examples(*PagrindineForm, *Tools, *Race)) {
    TPagrindineForm* const window = PagrindineForm.get();
    window->SetDialogs(ApieForma, TeksturuForm, NustatymaiForm);
    QObject::connect(TeksturuForm, &TTeksturuForm::texturesChosen, window,
                     &TPagrindineForm::ChangeTextures);
    QObject::connect(NustatymaiForm, &TNustatymaiForm::searchSettingsChanged, Tools,
                     &InspectorTools::SearchSettingsChanged);
    // An example's window sets the program settings as the dialog would, and
    // says whether they are the example's.
    QObject::connect(ExampleMazes, &Examples::programSettingsChosen, NustatymaiForm,
                     &TNustatymaiForm::SetSearchSettings);
    QObject::connect(NustatymaiForm, &TNustatymaiForm::searchSettingsChanged, ExampleMazes,
                     &Examples::ProgramSettingsChanged);
    // The Tools menu and what its windows follow.
    QObject::connect(window->MenuSearchInspector, &QAction::triggered, Tools,
                     &InspectorTools::MenuSearchInspectorClick);
    QObject::connect(window->MenuHeuristicsComparison, &QAction::triggered, Tools,
                     &InspectorTools::MenuHeuristicsComparisonClick);
    // Race is connected to this signal further down. Qt calls slots in the order of their
    // connection, so Tools takes in a recorded search or a redrawn maze before Race does.
    QObject::connect(window, &TPagrindineForm::searchRecorded, Tools,
                     &InspectorTools::SearchRecorded);
    QObject::connect(window, &TPagrindineForm::mazeRedrawn, Tools, &InspectorTools::MazeRedrawn);
    QObject::connect(window, &TPagrindineForm::mazeNamed, Tools, &InspectorTools::MazeNamed);
    QObject::connect(window->MenuRaceSearches, &QAction::triggered, Race,
                     &RaceSearches::MenuRaceSearchesClick);
    QObject::connect(window, &TPagrindineForm::searchRecorded, Race, &RaceSearches::SearchRecorded);
    QObject::connect(window, &TPagrindineForm::mazeRedrawn, Race, &RaceSearches::MazeRedrawn);
    // The window is the context object, so the connection ends with it and the lambda cannot run
    // after the window is gone.
    QObject::connect(window->MenuGettingStarted, &QAction::triggered, window,
                     [this] { ShowGettingStarted(); });
    // A dialog that cannot be built ends the program, as a window that
    // cannot be made does.
    AfterFirstPaint(*PagrindineForm->EkranasImage, [this] {
        // This runs after the constructor has returned, so a handler around the construction alone
        // would not catch it. The exit status becomes the result of the event loop.
        try {
            BuildDialogs();
        } catch (...) {
            Application::ShowException(std::current_exception());
            Application::exit(EXIT_FAILURE);
        }
    });
}

// Defined here because the unique_ptr needs the complete TPagrindineForm to delete it, and the
// header only declares that class.
ProgramWindows::~ProgramWindows() = default;

// Stops at the first dialog that throws and leaves the exception to the caller; the dialogs after
// it are then not built.
void ProgramWindows::BuildDialogs() {
    ApieForma->Build();
    TeksturuForm->Build();
    NustatymaiForm->Build();
}

void ProgramWindows::ShowGettingStarted() {
    if (!GettingStarted)
        GettingStarted = new GettingStartedForm(PagrindineForm.get());
    ShowBeside(*GettingStarted, *PagrindineForm, Side::Right);
}
