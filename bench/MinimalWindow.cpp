// SPDX-License-Identifier: MIT
// The smallest Qt program like ours: a window with a menu bar showing a
// 640 x 480 picture. Start-up time and memory are measured against it.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    for (const char* title : {"File", "Mode", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    QImage picture(640, 480, QImage::Format_RGB888);
    picture.fill(Qt::white);
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(QPixmap::fromImage(picture));
    window.setCentralWidget(label);
    window.resize(627, 435);
    window.show();
    return QApplication::exec();
}
