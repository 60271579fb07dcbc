// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OneLineText.h"

namespace ui {

// Checks text for break characters and lays text out as one line in a QTextLayout that the caller
// owns.
bool BreaksLines(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

QTextLine LayOutOneLine(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option,
                        qreal width)
{
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    // The line is a handle into `layout`, so it must not be used after that layout is destroyed.
    return line;
}

} // namespace ui
