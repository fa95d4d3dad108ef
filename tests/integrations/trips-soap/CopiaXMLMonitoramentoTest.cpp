// The XML copies kept on the load manifest: the request copy with the login and
// an empty password, the reply copy nested under the operation's "Response"
// twice, date-times in the workstation's local time, decimals as given.
#include "integrations/trips-soap/CopiaXMLMonitoramento.h"
#include "integrations/trips-soap/ravex/contracts/ravex.h"

#include "support/FakeSoapServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using monitoramento::FormaCopia;
using monitoramento::GerarXMLMonitoramento;
using monitoramento::TServico;

// The workstation's zone for one test: São Paulo (UTC-3, no summer time since 2019).
class ZonaSaoPaulo {
public:
    // Both members are read before TZ is overwritten. tzset makes the C library take up the new
    // value, since changing the variable alone need not affect conversions to local time.
    ZonaSaoPaulo() : antes_(qEnvironmentVariable("TZ")), tinha_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }
    // A variable that was not set is removed again, not set to empty text, because an empty TZ is
    // a setting of its own and would change the zone for later tests.
    ~ZonaSaoPaulo() {
        if (tinha_)
            qputenv("TZ", antes_.toUtf8());
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QString antes_;
    // Kept apart from antes_, whose text is empty both for an unset variable and for one set to
    // nothing.
    bool tinha_;
};

// In the copies this address serves as the xmlns of the operation element.
const QByteArray kUrl = "http://127.0.0.1:9/SiviraFullWebService.asmx";

