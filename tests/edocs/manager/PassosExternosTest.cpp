// What the manager's flows start outside: the selection's load manifests sent
// to the delivery-monitoring fake (and withdrawn), the traceability sender's
// errors absorbed, the Supplier Pay routines' stand-ins with scripted errors,
// the reclassification webhook against a TLS fake, the retained ICMS-ST
// release, and the "Monitoramento" button.
#include "EdocFixture.h"

#include "frame/U_Rotinas_Banco.h"
#include "support/FakeMonitoramentoSoap.h"
#include "support/TestCa.h"

#include <QRegularExpression>

namespace {

using namespace ui;

// Company 1 sends its trips over SOAP to the fake; carrier 78001 takes part in
// monitoring, 78002 does not. Manifests and invoices are added per test:
// invoice N of manifest R is outgoing invoice N and e-invoice N, under key
// list 1 when selected.
class PassosExternos : public edocteste::EdocFixture {
protected:
    // The fixed numbers 78000 to 78999 are reused by the tests, so rows left by an earlier run
    // must go before anything is inserted. The base SetUp comes first; the inserts further down
    // then rely on these deletes to avoid duplicate keys.
    void SetUp() override {
        EdocFixture::SetUp();
        for (const char *sql : {
                 "DELETE FROM vorna_ven.romaneio WHERE sequencial_romaneio BETWEEN 78000 AND 78999",
                 "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 78000 AND 78999",
                 "DELETE FROM vorna_ven.pedido WHERE sequencial_pedido BETWEEN 78000 AND 78999",
                 "DELETE FROM vorna_fin.cliente WHERE codigo_cliente BETWEEN 78000 AND 78999",
                 "DELETE FROM vorna_ven.transportadora WHERE sequencial_transportadora BETWEEN 78000 AND "
                 "78999",
                 "DELETE FROM vorna_ven.controle_icmsst_retido",
                 "DELETE FROM vorna_mat.item_entrada WHERE id_item_entrada BETWEEN 78000 AND 78999",
                 "DELETE FROM pkg_supplier_pay.chamada",
                 "DELETE FROM pkg_supplier_pay.erro",
                 "DELETE FROM vorna_fin.cep WHERE cep = '78780-000'",
                 "DELETE FROM vorna_fin.cidade WHERE id_cidade = 78001",
                 "DELETE FROM vorna_fin.regiao_venda WHERE sequencial_regiao_venda = 78001",
             })
            testdb::Exec(QString::fromLatin1(sql));
        // The handler reads falhaRomaneio when a request arrives, so a test may set it after SetUp
        // and still get the failure. The number is matched with its closing "<", so 78101 would
        // not also match a longer number such as 781012.
        servidor.Respond([this](const fake::SeenRequest &p) {
            if (falhaRomaneio && p.body.contains("Identificador>" + QByteArray::number(falhaRomaneio) + "<"))
                return fake::HttpAnswer::Status(500, "<html>erro</html>", "text/html");
            // Everything not failed on purpose is answered by the SOAP fake, which numbers the
            // trips. A request failed above never reaches it and so uses up no trip number.
            return servico.Responde(p);
        });
        // The server must be started before its address is read: the parameters row inserted below
        // stores that URL, and it is what leads the sender to the fake.
        servidor.Start();
        testdb::Exec("INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                     " VALUES (78001, 78001, 'Alto Araguaia', 'MT', 5100300)");
        testdb::Exec("INSERT INTO vorna_fin.cep (cep, codigo_cidade) VALUES ('78780-000', 78001)");
        // The company's postal code is pointed at the row just inserted, which in turn leads to
        // city 78001.
        testdb::Exec("UPDATE vorna_fis.empresa SET cep = '78780-000' WHERE codigo_empresa = 1");
        testdb::Exec(
            "INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (78001, 'Sul')");
        // Monitoring is switched on with layout 'R', the one under which the form itself sends the
        // trips; the button test changes it to 'T'. Traceability starts off (integra_safe_trace 0)
        // and is turned on by the test that needs it to fail.
        testdb::Exec(
            "INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem,"
            " layout_integracao, web_service_url, web_service_usuario, web_service_senha,"
            " codigo_cancelamento, integra_safe_trace) VALUES (1, 1, 'R', $1, 'embarcador', 's3gr3d0',"
            " '99', 0)",
            {servidor.Url("/SiviraFullWebService.asmx").toString()});
        testdb::Exec(
            "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, razao_social,"
            " utiliza_sistema_monitoramento) VALUES (78001, 'Rodo Frio', 1), (78002, 'Leva e Traz', 0)");
        // Key list 1 holds the ticked invoices the flows read. A key left over from another test
        // would add its manifest to the selection, so the list is emptied here and again in
        // TearDown.
        LimpaClausulaIn(1);
    }
    void TearDown() override {
        LimpaClausulaIn(1);
        EdocFixture::TearDown();
    }
    // A manifest of company 1 with its invoices (number, outgoing state) ticked.
    static void Romaneio(qint64 romaneio, qint64 transportadora, const QVariant &status,
                         const QList<std::pair<qint64, QVariant>> &notas, qint64 mestre = 0,
                         const QVariant &protocolo = {}) {
        // An empty status or protocol is stored as NULL, which is how a manifest not yet sent
        // looks. A non-zero mestre makes it a transshipment load pointing at that master; zero
        // stores flag 0 and a NULL master.
        testdb::Exec(
            "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,"
            " sequencial_regiao_venda, status_monitoramento, protocolo_envio_moni, transbordo_carga,"
            " sequencial_romaneio_mestre, possui_romaneio_transbordo) VALUES ($1, 1, $2, 78001, $3, $4,"
            " $5, $6, 0)",
            {romaneio, transportadora, status, protocolo, mestre ? 1 : 0,
             mestre ? QVariant(mestre) : QVariant()});
        // Ticking is part of this step, so a manifest created with an empty list has nothing
        // selected and can be reached only through another manifest or through an invoice linked
        // later.
        for (const auto &[nota, situacao] : notas) {
            Nota(nota, romaneio, situacao);
            InsereClausulaIn(1, nota);
        }
    }
    // Zero stands for "none": without a manifest or a client the column is NULL. With a client the
    // order number equals the invoice number, so nota 78201 belongs to order 78201. The order row
    // is not inserted here, and the invoice is not ticked.
    static void Nota(qint64 nota, qint64 romaneio, const QVariant &situacao, qint64 cliente = 0) {
        testdb::Exec(
            "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie,"
            " situacao, sequencial_romaneio, codigo_cliente, sequencial_pedido) VALUES ($1, 1, $1, 'NF', $2,"
            " $3, $4, $5)",
            {nota, situacao, romaneio ? QVariant(romaneio) : QVariant(),
             cliente ? QVariant(cliente) : QVariant(), cliente ? QVariant(nota) : QVariant()});
        // The e-invoice starts in state 'A' whatever the outgoing state is; the two are separate
        // columns, and NotaCliente overwrites this one afterwards.
        testdb::Exec(
            "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, especie,"
            " situacao, tipo_documento, sequencial_nota_saida) VALUES ($1, 1, $1, 'NF-e', 'A', 1, $1)",
            {nota});
    }
    // The manifests the fake was asked to import (or to cancel: the trips).
    QList<qint64> Pedidos(const char *operacao, const char *campo) const {
        QList<qint64> r;
        // The pattern leaves out the opening bracket, so the element is found with or without a
        // namespace prefix. The first match in the body is taken; a request of the operation
        // without the field would show up as 0 in the list.
        const QRegularExpression re(QStringLiteral("%1>(\\d+)<").arg(QString::fromLatin1(campo)));
        // The server keeps its requests for the whole test, so a second run's expectation must
        // repeat what the first run sent, in order of arrival.
        for (const fake::SeenRequest &p : servidor.Requests())
            if (p.body.contains(operacao)) r << re.match(QString::fromUtf8(p.body)).captured(1).toLongLong();
        return r;
    }
    // The text is split on the control's own line break, so a position in this list is also the
    // line number that LineColor expects.
    QStringList Log() const { return f->RichProgresso->PlainText().split(QStringLiteral("\r\n")); }
    // The colour of the first line that reads so (-1 when none does).
    TColor Cor(const QString &linha) const {
        // If the text is missing, the returned -1 equals neither clRed nor clGreen, so the
        // caller's comparison fails instead of reading the colour of a line that does not exist.
        const QStringList l = Log();
        const int i = l.indexOf(linha);
        return i < 0 ? TColor(-1) : f->RichProgresso->LineColor(i);
    }
    // Gives status and protocol in that order. A manifest that does not exist gives an empty list,
    // which differs from one never sent, whose two values are NULL.
    static QVariantList Manifesto(qint64 romaneio) {
        return testdb::Rows("SELECT status_monitoramento, protocolo_envio_moni FROM vorna_ven.romaneio"
                            " WHERE sequencial_romaneio = $1",
                            {romaneio})
            .value(0);
    }

    // Declared before the server, so it is destroyed after it: the server's reply handler uses
    // this object.
    fake::FakeMonitoramentoSoap servico;
    fake::FakeHttpServer servidor;
    // Zero means no failure; a manifest number makes the server answer status 500 for that
    // manifest's import alone.
    qint64 falhaRomaneio = 0;
};

// Each manifest differs from the sendable 78101 in one respect, so a wrong request points directly
// at the condition that let it through.
TEST_F(PassosExternos, OnlyManifestsReadyAndNotYetSentGoToMonitoring) {
    Romaneio(78101, 78001, {}, {{78101, "I"}, {78102, "I"}});
    Romaneio(78110, 78001, {}, {{78110, "I"}, {78111, "G"}}); // one invoice still pending
    Romaneio(78120, 78001, {}, {{78120, QVariant()}});        // an invoice without a state
    Romaneio(78130, 78001, "A", {{78130, "I"}}, 0, 4711);     // already sent
    Romaneio(78140, 78002, {}, {{78140, "I"}});               // its carrier does not take part
    // a transshipment load goes as its master manifest, once
    Romaneio(78150, 78001, "P", {});
    // The master 78150 has no ticked invoice of its own. It is reached through the two invoices of
    // 78151, which must lead to one request for the master and none for 78151.
    Romaneio(78151, 78001, {}, {{78151, "I"}, {78152, "I"}}, 78150);
    f->enviarXMLViagemRomaneios();
    // Of the seven manifests two are sent. Status NULL and status "P" both count as not yet sent,
    // while "A" holds 78130 back.
    EXPECT_EQ(Pedidos("ImportarViagem", "Identificador"), QList<qint64>({78101, 78150}));
    // A successful import writes both columns: status "A" and the trip number from the reply. The
    // fake counts from 880001, so the numbers also show the order, 78101 before 78150.
    EXPECT_EQ(Manifesto(78101), QVariantList({"A", "880001"}));
    EXPECT_EQ(Manifesto(78150), QVariantList({"A", "880002"}));
    const QStringList l = Log();
    // The line before this one is read next, hence the check for at least 1 and not 0. ASSERT
    // stops the test there, since l[i - 1] with a missing line would index outside the list.
    const int i = l.indexOf("Iniciando o envio do XML da Viagem... Romaneio: 78101");
    ASSERT_GE(i, 1) << l.join('\n').toStdString();
    EXPECT_EQ(l[i - 1], " ");
    EXPECT_EQ(l.value(i + 1), QString::fromUtf8("Envio do XML Concluído!"));
    EXPECT_EQ(l.value(i + 2), "880001 - Viagem importada");
    EXPECT_EQ(f->RichProgresso->LineColor(i), clBlack);
    EXPECT_EQ(f->RichProgresso->LineColor(i + 1), clGreen);
    EXPECT_EQ(f->RichProgresso->LineColor(i + 2), clGreen);

    // once the pending invoice is issued its manifest goes; the sent ones stay
    testdb::Exec("UPDATE vorna_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 78111");
    // The first two manifests now have status "A" and are skipped, so the second run adds just
    // 78110 to the end of the accumulated requests.
    f->enviarXMLViagemRomaneios();
    EXPECT_EQ(Pedidos("ImportarViagem", "Identificador"), QList<qint64>({78101, 78150, 78110}));
}

TEST_F(PassosExternos, AManifestsFailureIsLoggedAndTheNextIsSent) {
    Romaneio(78101, 78001, {}, {{78101, "I"}});
    Romaneio(78102, 78001, {}, {{78102, "I"}});
    // Set after SetUp and before the send; the first of the two manifests is the one to fail, so
    // that going on to the next can be observed.
    falhaRomaneio = 78101;
    f->enviarXMLViagemRomaneios();
    // Both requests reach the server, because it also records the one it answers with status 500.
    EXPECT_EQ(Pedidos("ImportarViagem", "Identificador"), QList<qint64>({78101, 78102}));
    const QStringList l = Log();
    // Only the fixed beginning of the line is matched; the rest is the transport's own description
    // of the failure.
    const int erro = l.indexOf(QRegularExpression("^Erro: Falha no envio do XML\\. Erro: .*"));
    const int segundo = l.indexOf("Iniciando o envio do XML da Viagem... Romaneio: 78102");
    ASSERT_GE(erro, 0) << l.join('\n').toStdString();
    EXPECT_EQ(f->RichProgresso->LineColor(erro), clRed);
    EXPECT_GT(segundo, erro);
    // The reply line stands two below the start line, after the "Concluído" line. Its trip is
    // 880001 because the failed request was answered before the SOAP fake could number it.
    EXPECT_EQ(l.value(segundo + 2), "880001 - Viagem importada");
    // The failed manifest keeps a NULL status, which leaves it among those a later run would send.
    EXPECT_FALSE(Manifesto(78101).value(0).isValid());
    EXPECT_EQ(Manifesto(78102), QVariantList({"A", "880001"}));
}

// The cases vary the status, the invoices' states and the carrier. "A" and "M" count as sent; a
// ticked manifest goes to cancellation when none of its invoices is issued or pending.
TEST_F(PassosExternos, ASentTripIsWithdrawnOnlyWhileNoneOfItsInvoicesIsIssued) {
    Romaneio(78101, 78001, {}, {{78101, "I"}});
    f->enviarXMLViagemRomaneios();
    // The rest depends on trip 880001 existing at the fake, so the test stops here if the import
    // did not work.
    ASSERT_EQ(Manifesto(78101), QVariantList({"A", "880001"}));
    // others sent before, under trips the fake does not know
    Romaneio(78110, 78001, "M", {{78110, "C"}}, 0, 5110);
    Romaneio(78120, 78001, "A", {{78120, "C"}, {78121, "I"}}, 0, 5120); // an issued invoice: kept
    Romaneio(78130, 78001, "A", {{78130, "G"}}, 0, 5130);               // a pending one: kept
    Romaneio(78140, 78001, "P", {{78140, "C"}}, 0, 5140);               // never sent
    Romaneio(78150, 78001, "C", {{78150, "C"}}, 0, 5150);               // withdrawn already
    Romaneio(78160, 78002, "A", {{78160, "C"}}, 0, 5160);               // carrier not monitored

    // while its invoice is issued the sent manifest stays
    f->cancelarIntegracaoViagemRomaneios();
    // One manifest of the seven passes: 78101 still has its issued invoice, and each of the others
    // except 78110 fails one condition.
    EXPECT_EQ(Pedidos("CancelarViagem", "IdViagem"), QList<qint64>({5110}));
    EXPECT_EQ(Cor(QString::fromUtf8("Erro: 0 - Viagem não encontrada")), clRed);

    testdb::Exec("UPDATE vorna_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 78101");
    // The log is emptied so that the lines searched below come from the second run.
    f->RichProgresso->Clear();
    f->cancelarIntegracaoViagemRomaneios();
    // The first 5110 is from the earlier run. It is asked for again because the refusal left its
    // manifest at "M", while 880001 is new since its invoice went from 'I' to 'C'.
    EXPECT_EQ(Pedidos("CancelarViagem", "IdViagem"), QList<qint64>({5110, 880001, 5110}));
    EXPECT_EQ(Manifesto(78101).value(0), "C");
    // A refusal by the service must not change the status; otherwise the trip would count as
    // withdrawn here while the service did not withdraw it.
    EXPECT_EQ(Manifesto(78110).value(0), "M");
    const QStringList l = Log();
    const int i = l.indexOf(QString::fromUtf8("Iniciando o cancelamento da Integração da Viagem..."));
    ASSERT_GE(i, 1) << l.join('\n').toStdString();
    // The separator above a cancellation is an empty line, while the one above a send holds a
    // single space.
    EXPECT_EQ(l[i - 1], "");
    EXPECT_EQ(l.value(i + 1), QString::fromUtf8("Integração Viagem Cancelada! 880001 - Viagem cancelada"));
    EXPECT_EQ(l.value(i + 2), "880001 - Viagem cancelada");
    EXPECT_EQ(f->RichProgresso->LineColor(i + 2), clGreen);
}

TEST_F(PassosExternos, TraceabilityGoesForIssuedInvoicesOfTakingPartClientsAndItsErrorsAreAbsorbed) {
    testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, ativo_safe_trace) VALUES"
                 " (78001, 'Rastreado', 1), (78002, 'Comum', 0)");
    testdb::Exec(
        "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (78101, 1), (78102, 1),"
        " (78103, 1), (78104, 1)");
    // Manifest 78101 has two invoices of the client taking part, 78102 belongs to the other
    // client, 78103 has a pending invoice, and 78104 is a plain second one that should go.
    const struct {
        qint64 nota, romaneio, cliente;
        const char *situacao;
    } notas[] = {{78101, 78101, 78001, "I"},
                 {78102, 78101, 78001, "I"},
                 {78103, 78102, 78002, "I"},
                 {78104, 78103, 78001, "G"},
                 {78105, 78104, 78001, "I"}};
    for (const auto &n : notas) {
        Nota(n.nota, n.romaneio, n.situacao, n.cliente);
        InsereClausulaIn(1, n.nota);
    }
    // Collects the manifest numbers from the start lines. It takes the last five characters, which
    // works because the manifests used here all have five digits.
    const auto inicios = [this] {
        QStringList r;
        for (const QString &l : Log())
            if (l.startsWith("Iniciando o envio do XML da Safe Trace... Romaneio: "))
                r << l.mid(l.size() - 5);
        return r;
    };
    // the company does not send: each manifest returns at once, concluded
    f->enviarXMLSafeTraceRomaneios();
    // 78101 is listed once although two of its invoices are ticked: the sending goes by manifest,
    // not by invoice.
    EXPECT_EQ(inicios(), QStringList({"78101", "78104"}));
    EXPECT_EQ(Log().count(QString::fromUtf8("Envio do XML Concluído!")), 2);
    EXPECT_EQ(Cor(QString::fromUtf8("Envio do XML Concluído!")), clGreen);

