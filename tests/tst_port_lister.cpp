// The Linux port lister on a sysfs tree of the test's own: which ttys are serial ports, what an
// adapter is, that a scan notices every change at once while reading details only then, and that
// a watch on the device folder tells of tty devices as they come and go.

#include "link/DeviceLink.h"
#include "link/PortLister.h"
#include "link/SystemPortLister.h"
#include "link/posix/SysfsPortLister.h"
#include "support/FakePortLister.h"
#include "support/FakeSerialPort.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TUsbAdapter
{
    QString product;
    QString manufacturer;
    QString serial;
    QString vendorId = QStringLiteral("0403");
    QString productId = QStringLiteral("6001");
};

// A small /sys: devices under devices/, the class directory class/tty with one link per tty, each
// tty with its device link, as the kernel lays them out.
class FakeSysfs
{
public:
    FakeSysfs() { QDir(m_dir.path()).mkpath(QStringLiteral("class/tty")); }

    QString classDir() const { return path(QStringLiteral("class/tty")); }

    // A tty at devices/DEVICE/tty/NAME; device empty for a virtual one without a device behind.
    void addTty(const QString& name, const QString& device, const QString& type = {})
    {
        const QString ttyDir = device.isEmpty()
                                   ? QStringLiteral("devices/virtual/tty/") + name
                                   : QStringLiteral("devices/") + device + QStringLiteral("/tty/") + name;
        QVERIFY(QDir(m_dir.path()).mkpath(ttyDir));
        // Plugged again at the same place: the kernel makes the tty anew.
        QFile::remove(path(ttyDir + QStringLiteral("/device")));
        if (!device.isEmpty())
            QVERIFY(QFile::link(path(QStringLiteral("devices/") + device),
                                path(ttyDir + QStringLiteral("/device"))));
        if (!type.isEmpty())
            write(ttyDir + QStringLiteral("/type"), type);
        // A new link takes the name's place in one step, as a device re-created by the kernel does.
        const QString temporary = classDir() + QStringLiteral("/.new");
        QVERIFY(QFile::link(path(ttyDir), temporary));
        QVERIFY(::rename(QFile::encodeName(temporary), QFile::encodeName(classDir() + '/' + name)) == 0);
    }

    // A USB adapter at devices/pci0000:00/usb1/PORT whose interface 1.0 carries the serial port NAME.
    void addUsbSerial(const QString& name, const QString& port, const TUsbAdapter& adapter, bool acm = false)
    {
        const QString usb = QStringLiteral("pci0000:00/usb1/") + port;
        QVERIFY(QDir(m_dir.path())
                    .mkpath(QStringLiteral("devices/") + usb + QStringLiteral("/") + port +
                            QStringLiteral(":1.0/") + name));
        write(QStringLiteral("devices/") + usb + QStringLiteral("/idVendor"), adapter.vendorId);
        write(QStringLiteral("devices/") + usb + QStringLiteral("/idProduct"), adapter.productId);
        write(QStringLiteral("devices/") + usb + QStringLiteral("/product"), adapter.product);
        write(QStringLiteral("devices/") + usb + QStringLiteral("/manufacturer"), adapter.manufacturer);
        if (!adapter.serial.isEmpty())
            write(QStringLiteral("devices/") + usb + QStringLiteral("/serial"), adapter.serial);
        else
            QFile::remove(path(QStringLiteral("devices/") + usb + QStringLiteral("/serial")));
        // ttyACM hangs at the interface; usb-serial (ttyUSB) adds a port device under it.
        const QString iface = usb + QStringLiteral("/") + port + QStringLiteral(":1.0");
        addTty(name, acm ? iface : iface + QStringLiteral("/") + name);
    }

    void remove(const QString& name) { QVERIFY(QFile::remove(classDir() + '/' + name)); }

private:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    void write(const QString& relative, const QString& text)
    {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8() + '\n');
    }

    QTemporaryDir m_dir;
};

QStringList names(const QList<TPortInfo>& ports)
{
    QStringList list;
    for (const TPortInfo& port : ports)
        list << port.name;
    return list;
}

const TUsbAdapter Ftdi{QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("A10K3X9B")};
const TUsbAdapter OtherFtdi{QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
                            QStringLiteral("B77Q2")};
// Waits long: the machine may be busy, and the event comes as soon as the kernel delivers it.
constexpr int WatchTimeoutMs = 10000;

