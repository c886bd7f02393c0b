/*
 * Tests VideoWidget as a video surface and as a widget: which pixel formats it accepts, how a
 * presented frame is stored and painted, and how it answers mouse and key events. Each test
 * presents frames built here, from split red and blue images or raw buffers of one fill byte. It
 * then checks currentImage() and the pixels the widget renders onto a white canvas. Rotation is
 * set before present(), because only frames presented afterwards are turned. The event tests check
 * whether the widget keeps an event or leaves it to its parent page, depending on setConnected().
 */
#include "testsupport.h"

#include "videowidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVideoSurfaceFormat>

// Needed so QFETCH can read data columns of these enum types.
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(QEvent::Type)

namespace {

// Exact colour that paintedRect() treats as unpainted, so the widget's own pixels must differ from
// it.
const QRgb background = qRgb(255, 255, 255);

// Left half red, right half blue: shows both scaling and turning.
QImage splitImage(const QSize &size, QImage::Format format)
{
    // Painted in ARGB32 and converted at the end, so every format gets the same picture; the two
    // rects together cover every pixel.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    // The right half takes width - width / 2 columns, so an odd width leaves no column unpainted.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    painter.end();
    return image.convertToFormat(format);
}

// What the widget paints itself, over a white background.
QImage paintedImage(VideoWidget &widget)
{
    QImage canvas(widget.size(), QImage::Format_ARGB32);
    canvas.fill(background);
    // Empty flags leave out the window background and children, so only the widget's own painting
    // lands on the white canvas.
    widget.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    return canvas;
}

// Bounding box of everything that is not background.
QRect paintedRect(const QImage &canvas)
{
    // Starts null; uniting a null rect with a pixel gives that pixel, so a canvas with nothing
    // painted returns a null rect.
    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
        // The canvas is ARGB32, so each scan line can be read as QRgb values.
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Loose thresholds let colours that shift a little through scaling or format conversion still
// count.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

// A planar YUV 4:2:0 frame of one flat colour.
QVideoFrame flatYuvFrame(const QSize &size, uchar y, uchar u, uchar v)
{
    // For 64 x 48: 3072 luma bytes, then two 768-byte chroma planes (U then V), 4608 bytes in all.
    const int lumaBytes = size.width() * size.height();
    const int chromaBytes = lumaBytes / 4;
    QVideoFrame frame(lumaBytes + 2 * chromaBytes, size, size.width(), QVideoFrame::Format_YUV420P);
    // A frame that will not map comes back invalid, which callers catch with isValid().
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return QVideoFrame();
    uchar *bits = frame.bits();
    memset(bits, y, lumaBytes);
    memset(bits + lumaBytes, u, chromaBytes);
    memset(bits + lumaBytes + chromaBytes, v, chromaBytes);
    frame.unmap();
    return frame;
}

} // namespace

class TestVideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void pixelFormats_data();
    void pixelFormats();
    void presentAndPaint_data();
    void presentAndPaint();
    void yuvFrame();
    void rawFrames_data();
    void rawFrames();
    void paintsNothingWithoutImage();
    void invalidFrame();
    void rotateAppliesToNextFrame();
    void eventHandling_data();
    void eventHandling();
    void doubleClickReachesPage_data();
    void doubleClickReachesPage();
};

void TestVideoWidget::pixelFormats_data()
{
    QTest::addColumn<int>("handleType");
    QTest::newRow("no handle") << int(QAbstractVideoBuffer::NoHandle);
    QTest::newRow("texture") << int(QAbstractVideoBuffer::GLTextureHandle);
    QTest::newRow("user") << int(QAbstractVideoBuffer::UserHandle);
}

void TestVideoWidget::pixelFormats()
{
    QFETCH(int, handleType);
    VideoWidget widget(nullptr);
    QList<QVideoFrame::PixelFormat> expected;
    // Collects every enum value from ARGB32 through AdobeDng, in order.
    for (int f = QVideoFrame::Format_ARGB32; f <= QVideoFrame::Format_AdobeDng; ++f)
        expected << QVideoFrame::PixelFormat(f);
    // Guards the enum range: if the span no longer holds 32 formats, the comparison below would
    // quietly change meaning.
    QCOMPARE(expected.size(), 32);
    // The same list is expected for every handle type.
    QCOMPARE(widget.supportedPixelFormats(QAbstractVideoBuffer::HandleType(handleType)), expected);

    // The camera may start in any of them.
    QVERIFY(widget.isFormatSupported(QVideoSurfaceFormat(QSize(640, 480), QVideoFrame::Format_YUYV)));
    // Starting in a plain RGB format must leave the surface active.
    QVERIFY(widget.start(QVideoSurfaceFormat(QSize(640, 480), QVideoFrame::Format_RGB32)));
    QVERIFY(widget.isActive());
}

