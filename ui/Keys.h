// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;
class QKeySequence;
class QWidget;

namespace ui {

// The keys of the windows' buttons and the names a screen reader gives their
// controls, one table per window, the controls found by their object names.
// A key belongs to its button (QAbstractButton::setShortcut), so AT-SPI
// reports it as that button's key binding; the button's hint keeps its text
// as the first line and names the key on a second. No tab stop changes.

void AssignMainWindowKeys(QWidget& form1);
void AssignHistoryKeys(QWidget& verleden);
void AssignAnalysisKeys(QWidget& analyseBox);
void AssignStatisticsKeys(QWidget& statistiek);
void AssignJournalKeys(QWidget& dagboek);

/// Sets a keyed button's caption and keeps its key: Qt takes a new caption's
/// "&" letter, or none, as the button's only shortcut. Every caption set after
/// the keys are assigned goes through here; a new hint gets the key line too.
void SetCaption(QAbstractButton& button, const QString& caption, const QString& hint = {});

/// The hint a keyed control shows: its own hint, then the key on a line of its own.
QString HintWithKey(const QString& hint, const QKeySequence& key);

} // namespace ui
