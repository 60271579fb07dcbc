// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window: its building, its filters and its operations on the list.
#include "ui/journal/JournalWindow.h"

#include "catalogue/data.h"
#include "saved/list_operations.h"
#include "saved/messages.h"
#include "ui/Buttons.h"
#include "ui/CatalogueText.h"
#include "ui/Keys.h"
#include "ui/Placement.h"
#include "ui/RemarkEdit.h"
#include "ui/Settings.h"
#include "ui/StoreStep.h"
#include "ui/journal/JournalDetails.h"
#include "ui/journal/JournalModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Builds the journal window and keeps the table in step with the list file, with the saved
// readings held in m_model and the file version they came from in m_version. The two change
// together in takeLines, which every reload, edit and deletion goes through. A filter control
// leads to applyFilter, which narrows the rows but leaves the lines alone. An edit or deletion
// first gets the file's state from fileBehind, then stops at stillAsShown if that is no longer the
// list on show, and only then asks the user and writes. View rows and file lines are different
// numbers: currentLine, selectedLines and makeLineCurrent translate between them.
const QString PlaceKey = QStringLiteral("Dagboek/geometrie");

// The ampersand in the text becomes an Alt key that moves the focus to the buddy: "&Zoek:" makes
// Alt+Z lead into edZoek.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Until the first load m_version has no identity, so fileBehind cannot answer from the lines on
// show and has to read the file.
JournalWindow::JournalWindow(Services services, model::ListWatcher& watcher, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(std::move(services))
    , m_model(new JournalModel(this))
    , m_watcher(watcher)
    , m_version{saved::ListStamp::of(false, {}), std::nullopt}
    , m_followAgain(new QTimer(this))
{
    buildControls();
    // Single shot, so each try that finds the window busy has to start the timer anew; starting it
    // while it runs only moves the one waiting try.
    m_followAgain->setSingleShot(true);
    m_followAgain->setInterval(150); // as the watch's own wait for a busy window
    connect(m_followAgain, &QTimer::timeout, this, &JournalWindow::followList);
    // The list window's watch: it looks whether or not the list window is shown.
    connect(&m_watcher, &model::ListWatcher::looked, this, &JournalWindow::followList);
}

// The order matters: the filters, the table and the buttons must all exist before the tab order is
// laid through them, and the column widths must be known before the window gets its size.
void JournalWindow::buildControls()
{
    setObjectName(QStringLiteral("Dagboek"));
    setWindowTitle(QStringLiteral("Dagboek"));
    setAccessibleName(QStringLiteral("Dagboek"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(buildFilters());

    tvLeggingen = new QTableView(this);
    tvLeggingen->setObjectName(QStringLiteral("tvLeggingen"));
    tvLeggingen->setAccessibleName(QStringLiteral("Leggingen"));
    tvLeggingen->setAccessibleDescription(QStringLiteral("Enter opent de legging, F2 bewerkt de opmerking, Delete wist"));
    tvLeggingen->setModel(m_model);
    tvLeggingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvLeggingen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view never opens an editor of its own; a remark is changed only through editRemark,
    // which checks the file first.
    tvLeggingen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvLeggingen->setWordWrap(false);
    // Tab leaves the table instead of walking its cells, so the tab order set below can go on to
    // the details.
    tvLeggingen->setTabKeyNavigation(false);
    tvLeggingen->verticalHeader()->hide();
    // One height for every row, so 100 000 rows are never measured one by one.
    tvLeggingen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Font height plus 6 pixels: a font 16 high gives rows of 22.
    tvLeggingen->verticalHeader()->setDefaultSectionSize(tvLeggingen->fontMetrics().height() + 6);
    QHeaderView* header = tvLeggingen->horizontalHeader();
    header->setStretchLastSection(true);
    // Has to come before sorting is enabled, because that call sorts at once by whatever column
    // the header indicates; -1 reaches JournalModel::sort as the order of the file.
    header->setSortIndicator(-1, Qt::AscendingOrder); // the file's order until a column is chosen
    tvLeggingen->setSortingEnabled(true);
    const int columnsWidth = fitColumns();
    connect(tvLeggingen, &QAbstractItemView::activated, this, [this] { ReopenLayout(); });
    // Connected after setModel, since setting a model gives the view a new selection model and a
    // connection to the earlier one would hear nothing.
    connect(tvLeggingen->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });

    m_details = new JournalDetails(m_services, this);
    // The details below the table, so the table has the window's width for its columns.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spDagboek"));
    split->setChildrenCollapsible(false);
    split->addWidget(tvLeggingen);
    split->addWidget(m_details);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    m_details->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum); // the table takes the height
    column->addWidget(split, 1);
    column->addWidget(buildButtons());

    setTabOrder(edZoek, cbKaartspel);
    setTabOrder(cbKaartspel, cbPeriode);
    setTabOrder(cbPeriode, deVan);
    setTabOrder(deVan, deTot);
    setTabOrder(deTot, btDezeMaand);
    setTabOrder(btDezeMaand, btDitJaar);
    setTabOrder(btDitJaar, tvLeggingen);
    // The label is found by its object name inside JournalDetails; if the name changes there, this
    // gives null and the details drop out of the tab order.
    setTabOrder(tvLeggingen, m_details->findChild<QLabel*>(QStringLiteral("lbOpmerking")));
    AssignJournalKeys(*this);
    // Wide enough for every column whole and a remark beside them.
    const int remarkWidth = tvLeggingen->fontMetrics().averageCharWidth() * 40;
    // With columns of 700 and an average character of 8 the sum is 700 + 320 + 48 = 1068, so 1180
    // wins; with columns of 900 it is 1268 and that is used.
    resize(std::max(1180, columnsWidth + remarkWidth + 48), 640);
}

// Measures the texts a column could hold, not the lines loaded, so the widths need no new
// measuring when the list changes.
int JournalWindow::fitColumns()
{
    const QFontMetrics metrics = tvLeggingen->fontMetrics();
    const QFontMetrics headerMetrics = tvLeggingen->horizontalHeader()->fontMetrics();
    // The wider of the header with its arrow and the longest text, plus a margin on both sides. A
    // header of 60 with a font height of 16, a longest text of 90 and a focus margin of 2 give
    // max(76, 90) + 2 * (2 + 4) = 102.
    const auto widest = [&](int column, const QStringList& texts) {
        int width = headerMetrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString())
            + headerMetrics.height(); // the sort arrow
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width + 2 * (tvLeggingen->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tvLeggingen) + 4);
    };
    // Card names differ by deck, so every card of every deck is measured; the three card columns
    // share the one list.
    QStringList decks;
    QStringList cards;
    for (const catalogue::Deck& deck : catalogue::Decks) {
        decks << CatalogueText(deck.name);
        for (int card = 1; card <= catalogue::CardCount; ++card)
            cards << CardText(*deck.listTable, card);
    }
    QStringList kept;
    using R = layout::BlossomRule;
    // 999 is the highest own number the main window accepts, so three digits stand behind each
    // rule name. BlossomRule::None is not measured.
    for (const R rule : {R::Future, R::YearCard, R::MonthCard, R::DayCard, R::OwnNumber})
        kept << saved::keptRuleName(rule).toString() + QStringLiteral(" 999");
    using C = model::JournalColumn;
    // The place in this array is used as the column number below, so the entries must stand in the
    // order of model::JournalColumn, starting at column 0.
    const int widths[] = {
        widest(int(C::Date), {QStringLiteral("00-00-0000")}),
        widest(int(C::Deck), decks),
        widest(int(C::Card1), cards),
        widest(int(C::Card2), cards),
        widest(int(C::Card3), cards),
        widest(int(C::Kept), kept),
    };
    int total = 0;
    for (int c = 0; c < int(std::size(widths)); ++c) {
        tvLeggingen->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    // The stretched last column is not in the total; the caller adds room for the remark itself.
    return total;
}

