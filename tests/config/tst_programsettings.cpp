/*
 * Checks ProgramSettings, a typed store over an INI file whose keys live in the groups setting,
 * analysis, report, archive and window, and the InterfaceLanguage table that maps stored language
 * values to labels, translation files and locales. Most slots write or name a file in the shared
 * temporary folder, change it through one ProgramSettings instance, flush, and read it back
 * through a new instance, a plain QSettings or the raw bytes. That reading back confirms that
 * values survive a restart and that the file keeps the spellings existing files use.
 */
#include "testsupport.h"

#include "interfacelanguage.h"
#include "programsettings.h"

#include <QSettings>

// Lets Key serve as a QTest column type and be read back from QSignalSpy arguments with
// value<Key>().
Q_DECLARE_METATYPE(ProgramSettings::Key)

// The settings store below the program and the analysis: its keys and
// defaults, typed values, the change signal and files written earlier.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private:
    // Shared by all slots. Each slot uses its own file name so that no slot sees another's values.
    QTemporaryDir dir;

    QString iniPath(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // A failed open is recorded as a test failure. QVERIFY returns only from this helper, so the
    // calling slot carries on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // An unreadable file yields an empty array, so the contains() checks that follow fail instead
    // of reading stale data.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // keyPath is the group and name as they appear in the file. The spellings UnitDistence,
    // PDFPath and pdfExcel must be kept as they are, since those are the keys stored files use.
    // The album and report folders both default to the same folder below the documents path.
    void defaults_data()
    {
        QTest::addColumn<ProgramSettings::Key>("key");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QVariant>("expected");
        const QString album = TestSupport::documentsPath() + QStringLiteral("/VELKThermal/Users Files");
        // The temperature default is the single character U+2103, the degree Celsius sign.
        QTest::newRow("temperature unit") << ProgramSettings::UnitTemp << "setting/UnitTemp"
                                          << QVariant(QString::fromUtf8("\u2103"));
        QTest::newRow("distance unit") << ProgramSettings::UnitDistence << "setting/UnitDistence"
                                       << QVariant(QStringLiteral("m"));
        QTest::newRow("template") << ProgramSettings::PdfExcel << "setting/pdfExcel"
                                  << QVariant(QStringLiteral("PDF 1"));
        QTest::newRow("language") << ProgramSettings::Language << "setting/language"
                                  << QVariant(QStringLiteral("English"));
        QTest::newRow("album folder") << ProgramSettings::FolderPath << "setting/folderPath"
                                      << QVariant(album);
        QTest::newRow("report folder") << ProgramSettings::PdfPath << "setting/PDFPath"
                                       << QVariant(album);
        QTest::newRow("palette") << ProgramSettings::Palette << "analysis/palette" << QVariant(QString());
        QTest::newRow("logo") << ProgramSettings::ReportLogo << "report/logo" << QVariant(QString());
        QTest::newRow("last report folder")
            << ProgramSettings::LastReportFolder << "report/lastFolder" << QVariant(QString());
        QTest::newRow("videos and bitmaps")
            << ProgramSettings::ShowVideosAndBitmaps << "archive/showVideosAndBitmaps" << QVariant(false);
        QTest::newRow("window geometry")
            << ProgramSettings::WindowGeometry << "window/geometry" << QVariant(QByteArray());
    }

    // Every key's spelling and default, on a file that does not exist yet.
    void defaults()
    {
        QFETCH(ProgramSettings::Key, key);
        QFETCH(QString, keyPath);
        QFETCH(QVariant, expected);
        // absent.ini is never written, so every value read here is the key's default.
        ProgramSettings store(iniPath("absent.ini"));
        QCOMPARE(ProgramSettings::group(key) + QLatin1Char('/') + ProgramSettings::name(key), keyPath);
        QCOMPARE(store.value(key), expected);
        // Checked in each row: the program's own store always lies at a fixed path below the
        // documents folder.
        QCOMPARE(ProgramSettings::program().filePath(),
                 TestSupport::documentsPath() + QStringLiteral("/VELKThermal/SystemCON/IniFormat.ini"));
    }

    // Values come back with their type, and the file spells them as stored
    // files always have.
    void typedRoundTrip()
    {
        const QString path = iniPath("round.ini");
        writeFile(path, "[setting]\nlanguage=English\n");
        // A short binary blob, to show that byte values survive the write and read unchanged.
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
        {
            ProgramSettings store(path);
            store.setValue(ProgramSettings::UnitTemp, QStringLiteral("K"));
            store.setValue(ProgramSettings::PdfPath, QString::fromUtf8("/home/u/报告"));
            store.setValue(ProgramSettings::ShowVideosAndBitmaps, true);
            store.setValue(ProgramSettings::WindowGeometry, geometry);
            store.flush();
        }
        ProgramSettings again(path);
        QCOMPARE(again.text(ProgramSettings::UnitTemp), QStringLiteral("K"));
        QCOMPARE(again.text(ProgramSettings::PdfPath), QString::fromUtf8("/home/u/报告"));
        QCOMPARE(again.flag(ProgramSettings::ShowVideosAndBitmaps), true);
        QCOMPARE(again.bytes(ProgramSettings::WindowGeometry), geometry);
        // The language key written before the first instance opened the file is still there
        // afterwards.
        QCOMPARE(again.text(ProgramSettings::Language), QStringLiteral("English"));

        const QByteArray text = fileBytes(path);
        QVERIFY2(text.contains("[setting]"), text.constData());
        QVERIFY2(text.contains("UnitTemp=K"), text.constData());
        // Booleans are written as "true", and here the archive group holds only this key, directly
        // under its header.
        QVERIFY2(text.contains("[archive]\nshowVideosAndBitmaps=true"), text.constData());
    }

    // text() gives back the empty string stored in the file. Only textOrDefault() treats empty as
    // unset and returns the key's default.
    void emptyValueCountsAsUnsetOnlyWhenAsked()
    {
        const QString path = iniPath("empty.ini");
        writeFile(path, "[setting]\nPDFPath=\nUnitTemp=\n");
        ProgramSettings store(path);
        QCOMPARE(store.text(ProgramSettings::PdfPath), QString());
        QCOMPARE(store.textOrDefault(ProgramSettings::PdfPath),
                 TestSupport::documentsPath() + QStringLiteral("/VELKThermal/Users Files"));
        QCOMPARE(store.textOrDefault(ProgramSettings::UnitTemp), QString(QChar(0x2103)));
    }

    // changed fires once per real change and carries the key. Setting an equal value emits
    // nothing, and an analysis key emits just like a setting key.
    void changedSignal()
    {
        const QString path = iniPath("changed.ini");
        writeFile(path, "[setting]\nUnitDistence=m\n");
        ProgramSettings store(path);
        QSignalSpy spy(&store, &ProgramSettings::changed);

        store.setValue(ProgramSettings::UnitDistence, QStringLiteral("ft"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<ProgramSettings::Key>(), ProgramSettings::UnitDistence);
        // The same value again is no change.
        store.setValue(ProgramSettings::UnitDistence, QStringLiteral("ft"));
        QCOMPARE(spy.size(), 1);
        store.setValue(ProgramSettings::Palette, QStringLiteral("rainbow"));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).value<ProgramSettings::Key>(), ProgramSettings::Palette);
    }

    // A change of one of the six settings never creates the file (a first
    // start writes it with all its defaults), but is still announced.
    void settingWithoutFileIsAnnouncedNotWritten()
    {
        const QString path = iniPath("never.ini");
        {
            ProgramSettings store(path);
            QSignalSpy spy(&store, &ProgramSettings::changed);
            store.setValue(ProgramSettings::Language, QStringLiteral("German"));
            QCOMPARE(spy.size(), 1);
            store.flush();
        }
        // The program store's keys never create the file by themselves.
        QVERIFY(!QFile::exists(path));
        {
            // The analysis' own choices are written whatever.
            ProgramSettings store(path);
            store.setValue(ProgramSettings::Palette, QStringLiteral("gray"));
            store.flush();
        }
        // Reading through a fresh instance confirms that the analysis key created the file and
        // reached the disk.
        QCOMPARE(ProgramSettings(path).text(ProgramSettings::Palette), QStringLiteral("gray"));
    }

    // A file written by earlier versions reads as it did: stored values
    // win, a missing key is written with its default, others are kept.
    void oldFileReadAsBefore()
    {
        // The old file stores UnitTemp as the INI escape \x2109, which loadText() decodes to
        // U+2109. pdfExcel is missing, so it reads as its default "PDF 1" and is written after
        // flush, while the unknown group other is kept untouched.
        const QString path = iniPath("old.ini");
        writeFile(path, "[setting]\nUnitTemp=\\x2109\nUnitDistence=ft\nlanguage=German\n"
                        "folderPath=/data/album\nPDFPath=/data/reports\n"
                        "[analysis]\npalette=rainbow\n[report]\nlogo=/data/logo.png\n"
                        "[archive]\nshowVideosAndBitmaps=true\n[other]\nkept=1\n");
        {
            ProgramSettings store(path);
            QCOMPARE(store.loadText(ProgramSettings::UnitTemp), QString(QChar(0x2109)));
            QCOMPARE(store.loadText(ProgramSettings::UnitDistence), QStringLiteral("ft"));
            QCOMPARE(store.loadText(ProgramSettings::Language), QStringLiteral("German"));
            QCOMPARE(store.loadText(ProgramSettings::FolderPath), QStringLiteral("/data/album"));
            QCOMPARE(store.loadText(ProgramSettings::PdfExcel), QStringLiteral("PDF 1"));
            QCOMPARE(store.text(ProgramSettings::Palette), QStringLiteral("rainbow"));
            QCOMPARE(store.text(ProgramSettings::ReportLogo), QStringLiteral("/data/logo.png"));
            QCOMPARE(store.flag(ProgramSettings::ShowVideosAndBitmaps), true);
            store.flush();
        }
        QSettings check(path, QSettings::IniFormat);
        QCOMPARE(check.value("setting/pdfExcel").toString(), QStringLiteral("PDF 1"));
        QCOMPARE(check.value("setting/PDFPath").toString(), QStringLiteral("/data/reports"));
        QCOMPARE(check.value("other/kept").toString(), QStringLiteral("1"));
        // After the flush the file still holds the escape text itself, not a re-encoded form of
        // the character.
        QVERIFY(fileBytes(path).contains("UnitTemp=\\x2109"));
    }

    // Change codes 1, 2 and 3 map to the temperature unit, the language and the distance unit, in
    // both directions.
    void changeCodes()
    {
        const QVector<QPair<int, ProgramSettings::Key>> codes{
            {1, ProgramSettings::UnitTemp}, {2, ProgramSettings::Language}, {3, ProgramSettings::UnitDistence}};
        for (const auto &code : codes) {
            ProgramSettings::Key key = ProgramSettings::PdfExcel;
            QVERIFY(ProgramSettings::keyForChangeCode(code.first, &key));
            QCOMPARE(key, code.second);
            QCOMPARE(int(ProgramSettings::changeCode(key)), code.first);
        }
        // For an unknown code the lookup fails and leaves the output key untouched, which the
        // PdfExcel starting value shows.
        for (const int unknown : {0, 4, -1, 255}) {
            ProgramSettings::Key key = ProgramSettings::PdfExcel;
            QVERIFY(!ProgramSettings::keyForChangeCode(unknown, &key));
            QCOMPARE(key, ProgramSettings::PdfExcel);
        }
    }

    // Each row gives a stored value and the label, translation file and decimal separator it must
    // resolve to. Chinese has no translation file, and values without their own entry fall back to
    // English, except that "Swiss German" resolves to German.
    void languageTable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("Chinese") << "Chinese" << QString::fromUtf8("中文简体") << "" << ".";
        QTest::newRow("English") << "English" << "English" << "Main_en.qm" << ".";
        QTest::newRow("German") << "German" << "Deutsch" << "Main_de.qm" << ",";
        QTest::newRow("French") << "French" << QString::fromUtf8("Français") << "Main_fr.qm" << ",";
        QTest::newRow("Spanish") << "Spanish" << QString::fromUtf8("Español") << "Main_es.qm" << ",";
        QTest::newRow("Russian has no texts") << "Russian" << "English" << "Main_en.qm" << ".";
        QTest::newRow("an old longer value") << "Swiss German" << "Deutsch" << "Main_de.qm" << ",";
        QTest::newRow("empty") << "" << "English" << "Main_en.qm" << ".";
    }

    // The decimal separator comes from the entry's locale and country. That gives a comma for
    // German, French and Spanish and a point for the others.
    void languageTable()
    {
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(QString, file);
        QFETCH(QString, decimal);
        const InterfaceLanguage::Entry &entry = InterfaceLanguage::forStored(stored);
        QCOMPARE(entry.label, label);
        QCOMPARE(InterfaceLanguage::translationFile(entry), file);
        QCOMPARE(QString(QLocale(entry.locale, entry.country).decimalPoint()), decimal);
    }

    // Exactly the languages that have texts, each offered once.
    void languagesOffered()
    {
        QStringList values;
        for (const InterfaceLanguage::Entry &entry : InterfaceLanguage::all())
            values << entry.value;
        // The comparison is on order as well as content, so the offered list must keep this
        // sequence.
        QCOMPARE(values, (QStringList{"Chinese", "English", "German", "French", "Spanish"}));
    }
};

VELK_TEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
