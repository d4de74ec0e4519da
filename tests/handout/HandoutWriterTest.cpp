// SPDX-License-Identifier: MIT
#include "handout/HandoutWriter.h"

#include "../mazefile/TempFolder.h"
#include "Poppler.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Builds the handout that the tests write or print. Step n gets the number 7n, so a page showing
// positions in place of step numbers would fail, and its text holds n, so no two steps read alike.
// For n = 1 the text is "take (1,3): distance 5; add (2,3) and (1,4)". Paper, columns, rows and
// answer boxes are left for each test to set.
Handout Steps(int count) {
    Handout handout;
    handout.maze = "walled-in.txt";
    handout.search = "breadth-first";
    handout.start = {0, 0};
    handout.destination = {9, 6};
    for (int n = 1; n <= count; ++n) {
        QImage picture(210, 140, QImage::Format_RGB32);
        // The remainder keeps red within 0 to 255 for larger counts: n = 7 gives 280, which
        // becomes 24.
        picture.fill(QColor(40 * n % 256, 120, 200));
        handout.steps.push_back({n * 7,
                                 picture,
                                 QString("take (%1,3): distance %2; add (%3,3) and (%1,4)")
                                     .arg(n)
                                     .arg(n + 4)
                                     .arg(n + 1),
                                 {QString("cells expanded: %1").arg(n * 7),
                                  QString("frontier now %1, at most %2").arg(n).arg(n + 2)}});
    }
    return handout;
}

using HandoutWriterTest = TempFolderTest;

// Six steps to a page: eight steps are two pages on either paper, each step
// with its number, text and counts, every page with the header.
TEST_F(HandoutWriterTest, WritesPagesOfStepsWithTheirTexts) {
    const struct {
        QPageSize::PageSizeId paper;
        const char* size;
    } papers[] = {{QPageSize::A4, "(A4)"}, {QPageSize::Letter, "(letter)"}};
    for (const auto& [paper, size] : papers) {
        Handout handout = Steps(8);
        handout.paper = paper;
        const fs::path pdf = folder / "handout.pdf";
        const auto result = HandoutWriter::WritePdf(QString::fromStdString(pdf.string()), handout);
        ASSERT_TRUE(result.written) << result.error.toStdString();
        EXPECT_EQ(HandoutWriter::PageCount(handout), 2);
        // Each paper gets its own folder because RenderedPages counts the PNG files it finds
        // there: A4 pages left in a shared folder could hide a missing letter page.
        fs::create_directory(folder / size);
        EXPECT_EQ(RenderedPages(pdf, folder / size), 2) << size;
        EXPECT_TRUE(Poppler("pdfinfo", {QString::fromStdString(pdf.string())}).contains(size))
            << size;
        const QString text = TextOf(pdf);
        // TextOf turns line breaks into single spaces, so a header or step text that wraps on the
        // page still matches. Two matches mean one header for each page.
        EXPECT_EQ(text.count("walled-in.txt \u2014 breadth-first \u2014 start (0, 0), "
                             "destination (9, 6)"),
                  2)
            << text.toStdString();
        EXPECT_TRUE(text.contains("Page 2 of 2"));
        for (const HandoutStep& step : handout.steps) {
            EXPECT_TRUE(text.contains(QString("Step %1 ").arg(step.number))) << step.number;
            EXPECT_TRUE(text.contains(step.text)) << step.text.toStdString();
            for (const QString& count : step.counts)
                EXPECT_TRUE(text.contains(count)) << count.toStdString();
        }
        // Steps leaves answerBoxes alone, so the question belongs only to handouts that ask for
        // it.
        EXPECT_FALSE(text.contains("What comes next?"));
    }
}

