/*
 * Turns a report template's field names into filled values: text, encoded image bytes with their
 * pixel size, or a table of heads and rows. Each value comes from the report header or from one
 * picture's ReportItem. kindOf sorts names using the fixed name lists below, the section markers
 * built from sectionNames, and the "picture.measurement.LABEL.STAT" pattern. headerValue and
 * pictureValue then fill a value by comparing the field against literal names. The lists are
 * shared by kindOf and knownFields, so a name added to a list is classified and offered at once,
 * but it gets content only once headerValue or pictureValue has a branch for it.
 */
#include "templatefields.h"

#include "analysissettings.h"
#include "findingevaluator.h"
#include "findingreport.h"
#include "isotherm.h"
#include "numberlocale.h"
#include "overlaypainter.h"
#include "recordingdetails.h"
#include "reportdocument.h"
#include "reportitem.h"
#include "reportwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// Header text fields, each answered by headerValue; "logo" is left out because it is an image, not
// text.
const char *const HeaderTexts[] = {"title", "company", "inspector", "customer", "site", "weather", "wind", "date"};
// Text fields of one picture, each answered by pictureValue.
const char *const PictureTexts[] = {"picture.file", "picture.captureTime", "picture.qrText", "picture.remark",
                                    "picture.objectParameters", "picture.finding.location", "picture.finding.cause",
                                    "picture.finding.recommendation", "picture.finding.notes", "picture.severity",
                                    "picture.action"};
const char *const PictureImages[] = {"picture.ir", "picture.photo"};
const char *const PictureTables[] = {"picture.measurements", "picture.differences", "picture.isotherms"};
// The only statistics a measurement field may end in; splitMeasurementField rejects any other, so
// "picture.measurement.A.median" is Unknown.
const char *const Statistics[] = {"min", "max", "mean"};

// Exact, case-sensitive comparison against each name in turn; N is deduced from the array, so
// names can be added without a count.
template <size_t N>
bool listed(const char *const (&names)[N], const QString &field)
{
    for (const char *name : names) {
        if (field == QLatin1String(name))
            return true;
    }
    return false;
}

// "picture.measurement.LABEL.STAT": the label may hold dots, the statistic
// is the last part.
bool splitMeasurementField(const QString &field, QString *label, QString *stat)
{
    const QString prefix = QStringLiteral("picture.measurement.");
    // Example: "picture.measurement.P1.2.max" leaves rest "P1.2.max", whose last dot is at 4,
    // giving label "P1.2" and stat "max".
    if (!field.startsWith(prefix))
        return false;
    const QString rest = field.mid(prefix.size());
    const int dot = rest.lastIndexOf(QLatin1Char('.'));
    // -1 (no dot, as in "picture.measurement.max") and 0 (an empty label, as in ".max") are both
    // rejected.
    if (dot <= 0)
        return false;
    *label = rest.left(dot);
    *stat = rest.mid(dot + 1);
    // label and stat are filled even when the statistic is not listed, so callers may rely on them
    // only when this returns true.
    return listed(Statistics, *stat);
}

// Encodes into memory rather than a file; quality is set only when positive, so the default -1
// keeps the writer's own. A failed write gives empty bytes, never a partial image.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality > 0)
        writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

TemplateFields::Value textValue(const QString &text)
{
    TemplateFields::Value value;
    value.kind = TemplateFields::Text;
    value.text = text;
    return value;
}

// Plain "x, y" with integers, e.g. (12, 7) gives "12, 7"; it does not depend on the locale.
QString pointText(const QPoint &p)
{
    return QStringLiteral("%1, %2").arg(p.x()).arg(p.y());
}

} // namespace

// Checked in order: fixed text lists, image names with "logo", table names, then "#name" and
// "/name" for each section, and last the measurement pattern; anything else is Unknown.
TemplateFields::Kind TemplateFields::kindOf(const QString &field)
{
    if (listed(HeaderTexts, field) || listed(PictureTexts, field))
        return Text;
    if (field == QLatin1String("logo") || listed(PictureImages, field))
        return Image;
    if (listed(PictureTables, field))
        return Table;
    for (const QString &section : sectionNames()) {
        if (field == QLatin1Char('#') + section)
            return SectionStart;
        if (field == QLatin1Char('/') + section)
            return SectionEnd;
    }
    QString label, stat;
    if (splitMeasurementField(field, &label, &stat))
        return Text;
    return Unknown;
}

