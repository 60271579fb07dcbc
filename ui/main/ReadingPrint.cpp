// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's reading on paper and as PDF: "Afdrukken…" and "Opslaan als PDF…",
// on the window's context menu (its own actions, so a menu of a part of the
// window can offer them too: window()->actions()).
#include "ui/main/Velomira.h"

#include "catalogue/data.h"
#include "export/pdf_file.h"
#include "saved/kept_number.h"
#include "saved/reading_rules.h"
#include "ui/ExportDialogs.h"
#include "ui/main/CardBoard.h"
#include "ui/main/CardComboBox.h"
#include "ui/main/CardMenu.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLocale>

namespace ui {

namespace {

// A remark of exactly these three dots counts as none: printedRemark() turns it into an empty
// string.
const QString NoRemark = QStringLiteral("...");

// The name readingPage() puts in brackets behind the blossom number. An own number never gets
// here, since readingPage() words that line itself; a rule without a name gives an empty string,
// and the brackets are then left out.
QString blossomRuleName(layout::BlossomRule rule)
{
    switch (rule) {
    case layout::BlossomRule::Future:
        return QStringLiteral("Toekomst");
    case layout::BlossomRule::YearCard:
        return QStringLiteral("Jaarkaart");
    case layout::BlossomRule::MonthCard:
        return QStringLiteral("Maandkrt");
    case layout::BlossomRule::DayCard:
        return QStringLiteral("Velomira");
    default:
        return {};
    }
}

// Text, font and colour are read from the live label, so the page shows the caption as the window
// has it at that moment. Its place comes separately, because the Magic card's caption is printed
// elsewhere than its label stands.
exporting::PrintedCard printedCard(QImage picture, const QRect& place, const QLabel& caption, const QRect& captionPlace)
{
    return {.picture = std::move(picture),
            .place = place,
            .caption = caption.text(),
            .captionPlace = captionPlace,
            .captionFont = caption.font(),
            .captionColour = caption.palette().color(caption.foregroundRole()),
            .captionAlignment = int(Qt::AlignHCenter | Qt::AlignTop)};
}

} // namespace

// Needs m_cardMenu, so the constructor calls it after buildControls().
void TForm1::buildPrintActions()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* print = new QAction(QStringLiteral("Afdrukken…"), this);
    print->setObjectName(QStringLiteral("actAfdrukken"));
    connect(print, &QAction::triggered, this, &TForm1::PrintReading);
    auto* pdf = new QAction(QStringLiteral("Opslaan als PDF…"), this);
    pdf->setObjectName(QStringLiteral("actOpslaanPdf"));
    connect(pdf, &QAction::triggered, this, &TForm1::SaveReadingAsPdf);
    addActions({print, pdf});
    // A card picture opens its own menu: it offers the window's printing too.
    m_cardMenu->addSeparator();
    // The same two actions, not copies: the window stays their parent, and a change to one shows
    // in both menus.
    m_cardMenu->addActions({print, pdf});
}

void TForm1::NoteReopenedLine(const QString& line)
{
    const auto code = saved::parseCardCode(line);
    const auto remark = saved::remarkOfLine(line);
    // A line that lacks a card code or a remark clears the known remark, so one from an earlier
    // layout cannot linger.
    if (!code.ok() || !remark.ok()) {
        m_knownRemark.reset();
        return;
    }
    // Only the reader's part of the remark is kept for the page; the number split off from it
    // comes back through ShowSavedLayout().
    m_knownRemark = {saved::splitKeptNumber(*remark).readers.toString(), code->deckIndex,
                     {code->cards[0], code->cards[1], code->cards[2]}};
}

QString TForm1::printedRemark() const
{
    // m_knownRemark is not cleared when the reading changes, so it is checked here against the
    // saved state, the deck and the three cards. A remark kept for cards 5, 12 and 30 is not
    // printed once the second card is 13.
    if (!m_knownRemark || !m_reading->alreadySaved() || m_knownRemark->deck != deckIndex())
        return {};
    for (int n = 1; n <= 3; ++n) {
        if (m_knownRemark->cards[static_cast<size_t>(n - 1)] != m_reading->card(n))
            return {};
    }
    return m_knownRemark->remark == NoRemark ? QString() : m_knownRemark->remark;
}

