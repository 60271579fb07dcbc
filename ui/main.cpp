// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velomira36"));
    ui::TForm1 form;
    form.show();
    return app.exec();
}
