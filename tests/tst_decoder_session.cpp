// The decoder session on a fake serial port, with its 50 ms ticks driven by the test: whole reads,
// writes that wait for each confirmation, retries, a decoder that stops answering, cancelling and
// the address that follows a written radio number. Then the setup operations the window and
// tolvane-cli share, against the emulator's decoder: their steps, verdicts and texts.

#include "decoder/DecoderSession.h"
#include "decoder/RateSearch.h"
#include "decoder/Replies.h"
#include "decoder/SetupOperations.h"
#include "emulator/DecoderModel.h"
#include "link/DeviceLink.h"
#include "support/FakePortLister.h"
#include "support/FakeSerialPort.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Catalogue;

namespace {

// Wires a fake serial port into TComm with the link's own timer off and routes every received
// packet to TReplies. It then builds the session at address 0x51, also with its timer off, so time
// passes only when a test calls tick. The session is handed comm and replies at construction and
// is declared last. Because members are destroyed in reverse order, it goes before them.
struct TSessionRig
{
    TSessionRig()
    {
        auto serial = std::make_unique<FakeSerialPort>();
        // The raw pointer stays usable after the unique_ptr moves into TComm, since it names the
        // same object. Tests reach the written frames and the arrivals through it.
        port = serial.get();
        comm = std::make_unique<TComm>(std::move(serial), std::make_unique<FakePortLister>());
        comm->SetTimerEnabled(false);
        comm->OpenPort(QStringLiteral("/dev/ttyUSB0"));
        replies = std::make_unique<TReplies>();
        QObject::connect(comm.get(), &TComm::packetReceived, replies.get(), &TReplies::HandlePacket);
        session = std::make_unique<TDecoderSession>(*comm, *replies);
        session->setTimerEnabled(false);
        session->setAddress(0x51);
    }

    // Feeds a reply line, built as the decoder would send it with route1 0x01 and HByte 0, into
    // the port as arriving bytes. route2 defaults to the session's address 0x51; another value,
    // such as 0x21, stands for a reply from another decoder.
    void reply(std::uint8_t command, const QByteArray& payload = {}, std::uint8_t route2 = 0x51)
    {
        port->arrive(BuildReplyFrame(command, 0x01, route2, 0x00, payload));
    }
    // Each call is one of the session's 50 ms ticks, so AnswerTimeoutTicks calls make up one full
    // wait for an answer.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            session->tick();
    }
    // The frames written since the last call.
    QByteArrayList takeSent()
    {
        // Copying the port's list and then clearing it is what limits the result to frames written
        // since the previous call.
        QByteArrayList sent = port->written;
        port->written.clear();
        return sent;
    }

    FakeSerialPort* port = nullptr;
    std::unique_ptr<TComm> comm;
    std::unique_ptr<TReplies> replies;
    std::unique_ptr<TDecoderSession> session;
};

// Four parts to write: the radio record (number 1, type 2, CI-V 0x94), twelve antennas and two
// limits. Index 4 goes out as band 5, 40M, and index 6 as band 7, 20M. 7300 kHz is 0x1C84, so that
// frame's payload reads 051C84.
TDecoderSetup writeSetup()
{
    TDecoderSetup setup;
    TRadioSetup radio;
    radio.Number = 1;
    radio.Type = 2;
    radio.Civ = 0x94;
    setup.Radio = radio;
    setup.Antennas = TAntennas{1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8};
    setup.LimitsKHz[4] = 7300;
    setup.LimitsKHz[6] = 14350;
    return setup;
}

// The emulator's decoder answering what the session sends, until it falls silent. Time passes (the
// session ticks) only while nothing is left to answer, so a silent decoder ends the job by retries.
struct TPlayedDecoder
{
    explicit TPlayedDecoder(TSessionRig& rig) : rig(rig) {}

    // Loops until the session is no longer busy. Frames sent since the last turn are answered, and
    // the session ticks only when nothing was sent. A reply that prompts the next request is
    // therefore answered with no time passing. A silent decoder lets the ticks run up until the
    // session gives up on its retries.
    void untilIdle()
    {
        while (rig.session->isBusy()) {
            const QByteArrayList sent = rig.takeSent();
            if (sent.isEmpty())
                rig.session->tick();
            for (const QByteArray& frame : sent)
                answer(frame);
        }
    }
    void answer(const QByteArray& frame)
    {
        requests << QString::fromLatin1(frame.mid(5, 2)); // "[R51T1CH...]": the command code
        // A silent decoder still records what it was asked, so tests can count retries. With
        // answersLeft at -1 the count is never lowered, and every request is answered.
        if (answersLeft == 0)
            return;
        if (answersLeft > 0)
            --answersLeft;
        // The model gets the frame without its carriage return. Each reply it makes passes through
        // damaged before arriving on the port.
        for (const QByteArray& reply : model.handleRequest(frame.chopped(1)).Replies)
            rig.port->arrive(damaged(reply));
    }
    // Only replies containing damageWhere are touched. damageLeft at -1 counts down to -2, -3 and
    // so on and never reaches 0, which is why -1 damages every matching reply.
    QByteArray damaged(const QByteArray& reply)
    {
        if (damageLeft == 0 || !reply.contains(damageWhere))
            return reply;
        --damageLeft;
        return damage(reply);
    }

    TSessionRig& rig;
    TDecoderModel model{1, "1.07"};
    int answersLeft = -1; // requests answered before it falls silent; -1: all
    QStringList requests;
    // The line's noise: the first damageLeft replies holding damageWhere go through damage (-1: all).
    QByteArray damageWhere;
    int damageLeft = 0;
    std::function<QByteArray(const QByteArray&)> damage;
};

using TNoise = std::function<QByteArray(const QByteArray&)>;

// The last payload digit lost, as when noise turned it into a byte the link drops.
QByteArray loseLastDigit(const QByteArray& frame)
{
    // Removes the character just before the first ], which is the last payload digit.
    // [TAAR0151H00M051C84]\r becomes [TAAR0151H00M051C8]\r, an odd digit count that the exact
    // checks refuse.
    QByteArray line = frame;
    return line.remove(line.indexOf(']') - 1, 1);
}

// A payload digit, counted back from the closing bracket, turned into the digit one below: a line
// of exactly the right shape with another value.
TNoise lowerDigit(int fromEnd)
{
    // fromEnd 1 is the last payload digit, 2 the one before it. The digit's value minus one wraps
    // modulo 16, so 4 becomes 3 and 0 becomes F. The line keeps its exact upper-case shape, so
    // only a second read that disagrees can catch the change.
    return [fromEnd](const QByteArray& frame) {
        QByteArray line = frame;
        const int at = int(line.indexOf(']')) - fromEnd;
        const int value = (HexDigitValue(line[at]) + 15) % 16;
        line[at] = "0123456789ABCDEF"[value];
        return line;
    };
}

// The names match the stopIn column of restoreVerdicts, which compares them with the job under
// way. The empty string covers values outside the three.
const char* jobName(TSetupJob job)
{
    switch (job) {
    case TSetupJob::Read:
        return "read";
    case TSetupJob::Write:
        return "write";
    case TSetupJob::ReadBack:
        return "read-back";
    }
    return "";
}

