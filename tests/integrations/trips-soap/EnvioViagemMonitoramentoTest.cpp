// The trip message of a load manifest and its send to the delivery-monitoring
// service: deliveries, invoices and items from a small manifest, the values
// that stop a send before anything goes, and each outcome of the call as
// recorded on the manifest.
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"
#include "integrations/trips-soap/WSIntegracaoRavex.h"

#include "frame/FrameFixture.h"
#include "platform/data/Currency.h"
#include "support/FakeMonitoramentoSoap.h"
#include "support/FakeSoapServer.h"
#include "support/TestDb.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <ctime>

namespace {

using monitoramento::ResultadoMonitoramento;

// Company 41 sends over SOAP. Load manifest 41: client 4101 has an order to
// its place L-01 (invoice 5001) and one without a place (invoices 5002 and
// 5005); client 4102 an order without a place (invoice 5003, no weights; 5004
// cancelled). Manifest 42 is the master of transshipment load 43.
const char *const kFixture = R"SQL(
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
  VALUES (4101, 4101, 'Barra do Garças', 'MT', 5101803);
INSERT INTO vorna_fin.cep (cep, codigo_cidade) VALUES ('78600-000', 4101);
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, cep)
  VALUES (41, 'Frigorífico Araguaia Ltda', '12457836000410', '78600-000');
INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (41, 'Baixada Cuiabana');
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fone)
  VALUES (4101, 4101, 'F', '39053344705', 'João', '(66) 99999-0001');
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (4101, 'JOÃO MOTORISTA', 4101);
INSERT INTO vorna_pec.pesagem (id_pesagem, peso_bruto) VALUES (4101, 18250.500);
INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,
  sequencial_regiao_venda, codigo_motorista, placa_veiculo, id_pesagem, possui_romaneio_transbordo,
  status_monitoramento, sequencial_romaneio_mestre, transbordo_carga) VALUES
  (41, 41, 77, 41, 4101, 'QAB1C23', 4101, 0, 'P', NULL, 0),
  (42, 41, 77, 41, 4101, 'QAB1C23', 4101, 1, 'P', NULL, 0),
  (43, 41, 78, 41, NULL, 'RXT4D56', NULL, 0, 'P', 42, 1);
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, latitude, longitude)
  VALUES (4101, 'Supermercado Pantanal Ltda', '03111222000144', 'Av. Brasil', '100', 'Centro', 'Cuiabá', '-15.601', '-56.0970'),
         (4102, 'Açougue Boi Gordo', '04555666000177', 'Rua 7', '12', 'Jardim', 'Várzea Grande', NULL, NULL);
INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero, bairro,
  cidade, latitude, longitude) VALUES (4101, 4101, 'L-01', 'Rod. BR-364', 'km 5', 'Distrito Industrial', 'Cuiabá', '-15.55', '-56.1');
INSERT INTO vorna_fin.representante (codigo_representante, razao_social, fone, e_mail)
  VALUES (41, 'Carlos Vendas', '(65) 3333-0000', 'carlos@exemplo.com.br');
INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_cliente, sequencial_local_entrega, sequencial_romaneio,
  ordem_carregamento, codigo_representante, data_entrega) VALUES
  (4101, 4101, 4101, 41, 2, 41, '2026-03-05'),
  (4102, 4101, NULL, 41, 1, 41, NULL),
  (4103, 4102, NULL, 41, 3, NULL, NULL),
  (4301, 4102, NULL, 43, 1, NULL, NULL),
  (4201, 4101, NULL, 42, 1, NULL, NULL);
INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido,
  sequencial_romaneio, data_saida, peso_bruto, peso_liquido, valor_total, observacoes_corpo, observacoes_adicionais) VALUES
  (4101, 5001, '1', 'I', 4101, 41, '2026-03-02', 1200.50, 1180, 1000.00, 'Carga resfriada', 'Manter a 0 °C'),
  (4102, 5002, '1', 'I', 4102, 41, '2026-03-02', 300, 295, 10.25, NULL, NULL),
  (4105, 5005, '1', 'I', 4102, 41, '2026-03-04', 0.4, 0.4, 0.01, NULL, NULL),
  (4103, 5003, '2', 'I', 4103, 41, '2026-03-03', NULL, NULL, NULL, NULL, NULL),
  (4104, 5004, '1', 'C', 4103, 41, '2026-03-03', 10, 10, 99, NULL, NULL),
  (4301, 5301, '1', 'I', 4301, 43, '2026-03-03', 50, 49, 70, NULL, NULL),
  (4201, 5201, '1', 'I', 4201, 42, '2026-03-03', 60, 59, 80, NULL, NULL);
INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KGX', 'Quilograma'), ('CXX', 'Caixa');
INSERT INTO vorna_ven.embalagem (id_embalagem, descricao, peso) VALUES (41, 'Caixa 20 kg', 0.5);
INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_unidade_medida, id_embalagem, embalagem_individual,
  quantidade_embalagem, tara_producao, embalagem_coletiva) VALUES
  (4101, 'Contrafilé resfriado', 'KGX', 41, 0.2, 1, 0.1, 0.3),
  (4102, 'Picanha resfriada', 'KGX', 41, 0.2, 1, 0, 0);
INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
  valor_unitario, peso, codigo_unidade_medida) VALUES
  (41011, 4101, 4101, 100.500, 25.90, 100.5, NULL),
  (41012, 4101, 4102, 75, 59.9, 75, 'CXX'),
  (41021, 4102, 4101, 10, 1.025, 10, NULL),
  (43011, 4301, 4101, 5, 14, 5, NULL);
-- the order items: contrafilé shipped by weight with three batch links of no
-- weight, picanha with two weighed links
INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, modo_embarque,
  quantidade_peso, quantidade_peso_bruto, quantidade_faturar) VALUES
  (410101, 4101, 4101, 'P', 100, NULL, 10),
  (410102, 4101, 4102, 'B', NULL, 80, 1),
  (410201, 4102, 4101, 'B', NULL, 10.8, 1),
  (430101, 4301, 4101, 'B', NULL, 5.5, 1);
INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, data_producao, data_validade, tara_total, quantidade) VALUES
  (41, '2026-02-20 10:00', vorna.data_servidor() + INTERVAL '10 days 12 hours', NULL, 4),
  (42, '2026-02-21 10:00', vorna.data_servidor() + INTERVAL '20 days', NULL, 4),
  (43, '2026-02-22 10:00', vorna.data_servidor() + INTERVAL '30 days', 1.5, 3),
  (44, '2026-02-23 10:00', vorna.data_servidor() + INTERVAL '30 days', NULL, 2);
INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso) VALUES
  (1, 410101, 41, 0), (2, 410101, 42, NULL), (3, 410101, 44, 0),
  (4, 410102, 43, 50), (5, 410102, 44, 25);
)SQL";

// Statements joined by ";" (none holds one in a text).
void Executa(const QString &sql) {
    // The text is cut at each semicolon whatever surrounds it, so a semicolon inside a quoted
    // value or an SQL comment would break the statement in two. The blank piece after the last
    // semicolon is skipped, and the comment lines in the fixture travel with the INSERT that
    // follows them.
    for (const QString &s : sql.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) testdb::Exec(s);
}

// Builds the reply envelope of one operation: the operation's name gives both the Response and the
// Result element. The identifier is fixed at 41, so the reply fits load manifest 41 alone. The
// message goes in unescaped and must hold no markup characters.
QByteArray Retorno(const char *operacao, qint64 id, const char *mensagem) {
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><") +
           operacao + "Response xmlns=\"http://monitoramento.test/SiviraFullWebService\"><" + operacao +
           "Result><Id>" + QByteArray::number(id) + "</Id><Mensagem>" + mensagem + "</Mensagem><Identificador>41" +
           "</Identificador></" + operacao + "Result></" + operacao + "Response></soap:Body></soap:Envelope>";
}

