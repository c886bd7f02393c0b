/*
 * Builds the HTML pieces of a finding report: a conditions table, a notes box, a
 * temperature-difference table and a summary table across pictures, plus helpers that map template
 * names to presets and display names. Each piece is made from one ReportItem's state and its
 * FindingEvaluator, which grades the finding and each difference against a SeverityScheme, with
 * numbers formatted in the item's locale. summaryRow condenses one picture into a SummaryRow and
 * summaryHtml sorts and renders a list of them, so callers collect every row first and render the
 * table once. Labels pass through QCoreApplication::translate, some under contexts shared with
 * other views.
 */
#include "findingreport.h"

#include "analysissettings.h"
#include "findingevaluator.h"
#include "numberlocale.h"
#include "reportdocument.h"
#include "reportitem.h"
#include "reportwriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Every label and value below passes through ReportDocument::htmlText before it is placed in the
// markup.
QString esc(const QString &text)
{
    return ReportDocument::htmlText(text);
}

// A two-cell table row; both cells are escaped, so callers pass plain text, never HTML.
QString row(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td class=\"label\">%1</td><td>%2</td></tr>").arg(esc(label), esc(value));
}

// A cell for a severity class: None gets a plain cell, any other class is filled with the scheme's
// colour for it.
QString classCell(const SeverityScheme &scheme, SeverityScheme::Class cls)
{
    if (cls == SeverityScheme::None)
        return QStringLiteral("<td>%1</td>").arg(esc(SeverityScheme::classText(cls)));
    // Dark class colours get white text.
    const QColor tint = scheme.colour(cls);
    // QColor lightness runs from 0 to 255; a tint of lightness 200 gets black text, one of 100
    // gets white.
    return QStringLiteral("<td bgcolor=\"%1\"><font color=\"%2\">%3</font></td>")
        .arg(tint.name(), tint.lightness() > 140 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"),
             esc(SeverityScheme::classText(cls)));
}

// One decimal, in the item's unit only when its calibration is valid.
QString temperatureText(const ReportItem &item, double celsius)
{
    // With no valid calibration the item's unit is ignored: set to Fahrenheit, 20 °C is still
    // shown as 20.0 in Celsius.
    const TemperatureUnit::Unit unit = item.calibration.isValid() ? item.unit : TemperatureUnit::Celsius;
    return NumberLocale::withUnit(item.locale, TemperatureUnit::fromCelsius(celsius, unit), 1, TemperatureUnit::symbol(unit));
}

} // namespace

// Exact, case-sensitive matches only; "PDF 1", a user's template file name and any other text all
// give Standard.
FindingReport::Preset FindingReport::presetFor(const QString &templateName)
{
    if (templateName == QLatin1String("Electrical"))
        return Electrical;
    if (templateName == QLatin1String("Building"))
        return Building;
    return Standard;
}

// The presets offered, in order; the first matches ExportOptions' default templateName.
QStringList FindingReport::templateNames()
{
    return {QStringLiteral("PDF 1"), QStringLiteral("Electrical"), QStringLiteral("Building")};
}

QString FindingReport::displayName(const QString &templateName)
{
    // The stored names stay as they are; people read them in their language.
    if (templateName == QLatin1String("Electrical"))
        return QCoreApplication::translate("FindingReport", "电气");
    if (templateName == QLatin1String("Building"))
        return QCoreApplication::translate("FindingReport", "建筑");
    // "PDF 1" and a user's template file name are shown as stored.
    return templateName;
}

// A sentence on how the temperatures were obtained: the raw-value note without a valid
// calibration, else the camera type with either the radiance band limits or the linear conversion.
QString FindingReport::calibrationText(const ReportItem &item)
{
    if (!item.calibration.isValid())
        return ReportWriter::rawValueNote(TemperatureUnit::symbol(item.unit), AnalysisSettings::unitDistence());
    if (item.calibration.model() == Calibration::Radiance)
        return QCoreApplication::translate("FindingReport", "温度按用户为相机型号 %1 设置的辐射校准（%2–%3 µm 波段）得出，经物体参数修正，以 %4 显示。")
            .arg(item.frame.cameraType, NumberLocale::significant(item.locale, item.calibration.band().bandMin()),
                 NumberLocale::significant(item.locale, item.calibration.band().bandMax()), TemperatureUnit::symbol(item.unit));
    return QCoreApplication::translate("FindingReport", "温度按用户为相机型号 %1 设置的线性校准（由原始值换算）得出，经物体参数修正，以 %2 显示。")
        .arg(item.frame.cameraType, TemperatureUnit::symbol(item.unit));
}

