// The real main window, on the real serial port, against the decoder emulator on a pseudo-terminal
// (and, where the table says so, the same emulator behind ser2net over RFC 2217), with real timers:
// connecting, watching, losing and regaining the link, and a full round trip of every setting; and
// the window at a ser2net that serves TLS with client certificates.

#include "link/DeviceLink.h"
#include "main_window/MainForm.h"
#include "support/EmulatorProcess.h"
#include "support/ScriptedDialogs.h"
#include "support/Ser2netProcess.h"
#include "support/StationCertificates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bounds for waits on events, far above what an idle machine needs: a loaded one is many times slower.
constexpr int ConnectTimeoutMs = 60000;
constexpr int ReplyTimeoutMs = 30000;
// The link timeout is 300 ticks, 15 s when every tick comes on time; on a loaded machine ticks come late.
constexpr int LinkLossTimeoutMs = 90000;

const QStringList FactoryLimits = {"2000",  "4000",  "4000",  "5450",  "7300",  "10150",
                                   "14350", "18168", "21450", "24990", "29700", "54000"};
const char* const Bands[] = {"160", "80", "75", "60", "40", "30", "20", "17", "15", "12", "10", "6"};

struct TWindow
{
    explicit TWindow(const QString& port) : form(TComm::createDefault({port}))
    {
        form.setDialogs(&dialogs);
        ports = form.findChild<QListWidget*>(QStringLiteral("CommListBox"));
    }

    template <typename T> T* child(const QString& name) { return form.findChild<T*>(name); }
    QString lamp() { return child<QLabel>(QStringLiteral("ledComm"))->text(); }
    bool logHas(const QString& line) { return form.logLines().contains(line); }
    QStringList limits()
    {
        QStringList values;
        for (const char* band : Bands)
            values << child<QLineEdit>(QStringLiteral("ed") + QLatin1String(band))->text();
        return values;
    }
    QList<int> antennas()
    {
        QList<int> values;
        for (const char* band : Bands)
            values << child<QSpinBox>(QStringLiteral("se") + QLatin1String(band))->value();
        return values;
    }
    bool choosePort()
    {
        if (!QTest::qWaitFor([&] { return ports->count() >= 2; }, ReplyTimeoutMs))
            return false;
        ports->setCurrentRow(ports->count() - 1); // the emulator's port is listed last
        QTest::keyClick(ports, Qt::Key_Return);
        return true;
    }
    void click(const char* name) { child<QPushButton>(QString::fromLatin1(name))->click(); }
    // Waits until the log has grown by a line equal to text.
    bool waitForLog(const QString& text, int fromLine, int timeoutMs = ReplyTimeoutMs)
    {
        return QTest::qWaitFor([&] { return form.logLines().mid(fromLine).contains(text); }, timeoutMs);
    }

    TScriptedDialogs dialogs;
    TfmMain form;
    QListWidget* ports = nullptr;
};

// The decoder as the window reaches it: the emulator's pseudo-terminal, or the same terminal behind
// ser2net, reached as rfc2217://127.0.0.1:PORT.
struct TStation
{
    bool start(const QStringList& options, bool remote)
    {
        if (!emulator.start(options)) {
            error = emulator.errorString();
            return false;
        }
        port = emulator.path();
        if (!remote)
            return true;
        if (!server.start(emulator.path())) {
            error = server.errorString();
            return false;
        }
        port = server.portName();
        return true;
    }

    EmulatorProcess emulator;
    Ser2netProcess server;
    QString port;
    QString error;
};

// Connects the window to a decoder on link at rate that hangs up on the request after the ping that
// connected it, and waits until it has hung up.
void connectUntilHangUp(TWindow& window, EmulatorProcess& emulator, const QString& link, const QString& rate)
{
    QVERIFY2(emulator.start({"--rate", rate, "--quiet-live", "--link", link, "--hangup-at-request", "2"}),
             qPrintable(emulator.errorString()));
    QVERIFY(window.choosePort());
    const bool connected =
        QTest::qWaitFor([&] { return window.logHas("Connected at " + rate + " baud"); }, ConnectTimeoutMs);
    QVERIFY2(connected, qPrintable(emulator.traceLines().join(" | ")));
    QVERIFY(emulator.waitForFinished(ConnectTimeoutMs));
}

