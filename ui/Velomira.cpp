// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira.h"

#include "layout/blossom.h"
#include "saved/list_store.h"
#include "ui/BlossomChoice.h"
#include "ui/CardBoard.h"
#include "ui/CardComboBox.h"
#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/KeyPreview.h"
#include "ui/Keys.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>

#include <utility>

namespace ui {

namespace {

// Runs the card layout of the main window: three cards are drawn or chosen, seven more are counted
// from them, and the pictures, captions, magic card and texts follow. A valid choice in a box ends
// in ShowChosenCard, which stores the card in LayoutCards and MagicTerms and calls CountLayout; a
// blossom choice changes only BlossomNumber before counting again. CountLayout goes no further
// than relabelling until positions 1 to 3 hold a card. While the shared RelabelAllowed is clear,
// Lenormand names and keywords are not written into the captions.
const QString MissingPicture = QStringLiteral("Deze Kaart Bestaat Niet!");
// When the start has settled; a start that ends sooner sweeps at the next one.
constexpr std::chrono::seconds StaleSweepDelay{2};

} // namespace

// For a window of 466 by 710 pixels, a 1920 by 1080 screen gives (1454 / 2, 370 / 2) = (727, 185),
// and a height of exactly 710 gives y = 0. The corner for lower screens keeps y from going
// negative.
QPoint MainWindowPlace(QSize screen)
{
    if (screen.height() < 710)
        return {0, 0};
    return {(screen.width() - 466) / 2, (screen.height() - 710) / 2};
}

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    Q_ASSERT(m_services.listStore);
    buildControls();
    AssignMainWindowKeys(*this);
    FormCreate();
    new KeyPreview(
        this, [this](QWidget* target, const QKeyEvent& key) { return previewKey(target, key); },
        [this](QWidget* target, const QKeyEvent& key) { return popupKeyDown(target, key); });
}

// Defined here, where CardBoard is a complete type: the header only declares it, and the
// unique_ptr m_board cannot delete an incomplete type.
TForm1::~TForm1() = default;

CardView* TForm1::image(int p) const
{
    return m_board->view(p);
}

QLabel* TForm1::label(int p) const
{
    return m_board->caption(p);
}

int TForm1::deckIndex() const
{
    return ComboBox4->currentIndex();
}

int TForm1::ownNumber() const
{
    return m_blossom->ownNumber();
}

bool TForm1::deckOffers(bool catalogue::Deck::*trait) const
{
    const int deck = deckIndex();
    // The range test comes first because -1 cast to size_t would index far outside the table.
    return deck >= 0 && catalogue::Decks[static_cast<size_t>(deck)].*trait;
}

void TForm1::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(MainWindowPlace(screen->geometry().size()));
    FourCardView = false;
    RelabelAllowed = false;
    DeckOffset = 0;
    m_deckLists = catalogue::BuildDeckLists();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Lilac);
    setPalette(palette);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event for later showings too; the flag keeps those from drawing new cards
    // over the user's layout.
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        btGOClick();
        // Leftovers of a write killed in an earlier run, quietly: the user asked for nothing.
        // Not on the way to the first paint: taking the list lock syncs its lock file to disk.
        QTimer::singleShot(StaleSweepDelay, this, [store = m_services.listStore] { store->removeStaleTemporaries(); });
    }
}

void TForm1::btGOClick()
{
    DrawCards();
}

void TForm1::btRndClick()
{
    RelabelAllowed = true;
    DrawCards();
}

// The deck's offset is added to the card, so card 5 at offset 72 loads picture 77. With hasImage a
// missing picture is found without loading it, and the returned source loads when called, from its
// own copy of the loader. Without hasImage, loading is the only test, so the image is loaded here
// and the source hands it out.
CardView::PictureSource TForm1::LoadCardPicture(int cardNumber)
{
    const int id = cardNumber + DeckOffset;
    // On a screen of two device pixels to a pixel, the picture drawn at twice the size: as large, but sharp.
    const auto& load = devicePixelRatioF() > 1.0 && m_services.loadImage2x ? m_services.loadImage2x
                                                                           : m_services.loadImage;
    if (m_services.hasImage) {
        if (!m_services.hasImage(id)) {
            m_services.showMessage(MissingPicture);
            return {};
        }
        // A count replaces most pictures several times over before any is shown.
        return [load, id] { return load(id); };
    }
    QImage picture = load(id);
    if (picture.isNull()) {
        m_services.showMessage(MissingPicture);
        return {};
    }
    return [picture] { return picture; };
}

void TForm1::showPicture(int p, int cardNumber)
{
    image(p)->setPicture(LoadCardPicture(cardNumber), m_services.loadsOnAnyThread ? CardView::Decoding::Ahead
                                                                                  : CardView::Decoding::WhenNeeded);
}

