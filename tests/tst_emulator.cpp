// The decoder emulator: its protocol model, state file and options in process, then the program
// itself on a pseudo-terminal, and the demo launcher that runs it for the tool.

#include "decoder/MessageCatalogue.h"
#include "emulator/DecoderModel.h"
#include "emulator/EmulatorOptions.h"
#include "emulator/StateFile.h"
#include "emulator/launcher/DemoEmulator.h"
#include "emulator/posix/PtyDevice.h"
#include "link/FrameCodec.h"
#include "support/EmulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <termios.h>
#include <unistd.h>
#include <utility>

using namespace Catalogue;

namespace {

// Default bound for the waits below on lines, sockets and processes; each wait returns as soon as
// its condition holds, so the bound only comes into play when an expectation fails.
constexpr int IoTimeoutMs = 30000;

// A request line as the tool sends it, without the carriage return the model never sees.
QByteArray request(std::uint8_t destination, std::uint8_t command, const QByteArray& payload = {})
{
    // The program tests spell the same requests by hand with the carriage return kept, such as
    // "[R51T03H03]\r" for a ping to 0x51.
    return BuildFrame(destination, command, payload).chopped(1);
}

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// Builds the twelve replies to a limits read, one per band in band order; each carries the band as
// two upper-case hex digits and the limit as four. For example band 10 at 24990 kHz gives "0A619E"
// after "M", and band 5 at 7300 kHz gives "051C84".
QByteArrayList limitFrames(const char* route2, const std::array<std::uint16_t, BAND_COUNT>& limits)
{
    // route2 is spliced in as text, so callers pass the decoder address as two hex digits, such as
    // "51".
    QByteArrayList frames;
    for (int band = 1; band <= BAND_COUNT; ++band) {
        frames << QByteArray("[TAAR01") + route2 + "H00M" +
                      QByteArray::number(band, 16).toUpper().rightJustified(2, '0') +
                      QByteArray::number(limits[band - 1], 16).toUpper().rightJustified(4, '0') + "]\r";
    }
    return frames;
}

// The second reply to the first valid ping of radio 1 at the default firmware, as the replies rows
// expect.
const QByteArray Firmware = "[TCBR0151H00M312E3037]\r";
// Read-radio reply of radio 1 with its factory record; read-limit and defaults tests compare
// against it after resets.
const QByteArray FactoryRadioReply = "[TA8R0151H00M03010104000000000100]\r";
// Read-antennas reply of radio 1 with the factory antenna numbers, one byte per band.
const QByteArray FactoryAntennaReply = "[TA2R0151H00M010202030404050506060708]\r";

// Band lower edges, to check that the simulated radio stays inside the band it reports.
constexpr std::array<int, BAND_COUNT> BandLowKHz = {1800,  3500,  3600,  5330,  7000,  10100,
                                                    14000, 18068, 21000, 24890, 28000, 50000};

// Maps a rate to its termios code; any rate not listed, 57600 included, falls to B57600, so an
// unknown rate is set as 57600 rather than failing.
speed_t speedCode(int rate)
{
    switch (rate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    default:
        return B57600;
    }
}

// The tool's side of the line, opened on the emulator's slave path with plain termios.
class SlaveLine
{
public:
    SlaveLine() = default;
    ~SlaveLine() { close(); }
    SlaveLine(const SlaveLine&) = delete;
    SlaveLine& operator=(const SlaveLine&) = delete;

    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal, and
    // O_NONBLOCK makes reads return EAGAIN, so every wait goes through poll with a deadline. On a
    // failure after the open the descriptor stays open until close or the destructor.
    bool open(const QString& path, int rate)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return false;
        termios settings{};
        if (::tcgetattr(m_fd, &settings) != 0)
            return false;
        ::cfmakeraw(&settings);
        ::tcsetattr(m_fd, TCSANOW, &settings);
        return setRate(rate);
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // A pseudo-terminal carries no real baud rate; the rate is a setting the emulator reads from
    // its master side, which is how it tells a line at the wrong rate.
    bool setRate(int rate)
    {
        termios settings{};
        if (::tcgetattr(m_fd, &settings) != 0)
            return false;
        ::cfsetspeed(&settings, speedCode(rate));
        // cfsetspeed above set input and output rates together.
        return ::tcsetattr(m_fd, TCSANOW, &settings) == 0;
    }
    bool write(const QByteArray& bytes)
    {
        // A short write counts as failure; with O_NONBLOCK a full buffer gives a partial write or
        // -1 instead of blocking.
        return ::write(m_fd, bytes.constData(), bytes.size()) == bytes.size();
    }
    // Reads until count carriage returns have come or the deadline passes.
    QByteArray readFrames(int count, int timeoutMs = IoTimeoutMs)
    {
        // Can return more than count frames, or a partial last frame, when bytes arrive together
        // in one read; callers that need an exact match ask for every frame they expect.
        const QDeadlineTimer deadline(timeoutMs);
        QByteArray got;
        while (got.count('\r') < count && !deadline.hasExpired()) {
            if (!waitReadable(deadline))
                break;
            // readInto is false on end of file or a read error, which ends the wait early with
            // what has come so far.
            if (!readInto(got))
                break;
        }
        return got;
    }
    QByteArray readBytes(qsizetype count, int timeoutMs = IoTimeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        QByteArray got;
        // Stops on the first poll timeout or read failure; the result may be longer than count if
        // one read delivers more.
        while (got.size() < count && !deadline.hasExpired()) {
            if (!waitReadable(deadline) || !readInto(got))
                break;
        }
        return got;
    }
    // What is waiting now, without waiting.
    QByteArray readNow()
    {
        QByteArray got;
        // A single read: with nothing waiting it fails with EAGAIN and the result is empty.
        readInto(got);
        return got;
    }
    // True once the far end has hung up: poll says so or a read fails.
    bool waitHangup(int timeoutMs = IoTimeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            pollfd entry{m_fd, POLLIN, 0};
            // A timeout or an interrupted poll just loops until the deadline; near the end
            // remainingTime is small and poll returns at once.
            if (::poll(&entry, 1, int(deadline.remainingTime())) <= 0)
                continue;
            if (entry.revents & (POLLHUP | POLLERR))
                return true;
            char buffer[256];
            // Data still arriving is read and thrown away so the loop can reach the end of file or
            // error that signals the hang-up.
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // A slave whose master side has closed reports EIO on read rather than a plain end of
            // file, so both count.
            if (n == 0 || (n < 0 && errno == EIO))
                return true;
        }
        return false;
    }

private:
    bool waitReadable(const QDeadlineTimer& deadline)
    {
        pollfd entry{m_fd, POLLIN, 0};
        // False on timeout or poll error, which makes readFrames and readBytes stop waiting.
        return ::poll(&entry, 1, int(deadline.remainingTime())) > 0;
    }
    bool readInto(QByteArray& got)
    {
        char buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, n);
        // EAGAIN means nothing yet and waiting goes on; zero bytes, meaning end of file, or any
        // other error, EINTR included, ends the read loop.
        return n > 0 || (n < 0 && errno == EAGAIN);
    }

    int m_fd = -1;
};

// The tool's side of the emulator served over TCP.
class TcpClient
{
public:
    // name: tcp://ADDRESS:PORT as the emulator printed it.
    bool connectTo(const QString& name)
    {
        const QUrl url(name);
        m_socket.connectToHost(url.host(), quint16(url.port()));
        return m_socket.waitForConnected(IoTimeoutMs);
    }
    bool write(const QByteArray& bytes)
    {
        // write only queues the bytes; waitForBytesWritten pushes them out before the caller
        // expects a reply.
        return m_socket.write(bytes) == bytes.size() && m_socket.waitForBytesWritten(IoTimeoutMs);
    }
    QByteArray readFrames(int count)
    {
        const QDeadlineTimer deadline(IoTimeoutMs);
        // Ends when enough carriage returns have arrived, at the deadline, or when
        // waitForReadyRead fails because the peer closed or time ran out.
        while (m_received.count('\r') < count && !deadline.hasExpired() &&
               m_socket.waitForReadyRead(int(deadline.remainingTime())))
            m_received += m_socket.readAll();
        // Hands over everything received and empties the buffer, so bytes past the counted frames
        // are returned now and not kept for the next call.
        return std::exchange(m_received, {});
    }
    // True once the emulator has closed the connection.
    bool waitClosed()
    {
        // A connection the emulator has already dropped skips the wait.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(IoTimeoutMs);
        // Bytes that came just before the close are kept, so a later readFrames still returns
        // them.
        m_received += m_socket.readAll();
        return m_socket.state() == QAbstractSocket::UnconnectedState;
    }
    void close() { m_socket.disconnectFromHost(); }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

bool processGone(qint64 pid)
{
    // Signal 0 only checks that the process exists; failure for any reason, no such process or no
    // permission, is taken as gone.
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    // A child of nobody may stay a zombie where no init reaps it; it is gone all the same.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The entry vanished between the kill check and the open: the process has been reaped.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The command name sits in parentheses and may itself hold ')', so the last one marks its end;
    // the state letter follows one space later, as in "4711 (emu) Z 1 ...".
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) == "Z";
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name without it fetches with QFETCH.
class tst_emulator : public QObject
{
    Q_OBJECT
private slots:
    // The protocol model.
    void requestParsing_acceptsEveryBuiltFrame();
    void replies_data();
    void replies();
    void repliesDecodeWithTheToolsCodec();
    void firmwareFollowsTheFirstValidPingOnly();
    void writeThenReadBack_data();
    void writeThenReadBack();
    void defaultsResetOnlyTheirPart_data();
    void defaultsResetOnlyTheirPart();
    void writtenRadioNumberMovesTheAddress();
    void bandWalkStaysInsideTheReportedBand();
    void liveTrafficWaitsForAPingAndPausesWhenIdle();
    void civSearchFindsAnAddress();
    void civSearchStopsWhenTheSetupChanges();

