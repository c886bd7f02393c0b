/*
 * Tests how the six current settings are loaded from and written back to the INI file at
 * TestSupport::settingsFilePath(), and how SaveInfo reads, writes and disposes of its own INI
 * file. Changes made through QSettings reach disk when posted events are delivered. The tests
 * therefore call QCoreApplication::sendPostedEvents() or wait with QTRY_VERIFY before reading the
 * file back. cleanup flushes and deletes the file so that each test begins as a first start.
 * SaveInfo cases use their own files in a QTemporaryDir, apart from the shared settings file.
 */
#include "testsupport.h"
#include "storedsettings.h"

#include "currentsettings.h"
#include "saveinfo.h"

#include <QFile>
#include <QSettings>

// The settings file and the six current settings loaded from it.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    QString iniPath() const { return TestSupport::settingsFilePath(); }

    // Creates the settings folder first so the write also works on a first start, and truncates
    // any earlier file; a failed open is reported as a test failure through QVERIFY.
    void writeIni(const QByteArray &content)
    {
        QDir().mkpath(settingsFolderPath());
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Loads the settings as the main window does, then lets QSettings write
    // back as the event loop would.
    void loadAndWriteBack()
    {
        initCurrentSettings();
        QCoreApplication::sendPostedEvents();
    }

private slots:
    void cleanup()
    {
        // What the store still holds reaches the disk now, not in the next test.
        QCoreApplication::sendPostedEvents();
        // With the file gone, the next test's initCurrentSettings() sees a first start.
        QFile::remove(iniPath());
    }

    void firstStartWritesDefaults()
    {
        // Relies on cleanup having deleted the file left by the previous test.
        QVERIFY(!QFile::exists(iniPath()));
        initCurrentSettings();
        // Both folder defaults are the same folder under the documents path.
        const QString album = TestSupport::documentsPath() + "/VELKThermal/Users Files";
        QCOMPARE(currentUnitTemp(), QString(QChar(0x2103)));
        QCOMPARE(currentUnitDistence(), QString("m"));
        QCOMPARE(currentPdfExcel(), QString("PDF 1"));
        QCOMPARE(currentLanguage(), QString("English"));
        QCOMPARE(currentFolderPath(), album);
        QCOMPARE(currentPdfPath(), album);

        // The file appears through QSettings' own write-back in the event loop.
        QTRY_VERIFY(QFile::exists(iniPath()));
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[setting]"));
        // The test expects the unit character in escaped form in the raw file text.
        QVERIFY2(text.contains("UnitTemp=\\x2103"), text.constData());
        // The two folder keys are only checked for presence, since their values depend on the
        // documents path.
        for (const char *key : {"UnitDistence=m", "pdfExcel=PDF 1", "language=English",
                                "folderPath=", "PDFPath="})
            QVERIFY2(text.contains(key), key);
    }

    // Each row gives raw file content and the three values expected after loading; keys the file
    // lacks fall back to the defaults checked in firstStartWritesDefaults.
    void storedValuesWin_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pdfExcel");
        QTest::addColumn<QString>("unitDistence");

        QTest::newRow("missing pdfExcel is re-created")
            << QByteArray("[setting]\nlanguage=German\nUnitDistence=ft\n")
            << "German" << "PDF 1" << "ft";
        QTest::newRow("other group only")
            << QByteArray("[other]\nlanguage=German\n") << "English" << "PDF 1" << "m";
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xff\xfe[[[=\n\x01\x02=\x03", 12) << "English" << "PDF 1" << "m";
        QTest::newRow("not INI at all")
            << QByteArray("{\"language\": \"German\"}") << "English" << "PDF 1" << "m";
        // Group names match case-sensitively, so [Setting] is not the setting group.
        QTest::newRow("group name differs in case")
            << QByteArray("[Setting]\nlanguage=German\n") << "English" << "PDF 1" << "m";
        // A key present with an empty value is kept empty rather than replaced by its default.
        QTest::newRow("empty value stays empty")
            << QByteArray("[setting]\nlanguage=\npdfExcel=PDF 2\n") << "" << "PDF 2" << "m";
    }

    void storedValuesWin()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QFETCH(QString, pdfExcel);
        QFETCH(QString, unitDistence);
        writeIni(content);

        loadAndWriteBack();
        QCOMPARE(currentLanguage(), language);
        QCOMPARE(currentPdfExcel(), pdfExcel);
        QCOMPARE(currentUnitDistence(), unitDistence);

        // Every key read with a default is in the file afterwards.
        QSettings check(iniPath(), QSettings::IniFormat);
        check.beginGroup("setting");
        for (const char *key : {"UnitTemp", "UnitDistence", "pdfExcel", "language",
                                "folderPath", "PDFPath"})
            QVERIFY2(check.contains(key), key);
        // The value on disk matches what was loaded, e.g. PDF 1 for the row where pdfExcel was
        // missing.
        QCOMPARE(check.value("pdfExcel").toString(), pdfExcel);
    }

    // Makes the file write-only to check that a file that exists but cannot be read gives the
    // default language.
    void unreadableFileStillStarts()
    {
        writeIni("[setting]\nlanguage=German\n");
        QFile::setPermissions(iniPath(), QFileDevice::WriteOwner);
        QFile probe(iniPath());
        // If the probe still opens the file, permissions are not enforced, so read rights are
        // given back before skipping.
        if (probe.open(QIODevice::ReadOnly)) {
            QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSKIP("running with rights that read any file (root)");
        }
        initCurrentSettings();
        QCOMPARE(currentLanguage(), QString("English"));
        // Gives read rights back so later tests can read the file.
        QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void setterOnFirstStartIsKept()
    {
        initCurrentSettings();   // first start: nothing on disk yet
        setCurrentLanguage("German");
        QCOMPARE(currentLanguage(), QString("German"));
        // The choice reaches the file at once: a first start used to keep
        // it in memory only and lose it at the end of the run.
        QSettings check(iniPath(), QSettings::IniFormat);
        // There is no sendPostedEvents() before this check: a fresh QSettings must see the value
        // without the event loop running.
        QCOMPARE(check.value("setting/language").toString(), QString("German"));
    }

    void setterWithFileWrites()
    {
        // Creates the file with defaults first, so the second load below finds an existing file.
        loadAndWriteBack();
        initCurrentSettings();
        setCurrentUnitDistence("ft");
        setCurrentUnitTemp("K");
        QCOMPARE(currentUnitDistence(), QString("ft"));
        // Flushes the setters' pending write-back before a second QSettings reads the file.
        QCoreApplication::sendPostedEvents();
        QSettings check(iniPath(), QSettings::IniFormat);
        QCOMPARE(check.value("setting/UnitDistence").toString(), QString("ft"));
        QCOMPARE(check.value("setting/UnitTemp").toString(), QString("K"));
    }

    // Rows give file content, whether the file is created, the group index and the expected name.
    // Out-of-range indices, empty or missing files and keys outside any group all give an empty
    // name.
    void groupNameAt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("camera file") << QByteArray("[Q4815]\nver=1\n") << true << 0 << "Q4815";
        QTest::newRow("second group") << QByteArray("[Q4815]\na=1\n[more]\nb=2\n") << true << 1 << "more";
        QTest::newRow("past the end") << QByteArray("[Q4815]\na=1\n") << true << 5 << "";
        QTest::newRow("empty file") << QByteArray() << true << 0 << "";
        QTest::newRow("missing file") << QByteArray() << false << 0 << "";
        QTest::newRow("keys outside any group") << QByteArray("a=1\n") << true << 0 << "";
    }

    void groupNameAt()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("sys.ini");
        if (create) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QObject parent;
        SaveInfo store(&parent, path);
        // The index is narrowed to quint8 before the call; every row uses small values.
        QCOMPARE(store.groupNameAt(quint8(index)), expected);
    }

    void writeInfoThroughMetaObjectStoresEmptyText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[g]\nk=old\n");
        }
        QObject parent;
        SaveInfo store(&parent, path);
        // Invoked by name with only group and key, writeInfo stores an empty value. readInfo then
        // returns that empty text instead of its default.
        QVERIFY(QMetaObject::invokeMethod(&store, "writeInfo", Q_ARG(QString, "g"),
                                          Q_ARG(QString, "k")));
        QCOMPARE(store.readInfo("g", "k", "default"), QString());
    }

    void writeInfoSkippedWithoutFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("absent.ini");
        QObject parent;
        SaveInfo store(&parent, path);
        // The file does not exist, so this write is dropped and readInfo falls back to its
        // default.
        store.writeInfo("g", "k", "v");
        QCOMPARE(store.readInfo("g", "k", "default"), QString("default"));
    }

    void disposeWritesAndDeletes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.ini");
        QObject parent;
        // QPointer turns null once the object is deleted, which lets the test wait for a deletion
        // that happens later.
        QPointer<SaveInfo> store = new SaveInfo(&parent, path);
        store->readInfo("g", "k", "v");   // no file yet: the default is set
        store->dispose();
        // dispose() writes the file even though it did not exist before.
        QVERIFY(QFile::exists(path));
        QTRY_VERIFY(store.isNull());
        // No QSettings is left as a child of the parent after disposal.
        QVERIFY(parent.findChildren<QSettings *>().isEmpty());
    }
};

VELK_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
