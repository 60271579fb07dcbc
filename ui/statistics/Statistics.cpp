// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/Statistics.h"

#include "catalogue/data.h"
#include "export/file_write.h"
#include "ui/Buttons.h"
#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/ExportDialogs.h"
#include "ui/Keys.h"
#include "ui/Theme.h"
#include "ui/statistics/CachedTextDelegate.h"
#include "ui/statistics/CountsModel.h"
#include "ui/statistics/FittedLabel.h"
#include "ui/statistics/StatisticsCharts.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <future>

namespace ui {

namespace {

// The periods in the order of the period box.
constexpr saved::PeriodChoice Periods[] = {
    saved::PeriodChoice::All,     saved::PeriodChoice::Year,     saved::PeriodChoice::Days7,
    saved::PeriodChoice::Days30,  saved::PeriodChoice::Months3,  saved::PeriodChoice::Months12,
    saved::PeriodChoice::Range,
};
// Each name stands at the place of its period in the list above, since the box's row is used as
// the index there. The assertion compares only the lengths. The names hold accented letters and
// are read as UTF-8.
const char* const PeriodNames[] = {
    "Alle leggingen",      "Eén jaar",          "Laatste 7 dagen", "Laatste 30 dagen",
    "Laatste 3 maanden",   "Laatste 12 maanden", "Van datum tot datum",
};
static_assert(std::size(Periods) == std::size(PeriodNames));

// A cell's text is cut to "..." a few pixels before it reaches the cell's edge.
constexpr int ElideSlack = 4;

// A two-digit year is 20yy: no date outside these years can be saved.
constexpr int FirstYear = 2000;
constexpr int LastYear = 2099;

// Puts a row's texts in place, making its cells the first time: numbers to
// the right, names and words to the left.
void setRow(QStandardItemModel* model, int row, const QStringList& texts)
{
    // Rows are only added here; showTrend takes away the ones left over from a longer trend.
    if (model->rowCount() <= row)
        model->setRowCount(row + 1);
    // Alignment is settled when a cell is made, from its first text, and later texts keep it. An
    // empty text or "-" does not start with a letter, so such a cell stands to the right like the
    // numbers that may follow.
    for (int column = 0; column < texts.size(); ++column) {
        QStandardItem* cell = model->item(row, column);
        if (!cell) {
            cell = new QStandardItem;
            cell->setEditable(false);
            const bool words = column == 0 || (!texts[column].isEmpty() && texts[column].front().isLetter());
            cell->setTextAlignment(words ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(row, column, cell);
        }
        // Setting an equal text is skipped, so an unchanged cell reports nothing to the view.
        if (cell->text() != texts[column])
            cell->setText(texts[column]);
    }
}

QTableView* makeTable(QWidget* parent, const char* name, QAbstractItemModel* model)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab goes on to the next control
    // A view does not take ownership of its delegate, so the table is made its parent. Each table
    // has one of its own, and with it its own store of laid-out texts.
    table->setItemDelegate(new CachedTextDelegate(table));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(18);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFont(PixelFont(QStringLiteral("Tahoma"), 12, true));
    return table;
}

// Each column as wide as the widest of its texts (or its header), with the
// room the item view's style leaves beside a cell's text.
int cellWidth(const QTableView* table, const QString& text)
{
    // The same margin as CachedTextDelegate takes off at both sides. With a style metric of 2 that
    // is 2 * (2 + 1) = 6 pixels, and the slack makes it 10 more than the text. If the two drifted
    // apart, texts that should fit would go back to the style's slower drawing.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    return QFontMetrics(table->font()).horizontalAdvance(text) + margin + ElideSlack;
}

void sizeColumns(QTableView* table, const QList<QStringList>& widest)
{
    // Columns past the end of the list keep their width; sizeCountColumns uses this to leave the
    // verdict alone. The header's own hint is the least a column gets.
    for (int column = 0; column < widest.size(); ++column) {
        int width = table->horizontalHeader()->sectionSizeHint(column);
        for (const QString& text : widest[column])
            width = std::max(width, cellWidth(table, text));
        table->setColumnWidth(column, width);
    }
}

// A label the size of `widest` on `lines` lines, in its own font.
void fixToText(QLabel* label, const QString& widest, int lines)
{
    // The label must have its final font before this: the size is worked out once and does not
    // follow a later change of font.
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.horizontalAdvance(widest) + 2 * label->margin() + 4,
                        lines * metrics.lineSpacing() + 2 * label->margin());
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(PixelFont(QStringLiteral("Tahoma"), 13, bold));
    return label;
}

} // namespace