    // State file and options.
    void stateText_roundTrip();
    void stateText_missingLinesKeepDefaults();
    void stateText_rejectsBadText_data();
    void stateText_rejectsBadText();
    void stateFile_loadAndSave();
    void options_good_data();
    void options_good();
    void options_bad_data();
    void options_bad();

    // The pseudo-terminal.
    void pty_reportsTheRateSetOnTheSlave();
    void pty_largeWriteArrivesComplete();
    void pty_survivesTheSlaveClosing();

    // The program.
    void program_printsItsPathAndLinks();
    void program_answersAtItsRateOnly();
    void program_badCommandLineExits2_data();
    void program_badCommandLineExits2();
    void program_keepsItsStateBetweenRuns();
    void program_stopsWhenItsInputCloses();
    void program_stopsOnSignalAndRemovesLink();
    void program_stopsWhenItsParentDies();
    void program_answers_data();
    void program_answers();
    void program_dropAndGarble();
    void program_silentAfter();
    void program_hangupAfter();
    void program_silentAfterBandData();
    void program_hangupAtRequest();
    void program_servesOneToolAtATimeOverTcp();
    void program_tcpHangupClosesTheConnection();
    void program_tcpPortInUse();

    // The demo launcher.
    void demo_startsAndStopsTheEmulator();
    void demo_reportsWhyItCannotStart();
};

// ---- protocol model ----

void tst_emulator::requestParsing_acceptsEveryBuiltFrame()
{
    // Whatever the tool's codec builds, the decoder reads back unchanged.
    for (int size = 0; size <= RADIO_RECORD_SIZE + 2; ++size) {
        // The pattern gives each size a different byte sequence that runs through high byte
        // values; sizes go two past a radio record so the largest request payloads are covered.
        QByteArray payload;
        for (int i = 0; i < size; ++i)
            payload.append(char((i * 37 + size * 11) & 0xFF));
        // Destinations cover both byte extremes as well as 0x50 and an ordinary decoder address.
        for (std::uint8_t destination : {0x00, 0x50, 0x54, 0xFF}) {
            const std::optional<TRequest> parsed = ParseRequest(request(destination, 0xA5, payload));
            QVERIFY(parsed);
            QCOMPARE(parsed->Destination, destination);
            QCOMPARE(parsed->Command, std::uint8_t(0xA5));
            QCOMPARE(parsed->Payload, payload);
        }
    }
}

void tst_emulator::replies_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QByteArrayList>("expected");

    using V = TDecoderModel::TVerdict;
    // Verdicts are stored as int because the test data columns use int.
    const int answered = int(V::Answered);
    const int ignored = int(V::Ignored);
    const int other = int(V::NotForUs);
    const int noise = int(V::NotARequest);

    // A ping to the decoder's own address gets two replies: command 87 with route 01 and the
    // address, echoing the ping byte, then the firmware frame.
    QTest::newRow("ping") << 1 << request(0x51, CMD_PING, hex("03")) << answered
                          << QByteArrayList{"[T87R0151H00M03]\r", Firmware};
    // 0x50 reaches the decoder whatever its radio number, and the reply still names its own
    // address, 51.
    QTest::newRow("ping to 50 hex, answered from 51") << 1 << request(0x50, CMD_PING, hex("03")) << answered
                                                      << QByteArrayList{"[T87R0151H00M03]\r", Firmware};
    // The address is 0x50 plus the radio number, so radio 4 answers at 0x54 and puts 54 in its
    // replies.
    QTest::newRow("radio 4 at 54") << 4 << request(0x54, CMD_PING, hex("03")) << answered
                                   << QByteArrayList{"[T87R0154H00M03]\r", "[TCBR0154H00M312E3037]\r"};
    QTest::newRow("ping to another decoder")
        << 1 << request(0x52, CMD_PING, hex("03")) << other << QByteArrayList{};
    // A ping must carry exactly the one byte 03; a different byte or no payload is a request for
    // this decoder that it ignores, not noise.
    QTest::newRow("ping with a wrong byte")
        << 1 << request(0x51, CMD_PING, hex("04")) << ignored << QByteArrayList{};
    QTest::newRow("ping without payload") << 1 << request(0x51, CMD_PING) << ignored << QByteArrayList{};

    QTest::newRow("read radio") << 1 << request(0x51, CMD_READ_RADIO) << answered
                                << QByteArrayList{FactoryRadioReply};
    // The second byte of the record is the radio number, 02 here against 01 in FactoryRadioReply.
    QTest::newRow("read radio, record names radio 2")
        << 2 << request(0x52, CMD_READ_RADIO) << answered
        << QByteArrayList{"[TA8R0152H00M03020104000000000100]\r"};
    QTest::newRow("read radio with a payload")
        << 1 << request(0x51, CMD_READ_RADIO, hex("00")) << ignored << QByteArrayList{};
    QTest::newRow("read antennas") << 1 << request(0x51, CMD_READ_ANTENNAS) << answered
                                   << QByteArrayList{FactoryAntennaReply};
    // Twelve frames, one per band, with band 1 first; the listed values are the factory limits, as
    // writeThenReadBack confirms through Factory::limitsKHz.
    QTest::newRow("read limits: twelve frames, band order")
        << 1 << request(0x51, CMD_READ_LIMITS, hex("00")) << answered
        << limitFrames("51", {2000, 4000, 4000, 5450, 7300, 10150, 14350, 18168, 21450, 24990, 29700, 54000});
    QTest::newRow("read limits with a wrong byte")
        << 1 << request(0x51, CMD_READ_LIMITS, hex("01")) << ignored << QByteArrayList{};

    // Payload band then limit, big-endian: 05 then 0x1C84 is 7300 kHz for band 5; the confirmation
    // carries no payload.
    QTest::newRow("write limit") << 1 << request(0x51, CMD_WRITE_LIMIT, hex("051C84")) << answered
                                 << QByteArrayList{"[TABR0151H00]\r"};
    // Bands outside 1 to 12 are ignored, and so is a payload without both limit bytes.
    QTest::newRow("write limit for band 0")
        << 1 << request(0x51, CMD_WRITE_LIMIT, hex("001C84")) << ignored << QByteArrayList{};
    QTest::newRow("write limit for band 13")
        << 1 << request(0x51, CMD_WRITE_LIMIT, hex("0D1C84")) << ignored << QByteArrayList{};
    QTest::newRow("write limit, short")
        << 1 << request(0x51, CMD_WRITE_LIMIT, hex("051C")) << ignored << QByteArrayList{};
    // One antenna byte per band, so exactly twelve; eleven are ignored.
    QTest::newRow("write antennas") << 1 << request(0x51, CMD_WRITE_ANTENNAS, hex("080706050403020108070605"))
                                    << answered << QByteArrayList{"[TA3R0151H00]\r"};
    QTest::newRow("write antennas, 11 bytes")
        << 1 << request(0x51, CMD_WRITE_ANTENNAS, hex("0807060504030201080706")) << ignored
        << QByteArrayList{};
    // The radio record is exactly ten bytes; nine and eleven are both ignored.
    QTest::newRow("write radio") << 1 << request(0x51, CMD_WRITE_RADIO, hex("03010204000101020301"))
                                 << answered << QByteArrayList{"[TA9R0151H00]\r"};
    QTest::newRow("write radio, 9 bytes")
        << 1 << request(0x51, CMD_WRITE_RADIO, hex("030102040001010203")) << ignored << QByteArrayList{};
    QTest::newRow("write radio, 11 bytes")
        << 1 << request(0x51, CMD_WRITE_RADIO, hex("0301020400010102030100")) << ignored << QByteArrayList{};

    // Defaults take one code, 01 radio, 02 antennas, 05 limits, echoed in the confirmation; any
    // other code, 03 here, is ignored.
    QTest::newRow("defaults radio") << 1 << request(0x51, CMD_DEFAULTS, hex("01")) << answered
                                    << QByteArrayList{"[TA1R0151H00M01]\r"};
    QTest::newRow("defaults antennas")
        << 1 << request(0x51, CMD_DEFAULTS, hex("02")) << answered << QByteArrayList{"[TA1R0151H00M02]\r"};
    QTest::newRow("defaults limits") << 1 << request(0x51, CMD_DEFAULTS, hex("05")) << answered
                                     << QByteArrayList{"[TA1R0151H00M05]\r"};
    QTest::newRow("defaults of nothing known")
        << 1 << request(0x51, CMD_DEFAULTS, hex("03")) << ignored << QByteArrayList{};
    QTest::newRow("unknown code") << 1 << request(0x51, 0x55) << ignored << QByteArrayList{};

