// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does before it shows something: one empty window, painted once.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &app, [&] {
        window.repaint();
        QApplication::quit();
    });
    return QApplication::exec();
}
