// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: their places, fonts, colours and connections.
#include "ui/main/Velomira.h"

#include "catalogue/data.h"
#include "ui/Buttons.h"
#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/Theme.h"
#include "ui/main/BlossomChoice.h"
#include "ui/main/CardBoard.h"
#include "ui/main/CardComboBox.h"
#include "ui/main/CardMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <iterator>
#include <string_view>

namespace ui {

namespace {

// A card name too long for its box ("03) Relatie+Huw.") is drawn narrower, whole.
void FitBoxText(QComboBox* box)
{
    // The box must be editable, since QComboBox::lineEdit() returns null for one that is not, and
    // the lambda and the connection below both use the edit.
    QLineEdit* edit = box->lineEdit();
    // The fit starts from the box's own font, which is not changed here, and not from the edit's
    // current one. So a short name that follows a long one is not measured in the font already
    // narrowed for the long name.
    const auto fit = [box, edit](const QString& text) {
        // The edit keeps a margin of 2 pixels on either side of its text.
        const QFont font = FittingFont(box->font(), text, edit->width() - 4);
        if (edit->font() != font)
            edit->setFont(font);
    };
    // A change of text is the only thing that fits the font again; code that changes the box's
    // font or width has to set a text afterwards. The edit is also the context of the connection,
    // so the lambda, which keeps plain pointers, ends with it.
    QObject::connect(edit, &QLineEdit::textChanged, edit, fit);
}

// Flat buttons never take the focus; the others only by a click unless they are tab stops.
constexpr ButtonKind Flat{.focus = Qt::NoFocus, .flat = true};
// StrongFocus takes the focus by the Tab key as well as by a click. Give it to a button that also
// stands in the tab order of connectControls().
constexpr ButtonKind TabStop{.focus = Qt::StrongFocus};

} // namespace

// The steps depend on each other: buildBlossomChoice() hands on ComboBox4 and btOpenen, so the
// boxes and the file buttons must exist by then, and connectControls() uses the pointers set by
// the steps before it and has to stay last.
void TForm1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("36 Velomirajes vs 18.0"));
    // The controls stand at fixed pixel places with no layout to move them, so the size is fixed
    // too. The outermost one, btSluit, ends at 415 + 43 = 458 across and 639 + 25 = 664 down, just
    // inside 464 by 671.
    setFixedSize(464, 671);
    setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    setAutoFillBackground(true);

    // In the order of their creation, which is the order they lie on top of each other.
    buildCardBoxes();
    buildCardViews();
    buildViewButtons();
    buildFileButtons();
    buildBlossomChoice();
    buildDeckButtons();
    connectControls();
}

void TForm1::buildCardBoxes()
{
    const QCursor hand(Qt::PointingHandCursor);
    const QFont arial11 = PixelFont(QStringLiteral("Arial"), 11);
    const QStringList lenormand = [] {
        QStringList items;
        for (std::string_view name : catalogue::LenormandNames.entries)
            items << CatalogueText(name);
        return items;
    }();
    // Boxes are numbered from 1, as in ComboBoxChange(n) and cardBox(n), while this array and
    // m_cardBoxes count from 0; hence the n - 1 below.
    const int boxLeft[3] = {5, 113, 222};
    for (int n = 1; n <= 3; ++n) {
        auto* box = new CardComboBox(this);
        PlaceControl(box, n == 1 ? "ComboBox1" : n == 2 ? "ComboBox2" : "ComboBox3", boxLeft[n - 1], 5, 100, 22);
        box->setFont(arial11);
        box->setCursor(hand);
        box->lineEdit()->setCursor(hand); // over the text too, not a text cursor
        box->setMaxVisibleItems(18);
        // The three list the same cards: one model, renamed once when the deck changes.
        if (n > 1)
            box->setModel(m_cardBoxes[0]->model());
        box->replaceItems(lenormand);
        // The index is set after the items, because an empty list has no row 0 to select.
        box->setCurrentIndex(0);
        // The lambda holds its own copy of n, so the one slot learns which of the three boxes
        // changed.
        connect(box, &CardComboBox::userChanged, this, [this, n] { ComboBoxChange(n); });
        FitBoxText(box);
        // Stored at the end of each pass: the second and third pass take their model from
        // m_cardBoxes[0], which the first pass has filled by then.
        m_cardBoxes[static_cast<size_t>(n - 1)] = box;
    }
    ComboBox4 = new CardComboBox(this);
    PlaceControl(ComboBox4, "ComboBox4", 326, 5, 130, 22);
    ComboBox4->setFont(arial11);
    {
        QStringList decks;
        // The rows keep the order of catalogue::Decks, because a deck's index doubles as its row:
        // openPictureMenu() reads the deck's name back with itemText(deck). Sorting this list
        // would put wrong names in that menu.
        for (const catalogue::Deck& deck : catalogue::Decks)
            decks << CatalogueText(deck.name);
        ComboBox4->replaceItems(decks);
        // This sets the text only and leaves the current index alone. first() needs at least one
        // deck in the catalogue.
        ComboBox4->setEditText(decks.first());
    }
    connect(ComboBox4, &CardComboBox::userChanged, this, &TForm1::ComboBox4Change);
}

