/*
 * Builds measurements of each kind, reads and writes their text form, checks them against a frame,
 * and validates and numbers their labels. parse turns one item into numbers bounded by
 * MaxCoordinate and builds the measurement through the factory for its word. It hands the result
 * over only if check passes, and parseList stops at the first item that fails. check relies on
 * forEachPixel to decide whether a line or polygon reaches any pixel. specText writes the same
 * form that parse reads, but leaves out the label and the object parameters.
 */
#include "measurement.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

Measurement Measurement::spot(const QPoint &at)
{
    Measurement m;
    m.kind = Spot;
    m.start = at;
    return m;
}

// ellipse reuses this and changes only the kind, so both kinds keep the same start and size.
Measurement Measurement::box(const QRect &area)
{
    Measurement m;
    m.kind = Box;
    m.start = area.topLeft();
    m.size = area.size();
    return m;
}

Measurement Measurement::ellipse(const QRect &area)
{
    Measurement m = box(area);
    m.kind = Ellipse;
    return m;
}

Measurement Measurement::line(const QPoint &from, const QPoint &to)
{
    Measurement m;
    m.kind = Line;
    m.start = from;
    m.end = to;
    return m;
}

Measurement Measurement::polygon(const QPolygon &corners)
{
    Measurement m;
    m.kind = Polygon;
    m.setCorners(corners);
    return m;
}

// For example, corners (2,3), (10,3), (6,9) give start (2,3) and size 8 by 6; no corners give a
// null start and an invalid QSize.
void Measurement::setCorners(const QPolygon &points)
{
    corners = points;
    // QPolygon::boundingRect counts pixels (a right edge of x - 1); corners
    // lie on pixel edges, so the box ends at the largest x itself.
    if (points.isEmpty()) {
        start = QPoint();
        size = QSize();
        return;
    }
    // Starting every bound at the first corner avoids sentinel values.
    int left = points.first().x(), right = left, top = points.first().y(), bottom = top;
    for (const QPoint &p : points) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    }
    start = QPoint(left, top);
    size = QSize(right - left, bottom - top);
}

// end and corners move too, even for kinds that do not use them, so every stored coordinate stays
// consistent.
void Measurement::translate(const QPoint &offset)
{
    start += offset;
    end += offset;
    corners.translate(offset);
}

// Spot falls through to the final return, as does any value outside the enum.
QString Measurement::kindName(Kind kind)
{
    switch (kind) {
    case Polygon:
        return QStringLiteral("polygon");
    case Box:
        return QStringLiteral("box");
    case Ellipse:
        return QStringLiteral("ellipse");
    case Line:
        return QStringLiteral("line");
    case Spot:
        break;
    }
    return QStringLiteral("spot");
}

QString Measurement::labelPrefix(Kind kind)
{
    switch (kind) {
    case Polygon:
        return QStringLiteral("Pg");
    case Box:
        return QStringLiteral("Bx");
    case Ellipse:
        return QStringLiteral("El");
    case Line:
        return QStringLiteral("Li");
    case Spot:
        break;
    }
    return QStringLiteral("Sp");
}