    // it sends but lacks its settings: each manifest fails, the next follows
    testdb::Exec("UPDATE vorna_ven.parametros SET integra_safe_trace = 1 WHERE codigo_empresa = 1");
    // Without clearing, the "Concluído" lines of the first round would still be there and the
    // check for their absence below would fail.
    f->RichProgresso->Clear();
    // Both start lines must appear although the first manifest already fails, and no exception may
    // reach the caller, since these sends follow an e-invoice that has already been transmitted.
    EXPECT_NO_THROW(f->enviarXMLSafeTraceRomaneios());
    EXPECT_EQ(inicios(), QStringList({"78101", "78104"}));
    EXPECT_FALSE(Log().contains(QString::fromUtf8("Envio do XML Concluído!")));
}

// Supplier Pay: clients 78001 (credit handled by the service) and 78002; the
// routines' calls and scripted errors live in the stand-in's tables.
class SupplierPay : public PassosExternos {
protected:
    // The base SetUp has already removed clients in this range and emptied the call and error
    // tables, so calls and scripted errors start from nothing. The value 2 in
    // forma_analise_credito marks the client whose invoices the routines handle; 1 is the ordinary
    // one.
    void SetUp() override {
        PassosExternos::SetUp();
        testdb::Exec(
            "INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, forma_analise_credito) VALUES"
            " (78001, 'Financiado', 2), (78002, 'Comum', 1)");
    }
    // An invoice of the client in the e-invoice state, ticked, with its order.
    static void NotaCliente(qint64 nota, qint64 cliente, const char *situacao, int formaEmissao = 1) {
        // The order gets the invoice's own number because Nota links an invoice with a client to
        // the order of that number.
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_cliente) VALUES ($1, $2)",
                     {nota, cliente});
        Nota(nota, 0, "I", cliente);
        // Must follow Nota, which always writes state 'A'. The outgoing invoice stays "I"; the
        // e-invoice state is what varies between these tests.
        testdb::Exec(
            "UPDATE vorna_nfe.nota_fiscal SET situacao = $2, forma_emissao = $3 WHERE id_nota_fiscal = $1",
            {nota, QString::fromLatin1(situacao), formaEmissao});
        InsereClausulaIn(1, nota);
    }
    static void Erro(const char *rotina, qint64 nota, const char *mensagem) {
        // The error is tied to one routine and one invoice, so the same invoice can pass one step
        // and fail another. It stays in the table, and a repeated call would fail again.
        testdb::Exec(
            "INSERT INTO pkg_supplier_pay.erro (rotina, id_nota_fiscal, mensagem) VALUES ($1, $2, $3)",
            {QString::fromLatin1(rotina), nota, QString::fromUtf8(mensagem)});
    }
    // Lists the calls in the order they were made. A call that ended in a scripted error does not
    // appear, as the billing test shows for 78201.
    static QList<qint64> Chamadas(const char *rotina) {
        QList<qint64> r;
        for (const QVariantList &l : testdb::Rows(
                 "SELECT id_nota_fiscal FROM pkg_supplier_pay.chamada WHERE rotina = $1 ORDER BY id_chamada",
                 {QString::fromLatin1(rotina)}))
            r << l.value(0).toLongLong();
        return r;
    }
    static QString Situacao(qint64 nota) {
        return testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = $1", {nota})
            .toString();
    }
};

