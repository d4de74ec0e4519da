// SPDX-License-Identifier: MIT
#include "RecordingNotifier.h"
#include "i18n/ProgramTranslations.h"
#include "model/search/Algorithm.h"
#include "platform/Application.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/gettingstarted/GettingStartedForm.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/mainwindow/ExampleDialog.h"
#include "ui/mainwindow/Examples.h"
#include "ui/mainwindow/ExamplesMenu.h"
#include "ui/mainwindow/GenerateMazeDialog.h"
#include "ui/mainwindow/ProgramWindows.h"
#include "ui/mainwindow/TPagrindineForm.h"
#include "ui/race/RaceAnimationDialog.h"
#include "ui/race/RaceSearches.h"
#include "ui/race/RaceSearchesForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// The text a control shows, without its accelerator's "&".
QString ShownText(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
}

// The letter after a single "&" of a control's text, in lower case; none
// without one.
QChar Accelerator(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        text = group->title();
    text.replace(QLatin1String("&&"), QString());
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// The room `widget`'s text needs: its lines' inked width and their height,
// beside a check box's or radio button's indicator, inside a push button's
// frame.
QSize Needed(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStringList lines = ShownText(&widget).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.boundingRect(line).width());
    QSize needed(width, static_cast<int>(lines.size()) * metrics.height());
    const QStyle* style = widget.style();
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        needed.rwidth() += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) +
                           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    else if (qobject_cast<const QPushButton*>(&widget))
        needed.rwidth() += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    else if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap())
        needed = QSize(0, label->heightForWidth(label->width()));
    return needed;
}

// What of `window`'s own texts is cut off or lies on another text: each
// label, button and group box title with the room its text needs, and no
// two of them that share a parent overlapping.
// The pseudocode's lines that read wrongly: those the list wraps by itself
// (it starts each row at the left edge, as if it were a line of its own) and
// those whose rows under the first are not further in than the line.
QStringList BadlyWrapped(const QListWidget& list) {
    const int row = list.fontMetrics().lineSpacing();
    const auto rows = [](const QListWidgetItem& item) {
        return static_cast<int>(item.text().count(QLatin1Char('\n'))) + 1;
    };
    // The height of an item of one row.
    int single = std::numeric_limits<int>::max();
    for (int i = 0; i < list.count(); ++i)
        single = std::min(single, list.visualItemRect(list.item(i)).height() -
                                      (rows(*list.item(i)) - 1) * row);
    QStringList bad;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem& item = *list.item(i);
        const QStringList lines = item.text().split(QLatin1Char('\n'));
        const auto depth = [](const QString& line) {
            return line.size() -
                   QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        };
        bool indented = true;
        for (qsizetype l = 1; l < lines.size(); ++l)
            indented = indented && depth(lines[l]) > depth(lines[0]);
        if (!indented || list.visualItemRect(&item).height() > single + (rows(item) - 1) * row)
            bad << item.text();
    }
    return bad;
}

QStringList Problems(const QWidget& window) {
    QStringList problems;
    QList<const QWidget*> texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window) ||
            ShownText(widget).isEmpty())
            continue;
        texts << widget;
        const QSize needed = Needed(*widget);
        // The ink may reach one pixel past the text's advance, into the
        // control's edge, and still reads whole.
        if (needed.width() > widget->width() + 1 || needed.height() > widget->height())
            problems << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                            .arg(widget->objectName(), ShownText(widget))
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(widget->width())
                            .arg(widget->height());
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i]->parentWidget() == texts[j]->parentWidget() &&
                texts[i]->geometry().intersects(texts[j]->geometry()))
                problems << QStringLiteral("%1 overlaps %2")
                                .arg(texts[i]->objectName(), texts[j]->objectName());
    // Alt and a letter reaches one control only.
    QHash<QChar, QString> keys;
    for (const QWidget* widget : texts) {
        const QChar key = Accelerator(*widget);
        if (key.isNull())
            continue;
        if (keys.contains(key))
            problems << QStringLiteral("Alt+%1 on %2 and %3")
                            .arg(key, keys.value(key), widget->objectName());
        else
            keys.insert(key, widget->objectName());
    }
    return problems;
}

