/*
 * Checks that the stale-temporary sweep deletes only regular files whose names follow the
 * program's own temporary patterns and that are at least a day old, and that folder listing runs
 * the sweep. Each data row puts one entry of a given kind and age into a fresh folder beside an
 * aged target file. The test then compares the names removeStale reports with what is left on
 * disk.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "folderlisting.h"
#include "staletemporaryfiles.h"

#include <QTemporaryDir>

// What killed writers leave behind goes after a day, and nothing else does.
namespace {

// Writes one byte and flushes it, then moves the modification time back by ageHours hours. It
// returns false at the first step that fails, so callers can QVERIFY it. For example, 48 hours is
// 172800 seconds before now.
bool writeAged(const QString &path, int ageHours)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1 || !file.flush())
        return false;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ageHours), QFileDevice::FileModificationTime);
}

} // namespace

class TestStaleTemporaryFiles : public QObject
{
    Q_OBJECT

private slots:
    void removesOnlyOwnOldFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");   // file, folder or link
        QTest::addColumn<int>("ageHours");
        QTest::addColumn<bool>("removed");
        // The result is 40 characters long, because replace swaps four characters for four.
        const QString sha = QString(40, 'a').replace(3, 4, "09fe");
        QTest::newRow("paste, two days") << ".velk-paste-Ab3xY9" << "file" << 48 << true;
        QTest::newRow("paste, an hour") << ".velk-paste-Ab3xY9" << "file" << 1 << false;
        // 23 hours is just under a day, so the file stays; the 25-hour and 48-hour rows are past
        // that line.
        QTest::newRow("paste, 23 hours") << ".velk-paste-Ab3xY9" << "file" << 23 << false;
        QTest::newRow("export part") << ".Bericht_2026-12-13.aB3dE9.part" << "file" << 25 << true;
        QTest::newRow("export write test") << ".velk-write-test.Qw12Er" << "file" << 25 << true;
        QTest::newRow("state save") << sha + ".json.Zx98Yw" << "file" << 25 << true;
        QTest::newRow("settings save") << "IniFormat.ini.Zx98Yw" << "file" << 25 << true;
        QTest::newRow("picture") << "IR_0001.jpg" << "file" << 999 << false;
        QTest::newRow("the state itself") << sha + ".json" << "file" << 999 << false;
        // From here on every row is old enough to go but must stay: a random suffix one character
        // short, a .part name without its random part or its leading dot, or an entry that is not
        // a regular file.
        QTest::newRow("five places") << ".velk-paste-Ab3xY" << "file" << 48 << false;
        QTest::newRow("part without its places") << ".notes.part" << "file" << 48 << false;
        QTest::newRow("part not hidden") << "report.aB3dE9.part" << "file" << 48 << false;
        // A rename in mid-step holds the user's own file.
        QTest::newRow("rename step") << ".velk-rename-0123456789abcdef0123456789abcdef" << "file" << 48 << false;
        QTest::newRow("folder of such a name") << ".velk-paste-Ab3xY9" << "folder" << 48 << false;
        // The link points at target, so this row also checks that the link's destination is
        // untouched.
        QTest::newRow("link of such a name") << ".velk-paste-Ab3xY9" << "link" << 48 << false;
    }

    void removesOnlyOwnOldFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, ageHours);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QString target = dir.filePath("target.bin");
        // target is 48 hours old, so its age alone would qualify it; it survives only because its
        // name matches no pattern.
        QVERIFY(writeAged(target, 48));
        if (kind == "file")
            QVERIFY(writeAged(path, ageHours));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(target, path));

        const QStringList gone = StaleTemporaryFiles::removeStale(dir.path());
        QCOMPARE(gone, removed ? QStringList{name} : QStringList());
        // QFileInfo::exists follows links and is false for a dangling one, so a link is also
        // checked with isSymLink.
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QVERIFY(QFile::exists(target));
    }

    // The archive list removes them when it lists their folder.
    void listingRemovesThem()
    {
        // Two aged temporaries go and a two-hour-old one stays on disk. Only a.jpg becomes an
        // entry; the hidden file that is left is not listed.
        QTemporaryDir dir;
        QVERIFY(ArchiveTest::writePictures(dir.path(), {"a.jpg"}));
        QVERIFY(writeAged(dir.filePath(".velk-paste-Ab3xY9"), 30));
        QVERIFY(writeAged(dir.filePath(".a.Qw12Er.part"), 30));
        QVERIFY(writeAged(dir.filePath(".velk-paste-Zz3xY9"), 2));
        const FolderListing::Result result = FolderListing::list(dir.path());
        QCOMPARE(result.entries.size(), 1);
        QStringList removed = result.removedTemporaries;
        removed.sort();
        QCOMPARE(removed, (QStringList{".a.Qw12Er.part", ".velk-paste-Ab3xY9"}));
        QCOMPARE(ArchiveTest::allEntries(dir.path()), (QStringList{".velk-paste-Zz3xY9", "a.jpg"}));
    }
};

VELK_TEST_MAIN(TestStaleTemporaryFiles)
#include "tst_staletemporaryfiles.moc"
