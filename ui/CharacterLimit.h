// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace ui {

/// Keeps a line edit's text to at most `limit` characters, counted as the
/// save counts a remark (saved::characterCount: a surrogate pair is one).
/// What is typed, pasted or dropped past the limit is cut, never the text that
/// stood there, and a pair is never cut in half. A QLineEdit's own maxLength
/// counts UTF-16 units and would disagree with the save.
class CharacterLimit : public QValidator {
    Q_OBJECT
public:
    CharacterLimit(int limit, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int m_limit;
    mutable QString m_accepted; // the text last let through: what stood before the change
};

} // namespace ui
