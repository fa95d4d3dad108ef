// Card-checkout payment links against a fake of the checkout service: each
// operation's checks, the requests it makes and what it records on the order.
#include "integrations/registry/Cielo_API_Checkout.h"
#include "platform/data/Currency.h"
#include "RegistroFixture.h"
#include "support/FakeHostil.h"

#include <QJsonDocument>
#include <QJsonObject>

using fake::HttpAnswer;
using integracoes::TCieloCheckout;
using registrotest::RegistroFixture;

namespace {

// Each test starts from wiped and reseeded tables and a fake server that answers a token request
// with `token` and any other request with `resposta`. Tests steer the service by assigning to
// those two members, then judge an operation by its result text, by Servico() for what was sent,
// and by Historico() and Pedido() for what was stored.
class CieloCheckout : public RegistroFixture {
protected:
    // The base SetUp has to run first, because the rest uses its server and address. Tables are
    // emptied with referring rows ahead of the rows they refer to: the title's link before the
    // title, the items before their order and product, the order before its collection kind.
    void SetUp() override {
        RegistroFixture::SetUp();
        for (const char *t : {"vorna_ven.historico_transacao_cartao", "vorna_fin.relacionamento_titulo_receber",
                              "vorna_fin.titulo_receber", "vorna_ven.item_pedido", "vorna_ven.pedido",
                              "vorna_ven.produto", "vorna_fin.especie_cobranca", "vorna.notificacao"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // The address ends in api/, so the paths compared in the tests start with /api/. User and
        // password are the pair that the token request must carry in its Basic header.
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (30, 'Cielo Checkout', $1, 'loja', $2)",
                     {Base() + "api/", QString::fromUtf8(registrotest::kSenha)});
        int k = 40;
        // The stored_procedure column holds a path below the API address: oauth2/token for the
        // token, orders for names containing OrderNumber or Transacao, products for the rest.
        // Suffixes such as /capture, /void or /payments are not part of the registration; the
        // operation adds them itself.
        for (const char *r : {"Token", "CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                              "ExcluirLinkPagamento", "ConsultarPagamentoIDLink",
                              "ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao", "CancelarTransacao"})
            testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                         " nome_recurso, stored_procedure) VALUES ($1, 30, $2, $3)",
                         {k++, QString(r),
                          QString(r) == "Token" ? "oauth2/token"
                          : QString(r).contains("OrderNumber") || QString(r).contains("Transacao") ? "orders"
                                                                                                    : "products"});
        // Order 5001 has everything an operation asks for: a collection kind tied to API 30, a
        // link and an order number. Order 5002 has a link, but its kind 8 has no API. Order 5003
        // has the right kind and neither link nor order number. The history row takes key 0, so
        // that Historico() can leave it out while the operations still find its validity and
        // value.
        const char *seeds[] = {
            "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api,"
            " id_integracao_api) VALUES (9, 'CARTAO', 1, 30), (8, 'BOLETO', 2, NULL)",
            "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_unidade_medida) VALUES"
            " (1, 'PICANHA MATURADA ESPECIAL', 'KG'), (2, 'COSTELA', 'KG')",
            "INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca,"
            " valor_pre_autorizacao, id_link, url_link, order_number_link, situacao, cartao_situacao) VALUES"
            " (5001, 321, 1, 9, 1234.56, 'lk-1', 'https://c.io/lk-1', 'on-1', 'E', 'P'),"
            " (5002, 322, 1, 8, 10, 'lk-2', NULL, 'on-2', 'E', 'P'),"
            " (5003, 323, 1, 9, 10, NULL, NULL, NULL, NULL, NULL)",
            "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
            " quantidade, valor_unitario) VALUES (1, 5001, 1, 1, 1234.56), (2, 5003, 2, 2.5, 3.333)",
            "INSERT INTO vorna_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
            " operacao, data, vigencia_autorizacao, valor, status, link_preautorizacao) VALUES"
            " (0, 5001, 'A', '2026-12-20 10:00', '2027-01-05 10:00', 1234.56, 1, 'https://c.io/lk-1')",
        };
        for (const char *s : seeds) testdb::Exec(s);
        // The handler reads both members when a request arrives, so an assignment made between two
        // calls takes effect without registering a new answer.
        server->Respond([this](const fake::SeenRequest &r) { return r.path == "/api/oauth2/token" ? token : resposta; });
    }
    // Titles of the order's invoice.
    void Nota(const char *valor) {
        // The amount is bound as text, so a value such as 1000.005 reaches the database without
        // first being rounded to a binary double.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (77, $1)",
                     {QString(valor)});
        testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber VALUES (77, 5001)");
    }
    // Requests add up over a whole test. Leaving out the token exchange lets size() and last()
    // speak of the operations alone, whether or not a token had to be fetched before them.
    QList<fake::SeenRequest> Servico() const {
        QList<fake::SeenRequest> r;
        for (const auto &x : server->Requests())
            if (x.path != "/api/oauth2/token") r << x;
        return r;
    }
    // Rows recorded by the operations, lowest key first, without the seeded row 0. Tests address
    // the columns by position: 0 operation, 1 status, 2 value, 3 brand, 4 authorisation code, 5
    // link.
    static QList<QVariantList> Historico() {
        return testdb::Rows("SELECT operacao, status, valor, bandeira, codigo_autorizacao, link_preautorizacao"
                            "  FROM vorna_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 0"
                            " ORDER BY id_historico_transacao_cartao");
    }
    // Tests address the columns by position, chiefly 3 for situacao and 4 for cartao_situacao. An
    // unknown key gives an empty list, on which such an index would be out of range, so pass only
    // seeded orders.
    static QVariantList Pedido(int chave = 5001) {
        return testdb::Rows("SELECT id_link, url_link, order_number_link, situacao, cartao_situacao"
                            "  FROM vorna_ven.pedido WHERE sequencial_pedido = $1",
                            {chave})
            .value(0);
    }
    // Stands for the service's reply to everything but the token, and stays in force until a test
    // assigns another. The default is an empty object, which carries no status.
    HttpAnswer resposta = HttpAnswer::Body("{}");
    // A token valid for an hour, so one exchange covers the operations of a test unless the test
    // alters the stored validity.
    HttpAnswer token = HttpAnswer::Body(R"({"access_token":"tk-novo","token_type":"bearer","expires_in":3600})",
                                        "application/json");
    TCieloCheckout cielo;
    // Second argument of each operation, which fills it with the reply's text; the verdict is the
    // returned string.
    QString retorno;
};

} // namespace