    // The ignored bytes and the unfinished "[R5" before the real frame are passed over, and the
    // frame is answered as a ping.
    QTest::newRow("noise in front of a frame") << 1 << QByteArray("\x7f~~[R5[R51T03H03]") << answered
                                               << QByteArrayList{"[T87R0151H00M03]\r", Firmware};
    // Anything that is not a well-formed request is NotARequest, unlike a well-formed request the
    // decoder declines, which is Ignored.
    QTest::newRow("empty line") << 1 << QByteArray() << noise << QByteArrayList{};
    QTest::newRow("a reply, not a request")
        << 1 << QByteArray("[T87R0151H00M03]") << noise << QByteArrayList{};
    // Tags and hex digits must be upper case, the payload must have an even number of digits, and
    // the bracket must close the line.
    QTest::newRow("lower-case tags") << 1 << QByteArray("[R51t03h03]") << noise << QByteArrayList{};
    QTest::newRow("lower-case digits") << 1 << QByteArray("[R51T0aH]") << noise << QByteArrayList{};
    QTest::newRow("odd payload digits") << 1 << QByteArray("[R51T03H0]") << noise << QByteArrayList{};
    QTest::newRow("no closing bracket") << 1 << QByteArray("[R51T03H03") << noise << QByteArrayList{};
    QTest::newRow("junk after the frame") << 1 << QByteArray("[R51T03H03]x") << noise << QByteArrayList{};
}

void tst_emulator::replies()
{
    QFETCH(int, radio);
    QFETCH(QByteArray, line);
    QFETCH(int, verdict);
    QFETCH(QByteArrayList, expected);

    // A new model per row, so each ping here is the model's first and brings the firmware frame.
    TDecoderModel model(radio, TEmulatorOptions::DefaultFirmware);
    const TDecoderModel::TResult result = model.handleRequest(line);
    QCOMPARE(int(result.Verdict), verdict);
    QCOMPARE(result.Replies, expected);
}

void tst_emulator::repliesDecodeWithTheToolsCodec()
{
    TDecoderModel model(3, "2.00b");
    const TDecoderModel::TResult result = model.handleRequest(request(0x53, CMD_PING, hex("03")));
    QCOMPARE(result.Replies.size(), 2);
    TNetPacket packet;
    // The tool's parser reads the line without its carriage return, the same form request() hands
    // the model.
    QVERIFY(ParseLine(result.Replies[0].chopped(1), packet));
    QCOMPARE(packet, (TNetPacket{RPL_PING, 0x01, 0x53, 0x00, hex("03")}));
    // Every bit of ROUTE_MASK is set in the address the reply names, 0x53 for radio 3.
    QCOMPARE(packet.Route2 & ROUTE_MASK, ROUTE_MASK);
    QVERIFY(ParseLine(result.Replies[1].chopped(1), packet));
    QCOMPARE(packet.Command, RPL_FIRMWARE);
    QCOMPARE(packet.Payload, QByteArray("2.00b"));
}

void tst_emulator::firmwareFollowsTheFirstValidPingOnly()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    // A ping with a wrong byte is ignored and does not count as the first ping.
    QCOMPARE(model.handleRequest(request(0x51, CMD_PING, hex("04"))).Replies, QByteArrayList{});
    // A read before any valid ping gets its reply alone, without a firmware frame.
    QCOMPARE(model.handleRequest(request(0x51, CMD_READ_RADIO)).Replies, QByteArrayList{FactoryRadioReply});
    QCOMPARE(model.handleRequest(request(0x51, CMD_PING, hex("03"))).Replies,
             (QByteArrayList{"[T87R0151H00M03]\r", Firmware}));
    // Only the first valid ping brings the firmware frame; later pings, even to 0x50, get the ping
    // reply alone.
    QCOMPARE(model.handleRequest(request(0x50, CMD_PING, hex("03"))).Replies,
             QByteArrayList{"[T87R0151H00M03]\r"});
}

void tst_emulator::writeThenReadBack_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("radio record") << request(0x51, CMD_WRITE_RADIO, hex("03010702010100030406"))
                                  << request(0x51, CMD_READ_RADIO)
                                  << QByteArrayList{"[TA8R0151H00M03010702010100030406]\r"};
    QTest::newRow("antennas") << request(0x51, CMD_WRITE_ANTENNAS, hex("000102030405060708000102"))
                              << request(0x51, CMD_READ_ANTENNAS)
                              << QByteArrayList{"[TA2R0151H00M000102030405060708000102]\r"};
    std::array<std::uint16_t, BAND_COUNT> limits = Factory::limitsKHz();
    // 7250 kHz is 0x1C52, the limit in the write below for band 5.
    limits[4] = 7250;
    QTest::newRow("limit of 40 m") << request(0x51, CMD_WRITE_LIMIT, hex("051C52"))
                                   << request(0x51, CMD_READ_LIMITS, hex("00")) << limitFrames("51", limits);
    limits = Factory::limitsKHz();
    // 0xFFFF, the largest value the two limit bytes can carry, is stored and read back intact.
    limits[11] = 65535;
    QTest::newRow("largest limit of 6 m")
        << request(0x51, CMD_WRITE_LIMIT, hex("0CFFFF")) << request(0x51, CMD_READ_LIMITS, hex("00"))
        << limitFrames("51", limits);
}

void tst_emulator::writeThenReadBack()
{
    QFETCH(QByteArray, write);
    QFETCH(QByteArray, read);
    QFETCH(QByteArrayList, expected);

    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    // The changed flag starts clear, is set by a write, and takeConfigChanged clears it; a read
    // leaves it clear.
    QVERIFY(!model.takeConfigChanged());
    QCOMPARE(model.handleRequest(write).Replies.size(), 1);
    QVERIFY(model.takeConfigChanged());
    QVERIFY(!model.takeConfigChanged());
    QCOMPARE(model.handleRequest(read).Replies, expected);
    QVERIFY(!model.takeConfigChanged());
}

void tst_emulator::defaultsResetOnlyTheirPart_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("radio") << int(DEFAULTS_RADIO);
    QTest::newRow("antennas") << int(DEFAULTS_ANTENNAS);
    QTest::newRow("limits") << int(DEFAULTS_LIMITS);
}

void tst_emulator::defaultsResetOnlyTheirPart()
{
    QFETCH(int, what);

    TDecoderModel model(2, TEmulatorOptions::DefaultFirmware);
    // All three parts are edited first, band 1's limit to 0x07D1, 2001 kHz, so a defaults request
    // that reset too much would show.
    model.handleRequest(request(0x52, CMD_WRITE_RADIO, hex("03020304000101020301")));
    model.handleRequest(request(0x52, CMD_WRITE_ANTENNAS, hex("080808080808080808080808")));
    model.handleRequest(request(0x52, CMD_WRITE_LIMIT, hex("0107D1")));
    const TDecoderConfig edited = model.config();
    // Clearing the flag here lets the check below see that the defaults request alone set it
    // again.
    QVERIFY(model.takeConfigChanged());

    const QByteArrayList replies =
        model.handleRequest(request(0x52, CMD_DEFAULTS, QByteArray(1, char(what)))).Replies;
    QCOMPARE(replies.size(), 1);
    QVERIFY(model.takeConfigChanged());

    // Radio 2's factory values, matching the model's radio number.
    const TDecoderConfig factory = Factory::config(2);
    QCOMPARE(model.config().Radio, what == DEFAULTS_RADIO ? factory.Radio : edited.Radio);
    QCOMPARE(model.config().Antennas, what == DEFAULTS_ANTENNAS ? factory.Antennas : edited.Antennas);
    QCOMPARE(model.config().LimitsKHz, what == DEFAULTS_LIMITS ? factory.LimitsKHz : edited.LimitsKHz);
}

void tst_emulator::writtenRadioNumberMovesTheAddress()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    // The confirmation comes from the address the request reached; the decoder then moves.
    QCOMPARE(model.handleRequest(request(0x51, CMD_WRITE_RADIO, hex("03030104000000000100"))).Replies,
             QByteArrayList{"[TA9R0151H00]\r"});
    // The written record names radio 3, so the address becomes 0x50 + 3.
    QCOMPARE(model.address(), std::uint8_t(0x53));
    // The old address now belongs to another decoder.
    QCOMPARE(int(model.handleRequest(request(0x51, CMD_READ_RADIO)).Verdict),
             int(TDecoderModel::TVerdict::NotForUs));
    QCOMPARE(model.handleRequest(request(0x53, CMD_READ_RADIO)).Replies,
             QByteArrayList{"[TA8R0153H00M03030104000000000100]\r"});
    // 0x50 still reaches the decoder, and replies carry the new address 0x53.
    QCOMPARE(model.handleRequest(request(0x50, CMD_READ_ANTENNAS)).Replies,
             QByteArrayList{"[TA2R0153H00M010202030404050506060708]\r"});

    // "Undefined" is stored, but the decoder keeps an address it can answer at.
    model.handleRequest(request(0x53, CMD_WRITE_RADIO, hex("03000104000000000100")));
    QCOMPARE(model.address(), std::uint8_t(0x53));

    // The defaults confirmation still comes from 0x53; the factory record names radio 1, so the
    // decoder then moves back to 0x51.
    QCOMPARE(model.handleRequest(request(0x53, CMD_DEFAULTS, hex("01"))).Replies,
             QByteArrayList{"[TA1R0153H00M01]\r"});
    QCOMPARE(model.address(), std::uint8_t(0x51));
    QCOMPARE(model.handleRequest(request(0x51, CMD_READ_RADIO)).Replies, QByteArrayList{FactoryRadioReply});
}

