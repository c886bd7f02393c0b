// thermal-inspect's command lines read in-process, and its JSON lines.

#include "testsupport.h"

#include "inspectoptions.h"
#include "jsonlinewriter.h"

#include <QBuffer>
#include <QPoint>

#include <cmath>
#include <limits>

// Reads command lines in-process through InspectOptions::parse and checks the text JsonLineWriter
// builds, without starting the program.
class TestInspectOptions : public QObject
{
    Q_OBJECT

    // What a read command line asks for, in a line a table can hold.
    static QString describe(const InspectOptions &o)
    {
        // Adds a part only for what was set, in a fixed order that does not follow the argument
        // order, so each expected string lists only what its row asks for.
        QStringList parts;
        parts << QStringLiteral("files=") + o.files.join(QLatin1Char('|'));
        if (!o.exportDir.isEmpty())
            parts << QStringLiteral("export=") + o.exportDir;
        // mid(2) drops the leading two characters of the stored option name, so the pair ("--odt",
        // "r.odt") becomes "odt=r.odt".
        for (const auto &output : o.reportOutputs)
            parts << output.first.mid(2) + QLatin1Char('=') + output.second;
        // Prints the parsed measurement count, then the raw specs joined by '|'. For example,
        // "2:spot:1,1|box:0,0,2,2".
        if (!o.measure.specs.isEmpty())
            parts << QStringLiteral("measure=%1:%2")
                         .arg(o.measure.measurements.size())
                         .arg(o.measure.specs.join(QLatin1Char('|')));
        if (o.calibrationGiven)
            parts << QStringLiteral("calibration");
        // The unit appears only when given explicitly, and is printed from the parsed value
        // through TemperatureUnit::code.
        if (o.unitGiven)
            parts << QStringLiteral("unit=") + TemperatureUnit::code(o.measure.unit);
        if (o.media.wantsOutput())
            parts << QStringLiteral("media");
        if (o.trend.isRequested())
            parts << QStringLiteral("trend");
        if (o.setup.isRequested())
            parts << QStringLiteral("setup");
        if (o.setup.saveRequested())
            parts << QStringLiteral("save-setup");
        return parts.join(QLatin1Char(' '));
    }

private slots:
    void accepted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("expected");
        // Stored as int so that it fits the int column that Help and Template rows also use.
        const int inspect = InspectOptions::Inspect;
        // "-" stays a file name, and "--" ends option reading, so "--b.jpg" is taken as a file.
        QTest::newRow("files, a dash and a name after --")
            << QStringList{"a.jpg", "-", "--", "--b.jpg"} << inspect << "files=a.jpg|-|--b.jpg";
        // A repeated --export replaces the earlier value, whichever spelling is used.
        QTest::newRow("export, both spellings; the last wins")
            << QStringList{"--export", "x", "--export=out", "a.jpg"} << inspect << "files=a.jpg export=out";
        QTest::newRow("measure with its calibration and unit")
            << QStringList{"--measure=spot:1,1;box:0,0,2,2", "--calibration", "0.5,-10", "--unit=F", "a.jpg"}
            << inspect << "files=a.jpg measure=2:spot:1,1|box:0,0,2,2 calibration unit=F";
        // --calibration-points does not set calibrationGiven, so no "calibration" part appears
        // even though the object parameters are accepted.
        QTest::newRow("object parameters with points")
            << QStringList{"--measure", "spot:1,1@emissivity=0.9", "--calibration-points", "1,1=20;2,2=30", "a.jpg"}
            << inspect << "files=a.jpg measure=1:spot:1,1@emissivity=0.9";
        // Unlike the refused "object parameters without calibration" row, --save-setup lets
        // --emissivity pass with no calibration.
        QTest::newRow("object parameters kept with a set-up need no calibration")
            << QStringList{"--measure", "spot:1,1", "--emissivity", "0.8", "--save-setup", "a.jpg"}
            << inspect << "files=a.jpg measure=1:spot:1,1 save-setup";
        QTest::newRow("trend")
            << QStringList{"--measure", "box:0,0,4,4", "--trend", "Bx1.max", "a.jpg", "b.jpg"}
            << inspect << "files=a.jpg|b.jpg measure=1:box:0,0,4,4 trend";
        // --language leaves no trace in describe; what is checked is only that it is accepted
        // alongside report outputs.
        QTest::newRow("reports in a language")
            << QStringList{"--report", "r.pdf", "--odt=r.odt", "--language", "de", "a.jpg"}
            << inspect << "files=a.jpg report=r.pdf odt=r.odt";
        // Either --voice-out or --frames is enough for media.wantsOutput to hold.
        QTest::newRow("voice notes and frames")
            << QStringList{"--voice-out", "v", "--frames=f", "a.jpg"} << inspect << "files=a.jpg media";
        QTest::newRow("apply a set-up in parts")
            << QStringList{"--apply-setup", "s.jpg", "--parts=scale,palette", "a.jpg"} << inspect << "files=a.jpg setup";
        // --help after a file wins, and the later unknown option is not refused. The "unknown,
        // before help" row shows that order matters.
        QTest::newRow("help, whatever follows")
            << QStringList{"a.jpg", "--help", "--bogus"} << int(InspectOptions::Help) << "files=a.jpg";
        // --template collects no files, even past an unknown option; the whole list is kept
        // instead.
        QTest::newRow("a template takes the whole line")
            << QStringList{"--bogus", "--template", "t.odt", "--odt", "o.odt", "a.jpg"}
            << int(InspectOptions::Template) << "files=";
    }

    void accepted()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, expected);
        InspectOptions options;
        QString refusal;
        QVERIFY2(InspectOptions::parse(args, &options, &refusal), qPrintable(refusal));
        QCOMPARE(int(options.action), action);
        QCOMPARE(describe(options), expected);
        // For a template, the untouched argument list is kept in options.arguments.
        if (action == InspectOptions::Template)
            QCOMPARE(options.arguments, args);
    }

    // Each refusal text must match exactly, including the "(see --help)" hints.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "no file given (see --help)";
        QTest::newRow("options only") << QStringList{"--export", "out"} << "no file given (see --help)";
        QTest::newRow("unknown, before help") << QStringList{"--bogus", "--help"} << "unknown option --bogus (see --help)";
        QTest::newRow("export without folder") << QStringList{"--export"} << "--export needs a folder";
        QTest::newRow("export empty") << QStringList{"--export=", "a.jpg"} << "--export needs a folder";
        QTest::newRow("report without name") << QStringList{"--report"} << "--report needs a file name";
        QTest::newRow("odt empty") << QStringList{"--odt=", "a.jpg"} << "--odt needs a file name";
        // ".xlsx" counts as no name because its base name is empty.
        QTest::newRow("xlsx without a base name") << QStringList{"--xlsx", ".xlsx", "a.jpg"} << "--xlsx needs a file name";
        QTest::newRow("measure without value") << QStringList{"--measure"} << "--measure needs a value";
        // The message quotes the offending spec and explains the size rule; a width of 0 is
        // refused.
        QTest::newRow("measure, empty box") << QStringList{"--measure", "spot:1,1;box:0,0,0,5", "a.jpg"}
                                            << "--measure: \"box:0,0,0,5\": an area needs a width and a height of at least 1";
        QTest::newRow("measure, unknown kind") << QStringList{"--measure=circle:1,1", "a.jpg"}
            << "--measure: \"circle:1,1\": expected spot:X,Y, box:X,Y,W,H, ellipse:X,Y,W,H, line:X1,Y1,X2,Y2 or "
               "polygon:X1,Y1,X2,Y2,X3,Y3[,...]";
        QTest::newRow("calibration gain 0") << QStringList{"--measure", "spot:1,1", "--calibration", "0,5", "a.jpg"}
                                            << "--calibration needs GAIN,OFFSET, two finite numbers, GAIN not 0";
        QTest::newRow("unit unknown") << QStringList{"--unit", "X", "a.jpg"} << "--unit must be C, F or K";
        // --unit without --calibration is refused because the values would be raw.
        QTest::newRow("unit without calibration") << QStringList{"--unit", "F", "--measure", "spot:1,1", "a.jpg"}
                                                  << "--unit needs --calibration (without one, values are raw)";
        QTest::newRow("calibration without measure") << QStringList{"--calibration", "1,0", "a.jpg"}
                                                     << "--calibration and --unit apply to --measure";
        QTest::newRow("language unknown") << QStringList{"--language", "xx", "a.jpg"}
                                          << "--language must be zh, en, de, fr or es";
        QTest::newRow("language without report") << QStringList{"--language=en", "a.jpg"}
                                                 << "--language applies to --report, --odt and --xlsx";
        // The report options refuse company even from options that would otherwise be accepted.
        QTest::newRow("report with export") << QStringList{"--report", "r.pdf", "--export", "d", "a.jpg"}
                                            << "--report, --odt and --xlsx go with no other option";
        QTest::newRow("report with object parameters") << QStringList{"--xlsx", "r.xlsx", "--emissivity", "0.9", "a.jpg"}
                                                       << "--report, --odt and --xlsx go with no other option";
        const QString setupAlone = "--setup, --apply-setup and --undo-apply go with no other option "
                                   "(--parts only with --apply-setup)";
        QTest::newRow("setup with measure") << QStringList{"--setup", "--measure", "spot:1,1", "a.jpg"} << setupAlone;
        QTest::newRow("parts without apply") << QStringList{"--parts", "scale", "a.jpg"} << setupAlone;
        QTest::newRow("setup with a value") << QStringList{"--setup=x", "a.jpg"} << "--setup takes no value";
        QTest::newRow("apply without source") << QStringList{"--apply-setup"} << "--apply-setup needs a value";
        // Two set-up modes in one line are refused before any other set-up rule.
        QTest::newRow("two set-up modes") << QStringList{"--setup", "--undo-apply", "a.jpg"}
                                          << "--save-setup, --setup, --apply-setup and --undo-apply: give one of them";
        QTest::newRow("unknown part") << QStringList{"--apply-setup", "s.jpg", "--parts", "scale,colour", "a.jpg"}
            << "--parts: unknown part \"colour\" (objectParameters, measurements, scale, isotherms, palette, "
               "building, annotations)";
        QTest::newRow("save-setup without measure") << QStringList{"--save-setup", "a.jpg"} << "--save-setup needs --measure";
        QTest::newRow("trend without stat") << QStringList{"--trend", "Bx1", "a.jpg"}
            << "--trend needs LABEL.STAT, STAT one of min, max, mean (e.g. Bx1.max)";
        QTest::newRow("trend without measure") << QStringList{"--trend", "Bx1.max", "a.jpg"}
                                               << "--trend needs --measure, and goes with no export";
        QTest::newRow("delta without measure") << QStringList{"--delta", "Sp1.max-Sp2.max", "a.jpg"}
                                               << "--delta and --building apply to --measure";
        // Delta labels are checked against the --measure items while parsing: Sp1 exists, Bx9 does
        // not.
        QTest::newRow("delta naming no item") << QStringList{"--measure", "spot:1,1", "--delta", "Sp1.max-Bx9.max", "a.jpg"}
                                              << "--delta: \"Sp1.max-Bx9.max\": unknown label \"Bx9\"";
        QTest::newRow("object parameters without measure") << QStringList{"--emissivity", "0.9", "a.jpg"}
            << "--calibration-points and the object parameters apply to --measure";
        QTest::newRow("object parameters without calibration")
            << QStringList{"--emissivity", "0.9", "--measure", "spot:1,1", "a.jpg"}
            << "the object parameters need --calibration or --calibration-points (without one, values are raw)";
        QTest::newRow("calibration and points")
            << QStringList{"--measure", "spot:1,1", "--calibration", "1,0", "--calibration-points", "1,1=2;2,2=3", "a.jpg"}
            << "--calibration and --calibration-points: give one of them";
        // The range is open at 0 and closed at 1, so 1.5 is refused.
        QTest::newRow("emissivity out of range") << QStringList{"--emissivity", "1.5", "--measure", "spot:1,1", "a.jpg"}
                                                 << "--emissivity must be a number in (0, 1]";
        QTest::newRow("voice-out empty") << QStringList{"--voice-out=", "a.jpg"} << "--voice-out needs a folder";
        QTest::newRow("frames without folder") << QStringList{"--frames"} << "--frames needs a folder";
    }

    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        InspectOptions options;
        QString refusal;
        QVERIFY(!InspectOptions::parse(args, &options, &refusal));
        QCOMPARE(refusal, message);
    }

    // The value column holds the writer's output, produced while the table is built, and
    // jsonValues compares it with the literal JSON.
    void jsonValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("json");
        QTest::newRow("plain") << JsonLineWriter::string("Q4815") << "\"Q4815\"";
        QTest::newRow("quotes and backslash") << JsonLineWriter::string("a\"b\\c") << "\"a\\\"b\\\\c\"";
        QTest::newRow("line ends and tab") << JsonLineWriter::string("a\nb\rc\td") << "\"a\\nb\\rc\\td\"";
        QTest::newRow("other control characters")
            << JsonLineWriter::string(QString("a") + QChar(1) + QChar(0x7F) + "b") << "\"a\\u0001\\u007fb\"";
        // U+2028 and U+2029 are escaped even though JSON allows them raw.
        QTest::newRow("JavaScript's line separators")
            << JsonLineWriter::string(QString(QChar(0x2028)) + QChar(0x2029)) << "\"\\u2028\\u2029\"";
        // Non-ASCII text is kept as characters, not escaped.
        QTest::newRow("non-ASCII kept")
            << JsonLineWriter::string(QString::fromUtf8("温度 °C")) << QString::fromUtf8("\"温度 °C\"");
        // Numbers use the shortest text that reads back the same double, so 0.1 prints as "0.1".
        QTest::newRow("number shortest") << JsonLineWriter::number(0.1) << "0.1";
        // JSON has no NaN or infinity, so both are written as null.
        QTest::newRow("not a number") << JsonLineWriter::number(std::nan("")) << "null";
        QTest::newRow("infinity") << JsonLineWriter::number(std::numeric_limits<double>::infinity()) << "null";
        QTest::newRow("point") << JsonLineWriter::point(QPoint(3, -4)) << "[3,-4]";
        QTest::newRow("texts") << JsonLineWriter::strings({"a", "b"}) << "[\"a\",\"b\"]";
        QTest::newRow("no texts") << JsonLineWriter::strings({}) << "[]";
    }

    void jsonValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, json);
        QCOMPARE(value, json);
    }

    // Each object is one line of UTF-8, readable as soon as it is written.
    void linesAreFlushedUtf8()
    {
        // The buffer is read straight after each writeObject with no flush or close, so every
        // object must reach the device at once.
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        JsonLineWriter out(&buffer);
        out.writeObject({JsonLineWriter::field("file", JsonLineWriter::string(QString::fromUtf8("ä.jpg"))),
                         JsonLineWriter::field("ok", JsonLineWriter::boolean(true))});
        // The bytes \xc3\xa4 are the UTF-8 encoding of ä, and each object ends with a newline.
        QCOMPARE(buffer.data(), QByteArray("{\"file\":\"\xc3\xa4.jpg\",\"ok\":true}\n"));
        // An empty QString of fields still writes a line holding "{}".
        out.writeObject(QString());
        QCOMPARE(buffer.data(), QByteArray("{\"file\":\"\xc3\xa4.jpg\",\"ok\":true}\n{}\n"));
    }
};

VELK_TEST_MAIN(TestInspectOptions)
#include "tst_inspectoptions.moc"
