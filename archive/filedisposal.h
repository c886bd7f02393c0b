#ifndef FILEDISPOSAL_H
#define FILEDISPOSAL_H

#include <QString>

// Where a deleted file of the archive page goes: on the PC to the
// desktop's trash, so a mistake can be undone; on a camera's card it is
// removed for good, and no trash folder is ever made on the card.
class FileDisposal
{
public:
    // True when path lies on a volume whose top holds the camera's
    // DCIM/sys.ini.
    static bool onCameraVolume(const QString &path);
    // Deletes one file: for good when forGood is set or the file is on a
    // camera's volume, to the trash otherwise. False, with the reason in
    // error when given, when the file is still there.
    static bool removeFile(const QString &path, bool forGood, QString *error = nullptr);
};

#endif // FILEDISPOSAL_H