QWidget* JournalWindow::buildFilters()
{
    auto* bar = new QWidget(this);
    auto* row = new QVBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    edZoek = new QLineEdit(bar);
    edZoek->setObjectName(QStringLiteral("edZoek"));
    edZoek->setAccessibleName(QStringLiteral("Zoeken"));
    edZoek->setAccessibleDescription(QStringLiteral("Woorden van de opmerking, kaartnamen of kaartnummers"));
    edZoek->setPlaceholderText(QStringLiteral("kaart, nummer of woord"));
    edZoek->setClearButtonEnabled(true);
    edZoek->setMinimumWidth(200);
    connect(edZoek, &QLineEdit::textChanged, this, &JournalWindow::applyFilter);

    cbKaartspel = new QComboBox(bar);
    cbKaartspel->setObjectName(QStringLiteral("cbKaartspel"));
    cbKaartspel->setAccessibleName(QStringLiteral("Kaartspel"));
    // Each item carries its deck number as data and this one carries -1, which applyFilter hands
    // on as the filter's deck. The index in the box is one higher than the deck number.
    cbKaartspel->addItem(QStringLiteral("Alle kaartspellen"), -1);
    for (int d = 0; d < catalogue::DeckCount; ++d)
        cbKaartspel->addItem(CatalogueText(catalogue::Decks[size_t(d)].name), d);
    // Connected only after the items are in: the first item added changes the index from -1 to 0,
    // and applyFilter would then run before the table and the count label exist.
    connect(cbKaartspel, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);

    cbPeriode = new QCheckBox(QStringLiteral("&Periode"), bar);
    cbPeriode->setObjectName(QStringLiteral("cbPeriode"));
    cbPeriode->setAccessibleDescription(QStringLiteral("Alleen de leggingen van de gekozen datums"));
    connect(cbPeriode, &QCheckBox::toggled, this, &JournalWindow::applyFilter);

    const QDate today = m_services.now ? m_services.now().date() : QDate::currentDate();
    const auto dateEdit = [&](const char* name, const QString& accessible, QDate date) {
        auto* edit = new QDateEdit(date, bar);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        // While the period is off the dates are no part of the filter, so changing one needs no
        // new filtering.
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (cbPeriode->isChecked())
                applyFilter();
        });
        return edit;
    };
    // The period starts as this year up to today, but counts only once cbPeriode is ticked.
    deVan = dateEdit("deVan", QStringLiteral("Van"), QDate(today.year(), 1, 1));
    deTot = dateEdit("deTot", QStringLiteral("Tot en met"), today);

    const ButtonKind tabStop{.focus = Qt::StrongFocus};
    btDezeMaand = MakeButton(bar, "btDezeMaand", QStringLiteral("Deze &maand"),
                             QStringLiteral("De leggingen van deze maand"), {}, tabStop);
    btDitJaar = MakeButton(bar, "btDitJaar", QStringLiteral("Dit &jaar"), QStringLiteral("De leggingen van dit jaar"),
                           {}, tabStop);
    connect(btDezeMaand, &QPushButton::clicked, this, &JournalWindow::chooseThisMonth);
    connect(btDitJaar, &QPushButton::clicked, this, &JournalWindow::chooseThisYear);

    // Two rows, so that the window fits a small screen: the words and the deck, then the period.
    auto* words = new QHBoxLayout;
    words->addWidget(BuddyLabel(QStringLiteral("&Zoek:"), edZoek, bar));
    words->addWidget(edZoek, 1);
    words->addSpacing(12);
    words->addWidget(BuddyLabel(QStringLiteral("&Kaartspel:"), cbKaartspel, bar));
    words->addWidget(cbKaartspel);
    auto* period = new QHBoxLayout;
    period->addWidget(cbPeriode);
    period->addSpacing(8);
    period->addWidget(BuddyLabel(QStringLiteral("&Van:"), deVan, bar));
    period->addWidget(deVan);
    period->addWidget(BuddyLabel(QStringLiteral("&Tot:"), deTot, bar));
    period->addWidget(deTot);
    period->addWidget(btDezeMaand);
    period->addWidget(btDitJaar);
    period->addStretch(1);
    row->addLayout(words);
    row->addLayout(period);
    return bar;
}