TEST_F(SupplierPay, AValidationErrorEndsTheSendWithTheDatabasesText) {
    NotaCliente(78201, 78001, "D");
    NotaCliente(78202, 78001, "A");
    NotaCliente(78203, 78002, "D");
    f->supplierPayValidarPreAutorizacoes();
    // Validation takes both the denied or open state "D" and the authorised "A"; what leaves 78203
    // out is its client.
    EXPECT_EQ(Chamadas("revalidarpreautorizacao"), QList<qint64>({78201, 78202}));
    const QStringList l = Log();
    const int i = l.indexOf(QString::fromUtf8("Supplier Pay - Validando Pré-Autorizações...NF-e 78201"));
    ASSERT_GE(i, 0) << l.join('\n').toStdString();
    EXPECT_EQ(l.value(i + 1), "");
    EXPECT_EQ(l.value(i + 2), QString::fromUtf8("Supplier Pay - Pré-Autorizações - Ok"));
    EXPECT_EQ(f->RichProgresso->LineColor(i + 2), clGreen);

    // The error is put on the first invoice, so that a loop which wrongly went on would show a
    // further call for 78202.
    Erro("revalidarpreautorizacao", 78201, "Pré-autorização vencida para o pedido");
    try {
        f->supplierPayValidarPreAutorizacoes();
        ADD_FAILURE() << "the validation went on";
    } catch (const data::Exception &e) {
        // The text must be the database's message alone, without prefix or context, as this is
        // what the user gets to read.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Pré-autorização vencida para o pedido"));
    }
    // the second invoice was not validated again
    EXPECT_EQ(Chamadas("revalidarpreautorizacao"), QList<qint64>({78201, 78202}));
    // Unlike a billing failure, a validation failure leaves the e-invoice state untouched: the
    // send has not begun.
    EXPECT_EQ(Situacao(78201), "D");
}