class EnvioViagem : public frametest::DataBaseFixture {
protected:
    // The order matters. The time zone is set before any date is handled, and the server has to be
    // running before Carrega, which writes the server's URL into the settings row.
    void SetUp() override {
        // Kept so that TearDown can put the zone back for the tests that run later in the same
        // process.
        fusoAnterior = qgetenv("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        // The C library takes up a changed TZ for certain only after this call. The expected
        // instants depend on it: local midnight is 03:00 UTC in this zone.
        tzset();
        // The value holds for the whole test, including the case where the server never answers.
        // TearDown removes the variable outright and does not restore a value set earlier.
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "1500");
        servidor.Start();
        Carrega();
        DataBaseFixture::SetUp();
    }
    void TearDown() override {
        DataBaseFixture::TearDown();
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
        // qgetenv gives an empty array both for an unset variable and for an empty one, so an
        // empty TZ from before the test ends up unset.
        if (fusoAnterior.isEmpty()) qunsetenv("TZ");
        else qputenv("TZ", fusoAnterior);
        tzset();
    }
    // The fixture anew (the library works on a connection of its own).
    void Carrega() {
        // Emptying the tables first lets a test call Carrega as often as it likes: the inserts use
        // fixed keys, and changes made by an earlier case are gone. CASCADE also empties the
        // tables that refer to the listed ones.
        testdb::Exec(QStringLiteral(
            "TRUNCATE vorna_ven.romaneio, vorna_ven.parametros, vorna_fin.cidade, vorna_fin.cep, vorna_fis.empresa,"
            " vorna_fin.regiao_venda, vorna_ven.entidade, vorna_rh.funcionario, vorna_pec.pesagem,"
            " vorna_fin.cliente, vorna_fin.local_entrega, vorna_fin.representante, vorna_ven.pedido,"
            " vorna_mat.nota_saida, vorna_mat.unidade_medida, vorna_ven.embalagem, vorna_ven.produto,"
            " vorna_ven.item_saida_produto, vorna_ven.item_pedido, vorna_pcp.lote_entrada,"
            " vorna_ven.item_pedido_lote CASCADE"));
        Executa(QString::fromUtf8(kFixture));
        // The settings row stands apart from the fixture text because the service URL is known
        // only once the server has started, so it is passed as a parameter. Layout 'R' is the one
        // the sends here go out under; a test below switches it to 'X'.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao,"
                     " web_service_url, web_service_usuario, web_service_senha, codigo_cancelamento,"
                     " temperatura_minima, temperatura_maxima, tipo_monitoramento)"
                     " VALUES (41, 1, 'R', $1, 'embarcador', 's3gr3d0', '99', -18, 4, 'RF')",
                     {servidor.Url("/SiviraFullWebService.asmx").toString()});
    }
    // Builds the trip from the database without sending it, so the tests can look at the message
    // by itself.
    static ravex::Viagem Monta(qint64 romaneio) {
        ravex::Viagem v;
        monitoramento::MontarViagemMonitoramento(v, romaneio);
        return v;
    }
    // Returns the list by value, so a caller may keep it, or index into it within one expression,
    // after a temporary trip has been passed in.
    static std::vector<ravex::Entrega> Entregas(const ravex::Viagem &v) { return v.Entregas(); }
    // The state of manifest 41 after a send, as five values in a fixed order: status, protocol,
    // then whether the send date, the sent XML and the returned XML are filled. The flags come
    // back as the texts "t" and "f". The tests read the first two by index, so new columns belong
    // at the end.
    static QVariantList Romaneio() {
        return testdb::Rows("SELECT status_monitoramento, protocolo_envio_moni, data_envio_monitoramento IS NOT NULL,"
                            "       xml_envio_monitoramento IS NOT NULL, xml_retorno_monitoramento IS NOT NULL"
                            "  FROM vorna_ven.romaneio WHERE sequencial_romaneio = 41")
            .value(0);
    }
    QByteArray fusoAnterior;
    // The test framework builds a new fixture object for each test, so the list of seen requests
    // starts empty every time.
    fake::FakeSoapServer servidor;
};

// Gives a missing decimal a text of its own, so that a comparison tells "no value" from a real
// zero, which reads "0" or "0.0".
QString Texto(const std::optional<soap::Decimal> &d) {
    return d ? d->ToString() : QStringLiteral("nil");
}