bool createNode(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

const TUsbAdapter Gps{QStringLiteral("u-blox GNSS receiver"),
                      QStringLiteral("u-blox AG"),
                      {},
                      QStringLiteral("1546"),
                      QStringLiteral("01a8")};
// Adapters without a serial number: two of one model, and another model.
const TUsbAdapter Plain{QStringLiteral("USB-Serial Controller"),
                        QStringLiteral("Prolific"),
                        {},
                        QStringLiteral("067b"),
                        QStringLiteral("2303")};
const TUsbAdapter OtherModel{QStringLiteral("USB-Serial Controller"),
                             QStringLiteral("Prolific"),
                             {},
                             QStringLiteral("067b"),
                             QStringLiteral("23a3")};

TPortInfo usbPort(const QString& name, const TUsbAdapter& adapter, const QString& usbPath)
{
    return TPortInfo{name,  adapter.product,  adapter.manufacturer, adapter.serial,
                     false, adapter.vendorId, adapter.productId,    usbPath};
}

} // namespace

class tst_port_lister : public QObject
{
    Q_OBJECT
private slots:
    void listsSerialPortsWithWhatTheyAre();
    void scanFollowsChangesAndReadsDetailsOnlyThen();
    void watchTellsOfTtyDevices();
    void noWatchWithoutTheFolder();
    void linkAsksAWatchingListerOnChange_data();
    void linkAsksAWatchingListerOnChange();
    void describe_data();
    void describe();
    void listText_data();
    void listText();
    void systemListerPutsExtraPortsLast();
    void lostPortReopenedOnlyWhenSameDevice_data();
    void lostPortReopenedOnlyWhenSameDevice();
};

void tst_port_lister::listsSerialPortsWithWhatTheyAre()
{
    FakeSysfs sys;
    sys.addTty(QStringLiteral("tty0"), {});
    sys.addTty(QStringLiteral("console"), {});
    sys.addTty(QStringLiteral("ttyS0"), QStringLiteral("platform/serial8250"), QStringLiteral("4"));
    // Reserved by the kernel, no UART behind it.
    sys.addTty(QStringLiteral("ttyS1"), QStringLiteral("platform/serial8250"), QStringLiteral("0"));
    sys.addUsbSerial(QStringLiteral("ttyUSB0"), QStringLiteral("1-2"), Ftdi);
    sys.addUsbSerial(QStringLiteral("ttyACM0"), QStringLiteral("1-1"), Gps, true);
    if (QTest::currentTestFailed())
        return;

    TSysfsPortLister lister(sys.classDir(), QStringLiteral("/dev"));
    const QList<TPortInfo> ports = lister.ports();

    // In device-tree order: the adapter at USB port 1-1 before the one at 1-2, built-in ports after.
    QCOMPARE(names(ports), (QStringList{"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS0"}));
    QCOMPARE(ports[0], usbPort("/dev/ttyACM0", Gps, "1-1"));
    QCOMPARE(ports[1], usbPort("/dev/ttyUSB0", Ftdi, "1-2"));
    QCOMPARE(ports[2], (TPortInfo{"/dev/ttyS0", {}, {}, {}, true}));
    // As the window and "tolvane-cli ports" list them.
    QCOMPARE(PortListText(ports[1]), QString("/dev/ttyUSB0 - FT232R USB UART (FTDI)"));
    QCOMPARE(PortListText(ports[2]), QString("/dev/ttyS0 - built-in serial port"));
}

