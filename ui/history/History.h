// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ListShown.h"
#include "model/ListWatcher.h"
#include "saved/kept_number.h"
#include "saved/list_file.h"
#include "saved/list_operations.h"
#include "saved/list_store.h"
#include "saved/reading_rules.h"
#include "ui/Services.h"

#include <optional>

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QListView;
class QPushButton;

namespace ui {

class CopiesPanel;
class ListLinesModel;

/// The history window: lists the saved layouts, filters them by deck and
/// hands a line back to the main window. Closing it only hides it.
class TVerleden : public QWidget {
    Q_OBJECT
public:
    explicit TVerleden(Services services, QWidget* parent = nullptr);

    /// Shows the window with the whole file and "<< Alles >>" chosen, out of
    /// search mode. false: the file could not be read, said so, nothing changed.
    bool OpenHistory();

    int listTotal() const { return ListTotal; }
    /// The deck whose lines the list shows, -1 for every line or a search.
    int shownDeck() const;
    /// The watch on the list file, which the statistics window follows too.
    model::ListWatcher& listWatcher() const { return *m_watcher; }

signals:
    /// "Analyse": this window has hidden itself for the analysis window.
    void analyseRequested();
    /// "Statistiek": the statistics window is to be shown beside this one.
    void statisticsRequested();
    /// The reopened line's layout, for the main window to show, with the
    /// blossom number the line kept (none: rule None, number 0).
    void layoutReopened(const saved::CardCode& code, const saved::KeptNumber& kept);
    /// A line was reopened that holds no layout: the main window still returns
    /// its captions to the card names, as every reopening does first.
    void unreadableLineReopened();
    /// "Dagboek": the journal opens.
    void journalRequested();
    /// The window closed (it is only hidden).
    void closed();
    /// A line was reopened, with a layout or without: its text as saved.
    void lineReopened(const QString& line);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Which line ReopenLayout takes: the current one, or its neighbour above or below.
    enum class ReopenStep { None, Up, Down };

    /// What the list is to show, put there at once by showLines.
    struct ListContent {
        std::optional<saved::ListLines> lines = std::nullopt; // none: the lines on show stay, with their layout
        model::ListShown shown;
        /// The version of the file the lines were read from. None: a search's
        /// matches, which are no version of the file; ListTotal, the count of
        /// the file's lines on show, then stays. No default, so that every
        /// caller says which: a forgotten one would look like a change from outside.
        std::optional<saved::ListVersion> version;
        QString caption; // lbAantal
        qsizetype changedRow = -1; // the one row whose text changed: the rows are not reset
    };
    /// The one way lines come on show: with what they are, their version,
    /// ListTotal and the count caption, so these never disagree.
    void showLines(ListContent content);
    /// Loads the list for DeckFilter and shows the deck count; false on a file error.
    bool FilterByDeck();
    void ReopenLayout(ReopenStep step);
    /// The list becomes the file's lines after a change this window made; the deck filter stays.
    void reloadList(const saved::ListLines& lines, const saved::ListVersion& version, const QString& caption);
    /// Asks the list's OK or Cancel; Cancel when there is no one to ask.
    /// Asks a question that deletes or replaces readings: Cancel is its default.
    bool confirm(const QString& text, const QString& detail) const;
    /// Under the "Herstel" question: the readings of the backup and of the list.
    QString restoreDetail() const;
    // The journal on paper, as PDF and as CSV (HistoryExport.cpp).
    struct JournalLines;
    void buildExportActions();
    /// The selected lines when more than one is selected, else every line on show.
    JournalLines journalLines() const;
    void PrintJournal();
    void SaveJournalAsPdf();
    void SaveJournalAsCsv();

    void buildControls();
    void buildDeckItems();
    void buildList();
    void buildButtons();
    void placeOnScreen();
    void RadioDecksClick(int item);
    void lbxLijstDblClick(int row);
    bool lbxLijstKeyDown(const QKeyEvent* event);
    void btWisSelClick();
    void btWisLstClick();
    void btHerstelClick();
    void btBewerkClick();
    void btKopieLstClick();
    void btOpZoekClick();
    void SearchList();
    void btAnalieseClick();
    void btTerugClick();
    void FormClose();
    void showMessage(const QString& text) const;
    void showFileError(const saved::FileError& error) const;
    saved::ListStore& store() const;
    /// The list file, or nothing after its error was shown.
    std::optional<saved::ListState> readListOrReport() const;
    /// The file behind the lines on show, read again only when it may have
    /// changed; nothing when no line is on show or after a read error was shown.
    std::optional<saved::ListState> fileBehind(const saved::HistoryView& view) const;
    bool showWholeFile(const saved::ListState& file);
    void showDeckLines(const saved::ListLines& fileLines, const saved::ListVersion& version);
    /// False after telling the user that the file is no longer what the
    /// window shows, and showing what it holds now.
    bool stillAsShown(const saved::ListState& fresh);
    /// Ends a guarded step: shows what the file holds, and says why when
    /// the step wrote nothing or failed. False when it did not change the list.
    bool takeOutcome(const saved::ListOutcome& outcome, const QString& changedCaption);
    /// Shows the file's lines in the list's current view, keeping the current line where it can.
    void showFreshLines(const saved::ListLines& fileLines, const saved::ListVersion& version);
    /// Whether a change of the file from outside may be shown now.
    model::ListWatcher::Readiness readiness() const;
    /// Chooses "<< Alles >>" without its click (which would read the file); false when it was chosen already.
    bool chooseAllItemQuietly();
    void setSearchControlsEnabled(bool enabled);
    bool holdsWholeFile() const;
    saved::HistoryView currentView() const;
    void selectRows(const QList<qsizetype>& rows, qsizetype current);
    void makeLastLineCurrent();
    int currentRow() const;
    QString listPath() const;

    Services m_services;
    ListLinesModel* m_model;

    int DeckFilter = 8;
    int ListTotal = 0;
    // Only a list that is the whole file, with "<< Alles >>" chosen, may be written back whole.
    model::ListShown m_shown;
    // A dialog of this window is open: the list must not change under it.
    bool m_busy = false;
    // The file behind the lines and the version they were read from.
    model::ListWatcher* m_watcher = nullptr;
    bool m_scrollOnShow = false;

    QGroupBox* RadioDecks = nullptr;
    QButtonGroup* m_deckItems = nullptr;
    QLabel* lbAantal = nullptr;
    QLabel* lbZoek = nullptr;
    QPushButton* btWisLst = nullptr;
    QPushButton* btKopieLst = nullptr;
    QPushButton* btDagboek = nullptr;
    QListView* lbxLijst = nullptr;
    QPushButton* btWisSel = nullptr;
    QPushButton* btHerstel = nullptr;
    QPushButton* btBewerk = nullptr;
    QPushButton* btOpZoek = nullptr;
    QPushButton* btAnaliese = nullptr;
    QPushButton* btTerug = nullptr;
    QPushButton* btStatistiek = nullptr;
    CopiesPanel* m_copies = nullptr;
};

} // namespace ui
