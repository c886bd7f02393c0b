/*
 * Drives the picture view from the camera file to its exports: raw frames are read from generated
 * camera pictures, mapped to colours by the palettes, shown in an AnalysisView and written out as
 * PNG, CSV and PDF. ImageAnalysisK52 puts its view into a layout the page owns; every use here
 * calls closeImageAnalysis before CreatImageAnalysis, and closing also takes away a view another
 * object put there. Settings come from a file that init deletes before each test, so each test
 * sets its own units, palette, calibration and report folder. Dialogs opened by buttons are
 * answered through TestSupport::answerNextModal, set up before the click.
 */
#include "testsupport.h"
#include "documentreaders.h"
#include "storedsettings.h"

#include "alignmentview.h"
#include "analysisview.h"
#include "calibration.h"
#include "fixturewriter.h"
#include "imageanalysisk52.h"
#include "measurementtable.h"
#include "overlaypanel.h"
#include "picturestate.h"
#include "reportheaderdialog.h"
#include "reportwriter.h"
#include "thermalframe.h"
#include "thermalimagewidget.h"
#include "thermalpalette.h"
#include "voicenotecontrol.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <limits>

// Registers the two enums with Qt's meta-type system so QTest data columns can hold them.
Q_DECLARE_METATYPE(ThermalPalette::Kind)
Q_DECLARE_METATYPE(ThermalFrame::Status)

namespace {

// Raw values that differ in every pixel and include negative ones.
qint32 rampValue(int x, int y)
{
    // x adds at most 319·7 = 2233, less than one row's 3001, so values rise along each row and
    // down the picture and no two pixels share one; (0, 0) gives −250, the minimum, and (319, 239)
    // gives 719222, the maximum.
    return x * 7 + y * 3001 - 250;
}

QString iniPath()
{
    return TestSupport::settingsFilePath();
}

void setSetting(const QString &key, const QString &value)
{
    // Keys go under the group "setting", where the units and the report folder are read from.
    TestSupport::writeSetting("setting/" + key, value);
}

using TestSupport::pdfPages;

// The details tab's rows, label and value, as the page shows them.
QList<QPair<QString, QString>> shownDetails(const QWidget *view)
{
    // This translated label, the first row of the details form, tells that form apart from the
    // view's other form layouts.
    const QString firstLabel = QCoreApplication::translate("ImageAnalysisK52", "相机型号");
    for (QFormLayout *form : view->findChildren<QFormLayout *>()) {
        QList<QPair<QString, QString>> rows;
        // Only rows with a label in both roles are collected; rows with other field widgets are
        // left out.
        for (int i = 0; i < form->rowCount(); ++i) {
            QLayoutItem *label = form->itemAt(i, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(i, QFormLayout::FieldRole);
            auto *labelText = label ? qobject_cast<QLabel *>(label->widget()) : nullptr;
            auto *fieldText = field ? qobject_cast<QLabel *>(field->widget()) : nullptr;
            if (labelText && fieldText)
                rows.append({labelText->text(), fieldText->text()});
        }
        // The first form whose first collected row carries that label wins; an empty list if none
        // does.
        if (!rows.isEmpty() && rows.first().first == firstLabel)
            return rows;
    }
    return {};
}

// What the overlay tab's alignment view paints, at a fixed size.
QImage alignmentPicture(QWidget *view)
{
    // A fixed size makes the grabs of two different views comparable pixel for pixel.
    AlignmentView *align = view->findChild<OverlayPanel *>("overlayPanel")->alignmentView();
    align->setFixedSize(320, 240);
    return align->grab().toImage();
}

} // namespace

class TestImageAnalysis : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test, the ramp picture above all,
    // stay for the later ones.
    QTemporaryDir dir;

    // Written on first use and reused by every later test; the spec adds a remark, QR text and a
    // trailing 100-byte sound note.
    QString rampPicture()
    {
        const QString path = dir.filePath("ramp.jpg");
        if (!QFile::exists(path)) {
            FixtureWriter::CameraPictureSpec spec;
            spec.rawValue = rampValue;
            spec.remark = "Valve 7, left side";
            spec.qrText = "QR";
            spec.trailing = FixtureWriter::Trailing::SoundNote;
            spec.soundNoteBytes = 100;
            FixtureWriter::writeCameraPicture(path, spec);
        }
        return path;
    }

private slots:
    void init()
    {
        QFile::remove(iniPath());
    }