void tst_port_lister::scanFollowsChangesAndReadsDetailsOnlyThen()
{
    FakeSysfs sys;
    sys.addTty(QStringLiteral("ttyS0"), QStringLiteral("platform/serial8250"), QStringLiteral("4"));
    TSysfsPortLister lister(sys.classDir(), QStringLiteral("/dev"));
    QCOMPARE(names(lister.ports()), QStringList{"/dev/ttyS0"});
    QCOMPARE(names(lister.ports()), QStringList{"/dev/ttyS0"});
    QCOMPARE(lister.detailReadings(), 1);

    // Plugged: listed at the first scan after it is there.
    sys.addUsbSerial(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), Ftdi);
    QList<TPortInfo> ports = lister.ports();
    QCOMPARE(names(ports), (QStringList{"/dev/ttyUSB0", "/dev/ttyS0"}));
    QCOMPARE(ports[0].serialNumber, Ftdi.serial);
    QCOMPARE(lister.detailReadings(), 2);

    // Pulled and another adapter plugged between two scans: same name, the new adapter's details.
    sys.addUsbSerial(QStringLiteral("ttyUSB0"), QStringLiteral("1-3"), OtherFtdi);
    ports = lister.ports();
    QCOMPARE(names(ports), (QStringList{"/dev/ttyUSB0", "/dev/ttyS0"}));
    QCOMPARE(ports[0].serialNumber, OtherFtdi.serial);

    sys.remove(QStringLiteral("ttyUSB0"));
    QCOMPARE(names(lister.ports()), QStringList{"/dev/ttyS0"});
    QCOMPARE(names(lister.ports()), QStringList{"/dev/ttyS0"});
    QCOMPARE(lister.detailReadings(), 4);
}

void tst_port_lister::watchTellsOfTtyDevices()
{
    FakeSysfs sys;
    QTemporaryDir dev;
    TSysfsPortLister lister(sys.classDir(), dev.path());
    QVERIFY(lister.watchesChanges());
    QSignalSpy changed(&lister, &TPortLister::changed);
    QCOMPARE(names(lister.ports()), QStringList());
    const QString node = dev.filePath(QStringLiteral("ttyUSB0"));

    // Another kind of device comes and goes: no news. Then an adapter is plugged: the kernel adds
    // the tty to sysfs, then its node.
    QVERIFY(createNode(dev.filePath(QStringLiteral("hidraw0"))));
    QVERIFY(QFile::remove(dev.filePath(QStringLiteral("hidraw0"))));
    sys.addUsbSerial(QStringLiteral("ttyUSB0"), QStringLiteral("1-1"), Ftdi);
    QVERIFY(createNode(node));
    QVERIFY(changed.wait(WatchTimeoutMs));
    QCOMPARE(names(lister.ports()), QStringList{node});

    // Pulled: the node goes first, and the port with it, though sysfs still has the tty.
    QVERIFY(QFile::remove(node));
    QVERIFY(changed.wait(WatchTimeoutMs));
    QCOMPARE(names(lister.ports()), QStringList());

    QVERIFY(createNode(node));
    QVERIFY(changed.wait(WatchTimeoutMs));
    QCOMPARE(names(lister.ports()), QStringList{node});
    // One signal for each change of a tty device, none for the other device.
    QCOMPARE(changed.count(), 3);
}

void tst_port_lister::noWatchWithoutTheFolder()
{
    FakeSysfs sys;
    QTemporaryDir dev;
    TSysfsPortLister lister(sys.classDir(), dev.filePath(QStringLiteral("missing")));
    QVERIFY(!lister.watchesChanges());
    QVERIFY(!TSystemPortLister(std::make_unique<FakePortLister>(), {}).watchesChanges());
}

// The link asks a lister that tells of changes once at first and then on each change; one that
// cannot tell, on the timer.
void tst_port_lister::linkAsksAWatchingListerOnChange_data()
{
    QTest::addColumn<bool>("watching");
    QTest::addColumn<int>("scansOnTheTimer");

    QTest::newRow("watching") << true << 1;
    QTest::newRow("not watching") << false << 3;
}

void tst_port_lister::linkAsksAWatchingListerOnChange()
{
    QFETCH(bool, watching);
    QFETCH(int, scansOnTheTimer);
    auto lister = std::make_unique<FakePortLister>();
    FakePortLister* fake = lister.get();
    fake->watching = watching;
    fake->names = {QStringLiteral("/dev/ttyUSB0")};
    TComm comm(std::make_unique<FakeSerialPort>(), std::move(lister));
    comm.SetTimerEnabled(false);

    for (int tick = 0; tick < 2 * (TComm::ScanPeriodTicks + 1) + 1; ++tick)
        comm.LinkTick();
    QCOMPARE(fake->calls, scansOnTheTimer);
    QCOMPARE(comm.TakePortList(), (QStringList{"Disable", "/dev/ttyUSB0"}));

    fake->names.append(QStringLiteral("/dev/ttyUSB1"));
    emit fake->changed();
    QVERIFY(comm.PortListChanged());
    QCOMPARE(comm.TakePortList(), (QStringList{"Disable", "/dev/ttyUSB0", "/dev/ttyUSB1"}));
}

