/*
 * Exercises PasteTask on real volumes: each slot builds source and target files, runs the task
 * either synchronously with run() or in the background with start(), then checks the Result
 * counters, the listed failures with their reasons, and the bytes left on disk. Volumes come from
 * RealVolume, and extra mounts made through PrivateMount are recorded in a MountGuard. In each
 * slot, the guard is declared after the QTemporaryDir that holds those mounts. A row is skipped
 * with the text RealVolume::problem gives when its volume kind cannot be mounted. The _data slots
 * cross volume kinds, routes or faults with cut and copy.
 */
#include "testsupport.h"

#include "pastetask.h"
#include "privatemount.h"
#include "realvolume.h"

#include <QTemporaryDir>

// The copying of a paste on its own: a file pasted onto itself through
// another route is left alone, links at the target are never written
// through, and every file that fails says why.
namespace {

// The same marker goes to RealVolume::problem and to VELK_PRIVATE_MOUNT_TEST_MAIN, so the skip
// checks and the test main are keyed by one value.
const char *const NamespaceMarker = "VELK_PASTETASK_NAMESPACE";

// Succeeds only when the file opened and the whole array was written, so a short write counts as
// failure; WriteOnly truncates a file already there.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing or unopenable file gives an empty array, so a comparison with non-empty expected bytes
// fails instead of aborting the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are included and names are sorted, so a leftover temporary or hidden
// file changes the list; a missing folder gives an empty list.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Byte i is seed + 7*i truncated to char, e.g. seed 'a' gives 97, 104, 111; different seeds give
// different contents, so the wrong file at a path is told apart from the right one.
QByteArray someBytes(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// Undoes a mount before its folder goes.
struct MountGuard
{
    // Points are appended only after a mount succeeds; the destructor unmounts them in list order
    // even when a QVERIFY has returned early from the slot.
    QStringList points;
    ~MountGuard()
    {
        for (const QString &point : qAsConst(points))
            PrivateMount::unmount(point);
    }
};

// Empty when the kind can be mounted here; otherwise the text the row is skipped with.
QString kindProblem(RealVolume::Kind kind)
{
    return RealVolume::problem(kind, NamespaceMarker);
}

// Ways the target folder leads back to the source's own folder: a differently cased name, a
// symlink, a bind mount, or a second mount of the whole volume.
enum Route { OtherCase, LinkToFolder, BindMount, MountedTwice };

// Each value picks the setup in failuresSayWhy that makes b.jpg, or both files, fail in one way.
enum Fault {
    FullDisk,
    ReadOnlyTarget,
    SourceRemovedMidPaste,
    CardUnpluggedMidPaste,
    TargetTaken,
    TargetFolderGone,
    SourceOnReadOnlyDisk
};

} // namespace

class TestPasteTask : public QObject
{
    Q_OBJECT

private slots:
    // Three kinds times four routes times cut and copy, less the two tmpfs "other case" rows,
    // gives 22 rows.
    void pasteOntoItsOwnSource_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("cut");
        const struct
        {
            const char *name;
            Route route;
        } routes[] = {{"other case", OtherCase},
                      {"link to the folder", LinkToFolder},
                      {"bind mount", BindMount},
                      {"mounted twice", MountedTwice}};
        for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat}) {
            for (const auto &route : routes) {
                if (kind == RealVolume::Tmpfs && route.route == OtherCase)
                    continue;  // tmpfs keeps case: dcim is another folder
                for (bool cut : {true, false}) {
                    const QString row = RealVolume::kindName(kind) + ": " + route.name + (cut ? ", cut" : ", copy");
                    QTest::newRow(qPrintable(row)) << int(kind) << int(route.route) << cut;
                }
            }
        }
    }

    void pasteOntoItsOwnSource()
    {
        // Cut DCIM/x.jpg, paste where x.jpg is the same file and answer
        // "overwrite": the file must stay, bytes unchanged.
        QFETCH(int, kind);
        QFETCH(int, route);
        QFETCH(bool, cut);
        const QString why = kindProblem(RealVolume::Kind(kind));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // The link, the bind point and the second mount all live in beside, outside the volume, so
        // the target path never starts with the volume's own mount point except in the case route.
        QTemporaryDir beside;
        MountGuard guard;
        RealVolume volume{RealVolume::Kind(kind)};
        QVERIFY2(volume.mount(), qPrintable(volume.error()));
        const QString dcim = volume.mountPoint() + "/DCIM";
        QVERIFY(QDir().mkpath(dcim));
        const QByteArray bytes = someBytes(300000, 'x');
        QVERIFY(writeFile(dcim + "/x.jpg", bytes));

        QString folder;
        switch (Route(route)) {
        case OtherCase:
            folder = volume.mountPoint() + "/dcim";
            break;
        case LinkToFolder:
            folder = beside.path() + "/card";
            QVERIFY(QFile::link(dcim, folder));
            break;
        case BindMount:
            folder = beside.path() + "/bound";
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(PrivateMount::bindMount(dcim, folder));
            guard.points << folder;
            break;
        case MountedTwice:
            // The target reaches DCIM/x.jpg through another mount point of the same volume, so its
            // path prefix differs while it names the same file.
            QVERIFY2(volume.mountAgain(beside.path() + "/second"), qPrintable(volume.error()));
            folder = beside.path() + "/second/DCIM";
            break;
        }

        // The one item asks for overwrite; the expected result is neither pasted nor failed, so
        // leaving the file out is silent and not counted as a failure.
        const PasteTask::Result result =
            PasteTask({{dcim + "/x.jpg", folder + "/x.jpg", true}}, cut ? PasteTask::ModeCut : PasteTask::ModeCopy)
                .run();
        QCOMPARE(fileBytes(dcim + "/x.jpg"), bytes);
        QCOMPARE(allEntries(dcim), QStringList{"x.jpg"});
        QCOMPARE(result.pasted, 0);
        QCOMPARE(result.failed, 0);
        QVERIFY(result.failures.isEmpty());

        // Asked directly, the copy is refused and says why.
        QString reason;
        // Even with overwrite set, copyFile returns false and fills the reason; the later checks
        // show the file was not replaced and no temporary file was left beside it.
        QVERIFY(!PasteTask::copyFile(dcim + "/x.jpg", folder + "/x.jpg", true, &reason));
        QCOMPARE(reason, PasteTask::tr("目标就是原文件本身。"));
        QCOMPARE(fileBytes(dcim + "/x.jpg"), bytes);
        QCOMPARE(allEntries(dcim), QStringList{"x.jpg"});
    }

    // Three kinds times copy and cut gives six rows.
    void overwriteOnEachVolume_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cut");
        for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat}) {
            for (bool cut : {false, true})
                QTest::newRow(qPrintable(RealVolume::kindName(kind) + (cut ? ", cut" : ", copy"))) << int(kind) << cut;
        }
    }

    void overwriteOnEachVolume()
    {
        // The copy is renamed over the old file, which the drivers of the
        // cards do their own way; a name under another spelling is the old
        // file on a card.
        QFETCH(int, kind);
        QFETCH(bool, cut);
        const QString why = kindProblem(RealVolume::Kind(kind));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        RealVolume card{RealVolume::Kind(kind)};
        QVERIFY2(card.mount(), qPrintable(card.error()));
        const QString dcim = card.mountPoint() + "/DCIM";
        QVERIFY(QDir().mkpath(dcim));
        QVERIFY(writeFile(dcim + "/p.jpg", someBytes(90000, 'o')));
        // The folder in dir keeps case, so p.jpg and P.JPG are two files holding the same new
        // bytes.
        const QByteArray bytes = someBytes(150000, 'n');
        QVERIFY(writeFile(dir.path() + "/p.jpg", bytes));
        QVERIFY(writeFile(dir.path() + "/P.JPG", bytes));

        // On a case-ignoring card the source is P.JPG, so the target DCIM/P.JPG is the old p.jpg
        // under another spelling; the paste must replace it in place, leaving one entry that reads
        // back under p.jpg.
        const QString name = card.ignoresCase() ? "P.JPG" : "p.jpg";
        const PasteTask::Result result =
            PasteTask({{dir.path() + "/" + name, dcim + "/" + name, true}}, cut ? PasteTask::ModeCut : PasteTask::ModeCopy)
                .run();
        QCOMPARE(result.pasted, 1);
        QCOMPARE(result.failed, 0);
        QCOMPARE(allEntries(dcim).size(), 1);
        QCOMPARE(fileBytes(dcim + "/p.jpg"), bytes);
        // A cut removes the source and a copy keeps it.
        QCOMPARE(QFile::exists(dir.path() + "/" + name), !cut);

        // Keeping both of p.jpg and P.JPG, taken from a folder that keeps
        // case, gives two names that the card tells apart.
        const QString first = PasteTask::keepBothTarget(dcim + "/", "p.jpg", {});
        const QString second = PasteTask::keepBothTarget(dcim + "/", "P.JPG", {first});
        QCOMPARE(first, dcim + "/p_N1.jpg");
        QCOMPARE(second, dcim + (card.ignoresCase() ? "/P_N2.JPG" : "/P_N1.JPG"));
    }

    // Three kinds of link times keep and overwrite gives six rows.
    void linkAtTheTarget_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("replace");
        for (const char *link : {"to a file", "to a folder", "dangling"}) {
            QTest::newRow(qPrintable(QString(link) + ", keep")) << QString(link) << false;
            QTest::newRow(qPrintable(QString(link) + ", overwrite")) << QString(link) << true;
        }
    }

    void linkAtTheTarget()
    {
        // The link leads out of the folder; what it leads to is never
        // written. Without overwrite the link holds its name; with it, the
        // link itself is replaced by the copy.
        QFETCH(QString, link);
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString d = dir.path();
        QVERIFY(QDir(d).mkpath("from") && QDir(d).mkpath("into") && QDir(d).mkpath("outside/folder"));
        const QByteArray bytes = someBytes(5000, 's');
        const QByteArray outsideBytes = someBytes(7000, 'o');
        QVERIFY(writeFile(d + "/from/x.jpg", bytes));
        QVERIFY(writeFile(d + "/outside/x.jpg", outsideBytes));
        const QString pointsTo = link == "to a file"     ? d + "/outside/x.jpg"
                                 : link == "to a folder" ? d + "/outside/folder"
                                                         : d + "/outside/never.jpg";
        // into/x.jpg is a symlink to an existing file, a folder, or a path that does not exist.
        QVERIFY(QFile::link(pointsTo, d + "/into/x.jpg"));

        // Without overwrite, copy and cut meet the same link in turn; with it, the first pass (a
        // copy) replaces the link and the loop stops, so only the copy runs.
        for (bool cut : {false, true}) {
            const PasteTask::Result result =
                PasteTask({{d + "/from/x.jpg", d + "/into/x.jpg", replace}}, cut ? PasteTask::ModeCut : PasteTask::ModeCopy)
                    .run();
            // In every mode the link's destination, the folder it may point to, and the single
            // entry in into stay as they were.
            QCOMPARE(fileBytes(d + "/outside/x.jpg"), outsideBytes);
            QCOMPARE(allEntries(d + "/outside"), (QStringList{"folder", "x.jpg"}));
            QCOMPARE(allEntries(d + "/outside/folder"), QStringList());
            QCOMPARE(allEntries(d + "/into"), QStringList{"x.jpg"});
            if (replace) {
                QCOMPARE(result.pasted, 1);
                QCOMPARE(result.failed, 0);
                QVERIFY(!QFileInfo(d + "/into/x.jpg").isSymLink());
                QCOMPARE(fileBytes(d + "/into/x.jpg"), bytes);
                QCOMPARE(QFile::exists(d + "/from/x.jpg"), !cut);
                break;
            }
            // Without overwrite the link counts as a name already taken: one failure for the
            // source, the link still points where it did, and a cut keeps the source.
            QCOMPARE(result.pasted, 0);
            QCOMPARE(result.failed, 1);
            QCOMPARE(result.failures.size(), 1);
            QCOMPARE(result.failures.at(0).source, d + "/from/x.jpg");
            QCOMPARE(result.failures.at(0).reason, PasteTask::tr("目标文件夹中已有同名项目。"));
            QCOMPARE(QFileInfo(d + "/into/x.jpg").symLinkTarget(), pointsTo);
            QCOMPARE(fileBytes(d + "/from/x.jpg"), bytes);
        }
    }

    void keepBothPassesLinks()
    {
        // A dangling link takes its name as much as a file does.
        QTemporaryDir dir;
        const QString d = dir.path() + "/";
        // x_N1.jpg is taken only by a link whose destination is missing; keepBothTarget must still
        // pass over it to x_N2, and to x_N3 once x_N2 is reserved.
        QVERIFY(writeFile(d + "x.jpg", "x"));
        QVERIFY(QFile::link(d + "elsewhere.jpg", d + "x_N1.jpg"));
        QCOMPARE(PasteTask::keepBothTarget(d, "x.jpg", {}), d + "x_N2.jpg");
        QCOMPARE(PasteTask::keepBothTarget(d, "x.jpg", {d + "x_N2.jpg"}), d + "x_N3.jpg");
    }

    // Seven faults times copy and cut gives 14 rows.
    void failuresSayWhy_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("cut");
        const struct
        {
            const char *name;
            Fault fault;
        } faults[] = {{"disk full", FullDisk},
                      {"read-only target", ReadOnlyTarget},
                      {"source removed mid-paste", SourceRemovedMidPaste},
                      {"card unplugged mid-paste", CardUnpluggedMidPaste},
                      {"target taken", TargetTaken},
                      {"target folder gone", TargetFolderGone},
                      {"source on a read-only disk", SourceOnReadOnlyDisk}};
        for (const auto &fault : faults) {
            for (bool cut : {false, true})
                QTest::newRow(qPrintable(QString(fault.name) + (cut ? ", cut" : ", copy"))) << int(fault.fault) << cut;
        }
    }

    void failuresSayWhy()
    {
        // Two files, a.jpg and b.jpg, pasted into "into"; the fault hits
        // b.jpg (or both). Each failed file is listed once with its
        // reason, and a cut that failed anywhere keeps every source.
        QFETCH(int, fault);
        QFETCH(bool, cut);
        // Only the two mid-paste faults hold a card's driver, so only they need exFAT; the others
        // run on tmpfs mounts or plain folders.
        const bool onCard = fault == CardUnpluggedMidPaste || fault == SourceRemovedMidPaste;
        const QString why = kindProblem(onCard ? RealVolume::ExFat : RealVolume::Tmpfs);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));

        QTemporaryDir dir;
        MountGuard guard;
        RealVolume card(RealVolume::ExFat);
        // fromA and fromB start equal; the card cases move one of them onto the card, so a.jpg and
        // b.jpg can sit on different volumes.
        QString fromA = dir.path() + "/from";
        QString fromB = fromA;
        const QString into = dir.path() + "/into";
        QVERIFY(QDir().mkpath(fromA) && QDir().mkpath(into));
        const QByteArray a = someBytes(20000, 'a');
        // a.jpg is 20000 bytes and b.jpg 600000, so the 256k tmpfs of FullDisk (262144 bytes)
        // holds a.jpg but not b.jpg.
        const QByteArray b = someBytes(600000, 'b');
        auto writeSources = [&]() { return writeFile(fromA + "/a.jpg", a) && writeFile(fromB + "/b.jpg", b); };

        // failing is the expected list of failed names in order; reason is the one text every
        // failure must carry; copiedAnyway marks the case where both files reach the target even
        // though a cut fails.
        QStringList failing{"b.jpg"};
        QString reason;
        bool copiedAnyway = false;
        switch (Fault(fault)) {
        case FullDisk:
            // Room for a.jpg, not for b.jpg.
            QVERIFY(writeSources());
            QVERIFY(PrivateMount::mountTmpfs(into, "size=256k"));
            guard.points << into;
            reason = PasteTask::tr("目标磁盘已满。");
            break;
        case ReadOnlyTarget:
            QVERIFY(writeSources());
            QVERIFY(PrivateMount::mountTmpfs(into, "size=4m"));
            guard.points << into;
            // Remounted read-only after the mount, so neither file can be written into it and both
            // fail.
            QVERIFY(PrivateMount::remountReadOnly(into));
            failing = QStringList{"a.jpg", "b.jpg"};
            reason = PasteTask::tr("目标磁盘为只读。");
            break;
        case SourceRemovedMidPaste:
            // a.jpg on a card whose driver is held: the paste waits in it
            // while b.jpg is removed.
            QVERIFY2(card.mount(), qPrintable(card.error()));
            fromA = card.mountPoint();
            QVERIFY(writeSources());
            reason = PasteTask::tr("原文件已不存在。");
            break;
        case CardUnpluggedMidPaste:
            // a.jpg is pasted; the card that holds b.jpg is pulled out
            // while the paste waits for it.
            QVERIFY2(card.mount(), qPrintable(card.error()));
            fromB = card.mountPoint();
            QVERIFY(writeSources());
            reason = PasteTask::tr("无法读取原文件：相机或磁盘可能已断开连接。");
            break;
        case TargetTaken:
            QVERIFY(writeSources());
            QVERIFY(writeFile(into + "/b.jpg", "old"));
            reason = PasteTask::tr("目标文件夹中已有同名项目。");
            break;
        case TargetFolderGone:
            QVERIFY(writeSources());
            // The target folder is gone before the paste starts, so both files fail.
            QVERIFY(QDir(into).removeRecursively());
            failing = QStringList{"a.jpg", "b.jpg"};
            reason = PasteTask::tr("目标文件夹已不存在。");
            break;
        case SourceOnReadOnlyDisk:
            // Copied, but a cut cannot remove the sources.
            QVERIFY(PrivateMount::mountTmpfs(fromA, "size=4m"));
            guard.points << fromA;
            QVERIFY(writeSources());
            QVERIFY(PrivateMount::remountReadOnly(fromA));
            // A copy succeeds with no failures; only a cut reports both files, since neither
            // source can be removed.
            failing = cut ? QStringList{"a.jpg", "b.jpg"} : QStringList();
            copiedAnyway = true;
            reason = PasteTask::tr("已复制，但原文件所在的磁盘为只读，原文件仍在原处。");
            break;
        }

        // Two items, neither asking to overwrite, in the order a then b; the failures are compared
        // in that order.
        const PasteTask task({{fromA + "/a.jpg", into + "/a.jpg", false}, {fromB + "/b.jpg", into + "/b.jpg", false}},
                             cut ? PasteTask::ModeCut : PasteTask::ModeCopy);
        PasteTask::Result result;
        if (onCard) {
            // Nothing here touches the card while its driver is held.
            QVERIFY2(card.holdDriver(), qPrintable(card.error()));
            // start() runs the paste in the background and returns a QFuture; the test then
            // removes b.jpg and releases the driver, or pulls the card, before it collects the
            // result.
            QFuture<PasteTask::Result> running = task.start();
            if (fault == SourceRemovedMidPaste) {
                QVERIFY(QFile::remove(fromB + "/b.jpg"));
                card.releaseDriver();
            } else if (!card.unplug()) {
                running.waitForFinished();
                QSKIP(qPrintable("a card cannot be pulled out here: " + card.error()));
            }
            result = running.result();
        } else {
            result = task.run();
        }

        QStringList failedNames;
        // Each failure must name the full path the file was pasted from, on whichever volume that
        // name was placed.
        for (const PasteTask::Failure &failure : qAsConst(result.failures)) {
            const QString name = QFileInfo(failure.source).fileName();
            failedNames << name;
            QCOMPARE(failure.source, (name == "a.jpg" ? fromA : fromB) + "/" + name);
            QCOMPARE(failure.reason, reason);
        }
        QCOMPARE(failedNames, failing);
        QCOMPARE(result.failed, failing.size());
        // pasted counts the files that reached the target, e.g. FullDisk fails only b.jpg, giving
        // 2 - 1 = 1; SourceOnReadOnlyDisk counts both even when a cut lists two failures.
        QCOMPARE(result.pasted, copiedAnyway ? 2 : 2 - failing.size());
        // Whatever reached the target is whole; no temporary file is left.
        if (QFileInfo::exists(into)) {
            for (const QString &name : allEntries(into)) {
                QVERIFY2(name == "a.jpg" || name == "b.jpg", qPrintable(name));
                // In TargetTaken, into/b.jpg was written before the paste and kept, so it is not
                // compared with b.
                if (!(fault == TargetTaken && name == "b.jpg"))
                    QCOMPARE(fileBytes(into + "/" + name), name == "a.jpg" ? a : b);
            }
        }
        // A failed cut must leave a.jpg at its source even though a.jpg itself was pasted; b.jpg
        // is checked too, except where the fault removed it or pulled its card.
        if (cut && !failing.isEmpty()) {
            QCOMPARE(fileBytes(fromA + "/a.jpg"), a);
            if (fault != SourceRemovedMidPaste && fault != CardUnpluggedMidPaste)
                QCOMPARE(fileBytes(fromB + "/b.jpg"), b);
        }
    }
};

// Builds the test's main from the class and the same marker the skip checks use.
VELK_PRIVATE_MOUNT_TEST_MAIN(TestPasteTask, NamespaceMarker)

#include "tst_pastetask.moc"