void TForm1::buildCardViews()
{
    // The board comes before the menu, because buildPictureMenu() asks image(p) for the view of
    // each position and connects to it.
    m_board = std::make_unique<CardBoard>(this);
    buildPictureMenu();
}

void TForm1::buildViewButtons()
{
    auto bar = [&](const char* name, int y) {
        auto* shape = new QWidget(this);
        PlaceControl(shape, name, 325, y, 30, 3);
        shape->setStyleSheet(QStringLiteral("background: #0000ff; border-radius: 1px;"));
        // Tells Qt to paint the style sheet's background on this plain QWidget.
        shape->setAttribute(Qt::WA_StyledBackground);
        return shape;
    };
    // The two bars and btPlus are evenly spaced: a bar is 3 pixels high, so the first ends at 144
    // and the second at 151, which leaves 4 pixels before 148 and before the button at 155.
    Shape1 = bar("Shape1", 141);
    Shape2 = bar("Shape2", 148);

    btPlus = MakeButton(this, "btPlus", QStringLiteral("4 K"), QStringLiteral("4 Kaarten"), {325, 155, 30, 22});
    btPlus->setFont(PixelFont(QStringLiteral("Arial"), 12));
    btVier = MakeButton(this, "btVier", QStringLiteral("TxT"), QStringLiteral("4K.Tekst naar Klembord"),
                        {325, 110, 30, 25});
    btHelp1 = MakeButton(this, "btHelp1", QStringLiteral("?"), QStringLiteral("Help"), {325, 33, 30, 25}, Flat);
    btHelp1->setFont(PixelFont(QStringLiteral("Times New Roman"), 21, true));
    SetColour(btHelp1, QPalette::ButtonText, Purple);
    btLst = MakeButton(this, "btLst", QStringLiteral("LST"), QStringLiteral("Open Lijst"), {325, 59, 30, 25}, Flat);
    btBewr2 = MakeButton(this, "btBewr2", QStringLiteral("Bew"), QStringLiteral("Bewaar in Lijst"), {325, 84, 30, 25},
                         Flat);
    btBewr2->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    // Hidden explicitly, so that showing the window does not show these four along with its other
    // children; each needs its own show() later. btPlus and the two bars stay visible. The casts
    // give the braced list one element type.
    for (QWidget* w : {static_cast<QWidget*>(btVier), static_cast<QWidget*>(btHelp1), static_cast<QWidget*>(btLst),
                       static_cast<QWidget*>(btBewr2)})
        w->hide();
}