// The watcher is held by reference and must outlive the window. Reading the list begins before the
// controls are built, so that the two overlap; showStatistics collects the result.
StatisticsWindow::StatisticsWindow(Services services, model::ListWatcher& watcher, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(std::move(services))
    , m_watcher(watcher)
    , m_version{saved::ListStamp::of(false, {}), std::nullopt}
{
    // A member that can be replaced, so saving can run without a real dialog. An empty answer
    // means the reader cancelled.
    askSavePath = [](QWidget* owner, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(owner, caption, suggested, filter);
    };
    // A window is made to be shown: its list is read meanwhile.
    if (m_services.listStore)
        startFirstRead();
    buildControls();
    // The list window's watch: a change of the file reaches this window too.
    connect(&m_watcher, &model::ListWatcher::looked, this, [this] {
        // A hidden window does no counting; showEvent catches up on what it missed.
        if (isVisible())
            followList();
    });
}

// The charts and table models come first, because the widgets and connections after them use them.
// The tab order and the keys come last, when all the controls they refer to exist.
void StatisticsWindow::buildControls()
{
    setObjectName(QStringLiteral("Statistiek"));
    setWindowTitle(QStringLiteral("Statistiek"));
    setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    SetColour(this, QPalette::Window, LightLilac);
    setAutoFillBackground(true);
    // Wide enough for the counts' verdicts whole, within a 1366 × 768 screen.
    resize(1340, 700);

    m_charts = new StatisticsCharts(this);
    // The chart reports a bar's place, not its card: if m_order starts with card 35, bar 0 chooses
    // card 35.
    connect(m_charts, &StatisticsCharts::barClicked, this, [this](int index) {
        if (index >= 0 && index < m_order.size())
            chooseTrendCard(m_order[index]);
    });
    m_charts->barView()->setMinimumSize(620, 350);
    m_charts->trendView()->setMinimumSize(620, 180);

    m_counts = new CountsModel(this);
    tvAantallen = makeTable(this, "tvAantallen", m_counts);
    // A view gets a new selection model with each setModel, so this connection must follow
    // makeTable and be made again if the model is ever replaced.
    connect(tvAantallen->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() < m_order.size())
                    chooseTrendCard(m_order[current.row()]);
            });
    m_trendRows = new QStandardItemModel(this);
    m_trendRows->setHorizontalHeaderLabels(
        {QStringLiteral("Periode"), QStringLiteral("Leggingen"), QStringLiteral("Met kaart"), QStringLiteral("Aandeel")});
    tvVerloop = makeTable(this, "tvVerloop", m_trendRows);
    // Its four short columns side by side, the share beside the counts it comes from.
    tvVerloop->horizontalHeader()->setStretchLastSection(false);

    cbVerloopKaart = new QComboBox(this);
    cbVerloopKaart->setObjectName(QStringLiteral("cbVerloopKaart"));
    cbVerloopKaart->setMinimumWidth(200);
    // The activated signal comes only from the reader's own choice, not from setCurrentIndex. That
    // lets recount and chooseTrendCard set the box without coming back here. Row 0 is card 1.
    connect(cbVerloopKaart, &QComboBox::activated, this, [this](int index) { chooseTrendCard(index + 1); });

    lbAantal = makeLabel(this, "lbAantal", QString(), true);
    lbZonderDatum = makeLabel(this, "lbZonderDatum", QString());
    // Sized for their longest text: a label of a fixed size takes a new text
    // without laying out the window again.
    fixToText(lbAantal, QStringLiteral("Leggingen in de periode: 88888888"), 1);
    fixToText(lbZonderDatum, saved::undatedCaption(88888888), 1);
    // Two lines at most: a longer verdict would push the charts down on every count.
    lbOordeel = new FittedLabel(2, this);
    lbOordeel->setObjectName(QStringLiteral("lbOordeel"));
    lbOordeel->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    SetColour(lbOordeel, QPalette::WindowText, Purple);

    auto* trendRow = new QHBoxLayout;
    auto* trendLabel = makeLabel(this, "lbVerloop", QStringLiteral("Verloop van:"));
    trendLabel->setBuddy(cbVerloopKaart);
    trendRow->addWidget(trendLabel);
    trendRow->addWidget(cbVerloopKaart);
    trendRow->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(m_charts->barView(), 3);
    left->addLayout(trendRow);
    left->addWidget(m_charts->trendView(), 2);

    auto* right = new QVBoxLayout;
    right->addWidget(buildTopCards());
    right->addWidget(tvAantallen, 3);
    right->addWidget(tvVerloop, 2);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 10);
    middle->addLayout(right, 11);

    auto* summary = new QHBoxLayout;
    summary->addWidget(lbAantal);
    summary->addSpacing(16);
    summary->addWidget(lbZonderDatum);
    summary->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(buildChoices());
    layout->addLayout(summary);
    layout->addWidget(lbOordeel);
    // The charts and tables alone have a stretch, so they take the height a larger window gives.
    layout->addLayout(middle, 1);
    layout->addWidget(buildButtons());

    // Tab follows the reading order: choices, chart's card, the tables, the buttons.
    const QList<QWidget*> stops = {cbKaartspel, cbPeriode,   sbJaar,    deVan, deTot,           cbVolgorde,
                                   cbVerloopKaart, tvAantallen, tvVerloop, btPng, btSvg, btKopieerGrafiek,
                                   btKopieerAantallen, btSluit};
    // Each call links two neighbours, so the 14 stops take 13 calls, made from front to back. A
    // new control belongs in the list at its place in the reading order.
    for (qsizetype i = 0; i + 1 < stops.size(); ++i)
        setTabOrder(stops[i], stops[i + 1]);
    AssignStatisticsKeys(*this);
}

