// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Info.h"

#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QDate>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace ui {

// Builds the Dutch help text and shows it in a window of its own that is hidden rather than
// destroyed. The heading function formats a version and a date, the list function puts that
// heading above the fixed paragraphs, and the window joins the list into one document. The
// constructor only lays out the controls; the text is filled in at the first showCentredOn, so
// callers open the window through that method and not through a bare show(). Later calls reuse the
// same document and only place the window and bring it forward.
QString HelpHeading(const QString& version, QDate released)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the version
    // text is not taken for a placeholder. An invalid date formats as an empty string, which
    // leaves "()" at the end of the heading.
    return QStringLiteral("Velomira36  -  versie %1 voor de Linux-desktop  (%2)")
        .arg(version, released.toString(QStringLiteral("dd.MM.yyyy")));
}

// Each entry is one paragraph without line breaks of its own, and an empty QString is a blank
// line; the window does the wrapping. Many of the shortcuts described here are bound in the tables
// of ui/Keys.cpp. Nothing links the two, so a key changed there has to be changed here by hand.
QStringList HelpText()
{
    // Both macros must expand to string literals, because QStringLiteral puts a prefix on them.
    // The release date is read as year-month-day; another form gives an invalid date and so an
    // empty one in the heading.
    return {
        HelpHeading(QStringLiteral(VELOMIRA_VERSION), QDate::fromString(QStringLiteral(VELOMIRA_RELEASE_DATE), Qt::ISODate)),
        QString(),
        QStringLiteral(" -- START -- Kies een kaart:"),
        QStringLiteral("Kies in elk van de drie vakjes bovenaan een kaart met de muis, of typ het nummer van de kaart, met of zonder 0 ervoor (5 of 05 voor 05) Boom), of het begin van de naam (hart voor 24) Hart): het vakje vult de naam dan zelf aan. Kies daarna in het rechtervakje een van de 7 kaartspellen van elk 36 kaarten. Bij de Mystieke LeNormand en de Tarot van ISIS geven de kaarten extra hints: laat de muis even op een plaatje rusten. Met \"Rnd\" trekt het programma zelf drie verschillende kaarten."),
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
        QStringLiteral("Tab en Shift+Tab: naar de volgende of vorige knop.  Spatiebalk of Enter: de knop, het vinkje of het rondje met de focus indrukken."),
        QStringLiteral("Alt+4 of de plus van het numerieke toetsenblok: wisselen tussen 4 en 10 kaarten (klein of groot venster)."),
        QStringLiteral("Spatiebalk (niet op een knop) of Alt+M: toon de Magic Card."),
        QStringLiteral("Ctrl+I, of rechtsklik op een plaatje: Kaartinfo, alles wat het programma van die kaart weet (PgUp en PgDn: de vorige en volgende kaart van het spel)."),
        QStringLiteral("Alt+B: bewaren.  Alt+O: lijst openen.  Esc: programma stoppen."),
        QStringLiteral("Alt+K: tekst kopiëren.  Alt+T: tekst van de 4 kaarten kopiëren (klein venster).  Alt+A: afbeelding kopiëren."),
        QStringLiteral("Alt+R: nieuwe kaarten trekken.  Alt+W: Rnd.Trefwoord.  Alt+N: X, de kaartnamen terug."),
        QStringLiteral("Alt+6: 6-Kaart aan of uit.  Alt+G: eigen getal.  F1: deze help."),
        QString(),
        QStringLiteral("Sneltoetsen Geschiedenislijst:"),
        QStringLiteral("Pijltjes: door de lijst lopen.  Enter: de gekozen regel openen."),
        QStringLiteral("Dubbelklik: de regel openen."),
        QStringLiteral("Del: Wis Selectie.  F2: Bewerk Opm.  Ctrl+Z: Herstel.  Ctrl+F: Zoekop, en Reset tijdens het zoeken."),
        QStringLiteral("Alt+K: Kopieer Lijst.  Alt+W: Wis Lijst.  Alt+A: Analyse.  Alt+S of Esc: Sluit."),
        QStringLiteral("In de Analyse: Alt+K: Kopieer.  Alt+F: Filter Jaar.  Alt+V en Alt+N: het vorige en het volgende jaar.  Enter of Esc: Sluit."),
        QStringLiteral("In deze help: Page Up en Page Down, de pijltjes en Ctrl+Home en Ctrl+End bladeren.  Tab: naar Sluiten.  Esc: help sluiten."),
        QStringLiteral("In het Magic Card venster: Esc sluit het."),
        QString(),
        QStringLiteral("< Bronnen: >"),
        QStringLiteral("De plaatjes van de zeven kaartspellen zijn voor dit programma getekend, naar de bekende indeling van elk spel: LeNormand, Mystieke LeNormand, Tarot van ISIS, Kipper, Zigeuner, Lady Lorelei en Petit Cartomancien. De getallen van de tijd volgen de pruimenbloesem-numerologie uit de traditie van de I Tjing (Mei Hua Yi Shu)."),
        QString(),
        QStringLiteral("----------------------------------------"),
        QStringLiteral("History"),
        QStringLiteral("18.0  Eerste uitgave voor de Linux-desktop: zeven kaartspellen, getelde legging van tien kaarten, Magic Card en pruimenbloesem-getal."),
    };
}

