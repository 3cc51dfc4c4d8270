// The decoder layer without a link: payloads of the radio record, antennas and limits; the setup
// file written and read back, its refusals, and the comparison of two setups.

#include "decoder/DecoderSetup.h"
#include "decoder/SetupFile.h"
#include "support/BadSetupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets TRadioSetup be a QTest data column, as radioRecordRead_data adds one and radioRecordRead
// fetches it.
Q_DECLARE_METATYPE(TRadioSetup)

namespace {

// A radio record with each field set away from its default, so the expected payload 03 02 02 05 94
// 01 00 01 03 04 in radioRecordPayload pins where each value goes. The last three bytes are Aux,
// Switch and Target, as the fallback rows in radioRecordRead_data show.
TRadioSetup icomRadio()
{
    TRadioSetup radio;
    radio.Number = 2;
    radio.Type = 2;
    radio.Rate = 5;
    radio.Civ = 0x94;
    radio.Polling = true;
    radio.Aux = 1;
    radio.Switch = 3;
    radio.Target = 4;
    return radio;
}

// A setup with every part present: the radio, twelve antennas and a limit for each band. Tests
// compare loaded and saved setups against a fresh call, so it must give the same setup on every
// call.
TDecoderSetup fullSetup()
{
    TDecoderSetup setup;
    setup.Radio = icomRadio();
    setup.Antennas = TAntennas{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 8};
    // Index 4 is the 40M band (7200 kHz, the decoder side in compareNamesEveryDifference) and
    // index 11 is 6M, left at 0 here.
    const int limits[] = {2000, 3800, 4000, 5450, 7200, 10150, 14350, 18168, 21450, 24990, 29700, 0};
    for (int i = 0; i < Catalogue::BAND_COUNT; ++i)
        setup.LimitsKHz[i] = limits[i];
    setup.Firmware = QStringLiteral("1.07");
    return setup;
}

// Expected payloads are written as hex text, two digits per byte: "051C84" gives the three bytes
// 05 1C 84.
QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A failed read gives a marker rather than an empty array, so a QCOMPARE against a real backup
    // shows what went wrong.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when every byte was written and flushed; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A good backup as an earlier save left it: the file a failed save must not touch.
QByteArray oldBackup()
{
    // The firmware 1.05 and the fixed save time make these bytes differ from anything fullSetup
    // saves, and keep them the same each time this is called for a comparison.
    TDecoderSetup setup = fullSetup();
    setup.Firmware = QStringLiteral("1.05");
    return WriteSetup(setup, QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
}

// Saves in a child process whose files may grow to at most maxBytes, as on a nearly full disk;
// returns the save's error text.
QString saveWithFileSizeLimit(const QString& path, rlim_t maxBytes)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("(no pipe)");
    // The limit is set in a forked child so it binds only the save, not the test process. The
    // error text comes back through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead
        // of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxBytes, maxBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The save runs under the limit, and its error text, empty on success, is sent whole down
        // the pipe.
        const QByteArray error = SaveSetupFile(path, fullSetup()).toUtf8();
        ::write(channel[1], error.constData(), size_t(error.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray error;
    char buffer[512];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(error);
}

// A small file system of its own, mounted for one test and unmounted when it ends.
class TTinyFileSystem
{
public:
    // Mounts a tmpfs of the given size, such as "8k", on the temporary folder. It is tried only as
    // root with a valid folder; otherwise mounted() is false and the test skips.
    explicit TTinyFileSystem(const char* size)
    {
        const QString options = QStringLiteral("size=%1").arg(QLatin1String(size));
        m_mounted = ::geteuid() == 0 && m_dir.isValid() &&
                    ::mount("tolvane-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            options.toLatin1().constData()) == 0;
    }
    // MNT_DETACH unmounts even if something still holds the mount. m_dir is destroyed after this
    // body runs, so the folder is removed only once it is unmounted.
    ~TTinyFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Fills the file system that holds folder until no byte more fits.
void fill(const QString& folder)
{
    // Unbuffered makes each write reach the file system at once, so the first refused write ends
    // its loop.
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    // Big blocks first, then 16 and 1 bytes, so the few bytes left after the last whole block are
    // used up too.
    while (filler.write(block) == block.size()) {
    }
    for (const QByteArray& small : {QByteArray(16, 'x'), QByteArray(1, 'x')}) {
        while (filler.write(small) == small.size()) {
        }
    }
}

} // namespace

class TestSetupFile : public QObject
{
    Q_OBJECT
private slots:
    void radioRecordPayload();
    void radioRecordRead_data();
    void radioRecordRead();
    void antennaAndLimitPayloads();

    void fileRoundTrip_data();
    void fileRoundTrip();
    void handWrittenFileReads();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void fileErrors();

    void failedSaveKeepsOldFile();
    void fullDiskKeepsOldFile();
    void hardLinkedFileIsRefused();
    void sharedFolderLinks_data();
    void sharedFolderLinks();
    void replacedFileKeepsOwnerGroupAndMode_data();
    void replacedFileKeepsOwnerGroupAndMode();
    void readOnlyFileSystem_data();
    void readOnlyFileSystem();
    void targetsThatAreNotFiles_data();
    void targetsThatAreNotFiles();
    void readsPipes();
    void waitForPipeWriterCanBeInterrupted();

    void compareNamesEveryDifference();
};

// The expected bytes start with 03, the lead byte that radioRecordRead_data's "lead 2" row shows a
// record must have.
void TestSetupFile::radioRecordPayload()
{
    QCOMPARE(Payload::radioRecord(icomRadio()), hexBytes("03020205940100010304"));
    // Each value goes in as its low 8 bits: an index of -1 (no item) is FF.
    TRadioSetup none;
    // Only Number, Type and Target leave their defaults. The rest of the expected bytes show the
    // defaults: 00 everywhere except Switch, which is 01.
    none.Number = 0;
    none.Type = -1;
    none.Target = -1;
    QCOMPARE(Payload::radioRecord(none), hexBytes("0300FF0000000000"
                                                  "01FF"));
}

void TestSetupFile::radioRecordRead_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<TRadioSetup>("expected");

    // The accepted row is the exact payload of icomRadio. The rows after it change one byte or the
    // length.
    QTest::newRow("whole record") << hexBytes("03020205940100010304") << true << icomRadio();
    // Radio numbers 0 and 5 are refused while 2 and 4 are read, so the number byte is checked for
    // range.
    QTest::newRow("radio 0") << hexBytes("03000205940100010304") << false << TRadioSetup();
    QTest::newRow("radio 5") << hexBytes("03050205940100010304") << false << TRadioSetup();
    QTest::newRow("lead 2") << hexBytes("02020205940100010304") << false << TRadioSetup();
    // Seven bytes are refused, while eight are read in the last row, with Switch and Target at
    // their defaults.
    QTest::newRow("7 bytes") << hexBytes("03020205940100") << false << TRadioSetup();

    TRadioSetup fallback = icomRadio();
    fallback.Type = 13; // kept as received: the caller decides
    fallback.Aux = 0;
    fallback.Switch = 1;
    fallback.Target = 0;
    // Bytes 05 05 07 for Aux, Switch and Target are out of range and come back as 0, 1 and 0. Type
    // 0D (13) is kept as received.
    QTest::newRow("out of range falls back") << hexBytes("03020D05940100050507") << true << fallback;
    TRadioSetup shortRecord = icomRadio();
    shortRecord.Switch = 1;
    shortRecord.Target = 0;
    QTest::newRow("8 bytes: switch 1, PC App") << hexBytes("0302020594010001") << true << shortRecord;
}

void TestSetupFile::radioRecordRead()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, accepted);
    // Empty when the record is refused, so has_value() must match the row's accepted flag.
    const std::optional<TRadioSetup> radio = Payload::readRadioRecord(record);
    QCOMPARE(radio.has_value(), accepted);
    if (accepted) {
        QFETCH(TRadioSetup, expected);
        QVERIFY(*radio == expected);
    }
}

void TestSetupFile::antennaAndLimitPayloads()
{
    const TAntennas antennas{0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 1, 12};
    // One byte per band in order, twelve in all. An eleven-byte payload is refused on the next
    // lines.
    QCOMPARE(Payload::antennas(antennas), hexBytes("00010203040506070808010C"));
    QVERIFY(Payload::readAntennas(hexBytes("00010203040506070808010C")) == antennas);
    QVERIFY(!Payload::readAntennas(hexBytes("0001020304050607080801")));

    // A band byte, then the kHz as a big-endian 16-bit value: 0x1C84 = 28 × 256 + 132 = 7300.
    QCOMPARE(Payload::limit(5, 7300), hexBytes("051C84"));
    // 0x37B4 = 55 × 256 + 180 = 14260 kHz for band 7.
    const auto limit = Payload::readLimit(hexBytes("0737B4"));
    QVERIFY(limit);
    QCOMPARE(limit->Band, 7);
    QCOMPARE(limit->KHz, 14260);
    // Band byte 0D, band 0 with 7300 kHz, and a two-byte payload are each refused.
    QVERIFY(!Payload::readLimit(hexBytes("0D0001")));
    QVERIFY(!Payload::readLimit(hexBytes("001C84")));
    QVERIFY(!Payload::readLimit(hexBytes("0001")));
}

void TestSetupFile::fileRoundTrip_data()
{
    // A bit mask of the parts kept: 1 radio, 2 antennas, 4 limits. So 7 keeps all three.
    QTest::addColumn<int>("parts");
    QTest::newRow("whole setup") << 7;
    QTest::newRow("radio only") << 1;
    QTest::newRow("antennas only") << 2;
    QTest::newRow("some limits only") << 4;
}

void TestSetupFile::fileRoundTrip()
{
    QFETCH(int, parts);
    TDecoderSetup setup = fullSetup();
    if (!(parts & 1))
        setup.Radio.reset();
    if (!(parts & 2))
        setup.Antennas.reset();
    // With only limits kept, just bands 1 and 4 hold a value. The round trip then has to keep the
    // gaps as gaps rather than filling them.
    if (!(parts & 4))
        setup.LimitsKHz = {};
    else if (parts == 4)
        setup.LimitsKHz = {std::nullopt, 3650, std::nullopt, std::nullopt, 7300};

    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    // An empty string means the save succeeded. The fixed UTC time must come back as the "saved"
    // text checked below.
    QCOMPARE(SaveSetupFile(path, setup, QDateTime(QDate(2026, 12, 12), QTime(14, 3), Qt::UTC)), QString());
    const TSetupReadResult read = LoadSetupFile(path);
    QVERIFY2(read.Setup, qPrintable(read.Error));
    QVERIFY(*read.Setup == setup);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains(R"("saved": "2026-12-12T14:03:00Z")"));
    // The radio type is written by name, "Icom" for Type 2, and appears only when the radio part
    // was saved.
    QCOMPARE(text.contains(R"("type": "Icom")"), bool(parts & 1));
}

