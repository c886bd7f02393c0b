/*
 * Checks the main window ZanThermal as a whole, against the settings file and Documents folder
 * that TestSupport names: the first start's size, folders and stored unit, the fixed order of the
 * four stacked pages, switching pages by tab click and by Ctrl with a digit, the relaying of
 * settings codes, the tab bar on resize, and starting with a broken or oversized settings file or
 * a blocked Documents path. The settings store is shared by all windows and outlives them, so
 * tests that write the ini remove it afterwards.
 */
#include "testsupport.h"
#include "storedsettings.h"

#include "currentsettings.h"
#include "setting.h"
#include "ttabwidget.h"
#include "velkversion.h"
#include "zanthermal.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    QString documents() const { return TestSupport::documentsPath(); }
    QString iniPath() const { return TestSupport::settingsFilePath(); }

private slots:
    void initTestCase()
    {
        // The offscreen platform defaults to a 12 pt font, desktops to 9 pt;
        // with 12 pt the status bar alone pushes the archive page's fixed
        // minimum height past 800.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    }

    void firstStart()
    {
        // Runs before any window in this object has written the settings file.
        QVERIFY(!QFile::exists(iniPath()));
        ZanThermal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("VELK Thermal Camera PC Software v" VELK_VERSION));
        // The window's size on a first start.
        QCOMPARE(window.size(), QSize(1280, 800));
        QVERIFY(QFileInfo(documents() + "/VELKThermal/Users Files").isDir());
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_1"));
        // The ini may be written after construction, so QTRY waits for it.
        QTRY_VERIFY(QFile::exists(iniPath()));
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The stored unit appears in the escaped form QSettings writes.
        QVERIFY(ini.readAll().contains("UnitTemp=\\x2103"));
    }

    void pagesAtFixedIndices()
    {
        ZanThermal window;
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        // Archive at 0, live view at 1, page_3 at 2, settings at 3; tab clicks and Ctrl digits
        // rely on this order.
        QCOMPARE(stack->count(), 4);
        QCOMPARE(QString(stack->widget(0)->metaObject()->className()), QString("ImageSys"));
        QCOMPARE(QString(stack->widget(1)->metaObject()->className()), QString("Ondavi"));
        QCOMPARE(stack->widget(2)->objectName(), QString("page_3"));
        QCOMPARE(QString(stack->widget(3)->metaObject()->className()), QString("Setting"));
        // Only the presence of a layout with this object name is checked.
        QVERIFY(window.findChild<QVBoxLayout *>("xxxxx"));
    }

    void tabsSwitchPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("live view") << "Ondavi" << 1;
        QTest::newRow("analysis") << "analyse" << 2;
        QTest::newRow("settings") << "Setting" << 3;
        QTest::newRow("archive") << "Archives" << 0;
    }

    void tabsSwitchPages()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        ZanThermal window;
        window.show();
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        auto *bar = window.findChild<tTabwidget *>("ZanMenu");
        // The archive page is already showing at start, so the test selects another tab first to
        // make the archive click a real switch.
        if (page == 0)
            bar->selectTabwidget(2);
        QTest::mouseClick(bar->findChild<QPushButton *>(button), Qt::LeftButton);
        // The switch is a direct call: done when the click returns.
        QCOMPARE(stack->currentIndex(), page);
        // A second click on the selected tab leaves the page as it is.
        QTest::mouseClick(bar->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), page);
    }

    // Same rows: Ctrl+1 to Ctrl+4 map to pages 0 to 3.
    void ctrlDigitsSwitchPages_data() { tabsSwitchPages_data(); }

    void ctrlDigitsSwitchPages()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        ZanThermal window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        auto *bar = window.findChild<tTabwidget *>("ZanMenu");
        // Starts from another tab so the shortcut has to switch.
        bar->selectTabwidget(page == 0 ? 2 : 0);
        // The key goes to the focus widget when there is one, as a real key press would.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        // Key_1 plus the page index: Ctrl+1 for page 0 up to Ctrl+4 for page 3.
        QTest::keyClick(target, Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
        QCOMPARE(stack->currentIndex(), page);
        // The mark follows as for a click.
        QCOMPARE(bar->findChild<QLabel *>("label_1")->isVisibleTo(bar), page == 0);
        QCOMPARE(bar->findChild<QLabel *>("label_3")->isVisibleTo(bar), page == 2);
        // button is fetched only because the rows are shared with tabsSwitchPages.
        Q_UNUSED(button);
    }

    void configChangesRelayed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("relayed");
        QTest::addColumn<int>("newTranslators");
        // Codes 1 to 3 are relayed with the same value, while 0, 4 and -1 are dropped; only code 2
        // adds a translator.
        QTest::newRow("temperature") << 1 << true << 0;
        QTest::newRow("language") << 2 << true << 1;
        QTest::newRow("distance") << 3 << true << 0;
        QTest::newRow("zero") << 0 << false << 0;
        QTest::newRow("four") << 4 << false << 0;
        QTest::newRow("negative") << -1 << false << 0;
    }

    void configChangesRelayed()
    {
        QFETCH(int, code);
        QFETCH(bool, relayed);
        QFETCH(int, newTranslators);
        ZanThermal window;
        const int translatorsBefore = window.findChildren<QTranslator *>().size();
        QSignalSpy spy(&window, &ZanThermal::loadConfigAnalysisSignals);
        auto *setting = window.findChild<Setting *>("page_4");
        // The code leaves Setting as qint8 and arrives in the window's signal as quint8.
        emit setting->SignalsChangeConfig(qint8(code));
        QCOMPARE(spy.count(), relayed ? 1 : 0);
        if (relayed)
            QCOMPARE(spy.at(0).at(0).value<quint8>(), quint8(code));
        // Only the language code loads a translator.
        QCOMPARE(window.findChildren<QTranslator *>().size() - translatorsBefore, newTranslators);
    }

    void tabBarKeepsHeightOnResize()
    {
        ZanThermal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Down to a laptop's 1366 x 700: the tall panels scroll.
        for (const QSize size : {QSize(1600, 1000), QSize(1366, 700)}) {
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
            // The tab bar stays 51 pixels high at each size.
            QTRY_COMPARE(window.findChild<tTabwidget *>("ZanMenu")->height(), 51);
        }
    }

    void garbageSettingsFileDoesNotStopStart()
    {
        QDir().mkpath(QFileInfo(iniPath()).path());
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Twenty bytes with zero and 0xff bytes, an unclosed section header and a key with no
        // value; the explicit length keeps the leading zero byte.
        ini.write(QByteArray("\x00\x01\x02\xff[setting\nlanguage", 20));
        ini.close();
        ZanThermal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The unreadable file leaves the language at English.
        QCOMPARE(currentLanguage(), QString("English"));
    }

    void longStoredValuesKeepWindowSize()
    {
        QDir().mkpath(QFileInfo(iniPath()).path());
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Values of 300 and 500 characters must not widen the window past its default.
        ini.setValue("setting/folderPath", "/media/" + QString(300, 'x'));
        ini.setValue("setting/language", QString(500, 'L'));
        ini.sync();
        ZanThermal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(1280, 800));
        // Removed so later tests start without these values.
        QFile::remove(iniPath());
    }

    void settingsOutliveEachWindow()
    {
        // Windows come and go (tests, a second window); the settings store
        // must not go with any of them.
        auto *first = new ZanThermal;
        auto *second = new ZanThermal;
        QTRY_VERIFY(QFile::exists(iniPath()));
        delete first;
        setCurrentUnitTemp("K");
        delete second;
        setCurrentLanguage("German");
        QCOMPARE(currentUnitTemp(), QString("K"));
        // QTRY, as the file may be written some time after the setter returns.
        QTRY_VERIFY(QSettings(iniPath(), QSettings::IniFormat).value("setting/language") == "German");
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("setting/UnitTemp").toString(), QString("K"));
        {
            ZanThermal third;
            // A new window reads the language stored after the earlier ones were gone.
            QCOMPARE(currentLanguage(), QString("German"));
        }
        setCurrentLanguage("English");
        QTRY_VERIFY(QSettings(iniPath(), QSettings::IniFormat).value("setting/language") == "English");
        QFile::remove(iniPath());
    }

    void documentsBlockedByAFile()
    {
        // A file where the Documents folder should be: nothing can be created
        // below it, and the window must still open.
        const QString docs = documents();
        // The Documents folder is replaced by an empty file at the same path.
        QVERIFY(QDir(docs).removeRecursively());
        QFile blocker(docs);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        {
            ZanThermal window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.windowTitle(), QStringLiteral("VELK Thermal Camera PC Software v" VELK_VERSION));
        }
        QVERIFY(QFile::remove(docs));
        // Restores a real folder for the tests that follow.
        QVERIFY(QDir().mkpath(docs));
    }
};

VELK_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