// Qt::Dialog makes this a separate window even with a parent, which still owns and deletes it.
// CustomizeWindowHint drops the default decorations, so only the title and the close button are
// asked for.
THelpInf::THelpInf(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpInf"));
    setWindowTitle(QStringLiteral("Help Info"));
    // The child positions below are absolute and rely on this size: the text ends at 8 + 417 = 425
    // of 433 across, and the button at 439 + 25 = 464, the full height.
    setFixedSize(433, 464);
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));

    // Created before the button because Qt's default tab order follows the order of creation.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Narrower than 441 so its scroll bar stays inside the window.
    Memo1->setGeometry(8, 8, 417, 425);
    // setReadOnly replaces the text interaction flags, so it has to come before they are set
    // below; called afterwards it would take keyboard selection away again.
    Memo1->setReadOnly(true);
    // A tab stop with a caret, the window's first: the keys scroll it (PgUp/PgDn, the
    // arrows, Ctrl+Home/End), Ctrl+C copies, and a screen reader reads the line the caret is on.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    // Keyboard selection is what gives a read-only text its caret. Leaving out the editable flag
    // keeps it read-only.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setAccessibleName(QStringLiteral("Helptekst"));
    // A scroll bar that is always there keeps the wrapping width the same whatever the length of
    // the text.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    BitBtn1 = new QPushButton(QStringLiteral("Sluiten"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(352, 439, 75, 25);
    BitBtn1->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    // Hiding keeps the document, the caret and the scroll position for the next time the help is
    // opened.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::hide);
    // A plain QWidget, unlike QDialog, does not handle Esc itself. The shortcut's default context
    // is the whole window, so it works from the text and from the button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

// With a null owner the position is left to the window system. A window that is already open is
// centred on the owner again.
void THelpInf::showCentredOn(const QWidget* owner)
{
    // Laying out the text costs the start of the program a few per cent; few starts open the help.
    if (Memo1->document()->isEmpty()) {
        // The list is never empty, so this runs once for each window object.
        Memo1->setPlainText(HelpText().join(u'\n'));
        Memo1->setFocus(); // the text first: a reader starts there, "Sluiten" is a Tab away
    }
    // Sizes are read at each call, since the frame is not known before the first show. With the
    // owner's centre at (960, 540) and a bare 433 x 464 window, the corner is (960 - 216, 540 -
    // 232) = (744, 308); a title bar of 30 pixels makes the height 494 and moves y to 293.
    const auto place = [&] {
        const QPoint centre = owner->frameGeometry().center();
        const QSize size = frameGeometry().size();
        PlaceOnScreen(this, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), owner);
    };
    // Placing before show() keeps the window from appearing somewhere else first and then jumping.
    if (owner)
        place();
    show();
    if (owner)
        place(); // again, with the frame the window now has
    // show() does nothing for a window that is already visible, so one lying behind others needs
    // these two calls to come forward and get the keyboard.
    raise();
    activateWindow();
}

} // namespace ui