// Refusals decided from the database alone. Each has its own message, so a case also shows which
// check answered, not merely that one did.
TEST_F(CieloCheckout, ChecksThatStopAnOperationBeforeAnyRequest) {
    using Op = QString (TCieloCheckout::*)(const QString &, QString &);
    const struct {
        const char *nome;
        Op op;
        const char *pedido;
        const char *mensagem;
    } casos[] = {
        {"no order", &TCieloCheckout::CapturarTransacao, "9999", "Pedido não foi encontrado, Verifique."},
        {"other collection kind", &TCieloCheckout::ConsultarLinkPagamento, "5002",
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"no link", &TCieloCheckout::AtualizarLinkPagamento, "5003",
         "ID Link Checkout Cielo não localizado, Verifique."},
        {"no link to pay", &TCieloCheckout::ConsultarPagamentoIDLink, "5003",
         "ID Link Checkout Cielo não localizado, Verifique."},
        {"no order number", &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "5003",
         "Order Number Link não gerado para o pedido, Verifique."},
        {"capture without order number", &TCieloCheckout::CapturarTransacao, "5003",
         "Order Number Link não gerado para o pedido, Verifique."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The text is compared in full. Order 5003 passes the collection kind check and so reaches
        // the link and order number checks, while 5002 stops earlier although it has a link.
        EXPECT_EQ((cielo.*c.op)(c.pedido, retorno), QString::fromUtf8(c.mensagem));
    }
    // An order already marked cancelled must not be voided a second time.
    testdb::Exec("UPDATE vorna_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 5001");
    EXPECT_EQ(cielo.CancelarTransacao("5001", retorno),
              QString::fromUtf8("A Transação já está cancelado no sistema Cielo, Verifique."));
    testdb::Exec("UPDATE vorna_ven.pedido SET cartao_situacao = 'A' WHERE sequencial_pedido = 5001");
    // One cent above the 1234.56 sent for payment, the smallest excess there is. An invoice below
    // that value is accepted, as the next test shows with 1000.005.
    Nota("1234.57");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno),
              QString::fromUtf8("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
                                "Crédito, Verifique."));
    // Looks at the full request list rather than Servico(), so it also proves that no token was
    // fetched for a refused operation.
    EXPECT_TRUE(server->Requests().isEmpty());
}

// The first capture has no invoice and sends no amount; the second has one that differs from the
// order's value and sends it in the query string.
TEST_F(CieloCheckout, CaptureSendsTheInvoiceTotalOnlyWhenItDiffers) {
    resposta = HttpAnswer::Body(R"({"status":2})", "application/json");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno), "OK");
    // The first capture left the order as 'A'; this returns it to its seeded state so that the
    // second starts from the same place.
    testdb::Exec("UPDATE vorna_ven.pedido SET cartao_situacao = 'P'");
    // Three decimals on purpose: 1000.005 is 100000.5 cents, which becomes 100001. Rounding half
    // to even would give 100000 and fail the path check below.
    Nota("1000.005");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno), "OK");
    const auto pedidos = Servico();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].method, "PUT");
    EXPECT_EQ(pedidos[0].path, "/api/orders/on-1/capture");
    EXPECT_EQ(pedidos[0].body, "{}");
    EXPECT_EQ(pedidos[0].Header("Authorization"), "Bearer tk-novo");
    // the total in cents, rounded half away from zero
    EXPECT_EQ(pedidos[1].path, "/api/orders/on-1/capture?amount=100001");
    // Without an invoice the history takes the order's 1234.56. With one it takes the total
    // already rounded to cents, 1000.01, the same amount that was sent to the service.
    const auto h = Historico();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0][0].toString(), "V");
    EXPECT_EQ(h[0][2].toString(), "1234.56");
    EXPECT_EQ(h[1][2].toString(), "1000.01");
    EXPECT_EQ(Pedido()[4].toString(), "A");
}

