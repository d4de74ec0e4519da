// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingNotifier.h"
#include "ui/mainwindow/ProgramWindows.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The four windows as the program makes them, with messages and error boxes
// recorded instead of shown.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Presses a mouse button on the picture at pixel (x, y).
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // Presses on the centre of cell (x, y).
    void PressCell(int x, int y) { Press(x * 30 + 15, y * 30 + 15); }
    // Lays `picture` as the map and runs a search from `start` to
    // `destination` the way the user does, the distance ordering on or off.
    void Search(const std::vector<std::string>& picture, QPoint start, QPoint destination,
                bool apriori = true);
    // The messages shown since the last call.
    std::vector<std::string> TakeMessages();
    // Writes `text` to a file in the test's own folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& text);

    // The interaction mode as its number.
    int Rezimas() { return static_cast<int>(w().maze().Rezimas); }

    RecordingNotifier notifier;
    QStringList errors;
    std::unique_ptr<ProgramWindows> windows;
    TPagrindineForm& w() { return *windows->PagrindineForm; }
    QString folder;
};
