#include "ui/TApieForma.h"

TApieForma::TApieForma(Notifier&, QWidget* parent) : QWidget(parent, Qt::Dialog) {}
