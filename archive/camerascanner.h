#ifndef CAMERASCANNER_H
#define CAMERASCANNER_H

#include <QString>
#include <QStringList>
#include <QVector>

class QObject;

// Finds the cameras among the mounted volumes: a volume is one when its
// "DCIM/sys.ini" names the camera type as its first group. The file is read
// through a copy (the camera may go while it is read). Works without a
// widget; the archive page shows the results.
class CameraScanner
{
public:
    // One volume that holds "DCIM/sys.ini".
    struct Volume
    {
        QString root;       // ends in "/"
        QString dcimPath;   // root + "DCIM", no trailing "/"
        QString cameraType; // first group of the file; "" when it has none or was not copied
        bool isCamera() const;
    };

    // copyPath: where the file is copied to be read (removed again at the
    // end of every scan). settingsParent becomes the parent of the settings
    // object that reads the copy.
    explicit CameraScanner(const QString &copyPath, QObject *settingsParent = nullptr);

    // One result per volume holding the file, in the order of roots. A
    // volume mounted at several places (a bind mount, a device mounted
    // twice) counts once, at its first place.
    QVector<Volume> scan(const QStringList &roots) const;
    // scan() over the mounted volumes that may be cameras.
    QVector<Volume> scanMountedVolumes() const;

    // What identifies the device behind a volume's root: two roots with the
    // same key are one volume. Empty when the root cannot be examined.
    static QString deviceKey(const QString &root);

private:
    QString readCameraType(const QString &sysIni) const;

    QString copyPath;
    QObject *settingsParent;
};

#endif // CAMERASCANNER_H