// Cards count from 1 and box items from 0, hence the - 1. ApplyCardChoice counts after each card,
// so the first two counts can still use cards of the previous layout; the third has all the new
// ones.
void TForm1::DrawCards()
{
    m_random.seed(m_services.drawSeed());
    const layout::DrawnCards drawn = layout::DrawThreeCards(m_random);
    cardBox(1)->setCurrentIndex(drawn.a - 1);
    cardBox(2)->setCurrentIndex(drawn.b - 1);
    cardBox(3)->setCurrentIndex(drawn.c - 1);
    ApplyCardChoice(1);
    ApplyCardChoice(2);
    ApplyCardChoice(3);
    ApplyDeckChoice();
    cardBox(1)->setFocus();
}

void TForm1::ComboBoxChange(int n)
{
    RelabelAllowed = true;
    ApplyCardChoice(n);
}

void TForm1::ComboBox4Change()
{
    RelabelAllowed = true;
    ShowCardNameLabels();
    ApplyDeckChoice();
}

// Without a valid item the box returns to its last valid one and nothing is counted.
// ApplyDeckChoice later reads ChosenIndex to select the card again when the box's items are
// replaced. n runs from 1 to 3, the arrays from 0.
void TForm1::ApplyCardChoice(int n)
{
    CardComboBox* box = cardBox(n);
    int& chosen = ChosenIndex[static_cast<size_t>(n - 1)];
    int& lastValid = LastValidIndex[static_cast<size_t>(n - 1)];
    chosen = box->currentIndex();
    if (chosen < 0) {
        box->setCurrentIndex(lastValid);
        chosen = lastValid;
    } else {
        image(n)->setVisible(true);
        ShowChosenCard(n);
        lastValid = chosen;
        m_blossom->choose(layout::BlossomRule::None);
    }
    AlreadySaved = false;
}

// Both tables must hold the card before CountLayout runs: it reads LayoutCards 1 to 3, and
// ComputeMagicCard reads MagicTerms.
void TForm1::ShowChosenCard(int n)
{
    const int k = cardBox(n)->currentIndex() + 1;
    showPicture(n, k);
    LayoutCards[n] = k;
    MagicTerms[n] = k;
    setPosition(n, k);
    CountLayout();
}

void TForm1::setPosition(int p, int card)
{
    const int deck = deckIndex();
    if (deck < 0)
        return;
    m_board->showCard(p, catalogue::Decks[static_cast<size_t>(deck)], card);
}

void TForm1::ApplyDeckChoice()
{
    DeckIndexCopy = ComboBox4->currentIndex();
    cbIsis->hide();
    Panel1->hide();
    SetCardCursors();
    if (DeckIndexCopy >= 0) {
        LastValidDeck = DeckIndexCopy;
        ComboBox4->setCurrentIndex(DeckIndexCopy);
    } else {
        ComboBox4->setCurrentIndex(LastValidDeck);
    }
    // Read only now, because the box may just have gone back to LastValidDeck.
    const int deck = deckIndex();
    if (deckOffers(&catalogue::Deck::hasKeywords)) {
        btTrefwoord->show();
        btReset->show();
    } else if (deckOffers(&catalogue::Deck::hasTarotNames)) {
        Panel1->show();
        cbIsis->show();
        cbIsis->setChecked(false);
    } else {
        btTrefwoord->hide();
        btReset->hide();
    }
    // Must be set before the cards are shown below: LoadCardPicture and ComputeMagicCard both take
    // the deck from this offset.
    DeckOffset = catalogue::deckOffset(deck);
    QStringList items;
    for (const std::string& name : m_deckLists.forDeck(deck))
        items << QString::fromStdString(name);
    for (int n = 1; n <= 3; ++n)
        cardBox(n)->replaceItems(items);
    for (int n = 1; n <= 3; ++n) {
        if (LayoutCards[n] != 0)
            cardBox(n)->setCurrentIndex(ChosenIndex[static_cast<size_t>(n - 1)]);
        ShowChosenCard(n);
    }
    AlreadySaved = false;
}

// The order matters: positions 4 to 10 are filled first, ComputeMagicCard then reads their terms
// and sets lbmc, and BuildLayoutTexts comes last because it reads the captions and lbmc.
void TForm1::CountLayout()
{
    if (deckOffers(&catalogue::Deck::hasKeywords))
        ShowCardNameLabels();
    if (deckOffers(&catalogue::Deck::hasTarotNames)) {
        cbIsis->setChecked(false);
        ShowIsisLabels();
    }
    if (LayoutCards[1] <= 0 || LayoutCards[2] <= 0 || LayoutCards[3] <= 0)
        return;
    // Done once, as these are the controls of the ten-card view; repeating it at each count would
    // hide the buttons of an open four-card view.
    if (!FirstLayoutShown) {
        Shape1->show();
        Shape2->show();
        btPlus->show();
        btVier->hide();
        btBewr2->hide();
        btHelp1->hide();
        FirstLayoutShown = true;
    }
    m_blossom->showBlossomNumber(BlossomNumber);
    const layout::CountedLayout counted = layout::CountCards(LayoutCards[1], LayoutCards[2], LayoutCards[3], BlossomNumber);
    for (int p = 4; p <= 10; ++p) {
        LayoutCards[p] = counted.cards[p];
        MagicTerms[p] = counted.terms[p];
        showPicture(p, counted.cards[p]);
        setPosition(p, counted.cards[p]);
    }
    ComputeMagicCard();
    BuildLayoutTexts();
}

