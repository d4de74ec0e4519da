// SPDX-License-Identifier: MIT
#include "ui/inspector/SearchInspectorForm.h"

#include "model/MazeModel.h"
#include "picture/MazePicture.h"
#include "platform/ScreenReader.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/PrintHandoutDialog.h"
#include "ui/inspector/StepDescription.h"

#include <QDir>
#include <QFileDialog>
#include <QShortcut>
#include <QTimer>

namespace {

// Plays a recorded search back step by step. Load copies a record, builds a new replay and summary
// from it and shows step 0. The slider, the buttons, the window's keys and the play timer all end
// in ShowStep, which moves the replay, then brings the slider, picture and texts in line with it.
// The replay's index is the only record of where the user is, and the running timer the only
// record of whether playback is on. The constructor ends by loading an empty record, so the replay
// exists before a control can be used.
constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};
constexpr int kDefaultSpeed = 2; // index of 5 steps per second
constexpr int kLegendSwatch = 22;

// The widest lines the panel shows, so that it is wide enough for them at
// any step and never changes its width.
const char* const kWidestPanelLines[] = {
    "Directions at (20,13), nearest the destination first:",
    "4. right (22.36): outside the search region",
    "The path is 294 steps longer than it has to be.",
};

} // namespace

SearchInspectorForm::SearchInspectorForm(const MazeModel& maze, const MazePicture& picture,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), maze_(maze), mazePicture_(picture),
      playTimer_(new QTimer(this)) {
    setupUi(this);
    for (const int speed : kSpeeds)
        SpeedCombo->addItem(speed == 1 ? QStringLiteral("1 step per second")
                                       : QStringLiteral("%1 steps per second").arg(speed),
                            speed);
    SpeedCombo->setCurrentIndex(kDefaultSpeed);
    // Called by hand because the combo box is connected only further down, so setting its index
    // above has not reached SpeedChange.
    SpeedChange();
    SettingsLabel->setToolTip(QStringLiteral(
        "The settings of Options > Program settings that this search ran with: distance "
        "ordering is \u201cUse apriori knowledge about final destination point\u201d, loop "
        "elimination \u201cUse elimination of small loops in the path\u201d."));
    // Enter presses the focused button, since Space plays wherever the focus is.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // Must come before the Load at the end: Redraw takes the legend's width from the panel's
    // maximum width, which is fixed here.
    LayOutPanel();

    connect(StepSlider, &QSlider::valueChanged, this, &SearchInspectorForm::ShowStep);
    connect(FirstButton, &QPushButton::clicked, this, [this] { ShowStep(0); });
    connect(BackButton, &QPushButton::clicked, this, [this] { ShowStep(step() - 1); });
    connect(ForwardButton, &QPushButton::clicked, this, [this] { ShowStep(step() + 1); });
    connect(LastButton, &QPushButton::clicked, this, [this] { ShowStep(stepCount() - 1); });
    connect(PlayButton, &QPushButton::clicked, this, &SearchInspectorForm::Play);
    connect(SaveButton, &QPushButton::clicked, this, &SearchInspectorForm::SaveButtonClick);
    connect(ExportAnimationButton, &QPushButton::clicked, this,
            &SearchInspectorForm::ExportAnimationClick);
    connect(PrintHandoutButton, &QPushButton::clicked, this,
            &SearchInspectorForm::PrintHandoutClick);
    connect(SpeedCombo, &QComboBox::currentIndexChanged, this, &SearchInspectorForm::SpeedChange);
    connect(playTimer_, &QTimer::timeout, this, &SearchInspectorForm::PlayTimerTimer);
    connect(View, &InspectorView::resized, this, &SearchInspectorForm::Redraw);

    // The window's keys work whichever control has the focus, also on a
    // button, where Space would press that button; an open drop-down is a
    // window of its own and keeps its keys.
    const auto key = [this](const QKeySequence& sequence, QPushButton* button) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        // Going through click() rather than the slot gives the key the button's own state: a
        // disabled button ignores click(), so with no search loaded these keys do nothing.
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    key(Qt::Key_Left, BackButton);
    key(Qt::Key_Right, ForwardButton);
    key(Qt::Key_Home, FirstButton);
    key(Qt::Key_End, LastButton);
    key(Qt::Key_Space, PlayButton);
    key(QKeySequence::Save, SaveButton);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    Load(SearchRecord());
}

SearchInspectorForm::~SearchInspectorForm() = default;

