// The Ravex billed trip through the screen's "Envia" and "Cancela" against
// the service's fake: manifest 700 with its orders 702 (loaded last, so
// delivered first, at a delivery place) and 701 (with an authorised CT-e),
// 703 cancelled; an authorised NF-e of three items per order and a
// cancelled one. The requests, their bodies, the stored ids, the lines and
// the log rows; the repeated send; the refusals and failures; a manifest
// that may not be sent; the cancellation.
#include "integrations/tripmonitor/MonitoramentoFixture.h"
#include "host/U_IntegracaoPedidosRoteirizacao.h"
#include "support/FakeHostil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace {

using monitoramentotest::kSenha;

// Each test starts from a manifest whose billing data and Ravex resources are in the database and
// whose screen is already made. Tests click the screen's buttons, then read the outcome from three
// places: the requests the fake saw (Pedidos, Corpo), the ids stored in the database (Ids) and the
// lines and log rows (Linhas, Resumo).
class Ravex : public monitoramentotest::MonitoramentoFixture {
protected:
    // Order matters: leftovers go first, then the base prepares its data, then the Ravex and
    // billing rows are added on top, and the screen is made last, when all it may read is in
    // place.
    void SetUp() override {
        // These tables are emptied whole, not by key, because Ids() reads nota_fiscal and
        // item_nota without a WHERE and some tests read tipo_frota the same way; one stray row
        // would shift or falsify what they see. Items go before their invoices, and invoices
        // before the nota_saida they point to.
        for (const char *t : {"vorna_nfe.item_nota", "vorna_nfe.nota_fiscal", "vorna_mat.nota_saida",
                              "vorna_mat.nota_devolucao", "vorna_fis.cte_viagem_pedido", "vorna_fis.cte_viagem",
                              "vorna_fis.cte", "vorna_fro.tipo_frota"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // From here only this fixture's own keys are removed. The delivery places go before the
        // clients they belong to, and the clients before the type they refer to.
        testdb::Exec("DELETE FROM vorna_fin.local_entrega WHERE codigo_cliente IN (801, 802)");
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente IN (801, 802)");
        testdb::Exec("DELETE FROM vorna_fin.tipo_cliente WHERE sequencial_tipo_cliente = 81");
        testdb::Exec("DELETE FROM vorna_ven.produto WHERE codigo_produto IN (601, 602)");
        testdb::Exec("DELETE FROM vorna_fro.proprietario WHERE id_proprietario = 71");
        // The base has to run before RegistraFaturamento, which updates equipment 70, manifest 700
        // and orders 701 to 703 without inserting them; an UPDATE that matches no row would pass
        // in silence and leave the tests without their data.
        MonitoramentoFixture::SetUp();
        RegistraRavex();
        RegistraFaturamento();
        NovaTela();
    }
    void RegistraRavex() {
        // The address is the fake server's with "/ravex" in front of the service's paths;
        // Pedidos() cuts at that same prefix.
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (60, 'Ravex', $1, 'rv-user', $2)",
                     {server->Url("/ravex").toString(), QString::fromLatin1(kSenha)});
        // The first number of each row is what the log rows are checked against, so 63 in a log
        // row means the trip's send. A path is completed in one of two ways: a name after a colon
        // is replaced, as in /viagens-faturadas/5001/entregas, or, where the path ends in a slash,
        // the key is appended, as in /viagens-faturadas/identificador/700.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES"
                     " (61, 60, 'Authenticate', '/token'),"
                     " (62, 60, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),"
                     " (63, 60, 'enviarViagemFaturada', '/viagens-faturadas'),"
                     " (64, 60, 'localizarEntrega',"
                     "  '/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto-referencia/:id_integracao_ravex_pedido'),"
                     " (65, 60, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),"
                     " (66, 60, 'enviarNotasFiscais',"
                     "  '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais'),"
                     " (67, 60, 'enviarItensNotasFiscais', '/viagens-faturadas/:id_viagem_monitoramento/entregas/"
                     ":id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens'),"
                     " (68, 60, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar')");
        // The link from company 1 to API 60. The two other ids come back in the bodies: UN-7 as
        // unidadeId, EMB-3 as embarcadorId of the trip and as remetenteId of the invoices.
        testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X', id_api_ravex = 60,"
                     " id_empresa_ravex = 'UN-7', id_embarcador_ravex = 'EMB-3' WHERE codigo_empresa = 1");
    }
    // The amounts are chosen so that sums, products and trimmed decimals can be told apart in the
    // bodies the first test compares byte by byte.
    static void RegistraFaturamento() {
        // TRP-71 is expected twice in the trip's body, as cooperativaId and as transportadoraId.
        testdb::Exec("INSERT INTO vorna_fro.proprietario (id_proprietario, cnpj_cpf, nome, id_integracao_ravex)"
                     " VALUES (71, '11222333000181', 'TRANSPORTES RIO', 'TRP-71')");
        testdb::Exec("UPDATE vorna_fro.equipamento SET id_proprietario = 71, id_integracao_ravex = 'VEI-70'"
                     " WHERE codigo = 70");
        // Stored with two decimals to show that the body drops the trailing zero: "321.5".
        testdb::Exec("UPDATE vorna_ven.romaneio SET km_final = 321.50 WHERE sequencial_romaneio = 700");
        testdb::Exec("INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao)"
                     " VALUES (81, 81, 'SUPERMERCADO')");
        // Both clients have a full address of their own. For 802 it must not be used, since its
        // order has a delivery place: MARINGA or -23.42 in a body would mean the wrong source was
        // read.
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cidade, uf, bairro, latitude,"
                     " longitude, sequencial_tipo_cliente, id_integracao_ravex) VALUES"
                     " (801, 'MERCADO BOM PRECO', 'LONDRINA', 'PR', 'CENTRO', '-23.31', '-51.16', 81, 'PR-801'),"
                     " (802, 'ACOUGUE BOI GORDO', 'MARINGA', 'PR', 'ZONA 7', '-23.42', '-51.93', 81, 'PR-802')");
        testdb::Exec("INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, cidade, uf,"
                     " bairro, latitude, longitude) VALUES (851, 802, 'SARANDI', 'PR', 'JARDIM', '-23.44', '-51.87')");
        // Order 701 loads first, so its delivery goes second, and it has no delivery place, so the
        // client's address is sent.
        testdb::Exec("UPDATE vorna_ven.pedido SET codigo_cliente = 801, ordem_carregamento = 1"
                     " WHERE sequencial_pedido = 701");
        testdb::Exec("UPDATE vorna_ven.pedido SET codigo_cliente = 802, ordem_carregamento = 2,"
                     " sequencial_local_entrega = 851 WHERE sequencial_pedido = 702");
        // The cancelled order has the highest loading order on purpose: were it not left out, its
        // delivery would be the first one sent and every id after it would move.
        testdb::Exec("UPDATE vorna_ven.pedido SET codigo_cliente = 801, ordem_carregamento = 3, situacao = 'C'"
                     " WHERE sequencial_pedido = 703");
        // The trip's totals come from these two rows: 1234.5 + 800 = 2034.5 gross, 1200.25 + 790 =
        // 1990.25 net, 5000.10 + 3100 = 8100.1 in value and 40 + 25 = 65 volumes.
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio,"
                     " sequencial_pedido, peso_bruto, peso_liquido, valor_total, quantidade_volumes) VALUES"
                     " (901, 1, 700, 701, 1234.5, 1200.25, 5000.10, 40),"
                     " (902, 1, 700, 702, 800, 790, 3100, 25)");
        // The cancelled 913 hangs on the same nota_saida as 912, so order 702 has two invoices of
        // which one may go. Its delivery must still announce one invoice, and 913 must end without
        // an id.
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, serie, situacao,"
                     " sequencial_nota_saida) VALUES (911, 1, 1501, '1', 'A', 901), (912, 1, 1502, '1', 'A', 902),"
                     " (913, 1, 1503, '1', 'C', 902)");
        // The 12.5 of product 602 is what turns boxes into weight: item 923 has 10 boxes, so 125.
        testdb::Exec("INSERT INTO vorna_ven.produto (codigo_produto, descricao, peso_bruto, id_integracao_ravex)"
                     " VALUES (601, 'PICANHA', 1, 'P-601'), (602, 'COSTELA CX', 12.5, 'P-602')");
        // Items 921 and 922 share invoice, product and price, so only their own key tells them
        // apart when the returned ids are stored.
        testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, codigo_produto,"
                     " descricao_produto, valor_unitario, quantidade, quantidade_volumes) VALUES"
                     " (921, 911, 'KG', 601, 'PICANHA', 25.9, 100.5, 4), (922, 911, 'KG', 601, 'PICANHA', 25.9, 50, 2),"
                     " (923, 911, 'CX', 602, 'COSTELA CX', 48.5, 10, 10), (924, 912, 'KG', 601, 'PICANHA', 26, 30, 1),"
                     " (925, 912, 'CX', 602, 'COSTELA CX', 48.5, 2, 2), (926, 912, 'KG', 601, 'PICANHA', 26, 12.25, 1)");
        // The issue time is written without a zone, so its instant depends on the database
        // session's time zone; the first test works out the expected UTC text from that zone.
        testdb::Exec("INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, data_emissao,"
                     " valor_total_carga) VALUES (931, 1, 77, '1', 'A', '2026-12-27 08:30:00', 9000)");
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (941, 931)");
        // Only order 701 is linked to the CT-e, which gives one invoice with the CT-e fields and
        // one without.
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (941, 701)");
    }
    // The requests after the token's: method and path below the service.
    QList<fake::SeenRequest> Vistos() const { return server->Requests().mid(vistos); }
    // Requests so far are left out of Pedidos() and Corpo().
    void Esquece() { vistos = server->Requests().size(); }
    // Token requests are left out because when they happen depends on the stored token, and they
    // would move the positions the tests rely on. The text starts after "/ravex", six characters,
    // so "/ravex/viagens-faturadas" sent by POST reads "POST /viagens-faturadas".
    QStringList Pedidos() const {
        QStringList l;
        for (const auto &r : Vistos())
            if (!r.path.endsWith("/token"))
                l << QString::fromLatin1(r.method + " " + r.path.mid(r.path.indexOf("/ravex") + 6));
        return l;
    }
    // Filters just as Pedidos() does, so index i names the same request in both. Lookups count
    // too: in a full send Corpo(0) belongs to the trip's GET and Corpo(1) is the trip itself. An
    // index past the end gives an empty body, which fails a comparison instead of crashing the
    // test.
    QByteArray Corpo(int i) const {
        QList<QByteArray> corpos;
        for (const auto &r : Vistos())
            if (!r.path.endsWith("/token")) corpos << r.body;
        return corpos.value(i);
    }
    // Joins the first three columns of a log row: resource, identifier and key. A row without a
    // key therefore ends in a blank, which the expected texts keep, as in "INCLUSÃO ".
    static QStringList Resumo() {
        QStringList l;
        for (const auto &r : Log()) l << r[0].toString() + " " + r[1].toString() + " " + r[2].toString();
        return l;
    }
    // The Ravex ids of the manifest, its orders 701 and 702, invoices 911 to 913 and items 921 to 926.
    static QStringList Ids() {
        // The positions are fixed and used as indexes by the tests: 0 is the manifest, 1 and 2 the
        // orders 701 and 702, 3 to 5 the invoices, 6 to 11 the items. A null id becomes "-", so
        // the list keeps its twelve places whatever was sent.
        QStringList l;
        auto mais = [&l](const char *sql) {
            for (const auto &r : testdb::Rows(sql)) l << (r[0].isNull() ? QStringLiteral("-") : r[0].toString());
        };
        mais("SELECT id_viagem_monitoramento FROM vorna_ven.romaneio WHERE sequencial_romaneio = 700");
        mais("SELECT id_entrega_monitoramento FROM vorna_ven.pedido WHERE sequencial_pedido IN (701, 702)"
             " ORDER BY sequencial_pedido");
        // The cancelled invoice is included, so that a wrongly stored id would show at position 5.
        mais("SELECT id_integracao_monitoramento FROM vorna_nfe.nota_fiscal ORDER BY id_nota_fiscal");
        mais("SELECT id_integracao_monitoramento FROM vorna_nfe.item_nota ORDER BY id_item_nota");
        return l;
    }
    // The lines written in one colour.
    QStringList Linhas(ui::TColor cor) const {
        // This overload hides the base's Linhas(), which returns the lines of all colours; that is
        // why it is called with its class name here and in the tests. Index i must mean the same
        // line in the text and in the colours.
        QStringList l;
        const QStringList todas = monitoramentotest::MonitoramentoFixture::Linhas();
        for (int i = 0; i < todas.size(); ++i)
            if (form->memoRetorno->LineColor(i) == cor) l << todas[i];
        return l;
    }
    // How many of the server's requests are already dealt with; Vistos() starts from here and
    // Esquece() moves it to the end. The framework makes a new fixture object per test, so it
    // begins at 0.
    qsizetype vistos = 0;
};