void tst_emulator::bandWalkStaysInsideTheReportedBand()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    // Live traffic starts only after a valid ping.
    model.handleRequest(request(0x51, CMD_PING, hex("03")));
    std::set<int> bands;
    int previousBand = 0;
    int previousFrequency = 0;
    // One full walk: WalkStepsPerBand frames for each of the twelve bands.
    const int steps = BAND_COUNT * TDecoderModel::WalkStepsPerBand;
    for (int step = 0; step < steps; ++step) {
        // Live traffic pauses after IdleSteps steps without a request, so a ping every IdleSteps -
        // 1 steps keeps it going for the whole walk.
        if (step % (TDecoderModel::IdleSteps - 1) == 0)
            model.handleRequest(request(0x51, CMD_PING, hex("03")));
        const QByteArrayList frames = model.liveStep();
        QCOMPARE(frames.size(), 1);
        TNetPacket packet;
        QVERIFY(ParseLine(frames[0].chopped(1), packet));
        QCOMPARE(packet.Command, RPL_BAND_DATA);
        QCOMPARE(packet.Route2, std::uint8_t(0x51));
        // Band data here has exactly BAND_DATA_MIN_SIZE bytes, with bytes 0, 2 and 3 always zero.
        QCOMPARE(packet.Payload.size(), BAND_DATA_MIN_SIZE);
        QCOMPARE(packet.Payload[0], '\0');
        QCOMPARE(packet.Payload[2], '\0');
        QCOMPARE(packet.Payload[3], '\0');
        const int band = std::uint8_t(packet.Payload[BAND_DATA_BAND]);
        // The frequency is big-endian across two bytes: high 0x1B and low 0x58 give 7000 kHz, the
        // lower edge of band 5.
        const int frequency = std::uint8_t(packet.Payload[BAND_DATA_FREQ_HIGH]) << 8 |
                              std::uint8_t(packet.Payload[BAND_DATA_FREQ_LOW]);
        QVERIFY2(isValidBand(band), qPrintable(QString::number(band)));
        // Each frequency lies between the band's lower edge and its factory upper limit,
        // inclusive.
        QVERIFY2(frequency >= BandLowKHz[band - 1] && frequency <= Factory::limitsKHz()[band - 1],
                 qPrintable(QStringLiteral("%1 kHz on band %2").arg(frequency).arg(band)));
        // The radio tunes up within a band, then moves to the next one.
        if (band == previousBand)
            QVERIFY(frequency > previousFrequency);
        else
            QVERIFY(band == previousBand + 1 || (previousBand == 0 && band == 1));
        previousBand = band;
        previousFrequency = frequency;
        bands.insert(band);
    }
    QCOMPARE(int(bands.size()), BAND_COUNT);
    // And round again.
    model.handleRequest(request(0x51, CMD_PING, hex("03")));
    TNetPacket packet;
    QVERIFY(ParseLine(model.liveStep().value(0).chopped(1), packet));
    QCOMPARE(int(packet.Payload[BAND_DATA_BAND]), 1);
}

void tst_emulator::liveTrafficWaitsForAPingAndPausesWhenIdle()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    // A read and a ping with the wrong byte do not start live traffic.
    model.handleRequest(request(0x51, CMD_READ_RADIO));
    model.handleRequest(request(0x51, CMD_PING, hex("04")));
    QCOMPARE(model.liveStep(), QByteArrayList{});

    model.handleRequest(request(0x51, CMD_PING, hex("03")));
    // After the ping, exactly IdleSteps steps give a frame each, then live traffic pauses.
    for (int step = 0; step < TDecoderModel::IdleSteps; ++step)
        QCOMPARE(model.liveStep().size(), 1);
    QCOMPARE(model.liveStep(), QByteArrayList{});
    // A request for another decoder is not a listener for this one.
    model.handleRequest(request(0x52, CMD_PING, hex("03")));
    QCOMPARE(model.liveStep(), QByteArrayList{});
    model.handleRequest(request(0x50, CMD_READ_ANTENNAS));
    QCOMPARE(model.liveStep().size(), 1);
}

void tst_emulator::civSearchFindsAnAddress()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    model.handleRequest(request(0x51, CMD_PING, hex("03")));
    QCOMPARE(model.liveStep().size(), 1);
    // The third byte 02 with FF at RR_CIV starts a search, as civSearchStopsWhenTheSetupChanges
    // also shows.
    model.handleRequest(request(0x51, CMD_WRITE_RADIO, hex("03010204FF0000000100")));
    QVERIFY(model.takeConfigChanged());

    // The search starts on the next step: the band data frame plus a TC8 frame.
    QByteArrayList frames = model.liveStep();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[1], QByteArray("[TC8R0151H00]\r"));
    // Counting the starting step, CivSearchSteps steps go by with band data only and no config
    // change.
    for (int step = 1; step < TDecoderModel::CivSearchSteps; ++step)
        QCOMPARE(model.liveStep().size(), 1);
    QVERIFY(!model.takeConfigChanged());
    // The next step adds the TC9 frame carrying the found address and stores it in RR_CIV, which
    // sets the changed flag.
    frames = model.liveStep();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[1], QByteArray("[TC9R0151H00M94]\r"));
    QVERIFY(model.takeConfigChanged());
    QCOMPARE(model.config().Radio[RR_CIV], TDecoderModel::CivFoundAddress);
    // The read reply carries CivFoundAddress, the 94 in the TC9 frame, in the record's fifth byte.
    QCOMPARE(model.handleRequest(request(0x51, CMD_READ_RADIO)).Replies,
             QByteArrayList{"[TA8R0151H00M03010204940000000100]\r"});
    // Found once; a fixed address starts no new search.
    for (int step = 0; step < TDecoderModel::IdleSteps - 1; ++step)
        QCOMPARE(model.liveStep().size(), 1);
}

void tst_emulator::civSearchStopsWhenTheSetupChanges()
{
    TDecoderModel model(1, TEmulatorOptions::DefaultFirmware);
    model.handleRequest(request(0x51, CMD_PING, hex("03")));
    // An Icom with a fixed address, and a Kenwood with FF, start no search.
    model.handleRequest(request(0x51, CMD_WRITE_RADIO, hex("03010204940000000100")));
    // Each setup here yields a single frame per step: no search frame.
    QCOMPARE(model.liveStep().size(), 1);
    model.handleRequest(request(0x51, CMD_WRITE_RADIO, hex("03010304FF0000000100")));
    QCOMPARE(model.liveStep().size(), 1);

    model.handleRequest(request(0x51, CMD_WRITE_RADIO, hex("03010204FF0000000100")));
    QCOMPARE(model.liveStep().size(), 2);
    // Defaults mid-search end it: no step in the loop sends a search frame, and the record returns
    // to factory.
    model.handleRequest(request(0x51, CMD_DEFAULTS, hex("01")));
    for (int step = 0; step < TDecoderModel::CivSearchSteps + 2; ++step)
        QCOMPARE(model.liveStep().size(), 1);
    QCOMPARE(model.config().Radio, Factory::radio(1));
}

// ---- state file and options ----

void tst_emulator::stateText_roundTrip()
{
    TDecoderConfig config = Factory::config(3);
    // Radio bytes include FF and antennas 255, limits 0, 1 and 65535, so the byte and 16-bit
    // extremes round-trip.
    config.Radio = {3, 3, 2, 6, 0xFF, 1, 1, 4, 4, 6};
    config.Antennas = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255, 0, 1};
    config.LimitsKHz = {0, 1, 65535, 4000, 7300, 10150, 14350, 18168, 21450, 24990, 29700, 54000};

    const QByteArray text = FormatState(config);
    // Readable by a person, not just by us.
    QVERIFY2(text.contains("radio 03 03 02 06 FF 01 01 04 04 06\n"), text.constData());
    QVERIFY2(text.contains("antennas 0 1 2 3 4 5 6 7 8 255 0 1\n"), text.constData());
    QVERIFY2(text.contains("limits 0 1 65535 4000 "), text.constData());

    QString error;
    // Radio 1's defaults differ from the config written, so the comparison proves every part came
    // from the text.
    QCOMPARE(ParseState(text, Factory::config(1), error), config);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_emulator::stateText_missingLinesKeepDefaults()
{
    QString error;
    const TDecoderConfig parsed =
        ParseState("# edited by hand\n\n  antennas 8 7 6 5 4 3 2 1 8 7 6 5  \r\n", Factory::config(2), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(parsed.Radio, Factory::radio(2));
    QCOMPARE(parsed.LimitsKHz, Factory::limitsKHz());
    QCOMPARE(parsed.Antennas, (std::array<std::uint8_t, BAND_COUNT>{8, 7, 6, 5, 4, 3, 2, 1, 8, 7, 6, 5}));
}

void tst_emulator::stateText_rejectsBadText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    // Messages start with the line number, counted from 1, comment lines included.
    QTest::newRow("unknown entry") << QByteArray("colour blue\n") << "line 1: unknown entry \"colour\"";
    QTest::newRow("radio too short") << QByteArray("radio 03 01 01 04 00 00 00 00 01\n")
                                     << "line 1: radio needs";
    QTest::newRow("radio not hex") << QByteArray("radio 03 01 01 04 00 00 00 00 01 0G\n") << "radio needs";
    QTest::newRow("radio byte too big")
        << QByteArray("radio 03 01 01 04 00 00 00 00 01 100\n") << "radio needs";
    QTest::newRow("antenna negative")
        << QByteArray("#\nantennas 1 2 2 3 4 4 5 5 6 6 7 -8\n") << "line 2: antennas needs";
    QTest::newRow("antenna 256") << QByteArray("antennas 1 2 2 3 4 4 5 5 6 6 7 256\n") << "antennas needs";
    QTest::newRow("limit too big")
        << QByteArray("limits 2000 4000 4000 5450 7300 10150 14350 18168 21450 24990 29700 65536\n")
        << "limits needs";
    QTest::newRow("limits too many")
        << QByteArray("limits 2000 4000 4000 5450 7300 10150 14350 18168 21450 24990 29700 54000 1\n")
        << "limits needs";
    // The first line alone is valid, yet the check below expects the defaults back whole.
    QTest::newRow("given twice") << QByteArray("antennas 1 1 1 1 1 1 1 1 1 1 1 1\n"
                                               "antennas 2 2 2 2 2 2 2 2 2 2 2 2\n")
                                 << "line 2: \"antennas\" given twice";
    QTest::newRow("binary junk") << QByteArray("\x01\x02\xff\n", 4) << "unknown entry";
}