// One outcome per step, in the order the session ran them.
QList<TStepOutcome> outcomes(const TSessionResult& result)
{
    QList<TStepOutcome> list;
    for (const TSessionStep& step : result.Steps)
        list << step.Outcome;
    return list;
}

} // namespace

// Lets the noise functions travel in a QTest data column.
Q_DECLARE_METATYPE(TNoise)

class TestDecoderSession : public QObject
{
    Q_OBJECT
private slots:
    void readsTheWholeSetup();
    void readRetriesWhatDidNotArrive();
    void writeWaitsForEachConfirmation();
    void unconfirmedWriteIsSentAgain_data();
    void unconfirmedWriteIsSentAgain();
    void silentDecoderStopsTheWrite();
    void cancelStopsBetweenSteps();
    void abandonStopsAtOnce();
    void addressFollowsWrittenRadioNumber();
    void everyRadioConfirmationIsSignalledOnce_data();
    void everyRadioConfirmationIsSignalledOnce();
    void rateSearchKeepsTheWindowsSchedule();
    void rateSearchCountsAnAnswerForItsRate_data();
    void rateSearchCountsAnAnswerForItsRate();
    void rateSearchWaitsForTheFarEnd_data();
    void rateSearchWaitsForTheFarEnd();
    void resetWaitsForItsOwnGroup();
    void repliesAreRecognisedOnce_data();
    void repliesAreRecognisedOnce();
    void exactRepliesForWholeReads_data();
    void exactRepliesForWholeReads();
    void noiseNeverBecomesTheSetup_data();
    void noiseNeverBecomesTheSetup();
    void readBackReadsAgainOnlyWhatDiffers();
    void restoreReadsAgainOnlyWhatDiffersFromTheFile();
    void readVerdicts_data();
    void readVerdicts();
    void restoreVerdicts_data();
    void restoreVerdicts();
};

void TestDecoderSession::readsTheWholeSetup()
{
    TSessionRig rig;
    rig.reply(RPL_FIRMWARE, "1.07"); // heard at connection time, before the read
    QSignalSpy finished(rig.session.get(), &TDecoderSession::finished);
    QVERIFY(rig.session->startRead());
    QVERIFY(!rig.session->startRead()); // one at a time

    // One request at a time, each after the answer to the one before; each record is asked for a
    // second time and taken when the two reads agree.
    for (int read = 0; read < 2; ++read) {
        QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T07H]\r"}));
        rig.reply(RPL_RADIO, QByteArray::fromHex("03010205940100010304"));
    }
    for (int read = 0; read < 2; ++read) {
        QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T0AH]\r"}));
        rig.reply(RPL_ANTENNAS, QByteArray::fromHex("010202030404050506060708"));
    }
    for (int read = 0; read < 2; ++read) {
        // One request, [R51T1BH00], brings all twelve limits, and the session stays busy until the
        // twelfth has arrived. Payload::limit(band, 1000 * band) makes the last limit 12000 kHz,
        // which is checked at index 11 below.
        QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T1BH00]\r"}));
        for (int band = 1; band <= BAND_COUNT; ++band) {
            QVERIFY(rig.session->isBusy());
            rig.reply(RPL_LIMIT, Payload::limit(band, 1000 * band));
        }
    }
    QCOMPARE(finished.size(), 1);
    const TSessionResult& result = rig.session->result();
    QVERIFY(result.Ok);
    QCOMPARE(result.Setup.Radio->Type, 2);
    QCOMPARE(result.Setup.Radio->Civ, std::uint8_t(0x94));
    QCOMPARE((*result.Setup.Antennas)[11], 8);
    QCOMPARE(result.Setup.LimitsKHz[11], std::optional<int>(12000));
    QCOMPARE(result.Setup.Firmware, QString("1.07"));
    // Once the second set of limits agrees, nothing more is asked.
    QVERIFY(rig.takeSent().isEmpty());
}

void TestDecoderSession::readRetriesWhatDidNotArrive()
{
    TSessionRig rig;
    // Once takes each record from a single read, so every request below appears once unless it has
    // to be retried.
    rig.session->setReadCheck(TReadCheck::Once);
    QVERIFY(rig.session->startRead());
    // A record that fails the acceptance checks is no answer, and is asked for again at once.
    rig.reply(RPL_RADIO, QByteArray::fromHex("03000205940100010304"));
    // The refused reply carries radio number 0, as in the radio number 0 row of
    // exactRepliesForWholeReads. The repeat request therefore follows the first one without any
    // tick.
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T07H]\r", "[R51T07H]\r"}));
    // No answer at all: asked for again when the wait is over.
    rig.ticks(TDecoderSession::AnswerTimeoutTicks - 1);
    QVERIFY(rig.takeSent().isEmpty());
    // The wait is exactly AnswerTimeoutTicks: one tick short sends nothing, and the last tick
    // sends the request again.
    rig.ticks(1);
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T07H]\r"}));
    rig.reply(RPL_RADIO, QByteArray::fromHex("03010205940100010304"));
    rig.reply(RPL_ANTENNAS, QByteArray::fromHex("010202030404050506060708"));
    // Discards the antennas and limits requests that followed the two replies.
    rig.takeSent();

    // Eleven limits arrive, each restarting the wait; the twelfth needs a second request.
    for (int band = 1; band < BAND_COUNT; ++band) {
        rig.ticks(TDecoderSession::AnswerTimeoutTicks - 1);
        rig.reply(RPL_LIMIT, Payload::limit(band, 1000));
    }
    QVERIFY(rig.takeSent().isEmpty());
    // With no twelfth limit, a full wait runs out and the limits request goes out again. Its
    // answer completes the read, so the step counts two tries.
    rig.ticks(TDecoderSession::AnswerTimeoutTicks);
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T1BH00]\r"}));
    rig.reply(RPL_LIMIT, Payload::limit(12, 54000));
    QVERIFY(rig.session->result().Ok);
    QCOMPARE(rig.session->result().Steps.last().Tries, 2);
}

void TestDecoderSession::writeWaitsForEachConfirmation()
{
    TSessionRig rig;
    QSignalSpy progress(rig.session.get(), &TDecoderSession::progress);
    QVERIFY(rig.session->startWrite(writeSetup()));
    // Steps run radio, antennas, limit 40M, limit 20M, and each is sent only once the one before
    // it has been confirmed.
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T21H03010200940000000100]\r"}));
    // Another decoder's confirmation, or the wrong one, does not count.
    rig.reply(RPL_RADIO_WRITTEN, {}, 0x21);
    rig.reply(RPL_ANTENNAS_WRITTEN);
    QVERIFY(rig.takeSent().isEmpty());
    rig.reply(RPL_RADIO_WRITTEN);
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T09H010202030404050506060708]\r"}));
    rig.reply(RPL_ANTENNAS_WRITTEN);
    // Band 5 with 0x1C84: 7300 kHz for 40M.
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T1CH051C84]\r"}));
    rig.reply(RPL_LIMIT_WRITTEN);
    // Band 7 with 0x380E: 14350 kHz for 20M.
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T1CH07380E]\r"}));
    rig.reply(RPL_LIMIT_WRITTEN);

    const TSessionResult& result = rig.session->result();
    QVERIFY(result.Ok);
    QCOMPARE(result.writtenParts(), QString("radio setup, antennas, 2 band limits"));
    QCOMPARE(result.writeReport(), QString("written: radio setup, antennas, 2 band limits"));
    QVERIFY(result.Setup.Radio == writeSetup().Radio);
    // One progress signal per finished step. The first carries 1 of 4 and the name of the part
    // coming next; the last carries 4 of 4 with no name left.
    QCOMPARE(progress.size(), 4);
    QCOMPARE(progress.first(), QVariantList({1, 4, QString("antennas")}));
    QCOMPARE(progress.last(), QVariantList({4, 4, QString()}));
}

