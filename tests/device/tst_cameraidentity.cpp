/*
 * Checks how CameraIdentity recognises the camera from a device interface name and from video
 * nodes under a sysfs tree that SysfsFixture builds in a temporary directory. The name rule is a
 * pure string check. The sysfs checks go from a node to the USB device above its interface and
 * compare that device's vendor and product files with 5656 and 010c. Each sysfs test builds its
 * own tree, so no state is shared between rows.
 */
#include "testsupport.h"

#include "cameraidentity.h"
#include "sysfsfixture.h"

#include <QTemporaryDir>

class TestCameraIdentity : public QObject
{
    Q_OBJECT

private slots:
    // The name must carry vid_5656 and pid_010c in lower case, each followed by a separator,
    // before the capture class text. The rows vary one part at a time.
    void deviceNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("camera");
        const QString capture = "{65e8773d-8f56-11d0-a3b9-00a0c9223196}";
        QTest::newRow("camera") << "\\\\?\\usb#vid_5656&pid_010c&mi_00#6&2f1b3c4&0&0000#" + capture + "\\global" << true;
        QTest::newRow("hash separators") << "\\\\?\\usb#vid_5656#pid_010c#x" + capture << true;
        QTest::newRow("product ends the prefix") << "usb#vid_5656&pid_010c#" + capture << true;
        // Upper case in the product id is rejected in names, although sysfs ids are accepted in
        // either case.
        QTest::newRow("upper-case product") << "\\\\?\\usb#vid_5656&pid_010C&mi_00#6&2f1b3c4&0&0000#" + capture << false;
        QTest::newRow("no capture class") << "\\\\?\\usb#vid_5656&pid_010c&mi_00#6&2f1b3c4&0&0000#{e5323777-f976-4f5b-9b55-b94699c46e44}" << false;
        // The ids count only when they come before the class text.
        QTest::newRow("ids only after the brace") << capture + "usb#vid_5656&pid_010c&" << false;
        // Bare ids without the vid_ and pid_ labels do not match.
        QTest::newRow("empty prefix") << "{65e8773d-8f56-11d0-a3b9-00a0c9223196}5656&010c&" << false;
        QTest::newRow("other vendor") << "\\\\?\\usb#vid_046d&pid_010c&mi_00#" + capture << false;
        QTest::newRow("other product") << "\\\\?\\usb#vid_5656&pid_0825&mi_00#" + capture << false;
        // The product id must be followed by a separator.
        QTest::newRow("no separator after ids") << "\\\\?\\usb#vid_5656pid_010c" + capture << false;
        QTest::newRow("linux node") << "/dev/video0" << false;
        QTest::newRow("empty") << "" << false;
    }

    void deviceNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, camera);
        QCOMPARE(CameraIdentity::matchesDeviceName(name), camera);
    }

    // Every row runs against the same tree built in sysfsNodes. hasUsbParent tells whether any USB
    // device is found above the node, camera or not.
    void sysfsNodes_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("hasUsbParent");
        QTest::newRow("camera") << "video0" << true << true;
        // A /dev path names the same node as its bare name.
        QTest::newRow("camera by device path") << "/dev/video0" << true << true;
        // video1 hangs on the camera's interface too, added with the third fixture argument 1, and
        // is not taken as the camera.
        QTest::newRow("camera metadata node") << "video1" << false << true;
        QTest::newRow("other vendor") << "video2" << false << true;
        QTest::newRow("same vendor, other product") << "video3" << false << true;
        QTest::newRow("no USB parent") << "video4" << false << false;
        QTest::newRow("upper-case ids in sysfs") << "video5" << true << true;
        QTest::newRow("device tree outside devices/") << "video6" << true << true;
        QTest::newRow("missing node") << "video9" << false << false;
        // A relative name that climbs out of the class folder finds nothing.
        QTest::newRow("walks out of the class") << "../../devices" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void sysfsNodes()
    {
        QFETCH(QString, node);
        QFETCH(bool, camera);
        QFETCH(bool, hasUsbParent);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        SysfsFixture sys(tmp.path() + "/sys");
        const QString cam = sys.addUsbDevice("1-2", "5656", "010c");
        sys.addVideoNode(SysfsFixture::interfaceOf(cam), "video0", 0);
        sys.addVideoNode(SysfsFixture::interfaceOf(cam), "video1", 1);
        const QString other = sys.addUsbDevice("1-3", "046d", "0825");
        sys.addVideoNode(SysfsFixture::interfaceOf(other), "video2");
        const QString sameVendor = sys.addUsbDevice("1-4", "5656", "0825");
        sys.addVideoNode(SysfsFixture::interfaceOf(sameVendor), "video3");
        // video4 sits under a platform device with no USB device above it.
        sys.addVideoNode(sys.path("devices/platform/vivid.0"), "video4");
        // A hub port deeper in the tree, ids written in upper case.
        const QString deep = sys.addUsbDevice("1-5/1-5.2", "5656", "010C");
        sys.addVideoNode(SysfsFixture::interfaceOf(deep), "video5");
        // A plain tree that keeps its USB devices elsewhere than devices/.
        const QString bare = sys.path("usb/1-6");
        SysfsFixture::write(bare + "/idVendor", "5656\n");
        SysfsFixture::write(bare + "/idProduct", "010c\n");
        sys.addVideoNode(SysfsFixture::interfaceOf(bare), "video6");

        QCOMPARE(CameraIdentity::isCameraNode(node, sys.root), camera);
        // usbDeviceOfNode returns an empty path when no USB device is found.
        QCOMPARE(!CameraIdentity::usbDeviceOfNode(node, sys.root).isEmpty(), hasUsbParent);
    }

    void usbDeviceIsTheInterfaceParent()
    {
        // device -> the USB interface; its parent (after resolving the
        // links) holds the ids, not the class folder.
        QTemporaryDir tmp;
        SysfsFixture sys(tmp.path() + "/sys");
        const QString cam = sys.addUsbDevice("1-2", "5656", "010c");
        sys.addVideoNode(SysfsFixture::interfaceOf(cam), "video0");
        // The expected path is canonical, so links in the tree are resolved in the result.
        QCOMPARE(CameraIdentity::usbDeviceOfNode("video0", sys.root), QFileInfo(cam).canonicalFilePath());
        quint16 vendor = 0, product = 0;
        // readUsbIds parses the hex text of the id files: 5656 gives 0x5656 and 010c gives 0x010c.
        QVERIFY(CameraIdentity::readUsbIds(cam, &vendor, &product));
        QCOMPARE(vendor, quint16(0x5656));
        QCOMPARE(product, quint16(0x010c));
    }

    void walkStopsAtTheSysfsRoot()
    {
        // Ids lying above <root>/devices are not a USB parent.
        QTemporaryDir tmp;
        SysfsFixture sys(tmp.path() + "/sys");
        SysfsFixture::write(sys.root + "/idVendor", "5656\n");
        SysfsFixture::write(sys.root + "/idProduct", "010c\n");
        sys.addVideoNode(sys.path("devices/platform/uvc"), "video0");
        QVERIFY(CameraIdentity::usbDeviceOfNode("video0", sys.root).isEmpty());
        QVERIFY(!CameraIdentity::isCameraNode("video0", sys.root));
    }

    // A missing sysfs root gives false rather than an error for both checks.
    void noSysfs()
    {
        QTemporaryDir tmp;
        QVERIFY(!CameraIdentity::isCameraNode("video0", tmp.path() + "/nothing"));
        QVERIFY(!CameraIdentity::isCaptureNode("video0", tmp.path() + "/nothing"));
    }

    void garbledIds_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::newRow("empty") << QByteArray() << QByteArray("010c");
        QTest::newRow("not hex") << QByteArray("56z6") << QByteArray("010c");
        // Read as hex, 15656 is 0x15656, above the 0xFFFF that a quint16 id can hold.
        QTest::newRow("too large") << QByteArray("15656") << QByteArray("010c");
    }

    void garbledIds()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, product);
        QTemporaryDir tmp;
        SysfsFixture sys(tmp.path() + "/sys");
        const QString cam = sys.addUsbDevice("1-2", vendor, product);
        sys.addVideoNode(SysfsFixture::interfaceOf(cam), "video0");
        // Each garbled id on its own is enough to reject the node.
        QVERIFY(!CameraIdentity::isCameraNode("video0", sys.root));
    }
};

VELK_TEST_MAIN(TestCameraIdentity)
#include "tst_cameraidentity.moc"
