/*
 * Finds camera volumes: each candidate root holding DCIM/sys.ini yields a Volume with its root,
 * DCIM folder and the type read from that file. Roots on a device already seen are skipped, and
 * the type is read from a copy at copyPath, which is deleted once the scan is done.
 */
#include "camerascanner.h"

#include "cameravolumes.h"
#include "saveinfo.h"
#include "velkconstants.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#ifdef Q_OS_WIN
#include <QStorageInfo>
#else
#include <sys/stat.h>
#endif

bool CameraScanner::Volume::isCamera() const
{
    return cameraType == VelkConstants::cameraType();
}

CameraScanner::CameraScanner(const QString &copyPath, QObject *settingsParent)
    : copyPath(copyPath)
    , settingsParent(settingsParent)
{
}

QVector<CameraScanner::Volume> CameraScanner::scanMountedVolumes() const
{
    return scan(CameraVolumes::candidateRoots());
}

QVector<CameraScanner::Volume> CameraScanner::scan(const QStringList &roots) const
{
    QVector<Volume> volumes;
    QSet<QString> devices;
    for (const QString &root : roots) {
        // Roots are joined without a separator, so each must end in a slash.
        const QString sysIni = root + QStringLiteral("DCIM/sys.ini");
        if (!QFileInfo(sysIni).isFile())
            continue;
        // Only volumes holding the file are compared: a bind mount of some
        // other folder of the same disk must not hide the camera's root.
        const QString device = deviceKey(root);
        // An empty device key cannot be compared, so that root is always kept.
        if (!device.isEmpty()) {
            if (devices.contains(device))
                continue;
            devices.insert(device);
        }
        Volume volume;
        volume.root = root;
        // For a root "/media/cam/", the DCIM path is "/media/cam/DCIM".
        volume.dcimPath = sysIni.left(sysIni.lastIndexOf(QLatin1Char('/')));
        volume.cameraType = readCameraType(sysIni);
        volumes.append(volume);
    }
    QFile::remove(copyPath);
    return volumes;
}

QString CameraScanner::readCameraType(const QString &sysIni) const
{
    // QFile::copy does not overwrite, so an earlier copy must go first; a failed copy gives an
    // empty type, which is never a camera.
    QFile::remove(copyPath);
    if (!QFile::copy(sysIni, copyPath))
        return QString();
    auto *store = new SaveInfo(settingsParent, copyPath);
    const QString type = store->groupNameAt(0);
    // Deletes the settings object now and the store from the event loop.
    store->dispose();
    return type;
}

QString CameraScanner::deviceKey(const QString &root)
{
#ifdef Q_OS_WIN
    // On Windows the key is the volume's device name; elsewhere it is the root's st_dev number.
    const QStorageInfo volume(root);
    return volume.isValid() ? QString::fromLatin1(volume.device()) : QString();
#else
    struct stat st;
    if (::stat(QFile::encodeName(root).constData(), &st) != 0)
        return QString();
    return QString::number(quint64(st.st_dev));
#endif
}
