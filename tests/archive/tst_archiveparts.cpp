/*
 * Exercises pieces of the archive page one at a time: the clipboard's state after a scripted run
 * of operations, word-end eliding in DynamicLabel, the page's named actions, and its folder
 * buttons. The clipboard test replays the step list from its data table and compares the paths,
 * the mode and whether a paste is offered. The last two tests build a page with
 * ArchiveTest::startPage and hold it in a unique_ptr, so it is deleted when the test returns; they
 * then look up its parts by object name.
 */
#include "testsupport.h"

#include "archiveclipboard.h"
#include "archivetesthelpers.h"
#include "dynamiclabel.h"
#include "pastetask.h"

#include <QAction>

#include <memory>

// The parts the archive page is made of, alone and as the page uses them.
class TestArchiveParts : public QObject
{
    Q_OBJECT

private slots:
    void clipboard_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("offered");
        // Steps: "copy:a,b", "cut:a", "pasted", "drop", "withdraw".
        QTest::newRow("copy") << QStringList{"copy:a,b"} << QStringList{"a", "b"} << 1 << true;
        QTest::newRow("cut after copy") << QStringList{"copy:a", "cut:b"} << QStringList{"b"} << 2 << true;
        QTest::newRow("pasted keeps the mode")
            << QStringList{"cut:a", "pasted"} << QStringList() << 2 << false;
        // "copy:a," splits into "a" and an empty path. The paths are kept as given, but the mode
        // keeps its prior value (0 here) and no paste is offered.
        QTest::newRow("an item without a file offers nothing")
            << QStringList{"copy:a,"} << QStringList{"a", ""} << 0 << false;
        QTest::newRow("a failed take keeps the earlier mode")
            << QStringList{"cut:a", "pasted", "copy:"} << QStringList{""} << 2 << false;
        QTest::newRow("drop") << QStringList{"copy:a", "drop"} << QStringList() << 0 << true;
        QTest::newRow("drop and withdraw")
            << QStringList{"copy:a", "drop", "withdraw"} << QStringList() << 0 << false;
    }

    void clipboard()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, paths);
        QFETCH(int, mode);
        QFETCH(bool, offered);
        ArchiveClipboard clip;
        for (const QString &step : steps) {
            if (step.startsWith("copy:") || step.startsWith("cut:")) {
                // The text after the first colon is split on commas, so an empty list becomes one
                // empty string, not an empty list.
                const QString list = step.section(':', 1);
                clip.take(list.split(','), step.startsWith("copy") ? PasteTask::ModeCopy : PasteTask::ModeCut);
            } else if (step == "pasted") {
                clip.pasted();
            } else if (step == "drop") {
                clip.drop();
            } else {
                clip.withdrawOffer();
            }
        }
        QCOMPARE(clip.paths(), paths);
        QCOMPARE(int(clip.mode()), mode);
        QCOMPARE(clip.offersPaste(), offered);
    }

    void elideAtWordEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("fits") << "north wall" << 400;
        QTest::newRow("two words") << "north wall" << 0;
        QTest::newRow("many words") << "Pipe joint on the north wall behind the boiler room" << 120;
        QTest::newRow("spaces in a row") << "Pipe   joint   north   wall" << 80;
        QTest::newRow("one long word") << QString(60, 'x') << 80;
        QTest::newRow("a long word first") << QString(60, 'x') + " wall" << 80;
        QTest::newRow("Chinese without spaces") << QString::fromUtf8("北墙管道接头锅炉房后面二楼左侧") << 60;
    }

    // Whatever the label draws fits, and a cut text ends after a whole word.
    void elideAtWordEnd()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        const QFontMetrics metrics(QApplication::font());
        const QString shown = DynamicLabel::elideAtWordEnd(metrics, text, width);
        // A text that fits must come back unchanged, and nothing more is checked for it.
        if (metrics.horizontalAdvance(text) <= width) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown != text);
        // The bound is the wider of the width and one ellipsis, since even at width 0 the label
        // may draw a lone ellipsis.
        QVERIFY2(metrics.horizontalAdvance(shown) <= qMax(width, metrics.horizontalAdvance(QChar(0x2026))),
                 qPrintable(shown));
        // Strips the trailing character. The guard is there because chopped needs at least one
        // character.
        const QString head = shown.isEmpty() ? QString() : shown.chopped(1);
        // If what is shown is only an ellipsis, the head is empty, and the case falls to the
        // middle-elide comparison. The Chinese row, which has no spaces to cut after, is expected
        // to end up there too.
        if (shown.endsWith(QChar(0x2026)) && !head.isEmpty() && text.startsWith(head)) {
            // Cut after a word: what follows in the text is a space.
            QCOMPARE(text.at(head.size()), QLatin1Char(' '));
        } else {
            // No whole word fits: the middle goes, as without the option.
            QCOMPARE(shown, metrics.elidedText(text, Qt::ElideMiddle, width));
        }
    }

    // The page's actions are found by their names, and the menus and the
    // page's accessors hand out the same objects.
    void actionsByName()
    {
        std::unique_ptr<ImageSys> page(ArchiveTest::startPage());
        QVERIFY(page);
        // Each of the nine file-list actions must be found both by object name and through
        // fileListAction, and must carry some text.
        const QStringList fileKeys{"all", "copy", "paste", "cut", "del", "rename",
                                   "allcancel", "explorerShow", "export"};
        for (const QString &key : fileKeys) {
            auto *action = page->findChild<QAction *>(key);
            QVERIFY2(action, qPrintable(key));
            QCOMPARE(page->fileListAction(key), action);
            QVERIFY(!action->text().isEmpty());
        }
        for (const QString &key : {QStringLiteral("newFolder"), QStringLiteral("refresh")}) {
            auto *action = page->findChild<QAction *>(key);
            QVERIFY2(action, qPrintable(key));
            QCOMPARE(page->folderAreaAction(key), action);
        }
        QCOMPARE(page->findChild<QAction *>("del")->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(page->findChild<QAction *>("refresh")->shortcut(), QKeySequence(Qt::Key_F5));
    }

    // A folder is known by its button, whatever its name looks like.
    void folderOfEachButton()
    {
        const QString album = albumFolderPath();
        // Names mixing case, a slash, non-ASCII text and leading spaces. Each slash becomes an
        // underscore before the folder is made, because mkpath would otherwise create a nested
        // folder.
        const QStringList names{"DataBaSe", "a/b", QString::fromUtf8("相册 2"), "  spaced"};
        for (const QString &name : names)
            QDir(album).mkpath(QString(name).replace('/', '_'));
        std::unique_ptr<ImageSys> page(ArchiveTest::startPage());
        QVERIFY(page);
        const QList<QAbstractButton *> buttons = page->pcFolderButtons()->buttons();
        QStringList seen;
        for (QAbstractButton *button : buttons) {
            auto *folder = qobject_cast<FolderButton *>(button);
            QVERIFY(folder);
            QVERIFY(QFileInfo(album + '/' + folder->folderName()).isDir());
            seen << folder->folderName();
            button->click();
            // A click makes that folder current, and the stored path ends with a slash after the
            // folder name.
            QCOMPARE(page->currentFolder(), currentFolderPath() + '/' + folder->folderName() + '/');
            QCOMPARE(page->currentFolderButtonName(), folder->folderName());
        }
        for (const QString &name : names)
            QVERIFY2(seen.contains(QString(name).replace('/', '_')), qPrintable(name));
    }
};

VELK_TEST_MAIN(TestArchiveParts)
#include "tst_archiveparts.moc"