void addTransportRows()
{
    QTest::addColumn<bool>("remote");
    QTest::newRow("pseudo-terminal") << false;
    QTest::newRow("RFC 2217 through ser2net") << true;
}

QStringList withoutPings(const QStringList& requests)
{
    QStringList rest;
    for (const QString& request : requests) {
        if (request != QLatin1String("03"))
            rest << request;
    }
    return rest;
}

} // namespace

class TestE2eMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void connectAndWatch_data() { addTransportRows(); }
    void connectAndWatch();
    void connectReadsEveryPage_data();
    void connectReadsEveryPage();
    void hangUpTurnsLampRedAndNewDecoderIsFound();
    void pulledPortComesBackWithoutAClick();
    void remoteServerStopsAndComesBack();
    void rawTcpBridgeLeavesTheRateToTheFarEnd();
    void tlsStationLetsInOnlyItsOperators();
    void everySettingSurvivesARoundTrip_data() { addTransportRows(); }
    void everySettingSurvivesARoundTrip();
};

void TestE2eMainWindow::connectAndWatch()
{
    QFETCH(bool, remote);
    TStation station;
    QVERIFY2(station.start({"--rate", "19200"}, remote), qPrintable(station.error));
    EmulatorProcess& emulator = station.emulator;
    TWindow window(station.port);
    QVERIFY(window.choosePort());
    const bool filled =
        QTest::qWaitFor([&] { return window.logHas("Upper limit for 6M received"); }, ConnectTimeoutMs);
    QVERIFY2(filled,
             qPrintable(emulator.traceLines().join(" | ") + "\nlog: " + window.form.logLines().join(" | ")));
    QCOMPARE(window.form.logLines().first(), QString("Connected at 19200 baud"));
    QCOMPARE(window.lamp(), QString("Connected"));

    // The decoder heard a ping first, then the three reads in order.
    const QStringList requests = emulator.requestLog();
    QCOMPARE(requests.first(), QString("03"));
    QCOMPARE(withoutPings(requests).mid(0, 3), QStringList({"07", "0A", "1B"}));
    QCOMPARE(window.limits(), FactoryLimits);

    // Band data and the firmware version reach the status bar.
    QTRY_VERIFY_WITH_TIMEOUT(window.form.statusPanel(1).endsWith(" KHz"), ReplyTimeoutMs);
    QVERIFY(QStringList({"160M", "80M", "75M", "60M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M"})
                .contains(window.form.statusPanel(0)));
    QTRY_COMPARE_WITH_TIMEOUT(window.form.statusPanel(2), QString("Tolvane Firmware Version:  1.07"),
                              ReplyTimeoutMs);
}

// A click on the port connects at the decoder's rate, wherever it lies in the search, and all three
// pages are read (scripts/measure-idle prints how long that takes).
void TestE2eMainWindow::connectReadsEveryPage_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("remote");
    QTest::newRow("57600, the first rate tried") << QString("57600") << false;
    QTest::newRow("19200, the third rate tried") << QString("19200") << false;
    QTest::newRow("19200, RFC 2217 through ser2net") << QString("19200") << true;
}

void TestE2eMainWindow::connectReadsEveryPage()
{
    QFETCH(QString, rate);
    QFETCH(bool, remote);
    TStation station;
    QVERIFY2(station.start({"--rate", rate, "--quiet-live"}, remote), qPrintable(station.error));
    TWindow window(station.port);
    QVERIFY(QTest::qWaitFor([&] { return window.ports->count() >= 2; }, ReplyTimeoutMs));
    window.ports->setCurrentRow(window.ports->count() - 1);
    QTest::keyClick(window.ports, Qt::Key_Return);
    const auto logged = [&](const char* line) { return window.form.logLines().contains(QString(line)); };
    QTRY_VERIFY_WITH_TIMEOUT(logged("Upper limit for 6M received") &&
                                 logged("Antenna configuration received") &&
                                 logged("Radio configuration received"),
                             ConnectTimeoutMs);
    QVERIFY(window.form.logLines().contains("Connected at " + rate + " baud"));
}

