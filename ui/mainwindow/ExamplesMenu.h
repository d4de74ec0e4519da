// SPDX-License-Identifier: MIT
#pragma once

#include "examples/Example.h"

#include <QMenu>

#include <filesystem>
#include <vector>

// File > Examples: an item per example maze, with its title, in the order
// of their index; when none are found, one disabled item that says where
// the program looked. The examples are looked for when the menu first
// opens, so that the program's start does not wait for them.
class ExamplesMenu : public QMenu {
    Q_OBJECT
  public:
    explicit ExamplesMenu(QWidget* parent = nullptr);

    // Lists the examples in `folder` (empty: none found; `places` are where
    // the program looked), if not done yet.
    void Fill(const std::filesystem::path& folder,
              const std::vector<std::filesystem::path>& places);

    const std::vector<Example>& examples() const { return examples_; }

  signals:
    void exampleChosen(const Example& example);

  private:
    std::vector<Example> examples_;
    bool filled_ = false;
};