// Only the prefix counts, so any "picture.…" name, known or not, is a picture field, while
// "#pictures" and "/pictures" are not.
bool TemplateFields::isPictureField(const QString &field)
{
    return field.startsWith(QLatin1String("picture."));
}

QStringList TemplateFields::knownFields()
{
    QStringList out;
    for (const char *name : HeaderTexts)
        out << QLatin1String(name);
    out << QStringLiteral("logo") << QStringLiteral("#pictures") << QStringLiteral("/pictures");
    for (const char *name : PictureTexts)
        out << QLatin1String(name);
    for (const char *name : PictureImages)
        out << QLatin1String(name);
    for (const char *name : PictureTables)
        out << QLatin1String(name);
    // Measurement fields are offered with a literal LABEL in them. The section markers are written
    // out here rather than taken from sectionNames, so a new section must be added in both places.
    out << QStringLiteral("picture.measurement.LABEL.min") << QStringLiteral("picture.measurement.LABEL.max")
        << QStringLiteral("picture.measurement.LABEL.mean") << QStringLiteral("#findings") << QStringLiteral("/findings");
    return out;
}

QStringList TemplateFields::sectionNames()
{
    return {QStringLiteral("pictures"), QStringLiteral("findings")};
}

// One string comparison per field. date is today's date when the template is filled, not any
// capture time. A name that matches nothing returns a default Value of kind Unknown with empty
// text.
TemplateFields::Value TemplateFields::headerValue(const QString &field, const ReportHeader &header,
                                                  const QString &logoPath, const QLocale &locale)
{
    if (field == QLatin1String("title"))
        return textValue(header.shownTitle());
    if (field == QLatin1String("company"))
        return textValue(header.company);
    if (field == QLatin1String("inspector"))
        return textValue(header.inspector);
    if (field == QLatin1String("customer"))
        return textValue(header.customer);
    if (field == QLatin1String("site"))
        return textValue(header.site);
    if (field == QLatin1String("weather"))
        return textValue(header.weather);
    if (field == QLatin1String("wind"))
        return textValue(header.wind);
    if (field == QLatin1String("date"))
        return textValue(locale.toString(QDate::currentDate(), QLocale::LongFormat));
    Value value;
    if (field == QLatin1String("logo")) {
        value.kind = Image;
        const QImage logo = ReportDocument::loadLogo(logoPath);
        // No logo: the placeholder goes, nothing is drawn.
        if (!logo.isNull()) {
            // The logo is re-encoded as PNG whatever file it came from; imagePixels gives its size
            // for layout.
            value.imageBytes = encoded(logo, "png");
            value.imageSuffix = QStringLiteral("png");
            value.imagePixels = logo.size();
        }
    }
    return value;
}

bool TemplateFields::hasFinding(const ReportItem &item)
{
    // Unreadable files never count. A picture counts when its finding is not empty or it has at
    // least one temperature difference.
    return item.isReadable() && (!item.state.finding.isEmpty() || !item.state.differences.isEmpty());
}

