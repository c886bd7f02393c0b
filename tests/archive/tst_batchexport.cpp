// The archive page's batch export: the thumbnail menu's action, the dialog,
// the progress dialog and the final message.

#include "testsupport.h"
#include "storedsettings.h"
#include "archivetesthelpers.h"

#include "batchexportdialog.h"
#include "reportheader.h"
#include "resultlistdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Calls answer with the first modal widget that match accepts; fails when
// none comes in time.
void answerWhen(const std::function<bool(QWidget *)> &match, const std::function<void(QWidget *)> &answer,
                int timeoutMs = 30000)
{
    // Polls every 20 ms for a matching modal instead of taking the next one, so it can wait for
    // one dialog type while others come and go. The timer and clock are heap objects freed in the
    // callback; the timer uses deleteLater because it is the sender of the running slot.
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && match(modal)) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            answer(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            QFAIL("the expected dialog did not appear");
        }
    });
    timer->start();
}

template <typename T>
bool is(QWidget *widget)
{
    // Used as the match predicate of answerWhen, for example is<BatchExportDialog>.
    return qobject_cast<T *>(widget) != nullptr;
}

QStringList visibleFiles(const QString &folder)
{
    // Hidden files are listed too, so a leftover temporary file would break the comparison with
    // the expected names.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestBatchExport : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    QString album;
    QTemporaryDir scratch;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        page = ArchiveTest::startPage();
        QVERIFY(page);
        album = albumFolderPath();
        QDir().mkpath(album + "/pc");
        // Each picture is one second older than the one before, so a.jpg is the newest.
        qint64 time = Q_INT64_C(1600000000000);
        for (const QString &name : {"a.jpg", "b.jpg", "c.jpg"}) {
            QVERIFY(FixtureWriter::writeCameraPicture(album + "/pc/" + name, ArchiveTest::smallPicture(time)));
            time -= 1000;
        }
        ArchiveTest::openFolderByDialog(page, album + "/pc");
        QTRY_COMPARE(list()->count(), 3);
    }

    void cleanupTestCase()
    {
        delete page;
    }

    // The selected pictures reach the dialog; what it writes goes to the
    // settings' PDF/Excel folder; one message lists it; the header typed is
    // kept apart from the group "setting".
    void exportFromTheMenu()
    {
        const QString folder = scratch.filePath("pdfs");
        // Sets the export folder in the settings file before the menu is used, and records the
        // keys of group setting so the last check can prove the header fields were not stored
        // there.
        QSettings ini(TestSupport::settingsFilePath(), QSettings::IniFormat);
        ini.setValue("setting/PDFPath", folder);
        ini.sync();
        const QStringList settingKeys = [&ini] {
            ini.beginGroup("setting");
            const QStringList keys = ini.childKeys();
            ini.endGroup();
            return keys;
        }();

        ArchiveTest::selectNames(list(), {"a.jpg", "c.jpg"});
        QString countText, shownFolder, message;
        answerWhen(is<BatchExportDialog>, [&](QWidget *modal) {
            auto *dialog = static_cast<BatchExportDialog *>(modal);
            countText = dialog->findChild<QLabel *>("countLabel")->text();
            shownFolder = dialog->findChild<QLineEdit *>("folderEdit")->text();
            dialog->findChild<QRadioButton *>("modePerPicture")->setChecked(true);
            dialog->findChild<QCheckBox *>("picturePng")->setChecked(true);
            dialog->findChild<QCheckBox *>("pictureCsv")->setChecked(true);
            dialog->findChild<QLineEdit *>("companyEdit")->setText(QString::fromUtf8("Müller GmbH"));
            dialog->findChild<QLineEdit *>("inspectorEdit")->setText(QString::fromUtf8("Пётр"));
            // Armed inside the dialog's answer and before accept, because the export and its
            // result message only start once the dialog is accepted.
            answerWhen(is<ResultListDialog>, [&](QWidget *box) {
                message = static_cast<ResultListDialog *>(box)->text();
                static_cast<ResultListDialog *>(box)->accept();
            });
            dialog->accept();
        });
        QVERIFY(page->fileListAction("export"));
        page->fileListAction("export")->trigger();

        QVERIFY2(countText.contains('2'), qPrintable(countText));
        QCOMPARE(QDir::fromNativeSeparators(shownFolder), folder);
        // Per-picture mode with PNG and CSV on two pictures gives four files, listed here sorted
        // by name.
        QCOMPARE(visibleFiles(folder), QStringList({"a.csv", "a.png", "c.csv", "c.png"}));
        for (const QString &name : {"a.png", "c.png", "a.csv", "c.csv"})
            QVERIFY2(message.contains(name), qPrintable(message));
        // The non-ASCII company and inspector typed in the dialog must come back unchanged from
        // ReportHeader.
        QCOMPARE(ReportHeader::load().company, QString::fromUtf8("Müller GmbH"));
        QCOMPARE(ReportHeader::load().inspector, QString::fromUtf8("Пётр"));
        ini.sync();
        ini.beginGroup("setting");
        QCOMPARE(ini.childKeys(), settingKeys);
        ini.endGroup();
    }

    // Refused before any work, the dialog stays open for another folder.
    void unwritableFolderRefusedFirst()
    {
        // A plain file named plain makes the folder plain/below impossible to create.
        FixtureWriter::writeBytes(scratch.filePath("plain"), "x");
        BatchExportDialog dialog({album + "/pc/a.jpg"});
        dialog.findChild<QLineEdit *>("folderEdit")->setText(scratch.filePath("plain/below"));
        dialog.show();
        bool refused = false, progressSeen = false;
        // Records whether the first modal is the critical refusal rather than a progress dialog,
        // then rejects it so accept() can return.
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            progressSeen = qobject_cast<QProgressDialog *>(modal) != nullptr;
            refused = box && box->icon() == QMessageBox::Critical && box->text().contains("below");
            static_cast<QDialog *>(modal)->reject();
        });
        dialog.accept();
        QVERIFY(refused);
        QVERIFY(!progressSeen);
        // After the refusal the dialog stays open, so another folder can be entered.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result().written.isEmpty());
        QVERIFY(!QFileInfo::exists(scratch.filePath("plain/below")));
    }

    // The progress dialog names the file in hand; its cancel stops the
    // export and leaves no partial file.
    void progressAndCancel()
    {
        QStringList paths;
        // Twelve pictures give the progress dialog several files to name before the cancel.
        for (int i = 0; i < 12; ++i) {
            const QString path = scratch.filePath(QString("p%1.jpg").arg(i));
            QVERIFY(FixtureWriter::writeCameraPicture(path));
            paths << path;
        }
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = options.xlsx = true;
        options.folder = scratch.filePath("cancelled");
        options.reportName = "all";
        QString label;
        // Polls every 5 ms until the label names a .jpg, then clicks the first QPushButton found
        // in the progress dialog to cancel.
        answerWhen(is<QProgressDialog>, [&](QWidget *modal) {
            auto *progress = static_cast<QProgressDialog *>(modal);
            auto *poll = new QTimer(progress);
            QObject::connect(poll, &QTimer::timeout, progress, [progress, poll, &label] {
                if (!progress->labelText().contains(".jpg"))
                    return;
                label = progress->labelText();
                poll->stop();
                progress->findChild<QPushButton *>()->click();
            });
            poll->start(5);
        });
        const ExportResult result = BatchExportDialog::runWithProgress(paths, options, nullptr);
        QVERIFY2(label.contains(QRegularExpression("p\\d+\\.jpg")), qPrintable(label));
        QVERIFY(result.cancelled);
        QVERIFY(result.written.isEmpty());
        // No file is left in the folder, not even a partial report.
        QCOMPARE(visibleFiles(options.folder), QStringList());
    }
};

VELK_TEST_MAIN(TestBatchExport)
#include "tst_batchexport.moc"