// Only 2 and 7 count as a capture. Status 9 has no text of its own and yields OK, yet adds no
// history row, so OK by itself does not prove that something was recorded.
TEST_F(CieloCheckout, CaptureStatuses) {
    const struct {
        int status;
        const char *resultado; // empty: recorded
    } casos[] = {
        {1, "Transação em processamento"}, {2, ""}, {3, "Transação não autorizada"}, {4, "Transação expirada"},
        {5, "Transação cancelada pelo logista"}, {6, "Transação em processamento"}, {7, ""},
        {8, "Transação cancelada pelo cliente"}, {9, ""},
    };
    // The history is not cleared between cases, so this is a running total: 0 after status 1, 1
    // after status 2, still 1 up to status 6, and 2 from status 7 on.
    int gravados = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.status);
        resposta = HttpAnswer::Body(QString(R"({"status":%1})").arg(c.status).toUtf8(), "application/json");
        const QString r = cielo.CapturarTransacao("5001", retorno);
        if (*c.resultado) {
            EXPECT_EQ(r, QString::fromUtf8("Erro ao capturar a transação: ") + QString::fromUtf8(c.resultado));
        } else {
            EXPECT_EQ(r, "OK");
            // Leaves out status 9, the one case that returns OK without a row.
            if (c.status <= 8) ++gravados;
        }
        // Checked after refused cases too, so a row written before the refusal would show up here.
        EXPECT_EQ(Historico().size(), gravados);
    }
    // a void checks none of them
    resposta = HttpAnswer::Body(R"({"status":6})", "application/json");
    // Status 6 made the capture fail above; the void accepts it, stores it as received and marks
    // the order cancelled.
    EXPECT_EQ(cielo.CancelarTransacao("5001", retorno), "OK");
    EXPECT_EQ(Historico().last()[0].toString(), "C");
    EXPECT_EQ(Historico().last()[1].toInt(), 6);
    EXPECT_EQ(Pedido()[4].toString(), "C");
    EXPECT_EQ(Servico().last().path, "/api/orders/on-1/void");
}

// The price comes from the cart in cents (123456 is 1234.56) and the text Paid becomes code 2.
// Brand and authorisation code are copied from the payment.
TEST_F(CieloCheckout, PaymentByOrderNumber) {
    resposta = HttpAnswer::Body(
        R"({"cart":{"items":[{"name":"Pedido","unitPrice":123456}]},"payment":{"status":"Paid",)"
        R"("createdDate":"2026-12-27T10:00:00","finishedDate":"2026-12-27T10:05:00","brand":"Visa",)"
        R"("authorizationCode":"A123"}})",
        "application/json");
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("5001", retorno), "OK");
    EXPECT_EQ(Servico().last().method, "GET");
    EXPECT_EQ(Servico().last().path, "/api/orders/on-1");
    auto h = Historico();
    ASSERT_EQ(h.size(), 1);
    // The last column is null: a payment found by order number records no link.
    EXPECT_EQ(h[0], (QVariantList{"F", "2", "1234.56", "Visa", "A123", QVariant()}));
    EXPECT_EQ(Pedido()[4].toString(), "A");
    // The validity runs 15 days from finishedDate, not from createdDate: 27 December 10:05 plus 15
    // days is 11 January 10:05. Counting from the creation would end at 10:00.
    EXPECT_EQ(testdb::Scalar("SELECT vigencia_autorizacao FROM vorna_ven.historico_transacao_cartao"
                             " WHERE id_historico_transacao_cartao > 0")
                  .toString(),
              "2027-01-11 10:05:00");

    // a cart without items: the price is no number and nothing is recorded
    resposta = HttpAnswer::Body(R"({"cart":{"items":[]},"payment":{"status":"Paid"}})", "application/json");
    // Although the status says Paid, a missing price must fail the whole operation; recording it
    // would put a payment of unknown value in the history. The count stays at the one row from
    // above.
    EXPECT_NE(cielo.ConsultarPagamentoCheckoutOrderNumber("5001", retorno), "OK");
    EXPECT_EQ(Historico().size(), 1);
}

// The same 404 has two meanings, and the stored validity of the authorisation decides which. Once
// it has passed, the missing link is an expired payment; before that it is an error.
TEST_F(CieloCheckout, AVanishedLinkIsRecordedAsExpired) {
    // the authorisation lapsed: the 404 stands for an expired payment
    testdb::Exec("UPDATE vorna_ven.historico_transacao_cartao SET vigencia_autorizacao = '2020-01-01'");
    resposta = HttpAnswer::Status(404);
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("5001", retorno), "OK");
    EXPECT_EQ(Servico().last().path, "/api/products/lk-1/payments");
    // The test gives the 404 no JSON, so this status is written by the operation, which puts an
    // expired payment in the place of the reply.
    EXPECT_TRUE(retorno.contains(R"("status":"EXPIRED")"));
    const auto h = Historico();
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0][0].toString(), "C");
    // Code 4 is what StatusTransacao gives for expired. The value is recorded as 0.00, since
    // nothing was paid.
    EXPECT_EQ(h[0][1].toInt(), 4);
    EXPECT_EQ(h[0][2].toString(), "0.00");
    // Link, address and order number stay on the order; only the two state columns move to 'C'.
    EXPECT_EQ(Pedido(), (QVariantList{"lk-1", "https://c.io/lk-1", "on-1", "C", "C"}));

    // still valid: the 404 is an error and nothing is recorded
    testdb::Exec("UPDATE vorna_ven.historico_transacao_cartao SET vigencia_autorizacao = '2099-01-01'");
    EXPECT_TRUE(cielo.ConsultarPagamentoIDLink("5001", retorno).contains("Erro ao executar"));
    EXPECT_EQ(Historico().size(), 1);
}

