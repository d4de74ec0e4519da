/*
 * Passes the main window's searches on to an inspector and a comparison window. Its signals bring
 * each new record, which is stored and loaded into the inspector if that exists, and each redraw,
 * which goes to the inspector alone. The comparison instead runs from the stored start and
 * destination whenever its menu item is chosen. A run picked there is loaded into the inspector
 * without replacing the stored record.
 */
#include "ui/InspectorTools.h"

#include "ui/HeuristicsComparisonForm.h"
#include "ui/SearchInspectorForm.h"
#include "ui/TPagrindineForm.h"

namespace {

// Showing a window that is already visible does not bring it forward, hence the raise and the
// activation.
void ShowAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

InspectorTools::InspectorTools(TPagrindineForm& window) : QObject(&window), window_(window) {
    connect(window_.MenuPaieskosInspektorius, &QAction::triggered, this,
            &InspectorTools::MenuPaieskosInspektoriusClick);
    connect(window_.MenuEuristikuPalyginimas, &QAction::triggered, this,
            &InspectorTools::MenuEuristikuPalyginimasClick);
    connect(&window_, &TPagrindineForm::searchRecorded, this, &InspectorTools::SearchRecorded);
    connect(&window_, &TPagrindineForm::mazeRedrawn, this, &InspectorTools::MazeRedrawn);
}

SearchInspectorForm& InspectorTools::Inspector() {
    if (!inspector_) {
        inspector_ = new SearchInspectorForm(window_.maze(), window_.picture(), &window_);
        inspector_->Load(last_);
    }
    return *inspector_;
}

void InspectorTools::MenuPaieskosInspektoriusClick() {
    ShowAndRaise(&Inspector());
}

void InspectorTools::MenuEuristikuPalyginimasClick() {
    if (!comparison_) {
        comparison_ = new HeuristicsComparisonForm(window_.maze(), &window_);
        connect(comparison_, &HeuristicsComparisonForm::runChosen, this,
                [this](const SearchRecord& record) {
                    // Inspector() must come first: it makes inspector_ non-null for the next line.
                    Inspector().Load(record);
                    ShowAndRaise(inspector_);
                });
    }
    if (!last_.empty())
        comparison_->Run(last_.start, last_.destination);
    ShowAndRaise(comparison_);
}

void InspectorTools::SearchRecorded(const SearchRecord& record) {
    last_ = record;
    // A hidden inspector shows it when opened; an open one loads it now.
    if (inspector_)
        inspector_->Load(last_);
}

void InspectorTools::MazeRedrawn() {
    if (inspector_)
        inspector_->MazeRedrawn();
}
