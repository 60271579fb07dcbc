// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/counts.h"
#include "saved/kept_number.h"
#include "saved/list_lines.h"
#include "saved/reading_rules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// What the history window does to its list, without the window: it shows
// the results of these functions and writes the files through ListStore (list_store.h).
namespace saved {

/// DeckFilter: 1..7 the lines of DeckTag "[0]".."[6]", 8 all lines, 0 the list as it is.
inline constexpr int KeepListFilter = 0;
inline constexpr int AllLinesFilter = catalogue::DeckCount + 1;

/// "Aantal Lenormand: 3" .. "Totaal Aantal Vragen: 9" for a DeckFilter of 1..8.
QString deckFilterCaption(int deckFilter, qsizetype count);
/// After opening the whole list or a restore: "Totaal aantal vragen: 9".
QString wholeListCaption(qsizetype count);
/// After a deletion or clearing: "Aantal vragen: 9".
QString changedListCaption(qsizetype count);
/// After a search: "<< No Matches >>" or "Aantal Matches: 2".
QString searchCountCaption(qsizetype matches);
/// "Zoekop: " followed by the search text.
QString searchTermCaption(QStringView text);

/// The clipboard text of a list: every line followed by CR LF.
QString clipboardText(const QStringList& lines);

/// The list box as the window shows it.
struct HistoryView {
    ListLines lines;
    QList<qsizetype> selectedRows; // rows of lines, any order
    qsizetype currentRow = -1;     // -1: no current line (an empty list)
    bool showsAllLines = true;     // "<< Alles >>" chosen, so lines is the whole file
};

/// LocatedLine of a shown line in a file's lines: 1-based, the last equal
/// line, 0 for none. Lines are compared as text, whatever the two encodings.
qsizetype locateShownLine(const ListLines& fileLines, const ListLines& shown, qsizetype row);

/// The row of lines that holds what row of before held, the nearest one
/// when several do; -1 when none does.
qsizetype nearestEqualRow(const ListLines& lines, const ListLines& before, qsizetype row);

/// "Wis Selectie": the view switches to all lines, the line of the file
/// equal to the current line (the last of equal ones) joins the selection.
/// From a deck view that leaves exactly that line; from "<< Alles >>" it
/// adds to what the user selected.
struct DeletePlan {
    bool listWasEmpty = false;    // nothing happens, not even the switch to all lines
    ListLines lines;              // the whole list the window now shows; the backup gets these
    QList<qsizetype> rows;        // sorted rows of lines to delete; empty: nothing to ask
    qsizetype locatedLine = 0;    // LocatedLine, 1-based, 0 for none
    bool needsConfirmation() const { return !rows.isEmpty(); }
};

/// fileLines are the lines of LayoutListFile now (none when it is missing).
DeletePlan planDeleteSelection(const HistoryView& view, const ListLines& fileLines);

/// "Bewerk Opm.": the current line is located in the file and the window
/// opens on the whole list with that line as its only selected line.
struct EditPlan {
    bool listWasEmpty = false;    // nothing happens
    ListLines lines;              // what the window now shows (the whole file)
    qsizetype row = -1;           // the line to edit; -1: not found, stop
    /// The dialog's text: the reader's part of the remark, without the kept
    /// blossom number; too short: say so and stop.
    Result<QString, RemarkError> remark;
    std::optional<KeptNumber> kept; // the marker the remark ends in, kept by the edit
    bool canEdit() const { return row >= 0 && remark.ok(); }
};

/// fileExists false: the window keeps its lines, and nothing is found.
EditPlan planEditRemark(const HistoryView& view, const ListLines& fileLines, bool fileExists);

/// The line of plan.row with its remark replaced by the answer ("" gives
/// "..."), and the blossom number the line kept after it.
QString editedLine(const EditPlan& plan, const QString& answer);

} // namespace saved
