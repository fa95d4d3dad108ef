// A pseudo-terminal pair for tests of serial readers and printer devices: the
// code under test opens the slave side by its path, the test reads and writes
// the master side as the device would. Raw mode, so bytes pass unchanged.
#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testpty {

struct Par {
    int master = -1, slave = -1;
    QString nomeEscravo;
    Par() {
        char nome[256] = {};
        if (openpty(&master, &slave, nome, nullptr, nullptr) != 0) return;
        nomeEscravo = QString::fromLatin1(nome);
        termios t{};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Par() {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    Par(const Par &) = delete;
    Par &operator=(const Par &) = delete;
    bool Aberto() const { return master >= 0; }
    // What the code under test wrote so far.
    QByteArray Lidos() const {
        QByteArray r, buf(4096, '\0');
        for (ssize_t n; (n = read(master, buf.data(), size_t(buf.size()))) > 0;) r += buf.left(int(n));
        return r;
    }
    // Bytes as the device sends them.
    bool Escreve(const QByteArray &b) const { return write(master, b.constData(), size_t(b.size())) == b.size(); }
};

} // namespace testpty