// The fake numbers what it accepts in order of arrival, which is why the ids can be written out:
// 5001 the trip, 5002 the delivery of order 702, 5003 that of 701, 5004 invoice 911, 5005 to 5007
// its items, 5008 invoice 912, 5009 to 5011 its items. All deliveries go before the first invoice,
// as an invoice's path needs its delivery's id. Invoices follow their own order, so 911 goes first
// although its delivery was sent second.
const QStringList kEnvioCompleto{
    "GET /viagens-faturadas/identificador/700",
    "POST /viagens-faturadas",
    "GET /viagens-faturadas/5001/entregas/ponto-referencia/PR-802",
    "POST /viagens-faturadas/5001/entregas",
    "GET /viagens-faturadas/5001/entregas/ponto-referencia/PR-801",
    "POST /viagens-faturadas/5001/entregas",
    "POST /viagens-faturadas/5001/entregas/5003/notas-fiscais",
    "POST /viagens-faturadas/5001/entregas/5003/notas-fiscais/5004/itens",
    "POST /viagens-faturadas/5001/entregas/5003/notas-fiscais/5004/itens",
    "POST /viagens-faturadas/5001/entregas/5003/notas-fiscais/5004/itens",
    "POST /viagens-faturadas/5001/entregas/5002/notas-fiscais",
    "POST /viagens-faturadas/5001/entregas/5002/notas-fiscais/5008/itens",
    "POST /viagens-faturadas/5001/entregas/5002/notas-fiscais/5008/itens",
    "POST /viagens-faturadas/5001/entregas/5002/notas-fiscais/5008/itens",
};

} // namespace

