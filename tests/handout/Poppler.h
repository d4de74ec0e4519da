// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

// What a poppler tool prints for a PDF.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text with every run of blanks and line breaks one space.
inline QString TextOf(const std::filesystem::path& pdf) {
    return Poppler("pdftotext", {QString::fromStdString(pdf.string()), "-"})
        .replace(QRegularExpression("\\s+"), " ");
}

// The pages pdftoppm renders, as PNG files in `folder`.
inline int RenderedPages(const std::filesystem::path& pdf, const std::filesystem::path& folder) {
    Poppler("pdftoppm", {"-r", "20", "-png", QString::fromStdString(pdf.string()),
                         QString::fromStdString((folder / "page").string())});
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pages += entry.path().extension() == ".png";
    return pages;
}
