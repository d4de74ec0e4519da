#pragma once

#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "picture/WalkAnimation.h"
#include "ui_TPagrindineForm.h"

#include <QMainWindow>

#include <string>

class FileAction;
class QActionGroup;
class QTimer;

// The main window: the maze picture, the menus, the interaction modes and the
// walk's timer. It holds the maze, the picture and the walk as its own state.
class TPagrindineForm : public QMainWindow,
                        public MazeModel,
                        public MazePicture,
                        public WalkAnimation,
                        public Ui::TPagrindineForm {
    Q_OBJECT
  public:
    explicit TPagrindineForm(Notifier& notifier, QWidget* parent = nullptr);
    ~TPagrindineForm() override;

    // Composes the maze picture from the map and shows it.
    void PerpaisytiLabirinta();
    // Replaces the map by an empty one of the same size and shows it.
    void IsvalytZemelapi();
    // Draws the found path into the maze picture, showing it after each
    // segment.
    void NupiestiRastoKelioLinija();
    // A modal message box with the text and an OK button.
    void ShowMessage(const QString& text);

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

    QTimer* Timer1;
    FileAction* FileOpen1;
    FileAction* FileSaveAs1;
    // Full path of the file of the last save.
    std::string FailoVardas;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Puts a copy of the maze picture on the screen, removing sprite and marker.
    void AtstatytiVaizda();

    QActionGroup* modeGroup_;
};
