// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ImageList.h"
#include "ui_TApieForma.h"

#include "platform/DialogForm.h"
#include <QUrl>

#include <functional>

class Notifier;
class QTimer;

// The about dialog: title, description, logo, the running sprite and the
// maker's e-mail and web links.
class TApieForma : public DialogForm, public Ui::TApieForma {
    Q_OBJECT
  public:
    TApieForma(Notifier& notifier, QWidget* parent = nullptr);

    // Event handlers.
    void FormCreate();
    void FormShow() override;
    void FormClose();
    void ApieTimerTimer();
    void OKButtonClick();
    void EmailLabelClick();
    void wwwLabelClick();

    // Opens an address with the desktop's default program; false when that
    // fails. QDesktopServices::openUrl unless replaced.
    std::function<bool(const QUrl&)> OpenUrl;

    QTimer* ApieTimer;
    // The four frames of the large running sprite.
    ImageList DidelioBegimoSarasas;
    // The frame the next tick draws, 0 to 3.
    int ApieKadras = 0;

  protected:
    void BuildControls() override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog as OK does; its layout fixes nothing about
    // keys, and a learner expects Escape to close an about box.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Notifier& notifier_;
    // Whether the last press on a link was a single one.
    bool linkPressed_ = false;
};
