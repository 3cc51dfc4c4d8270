#include "link/win/WinSerialPort.h"

#include <QDeadlineTimer>
#include <QWinEventNotifier>

#include <utility>

namespace {

constexpr int ReadChunk = 4096;
// A read ends when the line has been quiet this long after a byte: longer than a byte takes at 1200
// bit/s (8.3 ms), so a frame mostly comes in one piece, and short beside the link's own waits.
constexpr DWORD ReadGapMs = 10;
constexpr QLatin1String DevicePrefix("\\\\.\\");

HANDLE newEvent()
{
    // Manual reset, as overlapped I/O wants it.
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

TOpenFailure classify(DWORD code)
{
    switch (code) {
    // Windows gives a port to one program at a time: "access denied" means another holds it.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return TOpenFailure::Busy;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return TOpenFailure::NotPresent;
    default:
        return TOpenFailure::Other;
    }
}

} // namespace

TWinSerialPort::TWinSerialPort(QObject* parent) : TSerialPort(parent)
{
    m_read.Overlapped.hEvent = newEvent();
    m_write.Overlapped.hEvent = newEvent();
    m_readNotifier = std::make_unique<QWinEventNotifier>(m_read.Overlapped.hEvent);
    m_readNotifier->setEnabled(false);
    connect(m_readNotifier.get(), &QWinEventNotifier::activated, this, &TWinSerialPort::readDone);
    m_writeNotifier = std::make_unique<QWinEventNotifier>(m_write.Overlapped.hEvent);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QWinEventNotifier::activated, this, &TWinSerialPort::writeDone);
}

TWinSerialPort::~TWinSerialPort()
{
    close();
    m_readNotifier.reset();
    m_writeNotifier.reset();
    for (HANDLE event : {m_read.Overlapped.hEvent, m_write.Overlapped.hEvent}) {
        if (event)
            CloseHandle(event);
    }
}

QString TWinSerialPort::devicePath(const QString& name)
{
    return name.startsWith(DevicePrefix) ? name : DevicePrefix + name;
}

void TWinSerialPort::setPortName(const QString& name)
{
    m_name = name;
}

bool TWinSerialPort::setBaudRate(qint32 rate)
{
    m_rate = rate;
    if (!isOpen())
        return true;
    if (!applyRate()) {
        setSystemError(GetLastError());
        return false;
    }
    return true;
}

bool TWinSerialPort::open()
{
    if (isOpen())
        close();
    m_error.clear();
    const QString path = devicePath(m_name);
    m_handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                           nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        m_openFailure = classify(code);
        setSystemError(code);
        return false;
    }
    if (!configure() || !startReading()) {
        const DWORD code = GetLastError();
        m_closing = true;
        cancelPending();
        m_closing = false;
        m_openFailure = TOpenFailure::Other;
        setSystemError(code);
        return false;
    }
    m_openFailure = TOpenFailure::None;
    return true;
}

bool TWinSerialPort::configure()
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_handle, &dcb))
        return false;
    dcb.BaudRate = DWORD(m_rate);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    // A line error must not stop all further I/O until it is cleared.
    dcb.fAbortOnError = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    if (!SetCommState(m_handle, &dcb))
        return false;
    // A read waits as long as it takes for the first byte, then ends at the first gap; writes have
    // no time limit.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = ReadGapMs;
    if (!SetCommTimeouts(m_handle, &timeouts))
        return false;
    // Whatever the system buffered before we took the port belongs to nobody.
    return PurgeComm(m_handle, PURGE_RXCLEAR | PURGE_TXCLEAR) != 0;
}

bool TWinSerialPort::applyRate()
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_handle, &dcb))
        return false;
    dcb.BaudRate = DWORD(m_rate);
    return SetCommState(m_handle, &dcb) != 0;
}

