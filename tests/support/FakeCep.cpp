/*
 * Answers postal-code lookups over SOAP from a small fixed table of addresses. Responde tells the
 * lookup by the operation name in the body, takes its key from the XML, filters the table and
 * hands the matches to RespostaCep, which wraps them in the envelope. RespostaCep can also be
 * called alone with other addresses. Nothing changes between requests.
 */
#include "support/FakeCep.h"

#include <QRegularExpression>

namespace fake {

namespace {

// The columns follow the order of the names in RespostaCep; Responde relies on the CEP at index 1
// and the state at index 3.
const QList<QStringList> &Enderecos() {
    static const QList<QStringList> e = {
        {"5103403", "78005100", "RUA BARAO DE MELGACO", "MT", QString::fromUtf8("Cuiabá"), "CENTRO"},
        {"5107602", "78740200", "AV. LIONS INTERNACIONAL", "MT", QString::fromUtf8("Rondonópolis"), "VILA AURORA"},
        {"3550308", "01001000", QString::fromUtf8("PRAÇA DA SÉ"), "SP", QString::fromUtf8("São Paulo"), QString::fromUtf8("SÉ")},
    };
    return e;
}

// Attributes in the opening tag are skipped, and an absent element gives an empty text.
QString Elemento(const QByteArray &corpo, const char *nome) {
    const QRegularExpression re(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(QLatin1String(nome)));
    return re.match(QString::fromUtf8(corpo)).captured(1).trimmed();
}

} // namespace

QByteArray RespostaCep(const QList<QStringList> &enderecos, const char *operacao) {
    QByteArray itens;
    for (const QStringList &e : enderecos) {
        itens += "<item xsi:type=\"ns2:CepStruct\">";
        // Each name labels the column of the same index, so a row needs all six.
        const char *nomes[] = {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"};
        for (int i = 0; i < 6; ++i)
            itens += QByteArray("<") + nomes[i] + " xsi:type=\"xsd:string\">" + e.at(i).toUtf8() + "</" +
                     nomes[i] + ">";
        itens += "</item>";
    }
    return QByteArray(
               "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
               "envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
               "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
               "<NS1:") +
           operacao +
           "Response xmlns:NS1=\"urn:U_KTW-IKTWCep\" xmlns:ns2=\"urn:ActionWebService\">"
           "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns2:CepStruct[" +
           QByteArray::number(enderecos.size()) + "]\">" + itens + "</return></NS1:" + operacao +
           "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

bool FakeCep::Atende(const SeenRequest &pedido) {
    return pedido.path.endsWith("/IKTWCep");
}

HttpAnswer FakeCep::Responde(const SeenRequest &pedido) {
    QList<QStringList> achados;
    const bool porCep = pedido.body.contains("ConsultaCep");
    // The state ignores letter case: "mt" finds the Cuiabá and Rondonópolis rows. The CEP is
    // compared as sent, so "01001-000" finds nothing.
    const QString chave = porCep ? Elemento(pedido.body, "cep") : Elemento(pedido.body, "uf").toUpper();
    for (const QStringList &e : Enderecos())
        if ((porCep ? e.at(1) : e.at(3)) == chave) achados << e;
    // No match still gives a valid answer, an array of size 0.
    return HttpAnswer::Body(RespostaCep(achados, porCep ? "ConsultaCep" : "ConsultaEndereco"),
                            "text/xml; charset=utf-8");
}

} // namespace fake
