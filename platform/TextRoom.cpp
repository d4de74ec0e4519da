// SPDX-License-Identifier: MIT
#include "platform/TextRoom.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

void TextRoom::SetLabels(const std::vector<QLabel*>& labels) {
    for (QLabel* label : labels_)
        label->removeEventFilter(this);
    labels_ = labels;
    for (QLabel* label : labels_)
        label->installEventFilter(this);
    Update();
}

void TextRoom::SetTexts(const QStringList& texts) {
    texts_ = texts;
    Update();
}

bool TextRoom::eventFilter(QObject* watched, QEvent* event) {
    // A new width may wrap the texts into more or fewer lines.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        Update();
    return QObject::eventFilter(watched, event);
}

void TextRoom::Update() {
    // A label's height for a text of its own is what a label like it, with
    // that text, asks of its layout: the probe wraps and measures as it does.
    int height = 0;
    QLabel probe;
    for (const QLabel* label : labels_) {
        probe.setFont(label->font());
        probe.setWordWrap(label->wordWrap());
        probe.setMargin(label->margin());
        probe.setIndent(label->indent());
        probe.setContentsMargins(label->contentsMargins());
        probe.setTextFormat(label->textFormat());
        for (const QString& text : texts_) {
            probe.setText(text);
            height = std::max(height, probe.heightForWidth(label->width()));
        }
    }
    height_ = height;
    for (QLabel* label : labels_)
        if (label->minimumHeight() != height)
            label->setMinimumHeight(height);
}
