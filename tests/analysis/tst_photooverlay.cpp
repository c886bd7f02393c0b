/*
 * Checks photo overlays and their alignment against independent calculations.
 * PhotoOverlay::compose is compared pixel by pixel with expectedPixel, which recomputes each mode
 * from small synthetic infrared, photo and raw images. PhotoAlignment's mapping between photo and
 * frame coordinates, and its point matching, are checked with worked numbers. The GUI tests pick
 * or drag an alignment in AlignmentView through AnalysisView and OverlayPanel. They then check
 * that it reaches later pictures of the same camera type, and reports, but not other camera types.
 */
#include "testsupport.h"
#include "storedsettings.h"

#include "alignmentview.h"
#include "analysisview.h"
#include "fixturewriter.h"
#include "overlaypanel.h"
#include "photooverlay.h"
#include "reportitem.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

// Lets QTest::addColumn and QFETCH carry the mode enum in data rows.
Q_DECLARE_METATYPE(PhotoOverlay::Mode)

namespace {

// Every synthetic image and the raw grid share this size, so the identity alignment maps pixels
// one to one.
const QSize Frame(8, 6);

// Infrared: a red ramp; photo: a grey pattern with edges; both frame-sized
// so that the identity alignment puts photo pixel (x, y) on frame pixel
// (x, y) without resampling.
QImage infrared()
{
    // The red channel 30 * x peaks at 210 and the green channel 20 + 10 * y peaks at 70, so no
    // infrared channel clips before blending.
    QImage image(Frame, QImage::Format_RGB32);
    for (int y = 0; y < Frame.height(); ++y)
        for (int x = 0; x < Frame.width(); ++x)
            image.setPixel(x, y, qRgb(30 * x, 20 + 10 * y, 100));
    return image;
}

QImage photo()
{
    QImage image(Frame, QImage::Format_RGB32);
    for (int y = 0; y < Frame.height(); ++y)
        for (int x = 0; x < Frame.width(); ++x) {
            // The bright block from (3, 2) on a faint ramp gives EdgeDetail sharp edges along x =
            // 3 and y = 2; flat areas give it nothing.
            const int g = (x >= 3 && y >= 2) ? 220 : 40 + 5 * x;
            image.setPixel(x, y, qRgb(g, g, g));
        }
    return image;
}

QVector<qint32> rawValues()
{
    // Row-major values x * 10 + y; against the threshold 45, columns x >= 5 always pass, x = 4
    // only at y = 5 (value 45), and the rest never pass.
    QVector<qint32> raw;
    for (int y = 0; y < Frame.height(); ++y)
        for (int x = 0; x < Frame.width(); ++x)
            raw << x * 10 + y;
    return raw;
}

int clampByte(double v)
{
    // std::lround rounds halves away from zero, and the test demands exact equality, so compose
    // must round the same way.
    return qBound(0, int(std::lround(v)), 255);
}

// The result as the mode describes it, computed here pixel by pixel.
QRgb expectedPixel(PhotoOverlay::Mode mode, double alpha, int x, int y, const QImage &ir, const QImage &ph,
                   const QVector<qint32> &raw, qint32 isothermFrom)
{
    const QRgb i = ir.pixel(x, y);
    const QRgb p = ph.pixel(x, y);
    switch (mode) {
    case PhotoOverlay::Off:
        return i;
    case PhotoOverlay::PictureInPicture:
        // inset 0.5 of 8 x 6: a 4 x 3 box from (2, 1).
        return (x >= 2 && x < 6 && y >= 1 && y < 4) ? i : p;
    // Alpha weights the infrared. With alpha 0.25 at (2, 0) the red is 0.25 * 60 + 0.75 * 50 =
    // 52.5, which rounds to 53.
    case PhotoOverlay::Blend:
        return qRgb(clampByte(alpha * qRed(i) + (1 - alpha) * qRed(p)),
                    clampByte(alpha * qGreen(i) + (1 - alpha) * qGreen(p)),
                    clampByte(alpha * qBlue(i) + (1 - alpha) * qBlue(p)));
    // Photo grey minus its 3 x 3 mean, with coordinates clamped so border pixels repeat, is scaled
    // by 2 * alpha and added to each infrared channel. At (3, 2) with alpha 0.5 the mean is 1145 /
    // 9 ≈ 127.2 and the edge ≈ 92.8, so infrared (90, 40, 100) becomes (183, 133, 193).
    case PhotoOverlay::EdgeDetail: {
        double sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += qGray(ph.pixel(qBound(0, x + dx, Frame.width() - 1), qBound(0, y + dy, Frame.height() - 1)));
        const double edge = 2 * alpha * (qGray(p) - sum / 9);
        return qRgb(clampByte(qRed(i) + edge), clampByte(qGreen(i) + edge), clampByte(qBlue(i) + edge));
    }
    // The raw value at the same frame pixel decides; equality with the threshold counts as inside.
    case PhotoOverlay::IsothermOnly:
        return raw.at(y * Frame.width() + x) >= isothermFrom ? i : p;
    }
    return 0;
}

} // namespace

