/*
 * Declares a widget built with a notifier and an optional parent.
 */
#pragma once

#include <QWidget>

class Notifier;

class TApieForma : public QWidget {
    Q_OBJECT
  public:
    TApieForma(Notifier& notifier, QWidget* parent = nullptr);
};