// Billing differs from validation in its failure handling: the error stays within its invoice, is
// logged in red, and the loop continues.
TEST_F(SupplierPay, ABillingFailurePutsItsInvoiceBackInProcessingAndTheNextGoesOn) {
    NotaCliente(78201, 78001, "A");
    NotaCliente(78202, 78001, "A");
    NotaCliente(78203, 78001, "D");    // not authorised
    NotaCliente(78204, 78002, "A");    // another client's
    NotaCliente(78205, 78002, "A", 5); // authorised in contingency, whatever its client
    Erro("enviarfaturamento", 78201, "Limite de crédito excedido");
    f->supplierPayEnviarFaturamento();
    // 78201 failed and left no call. 78205 is included although its client is the ordinary one,
    // because its emission form is 5, while 78204 with the same client and form 1 is not.
    EXPECT_EQ(Chamadas("enviarfaturamento"), QList<qint64>({78202, 78205}));
    EXPECT_EQ(Situacao(78201), "P");
    // Going back to "P" also fills in the user of the transmission, which the invoice did not have
    // when it was inserted.
    EXPECT_FALSE(
        testdb::Scalar("SELECT usuario_transmissao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 78201")
            .toString()
            .isEmpty());
    EXPECT_EQ(Situacao(78202), "A");
    EXPECT_EQ(Cor(QString::fromUtf8("Limite de crédito excedido")), clRed);
    EXPECT_EQ(Log().count("Supplier Pay - Faturamento OK"), 2);

    // slips: an error is only logged, the state stays
    Erro("solicitarboletos", 78202, "Boleto indisponível");
    f->supplierPaySolicitarBoletos();
    // 78201 is no longer asked for, as the billing failure took it out of state "A"; 78202 is
    // tried but fails. That leaves the call for 78205.
    EXPECT_EQ(Chamadas("solicitarboletos"), QList<qint64>({78205}));
    EXPECT_EQ(Situacao(78202), "A");
    EXPECT_EQ(Cor(QString::fromUtf8("Boleto indisponível")), clRed);
    EXPECT_EQ(Cor("Supplier Pay - Boletos Ok"), clGreen);
}

