// A pseudo-terminal pair for tests of serial readers and printer devices: the
// code under test opens the slave side by its path, the test reads and writes
// the master side as the device would. Raw mode, so bytes pass unchanged.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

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

// A device that reads all it is sent while the code under test writes (a
// job larger than the terminal's buffer would block otherwise).
class Leitor {
public:
    Leitor() {
        leitor_ = std::thread([this] {
            while (!parar_) {
                {
                    std::lock_guard<std::mutex> l(m_);
                    lidos_ += pty_.Lidos();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~Leitor() {
        parar_ = true;
        leitor_.join();
    }
    Leitor(const Leitor &) = delete;
    Leitor &operator=(const Leitor &) = delete;
    QString Nome() const { return pty_.nomeEscravo; }
    // What the device received since the last call.
    QByteArray Lidos() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard<std::mutex> l(m_);
        const QByteArray r = lidos_ + pty_.Lidos();
        lidos_.clear();
        return r;
    }

private:
    Par pty_;
    std::atomic<bool> parar_{false};
    std::mutex m_;
    QByteArray lidos_;
    std::thread leitor_;
};

} // namespace testpty