TemplateFields::Value TemplateFields::pictureValue(const QString &field, const ReportItem &item)
{
    const ThermalFrame &frame = item.frame;
    // Answered before the readability check, so even a file that cannot be read shows its name
    // (without directory).
    if (field == QLatin1String("picture.file"))
        return textValue(QFileInfo(item.path).fileName());
    if (!item.isReadable()) {
        // A file that cannot be read says so where its remark would be.
        if (field == QLatin1String("picture.remark"))
            return textValue(item.problemText());
        // Any other field of an unreadable file gets an empty value of its own kind, so tables and
        // images come out empty rather than as unknown fields.
        const Kind kind = kindOf(field);
        Value empty;
        empty.kind = kind;
        return empty;
    }
    if (field == QLatin1String("picture.captureTime"))
        return textValue(ReportWriter::captureTimeText(frame.captureTimeMs));
    if (field == QLatin1String("picture.qrText"))
        return textValue(RecordingDetails::qrText(frame.qrContent));
    if (field == QLatin1String("picture.remark"))
        return textValue(frame.remark);
    if (field == QLatin1String("picture.objectParameters")) {
        // Without a valid calibration the parameters would mean nothing, so FindingReport's
        // calibration text stands in their place.
        if (!item.calibration.isValid())
            return textValue(FindingReport::calibrationText(item));
        QStringList parameters;
        // Each described parameter becomes "label value", joined with ", ", in the item's
        // temperature unit and the application's distance unit.
        for (const auto &parameter : item.parameters.describe(item.unit, AnalysisSettings::unitDistence()))
            parameters << parameter.first + QLatin1Char(' ') + parameter.second;
        return textValue(parameters.join(QStringLiteral(", ")));
    }
    const Finding &finding = item.state.finding;
    if (field == QLatin1String("picture.finding.location"))
        return textValue(finding.location);
    if (field == QLatin1String("picture.finding.cause"))
        return textValue(finding.cause);
    if (field == QLatin1String("picture.finding.recommendation"))
        return textValue(finding.recommendation);
    if (field == QLatin1String("picture.finding.notes"))
        return textValue(finding.notes);
    // Both fields share one computation: the finding's severity for the evaluator's worst class.
    // severity prints its class text, action prints the scheme's action for that class. Pictures
    // without a finding get empty text.
    if (field == QLatin1String("picture.severity") || field == QLatin1String("picture.action")) {
        if (!hasFinding(item))
            return textValue(QString());
        const FindingEvaluator evaluator = item.evaluator();
        const SeverityScheme::Class severity = finding.severityFor(evaluator.worstClass());
        return textValue(field == QLatin1String("picture.severity") ? SeverityScheme::classText(severity)
                                                                     : evaluator.severityScheme().action(severity));
    }

    Value value;
    // Taken from kindOf, so tables come out as Table and images as Image before their content is
    // filled below.
    value.kind = kindOf(field);
    const ValueDisplay display = item.display();
    if (field == QLatin1String("picture.ir")) {
        // The shown picture at scale 2, stored as JPEG at quality 95.
        const QImage picture = item.shownPicture(2);
        value.imageBytes = encoded(picture, "jpeg", 95);
        value.imageSuffix = QStringLiteral("jpg");
        value.imagePixels = picture.size();
    } else if (field == QLatin1String("picture.photo")) {
        // The photo's bytes pass through unchanged; the size comes from the frame's decoded photo.
        value.imageBytes = item.photoBytes();
        value.imageSuffix = QStringLiteral("jpg");
        value.imagePixels = frame.photo.size();
    } else if (field == QLatin1String("picture.measurements")) {
        // Eight columns; only the value/mean head carries the display's unit.
        value.heads = QStringList{QCoreApplication::translate("MeasurementTable", "标签"),
                                  QCoreApplication::translate("ReportDocument", "类型"),
                                  QCoreApplication::translate("MeasurementTable", "值/平均 (%1)").arg(display.unitText()),
                                  QCoreApplication::translate("MeasurementTable", "最小"),
                                  QCoreApplication::translate("MeasurementTable", "最大"),
                                  QCoreApplication::translate("MeasurementTable", "最小点"),
                                  QCoreApplication::translate("MeasurementTable", "最大点"),
                                  QCoreApplication::translate("MeasurementTable", "像素")};
        const FindingEvaluator evaluator = item.evaluator();
        // One row per measurement in stored order; the index i also selects the alarm and the
        // shown statistics.
        for (int i = 0; i < item.state.measurements.size(); ++i) {
            const Measurement &m = item.state.measurements.at(i);
            const MeasurementStatistics s = item.shownStatistics(i);
            const bool spot = m.kind == Measurement::Spot;
            QStringList row{OverlayPainter::labelText(m.label, evaluator.alarm(i)), ReportItem::kindText(m.kind)};
            // Every row has eight cells. With no statistics, six empty cells follow label and
            // kind. With a problem, its text takes the value column, min and max stay empty, and
            // the points and pixel count remain. Otherwise the mean has one extra digit except for
            // spots, and spots leave min, max and the maximum point empty.
            if (s.isEmpty()) {
                row << QString() << QString() << QString() << QString() << QString() << QString();
            } else if (!s.problem.isEmpty()) {
                row << s.problem << QString() << QString() << pointText(s.minAt)
                    << (spot ? QString() : pointText(s.maxAt)) << QString::number(s.count);
            } else {
                row << display.shownNumber(s.mean, spot ? 0 : 1) << (spot ? QString() : display.shownNumber(s.minimum))
                    << (spot ? QString() : display.shownNumber(s.maximum)) << pointText(s.minAt)
                    << (spot ? QString() : pointText(s.maxAt)) << QString::number(s.count);
            }
            value.rows << row;
        }
    } else if (field == QLatin1String("picture.differences")) {
        // Five columns; the ΔT head is the same in every language.
        value.heads = QStringList{QCoreApplication::translate("DifferencePanel", "表达式"), QStringLiteral("ΔT"),
                                  QCoreApplication::translate("FindingReport", "参照"),
                                  QCoreApplication::translate("DifferencePanel", "等级"),
                                  QCoreApplication::translate("DifferencePanel", "建议措施")};
        const FindingEvaluator evaluator = item.evaluator();
        for (const TemperatureDifference &d : item.state.differences) {
            const FindingEvaluator::DifferenceResult r = evaluator.difference(d);
            // Graded only when the difference was computed and the display shows temperatures.
            // Otherwise the class cell shows a dash and the action stays empty, and the expression
            // is written in Celsius.
            const bool graded = r.valid && display.isTemperature();
            value.rows << QStringList{d.expression(display.isTemperature() ? display.unit() : TemperatureUnit::Celsius),
                                      r.valid ? FindingReport::differenceText(item, r.value) : r.problem,
                                      SeverityScheme::kindText(r.scheme),
                                      graded ? SeverityScheme::classText(r.severity) : QStringLiteral("—"),
                                      graded ? evaluator.severityScheme().action(r.severity) : QString()};
        }
    } else if (field == QLatin1String("picture.isotherms")) {
        value.heads = QStringList{QCoreApplication::translate("IsothermPanel", "颜色"),
                                  QCoreApplication::translate("IsothermPanel", "范围"),
                                  QCoreApplication::translate("IsothermPanel", "占画面")};
        // Shares come from the bands as the display shows them, indexed by the same band number as
        // state.isotherms, which needs at least one shown band per stored isotherm.
        const QList<Isotherm> shownBands = item.state.shownIsotherms(display);
        for (int band = 0; band < item.state.isotherms.size(); ++band) {
            const Isotherm &iso = item.state.isotherms.at(band);
            const QString range = ReportWriter::isothermRangeText(iso, display);
            // The share is a fraction of the raw frame, so 0.1234 becomes 12.34, printed with one
            // decimal in the item's locale.
            value.rows << QStringList{iso.colour.name(), range,
                                      NumberLocale::withUnit(item.locale, shownBands.at(band).share(frame.raw) * 100, 1,
                                                             QStringLiteral("%"))};
        }
    } else {
        QString label, stat;
        if (splitMeasurementField(field, &label, &stat)) {
            value.kind = Text;
            // Only the first measurement with exactly this label is used; with duplicate labels
            // the others are never reached. An empty result still ends the search and leaves the
            // dash.
            for (int i = 0; i < item.state.measurements.size(); ++i) {
                const Measurement &m = item.state.measurements.at(i);
                if (m.label != label)
                    continue;
                const MeasurementStatistics s = item.shownStatistics(i);
                if (s.isEmpty())
                    break;
                if (!s.problem.isEmpty()) {
                    value.text = s.problem;
                    break;
                }
                const bool spot = m.kind == Measurement::Spot;
                // splitMeasurementField admits only min, max and mean, so anything else here is
                // mean.
                const double number = stat == QLatin1String("min") ? s.minimum
                    : stat == QLatin1String("max")                 ? s.maximum
                                                                   : s.mean;
                // Means carry one digit more, as in the report's table.
                const int extra = stat == QLatin1String("mean") && !spot ? 1 : 0;
                // Number then unit, separated by a space, e.g. "36.5 ℃" for a box mean shown with
                // its extra digit.
                value.text = display.shownNumber(number, extra) + QLatin1Char(' ') + display.unitText();
                break;
            }
            // A picture without this label shows a dash, never the field.
            if (value.text.isEmpty())
                value.text = QStringLiteral("—");
        }
    }
    return value;
}
