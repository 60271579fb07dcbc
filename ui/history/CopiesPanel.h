// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_store.h"
#include "ui/Services.h"

#include <QFutureWatcher>
#include <QList>
#include <QSize>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

/// The part of the list window that shows readings living only in a file
/// beside the list (a sync tool's conflict copy, a backup left behind) and
/// merges them in with "Samenvoegen". It adds its height below the window's
/// own controls only while there is something to offer; otherwise the window
/// keeps its size and looks as it always did.
class CopiesPanel : public QWidget {
    Q_OBJECT
public:
    /// window: the list window, whose fixed size is baseSize without the panel.
    CopiesPanel(Services services, QWidget* window, QSize baseSize);

    /// Looks beside the list again, off the window's thread, and then shows
    /// the first file with lines to offer (each with a check box), or hides.
    void refresh();
    /// A look is under way; its result is not on show yet.
    bool isLooking() const { return m_looking; }
    const QList<saved::OfferedCopy>& offered() const { return m_offered; }
    /// What the check boxes say, apart from the defaults.
    saved::MergeChoice choice() const;

    static constexpr int PanelHeight = 150;

signals:
    /// "Samenvoegen" changed the list.
    void merged();

private:
    void lookEnded();
    void showOffered(QList<saved::OfferedCopy> offered);
    void fillLines(const saved::OfferedCopy& first);
    void mergeShown();
    void ignoreShown();

    Services m_services;
    QFutureWatcher<QList<saved::OfferedCopy>>* m_look;
    bool m_looking = false;
    bool m_lookAgain = false;
    QWidget* m_window;
    QSize m_baseSize;
    QList<saved::OfferedCopy> m_offered;
    QLabel* m_caption;
    QListWidget* m_lines;
    QPushButton* m_merge;
    QPushButton* m_ignore;
};

/// Once the main window has painted its first frame, looks beside the list
/// off the window's thread and asks once whether to merge the readings that
/// live only there, naming the files it cannot read; "Nu samenvoegen" merges
/// every lost reading and calls openList to show the result. Until it has
/// asked, the main window has a child object named "CopiesOffer".
void OfferCopiesOnceShown(QWidget* mainWindow, const Services& services, std::function<void()> openList);

/// Merges one offered file and says what went wrong; true when the list changed.
bool MergeCopy(const Services& services, const QString& path, const saved::MergeChoice& choice = {});

} // namespace ui
