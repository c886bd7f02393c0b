/*
 * Writes the program's INI settings file directly, below the Documents folder that
 * prepareEnvironment() places under the test's private HOME.
 */
#include "storedsettings.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace TestSupport {

QString settingsFilePath()
{
    return documentsPath() + QStringLiteral("/VELKThermal/SystemCON/IniFormat.ini");
}

void writeSetting(const QString &key, const QVariant &value)
{
    QDir().mkpath(QFileInfo(settingsFilePath()).path());
    QSettings ini(settingsFilePath(), QSettings::IniFormat);
    ini.setValue(key, value);
    // sync() writes the key to disk now, before the program under test starts and reads the file.
    ini.sync();
}

void storeLanguage(const QString &language)
{
    writeSetting(QStringLiteral("setting/language"), language);
}

} // namespace TestSupport
