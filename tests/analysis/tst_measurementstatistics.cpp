/*
 * Checks Measurement's text parsing, labelling and pixel sets, and MeasurementStatistics, over a
 * 320x240 frame. The expected results come from reference code written in this file: a full-frame
 * brute force, a hand-written odd-even test and, for one test, Qt's QPolygonF. Frames are filled
 * by fixed-seed pseudo-random generators, so every run sees the same values and the same shapes.
 * Ties in minimum and maximum are checked too, so the position each side reports must match, not
 * just the value.
 */
#include "testsupport.h"

#include "measurement.h"
#include "measurementstatistics.h"

#include <QSet>

using Inside = std::function<bool(int, int)>;

namespace {

const QSize Frame(320, 240);

// Distinct-looking values with repeats, so ties occur now and then.
QVector<qint32> noiseFrame()
{
    // A linear congruential generator with a fixed seed makes the frame the same on every run.
    // Taking bits above 16 and reducing modulo 5000 gives values from -1000 to 3999. With 76800
    // pixels sharing 5000 values, ties are common.
    QVector<qint32> raw(Frame.width() * Frame.height());
    quint32 state = 12345;
    for (qint32 &v : raw) {
        state = state * 1103515245u + 12345u;
        v = qint32((state >> 16) % 5000) - 1000;
    }
    return raw;
}

// Brute force over the whole frame with an inclusion test of the test's
// own, in half-pixel doubles.
MeasurementStatistics bruteForce(const QVector<qint32> &raw, const Inside &inside)
{
    // Rows are scanned top to bottom and left to right. Strict < and > keep the first pixel met on
    // a tie, so minAt and maxAt are the earliest in row order.
    MeasurementStatistics s;
    double sum = 0;
    for (int y = 0; y < Frame.height(); ++y) {
        for (int x = 0; x < Frame.width(); ++x) {
            if (!inside(x, y))
                continue;
            const qint32 v = raw.at(y * Frame.width() + x);
            if (s.count == 0 || v < s.minimum) {
                s.minimum = v;
                s.minAt = QPoint(x, y);
            }
            if (s.count == 0 || v > s.maximum) {
                s.maximum = v;
                s.maxAt = QPoint(x, y);
            }
            sum += v;
            ++s.count;
        }
    }
    // The sum is kept in double. An empty set gives a mean of 0 rather than dividing by zero.
    s.mean = s.count ? sum / s.count : 0;
    return s;
}

// Odd-even by a ray to the right from the pixel centre, written out here
// rather than taken from Qt or the code under test.
bool insidePolygon(const QVector<QPoint> &corners, int x, int y)
{
    // Tests the pixel centre, at half-pixel offsets. An edge toggles the result when it straddles
    // the horizontal line through the centre and crosses it to the right of that centre. The >
    // comparison counts a vertex lying on that line for only one of its two edges.
    const double px = x + 0.5, py = y + 0.5;
    bool inside = false;
    for (int i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const double xi = corners[i].x(), yi = corners[i].y(), xj = corners[j].x(), yj = corners[j].y();
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Whether some pixel centre lies on an edge, where the rules may differ.
bool edgeMeetsACentre(const QVector<QPoint> &corners)
{
    // For each edge, scans the edge's bounding box widened by one pixel. A zero cross product
    // means the centre is collinear with the edge, and the range checks keep it within the
    // segment. All values are integers or halves, so the exact == 0 holds. For example, edge
    // (0,0)-(2,2) meets centre (0.5, 0.5).
    for (int i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const QPoint a = corners[j], b = corners[i];
        for (int y = qMin(a.y(), b.y()) - 1; y <= qMax(a.y(), b.y()); ++y) {
            for (int x = qMin(a.x(), b.x()) - 1; x <= qMax(a.x(), b.x()); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double cross = (b.x() - a.x()) * (py - a.y()) - (b.y() - a.y()) * (px - a.x());
                if (cross == 0 && px >= qMin(a.x(), b.x()) && px <= qMax(a.x(), b.x())
                    && py >= qMin(a.y(), b.y()) && py <= qMax(a.y(), b.y()))
                    return true;
            }
        }
    }
    return false;
}

// Keeps pixels in the order forEachPixel visits them, so the comparisons below check order as well
// as membership.
QVector<QPoint> pixelsOf(const Measurement &m)
{
    QVector<QPoint> out;
    m.forEachPixel(Frame, [&](int x, int y) { out << QPoint(x, y); });
    return out;
}

} // namespace

// QFETCH needs these types registered as metatypes to be used as test data columns.
Q_DECLARE_METATYPE(Measurement::Problem)
Q_DECLARE_METATYPE(Inside)

class TestMeasurementStatistics : public QObject
{
    Q_OBJECT

private slots:
    // normalised is the expected specText output: spaces are dropped and the prefix and numbers
    // are kept. It is only compared when parsing succeeds.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Measurement::Problem>("problem");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("spot") << "spot:10,20" << Measurement::NoProblem << "spot:10,20";
        QTest::newRow("spaces") << " box: 1, 2 ,3,4 " << Measurement::NoProblem << "box:1,2,3,4";
        QTest::newRow("ellipse") << "ellipse:0,0,320,240" << Measurement::NoProblem << "ellipse:0,0,320,240";
        QTest::newRow("line") << "line:-5,3,400,3" << Measurement::NoProblem << "line:-5,3,400,3";
        QTest::newRow("spot off the frame is kept, then clipped") << "spot:999,-4" << Measurement::NoProblem
                                                                  << "spot:999,-4";
        QTest::newRow("zero width") << "box:1,1,0,5" << Measurement::ZeroSize << "";
        QTest::newRow("negative height") << "ellipse:1,1,5,-2" << Measurement::ZeroSize << "";
        QTest::newRow("area off the frame") << "box:320,0,5,5" << Measurement::OutsideFrame << "";
        QTest::newRow("line off the frame") << "line:-10,-10,-1,-20" << Measurement::OutsideFrame << "";
        // Its bounding box touches the frame, its pixels do not.
        QTest::newRow("line past a corner") << "line:-3,2,2,-3" << Measurement::OutsideFrame << "";
        QTest::newRow("huge") << "line:0,0,2000000000,1" << Measurement::TooLarge << "";
        QTest::newRow("unknown kind") << "circle:1,2,3" << Measurement::BadSyntax << "";
        QTest::newRow("too few") << "box:1,2,3" << Measurement::BadSyntax << "";
        QTest::newRow("not a number") << "spot:1,x" << Measurement::BadSyntax << "";
        QTest::newRow("fraction") << "spot:1.5,2" << Measurement::BadSyntax << "";
        QTest::newRow("no colon") << "spot" << Measurement::BadSyntax << "";
        QTest::newRow("empty") << "" << Measurement::BadSyntax << "";
        QTest::newRow("polygon") << "polygon: 1,2, 30,4 ,5,60" << Measurement::NoProblem << "polygon:1,2,30,4,5,60";
        QTest::newRow("polygon partly off the frame") << "polygon:-10,-10,50,0,0,50" << Measurement::NoProblem
                                                      << "polygon:-10,-10,50,0,0,50";
        QTest::newRow("polygon of two corners") << "polygon:1,1,20,20" << Measurement::BadCorners << "";
        QTest::newRow("polygon, odd count") << "polygon:1,1,20,20,5" << Measurement::BadCorners << "";
        QTest::newRow("polygon off the frame") << "polygon:400,0,500,0,450,50" << Measurement::OutsideFrame << "";
        // Within the frame, but thinner than the gap between two centres.
        QTest::newRow("polygon holding no centre") << "polygon:10,10,20,10,20,10" << Measurement::NoPixel << "";
        QTest::newRow("polygon, huge corner") << "polygon:0,0,10,0,0,20000" << Measurement::TooLarge << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Measurement::Problem, problem);
        QFETCH(QString, normalised);
        Measurement m;
        // On success the spec must round-trip to its normalised text. Otherwise every problem must
        // have a non-empty message.
        QCOMPARE(Measurement::parse(text, Frame, &m), problem);
        if (problem == Measurement::NoProblem)
            QCOMPARE(m.specText(), normalised);
        else
            QVERIFY(!Measurement::problemText(problem).isEmpty());
    }