QWidget* JournalWindow::buildButtons()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    lbTelling = new QLabel(bar);
    lbTelling->setObjectName(QStringLiteral("lbTelling"));
    lbTelling->setAccessibleName(QStringLiteral("Aantal leggingen"));
    const ButtonKind tabStop{.focus = Qt::StrongFocus};
    btOpenen = MakeButton(bar, "btOpenen", QStringLiteral("&Openen"),
                          QStringLiteral("Open de legging in het hoofdvenster"), {}, tabStop);
    btBewerk = MakeButton(bar, "btBewerk", QStringLiteral("Bewerk Opm."), QStringLiteral("Bewerk de omschrijving"), {},
                          tabStop);
    btWissen = MakeButton(bar, "btWissen", QStringLiteral("Wis Selectie"),
                          QStringLiteral("Wis de gekozen leggingen"), {}, tabStop);
    btSluit = MakeButton(bar, "btSluit", QStringLiteral("&Sluit"), QString(), {}, tabStop);
    connect(btOpenen, &QPushButton::clicked, this, &JournalWindow::ReopenLayout);
    connect(btBewerk, &QPushButton::clicked, this, &JournalWindow::editRemark);
    connect(btWissen, &QPushButton::clicked, this, &JournalWindow::deleteSelection);
    connect(btSluit, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button's click, so key and button close the window by the same path.
    connect(escape, &QShortcut::activated, btSluit, &QPushButton::click);
    row->addWidget(lbTelling, 1);
    for (QPushButton* b : {btOpenen, btBewerk, btWissen, btSluit}) {
        // The label takes the spare width, and a button never becomes narrower than its own text
        // needs.
        b->setMinimumWidth(b->sizeHint().width());
        row->addWidget(b);
    }
    return bar;
}

