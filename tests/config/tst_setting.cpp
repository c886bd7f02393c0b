/*
 * Drives the settings page (Setting) through its buttons, answering each modal dialog with a
 * handler queued through TestSupport::answerNextModal before the click that opens it. Each test
 * sets stored values with the current-settings setters, builds a fresh page, clicks, and then
 * checks four things: what the chooser offered (captured into a Chooser), the button text, the
 * stored value and the SignalsChangeConfig spy. Where a write-back is expected, it also checks the
 * settings file's text. init resets the units, template, language and both folders before every
 * test so that no test depends on an earlier one. The test object registers itself as the handler
 * for file URLs, so opening a manual or a folder lands in openedUrls instead of starting a
 * program.
 */
#include "testsupport.h"
#include "storedsettings.h"

#include "archiveoptions.h"
#include "currentsettings.h"
#include "measurementunits.h"
#include "setting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString iniPath()
{
    return TestSupport::settingsFilePath();
}

// The settings file as text, once written back.
QString iniText()
{
    // An unreadable file gives an empty string, so a QTRY_VERIFY on its contents keeps polling
    // until the write-back lands.
    QFile file(iniPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString buttonText(QWidget *page, const char *name)
{
    auto *button = page->findChild<QPushButton *>(QLatin1String(name));
    // A missing button gives a marker naming it, so a comparison fails with a readable value
    // instead of dereferencing null.
    return button ? button->text() : QStringLiteral("<no button %1>").arg(QLatin1String(name));
}

void click(QWidget *page, const QString &name)
{
    auto *button = page->findChild<QPushButton *>(name);
    // On a missing button, QVERIFY2 records the failure and returns from this helper without
    // clicking.
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// What the item chooser looked like when it opened.
struct Chooser
{
    QString title;
    QString label;
    QStringList items;
    QString preselected;
    // editable starts true and parentless starts false, so a chooser that never opened fails the
    // !editable and parentless checks.
    bool editable = true;
    bool parentless = false;
    Qt::WindowFlags flags;
};

// Answers the next item chooser: picks `choice`, or cancels when it is empty.
void answerChooser(Chooser *seen, const QString &choice)
{
    // Every property is captured before the answer is given, so seen is filled on a cancel too.
    TestSupport::answerNextModal([seen, choice](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY2(dialog, "the modal widget is not an input dialog");
        seen->title = dialog->windowTitle();
        seen->label = dialog->labelText();
        seen->items = dialog->comboBoxItems();
        seen->preselected = dialog->textValue();
        seen->editable = dialog->isComboBoxEditable();
        seen->parentless = dialog->parentWidget() == nullptr;
        seen->flags = dialog->windowFlags();
        if (choice.isEmpty()) {
            dialog->reject();
        } else {
            // Selects the item by its text, then accepts; an empty choice rejects instead, which
            // is a cancel.
            dialog->setTextValue(choice);
            dialog->accept();
        }
    });
}

// The choosers are free-standing dialogs with a close button and nothing else.
void verifyChooserWindow(const Chooser &seen)
{
    QVERIFY(seen.parentless);
    // A close button must be present; the help and minimise/maximise buttons must be absent.
    QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(seen.flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
}

} // namespace

class TestSetting : public QObject
{
    Q_OBJECT

public slots:
    // setUrlHandler invokes this by name, so it must stay a slot called openUrl that takes a QUrl.
    void openUrl(const QUrl &url) { openedUrls << url; }

private slots:
    void initTestCase();
    void init();

    void tempUnitCodes_data();
    void tempUnitCodes();
    void temperatureChooser_data();
    void temperatureChooser();
    void distanceChooser_data();
    void distanceChooser();
    void templateChooser();
    void languageChooser_data();
    void languageChooser();
    void folderChoosers_data();
    void folderChoosers();
    void reportFolderThatTakesNoFile();
    void storedValuesShownAsStored();
    void findManual();
    void manualOpens_data();
    void manualOpens();
    void missingManualDoesNothing();
    void manualWithoutViewer_data();
    void manualWithoutViewer();
    void videosAndBitmapsOption();

private:
    QObject settingsOwner;
    // URLs the page asked to open, in order; cleared before each test.
    QList<QUrl> openedUrls;
};

void TestSetting::initTestCase()
{
    initCurrentSettings(&settingsOwner);
    // The setters only write to a file that exists; the defaults reach the
    // disk on the store's first write-back.
    QTRY_VERIFY(QFile::exists(iniPath()));
    // From here on every file URL goes to openUrl instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void TestSetting::init()
{
    // Every test starts from Celsius, metres, "PDF 1", English and the album folder for both
    // paths.
    openedUrls.clear();
    setCurrentUnitTemp(MeasurementUnits::celsius());
    setCurrentUnitDistence(MeasurementUnits::metre());
    setCurrentPdfExcel(QStringLiteral("PDF 1"));
    setCurrentLanguage(QStringLiteral("English"));
    setCurrentFolderPath(albumFolderPath());
    setCurrentPdfPath(albumFolderPath());
}

void TestSetting::tempUnitCodes_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("code");
    // Only exact symbols map: "K" to 2, U+2109 to 1, U+2103 to 0.
    QTest::newRow("kelvin") << QStringLiteral("K") << 2;
    QTest::newRow("fahrenheit U+2109") << QString(QChar(0x2109)) << 1;
    QTest::newRow("celsius U+2103") << QString(QChar(0x2103)) << 0;
    // Anything else maps to 0 as well, including lower-case k, the empty string, the two-character
    // degree sign plus F, and K with a trailing space.
    QTest::newRow("lower-case k") << QStringLiteral("k") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("degree sign + F") << QStringLiteral("\u00B0F") << 0;
    QTest::newRow("kelvin with space") << QStringLiteral("K ") << 0;
}

void TestSetting::tempUnitCodes()
{
    QFETCH(QString, symbol);
    QFETCH(int, code);
    QCOMPARE(tempUnitCode(symbol), code);
}

void TestSetting::temperatureChooser_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("button");
    // Column order per row: stored unit, button clicked, choice, expected preselection, shown text
    // afterwards, expected signal count.
    QTest::addColumn<QString>("choice"); // empty: cancel
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("emitted");

    const QString c = MeasurementUnits::celsius();
    const QString f = MeasurementUnits::fahrenheit();
    // The name, value and arrow buttons all open the same chooser.
    QTest::newRow("K by the name") << c << "tempUnitN" << "K" << c << "K" << 1;
    QTest::newRow("K by the value") << c << "tempUnitV" << "K" << c << "K" << 1;
    QTest::newRow("K by the arrow") << c << "tempUnitB" << "K" << c << "K" << 1;
    QTest::newRow("cancel") << c << "tempUnitB" << "" << c << c << 0;
    // Choosing the unit already stored still emits once.
    QTest::newRow("same unit again") << f << "tempUnitV" << f << f << f << 1;
    QTest::newRow("kelvin preselected") << "K" << "tempUnitV" << "" << "K" << "K" << 0;
    // A stored symbol outside the list preselects Celsius, yet the button keeps showing the stored
    // text after a cancel.
    QTest::newRow("unknown symbol") << "\u00B0F" << "tempUnitV" << "" << c << "\u00B0F" << 0;
}

void TestSetting::temperatureChooser()
{
    QFETCH(QString, stored);
    QFETCH(QString, button);
    QFETCH(QString, choice);
    QFETCH(QString, preselected);
    QFETCH(QString, shown);
    QFETCH(int, emitted);

    setCurrentUnitTemp(stored);
    Setting page;
    QSignalSpy spy(&page, &Setting::SignalsChangeConfig);
    // A new page shows the stored value before any click.
    QCOMPARE(buttonText(&page, "tempUnitV"), stored);

    Chooser seen;
    // The answer is queued before the click because the chooser opens during the click.
    answerChooser(&seen, choice);
    click(&page, button);

    // Always three units, in the order Celsius, Fahrenheit, Kelvin.
    QCOMPARE(seen.items, QStringList({MeasurementUnits::celsius(), MeasurementUnits::fahrenheit(),
                                      MeasurementUnits::kelvin()}));
    QCOMPARE(seen.preselected, preselected);
    QVERIFY(!seen.editable);
    verifyChooserWindow(seen);
    QCOMPARE(seen.title, QString::fromUtf8("温度单位"));
    QCOMPARE(seen.label, QString::fromUtf8("单位:"));
    QCOMPARE(buttonText(&page, "tempUnitV"), shown);
    QCOMPARE(currentUnitTemp(), shown);
    QCOMPARE(spy.count(), emitted);
    if (emitted) {
        // The temperature unit's change is signalled with code 1.
        QCOMPARE(spy.at(0).at(0).value<qint8>(), qint8(1));
        if (shown == QLatin1String("K"))
            QTRY_VERIFY(iniText().contains(QLatin1String("UnitTemp=K\n")));
    }
}

void TestSetting::distanceChooser_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("emitted");
    QTest::newRow("ft chosen") << "m" << "ft" << "m" << "ft" << 1;
    QTest::newRow("ft preselected") << "ft" << "m" << "ft" << "m" << 1;
    // Upper-case FT is not in the list, so m is preselected and the stored FT survives the cancel.
    QTest::newRow("FT preselects m") << "FT" << "" << "m" << "FT" << 0;
    QTest::newRow("cancel") << "m" << "" << "m" << "m" << 0;
}

void TestSetting::distanceChooser()
{
    QFETCH(QString, stored);
    QFETCH(QString, choice);
    QFETCH(QString, preselected);
    QFETCH(QString, shown);
    QFETCH(int, emitted);

    setCurrentUnitDistence(stored);
    Setting page;
    QSignalSpy spy(&page, &Setting::SignalsChangeConfig);
    Chooser seen;
    answerChooser(&seen, choice);
    click(&page, QStringLiteral("distenceUnitB"));

    QCOMPARE(seen.items, QStringList({QStringLiteral("m"), QStringLiteral("ft")}));
    QCOMPARE(seen.preselected, preselected);
    QCOMPARE(seen.title, QString::fromUtf8("距离单位"));
    QCOMPARE(seen.label, QString::fromUtf8("单位:"));
    QVERIFY(!seen.editable);
    verifyChooserWindow(seen);
    QCOMPARE(buttonText(&page, "distenceUnitV"), shown);
    QCOMPARE(currentUnitDistence(), shown);
    QCOMPARE(spy.count(), emitted);
    if (emitted)
        QCOMPARE(spy.at(0).at(0).value<qint8>(), qint8(3));
}

void TestSetting::templateChooser()
{
    Setting page;
    QSignalSpy spy(&page, &Setting::SignalsChangeConfig);
    Chooser seen;
    // The chooser lists the template under its name in the interface language; this is the one
    // picked.
    const QString electrical = QString::fromUtf8("电气");
    answerChooser(&seen, electrical);
    click(&page, QStringLiteral("pdfExcelN"));
    // Today's report and the presets for the trades, named in the
    // interface language (here the Chinese of the sources); the stored
    // names stay.
    QCOMPARE(seen.items, QStringList({"PDF 1", electrical, QString::fromUtf8("建筑")}));
    QCOMPARE(seen.title, QStringLiteral("PDF/Excel"));
    QCOMPARE(seen.label, QStringLiteral("PDF/Excel:"));
    QVERIFY(!seen.editable);
    verifyChooserWindow(seen);
    QCOMPARE(buttonText(&page, "pdfExcelV"), electrical);
    // The stored value is the language-neutral name "Electrical", not the displayed one.
    QCOMPARE(currentPdfExcel(), QStringLiteral("Electrical"));
    // Choosing a template emits no configuration change.
    QCOMPARE(spy.count(), 0);
    // The next time the chooser opens on the template chosen.
    Chooser again;
    answerChooser(&again, QString());
    click(&page, QStringLiteral("pdfExcelV"));
    // Reopening the chooser preselects the displayed name of the stored template.
    QCOMPARE(again.preselected, electrical);
    QCOMPARE(currentPdfExcel(), QStringLiteral("Electrical"));
}

void TestSetting::languageChooser_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("label");       // shown before the choice
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("choice");      // empty: cancel
    QTest::addColumn<QString>("labelAfter");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("noticeTitle");
    QTest::addColumn<QString>("noticeText");

    // Every language with texts, named in the language shown; Chinese last.
    const QStringList english = {"English(English)", "Deutsch(German)", "Français(French)",
                                 "Español(Spanish)", "中文简体(Chinese)"};
    const QStringList german = {"English(Englisch)", "Deutsch(Deutsch)", "Français(Französisch)",
                                "Español(Spanisch)", "中文简体(Chinesisch)"};
    const QStringList spanish = {"English(Inglés)", "Deutsch(Alemán)", "Français(Francés)",
                                 "Español(Español)", "中文简体(Chino)"};
    const QStringList french = {"English(Anglais)", "Deutsch(Allemand)", "Français(Français)",
                                "Español(Espagnol)", "中文简体(Chinois)"};
    const QStringList chineseList = {QString::fromUtf8("English(英语)"), QString::fromUtf8("Deutsch(德语)"),
                                     QString::fromUtf8("Français(法语)"), QString::fromUtf8("Español(西班牙语)"),
                                     QString::fromUtf8("中文简体(中文)")};
    const QString chinese = QString::fromUtf8("中文简体");

    // Each row gives, in order: stored value, label before, offered items, preselection, choice,
    // label after, stored value after, notice title and notice text.
    QTest::newRow("German to French")
        << "German" << "Deutsch" << german << "Deutsch(Deutsch)" << "Français(Französisch)"
        << "Français" << "French" << "Langue(Language)"
        << "redémarrez le logiciel pour qu'il prenne effet!";
    QTest::newRow("Spanish to English")
        << "Spanish" << "Español" << spanish << "Español(Español)" << "English(Inglés)"
        << "English" << "English" << "Language(Language)" << "Restart the software to take effect!";
    QTest::newRow("French to Spanish")
        << "French" << "Français" << french << "Français(Français)" << "Español(Espagnol)"
        << "Español" << "Spanish" << "Idioma(Language)"
        << "¡Reiniciar software para que surta efecto!";
    QTest::newRow("English to German")
        << "English" << "English" << english << "English(English)" << "Deutsch(German)"
        << "Deutsch" << "German" << "Sprache (Language)" << "Wirksam nach einem Neustart.";
    QTest::newRow("English to Chinese")
        << "English" << "English" << english << "English(English)" << QString::fromUtf8("中文简体(Chinese)")
        << chinese << "Chinese" << QString::fromUtf8("语言(Language)") << QString::fromUtf8("重启软件后生效!");
    QTest::newRow("Chinese to German")
        << "Chinese" << chinese << chineseList << QString::fromUtf8("中文简体(中文)")
        << QString::fromUtf8("Deutsch(德语)") << "Deutsch" << "German" << "Sprache (Language)"
        << "Wirksam nach einem Neustart.";
    // A value without texts of its own shows the English the program then shows.
    QTest::newRow("empty to Spanish")
        << "" << "English" << english << "English(English)" << "Español(Spanish)"
        << "Español" << "Spanish" << "Idioma(Language)"
        << "¡Reiniciar software para que surta efecto!";
    QTest::newRow("Chinese, cancel")
        << "Chinese" << chinese << chineseList << QString::fromUtf8("中文简体(中文)") << ""
        << chinese << "Chinese" << "" << "";
    // A stored value outside the known languages shows as English but is kept unchanged on cancel;
    // the 200000-character row checks the same for a very long value.
    QTest::newRow("Russian, cancel")
        << "Russian" << "English" << english << "English(English)" << ""
        << "English" << "Russian" << "" << "";
    QTest::newRow("unknown, cancel")
        << "Klingon" << "English" << english << "English(English)" << "" << "English" << "Klingon"
        << "" << "";
    QTest::newRow("huge value, cancel")
        << QString(200000, QLatin1Char('x')) << "English" << english << "English(English)" << ""
        << "English" << QString(200000, QLatin1Char('x')) << "" << "";
}

