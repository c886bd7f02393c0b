/*
 * Tests how a picture's QR text and voice note reach the user. It covers the details rows that
 * reports print, the labels on the analysis page, the voice note bar's play and export actions,
 * and the PDF and xlsx reports. Each test writes a camera picture fixture through picture() into
 * the temporary folder, opens it in an AnalysisView and finds the bar by its object name
 * voiceNoteBar. Audio output availability is injected with VoiceNotePlayer::setAudioOutputCheck,
 * and cleanup sets it back to null after each test function.
 */
#include "testsupport.h"
#include "documentreaders.h"

#include "analysisview.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "picturedocument.h"
#include "reportwriter.h"
#include "thermalframe.h"
#include "dynamiclabel.h"
#include "voicenotecontrol.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

// Needed to use std::optional<qint32> as a data column for the length override.
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {

// Non-ASCII QR content, so the checks see it pass intact from fixture to page and reports.
const QString Tag = QString::fromUtf8("PUMP-07 北楼");

// Returns the value of the first details row whose label equals the given one, or an empty string
// when none does. The rows come from ReportWriter, the source the reports use, with the page's
// value display.
QString detailValue(const AnalysisView &view, const QString &label)
{
    for (const auto &row : ReportWriter::detailRows(view.frame(), true, view.document().valueDisplay())) {
        if (row.first == label)
            return row.second;
    }
    return QString();
}

} // namespace

class TestRecordingDetails : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Writes a camera picture with the given QR bytes. A non-empty note is attached as a trailing
    // sound note whose declared size is the note's length unless lengthOverride replaces it, which
    // makes the length field disagree with the bytes.
    QString picture(const QString &name, const QByteArray &qr, const QByteArray &note,
                    std::optional<qint32> lengthOverride = std::nullopt)
    {
        FixtureWriter::CameraPictureSpec spec;
        spec.qrText = qr;
        if (!note.isEmpty()) {
            spec.trailing = FixtureWriter::Trailing::SoundNote;
            spec.soundNote = note;
            spec.soundNoteBytes = note.size();
            spec.soundNoteLengthOverride = lengthOverride;
        }
        const QString path = dir.filePath(name);
        FixtureWriter::writeCameraPicture(path, spec);
        return path;
    }