QWidget* StatisticsWindow::buildChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    cbKaartspel = new QComboBox(row);
    cbKaartspel->setObjectName(QStringLiteral("cbKaartspel"));
    for (const catalogue::Deck& deck : catalogue::Decks)
        cbKaartspel->addItem(CatalogueText(deck.name));
    connect(cbKaartspel, &QComboBox::activated, this, &StatisticsWindow::chooseDeck);

    cbPeriode = new QComboBox(row);
    cbPeriode->setObjectName(QStringLiteral("cbPeriode"));
    for (const char* name : PeriodNames)
        cbPeriode->addItem(QString::fromUtf8(name));
    connect(cbPeriode, &QComboBox::activated, this, &StatisticsWindow::periodChosen);

    // Used for starting values only; currentPeriod asks for the day anew each time.
    const QDate today = m_services.now ? m_services.now().date() : QDate(FirstYear, 1, 1);
    sbJaar = new QSpinBox(row);
    sbJaar->setObjectName(QStringLiteral("sbJaar"));
    sbJaar->setRange(FirstYear, LastYear);
    sbJaar->setValue(std::clamp(today.year(), FirstYear, LastYear));
    // The day after today's date a year ago: both ends count, so the range is exactly one year and
    // not a day more.
    deVan = new QDateEdit(today.addYears(-1).addDays(1), row);
    deVan->setObjectName(QStringLiteral("deVan"));
    deTot = new QDateEdit(today, row);
    deTot->setObjectName(QStringLiteral("deTot"));
    // The range is set before the signal is connected, so a date moved into it causes no count
    // while the window is being built. Afterwards a changed date matters only while the date range
    // is the chosen period.
    for (QDateEdit* edit : {deVan, deTot}) {
        edit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        edit->setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
        edit->setCalendarPopup(true);
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (Periods[cbPeriode->currentIndex()] == saved::PeriodChoice::Range)
                recount();
        });
    }
    // The year counts only while the one-year period is chosen; cbPeriode must exist before this
    // can be asked.
    connect(sbJaar, &QSpinBox::valueChanged, this, [this] {
        if (Periods[cbPeriode->currentIndex()] == saved::PeriodChoice::Year)
            recount();
    });

    cbVolgorde = new QComboBox(row);
    cbVolgorde->setObjectName(QStringLiteral("cbVolgorde"));
    // Row 0 must stay the order by count: recount tests for that index.
    cbVolgorde->addItems({QStringLiteral("Op aantal"), QStringLiteral("Op kaartnummer")});
    connect(cbVolgorde, &QComboBox::activated, this, [this] { recount(); });

    // Controls appear from left to right in the order of these calls. The buddy ties each label to
    // its control, for keyboard access and for screen readers.
    const auto labelled = [&](const char* name, const QString& text, QWidget* control) {
        QLabel* label = makeLabel(row, name, text);
        label->setBuddy(control);
        layout->addWidget(label);
        layout->addWidget(control);
    };
    labelled("lbKaartspel", QStringLiteral("Kaartspel:"), cbKaartspel);
    layout->addSpacing(8);
    labelled("lbPeriode", QStringLiteral("Periode:"), cbPeriode);
    labelled("lbJaar", QStringLiteral("jaar"), sbJaar);
    labelled("lbVan", QStringLiteral("van"), deVan);
    labelled("lbTot", QStringLiteral("tot en met"), deTot);
    layout->addSpacing(8);
    labelled("lbVolgorde", QStringLiteral("Volgorde:"), cbVolgorde);
    layout->addStretch();
    return row;
}