void TestSetting::languageChooser()
{
    QFETCH(QString, stored);
    QFETCH(QString, label);
    QFETCH(QStringList, items);
    QFETCH(QString, preselected);
    QFETCH(QString, choice);
    QFETCH(QString, labelAfter);
    QFETCH(QString, storedAfter);
    QFETCH(QString, noticeTitle);
    QFETCH(QString, noticeText);

    setCurrentLanguage(stored);
    Setting page;
    QSignalSpy languageSpy(&page, &Setting::changeLanguage);
    QSignalSpy configSpy(&page, &Setting::SignalsChangeConfig);
    QCOMPARE(buttonText(&page, "languageV"), label);

    Chooser seen;
    QString boxTitle, boxText;
    int boxButtons = 0;
    const bool confirm = !choice.isEmpty();
    // The handler captures the locals by reference; confirm is copied so the cancel decision is
    // fixed when it is queued.
    TestSupport::answerNextModal([&, confirm](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY2(dialog, "the modal widget is not an input dialog");
        seen.title = dialog->windowTitle();
        seen.label = dialog->labelText();
        seen.items = dialog->comboBoxItems();
        seen.preselected = dialog->textValue();
        seen.editable = dialog->isComboBoxEditable();
        seen.parentless = dialog->parentWidget() == nullptr;
        seen.flags = dialog->windowFlags();
        if (!confirm) {
            dialog->reject();
            return;
        }
        // The restart notice follows the confirmed choice.
        TestSupport::answerNextModal([&](QWidget *next) {
            auto *box = qobject_cast<QMessageBox *>(next);
            QVERIFY2(box, "no restart notice");
            boxTitle = box->windowTitle();
            boxText = box->text();
            boxButtons = box->buttons().size();
            // Exactly one button is expected, Ok, which is checked at the end.
            box->button(QMessageBox::Ok)->click();
        });
        dialog->setTextValue(choice);
        dialog->accept();
    });
    click(&page, QStringLiteral("languageN"));
    if (confirm)
        QTRY_VERIFY(!boxTitle.isEmpty());

    QCOMPARE(seen.items, items);
    QCOMPARE(seen.preselected, preselected);
    QCOMPARE(seen.title, QString::fromUtf8("语言"));
    QCOMPARE(seen.label, QString::fromUtf8("语言:(重启软件生效!)"));
    QVERIFY(!seen.editable);
    verifyChooserWindow(seen);
    QCOMPARE(buttonText(&page, "languageV"), labelAfter);
    QCOMPARE(currentLanguage(), storedAfter);
    QCOMPARE(boxTitle, noticeTitle);
    QCOMPARE(boxText, noticeText);
    if (confirm) {
        QCOMPARE(boxButtons, 1);
        // The language is written to the file under its stored (English) name.
        QTRY_VERIFY(iniText().contains(QStringLiteral("language=") + storedAfter + QLatin1Char('\n')));
    }
    // The language applies at the next start only.
    QCOMPARE(languageSpy.count(), 0);
    // No configuration change is signalled either.
    QCOMPARE(configSpy.count(), 0);
}

