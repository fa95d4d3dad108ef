// Qt's thread checks in the test build. The Qt libraries the tests link are
// release builds, whose checks of an object used from a thread other than
// its own are compiled out; this application repeats them where Qt makes
// them: every event sent to an object goes through notify(), which refuses a
// receiver living in another thread, and Qt's warnings about objects,
// timers and pixmaps used across threads count as well. A test process
// runs with the checks on when ERP_VERIFICA_THREADS is set: each breach then
// fails the running test.
#pragma once

#include <QApplication>
#include <QString>

namespace threadcheck {

class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    ~Aplicacao() override;
    bool notify(QObject *receiver, QEvent *event) override;
};

// Whether the checks are on in this process.
bool Ligadas();

// While one lives, breaches are counted here instead of failing the test
// (a test of the checks themselves).
class Esperadas {
public:
    Esperadas();
    ~Esperadas();
    int Quantas() const;
    QString Ultima() const;
};

} // namespace threadcheck