// The reply names order number on-9, which replaces the stored on-1. Later captures and queries by
// order number depend on that, because they build their path from this column.
TEST_F(CieloCheckout, PaymentByLinkPaid) {
    resposta = HttpAnswer::Body(R"({"orders":[{"orderNumber":"on-9","payment":{"status":"Paid","price":123456,)"
                                R"("createdDate":"2026-12-27T11:00:00"}}]})",
                                "application/json");
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("5001", retorno), "OK");
    EXPECT_EQ(Pedido(), (QVariantList{"lk-1", "https://c.io/lk-1", "on-9", "A", "A"}));
    // value() on an empty list gives an empty QVariant, so a missing row fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(Historico().value(0).value(0).toString(), "P");
}

TEST_F(CieloCheckout, TheTokenIsRenewedOnceAndReused) {
    resposta = HttpAnswer::Body(R"({"status":2})", "application/json");
    // A token is present but its validity lies in the past, so the first operation has to renew
    // it.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET token = 'tk-velho', validade_token = '2020-01-01'");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno), "OK");
    EXPECT_EQ(cielo.CancelarTransacao("5001", retorno), "OK");
    const auto todos = server->Requests();
    // One exchange and two operations. Four requests would mean that the second operation did not
    // reuse the token which the first one stored.
    ASSERT_EQ(todos.size(), 3);
    EXPECT_EQ(todos[0].path, "/api/oauth2/token");
    EXPECT_EQ(todos[0].method, "POST");
    // Basic authentication: the base64 of user, colon and password, with the user taken from the
    // API row written in SetUp.
    EXPECT_EQ(todos[0].Header("Authorization"), "Basic " + (QByteArray("loja:") + registrotest::kSenha).toBase64());
    EXPECT_EQ(todos[1].Header("Authorization"), "Bearer tk-novo");
    EXPECT_EQ(todos[2].Header("Authorization"), "Bearer tk-novo");
    EXPECT_EQ(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api").toString(), "tk-novo");
    // the token's exchange left no log row, and no row holds a secret
    const auto log = Log();
    // Two rows for three requests, one for each operation. Any column could leak a secret, so the
    // loop goes through all of them.
    EXPECT_EQ(log.size(), 2);
    for (const auto &linha : log)
        for (const QVariant &v : linha) {
            EXPECT_FALSE(v.toString().contains("tk-novo"));
            EXPECT_FALSE(v.toString().contains(registrotest::kSenha));
        }

    // A token without a validity counts as expired even though its text is still stored. With the
    // Token resource gone it cannot be renewed, and the operation ends with the fixed text.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET validade_token = NULL");
    testdb::Exec("DELETE FROM vorna_mat.integracao_recurso WHERE nome_recurso = 'Token'");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno),
              QString::fromUtf8("Falha ao gerar o Token de Autenticação."));
}

// One reply serves the query, the creation and the deletion, as `resposta` is not changed in
// between. It matches the seeded link in id, address, price and validity, which is why the query
// finds nothing to record.
TEST_F(CieloCheckout, LinksCreatedDeletedAndQueried) {
    resposta = HttpAnswer::Body(R"({"id":"lk-1","shortUrl":"https://c.io/lk-1","price":123456,)"
                                R"("expirationDate":"2027-01-05T10:00:00"})",
                                "application/json");
    // a query of the stored link on a paid order changes nothing
    testdb::Exec("UPDATE vorna_ven.pedido SET situacao = 'A', cartao_situacao = 'A' WHERE sequencial_pedido = 5001");
    EXPECT_EQ(cielo.ConsultarLinkPagamento("5001", retorno), "OK");
    EXPECT_TRUE(Historico().isEmpty());
    EXPECT_EQ(Pedido()[4].toString(), "A");

    EXPECT_EQ(cielo.CriarLinkPagamento("5001", retorno), "OK");
    EXPECT_EQ(Servico().last().method, "POST");
    EXPECT_EQ(Servico().last().path, "/api/products");
    // Compared byte by byte, so key order and the use of strings for numbers matter. The product
    // name is cut to 20 characters (PICANHA MATURADA ESPECIAL becomes PICANHA MATURADA ESP), price
    // is in cents and weight in thousandths: 1 kg is 1000.
    EXPECT_EQ(Servico().last().body,
              QByteArray(R"j({"Type":"Asset","name":"Pedido (321)","description":)j"
                         R"j("PICANHA MATURADA ESP - 1,000(KG) - R$ 1.234,56|","showDescription":"true",)j"
                         R"j("price":"123456","weight":"1000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido321"})j"));
    EXPECT_EQ(Pedido(), (QVariantList{"lk-1", "https://c.io/lk-1", "on-1", "E", "P"}));
    EXPECT_EQ(Historico().value(0), (QVariantList{"A", "1", "1234.56", QVariant(), QVariant(), "https://c.io/lk-1"}));
    // Creating the link leaves one notification. The same count after the deletion shows that
    // deleting adds none.
    EXPECT_EQ(testdb::Scalar("SELECT COUNT(*) FROM vorna.notificacao").toInt(), 1);

    EXPECT_EQ(cielo.ExcluirLinkPagamento("5001", retorno), "OK");
    EXPECT_EQ(Servico().last().method, "DELETE");
    EXPECT_EQ(Servico().last().path, "/api/products/lk-1");
    // Deleting clears the link and its address but keeps the order number. The payment state
    // becomes 'C', while situacao stays 'E'.
    EXPECT_EQ(Pedido(), (QVariantList{QVariant(), QVariant(), "on-1", "E", "C"}));
    // Code 5 is the one StatusTransacao gives for a voided payment.
    EXPECT_EQ(Historico().last().value(1).toInt(), 5);
    EXPECT_EQ(testdb::Scalar("SELECT COUNT(*) FROM vorna.notificacao").toInt(), 1);
}