void TestSetting::folderChoosers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("confirm");
    // The pdf flag selects which stored folder the button edits; any of the row's buttons opens
    // the same folder chooser.
    QTest::newRow("album folder chosen") << "folderPathB" << "folderPathV" << false << true;
    QTest::newRow("album folder cancelled") << "folderPathN" << "folderPathV" << false << false;
    QTest::newRow("report folder chosen") << "PDFPathV" << "PDFPathV" << true << true;
    QTest::newRow("report folder cancelled") << "PDFPathB" << "PDFPathV" << true << false;
}

void TestSetting::folderChoosers()
{
    QFETCH(QString, button);
    QFETCH(QString, value);
    QFETCH(bool, pdf);
    QFETCH(bool, confirm);

    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    // Both folders start at the album path from init; mkpath makes sure the dialog can open there.
    const QString before = albumFolderPath();
    QDir().mkpath(before);
    Setting page;
    QSignalSpy spy(&page, &Setting::SignalsChangeConfig);

    QString startFolder;
    // Records where the dialog opened; on confirm it points the dialog at the temporary folder
    // before accepting.
    TestSupport::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, "the modal widget is not a file dialog");
        startFolder = dialog->directory().absolutePath();
        if (!confirm) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(chosen.path());
        static_cast<QDialog *>(dialog)->accept();
    });
    click(&page, button);

    // The chooser opens on the folder stored for that row.
    QCOMPARE(startFolder, QDir(before).absolutePath());
    const QString expected = confirm ? chosen.path() : before;
    QCOMPARE(QDir(pdf ? currentPdfPath() : currentFolderPath()).absolutePath(),
             QDir(expected).absolutePath());
    // The value button shows the stored path as stored.
    QCOMPARE(page.findChild<QPushButton *>(value)->text(), pdf ? currentPdfPath() : currentFolderPath());
    // The other folder is left alone.
    QCOMPARE(pdf ? currentFolderPath() : currentPdfPath(), before);
    // Changing a folder emits no configuration change.
    QCOMPARE(spy.count(), 0);
}