TEST_F(SupplierPay, OnlyAnInvoiceCancelledHereAndNotYetThereIsCancelledAtTheService) {
    // The last column is the expected outcome. The first row meets all conditions and each other
    // row breaks one: cancelled here, not yet at the service, a transaction code on the order, a
    // client handled by the service. A code of a single blank counts as none.
    const struct {
        const char *caso;
        qint64 nota, cliente;
        const char *transacao;
        bool cancelada, jaNoServico, chama;
    } casos[] = {
        {"cancelada", 78201, 78001, "TX-1", true, false, true},
        {"não cancelada", 78202, 78001, "TX-2", false, false, false},
        {"já cancelada no serviço", 78203, 78001, "TX-3", true, true, false},
        {"pedido sem transação", 78204, 78001, " ", true, false, false},
        {"cliente comum", 78205, 78002, "TX-5", true, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        NotaCliente(c.nota, c.cliente, "C");
        testdb::Exec(
            "UPDATE vorna_ven.pedido SET supplier_pay_codigo_transacao = $2 WHERE sequencial_pedido = $1",
            {c.nota, QString::fromLatin1(c.transacao)});
        // A CASE without ELSE gives NULL, so a false flag clears the date and a true one sets it
        // to the current time.
        testdb::Exec(
            "UPDATE vorna_nfe.nota_fiscal SET data_cancelamento = CASE WHEN $2 = 1 THEN now() END,"
            " supplier_pay_data_cancelada = CASE WHEN $3 = 1 THEN now() END WHERE id_nota_fiscal = $1",
            {c.nota, int(c.cancelada), int(c.jaNoServico)});
        f->RichProgresso->Clear();
        f->supplierPayCancelarNota(c.nota);
        // Each case has its own invoice number, so calls of earlier cases may stay in the table
        // without affecting this check.
        EXPECT_EQ(Chamadas("cancelarfaturamento").contains(c.nota), c.chama);
        EXPECT_EQ(Log().contains("Supplier Pay - Cancelamento Ok"), c.chama);
    }
    EXPECT_FALSE(testdb::Scalar("SELECT supplier_pay_data_cancelada FROM vorna_nfe.nota_fiscal"
                                " WHERE id_nota_fiscal = 78201")
                     .isNull());
    // a second time the service has it already
    f->supplierPayCancelarNota(78201);
    // The first call filled supplier_pay_data_cancelada, which blocks the second. The exact list
    // also confirms that none of the other four cases reached the routine.
    EXPECT_EQ(Chamadas("cancelarfaturamento"), QList<qint64>({78201}));
}

// Here the failure is both recorded and raised: the state goes back to "P" and the caller still
// gets the database's text.
TEST_F(SupplierPay, ACancellationErrorPutsTheInvoiceBackInProcessingAndIsRaised) {
    NotaCliente(78201, 78001, "C");
    testdb::Exec(
        "UPDATE vorna_ven.pedido SET supplier_pay_codigo_transacao = 'TX-1' WHERE sequencial_pedido = 78201");
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET data_cancelamento = now() WHERE id_nota_fiscal = 78201");
    Erro("cancelarfaturamento", 78201, "Faturamento já liquidado");
    try {
        f->supplierPayCancelarNota(78201);
        ADD_FAILURE() << "the error was not raised";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Faturamento já liquidado"));
    }
    EXPECT_EQ(Situacao(78201), "P");
    // The date at the service must stay empty after a failure, since a filled one would make later
    // attempts skip the invoice as already cancelled.
    EXPECT_TRUE(testdb::Scalar("SELECT supplier_pay_data_cancelada FROM vorna_nfe.nota_fiscal"
                               " WHERE id_nota_fiscal = 78201")
                    .isNull());
    EXPECT_TRUE(Log().contains("Supplier Pay - Solicitando Cancelamento ..."));
    EXPECT_FALSE(Log().contains("Supplier Pay - Cancelamento Ok"));
    // The error path has to close the transaction it opened before raising; one left open would
    // take in the caller's next statements.
    EXPECT_FALSE(data::TDatabase::FindDatabase("Data_Base")->InTransaction());
}

// The flows' steps in their order: on the load-manifest tab the validation
// before the send, then billing, slips, monitoring and traceability after it;
// on the NF-e tab no Supplier Pay step; a resolve cancels at the service what
// was cancelled here, then bills and asks the slips of the rest.
TEST_F(SupplierPay, TheFlowsRunTheirStepsInTheirOrder) {
    testdb::Exec("UPDATE vorna_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 78001");
    Romaneio(78101, 78001, {}, {});
    NotaCliente(78201, 78001, "A");
    // The manifest was created without invoices, because NotaCliente inserts the invoice itself
    // with no manifest. This links the two, so that monitoring and traceability find 78101 through
    // the ticked invoice.
    testdb::Exec(
        "UPDATE vorna_mat.nota_saida SET sequencial_romaneio = 78101 WHERE sequencial_nota_saida = 78201");
    // The flags are set directly because this test does not read the company's settings through
    // lerIntegracoesEmpresa.
    f->utilizaSistemaMonitoramento = true;
    f->utilizaIntegracaoSafeTrace = true;
    // The position in this list is the step's digit in the expected strings: "5 1 2" reads as
    // cancellation, billing, slips.
    const QStringList marcos = {
        QString::fromUtf8("Supplier Pay - Validando Pré-Autorizações...NF-e 78201"),
        "Supplier Pay - Enviando Faturamento ...NF-e 78201",
        "Supplier Pay - Solicitando Boletos ...NF-e 78201",
        "Iniciando o envio do XML da Viagem... Romaneio: 78101",
        "Iniciando o envio do XML da Safe Trace... Romaneio: 78101",
        "Supplier Pay - Solicitando Cancelamento ...",
    };
    // Returns the digits in the order the lines were logged and then empties the log, so each call
    // covers just the steps since the previous one.
    const auto passos = [&] {
        QStringList r;
        for (const QString &l : Log())
            if (marcos.contains(l)) r << QString::number(marcos.indexOf(l));
        f->RichProgresso->Clear();
        return r.join(' ');
    };
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->integracoesAntesEnvioNFe();
    f->integracoesAposEnvioNFe();
    EXPECT_EQ(passos(), "0 1 2 3 4");
    EXPECT_EQ(Manifesto(78101).value(0), "A");

    // With monitoring switched off as well, traceability is the single step left. It runs again
    // for the same manifest, since unlike monitoring it is not held back by an earlier run.
    f->PageControl1->SetActivePage(f->TabSheetNFe);
    f->integracoesAntesEnvioNFe();
    f->utilizaSistemaMonitoramento = false;
    f->integracoesAposEnvioNFe();
    EXPECT_EQ(passos(), "4");

    // resolved: 78202 was cancelled here, 78201 is authorised
    NotaCliente(78202, 78001, "C");
    testdb::Exec(
        "UPDATE vorna_ven.pedido SET supplier_pay_codigo_transacao = 'TX-2' WHERE sequencial_pedido = 78202");
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET data_cancelamento = now() WHERE id_nota_fiscal = 78202");
    // The authorised invoice is listed first, yet the cancellation of 78202 must come before the
    // billing of 78201, so the order of steps does not follow the order of the list.
    f->integracoesAposResolucao({78201, 78202});
    EXPECT_EQ(passos(), "5 1 2");
    EXPECT_EQ(Chamadas("cancelarfaturamento"), QList<qint64>({78202}));
    // 78201 appears twice: once from the load-manifest flow and once from the resolve. The NF-e
    // tab added nothing in between.
    EXPECT_EQ(Chamadas("enviarfaturamento"), QList<qint64>({78201, 78201}));

    // the cancellation flow: the invoice at the service, then the trips
    testdb::Exec("UPDATE vorna_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 78201");
    f->integracoesCancelamentoNota(78201);
    f->integracoesAposCancelamento();
    // The trip is the one sent in the first flow. It can be withdrawn now that the manifest's
    // single invoice is 'C', and this happens although utilizaSistemaMonitoramento was set to
    // false further up.
    EXPECT_EQ(Pedidos("CancelarViagem", "IdViagem"), QList<qint64>({880001}));
    EXPECT_EQ(Manifesto(78101).value(0), "C");
}

// The retained ICMS-ST stock of incoming invoice 78501: material 78601, 100
// units in two items; material 78602, 10 units.
class IcmsStRetido : public PassosExternos {
protected:
    void SetUp() override {
        PassosExternos::SetUp();
        testdb::Exec(
            "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
            " quantidade) VALUES (78501, 78501, 78601, 60), (78502, 78501, 78601, 40),"
            " (78503, 78501, 78602, 10)");
    }
    // The available units start at 0, so a non-zero value found later was written by the release.
    static void Controle(qint64 id, qint64 entrada, qint64 material, qint64 saida, double usadas) {
        testdb::Exec("INSERT INTO vorna_ven.controle_icmsst_retido (id_controle_icmsst_retido,"
                     " sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas,"
                     " unidades_disponiveis) VALUES ($1, $2, $3, $4, $5, 0)",
                     {id, entrada, material, saida, usadas});
    }
    // Each row left: key and available units.
    static QList<QVariantList> Linhas() {
        // The units are compared as text, which gives "70" for 70 and avoids comparing
        // floating-point values. Sorting by key keeps the expected lists stable.
        return testdb::Rows("SELECT id_controle_icmsst_retido, unidades_disponiveis::float8::text"
                            "  FROM vorna_ven.controle_icmsst_retido ORDER BY 1");
    }
};

// For each incoming invoice and material, the release removes the undone invoice's row, takes the
// units received minus those used by the remaining rows, and writes a positive result on the first
// remaining row.
TEST_F(IcmsStRetido, TheReleasedUnitsGoToTheFirstOtherRowOnlyWhenPositive) {
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QList<QVariantList> depois;
    } casos[] = {
        {"two others of the item: 100 - (20 + 10) on the first",
         [] {
             // Received are 60 + 40 = 100 and the other rows use 20 + 10 = 30, so row 2 gets 70.
             // Row 3 stays at 0, so the same units are not offered twice.
             Controle(1, 78501, 78601, 78701, 30);
             Controle(2, 78501, 78601, 78702, 20);
             Controle(3, 78501, 78601, 78703, 10);
         },
         {{"2", "70"}, {"3", "0"}}},
        {"nothing left to release: 10 - 12",
         [] {
             // The remaining row already uses 12 of 10 units. The result of -2 is not written, and
             // row 2 keeps its 0.
             Controle(1, 78501, 78602, 78701, 4);
             Controle(2, 78501, 78602, 78702, 12);
         },
         {{"2", "0"}}},
        {"each item of the invoice on its own",
         [] {
             // The undone invoice has two rows. Material 78601 gives 100 - 50 = 50 on row 4, and
             // material 78602 gives 10 - 6 = 4 on row 3.
             Controle(1, 78501, 78601, 78701, 30);
             Controle(2, 78501, 78602, 78701, 4);
             Controle(3, 78501, 78602, 78702, 6);
             Controle(4, 78501, 78601, 78702, 50);
         },
         {{"3", "4"}, {"4", "50"}}},
        {"no other invoice used it", [] { Controle(1, 78501, 78601, 78701, 30); }, {}},
        {"a row without an incoming invoice releases nothing",
         [] {
             // With incoming invoice 0 there is no received quantity to subtract from: the undone
             // row is removed and row 2 keeps 0.
             Controle(1, 0, 78601, 78701, 30);
             Controle(2, 0, 78601, 78702, 20);
         },
         {{"2", "0"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases reuse the keys 1 to 4, so the table has to be empty before each of them is
        // prepared.
        testdb::Exec("DELETE FROM vorna_ven.controle_icmsst_retido");
        c.prepara();
        f->integracoesDesfazerNota(78701);
        EXPECT_EQ(Linhas(), c.depois);
        // Called with no transaction open, the release must also finish without one.
        EXPECT_FALSE(data::TDatabase::FindDatabase("Data_Base")->InTransaction());
    }
}

TEST_F(IcmsStRetido, TheReleaseStandsOrFallsWithTheUndoingTransaction) {
    Controle(1, 78501, 78601, 78701, 30);
    Controle(2, 78501, 78601, 78702, 20);
    data::TDatabase *db = data::TDatabase::FindDatabase("Data_Base");
    // The caller opens the transaction here, as an undo that has further steps of its own would.
    db->StartTransaction();
    f->integracoesDesfazerNota(78701);
    // Still open means the release joined the caller's transaction and did not commit it, so the
    // caller keeps the decision.
    EXPECT_TRUE(db->InTransaction());
    db->Rollback();
    // The rollback brings back row 1 and takes the units off row 2; had the release been
    // committed, row 2 alone would remain with 100 - 20 = 80.
    EXPECT_EQ(Linhas(), QList<QVariantList>({{"1", "0"}, {"2", "0"}}));
    // an invoice without rows changes nothing
    f->integracoesDesfazerNota(78799);
    EXPECT_EQ(Linhas().size(), 2);
    // the text form reads only a number
    f->atualizarSaldoIcmsStRetido("78701x");
    // "78701x" must not be read as 78701, which does have a row here: row 1 would then be gone and
    // row 2 would hold 80.
    EXPECT_EQ(Linhas(), QList<QVariantList>({{"1", "0"}, {"2", "0"}}));
}

// The webhook API over TLS (the fake's authority trusted through
// ERP_INTEGRACAO_CA) and manifest 78300 whose order carries a batch of an EFD
// material, its stock entry and its lot.
class Webhook : public PassosExternos {
protected:
    static void SetUpTestSuite() {
        ca = new testca::TestCa;
        ASSERT_TRUE(ca->ok()) << ca->error().toStdString();
        ASSERT_TRUE(ca->Issue("webhook", {"IP:127.0.0.1"}, &cert, &key)) << ca->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete ca;
        ca = nullptr;
    }
    void SetUp() override {
        PassosExternos::SetUp();
        // Environment variables belong to the whole process; TearDown removes them so that later
        // tests do not inherit this authority.
        qputenv("ERP_INTEGRACAO_CA", ca->caFile().toUtf8());
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "3000");
        // Passing a certificate and key makes this server speak TLS. Like the SOAP server, it must
        // run before its URL is stored below.
        webhook.Start(cert, key);
        // The deletes come before the inserts of the same keys, and the three integration tables
        // are emptied completely. Manifest 78300 gets no row of its own: the order carries its
        // number, and from there the item leads to product, material, stock entry and batch.
        for (const char *sql : {
                 "DELETE FROM vorna_mat.integracao_log",
                 "DELETE FROM vorna_mat.integracao_recurso",
                 "DELETE FROM vorna_mat.integracao_api",
                 "DELETE FROM vorna_ven.item_pedido_lote WHERE id_item_pedido_lote = 78301",
                 "DELETE FROM vorna_ven.item_pedido WHERE sequencial_item_pedido = 78301",
                 "DELETE FROM vorna_pcp.lote WHERE id_lote = 78301",
                 "DELETE FROM vorna_pcp.lote_entrada WHERE id_lote_entrada = 78301",
                 "DELETE FROM vorna_mat.movimento_estoque WHERE id_movimento_estoque = 78301",
                 "DELETE FROM vorna_ven.produto WHERE codigo_produto IN (78301, 78302)",
                 "DELETE FROM vorna_mat.material WHERE codigo_material = 78301",
                 "INSERT INTO vorna_mat.material (codigo_material, nome, tipo_item_efd) VALUES (78301, "
                 "'CARNE', '04')",
                 "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, "
                 "codigo_almoxarifado)"
                 " VALUES (78301, 'ALCATRA', 78301, 3), (78302, 'ALCATRA LIMPA', 78301, 3)",
                 "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, codigo_produto) VALUES (78301, 78301)",
                 "INSERT INTO vorna_mat.movimento_estoque (id_movimento_estoque, operacao, codigo_produto,"
                 " codigo_almoxarifado, quantidade) VALUES (78301, 'E', 78301, 3, 1)",
                 "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, data_emissao, "
                 "sequencial_romaneio)"
                 " VALUES (78301, 1, '2026-12-20', 78300)",
                 "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                 "codigo_produto,"
                 " id_movimento_entrada) VALUES (78301, 78301, 78301, 78301)",
                 "INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                 " id_lote_entrada) VALUES (78301, 78301, 78301)",
                 "INSERT INTO vorna_pcp.lote (id_lote, codigo_produto, codigo_almoxarifado, peso, "
                 "id_item_pedido)"
                 " VALUES (78301, 78302, 3, 12.5, 78301)",
             })
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (78001, 'QuorvaneWebhooks', $1, 'erp', 'w3bh00k')",
                     {webhook.Url("/").toString()});
        // The resource is found by its name, which is why the test below can switch it off by
        // renaming it. Its path is kept in the stored_procedure column.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES (78001, 78001, 'Reclassificacao',"
                     " 'webhook/reclassificacao')");
    }
    void TearDown() override {
        qunsetenv("ERP_INTEGRACAO_CA");
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
        PassosExternos::TearDown();
    }
    // Static because SetUpTestSuite runs before any test object exists; inline allows them to be
    // defined within the class.
    static inline testca::TestCa *ca = nullptr;
    static inline QString cert, key;
    fake::FakeHttpServer webhook;
};

