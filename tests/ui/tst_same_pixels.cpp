// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"
#include "ui/Velomira36.h"
#include "ui/history/ListRowDelegate.h"
#include "ui/history/SteadyScrollBar.h"

#include <QFontInfo>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QtTest>

namespace {

// Qt's own drawing, at the list's width: what the rows must look like.
class QtRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height stays Qt's own for the item, but the width is 800 whatever the text's length. The
    // rows test compares this hint with that of ui::ListRowDelegate, so the two must give the same
    // width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {800, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

// Gives the tests the option a list view would hand its delegate, since initViewItemOption() is
// protected in Qt.
class RowView : public QListView {
public:
    // The view fills in its font, palette and state first, then the row's rectangle is set. The
    // extra flags are only added: a flag the view has set itself stays, even when the caller's
    // state lacks it.
    QStyleOptionViewItem rowOption(int row, QStyle::State extra) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(model()->index(row, 0));
        option.state |= extra;
        return option;
    }
};

// Counts the paints a widget gets.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for another kind.
        paints += event->type() == QEvent::Paint;
        // False passes the event on, so the watched widget still handles it and paints as usual.
        return false;
    }
};

// Draws one row into an image of exactly the row's size, so that two delegates can be compared
// pixel by pixel from the same option and index.
QImage Painted(const QStyledItemDelegate& delegate, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, spots a delegate leaves untouched
    // could differ between two images of the same row.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The option's rectangle is in view coordinates, and row 1 starts below row 0. Shifting by its
    // top left corner puts the row at 0,0; without it the row would fall partly or wholly outside
    // the image.
    painter.translate(-option.rect.topLeft());
    delegate.paint(&painter, option, index);
    return image;
}

} // namespace

class TestSamePixels : public QObject {
    Q_OBJECT

private slots:
    // Runs once, after QTEST_MAIN has made the application and before the first test asks for a
    // font or builds a view.
    void initTestCase() { ui::PrepareApplication(); }

