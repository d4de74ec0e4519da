// SPDX-License-Identifier: MIT
#include "ui/dialogs/TApieForma.h"

#include "model/Notifier.h"
#include "platform/Application.h"
#include "platform/BitmapResource.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <utility>

namespace {

const QString kEmail = QStringLiteral(ORVANTA_CONTACT_EMAIL);
const QString kWebAddress = QStringLiteral(ORVANTA_WEB_ADDRESS);

// The logo with its background (the colour of its bottom-left pixel) made
// transparent, so that the dialog's own background shows through.
QPixmap TransparentLogo() {
    QPixmap logo(QStringLiteral(":/") + QLatin1String(Bitmaps::Logo.stem));
    const QImage image = logo.toImage();
    logo.setMask(logo.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return logo;
}

// A left button released over the label that it was pressed on. The release
// that ends a double click is no click of its own: `pressed` remembers whether
// the last press was a single one.
bool IsClick(QObject* label, QEvent* event, bool& pressed) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressed = event->type() == QEvent::MouseButtonPress;
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    return std::exchange(pressed, false) && release->button() == Qt::LeftButton &&
           static_cast<QWidget*>(label)->rect().contains(release->position().toPoint());
}

// The memo was designed to show four whole lines; the text's margin shrinks
// until they fit, at most to none.
void FitFourLines(QPlainTextEdit& memo) {
    const int line = static_cast<int>(std::ceil(QFontMetricsF(memo.font()).lineSpacing()));
    const int inside = memo.height() - 2 * memo.frameWidth();
    const qreal margin = memo.document()->documentMargin();
    memo.document()->setDocumentMargin(std::clamp<qreal>((inside - 4 * line) / 2, 0, margin));
}

} // namespace

TApieForma::TApieForma(Notifier& notifier, QWidget* parent)
    : DialogForm(parent), Ui::TApieForma(), OpenUrl(&QDesktopServices::openUrl),
      ApieTimer(new QTimer(this)), DidelioBegimoSarasas(Bitmaps::BigRunning), notifier_(notifier) {
    ApieTimer->setInterval(100);
}

void TApieForma::BuildControls() {
    setupUi(this);
    setFixedSize(width(), height());
    MashimarImage->setPicture(BitmapResource::Load(QLatin1String(Bitmaps::Design.stem)));
    LogoImage->setPixmap(TransparentLogo());
    FitFourLines(*DescriptionMemo);
    // The addresses are settings of the build; each label is as wide as its text.
    for (auto [label, text] : {std::pair(EmailLabel, kEmail), std::pair(wwwLabel, kWebAddress)}) {
        label->setText(text);
        label->resize(label->sizeHint().width(), label->height());
        label->installEventFilter(this);
    }

    connect(ApieTimer, &QTimer::timeout, this, &TApieForma::ApieTimerTimer);
    connect(OKButton, &QPushButton::clicked, this, &TApieForma::OKButtonClick);

    // If loading the frames fails, the dialog still exists and the error is shown.
    Application::RunReported([this] { FormCreate(); });
}

// Until the first tick the picture shows the design bitmap with frame 0 on it.
void TApieForma::FormCreate() {
    DidelioBegimoSarasas.LoadSeries(Bitmaps::BigRunning);
    DidelioBegimoSarasas.Draw(MashimarImage->picture(), 0, 0, 0);
}

// The text, the frame counter and the position start afresh at every show.
void TApieForma::FormShow() {
    ApieKadras = 0;
    DescriptionMemo->clear();
    DescriptionMemo->appendPlainText(
        tr("Path finding algorithms are used for robotic navigation, route "
           "optimization and other applications."));
    DescriptionMemo->appendPlainText(
        tr("The program demonstrates Orvanta. It uses Depth-First Search algorithm with "
           "Backtracking and has two optional heuristic optimizations: Least Square Method for "
           "direction estimation at every search tree node and elimination of small loops."));
    DescriptionMemo->moveCursor(QTextCursor::Start);
    ApieTimer->start();
}

// Closing, by OK or by the close box, hides the dialog and stops the sprite.
void TApieForma::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TApieForma::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        close();
        return;
    }
    DialogForm::keyPressEvent(event);
}

void TApieForma::FormClose() {
    ApieTimer->stop();
}

// Draws frame ApieKadras over the dialog's background; the frames repeat 0 to 3.
void TApieForma::ApieTimerTimer() {
    QImage& picture = MashimarImage->picture();
    QPainter(&picture).fillRect(QRect(0, 0, Bitmaps::BigRunning.width, Bitmaps::BigRunning.height),
                                palette().color(QPalette::Window));
    DidelioBegimoSarasas.Draw(picture, 0, 0, ApieKadras);
    if (++ApieKadras > 3)
        ApieKadras = 0;
    MashimarImage->Refresh();
}

void TApieForma::OKButtonClick() {
    close();
}

bool TApieForma::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EmailLabel && IsClick(watched, event, linkPressed_))
        EmailLabelClick();
    else if (watched == wwwLabel && IsClick(watched, event, linkPressed_))
        wwwLabelClick();
    return QWidget::eventFilter(watched, event);
}

void TApieForma::EmailLabelClick() {
    if (!OpenUrl(QUrl(QStringLiteral("mailto:") + kEmail)))
        notifier_.ShowMessage("Unable to start mail client.");
}

void TApieForma::wwwLabelClick() {
    if (!OpenUrl(QUrl::fromUserInput(kWebAddress)))
        notifier_.ShowMessage("Unable to start web browser.");
}
