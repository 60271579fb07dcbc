// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ListWatcher.h"
#include "saved/list_store.h"
#include "saved/statistics.h"
#include "ui/Services.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <future>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QStandardItemModel;
class QTableView;

namespace ui {

class CardView;
class CountsModel;
class FittedLabel;
class StatisticsCharts;

/// "Statistiek": how often each card of a deck came up over a period, which
/// cards come up more or less often than chance, and one card's trend. Never
/// modal; follows the list file on the list window's watch.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(Services services, model::ListWatcher& watcher, QWidget* parent = nullptr);

    /// Shows the window on a deck (0..6), reading the list when it changed.
    void showStatistics(int deck);
    /// A period chosen as in the period box (the year and dates as they stand).
    void showPeriod(saved::PeriodChoice choice);

    const saved::DeckStatistics& statistics() const { return m_statistics; }
    const saved::Trend& trend() const { return m_trend; }
    /// The cards in the chart's order, left to right.
    const QList<int>& order() const { return m_order; }
    int deck() const { return m_deck; }
    int trendCard() const { return m_trendCard; }
    const StatisticsCharts& charts() const { return *m_charts; }

    /// Asks where to save a picture; empty for cancel. Tests replace it.
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)>
        askSavePath;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildChoices();
    QWidget* buildTopCards();
    QWidget* buildButtons();
    /// Reads the list again when it changed since the last read.
    void followList();
    void takeLines(const saved::ListState& file);
    void chooseDeck(int deck);
    void periodChosen();
    void chooseTrendCard(int card);
    /// Counts the period of the deck and shows it all.
    void recount();
    void showTrend();
    void showTable(const std::array<QString, catalogue::CardCount>& names);
    void sizeCountColumns(const std::array<QString, catalogue::CardCount>& names);
    void widenVerdicts();
    void sizeTrendColumns();
    void showTopCards();
    void showSummary();
    saved::Period currentPeriod() const;
    QString cardName(int card) const;
    std::array<QString, catalogue::CardCount> cardNames() const;
    void savePng();
    void saveSvg();
    void copyChart();
    void copyCounts();

    /// The list as first read and taken apart, on a thread of its own from
    /// the window's making on, until the window is first shown.
    struct FirstRead {
        saved::ListOutcome file;
        saved::JournalTable table;
    };
    std::future<FirstRead> m_firstRead;
    void startFirstRead();

    Services m_services;
    model::ListWatcher& m_watcher;
    saved::ListVersion m_version;
    bool m_read = false;
    saved::JournalTable m_table;
    int m_deck = 0;
    int m_trendCard = 1;
    bool m_followTop = true; // the trend follows the top card until one is chosen
    saved::DeckStatistics m_statistics;
    saved::Trend m_trend;
    QList<int> m_order;

    QComboBox* cbKaartspel = nullptr;
    QComboBox* cbPeriode = nullptr;
    QSpinBox* sbJaar = nullptr;
    QDateEdit* deVan = nullptr;
    QDateEdit* deTot = nullptr;
    QComboBox* cbVolgorde = nullptr;
    QLabel* lbAantal = nullptr;
    QLabel* lbZonderDatum = nullptr;
    FittedLabel* lbOordeel = nullptr;
    StatisticsCharts* m_charts = nullptr;
    QComboBox* cbVerloopKaart = nullptr;
    std::array<CardView*, 3> m_topViews{};
    std::array<QLabel*, 3> m_topLabels{};
    QTableView* tvAantallen = nullptr;
    CountsModel* m_counts = nullptr;
    QString m_countsMeasured; // what the counts' columns were sized for
    qsizetype m_trendMeasured = -1; // the list length the trend's columns were sized for
    QTableView* tvVerloop = nullptr;
    QStandardItemModel* m_trendRows = nullptr;
    QPushButton* btPng = nullptr;
    QPushButton* btSvg = nullptr;
    QPushButton* btKopieerGrafiek = nullptr;
    QPushButton* btKopieerAantallen = nullptr;
    QPushButton* btSluit = nullptr;
};

} // namespace ui