    void paletteMapping_data()
    {
        QTest::addColumn<ThermalPalette::Kind>("kind");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("tolerance");
        // With the background at 2000, halfway between the single 1000 and 3000 pixels, pixel (10,
        // 10) shows the middle of each palette.
        const QPoint coldest(0, 0), hottest(319, 239), middle(10, 10);
        QTest::newRow("iron min") << ThermalPalette::Iron << coldest << QColor(0, 0, 0) << 0;
        QTest::newRow("iron max") << ThermalPalette::Iron << hottest << QColor(255, 255, 255) << 0;
        QTest::newRow("iron middle is red") << ThermalPalette::Iron << middle << QColor(200, 45, 60) << 30;
        QTest::newRow("rainbow min") << ThermalPalette::Rainbow << coldest << QColor(0, 0, 143) << 0;
        QTest::newRow("rainbow max") << ThermalPalette::Rainbow << hottest << QColor(128, 0, 0) << 0;
        QTest::newRow("rainbow middle is green") << ThermalPalette::Rainbow << middle
                                                 << QColor(128, 255, 128) << 10;
        QTest::newRow("white hot min") << ThermalPalette::WhiteHot << coldest << QColor(0, 0, 0) << 0;
        QTest::newRow("white hot max") << ThermalPalette::WhiteHot << hottest << QColor(255, 255, 255) << 0;
        // White hot gives 128 in the middle and black hot 127, each the 255 complement of the
        // other; the colour palettes are only checked near a hue, within the row's tolerance.
        QTest::newRow("white hot middle") << ThermalPalette::WhiteHot << middle << QColor(128, 128, 128) << 0;
        QTest::newRow("black hot min") << ThermalPalette::BlackHot << coldest << QColor(255, 255, 255) << 0;
        QTest::newRow("black hot max") << ThermalPalette::BlackHot << hottest << QColor(0, 0, 0) << 0;
        QTest::newRow("black hot middle") << ThermalPalette::BlackHot << middle << QColor(127, 127, 127) << 0;
    }

    void paletteMapping()
    {
        QFETCH(ThermalPalette::Kind, kind);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QFETCH(int, tolerance);
        // Background at the middle value; one coldest and one hottest pixel.
        QVector<qint32> raw(ThermalFrame::Width * ThermalFrame::Height, 2000);
        raw[0] = 1000;
        raw[raw.size() - 1] = 3000;
        const ThermalFrame frame = ThermalFrame::fromRaw(raw);
        QCOMPARE(frame.status, ThermalFrame::Ok);
        QCOMPARE(frame.minimum, 1000);
        QCOMPARE(frame.maximum, 3000);
        QCOMPARE(frame.coldest, QPoint(0, 0));
        QCOMPARE(frame.hottest, QPoint(319, 239));

        const QImage image = ThermalPalette::render(frame.raw, ThermalFrame::Width, ThermalFrame::Height,
                                                    frame.minimum, frame.maximum, kind);
        const QColor got = image.pixelColor(pixel);
        // Each channel may differ by the row's tolerance; 0 demands the exact colour.
        const auto close = [tolerance](int a, int b) { return qAbs(a - b) <= tolerance; };
        QVERIFY2(close(got.red(), expected.red()) && close(got.green(), expected.green())
                     && close(got.blue(), expected.blue()),
                 qPrintable(QString("got %1").arg(got.name())));
    }

