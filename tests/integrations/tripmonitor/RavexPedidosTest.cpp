// "Envia Pedidos" to Ravex through the screen against the service's fake:
// the orders of key list 1 with their client type, the state and city ids
// of where they are delivered, the client, the products, the order and its
// items; what is known is not sent again; a failing order stops the send
// and leaves the orders after it untouched.
#include "integrations/tripmonitor/MonitoramentoFixture.h"
#include "host/U_IntegracaoPedidosRoteirizacao.h"

#include <QTimeZone>

namespace {

using monitoramentotest::kSenha;

// Each test runs the same path: SetUp seeds the tables, Escolhe stores the chosen order numbers,
// the button's click handler runs the send, and the helpers read back what the fake received, what
// the memo shows and what the tables hold. Orders 701 and 703 belong to client 801 and go to its
// own address; 702 belongs to client 802 and goes to delivery place 851.
class RavexPedidos : public monitoramentotest::MonitoramentoFixture {
protected:
    void SetUp() override {
        // The rows below have fixed keys, so what an earlier test left is removed first. Rows that
        // point to others go before them: items before products, delivery places and phones before
        // their client and entity, clients before their type.
        testdb::Exec("DELETE FROM vorna_ven.pedido_integracao");
        testdb::Exec("DELETE FROM vorna_ven.item_pedido WHERE sequencial_pedido IN (701, 702, 703)");
        testdb::Exec("DELETE FROM vorna_fin.local_entrega WHERE codigo_cliente IN (801, 802)");
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente IN (801, 802)");
        testdb::Exec("DELETE FROM vorna_ven.telefone_entidade WHERE id_entidade = 8801");
        testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade = 8801");
        testdb::Exec("DELETE FROM vorna_fin.tipo_cliente WHERE sequencial_tipo_cliente = 81");
        testdb::Exec("DELETE FROM vorna_ven.produto WHERE codigo_produto IN (601, 602)");
        // The base SetUp has to run before the next statement, which asks the fake server for its
        // address. The orders are only updated further down, so their rows must exist by then.
        MonitoramentoFixture::SetUp();
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (60, 'Ravex', $1, 'rv-user', $2)",
                     {server->Url("/ravex").toString(), QString::fromLatin1(kSenha)});
        // A placeholder in a path is filled in at send time: '/estados/:sigla/pais/:pais' is
        // requested as /estados/PR/pais/Brasil, and ':id_pedido' becomes the id Ravex gave the
        // order. The resource for updating a reference point is not seeded here; the one test that
        // needs it adds it.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES"
                     " (61, 60, 'Authenticate', '/token'), (62, 60, 'enviarGrupoReferencia', '/grupos-referencia'),"
                     " (63, 60, 'obterEstado', '/estados/:sigla/pais/:pais'),"
                     " (64, 60, 'obterCidade', '/estados/:estadoId/cidades/:nome'),"
                     " (65, 60, 'enviarPontoReferencia', '/pontos-referencia'), (66, 60, 'enviarProdutos', '/produtos'),"
                     " (67, 60, 'enviarPedido', '/pedidos'), (68, 60, 'enviarItensPedido', '/pedidos/:id_pedido/itens')");
        // 'UN-7' comes back as "unidadeId" in the body of an order.
        testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X', id_api_ravex = 60,"
                     " id_empresa_ravex = 'UN-7' WHERE codigo_empresa = 1");
        // Both clients share this type, so a send of 701 and 702 posts its group once and both
        // reference points carry the same group id.
        testdb::Exec("INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao)"
                     " VALUES (81, 81, 'SUPERMERCADO')");
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, fone) VALUES"
                     " (8801, 801, 'MERCADO BOM PRECO', '11.222.333/0001-81', '(43) 3333-4444')");
        // the main phone row wins over the entity's own phone
        testdb::Exec("INSERT INTO vorna_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi,"
                     " ddd, numero_telefone) VALUES (88011, 8801, 'CO', 55, 43, 33330000), (88012, 8801, 'PR', 55, 43,"
                     " 999887766)");
        // The two clients cover opposite cases. 801 has an entity, coordinates and a contact but
        // no district, which is sent as a single space. 802 has no entity, phone, e-mail or state
        // registration, which are sent as empty strings, and its own city, MARINGA, differs from
        // the delivery place's, so the request shows which address was taken.
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, cgc, inscricao_estadual, razao_social,"
                     " e_mail, contato, endereco, numero, bairro, cep, cidade, uf, latitude, longitude,"
                     " sequencial_tipo_cliente) VALUES"
                     " (801, 8801, '11.222.333/0001-81', '9012345678', 'MERCADO BOM PRECO', 'compras@bompreco.test',"
                     "  'ANA', 'RUA SERGIPE', '120', NULL, '86010-360', 'LONDRINA', 'PR', '-23.31', '-51.16', 81),"
                     " (802, NULL, '529.982.247-25', NULL, 'JOSE DA SILVA', NULL, NULL, 'RUA A', NULL, 'ZONA 7',"
                     "  '87020-000', 'MARINGA', 'PR', NULL, NULL, 81)");
        testdb::Exec("INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero,"
                     " bairro, cep, cidade, uf, latitude, longitude) VALUES"
                     " (851, 802, 'AV. BRASIL', '900', 'JARDIM', '87111-000', 'SARANDI', 'PR', '-23.44', '-51.87')");
        // 703 gets the same client as 701, so nothing in its own data would hold it back; if it is
        // not sent, the send stopped before it.
        testdb::Exec("UPDATE vorna_ven.pedido SET codigo_cliente = 801, valor_total = 1500.75, observacao = 'ENTREGAR CEDO',"
                     " data_entrega = '2026-12-30', data_emissao = '2026-12-27' WHERE sequencial_pedido IN (701, 703)");
        testdb::Exec("UPDATE vorna_ven.pedido SET codigo_cliente = 802, sequencial_local_entrega = 851,"
                     " valor_total = 780, data_entrega = '2026-12-30', data_emissao = '2026-12-27'"
                     " WHERE sequencial_pedido = 702");
        testdb::Exec("INSERT INTO vorna_ven.produto (codigo_produto, descricao, unidade_medida_indea, peso_bruto,"
                     " peso_liquido) VALUES (601, 'PICANHA', 'KG', 1, 1), (602, 'COSTELA CX', 'CX', 13.25, 12.5)");
        // 7012 sold by the unit (its average stock weight), 7013 shipped in full (its shipped weight)
        testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                     " quantidade, valor_unitario, tipo_unidade_medida, peso_medio_estoque, expedido, quantidade_peso)"
                     " VALUES (7011, 701, 601, 100.5, 25.9, 'k', NULL, 0, NULL),"
                     " (7012, 701, 602, 10, 48.5, 'u', 12.5, 0, NULL), (7013, 701, 601, 50, 25.9, 'k', NULL, 1, 48.25),"
                     " (7021, 702, 601, 30, 26, 'k', NULL, 0, NULL), (7031, 703, 601, 5, 26, 'k', NULL, 0, NULL)");
        // Only 701 starts with an integration row. A send must change that row and keep its file
        // name, while 702 and 703 start with no row at all.
        testdb::Exec("INSERT INTO vorna_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,"
                     " situacao_integracao, nome_arquivo) VALUES (9001, 701, 'F', 'P', 'PEDIDOS.TXT')");
        NovaTela();
    }
    // The orders chosen, on the screen's connection (the key lists belong to a session).
    void Escolhe(std::initializer_list<int> pedidos) {
        // The list is emptied first, so a later call replaces the choice and does not add to it.
        dm->Database1->Execute("DELETE FROM vorna.clausula_in_row WHERE chave = 1");
        for (int p : pedidos) dm->Database1->Execute("INSERT INTO vorna.clausula_in_row (chave, numero) VALUES (1, $1)", {p});
    }
    // Method and path of each request in the order received, without the logins, whose number
    // depends on whether a token is already stored. The 6 is the length of "/ravex":
    // "/ravex/produtos" becomes "POST /produtos".
    QStringList Pedidos() const {
        QStringList l;
        for (const auto &r : server->Requests())
            if (!r.path.endsWith("/token"))
                l << QString::fromLatin1(r.method + " " + r.path.mid(r.path.indexOf("/ravex") + 6));
        return l;
    }
    // The body of request i as Pedidos() numbers them. Both must skip the same requests or the
    // indexes drift apart. An index past the end gives an empty body, so the comparison fails and
    // the test does not crash.
    QByteArray Corpo(int i) const {
        QList<QByteArray> corpos;
        for (const auto &r : server->Requests())
            if (!r.path.endsWith("/token")) corpos << r.body;
        return corpos.value(i);
    }
    // One word per order, its number, state and file name run together: 701, 'E' and 'PEDIDOS.TXT'
    // give "701EPEDIDOS.TXT". In SQL a null part makes the whole word null, and string_agg leaves
    // it out.
    static QString Integracao() {
        return testdb::Scalar("SELECT string_agg(sequencial_pedido || situacao_integracao || nome_arquivo, ' '"
                              " ORDER BY sequencial_pedido) FROM vorna_ven.pedido_integracao")
            .toString();
    }
    // The memo lines in red, the colour of a failure. The colour is asked for by index, so
    // Linhas() must give the lines in the memo's own order, one entry per line.
    QStringList Vermelhas() const {
        QStringList l;
        const QStringList todas = Linhas();
        for (int i = 0; i < todas.size(); ++i)
            if (form->memoRetorno->LineColor(i) == ui::clRed) l << todas[i];
        return l;
    }
    // Midnight of a day in the database's time zone, as a UTC instant with milliseconds. In a zone
    // three hours behind UTC, 2026-12-30 gives "2026-12-30T03:00:00.000Z". The zone is asked of
    // the database so that the expected text holds wherever the tests run.
    static QString Iso(const QDate &d) {
        const QTimeZone zona(testdb::Scalar("SHOW timezone").toByteArray());
        return QDateTime(d, QTime(0, 0), zona).toUTC().toString(Qt::ISODateWithMs);
    }
};

} // namespace