// The views and labels are made once and kept in two arrays of matching places; showTopCards only
// fills or empties them.
QWidget* StatisticsWindow::buildTopCards()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("pnTopDrie"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < m_topViews.size(); ++i) {
        auto* column = new QVBoxLayout;
        auto* view = new CardView(box);
        view->setObjectName(QStringLiteral("imTop%1").arg(i + 1));
        view->setFixedSize(72, 110);
        auto* label = makeLabel(box, "", QString());
        label->setObjectName(QStringLiteral("lbTop%1").arg(i + 1));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
        // Two lines, for the name and the count, measured after the font is set. The fixed size
        // keeps the row still when other cards come on top.
        fixToText(label, QStringLiteral("35) Wisselvalligheid 88"), 2);
        column->addWidget(view, 0, Qt::AlignHCenter);
        column->addWidget(label, 0, Qt::AlignHCenter);
        layout->addLayout(column);
        m_topViews[i] = view;
        m_topLabels[i] = label;
    }
    return box;
}

QWidget* StatisticsWindow::buildButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The buttons are stops in the window's tab order, so they must accept focus from the
    // keyboard.
    const ButtonKind tabStop{.focus = Qt::StrongFocus, .autoDefault = true};
    const auto button = [&](const char* name, const QString& caption, const QString& hint) {
        QPushButton* b = MakeButton(row, name, caption, hint, {0, 0, 130, 24}, tabStop);
        // The layout decides the place and may change the size, so the smallest size is given
        // separately.
        b->setMinimumSize(130, 24);
        layout->addWidget(b);
        return b;
    };
    layout->addStretch();
    btPng = button("btPng", QStringLiteral("Bewaar als PNG..."), QStringLiteral("De grafiek als PNG-bestand"));
    btSvg = button("btSvg", QStringLiteral("Bewaar als SVG..."), QStringLiteral("De grafiek als SVG-bestand"));
    btKopieerGrafiek = button("btKopieerGrafiek", QStringLiteral("Kopieer grafiek"),
                              QStringLiteral("De grafiek als afbeelding naar het geheugen"));
    btKopieerAantallen = button("btKopieerAantallen", QStringLiteral("Kopieer aantallen"),
                                QStringLiteral("De aantallen als tekst met tabs, voor een rekenblad"));
    btSluit = button("btSluit", QStringLiteral("&Sluit"), QString());
    connect(btPng, &QPushButton::clicked, this, &StatisticsWindow::savePng);
    connect(btSvg, &QPushButton::clicked, this, &StatisticsWindow::saveSvg);
    connect(btKopieerGrafiek, &QPushButton::clicked, this, &StatisticsWindow::copyChart);
    connect(btKopieerAantallen, &QPushButton::clicked, this, &StatisticsWindow::copyCounts);
    connect(btSluit, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape by itself. The shortcut clicks the button, so both
    // ways of closing take one path.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btSluit, &QPushButton::click);
    return row;
}