// Every window of the program in every language, at its designed size: the
// main window and its dialogs, an example's window for each example, the
// inspector on a search with its export and handout dialogs, the
// comparison, the race with its export dialog, and the getting started page
// at its smallest and a large size.
TEST(WindowFitTest, EveryWindowInEveryLanguageShowsItsTextsWhole) {
    for (const QString& language : ProgramTranslations::Languages()) {
        ProgramTranslations translations;
        translations.LoadLanguage(language);
        RecordingNotifier notifier;
        QStringList errors;
        Application::SetErrorReporter([&](const QString& message) { errors << message; });
        ProgramWindows windows(notifier);
        windows.BuildDialogs();
        TPagrindineForm& main = *windows.PagrindineForm;
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        std::vector<std::pair<QString, QWidget*>> shown{{"main", &main},
                                                        {"about", windows.ApieForma},
                                                        {"textures", windows.TeksturuForm},
                                                        {"settings", windows.NustatymaiForm}};
        for (int i = 1; i < 4; ++i)
            shown[i].second->show();

        const auto check = [&](const QString& name, QWidget& window) {
            QApplication::processEvents();
            const QStringList problems = Problems(window);
            EXPECT_TRUE(problems.isEmpty())
                << language.toStdString() << ", " << name.toStdString() << ":\n"
                << problems.join(QLatin1Char('\n')).toStdString();
        };
        for (const auto& [name, window] : shown)
            check(name, *window);
        // The generate dialog is modal: checked while it runs.
        QTimer::singleShot(0, [&] {
            check(QStringLiteral("generate"), *main.generateMazeDialog);
            main.generateMazeDialog->reject();
        });
        main.MenuGenerateMazeClick();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &main)
                window->hide();

        ExamplesMenu& examples = windows.ExampleMazes->menu();
        examples.Fill(ORVANTA_BUILD_DIR "/share/orvanta/examples", {});
        ASSERT_GE(examples.actions().size(), 1);
        for (QAction* example : examples.actions()) {
            example->trigger();
            check(QStringLiteral("example ") + example->text(), *windows.ExampleMazes->dialog());
        }
        windows.ExampleMazes->dialog()->hide();

        // A dead end on the way: the inspector's longest texts.
        windows.Tools->Inspect({{0, 0}, {0, 3}, {}});
        InspectorForm& inspector = *windows.Tools->inspector();
        ASSERT_TRUE(inspector.WaitForSearch(60000));
        inspector.ShowStep(inspector.stepCount() / 2);
        check(QStringLiteral("inspector"), inspector);
        // Every search, its frontier's title, description and pseudocode
        // among them, at the designed size and at the smallest: the window
        // keeps its width and height, the picture keeps a fair share of it,
        // the window's smallest size is the same, and the frontier's title
        // (the wall follower's note that it has none) keeps its place under
        // the panel's texts.
        const int designed = inspector.width();
        const QSize smallest = inspector.minimumSizeHint();
        for (const QSize size : {inspector.size(), inspector.minimumSizeHint()}) {
            inspector.resize(size);
            std::optional<QRect> title;
            for (const Algorithm algorithm : kAlgorithms) {
                SearchSettings settings = inspector.chosen();
                settings.algorithm = algorithm;
                inspector.Choose(settings);
                ASSERT_TRUE(inspector.WaitForSearch(60000));
                inspector.ShowStep(inspector.stepCount() / 2);
                const QString name =
                    QStringLiteral("inspector %1 x %2, %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(QString::fromUtf8(NameOf(algorithm).data(), NameOf(algorithm).size()));
                check(name, inspector);
                EXPECT_EQ(inspector.size(), size)
                    << language.toStdString() << ", " << name.toStdString();
                // One smallest size for every search: a window made as small
                // as it goes for one search must not grow for another.
                EXPECT_EQ(inspector.minimumSizeHint(), smallest)
                    << language.toStdString() << ", " << name.toStdString();
                if (!title)
                    title = inspector.StackLabel->geometry();
                EXPECT_EQ(inspector.StackLabel->geometry(), *title)
                    << language.toStdString() << ", " << name.toStdString();
                // Each pseudocode line's rows under it further in.
                EXPECT_EQ(BadlyWrapped(*inspector.PseudocodeList), QStringList())
                    << language.toStdString() << ", " << name.toStdString();
                // The picture no narrower than the texts' columns beside it.
                EXPECT_GE(inspector.View->width(),
                          std::max(inspector.PseudocodeList->width(), inspector.Panel->width()))
                    << language.toStdString() << ", " << name.toStdString();
            }
        }
        inspector.resize(designed, inspector.height());
        inspector.ExportAnimationButton->click();
        check(QStringLiteral("export animation"), *inspector.findChild<ExportAnimationDialog*>());
        inspector.findChild<ExportAnimationDialog*>()->hide();
        inspector.PrintHandoutButton->click();
        check(QStringLiteral("print handout"), *inspector.findChild<PrintHandoutDialog*>());
        inspector.findChild<PrintHandoutDialog*>()->hide();
        windows.Tools->Compare({0, 0}, {0, 3});
        HeuristicsComparisonForm& comparison = *windows.Tools->comparison();
        ASSERT_TRUE(comparison.WaitForRuns(60000));
        check(QStringLiteral("comparison"), comparison);
        // The race mid-way and at its end, where the ranking shows.
        ASSERT_TRUE(windows.Race->Race({0, 0}, {0, 3}, Region::Search));
        RaceSearchesForm& race = *windows.Race->form();
        ASSERT_TRUE(race.WaitForRace(60000));
        race.ShowTime(2);
        check(QStringLiteral("race"), race);
        race.ShowTime(std::numeric_limits<int>::max());
        check(QStringLiteral("race at its end"), race);
        race.ExportAnimationButton->click();
        check(QStringLiteral("race animation"), *race.findChild<RaceAnimationDialog*>());
        race.findChild<RaceAnimationDialog*>()->hide();
        // The page's text wraps and scrolls down; its pictures fit its width.
        main.MenuGettingStarted->trigger();
        GettingStartedForm& page = *windows.GettingStarted;
        for (const QSize size : {page.minimumSize(), QSize(1000, 900)}) {
            page.resize(size);
            check(QStringLiteral("getting started %1 x %2").arg(size.width()).arg(size.height()),
                  page);
            EXPECT_EQ(page.size(), size) << language.toStdString();
            EXPECT_EQ(page.PageText->horizontalScrollBar()->maximum(), 0)
                << language.toStdString() << " " << size.width();
        }
        page.hide();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        Application::SetErrorReporter(nullptr);
    }
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

} // namespace
