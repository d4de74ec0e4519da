// SPDX-License-Identifier: MIT
#include "ui/gettingstarted/GettingStartedForm.h"

#include <QKeyEvent>

namespace {

// One step of the page: its heading, its text and its picture's resource.
struct Step {
    // Heading and text hold the source strings, which Page passes to tr as lookup keys, so
    // rewording one also detaches it from its existing translations.
    const char* heading;
    const char* text;
    // A file name below :/gettingstarted/, or null for a step without a picture.
    const char* picture;
};

// The texts are looked up when the page is made, in the language then in use.
constexpr Step kSteps[] = {
    {QT_TRANSLATE_NOOP("GettingStartedForm", "1. Draw walls"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "The program starts in Mode > Map editor: click a cell to make it a wall, "
                       "click it again to clear it. File > Open loads a maze, File > Save keeps "
                       "yours."),
     "draw.png"},
    {QT_TRANSLATE_NOOP("GettingStartedForm", "2. Find a path"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "Choose Mode > Orvanta, click the start and then the destination. The "
                       "program searches a path between them and says how long it is."),
     nullptr},
    {QT_TRANSLATE_NOOP("GettingStartedForm", "3. Watch the walk"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "The creature walks the path to the carrot, and the path stays drawn. "
                       "Options > Program settings sets the speeds and the search's two aids."),
     "walk.png"},
    {QT_TRANSLATE_NOOP("GettingStartedForm", "4. Step through the search"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "Tools > Search inspector (Ctrl+I) replays the last search step by step, "
                       "with its pseudocode and what it keeps in memory."),
     "inspector.png"},
    {QT_TRANSLATE_NOOP("GettingStartedForm", "5. Race the searches"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "Tools > Race searches (Ctrl+R) runs several searches on the same maze side "
                       "by side and ranks them."),
     "race.png"},
    {QT_TRANSLATE_NOOP("GettingStartedForm", "6. Try the examples"),
     QT_TRANSLATE_NOOP("GettingStartedForm",
                       "File > Examples opens ready mazes, each with a short text that says what "
                       "to look for and buttons that open it in the tools."),
     "examples.png"},
};

} // namespace

// Qt::Window gives the page a window of its own even though it has a parent, which still owns it.
// setupUi must come first, since it creates PageText and CloseButton. The text is filled in once,
// here.
GettingStartedForm::GettingStartedForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    PageText->setHtml(Page());
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// The steps appear in the order of kSteps, and their numbers are part of the headings, so
// reordering the array means renumbering those strings too.
QString GettingStartedForm::Page() {
    QString page;
    for (const Step& step : kSteps) {
        // Escaping comes after translation, so a translated text cannot break the markup either:
        // "Mode > Map editor" becomes "Mode &gt; Map editor". Passing both strings to one arg call
        // keeps a place marker inside the heading from being replaced by the text.
        page += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(tr(step.heading).toHtmlEscaped(), tr(step.text).toHtmlEscaped());
        // Step 2 has a null picture and gets no image paragraph; "draw.png" becomes
        // ":/gettingstarted/draw.png".
        if (step.picture)
            page += QStringLiteral("<p><img src=\":/gettingstarted/%1\"></p>")
                        .arg(QLatin1String(step.picture));
    }
    return page;
}

// Escape closes the page from wherever the focus is, as in a dialog; Enter
// that the text leaves presses Close.
void GettingStartedForm::keyPressEvent(QKeyEvent* event) {
    // Escape held with a modifier such as Shift is not taken here and goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter on the numeric keypad carries KeypadModifier, so that one modifier is masked out.
    // Ctrl+Enter still has a bit left and falls through.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Clicking the button, instead of calling close directly, keeps the key on the same route
        // as the mouse, through whatever is connected to clicked.
        CloseButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