// A report folder where no file can be made is refused at the choice, with
// the reason; /proc takes no new file, even for root.
void TestSetting::reportFolderThatTakesNoFile()
{
    QTemporaryDir before;
    setCurrentPdfPath(before.path());
    Setting page;
    QString shown;
    TestSupport::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, "the modal widget is not a file dialog");
        // Points the file dialog at /proc and queues the handler for the error box before
        // accepting, so the box that follows the choice is answered.
        dialog->setDirectory(QStringLiteral("/proc"));
        TestSupport::answerNextModal([&](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY2(message, "no message box");
            shown = message->text();
            message->accept();
        });
        static_cast<QDialog *>(dialog)->accept();
    });
    click(&page, "PDFPathV");
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY2(shown.contains(QStringLiteral("/proc")), qPrintable(shown));
    // The stored report path and its button stay as they were.
    QCOMPARE(currentPdfPath(), before.path());
    QCOMPARE(buttonText(&page, "PDFPathV"), before.path());
}

void TestSetting::storedValuesShownAsStored()
{
    // A hand-edited file: values outside the lists and a folder that is gone.
    const QString gone = QDir::tempPath() + QStringLiteral("/velk-no-such-folder/sub");
    setCurrentUnitTemp(QStringLiteral("Celsius"));
    setCurrentUnitDistence(QStringLiteral("yd"));
    setCurrentPdfExcel(QStringLiteral("PDF 9"));
    setCurrentFolderPath(gone);
    // An empty report path shows an empty button text.
    setCurrentPdfPath(QString());
    Setting page;
    QCOMPARE(buttonText(&page, "tempUnitV"), QStringLiteral("Celsius"));
    QCOMPARE(buttonText(&page, "distenceUnitV"), QStringLiteral("yd"));
    QCOMPARE(buttonText(&page, "pdfExcelV"), QStringLiteral("PDF 9"));
    QCOMPARE(buttonText(&page, "folderPathV"), gone);
    QCOMPARE(buttonText(&page, "PDFPathV"), QString());

    // Cancelling the chooser of a folder that is gone changes nothing.
    TestSupport::answerNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog);
        dialog->reject();
    });
    click(&page, QStringLiteral("folderPathV"));
    QCOMPARE(currentFolderPath(), gone);
    QCOMPARE(buttonText(&page, "folderPathV"), gone);

    // After a language change event the stored values are still shown.
    QEvent change(QEvent::LanguageChange);
    // The language change event retranslates the labels but keeps the stored values on the value
    // buttons.
    QApplication::sendEvent(&page, &change);
    QCOMPARE(buttonText(&page, "tempUnitV"), QStringLiteral("Celsius"));
    QCOMPARE(buttonText(&page, "folderPathV"), gone);
    QCOMPARE(buttonText(&page, "tempUnitN"), QString::fromUtf8("温度单位"));
}