// Opens the window on a deck, or brings an open one to the front. The first time it waits for the
// read begun in the constructor; later it only asks the watcher for changes. A deck outside the
// range is moved to the nearest one.
void StatisticsWindow::showStatistics(int deck)
{
    m_deck = std::clamp(deck, 0, catalogue::DeckCount - 1);
    // This does not send activated, so chooseDeck does not run and the counting is left to the
    // calls below.
    cbKaartspel->setCurrentIndex(m_deck);
    m_followTop = true;
    if (m_read) {
        // followList counts only when the file changed. The recount after it is needed all the
        // same, since the deck may be another one.
        followList();
        recount();
    } else {
        // Read and taken apart since the window was made; its first layout
        // waits for the counts, so that it is laid out once.
        if (!m_firstRead.valid())
            startFirstRead();
        // Meanwhile what needs no readings: the style's polish, the deck's
        // names laid out, the bars made (on no readings).
        ensurePolished();
        recount();
        // Waits for the reading thread if it is not ready yet. It also empties the future: after a
        // failed read valid() is false, and the next opening starts a new read.
        FirstRead read = m_firstRead.get();
        // m_read must be set before the recount, because the columns are not measured until it is.
        if (read.file.ok()) {
            m_read = true;
            m_version = read.file->version();
            m_table = std::move(read.table);
            recount();
        } else if (m_services.showMessage) {
            // The window still opens, with counts of nothing, and m_read stays false.
            m_services.showMessage(read.file.error()->message());
        }
    }
    // Showing a hidden window runs showEvent, which looks for changes once more. Raising and
    // activating serve a window that was already open behind another.
    show();
    raise();
    activateWindow();
}

// The thread gets its own copy of the store's pointer and no access to the window; the result
// comes back through the future alone. Destroying a future made by std::async waits for its
// thread, so closing down during a read takes as long as the read.
void StatisticsWindow::startFirstRead()
{
    m_firstRead = std::async(std::launch::async, [store = m_services.listStore] {
        saved::ListOutcome file = store->load();
        // Taking the lines apart is done on this thread too, and before the file is moved into the
        // result. A file that could not be read goes along with an empty table.
        saved::JournalTable table = file.ok() ? saved::JournalTable::of(file->lines) : saved::JournalTable();
        return FirstRead{std::move(file), std::move(table)};
    });
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Before the first read there is no version worth comparing, and showStatistics handles that
    // case itself.
    if (m_read)
        followList();
}

void StatisticsWindow::followList()
{
    if (std::optional<saved::ListState> fresh = m_watcher.changedSince(m_version)) {
        takeLines(*fresh);
        recount();
    }
}

// Version and table must change together: a new version with the old table would hide the change
// from followList from then on.
void StatisticsWindow::takeLines(const saved::ListState& file)
{
    m_read = true;
    m_version = file.version();
    m_table = saved::JournalTable::of(file.lines);
}

// The box has one row per deck in the catalogue's order, so its row is the deck. The trend goes
// back to the most frequent card, as the card picked before belonged to another deck.
void StatisticsWindow::chooseDeck(int deck)
{
    m_deck = deck;
    m_followTop = true;
    recount();
}

void StatisticsWindow::periodChosen()
{
    recount();
}

// For callers outside the period box. The choice must occur in Periods, where its place is the
// box's row: Days7 stands third and selects row 2. Setting the row does not send activated, hence
// the recount here.
void StatisticsWindow::showPeriod(saved::PeriodChoice choice)
{
    const auto* found = std::find(std::begin(Periods), std::end(Periods), choice);
    cbPeriode->setCurrentIndex(int(found - std::begin(Periods)));
    recount();
}

// The day is asked for at each call, so in a window left open past midnight "the last 7 days"
// moves along at the next count. The year and both dates are handed over whatever the choice is.
saved::Period StatisticsWindow::currentPeriod() const
{
    const QDate today = m_services.now ? m_services.now().date() : QDate::currentDate();
    return saved::periodOf(Periods[cbPeriode->currentIndex()], today, sbJaar->value(), deVan->date(), deTot->date());
}

// The name comes from the list table of the deck now shown, so m_deck must be set before names are
// asked for. Cards run from 1.
QString StatisticsWindow::cardName(int card) const
{
    return CardText(*catalogue::Decks[std::size_t(m_deck)].listTable, card);
}

std::array<QString, catalogue::CardCount> StatisticsWindow::cardNames() const
{
    std::array<QString, catalogue::CardCount> names;
    for (int card = 1; card <= catalogue::CardCount; ++card)
        names[std::size_t(card - 1)] = cardName(card);
    return names;
}

