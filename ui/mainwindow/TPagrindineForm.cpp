// SPDX-License-Identifier: MIT
#include "ui/mainwindow/TPagrindineForm.h"

#include "mazefile/ChangeFileExt.h"
#include "mazefile/LessonFileReader.h"
#include "mazefile/MazeFileWriter.h"
#include "model/Notifier.h"
#include "platform/Application.h"
#include "platform/BringToFront.h"
#include "platform/FileAction.h"
#include "platform/WindowPlacement.h"
#include "ui/mainwindow/GenerateMazeDialog.h"
#include "ui/mainwindow/MapEditing.h"
#include "ui/mainwindow/OpenLesson.h"
#include "ui/mainwindow/SaveLesson.h"

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Drives the main window: menu commands, presses on the maze picture and timer ticks work on the
// same maze, composed picture, walk and animation. The maze's mode decides what a press does: it
// goes from ChooseStart through ChooseDestination to Walking, where the timer animates the walk,
// while in MapEditor a press edits cells. Sprites and markers are drawn on the shown picture only,
// so putting the composed one back removes them. Commands that replace the map hand the former one
// to MapEditing for undo, and those that can fail run under RunReported.
constexpr int kClientWidth = 627;
constexpr int kClientHeight = 416;

} // namespace

TPagrindineForm::TPagrindineForm(Notifier& notifier, QWidget* parent)
    : QMainWindow(parent), Timer1(new QTimer(this)),
      FileOpen1(new FileAction(QFileDialog::AcceptOpen, this)),
      FileSaveAs1(new FileAction(QFileDialog::AcceptSave, this)),
      SavePictureAction(new FileAction(QFileDialog::AcceptSave, this)), notifier_(notifier),
      maze_(notifier), modeGroup_(new QActionGroup(this)) {
    setupUi(this);
    // The model holds a bare pointer to this member, which searchRecorded later hands to the
    // windows that follow a search.
    maze_.Recorder = &recording_;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar takes its height from the window, so it is added on top: with a bar 22 high the
    // window is 438 high and 416 remain below it.
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());

    // Choosing the marked Mode item removes its mark; marking one from code
    // removes the other's.
    modeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeGroup_->addAction(MenuKelioRadimasLabirinte);
    modeGroup_->addAction(menuZemelapioRedaktorius);

    // Ten ticks a second. The precise type holds the interval to the millisecond, where Qt's
    // default may drift by five percent and make the walk uneven.
    Timer1->setInterval(100);
    Timer1->setTimerType(Qt::PreciseTimer);

    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileOpen1->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only while its action belongs to a widget. The menu item is a separate
    // action that calls Execute, so this one is added to the window itself.
    addAction(FileOpen1);
    // F10 opens the menus for the keyboard, as on the desktops.
    auto* openMenus = new QAction(this);
    openMenus->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(openMenus);
    connect(openMenus, &QAction::triggered, this,
            [this] { MainMenu1->setActiveAction(MainMenu1->actions().value(0)); });
    MenuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MenuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    SavePictureAction->setFilter(tr("PNG images (*.png)"));
    SavePictureAction->setDefaultSuffix(QStringLiteral("png"));
    SavePictureAction->setAskBeforeReplacing(true);

    connect(MenuNaujas, &QAction::triggered, this, &TPagrindineForm::MenuNaujasClick);
    connect(MenuAtidaryti, &QAction::triggered, this, &TPagrindineForm::MenuAtidarytiClick);
    connect(MenuIssaugoti, &QAction::triggered, this, &TPagrindineForm::MenuIssaugotiClick);
    connect(MenuIseiti, &QAction::triggered, this, &TPagrindineForm::MenuIseitiClick);
    connect(MenuKelioRadimasLabirinte, &QAction::triggered, this,
            &TPagrindineForm::MenuKelioRadimasLabirinteClick);
    connect(menuZemelapioRedaktorius, &QAction::triggered, this,
            &TPagrindineForm::menuZemelapioRedaktoriusClick);
    connect(MenuZaidimoNustatymai, &QAction::triggered, this,
            &TPagrindineForm::MenuZaidimoNustatymaiClick);
    connect(MenuTeksturos, &QAction::triggered, this, &TPagrindineForm::MenuTeksturosClick);
    connect(MenuApiePrograma, &QAction::triggered, this, &TPagrindineForm::MenuApieProgramaClick);
    connect(FileOpen1, &FileAction::accepted, this, &TPagrindineForm::FileOpen1Accept);
    connect(FileSaveAs1, &FileAction::accepted, this, &TPagrindineForm::FileSaveAs1Accept);
    connect(Timer1, &QTimer::timeout, this, &TPagrindineForm::Timer1Timer);
    connect(EkranasImage, &ImageControl::mouseDown, this, &TPagrindineForm::EkranasImageMouseDown);

    // Has to come after setupUi, which makes the image control, and before the connections below
    // that use editing_.
    editing_ = new MapEditing(maze_, picture_, *EkranasImage, this);
    openLesson_ = new OpenLesson(this);
    connect(MenuOpenLesson, &QAction::triggered, openLesson_, &OpenLesson::Execute);
    // Lessons and maze text files share one way in from here, as OpenMazeFile reads either.
    connect(openLesson_, &OpenLesson::chosen, this, &TPagrindineForm::FileOpen1Accept);
    saveLesson_ = new SaveLesson(maze_, this);
    connect(MenuSaveLesson, &QAction::triggered, saveLesson_, &SaveLesson::Execute);
    connect(saveLesson_, &SaveLesson::saved, this,
            [this](const QString& fileName) { NameMaze(QFileInfo(fileName).fileName()); });
    connect(MenuUndo, &QAction::triggered, editing_, &MapEditing::MenuUndoClick);
    connect(MenuRedo, &QAction::triggered, editing_, &MapEditing::MenuRedoClick);
    connect(MenuGenerateMaze, &QAction::triggered, this, &TPagrindineForm::MenuGenerateMazeClick);
    connect(MenuSavePicture, &QAction::triggered, SavePictureAction, &FileAction::Execute);
    connect(SavePictureAction, &FileAction::accepted, this, &TPagrindineForm::SavePictureAccept);
    connect(editing_, &MapEditing::mapChanged, this, &TPagrindineForm::PerpaisytiLabirinta);
    connect(editing_, &MapEditing::mapEditorNeeded, this, &TPagrindineForm::EnterMapEditor);
    connect(editing_, &MapEditing::historyChanged, this, &TPagrindineForm::UpdateEditMenu);
    connect(editing_, &MapEditing::cellActivated, this, [this](int x, int y) {
        // Turns the cell into the pixel at its centre, which the handler divides back: with cells
        // of 10 pixels, cell 3 gives 35, and 35 / 10 is 3 again. The handler ignores the button.
        const int L = maze_.LangelioDydis;
        EkranasImageMouseDown(Qt::NoButton, x * L + L / 2, y * L + L / 2);
    });

    // If setting up fails midway, the window still exists and the error is shown.
    Application::RunReported([this] { FormCreate(); });
}

