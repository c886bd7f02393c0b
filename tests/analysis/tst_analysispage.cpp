/*
 * Drives a real AnalysisView on generated 320 × 240 camera pictures through the mouse, the
 * keyboard and the panel widgets, then checks the picture state, the measurement table, the
 * rendering and the saved settings that result. Each test builds a Page, which opens and exposes
 * the view and finds its image and table widgets by object name. The helpers turn frame pixels
 * into widget positions at the current zoom, so clicks land on exact pixels. Expected numbers come
 * from pageValue, the same formula the fixture writes into the picture. init clears the settings
 * file, the stored picture states and the colour-scale lock before every test.
 */
#include "testsupport.h"

#include "analysissettings.h"
#include "analysisview.h"
#include "calibrationpanel.h"
#include "colourbar.h"
#include "fixturewriter.h"
#include "imageanalysisk52.h"
#include "isothermpanel.h"
#include "measurementtable.h"
#include "profileplot.h"
#include "scalepanel.h"
#include "thermalimagewidget.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

// Every pixel different: x * 10 + y * 5000 + 7000.
qint32 pageValue(int x, int y)
{
    // The row term uses integer division. For (10, 20) it adds 100000 / 239 = 418, giving 7518.
    // For (59, 49) it adds 245000 / 239 = 1025, giving 8615. The bottom-right pixel (319, 239)
    // gives 7000 + 3190 + 5000 = 15190.
    return 7000 + x * 10 + y * 5000 / 239;
}

// Names the settings file the view reads, so init can delete it and setUnit can write to it.
QString iniPath()
{
    return AnalysisSettings::settingsFile();
}

void setUnit(const QString &symbol)
{
    // The value is synced at once, so a view created or reloaded afterwards reads the new unit
    // from disk.
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue("setting/UnitTemp", symbol);
    ini.sync();
}

// The widget position of the centre of a frame pixel.
QPoint centreOf(const ThermalImageWidget *image, const QPoint &pixel)
{
    // Half a pixel is added before scaling and the result is floored, so the point lies inside the
    // pixel at any zoom. At zoom 2 with the picture's left edge at 10, pixel 3 maps to floor(10 +
    // 3.5 × 2) = 17.
    const QRectF r = QRectF(image->pictureRect());
    const double zoom = image->zoom();
    return QPoint(int(std::floor(r.left() + (pixel.x() + 0.5) * zoom)),
                  int(std::floor(r.top() + (pixel.y() + 0.5) * zoom)));
}

// The widget position of a pixel edge (the corner between pixels).
QPoint edgeAt(const ThermalImageWidget *image, const QPoint &corner)
{
    const QRectF r = QRectF(image->pictureRect());
    // Rounds to the nearest widget position of the corner: corner 10 at zoom 2.5 with the left
    // edge at 4 gives 29. The box and ellipse tools are given corners, so their extent is whole
    // pixels.
    return QPoint(qRound(r.left() + corner.x() * image->zoom()), qRound(r.top() + corner.y() * image->zoom()));
}

void drag(QWidget *widget, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton)
{
    // Sends a press, a move halfway, a move to the end and a release. The moves are built by hand
    // so each one carries the held button in its buttons state.
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    const QPoint middle = (from + to) / 2;
    QMouseEvent moveHalf(QEvent::MouseMove, middle, Qt::NoButton, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &moveHalf);
    QMouseEvent moveAll(QEvent::MouseMove, to, Qt::NoButton, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &moveAll);
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
}

QString cell(const MeasurementTable *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    // An empty string for a missing cell lets QCOMPARE report a mismatch instead of dereferencing
    // null.
    return item ? item->text() : QString();
}

} // namespace

// One QTemporaryDir holds the generated pictures and CSV files for the whole test object and is
// removed with it.
class TestAnalysisPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString picture(const QString &name = "page.jpg")
    {
        // Each name is written only once per run and reused by later tests, so every test using
        // the default name sees one identical file.
        const QString path = dir.filePath(name);
        if (!QFile::exists(path)) {
            FixtureWriter::CameraPictureSpec spec;
            // The raw value of each pixel comes from pageValue, so the tests can compute their
            // expected numbers here.
            spec.rawValue = pageValue;
            // Pictures are told apart by content.
            spec.remark = name.toUtf8();
            FixtureWriter::writeCameraPicture(path, spec);
        }
        return path;
    }

    // Page owns the view; image and table stay null if the view has no child with those object
    // names.
    struct Page
    {
        explicit Page(const QString &path)
            : view(path)
        {
            // A fixed window size gives the image widget a known fitted size, which the zoom test
            // later returns to.
            view.resize(1280, 740);
            view.show();
            // Waiting for exposure lets layout settle before pictureRect and zoom are used for
            // positions; a failure only warns.
            if (!QTest::qWaitForWindowExposed(&view))
                qWarning("the analysis view was not exposed");
            image = view.findChild<ThermalImageWidget *>("thermalImage");
            table = view.findChild<MeasurementTable *>("measurementTable");
        }
        void chooseTool(const char *name)
        {
            // Tools are chosen by clicking their tool buttons, so the view's own tool switching
            // runs as it would for a user.
            view.findChild<QToolButton *>(name)->click();
        }
        AnalysisView view;
        ThermalImageWidget *image = nullptr;
        MeasurementTable *table = nullptr;
    };

