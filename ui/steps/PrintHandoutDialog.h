// SPDX-License-Identifier: MIT
#pragma once

#include "handout/Handout.h"
#include "handout/HandoutWriter.h"
#include "model/SearchRecord.h"
#include "ui_PrintHandoutDialog.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QPushButton;

// Print handout: chosen steps of the inspector's search, each with its
// picture, step text and counts, several to a page, saved as a PDF or
// printed through the system's print dialog.
class PrintHandoutDialog : public QDialog, public Ui::PrintHandoutDialog {
    Q_OBJECT
  public:
    // For `record`, named `maze` in the header, drawn with the textures
    // given, all kept as they are now.
    PrintHandoutDialog(const SearchRecord& record, const QString& maze, const QImage& wall,
                       const QImage& pathway, QWidget* parent = nullptr);

    // The steps chosen, as indices from 0.
    std::vector<std::int32_t> ChosenSteps() const;
    // The handout as chosen.
    Handout MakeHandout() const;
    // Writes it as a PDF to `path` and says in the dialog how it went;
    // closes the dialog once written.
    HandoutWriter::Result SavePdf(const QString& path);

    QPushButton* printButton() const { return printButton_; }

  private:
    void UpdateSummary();
    void SaveClick();
    void PrintClick();

    const SearchRecord record_;
    const QString maze_;
    const QImage wall_;
    const QImage pathway_;
    QPushButton* printButton_;
};
