// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_copies.h"

#include "saved/list_file.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <deque>

namespace saved {

namespace {

// The name split where the tools put their marks: "VelomiraLijst" and ".txt".
struct NameParts {
    QString stem;
    QString extension; // with its dot; empty for a name without one
};

NameParts partsOf(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return {name.toString(), QString()};
    return {name.first(dot).toString(), name.sliced(dot).toString()};
}

QList<QRegularExpression> copyPatterns(QStringView listName)
{
    const NameParts parts = partsOf(listName);
    const QString name = QRegularExpression::escape(listName.toString());
    const QString stem = QRegularExpression::escape(parts.stem);
    const QString ext = QRegularExpression::escape(parts.extension);
    const QString date = QStringLiteral("\\d{4}-\\d{2}-\\d{2}");
    const QStringList patterns = {
        // Syncthing: the change's time and, since 0.14, the short id of the device that made it.
        stem + QStringLiteral("\\.sync-conflict-\\d{8}-\\d{6}(-[A-Z0-9]{7})?") + ext,
        // Nextcloud and ownCloud clients; ownCloud before 2.2 used the second form.
        stem + QStringLiteral(" \\(conflicted copy ") + date + QStringLiteral(" \\d{6}\\)") + ext,
        stem + QStringLiteral("_conflict-\\d{8}-\\d{6}") + ext,
        // Dropbox: "(laptop's conflicted copy 2026-12-16)", a second one on a day numbered.
        stem + QStringLiteral(" \\((.+['\u2019]s )?conflicted copy ") + date + QStringLiteral("( \\(\\d+\\))?\\)") + ext,
        // rclone bisync 1.60 renames both sides; later versions number them.
        name + QStringLiteral("\\.\\.path[12]"),
        name + QStringLiteral("\\.conflict\\d+"),
        stem + QStringLiteral("\\.conflict\\d+") + ext,
        // unison -copyonconflict: "(conflict_on_2026-12-16)", a second one that day "(conflict #1_on_...)".
        stem + QStringLiteral(" \\(conflict( #\\d+)?_on_") + date + QStringLiteral("\\)") + ext,
    };
    QList<QRegularExpression> out;
    for (const QString& pattern : patterns)
        out.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    return out;
}

} // namespace

bool isConflictCopyName(QStringView listName, QStringView fileName)
{
    // Every pattern begins with the list's stem: most files of a folder end here.
    if (!fileName.startsWith(partsOf(listName).stem))
        return false;
    const QList<QRegularExpression> patterns = copyPatterns(listName);
    const QString name = fileName.toString();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QRegularExpression& p) { return p.match(name).hasMatch(); });
}

bool isKeptBackupName(QStringView backupName, QStringView fileName)
{
    if (!fileName.startsWith(backupName) || !fileName.sliced(backupName.size()).startsWith(KeptBackupSuffix))
        return false;
    const QStringView number = fileName.sliced(backupName.size() + KeptBackupSuffix.size());
    if (number.isEmpty())
        return true;
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    return isNumber && n >= 2 && number == QString::number(n);
}

namespace {

// Matches the copy's lines to the list's rows, each list row taken once, in
// order: the k-th copy of a text to its k-th row in the list. -1: unmatched.
QList<qsizetype> matchRows(const ListLines& list, const ListLines& copy)
{
    QHash<QString, std::deque<qsizetype>> rowsOf;
    rowsOf.reserve(list.size());
    for (qsizetype row = 0; row < list.size(); ++row)
        rowsOf[list.at(row)].push_back(row);
    QList<qsizetype> matched(copy.size(), -1);
    for (qsizetype row = 0; row < copy.size(); ++row) {
        const auto it = rowsOf.find(copy.at(row));
        if (it != rowsOf.end() && !it->empty()) {
            matched[row] = it->front();
            it->pop_front();
        }
    }
    return matched;
}

} // namespace

QList<qsizetype> missingRows(const ListLines& list, const ListLines& copy)
{
    const QList<qsizetype> matched = matchRows(list, copy);
    QList<qsizetype> out;
    for (qsizetype row = 0; row < copy.size(); ++row) {
        if (matched[row] < 0 && !copy.bytesAt(row).isEmpty())
            out.append(row);
    }
    return out;
}

