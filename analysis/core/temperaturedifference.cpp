/*
 * Converts a difference to and from its text form and compares two differences. expression writes
 * the label, the statistic name and the reference, with a typed value in the caller's unit. parse
 * splits at the first minus and reads each side through the same names, converting a typed value
 * back to Celsius.
 */
#include "temperaturedifference.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

QString TemperatureDifference::statisticName(Statistic statistic)
{
    switch (statistic) {
    case Max:
        return QStringLiteral("max");
    case Min:
        return QStringLiteral("min");
    case Mean:
        return QStringLiteral("mean");
    }
    return QString();
}

bool TemperatureDifference::statisticFromName(const QString &name, Statistic *statistic)
{
    // Tries the three names in turn; on no match *statistic is left as it was.
    for (Statistic each : {Max, Min, Mean}) {
        if (statisticName(each) == name) {
            *statistic = each;
            return true;
        }
    }
    return false;
}

QString TemperatureDifference::statisticText(Statistic statistic)
{
    switch (statistic) {
    case Max:
        return QCoreApplication::translate("MeasurementTable", "最大");
    case Min:
        return QCoreApplication::translate("MeasurementTable", "最小");
    case Mean:
        return QCoreApplication::translate("TemperatureDifference", "平均");
    }
    return QString();
}

QString TemperatureDifference::expression(TemperatureUnit::Unit unit) const
{
    QString text = label + QLatin1Char('.') + statisticName(statistic) + QLatin1Char('-');
    switch (reference) {
    case OtherMeasurement:
        return text + otherLabel + QLatin1Char('.') + statisticName(otherStatistic);
    case TypedTemperature:
        return text + QStringLiteral("ref:")
            + QString::number(TemperatureUnit::fromCelsius(typedCelsius, unit), 'g', QLocale::FloatingPointShortest);
    case Atmosphere:
        return text + QStringLiteral("ref:atm");
    }
    return text;
}

bool TemperatureDifference::parse(const QString &text, TemperatureUnit::Unit unit, TemperatureDifference *out,
                                  QString *why)
{
    // Stores the reason only when the caller asked for one, and yields false so each failure is a
    // single return.
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Labels hold no '-', so the first one separates the two sides; a
    // typed reference may be negative.
    const int minus = text.indexOf(QLatin1Char('-'));
    if (minus < 0)
        return refuse(QStringLiteral("expected A.stat-B.stat or A.stat-ref:T"));
    const QString left = text.left(minus).trimmed();
    const QString right = text.mid(minus + 1).trimmed();
    TemperatureDifference d;
    const auto side = [&refuse](const QString &part, QString *label, Statistic *stat) {
        // The last dot splits off the statistic, so "A.b.max" gives the label "A.b"; a dot at
        // position 0, or none, means the label is empty or missing.
        const int dot = part.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            return refuse(QStringLiteral("\"%1\": expected LABEL.max, LABEL.min or LABEL.mean").arg(part));
        if (!statisticFromName(part.mid(dot + 1), stat))
            return refuse(QStringLiteral("unknown statistic \"%1\" (max, min or mean)").arg(part.mid(dot + 1)));
        *label = part.left(dot);
        return true;
    };
    if (!side(left, &d.label, &d.statistic))
        return false;
    // Because only the first minus splits the text, a negative typed value such as "ref:-5"
    // reaches this branch intact.
    if (right.startsWith(QLatin1String("ref:"))) {
        const QString value = right.mid(4).trimmed();
        if (value == QLatin1String("atm")) {
            d.reference = Atmosphere;
        } else {
            bool ok = false;
            const double t = value.toDouble(&ok);
            if (!ok || !std::isfinite(t))
                return refuse(QStringLiteral("\"%1\": the reference is not a number").arg(value));
            d.reference = TypedTemperature;
            // The value is stored in Celsius whatever unit the text used, e.g. ref:68 read in
            // Fahrenheit stores 20.
            d.typedCelsius = TemperatureUnit::toCelsius(t, unit);
        }
    } else if (!side(right, &d.otherLabel, &d.otherStatistic)) {
        return false;
    }
    *out = d;
    return true;
}

bool TemperatureDifference::operator==(const TemperatureDifference &other) const
{
    // Fields the reference kind does not use are ignored, so two Atmosphere differences with
    // different leftover otherLabel or typedCelsius values compare equal.
    return label == other.label && statistic == other.statistic && reference == other.reference
        && (reference != OtherMeasurement
            || (otherLabel == other.otherLabel && otherStatistic == other.otherStatistic))
        && (reference != TypedTemperature || typedCelsius == other.typedCelsius);
}