class TestPhotoOverlay : public QObject
{
    Q_OBJECT

private:
    // Holds the fixture pictures for the whole test object.
    QTemporaryDir dir;

    // Alignments are kept per camera type, so tests pass distinct types to keep their stored state
    // apart.
    QString picture(const QString &name, const QByteArray &cameraType = "Q4815")
    {
        FixtureWriter::CameraPictureSpec spec;
        spec.cameraType = cameraType;
        const QString path = dir.filePath(name);
        FixtureWriter::writeCameraPicture(path, spec);
        return path;
    }

private slots:
    // The blend rows include both endpoints, where the result must equal the photo alone (0) or
    // the infrared alone (1).
    void modesPutPixelsWhereTheySay_data()
    {
        QTest::addColumn<PhotoOverlay::Mode>("mode");
        QTest::addColumn<double>("alpha");
        QTest::newRow("off") << PhotoOverlay::Off << 0.5;
        QTest::newRow("picture in picture") << PhotoOverlay::PictureInPicture << 0.5;
        QTest::newRow("blend 0.25") << PhotoOverlay::Blend << 0.25;
        QTest::newRow("blend 0 is the photo") << PhotoOverlay::Blend << 0.0;
        QTest::newRow("blend 1 is the infrared") << PhotoOverlay::Blend << 1.0;
        QTest::newRow("edge detail") << PhotoOverlay::EdgeDetail << 0.5;
        QTest::newRow("edge detail, strong") << PhotoOverlay::EdgeDetail << 1.0;
        QTest::newRow("isotherm only") << PhotoOverlay::IsothermOnly << 0.5;
    }

    void modesPutPixelsWhereTheySay()
    {
        QFETCH(PhotoOverlay::Mode, mode);
        QFETCH(double, alpha);
        PhotoOverlay overlay;
        overlay.mode = mode;
        overlay.alpha = alpha;
        // An inset of 0.5 is what the 4 x 3 box in expectedPixel assumes.
        overlay.inset = 0.5;
        const qint32 from = 45;
        const QImage out = overlay.compose(infrared(), photo(), rawValues(),
                                           {Isotherm::above(from, Qt::green)}, Frame, 1);
        QCOMPARE(out.size(), Frame);
        for (int y = 0; y < Frame.height(); ++y)
            for (int x = 0; x < Frame.width(); ++x) {
                const QRgb want = expectedPixel(mode, alpha, x, y, infrared(), photo(), rawValues(), from);
                // Failing on the first wrong pixel, with both values in hex, names its coordinates
                // instead of only reporting that two images differ.
                if (out.pixel(x, y) != want)
                    QFAIL(qPrintable(QString("pixel %1,%2: %3, expected %4").arg(x).arg(y)
                                         .arg(out.pixel(x, y), 0, 16).arg(want, 0, 16)));
            }
    }

