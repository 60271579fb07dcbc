// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/History.h"

#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/CopiesPanel.h"
#include "ui/Keys.h"
#include "ui/ListLinesModel.h"
#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <functional>
#include <optional>

namespace ui {

namespace {

// Sees a key before the list moves its current line, as the reopening by arrow key needs.
class LijstView : public QListView {
public:
    using QListView::QListView;
    std::function<bool(const QKeyEvent*)> keyDown; // true: the key is used up

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (keyDown && keyDown(event)) {
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

    // Every row has one size, so a changed text needs its row painted again,
    // not the layout of all rows that QListView would do for it.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override
    {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }
};

// Every row as wide as 800 pixels: with uniform row heights the view asks only
// one row its size, so the scroll width must not depend on that row's text.
class WideRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {800, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

constexpr int AllItem = 7; // "<< Alles >>"
const QString ConfirmTitle = QStringLiteral("Lijst");

// Keeps the window disabled while a confirmation is open, and enables it
// again however the operation ends.
class DisabledWhileAsking {
public:
    explicit DisabledWhileAsking(QWidget* window, QWidget* focus)
        : m_window(window)
        , m_focus(focus)
    {
        m_window->setEnabled(false);
    }
    ~DisabledWhileAsking()
    {
        m_window->setEnabled(true);
        m_focus->setFocus(); // disabling took it away
    }
    DisabledWhileAsking(const DisabledWhileAsking&) = delete;
    DisabledWhileAsking& operator=(const DisabledWhileAsking&) = delete;

private:
    QWidget* m_window;
    QWidget* m_focus;
};

// Marks the window busy while one of its dialogs is open, so the list is not
// reloaded under the user's choice.
class BusyWhileAsking {
public:
    explicit BusyWhileAsking(bool& busy)
        : m_busy(busy)
        , m_was(std::exchange(busy, true))
    {
    }
    ~BusyWhileAsking() { m_busy = m_was; }
    BusyWhileAsking(const BusyWhileAsking&) = delete;
    BusyWhileAsking& operator=(const BusyWhileAsking&) = delete;

private:
    bool& m_busy;
    bool m_was;
};

} // namespace

bool ConfirmBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

TVerleden::TVerleden(Services services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_model(new ListLinesModel(this))
    , m_loaded{saved::ListStamp::of(false, {}), std::nullopt}
{
    buildControls();
    watchList();
}

void TVerleden::watchList()
{
    // Another copy of the program, a sync tool or an editor may change the
    // list while the window shows it. The folder tells of a file replaced
    // by a rename, the file itself of a change in place.
    m_watcher = new QFileSystemWatcher(this);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(150); // a save is a burst of events
    const auto schedule = [this] {
        if (!m_refreshTimer->isActive())
            m_refreshTimer->start();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, schedule);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, schedule);
    connect(m_refreshTimer, &QTimer::timeout, this, &TVerleden::refreshIfIdle);
    armWatcher();
}

void TVerleden::armWatcher()
{
    // A file replaced by a rename is no longer watched; its successor is added anew.
    const QString list = listPath();
    const QString folder = QFileInfo(saved::resolvedPath(list)).absolutePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(list) && QFileInfo(list).isFile())
        m_watcher->addPath(list);
}

void TVerleden::refreshIfIdle()
{
    armWatcher();
    // Search results and the analysis's lines are not the file's; an operation reloads them.
    if (!isVisible() || m_searchMode || m_shownFilter < 1)
        return;
    if (m_busy || !isEnabled() || QApplication::activeModalWidget()) {
        m_refreshTimer->start();
        return;
    }
    if (saved::fileIdentity(listPath()) == m_loaded.identity)
        return;
    const saved::ListOutcome fresh = store().load();
    if (!fresh.ok())
        return;
    if (fresh->stamp == m_loaded.stamp) {
        m_loaded.identity = fresh->identity; // touched, not changed
        return;
    }
    showFreshLines(fresh->lines, fresh->version());
}

void TVerleden::showFreshLines(const saved::ListLines& fileLines, const saved::ListVersion& version)
{
    const saved::ListLines before = m_model->lines();
    const int row = currentRow();
    const bool wasSelected = row >= 0 && lbxLijst->selectionModel()->isRowSelected(row, QModelIndex());
    const int filter = m_shownFilter >= 1 ? m_shownFilter : saved::AllLinesFilter;
    saved::ListLines shown = fileLines.forDeckFilter(filter);
    const qsizetype count = shown.size();
    replaceLines(std::move(shown));
    m_shownFilter = filter;
    m_loaded = version;
    ListTotal = m_model->rowCount();
    lbAantal->setText(filter == saved::AllLinesFilter ? saved::wholeListCaption(count)
                                                      : saved::deckFilterCaption(filter, count));
    if (count == 0)
        return;
    qsizetype keep = saved::nearestEqualRow(m_model->lines(), before, row);
    if (keep < 0)
        keep = std::clamp<qsizetype>(row, 0, count - 1);
    const QModelIndex index = m_model->index(int(keep));
    lbxLijst->selectionModel()->setCurrentIndex(
        index, wasSelected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    lbxLijst->scrollTo(index);
}

void TVerleden::buildControls()
{
    setObjectName(QStringLiteral("Verleden"));
    setWindowTitle(QStringLiteral("VelomiraLijst.txt"));
    setGeometry(300, 249, 424, 561);
    setFixedSize(424, 561);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));

