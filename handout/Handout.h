// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One step of a search as a handout shows it.
struct HandoutStep {
    // The step's number as the inspector counts it.
    int number = 0;
    // The search's picture at the step, or one with cells left blank for the
    // student to fill in; null for one the handout draws when painted.
    QImage picture;
    // What the step does, and a few lines of counts.
    QString text;
    QStringList counts;
};

// A handout of chosen steps of one search, several to a page.
struct Handout {
    // The legend is printed at the size it has on a screen of this many
    // pixels an inch, where its words are as large as the steps' text.
    static constexpr double kLegendPixelsPerInch = 96;
    // The PDF's resolution, and the legend's pixels an inch on paper: its
    // words as sharp as the page's own text (a printer's few more dots an
    // inch add nothing a reader sees).
    static constexpr int kPrintDotsPerInch = 300;

    // The header of every page.
    QString maze;
    QString search;
    QPoint start;
    QPoint destination;
    std::vector<HandoutStep> steps;
    // Draws the picture of a step whose `picture` is null, as the page is
    // painted: a long handout of a large maze then holds one at a time.
    std::function<QImage(const HandoutStep& step)> draw;
    // What the picture's colours, lines and numbers mean, printed once under
    // the first page's header; none when null. Its device pixel ratio gives
    // its pixels a legend pixel.
    QImage legend;
    // Each step gets an empty box, with its number, for the student's answer
    // to "what comes next?".
    bool answerBoxes = false;
    // For the PDF; a printer keeps the paper chosen in its dialog.
    QPageSize::PageSizeId paper = QPageSize::A4;
    // Steps across and down a page, at most: fewer where the pictures' cells
    // would be smaller than `smallestCell`.
    int columns = 2;
    int rows = 3;
    // The pictures' size in cells, and the smallest side in millimetres a
    // cell may have on paper, for its numbers to be read or a student's to
    // be written in it; 0 for any.
    QSize cells;
    double smallestCell = 0;
};
