// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"

#include "TextMaze.h"
#include "platform/FileAction.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/mainwindow/OpenLesson.h"
#include "ui/mainwindow/SaveLesson.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

using Messages = std::vector<std::string>;
const std::string kChooseStart = "Please choose the starting position.";

// Complaints reach these tests by two separate ways: notices collected in notifier.messages, which
// TakeMessages hands over and empties, and error box texts collected in errors, which a test
// clears itself. Each test checks that a failure takes its own way and leaves the other one empty
// or untouched.
class MainWindowTest : public MainWindowFixture {
  protected:
    // Makes the next Open or Save choose `name` (or cancel, for nothing).
    void Choose(FileAction* action, std::optional<QString> name) {
        // The lambda keeps its own copy of the name, so the answer outlives this call and serves
        // later triggers too, until another chooser is set.
        action->setChooser([name](FileAction&) { return name; });
    }
    // Loads a file through File > Open.
    void Open(const QByteArray& text) {
        // The chooser must be in place before the trigger, because the menu item asks it for the
        // path at once.
        Choose(w().FileOpen1, WriteFile(QStringLiteral("maze.txt"), text));
        w().MenuAtidaryti->trigger();
    }
    // A walk in progress on the default map.
    void StartWalk() {
        // The order matters: path finding mode first, then the start at (2, 2), then the
        // destination at (5, 2), which sets the timer going. The prompts given on the way are
        // thrown away so that a test sees only the messages of its own steps. The ASSERT ends this
        // helper alone on failure, not the test that called it.
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(2, 2);
        PressCell(5, 2);
        TakeMessages();
        ASSERT_TRUE(w().Timer1->isActive());
    }
};

