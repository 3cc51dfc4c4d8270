/*
 * Models a decoder's side of the wire protocol without IO. ParseRequest turns a text line into
 * destination, command and payload; handleRequest checks the address and lets answer() build reply
 * frames through BuildReply; liveStep() makes the unrequested band data and CI-V notices. The
 * configuration starts from the Factory values and is changed by the write and defaults commands,
 * each change setting a flag that takeConfigChanged() hands out once. The reply address follows
 * the radio number in the radio record whenever that number lies in range.
 */
#include "emulator/DecoderModel.h"

#include "link/FrameCodec.h"

#include <initializer_list>

using namespace Catalogue;

namespace {

// Band upper edges as the decoder leaves the factory.
constexpr std::array<std::uint16_t, BAND_COUNT> FactoryLimitsKHz = {2000,  4000,  4000,  5450,  7300,  10150,
                                                                    14350, 18168, 21450, 24990, 29700, 54000};
constexpr std::array<std::uint8_t, BAND_COUNT> FactoryAntennas = {1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8};
constexpr std::uint8_t FactoryRadioType = 1; // "Band Data"
constexpr std::uint8_t FactoryRadioRate = 4; // 19200
constexpr std::uint8_t FactorySwitch = 1;

// Where the simulated radio starts on each band; WalkStepsPerBand steps of WalkStepKHz stay inside
// the band and below its factory limit.
constexpr std::array<std::uint16_t, BAND_COUNT> WalkStartKHz = {1810,  3510,  3760,  5340,  7010,  10110,
                                                                14010, 18070, 21010, 24900, 28010, 50010};

// Header positions: '[' at 0, 'R' at 1, destination digits at 2 and 3, 'T' at 4, command digits at
// 5 and 6, 'H' at 7; the payload digits start at index 8.
constexpr int RequestHeaderLength = 8; // "[R" dd "T" cc "H"
// Band number, then the limit's high byte and low byte.
constexpr int WriteLimitSize = 3;

// Lower-case digits such as 'a' are rejected, which keeps the parse strict.
bool isUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Each value becomes one byte of the array, in order.
QByteArray bytes(std::initializer_list<std::uint8_t> values)
{
    QByteArray out;
    for (std::uint8_t v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Reads the byte unsigned, so 0xF0 gives 240 and not a negative number; callers check the
// payload's size before indexing.
std::uint8_t at(const QByteArray& payload, int index)
{
    return static_cast<std::uint8_t>(payload[index]);
}

} // namespace

namespace Factory {

// Every byte other than the five set here stays zero, RR_CIV included.
std::array<std::uint8_t, RADIO_RECORD_SIZE> radio(int radioNumber)
{
    std::array<std::uint8_t, RADIO_RECORD_SIZE> record{};
    record[RR_LEAD] = LEAD_BYTE;
    record[RR_NUMBER] = static_cast<std::uint8_t>(radioNumber);
    record[RR_TYPE] = FactoryRadioType;
    record[RR_RATE] = FactoryRadioRate;
    record[RR_SWITCH] = FactorySwitch;
    return record;
}

std::array<std::uint8_t, BAND_COUNT> antennas()
{
    return FactoryAntennas;
}

std::array<std::uint16_t, BAND_COUNT> limitsKHz()
{
    return FactoryLimitsKHz;
}

TDecoderConfig config(int radioNumber)
{
    TDecoderConfig config;
    config.Radio = radio(radioNumber);
    config.Antennas = antennas();
    config.LimitsKHz = limitsKHz();
    return config;
}

} // namespace Factory

std::optional<TRequest> ParseRequest(const QByteArray& line)
{
    // Only the text from the last '[' on is read, so "xx[R01T02H]" is parsed as "[R01T02H]": the
    // size is 9, ']' sits at 8, the digit count is 0 (even), giving destination 0x01, command 0x02
    // and an empty payload.
    const int start = line.lastIndexOf('[');
    if (start < 0)
        return std::nullopt;
    const QByteArray frame = line.mid(start);
    // The size check comes first so that indexes 1 to 7 and the closing bracket exist before they
    // are read.
    if (frame.size() < RequestHeaderLength + 1 || frame[1] != 'R' || frame[4] != 'T' || frame[7] != 'H')
        return std::nullopt;
    if (!isUpperHex(frame[2]) || !isUpperHex(frame[3]) || !isUpperHex(frame[5]) || !isUpperHex(frame[6]))
        return std::nullopt;
    // The bracket must be the last character, so text after ']' is refused; an odd digit count is
    // refused too, as in "[R01T02HABC]" where ']' is at 11 and three digits lie between.
    const int close = frame.indexOf(']', RequestHeaderLength);
    if (close < 0 || close != frame.size() - 1 || (close - RequestHeaderLength) % 2 != 0)
        return std::nullopt;

    TRequest request;
    request.Destination = HexPairToByte(frame[2], frame[3]);
    request.Command = HexPairToByte(frame[5], frame[6]);
    // Each pair of digits gives one payload byte; a bad pair rejects the whole line.
    for (int i = RequestHeaderLength; i < close; i += 2) {
        if (!isUpperHex(frame[i]) || !isUpperHex(frame[i + 1]))
            return std::nullopt;
        request.Payload.append(static_cast<char>(HexPairToByte(frame[i], frame[i + 1])));
    }
    return request;
}

QByteArray BuildReply(std::uint8_t route2, std::uint8_t command, const QByteArray& payload)
{
    // Route1 and the H byte are fixed; only route2 and the command vary with the caller.
    return BuildReplyFrame(command, TDecoderModel::ReplyRoute1, route2, TDecoderModel::ReplyHByte, payload);
}

// The starting address comes from radioNumber as given; later changes pass through
// followRadioNumber's range check.
TDecoderModel::TDecoderModel(int radioNumber, const QByteArray& firmware)
    : m_factoryRadioNumber(radioNumber), m_firmware(firmware), m_config(Factory::config(radioNumber)),
      m_address(RadioAddress(radioNumber))
{
}

void TDecoderModel::setConfig(const TDecoderConfig& config)
{
    // A replaced configuration is not marked as changed, so loading a saved state does not trigger
    // a save; the address still follows its radio number.
    m_config = config;
    followRadioNumber();
}

bool TDecoderModel::takeConfigChanged()
{
    // Read and clear, so each change is reported to one caller once.
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

TDecoderModel::TResult TDecoderModel::handleRequest(const QByteArray& line)
{
    TResult result;
    const std::optional<TRequest> request = ParseRequest(line);
    // An unparsable line leaves the default result: NotARequest, command 0, no replies.
    if (!request)
        return result;
    result.Command = request->Command;
    // A request to ADDRESS_BASE is taken as well as one to this model's own address.
    if (request->Destination != m_address && request->Destination != ADDRESS_BASE) {
        result.Verdict = TVerdict::NotForUs;
        return result;
    }
    // Route2 carries the address the request was heard on, before a written record can move it.
    bool understood = false;
    result.Replies = answer(*request, understood);
    result.Verdict = understood ? TVerdict::Answered : TVerdict::Ignored;
    // Any understood request resets the idle count, so liveStep() resumes its traffic.
    if (understood)
        m_idleSteps = 0;
    return result;
}

// Route2 is the address at the moment of the call, which is why the write-radio and defaults cases
// build their reply before changing the record.
QByteArray TDecoderModel::reply(std::uint8_t command, const QByteArray& payload) const
{
    return BuildReply(m_address, command, payload);
}

QList<QByteArray> TDecoderModel::answer(const TRequest& request, bool& understood)
{
    const QByteArray& payload = request.Payload;
    QList<QByteArray> replies;
    // Set hopefully; every break below leads to the end, where it turns false and nothing is
    // returned.
    understood = true;
    switch (request.Command) {
    case CMD_PING:
        if (payload.size() != 1 || at(payload, 0) != PING_BYTE)
            break;
        replies.append(reply(RPL_PING, bytes({PING_BYTE})));
        // Only the first accepted ping adds the firmware reply; m_pinged also lets liveStep()
        // start.
        if (!m_pinged)
            replies.append(reply(RPL_FIRMWARE, m_firmware));
        m_pinged = true;
        return replies;
    case CMD_READ_RADIO:
        if (!payload.isEmpty())
            break;
        replies.append(reply(
            RPL_RADIO, QByteArray(reinterpret_cast<const char*>(m_config.Radio.data()), RADIO_RECORD_SIZE)));
        return replies;
    case CMD_WRITE_RADIO:
        if (payload.size() != RADIO_RECORD_SIZE)
            break;
        {
            // The confirmation still comes from the address the request reached.
            const QByteArray confirmation = reply(RPL_RADIO_WRITTEN);
            // Copies the record, may move the address, and marks the change.
            storeRadio(payload);
            replies.append(confirmation);
        }
        return replies;
    case CMD_READ_ANTENNAS:
        if (!payload.isEmpty())
            break;
        replies.append(reply(
            RPL_ANTENNAS, QByteArray(reinterpret_cast<const char*>(m_config.Antennas.data()), BAND_COUNT)));
        return replies;
    case CMD_WRITE_ANTENNAS:
        if (payload.size() != BAND_COUNT)
            break;
        // One payload byte per band, in band order.
        for (int band = 0; band < BAND_COUNT; ++band)
            m_config.Antennas[band] = at(payload, band);
        markChanged();
        replies.append(reply(RPL_ANTENNAS_WRITTEN));
        return replies;
    case CMD_READ_LIMITS:
        if (payload.size() != 1 || at(payload, 0) != READ_LIMITS_BYTE)
            break;
        // One reply per band, numbered from 1, with the limit high byte first: 14350 kHz is 0x380E
        // and goes out as 0x38, 0x0E.
        for (int band = 1; band <= BAND_COUNT; ++band) {
            const std::uint16_t limit = m_config.LimitsKHz[band - 1];
            replies.append(reply(
                RPL_LIMIT, bytes({static_cast<std::uint8_t>(band), static_cast<std::uint8_t>(limit >> 8),
                                  static_cast<std::uint8_t>(limit & 0xFF)})));
        }
        return replies;
    case CMD_WRITE_LIMIT:
        // Band numbers are 1-based, so the band is checked before it is used as an index minus
        // one.
        if (payload.size() != WriteLimitSize || !isValidBand(at(payload, 0)))
            break;
        // Payload 03 1C 84 stores 0x1C84 = 7300 in the third band's limit.
        m_config.LimitsKHz[at(payload, 0) - 1] =
            static_cast<std::uint16_t>(at(payload, 1) << 8 | at(payload, 2));
        markChanged();
        replies.append(reply(RPL_LIMIT_WRITTEN));
        return replies;
    case CMD_DEFAULTS: {
        if (payload.size() != 1)
            break;
        const std::uint8_t what = at(payload, 0);
        // Built before the defaults are applied, because restoring the radio record may move the
        // address.
        const QByteArray done = reply(RPL_DEFAULTS_DONE, bytes({what}));
        if (what == DEFAULTS_RADIO) {
            // Uses the radio number the model was built with, not the one in the current record.
            m_config.Radio = Factory::radio(m_factoryRadioNumber);
            m_civSearching = false;
            followRadioNumber();
        } else if (what == DEFAULTS_ANTENNAS) {
            m_config.Antennas = Factory::antennas();
        } else if (what == DEFAULTS_LIMITS) {
            m_config.LimitsKHz = Factory::limitsKHz();
        } else {
            // An unknown selector is not understood and changes nothing.
            break;
        }
        markChanged();
        replies.append(done);
        return replies;
    }
    default:
        break;
    }
    // Reached only through a break: a bad payload or an unknown command.
    understood = false;
    return {};
}

void TDecoderModel::storeRadio(const QByteArray& record)
{
    // The record's size was checked by the caller, so every index here exists.
    for (int i = 0; i < RADIO_RECORD_SIZE; ++i)
        m_config.Radio[i] = at(record, i);
    // A new setup restarts any CI-V search under way.
    m_civSearching = false;
    followRadioNumber();
    markChanged();
}

void TDecoderModel::followRadioNumber()
{
    // A number outside MIN_RADIO_NUMBER..MAX_RADIO_NUMBER leaves the previous address in place.
    const int number = m_config.Radio[RR_NUMBER];
    if (number >= MIN_RADIO_NUMBER && number <= MAX_RADIO_NUMBER)
        m_address = RadioAddress(number);
}

void TDecoderModel::markChanged()
{
    m_changed = true;
}

QList<QByteArray> TDecoderModel::liveStep()
{
    QList<QByteArray> frames;
    // Nothing before the first ping, and nothing once IdleSteps steps have passed with no
    // understood request.
    if (!m_pinged || m_idleSteps >= IdleSteps)
        return frames;
    ++m_idleSteps;

    // With m_walkStep 9 and 4 steps per band, the band index is 9/4 = 2 and the frequency is 3760
    // + (9%4)*5 = 3765 kHz; the walk wraps after BAND_COUNT*4 steps.
    const int bandIndex = (m_walkStep / WalkStepsPerBand) % BAND_COUNT;
    const int frequency = WalkStartKHz[bandIndex] + (m_walkStep % WalkStepsPerBand) * WalkStepKHz;
    m_walkStep = (m_walkStep + 1) % (BAND_COUNT * WalkStepsPerBand);
    // Zero-filled to the minimum size; the band number is 1-based and the frequency is split high
    // byte first, so 3765 = 0x0EB5 gives 0x0E and 0xB5.
    QByteArray band(BAND_DATA_MIN_SIZE, '\0');
    band[BAND_DATA_BAND] = static_cast<char>(bandIndex + 1);
    band[BAND_DATA_FREQ_HIGH] = static_cast<char>(frequency >> 8);
    band[BAND_DATA_FREQ_LOW] = static_cast<char>(frequency & 0xFF);
    frames.append(reply(RPL_BAND_DATA, band));

    // The first step that wants CI-V sends the search notice with 3 steps left; the next steps
    // count down 2, 1, 0, and at 0 the found address is stored, marked as changed and announced.
    // Leaving Icom or auto-detect cancels a search under way.
    const bool wantsCiv = m_config.Radio[RR_TYPE] == ICOM_TYPE && m_config.Radio[RR_CIV] == CIV_AUTO_DETECT;
    if (!wantsCiv) {
        m_civSearching = false;
    } else if (!m_civSearching) {
        m_civSearching = true;
        m_civStepsLeft = CivSearchSteps;
        frames.append(reply(RPL_CIV_SEARCH));
    } else if (--m_civStepsLeft <= 0) {
        m_civSearching = false;
        m_config.Radio[RR_CIV] = CivFoundAddress;
        markChanged();
        frames.append(reply(RPL_CIV_FOUND, bytes({CivFoundAddress})));
    }
    return frames;
}
