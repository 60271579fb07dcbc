// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"
#include "layout/count.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace ui {

class CardView;

/// The ten positions of a layout on the main window: each a card picture with
/// its caption underneath, in their places. The captions show card names,
/// tarot names or keywords; a screen reader names each picture by its caption.
class CardBoard {
public:
    /// Makes the ten views and captions as children of `window`, position 1 first.
    explicit CardBoard(QWidget* window);

    CardView* view(int p) const { return m_views[static_cast<size_t>(p - 1)]; }
    QLabel* caption(int p) const { return m_captions[static_cast<size_t>(p - 1)]; }

    void setCaption(int p, const QString& text);
    void setCaptionColour(int p, const QColor& colour);
    /// Position p shows this card of the deck: its caption, and its hint when the deck has one.
    void showCard(int p, const catalogue::Deck& deck, int card);
    /// Every caption from `table`, in `colour`.
    void showNames(const catalogue::CardTable& table, const layout::PositionValues& cards, const QColor& colour);
    /// Every caption a text of its own (a keyword), in `colour`; no text leaves a caption as it is.
    void showTexts(const std::function<std::optional<QString>(int p)>& text, const QColor& colour);
    /// A hint cursor over the pictures when the deck has hints.
    void setHintCursors(bool hints);
    /// The six-card view hides positions 4, 7, 9 and 10.
    void setSixCardView(bool six);

private:
    std::array<CardView*, layout::PositionCount> m_views{};
    std::array<QLabel*, layout::PositionCount> m_captions{};
    QFont m_font; // of a caption that fits its place
};

} // namespace ui
