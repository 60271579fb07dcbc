// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/CopiesPanel.h"

#include "saved/list_file.h"
#include "saved/messages.h"
#include "ui/Buttons.h"
#include "ui/Keys.h"
#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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

} // namespace

bool MergeCopy(const Services& services, const QString& path)
{
    const saved::ListOutcome outcome = services.listStore->mergeCopy(path);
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
    m_caption->setBuddy(m_lines);
    m_merge = MakePanelButton(this, "btSamenvoegen", QStringLiteral("Samen&voegen"), 9,
                              QStringLiteral("Voeg deze leggingen toe aan de lijst; het bestand blijft bewaard"));
    connect(m_merge, &QPushButton::clicked, this, &CopiesPanel::mergeShown);
    // Readings deleted on purpose come back in the backup; the user may leave them there.
    m_ignore = MakePanelButton(
        this, "btNegeren", QStringLiteral("&Negeren"), 105,
        QStringLiteral("Bied dit bestand niet meer aan; het blijft bewaard, met .genegeerd achter de naam"));
    connect(m_ignore, &QPushButton::clicked, this, &CopiesPanel::ignoreShown);
    hide();
}

void CopiesPanel::refresh()
{
    m_offered = m_services.listStore->copiesToOffer();
    const bool offering = !m_offered.isEmpty();
    if (offering) {
        const saved::OfferedCopy& first = m_offered.first();
        m_caption->setText(saved::copyPanelCaption(first.fileName(), first.missing.size(), m_offered.size() - 1));
        m_lines->clear();
        m_lines->addItems(first.missing);
    }
    const QSize size = offering ? m_baseSize + QSize(0, PanelHeight) : m_baseSize;
    if (m_window->size() != size) {
        m_window->setFixedSize(size);
        // Grown downwards, the window may now reach below a small screen: the panel must be seen.
        if (const QScreen* screen = m_window->screen())
            m_window->setGeometry(KeepOnScreen(m_window->geometry(), screen->availableGeometry()));
    }
    setVisible(offering);
}

void CopiesPanel::mergeShown()
{
    if (m_offered.isEmpty())
        return;
    const bool changed = MergeCopy(m_services, m_offered.first().path);
    refresh();
    if (changed)
        emit merged();
}

void CopiesPanel::ignoreShown()
{
    if (m_offered.isEmpty())
        return;
    if (auto error = m_services.listStore->ignoreCopy(m_offered.first().path))
        m_services.showMessage(error->message());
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
            QTimer::singleShot(0, parent(), std::move(m_then));
            deleteLater();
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
    new FirstPaintWatch(mainWindow, [services, openList = std::move(openList)] {
        const QList<saved::OfferedCopy> copies = services.listStore->copiesToOffer();
        if (copies.isEmpty())
            return;
        QList<std::pair<QString, qsizetype>> counts;
        for (const saved::OfferedCopy& copy : copies)
            counts.append({copy.fileName(), copy.missing.size()});
        const Question offer{.look = Question::Look::Choice,
                             .title = QStringLiteral("Velomira36"),
                             .text = saved::copiesOfferMessage(counts),
                             .first = QStringLiteral("Nu samenvoegen"),
                             .second = QStringLiteral("Later")};
        if (!services.confirm(offer))
            return;
        for (const saved::OfferedCopy& copy : copies)
            MergeCopy(services, copy.path);
        openList();
    });
}

} // namespace ui
