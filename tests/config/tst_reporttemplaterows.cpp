// The settings page's row for report templates and the team's report
// set-up, used as a person does: the menu's entries, the boxes they open.
#include "testsupport.h"

#include "currentsettings.h"
#include "reportsetup.h"
#include "reporttemplaterows.h"
#include "setting.h"
#include "templatepresets.h"
#include "templatereport.h"
#include "ziparchive.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Says yes to the question and keeps its text.
void answerQuestion(QString *text, QMessageBox::StandardButton button = QMessageBox::Yes)
{
    // The handler receives the next modal widget, which must be a message box; its text is
    // recorded before it is answered.
    TestSupport::answerNextModal([text, button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *text = box->text();
        // When the box has no button of the requested kind, accept() closes it instead, so the
        // modal loop ends either way.
        box->button(button) ? box->button(button)->click() : box->accept();
    });
}

} // namespace

// Exercises the report template row of the settings page through its menu entries and direct
// calls: saving, adding and removing templates, and importing and undoing a team report set-up.
class TestReportTemplateRows : public QObject
{
    Q_OBJECT

private:
    // Parent of the current-settings store set up in initTestCase; it lives as long as the test
    // object.
    QObject settingsOwner;
    // Holds the saved template, the hand-built ODT and the set-up archives; all of it goes when
    // the test object is destroyed.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        initCurrentSettings(&settingsOwner);
        // QTRY_VERIFY polls until the settings file has been written, because later steps read and
        // write settings through it.
        QTRY_VERIFY(QFile::exists(TestSupport::documentsPath() + "/VELKThermal/SystemCON/IniFormat.ini"));
    }

    // Saved presets come back as templates the user adds; the list of the
    // page's PDF/Excel row offers them after the presets; Remove takes one out.
    void addSaveRemove()
    {
        Setting page;
        auto *rows = page.findChild<ReportTemplateRows *>();
        QVERIFY(rows);
        QStringList entries;
        // Separators are skipped so that only the named entries are compared, in menu order.
        for (QAction *action : rows->menu()->actions())
            if (!action->isSeparator())
                entries << action->objectName();
        QCOMPARE(entries, (QStringList{"addTemplate", "removeTemplate", "saveTemplateToEdit", "exportReportSetup",
                                       "importReportSetup", "undoReportSetupImport"}));

        const QString saved = dir.filePath("Electrical.docx");
        // Writes the preset "Electrical" as a DOCX; reloading it with TemplateReport confirms the
        // format before it is added as a user template.
        QVERIFY(rows->saveTemplateFile("Electrical", saved));
        TemplateReport check;
        QString error;
        QVERIFY(check.load(saved, &error));
        QCOMPARE(check.format(), TemplateReport::Docx);
        QVERIFY(rows->addTemplateFile(saved));
        // Presets come first, then user templates under their file names, extension included.
        QCOMPARE(ReportTemplateRows::templateChoices(),
                 (QStringList{"PDF 1", "Electrical", "Building", "Electrical.docx"}));
        // The value button ends with the count of user templates, one after the add.
        QCOMPARE(page.findChild<QPushButton *>("reportTemplatesV")->text(), QString("自定义模板：1"));

        // A template with a field the program does not know is refused, named.
        ZipArchive bad;
        // Builds a minimal ODT in memory: a mimetype entry and a content.xml whose only paragraph
        // holds the placeholder {{customer_no}}.
        bad.setFile("mimetype", "application/vnd.oasis.opendocument.text");
        bad.setFile("content.xml", "<office:document-content xmlns:office=\"o\" xmlns:text=\"t\"><office:body><office:text>"
                                   "<text:p>{{customer_no}}</text:p></office:text></office:body></office:document-content>");
        QFile file(dir.filePath("bad.odt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bad.toBytes(&error)) > 0);
        file.close();
        QString told;
        // Records the refusal message so the test can check that it names the unknown field.
        TestSupport::answerNextModal([&told](QWidget *modal) {
            told = static_cast<QMessageBox *>(modal)->text();
            static_cast<QMessageBox *>(modal)->accept();
        });
        QVERIFY(!rows->addTemplateFile(dir.filePath("bad.odt")));
        QVERIFY2(told.contains("{{customer_no}}"), qPrintable(told));
        // The refused file is not added; only the DOCX remains.
        QCOMPARE(ReportSetup::userTemplates(), QStringList{"Electrical.docx"});

        setCurrentPdfExcel("Electrical.docx");
        // The removed template was the current choice, so the choice falls back to "PDF 1".
        QVERIFY(rows->removeTemplateFile("Electrical.docx"));
        QVERIFY(ReportSetup::userTemplates().isEmpty());
        QCOMPARE(currentPdfExcel(), QString("PDF 1"));
    }

    // Import shows the changes, applies them to the page and its units at
    // once, and one undo brings the set-up back; a foreign file changes nothing.
    void importAndUndo()
    {
        Setting page;
        auto *rows = page.findChild<ReportTemplateRows *>();
        const ReportSetup before = ReportSetup::current();
        // The team set-up differs from the current one in three ways: the company, the temperature
        // unit and one extra ODT template built from the Building preset.
        ReportSetup team = before;
        team.header.company = "Team GmbH";
        team.unitTemp = "K";
        team.templates << qMakePair(QString("Team.odt"), TemplatePresets::bytes("Building", TemplateReport::Odt));
        const QString file = dir.filePath("team.zip");
        QString error;
        QVERIFY(team.write(file, &error));

        QSignalSpy changes(&page, &Setting::SignalsChangeConfig);
        QString question;
        // Confirms the import with Yes; the question text is kept to check that it lists the
        // changed company and the new template.
        answerQuestion(&question);
        QVERIFY(rows->importSetupFile(file));
        QVERIFY(question.contains("Team GmbH") && question.contains("Team.odt"));
        QCOMPARE(currentUnitTemp(), QString("K"));
        QCOMPARE(page.findChild<QPushButton *>("tempUnitV")->text(), QString("K"));
        // Changing the temperature unit is reported with code 1, the same code the temperature
        // chooser emits.
        QVERIFY(changes.contains(QList<QVariant>{QVariant::fromValue(qint8(1))}));
        QCOMPARE(ReportSetup::current().header.company, QString("Team GmbH"));
        QAction *undo = nullptr;
        // The undo entry is found by its object name; it must be enabled after an import.
        for (QAction *action : rows->menu()->actions())
            if (action->objectName() == "undoReportSetupImport")
                undo = action;
        QVERIFY(undo && undo->isEnabled());
        undo->trigger();
        // One undo restores the whole set-up, the temperature unit included.
        QVERIFY(ReportSetup::current() == before);
        QCOMPARE(currentUnitTemp(), before.unitTemp);

        // Refused with the reason; nothing changes.
        QFile foreign(dir.filePath("foreign.zip"));
        // The file starts like a ZIP archive but holds no valid one, so the import must refuse it.
        QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write("PK\x03\x04 not really") > 0);
        foreign.close();
        QString told;
        TestSupport::answerNextModal([&told](QWidget *modal) {
            told = static_cast<QMessageBox *>(modal)->text();
            static_cast<QMessageBox *>(modal)->accept();
        });
        QVERIFY(!rows->importSetupFile(foreign.fileName()));
        // The refusal names the file, and the set-up stays as it was.
        QVERIFY(told.contains("foreign.zip"));
        QVERIFY(ReportSetup::current() == before);
    }
};

VELK_TEST_MAIN(TestReportTemplateRows)
#include "tst_reporttemplaterows.moc"