// The one place where a change of deck, period, order or list becomes visible. It first renews
// m_statistics, m_order and m_trendCard, in that order, and then calls the show methods, which
// read those members. Calling one of them earlier would mix old and new counts.
void StatisticsWindow::recount()
{
    const saved::PeriodChoice choice = Periods[cbPeriode->currentIndex()];
    sbJaar->setEnabled(choice == saved::PeriodChoice::Year);
    deVan->setEnabled(choice == saved::PeriodChoice::Range);
    deTot->setEnabled(choice == saved::PeriodChoice::Range);

    // Only this deck's readings within the period are counted; the statistics are kept as a member
    // for copying and for the summary.
    m_statistics = saved::statisticsOf(saved::countPeriod(m_table, m_deck, currentPeriod()));
    m_order = saved::cardOrder(m_statistics, cbVolgorde->currentIndex() == 0);
    // Until the reader picks a card, the trend is the most frequent one's.
    if (m_followTop)
        m_trendCard = saved::cardOrder(m_statistics, true).front();
    const std::array<QString, catalogue::CardCount> names = cardNames();
    const auto nameOf = [&](int card) { return names[std::size_t(card - 1)]; };
    QStringList labels;
    // Labels are built in the order of m_order, so the label at a place belongs to the bar at that
    // place.
    for (int card : m_order) {
        const saved::Deviation mark = m_statistics.cards[std::size_t(card - 1)].mark;
        // A sign beside the colour, for whoever does not tell the colours apart.
        const QString sign = mark == saved::Deviation::More   ? QStringLiteral("\u25B2 ")
                             : mark == saved::Deviation::Less ? QStringLiteral("\u25BC ")
                                                              : QString();
        labels.append(sign + nameOf(card));
    }
    // Each name with a sign in front, in the deck's own order. The list thus stays equal whatever
    // the counts, order or marks, so the room kept for it need not be measured again until the
    // deck changes.
    QStringList reserved;
    for (const QString& name : names)
        reserved.append(QStringLiteral("\u25B2 ") + name);
    m_charts->showCounts(m_statistics, m_order, labels, reserved);

    {
        // The card list follows the deck; the chosen card stays.
        const QSignalBlocker blocker(cbVerloopKaart);
        // The box is filled the first time and when another deck's first name shows up; otherwise
        // filling it again on each count would be wasted work.
        if (cbVerloopKaart->count() != catalogue::CardCount || cbVerloopKaart->itemText(0) != names.front()) {
            cbVerloopKaart->clear();
            cbVerloopKaart->addItems(QStringList(names.begin(), names.end()));
        }
        cbVerloopKaart->setCurrentIndex(m_trendCard - 1);
    }
    showSummary();
    showTopCards();
    showTable(names);
    showTrend();
}

// Chooses one of four outcomes: no readings, too few to judge, no card that stands out, or the
// marked cards. The tests must keep this order, since the marks are only worth reading once there
// are enough readings.
void StatisticsWindow::showSummary()
{
    lbAantal->setText(QStringLiteral("Leggingen in de periode: ") + QString::number(m_statistics.readings));
    lbZonderDatum->setText(m_statistics.undated > 0 ? saved::undatedCaption(m_statistics.undated) : QString());
    if (m_statistics.readings == 0) {
        lbOordeel->setTexts({QStringLiteral("Geen leggingen van dit kaartspel in deze periode.")});
        return;
    }
    if (!m_statistics.enoughReadings) {
        lbOordeel->setTexts({QStringLiteral("Te weinig leggingen om iets over toeval te zeggen: er zijn er minstens ") +
                             QString::number(saved::MinimumReadings) + QStringLiteral(" nodig.")});
        return;
    }
    QStringList verdicts;
    QStringList more;
    QStringList less;
    // Following m_order puts the verdicts in the same order as the bars and the table.
    for (int card : m_order) {
        const saved::CardStatistic& s = m_statistics.cards[std::size_t(card - 1)];
        if (s.mark == saved::Deviation::None)
            continue;
        verdicts.append(cardName(card) + QStringLiteral(" ") + saved::deviationText(s.mark) + QStringLiteral(" (") +
                        saved::chanceInWords(s.pValue) + QStringLiteral(")"));
        (s.mark == saved::Deviation::More ? more : less).append(cardName(card));
    }
    if (verdicts.isEmpty()) {
        lbOordeel->setTexts({QStringLiteral("Geen kaart komt vaker of minder vaak voor dan toeval zou geven.")});
        return;
    }
    // Whole sentences while they fit; else the cards named, as many as fit, and the table for the rest.
    QStringList texts{verdicts.join(QStringLiteral("; ")) + QStringLiteral(".")};
    // The label expects its texts from long to short. With two cards marked more and one less, the
    // full sentences are followed by summaries naming 3, 2, 1 and 0 cards, five texts in all. The
    // last names none, so there is something short to fall back on.
    for (qsizetype named = more.size() + less.size(); named >= 0; --named)
        texts.append(saved::markedSummary(more, less, named));
    lbOordeel->setTexts(texts);
}

