// Where the window goes on its screen: centred where it fits, and never with its top-left
// corner off the screen's free area where it does not.

#include "windowplacement.h"

#include <QtTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");

        const QSize window(1200, 630);
        // Centred: (1920 − 1200) / 2 = 360 and (1080 − 630) / 2 = 225.
        QTest::newRow("fits: centred") << window << QRect(0, 0, 1920, 1080) << QPoint(360, 225);
        QTest::newRow("fits beside a panel on the left: centred in the free area")
                << window << QRect(64, 0, 1856, 1080) << QPoint(392, 225);
        QTest::newRow("exactly as large: at the corner") << window << QRect(0, 0, 1200, 630) << QPoint(0, 0);
        QTest::newRow("1024 x 768 under a task bar: left edge, centred in height")
                << window << QRect(0, 0, 1024, 740) << QPoint(0, 55);
        QTest::newRow("one pixel too narrow: left edge") << window << QRect(0, 0, 1199, 1080) << QPoint(0, 225);
        QTest::newRow("too low below a top panel: under the panel")
                << window << QRect(0, 27, 1920, 600) << QPoint(360, 27);
        QTest::newRow("too small both ways: the free area's corner")
                << window << QRect(0, 32, 800, 568) << QPoint(0, 32);
        QTest::newRow("too narrow, screen left of the primary one: its left edge")
                << window << QRect(-1024, 0, 1024, 768) << QPoint(-1024, 69);
    }

    void placesTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);

        const QPoint placed = windowPlacement(window, available);
        QCOMPARE(placed, expected);
        // Whatever the size, the top-left corner must lie in the free area.
        QVERIFY(available.contains(placed));
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
