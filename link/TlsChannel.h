#pragma once
// The TLS side of a network port (rfc2217s://, tcps://). Before connecting it reads the station's CA,
// the operator's certificate and key (from the port's name, or the defaults in the user's
// configuration folder) and refuses a key that others may read. It then connects a socket that
// trusts that CA alone, checks the server's name against the host and speaks TLS 1.2 or later.
//
// A TLS server never speaks first, while a plain Telnet server greets at once: the channel listens
// for a moment after connecting and refuses a server that speaks, so nothing of the handshake reaches
// a decoder behind a plain server. Every open runs the handshake and the checks anew.
//
// Each refusal is told in words of its own: ready() once the server is verified, refused(reason)
// otherwise, with the socket left for the port to drop.

#include "link/NetworkPortName.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

class QSslSocket;

class TTlsChannel : public QObject
{
    Q_OBJECT
public:
    // The shortest time a server is given to greet before the handshake starts; a slower link waits
    // twice the time its connect took.
    static constexpr int QuietMs = 100;

    explicit TTlsChannel(QObject* parent = nullptr);

    // Where the files are taken from when the name gives none: ~/.config/tolvane-setup/tls on Linux.
    static QString defaultFolder();
    static TNetworkPortName::TTlsFiles withDefaults(const TNetworkPortName::TTlsFiles& given);

    // Reads and checks the files; false with errorString() saying which file and why.
    bool prepare(const TNetworkPortName& address);
    QString errorString() const { return m_error; }

    // A socket for the prepared address, connecting already; the port connects its own slots to it
    // and takes no bytes from it before ready().
    QSslSocket* connectSocket(QObject* parent);

    // The words for a connection that failed or closed, or empty when TLS has nothing to add.
    // heard: the server sent something after the handshake.
    QString explain(QAbstractSocket::SocketError error, bool heard) const;
    // The words for a connection that took too long, or empty when it is not TLS's step.
    QString explainTimeout(const QString& seconds) const;

signals:
    void ready();
    void refused(const QString& reason);

private:
    void connected();
    void greeted();
    void startHandshake();
    void noteErrors(const QList<QSslError>& errors);
    QString describeErrors() const;
    QString serverNames() const;
    QString clientName() const;

    TNetworkPortName m_address;
    TNetworkPortName::TTlsFiles m_files;
    QSslConfiguration m_configuration;
    QPointer<QSslSocket> m_socket;
    QTimer m_quiet;
    QElapsedTimer m_connectClock;
    bool m_handshakeStarted = false;
    bool m_encrypted = false;
    QList<QSslError> m_errors;
    QSslCertificate m_serverCertificate;
    QString m_error;
};