    void parseListStopsAtTheBadItem()
    {
        QList<Measurement> list;
        QString failed;
        // Items are separated by semicolons. The first bad item decides the problem and is
        // reported in failed. The list stays empty even though spot:1,1 came before it, so no
        // partial list is returned.
        QCOMPARE(Measurement::parseList("spot:1,1;box:0,0,0,3;line:0,0,1,1", Frame, &list, &failed),
                 Measurement::ZeroSize);
        QCOMPARE(failed, QString("box:0,0,0,3"));
        QVERIFY(list.isEmpty());
        // failed is optional. A fully valid list fills in every item in order.
        QCOMPARE(Measurement::parseList("spot:1,1;line:0,0,1,1", Frame, &list), Measurement::NoProblem);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).kind, Measurement::Line);
    }

    void labels()
    {
        QList<Measurement> list;
        for (Measurement m : {Measurement::spot({1, 1}), Measurement::box({0, 0, 2, 2}),
                              Measurement::spot({2, 2}), Measurement::line({0, 0}, {1, 1}),
                              Measurement::ellipse({0, 0, 3, 3}),
                              Measurement::polygon(QPolygon({{0, 0}, {5, 0}, {0, 5}}))}) {
            // Each kind has its own prefix and its own counter, so two spots are Sp1 and Sp2 even
            // with a box between them.
            m.label = Measurement::nextLabel(m.kind, list);
            list << m;
        }
        QStringList labels;
        for (const Measurement &m : list)
            labels << m.label;
        QCOMPARE(labels, QStringList({"Sp1", "Bx1", "Sp2", "Li1", "El1", "Pg1"}));
        // A label with one kind's prefix is refused for a measurement of another kind.
        QCOMPARE(Measurement::labelProblem("Pg7", Measurement::Box, list), Measurement::LabelOfAnotherKind);
        // After Sp1 is deleted the next spot is Sp3: Sp1 was somewhere else.
        list.removeFirst();
        QCOMPARE(Measurement::nextLabel(Measurement::Spot, list), QString("Sp3"));
    }

    void pixelSets_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QVector<QPoint>>("pixels");
        QTest::newRow("spot") << "spot:7,8" << QVector<QPoint>{{7, 8}};
        // An off-frame spot is moved to the nearest edge pixel: x -3 becomes 0 and y 500 becomes
        // 239.
        QTest::newRow("spot clipped") << "spot:-3,500" << QVector<QPoint>{{0, 239}};
        QTest::newRow("box is X..X+W-1") << "box:2,3,2,2" << QVector<QPoint>{{2, 3}, {3, 3}, {2, 4}, {3, 4}};
        // Columns 318 to 322 are cut at 319, and rows -1 to 0 are cut to row 0.
        QTest::newRow("box clipped") << "box:318,-1,5,2" << QVector<QPoint>{{318, 0}, {319, 0}};
        // Centre (2, 2), radius 2: the corner pixel centres lie outside.
        QTest::newRow("ellipse 4x4") << "ellipse:0,0,4,4"
                                     << QVector<QPoint>{{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1},
                                                        {0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}};
        QTest::newRow("ellipse one pixel") << "ellipse:5,5,1,1" << QVector<QPoint>{{5, 5}};
        // Pixels follow the walk from the first point. For (0,0) to (3,1), y at t = 0, 1/3, 2/3, 1
        // rounds to 0, 0, 1, 1.
        QTest::newRow("line shallow") << "line:0,0,3,1" << QVector<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
        // The walk starts from the first point given, even when that is the lower one. x goes 1,
        // 0.67, 0.33, 0, which rounds to 1, 1, 0, 0.
        QTest::newRow("line backwards steep") << "line:1,3,0,0" << QVector<QPoint>{{1, 3}, {1, 2}, {0, 1}, {0, 0}};
        QTest::newRow("line of one pixel") << "line:4,4,4,4" << QVector<QPoint>{{4, 4}};
        // Only x 0 to 319 on row 0 survive; the ends at -2 and 321 fall off the frame.
        QTest::newRow("line clipped at both ends") << "line:-2,0,321,0" << [] {
            QVector<QPoint> row;
            for (int x = 0; x < 320; ++x)
                row << QPoint(x, 0);
            return row;
        }();
    }

    void pixelSets()
    {
        QFETCH(QString, spec);
        QFETCH(QVector<QPoint>, pixels);
        Measurement m;
        QCOMPARE(Measurement::parse(spec, Frame, &m), Measurement::NoProblem);
        QCOMPARE(pixelsOf(m), pixels);
    }

    // Over 500 seeded random lines, checks: the pixel count is the longer axis span plus one, the
    // ends are exact, no pixel repeats, each step moves at most one pixel on each axis, and the
    // shorter-axis coordinate stays within half a pixel of the ideal line.
    void linesAreConnectedAndVisitEachPixelOnce()
    {
        quint32 state = 99;
        const auto next = [&state](int range) {
            state = state * 1664525u + 1013904223u;
            return int((state >> 8) % quint32(range));
        };
        for (int round = 0; round < 500; ++round) {
            const QPoint a(next(320), next(240)), b(next(320), next(240));
            const QVector<QPoint> pixels = pixelsOf(Measurement::line(a, b));
            const int steps = qMax(qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
            QCOMPARE(pixels.size(), steps + 1);
            QCOMPARE(pixels.first(), a);
            QCOMPARE(pixels.last(), b);
            QSet<quint64> seen;
            for (int i = 0; i < pixels.size(); ++i) {
                const QPoint p = pixels.at(i);
                // The key packs x into the high 32 bits and y into the low bits, so each pixel
                // gets a distinct set entry.
                QVERIFY(!seen.contains(quint64(p.x()) << 32 | quint64(p.y())));
                seen.insert(quint64(p.x()) << 32 | quint64(p.y()));
                if (i > 0) {
                    const QPoint d = p - pixels.at(i - 1);
                    QVERIFY(qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1);
                }
                // Within half a pixel of the true line along the shorter axis.
                if (steps > 0) {
                    const double t = double(i) / steps;
                    const double ideal = qAbs(b.x() - a.x()) >= qAbs(b.y() - a.y())
                        ? a.y() + t * (b.y() - a.y()) : a.x() + t * (b.x() - a.x());
                    const double got = qAbs(b.x() - a.x()) >= qAbs(b.y() - a.y()) ? p.y() : p.x();
                    QVERIFY(qAbs(got - ideal) <= 0.5 + 1e-9);
                }
            }
        }
    }

    void statisticsMatchABruteForce_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<Inside>("inside");
        QTest::newRow("full-frame box") << "box:0,0,320,240"
                                        << Inside([](int, int) { return true; });
        // The box spans x 300 to 349 and y -20 to 19. Clipping to the frame leaves x at least 300
        // and y below 20.
        QTest::newRow("box across the corner") << "box:300,-20,50,40"
                                               << Inside([](int x, int y) {
                                                      return x >= 300 && y < 20;
                                                  });
        QTest::newRow("ellipse") << "ellipse:40,30,101,57" << Inside([](int x, int y) {
            // The centre is at x + w/2 and the radii are w/2 and h/2, tested at pixel centres. The
            // 1e-12 allows for rounding on the boundary.
            const double cx = 40 + 101 / 2.0, cy = 30 + 57 / 2.0, rx = 101 / 2.0, ry = 57 / 2.0;
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            return dx * dx + dy * dy <= 1.0 + 1e-12;
        });
        QTest::newRow("ellipse cut by the frame") << "ellipse:-50,200,120,90"
                                                  << Inside([](int x, int y) {
            // The centre is at (10, 245) with radii 60 and 45, so the shape crosses the left and
            // bottom edges of the frame.
            const double cx = -50 + 60.0, cy = 200 + 45.0;
            const double dx = (x + 0.5 - cx) / 60.0, dy = (y + 0.5 - cy) / 45.0;
            return dx * dx + dy * dy <= 1.0 + 1e-12;
        });
    }

    void statisticsMatchABruteForce()
    {
        QFETCH(QString, spec);
        QFETCH(Inside, inside);
        const QVector<qint32> raw = noiseFrame();
        Measurement m;
        QCOMPARE(Measurement::parse(spec, Frame, &m), Measurement::NoProblem);
        const MeasurementStatistics got = MeasurementStatistics::compute(raw, Frame, m);
        const MeasurementStatistics want = bruteForce(raw, inside);
        QVERIFY(want.count > 0);
        QCOMPARE(got.count, want.count);
        QCOMPARE(got.minimum, want.minimum);
        QCOMPARE(got.maximum, want.maximum);
        // The mean is compared within a tolerance because the two sides may sum in different
        // orders. minAt and maxAt must match exactly, so ties must go to the same earliest pixel
        // in row order.
        QVERIFY(qAbs(got.mean - want.mean) < 1e-9);
        QCOMPARE(got.minAt, want.minAt);
        QCOMPARE(got.maxAt, want.maxAt);
    }

    // Concave, self-crossing and clipped polygons; every edge misses every
    // pixel centre, so any correct odd-even test gives the same pixels.
    void polygonStatisticsMatchAnIndependentTest_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::newRow("concave U") << "polygon:10,10,60,10,60,50,40,50,40,25,30,25,30,50,10,50";
        QTest::newRow("self-crossing star: the middle is outside") << "polygon:100,20,131,110,54,54,146,56,70,111";
        QTest::newRow("arrow") << "polygon:150,120,200,101,190,121,230,140,190,160,200,181";
        QTest::newRow("clipped at the bottom left") << "polygon:-30,200,50,172,90,262,20,301";
        QTest::newRow("concave, clipped at the top right") << "polygon:300,-10,340,31,310,22,332,61,290,41";
    }

    void polygonStatisticsMatchAnIndependentTest()
    {
        QFETCH(QString, spec);
        const QVector<qint32> raw = noiseFrame();
        Measurement m;
        QCOMPARE(Measurement::parse(spec, Frame, &m), Measurement::NoProblem);
        const QVector<QPoint> corners = m.corners;
        // The independent test only agrees where no edge passes through a pixel centre, so the
        // fixture is checked for that first.
        QVERIFY2(!edgeMeetsACentre(corners), "the fixture's edges must miss the pixel centres");
        const MeasurementStatistics want = bruteForce(raw, [&](int x, int y) { return insidePolygon(corners, x, y); });
        const MeasurementStatistics got = MeasurementStatistics::compute(raw, Frame, m);
        QVERIFY(want.count > 0);
        QCOMPARE(got.count, want.count);
        QCOMPARE(got.minimum, want.minimum);
        QCOMPARE(got.maximum, want.maximum);
        QVERIFY(qAbs(got.mean - want.mean) < 1e-9);
        QCOMPARE(got.minAt, want.minAt);
        QCOMPARE(got.maxAt, want.maxAt);
    }

    // The rule itself, edges through centres included: the pixels are those
    // QPolygonF::containsPoint puts inside by the odd-even rule.
    void polygonPixelsFollowQtsOddEvenRule()
    {
        // Corners are drawn from -20 to 79 on x and -20 to 59 on y, with 3 to 11 corners per
        // polygon. Every frame pixel such a polygon can cover lies in the checked 100x80 area, and
        // parts below zero are cut off by the frame.
        quint32 state = 7;
        const auto next = [&state](int range) {
            state = state * 1664525u + 1013904223u;
            return int((state >> 8) % quint32(range)) - 20;
        };
        for (int round = 0; round < 60; ++round) {
            QPolygon corners;
            const int n = 3 + round % 9;
            for (int i = 0; i < n; ++i)
                corners << QPoint(next(100), next(80));
            const Measurement m = Measurement::polygon(corners);
            QSet<quint64> got;
            m.forEachPixel(Frame, [&](int x, int y) { got.insert(quint64(x) << 32 | quint64(y)); });
            const QPolygonF shape(corners);
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 100; ++x) {
                    // Each pixel must be produced exactly when its centre is inside under Qt's
                    // odd-even fill. The failure message names the spec and the pixel.
                    const bool inside = shape.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
                    QVERIFY2(inside == got.contains(quint64(x) << 32 | quint64(y)),
                             qPrintable(QString("%1 at %2,%3").arg(m.specText()).arg(x).arg(y)));
                }
            }
        }
    }

    void lineStatisticsAndProfile()
    {
        const QVector<qint32> raw = noiseFrame();
        // Walked from the bottom right, but ties still go to the first
        // pixel row by row.
        const Measurement m = Measurement::line({200, 150}, {20, 10});
        const QVector<QPoint> pixels = pixelsOf(m);
        // The profile holds one value per line pixel in walk order. So its first entry is the
        // start pixel (200, 150), at row 150 times 320 plus 200, and its last is the end pixel
        // (20, 10).
        const QVector<qint32> profile = MeasurementStatistics::profile(raw, Frame, m);
        QCOMPARE(profile.size(), pixels.size());
        QSet<quint64> onLine;
        for (const QPoint &p : pixels)
            onLine.insert(quint64(p.x()) << 32 | quint64(p.y()));
        const MeasurementStatistics want = bruteForce(raw, [&](int x, int y) {
            return onLine.contains(quint64(x) << 32 | quint64(y));
        });
        const MeasurementStatistics got = MeasurementStatistics::compute(raw, Frame, m);
        QCOMPARE(got.count, pixels.size());
        QCOMPARE(got.minimum, want.minimum);
        QCOMPARE(got.maximum, want.maximum);
        QCOMPARE(got.minAt, want.minAt);
        QCOMPARE(got.maxAt, want.maxAt);
        QCOMPARE(profile.first(), raw.at(150 * 320 + 200));
        QCOMPARE(profile.last(), raw.at(10 * 320 + 20));

        // On a flat frame every pixel ties. Both positions are (20, 10), the earliest in row
        // order, even though the walk reaches it last.
        const QVector<qint32> flat(320 * 240, 7);
        const MeasurementStatistics even = MeasurementStatistics::compute(flat, Frame, m);
        QCOMPARE(even.minAt, QPoint(20, 10));
        QCOMPARE(even.maxAt, QPoint(20, 10));
    }

    void spotAndLargeValues()
    {
        // Every pixel holds the largest qint32 except one, which holds the smallest.
        QVector<qint32> raw(320 * 240, std::numeric_limits<qint32>::max());
        raw[5 * 320 + 6] = std::numeric_limits<qint32>::min();
        // A single-pixel spot has count 1, and its minimum, maximum and mean are all the one
        // value.
        const MeasurementStatistics spot = MeasurementStatistics::compute(raw, Frame, Measurement::spot({6, 5}));
        QCOMPARE(spot.count, 1);
        QCOMPARE(spot.minimum, double(std::numeric_limits<qint32>::min()));
        QCOMPARE(spot.maximum, spot.minimum);
        QCOMPARE(spot.mean, spot.minimum);
        QCOMPARE(spot.minAt, QPoint(6, 5));
        // The sum of a full frame of the largest values does not overflow.
        const MeasurementStatistics all = MeasurementStatistics::compute(raw, Frame, Measurement::box({0, 0, 320, 240}));
        // 76800 values near 2.1e9 sum far beyond the qint32 range, so a mean above 2e9 shows the
        // sum did not wrap.
        QVERIFY(all.mean > 2.0e9);
        // A frame too short for its size gives nothing rather than reading past it.
        QVERIFY(MeasurementStatistics::compute(QVector<qint32>(10), Frame, Measurement::spot({1, 1})).isEmpty());
    }
};

// The moc include is needed because the Q_OBJECT test class is defined in this .cpp file.
VELK_TEST_MAIN(TestMeasurementStatistics)
#include "tst_measurementstatistics.moc"
