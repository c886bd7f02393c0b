/*
 * Moves a team's report set-up between the user's settings, the templates folder and one zip file.
 * current gathers the set-up in force, and toBytes packs it as a JSON manifest plus logo and
 * template entries. fromBytes unpacks and checks every part before handing a set-up back. import
 * writes current() to a fixed undo file, then apply writes files before settings. undoImport reads
 * that file back, applies it with template removal and deletes it.
 */
#include "reportsetup.h"

#include "analysissettings.h"
#include "atomicfilewriter.h"
#include "templatereport.h"
#include "ziparchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace {

// fromBytes refuses a zip without this entry.
const char *const ManifestName = "velk-report-setup.json";
const char *const FormatName = "VELK report set-up";
// Both are written into every manifest and must match exactly on read; any other version is
// refused.
constexpr int FormatVersion = 1;


// There is one undo file, and each import overwrites it, so only the set-up before the latest
// import can be restored.
QString undoPath()
{
    return ReportSetup::setupFolder() + QStringLiteral("/before-import.zip");
}

// Checked on every template name read from a manifest, since apply joins these names onto the
// templates folder. For example "a.docx" passes, while "../a.docx", ".x.odt" and "a.pdf" fail.
bool isTemplateName(const QString &name)
{
    // A plain file name: nothing in the file may write outside the folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.startsWith(QLatin1Char('.'))
        && (name.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive));
}

} // namespace

QString ReportSetup::templatesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/VELKThermal/Templates");
}

