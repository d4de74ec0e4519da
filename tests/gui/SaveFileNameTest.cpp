// SPDX-License-Identifier: MIT
#include "platform/SaveFileName.h"
#include "platform/FileAction.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Calls `act` once with the modal window of type T when it is shown, from
// the event loop that shows it; polling ends with `owner`.
template <typename T> void WhenShown(QObject* owner, std::function<void(T*)> act) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            act(window);
        }
    });
    poll->start(10);
}

// Presses the dialog's Save button, as the user does.
void Save(QFileDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Save)->click();
}

class SaveFileNameTest : public ::testing::Test {
  protected:
    // Qt's own dialog, which a test can type into on every platform.
    SaveFileNameTest() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    ~SaveFileNameTest() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    void Touch(const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }

    QTemporaryDir folder;
};

// The suffix is added to a typed name before the dialog checks for an
// existing file: replacing "anim.gif" is asked about when "anim" is typed,
// and refusing keeps the dialog open; a name with the suffix, or a new one,
// is taken as it is, without a question.
TEST_F(SaveFileNameTest, TheSuffixIsAddedBeforeReplacingIsAskedAbout) {
    Touch(QStringLiteral("anim.gif"));
    const struct {
        QString typed;
        QString chosen;
        bool asked;
    } cases[] = {
        {"anim", "anim.gif", true},
        {"anim.gif", "anim.gif", true},
        {"fresh", "fresh.gif", false},
        {"still.GIF", "still.GIF", false},
    };
    for (const auto& c : cases) {
        QStringList questions;
        QObject polls;
        WhenShown<QFileDialog>(&polls, [&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Export animation");
            EXPECT_EQ(dialog->nameFilters(), QStringList{"GIF animations (*.gif)"});
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(folder.filePath(c.typed));
            // First No, which leaves the dialog open, then Yes.
            WhenShown<QMessageBox>(&polls, [&, dialog](QMessageBox* question) {
                questions << question->text();
                question->button(QMessageBox::No)->click();
                WhenShown<QMessageBox>(&polls, [&](QMessageBox* again) {
                    questions << again->text();
                    again->button(QMessageBox::Yes)->click();
                });
                QTimer::singleShot(0, dialog, [dialog] { Save(dialog); });
            });
            Save(dialog);
        });
        const QString chosen =
            AskSaveFileName(nullptr, QStringLiteral("Export animation"),
                            QStringLiteral("GIF animations (*.gif)"), QStringLiteral("gif"));
        EXPECT_EQ(chosen.toStdString(), folder.filePath(c.chosen).toStdString());
        if (c.asked) {
            ASSERT_EQ(questions.size(), 2) << c.typed.toStdString();
            EXPECT_TRUE(questions[0].startsWith(c.chosen)) << questions[0].toStdString();
        } else {
            EXPECT_TRUE(questions.isEmpty()) << c.typed.toStdString();
        }
    }
    QFile old(folder.filePath(QStringLiteral("anim.gif")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// A save command asks before replacing only when told to (Save picture…),
// with the suffix added first; the maze's Save does not ask.
TEST_F(SaveFileNameTest, AFileCommandAsksBeforeReplacingWhenToldTo) {
    Touch(QStringLiteral("picture.png"));
    for (const bool ask : {true, false}) {
        FileAction action(QFileDialog::AcceptSave, nullptr);
        action.setFilter(QStringLiteral("PNG images (*.png)"));
        action.setDefaultSuffix(QStringLiteral("png"));
        action.setAskBeforeReplacing(ask);
        QStringList chosen;
        QObject::connect(&action, &FileAction::accepted,
                         [&chosen](const QString& name) { chosen << name; });
        bool asked = false;
        QObject polls;
        WhenShown<QFileDialog>(&polls, [&](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(folder.filePath(QStringLiteral("picture")));
            WhenShown<QMessageBox>(&polls, [&asked](QMessageBox* question) {
                asked = true;
                question->button(QMessageBox::Yes)->click();
            });
            Save(dialog);
        });
        action.Execute();
        EXPECT_EQ(asked, ask);
        EXPECT_EQ(chosen, QStringList{folder.filePath(QStringLiteral("picture.png"))}) << ask;
    }
}

// Cancelling chooses nothing.
TEST_F(SaveFileNameTest, CancellingChoosesNothing) {
    QObject polls;
    WhenShown<QFileDialog>(&polls, [](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(AskSaveFileName(nullptr, QString(), QStringLiteral("PNG pictures (*.png)"),
                              QStringLiteral("png")),
              QString());
}

} // namespace
