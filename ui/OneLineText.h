// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QTextLayout>

namespace ui {

/// True when the text holds a line or paragraph break: a layout of one line
/// would then show it otherwise than Qt's own drawing does.
bool BreaksLines(QStringView text);

/// Lays `text` out in `layout` as a single line `width` wide, and returns that line.
QTextLine LayOutOneLine(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option,
                        qreal width);

} // namespace ui