bool isReadingLine(QStringView line)
{
    if (line.size() > MaxReadingLength || !parseCardCode(line).ok())
        return false;
    return std::none_of(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

namespace {

// The date (the text before the first blank) and the CardCode: what an edit of the remark keeps.
QString readingKey(QStringView line)
{
    const Result<CardCode, CardCodeError> code = parseCardCode(line);
    const qsizetype blank = line.indexOf(u' ');
    if (!code.ok() || blank <= 0)
        return {};
    return line.first(blank).toString() + QChar(u'\x1f') + QString::number(code->deckIndex) + QChar(u'\x1f')
           + QString::number(code->cards[0]) + QChar(u'\x1f') + QString::number(code->cards[1]) + QChar(u'\x1f')
           + QString::number(code->cards[2]);
}

} // namespace

bool sameReading(QStringView a, QStringView b)
{
    const QString key = readingKey(a);
    return !key.isEmpty() && key == readingKey(b);
}

QList<CopyCandidate> copyCandidates(const ListLines& list, const ListLines& copy, const QSet<QString>& deleted,
                                    CopySource source)
{
    QSet<QString> held;
    held.reserve(list.size());
    for (qsizetype row = 0; row < list.size(); ++row)
        held.insert(list.at(row));
    QSet<QString> versions; // built only when a copy holds a reading the list lacks
    bool versionsBuilt = false;
    QSet<QString> seen;
    QList<CopyCandidate> out;
    for (qsizetype row = 0; row < copy.size(); ++row) {
        if (copy.bytesAt(row).isEmpty())
            continue;
        const QString line = copy.at(row);
        if (held.contains(line) || seen.contains(line))
            continue;
        seen.insert(line);
        if (!isReadingLine(line)) {
            out.append({row, CandidateKind::Damaged});
            continue;
        }
        if (deleted.contains(line)) {
            if (source == CopySource::Conflict)
                out.append({row, CandidateKind::Deleted});
            continue;
        }
        if (!versionsBuilt) {
            for (const QString& kept : std::as_const(held))
                versions.insert(readingKey(kept));
            versionsBuilt = true;
        }
        out.append({row, versions.contains(readingKey(line)) ? CandidateKind::OlderVersion : CandidateKind::Lost});
    }
    return out;
}

bool holdsLostReadings(const ListLines& list, const ListLines& copy, const QSet<QString>& deleted)
{
    const QList<CopyCandidate> candidates = copyCandidates(list, copy, deleted, CopySource::Own);
    return std::any_of(candidates.begin(), candidates.end(),
                       [](const CopyCandidate& c) { return c.kind == CandidateKind::Lost; });
}

QList<qsizetype> chosenRows(const ListLines& copy, const QList<CopyCandidate>& candidates, const MergeChoice& choice)
{
    QList<qsizetype> rows;
    for (const CopyCandidate& c : candidates) {
        if (c.kind == CandidateKind::Damaged)
            continue;
        const QString line = copy.at(c.row);
        if (c.kind == CandidateKind::Lost ? !choice.unticked.contains(line) : choice.ticked.contains(line))
            rows.append(c.row);
    }
    return rows;
}

ListChange mergeChange(const ListLines& list, const ListLines& copy, const QList<qsizetype>& rows)
{
    const QList<qsizetype> matched = matchRows(list, copy);
    ListChange change;
    qsizetype anchor = -1;
    auto next = rows.begin();
    for (qsizetype row = 0; row < copy.size(); ++row) {
        if (next != rows.end() && *next == row) {
            change.insertedLines.append({anchor, copy.at(row)});
            ++next;
        } else if (matched[row] >= 0) {
            anchor = matched[row];
        }
    }
    // Lines after one anchor keep the copy's order.
    std::stable_sort(change.insertedLines.begin(), change.insertedLines.end(),
                     [](const InsertedLine& a, const InsertedLine& b) { return a.afterRow < b.afterRow; });
    return change;
}

namespace {

qsizetype lineCount(QByteArrayView bytes)
{
    const QByteArrayView text = listBytes(bytes).text;
    return countLineFeeds(text).total + (text.isEmpty() || text.endsWith('\n') ? 0 : 1);
}

} // namespace

ListLimit limitCrossed(QByteArrayView before, QByteArrayView after)
{
    if (after.size() > MaxListBytes && after.size() > before.size())
        return ListLimit::Bytes;
    // A line takes a byte at least, so a short list need not be counted.
    if (after.size() > MaxListLines) {
        const qsizetype lines = lineCount(after);
        if (lines > MaxListLines && lines > lineCount(before))
            return ListLimit::Lines;
    }
    return ListLimit::Within;
}

QString limitMessage(ListLimit limit)
{
    const QString what = limit == ListLimit::Lines
                             ? QStringLiteral("de lijst zou meer dan %1 regels krijgen").arg(MaxListLines)
                             : QStringLiteral("de lijst zou groter worden dan %1 MB").arg(MaxListBytes / (1024 * 1024));
    return what
           + QStringLiteral(", meer dan het programma bewaart. Er is niets gewijzigd. Kopieer de lijst met "
                            "\"Kopieer Lijst\" naar een ander bestand, wis daarna oude leggingen in het lijstvenster "
                            "en probeer het opnieuw.");
}

} // namespace saved
