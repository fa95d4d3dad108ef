/*
 * Turns the manifest and order structures into the XML text of the traceability service and
 * declares the service's port. The two GeraXMLSafeTrace overloads hand a lambda to Documento,
 * which owns the writer and its buffer; the Escreve overloads write orders, entries and boxes
 * through Campo and Lista. The order of the calls is the order of the elements, so moving a line
 * changes the document. The port plays no part in the XML: it is registered during static
 * initialisation, and the elements are written without a namespace.
 */
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

#include "integrations/registry/NamespaceConfigurado.h"
#include "platform/net/soap/Registry.h"

#include <QXmlStreamWriter>

namespace safetrace {

namespace {

char kNamespace[integracoes::kTamanhoNamespace];
const soap::PortDesc kLeitorCarnesWS{"LeitorCarnesWS", kNamespace, "", nullptr, 0, soap::Style::DocumentLiteral};
// The initialiser is run for its side effect. It must stay below kNamespace and kLeitorCarnesWS,
// because objects of one source file are initialised in the order they are declared.
// LeitorCarnesWS() returns the descriptor whether or not it was registered.
[[maybe_unused]] const bool registrado = [] {
    if (integracoes::LeNamespaceConfigurado("ERP_SAFETRACE_NAMESPACE", kNamespace))
        soap::Registry::Instance().RegisterPort(kLeitorCarnesWS);
    return true;
}();

// Null and empty texts both end as an empty element, so the element is present in either case.
void Campo(QXmlStreamWriter &w, const char *nome, const QString &v) {
    if (v.isEmpty()) w.writeEmptyElement(QLatin1String(nome));
    else w.writeTextElement(QLatin1String(nome), v);
}

// No value and zero stay distinct: qtdeDentes holding 0 is written as <qtdeDentes>0</qtdeDentes>,
// without a value as <qtdeDentes/>.
template <class N> void Campo(QXmlStreamWriter &w, const char *nome, const std::optional<N> &v) {
    Campo(w, nome, v ? QString::number(*v) : QString());
}

// Items of a list under its wrapper (empty: an empty element).
template <class T, class F> void Lista(QXmlStreamWriter &w, const char *nome, const std::vector<T> &itens, F item) {
    if (itens.empty()) {
        w.writeEmptyElement(QLatin1String(nome));
        return;
    }
    w.writeStartElement(QLatin1String(nome));
    // Each item writes its own start and end tags, so the wrapper is still the open element when
    // the loop ends.
    for (const T &x : itens) item(x);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter &w, const caixa &c) {
    w.writeStartElement(QStringLiteral("caixa"));
    Campo(w, "codigoArquivo", c.codigoArquivo);
    Campo(w, "numeroPedido", c.numeroPedido);
    Campo(w, "codigoProduto", c.codigoProduto);
    Campo(w, "nomeProduto", c.nomeProduto);
    Campo(w, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    Campo(w, "idCaixa", c.idCaixa);
    Campo(w, "dataDesossa", c.dataDesossa);
    // An absent object gives <loteDesossa/>, while a present one with an empty inter gives
    // <loteDesossa><inter/></loteDesossa>.
    if (c.loteDesossa) {
        w.writeStartElement(QStringLiteral("loteDesossa"));
        Campo(w, "inter", c.loteDesossa->inter);
        w.writeEndElement();
    } else {
        w.writeEmptyElement(QStringLiteral("loteDesossa"));
    }
    Campo(w, "sifFrigorifico", c.sifFrigorifico);
    Campo(w, "numeroNota", c.numeroNota);
    Campo(w, "palete", c.palete);
    Campo(w, "cnpjDestino", c.cnpjDestino);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter &w, const entrada &e) {
    w.writeStartElement(QStringLiteral("entrada"));
    Campo(w, "codigoArquivo", e.codigoArquivo);
    Campo(w, "numeroPedido", e.numeroPedido);
    Campo(w, "dataAbate", e.dataAbate);
    Campo(w, "loteAbate", e.loteAbate);
    Campo(w, "sequencialAbateLote", e.sequencialAbateLote);
    Campo(w, "sexo", e.sexo);
    Campo(w, "idBanda", e.idBanda);
    Campo(w, "qtdeDentes", e.qtdeDentes);
    Campo(w, "acabamento", e.acabamento);
    Campo(w, "pesoCarcacaQuente", e.pesoCarcacaQuente);
    Campo(w, "dataDesossa", e.dataDesossa);
    // Here the element is plain text, unlike the nested object of the same name in a box.
    Campo(w, "loteDesossa", e.loteDesossa);
    Campo(w, "nomeQuarto", e.nomeQuarto);
    Campo(w, "sifFrigorifico", e.sifFrigorifico);
    Campo(w, "razaosocialFrigorifico", e.razaosocialFrigorifico);
    Campo(w, "cnpjFrigorifico", e.cnpjFrigorifico);
    Campo(w, "ufFrigorifico", e.ufFrigorifico);
    Campo(w, "municipioFrigorifico", e.municipioFrigorifico);
    Campo(w, "nomePropriedade", e.nomePropriedade);
    Campo(w, "razaoSocialPropriedade", e.razaoSocialPropriedade);
    Campo(w, "cnpjPropriedade", e.cnpjPropriedade);
    Campo(w, "ufPropriedade", e.ufPropriedade);
    Campo(w, "nirfPropriedade", e.nirfPropriedade);
    Campo(w, "municipioPropriedade", e.municipioPropriedade);
    Campo(w, "latitudePropriedade", e.latitudePropriedade);
    Campo(w, "longitudePropriedade", e.longitudePropriedade);
    Campo(w, "CAR", e.CAR);
    Campo(w, "codPropriedade", e.codPropriedade);
    Campo(w, "nfPropriedade", e.nfPropriedade);
    Campo(w, "GTA", e.GTA);
    Campo(w, "sifDesossa", e.sifDesossa);
    w.writeEndElement();
}

void Escreve(QXmlStreamWriter &w, const pedido &p) {
    w.writeStartElement(QStringLiteral("pedido"));
    Campo(w, "tipoProteina", p.tipoProteina);
    Campo(w, "numeroPedido", p.numeroPedido);
    Campo(w, "emailRetorno", p.emailRetorno);
    Campo(w, "sifFrigorifico", p.sifFrigorifico);
    Campo(w, "siglaWebService", p.siglaWebService);
    // Both wrappers are written even for an order with no entries or boxes, the entries first.
    Lista(w, "entradas", p.entradas, [&](const entrada &e) { Escreve(w, e); });
    Lista(w, "caixas", p.caixas, [&](const caixa &c) { Escreve(w, c); });
    w.writeEndElement();
}

// The declaration (UTF-8, as the texts reach the sending library), then what
// the writer puts inside it.
template <class F> QString Documento(F conteudo) {
    QByteArray texto;
    QXmlStreamWriter w(&texto);
    w.writeStartDocument(QStringLiteral("1.0"));
    conteudo(w);
    // Closes whatever is still open and adds a line break, which trimmed() removes. The buffer
    // must not be read before this: the end of a last empty element is still pending until then.
    w.writeEndDocument();
    return QString::fromUtf8(texto).trimmed();
}

} // namespace

// A manifest without orders gives the declaration and <pedidos/>.
QString GeraXMLSafeTrace(const romaneio &r) {
    return Documento([&](QXmlStreamWriter &w) {
        Lista(w, "pedidos", r.pedidos, [&](const pedido &p) { Escreve(w, p); });
    });
}

QString GeraXMLSafeTrace(const pedido &p) {
    return Documento([&](QXmlStreamWriter &w) { Escreve(w, p); });
}

const soap::PortDesc &LeitorCarnesWS() {
    return kLeitorCarnesWS;
}

} // namespace safetrace
