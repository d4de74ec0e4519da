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
