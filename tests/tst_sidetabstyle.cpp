#include "testsupport.h"

#include "sidetabstyle.h"

#include <QTabBar>
#include <QTabWidget>

// The analysis page's side tabs: a column on the left whose titles lie
// across and show whole, with the pages keeping their width beside it.
class TestSideTabStyle : public QObject
{
    Q_OBJECT

private:
    static constexpr int PageWidth = 440;

    static void checkColumn(QTabWidget &tabs)
    {
        QTabBar *bar = tabs.tabBar();
        for (int i = 0; i < tabs.count(); ++i) {
            const QRect rect = bar->tabRect(i);
            QVERIFY2(rect.width() > bar->fontMetrics().horizontalAdvance(tabs.tabText(i)), qPrintable(tabs.tabText(i)));
            QVERIFY2(rect.width() > rect.height(), qPrintable(tabs.tabText(i)));
            if (i > 0)
                QVERIFY2(rect.top() > bar->tabRect(i - 1).bottom(), qPrintable(tabs.tabText(i)));
        }
        QTRY_COMPARE(tabs.maximumWidth(), PageWidth + bar->sizeHint().width());
        // At its widest the pages get their own width, not less for the column.
        tabs.resize(2000, 600);
        QCoreApplication::processEvents();
        QVERIFY2(tabs.currentWidget()->width() >= PageWidth - 10,
                 qPrintable(QString::number(tabs.currentWidget()->width())));
    }

private slots:
    void titlesLieAcrossWhole_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("short") << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("eight, German")
            << QStringList{QStringLiteral("Messungen"), QStringLiteral("Skala, Isothermen"),
                           QStringLiteral("Kalibrierung"), QStringLiteral("Objektparameter"),
                           QStringLiteral("Details"), QStringLiteral("Fotoüberlagerung"),
                           QStringLiteral("Unterschiede"), QStringLiteral("Befund")};
        QTest::newRow("one very long") << QStringList{QStringLiteral("Messungen"),
                                                      QStringLiteral("Paramètres de l'objet et de l'ambiance")};
    }

    void titlesLieAcrossWhole()
    {
        QFETCH(QStringList, titles);
        QTabWidget tabs;
        SideTabStyle::install(&tabs, PageWidth);
        for (const QString &title : titles)
            tabs.addTab(new QWidget, title);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        checkColumn(tabs);
    }

    // A new language's titles, or a tab added later, widen the column and
    // the cap with it.
    void columnFollowsTitles()
    {
        QTabWidget tabs;
        SideTabStyle::install(&tabs, PageWidth);
        tabs.addTab(new QWidget, QStringLiteral("Spots"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const int narrow = tabs.maximumWidth();
        tabs.setTabText(0, QStringLiteral("Mediciones y diferencias entre puntos"));
        QTRY_VERIFY(tabs.maximumWidth() > narrow);
        checkColumn(tabs);
        tabs.addTab(new QWidget, QStringLiteral("Paramètres de l'objet, de l'ambiance et de l'optique"));
        checkColumn(tabs);
    }
};

VELK_TEST_MAIN(TestSideTabStyle)
#include "tst_sidetabstyle.moc"