// A missing resource row switches an operation off. The caller gets OK, but no token is fetched
// and the order keeps its 'P', so OK here does not mean captured.
TEST_F(CieloCheckout, AnUnregisteredOperationIsDoneWithoutARequest) {
    testdb::Exec("DELETE FROM vorna_mat.integracao_recurso WHERE nome_recurso = 'CapturarTransacao'");
    EXPECT_EQ(cielo.CapturarTransacao("5001", retorno), "OK");
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_EQ(Pedido()[4].toString(), "P");
}

TEST_F(CieloCheckout, DescriptionIsCutAt512BeforeTheSeparatorsAreJoined) {
    // Fourteen items besides the seeded one. The first entry has 47 characters and each further
    // one 44 with its comma, 663 in all, well past the limit of 512.
    for (int i = 0; i < 14; ++i)
        testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                     " quantidade, valor_unitario) VALUES ($1, 5001, 2, 1, 1)",
                     {100 + i});
    resposta = HttpAnswer::Body(R"({"id":"lk-1","shortUrl":"u","price":1})", "application/json");
    EXPECT_EQ(cielo.AtualizarLinkPagamento("5001", retorno), "OK");
    const QJsonObject doc = QJsonDocument::fromJson(Servico().last().body).object();
    // An update leaves out showDescription, which a creation sends.
    EXPECT_FALSE(doc.contains("showDescription"));
    const QString d = doc.value("description").toString();
    const QString entrada = "COSTELA              - 1,000(KG) - R$ 1,00|";
    QString inteiro = "PICANHA MATURADA ESP - 1,000(KG) - R$ 1.234,56|";
    for (int i = 0; i < 14; ++i) inteiro += "," + entrada;
    // The order of the two steps shows in the length. Cutting at 512 keeps ten added entries and
    // part of the eleventh, and dropping their eleven commas leaves 501 characters. Joining first
    // would leave a full 512.
    EXPECT_EQ(d, inteiro.left(512).replace("|,", "|"));
    EXPECT_FALSE(d.contains("|,"));
}

// Static functions that need neither database nor server, hence TEST without the fixture.
TEST(CieloCheckoutRegras, CentsStatusesAndFields) {
    EXPECT_EQ(TCieloCheckout::Centavos(data::Currency::Parse("1234.56")), 123456);
    // 12.5 cents becomes 13 and 234.5 becomes 235, where rounding half to even would give 12 and
    // 234.
    EXPECT_EQ(TCieloCheckout::Centavos(data::Currency::Parse("0.125")), 13);
    EXPECT_EQ(TCieloCheckout::Centavos(data::Currency::Parse("2.345")), 235);
    // English and Portuguese words map to the same codes, whatever their case. A word outside the
    // list, such as Refunded, gives 0.
    const struct {
        const char *texto;
        int codigo;
    } casos[] = {{"pending", 1}, {"PAGO", 2}, {"Denied", 3}, {"expired", 4}, {"Voided", 5}, {"ANULADO", 5},
                 {"Não Finalizado", 6}, {"Authorized", 7}, {"Chargeback", 8}, {"Refunded", 0}};
    for (const auto &c : casos) EXPECT_EQ(TCieloCheckout::StatusTransacao(QString::fromUtf8(c.texto)), c.codigo) << c.texto;
    // The search ignores case and descends into nested objects and arrays. The first match wins,
    // so status gives Paid and not Denied; text that is not JSON gives an empty string.
    const QString json = R"({"orders":[{"payment":{"Status":"Paid"}},{"payment":{"status":"Denied"}}],"id":"x"})";
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "status"), "Paid");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "ID"), "x");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("não é json", "id"), "");
}