// Follows manifest 41 from the trip down to its items. The expected values come from the fixture
// rows, so a change there has to be carried through to the sums here.
TEST_F(EnvioViagem, TheTripHoldsOneDeliveryPerPlaceAndEachInvoiceOnce) {
    const ravex::Viagem v = Monta(41);
    EXPECT_EQ(v.Identificador(), "41");
    EXPECT_EQ(v.CNPJUnidade(), "12457836000410");
    EXPECT_EQ(v.IdTransportadora(), 77);
    // The origin code is reached in steps: company 41 has postal code 78600-000, that code points
    // to city 4101, and the city row holds 5101803. A break in this chain leaves the whole trip
    // empty, as the next test shows.
    EXPECT_EQ(v.CodigoOrigem(), "5101803");
    EXPECT_EQ(v.CodigoDestino(), "41");
    EXPECT_EQ(v.Destino(), "Baixada Cuiabana");
    // The city has a name in the fixture, yet the origin text is a single space; the origin is
    // told by its code alone.
    EXPECT_EQ(v.Origem(), " ");
    EXPECT_EQ(v.TemperaturaMinima(), -18);
    EXPECT_EQ(v.Tipo(), "RF");
    // The name is the employee's, not the "João" of the person record linked to the same driver;
    // the phone number does come from that person record.
    EXPECT_EQ(v.Motorista(), QString::fromUtf8("JOÃO MOTORISTA"));
    EXPECT_EQ(v.FoneMotorista(), "(66) 99999-0001");
    EXPECT_EQ(v.Placa(), "QAB1C23");
    // The weighing's 18250.500 loses its trailing zeros. The sums further down are different: they
    // are rounded to one decimal and keep it, as in "1000.0".
    EXPECT_EQ(Texto(v.Peso()), "18250.5");
    // 1000 + (10.25 + 0.01) + nothing, rounded to one decimal
    EXPECT_EQ(Texto(v.Valor()), "1010.3");
    // the latest delivery date of the load, local midnight sent as its UTC instant
    EXPECT_EQ(v.EstimativaInicio()->ToString(), "2026-03-05T03:00:00Z");
    // The end estimate equals the start. Both come from the 5th, the delivery date of order 4101,
    // although the newest invoice of the load is dated the 4th.
    EXPECT_EQ(v.EstimativaFim()->ToString(), "2026-03-05T03:00:00Z");

    const std::vector<ravex::Entrega> entregas = Entregas(v);
    // An assertion that ends the test here, because the code below indexes the three deliveries
    // directly.
    ASSERT_EQ(entregas.size(), 3u);
    // The sequence follows the loading order of the orders (1, 2, 3), not their keys, so order
    // 4102 comes before 4101. The code is the place's when the order has one, otherwise the
    // client's tax number. Delivery 1 sums two invoices: 300 + 0.4 = 300.4, and 10.25 + 0.01 =
    // 10.26, rounded to 10.3. The cancelled invoice 5004 adds neither its number nor its value of
    // 99 to delivery 3.
    const struct {
        int sequencia;
        const char *codigo, *endereco, *latitude, *peso, *valor, *notas;
    } esperadas[] = {
        {1, "03111222000144", "Av. Brasil 100", "-15.601", "300.4", "10.3", "5002 5005"},
        {2, "L-01", "Rod. BR-364 km 5", "-15.55", "1200.5", "1000.0", "5001"},
        {3, "04555666000177", "Rua 7 12", "0", "0.0", "0.0", "5003"},
    };
    for (size_t i = 0; i < entregas.size(); ++i) {
        SCOPED_TRACE(i);
        const ravex::Entrega &e = entregas[i];
        EXPECT_EQ(e.Sequencia(), esperadas[i].sequencia);
        EXPECT_EQ(e.Codigo(), esperadas[i].codigo);
        EXPECT_EQ(e.Endereco(), esperadas[i].endereco);
        EXPECT_EQ(Texto(e.Latitude()), esperadas[i].latitude);
        EXPECT_EQ(Texto(e.Peso()), esperadas[i].peso);
        EXPECT_EQ(Texto(e.Valor()), esperadas[i].valor);
        // The numbers are joined in the order in which the delivery holds them, so the comparison
        // covers the order of the invoices as well as which ones are there.
        QStringList numeros;
        for (const ravex::NotaFiscal &n : e.NotasFiscais())
            numeros << n.Numero();
        EXPECT_EQ(numeros.join(' '), esperadas[i].notas);
    }

    const ravex::NotaFiscal n5005 = entregas[0].NotasFiscais().at(1);
    // the latest date of its own delivery's invoices
    EXPECT_EQ(n5005.EstimativaInicio()->ToString(), "2026-03-04T03:00:00Z");
    // Invoice 5005 is dated the 4th itself while its neighbour 5002 is dated the 2nd. The load's
    // later date, the 5th, belongs to another delivery and does not reach this one.
    EXPECT_EQ(n5005.TipoOperacao(), "E");
    const ravex::NotaFiscal n5001 = entregas[1].NotasFiscais().at(0);
    // The two remark columns of the invoice are joined by one space.
    EXPECT_EQ(n5001.Observacoes(), QString::fromUtf8("Carga resfriada Manter a 0 °C"));
    EXPECT_EQ(n5001.NomeVendedor(), "Carlos Vendas");
    EXPECT_EQ(n5001.CodigoGerente(), " ");
    EXPECT_EQ(n5001.DivisaoEmpresarial(), 1);
    // an invoice without weights or value sends them as nil
    const ravex::NotaFiscal n5003 = entregas[2].NotasFiscais().at(0);
    EXPECT_TRUE(n5003.Peso_IsNil());
    EXPECT_TRUE(n5003.Valor_IsNil());
    // The series is a text column in the fixture and goes out as an integer. The missing weight
    // and value above stay nil at this level, while the delivery that sums them shows "0.0".
    EXPECT_EQ(n5003.Serie(), 2);
    EXPECT_TRUE(n5003.Itens().empty());

    const std::vector<ravex::Item> itens = n5001.Itens();
    // The two references below point into this vector, so the size is checked first and the vector
    // has to stay alive and unchanged while they are in use.
    ASSERT_EQ(itens.size(), 2u);
    const ravex::Item &contrafile = itens[0], &picanha = itens[1];
    EXPECT_EQ(contrafile.Sequencia(), 1);
    EXPECT_EQ(picanha.Sequencia(), 2);
    // The contrafilé line has no unit of its own and takes the product's; the picanha line carries
    // its own unit, which wins over the product's "Quilograma".
    EXPECT_EQ(contrafile.Unidade(), "Quilograma");
    EXPECT_EQ(picanha.Unidade(), "Caixa");
    EXPECT_EQ(Texto(contrafile.Quantidade()), "100.5");
    EXPECT_EQ(Texto(contrafile.ValorUnitario()), "25.9");
    // The net weight is the invoice line's own. The gross weight below starts from the order item
    // instead: 0.2 x 1 + 0.5 + 0.1 = 0.8 per package, times 10 packages, added to 100. The
    // product's collective packaging of 0.3 is not part of the sum, and counting the item once per
    // batch link would give 324.
    EXPECT_EQ(Texto(contrafile.PesoTotalLiquido()), "100.5");
    // three links of no weight: the order item's shipped weight, counted once:
    // 100 + (0.2 x 1 + 0.5 + 0.1) x 10
    EXPECT_EQ(Texto(contrafile.PesoTotalBruto()), "108");
    // weighed links: 50 + 25 and the batches' tare
    EXPECT_EQ(Texto(picanha.PesoTotalBruto()), "76.5");
    // Batches 41, 42 and 44 are linked to this item. The date is that of batch 41, the first link
    // and also the oldest batch, moved from 10:00 local time to UTC.
    EXPECT_EQ(contrafile.FabricadoEm()->ToString(), "2026-02-20T13:00:00Z");
    // Batch 41 expires 10 days and 12 hours after the load of the fixture, and the part of a day
    // is dropped. The spare 12 hours keep the result at 10 although the clock moves on between the
    // insert and this call.
    EXPECT_EQ(contrafile.DiasValidade(), 10);
    EXPECT_EQ(contrafile.Lote(), " ");
    EXPECT_EQ(Texto(contrafile.CubagemUnitaria()), "0");
}

