#include "archiveoptions.h"

#include "velkpaths.h"

#include <QSettings>

namespace {

const char *const ShowVideosAndBitmapsKey = "archive/showVideosAndBitmaps";

} // namespace

bool ArchiveOptions::showVideosAndBitmaps()
{
    // A QSettings on the program's file in this process shares its unsaved
    // changes with every other one on it.
    QSettings settings(VelkConstants::settingsFilePath(), QSettings::IniFormat);
    return settings.value(QLatin1String(ShowVideosAndBitmapsKey), false).toBool();
}

void ArchiveOptions::setShowVideosAndBitmaps(bool show)
{
    QSettings settings(VelkConstants::settingsFilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(ShowVideosAndBitmapsKey), show);
}
