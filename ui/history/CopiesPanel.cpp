// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/CopiesPanel.h"

#include "saved/list_file.h"
#include "saved/messages.h"
#include "ui/Buttons.h"
#include "ui/Keys.h"
#include "ui/Placement.h"
#include "ui/StoreStep.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <numeric>
#include <memory>
#include <utility>

namespace ui {

namespace {

// Keyed by their mnemonics, not by the window's key table, the panel's buttons
// give themselves what that table gives the others: the key in the hint, and
// a name and a description for a screen reader.
QPushButton* MakePanelButton(QWidget* panel, const char* name, const QString& caption, int x, const QString& hint)
{
    QPushButton* button = MakeButton(panel, name, caption, HintWithKey(hint, QKeySequence::mnemonic(caption)),
                                     {x, 123, 90, 22}, {.focus = Qt::StrongFocus});
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setAccessibleDescription(hint);
    return button;
}

// Looking beside the list reads every copy whole: off the window's thread, which a slow disk or
// a copy of 100 MB would keep from painting for seconds.
QFuture<QList<saved::OfferedCopy>> LookAside(saved::CopiesSearch search, saved::CopiesSearch::SetAside setAside)
{
    auto promise = std::make_shared<QPromise<QList<saved::OfferedCopy>>>();
    QFuture<QList<saved::OfferedCopy>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, search = std::move(search), setAside] {
        promise->addResult(search.find(setAside));
        promise->finish();
    });
    return future;
}

constexpr int LineRole = Qt::UserRole;
constexpr int KindRole = Qt::UserRole + 1;

QString ShownText(const saved::CopyLine& line)
{
    switch (line.kind) {
    case saved::CandidateKind::OlderVersion: return saved::olderVersionMark() + QStringLiteral(": ") + line.line;
    case saved::CandidateKind::Deleted: return saved::deletedLineMark() + QStringLiteral(": ") + line.line;
    default: return line.line;
    }
}

QString UnreadableText(const saved::OfferedCopy& copy)
{
    return saved::unreadableCopyText(copy.fileName(), copy.unreadable);
}

// How many readings merging every copy brings back: a reading lost in two copies comes once.
// Counted from the lines shown while they are all of them; past that, copy by copy.
qsizetype LostReadings(const QList<saved::OfferedCopy>& copies)
{
    QSet<QString> lines;
    qsizetype counted = 0;
    for (const saved::OfferedCopy& copy : copies) {
        if (!copy.unreadable.isEmpty())
            continue;
        const QStringList missing = copy.missing();
        if (missing.size() < copy.lost)
            return std::accumulate(copies.begin(), copies.end(), qsizetype(0),
                                   [](qsizetype sum, const saved::OfferedCopy& c) { return sum + c.lost; });
        lines.unite(QSet<QString>(missing.begin(), missing.end()));
        counted += copy.lost;
    }
    return counted > 0 ? lines.size() : 0;
}

} // namespace

bool MergeCopy(const Services& services, const QString& path, const saved::MergeChoice& choice)
{
    const saved::ListOutcome outcome =
        RunStoreStep([&store = *services.listStore, &path, &choice] { return store.mergeCopy(path, choice); });
    if (outcome.error())
        services.showMessage(outcome.error()->message());
    else if (!outcome->unstorable.isEmpty())
        services.showMessage(saved::unstorableMessage(outcome->unstorable));
    return outcome->written;
}