QStringList ReportSetup::userTemplates()
{
    // Lists only regular files with the two template suffixes, sorted by name; current and apply
    // both work from this list.
    return QDir(templatesFolder()).entryList({QStringLiteral("*.odt"), QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
}

QString ReportSetup::userTemplatePath(const QString &name)
{
    // Presets have plain names; a name with a folder in it is none of ours.
    const bool own = name.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive);
    // Unlike isTemplateName, this allows a leading dot. A name with a folder separator or another
    // suffix gives an empty path.
    if (!own || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    return QDir(templatesFolder()).filePath(name);
}

QString ReportSetup::setupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/VELKThermal/ReportSetup");
}

ReportSetup ReportSetup::current()
{
    ReportSetup setup;
    // Only title, company and inspector are copied; apply likewise leaves the stored header's
    // other fields untouched.
    const ReportHeader stored = ReportHeader::load();
    setup.header.title = stored.title;
    setup.header.company = stored.company;
    setup.header.inspector = stored.inspector;
    setup.scheme = SeverityScheme::load();
    setup.parameters = ObjectParameters::loadDefaults();
    setup.unitTemp = AnalysisSettings::unitTemp();
    setup.unitDistence = AnalysisSettings::unitDistence();
    const QString logoPath = AnalysisSettings::reportLogo();
    if (!logoPath.isEmpty()) {
        QFile file(logoPath);
        // A logo or template above ZipArchive::MaxEntryBytes, or one that cannot be opened, is
        // left out without an error.
        if (file.size() <= ZipArchive::MaxEntryBytes && file.open(QIODevice::ReadOnly)) {
            setup.logo = file.readAll();
            setup.logoSuffix = QFileInfo(logoPath).suffix().toLower();
        }
    }
    for (const QString &name : userTemplates()) {
        QFile file(QDir(templatesFolder()).filePath(name));
        if (file.size() <= ZipArchive::MaxEntryBytes && file.open(QIODevice::ReadOnly))
            setup.templates << qMakePair(name, file.readAll());
    }
    return setup;
}

QByteArray ReportSetup::toBytes(QString *error) const
{
    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), QLatin1String(FormatName));
    manifest.insert(QStringLiteral("version"), FormatVersion);
    manifest.insert(QStringLiteral("header"), QJsonObject{{QStringLiteral("title"), header.title},
                                                          {QStringLiteral("company"), header.company},
                                                          {QStringLiteral("inspector"), header.inspector}});
    QJsonObject scheme;
    // Walks every class in order under its className; fromBytes walks the same range, so a class
    // missing from the file fails on read through its missing colour.
    for (int cls = SeverityScheme::Possible; cls < SeverityScheme::ClassCount; ++cls) {
        const SeverityScheme::Class c = SeverityScheme::Class(cls);
        QJsonObject entry;
        for (SeverityScheme::Kind kind : {SeverityScheme::Similar, SeverityScheme::Reference}) {
            // A limit is written only for kinds the class uses; fromBytes asks uses() on its
            // default scheme, so both sides must agree on which limits exist.
            if (this->scheme.uses(kind, c))
                entry.insert(SeverityScheme::kindName(kind), this->scheme.limit(kind, c));
        }
        // QColor::name() gives a "#rrggbb" string that the QColor constructor in fromBytes reads
        // back.
        entry.insert(QStringLiteral("colour"), this->scheme.colour(c).name());
        const QString action = this->scheme.action(c);
        // The default action is kept as none, so it follows the reader's language.
        entry.insert(QStringLiteral("action"), action == SeverityScheme::defaultAction(c) ? QString() : action);
        scheme.insert(SeverityScheme::className(c), entry);
    }
    manifest.insert(QStringLiteral("severityScheme"), scheme);
    manifest.insert(QStringLiteral("objectParameters"), parameters.toJson());
    manifest.insert(QStringLiteral("units"), QJsonObject{{QStringLiteral("temperature"), unitTemp},
                                                         {QStringLiteral("distance"), unitDistence}});
    ZipArchive zip;
    if (!logo.isEmpty()) {
        // A logo with no suffix is stored as logo.png. The manifest names the entry, or gives an
        // empty name for no logo.
        const QString name = QStringLiteral("logo.") + (logoSuffix.isEmpty() ? QStringLiteral("png") : logoSuffix);
        manifest.insert(QStringLiteral("logo"), name);
        zip.setFile(name, logo);
    } else {
        manifest.insert(QStringLiteral("logo"), QString());
    }
    QJsonArray names;
    for (const auto &entry : templates) {
        names.append(entry.first);
        // Templates are stored under templates/ with their own names and listed in the manifest in
        // the same order.
        zip.setFile(QStringLiteral("templates/") + entry.first, entry.second);
    }
    manifest.insert(QStringLiteral("templates"), names);
    // The manifest is added last, once the logo and template names it lists are known.
    zip.setFile(QLatin1String(ManifestName), QJsonDocument(manifest).toJson());
    return zip.toBytes(error);
}

bool ReportSetup::write(const QString &path, QString *error) const
{
    QString why;
    const QByteArray bytes = toBytes(&why);
    // Empty bytes from toBytes mean failure, with its reason passed on.
    if (bytes.isEmpty()) {
        *error = why;
        return false;
    }
    return AtomicFileWriter::writeFile(path, bytes, error);
}

bool ReportSetup::read(const QString &path, ReportSetup *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // The size is checked before reading, so an oversized file is never loaded whole.
    if (file.size() > ZipArchive::MaxEntryBytes) {
        *error = QCoreApplication::translate("ReportSetup", "文件太大，不是报告设置文件");
        return false;
    }
    return fromBytes(file.readAll(), out, error);
}