// A query rewrites the order only if id, address, price or validity differs. Each changing case
// alters exactly one of them, so a comparison that was dropped would fail the case named after it.
TEST_F(CieloCheckout, AQueryRecordsOnlyALinkThatDiffersFromTheStoredOne) {
    const struct {
        // The struct's own resposta is the reply text of one case; inside the loop the bare name
        // means the fixture member.
        const char *nome, *resposta;
        bool muda;
    } casos[] = {
        {"same link", R"({"id":"lk-1","shortUrl":"https://c.io/lk-1","price":123456,"expirationDate":"2027-01-05T10:00:00"})", false},
        {"no validity to compare", R"({"id":"lk-1","shortUrl":"https://c.io/lk-1","price":123456})", false},
        {"other id", R"({"id":"lk-7","shortUrl":"https://c.io/lk-1","price":123456,"expirationDate":"2027-01-05T10:00:00"})", true},
        {"other address", R"({"id":"lk-1","shortUrl":"https://c.io/novo","price":123456,"expirationDate":"2027-01-05T10:00:00"})", true},
        {"other price", R"({"id":"lk-1","shortUrl":"https://c.io/lk-1","price":123400,"expirationDate":"2027-01-05T10:00:00"})", true},
        {"other validity", R"({"id":"lk-1","shortUrl":"https://c.io/lk-1","price":123456,"expirationDate":"2027-01-06T10:00:00"})", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes what the previous case recorded but keeps row 0, which holds the validity the
        // reply is compared with.
        testdb::Exec("DELETE FROM vorna_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 0");
        // Puts back the link and the paid state, so that each case differs from the stored link
        // only in its own field.
        testdb::Exec("UPDATE vorna_ven.pedido SET id_link = 'lk-1', url_link = 'https://c.io/lk-1', situacao = 'A',"
                     " cartao_situacao = 'A' WHERE sequencial_pedido = 5001");
        resposta = HttpAnswer::Body(c.resposta, "application/json");
        EXPECT_EQ(cielo.ConsultarLinkPagamento("5001", retorno), "OK");
        EXPECT_EQ(Servico().last().method, "GET");
        EXPECT_EQ(Servico().last().path, "/api/products/lk-1");
        // Expected values are read from the reply itself, so a new case needs no further columns
        // in the table.
        const QJsonObject r = QJsonDocument::fromJson(c.resposta).object();
        if (!c.muda) {
            EXPECT_TRUE(Historico().isEmpty());
            EXPECT_EQ(Pedido(), (QVariantList{"lk-1", "https://c.io/lk-1", "on-1", "A", "A"}));
            continue;
        }
        // the link as the service has it now, waiting for its payment
        EXPECT_EQ(Pedido(), (QVariantList{r.value("id").toString(), r.value("shortUrl").toString(), "on-1", "E", "P"}));
        const auto h = Historico();
        ASSERT_EQ(h.size(), 1);
        // The reply's cents written as the database gives them: 123400 becomes 1234.00.
        EXPECT_EQ(h[0], (QVariantList{"A", "1", QString::number(r.value("price").toInteger() / 100.0, 'f', 2),
                                      QVariant(), QVariant(), r.value("shortUrl").toString()}));
        // Formatted by the database and compared to the minute, which keeps the check independent
        // of how the driver returns a timestamp.
        EXPECT_EQ(testdb::Scalar("SELECT to_char(vigencia_autorizacao, 'YYYY-MM-DD HH24:MI') FROM"
                                 " vorna_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 0")
                      .toString(),
                  QDateTime::fromString(r.value("expirationDate").toString(), Qt::ISODate).toString("yyyy-MM-dd HH:mm"));
    }
}

// The link's weight (thousandths) and the description's entries: each item's
// weight and value by whether it was shipped, is counted in units, is packed
// by weight and whose product is weighed in kilograms.
TEST_F(CieloCheckout, WeightAndItemValuesByTheItemsKind) {
    // Product 3 is not weighed in kilograms and has a net weight of 0.5. Product 4 is sold by 'CX'
    // but has 'kg' as its weight unit, in lower case, which must also count as kilograms.
    testdb::Exec("INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_unidade_medida, codigo_unidade_peso,"
                 " peso_liquido) VALUES (3, 'LINGUICA TOSCANA', 'UN', NULL, 0.5),"
                 " (4, 'FIGADO BOVINO CONGELADO PECA', 'CX', 'kg', 2)");
    // The quantity shown, the value and the weight sent can come from different columns. Shipped,
    // units, kg, weighed: the entry shows 4 x 1.25 = 5,000, the value is 5.2 x 10 = 52,00 and the
    // weight is 5200. Not weighed: the value falls back to 5 x 10 = 50,00, while the weight falls
    // back to the plain quantity, 4000.
    const struct {
        const char *nome;
        int produto;
        // A null pointer stands for SQL NULL and "0" for a weighing of zero, which are separate
        // cases here.
        const char *quantidade, *pesado, *expedida, *unitario;
        int expedido;
        const char *tipo, *embalagem, *pesoMedio;
        const char *entrada;
        // This item's share of the link's weight, in thousandths; the ten shares add up to 41612.
        int peso;
    } casos[] = {
        // the seeded item 2: COSTELA (kg), 2.5 at 3.333
        {"not shipped, other", 2, "2.5", nullptr, nullptr, "3.333", 0, nullptr, nullptr, nullptr,
         "COSTELA              - 2,500(KG) - R$ 8,33|", 2500},
        {"not shipped, units, kg", 2, "4", nullptr, nullptr, "10", 0, "U", nullptr, "1.25",
         "COSTELA              - 5,000(KG) - R$ 50,00|", 5000},
        {"not shipped, units, by net weight", 3, "4", nullptr, nullptr, "10", 0, "U", nullptr, nullptr,
         "LINGUICA TOSCANA     - 2,000(KG) - R$ 40,00|", 2000},
        {"shipped, units, kg, weighed", 2, "4", "5.2", nullptr, "10", 1, "U", nullptr, "1.25",
         "COSTELA              - 5,000(KG) - R$ 52,00|", 5200},
        {"shipped, units, kg, not weighed", 2, "4", "0", nullptr, "10", 1, "U", nullptr, "1.25",
         "COSTELA              - 5,000(KG) - R$ 50,00|", 4000},
        {"shipped, units, other, expedited", 3, "4", "0", "3", "10", 1, "U", nullptr, nullptr,
         "LINGUICA TOSCANA     - 2,000(KG) - R$ 30,00|", 4000},
        {"shipped, units, other, not expedited", 3, "4", nullptr, nullptr, "10", 1, "U", nullptr, nullptr,
         "LINGUICA TOSCANA     - 2,000(KG) - R$ 40,00|", 4000},
        {"shipped, packed by weight", 2, "4", "3.456", nullptr, "10", 1, nullptr, "L", nullptr,
         "COSTELA              - 3,456(KG) - R$ 34,56|", 3456},
        {"shipped, other packing", 2, "4", "3.456", nullptr, "10", 1, nullptr, "C", nullptr,
         "COSTELA              - 4,000(KG) - R$ 34,56|", 3456},
        {"not shipped, units, weighed in kg by its weight unit", 4, "4", nullptr, nullptr, "10", 0, "U", nullptr,
         nullptr, "FIGADO BOVINO CONGEL - 8,000(KG) - R$ 80,00|", 8000},
    };
    // Item keys only have to rise, because the entries are compared in the order of the table.
    int chave = 10, total = 0;
    QStringList entradas;
    for (const auto &c : casos) {
        total += c.peso;
        entradas << QString::fromUtf8(c.entrada);
        // The first case is already in the database as item 2, so it counts towards the total and
        // the entries but is not inserted. The increment happens either way, which gives the new
        // items keys 12 to 20.
        if (chave++ == 10) continue; // the seeded item
        const auto v = [](const char *t) { return t ? QVariant(QString(t)) : QVariant(); };
        testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                     " quantidade, quantidade_peso, quantidade_expedido, valor_unitario, expedido,"
                     " tipo_unidade_medida, embalagem, peso_medio_estoque)"
                     " VALUES ($1, 5003, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
                     {chave, c.produto, v(c.quantidade), v(c.pesado), v(c.expedida), v(c.unitario), c.expedido,
                      v(c.tipo), v(c.embalagem), v(c.pesoMedio)});
    }
    resposta = HttpAnswer::Body(R"({"id":"lk-3","shortUrl":"u","price":1})", "application/json");
    EXPECT_EQ(cielo.CriarLinkPagamento("5003", retorno), "OK");
    const QJsonObject doc = QJsonDocument::fromJson(Servico().last().body).object();
    // The commas between entries are already gone when the description is sent, so splitting at
    // the bar gives clean entries. Ten of them stay below the cut at 512; a dozen would not, and
    // the last would arrive shortened.
    const QStringList enviadas = doc.value("description").toString().split('|', Qt::SkipEmptyParts);
    // Must stop the test on a mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(enviadas.size(), entradas.size());
    for (int i = 0; i < entradas.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(enviadas[i] + "|", entradas[i]);
    }
    EXPECT_EQ(doc.value("weight").toString(), QString::number(total));
}

// Every hostile answer to a link's creation: the operation fails naming the
// cause, the order keeps no link, no history row, the log row stays pending,
// and no secret of the call (password, bearer token, Basic value) appears in
// the result, the order or the log.
TEST_F(CieloCheckout, AHostileAnswerToALinkIsNeverRecordedAsDone) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    const QString token = "tk-hostil-4f9a";
    // A stored token valid for another day spares the token exchange, so the hostile reply meets
    // the link's own request and this token is the one sent.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1, token = $2, validade_token = now() + interval '1 day'"
                 " WHERE id_integracao_api = 30",
                 {hostil.Url("/api/").toString(), token});
    const QString basico = QString::fromLatin1(("loja:" + QByteArray(registrotest::kSenha)).toBase64());
    const QStringList segredos{QString::fromUtf8(registrotest::kSenha), token, basico};
    const QByteArray eco = segredos.join(' ').toUtf8();
    // A complete, usable link whose description repeats the secrets, to show that they are masked
    // even when the creation succeeds.
    const QByteArray corpoEco =
        R"({"id":"lk-9","shortUrl":"https://c.io/lk-9","price":"100","description":")" + eco + R"("})";
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos, fake::Formato::Json, corpoEco)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // The log, the order and the history are reset for each case. A case that succeeds leaves
        // a link on order 5003, which would fail the null checks of the next one.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        testdb::Exec("UPDATE vorna_ven.pedido SET id_link = NULL, url_link = NULL, situacao = NULL,"
                     " cartao_situacao = NULL WHERE sequencial_pedido = 5003");
        testdb::Exec("DELETE FROM vorna_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 0");
        // The predicate picks the requests under /api/products, those that create the link.
        hostil.Serve([](const fake::SeenRequest &) { return HttpAnswer::Status(404); }, &caso,
                     [](const fake::SeenRequest &r) { return r.path.startsWith("/api/products"); });
        const QString r = cielo.CriarLinkPagamento("5003", retorno);
        const auto log = Log();
        const QVariantList pedido = Pedido(5003);
        // Placed before the branch so that it covers successes and failures alike, over result,
        // reply text, log and order.
        EXPECT_TRUE(fake::SemSegredo(fake::Textos({r, retorno}, log + QList<QVariantList>{pedido}), segredos));
        // An echo with no cause is a valid reply, the only kind for which OK is right.
        if (caso.eco && caso.causa.isEmpty()) {
            // a reply of success that echoes the secrets records the link, masked
            EXPECT_EQ(r, "OK");
            EXPECT_EQ(pedido[0].toString(), "lk-9");
            continue;
        }
        EXPECT_NE(r, "OK");
        EXPECT_TRUE(r.contains("Erro ao executar")) << r.toStdString();
        EXPECT_TRUE(r.contains(caso.causa, Qt::CaseInsensitive)) << r.toStdString();
        EXPECT_TRUE(pedido[0].isNull() && pedido[3].isNull() && pedido[4].isNull()) << caso.nome.toStdString();
        EXPECT_TRUE(Historico().isEmpty());
        ASSERT_EQ(log.size(), 1);
        // The log row must exist and must not claim completion; its second column stays at 1, as
        // for any pending row.
        EXPECT_NE(log[0][0].toString(), QString::fromUtf8("Integração Concluida"));
        EXPECT_EQ(log[0][1].toInt(), 1);
    }
}