void TestDecoderSession::unconfirmedWriteIsSentAgain_data()
{
    // Each row is something that does not confirm the limit: nothing, an unknown command code, a
    // damaged route or a line cut short. All of them leave the write waiting until the timeout
    // sends it again.
    QTest::addColumn<QByteArray>("firstAnswer");
    QTest::newRow("no answer") << QByteArray();
    QTest::newRow("garbled code") << QByteArray("[TAXR0151H00]\r");
    QTest::newRow("garbled route") << QByteArray("[TABR01#1H00]\r");
    QTest::newRow("cut short") << QByteArray("[TABR015\r");
}

void TestDecoderSession::unconfirmedWriteIsSentAgain()
{
    QFETCH(QByteArray, firstAnswer);
    TSessionRig rig;
    TDecoderSetup setup;
    setup.LimitsKHz[4] = 7300;
    QVERIFY(rig.session->startWrite(setup));
    // For the no answer row the arriving bytes are empty, so only the ticks act.
    rig.port->arrive(firstAnswer);
    rig.ticks(TDecoderSession::AnswerTimeoutTicks);
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T1CH051C84]\r", "[R51T1CH051C84]\r"}));
    rig.reply(RPL_LIMIT_WRITTEN);
    QVERIFY(rig.session->result().Ok);
    QCOMPARE(rig.session->result().Steps.first().Tries, 2);
}

void TestDecoderSession::silentDecoderStopsTheWrite()
{
    TSessionRig rig;
    QSignalSpy finished(rig.session.get(), &TDecoderSession::finished);
    QVERIFY(rig.session->startWrite(writeSetup()));
    rig.reply(RPL_RADIO_WRITTEN);
    // Drops the radio and antennas frames, so the list compared below holds only the limit
    // requests.
    rig.takeSent();
    rig.reply(RPL_ANTENNAS_WRITTEN);
    // The limit is sent MaxTries times, each send followed by a full wait. One tick before the
    // last wait ends, the session is still busy; that tick ends it.
    rig.ticks(TDecoderSession::MaxTries * TDecoderSession::AnswerTimeoutTicks - 1);
    QVERIFY(rig.session->isBusy());
    rig.ticks(1);
    QCOMPARE(finished.size(), 1);

    // Limit 40M was sent MaxTries times; limit 20M never.
    QCOMPARE(rig.takeSent(), QByteArrayList(TDecoderSession::MaxTries, "[R51T1CH051C84]\r"));
    const TSessionResult& result = rig.session->result();
    QVERIFY(!result.Ok);
    QVERIFY(!result.Cancelled);
    QCOMPARE(outcomes(result), QList<TStepOutcome>({TStepOutcome::Done, TStepOutcome::Done,
                                                    TStepOutcome::NoAnswer, TStepOutcome::NotTried}));
    QCOMPARE(result.writtenParts(), QString("radio setup, antennas"));
    // The decoder may have applied the limit it did not confirm: it is not among those not written.
    QCOMPARE(result.writeReport(), QString("written: radio setup, antennas; sent, not confirmed: limit 40M; "
                                           "not written: 1 band limit"));
    QCOMPARE(result.readFailure(), QString("the decoder did not send its limit 40M"));
    // A late confirmation changes nothing any more.
    rig.reply(RPL_LIMIT_WRITTEN);
    QCOMPARE(finished.size(), 1);
    QVERIFY(rig.takeSent().isEmpty());
}

void TestDecoderSession::cancelStopsBetweenSteps()
{
    TSessionRig rig;
    QVERIFY(rig.session->startWrite(writeSetup()));
    rig.reply(RPL_RADIO_WRITTEN);
    // Cancelled while the antennas step waits for its confirmation.
    rig.session->cancel();
    // The step under way still ends with its answer; nothing after it is sent.
    QVERIFY(rig.session->isBusy());
    rig.reply(RPL_ANTENNAS_WRITTEN);
    QVERIFY(!rig.session->isBusy());
    // Only the radio and antennas frames went out; both limits are marked Cancelled.
    QCOMPARE(rig.takeSent().size(), 2);
    const TSessionResult& result = rig.session->result();
    QVERIFY(result.Cancelled);
    QVERIFY(!result.Ok);
    QCOMPARE(outcomes(result), QList<TStepOutcome>({TStepOutcome::Done, TStepOutcome::Done,
                                                    TStepOutcome::Cancelled, TStepOutcome::Cancelled}));
    QCOMPARE(result.writeReport(), QString("written: radio setup, antennas; not written: 2 band limits"));
}

// A second interrupt does not wait for the step under way: it was sent, so the decoder may hold it.
void TestDecoderSession::abandonStopsAtOnce()
{
    TSessionRig rig;
    QVERIFY(rig.session->startWrite(writeSetup()));
    rig.reply(RPL_RADIO_WRITTEN);
    rig.session->cancel();
    // abandon ends the job without waiting. The antennas step was sent but never confirmed, so it
    // counts as NoAnswer and is reported as sent, not confirmed.
    rig.session->abandon();
    QVERIFY(!rig.session->isBusy());
    const TSessionResult& result = rig.session->result();
    QVERIFY(result.Cancelled);
    QVERIFY(!result.Ok);
    QCOMPARE(outcomes(result), QList<TStepOutcome>({TStepOutcome::Done, TStepOutcome::NoAnswer,
                                                    TStepOutcome::Cancelled, TStepOutcome::Cancelled}));
    QCOMPARE(result.writeReport(),
             QString("written: radio setup; sent, not confirmed: antennas; not written: 2 band limits"));
    // Its late confirmation changes nothing.
    rig.reply(RPL_ANTENNAS_WRITTEN);
    QCOMPARE(outcomes(rig.session->result())[1], TStepOutcome::NoAnswer);
}

void TestDecoderSession::addressFollowsWrittenRadioNumber()
{
    TSessionRig rig;
    QSignalSpy moved(rig.session.get(), &TDecoderSession::addressChanged);
    TDecoderSetup setup = writeSetup();
    // Writing radio number 3 moves the session from 0x51 to 0x53, and every request after the
    // confirmation uses the new address.
    setup.Radio->Number = 3;
    QVERIFY(rig.session->startWrite(setup));
    QVERIFY(rig.takeSent().first().startsWith("[R51T21H0303"));
    rig.reply(RPL_RADIO_WRITTEN);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().first().value<std::uint8_t>(), std::uint8_t(0x53));
    QVERIFY(rig.takeSent().first().startsWith("[R53T09H"));
    rig.session->cancel();
    // The confirmation has to come from the new address 0x53 to finish the step.
    rig.reply(RPL_ANTENNAS_WRITTEN, {}, 0x53);
    QVERIFY(rig.session->result().Cancelled);
    QVERIFY(rig.session->startRead());
    // A later job starts at the moved address.
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R53T07H]\r"}));
}