TEST_F(MainWindowTest, StartsAsAnEmptyMapInTheEditor) {
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Orvanta "));
    EXPECT_EQ(w().EkranasImage->size(), QSize(627, 416));
    // The mode is a plain number here: 1 is the map editor, 0 a walk in progress and -1 waiting
    // for the starting position.
    EXPECT_EQ(Rezimas(), 1);
    EXPECT_EQ(w().maze().Zemelapis, Grid(32, 32));
    EXPECT_EQ(w().EkranasImage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().Timer1->interval(), 100);
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
    // The bitmap is larger than the control that shows it, 640 by 480 against 627 by 416, so the
    // two sizes are checked separately.
    EXPECT_EQ(w().picture().LabirintoBitmap.size(), QSize(640, 480));
    EXPECT_TRUE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_FALSE(w().MenuKelioRadimasLabirinte->isChecked());
    EXPECT_FALSE(w().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// The menus and items of the program keep their captions, their order and
// their lack of shortcuts; the editing additions are a menu of their own and
// one item before Exit, Open lesson and Save lesson follow Save, the examples
// a submenu after Open, and Getting started follows About.
TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithoutShortcuts) {
    // The list serves twice. Its texts are left out of the comparison with the long-standing
    // items, and its entries 2 to 5, from Undo to Generate maze with the separator's empty text
    // between, are the expected Edit menu. A new entry placed before or among them shifts that
    // second check.
    const QStringList additions{"Save picture\u2026",
                                "Edit:",
                                "Undo",
                                "Redo",
                                "",
                                "Generate maze\u2026",
                                "E&xamples",
                                "Getting started",
                                "Open lesson\u2026",
                                "Save lesson\u2026"};
    QStringList tree;
    QStringList own;
    for (QAction* menu : w().MainMenu1->actions()) {
        // The colon tells a menu's caption from an item's in the flat list.
        tree << menu->text() + ":";
        // New menus, each checked by its own tests.
        if (menu->text() == "Edit" || menu->text() == "Tools")
            continue;
        own << menu->text() + ":";
        for (QAction* item : menu->menu()->actions()) {
            tree << item->text();
            // Additions are skipped before the shortcut check below, so only the long-standing
            // items must be without one.
            if (additions.contains(item->text()))
                continue;
            own << item->text();
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
        }
    }
    EXPECT_EQ(
        own, QStringList({"File:", "New", "Open", "Save", "Exit", "Mode:", "Orvanta ", "Map editor",
                          "Options:", "Program settings", "Texture settings", "Help:", "About"}));
    // Edit and Tools appear by caption alone, since the loop moves on before it reads their items.
    EXPECT_EQ(tree, QStringList({"File:",
                                 "New",
                                 "Open",
                                 "E&xamples",
                                 "Save",
                                 "Open lesson\u2026",
                                 "Save lesson\u2026",
                                 "Save picture\u2026",
                                 "Exit",
                                 "Edit:",
                                 "Mode:",
                                 "Orvanta ",
                                 "Map editor",
                                 "Options:",
                                 "Program settings",
                                 "Texture settings",
                                 "Tools:",
                                 "Help:",
                                 "About",
                                 "Getting started"}));
    QStringList edit;
    for (QAction* item : w().MenuEdit->actions())
        edit << item->text();
    EXPECT_EQ(edit, additions.mid(2, 4));
}

// Open and Save list maze text files alike, Save adding ".txt" to a name
// without it; lesson files have dialogs of their own.
TEST_F(MainWindowTest, TheFileDialogsListTheirKindOfFile) {
    const QString mazeFilter = QStringLiteral("Maze TXT Files (*.txt);;Maze TXT Files (*.txt)");
    const QString lessonFilter = QStringLiteral("Lesson files (*.orvanta)");
    const struct {
        const char* dialog;
        FileAction* action;
        // An empty suffix means that the dialog adds nothing; a null QString and an empty one
        // compare equal.
        QString filter, suffix;
    } cases[] = {
        {"Open", w().FileOpen1, mazeFilter, {}},
        {"Save", w().FileSaveAs1, mazeFilter, "txt"},
        {"Open lesson", &w().openLesson().action(), lessonFilter, {}},
        {"Save lesson", &w().saveLesson().action(), lessonFilter, "orvanta"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.action->filter(), c.filter) << c.dialog;
        EXPECT_EQ(c.action->defaultSuffix(), c.suffix) << c.dialog;
    }
}

TEST_F(MainWindowTest, ControlOOpensTheOpenDialog) {
    int asked = 0;
    // Returning nothing cancels the dialog, so the key press can be counted without any file being
    // read.
    w().FileOpen1->setChooser([&](FileAction&) {
        ++asked;
        return std::nullopt;
    });
    // Qt delivers a shortcut only in the active window. activateWindow merely asks the window
    // system, so the active window is also set directly.
    w().activateWindow();
    QApplication::setActiveWindow(&w());
    QTest::keyClick(&w(), Qt::Key_O, Qt::ControlModifier);
    // Exactly one, so a key that is handled twice fails as well as one that is ignored.
    EXPECT_EQ(asked, 1);
    // The shortcut belongs to the file action, which is why the Open menu item can still be
    // without one.
    EXPECT_EQ(w().FileOpen1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

// F10 opens the menus for the keyboard; the arrows then walk them.
TEST_F(MainWindowTest, F10OpensTheFileMenu) {
    w().activateWindow();
    QApplication::setActiveWindow(&w());
    // The key goes to the picture, not the window, to show that F10 works from there too.
    QTest::keyClick(w().EkranasImage, Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget(), w().MenuFailas);
    // An open popup holds the keyboard and mouse, so it is closed before the test ends.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(MainWindowTest, LoadShowsTheMazeAndAsksForTheStart) {
    // The first line gives columns and rows, then each row lists its cells, 1 for a wall and 0 for
    // a pathway, with a comma after every number.
    Open("3,2,\r\n1,0,1,\r\n0,0,1,\r\n");
    EXPECT_EQ(PictureOf(w().maze().Zemelapis), (std::vector<std::string>{"#.#", "..#"}));
    EXPECT_EQ(Rezimas(), -1);
    EXPECT_EQ(TakeMessages(), Messages{kChooseStart});
    EXPECT_TRUE(w().MenuKelioRadimasLabirinte->isChecked());
    EXPECT_FALSE(w().menuZemelapioRedaktorius->isChecked());
    EXPECT_EQ(w().EkranasImage->picture(), w().picture().LabirintoBitmap);
    // Three columns of 30 pixels end at x = 90, so x = 100 lies beside the new maze, where the
    // former 32-column map must no longer show.
    EXPECT_EQ(w().picture().LabirintoBitmap.pixelColor(100, 5), QColor(Qt::white));
}

TEST_F(MainWindowTest, RowErrorsAreReportedAndTheLoadStillFinishes) {
    // The unreadable second cell of the first row stays a pathway, and the row after it is still
    // read.
    Open("2,2,\r\n1,x,\r\n1,1,\r\n");
    EXPECT_EQ(TakeMessages(), (Messages{"Error reading MAZE file.", kChooseStart}));
    EXPECT_EQ(PictureOf(w().maze().Zemelapis), (std::vector<std::string>{"#.", "##"}));
}

// A rejected file stops the walk and leaves the maze, the mode and the shown
// picture as they were.
TEST_F(MainWindowTest, RejectedLoadKeepsTheMaze) {
    // One changed cell makes the map differ from a blank one, so a load that wrongly reset it
    // would be noticed.
    w().maze().PakeistiLangeli(4, 4);
    StartWalk();
    // Both are copies taken before the load, not references to what the window goes on using.
    const Grid map = w().maze().Zemelapis;
    const QImage shown = w().EkranasImage->picture();
    // The header promises five rows and only one follows.
    Open("3,5,\r\n1,0,1,\r\n");
    EXPECT_EQ(TakeMessages(),
              Messages{"Error: maze file is corrupted. Number of the rows does not match Y "
                       "size of the maze."});
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(Rezimas(), 0);
    EXPECT_EQ(w().maze().Zemelapis, map);
    EXPECT_EQ(w().EkranasImage->picture(), shown);

    // New after the rejected file keeps the former size.
    w().MenuNaujas->trigger();
    // 32 by 32 shows that the rejected header's 3 by 5 was not kept.
    EXPECT_EQ(w().maze().Zemelapis, Grid(32, 32));
}

TEST_F(MainWindowTest, FileErrorsReachTheErrorBoxAndKeepTheMaze) {
    w().maze().PakeistiLangeli(1, 1);
    const Grid map = w().maze().Zemelapis;
    struct Case {
        QByteArray text;
        QString message;
    };
    // In turn: a header without its last comma, an empty file, a negative size and a huge one. An
    // empty message here means that one error must appear but its wording is not checked.
    for (const Case& c : {Case{"3,2\r\n1,0,1,\r\n0,0,1,\r\n", "'' is not a valid integer value"},
                          Case{"", "Error: maze file is empty."}, Case{"-3,2,\r\n", ""},
                          Case{"100000,100000,\r\n", ""}}) {
        errors.clear();
        Choose(w().FileOpen1, WriteFile(QStringLiteral("bad.txt"), c.text));
        w().activateWindow();
        QApplication::setActiveWindow(&w());
        // Through the event loop, as a user's Ctrl+O comes.
        QTest::keyClick(&w(), Qt::Key_O, Qt::ControlModifier);
        // An ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(errors.size(), 1) << c.text.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(errors.front(), c.message);
        }
        EXPECT_EQ(w().maze().Zemelapis, map);
        EXPECT_EQ(Rezimas(), 1);
    }
    EXPECT_TRUE(notifier.messages.empty());
}

// Files that never end would hang the program or fill its memory: they are
// refused at once, with the reason.
TEST_F(MainWindowTest, PipesAndDevicesReachTheErrorBoxAtOnceAndKeepTheMaze) {
    w().maze().PakeistiLangeli(1, 1);
    const Grid map = w().maze().Zemelapis;
    const QString fifo = folder + QStringLiteral("/fifo.txt");
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path :
         {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
        errors.clear();
        Choose(w().FileOpen1, path);
        w().MenuAtidaryti->trigger();
        ASSERT_EQ(errors.size(), 1) << path.toStdString();
        EXPECT_EQ(errors.front(), "Cannot open file \"" + path + "\". Not a regular file");
        EXPECT_EQ(w().maze().Zemelapis, map);
        EXPECT_EQ(Rezimas(), 1);
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainWindowTest, OpenOfAMissingFileOrCancelChangesNothing) {
    StartWalk();
    // Three openings that must pass silently: a missing file, a cancelled dialog and a folder in
    // place of a file.
    Choose(w().FileOpen1, QStringLiteral("/no/such/maze.txt"));
    w().MenuAtidaryti->trigger();
    Choose(w().FileOpen1, std::nullopt);
    w().MenuAtidaryti->trigger();
    Choose(w().FileOpen1, folder);
    w().MenuAtidaryti->trigger();
    EXPECT_TRUE(w().Timer1->isActive());
    EXPECT_EQ(Rezimas(), 0);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindowTest, SaveWritesTheMapUnderATxtNameAndTheWalkGoesOn) {
    // Walls in the first and last corner show up as the first and last cells of the file, which
    // fixes the order of writing at both ends. They lie clear of the walk along row 2.
    w().maze().Zemelapis[0][0] = 1;
    w().maze().Zemelapis[31][31] = 1;
    StartWalk();
    // The foreign ending is replaced, not added to: saved.dat becomes saved.txt.
    Choose(w().FileSaveAs1, QDir(folder).filePath(QStringLiteral("saved.dat")));
    w().MenuIssaugoti->trigger();
    EXPECT_TRUE(w().Timer1->isActive());
    EXPECT_EQ(w().FailoVardas, QDir(folder).filePath(QStringLiteral("saved.txt")).toStdString());
    QFile saved(QDir(folder).filePath(QStringLiteral("saved.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("32,32,\r\n1,0,0,"));
    EXPECT_TRUE(bytes.endsWith("0,0,1,\r\n"));
    // The header "32,32," with its line end takes 8 bytes. Each of the 32 rows takes 32 digits
    // with 32 commas, 64 bytes, and 2 for the line end, which makes 8 + 32 * 66 = 2120.
    EXPECT_EQ(bytes.size(), 8 + 32 * (64 + 2));
}

// The inspector's handout names the maze by the file opened or saved last;
// after New it has no name and the header gives its size.
TEST_F(MainWindowTest, TheHandoutNamesTheMazeByItsFile) {
    const auto handoutMaze = [this] {
        windows->Tools->MenuSearchInspectorClick();
        InspectorForm& inspector = *windows->Tools->inspector();
        inspector.PrintHandoutButton->click();
        // Taking ownership deletes the dialog on return, which also removes it from the
        // inspector's children, so the next call finds its own new dialog and not this one.
        std::unique_ptr<PrintHandoutDialog> dialog(inspector.findChild<PrintHandoutDialog*>());
        return dialog ? dialog->MakeHandout().maze.toStdString() : std::string("no dialog");
    };
    Choose(w().FileOpen1,
           WriteFile(QStringLiteral("corridor.txt"), "3,2,\r\n0,0,0,\r\n0,1,0,\r\n"));
    w().MenuAtidaryti->trigger();
    // The load left the program waiting for a start, so these presses choose the start and the
    // destination before the inspector is opened.
    PressCell(0, 0);
    PressCell(2, 1);
    EXPECT_EQ(handoutMaze(), "corridor.txt");
    Choose(w().FileSaveAs1, QDir(folder).filePath(QStringLiteral("saved.dat")));
    w().MenuIssaugoti->trigger();
    EXPECT_EQ(handoutMaze(), "saved.txt");
    w().MenuNaujas->trigger();
    // New drops the name but keeps the size of the maze that was loaded.
    EXPECT_EQ(handoutMaze(), "Maze of 3 x 2 cells");
}

// Every window is centred on the primary screen by its outer size each time
// it is shown, also after the user has moved it.
TEST_F(MainWindowTest, WindowsAreCentredOnTheScreenAtEveryShowing) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* name;
        QWidget* window;
        QAction* command;
    };
    for (const Case& c :
         {Case{"main window", &w(), nullptr},
          Case{"program settings", windows->NustatymaiForm, w().MenuZaidimoNustatymai},
          Case{"texture settings", windows->TeksturuForm, w().MenuTeksturos},
          Case{"about", windows->ApieForma, w().MenuApiePrograma}}) {
        // The second round catches a window that is centred only when first shown. Each round
        // moves the hidden window to (3, 5), so a position left over from before cannot pass.
        for (int showing = 1; showing <= 2; ++showing) {
            c.window->hide();
            c.window->move(3, 5);
            if (c.command)
                c.command->trigger();
            else
                c.window->show();
            // The odd pixel, if any, goes to the right and below.
            const QRect outer = c.window->frameGeometry();
            // QRect::right() is left + width - 1 for both rectangles, so the margins come out
            // exact. On a screen 800 wide, a window of 627 leaves 173 pixels: 86 on the left and
            // 799 - 712 = 87 on the right, a difference of 1.
            const int left = outer.left() - screen.left();
            const int right = screen.right() - outer.right();
            const int top = outer.top() - screen.top();
            const int bottom = screen.bottom() - outer.bottom();
            EXPECT_TRUE(right - left == 0 || right - left == 1)
                << c.name << " " << showing << ": " << left << " left, " << right << " right";
            EXPECT_TRUE(bottom - top == 0 || bottom - top == 1)
                << c.name << " " << showing << ": " << top << " above, " << bottom << " below";
        }
    }
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    // The window must be gone as soon as the trigger returns, with no wait for the event loop.
    w().MenuIseiti->trigger();
    EXPECT_FALSE(w().isVisible());
}

} // namespace