void TestSetupFile::handWrittenFileReads()
{
    // Names as the window shows them; civ may be left out for a radio that is not an Icom.
    const QByteArray text = R"j({"format": "tolvane-decoder-setup", "version": 1,
        "radio": {"number": "Radio 4", "type": "Yaesu (FA)", "rate": 4800, "polling": false,
                  "timeout": true, "aux": "Disable", "switch": 4, "target": "Jurm-3"},
        "limits_khz": {"6M": 52000}})j";
    // Traced: "Radio 4" gives Number 4, "Yaesu (FA)" Type 6, rate 4800 Rate 2, "Jurm-3" Target 6.
    // "Disable" leaves Aux at its default 0. The "6M" limit lands at index 11.
    const TSetupReadResult read = ReadSetup(text, QStringLiteral("mine.json"));
    QVERIFY2(read.Setup, qPrintable(read.Error));
    TRadioSetup radio;
    radio.Number = 4;
    radio.Type = 6;
    radio.Rate = 2;
    radio.Timeout = true;
    radio.Switch = 4;
    radio.Target = 6;
    QVERIFY(read.Setup->Radio == radio);
    QVERIFY(!read.Setup->Antennas);
    QCOMPARE(read.Setup->limitCount(), 1);
    QCOMPARE(read.Setup->LimitsKHz[11], std::optional<int>(52000));
    QCOMPARE(DescribeParts(*read.Setup), QString("radio setup, 1 band limit"));
}