bool TWinSerialPort::close()
{
    if (!isOpen() || m_closing)
        return true;
    m_closing = true;
    // A frame written just before the close still goes out, within a bound.
    const QDeadlineTimer deadline(CloseDrainMs);
    while (m_write.Busy && !deadline.hasExpired()) {
        if (WaitForSingleObject(m_write.Overlapped.hEvent, DWORD(deadline.remainingTime())) != WAIT_OBJECT_0)
            break;
        DWORD written = 0;
        const bool ok = GetOverlappedResult(m_handle, &m_write.Overlapped, &written, FALSE);
        m_write.Busy = false;
        m_writing.clear();
        if (!ok || !startWriting())
            break;
    }
    cancelPending();
    m_closing = false;
    return true;
}

void TWinSerialPort::cancelPending()
{
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    CancelIoEx(m_handle, nullptr);
    // The system writes into these until the cancellation has completed.
    for (TPending* pending : {&m_read, &m_write}) {
        DWORD unused = 0;
        if (pending->Busy)
            GetOverlappedResult(m_handle, &pending->Overlapped, &unused, TRUE);
        pending->Busy = false;
    }
    CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
    m_writing.clear();
    m_queued.clear();
    m_received.clear();
}

qint64 TWinSerialPort::write(const QByteArray& data)
{
    if (!isOpen())
        return -1;
    m_queued += data;
    if (!m_write.Busy && !startWriting())
        fail();
    return data.size();
}

QByteArray TWinSerialPort::read(qint64 maxSize)
{
    const QByteArray head = m_received.left(maxSize);
    m_received.remove(0, head.size());
    return head;
}

bool TWinSerialPort::startReading()
{
    ResetEvent(m_read.Overlapped.hEvent);
    m_reading.resize(ReadChunk);
    if (!ReadFile(m_handle, m_reading.data(), DWORD(m_reading.size()), nullptr, &m_read.Overlapped) &&
        GetLastError() != ERROR_IO_PENDING)
        return false;
    // Finished at once or later: either way the event is set and the notifier takes it.
    m_read.Busy = true;
    m_readNotifier->setEnabled(true);
    return true;
}

void TWinSerialPort::readDone()
{
    m_readNotifier->setEnabled(false);
    DWORD count = 0;
    const bool ok = GetOverlappedResult(m_handle, &m_read.Overlapped, &count, FALSE);
    if (!ok && GetLastError() == ERROR_IO_INCOMPLETE) {
        m_readNotifier->setEnabled(true);
        return;
    }
    m_read.Busy = false;
    if (!ok) {
        fail();
        return;
    }
    if (count > 0) {
        m_received.append(m_reading.constData(), qsizetype(count));
        emit dataArrived();
    }
    // The receiver may have closed the port, or closed and opened it again.
    if (isOpen() && !m_read.Busy && !startReading())
        fail();
}

bool TWinSerialPort::startWriting()
{
    if (m_queued.isEmpty())
        return true;
    m_writing = std::exchange(m_queued, {});
    ResetEvent(m_write.Overlapped.hEvent);
    if (!WriteFile(m_handle, m_writing.constData(), DWORD(m_writing.size()), nullptr, &m_write.Overlapped) &&
        GetLastError() != ERROR_IO_PENDING)
        return false;
    m_write.Busy = true;
    m_writeNotifier->setEnabled(!m_closing);
    return true;
}

void TWinSerialPort::writeDone()
{
    m_writeNotifier->setEnabled(false);
    DWORD written = 0;
    const bool ok = GetOverlappedResult(m_handle, &m_write.Overlapped, &written, FALSE);
    if (!ok && GetLastError() == ERROR_IO_INCOMPLETE) {
        m_writeNotifier->setEnabled(true);
        return;
    }
    m_write.Busy = false;
    if (ok && written < DWORD(m_writing.size()))
        m_queued.prepend(m_writing.mid(written));
    m_writing.clear();
    if (!ok || !startWriting())
        fail();
}

void TWinSerialPort::fail()
{
    setSystemError(GetLastError());
    // A port being closed cancels its own I/O: that is no loss.
    if (!m_closing)
        emit deviceLost();
}

void TWinSerialPort::setSystemError(DWORD code)
{
    m_error = qt_error_string(int(code));
}
