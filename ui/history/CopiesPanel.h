// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_store.h"
#include "ui/Services.h"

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

    /// Looks beside the list again and shows the first file with missing readings, or hides.
    void refresh();
    const QList<saved::OfferedCopy>& offered() const { return m_offered; }

    static constexpr int PanelHeight = 150;

signals:
    /// "Samenvoegen" changed the list.
    void merged();

private:
    void mergeShown();
    void ignoreShown();

    Services m_services;
    QWidget* m_window;
    QSize m_baseSize;
    QList<saved::OfferedCopy> m_offered;
    QLabel* m_caption;
    QListWidget* m_lines;
    QPushButton* m_merge;
    QPushButton* m_ignore;
};

/// Once the main window has painted its first frame, asks once whether to
/// merge the readings that live only beside the list; "Nu samenvoegen"
/// merges every such file and calls openList to show the result.
void OfferCopiesOnceShown(QWidget* mainWindow, const Services& services, std::function<void()> openList);

/// Merges one offered file and says what went wrong; true when the list changed.
bool MergeCopy(const Services& services, const QString& path);

} // namespace ui