void tst_emulator::stateText_rejectsBadText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);

    QString error;
    const TDecoderConfig defaults = Factory::config(1);
    // On any error the result is the defaults unchanged, with nothing taken from the good lines
    // before the bad one.
    QCOMPARE(ParseState(text, defaults, error), defaults);
    QVERIFY2(error.contains(message), qPrintable(error));
}

void tst_emulator::stateFile_loadAndSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("decoder.state"));
    const TDecoderConfig defaults = Factory::config(1);

    TStateLoadResult loaded = LoadStateFile(path, defaults);
    // No file yet is its own status, not a failure, and the defaults come back.
    QCOMPARE(loaded.Status, TStateLoad::Missing);
    QCOMPARE(loaded.Config, defaults);

    TDecoderConfig edited = defaults;
    edited.LimitsKHz[0] = 1999;
    // An empty string means the save worked.
    QCOMPARE(SaveStateFile(path, edited), QString());
    loaded = LoadStateFile(path, defaults);
    QCOMPARE(loaded.Status, TStateLoad::Loaded);
    QCOMPARE(loaded.Config, edited);
    // The save replaced the file as a whole and left nothing else behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("decoder.state")});

    // Loading a path that is a directory fails with a message saying so.
    loaded = LoadStateFile(dir.path(), defaults);
    QCOMPARE(loaded.Status, TStateLoad::Failed);
    QVERIFY2(loaded.Error.contains(QLatin1String("directory")), qPrintable(loaded.Error));

    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("limits 1 2 3\n");
    bad.close();
    loaded = LoadStateFile(path, defaults);
    QCOMPARE(loaded.Status, TStateLoad::Failed);
    // Parse errors name the file path and the line.
    QVERIFY2(loaded.Error.contains(path) && loaded.Error.contains(QLatin1String("line 1")),
             qPrintable(loaded.Error));

    const QString error = SaveStateFile(dir.filePath(QStringLiteral("no/such/dir/state")), edited);
    QVERIFY2(error.contains(QLatin1String("cannot write state file")), qPrintable(error));
}

void tst_emulator::options_good_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    // With no arguments: rate 19200, radio 1, firmware 1.07, no faults, no link and no state path.
    QTest::newRow("defaults") << QStringList{}
                              << QStringList{"rate=19200", "radio=1",  "firmware=1.07", "delay=0",
                                             "drop=0",     "garble=0", "link=",         "state="};
    QTest::newRow("slowest rate") << QStringList{"--rate", "1200"} << QStringList{"rate=1200"};
    QTest::newRow("fastest rate, inline value") << QStringList{"--rate=57600"} << QStringList{"rate=57600"};
    QTest::newRow("radio and firmware") << QStringList{"--radio", "4", "--firmware", "2.10 beta"}
                                        << QStringList{"radio=4", "firmware=2.10 beta"};
    QTest::newRow("paths") << QStringList{"--link", "/tmp/x", "--state=/tmp/s"}
                           << QStringList{"link=/tmp/x", "state=/tmp/s"};
    QTest::newRow("flags") << QStringList{"--quiet-live", "--trace", "--split"}
                           << QStringList{"quiet", "trace", "split"};
    QTest::newRow("faults") << QStringList{"--delay-ms", "250", "--drop", "10", "--garble=100", "--seed", "7"}
                            << QStringList{"delay=250", "drop=10", "garble=100", "seed=7"};
    QTest::newRow("seconds, fractions allowed") << QStringList{"--silent-after", "0.5", "--hangup-after", "3"}
                                                << QStringList{"silent=0.5", "hangup=3"};
    QTest::newRow("counts") << QStringList{"--silent-after-band-data", "3", "--hangup-at-request=2"}
                            << QStringList{"silent band data=3", "hangup request=2"};
    QTest::newRow("help") << QStringList{"--help"} << QStringList{"help"};
    QTest::newRow("help, short") << QStringList{"-h"} << QStringList{"help"};
    // A repeated option is parsed each time and the last value stays.
    QTest::newRow("repeated, the last wins")
        << QStringList{"--rate", "1200", "--radio=3", "--rate=57600"} << QStringList{"rate=57600", "radio=3"};
    // An option that takes a value takes the next argument even if it starts with dashes, so
    // "--trace" here becomes the state path.
    QTest::newRow("value that starts with a dash")
        << QStringList{"--link", "-x", "--state", "--trace"} << QStringList{"link=-x", "state=--trace"};
    QTest::newRow("tcp, any free port")
        << QStringList{"--tcp", "127.0.0.1:0"} << QStringList{"tcp=127.0.0.1:0"};
    // The brackets are stripped: the address itself prints as "::1".
    QTest::newRow("tcp, IPv6 in brackets") << QStringList{"--tcp=[::1]:7001"} << QStringList{"tcp=::1:7001"};
}

void tst_emulator::options_good()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    const TOptionsResult result = ParseEmulatorOptions(arguments);
    QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));
    const TEmulatorOptions& o = result.Options;
    // Each set option is rendered as "name=value"; optional values and flags appear only when set.
    QStringList seen;
    seen << QStringLiteral("rate=%1").arg(o.Rate) << QStringLiteral("radio=%1").arg(o.Radio)
         << QStringLiteral("firmware=%1").arg(QString::fromLatin1(o.Firmware))
         << QStringLiteral("delay=%1").arg(o.DelayMs) << QStringLiteral("link=%1").arg(o.LinkPath)
         << QStringLiteral("state=%1").arg(o.StatePath) << QStringLiteral("drop=%1").arg(o.DropPercent)
         << QStringLiteral("garble=%1").arg(o.GarblePercent);
    if (o.QuietLive)
        seen << QStringLiteral("quiet");
    if (o.Trace)
        seen << QStringLiteral("trace");
    if (o.Split)
        seen << QStringLiteral("split");
    if (o.Help)
        seen << QStringLiteral("help");
    if (o.Seed)
        seen << QStringLiteral("seed=%1").arg(*o.Seed);
    if (o.SilentAfterSeconds)
        seen << QStringLiteral("silent=%1").arg(*o.SilentAfterSeconds);
    if (o.HangupAfterSeconds)
        seen << QStringLiteral("hangup=%1").arg(*o.HangupAfterSeconds);
    if (o.SilentAfterBandData)
        seen << QStringLiteral("silent band data=%1").arg(*o.SilentAfterBandData);
    if (o.HangupAtRequest)
        seen << QStringLiteral("hangup request=%1").arg(*o.HangupAtRequest);
    if (o.Tcp)
        seen << QStringLiteral("tcp=%1:%2").arg(o.Tcp->Address.toString()).arg(o.Tcp->Port);
    // Only the listed entries are checked; anything else in seen is left free.
    for (const QString& entry : expected)
        QVERIFY2(seen.contains(entry), qPrintable(seen.join(QLatin1String(", ")) + " lacks " + entry));
}

