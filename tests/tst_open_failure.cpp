// Why a serial port did not open. The causes as the system shows them (a device's mode and owners,
// lock files of live and ended programs), for any user; and each cause this machine can produce on
// a real port: a pseudo-terminal given the mode and group of a serial device, held for exclusive use
// or locked by another process, or gone. The real port is opened by a probe running as an
// unprivileged user, since root may open any device.

#include "link/OpenFailure.h"
#include "link/posix/PosixOpenFailure.h"
#include "support/PtyPair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ProbeTimeoutMs = 30000;

enum class Setup
{
    OpenToAll,
    GroupOnly,
    RootOnly,
    HeldExclusively,
    LockedByLockFile,
    LockedByEndedProgram,
    LockedByEmptyLockFile,
    Vanished
};

// Who a lock file names, and how it writes the number.
enum class Holder
{
    Self,
    Ended
};

enum class LockFormat
{
    // Process number, program, host, one a line.
    Qt,
    // The number right-aligned in ten characters.
    Uucp,
    // The number as four bytes of the machine's order.
    Binary,
    // Nothing: its program stopped before it wrote a byte (a file-size limit, a full disk).
    Empty
};

struct TLockFile
{
    // Index into the lock folders the lookup is given.
    int dir = 0;
    Holder holder = Holder::Self;
    LockFormat format = LockFormat::Qt;
};

struct TProbeResult
{
    int exitCode = -1;
    QString output;
};

TProbeResult runProbeAs(uid_t uid, gid_t gid, const QString& port)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"),
                 QStringLiteral(TOLVANE_OPEN_PROBE_PATH), port});
    if (!probe.waitForFinished(ProbeTimeoutMs) || probe.exitStatus() != QProcess::NormalExit)
        return {};
    return {probe.exitCode(), QString::fromLocal8Bit(probe.readAllStandardOutput())};
}

QString ownProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// A process number that was in use a moment ago and is free now.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    return process.waitForFinished() ? pid : 0;
}

QByteArray lockContent(qint64 pid, LockFormat format)
{
    switch (format) {
    case LockFormat::Qt:
        return QByteArray::number(pid) + "\nsome-program\nsome-host\n";
    case LockFormat::Uucp:
        return QByteArray::number(pid).rightJustified(10, ' ') + '\n';
    case LockFormat::Empty:
        return {};
    case LockFormat::Binary:
        break;
    }
    const auto binary = qint32(pid);
    return QByteArray(reinterpret_cast<const char*>(&binary), sizeof binary);
}

// Lock files left for a pseudo-terminal number by a process that held an earlier terminal of that
// number are stale: the terminal just made is ours.
void removeStaleLocks(const QString& port)
{
    const QString name = QStringLiteral("LCK..") + port.mid(int(qstrlen("/dev/"))).replace('/', '_');
    for (const QString& dir : DefaultLockDirs())
        QFile::remove(QDir(dir).filePath(name));
}

} // namespace

Q_DECLARE_METATYPE(TDeviceAccess)
Q_DECLARE_METATYPE(QList<TLockFile>)

class tst_open_failure : public QObject
{
    Q_OBJECT
private slots:
    void accessDenied_data();
    void accessDenied();
    void busy_data();
    void busy();
    void causeThroughTheRealPort_data();
    void causeThroughTheRealPort();
};

void tst_open_failure::accessDenied_data()
{
    QTest::addColumn<TDeviceAccess>("device");
    QTest::addColumn<QString>("expected");

    const gid_t dialout = 20;
    const QString onlyRoot = "Permission denied: only root may open /dev/ttyUSB0. Ask the computer's "
                             "administrator to give the serial ports to a group you can join.";
    const QString joinDialout = "Permission denied: only members of the group dialout may open /dev/ttyUSB0. "
                                "Join the group with the command below, then log out and in again (a new "
                                "group counts from the next login):\nsudo usermod -aG dialout $USER";
    QTest::newRow("0660 root:dialout")
        << TDeviceAccess{020660, dialout, "root", "dialout", false, false} << joinDialout;
    QTest::newRow("0640 root:dialout: the group may only read")
        << TDeviceAccess{020640, dialout, "root", "dialout", false, false} << onlyRoot;
    QTest::newRow("0620 root:dialout: the group may only write")
        << TDeviceAccess{020620, dialout, "root", "dialout", false, false} << onlyRoot;
    QTest::newRow("0600 root:dialout")
        << TDeviceAccess{020600, dialout, "root", "dialout", false, false} << onlyRoot;
    QTest::newRow("0660 root:root") << TDeviceAccess{020660, 0, "root", "root", false, false} << onlyRoot;
    QTest::newRow("0660 root:dialout, joined after this login began")
        << TDeviceAccess{020660, dialout, "root", "dialout", true, false}
        << "Permission denied: your user joined the group dialout, which may open /dev/ttyUSB0, after this "
           "login began. Log out and in again (or restart the computer): the new group counts from the next "
           "login.";
    QTest::newRow("0600 uucp:uucp")
        << TDeviceAccess{020600, 10, "uucp", "uucp", false, false}
        << "Permission denied: only uucp may open /dev/ttyUSB0. Ask the computer's "
           "administrator to give the serial ports to a group you can join.";
}

