/*
 * Drives the archive page through the keys, the trash and drag and drop a desktop user expects.
 * One page is started in initTestCase and kept for the whole run. Before each test, init rebuilds
 * the album so that folder A holds three pictures, folder B is empty, and A is listed with the
 * list focused. Any dialog a step will open is answered ahead of time with
 * TestSupport::answerNextModal, so the handler must be registered before the key or drop that
 * opens the dialog. The camera cases mount a tmpfs card, and they skip when PrivateMount::problem
 * reports a reason.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "desktoptrash.h"
#include "dynamiclabel.h"
#include "folderbutton.h"
#include "privatemount.h"
#include "resultlistdialog.h"
#include "zanfolderbtnitem.h"
#include "zanfolderbtntree.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

// The archive page as a desktop user expects it: keys, the trash, drag and
// drop. The camera cases mount a small tmpfs as the camera's card, inside a
// private mount namespace.
namespace {

// Shared by the skip check in each camera case and by the test main at the end of the file, so
// both name the same namespace setup.
const char *const NamespaceMarker = "VELK_DESKTOPCONVENTIONS_NAMESPACE";

// Records what a dialog showed, so a test can check the text after the handler has already closed
// the box.
struct BoxSeen
{
    QString title;
    QString text;
};

// One mounted camera card holding DCIM/sys.ini.
class CameraCard
{
public:
    bool mount()
    {
        // The && short-circuits: if the temporary folder is invalid, mountTmpfs is never called
        // and mounted stays false.
        mounted = dir.isValid()
            && PrivateMount::mountTmpfs(dir.path(), QStringLiteral("size=16m"), QStringLiteral("velkcard"));
        return mounted && QDir(dir.path()).mkpath(QStringLiteral("DCIM"))
            && FixtureWriter::writeBytes(dcim() + QStringLiteral("/sys.ini"), "[Q4815]\nversion=1\n");
    }
    // Unmounts only what mount() mounted. The QTemporaryDir member is destroyed after this body
    // runs, so the folder is removed only once it is no longer a mount point.
    ~CameraCard()
    {
        if (mounted)
            PrivateMount::unmount(dir.path());
    }
    QString root() const { return dir.path(); }
    QString dcim() const { return dir.path() + QStringLiteral("/DCIM"); }

private:
    QTemporaryDir dir;
    bool mounted = false;
};

} // namespace

class TestDesktopConventions : public QObject
{
    Q_OBJECT

private:
    // Owned by the test: created once in initTestCase and deleted in cleanupTestCase. Its state
    // lives on from test to test, while init only resets the files and the listing.
    ImageSys *page = nullptr;
    // The page's folder path as read at start. init wipes it and builds it again before every
    // test.
    QString album;
    // Holds drop sources and opened folders away from the album. Some tests also make it the
    // working folder, to catch stray files/ and info/ folders.
    QTemporaryDir outside;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QToolButton *tool(const char *name) const { return page->findChild<QToolButton *>(name); }
    QString trash() const { return DesktopTrash::trashFolder(); }

    void writePictures(const QString &folder, const QStringList &names)
    {
        QVERIFY(ArchiveTest::writePictures(folder, names));
    }

    FolderButton *pcButton(const QString &name) const { return ArchiveTest::pcButton(page, name); }

    // Calls the page's on_pcUpData_clicked slot by name, then clicks the named folder button as a
    // user would. The listed folder is expected with a trailing slash, e.g. album + "/A/".
    void listPcFolder(const QString &name)
    {
        QMetaObject::invokeMethod(page, "on_pcUpData_clicked");
        FolderButton *button = pcButton(name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(page->currentFolder(), album + "/" + name + "/");
        focusList();
    }

    // The keys act where the user works: in the list. A dialog closed
    // before may have left another window active.
    void focusList()
    {
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        // Focus arrives through the event loop, so the check below waits instead of testing it
        // once.
        list()->setFocus();
        QTRY_VERIFY(list()->hasFocus());
    }

    // Takes an int so that data columns stored as int, such as takeKey and enterKey, can be passed
    // straight through.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(list(), Qt::Key(key), modifiers);
    }

    // Moves to the first thumbnail by key, as a user starts in a list.
    void goToFirst()
    {
        QVERIFY(list()->count() > 0);
        // With more than one thumbnail, End first makes Home a real move to row 0, even when row 0
        // was already current. The checks below then show that the key itself selected the item.
        key(Qt::Key_End);
        key(Qt::Key_Home);
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(list()->item(0)->isSelected());
    }

    // Sends a whole drag (enter, move, drop) of files to widget at pos.
    Qt::DropAction drop(QWidget *widget, const QPoint &pos, const QStringList &files,
                        Qt::KeyboardModifiers modifiers)
    {
        // Lives on the stack through all three events, which refer to it rather than own it.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // Each stage stops at the first refusal and returns IgnoreAction, so callers cannot tell
        // which stage refused. Otherwise the result is the action the target set on the drop
        // event.
        QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDragMoveEvent move(pos, actions, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &move);
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent dropEvent(pos, actions, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &dropEvent);
        return dropEvent.isAccepted() ? dropEvent.dropAction() : Qt::IgnoreAction;
    }

    // A ResultListDialog is accepted whatever button was asked for. A QMessageBox must offer the
    // requested button, or the handler fails the test.
    void answerBox(BoxSeen *seen, QMessageBox::StandardButton button)
    {
        TestSupport::answerNextModal([seen, button](QWidget *modal) {
            // A report that lists files comes in a box that scrolls.
            if (auto *list = qobject_cast<ResultListDialog *>(modal)) {
                seen->title = list->windowTitle();
                seen->text = list->text();
                list->accept();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seen->title = box->windowTitle();
            seen->text = box->text();
            QVERIFY(box->button(button));
            box->button(button)->click();
        });
    }

    // No modal dialog shows up within a moment.
    bool noModalFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls every 20 ms and stops at the first active modal widget, so noModalFor(300) looks
        // about fifteen times.
        while (clock.elapsed() < ms) {
            if (QApplication::activeModalWidget())
                return false;
            QTest::qWait(20);
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        page = ArchiveTest::startPage();
        QVERIFY(page);
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        // currentFolderPath() is a free function. Its value at start becomes the album that every
        // later test rebuilds.
        album = currentFolderPath();
        QVERIFY(outside.isValid());
    }

    void cleanupTestCase() { delete page; }

    void init()
    {
        QVERIFY(QDir(album).removeRecursively());
        QVERIFY(QDir().mkpath(album));
        // With XDG_DATA_HOME unset and ~/.local removed, the trash falls back to
        // ~/.local/share/Trash, and every test finds it missing and empty.
        qunsetenv("XDG_DATA_HOME");
        QDir(QDir::homePath() + "/.local").removeRecursively();
        writePictures(album + "/A", {"a1.jpg", "a2.jpg", "a3.jpg"});
        QVERIFY(QDir().mkpath(album + "/B"));
        listPcFolder("A");
        // Every test starts here: A listed with a1, a2 and a3, and B an empty folder beside it.
        QCOMPARE(list()->count(), 3);
    }

    // ------------------------------------------------------------ keys

    void selectAllAndEscape()
    {
        // Ctrl+A selects all three thumbnails and wakes the four file buttons. Escape clears the
        // selection and puts copy back to sleep.
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list()->selectedItems().size(), 3);
        for (const char *name : {"toolButton_copy", "toolButton_cut", "toolButton_del", "toolButton_rename"})
            QVERIFY2(tool(name)->isEnabled(), name);
        key(Qt::Key_Escape);
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!tool("toolButton_copy")->isEnabled());
    }

    void arrowKeysMoveAsClicks()
    {
        // From row 0, Right lands on row 1 and selects only that item. Shift+Right then extends
        // the selection to two items.
        goToFirst();
        key(Qt::Key_Right);
        QCOMPARE(list()->currentRow(), 1);
        QCOMPARE(list()->selectedItems(), QList<QListWidgetItem *>{list()->item(1)});
        // The details follow and the file buttons wake, as after a click.
        QCOMPARE(page->findChild<DynamicLabel *>("messName")->rawText(), list()->item(1)->text());
        QVERIFY(tool("toolButton_del")->isEnabled());
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(list()->selectedItems().size(), 2);
    }

    void copyCutPasteByKeys_data()
    {
        // Stored as int so the key can be fetched and handed to key(). sourcesStay is true for a
        // copy and false for a cut.
        QTest::addColumn<int>("takeKey");
        QTest::addColumn<bool>("sourcesStay");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << true;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << false;
    }

    void copyCutPasteByKeys()
    {
        QFETCH(int, takeKey);
        QFETCH(bool, sourcesStay);
        key(Qt::Key_A, Qt::ControlModifier);
        key(takeKey, Qt::ControlModifier);
        // All three selected paths sit on the page's clipboard, and paste is enabled before folder
        // B is listed.
        QCOMPARE(page->clipboard().size(), 3);
        QVERIFY(tool("toolButton_paste")->isEnabled());

        listPcFolder("B");
        key(Qt::Key_V, Qt::ControlModifier);
        // Waits, because the pasted names appear in the list only after the paste has finished.
        QTRY_COMPARE(ArchiveTest::shownNames(list()).size(), 3);
        for (const QString &name : {"a1.jpg", "a2.jpg", "a3.jpg"}) {
            QVERIFY(QFile::exists(album + "/B/" + name));
            QCOMPARE(QFile::exists(album + "/A/" + name), sourcesStay);
        }
        // The paste button is off again, and so is its key: no error box.
        QVERIFY(!tool("toolButton_paste")->isEnabled());
        key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(noModalFor(300));
    }

    // Items selected in code, with no click, leave the buttons off. Delete, Ctrl+C and F2 must
    // then open nothing, touch no file and leave the clipboard empty.
    void keysOfDisabledButtonsDoNothing()
    {
        // Selected by the program, never clicked: the buttons are off.
        list()->item(0)->setSelected(true);
        QVERIFY(!tool("toolButton_del")->isEnabled());
        key(Qt::Key_Delete);
        key(Qt::Key_C, Qt::ControlModifier);
        key(Qt::Key_F2);
        QVERIFY(noModalFor(300));
        QCOMPARE(ArchiveTest::allEntries(album + "/A").size(), 3);
        QVERIFY(page->clipboard().isEmpty());
    }

    void f2Renames()
    {
        goToFirst();
        const QString first = list()->item(0)->text();
        // Registered before F2 so it is ready when the input dialog opens. The name is given
        // without an extension and the file comes out as renamed.jpg.
        TestSupport::answerNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            dialog->setTextValue("renamed");
            dialog->accept();
        });
        key(Qt::Key_F2);
        QTRY_VERIFY(QFile::exists(album + "/A/renamed.jpg"));
        QVERIFY(!QFile::exists(album + "/A/" + first));
    }

    void enterOpensForAnalysis_data()
    {
        QTest::addColumn<int>("enterKey");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterOpensForAnalysis()
    {
        QFETCH(int, enterKey);
        // The spy counts imageSysAnalysis emissions. The first Enter comes before anything is
        // chosen, so it must emit nothing.
        QSignalSpy spy(page, &ImageSys::imageSysAnalysis);
        key(enterKey);
        QCOMPARE(spy.count(), 0);   // nothing chosen yet
        goToFirst();
        key(Qt::Key_Right);
        key(enterKey);
        QCOMPARE(spy.count(), 1);
        // The first argument is the path kept in the item's WhatsThisRole. The second is compared
        // with the same text CameraCard writes as the section of sys.ini.
        QCOMPARE(spy.at(0).at(0).toString(), list()->item(1)->data(Qt::WhatsThisRole).toString());
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Q4815"));
    }

    void ctrlOOpensAFolder()
    {
        const QString other = outside.path() + "/opened";
        writePictures(other, {"o.jpg"});
        // The file dialog is answered by setting its folder and calling its accept slot through
        // the meta-object. The page then reports the folder without a trailing slash.
        TestSupport::answerNextModal([other](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->setDirectory(other);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        key(Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(page->currentFolder(), other);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"o.jpg"});
    }

    void f5LooksAgain()
    {
        // Fresh is made after the listing, so it has no button until F5 looks again.
        QVERIFY(QDir().mkpath(album + "/Fresh"));
        QVERIFY(!pcButton("Fresh"));
        key(Qt::Key_F5);
        QTRY_VERIFY(pcButton("Fresh"));
    }

    void keysLiveOnThePageOnly()
    {
        // A widget outside the page has the focus: the page's keys sleep.
        QWidget other;
        // Ctrl+A goes to a separate top-level window and must select nothing on the page. The page
        // is made active again afterwards for the tests that follow.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(list()->selectedItems().isEmpty());
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
    }

    void menusShowTheKeys_data()
    {
        // Each row maps a menu action name to the key it should show, e.g. "del" to Delete.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("all") << "all" << QKeySequence(QKeySequence::SelectAll);
        QTest::newRow("copy") << "copy" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("cut") << "cut" << QKeySequence(QKeySequence::Cut);
        QTest::newRow("paste") << "paste" << QKeySequence(QKeySequence::Paste);
        QTest::newRow("del") << "del" << QKeySequence(Qt::Key_Delete);
        QTest::newRow("rename") << "rename" << QKeySequence(Qt::Key_F2);
        QTest::newRow("allcancel") << "allcancel" << QKeySequence(Qt::Key_Escape);
        QTest::newRow("refresh") << "refresh" << QKeySequence(Qt::Key_F5);
    }

    void menusShowTheKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        // The name is looked up in the file list's menu first, then in the folder area's menu.
        QAction *menuAction = page->fileListAction(action) ? page->fileListAction(action)
                                                           : page->folderAreaAction(action);
        QVERIFY(menuAction);
        QCOMPARE(menuAction->shortcut(), keys);
        // The key must be shown in the context menu itself, not just work as a shortcut.
        QVERIFY(menuAction->isShortcutVisibleInContextMenu());
    }

    // ------------------------------------------------------------ trash

    void deleteGoesToTheTrash_data()
    {
        // One row leaves XDG_DATA_HOME unset and one points it at ~/xdg-data; init unsets it again
        // before the next test.
        QTest::addColumn<bool>("xdgDataHome");
        QTest::newRow("HOME without .local/share") << false;
        QTest::newRow("XDG_DATA_HOME set") << true;
    }

    void deleteGoesToTheTrash()
    {
        QFETCH(bool, xdgDataHome);
        const QString data = QDir::homePath() + "/xdg-data";
        QDir(data).removeRecursively();
        if (xdgDataHome)
            qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        // For example, with HOME=/h and no variable this is /h/.local/share/Trash, and with the
        // variable it is /h/xdg-data/Trash. The folder does not exist yet, so the delete has to
        // create it.
        const QString expected = (xdgDataHome ? data : QDir::homePath() + "/.local/share") + "/Trash";
        QCOMPARE(trash(), expected);
        QVERIFY(!QFileInfo::exists(expected));
        // Qt falls back to files/ and info/ below the working folder.
        const QString working = QDir::currentPath();
        // Working inside outside means any files/ or info/ folder made relative to the working
        // folder would show up there. The two checks near the end look for exactly that.
        QVERIFY(QDir::setCurrent(outside.path()));

        goToFirst();
        const QString name = list()->item(0)->text();
        const QByteArray bytes = ArchiveTest::fileBytes(album + "/A/" + name);
        key(Qt::Key_Delete);   // no question on the PC
        QTRY_COMPARE(list()->count(), 2);
        QVERIFY(!QFile::exists(album + "/A/" + name));
        // The bytes are unchanged in files/, and the .trashinfo names the original absolute path
        // and a deletion date.
        QCOMPARE(ArchiveTest::fileBytes(expected + "/files/" + name), bytes);
        QFile info(expected + "/info/" + name + ".trashinfo");
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QByteArray infoText = info.readAll();
        QVERIFY(infoText.contains("[Trash Info]"));
        QVERIFY2(infoText.contains("Path=" + (album + "/A/" + name).toUtf8()), infoText.constData());
        QVERIFY(infoText.contains("DeletionDate="));
        QVERIFY(!QFileInfo::exists(outside.path() + "/files"));
        QVERIFY(!QFileInfo::exists(outside.path() + "/info"));
        QVERIFY(QDir::setCurrent(working));
    }

    void folderDeleteGoesToTheTrash()
    {
        // A hidden file and a subfolder check that the whole tree of B moves to the trash, not
        // just the visible pictures.
        QVERIFY(FixtureWriter::writeBytes(album + "/B/.hidden", "h"));
        writePictures(album + "/B/sub", {"s.jpg"});
        // Deleting through the folder button's own "del" action, not a key, removes its button
        // once done.
        pcButton("B")->action("del")->trigger();
        QTRY_VERIFY(!pcButton("B"));
        QVERIFY(!QFileInfo::exists(album + "/B"));
        // The whole folder, hidden entries too: the trash can give it back.
        QCOMPARE(ArchiveTest::fileBytes(trash() + "/files/B/.hidden"), QByteArray("h"));
        QVERIFY(QFile::exists(trash() + "/files/B/sub/s.jpg"));
        QVERIFY(QFile::exists(trash() + "/info/B.trashinfo"));
        // The listed folder shows again.
        QCOMPARE(list()->count(), 3);
    }

    void trashThatCannotBeMadeKeepsTheFile()
    {
        // XDG_DATA_HOME below a file: no trash folder can be made there.
        QVERIFY(FixtureWriter::writeBytes(QDir::homePath() + "/not-a-folder", "x"));
        qputenv("XDG_DATA_HOME", QDir::homePath().toLocal8Bit() + "/not-a-folder/data");
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(outside.path()));
        goToFirst();
        const QString name = list()->item(0)->text();
        BoxSeen seen;
        answerBox(&seen, QMessageBox::Ok);
        key(Qt::Key_Delete);
        // The delete reports through a box that names the file. The file stays in A, all three
        // stay listed, and nothing is made in the working folder.
        QTRY_VERIFY(!seen.text.isEmpty());
        QVERIFY2(seen.text.contains(name), qPrintable(seen.text));
        QVERIFY(QFile::exists(album + "/A/" + name));
        QCOMPARE(list()->count(), 3);
        QVERIFY(!QFileInfo::exists(outside.path() + "/files"));
        QVERIFY(QDir::setCurrent(working));
    }

    // ------------------------------------------------------------ drag and drop

    void dragOutGivesFileUrls()
    {
        // The view's static layout must not have switched dragging off.
        QVERIFY(list()->dragEnabled());
        // Drops land on the viewport, so the viewport must accept them.
        QVERIFY(list()->viewport()->acceptDrops());
        key(Qt::Key_A, Qt::ControlModifier);
        const QModelIndexList indexes = list()->selectionModel()->selectedIndexes();
        // mimeData hands back a new object that the caller owns, so unique_ptr frees it.
        std::unique_ptr<QMimeData> data(list()->model()->mimeData(indexes));
        QVERIFY(data);
        QVERIFY(data->hasFormat("text/uri-list"));
        QStringList files;
        for (const QUrl &url : data->urls())
            files << url.toLocalFile();
        // Sorted because the order of the selected indexes is not fixed.
        files.sort();
        QCOMPARE(files, QStringList({album + "/A/a1.jpg", album + "/A/a2.jpg", album + "/A/a3.jpg"}));
    }

    void dropOnTheList_data()
    {
        // Stored as int to travel through the data table. No modifier should copy, and Shift
        // should move.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("action");
        QTest::newRow("copy") << int(Qt::NoModifier) << int(Qt::CopyAction);
        QTest::newRow("Shift: move") << int(Qt::ShiftModifier) << int(Qt::MoveAction);
    }

    void dropOnTheList()
    {
        QFETCH(int, modifiers);
        QFETCH(int, action);
        const QString source = outside.path() + "/drop";
        QDir(source).removeRecursively();
        writePictures(source, {"d1.jpg", "d2.jpg"});
        const QStringList files{source + "/d1.jpg", source + "/d2.jpg"};
        QCOMPARE(int(drop(list()->viewport(), QPoint(20, 20), files, Qt::KeyboardModifiers(modifiers))),
                 action);
        // Three pictures plus two dropped makes five.
        QTRY_COMPARE(list()->count(), 5);
        for (const QString &name : {"d1.jpg", "d2.jpg"}) {
            QVERIFY(QFile::exists(album + "/A/" + name));
            QCOMPARE(QFile::exists(source + "/" + name), action == Qt::CopyAction);
        }
        // No entry whose name contains .velk-paste may remain in A after the paste.
        QVERIFY(ArchiveTest::allEntries(album + "/A").filter(".velk-paste").isEmpty());
    }

    void dropGoesThroughThePaste()
    {
        // A name taken in the target asks the paste's question.
        const QString source = outside.path() + "/same";
        writePictures(source, {"a1.jpg"});
        const QByteArray old = ArchiveTest::fileBytes(album + "/A/a1.jpg");
        BoxSeen seen;
        // The handler clicks the button with this exact label. The result is expected as
        // a1_N1.jpg, while the old a1.jpg keeps its bytes.
        TestSupport::answerNextModal([&seen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seen.text = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QString::fromUtf8("新建"))
                    button->click();
            }
        });
        drop(list()->viewport(), QPoint(20, 20), {source + "/a1.jpg"}, Qt::NoModifier);
        QTRY_VERIFY(QFile::exists(album + "/A/a1_N1.jpg"));
        QCOMPARE(seen.text, QString::fromUtf8("存在重名文件，是否覆盖?"));
        QCOMPARE(ArchiveTest::fileBytes(album + "/A/a1.jpg"), old);
    }

    void dropOnAFolderButton()
    {
        const QString source = outside.path() + "/tofolder";
        writePictures(source, {"f.jpg"});
        FolderButton *button = pcButton("B");
        QWidget *area = button->parentWidget();
        const QPoint pos = button->geometry().center();
        // Sent to the buttons' parent area at B's centre with Shift, the drop moves f.jpg into B.
        QCOMPARE(int(drop(area, pos, {source + "/f.jpg"}, Qt::ShiftModifier)), int(Qt::MoveAction));
        QTRY_VERIFY(QFile::exists(album + "/B/f.jpg"));
        QVERIFY(!QFile::exists(source + "/f.jpg"));
        // Beside the buttons there is no folder to take it.
        writePictures(source, {"g.jpg"});
        // Near the area's bottom-left corner no button is hit, so the drop is refused.
        QCOMPARE(int(drop(area, QPoint(2, area->height() - 2), {source + "/g.jpg"}, Qt::NoModifier)),
                 int(Qt::IgnoreAction));
        // The listed folder stays listed.
        QCOMPARE(page->currentFolder(), album + "/A/");
    }

    // Three drops that should do nothing: A's own files onto A's list, the same files onto A's
    // button with Shift, and a folder onto the list. Within 400 ms no box may show, A stays
    // unchanged, and B stays a folder.
    void ownFilesOnTheirOwnFolderAndFoldersDoNothing()
    {
        const QStringList own{album + "/A/a1.jpg", album + "/A/a2.jpg"};
        drop(list()->viewport(), QPoint(20, 20), own, Qt::NoModifier);
        drop(pcButton("A")->parentWidget(), pcButton("A")->geometry().center(), own, Qt::ShiftModifier);
        // A folder is not a file to paste.
        drop(list()->viewport(), QPoint(20, 20), {album + "/B"}, Qt::NoModifier);
        QVERIFY(noModalFor(400));
        QCOMPARE(ArchiveTest::allEntries(album + "/A"), QStringList({"a1.jpg", "a2.jpg", "a3.jpg"}));
        QVERIFY(QFileInfo(album + "/B").isDir());
    }

    // ------------------------------------------------------------ camera card

    void cameraDeletesIntoTheHomeTrash()
    {
        // A non-empty reason means the private mount namespace is not available, so the test skips
        // with that reason.
        const QString problem = PrivateMount::problem(NamespaceMarker);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        CameraCard card;
        QVERIFY(card.mount());
        writePictures(card.dcim(), {"c1.jpg", "c2.jpg", "c3.jpg", "c4.jpg"});
        // The page is handed the card through folderInit_K41 and then lists DCIM with a trailing
        // slash.
        page->folderInit_K41(1, "Q4815");
        QTRY_COMPARE(page->currentFolder(), card.dcim() + "/");
        QCOMPARE(list()->count(), 4);
        focusList();

        // The key asks once, naming the count; No keeps the pictures.
        key(Qt::Key_A, Qt::ControlModifier);
        BoxSeen seen;
        answerBox(&seen, QMessageBox::No);
        key(Qt::Key_Delete);
        QTRY_VERIFY(!seen.text.isEmpty());
        // The question must name the count: all four pictures are selected.
        QVERIFY2(seen.text.contains("4"), qPrintable(seen.text));
        QCOMPARE(list()->count(), 4);

        focusList();
        goToFirst();
        // Reset so that the "1" check reads only the second box, not text left from the first.
        seen = BoxSeen();
        answerBox(&seen, QMessageBox::Yes);
        key(Qt::Key_Delete);
        QTRY_COMPARE(list()->count(), 3);
        QVERIFY(seen.text.contains("1"));

        // The tool button asks nothing.
        focusList();
        goToFirst();
        tool("toolButton_del")->click();
        QTRY_COMPARE(list()->count(), 2);

        // Opened through the folder dialog, the card is still the card.
        ArchiveTest::openFolderByDialog(page, card.dcim());
        // Opened through the dialog, the folder is reported without a trailing slash.
        QTRY_COMPARE(page->currentFolder(), card.dcim());
        focusList();
        goToFirst();
        // seen is not reset here, because only the picture count is checked afterwards.
        answerBox(&seen, QMessageBox::Yes);
        key(Qt::Key_Delete);
        QTRY_COMPARE(list()->count(), 1);

        // The three went to the home trash; no trash folder on the card.
        QCOMPARE(ArchiveTest::allEntries(card.root()), QStringList{"DCIM"});
        QCOMPARE(ArchiveTest::allEntries(card.dcim()).size(), 2);   // sys.ini and one picture
        QCOMPARE(ArchiveTest::allEntries(trash() + "/files").size(), 3);
        QCOMPARE(ArchiveTest::allEntries(trash() + "/info").size(), 3);
    }

    void dropOnACameraFolderCopiesOntoTheCard()
    {
        const QString problem = PrivateMount::problem(NamespaceMarker);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        CameraCard card;
        QVERIFY(card.mount());
        page->folderInit_K41(1, "Q4815");
        // Waits until the card shows up as one camera folder, then lists A again so its a1.jpg can
        // be dragged.
        QTRY_COMPARE(page->cameraFolders().size(), 1);
        listPcFolder("A");
        auto *tree = page->findChild<ZanFolderBtnTree *>("folderBtnTree");
        QAbstractButton *allPhotos = tree->itemAt(0)->buttonGroup()->buttons().value(0);
        QVERIFY(allPhotos);
        // The drop is sent to the tree, so the first item's first button centre is mapped into the
        // tree's coordinates.
        const QPoint pos = allPhotos->mapTo(tree, allPhotos->rect().center());
        QCOMPARE(int(drop(tree, pos, {album + "/A/a1.jpg"}, Qt::NoModifier)), int(Qt::CopyAction));
        QTRY_VERIFY(QFile::exists(card.dcim() + "/a1.jpg"));
        QVERIFY(QFile::exists(album + "/A/a1.jpg"));
        // A drop with no modifier copies: a1.jpg lands on the card beside sys.ini and stays in A.
        QCOMPARE(ArchiveTest::allEntries(card.dcim()), QStringList({"a1.jpg", "sys.ini"}));
    }
};

// The same marker as the camera cases' skip check is handed to the main macro.
VELK_PRIVATE_MOUNT_TEST_MAIN(TestDesktopConventions, NamespaceMarker)

#include "tst_desktopconventions.moc"
