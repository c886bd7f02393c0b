/*
 * Builds device notices from their parts and turns each notice into zero or more camera events.
 * process() acts only on arrival and remove-complete notices. A disk interface notice sets or
 * clears the caller's pending device type, and a later plain volume notice becomes a camera event
 * only while that type is set. Whether a volume is ready is asked of the injected probe, which
 * defaults to mountedVolumeReady.
 */
#include "devicechangelogic.h"

#include "velkconstants.h"

#include <QStorageInfo>

const QString DeviceChangeLogic::cameraType = VelkConstants::cameraType();

DeviceNotice DeviceNotice::volume(quint32 event, const QString &rootPath, quint16 flags)
{
    DeviceNotice n;
    n.event = event;
    n.recordType = Volume;
    n.rootPath = rootPath;
    n.flags = flags;
    return n;
}

DeviceNotice DeviceNotice::volumeMask(quint32 event, quint32 unitMask, quint16 flags)
{
    DeviceNotice n;
    n.event = event;
    n.recordType = Volume;
    n.unitMask = unitMask;
    n.flags = flags;
    return n;
}

DeviceNotice DeviceNotice::deviceInterface(quint32 event, const QString &path)
{
    DeviceNotice n;
    n.event = event;
    n.recordType = DeviceInterface;
    n.interfacePath = path;
    return n;
}

DeviceChangeLogic::DeviceChangeLogic(VolumeProbe probe)
    : probe(std::move(probe))
{
}

// Scans bits 0 to 25 upward and stops at the first set one; for mask 0x0C (bits 2 and 3) it stops
// at bit 2 and gives 'C'.
QChar DeviceChangeLogic::driveLetterFromMask(quint32 unitMask)
{
    int bit = 0;
    while (bit < 26 && !(unitMask & (1u << bit)))
        ++bit;
    return QChar('A' + bit);
}

QString DeviceChangeLogic::rootPathOf(const DeviceNotice &notice)
{
    if (!notice.rootPath.isEmpty())
        return notice.rootPath;
    // Windows volume notices carry only the mask, so mask 0x04 gives "C:/".
    return QString(driveLetterFromMask(notice.unitMask)) + QStringLiteral(":/");
}

QVector<DeviceEvent> DeviceChangeLogic::process(const DeviceNotice &notice,
                                                QString &pendingDeviceType) const
{
    QVector<DeviceEvent> events;
    const bool arrival = notice.event == DeviceNotice::Arrival;
    // NodesChanged and every other event produce no events and leave the pending type as it is.
    if (!arrival && notice.event != DeviceNotice::RemoveComplete)
        return events;

    if (notice.recordType == DeviceNotice::Volume) {
        // Media (CD) and network volumes are never the camera.
        if (notice.flags != 0 || pendingDeviceType.isEmpty())
            return events;
        // An arrival whose volume fails the probe keeps the pending type, so a later arrival of a
        // ready volume can still use it.
        if (arrival) {
            // Only a volume that is really there and ready counts; the
            // remembered type is used up by it.
            if (probe && probe(rootPathOf(notice))) {
                events.append({1, pendingDeviceType});
                pendingDeviceType.clear();
            }
        } else {
            // Removal neither probes nor clears the pending type, because the volume is already
            // gone.
            events.append({3, pendingDeviceType});
        }
        return events;
    }

    if (notice.recordType == DeviceNotice::DeviceInterface) {
        const QString &path = notice.interfacePath;
        if (!path.contains(QLatin1String("USB#VID_5656"))) {
            // Any USB disk announced decides what the next volume is.
            if (path.contains(QLatin1String("USBSTOR")))
                pendingDeviceType = path.contains(QLatin1String("Prod_") + cameraType) ? cameraType : QString();
        } else if (path.contains(QLatin1String("PID_010C"))) {
            // The camera's own video interface also sets the pending type and yields code 2 on
            // arrival or 4 on removal.
            pendingDeviceType = cameraType;
            events.append({qint8(arrival ? 2 : 4), cameraType});
        }
    }
    return events;
}

#ifndef Q_OS_WIN
static QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}
#endif

bool DeviceChangeLogic::mountedVolumeReady(const QString &rootPath)
{
#ifdef Q_OS_WIN
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        if (volume.rootPath() == rootPath)
            return true;
    }
    return false;
#else
    // QStorageInfo::mountedVolumes() would statvfs every mount; look at
    // this one only. A mount point whose mount has already gone resolves
    // to the file system below it and does not match.
    if (rootPath.isEmpty())
        return false;
    QStorageInfo volume(rootPath);
    // Both sides get a trailing slash, so "/media/cam" and "/media/cam/" compare equal.
    return volume.isValid() && volume.isReady()
           && withTrailingSlash(volume.rootPath()) == withTrailingSlash(rootPath);
#endif
}