void TestSetupFile::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // One row per entry of BadSetupFiles. Each expected phrase must appear somewhere in the error,
    // not the whole text.
    for (const TBadSetupFile& bad : BadSetupFiles())
        QTest::newRow(bad.Name) << bad.Content << bad.Expected;
}

void TestSetupFile::badFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const TSetupReadResult read = ReadSetup(content, QStringLiteral("station.json"));
    QVERIFY(!read.Setup);
    for (const QString& words : expected)
        QVERIFY2(read.Error.contains(words), qPrintable(read.Error));
}

void TestSetupFile::fileErrors()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("none/station.json");
    // A save into a missing folder fails with the full path at the front of the error, and leaves
    // no file behind.
    QVERIFY(SaveSetupFile(missing, fullSetup()).startsWith(missing + ": cannot write"));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(LoadSetupFile(missing).Error.startsWith(missing + ": cannot read"));

    const QString big = dir.filePath("big.json");
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte past SetupFile::MaxFileSize. The expected error shows that limit as 1048576 and
    // names only the file, not its folder.
    file.write(QByteArray(SetupFile::MaxFileSize + 1, ' '));
    file.close();
    QCOMPARE(LoadSetupFile(big).Error, QString("big.json: not a setup file: larger than 1048576 bytes"));
}

void TestSetupFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    QVERIFY(writeFile(path, oldBackup()));

    // The new text is longer than the limit: the write fails part way, after 64 bytes.
    const QString error = saveWithFileSizeLimit(path, 64);
    // The child's write stopped after 64 bytes, yet the old backup is intact. The listing, with
    // hidden and system entries included, shows no leftover file beside it.
    QCOMPARE(error, path + ": cannot write: File too large");
    QCOMPARE(contents(path), oldBackup());
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"station.json"}));
}

void TestSetupFile::fullDiskKeepsOldFile()
{
    // 8k is small enough for fill to use up quickly.
    TTinyFileSystem disk("8k");
    if (!disk.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString path = disk.filePath("station.json");
    QVERIFY(writeFile(path, oldBackup()));
    fill(QFileInfo(path).absolutePath());

    // With no space left, the save fails with ENOSPC's text and the old file keeps its bytes.
    QCOMPARE(SaveSetupFile(path, fullSetup()), path + ": cannot write: No space left on device");
    QCOMPARE(contents(path), oldBackup());
    // Once space is freed, the same save succeeds. The failed attempt left nothing that blocks a
    // later save.
    QVERIFY(QFile::remove(disk.filePath("filler")));
    QCOMPARE(SaveSetupFile(path, fullSetup()), QString());
    QVERIFY(*LoadSetupFile(path).Setup == fullSetup());
}

void TestSetupFile::hardLinkedFileIsRefused()
{
    // Renamed over, the other name would silently keep the old text; written in place, a stop part
    // way would leave both half old, half new. Neither happens: the save is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    const QString otherName = dir.filePath("yesterday.json");
    QVERIFY(writeFile(path, oldBackup()));
    // A second name for the same inode, which the save must notice and refuse.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()) == 0);

    QCOMPARE(SaveSetupFile(path, fullSetup()),
             path + ": cannot write: it has another name (a hard link) that would keep the old text; save "
                    "under another name, or remove the other name first");
    QCOMPARE(contents(path), oldBackup());
    QCOMPARE(contents(otherName), oldBackup());
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"station.json", "yesterday.json"}));
}

void TestSetupFile::sharedFolderLinks_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<bool>("folderNobodys");
    QTest::addColumn<bool>("linkNobodys");
    QTest::addColumn<bool>("followed");
    // The system's own rule for links in shared folders such as /tmp.
    QTest::newRow("another user's link in a sticky shared folder") << uint(01777) << false << true << false;
    QTest::newRow("the folder owner's link") << uint(01777) << true << true << true;
    QTest::newRow("own link in another user's shared folder") << uint(01777) << true << false << true;
    QTest::newRow("another user's link, folder not sticky") << uint(0777) << false << true << true;
    QTest::newRow("another user's link, folder not writable by all") << uint(01775) << false << true << true;
}