TPagrindineForm::~TPagrindineForm() = default;

void TPagrindineForm::SetDialogs(QWidget* apieForma, QWidget* teksturuForm,
                                 QWidget* nustatymaiForm) {
    // The menu handlers use these three pointers without a check, so they have to be set before
    // the user can reach the Dialogs commands.
    apieForma_ = apieForma;
    teksturuForm_ = teksturuForm;
    nustatymaiForm_ = nustatymaiForm;
}

// Sets the window up in the program's order. The members hold their start
// values already, so a set-up that fails midway still leaves a consistent
// window.
void TPagrindineForm::FormCreate() {
    maze_.Rezimas = Mode::MapEditor;
    EkranasImage->setCursor(Qt::PointingHandCursor);
    const QString mazeFilter = tr("Maze TXT Files (*.txt);;Maze TXT Files (*.txt)");
    FileOpen1->setFilter(mazeFilter);
    FileSaveAs1->setFilter(mazeFilter);
    FileSaveAs1->setDefaultSuffix(QStringLiteral("txt"));
    // The size and the textures have to be in place before IsvalytZemelapi at the end, which makes
    // the map and composes the first picture.
    maze_.DydisX = 32;
    maze_.DydisY = 32;
    picture_.SienosTekstura = 1;
    picture_.TakoTekstura = 1;
    picture_.PakeistiLabirintoTeksturas();
    animation_.LoadFrames();
    animation_.MashimaroKadras = 0;
    animation_.MorkiukoKadras = 0;
    walk_.Atejo = 0;
    maze_.JudejimoGreitis = 4;
    maze_.KelioPozicija = 0;
    // The former map it returns is dropped: at the start there is nothing to undo.
    IsvalytZemelapi();
}

void TPagrindineForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the window then stays where the user put it.
    if (!event->spontaneous())
        CenterOnPrimaryScreen(*this);
}

void TPagrindineForm::ShowMessage(const QString& text) {
    notifier_.ShowMessage(text.toStdString());
}

// Needed after each change of the map or textures that is not drawn cell by cell. RestoreView is
// the lighter way when only the sprites have to go, and it does not emit mazeRedrawn.
void TPagrindineForm::PerpaisytiLabirinta() {
    picture_.ComposeMaze(maze_);
    EkranasImage->setPicture(picture_.LabirintoBitmap);
    emit mazeRedrawn();
}

// Returns the map it replaced, so that New can record it. If the new grids cannot be made, the
// exception leaves before the picture is touched.
Grid TPagrindineForm::IsvalytZemelapi() {
    Grid former = maze_.SukurtiZemelapius();
    PerpaisytiLabirinta();
    return former;
}

void TPagrindineForm::NupiestiRastoKelioLinija() {
    picture_.DrawPathLine(maze_, [this] { RestoreView(); });
}

void TPagrindineForm::ChangeTextures(int wallTexture, int pathwayTexture) {
    // PakeistiLabirintoTeksturas takes no arguments and works from these two numbers, so they are
    // set before it. The map stays the same, so no undo step is recorded.
    picture_.SienosTekstura = wallTexture;
    picture_.TakoTekstura = pathwayTexture;
    picture_.PakeistiLabirintoTeksturas();
    PerpaisytiLabirinta();
}

void TPagrindineForm::RestoreView() {
    EkranasImage->setPicture(picture_.LabirintoBitmap);
}

void TPagrindineForm::Timer1Timer() {
    QImage& shown = EkranasImage->picture();
    // Each tick starts from the composed picture, so the last frame leaves no trail. The two
    // images share their pixels only until the first drawing, when QImage gives the shown one its
    // own copy.
    shown = picture_.LabirintoBitmap;
    animation_.DrawFrames(walk_, shown);
    // Tick has to stay on the left of the &&: it moves the walk on, and behind the flag it would
    // no longer run once the line is drawn. The flag keeps the line from being drawn again at
    // every further tick.
    if (walk_.Tick(maze_.PathToWalk()) && !picture_.LinijaNupiesta)
        NupiestiRastoKelioLinija();
    EkranasImage->Refresh();
}

// --- File ------------------------------------------------------------------

void TPagrindineForm::MenuAtidarytiClick() {
    FileOpen1->Execute();
}

void TPagrindineForm::RunFileCommand(const std::function<void()>& command) {
    // Reported here, so that no exception crosses Qt's event dispatch.
    Application::RunReported(command);
}

// Takes names from both open dialogs. A missing file or a folder is passed over without a message
// here, while the command line calls OpenMazeFile directly and so has it reported.
void TPagrindineForm::FileOpen1Accept(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists() || file.isDir())
        return;
    OpenMazeFile(fileName);
}

void TPagrindineForm::OpenMazeFile(const QString& fileName, StartPrompt prompt) {
    // Stopped before the map is replaced, so that no tick goes on walking a path that belongs to
    // the former maze.
    Timer1->stop();
    RunFileCommand([&] {
        std::optional<Lesson> lesson =
            LessonFileReader::ReadEither(QFile::encodeName(fileName).toStdString(), notifier_);
        // Without a lesson the map, the name and the undo history stay as they were.
        if (!lesson)
            return;
        // The lesson's costs take the former ones' place, for undo.
        Grid former = maze_.ReplaceMap(std::move(lesson->map), lesson->costs);
        // By now lesson->costs holds the costs of the former map, because ReplaceMap exchanged
        // them. Recording it before that call would pair the former map with the new costs.
        editing_->RecordReplacedMap(EditStep::Kind::Open, std::move(former),
                                    std::move(lesson->costs));
        // Comes last of the uses of the lesson, as it moves the whole of it. Its map and costs are
        // spent by then, which does no harm because Keep clears both.
        saveLesson_->Keep(std::move(*lesson));
        NameMaze(QFileInfo(fileName).fileName());
        PerpaisytiLabirinta();
        ChooseStart(prompt);
        // setChecked does not emit triggered, so the menu handler does not run and ask for the
        // start a second time.
        MenuKelioRadimasLabirinte->setChecked(true);
    });
}

