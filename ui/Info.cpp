// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Info.h"

#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QDate>

#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

QString HelpHeading(const QString& version, QDate released)
{
    return QStringLiteral("Velomira36  -  versie %1 voor de Linux-desktop  (%2)")
        .arg(version, released.toString(QStringLiteral("dd.MM.yyyy")));
}

QStringList HelpText()
{
    return {
        HelpHeading(QStringLiteral(VELOMIRA_VERSION), QDate::fromString(QStringLiteral(VELOMIRA_RELEASE_DATE), Qt::ISODate)),
        QString(),
        QStringLiteral(" -- START -- Kies een kaart:"),
        QStringLiteral("Kies in elk van de drie vakjes bovenaan een kaart met de muis, of typ het nummer van de kaart: het vakje vult de naam dan zelf aan. De nummers 1 tot en met 9 beginnen met een 0 (typ 0 en 5 voor 05) Boom). Kies daarna in het rechtervakje een van de 7 kaartspellen van elk 36 kaarten. Bij de Mystieke LeNormand en de Tarot van ISIS geven de kaarten extra hints: laat de muis even op een plaatje rusten. Met \"Rnd\" trekt het programma zelf drie verschillende kaarten."),
        QString(),
        QStringLiteral("Met de knoppen kopieert u de namen van de legging naar het klembord; plak ze daarna met Ctrl+V in een ander programma. U kunt de legging ook met \"Bewaren\" opslaan in een lijst op de schijf."),
        QString(),
        QStringLiteral("Bewaren / Openen:"),
        QStringLiteral("Een nieuwe legging wordt in een lijst bewaard, met een eigen opmerking en/of de voorgestelde tekst met de namen van de getrokken kaarten. \"Openen\" opent de geschiedenislijst; daaruit kiest u een legging."),
        QString(),
        QStringLiteral("Geschiedenis Lijst:"),
        QStringLiteral("De lijst is een gewoon tekstbestand. Dubbelklik op een regel om die legging in het hoofdvenster te openen. Een bewaarde tekst kunt u kiezen en aanpassen, maar de laatste 11 tekens van een regel zijn de kaartcode: laat die ongemoeid. Een of meer regels kunnen worden gewist; met de knop Herstel maakt u een wissen of een wijziging weer ongedaan. De lijst toont alle kaartspellen of een enkel spel. Alleen een enkele keuze kan worden aangepast; meerdere regels wissen kan alleen zolang alle spellen getoond worden. De lijst kan naar het klembord worden gekopieerd. \"Analyse\" telt en sorteert de getrokken LeNormand kaarten; \"Zoekop\" zoekt een combinatie van nummers of een of meer woorden."),
        QString(),
        QStringLiteral("Telling:"),
        QStringLiteral("De vierde kaart is het totaal van de eerste drie (min 36 waar nodig). Daarna worden de tien kaarten uitgeteld: kaart 1 van rij 2 is kaart 1 plus kaart 2 van rij 1, kaart 2 van rij 2 is kaart 2 plus kaart 3, en zo verder tot de onderste kaart. De Magic Card, de elfde kaart, is het totaal van alle tien."),
        QString(),
        QStringLiteral("Methode van optellen:"),
        QStringLiteral("Een uitkomst boven 36 wordt met 36 verminderd, zo vaak als nodig: 53 wordt 17 en 94 wordt 22. Een oudere methode telde de cijfers op (53 gaf 8); die kwam nooit boven 18 en is daarom vervallen."),
        QString(),
        QStringLiteral("I Tjing - Pruimenbloesem methode:"),
        QStringLiteral("Bij elke optelling kan een getal uit de tijd worden opgeteld. Toekomst: jaardier + Chinese maand + dag + tijdvak van twee uur. Jaarkaart: het jaargetal.  Maandkrt: jaargetal + maand. Velomira (dagkaart): jaargetal + maand + dag. Met \"Getal:\" telt u in plaats daarvan een eigen getal (0 tot 999) op."),
        QString(),
        QStringLiteral("Afbeelding maken:"),
        QStringLiteral("De knop met de ster kopieert een afbeelding van het venster naar het klembord; plak die met Ctrl+V. De knoppen komen niet op de afbeelding."),
        QString(),
        QStringLiteral("Sneltoetsen Hoofdvenster:"),
        QStringLiteral("Pijltjes omhoog en omlaag: door de kaartnamen bladeren."),
        QStringLiteral("Pijltjes links en rechts: naar het vorige of volgende vakje."),
        QStringLiteral("Plus van het numerieke toetsenblok: wisselen tussen 4 en 10 kaarten (klein of groot venster)."),
        QStringLiteral("Spatiebalk: toon de Magic Card."),
        QStringLiteral("Ctrl+I, of rechtsklik op een plaatje: Kaartinfo, alles wat het programma van die kaart weet (PgUp en PgDn: de vorige en volgende kaart van het spel)."),
        QStringLiteral("Alt+B: bewaren.  Alt+O: lijst openen.  Esc: programma stoppen."),
        QString(),
        QStringLiteral("Sneltoetsen Geschiedenislijst:"),
        QStringLiteral("Pijltjes: door de lijst lopen.  Enter: de gekozen regel openen."),
        QStringLiteral("Dubbelklik: de regel openen."),
        QString(),
        QStringLiteral("< Bronnen: >"),
        QStringLiteral("De plaatjes van de zeven kaartspellen zijn voor dit programma getekend, naar de bekende indeling van elk spel: LeNormand, Mystieke LeNormand, Tarot van ISIS, Kipper, Zigeuner, Lady Lorelei en Petit Cartomancien. De getallen van de tijd volgen de pruimenbloesem-numerologie uit de traditie van de I Tjing (Mei Hua Yi Shu)."),
        QString(),
        QStringLiteral("----------------------------------------"),
        QStringLiteral("History"),
        QStringLiteral("18.0  Eerste uitgave voor de Linux-desktop: zeven kaartspellen, getelde legging van tien kaarten, Magic Card en pruimenbloesem-getal."),
    };
}

THelpInf::THelpInf(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpInf"));
    setWindowTitle(QStringLiteral("Help Info"));
    setFixedSize(433, 464);
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Narrower than 441 so its scroll bar stays inside the window.
    Memo1->setGeometry(8, 8, 417, 425);
    Memo1->setReadOnly(true);
    // Not a tab stop, but a click gives it the keys, so Ctrl+C copies and PgUp/PgDn scroll.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    BitBtn1 = new QPushButton(QStringLiteral("Sluiten"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(352, 439, 75, 25);
    BitBtn1->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::hide);
}

void THelpInf::showCentredOn(const QWidget* owner)
{
    // Laying out the text costs the start of the program a few per cent; few starts open the help.
    if (Memo1->document()->isEmpty())
        Memo1->setPlainText(HelpText().join(u'\n'));
    const auto place = [&] {
        const QPoint centre = owner->frameGeometry().center();
        const QSize size = frameGeometry().size();
        PlaceOnScreen(this, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), owner);
    };
    if (owner)
        place();
    show();
    if (owner)
        place(); // again, with the frame the window now has
    raise();
    activateWindow();
}

} // namespace ui
