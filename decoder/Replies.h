#pragma once
// TReplies: where a reply of the decoder is recognised. It hears every packet the link decodes,
// keeps only those addressed to the tool (the route filter) and turns each reply into an event that
// carries its values. The window, the decoder session and the command line listen to these events;
// none of them looks at a packet's bytes.

#include "decoder/DecoderSetup.h"
#include "link/FrameCodec.h"

#include <QObject>

#include <cstdint>
#include <optional>

// The radio's band and frequency, as band data reports them.
struct TBandData
{
    int Band = 0; // 1..12, anything else: the decoder has no band
    int KHz = 0;  // 0: no frequency

    bool operator==(const TBandData& other) const = default;
    // The band's name ("40M"), or "No band data".
    QString bandText() const;
};

class TReplies : public QObject
{
    Q_OBJECT
public:
    // The owner connects TComm::packetReceived to HandlePacket.
    using QObject::QObject;

    static bool acceptsRoute(const TNetPacket& packet);
    // The route filter, then the event the packet's code stands for; unknown codes and payloads
    // too short to carry their values are dropped.
    void HandlePacket(const TNetPacket& packet);

signals:
    void pingAnswered();
    // Printable characters of the version text only: the line is untrusted.
    void firmwareReceived(const QString& version);
    // Nothing when the record fails the acceptance checks.
    void radioReceived(const std::optional<TRadioSetup>& radio);
    // Nothing when fewer than twelve antennas came.
    void antennasReceived(const std::optional<TAntennas>& antennas);
    void limitReceived(const TBandLimit& limit);
    // What was reset to factory values: the catalogue's DEFAULTS_ code.
    void defaultsDone(int what);
    void radioWritten();
    void antennasWritten();
    void limitWritten();
    void civSearchStarted();
    void civFound(std::uint8_t address);
    void bandData(const TBandData& data);

    // The same replies read strictly, for what is saved, compared or verified: from a line of exactly
    // the decoder's shape, a payload of exactly its length, every value in range. Nothing when the
    // reply fails any of it; the events above still carry its lenient reading for the window.
    void exactRadioReceived(const std::optional<TRadioSetup>& radio);
    void exactAntennasReceived(const std::optional<TAntennas>& antennas);
    void exactLimitReceived(const std::optional<TBandLimit>& limit);
    // Only from an exact line.
    void exactFirmwareReceived(const QString& version);
};
