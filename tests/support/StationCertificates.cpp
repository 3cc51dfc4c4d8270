/*
 * Builds a small certificate authority for TLS tests by running the openssl command in a temporary
 * folder. makeCa comes first: makeServer, makeClient and allow read the CA's NAME.pem from that
 * folder, and signing also reads its NAME.key. Each step returns false and leaves its reason in
 * m_error.
 */
#include "support/StationCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

constexpr int OpensslTimeoutMs = 60000;
const QString Days = QStringLiteral("30");

} // namespace

bool StationCertificates::openssl(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // A timeout, a crash and a non-zero exit all count as failure. The error names the command,
    // Qt's process error and openssl's merged output.
    if (!process.waitForFinished(OpensslTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error =
            QStringLiteral("openssl %1: %2 %3")
                .arg(arguments.join(' '), process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool StationCertificates::makeCa(const QString& name)
{
    // -nodes leaves the key unencrypted; the certificate is valid for Days, 30 days.
    return openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", path(name + ".key"), "-out",
                    path(name + ".pem"), "-days", Days, "-subj", "/CN=" + name + " station CA"});
}

bool StationCertificates::makeServer(const QString& name, const QString& ca, const QStringList& altNames)
{
    return makeSigned(name, ca, name, "subjectAltName=" + altNames.join(','));
}

bool StationCertificates::makeClient(const QString& name, const QString& ca, const QString& commonName)
{
    if (!makeSigned(name, ca, commonName, "extendedKeyUsage=clientAuth"))
        return false;
    // The key is narrowed to owner read and write, mode 600, after it is made.
    return QFile::setPermissions(path(name + ".key"), QFile::ReadOwner | QFile::WriteOwner);
}

bool StationCertificates::makeSigned(const QString& name, const QString& ca, const QString& commonName,
                                     const QString& extensions)
{
    const QString extensionFile = path(name + ".ext");
    QFile ext(extensionFile);
    // The single extension line goes into NAME.ext, which the signing step reads through -extfile.
    if (!ext.open(QIODevice::WriteOnly) || ext.write(extensions.toUtf8() + '\n') < 0) {
        m_error = QStringLiteral("cannot write %1").arg(extensionFile);
        return false;
    }
    ext.close();
    // The signing step runs only when the request was made; -CAcreateserial creates the CA's
    // serial file on the first signing.
    return openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", path(name + ".key"), "-out",
                    path(name + ".csr"), "-subj", "/CN=" + commonName}) &&
           openssl({"x509", "-req", "-in", path(name + ".csr"), "-CA", path(ca + ".pem"), "-CAkey",
                    path(ca + ".key"), "-CAcreateserial", "-out", path(name + ".pem"), "-days", Days,
                    "-extfile", extensionFile});
}

bool StationCertificates::allow(const QString& commonName, const QString& ca)
{
    const QString folder = QDir(authDir()).filePath(commonName + "/allowed_certs");
    // QFile::copy does not overwrite, so a second allow for the same name and CA fails. openssl
    // rehash then adds the hash-named links by which lookups find the CA in that folder.
    if (!QDir().mkpath(folder) || !QFile::copy(path(ca + ".pem"), QDir(folder).filePath(ca + ".pem"))) {
        m_error = QStringLiteral("cannot fill %1").arg(folder);
        return false;
    }
    return openssl({"rehash", folder});
}
