// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_operations.h"

#include "saved/layout_line.h"
#include "saved/text_codec.h"

#include <algorithm>

namespace saved {

// Builds the captions and clipboard text for a list of saved readings, and plans deletions and
// remark edits on lines already in memory. Both plans start from a HistoryView and the file's
// lines, and locateShownLine carries the current row from the shown list over to the file.
// editedLine comes last: it takes a finished EditPlan and the user's answer and gives the new
// line.
QString deckFilterCaption(int deckFilter, qsizetype count)
{
    static constexpr const char16_t* captions[] = {
        u"Aantal Lenormand: ", u"Aantal Mystieke LN: ", u"Aantal Tarot v ISIS: ", u"Aantal Kipper Kaart: ",
        u"Aantal Zigeuner: ", u"Aantal Gypsy: ", u"Aantal Cartomancien: ", u"Totaal Aantal Vragen: ",
    };
    Q_ASSERT(deckFilter >= 1 && deckFilter <= AllLinesFilter);
    // Q_ASSERT is compiled out of release builds, so qBound still keeps the index inside the array
    // there.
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

// Returns a one-based line number, so 0 means not found: a match at row 4 gives 5, and the -1 of
// lastRowWithBytes becomes 0. Among equal lines the last one wins.
qsizetype locateShownLine(const ListLines& fileLines, const ListLines& shown, qsizetype row)
{
    if (row < 0 || row >= shown.size())
        return 0;
    if (fileLines.encoding() == shown.encoding())
        return fileLines.lastRowWithBytes(shown.bytesAt(row)) + 1;
    // Bytes of different encodings can't be compared, so both sides are decoded here, which is
    // slower on a long list.
    const QString wanted = shown.at(row);
    for (qsizetype i = fileLines.size() - 1; i >= 0; --i) {
        if (fileLines.at(i) == wanted)
            return i + 1;
    }
    return 0;
}

qsizetype nearestEqualRow(const ListLines& lines, const ListLines& before, qsizetype row)
{
    if (row < 0 || row >= before.size())
        return -1;
    const bool sameEncoding = lines.encoding() == before.encoding();
    const QString text = sameEncoding ? QString() : before.at(row);
    const auto equal = [&](qsizetype r) { return sameEncoding ? lines.bytesAt(r) == before.bytesAt(row) : lines.at(r) == text; };
    // Outwards from the old row, so a line moved by a few rows is found first.
    for (qsizetype distance = 0; distance < lines.size(); ++distance) {
        // With row 5 and distance 2 this tries row 3, then row 7, so at equal distance the upper
        // row wins.
        const qsizetype above = row - distance;
        const qsizetype below = row + distance;
        if (above < 0 && below >= lines.size())
            break;
        if (above >= 0 && above < lines.size() && equal(above))
            return above;
        if (below < lines.size() && equal(below))
            return below;
    }
    return -1;
}

DeletePlan planDeleteSelection(const HistoryView& view, const ListLines& fileLines)
{
    DeletePlan plan;
    if (view.lines.isEmpty()) {
        plan.listWasEmpty = true;
        return plan;
    }
    plan.locatedLine = locateShownLine(fileLines, view.lines, view.currentRow);

    // Choosing "<< Alles >>" reloads the list from the file and drops the
    // selection; when it was chosen already, list and selection stay.
    QList<qsizetype> selected;
    if (view.showsAllLines) {
        plan.lines = view.lines;
        selected = view.selectedRows;
    } else {
        plan.lines = fileLines;
    }
    // locatedLine is one-based, and 0 adds no row.
    if (plan.locatedLine > 0)
        selected.append(plan.locatedLine - 1);

    // The located row is often selected too. ListLines::written steps through removed rows in
    // ascending order, and a duplicate would stall it: with 3, 3, 5 it would never get to remove
    // row 5.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (qsizetype row : selected) {
        if (row >= 0 && row < plan.lines.size())
            plan.rows.append(row);
    }
    return plan;
}

EditPlan planEditRemark(const HistoryView& view, const ListLines& fileLines, bool fileExists)
{
    EditPlan plan;
    if (view.lines.isEmpty()) {
        plan.listWasEmpty = true;
        return plan;
    }
    // Without a file nothing is located, so the plan carries the shown lines but no row from here.
    const qsizetype located = fileExists ? locateShownLine(fileLines, view.lines, view.currentRow) : 0;
    plan.lines = fileExists ? fileLines : view.lines;
    if (located > 0 && located <= plan.lines.size()) {
        plan.row = located - 1;
        plan.remark = remarkOfLine(plan.lines.at(plan.row));
        if (plan.remark.ok()) {
            // The kept number is split off so that remark holds only the readers' text; editedLine
            // puts the number back.
            const SplitRemark split = splitKeptNumber(*plan.remark);
            plan.kept = split.kept;
            plan.remark = Result<QString, RemarkError>(split.readers.toString());
        }
    }
    return plan;
}

QString editedLine(const EditPlan& plan, const QString& answer)
{
    // canEdit() must hold, because the row and the replaced line are used below without another
    // check.
    Q_ASSERT(plan.canEdit());
    QString readers = oneLineText(answer);
    if (readers.isEmpty())
        readers = QStringLiteral("...");
    const KeptNumber kept = plan.kept.value_or(KeptNumber{});
    return *replaceRemark(plan.lines.at(plan.row), remarkWithKeptNumber(readers, kept.rule, kept.number));
}

} // namespace saved