void SearchInspectorForm::Load(const SearchRecord& record) {
    // Read before the timer is stopped on the next line, since the timer is what playing() looks
    // at.
    const bool wasPlaying = playing();
    SetPlaying(false);
    // The replay is built from record_, so the old one goes before record_ is overwritten and the
    // new one is made only afterwards.
    replay_.reset();
    record_ = record;
    replay_ = std::make_unique<SearchReplay>(record_);
    summary_ = SearchSummary::Of(record_);
    const bool any = !record_.empty();
    for (QWidget* control : std::initializer_list<QWidget*>{
             StepSlider, FirstButton, BackButton, PlayButton, ForwardButton, LastButton, SaveButton,
             ExportAnimationButton, PrintHandoutButton})
        control->setEnabled(any);
    SetAnnouncedText(
        *SettingsLabel,
        any ? QStringLiteral("%1, from %2 to %3.")
                  .arg(StepDescription::Settings(record_),
                       StepDescription::CellName(record_.start.x, record_.start.y),
                       StepDescription::CellName(record_.destination.x, record_.destination.y))
            : QString());
    {
        // Changing the range can move the value and send valueChanged, which would run ShowStep in
        // the middle of loading. Blocked here, the first step is drawn once, by the call below. A
        // record of 12 steps gives the range 0 to 11, an empty one 0 to 0.
        const QSignalBlocker block(StepSlider);
        StepSlider->setRange(0, std::max(0, stepCount() - 1));
        StepSlider->setValue(0);
    }
    ShowStep(0);
    // A search that arrives during playback plays on from its first step.
    SetPlaying(wasPlaying && !replay_->atEnd());
}

int SearchInspectorForm::step() const {
    return replay_->index();
}

bool SearchInspectorForm::playing() const {
    return playTimer_->isActive();
}

// Callers may pass an index outside the record: Back on the first step asks for -1, and the timer
// asks for one more than the current step. The replay settles the real position, so everything
// after Seek reads step() or the replay and not `index`. Seek has to come first for that reason.
void SearchInspectorForm::ShowStep(int index) {
    if (!record_.empty())
        replay_->Seek(index);
    {
        // The slider's valueChanged is connected to this method; without the block, setting it
        // from a button or the timer would run the whole update a second time.
        const QSignalBlocker block(StepSlider);
        StepSlider->setValue(std::max(0, step()));
    }
    Redraw();
    if (record_.empty()) {
        SetAnnouncedText(
            *StepLabel,
            QStringLiteral(
                "No search yet. Choose Mode > Orvanta, click a start cell and a destination cell; "
                "the search then shows here step by step."));
        SetAnnouncedText(*CountsLabel, QString());
        StackList->clear();
        SetAnnouncedText(*DirectionsLabel, QString());
        SetAnnouncedText(*ResultLabel, QString());
        UpdateNote();
        // The texts below describe a step, so an empty record leaves here with its labels cleared.
        return;
    }
    SetAnnouncedText(*StepLabel, StepDescription::Step(*replay_));
    SetAnnouncedText(*CountsLabel, StepDescription::Counts(*replay_));
    StackList->clear();
    const auto& stack = replay_->stack();
    // Listed from the top of the stack down, each entry numbered by its depth from the bottom.
    // With three entries the first line gets 3 - 0 - 1 = 2 and the last gets 0.
    for (auto point = stack.rbegin(); point != stack.rend(); ++point)
        StackList->addItem(QStringLiteral("%1: %2")
                               .arg(stack.rend() - point - 1)
                               .arg(StepDescription::CellName(point->cell.x, point->cell.y)));
    SetAnnouncedText(*DirectionsLabel, StepDescription::Directions(*replay_));
    // The result appears only on the last step and is cleared again when the user moves back from
    // it.
    SetAnnouncedText(*ResultLabel, replay_->atEnd()
                                       ? StepDescription::Result(summary_, record_.loops)
                                       : QString());
    UpdateNote();
}

// Every text keeps the room of its longest, so nothing moves between steps,
// and the panel keeps its width: the picture takes the rest of the window.
void SearchInspectorForm::LayOutPanel() {
    const QFontMetrics metrics(font());
    int width = 0;
    for (const char* line : kWidestPanelLines)
        width = std::max(width, metrics.horizontalAdvance(QLatin1String(line)));
    // One average character to spare, so that the widest line does not fill the panel to its very
    // edge.
    width += metrics.averageCharWidth();
    Panel->setFixedWidth(width);
    const auto reserve = [&](QLabel* label, int lines) {
        // A minimum and not a fixed height, so a longer text can still grow. With a line spacing
        // of 16 and a margin of 2, four lines reserve 4 * 16 + 2 * 2 = 68 pixels.
        label->setMinimumHeight(lines * metrics.lineSpacing() + 2 * label->margin());
    };
    reserve(CountsLabel, 4);
    reserve(DirectionsLabel, 5);
    reserve(ResultLabel, 4);
    reserve(StepLabel, 2);
    reserve(NoteLabel, 2);
}

