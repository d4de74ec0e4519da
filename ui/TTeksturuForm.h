#pragma once

#include <QWidget>

class TTeksturuForm : public QWidget {
    Q_OBJECT
  public:
    explicit TTeksturuForm(QWidget* parent = nullptr);
};
