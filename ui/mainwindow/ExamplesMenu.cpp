// SPDX-License-Identifier: MIT
#include "ui/mainwindow/ExamplesMenu.h"

#include "examples/ExampleFolder.h"
#include "examples/ExampleIndex.h"
#include "examples/ExampleIndexError.h"

#include <QCoreApplication>
#include <QDir>

// Filling runs inside aboutToShow, so the items exist before the menu appears. Each item passes
// its example on through exampleChosen, while an ExampleIndexError ends up as the tooltip of a
// disabled item.
ExamplesMenu::ExamplesMenu(QWidget* parent) : QMenu(tr("E&xamples"), parent) {
    connect(this, &QMenu::aboutToShow, this, [this] {
        Fill(ExampleFolder::Find(), ExampleFolder::Places(ExampleFolder::ProgramFolder()));
    });
}

void ExamplesMenu::Fill(const std::filesystem::path& folder,
                        const std::vector<std::filesystem::path>& places) {
    if (filled_)
        return;
    // Set before the reading, so a failed or empty search is not repeated at the next opening.
    filled_ = true;
    QString problem;
    if (!folder.empty()) {
        try {
            // If Read throws, examples_ stays empty and the code below adds the disabled item.
            examples_ = ExampleIndex::Read(folder);
        } catch (const ExampleIndexError& error) {
            problem = QString::fromLocal8Bit(error.what());
        }
    }
    for (const Example& example : examples_) {
        QAction* item =
            addAction(QCoreApplication::translate("ExampleTexts", example.title.c_str()));
        connect(item, &QAction::triggered, this, [this, example] { emit exampleChosen(example); });
    }
    if (!examples_.empty())
        return;
    // Still empty when no folder was found or its index lists nothing; a read error keeps its own
    // message.
    if (problem.isEmpty()) {
        QStringList looked;
        for (const std::filesystem::path& place : places)
            looked << QDir::toNativeSeparators(QString::fromStdString(place.string()));
        problem = tr("Looked in %1.").arg(looked.join(QStringLiteral(", ")));
    }
    QAction* none = addAction(tr("No examples found"));
    none->setEnabled(false);
    none->setToolTip(problem);
    // QMenu shows no action tooltips by default.
    setToolTipsVisible(true);
}