// Also called on its own when cbDriehoek changes, since that choice enters the number while the
// cards stay the same.
void TForm1::ComputeMagicCard()
{
    MagicNumber = layout::ComputeMagicNumber(MagicTerms, cbDriehoek->isChecked());
    // Decoded by the Magic card window when it shows: a count computes the card several times over.
    const CardView::PictureSource picture = LoadCardPicture(MagicNumber);
    // Names follow the deck whose pictures are loaded; before the first deck switch that is deck 0.
    const int deck = DeckOffset / catalogue::CardCount;
    MagicName = CardText(*catalogue::Decks[static_cast<size_t>(deck)].captionTable, MagicNumber);
    lbmc->setText(QStringLiteral("MC = ") + MagicName);
    lbmc->adjustSize();
    emit magicCardChanged(picture, MagicName);
}

void TForm1::ComputeBlossomNumber()
{
    const std::optional<layout::BlossomRule> rule = m_blossom->chosenRule();
    if (!rule)
        return;
    const QDateTime now = readClock();
    const layout::ClockReading clock{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                                     now.time().minute()};
    BlossomNumber = layout::ComputeBlossomNumber(*rule, clock, m_blossom->ownNumber());
}

QDateTime TForm1::readClock()
{
    return m_clockReading ? *m_clockReading : m_services.now();
}

void TForm1::RadioGroup2Click()
{
    RelabelAllowed = true;
    // Keeps a reading already held, else reads the clock once. ComputeBlossomNumber and
    // BuildLayoutTexts then share it through readClock: a click at 23:59 whose texts are built
    // after midnight still carries the earlier date. Putting the outer value back leaves a calling
    // handler its own reading.
    const std::optional<QDateTime> outer = std::exchange(m_clockReading, readClock());
    ComputeBlossomNumber();
    CountLayout();
    m_clockReading = outer;
}

void TForm1::applyOwnNumber(int number)
{
    BlossomNumber = number;
    CountLayout();
}

void TForm1::ShowCardNameLabels()
{
    if (!RelabelAllowed)
        return;
    m_board->showNames(catalogue::LenormandNames, LayoutCards, palette().color(QPalette::WindowText));
}

void TForm1::ShowIsisLabels()
{
    const bool tarot = cbIsis->isChecked();
    m_board->showNames(tarot ? catalogue::IsisTarotNames : catalogue::IsisNames, LayoutCards,
                       tarot ? Blue : palette().color(QPalette::WindowText));
}

void TForm1::DrawKeywords()
{
    DrawnKeywords = layout::DrawKeywordNumbers(m_random);
}

// A position whose card is not from 1 to CardCount gives no text, but its draw has already
// advanced m_random.
void TForm1::ShowKeywordLabels()
{
    if (!RelabelAllowed)
        return;
    // A new draw for every position, so two positions of one card may show different keywords.
    m_board->showTexts(
        [this](int p) -> std::optional<QString> {
            DrawKeywords();
            const int card = LayoutCards[p];
            if (card < 1 || card > catalogue::CardCount)
                return std::nullopt;
            return CatalogueText(catalogue::CardKeywords.at(card, DrawnKeywords[static_cast<size_t>(card - 1)]));
        },
        Blue);
}

void TForm1::SetCardCursors()
{
    m_board->setHintCursors(DeckIndexCopy >= 0 && catalogue::Decks[static_cast<size_t>(DeckIndexCopy)].hintTable);
}

void TForm1::btTrefwoordClick()
{
    if (!deckOffers(&catalogue::Deck::hasKeywords)) {
        m_services.showMessage(QStringLiteral("Alleen voor Lenormand kaartjes"));
        return;
    }
    // The flag is set for this one call and then cleared, so a following count does not ask for
    // card names over the keywords; a new card or deck choice sets it again.
    RelabelAllowed = true;
    ShowKeywordLabels();
    RelabelAllowed = false;
}

void TForm1::btResetClick()
{
    RelabelAllowed = true;
    if (deckOffers(&catalogue::Deck::hasKeywords))
        ShowCardNameLabels();
    RelabelAllowed = false;
}

void TForm1::cbIsisClick()
{
    ShowIsisLabels();
}

} // namespace ui