CopiesPanel::CopiesPanel(Services services, QWidget* window, QSize baseSize)
    : QWidget(window)
    , m_services(std::move(services))
    , m_window(window)
    , m_baseSize(baseSize)
{
    setObjectName(QStringLiteral("CopiesPanel"));
    setGeometry(0, baseSize.height(), baseSize.width(), PanelHeight);
    m_caption = new QLabel(this);
    PlaceControl(m_caption, "lbKopie", 9, 2, baseSize.width() - 18, 34);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lines = new QListWidget(this);
    PlaceControl(m_lines, "lbxKopie", 9, 38, baseSize.width() - 18, 80);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setFocusPolicy(Qt::StrongFocus);
    m_lines->setAccessibleName(QStringLiteral("Leggingen die niet in de lijst staan"));
    m_lines->setAccessibleDescription(
        QStringLiteral("Spatie vinkt een regel aan of uit; Samenvoegen voegt de aangevinkte regels toe"));
    m_caption->setBuddy(m_lines);
    m_merge = MakePanelButton(this, "btSamenvoegen", QStringLiteral("Samen&voegen"), 9,
                              QStringLiteral("Voeg deze leggingen toe aan de lijst; het bestand blijft bewaard"));
    connect(m_merge, &QPushButton::clicked, this, &CopiesPanel::mergeShown);
    // Readings deleted on purpose come back in the backup; the user may leave them there.
    m_ignore = MakePanelButton(
        this, "btNegeren", QStringLiteral("&Negeren"), 105,
        QStringLiteral("Bied dit bestand niet meer aan; het blijft bewaard, met .genegeerd achter de naam"));
    connect(m_ignore, &QPushButton::clicked, this, &CopiesPanel::ignoreShown);
    m_look = new QFutureWatcher<QList<saved::OfferedCopy>>(this);
    // Shown after a step that runs meanwhile: it may be the merge of the file on show.
    connect(m_look, &QFutureWatcherBase::finished, this, [this] { AfterStoreSteps(this, [this] { lookEnded(); }); });
    hide();
}

void CopiesPanel::lookEnded()
{
    m_looking = false;
    if (m_lookAgain) {
        m_lookAgain = false;
        refresh();
        return;
    }
    if (m_look->future().resultCount() > 0)
        showOffered(m_look->result());
}

void CopiesPanel::refresh()
{
    if (m_looking) {
        m_lookAgain = true; // the folder changed again while it was looked at
        return;
    }
    m_looking = true;
    m_look->setFuture(LookAside(m_services.listStore->copiesSearch(), saved::CopiesSearch::SetAside::No));
}

void CopiesPanel::showOffered(QList<saved::OfferedCopy> offered)
{
    // A file to choose from first, one that cannot be read last.
    std::stable_partition(offered.begin(), offered.end(),
                          [](const saved::OfferedCopy& copy) { return copy.unreadable.isEmpty(); });
    m_offered = std::move(offered);
    const bool offering = !m_offered.isEmpty();
    if (offering)
        fillLines(m_offered.first());
    const QSize size = offering ? m_baseSize + QSize(0, PanelHeight) : m_baseSize;
    if (m_window->size() != size) {
        m_window->setFixedSize(size);
        // Grown downwards, the window may now reach below a small screen: the panel must be seen.
        if (const QScreen* screen = m_window->screen())
            m_window->setGeometry(KeepOnScreen(m_window->geometry(), screen->availableGeometry()));
    }
    setVisible(offering);
}

void CopiesPanel::fillLines(const saved::OfferedCopy& first)
{
    const qsizetype moreFiles = m_offered.size() - 1;
    if (!first.unreadable.isEmpty())
        m_caption->setText(UnreadableText(first)); // the others cannot be read either: listed below
    else if (first.lost > 0)
        m_caption->setText(saved::copyPanelCaption(first.fileName(), first.lost, moreFiles));
    else
        m_caption->setText(saved::copyPanelOthersCaption(first.fileName(), moreFiles));
    m_lines->clear();
    for (const saved::CopyLine& line : first.lines) {
        auto* item = new QListWidgetItem(ShownText(line), m_lines);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(line.kind == saved::CandidateKind::Lost ? Qt::Checked : Qt::Unchecked);
        item->setData(LineRole, line.line);
        item->setData(KindRole, int(line.kind));
    }
    // What is told, not chosen: no check box.
    QStringList told;
    if (first.choices() > first.lines.size())
        told << saved::moreLinesText(first.choices() - first.lines.size());
    if (first.damaged > 0)
        told << saved::damagedLinesText(first.damaged, first.fileName());
    for (qsizetype i = 1; i < m_offered.size(); ++i) {
        if (!m_offered[i].unreadable.isEmpty())
            told << UnreadableText(m_offered[i]);
    }
    for (const QString& text : told)
        (new QListWidgetItem(text, m_lines))->setFlags(Qt::ItemIsEnabled);
    m_merge->setEnabled(first.unreadable.isEmpty());
}

