/*
 * Checks the tab bar tTabwidget through what it shows and what it signals: which of its three
 * marker labels are visible, which indexes selectTabIndex reports, and where its end buttons sit.
 * Each test builds a fresh bar and may move it to a known tab first. Only then does it attach a
 * QSignalSpy, so that setup selection is never counted. A tab is selected in three ways
 * (selectTabwidget, a mouse click on a named button, and a Ctrl+digit key), and each result is
 * read back through the same three-character mark string.
 */
#include "testsupport.h"

#include "ttabwidget.h"
#include "waitingbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>

class TestTabBar : public QObject
{
    Q_OBJECT

private:
    // Encodes the marker labels as three digits in label order, '1' where a label would be visible
    // once the bar is shown. The fourth tab, settings, has no label, so selecting it gives "000".
    // Visibility is measured relative to the bar, so no window has to be shown.
    static QString marks(tTabwidget &bar)
    {
        QString result;
        for (const char *name : {"label_1", "label_2", "label_3"})
            result += bar.findChild<QLabel *>(name)->isVisibleTo(&bar) ? '1' : '0';
        return result;
    }

private slots:
    void startsOnFirstTab()
    {
        tTabwidget bar;
        // A new bar marks the first tab without any selection call, and its buttons carry the
        // Chinese captions checked below.
        QCOMPARE(marks(bar), QString("100"));
        QCOMPARE(bar.findChild<QPushButton *>("Archives")->text(), QString("浏览档案"));
        QCOMPARE(bar.findChild<QPushButton *>("Setting")->text(), QString("设置"));
    }

    void selectTabwidget_data()
    {
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QList<int>>("emitted");
        // Each row gives the indexes passed in order, the marks expected afterwards and the
        // indexes the signal must carry. Only 0 to 3 are taken, so -1 and 4 emit nothing and leave
        // the earlier tab marked, and choosing the current tab again still emits.
        QTest::newRow("analysis") << QList<int>{2} << "001" << QList<int>{2};
        QTest::newRow("again emits again") << QList<int>{2, 2} << "001" << QList<int>{2, 2};
        QTest::newRow("settings has no mark") << QList<int>{3} << "000" << QList<int>{3};
        QTest::newRow("below range ignored") << QList<int>{1, -1} << "010" << QList<int>{1};
        QTest::newRow("above range ignored") << QList<int>{2, 4} << "001" << QList<int>{2};
        QTest::newRow("back to first") << QList<int>{3, 0} << "100" << QList<int>{3, 0};
    }

    void selectTabwidget()
    {
        QFETCH(QList<int>, calls);
        QFETCH(QString, marks);
        QFETCH(QList<int>, emitted);
        tTabwidget bar;
        QSignalSpy spy(&bar, &tTabwidget::selectTabIndex);
        for (int index : calls)
            bar.selectTabwidget(index);
        // Qualified because the fetched local named marks hides the static helper.
        QCOMPARE(TestTabBar::marks(bar), marks);
        QList<int> got;
        for (const QList<QVariant> &args : spy)
            got << args.at(0).toInt();
        QCOMPARE(got, emitted);
    }

    void clicksMapToPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("marks");
        QTest::newRow("archive") << "Archives" << 0 << "100";
        QTest::newRow("live") << "Ondavi" << 1 << "010";
        QTest::newRow("analysis") << "analyse" << 2 << "001";
        QTest::newRow("settings") << "Setting" << 3 << "000";
    }

    void clicksMapToPages()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QString, marks);
        tTabwidget bar;
        // Because the bar starts on tab 1, the "live" row shows that a click on the tab that is
        // already current still emits once.
        bar.selectTabwidget(1);
        QSignalSpy spy(&bar, &tTabwidget::selectTabIndex);
        QTest::mouseClick(bar.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), index);
        QCOMPARE(TestTabBar::marks(bar), marks);
    }

    void ctrlDigitsPickTabs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("marks");
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << 0 << "100";
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << 1 << "010";
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << 2 << "001";
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << 3 << "000";
    }

    void ctrlDigitsPickTabs()
    {
        // The bar in a window whose focus is elsewhere, as on the pages.
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(QString, marks);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new tTabwidget;
        auto *page = new QLineEdit;
        layout->addWidget(bar);
        layout->addWidget(page);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        page->setFocus();
        // Starting on tab 2 means Ctrl+3 must emit even though it picks the current tab. The key
        // goes to the line edit, not the bar, so the bar has to react to the shortcut anywhere in
        // the window.
        bar->selectTabwidget(2);
        QSignalSpy spy(bar, &tTabwidget::selectTabIndex);
        QTest::keyClick(page, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), index);
        QCOMPARE(TestTabBar::marks(*bar), marks);

        // Not while a waiting box covers the window: a click could not.
        auto *box = new WaitingBox(&window);
        box->show();
        QTest::keyClick(page, Qt::Key(key), Qt::ControlModifier);
        // While the box is up the key is swallowed and the count stays at 1. Once the box is
        // closed, the same key emits again and the count reaches 2.
        QCOMPARE(spy.count(), 1);
        box->close();
        QTest::keyClick(page, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(spy.count(), 2);
    }

    void buttonWithForeignTextDoesNothing()
    {
        tTabwidget bar;
        QSignalSpy spy(&bar, &tTabwidget::selectTabIndex);
        auto *button = bar.findChild<QPushButton *>("Ondavi");
        // After its caption is changed, the button's click emits nothing and leaves the first tab
        // marked, so the bar maps a click by caption rather than by object name.
        button->setText("something else");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(marks(bar), QString("100"));
    }

    void geometryInAnyWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1920") << 1920;
        QTest::newRow("1000") << 1000;
    }

    void geometryInAnyWidth()
    {
        QFETCH(int, width);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new tTabwidget(&window);
        bar->setMinimumHeight(51);
        bar->setMaximumHeight(51);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(width, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(bar->height(), 51);
        auto *settings = bar->findChild<QPushButton *>("Setting");
        auto *first = bar->findChild<QPushButton *>("Archives");
        // At every width the settings button ends 50 px from the bar's right edge and the first
        // button starts 30 px from its left edge. At a width of 1280, for example, the right edge
        // is at x 1230.
        QCOMPARE(settings->mapTo(bar, QPoint(settings->width(), 0)).x(), width - 50);
        QCOMPARE(first->mapTo(bar, QPoint(0, 0)).x(), 30);
    }
};

VELK_TEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
