// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class QLabel;

// Keeps a group of word-wrapped labels as high as the highest of the texts
// they are going to show needs at their current width, so that the widgets
// laid out beside them keep their size while the texts change: a race's
// pictures stay as large at its end as at its start. Follows the labels'
// width as the window is resized.
class TextRoom : public QObject {
  public:
    explicit TextRoom(QObject* parent = nullptr) : QObject(parent) {}

    // The labels that share one height.
    void SetLabels(const std::vector<QLabel*>& labels);
    // The texts the labels are going to show, any of them in any label.
    void SetTexts(const QStringList& texts);
    // The height the labels keep now.
    int height() const { return height_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Update();

    std::vector<QLabel*> labels_;
    QStringList texts_;
    int height_ = 0;
};
