/*
 * Each test writes camera pictures into a scratch sources folder, mounts a tmpfs of a chosen size
 * over the album's target folder and drives the shared page through opening the sources,
 * selecting, copying or cutting, listing the target and pasting. It then checks that the sources
 * are unchanged, what the target holds and the single report of files not pasted. init clears the
 * sources, remakes the target and a fresh report catcher; cleanup unmounts and removes the target
 * so each row starts empty. The whole case is skipped when PrivateMount reports a problem.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "folderbutton.h"
#include "privatemount.h"

#include <QButtonGroup>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// Pastes into folders that fail: a file system too small for the files
// and a read-only one. Each such folder is a tmpfs mounted on a folder of
// the album, inside a private mount namespace.
namespace {

// Passed both to PrivateMount::problem and to the test main macro.
const char *const NamespaceMarker = "VELK_PASTEFAULTS_NAMESPACE";

// Rounds up to a multiple of 4096: 5000 gives 8192, 4096 stays 4096, 0 stays 0.
qint64 pageRounded(qint64 bytes)
{
    return (bytes + 4095) / 4096 * 4096;
}

} // namespace

class TestPasteFaults : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    QTemporaryDir scratch;
    QString album;
    QString sources;
    QString target;
    // Tells cleanup whether there is a mount to undo.
    bool mounted = false;
    // The one message of a paste that could not finish.
    std::unique_ptr<ArchiveTest::ReportCatcher> reports;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    void call(const char *slot) { QMetaObject::invokeMethod(page, slot); }

    // A camera picture of about the given size (its photo carries the bulk).
    QByteArray picture(int seed, QSize photo)
    {
        // The seed changes both the base value and the photo, so each picture's bytes differ.
        FixtureWriter::CameraPictureSpec spec = ArchiveTest::smallPicture(1600000000000 - seed);
        // A photo at quality 100 makes the file size grow with the photo size.
        spec.photo = FixtureWriter::makeJpeg(photo, seed, 100);
        return FixtureWriter::cameraPictureBytes(spec);
    }

    // Gives an empty map as soon as any write fails, which callers catch by checking the map's
    // size.
    QMap<QString, QByteArray> writeSources(const QStringList &names, QSize photo)
    {
        QMap<QString, QByteArray> written;
        int seed = 1;
        for (const QString &name : names) {
            const QByteArray bytes = picture(seed++, photo);
            if (!FixtureWriter::writeBytes(sources + "/" + name, bytes))
                return {};
            written.insert(name, bytes);
        }
        return written;
    }

    bool mountTarget(qint64 bytes)
    {
        // The tmpfs size is rounded up to whole pages.
        mounted = PrivateMount::mountTmpfs(target, QString("size=%1").arg(pageRounded(bytes)));
        return mounted;
    }

    void listTarget()
    {
        call("on_pcUpData_clicked");
        // The list is refreshed and the button whose folder is "target" is clicked.
        for (QAbstractButton *button : page->pcFolderButtons()->buttons()) {
            if (qobject_cast<FolderButton *>(button)->folderName() == "target")
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(page->currentFolder(), target + "/");
    }

    // Takes the named sources into the clipboard, lists the target and pastes.
    void paste(const QStringList &names, bool cut, const QString &answer = QString())
    {
        ArchiveTest::openFolderByDialog(page, sources);
        ArchiveTest::selectNames(list(), names);
        call(cut ? "on_toolButton_cut_clicked" : "on_toolButton_copy_clicked");
        // Each selected file must be in the clipboard before the target is listed.
        QCOMPARE(page->clipboard().size(), names.size());
        listTarget();
        // With an answer, the button of that text is clicked in the next message box the paste
        // shows.
        if (!answer.isEmpty())
            TestSupport::clickInNextMessageBox(answer);
        call("on_toolButton_paste_clicked");
    }

    // Every source is as it was; what reached the target is whole.
    int verifySourcesKept(const QMap<QString, QByteArray> &files)
    {
        // Counts the files that reached the target; gives -1 as soon as a target copy or a source
        // differs from what was written.
        int pasted = 0;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString copy = target + "/" + it.key();
            if (QFile::exists(copy)) {
                ++pasted;
                if (ArchiveTest::fileBytes(copy) != it.value())
                    return -1;
            }
            if (ArchiveTest::fileBytes(sources + "/" + it.key()) != it.value())
                return -1;
        }
        return pasted;
    }

private slots:
    void initTestCase()
    {
        const QString problem = PrivateMount::problem(NamespaceMarker);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        QVERIFY(scratch.isValid());
        page = ArchiveTest::startPage();
        QVERIFY(page);
        album = albumFolderPath();
        sources = scratch.path() + "/sources";
        target = album + "/target";
    }

    void cleanupTestCase() { delete page; }

    void init()
    {
        QVERIFY(QDir(sources).removeRecursively());
        QVERIFY(QDir().mkpath(sources));
        QVERIFY(QDir().mkpath(target));
        // Catches the reports titled with the paste text.
        reports = std::make_unique<ArchiveTest::ReportCatcher>("粘贴");
    }

    // The report came once, after the list was refreshed, and names each
    // file that was not pasted.
    void verifyReport(const QStringList &notPasted)
    {
        QCOMPARE(reports->texts.size(), 1);
        const QStringList lines = reports->texts.first().split('\n');
        QCOMPARE(lines.first(), QString("以下文件未能粘贴："));
        // One heading line plus one line per file not pasted.
        QCOMPARE(lines.size(), notPasted.size() + 1);
        for (const QString &name : notPasted)
            QVERIFY2(reports->texts.first().contains("\n" + name + ": "), qPrintable(reports->texts.first()));
    }

    void cleanup()
    {
        reports.reset();
        // Unmounts only if mountTarget succeeded.
        if (mounted)
            PrivateMount::unmount(target);
        mounted = false;
        QDir(target).removeRecursively();
    }

    void cutIntoFullFileSystem_data()
    {
        QTest::addColumn<double>("room"); // in files
        QTest::newRow("room for none") << 0.5;
        QTest::newRow("room for one and a half") << 1.5;
    }

    void cutIntoFullFileSystem()
    {
        QFETCH(double, room);
        const QStringList names{"a.jpg", "b.jpg", "c.jpg"};
        const QMap<QString, QByteArray> files = writeSources(names, QSize(800, 600));
        QCOMPARE(files.size(), 3);
        const qint64 largest = qMax(files["a.jpg"].size(), qMax(files["b.jpg"].size(), files["c.jpg"].size()));
        // For example, room 0.5 gives half the largest file, rounded up to a page, so no file
        // fits; 1.5 leaves room for one.
        QVERIFY(mountTarget(qint64(largest * room)));

        // The "-" entry stays if no report comes, so the final compare then fails.
        QStringList listedAtReport{"-"};
        reports->onReport = [&]() { listedAtReport = ArchiveTest::shownNames(list()); };
        paste(names, true);
        // A cut that could not paste everything removes no source.
        const int pasted = verifySourcesKept(files);
        // Room for half a file pastes none; room for one and a half pastes one.
        QCOMPARE(pasted, room < 1 ? 0 : 1);
        // No partial or temporary file is left.
        const QStringList left = ArchiveTest::allEntries(target);
        // Only whole pasted files may remain in the target.
        QCOMPARE(left.size(), pasted);
        QStringList notPasted = names;
        for (const QString &name : left)
            notPasted.removeAll(name);
        verifyReport(notPasted);
        // The report came once the list showed the folder as it is.
        QCOMPARE(listedAtReport, left);
    }

    void pasteIntoReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("answer");
        QTest::newRow("copy") << false << "";
        QTest::newRow("cut") << true << "";
        QTest::newRow("cut, overwrite") << true << "是";
        QTest::newRow("cut, keep both") << true << "新建";
    }

    void pasteIntoReadOnlyFolder()
    {
        QFETCH(bool, cut);
        QFETCH(QString, answer);
        const QMap<QString, QByteArray> files = writeSources({"a.jpg", "b.jpg"}, QSize(64, 48));
        QVERIFY(mountTarget(4 * 1024 * 1024));
        // A different seed makes the old file's bytes differ from the source of the same name.
        const QByteArray old = picture(99, QSize(64, 48));
        // An existing a.jpg makes the paste ask about the name clash, which the row's answer
        // settles.
        if (!answer.isEmpty())
            QVERIFY(FixtureWriter::writeBytes(target + "/a.jpg", old));
        // The old file is written before the folder turns read-only.
        QVERIFY(PrivateMount::remountReadOnly(target));
        const QStringList before = ArchiveTest::allEntries(target);

        paste({"a.jpg", "b.jpg"}, cut, answer);
        // Nothing may be added, removed or renamed in the read-only target.
        QCOMPARE(ArchiveTest::allEntries(target), before);
        if (!answer.isEmpty())
            QCOMPARE(ArchiveTest::fileBytes(target + "/a.jpg"), old);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(ArchiveTest::fileBytes(sources + "/" + it.key()), it.value());
        verifyReport({"a.jpg", "b.jpg"});
    }

    void overwriteThatFailsKeepsTheOldTarget_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }

    void overwriteThatFailsKeepsTheOldTarget()
    {
        QFETCH(bool, cut);
        const QMap<QString, QByteArray> files = writeSources({"x.jpg"}, QSize(800, 600));
        const QByteArray old = picture(77, QSize(64, 48));
        // Room for the old file, not for it and the new one side by side.
        QVERIFY(mountTarget(pageRounded(old.size()) + files["x.jpg"].size() / 2));
        QVERIFY(FixtureWriter::writeBytes(target + "/x.jpg", old));

        paste({"x.jpg"}, cut, "是");
        QCOMPARE(ArchiveTest::fileBytes(target + "/x.jpg"), old);
        QCOMPARE(ArchiveTest::allEntries(target), QStringList{"x.jpg"});
        QCOMPARE(ArchiveTest::fileBytes(sources + "/x.jpg"), files["x.jpg"]);
        verifyReport({"x.jpg"});
    }

    void overwriteWithRoomReplacesTheTarget()
    {
        const QMap<QString, QByteArray> files = writeSources({"x.jpg"}, QSize(800, 600));
        const QByteArray old = picture(77, QSize(64, 48));
        // Room for the old file plus twice the new one lets the overwrite finish.
        QVERIFY(mountTarget(pageRounded(old.size()) + 2 * files["x.jpg"].size()));
        QVERIFY(FixtureWriter::writeBytes(target + "/x.jpg", old));
        paste({"x.jpg"}, true, "是");
        QCOMPARE(ArchiveTest::fileBytes(target + "/x.jpg"), files["x.jpg"]);
        QCOMPARE(ArchiveTest::allEntries(target), QStringList{"x.jpg"});
        // A finished cut removes its source.
        QVERIFY(!QFile::exists(sources + "/x.jpg"));
        // A paste that finished says nothing.
        QVERIFY(reports->texts.isEmpty());
    }
};

VELK_PRIVATE_MOUNT_TEST_MAIN(TestPasteFaults, NamespaceMarker)
#include "tst_pastefaults.moc"
