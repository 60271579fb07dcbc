// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/JournalDetails.h"

#include "catalogue/data.h"
#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/journal/JournalModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

namespace {

const QSize PictureSize(60, 88);

} // namespace

void ShowNamedLabelText(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setAccessibleDescription(text);
}

// All widgets are made once here, and showReading just refills them. The services are held by
// reference, so they must outlive this widget; the labels and card views belong to it as their
// parent.
JournalDetails::JournalDetails(const Services& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("pnDetails"));
    setAccessibleName(QStringLiteral("Details van de legging"));
    // The ten cards in a row, as the table's rows are wide; the date, the number and the remark beside them.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 0);
    auto* column = new QVBoxLayout;
    m_date = new QLabel(this);
    m_date->setObjectName(QStringLiteral("lbDatum"));
    m_date->setAccessibleName(QStringLiteral("Datum"));
    QFont bold = m_date->font();
    bold.setBold(true);
    m_date->setFont(bold);
    column->addWidget(m_date);
    m_kept = new QLabel(this);
    m_kept->setObjectName(QStringLiteral("lbBloesem"));
    m_kept->setAccessibleName(QStringLiteral("Bloesemgetal"));
    m_kept->setWordWrap(true);
    column->addWidget(m_kept);

    auto* cards = new QGridLayout;
    cards->setHorizontalSpacing(2);
    cards->setVerticalSpacing(2);
    // Positions count from 1, but the arrays and grid columns from 0, hence p - 1. Pictures stand
    // in grid row 0 with their captions in row 1.
    for (int p = 1; p <= layout::PositionCount; ++p) {
        auto* view = new CardView(this);
        view->setObjectName(QStringLiteral("imgDetail%1").arg(p));
        view->setFixedSize(PictureSize);
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lbDetail%1").arg(p));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Each caption is 60 + 16 = 76 wide; ten of them with nine gaps of 2 take 778.
        caption->setFixedWidth(PictureSize.width() + 16); // ten in a row still fit a window 900 wide
        cards->addWidget(view, 0, p - 1, Qt::AlignHCenter);
        cards->addWidget(caption, 1, p - 1, Qt::AlignHCenter);
        m_views[size_t(p - 1)] = view;
        m_captions[size_t(p - 1)] = caption;
    }
    row->addLayout(cards);
    row->addSpacing(8);
    // The stretch gives the column all width the fixed-size cards leave over, which the wrapped
    // labels need.
    row->addLayout(column, 1);

    m_remark = new QLabel(this);
    m_remark->setObjectName(QStringLiteral("lbOpmerking"));
    m_remark->setAccessibleName(QStringLiteral("Opmerking"));
    m_remark->setWordWrap(true);
    // A remark is free text: without this, Qt could take something like <b> in it for markup and
    // not show it as typed.
    m_remark->setTextFormat(Qt::PlainText);
    m_remark->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_remark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_remark, 1);
}

// Any line outside the index, not just -1, counts as nothing to show. An entry made by default
// then takes the place of a real one, so the index is not asked for a line it lacks.
void JournalDetails::showReading(const model::JournalIndex& index, qsizetype line)
{
    const bool shown = line >= 0 && line < index.size();
    const model::JournalEntry entry = shown ? index.entry(line) : model::JournalEntry{};
    ShowNamedLabelText(*m_date, shown ? JournalDateText(index, line) : QString());
    const QString kept = JournalKeptText(entry);
    // JournalKeptText is empty when the blossom number is 0, and then the prefix must go too, or
    // it would stand there alone.
    ShowNamedLabelText(*m_kept, kept.isEmpty() ? QString() : QStringLiteral("Bloesem Get.: ") + kept);
    ShowNamedLabelText(*m_remark, shown ? index.remark(line) : QString());

    const layout::CountedLayout counted =
        layout::CountCards(entry.cards[0], entry.cards[1], entry.cards[2], entry.blossomNumber());
    // The double-size loader is taken only on a scaled screen and if it is set; otherwise the
    // plain one serves, which may itself be unset.
    const auto& load = devicePixelRatioF() > 1.0 && m_services.loadImage2x ? m_services.loadImage2x
                                                                           : m_services.loadImage;
    for (int p = 1; p <= layout::PositionCount; ++p) {
        CardView* view = m_views[size_t(p - 1)];
        QLabel* caption = m_captions[size_t(p - 1)];
        // Leave before the deck table is indexed: without a code the entry's deck and cards are
        // not to be used.
        if (!entry.hasCode()) {
            view->setPicture({});
            caption->clear();
            view->setAccessibleName(QStringLiteral("Positie %1").arg(p));
            continue;
        }
        const catalogue::Deck& deck = catalogue::Decks[size_t(entry.deck)];
        // Unlike the widget arrays, the counted cards are indexed by the position itself, from 1.
        const int card = counted.cards[p];
        // A text such as "07) Name" is cut to "Name". The length is tested first, so a short text
        // is not read past its end, and one without this prefix stays whole.
        const QString text = CardText(*deck.captionTable, card);
        // The picture shows the number; the caption under it has room for the name alone.
        const QString name = text.size() > 4 && text[2] == u')' && text[3] == u' ' ? text.mid(4) : text;
        const QString elided = caption->fontMetrics().elidedText(name, Qt::ElideRight, caption->width());
        caption->setText(elided);
        // The caption may be elided, so the tool tip and the accessible name carry the full text
        // with its number.
        caption->setToolTip(text);
        // The card's text is filled in last, so a percent sign within it is not taken for a place
        // marker.
        view->setAccessibleName(QStringLiteral("Positie %1: %2").arg(p).arg(text));
        const int id = catalogue::imageId(entry.deck, card);
        // The source keeps its own copy of the loader along with the id, so it does not depend on
        // this function's variables. With no loader the view gets an empty source.
        view->setPicture(load ? CardView::PictureSource([load, id] { return load(id); }) : CardView::PictureSource());
    }
}

} // namespace ui
