// SPDX-License-Identifier: MIT
// A Qt application for the drawing and the image reader, with the program's
// typeface registered as the program does at its start.
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    for (const char* face :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
