// The reclassification documents of each kind, read from seeded rows and
// posted to the fake webhook: the document against the one the service
// expects, pair by pair in order.
#include "integrations/registry/Webhooks_API_Reclassificacao.h"
#include "RegistroFixture.h"

using fake::HttpAnswer;
using integracoes::TReclassificacao;
using registrotest::RegistroFixture;

namespace {

// Seeds one source document for each kind (FAT 900, OP 700, NF 800, EP 600) together with rows
// that must be left out of it. A wrong filter or grouping in a query therefore changes the posted
// body.
class Reclassificacao : public RegistroFixture {
protected:
    // Lots, weighings and movements are deleted before the orders, products and materials they
    // refer to.
    void SetUp() override {
        RegistroFixture::SetUp();
        for (const char *t : {"vorna_pcp.lote", "vorna_pcp.pesagem_desossa", "vorna_pcp.tabela_pcp_item",
                              "vorna_pcp.tabela_pcp", "vorna_pcp.ordem_producao", "vorna_mat.movimento_estoque",
                              "vorna_mat.tipo_movimento_estoque", "vorna_ven.composicao_produto",
                              "vorna_ven.item_pedido", "vorna_ven.pedido", "vorna_mat.recepcao_produto_item",
                              "vorna_mat.recepcao_produto", "vorna_mat.item_entrada", "vorna_mat.nota_entrada",
                              "vorna_ven.produto", "vorna_mat.material"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // Products 1001 to 1006 pair with materials 501 to 506. Product 1003 has a material
        // without tipo_item_efd, which keeps its order out of the manifest's document. Kit 1006 is
        // counted by its composition, 2 + 3 = 5 pieces.
        const char *seeds[] = {
            "INSERT INTO vorna_mat.material (codigo_material, nome, tipo_item_efd) VALUES"
            " (501, 'CARCACA', '04'), (502, 'TRASEIRO', '04'), (503, 'MIUDO', NULL), (504, 'DIANTEIRO', '04'),"
            " (505, 'PICANHA', '04'), (506, 'KIT COSTELA', '04')",
            "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, conta_por_composicao,"
            " codigo_almoxarifado) VALUES (1001, 'CARCACA', 501, 0, 3), (1002, 'TRASEIRO', 502, 0, 3),"
            " (1003, 'MIUDO', 503, 0, 3), (1004, 'DIANTEIRO', 504, 0, 5), (1005, 'PICANHA', 505, 0, 2),"
            " (1006, 'KIT COSTELA', 506, 1, 2), (1007, 'COSTELA', NULL, 0, 2), (1008, 'RIPA', NULL, 0, 2)",
            "INSERT INTO vorna_ven.composicao_produto VALUES (1001, 1005, 1), (1001, 1006, 1), (1006, 1007, 2),"
            " (1006, 1008, 3)",
            // load manifest 900: two qualifying orders of different dates, one without an EFD product
            "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, data_emissao, sequencial_romaneio)"
            " VALUES (1, 1, '2026-12-20', 900), (2, 2, '2026-12-18', 900), (3, 4, '2026-12-01', 900)",
            "INSERT INTO vorna_mat.movimento_estoque (id_movimento_estoque, operacao, codigo_produto,"
            " codigo_almoxarifado, quantidade) VALUES (11, 'E', 1001, 3, 1), (12, 'E', 1003, 3, 1)",
            "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
            " id_movimento_entrada) VALUES (101, 1, 1001, 11), (102, 2, 1001, 11), (103, 3, 1003, 12)",
            "INSERT INTO vorna_pcp.lote (id_lote, codigo_produto, codigo_almoxarifado, peso, id_item_pedido) VALUES"
            " (1, 1002, 3, 10.500, 101), (2, 1002, 3, 4.250, 102), (3, 1001, 3, 7, 101), (4, 1004, 5, 2, 102),"
            " (5, 1002, 3, 9, 103)",
            // reclassification table 700; 701 is of another operation; 702 reclassifies a product into itself
            "INSERT INTO vorna_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_produto) VALUES"
            " (71, NULL, 1003), (72, NULL, 1001), (61, 600, 1001)",
            "INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_criacao, operacao,"
            " id_ordem_producao) VALUES (700, 1, '2026-12-21 08:30:15', 'C', 71), (701, 1, '2026-12-21', 'X', 71),"
            " (702, 1, '2026-12-21', 'C', 72), (600, 3, '2026-12-23 10:00:00', 'P', NULL)",
            "INSERT INTO vorna_pcp.tabela_pcp_item VALUES (7001, 700, 1001), (7011, 701, 1001), (7021, 702, 1001)",
            "INSERT INTO vorna_pcp.lote (id_lote, codigo_produto, codigo_almoxarifado, peso, id_tabela_pcp_item)"
            " VALUES (10, 1001, 4, 20, 7001), (11, 1001, 4, 5.5, 7001), (12, 1001, 4, 1, 7011), (13, 1001, 4, 1, 7021)",
            // incoming invoice 800 of the carcass material; its reception brought cuts
            "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
            " nota_entrada, serie, data_entrada) VALUES (800, 1, 77, 4455, '1', '2026-12-22')",
            "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
            " quantidade) VALUES (1, 800, 501, 1)",
            "INSERT INTO vorna_mat.recepcao_produto VALUES (80, 4455, '1', 77), (81, 4455, '2', 77)",
            "INSERT INTO vorna_mat.recepcao_produto_item VALUES (1, 80, 1005, 2, 30, 4), (2, 80, 1005, 2, 10, 0),"
            " (3, 80, 1006, 2, 8, 9), (4, 81, 1005, 2, 99, 1)",
            // deboning of table 600: weighings with reclassification exits, one without
            "INSERT INTO vorna_pcp.pesagem_desossa VALUES (61001, 61, 1005, 12.5), (61002, 61, 1005, 7.5),"
            " (61003, 61, 1006, 3)",
            "INSERT INTO vorna_mat.tipo_movimento_estoque VALUES (1, 'RECLASSIFICACAO', 'R'), (2, 'VENDA', 'V')",
            "INSERT INTO vorna_mat.movimento_estoque (id_movimento_estoque, id_tipo_movimento_estoque, operacao,"
            " codigo_produto, quantidade, quantidade_secundaria, id_pesagem_desossa) VALUES"
            " (21, 1, 'S', 1005, 1, 1, 61001), (22, 1, 'S', 1005, 1, 2, 61002), (23, 1, 'S', 1006, 0, 1, 61003),"
            " (24, 2, 'S', 1006, 1, 1, 61003)",
        };
        for (const char *s : seeds) testdb::Exec(s);
        RegistraWebhook(Base());
        // A standing reply of success; a test that needs another has to clear the answers first.
        server->Answer(HttpAnswer::Body(R"({"status":"OK","message":"recebido"})"));
    }
    // Mind the order: this helper takes the kind before the operation, the method takes the
    // operation first. Each call uses a new object, so nothing carries over from one document to
    // the next.
    QString Envia(const QString &chave, const QString &tipo, const QString &operacao = "I") {
        return TReclassificacao().Post_Reclassificacao(chave, operacao, tipo, "N");
    }
};

// One entry of itens, with its keys in the order the document must have. Placeholder %2 occurs
// twice, so origin and destination share the warehouse. Quantity and weight are passed as text to
// fix their exact form, such as 14.75 or 2 without decimals.
QByteArray Item(int origem, int almoxarifado, int destino, const char *quantidade, const char *peso) {
    return QString(R"({"codigo_produto_origem":%1,"codigo_almoxarifado_origem":%2,"id_endereco_origem":" ",)"
                   R"("codigo_produto_destino":%3,"codigo_almoxarifado_destino":%2,"id_endereco_destino":" ",)"
                   R"("quantidade":%4,"peso":%5})")
        .arg(origem)
        .arg(almoxarifado)
        .arg(destino)
        .arg(quantidade, peso)
        .toUtf8();
}

} // namespace

TEST_F(Reclassificacao, EachKindOfDocumentAsTheServiceReadsIt) {
    // FAT: lots 1 and 2 make 10.5 + 4.25 = 14.75; lot 3 is already product 1001 and drops out.
    // Company and date come from order 2, the earliest that qualifies. NF: a reception row with
    // quantity 0 counts as one, so 4 + 1 = 5, and the kit counts 5 pieces instead of its 9. EP:
    // 12.5 + 7.5 = 20, while product 1006 has only an exit of quantity 0 and a sale.
    const struct {
        const char *chave, *tipo, *operacao;
        QByteArray documento;
    } casos[] = {
        {"900", "FAT", "I",
         R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":900,"dados":)"
         R"({"codigo_empresa":2,"data":"2026-12-18","documento":"ROM900","itens":[)" +
             Item(1002, 3, 1001, "2", "14.75") + "," + Item(1004, 5, 1001, "1", "2") + "]}}"},
        {"700", "OP", "U",
         R"({"documento":"Reclassificacao","operacao":"update","id_integracao":700,"dados":)"
         R"({"codigo_empresa":1,"data":"2026-12-21 08:30:15","documento":"OP700","itens":[)" +
             Item(1003, 4, 1001, "2", "25.5") + "]}}"},
        {"800", "NF", "D",
         R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":800,"dados":)"
         R"({"codigo_empresa":1,"data":"2026-12-22","documento":"NE800","itens":[)" +
             Item(501, 2, 505, "5", "40") + "," + Item(501, 2, 506, "5", "8") + "]}}"},
        {"600", "EP", "I",
         R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":600,"dados":)"
         R"({"codigo_empresa":3,"data":"2026-12-23 10:00:00","documento":"EP600","itens":[)" +
             Item(505, 3, 1001, "2", "20") + "]}}"},
    };
    // The server keeps its requests over the loop, so the count must grow by exactly one for each
    // document.
    int enviados = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(Envia(c.chave, c.tipo, c.operacao), "OK");
        ASSERT_EQ(server->Requests().size(), ++enviados);
        EXPECT_EQ(server->Requests().last().method, "POST");
        // A comparison of bytes: key order, number format and the order of the entries all matter.
        EXPECT_EQ(server->Requests().last().body, c.documento);
    }
    // the log's operation word follows the business operation
    const auto log = testdb::Rows("SELECT identificador, chave FROM vorna_mat.integracao_log ORDER BY 1, 2");
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0][0].toString(), QString::fromUtf8("ALTERAÇÃO"));
    EXPECT_EQ(log[1][0].toString(), QString::fromUtf8("EXCLUSÃO"));
}