// The reference run: one click on an unsent manifest, checked in requests, stored ids, exact
// bodies, screen lines and log. The indexes given to Corpo() are positions in kEnvioCompleto.
TEST_F(Ravex, ANewManifestSendsItsTripDeliveriesInvoicesAndItems) {
    form->btn_EnviaClick(nullptr);
    EXPECT_FALSE(form->vErro);
    EXPECT_TRUE(Linhas(ui::clRed).isEmpty()) << Linhas(ui::clRed).join('\n').toStdString();
    // deliveries by descending loading order; invoices under their own deliveries
    EXPECT_EQ(Pedidos(), kEnvioCompleto);
    // The orders read 5003, 5002 because Ids() lists 701 before 702 while 702 was sent first. The
    // "-" is the cancelled invoice.
    EXPECT_EQ(Ids(), (QStringList{"5001", "5003", "5002", "5004", "5008", "-", "5005", "5006", "5007", "5009", "5010",
                                  "5011"}));

    // the trip: sums of the manifest's invoices with a point, the server's now in UTC and a day later
    const QJsonObject viagem = QJsonDocument::fromJson(Corpo(1)).object();
    // The body is compared as bytes, since a parsed object would lose the order of the fields. The
    // two estimated times differ in each run, so the text is checked before and after them and the
    // times are parsed apart.
    EXPECT_EQ(Corpo(1).left(Corpo(1).indexOf(",\"estimativaInicio\"")), R"({"identificador":"700")");
    const QByteArray resto = Corpo(1).mid(Corpo(1).indexOf(",\"temperaturaMinima\""));
    // Numbers go as quoted text with a point and no trailing zeros, while the two flags are real
    // booleans.
    EXPECT_EQ(resto, R"(,"temperaturaMinima":"0","temperaturaMaxima":"0","produto":"","observacoes":"","tipo":"DIS",)"
                     R"("pesoBrutoTotal":"2034.5","pesoLiquidoTotal":"1990.25","valor":"8100.1",)"
                     R"("numeroOrdemCarregamento":"","kmEstimado":"321.5","quantidadeCaixas":"65",)"
                     R"("possuiOrdemEspecial":false,"divisaoEmpresarial":"0","computarIndicador":true,"origemId":"0",)"
                     R"("destinoId":"0","tabelaFreteId":"0","motoristaId":"0","embarcadorId":"EMB-3","unidadeId":"UN-7",)"
                     R"("cooperativaId":"TRP-71","transportadoraId":"TRP-71","veiculoId":"VEI-70",)"
                     R"("viagemPlanejadaId":"0","projetoId":"0"})");
    const QString inicio = viagem.value("estimativaInicio").toString();
    const QString fim = viagem.value("estimativaFim").toString();
    // The pattern demands milliseconds and the Z. It also guards the steps below, where a text
    // that did not parse would give an invalid date.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)").match(inicio).hasMatch()) << inicio.toStdString();
    const QDateTime i = QDateTime::fromString(inicio, Qt::ISODateWithMs), f = QDateTime::fromString(fim, Qt::ISODateWithMs);
    // Exact to the millisecond, which holds only if both times come from one reading of the clock.
    EXPECT_EQ(i.addDays(1), f);
    // The time is taken from the database while the test compares with its own clock, hence five
    // minutes of tolerance in either direction.
    EXPECT_LT(qAbs(i.secsTo(QDateTime::currentDateTimeUtc())), 300);

    // the first delivery: order 702 at its delivery place, its invoice's weights
    EXPECT_EQ(Corpo(3), R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-23.44",)"
                        R"("longitude":"-51.87","dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,)"
                        R"("pesoBruto":"800","pesoLiquido":"790","cubagem":0,"tipoCliente":"SUPERMERCADO",)"
                        R"("cidade":"SARANDI/PR","bairro":"JARDIM","pontoReferenciaId":"PR-802",)"
                        R"("agendamentoDataHora":null})");
    // The second delivery, order 701, falls back to its client's city because it has no delivery
    // place.
    EXPECT_TRUE(Corpo(5).contains(R"("sequencia":"2")") && Corpo(5).contains(R"("cidade":"LONDRINA/PR")"));

    // the invoice of order 701 carries its CT-e (issue instant in UTC); 702's has no CT-e pairs
    const QTimeZone zona(testdb::Scalar("SHOW timezone").toByteArray());
    // Worked out from the session's zone so that the test passes wherever the database runs: in a
    // zone three hours behind UTC, 08:30 is expected as 11:30 with a Z.
    const QString emissao = QDateTime(QDate(2026, 12, 27), QTime(8, 30), zona).toUTC().toString(Qt::ISODateWithMs);
    // Two fields are easy to misread: numeroPedido carries the delivery's Ravex id 5003, not the
    // order number 701, and quantidadeEstimadaItens carries the 40 volumes, not the invoice's
    // three items.
    EXPECT_EQ(QString::fromUtf8(Corpo(6)),
              QStringLiteral(R"({"sequencia":"1","numero":"1501","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
                             R"("estimativaFim":null,"pesoBruto":"1234.5","pesoLiquido":"1200.25","cubagem":0,)"
                             R"("valor":"5000.1","quantidadeCaixas":"40","observacoes":null,"numeroOrdem":null,)"
                             R"("ordemEspecial":false,"numeroCte":"77","dataEmissaoCte":"%1","valorCte":"9000",)"
                             R"("remetenteId":"EMB-3","quantidadeEstimadaItens":"40","gerenteId":0,"supervisorId":0,)"
                             R"("vendedorId":0,"numeroPedido":"5003"})")
                  .arg(emissao));
    // One search covers numeroCte, dataEmissaoCte and valorCte: the fields must be absent, not
    // merely null.
    EXPECT_FALSE(Corpo(10).contains("Cte"));
    EXPECT_TRUE(Corpo(10).contains(R"("numero":"1502")") && Corpo(10).contains(R"("numeroPedido":"5002")"));
    // an item sold by the box weighs its quantity times the product's gross weight
    EXPECT_EQ(Corpo(9), R"({"sequencia":"3","referenciaItem":"602","descricaoItem":"COSTELA CX","unidade":"CX",)"
                        R"("valorUnitario":"48.5","quantidade":"10","pesoBruto":"125","pesoLiquido":"125",)"
                        R"("prioridade":"3","validoAte":null,"dataFabricacao":null,"produtoId":"P-602"})");
    // Item 921 is sold by the kilogram, so its quantity 100.5 is also its weight.
    EXPECT_TRUE(Corpo(7).contains(R"("pesoBruto":"100.5")") && Corpo(7).contains(R"("sequencia":"1")"));

    const QStringList linhas = monitoramentotest::MonitoramentoFixture::Linhas();
    // Deliveries are named by order number. A lookup that finds nothing is a normal step of a
    // first send, not an error.
    EXPECT_EQ(linhas.mid(0, 16),
              (QStringList{"Localizando Viagem Faturada", "Viagem Faturada não encontrada", "Enviando Viagem Faturada",
                           "Viagem Faturada enviada com sucesso", "Localizando Entrega: 702", "Entrega não encontrada",
                           "Enviando Entrega", "Entrega do pedido: 702", "Entrega enviada com sucesso",
                           "Localizando Entrega: 701", "Entrega não encontrada", "Enviando Entrega",
                           "Entrega do pedido: 701", "Entrega enviada com sucesso", "Enviando Notas Fiscais",
                           "Nota Fiscal Documento: 1501 Série: 1"}));
    // The success line follows the first item directly, so it is written per item sent and not
    // once per invoice.
    EXPECT_EQ(linhas.mid(16, 4), (QStringList{"Nota Fiscal enviada com sucesso", "Enviando Itens da Nota Fiscal",
                                              "Item Nota Fiscal: 921", "Itens da Nota Fiscal enviado com sucesso..."}));
    EXPECT_EQ(linhas.last(), QStringLiteral("Notas Fiscal Concluída"));
    // "Não encontrada" is information and is highlighted, not red; red is kept for failures, which
    // is why the tests can take an empty red list as success.
    EXPECT_EQ(form->memoRetorno->LineColor(1), ui::clHighlight);
    EXPECT_EQ(form->memoRetorno->LineColor(3), ui::clGreen);

    // a row per lookup and per send, under its resource and key
    const QStringList resumo = Resumo();
    // Fifteen is the token's row plus one for each of the fourteen requests. The assertion stops
    // the test here because the lines below index into the list.
    ASSERT_EQ(resumo.size(), 15);
    // Lookups are logged under the manifest 700, deliveries under their order number, and the
    // trip's own send without a key.
    EXPECT_EQ(resumo.mid(0, 7), (QStringList{"61 Atualização Token INCLUSÃO 700", "62 Localiza Viagem Faturada INCLUSÃO 700",
                                             "63 Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO ",
                                             "64 Localiza Entrega INCLUSÃO 700",
                                             "65 Confirmação de Envio de Entrega Concluído INCLUSÃO 702",
                                             "64 Localiza Entrega INCLUSÃO 700",
                                             "65 Confirmação de Envio de Entrega Concluído INCLUSÃO 701"}));
    EXPECT_EQ(resumo[7], "66 Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO 911");
    EXPECT_EQ(resumo[8], "67 Envio Itens da Nota Fiscal Concluído INCLUSÃO 921");
    // Row 2 is the trip's send, after the token and the lookup; its sixth column keeps the body
    // exactly as it went out.
    EXPECT_EQ(Log()[2][5].toString().toUtf8(), Corpo(1));
    // The token was obtained and saved during this send, so it is read back from the database and
    // not written as a constant.
    SemSegredos(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api WHERE id_integracao_api = 60").toString());
}

