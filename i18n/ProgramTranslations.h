// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The program's catalogues, built into it, and Qt's own for its dialogs and
// buttons: installed on the application for the user's language or for one
// asked for. English is the language of the source texts; its catalogue holds
// only the plural forms.
class ProgramTranslations {
  public:
    ProgramTranslations() = default;
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // Installs the catalogues for the first of the user's languages
    // (LANGUAGE, LC_MESSAGES, LANG as Qt reads them) that the program is
    // translated into, English otherwise. Replaces what was installed.
    void LoadForSystem();
    // Installs the catalogues for `code` ("de", "es_ES", "lt"), and makes its
    // locale the default one for numbers. False, with English installed, for
    // a code the program has no translation for.
    bool LoadLanguage(const QString& code);

    // The languages the program is translated into, English first: "en",
    // "de", ...
    static QStringList Languages();

  private:
    // Installs the program's catalogue for `language` and Qt's for the same.
    void Install(const QString& language);
    void Remove();

    std::vector<std::unique_ptr<QTranslator>> installed_;
};
