/*
 * Drives the archive page (ImageSys) through its file and folder operations, using a scratch DCIM
 * folder as the camera side and the album folder as the PC side. Before each test, init resets
 * both folders. Tests list folders by clicking their FolderButtons and call the page's slots by
 * name through the meta-object system. Each modal box, input dialog or popup menu is answered by a
 * TestSupport hook that must be registered before the slot that opens it runs. Results are checked
 * on disk, in the trash folder DesktopTrash reports, and in the list widget; folder URLs the page
 * opens are caught by routing the "file" scheme to a UrlSink.
 */
#include "testsupport.h"

#include "archiveoptions.h"
#include "archivetesthelpers.h"
#include "desktoptrash.h"
#include "dynamiclabel.h"
#include "folderbutton.h"
#include "pastetask.h"
#include "waitingbox.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDirIterator>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Records the folders the page asks the desktop to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Every URL passed to open, in call order; init clears it, so each test sees only the URLs it
    // caused.
    QList<QUrl> urls;
public slots:
    // Reached by name through QDesktopServices::setUrlHandler, so it must stay a slot with exactly
    // this name and signature.
    void open(const QUrl &url) { urls << url; }
};

// Filled inside answerBox's callback while the box is still open, so a test can check the box's
// title and text after the slot that showed it returns.
struct BoxSeen
{
    QString title;
    QString text;
};

} // namespace

// One page serves every test function: it is made in initTestCase and deleted in cleanupTestCase,
// so page state that init does not reset, such as the clipboard, carries from one test into the
// next.
class TestFileOperations : public QObject
{
    Q_OBJECT

private:
    // Owned by the test and deleted in cleanupTestCase.
    ImageSys *page = nullptr;
    // Holds the camera folder, links and outside files; init resets only DCIM inside it, so each
    // test removes whatever else it puts here.
    QTemporaryDir scratch;
    UrlSink sink;
    QString camera;   // stands in for a camera's DCIM folder
    // Set once from albumFolderPath(); init empties it before each test and remakes its "pc"
    // folder.
    QString album;

    // Looked up by object name on each call, so it returns null if the page has no child with that
    // name.
    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QToolButton *pasteButton() const { return page->findChild<QToolButton *>("toolButton_paste"); }
    // With no connection type given and the page in this thread, the slot runs before invokeMethod
    // returns. The bool result is not checked, so a misspelled slot name runs nothing.
    void call(const char *slot) { QMetaObject::invokeMethod(page, slot); }

    void writePictures(const QString &folder, const QStringList &names)
    {
        // A failed QVERIFY only returns from this helper; the failure is still recorded, but the
        // calling test carries on.
        QVERIFY(ArchiveTest::writePictures(folder, names));
    }

    FolderButton *pcButton(const QString &name) const { return ArchiveTest::pcButton(page, name); }

    // Rebuilds the folder buttons from the album on disk. As clipboardStates shows, it also leaves
    // no folder listed.
    void refreshPcList() { call("on_pcUpData_clicked"); }

    // Refreshes first so that a folder made on disk since the last refresh has a button. Clicking
    // the button then lists that folder.
    void listPcFolder(const QString &name)
    {
        refreshPcList();
        FolderButton *button = pcButton(name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // A folder listed from its button is recorded with a trailing slash, e.g. album + "/pc/".
        // A folder opened by dialog has none (see pasteIntoDialogFolderLandsInside).
        QCOMPARE(page->currentFolder(), album + "/" + name + "/");
    }

    // Answers the next message box with the given button, noting it.
    void answerBox(BoxSeen *seen, const QString &button)
    {
        // Button texts are matched exactly against the given string. The hook answers only the
        // next modal, so each box a slot shows needs its own answerBox or clickInNextMessageBox
        // registered in advance.
        TestSupport::answerNextModal([seen, button](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seen->title = box->windowTitle();
            seen->text = box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            // Rejecting before failing ends the box's own event loop, so the page's slot can
            // return instead of waiting on an open box.
            box->reject();
            QFAIL("no such button");
        });
    }

    // Answers the next input dialog with text (or cancels when null).
    void answerInput(const QString &text, QString *title = nullptr, QString *label = nullptr,
                     QString *shown = nullptr)
    {
        // Captures by value: the out-pointers are copied into the callback, so what they point to
        // must outlive the dialog. Each caller keeps them as locals and runs the slot before
        // returning.
        TestSupport::answerNextModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            if (title)
                *title = dialog->windowTitle();
            if (label)
                *label = dialog->labelText();
            if (shown)
                *shown = dialog->textValue();
            // A null QString cancels the dialog, while an empty one would be accepted as an empty
            // answer. The "cancelled" rows of renameFile and renameFolder rely on this difference.
            if (text.isNull()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(text);
            dialog->accept();
        });
    }

    // The hook is registered before request runs because the menu's exec blocks inside request.
    // The callback records the action texts in order, separators as empty strings, and closes the
    // menu so request can return. If no popup appears, the result is empty and *seenMenu is null.
    QStringList menuKeys(const std::function<void()> &request, QMenu **seenMenu = nullptr)
    {
        QStringList texts;
        QMenu *menu = nullptr;
        TestSupport::answerNextPopup([&](QWidget *popup) {
            menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                texts << action->text();
            menu->close();
        });
        request();
        if (seenMenu)
            *seenMenu = menu;
        return texts;
    }