// A stored id is what marks a record as sent. Clearing one id between two clicks shows that the
// second click resumes at that record alone.
TEST_F(Ravex, ARepeatedSendSendsOnlyWhatHasNoId) {
    form->btn_EnviaClick(nullptr);
    ASSERT_EQ(Pedidos().size(), kEnvioCompleto.size());
    // Item 925 lies in the middle of the second invoice, so the send has to pass over sent items
    // on both sides of it.
    testdb::Exec("UPDATE vorna_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota = 925");
    Esquece();
    // A new screen starts with no lines, so the lists below hold the second click only.
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // the second invoice's item under that invoice's own trip, delivery and invoice ids
    EXPECT_EQ(Pedidos(), (QStringList{"GET /viagens-faturadas/identificador/700",
                                      "GET /viagens-faturadas/5001/entregas/ponto-referencia/PR-802",
                                      "GET /viagens-faturadas/5001/entregas/ponto-referencia/PR-801",
                                      "POST /viagens-faturadas/5001/entregas/5002/notas-fiscais/5008/itens"}));
    // Position 10 is item 925. The first send ended at 5011, so the next accepted record gets
    // 5012; the lookups use up no number.
    EXPECT_EQ(Ids()[10], "5012");
    // The trip, both deliveries, both invoices and the five untouched items are named one by one;
    // 925 is missing because it was sent.
    EXPECT_EQ(Linhas(ui::clHighlight),
              (QStringList{"Viagem já está integrado com Ravex", "Entrega do pedido: 702 já está integrado com Ravex",
                           "Entrega do pedido: 701 já está integrado com Ravex",
                           "Nota Fiscal Documento: 1501 Série: 1 já está integrado com Ravex",
                           "Item Nota Fiscal: 921 já está integrado com Ravex",
                           "Item Nota Fiscal: 922 já está integrado com Ravex",
                           "Item Nota Fiscal: 923 já está integrado com Ravex",
                           "Nota Fiscal Documento: 1502 Série: 1 já está integrado com Ravex",
                           "Item Nota Fiscal: 924 já está integrado com Ravex",
                           "Item Nota Fiscal: 926 já está integrado com Ravex"}));
    // This time the lookups find what the first send left in the fake, and "encontrada" is written
    // in green.
    EXPECT_EQ(Linhas(ui::clGreen), (QStringList{"Viagem Faturada encontrada", "Entrega encontrada", "Entrega encontrada",
                                                "Itens da Nota Fiscal enviado com sucesso...",
                                                "Notas Fiscal Concluída"}));
}

