// SPDX-License-Identifier: MIT
#pragma once

#include "handout/Handout.h"
#include "handout/HandoutWriter.h"
#include "model/search/Recording.h"
#include "ui_PrintHandoutDialog.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QPushButton;

// Print handout: chosen steps of the inspector's search, each with its
// picture, step text and counts, several to a page, saved as a PDF or
// printed through the system's print dialog.
class PrintHandoutDialog : public QDialog, public Ui::PrintHandoutDialog {
    Q_OBJECT
  public:
    // A handout holds at most this many steps: each is a page's share.
    static constexpr int kMostSteps = 300;
    // Pictures are at most this many pixels across and down: ample for a
    // share of a page at print resolution.
    static constexpr int kLargestPicture = 1200;

    // For `recording`, which holds a record, named `maze` in the header,
    // drawn with the textures given, all kept as they are now.
    PrintHandoutDialog(std::shared_ptr<const Recording> recording, const QString& maze,
                       const QImage& wall, const QImage& pathway, QWidget* parent = nullptr);

    // The steps chosen, as indices from 0.
    std::vector<std::int32_t> ChosenSteps() const;
    // The handout as chosen.
    Handout MakeHandout() const;
    // Writes it as a PDF to `path` and says in the dialog how it went;
    // closes the dialog once written. Refuses more than kMostSteps steps.
    HandoutWriter::Result SavePdf(const QString& path);

    QPushButton* printButton() const { return printButton_; }

  private:
    // The handout as chosen but its steps' pictures and words: `steps`
    // steps that take the room the search's do.
    Handout Frame(int steps) const;
    void UpdateSummary();
    void SaveClick();
    void PrintClick();

    const std::shared_ptr<const Recording> recording_;
    // The key steps, found once: finding them walks the whole record.
    std::vector<std::int32_t> keySteps_;
    std::int32_t stepCount_ = 0;
    const QString maze_;
    const QImage wall_;
    const QImage pathway_;
    // The handout's header, legend and pictures' size in cells; whether
    // the pictures show numbers (not for a maze too large for them); the
    // most lines of counts a step has.
    Handout header_;
    // The legend for the blank cells, which draws them as the pages do.
    QImage blankLegend_;
    // The numbers are printed at least 3 mm high, or left out where the
    // cells are too small for that.
    bool numbered_ = false;
    bool numbersLeftOut_ = false;
    // The smallest side of a cell on paper at which its numbers are read.
    double numberedCell_ = 0;
    int countLines_ = 1;
    QPushButton* printButton_;
};
