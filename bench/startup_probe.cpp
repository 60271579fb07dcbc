// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, ending once its first complete layout is painted on the window.
#include "bench/first_paint.h"
#include "ui/FontConfigWarmUp.h"
#include "ui/Velomira36.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    ui::PrepareApplication();
    ui::Velomira36 program;
    const bench::QuitAfterFirstPaint quit(program.Form1);
    program.show();
    return QApplication::exec();
}