    buildDeckItems();
    buildList();
    buildButtons();
    m_copies = new CopiesPanel(m_services, this, size());
    connect(m_copies, &CopiesPanel::merged, this, &TVerleden::OpenHistory);
    AssignHistoryKeys(*this);
}

QPushButton* TVerleden::makeButton(const char* name, const QString& caption, const QString& hint, int x, int y, int width,
                                   bool tabStop)
{
    auto* b = new QPushButton(caption, this);
    PlaceControl(b, name, x, y, width, 22);
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    b->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return b;
}

void TVerleden::buildDeckItems()
{
    RadioDecks = new QGroupBox(QStringLiteral("."), this);
    PlaceControl(RadioDecks, "RadioDecks", 9, 2, 410, 58);
    RadioDecks->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 12));
    RadioDecks->setCursor(Qt::PointingHandCursor);
    m_deckItems = new QButtonGroup(RadioDecks);
    const char* const items[] = {"LeNormand",   "Mystieke LN",  "Tarot v ISIS", "KipperKaart",
                                 "ZigeunerKrt", "Lady Lorelei", "PetitCartom.", "<< Alles >>"};
    for (int i = 0; i < 8; ++i) {
        auto* item = new QRadioButton(QLatin1String(items[i]), RadioDecks);
        // Filled column by column, two items to a column.
        item->setGeometry(8 + (i / 2) * 100, 16 + (i % 2) * 19, 98, 18);
        item->setFocusPolicy(i == AllItem ? Qt::StrongFocus : Qt::ClickFocus);
        m_deckItems->addButton(item, i);
    }
    m_deckItems->button(AllItem)->setChecked(true);
    connect(m_deckItems, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RadioDecksClick(id);
    });
}