    // Selects exactly these names, then copies or cuts. Afterwards clipboardModeCode() reads 1
    // after a copy and 2 after a cut; it reads 0 once the clipboard has been dropped.
    void copySelection(const QStringList &names, bool cut)
    {
        ArchiveTest::selectNames(list(), names);
        call(cut ? "on_toolButton_cut_clicked" : "on_toolButton_copy_clicked");
    }

private slots:
    // Runs once, before any test function and before the first init.
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        page = ArchiveTest::startPage();
        QVERIFY(page);
        album = albumFolderPath();
        // From here on, every QDesktopServices::openUrl of a local file reaches sink.open instead
        // of the desktop, until cleanupTestCase unsets the handler.
        QDesktopServices::setUrlHandler("file", &sink, "open");
    }

    void cleanupTestCase()
    {
        // The handler is removed before the page goes, so nothing is routed to sink after the
        // tests end.
        QDesktopServices::unsetUrlHandler("file");
        delete page;
    }

    // Runs before every test function, once for each data row.
    void init()
    {
        camera = scratch.path() + "/DCIM";
        // removeRecursively also returns true when the folder does not exist, so this passes on
        // the first run.
        QVERIFY(QDir(camera).removeRecursively());
        QVERIFY(QDir().mkpath(camera));
        // The album's entries are removed one by one, so the album folder itself stays in place.
        for (const QString &entry : ArchiveTest::allEntries(album))
            QVERIFY(QDir(album + "/" + entry).removeRecursively());
        QVERIFY(QDir(album).mkpath("pc"));
        // Refreshing here leaves buttons only for "pc" and no folder listed, which is the state
        // each test starts from.
        refreshPcList();
        sink.urls.clear();
    }

    // ------------------------------------------------------------ menus

    void folderAreaMenu()
    {
        // The area opens its menu through the customContextMenuRequested slot, which is invoked
        // directly below with a null point.
        auto *area = page->findChild<QScrollArea *>("DataBaseArea");
        QCOMPARE(area->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(area->verticalScrollBar()->styleSheet(), ImageSys::scrollBarStyle());
        QMenu *menu = nullptr;
        const QStringList texts = menuKeys([this]() {
            QMetaObject::invokeMethod(page, "on_DataBaseArea_customContextMenuRequested",
                                      Q_ARG(QPoint, QPoint()));
        }, &menu);
        QCOMPARE(texts, (QStringList{"新建文件夹", "刷新"}));
        QCOMPARE(menu->parent(), area);
        QCOMPARE(menu->styleSheet(), FolderButton::menuStyleSheet());

        // "刷新" lists a folder made meanwhile.
        QVERIFY(QDir(album).mkpath("later"));
        // Looks up the menu's action by key and triggers it without opening the menu. The button
        // for "later" can only exist if this refresh re-reads the album.
        page->folderAreaAction("refresh")->trigger();
        QVERIFY(pcButton("later"));
    }

    void fileListMenu_data()
    {
        // Each row sets two things: whether a.jpg is selected when the menu opens, and whether a
        // copy was made before. "texts" is the full ordered menu, with "" for a separator.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QStringList>("texts");
        // After a separator, the set-ups: copy and paste on a selection,
        // the undo of an apply always.
        const QStringList setUps{"", "复制设置", "粘贴设置…", "撤销应用设置"};
        const QStringList undoOnly{"", "撤销应用设置"};
        // With nothing selected and nothing copied, the menu has the three base entries, then a
        // separator and the undo entry: 5 texts in all.
        QTest::newRow("nothing selected")
            << false << false << QStringList{"选择全部", "全部取消", "打开文件夹所在位置"} + undoOnly;
        QTest::newRow("a selection")
            << true << false
            << QStringList{"选择全部", "复制", "剪切", "删除", "重命名", "全部取消", "打开文件夹所在位置",
                           "导出…"} + setUps;
        QTest::newRow("after a copy, nothing selected")
            << false << true << QStringList{"选择全部", "粘贴", "全部取消", "打开文件夹所在位置"} + undoOnly;
        // The largest menu: copy, cut, delete, rename and export come from the selection, and
        // paste comes from the copy. That gives 9 entries, then a separator and the three set-up
        // entries, 13 texts in all.
        QTest::newRow("after a copy, a selection")
            << true << true
            << QStringList{"选择全部", "复制", "剪切", "删除", "重命名", "粘贴", "全部取消",
                           "打开文件夹所在位置", "导出…"} + setUps;
    }

    void fileListMenu()
    {
        QFETCH(bool, selected);
        QFETCH(bool, copied);
        QFETCH(QStringList, texts);
        writePictures(album + "/pc", {"a.jpg"});
        listPcFolder("pc");
        // copySelection selects a.jpg itself, so the copy is made first and the row's own
        // selection is set after it.
        if (copied)
            copySelection({"a.jpg"}, false);
        ArchiveTest::selectNames(list(), selected ? QStringList{"a.jpg"} : QStringList());
        QMenu *menu = nullptr;
        QCOMPARE(menuKeys([this]() {
                     QMetaObject::invokeMethod(page, "on_listWidget_customContextMenuRequested",
                                               Q_ARG(QPoint, QPoint()));
                 }, &menu),
                 texts);
        // The menu must be a child of the list and use the folder buttons' menu style, as the
        // folder area's menu does.
        QCOMPARE(menu->parent(), list());
        QCOMPARE(menu->styleSheet(), FolderButton::menuStyleSheet());
    }

    // The menu acts on the thumbnail under the mouse: one outside the
    // selection becomes the selection (its details shown, the file buttons
    // awake); one inside it keeps the selection.
    void rightClickSelectsFirst_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // "after" is sorted, because the test sorts the selected names before comparing.
        QTest::newRow("nothing selected") << QStringList() << QStringList{"b.jpg"};
        QTest::newRow("another selected") << QStringList{"a.jpg"} << QStringList{"b.jpg"};
        QTest::newRow("within the selection")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{"a.jpg", "b.jpg", "c.jpg"};
    }

    void rightClickSelectsFirst()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        writePictures(album + "/pc", {"a.jpg", "b.jpg", "c.jpg"});
        listPcFolder("pc");
        call("on_toolButton_allcancel_clicked");
        // The three-name row goes through the select-all slot rather than selectNames.
        if (before.size() == 3)
            call("on_toolButton_all_clicked");
        else
            ArchiveTest::selectNames(list(), before);
        // value(0) is null when no item matches, which the next check catches.
        QListWidgetItem *target = list()->findItems("b.jpg", Qt::MatchExactly).value(0);
        QVERIFY(target);
        // The centre of b.jpg's rectangle in viewport coordinates, used for the press, the menu
        // event and the release alike.
        const QPoint at = list()->visualItemRect(target).center();

        QStringList texts;
        // The popup is closed inside the callback, so sendEvent returns with the menu already
        // shown and recorded.
        TestSupport::answerNextPopup([&](QWidget *popup) {
            for (QAction *action : popup->actions())
                texts << action->text();
            popup->close();
        });
        // The order of a desktop: press, the context menu, release.
        QTest::mousePress(list()->viewport(), Qt::RightButton, Qt::NoModifier, at);
        // Sent synchronously, so whatever selection change the menu brings has happened before the
        // release below.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &menuEvent);
        QTest::mouseRelease(list()->viewport(), Qt::RightButton, Qt::NoModifier, at);

        QStringList selected;
        for (const QListWidgetItem *item : list()->selectedItems())
            selected << item->text();
        // selectedItems() gives no list order, so the names are sorted to match "after".
        selected.sort();
        QCOMPARE(selected, after);
        QVERIFY(texts.contains("复制"));
        // In every row the right click must leave the four file buttons enabled, even when nothing
        // was selected before it.
        for (const char *name : {"toolButton_copy", "toolButton_cut", "toolButton_del", "toolButton_rename"})
            QVERIFY2(page->findChild<QToolButton *>(name)->isEnabled(), name);
        // The details label is checked only when b.jpg joined the selection, as in the first two
        // rows. In the third row it stays what select-all left.
        if (!before.contains("b.jpg"))
            QCOMPARE(page->findChild<DynamicLabel *>("messName")->rawText(), QString("b.jpg"));
    }

    // ------------------------------------------------------------ copy, cut, paste

    void pasteFromCameraToPc_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }

    void pasteFromCameraToPc()
    {
        QFETCH(bool, cut);
        writePictures(camera, {"a.jpg", "b.jpg", "c.jpg"});
        // The bytes are read before any paste, so the copies can be compared with the originals
        // even after a cut removes them.
        const QByteArray a = ArchiveTest::fileBytes(camera + "/a.jpg");
        const QByteArray b = ArchiveTest::fileBytes(camera + "/b.jpg");
        ArchiveTest::openFolderByDialog(page, camera);
        QCOMPARE(ArchiveTest::shownNames(list()).size(), 3);

        copySelection({"a.jpg", "b.jpg"}, cut);
        // copySelection selected a.jpg and b.jpg, so the clipboard holds two paths whether copying
        // or cutting.
        QCOMPARE(int(page->clipboardModeCode()), cut ? 2 : 1);
        QCOMPARE(page->clipboard().size(), 2);
        QVERIFY(page->isPastePending());
        QVERIFY(pasteButton()->isEnabled());
        // Nothing moves before the paste.
        QVERIFY(QFile::exists(camera + "/a.jpg"));

        // Listing "pc" makes it the paste target. The paste goes to the listed folder, not to the
        // folder the files were selected from.
        listPcFolder("pc");
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/a.jpg"), a);
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/b.jpg"), b);
        // Only the two selected files arrive; c.jpg stays on the camera in both rows.
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(QFile::exists(camera + "/a.jpg"), !cut);
        QCOMPARE(QFile::exists(camera + "/b.jpg"), !cut);
        QVERIFY(QFile::exists(camera + "/c.jpg"));
        // The list now shows "pc" with its two new files, so the page listed the target folder
        // again after pasting.
        QCOMPARE(ArchiveTest::shownNames(list()).size(), 2);

        // The clipboard after a paste.
        QVERIFY(page->clipboard().isEmpty());
        // The clipboard is emptied, but the mode code still reads copy or cut until something
        // drops the clipboard.
        QCOMPARE(int(page->clipboardModeCode()), cut ? 2 : 1);
        QVERIFY(!page->isPastePending());
        QVERIFY(!pasteButton()->isEnabled());
    }

    void pasteIntoOwnFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("after");
        // Each row is named after the button it presses on the clash question. "新建" keeps both,
        // and the new copy takes the "_N1" suffix before the extension.
        QTest::newRow("是") << "是" << QStringList{"x.jpg"};
        QTest::newRow("新建") << "新建" << QStringList{"x.jpg", "x_N1.jpg"};
        QTest::newRow("取消") << "取消" << QStringList{"x.jpg"};
    }

    void pasteIntoOwnFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, after);
        writePictures(album + "/pc", {"x.jpg"});
        const QByteArray x = ArchiveTest::fileBytes(album + "/pc/x.jpg");
        listPcFolder("pc");
        copySelection({"x.jpg"}, false);
        BoxSeen seen;
        answerBox(&seen, answer);
        call("on_toolButton_paste_clicked");
        QCOMPARE(seen.title, QString("粘贴提示"));
        QCOMPARE(seen.text, QString("存在重名文件，是否覆盖?"));
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), after);
        // Every remaining entry must still hold x's bytes. With "是" this means pasting a file onto
        // itself did not empty it.
        for (const QString &name : after)
            QCOMPARE(ArchiveTest::fileBytes(album + "/pc/" + name), x);
    }

    void keepBothCountsOn()
    {
        writePictures(album + "/pc", {"x.jpg"});
        listPcFolder("pc");
        // Two rounds, each with a fresh copy and a fresh box answer, since one hook answers one
        // box. The first round makes x_N1.jpg; in the second, x_N1.jpg is taken, so it makes
        // x_N2.jpg.
        for (int round = 0; round < 2; ++round) {
            copySelection({"x.jpg"}, false);
            TestSupport::clickInNextMessageBox("新建");
            call("on_toolButton_paste_clicked");
        }
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"),
                 (QStringList{"x.jpg", "x_N1.jpg", "x_N2.jpg"}));
        // Two files of one paste never get the same new name.
        QCOMPARE(PasteTask::keepBothTarget("/f/", "x.jpg", {"/f/x_N1.jpg"}), QString("/f/x_N2.jpg"));
        // With no extension, the suffix goes at the end of the whole name.
        QCOMPARE(PasteTask::keepBothTarget("/f/", "noext", {}), QString("/f/noext_N1"));
    }

    void cancelPastesTheOthers()
    {
        writePictures(camera, {"a.jpg", "b.jpg", "c.jpg"});
        // Of the three names only b.jpg already exists in "pc", so exactly one clash question is
        // asked.
        QVERIFY(FixtureWriter::writeCameraPicture(album + "/pc/b.jpg", ArchiveTest::smallPicture(42)));
        const QByteArray oldB = ArchiveTest::fileBytes(album + "/pc/b.jpg");
        ArchiveTest::openFolderByDialog(page, camera);
        copySelection({"a.jpg", "b.jpg", "c.jpg"}, false);
        listPcFolder("pc");
        TestSupport::clickInNextMessageBox("取消");
        call("on_toolButton_paste_clicked");
        // "取消" on the clash question skips only b.jpg: a.jpg and c.jpg are still pasted, and the
        // old b.jpg keeps its bytes.
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/b.jpg"), oldB);
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/a.jpg"), ArchiveTest::fileBytes(camera + "/a.jpg"));
    }

    void overwriteReplacesTheTarget_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("linked");
        QTest::newRow("copy") << false << false;
        QTest::newRow("cut") << true << false;
        // In the linked rows, "pc/a.jpg" is a symbolic link to a file in scratch outside the
        // album.
        QTest::newRow("copy onto a link") << false << true;
        QTest::newRow("cut onto a link") << true << true;
    }

    void overwriteReplacesTheTarget()
    {
        QFETCH(bool, cut);
        QFETCH(bool, linked);
        writePictures(camera, {"a.jpg"});
        const QByteArray a = ArchiveTest::fileBytes(camera + "/a.jpg");
        // A linked target points to a file outside the album.
        const QString outside = scratch.path() + "/outside.jpg";
        const QString old = linked ? outside : album + "/pc/a.jpg";
        // outside.jpg may be left over from an earlier row, since init does not clear scratch.
        QFile::remove(outside);
        QVERIFY(FixtureWriter::writeCameraPicture(old, ArchiveTest::smallPicture(42)));
        const QByteArray oldBytes = ArchiveTest::fileBytes(old);
        // The old picture must differ from the camera's, or the byte check after the overwrite
        // would prove nothing.
        QVERIFY(oldBytes != a);
        if (linked)
            QVERIFY(QFile::link(outside, album + "/pc/a.jpg"));
        ArchiveTest::openFolderByDialog(page, camera);
        copySelection({"a.jpg"}, cut);
        listPcFolder("pc");
        TestSupport::clickInNextMessageBox("是");
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/a.jpg"), a);
        // After the overwrite, the link itself has been replaced by a regular file holding the
        // camera's bytes.
        QVERIFY(!QFileInfo(album + "/pc/a.jpg").isSymLink());
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), QStringList{"a.jpg"});
        QCOMPARE(QFile::exists(camera + "/a.jpg"), !cut);
        if (linked) {
            // The file the link pointed to is not written.
            QCOMPARE(ArchiveTest::fileBytes(outside), oldBytes);
            // Removed so that the next row, and renameFile's check that scratch holds only DCIM,
            // start without it.
            QVERIFY(QFile::remove(outside));
        }
    }

    void pasteFilesFromOutsideTheClipboard()
    {
        // The entry a drop uses: the same question and report as the
        // button, and the clipboard is left as it was.
        writePictures(camera, {"a.jpg", "b.jpg"});
        writePictures(album + "/pc", {"a.jpg"});
        const QByteArray oldA = ArchiveTest::fileBytes(album + "/pc/a.jpg");
        listPcFolder("pc");
        copySelection({"a.jpg"}, false);
        const QStringList clipboard = page->clipboard();
        BoxSeen seen;
        answerBox(&seen, "新建");
        // pasteFiles takes its own list of paths, a mode and a target folder (here without a
        // trailing slash), so the page's clipboard is not used. Only a.jpg clashes, and "新建" makes
        // the pasted one a_N1.jpg.
        QVERIFY(page->pasteFiles({camera + "/a.jpg", camera + "/b.jpg"}, PasteTask::ModeCut, album + "/pc"));
        QCOMPARE(seen.title, QString("粘贴提示"));
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), (QStringList{"a.jpg", "a_N1.jpg", "b.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/a.jpg"), oldA);
        // The cut emptied the camera, while the old pc/a.jpg kept its bytes.
        QCOMPARE(ArchiveTest::allEntries(camera), QStringList());
        QCOMPARE(ArchiveTest::shownNames(list()).size(), 3);
        // The copy made before the drop survives it unchanged and can still be pasted.
        QCOMPARE(page->clipboard(), clipboard);
        QVERIFY(page->isPastePending());
    }

    void cutIntoOwnFolderUnderAnotherSpellingKeepsTheFile()
    {
        // The same folder reached through a link: "是" must not replace the
        // file with itself and then remove it as the cut's source.
        writePictures(album + "/pc", {"x.jpg"});
        const QByteArray x = ArchiveTest::fileBytes(album + "/pc/x.jpg");
        const QString link = scratch.path() + "/pclink";
        // Any leftover link is cleared first; remove returns false when there is none, which is
        // not checked.
        QFile::remove(link);
        QVERIFY(QFile::link(album + "/pc", link));
        // Listing through the link puts the link's spelling of the folder into the clipboard path,
        // while the paste target is reached through the album path.
        ArchiveTest::openFolderByDialog(page, link);
        copySelection({"x.jpg"}, true);
        listPcFolder("pc");
        TestSupport::clickInNextMessageBox("是");
        call("on_toolButton_paste_clicked");
        // x.jpg must still exist with its bytes after "是" on a cut onto itself.
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/x.jpg"), x);
        QVERIFY(QFile::remove(link));
    }

    void pasteIntoDialogFolderLandsInside()
    {
        writePictures(album + "/pc", {"a.jpg"});
        const QString other = scratch.path() + "/other";
        QVERIFY(QDir().mkpath(other));
        listPcFolder("pc");
        copySelection({"a.jpg"}, false);
        ArchiveTest::openFolderByDialog(page, other);
        // A folder opened by dialog is recorded without a trailing slash. Joining it to a name
        // with no separator would give ".../othera.jpg" beside the folder, which the next check
        // rules out.
        QVERIFY(!page->currentFolder().endsWith('/'));
        call("on_toolButton_paste_clicked");
        QVERIFY(QFile::exists(other + "/a.jpg"));
        // Removed here, because init clears only DCIM within scratch.
        QVERIFY(QDir(other).removeRecursively());
    }

    void vanishedSourceAndTargetFolder()
    {
        writePictures(camera, {"a.jpg", "b.jpg"});
        QVERIFY(QDir(album).mkpath("gone"));
        ArchiveTest::openFolderByDialog(page, camera);
        copySelection({"a.jpg", "b.jpg"}, true);
        // A source goes between copy and paste: the other is still pasted,
        // and the one message names the file that was not.
        QVERIFY(QFile::remove(camera + "/a.jpg"));
        listPcFolder("pc");
        // Collects the texts reported under "粘贴". It lives in a unique_ptr until the end of the
        // test, and both halves of the test read it.
        auto reports = std::make_unique<ArchiveTest::ReportCatcher>("粘贴");
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), QStringList{"b.jpg"});
        QCOMPARE(reports->texts.size(), 1);
        // One header line and one entry: the text holds exactly one newline, so b.jpg, which was
        // pasted, is not named.
        QVERIFY(reports->texts.first().startsWith("以下文件未能粘贴：\na.jpg: "));
        QCOMPARE(reports->texts.first().count('\n'), 1);

        // The listed folder goes before the paste: nothing is made for it.
        writePictures(camera, {"c.jpg"});
        ArchiveTest::openFolderByDialog(page, camera);
        copySelection({"c.jpg"}, true);
        // "gone" is listed first and then removed on disk, so the paste's target disappears after
        // the page has taken it.
        listPcFolder("gone");
        QVERIFY(QDir(album + "/gone").removeRecursively());
        reports->texts.clear();
        call("on_toolButton_paste_clicked");
        QVERIFY(!QFileInfo::exists(album + "/gone"));
        // The cut's source stays, because nothing was pasted, and the failure is reported by
        // naming c.jpg.
        QVERIFY(QFile::exists(camera + "/c.jpg"));
        QCOMPARE(reports->texts.size(), 1);
        QVERIFY(reports->texts.first().contains("\nc.jpg: "));
    }

    void clipboardStates()
    {
        writePictures(album + "/pc", {"a.jpg", "b.jpg"});
        listPcFolder("pc");

        // Copy with nothing selected does nothing.
        ArchiveTest::selectNames(list(), {});
        // The copy slot is called directly, because copySelection would first select something.
        call("on_toolButton_copy_clicked");
        QVERIFY(page->clipboard().isEmpty());
        QVERIFY(!page->isPastePending());

        copySelection({"a.jpg"}, false);
        QCOMPARE(page->clipboard(), QStringList{album + "/pc/a.jpg"});
        // Select all withdraws the paste from the menu only.
        call("on_toolButton_all_clicked");
        QVERIFY(!page->isPastePending());
        QCOMPARE(page->clipboard().size(), 1);
        QVERIFY(pasteButton()->isEnabled());

        // Delete empties the clipboard.
        copySelection({"a.jpg"}, true);
        ArchiveTest::selectNames(list(), {});
        // Delete with nothing selected removes no file, yet it still drops the clipboard and
        // resets the mode to 0.
        call("on_toolButton_del_clicked");
        QVERIFY(page->clipboard().isEmpty());
        QCOMPARE(int(page->clipboardModeCode()), 0);
        QVERIFY(!page->isPastePending());
        QVERIFY(!pasteButton()->isEnabled());
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), (QStringList{"a.jpg", "b.jpg"}));

        // Paste with nothing listed: an error, and the clipboard is dropped.
        copySelection({"a.jpg"}, false);
        // The refresh leaves no folder listed, which is the path error the paste reports next.
        refreshPcList();
        QVERIFY(page->currentFolder().isEmpty());
        BoxSeen seen;
        answerBox(&seen, "OK");
        call("on_toolButton_paste_clicked");
        QCOMPARE(seen.title, QString("粘贴"));
        QCOMPARE(seen.text, QString("路径错误！"));
        QVERIFY(page->clipboard().isEmpty());
        QCOMPARE(int(page->clipboardModeCode()), 0);
        QVERIFY(!pasteButton()->isEnabled());
    }

    void copyOfAnItemWithoutPath_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("title");
        // Slot names are kept as QByteArray so constData() gives the char pointer that call()
        // expects.
        QTest::newRow("copy") << QByteArray("on_toolButton_copy_clicked") << "复制";
        QTest::newRow("cut") << QByteArray("on_toolButton_cut_clicked") << "剪切";
    }

    void copyOfAnItemWithoutPath()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, title);
        // Start from a dropped clipboard: paste with nothing listed.
        refreshPcList();
        TestSupport::clickInNextMessageBox("OK");
        call("on_toolButton_paste_clicked");
        listPcFolder("pc");
        // init left "pc" empty, so this hand-made item, which holds no file path, is row 0 and the
        // only item selected.
        list()->addItem(new QListWidgetItem("no path"));
        list()->item(0)->setSelected(true);
        BoxSeen seen;
        answerBox(&seen, "OK");
        call(slot.constData());
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, QString("文件错误！"));
        // No paste is offered for it.
        QCOMPARE(int(page->clipboardModeCode()), 0);
        QVERIFY(!pasteButton()->isEnabled());
    }

    void pasteOfManyKeepsTheEventLoopTurning()
    {
        QStringList names;
        // Zero-padded to three digits, e.g. i = 7 gives "p007.jpg", so the names sort in creation
        // order.
        for (int i = 0; i < 300; ++i)
            names << QString("p%1.jpg").arg(i, 3, 10, QChar('0'));
        FixtureWriter::CameraPictureSpec spec = ArchiveTest::smallPicture();
        // 640×480 pictures make each copy take real time, so the paste lasts long enough for timer
        // ticks to be seen.
        spec.photoSize = QSize(640, 480);
        const QByteArray bytes = FixtureWriter::cameraPictureBytes(spec);
        for (const QString &name : names)
            QVERIFY(FixtureWriter::writeBytes(camera + "/" + name, bytes));
        ArchiveTest::openFolderByDialog(page, camera);
        // Scrolling to the end lists the further batches.
        QScrollBar *bar = list()->verticalScrollBar();
        // The list loads further batches as it is scrolled to the bottom. Up to 10 rounds are
        // tried, stopping as soon as all 300 names are listed.
        for (int round = 0; round < 10 && list()->count() < names.size(); ++round) {
            QCoreApplication::processEvents();
            bar->setValue(bar->maximum());
        }
        const int listed = list()->count();
        QCOMPARE(listed, names.size());
        call("on_toolButton_all_clicked");
        call("on_toolButton_copy_clicked");
        listPcFolder("pc");

        int ticks = 0;
        QSet<int> frames;
        QTimer watch;
        // Fires every 10 ms but counts a tick only while a WaitingBox is visible. A tick can only
        // happen if the event loop runs during the paste slot, because that slot runs
        // synchronously inside call().
        connect(&watch, &QTimer::timeout, [&]() {
            for (WaitingBox *box : page->findChildren<WaitingBox *>()) {
                if (box->isVisible()) {
                    ++ticks;
                    frames.insert(box->currentFrame());
                }
            }
        });
        watch.start(10);
        QElapsedTimer clock;
        clock.start();
        call("on_toolButton_paste_clicked");
        const qint64 took = clock.elapsed();
        watch.stop();
        QCOMPARE(ArchiveTest::allEntries(album + "/pc").size(), listed);
        QVERIFY2(ticks > 0, "no event was handled during the paste");
        // The frame check applies only to pastes longer than 600 ms, so a fast paste is not failed
        // for showing too few frames.
        if (took > 600)
            QVERIFY2(frames.size() > 1, "the waiting box did not animate");
        qInfo("paste of %d pictures: %lld ms, %d ticks, %d frames", listed, took, ticks,
              int(frames.size()));
    }

    // ------------------------------------------------------------ delete, rename

    void deleteFiles()
    {
        writePictures(album + "/pc", {"a.jpg", "b.jpg", "c.jpg"});
        listPcFolder("pc");
        ArchiveTest::selectNames(list(), {"a.jpg", "c.jpg"});
        call("on_toolButton_del_clicked");
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), QStringList{"b.jpg"});
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"b.jpg"});
        // From the PC's album they went to the trash, without a question.
        const QString trash = DesktopTrash::trashFolder();
        QVERIFY(QFile::exists(trash + "/files/a.jpg") && QFile::exists(trash + "/files/c.jpg"));
        QVERIFY(QFile::exists(trash + "/info/a.jpg.trashinfo"));
        // The trash is emptied so later tests that read it see only their own files.
        QVERIFY(QDir(trash).removeRecursively());
    }

    // With the settings' option the camera's videos and bitmaps are copied,
    // deleted and renamed as pictures are.
    void videosAndBitmapsLikePictures()
    {
        // A global setting, switched back off at the end of the test.
        ArchiveOptions::setShowVideosAndBitmaps(true);
        writePictures(camera, {"a.jpg"});
        QVERIFY(FixtureWriter::writeVideo(camera + "/clip.avi"));
        QVERIFY(FixtureWriter::writeBitmap(camera + "/still.bmp"));
        const QByteArray clip = ArchiveTest::fileBytes(camera + "/clip.avi");
        const QByteArray still = ArchiveTest::fileBytes(camera + "/still.bmp");
        ArchiveTest::openFolderByDialog(page, camera);
        QStringList shown = ArchiveTest::shownNames(list());
        shown.sort();
        QCOMPARE(shown, (QStringList{"a.jpg", "clip.avi", "still.bmp"}));

        copySelection({"clip.avi", "still.bmp"}, false);
        listPcFolder("pc");
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/clip.avi"), clip);
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/still.bmp"), still);
        shown = ArchiveTest::shownNames(list());
        shown.sort();
        QCOMPARE(shown, (QStringList{"clip.avi", "still.bmp"}));

        ArchiveTest::selectNames(list(), {"clip.avi"});
        // Only the base name is asked for; the extension is kept, so "walk" renames clip.avi to
        // walk.avi.
        answerInput("walk");
        call("on_toolButton_rename_clicked");
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/walk.avi"), clip);

        ArchiveTest::selectNames(list(), {"walk.avi", "still.bmp"});
        call("on_toolButton_del_clicked");
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), QStringList());
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList());
        const QString trash = DesktopTrash::trashFolder();
        QCOMPARE(ArchiveTest::fileBytes(trash + "/files/walk.avi"), clip);
        QCOMPARE(ArchiveTest::fileBytes(trash + "/files/still.bmp"), still);
        QVERIFY(QDir(trash).removeRecursively());
        // The camera's own copies are untouched.
        QCOMPARE(ArchiveTest::fileBytes(camera + "/clip.avi"), clip);
        ArchiveOptions::setShowVideosAndBitmaps(false);
    }

    void renameFile_data()
    {
        // The names the rename takes are tested on FileOperations; here the
        // page asks, reports and lists the folder again.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("after");
        const QStringList unchanged{"taken.jpg", "x.jpg"};
        // The answer is a base name: "y" becomes y.jpg, and "taken" clashes with taken.jpg.
        QTest::newRow("y") << "y" << "" << QStringList{"taken.jpg", "y.jpg"};
        QTest::newRow("Y.JPG") << "Y.JPG" << "命名错误！" << unchanged;
        QTest::newRow("existing") << "taken" << "命名已存在！" << unchanged;
        QTest::newRow("cancelled") << QString() << "" << unchanged;
    }

    void renameFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QFETCH(QStringList, after);
        writePictures(album + "/pc", {"x.jpg", "taken.jpg"});
        const QByteArray x = ArchiveTest::fileBytes(album + "/pc/x.jpg");
        listPcFolder("pc");
        ArchiveTest::selectNames(list(), {"x.jpg"});
        QString title, label, shown;
        // Besides answering, this records the dialog's title and label and the text it opened
        // with, which is expected to be the current name.
        answerInput(answer, &title, &label, &shown);
        BoxSeen seen;
        // A box hook is registered only for rows where an error box is expected.
        if (!error.isEmpty())
            answerBox(&seen, "OK");
        call("on_toolButton_rename_clicked");
        QCOMPARE(title, QString("重命名"));
        QCOMPARE(label, QString("请输入："));
        QCOMPARE(shown, QString("x.jpg"));
        if (!error.isEmpty()) {
            QCOMPARE(seen.title, QString("重命名"));
            QCOMPARE(seen.text, error);
        }
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), after);
        // When the rename happened, the new name is the last entry in sorted order: y.jpg in the
        // "y" row, since taken.jpg sorts first.
        const QString renamed = after.contains("x.jpg") ? "x.jpg" : after.last();
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/" + renamed), x);
        // Scratch must hold only DCIM, so no rename wrote a file outside the album. This also
        // depends on earlier tests removing what they left in scratch.
        QCOMPARE(ArchiveTest::allEntries(scratch.path()), QStringList{"DCIM"});
        QStringList listed = ArchiveTest::shownNames(list());
        listed.sort();
        QCOMPARE(listed, after);
    }

    // ------------------------------------------------------------ folders

    void newFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << "new" << "" << "";
        // The "plain" row expects no box, so its title and error stay empty. A 41-character name
        // and the name of the plain file written below are both rejected, each under its own
        // title.
        QTest::newRow("41 characters") << QString(41, 'n') << "新建文件夹" << "文件名太长！";
        QTest::newRow("existing file") << "file" << "文件夹已存在" << "命名错误！";
    }

    void newFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, error);
        // A plain file named "file" in the album, which the "existing file" row tries to use as a
        // folder name.
        QVERIFY(FixtureWriter::writeBytes(album + "/file", "x"));
        const QStringList before = ArchiveTest::allEntries(album);
        // The album's parent is read as well, so a folder made next to the album instead of inside
        // it would show up.
        const QStringList aboveBefore = ArchiveTest::allEntries(album + "/..");
        QString dialogTitle, label, shown;
        answerInput(answer, &dialogTitle, &label, &shown);
        BoxSeen seen;
        if (!error.isEmpty())
            answerBox(&seen, "OK");
        // From the folder area's menu.
        page->folderAreaAction("newFolder")->trigger();
        QCOMPARE(dialogTitle, QString("新建文件夹"));
        QCOMPARE(label, QString("新文件夹名称:"));
        // The input dialog starts empty.
        QCOMPARE(shown, QString());
        QCOMPARE(ArchiveTest::allEntries(album + "/.."), aboveBefore);
        if (error.isEmpty()) {
            QVERIFY(QFileInfo(album + "/" + answer).isDir());
            QVERIFY(pcButton(answer));
        } else {
            QCOMPARE(seen.title, title);
            QCOMPARE(seen.text, error);
            QCOMPARE(ArchiveTest::allEntries(album), before);
        }
    }

    void newFolderFromAFolderButton()
    {
        answerInput("made");
        // A folder button's own "new" action makes the folder in the album, not inside "pc".
        pcButton("pc")->action("new")->trigger();
        QVERIFY(QFileInfo(album + "/made").isDir());
    }

    void renameFolder_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("listed") << true << "renamed" << "";
        QTest::newRow("not listed") << false << "renamed" << "";
        QTest::newRow("existing") << true << "other" << "命名已存在！";
        QTest::newRow("cancelled") << true << QString() << "";
    }

    void renameFolder()
    {
        QFETCH(bool, listed);
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QVERIFY(QDir(album).mkpath("other"));
        writePictures(album + "/pc", {"a.jpg"});
        // "listed" decides whether the folder being renamed is the one shown, or whether "other"
        // is shown instead. The rename always goes through the "pc" button.
        if (listed)
            listPcFolder("pc");
        else
            listPcFolder("other");
        QString shown;
        answerInput(answer, nullptr, nullptr, &shown);
        BoxSeen seen;
        if (!error.isEmpty())
            answerBox(&seen, "OK");
        pcButton("pc")->action("rename")->trigger();
        QCOMPARE(shown, QString("pc"));
        if (!error.isEmpty()) {
            QCOMPARE(seen.title, QString("重命名"));
            QCOMPARE(seen.text, error);
        }
        // The folder is renamed only when no error is expected and the dialog was not cancelled (a
        // null answer).
        const bool renamed = error.isEmpty() && !answer.isNull();
        const QString now = renamed ? answer : QString("pc");
        QCOMPARE(ArchiveTest::allEntries(album + "/" + now), QStringList{"a.jpg"});
        QCOMPARE(QFileInfo::exists(album + "/pc"), !renamed);
        // When the listed folder is renamed, the page follows it to the new path (with a trailing
        // slash) and updates the current button name, the checked button and the file list.
        if (renamed && listed) {
            QCOMPARE(page->currentFolder(), album + "/" + answer + "/");
            QCOMPARE(page->currentFolderButtonName(), answer);
            QVERIFY(pcButton(answer)->isChecked());
            QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"a.jpg"});
        }
    }

    void deleteFolder()
    {
        QVERIFY(QDir(album).mkpath("other/sub"));
        writePictures(album + "/pc", {"a.jpg"});
        writePictures(album + "/other", {"o.jpg"});

        // Not the listed one: the listed folder shows again, unchecked.
        listPcFolder("pc");
        // Deleting a folder that is not listed leaves "pc" listed, shown again with its button
        // unchecked.
        pcButton("other")->action("del")->trigger();
        QVERIFY(!QFileInfo::exists(album + "/other"));
        QVERIFY(!pcButton("other"));
        QCOMPARE(page->currentFolder(), album + "/pc/");
        QCOMPARE(int(page->currentSourceFlag()), -10);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"a.jpg"});
        QVERIFY(!pcButton("pc")->isChecked());

        // The listed one, and the album's last folder: the album stays.
        listPcFolder("pc");
        // Deleting the listed folder, which is now the album's only one, empties the list and
        // leaves no folder current.
        pcButton("pc")->action("del")->trigger();
        QVERIFY(!QFileInfo::exists(album + "/pc"));
        QCOMPARE(list()->count(), 0);
        QVERIFY(page->currentFolder().isEmpty());
        QVERIFY(QFileInfo(album).isDir());
        const QString trash = DesktopTrash::trashFolder();
        // Each folder goes to the trash whole, under "files/<folder>/" with its files inside.
        QVERIFY(QFile::exists(trash + "/files/pc/a.jpg") && QFile::exists(trash + "/files/other/o.jpg"));
        QVERIFY(QDir(trash).removeRecursively());
    }

    void deleteFolderKeepsWhatIsOutside()
    {
        // A custom album folder whose parents hold nothing else.
        const QString saved = currentFolderPath();
        // Nested so that, once its last folder goes, it can be checked that neither the empty
        // album nor its empty parent is removed with it.
        const QString custom = scratch.path() + "/user/pictures/album";
        QVERIFY(QDir().mkpath(custom + "/only"));
        setCurrentFolderPath(custom);
        // A linked folder: the link goes, what it points to stays.
        const QString outside = scratch.path() + "/outside";
        QVERIFY(QDir().mkpath(outside));
        writePictures(outside, {"keep.jpg"});
        // "linked" is a folder link inside the custom album pointing to a folder outside it.
        QVERIFY(QFile::link(outside, custom + "/linked"));
        refreshPcList();

        pcButton("linked")->action("del")->trigger();
        // The link itself is gone, while keep.jpg in the folder it pointed to remains.
        QVERIFY(!QFileInfo(custom + "/linked").isSymLink());
        QVERIFY(QFile::exists(outside + "/keep.jpg"));

        pcButton("only")->action("del")->trigger();
        QVERIFY(!QFileInfo::exists(custom + "/only"));
        QVERIFY(QFileInfo(custom).isDir());
        QVERIFY(QFileInfo(scratch.path() + "/user/pictures").isDir());

        setCurrentFolderPath(saved);
        refreshPcList();
        QVERIFY(QDir(scratch.path() + "/user").removeRecursively());
        QVERIFY(QDir(outside).removeRecursively());
    }

    void deleteFolderGoesWholeToTheTrash_data()
    {
        QTest::addColumn<QStringList>("files");
        // Each row adds a hidden entry (a name starting with a dot) at a different depth, which
        // the file list never shows.
        QTest::newRow("nothing hidden") << QStringList{"a.jpg", "sub/s.jpg"};
        QTest::newRow("a hidden file") << QStringList{"a.jpg", ".keep", "sub/s.jpg"};
        QTest::newRow("a hidden file in a subfolder") << QStringList{"a.jpg", "sub/s.jpg", "sub/.keep"};
        QTest::newRow("a hidden folder") << QStringList{"a.jpg", ".cache/c.jpg"};
    }

    void deleteFolderGoesWholeToTheTrash()
    {
        // Entries the list never showed go with the folder: the trash gives
        // all of it back.
        QFETCH(QStringList, files);
        const QString trash = DesktopTrash::trashFolder();
        // The trash is emptied first so the checks see only this test's files. The result is not
        // checked, since the trash may not exist yet.
        QDir(trash).removeRecursively();
        QVERIFY(QDir(album).mkpath("other"));
        for (const QString &file : files) {
            // QFileInfo::path() gives "." for "a.jpg", which makes "pc" itself, and "sub" for
            // "sub/s.jpg".
            QVERIFY(QDir(album + "/pc").mkpath(QFileInfo(file).path()));
            // Each file's content is its relative name, so every trashed copy can be matched to
            // where it came from.
            QVERIFY(FixtureWriter::writeBytes(album + "/pc/" + file, file.toUtf8()));
        }
        // "other" is listed so that "pc" is deleted as a folder that is not shown.
        listPcFolder("other");
        pcButton("pc")->action("del")->trigger();

        QVERIFY(!QFileInfo::exists(album + "/pc"));
        QVERIFY(!pcButton("pc"));
        for (const QString &file : files)
            QCOMPARE(ArchiveTest::fileBytes(trash + "/files/pc/" + file), file.toUtf8());
        // The whole folder is one trash entry: a single pc.trashinfo, not one for each file.
        QVERIFY(QFile::exists(trash + "/info/pc.trashinfo"));
        QVERIFY(QFileInfo(album).isDir());
    }

    void folderButtonRefresh()
    {
        QVERIFY(QDir(album).mkpath("fresh"));
        // A folder button's "refresh" action re-reads the album like the area's menu does.
        pcButton("pc")->action("refresh")->trigger();
        QVERIFY(pcButton("fresh"));
    }

    // ------------------------------------------------------------ file manager

    void showInFileManager()
    {
        // Nothing listed: nothing opens.
        refreshPcList();
        // With no folder listed, the action opens nothing, so no URL reaches the sink.
        page->fileListAction("explorerShow")->trigger();
        QVERIFY(sink.urls.isEmpty());

        QVERIFY(QDir(album).mkpath("other"));
        listPcFolder("pc");
        page->fileListAction("explorerShow")->trigger();
        // A folder button's action shows the listed folder, not its own.
        pcButton("other")->action("explorerShow")->trigger();
        // The URL is built from the listed path with its trailing slash; both triggers must have
        // opened it.
        const QUrl listed = QUrl::fromLocalFile(album + "/pc/");
        QCOMPARE(sink.urls, (QList<QUrl>{listed, listed}));
    }

    void noFileManager()
    {
        listPcFolder("pc");
        // With the handler removed, openUrl goes to the system, where the page expects to find no
        // file manager and shows its error box.
        QDesktopServices::unsetUrlHandler("file");
        BoxSeen seen;
        answerBox(&seen, "OK");
        page->fileListAction("explorerShow")->trigger();
        // The handler is restored before the comparisons, because a failing QCOMPARE would return
        // before reaching it.
        QDesktopServices::setUrlHandler("file", &sink, "open");
        QCOMPARE(seen.title, QString("错误"));
        QCOMPARE(seen.text, QString("由于找不到文件管理器,无法执行打开文件夹所在位置功能。"));
    }
};

VELK_TEST_MAIN(TestFileOperations)
#include "tst_fileoperations.moc"
