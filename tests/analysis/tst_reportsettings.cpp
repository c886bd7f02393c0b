// The settings page's rows for reports: the company logo and the severity
// scheme's editor.
#include "testsupport.h"

#include "analysissettings.h"
#include "severityscheme.h"
#include "severityschemedialog.h"
#include "reportsettingrows.h"
#include "setting.h"

#include <QTemporaryDir>

class TestReportSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(AnalysisSettings::settingsFile());
    }

    void logoIsChosenAndChecked()
    {
        QTemporaryDir dir;
        const QString logo = dir.filePath("logo.png");
        QImage mark(64, 32, QImage::Format_RGB32);
        mark.fill(Qt::darkBlue);
        QVERIFY(mark.save(logo));
        const QString broken = dir.filePath("broken.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
        file.close();

        Setting page;
        auto *value = page.findChild<QPushButton *>("reportLogoV");
        QVERIFY(value);
        const auto choose = [&](const QString &path) {
            TestSupport::answerNextModal([path](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                QVERIFY(files);
                // Typed as a whole path: the dialog's list, still loading its folder,
                // would otherwise decide what is chosen.
                for (QAbstractItemView *list : files->findChildren<QAbstractItemView *>())
                    list->clearSelection();
                files->findChild<QLineEdit *>("fileNameEdit")->setText(path);
                static_cast<QDialog *>(files)->done(QDialog::Accepted);
            }, 30000); // a file dialog is slow to come on a busy machine
            page.findChild<QPushButton *>("reportLogoN")->click();
        };
        choose(logo);
        QCOMPARE(AnalysisSettings::reportLogo(), logo);
        QCOMPARE(value->text(), QString("logo.png"));

        // A file that is no picture is refused with its name, and the logo stays.
        bool told = false;
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            told = box->text().contains("broken.png");
            box->accept();
        });
        QVERIFY(!page.findChild<ReportSettingRows *>()->setLogo(broken));
        QVERIFY(told);
        QCOMPARE(AnalysisSettings::reportLogo(), logo);
    }

    void schemeIsEdited()
    {
        SeveritySchemeDialog dialog;
        QTableWidget *table = dialog.table();
        // Row 1 is "probable"; between similar parts from 5 K on.
        table->item(1, SeveritySchemeDialog::SimilarColumn)->setData(Qt::EditRole, 5.0);
        table->item(3, SeveritySchemeDialog::ActionColumn)->setText("Switch off now");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const SeverityScheme stored = SeverityScheme::load();
        QCOMPARE(stored.limit(SeverityScheme::Similar, SeverityScheme::Probable), 5.0);
        QCOMPARE(stored.action(SeverityScheme::Major), QString("Switch off now"));
        QCOMPARE(stored.grade(SeverityScheme::Similar, 4), SeverityScheme::Possible);

        // Limits that do not rise are refused and nothing is stored.
        SeveritySchemeDialog again;
        again.table()->item(3, SeveritySchemeDialog::ReferenceColumn)->setData(Qt::EditRole, 5.0);
        bool refused = false;
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            refused = box->icon() == QMessageBox::Critical;
            box->accept();
        });
        again.accept();
        QVERIFY(refused);
        QCOMPARE(SeverityScheme::load(), stored);
    }
};

VELK_TEST_MAIN(TestReportSettings)
#include "tst_reportsettings.moc"
