/*
 * Drives the analysis page the way a user does, by sending mouse and key events to the thermal
 * image widget, and checks the results in two places: the widget's own lists and what PictureState
 * reads back from the store. Each slot builds a fresh Page, picks a tool by its button's object
 * name, and converts image-pixel corners to widget positions with edgeAt before sending any event.
 * init clears the store folder before every test so counts and labels start from nothing, and
 * writes the camera fixture only once per temporary folder.
 */
#include "testsupport.h"

#include "analysisview.h"
#include "fixturewriter.h"
#include "picturestate.h"
#include "thermalimagewidget.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// The widget position of a pixel edge (the corner between pixels).
QPoint edgeAt(const ThermalImageWidget *image, const QPoint &corner)
{
    // The widget position is the picture's top-left corner plus the pixel coordinate times the
    // zoom, rounded. For example, with left 100 and zoom 2, corner x 10 maps to widget x 120.
    const QRectF r = QRectF(image->pictureRect());
    return QPoint(qRound(r.left() + corner.x() * image->zoom()), qRound(r.top() + corner.y() * image->zoom()));
}

// Builds the move event by hand so that it can carry the held button state, which a drag needs
// between press and release.
void moveTo(QWidget *widget, const QPoint &to, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Reads back whatever was persisted for this file, so the tests check what was saved and not just
// what the widget holds.
PictureState stored(const QString &path)
{
    PictureState s;
    s.load(PictureState::keyForFile(path), QSize(320, 240));
    return s;
}

} // namespace

// The polygon, freehand, text and arrow tools as a person uses them.
class TestInspectPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path;

    // Showing the view and waiting for it to be exposed gives the image widget its final geometry,
    // which edgeAt depends on through pictureRect and zoom.
    struct Page
    {
        explicit Page(const QString &file)
            : view(file)
        {
            view.resize(1280, 740);
            view.show();
            QTest::qWaitForWindowExposed(&view);
            image = view.findChild<ThermalImageWidget *>("thermalImage");
        }
        void chooseTool(const char *name) { view.findChild<QToolButton *>(name)->click(); }
        AnalysisView view;
        ThermalImageWidget *image = nullptr;
    };

private slots:
    // Runs before every test slot. Removing the store means no measurement or label from an
    // earlier slot leaks into the next one.
    void init()
    {
        QDir(PictureState::storeFolder()).removeRecursively();
        path = dir.filePath("page.jpg");
        // The temporary folder lives as long as the test object, so the picture is written once
        // and reused by later slots.
        if (!QFile::exists(path))
            QVERIFY(FixtureWriter::writeCameraPicture(path));
    }

    void polygonByClicks()
    {
        Page page(path);
        page.chooseTool("toolPolygon");
        const QList<QPoint> corners = {{10, 10}, {60, 12}, {40, 50}, {15, 40}};
        for (const QPoint &c : corners)
            QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, c));
        // The expected corners are exactly the four clicked points, so the double click on the
        // last corner closes the polygon without adding a fifth.
        QTest::mouseDClick(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, corners.last()));
        QCOMPARE(page.image->measurements().size(), 1);
        const Measurement m = page.image->measurements().first();
        QCOMPARE(m.label, QString("Pg1"));
        QCOMPARE(m.corners, QPolygon(corners.toVector()));
        QCOMPARE(stored(path).measurements, page.image->measurements());

        // Esc drops a polygon being drawn; Enter closes one.
        for (const QPoint &c : {QPoint(100, 100), QPoint(150, 100)})
            QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, c));
        // The two dropped clicks took no label number: the next polygon becomes Pg2 and the
        // measurement count rises by one only.
        QTest::keyClick(page.image, Qt::Key_Escape);
        for (const QPoint &c : {QPoint(100, 100), QPoint(150, 100), QPoint(120, 140)})
            QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, c));
        QTest::keyClick(page.image, Qt::Key_Return);
        QCOMPARE(page.image->measurements().size(), 2);
        QCOMPARE(page.image->measurements().at(1).corners.size(), 3);
        QCOMPARE(page.image->measurements().at(1).label, QString("Pg2"));

        // With Select: a corner dragged, then taken away with Delete.
        page.chooseTool("toolSelect");
        // Dragging corner index 2 from (40, 50) to (45, 70) moves that corner. Delete then removes
        // one corner, taking four to three, and does not remove the measurement; the store shows
        // the same result.
        page.image->setSelectedIndex(0);
        const QPoint from = edgeAt(page.image, {40, 50});
        QTest::mousePress(page.image, Qt::LeftButton, Qt::NoModifier, from);
        moveTo(page.image, edgeAt(page.image, {45, 70}), Qt::LeftButton);
        QTest::mouseRelease(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, {45, 70}));
        QCOMPARE(page.image->measurements().first().corners.at(2), QPoint(45, 70));
        QTest::keyClick(page.image, Qt::Key_Delete);
        QCOMPARE(page.image->measurements().first().corners.size(), 3);
        QCOMPARE(stored(path).measurements.first().corners.size(), 3);
    }

    // Traces a full circle of radius 80 image pixels in half-degree steps, 720 moves, back to the
    // start. One polygon must result, with between 20 and MaxFreehandCorners corners, so the drawn
    // path is thinned rather than kept move by move.
    void freehandIsSimplified()
    {
        Page page(path);
        page.chooseTool("toolFreehand");
        const QPoint centre(160, 120);
        QTest::mousePress(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, centre + QPoint(80, 0)));
        for (int i = 1; i <= 720; ++i) {
            // a runs from pi/360 up to 2 pi at i = 720.
            const double a = i * M_PI / 360;
            moveTo(page.image, edgeAt(page.image, centre + QPoint(qRound(80 * std::cos(a)), qRound(80 * std::sin(a)))),
                   Qt::LeftButton);
        }
        QTest::mouseRelease(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, centre + QPoint(80, 0)));
        QCOMPARE(page.image->measurements().size(), 1);
        const Measurement m = page.image->measurements().first();
        QCOMPARE(m.kind, Measurement::Polygon);
        QVERIFY2(m.corners.size() >= 20 && m.corners.size() <= ThermalImageWidget::MaxFreehandCorners,
                 qPrintable(QString::number(m.corners.size())));
    }

    void textIsPlacedKeptAndUndone()
    {
        Page page(path);
        page.chooseTool("toolText");
        // Answers the modal text dialog that the next click opens. Accept is queued so it runs
        // once the dialog's own event loop is running.
        TestSupport::answerNextModal([](QWidget *dialog) {
            dialog->findChild<QLineEdit *>("annotationText")->setText("L2 lug");
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(page.image, Qt::LeftButton, Qt::NoModifier, edgeAt(page.image, {50, 60}));
        // QTRY_COMPARE polls because the annotation arrives only after the queued accept closes
        // the dialog.
        QTRY_COMPARE(page.image->annotations().size(), 1);
        QCOMPARE(stored(path).annotations.size(), 1);
        QCOMPARE(stored(path).annotations.first().text, QString("L2 lug"));
        QCOMPARE(stored(path).annotations.first().at, QPoint(50, 60));
        // Placing text creates an annotation and no measurement. Undo then removes it from both
        // the widget and the store.
        QVERIFY(stored(path).measurements.isEmpty());
        page.view.undo();
        QVERIFY(page.image->annotations().isEmpty());
        QVERIFY(stored(path).annotations.isEmpty());
    }
};

VELK_TEST_MAIN(TestInspectPage)
#include "tst_inspectpage.moc"