saved::MergeChoice CopiesPanel::choice() const
{
    saved::MergeChoice out;
    for (int row = 0; row < m_lines->count(); ++row) {
        const QListWidgetItem* item = m_lines->item(row);
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        const bool lost = item->data(KindRole).toInt() == int(saved::CandidateKind::Lost);
        const bool checked = item->checkState() == Qt::Checked;
        if (lost && !checked)
            out.unticked.insert(item->data(LineRole).toString());
        else if (!lost && checked)
            out.ticked.insert(item->data(LineRole).toString());
    }
    return out;
}

void CopiesPanel::mergeShown()
{
    if (m_offered.isEmpty() || !m_offered.first().unreadable.isEmpty())
        return;
    const QString path = m_offered.first().path;
    const bool changed = MergeCopy(m_services, path, choice());
    // The file is set aside: the next one shows at once, and a look confirms it.
    // A look may have ended while the merge ran: the file goes by its name.
    m_offered.removeIf([&path](const saved::OfferedCopy& copy) { return copy.path == path; });
    showOffered(m_offered);
    refresh();
    if (changed)
        emit merged();
}

void CopiesPanel::ignoreShown()
{
    if (m_offered.isEmpty())
        return;
    const QString path = m_offered.first().path;
    if (auto error = RunStoreStep([&store = *m_services.listStore, &path] { return store.ignoreCopy(path); }))
        m_services.showMessage(error->message());
    else
        m_offered.removeIf([&path](const saved::OfferedCopy& copy) { return copy.path == path; });
    showOffered(m_offered);
    refresh();
}

namespace {

// Waits for the main window's first paint, so the question never delays it.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Gone only once the look has begun: until then the offer is under way.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_then();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void OfferCopiesOnceShown(QWidget* mainWindow, const Services& services, std::function<void()> openList)
{
    if (!services.confirm)
        return;
    auto* watch = new FirstPaintWatch(mainWindow, [mainWindow, services, openList = std::move(openList)] {
        auto* look = new QFutureWatcher<QList<saved::OfferedCopy>>(mainWindow);
        look->setObjectName(QStringLiteral("CopiesOffer"));
        const auto ask = [look, services, openList] {
            look->deleteLater(); // after the question: until then the offer is under way
            if (look->future().resultCount() == 0)
                return;
            const QList<saved::OfferedCopy> copies = look->result();
            QList<std::pair<QString, qsizetype>> counts;
            QStringList unreadable;
            for (const saved::OfferedCopy& copy : copies) {
                if (!copy.unreadable.isEmpty())
                    unreadable.append(UnreadableText(copy));
                else if (copy.lost > 0)
                    counts.append({copy.fileName(), copy.lost});
            }
            if (counts.isEmpty()) {
                if (!unreadable.isEmpty())
                    services.showMessage(saved::unreadableCopiesMessage(unreadable));
                return;
            }
            const Question offer{.look = Question::Look::Choice,
                                 .title = QStringLiteral("Velomira36"),
                                 .text = saved::copiesOfferMessage(counts, unreadable),
                                 .first = QStringLiteral("Nu samenvoegen"),
                                 .second = QStringLiteral("Later"),
                                 // Old versions and deleted lines stay out of it: only lost readings are counted.
                                 .detail = saved::mergeOfferDetail(LostReadings(copies)),
                                 .safeDefault = true};
            if (!services.confirm(offer))
                return;
            for (const saved::OfferedCopy& copy : copies) {
                if (copy.unreadable.isEmpty() && copy.lost > 0)
                    MergeCopy(services, copy.path);
            }
            openList();
        };
        // Asked after a save that runs meanwhile, not in the middle of it.
        QObject::connect(look, &QFutureWatcherBase::finished, mainWindow,
                         [look, ask] { AfterStoreSteps(look, ask); });
        look->setFuture(LookAside(services.listStore->copiesSearch(), saved::CopiesSearch::SetAside::Merged));
    });
    watch->setObjectName(QStringLiteral("CopiesOffer"));
}

} // namespace ui