bool ReportSetup::fromBytes(const QByteArray &bytes, ReportSetup *out, QString *error)
{
    ZipArchive zip;
    QString why;
    if (!zip.readBytes(bytes, &why)) {
        *error = QCoreApplication::translate("ReportSetup", "文件已损坏或不是报告设置文件：%1").arg(why);
        return false;
    }
    if (!zip.contains(QLatin1String(ManifestName))) {
        *error = QCoreApplication::translate("ReportSetup", "不是报告设置文件（缺少 %1）").arg(QLatin1String(ManifestName));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(zip.file(QLatin1String(ManifestName)), &parseError);
    // A document that parses but is not an object, such as an array, is refused as damaged.
    const QJsonObject manifest = json.object();
    if (parseError.error != QJsonParseError::NoError || !json.isObject()) {
        *error = QCoreApplication::translate("ReportSetup", "报告设置文件已损坏：%1").arg(parseError.errorString());
        return false;
    }
    if (manifest.value(QStringLiteral("format")).toString() != QLatin1String(FormatName)) {
        *error = QCoreApplication::translate("ReportSetup", "不是报告设置文件");
        return false;
    }
    // toInt gives 0 for a missing or non-numeric version, so such a file is refused as
    // unsupported.
    if (manifest.value(QStringLiteral("version")).toInt() != FormatVersion) {
        *error = QCoreApplication::translate("ReportSetup", "此报告设置文件的版本（%1）不受支持").arg(manifest.value(QStringLiteral("version")).toVariant().toString());
        return false;
    }
    // The set-up is built locally and copied to *out only on success, so every early return leaves
    // *out unchanged.
    ReportSetup setup;
    const QJsonObject header = manifest.value(QStringLiteral("header")).toObject();
    setup.header.title = header.value(QStringLiteral("title")).toString();
    setup.header.company = header.value(QStringLiteral("company")).toString();
    setup.header.inspector = header.value(QStringLiteral("inspector")).toString();

    const QJsonObject scheme = manifest.value(QStringLiteral("severityScheme")).toObject();
    for (int cls = SeverityScheme::Possible; cls < SeverityScheme::ClassCount; ++cls) {
        const SeverityScheme::Class c = SeverityScheme::Class(cls);
        const QJsonObject entry = scheme.value(SeverityScheme::className(c)).toObject();
        for (SeverityScheme::Kind kind : {SeverityScheme::Similar, SeverityScheme::Reference}) {
            // The default scheme's uses() decides which limits must be present; a limit in the
            // file for an unused kind is ignored.
            if (!setup.scheme.uses(kind, c))
                continue;
            const QJsonValue limit = entry.value(SeverityScheme::kindName(kind));
            // A missing limit, or one stored as a string, fails the whole read.
            if (!limit.isDouble()) {
                *error = QCoreApplication::translate("ReportSetup", "报告设置文件的严重程度等级不完整");
                return false;
            }
            setup.scheme.setLimit(kind, c, limit.toDouble());
        }
        // A missing or empty colour gives an invalid QColor and fails the read.
        const QColor colour(entry.value(QStringLiteral("colour")).toString());
        if (!colour.isValid()) {
            *error = QCoreApplication::translate("ReportSetup", "报告设置文件的严重程度等级不完整");
            return false;
        }
        setup.scheme.setColour(c, colour);
        // An absent action passes on as an empty string, the form toBytes writes for the default
        // action.
        setup.scheme.setAction(c, entry.value(QStringLiteral("action")).toString());
    }
    // Validity spans the classes, so it is checked once every class is set.
    if (!setup.scheme.isValid()) {
        *error = QCoreApplication::translate("ReportSetup", "报告设置文件的严重程度等级无效（界限须逐级递增）");
        return false;
    }
    if (!ObjectParameters::fromJson(manifest.value(QStringLiteral("objectParameters")).toObject(), ObjectParameters(),
                                    &setup.parameters)) {
        *error = QCoreApplication::translate("ReportSetup", "报告设置文件的物体参数无效");
        return false;
    }
    const QJsonObject units = manifest.value(QStringLiteral("units")).toObject();
    setup.unitTemp = units.value(QStringLiteral("temperature")).toString();
    setup.unitDistence = units.value(QStringLiteral("distance")).toString();
    // Exactly three temperature symbols and two distance words are accepted, compared as whole
    // strings.
    const QStringList temperatureUnits = {QString(QChar(0x2103)), QString(QChar(0x2109)), QStringLiteral("K")};
    if (!temperatureUnits.contains(setup.unitTemp)
        || (setup.unitDistence != QLatin1String("m") && setup.unitDistence != QLatin1String("ft"))) {
        *error = QCoreApplication::translate("ReportSetup", "报告设置文件的单位无效");
        return false;
    }
    const QString logoName = manifest.value(QStringLiteral("logo")).toString();
    if (!logoName.isEmpty()) {
        // The suffix comes from the manifest's entry name. The image is only probed with canRead,
        // not decoded.
        setup.logo = zip.file(logoName);
        setup.logoSuffix = QFileInfo(logoName).suffix().toLower();
        QBuffer buffer(&setup.logo);
        QImageReader reader(&buffer);
        if (!zip.contains(logoName) || !reader.canRead()) {
            *error = QCoreApplication::translate("ReportSetup", "报告设置文件中的公司标志不是可读的图片");
            return false;
        }
    }
    // Each listed template must pass isTemplateName, exist in the zip and load as a
    // TemplateReport; zip entries not in the list are ignored.
    for (const QJsonValue &value : manifest.value(QStringLiteral("templates")).toArray()) {
        const QString name = value.toString();
        const QString entry = QStringLiteral("templates/") + name;
        if (!isTemplateName(name) || !zip.contains(entry)) {
            *error = QCoreApplication::translate("ReportSetup", "报告设置文件中的模板“%1”缺失或名称无效").arg(name);
            return false;
        }
        // The loaded template is discarded; loading serves only as a check of the bytes.
        TemplateReport check;
        if (!check.loadBytes(zip.file(entry), &why)) {
            *error = QCoreApplication::translate("ReportSetup", "报告设置文件中的模板“%1”无法读取：%2").arg(name, why);
            return false;
        }
        setup.templates << qMakePair(name, zip.file(entry));
    }
    *out = setup;
    return true;
}

QStringList ReportSetup::changesFrom(const ReportSetup &from) const
{
    QStringList lines;
    // Adds a line only when the values differ; for example a title going from "A" to "B" gives one
    // line showing both.
    const auto text = [&lines](const QString &what, const QString &before, const QString &after) {
        if (before != after)
            lines << QCoreApplication::translate("ReportSetup", "%1：“%2” → “%3”").arg(what, before, after);
    };
    text(QCoreApplication::translate("ReportSetup", "标题"), from.header.title, header.title);
    text(QCoreApplication::translate("ReportSetup", "公司"), from.header.company, header.company);
    text(QCoreApplication::translate("ReportSetup", "检测员"), from.header.inspector, header.inspector);
    text(QCoreApplication::translate("ReportSetup", "温度单位"), from.unitTemp, unitTemp);
    text(QCoreApplication::translate("ReportSetup", "距离单位"), from.unitDistence, unitDistence);
    // The scheme and parameters are reported as a whole; parameters are compared through their
    // JSON form.
    if (!(from.scheme == scheme))
        lines << QCoreApplication::translate("ReportSetup", "严重程度等级将被替换");
    if (!(from.parameters.toJson() == parameters.toJson()))
        lines << QCoreApplication::translate("ReportSetup", "默认物体参数将被替换");
    // Differing logos with empty bytes here mean this set-up removes the logo.
    if (from.logo != logo)
        lines << (logo.isEmpty() ? QCoreApplication::translate("ReportSetup", "公司标志将被移除") : QCoreApplication::translate("ReportSetup", "公司标志将被替换"));
    // Templates found only in from give no line; a template here with matching bytes gives none
    // either.
    for (const auto &entry : templates) {
        bool same = false, present = false;
        for (const auto &old : from.templates) {
            if (old.first == entry.first) {
                present = true;
                same = old.second == entry.second;
            }
        }
        if (!present)
            lines << QCoreApplication::translate("ReportSetup", "新模板：%1").arg(entry.first);
        else if (!same)
            lines << QCoreApplication::translate("ReportSetup", "模板将被替换：%1").arg(entry.first);
    }
    return lines;
}

bool ReportSetup::apply(bool replaceTemplates, QString *error) const
{
    if (!QDir().mkpath(templatesFolder()) || !QDir().mkpath(setupFolder())) {
        *error = QCoreApplication::translate("ReportSetup", "无法创建文件夹 %1").arg(QDir::toNativeSeparators(templatesFolder()));
        return false;
    }
    // Files first: a failure then leaves the settings as they were.
    for (const auto &entry : templates) {
        // Stops at the first failed template, leaving earlier ones written and the settings
        // unchanged.
        if (!AtomicFileWriter::writeFile(QDir(templatesFolder()).filePath(entry.first), entry.second, error))
            return false;
    }
    QString logoPath;
    if (!logo.isEmpty()) {
        // Named by content: the logo in force is never overwritten.
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(logo, QCryptographicHash::Sha1).toHex().left(12));
        // Gives a name of the form logo-<first 12 hex digits of the SHA-1>.png, or the stored
        // suffix.
        logoPath = QDir(setupFolder()).filePath(QStringLiteral("logo-%1.%2").arg(hash, logoSuffix.isEmpty() ? QStringLiteral("png") : logoSuffix));
        if (!AtomicFileWriter::writeFile(logoPath, logo, error))
            return false;
    }
    // Removal comes after the new templates are written, so a name this set-up keeps is never
    // deleted; only undoImport passes true.
    if (replaceTemplates) {
        for (const QString &name : userTemplates()) {
            bool kept = false;
            for (const auto &entry : templates)
                kept = kept || entry.first == name;
            if (!kept)
                QFile::remove(QDir(templatesFolder()).filePath(name));
        }
    }
    // Loading first keeps the header's other fields; only the three team fields are replaced.
    ReportHeader stored = ReportHeader::load();
    stored.title = header.title;
    stored.company = header.company;
    stored.inspector = header.inspector;
    stored.save();
    scheme.save();
    ObjectParameters::saveDefaults(parameters);
    // An empty logoPath clears the report logo setting when this set-up has none.
    AnalysisSettings::setReportLogo(logoPath);
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    // The status checked below is this QSettings object's own, after its sync.
    settings.setValue(QStringLiteral("setting/UnitTemp"), unitTemp);
    settings.setValue(QStringLiteral("setting/UnitDistence"), unitDistence);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        *error = QCoreApplication::translate("ReportSetup", "无法写入设置文件 %1").arg(QDir::toNativeSeparators(AnalysisSettings::settingsFile()));
        return false;
    }
    return true;
}

