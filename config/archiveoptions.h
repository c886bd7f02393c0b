#ifndef ARCHIVEOPTIONS_H
#define ARCHIVEOPTIONS_H

#include "velkcore_global.h"

// The archive page's own choices, kept in a group of their own ("archive")
// of the settings file, beside the six settings of the group "setting".
// Read from the file each time, so a change made on the settings page is
// seen by the next listing.
class VELKCORE_EXPORT ArchiveOptions
{
public:
    // List the camera's videos and bitmaps among its pictures; off by default.
    static bool showVideosAndBitmaps();
    static void setShowVideosAndBitmaps(bool show);
};

#endif // ARCHIVEOPTIONS_H
