// SPDX-License-Identifier: MIT
#include "ui/playback/Playback.h"

#include "platform/ScreenReader.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

// Turns button presses, keys, slider moves and timer ticks into requests for a step, and mirrors
// back the step the window settles on. The requests go out as stepWanted; the window is expected
// to answer with Show, which sets step_, the value the next request is counted from. The
// timeline's shortcuts click the buttons instead of calling methods, so a disabled button disables
// its key too. The speeds are filled in before their signal is connected, so the constructor sets
// the first timer interval itself.
Playback::Playback(QWidget& window, const Controls& controls, int speed, const QString& earlierMaze)
    : QObject(&window), window_(window), controls_(controls), earlierMaze_(earlierMaze),
      timer_(new QTimer(this)) {
    FillSpeeds(*controls_.speed, speed);
    // Steps per second become milliseconds per tick: 5 gives 200, 50 gives 20. With no speed
    // selected the data reads as 0, and the bound of 1 prevents a division by zero.
    timer_->setInterval(1000 / std::max(1, controls_.speed->currentData().toInt()));

    connect(controls_.slider, &QSlider::valueChanged, this, &Playback::stepWanted);
    connect(controls_.first, &QPushButton::clicked, this, [this] { emit stepWanted(0); });
    connect(controls_.back, &QPushButton::clicked, this, [this] { emit stepWanted(step_ - 1); });
    connect(controls_.forward, &QPushButton::clicked, this, [this] { emit stepWanted(step_ + 1); });
    connect(controls_.last, &QPushButton::clicked, this, [this] { emit stepWanted(last_); });
    connect(controls_.play, &QPushButton::clicked, this, &Playback::Play);
    connect(controls_.speed, &QComboBox::currentIndexChanged, this, [this] {
        timer_->setInterval(1000 / std::max(1, controls_.speed->currentData().toInt()));
    });
    connect(timer_, &QTimer::timeout, this, &Playback::Tick);

    // The window's keys work whichever control has the focus, also on a
    // button, where Space would press that button; an open drop-down is a
    // window of its own and keeps its keys.
    const auto key = [this](const QKeySequence& sequence, QPushButton* button) {
        auto* shortcut = new QShortcut(sequence, &window_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    key(Qt::Key_Left, controls_.back);
    key(Qt::Key_Right, controls_.forward);
    key(Qt::Key_Home, controls_.first);
    key(Qt::Key_End, controls_.last);
    key(Qt::Key_Space, controls_.play);
    key(QKeySequence::Save, controls_.save);
    // Enter presses the focused button, since Space plays wherever the focus is.
    for (QPushButton* button : window_.findChildren<QPushButton*>())
        button->setAutoDefault(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    connect(escape, &QShortcut::activated, &window_, &QWidget::close);
}

void Playback::FillSpeeds(QComboBox& combo, int speed) {
    for (const int each : kSpeeds)
        combo.addItem(tr("%n step(s) per second", nullptr, each), each);
    // A speed missing from kSpeeds is not found and leaves the combo without a selection.
    combo.setCurrentIndex(combo.findData(speed));
}

void Playback::SetLast(int last) {
    last_ = last;
    // A shorter range can pull the slider's value down, which would otherwise go out as
    // stepWanted. step_ keeps its value until the next Show.
    const QSignalBlocker block(controls_.slider);
    controls_.slider->setRange(0, last_);
}

void Playback::Enable(bool on) {
    on_ = on;
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls_.slider, controls_.first, controls_.back, controls_.play, controls_.forward,
             controls_.last, controls_.save})
        control->setEnabled(on);
}

void Playback::Show(int step) {
    step_ = step;
    // Without the block, showing a step would request it again through valueChanged.
    const QSignalBlocker block(controls_.slider);
    controls_.slider->setValue(step_);
}

bool Playback::playing() const {
    return timer_->isActive();
}

void Playback::Play() {
    if (!on_)
        return;
    // At the end, Play starts again from the first step.
    if (!playing() && step_ >= last_)
        emit stepWanted(0);
    // After a restart from the end, the window must already have answered with Show(0), or the
    // first tick would stop playing again.
    SetPlaying(!playing());
}

void Playback::SetPlaying(bool on) {
    if (on)
        timer_->start();
    else
        timer_->stop();
    // The button says what pressing it will do.
    controls_.play->setText(on ? tr("Pause") : tr("Play"));
    controls_.play->setAccessibleName(controls_.play->text());
}

// The check after the request relies on Show being called during the emit: with last_ 10 and step_
// 9, step 10 is shown and playing stops in the same tick.
void Playback::Tick() {
    emit stepWanted(step_ + 1);
    if (step_ >= last_)
        SetPlaying(false);
}

void Playback::SetBusy(bool busy) {
    SetAnnouncedText(*controls_.busy, busy ? tr("Searching\u2026") : QString());
    if (busy)
        window_.setCursor(Qt::BusyCursor);
    else
        window_.unsetCursor();
}

void Playback::ShowEarlier(bool earlier) {
    SetAnnouncedText(*controls_.note, earlier ? earlierMaze_ : QString());
}