// The services must carry a list store for as long as the window lives; the pointer is followed
// without a check.
saved::ListStore& JournalWindow::store() const
{
    return *m_services.listStore;
}

// Runs after each look of the watcher and again from m_followAgain. A hidden window skips it; a
// busy one tries again after 150 ms, until the dialog or the store step is over.
void JournalWindow::followList()
{
    if (!isVisible())
        return; // showing it looks again
    // Not reloaded under the user's choice in a dialog.
    if (m_busy || StoreStepRunning() || QApplication::activeModalWidget()) {
        m_followAgain->start();
        return;
    }
    if (std::optional<saved::ListState> fresh = m_watcher.changedSince(m_version))
        takeLines(fresh->lines, fresh->version());
}

// The lines are brought up to date before the window is shown, so when the file cannot be read a
// hidden window stays hidden and the caller gets false.
bool JournalWindow::OpenJournal()
{
    const auto file = fileBehind();
    if (!file)
        return false;
    // Lines on show from the very same bytes stay, with their sort and filter.
    if (!(file->stamp == m_version.stamp && m_model->lines().holdsEveryLine()))
        takeLines(file->lines, file->version());
    // The stored place is applied only the first time; after that the hidden window keeps the
    // place the user left it in.
    if (!m_placed) {
        restorePlace();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    tvLeggingen->setFocus();
    return true;
}

void JournalWindow::refresh()
{
    if (isVisible())
        m_watcher.check();
}

void JournalWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_watcher.check(); // changes made while hidden did not reach it
}

void JournalWindow::closeEvent(QCloseEvent* event)
{
    // The place is stored at every close, not at the end of the program, so the next run finds the
    // last one used.
    keepPlace();
    QWidget::closeEvent(event);
    emit closed();
}

void JournalWindow::restorePlace()
{
    const QByteArray place = ProgramSettings().value(PlaceKey).toByteArray();
    // Nothing stored yet, or a geometry that Qt refuses, both end in the default place.
    if (place.isEmpty() || !restoreGeometry(place))
        PlaceOnScreen(this, QPoint(40, 40), parentWidget());
}

void JournalWindow::keepPlace() const
{
    ProgramSettings().setValue(PlaceKey, saveGeometry());
}

// Builds the whole filter anew from the controls each time, so no control needs to know what the
// others hold.
void JournalWindow::applyFilter()
{
    model::JournalFilter filter;
    filter.deck = cbKaartspel->currentData().toInt();
    if (cbPeriode->isChecked()) {
        filter.from = deVan->date();
        filter.to = deTot->date();
    }
    filter.text = edZoek->text();
    // Taken before the filter is set: the view's row is translated through the rows on show, and
    // afterwards the same row number may mean another line.
    const int line = currentLine();
    m_model->setFilter(filter);
    makeLineCurrent(line);
    showCount();
}

// Sets whole months: on 10 February 2024 the period becomes 01-02-2024 to 29-02-2024.
void JournalWindow::chooseThisMonth()
{
    const QDate today = m_services.now().date();
    // Without the blockers each setDate would filter by itself when the period is on, the first
    // time with one new and one old date.
    const QSignalBlocker a(deVan);
    const QSignalBlocker b(deTot);
    deVan->setDate(QDate(today.year(), today.month(), 1));
    deTot->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    // Ticking a box that is already ticked sends no signal, so the filter is applied directly
    // then; otherwise the tick itself leads to applyFilter.
    if (cbPeriode->isChecked())
        applyFilter();
    else
        cbPeriode->setChecked(true);
}