private slots:
    void cleanup()
    {
        // Runs after each test function so that a check injected by playSaysWhyItCannot does not
        // reach other tests.
        VoiceNotePlayer::setAudioOutputCheck(nullptr);
    }

    void pageShowsQrTextAndNote_data()
    {
        QTest::addColumn<QByteArray>("qr");
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QString>("qrShown");
        QTest::addColumn<QString>("noteShown"); // part of the note's text
        QTest::addColumn<QString>("controlShown"); // by the note's buttons
        // With makeWave(3200), both the details and the bar show 3.2 seconds.
        QTest::newRow("tag and WAV note") << Tag.toUtf8() << FixtureWriter::makeWave(3200) << Tag
                                          << QString::fromUtf8("WAV，3.2 秒") << QString::fromUtf8("3.2 秒");
        // 1000 bytes of no known format: the details give format then size, the bar gives size
        // then format.
        QTest::newRow("unknown note") << QByteArray() << QByteArray(1000, 'x') << QString::fromUtf8("无")
                                      << QString::fromUtf8("格式未知，1000 字节")
                                      << QString::fromUtf8("1000 字节，格式未知");
        // Without a note the bar is hidden and its label expects an empty text.
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QString::fromUtf8("无") << QString::fromUtf8("无")
                                 << QString();
    }

    void pageShowsQrTextAndNote()
    {
        QFETCH(QByteArray, qr);
        QFETCH(QByteArray, note);
        QFETCH(QString, qrShown);
        QFETCH(QString, noteShown);
        QFETCH(QString, controlShown);
        // Data tags contain spaces, which are replaced so each row writes its own file.
        const QString path = picture(QString("page_%1.jpg").arg(QTest::currentDataTag()).replace(' ', '_'), qr, note);
        AnalysisView view(path);
        QCOMPARE(view.frame().qrContent, QString::fromUtf8(qr));
        QCOMPARE(detailValue(view, QString::fromUtf8("二维码")), qrShown);
        QVERIFY2(detailValue(view, QString::fromUtf8("语音备注")).contains(noteShown),
                 qPrintable(detailValue(view, QString::fromUtf8("语音备注"))));
        // The details tab shows what the reports print.
        bool onPage = false;
        // Some QLabel on the page must show the same QR text the details rows give.
        for (QLabel *label : view.findChildren<QLabel *>())
            onPage = onPage || label->text() == qrShown;
        QVERIFY(onPage);
        auto *bar = view.findChild<VoiceNoteControl *>("voiceNoteBar");
        QVERIFY(bar);
        // The bar exists even without a note; it is only hidden.
        QCOMPARE(bar->isHidden(), note.isEmpty());
        QCOMPARE(bar->findChild<DynamicLabel *>("messVoiceV")->rawText(), controlShown);
    }

    void playSaysWhyItCannot_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<std::optional<qint32>>("lengthOverride");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("reason"); // part of it; empty: plays
        // The no-device row uses a valid note, so that reason can only come from the injected
        // check.
        QTest::newRow("no audio device") << FixtureWriter::makeWave(500) << std::optional<qint32>() << false
                                         << QString::fromUtf8("没有可用的音频输出设备");
        QTest::newRow("unknown format") << QByteArray(300, 'z') << std::optional<qint32>() << true
                                        << QString::fromUtf8("格式未知");
        // A length field of 99 no longer matches the note's bytes, so the note counts as damaged.
        QTest::newRow("length field lies") << FixtureWriter::makeWave(500) << std::optional<qint32>(99) << true
                                           << QString::fromUtf8("已损坏");
        QTest::newRow("plays") << FixtureWriter::makeWave(500) << std::optional<qint32>() << true << QString();
    }

    void playSaysWhyItCannot()
    {
        QFETCH(QByteArray, note);
        QFETCH(std::optional<qint32>, lengthOverride);
        QFETCH(bool, audio);
        QFETCH(QString, reason);
        // Captured by value, so the check does not depend on this function's locals after they are
        // gone.
        VoiceNotePlayer::setAudioOutputCheck([audio] { return audio; });
        const QString path = picture(QString("play_%1.jpg").arg(QTest::currentDataTag()).replace(' ', '_'), {}, note,
                                     lengthOverride);
        AnalysisView view(path);
        auto *bar = view.findChild<VoiceNoteControl *>("voiceNoteBar");
        QVERIFY(bar);
        // contains with an empty reason always holds, so the next line adds that the reason is
        // empty exactly when the note plays.
        QVERIFY(bar->cannotPlayReason().contains(reason));
        QCOMPARE(bar->cannotPlayReason().isEmpty(), reason.isEmpty());
        if (reason.isEmpty())
            return;
        // A click is never silent.
        QString seen;
        // Registered before the click so it is in place when the message box opens; it records the
        // text and accepts the box.
        TestSupport::answerNextModal([&seen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seen = box->text();
            box->accept();
        });
        bar->findChild<QToolButton *>("voicePlay")->click();
        QVERIFY2(seen.contains(reason), qPrintable(seen));
    }

    void exportsByteForByte_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<std::optional<qint32>>("lengthOverride");
        QTest::addColumn<QString>("fileName"); // empty: refused
        QTest::newRow("wav") << FixtureWriter::makeWave(700) << std::optional<qint32>() << "note_wav.wav";
        // Bytes of no known format get the .voice.bin name; the damaged row, with a length field
        // of 12, is refused and writes nothing.
        QTest::newRow("unknown") << QByteArray("\x01\x02RIFX...", 10) << std::optional<qint32>() << "note_unknown.voice.bin";
        QTest::newRow("damaged") << FixtureWriter::makeWave(700) << std::optional<qint32>(12) << QString();
    }

    void exportsByteForByte()
    {
        QFETCH(QByteArray, note);
        QFETCH(std::optional<qint32>, lengthOverride);
        QFETCH(QString, fileName);
        const QString path = picture(QString("note_%1.jpg").arg(QTest::currentDataTag()), {}, note, lengthOverride);
        AnalysisView view(path);
        auto *bar = view.findChild<VoiceNoteControl *>("voiceNoteBar");
        QTemporaryDir out;
        QString why;
        // The name comes from VoiceNoteFile::fileName, given the picture path and the note; the
        // rows expect note_wav.wav and note_unknown.voice.bin.
        const QString written = out.filePath(VoiceNoteFile::fileName(path, view.frame().voiceNote));
        const bool exported = bar->exportTo(written, &why);
        if (fileName.isEmpty()) {
            QVERIFY(!exported);
            QVERIFY(!why.isEmpty());
            // A refused export leaves a reason in why and the output folder empty.
            QVERIFY(QDir(out.path()).isEmpty());
            return;
        }
        QVERIFY2(exported, qPrintable(why));
        QCOMPARE(QFileInfo(written).fileName(), fileName);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exported file holds exactly the bytes given to the fixture.
        QCOMPARE(file.readAll(), note);
    }

    void reportsNameTagAndNote()
    {
        const QString path = picture("report.jpg", Tag.toUtf8(), FixtureWriter::makeWave(2500));
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = options.xlsx = true;
        options.folder = dir.filePath("reports");
        QDir().mkpath(options.folder);
        const ExportResult result = ExportEngine({path}, options).run();
        // OneReport with PDF and xlsx chosen writes exactly two files.
        QCOMPARE(result.written.size(), 2);
        // The PDF text is checked only where pdftotext exists; the workbook XML is always checked.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            const QString pdf = TestSupport::pdfText(options.folder + "/report.pdf").simplified();
            QVERIFY2(pdf.contains(Tag), qPrintable(pdf));
            QVERIFY2(pdf.contains(QString::fromUtf8("2.5 秒")), qPrintable(pdf));
        }
        const QString book = TestSupport::xlsxXml(options.folder + "/report.xlsx");
        QVERIFY2(book.contains(Tag), qPrintable(book.left(2000)));
        // makeWave(2500) is printed as 2.5 seconds.
        QVERIFY(book.contains(QString::fromUtf8("2.5 秒")));
    }
};

VELK_TEST_MAIN(TestRecordingDetails)
#include "tst_recordingdetails.moc"
