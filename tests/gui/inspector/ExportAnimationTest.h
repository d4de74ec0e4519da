// SPDX-License-Identifier: MIT
#pragma once

#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>

#include <string>
#include <vector>

// A dead end at (3, 0) that the search backs out of.
inline const std::vector<std::string> kDeadEnd{
    "....",
    "##.#",
    "...#",
};

// What a GIF file holds, as read back.
struct Gif {
    int count = 0;
    QSize size;
    std::vector<int> delays;
};

inline Gif ReadBack(const QString& path) {
    QImageReader reader(path);
    Gif gif{reader.imageCount(), reader.size(), {}};
    for (QImage frame; reader.read(&frame);)
        gif.delays.push_back(reader.nextImageDelay());
    return gif;
}

// The file's bytes; none when it cannot be read.
inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's windows with the inspector's search to export, and the
// command line to export it beside them: the export's tests in the window
// and on the command line.
class ExportAnimationTest : public MainWindowFixture {
  protected:
    // The dead end searched in the window from (0, 0) to (0, 2), and the
    // inspector holding its record.
    InspectorForm& SearchInTheWindow() {
        w().maze().ReplaceMap(GridFromPicture(kDeadEnd));
        w().PerpaisytiLabirinta();
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(0, 2);
        TakeMessages();
        w().MenuSearchInspector->trigger();
        return *windows->Tools->inspector();
    }

    // orvanta-cli's status after running it with `args`.
    int RunCli(const QStringList& args) {
        QProcess cli;
        // The command line draws at no screen's scale, whatever the
        // window's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(ORVANTA_CLI), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        error = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }
    QString error;

    // Sets the dialog's controls: steps `first` to `last` (from 1; 0 for
    // all), `speed` steps per second, `cell` pixels, `caption` or not.
    static void Choose(ExportAnimationDialog& dialog, int first, int last, int speed, int cell,
                       bool caption) {
        if (first > 0) {
            dialog.LastSpin->setValue(last);
            dialog.FirstSpin->setValue(first);
        } else {
            dialog.AllStepsRadio->setChecked(true);
        }
        dialog.SpeedCombo->setCurrentIndex(dialog.SpeedCombo->findData(speed));
        dialog.CellSpin->setValue(cell);
        dialog.CaptionCheck->setChecked(caption);
    }
};
