#include "archiveoptions.h"

#include "programsettings.h"

bool ArchiveOptions::showVideosAndBitmaps()
{
    return ProgramSettings::program().flag(ProgramSettings::ShowVideosAndBitmaps);
}

void ArchiveOptions::setShowVideosAndBitmaps(bool show)
{
    ProgramSettings::program().setValue(ProgramSettings::ShowVideosAndBitmaps, show);
}
