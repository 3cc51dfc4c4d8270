#pragma once
// A TCP proxy on loopback that holds what passes for a fixed time in each direction, as a slow link
// (a satellite hop, a loaded mobile network) does; the bytes keep their order. For end-to-end tests
// of network ports:
//
//     DelayProxy proxy(server.port(), 300);
//     QVERIFY(proxy.listen());
//     ... --port rfc2217://127.0.0.1:<proxy.port()>
//
// It runs in the test's event loop, so the test must keep that loop running (QTest::qWaitFor).

#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class DelayProxy : public QObject
{
public:
    DelayProxy(quint16 targetPort, int delayMs);
    ~DelayProxy() override;

    bool listen();
    quint16 port() const { return m_server.serverPort(); }

private:
    class Direction;
    void accept();

    const quint16 m_targetPort;
    const int m_delayMs;
    QTcpServer m_server;
    QElapsedTimer m_clock;
};
