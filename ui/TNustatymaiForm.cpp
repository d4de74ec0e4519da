#include "ui/TNustatymaiForm.h"

TNustatymaiForm::TNustatymaiForm(QWidget* parent) : QWidget(parent, Qt::Dialog) {}