TEST_F(EnvioViagem, LoadSetsAndTripsLeftEmpty) {
    // the master of a transshipment contributes its loads' invoices only
    const ravex::Viagem mestre = Monta(42);
    // Load 43 names 42 as its master. Invoice 5301 of load 43 is therefore the single one in the
    // trip, and the master's own invoice 5201 stays out: the value is 70, where both together
    // would make 150.
    const std::vector<ravex::Entrega> entregas = Entregas(mestre);
    ASSERT_EQ(entregas.size(), 1u);
    ASSERT_EQ(entregas[0].NotasFiscais().size(), 1u);
    EXPECT_EQ(entregas[0].NotasFiscais().at(0).Numero(), "5301");
    EXPECT_EQ(Texto(mestre.Valor()), "70.0");

    // no postal code of the company, no region of the manifest: an empty trip
    for (const char *ajuste : {"UPDATE vorna_fin.cep SET cep = '00000-000'",
                               "UPDATE vorna_ven.romaneio SET sequencial_regiao_venda = NULL"}) {
        SCOPED_TRACE(ajuste);
        // Reloading inside the loop keeps the two causes apart; without it the second case would
        // still lack the postal code from the first.
        Carrega();
        testdb::Exec(ajuste);
        const ravex::Viagem v = Monta(41);
        // The trip is left wholly unassigned, not half filled: even the carrier, which does not
        // depend on the changed row, stays at 0 instead of 77.
        EXPECT_FALSE(v.Identificador_Specified());
        EXPECT_FALSE(v.Entregas_Specified());
        EXPECT_EQ(v.IdTransportadora(), 0);
        EXPECT_FALSE(v.EstimativaInicio().has_value());
        EXPECT_FALSE(v.Peso().has_value());
    }
    // no weighing: the trip's weight goes as nil
    Carrega();
    // Unlike a missing region or postal code, a missing weighing does not empty the trip: the
    // weight is nil and the three deliveries are still there.
    testdb::Exec("UPDATE vorna_ven.romaneio SET id_pesagem = NULL WHERE sequencial_romaneio = 41");
    const ravex::Viagem semPesagem = Monta(41);
    EXPECT_TRUE(semPesagem.Peso_IsNil());
    EXPECT_EQ(Entregas(semPesagem).size(), 3u);
}