// ser2net over TLS with client certificates in front of the emulator: the operator it lets in
// connects as through plain RFC 2217; another is told why not, in the error box and the log alike,
// and the decoder hears nothing of it.
void TestE2eMainWindow::tlsStationLetsInOnlyItsOperators()
{
    StationCertificates pki;
    QVERIFY2(pki.makeCa("ca") && pki.makeServer("server", "ca", {"DNS:localhost", "IP:127.0.0.1"}) &&
                 pki.makeClient("op1", "ca", "op1") && pki.makeClient("op2", "ca", "op2") &&
                 pki.allow("op1", "ca"),
             qPrintable(pki.errorString()));
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "19200"}), qPrintable(emulator.errorString()));
    Ser2netProcess server;
    const Ser2netTls tls{pki.path("server.key"), pki.path("server.pem"), pki.path("ca.pem"), pki.authDir()};
    QVERIFY2(server.start(emulator.path(), 0, true, tls), qPrintable(server.errorString()));
    const auto port = [&](const QString& op) {
        return QString("rfc2217s://127.0.0.1:%1?ca=%2&cert=%3&key=%4")
            .arg(server.port())
            .arg(pki.path("ca.pem"), pki.path(op + ".pem"), pki.path(op + ".key"));
    };

    {
        TWindow stranger(port("op2"));
        QVERIFY(stranger.choosePort());
        QTRY_VERIFY_WITH_TIMEOUT(!stranger.dialogs.Shown().isEmpty(), ConnectTimeoutMs);
        const TDialogCall shown = stranger.dialogs.Shown().first();
        QCOMPARE(shown.Kind, TDialogKind::Error);
        QVERIFY2(
            shown.First.startsWith("Error opening " + port("op2") +
                                   "\nthe station closed the connection right after the TLS handshake: its "
                                   "ser2net did not accept your certificate " +
                                   pki.path("op2.pem")),
            qPrintable(shown.First));
        QVERIFY2(stranger.form.logLines().join('\n').contains(shown.First), qPrintable(shown.First));
        QCOMPARE(stranger.lamp(), QString("Disconected"));
    }
    QVERIFY(emulator.requestLog().isEmpty());

    TWindow window(port("op1"));
    QVERIFY(window.choosePort());
    const bool filled =
        QTest::qWaitFor([&] { return window.logHas("Upper limit for 6M received"); }, ConnectTimeoutMs);
    QVERIFY2(filled,
             qPrintable(emulator.traceLines().join(" | ") + "\nlog: " + window.form.logLines().join(" | ")));
    QCOMPARE(window.form.logLines().first(), QString("Connected at 19200 baud"));
    QVERIFY(window.dialogs.Shown().isEmpty());
}

void TestE2eMainWindow::hangUpTurnsLampRedAndNewDecoderIsFound()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("decoder");
    TWindow window(link);
    EmulatorProcess first;
    connectUntilHangUp(window, first, link, "38400");
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(window.lamp(), QString("Disconected"), LinkLossTimeoutMs);
    QVERIFY(!window.form.comm().isPortOpen()); // closed when the device went away: nothing spins

    EmulatorProcess second;
    QVERIFY2(second.start({"--rate", "9600", "--quiet-live", "--link", link}),
             qPrintable(second.errorString()));
    const int before = window.form.logLines().size();
    window.form.CommListBoxClick();
    QVERIFY(window.waitForLog("Connected at 9600 baud", before, ConnectTimeoutMs));
    QCOMPARE(window.lamp(), QString("Connected"));
}

void TestE2eMainWindow::pulledPortComesBackWithoutAClick()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("decoder");
    TWindow window(link);
    EmulatorProcess first;
    connectUntilHangUp(window, first, link, "19200");
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(window.logHas("Port " + link + " lost"), ReplyTimeoutMs);
    QCOMPARE(window.lamp(), QString("Disconected"));

    // The adapter is plugged in again: a new terminal under the same name, nobody clicks.
    EmulatorProcess second;
    QVERIFY2(second.start({"--rate", "19200", "--quiet-live", "--link", link}),
             qPrintable(second.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(window.logHas("Port " + link + " back"), ReplyTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.lamp(), QString("Connected"), ConnectTimeoutMs);
    QVERIFY(window.form.comm().isPortOpen());
    // Keep-alive pings only: the pages are not read again.
    const QStringList heard = second.requestLog();
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.filter(QRegularExpression("^(?!03$)")), QStringList());
}

