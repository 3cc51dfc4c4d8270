#pragma once
// A station's certificates made with openssl for TLS tests, in a folder of their own:
//
//     StationCertificates pki;
//     QVERIFY2(pki.makeCa("ca"), qPrintable(pki.errorString()));
//     QVERIFY(pki.makeServer("server", "ca", {"DNS:localhost", "IP:127.0.0.1"}));
//     QVERIFY(pki.makeClient("op1", "ca", "op1"));    // op1.pem, op1.key (mode 600)
//     QVERIFY(pki.allow("op1", "ca"));                 // authdir/op1/allowed_certs holds ca.pem
//
// Keys are unencrypted PEM, certificates PEM.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StationCertificates
{
public:
    QString dir() const { return m_dir.path(); }
    QString path(const QString& file) const { return m_dir.filePath(file); }
    QString authDir() const { return m_dir.filePath(QStringLiteral("auth")); }
    QString errorString() const { return m_error; }

    // NAME.pem and NAME.key, a CA that signs itself.
    bool makeCa(const QString& name);
    // NAME.pem and NAME.key for a server, signed by the CA, holding these subject alternative names.
    bool makeServer(const QString& name, const QString& ca, const QStringList& altNames);
    // NAME.pem and NAME.key for an operator with this common name, signed by the CA.
    bool makeClient(const QString& name, const QString& ca, const QString& commonName);
    // ser2net lets clients whose CN is commonName in when the CA signed them.
    bool allow(const QString& commonName, const QString& ca);

private:
    bool openssl(const QStringList& arguments);
    bool makeSigned(const QString& name, const QString& ca, const QString& commonName,
                    const QString& extensions);

    QTemporaryDir m_dir;
    QString m_error;
};