void TForm1::buildFileButtons()
{
    btRnd = MakeButton(this, "btRnd", QStringLiteral("Rnd"), QStringLiteral("Trek de kaarten!"), {37, 442, 35, 25});
    cbDriehoek = new QCheckBox(QStringLiteral("6-Kaart"), this);
    PlaceControl(cbDriehoek, "cbDriehoek", 21, 481, 63, 17);
    cbDriehoek->setToolTip(QStringLiteral("Wissel tussen 10 of 6 Kaarten"));
    const QFont tahoma13 = PixelFont(QStringLiteral("Tahoma"), 13);
    // The ampersand makes Alt+O press this button, and the one in "&Bewaren" does the same for
    // Alt+B. The buttons of this column are 25 pixels high and begin at 517, 545, 574 and 606, so
    // a taller one would soon touch the next.
    btOpenen = MakeButton(this, "btOpenen", QStringLiteral("&Open Lijst"), QStringLiteral("Open de Bewaarlijst"),
                          {15, 517, 80, 25}, TabStop);
    btOpenen->setFont(tahoma13);
    btBewaren = MakeButton(this, "btBewaren", QStringLiteral("&Bewaren"), QStringLiteral("Bewaar deze Legging"),
                           {15, 545, 80, 25}, TabStop);
    btBewaren->setFont(tahoma13);
    bt10xTxt = MakeButton(this, "bt10xTxt", QStringLiteral("Kopieer txt"),
                          QStringLiteral("Kopieer Tekst  10 Kaarten naar klembord"), {15, 574, 80, 25});
    bt10xTxt->setFont(tahoma13);
    SetColour(bt10xTxt, QPalette::ButtonText, Purple);
    // Beside "Open Lijst", in the room left of the tenth card; Alt+D, no tab stop.
    btDagboek = MakeButton(this, "btDagboek", QStringLiteral("Dagboek"), QStringLiteral("Open het dagboek"),
                           {100, 517, 64, 25});
    btDagboek->setFont(tahoma13);
    btHelp = MakeButton(this, "btHelp", QStringLiteral("?"), QStringLiteral("HELP"), {15, 606, 25, 25}, Flat);
    btHelp->setFont(PixelFont(QStringLiteral("Times New Roman"), 19, true));
    btHelp->setCursor(Qt::WhatsThisCursor);
    SetColour(btHelp, QPalette::ButtonText, Purple);
    btMagicCard = MakeButton(this, "btMagicCard", QStringLiteral("MC"), QStringLiteral("Toon de Magic Card"),
                             {59, 606, 36, 25}, Flat);
    btMagicCard->setFont(PixelFont(QStringLiteral("Tahoma"), 12, true));
    btMagicCard->setCursor(Qt::ArrowCursor);
    SetColour(btMagicCard, QPalette::ButtonText, Purple);
    lbmc = new QLabel(QStringLiteral("Magic"), this);
    PlaceControl(lbmc, "lbmc", 15, 639, 30, 14);
    lbmc->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    // A label draws its text in the WindowText role, where the buttons above use ButtonText.
    SetColour(lbmc, QPalette::WindowText, Olive);
}

void TForm1::buildBlossomChoice()
{
    // m_reading is dereferenced here, so it must be set before the controls are built.
    m_blossom = new BlossomChoice(this, *m_reading, ComboBox4, btOpenen, m_services.showMessage);
    connect(m_blossom, &BlossomChoice::itemChosen, this, &TForm1::RadioGroup2Click);
    // An own number goes straight to the reading without passing through a slot of this window,
    // unlike a chosen item.
    connect(m_blossom, &BlossomChoice::ownNumberEntered, m_reading, &model::Reading::enterOwnNumber);
}

