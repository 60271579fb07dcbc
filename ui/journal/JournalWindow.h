// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ListWatcher.h"
#include "saved/kept_number.h"
#include "saved/list_store.h"
#include "saved/reading_rules.h"
#include "ui/Services.h"

#include <optional>
#include <vector>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace ui {

class JournalDetails;
class JournalModel;

/// "Dagboek": the saved readings as a table with dates, decks, cards, the
/// kept blossom number and the remark, filtered by deck, period and words;
/// it reopens, edits and deletes readings through the list store, as the
/// list window does. Never modal; closing it only hides it. It follows the
/// list file on the list window's watch.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    JournalWindow(Services services, model::ListWatcher& watcher, QWidget* parent = nullptr);

    /// Shows the window with the list as the file holds it now; false: the
    /// file could not be read, said so.
    bool OpenJournal();
    /// Looks whether the list changed, as after a save in the main window.
    void refresh();

signals:
    /// The reopened line's layout and the blossom number it was read with.
    void layoutReopened(const saved::CardCode& code, const saved::KeptNumber& kept);
    /// A line was reopened that holds no layout.
    void unreadableLineReopened();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    /// Each column as wide as its widest possible text; the columns' total width.
    int fitColumns();
    QWidget* buildFilters();
    QWidget* buildButtons();
    void applyFilter();
    void chooseThisMonth();
    void chooseThisYear();
    void showCount();
    void showCurrent();
    void ReopenLayout();
    void editRemark();
    void deleteSelection();
    /// The lines on show become these, of this version; the current reading stays where it can.
    void takeLines(const saved::ListLines& lines, const saved::ListVersion& version);
    int currentLine() const;
    void makeLineCurrent(qsizetype line);
    std::vector<qsizetype> selectedLines() const;
    std::optional<saved::ListState> readListOrReport() const;
    /// The file behind the lines on show: they themselves while the file is
    /// still the one they were read from.
    std::optional<saved::ListState> fileBehind() const;
    /// False after saying that the file is no longer what the window shows, and showing it.
    bool stillAsShown(const saved::ListState& fresh);
    bool takeOutcome(const saved::ListOutcome& outcome);
    /// Takes the file's lines when they are no longer those on show; while a
    /// dialog is open, a little later.
    void followList();
    saved::ListStore& store() const;
    void restorePlace();
    void keepPlace() const;

    Services m_services;
    JournalModel* m_model = nullptr;
    model::ListWatcher& m_watcher;
    /// The version of the file the lines on show were read from: a change is
    /// written only onto that same file.
    saved::ListVersion m_version;
    QTimer* m_followAgain = nullptr;
    bool m_busy = false;
    bool m_placed = false;

    QComboBox* cbKaartspel = nullptr;
    QCheckBox* cbPeriode = nullptr;
    QDateEdit* deVan = nullptr;
    QDateEdit* deTot = nullptr;
    QPushButton* btDezeMaand = nullptr;
    QPushButton* btDitJaar = nullptr;
    QLineEdit* edZoek = nullptr;
    QTableView* tvLeggingen = nullptr;
    JournalDetails* m_details = nullptr;
    QLabel* lbTelling = nullptr;
    QPushButton* btOpenen = nullptr;
    QPushButton* btBewerk = nullptr;
    QPushButton* btWissen = nullptr;
    QPushButton* btSluit = nullptr;
};

} // namespace ui