// One decimal when the display shows temperatures, whole numbers otherwise: 3.46 gives 3.5 for
// temperatures and 3 for raw values, with FindingEvaluator's unit text.
QString FindingReport::differenceText(const ReportItem &item, double value)
{
    const ValueDisplay display = item.display();
    return NumberLocale::withUnit(item.locale, value, display.isTemperature() ? 1 : 0,
                                  FindingEvaluator::differenceUnitText(display));
}

// Rows in order: object parameters or atmosphere temperature, load, building conditions, weather,
// wind. The heading and table are returned even when no row was added.
QString FindingReport::conditionsHtml(const ReportItem &item, Preset preset, const ReportHeader &header)
{
    QString rows;
    // The object parameters the temperatures were computed with, and each
    // measurement's own.
    if (item.calibration.isValid()) {
        // One row, so the notes below keep to the picture's page.
        QStringList parameters;
        // Each described parameter is written as "label value", all joined with commas into one
        // cell.
        for (const auto &parameter : item.parameters.describe(item.unit, AnalysisSettings::unitDistence(), item.locale))
            parameters << parameter.first + QStringLiteral(" ") + parameter.second;
        rows += row(QCoreApplication::translate("AnalysisView", "物体参数"), parameters.join(QStringLiteral(", ")));
        // Only measurements whose own overrides give non-empty text get a row, labelled with the
        // measurement's label.
        for (const Measurement &m : item.state.measurements) {
            const QString own = ObjectParameters::overridesText(m, item.unit, AnalysisSettings::unitDistence(), item.locale);
            if (!own.isEmpty())
                rows += row(m.label, own);
        }
    } else {
        // Without a valid calibration only the atmosphere temperature that FindingEvaluator
        // derives from the state is listed.
        rows += row(QCoreApplication::translate("FindingReport", "大气温度"),
                    temperatureText(item, FindingEvaluator::atmosphereCelsius(item.state)));
    }
    if (item.state.finding.hasLoad)
        rows += row(QCoreApplication::translate("FindingReport", "负载"), NumberLocale::withUnit(item.locale, item.state.finding.loadPercent, 0, QStringLiteral("%")));
    const BuildingCheck &b = item.state.building;
    if (b.isSet) {
        rows += row(QCoreApplication::translate("FindingReport", "室内温度 T_i"), temperatureText(item, b.insideCelsius));
        rows += row(QCoreApplication::translate("FindingReport", "室外温度 T_e"), temperatureText(item, b.outsideCelsius));
        rows += row(QCoreApplication::translate("FindingReport", "室内相对湿度 RH_i"), NumberLocale::withUnit(item.locale, b.humidity, 1, QStringLiteral("%")));
        // The dew point row is always present; when the building check reports a problem, its text
        // stands in place of a temperature.
        if (b.problem() == BuildingCheck::NoProblem)
            rows += row(QCoreApplication::translate("FindingReport", "露点"), temperatureText(item, b.dewPoint()));
        else
            rows += row(QCoreApplication::translate("FindingReport", "露点"), BuildingCheck::problemText(b.problem()));
        // The f_Rsi limit with two decimals.
        rows += row(QCoreApplication::translate("FindingReport", "f_Rsi 限值（霉变风险）"), NumberLocale::fixed(item.locale, b.fRsiLimit, 2));
    } else if (preset == Building) {
        rows += row(QCoreApplication::translate("FindingReport", "建筑检测条件"), QCoreApplication::translate("FindingReport", "未填写"));
    }
    // Every preset: outdoor electrical work depends on the wind as much as
    // a building survey on the weather.
    {
        // Blank or whitespace-only header fields are left out; the trim is only for the test, the
        // value is shown as entered.
        if (!header.weather.trimmed().isEmpty())
            rows += row(QCoreApplication::translate("ReportDocument", "天气"), header.weather);
        if (!header.wind.trimmed().isEmpty())
            rows += row(QCoreApplication::translate("ReportDocument", "风"), header.wind);
    }
    return QStringLiteral("<h3>%1</h3><table class=\"fields\" cellspacing=\"0\" cellpadding=\"2\">%2</table>")
        .arg(esc(QCoreApplication::translate("FindingReport", "条件")), rows);
}

