// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: its building, the lines it shows and the reopening of a
// line; its list operations are in HistoryOperations.cpp.
#include "ui/history/History.h"

#include "catalogue/counts.h"
#include "model/ListWatcher.h"
#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/Buttons.h"
#include "ui/Keys.h"
#include "ui/Placement.h"
#include "ui/StoreStep.h"
#include "ui/Theme.h"
#include "ui/history/CopiesPanel.h"
#include "ui/history/ListLinesModel.h"
#include "ui/history/ListRowDelegate.h"
#include "ui/history/SteadyScrollBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <functional>
#include <iterator>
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
        // The current line, which a step leaves, asks for its repaint first, so
        // this window is painted before the main one: it needs no card picture,
        // and the pictures of the line reopened are made meanwhile.
        if (currentIndex().isValid())
            viewport()->update(visualRect(currentIndex()));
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

constexpr int AllItem = catalogue::DeckCount; // "<< Alles >>", after the decks

} // namespace

TVerleden::TVerleden(Services services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_model(new ListLinesModel(this))
{
    buildControls();
    m_watcher = new model::ListWatcher(store(), [this] { return readiness(); }, this);
    connect(m_watcher, &model::ListWatcher::changedOutside, this,
            [this](const saved::ListState& fresh) { showFreshLines(fresh.lines, fresh.version()); });
    // A sync tool drops its copy beside the list at any time.
    connect(m_watcher, &model::ListWatcher::looked, m_copies, [this] {
        if (isVisible())
            m_copies->refresh();
    });
}

model::ListWatcher::Readiness TVerleden::readiness() const
{
    // Search results and the analysis's lines are not the file's; an operation reloads them.
    if (!isVisible() || m_shown.searching())
        return model::ListWatcher::Readiness::NotWanted;
    if (m_busy || StoreStepRunning() || !isEnabled() || QApplication::activeModalWidget())
        return model::ListWatcher::Readiness::Busy;
    return model::ListWatcher::Readiness::Ready;
}

void TVerleden::showFreshLines(const saved::ListLines& fileLines, const saved::ListVersion& version)
{
    const saved::ListLines before = m_model->lines();
    const int row = currentRow();
    const bool wasSelected = row >= 0 && lbxLijst->selectionModel()->isRowSelected(row, QModelIndex());
    const int filter = m_shown.searching() ? saved::AllLinesFilter : m_shown.deckFilter;
    saved::ListLines shown = fileLines.forDeckFilter(filter);
    const qsizetype count = shown.size();
    showLines({.lines = std::move(shown),
               .shown = model::ListShown::forFilter(filter),
               .version = version,
               .caption = filter == saved::AllLinesFilter ? saved::wholeListCaption(count)
                                                          : saved::deckFilterCaption(filter, count)});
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
    buildExportActions();
    AssignHistoryKeys(*this);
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
    static_assert(std::size(items) == AllItem + 1, "an item for each deck, then the whole list");
    for (int i = 0; i <= AllItem; ++i) {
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

    btWisLst = MakeButton(this, "btWisLst", QStringLiteral("Wis Lijst"), QStringLiteral("Weet wat je doet!"),
                          {9, 80, 65, 22});
    btKopieLst = MakeButton(this, "btKopieLst", QStringLiteral("Kopieer Lijst"),
                            QStringLiteral("Kopieer de Lijst naar het Geheugen"), {333, 80, 86, 22});
    // Above "Wis Lijst", as "Statistiek" stands above "Kopieer Lijst"; Alt+D, no tab stop.
    btDagboek = MakeButton(this, "btDagboek", QStringLiteral("Dagboek"), QStringLiteral("Open het dagboek"),
                           {9, 61, 65, 18});
    connect(btDagboek, &QPushButton::clicked, this, &TVerleden::journalRequested);

    auto* list = new LijstView(this);
    PlaceControl(list, "lbxLijst", 9, 107, 410, 418);
    list->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    list->setModel(m_model);
    list->setItemDelegate(new ListRowDelegate(list));
    list->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, list));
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
    // The tab stops; the other buttons take the focus only by a click.
    const ButtonKind tabStop{.focus = Qt::StrongFocus};
    btWisSel = MakeButton(this, "btWisSel", QStringLiteral("Wis Selectie"),
                          QStringLiteral("Selectie = Klik (+ Ctrl / Shift)"), {9, 534, 87, 22});
    btHerstel = MakeButton(this, "btHerstel", QStringLiteral("Herstel"), QStringLiteral("Herstel Bewerken of Wissen"),
                           {101, 534, 53, 22}, tabStop);
    btBewerk = MakeButton(this, "btBewerk", QStringLiteral("Bewerk Opm."), QStringLiteral("Bewerk de omschrijving"),
                          {159, 534, 92, 22});
    btOpZoek = MakeButton(this, "btOpZoek", QStringLiteral("Zoekop"), QStringLiteral("Zoek naar getallen of woorden"),
                          {255, 534, 54, 22}, tabStop);
    btAnaliese = MakeButton(this, "btAnaliese", QStringLiteral("Analyse"),
                            QStringLiteral("Aantallen LeNormand kaarten"), {314, 534, 58, 22}, tabStop);
    btTerug = MakeButton(this, "btTerug", QStringLiteral("&Sluit"), QString(), {377, 534, 42, 22}, tabStop);
    // In the free strip above "Kopieer Lijst"; by a click or its key, not a tab stop.
    btStatistiek = MakeButton(this, "btStatistiek", QStringLiteral("Statistiek"),
                              QStringLiteral("Kaarten per periode, tegen toeval"), {333, 61, 86, 18});
    connect(btStatistiek, &QPushButton::clicked, this, &TVerleden::statisticsRequested);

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
    // Escape anywhere in the window acts on the cancel button; in the list too,
    // which never sees the key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btTerug, &QPushButton::click);
}

