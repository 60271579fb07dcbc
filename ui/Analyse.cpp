// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Analyse.h"

#include "catalogue/data.h"
#include "saved/list_file.h"
#include "saved/list_operations.h"
#include "saved/list_store.h"
#include "saved/messages.h"
#include "ui/Buttons.h"
#include "ui/CatalogueText.h"
#include "ui/Keys.h"
#include "ui/Placement.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringListModel>
#include <QToolButton>

namespace ui {

namespace {

// Shows how often each card occurs in the saved list file, for all years or for one, in a
// two-column list. An opening, a new year or another format leads to a fresh reading of the file,
// whose counts become the strings in m_model. m_year is the year in force and drives the button's
// caption; FilterYear is the text CountYear works with, so it has to be set before that call. A
// read error is reported in countFile, and the callers then leave the old entries in place.
constexpr int RowHeight = 16;

// Enter clicks the focused button, as on the desktop this window comes from.
constexpr ButtonKind EnterClicks{.focus = Qt::StrongFocus, .autoDefault = true};

QString noYear()
{
    return saved::NoYearCaption.toString();
}

// The catalogue's name tables are read from index 1 and the CardNames arrays from 0, so card 1
// goes into slot 0 and card 36 into slot 35.
saved::CardNames firstDeckNames()
{
    saved::CardNames names;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const std::string_view plain = catalogue::LenormandPlainNames[card];
        const std::string_view numbered = catalogue::LenormandNames[card];
        names.plain[card - 1] = CatalogueText(plain);
        names.numbered[card - 1] = CatalogueText(numbered);
    }
    return names;
}

} // namespace

// The model gets the placeholder entries first, so the list has rows before any count has
// succeeded. It must exist before buildControls() runs, because buildList() hands it to the view.
TAnalyseBox::TAnalyseBox(Services services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_names(firstDeckNames())
    , m_model(new QStringListModel(saved::placeholderEntries(), this))
{
    buildControls();
}

// The list part comes first because buildChoices() starts the tab order at btKoppie, which
// buildList() creates. The keys are assigned last, when all the controls exist.
void TAnalyseBox::buildControls()
{
    setObjectName(QStringLiteral("AnalyseBox"));
    setWindowTitle(QStringLiteral("Analyse"));
    setGeometry(817, 312, 330, 403);
    setFixedSize(330, 403);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));

    buildList();
    buildChoices();
    AssignAnalysisKeys(*this);
}

// Without a focus policy of its own the button leaves the keyboard focus where it was when
// clicked, and it stays out of the tab order.
QToolButton* TAnalyseBox::makeSpeedButton(const char* name, const QString& caption, int x, int y, int width, int height)
{
    auto* b = new QToolButton(this);
    b->setText(caption);
    PlaceControl(b, name, x, y, width, height);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QRadioButton* TAnalyseBox::makeRadio(const char* name, const QString& caption, int y)
{
    auto* r = new QRadioButton(caption, this);
    PlaceControl(r, name, 103, y, 152, 17);
    r->setCursor(Qt::PointingHandCursor);
    return r;
}

void TAnalyseBox::buildList()
{
    lbAantal = new QLabel(QStringLiteral("Aantal Lenormand Vragen:"), this);
    // Wider than its start caption, so a count of several digits still fits.
    PlaceControl(lbAantal, "lbAantal", 15, 13, 220, 16);
    // The "MS Sans Serif" look-alike has no bold face and is not emboldened; Tahoma's is close.
    lbAantal->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));

    btKoppie = MakeButton(this, "btKoppie", QStringLiteral("Kopieer"), QStringLiteral("Kopieer lijst naar geheugen."),
                          {243, 9, 75, 22}, EnterClicks);

    lbAnalyse = new QListView(this);
    PlaceControl(lbAnalyse, "lbAnalyse", 13, 37, 305, 297);
    lbAnalyse->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    lbAnalyse->setModel(m_model);
    lbAnalyse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbAnalyse->setSelectionMode(QAbstractItemView::SingleSelection);
    lbAnalyse->setFocusPolicy(Qt::ClickFocus);
    // Two columns of equal width: the entries run down the first and go on at the top of the second.
    lbAnalyse->setFlow(QListView::TopToBottom);
    lbAnalyse->setWrapping(true);
    lbAnalyse->setResizeMode(QListView::Adjust);
    lbAnalyse->setUniformItemSizes(true);
    // 36 rows of 16 pixels always fill the two columns exactly, so no scroll bar is
    // needed; one would take the height of the 18th row and push it into a third column.
    lbAnalyse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbAnalyse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The division rounds down, so two columns never need more than the inner width: with a frame
    // of 1 pixel, (305 - 2) / 2 gives 151, and 302 of the 303 pixels are used. In height, 295
    // pixels hold 18 rows of 16, which puts 36 entries in two columns.
    lbAnalyse->setGridSize(QSize((305 - 2 * lbAnalyse->frameWidth()) / 2, RowHeight));
}