// Each case spoils one kind of request and checks how far the send still gets, what it shows and
// which ids remain. A failure at the trip or a delivery ends the send and sets vErro; one at an
// invoice ends it without vErro; one at an item does not end it.
TEST_F(Ravex, RefusalsAndFailuresStopWhereTheyShould) {
    // A refusal arrives with HTTP 200 and "success" as the text "false", so neither the status nor
    // the mere presence of the field tells that it failed.
    const QByteArray recusa = R"({"success":"false","data":null,"message":"Unidade invalida"})";
    struct Caso {
        const char *nome;
        // The path ending and the method that pick the request to spoil; the method keeps the
        // trip's POST apart from lookups. The status and body below are the answer it gets.
        QByteArray fim, metodo;
        int status;
        QByteArray corpo;
        int pedidos;           // requests after the token's
        QStringList vermelhas; // the red lines
        bool erro;             // vErro
        QString recurso;       // the failure field vRecurso ("" when none was set)
        QStringList ids;       // the ids afterwards
    };
    // One "-" for each of the twelve positions of Ids().
    const QStringList nenhum{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    // The request counts show where the send stopped: 2 is lookup and trip, 4 adds the first
    // delivery's lookup and send, 7 is the trip, both deliveries and the first invoice, 14 is a
    // full run. In the last case the three refused items take no number, so the second invoice
    // gets 5005 and its items 5006 to 5008.
    const QList<Caso> casos{
        {"trip refused", "/viagens-faturadas", "POST", 200, recusa, 2, {QString::fromLatin1(recusa)}, true, "", nenhum},
        {"trip server failure", "/viagens-faturadas", "POST", 503, R"({"message":"down"})", 2,
         {QStringLiteral(R"(Atenção! Falha no Envio de Viagem Faturada - HTTP 503: {"message":"down"}, verique no console de integração)")},
         true, "enviarViagemFaturada", nenhum},
        {"trip lookup answered with a list", "/identificador/700", "GET", 200, "[]", 1,
         {QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - resposta ilegível: esperado um objeto JSON, "
                         "veio uma lista: [], verifique no console de integração")},
         true,
         "localizarViagemFaturadaIdentificador", nenhum},
        {"delivery refused", "/5001/entregas", "POST", 200, recusa, 4, {QString::fromLatin1(recusa)}, true, "",
         {"5001", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
        // an invoice that is not accepted ends the send without the error flag
        {"invoice refused", "/5003/notas-fiscais", "POST", 200, recusa, 7,
         {QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ") + QString::fromLatin1(recusa) +
          QStringLiteral(", verique no console de integração")},
         false, "enviarNotasFiscais", {"5001", "5003", "5002", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
        // a refused item is shown and the next items still go
        {"item refused", "/5004/itens", "POST", 200, recusa, 14,
         {QString::fromLatin1(recusa), QString::fromLatin1(recusa), QString::fromLatin1(recusa)}, false, "",
         {"5001", "5003", "5002", "5004", "5005", "-", "-", "-", "-", "5006", "5007", "5008"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Ids stored by the case before would make this send skip the records as already sent, so
        // all four tables are cleared.
        testdb::Exec("UPDATE vorna_ven.romaneio SET id_viagem_monitoramento = NULL");
        testdb::Exec("UPDATE vorna_ven.pedido SET id_entrega_monitoramento = NULL");
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET id_integracao_monitoramento = NULL");
        testdb::Exec("UPDATE vorna_nfe.item_nota SET id_integracao_monitoramento = NULL");
        // Restarts the fake as well: the cases expect numbering from 5001 and lookups that find
        // nothing.
        ravex.Reinicia();
        {
            // The script is changed under the mutex, and the block ends the lock before the send
            // begins. A scripted answer stays in force, as the three refused items show, so the
            // last case's must be removed before the new one is added.
            QMutexLocker l(&mutex);
            roteiro.clear();
        }
        Roteiro(c.fim, c.status, c.corpo, c.metodo);
        Esquece();
        // The flag, the failure fields and the lines belong to the screen, so each case gets a new
        // one.
        NovaTela();
        form->btn_EnviaClick(nullptr);
        EXPECT_EQ(Pedidos().size(), c.pedidos) << Pedidos().join('\n').toStdString();
        EXPECT_EQ(Linhas(ui::clRed), c.vermelhas);
        EXPECT_EQ(form->vErro, c.erro);
        // The status is checked only where a failure field was set: 503 stays 503, while the list
        // and the refused invoice, both answered with 200, must give 999.
        EXPECT_EQ(form->vRecurso, c.recurso);
        // a 2xx that did not succeed leaves a pending row (999)
        if (!c.recurso.isEmpty()) EXPECT_EQ(form->vStatusCode, c.status / 100 == 2 ? 999 : c.status);
        EXPECT_EQ(Ids(), c.ids);
    }
}

// The resource's row is missing from the configuration, so the failure arises before any request
// for that step leaves.
TEST_F(Ravex, AMissingDeliveryResourceReportsBothChecksThenTheFailure) {
    testdb::Exec("DELETE FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 65");
    form->btn_EnviaClick(nullptr);
    // Both checks write their line and the send goes on with an empty address, which is why the
    // last line quotes "".
    EXPECT_EQ(Linhas(ui::clRed),
              (QStringList{"Atenção, recurso login não parametrizado no Console de Integração",
                           "Atenção, recurso enviarEntregas não parametrizado na API 60, verifique no console de "
                           "Integração.",
                           "Atenção! Falha no Envio de Entrega - endereço de serviço inválido: \"\", verique no "
                           "console de integração"}));
    EXPECT_TRUE(form->vErro);
    // The failure field holds "enviarEntrega", which differs from the resource's name,
    // enviarEntregas.
    EXPECT_EQ(form->vRecurso, "enviarEntrega");
    EXPECT_EQ(form->vIdentificador, "Envio de Entrega Pendente");
    // nothing goes after the first delivery's failure
    EXPECT_EQ(Pedidos().size(), 3);
    // Neither order has an id: 702 failed, and 701 was not tried. The three requests that did go
    // are the trip's lookup, its send and the lookup of 702.
    EXPECT_EQ(Ids()[1], "-");
    EXPECT_EQ(Ids()[2], "-");
}

// Three independent reasons bar the whole manifest before the first request, all with the same
// message and with vErro set.
TEST_F(Ravex, AManifestThatMayNotBeSentSendsNothing) {
    // In the last case a single returned nota_saida, 902, is enough, although 901 has no return.
    const char *const casos[] = {
        "UPDATE vorna_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 700",
        "UPDATE vorna_ven.romaneio SET transbordo_carga = 1 WHERE sequencial_romaneio = 700",
        "INSERT INTO vorna_mat.nota_devolucao (id_nota_devolucao, codigo_empresa, sequencial_nota_saida)"
        " VALUES (981, 1, 902)",
    };
    for (const char *caso : casos) {
        SCOPED_TRACE(caso);
        // Undoes what the case before did, so that each refusal has one cause only.
        testdb::Exec("UPDATE vorna_ven.romaneio SET situacao = NULL, transbordo_carga = NULL");
        testdb::Exec("DELETE FROM vorna_mat.nota_devolucao");
        testdb::Exec(caso);
        Esquece();
        NovaTela();
        form->btn_EnviaClick(nullptr);
        // Pedidos() leaves the token out, so this says that nothing about the trip was asked or
        // sent.
        EXPECT_TRUE(Pedidos().isEmpty()) << Pedidos().join('\n').toStdString();
        EXPECT_EQ(Linhas(ui::clRed), QStringList{"Atenção, romaneio 700 não pode ser integrado com Ravex: cancelado, "
                                                 "de transbordo ou com nota fiscal devolvida"});
        EXPECT_TRUE(form->vErro);
    }
}

// The manifest is sent in full and then cancelled three times: refused, accepted and failed. Only
// the accepted one may touch the ids and the log.
TEST_F(Ravex, TheCancellationClearsEveryIdOfTheManifest) {
    form->btn_EnviaClick(nullptr);
    ASSERT_EQ(Ids()[0], "5001");
    // The log is compared with this size, since the send has already filled it with rows.
    const qsizetype linhasLog = Log().size();

    // refused: shown, nothing cleared, no row
    Roteiro("/cancelar", 200, R"({"success":"false","message":"Viagem em andamento"})", "PUT");
    NovaTela();
    // The reply to the confirmation has to be waiting before the click that asks for it.
    dialogos.Answer(ui::mrYes);
    form->btnCancelaClick(nullptr);
    EXPECT_EQ(Linhas(ui::clRed), QStringList{R"({"success":"false","message":"Viagem em andamento"})"});
    // The trip still exists in Ravex after a refusal, so its id must stay; without it a later
    // cancellation could not name the trip.
    EXPECT_EQ(Ids()[0], "5001");
    EXPECT_EQ(Log().size(), linhasLog);

    {
        // Takes away the scripted refusal, so that the next PUT gets the fake's normal answer.
        QMutexLocker l(&mutex);
        roteiro.clear();
    }
    Esquece();
    NovaTela();
    dialogos.Answer(ui::mrYes);
    form->btnCancelaClick(nullptr);
    // The stored id 5001 is enough: the trip is cancelled without a lookup first.
    EXPECT_EQ(Pedidos(), QStringList{"PUT /viagens-faturadas/5001/cancelar"});
    // The reason goes as a bare number, unlike the quoted numbers in the trip's body.
    EXPECT_EQ(Corpo(0), R"({"motivoId":20020})");
    EXPECT_EQ(monitoramentotest::MonitoramentoFixture::Linhas(),
              (QStringList{"Cancelando Viagem Faturada", "Viagem Faturada cancelada com sucesso"}));
    // one trip, two orders, two invoices (the cancelled NF-e had none) and six items
    EXPECT_EQ(Ids(), (QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // One row for the accepted cancellation alone; the size would differ by two if the refusal had
    // been logged.
    ASSERT_EQ(Log().size(), linhasLog + 1);
    EXPECT_EQ(Resumo().last(), "68 Cancelamento Viagem Faturada Concluído INCLUSÃO ");
    EXPECT_EQ(Log().last()[5].toString(), R"({"motivoId":20020})");

    // a failed cancellation is shown and swallowed
    Esquece();
    // The ids are already cleared at this point, yet the request is still made, as the HTTP 500 in
    // the expected line shows.
    Roteiro("/cancelar", 500, "falha interna", "PUT");
    NovaTela();
    dialogos.Answer(ui::mrYes);
    form->btnCancelaClick(nullptr);
    EXPECT_EQ(Linhas(ui::clRed),
              QStringList{"Atenção! Falha no Cancelamento da Viagem Faturada - HTTP 500: falha interna, verique no "
                          "console de integração"});
    // The failure adds no row, so the log still ends with the accepted cancellation.
    EXPECT_EQ(Log().size(), linhasLog + 1);
}

// The route's id comes from the screen's field vidRetornoRoteirizador, not from the manifest, and
// fills the path of both requests.
TEST_F(Ravex, ARouteIsCancelledWithItsOrdersAndLoggedUnderItsRoutingReturn) {
    // Both paths end in "/cancelar", but only the orders' ends in "/pedidos/cancelar"; the second
    // half of the test uses this to refuse one and not the other.
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (69, 60, 'cancelarRota', '/roteiros/:roteiro_integracao_ravex/cancelar'),"
                 " (70, 60, 'cancelarPedido', '/roteiros/:roteiro_integracao_ravex/pedidos/cancelar')");
    // no load send opened the vehicle query first: the cancellation still succeeds
    form->vidRetornoRoteirizador = 77;
    form->btnCancelaRotaClick(nullptr);
    // The route goes before its orders, so a refusal of the orders comes when the route is already
    // cancelled.
    EXPECT_EQ(Pedidos(), (QStringList{"PUT /roteiros/77/cancelar", "PUT /roteiros/77/pedidos/cancelar"}));
    EXPECT_EQ(Corpo(0), "{}");
    EXPECT_EQ(monitoramentotest::MonitoramentoFixture::Linhas(),
              (QStringList{"Cancelando Rota...", "Cancelando Pedidos...", "Roteirização Cancelada com sucesso..."}));
    // The token's row is skipped. The rows stand in the opposite order to the requests: the
    // orders' resource 70 first, then the route's 69.
    EXPECT_EQ(Resumo().mid(1), (QStringList{"70 77 INCLUSÃO 77", "69 77 INCLUSÃO 77"}));

    // the orders refused: both failures shown, the button's row of the failure (under the resource last read)
    Esquece();
    Roteiro("/pedidos/cancelar", 200, R"({"success":"false","message":"Rota em andamento"})", "PUT");
    NovaTela();
    // A number other than 77 ties the answers below to this second click.
    form->vidRetornoRoteirizador = 78;
    form->btnCancelaRotaClick(nullptr);
    // The second line quotes the route's own answer, which says "success":"true": the route was
    // accepted, but with its orders refused the cancellation as a whole is reported as failed.
    EXPECT_EQ(Linhas(ui::clRed),
              (QStringList{R"(Atenção! Falha no Cancelamento da Roteirização - {"success":"false","message":"Rota em )"
                           R"(andamento"}, verifique no console de integração)",
                           R"(Atenção! Falha no Cancelamento da Roteirização - {"data":78,"success":"true"}, verifique )"
                           R"(no console de integração)"}));
    EXPECT_EQ(form->vRecurso, "cancelarRota");
    EXPECT_EQ(form->vIdentificador, "Cancelamento da Roteirização Pendente");
    // This row differs from those of a success: its key is the manifest 700 and not the route's
    // 78, and its resource is 70 although vRecurso says cancelarRota.
    const auto ultimo = Log().last();
    EXPECT_EQ(ultimo[1].toString(), "Cancelamento da Roteirização Pendente INCLUSÃO");
    EXPECT_EQ(ultimo[2].toString(), "700");
    EXPECT_EQ(ultimo[0].toInt(), 70);
}

// The vehicle's body needs the Ravex ids of its fleet type and its carrier, so the type is sent
// and the carrier looked up before the vehicle goes. What already has an id is not sent again.
TEST_F(Ravex, TheLoadSendRegistersTheFleetTypeTheCarrierAndTheVehicle) {
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (71, 60, 'enviarTipoVeiculo', '/tipos-veiculo'),"
                 " (72, 60, 'localizarTransportadora', '/transportadoras/'), (73, 60, 'enviarVeiculo', '/veiculos')");
    testdb::Exec("INSERT INTO vorna_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg)"
                 " VALUES (31, 'TRUCK', 12.5, 25000)");
    // The tipo_rodado '05' is what leads to "eixos":"2" in the vehicle's body.
    testdb::Exec("UPDATE vorna_fro.equipamento SET codigo_tipo_frota = 31, numero_patrimonio = 'F-70',"
                 " tara_kg = 1250.5, tipo_rodado = '05' WHERE codigo = 70");
    // The fake knows this one carrier; the other document number used below is therefore not
    // found.
    ravex.Transportadora("11222333000181", 9100);
    struct Caso {
        bool tipoConhecido, transportadoraEncontrada, veiculoConhecido;
    };
    // All eight combinations of the three conditions, so that no step can lean on another one
    // having run.
    const Caso casos[] = {{false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
                          {true, false, false},  {true, false, true},  {true, true, false},  {true, true, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 transportadora %2 veiculo %3")
                         .arg(c.tipoConhecido).arg(c.transportadoraEncontrada).arg(c.veiculoConhecido)
                         .toStdString());
        // An empty QVariant is stored as NULL, which is how a type not yet known to Ravex looks.
        testdb::Exec("UPDATE vorna_fro.tipo_frota SET id_integracao_ravex = $1", {c.tipoConhecido ? QVariant("TV-31") : QVariant()});
        // The carrier's id is cleared in every case, even where the carrier will be found, so that
        // an id seen afterwards can only come from this case's lookup.
        testdb::Exec("UPDATE vorna_fro.proprietario SET id_integracao_ravex = NULL,"
                     " cnpj_cpf = $1 WHERE id_proprietario = 71",
                     {c.transportadoraEncontrada ? "11222333000181" : "99888777000166"});
        testdb::Exec("UPDATE vorna_fro.equipamento SET id_integracao_ravex = $1 WHERE codigo = 70",
                     {c.veiculoConhecido ? QVariant("VEI-70") : QVariant()});
        Esquece();
        NovaTela();
        form->vCodigoEquipamentoRoteirizacao = 70;
        form->btnEnviaCargaClick(nullptr);
        QStringList esperados;
        // The list grows from one request, when type and vehicle are known, to three when neither
        // is. The carrier's lookup is in it each time, as its id is cleared above.
        if (!c.tipoConhecido) esperados << "POST /tipos-veiculo";
        esperados << QStringLiteral("GET /transportadoras/%1")
                         .arg(c.transportadoraEncontrada ? "11222333000181" : "99888777000166");
        if (!c.veiculoConhecido) esperados << "POST /veiculos";
        EXPECT_EQ(Pedidos(), esperados);
        // An unknown carrier is a highlighted notice and not an error: the vehicle still goes,
        // with an empty transportadoraId.
        EXPECT_EQ(Linhas(ui::clHighlight).contains("Transportadora não localizada"), !c.transportadoraEncontrada);
        EXPECT_TRUE(Linhas(ui::clRed).isEmpty()) << Linhas(ui::clRed).join('\n').toStdString();
        EXPECT_EQ(testdb::Scalar("SELECT COALESCE(id_integracao_ravex, '-') FROM vorna_fro.proprietario").toString(),
                  c.transportadoraEncontrada ? "9100" : "-");
        if (!c.veiculoConhecido) {
            // the weight in kilograms, the volume in cubic metres, two axles for a passenger van
            const QString tipo = testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fro.tipo_frota").toString();
            // When the vehicle is sent it is the last request, so its body is found from the
            // length of the expected list: index 2 with an unknown type, index 1 with a known one.
            EXPECT_EQ(QString::fromUtf8(Corpo(int(esperados.size()) - 1)),
                      QStringLiteral(R"({"transportadoraId":"%1","tipoVeiculoId":"%2","frota":"F-70","placa":"ABC1D23",)"
                                     R"("peso":"25000","cubagem":"12.5","tara":"1250.5","eixos":"2","spot":false,)"
                                     R"("estrangeiro":false})")
                          .arg(c.transportadoraEncontrada ? "9100" : "", tipo));
            // The id the service returned is stored, which is what would let a later click skip
            // this vehicle.
            EXPECT_FALSE(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fro.equipamento").isNull());
        }
        // The type's send, when there is one, comes before the others, hence index 0.
        if (!c.tipoConhecido)
            EXPECT_EQ(Corpo(0), R"({"nome":"TRANSPORTES RIO","peso":"25000","cubagem":"12.5","tara":"1250.5",)"
                                R"("descricao":"","ehCavalo":false})");
    }
}

// While the host's routing screen is open, the vehicle sent is the current
// row of its vehicle list, whatever the screen's own field holds.
TEST_F(Ravex, WhileTheRoutingScreenIsOpenItsCurrentVehicleGoes) {
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (71, 60, 'enviarTipoVeiculo', '/tipos-veiculo'),"
                 " (72, 60, 'localizarTransportadora', '/transportadoras/'), (73, 60, 'enviarVeiculo', '/veiculos')");
    // The type already has its id, so it is not posted and the list below stays at two requests.
    testdb::Exec("INSERT INTO vorna_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg,"
                 " id_integracao_ravex) VALUES (31, 'TRUCK', 12.5, 25000, 'TV-31')");
    // Without an id the vehicle must be sent, which makes the choice of vehicle visible.
    testdb::Exec("UPDATE vorna_fro.equipamento SET codigo_tipo_frota = 31, numero_patrimonio = 'F-70',"
                 " tara_kg = 1250.5, tipo_rodado = '05', id_integracao_ravex = NULL WHERE codigo = 70");
    testdb::Exec("UPDATE vorna_fro.proprietario SET id_integracao_ravex = NULL, cnpj_cpf = '11222333000181'"
                 " WHERE id_proprietario = 71");
    ravex.Transportadora("11222333000181", 9100);
    Esquece();
    NovaTela();
    {
        // Constructing the screen sets the global pointer and its destruction clears it again, as
        // the two checks show; the block keeps it open just for the click.
        TF_IntegracaoPedidosRoteirizacao rotas(nullptr);
        EXPECT_EQ(F_IntegracaoPedidosRoteirizacao, &rotas);
        rotas.AbreListas(1);
        // Makes vehicle 70 the list's current row. The assertion matters because otherwise another
        // row, or none, would be sent.
        ASSERT_TRUE(rotas.Q_Veiculos.Locate("CODIGO", QVariant(70)));
        // The field is set to 0 so that 70 can only come from the open screen's list.
        form->vCodigoEquipamentoRoteirizacao = 0;
        form->btnEnviaCargaClick(nullptr);
    }
    EXPECT_EQ(F_IntegracaoPedidosRoteirizacao, nullptr);
    EXPECT_EQ(Pedidos(), (QStringList{"GET /transportadoras/11222333000181", "POST /veiculos"}));
    EXPECT_FALSE(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fro.equipamento WHERE codigo = 70").isNull());
}

// The update of a vehicle no button sends: PUT under the equipment's Ravex
// id with its fleet type's; a vehicle Ravex does not know fails and stops.
TEST_F(Ravex, AVehicleIsUpdatedUnderItsOwnRavexIdWithItsFleetType) {
    // The path of resource 74 ends in a slash because the vehicle's Ravex id is appended to it.
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (71, 60, 'enviarTipoVeiculo', '/tipos-veiculo'),"
                 " (72, 60, 'localizarTransportadora', '/transportadoras/'), (73, 60, 'enviarVeiculo', '/veiculos'),"
                 " (74, 60, 'alterarVeiculo', '/veiculos/')");
    testdb::Exec("INSERT INTO vorna_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg)"
                 " VALUES (31, 'TRUCK', 12.5, 25000)");
    testdb::Exec("UPDATE vorna_fro.equipamento SET codigo_tipo_frota = 31, numero_patrimonio = 'F-70',"
                 " tara_kg = 1250.5, tipo_rodado = '05', id_integracao_ravex = NULL WHERE codigo = 70");
    testdb::Exec("UPDATE vorna_fro.proprietario SET id_integracao_ravex = NULL WHERE id_proprietario = 71");
    ravex.Transportadora("11222333000181", 9100);
    Esquece();
    NovaTela();
    form->vCodigoEquipamentoRoteirizacao = 70;
    // A normal load send comes first, to give the type and the vehicle ids that the fake itself
    // has handed out and will recognise in the update.
    form->btnEnviaCargaClick(nullptr);
    ASSERT_TRUE(Linhas(ui::clRed).isEmpty()) << Linhas(ui::clRed).join('\n').toStdString();
    const QString veiculo = testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fro.equipamento WHERE codigo = 70").toString();
    const QString tipo = testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fro.tipo_frota").toString();
    // With an empty id the expected path would end at the slash and prove nothing.
    ASSERT_FALSE(veiculo.isEmpty());
    // Removes the rows of the load send, so the single row checked below is the update's.
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");

    EXPECT_TRUE(form->alterarVeiculoRavex(60, QStringLiteral("alterarVeiculo")));
    EXPECT_EQ(Pedidos().last(), "PUT /veiculos/" + veiculo);
    // A shorter body than the first send's: carrier, plate, axles and estrangeiro are absent, and
    // spot is true where the first send has false.
    EXPECT_EQ(QString::fromUtf8(Corpo(int(Pedidos().size()) - 1)),
              QStringLiteral(R"({"tipoVeiculoId":"%1","frota":"F-70","peso":"25000","cubagem":"12.5","tara":"1250.5",)"
                             R"("spot":true})")
                  .arg(tipo));
    EXPECT_EQ(Linhas(ui::clGreen).last(), QString::fromUtf8("Veículo enviado com sucesso..."));
    ASSERT_EQ(Log().size(), 1);
    // The identifier is the vehicle's Ravex id, while the key is the equipment's own code, 70.
    EXPECT_EQ(Log()[0].mid(0, 3), (QVariantList{"74", veiculo + QString::fromUtf8(" INCLUSÃO"), "70"}));

    // An id the fake never gave out: the request still leaves and the service's answer makes it
    // fail.
    testdb::Exec("UPDATE vorna_fro.equipamento SET id_integracao_ravex = '999' WHERE codigo = 70");
    // The method is called directly, so the abort reaches the test; a caller has to expect it
    // after the red line and the failure fields are set.
    EXPECT_THROW(form->alterarVeiculoRavex(60, QStringLiteral("alterarVeiculo")), data::EAbort);
    EXPECT_EQ(Pedidos().last(), "PUT /veiculos/999");
    EXPECT_TRUE(Linhas(ui::clRed).last().startsWith(QString::fromUtf8("Atenção! Falha na Atualização do Veículo - ")));
    EXPECT_EQ(form->vRecurso, "alterarVeiculo");
    EXPECT_EQ(form->vIdentificador, QString::fromUtf8("Atualização de Veículo Pendente"));
}

// A stored token the service no longer accepts: one new token is asked for
// and the refused request sent again; when no new token comes, the request
// fails naming the refusal and the token's own failure.
TEST_F(Ravex, ARefusedStoredTokenIsRenewedOnceThenTheCallFailsNamingTheCause) {
    // The validity lies 110 minutes after the tests' fixed now, so the token looks usable on this
    // side and only the service's refusal can reveal that it is not.
    const auto guarda = [] {
        testdb::Exec("UPDATE vorna_mat.integracao_api SET token = 'tok-recusado', validade_token = $1"
                     " WHERE id_integracao_api = 60",
                     {monitoramentotest::kAgora.addSecs(110 * 60)});
    };
    guarda();
    NovaTela();
    form->btn_EnviaClick(nullptr);
    EXPECT_TRUE(Linhas(ui::clRed).isEmpty()) << Linhas(ui::clRed).join('\n').toStdString();
    EXPECT_EQ(Pedidos().first(), "GET /viagens-faturadas/identificador/700");
    // The same lookup twice: once with the refused token, once with the new one. The rest of the
    // send then uses the new token, so one token request is enough.
    EXPECT_EQ(Pedidos().count("GET /viagens-faturadas/identificador/700"), 2);
    EXPECT_EQ(PedidosA("/token"), 1);
    EXPECT_EQ(Ids().first(), "5001");
    // The new token replaces the refused one in the database, so the next call does not start with
    // a refusal.
    EXPECT_EQ(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api WHERE id_integracao_api = 60").toString(),
              "rvx-1-9f8e7d");

    // the token's request is refused too: one try, then the failure with both causes
    testdb::Exec("UPDATE vorna_ven.romaneio SET id_viagem_monitoramento = NULL");
    // The first half saved a good token, so the refused one has to be put back.
    guarda();
    Roteiro("/token", 400, R"({"error":"invalid_grant"})", "POST");
    Esquece();
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // Without a new token there is nothing to repeat the lookup with, so it goes once.
    EXPECT_EQ(Pedidos().count("GET /viagens-faturadas/identificador/700"), 1);
    const QStringList vermelhas = Linhas(ui::clRed);
    ASSERT_FALSE(vermelhas.isEmpty());
    // Only the start of the line is compared: the 401 of the request, then the 400 of the token's
    // renewal. What follows is left open.
    EXPECT_TRUE(std::any_of(vermelhas.begin(), vermelhas.end(), [](const QString &l) {
        return l.startsWith(QString::fromUtf8("Atenção! Falha no Localiza Viagem Faturada - HTTP 401, acesso recusado "
                                              "(novo token: HTTP 400"));
    })) << vermelhas.join('\n').toStdString();
    EXPECT_TRUE(form->vErro);
    EXPECT_EQ(Ids().first(), "-");
    SemSegredos("tok-recusado");
}

// Every hostile answer to the billed trip's send: no trip id on the manifest,
// no row of the send that says it concluded, a red line that names the cause,
// and the password in no line nor log row.
TEST_F(Ravex, AHostileAnswerToTheTripSendIsNeverRecordedAsDone) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    // The API now points at the hostile server, so these requests do not reach the one behind
    // Pedidos(); the test judges by ids, lines and log rows.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1 WHERE id_integracao_api = 60",
                 {hostil.Url("/ravex").toString()});
    const QStringList segredos{QString::fromLatin1(monitoramentotest::kSenha)};
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // The loop over Log() below must see the rows of this case alone.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // An id left on the manifest would make the send skip the trip, and the hostile answer
        // would not be met.
        testdb::Exec("UPDATE vorna_ven.romaneio SET id_viagem_monitoramento = NULL");
        // The other requests get the normal fake's answers, so the send does reach the trip's
        // POST. The path ending excludes the deliveries' POST, which ends in /entregas, and the
        // method excludes the trip's lookup.
        hostil.Serve([this](const fake::SeenRequest &r) { return ravex.Responde(r); }, &caso,
                     [](const fake::SeenRequest &r) {
                         return r.method == "POST" && r.path.endsWith("/viagens-faturadas");
                     });
        NovaTela();
        form->btn_EnviaClick(nullptr);
        const QStringList vermelhas = Linhas(ui::clRed);
        // Checked before the exception below, so it holds for every case.
        EXPECT_TRUE(fake::SemSegredo(fake::Textos(MonitoramentoFixture::Linhas(), Log()), segredos));
        // A case with eco set and no cause to name is held to the password check alone.
        if (caso.eco && caso.causa.isEmpty()) continue;
        EXPECT_EQ(Ids().first(), "-");
        // A row under the trip's resource 63 is allowed, but its fifth column must then be 1; the
        // row's text is printed when it is not.
        for (const auto &l : Log())
            if (l[0].toInt() == 63) EXPECT_EQ(l[4].toInt(), 1) << l[3].toString().toStdString();
        EXPECT_TRUE(fake::NomeiaCausa(vermelhas, QString(), caso.causa)) << vermelhas.join('\n').toStdString();
    }
}
