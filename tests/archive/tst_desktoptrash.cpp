// What a camera delete killed midway leaves in the home trash, and what the
// next start removes of it: only our own leftovers, never another
// program's entries or a complete copy.

#include "testsupport.h"

#include "desktoptrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray info(const QString &original, bool marked)
{
    return "[Trash Info]\nPath=" + QFile::encodeName(original).toPercentEncoding("/")
        + "\nDeletionDate=2026-01-01T10:00:00\n" + (marked ? "X-VELK-CardCopy=true\n" : "");
}

int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

class TestDesktopTrash : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(card.isValid());
        QDir(trash()).removeRecursively();
        QDir(card.path() + "/DCIM").removeRecursively();
        QDir(QDir::homePath() + "/Pictures").removeRecursively();
    }

    void leftoversAtStart_data()
    {
        // In the trash: files/<entry> with fileBytes (null: none) and
        // info/<entry>.trashinfo naming card/<entry> or, when !onCard, a
        // home folder's file; the card's file holds cardBytes (null: none).
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("onCard");
        QTest::addColumn<QByteArray>("cardBytes");
        QTest::addColumn<bool>("removed");

        const QByteArray picture(300000, 'p');
        QTest::newRow("our entry without its file") << QByteArray() << true << true << picture << true;
        QTest::newRow("our entry without file, card file gone") << QByteArray() << true << true << QByteArray() << true;
        QTest::newRow("older entry without file, card file there")
            << QByteArray() << false << true << picture << true;
        QTest::newRow("another program's entry without file")
            << QByteArray() << false << false << picture << false;
        QTest::newRow("another program's entry, card file gone")
            << QByteArray() << false << true << QByteArray() << false;
        QTest::newRow("copy cut short") << picture.left(65536) << false << true << picture << true;
        QTest::newRow("empty copy") << QByteArray("") << true << true << picture << true;
        QTest::newRow("complete copy, card file not yet removed") << picture << true << true << picture << false;
        QTest::newRow("an earlier picture of the same name")
            << QByteArray(1000, 'o') << false << true << picture << false;
        QTest::newRow("a home file's copy") << picture.left(10) << false << false << picture << false;
    }

    void leftoversAtStart()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(bool, marked);
        QFETCH(bool, onCard);
        QFETCH(QByteArray, cardBytes);
        QFETCH(bool, removed);

        const QString name = "IR_0001.jpg";
        const QString original = (onCard ? card.path() + "/DCIM/" : QDir::homePath() + "/Pictures/") + name;
        if (!cardBytes.isNull())
            QVERIFY(write(original, cardBytes));
        const QString infoPath = trash() + "/info/" + name + ".trashinfo";
        const QString filePath = trash() + "/files/" + name;
        QVERIFY(write(infoPath, info(original, marked)));
        if (!fileBytes.isNull())
            QVERIFY(write(filePath, fileBytes));
        // Another program's complete entry beside it stays whatever happens.
        QVERIFY(write(trash() + "/info/other.txt.trashinfo", info(QDir::homePath() + "/other.txt", false)));
        QVERIFY(write(trash() + "/files/other.txt", "other"));

        DesktopTrash::removeLeftovers(onCardCheck());
        QCOMPARE(QFile::exists(infoPath), !removed);
        if (!fileBytes.isNull())
            QCOMPARE(QFile::exists(filePath), !removed);
        if (!cardBytes.isNull())
            QCOMPARE(QFile(original).size(), qint64(cardBytes.size()));
        QVERIFY(QFile::exists(trash() + "/files/other.txt"));
        QVERIFY(QFile::exists(trash() + "/info/other.txt.trashinfo"));
    }

    void hiddenPartCopiesAreRemoved()
    {
        // And an empty entry without its file: a delete killed between
        // making the .trashinfo and writing it.
        QVERIFY(write(trash() + "/info/IR_0009.jpg.trashinfo", ""));
        QVERIFY(write(trash() + "/files/.velk-trash-abc123", "part"));
        QVERIFY(write(trash() + "/files/.hidden-of-someone", "kept"));
        QVERIFY(write(trash() + "/info/.hidden-of-someone.trashinfo", info("/x/.hidden-of-someone", false)));
        DesktopTrash::removeLeftovers(onCardCheck());
        QCOMPARE(QDir(trash() + "/files").entryList(QDir::Files | QDir::Hidden), QStringList{".hidden-of-someone"});
        QCOMPARE(QDir(trash() + "/info").entryList(QDir::Files | QDir::Hidden),
                 QStringList{".hidden-of-someone.trashinfo"});
    }

    void copyLeavesOnlyTheEntry()
    {
        // The folders the copy makes are private; the copy is complete under
        // its own name, and the next start finds nothing to remove.
        const QByteArray bytes(200000, 'c');
        const QString original = card.path() + "/DCIM/IR_0002.jpg";
        QVERIFY(write(original, bytes));
        QString error;
        QVERIFY2(DesktopTrash::copyToTrash(original, &error), qPrintable(error));
        QVERIFY(!QFile::exists(original));
        for (const QString &folder : {trash(), trash() + "/files", trash() + "/info"})
            QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(QDir(trash() + "/files").entryList(QDir::Files | QDir::Hidden), QStringList{"IR_0002.jpg"});
        QFile copy(trash() + "/files/IR_0002.jpg");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QVERIFY(DesktopTrash::removeLeftovers(onCardCheck()).isEmpty());
    }

    void existingTrashFoldersKeepTheirMode()
    {
        QVERIFY(QDir().mkpath(trash() + "/files"));
        QVERIFY(QFile::setPermissions(trash(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup));
        const QString original = card.path() + "/DCIM/IR_0003.jpg";
        QVERIFY(write(original, "x"));
        QVERIFY(DesktopTrash::copyToTrash(original));
        QCOMPARE(modeOf(trash()), 0750);
        QCOMPARE(modeOf(trash() + "/info"), 0700);
    }

private:
    static QString trash() { return DesktopTrash::trashFolder(); }
    std::function<bool(const QString &)> onCardCheck() const
    {
        const QString root = card.path() + "/";
        return [root](const QString &path) { return path.startsWith(root); };
    }

    QTemporaryDir card;
};

VELK_TEST_MAIN(TestDesktopTrash)

#include "tst_desktoptrash.moc"
