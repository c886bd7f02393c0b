/*
 * Drives the thermal-inspect binary as a child process to check the set-up commands: --save-setup
 * stores measurements and object parameters, --setup shows them, --apply-setup with --parts copies
 * them to other pictures, and --undo-apply restores a picture. Pictures are generated in a
 * temporary folder, and each stdout line is parsed as its own JSON object. Refusals must leave a
 * state already stored for a picture byte for byte unchanged. initTestCase takes the binary path
 * from VELK_BUILD_DIR and stops the test case if it is not executable.
 */
#include "testsupport.h"

#include "fixturewriter.h"
#include "picturestate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace FixtureWriter;

class TestSetupCli : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the process timed out or did not exit normally.
        int status = -1;
        QList<QJsonObject> lines;
        QString err;
    };

    Run run(const QStringList &args)
    {
        Run result;
        QProcess process;
        process.start(m_binary, args);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        // Each non-empty line is one JSON object; the empty piece after the final newline is
        // skipped.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                result.lines << QJsonDocument::fromJson(line).object();
        }
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The seed changes only the remark, so pictures differ in content. An empty path signals a
    // failed write.
    QString picture(const QString &name, int seed)
    {
        CameraPictureSpec spec;
        spec.remark = "picture " + QByteArray::number(seed);
        spec.previewSize = spec.photoSize = QSize(64, 48);
        const QString path = m_dir.filePath(name);
        return writeCameraPicture(path, spec) ? path : QString();
    }

    QString m_binary;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        m_binary = qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect";
        QVERIFY2(QFileInfo(m_binary).isExecutable(), qPrintable(m_binary));
    }

    void roundTrip()
    {
        const QString a = picture("a.jpg", 1), b = picture("b.jpg", 2);
        const QString notes = m_dir.filePath("notes.jpg");
        QVERIFY(writeBytes(notes, "no picture here"));
        const QString spec = "spot:10,12;polygon:10,10,60,12,30,70";

        // A plain --measure run gives the baseline raw values that the stored set-up must
        // reproduce.
        const Run measured = run({"--measure", spec, a});
        QCOMPARE(measured.status, 0);
        const Run saved = run({"--save-setup", "--measure", spec, "--emissivity", "0.9", a});
        QVERIFY2(saved.status == 0, qPrintable(saved.err));
        QCOMPARE(saved.lines.size(), 1);
        QCOMPARE(saved.lines.first().value("measurements").toArray().size(), 2);

        const Run shown = run({"--setup", a});
        QCOMPARE(shown.status, 0);
        const QJsonObject setup = shown.lines.first();
        QCOMPARE(setup.value("file").toString(), a);
        QCOMPARE(setup.value("objectParameters").toObject().value("emissivity").toDouble(), 0.9);
        const QJsonArray items = setup.value("measurements").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value("label").toString(), QString("Sp1"));
        QCOMPARE(items.at(1).toObject().value("label").toString(), QString("Pg1"));
        QCOMPARE(items.at(1).toObject().value("spec").toString(), QString("polygon:10,10,60,12,30,70"));
        // Without a calibration in the settings the values are raw, as
        // --measure gives them.
        const QJsonArray plain = measured.lines.first().value("measurements").toArray();
        for (int i = 0; i < 2; ++i) {
            for (const char *key : {"count", "min", "max", "mean", "unit"})
                QCOMPARE(items.at(i).toObject().value(key), plain.at(i).toObject().value(key));
        }

        // Apply: the source is left alone, a file without a frame fails.
        const Run applied = run({"--apply-setup", a, "--parts", "measurements,objectParameters", b, notes, a});
        QCOMPARE(applied.status, 1);
        QCOMPARE(applied.lines.size(), 3);
        QCOMPARE(applied.lines.at(0).value("status").toString(), QString("ok"));
        QCOMPARE(applied.lines.at(0).value("applied").toArray(),
                 QJsonArray({"measurements", "objectParameters"}));
        QCOMPARE(applied.lines.at(1).value("status").toString(), QString("not a picture"));
        QCOMPARE(applied.lines.at(1).value("applied").toArray(), QJsonArray());
        QCOMPARE(applied.lines.at(2).value("status").toString(), QString("source"));

        // lines.value(0) yields an empty object instead of failing when no line came back.
        const QJsonObject onB = run({"--setup", b}).lines.value(0);
        QCOMPARE(onB.value("measurements").toArray().size(), 2);
        QCOMPARE(onB.value("measurements").toArray().at(1).toObject().value("spec").toString(),
                 QString("polygon:10,10,60,12,30,70"));
        QCOMPARE(onB.value("objectParameters"), setup.value("objectParameters"));

        // Undo deletes the stored state file, returning b to no measurements and an emissivity of
        // 1.0. A second undo reports "nothing to undo".
        const Run undone = run({"--undo-apply", b});
        QCOMPARE(undone.status, 0);
        QCOMPARE(undone.lines.first().value("status").toString(), QString("restored"));
        QVERIFY(!QFile::exists(PictureState::storePath(PictureState::keyForFile(b))));
        const QJsonObject back = run({"--setup", b}).lines.value(0);
        QCOMPARE(back.value("measurements").toArray(), QJsonArray());
        QCOMPARE(back.value("objectParameters").toObject().value("emissivity").toDouble(), 1.0);
        QCOMPARE(run({"--undo-apply", b}).lines.first().value("status").toString(), QString("nothing to undo"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown part") << QStringList{"--apply-setup", "A", "--parts", "scale,colours", "B"} << 2
                                      << "colours";
        QTest::newRow("no file") << QStringList{"--apply-setup", "A"} << 2 << "no file";
        QTest::newRow("unreadable source") << QStringList{"--apply-setup", "MISSING", "B"} << 2
                                           << "nothing was changed";
        QTest::newRow("polygon of two corners") << QStringList{"--measure", "polygon:1,1,20,20", "B"} << 2
                                                << "3 to 1000 corners";
        QTest::newRow("polygon, odd count") << QStringList{"--measure", "polygon:1,1,20,20,5,5,9", "B"} << 2
                                            << "3 to 1000 corners";
        QTest::newRow("save without measure") << QStringList{"--save-setup", "B"} << 2 << "--measure";
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Stores a state for b first and keeps its bytes, so each refused run can be shown to
        // leave it untouched.
        const QString a = picture("ra.jpg", 10), b = picture("rb.jpg", 11);
        PictureState mine;
        mine.scale = ColourScale::fixed(1, 2);
        QVERIFY(mine.save(PictureState::keyForFile(b)));
        const QString storedPath = PictureState::storePath(PictureState::keyForFile(b));
        QFile before(storedPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        // "MISSING" is replaced as a substring, while "A" and "B" are replaced only as whole
        // arguments.
        for (QString &arg : args) {
            arg.replace("MISSING", m_dir.filePath("missing.jpg"));
            if (arg == "A")
                arg = a;
            else if (arg == "B")
                arg = b;
        }
        const Run result = run(args);
        QCOMPARE(result.status, status);
        // Only a substring of stderr is checked, since the full texts are tested in-process
        // elsewhere.
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QFile after(storedPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }
};

VELK_TEST_MAIN(TestSetupCli)
#include "tst_setupcli.moc"