void TestSetting::videosAndBitmapsOption()
{
    // Off by default; the name and the box are one click target, each
    // click stored at once in a group of its own, the six settings left alone.
    QVERIFY(!ArchiveOptions::showVideosAndBitmaps());
    {
        Setting page;
        auto *box = page.findChild<QCheckBox *>(QStringLiteral("showVideosV"));
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        QCOMPARE(buttonText(&page, "showVideosN"), QString::fromUtf8("显示视频和位图"));
        // Clicking the name button toggles the box, just as the box itself does.
        click(&page, QStringLiteral("showVideosN"));
        QVERIFY(box->isChecked());
        QVERIFY(ArchiveOptions::showVideosAndBitmaps());
        box->click();
        QVERIFY(!ArchiveOptions::showVideosAndBitmaps());
        // The third click leaves the option on, and the new page shows it that way.
        box->click();
    }
    Setting again;
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("showVideosV"))->isChecked());
    // Reads the file directly: the option sits under the archive group, and setting/UnitTemp still
    // matches the current unit.
    QSettings file(iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("archive/showVideosAndBitmaps")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("setting/UnitTemp")).toString(), currentUnitTemp());
    // Turns the option off again for later tests.
    ArchiveOptions::setShowVideosAndBitmaps(false);
}

void TestSetting::findManual()
{
    QTemporaryDir first, second, empty;
    // Both folders get an empty manual; the third gets a directory with the manual's name instead.
    QFile(second.filePath(Setting::manualFileName())).open(QIODevice::WriteOnly);
    QFile(first.filePath(Setting::manualFileName())).open(QIODevice::WriteOnly);
    QDir(empty.path()).mkdir(Setting::manualFileName()); // a folder of that name is no manual

    // The first listed folder with a file of that name wins: the directory is skipped, so second
    // wins because it is listed before first.
    QCOMPARE(Setting::findManual({empty.path(), second.path(), first.path()}),
             QDir(second.path()).absoluteFilePath(Setting::manualFileName()));
    QCOMPARE(Setting::findManual({first.path(), second.path()}),
             QDir(first.path()).absoluteFilePath(Setting::manualFileName()));
    // With no match, or with no folders at all, the result is an empty string.
    QCOMPARE(Setting::findManual({empty.path()}), QString());
    QCOMPARE(Setting::findManual({}), QString());
}

