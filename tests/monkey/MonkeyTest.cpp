// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "MonkeyInvariants.h"
#include "MonkeyMazeFiles.h"
#include "platform/FileAction.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// The seed and the number of events can be set from outside, to repeat a
// failure or to run longer.
unsigned long long FromEnvironment(const char* name, unsigned long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 0) : fallback;
}

// Random events on the real main window and its dialogs, as a user could
// send them and a few more: presses anywhere, every command, every dialog
// control, files of every kind, any speed, the walk's ticks.
class MonkeyTest : public MainWindowFixture {
  protected:
    struct Event {
        int weight;
        const char* name;
        void (MonkeyTest::*send)();
    };

    MonkeyTest() : random(seed) {
        for (const MonkeyMazeFiles::File& file : MonkeyMazeFiles::All())
            openable << WriteFile(file.name, file.text);
        const QString oversized = QDir(folder).filePath(QStringLiteral("oversized.txt"));
        if (MonkeyMazeFiles::WriteOversized(oversized))
            openable << oversized;
        // A folder's name too, one inside the test's folder: a later save
        // writes beside it.
        const QString aFolder = QDir(folder).filePath(QStringLiteral("a-folder"));
        QDir().mkpath(aFolder);
        openable << QDir(folder).filePath(QStringLiteral("missing.txt")) << aFolder;
        // Files that never end: a pipe without a writer and a device.
        const QString fifo = QDir(folder).filePath(QStringLiteral("fifo.txt"));
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0)
            openable << fifo;
        openable << QStringLiteral("/dev/zero");

        w().FileOpen1->setChooser([this](FileAction&) { return Choose(openable); });
        const QStringList saveNames = {
            QDir(folder).filePath(QStringLiteral("saved.dat")),
            QDir(folder).filePath(QStringLiteral("saved")),
            QDir(folder).filePath(QStringLiteral("no/such/folder/saved.txt")), aFolder};
        w().FileSaveAs1->setChooser([this, saveNames](FileAction&) { return Choose(saveNames); });
        // No mail client or browser: the links succeed or fail at random.
        windows->ApieForma->OpenUrl = [this](const QUrl&) { return Pick(2) == 0; };
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // One of the names, or the user's cancel now and then.
    std::optional<QString> Choose(const QStringList& names) {
        if (Pick(10) == 0)
            return std::nullopt;
        return names[Pick(names.size())];
    }

    // Through the event loop, where the program's error report catches what
    // a command throws.
    void Post(QAction* action) {
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    void PressCell() {
        // Mostly in the search region, where starts and destinations count.
        Press(Pick(21) * 30 + Pick(30), Pick(14) * 30 + Pick(30), RandomButton());
    }
    void PressAnywhere() {
        // On the picture, beyond it and beyond the 32 x 32 map.
        Press(Pick(1100), Pick(1000), RandomButton());
    }
    void DoubleClick() {
        QTest::mouseDClick(w().EkranasImage, RandomButton(), Qt::NoModifier,
                           QPoint(Pick(700), Pick(520)));
    }
    Qt::MouseButton RandomButton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[Pick(3)];
    }

    void MenuCommand() {
        QAction* const commands[] = {w().MenuNaujas,
                                     w().MenuAtidaryti,
                                     w().MenuIssaugoti,
                                     w().MenuKelioRadimasLabirinte,
                                     w().menuZemelapioRedaktorius,
                                     w().MenuZaidimoNustatymai,
                                     w().MenuTeksturos,
                                     w().MenuApiePrograma,
                                     w().MenuIseiti};
        QAction* const command = commands[Pick(std::size(commands))];
        Post(command);
        if (command == w().MenuIseiti)
            w().show(); // the monkey comes back
    }
    void Open() { Post(w().MenuAtidaryti); }
    void OpenByShortcut() {
        QApplication::setActiveWindow(&w());
        QTest::keyClick(&w(), Qt::Key_O, Qt::ControlModifier);
    }
    void FindAPath() {
        // The whole selection in one go, so that walks happen often.
        Post(w().MenuKelioRadimasLabirinte);
        for (int i = 0; i < 4 && Rezimas() != 0; ++i)
            PressCell();
    }

