// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/FittedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace ui {

FittedLabel::FittedLabel(int lines, QWidget* parent)
    : QLabel(parent)
    , m_lines(lines)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepLines();
}

void FittedLabel::keepLines()
{
    setFixedHeight(m_lines * fontMetrics().lineSpacing() + 2 * margin());
}

void FittedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        keepLines();
        fit();
    }
}

void FittedLabel::setTexts(const QStringList& texts)
{
    if (texts == m_texts)
        return; // fitted already, to the same width
    m_texts = texts;
    setAccessibleDescription(texts.value(0));
    fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

bool FittedLabel::fits(const QString& text) const
{
    const QRect room(0, 0, contentsRect().width(), m_lines * fontMetrics().lineSpacing());
    const QRect needed = fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
    return needed.height() <= room.height() && needed.width() <= room.width();
}

void FittedLabel::fit()
{
    if (m_texts.isEmpty()) {
        clear();
        return;
    }
    // Mostly the whole text fits; else the texts grow shorter, and the first
    // that fits is found by halving (the last is shown when none does).
    qsizetype low = 0;
    if (m_texts.size() > 1 && !fits(m_texts.front())) {
        low = 1;
        qsizetype high = m_texts.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (fits(m_texts[middle]))
                high = middle;
            else
                low = middle + 1;
        }
    }
    if (text() != m_texts[low])
        setText(m_texts[low]);
}

} // namespace ui