// While the host's routing screen is open each order's client type goes
// under the name on that order's row of its order list, wherever the list
// stood.
TEST_F(RavexPedidos, WhileTheRoutingScreenIsOpenEachTypeGoesUnderItsOrdersRowName) {
    // SetUp clears type 81 only, so a type 82 left by an earlier run is removed here. It can go
    // because SetUp has just given both clients type 81.
    testdb::Exec("DELETE FROM vorna_fin.tipo_cliente WHERE sequencial_tipo_cliente = 82");
    testdb::Exec("INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao)"
                 " VALUES (82, 82, 'AÇOUGUE')");
    testdb::Exec("UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = 82 WHERE codigo_cliente = 802");
    Escolhe({701, 702});
    QStringList nomes;
    {
        // The block keeps the routing screen alive during the click and destroys it before the
        // checks.
        TF_IntegracaoPedidosRoteirizacao rotas(nullptr);
        rotas.AbreListas(form->vCodigoEmpresa);
        ASSERT_EQ(rotas.Q_Pedidos.RecordCount(), 2);
        // The list is left on 702 although 701 is sent first. Taking the name from the current row
        // would post AÇOUGUE for 701 and reverse the expected names.
        ASSERT_TRUE(rotas.Q_Pedidos.Locate("SEQUENCIAL_PEDIDO", QVariant(702)));
        form->btnEnviaPedidosClick(nullptr);
    }
    EXPECT_TRUE(Vermelhas().isEmpty()) << Vermelhas().join('\n').toStdString();
    const QStringList pedidos = Pedidos();
    // Pedidos() and Corpo() share their numbering, so the index of a group post also finds its
    // body.
    for (int i = 0; i < pedidos.size(); ++i)
        if (pedidos[i] == "POST /grupos-referencia") nomes << QString::fromUtf8(Corpo(i));
    EXPECT_EQ(nomes, (QStringList{R"({"nome":"SUPERMERCADO"})", QString::fromUtf8(R"({"nome":"AÇOUGUE"})")}));
}

