/*
 * Runs the main window, where mouse presses and a timer drive one walk through the maze. Rezimas
 * holds the stage: 1 edits the map, -1 waits for the start, -2 for the destination, and 0 is the
 * walk itself. The menu handlers set the stage, and EkranasImageMouseDown carries it from -1
 * through -2 to 0, where it computes the path and starts Timer1. Each tick then draws on a fresh
 * copy of LabirintoBitmap, the picture that every mode change puts back.
 */
#include "ui/TPagrindineForm.h"

#include "mazefile/ChangeFileExt.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeFileWriter.h"
#include "model/Notifier.h"
#include "platform/Application.h"
#include "platform/FileAction.h"
#include "platform/WindowPlacement.h"
#include "ui/Forms.h"
#include "ui/TApieForma.h"
#include "ui/TNustatymaiForm.h"
#include "ui/TTeksturuForm.h"

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QShowEvent>
#include <QTimer>

namespace {

const QString kMazeFilter = QStringLiteral("Maze TXT Files (*.txt);;Maze TXT Files (*.txt)");
constexpr int kClientWidth = 627;
constexpr int kClientHeight = 416;

} // namespace

TPagrindineForm::TPagrindineForm(Notifier& notifier, QWidget* parent)
    : QMainWindow(parent), MazeModel(notifier), Timer1(new QTimer(this)),
      FileOpen1(new FileAction(QFileDialog::AcceptOpen, this)),
      FileSaveAs1(new FileAction(QFileDialog::AcceptSave, this)),
      modeGroup_(new QActionGroup(this)) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar lies inside the window's own height, so it is added to leave the full client
    // height for the picture.
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());

    // Choosing the marked Mode item removes its mark; marking one from code
    // removes the other's.
    modeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeGroup_->addAction(MenuKelioRadimasLabirinte);
    modeGroup_->addAction(menuZemelapioRedaktorius);

    Timer1->setInterval(100);
    // A coarse timer may shift its ticks to save wake-ups, which would make the animation uneven.
    Timer1->setTimerType(Qt::PreciseTimer);

    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileOpen1->setShortcutContext(Qt::WindowShortcut);
    // An action's shortcut works only once the action belongs to a widget, so the window takes it
    // besides the menu.
    addAction(FileOpen1);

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

    // A failing creation handler leaves the window created and is reported.
    Application::RunReported([this] { FormCreate(); });
}

TPagrindineForm::~TPagrindineForm() = default;

// The creation handler, in the program's order of set-up. The members hold
// their start values already, so a handler that fails midway still leaves a
// consistent window.
void TPagrindineForm::FormCreate() {
    Rezimas = 1;
    EkranasImage->setCursor(Qt::PointingHandCursor);
    FileOpen1->setFilter(kMazeFilter);
    FileSaveAs1->setFilter(kMazeFilter);
    FileSaveAs1->setDefaultSuffix(QStringLiteral("txt"));
    DydisX = 32;
    DydisY = 32;
    SienosTekstura = 1;
    TakoTekstura = 1;
    PakeistiLabirintoTeksturas();
    UzkrautiKadrus();
    MashimaroKadras = 0;
    MorkiukoKadras = 0;
    Atejo = 0;
    JudejimoGreitis = 4;
    KelioPozicija = 0;
    // Comes last, so that the first picture is composed after the sizes and textures have been
    // set.
    IsvalytZemelapi();
}

void TPagrindineForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // centring then would undo the user's placement.
    if (!event->spontaneous())
        CenterOnPrimaryScreen(*this);
}

void TPagrindineForm::ShowMessage(const QString& text) {
    notifier().ShowMessage(text.toStdString());
}

void TPagrindineForm::PerpaisytiLabirinta() {
    SudetiLabirinta(*this);
    EkranasImage->setPicture(LabirintoBitmap);
}

void TPagrindineForm::IsvalytZemelapi() {
    SukurtiZemelapius();
    PerpaisytiLabirinta();
}

void TPagrindineForm::NupiestiRastoKelioLinija() {
    NupiestiKelioLinija(*this, [this] { EkranasImage->setPicture(LabirintoBitmap); });
    // Keeps Timer1Timer from drawing the line again on later ticks; choosing the path-finding mode
    // clears it.
    LinijaNupiesta = true;
}

void TPagrindineForm::AtstatytiVaizda() {
    EkranasImage->setPicture(LabirintoBitmap);
}

void TPagrindineForm::Timer1Timer() {
    QImage& shown = EkranasImage->picture();
    // Starting from the maze picture wipes the previous frames. The assignment gives the control
    // its own value, so drawing on it leaves LabirintoBitmap unchanged.
    shown = LabirintoBitmap;
    NupiestiKadrus(*this, shown);
    // The position moves on after the drawing, so the new one is seen at the next tick.
    MashimaroX += MashimaroDX;
    MashimaroY += MashimaroDY;
    // The direction must be updated at every tick, so its call stands first: with the flag tested
    // first, it would be skipped once the line is drawn.
    if (PakeistiMashimaroEjimoKrypti() && !LinijaNupiesta)
        NupiestiRastoKelioLinija();
    EkranasImage->Refresh();
}