// The owner moves its address on exactly one of the two signals, whatever the order of the handlers:
// to the session's radio number for its own write, to its own idea of it for any other.
void TestDecoderSession::everyRadioConfirmationIsSignalledOnce_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("other");

    // Only the session's own radio write moves the address. A radio confirmation heard while idle,
    // during another write or during a read goes to otherRadioWriteConfirmed instead.
    QTest::newRow("idle") << "nothing" << 0 << 1;
    QTest::newRow("its own radio write") << "radio write" << 1 << 0;
    QTest::newRow("while it writes antennas") << "antennas write" << 0 << 1;
    QTest::newRow("while it reads") << "read" << 0 << 1;
}

void TestDecoderSession::everyRadioConfirmationIsSignalledOnce()
{
    QFETCH(QString, running);
    QFETCH(int, moved);
    QFETCH(int, other);

    TSessionRig rig;
    QSignalSpy movedSpy(rig.session.get(), &TDecoderSession::addressChanged);
    QSignalSpy otherSpy(rig.session.get(), &TDecoderSession::otherRadioWriteConfirmed);
    TDecoderSetup setup = writeSetup();
    // Without a radio part the write starts with antennas, so the radio confirmation belongs to
    // none of its steps.
    if (running == QLatin1String("antennas write"))
        setup.Radio.reset();
    if (running == QLatin1String("read"))
        QVERIFY(rig.session->startRead());
    else if (running != QLatin1String("nothing"))
        QVERIFY(rig.session->startWrite(setup));
    rig.reply(RPL_RADIO_WRITTEN);
    QCOMPARE(movedSpy.size(), moved);
    QCOMPARE(otherSpy.size(), other);
}

// The schedule is 16 ticks per rate with a ping every 4 ticks inside it. Ping 4 is the second
// rate's second ping, sent at 38400 on tick 16 + 4 = 20.
void TestDecoderSession::rateSearchKeepsTheWindowsSchedule()
{
    TSessionRig rig;
    TRateSearch search(*rig.comm);
    QList<std::pair<int, qint32>> pings; // tick, rate
    int tick = 0;
    search.start(0x51);
    auto collect = [&] {
        for (const QByteArray& frame : rig.takeSent()) {
            QCOMPARE(frame, QByteArray("[R51T03H03]\r"));
            pings.append({tick, rig.port->baudRate});
        }
    };
    // start sends the first ping itself, so it is collected at tick 0.
    collect();
    while (search.isRunning()) {
        ++tick;
        search.tick();
        collect();
    }
    // Three pings per rate, 200 ms (four ticks) apart, from 57600 down to 1200; then it gives up.
    QCOMPARE(pings.size(), 7 * PINGS_PER_RATE);
    const qint32 rates[] = {57600, 38400, 19200, 9600, 4800, 2400, 1200};
    for (int i = 0; i < pings.size(); ++i) {
        QCOMPARE(pings[i].second, rates[i / PINGS_PER_RATE]);
        QCOMPARE(pings[i].first, (i / PINGS_PER_RATE) * 16 + (i % PINGS_PER_RATE) * 4);
    }
    QVERIFY(!search.found());

    // An answer at the third rate ends the search there.
    search.start(0x51);
    // 33 ticks take the search past its step to 19200, the third rate, on tick 32.
    for (int i = 0; i < 2 * 16 + 1; ++i)
        search.tick();
    // Only now is the ping answer routed to the search, so the reply that follows is heard while
    // 19200 is being tried.
    QObject::connect(rig.replies.get(), &TReplies::pingAnswered, &search, &TRateSearch::pingAnswered);
    rig.reply(RPL_PING, QByteArray(1, char(PING_BYTE)));
    QVERIFY(search.found());
    QCOMPARE(search.rate(), 19200);
}

// Over a network port an answer comes as received at some rate (0: the port cannot tell).
void TestDecoderSession::rateSearchCountsAnAnswerForItsRate_data()
{
    QTest::addColumn<qint32>("heardRate");
    QTest::addColumn<int>("foundRate"); // 0: not counted

    QTest::newRow("rate not told: the rate being tried") << 0 << 38400;
    QTest::newRow("at the rate being tried") << 38400 << 38400;
    QTest::newRow("late, at the rate before") << 57600 << 57600;
    QTest::newRow("at a rate not tried yet") << 9600 << 0;
}

void TestDecoderSession::rateSearchCountsAnAnswerForItsRate()
{
    QFETCH(qint32, heardRate);
    QFETCH(int, foundRate);
    TSessionRig rig;
    TRateSearch search(*rig.comm);
    QObject::connect(rig.replies.get(), &TReplies::pingAnswered, &search, &TRateSearch::pingAnswered);
    search.start(0x51);
    // The search starts at index BAUD_INDEX_LAST, whose rate is 57600 here. Ticking until the
    // index changes leaves it trying 38400.
    while (search.baudIndex() == BAUD_INDEX_LAST)
        search.tick();
    QCOMPARE(rig.port->baudRate, 38400);

    // heardRate is the rate the fake port reports for what it receives, as a network port would; 0
    // means it cannot tell. lineRate passes on what was reported.
    rig.port->heardRate = heardRate;
    rig.reply(RPL_PING, QByteArray(1, char(PING_BYTE)));
    QCOMPARE(rig.comm->lineRate(), heardRate);
    // 9600 has not been tried yet, so the answer is not counted and the search goes on at 38400.
    if (foundRate == 0) {
        QVERIFY(search.isRunning());
        QCOMPARE(rig.port->baudRate, 38400);
        return;
    }
    QVERIFY(search.found());
    QCOMPARE(search.rate(), foundRate);
    // The port goes back to the rate that answered.
    QCOMPARE(rig.port->baudRate, foundRate);
}

void TestDecoderSession::rateSearchWaitsForTheFarEnd_data()
{
    QTest::addColumn<int>("roundTripMs");
    // Ticks after a rate change until the far end acknowledges it; -1 never.
    QTest::addColumn<int>("ackTicks");
    // Whether the far end told a rate before (it acknowledged the rate it was opened at).
    QTest::addColumn<bool>("ratesTold");
    QTest::addColumn<int>("firstPingAtSecondRate");

    // The specified schedule: the second rate's first ping on tick 16.
    QTest::newRow("local port") << 0 << 0 << false << 16;
    // Stepped on tick 12, as always; the pings wait for the acknowledgement on tick 22.
    QTest::newRow("far end acknowledges after 10 ticks") << 500 << 10 << true << 22;
    // A round trip (10 ticks) for late answers before the step on tick 23, then twice the round trip
    // and a second (40 ticks) for an acknowledgement that never comes: tick 27 + 40.
    QTest::newRow("far end never acknowledges") << 500 << -1 << false << 67;
}