// The fake hands out ids from one counter, and the expected values follow it: group 5001, city
// 5002, point 5003, products 5004 and 5005, order 5006, items 5007 to 5009, then for 702 city
// 5010, point 5011, order 5012 and item 5013. The state's 117 is outside that count. One request
// more or less shifts each id after it.
TEST_F(RavexPedidos, TheChosenOrdersGoWithTheirMasterData) {
    Escolhe({701, 702});
    form->btnEnviaPedidosClick(nullptr);
    EXPECT_TRUE(Vermelhas().isEmpty()) << Vermelhas().join('\n').toStdString();
    // the city is looked up in the state id just stored; a known type and product go once
    EXPECT_EQ(Pedidos(), (QStringList{"POST /grupos-referencia", "GET /estados/PR/pais/Brasil",
                                      "GET /estados/117/cidades/LONDRINA", "POST /pontos-referencia", "POST /produtos",
                                      "POST /produtos", "POST /pedidos", "POST /pedidos/5006/itens",
                                      "POST /pedidos/5006/itens", "POST /pedidos/5006/itens",
                                      "GET /estados/PR/pais/Brasil", "GET /estados/117/cidades/SARANDI",
                                      "POST /pontos-referencia", "POST /pedidos", "POST /pedidos/5012/itens"}));
    // Body numbers follow the request list above: 0 is the group, 3 and 12 the two reference
    // points, 4 and 5 the products, 6 the first order, 7 to 9 its items.
    EXPECT_EQ(Corpo(0), R"({"nome":"SUPERMERCADO"})");
    // a company ("J"), its main phone's digits, its own address
    EXPECT_EQ(Corpo(3), R"({"codigo":"801","tipoPessoa":"J","cnPjCpf":"11.222.333/0001-81",)"
                        R"("numeroIdentificacao":"9012345678","nome":"MERCADO BOM PRECO","telefone":"43999887766",)"
                        R"("email":"compras@bompreco.test","contato":"ANA","endereco":"RUA SERGIPE, 120","complemento":"",)"
                        R"("bairro":" ","cep":"86010360","latitude":"-23.31","longitude":"-51.16",)"
                        R"("grupoReferenciaId":"5001","cidadeId":"5002"})");
    // a person ("F") delivered at a place: the place's address, district, postal code, coordinates and city
    EXPECT_EQ(Corpo(12), R"({"codigo":"802","tipoPessoa":"F","cnPjCpf":"529.982.247-25","numeroIdentificacao":"",)"
                         R"("nome":"JOSE DA SILVA","telefone":"","email":"","contato":"","endereco":"AV. BRASIL, 900",)"
                         R"("complemento":"","bairro":"JARDIM","cep":"87111000","latitude":"-23.44","longitude":"-51.87",)"
                         R"("grupoReferenciaId":"5001","cidadeId":"5010"})");
    EXPECT_EQ(Corpo(5), R"({"codigo":"602","descricao":"COSTELA CX","unidade":"CX","pesoLiquido":"12.5",)"
                        R"("pesoBruto":"13.25"})");
    // the weight summed over the items (100.5 + 10 x 12.5 + 48.25 shipped), with a point, in both
    EXPECT_EQ(QString::fromUtf8(Corpo(6)),
              QStringLiteral(R"({"numero":"701","estimativaEntrega":"%1","dataPedido":"%2","pesoBruto":"273.75",)"
                             R"("pesoLiquido":"273.75","valorPedido":"1500.75","observacoes":"ENTREGAR CEDO",)"
                             R"("unidadeId":"UN-7","pontoReferenciaId":"5003"})")
                  .arg(Iso(QDate(2026, 12, 30)), Iso(QDate(2026, 12, 27))));
    // The item carries the id Ravex gave the product, 5004 for 601, not the product's own code, so
    // the product has to be sent before it.
    EXPECT_EQ(Corpo(7), R"({"quantidade":"100.5","valorUnitario":"25.9","produtoId":"5004"})");
    // An item sold by the unit is sent with its 10 units; the 125 they weigh counts only in the
    // order's total.
    EXPECT_EQ(Corpo(8), R"({"quantidade":"10","valorUnitario":"48.5","produtoId":"5005"})");

    // the ids stored where they belong: the client's state and city, the place's for 702
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(concat_ws('/', codigo_cliente, id_integracao_ravex,"
                             " COALESCE(id_uf_ravex, '-'), COALESCE(id_cidade_ravex, '-')), ' ' ORDER BY codigo_cliente)"
                             " FROM vorna_fin.cliente WHERE codigo_cliente IN (801, 802)")
                  .toString(),
              "801/5003/117/5002 802/5011/-/-");
    // The state and city of 702 are stored on its delivery place, which is why client 802 shows
    // dashes for both above.
    EXPECT_EQ(testdb::Scalar("SELECT id_uf_ravex || '/' || id_cidade_ravex FROM vorna_fin.local_entrega").toString(),
              "117/5010");
    EXPECT_EQ(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fin.tipo_cliente WHERE sequencial_tipo_cliente = 81")
                  .toString(),
              "5001");
    // In item order, 7011 to 7013 hold 5007 to 5009 and 7021 holds 5013: each item keeps the id
    // from its own post.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(id_integracao_ravex, ',' ORDER BY sequencial_item_pedido)"
                             " FROM vorna_ven.item_pedido WHERE sequencial_pedido IN (701, 702)")
                  .toString(),
              "5007,5008,5009,5013");
    // 701 keeps the file name of its earlier row and only moves from 'P' to 'E'. 702 had no row,
    // so one is added with 'API' in place of a file name.
    EXPECT_EQ(Integracao(), "701EPEDIDOS.TXT 702EAPI");
    const QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.contains("Pedido 701 integrado com sucesso...")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Produto: 602 enviado com sucesso!"));
    EXPECT_TRUE(linhas.contains("Itens do Pedido: 7013 enviado com sucesso..."));
    EXPECT_EQ(linhas.last(), "....................................");

    // again: everything is known, only the order is marked
    NovaTela();
    // This count includes the logins, so an equal count after the second click means that not even
    // a token was asked for.
    const qsizetype antes = server->Requests().size();
    // Back to 'P', so that the 'E' read afterwards can only come from the second click.
    testdb::Exec("UPDATE vorna_ven.pedido_integracao SET situacao_integracao = 'P'");
    form->btnEnviaPedidosClick(nullptr);
    EXPECT_EQ(server->Requests().size(), antes);
    EXPECT_EQ(Integracao(), "701EPEDIDOS.TXT 702EAPI");
    // Once per order: for 701 the ids stored on the client, for 702 those stored on the delivery
    // place.
    EXPECT_EQ(Linhas().count("Cidade e Estado já parametrizados..."), 2);
    SemSegredos(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api WHERE id_integracao_api = 60").toString());
}