// Root saving to station.json in a shared folder where another user left a link by that name to
// one of root's files: following it would hand that user the power to overwrite any file.
void TestSetupFile::sharedFolderLinks()
{
    QFETCH(uint, folderMode);
    QFETCH(bool, folderNobodys);
    QFETCH(bool, linkNobodys);
    QFETCH(bool, followed);
    const passwd* nobody = ::getpwnam("nobody");
    // Only root can give the folder and the link to nobody.
    if (::geteuid() != 0 || !nobody)
        QSKIP("needs root and the user nobody");
    QTemporaryDir dir;
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkdir(shared));
    const QByteArray sharedName = QFile::encodeName(shared);
    QCOMPARE(::chmod(sharedName.constData(), folderMode), 0);
    QCOMPARE(::chown(sharedName.constData(), folderNobodys ? nobody->pw_uid : 0, 0), 0);
    const QString target = dir.filePath("precious");
    QVERIFY(writeFile(target, oldBackup()));
    const QString path = shared + "/station.json";
    QVERIFY(QFile::link(target, path));
    // lchown changes the owner of the link itself, not of the root-owned file it points to.
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), linkNobodys ? nobody->pw_uid : 0,
                      linkNobodys ? nobody->pw_gid : 0),
             0);

    const QString error = SaveSetupFile(path, fullSetup());
    if (followed) {
        QCOMPARE(error, QString());
        QVERIFY(*LoadSetupFile(target).Setup == fullSetup());
        return;
    }
    // The refusal names the link's owner, here nobody, and the shared folder.
    QCOMPARE(error, path + ": cannot write: the link " + path +
                        " belongs to nobody and lies in the shared folder " + shared +
                        "; a link there is followed only when it belongs to you or to the folder's owner");
    // The target keeps its old bytes, and the link was not replaced by a regular file.
    QCOMPARE(contents(target), oldBackup());
    QVERIFY(QFileInfo(path).isSymLink());
}

void TestSetupFile::replacedFileKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("nobodys");
    QTest::addColumn<uint>("mode");
    QTest::newRow("another user's file, 0640") << true << uint(0640);
    QTest::newRow("own file, 0604") << false << uint(0604);
}

// Root refreshing a user's backup leaves it that user's, readable to them as before.
void TestSetupFile::replacedFileKeepsOwnerGroupAndMode()
{
    QFETCH(bool, nobodys);
    QFETCH(uint, mode);
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        QSKIP("needs root and the user nobody");
    QTemporaryDir dir;
    const QString path = dir.filePath("station.json");
    QVERIFY(writeFile(path, oldBackup()));
    const QByteArray name = QFile::encodeName(path);
    // Owner, group and mode are set before the save, so they can be compared after it.
    const uid_t uid = nobodys ? nobody->pw_uid : 0;
    const gid_t gid = nobodys ? nobody->pw_gid : 0;
    QCOMPARE(::chown(name.constData(), uid, gid), 0);
    QCOMPARE(::chmod(name.constData(), mode), 0);

    QCOMPARE(SaveSetupFile(path, fullSetup()), QString());
    struct stat after
    {
    };
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid);
    QCOMPARE(after.st_gid, gid);
    // Masking with 07777 compares the permission bits together with the set-id and sticky bits,
    // not just rwx.
    QCOMPARE(uint(after.st_mode & 07777), mode);
    QVERIFY(*LoadSetupFile(path).Setup == fullSetup());

    // A new file gets what the file mask allows, as any program's does.
    const mode_t mask = ::umask(027);
    const QString fresh = dir.filePath("fresh.json");
    QCOMPARE(SaveSetupFile(fresh, fullSetup()), QString());
    ::umask(mask);
    QCOMPARE(QFileInfo(fresh).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup);
}

void TestSetupFile::readOnlyFileSystem_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file") << true;
    QTest::newRow("new file") << false;
}