void tst_emulator::options_bad_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Messages quote the argument exactly as typed, bare words included.
    QTest::newRow("unknown") << QStringList{"--colour"} << "unknown option \"--colour\"";
    QTest::newRow("bare word") << QStringList{"19200"} << "unknown option \"19200\"";
    QTest::newRow("rate not one of the seven")
        << QStringList{"--rate", "115200"} << "bad value \"115200\" for --rate";
    QTest::newRow("rate not a number")
        << QStringList{"--rate", "fast"} << "for --rate: expected one of 1200,";
    QTest::newRow("rate missing") << QStringList{"--rate"} << "--rate needs a value";
    QTest::newRow("value missing after others")
        << QStringList{"--trace", "--radio", "2", "--drop"} << "--drop needs a value";
    // Parsing stops at the first bad value, so the later bad rate never shows.
    QTest::newRow("first bad value as typed")
        << QStringList{"--radio", "9", "--rate", "300"} << "bad value \"9\" for --radio";
    // A later repeat is still checked, even after a good value.
    QTest::newRow("repeated, a later value bad")
        << QStringList{"--rate", "1200", "--rate", "300"} << "bad value \"300\" for --rate";
    QTest::newRow("unknown, as typed")
        << QStringList{"--trace", "-colour=red"} << "unknown option \"-colour=red\"";
    QTest::newRow("word after the options") << QStringList{"--trace", "extra"} << "unknown option \"extra\"";
    QTest::newRow("radio 0") << QStringList{"--radio", "0"} << "for --radio: expected 1 to 4";
    QTest::newRow("radio 5") << QStringList{"--radio=5"} << "for --radio";
    QTest::newRow("firmware empty") << QStringList{"--firmware", ""} << "for --firmware";
    QTest::newRow("firmware too long")
        << QStringList{"--firmware", QString(33, QLatin1Char('x'))} << "for --firmware";
    QTest::newRow("firmware not ASCII")
        << QStringList{"--firmware", QString::fromUtf8("1.0\xc3\xa9")} << "for --firmware";
    QTest::newRow("delay negative") << QStringList{"--delay-ms", "-1"} << "for --delay-ms";
    QTest::newRow("delay huge") << QStringList{"--delay-ms", "600000"} << "for --delay-ms";
    QTest::newRow("drop over 100") << QStringList{"--drop", "101"} << "for --drop: expected a percentage";
    QTest::newRow("garble fraction") << QStringList{"--garble", "2.5"} << "for --garble";
    QTest::newRow("seed negative") << QStringList{"--seed", "-3"} << "for --seed";
    QTest::newRow("silent negative") << QStringList{"--silent-after", "-1"} << "for --silent-after";
    QTest::newRow("hangup not a number") << QStringList{"--hangup-after", "soon"} << "for --hangup-after";
    QTest::newRow("hangup infinite") << QStringList{"--hangup-after", "inf"} << "for --hangup-after";
    QTest::newRow("band data count 0")
        << QStringList{"--silent-after-band-data", "0"} << "for --silent-after-band-data: expected 1 to";
    QTest::newRow("request count not a number")
        << QStringList{"--hangup-at-request", "soon"} << "for --hangup-at-request";
    QTest::newRow("flag with a value") << QStringList{"--split=yes"} << "--split takes no value";
    QTest::newRow("flag with a value among others")
        << QStringList{"--rate", "1200", "--trace=1", "--split"} << "--trace takes no value";
    QTest::newRow("empty state path") << QStringList{"--state="} << "for --state";
    QTest::newRow("tcp host name") << QStringList{"--tcp", "localhost:7001"}
                                   << "for --tcp: expected ADDRESS:PORT";
    QTest::newRow("tcp without port") << QStringList{"--tcp", "127.0.0.1"} << "for --tcp";
    QTest::newRow("tcp port empty") << QStringList{"--tcp", "127.0.0.1:"} << "for --tcp";
    QTest::newRow("tcp port too big") << QStringList{"--tcp", "127.0.0.1:65536"} << "for --tcp";
    QTest::newRow("tcp IPv6 without brackets") << QStringList{"--tcp", "::1:7001"} << "for --tcp";
    QTest::newRow("tcp IPv4 in brackets") << QStringList{"--tcp", "[127.0.0.1]:7001"} << "for --tcp";
    // --tcp and --link cannot be used together.
    QTest::newRow("tcp and link") << QStringList{"--tcp", "127.0.0.1:0", "--link", "/tmp/x"}
                                  << "--link names a pseudo-terminal";
}

void tst_emulator::options_bad()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const TOptionsResult result = ParseEmulatorOptions(arguments);
    QVERIFY2(result.Error.contains(message), qPrintable(result.Error));
}

// ---- pseudo-terminal ----

void tst_emulator::pty_reportsTheRateSetOnTheSlave()
{
    TPtyDevice pty;
    // An empty string means the pseudo-terminal opened.
    QCOMPARE(pty.open(), QString());
    QVERIFY(QFileInfo(pty.slavePath()).exists());
    SlaveLine line;
    QVERIFY(line.open(pty.slavePath(), 1200));
    // Each rate name is set on the slave side and must be read back the same from the master side.
    for (const char* name : RadioRateNames) {
        const int rate = QByteArray(name).toInt();
        QVERIFY(line.setRate(rate));
        QCOMPARE(pty.lineRate(), std::optional<int>(rate));
    }
}

void tst_emulator::pty_largeWriteArrivesComplete()
{
    TPtyDevice pty;
    QCOMPARE(pty.open(), QString());
    SlaveLine line;
    QVERIFY(line.open(pty.slavePath(), 19200));

    // The 23-byte period shows any lost, doubled or reordered chunk in the comparison below.
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data.append(char('A' + i % 23));
    // send queues the data; flush below is called again as the slave drains, until all of it has
    // arrived.
    pty.send(data);
    QByteArray got;
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (got.size() < data.size() && !deadline.hasExpired()) {
        QVERIFY(pty.flush());
        // Short 50 ms reads let the loop return to flush often.
        got += line.readBytes(data.size() - got.size(), 50);
    }
    QCOMPARE(got.size(), data.size());
    QVERIFY(got == data);
    // Nothing stays queued once everything has arrived.
    QVERIFY(!pty.hasPending());
}

void tst_emulator::pty_survivesTheSlaveClosing()
{
    TPtyDevice pty;
    QCOMPARE(pty.open(), QString());
    {
        // The first slave closes when this block ends, right after writing.
        SlaveLine first;
        QVERIFY(first.open(pty.slavePath(), 9600));
        QVERIFY(first.write("[R51T03H03]\r"));
    }
    bool ok = false;
    QByteArray got;
    const QDeadlineTimer deadline(IoTimeoutMs);
    while (!got.contains('\r') && !deadline.hasExpired()) {
        // Waits up to 50 ms for the master to become readable, then reads what is there.
        pollfd entry{pty.masterFd(), POLLIN, 0};
        ::poll(&entry, 1, 50);
        got += pty.readAvailable(ok);
        QVERIFY(ok);
    }
    QCOMPARE(got, QByteArray("[R51T03H03]\r"));
    // The tool closed its port: the master reads nothing, but no error, and a reopen works.
    pty.readAvailable(ok);
    QVERIFY(ok);
    SlaveLine second;
    QVERIFY(second.open(pty.slavePath(), 9600));
    pty.send("[T87R0151H00M03]\r");
    QCOMPARE(second.readFrames(1), QByteArray("[T87R0151H00M03]\r"));
}

// ---- the program ----

void tst_emulator::program_printsItsPathAndLinks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttyDECODER"));
    // A stale link from a crashed run is replaced.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent"), link));

    EmulatorProcess emu;
    QVERIFY2(emu.start({"--link", link}), qPrintable(emu.errorString()));
    QVERIFY(emu.path().startsWith(QLatin1String("/dev/")));
    QVERIFY(QFileInfo(emu.path()).exists());
    // The link is made to point at the slave path the emulator printed.
    QCOMPARE(QFileInfo(link).symLinkTarget(), emu.path());

    // The port opens by the link as well.
    SlaveLine line;
    QVERIFY(line.open(link, 19200));
    QVERIFY(line.write("[R51T03H03]\r"));
    QCOMPARE(line.readFrames(2), QByteArray("[T87R0151H00M03]\r") + Firmware);
}

void tst_emulator::program_answersAtItsRateOnly()
{
    EmulatorProcess emu;
    // --quiet-live keeps band data off the line, so only replies to requests arrive.
    QVERIFY2(emu.start({"--rate", "38400", "--quiet-live", "--radio", "2"}), qPrintable(emu.errorString()));
    SlaveLine line;
    QVERIFY(line.open(emu.path(), 9600));
    QVERIFY(line.write("[R52T03H03]\r"));
    // A request at the wrong rate leaves a "skip rate" trace line with the rate seen, and no
    // answer.
    QTRY_COMPARE_WITH_TIMEOUT(emu.traceLines(QStringLiteral("skip")), QStringList{"skip rate 9600"},
                              IoTimeoutMs);
    QVERIFY(line.setRate(57600));
    QVERIFY(line.write("[R52T03H03]\r"));
    QTRY_COMPARE_WITH_TIMEOUT(emu.traceLines(QStringLiteral("skip")).size(), 2, IoTimeoutMs);
    QCOMPARE(emu.traceLines(QStringLiteral("skip")).last(), QStringLiteral("skip rate 57600"));

    QVERIFY(line.setRate(38400));
    QVERIFY(line.write("[R52T03H03]\r"));
    // Had it answered the pings above, those answers would come first.
    QCOMPARE(line.readFrames(2), QByteArray("[T87R0152H00M03]\r[TCBR0152H00M312E3037]\r"));
    QCOMPARE(emu.requestLog(), QStringList{"03"});
    // Nothing else follows the two replies.
    QVERIFY(line.readNow().isEmpty());
}

void tst_emulator::program_badCommandLineExits2_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("stateText");
    QTest::addColumn<QString>("message");

    // "@state" and "@dir" stand for paths in a temporary directory and are filled in below.
    QTest::newRow("unknown option") << QStringList{"--fast"} << QByteArray() << "unknown option \"--fast\"";
    QTest::newRow("bad rate") << QStringList{"--rate", "300"} << QByteArray()
                              << "bad value \"300\" for --rate";
    QTest::newRow("bad state file") << QStringList{"--state", "@state"} << QByteArray("limits 1 2\n")
                                    << "bad state file";
    QTest::newRow("state file is a directory")
        << QStringList{"--state", "@dir"} << QByteArray() << "it is a directory";
    QTest::newRow("state file cannot be made")
        << QStringList{"--state", "@dir/no/such/state"} << QByteArray() << "cannot write state file";
    // The state file is made with content "x", and --link then names it, a regular file.
    QTest::newRow("link over a real file")
        << QStringList{"--link", "@state"} << QByteArray("x") << "not a link";
}

