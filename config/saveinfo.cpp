/*
 * Wraps a QSettings on one INI file. readInfo returns the stored value, or records the default and
 * returns it. writeInfo writes only when the file already exists and then syncs through
 * SettingsWriter.
 */
#include "saveinfo.h"

#include "settingswriter.h"

#include <QFileInfo>
#include <QSettings>

// The QSettings object is a child of settingsParent when one is given and of this store otherwise,
// and it is deleted with that owner.
SaveInfo::SaveInfo(QObject *settingsParent, const QString &path)
    : settings(new QSettings(path, QSettings::IniFormat, settingsParent ? settingsParent : this))
    , filePath(path)
{
}

SaveInfo::~SaveInfo() = default;

bool SaveInfo::fileExists() const
{
    return QFileInfo(filePath).isFile();
}

QString SaveInfo::readInfo(const QString &groupName, const QString &settingName,
                           const QString &defaultValue)
{
    if (!settings)
        return defaultValue;
    // When the file is missing or lacks the group, the default is recorded under the group and
    // returned.
    if (!fileExists() || !settings->childGroups().contains(groupName)) {
        settings->beginGroup(groupName);
        settings->setValue(settingName, defaultValue);
        settings->endGroup();
        return defaultValue;
    }
    settings->beginGroup(groupName);
    QString result;
    // A missing key inside an existing group also gets its default recorded.
    if (settings->childKeys().contains(settingName)) {
        result = settings->value(settingName).toString();
    } else {
        settings->setValue(settingName, defaultValue);
        result = defaultValue;
    }
    settings->endGroup();
    return result;
}

void SaveInfo::writeInfo(QString groupName, QString settingName, QString info)
{
    // Writes are dropped while no file exists on disk, unlike readInfo, which records defaults
    // anyway.
    if (!settings || !fileExists())
        return;
    settings->beginGroup(groupName);
    settings->setValue(settingName, info);
    settings->endGroup();
    SettingsWriter::sync(*settings);
}

QString SaveInfo::groupNameAt(quint8 index) const
{
    if (!settings)
        return QString();
    const QStringList groups = settings->childGroups();
    // An out-of-range index returns an empty string.
    if (index >= groups.size())
        return QString();
    return groups.at(index);
}

void SaveInfo::dispose()
{
    // Once settings is null, readInfo returns defaults and writeInfo does nothing; the store
    // itself is deleted later by the event loop.
    delete settings;
    settings = nullptr;
    deleteLater();
}
