// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/CardBoard.h"

#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPalette>

namespace ui {

// Builds ten pictures and their captions at fixed pixel places on the window, then changes what
// they show. Positions run from 1 to 10 and are stored at p - 1. showCard, showNames and showTexts
// pass their texts through setCaption, which refits the font and renames the picture for a screen
// reader, so both stay in step. Colour is set apart from text: showCard leaves it as it was.
CardBoard::CardBoard(QWidget* window)
{
    const QPoint imagePlaces[10] = {{5, 33},    {113, 33},  {222, 33},  {358, 33},  {59, 193},
                                    {168, 193}, {277, 193}, {113, 354}, {222, 354}, {168, 516}};
    const QPoint labelPlaces[10] = {{5, 178},   {113, 178}, {222, 178}, {358, 178}, {59, 338},
                                    {168, 338}, {277, 338}, {113, 499}, {222, 499}, {269, 638}};
    m_font = PixelFont(QStringLiteral("Arial"), 12);
    for (int p = 1; p <= layout::PositionCount; ++p) {
        auto* picture = new CardView(window);
        picture->setObjectName(QStringLiteral("Image%1").arg(p));
        picture->setGeometry(QRect(imagePlaces[p - 1], QSize(98, 144)));
        picture->setAccessibleName(QStringLiteral("Positie %1").arg(p));
        m_views[static_cast<size_t>(p - 1)] = picture;
        auto* text = new QLabel(window);
        text->setObjectName(QStringLiteral("Label%1").arg(p));
        text->setGeometry(QRect(labelPlaces[p - 1], QSize(98, 15)));
        text->setFont(m_font);
        // Caption 10 stands to the right of its picture, which ends at x = 168 + 98 = 266, so it
        // starts at 269 and is left-aligned; the others are centred one pixel below theirs.
        text->setAlignment(p == 10 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        m_captions[static_cast<size_t>(p - 1)] = text;
    }
}

void CardBoard::setCaption(int p, const QString& text)
{
    // A caption too long for its place ("19) Verdriet+Tranen") is drawn a size smaller, whole.
    QLabel* label = caption(p);
    // Fitting starts from m_font, not the label's present font, so a short text after a long one
    // returns to full size.
    const QFont font = FittingFont(m_font, text, label->contentsRect().width());
    if (label->font() != font)
        label->setFont(font);
    label->setText(text);
    // A screen reader names the picture by what the caption under it says.
    view(p)->setAccessibleName(QStringLiteral("Positie %1: %2").arg(p).arg(text));
}

void CardBoard::setCaptionColour(int p, const QColor& colour)
{
    // A new palette, even an equal one, makes the label and its style redo their work.
    if (caption(p)->palette().color(QPalette::WindowText) == colour)
        return;
    SetColour(caption(p), QPalette::WindowText, colour);
}

void CardBoard::showCard(int p, const catalogue::Deck& deck, int card)
{
    setCaption(p, CardText(*deck.captionTable, card));
    // Without a hint table the empty tooltip clears the hint of the deck shown before.
    view(p)->setToolTip(deck.hintTable ? CardText(*deck.hintTable, card) : QString());
}

void CardBoard::showNames(const catalogue::CardTable& table, const layout::PositionValues& cards, const QColor& colour)
{
    for (int p = 1; p <= layout::PositionCount; ++p) {
        setCaption(p, CardText(table, cards[p]));
        setCaptionColour(p, colour);
    }
}

void CardBoard::showTexts(const std::function<std::optional<QString>(int p)>& text, const QColor& colour)
{
    for (int p = 1; p <= layout::PositionCount; ++p) {
        // An empty string blanks the caption; only nullopt keeps the old text.
        if (const std::optional<QString> shown = text(p))
            setCaption(p, *shown);
    }
    // Captions that kept their text are recoloured too.
    for (int p = 1; p <= layout::PositionCount; ++p)
        setCaptionColour(p, colour);
}

void CardBoard::setHintCursors(bool hints)
{
    for (CardView* picture : m_views)
        picture->setCursor(hints ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

void CardBoard::setSixCardView(bool six)
{
    // Hidden positions still take new texts and colours, so they are up to date when shown again.
    for (int p : {4, 7, 9, 10}) {
        view(p)->setVisible(!six);
        caption(p)->setVisible(!six);
    }
}

} // namespace ui