    // At 100 % the windows keep their faces, the bitmap "MS Sans Serif" too, so
    // every pixel stays; only above a ratio of 1 a scalable face stands in.
    void atRatioOneEveryFaceIsTheOneAskedFor_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("list and analysis windows") << QStringLiteral("MS Sans Serif") << 13 << false;
        QTest::newRow("deck choice of the list window") << QStringLiteral("MS Sans Serif") << 12 << false;
        QTest::newRow("Magic card window") << QStringLiteral("MS Sans Serif") << 11 << false;
        QTest::newRow("main window") << QStringLiteral("Tahoma") << 13 << false;
        QTest::newRow("counts") << QStringLiteral("Tahoma") << 13 << true;
        QTest::newRow("captions") << QStringLiteral("Arial") << 12 << false;
        QTest::newRow("help buttons") << QStringLiteral("Times New Roman") << 21 << true;
    }
    void atRatioOneEveryFaceIsTheOneAskedFor()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // The expectations below hold for a ratio of 1 only, so a scaled screen fails here with a
        // clear cause instead of at a font.
        QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
        QFont asked(family);
        asked.setPixelSize(pixels);
        asked.setBold(bold);
        const QFont font = ui::PixelFont(family, pixels, bold);
        QCOMPARE(font, asked);
        // Comparing two QFonts compares what was requested. QFontInfo tells which face the system
        // really chose, so this catches a substitution that equal requests would hide.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
        if (family == QLatin1String("MS Sans Serif"))
            QCOMPARE(QFontInfo(font).family(), family); // the bitmap face itself, as before
    }

    // Pixel for pixel as Qt draws them, in every state a row is painted in,
    // the second time from the layout kept as well as the first.
    void rowsLookAsQtDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a saved line") << QStringLiteral(
            "17.mrt.24 (Vogels,Boom,Sleutel en nog wat tekst 4711) [3] 05 12 33");
        QTest::newRow("short") << QStringLiteral("x");
        QTest::newRow("empty") << QString();
        QTest::newRow("accents and symbols") << QStringLiteral("01.jan.25 (Één café, €5 ½ ☺) [0] 01 02 03");
        QTest::newRow("wider than the row, cut off") << QStringLiteral("lang ").repeated(120);
        QTest::newRow("a line break, drawn by Qt itself") << QStringLiteral("eerste\nregel");
        QTest::newRow("right to left") << QStringLiteral("שלום עולם 12.mrt.24");
    }

    void rowsLookAsQtDrawsThem()
    {
        QFETCH(QString, text);
        // The text under test is row 1, below a filler row, so its rectangle does not start at y =
        // 0 and a delegate that ignores the offset is found out.
        QStringListModel model({QStringLiteral("boven"), text});
        RowView view;
        view.setFont(ui::PixelFont(QStringLiteral("Tahoma"), 13));
        view.setModel(&model);
        // A view does not take ownership of its delegate, so the delegate gets the view as its
        // parent.
        view.setItemDelegate(new QtRows(&view));
        view.resize(410, 418);
        const QtRows qt;
        const ui::ListRowDelegate ours;
        const QModelIndex index = model.index(1, 0);
        const QList<QStyle::State> states = {
            QStyle::State_Enabled | QStyle::State_Active,
            QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected | QStyle::State_HasFocus,
            QStyle::State_Enabled | QStyle::State_Selected,
            QStyle::State_Selected,
        };
        // Both passes use the same delegate object. The first draws each state for the first time,
        // the second repeats them when a layout for this text can already be kept, and a state
        // left over from an earlier row would show as a difference.
        for (int pass = 1; pass <= 2; ++pass) {
            for (QStyle::State state : states) {
                const QStyleOptionViewItem option = view.rowOption(1, state);
                QCOMPARE(ours.sizeHint(option, index), qt.sizeHint(option, index));
                QCOMPARE(Painted(ours, option, index), Painted(qt, option, index));
            }
        }
    }

    // A row whose text changed is drawn with its new text, not the one kept.
    void aChangedTextIsDrawnAnew()
    {
        QStringListModel model({QStringLiteral("01.jan.25 eerste")});
        RowView view;
        view.setModel(&model);
        view.setItemDelegate(new QtRows(&view));
        const QtRows qt;
        const ui::ListRowDelegate ours;
        const QModelIndex index = model.index(0, 0);
        // Taken once and used for all three drawings, so the text is the only thing that differs
        // between before and after.
        const QStyleOptionViewItem option = view.rowOption(0, QStyle::State_Enabled);
        const QImage before = Painted(ours, option, index);
        model.setData(index, QStringLiteral("01.jan.25 tweede"));
        const QImage after = Painted(ours, option, index);
        // Shows that the two texts really give different pixels, so the comparison with Qt's
        // drawing below cannot pass on an unchanged row.
        QVERIFY(after != before);
        QCOMPARE(after, Painted(qt, option, index));
    }

    // The list's scroll bar paints again only when its pixels change, and then
    // looks as Qt's own does at that value.
    void aScrollBarPaintsOnlyWhatMoved_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("painted");
        QTest::newRow("one line down, slider in place") << 50000 << 50001 << false;
        QTest::newRow("one line up, slider in place") << 50001 << 50000 << false;
        QTest::newRow("a page of lines, slider moved") << 50000 << 60000 << true;
        // The slider moves by less than a pixel here too, but the arrow's look changes, so a check
        // of the slider's place alone would miss this paint.
        QTest::newRow("to the end, down arrow disabled") << 99999 << 100000 << true;
        QTest::newRow("to the top, up arrow disabled") << 1 << 0 << true;
        QTest::newRow("away from the top") << 0 << 1 << true;
    }

    void aScrollBarPaintsOnlyWhatMoved()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, painted);
        ui::SteadyScrollBar steady(Qt::Vertical);
        QScrollBar plain(Qt::Vertical);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) {
            bar->setRange(0, 100000);
            // With 100000 steps on a bar 400 pixels high, one step is at most 0.004 pixel, so the
            // slider stays in place. A step of 10000 moves it by about a tenth of its track.
            bar->setPageStep(25);
            bar->resize(17, 400);
            bar->setValue(from);
        }
        steady.show();
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&steady));
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        // The paints that come with showing the bars are worked off before the counter is
        // installed; otherwise they would count as caused by setValue().
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        PaintCount count;
        steady.installEventFilter(&count);
        steady.setValue(to);
        plain.setValue(to);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Must come before grab(), which renders the widget and so sends it a paint event that the
        // filter would count as well.
        QCOMPARE(count.paints > 0, painted);
        // Compared in the unpainted cases too: skipping a paint is right only if the bar would
        // have looked the same at the new value.
        QCOMPARE(steady.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(TestSamePixels)
#include "tst_same_pixels.moc"
