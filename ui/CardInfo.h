// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace ui {

/// What the program holds about card `card` (1..36) of deck `deck` (0..6), in
/// Dutch lines: its name and number in the deck, its playing card, all its
/// keywords, and what a Mystieke LeNormand caption or an ISIS tarot name says.
QString CardInfoText(int deck, int card);

/// "Kaartinfo": one card of a deck, its picture at twice the size beside
/// CardInfoText. PgUp and PgDn (or "Vorige", "Volgende") step through the
/// deck; Esc closes it.
class CardInfoWindow : public QDialog {
    Q_OBJECT
public:
    /// `loadImage2x(imageId)`: the picture drawn at twice the size; a null image shows none.
    CardInfoWindow(std::function<QImage(int imageId)> loadImage2x, QWidget* parent = nullptr);

    /// Shows the window with this card, or shows it in the window on show.
    void showCard(int deck, int card);
    int deck() const { return m_deck; }
    int card() const { return m_card; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int by);

    std::function<QImage(int)> m_loadImage2x;
    QLabel* m_picture;
    QLabel* m_title;
    QLabel* m_text;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_close;
    int m_deck = 0;
    int m_card = 1;
};

} // namespace ui