void tst_emulator::program_badCommandLineExits2()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, stateText);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("state"));
    // The file is made only for rows that give text.
    if (!stateText.isEmpty()) {
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stateText);
    }
    for (QString& argument : arguments) {
        argument.replace(QLatin1String("@state"), state);
        argument.replace(QLatin1String("@dir"), dir.path());
    }

    QProcess process;
    process.start(QStringLiteral(TOLVANE_EMULATOR_PATH), arguments);
    QVERIFY(process.waitForFinished(IoTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), ExitUsage);
    // A usage failure prints nothing on standard output, only a prefixed message on standard
    // error.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(error.startsWith(QLatin1String("tolvane-emulator: ")) && error.contains(message),
             qPrintable(error));
    // A file it refused is left as it was.
    if (!stateText.isEmpty()) {
        QFile file(state);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stateText);
    }
}

void tst_emulator::program_keepsItsStateBetweenRuns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("demo.state"));
    {
        EmulatorProcess emu;
        QVERIFY2(emu.start({"--state", state, "--quiet-live"}), qPrintable(emu.errorString()));
        // A first run writes the factory state at once.
        QVERIFY(QFileInfo::exists(state));
        SlaveLine line;
        QVERIFY(line.open(emu.path(), 19200));
        // Two requests in one write: 1C sets band 5 to 0x1C52, 7250 kHz, and 09 writes twelve
        // antennas.
        QVERIFY(line.write("[R51T1CH051C52]\r[R51T09H080706050403020108070605]\r"));
        // Confirmations come in request order: AB for the limit, A3 for the antennas.
        QCOMPARE(line.readFrames(2), QByteArray("[TABR0151H00]\r[TA3R0151H00]\r"));
    }
    // The file is read after the first run's object has gone out of scope, and must hold both
    // edits.
    QFile file(state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("antennas 8 7 6 5 4 3 2 1 8 7 6 5\n"), text.constData());
    QVERIFY2(text.contains("limits 2000 4000 4000 5450 7250 "), text.constData());

    EmulatorProcess again;
    QVERIFY2(again.start({"--state", state, "--quiet-live"}), qPrintable(again.errorString()));
    SlaveLine line;
    QVERIFY(line.open(again.path(), 19200));
    // 0A reads the antennas back in the second run, showing it started from the saved state, not
    // the factory.
    QVERIFY(line.write("[R51T0AH]\r"));
    QCOMPARE(line.readFrames(1), QByteArray("[TA2R0151H00M080706050403020108070605]\r"));
}

void tst_emulator::program_stopsWhenItsInputCloses()
{
    EmulatorProcess emu;
    QVERIFY2(emu.start(), qPrintable(emu.errorString()));
    // Closing the emulator's standard input must end it with exit code 0 and a "stdin closed"
    // trace line.
    emu.closeInput();
    QVERIFY(emu.waitForFinished(IoTimeoutMs));
    QCOMPARE(emu.exitStatus(), QProcess::NormalExit);
    QCOMPARE(emu.exitCode(), 0);
    QVERIFY(emu.traceLines().contains(QStringLiteral("stdin closed")));
}

void tst_emulator::program_stopsOnSignalAndRemovesLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttyDECODER"));
    QProcess process;
    // Standard input from /dev/null is not a pipe: it does not stop the emulator.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(TOLVANE_EMULATOR_PATH), {"--link", link});
    QVERIFY(process.waitForStarted(IoTimeoutMs));
    // The first output line shows that start-up is done, so the link exists by the time it is
    // checked.
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), IoTimeoutMs);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(process.state(), QProcess::Running);

    // On Unix terminate sends SIGTERM; the emulator must exit normally with code 0 and remove its
    // link.
    process.terminate();
    QVERIFY(process.waitForFinished(IoTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void tst_emulator::program_stopsWhenItsParentDies()
{
    // The shell starts the emulator in the background with standard input from /dev/null, so only
    // the parent-death signal can stop it when the shell is killed.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", "\"$0\" --trace & echo pid $!; wait", QStringLiteral(TOLVANE_EMULATOR_PATH)});
    QVERIFY(shell.waitForStarted(IoTimeoutMs));
    qint64 pid = 0;
    bool havePath = false;
    const QDeadlineTimer deadline(IoTimeoutMs);
    // Reads shell output until both the pid line and the emulator's /dev/ path line have come,
    // which means the emulator is running.
    while ((pid == 0 || !havePath) && !deadline.hasExpired()) {
        if (!shell.canReadLine() && !shell.waitForReadyRead(int(deadline.remainingTime())))
            break;
        while (shell.canReadLine()) {
            const QByteArray line = shell.readLine().trimmed();
            if (line.startsWith("pid "))
                pid = line.mid(4).toLongLong();
            else if (line.startsWith("/dev/"))
                havePath = true;
        }
    }
    QVERIFY(pid > 0);
    QVERIFY(havePath);
    QVERIFY(!processGone(pid));

    // kill sends SIGKILL to the shell alone; the emulator then has to go by itself.
    shell.kill();
    QVERIFY(shell.waitForFinished(IoTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), IoTimeoutMs);
}

// What the program sends for requests written to it at 19200, with options that shape its output.
void tst_emulator::program_answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("requests");
    QTest::addColumn<QByteArray>("expected");
    // Only the start of what it sends is known: live traffic goes on.
    QTest::addColumn<bool>("prefixOnly");

    // The third frame is cut off in the expected bytes because its band data varies; the firmware
    // frame differs from Firmware because of --firmware.
    QTest::newRow("live traffic after the first ping")
        << QStringList{"--firmware", "9.99"} << QByteArray("[R51T03H03]\r")
        << QByteArray("[T87R0151H00M03]\r[TCBR0151H00M392E3939]\r[T13R0151H00M0001") << true;
    // With --split the reply bytes go out in several writes, yet the twelve limit frames must
    // arrive intact.
    QTest::newRow("split writes still make frames")
        << QStringList{"--split", "--quiet-live"} << QByteArray("[R51T1BH00]\r")
        << limitFrames("51", Factory::limitsKHz()).join() << false;
    // A delay on replies must not reorder them: radio, antennas, then the limits defaults
    // confirmation.
    QTest::newRow("a delay keeps the order")
        << QStringList{"--delay-ms", "200", "--quiet-live"}
        << QByteArray("[R51T07H]\r[R51T0AH]\r[R51T08H05]\r")
        << FactoryRadioReply + FactoryAntennaReply + "[TA1R0151H00M05]\r" << false;
}

void tst_emulator::program_answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, requests);
    QFETCH(QByteArray, expected);
    QFETCH(bool, prefixOnly);

    EmulatorProcess emu;
    QVERIFY2(emu.start(arguments), qPrintable(emu.errorString()));
    SlaveLine line;
    QVERIFY(line.open(emu.path(), 19200));
    QVERIFY(line.write(requests));
    // For a prefix one more frame is awaited, so the cut-off live frame has fully arrived before
    // the comparison.
    const QByteArray got = line.readFrames(int(expected.count('\r')) + (prefixOnly ? 1 : 0), IoTimeoutMs);
    if (prefixOnly)
        QVERIFY2(got.startsWith(expected), got.constData());
    else
        QCOMPARE(got, expected);
}

void tst_emulator::program_dropAndGarble()
{
    {
        EmulatorProcess emu;
        // --drop 100 drops every reply; a "drop A8" trace line shows the read-radio reply was made
        // and not sent.
        QVERIFY2(emu.start({"--drop", "100", "--quiet-live"}), qPrintable(emu.errorString()));
        SlaveLine line;
        QVERIFY(line.open(emu.path(), 19200));
        QVERIFY(line.write("[R51T07H]\r"));
        QTRY_VERIFY_WITH_TIMEOUT(emu.traceLines().contains(QStringLiteral("drop A8")), IoTimeoutMs);
        QVERIFY(line.readNow().isEmpty());
    }
    {
        EmulatorProcess emu;
        // A fixed seed makes the garbling repeatable from run to run.
        QVERIFY2(emu.start({"--garble", "100", "--seed", "1", "--quiet-live"}),
                 qPrintable(emu.errorString()));
        SlaveLine line;
        QVERIFY(line.open(emu.path(), 19200));
        QVERIFY(line.write("[R51T07H]\r"));
        const QByteArray got = line.readBytes(FactoryRadioReply.size());
        QCOMPARE(got.size(), FactoryRadioReply.size());
        // At 100 percent garble every byte differs from the true reply, while the length stays the
        // same.
        for (int i = 0; i < got.size(); ++i)
            QVERIFY(got[i] != FactoryRadioReply[i]);
    }
}

