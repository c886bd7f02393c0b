#include "testsupport.h"

#include "archivetesthelpers.h"
#include "cutjournal.h"
#include "pastetask.h"
#include "programsettings.h"
#include "zanthermal.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

// A cut killed between its copies and its removals leaves files in both
// folders: the next start names exactly those, once.
class TestCutJournal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir scratch;
    QString from, to;

    static bool write(const QString &path, const QByteArray &bytes)
    {
        return QDir().mkpath(QFileInfo(path).path()) && FixtureWriter::writeBytes(path, bytes);
    }

private slots:
    void init()
    {
        from = scratch.path() + "/from";
        to = scratch.path() + "/to";
        QVERIFY(QDir(from).removeRecursively() && QDir(to).removeRecursively());
        QVERIFY(QDir(CutJournal::folder()).removeRecursively());
        QVERIFY(write(from + "/a.jpg", "a") && write(from + "/b.jpg", "b") && write(from + "/c.jpg", "c"));
        QVERIFY(QDir().mkpath(to));
    }

    void killedCutIsNamedOnce()
    {
        // A process that notes its cut, copies a.jpg, finds an older c.jpg
        // in the way and dies as a kill -9 would: no destructor runs.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            CutJournal *journal = new CutJournal(
                {{from + "/a.jpg", to + "/a.jpg"}, {from + "/b.jpg", to + "/b.jpg"}, {from + "/c.jpg", to + "/c.jpg"}});
            Q_UNUSED(journal);
            const bool ok = QFile::copy(from + "/a.jpg", to + "/a.jpg") && write(to + "/c.jpg", "old c");
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(QDir(CutJournal::folder()).entryList({"*.cut"}, QDir::Files).size(), 1);

        const QVector<CutJournal::Move> left = CutJournal::collectInterrupted();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().source, from + "/a.jpg");
        QCOMPARE(left.first().target, to + "/a.jpg");
        QVERIFY(CutJournal::collectInterrupted().isEmpty());
        QVERIFY(QDir(CutJournal::folder()).entryList({"*.cut"}, QDir::Files).isEmpty());
        // Nothing was touched on the way.
        QCOMPARE(ArchiveTest::allEntries(from), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(to + "/c.jpg"), QByteArray("old c"));
    }

    // The program names them once its archive page has started, in a box
    // over the page that lists them.
    void pageNamesThemAtStart()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            new CutJournal({{from + "/a.jpg", to + "/a.jpg"}});
            _exit(QFile::copy(from + "/a.jpg", to + "/a.jpg") ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // In the source texts, which the catcher names the report by.
        {
            QSettings settings(ProgramSettings::settingsFilePath(), QSettings::IniFormat);
            settings.setValue("setting/language", "Chinese");
        }
        ArchiveTest::ReportCatcher reports("剪切");
        ZanThermal window;
        window.show();
        // After the page's start, which scans for cameras behind a box.
        QTRY_COMPARE_WITH_TIMEOUT(reports.texts.size(), 1, 15000);
        const QStringList lines = reports.texts.first().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1), QDir::toNativeSeparators(from + "/a.jpg") + " → " + QDir::toNativeSeparators(to + "/a.jpg"));
    }

    void runningCutIsLeftAlone()
    {
        {
            CutJournal journal({{from + "/a.jpg", to + "/a.jpg"}});
            QVERIFY(QFile::copy(from + "/a.jpg", to + "/a.jpg"));
            QVERIFY(CutJournal::collectInterrupted().isEmpty());
            QCOMPARE(QDir(CutJournal::folder()).entryList({"*.cut"}, QDir::Files).size(), 1);
        }
        // Ended: nothing is left to name.
        QVERIFY(QDir(CutJournal::folder()).entryList({"*.cut*"}, QDir::Files).isEmpty());
        QVERIFY(CutJournal::collectInterrupted().isEmpty());
    }

    void finishedPasteLeavesNoNote()
    {
        const PasteTask::Result result =
            PasteTask({{from + "/a.jpg", to + "/a.jpg", false}, {from + "/b.jpg", to + "/b.jpg", false}},
                      PasteTask::ModeCut).run();
        QCOMPARE(result.pasted, 2);
        QCOMPARE(ArchiveTest::allEntries(to), (QStringList{"a.jpg", "b.jpg"}));
        QVERIFY(QDir(CutJournal::folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

VELK_TEST_MAIN(TestCutJournal)
#include "tst_cutjournal.moc"