// A capture's reply of 200 that does not say the transaction's status
// captures nothing and leaves its log row pending.
TEST_F(CieloCheckout, AnUnreadableCaptureReplyCapturesNothing) {
    // In turn: JSON cut short, an array instead of an object, a status that is a word, an object
    // without a status, and an empty body. An unknown but numeric status is another matter and
    // gives OK, as CaptureStatuses shows.
    const char *respostas[] = {R"({"status":2)", "[2]", R"({"status":"dois"})", R"({"error":"pedido bloqueado"})", ""};
    for (const char *corpo : respostas) {
        SCOPED_TRACE(corpo);
        // Emptied for each case, so that exactly one row can be expected below.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        testdb::Exec("UPDATE vorna_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 5001");
        resposta = HttpAnswer::Body(corpo, "application/json");
        const QString r = cielo.CapturarTransacao("5001", retorno);
        EXPECT_TRUE(r.contains("Erro ao executar (resposta ilegível: ")) << r.toStdString();
        EXPECT_EQ(Pedido()[4].toString(), "P");
        EXPECT_TRUE(Historico().isEmpty());
        const auto log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][0].toString(), QString::fromUtf8("Integração Pendente (Resposta inválida)"));
        EXPECT_EQ(log[0][1].toInt(), 1);
    }
}