void tst_emulator::program_silentAfter()
{
    EmulatorProcess emu;
    // --silent-after 0 goes silent at once: a "silent" trace line comes before any tool opens the
    // line.
    QVERIFY2(emu.start({"--silent-after", "0", "--quiet-live"}), qPrintable(emu.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(emu.traceLines().contains(QStringLiteral("silent")), IoTimeoutMs);
    SlaveLine line;
    QVERIFY(line.open(emu.path(), 19200));
    QVERIFY(line.write("[R51T03H03]\r"));
    // A silent emulator reads requests and skips them, leaving a "skip silent" trace line, and
    // keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(emu.traceLines().contains(QStringLiteral("skip silent")), IoTimeoutMs);
    QVERIFY(line.readNow().isEmpty());
    QVERIFY(emu.isRunning());
}

void tst_emulator::program_hangupAfter()
{
    // Not before its time, however late it comes on a loaded machine; what the tool's end of the
    // line sees is checked with the counted hang-up, which cannot come before the line is open.
    QElapsedTimer clock;
    clock.start();
    EmulatorProcess emu;
    QVERIFY2(emu.start({"--hangup-after", "0.5", "--quiet-live"}), qPrintable(emu.errorString()));
    QVERIFY(emu.waitForFinished(IoTimeoutMs));
    QVERIFY(clock.elapsed() >= 500);
    QCOMPARE(emu.exitCode(), 0);
    QVERIFY(emu.traceLines().contains(QStringLiteral("hangup")));
}

void tst_emulator::program_silentAfterBandData()
{
    EmulatorProcess emu;
    QVERIFY2(emu.start({"--silent-after-band-data", "2"}), qPrintable(emu.errorString()));
    SlaveLine line;
    QVERIFY(line.open(emu.path(), 19200));
    QVERIFY(line.write("[R51T03H03]\r"));
    // The ping's answer and the firmware version, then band data.
    const QByteArray got = line.readFrames(4, IoTimeoutMs);
    QVERIFY2(got.startsWith("[T87R0151H00M03]\r[TCBR0151H00M312E3037]\r[T13R0151H00M"), got.constData());
    QCOMPARE(got.count("[T13R"), 2);
    QVERIFY(line.write("[R51T03H03]\r"));
    QTRY_VERIFY_WITH_TIMEOUT(emu.traceLines().contains(QStringLiteral("skip silent")), IoTimeoutMs);
    // Silent from the second band data frame on: nothing sent after it, the ping unanswered.
    const QStringList trace = emu.traceLines();
    const qsizetype silentAt = trace.indexOf(QStringLiteral("silent"));
    QVERIFY2(silentAt > 0, qPrintable(trace.join(" | ")));
    // Trace lines before "silent" hold exactly two band data transmissions, 13 being the band data
    // command.
    QCOMPARE(trace.mid(0, silentAt).filter(QStringLiteral("tx 13")).size(), 2);
    // From "silent" on, nothing at all is transmitted.
    QCOMPARE(trace.mid(silentAt).filter(QStringLiteral("tx ")), QStringList());
    QVERIFY(line.readNow().isEmpty());
}

void tst_emulator::program_hangupAtRequest()
{
    EmulatorProcess emu;
    QVERIFY2(emu.start({"--hangup-at-request", "2", "--quiet-live"}), qPrintable(emu.errorString()));
    SlaveLine line;
    QVERIFY(line.open(emu.path(), 19200));
    // Noise is not a request; the first request is answered.
    QVERIFY(line.write("hello\r[R51T03H03]\r"));
    QCOMPARE(line.readFrames(2, IoTimeoutMs), QByteArray("[T87R0151H00M03]\r[TCBR0151H00M312E3037]\r"));
    QVERIFY(emu.isRunning());
    // The second is not: the line goes dead instead.
    QVERIFY(line.write("[R51T07H]\r"));
    QVERIFY(line.waitHangup());
    QVERIFY(emu.waitForFinished(IoTimeoutMs));
    QCOMPARE(emu.exitCode(), 0);
    // The request log holds only the ping; the request that triggered the hang-up is not there.
    QCOMPARE(emu.requestLog(), QStringList{"03"});
    QVERIFY(emu.traceLines().contains(QStringLiteral("hangup")));
}

void tst_emulator::program_servesOneToolAtATimeOverTcp()
{
    EmulatorProcess emu;
    // Port 0 lets the system pick a free port, which the emulator prints as part of its path.
    QVERIFY2(emu.start({"--tcp", "127.0.0.1:0", "--quiet-live", "--rate", "57600"}),
             qPrintable(emu.errorString()));
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("^tcp://127\\.0\\.0\\.1:(\\d+)$")).match(emu.path());
    QVERIFY2(name.hasMatch(), qPrintable(emu.path()));
    QVERIFY(name.captured(1).toInt() > 0);

    // The bytes carry no rate: whatever the tool set, the decoder answers.
    TcpClient first;
    QVERIFY(first.connectTo(emu.path()));
    QVERIFY(first.write("[R51T03H03]\r"));
    QCOMPARE(first.readFrames(2), QByteArray("[T87R0151H00M03]\r") + Firmware);

    // A second program finds the port taken; the first keeps it.
    TcpClient second;
    // The connection itself succeeds, and the emulator then closes it while the first client is
    // still being served.
    QVERIFY(second.connectTo(emu.path()));
    QVERIFY(second.waitClosed());
    QVERIFY(first.write("[R51T07H]\r"));
    QCOMPARE(first.readFrames(1), FactoryRadioReply);

    // Once the first lets go, the next one is served.
    first.close();
    QVERIFY(first.waitClosed());
    // It may still be seeing the first one out: a refused attempt is tried again.
    bool served = false;
    for (const QDeadlineTimer deadline(IoTimeoutMs); !served && !deadline.hasExpired();) {
        TcpClient next;
        served = next.connectTo(emu.path()) && next.write("[R51T07H]\r") &&
                 next.readFrames(1) == FactoryRadioReply;
    }
    QVERIFY(served);
    // Exactly three requests were served in all, so the turned-away connection left none in the
    // log.
    QCOMPARE(emu.requestLog(), QStringList({"03", "07", "07"}));
}

void tst_emulator::program_tcpHangupClosesTheConnection()
{
    EmulatorProcess emu;
    // --hangup-after 1 must close the TCP connection and end the emulator with exit code 0.
    QVERIFY2(emu.start({"--tcp", "127.0.0.1:0", "--hangup-after", "1", "--quiet-live"}),
             qPrintable(emu.errorString()));
    TcpClient client;
    QVERIFY(client.connectTo(emu.path()));
    QVERIFY(client.waitClosed());
    QVERIFY(emu.waitForFinished(IoTimeoutMs));
    QCOMPARE(emu.exitCode(), 0);
    QVERIFY(emu.traceLines().contains(QStringLiteral("hangup")));
}

void tst_emulator::program_tcpPortInUse()
{
    EmulatorProcess holder;
    QVERIFY2(holder.start({"--tcp", "127.0.0.1:0"}), qPrintable(holder.errorString()));
    const QString endpoint = QUrl(holder.path()).authority();

    QProcess second;
    second.start(QStringLiteral(TOLVANE_EMULATOR_PATH), {"--tcp", endpoint});
    QVERIFY(second.waitForFinished(IoTimeoutMs));
    // A port in use is a failure at run time, exit code 1, with only an error line on standard
    // error.
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(error.startsWith(QLatin1String("tolvane-emulator: cannot listen on 127.0.0.1 port ")),
             qPrintable(error));
}

// ---- demo launcher ----

void tst_emulator::demo_startsAndStopsTheEmulator()
{
    qint64 pid = 0;
    {
        // The demo launcher starts the same emulator binary the program tests run.
        TDemoEmulator demo(QStringLiteral(TOLVANE_EMULATOR_PATH));
        QVERIFY2(demo.start({"--quiet-live"}), qPrintable(demo.errorString()));
        QVERIFY(demo.isRunning());
        pid = demo.processId();
        QVERIFY(pid > 0);
        SlaveLine line;
        // portName is the slave path the emulator printed, opened here like any tool port.
        QVERIFY(line.open(demo.portName(), 19200));
        QVERIFY(line.write("[R51T03H03]\r"));
        QCOMPARE(line.readFrames(2), QByteArray("[T87R0151H00M03]\r") + Firmware);
    }
    // Checked once, right after the launcher is destroyed, with no retry: the destructor must
    // already have ended the process.
    QVERIFY(processGone(pid));
}

void tst_emulator::demo_reportsWhyItCannotStart()
{
    // A binary that does not exist: start fails, the error names the path, and no port name is
    // set.
    TDemoEmulator missing(QStringLiteral("/nonexistent/tolvane-emulator"));
    QVERIFY(!missing.start());
    QVERIFY2(missing.errorString().contains(QLatin1String("/nonexistent/tolvane-emulator")),
             qPrintable(missing.errorString()));
    QVERIFY(missing.portName().isEmpty());

    TDemoEmulator refused(QStringLiteral(TOLVANE_EMULATOR_PATH));
    // The emulator's own usage message reaches errorString, and nothing is left running.
    QVERIFY(!refused.start({"--rate", "300"}));
    QVERIFY2(refused.errorString().contains(QLatin1String("bad value \"300\" for --rate")),
             qPrintable(refused.errorString()));
    QVERIFY(!refused.isRunning());
}

// Builds main for a test with no GUI, on QCoreApplication.
QTEST_GUILESS_MAIN(tst_emulator)
#include "tst_emulator.moc"