TEST_F(Webhook, TheManifestsReclassificationIsPostedOnlyWithEfdItemsAndTheResource) {
    webhook.Answer(fake::HttpAnswer::Body(R"({"status":"OK","message":"recebido"})"));
    // muda is the SQL that breaks one condition and volta the one that restores it; an empty
    // string means there is nothing to run.
    const struct {
        const char *caso, *chave, *muda, *volta;
        bool envia;
    } casos[] = {
        {"the resource is configured", "78300", "", "", true},
        {"a key that is not a number", "x78300", "", "", false},
        {"no EFD item", "78300",
         "UPDATE vorna_mat.material SET tipo_item_efd = NULL WHERE codigo_material = 78301",
         "UPDATE vorna_mat.material SET tipo_item_efd = '04' WHERE codigo_material = 78301", false},
        {"no resource", "78300", "UPDATE vorna_mat.integracao_recurso SET nome_recurso = 'Outro'",
         "UPDATE vorna_mat.integracao_recurso SET nome_recurso = 'Reclassificacao'", false},
    };
    int pedidos = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.muda) testdb::Exec(QString::fromLatin1(c.muda));
        // The cases that send nothing must also stay silent: a missing resource, a key that is not
        // a number or a manifest without an EFD item is no error.
        EXPECT_NO_THROW(f->enviarReclassificacaoWebhook(QString::fromLatin1(c.chave), "D"));
        if (*c.volta) testdb::Exec(QString::fromLatin1(c.volta));
        // The flag adds 1 or 0, so the expected total is 1 after the first case and stays there
        // for the other three.
        pedidos += c.envia;
        // ASSERT ends the test at the first mismatch, since the running total would make the
        // following cases fail as well.
        ASSERT_EQ(webhook.Requests().size(), pedidos);
    }
    // the undo-billing step posts the manifest's key with "D"
    EXPECT_NO_THROW(f->integracoesDesfazerRomaneio(78300));
    EXPECT_EQ(webhook.Requests().size(), 2);
    // This is the body of the first case's request; the key 78300 appears in it as document
    // "ROM78300".
    const QByteArray corpo = webhook.Requests().value(0).body;
    EXPECT_TRUE(corpo.contains(R"("documento":"ROM78300")")) << corpo.constData();
}