// Always ordered by count, even when the chart and the table stand in order of card number.
void StatisticsWindow::showTopCards()
{
    const QList<int> top = saved::cardOrder(m_statistics, true);
    // The double-size pictures need both a screen with a pixel ratio above 1 and a loader for
    // them; without either the plain loader is used.
    const bool sharp = devicePixelRatioF() > 1.0 && m_services.loadImage2x;
    for (std::size_t i = 0; i < m_topViews.size(); ++i) {
        const int card = top[qsizetype(i)];
        const int count = m_statistics.cards[std::size_t(card - 1)].count;
        // A card that never came up gets no place among the top. The view must be emptied, as it
        // may still hold a card from the count before.
        if (count == 0) {
            m_topViews[i]->setPicture({});
            m_topLabels[i]->clear();
            m_topViews[i]->setAccessibleName(QString());
            continue;
        }
        const int id = catalogue::imageId(m_deck, card);
        const auto& load = sharp ? m_services.loadImage2x : m_services.loadImage;
        // The view gets a function to load the picture with instead of the picture itself. The
        // loader is copied into it, so it does not lean on the reference above, which ends with
        // this round of the loop.
        if (load)
            m_topViews[i]->setPicture([load, id] { return load(id); });
        const QString text = cardName(card) + QStringLiteral("\n") + QString::number(count) + QStringLiteral(" keer");
        m_topLabels[i]->setText(text);
        m_topViews[i]->setAccessibleName(QStringLiteral("Nummer %1: ").arg(i + 1) + cardName(card));
    }
}

// The order matters: widenVerdicts reads its texts from the model, and the width left for the
// verdict is known only after the other columns have theirs.
void StatisticsWindow::showTable(const std::array<QString, catalogue::CardCount>& names)
{
    m_counts->show(m_statistics, m_order, names);
    sizeCountColumns(names);
    widenVerdicts();
}

void StatisticsWindow::sizeCountColumns(const std::array<QString, catalogue::CardCount>& names)
{
    // Sized for the deck and the list's length, not for each count: the
    // columns stay put from one period to the next and nothing is measured then.
    const QString key = QString::number(m_deck) + u' ' + QString::number(m_table.size());
    // Deck 2 with a table of 1250 gives the key "2 1250". The space keeps deck and length apart,
    // and a change in either one measures the columns again.
    if (!m_read || key == m_countsMeasured)
        return; // before the first read, its length is not known
    m_countsMeasured = key;
    // The verdict, the last column, takes the rest of the width; it is widened
    // (with a scroll bar) only for a verdict that does not fit.
    QList<QStringList> widest;
    // Stops before the verdict, so sizeColumns leaves that column to the stretching header and to
    // widenVerdicts.
    for (int column = 0; column < CountsModel::Verdict; ++column)
        widest.append(CountsModel::widestTexts(column, names, m_table.size()));
    sizeColumns(tvAantallen, widest);
}

void StatisticsWindow::sizeTrendColumns()
{
    // The deck plays no part here, unlike in the counts table: the trend shows period labels,
    // counts and shares but no card names. The table's length alone decides the widths.
    const qsizetype size = m_table.size();
    if (!m_read || size == m_trendMeasured)
        return;
    m_trendMeasured = size;
    const QString digits = widestNumber(size);
    // One list for each column: the period labels, twice the widest count, and a share of 100%,
    // the largest there can be.
    sizeColumns(tvVerloop, {saved::everyStepLabel(), {digits}, {digits}, {saved::percentText(1.0)}});
}