// Works as chooseThisMonth does, from 1 January to 31 December, so the end may lie after today.
void JournalWindow::chooseThisYear()
{
    const QDate today = m_services.now().date();
    const QSignalBlocker a(deVan);
    const QSignalBlocker b(deTot);
    deVan->setDate(QDate(today.year(), 1, 1));
    deTot->setDate(QDate(today.year(), 12, 31));
    if (cbPeriode->isChecked())
        applyFilter();
    else
        cbPeriode->setChecked(true);
}

void JournalWindow::showCount()
{
    ShowNamedLabelText(*lbTelling, model::journalCountCaption(m_model->rowCount(), m_model->lines().size()));
}

void JournalWindow::showCurrent()
{
    m_details->showReading(m_model->journal(), currentLine());
}

// Gives a line of the file, not a row of the table, or -1 when no row is current. The answer holds
// only until the lines, the sort or the filter change.
int JournalWindow::currentLine() const
{
    const QModelIndex current = tvLeggingen->currentIndex();
    return current.isValid() ? m_model->lineOfRow(current.row()) : -1;
}

// A line the filter hides has no row: the selection is then left alone and only the details are
// drawn again. Otherwise the line becomes the only one selected, also where several were before.
void JournalWindow::makeLineCurrent(qsizetype line)
{
    const int row = m_model->rowOfLine(line);
    if (row < 0) {
        showCurrent();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    tvLeggingen->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                              | QItemSelectionModel::Rows);
    tvLeggingen->scrollTo(index);
    // Called although the selection change may have done it already: currentRowChanged stays
    // silent when the row number is the same, even if another line now stands in that row.
    showCurrent();
}

std::vector<qsizetype> JournalWindow::selectedLines() const
{
    std::vector<qsizetype> lines;
    for (const QModelIndex& index : tvLeggingen->selectionModel()->selectedRows())
        lines.push_back(m_model->lineOfRow(index.row()));
    if (lines.empty() && currentLine() >= 0)
        lines.push_back(currentLine());
    std::sort(lines.begin(), lines.end());
    return lines;
}

void JournalWindow::takeLines(const saved::ListLines& lines, const saved::ListVersion& version)
{
    // A copy of the old lines and the old current line, both taken before setLines replaces what
    // they are read from; nearestEqualRow needs them to find the same reading in the new lines.
    const saved::ListLines before = m_model->lines();
    const int line = currentLine();
    m_model->setLines(lines);
    m_version = version;
    showCount();
    qsizetype keep = line >= 0 ? saved::nearestEqualRow(lines, before, line) : -1;
    // With no current reading before, or no equal one now, the last row on show is taken: of 12
    // rows that is row 11. If the filter shows none, keep stays -1.
    if (keep < 0 && m_model->rowCount() > 0)
        keep = m_model->lineOfRow(m_model->rowCount() - 1);
    makeLineCurrent(keep);
}

// The line's text is parsed again here, and only a readable one sends layoutReopened; the blossom
// number comes from the index entry. For an unreadable line the signal goes out before the message
// is shown.
void JournalWindow::ReopenLayout()
{
    const int line = currentLine();
    if (line < 0)
        return;
    const QString text = m_model->lines().at(line);
    const auto code = saved::parseCardCode(text);
    if (!code.ok()) {
        emit unreadableLineReopened();
        m_services.showMessage(saved::cardCodeMessage(*code.error(), text));
        return;
    }
    emit layoutReopened(*code, m_model->journal().entry(line).kept);
}

// The error is already told to the user when this returns nothing, so callers just stop.
std::optional<saved::ListState> JournalWindow::readListOrReport() const
{
    saved::ListOutcome file = store().load();
    if (file.error()) {
        m_services.showMessage(file.error()->message());
        return std::nullopt;
    }
    return std::move(file).value();
}