TEST_F(EnvioViagem, AnItemWithoutARequiredValueOrBeyondItem255StopsTheSendBeforeAnythingGoes) {
    // Each case spoils one thing and expects the full message, which names the item by its
    // position in the invoice and not by its key. Removing order item 410201 takes away the row
    // that the gross weight of invoice 5002's item is reached through.
    const struct {
        const char *caso, *ajuste, *mensagem;
    } casos[] = {
        {"valor unitário", "UPDATE vorna_ven.item_saida_produto SET valor_unitario = NULL WHERE sequencial_item_saida = 41012",
         "Falha no envio do XML. Erro: O item 2 da nota fiscal 5001 está sem valor unitário."},
        {"peso bruto dos lotes", "DELETE FROM vorna_ven.item_pedido WHERE sequencial_item_pedido = 410201",
         "Falha no envio do XML. Erro: O item 1 da nota fiscal 5002 está sem peso bruto dos lotes."},
        {"256 itens",
         "INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,"
         " quantidade, valor_unitario, peso) SELECT 50000 + g, 4103, 4102, 1, 1, 1 FROM generate_series(1, 256) g;"
         "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
         " modo_embarque, quantidade_peso_bruto) VALUES (410301, 4103, 4102, 'B', 256)",
         "Falha no envio do XML. Erro: A nota fiscal 5003 tem mais de 255 itens: o monitoramento numera os itens de "
         "uma nota com até 255."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Carrega();
        // Executa and not a plain Exec, because the case of 256 items holds two statements in one
        // text.
        Executa(QString::fromUtf8(c.ajuste));
        const ResultadoMonitoramento r = monitoramento::EnviarViagemMonitoramento(41, 41, true);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        // A send stopped here reports the same -1 as a failed call. What sets them apart is the
        // empty XML: nothing had been built for sending.
        EXPECT_EQ(r.protocolo, -1);
        EXPECT_TRUE(r.xmlEnvio.isEmpty());
    }
    // 255 items are sent, the last numbered 255
    Carrega();
    testdb::Exec("INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida,"
                 " sequencial_produto, quantidade, valor_unitario, peso)"
                 " SELECT 50000 + g, 4103, 4102, 1, 1, 1 FROM generate_series(1, 255) g");
    // The new lines need an order item with a gross weight; without it the trip would stop at the
    // missing weight and never reach the item limit.
    testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                 " modo_embarque, quantidade_peso_bruto) VALUES (410301, 4103, 4102, 'B', 255)");
    // Index 2 is the third delivery, which holds invoice 5003. The 255 lines are inserted under
    // that invoice, which has none in the fixture.
    EXPECT_EQ(Entregas(Monta(41))[2].NotasFiscais().at(0).Itens().back().Sequencia(), 255);
    // Counts over the whole test, since the list of requests is not cleared between the cases:
    // neither the stopped sends nor the build alone reached the server.
    EXPECT_TRUE(servidor.Requests().isEmpty());
    EXPECT_EQ(Romaneio().value(0), "P");
}

