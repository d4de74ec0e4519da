// SPDX-License-Identifier: MIT
#include "i18n/ProgramTranslations.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

// One application object for all the tests of a program, on the offscreen
// platform unless another is asked for.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv);
    // The program's English, plural forms included, whatever the machine's
    // locale; a test that wants another language loads it.
    ProgramTranslations translations;
    translations.LoadLanguage(QStringLiteral("en"));
    return RUN_ALL_TESTS();
}
