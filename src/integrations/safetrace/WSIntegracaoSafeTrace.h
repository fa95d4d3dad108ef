// The traceability service's data types, in element order, and the XML
// document written from them. A number or object without value, like an
// empty text, is written as an empty element; lists as a wrapper element of
// one element per item.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace soap {
struct PortDesc;
}

namespace safetrace {

// The service's port type LeitorCarnesWS (document style, no default SOAP
// action), registered when the library loads under the service's namespace,
// the installation setting ERP_SAFETRACE_NAMESPACE (without it nothing is
// registered). No operation of it is called: documents go through the
// sending plug-in.
const soap::PortDesc &LeitorCarnesWS();

struct loteDesossa {
    QString inter;
};

struct caixa {
    std::optional<qint32> codigoArquivo;
    QString numeroPedido;
    std::optional<qint64> codigoProduto;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    std::optional<safetrace::loteDesossa> loteDesossa;
    QString sifFrigorifico, numeroNota, palete;
    std::optional<qint64> cnpjDestino;
};

struct entrada {
    std::optional<qint32> codigoArquivo;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    std::optional<qint32> qtdeDentes;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
        razaosocialFrigorifico;
    std::optional<qint64> cnpjFrigorifico;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    std::optional<qint64> cnpjPropriedade;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
        codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    std::vector<entrada> entradas;
    std::vector<caixa> caixas;
};

struct romaneio {
    std::vector<pedido> pedidos;
};

// The documents as the service takes them: the XML declaration, then the
// manifest's "pedidos" element, or one order's "pedido" element.
QString GeraXMLSafeTrace(const romaneio &r);
QString GeraXMLSafeTrace(const pedido &p);

} // namespace safetrace