void TestSetting::manualOpens_data()
{
    QTest::addColumn<bool>("inWorkingDir");
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("working directory only") << true << false;
    QTest::newRow("beside the program only") << false << true;
    QTest::newRow("both: working directory first") << true << true;
}

void TestSetting::manualOpens()
{
    QFETCH(bool, inWorkingDir);
    QFETCH(bool, besideProgram);

    const QString name = Setting::manualFileName();
    const QString built = qEnvironmentVariable("VELK_BUILD_DIR") + QStringLiteral("/bin/") + name;
    QVERIFY2(QFile::exists(built), "the build did not place the manual beside the program");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // Any manual beside the program is removed, so only the locations the row chooses hold one.
    QFile::remove(beside);
    if (besideProgram)
        QVERIFY(QFile::copy(built, beside));

    QTemporaryDir workDir;
    const QString oldDir = QDir::currentPath();
    // The page resolves the manual against the current directory, so the test switches to an empty
    // temporary one.
    QVERIFY(QDir::setCurrent(workDir.path()));
    if (inWorkingDir)
        QVERIFY(QFile::copy(built, workDir.filePath(name)));

    Setting page;
    click(&page, QStringLiteral("softwareV"));
    // The previous working directory is restored and the copy beside the program removed right
    // after the click.
    QDir::setCurrent(oldDir);
    QFile::remove(beside);

    QCOMPARE(openedUrls.size(), 1);
    // When both hold the manual, the one in the working directory is opened.
    const QString expected = inWorkingDir ? QDir(workDir.path()).absoluteFilePath(name) : beside;
    QCOMPARE(openedUrls.at(0).toLocalFile(), QFileInfo(expected).absoluteFilePath());
}

