// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "TextMaze.h"
#include "mazefile/MazeFileMessages.h"
#include "ui/mainwindow/ProgramCommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <stdexcept>

namespace {

using Messages = std::vector<std::string>;
using CommandLineTest = MainWindowFixture;

TEST_F(CommandLineTest, TheOneOperandIsTheMazeFileAndOtherArgumentsEndTheProgram) {
    struct Case {
        QStringList arguments;
        QString mazeFile;
        std::optional<int> exitStatus;
    };
    for (const Case& c : {Case{{"orvanta"}, {}, {}}, Case{{"orvanta", "maze.txt"}, "maze.txt", {}},
                          Case{{"orvanta", "--", "--odd.txt"}, "--odd.txt", {}},
                          Case{{"orvanta", "--version"}, {}, 0}, Case{{"orvanta", "--help"}, {}, 0},
                          Case{{"orvanta", "-?"}, {}, 0}, Case{{"orvanta", "-x"}, {}, 1},
                          Case{{"orvanta", "a.txt", "b.txt"}, {}, 1}}) {
        const ProgramCommandLine::Result result = ProgramCommandLine::Parse(c.arguments);
        EXPECT_EQ(result.mazeFile, c.mazeFile) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitStatus, c.exitStatus) << c.arguments.join(' ').toStdString();
    }
}

// The file opens once the event loop runs, with Open's messages and outcome.
TEST_F(CommandLineTest, FileIsOpenedAsOpenOpensIt) {
    ProgramCommandLine::OpenOnStart(w(), WriteFile("maze.txt", "3,2,\r\n1,0,1,\r\n0,0,1,\r\n"));
    EXPECT_TRUE(TakeMessages().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(TakeMessages(), Messages{"Please choose the starting position."});
    EXPECT_EQ(PictureOf(w().maze().Zemelapis), (std::vector<std::string>{"#.#", "..#"}));
    EXPECT_EQ(Rezimas(), -1);
    EXPECT_TRUE(w().MenuKelioRadimasLabirinte->isChecked());
}

// Unlike a name typed into the open dialog, a file named on the command line
// that is missing or a folder is reported, as a file that does not read is.
TEST_F(CommandLineTest, RejectedOrMissingFileIsReportedAndLeavesTheEmptyMaze) {
    const Grid empty = w().maze().Zemelapis;
    ProgramCommandLine::OpenOnStart(w(), WriteFile("short.txt", "3,3,\r\n0,0,0,\r\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(TakeMessages(), Messages{std::string(MazeFileMessages::kRowCount)});
    const QString missing = folder + "/missing.txt";
    ProgramCommandLine::OpenOnStart(w(), WriteFile("header.txt", "3,x,\r\n"));
    ProgramCommandLine::OpenOnStart(w(), missing);
    ProgramCommandLine::OpenOnStart(w(), folder);
    QCoreApplication::processEvents();
    const auto cannotOpen = [](const QString& path, int error) {
        return QString::fromLocal8Bit(
            MazeFileMessages::CannotOpen(QFile::encodeName(path).toStdString(), error));
    };
    EXPECT_EQ(errors, (QStringList{"'x' is not a valid integer value", cannotOpen(missing, ENOENT),
                                   cannotOpen(folder, EISDIR)}));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(w().maze().Zemelapis, empty);
    EXPECT_EQ(Rezimas(), 1);
}

// The exit status says whether the program ran: the event loop's own, or 1
// when the start failed and its error was shown.
TEST_F(CommandLineTest, ExitStatusIsTheEventLoopsOrOneAfterAFailedStart) {
    EXPECT_EQ(ProgramCommandLine::Run([] { throw std::runtime_error("no windows"); }), 1);
    EXPECT_EQ(errors, QStringList{"no windows"});
    for (const int status : {0, 3}) {
        const int ran = ProgramCommandLine::Run(
            [status] { QTimer::singleShot(0, [status] { QCoreApplication::exit(status); }); });
        EXPECT_EQ(ran, status);
    }
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
