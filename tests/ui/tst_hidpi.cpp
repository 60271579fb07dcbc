// SPDX-License-Identifier: GPL-3.0-or-later
// At a device pixel ratio of 2 (a 200 % desktop), the card views and the Magic
// card window show the pictures drawn at twice the size, in the same layout.
#include "catalogue/card_image.h"
#include "catalogue/data.h"
#include "ui/Analyse.h"
#include "ui/CardInfo.h"
#include "ui/Info.h"
#include "ui/Theme.h"
#include "ui/MCard.h"
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// The mean difference of two pictures of one size, per channel.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to RGB32 first, so that pixel() reads them in one format and alpha
    // plays no part. The loops run over the size of a, so b must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Three channels per pixel: the result runs from 0 for equal pictures to 255 for black against
    // white.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

// The first test demands a window that reports a ratio of 2.0, so the program has to be run at
// that scale.
class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::PrepareApplication(); }

    void cardsAreSharpAtRatioTwo()
    {
        ui::Services services = ui::DefaultServices();
        // A message would mean a picture or file went wrong, so it fails the test with its text.
        // QFAIL returns from the lambda only; the test function itself runs on.
        services.showMessage = [](const QString& text) { QFAIL(qPrintable(text)); };
        ui::Velomira36 program(services);
        program.show();
        ui::TForm1* form = program.Form1;
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Checked first, because the pixel sizes below are twice the layout sizes only at this
        // ratio.
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        QCOMPARE(form->size(), QSize(464, 671)); // the layout does not change

        // The ISIS deck: its 96 x 144 pictures fill their 98 x 144 views without shrinking.
        auto* deckBox = form->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
        // With the old text selected, the first key typed replaces it instead of adding to it.
        deckBox->lineEdit()->selectAll();
        QTest::keyClicks(deckBox->lineEdit(), QStringLiteral("Tarot van ISIS"));
        QCOMPARE(deckBox->currentIndex(), 2);

        catalogue::PictureDecoder decoder;
        for (int p : {1, 2, 3}) {
            const int id = catalogue::imageId(2, form->reading().layoutCards()[p]);
            // grab() renders in device pixels, so a view of 98 x 144 gives a picture of 196 x 288.
            const QImage shown = form->findChild<QWidget*>(QStringLiteral("Image%1").arg(p))->grab().toImage();
            QCOMPARE(shown.size(), QSize(196, 288));
            // The picture is 96 wide in a view of 98, which leaves 1 on each side, or 2 device
            // pixels. The cut therefore starts at x = 2 and is 192 wide.
            const QImage drawn = shown.copy(2, 0, 192, 288);
            const QImage sharp = catalogue::loadCardImage2x(decoder, id);
            // This is what a view would show if it merely stretched the small picture: the right
            // size, but blurred.
            const QImage blown = catalogue::loadCardImage(decoder, id).scaled(192, 288, Qt::IgnoreAspectRatio,
                                                                               Qt::SmoothTransformation);
            const double fromSharp = meanDifference(drawn, sharp);
            const double fromBlown = meanDifference(drawn, blown);
            // The view must be close to the sharp picture and clearly further from the stretched
            // one. With fromSharp at 0.5, fromBlown must be above 4; the added 2.0 keeps a real
            // distance in the demand even when fromSharp is 0.
            QVERIFY2(fromSharp < 1.0 && fromBlown > 4 * fromSharp + 2.0,
                     qPrintable(QStringLiteral("position %1: %2 from the 2x picture, %3 from the 1x picture blown up")
                                    .arg(p)
                                    .arg(fromSharp)
                                    .arg(fromBlown)));
        }

        // The Magic card window: the same picture size as at scale 1, twice the pixels.
        program.AboutBox->showWindow();
        const auto* icon = program.AboutBox->findChild<QLabel*>(QStringLiteral("MagicIcon"));
        QCOMPARE(icon->geometry(), QRect(23, 11, 96, 144));
        // The pixmap's ratio of 2.0 makes its 192 x 288 pixels take up 96 x 144 in the layout.
        QCOMPARE(icon->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(icon->pixmap().size(), QSize(192, 288));
    }

    // A bitmap-only face ("MS Sans Serif") would be drawn tiny and widely spaced at 200 %.
    void everyTextIsDrawnByAScalableFace()
    {
        ui::Services services = ui::DefaultServices();
        // A folder name of its own keeps the windows away from the list the default services would
        // use.
        services.listStore = ui::ListStoreIn(QDir::tempPath() + QStringLiteral("/velomira-hidpi-no-list"));
        ui::Velomira36 program(services);
        program.show();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form1));
        auto* history = new ui::TVerleden(program.Form1->services(), program.Form1);
        auto* analysis = new ui::TAnalyseBox(program.Form1->services(), program.Form1);
        auto* help = new ui::THelpInf(program.Form1);
        QWidget* const windows[] = {program.Form1, program.AboutBox, history, analysis, help, program.cardInfo()};
        int checked = 0;
        for (QWidget* window : windows) {
            // findChildren goes down through all levels but leaves out the window itself, so that
            // is put in front.
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.prepend(window);
            for (const QWidget* w : widgets) {
                // QFontInfo tells which face the font matching really chose; the QFont holds only
                // what was asked for.
                const QFontInfo face(w->font());
                QVERIFY2(QFontDatabase::isScalable(face.family(), face.styleName()),
                         qPrintable(QStringLiteral("%1 %2: %3")
                                        .arg(window->objectName(), w->objectName(), face.family())));
                ++checked;
            }
        }
        // Guards against a loop that passes because it found hardly any widgets.
        QVERIFY(checked > 100);
        // The stand-in draws as wide as the bitmap face, so the texts fit their controls as at 100 %.
        const QFont list = history->font();
        QCOMPARE(QFontInfo(list).family(), ui::ScalableFamily);
        QFont bitmap(QStringLiteral("MS Sans Serif"));
        bitmap.setPixelSize(13);
        // Makes sure the font to measure against really resolved to a bitmap face; with a scalable
        // substitute the comparison of widths would prove nothing.
        QVERIFY(!QFontDatabase::isScalable(QFontInfo(bitmap).family(), QFontInfo(bitmap).styleName()));
        const QString text = QStringLiteral("Kopieer Lijst");
        const int wide = QFontMetrics(list).horizontalAdvance(text);
        const int asWide = QFontMetrics(bitmap).horizontalAdvance(text);
        // The allowed difference is a sixteenth, rounded down: a text 80 wide may differ by 5.
        QVERIFY2(std::abs(wide - asWide) <= asWide / 16,
                 qPrintable(QStringLiteral("%1 against %2").arg(wide).arg(asWide)));
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