void TPagrindineForm::MenuIssaugotiClick() {
    // False means that the user cancelled or was led to the lesson dialog instead.
    if (saveLesson_->ConfirmTextSave())
        FileSaveAs1->Execute();
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName) {
    FailoVardas = ChangeFileExt(QFile::encodeName(fileName).toStdString(), ".txt");
    RunFileCommand([this] {
        MazeFileWriter::Write(FailoVardas, maze_.Zemelapis);
        // Named after FailoVardas rather than fileName, since the extension may have changed, and
        // only once the file is written.
        NameMaze(QFileInfo(QFile::decodeName(FailoVardas.c_str())).fileName());
    });
}

void TPagrindineForm::NameMaze(const QString& name) {
    // The same name again, as when a file is saved twice, sends no signal. An empty name stands
    // for a maze without a file, new or generated.
    if (name == mazeName_)
        return;
    mazeName_ = name;
    emit mazeNamed(mazeName_);
}

void TPagrindineForm::MenuIseitiClick() {
    close();
}

void TPagrindineForm::SavePictureAccept(const QString& fileName) {
    RunFileCommand([&] {
        // Saves the picture as shown, with any sprites on it. QImage::save reports failure by
        // returning false, which is turned into an exception so that RunFileCommand can show it.
        if (!EkranasImage->picture().save(fileName, "PNG"))
            throw std::runtime_error(
                tr("Cannot write the picture to %1").arg(fileName).toLocal8Bit().toStdString());
    });
}

// --- Edit --------------------------------------------------------------------

namespace {

// "Undo stroke", "Redo Open": the item's caption for the step it would take back or redo.
QString StepCaption(bool redo, std::optional<EditStep::Kind> kind) {
    // No step to take: NameStep disables the item as well, so the plain caption is seen greyed.
    if (!kind)
        return redo ? TPagrindineForm::tr("Redo") : TPagrindineForm::tr("Undo");
    switch (*kind) {
    case EditStep::Kind::Stroke:
        return redo ? TPagrindineForm::tr("Redo stroke") : TPagrindineForm::tr("Undo stroke");
    case EditStep::Kind::New:
        return redo ? TPagrindineForm::tr("Redo New") : TPagrindineForm::tr("Undo New");
    case EditStep::Kind::Open:
        return redo ? TPagrindineForm::tr("Redo Open") : TPagrindineForm::tr("Undo Open");
    case EditStep::Kind::Generate:
        return redo ? TPagrindineForm::tr("Redo Generate") : TPagrindineForm::tr("Undo Generate");
    }
    return {};
}

void NameStep(QAction* item, bool redo, std::optional<EditStep::Kind> kind) {
    item->setEnabled(kind.has_value());
    item->setText(StepCaption(redo, kind));
}

} // namespace

// Runs on historyChanged and reads both kinds afresh, since one edit can change what Undo and Redo
// offer together.
void TPagrindineForm::UpdateEditMenu() {
    NameStep(MenuUndo, false, editing_->history().UndoKind());
    NameStep(MenuRedo, true, editing_->history().RedoKind());
}

void TPagrindineForm::MenuGenerateMazeClick() {
    // Made on first use and kept; Prepare gives it the present maze size and a new random number
    // from 0 to 999999999 at each opening.
    if (!generateMazeDialog)
        generateMazeDialog = new GenerateMazeDialog(this);
    generateMazeDialog->Prepare(maze_.DydisX, maze_.DydisY,
                                QRandomGenerator::global()->bounded(1000000000U));
    // Beside the window rather than over the maze it replaces.
    if (!generateMazeDialog->isVisible())
        PlaceBeside(*generateMazeDialog, *this, Side::Right);
    // Nothing after this composes the picture or changes the mode: MapEditing asks for both
    // through mapEditorNeeded and mapChanged, which the constructor connected.
    if (generateMazeDialog->exec() != QDialog::Accepted)
        return;
    // A maze too large to make leaves the map, and so its name, as it was.
    if (editing_->GenerateMaze(
            generateMazeDialog->ChosenSettings(maze_.PaieskosRibaX, maze_.PaieskosRibaY)))
        NameMaze({});
}

// --- Dialogs -----------------------------------------------------------------

void TPagrindineForm::MenuZaidimoNustatymaiClick() {
    BringToFront(*nustatymaiForm_);
}
void TPagrindineForm::MenuTeksturosClick() {
    BringToFront(*teksturuForm_);
}
void TPagrindineForm::MenuApieProgramaClick() {
    BringToFront(*apieForma_);
}

