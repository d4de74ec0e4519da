// SPDX-License-Identifier: MIT
#include "ui/inspector/AnimationExport.h"

#include "platform/ProgramMessages.h"
#include "platform/SaveFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace AnimationExport {

// Free functions have no tr of their own, so the strings name their translation context
// explicitly, here and below.
QString AskPath(QWidget* parent) {
    return AskSaveFileName(parent,
                           QCoreApplication::translate("AnimationExport", "Export animation"),
                           QCoreApplication::translate("AnimationExport", "GIF animations (*.gif)"),
                           QStringLiteral("gif"));
}

// Runs write to its end before returning, handing it a callback that reports progress and returns
// false once the user has cancelled. The callback refers to the local dialog, so write must not
// keep it for later use.
AnimationWriter::Result
Write(QWidget* parent, const QString& path, int frames,
      const std::function<AnimationWriter::Result(const AnimationWriter::Progress&)>& write) {
    // The maximum is provisional until the first report brings the real total: 40 frames give 80,
    // and 0 frames give 2, because a range of 0 to 0 would show a busy bar.
    QProgressDialog progress(QCoreApplication::translate("AnimationExport", "Writing %1\u2026")
                                 .arg(QDir::toNativeSeparators(path)),
                             QCoreApplication::translate("AnimationExport", "Cancel"), 0,
                             2 * std::max(1, frames), parent);
    progress.setWindowTitle(parent->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A short export that is expected to finish within half a second shows no dialog.
    progress.setMinimumDuration(500);
    // With these left on, reaching the maximum would reset and hide the dialog, although write may
    // still be working.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const AnimationWriter::Result result = write([&progress](int done, int total) {
        // The maximum is set before the value, so that a value above the old maximum falls within
        // the range.
        progress.setMaximum(total);
        progress.setValue(done);
        // Once shown, the modal progress dialog lets its Cancel through;
        // before, nothing the user does reaches the windows.
        if (!progress.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Asked last, so that a Cancel handled during setValue already stops the work at this
        // report.
        return !progress.wasCanceled();
    });
    progress.close();
    return result;
}

// An empty string means that the file was written and there is nothing to tell the user.
QString Outcome(const AnimationWriter::Result& result) {
    switch (result.outcome) {
    case AnimationWriter::Outcome::Written:
        break;
    case AnimationWriter::Outcome::Cancelled:
        return QCoreApplication::translate("AnimationExport",
                                           "The export was cancelled: no file was written.");
    case AnimationWriter::Outcome::Failed:
        return QCoreApplication::translate("AnimationExport",
                                           "The animation could not be written: %1")
            .arg(ProgramMessages::Translate(result.error));
    }
    return QString();
}

// Keeps first from exceeding last by dragging the other box along: with 5 to 8, raising first to
// 10 moves last to 10. The handler of last then sets first to 10, which it already is, so no
// further signal follows. The button and both boxes are captured by reference and must live as
// long as the connections.
void KeepRange(QRadioButton& range, QSpinBox& first, QSpinBox& last) {
    QObject::connect(&first, &QSpinBox::valueChanged, &first, [&range, &last](int value) {
        range.setChecked(true);
        last.setValue(std::max(last.value(), value));
    });
    QObject::connect(&last, &QSpinBox::valueChanged, &last, [&range, &first](int value) {
        range.setChecked(true);
        first.setValue(std::min(first.value(), value));
    });
}

// Fits the height to text that wraps: activate brings the layout up to date, then the height
// needed at its minimum width becomes the dialog's minimum. Without a layout only adjustSize acts.
void FitLines(QWidget& dialog) {
    if (QLayout* box = dialog.layout()) {
        dialog.setMinimumHeight(0);
        box->activate();
        dialog.setMinimumHeight(box->totalHeightForWidth(box->totalMinimumSize().width()));
    }
    dialog.adjustSize();
}

} // namespace AnimationExport
