// Why a real serial port did not open, for each cause this machine can produce: a pseudo-terminal
// given the mode and group of a serial device, held for exclusive use or locked by another
// process, or gone. The port is opened by a probe running as an unprivileged user, since root may
// open any device.

#include "support/PtyPair.h"

#include <QCoreApplication>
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
    Vanished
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

} // namespace

class tst_open_failure : public QObject
{
    Q_OBJECT
private slots:
    void causeThroughTheRealPort_data();
    void causeThroughTheRealPort();
};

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

    int exclusive = -1;
    QString lockPath;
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
        // One left behind by a process that held an earlier terminal of this number is stale.
        QFile::remove(lockPath);
        QFile lock(lockPath);
        QVERIFY2(lock.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(lockPath));
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QCoreApplication::applicationFilePath().toLocal8Bit() + '\n' +
                   QSysInfo::machineHostName().toLocal8Bit() + '\n');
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
        .replace(QLatin1String("%3"), QString::number(QCoreApplication::applicationPid()));
    QCOMPARE(result.output, expected);
    QCOMPARE(result.exitCode, setup == Setup::OpenToAll ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_open_failure)
#include "tst_open_failure.moc"
