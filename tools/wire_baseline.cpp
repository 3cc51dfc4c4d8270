// The decoder requests of tolvane-cli's probe, backup and restore done the plainest way, for
// scripts/measure-idle: POSIX calls only, one request at a time, each sent as soon as the previous
// answer is in. The baseline the CLI's times are printed beside.
//
//   tolvane-wire-baseline PORT RATE probe|backup|restore
//
// probe pings; backup pings and reads the radio setup, the antennas and the twelve limits; restore
// does the reads, writes back what it read (radio, antennas, each limit) and reads again. Prints the
// bytes sent and received; exit 1 when the decoder does not answer within a second, 2 on bad usage.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;

constexpr int Address = 0x51; // radio 1
constexpr int Ping = 0x03, ReadRadio = 0x07, ReadAntennas = 0x0A, ReadLimits = 0x1B;
constexpr int WriteRadio = 0x21, WriteAntennas = 0x09, WriteLimit = 0x1C;
constexpr int PingAnswer = 0x87, Radio = 0xA8, Antennas = 0xA2, Limit = 0xAA;
constexpr int RadioWritten = 0xA9, AntennasWritten = 0xA3, LimitWritten = 0xAB;
constexpr int Bands = 12;
constexpr auto AnswerWithin = std::chrono::seconds(1);

int hexValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

class Link
{
public:
    bool open(const char* path, int rate)
    {
        const struct
        {
            int Rate;
            speed_t Speed;
        } speeds[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},  {9600, B9600},
                      {19200, B19200}, {38400, B38400}, {57600, B57600}};
        m_fd = ::open(path, O_RDWR | O_NOCTTY);
        termios attributes{};
        if (m_fd < 0 || ::tcgetattr(m_fd, &attributes) != 0)
            return false;
        ::cfmakeraw(&attributes);
        attributes.c_cflag |= CREAD | CLOCAL;
        for (const auto& speed : speeds) {
            if (speed.Rate == rate) {
                ::cfsetispeed(&attributes, speed.Speed);
                ::cfsetospeed(&attributes, speed.Speed);
                return ::tcsetattr(m_fd, TCSANOW, &attributes) == 0;
            }
        }
        return false;
    }

    void request(int command, const Bytes& payload = {})
    {
        char frame[64];
        int size = std::snprintf(frame, sizeof frame, "[R%02XT%02XH", Address, command);
        for (unsigned char byte : payload)
            size += std::snprintf(frame + size, sizeof frame - size, "%02X", byte);
        size += std::snprintf(frame + size, sizeof frame - size, "]\r");
        m_sent += ::write(m_fd, frame, size_t(size));
    }

    // The payload of the next frame with this command; other frames are passed over.
    Bytes answer(int command)
    {
        const Clock::time_point deadline = Clock::now() + AnswerWithin;
        for (;;) {
            for (std::size_t end; (end = m_pending.find('\r')) != std::string::npos;) {
                const std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (line.size() >= 12 && hexValue(line[2]) * 16 + hexValue(line[3]) == command) {
                    Bytes payload;
                    for (std::size_t i = 13; line.size() > 12 && line[12] == 'M' && i + 1 < line.size();
                         i += 2)
                        payload.push_back(
                            static_cast<unsigned char>(hexValue(line[i]) * 16 + hexValue(line[i + 1])));
                    return payload;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd watch{m_fd, POLLIN, 0};
            char buffer[4096];
            const ssize_t count = left.count() > 0 && ::poll(&watch, 1, int(left.count())) > 0
                                      ? ::read(m_fd, buffer, sizeof buffer)
                                      : 0;
            if (count <= 0) {
                std::fprintf(stderr, "no answer %02X from the decoder\n", command);
                std::exit(1);
            }
            m_received += count;
            m_pending.append(buffer, std::size_t(count));
        }
    }

    Bytes ask(int command, int answerCommand, const Bytes& payload = {})
    {
        request(command, payload);
        return answer(answerCommand);
    }

    long sent() const { return m_sent; }
    long received() const { return m_received; }

private:
    int m_fd = -1;
    std::string m_pending;
    long m_sent = 0;
    long m_received = 0;
};

struct Setup
{
    Bytes Radio;
    Bytes Antennas;
    std::vector<Bytes> Limits;
};

Setup readAll(Link& link)
{
    Setup setup;
    setup.Radio = link.ask(ReadRadio, Radio);
    setup.Antennas = link.ask(ReadAntennas, Antennas);
    link.request(ReadLimits, {0});
    for (int i = 0; i < Bands; ++i)
        setup.Limits.push_back(link.answer(Limit));
    return setup;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc == 4 ? argv[3] : "";
    if (mode != "probe" && mode != "backup" && mode != "restore") {
        std::fprintf(stderr, "usage: tolvane-wire-baseline PORT RATE probe|backup|restore\n");
        return 2;
    }
    Link link;
    if (!link.open(argv[1], std::atoi(argv[2]))) {
        std::fprintf(stderr, "cannot open %s at %s bit/s: %s\n", argv[1], argv[2], std::strerror(errno));
        return 2;
    }
    link.ask(Ping, PingAnswer, {0x03});
    if (mode != "probe") {
        const Setup setup = readAll(link);
        if (mode == "restore") {
            link.ask(WriteRadio, RadioWritten, setup.Radio);
            link.ask(WriteAntennas, AntennasWritten, setup.Antennas);
            for (const Bytes& limit : setup.Limits)
                link.ask(WriteLimit, LimitWritten, limit);
            readAll(link);
        }
    }
    std::printf("sent %ld bytes, received %ld bytes\n", link.sent(), link.received());
    return 0;
}