// The notes box: labelled lines for the finding, then free notes, then the item's own notes.
QString FindingReport::notesHtml(const ReportItem &item)
{
    const Finding &f = item.state.finding;
    const FindingEvaluator evaluator = item.evaluator();
    const SeverityScheme::Class severity = evaluator.severity(f);
    QString body;
    // Skips any value that is blank after trimming, so missing fields leave no empty label.
    const auto line = [&body](const QString &label, const QString &value) {
        if (!value.trimmed().isEmpty())
            body += QStringLiteral("<b>%1:</b> %2<br>").arg(esc(label), esc(value));
    };
    line(QCoreApplication::translate("FindingReport", "位置/部件"), f.location);
    // A picture with an empty finding, no differences and class None gets no severity line at all.
    if (!f.isEmpty() || !item.state.differences.isEmpty() || severity != SeverityScheme::None)
        line(QCoreApplication::translate("FindingReport", "严重程度"), SeverityScheme::classText(severity) + QStringLiteral(" — ")
                                + evaluator.severityScheme().action(severity));
    // Both risks are joined with "; "; with neither, the line is skipped.
    QStringList risks;
    if (evaluator.condensationRisk())
        risks << SeverityScheme::riskText(SeverityScheme::CondensationRisk);
    if (evaluator.mouldRisk())
        risks << SeverityScheme::riskText(SeverityScheme::MouldRisk);
    line(QCoreApplication::translate("FindingReport", "建筑风险"), risks.join(QStringLiteral("; ")));
    if (f.hasLoad)
        line(QCoreApplication::translate("FindingReport", "负载"), NumberLocale::withUnit(item.locale, f.loadPercent, 0, QStringLiteral("%")));
    line(QCoreApplication::translate("FindingReport", "可能原因"), f.cause);
    line(QCoreApplication::translate("FindingReport", "建议"), f.recommendation);
    // Free notes follow the labelled lines directly, without a label.
    if (!f.notes.trimmed().isEmpty())
        body += esc(f.notes);
    // An empty box is filled with non-breaking spaces and breaks, leaving blank lines to write on.
    if (body.isEmpty())
        body = QStringLiteral("&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;");
    // The item's notes are added after a break, even after the blank filler.
    if (!item.notes.isEmpty())
        body += QStringLiteral("<br>") + esc(item.notes);
    return QStringLiteral("<h3>%1</h3><table class=\"notes\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"6\"><tr><td>%2</td></tr></table>")
        .arg(esc(QCoreApplication::translate("ReportDocument", "注释")), body);
}

