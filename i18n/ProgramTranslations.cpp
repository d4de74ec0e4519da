// SPDX-License-Identifier: MIT
#include "i18n/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where the build puts the compiled catalogues.
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kEnglish = QStringLiteral("en");

// "de_DE" -> "de": the catalogues are one per language, not per country.
QString LanguageOf(const QString& name) {
    return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

} // namespace

ProgramTranslations::~ProgramTranslations() {
    Remove();
}

QStringList ProgramTranslations::Languages() {
    QStringList languages{kEnglish};
    const QStringList files =
        QDir(kCatalogues).entryList({QStringLiteral("orvanta_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString language = file.mid(8, file.size() - 8 - 3);
        if (language != kEnglish)
            languages << language;
    }
    return languages;
}

void ProgramTranslations::LoadForSystem() {
    // The user's languages in their order of preference: the first one the
    // program speaks wins, English included.
    const QStringList known = Languages();
    for (const QString& name : QLocale::system().uiLanguages()) {
        if (known.contains(LanguageOf(name))) {
            Install(LanguageOf(name));
            return;
        }
    }
    Install(kEnglish);
}

bool ProgramTranslations::LoadLanguage(const QString& code) {
    const QString language = LanguageOf(code);
    if (!Languages().contains(language)) {
        Install(kEnglish);
        return false;
    }
    QLocale::setDefault(QLocale(code));
    Install(language);
    return true;
}

void ProgramTranslations::Install(const QString& language) {
    Remove();
    auto program = std::make_unique<QTranslator>();
    if (program->load(QStringLiteral("orvanta_") + language, kCatalogues)) {
        QCoreApplication::installTranslator(program.get());
        installed_.push_back(std::move(program));
    }
    if (language == kEnglish)
        return;
    // Qt's own texts: its base module's catalogue, or for a language that
    // has none (Lithuanian) the older catalogue of all of Qt.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(name + language, folder)) {
            QCoreApplication::installTranslator(qt.get());
            installed_.push_back(std::move(qt));
            break;
        }
    }
    // The older catalogue no longer translates the standard buttons (OK,
    // Cancel, ...), and some catalogues lack the file dialog's type column,
    // so the program carries its own catalogue of those texts for such a
    // language (Lithuanian, Spanish).
    auto buttons = std::make_unique<QTranslator>();
    if (buttons->load(QStringLiteral("qtbase_") + language, kCatalogues + QStringLiteral("/qt"))) {
        QCoreApplication::installTranslator(buttons.get());
        installed_.push_back(std::move(buttons));
    }
}

void ProgramTranslations::Remove() {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}