void TestE2eMainWindow::remoteServerStopsAndComesBack()
{
    TStation station;
    QVERIFY2(station.start({"--rate", "19200", "--quiet-live"}, true), qPrintable(station.error));
    TWindow window(station.port);
    QVERIFY(window.choosePort());
    QVERIFY(QTest::qWaitFor([&] { return window.logHas("Connected at 19200 baud"); }, ConnectTimeoutMs));
    QSignalSpy lost(&window.form.comm().serialPort(), &TSerialPort::deviceLost);
    const QString endpoint = QStringLiteral("127.0.0.1:%1").arg(station.server.port());
    const QString port = "Port " + station.port;

    station.server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(window.logHas(port + " lost"), ReplyTimeoutMs);
    QCOMPARE(window.lamp(), QString("Disconected"));
    // Tried again while the station is away, with nobody choosing the port; a refused try is news
    // for the log, not an error to show.
    QTRY_VERIFY_WITH_TIMEOUT(
        window.logHas(port + ": connection refused by " + endpoint + "; trying again in 2 s"),
        ReplyTimeoutMs);
    QCOMPARE(lost.count(), 1);
    QVERIFY(window.dialogs.Shown().isEmpty());

    const qsizetype heardBefore = station.emulator.requestLog().size();
    QVERIFY2(station.server.start(station.emulator.path(), station.server.port()),
             qPrintable(station.server.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(window.logHas(port + " back"), ConnectTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.lamp(), QString("Connected"), ConnectTimeoutMs);
    // Keep-alive pings at the rate it had: the pages are not read again.
    const QStringList heard = station.emulator.requestLog().mid(heardBefore);
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.filter(QRegularExpression("^(?!03$)")), QStringList());
    QVERIFY(window.dialogs.Shown().isEmpty());
}

void TestE2eMainWindow::rawTcpBridgeLeavesTheRateToTheFarEnd()
{
    // ser2net's serial side runs at 57600, as its configuration says; a raw bridge cannot change it.
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--rate", "57600", "--quiet-live"}), qPrintable(emulator.errorString()));
    Ser2netProcess server;
    QVERIFY2(server.start(emulator.path(), 0, false), qPrintable(server.errorString()));
    TWindow window(server.portName());
    QVERIFY(window.choosePort());
    QVERIFY(QTest::qWaitFor([&] { return window.logHas("Upper limit for 6M received"); }, ConnectTimeoutMs));
    QCOMPARE(window.form.logLines().first(), QString("Connected (rate set at the remote end)"));
    QCOMPARE(window.limits(), FactoryLimits);
}

void TestE2eMainWindow::everySettingSurvivesARoundTrip()
{
    QFETCH(bool, remote);
    TStation station;
    QVERIFY2(station.start({"--rate", "57600", "--quiet-live"}, remote), qPrintable(station.error));
    TWindow window(station.port);
    QVERIFY(window.choosePort());
    QTRY_VERIFY_WITH_TIMEOUT(window.logHas("Upper limit for 6M received") &&
                                 window.logHas("Antenna configuration received"),
                             ConnectTimeoutMs);
    QCOMPARE(window.limits(), FactoryLimits);
    const QList<int> factoryAntennas = window.antennas();
    QVERIFY(factoryAntennas != QList<int>(12, 0));
    QCOMPARE(window.child<QComboBox>("cbRadioType")->currentText(), QString("Band Data"));

    // Radio: change every field, save, load, and read back what was written.
    auto* number = window.child<QComboBox>("cbRadioNumber");
    auto* type = window.child<QComboBox>("cbRadioType");
    number->setCurrentIndex(1);
    type->setCurrentIndex(2);
    window.child<QLineEdit>("edCIV")->setText("5E");
    window.child<QComboBox>("cbBaudRate")->setCurrentIndex(3);
    window.child<QCheckBox>("cbPolling")->setChecked(true);
    window.child<QCheckBox>("cbTimeout")->setChecked(true);
    window.child<QComboBox>("cbAuxRS232")->setCurrentIndex(3);
    window.child<QSpinBox>("edSwitch")->setValue(3);
    window.child<QRadioButton>("rbTarget5")->setChecked(true);
    int mark = window.form.logLines().size();
    window.click("btnRadioSave");
    QVERIFY(window.waitForLog("Radio configuration updated", mark));
    type->setCurrentIndex(0);
    window.child<QRadioButton>("rbTarget0")->setChecked(true);
    mark = window.form.logLines().size();
    window.click("btnRadioLoad");
    QVERIFY(window.waitForLog("Radio configuration received", mark));
    QCOMPARE(type->currentText(), QString("Icom"));
    QCOMPARE(window.child<QLineEdit>("edCIV")->text(), QString("5E"));
    QCOMPARE(window.child<QComboBox>("cbBaudRate")->currentText(), QString("9600"));
    QVERIFY(window.child<QCheckBox>("cbPolling")->isChecked());
    QVERIFY(window.child<QCheckBox>("cbTimeout")->isChecked());
    QCOMPARE(window.child<QComboBox>("cbAuxRS232")->currentText(), QString("Yaesu (FA)"));
    QCOMPARE(window.child<QSpinBox>("edSwitch")->value(), 3);
    QVERIFY(window.child<QRadioButton>("rbTarget5")->isChecked());

    // Antennas.
    const QList<int> antennas = {8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3};
    for (int i = 0; i < 12; ++i)
        window.child<QSpinBox>(QStringLiteral("se") + QLatin1String(Bands[i]))->setValue(antennas[i]);
    mark = window.form.logLines().size();
    window.click("btnAntSave");
    QVERIFY(window.waitForLog("Antenna assignments updated", mark));
    for (int i = 0; i < 12; ++i)
        window.child<QSpinBox>(QStringLiteral("se") + QLatin1String(Bands[i]))->setValue(0);
    mark = window.form.logLines().size();
    window.click("btnAntennaLoad");
    QVERIFY(window.waitForLog("Antenna configuration received", mark));
    QCOMPARE(window.antennas(), antennas);

    // One limit, through the frequency entry.
    window.dialogs.AnswerLimit(true, "7250");
    window.form.ed160Click(window.child<QLineEdit>("ed40"));
    mark = window.form.logLines().size();
    QVERIFY(window.waitForLog("Band limit updated", 0));
    window.click("btnLoadLimits");
    QVERIFY(window.waitForLog("Upper limit for 6M received", mark));
    QStringList limits = FactoryLimits;
    limits[4] = "7250";
    QCOMPARE(window.limits(), limits);

    // Each reset restores the factory values.
    for (int i = 0; i < 3; ++i)
        window.dialogs.AnswerYesNo(true);
    mark = window.form.logLines().size();
    window.click("btnRadioDefaults");
    window.click("btnAntennaDefaults");
    window.click("btnDefaultLimts");
    QVERIFY(window.waitForLog("Radio setup set to defaults", mark));
    QVERIFY(window.waitForLog("Antenna assignments set to defaults", mark));
    QVERIFY(window.waitForLog("Band limits set to defaults", mark));
    mark = window.form.logLines().size();
    window.click("btnRadioLoad");
    window.click("btnAntennaLoad");
    window.click("btnLoadLimits");
    QVERIFY(window.waitForLog("Upper limit for 6M received", mark));
    QVERIFY(window.waitForLog("Antenna configuration received", mark));
    QVERIFY(window.waitForLog("Radio configuration received", mark));
    QCOMPARE(window.limits(), FactoryLimits);
    QCOMPARE(window.antennas(), factoryAntennas);
    QCOMPARE(type->currentText(), QString("Band Data"));
    QCOMPARE(window.child<QSpinBox>("edSwitch")->value(), 1);
}

QTEST_MAIN(TestE2eMainWindow)
#include "tst_e2e_main_window.moc"
