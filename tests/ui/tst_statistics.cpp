// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: periods and decks counted, the table equal to the
// chart, the marks, the trend, what goes out, the keys and the names, and how
// the list and analysis windows open it.
#include "saved_fixture.h"

#include "ui/Analyse.h"
#include "ui/Velomira36.h"
#include "ui/statistics/CachedTextDelegate.h"
#include "ui/statistics/Statistics.h"
#include "ui/statistics/StatisticsCharts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

QString dated(QDate date, int deck, int a, int b, int c)
{
    return saved::formatSaveDate(date) + QStringLiteral(" (r) [%1] %2 %3 %4")
                                             .arg(deck)
                                             .arg(a, 2, 10, QLatin1Char('0'))
                                             .arg(b, 2, 10, QLatin1Char('0'))
                                             .arg(c, 2, 10, QLatin1Char('0'));
}

// Readings of the Kipper deck (3): in 2024 every card in turn, three a
// reading; in 2025 card 7 in each of them, the other two in turn. Plus one
// line without a readable date and one of another deck.
QStringList journal()
{
    QStringList lines;
    for (int i = 0; i < 120; ++i) {
        const int first = (3 * i) % 36;
        lines << dated(QDate(2024, 1, 1).addDays(3 * i), 3, first + 1, (first + 1) % 36 + 1, (first + 2) % 36 + 1);
    }
    for (int i = 0; i < 120; ++i) {
        int a = (2 * i) % 35 + 1;
        int b = (2 * i + 1) % 35 + 1;
        a += a >= 7 ? 1 : 0;
        b += b >= 7 ? 1 : 0;
        lines << dated(QDate(2025, 1, 1).addDays(i), 3, 7, a, b);
    }
    lines << QStringLiteral("ooit (geen datum) [3] 01 02 03") << dated(QDate(2025, 2, 2), 0, 7, 8, 9);
    return lines;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SavedFixture> f;

    ui::StatisticsWindow* window() const { return f->program->statistics(); }
    template <typename T = QWidget>
    T* child(const char* name) const
    {
        T* w = window()->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void open(int deck = 3)
    {
        window()->showStatistics(deck);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // The table's rows as the chart's bars: name and count.
    QStringList tableBars() const
    {
        auto* table = child<QTableView>("tvAantallen");
        QStringList out;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            out << table->model()->index(row, 0).data().toString() + u'=' + table->model()->index(row, 1).data().toString();
        return out;
    }
    QStringList chartBars() const
    {
        const QList<qreal> values = window()->charts().barValues();
        QStringList labels = window()->charts().barLabels();
        QStringList out;
        for (qsizetype i = 0; i < values.size(); ++i) {
            // The chart's sign of a mark is the table's verdict.
            QString label = labels[i];
            label.remove(QStringLiteral("\u25B2 ")).remove(QStringLiteral("\u25BC "));
            out << label + u'=' + QString::number(values[i]);
        }
        return out;
    }
    void choosePeriodByKeys(int steps)
    {
        auto* box = child<QComboBox>("cbPeriode");
        box->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

private slots:
    void initTestCase() { ui::PrepareApplication(); }

    void init()
    {
        f = std::make_unique<SavedFixture>();
        f->fx.now = QDateTime(QDate(2025, 6, 15), QTime(12, 0));
        f->start();
        SavedFixture::write(f->listPath(), SavedFixture::fileOf(journal()));
    }
    void cleanup() { f.reset(); }

    // A period chosen by keys counts anew: the caption, the table and the chart
    // change together, and the table always says what the chart shows.
    void periodSwitchChangesCountsAndChart()
    {
        open();
        QCOMPARE(window()->statistics().readings, 241); // every Kipper line, the undated one too
        QCOMPARE(child<QLabel>("lbZonderDatum")->text(), QStringLiteral("1 leggingen zonder leesbare datum"));
        QCOMPARE(chartBars(), tableBars());
        QCOMPARE(chartBars().size(), 36);
        const QStringList allBars = chartBars();

        choosePeriodByKeys(1); // "Eén jaar", this year: 2025
        QTRY_COMPARE(window()->statistics().readings, 120);
        QCOMPARE(child<QLabel>("lbAantal")->text(), QStringLiteral("Leggingen in de periode: 120"));
        QVERIFY(chartBars() != allBars);
        QCOMPARE(chartBars(), tableBars());
        QCOMPARE(window()->statistics().cards[6].count, 120);
        QCOMPARE(window()->order().front(), 7);

        auto* year = child<QSpinBox>("sbJaar");
        QVERIFY(year->isEnabled());
        year->setFocus();
        QTest::keyClick(year, Qt::Key_Down); // 2024
        QTRY_COMPARE(window()->statistics().readings, 120);
        QCOMPARE(window()->statistics().cards[6].count, 10);
        QCOMPARE(chartBars(), tableBars());

        choosePeriodByKeys(1); // the last 7 days: none
        QTRY_COMPARE(window()->statistics().readings, 0);
        QVERIFY(!year->isEnabled());
        QCOMPARE(child<QLabel>("lbOordeel")->text(), QStringLiteral("Geen leggingen van dit kaartspel in deze periode."));
    }

    // The planted card is marked, in the chart, the table and the summary; in a
    // year of plain chance nothing is; with few readings the window says so.
    void marksWhatChanceDoesNotGive()
    {
        open();
        window()->showPeriod(saved::PeriodChoice::Year); // 2025
        QCOMPARE(window()->statistics().cards[6].mark, saved::Deviation::More);
        QVERIFY(window()->charts().barLabels().front().startsWith(QStringLiteral("\u25B2 ")));
        auto* table = child<QTableView>("tvAantallen");
        QVERIFY(table->model()->index(0, 5).data().toString().startsWith(QStringLiteral("komt vaker voor dan toeval (")));
        QVERIFY(child<QLabel>("lbOordeel")->text().contains(QStringLiteral("komt vaker voor dan toeval")));

        child<QSpinBox>("sbJaar")->setValue(2024);
        for (const saved::CardStatistic& card : window()->statistics().cards)
            QCOMPARE(card.mark, saved::Deviation::None);
        QCOMPARE(child<QLabel>("lbOordeel")->text(),
                 QStringLiteral("Geen kaart komt vaker of minder vaak voor dan toeval zou geven."));

        window()->showStatistics(0); // one LeNormand reading
        QCOMPARE(window()->statistics().readings, 0); // not in 2024
        window()->showPeriod(saved::PeriodChoice::All);
        QCOMPARE(window()->statistics().readings, 1);
        QVERIFY(child<QLabel>("lbOordeel")->text().startsWith(QStringLiteral("Te weinig leggingen")));
        QCOMPARE(window()->statistics().cards[6].mark, saved::Deviation::None);
    }

    // With many cards marked the verdict stays two lines: the counts, the first
    // names that fit and the table for the rest; the charts stay where they were.
    // The whole verdict is the label's description.
    void manyMarksMoveNothing()
    {
        QStringList lines = journal();
        for (int i = 0; i < 200; ++i) // deck 4: cards 1 to 6 only
            lines << dated(QDate(2025, 3, 1), 4, i % 2 ? 1 : 4, i % 2 ? 2 : 5, i % 2 ? 3 : 6);
        SavedFixture::write(f->listPath(), SavedFixture::fileOf(lines));
        open(3);
        window()->showPeriod(saved::PeriodChoice::Year);
        auto* verdict = child<QLabel>("lbOordeel");
        const QRect chart = window()->charts().barView()->geometry();
        const int height = verdict->height();
        QVERIFY(verdict->text().startsWith(QStringLiteral("07) ")));

        window()->showStatistics(4);
        QTRY_COMPARE(window()->statistics().readings, 200);
        QVERIFY2(verdict->text().startsWith(QStringLiteral("6 kaarten komen vaker voor dan toeval: ")), qPrintable(verdict->text()));
        QVERIFY(verdict->text().contains(QStringLiteral("; 30 minder vaak")));
        QVERIFY(verdict->text().endsWith(QStringLiteral(" De kolom Oordeel noemt ze alle.")));
        QCOMPARE(verdict->accessibleDescription().count(QStringLiteral("komt minder vaak voor dan toeval")), 30);
        QCOMPARE(verdict->height(), height);
        QCOMPARE(verdict->heightForWidth(verdict->width()) <= height, true);
        QCOMPARE(window()->charts().barView()->geometry(), chart);
    }

    // A card is followed by a click on its bar, or by keys in the table or the
    // card box; the trend's table holds the chart's points.
    void trendFollowsTheChosenCard()
    {
        open();
        window()->showPeriod(saved::PeriodChoice::Months12); // July 2024 to 15 June 2025
        auto* table = child<QTableView>("tvAantallen");
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Home);
        QTRY_COMPARE(window()->trendCard(), window()->order().front());
        QCOMPARE(window()->trend().step, saved::TrendStep::Month);
        QCOMPARE(window()->trend().points.size(), 13); // June 2024, from the 16th, to June 2025

        auto* card = child<QComboBox>("cbVerloopKaart");
        card->setFocus();
        QTest::keyClick(card, Qt::Key_Home);
        QTRY_COMPARE(window()->trendCard(), 1);

        auto* trendTable = child<QTableView>("tvVerloop");
        const QList<QPointF> points = window()->charts().trendPoints();
        int withReadings = 0;
        for (int row = 0; row < trendTable->model()->rowCount(); ++row) {
            const saved::TrendPoint& point = window()->trend().points[row];
            QCOMPARE(trendTable->model()->index(row, 1).data().toString(), QString::number(point.readings));
            QCOMPARE(trendTable->model()->index(row, 2).data().toString(), QString::number(point.withCard));
            if (point.readings > 0) {
                QCOMPARE(points[withReadings].x(), double(row));
                QCOMPARE(points[withReadings].y(), 100.0 * point.withCard / point.readings);
                ++withReadings;
            }
        }
        QCOMPARE(points.size(), withReadings);

        emit window()->findChild<ui::StatisticsCharts*>()->barClicked(2);
        QCOMPARE(window()->trendCard(), window()->order()[2]);
        QCOMPARE(card->currentIndex(), window()->order()[2] - 1);
    }

    // A change of the list from outside reaches the window through the list window's watch.
    void followsTheListFile()
    {
        open();
        const int before = window()->statistics().cards[29].count;
        QStringList lines = journal();
        lines << dated(QDate(2025, 6, 14), 3, 30, 31, 32);
        SavedFixture::write(f->listPath(), SavedFixture::fileOf(lines));
        f->history()->listWatcher().check();
        QTRY_COMPARE(window()->statistics().readings, 242);
        QCOMPARE(window()->statistics().cards[29].count, before + 1);
    }

    void keysAndOutput_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("counts as text") << "btKopieerAantallen" << (Qt::ALT | Qt::Key_K).toCombined();
        QTest::newRow("chart as picture") << "btKopieerGrafiek" << (Qt::ALT | Qt::Key_A).toCombined();
        QTest::newRow("PNG") << "btPng" << (Qt::ALT | Qt::Key_B).toCombined();
        QTest::newRow("SVG") << "btSvg" << (Qt::ALT | Qt::Key_G).toCombined();
        QTest::newRow("close") << "btSluit" << QKeyCombination(Qt::Key_Escape).toCombined();
    }
    // Every way out by a key, and what it gives.
    void keysAndOutput()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        open();
        QApplication::setActiveWindow(window());
        QString saved;
        window()->askSavePath = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
            saved = f->path(suggested.endsWith(QLatin1String(".svg")) ? "grafiek.svg" : "grafiek.png");
            return saved;
        };
        QApplication::clipboard()->clear();
        child<QTableView>("tvAantallen")->setFocus();
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());

        const QSize chart = window()->charts().barView()->size();
        if (control == QLatin1String("btKopieerAantallen")) {
            QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
            const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 38);
            QCOMPARE(lines[0], QStringLiteral("Kaart\tNaam\tAantal\tAandeel\tVerwacht\tp (Holm)\tOordeel"));
        } else if (control == QLatin1String("btKopieerGrafiek")) {
            QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
            QCOMPARE(QApplication::clipboard()->image().size(), chart);
        } else if (control == QLatin1String("btPng")) {
            QTRY_VERIFY(!saved.isEmpty());
            QCOMPARE(QImage(saved).size(), chart);
        } else if (control == QLatin1String("btSvg")) {
            QTRY_VERIFY(!saved.isEmpty());
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            int elements = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    ++elements;
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(elements > 36);
        } else {
            QTRY_VERIFY(!window()->isVisible());
        }
    }

    // Tab reaches every control, each tells a screen reader what it is, the
    // charts are pictures whose numbers the tables hold.
    // The tables' delegate draws a cell as the style does: the same text in the
    // same place and colour, selected or not, right- or left-aligned, and a
    // text too long for its cell cut as the style cuts it.
    void cachedCellsLookAsTheStyleDrawsThem()
    {
        QStandardItemModel model(4, 3);
        const QStringList texts = {QStringLiteral("07) Goede Brief"), QStringLiteral("1.190,5"), QStringLiteral("komt vaker voor dan toeval"),
                                   QStringLiteral("30) Rechtspersoon"), QStringLiteral("36,2%"), QStringLiteral("past bij toeval"),
                                   QStringLiteral("Werk"), QStringLiteral("0,0000"), QStringLiteral("een tekst die veel te lang is voor zijn cel"),
                                   QStringLiteral("Ruiter"), QStringLiteral("8"), QStringLiteral("-")};
        for (int i = 0; i < texts.size(); ++i) {
            auto* item = new QStandardItem(texts[i]);
            item->setTextAlignment(i % 3 == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            model.setItem(i / 3, i % 3, item);
        }
        QTableView table;
        table.setModel(&model);
        table.resize(420, 120);
        table.setColumnWidth(0, 130);
        table.setColumnWidth(1, 70);
        table.setColumnWidth(2, 180);
        table.selectRow(1);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const auto drawn = [&](QAbstractItemDelegate* delegate) {
            table.setItemDelegate(delegate);
            return table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QStyledItemDelegate styled;
        ui::CachedTextDelegate cached;
        const QImage expected = drawn(&styled);
        const QImage got = drawn(&cached);
        QCOMPARE(got.size(), expected.size());
        // The glyphs may fall a fraction of a pixel apart, no more: count the
        // pixels of ink (far from the background) that have no ink beside them in the other.
        // Outside the selected row, whose blue would count as ink (its text is counted below).
        const QRect selected = table.visualRect(model.index(1, 0));
        const auto ink = [](QRgb pixel) { return qGray(pixel) < 140; };
        int inked = 0;
        int unmatched = 0;
        for (int y = 1; y + 1 < got.height(); ++y) {
            if (y >= selected.top() - 1 && y <= selected.bottom() + 1)
                continue;
            for (int x = 1; x + 1 < got.width(); ++x) {
                if (!ink(expected.pixel(x, y)))
                    continue;
                ++inked;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = ink(got.pixel(x + dx, y + dy));
                unmatched += near ? 0 : 1;
            }
        }
        QVERIFY(inked > 1000);
        QVERIFY2(unmatched * 100 < inked, qPrintable(QStringLiteral("%1 of %2").arg(unmatched).arg(inked)));
        // Selected text keeps the selection's colour: the row is not drawn in plain text colour.
        int light = 0;
        for (int x = selected.left(); x <= selected.right(); ++x)
            light += qGray(got.pixel(x, selected.center().y())) > 200 ? 1 : 0;
        int lightExpected = 0;
        for (int x = selected.left(); x <= selected.right(); ++x)
            lightExpected += qGray(expected.pixel(x, selected.center().y())) > 200 ? 1 : 0;
        QVERIFY(std::abs(light - lightExpected) <= 3);
    }

    void namedAndReachedByTab()
    {
        open();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        child("cbKaartspel")->setFocus();
        QStringList reached;
        window()->showPeriod(saved::PeriodChoice::Range); // the date fields take part
        // The year field is off while a date range is chosen, and Tab passes it by.
        QStringList stops;
        for (const char* name : {"cbKaartspel", "cbPeriode", "deVan", "deTot", "cbVolgorde", "cbVerloopKaart",
                                 "tvAantallen", "tvVerloop", "btPng", "btSvg", "btKopieerGrafiek",
                                 "btKopieerAantallen", "btSluit"})
            stops << QLatin1String(name);
        // A date field takes Tab from its day to its month and year first.
        for (int i = 0; i < 30 && reached.size() < stops.size(); ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            if (reached.isEmpty() || reached.last() != w->objectName())
                reached << w->objectName();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QCOMPARE(reached, stops);
        for (const char* chart : {"grAantallen", "grVerloop"}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child(chart));
            QVERIFY(accessible->text(QAccessible::Description).contains(QStringLiteral("tabel")));
        }
    }

    // "Statistiek" and Alt+I in the list window and in the analysis window open
    // it beside them, on the deck the list shows, else the main window's.
    void openedFromListAndAnalysis()
    {
        f->form()->reading().chooseDeck(5);
        child<QPushButton>("btKopieerAantallen"); // built, not shown
        QVERIFY(!window()->isVisible());
        QVERIFY(f->history()->OpenHistory());
        QApplication::setActiveWindow(f->history());
        auto* button = f->history()->findChild<QPushButton*>(QStringLiteral("btStatistiek"));
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(333, 61, 86, 18));
        QTest::keyClick(f->history()->findChild<QWidget*>(QStringLiteral("lbxLijst")), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(window()->deck(), 5); // "<< Alles >>": the main window's deck
        QVERIFY(f->history()->isVisible());
        window()->close();

        f->history()->findChild<QPushButton*>(QStringLiteral("btAnaliese"))->click(); // shows LeNormand
        QWidget* analysis = f->program->analysis();
        QTRY_VERIFY(analysis->isVisible());
        auto* fromAnalysis = analysis->findChild<QPushButton*>(QStringLiteral("btStatistiek"));
        QVERIFY(fromAnalysis);
        fromAnalysis->click();
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(window()->deck(), 0);
        QVERIFY(analysis->isVisible());
        QVERIFY(!window()->isModal());
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