void TestVideoWidget::presentAndPaint_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<QRect>("target");

    const QSize vga(640, 480);
    // 640 x 480 at height 500 becomes 666 wide (666.67 truncated), centred at (1000 - 666) / 2 =
    // 167.
    QTest::newRow("argb32 wide widget") << QImage::Format_ARGB32 << vga << false << QSize(1000, 500)
                                        << vga << QRect(167, 0, 666, 500);
    QTest::newRow("rgb32 wide widget") << QImage::Format_RGB32 << vga << false << QSize(1000, 500)
                                       << vga << QRect(167, 0, 666, 500);
    // Width-limited: 400 wide gives 300 high, centred at (600 - 300) / 2 = 150.
    QTest::newRow("rgb888 tall widget") << QImage::Format_RGB888 << vga << false << QSize(400, 600)
                                        << vga << QRect(0, 150, 400, 300);
    QTest::newRow("rgb16 exact fit") << QImage::Format_RGB16 << vga << false << QSize(640, 480)
                                     << vga << QRect(0, 0, 640, 480);
    // A smaller frame is stored at its own size and scaled up only when painted.
    QTest::newRow("premultiplied upscaled") << QImage::Format_ARGB32_Premultiplied << QSize(64, 48)
                                            << false << QSize(1000, 500)
                                            << QSize(64, 48) << QRect(167, 0, 666, 500);
    // A square frame in 101 x 51 fills the height, 51 x 51, at (101 - 51) / 2 = 25.
    QTest::newRow("odd sizes") << QImage::Format_RGB32 << QSize(100, 100) << false << QSize(101, 51)
                               << QSize(100, 100) << QRect(25, 0, 51, 51);
    // Halves truncate separately: 50 - 24, not (101 - 50) / 2.
    QTest::newRow("odd widget, even image") << QImage::Format_RGB32 << QSize(100, 100) << false
                                            << QSize(101, 50) << QSize(100, 100)
                                            << QRect(26, 0, 50, 50);
    // Turning swaps the stored size to 480 x 640; at height 500 that is 375 wide, at 312.
    QTest::newRow("rotated rgb32") << QImage::Format_RGB32 << vga << true << QSize(1000, 500)
                                   << QSize(480, 640) << QRect(312, 0, 375, 500);
    QTest::newRow("rotated rgb888") << QImage::Format_RGB888 << vga << true << QSize(480, 640)
                                    << QSize(480, 640) << QRect(0, 0, 480, 640);
}

void TestVideoWidget::presentAndPaint()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, frameSize);
    QFETCH(bool, rotate);
    QFETCH(QSize, widgetSize);
    QFETCH(QSize, storedSize);
    QFETCH(QRect, target);

    VideoWidget widget(nullptr);
    widget.resize(widgetSize);
    widget.setRotate(rotate);
    // QVideoFrame built from a QImage, so the split picture arrives in the row's image format.
    QVideoFrame frame(splitImage(frameSize, format));
    QVERIFY(frame.isValid());

    QVERIFY(widget.present(frame));
    // The stored image is the frame as converted and turned, not scaled to the widget.
    QCOMPARE(widget.currentImage().size(), storedSize);

    const QImage canvas = paintedImage(widget);
    QCOMPARE(paintedRect(canvas), target);

    // Unturned: red left, blue right. Turned a quarter counter-clockwise,
    // the left edge goes to the bottom: blue on top, red below.
    const QPoint centre = target.center();
    // Samples a quarter of the box from its centre, away from the colour boundary and the box
    // edges.
    const int dx = target.width() / 4;
    const int dy = target.height() / 4;
    if (rotate) {
        QVERIFY(isBlue(canvas.pixel(centre.x(), centre.y() - dy)));
        QVERIFY(isRed(canvas.pixel(centre.x(), centre.y() + dy)));
    } else {
        QVERIFY(isRed(canvas.pixel(centre.x() - dx, centre.y())));
        QVERIFY(isBlue(canvas.pixel(centre.x() + dx, centre.y())));
    }
}

void TestVideoWidget::yuvFrame()
{
    VideoWidget widget(nullptr);
    widget.resize(320, 240);
    // Luma 128 with neutral chroma (128) should show as mid grey, near 130 in RGB.
    const QVideoFrame frame = flatYuvFrame(QSize(64, 48), 128, 128, 128);
    QVERIFY(frame.isValid());
    QVERIFY(widget.present(frame));
    QCOMPARE(widget.currentImage().size(), QSize(64, 48));

    const QImage canvas = paintedImage(widget);
    // A 64 x 48 frame fills a 320 x 240 widget exactly, since both are 4:3.
    QCOMPARE(paintedRect(canvas), QRect(0, 0, 320, 240));
    const QRgb grey = canvas.pixel(160, 120);
    QVERIFY(qAbs(qRed(grey) - 130) < 12);
    // Green and blue close to red checks that the grey has no colour cast.
    QVERIFY(qAbs(qGreen(grey) - qRed(grey)) < 6);
    QVERIFY(qAbs(qBlue(grey) - qRed(grey)) < 6);
}