TEST_F(Webhook, AnyOtherReplyIsRaisedWithThePrefix) {
    // The reply arrives normally and the refusal is in its status field, so the sender has to read
    // the body to notice it.
    webhook.Answer(fake::HttpAnswer::Body(R"({"status":"ERRO","message":"Produto 78301 sem cadastro"})"));
    try {
        f->integracoesDesfazerRomaneio(78300);
        ADD_FAILURE() << "nothing was raised";
    } catch (const data::Exception &e) {
        // The message is the fixed prefix, a carriage return and the reply's own message text.
        EXPECT_EQ(e.Message(), "Erro ao comunicar com o WebHooks \rProduto 78301 sem cadastro");
    }
    // A refusal is not retried: the one request remains the only one.
    EXPECT_EQ(webhook.Requests().size(), 1);
}

TEST_F(PassosExternos, TheMonitoringButtonAsksBeforeSendingAndDoesNothingWhileDisabled) {
    Romaneio(78101, 78001, {}, {{78101, "I"}});
    f->NFeMarcadas = {78101};
    // the button lies within the bar's two rows
    EXPECT_LE(f->BtnMonitoramento->Top() + f->BtnMonitoramento->Height(),
              f->BtnMonitoramento->Parent()->Height());
    // disabled: no question, nothing sent
    f->BtnMonitoramento->SetEnabled(false);
    // The handler is called directly, not through Click, so it must check the disabled state
    // itself before asking anything.
    f->BtnMonitoramentoClick(f->BtnMonitoramento);
    EXPECT_TRUE(dlg.Messages().empty());
    // the company sends its trips: enabled; "No" sends nothing
    f->lerIntegracoesEmpresa(1);
    ASSERT_TRUE(f->BtnMonitoramento->Enabled());
    EXPECT_TRUE(f->utilizaSistemaMonitoramento);
    EXPECT_FALSE(f->utilizaIntegracaoSafeTrace);
    // The answer is set before the click because the question is asked within the handler.
    dlg.Answer(mrNo);
    f->BtnMonitoramentoClick(f->BtnMonitoramento);
    EXPECT_EQ(Mensagens(), "Confirma o envio do XML Viagem para Monitoramento?");
    // No request of any kind may have gone out after "No", so the whole list is checked and not
    // just the imports.
    EXPECT_TRUE(servidor.Requests().isEmpty());
    dlg.Answer(mrYes);
    f->BtnMonitoramento->Click();
    EXPECT_EQ(Pedidos("ImportarViagem", "Identificador"), QList<qint64>({78101}));
    // another layout: the trips go through the trip-monitoring screen, the
    // button stays; no monitoring at all: it goes off
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'T' WHERE codigo_empresa = 1");
    f->lerIntegracoesEmpresa(1);
    EXPECT_TRUE(f->BtnMonitoramento->Enabled());
    // Under layout 'T' the button stays enabled while the flag for sending from this form goes off
    // and the other one goes on, so neither flag alone tells whether the button may be used.
    EXPECT_FALSE(f->utilizaSistemaMonitoramento);
    EXPECT_TRUE(f->utilizaMonitoramentoTrafegus);
    testdb::Exec("UPDATE vorna_ven.parametros SET utiliza_monitoramento_viagem = 0 WHERE codigo_empresa = 1");
    f->lerIntegracoesEmpresa(1);
    EXPECT_FALSE(f->BtnMonitoramento->Enabled());
}

} // namespace