void TForm1::buildDeckButtons()
{
    const QCursor hand(Qt::PointingHandCursor);
    Panel1 = new QWidget(this);
    // The purple square frames the check box placed next: 382 - 374 and 589 - 581 leave 8 pixels
    // at the left and the top, and the box of 14 by 15 leaves 8 at the right and 7 below. Move the
    // two together.
    PlaceControl(Panel1, "Panel1", 374, 581, 30, 30);
    // A child widget does not fill its own background by default; without this the purple of the
    // Window role would not be seen.
    Panel1->setAutoFillBackground(true);
    SetColour(Panel1, QPalette::Window, Purple);
    Panel1->hide();
    cbIsis = new QCheckBox(this);
    PlaceControl(cbIsis, "cbIsis", 382, 589, 14, 15);
    cbIsis->setToolTip(QStringLiteral("Wissel labels: Kaartaam / Tarotnaam"));
    cbIsis->setCursor(hand);
    cbIsis->hide();
    // toggled also fires when code changes the check mark, not only on a click, so setChecked()
    // with a new value runs cbIsisClick() too.
    connect(cbIsis, &QCheckBox::toggled, this, &TForm1::cbIsisClick);

    btTrefwoord = MakeButton(this, "btTrefwoord", QStringLiteral("Rnd.Trefwoord"), QStringLiteral("Wissel Trefwoorden"),
                             {333, 584, 88, 25}, TabStop);
    btTrefwoord->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    // The button overlaps the ISIS toggle's square; the toggle must stay clickable when both show.
    Panel1->raise();
    // Raised after the panel, as the last one raised lies on top; the other way round the panel
    // would cover the check box.
    cbIsis->raise();
    // Created after the two raise() calls, so it lies above them all. It also covers the last
    // pixel column of btTrefwoord, which ends at 333 + 88 = 421.
    btReset = MakeButton(this, "btReset", QStringLiteral("X"), QStringLiteral("Toon Kaartnamen"), {420, 584, 25, 25},
                         Flat);
    btReset->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
    SetColour(btReset, QPalette::ButtonText, Blue);
    btBitmap = MakeButton(this, "btBitmap", QStringLiteral("*"), QStringLiteral("Kopieer afbeeldding naar klembord."),
                          {391, 642, 20, 20}, TabStop);
    btBitmap->setFont(PixelFont(QStringLiteral("Tahoma"), 18, true));
    SetColour(btBitmap, QPalette::ButtonText, Purple);
    btSluit = MakeButton(this, "btSluit", QStringLiteral("Sluit"), QString(), {415, 639, 43, 25}, TabStop);
}

void TForm1::connectControls()
{
    cbDriehoek->setFocusPolicy(Qt::StrongFocus);
    cbIsis->setFocusPolicy(Qt::StrongFocus);
    // The tab stops in their order; the other controls are reached by the mouse only.
    QWidget* const tabOrder[] = {cardBox(1), cardBox(2), cardBox(3), ComboBox4, m_blossom->chosenItem(), btOpenen,
                                 btBewaren, btTrefwoord, btSluit, btBitmap, cbDriehoek, cbIsis};
    // setTabOrder() links one pair at a time, so each pair has to start with the widget that ended
    // the one before. The twelve entries give eleven calls, and a new tab stop only needs a place
    // in the array.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(btRnd, &QPushButton::clicked, this, &TForm1::btRndClick);
    connect(btTrefwoord, &QPushButton::clicked, this, &TForm1::btTrefwoordClick);
    connect(btReset, &QPushButton::clicked, this, &TForm1::btResetClick);
    connect(btMagicCard, &QPushButton::clicked, this, &TForm1::magicCardRequested);
    connect(btHelp, &QPushButton::clicked, this, &TForm1::helpRequested);
    // Both help buttons lead to the same place; btHelp1 is the one that starts hidden.
    connect(btHelp1, &QPushButton::clicked, this, &TForm1::helpRequested);
    connect(cbDriehoek, &QCheckBox::toggled, this, &TForm1::cbDriehoekClick);
    connect(btPlus, &QPushButton::clicked, this, &TForm1::btPlusClick);
    connect(bt10xTxt, &QPushButton::clicked, this, &TForm1::bt10xTxtClick);
    connect(btDagboek, &QPushButton::clicked, this, &TForm1::journalRequested);
    connect(btVier, &QPushButton::clicked, this, &TForm1::btVierClick);
    connect(btBitmap, &QPushButton::clicked, this, &TForm1::btBitmapClick);
    connect(btSluit, &QPushButton::clicked, this, &TForm1::btSluitClick);
    // A shortcut, not a key handler: it reaches the window whichever control has the focus
    // (KeyPreview leaves Esc to a dropped-down list and to the Magic card window).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // close() sends the window a close event, so anything that handles or refuses closing applies
    // to Esc as well.
    connect(escape, &QShortcut::activated, this, &TForm1::close);
    connect(btBewaren, &QPushButton::clicked, this, &TForm1::btBewarenClick);
    connect(btBewr2, &QPushButton::clicked, this, &TForm1::btBewr2Click);
    connect(btOpenen, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btLst, &QPushButton::clicked, this, &TForm1::btLstClick);
}
} // namespace ui