// The header wraps rather than losing its end, on either paper: a long
// Lithuanian one is whole in the text of every page.
TEST_F(HandoutWriterTest, TheHeaderWrapsWhole) {
    const struct {
        const char* maze;
        const char* search;
    } headers[] = {
        {"walled-in.txt", "breadth-first"},
        {"/home/mokytojas/Dokumentai/Pamokos/labirintai/division-maze.txt",
         "Paieška į gylį, rikiavimas pagal atstumą įjungtas, kilpų "
         "šalinimas įjungtas"},
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (const auto& [maze, search] : headers) {
            Handout handout = Steps(7);
            handout.paper = paper;
            handout.maze = QString::fromUtf8(maze);
            handout.search = QString::fromUtf8(search);
            const fs::path pdf = folder / "header.pdf";
            ASSERT_TRUE(
                HandoutWriter::WritePdf(QString::fromStdString(pdf.string()), handout).written);
            EXPECT_EQ(TextOf(pdf).count(handout.maze + " \u2014 " + handout.search +
                                        " \u2014 start (0, 0), destination (9, 6)"),
                      2)
                << maze << " " << paper;
        }
}

// The legend is printed once, under the first page's header, at a screen's
// size; the texts are black, not a grey that fades on a photocopy.
TEST_F(HandoutWriterTest, TheFirstPageHasTheLegendAndTheTextIsDark) {
    Handout handout = Steps(8);
    handout.legend = QImage(640, 150, QImage::Format_ARGB32);
    handout.legend.fill(Qt::darkCyan);
    const fs::path pdf = folder / "legend.pdf";
    ASSERT_TRUE(HandoutWriter::WritePdf(QString::fromStdString(pdf.string()), handout).written);
    // "page num type width height ..." for each image: the legend's size
    // only on page 1, as wide as 640 pixels at 96 an inch.
    const QStringList images =
        Poppler("pdfimages", {"-list", QString::fromStdString(pdf.string())}).split('\n');
    QStringList legendPages;
    for (const QString& line : images) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 12 && fields[3] == "640" && fields[4] == "150") {
            legendPages << fields[0];
            EXPECT_EQ(fields[12], "96") << line.toStdString();
        }
    }
    EXPECT_EQ(legendPages, QStringList{"1"});

    // The darkest pixel of each word of the steps' texts and counts, at 150
    // dots an inch in grey.
    Poppler("pdftoppm", {"-r", "150", "-gray", "-png", "-f", "2", "-l", "2",
                         QString::fromStdString(pdf.string()),
                         QString::fromStdString((folder / "page").string())});
    const QImage page(QString::fromStdString((folder / "page-2.png").string()));
    ASSERT_FALSE(page.isNull());
    const QString words = Poppler(
        "pdftotext", {"-bbox", "-f", "2", "-l", "2", QString::fromStdString(pdf.string()), "-"});
    const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                  "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    int checked = 0;
    for (auto match = word.globalMatch(words); match.hasNext();) {
        const auto m = match.next();
        const double scale = 150.0 / 72;
        const QRect box(QPoint(m.captured(1).toDouble() * scale, m.captured(2).toDouble() * scale),
                        QPoint(m.captured(3).toDouble() * scale, m.captured(4).toDouble() * scale));
        int darkest = 255;
        for (int x = box.left(); x <= box.right(); ++x)
            for (int y = box.top(); y <= box.bottom(); ++y)
                darkest = std::min(darkest, qGray(page.pixel(x, y)));
        EXPECT_LT(darkest, 60) << m.captured(5).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// A page holds as many steps as the handout asks for while the pictures'
// cells keep their smallest side, and fewer, down to one, where they would
// not: the numbers are then read and written at their size on either paper.
TEST_F(HandoutWriterTest, StepsToAPageKeepTheCellsLargeEnough) {
    const struct {
        QSize cells;
        double smallest;
        bool answerBoxes;
        int pages; // of 12 steps, six to a page asked for
    } cases[] = {
        {{21, 14}, 0, false, 2},    // no smallest side: as asked
        {{6, 3}, 7.5, false, 2},    // a small maze's cells are large at six a page
        {{21, 14}, 7.5, false, 12}, // the search region's only at one a page
        {{21, 14}, 7.5, true, 12},
        {{61, 41}, 7.5, true, 12}, // never large enough: one a page all the same
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (const auto& c : cases) {
            Handout handout = Steps(12);
            handout.paper = paper;
            handout.cells = c.cells;
            handout.smallestCell = c.smallest;
            handout.answerBoxes = c.answerBoxes;
            handout.legend = QImage(640, 150, QImage::Format_ARGB32);
            EXPECT_EQ(HandoutWriter::PageCount(handout), c.pages)
                << c.cells.width() << " " << paper;
            const double cell = HandoutWriter::CellMillimetres(handout);
            if (c.pages == 12 && c.cells.width() < 61)
                EXPECT_GE(cell, c.smallest) << c.cells.width() << " " << paper;
            const fs::path pdf = folder / "cells.pdf";
            ASSERT_TRUE(
                HandoutWriter::WritePdf(QString::fromStdString(pdf.string()), handout).written);
            EXPECT_TRUE(Poppler("pdfinfo", {QString::fromStdString(pdf.string())})
                            .contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(c.pages))))
                << c.cells.width() << " " << paper;
        }
}

TEST_F(HandoutWriterTest, AnswerBoxesCarryTheStepsNumbers) {
    Handout handout = Steps(3);
    handout.answerBoxes = true;
    // One column of two rows holds two steps, so three steps need a second page.
    handout.columns = 1;
    handout.rows = 2;
    const fs::path pdf = folder / "answers.pdf";
    ASSERT_TRUE(HandoutWriter::WritePdf(QString::fromStdString(pdf.string()), handout).written);
    EXPECT_EQ(RenderedPages(pdf, folder), 2);
    const QString text = TextOf(pdf);
    for (const int number : {7, 14, 21})
        EXPECT_TRUE(text.contains(QString("%1. What comes next?").arg(number))) << number;
}

// The print dialog's printer takes the same pages, on its own paper.
TEST_F(HandoutWriterTest, PrintsThroughAPrinter) {
    const fs::path pdf = folder / "printed.pdf";
    {
        // The inner block destroys the printer before the poppler tools open its file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Thirteen steps at six to a page make 6 + 6 + 1, hence the three pages expected below.
        HandoutWriter::Paint(printer, Steps(13));
    }
    const QString info = Poppler("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(letter)"));
    EXPECT_TRUE(TextOf(pdf).contains(Steps(13).steps.back().text));
}

// One target lies in a folder that does not exist, the other is itself a folder. After each
// attempt the listing must still hold just "a folder", so neither a partial file nor a newly made
// "missing" folder may remain.
TEST_F(HandoutWriterTest, AFailedWriteSaysWhyAndLeavesNothing) {
    fs::create_directory(folder / "a folder");
    for (const fs::path& target : {folder / "missing" / "out.pdf", folder / "a folder"}) {
        const auto result =
            HandoutWriter::WritePdf(QString::fromStdString(target.string()), Steps(2));
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.error.startsWith("Cannot create file")) << result.error.toStdString();
        EXPECT_EQ(Listing(folder), std::vector<std::string>{"a folder"});
    }
}

} // namespace