void TestDecoderSession::rateSearchWaitsForTheFarEnd()
{
    QFETCH(int, roundTripMs);
    QFETCH(int, ackTicks);
    QFETCH(bool, ratesTold);
    QFETCH(int, firstPingAtSecondRate);
    TSessionRig rig;
    rig.port->roundTrip = roundTripMs;
    rig.port->heardRate = ratesTold ? 57600 : 0;
    TRateSearch search(*rig.comm);
    int tick = 0;
    int steppedAt = -1;
    // Runs on every step to a rate; the first rate, BAUD_INDEX_LAST, is skipped. steppedAt records
    // the tick of the step. The port counts as settled at once only where the far end acknowledges
    // without delay.
    QObject::connect(&search, &TRateSearch::tryingRate, [&](int index) {
        if (index == BAUD_INDEX_LAST)
            return;
        steppedAt = tick;
        rig.port->settled = ackTicks == 0;
    });
    search.start(0x51);
    rig.takeSent();
    int pingAt = -1;
    // The 1000-tick bound ends the loop if no ping at 38400 ever goes out.
    while (pingAt < 0 && tick < 1000) {
        ++tick;
        // An ackTicks of -1 never matches, so in that row the port never settles.
        if (steppedAt >= 0 && tick == steppedAt + ackTicks)
            rig.port->settled = true;
        search.tick();
        // A ping counts only once the port runs at the second rate, 38400.
        if (!rig.takeSent().isEmpty() && rig.port->baudRate == 38400)
            pingAt = tick;
    }
    QCOMPARE(pingAt, firstPingAtSecondRate);
}

void TestDecoderSession::resetWaitsForItsOwnGroup()
{
    TSessionRig rig;
    // A reset names the group to restore, and its request carries it ([R51T08H02] here). Only a
    // confirmation carrying the same group ends the reset.
    QVERIFY(rig.session->startReset(DEFAULTS_ANTENNAS));
    // Another group's confirmation, or one without a group, is not this reset's.
    rig.reply(RPL_DEFAULTS_DONE, QByteArray(1, char(DEFAULTS_RADIO)));
    rig.reply(RPL_DEFAULTS_DONE);
    QVERIFY(rig.session->isBusy());
    // With both foreign confirmations ignored, the wait runs out and the request goes out again.
    rig.ticks(TDecoderSession::AnswerTimeoutTicks);
    QCOMPARE(rig.takeSent(), QByteArrayList({"[R51T08H02]\r", "[R51T08H02]\r"}));
    rig.reply(RPL_DEFAULTS_DONE, QByteArray(1, char(DEFAULTS_ANTENNAS)));
    QVERIFY(!rig.session->isBusy());
    QVERIFY(rig.session->result().Ok);
}

void TestDecoderSession::repliesAreRecognisedOnce_data()
{
    // Each line must raise at most one reply signal, and only when it passes the route check and
    // has the payload its command needs. Payload values read as hex: 0x36D1 is 14033 kHz, 0x1C84
    // is 7300 and 0x94 is 148.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("event");

    QTest::newRow("valid ping") << QByteArray("[T87R0151H00M03]") << "ping";
    QTest::newRow("ping, other byte") << QByteArray("[T87R0151H00M04]") << "";
    QTest::newRow("ping, empty") << QByteArray("[T87R0151H00]") << "";
    QTest::newRow("route not for the tool") << QByteArray("[T87R0120H00M03]") << "";
    QTest::newRow("route 75 hex passes") << QByteArray("[T87R0175H00M03]") << "ping";
    // Above the mask, but without its 10 hex bit.
    QTest::newRow("route 60 hex is not for the tool") << QByteArray("[T87R0160H00M03]") << "";
    QTest::newRow("firmware, unprintable dropped")
        << QByteArray("[TCBR0151H00M31072E3037]") << "firmware 1.07";
    QTest::newRow("band data") << QByteArray("[T13R0151H00M0005000036D1]") << "band 40M 14033";
    QTest::newRow("band data, no band") << QByteArray("[T13R0151H00M000000000000]") << "band No band data 0";
    QTest::newRow("band data, short") << QByteArray("[T13R0151H00M0005000036]") << "";
    QTest::newRow("limit") << QByteArray("[TAAR0151H00M051C84]") << "limit 5 7300";
    QTest::newRow("limit, no band") << QByteArray("[TAAR0151H00M0D1C84]") << "";
    QTest::newRow("radio record, bad lead")
        << QByteArray("[TA8R0151H00M04010205940100010304]") << "radio none";
    QTest::newRow("defaults done") << QByteArray("[TA1R0151H00M05]") << "defaults 5";
    QTest::newRow("defaults done, empty") << QByteArray("[TA1R0151H00]") << "";
    QTest::newRow("CI-V found") << QByteArray("[TC9R0151H00M94]") << "civ 148";
    QTest::newRow("CI-V found, empty") << QByteArray("[TC9R0151H00]") << "";
}

void TestDecoderSession::repliesAreRecognisedOnce()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, event);

    TSessionRig rig;
    QStringList heard;
    const TReplies* replies = rig.replies.get();
    QObject::connect(replies, &TReplies::pingAnswered, [&] { heard << "ping"; });
    QObject::connect(replies, &TReplies::firmwareReceived,
                     [&](const QString& v) { heard << "firmware " + v; });
    QObject::connect(replies, &TReplies::bandData, [&](const TBandData& d) {
        heard << QStringLiteral("band %1 %2").arg(d.bandText()).arg(d.KHz);
    });
    QObject::connect(replies, &TReplies::limitReceived, [&](const TBandLimit& l) {
        heard << QStringLiteral("limit %1 %2").arg(l.Band).arg(l.KHz);
    });
    QObject::connect(replies, &TReplies::radioReceived, [&](const std::optional<TRadioSetup>& r) {
        heard << (r ? QStringLiteral("radio") : QStringLiteral("radio none"));
    });
    QObject::connect(replies, &TReplies::defaultsDone,
                     [&](int what) { heard << QStringLiteral("defaults %1").arg(what); });
    QObject::connect(replies, &TReplies::civFound,
                     [&](std::uint8_t civ) { heard << QStringLiteral("civ %1").arg(civ); });
    // Lines arrive ended by a carriage return, as BuildReplyFrame writes them.
    rig.port->arrive(line + '\r');
    QCOMPARE(heard, event.isEmpty() ? QStringList() : QStringList{event});
}

