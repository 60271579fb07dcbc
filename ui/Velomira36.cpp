// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira36.h"

#include "ui/Analyse.h"
#include "ui/History.h"
#include "ui/Info.h"
#include "ui/MCard.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QStyleFactory>

namespace ui {

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Velomira36"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadFonts();
}

Velomira36::Velomira36(FormServices services)
    : Form1(new TForm1(std::move(services)))
    // The other windows belong to the main window, so they go with it and never keep the program alive.
    , AboutBox(new TAboutBox(Form1))
    , HelpInf(new THelpInf(Form1))
    , Verleden(new TVerleden(Form1, Form1))
    , AnalyseBox(new TAnalyseBox(
          AnalyseServices{Form1->services().listFolder, Form1->services().showMessage, Form1->services().askText},
          Form1))
{
    QObject::connect(Form1, &TForm1::magicCardChanged, AboutBox, &TAboutBox::showMagicCard);
    QObject::connect(Form1, &TForm1::magicCardRequested, AboutBox, &TAboutBox::showWindow);
    QObject::connect(Form1, &TForm1::magicCardCloseRequested, AboutBox, &QWidget::close);
    QObject::connect(Form1, &TForm1::helpRequested, HelpInf, [this] { HelpInf->showCentredOn(Form1); });
    Form1->setHistory(Verleden);
    QObject::connect(Verleden, &TVerleden::analyseRequested, AnalyseBox,
                     [this] { AnalyseBox->showAnalysis(Verleden->listTotal()); });
    QObject::connect(AnalyseBox, &TAnalyseBox::closed, Verleden, [this] {
        Verleden->show();
        Verleden->raise();
        Verleden->activateWindow();
    });
}

Velomira36::~Velomira36()
{
    delete Form1;
}

void Velomira36::show()
{
    Form1->show();
}

} // namespace ui