// The update of a reference point no button sends: PUT under the client's
// Ravex id, the send's body without the city; a point Ravex does not know
// fails with its message and stops.
TEST_F(RavexPedidos, AReferencePointIsUpdatedUnderItsRavexId) {
    // The normal send comes first because it stores the id, 5003, under which the point is
    // updated.
    Escolhe({701});
    form->btnEnviaPedidosClick(nullptr);
    ASSERT_TRUE(Vermelhas().isEmpty()) << Vermelhas().join('\n').toStdString();
    // This path ends in a slash and has no placeholder; the point's id is appended to it, giving
    // /pontos-referencia/5003.
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (69, 60, 'AlterarPontoReferencia', '/pontos-referencia/')");
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");
    // The order and the client are set by hand because no button leads to this call.
    form->vSequencialPedido = 701;
    form->vCodigoCliente = 801;
    const qsizetype antes = server->Requests().size();
    EXPECT_TRUE(form->alterarPontoReferencia(60, QStringLiteral("AlterarPontoReferencia")));
    // One request more, logins included: the token stored by the send is used again.
    ASSERT_EQ(server->Requests().size(), antes + 1);
    EXPECT_EQ(Pedidos().last(), "PUT /pontos-referencia/5003");
    EXPECT_EQ(Corpo(int(Pedidos().size()) - 1),
              R"({"codigo":"801","tipoPessoa":"J","cnPjCpf":"11.222.333/0001-81",)"
              R"("numeroIdentificacao":"9012345678","nome":"MERCADO BOM PRECO","telefone":"43999887766",)"
              R"("email":"compras@bompreco.test","contato":"ANA","endereco":"RUA SERGIPE, 120","complemento":"",)"
              R"("bairro":" ","cep":"86010360","latitude":"-23.31","longitude":"-51.16",)"
              R"("grupoReferenciaId":"5001"})");
    EXPECT_EQ(Linhas().last(), QString::fromUtf8("Ponto de Referência alterado com sucesso..."));
    EXPECT_EQ(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fin.cliente WHERE codigo_cliente = 801").toString(),
              "5003");
    ASSERT_EQ(Log().size(), 1);
    EXPECT_EQ(Log()[0].mid(0, 3), (QVariantList{"69", QString::fromUtf8("Update de Ponto de Referência Concluído INCLUSÃO"), "5003"}));

    // The fake has no point 777. The request must still go out under it, since the path follows
    // the id stored on the client.
    testdb::Exec("UPDATE vorna_fin.cliente SET id_integracao_ravex = '777' WHERE codigo_cliente = 801");
    // The failure leaves the method as an EAbort and not as a false result; the message is already
    // in the memo when the exception arrives.
    EXPECT_THROW(form->alterarPontoReferencia(60, QStringLiteral("AlterarPontoReferencia")), data::EAbort);
    EXPECT_EQ(Pedidos().last(), "PUT /pontos-referencia/777");
    ASSERT_FALSE(Vermelhas().isEmpty());
    EXPECT_TRUE(Vermelhas().last().startsWith(QString::fromUtf8("Atenção! Falha na Alteração do Ponto de Referência - ")))
        << Vermelhas().last().toStdString();
    EXPECT_EQ(form->vRecurso, "AlterarPontoReferencia");
    EXPECT_EQ(form->vIdentificador, "700");
    // A failed update leaves the stored id as it was.
    EXPECT_EQ(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_fin.cliente WHERE codigo_cliente = 801").toString(),
              "777");
}