// Empty string with no differences, so no heading or table appears.
QString FindingReport::differencesHtml(const ReportItem &item)
{
    if (item.state.differences.isEmpty())
        return QString();
    const FindingEvaluator evaluator = item.evaluator();
    const ValueDisplay display = item.display();
    QString html = QStringLiteral("<h3>%1</h3><table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>")
                       .arg(esc(QCoreApplication::translate("DifferencePanel", "温差")));
    for (const QString &head : {QCoreApplication::translate("DifferencePanel", "表达式"), QStringLiteral("ΔT"),
                                QCoreApplication::translate("FindingReport", "参照"), QCoreApplication::translate("DifferencePanel", "等级"),
                                QCoreApplication::translate("DifferencePanel", "建议措施")})
        html += QStringLiteral("<th>%1</th>").arg(esc(head));
    html += QStringLiteral("</tr></thead>");
    for (const TemperatureDifference &d : item.state.differences) {
        const FindingEvaluator::DifferenceResult r = evaluator.difference(d);
        // The expression uses the display's unit when it shows temperatures, Celsius otherwise.
        QString expression = d.expression(display.isTemperature() ? display.unit() : TemperatureUnit::Celsius);
        // Only valid results on a temperature display are graded; raw-value differences get a dash
        // and no action, and invalid ones show their problem text in the value column.
        const bool graded = r.valid && display.isTemperature();
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td>")
                    .arg(esc(expression), esc(r.valid ? differenceText(item, r.value) : r.problem),
                         esc(SeverityScheme::kindText(r.scheme)));
        html += graded ? classCell(evaluator.severityScheme(), r.severity) : QStringLiteral("<td>—</td>");
        html += QStringLiteral("<td>%1</td></tr>").arg(esc(graded ? evaluator.severityScheme().action(r.severity) : QString()));
    }
    return html + QStringLiteral("</table>");
}

// Unreadable items keep only number and file name; severity, location and the rest stay at their
// defaults.
FindingReport::SummaryRow FindingReport::summaryRow(const ReportItem &item, int number)
{
    SummaryRow summary;
    summary.number = number;
    summary.file = QFileInfo(item.path).fileName();
    if (!item.isReadable())
        return summary;
    const FindingEvaluator evaluator = item.evaluator();
    summary.severity = evaluator.severity(item.state.finding);
    summary.location = item.state.finding.location;
    // An empty recommendation is replaced by the scheme's action for the severity, except when the
    // severity is None.
    summary.recommendation = item.state.finding.recommendation.isEmpty() && summary.severity != SeverityScheme::None
        ? evaluator.severityScheme().action(summary.severity)
        : item.state.finding.recommendation;
    // Keeps the largest difference by magnitude with its sign: values 2.0, -5.5 and 4.0 leave
    // -5.5.
    double worst = 0;
    for (const TemperatureDifference &d : item.state.differences) {
        const FindingEvaluator::DifferenceResult r = evaluator.difference(d);
        // The isEmpty test lets the first valid result win even when its value is 0, since worst
        // starts at 0.
        if (r.valid && (summary.worstDifference.isEmpty() || std::fabs(r.value) > std::fabs(worst))) {
            worst = r.value;
            summary.worstDifference = d.expression(item.display().isTemperature() ? item.unit : TemperatureUnit::Celsius)
                + QStringLiteral(": ") + differenceText(item, r.value);
        }
    }
    return summary;
}

// Takes the rows by value and sorts the copy; stable_sort puts higher class values first and keeps
// the caller's order among equal severities.
QString FindingReport::summaryHtml(QList<SummaryRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SummaryRow &a, const SummaryRow &b) { return a.severity > b.severity; });
    // Colours come from the loaded settings scheme here, not from any item's evaluator.
    const SeverityScheme scheme = SeverityScheme::load();
    QString html = QStringLiteral("<h2>%1</h2><table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>")
                       .arg(esc(QCoreApplication::translate("FindingReport", "检测结果汇总")));
    for (const QString &head : {QStringLiteral("#"), QCoreApplication::translate("FindingReport", "照片"), QCoreApplication::translate("FindingReport", "位置/部件"), QCoreApplication::translate("FindingReport", "严重程度"), QCoreApplication::translate("FindingReport", "最大温差"), QCoreApplication::translate("FindingReport", "建议")})
        html += QStringLiteral("<th>%1</th>").arg(esc(head));
    html += QStringLiteral("</tr></thead>");
    for (const SummaryRow &r : rows) {
        // The number column shows each row's own number, not its place after sorting.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td>").arg(r.number).arg(esc(r.file), esc(r.location));
        html += classCell(scheme, r.severity);
        html += QStringLiteral("<td>%1</td><td>%2</td></tr>").arg(esc(r.worstDifference), esc(r.recommendation));
    }
    return html + QStringLiteral("</table>");
}