void TestVideoWidget::rawFrames_data()
{
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<int>("bytesPerLine");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("fill");
    // Expected grey level of the picture; -1: no picture.
    QTest::addColumn<int>("grey");

    const int w = 64;
    const int h = 48;
    // YUYV packs two bytes per pixel; with neutral chroma the expected grey is near 130, like the
    // planar case.
    QTest::newRow("yuyv") << int(QVideoFrame::Format_YUYV) << 2 * w << 2 * w * h << 128 << 130;
    // NV12: one luma plane plus a half-size interleaved chroma plane, w * h * 3 / 2 bytes.
    QTest::newRow("nv12") << int(QVideoFrame::Format_NV12) << w << w * h * 3 / 2 << 128 << 130;
    QTest::newRow("rgb32") << int(QVideoFrame::Format_RGB32) << 4 * w << 4 * w * h << 200 << 200;
    QTest::newRow("y8") << int(QVideoFrame::Format_Y8) << w << w * h << 200 << 200;
    // Lines longer than the width (16 bytes of padding) must still give a clean picture of the
    // fill value.
    QTest::newRow("y8 padded lines") << int(QVideoFrame::Format_Y8) << w + 16 << (w + 16) * h
                                     << 90 << 90;
    QTest::newRow("y16") << int(QVideoFrame::Format_Y16) << 2 * w << 2 * w * h << 200 << 200;
    // Half the bytes a 64 x 48 Y8 frame needs: expected to give no picture.
    QTest::newRow("y8 short buffer") << int(QVideoFrame::Format_Y8) << w << w * h / 2 << 200 << -1;
    // Y16 needs 2 * w bytes per line; only w is given, so no picture is expected.
    QTest::newRow("y16 lines too short") << int(QVideoFrame::Format_Y16) << w << 2 * w * h << 200
                                         << -1;
    QTest::newRow("imc1 unconvertible") << int(QVideoFrame::Format_IMC1) << w << 2 * w * h << 128
                                        << -1;
    QTest::newRow("camera raw") << int(QVideoFrame::Format_CameraRaw) << w << w * h << 128 << -1;
}

// Frames in the camera's own formats, converted or shown as no picture.
void TestVideoWidget::rawFrames()
{
    QFETCH(int, pixelFormat);
    QFETCH(int, bytesPerLine);
    QFETCH(int, bytes);
    QFETCH(int, fill);
    QFETCH(int, grey);

    // Builds a raw buffer of the row's size, line length and format, then fills every mapped byte
    // with one value.
    QVideoFrame frame(bytes, QSize(64, 48), bytesPerLine, QVideoFrame::PixelFormat(pixelFormat));
    QVERIFY(frame.map(QAbstractVideoBuffer::WriteOnly));
    memset(frame.bits(), fill, size_t(frame.mappedBytes()));
    frame.unmap();

    VideoWidget widget(nullptr);
    widget.resize(128, 96);
    // present() reports success even when the frame yields no picture; the picture is checked
    // separately.
    QVERIFY(widget.present(frame));
    if (grey < 0) {
        QVERIFY(widget.currentImage().isNull());
        QVERIFY(paintedRect(paintedImage(widget)).isNull());
        return;
    }
    QCOMPARE(widget.currentImage().size(), QSize(64, 48));
    const QImage canvas = paintedImage(widget);
    // 64 x 48 fills a 128 x 96 widget, so the whole widget is painted.
    QCOMPARE(paintedRect(canvas), QRect(0, 0, 128, 96));
    const QRgb pixel = canvas.pixel(64, 48);
    // The printed red value shows what came out when the grey check fails.
    QVERIFY2(qAbs(qRed(pixel) - grey) < 12, qPrintable(QString::number(qRed(pixel))));
    QVERIFY(qAbs(qGreen(pixel) - qRed(pixel)) < 6);
    QVERIFY(qAbs(qBlue(pixel) - qRed(pixel)) < 6);

    // Turned like any other picture.
    widget.setRotate(true);
    QVERIFY(widget.present(frame));
    // A raw frame is turned like any other, swapping to 48 x 64.
    QCOMPARE(widget.currentImage().size(), QSize(48, 64));
}