// The envelope is the same for request and reply copies; only the content of the Body differs.
QByteArray Copia(const QByteArray &body) {
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

// Few members are set on purpose, so the expected text also fixes how unset ones appear: texts,
// dates and decimals as empty elements, whole numbers as 0, and flags such as OrdemEspecial as
// False. No member is left out.
TEST(CopiaXMLMonitoramento, TheRequestCopyHoldsTheLoginAnEmptyPasswordAndTheTripMemberByMember) {
    // Must be alive when the copy is generated, because the conversion to local time uses the zone
    // in force: 13:00 UTC becomes 10:00.
    ZonaSaoPaulo zona;
    ravex::Viagem v;
    v.set_Identificador("15");
    // The copy drops the milliseconds and the zone mark, giving "2026-03-02 10:00:00".
    v.set_EstimativaInicio(*soap::DateTime::Parse(u"2026-03-02T13:00:00.000Z"));
    v.set_IdTransportadora(7);
    // The final zero matters: passing through a floating-point number would turn 10.30 into 10.3.
    v.set_Peso(*soap::Decimal::Parse(u"10.30"));
    // Filled from the inside out: the braces put a copy into each list, so an item must be
    // complete before the invoice takes it, and the invoice before the delivery does.
    ravex::Entrega e;
    e.set_Sequencia(2);
    ravex::NotaFiscal nf;
    nf.set_Numero("123");
    ravex::Item it;
    it.set_Sequencia(1);
    it.set_Quantidade(*soap::Decimal::Parse(u"3.5"));
    nf.set_Itens({it});
    e.set_NotasFiscais({nf});
    v.set_Entregas({e});
    const QString copia = GerarXMLMonitoramento(v, "embarcador", FormaCopia::Envio, TServico::ImportarViagem,
                                                QString::fromLatin1(kUrl));
    // Checked on its own because the comparison at the end accepts a copy with this declaration
    // against an expected text without one.
    EXPECT_TRUE(copia.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
        << copia.left(60).toStdString();
    // The members between Numero and Itens of an invoice where only Numero and Itens were set;
    // Serie is the only one here that shows 0.
    const QByteArray nfVazia =
        "<Serie>0</Serie><TipoOperacao/><Referencia/><EstimativaInicio/><EstimativaFim/>"
        "<Peso/><PesoLiquido/><Cubagem/><Valor/><Observacoes/><CodigoVendedor/>"
        "<CodigoPromotor/><CodigoSupervisor/><CodigoGerente/><IdVendedor/><NomeVendedor/>"
        "<FoneVendedor/><EmailVendedor/><NomeSupervisor/><FoneSupervisor/><EmailSupervisor/>"
        "<IdPromotor/><NomePromotor/><FonePromotor/><EmailPromotor/><IdGerente/><NomeGerente/>"
        "<FoneGerente/><EmailGerente/>";
    const QByteArray item =
        "<Item><Sequencia>1</Sequencia><Codigo/><Descricao/><Unidade/><Quantidade>3.5</Quantidade>"
        "<ValorUnitario/><PesoUnitario/><PesoTotalBruto/><PesoTotalLiquido/>"
        "<PesoLiquidoUnitario/><CubagemUnitaria/><Lote/><ValidoAte/><FabricadoEm/>"
        "<DiasValidade>0</DiasValidade></Item>";
    // Login and Senha carry xmlns="" and so leave the operation's namespace, while Viagem declares
    // nothing and stays in it. The generator receives the login but no password, so Senha can only
    // be empty.
    const QByteArray esperado = Copia(
        "<ImportarViagem xmlns=\"" + kUrl +
        "\"><Login xmlns=\"\">embarcador</Login><Senha xmlns=\"\"/>"
        "<Viagem><Identificador>15</Identificador><EstimativaInicio>2026-03-02 10:00:00</EstimativaInicio>"
        "<EstimativaFim/><IdCliente>0</IdCliente><IdEmbarcador>0</IdEmbarcador><IdUnidade>0</IdUnidade>"
        "<CNPJUnidade/><IdCooperativa>0</IdCooperativa><IdTransportadora>7</IdTransportadora><CodigoOrigem/>"
        "<Origem/><CodigoDestino/><Destino/><TemperaturaMinima>0</TemperaturaMinima>"
        "<TemperaturaMaxima>0</TemperaturaMaxima><Produto/><Observacoes/><Motorista/><Placa/><FoneMotorista/>"
        "<Tipo/><Peso>10.30</Peso><Valor/><Cubagem/><ViagemPrioritaria>0</ViagemPrioritaria>"
        "<Entregas><Entrega><Sequencia>2</Sequencia><Codigo/><Referencia/><Latitude/><Longitude/>"
        "<EstimativaInicio/><EstimativaFim/><Peso/><Cubagem/><Valor/><Endereco/><Bairro/><Cidade/"
        "><TipoCliente/>"
        "<NotasFiscais><NotaFiscal><Sequencia>0</Sequencia><Numero>123</Numero>" +
        nfVazia + "<Itens>" + item +
        "</Itens><DivisaoEmpresarial>0</DivisaoEmpresarial><NumeroOrdem/><QtdCaixas>0</QtdCaixas>"
        "<OrdemEspecial>False</OrdemEspecial><NumeroPedido>0</NumeroPedido></NotaFiscal></NotasFiscais>"
        "<QtdCaixas>0</QtdCaixas><TempoEntrega>0</TempoEntrega><IniRecebManha/><FimRecebManha/"
        "><IniRecebTarde/>"
        "<FimRecebTarde/></Entrega></Entregas><NumeroOrdemCarregamento/><QtdCaixas>0</QtdCaixas>"
        "<PossuiOrdemEspecial>False</PossuiOrdemEspecial><InicioCarregamento/><FimCarregamento/"
        "><InicioPreFrio/>"
        "</Viagem></ImportarViagem>");
    // An empty result means no difference; otherwise the returned text appears in the failure
    // output.
    EXPECT_EQ(fake::XmlDifference(esperado, copia.toUtf8()), "");
}

// The same reply object is used for both operations, so the element name must come from the
// servico argument and not from the object's type.
TEST(CopiaXMLMonitoramento, TheReplyCopyNestsTheResponseElementTwice) {
    ravex::Retorno r;
    r.set_Id(4711);
    r.set_Mensagem("Viagem importada");
    const struct {
        TServico servico;
        const char *elemento;
    } casos[] = {{TServico::ImportarViagem, "ImportarViagemResponse"},
                 {TServico::CancelarViagem, "CancelarViagemResponse"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.elemento);
        const QByteArray nome = c.elemento;
        // The login is passed here too, but the expected reply copy has no place for it.
        const QString copia =
            GerarXMLMonitoramento(r, "embarcador", FormaCopia::Retorno, c.servico, QString::fromLatin1(kUrl));
        // Only the outer element declares the namespace; the inner one of the same name inherits
        // it. Identificador was never set and still appears, empty.
        EXPECT_EQ(fake::XmlDifference(
                      Copia("<" + nome + " xmlns=\"" + kUrl + "\"><" + nome +
                            "><Id>4711</Id><Mensagem>Viagem importada</Mensagem><Identificador/></" + nome +
                            "></" + nome + ">"),
                      copia.toUtf8()),
                  "");
    }
}

} // namespace
