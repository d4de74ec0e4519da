// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "platform/Application.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

namespace {

class TypefaceTest : public MainWindowFixture {};

// Designed fonts, menus and message boxes all draw with the shipped family,
// whatever the system would put in place of the designed "Arial".
TEST_F(TypefaceTest, EveryWindowDrawsWithTheShippedFamily) {
    QMessageBox box(QMessageBox::Information, Application::Title(), QStringLiteral("text"));
    std::vector<const QWidget*> widgets = {w().menuBar(), w().MenuFailas, &box};
    for (QWidget* dialog :
         {static_cast<QWidget*>(windows->ApieForma), static_cast<QWidget*>(windows->TeksturuForm),
          static_cast<QWidget*>(windows->NustatymaiForm)})
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            widgets.push_back(control);
    ASSERT_GT(widgets.size(), 20u);
    for (const QWidget* widget : widgets) {
        EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), "Liberation Sans")
            << widget->objectName().toStdString() << " " << widget->metaObject()->className();
    }
}

} // namespace
