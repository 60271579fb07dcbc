// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_operations.h"

#include "saved/text_codec.h"

#include <algorithm>

namespace saved {

QString deckFilterCaption(int deckFilter, qsizetype count)
{
    static constexpr const char16_t* captions[] = {
        u"Aantal Lenormand: ", u"Aantal Mystieke LN: ", u"Aantal Tarot v ISIS: ", u"Aantal Kipper Kaart: ",
        u"Aantal Zigeuner: ", u"Aantal Gypsy: ", u"Aantal Cartomancien: ", u"Totaal Aantal Vragen: ",
    };
    Q_ASSERT(deckFilter >= 1 && deckFilter <= AllLinesFilter);
    return QString::fromUtf16(captions[qBound(1, deckFilter, AllLinesFilter) - 1]) + QString::number(count);
}

QString wholeListCaption(qsizetype count)
{
    return QStringLiteral("Totaal aantal vragen: ") + QString::number(count);
}

QString changedListCaption(qsizetype count)
{
    return QStringLiteral("Aantal vragen: ") + QString::number(count);
}

QString searchCountCaption(qsizetype matches)
{
    if (matches == 0)
        return QStringLiteral("<< No Matches >>");
    return QStringLiteral("Aantal Matches: ") + QString::number(matches);
}

QString searchTermCaption(QStringView text)
{
    return QStringLiteral("Zoekop: ") + text.toString();
}

QString clipboardText(const QStringList& lines)
{
    return joinLines(lines);
}

DeletePlan planDeleteSelection(const HistoryView& view, const QStringList& fileLines)
{
    DeletePlan plan;
    if (view.lines.isEmpty()) {
        plan.listWasEmpty = true;
        return plan;
    }
    const bool hasCurrent = view.currentRow >= 0 && view.currentRow < view.lines.size();
    plan.locatedLine = hasCurrent ? locateLine(fileLines, view.lines[view.currentRow]) : 0;

    // Choosing "<< Alles >>" reloads the list from the file and drops the
    // selection; when it was chosen already, list and selection stay.
    QList<qsizetype> selected;
    if (view.showsAllLines) {
        plan.lines = view.lines;
        selected = view.selectedRows;
    } else {
        plan.lines = fileLines;
    }
    if (plan.locatedLine > 0)
        selected.append(plan.locatedLine - 1);

    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (qsizetype row : selected) {
        if (row >= 0 && row < plan.lines.size())
            plan.rows.append(row);
    }

    plan.remaining.reserve(plan.lines.size() - plan.rows.size());
    qsizetype next = 0;
    for (qsizetype row = 0; row < plan.lines.size(); ++row) {
        if (next < plan.rows.size() && plan.rows[next] == row)
            ++next;
        else
            plan.remaining.append(plan.lines[row]);
    }
    return plan;
}

EditPlan planEditRemark(const HistoryView& view, const QStringList& fileLines, bool fileExists)
{
    EditPlan plan;
    if (view.lines.isEmpty()) {
        plan.listWasEmpty = true;
        return plan;
    }
    const bool hasCurrent = view.currentRow >= 0 && view.currentRow < view.lines.size();
    const qsizetype located = hasCurrent && fileExists ? locateLine(fileLines, view.lines[view.currentRow]) : 0;
    plan.lines = fileExists ? fileLines : view.lines;
    if (located > 0 && located <= plan.lines.size()) {
        plan.row = located - 1;
        plan.remark = remarkOfLine(plan.lines[plan.row]);
    }
    return plan;
}

QStringList applyRemarkEdit(const EditPlan& plan, const QString& answer)
{
    QStringList lines = plan.lines;
    if (plan.canEdit())
        lines[plan.row] = replaceRemark(lines[plan.row], answer).remark;
    return lines;
}

QStringList searchLines(const QStringList& lines, QStringView text)
{
    QStringList out;
    for (const QString& line : lines) {
        if (matchesSearch(line, text))
            out.append(line);
    }
    return out;
}

QStringList searchText(QStringView fileText, QStringView text)
{
    QStringList out;
    forEachLine(fileText, [&](QStringView line) {
        if (matchesSearch(line, text))
            out.append(line.toString());
    });
    return out;
}

} // namespace saved