// What the window shows is read leniently; what a whole read takes must have the decoder's exact
// shape, length and ranges.
void TestDecoderSession::exactRepliesForWholeReads_data()
{
    // Each row lists what the lenient signals and the exact signals report. Leniently, lower-case
    // 051c84 reads as 05 10 84, giving 4228 kHz. 312E303 pairs its lone 3 with the bracket, giving
    // firmware 1.00. The exact signals refuse both, the firmware one by sending nothing.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("lenient");
    QTest::addColumn<QString>("exact");

    QTest::newRow("radio record") << QByteArray("[TA8R0151H00M03010205940100010304]") << "radio"
                                  << "radio";
    QTest::newRow("radio record, 9 bytes") << QByteArray("[TA8R0151H00M030102059401000103]") << "radio"
                                           << "radio none";
    QTest::newRow("radio record, 11 bytes") << QByteArray("[TA8R0151H00M0301020594010001030400]") << "radio"
                                            << "radio none";
    QTest::newRow("radio record, a digit lost") << QByteArray("[TA8R0151H00M0301020594010001030]") << "radio"
                                                << "radio none";
    QTest::newRow("radio number 0") << QByteArray("[TA8R0151H00M03000205940100010304]") << "radio none"
                                    << "radio none";
    QTest::newRow("radio type 13") << QByteArray("[TA8R0151H00M03010D05940100010304]") << "radio"
                                   << "radio none";
    QTest::newRow("radio rate 7") << QByteArray("[TA8R0151H00M03010207940100010304]") << "radio"
                                  << "radio none";
    QTest::newRow("polling 2") << QByteArray("[TA8R0151H00M03010205940200010304]") << "radio"
                               << "radio none";
    QTest::newRow("timeout 2") << QByteArray("[TA8R0151H00M03010205940102010304]") << "radio"
                               << "radio none";
    QTest::newRow("aux 5") << QByteArray("[TA8R0151H00M03010205940100050304]") << "radio"
                           << "radio none";
    QTest::newRow("switch 0") << QByteArray("[TA8R0151H00M03010205940100010004]") << "radio"
                              << "radio none";
    QTest::newRow("switch 5") << QByteArray("[TA8R0151H00M03010205940100010504]") << "radio"
                              << "radio none";
    QTest::newRow("target 7") << QByteArray("[TA8R0151H00M03010205940100010307]") << "radio"
                              << "radio none";
    QTest::newRow("antennas") << QByteArray("[TA2R0151H00M010202030404050506060708]") << "antennas"
                              << "antennas";
    // Leniently 1, 16, 32, 32, 48, ...: a backup the restore then refuses.
    QTest::newRow("antennas, a digit lost")
        << QByteArray("[TA2R0151H00M10202030404050506060708]") << "antennas"
        << "antennas none";
    QTest::newRow("antenna 9") << QByteArray("[TA2R0151H00M010202030404050506060709]") << "antennas"
                               << "antennas none";
    QTest::newRow("antennas, 13") << QByteArray("[TA2R0151H00M01020203040405050606070800]") << "antennas"
                                  << "antennas none";
    QTest::newRow("limit") << QByteArray("[TAAR0151H00M051C84]") << "limit 5 7300"
                           << "limit 5 7300";
    // Leniently 05 18 40: 6208 kHz for 40M.
    QTest::newRow("limit, a digit lost") << QByteArray("[TAAR0151H00M05184]") << "limit 5 6208"
                                         << "limit none";
    QTest::newRow("limit, 4 bytes") << QByteArray("[TAAR0151H00M051C8400]") << "limit 5 7300"
                                    << "limit none";
    QTest::newRow("limit, lower-case digit") << QByteArray("[TAAR0151H00M051c84]") << "limit 5 4228"
                                             << "limit none";
    QTest::newRow("limit, band 13") << QByteArray("[TAAR0151H00M0D1C84]") << ""
                                    << "limit none";
    QTest::newRow("firmware") << QByteArray("[TCBR0151H00M312E3037]") << "firmware 1.07"
                              << "firmware 1.07";
    QTest::newRow("firmware, a digit lost") << QByteArray("[TCBR0151H00M312E303]") << "firmware 1.00"
                                            << "";
}

void TestDecoderSession::exactRepliesForWholeReads()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, lenient);
    QFETCH(QString, exact);

    TSessionRig rig;
    QStringList lenientHeard;
    QStringList exactHeard;
    const TReplies* replies = rig.replies.get();
    // Exact limits come as an optional, so the shared text turns an empty one into limit none;
    // lenient limits convert to the optional on the way in.
    const auto limitText = [](const std::optional<TBandLimit>& l) {
        return l ? QStringLiteral("limit %1 %2").arg(l->Band).arg(l->KHz) : QStringLiteral("limit none");
    };
    QObject::connect(replies, &TReplies::radioReceived, [&](const std::optional<TRadioSetup>& r) {
        lenientHeard << (r ? QStringLiteral("radio") : QStringLiteral("radio none"));
    });
    QObject::connect(replies, &TReplies::antennasReceived, [&](const std::optional<TAntennas>& a) {
        lenientHeard << (a ? "antennas" : "antennas none");
    });
    QObject::connect(replies, &TReplies::limitReceived,
                     [&](const TBandLimit& l) { lenientHeard << limitText(l); });
    QObject::connect(replies, &TReplies::firmwareReceived,
                     [&](const QString& v) { lenientHeard << "firmware " + v; });
    QObject::connect(replies, &TReplies::exactRadioReceived, [&](const std::optional<TRadioSetup>& r) {
        exactHeard << (r ? QStringLiteral("radio") : QStringLiteral("radio none"));
    });
    QObject::connect(replies, &TReplies::exactAntennasReceived, [&](const std::optional<TAntennas>& a) {
        exactHeard << (a ? "antennas" : "antennas none");
    });
    QObject::connect(replies, &TReplies::exactLimitReceived,
                     [&](const std::optional<TBandLimit>& l) { exactHeard << limitText(l); });
    QObject::connect(replies, &TReplies::exactFirmwareReceived,
                     [&](const QString& v) { exactHeard << "firmware " + v; });
    rig.port->arrive(line + '\r');
    QCOMPARE(lenientHeard, lenient.isEmpty() ? QStringList() : QStringList{lenient});
    QCOMPARE(exactHeard, exact.isEmpty() ? QStringList() : QStringList{exact});
}