void TAnalyseBox::buildChoices()
{
    btFilter = makeSpeedButton("btFilter", noYear(), 15, 348, 79, 22);
    btFilter->setToolTip(QStringLiteral("Filter Jaartal"));
    btLess = makeSpeedButton("btLess", QStringLiteral("<<<"), 15, 370, 40, 18);
    btMore = makeSpeedButton("btMore", QStringLiteral(">>>"), 54, 370, 40, 18);

    rbDef = makeRadio("rbDef", QStringLiteral("Standaard"), 342);
    rbToon = makeRadio("rbToon", QStringLiteral("Toon Kaartnummers"), 360);
    rbSort = makeRadio("rbSort", QStringLiteral("Sorteer Kaartnummer"), 378);
    // The ids are the AnalysisFormat values themselves, so chosenFormat() can cast the checked id
    // straight back.
    m_formats = new QButtonGroup(this);
    m_formats->addButton(rbDef, static_cast<int>(saved::AnalysisFormat::Standard));
    m_formats->addButton(rbToon, static_cast<int>(saved::AnalysisFormat::ShowNumbers));
    m_formats->addButton(rbSort, static_cast<int>(saved::AnalysisFormat::SortByNumber));
    // One button must be checked from the start, since checkedId() is -1 when none is. Doing it
    // before idToggled is connected keeps the file from being read while the window is still being
    // built.
    rbDef->setChecked(true);

    btReset = MakeButton(this, "btReset", QStringLiteral("Reset"), QString(), {265, 342, 53, 22}, EnterClicks);
    OKButton = MakeButton(this, "OKButton", QStringLiteral("Sluit"), QString(), {264, 371, 54, 22}, EnterClicks);
    OKButton->setDefault(true);
    // Beside "Standaard", in the row's free end; by a click or its key, not a tab stop.
    btStatistiek = MakeButton(this, "btStatistiek", QStringLiteral("Statistiek"),
                              QStringLiteral("Kaarten per periode, tegen toeval"), {183, 341, 72, 18});
    connect(btStatistiek, &QPushButton::clicked, this, &TAnalyseBox::statisticsRequested);

    setTabOrder(btKoppie, rbDef);
    setTabOrder(rbDef, btReset);
    setTabOrder(btReset, OKButton);

    connect(btKoppie, &QPushButton::clicked, this, &TAnalyseBox::btKoppieClick);
    connect(btFilter, &QToolButton::clicked, this, &TAnalyseBox::btFilterClick);
    connect(btLess, &QToolButton::clicked, this, &TAnalyseBox::btLessClick);
    connect(btMore, &QToolButton::clicked, this, &TAnalyseBox::btMoreClick);
    // rbDefClick, rbToonClick and rbSortClick all refresh; a year in force stays.
    connect(m_formats, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of choice toggles two buttons, the old one off and the new one on; only the
        // second may refresh, or the file would be read twice.
        if (checked)
            RefreshAnalysis();
    });
    connect(btReset, &QPushButton::clicked, this, &TAnalyseBox::btResetClick);
    connect(OKButton, &QPushButton::clicked, this, &TAnalyseBox::OKButtonClick);
}

// Asked of the store at every count instead of being kept here.
QString TAnalyseBox::listPath() const
{
    return m_services.listStore->files().listPath;
}

QStringList TAnalyseBox::entries() const
{
    return m_model->stringList();
}

// Either branch leads to one FormShow(): directly when the window is open, through showEvent()
// when it is not. ListTotal is stored first because that refresh writes it into the caption. A
// hidden window returns to its fixed starting place, moved if the screen requires it.
void TAnalyseBox::showAnalysis(int listTotal)
{
    ListTotal = listTotal;
    if (isVisible()) {
        FormShow(); // already open: show() would not run FormShow again
    } else {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(KeepOnScreen(QRect(QPoint(817, 312), size()), screen->availableGeometry()));
        show();
    }
    raise();
    activateWindow();
}

void TAnalyseBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // need no new count.
    if (!event->spontaneous())
        FormShow();
}

void TAnalyseBox::FormShow()
{
    RefreshAnalysis();
}

void TAnalyseBox::closeEvent(QCloseEvent* event)
{
    // Qt hides the window only after this handler returns, so on an ordinary close isVisible() is
    // still true below.
    QWidget::closeEvent(event);
    // A hidden window closed with the program must not bring the history window back.
    if (isVisible())
        FormClose();
}

// Drops the year, so the next opening counts all years; the chosen format stays. The state is
// cleared before closed() is emitted, so a receiver already finds filterYear() empty.
void TAnalyseBox::FormClose()
{
    showYear(std::nullopt);
    FilterYear.clear();
    emit closed();
}

