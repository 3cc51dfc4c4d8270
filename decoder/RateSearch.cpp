#include "decoder/RateSearch.h"

#include "decoder/MessageCatalogue.h"
#include "link/DeviceLink.h"

#include <algorithm>

using namespace Catalogue;

namespace {

int ticksFor(int ms)
{
    return (ms + TComm::TickMs - 1) / TComm::TickMs;
}

// The index of a rate in the table; 0 for a rate not in it (or none told).
int indexOfRate(int rate)
{
    const auto found = std::find(LinkRates.cbegin() + BAUD_INDEX_FIRST, LinkRates.cend(), rate);
    return found == LinkRates.cend() ? 0 : int(found - LinkRates.cbegin());
}

} // namespace

TRateSearch::TRateSearch(TComm& comm, QObject* parent) : QObject(parent), m_comm(comm) {}

int TRateSearch::rate() const
{
    return m_found ? LinkRates[m_baudIndex] : 0;
}

QString TRateSearch::triedRates() const
{
    const int first = m_onlyOne ? m_baudIndex : BAUD_INDEX_LAST;
    const QString fastest = QString::fromLatin1(LinkRateNames[first]);
    if (m_baudIndex == first)
        return tr("%1 baud").arg(fastest);
    return tr("%1 to %2 baud").arg(fastest, QString::fromLatin1(LinkRateNames[m_baudIndex]));
}

void TRateSearch::start(std::uint8_t address, int onlyBaudIndex)
{
    prepare(address, onlyBaudIndex);
    tick();
}

void TRateSearch::prepare(std::uint8_t address, int onlyBaudIndex)
{
    m_address = address;
    m_onlyOne = onlyBaudIndex >= BAUD_INDEX_FIRST && onlyBaudIndex <= BAUD_INDEX_LAST;
    m_firstIndex = m_onlyOne ? onlyBaudIndex : BAUD_INDEX_LAST;
    m_pollTicks = 0;
    m_found = false;
    m_running = true;
    setRate(m_firstIndex);
    // The port opens at this rate: nothing to wait for.
    m_settleTicks = 0;
}

void TRateSearch::setRate(int baudIndex)
{
    m_baudIndex = baudIndex;
    m_comm.SetBaudCode(LinkRateCodes[m_baudIndex]);
    m_attempts = PINGS_PER_RATE;
    m_settleTicks = 2 * ticksFor(m_comm.roundTripMs()) + SettleMarginTicks;
    m_lateWaited = false;
    emit tryingRate(m_baudIndex);
}

void TRateSearch::tick()
{
    if (!m_running)
        return;
    // A step every SEARCH_POLL_TICKS + 1 ticks; a ping while attempts are left, else the next lower rate.
    if (m_pollTicks > 0) {
        --m_pollTicks;
        return;
    }
    if (waitsForRate())
        return;
    m_pollTicks = SEARCH_POLL_TICKS;
    if (m_attempts > 0) {
        --m_attempts;
        m_comm.SendPacket(m_address, CMD_PING, QByteArray(1, char(PING_BYTE)));
    } else if (!m_lateWaited && lateAnswerTicks() > 0) {
        m_lateWaited = true;
        m_pollTicks = lateAnswerTicks();
    } else if (!m_onlyOne && m_baudIndex > BAUD_INDEX_FIRST) {
        setRate(m_baudIndex - 1);
    } else {
        stop(false);
    }
}

bool TRateSearch::waitsForRate()
{
    // A network port still connecting would send the pings queued at one rate after the rate
    // changed: the search starts when the port is ready (or closed: the owner hears of that).
    if (m_comm.isPortOpen() && !m_comm.isPortReady())
        return true;
    // Pings sent before the far end set the rate would go out at the old one.
    if (m_settleTicks == 0 || m_comm.rateSettled()) {
        m_settleTicks = 0;
        return false;
    }
    --m_settleTicks;
    return true;
}

int TRateSearch::lateAnswerTicks() const
{
    // A far end that acknowledges rates tells which rate an answer came at, and its acknowledgement
    // comes after the answers at the rate before: the wait for it is the wait for late answers.
    const bool last = m_onlyOne || m_baudIndex == BAUD_INDEX_FIRST;
    return last || !m_comm.farEndTellsRates() ? ticksFor(m_comm.roundTripMs()) : 0;
}

bool TRateSearch::tried(int baudIndex) const
{
    return baudIndex >= m_baudIndex && baudIndex <= m_firstIndex;
}

bool TRateSearch::pingAnswered()
{
    if (!m_running)
        return false;
    // An answer told as received at another rate was sent at that rate.
    const int heard = indexOfRate(m_comm.lineRate());
    if (heard != 0 && heard != m_baudIndex) {
        if (!tried(heard))
            return false;
        m_baudIndex = heard;
        m_comm.SetBaudCode(LinkRateCodes[m_baudIndex]);
    }
    stop(true);
    return true;
}

void TRateSearch::stop(bool found)
{
    m_running = false;
    m_found = found;
    emit finished();
}