void TVerleden::buildList()
{
    // The "MS Sans Serif" look-alike has no bold face and is not emboldened; Tahoma's is close.
    const QFont bold = PixelFont(QStringLiteral("Tahoma"), 13, true);
    // Both labels grow with their text, which soon outgrows the width of the start caption.
    lbAantal = new QLabel(QStringLiteral("Aantal Vragen: "), this);
    PlaceControl(lbAantal, "lbAantal", 100, 66, 225, 16);
    lbAantal->setFont(bold);
    lbZoek = new QLabel(QStringLiteral("Zoekterm: "), this);
    PlaceControl(lbZoek, "lbZoek", 100, 85, 225, 16);
    lbZoek->setFont(bold);

    btWisLst = makeButton("btWisLst", QStringLiteral("Wis Lijst"), QStringLiteral("Weet wat je doet!"), 9, 80, 65, false);
    btKopieLst = makeButton("btKopieLst", QStringLiteral("Kopieer Lijst"), QStringLiteral("Kopieer de Lijst naar het Geheugen"),
                        333, 80, 86, false);

    auto* list = new LijstView(this);
    PlaceControl(list, "lbxLijst", 9, 107, 410, 418);
    list->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    list->setModel(m_model);
    list->setItemDelegate(new WideRowDelegate(list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->keyDown = [this](const QKeyEvent* event) { return lbxLijstKeyDown(event); };
    connect(list, &QListView::doubleClicked, this, [this](const QModelIndex& index) { lbxLijstDblClick(index.row()); });
    lbxLijst = list;
}

void TVerleden::buildButtons()
{
    btWisSel = makeButton("btWisSel", QStringLiteral("Wis Selectie"), QStringLiteral("Selectie = Klik (+ Ctrl / Shift)"), 9,
                      534, 87, false);
    btHerstel = makeButton("btHerstel", QStringLiteral("Herstel"), QStringLiteral("Herstel Bewerken of Wissen"), 101, 534, 53,
                       true);
    btBewerk = makeButton("btBewerk", QStringLiteral("Bewerk Opm."), QStringLiteral("Bewerk de omschrijving"), 159, 534, 92,
                      false);
    btOpZoek = makeButton("btOpZoek", QStringLiteral("Zoekop"), QStringLiteral("Zoek naar getallen of woorden"), 255, 534, 54,
                      true);
    btAnaliese = makeButton("btAnaliese", QStringLiteral("Analyse"), QStringLiteral("Aantallen LeNormand kaarten"), 314, 534,
                        58, true);
    btTerug = makeButton("btTerug", QStringLiteral("&Sluit"), QString(), 377, 534, 42, true);

    setTabOrder(m_deckItems->button(AllItem), lbxLijst);
    setTabOrder(lbxLijst, btHerstel);
    setTabOrder(btHerstel, btOpZoek);
    setTabOrder(btOpZoek, btAnaliese);
    setTabOrder(btAnaliese, btTerug);

    connect(btWisSel, &QPushButton::clicked, this, &TVerleden::btWisSelClick);
    connect(btWisLst, &QPushButton::clicked, this, &TVerleden::btWisLstClick);
    connect(btHerstel, &QPushButton::clicked, this, &TVerleden::btHerstelClick);
    connect(btBewerk, &QPushButton::clicked, this, &TVerleden::btBewerkClick);
    connect(btKopieLst, &QPushButton::clicked, this, &TVerleden::btKopieLstClick);
    connect(btOpZoek, &QPushButton::clicked, this, &TVerleden::btOpZoekClick);
    connect(btAnaliese, &QPushButton::clicked, this, &TVerleden::btAnalieseClick);
    connect(btTerug, &QPushButton::clicked, this, &TVerleden::btTerugClick);
    // Escape anywhere in the window acts on the cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btTerug, &QPushButton::click);
}

saved::ListStore& TVerleden::store() const
{
    return *m_services.listStore;
}

QString TVerleden::listPath() const
{
    return store().files().listPath;
}

void TVerleden::showMessage(const QString& text) const
{
    m_services.showMessage(text);
}

void TVerleden::showFileError(const saved::FileError& error) const
{
    showMessage(error.message());
}

QStringList TVerleden::lines() const
{
    return m_model->lines().toStringList();
}

int TVerleden::currentRow() const
{
    const QModelIndex current = lbxLijst->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TVerleden::replaceLines(saved::ListLines lines)
{
    m_model->setLines(std::move(lines)); // a reset, so the selection empties
}

void TVerleden::makeLastLineCurrent()
{
    lbxLijst->clearSelection();
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    const QModelIndex last = m_model->index(count - 1);
    lbxLijst->selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    // Scrolling lays out every row, which a hidden list would do for nothing
    // after each save; it scrolls when it is shown.
    if (isVisible())
        lbxLijst->scrollTo(last);
    else
        m_scrollOnShow = true;
}

void TVerleden::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Saves made while the window was hidden did not reach it.
    refreshIfIdle();
    if (std::exchange(m_scrollOnShow, false))
        lbxLijst->scrollTo(lbxLijst->currentIndex());
}

saved::HistoryView TVerleden::currentView() const
{
    saved::HistoryView view;
    view.lines = m_model->lines();
    for (const QItemSelectionRange& range : lbxLijst->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            view.selectedRows.append(row);
    }
    view.currentRow = currentRow();
    view.showsAllLines = m_deckItems->checkedId() == AllItem && m_shownFilter == saved::AllLinesFilter;
    return view;
}

bool TVerleden::holdsWholeFile() const
{
    return m_deckItems->checkedId() == AllItem && m_shownFilter == saved::AllLinesFilter && !m_searchMode;
}

void TVerleden::selectRows(const QList<qsizetype>& rows, qsizetype current)
{
    // One range for each run of rows, so selecting thousands of lines stays quick.
    QItemSelection selection;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.select(m_model->index(int(rows[i])), m_model->index(int(rows[last])));
        i = last + 1;
    }
    lbxLijst->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0) {
        const QModelIndex index = m_model->index(int(current));
        lbxLijst->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        lbxLijst->scrollTo(index);
    }
}

