/*
 * Checks how ZanThermal chooses and installs translations: which .qm file a stored language name
 * maps to, that a window starts in and switches to the right texts, that its translators are its
 * children and go with it, and that Qt's own dialog texts follow through a qtbase file looked up
 * first beside the program and then in Qt's folder. Before every test, init copies the built .qm
 * files into folders beside the test binary, because some tests delete them. initTestCase refuses
 * to run from the build's bin folder so those deletions never reach the build's files. Each
 * language is stored through TestSupport::storeLanguage before a window is made.
 */
#include "testsupport.h"
#include "storedsettings.h"

#include "currentsettings.h"
#include "velkversion.h"
#include "zanthermal.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>

namespace {

// One application file per language the program translates into; Chinese, the language of the
// source texts, has none.
const char *const qmNames[] = {"Main_en.qm", "Main_de.qm", "Main_fr.qm", "Main_es.qm"};
// Qt's own texts need no file for English, so only three are copied.
const char *const qtQmNames[] = {"qtbase_de.qm", "qtbase_fr.qm", "qtbase_es.qm"};

QString qmFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/main");
}

QString qtQmFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/qt");
}

QString cancelText()
{
    // A throwaway button box shows which Cancel text the installed translators give right now.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

using TestSupport::storeLanguage;

QString text(QWidget *window, const char *buttonName)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(buttonName));
    // A missing button gives a text that names it, so a failed comparison shows which name was not
    // found.
    return button ? button->text() : QStringLiteral("<no %1>").arg(QLatin1String(buttonName));
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fileChoice_data();
    void fileChoice();
    void startsInStoredLanguage_data();
    void startsInStoredLanguage();
    void secondLoadSwitchesAtOnce();
    void translatorsBelongToWindow();
    void missingFileShowsSourceTexts();
    void qtDialogsFollowTheLanguage_data();
    void qtDialogsFollowTheLanguage();
    void qtTranslationBesideTheProgramFirst();
    void qtTranslationFollowsASecondLoad();

private:
    void restoreQmFiles();
};

void TestLanguage::restoreQmFiles()
{
    // This test runs from a folder of its own, so it may take files away.
    const QString built = qEnvironmentVariable("VELK_BUILD_DIR") + QStringLiteral("/bin/zantranslation/main");
    // Each file is removed before copying, because QFile::copy does not overwrite an existing
    // file.
    QDir().mkpath(qmFolder());
    for (const char *name : qmNames) {
        const QString target = qmFolder() + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(target);
        QVERIFY2(QFile::copy(built + QLatin1Char('/') + QLatin1String(name), target),
                 qPrintable(QStringLiteral("the build made no %1").arg(QLatin1String(name))));
    }
    const QString builtQt = qEnvironmentVariable("VELK_BUILD_DIR") + QStringLiteral("/bin/zantranslation/qt");
    QDir().mkpath(qtQmFolder());
    for (const char *name : qtQmNames) {
        const QString target = qtQmFolder() + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(target);
        // A failed copy means the build put no such Qt file in its translation folder.
        QVERIFY2(QFile::copy(builtQt + QLatin1Char('/') + QLatin1String(name), target),
                 qPrintable(QStringLiteral("the build copied no %1 (qttranslations5-l10n)")
                                .arg(QLatin1String(name))));
    }
}

void TestLanguage::initTestCase()
{
    // The tests delete .qm files beside the binary, so they must not run in the build's bin
    // folder.
    QVERIFY2(QCoreApplication::applicationDirPath()
                 != qEnvironmentVariable("VELK_BUILD_DIR") + QStringLiteral("/bin"),
             "tst_language must run from its own folder");
}

void TestLanguage::init()
{
    // Runs before every test function, so a file removed by one test is back for the next.
    restoreQmFiles();
}