void TestSetupFile::readOnlyFileSystem()
{
    QFETCH(bool, existing);
    TTinyFileSystem disk("64k");
    if (!disk.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString path = disk.filePath("station.json");
    if (existing)
        QVERIFY(writeFile(path, oldBackup()));
    // Remounts the test's own tmpfs read-only. The folder of path is the mount point itself.
    QCOMPARE(::mount("tolvane-test", QFile::encodeName(QFileInfo(path).absolutePath()).constData(), "tmpfs",
                     MS_REMOUNT | MS_RDONLY, nullptr),
             0);
    QCOMPARE(SaveSetupFile(path, fullSetup()), path + ": cannot write: Read-only file system");
    // The existing file is left in place, and no new file appears when there was none.
    QCOMPARE(QFile::exists(path), existing);
}

void TestSetupFile::targetsThatAreNotFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("FIFO") << "fifo"
                          << "it is a pipe (FIFO), not a regular file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a regular file";
    QTest::newRow("device") << "device"
                            << "it is a device, not a regular file";
    // The error describes what the link leads to, so a link to a FIFO is refused like the FIFO
    // itself.
    QTest::newRow("link to a FIFO") << "link to fifo"
                                    << "it is a pipe (FIFO), not a regular file";
    // An empty error means the save is expected to succeed through the link.
    QTest::newRow("link to a file") << "link to file"
                                    << "";
}

void TestSetupFile::targetsThatAreNotFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    const QByteArray name = QFile::encodeName(target);
    int socketFd = -1;
    // Both "fifo" and "link to fifo" end in "fifo", so both make a FIFO as the target.
    if (kind.endsWith("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == "socket") {
        // Binding makes a socket node at target. The descriptor stays open through the save and is
        // closed just after it.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(target));
        // A file inside lets the test show the folder's contents were left alone.
        QVERIFY(writeFile(target + "/inside", "kept"));
    } else if (kind == "device") {
        // Like /dev/null, without putting the system's own at risk.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
    } else {
        // The "link to file" case: a regular file holding the old backup.
        QVERIFY(writeFile(target, oldBackup()));
    }
    struct stat before
    {
    };
    // stat follows links, so this records the target's inode and mode even when path is a link.
    QVERIFY(::stat(name.constData(), &before) == 0);
    QString path = target;
    // Link kinds save through station.json, a symbolic link to target.
    if (kind.startsWith("link")) {
        path = dir.filePath("station.json");
        QVERIFY(QFile::link(target, path));
    }

    const QString saved = SaveSetupFile(path, fullSetup());
    if (socketFd >= 0)
        ::close(socketFd);
    struct stat after
    {
    };
    QVERIFY(::stat(name.constData(), &after) == 0);
    if (error.isEmpty()) {
        QCOMPARE(saved, QString());
        // A successful save writes through the link: the link stays, and target holds the new
        // setup.
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(*LoadSetupFile(target).Setup == fullSetup());
        return;
    }
    QCOMPARE(saved, path + ": cannot write: " + error + "; choose a file name");
    // Left alone: the same node of the same kind, and no new file beside it.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (kind == "folder")
        QCOMPARE(contents(target + "/inside"), QByteArray("kept"));
    // Two entries for the link cases (target and station.json) and one otherwise, so no temporary
    // file was left.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
             kind.startsWith("link") ? 2 : 1);
}

void TestSetupFile::readsPipes()
{
    // As the shell's "<(cat station.json)" hands it over: a pipe whose writer may already be gone.
    const QByteArray text = WriteSetup(fullSetup(), QDateTime::currentDateTimeUtc());
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    // The whole text goes into the pipe and the write end is closed before loading. The reader
    // then finds data followed by end of file.
    QVERIFY(::write(ends[1], text.constData(), size_t(text.size())) == text.size());
    ::close(ends[1]);
    // A stop callback that never asks to stop. Passing one lets LoadSetupFile read pipes, which it
    // refuses without one, as the last part shows.
    const auto never = [] { return false; };
    // /dev/fd/N opens the same pipe, as the shell's process substitution path does.
    const TSetupReadResult gone = LoadSetupFile(QStringLiteral("/dev/fd/%1").arg(ends[0]), never);
    ::close(ends[0]);
    QVERIFY2(gone.Setup, qPrintable(gone.Error));
    QVERIFY(*gone.Setup == fullSetup());

    // A named pipe whose writer comes after the reader, and writes in two parts.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("station.fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // The writer's open blocks until the reader opens the FIFO. The two writes make the reader
    // keep reading until end of file, not stop at the first chunk.
    std::unique_ptr<QThread> writer(QThread::create([&] {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        const qsizetype half = text.size() / 2;
        ::write(fd, text.constData(), size_t(half));
        ::write(fd, text.constData() + half, size_t(text.size() - half));
        ::close(fd);
    }));
    writer->start();
    const TSetupReadResult later = LoadSetupFile(fifo, never);
    // The load has already returned. This only waits, for up to 30 s, for the writer thread to
    // finish.
    QVERIFY(writer->wait(30000));
    QVERIFY2(later.Setup, qPrintable(later.Error));
    QVERIFY(*later.Setup == fullSetup());

    // A reader that cannot be stopped (the window) is not left waiting for a writer.
    const TSetupReadResult refused = LoadSetupFile(fifo);
    QVERIFY(!refused.Setup);
    QCOMPARE(refused.Error, fifo + ": cannot read: it is a pipe (FIFO), not a regular file");
}

