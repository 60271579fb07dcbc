// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CharacterLimit.h"

#include "saved/layout_line.h"

#include <algorithm>

namespace ui {

namespace {

// A place inside a surrogate pair moves to its start.
qsizetype pairStart(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate() ? at - 1 : at;
}

} // namespace

CharacterLimit::CharacterLimit(int limit, QObject* parent)
    : QValidator(parent)
    , m_limit(limit)
{
}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    if (saved::characterCount(input) <= m_limit) {
        m_accepted = input;
        return Acceptable;
    }
    // The line edit leaves its cursor after what it inserted; before it, the
    // text is what stood there as far as the two agree.
    const QStringView before(m_accepted);
    const qsizetype tail = std::clamp<qsizetype>(input.size() - pos, 0, before.size());
    qsizetype head = 0;
    const qsizetype headLimit = std::min<qsizetype>(pos, before.size() - tail);
    while (head < headLimit && input[head] == before[head])
        ++head;
    head = pairStart(input, head);
    const qsizetype insertedEnd = pairStart(input, input.size() - tail);
    const QStringView inserted = QStringView(input).sliced(head, std::max<qsizetype>(0, insertedEnd - head));
    const QStringView kept[] = {QStringView(input).first(head), QStringView(input).sliced(head + inserted.size())};
    const qsizetype room = m_limit - saved::characterCount(kept[0]) - saved::characterCount(kept[1]);
    if (room < 0) {
        // Not an insertion into a text within the limit: the end goes.
        input.truncate(saved::lengthOfFirstCharacters(input, m_limit));
        pos = static_cast<int>(std::min<qsizetype>(pos, input.size()));
    } else {
        const QStringView fits = inserted.first(saved::lengthOfFirstCharacters(inserted, room));
        QString cut;
        cut.reserve(kept[0].size() + fits.size() + kept[1].size());
        cut.append(kept[0]).append(fits).append(kept[1]);
        input = cut;
        pos = static_cast<int>(head + fits.size());
    }
    m_accepted = input;
    return Acceptable;
}

} // namespace ui
