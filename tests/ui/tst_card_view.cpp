// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardView.h"
#include "ui/Services.h"

#include <QMutex>
#include <QSemaphore>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <vector>

using ui::CardView;

namespace {

QImage Filled(int red)
{
    QImage image(92, 148, QImage::Format_RGB888);
    image.fill(QColor(red, 40, 200));
    return image;
}

// Remembers which pictures were made, and on which thread.
struct Sources {
    QMutex mutex;
    std::vector<int> made;
    std::atomic<int> offTheGuiThread = 0;

    // A picture replaced while it decodes still finishes on its thread.
    ~Sources() { ui::PictureMakers().waitForDone(); }

    CardView::PictureSource picture(int red)
    {
        return [this, red] {
            if (QThread::currentThread() != qApp->thread())
                ++offTheGuiThread;
            const QMutexLocker lock(&mutex);
            made.push_back(red);
            return Filled(red);
        };
    }
};

} // namespace

// When a view makes its picture, and that it shows the last one it was given.
class TestCardView : public QObject {
    Q_OBJECT

private slots:
    void picturesMadeOnlyForTheLastSource_data()
    {
        QTest::addColumn<CardView::Decoding>("decoding");
        QTest::addColumn<bool>("workersBusy"); // every picture maker busy until the picture was asked for
        QTest::addColumn<int>("offTheGuiThread");

        QTest::newRow("when needed") << CardView::Decoding::WhenNeeded << false << 0;
        QTest::newRow("ahead, by a worker") << CardView::Decoding::Ahead << false << 1;
        QTest::newRow("ahead, but no worker began it: by the view") << CardView::Decoding::Ahead << true << 0;
    }

    void picturesMadeOnlyForTheLastSource()
    {
        QFETCH(CardView::Decoding, decoding);
        QFETCH(bool, workersBusy);
        QFETCH(int, offTheGuiThread);

        Sources sources;
        CardView view;
        QSemaphore release;
        const int workers = ui::PictureMakers().maxThreadCount();
        if (workersBusy) {
            for (int w = 0; w < workers; ++w)
                ui::PictureMakers().start([&release] { release.acquire(); });
        }
        // Replaced several times before anyone began it; a free worker could
        // begin one at once, so there it is set once.
        const bool workerFree = decoding == CardView::Decoding::Ahead && !workersBusy;
        for (int red : workerFree ? std::vector<int>{30} : std::vector<int>{10, 20, 30})
            view.setPicture(sources.picture(red), decoding);
        QCoreApplication::processEvents();
        if (workerFree)
            QTRY_COMPARE(sources.offTheGuiThread.load(), 1);
        // Asked for while the workers are busy, it is made here rather than waited for.
        QCOMPARE(view.picture().pixelColor(0, 0).red(), 30);
        QCOMPARE(view.picture().pixelColor(0, 0).red(), 30);
        release.release(workersBusy ? workers : 0);
        ui::PictureMakers().waitForDone();
        QCOMPARE(sources.made, std::vector<int>{30});
        QCOMPARE(sources.offTheGuiThread.load(), offTheGuiThread);
    }

    void aPictureSetLaterWinsOverOneDecodingAhead()
    {
        Sources sources;
        CardView view;
        view.setPicture(sources.picture(10), CardView::Decoding::Ahead);
        QCoreApplication::processEvents();
        view.setPicture(sources.picture(20), CardView::Decoding::Ahead);
        QCOMPARE(view.picture().pixelColor(0, 0).red(), 20);
        view.setPicture([] { return Filled(30); });
        QCoreApplication::processEvents();
        QCOMPARE(view.picture().pixelColor(0, 0).red(), 30);
        view.setPicture(CardView::PictureSource(), CardView::Decoding::Ahead);
        QCoreApplication::processEvents();
        QVERIFY(view.picture().isNull());
        QVERIFY(view.pictureRect().isNull());
    }

    // A view shows its picture from a copy scaled beforehand, with the pixels
    // the picture would have if painted in its place, on screens of one and two
    // device pixels to a pixel.
    void aPictureScaledBeforehandLooksAsPaintedInPlace_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::addColumn<qreal>("screenRatio");
        QTest::newRow("card, shrunk") << QSize(92, 148) << 1.0 << 1.0;
        QTest::newRow("card, shrunk, 2x screen") << QSize(92, 148) << 1.0 << 2.0;
        QTest::newRow("2x card, 2x screen") << QSize(184, 296) << 2.0 << 2.0;
        QTest::newRow("small, not enlarged") << QSize(40, 30) << 1.0 << 1.0;
    }

    void aPictureScaledBeforehandLooksAsPaintedInPlace()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(qreal, pictureRatio);
        QFETCH(qreal, screenRatio);
        QImage picture(pictureSize, QImage::Format_RGB888);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        }
        picture.setDevicePixelRatio(pictureRatio);
        const QSize view(98, 144);
        const QRect place = ui::FitPicture(picture.deviceIndependentSize().toSize(), view);

        QImage inPlace((QSizeF(view) * screenRatio).toSize(), QImage::Format_RGB32);
        inPlace.setDevicePixelRatio(screenRatio);
        inPlace.fill(Qt::white);
        QPainter painter(&inPlace);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, picture);
        painter.end();

        const QImage shown = ui::ShownPicture(picture, view, screenRatio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(place.size()));
        const QRect devicePlace(place.topLeft() * screenRatio, shown.size());
        QCOMPARE(shown, inPlace.copy(devicePlace));
        QVERIFY(ui::ShownPicture(QImage(), view, screenRatio).isNull());
    }

    // The running program's loaders decode on the pool's threads, several at once.
    void programLoadersDecodeTheSameOnEveryThread_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::newRow("1x") << false;
        QTest::newRow("2x") << true;
    }

    void programLoadersDecodeTheSameOnEveryThread()
    {
        QFETCH(bool, twice);
        const ui::Services services = ui::DefaultServices();
        QVERIFY(services.loadsOnAnyThread);
        const auto& load = twice ? services.loadImage2x : services.loadImage;
        std::vector<QImage> alone;
        for (int id = 1; id <= 252; ++id)
            alone.push_back(load(id));
        std::vector<QImage> together(alone.size());
        for (size_t i = 0; i < together.size(); ++i)
            QThreadPool::globalInstance()->start([&, i] { together[i] = load(static_cast<int>(i) + 1); });
        QThreadPool::globalInstance()->waitForDone();
        for (size_t i = 0; i < alone.size(); ++i) {
            QVERIFY2(!alone[i].isNull(), qPrintable(QString::number(i + 1)));
            QVERIFY2(together[i] == alone[i], qPrintable(QString::number(i + 1)));
        }
    }
};

QTEST_MAIN(TestCardView)
#include "tst_card_view.moc"
