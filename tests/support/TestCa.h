// A throwaway certificate authority made with the openssl tool in a temporary
// folder, for TLS tests; nothing of it is kept after the test.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testca {

class TestCa {
public:
    // Makes the authority; ok() tells whether openssl could.
    TestCa();
    bool ok() const { return ok_; }
    QString caFile() const;
    // A server certificate signed by the authority for the given subject
    // alternative names ("IP:127.0.0.1", "DNS:localhost"); returns false on failure.
    bool Issue(const QString &name, const QStringList &altNames, QString *certFile, QString *keyFile);
    QString error() const { return error_; }

private:
    bool Run(const QStringList &args);
    QTemporaryDir dir_;
    bool ok_ = false;
    QString error_;
};

} // namespace testca
