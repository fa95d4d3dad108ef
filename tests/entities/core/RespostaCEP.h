// The postal-code service's answer to a lookup, as the fake SOAP server on
// 127.0.0.1 sends it: one CepStruct per address (municipality code, CEP of
// eight digits, street, state, municipality, district).
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace entidadeteste {

inline QByteArray Resposta(const QList<QStringList> &enderecos, const char *operacao = "ConsultaCep") {
    QByteArray itens;
    for (const QStringList &e : enderecos) {
        itens += "<item xsi:type=\"ns2:CepStruct\">";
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

// Points the postal-code lookup at the fake service (its settings), and back.
inline void ApontaServicoCEP(const QUrl &servico) {
    qputenv("ERP_CEP_URL", servico.toString().toUtf8());
    qputenv("ERP_CEP_CHAVE", "chave-de-teste");
    qputenv("ERP_CEP_TEMPO_MS", "2000");
}
inline void DesapontaServicoCEP() {
    qunsetenv("ERP_CEP_URL");
    qunsetenv("ERP_CEP_CHAVE");
    qunsetenv("ERP_CEP_TEMPO_MS");
}

} // namespace entidadeteste