    // A control of one of the dialogs, found by name; a hidden dialog is
    // shown by its command first.
    void DialogControl() {
        struct Dialog {
            QWidget* form;
            QAction* command;
            QStringList controls;
        };
        QStringList textures = {"PageControl1", "OKButton", "CancelButton"};
        for (int i = 1; i <= 9; ++i)
            textures << QStringLiteral("Siena%1Image").arg(i)
                     << QStringLiteral("Kelias%1Image").arg(i);
        const Dialog dialogs[] = {
            {windows->NustatymaiForm,
             w().MenuZaidimoNustatymai,
             {"GreitisTrackBar", "JudejimoGreitisTrackBar", "AprioriCheckBox",
              "KelioKilpuApkarpymasCheckBox", "OKButton"}},
            {windows->TeksturuForm, w().MenuTeksturos, textures},
            {windows->ApieForma, w().MenuApiePrograma, {"EmailLabel", "wwwLabel", "OKButton"}},
        };
        const Dialog& dialog = dialogs[Pick(std::size(dialogs))];
        if (!dialog.form->isVisible() || Pick(20) == 0) {
            Post(dialog.command);
            return;
        }
        if (Pick(15) == 0) {
            dialog.form->close();
            return;
        }
        auto* control =
            dialog.form->findChild<QWidget*>(dialog.controls[Pick(dialog.controls.size())]);
        if (!control || !control->isVisible())
            return;
        if (auto* slider = qobject_cast<QSlider*>(control)) {
            // Either end (an interval of 1 ms, the fastest walk) or anything between.
            const int ends[] = {slider->minimum(), slider->maximum()};
            slider->setValue(Pick(3) ? ends[Pick(2)]
                                     : slider->minimum() +
                                           Pick(slider->maximum() - slider->minimum() + 1));
            QTest::keyClick(slider, Pick(2) ? Qt::Key_Right : Qt::Key_Left);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            tabs->setCurrentIndex(Pick(tabs->count()));
        } else {
            QTest::mouseClick(control, Qt::LeftButton);
        }
    }

    void Tick() {
        // What the timer does, also when it is stopped in the walking mode
        // (after a rejected load).
        if (Rezimas() == 0)
            w().Timer1Timer();
    }
    void LetTimePass() { QTest::qWait(1 + Pick(3)); }
    void Resize() { w().resize(300 + Pick(900), 200 + Pick(800)); }

    static const std::vector<Event>& Events() {
        static const std::vector<Event> events = {
            {30, "press in the search region", &MonkeyTest::PressCell},
            {12, "press anywhere", &MonkeyTest::PressAnywhere},
            {3, "double click", &MonkeyTest::DoubleClick},
            {8, "menu command", &MonkeyTest::MenuCommand},
            {4, "open", &MonkeyTest::Open},
            {1, "open by Ctrl+O", &MonkeyTest::OpenByShortcut},
            {6, "find a path", &MonkeyTest::FindAPath},
            {12, "dialog control", &MonkeyTest::DialogControl},
            {18, "tick", &MonkeyTest::Tick},
            {5, "let time pass", &MonkeyTest::LetTimePass},
            {1, "resize", &MonkeyTest::Resize},
        };
        return events;
    }

    static inline const unsigned seed =
        static_cast<unsigned>(FromEnvironment("ORVANTA_MONKEY_SEED", 20261215));
    static inline const long long events = static_cast<long long>(
        FromEnvironment("ORVANTA_MONKEY_EVENTS", ORVANTA_MONKEY_DEFAULT_EVENTS));
    std::mt19937 random;
    QStringList openable;
};

TEST_F(MonkeyTest, InvariantsHoldAfterEveryEvent) {
    std::vector<int> weights;
    for (const Event& event : Events())
        weights.push_back(event.weight);
    std::discrete_distribution<int> next(weights.begin(), weights.end());

    const auto started = std::chrono::steady_clock::now();
    for (long long i = 0; i < events; ++i) {
        const Event& event = Events()[next(random)];
        (this->*event.send)();
        const std::string broken = MonkeyInvariants::Broken(w());
        ASSERT_EQ(broken, "") << "after event " << i << " (" << event.name << ") of seed " << seed
                              << "; repeat with ORVANTA_MONKEY_SEED=" << seed;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::printf("%lld events of seed %u in %.1f s; %zu messages, %lld errors reported\n", events,
                seed, seconds.count(), notifier.messages.size(),
                static_cast<long long>(errors.size()));
}

} // namespace
