// SPDX-License-Identifier: MIT
#include "i18n/ProgramTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

struct Entry {
    QString context;
    QString source;
    // The translation, or each of its plural forms.
    QStringList forms;
    bool unfinished = false;
    bool plural = false;
};

std::vector<Entry> ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back(
                {context,
                 {},
                 {},
                 false,
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (xml.name() == QLatin1String("source")) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            entries.back().unfinished = type == QLatin1String("unfinished");
            // Without plural forms the translation is its own text.
            if (entries.back().plural)
                continue;
            entries.back().forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            entries.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The places a text takes values at: "%1", "%L2", "%n".
std::set<QString> Placeholders(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%L?(\\d+|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : place.globalMatch(text))
        found.insert(m.captured(1));
    return found;
}

// A keyboard accelerator: one "&" that is not "&&".
bool HasAccelerator(const QString& text) {
    return QString(text).remove(QLatin1String("&&")).contains(QLatin1Char('&'));
}

class CatalogueTest : public ::testing::TestWithParam<const char*> {};

// Every text translated, each translation taking the values its source does
// and keeping its keyboard accelerator. A catalogue that has no translation
// at all is one not delivered yet: it is skipped, saying so.
TEST_P(CatalogueTest, EveryTextIsTranslatedSoundly) {
    const QString language = QString::fromLatin1(GetParam());
    const std::vector<Entry> entries =
        ReadCatalogue(QStringLiteral(ORVANTA_SOURCE_DIR "/i18n/orvanta_%1.ts").arg(language));
    ASSERT_FALSE(entries.empty());
    const bool started =
        std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.unfinished; });
    if (!started)
        GTEST_SKIP() << "i18n/orvanta_" << GetParam() << ".ts has no translation yet";
    for (const Entry& e : entries) {
        const std::string where = (e.context + QLatin1String(": ") + e.source).toStdString();
        EXPECT_FALSE(e.unfinished) << "unfinished: " << where;
        for (const QString& form : e.forms) {
            EXPECT_FALSE(form.isEmpty()) << "empty: " << where;
            if (form.isEmpty())
                continue;
            // A plural form for one may say "one" instead of "%n".
            std::set<QString> wanted = Placeholders(e.source);
            std::set<QString> got = Placeholders(form);
            wanted.erase(QStringLiteral("n"));
            got.erase(QStringLiteral("n"));
            EXPECT_EQ(got, wanted) << "values: " << where << " -> " << form.toStdString();
            EXPECT_EQ(HasAccelerator(form), HasAccelerator(e.source))
                << "accelerator: " << where << " -> " << form.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::Values("en", "de", "es", "lt"),
                         [](const auto& info) { return std::string(info.param); });

// German speaks to the learner as "du" ("Wähle Modus > Orvanta"), as the
// examples and the tools' hints do. A capitalised "Sie" or "Ihr..." inside a
// sentence is the formal address; at a sentence's start it is "she", "they"
// or "its", which stays.
TEST(CatalogueTest, GermanAddressesTheLearnerInOneWay) {
    static const QRegularExpression formal(
        QStringLiteral("[\\p{Ll},] (Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres|Ihnen)\\b"));
    for (const Entry& e : ReadCatalogue(QStringLiteral(ORVANTA_SOURCE_DIR "/i18n/orvanta_de.ts")))
        for (const QString& form : e.forms)
            EXPECT_FALSE(form.contains(formal))
                << (e.context + QLatin1String(": ") + form).toStdString();
}

// Each catalogue the build makes is built into the program, and a language
// without one falls back on English.
TEST(ProgramTranslationsTest, BuiltInLanguagesAndAnUnknownOne) {
    EXPECT_EQ(ProgramTranslations::Languages(), (QStringList{"en", "de", "es", "lt"}));
    ProgramTranslations translations;
    EXPECT_TRUE(translations.LoadLanguage(QStringLiteral("de_AT")));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_FALSE(translations.LoadLanguage(QStringLiteral("xx")));
    // English's plural forms stay.
    EXPECT_EQ(QCoreApplication::translate("ReplayDescription", "%Ln step(s)", nullptr, 1),
              "1 step");
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

// Qt's own dialogs speak each language too, from Qt's catalogues
// (Debian's qt6-translations-l10n): Lithuanian has only the older one of all
// of Qt, which holds the file dialog's texts, and the program's own
// catalogue of the newer standard buttons' texts and the file dialog's type
// column ("Folder").
TEST(ProgramTranslationsTest, QtsOwnTextsAreTranslated) {
    const std::vector<std::array<const char*, 3>> cases{
        {"de", "QPlatformTheme", "Cancel"},
        {"es", "QPlatformTheme", "Cancel"},
        {"lt", "QFileDialog", "&Open"},
        {"lt", "QPlatformTheme", "Close"},
        {"lt", "QPlatformTheme", "OK"},
        {"lt", "QGnomeTheme", "&Cancel"},
        {"de", "QAbstractFileIconProvider", "Folder"},
        {"es", "QAbstractFileIconProvider", "Folder"},
        {"lt", "QAbstractFileIconProvider", "Folder"},
    };
    for (const auto& [language, context, text] : cases) {
        ProgramTranslations translations;
        ASSERT_TRUE(translations.LoadLanguage(QString::fromLatin1(language)));
        EXPECT_NE(QCoreApplication::translate(context, text), QString::fromLatin1(text))
            << language;
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

} // namespace
