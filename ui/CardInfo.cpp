// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardInfo.h"

#include "catalogue/data.h"
#include "ui/Buttons.h"
#include "ui/CatalogueText.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace ui {

namespace {

// Shows one card's picture, name and catalogue facts in a window that can page through the deck.
// showCard() is the way in: it remembers deck and card, has CardInfoText() compose the text and
// fetches the picture through the function given to the constructor. The buttons and the page keys
// both go through step(), which works out the neighbouring card and calls showCard() again. Deck
// and card numbers are used as indexes without a range check, so callers must pass valid ones.
QString PlayingCardText(const catalogue::PlayingCard& playing)
{
    using Suit = catalogue::PlayingCard::Suit;
    const QString suit = playing.suit == Suit::Hearts     ? QStringLiteral("Harten")
                         : playing.suit == Suit::Diamonds ? QStringLiteral("Ruiten")
                         : playing.suit == Suit::Spades   ? QStringLiteral("Schoppen")
                                                          : QStringLiteral("Klaveren");
    const QString rank = CatalogueText(playing.rank);
    // The letters on the card, written out.
    const QString word = rank == QLatin1String("H")   ? QStringLiteral("Heer")
                         : rank == QLatin1String("V") ? QStringLiteral("Vrouw")
                         : rank == QLatin1String("B") ? QStringLiteral("Boer")
                         : rank == QLatin1String("A") ? QStringLiteral("Aas")
                                                      : rank;
    return suit + QLatin1Char(' ') + word;
}

// A Mystieke LeNormand caption, and what its abbreviation stands for.
QString MysticText(const QString& caption)
{
    // The space belongs to the prefix: only an abbreviation standing as a word of its own matches,
    // and other captions fall through to the last line.
    if (caption.startsWith(QLatin1String("PL ")))
        return QStringLiteral("Opschrift: %1 (PL: planeet)").arg(caption);
    if (caption.startsWith(QLatin1String("ST ")))
        return QStringLiteral("Opschrift: %1 (ST: sterrenbeeld)").arg(caption);
    return QStringLiteral("Opschrift: %1 (een van de 12 gebieden)").arg(caption);
}

// An index into catalogue::Decks, the same number that CardInfoText() gets as `deck`.
constexpr int MysticDeck = 1;

} // namespace

// Builds one line per fact, with the caption and tarot lines only for decks that have them. Decks
// with playing cards are recognised by the address of their name table, not by its contents. Cards
// count from 1, but the playing card table starts at 0, so card 1 reads its slot 0.
QString CardInfoText(int deck, int card)
{
    const catalogue::Deck& d = catalogue::Decks[static_cast<size_t>(deck)];
    QStringList lines;
    lines << QStringLiteral("Kaart %1 van %2 in %3").arg(card).arg(catalogue::CardCount).arg(CatalogueText(d.name));
    if (deck == MysticDeck)
        lines << MysticText(CardText(*d.captionTable, card));
    // The hint table is read as tarot names only when the deck says it holds them.
    if (d.hasTarotNames)
        lines << QStringLiteral("Tarotnaam: %1").arg(CardText(*d.hintTable, card));
    // The two LeNormand decks carry a playing card in the corner of each picture.
    if (d.listTable == &catalogue::LenormandNames)
        lines << QStringLiteral("Speelkaart: %1")
                     .arg(PlayingCardText(catalogue::LenormandPlayingCards[static_cast<size_t>(card - 1)]));
    else
        lines << QStringLiteral("De kaarten van dit deck dragen geen speelkaart.");
    // Keywords are addressed from 1 in both directions, by card and by keyword.
    if (d.hasKeywords) {
        QStringList keywords;
        for (int k = 1; k <= catalogue::KeywordCount; ++k)
            keywords << CatalogueText(catalogue::CardKeywords.at(card, k));
        lines << QStringLiteral("Trefwoorden: %1.").arg(keywords.join(QStringLiteral(", ")));
    } else {
        lines << QStringLiteral("Dit deck heeft geen trefwoorden.");
    }
    return lines.join(QLatin1Char('\n'));
}