void TestVideoWidget::paintsNothingWithoutImage()
{
    VideoWidget widget(nullptr);
    widget.resize(200, 100);
    QVERIFY(widget.currentImage().isNull());
    // With no image the widget paints nothing, leaving the canvas all white.
    QVERIFY(paintedRect(paintedImage(widget)).isNull());

    QVERIFY(widget.present(QVideoFrame(splitImage(QSize(40, 20), QImage::Format_RGB32))));
    // A 40 x 20 frame in 200 x 100 has the same 2:1 shape, so it fills the widget.
    QCOMPARE(paintedRect(paintedImage(widget)), QRect(0, 0, 200, 100));

    // clearImage() drops the stored picture, so painting stops again.
    widget.clearImage();
    QVERIFY(widget.currentImage().isNull());
    QVERIFY(paintedRect(paintedImage(widget)).isNull());
}

void TestVideoWidget::invalidFrame()
{
    VideoWidget widget(nullptr);
    widget.resize(1000, 500);
    QVERIFY(widget.start(QVideoSurfaceFormat(QSize(640, 480), QVideoFrame::Format_RGB32)));
    QVERIFY(widget.present(QVideoFrame(splitImage(QSize(640, 480), QImage::Format_RGB32))));
    const QImage before = paintedImage(widget);

    // Counts activeChanged so the test can check an invalid frame stops the surface exactly once.
    QSignalSpy active(&widget, &QAbstractVideoSurface::activeChanged);
    // An invalid frame is refused, deactivates the surface and keeps the last image and what is
    // painted.
    QVERIFY(!widget.present(QVideoFrame()));
    QVERIFY(!widget.isActive());
    QCOMPARE(active.count(), 1);
    QCOMPARE(widget.currentImage().size(), QSize(640, 480));
    QCOMPARE(paintedImage(widget), before);
}

void TestVideoWidget::rotateAppliesToNextFrame()
{
    VideoWidget widget(nullptr);
    const QVideoFrame frame(splitImage(QSize(64, 48), QImage::Format_RGB32));
    QVERIFY(widget.present(frame));
    widget.setRotate(true);
    // The stored frame keeps its orientation until the next one arrives.
    QCOMPARE(widget.currentImage().size(), QSize(64, 48));
    QVERIFY(widget.present(frame));
    QCOMPARE(widget.currentImage().size(), QSize(48, 64));
    widget.setRotate(false);
    QVERIFY(widget.present(frame));
    // Turning off works the same way, from the next frame on.
    QCOMPARE(widget.currentImage().size(), QSize(64, 48));
}

void TestVideoWidget::eventHandling_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("handled");
    QTest::newRow("double-click, no camera") << QEvent::MouseButtonDblClick << false << false;
    QTest::newRow("key, no camera") << QEvent::KeyPress << false << false;
    QTest::newRow("double-click, camera") << QEvent::MouseButtonDblClick << true << true;
    QTest::newRow("key, camera") << QEvent::KeyPress << true << true;
    // A single press is kept by the widget even with no camera connected.
    QTest::newRow("press, no camera") << QEvent::MouseButtonPress << false << true;
}

void TestVideoWidget::eventHandling()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, connected);
    QFETCH(bool, handled);

    VideoWidget widget(nullptr);
    widget.resize(100, 100);
    widget.setConnected(connected);
    // Sent through a QWidget pointer so event() is reached by ordinary dispatch; sendEvent()
    // returns whether it kept the event.
    QWidget *asWidget = &widget;
    bool result = false;
    if (type == QEvent::KeyPress) {
        QKeyEvent key(type, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
        result = QCoreApplication::sendEvent(asWidget, &key);
    } else {
        QMouseEvent mouse(type, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        result = QCoreApplication::sendEvent(asWidget, &mouse);
    }
    QCOMPARE(result, handled);
}


void TestVideoWidget::doubleClickReachesPage_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("reachesPage");
    QTest::newRow("no camera") << false << 1;
    QTest::newRow("camera") << true << 0;
}

void TestVideoWidget::doubleClickReachesPage()
{
    QFETCH(bool, connected);
    QFETCH(int, reachesPage);

    // A parent page, so a double-click the widget does not keep can reach it.
    QWidget page;
    page.resize(300, 200);
    auto *widget = new VideoWidget(&page);
    widget->setGeometry(10, 10, 200, 150);
    widget->setConnected(connected);
    page.show();
    // Needs a real exposed window so QTest's mouse events are delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    EventCounter counter(QEvent::MouseButtonDblClick);
    // The filter on the page counts only double-clicks that propagate up from the widget.
    page.installEventFilter(&counter);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // With a camera the widget keeps the double-click (0); without one it reaches the page (1).
    QCOMPARE(counter.count, reachesPage);
}

VELK_TEST_MAIN(TestVideoWidget)
#include "tst_videowidget.moc"
