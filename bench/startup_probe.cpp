// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, ending once its first complete layout is painted on the window.
#include "bench/first_paint.h"
#include "ui/Velomira36.h"

#include <memory>

int main(int argc, char* argv[])
{
    std::unique_ptr<bench::QuitAfterFirstPaint> quit;
    return ui::RunProgram(argc, argv, [&quit](ui::Velomira36& program) {
        quit = std::make_unique<bench::QuitAfterFirstPaint>(program.Form1);
    });
}
