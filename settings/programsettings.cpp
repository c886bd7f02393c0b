#include "programsettings.h"

#include "settingswriter.h"
#include "velkpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

namespace {

struct KeyInfo
{
    const char *group;
    const char *name;
    // Only into an existing file: the six current settings.
    bool existingFileOnly;
    quint8 changeCode;
};

// In the order of ProgramSettings::Key.
const KeyInfo Keys[] = {
    {"setting", "UnitTemp", true, 1},
    {"setting", "UnitDistence", true, 3},
    {"setting", "pdfExcel", true, 0},
    {"setting", "language", true, 2},
    {"setting", "folderPath", true, 0},
    {"setting", "PDFPath", true, 0},
    {"analysis", "palette", false, 0},
    {"report", "logo", false, 0},
    {"report", "lastFolder", false, 0},
    {"archive", "showVideosAndBitmaps", false, 0},
    {"window", "geometry", false, 0},
};

const KeyInfo &info(ProgramSettings::Key key)
{
    return Keys[int(key)];
}

QString keyPath(ProgramSettings::Key key)
{
    return QLatin1String(info(key).group) + QLatin1Char('/') + QLatin1String(info(key).name);
}

} // namespace

ProgramSettings &ProgramSettings::program()
{
    static QPointer<ProgramSettings> store;
    if (!store)
        store = new ProgramSettings;
    // Owned by the application, so its writer is flushed when the
    // application object goes; signals are delivered on its thread.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !store->parent()) {
        store->moveToThread(app->thread());
        store->setParent(app);
    }
    return *store;
}

ProgramSettings::ProgramSettings(const QString &filePath, QObject *parent)
    : QObject(parent)
    , path(filePath)
{
}

ProgramSettings::~ProgramSettings() = default;

QString ProgramSettings::settingsFolderPath()
{
    return VelkConstants::settingsFolderPath();
}

QString ProgramSettings::settingsFilePath()
{
    return VelkConstants::settingsFilePath();
}

QString ProgramSettings::albumFolderPath()
{
    return VelkConstants::albumFolderPath();
}

QString ProgramSettings::group(Key key)
{
    return QLatin1String(info(key).group);
}

QString ProgramSettings::name(Key key)
{
    return QLatin1String(info(key).name);
}

QVariant ProgramSettings::defaultValue(Key key)
{
    switch (key) {
    case UnitTemp:
        return QString(QChar(0x2103));
    case UnitDistence:
        return QStringLiteral("m");
    case PdfExcel:
        return QStringLiteral("PDF 1");
    case Language:
        return QStringLiteral("English");
    case FolderPath:
    case PdfPath:
        // Taken afresh at each start: a moved Documents folder moves them.
        return albumFolderPath();
    case ShowVideosAndBitmaps:
        return false;
    case WindowGeometry:
        return QByteArray();
    case Palette:
    case ReportLogo:
    case LastReportFolder:
        break;
    }
    return QString();
}

quint8 ProgramSettings::changeCode(Key key)
{
    return info(key).changeCode;
}

bool ProgramSettings::keyForChangeCode(int code, Key *key)
{
    for (int i = 0; i < int(sizeof(Keys) / sizeof(Keys[0])); ++i) {
        if (code != 0 && Keys[i].changeCode == code) {
            *key = Key(i);
            return true;
        }
    }
    return false;
}

QString ProgramSettings::filePath() const
{
    // The program's file follows the Documents location of the moment, as
    // each test's own HOME does.
    return path.isEmpty() ? settingsFilePath() : path;
}

bool ProgramSettings::fileExists() const
{
    return QFileInfo(filePath()).isFile();
}

QVariant ProgramSettings::value(Key key) const
{
    // A QSettings on the same file in this process shares the writer's
    // unsaved changes, and reads the file again when it changed on disk.
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(keyPath(key), defaultValue(key));
}

QString ProgramSettings::text(Key key) const
{
    return value(key).toString();
}

QString ProgramSettings::textOrDefault(Key key) const
{
    const QString stored = text(key);
    return stored.isEmpty() ? defaultValue(key).toString() : stored;
}

bool ProgramSettings::flag(Key key) const
{
    return value(key).toBool();
}

QByteArray ProgramSettings::bytes(Key key) const
{
    return value(key).toByteArray();
}

QString ProgramSettings::loadText(Key key)
{
    QSettings *settings = handle();
    const QString groupName = group(key);
    const QString keyName = name(key);
    const QString fallback = defaultValue(key).toString();
    // A missing file, group or key (all compared exactly) gets the default.
    if (!fileExists() || !settings->childGroups().contains(groupName)) {
        write(keyPath(key), fallback);
        return fallback;
    }
    settings->beginGroup(groupName);
    const bool present = settings->childKeys().contains(keyName);
    const QString stored = present ? settings->value(keyName).toString() : QString();
    settings->endGroup();
    if (!present) {
        write(keyPath(key), fallback);
        return fallback;
    }
    return stored;
}

void ProgramSettings::setValue(Key key, const QVariant &newValue)
{
    // Through the writer: a fresh QSettings would write its pending
    // changes out, and so create a file that a first start has not yet.
    const QVariant before = handle()->value(keyPath(key), defaultValue(key));
    if (!info(key).existingFileOnly || fileExists())
        write(keyPath(key), newValue);
    if (before != newValue)
        emit changed(key);
}

void ProgramSettings::flush()
{
    write(QString(), QVariant());
}

void ProgramSettings::reopen()
{
    delete writer;
    writer = nullptr;
}

QSettings *ProgramSettings::handle()
{
    if (!writer || writerPath != filePath()) {
        delete writer;
        writerPath = filePath();
        writer = new QSettings(writerPath, QSettings::IniFormat, this);
    }
    return writer;
}

void ProgramSettings::write(const QString &keyPath, const QVariant &newValue)
{
    // Every value goes through here and reaches the file at once, through
    // the checked sync: QSettings' own write-back from the event loop could
    // empty the file on a full disk and say nothing.
    if (!keyPath.isEmpty())
        handle()->setValue(keyPath, newValue);
    QString why;
    QString problem;
    // The system's reason (a full disk, a read-only folder) after our sentence.
    if (!SettingsWriter::sync(*handle(), &why)) {
        problem = tr("无法保存设置：%1").arg(QDir::toNativeSeparators(writerPath)) + QStringLiteral(": ") + why;
        // A QSettings keeps its first error for life: the next write, when
        // the disk has room again, would be taken for a failure and undone.
        reopen();
    }
    if (problem != lastSaveProblem) {
        lastSaveProblem = problem;
        emit saveProblemChanged(problem);
    }
}
