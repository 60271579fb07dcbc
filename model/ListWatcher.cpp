// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ListWatcher.h"

#include "saved/list_file.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <utility>

namespace model {

ListWatcher::ListWatcher(saved::ListStore& store, std::function<Readiness()> readiness, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_readiness(std::move(readiness))
    , m_loaded{saved::ListStamp::of(false, {}), std::nullopt}
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    // The folder tells of a file replaced by a rename, the file itself of a change in place.
    m_settle->setSingleShot(true);
    m_settle->setInterval(150); // a save is a burst of events
    const auto schedule = [this] {
        if (!m_settle->isActive())
            m_settle->start();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, schedule);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, schedule);
    connect(m_settle, &QTimer::timeout, this, &ListWatcher::check);
    arm();
}

QString ListWatcher::listPath() const
{
    return m_store.files().listPath;
}

void ListWatcher::arm()
{
    // A file replaced by a rename is no longer watched; its successor is added anew.
    const QString list = listPath();
    const QString folder = QFileInfo(saved::resolvedPath(list)).absolutePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(list) && QFileInfo(list).isFile())
        m_watcher->addPath(list);
}

void ListWatcher::check()
{
    arm();
    const Readiness readiness = m_readiness();
    if (readiness == Readiness::Busy) {
        m_settle->start();
        return;
    }
    emit looked();
    if (readiness == Readiness::NotWanted)
        return;
    if (std::optional<saved::ListState> fresh = changedSince(m_loaded))
        emit changedOutside(*fresh);
}

std::optional<saved::ListState> ListWatcher::changedSince(saved::ListVersion& version) const
{
    if (saved::fileIdentity(listPath()) == version.identity)
        return std::nullopt;
    saved::ListOutcome fresh = m_store.load();
    if (!fresh.ok())
        return std::nullopt;
    if (fresh->stamp == version.stamp) {
        version.identity = fresh->identity; // touched, not changed
        return std::nullopt;
    }
    return std::move(*fresh);
}

} // namespace model
