/*
 * Only the constructor, which makes the form a dialog window under its parent.
 */
#include "ui/TTeksturuForm.h"

TTeksturuForm::TTeksturuForm(QWidget* parent) : QWidget(parent, Qt::Dialog) {}