void TestLanguage::fileChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "German" << "Main_de.qm";
    QTest::newRow("contains German") << "Swiss German" << "Main_de.qm";
    // The match is by substring and by case: "Swiss German" finds German, while lower-case
    // "german" falls back to English.
    QTest::newRow("german, lower case") << "german" << "Main_en.qm";
    QTest::newRow("French") << "French" << "Main_fr.qm";
    // With two names, German wins over French and French over Spanish, whatever their order in the
    // text.
    QTest::newRow("French and Spanish") << "Spanish French" << "Main_fr.qm";
    QTest::newRow("German and French") << "FrenchGerman" << "Main_de.qm";
    QTest::newRow("Spanish") << "Spanish" << "Main_es.qm";
    QTest::newRow("English") << "English" << "Main_en.qm";
    // The language of the sources needs no file: the page offers it.
    QTest::newRow("Chinese") << "Chinese" << "";
    // Chinese gives an empty path only on its own; with English beside it, English is used.
    QTest::newRow("contains Chinese") << "Chinese English" << "Main_en.qm";
    QTest::newRow("Russian") << "Russian" << "Main_en.qm";
    QTest::newRow("empty") << "" << "Main_en.qm";
    // A Spanish after 100000 other characters is still found.
    QTest::newRow("huge") << QString(100000, QLatin1Char('y')) + QStringLiteral("Spanish")
                          << "Main_es.qm";
}

void TestLanguage::fileChoice()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(ZanThermal::languageFile(language),
             file.isEmpty() ? QString() : qmFolder() + QLatin1Char('/') + file);
}

void TestLanguage::startsInStoredLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("archiveTab");
    QTest::addColumn<QString>("settingsTab");
    QTest::addColumn<QString>("unitRow");
    QTest::addColumn<QString>("languageValue");
    // Each row gives the archive tab, the settings tab, the unit row label and the language value
    // after a start in that language.
    QTest::newRow("German") << "German" << "Archiv" << "Einstellungen" << "Temperatureinheit"
                            << "Deutsch";
    QTest::newRow("French") << "French" << "Archives" << "Paramètres" << "Unité de température"
                            << "Français";
    QTest::newRow("Spanish") << "Spanish" << "Archivo" << "Configuración"
                             << "Unidad de temperatura" << "Español";
    QTest::newRow("English") << "English" << "Archive" << "Settings" << "Temperature unit"
                             << "English";
    // Russian has no file, so the window shows English, including in the language value.
    QTest::newRow("Russian shows English") << "Russian" << "Archive" << "Settings"
                                           << "Temperature unit" << "English";
}

void TestLanguage::startsInStoredLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, archiveTab);
    QFETCH(QString, settingsTab);
    QFETCH(QString, unitRow);
    QFETCH(QString, languageValue);

    storeLanguage(language);
    // The stored language is read while the window is built.
    ZanThermal window;
    // Texts are translated when the widgets are built, without a change event.
    QCOMPARE(text(&window, "Archives"), archiveTab);
    QCOMPARE(text(&window, "Setting"), settingsTab);
    QCOMPARE(text(&window, "tempUnitN"), unitRow);
    QCOMPARE(text(&window, "languageV"), languageValue);
    // The title carries the version in every language.
    QCOMPARE(window.windowTitle(), QStringLiteral("VELK Thermal Camera PC Software v" VELK_VERSION));
}

void TestLanguage::secondLoadSwitchesAtOnce()
{
    storeLanguage(QStringLiteral("English"));
    ZanThermal window;
    window.show();
    QCOMPARE(text(&window, "Ondavi"), QStringLiteral("Live View"));
    // The unit value is kept to prove the switch leaves it alone.
    const QString unitBefore = text(&window, "tempUnitV");

    window.loadLanguage(QStringLiteral("Spanish"));
    // QTRY processes events between its checks, so texts set in response to events are also seen.
    QTRY_COMPARE(text(&window, "Ondavi"), QStringLiteral("Vista en directo"));
    QTRY_COMPARE(text(&window, "tempUnitN"), QStringLiteral("Unidad de temperatura"));
    QCOMPARE(text(&window, "tempUnitV"), unitBefore);
    // The title is not translated.
    QCOMPARE(window.windowTitle(), QStringLiteral("VELK Thermal Camera PC Software v" VELK_VERSION));

    // A tab selected by its translated text still switches the page.
    auto *settingsTab = window.findChild<QPushButton *>(QStringLiteral("Setting"));
    settingsTab->click();
    // Index 3 of the stack is the settings page.
    QCOMPARE(window.findChild<QStackedWidget *>(QStringLiteral("ZanMenuWidget"))->currentIndex(), 3);
}