bool ReportSetup::import(QString *error) const
{
    if (!QDir().mkpath(setupFolder())) {
        *error = QCoreApplication::translate("ReportSetup", "无法创建文件夹 %1").arg(QDir::toNativeSeparators(setupFolder()));
        return false;
    }
    // The set-up in force is kept before anything changes, so even a failed apply can be undone.
    if (!current().write(undoPath(), error))
        return false;
    // With false, templates the user has that this set-up lacks are kept.
    return apply(false, error);
}

bool ReportSetup::canUndoImport()
{
    // The undo file's presence is the only record that an import can be undone.
    return QFileInfo(undoPath()).isFile();
}

bool ReportSetup::undoImport(QString *error)
{
    ReportSetup before;
    if (!read(undoPath(), &before, error))
        return false;
    // With true, the templates folder ends up holding just the kept templates.
    if (!before.apply(true, error))
        return false;
    // The file is removed only after a successful apply, so a failed undo can be tried again.
    QFile::remove(undoPath());
    return true;
}

bool ReportSetup::operator==(const ReportSetup &other) const
{
    // logoSuffix is not compared; templates must match by name, bytes and order.
    return header == other.header && scheme == other.scheme && parameters.toJson() == other.parameters.toJson()
        && unitTemp == other.unitTemp && unitDistence == other.unitDistence && logo == other.logo
        && templates == other.templates;
}