void tst_open_failure::accessDenied()
{
    QFETCH(TDeviceAccess, device);
    QFETCH(QString, expected);
    QCOMPARE(ExplainAccessDenied(QStringLiteral("/dev/ttyUSB0"), device), expected);
}

void tst_open_failure::busy_data()
{
    QTest::addColumn<QList<TLockFile>>("locks");
    // %1 is the port, %2 the program holding it, %3 the process a lock file names, %4 that file.
    QTest::addColumn<QString>("expected");

    const QString unknown = "%1 is in use by another program (a terminal program, a modem or GPS service, or "
                            "another copy of this tool). Close that program, then choose the port again.";
    const QString held = "%1 is in use by another program: %2 (process %3). Close that program, then choose "
                         "the port again.";
    const QString ended = "%1 is marked as in use by the lock file %4, but the program that made it (process "
                          "%3) has ended. Remove the lock file with the command below, then choose the port "
                          "again:\nrm %4";
    QTest::newRow("no lock file") << QList<TLockFile>{} << unknown;
    QTest::newRow("Qt's lock file") << QList<TLockFile>{{0, Holder::Self, LockFormat::Qt}} << held;
    QTest::newRow("UUCP lock file") << QList<TLockFile>{{0, Holder::Self, LockFormat::Uucp}} << held;
    QTest::newRow("binary lock file") << QList<TLockFile>{{0, Holder::Self, LockFormat::Binary}} << held;
    QTest::newRow("in the second folder") << QList<TLockFile>{{1, Holder::Self, LockFormat::Qt}} << held;
    QTest::newRow("program ended") << QList<TLockFile>{{0, Holder::Ended, LockFormat::Qt}} << ended;
    QTest::newRow("program ended, UUCP lock file")
        << QList<TLockFile>{{0, Holder::Ended, LockFormat::Uucp}} << ended;
    QTest::newRow("empty lock file")
        << QList<TLockFile>{{0, Holder::Self, LockFormat::Empty}}
        << "%1 is marked as in use by the lock file %4, which names no program (it is empty or damaged, as a "
           "program stopped while writing it leaves it). Remove the lock file with the command below, then "
           "choose the port again:\nrm %4";
    QTest::newRow("an ended program's lock before a live one")
        << QList<TLockFile>{{0, Holder::Ended, LockFormat::Qt}, {1, Holder::Self, LockFormat::Qt}} << held;
}

