#pragma once

#include <QWidget>

class TNustatymaiForm : public QWidget {
    Q_OBJECT
  public:
    explicit TNustatymaiForm(QWidget* parent = nullptr);
};