void TAnalyseBox::keyPressEvent(QKeyEvent* event)
{
    // Enter that no focused button took belongs to the default button "Sluit".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // This window is a plain QWidget, which does not pass Enter on to a default button as
        // QDialog does.
        OKButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TAnalyseBox::yearInForce() const
{
    return m_year.has_value();
}

// Keeps m_year and the button's caption in step and does no more: counting anew and setting
// FilterYear are left to the caller.
void TAnalyseBox::showYear(const std::optional<QString>& year)
{
    m_year = year;
    SetCaption(*btFilter, year ? *year : noYear());
}

saved::AnalysisFormat TAnalyseBox::chosenFormat() const
{
    return static_cast<saved::AnalysisFormat>(m_formats->checkedId());
}

// The two cases take their total from different places: for all years it is the ListTotal given to
// showAnalysis(), for one year it is what CountYear() finds in the file.
void TAnalyseBox::RefreshAnalysis()
{
    if (yearInForce()) {
        FilterYear = *m_year;
        CountYear();
    } else {
        lbAantal->setText(saved::analysisCountCaption(ListTotal));
        CountAllYears();
    }
}

// The result has three outcomes: an error, a missing file (ok but not found) and counts. Callers
// test ok() and found() before they use the counts. Without a year the whole file is counted.
saved::Result<saved::CardCounts> TAnalyseBox::countFile(const std::optional<QString>& year)
{
    saved::Result<saved::CardCounts> counted = saved::analyseListFile(listPath(), year);
    if (counted.error())
        m_services.showMessage(counted.error()->message());
    return counted;
}

void TAnalyseBox::CountAllYears()
{
    const saved::Result<saved::CardCounts> counted = countFile(std::nullopt);
    if (!counted.ok() || !counted.found())
        return; // a missing file keeps the entries the list had
    m_model->setStringList(saved::analysisEntries(*counted, chosenFormat(), m_names));
}

bool TAnalyseBox::CountYear()
{
    const saved::Result<saved::CardCounts> counted = countFile(FilterYear);
    if (!counted.ok())
        return false;
    // A missing file is no failure here: the caption says 0, the entries stay, and true lets
    // countNewYear() keep the new year.
    if (!counted.found()) {
        lbAantal->setText(saved::analysisCountCaption(0));
        return true;
    }
    m_model->setStringList(saved::analysisEntries(*counted, chosenFormat(), m_names));
    lbAantal->setText(saved::analysisCountCaption(counted->lines));
    return true;
}

bool TAnalyseBox::countNewYear(const QString& year)
{
    // Both values are saved before the attempt, because CountYear() reads FilterYear. If stepping
    // from 2021 to 2022 meets a read error, the button goes back to 2021, matching the entries
    // still shown.
    const std::optional<QString> before = m_year;
    const QString filterBefore = FilterYear;
    FilterYear = year;
    showYear(year);
    if (CountYear())
        return true;
    // The counts shown are still those of the year before: so is the caption.
    showYear(before);
    FilterYear = filterBefore;
    return false;
}

void TAnalyseBox::btFilterClick()
{
    const std::optional<QString> answer =
        m_services.askText(QStringLiteral("Analyseer Jaar:"), QStringLiteral("Jaar: "), FilterYear);
    // A dismissed question drops the filter and returns to all years; it does not keep the year
    // that was in force.
    if (!answer) {
        FilterYear.clear();
        showYear(std::nullopt);
        RefreshAnalysis();
        return;
    }
    const auto year = saved::parseYearAnswer(*answer);
    // An answer that is not a number changes nothing but for the message: year, entries and
    // caption stay.
    if (!year.ok()) {
        m_services.showMessage(saved::yearNotANumberMessage(*answer));
        return;
    }
    // The answer was accepted but holds no year, which also means all years.
    if (!*year) {
        showYear(std::nullopt);
        RefreshAnalysis();
        return;
    }
    // The year lives on in m_year, from which RefreshAnalysis() fills FilterYear again. After a
    // failure countNewYear() has already put the old text back, so it is not cleared.
    if (countNewYear(**year))
        FilterYear.clear();
}

void TAnalyseBox::btLessClick()
{
    stepYear(-1);
}

void TAnalyseBox::btMoreClick()
{
    stepYear(+1);
}

// Steps from the year in force, so both arrow buttons do nothing while all years are shown. The
// result of countNewYear() can be ignored, as it reports and undoes a failure itself.
void TAnalyseBox::stepYear(int delta)
{
    if (!yearInForce())
        return;
    const auto step = saved::stepYear(*m_year, delta);
    if (!step.ok()) {
        m_services.showMessage(saved::yearNotANumberMessage(*m_year));
        return;
    }
    countNewYear(*step);
}

// Only the year is reset; the chosen format remains.
void TAnalyseBox::btResetClick()
{
    showYear(std::nullopt);
    RefreshAnalysis();
}

void TAnalyseBox::btKoppieClick()
{
    // Copies the entries as they stand in the list, in the chosen format, without reading the file
    // again.
    QApplication::clipboard()->setText(saved::clipboardText(m_model->stringList()));
}

void TAnalyseBox::OKButtonClick()
{
    // Takes the same way as the title bar's close button, through closeEvent() to FormClose().
    close();
}

} // namespace ui