// --- Modes -------------------------------------------------------------------

void TPagrindineForm::EnterMode(Mode mode) {
    // Without the stop, the next tick would draw the walking figures over the picture restored
    // below.
    Timer1->stop();
    RestoreView();
    maze_.Rezimas = mode;
}

void TPagrindineForm::MenuKelioRadimasLabirinteClick() {
    ChooseStart(StartPrompt::Show);
}

void TPagrindineForm::ChooseStart(StartPrompt prompt) {
    EnterMode(Mode::ChooseStart);
    // Lets Timer1Timer draw the line of the next walk; left set, it would suppress it.
    picture_.LinijaNupiesta = false;
    if (prompt == StartPrompt::Show)
        ShowMessage(QStringLiteral("Please choose the starting position."));
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::menuZemelapioRedaktoriusClick() {
    EnterMode(Mode::MapEditor);
    // Walking leaves the arrow cursor, so the hand has to be set again here.
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::EnterMapEditor() {
    // Called directly because setChecked below marks the item without emitting triggered.
    menuZemelapioRedaktoriusClick();
    menuZemelapioRedaktorius->setChecked(true);
}

void TPagrindineForm::MenuNaujasClick() {
    EnterMapEditor();
    // Grids that cannot be allocated are reported and change nothing.
    Application::RunReported([this] {
        // Copied before IsvalytZemelapi replaces the map, so that Undo gets back the costs that
        // went with it.
        CostMap formerCosts = maze_.costs();
        // The argument is evaluated before the call, so if the new grids cannot be made, no step
        // is recorded and the lesson and name stay.
        editing_->RecordReplacedMap(EditStep::Kind::New, IsvalytZemelapi(), std::move(formerCosts));
        saveLesson_->Keep({});
        NameMaze({});
    });
}

void TPagrindineForm::EkranasImageMouseDown(Qt::MouseButton, int X, int Y) {
    // Whole-number division gives the cell under the pixel: with cells of 10 pixels, X from 30 to
    // 39 is column 3.
    const int cx = X / maze_.LangelioDydis;
    const int cy = Y / maze_.LangelioDydis;
    if (maze_.Rezimas == Mode::ChooseDestination) {
        // A press on a cell that cannot be chosen keeps the mode, so the user can simply press
        // another.
        if (!maze_.Selectable(cx, cy))
            return;
        maze_.TikslasX = cx;
        maze_.TikslasY = cy;
        Timer1->stop();
        maze_.Rezimas = Mode::Walking;
        EkranasImage->setCursor(Qt::ArrowCursor);
        walk_.MorkiukoX = maze_.TikslasX * maze_.LangelioDydis;
        walk_.MorkiukoY = maze_.TikslasY * maze_.LangelioDydis;
        animation_.DrawMarker(walk_, EkranasImage->picture());
        EkranasImage->Refresh();
        // Needs the start and destination set before it, and has to finish before the timer
        // starts, because the ticks walk the path it leaves in the maze. searchRecorded follows
        // once the recording is filled.
        maze_.ApskaiciuotiMashimaroEjimoKelia(walk_);
        Timer1->start();
        emit searchRecorded(recording_);
    } else if (maze_.Rezimas == Mode::MapEditor) {
        // Toggles the cell with PakeistiLangeli and starts a stroke with it.
        editing_->BeginStroke(cx, cy);
        // Shows the pressed cell; cells added by dragging are kept up to date by MapEditing
        // without composing the whole picture here.
        PerpaisytiLabirinta();
    } else if (maze_.Rezimas == Mode::ChooseStart) {
        if (!maze_.Selectable(cx, cy))
            return;
        // The walk counts in pixels and the maze in cells, so both forms are stored: cell 3 of 10
        // pixels is 30, its left edge.
        walk_.MashimaroX = cx * maze_.LangelioDydis;
        walk_.MashimaroY = cy * maze_.LangelioDydis;
        maze_.PradziaX = cx;
        maze_.PradziaY = cy;
        // Set before the message below, so that the next press is already taken as the
        // destination.
        maze_.Rezimas = Mode::ChooseDestination;
        animation_.DrawSprite(walk_, EkranasImage->picture());
        EkranasImage->Refresh();
        ShowMessage(QStringLiteral("Please choose the final destination."));
    }
}