    void enlargedPixelForPixel()
    {
        // Scale 3: each frame pixel becomes a 3 x 3 block; the isotherm
        // mask follows the frame pixel, not its neighbours.
        PhotoOverlay overlay;
        overlay.mode = PhotoOverlay::IsothermOnly;
        // The photo is scaled to the output size, so photo pixels line up one to one with output
        // pixels.
        const QImage ph = photo().scaled(Frame * 3);
        const QImage out = overlay.compose(infrared(), ph, rawValues(), {Isotherm::above(45, Qt::green)}, Frame, 3);
        QCOMPARE(out.size(), Frame * 3);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                // Integer division sends output pixel (14, 16) to frame pixel (4, 5), raw value
                // 45, which passes; all nine pixels of that block must agree.
                const bool holds = rawValues().at((y / 3) * Frame.width() + x / 3) >= 45;
                QCOMPARE(out.pixel(x, y), holds ? infrared().pixel(x / 3, y / 3) : ph.pixel(x, y));
            }
        // Without a photo every mode gives the infrared alone.
        QCOMPARE(overlay.compose(infrared(), QImage(), rawValues(), {}, Frame, 3),
                 infrared().scaled(Frame * 3).convertToFormat(QImage::Format_RGB32));
    }

    void alignmentPlacesThePhoto_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("photoPoint"); // photo of 16 x 12
        QTest::addColumn<QPointF>("framePoint"); // frame of 8 x 6
        // Each row fits frame = frameCentre + (photo - photoCentre) * 0.5 * scale + (dx, dy),
        // where 0.5 is the frame-to-photo size ratio. For "both": (4, 3) + (8, 6) * 0.25 + (1, 1)
        // = (7, 5.5).
        QTest::newRow("at rest") << 0.0 << 0.0 << 1.0 << QPointF(8, 6) << QPointF(4, 3);
        QTest::newRow("shifted") << 2.0 << -1.0 << 1.0 << QPointF(0, 0) << QPointF(2, -1);
        QTest::newRow("scaled about the centre") << 0.0 << 0.0 << 2.0 << QPointF(0, 0) << QPointF(-4, -3);
        QTest::newRow("both") << 1.0 << 1.0 << 0.5 << QPointF(16, 12) << QPointF(7, 5.5);
    }

    void alignmentPlacesThePhoto()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, scale);
        QFETCH(QPointF, photoPoint);
        QFETCH(QPointF, framePoint);
        PhotoAlignment a;
        a.dx = dx;
        a.dy = dy;
        a.scale = scale;
        const QSize photoSize(16, 12);
        QCOMPARE(a.toFrame(photoPoint, photoSize, Frame), framePoint);
        // Checking both directions shows that toPhoto inverts toFrame for each row.
        QCOMPARE(a.toPhoto(framePoint, photoSize, Frame), photoPoint);
        // One pair of matching points moves the photo point onto the
        // frame point and keeps the scale.
        const PhotoAlignment matched = a.matching(QPointF(3, 4), photoSize, QPointF(6.5, 1), Frame);
        // Matching leaves the scale as it was and solves only for the shift.
        QCOMPARE(matched.scale, scale);
        QCOMPARE(matched.toFrame(QPointF(3, 4), photoSize, Frame), QPointF(6.5, 1));
    }

    void shiftMovesThePixels()
    {
        // A white dot at photo pixel (1, 1); blend 0 shows the photo alone.
        QImage ph(Frame, QImage::Format_RGB32);
        ph.fill(Qt::black);
        ph.setPixel(1, 1, qRgb(255, 255, 255));
        PhotoOverlay overlay;
        overlay.mode = PhotoOverlay::Blend;
        // Alpha 0 shows only the photo, so the white dot is easy to follow.
        overlay.alpha = 0;
        overlay.alignment.dx = 3;
        overlay.alignment.dy = 2;
        const QImage out = overlay.compose(infrared(), ph, rawValues(), {}, Frame, 1);
        // With equal sizes and scale 1, the shift (3, 2) moves photo pixel (1, 1) onto frame pixel
        // (4, 3).
        QCOMPARE(out.pixel(4, 3), qRgb(255, 255, 255));
        QCOMPARE(out.pixel(1, 1), qRgb(0, 0, 0));
        // Uncovered places stay black.
        QCOMPARE(out.pixel(0, 0), qRgb(0, 0, 0));
    }

    void alignmentHoldsForTheCameraType()
    {
        const QString first = picture("first.jpg");
        const QString second = picture("second.jpg");
        const QString other = picture("other.jpg", "Q9999");
        PhotoAlignment set;
        {
            // This view is destroyed at the end of its block, so alignment and mode can reach the
            // next view only through what was kept.
            AnalysisView view(first);
            view.resize(1200, 700);
            view.show();
            auto *panel = view.findChild<OverlayPanel *>("overlayPanel");
            QVERIFY(panel);
            QCOMPARE(panel->overlay().alignment, PhotoAlignment());
            // A pair of matching points picked on the alignment view.
            AlignmentView *align = panel->alignmentView();
            align->resize(320, 240);
            // The second click ends picking. The shift equals the frame-space step between the two
            // clicks; (130, 90) lies right of and above (100, 100), hence dx > 0 and dy < 0.
            panel->findChild<QPushButton *>("alignmentPick")->click();
            QVERIFY(align->isPicking());
            QTest::mouseClick(align, Qt::LeftButton, {}, QPoint(100, 100));
            QTest::mouseClick(align, Qt::LeftButton, {}, QPoint(130, 90));
            QVERIFY(!align->isPicking());
            set = panel->overlay().alignment;
            QCOMPARE(set.scale, 1.0);
            const QPointF moved = align->toFrame(QPointF(130, 90)) - align->toFrame(QPointF(100, 100));
            QVERIFY(qAbs(set.dx - moved.x()) < 1e-9);
            QVERIFY(qAbs(set.dy - moved.y()) < 1e-9);
            QVERIFY(set.dx > 0 && set.dy < 0);
            auto *mode = panel->findChild<QComboBox *>("overlayMode");
            // Changing the mode as well shows that the mode carries over along with the alignment.
            mode->setCurrentIndex(mode->findData(int(PhotoOverlay::EdgeDetail)));
        }
        AnalysisView next(second);
        auto *panel = next.findChild<OverlayPanel *>("overlayPanel");
        QCOMPARE(panel->overlay().alignment, set);
        QCOMPARE(panel->overlay().mode, PhotoOverlay::EdgeDetail);
        // The page, its PNG and the report page show one picture.
        const ReportItem item = ReportItem::load(second, TemperatureUnit::Celsius, next.paletteKind());
        QCOMPARE(item.overlay.alignment, set);
        QCOMPARE(item.shownPicture(2), next.shownPicture(2));
        // Turning the page's overlay off must change its picture, so the equality above depends on
        // the overlay.
        PhotoOverlay off = panel->overlay();
        off.mode = PhotoOverlay::Off;
        panel->setOverlay(off);
        QVERIFY(next.shownPicture(2) != item.shownPicture(2));

        // A different camera type gets the default alignment.
        AnalysisView another(other);
        QCOMPARE(another.findChild<OverlayPanel *>("overlayPanel")->overlay().alignment, PhotoAlignment());
    }

    void dragMovesThePhoto()
    {
        const QString path = picture("drag.jpg", "QD");
        AnalysisView view(path);
        auto *panel = view.findChild<OverlayPanel *>("overlayPanel");
        AlignmentView *align = panel->alignmentView();
        // A drag of (40, -30) widget pixels is therefore (20, -15) in frame pixels.
        align->resize(640, 480); // two widget pixels a frame pixel
        const QPoint from(300, 200), to(340, 170);
        QTest::mousePress(align, Qt::LeftButton, {}, from);
        // The move event is built with the left button held, so the view treats it as a drag.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(align, &move);
        QTest::mouseRelease(align, Qt::LeftButton, {}, to);
        QCOMPARE(panel->overlay().alignment.dx, 20.0);
        QCOMPARE(panel->overlay().alignment.dy, -15.0);
        // Kept for the camera type as soon as the drag ends.
        QCOMPARE(PhotoAlignment::load("QD"), panel->overlay().alignment);
    }

    void unusableStoredAlignment()
    {
        QSettings ini(TestSupport::settingsFilePath(), QSettings::IniFormat);
        // A non-numeric dx discards the whole QX entry, although its dy and scale are valid.
        ini.setValue("alignment_QX/dx", "abc");
        ini.setValue("alignment_QX/dy", "1");
        ini.setValue("alignment_QX/scale", "1");
        ini.setValue("alignment_QY/dx", "1");
        ini.setValue("alignment_QY/dy", "2");
        // An out-of-range scale is clamped to MaxScale while the other QY values are kept.
        ini.setValue("alignment_QY/scale", "1e9");
        // The settings are written to the file before PhotoAlignment::load reads them.
        ini.sync();
        QCOMPARE(PhotoAlignment::load("QX"), PhotoAlignment());
        const PhotoAlignment y = PhotoAlignment::load("QY");
        QCOMPARE(y.scale, PhotoAlignment::MaxScale);
        QCOMPARE(y.dy, 2.0);
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output is included after it.
VELK_TEST_MAIN(TestPhotoOverlay)
#include "tst_photooverlay.moc"
