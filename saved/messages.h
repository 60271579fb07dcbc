// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/reading_rules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

// Dutch messages for the refusals of the pure rules, for the windows to show.
namespace saved {

/// Why a line cannot be reopened, with the line itself.
QString cardCodeMessage(CardCodeError error, QStringView line);

/// A line too short to have a remark that can be edited.
QString remarkTooShortMessage(QStringView line);

/// A typed or stepped year that is not a number.
QString yearNotANumberMessage(QStringView text);

/// "Niets Hersteld - VelomiraLijst.bak niet gevonden!"
QString noBackupMessage();

/// The list file changed since the history window read it, so the change
/// the user asked for was not made; the window shows the file anew.
QString listChangedMessage();
/// The same for "Wis Lijst".
QString listChangedNothingClearedMessage();

/// Says which characters of new text the list file holds as "?".
QString unstorableMessage(const QString& characters);

/// "1 legging" or "3 leggingen".
QString readingsCount(qsizetype count);

/// A count of readings grouped by thousands: "5 000 leggingen".
QString groupedReadingsCount(qsizetype count);
/// Under "Alle Leggingen Wissen?!": "Alle 5 000 leggingen wissen?".
QString clearListDetail(qsizetype count);
/// Under "Selectie wordt verwijderd!": "3 leggingen wissen?".
QString deleteSelectionDetail(qsizetype count);
/// Under the "Herstel" question: how many readings the backup brings back
/// in place of how many the list holds now.
QString restoreDetail(qsizetype backupCount, qsizetype listCount);
/// Under the start's question of copies: how many lost readings "Nu
/// samenvoegen" brings back, "3 leggingen samenvoegen?".
QString mergeOfferDetail(qsizetype count);

/// The question at start: which files hold readings the list lacks, and whether to merge them now;
/// unreadable names the files that cannot be read (unreadableCopyText).
QString copiesOfferMessage(const QList<std::pair<QString, qsizetype>>& filesAndCounts,
                           const QStringList& unreadable = {});
/// At the start, when the only files beside the list are files that cannot be read.
QString unreadableCopiesMessage(const QStringList& unreadable);
/// "VelomiraLijst.bak kan niet gelezen worden: geen toegang"
QString unreadableCopyText(const QString& fileName, const QString& reason);

/// Above the missing lines in the list window.
QString copyPanelCaption(const QString& fileName, qsizetype count, qsizetype moreFiles);
/// The same when the file holds no lost reading, only old versions or deleted lines.
QString copyPanelOthersCaption(const QString& fileName, qsizetype moreFiles);
/// "1 beschadigde regel in VelomiraLijst.bak, niet samengevoegd"
QString damagedLinesText(qsizetype count, const QString& fileName);
/// Below the lines shown, for those not shown: "en nog 12 regels"
QString moreLinesText(qsizetype count);
/// The mark before a line that is not merged unless ticked.
QString olderVersionMark();
QString deletedLineMark();

} // namespace saved