void tst_open_failure::busy()
{
    QFETCH(QList<TLockFile>, locks);
    QFETCH(QString, expected);
    const QString port = QStringLiteral("/dev/ttyTOLVANE9");
    const qint64 ended = endedProcess();
    QVERIFY(ended > 0);
    QTemporaryDir first;
    QTemporaryDir second;
    const QStringList dirs = {first.path(), second.path()};
    QString lockPath;
    qint64 lockPid = 0;
    for (const TLockFile& lock : locks) {
        const qint64 pid = lock.holder == Holder::Self ? QCoreApplication::applicationPid() : ended;
        QFile file(QDir(dirs.at(lock.dir)).filePath(QStringLiteral("LCK..ttyTOLVANE9")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(lockContent(pid, lock.format)) >= 0);
        if (lockPath.isEmpty() || lock.holder == Holder::Self) {
            lockPath = file.fileName();
            lockPid = pid;
        }
    }
    expected.replace(QLatin1String("%1"), port)
        .replace(QLatin1String("%2"), ownProgramName())
        .replace(QLatin1String("%3"), QString::number(lockPid))
        .replace(QLatin1String("%4"), lockPath);
    QCOMPARE(ExplainBusy(port, dirs, TOpenWording::Window), expected);
}

void tst_open_failure::causeThroughTheRealPort_data()
{
    QTest::addColumn<Setup>("setup");
    // The probe's output: "opened", or the kind of failure and the explanation, where %1 is the port,
    // %2 the program holding it and %3 its process number.
    QTest::addColumn<QString>("expected");

    QTest::newRow("open to all: opens") << Setup::OpenToAll << "opened\n";
    QTest::newRow("group only")
        << Setup::GroupOnly
        << "AccessDenied\nPermission denied: only members of the group dialout may open "
           "%1. Join the group with the command below, then log out and in again (a new "
           "group counts from the next login):\nsudo usermod -aG dialout $USER\n";
    QTest::newRow("root only")
        << Setup::RootOnly
        << "AccessDenied\nPermission denied: only root may open %1. Ask the computer's "
           "administrator to give the serial ports to a group you can join.\n";
    QTest::newRow("held for exclusive use")
        << Setup::HeldExclusively
        << "Busy\n%1 is in use by another program (a terminal program, a modem or GPS service, or another "
           "copy "
           "of this tool). Close that program, then choose the port again.\n";
    QTest::newRow("locked by a lock file")
        << Setup::LockedByLockFile
        << "Busy\n%1 is in use by another program: %2 (process %3). Close that program, then choose the port "
           "again.\n";
    QTest::newRow("locked by a program that has ended")
        << Setup::LockedByEndedProgram
        << "Busy\n%1 is marked as in use by the lock file %4, but the program that made it (process %3) has "
           "ended. Remove the lock file with the command below, then choose the port again:\nsudo rm %4\n";
    // Whoever serves the device (here this test, holding the terminal) is not blamed for the lock file.
    QTest::newRow("locked by an empty lock file")
        << Setup::LockedByEmptyLockFile
        << "Busy\n%1 is marked as in use by the lock file %4, which names no program (it is empty or "
           "damaged, "
           "as a program stopped while writing it leaves it). Remove the lock file with the command below, "
           "then choose the port again:\nsudo rm %4\n";
    QTest::newRow("vanished")
        << Setup::Vanished
        << "NotPresent\n%1 is no longer present: it was unplugged or renamed since the list "
           "was drawn. Plug it in again, or choose another port.\n";
}

void tst_open_failure::causeThroughTheRealPort()
{
    QFETCH(Setup, setup);
    QFETCH(QString, expected);
    if (::geteuid() != 0)
        QSKIP("needs root, to give the device an owner and group and to open it as another user");
    const passwd* nobody = ::getpwnam("nobody");
    const group* dialout = ::getgrnam("dialout");
    if (!nobody || !dialout)
        QSKIP("needs the user nobody and the group dialout");

    PtyPair pty;
    QVERIFY2(pty.isValid(), qPrintable(pty.errorString()));
    QString port = pty.slavePath();
    const QByteArray path = QFile::encodeName(port);
    QCOMPARE(::chown(path.constData(), 0, 0), 0);
    QCOMPARE(::chmod(path.constData(), 0666), 0);

    removeStaleLocks(port);
    int exclusive = -1;
    QString lockPath;
    qint64 lockPid = QCoreApplication::applicationPid();
    QTemporaryDir dir;
    const auto cleanup = qScopeGuard([&] {
        if (exclusive >= 0)
            ::close(exclusive);
        if (!lockPath.isEmpty())
            QFile::remove(lockPath);
    });
    switch (setup) {
    case Setup::OpenToAll:
        break;
    case Setup::GroupOnly:
        QCOMPARE(::chown(path.constData(), 0, dialout->gr_gid), 0);
        QCOMPARE(::chmod(path.constData(), 0660), 0);
        break;
    case Setup::RootOnly:
        QCOMPARE(::chmod(path.constData(), 0600), 0);
        break;
    case Setup::HeldExclusively:
        exclusive = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(exclusive >= 0);
        QCOMPARE(::ioctl(exclusive, TIOCEXCL), 0);
        break;
    case Setup::LockedByLockFile: {
        // The lock file serial libraries write: process number, program, host.
        lockPath = QStringLiteral("/var/lock/LCK..") + port.mid(int(qstrlen("/dev/"))).replace('/', '_');
        QFile lock(lockPath);
        QVERIFY2(lock.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(lockPath));
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QCoreApplication::applicationFilePath().toLocal8Bit() + '\n' +
                   QSysInfo::machineHostName().toLocal8Bit() + '\n');
        break;
    }
    case Setup::LockedByEndedProgram: {
        // Left by a program of root's that ended without unlocking: the probe's user may not remove it.
        lockPid = endedProcess();
        QVERIFY(lockPid > 0);
        lockPath = QDir(DefaultLockDirs().constFirst())
                       .filePath(QStringLiteral("LCK..") + port.mid(int(qstrlen("/dev/"))).replace('/', '_'));
        QFile lock(lockPath);
        QVERIFY2(lock.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(lockPath));
        lock.write(QByteArray::number(lockPid) + "\nended-program\n" +
                   QSysInfo::machineHostName().toLocal8Bit() + '\n');
        break;
    }
    case Setup::LockedByEmptyLockFile: {
        // The device held open by the program serving it, as an emulator holds its terminal.
        exclusive = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(exclusive >= 0);
        lockPath = QDir(DefaultLockDirs().constFirst())
                       .filePath(QStringLiteral("LCK..") + port.mid(int(qstrlen("/dev/"))).replace('/', '_'));
        QFile lock(lockPath);
        QVERIFY2(lock.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(lockPath));
        break;
    }
    case Setup::Vanished:
        // A name that pointed at the device a moment ago, in a folder the probe may look into.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
        port = dir.filePath(QStringLiteral("ttyDECODER"));
        QVERIFY(QFile::link(pty.slavePath(), port));
        QVERIFY(QFile::remove(port));
        break;
    }

    const TProbeResult result = runProbeAs(nobody->pw_uid, nobody->pw_gid, port);
    expected.replace(QLatin1String("%1"), port)
        .replace(QLatin1String("%2"), ownProgramName())
        .replace(QLatin1String("%3"), QString::number(lockPid))
        .replace(QLatin1String("%4"), lockPath);
    QCOMPARE(result.output, expected);
    QCOMPARE(result.exitCode, setup == Setup::OpenToAll ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_open_failure)
#include "tst_open_failure.moc"
