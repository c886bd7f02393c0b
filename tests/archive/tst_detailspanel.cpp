#include "testsupport.h"

#include "archivetesthelpers.h"
#include "dynamiclabel.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QAudioFormat>

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <ctime>

class TestDetailsPanel : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    QTemporaryDir dir;

    QString value(const char *name) const
    {
        return page->findChild<DynamicLabel *>(name)->rawText();
    }
    QSize pixmapSize(const char *name) const
    {
        const QPixmap pixmap = page->findChild<QLabel *>(name)->pixmap(Qt::ReturnByValue);
        return pixmap.isNull() ? QSize() : pixmap.size();
    }
    // An item as the list makes it, for any file.
    QListWidgetItem *itemFor(const QString &path)
    {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName());
        item->setData(Qt::WhatsThisRole, path);
        item->setData(Qt::UserRole, QString("Q4815"));
        page->findChild<QListWidget *>("listWidget")->addItem(item);
        return item;
    }
    void click(QListWidgetItem *item)
    {
        QMetaObject::invokeMethod(page, "folderPC_message", Q_ARG(QListWidgetItem *, item));
    }
    void reset()
    {
        page->findChild<QListWidget *>("listWidget")->clear();
        // Loading any folder empties the panel.
        page->loadFolder(dir.path() + "/none", -10);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        page = ArchiveTest::startPage();
        QVERIFY(page);
    }

    void cleanupTestCase() { delete page; }
    void init() { reset(); }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QColor>("colour");
        const QColor grey(153, 153, 153);
        const QColor dark(51, 51, 51);
        QTest::newRow("messNameN") << "messNameN" << "名称" << 129 << grey;
        QTest::newRow("messFlieResizeN") << "messFlieResizeN" << "文件大小" << 128 << grey;
        QTest::newRow("messResolutionN") << "messResolutionN" << "红外分辨率" << 128 << grey;
        QTest::newRow("messCreationTimeN") << "messCreationTimeN" << "拍摄时间" << 129 << grey;
        QTest::newRow("messModificationTimeN") << "messModificationTimeN" << "修改时间" << 129 << grey;
        QTest::newRow("messMedackN") << "messMedackN" << "备注" << 129 << grey;
        for (const char *v : {"messName", "messFlieResizeV", "messResolutionV", "messCreationTimeV",
                              "messModificationTimeV", "messMedackV"})
            QTest::newRow(v) << v << "" << 130 << dark;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QColor, colour);
        auto *label = page->findChild<DynamicLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->rawText(), text);
        QCOMPARE(int(label->alignment()), alignment);
        QCOMPARE(label->textColor(), colour);
        QCOMPARE(label->font().family(), QString("PingFang SC"));
        QCOMPARE(label->font().pointSize(), 10);
        if (!name.endsWith('N'))
            QCOMPARE(label->minimumHeight(), 36);
    }

    void cameraPictureFillsEveryRow()
    {
        const QString path = dir.path() + "/1.jpg";
        auto spec = ArchiveTest::smallPicture(Q_INT64_C(1600000000000));
        spec.photoSize = QSize(640, 480);
        spec.remark = "north wall";
        spec.resolution = "320x240";
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        click(itemFor(path));
        QCOMPARE(value("messName"), QString("1.jpg"));
        QCOMPARE(value("messFlieResizeV"), QString::number(QFileInfo(path).size() / 1024) + "KB");
        QCOMPARE(value("messResolutionV"), QString("320x240"));
        QCOMPARE(value("messCreationTimeV"), QString("2020-09-13 12:26:40"));
        QCOMPARE(value("messModificationTimeV"),
                 QFileInfo(path).lastModified().toString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(value("messMedackV"), QString("north wall"));
        QCOMPARE(pixmapSize("tImage"), QSize(200, 150));
        QCOMPARE(pixmapSize("rImage"), QSize(200, 150));
    }

    void captureTimeInUtcModificationInLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }

    void captureTimeInUtcModificationInLocalTime()
    {
        QFETCH(QByteArray, zone);
        const QByteArray oldZone = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const QString path = dir.path() + "/t.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, ArchiveTest::smallPicture(Q_INT64_C(1600000000000))));
        const QDateTime modified(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC);
        QVERIFY(ArchiveTest::setModified(path, modified));
        click(itemFor(path));
        const QString created = value("messCreationTimeV");
        const QString changed = value("messModificationTimeV");
        qputenv("TZ", oldZone);
        tzset();
        QCOMPARE(created, QString("2020-09-13 12:26:40"));
        const QHash<QByteArray, QString> local{{"UTC", "2023-01-02 03:04:05"},
                                               {"Asia/Tokyo", "2023-01-02 12:04:05"},
                                               {"America/New_York", "2023-01-01 22:04:05"}};
        QCOMPARE(changed, local.value(zone));
    }

    void fileSizeInWholeKilobytes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << 0 << "0KB";
        QTest::newRow("1023") << 1023 << "0KB";
        QTest::newRow("1024") << 1024 << "1KB";
        QTest::newRow("2048") << 2048 << "2KB";
        QTest::newRow("2047") << 2047 << "1KB";
    }

    void fileSizeInWholeKilobytes()
    {
        QFETCH(int, bytes);
        QFETCH(QString, shown);
        // Not a ".jpg": name, size and modification time only.
        const QString path = dir.path() + "/data.bin";
        QVERIFY(FixtureWriter::writeBytes(path, QByteArray(bytes, 'x')));
        click(itemFor(path));
        QCOMPARE(value("messName"), QString("data.bin"));
        QCOMPARE(value("messFlieResizeV"), shown);
        QVERIFY(!value("messModificationTimeV").isEmpty());
        QCOMPARE(value("messResolutionV"), QString());
        QCOMPARE(pixmapSize("tImage"), QSize());
    }

    void undecodablePhotoStopsAfterInfrared()
    {
        const QString path = dir.path() + "/nophoto.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.photo = QByteArray("these bytes are no JPEG");
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        click(itemFor(path));
        QCOMPARE(value("messName"), QString("nophoto.jpg"));
        QCOMPARE(pixmapSize("tImage"), QSize(200, 150));
        QCOMPARE(pixmapSize("rImage"), QSize());
        QCOMPARE(value("messResolutionV"), QString());
        QCOMPARE(value("messCreationTimeV"), QString());
        QCOMPARE(value("messMedackV"), QString());
    }

    void sameFileIsNotReadAgain()
    {
        const QString first = dir.path() + "/1.jpg";
        const QString other = dir.path() + "/21.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.remark = "first remark";
        QVERIFY(FixtureWriter::writeCameraPicture(first, spec));
        spec.remark = "other remark";
        QVERIFY(FixtureWriter::writeCameraPicture(other, spec));
        QListWidgetItem *firstItem = itemFor(first);
        click(firstItem);
        QCOMPARE(value("messMedackV"), QString("first remark"));
        // Changed on disk: the shown file is not read again on a second click.
        spec.remark = "changed remark";
        QVERIFY(FixtureWriter::writeCameraPicture(first, spec));
        click(firstItem);
        QCOMPARE(value("messMedackV"), QString("first remark"));
        click(itemFor(other));
        QCOMPARE(value("messName"), QString("21.jpg"));
        QCOMPARE(value("messMedackV"), QString("other remark"));
    }

    // A picture's note: its length, and why it cannot be played or exported.
    void qrTextAndVoiceNote_data()
    {
        QTest::addColumn<QByteArray>("note"); // empty: no note
        QTest::addColumn<int>("storedLength"); // -1: the true length
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reasonHas"); // in the play button's tool tip
        QTest::newRow("none") << QByteArray() << -1 << "" << "";
        QTest::newRow("WAV of 1.5 s") << FixtureWriter::makeWave(1500) << -1 << "1.5 秒" << "音频输出设备";
        QTest::newRow("unknown format") << QByteArray(777, 'n') << -1 << "777 字节，格式未知" << "格式未知";
        QTest::newRow("length field lies") << QByteArray(777, 'n') << 700 << "已损坏" << "700";
    }

    void qrTextAndVoiceNote()
    {
        QFETCH(QByteArray, note);
        QFETCH(int, storedLength);
        QFETCH(QString, shown);
        QFETCH(QString, reasonHas);
        const QString path = dir.path() + "/note.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.qrText = "PUMP-0042";
        if (!note.isEmpty()) {
            spec.trailing = FixtureWriter::Trailing::SoundNote;
            spec.soundNote = note;
            if (storedLength >= 0)
                spec.soundNoteLengthOverride = storedLength;
        }
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        const QSize minimum = page->minimumSizeHint();
        VoiceNotePlayer::setAudioOutputCheck([]() { return false; });
        click(itemFor(path));
        VoiceNotePlayer::setAudioOutputCheck(nullptr);
        // A note's buttons must not make the page, and so the window, taller.
        QCOMPARE(page->minimumSizeHint(), minimum);
        QCOMPARE(value("messQrV"), QString("PUMP-0042"));
        QCOMPARE(value("messVoiceV"), shown);
        auto *play = page->findChild<QToolButton *>("voicePlay");
        auto *exportButton = page->findChild<QToolButton *>("voiceExport");
        QCOMPARE(play->isVisibleTo(page), !note.isEmpty());
        QCOMPARE(exportButton->isVisibleTo(page), !note.isEmpty());
        QVERIFY2(play->toolTip().contains(reasonHas), qPrintable(play->toolTip()));
        reset();
        QCOMPARE(value("messQrV"), QString());
        QCOMPARE(value("messVoiceV"), QString());
        QVERIFY(!play->isVisibleTo(page));
    }

    // Without an audio output (as on this machine) the button says so; with
    // one the note's samples go to the sound system as they are stored,
    // streamed from the picture.
    void playButton_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("message"); // empty: it plays
        QTest::newRow("no audio output") << FixtureWriter::makeWave(300) << false << "音频输出设备";
        QTest::newRow("unknown format") << QByteArray(50, 'u') << true << "格式未知";
        QTest::newRow("plays") << FixtureWriter::makeWave(300) << true << "";
    }

    void playButton()
    {
        QFETCH(QByteArray, note);
        QFETCH(bool, audio);
        QFETCH(QString, message);
        VoiceNotePlayer::setAudioOutputCheck([audio]() { return audio; });
        const QString path = dir.path() + "/play.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.trailing = FixtureWriter::Trailing::SoundNote;
        spec.soundNote = note;
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        click(itemFor(path));
        auto *play = page->findChild<QToolButton *>("voicePlay");
        // A box may come (a sound system that cannot open its output even
        // where one is listed); it is read and closed, not waited for.
        QString seen;
        QTimer boxWatch;
        boxWatch.setInterval(20);
        connect(&boxWatch, &QTimer::timeout, [&seen]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = box->text();
                box->accept();
            }
        });
        boxWatch.start();
        play->click();
        boxWatch.stop();
        VoiceNotePlayer::setAudioOutputCheck(nullptr);
        if (!message.isEmpty()) {
            QVERIFY2(seen.contains(message), qPrintable(seen));
            return;
        }
        auto *player = page->findChild<VoiceNotePlayer *>();
        QVERIFY(player);
        if (player->isPlaying()) {
            QCOMPARE(play->text(), QString("停止"));
            play->click();
            QVERIFY(!player->isPlaying());
        } else {
            QVERIFY2(seen.contains("音频输出"), qPrintable(seen));
        }
        QAudioFormat format;
        QString why;
        std::unique_ptr<QIODevice> samples = VoiceNotePlayer::openSamples(path, VoiceNoteFile::readHead(path), &format, &why);
        QVERIFY2(samples, qPrintable(why));
        QCOMPARE(samples->readAll(), note.mid(44));
        QCOMPARE(format.sampleRate(), 8000);
        QCOMPARE(format.channelCount(), 1);
    }

    void exportVoiceNote_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<int>("storedLength");
        QTest::addColumn<QString>("suggested"); // empty: refused before the dialog
        QTest::addColumn<QString>("message");   // what the box after it says
        QTest::newRow("WAV") << FixtureWriter::makeWave(200) << -1 << "IR_0007.wav" << "";
        QTest::newRow("unknown format") << QByteArray(333, 'q') << -1 << "IR_0007.voice.bin" << "格式未知";
        QTest::newRow("length field lies") << QByteArray(333, 'q') << 400 << "" << "未导出";
    }

    void exportVoiceNote()
    {
        QFETCH(QByteArray, note);
        QFETCH(int, storedLength);
        QFETCH(QString, suggested);
        QFETCH(QString, message);
        const QString path = dir.path() + "/IR_0007.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.trailing = FixtureWriter::Trailing::SoundNote;
        spec.soundNote = note;
        if (storedLength >= 0)
            spec.soundNoteLengthOverride = storedLength;
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        click(itemFor(path));
        QTemporaryDir out;
        QString suggestedSeen, messageSeen;
        auto answerBox = [&messageSeen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            messageSeen = box->text();
            box->accept();
        };
        const QString target = out.filePath("chosen" + QFileInfo(suggested).completeSuffix().prepend('.'));
        if (suggested.isEmpty()) {
            TestSupport::answerNextModal(answerBox);
        } else {
            TestSupport::answerNextModal([&, answerBox](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                suggestedSeen = dialog->selectedFiles().value(0);
                if (!message.isEmpty())
                    TestSupport::answerNextModal(answerBox);
                // The name field has the focus, so selectFile() would not change it.
                dialog->findChild<QLineEdit *>("fileNameEdit")->setText(target);
                static_cast<QDialog *>(dialog)->accept();
            });
        }
        page->findChild<QToolButton *>("voiceExport")->click();
        QVERIFY2(messageSeen.contains(message), qPrintable(messageSeen));
        if (suggested.isEmpty()) {
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(QFileInfo(suggestedSeen).fileName(), suggested);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), note);
    }

    // Videos and bitmaps: the first frame or the picture, its size, the
    // QR text of a video, the capture time of a bitmap.
    void videoAndBitmapDetails()
    {
        FixtureWriter::VideoSpec video;
        video.frameSize = QSize(64, 48);
        video.qrText = "LINE-3";
        const QString clip = dir.path() + "/clip.avi";
        QVERIFY(FixtureWriter::writeVideo(clip, video));
        click(itemFor(clip));
        QCOMPARE(value("messName"), QString("clip.avi"));
        QCOMPARE(value("messResolutionV"), QString("64x48"));
        QCOMPARE(value("messQrV"), QString("LINE-3"));
        QCOMPARE(value("messCreationTimeV"), QString());
        QCOMPARE(pixmapSize("tImage"), QSize(200, 150));

        FixtureWriter::BitmapSpec bitmap;
        bitmap.size = QSize(80, 40);
        const QString still = dir.path() + "/still.bmp";
        QVERIFY(FixtureWriter::writeBitmap(still, bitmap));
        click(itemFor(still));
        QCOMPARE(value("messResolutionV"), QString("80x40"));
        QCOMPARE(value("messCreationTimeV"), QString("2020-09-13 12:26:40"));
        QCOMPARE(value("messQrV"), QString());
        QCOMPARE(pixmapSize("tImage"), QSize(200, 100));
    }

    // A damaged video shows what the file system knows, and no frame.
    void damagedVideoDetails_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("header only") << int(FixtureWriter::DamagedVideo::HeaderOnly);
        QTest::newRow("random bytes") << int(FixtureWriter::DamagedVideo::RandomBytes);
    }

    void damagedVideoDetails()
    {
        QFETCH(int, kind);
        const QString path = dir.path() + "/damaged.avi";
        QVERIFY(FixtureWriter::writeDamagedVideo(path, FixtureWriter::DamagedVideo(kind)));
        click(itemFor(path));
        QCOMPARE(value("messName"), QString("damaged.avi"));
        QVERIFY(!value("messFlieResizeV").isEmpty());
        QCOMPARE(value("messResolutionV"), QString());
        QCOMPARE(pixmapSize("tImage"), QSize());
        reset();
    }

    // What the panel draws of each value: the whole text, or the text cut
    // after a whole word with the rest in the tool tip. Dates and times are
    // never cut.
    void longValuesCutAtWordEnds()
    {
        const QString path = dir.path() + "/a picture with a rather long name indeed.jpg";
        auto spec = ArchiveTest::smallPicture(Q_INT64_C(1600000000000));
        spec.remark = "Pipe joint on the north wall behind the boiler room, second floor, left side";
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        click(itemFor(path));
        page->grab(); // paints every label at the panel's width

        for (const char *name : {"messCreationTimeV", "messModificationTimeV", "messFlieResizeV"}) {
            auto *label = page->findChild<DynamicLabel *>(name);
            QVERIFY(!label->rawText().isEmpty());
            QCOMPARE(label->displayedText(), label->rawText());
        }
        auto *remark = page->findChild<DynamicLabel *>("messMedackV");
        const QString raw = remark->rawText();
        const QString shown = remark->displayedText();
        QVERIFY2(shown != raw, "the remark fits: make it longer");
        QVERIFY(shown.endsWith(QChar(0x2026)));
        const QString head = shown.chopped(1);
        QVERIFY2(raw.startsWith(head) && raw.at(head.size()) == QLatin1Char(' '), qPrintable(shown));
        QCOMPARE(remark->toolTip(), raw);
        reset();
    }

    // A value's tool tip is drawn on a background and border of its own,
    // not on the white page.
    void toolTipHasBackground()
    {
        auto *label = page->findChild<DynamicLabel *>("messMedackV");
        QToolTip::showText(label->mapToGlobal(QPoint(2, 2)), "Pipe joint, north wall", label);
        QTRY_VERIFY(QToolTip::isVisible());
        QWidget *tip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        }
        QVERIFY(tip);
        const QImage image = tip->grab().toImage();
        const int y = image.height() / 2;
        QCOMPARE(QColor(image.pixel(0, y)), QColor("#999999"));
        QCOMPARE(QColor(image.pixel(2, y)), QColor("#FFFFE8"));
        QToolTip::hideText();
    }

    void vanishedFileLeavesPanelEmptyButEnablesButtons()
    {
        const QString path = dir.path() + "/gone.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, ArchiveTest::smallPicture()));
        QListWidgetItem *item = itemFor(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(!page->findChild<QToolButton *>("toolButton_copy")->isEnabled());
        click(item);
        for (const char *name : {"messName", "messFlieResizeV", "messModificationTimeV"})
            QCOMPARE(value(name), QString());
        for (const char *name : {"toolButton_copy", "toolButton_cut", "toolButton_del", "toolButton_rename"})
            QVERIFY(page->findChild<QToolButton *>(name)->isEnabled());
    }
};

VELK_TEST_MAIN(TestDetailsPanel)
#include "tst_detailspanel.moc"
