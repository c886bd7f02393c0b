/*
 * Covers the path from a device notice to a page change in the main window.
 * DeviceChangeLogic::process() turns each DeviceNotice into zero or more DeviceEvents. It uses a
 * caller-owned pending string, which remembers the device type from a disk interface until a later
 * volume notice uses it, and a predicate that says which volume roots are ready. The window reacts
 * to USBStrongDiskSingnal later through the event loop, switching the stacked pages and tab marks,
 * and its DeviceWatcher feeds notices into that logic. The rows show codes 1 and 3 for a ready
 * volume arriving and a volume removed, and codes 2 and 4 for the video device arriving and
 * removed.
 */
#include "testsupport.h"

#include "devicechangelogic.h"
#include "devicewatcher.h"
#include "ttabwidget.h"
#include "zanthermal.h"

#include <QLabel>
#include <QStackedWidget>

// These declarations let the notice and event vectors serve as test data columns.
Q_DECLARE_METATYPE(QVector<DeviceNotice>)
Q_DECLARE_METATYPE(QVector<DeviceEvent>)

namespace {

const QString diskClass = "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
// A disk interface path carrying Prod_Q4815 sets the pending type to Q4815; other disk paths such
// as stick clear it.
const QString cameraDisk = "\\\\?\\USBSTOR#Disk&Ven_VELK&Prod_Q4815&Rev_1.00#0123456789&0#" + diskClass;
const QString stick = "\\\\?\\USBSTOR#Disk&Ven_Kingston&Prod_DataTraveler_3.0&Rev_PMAP#60A44C3F&0#" + diskClass;
// Interface paths with upper-case VID_5656 and PID_010C count as the video device; the lower-case
// variants below do not.
const QString cameraUsb = "\\\\?\\USB#VID_5656&PID_010C#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const QString cameraUsbLower = "\\\\?\\usb#vid_5656&pid_010c#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const QString cameraUsbLowerPid = "\\\\?\\USB#VID_5656&PID_010c#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const QString vendorOtherProduct = "\\\\?\\USB#VID_5656&PID_0825#5&1a2b3c4d&0&3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
// A vendor path wins over the disk texts it also holds.
const QString vendorDisk = "\\\\?\\USB#VID_5656&PID_0825#USBSTOR&Prod_Q4815#" + diskClass;
const QString hid = "\\\\?\\HID#VID_046D&PID_C52B&MI_00#7&2b8f&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

const quint32 arrival = DeviceNotice::Arrival;
const quint32 removal = DeviceNotice::RemoveComplete;

// Short builders for interface and volume notices; the flags default to none.
DeviceNotice iface(quint32 event, const QString &path) { return DeviceNotice::deviceInterface(event, path); }
DeviceNotice volume(quint32 event, quint32 mask, quint16 flags = 0) { return DeviceNotice::volumeMask(event, mask, flags); }

// Finds a page's mark label on the tab bar, named label_1 for page 0 and so on.
QLabel *tabMark(ZanThermal &window, int index)
{
    return window.findChild<tTabwidget *>("ZanMenu")->findChild<QLabel *>(QString("label_%1").arg(index + 1));
}

} // namespace

class TestDeviceChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers DeviceNotice with the meta-type system so it can pass through signal
        // connections that need it.
        qRegisterMetaType<DeviceNotice>();
    }

    // Bit n of the mask stands for the letter 'A' + n, and the lowest set bit wins: 0x30 has bits
    // 4 and 5, giving E. When none of the 26 lowest bits is set, the result is '[', the character
    // after Z, as for 0 and 0xFC000000.
    void driveLetter_data()
    {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("letter");
        QTest::newRow("A") << 0x1u << "A";
        QTest::newRow("F") << 0x20u << "F";
        QTest::newRow("lowest of several") << 0x30u << "E";
        QTest::newRow("Z") << 0x2000000u << "Z";
        QTest::newRow("none") << 0u << "[";
        QTest::newRow("above Z only") << 0xFC000000u << "[";
        QTest::newRow("all bits") << 0xFFFFFFFFu << "A";
    }

    void driveLetter()
    {
        QFETCH(quint32, mask);
        QFETCH(QString, letter);
        QCOMPARE(QString(DeviceChangeLogic::driveLetterFromMask(mask)), letter);
    }

    // Each row feeds a sequence of notices; "F:/" and "/media/cam/" are the
    // ready volumes.
    void transitions_data()
    {
        QTest::addColumn<QString>("pendingBefore");
        QTest::addColumn<QVector<DeviceNotice>>("notices");
        QTest::addColumn<QVector<DeviceEvent>>("events");
        QTest::addColumn<QString>("pendingAfter");
        using N = QVector<DeviceNotice>;
        using E = QVector<DeviceEvent>;

        // Disk interfaces only set or clear the pending type; they raise no event of their own, on
        // arrival or on removal.
        QTest::newRow("camera disk remembered") << "" << N{iface(arrival, cameraDisk)} << E{} << "Q4815";
        QTest::newRow("camera disk removal remembered too") << "" << N{iface(removal, cameraDisk)} << E{} << "Q4815";
        QTest::newRow("other disk forgets") << "Q4815" << N{iface(arrival, stick)} << E{} << "";
        QTest::newRow("non-disk path changes nothing") << "Q4815" << N{iface(arrival, hid)} << E{} << "Q4815";
        // The video device raises its event at once and also leaves Q4815 pending.
        QTest::newRow("video arrival") << "" << N{iface(arrival, cameraUsb)} << E{{2, "Q4815"}} << "Q4815";
        QTest::newRow("video removal") << "" << N{iface(removal, cameraUsb)} << E{{4, "Q4815"}} << "Q4815";
        QTest::newRow("vendor without product") << "" << N{iface(arrival, vendorOtherProduct)} << E{} << "";
        QTest::newRow("vendor path holding disk texts") << "" << N{iface(arrival, vendorDisk)} << E{} << "";
        QTest::newRow("lower-case ids") << "" << N{iface(arrival, cameraUsbLower)} << E{} << "";
        QTest::newRow("lower-case product id") << "" << N{iface(arrival, cameraUsbLowerPid)} << E{} << "";
        // The ready F: volume uses up the pending type: it raises one code 1 event and leaves
        // pending empty, so the repeated volume in the next row raises nothing.
        QTest::newRow("disk then volume F") << "" << N{iface(arrival, cameraDisk), volume(arrival, 0x20)}
                                            << E{{1, "Q4815"}} << "";
        QTest::newRow("volume used up once") << "" << N{iface(arrival, cameraDisk), volume(arrival, 0x20), volume(arrival, 0x20)}
                                             << E{{1, "Q4815"}} << "";
        QTest::newRow("video device makes the next volume the camera's")
            << "" << N{iface(arrival, cameraUsb), volume(arrival, 0x20)} << E{{2, "Q4815"}, {1, "Q4815"}} << "";
        QTest::newRow("volume without announced disk") << "" << N{volume(arrival, 0x20)} << E{} << "";
        // The stick's arrival clears what the camera disk set, so the volume that follows is not
        // the camera's.
        QTest::newRow("stick after camera disk") << "" << N{iface(arrival, cameraDisk), iface(arrival, stick), volume(arrival, 0x20)}
                                                 << E{} << "";
        // Media and network volumes raise nothing and leave pending as it was.
        QTest::newRow("media volume") << "Q4815" << N{volume(arrival, 0x20, DeviceNotice::Media)} << E{} << "Q4815";
        QTest::newRow("network volume") << "Q4815" << N{volume(arrival, 0x20, DeviceNotice::Net)} << E{} << "Q4815";
        QTest::newRow("mask 0 is no drive") << "Q4815" << N{volume(arrival, 0)} << E{} << "Q4815";
        // 0x10 is drive E, which the predicate does not list as ready.
        QTest::newRow("volume not ready") << "Q4815" << N{volume(arrival, 0x10)} << E{} << "Q4815";
        // 0x60 holds F and G; the lowest, F, is ready, so the event fires.
        QTest::newRow("lowest drive of the mask") << "Q4815" << N{volume(arrival, 0x60)} << E{{1, "Q4815"}} << "";
        QTest::newRow("mount point") << "Q4815" << N{DeviceNotice::volume(arrival, "/media/cam/")} << E{{1, "Q4815"}} << "";
        QTest::newRow("mount point not ready") << "Q4815" << N{DeviceNotice::volume(arrival, "/media/gone/")} << E{} << "Q4815";
        // Removal raises code 3 without using up the pending type and without a readiness check,
        // even for mask 0.
        QTest::newRow("volume removal keeps the type") << "Q4815" << N{volume(removal, 0x20)} << E{{3, "Q4815"}} << "Q4815";
        QTest::newRow("removal of an unready drive") << "Q4815" << N{volume(removal, 0)} << E{{3, "Q4815"}} << "Q4815";
        QTest::newRow("volume removal, nothing remembered") << "" << N{volume(removal, 0x20)} << E{} << "";
        QTest::newRow("network volume removal") << "Q4815" << N{volume(removal, 0x20, DeviceNotice::Net)} << E{} << "Q4815";
        QTest::newRow("camera unplugged") << "" << N{iface(removal, cameraDisk), volume(removal, 0x20)} << E{{3, "Q4815"}} << "Q4815";
        // Removing the stick clears pending, so its volume removal then raises nothing.
        QTest::newRow("stick unplugged") << "Q4815" << N{iface(removal, stick), volume(removal, 0x40)} << E{} << "";

        // Notices of other kinds or record types change neither events nor pending.
        DeviceNotice nodesChanged = iface(DeviceNotice::NodesChanged, cameraUsb);
        QTest::newRow("nodes changed") << "" << N{nodesChanged} << E{} << "";
        DeviceNotice queryRemove = volume(0x8001, 0x20);
        QTest::newRow("query remove") << "Q4815" << N{queryRemove} << E{} << "Q4815";
        DeviceNotice port = iface(arrival, cameraUsb);
        port.recordType = 3;
        QTest::newRow("other record type") << "" << N{port} << E{} << "";
    }

    void transitions()
    {
        QFETCH(QString, pendingBefore);
        QFETCH(QVector<DeviceNotice>, notices);
        QFETCH(QVector<DeviceEvent>, events);
        QFETCH(QString, pendingAfter);

        // Only these two roots count as ready volumes in every row.
        const QStringList ready{"F:/", "/media/cam/"};
        DeviceChangeLogic logic([&](const QString &root) { return ready.contains(root); });
        // process() updates pending in place, so the state carries from one notice to the next
        // within a row.
        QString pending = pendingBefore;
        QVector<DeviceEvent> seen;
        for (const DeviceNotice &notice : notices)
            seen += logic.process(notice, pending);
        QCOMPARE(seen.size(), events.size());
        for (int i = 0; i < seen.size(); ++i) {
            // Events are compared by code and device type, in order.
            QCOMPARE(int(seen[i].code), int(events[i].code));
            QCOMPARE(seen[i].deviceType, events[i].deviceType);
        }
        QCOMPARE(pending, pendingAfter);
    }

    // Code 1 gives page 0 from each start page and code 2 gives page 1. The code 3 row ends on
    // page 1, while code 4 and codes outside 1 to 4 leave the page where it started.
    void pageReaction_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("page");
        QTest::newRow("volume from live view") << 1 << 1 << 0;
        QTest::newRow("volume on archive") << 0 << 1 << 0;
        QTest::newRow("volume from settings") << 3 << 1 << 0;
        QTest::newRow("video from archive") << 0 << 2 << 1;
        QTest::newRow("video on live view") << 1 << 2 << 1;
        QTest::newRow("video from analysis") << 2 << 2 << 1;
        QTest::newRow("volume removed") << 1 << 3 << 1;
        QTest::newRow("video removed") << 0 << 4 << 0;
        QTest::newRow("video removed on settings") << 3 << 4 << 3;
        QTest::newRow("code 0") << 2 << 0 << 2;
        QTest::newRow("code 5") << 2 << 5 << 2;
        QTest::newRow("negative code") << 3 << -1 << 3;
    }

    void pageReaction()
    {
        QFETCH(int, startPage);
        QFETCH(int, code);
        QFETCH(int, page);
        ZanThermal window;
        window.show();
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        auto *bar = window.findChild<tTabwidget *>("ZanMenu");
        bar->selectTabwidget(startPage);
        QCOMPARE(stack->currentIndex(), startPage);

        emit window.USBStrongDiskSingnal(qint8(code), "Q4815");
        // Queued: nothing happens inside the emission.
        QCOMPARE(stack->currentIndex(), startPage);
        QCoreApplication::processEvents();
        QCOMPARE(stack->currentIndex(), page);
        // Only pages 0 to 2 have tab marks, and the current page's mark is the only one shown.
        if (page < 3) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(!tabMark(window, i)->isHidden(), i == page);
        }

        // The tab bar still drives the pages afterwards.
        QTest::mouseClick(bar->findChild<QPushButton *>("Setting"), Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 3);
        QTest::mouseClick(bar->findChild<QPushButton *>("Archives"), Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 0);
    }

    // Two queued emissions are handled in emission order, so the later code 1 decides the final
    // page and mark.
    void twoEventsInOrder()
    {
        ZanThermal window;
        window.show();
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        emit window.USBStrongDiskSingnal(2, "Q4815");
        emit window.USBStrongDiskSingnal(1, "Q4815");
        QCoreApplication::processEvents();
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(!tabMark(window, 0)->isHidden());
        QVERIFY(tabMark(window, 1)->isHidden());
    }

    // The window's watcher reports notices; the window decides and signals.
    void noticesReachTheWindow()
    {
        ZanThermal window;
        window.show();
        auto *stack = window.findChild<QStackedWidget *>("ZanMenuWidget");
        auto *watcher = window.findChild<DeviceWatcher *>();
        QVERIFY(watcher);
        window.findChild<tTabwidget *>("ZanMenu")->selectTabwidget(2);
        QSignalSpy spy(&window, &ZanThermal::USBStrongDiskSingnal);

        // The disk interface only sets pending, so no signal is raised yet.
        emit watcher->notice(iface(arrival, cameraDisk));
        QCOMPARE(spy.count(), 0);
        // "/" is always a ready volume.
        emit watcher->notice(DeviceNotice::volume(arrival, "/"));
        QCOMPARE(spy.count(), 1);
        // The signal carries the code as qint8 and the device type as its second argument.
        QCOMPARE(spy.at(0).at(0).value<qint8>(), qint8(1));
        QCOMPARE(spy.at(0).at(1).toString(), QString("Q4815"));
        // Right after the signal the page is unchanged, since the window reacts through the event
        // loop.
        QCOMPARE(stack->currentIndex(), 2);
        QTRY_COMPARE(stack->currentIndex(), 0);

        // The first volume used up pending, and lower-case ids are not the video device, so
        // neither of these notices signals.
        emit watcher->notice(DeviceNotice::volume(arrival, "/"));
        emit watcher->notice(iface(arrival, cameraUsbLower));
        QCOMPARE(spy.count(), 1);

        emit watcher->notice(iface(arrival, cameraUsb));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<qint8>(), qint8(2));
        QTRY_COMPARE(stack->currentIndex(), 1);

        // Code 4 leaves the live view page where it is.
        emit watcher->notice(iface(removal, cameraUsb));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).value<qint8>(), qint8(4));
        QCoreApplication::processEvents();
        QCOMPARE(stack->currentIndex(), 1);
    }
};

VELK_TEST_MAIN(TestDeviceChange)
#include "tst_devicechange.moc"