int TVerleden::shownDeck() const
{
    return m_shown.kind == model::ListShown::Kind::Deck && m_shown.deckFilter >= 1 &&
                   m_shown.deckFilter <= catalogue::DeckCount
               ? m_shown.deckFilter - 1
               : -1;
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

int TVerleden::currentRow() const
{
    const QModelIndex current = lbxLijst->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TVerleden::showLines(ListContent content)
{
    if (content.lines && content.changedRow >= 0)
        m_model->setLinesWithRowChanged(std::move(*content.lines), content.changedRow);
    else if (content.lines)
        m_model->setLines(std::move(*content.lines)); // a reset, so the selection empties
    m_shown = std::move(content.shown);
    if (content.version) {
        m_watcher->setLoaded(*content.version);
        ListTotal = m_model->rowCount();
    }
    lbAantal->setText(content.caption);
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
    m_watcher->check();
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
    view.showsAllLines = m_deckItems->checkedId() == AllItem && m_shown.allLines();
    return view;
}

bool TVerleden::holdsWholeFile() const
{
    return m_deckItems->checkedId() == AllItem && m_shown.allLines();
}

bool TVerleden::chooseAllItemQuietly()
{
    if (m_deckItems->checkedId() == AllItem)
        return false;
    // Its click would read the file again, which the caller has just done or is about to do.
    const QSignalBlocker blocker(m_deckItems);
    m_deckItems->button(AllItem)->setChecked(true);
    DeckFilter = saved::AllLinesFilter;
    return true;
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
    const bool shownAlready = holdsWholeFile() && file.stamp.exists && file.stamp == m_watcher->loaded().stamp
                              && m_model->lines().holdsEveryLine();
    setSearchControlsEnabled(true);
    // A search's matches go even when the file went meanwhile: they are no part of it.
    const bool searching = m_shown.searching();
    SetCaption(*btOpZoek, QStringLiteral("Zoekop"));
    lbZoek->setText(QStringLiteral("Zoekop: "));
    // What choosing the item would load, without reading the file again.
    const bool itemChanged = chooseAllItemQuietly();
    // No file leaves the lines on show, unless they are a search's or another item's.
    const bool takesFile = file.stamp.exists || itemChanged || searching;
    // Before show(), which looks at the file and must find this version.
    if (takesFile) {
        showLines({.lines = shownAlready ? std::nullopt : std::optional(file.lines),
                   .shown = model::ListShown::forFilter(saved::AllLinesFilter),
                   .version = file.version(),
                   .caption = saved::wholeListCaption(file.lines.size())});
    }
    if (!isVisible())
        placeOnScreen();
    show();
    raise();
    activateWindow();
    // After it: the caption counts the lines kept, or what its look found of the missing file.
    if (!takesFile) {
        showLines({.shown = m_shown,
                   .version = m_watcher->loaded(),
                   .caption = saved::wholeListCaption(m_model->rowCount())});
    }
    makeLastLineCurrent();
    return true;
}

void TVerleden::reloadList(const saved::ListLines& lines, const saved::ListVersion& version, const QString& caption)
{
    showLines({.lines = lines,
               .shown = model::ListShown::forFilter(saved::AllLinesFilter),
               .version = version,
               .caption = caption});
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
    return true;
}

void TVerleden::showDeckLines(const saved::ListLines& fileLines, const saved::ListVersion& version)
{
    saved::ListLines shown = fileLines.forDeckFilter(DeckFilter);
    QString caption = saved::deckFilterCaption(DeckFilter, shown.size());
    showLines({.lines = std::move(shown),
               .shown = model::ListShown::forFilter(DeckFilter),
               .version = version,
               .caption = std::move(caption)});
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

    // An arrow key takes the line it moves to, however many lines are
    // selected: that is the line the list shows as chosen afterwards.
    const int taken = step == ReopenStep::Up ? row - 1 : step == ReopenStep::Down ? row + 1 : row;
    if (taken < 0 || taken >= m_model->rowCount())
        return;
    const QString line = m_model->lines().at(taken);
    emit lineReopened(line);

    const auto code = saved::parseCardCode(line);
    if (!code.ok()) {
        emit unreadableLineReopened();
        showMessage(saved::cardCodeMessage(*code.error(), line));
        return;
    }
    emit layoutReopened(*code, saved::keptNumberOfLine(line).value_or(saved::KeptNumber{}));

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
    default:
        return false;
    }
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