exporting::ReadingPage TForm1::readingPage()
{
    exporting::ReadingPage page;
    page.programName = QStringLiteral("Velomira36");
    // SaveReadingAsPdf() builds the file name from this same moment, so page and name agree.
    page.when = readClock();
    const int deck = deckIndex();
    page.deckName = deck >= 0 ? ComboBox4->itemText(deck) : ComboBox4->currentText();
    // The sharp pictures, as the catalogue makes them: the page only scales them.
    const auto& load = m_services.loadImage2x ? m_services.loadImage2x : m_services.loadImage;
    // One image for each picture, so a page showing a card twice holds its picture once.
    QHash<int, QImage> pictures;
    // Keyed by card plus deck offset, the id LoadCardPicture() uses too. A picture that fails to
    // load is stored as a null image, so it is asked for once and no message appears.
    const auto picture = [&](int card) {
        const int id = card + m_reading->deckOffset();
        if (!pictures.contains(id))
            pictures.insert(id, load ? load(id) : QImage());
        return pictures.value(id);
    };

    const bool four = m_reading->fourCardView();
    const bool six = m_reading->sixCardView() && !four;
    const layout::PositionValues& cards = m_reading->layoutCards();
    // Four cards print positions 1 to 4, the full layout 1 to 10. The six-card view skips 4, 7, 9
    // and 10, which leaves 1, 2, 3, 5, 6 and 8.
    for (int p = 1; p <= (four ? 4 : layout::PositionCount); ++p) {
        if (six && (p == 4 || p == 7 || p == 9 || p == 10))
            continue;
        page.cards.push_back(printedCard(picture(cards[p]), image(p)->geometry(), *label(p), label(p)->geometry()));
    }
    // The Magic card, which the window shows apart, in a place the layout leaves free.
    QRect place = four ? image(6)->geometry() : six ? image(4)->geometry() : image(10)->geometry();
    QRect captionPlace = four ? label(6)->geometry() : six ? label(4)->geometry() : label(10)->geometry();
    // In the full layout position 10 is itself printed, so the Magic card keeps its height but
    // moves to the left edge of position 1. With position 10 at x 200 and position 1 at x 10, dx
    // is -190; picture and caption shift by the same amount and stay together.
    if (!four && !six) {
        const int dx = image(1)->x() - place.x();
        place.translate(dx, 0);
        captionPlace.translate(dx, 0);
    }
    page.cards.push_back(printedCard(picture(m_reading->magicNumber()), place, *lbmc, captionPlace));

    const layout::BlossomRule rule = m_reading->blossomRule();
    // A reopened layout's kept number returns as the own number, so it prints as "Eigen getal"
    // whichever rule first gave it.
    if (rule == layout::BlossomRule::OwnNumber) {
        page.numberLine = QStringLiteral("Eigen getal: %1").arg(m_reading->ownNumber());
    } else {
        page.numberLine = QStringLiteral("Bloesemgetal: %1").arg(m_reading->blossomNumber());
        // Number 14 by the month card rule reads "Bloesemgetal: 14 (Maandkrt)".
        if (const QString name = blossomRuleName(rule); !name.isEmpty())
            page.numberLine += QStringLiteral(" (") + name + QLatin1Char(')');
    }
    page.remark = printedRemark();
    const exporting::TextView view = four ? exporting::TextView::Four
        : six                             ? exporting::TextView::Six
                                          : exporting::TextView::Ten;
    // Takes the text last made by BuildLayoutTexts(), in the same form copyText() puts on the
    // clipboard; nothing is rebuilt here.
    page.layoutText = LayoutText.text(view, deckOffers(&catalogue::Deck::numberedText));
    return page;
}

// Shows the message itself, so its callers only have to return.
bool TForm1::hasPrintableReading()
{
    if (m_reading->complete())
        return true;
    m_services.showMessage(QStringLiteral("Er is nog geen legging om af te drukken."));
    return false;
}

void TForm1::PrintReading()
{
    if (!hasPrintableReading())
        return;
    // The page is put together once, before the dialog, and drawn from that copy. The drawing
    // function holds it by reference, so it must not be called after this method returns.
    const exporting::ReadingPage page = readingPage();
    PrintThroughDialog(this, m_services, QStringLiteral("Velomira36 legging"),
                       [&](QPainter& painter, QPagedPaintDevice& device) {
                           exporting::drawReadingPage(painter, device, page);
                           return true;
                       });
}

void TForm1::SaveReadingAsPdf()
{
    if (!hasPrintableReading())
        return;
    const exporting::ReadingPage page = readingPage();
    // Hours and minutes are joined by a dot because Windows allows no colon in a file name: a
    // reading at 14:05 ends in "14.05.pdf".
    const QString name = QStringLiteral("Legging %1.pdf").arg(page.when.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
    const QString path = AskExportPath(m_services, QStringLiteral("Opslaan als PDF"), name,
                                       QStringLiteral("PDF-bestanden (*.pdf)"), QStringLiteral("pdf"));
    // Without a path nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    ReportExport(m_services, exporting::writePdf(path, QStringLiteral("Velomira36 legging"), QLocale(),
                                                 [&](QPainter& painter, QPagedPaintDevice& device) {
                                                     exporting::drawReadingPage(painter, device, page);
                                                     return true;
                                                 }));
}

} // namespace ui
