// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_store.h"

#include <QObject>

#include <functional>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace model {

/// Watches the list file a window shows, and the version its lines were read
/// from: another copy of the program, a sync tool or an editor may change the
/// file meanwhile. When it really changed, and the window can take it, it
/// reads the file again and hands the window what it holds now.
class ListWatcher : public QObject {
    Q_OBJECT
public:
    /// What the window says when a change arrives.
    enum class Readiness {
        NotWanted, // the lines on show are not the file's (a search result): nothing to do
        Busy,      // a dialog is open: try again a little later
        Ready,
    };

    ListWatcher(saved::ListStore& store, std::function<Readiness()> readiness, QObject* parent);

    /// The version of the file the lines on show were read from: a change is
    /// written only onto that same file.
    const saved::ListVersion& loaded() const { return m_loaded; }
    void setLoaded(const saved::ListVersion& version) { m_loaded = version; }

    /// Looks at once, as after the window was hidden.
    void check();

    /// The file's lines when it holds other lines than those `version` was
    /// read from; a file only touched updates `version`. For a second window
    /// that follows the same watch on `looked`.
    std::optional<saved::ListState> changedSince(saved::ListVersion& version) const;

signals:
    /// The list's folder changed or the window was shown, and no dialog is
    /// open: a file may have come beside the list, whether or not the list
    /// itself changed.
    void looked();
    /// The file holds other lines than those read.
    void changedOutside(const saved::ListState& fresh);

private:
    void arm();
    QString listPath() const;

    saved::ListStore& m_store;
    std::function<Readiness()> m_readiness;
    saved::ListVersion m_loaded;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
};

} // namespace model