void TestSetting::missingManualDoesNothing()
{
    // With no manual beside the program and an empty working directory, the click must neither
    // open a URL nor leave a dialog open.
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(Setting::manualFileName()));
    QTemporaryDir workDir;
    const QString oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));

    Setting page;
    click(&page, QStringLiteral("softwareB"));
    QDir::setCurrent(oldDir);

    QVERIFY(openedUrls.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSetting::manualWithoutViewer_data()
{
    QTest::addColumn<bool>("openFolder");
    QTest::newRow("open its folder") << true;
    QTest::newRow("close") << false;
}

// No program opens the PDF: a message names the manual's path and offers
// to open its folder.
void TestSetting::manualWithoutViewer()
{
    QFETCH(bool, openFolder);
    const QString name = Setting::manualFileName();
    QTemporaryDir workDir;
    QVERIFY(QFile(workDir.filePath(name)).open(QIODevice::WriteOnly));
    const QString oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
    // Under the offscreen platform, with no handler, nothing opens a file.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QString text;
    TestSupport::answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        // The folder is opened by the handler from here on.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            // The ActionRole button opens the folder; for the close row, the last button of any
            // other role is clicked.
            if ((box->buttonRole(button) == QMessageBox::ActionRole) == openFolder)
                chosen = button;
        }
        QVERIFY(chosen);
        chosen->click();
    });
    Setting page;
    click(&page, QStringLiteral("softwareN"));
    QDir::setCurrent(oldDir);
    // Reinstalled again here in case the message never appeared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");

    // The message shows the manual's full path with native separators.
    QVERIFY2(text.contains(QDir::toNativeSeparators(QDir(workDir.path()).absoluteFilePath(name))), qPrintable(text));
    if (openFolder) {
        QCOMPARE(openedUrls.size(), 1);
        // The opened URL is the manual's folder, not the file.
        QCOMPARE(QFileInfo(openedUrls.at(0).toLocalFile()).absoluteFilePath(), QFileInfo(workDir.path()).absoluteFilePath());
    } else {
        QVERIFY(openedUrls.isEmpty());
    }
}

VELK_TEST_MAIN(TestSetting)
#include "tst_setting.moc"