TEST_F(EnvioViagem, EachOutcomeOfTheSendIsRecordedOnTheManifest) {
    // Two samples of number formatting taken before the first send, one from the currency type and
    // one from the default locale, and compared again after each case.
    const QString antes = data::Currency::Parse("1234.5").ToDisplayText();
    const QString localAntes = QLocale().toString(1234.5, 'f', 2);
    // Three kinds of result. A positive id marks the trip accepted and fills all five values. An
    // id of 0 is a refusal: the status stays 'P' with no protocol or date, yet both XML texts are
    // kept. A call that fails gives -1 and leaves the manifest untouched.
    const struct {
        const char *caso;
        std::function<void(fake::FakeSoapServer &)> responde;
        qint64 protocolo;
        const char *mensagem; // the message's start
        QVariantList romaneio;
    } casos[] = {
        {"aceita", [](fake::FakeSoapServer &s) { s.AnswerEnvelope(Retorno("ImportarViagem", 880001, "Viagem importada")); },
         880001, "880001 - Viagem importada", {"A", "880001", "t", "t", "t"}},
        {"recusada", [](fake::FakeSoapServer &s) { s.AnswerEnvelope(Retorno("ImportarViagem", 0, "Placa não cadastrada")); },
         0, "0 - Placa não cadastrada", {"P", QVariant(), "f", "t", "t"}},
        {"falha SOAP", [](fake::FakeSoapServer &s) { s.AnswerFault("soap:Server", "Login inválido"); }, -1,
         "Falha no envio do XML. Erro: ", {"P", QVariant(), "f", "f", "f"}},
        {"HTTP 500", [](fake::FakeSoapServer &s) { s.AnswerEnvelope("<html>erro</html>", 500); }, -1,
         "Falha no envio do XML. Erro: ", {"P", QVariant(), "f", "f", "f"}},
        {"sem resposta",
         [](fake::FakeSoapServer &s) {
             // The server takes the request and says nothing, so the call has to end on the
             // client's side. The result is the same as for a fault.
             fake::HttpAnswer a;
             a.silence = true;
             s.Answer(a);
         },
         -1, "Falha no envio do XML. Erro: ", {"P", QVariant(), "f", "f", "f"}},
    };
    QString copia;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Sets the manifest back by hand; otherwise the protocol and status stored by the accepted
        // case would still be there when the later ones are compared.
        testdb::Exec("UPDATE vorna_ven.romaneio SET status_monitoramento = 'P', protocolo_envio_moni = NULL,"
                     " data_envio_monitoramento = NULL, xml_envio_monitoramento = NULL, xml_retorno_monitoramento = NULL");
        servidor.ClearAnswers();
        c.responde(servidor);
        const ResultadoMonitoramento r = monitoramento::EnviarViagemMonitoramento(41, 41, true);
        EXPECT_EQ(r.protocolo, c.protocolo);
        // Compares the start alone, because after the fixed prefix the text depends on how the
        // call failed.
        EXPECT_TRUE(r.mensagem.startsWith(QString::fromUtf8(c.mensagem))) << r.mensagem.toStdString();
        EXPECT_FALSE(r.mensagem.contains("s3gr3d0"));
        EXPECT_EQ(Romaneio(), c.romaneio);
        // The copy of what was sent is handed back even when the call failed, although in those
        // cases the manifest does not store it.
        EXPECT_FALSE(r.xmlEnvio.isEmpty());
        if (r.protocolo > 0) {
            EXPECT_EQ(testdb::Scalar("SELECT xml_envio_monitoramento FROM vorna_ven.romaneio WHERE sequencial_romaneio = 41"),
                      r.xmlEnvio);
        }
        // Keeps the copy from the first case, so that it can be set against the first request
        // below.
        if (copia.isEmpty()) copia = r.xmlEnvio;
        EXPECT_FALSE(r.xmlEnvio.contains("s3gr3d0"));
        // nothing module-wide changed: numbers are written as before
        EXPECT_EQ(data::Currency::Parse("1234.5").ToDisplayText(), antes);
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), localAntes);
    }
    ASSERT_FALSE(servidor.Requests().isEmpty());
    const fake::SeenRequest pedido = servidor.Requests().first();
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"http://monitoramento.test/SiviraFullWebService/ImportarViagem\"");
    // The password has to be in the request on the wire, while the copy handed back, which is also
    // what the manifest stores, must not contain it.
    EXPECT_TRUE(pedido.body.contains("<Senha>s3gr3d0</Senha>"));
    // 10:00 in São Paulo goes as 13:00 UTC; the copy shows the local time
    EXPECT_TRUE(pedido.body.contains("2026-02-20T13:00:00Z")) << pedido.body.constData();
    EXPECT_TRUE(copia.contains("<FabricadoEm>2026-02-20 10:00:00</FabricadoEm>")) << copia.toStdString();
    EXPECT_TRUE(copia.contains("<Valor>1010.3</Valor>"));

    // layout 'X' is not this sender's: no call, no message
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X'");
    // Counted before the call, so that the comparison shows no request was added to those of the
    // five cases.
    const int pedidos = servidor.Requests().size();
    const ResultadoMonitoramento x = monitoramento::EnviarViagemMonitoramento(41, 41, true);
    EXPECT_TRUE(x.mensagem.isEmpty());
    EXPECT_EQ(x.protocolo, -1);
    EXPECT_EQ(servidor.Requests().size(), pedidos);
}