void TestLanguage::translatorsBelongToWindow()
{
    storeLanguage(QStringLiteral("German"));
    {
        ZanThermal window;
        window.loadLanguage(QStringLiteral("French"));
        // Only direct children are counted; after a German start and a French load the window
        // holds exactly three translators.
        const QList<QTranslator *> translators =
            window.findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(translators.size(), 3);
        // Qt's own: one, the latest language's.
        QCOMPARE(window.findChildren<QTranslator *>(QStringLiteral("qtTranslator")).size(), 1);
        QCOMPARE(cancelText(), QStringLiteral("Annuler"));
        // A tTabwidget source text that French renders as Paramètres shows that the French
        // application file is active.
        QCOMPARE(QCoreApplication::translate("tTabwidget", "设置"), QStringLiteral("Paramètres"));
    }
    // Gone with the window: nothing translates any more.
    QCOMPARE(QCoreApplication::translate("tTabwidget", "设置"), QString::fromUtf8("设置"));
}

void TestLanguage::missingFileShowsSourceTexts()
{
    // Without Main_en.qm an English start loads no file, so the widgets keep their source texts.
    QVERIFY(QFile::remove(qmFolder() + QStringLiteral("/Main_en.qm")));
    storeLanguage(QStringLiteral("English"));
    ZanThermal window;
    QCOMPARE(text(&window, "Archives"), QString::fromUtf8("浏览档案"));
    QCOMPARE(text(&window, "tempUnitN"), QString::fromUtf8("温度单位"));
    // The page still shows the stored language's name.
    QCOMPARE(text(&window, "languageV"), QStringLiteral("English"));

    // A later language with its file present still takes over.
    window.loadLanguage(QStringLiteral("German"));
    QTRY_COMPARE(text(&window, "Archives"), QStringLiteral("Archiv"));
}

void TestLanguage::qtDialogsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("yes");
    // Each row pairs a language with Qt's Cancel and Yes texts; the ampersand marks the shortcut
    // letter.
    QTest::newRow("German") << "German" << "Abbrechen" << "&Ja";
    QTest::newRow("French") << "French" << "Annuler" << "&Oui";
    QTest::newRow("Spanish") << "Spanish" << "Cancelar" << "&Sí";
    QTest::newRow("English") << "English" << "Cancel" << "&Yes";
}

void TestLanguage::qtDialogsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, yes);
    storeLanguage(language);
    ZanThermal window;
    // A button box and a message box made after the window both show Qt's texts in the stored
    // language.
    QCOMPARE(cancelText(), cancel);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
}

void TestLanguage::qtTranslationBesideTheProgramFirst()
{
    const QString beside = qtQmFolder() + QStringLiteral("/qtbase_fr.qm");
    // The copy beside the program comes first; English and Chinese need no Qt file and give an
    // empty path.
    QCOMPARE(ZanThermal::qtTranslationFile(QStringLiteral("French")), beside);
    QCOMPARE(ZanThermal::qtTranslationFile(QStringLiteral("English")), QString());
    QCOMPARE(ZanThermal::qtTranslationFile(QStringLiteral("Chinese")), QString());
    // Without the copy, Qt's own folder serves, as for a program that was
    // never installed.
    QVERIFY(QFile::remove(beside));
    // Without the copy the path comes from Qt's translation folder, and a French start still shows
    // French Qt texts.
    QCOMPARE(ZanThermal::qtTranslationFile(QStringLiteral("French")),
             QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm"));
    storeLanguage(QStringLiteral("French"));
    ZanThermal window;
    QCOMPARE(cancelText(), QStringLiteral("Annuler"));
}

void TestLanguage::qtTranslationFollowsASecondLoad()
{
    storeLanguage(QStringLiteral("German"));
    ZanThermal window;
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
    window.loadLanguage(QStringLiteral("English"));
    // Each load replaces Qt's translator; English leaves Qt's texts untranslated.
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    window.loadLanguage(QStringLiteral("Spanish"));
    QCOMPARE(cancelText(), QStringLiteral("Cancelar"));
}

VELK_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
