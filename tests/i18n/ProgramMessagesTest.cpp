// SPDX-License-Identifier: MIT
#include "platform/ProgramMessages.h"

#include "mazefile/MazeFileMessages.h"
#include "model/MazeModel.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Translates every message by wrapping it in brackets, so that a test sees
// which texts reach the catalogue and with which values.
class BracketTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("FileErrors"))
            return QLatin1Char('{') + QString::fromUtf8(source) + QLatin1Char('}');
        if (QLatin1String(context) != QLatin1String("ProgramMessages"))
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

class ProgramMessagesTest : public ::testing::Test {
  protected:
    ProgramMessagesTest() { QCoreApplication::installTranslator(&brackets); }
    ~ProgramMessagesTest() override { QCoreApplication::removeTranslator(&brackets); }
    BracketTranslator brackets;
};

// Each message the core shows is found and translated whole, its values
// (numbers, file names, the system's reason) put back in their places.
TEST_F(ProgramMessagesTest, TheCoresMessagesAreTranslatedWithTheirValues) {
    namespace M = MazeFileMessages;
    const std::string path = "/mazes/a %2 b.txt";
    const QString file = QString::fromStdString(path);
    // The C library's English reason is translated too; in another language
    // it is shown as the system words it.
    QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    if (reason == QLatin1String("No such file or directory"))
        reason = QLatin1Char('{') + reason + QLatin1Char('}');
    const struct {
        std::string message;
        QString shown;
        QStringList values;
    } cases[] = {
        {MazeModel::ResultMessage(true, 42), "[The path length to the destination = %1]", {"42"}},
        {MazeModel::ResultMessage(false, 0), "[The path to the destination does not exist.]", {}},
        {std::string(M::kRowCount),
         QString::fromStdString("[" + std::string(M::kRowCount) + "]"),
         {}},
        {std::string(M::kBadRow), "[Error reading MAZE file.]", {}},
        {std::string(M::kEmpty), "[Error: maze file is empty.]", {}},
        {M::NotAnInteger("x7"), "['%1' is not a valid integer value]", {"x7"}},
        {M::SizeRefused(-1, 5, 100),
         "[Error: maze size %1 x %2 is not allowed: sizes may not be negative and a maze may have "
         "at most %3 cells.]",
         {"-1", "5", "100"}},
        {M::NoMemory(9, 8), "[Error: not enough memory for a maze of %1 x %2 cells.]", {"9", "8"}},
        {M::NoMemoryToRead(path), "[Error: not enough memory to read maze file \"%1\".]", {file}},
        {M::CannotOpen(path, ENOENT), "[Cannot open file \"%1\". %2]", {file, reason}},
        {M::NotAFile(path), "[Cannot open file \"%1\". Not a regular file]", {file}},
        {M::CannotCreate(path, ENOENT), "[Cannot create file \"%1\". %2]", {file, reason}},
        {M::Changed(path), "[Cannot read file \"%1\". It changed while it was read]", {file}},
        {M::TooLarge(path, 1000),
         "[Error: maze file \"%1\" is too large (at most %2 bytes).]",
         {file, "1000"}},
        {"Unable to start web browser.", "[Unable to start web browser.]", {}},
        {"Please choose the final destination.", "[Please choose the final destination.]", {}},
    };
    for (const auto& c : cases) {
        QString expected = c.shown;
        // The last place first: the file name, put in last, holds "%2".
        for (qsizetype i = c.values.size(); i > 0; --i)
            expected.replace(QLatin1Char('%') + QString::number(i), c.values[i - 1]);
        EXPECT_EQ(ProgramMessages::Translate(QString::fromStdString(c.message)), expected)
            << c.message;
    }
    // Anything else is shown as it is, a reason it does not know too.
    EXPECT_EQ(ProgramMessages::Translate("Something else."), "Something else.");
    EXPECT_EQ(ProgramMessages::Translate("Cannot create file \"/a\". Disk quota exceeded"),
              "[Cannot create file \"/a\". Disk quota exceeded]");
}

} // namespace