// Against the stand-in that fake-services serves: sent, sent again (refused
// while the trip lives), cancelled, sent anew.
TEST_F(EnvioViagem, SendCancelAndSendAgainAgainstTheStandIn) {
    fake::FakeMonitoramentoSoap servico;
    // The service keeps its state between requests, which is what lets a second send be refused.
    // The server holds it by reference while it is a local of this test, so no request may arrive
    // after the test body ends.
    servidor.Respond([&servico](const fake::SeenRequest &p) { return servico.Responde(p); });
    ResultadoMonitoramento r = monitoramento::EnviarViagemMonitoramento(41, 41, true);
    EXPECT_EQ(r.mensagem, "880001 - Viagem importada");
    // the reply object inside the operation's response element, both of one name
    EXPECT_EQ(r.xmlRetorno.count("<ImportarViagemResponse"), 2);
    // The inner element has no attributes and is matched with its closing bracket. The count above
    // leaves the bracket out, so that it also takes in the outer element.
    EXPECT_TRUE(r.xmlRetorno.contains("<ImportarViagemResponse><Id>880001</Id>")) << r.xmlRetorno.toStdString();
    r = monitoramento::EnviarViagemMonitoramento(41, 41, false);
    EXPECT_EQ(r.mensagem, QString::fromUtf8("0 - Viagem já importada"));
    // The refused second send returns 0 but does not wipe the protocol stored by the first, which
    // the cancellation below still needs.
    EXPECT_EQ(Romaneio().value(1), "880001");
    r = monitoramento::CancelarViagemMonitoramento(880001, "41", "", 41, true);
    EXPECT_EQ(r.mensagem, "880001 - Viagem cancelada");
    EXPECT_EQ(Romaneio().value(0), "C");
    r = monitoramento::EnviarViagemMonitoramento(41, 41, true);
    // After the cancellation the same manifest is accepted again under a new number, and its
    // status goes from 'C' back to 'A'.
    EXPECT_EQ(r.protocolo, 880002);
    EXPECT_EQ(Romaneio().value(0), "A");
}

// The manager's progress lines: each in its colour, bold unless black.
TEST(LogMonitoramento, LinesKeepTheirColourAndAllButBlackOnesAreBold) {
    ui::TRichEdit log(nullptr);
    // Black, green and red: one colour that must not be bold and two that must, so the expected
    // weight can be worked out from the colour in the loop below.
    const std::pair<const char *, ui::TColor> linhas[] = {
        {"Enviando romaneio 41", ui::clBlack}, {"880001 - Viagem importada", ui::clGreen}, {"Falha", ui::clRed}};
    for (const auto &[texto, cor] : linhas)
        monitoramento::ExibirLogMonitoramento(log, QString::fromUtf8(texto), cor);
    // Exactly three lines, so the log adds no blank line of its own after the last text.
    ASSERT_EQ(log.LineCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.LineColor(i), linhas[i].second);
        EXPECT_EQ(log.LineBold(i), linhas[i].second != ui::clBlack);
        EXPECT_EQ(log.PlainText().split("\r\n").value(i), QString::fromUtf8(linhas[i].first));
    }
}

} // namespace
