// The demonstration's stand-in of the outside services: fake-services
// (ERP_FAKE_SERVICES, else beside erp-host) on the port of a service's
// address, trusted through its throwaway authority while the step runs. An
// address that is not the loopback one gets no stand-in, nor one that
// ./dev run serves already (ERP_SERVICOS_DEMO_ATIVOS=1).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <optional>

namespace host {

class ServicosDemo {
public:
    ~ServicosDemo();
    // False (and the reason) when the stand-in could not serve: the address
    // of the registry's API api, or the address given.
    bool Inicia(qint64 api, QString &erro);
    bool Inicia(const QUrl &url, QString &erro);

private:
    QProcess p_;
    std::optional<QByteArray> caAnterior_;
    bool trocouCa_ = false;
};

} // namespace host