// Through a noisy line a whole read takes only what the decoder holds, or fails naming the record.
void TestDecoderSession::noiseNeverBecomesTheSetup_data()
{
    // The where column picks the reply to damage by a substring. TA8R is the radio record, TA2R
    // the antennas, and TAAR0151H00M05 only the limit for band 5, 40M. The requests column lists
    // the command codes asked for. By default each of 07, 0A and 1B appears twice, with one more
    // wherever a damaged reply disagreed.
    QTest::addColumn<bool>("once");
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<int>("times");
    QTest::addColumn<TNoise>("noise");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("failure");

    const QByteArray radio = "TA8R";
    const QByteArray antennas = "TA2R";
    const QByteArray limit40 = "TAAR0151H00M05";
    const TNoise lower = lowerDigit(1);
    // The radio type's low digit: "Band Data" becomes "Undefined", a valid type.
    const TNoise otherType = lowerDigit(15);
    const QStringList twice{"07", "07", "0A", "0A", "1B", "1B"};

    QTest::newRow("clean line") << false << radio << 0 << TNoise(loseLastDigit) << twice << "";
    QTest::newRow("radio record, a digit lost")
        << false << radio << 1 << TNoise(loseLastDigit)
        << QStringList{"07", "07", "07", "0A", "0A", "1B", "1B"} << "";
    QTest::newRow("radio record, another valid type")
        << false << radio << 1 << otherType << QStringList{"07", "07", "07", "0A", "0A", "1B", "1B"} << "";
    QTest::newRow("antennas, 6M's antenna one less")
        << false << antennas << 1 << lower << QStringList{"07", "07", "0A", "0A", "0A", "1B", "1B"} << "";
    // The damaged frame cannot say its band: the read waits for the rest, then asks again.
    QTest::newRow("limit 40M, a digit lost") << false << limit40 << 1 << TNoise(loseLastDigit)
                                             << QStringList{"07", "07", "0A", "0A", "1B", "1B", "1B"} << "";
    QTest::newRow("limit 40M, another valid value")
        << false << limit40 << 1 << lower << QStringList{"07", "07", "0A", "0A", "1B", "1B", "1B"} << "";
    QTest::newRow("radio record, always damaged")
        << false << radio << -1 << TNoise(loseLastDigit)
        << QStringList(TDecoderSession::MaxReads, QStringLiteral("07"))
        << "the decoder's radio setup could not be read cleanly";
    // Each call lowers the low digit of a different antenna byte, counting back from the last. No
    // two reads ever match, so the read stops after MaxReads.
    QTest::newRow("antennas, never twice alike")
        << false << antennas << -1 << TNoise([n = 0](const QByteArray& frame) mutable {
               return lowerDigit(1 + 2 * (n++ % BAND_COUNT))(frame);
           })
        << QStringList{"07", "07"} + QStringList(TDecoderSession::MaxReads, QStringLiteral("0A"))
        << "the decoder's antennas could not be read cleanly";
    QTest::newRow("limit 40M, always damaged")
        << false << limit40 << -1 << TNoise(loseLastDigit)
        << QStringList{"07", "07", "0A", "0A"} + QStringList(TDecoderSession::MaxReads, QStringLiteral("1B"))
        << "the decoder's limit 40M could not be read cleanly";
    QTest::newRow("read once, clean line")
        << true << radio << 0 << TNoise(loseLastDigit) << QStringList{"07", "0A", "1B"} << "";
    QTest::newRow("read once, a damaged reply is still asked again")
        << true << antennas << 1 << TNoise(loseLastDigit) << QStringList{"07", "0A", "0A", "1B"} << "";
}

void TestDecoderSession::noiseNeverBecomesTheSetup()
{
    QFETCH(bool, once);
    QFETCH(QByteArray, where);
    QFETCH(int, times);
    QFETCH(TNoise, noise);
    QFETCH(QStringList, requests);
    QFETCH(QString, failure);

    TSessionRig rig;
    if (once)
        rig.session->setReadCheck(TReadCheck::Once);
    TPlayedDecoder decoder(rig);
    decoder.damageWhere = where;
    decoder.damageLeft = times;
    decoder.damage = noise;
    // ReadWholeSetup calls the callback for its job. The played decoder answers until the session
    // is idle, and returning true lets the read go on.
    const TSetupOutcome read = ReadWholeSetup(*rig.session, [&](TSetupJob) {
        decoder.untilIdle();
        return true;
    });
    QCOMPARE(decoder.requests, requests);
    QCOMPARE(read.ok(), failure.isEmpty());
    if (!read.ok()) {
        QCOMPARE(read.Read.readFailure(), failure);
        return;
    }
    const TDecoderConfig& held = decoder.model.config();
    const TDecoderSetup& setup = read.Read.Setup;
    // What was read must equal what the model holds, byte for byte in the radio record, whatever
    // damage went over the line.
    QCOMPARE(Payload::radioRecord(*setup.Radio),
             QByteArray(reinterpret_cast<const char*>(held.Radio.data()), int(held.Radio.size())));
    for (int i = 0; i < BAND_COUNT; ++i) {
        QCOMPARE((*setup.Antennas)[i], int(held.Antennas[i]));
        QCOMPARE(setup.LimitsKHz[i], std::optional<int>(held.LimitsKHz[i]));
    }
}

// What was written and reads back so is taken from one read; noise in that read is read again
// rather than called a difference.
void TestDecoderSession::readBackReadsAgainOnlyWhatDiffers()
{
    TSessionRig rig;
    TPlayedDecoder decoder(rig);
    TDecoderSetup wanted;
    wanted.Antennas = TAntennas{1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8};
    wanted.LimitsKHz[4] = 7300;
    decoder.damageWhere = "TAAR0151H00M05";
    decoder.damageLeft = 1;
    decoder.damage = lowerDigit(1);
    bool wrote = false;
    const TSetupOutcome restored = RestoreSetup(*rig.session, wanted, [&](TSetupJob job) {
        // The damage is kept for the read-back.
        if (job == TSetupJob::Write)
            wrote = true;
        decoder.untilIdle();
        return true;
    });
    QVERIFY(wrote);
    QCOMPARE(int(restored.Verdict), int(TSetupVerdict::Done));
    // The restore writes 09 and 1C, then reads back 07, 0A and 1B once. The damaged 40M limit
    // differs from what was written, so only the limits are read a second time, and that clean
    // read matches.
    QCOMPARE(decoder.requests, (QStringList{"09", "1C", "07", "0A", "1B", "1B"}));
    QCOMPARE(decoder.damageLeft, 0);
}

// Before a restore asks, what differs from the file is read until two reads agree; what equals it
// is taken from one read.
void TestDecoderSession::restoreReadsAgainOnlyWhatDiffersFromTheFile()
{
    TSessionRig rig;
    TPlayedDecoder decoder(rig);
    TDecoderSetup file;
    file.Antennas = TAntennas{1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8};
    file.LimitsKHz[4] = 7000;
    // The file holds 7000 for 40M while the model holds 7300, so only the limits are read twice.
    // The antennas match the file and are read once. The file has no radio record, yet 07 is still
    // asked once.
    const TSetupOutcome read = ReadBeforeRestore(*rig.session, file, [&](TSetupJob job) {
        // QCOMPARE returns from the function it sits in, which cannot work inside a callback that
        // returns bool, so it runs in a lambda of its own.
        [&] { QCOMPARE(job, TSetupJob::Read); }();
        decoder.untilIdle();
        return true;
    });
    QVERIFY(read.ok());
    QCOMPARE(decoder.requests, (QStringList{"07", "0A", "1B", "1B"}));
    QCOMPARE(read.Read.Setup.LimitsKHz[4], std::optional<int>(7300));
}

void TestDecoderSession::readVerdicts_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("requests");

    // With answered at 2, the two radio reads get answers and then the decoder falls silent. The
    // antennas request is sent until the session gives up: three times here.
    QTest::newRow("everything") << -1 << false << int(TSetupVerdict::Done) << ""
                                << QStringList{"07", "07", "0A", "0A", "1B", "1B"};
    QTest::newRow("silent after the radio setup")
        << 2 << false << int(TSetupVerdict::NotRead) << "the decoder did not send its antennas"
        << QStringList{"07", "07", "0A", "0A", "0A"};
    // The face stops waiting at once; nothing more is asked.
    QTest::newRow("interrupted") << -1 << true << int(TSetupVerdict::Interrupted) << "" << QStringList{"07"};
}