// Parts are trimmed, so "box: 5, 6, 10, 20" reads as box 5,6,10,20; an empty part such as "spot:"
// or a trailing comma fails toInt and gives BadSyntax.
Measurement::Problem Measurement::parse(const QString &text, const QSize &frameSize, Measurement *out)
{
    // Only the first colon splits the text; any later colon stays in a number and fails it.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return BadSyntax;
    const QString word = text.left(colon).trimmed();
    const QStringList parts = text.mid(colon + 1).split(QLatin1Char(','));
    QVector<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            return BadSyntax;
        // The range test runs before the word is known, so an oversized number reports TooLarge
        // even with an unknown word.
        if (value > MaxCoordinate || value < -MaxCoordinate)
            return TooLarge;
        numbers << value;
    }
    Measurement m;
    // A known word with the wrong count of numbers falls through to the final BadSyntax.
    if (word == QLatin1String("spot") && numbers.size() == 2) {
        m = spot(QPoint(numbers[0], numbers[1]));
    } else if ((word == QLatin1String("box") || word == QLatin1String("ellipse")) && numbers.size() == 4) {
        // QRect would take a negative size as a flipped rectangle.
        if (numbers[2] <= 0 || numbers[3] <= 0)
            return ZeroSize;
        const QRect area(numbers[0], numbers[1], numbers[2], numbers[3]);
        m = word == QLatin1String("box") ? box(area) : ellipse(area);
    } else if (word == QLatin1String("line") && numbers.size() == 4) {
        m = line(QPoint(numbers[0], numbers[1]), QPoint(numbers[2], numbers[3]));
    } else if (word == QLatin1String("polygon")) {
        // Six numbers are the least, three corners; an odd count would leave a corner without its
        // y.
        if (numbers.size() % 2 != 0 || numbers.size() < 6 || numbers.size() > 2 * MaxCorners)
            return BadCorners;
        QPolygon corners;
        for (int i = 0; i < numbers.size(); i += 2)
            corners << QPoint(numbers[i], numbers[i + 1]);
        m = polygon(corners);
    } else {
        return BadSyntax;
    }
    // Even a well-formed item must pass check before out is written.
    const Problem problem = m.check(frameSize);
    if (problem == NoProblem)
        *out = m;
    return problem;
}

// Empty text or a trailing ';' gives an empty item, which fails as BadSyntax; *out is written only
// when every item parses, so a list is never half replaced.
Measurement::Problem Measurement::parseList(const QString &text, const QSize &frameSize,
                                            QList<Measurement> *out, QString *failedItem)
{
    QList<Measurement> parsed;
    const QStringList items = text.split(QLatin1Char(';'));
    for (const QString &item : items) {
        Measurement m;
        const Problem problem = parse(item, frameSize, &m);
        if (problem != NoProblem) {
            if (failedItem)
                *failedItem = item;
            return problem;
        }
        parsed << m;
    }
    *out = parsed;
    return NoProblem;
}