std::optional<saved::ListState> JournalWindow::fileBehind() const
{
    const saved::ListVersion& loaded = m_version;
    // All three are needed to spare a read: a known identity, lines that hold the whole file, and
    // a file on disk that still has that identity.
    if (loaded.identity && m_model->lines().holdsEveryLine()
        && saved::fileIdentity(store().files().listPath) == loaded.identity)
        return saved::ListState::asRead(m_model->lines(), loaded);
    return readListOrReport();
}

// Line numbers gathered before this call are worthless once it returns false, because the table
// then holds other lines; the callers therefore give up and the user starts again.
bool JournalWindow::stillAsShown(const saved::ListState& fresh)
{
    if (fresh.stamp == m_version.stamp)
        return true;
    takeLines(fresh.lines, fresh.version());
    m_services.showMessage(saved::listChangedMessage());
    return false;
}

// True means the step went through on the list as it was; the caller then takes the outcome's
// lines itself. When the list was changed outside, its new lines are taken here and the user's
// change is not repeated.
bool JournalWindow::takeOutcome(const saved::ListOutcome& outcome)
{
    if (outcome.error()) {
        m_services.showMessage(outcome.error()->message());
        return false;
    }
    if (outcome->changedOutside) {
        takeLines(outcome->lines, outcome->version());
        m_services.showMessage(saved::listChangedMessage());
        return false;
    }
    return true;
}

void JournalWindow::editRemark()
{
    const int line = currentLine();
    if (line < 0)
        return;
    const auto read = fileBehind();
    if (!read || !stillAsShown(*read))
        return;
    // The view uses line numbers as its rows, not table rows, so the sort and the filter have no
    // part in the plan.
    const saved::HistoryView view{.lines = m_model->lines(), .selectedRows = {line}, .currentRow = line};
    const saved::EditPlan plan = saved::planEditRemark(view, read->lines, read->stamp.exists);
    if (plan.row < 0)
        return;
    makeLineCurrent(plan.row);
    if (!plan.remark.ok()) {
        m_services.showMessage(saved::remarkTooShortMessage(plan.lines.at(plan.row)));
        return;
    }
    // Busy while a dialog is open: the list is not reloaded under the user's choice.
    const QScopedValueRollback<bool> busy(m_busy, true);
    // The same check goes into EditRemark for its steps and is used below on the final outcome, so
    // both report failures alike.
    const auto take = [this](const saved::ListOutcome& step) { return takeOutcome(step); };
    const std::optional<saved::ListOutcome> edited = EditRemark(m_services, store(), *read, plan, take);
    if (!edited || !take(*edited))
        return;
    const saved::ListOutcome& outcome = *edited;
    takeLines(outcome->lines, outcome->version());
    // takeLines looks for a line equal to the old one, which the edited line no longer is, so the
    // row is made current by its number.
    makeLineCurrent(plan.row);
    if (!outcome->unstorable.isEmpty())
        m_services.showMessage(saved::unstorableMessage(outcome->unstorable));
}

void JournalWindow::deleteSelection()
{
    const std::vector<qsizetype> lines = selectedLines();
    if (lines.empty())
        return;
    const auto read = fileBehind();
    if (!read || !stillAsShown(*read))
        return;
    {
        // The guard lives only in this block: it covers the question, and every way out of it, and
        // ends before the store step, which followList notices through StoreStepRunning.
        const QScopedValueRollback<bool> busy(m_busy, true);
        // With no way to ask, nothing is deleted.
        if (!m_services.confirm
            || !m_services.confirm(Question{.look = Question::Look::Warning,
                                            .title = QStringLiteral("Lijst"),
                                            .text = QStringLiteral("Selectie wordt verwijderd!"),
                                            .detail = saved::deleteSelectionDetail(static_cast<qsizetype>(lines.size())),
                                            .safeDefault = true}))
            return;
    }
    const QList<qsizetype> rows(lines.begin(), lines.end());
    // The stamp is the one read before the question, so the row numbers go to the store with the
    // version of the list they belong to. The lambda holds locals by reference, which is possible
    // because the outcome is returned before this method goes on.
    const saved::ListOutcome outcome =
        RunStoreStep([&store = store(), &read, &rows] { return store.deleteRows(read->stamp, rows, &read->lines); });
    if (!takeOutcome(outcome))
        return;
    // If the current reading was among those deleted and no equal line is left, the last row on
    // show becomes current.
    takeLines(outcome->lines, outcome->version());
    tvLeggingen->setFocus();
}

} // namespace ui