void TestDecoderSession::readVerdicts()
{
    QFETCH(int, answered);
    QFETCH(bool, interrupt);
    QFETCH(int, verdict);
    QFETCH(QString, failure);
    QFETCH(QStringList, requests);
    TSessionRig rig;
    TPlayedDecoder decoder(rig);
    decoder.answersLeft = answered;
    QStringList jobs;
    const TSetupOutcome read = ReadWholeSetup(*rig.session, [&](TSetupJob job) {
        jobs << jobName(job);
        if (interrupt) {
            // The face gives up after the first request. That request is still answered, but
            // returning false ends the read as Interrupted.
            decoder.answer(rig.takeSent().first());
            return false;
        }
        decoder.untilIdle();
        return true;
    });
    QCOMPARE(jobs, QStringList{"read"});
    QCOMPARE(int(read.Verdict), verdict);
    QCOMPARE(decoder.requests, requests);
    if (read.ok()) {
        const TDecoderConfig& held = decoder.model.config();
        // Checking the last antenna and the last limit shows the records came through from the
        // model to their end.
        QCOMPARE(read.Read.Setup.Antennas->back(), int(held.Antennas.back()));
        QCOMPARE(read.Read.Setup.LimitsKHz.back(), std::optional<int>(held.LimitsKHz.back()));
    }
    if (!failure.isEmpty())
        QCOMPARE(read.Read.readFailure(), failure);
}

void TestDecoderSession::restoreVerdicts_data()
{
    QTest::addColumn<int>("answered");
    // The job during which the face stops: Cancel in the window, a signal in tolvane-cli (interrupt).
    QTest::addColumn<QString>("stopIn");
    QTest::addColumn<bool>("interrupt");
    // The decoder holds another 20M limit than was written when it is read back.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("requests");
    // Each face's text; empty where that face cannot come to the verdict.
    QTest::addColumn<QString>("windowText");
    QTest::addColumn<QString>("cliText");

    // A restore of wanted writes antennas (09) and the two limits (1C, 1C), then reads back once.
    // wanted holds no radio record, so none is written.
    const QStringList writes{"09", "1C", "1C"};
    const QStringList readBack{"07", "0A", "1B"};
    QTest::newRow("verified") << -1 << "" << false << false << int(TSetupVerdict::Done) << writes + readBack
                              << "Restored from station.json: antennas, 2 band limits; verified"
                              << "Restored from station.json: antennas, 2 band limits; verified";
    // The limit 20M may have been applied: it is named apart from what was never sent.
    QTest::newRow("write not confirmed") << 2 << "" << false << false << int(TSetupVerdict::NotWritten)
                                         << QStringList{"09", "1C", "1C", "1C", "1C"}
                                         << "Restore from station.json stopped; written: antennas, 1 band "
                                            "limit; sent, not confirmed: limit 20M"
                                         << "restore from station.json stopped; written: antennas, 1 band "
                                            "limit; sent, not confirmed: limit 20M";
    // answered 3 confirms all three writes. The read-back's radio request then goes unanswered and
    // is sent three times, so the text says written but not verified.
    QTest::newRow("silent read-back")
        << 3 << "" << false << false << int(TSetupVerdict::NotRead) << writes + QStringList{"07", "07", "07"}
        << "Restore from station.json: written: antennas, 2 band limits, but not verified: the decoder did "
           "not "
           "send its radio setup"
        << "restore from station.json: written: antennas, 2 band limits, but not verified: the decoder did "
           "not "
           "send its radio setup";
    // Only the window has no table beside its line for the values left.
    QTest::newRow("other values read back")
        << -1 << "" << false << true << int(TSetupVerdict::Differs)
        << writes + QStringList{"07", "0A", "1B", "1B"}
        << "Restore from station.json not verified: the decoder holds other values: Limit 20M (kHz): decoder "
           "14000, file 14350"
        << "restore from station.json not verified: the decoder holds other values";
    // A cancel during the first write lets the antennas step finish and sends nothing after it.
    QTest::newRow("cancelled in the writes")
        << -1 << "write" << false << false << int(TSetupVerdict::NotWritten) << QStringList{"09"}
        << "Restore from station.json cancelled; written: antennas; not written: 2 band limits"
        << "";
    // Cancelled in the read-back, the write is complete but the check is not.
    QTest::newRow("cancelled in the read-back")
        << -1 << "read-back" << false << false << int(TSetupVerdict::NotRead) << writes + QStringList{"07"}
        << "Restore from station.json: written: antennas, 2 band limits, but not verified: cancelled"
        << "";
    // The write under way ends; nothing starts after it.
    QTest::newRow("interrupted in the writes")
        << -1 << "write" << true << false << int(TSetupVerdict::Interrupted) << QStringList{"09"} << ""
        << "restore from station.json interrupted; written: antennas; not written: 2 band limits";
    // A signal during the read-back ends it at once, after its first request.
    QTest::newRow("interrupted in the read-back")
        << -1 << "read-back" << true << false << int(TSetupVerdict::Interrupted) << writes + QStringList{"07"}
        << ""
        << "restore from station.json interrupted; written: antennas, 2 band limits; not verified";
}

void TestDecoderSession::restoreVerdicts()
{
    QFETCH(int, answered);
    QFETCH(QString, stopIn);
    QFETCH(bool, interrupt);
    QFETCH(bool, changed);
    QFETCH(int, verdict);
    QFETCH(QStringList, requests);
    QFETCH(QString, windowText);
    QFETCH(QString, cliText);

    TSessionRig rig;
    TPlayedDecoder decoder(rig);
    decoder.answersLeft = answered;
    TDecoderSetup wanted;
    wanted.Antennas = TAntennas{1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8};
    wanted.LimitsKHz[4] = 7300;
    wanted.LimitsKHz[6] = 14350;

    const TSetupOutcome restored = RestoreSetup(*rig.session, wanted, [&](TSetupJob job) {
        // The model's 20M limit changes just before the read-back starts. The writes are confirmed
        // with 14350, and the read-back then finds 14000.
        if (changed && job == TSetupJob::ReadBack) {
            TDecoderConfig config = decoder.model.config();
            config.LimitsKHz[6] = 14000;
            decoder.model.setConfig(config);
        }
        // In any job but the one named by stopIn, the played decoder runs the job to its end.
        if (stopIn != QLatin1String(jobName(job))) {
            decoder.untilIdle();
            return true;
        }
        // The face stops: it cancels, then the request already sent is answered.
        rig.session->cancel();
        decoder.answer(rig.takeSent().first());
        // A signal ends a read at once; a write still ends the step under way.
        if (interrupt && job != TSetupJob::Write)
            return false;
        decoder.untilIdle();
        // After a cancel the job runs out and the callback returns true. After a signal during the
        // writes, the step under way still ends and the callback then returns false.
        return !interrupt;
    });

    QCOMPARE(int(restored.Verdict), verdict);
    QCOMPARE(decoder.requests, requests);
    const QString name = QStringLiteral("station.json");
    // DescribeParts(wanted) names antennas and 2 band limits, so done reads Restored from
    // station.json: antennas, 2 band limits.
    const QString done = QStringLiteral("Restored from %1: %2").arg(name, DescribeParts(wanted));
    if (!windowText.isEmpty())
        QCOMPARE(RestoreText(restored, {QStringLiteral("Restore from ") + name, done, true}), windowText);
    if (!cliText.isEmpty())
        QCOMPARE(RestoreText(restored, {QStringLiteral("restore from ") + name, done}), cliText);
}

QTEST_GUILESS_MAIN(TestDecoderSession)
#include "tst_decoder_session.moc"