void TVerleden::setSearchControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(btWisSel), static_cast<QWidget*>(btHerstel),
                       static_cast<QWidget*>(btBewerk), static_cast<QWidget*>(btAnaliese),
                       static_cast<QWidget*>(RadioDecks)})
        w->setEnabled(enabled);
}

void TVerleden::placeOnScreen()
{
    // At its designed place, moved up or left only as far as a small screen
    // needs to show the buttons at the bottom.
    QRect place(QPoint(300, 249), size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place = KeepOnScreen(place, screen->availableGeometry());
    setGeometry(place); // the client area, whatever frame a window manager adds
}

bool TVerleden::OpenHistory()
{
    // Read first: a file that cannot be read leaves the window as it was,
    // search mode included, so no later operation takes a part for the whole.
    const auto read = readListOrReport();
    if (!read)
        return false;
    return showWholeFile(*read);
}

bool TVerleden::showWholeFile(const saved::ListState& file)
{
    // Lines on show from the very same bytes stay, with their layout: resetting
    // them would make the list lay out every row again.
    const bool shownAlready = holdsWholeFile() && file.stamp.exists && file.stamp == m_loaded.stamp
                              && m_model->lines().holdsEveryLine();
    setSearchControlsEnabled(true);
    m_searchMode = false;
    btOpZoek->setText(QStringLiteral("Zoekop"));
    lbZoek->setText(QStringLiteral("Zoekop: "));
    bool itemChanged = false;
    if (m_deckItems->checkedId() != AllItem) {
        // What choosing the item would load, without reading the file again.
        const QSignalBlocker blocker(m_deckItems);
        m_deckItems->button(AllItem)->setChecked(true);
        DeckFilter = saved::AllLinesFilter;
        itemChanged = true;
    }
    if (file.stamp.exists || itemChanged) {
        if (!shownAlready)
            replaceLines(file.lines);
        m_shownFilter = saved::AllLinesFilter;
        m_loaded = file.version();
    }
    if (!isVisible())
        placeOnScreen();
    show();
    raise();
    activateWindow();
    ListTotal = m_model->rowCount();
    lbAantal->setText(saved::wholeListCaption(ListTotal));
    makeLastLineCurrent();
    return true;
}

void TVerleden::reloadList(const saved::ListLines& lines, const saved::ListVersion& version)
{
    replaceLines(lines);
    m_shownFilter = saved::AllLinesFilter;
    m_loaded = version;
    ListTotal = m_model->rowCount();
    makeLastLineCurrent();
}

bool TVerleden::FilterByDeck()
{
    if (DeckFilter != saved::KeepListFilter) {
        const auto read = readListOrReport();
        if (!read)
            return false;
        showDeckLines(read->lines, read->version());
    }
    ListTotal = m_model->rowCount();
    return true;
}

void TVerleden::showDeckLines(const saved::ListLines& fileLines, const saved::ListVersion& version)
{
    saved::ListLines shown = fileLines.forDeckFilter(DeckFilter);
    const qsizetype count = shown.size();
    replaceLines(std::move(shown));
    m_shownFilter = DeckFilter;
    m_loaded = version;
    lbAantal->setText(saved::deckFilterCaption(DeckFilter, count));
    ListTotal = m_model->rowCount();
    makeLastLineCurrent();
}

void TVerleden::RadioDecksClick(int item)
{
    DeckFilter = item + 1;
    FilterByDeck();
}

void TVerleden::ReopenLayout(ReopenStep step)
{
    const int row = currentRow();
    if (row < 0)
        return; // an empty list
    emit reopenBegun();

    // An arrow key takes the line it moves to, however many lines are
    // selected: that is the line the list shows as chosen afterwards.
    const int taken = step == ReopenStep::Up ? row - 1 : step == ReopenStep::Down ? row + 1 : row;
    if (taken < 0 || taken >= m_model->rowCount())
        return;
    ReopenedLine = m_model->lines().at(taken);

    const auto code = saved::parseCardCode(ReopenedLine);
    if (!code.ok()) {
        showMessage(saved::cardCodeMessage(*code.error(), ReopenedLine));
        return;
    }
    emit layoutReopened(*code);

    raise();
    activateWindow();
    lbxLijst->setFocus();
}

void TVerleden::lbxLijstDblClick(int row)
{
    if (row < 0)
        return;
    lbxLijst->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
    ReopenLayout(ReopenStep::None);
}

bool TVerleden::lbxLijstKeyDown(const QKeyEvent* event)
{
    const int row = currentRow();
    switch (event->key()) {
    case Qt::Key_Up:
        if (row > 0)
            ReopenLayout(ReopenStep::Up);
        return false; // the list then moves as usual
    case Qt::Key_Down:
        if (row >= 0 && row < m_model->rowCount() - 1)
            ReopenLayout(ReopenStep::Down);
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ReopenLayout(ReopenStep::None);
        return true;
    case Qt::Key_Escape:
        btTerugClick();
        return true;
    default:
        return false;
    }
}

std::optional<saved::ListState> TVerleden::readListOrReport() const
{
    saved::ListOutcome file = store().load();
    if (file.error()) {
        showFileError(*file.error());
        return std::nullopt;
    }
    return std::move(file).value();
}

std::optional<saved::ListState> TVerleden::fileBehind(const saved::HistoryView& view) const
{
    if (view.lines.isEmpty())
        return std::nullopt;
    // Lines on show that are the whole file stand for it while it is still
    // the very file they were read from; the guarded step checks its bytes.
    const saved::ListLines& shown = m_model->lines();
    if (holdsWholeFile() && m_loaded.identity && shown.holdsEveryLine()
        && saved::fileIdentity(listPath()) == m_loaded.identity)
        return saved::ListState::asRead(shown, m_loaded);
    return readListOrReport();
}

bool TVerleden::stillAsShown(const saved::ListState& fresh)
{
    if (fresh.stamp == m_loaded.stamp)
        return true;
    showFreshLines(fresh.lines, fresh.version());
    showMessage(saved::listChangedMessage());
    return false;
}

bool TVerleden::takeOutcome(const saved::ListOutcome& outcome, const QString& changedMessage)
{
    if (outcome.error()) {
        // Nothing was written to the list, so the window keeps what it shows.
        showFileError(*outcome.error());
        return false;
    }
    if (outcome->changedOutside) {
        showFreshLines(outcome->lines, outcome->version());
        showMessage(changedMessage);
        return false;
    }
    return true;
}

void TVerleden::btWisSelClick()
{
    const saved::HistoryView view = currentView();
    const auto read = fileBehind(view);
    if (!read)
        return;
    // The selection of "<< Alles >>" is rows of the list as the window read
    // it; on another list they would be other lines.
    if (view.showsAllLines && !stillAsShown(*read))
        return;
    const saved::DeletePlan plan = saved::planDeleteSelection(view, read->lines);
    if (!view.showsAllLines) {
        // Choosing "<< Alles >>" reloads the file, which was just read.
        const QSignalBlocker blocker(m_deckItems);
        m_deckItems->button(AllItem)->setChecked(true);
        DeckFilter = saved::AllLinesFilter;
        showDeckLines(plan.lines, read->version());
    }
    if (plan.locatedLine > 0 && plan.locatedLine <= plan.lines.size())
        selectRows(plan.rows, plan.locatedLine - 1);

    const DisabledWhileAsking disabled(this, lbxLijst);
    const BusyWhileAsking busy(m_busy);
    if (!plan.needsConfirmation() || !m_confirm(ConfirmTitle, QStringLiteral("Selectie wordt verwijderd!")))
        return;
    const saved::ListOutcome outcome = store().deleteRows(read->stamp, plan.rows, &plan.lines);
    if (!takeOutcome(outcome, saved::listChangedMessage()))
        return;
    reloadList(outcome->lines, outcome->version());
    lbAantal->setText(saved::changedListCaption(ListTotal));
}

void TVerleden::btWisLstClick()
{
    if (!holdsWholeFile() && !OpenHistory())
        return;
    if (m_model->rowCount() == 0)
        return;
    const DisabledWhileAsking disabled(this, lbxLijst);
    const BusyWhileAsking busy(m_busy);
    if (!m_confirm(ConfirmTitle, QStringLiteral("Alle Leggingen Wissen?!")))
        return;
    // The user agreed to clear the lines the window shows: only those.
    const saved::ListOutcome outcome = store().clear(m_loaded.stamp);
    if (!takeOutcome(outcome, saved::listChangedNothingClearedMessage()))
        return;
    replaceLines(outcome->lines);
    m_loaded = outcome->version();
    ListTotal = 0;
    lbAantal->setText(saved::changedListCaption(ListTotal));
}

void TVerleden::btHerstelClick()
{
    const BusyWhileAsking busy(m_busy);
    if (!m_confirm(ConfirmTitle, QStringLiteral("Lijst Herstellen naar laatst bewerkte versie?")))
        return;
    const saved::ListOutcome outcome = store().restore();
    if (outcome.error()) {
        // The list file still holds what it held.
        showFileError(*outcome.error());
        return;
    }
    if (!outcome.found()) {
        showMessage(saved::noBackupMessage());
        return;
    }
    reloadList(outcome->lines, outcome->version());
    lbAantal->setText(saved::wholeListCaption(ListTotal));
}

void TVerleden::btBewerkClick()
{
    // The line is found by its text in the file as it is now.
    const saved::HistoryView view = currentView();
    const auto read = fileBehind(view);
    if (!read)
        return;
    const saved::EditPlan plan = saved::planEditRemark(view, read->lines, read->stamp.exists);
    showWholeFile(*read);
    if (plan.row < 0)
        return;
    selectRows({plan.row}, plan.row);
    if (!plan.remark.ok()) {
        showMessage(saved::remarkTooShortMessage(plan.lines.at(plan.row)));
        return;
    }
    const BusyWhileAsking busy(m_busy);
    if (!takeOutcome(store().backUp(read->stamp, &read->lines), saved::listChangedMessage()))
        return;
    const std::optional<QString> answer = m_services.askText(
        QStringLiteral("Bewerk Selectie:"), QStringLiteral("Max. Ongeveer 80 tekens."), *plan.remark);
    if (!answer)
        return;
    const saved::ListOutcome outcome =
        store().replaceRow(read->stamp, plan.row, saved::editedLine(plan, *answer), &read->lines);
    if (!takeOutcome(outcome, saved::listChangedMessage()))
        return; // the file and the window keep the old remark
    m_model->setLinesWithRowChanged(outcome->lines, plan.row);
    m_loaded = outcome->version();
    selectRows({plan.row}, plan.row);
    if (!outcome->unstorable.isEmpty())
        showMessage(saved::unstorableMessage(outcome->unstorable));
}

void TVerleden::btKopieLstClick()
{
    QGuiApplication::clipboard()->setText(saved::clipboardText(lines()));
}

void TVerleden::btOpZoekClick()
{
    if (m_searchMode)
        OpenHistory();
    else
        SearchList();
}

void TVerleden::SearchList()
{
    const std::optional<QString> text = m_services.askText(
        QStringLiteral("Zoek woorden of getallen = Hoofdletter gevoelig:"), QStringLiteral("Tekst: "), QString());
    if (!text || text->isEmpty())
        return;
    if (m_deckItems->checkedId() != AllItem) {
        {
            const QSignalBlocker blocker(m_deckItems);
            m_deckItems->button(AllItem)->setChecked(true);
        }
        DeckFilter = saved::AllLinesFilter;
        if (!FilterByDeck())
            return;
    }
    setSearchControlsEnabled(false);
    m_searchMode = true;
    lbAantal->setText(QStringLiteral(" "));
    btOpZoek->setText(QStringLiteral("Reset"));

    const saved::Result<saved::ListLines> file = saved::readListLines(listPath());
    if (file.error()) {
        showFileError(*file.error()); // still in search mode: "Reset" leaves it
        return;
    }
    if (!file.found())
        return;
    saved::ListLines matches = file->matching(*text);
    const qsizetype found = matches.size();
    replaceLines(std::move(matches));
    m_shownFilter = -1;
    lbZoek->setText(saved::searchTermCaption(*text));
    lbAantal->setText(saved::searchCountCaption(found));
    if (found == 0)
        return;
    selectRows({0}, 0);
    ReopenLayout(ReopenStep::None);
}

void TVerleden::btAnalieseClick()
{
    QAbstractButton* lenormand = m_deckItems->button(0);
    if (lenormand->isChecked())
        RadioDecksClick(0);
    else
        lenormand->setChecked(true);
    DeckFilter = saved::KeepListFilter;
    FilterByDeck();
    hide();
    emit analyseRequested();
}

void TVerleden::btTerugClick()
{
    close();
}

void TVerleden::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    FormClose();
}

void TVerleden::FormClose()
{
    emit closed();
}

} // namespace ui
