#include "ui/TApieForma.h"

#include "model/Notifier.h"
#include "platform/Application.h"
#include "platform/BitmapResource.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTimer>

namespace {

const QString kEmail = QStringLiteral(ORVANTA_CONTACT_EMAIL);
const QString kWebAddress = QStringLiteral(ORVANTA_WEB_ADDRESS);

// The logo's background, the colour of its bottom-left pixel, lets the
// dialog's own show through.
QPixmap TransparentLogo() {
    QPixmap logo(QStringLiteral(":/") + QLatin1String(Bitmaps::Logo.stem));
    const QImage image = logo.toImage();
    logo.setMask(logo.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return logo;
}

// A left button released over the label that it was pressed on.
bool IsClick(QObject* label, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    return release->button() == Qt::LeftButton &&
           static_cast<QWidget*>(label)->rect().contains(release->position().toPoint());
}

} // namespace

TApieForma::TApieForma(Notifier& notifier, QWidget* parent)
    : DialogForm(parent), OpenUrl(&QDesktopServices::openUrl), ApieTimer(new QTimer(this)),
      DidelioBegimoSarasas(Bitmaps::BigRunning), notifier_(notifier) {
    setupUi(this);
    setFixedSize(width(), height());
    ApieTimer->setInterval(100);
    MashimarImage->setPicture(BitmapResource::Load(QLatin1String(Bitmaps::Design.stem)));
    LogoImage->setPixmap(TransparentLogo());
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
        QStringLiteral("Path finding algorithms are used for robotic navigation, route "
                       "optimization and other applications."));
    DescriptionMemo->appendPlainText(QStringLiteral(
        "The program demonstrates Orvanta. It uses Depth-First Search algorithm with "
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
    if (watched == EmailLabel && IsClick(watched, event))
        EmailLabelClick();
    else if (watched == wwwLabel && IsClick(watched, event))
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
