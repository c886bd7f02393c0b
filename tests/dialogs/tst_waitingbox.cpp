/*
 * Tests WaitingBox, a busy overlay that covers its parent and shows a fixed 240 by 140 panel,
 * centred in the parent, with an animated label. The tests check the geometry for three parent
 * sizes, the frame order of the animation, that delay(0) returns without running the event loop
 * while longer delays keep it running, and that no key press gets through the box to its parent.
 */
#include "testsupport.h"

#include "waitingbox.h"

#include <QLabel>

namespace {
// Counts the key presses that reach it; as a parent, it shows whether the box lets any through.
class KeyCountingWidget : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};
} // namespace

class TestWaitingBox : public QObject
{
    Q_OBJECT

private slots:
    // The panel's position is (parent - panel) / 2 in integer arithmetic: (1280-240)/2 = 520 and
    // (800-140)/2 = 330; for 641 by 481, 200.5 truncates to 200 and 170.5 to 170; a 100 by 100
    // parent gives -70 and -20.
    void coversParentWithCentredPanel_data()
    {
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QPoint>("panelPos");
        QTest::newRow("main window") << QSize(1280, 800) << QPoint(520, 330);
        QTest::newRow("odd size truncates") << QSize(641, 481) << QPoint(200, 170);
        QTest::newRow("smaller than panel") << QSize(100, 100) << QPoint(-70, -20);
    }

    void coversParentWithCentredPanel()
    {
        QFETCH(QSize, parentSize);
        QFETCH(QPoint, panelPos);
        QWidget parent;
        parent.resize(parentSize);
        WaitingBox box(&parent);
        QCOMPARE(box.geometry(), QRect(QPoint(0, 0), parentSize));
        QWidget *panel = box.findChild<QWidget *>("widget");
        QVERIFY(panel);
        QCOMPARE(panel->pos(), panelPos);
        QCOMPARE(panel->size(), QSize(240, 140));
        auto *label = box.findChild<QLabel *>("label");
        QVERIFY(label);
        QCOMPARE(label->geometry(), QRect(79, 29, 81, 81));
        QVERIFY(label->pixmap() && !label->pixmap()->isNull());
        QCOMPARE(box.objectName(), QString("MessageBox"));
        QVERIFY(box.testAttribute(Qt::WA_DeleteOnClose));
    }

    // Samples the frame every 20 ms and records only changes. The frames must start at 1, run to 4
    // and wrap back to 1.
    void animationCycles()
    {
        QWidget parent;
        parent.resize(640, 480);
        WaitingBox box(&parent);
        QCOMPARE(int(box.currentFrame()), 1);
        QList<int> seen;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&]() {
            if (seen.isEmpty() || seen.last() != box.currentFrame())
                seen << box.currentFrame();
        });
        sampler.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 6, 5000);
        QCOMPARE(seen.mid(0, 6), QList<int>({1, 2, 3, 4, 1, 2}));
    }

    // The zero-delay timer has not run when delay(0) returns, so delay(0) spins no events. It runs
    // once QTRY_VERIFY turns the loop.
    void delayZeroProcessesNothing()
    {
        QWidget parent;
        WaitingBox box(&parent);
        bool ran = false;
        QTimer::singleShot(0, [&]() { ran = true; });
        QVERIFY(box.delay(0));
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    // The 20 ms timer fires during the 150 ms delay, so delay keeps processing events rather than
    // sleeping, and it returns no earlier than 150 ms.
    void delayKeepsEventLoopTurning()
    {
        QWidget parent;
        WaitingBox box(&parent);
        bool ran = false;
        QTimer::singleShot(20, [&]() { ran = true; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(box.delay(150));
        QVERIFY(ran);
        QVERIFY(clock.elapsed() >= 150);
    }

    // Escape and A go to the focused box, and the parent must count none of them.
    void keysGoNowhere()
    {
        KeyCountingWidget parent;
        parent.resize(640, 480);
        auto *box = new WaitingBox(&parent);
        box->setFocusPolicy(Qt::StrongFocus);
        parent.show();
        box->show();
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_A);
        QCOMPARE(parent.keys, 0);
    }
};

VELK_TEST_MAIN(TestWaitingBox)
#include "tst_waitingbox.moc"
