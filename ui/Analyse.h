// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/analysis.h"
#include "ui/Services.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QButtonGroup;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QStringListModel;
class QToolButton;

namespace ui {

/// The analysis window: how often each card of the first deck was chosen,
/// over all years or for one year. Closing it only hides it.
class TAnalyseBox : public QWidget {
    Q_OBJECT
public:
    explicit TAnalyseBox(Services services, QWidget* parent = nullptr);

    /// What "Analyse" calls: takes the history window's ListTotal and shows the
    /// window, counting anew even when it is open already.
    void showAnalysis(int listTotal);

    void RefreshAnalysis();
    void CountAllYears();
    /// False when the file could not be read: the list and the count stay.
    bool CountYear();

    int listTotal() const { return ListTotal; }
    const QString& filterYear() const { return FilterYear; }
    QStringList entries() const;

signals:
    /// The window has closed: the history window is to be shown again.
    void closed();
    /// "Statistiek": the statistics window is to be shown beside this one.
    void statisticsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildList();
    void buildChoices();
    QToolButton* makeSpeedButton(const char* name, const QString& caption, int x, int y, int width, int height);
    QRadioButton* makeRadio(const char* name, const QString& caption, int y);
    void FormShow();
    void FormClose();
    void btFilterClick();
    void btLessClick();
    void btMoreClick();
    void stepYear(int delta);
    /// Puts the year in force and counts it; a file error leaves the year before.
    bool countNewYear(const QString& year);
    void btResetClick();
    void btKoppieClick();
    void OKButtonClick();
    bool yearInForce() const;
    /// The year the counts are for, in the state and on the button; none: all years.
    void showYear(const std::optional<QString>& year);
    saved::AnalysisFormat chosenFormat() const;
    /// The counts of the file, or nothing when it is missing; a file error is shown and gives nothing.
    /// The counts of the list file; a read error is shown to the user here.
    saved::Result<saved::CardCounts> countFile(const std::optional<QString>& year);
    QString listPath() const;

    Services m_services;
    std::optional<QString> m_year; // the year the counts are for, as the button shows it; none: all years
    saved::CardNames m_names;
    QStringListModel* m_model;

    QString FilterYear;
    int ListTotal = 0;

    QLabel* lbAantal = nullptr;
    QPushButton* btKoppie = nullptr;
    QListView* lbAnalyse = nullptr;
    QToolButton* btFilter = nullptr;
    QToolButton* btLess = nullptr;
    QToolButton* btMore = nullptr;
    QRadioButton* rbDef = nullptr;
    QRadioButton* rbToon = nullptr;
    QRadioButton* rbSort = nullptr;
    QButtonGroup* m_formats = nullptr;
    QPushButton* btReset = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* btStatistiek = nullptr;
};

} // namespace ui
