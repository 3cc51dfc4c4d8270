#include "decoder/RateSearch.h"

#include "decoder/MessageCatalogue.h"
#include "link/DeviceLink.h"

using namespace Catalogue;

TRateSearch::TRateSearch(TComm& comm, QObject* parent) : QObject(parent), m_comm(comm) {}

int TRateSearch::rate() const
{
    return m_found ? QByteArray(LinkRateNames[m_baudIndex]).toInt() : 0;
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
    m_baudIndex = m_onlyOne ? onlyBaudIndex : BAUD_INDEX_LAST;
    m_comm.SetBaudCode(LinkRateCodes[m_baudIndex]);
    m_attempts = PINGS_PER_RATE;
    m_pollTicks = 0;
    m_found = false;
    m_running = true;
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
    m_pollTicks = SEARCH_POLL_TICKS;
    if (m_attempts > 0) {
        --m_attempts;
        m_comm.SendPacket(m_address, CMD_PING, QByteArray(1, char(PING_BYTE)));
    } else if (!m_onlyOne && m_baudIndex > BAUD_INDEX_FIRST) {
        --m_baudIndex;
        m_comm.SetBaudCode(LinkRateCodes[m_baudIndex]);
        m_attempts = PINGS_PER_RATE;
        emit tryingRate(m_baudIndex);
    } else {
        stop(false);
    }
}

void TRateSearch::pingAnswered()
{
    if (m_running)
        stop(true);
}

void TRateSearch::stop(bool found)
{
    m_running = false;
    m_found = found;
    emit finished();
}