void tst_port_lister::describe_data()
{
    QTest::addColumn<TPortInfo>("port");
    QTest::addColumn<QString>("description");

    QTest::newRow("all known") << TPortInfo{"/dev/ttyUSB0", Ftdi.product, Ftdi.manufacturer, Ftdi.serial}
                               << "FT232R USB UART, FTDI, serial A10K3X9B";
    QTest::newRow("no serial number")
        << TPortInfo{"/dev/ttyACM0", Gps.product, Gps.manufacturer, {}} << "u-blox GNSS receiver, u-blox AG";
    QTest::newRow("serial number only") << TPortInfo{"COM3", {}, {}, "A10K3X9B"} << "serial A10K3X9B";
    QTest::newRow("nothing known") << TPortInfo{"/dev/ttyS0", {}, {}, {}} << "";
}

void tst_port_lister::describe()
{
    QFETCH(TPortInfo, port);
    QFETCH(QString, description);
    QCOMPARE(PortDescription(port), description);
}

void tst_port_lister::listText_data()
{
    QTest::addColumn<TPortInfo>("port");
    QTest::addColumn<QString>("text");

    QTest::newRow("product and maker; the serial number stays out")
        << TPortInfo{"/dev/ttyUSB0", Ftdi.product, Ftdi.manufacturer, Ftdi.serial}
        << "/dev/ttyUSB0 - FT232R USB UART (FTDI)";
    QTest::newRow("product only") << TPortInfo{"COM3", "USB Serial Port", {}, {}} << "COM3 - USB Serial Port";
    QTest::newRow("maker only") << TPortInfo{"/dev/ttyACM0", {}, "u-blox AG", {}}
                                << "/dev/ttyACM0 - u-blox AG";
    QTest::newRow("built-in") << TPortInfo{"/dev/ttyS0", {}, {}, {}, true}
                              << "/dev/ttyS0 - built-in serial port";
    QTest::newRow("what an adapter says wins over built-in")
        << TPortInfo{"/dev/ttyS4", "Exar UART", {}, {}, true} << "/dev/ttyS4 - Exar UART";
    QTest::newRow("nothing known") << TPortInfo{"/tmp/ttyV0", {}, {}, "A10K3X9B"} << "/tmp/ttyV0";
}

void tst_port_lister::listText()
{
    QFETCH(TPortInfo, port);
    QFETCH(QString, text);
    QCOMPARE(PortListText(port), text);
}

void tst_port_lister::systemListerPutsExtraPortsLast()
{
    auto system = std::make_unique<FakePortLister>();
    system->names = {QStringLiteral("/dev/ttyUSB0")};
    system->details[QStringLiteral("/dev/ttyUSB0")].serialNumber = Ftdi.serial;
    TSystemPortLister lister(std::move(system), {QStringLiteral("/tmp/ttyV0"), QString()});

    QCOMPARE(lister.ports(),
             (QList<TPortInfo>{{"/dev/ttyUSB0", {}, {}, Ftdi.serial}, {"/tmp/ttyV0", {}, {}, {}}}));
}

// A USB adapter plugged at a place: its tty name, its USB port (1-2) and what it is.
struct TPlugged
{
    QString tty;
    QString usbPort;
    TUsbAdapter adapter;
};
Q_DECLARE_METATYPE(TPlugged)

