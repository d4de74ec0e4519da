// SPDX-License-Identifier: MIT
#pragma once

#include "model/MazeModel.h"
#include "model/Walk.h"
#include "model/search/Recording.h"
#include "picture/MazePicture.h"
#include "picture/WalkAnimation.h"
#include "ui_TPagrindineForm.h"

#include <QMainWindow>

#include <functional>
#include <string>

class FileAction;
class Notifier;
class QActionGroup;
class QTimer;
class MapEditing;
class OpenLesson;
class SaveLesson;
class GenerateMazeDialog;

// The main window: the maze picture, the menus, the interaction modes and the
// walk's timer. It holds the maze, its picture, the walk and the walk's
// frames as members.
class TPagrindineForm : public QMainWindow, public Ui::TPagrindineForm {
    Q_OBJECT
  public:
    explicit TPagrindineForm(Notifier& notifier, QWidget* parent = nullptr);
    ~TPagrindineForm() override;

    MazeModel& maze() { return maze_; }
    MazePicture& picture() { return picture_; }
    const MazePicture& picture() const { return picture_; }
    Walk& walk() { return walk_; }
    WalkAnimation& animation() { return animation_; }
    MapEditing& editing() { return *editing_; }
    OpenLesson& openLesson() { return *openLesson_; }
    SaveLesson& saveLesson() { return *saveLesson_; }

    // The dialogs that the Options and Help menus open.
    void SetDialogs(QWidget* apieForma, QWidget* teksturuForm, QWidget* nustatymaiForm);

    // Composes the maze picture from the map and shows it.
    void PerpaisytiLabirinta();
    // Replaces the map by an empty one of the same size and shows it;
    // returns the map it replaced.
    Grid IsvalytZemelapi();
    // Draws the found path into the maze picture, showing it after each
    // segment.
    void NupiestiRastoKelioLinija();
    // A modal message box with the text and an OK button.
    void ShowMessage(const QString& text);
    // Loads the wall and pathway textures of the given numbers (any number
    // outside 1 to 9 selects texture 1) and shows the maze with them.
    void ChangeTextures(int wallTexture, int pathwayTexture);
    // Puts a copy of the maze picture on the screen, removing sprite and marker.
    void RestoreView();
    // Stops the walk, shows the bare maze and enters `mode`.
    void EnterMode(Mode mode);
    // The map editor command, with its item marked: what New, undo, redo and
    // a generated maze do before they change the map.
    void EnterMapEditor();
    // Whether opening a maze ends in the prompt for the start; an example
    // opened skips it, since its own window says where to click.
    enum class StartPrompt { Show, Skip };
    // Open once a file name is accepted, without the test that the file
    // exists: one that cannot be opened is reported as a file that does not
    // read is.
    void OpenMazeFile(const QString& fileName, StartPrompt prompt = StartPrompt::Show);
    // The path-finding command, with or without its prompt for the start.
    void ChooseStart(StartPrompt prompt);
    // What the maze is called outside the main window (the handout's
    // header): the file opened or saved last, or an example's title; empty
    // after New or Generate.
    const QString& mazeName() const { return mazeName_; }
    // Calls the maze `name` from now on.
    void NameMaze(const QString& name);

    // Event handlers.
    void FormCreate();
    void MenuNaujasClick();
    void MenuAtidarytiClick();
    void MenuIssaugotiClick();
    void MenuIseitiClick();
    void MenuKelioRadimasLabirinteClick();
    void menuZemelapioRedaktoriusClick();
    void MenuZaidimoNustatymaiClick();
    void MenuTeksturosClick();
    void MenuApieProgramaClick();
    void FileOpen1Accept(const QString& fileName);
    void FileSaveAs1Accept(const QString& fileName);
    void Timer1Timer();
    void EkranasImageMouseDown(Qt::MouseButton button, int X, int Y);
    void MenuGenerateMazeClick();
    void SavePictureAccept(const QString& fileName);

  signals:
    // Emitted after each search that a press on the destination ran, with
    // its record.
    void searchRecorded(const Recording& recording);
    // The maze picture was composed anew from the map.
    void mazeRedrawn();
    // The maze's name changed; empty when it has none.
    void mazeNamed(const QString& name);

  public:
    QTimer* Timer1;
    FileAction* FileOpen1;
    FileAction* FileSaveAs1;
    // Writes the shown picture as PNG.
    FileAction* SavePictureAction;
    // Made the first time Generate is chosen; null before.
    GenerateMazeDialog* generateMazeDialog = nullptr;
    // Full path of the file of the last save.
    std::string FailoVardas;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Runs a file handler; a maze file error it raises is shown in the
    // program's error box and ends the command.
    void RunFileCommand(const std::function<void()>& command);
    // The Edit menu's captions and enabled states after the history changed.
    void UpdateEditMenu();
    Notifier& notifier_;
    MazeModel maze_;
    MazePicture picture_;
    Walk walk_;
    WalkAnimation animation_;
    // Every search is recorded, for the search inspector.
    Recording recording_;
    QActionGroup* modeGroup_;
    MapEditing* editing_ = nullptr;
    OpenLesson* openLesson_ = nullptr;
    SaveLesson* saveLesson_ = nullptr;
    QString mazeName_;
    QWidget* apieForma_ = nullptr;
    QWidget* teksturuForm_ = nullptr;
    QWidget* nustatymaiForm_ = nullptr;
};