void SearchInspectorForm::Redraw() {
    const QImage& wall = mazePicture_.SienosBitmap;
    const QImage& pathway = mazePicture_.TakoBitmap;
    // A QImage's cache key changes when its pixels do, so comparing keys finds new textures
    // without comparing pixels. The textures and the legend drawn from them are renewed only then,
    // not at each step of playback.
    if (wall.cacheKey() != wallKey_ || pathway.cacheKey() != pathwayKey_) {
        wallKey_ = wall.cacheKey();
        pathwayKey_ = pathway.cacheKey();
        picture_.SetTextures(wall, pathway);
        LegendLabel->setPixmap(
            QPixmap::fromImage(picture_.Legend(kLegendSwatch, Panel->maximumWidth())));
    }
    // Let go of the picture shown, so the next is drawn into the same pixels.
    View->setImage(QImage());
    if (record_.empty())
        return;
    // Rendered in device pixels with the screen's scale passed along, so the view can show it
    // without stretching. A resize of the view comes back here through its resized signal.
    View->setImage(picture_.Render(*replay_, View->devicePixelSize(), View->devicePixelRatioF()));
}

void SearchInspectorForm::UpdateNote() {
    // Sets the label on each call, to an empty text when there is nothing to say. A message about
    // a save or an export therefore stays only until the next step or redraw of the maze.
    SetAnnouncedText(*NoteLabel,
                     !record_.empty() && !record_.SameMaze(maze_)
                         ? QStringLiteral("This is a search on an earlier maze: the maze has "
                                          "changed since.")
                         : QString());
}

void SearchInspectorForm::MazeRedrawn() {
    // A hidden inspector skips the drawing; showEvent catches up with both calls when it is shown
    // again.
    if (!isVisible())
        return;
    Redraw();
    UpdateNote();
}

void SearchInspectorForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Redraw();
    UpdateNote();
}

bool SearchInspectorForm::SavePicture(const QString& fileName) const {
    // With no search loaded the view holds a null image, and the answer is false without touching
    // the file.
    return !View->image().isNull() && View->image().save(fileName, "PNG");
}

void SearchInspectorForm::SaveButtonClick() {
    const QString fileName =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save the inspector's picture"),
                                     QString(), QStringLiteral("PNG pictures (*.png)"));
    // An empty name means that the user cancelled.
    if (fileName.isEmpty())
        return;
    QString target = fileName;
    // "maze" becomes "maze.png", while "maze.PNG" stays as typed because case is ignored.
    if (!target.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        target += QStringLiteral(".png");
    if (!SavePicture(target))
        SetAnnouncedText(*NoteLabel,
                         QStringLiteral("The picture could not be saved to %1.").arg(target));
}

void SearchInspectorForm::ExportAnimationClick() {
    // Playback stops first, so the step handed to the dialog is still the one shown behind it.
    SetPlaying(false);
    auto* dialog = new ExportAnimationDialog(record_, mazePicture_.SienosBitmap,
                                             mazePicture_.TakoBitmap, step(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ExportAnimationDialog::exported, this, [this](const QString& path) {
        SetAnnouncedText(
            *NoteLabel,
            QStringLiteral("The animation was written to %1.").arg(QDir::toNativeSeparators(path)));
    });
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed; the
    // message about the written file arrives later through the signal.
    dialog->open();
}

void SearchInspectorForm::PrintHandoutClick() {
    SetPlaying(false);
    auto* dialog = new PrintHandoutDialog(
        record_, QStringLiteral("Maze of %1 x %2 cells").arg(record_.columns).arg(record_.rows),
        mazePicture_.SienosBitmap, mazePicture_.TakoBitmap, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SearchInspectorForm::Play() {
    // Pressing Play on the last step starts over from the first, as there is nothing left to play.
    if (!playing() && replay_->atEnd())
        ShowStep(0);
    SetPlaying(!playing());
}

void SearchInspectorForm::SetPlaying(bool on) {
    if (on)
        playTimer_->start();
    else
        playTimer_->stop();
    // The button says what pressing it will do.
    PlayButton->setText(on ? QStringLiteral("Pause") : QStringLiteral("Play"));
    PlayButton->setAccessibleName(PlayButton->text());
}

void SearchInspectorForm::PlayTimerTimer() {
    ShowStep(step() + 1);
    // Checked right after the move, so the button turns back to Play as the last step appears and
    // not one tick later.
    if (replay_->atEnd())
        SetPlaying(false);
}

void SearchInspectorForm::SpeedChange() {
    // Milliseconds per step: 5 steps per second give 1000 / 5 = 200, and 50 give 20. The lower
    // bound of 1 prevents a division by zero when no item is selected, as missing data reads as 0.
    // A running timer takes the new interval at once.
    playTimer_->setInterval(1000 / std::max(1, SpeedCombo->currentData().toInt()));
}