void TestSetupFile::waitForPipeWriterCanBeInterrupted()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("station.fifo");
    const QByteArray name = QFile::encodeName(fifo);
    QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    std::atomic<bool> asked{false};
    std::atomic<bool> stop{false};
    TSetupReadResult read;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        // The callback records that it was called and returns the stop flag. The reader thread's
        // result is read only after wait() returns.
        read = LoadSetupFile(fifo, [&] {
            asked = true;
            return stop.load();
        });
    }));
    reader->start();
    // The reader must be waiting where it can be asked to stop, not blocked in the open.
    const bool waiting = QTest::qWaitFor([&] { return asked.load(); }, 30000);
    // Set only after the reader was seen asking, or after the wait timed out.
    stop = true;
    if (!waiting) {
        // Lets a reader stuck in a blocking open go before failing.
        ::close(::open(name.constData(), O_WRONLY | O_NONBLOCK));
    }
    QVERIFY(reader->wait(30000));
    QVERIFY(waiting);
    // Interrupted marks a stop asked by the caller, with no setup and the "reading interrupted"
    // error.
    QVERIFY(read.Interrupted);
    QVERIFY(!read.Setup);
    QCOMPARE(read.Error, fifo + ": reading interrupted");
}

void TestSetupFile::compareNamesEveryDifference()
{
    const TDecoderSetup decoder = fullSetup();
    TDecoderSetup file;
    // Equal setups give an empty list.
    QVERIFY(CompareSetups(decoder, fullSetup()).isEmpty());

    // Only what the file holds is compared.
    file.LimitsKHz[4] = 7300;
    file.LimitsKHz[6] = 14350;
    // Band 6 holds the same 14350 on both sides and is not listed. The file has no radio or
    // antennas, so those are not compared. Each entry is name, decoder value, file value.
    QCOMPARE(CompareSetups(decoder, file), QList<TSetupDifference>({{"Limit 40M (kHz)", "7200", "7300"}}));

    file = fullSetup();
    file.Radio->Type = 5; // "Yaesu (IF)"
    file.Radio->Civ = 0;
    file.Radio->Switch = 1;
    (*file.Antennas)[11] = 0;
    // The CI-V address shows as two hex digits. Differences come in order: radio fields first,
    // then antennas.
    QCOMPARE(CompareSetups(decoder, file), QList<TSetupDifference>({{"Radio type", "Icom", "Yaesu (IF)"},
                                                                    {"CI-V address", "94", "00"},
                                                                    {"Switch #", "3", "1"},
                                                                    {"Antenna 6M", "8", "0"}}));
    // Between two setups that are not Icom the address does not count.
    TDecoderSetup decoderYaesu = decoder;
    decoderYaesu.Radio->Type = 5;
    // With both at Type 5 the types match and the address is skipped, leaving Switch and Antenna
    // 6M.
    QCOMPARE(CompareSetups(decoderYaesu, file).size(), 2);

    TDecoderSetup unread;
    // A default setup has no radio, so its side reads "(not read)". The radio number comes first.
    QCOMPARE(CompareSetups(unread, file).first(),
             TSetupDifference({"Radio number", "(not read)", "Radio 2"}));
}

QTEST_GUILESS_MAIN(TestSetupFile)
#include "tst_setup_file.moc"