// Box and Ellipse share the last branch: start followed by width and height, the same order parse
// reads.
QString Measurement::specText() const
{
    QList<int> numbers;
    if (kind == Polygon) {
        for (const QPoint &p : corners)
            numbers << p.x() << p.y();
    } else if (kind == Spot) {
        numbers = {start.x(), start.y()};
    } else if (kind == Line) {
        numbers = {start.x(), start.y(), end.x(), end.y()};
    } else {
        numbers = {start.x(), start.y(), size.width(), size.height()};
    }
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return kindName(kind) + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

// Limits are checked first so that the pixel arithmetic in forEachPixel stays in range.
Measurement::Problem Measurement::check(const QSize &frameSize) const
{
    const QRect frame(QPoint(0, 0), frameSize);
    if (!withinLimits())
        return TooLarge;
    switch (kind) {
    case Spot:
        // A spot off the frame is moved to its nearest pixel.
        return frame.isEmpty() ? OutsideFrame : NoProblem;
    case Box:
    case Ellipse:
        if (size.width() <= 0 || size.height() <= 0)
            return ZeroSize;
        // A box or ellipse whose area only partly overlaps the frame is accepted; forEachPixel
        // clips it.
        return area().intersects(frame) ? NoProblem : OutsideFrame;
    case Polygon: {
        if (corners.size() < 3 || corners.size() > MaxCorners)
            return BadCorners;
        // A flat polygon has an empty box, yet lies on the frame.
        if (start.x() >= frame.width() || start.y() >= frame.height() || start.x() + size.width() <= 0
            || start.y() + size.height() <= 0)
            return OutsideFrame;
        bool any = false;
        // This visits every inside pixel and uses none of them; an empty visit separates NoPixel
        // from OutsideFrame.
        forEachPixel(frameSize, [&any](int, int) { any = true; });
        return any ? NoProblem : NoPixel;
    }
    case Line: {
        bool any = false;
        // A line whose every step falls off the frame counts as OutsideFrame.
        forEachPixel(frameSize, [&any](int, int) { any = true; });
        return any ? NoProblem : OutsideFrame;
    }
    }
    // Only reached for a kind outside the enum.
    return BadSyntax;
}

// end and size are tested for every kind, so a field unused by the kind can still make this fail.
bool Measurement::withinLimits() const
{
    for (int n : {start.x(), start.y(), end.x(), end.y(), size.width(), size.height()}) {
        if (n > MaxCoordinate || n < -MaxCoordinate)
            return false;
    }
    for (const QPoint &p : corners) {
        if (p.x() > MaxCoordinate || p.x() < -MaxCoordinate || p.y() > MaxCoordinate || p.y() < -MaxCoordinate)
            return false;
    }
    return true;
}

QString Measurement::problemText(Problem problem)
{
    switch (problem) {
    case BadSyntax:
        return QCoreApplication::translate("Measurement", "测量格式无效。");
    case ZeroSize:
        return QCoreApplication::translate("Measurement", "区域的宽度和高度必须至少为 1 个像素。");
    case OutsideFrame:
        return QCoreApplication::translate("Measurement", "测量完全位于图像之外。");
    case TooLarge:
        return QCoreApplication::translate("Measurement", "坐标超出允许范围（最大 %1）。").arg(MaxCoordinate);
    case BadCorners:
        return QCoreApplication::translate("Measurement", "多边形需要至少 3 个、至多 %1 个角点，每个角点两个数字。")
            .arg(MaxCorners);
    case NoPixel:
        return QCoreApplication::translate("Measurement", "区域内没有任何像素中心。");
    case NoProblem:
        break;
    }
    return QString();
}

// Labels with the prefix but no number after it are ignored: Sp1, Sp4 and Spx give Sp5.
QString Measurement::nextLabel(Kind kind, const QList<Measurement> &existing)
{
    const QString prefix = labelPrefix(kind);
    int highest = 0;
    for (const Measurement &m : existing) {
        if (m.label.startsWith(prefix)) {
            bool ok = false;
            const int n = m.label.mid(prefix.size()).toInt(&ok);
            if (ok)
                highest = qMax(highest, n);
        }
    }
    return prefix + QString::number(highest + 1);
}

// Tests run in order: empty, length, spaces at either end, characters, another kind's numbering,
// then labels already in others. isLetterOrNumber also accepts letters outside ASCII.
Measurement::LabelProblem Measurement::labelProblem(const QString &label, Kind kind, const QList<Measurement> &others)
{
    if (label.isEmpty())
        return LabelEmpty;
    if (label.size() > MaxLabelLength)
        return LabelTooLong;
    if (label.at(0).isSpace() || label.at(label.size() - 1).isSpace())
        return LabelBadCharacter;
    for (const QChar c : label) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('#')))
            return LabelBadCharacter;
    }
    // Static, so the pattern is compiled once; for example, "Bx3" given to a spot is refused,
    // while "Sp3" is refused only if taken.
    static const QRegularExpression numbered(QStringLiteral("^(Sp|Bx|El|Li|Pg)[0-9]+$"));
    if (numbered.match(label).hasMatch() && !label.startsWith(labelPrefix(kind)))
        return LabelOfAnotherKind;
    for (const Measurement &m : others) {
        if (m.label == label)
            return LabelTaken;
    }
    return LabelUsable;
}

QString Measurement::labelProblemText(LabelProblem problem)
{
    switch (problem) {
    case LabelUsable:
        return QString();
    case LabelEmpty:
        return QCoreApplication::translate("Measurement", "标签不能为空。");
    case LabelTooLong:
        return QCoreApplication::translate("Measurement", "标签最多 %1 个字符。").arg(MaxLabelLength);
    case LabelBadCharacter:
        return QCoreApplication::translate("Measurement", "标签只能包含字母、数字、空格、_ 和 #，且不能以空格开头或结尾。");
    case LabelTaken:
        return QCoreApplication::translate("Measurement", "另一个测量已使用此标签。");
    case LabelOfAnotherKind:
        return QCoreApplication::translate("Measurement", "此标签是另一种测量的编号。");
    }
    return QString();
}

// The optional object parameters match only if both are unset or both hold the same value.
bool Measurement::operator==(const Measurement &other) const
{
    return kind == other.kind && label == other.label && start == other.start && end == other.end
        && size == other.size && emissivity == other.emissivity && reflected == other.reflected
        && distance == other.distance && corners == other.corners;
}
