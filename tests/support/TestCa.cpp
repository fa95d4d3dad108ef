/*
 * Runs the openssl tool to make a short-lived authority and server certificates signed by it. The
 * constructor writes ca.key and ca.pem to the temporary folder and Issue signs with them, so ok()
 * must be true before Issue is called. Run carries out each command and keeps the text of a
 * failure for error().
 */
#include "support/TestCa.h"

#include <QFile>
#include <QProcess>

namespace testca {

TestCa::TestCa() {
    // With an invalid folder openssl is not started, and error() stays empty.
    ok_ = dir_.isValid() &&
          Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Teste AC",
               "-keyout", dir_.filePath("ca.key"), "-out", dir_.filePath("ca.pem"), "-addext",
               "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
}

QString TestCa::caFile() const {
    return dir_.filePath("ca.pem");
}

// The name serves as common name and as file name, so issuing it again overwrites the earlier
// files. The output paths are set only on success.
bool TestCa::Issue(const QString &name, const QStringList &altNames, QString *certFile, QString *keyFile) {
    const QString key = dir_.filePath(name + ".key"), csr = dir_.filePath(name + ".csr"),
                  crt = dir_.filePath(name + ".pem"), ext = dir_.filePath(name + ".ext");
    QFile e(ext);
    if (!e.open(QIODevice::WriteOnly)) return false;
    // The names go in an extension file because signing a request does not copy the request's own
    // extensions by default.
    e.write(("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altNames.join(',') +
             "\n")
                .toUtf8());
    e.close();
    if (!Run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name, "-keyout", key, "-out", csr}))
        return false;
    if (!Run({"x509", "-req", "-in", csr, "-CA", caFile(), "-CAkey", dir_.filePath("ca.key"),
              "-CAcreateserial", "-days", "2", "-extfile", ext, "-out", crt}))
        return false;
    *certFile = crt;
    *keyFile = key;
    return true;
}

bool TestCa::Run(const QStringList &args) {
    QProcess p;
    p.start("openssl", args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = QString::fromUtf8(p.readAllStandardError());
        // A program that cannot be started leaves nothing on standard error.
        if (error_.isEmpty()) error_ = "openssl did not run";
        return false;
    }
    return true;
}

} // namespace testca