private slots:
    void init()
    {
        // scaleAndLock shows that a lock carries over into later views, so without the unlock one
        // test's lock would reach the next.
        QFile::remove(iniPath());
        QDir(PictureState::storeFolder()).removeRecursively();
        ColourScale::unlock();
    }

    void measurementsAreDrawnWithTheMouse()
    {
        Page page(picture());
        // A box from the corner of pixel (10, 20) to that of (60, 50).
        page.chooseTool("toolBox");
        // The box runs from corner (10, 20) to corner (60, 50) and is stored as x, y, width,
        // height, here 10,20,50,30.
        drag(page.image, edgeAt(page.image, {10, 20}), edgeAt(page.image, {60, 50}));
        page.chooseTool("toolSpot");
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {200, 100}));
        page.chooseTool("toolLine");
        drag(page.image, centreOf(page.image, {0, 0}), centreOf(page.image, {99, 0}));
        page.chooseTool("toolEllipse");
        drag(page.image, edgeAt(page.image, {100, 100}), edgeAt(page.image, {140, 120}));

        // Measurements are kept in the order they were drawn, and the table rows follow that
        // order.
        const QList<Measurement> &list = page.view.pictureState().measurements;
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0).specText(), QString("box:10,20,50,30"));
        QCOMPARE(list.at(1).specText(), QString("spot:200,100"));
        QCOMPARE(list.at(2).specText(), QString("line:0,0,99,0"));
        QCOMPARE(list.at(3).specText(), QString("ellipse:100,100,40,20"));
        QStringList labels;
        for (int row = 0; row < page.table->rowCount(); ++row)
            labels << cell(page.table, row, MeasurementTable::LabelColumn);
        // Labels are counted per kind, so the first measurement of each kind is numbered 1.
        QCOMPARE(labels, QStringList({"Bx1", "Sp1", "Li1", "El1"}));

        // The table's numbers, against values worked out here.
        QCOMPARE(cell(page.table, 0, MeasurementTable::MinColumn), QString::number(pageValue(10, 20)));
        // The box covers columns 10..59 and rows 20..49, so its maximum lies at the last pixel
        // inside it, (59, 49), and its count is 50 × 30 = 1500.
        QCOMPARE(cell(page.table, 0, MeasurementTable::MaxColumn), QString::number(pageValue(59, 49)));
        QCOMPARE(cell(page.table, 0, MeasurementTable::MaxAtColumn), QString("59, 49"));
        QCOMPARE(cell(page.table, 0, MeasurementTable::CountColumn), QString("1500"));
        // A spot covers one pixel, so its mean is that pixel's value.
        QCOMPARE(cell(page.table, 1, MeasurementTable::MeanColumn), QString::number(pageValue(200, 100)));
        // The line's profile: 100 values along the first row.
        const QVector<qint32> values = page.view.findChild<ProfilePlot *>("profilePlot")->values();
        QCOMPARE(values.size(), 100);
        QCOMPARE(values.at(42), pageValue(42, 0));
        // Row 0 runs 7000 + 10x for x from 0 to 99, so the mean is 7000 + 10 × 49.5 = 7495, shown
        // with one decimal as 7495.0.
        QCOMPARE(cell(page.table, 2, MeasurementTable::MeanColumn), QString::number(pageValue(0, 0) + 495, 'f', 1));
    }

    void refusedAndDeleted()
    {
        Page page(picture());
        page.chooseTool("toolBox");
        // A click is no area: refused with a message, nothing added.
        const QPoint at = centreOf(page.image, {30, 30});
        // Dragging straight down from one point gives a box of zero width.
        drag(page.image, at, at + QPoint(0, 30));
        QVERIFY(page.view.pictureState().measurements.isEmpty());
        const QString status = page.view.findChild<QLabel *>("status")->text();
        QCOMPARE(status, Measurement::problemText(Measurement::ZeroSize));

        // x = 500 lies beyond the 320-pixel-wide frame.
        QCOMPARE(page.view.addMeasurement(Measurement::box({500, 0, 5, 5})), Measurement::OutsideFrame);
        QCOMPARE(page.view.addMeasurement(Measurement::spot({5, 5})), Measurement::NoProblem);
        QCOMPARE(page.view.addMeasurement(Measurement::spot({60, 60})), Measurement::NoProblem);
        // Select the first spot with the select tool, then Delete.
        page.chooseTool("toolSelect");
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {5, 5}));
        // The spot at (5, 5) was added first, so its index is 0.
        QCOMPARE(page.image->selectedIndex(), 0);
        QTest::keyClick(page.image, Qt::Key_Delete);
        QCOMPARE(page.view.pictureState().measurements.size(), 1);
        // Deleting Sp1 leaves the other spot as Sp2, so labels are not renumbered after a delete.
        QCOMPARE(page.view.pictureState().measurements.first().label, QString("Sp2"));
        QCOMPARE(page.table->rowCount(), 1);
    }

    void moveAndResize()
    {
        Page page(picture());
        page.view.addMeasurement(Measurement::box({20, 20, 10, 10}));
        page.view.addMeasurement(Measurement::line({100, 100}, {120, 110}));
        page.chooseTool("toolSelect");
        // Dragging inside the box with the select tool moves it by the pixel difference (10, −3),
        // so 20,20 becomes 30,17.
        drag(page.image, centreOf(page.image, {25, 25}), centreOf(page.image, {35, 22}));
        QCOMPARE(page.view.pictureState().measurements.at(0).specText(), QString("box:30,17,10,10"));
        // The bottom-right handle, dragged past the left edge: the box flips
        // and keeps its right edge where the left one was.
        drag(page.image, edgeAt(page.image, {40, 27}), edgeAt(page.image, {25, 30}));
        // The handle sat at (30 + 10, 17 + 10) = (40, 27). Ending at (25, 30), the old left edge
        // 30 becomes the right edge, so x 25..30 and y 17..30 give 25,17,5,13.
        QCOMPARE(page.view.pictureState().measurements.at(0).specText(), QString("box:25,17,5,13"));
        // Moving stops at the frame's edge.
        drag(page.image, centreOf(page.image, {27, 20}), centreOf(page.image, {0, 0}));
        // Moving by (−27, −20) would put the start at (−2, −3); it stops at (0, 0).
        QCOMPARE(page.view.pictureState().measurements.at(0).start, QPoint(0, 0));
        // A line's end follows its handle; the table follows the move.
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {110, 105}));
        // The click on the line's midpoint (110, 105) selected it, so this drag from its end (120,
        // 110) moves only that end.
        drag(page.image, centreOf(page.image, {120, 110}), centreOf(page.image, {150, 100}));
        QCOMPARE(page.view.pictureState().measurements.at(1).specText(), QString("line:100,100,150,100"));
        // The line now covers columns 100..150 of one row: 51 pixels.
        QCOMPARE(cell(page.table, 1, MeasurementTable::CountColumn), QString("51"));
    }

    void zoomIsPixelExact_data()
    {
        // Positive steps send wheel notches of +120 and negative ones −120; oneToOne clicks
        // zoomOneToOne before any wheel event.
        QTest::addColumn<int>("wheelSteps");
        QTest::addColumn<bool>("oneToOne");
        QTest::newRow("fitted") << 0 << false;
        QTest::newRow("one to one") << 0 << true;
        QTest::newRow("zoomed in") << 3 << false;
        QTest::newRow("zoomed far in") << 9 << false;
        QTest::newRow("zoomed out") << -2 << false;
    }

    void zoomIsPixelExact()
    {
        QFETCH(int, wheelSteps);
        QFETCH(bool, oneToOne);
        Page page(picture());
        // White hot: the grey level tells which pixel is shown.
        page.view.setPaletteKind(ThermalPalette::WhiteHot);
        if (oneToOne)
            page.view.findChild<QToolButton *>("zoomOneToOne")->click();
        // The anchor is the centre of pixel (150, 120). Both the wheel position and the check that
        // the pixel under the mouse stays put use it.
        const QPoint anchor = centreOf(page.image, {150, 120});
        const QPoint before = page.image->pixelAt(anchor);
        for (int i = 0; i < qAbs(wheelSteps); ++i) {
            // Each event is one notch of 120 units at the anchor's local and global position.
            QWheelEvent wheel(QPointF(anchor), QPointF(page.image->mapToGlobal(anchor)), QPoint(),
                              QPoint(0, wheelSteps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(page.image, &wheel);
        }
        // The pixel under the mouse stays under it.
        QCOMPARE(page.image->pixelAt(anchor), before);

        // Widget pixels are compared one to one with the grabbed image, which needs a device pixel
        // ratio of 1.
        const QImage shown = page.image->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QVERIFY(ratio == 1);
        // The reference is the frame rendered with the same palette between the frame's own
        // minimum and maximum, one colour per frame pixel.
        const QImage palette = ThermalPalette::render(page.view.frame().raw, 320, 240, page.view.frame().minimum,
                                                      page.view.frame().maximum, ThermalPalette::WhiteHot);
        int checked = 0;
        // Samples every 7th row and every 5th column. pixelAt gives a negative x for positions
        // outside the picture, and those are skipped.
        for (int y = 0; y < shown.height(); y += 7) {
            for (int x = 0; x < shown.width(); x += 5) {
                const QPoint pixel = page.image->pixelAt(QPoint(x, y));
                if (pixel.x() < 0)
                    continue;
                // Markers are drawn over the picture (kept inside it); away
                // from them the colour is the pixel's own.
                const QRect inside = page.image->pictureRect().adjusted(12, 12, -12, -12);
                bool nearMarker = false;
                for (const QPoint &marked : {page.view.frame().hottest, page.view.frame().coldest}) {
                    const QPoint c = centreOf(page.image, marked);
                    const QPoint kept(qBound(inside.left(), c.x(), inside.right()),
                                      qBound(inside.top(), c.y(), inside.bottom()));
                    nearMarker = nearMarker || (QPoint(x, y) - kept).manhattanLength() < 30;
                }
                if (nearMarker)
                    continue;
                ++checked;
                if (shown.pixel(x, y) != palette.pixel(pixel))
                    QFAIL(qPrintable(QString("widget %1,%2 shows another pixel than %3,%4")
                                         .arg(x).arg(y).arg(pixel.x()).arg(pixel.y())));
            }
        }
        // Requires enough samples away from markers and outside areas for the check to mean
        // something.
        QVERIFY(checked > 100);

        // Measurements stay in frame pixels at any zoom.
        page.chooseTool("toolSpot");
        const QPoint pixel = page.image->pixelAt(anchor);
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, anchor);
        // The spot is stored at the frame pixel under the anchor, whatever the zoom.
        QCOMPARE(page.view.pictureState().measurements.last().start, pixel);

        // The read-out says how large a frame pixel is drawn, also after the
        // window changed the size of a fitted picture.
        auto *zoomLabel = page.view.findChild<QLabel *>("zoomLabel");
        // After each resize, events are processed so a fitted picture is laid out again. The label
        // must give the drawn width over 320 frame pixels as a percent, within 1: a picture drawn
        // 640 wide reads 200 %.
        for (const QSize size : {QSize(1280, 740), QSize(900, 560)}) {
            page.view.resize(size);
            QCoreApplication::processEvents();
            const double shownPercent = 100.0 * page.image->pictureRect().width() / 320;
            const QString text = zoomLabel->text();
            QVERIFY2(text.endsWith(" %"), qPrintable(text));
            QVERIFY2(qAbs(text.chopped(2).toInt() - shownPercent) <= 1,
                     qPrintable(text + QString(" for %1 %").arg(shownPercent)));
        }
    }

    void panWithTheMouse()
    {
        Page page(picture());
        page.view.findChild<QToolButton *>("zoomOneToOne")->click();
        const QPoint at(200, 200);
        const QPoint before = page.image->pixelAt(at);
        // Middle-button dragging pans; after a move of (40, 25), the same frame pixel is under the
        // release point.
        drag(page.image, at, at + QPoint(40, 25), Qt::MiddleButton);
        QCOMPARE(page.image->pixelAt(at + QPoint(40, 25)), before);
        // zoomFit returns the view to the fitted state after panning.
        page.view.findChild<QToolButton *>("zoomFit")->click();
        QVERIFY(page.image->isFitted());
    }

    void scaleAndLock()
    {
        Page page(picture());
        auto *panel = page.view.findChild<ScalePanel *>("scalePanel");
        auto *automatic = panel->findChild<QCheckBox *>("scaleAutomatic");
        auto *low = panel->findChild<QDoubleSpinBox *>("scaleLow");
        auto *high = panel->findChild<QDoubleSpinBox *>("scaleHigh");
        // With automatic scaling, the low limit is disabled and shows the frame's minimum.
        QVERIFY(!low->isEnabled());
        QCOMPARE(low->value(), double(page.view.frame().minimum));
        // Unchecking automatic makes the scale manual, after which the limits can be typed.
        automatic->click();
        QVERIFY(page.view.pictureState().scale.manual);
        low->setValue(8000);
        high->setValue(9000);
        QCOMPARE(page.view.pictureState().scale, ColourScale::fixed(8000, 9000));
        // Below the scale everything is the coldest colour.
        page.view.setPaletteKind(ThermalPalette::WhiteHot);
        const QImage shown = page.view.shownPicture(1);
        // pageValue(0, 0) is 7000, below 8000, so it is drawn as the coldest colour. (319, 239) is
        // 15190, above 9000, so it is drawn as the hottest colour.
        QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(319, 239), qRgb(255, 255, 255));

        // Dragging the colour bar's top handle lowers the top of the scale.
        auto *bar = page.view.findChild<ColourBar *>("colourBar");
        const double before = bar->scaleHigh();
        QSignalSpy dragged(bar, &ColourBar::scaleDragged);
        // Moves the mouse down the bar's left side until the cursor turns to the vertical-resize
        // shape, which marks the top handle. The point 3 pixels further down lies inside the
        // handle. −1 means no handle was found.
        const int topY = [&] {
            for (int y = 0; y < bar->height(); ++y) {
                QMouseEvent probe(QEvent::MouseMove, QPoint(5, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &probe);
                if (bar->cursor().shape() == Qt::SizeVerCursor)
                    return y + 3;
            }
            return -1;
        }();
        QVERIFY(topY >= 0);
        // Dragging 60 pixels down lowers the high limit. The view's scale takes the bar's value
        // exactly, while the spin box shows it rounded to a whole number.
        drag(bar, QPoint(12, topY), QPoint(12, topY + 60));
        QVERIFY(!dragged.isEmpty());
        QVERIFY(bar->scaleHigh() < before);
        QCOMPARE(page.view.pictureState().scale.high, bar->scaleHigh());
        QCOMPARE(high->value(), qRound(bar->scaleHigh()) * 1.0);

        // Locked, the scale carries over to the next picture.
        panel->findChild<QCheckBox *>("scaleLock")->click();
        // Locking makes the next view start with the same scale and with the lock checked.
        // Unlocking there lets a third picture start automatic again.
        const ColourScale locked = page.view.pictureState().scale;
        Page other(picture("other.jpg"));
        QCOMPARE(other.view.pictureState().scale, locked);
        QVERIFY(other.view.findChild<QCheckBox *>("scaleLock")->isChecked());
        other.view.findChild<QCheckBox *>("scaleLock")->click();
        Page third(picture("third.jpg"));
        QVERIFY(!third.view.pictureState().scale.manual);
    }

    void isotherms()
    {
        Page page(picture());
        page.view.setPaletteKind(ThermalPalette::WhiteHot);
        auto *panel = page.view.findChild<IsothermPanel *>("isothermPanel");
        // The mode combo's index 2 is the interval and index 0 is above, as checked below.
        panel->findChild<QComboBox *>("isothermMode")->setCurrentIndex(2); // interval
        panel->findChild<QDoubleSpinBox *>("isothermLow")->setValue(8000);
        panel->findChild<QDoubleSpinBox *>("isothermHigh")->setValue(9000);
        panel->findChild<QPushButton *>("isothermAdd")->click();
        QCOMPARE(page.view.pictureState().isotherms.size(), 1);
        const Isotherm iso = page.view.pictureState().isotherms.first();
        QCOMPARE(iso.mode, Isotherm::Interval);

        // Every frame pixel whose pageValue lies within 8000..9000 inclusive must be drawn in the
        // band's colour. inside counts those pixels for the share check.
        int inside = 0;
        const QImage shown = page.view.shownPicture(1);
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                const bool in = pageValue(x, y) >= 8000 && pageValue(x, y) <= 9000;
                inside += in;
                if (in && shown.pixel(x, y) != iso.colour.rgb())
                    QFAIL(qPrintable(QString("%1,%2 not in the isotherm's colour").arg(x).arg(y)));
            }
        }
        auto *list = panel->findChild<QTableWidget *>("isothermTable");
        QCOMPARE(list->rowCount(), 1);
        // The third column shows that count's share of all 320 × 240 = 76800 pixels, with one
        // decimal and a percent sign.
        QCOMPARE(list->item(0, 2)->text(), QString::number(inside * 100.0 / 76800, 'f', 1) + " %");

        // Editing the selected band changes it; removing takes it away.
        list->selectRow(0);
        // With row 0 selected, changing the mode edits that band in place.
        panel->findChild<QComboBox *>("isothermMode")->setCurrentIndex(0); // above
        QCOMPARE(page.view.pictureState().isotherms.first().mode, Isotherm::Above);
        // answerNextModal is set up before the click that opens the dialog. It picks the colour
        // and accepts, or it rejects any other modal and fails.
        TestSupport::answerNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            if (!dialog) {
                static_cast<QDialog *>(modal)->reject();
                QFAIL("the modal widget is not a colour dialog");
            }
            dialog->setCurrentColor(QColor(255, 0, 128));
            dialog->accept();
        });
        panel->findChild<QPushButton *>("isothermColour")->click();
        QCOMPARE(page.view.pictureState().isotherms.first().colour, QColor(255, 0, 128));
        // pageValue(250, 230) is 7000 + 2500 + 4811 = 14311, above 8000, so the band now draws it
        // in the new colour.
        QCOMPARE(page.view.shownPicture(1).pixel(250, 230), qRgb(255, 0, 128));
        panel->findChild<QPushButton *>("isothermRemove")->click();
        QVERIFY(page.view.pictureState().isotherms.isEmpty());
    }

    void calibrationByTwoPoints()
    {
        // The unit is written before the view is built, so the view starts in it.
        setUnit(QString(QChar(0x2103)));
        Page page(picture());
        page.view.addMeasurement(Measurement::box({0, 0, 320, 240}));
        auto *panel = page.view.findChild<CalibrationPanel *>("calibrationPanel");
        // The straight line through the points (radiance is the default).
        auto *model = panel->findChild<QComboBox *>("calibrationModel");
        // The model is chosen by its item data, not by its position in the list.
        model->setCurrentIndex(model->findData(int(Calibration::Linear)));
        // Raw values 7000 at (0, 0) and 8000 at (100, 0): 20 and 30 degrees.
        panel->findChild<QPushButton *>("calibrationPick1")->click();
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {0, 0}));
        panel->findChild<QPushButton *>("calibrationPick2")->click();
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {100, 0}));
        // After the second pick, the image is back on the select tool, and the box added earlier
        // is still the only measurement.
        QCOMPARE(page.image->tool(), ThermalImageWidget::SelectTool);
        QVERIFY(page.view.pictureState().measurements.size() == 1); // picking adds nothing
        panel->findChild<QDoubleSpinBox *>("calibrationTemperature1")->setValue(20);
        panel->findChild<QDoubleSpinBox *>("calibrationTemperature2")->setValue(30);
        panel->findChild<QPushButton *>("calibrationApply")->click();
        QVERIFY(page.view.valueDisplay().isTemperature());
        // Applying stores the calibration under Q4815, so loading it back gives exactly what the
        // view uses.
        QCOMPARE(Calibration::load("Q4815"), page.view.valueDisplay().calibration());

        // 20 at raw 7000 and 30 at raw 8000 give 0.01 per raw unit. The frame maximum 15190
        // therefore reads (15190 − 7000) / 100 + 20 = 101.90.
        const auto celsius = [](double raw) { return (raw - 7000) / 100.0 + 20; };
        QCOMPARE(cell(page.table, 0, MeasurementTable::MinColumn), QString::number(celsius(7000), 'f', 2));
        QCOMPARE(cell(page.table, 0, MeasurementTable::MaxColumn),
                 QString::number(celsius(page.view.frame().maximum), 'f', 2));
        QVERIFY(page.table->horizontalHeaderItem(MeasurementTable::MeanColumn)->text().contains(QChar(0x2103)));
        auto *readout = page.view.findChild<QLabel *>("readout");
        QMouseEvent move(QEvent::MouseMove, centreOf(page.image, {100, 0}), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page.image, &move);
        // Hovering over (100, 0), raw 8000, shows 30 with two decimals and the unit symbol.
        QVERIFY2(readout->text().contains(QString::fromUtf8("30.00 \xE2\x84\x83")), qPrintable(readout->text()));

        // The unit changes on the settings page: code 1 updates at once.
        setUnit(QString(QChar(0x2109)));
        // reloadUnits re-reads the setting without rebuilding the view. 20 becomes 20 × 9/5 + 32 =
        // 68 and 30 becomes 86 in the table, the readout, the note and the scale limits.
        page.view.reloadUnits();
        QCOMPARE(cell(page.table, 0, MeasurementTable::MinColumn), QString::number(68.0, 'f', 2));
        QVERIFY(readout->text().contains(QString::fromUtf8("86.00 \xE2\x84\x89")));
        QVERIFY(page.view.findChild<QLabel *>("unitNote")->text().contains(QChar(0x2109)));
        auto *scaleLow = page.view.findChild<QDoubleSpinBox *>("scaleLow");
        QCOMPARE(scaleLow->value(), 68.0);
        setUnit("K");
        page.view.reloadUnits();
        // In K, 20 is shown as 20 + 273.15 = 293.15.
        QCOMPARE(cell(page.table, 0, MeasurementTable::MinColumn), QString::number(293.15, 'f', 2));

        // Limits typed as temperatures are kept as raw values.
        page.view.findChild<QCheckBox *>("scaleAutomatic")->click();
        auto *scaleHigh = page.view.findChild<QDoubleSpinBox *>("scaleHigh");
        scaleHigh->setValue(313.15); // 40 C: raw 9000
        // The check allows 1e-6 because the raw value comes back from a floating-point conversion.
        QVERIFY(qAbs(page.view.pictureState().scale.high - 9000) < 1e-6);
        auto *isotherms = page.view.findChild<IsothermPanel *>("isothermPanel");
        isotherms->findChild<QComboBox *>("isothermMode")->setCurrentIndex(0); // above
        isotherms->findChild<QDoubleSpinBox *>("isothermLow")->setValue(298.15); // 25 C: raw 7500
        isotherms->findChild<QPushButton *>("isothermAdd")->click();
        QVERIFY(qAbs(page.view.pictureState().isotherms.first().low - 7500) < 1e-6);
        // The band is listed in the current unit, with the above mode's prefix before the value.
        QCOMPARE(isotherms->findChild<QTableWidget *>("isothermTable")->item(0, 1)->text(),
                 QString::fromUtf8("\xE2\x89\xA5 298.15 K"));

        // A new picture of the same camera type starts calibrated.
        Page other(picture("other.jpg"));
        QVERIFY(other.view.valueDisplay().isTemperature());
        // The CSV is in the unit too.
        const QString csv = dir.filePath("kelvin.csv");
        // The first header field carries the unit. The first value is 293.15, the K reading of raw
        // 7000.
        QVERIFY(page.view.exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readLine().startsWith("x0 (K),"));
        QCOMPARE(file.readLine().split(',').first().toDouble(), 293.15);
    }

    void unitChangeThroughTheHost()
    {
        setUnit(QString(QChar(0x2103)));
        // Calibration(0.01, −50) maps raw 7000 to 70 − 50 = 20, and it is stored before the host
        // builds its view.
        Calibration::save("Q4815", Calibration(0.01, -50));
        QWidget hostPage;
        auto *layout = new QVBoxLayout(&hostPage);
        // The host is given a page and its layout. It is closed and then created again in that
        // order, and only then is the view taken from it.
        ImageAnalysisK52 analysis(&hostPage, layout, picture());
        analysis.closeImageAnalysis();
        analysis.CreatImageAnalysis();
        auto *view = qobject_cast<AnalysisView *>(analysis.view());
        QVERIFY(view);
        view->addMeasurement(Measurement::spot({0, 0})); // raw 7000: 20 C
        auto *table = view->findChild<MeasurementTable *>();
        QCOMPARE(cell(table, 0, MeasurementTable::MeanColumn), QString("20.00"));
        setUnit(QString(QChar(0x2109)));
        // Code 2 leaves the table in the old unit even though the setting has changed. Code 1
        // reloads units, turning 20 into 68.00.
        emit analysis.loadConfigAnalysisSignals(2); // the language: no unit change
        QCOMPARE(cell(table, 0, MeasurementTable::MeanColumn), QString("20.00"));
        emit analysis.loadConfigAnalysisSignals(1);
        QCOMPARE(cell(table, 0, MeasurementTable::MeanColumn), QString("68.00"));
    }

    void pickingCanBeCancelled()
    {
        Page page(picture());
        page.chooseTool("toolBox");
        auto *panel = page.view.findChild<CalibrationPanel *>("calibrationPanel");
        auto *pick = panel->findChild<QPushButton *>("calibrationPick1");
        // Picking switches the image to the pick tool. A second click on the same button ends
        // picking, restores the box tool chosen before and leaves no point pending (−1).
        pick->click();
        QCOMPARE(page.image->tool(), ThermalImageWidget::PickTool);
        pick->click();
        QCOMPARE(page.image->tool(), ThermalImageWidget::BoxTool);
        QCOMPARE(panel->pickingPoint(), -1);
    }

    void gainChoiceByItsText()
    {
        // The formula beside the radio button wraps, and a click on it
        // chooses gain and offset like one on the button.
        CalibrationPanel panel;
        panel.show();
        auto *radio = panel.findChild<QRadioButton *>("calibrationGainOffset");
        auto *text = panel.findChild<QLabel *>("calibrationGainOffsetText");
        auto *gain = panel.findChild<QDoubleSpinBox *>("calibrationGain");
        QVERIFY(!radio->isChecked());
        QVERIFY(!gain->isEnabled());
        // A right click on the label does nothing; only the left button chooses the option and
        // enables the gain box.
        QTest::mouseClick(text, Qt::RightButton);
        QVERIFY(!radio->isChecked());
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(radio->isChecked());
        QVERIFY(gain->isEnabled());
        QVERIFY(text->wordWrap());
        // The radio button carries the label's text as its accessible name.
        QCOMPARE(radio->accessibleName(), text->text());
    }

    void calibrationRefusals()
    {
        Page page(picture());
        auto *panel = page.view.findChild<CalibrationPanel *>("calibrationPanel");
        auto *message = panel->findChild<QLabel *>("calibrationMessage");
        // Applying with no points picked must show a message.
        panel->findChild<QPushButton *>("calibrationApply")->click();
        QVERIFY(!message->text().isEmpty());
        // Both points on one pixel: one raw value.
        for (const char *pick : {"calibrationPick1", "calibrationPick2"}) {
            // Both pick buttons get pixel (10, 10), so both points share one raw value whatever
            // temperatures are typed.
            panel->findChild<QPushButton *>(pick)->click();
            QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, centreOf(page.image, {10, 10}));
        }
        panel->findChild<QDoubleSpinBox *>("calibrationTemperature2")->setValue(40);
        panel->findChild<QPushButton *>("calibrationApply")->click();
        QCOMPARE(message->text(), Calibration::problemText(Calibration::SameRawValue));
        QVERIFY(!page.view.valueDisplay().isTemperature());

        // Gain and offset typed: a gain of 0 is refused, 0.01 taken.
        panel->findChild<QRadioButton *>("calibrationGainOffset")->click();
        panel->findChild<QDoubleSpinBox *>("calibrationGain")->setValue(0);
        panel->findChild<QPushButton *>("calibrationApply")->click();
        // A zero gain is reported with the NotANumber problem text.
        QCOMPARE(message->text(), Calibration::problemText(Calibration::NotANumber));
        panel->findChild<QDoubleSpinBox *>("calibrationGain")->setValue(0.01);
        panel->findChild<QDoubleSpinBox *>("calibrationOffset")->setValue(-50);
        panel->findChild<QPushButton *>("calibrationApply")->click();
        QVERIFY(message->text().isEmpty());
        QCOMPARE(page.view.valueDisplay().calibration(), Calibration(0.01, -50));
        // Removing clears both the view's calibration and the one stored under Q4815.
        panel->findChild<QPushButton *>("calibrationRemove")->click();
        QVERIFY(!page.view.valueDisplay().isTemperature());
        QVERIFY(!Calibration::load("Q4815").isValid());
    }

    void restoredOnReopen()
    {
        const QString path = picture();
        PictureState expected;
        {
            // The inner scope destroys the first view before the host opens the copy; expected
            // keeps the state the first view had.
            Page page(path);
            page.view.addMeasurement(Measurement::box({5, 5, 20, 20}));
            page.view.addMeasurement(Measurement::line({0, 0}, {50, 60}));
            page.view.setScale(ColourScale::fixed(7500, 9500));
            page.view.setIsotherms({Isotherm::above(9000, Qt::magenta)});
            expected = page.view.pictureState();
        }
        // A copy elsewhere (the album) shares the state.
        const QString copy = dir.filePath("album copy.jpg");
        // The copy at another path must load the same state, so states are found by the picture's
        // content, not by its path.
        QFile::copy(path, copy);
        QWidget hostPage;
        auto *layout = new QVBoxLayout(&hostPage);
        ImageAnalysisK52 analysis(&hostPage, layout, copy);
        analysis.closeImageAnalysis();
        analysis.CreatImageAnalysis();
        auto *view = qobject_cast<AnalysisView *>(analysis.view());
        QVERIFY(view);
        QCOMPARE(view->pictureState(), expected);
        QCOMPARE(view->findChild<MeasurementTable *>()->rowCount(), 2);
        // An empty status means the state loaded without a warning.
        QVERIFY(view->findChild<QLabel *>("status")->text().isEmpty());
    }

    void garbageStateIsIgnoredWithAWarning()
    {
        const QString path = picture();
        // The store path is derived from the picture's key the same way the view looks it up.
        const QString stored = PictureState::storePath(PictureState::keyForFile(path));
        QDir().mkpath(PictureState::storeFolder());
        // Fills the stored file with 5000 bytes of 0x7f, which the view cannot load as a state.
        QVERIFY(FixtureWriter::writeBytes(stored, QByteArray(5000, '\x7f')));
        Page page(path);
        QVERIFY(page.view.pictureState().isEmpty());
        // The warning names the stored file with the platform's native separators.
        QVERIFY(page.view.findChild<QLabel *>("status")->text().contains(QDir::toNativeSeparators(stored)));
        // It stays until the user sets the picture up anew.
        QCOMPARE(QFileInfo(stored).size(), 5000);
        // Adding a measurement saves a new state over the unreadable file, which then loads with
        // the status Loaded.
        page.view.addMeasurement(Measurement::spot({1, 1}));
        PictureState back;
        QCOMPARE(back.load(PictureState::keyForFile(path), QSize(320, 240)), PictureState::Loaded);
    }
};

VELK_TEST_MAIN(TestAnalysisPage)
#include "tst_analysispage.moc"