// --- File ------------------------------------------------------------------

void TPagrindineForm::MenuAtidarytiClick() {
    FileOpen1->Execute();
}

void TPagrindineForm::FileOpen1Accept(const QString& fileName) {
    const QFileInfo file(fileName);
    // Tested before the timer stops, so a missing file or a directory leaves a running walk alone.
    if (!file.exists() || file.isDir())
        return;
    Timer1->stop();
    std::optional<Grid> map =
        MazeFileReader::Read(QFile::encodeName(fileName).toStdString(), notifier());
    // The present map is replaced only after a successful read.
    if (!map)
        return;
    PakeistiZemelapi(std::move(*map));
    PerpaisytiLabirinta();
    MenuKelioRadimasLabirinteClick();
    // setChecked() does not emit triggered, so the handler is called directly above and does not
    // run twice.
    MenuKelioRadimasLabirinte->setChecked(true);
}

void TPagrindineForm::MenuIssaugotiClick() {
    FileSaveAs1->Execute();
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName) {
    // The name is passed through ChangeFileExt, so the file written can differ from the name
    // chosen; FailoVardas keeps the one used.
    FailoVardas = ChangeFileExt(QFile::encodeName(fileName).toStdString(), ".txt");
    MazeFileWriter::Write(FailoVardas, Zemelapis);
}

void TPagrindineForm::MenuIseitiClick() {
    close();
}

// --- Dialogs -----------------------------------------------------------------

namespace {

// show() does nothing for a dialog that is already open, so raising and activating bring it
// forward from behind the main window.
void ShowAndRaise(QWidget* dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void TPagrindineForm::MenuZaidimoNustatymaiClick() {
    ShowAndRaise(NustatymaiForm);
}
void TPagrindineForm::MenuTeksturosClick() {
    ShowAndRaise(TeksturuForm);
}
void TPagrindineForm::MenuApieProgramaClick() {
    ShowAndRaise(ApieForma);
}

// --- Modes -------------------------------------------------------------------

void TPagrindineForm::MenuKelioRadimasLabirinteClick() {
    // Without the stop, the next tick would draw the walk over the restored picture.
    Timer1->stop();
    AtstatytiVaizda();
    // Lets the next walk draw its own line.
    LinijaNupiesta = false;
    Rezimas = -1;
    ShowMessage(QStringLiteral("Please choose the starting position."));
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::menuZemelapioRedaktoriusClick() {
    Timer1->stop();
    AtstatytiVaizda();
    Rezimas = 1;
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::MenuNaujasClick() {
    Timer1->stop();
    AtstatytiVaizda();
    Rezimas = 1;
    EkranasImage->setCursor(Qt::PointingHandCursor);
    IsvalytZemelapi();
    // Also unmarks the path-finding item through the action group, without running the editor's
    // handler, whose work is done above.
    menuZemelapioRedaktorius->setChecked(true);
}

void TPagrindineForm::EkranasImageMouseDown(Qt::MouseButton, int X, int Y) {
    // Pixels become cells by whole division: with a LangelioDydis of 32, X = 100 falls in column
    // 3.
    const int cx = X / LangelioDydis;
    const int cy = Y / LangelioDydis;
    if (Rezimas == -2) {
        // A refused cell leaves the stage as it is, so the user can simply press again.
        if (!GalimaPasirinkti(cx, cy))
            return;
        TikslasX = cx;
        TikslasY = cy;
        Timer1->stop();
        // No branch here answers to 0, so presses during the walk are ignored until a menu command
        // sets another stage.
        Rezimas = 0;
        EkranasImage->setCursor(Qt::ArrowCursor);
        MorkiukoX = TikslasX * LangelioDydis;
        MorkiukoY = TikslasY * LangelioDydis;
        MorkiukoSarasas.Draw(EkranasImage->picture(), MorkiukoX, MorkiukoY, 0);
        EkranasImage->Refresh();
        // The path must be ready before the timer starts, because the ticks move along it.
        ApskaiciuotiMashimaroEjimoKelia();
        Timer1->start();
    } else if (Rezimas == 1) {
        PakeistiLangeli(cx, cy);
        // The picture is composed anew after the change; otherwise the control would go on showing
        // the former cell.
        PerpaisytiLabirinta();
    } else if (Rezimas == -1) {
        if (!GalimaPasirinkti(cx, cy))
            return;
        // The walker's position is kept in pixels, since it moves by part of a cell, while
        // PradziaX and PradziaY keep the start in cells.
        MashimaroX = cx * LangelioDydis;
        MashimaroY = cy * LangelioDydis;
        PradziaX = cx;
        PradziaY = cy;
        Rezimas = -2;
        // Drawn on the control's picture and not on LabirintoBitmap, so AtstatytiVaizda removes it
        // again.
        BegimoSarasas.Draw(EkranasImage->picture(), MashimaroX, MashimaroY, 0);
        EkranasImage->Refresh();
        ShowMessage(QStringLiteral("Please choose the final destination."));
    }
}