// The same two documents as above, with the inputs that decide quantity and date changed.
TEST_F(Reclassificacao, CountingAndDatesFollowTheSettingsAndTheRows) {
    // without quantity counting each reception item counts as one
    testdb::Exec("UPDATE vorna.config_vorna SET conta_quantidade_expedicao = 0");
    // With its composition flag off, kit 1006 no longer counts as 5 pieces. Its single reception
    // row gives 1, and the two rows of 1005 give 2 in place of 4 + 1.
    testdb::Exec("UPDATE vorna_ven.produto SET conta_por_composicao = 0 WHERE codigo_produto = 1006");
    EXPECT_EQ(Envia("800", "NF"), "OK");
    // Set back at once, so that only the document just sent was built without counting.
    testdb::Exec("UPDATE vorna.config_vorna SET conta_quantidade_expedicao = 1");
    EXPECT_TRUE(server->Requests().last().body.contains(Item(501, 2, 505, "2", "40") + "," +
                                                          Item(501, 2, 506, "1", "8")))
        << server->Requests().last().body.constData();
    // a table without a creation date sends null
    testdb::Exec("UPDATE vorna_pcp.tabela_pcp SET data_criacao = NULL WHERE id_tabela_pcp = 600");
    EXPECT_EQ(Envia("600", "EP"), "OK");
    EXPECT_TRUE(server->Requests().last().body.contains(R"("codigo_empresa":3,"data":null,"documento":"EP600")"));
}