void StatisticsWindow::widenVerdicts()
{
    // Few verdicts differ from "past bij toeval": only those are measured.
    QSet<QString> verdicts;
    // The set keeps each different text once, so 36 rows with mostly the same verdict take only a
    // few measurements.
    for (int row = 0; row < m_counts->rowCount(); ++row)
        verdicts.insert(m_counts->index(row, CountsModel::Verdict).data().toString());
    int wanted = 0;
    for (const QString& verdict : std::as_const(verdicts))
        wanted = std::max(wanted, cellWidth(tvAantallen, verdict));
    // Only widens: a column that already has the room, by stretching or from an earlier count, is
    // left as it is.
    if (tvAantallen->columnWidth(CountsModel::Verdict) < wanted)
        tvAantallen->setColumnWidth(CountsModel::Verdict, wanted);
}

// Bars, table rows and the card box all end here. From now on the chosen card stays through new
// counts and periods, until another deck is chosen or the window is opened anew. The counts do not
// depend on it, so only the trend is drawn again. A number outside the deck changes nothing.
void StatisticsWindow::chooseTrendCard(int card)
{
    if (card < 1 || card > catalogue::CardCount)
        return;
    m_trendCard = card;
    m_followTop = false;
    // Keeps the box in step when the choice came from a bar or a row; it does not send activated,
    // so this method is not called again.
    cbVerloopKaart->setCurrentIndex(card - 1);
    showTrend();
}

void StatisticsWindow::showTrend()
{
    m_trend = saved::cardTrend(m_table, m_deck, currentPeriod(), m_trendCard);
    m_charts->showTrend(m_trend);
    // First cut or grown to the new length, so no rows of a longer trend remain below; setRow then
    // fills each row and makes the cells that are missing.
    m_trendRows->setRowCount(int(m_trend.points.size()));
    for (int row = 0; row < m_trend.points.size(); ++row) {
        const saved::TrendPoint& point = m_trend.points[row];
        // A period with 3 of 12 readings holding the card shows the text for 0.25. One without
        // readings gets "-", which also avoids dividing by zero.
        setRow(m_trendRows, row,
               {saved::trendStepLabel(point, m_trend.step), QString::number(point.readings),
                QString::number(point.withCard),
                point.readings > 0 ? saved::percentText(double(point.withCard) / point.readings) : QStringLiteral("-")});
    }
    // Comes after the rows are filled, but measures model texts of its own and does nothing while
    // the table's length stays the same.
    sizeTrendColumns();
}

void StatisticsWindow::savePng()
{
    const QString path = askSavePath(this, QStringLiteral("Grafiek bewaren als PNG"),
                                     QDir::current().filePath(QStringLiteral("Statistiek.png")),
                                     QStringLiteral("PNG-afbeelding (*.png)"));
    if (path.isEmpty())
        return;
    // Drawn only once there is a path, so a cancelled dialog costs no drawing.
    const QImage picture = m_charts->barPicture();
    // A write that fails shows in the file's error, which the write reports.
    ReportExport(m_services, exporting::writeThroughTemporary(path, [&](QIODevice& file) {
                     picture.save(&file, "PNG");
                     return true;
                 }));
}

void StatisticsWindow::saveSvg()
{
    const QString path = askSavePath(this, QStringLiteral("Grafiek bewaren als SVG"),
                                     QDir::current().filePath(QStringLiteral("Statistiek.svg")),
                                     QStringLiteral("SVG-afbeelding (*.svg)"));
    if (path.isEmpty())
        return;
    // The chart is written straight into the open file, which keeps its lines and letters as
    // shapes instead of pixels.
    ReportExport(m_services, exporting::writeThroughTemporary(path, [&](QIODevice& file) {
                     m_charts->writeBarSvg(file);
                     return true;
                 }));
}

void StatisticsWindow::copyChart()
{
    // The same picture that savePng writes.
    QApplication::clipboard()->setImage(m_charts->barPicture());
}

// Uses the statistics and order of the last recount, so the copied rows agree with the table on
// screen, in the same order.
void StatisticsWindow::copyCounts()
{
    QApplication::clipboard()->setText(saved::statisticsText(m_statistics, m_order, cardNames()));
}

} // namespace ui
