// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/SteadyScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace ui {

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // A screen reader has heard of the new value already; only the paint is spared.
    if (change == SliderValueChange && m_painted && *m_painted == look())
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    m_painted = look();
}

} // namespace ui