// A document that is not found counts as done and returns OK, so OK does not tell the caller that
// something was posted.
TEST_F(Reclassificacao, NothingToSendIsOk) {
    const struct {
        const char *nome, *chave, *tipo;
    } casos[] = {
        {"another operation's table", "701", "OP"},
        {"a key that is not a number", "abc", "FAT"},
        {"no such document", "901", "FAT"},
        {"a kind that does not exist", "900", "XX"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Envia(c.chave, c.tipo), "OK");
    }
    // Table 702 is found, but its only lot turns product 1001 into itself. A document left without
    // items is reported, unlike one that does not exist.
    EXPECT_EQ(Envia("702", "OP"),
              QString::fromUtf8("Não foi encontrado o item para a Reclassificacao informada: 702"));
    // without the resource, or its API without an address, nothing is read nor sent
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = NULL");
    EXPECT_EQ(Envia("900", "FAT"), "OK");
    // The address is restored, so that the next OK can come only from the missing resource.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1", {Base()});
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET nome_recurso = 'Outro'");
    EXPECT_EQ(Envia("900", "FAT"), "OK");
    // Checked at the end for all the calls above: none of them sent a request or left a log row,
    // the reported failure of 702 included.
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(Reclassificacao, FailuresBecomeTheResultText) {
    // Drops the success reply registered in SetUp, which would otherwise answer before the error.
    server->ClearAnswers();
    server->Answer(HttpAnswer::Body(R"({"status":"ERRO","message":"Produto 1002 sem cadastro"})"));
    // The service's own message is returned unchanged when its status is not OK.
    EXPECT_EQ(Envia("900", "FAT"), "Produto 1002 sem cadastro");
    // Loopback port 1, where normally nothing listens, so the connection is refused without
    // leaving the machine.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1", {QString("https://127.0.0.1:1/")});
    // Only the start is fixed; what follows the words for a refused connection may vary.
    EXPECT_TRUE(Envia("900", "FAT").startsWith(QString::fromUtf8("Conexão recusada")));
}
