#include "testsupport.h"
#include "layoutfit.h"
#include "storedsettings.h"

#include "analysisview.h"
#include "currentsettings.h"
#include "dynamiclabel.h"
#include "fixturewriter.h"
#include "imagesys.h"
#include "setting.h"
#include "ttabwidget.h"
#include "windowgeometry.h"
#include "zanthermal.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// A 1366 x 768 laptop less its panel and the window's title bar.
const QSize Laptop(1366, 700);

using TestSupport::storeLanguage;

using LayoutFit::describe;
using LayoutFit::insideScrollArea;

bool shownOnPage(const QWidget *widget)
{
    return widget->isVisible() && !widget->isWindow();
}

} // namespace

// The main window on a 1366 x 768 laptop, in every language: it shrinks to
// a client area of 1366 x 700 on every page, what needs more height
// scrolls, and no text is cut.
class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir pictures;

    struct Window
    {
        ZanThermal window;
        QWidget *page = nullptr;
    };

    // A window in the language, on the page (the analysis page with a
    // picture and measurements open), at the laptop's size.
    void openAtLaptopSize(Window &w, int pageIndex)
    {
        if (pageIndex == 2) {
            emit w.window.findChild<ImageSys *>(QStringLiteral("page_1"))
                ->imageSysAnalysis(pictures.filePath(QStringLiteral("fit.jpg")), QStringLiteral("Q4815"));
            auto *view = w.window.findChild<AnalysisView *>();
            QVERIFY(view);
            QCOMPARE(view->addMeasurement(Measurement::box(QRect(20, 20, 260, 200))), Measurement::NoProblem);
            QCOMPARE(view->addMeasurement(Measurement::line(QPoint(0, 200), QPoint(300, 10))), Measurement::NoProblem);
        }
        w.window.findChild<tTabwidget *>()->selectTabwidget(pageIndex);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.resize(Laptop);
        QTRY_COMPARE(w.window.size(), Laptop);
        QCoreApplication::processEvents();
        w.page = w.window.findChild<QStackedWidget *>(QStringLiteral("ZanMenuWidget"))->currentWidget();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // The offscreen platform defaults to a 12 pt font, desktops to 9 pt.
            QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        }
        qInfo("platform %s", qPrintable(QGuiApplication::platformName()));
        QVERIFY(QFile::exists(ZanThermal::languageFile(QStringLiteral("German"))));
        QVERIFY(FixtureWriter::writeCameraPicture(pictures.filePath(QStringLiteral("fit.jpg"))));
    }

    void everyPageFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        const char *const languages[] = {"English", "German", "French", "Spanish"};
        const char *const pages[] = {"archive", "live view", "analysis", "settings"};
        for (const char *language : languages) {
            for (int page = 0; page < 4; ++page)
                QTest::addRow("%s, %s", language, pages[page]) << QString::fromLatin1(language) << page;
        }
    }

    // Shrinks to the laptop's size; nothing outside a scroll area is
    // squeezed below its minimum, and no button, tab, header or name
    // label shows less than its whole text.
    void everyPageFits()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        storeLanguage(language);
        Window w;
        openAtLaptopSize(w, page);
        if (QTest::currentTestFailed())
            return;
        const QSize least = w.window.minimumSizeHint().expandedTo(w.window.minimumSize());
        QVERIFY2(least.width() <= Laptop.width() && least.height() <= Laptop.height(),
                 qPrintable(QStringLiteral("window needs %1 x %2").arg(least.width()).arg(least.height())));

        // The page and the tab bar above it.
        QList<QWidget *> shown = w.page->findChildren<QWidget *>();
        shown += w.window.findChild<tTabwidget *>()->findChildren<QWidget *>();
        for (QWidget *child : shown) {
            if (!shownOnPage(child) || qobject_cast<QScrollBar *>(child))
                continue;
            if (!insideScrollArea(child, w.page)) {
                const QString lack = LayoutFit::squeezed(child);
                QVERIFY2(lack.isEmpty(), qPrintable(lack));
            }
            // Folder paths give way in the middle (checked below); every
            // other text is whole.
            if (auto *button = qobject_cast<QAbstractButton *>(child)) {
                if (!button->text().isEmpty() && !button->objectName().endsWith(QLatin1String("PathV")))
                    QVERIFY2(button->width() >= button->sizeHint().width(),
                             qPrintable(describe(button) + QStringLiteral(" needs %1").arg(button->sizeHint().width())));
            } else if (auto *tabs = qobject_cast<QTabBar *>(child)) {
                // Every tab in sight without scrolling the bar, across or down.
                const QRect last = tabs->tabRect(tabs->count() - 1);
                QVERIFY2(last.right() < tabs->width(), qPrintable(QStringLiteral("tabs need %1 of %2")
                                                                      .arg(last.right() + 1).arg(tabs->width())));
                QVERIFY2(last.bottom() < tabs->height(), qPrintable(QStringLiteral("tabs need %1 of %2 high")
                                                                        .arg(last.bottom() + 1).arg(tabs->height())));
                // Room to spare below a width cap: a screen of more dots per
                // inch draws the same text a little wider.
                const int cap = tabs->parentWidget()->maximumWidth();
                if (cap < QWIDGETSIZE_MAX)
                    QVERIFY2(last.right() + 1 <= cap * 95 / 100,
                             qPrintable(QStringLiteral("tabs need %1 of at most %2").arg(last.right() + 1).arg(cap)));
                for (int i = 0; i < tabs->count(); ++i)
                    QVERIFY2(tabs->tabRect(i).width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)),
                             qPrintable(tabs->tabText(i)));
            } else if (auto *header = qobject_cast<QHeaderView *>(child)) {
                for (int i = 0; i < header->count(); ++i) {
                    if (!header->isSectionHidden(i))
                        QVERIFY2(header->sectionSize(i) >= header->sectionSizeHint(i),
                                 qPrintable(header->model()->headerData(i, header->orientation()).toString()));
                }
            } else if (auto *label = qobject_cast<DynamicLabel *>(child)) {
                if (label->objectName().endsWith(QLatin1Char('N')))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->rawText()) <= label->width(),
                             qPrintable(describe(label)));
            }
        }
    }

    // A folder path wider than its button loses its middle, never an end,
    // and follows the window's width; the tool tip holds it whole.
    void longPathsElide()
    {
        storeLanguage(QStringLiteral("German"));
        Window w;
        openAtLaptopSize(w, 3);
        if (QTest::currentTestFailed())
            return;
        const QString longPath = QStringLiteral("/media/inspections/") + QString(60, QLatin1Char('x'))
                               + QStringLiteral("/2026/Heating plant, north wing/Users Files");
        setCurrentFolderPath(longPath);
        auto *setting = qobject_cast<Setting *>(w.page);
        QVERIFY(setting);
        setting->refreshValues();
        auto *button = w.page->findChild<QPushButton *>(QStringLiteral("folderPathV"));
        for (int width : {Laptop.width(), 1280}) {
            w.window.resize(width, Laptop.height());
            QTRY_COMPARE(w.window.width(), width);
            QCoreApplication::processEvents();
            const QString shown = button->text();
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(button->fontMetrics().horizontalAdvance(shown) <= button->width(), qPrintable(shown));
            const QStringList ends = shown.split(QChar(0x2026));
            QVERIFY(longPath.startsWith(ends.first()) && longPath.endsWith(ends.last()));
            QVERIFY(ends.first().size() > 5 && ends.last().size() > 5);
            QCOMPARE(button->toolTip(), QDir::toNativeSeparators(longPath));
        }
        setCurrentFolderPath(albumFolderPath());
    }

    // The details panel keeps its designed height and scrolls to its last row.
    void detailsPanelScrolls()
    {
        storeLanguage(QStringLiteral("German"));
        Window w;
        openAtLaptopSize(w, 0);
        if (QTest::currentTestFailed())
            return;
        auto *panel = w.page->findChild<QWidget *>(QStringLiteral("verticalWidget_6"));
        auto *area = w.page->findChild<QScrollArea *>(QStringLiteral("detailsArea"));
        QVERIFY(panel && area);
        QCOMPARE(area->widget(), panel);
        QVERIFY2(panel->height() >= 622, qPrintable(describe(panel)));
        QVERIFY(area->viewport()->height() < panel->height());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        auto *remark = panel->findChild<QWidget *>(QStringLiteral("messMedackV"));
        const QRect shown(remark->mapTo(area->viewport(), QPoint(0, 0)), remark->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(describe(remark)));
        QVERIFY(panel->width() >= panel->minimumSizeHint().width());
    }

    // The side panels of the analysis page and the settings page scroll
    // rather than squeeze their rows.
    void panelsScroll_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("analysis") << 2;
        QTest::newRow("settings") << 3;
    }

    void panelsScroll()
    {
        QFETCH(int, page);
        storeLanguage(QStringLiteral("French"));
        Window w;
        openAtLaptopSize(w, page);
        if (QTest::currentTestFailed())
            return;
        // Shorter than any screen the program fits, and still above the
        // page's least height (three tool rows over a picture at 1:1).
        w.window.resize(Laptop.width(), 530);
        QTRY_COMPARE(w.window.height(), 530);
        QCoreApplication::processEvents();
        QList<QScrollArea *> areas;
        if (page == 2) {
            auto *tabs = w.page->findChild<QTabWidget *>(QStringLiteral("sideTabs"));
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                auto *area = qobject_cast<QScrollArea *>(tabs->widget(i));
                QVERIFY2(area, qPrintable(tabs->tabText(i)));
                areas << area;
            }
        } else {
            areas << w.page->findChild<QScrollArea *>(QStringLiteral("settingsArea"));
            QVERIFY(areas.first());
        }
        for (QScrollArea *area : areas) {
            auto *tabs = w.page->findChild<QTabWidget *>(QStringLiteral("sideTabs"));
            if (tabs)
                tabs->setCurrentWidget(area);
            QCoreApplication::processEvents();
            QWidget *content = area->widget();
            QVERIFY2(content->height() >= content->minimumSizeHint().height(), qPrintable(describe(content)));
            QVERIFY2(content->width() >= content->minimumSizeHint().width(), qPrintable(describe(content)));
        }
    }

    void firstPlacement_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QSize designed(1280, 800);
        QTest::newRow("full HD") << designed << QRect(0, 0, 1920, 1040) << QRect(320, 120, 1280, 800);
        QTest::newRow("laptop, panel at the top")
            << designed << QRect(0, 27, 1366, 741) << QRect(43, 67, 1280, 701);
        QTest::newRow("narrow and short") << designed << QRect(0, 0, 1024, 600) << QRect(0, 40, 1024, 560);
        QTest::newRow("second screen") << designed << QRect(1920, 0, 1366, 768) << QRect(1963, 40, 1280, 728);
    }

    void firstPlacement()
    {
        QFETCH(QSize, designed);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        const QRect got = WindowGeometry::firstPlacement(designed, available);
        QCOMPARE(got, placed);
        // With the title bar above, the whole window is on the screen.
        QVERIFY(available.contains(got.adjusted(0, -WindowGeometry::TitleBarAllowance, 0, 0)));
    }

    // Closed at one size, the next window opens at it; a first start, or a
    // stored value that cannot be read, fits the screen.
    void sizeKeptBetweenRuns()
    {
        QFile::remove(TestSupport::settingsFilePath());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            ZanThermal window;
            WindowGeometry::restore(&window);
            QCOMPARE(window.geometry(), WindowGeometry::firstPlacement(QSize(1280, 800), screen));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(1000, 620);
            QTRY_COMPARE(window.size(), QSize(1000, 620));
            window.close();
        }
        QSettings ini(TestSupport::settingsFilePath(), QSettings::IniFormat);
        QVERIFY(ini.contains(QStringLiteral("window/geometry")));
        // The six settings of the program stay as they were.
        QCOMPARE(ini.value(QStringLiteral("setting/language")).toString(), QStringLiteral("English"));
        {
            ZanThermal window;
            WindowGeometry::restore(&window);
            QCOMPARE(window.size(), QSize(1000, 620));
        }
        ini.setValue(QStringLiteral("window/geometry"), QByteArray("not a geometry"));
        ini.sync();
        {
            ZanThermal window;
            WindowGeometry::restore(&window);
            QCOMPARE(window.geometry(), WindowGeometry::firstPlacement(QSize(1280, 800), screen));
        }
    }
};

VELK_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