    void levelsStayInRange_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<qint32>("maximum");
        QTest::addColumn<int>("level");
        const qint32 lowest = std::numeric_limits<qint32>::min();
        const qint32 highest = std::numeric_limits<qint32>::max();
        // A range with no span maps to 0 instead of dividing by zero.
        QTest::newRow("no contrast") << 5 << 5 << 5 << 0;
        // The span from the lowest to the highest qint32 is 2^32 − 1, more than qint32 holds, yet
        // 0 must land at 128 and the top at 255.
        QTest::newRow("full 32-bit span, middle") << 0 << lowest << highest << 128;
        QTest::newRow("full 32-bit span, top") << highest << lowest << highest << 255;
        // Values outside the range clamp to 0 and 255.
        QTest::newRow("below the range") << -10 << 0 << 100 << 0;
        QTest::newRow("above the range") << 500 << 0 << 100 << 255;
    }

    void levelsStayInRange()
    {
        QFETCH(qint32, value);
        QFETCH(qint32, minimum);
        QFETCH(qint32, maximum);
        QFETCH(int, level);
        QCOMPARE(ThermalPalette::level(value, minimum, maximum), level);
    }

    void eightDistinctPalettes()
    {
        const QList<ThermalPalette::Kind> kinds = ThermalPalette::kinds();
        // Eight kinds, each with its own name, key and colour table, and every key reads back to
        // its kind.
        QCOMPARE(kinds.size(), 8);
        QSet<QString> names, keys;
        for (ThermalPalette::Kind kind : kinds) {
            names.insert(ThermalPalette::name(kind));
            keys.insert(ThermalPalette::key(kind));
            ThermalPalette::Kind back = ThermalPalette::Iron;
            QVERIFY(ThermalPalette::fromKey(ThermalPalette::key(kind), &back));
            QCOMPARE(back, kind);
            for (ThermalPalette::Kind other : kinds) {
                if (other != kind)
                    QVERIFY(ThermalPalette::table(kind) != ThermalPalette::table(other));
            }
        }
        QCOMPARE(names.size(), 8);
        QCOMPARE(keys.size(), 8);
    }

    void readsTheFixture()
    {
        // The fixture's ramp comes back pixel for pixel, with the extremes in the corners
        // rampValue predicts.
        const ThermalFrame frame = ThermalFrame::load(rampPicture());
        QCOMPARE(frame.status, ThermalFrame::Ok);
        QCOMPARE(frame.valueAt(QPoint(5, 9)), rampValue(5, 9));
        QCOMPARE(frame.minimum, rampValue(0, 0));
        QCOMPARE(frame.maximum, rampValue(319, 239));
        QCOMPARE(frame.coldest, QPoint(0, 0));
        QCOMPARE(frame.hottest, QPoint(319, 239));
        // The camera type comes from the fixture writer's default spec; csvExport saves its
        // calibration for the same type.
        QCOMPARE(frame.cameraType, QString("Q4815"));
        QCOMPARE(frame.remark, QString("Valve 7, left side"));
        QVERIFY(frame.soundNote);
        QVERIFY(frame.qrText);
        // The photo is 640 × 480, twice the thermal frame in each direction.
        QCOMPARE(frame.photo.size(), QSize(640, 480));
        // Local time with its offset from UTC.
        const QDateTime local = QDateTime(QDate(2020, 9, 13), QTime(12, 26, 40), Qt::UTC).toLocalTime();
        // The offset in minutes, written as sign, hours and minutes of two digits each: −330
        // minutes gives UTC-05:30.
        const int offset = local.offsetFromUtc() / 60;
        QCOMPARE(ReportWriter::captureTimeText(frame.captureTimeMs),
                 local.toString("yyyy-MM-dd HH:mm:ss") + QString(" UTC%1%2:%3").arg(offset < 0 ? '-' : '+')
                     .arg(qAbs(offset) / 60, 2, 10, QChar('0')).arg(qAbs(offset) % 60, 2, 10, QChar('0')));
    }

    void unusableFilesShowAMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ThermalFrame::Status>("status");
        FixtureWriter::CameraPictureSpec zeros;
        zeros.rawValue = [](int, int) { return 0; };
        const QByteArray good = FixtureWriter::cameraPictureBytes();
        // A null byte array writes no file at all, unlike the empty row, which leaves an empty
        // file.
        QTest::newRow("missing") << QByteArray() << ThermalFrame::Unreadable;
        QTest::newRow("empty") << QByteArray("") << ThermalFrame::Unreadable;
        QTest::newRow("text file") << QByteArray("hello\n") << ThermalFrame::Unreadable;
        // Half a good file counts as unreadable; a frame that reads but holds only zeros has its
        // own status.
        QTest::newRow("cut short") << good.left(good.size() / 2) << ThermalFrame::Unreadable;
        QTest::newRow("all zero frame") << FixtureWriter::cameraPictureBytes(zeros) << ThermalFrame::AllZero;
    }

    void unusableFilesShowAMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ThermalFrame::Status, status);
        const QString path = dir.filePath(QString("unusable-%1.jpg").arg(QTest::currentDataTag()));
        if (!bytes.isNull())
            QVERIFY(FixtureWriter::writeBytes(path, bytes));

        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        ImageAnalysisK52 analysis(&page, layout, path);
        // Close before create, the order every use in this file keeps.
        analysis.closeImageAnalysis();
        analysis.CreatImageAnalysis();
        page.show();
        auto *view = qobject_cast<AnalysisView *>(analysis.view());
        QVERIFY(view);
        QCOMPARE(view->frame().status, status);
        auto *message = view->findChild<QLabel *>("analysisMessage");
        QVERIFY(message);
        QVERIFY(message->isVisible());
        // The message names the file with the platform's own path separators.
        QVERIFY(message->text().contains(QDir::toNativeSeparators(path)));
        // No picture widget is built, and both exports refuse: the CSV gives false and the report
        // an empty path.
        QVERIFY(!view->findChild<ThermalImageWidget *>());
        QVERIFY(!view->exportCsv(dir.filePath("unusable.csv")));
        QVERIFY(view->writeReport().isEmpty());
        // Units and languages change without a picture too.
        emit analysis.loadConfigAnalysisSignals(1);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(view, &languageChange);
    }

    void viewLifecycle()
    {
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        // A widget the analysis does not own; closing must leave it in the layout.
        auto *keep = new QLabel("not ours", &page);
        layout->addWidget(keep);
        page.show();

        ImageAnalysisK52 first(&page, layout, rampPicture());
        first.closeImageAnalysis();
        QVERIFY(!first.view());
        first.CreatImageAnalysis();
        QPointer<QWidget> firstView = first.view();
        QVERIFY(firstView);
        // The foreign label plus the new view.
        QCOMPARE(layout->count(), 2);

        ImageAnalysisK52 second(&page, layout, rampPicture());
        // Closing through the second object takes away the first object's view too and leaves only
        // the foreign label.
        second.closeImageAnalysis();
        QVERIFY(!first.view());
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), keep);
        second.CreatImageAnalysis();
        QCOMPARE(layout->count(), 2);
        // The old view goes only once events run, so the check waits until the pointer clears.
        QTRY_VERIFY(firstView.isNull());
        // Exactly one analysis view remains on the page.
        QCOMPARE(page.findChildren<AnalysisView *>().size(), 1);
        // The first object stays usable without a view.
        emit first.loadConfigAnalysisSignals(1);
        emit first.loadConfigAnalysisSignals(3);
    }

    void reusedPageShowsTheNextPicture()
    {
        // The second picture lands in the first one's widgets: nothing of
        // the first may stay on them, and the page keeps its look.
        const QString first = rampPicture();
        // The first picture gets a stored state with one spot under its file's key, so its table
        // shows one row; the second picture, with no stored state, must show none.
        PictureState stored;
        stored.measurements << Measurement::spot({3, 3});
        stored.measurements.first().label = Measurement::nextLabel(Measurement::Spot, {});
        QVERIFY(stored.save(PictureState::keyForFile(first)));
        const QString second = dir.filePath("reused-second.jpg");
        FixtureWriter::CameraPictureSpec spec;
        spec.remark = "Second picture";
        // An hour later and with another remark, so the details rows differ between the two
        // pictures.
        spec.captureTimeMs += 3600 * 1000;
        QVERIFY(FixtureWriter::writeCameraPicture(second, spec));

        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        page.resize(1200, 700);
        page.show();
        const auto open = [&](const QString &path) {
            // Each call makes a new ImageAnalysisK52 on the same page and layout and returns the
            // view it created.
            auto *analysis = new ImageAnalysisK52(&page, layout, path);
            analysis->closeImageAnalysis();
            analysis->CreatImageAnalysis();
            return qobject_cast<AnalysisView *>(analysis->view());
        };
        AnalysisView *view = open(first);
        QVERIFY(view);
        QCOMPARE(view->findChild<MeasurementTable *>()->rowCount(), 1);
        // The details tab must match ReportWriter's rows for the same frame, so page and report
        // show the same details.
        QCOMPARE(shownDetails(view), ReportWriter::detailRows(view->frame(), true, view->valueDisplay()));
        QPointer<ThermalImageWidget> image = view->findChild<ThermalImageWidget *>("thermalImage");
        const QImage firstBlend = alignmentPicture(view);

        AnalysisView *next = open(second);
        QVERIFY(next && next != view);
        // The new view reuses the first picture's image widget, which is why nothing of the first
        // picture may stay on it.
        QCOMPARE(next->findChild<ThermalImageWidget *>("thermalImage"), image.data());
        QCOMPARE(next->findChild<MeasurementTable *>()->rowCount(), 0);
        QCOMPARE(shownDetails(next), ReportWriter::detailRows(next->frame(), true, next->valueDisplay()));
        // The second picture has no voice note: the first one's control is not shown.
        const VoiceNoteControl *voice = next->findChild<VoiceNoteControl *>("voiceNoteBar");
        QVERIFY(!voice || voice->isHidden());
        // The readout keeps its 14-pixel font after reuse.
        QCOMPARE(next->findChild<QLabel *>("readout")->font().pixelSize(), 14);
        // The blend of the photo alignment is of the new picture.
        AnalysisView fresh(second);
        const QImage secondBlend = alignmentPicture(&fresh);
        QVERIFY(secondBlend != firstBlend);
        QCOMPARE(alignmentPicture(next), secondBlend);
    }

    void unitsFollowTheSettings()
    {
        // U+2103 is the degree Celsius sign; the unit note shows both the temperature and the
        // distance unit.
        setSetting("UnitTemp", QString(QChar(0x2103)));
        setSetting("UnitDistence", "m");
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        ImageAnalysisK52 analysis(&page, layout, rampPicture());
        analysis.closeImageAnalysis();
        analysis.CreatImageAnalysis();
        auto *note = analysis.view()->findChild<QLabel *>("unitNote");
        QVERIFY(note);
        QVERIFY(note->text().contains(QChar(0x2103)));
        QVERIFY(note->text().contains(" m"));

        setSetting("UnitTemp", QString(QChar(0x2109)));
        setSetting("UnitDistence", "ft");
        // Value 2 leaves the units as they were; 1 reads the new ones, and 3 below does too.
        emit analysis.loadConfigAnalysisSignals(2);
        QVERIFY(note->text().contains(QChar(0x2103)));
        emit analysis.loadConfigAnalysisSignals(1);
        QVERIFY(note->text().contains(QChar(0x2109)));
        QVERIFY(note->text().contains("ft"));

        setSetting("UnitTemp", "K");
        emit analysis.loadConfigAnalysisSignals(3);
        QVERIFY(note->text().contains("K"));
    }

    void readoutFollowsTheMouse()
    {
        AnalysisView view(rampPicture());
        view.resize(1200, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *image = view.findChild<ThermalImageWidget *>("thermalImage");
        auto *readout = view.findChild<QLabel *>("readout");
        const QRect picture = image->pictureRect();
        QVERIFY(!picture.isEmpty());
        // The centre of frame pixel (100, 50).
        const QPoint at(picture.left() + (100 * picture.width() + picture.width() / 2) / 320,
                        picture.top() + (50 * picture.height() + picture.height() / 2) / 240);
        // With a 640-wide picture, frame column 100 covers screen pixels 200 and 201 from the left
        // edge, and (100·640 + 320)/320 = 201 lies inside it; pixelAt must map it back to (100,
        // 50).
        QCOMPARE(image->pixelAt(at), QPoint(100, 50));
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &move);
        // The readout gives the position and the raw value there; leaving the widget clears it.
        QVERIFY(readout->text().contains("x 100, y 50"));
        QVERIFY(readout->text().contains(QString::number(rampValue(100, 50))));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(image, &leave);
        QVERIFY(!readout->text().contains("x 100"));
    }

    void paletteChoice()
    {
        AnalysisView view(rampPicture());
        auto *box = view.findChild<QComboBox *>("paletteBox");
        QCOMPARE(box->count(), 8);
        // Iron is the default when no settings file exists.
        QCOMPARE(view.paletteKind(), ThermalPalette::Iron);
        // Chosen through the box, which holds each kind as its item data.
        box->setCurrentIndex(box->findData(int(ThermalPalette::BlackHot)));
        QCOMPARE(view.paletteKind(), ThermalPalette::BlackHot);
        // The choice is kept for the next picture, and in the settings file
        // for the next run.
        AnalysisView next(rampPicture());
        QCOMPARE(next.paletteKind(), ThermalPalette::BlackHot);
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Kept in the settings file under analysis/palette as the key blackHot.
        QCOMPARE(ini.value("analysis/palette").toString(), QString("blackHot"));
        // Black hot: the coldest pixel is white in the export.
        const QString png = dir.filePath("blackhot.png");
        QVERIFY(view.exportPng(png));
        QImage exported(png);
        // The export is 480 high, twice the frame's 240, and wider than 640; its pixel (1, 1) is
        // expected white, the colour black hot gives the coldest values.
        QCOMPARE(exported.height(), 480);
        QVERIFY(exported.width() > 640);
        QCOMPARE(exported.pixelColor(1, 1), QColor(255, 255, 255));
    }

    // A header line names the columns with the unit; raw values are
    // integers, temperatures in the settings' unit to 0.01, with a point.
    void csvExport_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("unit");
        // A gain of 0 stands for no calibration: values stay raw and the header says raw whatever
        // the unit.
        QTest::newRow("raw") << 0.0 << 0.0 << QString::fromUtf8("\u2103");
        QTest::newRow("celsius") << 0.01 << -50.0 << QString::fromUtf8("\u2103");
        // A gain of 1/300 gives values with endless decimals, so rounding to hundredths is tested,
        // here after conversion to Fahrenheit.
        QTest::newRow("fahrenheit, thirds") << 1.0 / 300 << -40.0 << QString::fromUtf8("\u2109");
        // An offset of −273.15 makes the shown kelvin value 0.04·raw: raw −250 gives −10.00.
        QTest::newRow("kelvin") << 0.04 << -273.15 << "K";
    }

    void csvExport()
    {
        QFETCH(double, gain);
        QFETCH(double, offset);
        QFETCH(QString, unit);
        setSetting("UnitTemp", unit);
        const bool calibrated = gain != 0;
        // Saved for the fixture's camera type Q4815, so the view uses it for the ramp picture.
        if (calibrated)
            Calibration::save("Q4815", Calibration(gain, offset));
        AnalysisView view(rampPicture());
        const QString path = dir.filePath("ramp.csv");
        QVERIFY(view.exportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // 242 pieces: the header, 240 rows and the empty piece after the final line break.
        QCOMPARE(lines.size(), 242); // a header, 240 rows; the last line ends with a line break
        QVERIFY(lines.last().isEmpty());
        const QList<QByteArray> header = lines.first().split(',');
        // One column per frame column, named x0 to x319 with the unit in brackets.
        QCOMPARE(header.size(), 320);
        const QString unitName = calibrated ? unit : QString("raw");
        QCOMPARE(QString::fromUtf8(header.first()), QString("x0 (%1)").arg(unitName));
        QCOMPARE(QString::fromUtf8(header.last()), QString("x319 (%1)").arg(unitName));
        const QRegularExpression hundredths("^-?\\d+\\.\\d\\d$");
        for (int y = 0; y < 240; ++y) {
            const QList<QByteArray> values = lines.at(y + 1).split(',');
            QCOMPARE(values.size(), 320);
            for (int x = 0; x < 320; ++x) {
                const QByteArray text = values.at(x);
                const qint32 raw = rampValue(x, y);
                if (!calibrated) {
                    // Uncalibrated values must be the raw integers exactly, negative ones
                    // included.
                    if (text != QByteArray::number(raw))
                        QFAIL(qPrintable(QString("value at %1, %2 is %3").arg(x).arg(y).arg(text.constData())));
                    continue;
                }
                // For the celsius row at (0, 0): 0.01·(−250) − 50 = −52.5, written −52.50.
                const double celsius = gain * raw + offset;
                const double expected = unit == "K" ? celsius + 273.15
                                      : unit == QString::fromUtf8("\u2109") ? celsius * 9 / 5 + 32 : celsius;
                // Two decimals after a point, within half a hundredth plus a margin for binary
                // rounding, and never a negative zero.
                if (!hundredths.match(QString::fromLatin1(text)).hasMatch()
                    || qAbs(text.toDouble() - expected) > 0.005 + 1e-9 || text == "-0.00")
                    QFAIL(qPrintable(QString("value at %1, %2 is %3, expected %4").arg(x).arg(y)
                                         .arg(text.constData()).arg(expected, 0, 'f', 6)));
            }
        }
        // Writing into a folder that does not exist fails.
        QVERIFY(!view.exportCsv(dir.filePath("no such folder/ramp.csv")));
    }

    void csvExportThroughTheButton()
    {
        AnalysisView view(rampPicture());
        view.show();
        const QString path = dir.filePath("chosen.csv");
        // Set up before the click, the answer waits for the next modal widget and types the path
        // into it.
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                static_cast<QDialog *>(modal)->reject();
                QFAIL("the modal widget is not a file dialog");
            }
            // The name field has the focus, so selectFile() would not change it.
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(view.findChild<QPushButton *>("exportCsv"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(path));
        // The status line names the written file.
        QVERIFY(view.findChild<QLabel *>("status")->text().contains(QDir::toNativeSeparators(path)));
    }

    void pdfReport()
    {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        // Two folder levels that do not exist yet; writeReport has to create both.
        const QString reports = dir.filePath("reports/deeper");
        setSetting("PDFPath", reports);
        AnalysisView view(rampPicture());
        const QString first = view.writeReport();
        // The report is named after the picture; with ramp.pdf taken, the second one gets the
        // suffix _1.
        QCOMPARE(first, reports + "/ramp.pdf");
        const QString second = view.writeReport();
        QCOMPARE(second, reports + "/ramp_1.pdf");
        // Each report is a single page, as pdfPages counts it.
        for (const QString &report : {first, second})
            QCOMPARE(pdfPages(report), 1);

        const QString text = TestSupport::pdfText(first);
        // The text checks run only where text could be taken from the PDF.
        if (!text.isEmpty()) {
            QVERIFY(text.contains("ramp.jpg"));
            QVERIFY(text.contains("Valve 7, left side"));
            QVERIFY(text.contains("2020-09-13 12:26:40 UTC"));
        }

        // A file that is in the way keeps its content.
        QFile::remove(first);
        // Both removed, then a plain file put where the first report would go.
        QFile::remove(second);
        FixtureWriter::writeBytes(first, "mine");
        // The taken name is left alone: the report goes to the next free name and the file keeps
        // its content.
        QCOMPARE(view.writeReport(), second);
        QFile kept(first);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    }

    void pdfReportFailureIsShown()
    {
        // The report folder would have to be created below a plain file.
        const QString blocker = dir.filePath("blocker");
        // A plain file stands where a folder would be needed.
        FixtureWriter::writeBytes(blocker, "x");
        setSetting("PDFPath", blocker + "/reports");
        AnalysisView view(rampPicture());
        view.show();
        // Without dialogs writeReport just gives an empty path.
        QVERIFY(view.writeReport().isEmpty());
        // Set by the message box answer, and true only when its icon is Critical.
        bool asked = false;
        // First the report's header, then the failure.
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *header = qobject_cast<ReportHeaderDialog *>(modal);
            if (!header) {
                static_cast<QDialog *>(modal)->reject();
                QFAIL("the report header is not asked for");
            }
            // Then where to save it: below the plain file.
            TestSupport::answerNextModal([&](QWidget *where) {
                // Registered before the header is accepted, so it is ready when the file dialog
                // opens next.
                auto *files = qobject_cast<QFileDialog *>(where);
                if (!files) {
                    static_cast<QDialog *>(where)->reject();
                    QFAIL("where to save is not asked");
                }
                // Likewise ready before the file dialog closes and the failure box opens.
                TestSupport::answerNextModal([&](QWidget *next) {
                    auto *box = qobject_cast<QMessageBox *>(next);
                    if (!box) {
                        static_cast<QDialog *>(next)->reject();
                        QFAIL("the modal widget is not a message box");
                    }
                    asked = box->icon() == QMessageBox::Critical;
                    box->accept();
                });
                // Typed as a whole path: the dialog's list, still loading its folder,
                // would otherwise decide what is chosen.
                for (QAbstractItemView *list : files->findChildren<QAbstractItemView *>())
                    list->clearSelection();
                // The path lies below the plain file, so the report cannot be written there.
                files->findChild<QLineEdit *>("fileNameEdit")->setText(blocker + "/reports/ramp.pdf");
                static_cast<QDialog *>(files)->done(QDialog::Accepted);
            }, 30000); // a file dialog is slow to come on a busy machine
            header->accept();
        });
        QTest::mouseClick(view.findChild<QPushButton *>("exportPdf"), Qt::LeftButton);
        QTRY_VERIFY(asked);
        // The failure is told in the message box; the status line stays empty.
        QVERIFY(view.findChild<QLabel *>("status")->text().isEmpty());
    }
};

VELK_TEST_MAIN(TestImageAnalysis)
#include "tst_imageanalysis.moc"