// A token request that fails keeps its fixed text and names the cause; the
// order is not touched.
TEST_F(CieloCheckout, AFailedTokenRequestNamesItsCause) {
    const struct {
        HttpAnswer resposta;
        const char *mensagem;
    } casos[] = {
        {HttpAnswer::Status(500, "<html>fora</html>", "text/html"),
         "Falha ao gerar o Token de Autenticação. Erro ao executar (HTTP 500 Internal Server Error) <html>fora</html>"},
        {HttpAnswer::Body(R"({"access_token":"tk-)", "application/json"),
         "Falha ao gerar o Token de Autenticação. Erro ao executar (resposta ilegível: JSON inválido"},
        {HttpAnswer::Body(R"({"token_type":"bearer","expires_in":3600})", "application/json"),
         "Falha ao gerar o Token de Autenticação. Erro ao executar (resposta ilegível: campo \"access_token\" ausente)"},
        {HttpAnswer::Body(R"({"access_token":"tk-x","expires_in":"logo"})", "application/json"),
         "Falha ao gerar o Token de Autenticação. Erro ao executar (resposta ilegível: campo \"expires_in\" não é um "
         "número inteiro)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Without a stored token each case has to ask for one, and so meets the reply under test.
        testdb::Exec("UPDATE vorna_mat.integracao_api SET token = NULL, validade_token = NULL");
        token = c.resposta;
        const QString r = cielo.CriarLinkPagamento("5003", retorno);
        // Only the beginning is compared, because the text after the invalid JSON message depends
        // on the parser.
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.mensagem))) << r.toStdString();
        EXPECT_TRUE(Pedido(5003)[0].isNull());
        // Servico() leaves out token requests, so an empty list means that the link itself was not
        // asked for.
        EXPECT_TRUE(Servico().isEmpty());
        // Matters most for the last case: its access_token is readable, but with an unusable
        // expires_in it must not be stored.
        EXPECT_TRUE(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api WHERE id_integracao_api = 30").isNull());
    }
}