TEST_F(RavexPedidos, AFailingOrderStopsTheSendAndLeavesTheRestUntouched) {
    // the city of the second order cannot be looked up: the first stays sent
    Escolhe({701, 702, 703});
    // Only the city of the delivery place of 702 is made to fail; LONDRINA, needed by 701, is
    // still answered.
    Roteiro("/cidades/SARANDI", 500, R"({"message":"indisponivel"})", "GET");
    form->btnEnviaPedidosClick(nullptr);
    // The message carries the HTTP status and the service's reply unchanged.
    EXPECT_EQ(Vermelhas(), QStringList{R"(Atenção! Falha no ObterCidade - HTTP 500: {"message":"indisponivel"}, )"
                                       "verifique no console de integração"});
    EXPECT_TRUE(form->vErro);
    EXPECT_EQ(form->vIdentificador, "Localiza ObterCidade Pendente");
    // 702 gets no row, not even a pending one: its lookup failed before the order was posted.
    EXPECT_EQ(Integracao(), "701EPEDIDOS.TXT");
    EXPECT_TRUE(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_ven.pedido WHERE sequencial_pedido = 702").isNull());
    // 703 has the client, type and product that 701 already sent, so its missing id shows that the
    // send ended at 702 and did not skip to the next order.
    EXPECT_TRUE(testdb::Scalar("SELECT id_integracao_ravex FROM vorna_ven.pedido WHERE sequencial_pedido = 703").isNull());
}

TEST_F(RavexPedidos, AnItemRefusedEndsTheSendSilently) {
    Escolhe({701});
    // The refusal is in the body, "success" with the text "false", while the HTTP status is 200.
    // The status alone would pass it as sent.
    Roteiro("/itens", 200, R"({"success":"false","data":null})", "POST");
    form->btnEnviaPedidosClick(nullptr);
    EXPECT_TRUE(Vermelhas().isEmpty()) << Vermelhas().join('\n').toStdString();
    // The first item is the last line written: 7012 and 7013 are not tried, and no closing line
    // follows.
    EXPECT_EQ(Linhas().last(), "Enviando Item: 7011");
    // The order itself was accepted, but without its items its row stays 'P'.
    EXPECT_EQ(Integracao(), "701PPEDIDOS.TXT");
    // a refused order is a failure shown in red
    NovaTela();
    Roteiro("/pedidos", 200, R"({"success":"false","message":"Ponto invalido"})", "POST");
    // An order that holds a Ravex id is not posted again, so any id kept from the first click is
    // cleared; otherwise the refusal set up above would not be met.
    testdb::Exec("UPDATE vorna_ven.pedido SET id_integracao_ravex = NULL");
    form->btnEnviaPedidosClick(nullptr);
    EXPECT_EQ(Vermelhas(), QStringList{R"(Atenção! Falha no Envio do Pedido - {"success":"false","message":"Ponto )"
                                       R"(invalido"}, verique no console de integração)"});
    EXPECT_EQ(form->vRecurso, "enviarPedido");
}