void tst_port_lister::lostPortReopenedOnlyWhenSameDevice_data()
{
    QTest::addColumn<TPlugged>("lost");
    QTest::addColumn<QList<TPlugged>>("back");
    // The port reopened; empty when none may be.
    QTest::addColumn<QString>("reopened");
    QTest::addColumn<QString>("news");

    const TPlugged ftdi{"ttyUSB0", "1-2", Ftdi};
    const TPlugged plain{"ttyUSB0", "1-2", Plain};
    const QString refused = "Port /dev/ttyUSB0 is back, but it is %1, not %2: not opened";
    const QString withSerial = "the adapter with serial %1";

    QTest::newRow("same serial, same name") << ftdi << QList<TPlugged>{ftdi} << "/dev/ttyUSB0"
                                            << "";
    QTest::newRow("same serial, other name and socket")
        << ftdi << QList<TPlugged>{{"ttyUSB1", "1-3", Ftdi}} << "/dev/ttyUSB1"
        << "";
    QTest::newRow("other serial under the lost name")
        << ftdi << QList<TPlugged>{{"ttyUSB0", "1-2", OtherFtdi}} << ""
        << refused.arg(withSerial.arg(OtherFtdi.serial), withSerial.arg(Ftdi.serial));
    QTest::newRow("no serial number under the lost name")
        << ftdi << QList<TPlugged>{{"ttyUSB0", "1-2", Plain}} << ""
        << refused.arg("USB device 067b:2303 at 1-2", withSerial.arg(Ftdi.serial));
    QTest::newRow("without serial: same model at the same place, new name")
        << plain << QList<TPlugged>{{"ttyUSB1", "1-2", Plain}} << "/dev/ttyUSB1"
        << "";
    QTest::newRow("without serial: same name at another place")
        << plain << QList<TPlugged>{{"ttyUSB0", "1-3", Plain}} << ""
        << refused.arg("USB device 067b:2303 at 1-3", "USB device 067b:2303 at 1-2");
    QTest::newRow("without serial: another model at the same place")
        << plain << QList<TPlugged>{{"ttyUSB0", "1-2", OtherModel}} << ""
        << refused.arg("USB device 067b:23a3 at 1-2", "USB device 067b:2303 at 1-2");
    QTest::newRow("without serial: another adapter with a serial number at the same place")
        << plain
        << QList<TPlugged>{{"ttyUSB0",
                            "1-2",
                            {Plain.product, Plain.manufacturer, "P1", Plain.vendorId, Plain.productId}}}
        << "" << refused.arg(withSerial.arg("P1"), "USB device 067b:2303 at 1-2");
    // Other ports without a serial number, "Disable" among them, are not the lost one.
    QTest::newRow("without serial: only other ports without one")
        << plain << QList<TPlugged>{{"ttyACM0", "1-1", Gps}, {"ttyUSB1", "1-3", Plain}, {"ttyS0", "", {}}}
        << ""
        << "";
}

void tst_port_lister::lostPortReopenedOnlyWhenSameDevice()
{
    QFETCH(TPlugged, lost);
    QFETCH(QList<TPlugged>, back);
    QFETCH(QString, reopened);
    QFETCH(QString, news);

    FakeSysfs sys;
    QTemporaryDir dev;
    const auto plug = [&sys](const TPlugged& port) {
        if (port.usbPort.isEmpty())
            sys.addTty(port.tty, QStringLiteral("platform/serial8250"), QStringLiteral("4"));
        else
            sys.addUsbSerial(port.tty, port.usbPort, port.adapter);
    };
    plug(lost);
    auto serial = std::make_unique<FakeSerialPort>();
    FakeSerialPort* port = serial.get();
    TComm comm(std::move(serial), std::make_unique<TSysfsPortLister>(sys.classDir(), dev.path()));
    comm.SetTimerEnabled(false);
    QStringList log;
    QStringList returned;
    connect(&comm, &TComm::lostPortNews, this, [&log](const QString& text) { log << text; });
    connect(&comm, &TComm::portReturned, this, [&returned](const QString& name) { returned << name; });
    comm.LinkTick();
    const QString lostName = dev.filePath(lost.tty);
    QVERIFY(comm.OpenPort(lostName));

    sys.remove(lost.tty);
    emit port->deviceLost();
    // A scan while it is away, as the device folder's watch brings one.
    for (int tick = 0; tick <= TComm::ScanPeriodTicks; ++tick)
        comm.LinkTick();
    for (const TPlugged& other : back)
        plug(other);
    if (QTest::currentTestFailed())
        return;
    const int opens = port->openCalls;
    // Three scans: what is told is told once.
    for (int tick = 0; tick < 3 * (TComm::ScanPeriodTicks + 1); ++tick)
        comm.LinkTick();

    if (reopened.isEmpty()) {
        QCOMPARE(port->openCalls, opens);
        QVERIFY(!comm.isPortOpen());
        QVERIFY(returned.isEmpty());
    } else {
        QCOMPARE(returned, QStringList{dev.filePath(reopened.section('/', -1))});
        QCOMPARE(port->portName, returned.first());
        QVERIFY(comm.isPortOpen());
    }
    QCOMPARE(log, news.isEmpty() ? QStringList() : QStringList{news.replace("/dev", dev.path())});
}

QTEST_GUILESS_MAIN(tst_port_lister)
#include "tst_port_lister.moc"
