#ifndef ARCHIVETESTHELPERS_H
#define ARCHIVETESTHELPERS_H

// Shared by the archive page tests: a started page and folders of camera
// pictures written by the fixture writer.

#include "currentsettings.h"
#include "fixturewriter.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "resultlistdialog.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QtTest>

#include <functional>

namespace ArchiveTest {

// The current settings are loaded once per process, as the main window does.
inline void loadSettings()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    initCurrentSettings();
    QDir().mkpath(albumFolderPath());
}

// Waits until the page's deferred start (PC list, camera scan) is over.
inline bool waitForStart(ImageSys *page, int timeoutMs = 15000)
{
    auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidget"));
    auto *refresh = page->findChild<QAbstractButton *>(QStringLiteral("usbUpData"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (list->viewMode() == QListView::IconMode && refresh->isEnabled())
            return true;
        QTest::qWait(20);
    }
    return false;
}

// A shown page that has run its deferred start.
inline ImageSys *startPage()
{
    loadSettings();
    auto *page = new ImageSys;
    page->resize(1280, 727);
    page->show();
    if (!QTest::qWaitForWindowExposed(page) || !waitForStart(page)) {
        delete page;
        return nullptr;
    }
    return page;
}

// Small camera pictures: the listing reads only the block's fields.
inline FixtureWriter::CameraPictureSpec smallPicture(qint64 captureTimeMs = Q_INT64_C(1600000000000))
{
    FixtureWriter::CameraPictureSpec spec;
    spec.previewSize = QSize(64, 48);
    spec.photoSize = QSize(32, 24);
    spec.captureTimeMs = captureTimeMs;
    return spec;
}

// Camera pictures in folder (made when missing), the first name newest,
// a second apart.
inline bool writePictures(const QString &folder, const QStringList &names)
{
    if (!QDir().mkpath(folder))
        return false;
    qint64 time = Q_INT64_C(1600000000000);
    for (const QString &name : names) {
        if (!FixtureWriter::writeCameraPicture(folder + QLatin1Char('/') + name, smallPicture(time)))
            return false;
        time -= 1000;
    }
    return true;
}

// The page's PC folder button for the folder name, or null.
inline FolderButton *pcButton(ImageSys *page, const QString &name)
{
    for (QAbstractButton *button : page->pcFolderButtons()->buttons()) {
        auto *folder = qobject_cast<FolderButton *>(button);
        if (folder && folder->folderName() == name)
            return folder;
    }
    return nullptr;
}

inline bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The file names shown by the list, top to bottom.
inline QStringList shownNames(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Opens folder on the page through its folder dialog ("打开").
inline void openFolderByDialog(ImageSys *page, const QString &folder)
{
    TestSupport::answerNextModal([folder](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QMetaObject::invokeMethod(page, "on_toolButton_open_clicked");
}

// Selects the listed files of the given names, and only those.
inline void selectNames(QListWidget *list, const QStringList &names)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i) {
        if (names.contains(list->item(i)->text()))
            list->item(i)->setSelected(true);
    }
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones included, sorted by name.
inline QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// While it lives, answers every message box titled `title` with OK and
// notes its text: the report after a paste or delete that could not finish.
// Other boxes (the paste's question) are left to their own answers.
class ReportCatcher : public QObject
{
public:
    explicit ReportCatcher(const QString &title)
        : title(title)
    {
        QObject::connect(&timer, &QTimer::timeout, this, [this]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->windowTitle() != this->title)
                return;
            // Reports that list files come in a box that scrolls.
            if (auto *list = qobject_cast<ResultListDialog *>(modal)) {
                texts << list->text();
                if (onReport)
                    onReport();
                list->accept();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->button(QMessageBox::Ok))
                return;
            texts << box->text();
            if (onReport)
                onReport();
            box->button(QMessageBox::Ok)->click();
        });
        timer.start(20);
    }
    QStringList texts;
    // Runs while the report shows, before it is answered.
    std::function<void()> onReport;

private:
    QString title;
    QTimer timer;
};

} // namespace ArchiveTest

#endif // ARCHIVETESTHELPERS_H