// Builds the window without a card; showCard() fills it. The loader may be an empty function, in
// which case the picture stays blank.
CardInfoWindow::CardInfoWindow(std::function<QImage(int imageId)> loadImage2x, QWidget* parent)
    : QDialog(parent)
    , m_loadImage2x(std::move(loadImage2x))
{
    setObjectName(QStringLiteral("CardInfo"));
    setWindowTitle(QStringLiteral("Kaartinfo"));
    setFixedSize(520, 360);
    setFont(PixelFont(QStringLiteral("Tahoma"), 13));

    m_picture = new QLabel(this);
    PlaceControl(m_picture, "CardInfoPicture", 10, 10, 204, 296);
    m_picture->setAlignment(Qt::AlignCenter);

    m_title = new QLabel(this);
    PlaceControl(m_title, "lbKaartnaam", 226, 10, 284, 22);
    m_title->setFont(PixelFont(QStringLiteral("Tahoma"), 16, true));

    m_text = new QLabel(this);
    PlaceControl(m_text, "lbKaartinfo", 226, 38, 284, 268);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setWordWrap(true);
    // Reachable and readable by keyboard, and selectable to copy.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFocusPolicy(Qt::StrongFocus);

    // autoDefault stays false, so Enter clicks none of these buttons, even with the focus on one;
    // Space does.
    const ButtonKind tabStop{.focus = Qt::StrongFocus};
    m_previous = MakeButton(this, "btVorige", QStringLiteral("< &Vorige"), QStringLiteral("Vorige kaart (PgUp)"),
                            {226, 322, 90, 25}, tabStop);
    m_next = MakeButton(this, "btVolgende", QStringLiteral("V&olgende >"), QStringLiteral("Volgende kaart (PgDn)"),
                        {322, 322, 90, 25}, tabStop);
    m_close = MakeButton(this, "btSluitInfo", QStringLiteral("&Sluit"), QStringLiteral("Sluit (Esc)"),
                         {430, 322, 80, 25}, tabStop);
    m_previous->setAccessibleName(QStringLiteral("Vorige kaart"));
    m_next->setAccessibleName(QStringLiteral("Volgende kaart"));
    m_close->setAccessibleName(QStringLiteral("Sluit Kaartinfo"));
    connect(m_previous, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    setTabOrder(m_text, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_close);
}

void CardInfoWindow::showCard(int deck, int card)
{
    // Stored first because step() starts from these two values.
    m_deck = deck;
    m_card = card;
    const catalogue::Deck& d = catalogue::Decks[static_cast<size_t>(deck)];
    const QString name = CardText(*d.listTable, card);
    m_title->setText(name);
    const QString text = CardInfoText(deck, card);
    m_text->setText(text);
    // The accessible texts are set anew for each card, or a screen reader would go on announcing
    // the previous one.
    m_text->setAccessibleName(name);
    m_text->setAccessibleDescription(text);
    // Without a loader, or when it gives a null image, the label gets an empty pixmap, so the
    // previous card's picture does not remain beside the new text.
    const QImage image = m_loadImage2x ? m_loadImage2x(catalogue::imageId(deck, card)) : QImage();
    m_picture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    m_picture->setAccessibleName(QStringLiteral("Afbeelding: %1").arg(name));
    // The focus goes to the text only on opening. While paging it stays where it is, so a focused
    // "Volgende" can be pressed again and again.
    if (!isVisible()) {
        show();
        m_text->setFocus();
    }
    raise();
    activateWindow();
}

void CardInfoWindow::step(int by)
{
    // Wraps round at both ends: back from card 1 gives (0 - 1 + 36) % 36 + 1 = 36, and on from
    // card 36 gives (35 + 1 + 36) % 36 + 1 = 1. Adding CardCount keeps the left side from going
    // negative, since % in C++ would then give a negative remainder.
    showCard(m_deck, (m_card - 1 + by + catalogue::CardCount) % catalogue::CardCount + 1);
}

void CardInfoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        step(event->key() == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    // The other keys must reach QDialog, which closes the window on Escape.
    QDialog::keyPressEvent(event);
}

} // namespace ui
