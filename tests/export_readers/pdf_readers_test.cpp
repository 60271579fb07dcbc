// SPDX-License-Identifier: GPL-3.0-or-later
// The reading's page and the journal's pages as PDF, read back by poppler and qpdf.
#include "readers.h"

#include "catalogue/card_image.h"
#include "catalogue/data.h"
#include "export/journal_pages.h"
#include "export/pdf_file.h"
#include "export/printed_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int Deck = 0;
// The layout of docs/main-ten-cards.png: the three chosen cards, positions 4..10 and the Magic card.
constexpr int Cards[] = {12, 5, 33, 14, 17, 2, 11, 19, 13, 32};
// The same card as at position 4, so the page has eleven places but only ten different pictures.
constexpr int MagicCard = 14;
// The window's places of positions 1..10 (x, y) and of the Magic card.
constexpr int Places[][2] = {{10, 34}, {117, 34}, {222, 34}, {362, 34}, {64, 194},
                             {172, 194}, {280, 194}, {117, 355}, {226, 355}, {172, 517}};
// Parentheses delimit strings inside a PDF, so this text also tests their escaping.
const QString Remark = QStringLiteral("Werk en collega's, (voorzichtig)");

// The table is indexed by the card number itself, without subtracting one. The size is passed
// along because a string_view need not end in a null character.
QString cardName(int card)
{
    const std::string_view name = catalogue::LenormandNames[card];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Builds the page that both page-size tests draw. Its texts and picture counts are what the first
// of them looks for, so a change here needs the same change in those expectations.
exporting::ReadingPage tenCardPage()
{
    catalogue::PictureDecoder decoder;
    exporting::ReadingPage page;
    page.programName = QStringLiteral("Velomira36");
    page.when = QDateTime(QDate(2025, 3, 5), QTime(14, 30));
    page.deckName = QStringLiteral("LeNormand kaarten");
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QHash<int, QImage> pictures; // as the window does: one image per picture
    // Loads a picture at its first use and hands out copies of the same QImage afterwards. Copies
    // share one cache key, by which Qt's PDF engine recognises a picture it has already written;
    // loading card 14 twice would store it twice.
    const auto place = [&](int card, int x, int y, const QString& caption) {
        if (!pictures.contains(card))
            pictures.insert(card, catalogue::loadCardImage2x(decoder, catalogue::imageId(Deck, card)));
        // The caption starts 10 to the left of the picture and is 112 wide, 10 + 92 + 10, so it is
        // centred directly below the card.
        page.cards.push_back({.picture = pictures.value(card),
                              .place = QRectF(x, y, 92, 148),
                              .caption = caption,
                              .captionPlace = QRectF(x - 10, y + 148, 112, 16),
                              .captionFont = font});
    };
    for (int p = 0; p < 10; ++p)
        place(Cards[p], Places[p][0], Places[p][1], cardName(Cards[p]));
    place(MagicCard, 10, 517, QStringLiteral("MC = ") + cardName(MagicCard));
    page.numberLine = QStringLiteral("Bloesemgetal: 30 (Toekomst)");
    page.remark = Remark;
    // Lines are separated by a bare CR, and two in a row leave an empty line. The test looks for
    // each line by itself, never for the CR.
    page.layoutText = QStringLiteral("Mijn LeNormand kaarten voor 5-3-2025: \r12) Vogels + 05) Boom + 33) Sleutel = "
                                     "14) Vosje\r17) Ooievaar - 02) Klaverblad - 11) Roede\r\rMC = 14) Vosje\r");
    return page;
}

// The PDF objects the rows of `pdfimages -list` show: one per picture, however often it is drawn.
QSet<QString> imageObjects(const QStringList& rows)
{
    QSet<QString> objects;
    // Column 10, counted from 0, is the object number: page, num, type, width, height, color,
    // comp, bpc, enc and interp come before it. value() gives an empty string for a row that is
    // too short instead of failing.
    for (const QString& row : rows)
        objects.insert(row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(10));
    return objects;
}

class PdfReaders : public testing::Test {
protected:
    // A missing tool fails these tests instead of skipping them. A fatal failure in SetUp also
    // keeps the test body from running.
    void SetUp() override
    {
        for (const char* reader : {"pdftotext", "pdfimages", "pdffonts", "pdfinfo", "pdftoppm", "qpdf"})
            ASSERT_TRUE(hasReader(QString::fromLatin1(reader))) << reader << " (poppler-utils, qpdf) is missing";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Page 0 stands for the whole document; any other page is passed as both first and last. The
    // final "-" sends the text to standard output. The exit code is not passed on, so a failed run
    // shows as text in which nothing is found.
    static QString text(const QString& pdf, int page = 0)
    {
        QStringList args;
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return runReader(QStringLiteral("pdftotext"), args << QStringLiteral("-layout") << pdf << QStringLiteral("-")).out;
    }
    // Every font is embedded, and qpdf finds the file sound.
    static void expectSoundWithEmbeddedFonts(const QString& pdf)
    {
        const ReaderRun check = runReader(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        EXPECT_EQ(check.exitCode, 0) << qPrintable(check.out + check.err);
        const QStringList fonts = runReader(QStringLiteral("pdffonts"), {pdf}).out.split(u'\n', Qt::SkipEmptyParts);
        // The first two rows are the heading and its underline, so a file with fonts has at least
        // three.
        ASSERT_GT(fonts.size(), 2) << "no font at all";
        for (const QString& row : fonts.mid(2)) {
            // name type encoding emb sub uni object ID
            const QStringList cols = row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            ASSERT_GE(cols.size(), 7) << qPrintable(row);
            // Counted from the end, because a font type can hold spaces. A row such as "Arial CID
            // TrueType Identity-H yes yes yes 12 0" splits into 9 columns, and index 9 - 5 = 4 is
            // the emb column; counted from the front it would shift with the type.
            EXPECT_EQ(cols.at(cols.size() - 5), QStringLiteral("yes")) << "not embedded: " << qPrintable(row);
        }
    }
    QTemporaryDir m_dir;
};

TEST_F(PdfReaders, ReadingPageHasItsTextsPicturesAndFonts)
{
    const QString pdf = path("legging.pdf");
    // The callback's true says that the drawing is complete. A false from it is how the cancelled
    // journal further down ends without a file.
    const exporting::WriteOutcome written = exporting::writePdf(
        pdf, QStringLiteral("Velomira36 legging"), QLocale(QLocale::Dutch, QLocale::Netherlands),
        [](QPainter& painter, QPagedPaintDevice& device) {
            exporting::drawReadingPage(painter, device, tenCardPage());
            return true;
        });
    ASSERT_TRUE(written.written()) << qPrintable(written.message);

    const QString found = text(pdf);
    for (const QString& expected :
         {QStringLiteral("Velomira36"), QStringLiteral("5 maart 2025 14:30"), QStringLiteral("LeNormand kaarten"),
          QStringLiteral("Bloesemgetal: 30 (Toekomst)"), QStringLiteral("Opmerking: ") + Remark,
          QStringLiteral("Mijn LeNormand kaarten voor 5-3-2025:"),
          QStringLiteral("12) Vogels + 05) Boom + 33) Sleutel = 14) Vosje"),
          QStringLiteral("17) Ooievaar - 02) Klaverblad - 11) Roede"), QStringLiteral("MC = 14) Vosje")})
        EXPECT_TRUE(found.contains(expected)) << qPrintable(expected) << " not in:\n" << qPrintable(found);
    // The layout text names only the first seven cards, so 19, 13 and 32 at positions 8 to 10 can
    // be found only if their captions were printed.
    for (int card : Cards)
        EXPECT_TRUE(found.contains(cardName(card))) << qPrintable(cardName(card));

    // One page of A4, each distinct picture once and at the full size of the sharp picture.
    const QString info = runReader(QStringLiteral("pdfinfo"), {pdf}).out;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << qPrintable(info);
    // As with pdffonts, the first two rows are the heading and its underline.
    const QStringList images =
        runReader(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    // Eleven places, ten pictures: the Magic card is also at position 4.
    EXPECT_EQ(images.size(), 11);
    EXPECT_EQ(imageObjects(images).size(), 10);
    for (const QString& row : images) {
        const QStringList cols = row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 5);
        // Columns 3 and 4 are width and height. Twice the 92 by 148 of a card's place is 184 by
        // 296, so the picture went in at double resolution and was not scaled down to its place.
        EXPECT_EQ(cols.at(3), QStringLiteral("184")) << qPrintable(row);
        EXPECT_EQ(cols.at(4), QStringLiteral("296")) << qPrintable(row);
    }
    expectSoundWithEmbeddedFonts(pdf);
    EXPECT_LE(QFileInfo(pdf).size(), 1024 * 1024);

    // With -singlefile, pdftoppm adds no page number to the name, so "page" becomes page.png.
    const ReaderRun render =
        runReader(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, path("page")});
    ASSERT_EQ(render.exitCode, 0) << qPrintable(render.err);
    const QImage page(path("page.png"));
    ASSERT_FALSE(page.isNull());
    // A4 at 60 dpi, and ink on it: the pictures' dark red frames.
    EXPECT_EQ(page.size(), QSize(496, 702));
    // Samples every second pixel in both directions, 248 by 351 or 87048 points. More than 2000
    // dark ones is a little over 2 percent, which an empty page cannot reach.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 2000);
    // When the variable names a path, the PDF is kept there for looking at by hand. The old copy
    // is removed first, because QFile::copy does not overwrite.
    if (const QByteArray keep = qgetenv("VELOMIRA_KEEP_PAGE"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

TEST_F(PdfReaders, LetterWhereTheLocaleUsesIt)
{
    const QString pdf = path("letter.pdf");
    // The same page with a locale of the United States: only the locale differs in a way that can
    // change the paper size.
    ASSERT_TRUE(exporting::writePdf(pdf, QString(), QLocale(QLocale::English, QLocale::UnitedStates),
                                    [](QPainter& painter, QPagedPaintDevice& device) {
                                        exporting::drawReadingPage(painter, device, tenCardPage());
                                        return true;
                                    })
                    .written());
    EXPECT_TRUE(runReader(QStringLiteral("pdfinfo"), {pdf}).out.contains(QStringLiteral("(letter)")));
}

// Makes the journal line for row i, the same text on every call, so that expectations can be
// worked out from the row number. Row 16 becomes "17.jan.25 (kapotte regel 16) [0] 1x 02 03",
// where "1x" is not a card number.
QString journalLine(int i)
{
    // Every deck, and now and then a line that holds no layout.
    if (i % 17 == 16)
        return QStringLiteral("%1.jan.25 (kapotte regel %2) [0] 1x 02 03").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i);
    // The day stays within 1 to 28, so it exists in February. The offsets 0, 5 and 11 differ by
    // less than 36, so the three cards of a line are always different: row 11 gives 12, 17 and 23.
    const int deck = i % catalogue::DeckCount;
    return QStringLiteral("%1.feb.25 (lezing %2, €) [%3] %4 %5 %6")
        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
        .arg(i)
        .arg(deck)
        .arg(i % 36 + 1, 2, 10, QLatin1Char('0'))
        .arg((i + 5) % 36 + 1, 2, 10, QLatin1Char('0'))
        .arg((i + 11) % 36 + 1, 2, 10, QLatin1Char('0'));
}

TEST_F(PdfReaders, JournalPagesHaveHeadersNumbersAndEachPictureOnce)
{
    catalogue::PictureDecoder decoder;
    constexpr int Lines = 40;
    // The picture callback holds the decoder by reference, so the decoder must outlive the
    // drawing.
    exporting::JournalPrint print{.programName = QStringLiteral("Velomira36"),
                                  .shown = QStringLiteral("Alle leggingen, 40 leggingen"),
                                  .when = QDateTime(QDate(2025, 3, 5), QTime(9, 5)),
                                  .count = Lines,
                                  .lineAt = journalLine,
                                  .picture = [&](int deck, int card) {
                                      return catalogue::loadCardImage(decoder, catalogue::imageId(deck, card));
                                  }};
    const QString pdf = path("lijst.pdf");
    // Incremented inside the callback, so the check demands pages 1, 2, 3 in order without a
    // repeat. The total of 3 must be known from the first call on.
    int pagesAsked = 0;
    ASSERT_TRUE(exporting::writePdf(pdf, QString(), QLocale(QLocale::Dutch, QLocale::Netherlands),
                                    [&](QPainter& painter, QPagedPaintDevice& device) {
                                        return exporting::drawJournal(painter, device, print, [&](int page, int pages) {
                                            EXPECT_EQ(page, ++pagesAsked);
                                            EXPECT_EQ(pages, 3);
                                            return true;
                                        });
                                    })
                    .written());
    EXPECT_EQ(pagesAsked, 3);
    // Each page is read by itself, so a header or page number printed on only one of them does not
    // pass.
    for (int page = 1; page <= 3; ++page) {
        const QString found = text(pdf, page);
        for (const QString& expected : {QStringLiteral("Velomira36"), QStringLiteral("Alle leggingen, 40 leggingen"),
                                        QStringLiteral("5 maart 2025 09:05"), QStringLiteral("Opmerking"),
                                        QStringLiteral("pagina %1 van 3").arg(page)})
            EXPECT_TRUE(found.contains(expected)) << "page " << page << ": " << qPrintable(expected);
    }
    const QString all = text(pdf);
    // The first two rows, the first broken one and the last, so that rows lost at the end of the
    // journal are noticed.
    for (int i : {0, 1, 16, 39}) {
        // A line without a layout is shown as it is; the others by date, remark and names.
        EXPECT_TRUE(all.contains(i == 16 ? QStringLiteral("kapotte regel 16") : QStringLiteral("lezing %1, €").arg(i)))
            << i;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("Vogels"))); // card 12 of line 11
    // Each distinct picture once, however many rows show it.
    QSet<int> distinct;
    // Repeats the deck and card arithmetic of journalLine and must change along with it. Deck
    // times 100 plus the card is unique, since a card is at most 36: card 12 of deck 2 is 212.
    for (int i = 0; i < Lines; ++i) {
        if (i % 17 != 16)
            for (int k : {0, 5, 11})
                distinct.insert((i % catalogue::DeckCount) * 100 + (i + k) % 36 + 1);
    }
    const QStringList images =
        runReader(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(imageObjects(images).size(), distinct.size());
    expectSoundWithEmbeddedFonts(pdf);
}

TEST_F(PdfReaders, CancelledJournalLeavesNoFileAndKeepsTheOldOne)
{
    const QString pdf = path("lijst.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("oud");
    }
    // Only the count and the lines are set. Forty rows already fill three pages, so a hundred are
    // sure to reach page 3.
    exporting::JournalPrint print;
    print.count = 100;
    print.lineAt = journalLine;
    const exporting::WriteOutcome outcome = exporting::writePdf(
        pdf, QString(), QLocale(), [&](QPainter& painter, QPagedPaintDevice& device) {
            // Agrees to pages 1 and 2 and refuses page 3, so the drawing is stopped when part of
            // the output has already been made.
            return exporting::drawJournal(painter, device, print, [](int page, int) { return page < 3; });
        });
    // Cancelling is an outcome of its own kind, distinct from a failed write.
    EXPECT_EQ(outcome.kind, exporting::WriteOutcome::Kind::Cancelled);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("oud"));
    // Neither the partial PDF nor a temporary file may stay beside the old one.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lijst.pdf")});
}

} // namespace
