/*
 * Tests the ImageSys page: its starting tool bar and layout, its own meta-object methods, the PC
 * folder buttons built from the album folder, listing a folder, opening an outside folder by
 * dialog, resizing, waiting box focus and retranslation. One shared page is built in initTestCase
 * after the album holds folders "a" (with one picture) and "b". Tests that change folders or the
 * listing first call refreshPcList, and the buttons are expected in the order a then b. The form
 * rows each build a fresh page, so earlier clicks on the shared page do not affect them.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "folderbutton.h"
#include "waitingbox.h"
#include "zanfolderbtntree.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

namespace {

// Marks every text of the page's context, as a translation would.
class MarkingTranslator : public QTranslator
{
public:
    // Gives an empty string for any other context, so only the page's own texts change, and
    // prefixes "T:" to each text of the ImageSys context.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ImageSys") != 0)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // Reports itself as holding translations, since it loads no file.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestImageSys : public QObject
{
    Q_OBJECT

private:
    // Built in initTestCase, shared by every later test and deleted in cleanupTestCase.
    ImageSys *page = nullptr;
    // A temporary folder outside the album, used as the folder chosen in the open dialog.
    QTemporaryDir elsewhere;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QWidget *dataBase() const { return page->findChild<QWidget *>("DataBase"); }
    QScrollArea *dataBaseArea() const { return page->findChild<QScrollArea *>("DataBaseArea"); }
    // Looks up the button by its id in the page's button group; gives null when the id is absent
    // or the button is not a FolderButton.
    FolderButton *pcButton(int id) const
    {
        return qobject_cast<FolderButton *>(page->pcFolderButtons()->button(id));
    }
    // Clicks the refresh button, which rebuilds the PC folder buttons from the album folder.
    void refreshPcList() { QTest::mouseClick(page->findChild<QPushButton *>("pcUpData"), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        QVERIFY(elsewhere.isValid());
        ArchiveTest::loadSettings();
        const QString album = albumFolderPath();
        // "b" is made before "a", yet later tests expect "a" first, so the listing order follows
        // the name, not when the folder was made.
        QVERIFY(QDir(album).mkpath("b"));
        QVERIFY(QDir(album).mkpath("a"));
        QVERIFY(FixtureWriter::writeCameraPicture(album + "/a/in-a.jpg", ArchiveTest::smallPicture()));
        page = new ImageSys;
        page->resize(1280, 727);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // Nothing is listed before the deferred start.
        QTest::qWait(1000);
        QCOMPARE(page->pcFolderButtons()->buttons().size(), 0);
        // Only after this wait are the folder buttons expected to exist.
        QVERIFY(ArchiveTest::waitForStart(page));
    }

    void cleanupTestCase() { delete page; }

    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("open") << "toolButton_open" << "打开" << "ic_dk_01" << true;
        QTest::newRow("copy") << "toolButton_copy" << "复制" << "ic_fz_01" << false;
        QTest::newRow("paste") << "toolButton_paste" << "粘贴" << "ic_zt_01" << false;
        QTest::newRow("cut") << "toolButton_cut" << "剪切" << "ic_jq_01" << false;
        QTest::newRow("del") << "toolButton_del" << "删除" << "ic_sc_01" << false;
        QTest::newRow("rename") << "toolButton_rename" << "重新命名" << "ic_cxmm_01" << false;
        QTest::newRow("all") << "toolButton_all" << "选择全部" << "ic_qbxz_01" << true;
        QTest::newRow("allcancel") << "toolButton_allcancel" << "全部取消" << "ic_qbxx_01" << true;
    }

    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(bool, enabled);
        // A fresh page shows the tool bar as it starts.
        ImageSys fresh;
        auto *button = fresh.findChild<QToolButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(button->iconSize(), QSize(30, 25));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->icon().isNull());
        // The icon is rendered at the button's icon size and compared pixel for pixel with the
        // resource image named by the row.
        QCOMPARE(button->icon().pixmap(30, 25).toImage(),
                 QIcon(":/images/" + icon + ".png").pixmap(30, 25).toImage());
        QCOMPARE(fresh.objectName(), QString("ImageSys"));
        QCOMPARE(fresh.windowTitle(), QString("Form"));
        QVERIFY(fresh.findChild<ZanFolderBtnTree *>("folderBtnTree"));
        QCOMPARE(fresh.findChild<QLabel *>("label_5")->text(), QString("VELK Thermal Camera"));
        QCOMPARE(fresh.findChild<QLabel *>("label_8")->text(), QString("我的电脑"));
        QCOMPARE(fresh.findChild<QWidget *>("verticalWidget_6")->minimumHeight(), 622);
        QCOMPARE(fresh.findChild<QWidget *>("horizontalWidget_3")->minimumHeight(), 78);
        QCOMPARE(fresh.findChild<QWidget *>("horizontalWidget_3")->maximumHeight(), 90);
    }

    void slotTable()
    {
        const QMetaObject *meta = &ImageSys::staticMetaObject;
        QStringList methods;
        // Starting at methodOffset skips the methods inherited from base classes, so only
        // ImageSys's own signals and slots are collected, in declaration order.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        const QStringList expected{
            "imageSysAnalysis(QString,QString)", "CurrentIndex(int)", "folderInit_K41(signed char,QString)",
            "folderPC_message(QListWidgetItem*)", "createImageWithOverlay(QString,signed char)",
            "on_valueChanged(int)", "ZanGroupClickResponse(int,int)", "buttonTabClickResponse(int)",
            "on_FolderPC(QString,signed char)", "on_pcUpData_clicked()",
            "on_DataBaseArea_customContextMenuRequested(QPoint)", "on_New_clicked()",
            "on_toolButton_open_clicked()", "on_toolButton_paste_clicked()",
            "on_toolButton_cut_clicked()", "on_toolButton_del_clicked()",
            "on_toolButton_rename_clicked()", "on_toolButton_all_clicked()",
            "on_toolButton_allcancel_clicked()", "on_toolButton_copy_clicked()",
            "on_usbUpData_clicked()", "on_listWidget_customContextMenuRequested(QPoint)",
            "on_openExplorerFile_clicked()", "on_listWidget_itemSelectionChanged()"};
        // The lists are compared in order, so adding, removing, renaming or moving a slot fails
        // this test.
        QCOMPARE(methods, expected);
    }

    void pcFolderList()
    {
        QCOMPARE(page->pcFolderButtons()->buttons().size(), 2);
        // Buttons span the scroll area less 40 pixels, and with x at 20 that leaves 20 on each
        // side.
        const int width = dataBaseArea()->width() - 40;
        const QStringList names{"a", "b"};
        for (int id = 0; id < names.size(); ++id) {
            FolderButton *button = pcButton(id);
            QVERIFY(button);
            QCOMPARE(button->text(), "  " + names.at(id));
            QCOMPARE(button->objectName(), "DataBaSe" + names.at(id));
            QCOMPARE(button->toolTip(), names.at(id));
            // Each button is 34 high with a 4 pixel gap: id 0 sits at y 4, id 1 at y 42.
            QCOMPARE(button->geometry(), QRect(20, 4 + 38 * id, width, 34));
            QCOMPARE(button->styleSheet(), ImageSys::pcFolderButtonStyle());
            QCOMPARE(button->styleSheet().size(), 352);
            QCOMPARE(button->parentWidget(), dataBase());
            QVERIFY(!button->isCheckable());
        }
        // Two buttons give 38 * 2 + 4 = 80.
        QCOMPARE(dataBase()->minimumHeight(), 80);
    }

    void pcFolderRefresh_data()
    {
        QTest::addColumn<QStringList>("extraFolders");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("unchanged") << QStringList() << QStringList{"a", "b"};
        QTest::newRow("spaces and non-Latin")
            << QStringList{"with space", QString::fromUtf8("相册")}
            << QStringList{"a", "b", "with space", QString::fromUtf8("相册")};
        // A name of 250 characters must still list under its full name.
        QTest::newRow("long name") << QStringList{QString(250, 'z')}
                                   << QStringList{"a", "b", QString(250, 'z')};
    }

    void pcFolderRefresh()
    {
        QFETCH(QStringList, extraFolders);
        QFETCH(QStringList, expected);
        const QString album = albumFolderPath();
        for (const QString &name : extraFolders)
            QVERIFY(QDir(album).mkpath(name));
        refreshPcList();
        QStringList shown;
        for (int id = 0; id < page->pcFolderButtons()->buttons().size(); ++id) {
            shown << pcButton(id)->folderName();
            QCOMPARE(pcButton(id)->y(), 4 + 38 * id);
        }
        QCOMPARE(shown, expected);
        // For example, four folders give 38 * 4 + 4 = 156.
        QCOMPARE(dataBase()->minimumHeight(), 38 * expected.size() + 4);
        // A refresh leaves no folder selected.
        QCOMPARE(page->currentFolder(), QString());
        // The extra folders are removed and the list refreshed so later rows and tests see only
        // "a" and "b".
        for (const QString &name : extraFolders)
            QVERIFY(QDir(album + "/" + name).removeRecursively());
        refreshPcList();
        QCOMPARE(page->pcFolderButtons()->buttons().size(), 2);
    }

    void pcFolderClickListsIt()
    {
        refreshPcList();
        QTest::mouseClick(pcButton(0), Qt::LeftButton);
        // A PC folder path ends with a slash.
        QCOMPARE(page->currentFolder(), albumFolderPath() + "/a/");
        QCOMPARE(page->currentFolderButtonName(), QString("a"));
        QCOMPARE(int(page->currentSourceFlag()), -10);
        QVERIFY(pcButton(0)->isChecked());
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"in-a.jpg"});

        // Clicking "b" unchecks "a"; "b" holds no pictures, so the list empties.
        QTest::mouseClick(pcButton(1), Qt::LeftButton);
        QVERIFY(pcButton(1)->isChecked());
        QVERIFY(!pcButton(0)->isChecked());
        QCOMPARE(list()->count(), 0);
    }

    void currentIndexRereadsOnlyForThisPage()
    {
        refreshPcList();
        QTest::mouseClick(pcButton(0), Qt::LeftButton);
        QCOMPARE(list()->count(), 1);
        const QString added = albumFolderPath() + "/a/added.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(added, ArchiveTest::smallPicture(1)));
        // Another index leaves the list as it was, still one entry although added.jpg now exists.
        page->CurrentIndex(1);
        QCOMPARE(list()->count(), 1);
        // Index 0 rereads the folder, which now lists both pictures in this order.
        page->CurrentIndex(0);
        QCOMPARE(ArchiveTest::shownNames(list()), (QStringList{"in-a.jpg", "added.jpg"}));
        QVERIFY(QFile::remove(added));
    }

    void openFolderDialog()
    {
        refreshPcList();
        QTest::mouseClick(pcButton(0), Qt::LeftButton);
        QVERIFY(FixtureWriter::writeCameraPicture(elsewhere.path() + "/other.jpg", ArchiveTest::smallPicture()));

        // Cancelled: nothing changes.
        TestSupport::answerNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("选择文件夹"));
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
            dialog->reject();
        });
        QTest::mouseClick(page->findChild<QToolButton *>("toolButton_open"), Qt::LeftButton);
        QCOMPARE(page->currentFolder(), albumFolderPath() + "/a/");
        QVERIFY(pcButton(0)->isChecked());

        const QString target = elsewhere.path();
        // Accepting with the directory set to the outside folder opens that folder.
        TestSupport::answerNextModal([target](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->setDirectory(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(page->findChild<QToolButton *>("toolButton_open"), Qt::LeftButton);
        // Unlike a PC folder path, the chosen path has no trailing slash.
        QCOMPARE(page->currentFolder(), target);
        QCOMPARE(page->currentFolderButtonName(), QString());
        QCOMPARE(int(page->currentSourceFlag()), -10);
        QVERIFY(!pcButton(0)->isChecked());
        // After an outside folder opens, the PC buttons are unchecked and no longer checkable.
        QVERIFY(!pcButton(0)->isCheckable());
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"other.jpg"});
    }

    void widerWindowWidensPcButtons()
    {
        refreshPcList();
        const int areaBefore = dataBaseArea()->width();
        const int widthBefore = pcButton(1)->width();
        // The left column gets its seventh of the width once that is more
        // than its minimum.
        page->resize(2400, 800);
        QTRY_VERIFY(dataBaseArea()->width() != areaBefore);
        // The buttons grow one for one with the area, since their width is the area width less 40.
        const int grown = dataBaseArea()->width() - areaBefore;
        QCOMPARE(pcButton(1)->width(), widthBefore + grown);
        // Widening moves no button: id 1 stays at y 42.
        QCOMPARE(pcButton(1)->y(), 42);
        page->resize(1280, 727);
        QTRY_COMPARE(pcButton(1)->width(), widthBefore);
    }

    void waitingBoxFocus_data()
    {
        QTest::addColumn<bool>("scan");
        QTest::addColumn<bool>("boxTakesFocus");
        // A folder load is expected to move focus to its waiting box; a camera scan is not.
        QTest::newRow("folder load") << false << true;
        QTest::newRow("camera scan") << true << false;
    }

    void waitingBoxFocus()
    {
        QFETCH(bool, scan);
        QFETCH(bool, boxTakesFocus);
        refreshPcList();
        list()->setFocus();
        QCOMPARE(page->focusWidget(), list());
        bool seen = false;
        bool boxHadFocus = false;
        // Runs inside the first wait of the operation, while its box shows.
        QTimer::singleShot(0, page, [&]() {
            // Every WaitingBox child is checked; any visible one counts as the operation's box.
            const QList<WaitingBox *> boxes = page->findChildren<WaitingBox *>();
            for (WaitingBox *box : boxes) {
                if (box->isVisible()) {
                    seen = true;
                    boxHadFocus = page->focusWidget() == box;
                }
            }
        });
        if (scan)
            page->folderInit_K41(1, QStringLiteral("Q4815"));
        else
            page->loadFolder(albumFolderPath() + "/a/", -10);
        QVERIFY(seen);
        // The focus seen while the box showed must match the row.
        QCOMPARE(boxHadFocus, boxTakesFocus);
    }

    void languageChangeRetranslates()
    {
        MarkingTranslator translator;
        // Installing the translator sends a language change, so the texts update later, hence the
        // waiting compare.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(page->findChild<QToolButton *>("toolButton_open")->text(), QString("T:打开"));
        QCOMPARE(page->findChild<QLabel *>("label_8")->text(), QString("T:我的电脑"));
        // This widget keeps its untranslated text in the mRawText property, which is retranslated
        // too.
        QCOMPARE(page->findChild<QWidget *>("messMedackN")->property("mRawText").toString(),
                 QString("T:备注"));
        // Removing the translator brings back the original texts.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(page->findChild<QToolButton *>("toolButton_open")->text(), QString("打开"));
    }
};

VELK_TEST_MAIN(TestImageSys)
#include "tst_imagesys.moc"
