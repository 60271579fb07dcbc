// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does before it shows something: one empty window, painted once.
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(464, 671);
    const bench::QuitAfterFirstPaint quit(&window);
    window.show();
    return QApplication::exec();
}
