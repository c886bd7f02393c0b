/*
 * Exercises FileOperations without any dialogs, through AnsweringUi, which replies from preset
 * answers and records every question and error as a "kind|title|text" string. Each test then
 * compares those recorded strings and the directory trees on disk with what should result. init
 * clears the scratch folders, the trash and the UI before every test. Paste tests build a plan
 * with planPaste, sometimes run it with startPaste, and pass a result to reportPaste. Delete tests
 * inspect the trash's files and info folders, and use PrivateMount for tmpfs or read-only mounts,
 * skipping when it reports a problem.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "desktoptrash.h"
#include "fileoperations.h"
#include "fileoperationsui.h"
#include "privatemount.h"

#include <QDirIterator>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <QTemporaryDir>

// The file operations without the page: questions are answered and
// messages noted by a stand-in for the page's dialogs.
namespace {

// Passed both to every PrivateMount::problem check and to the test main macro, so both refer to
// one marker.
const char *const NamespaceMarker = "VELK_FILEOPERATIONSCLASS_NAMESPACE";

// Each hook appends its record to seen before answering, so a test can check what was asked, what
// was shown and in which order, even when the answer is a cancel.
class AnsweringUi : public FileOperationsUi
{
public:
    // Answers to askName in turn; a null string cancels.
    QStringList names;
    // Returned unchanged by every askChoice, as an index into the offered buttons (0, 1, 2 for the
    // three paste buttons). The default -1 stands for a dialog closed without a choice.
    int choice = -1;
    // Everything asked and shown, in order: "kind|title|text".
    QStringList seen;

    bool askName(const QString &title, const QString &label, const QString &suggested,
                 QString *answer) override
    {
        seen << "name|" + title + "|" + label + "|" + suggested;
        // An empty queue yields a null string and so a cancel. An empty but non-null string, as in
        // the "empty" rename row, is returned as a real answer.
        const QString next = names.isEmpty() ? QString() : names.takeFirst();
        if (next.isNull())
            return false;
        *answer = next;
        return true;
    }
    int askChoice(const QString &title, const QString &text, const QStringList &buttons) override
    {
        seen << "choice|" + title + "|" + text + "|" + buttons.join(',');
        return choice;
    }
    void showError(const QString &title, const QString &text) override
    {
        seen << "error|" + title + "|" + text;
    }
    // Keeps only the error records, in the order they were shown.
    QStringList errors() const { return seen.filter(QRegularExpression("^error\\|")); }
};

// Entries below folder, hidden ones included, as relative paths.
QStringList tree(const QString &folder)
{
    QStringList found;
    // Hidden and System are included so that dot files and special entries below folder are
    // counted too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next().mid(folder.size() + 1);
    // Sorted so comparisons do not depend on the iterator's order.
    found.sort();
    return found;
}

bool write(const QString &path, const QByteArray &bytes)
{
    // The parent folders are made first so that nested paths such as "pc/sub/s.jpg" can be
    // written. The && stops before writing if mkpath fails.
    return QDir().mkpath(QFileInfo(path).path()) && FixtureWriter::writeBytes(path, bytes);
}

} // namespace

class TestFileOperationsClass : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole run; init empties its subfolders before each test instead
    // of replacing it.
    QTemporaryDir scratch;
    QString folder;   // the listed folder, or the album
    QString outside;  // what links point to
    AnsweringUi ui;

    // The files and info subfolders follow the freedesktop trash layout: the trashed entries and
    // their .trashinfo records.
    QString trashFiles() const { return DesktopTrash::trashFolder() + "/files"; }
    QString trashInfo() const { return DesktopTrash::trashFolder() + "/info"; }

    // Bytes that differ from block to block, so a copy that drops or
    // repeats a block shows.
    static QByteArray pictureBytes(int size)
    {
        // Left uninitialized because the loop writes every byte.
        QByteArray bytes(size, Qt::Uninitialized);
        // A fixed start value, so two calls with the same size give identical bytes and a test can
        // compare a file against a fresh call.
        quint32 x = 2463534242u;
        for (int i = 0; i < size; ++i) {
            // Three xorshift steps (13, 17, 5) per byte, so neighbouring blocks do not repeat.
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            bytes[i] = char(x);
        }
        return bytes;
    }

    // The keys of the [Trash Info] group of a trashed file's .trashinfo.
    QMap<QString, QString> trashInfoOf(const QString &name) const
    {
        QMap<QString, QString> keys;
        const QList<QByteArray> lines = ArchiveTest::fileBytes(trashInfo() + "/" + name + ".trashinfo").split('\n');
        // A file that is missing or does not start with the group header gives an empty map.
        if (lines.value(0) != "[Trash Info]")
            return keys;
        for (const QByteArray &line : lines.mid(1)) {
            // The split is on the first '=', so a value may itself contain '='. Lines without '=',
            // or starting with it, are skipped, and a repeated key keeps its last value.
            const int equals = line.indexOf('=');
            if (equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        return keys;
    }

private slots:
    // Qt Test runs this before every test function. removeRecursively also succeeds when the
    // folder is absent, so the first run passes.
    void init()
    {
        QVERIFY(scratch.isValid());
        folder = scratch.path() + "/folder";
        outside = scratch.path() + "/outside";
        QVERIFY(QDir(folder).removeRecursively() && QDir(outside).removeRecursively());
        // src holds paste sources; removing it keeps sources from an earlier test out of later
        // trees.
        QVERIFY(QDir(scratch.path() + "/src").removeRecursively());
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
        // Empties the trash so each test sees only the entries it made.
        QVERIFY(QDir(DesktopTrash::trashFolder()).removeRecursively());
        // Drops queued names, the choice and the record left by the previous test.
        ui = AnsweringUi();
    }

    // ------------------------------------------------------------ rename a file

    void renameFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("after");
        const QStringList unchanged{"taken.jpg", "x.jpg"};
        // A bare name gets the file's extension added: "y" becomes "y.jpg".
        QTest::newRow("y") << "y" << "" << QStringList{"taken.jpg", "y.jpg"};
        QTest::newRow("y.jpg") << "y.jpg" << "" << QStringList{"taken.jpg", "y.jpg"};
        QTest::newRow("y.bmp") << "y.bmp" << "" << QStringList{"taken.jpg", "y.bmp"};
        // Only the case changes: on a case-sensitive disk a new name.
        QTest::newRow("X.jpg") << "X.jpg" << "" << QStringList{"X.jpg", "taken.jpg"};
        QTest::newRow("y.png") << "y.png" << "命名错误！" << unchanged;
        QTest::newRow("Y.JPG") << "Y.JPG" << "命名错误！" << unchanged;
        QTest::newRow("space") << "a b" << "命名错误！" << unchanged;
        QTest::newRow("trailing space") << "y " << "命名错误！" << unchanged;
        QTest::newRow("slash") << "../y.jpg" << "命名错误！" << unchanged;
        QTest::newRow("backslash") << "..\\y.jpg" << "命名错误！" << unchanged;
        QTest::newRow("colon") << "c:y" << "命名错误！" << unchanged;
        QTest::newRow("star") << "*" << "命名错误！" << unchanged;
        QTest::newRow("dot dot") << ".." << "命名错误！" << unchanged;
        QTest::newRow("control") << "y\nz" << "命名错误！" << unchanged;
        QTest::newRow("existing") << "taken" << "命名已存在！" << unchanged;
        QTest::newRow("same name") << "x.jpg" << "命名已存在！" << unchanged;
        // Too long for the file system: refused by it, nothing lost.
        QTest::newRow("too long") << QString(300, 'y') << "" << unchanged;
        QTest::newRow("cancelled") << QString() << "" << unchanged;
        // An empty answer is neither an error nor an attempt: no message, false returned.
        QTest::newRow("empty") << "" << "" << unchanged;
    }

    void renameFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QFETCH(QStringList, after);
        QVERIFY(write(folder + "/x.jpg", "x") && write(folder + "/taken.jpg", "t"));
        ui.names << answer;
        // The answer queued above is consumed by the single askName call.
        const bool tried = FileOperations(&ui).renameFile(folder + "/x.jpg");
        QCOMPARE(ui.seen.first(), QString("name|重命名|请输入：|x.jpg"));
        QCOMPARE(ui.errors(), error.isEmpty() ? QStringList() : QStringList{"error|重命名|" + error});
        // True only for rows without an error and with a non-empty answer, which includes the "too
        // long" row.
        QCOMPARE(tried, error.isEmpty() && !answer.isEmpty());
        QCOMPARE(tree(folder), after);
        // Finds the entry holding x's bytes. For "X.jpg" the tree is {"X.jpg","taken.jpg"}, whose
        // first entry is not taken.jpg, so "X.jpg"; for "y" it is {"taken.jpg","y.jpg"}, so the
        // last entry.
        const QString renamed = after.contains("x.jpg") ? "x.jpg" : after.first() == "taken.jpg" ? after.last() : after.first();
        QCOMPARE(ArchiveTest::fileBytes(folder + "/" + renamed), QByteArray("x"));
        // Only top-level entries of scratch are kept; exactly folder and outside means no
        // "../y.jpg" style answer put a file beside them.
        QCOMPARE(tree(scratch.path()).filter(QRegularExpression("^[^/]*$")), (QStringList{"folder", "outside"}));
    }

    // A video keeps its extension, and may be given it as typed.
    void renameVideo_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("after");
        QTest::newRow("name only") << "walk" << "" << "walk.avi";
        QTest::newRow("with .avi") << "walk.avi" << "" << "walk.avi";
        // A video's extension cannot be changed, so the clip keeps its name.
        QTest::newRow("other extension") << "walk.mp4" << "命名错误！" << "clip.avi";
    }

    void renameVideo()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QFETCH(QString, after);
        QVERIFY(write(folder + "/clip.avi", "v"));
        ui.names << answer;
        FileOperations(&ui).renameFile(folder + "/clip.avi");
        QCOMPARE(ui.errors(), error.isEmpty() ? QStringList() : QStringList{"error|重命名|" + error});
        QCOMPARE(tree(folder), QStringList{after});
        // A picture is not turned into a video by a typed ".avi".
        QVERIFY(write(folder + "/x.jpg", "x"));
        // A fresh UI, so the errors checked next come only from the picture rename.
        ui = AnsweringUi();
        ui.names << "x.avi";
        FileOperations(&ui).renameFile(folder + "/x.jpg");
        QCOMPARE(ui.errors(), QStringList{"error|重命名|命名错误！"});
    }

    void linkedNamesAreTaken_data()
    {
        QTest::addColumn<QString>("pointsTo"); // "" for a dangling link
        QTest::newRow("link to a file") << "file.jpg";
        QTest::newRow("link to a folder") << "sub";
        QTest::newRow("dangling link") << "";
    }

    void linkedNamesAreTaken()
    {
        // Rename, new folder and paste never write through a link, whatever
        // it points to.
        QFETCH(QString, pointsTo);
        QVERIFY(write(outside + "/file.jpg", "outside") && QDir(outside).mkpath("sub"));
        // For the dangling case the link points to "gone", which is never created in outside.
        const QString target = outside + "/" + (pointsTo.isEmpty() ? QString("gone") : pointsTo);
        QVERIFY(QFile::link(target, folder + "/y.jpg"));
        QVERIFY(QFile::link(target, folder + "/made"));
        QVERIFY(write(folder + "/x.jpg", "x"));
        const QStringList before = tree(folder);
        const QStringList outsideBefore = tree(outside);

        // Consumed in order by renameFile, newFolder and renameFolder below, each trying to reuse
        // a link's name.
        ui.names << "y.jpg" << "made" << "made";
        FileOperations operations(&ui);
        QVERIFY(!operations.renameFile(folder + "/x.jpg"));
        // "made" is taken by a link, which newFolder reports under its folder-exists title.
        QVERIFY(!operations.newFolder(folder));
        // A plain file named "old" is what renameFolder is asked to rename onto the "made" link.
        QVERIFY(write(folder + "/old", "o"));
        QVERIFY(!operations.renameFolder(folder, "old", nullptr));
        QCOMPARE(ui.errors(), (QStringList{"error|重命名|命名已存在！", "error|文件夹已存在|命名错误！",
                                           "error|重命名|命名已存在！"}));
        // Removed so folder's tree can be compared with the one taken before.
        QVERIFY(QFile::remove(folder + "/old"));

        // A paste onto the link's name is a conflict; "新建" passes it by.
        ui.choice = FileOperations::KeepBoth;
        QVERIFY(write(scratch.path() + "/src/y.jpg", "new"));
        // A second dangling link takes the first numbered name, so keep both must step on to _N2.
        QVERIFY(QFile::link(outside + "/gone", folder + "/y_N1.jpg"));
        const FileOperations::PastePlan plan =
            operations.planPaste({scratch.path() + "/src/y.jpg"}, 1, folder);
        QCOMPARE(ui.seen.last(), QString("choice|粘贴提示|存在重名文件，是否覆盖?|是,新建,取消"));
        QCOMPARE(plan.items.size(), 1);
        QCOMPARE(plan.items.first().target, folder + "/y_N2.jpg");
        // Removed so the final tree comparison matches.
        QVERIFY(QFile::remove(folder + "/y_N1.jpg"));

        QCOMPARE(tree(folder), before);
        QCOMPARE(tree(outside), outsideBefore);
        QCOMPARE(ArchiveTest::fileBytes(outside + "/file.jpg"), QByteArray("outside"));
    }

    // ------------------------------------------------------------ folders

    void newFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error"); // "title|text"
        QTest::newRow("plain") << "new" << "";
        // 40 characters is the longest accepted name; the next row with 41 is refused as too long.
        QTest::newRow("40 characters") << QString(40, 'n') << "";
        QTest::newRow("41 characters") << QString(41, 'n') << "新建文件夹|文件名太长！";
        QTest::newRow("space") << "a b" << "新建文件夹|命名错误！";
        QTest::newRow("leading space") << " a" << "新建文件夹|命名错误！";
        QTest::newRow("slash") << "a/b" << "新建文件夹|命名错误！";
        QTest::newRow("dot dot slash") << "../up" << "新建文件夹|命名错误！";
        QTest::newRow("dot") << "a.b" << "新建文件夹|命名错误！";
        QTest::newRow("dot dot") << ".." << "新建文件夹|命名错误！";
        QTest::newRow("tab") << "a\tb" << "新建文件夹|命名错误！";
        // An existing name is reported under a different title than a malformed one.
        QTest::newRow("existing") << "pc" << "文件夹已存在|命名错误！";
        QTest::newRow("existing file") << "file" << "文件夹已存在|命名错误！";
        QTest::newRow("cancelled") << QString() << "";
    }

    void newFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QVERIFY(QDir(folder).mkpath("pc") && write(folder + "/file", "x"));
        const QStringList before = tree(folder);
        const QStringList above = tree(scratch.path());
        ui.names << answer;
        const bool made = FileOperations(&ui).newFolder(folder);
        // The name prompt offers an empty suggestion.
        QCOMPARE(ui.seen.first(), QString("name|新建文件夹|新文件夹名称:|"));
        QCOMPARE(ui.errors(), error.isEmpty() ? QStringList() : QStringList{"error|" + error});
        QCOMPARE(made, error.isEmpty() && !answer.isNull());
        if (made) {
            QVERIFY(QFileInfo(folder + "/" + answer).isDir());
            QCOMPARE(tree(folder).size(), before.size() + 1);
        } else {
            // On refusal nothing may appear anywhere under scratch, which also covers "../up".
            QCOMPARE(tree(scratch.path()), above);
        }
    }

    void renameFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << "renamed" << "";
        // A change of case only is accepted as a rename.
        QTest::newRow("case only") << "PC" << "";
        QTest::newRow("space") << "a b" << "命名错误！";
        QTest::newRow("dot dot") << ".." << "命名错误！";
        QTest::newRow("slash") << "x/y" << "命名错误！";
        QTest::newRow("41 characters") << QString(41, 'r') << "文件名太长！";
        QTest::newRow("existing") << "other" << "命名已存在！";
        QTest::newRow("existing file") << "file" << "命名已存在！";
        QTest::newRow("cancelled") << QString() << "";
    }

    void renameFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QVERIFY(write(folder + "/pc/a.jpg", "a") && QDir(folder).mkpath("other") && write(folder + "/file", "f"));
        ui.names << answer;
        QString newName;
        // The new name is written to newName only when the rename goes ahead.
        const bool tried = FileOperations(&ui).renameFolder(folder, "pc", &newName);
        QCOMPARE(ui.seen.first(), QString("name|重命名|请输入：|pc"));
        QCOMPARE(ui.errors(), error.isEmpty() ? QStringList() : QStringList{"error|重命名|" + error});
        const bool renamed = error.isEmpty() && !answer.isNull();
        QCOMPARE(tried, renamed);
        const QString now = renamed ? answer : QString("pc");
        if (renamed)
            QCOMPARE(newName, answer);
        // The folder's content moves with it under the new name.
        QCOMPARE(tree(folder + "/" + now), QStringList{"a.jpg"});
        QCOMPARE(QFileInfo::exists(folder + "/pc"), !renamed);
    }

    // ------------------------------------------------------------ paste plan

    void pastePlan_data()
    {
        // Sources a.jpg, b.jpg, c.jpg in src; the target holds `existing`.
        QTest::addColumn<QStringList>("existing");
        // Button index answered to the single conflict question: 0, 1 or 2 for the three buttons,
        // -1 for a closed dialog.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QList<bool>>("replace");
        QTest::newRow("no conflict") << QStringList() << -1 << false
                                     << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QList<bool>{false, false, false};
        // Non-conflicting items come first; the replaced b.jpg is planned last with replace set.
        QTest::newRow("是") << QStringList{"b.jpg"} << 0 << true
                           << QStringList{"a.jpg", "c.jpg", "b.jpg"} << QList<bool>{false, false, true};
        // b_N1.jpg is taken, so b gets _N2; c gets _N1. Conflicts keep their source order after
        // a.jpg.
        QTest::newRow("新建") << QStringList{"b.jpg", "b_N1.jpg", "c.jpg"} << 1 << true
                            << QStringList{"a.jpg", "b_N2.jpg", "c_N1.jpg"} << QList<bool>{false, false, false};
        // Cancel drops the conflicting item and keeps the others.
        QTest::newRow("取消") << QStringList{"b.jpg"} << 2 << true
                            << QStringList{"a.jpg", "c.jpg"} << QList<bool>{false, false};
        // A closed dialog drops every conflicting item, a and b, leaving c.
        QTest::newRow("closed") << QStringList{"a.jpg", "b.jpg"} << -1 << true
                              << QStringList{"c.jpg"} << QList<bool>{false};
        // A folder of the same name also counts as a conflict; keep both gives a_N1.jpg, placed
        // after the items that did not clash.
        QTest::newRow("a folder of the name") << QStringList{"a.jpg/"} << 1 << true
                                              << QStringList{"b.jpg", "c.jpg", "a_N1.jpg"}
                                              << QList<bool>{false, false, false};
    }

    void pastePlan()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QStringList, targets);
        QFETCH(QList<bool>, replace);
        const QString src = scratch.path() + "/src";
        QStringList sources;
        for (const QString &name : {"a.jpg", "b.jpg", "c.jpg"}) {
            QVERIFY(write(src + "/" + name, name.toUtf8()));
            sources << src + "/" + name;
        }
        for (const QString &name : existing) {
            if (name.endsWith('/'))
                QVERIFY(QDir(folder).mkpath(name));
            else
                QVERIFY(write(folder + "/" + name, "old"));
        }
        ui.choice = answer;
        const FileOperations::PastePlan plan = FileOperations(&ui).planPaste(sources, 2, folder);
        // At most one question, however many items clash, as in the "新建" row with two conflicts.
        QCOMPARE(ui.seen.size(), asked ? 1 : 0);
        // The mode passed in, 2, comes back unchanged in the plan.
        QCOMPARE(int(plan.mode), 2);
        QStringList planned;
        QList<bool> replaced;
        for (const PasteTask::Item &item : plan.items) {
            planned << item.target.mid(folder.size() + 1);
            replaced << item.replace;
            // The first letter ties each target to its source, so "b_N2.jpg" must come from b.jpg.
            QCOMPARE(QFileInfo(item.source).fileName().left(1), planned.last().left(1));
        }
        QCOMPARE(planned, targets);
        QCOMPARE(replaced, replace);
        // Nothing is touched before the task runs.
        for (const QString &name : existing) {
            if (!name.endsWith('/'))
                QCOMPARE(ArchiveTest::fileBytes(folder + "/" + name), QByteArray("old"));
        }
    }

    void pasteOntoItselfIsLeftOut_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same folder") << false;
        QTest::newRow("folder under another spelling") << true;
    }

    void pasteOntoItselfIsLeftOut()
    {
        QFETCH(bool, throughLink);
        QVERIFY(write(folder + "/x.jpg", "x"));
        QString listed = folder;
        if (throughLink) {
            // A link to folder gives the same folder under another path.
            listed = scratch.path() + "/link";
            // The link from an earlier row would survive, as init does not clear scratch itself.
            QFile::remove(listed);
            QVERIFY(QFile::link(folder, listed));
        }
        // Even an answer of overwrite must not plan a cut of a file onto itself.
        ui.choice = FileOperations::Overwrite;
        // The trailing "/" is a further different spelling of the listed folder.
        const FileOperations::PastePlan plan =
            FileOperations(&ui).planPaste({folder + "/x.jpg"}, PasteTask::ModeCut, listed + "/");
        // The question is still asked once, yet the plan ends up empty.
        QCOMPARE(ui.seen.size(), 1);
        QVERIFY(plan.items.isEmpty());
        if (throughLink)
            QVERIFY(QFile::remove(listed));
    }

    // ------------------------------------------------------------ paste report

    void pasteReport_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("named");       // the task named its failures
        QTest::addColumn<QStringList>("lines"); // after the heading
        QTest::newRow("all pasted") << 0 << false << QStringList();
        QTest::newRow("named by the task") << 1 << true << QStringList{"b.jpg: disk full"};
        QTest::newRow("not named") << 2 << false
                                   << QStringList{"b.jpg: 无法复制或移动此文件。", "c.jpg: 无法复制或移动此文件。"};
    }

    void pasteReport()
    {
        // a.jpg was pasted; b.jpg (new) and c.jpg (to replace an old file)
        // were not.
        QFETCH(int, failed);
        QFETCH(bool, named);
        QFETCH(QStringList, lines);
        const QString src = scratch.path() + "/src";
        for (const QString &name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(write(src + "/" + name, name.toUtf8()));
        QVERIFY(write(folder + "/c.jpg", "old"));
        ui.choice = FileOperations::Overwrite;
        FileOperations operations(&ui);
        const FileOperations::PastePlan plan =
            operations.planPaste({src + "/a.jpg", src + "/b.jpg", src + "/c.jpg"}, 1, folder);
        QCOMPARE(plan.items.size(), 3);
        // Stands in for a paste that placed a.jpg, so only b and c are missing at the target.
        QVERIFY(QFile::copy(src + "/a.jpg", folder + "/a.jpg"));
        PasteTask::Result result;
        result.pasted = 3 - failed;
        result.failed = failed;
        if (named)
            result.failures.append({src + "/b.jpg", "disk full"});
        // Clears the conflict question about c.jpg so only the report's own output is checked.
        ui.seen.clear();
        operations.reportPaste(plan, result);
        // With nothing failed, no message is shown.
        if (lines.isEmpty()) {
            QVERIFY(ui.seen.isEmpty());
            return;
        }
        // One error: the heading line followed by one "name: reason" line per failure, joined with
        // newlines.
        QCOMPARE(ui.seen, QStringList{"error|粘贴|" + (QStringList{"以下文件未能粘贴："} + lines).join('\n')});
    }

    void longReportIsCut()
    {
        QVector<PasteTask::Failure> failures;
        // 25 failures, more than the report lists.
        for (int i = 0; i < 25; ++i)
            failures.append({QString("/f/%1.jpg").arg(i), "r"});
        const QStringList lines = FileOperations::failureText("H", failures).split('\n');
        // Heading, the listed files and one closing line. The closing line counts 15 more, so with
        // 25 failures MaxReportedFiles must be 10.
        QCOMPARE(lines.size(), 1 + FileOperations::MaxReportedFiles + 1);
        // Only the file name is shown, not the "/f/" folder.
        QCOMPARE(lines.at(1), QString("0.jpg: r"));
        QCOMPARE(lines.last(), QString("以及另外 15 项。"));
    }

    void failedPasteIntoReadOnlyFolder()
    {
        if (!PrivateMount::problem(NamespaceMarker).isEmpty())
            QSKIP(qPrintable(PrivateMount::problem(NamespaceMarker)));
        const QString src = scratch.path() + "/src";
        QVERIFY(write(src + "/a.jpg", "a") && write(src + "/b.jpg", "b"));
        QVERIFY(PrivateMount::mountTmpfs(folder, "size=1m"));
        // Made read-only after mounting, so the paste target exists but cannot be written.
        QVERIFY(PrivateMount::remountReadOnly(folder));
        FileOperations operations(&ui);
        const FileOperations::PastePlan plan =
            operations.planPaste({src + "/a.jpg", src + "/b.jpg"}, PasteTask::ModeCut, folder);
        const PasteTask::Result result = FileOperations::startPaste(plan).result();
        // Unmounted before any check, so a failing comparison does not leave the mount in place.
        PrivateMount::unmount(folder);
        QCOMPARE(result.failed, 2);
        operations.reportPaste(plan, result);
        QCOMPARE(ui.seen.size(), 1);
        QVERIFY(ui.seen.first().startsWith("error|粘贴|以下文件未能粘贴：\na.jpg: "));
        QVERIFY(ui.seen.first().contains("\nb.jpg: "));
        // A cut that failed keeps its sources.
        QCOMPARE(tree(src), (QStringList{"a.jpg", "b.jpg"}));
    }

    // ------------------------------------------------------------ delete

    void deleteFilesGoToTheTrash()
    {
        QVERIFY(write(folder + "/a.jpg", "a") && write(folder + "/b.jpg", "b") && write(folder + "/c.jpg", "c"));
        // The missing gone.jpg is passed over without a message; the empty list means no camera
        // folders.
        FileOperations(&ui).deleteFiles({folder + "/a.jpg", folder + "/c.jpg", folder + "/gone.jpg"}, {});
        QVERIFY(ui.seen.isEmpty());
        QCOMPARE(tree(folder), QStringList{"b.jpg"});
        QCOMPARE(tree(trashFiles()), (QStringList{"a.jpg", "c.jpg"}));
        QCOMPARE(tree(trashInfo()), (QStringList{"a.jpg.trashinfo", "c.jpg.trashinfo"}));
        QCOMPARE(ArchiveTest::fileBytes(trashFiles() + "/a.jpg"), QByteArray("a"));
        const QByteArray info = ArchiveTest::fileBytes(trashInfo() + "/a.jpg.trashinfo");
        QVERIFY(info.contains("[Trash Info]") && info.contains("Path="));
        // Path holds the original location of the file.
        QVERIFY(info.contains("folder/a.jpg"));
    }

    // A camera's card: mounted as its own volume where root can, else a
    // folder handed over as the camera's (the page's list from the scan).
    void cameraDelete_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::newRow("card mounted") << true;
        QTest::newRow("folder named as the camera's") << false;
    }

    void cameraDelete()
    {
        QFETCH(bool, mounted);
        const QString card = scratch.path() + "/card";
        QVERIFY(QDir(card).removeRecursively() && QDir().mkpath(card));
        if (mounted) {
            // Only the mounted row needs a private mount; the other row runs on the plain scratch
            // folder.
            if (!PrivateMount::problem(NamespaceMarker).isEmpty())
                QSKIP(qPrintable(PrivateMount::problem(NamespaceMarker)));
            QVERIFY(PrivateMount::mountTmpfs(card, "size=4m"));
        }
        // A name that needs percent-encoding in the .trashinfo, and one
        // that is taken in the trash already.
        const QString odd = card + "/DCIM/Prüfung 100% #1.jpg";
        // 300 KiB of non-repeating bytes, so a dropped or repeated block would show.
        const QByteArray bytes = pictureBytes(300 * 1024);
        QVERIFY(write(odd, bytes) && write(card + "/DCIM/a.jpg", "card's a") && write(card + "/DCIM/b.jpg", "b"));
        // A trashed a.jpg already exists, so the card's a.jpg must be given the next free name,
        // a.1.jpg.
        QVERIFY(write(trashFiles() + "/a.jpg", "older a") && write(trashInfo() + "/a.jpg.trashinfo", "[Trash Info]\n"));
        // Kept to check that the trashed copy keeps its modification time.
        const QDateTime modified = QFileInfo(odd).lastModified();
        // One second back, because DeletionDate is parsed below at whole-second precision.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        // The second list names DCIM as a camera folder.
        FileOperations(&ui).deleteFiles({odd, card + "/DCIM/a.jpg"}, {card + "/DCIM"});
        // The card is read before it is unmounted, since the mount point would show an empty
        // folder afterwards.
        const QStringList onCard = tree(card);
        if (mounted)
            PrivateMount::unmount(card);

        QVERIFY2(ui.seen.isEmpty(), qPrintable(ui.seen.join('\n')));
        // Nothing left but the file not deleted; no trash folder on the card.
        QCOMPARE(onCard, (QStringList{"DCIM", "DCIM/b.jpg"}));
        // The exact bytes, under the name the trash had free.
        QCOMPARE(tree(trashFiles()), (QStringList{"Prüfung 100% #1.jpg", "a.1.jpg", "a.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(trashFiles() + "/Prüfung 100% #1.jpg"), bytes);
        QCOMPARE(ArchiveTest::fileBytes(trashFiles() + "/a.1.jpg"), QByteArray("card's a"));
        QCOMPARE(ArchiveTest::fileBytes(trashFiles() + "/a.jpg"), QByteArray("older a"));
        QCOMPARE(QFileInfo(trashFiles() + "/Prüfung 100% #1.jpg").lastModified(), modified);
        // Each .trashinfo gives the original path and the time of deletion.
        const QMap<QString, QString> info = trashInfoOf("Prüfung 100% #1.jpg");
        QCOMPARE(QUrl::fromPercentEncoding(info.value("Path").toLatin1()), odd);
        // Spaces and '#' must appear percent-encoded in Path, not raw.
        QVERIFY2(!info.value("Path").contains(' ') && !info.value("Path").contains('#'),
                 qPrintable(info.value("Path")));
        // The date is parsed in the local-time "yyyy-MM-ddThh:mm:ss" form, without an offset.
        const QDateTime deleted = QDateTime::fromString(info.value("DeletionDate"), "yyyy-MM-ddThh:mm:ss");
        QVERIFY2(deleted.isValid() && deleted >= before && deleted <= QDateTime::currentDateTime(),
                 qPrintable(info.value("DeletionDate")));
        QCOMPARE(QUrl::fromPercentEncoding(trashInfoOf("a.1.jpg").value("Path").toLatin1()), card + "/DCIM/a.jpg");
    }

    // GLib's own reading of the trash: what the desktop's file manager
    // shows and restores from.
    void cameraDeleteListedByGio()
    {
        const QString card = scratch.path() + "/card";
        // No mount here: the card is a plain folder, so this test runs without root.
        QVERIFY(QDir(card).removeRecursively());
        QVERIFY(write(card + "/DCIM/g 1.jpg", pictureBytes(4096)));
        FileOperations(&ui).deleteFiles({card + "/DCIM/g 1.jpg"}, {card + "/DCIM"});
        QVERIFY(!QFile::exists(card + "/DCIM/g 1.jpg"));
        QProcess gio;
        // dbus-run-session gives gio a session bus of its own.
        gio.start("dbus-run-session", {"--", "gio", "trash", "--list"});
        // Missing tools, a timeout after 30 s or a non-zero exit skip the test rather than fail
        // it.
        if (!gio.waitForFinished(30000) || gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0) {
            const QString why = gio.errorString() + " " + QString::fromLocal8Bit(gio.readAllStandardError());
            QSKIP(qPrintable("gio cannot list the trash here (it needs gvfs and a D-Bus session): " + why));
        }
        const QString listed = QString::fromUtf8(gio.readAllStandardOutput());
        // gio lists each item with its original path after a tab.
        QVERIFY2(listed.contains("\t" + card + "/DCIM/g 1.jpg"), qPrintable(listed));
    }

    // Where the copy cannot be made, nothing is removed from the card and
    // one message names each file with the reason.
    void cameraDeleteWithoutRoomInTheTrash_data()
    {
        QTest::addColumn<bool>("homeFull");
        QTest::newRow("home full") << true;
        QTest::newRow("no trash") << false;
    }

    void cameraDeleteWithoutRoomInTheTrash()
    {
        QFETCH(bool, homeFull);
        const QString trash = DesktopTrash::trashFolder();
        const QString card = scratch.path() + "/card";
        QVERIFY(QDir(card).removeRecursively());
        // Two 200 KiB files, each too large for the 64 KiB trash mounted below.
        QVERIFY(write(card + "/DCIM/a.jpg", pictureBytes(200 * 1024)) && write(card + "/DCIM/b.jpg", pictureBytes(200 * 1024)));
        if (homeFull) {
            if (!PrivateMount::problem(NamespaceMarker).isEmpty())
                QSKIP(qPrintable(PrivateMount::problem(NamespaceMarker)));
            QVERIFY(QDir().mkpath(trash));
            // A 64 KiB tmpfs over the trash, so copying either file runs out of space.
            QVERIFY(PrivateMount::mountTmpfs(trash, "size=64k"));
        } else {
            // A file where the trash folder would be: it cannot be made.
            QVERIFY(write(trash, "not a folder"));
        }
        FileOperations(&ui).deleteFiles({card + "/DCIM/a.jpg", card + "/DCIM/b.jpg"}, {card + "/DCIM"});
        // Read before unmounting, since the tmpfs content goes with the mount.
        const QStringList inTrash = homeFull ? tree(trash) : QStringList();
        if (homeFull)
            PrivateMount::unmount(trash);
        else
            QVERIFY(QFile::remove(trash));

        QCOMPARE(tree(card + "/DCIM"), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(card + "/DCIM/a.jpg"), pictureBytes(200 * 1024));
        // Nothing half-copied stays in the trash either.
        QCOMPARE(inTrash, homeFull ? (QStringList{"files", "info"}) : QStringList());
        QCOMPARE(ui.seen.size(), 1);
        const QStringList lines = ui.seen.first().split('\n');
        QCOMPARE(lines.value(0), QString("error|删除|以下项目未能删除："));
        QCOMPARE(lines.size(), 3);
        // The reason is the system's no-space text, or, when the trash cannot be made, its path in
        // native form.
        const QString reason = homeFull ? QString::fromLocal8Bit(strerror(ENOSPC)) : QDir::toNativeSeparators(trash);
        for (int i = 1; i < 3; ++i) {
            QVERIFY2(lines.at(i).startsWith(i == 1 ? "a.jpg: " : "b.jpg: "), qPrintable(lines.at(i)));
            QVERIFY2(lines.at(i).contains(reason), qPrintable(lines.at(i)));
        }
    }

    void deleteThatFailsIsReported()
    {
        // A read-only folder: the files stay, and one message names them.
        if (!PrivateMount::problem(NamespaceMarker).isEmpty())
            QSKIP(qPrintable(PrivateMount::problem(NamespaceMarker)));
        QVERIFY(PrivateMount::mountTmpfs(folder, "size=1m"));
        // Checked only after unmount, so a failed write or remount still leaves no mount behind.
        const bool written = write(folder + "/a.jpg", "a") && write(folder + "/b.jpg", "b")
            && PrivateMount::remountReadOnly(folder);
        FileOperations(&ui).deleteFiles({folder + "/a.jpg", folder + "/b.jpg"}, {});
        const QStringList left = tree(folder);
        PrivateMount::unmount(folder);
        QVERIFY(written);
        QCOMPARE(left, (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(ui.seen.size(), 1);
        QVERIFY(ui.seen.first().startsWith("error|删除|以下项目未能删除：\na.jpg: "));
        QVERIFY(ui.seen.first().contains("\nb.jpg: "));
        // A failed delete must leave nothing in the trash.
        QVERIFY(tree(trashFiles()).isEmpty());
    }

    void deleteFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("plain") << QStringList{"a.jpg", "sub/s.jpg"};
        // Entries the list never showed go with the folder, into the trash.
        QTest::newRow("hidden entries") << QStringList{"a.jpg", ".keep", "sub/.keep", ".cache/c.jpg"};
        // An empty folder goes to the trash too.
        QTest::newRow("empty") << QStringList();
    }

    void deleteFolder()
    {
        QFETCH(QStringList, files);
        QVERIFY(QDir(folder).mkpath("pc"));
        for (const QString &file : files)
            QVERIFY(write(folder + "/pc/" + file, file.toUtf8()));
        const QStringList before = tree(folder + "/pc");
        QVERIFY(FileOperations(&ui).deleteFolder(folder, "pc"));
        QVERIFY(ui.seen.isEmpty());
        QVERIFY(!QFileInfo::exists(folder + "/pc"));
        QVERIFY(QFileInfo(folder).isDir());
        // The whole subtree, hidden entries included, arrives under the folder's name.
        QCOMPARE(tree(trashFiles() + "/pc"), before);
        // A single .trashinfo for the folder, none for its contents.
        QCOMPARE(tree(trashInfo()), QStringList{"pc.trashinfo"});
    }

    void deleteFolderKeepsWhatIsOutside()
    {
        // A linked folder: the link goes, what it points to stays.
        QVERIFY(write(outside + "/keep.jpg", "k"));
        QVERIFY(QFile::link(outside, folder + "/linked"));
        FileOperations operations(&ui);
        QVERIFY(operations.deleteFolder(folder, "linked"));
        // The link is gone, and nothing else has taken its name as a link.
        QVERIFY(!QFileInfo(folder + "/linked").isSymLink());
        QCOMPARE(tree(outside), QStringList{"keep.jpg"});
        // No copy of the linked folder's content reached the trash.
        QVERIFY(tree(DesktopTrash::trashFolder()).filter("keep").isEmpty());
        // Never the album itself or above it.
        for (const QString &name : {".", "..", "", "a/b", "..\\x"})
            QVERIFY(!operations.deleteFolder(folder, name));
        // An empty album path is refused as well.
        QVERIFY(!operations.deleteFolder(QString(), "x"));
        QVERIFY(QFileInfo(folder).isDir());
        // The refusals show no message.
        QVERIFY(ui.seen.isEmpty());
    }
};

// Builds the test main, tied to the same marker that the PrivateMount checks use.
VELK_PRIVATE_MOUNT_TEST_MAIN(TestFileOperationsClass, NamespaceMarker)
#include "tst_fileoperationsclass.moc"
