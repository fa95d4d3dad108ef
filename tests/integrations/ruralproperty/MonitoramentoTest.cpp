// The monitoring history tab against a scripted geo-monitoring service over
// TLS on 127.0.0.1: the newest request consulted or a new one filed (with the
// priority dialog), the rows written, the button's hint, the history
// reloaded also after an error, and the dialog's property selector.
#include "PropriedadeFixture.h"

#include "frame/U_Rotinas_Banco.h"
#include "integrations/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "support/FakeHttpServer.h"
#include "support/TestCa.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <map>

using namespace propriedadeteste;

namespace {

// Each test gets its own TLS server, and the rows written in SetUp lead the client to it.
// Historico sets the starting history and Responde the service's answers; a test then presses the
// monitoring button and compares the stored row, the screen and the requests the server saw. The
// certificate authority and the server's certificate are shared by the whole suite.
class Monitoramento : public PropriedadeFixture {
protected:
    static void SetUpTestSuite() {
        ca = new testca::TestCa;
        ASSERT_TRUE(ca->ok()) << ca->error().toStdString();
        ASSERT_TRUE(ca->Issue("smgeo", {"IP:127.0.0.1"}, &cert, &key)) << ca->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete ca;
        ca = nullptr;
    }
    void SetUp() override {
        PropriedadeFixture::SetUp();
        // Points the client at the test authority, without which it would have no reason to accept
        // the server's certificate. Both variables belong to the process, so TearDown unsets them.
        qputenv("ERP_INTEGRACAO_CA", ca->caFile().toUtf8());
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "3000");
        server = std::make_unique<fake::FakeHttpServer>();
        server->Start(cert, key);
        // The longest registered prefix of the request's path wins. With both /smgeo/solicitacao
        // and /smgeo/solicitacao/ registered, a request for /smgeo/solicitacao/345 gets the second
        // answer and one for /smgeo/solicitacao the first. The answer is copied out while the lock
        // is held, so Responde can replace the entry afterwards.
        server->Respond([this](const fake::SeenRequest &r) {
            QMutexLocker l(&mutex);
            const fake::HttpAnswer *melhor = nullptr;
            qsizetype tamanho = -1;
            for (const auto &[caminho, resposta] : respostas)
                if (r.path.startsWith(caminho) && caminho.size() > tamanho) {
                    melhor = &resposta;
                    tamanho = caminho.size();
                }
            // A path with no answer gets a 404 with an empty JSON object, so a test that forgets
            // one sees a service error and not a hang.
            return melhor ? *melhor : fake::HttpAnswer::Status(404, "{}", "application/json");
        });
        // The login comes before the first call of each exchange, so the tests expect the real
        // request at one position after the count they took.
        Responde("/smgeo/login", R"({"X-Token":"tok-1"})");
        // Resource rows carry the key of their api row, so they are deleted before it.
        for (const char *t : {"vorna_mat.integracao_log", "vorna_mat.integracao_recurso", "vorna_mat.integracao_api"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The address is read from the running server, so this row can only be written after
        // Start.
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                     " VALUES (30, 'SMGEO', $1, 'compras@frigorifico.test', 'segredo', 'frigorifico')",
                     {server->Url("/smgeo").toString()});
        // The four resources get ids 40 to 43. Filing and consulting a request share the path
        // /solicitacao and differ only in the resource name.
        int id = 40;
        for (const auto &[nome, caminho] : {std::pair{"autenticacao", "/login"}, {"solicitacao", "/solicitacao"},
                                            {"solicitacao_consulta", "/solicitacao"}, {"monitoramento", "/monitoramento"}})
            testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                         " nome_recurso, stored_procedure) VALUES ($1, 30, $2, $3)",
                         {id++, QString::fromLatin1(nome), QString::fromLatin1(caminho)});
        // Ties the purchase settings to api row 30. UN-01 comes back in the filed request as
        // unidade_origem.
        testdb::Exec("INSERT INTO vorna_pec.parametro_ordem_compra_gado VALUES (1, 30, 'UN-01')");
        testdb::Exec("INSERT INTO vorna_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj, id_integracao) VALUES"
                     " (1, 9001, '11222333000181', 9001)");
        testdb::Exec("UPDATE vorna_pec.propriedade_rural SET codigo_fazenda_integracao = 7001, id_integracao_vinculo = "
                     "8001 WHERE id_propriedade_rural = 701");
        // Order 61 links to property 701. History row 1 names only this order, so the screen has
        // to find it through the order and not through a property id.
        testdb::Exec("INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
                     "id_entidade_proprietario, id_propriedade_rural) VALUES (61, 1, 9001, 701)");
    }
    void TearDown() override {
        // The server goes first because its responder uses the mutex and the answers. Members are
        // destroyed in reverse order of declaration, so left to the destructor the server would
        // outlive both.
        server.reset();
        qunsetenv("ERP_INTEGRACAO_CA");
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
        PropriedadeFixture::TearDown();
    }
    // Replaces the earlier answer for the same path. Answers last until the test ends, so a case
    // in a loop that sets none still has those of the case before.
    void Responde(const QByteArray &caminho, const QByteArray &corpo) {
        QMutexLocker l(&mutex);
        respostas[caminho] = fake::HttpAnswer::Body(corpo, "application/json");
    }
    // The history's newest row: its request, state and monitoring.
    static void Historico(const QVariant &situacao) {
        testdb::Exec("DELETE FROM vorna_pec.ordem_compra_monitoramento");
        // an older answered request of purchase order 61, and one of another property
        testdb::Exec("INSERT INTO vorna_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
                     "id_ordem_compra_gado, id_solicitacao, situacao_solicitacao, id_monitoramento, "
                     "situacao_monitoramento) VALUES (1, 61, '300', 2, '70', 1), (2, NULL, '301', 0, NULL, 0)");
        // Row 2 belongs to property 702, so it must not show up in the history of 701 even though
        // its request is open.
        testdb::Exec("UPDATE vorna_pec.ordem_compra_monitoramento SET id_propriedade_rural = 702 WHERE "
                     "id_ordem_compra_monitoramento = 2");
        // An invalid value adds no row 5, and the newest entry is then the answered row 1.
        // Otherwise row 5 gets the given state, and a monitoring number only in state 2. The
        // parameter is used twice in the statement, so both uses are cast to the same type.
        if (situacao.isValid())
            testdb::Exec("INSERT INTO vorna_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
                         "id_propriedade_rural, id_solicitacao, situacao_solicitacao, id_monitoramento) VALUES "
                         "(5, 701, '345', $1::numeric, CASE WHEN $1::numeric = 2 THEN '87' END)",
                         {situacao});
        // The next id drawn from the sequence is 101. The tests look up the row written by the
        // screen under that number.
        testdb::Exec("SELECT setval('vorna_pec.sq_ordem_compra_monitoramento', 100)");
    }
    // The column list is pasted into the statement and only the id is bound, so pass column text
    // written in the test. With no such row the result is empty, and the callers' size check fails
    // before an index is used.
    static QVariantList Linha(const char *colunas, int id) {
        const auto r = testdb::Rows(QStringLiteral("SELECT %1 FROM vorna_pec.ordem_compra_monitoramento WHERE "
                                                   "id_ordem_compra_monitoramento = $1")
                                        .arg(QLatin1String(colunas)),
                                    {id});
        return r.isEmpty() ? QVariantList{} : r.first();
    }

    static inline testca::TestCa *ca = nullptr;
    static inline QString cert, key;
    std::unique_ptr<fake::FakeHttpServer> server;
    QMutex mutex;
    std::map<QByteArray, fake::HttpAnswer> respostas;
};

// The service sends most numbers as text, and the coordinates twice: with a decimal comma as text
// and as plain numbers. The consultation test expects id 88, state 1 and the biome in the history
// row.
const QByteArray kMonitoramento =
    R"([{"id":"88","situacao":"1","biomas":"Amazônia","latitude":"-3,1","longitude":"-52,2",)"
    R"("coordenadas_alteradas":"N","tipo_monitoramento":"Completo","data_monitoramento":"2026-12-20 08:00:00",)"
    R"("anotacoes":"Sem alertas","status":"Concluido","latitudeDecimal":-3.1,"longitudeDecimal":-52.2,)"
    R"("id_smba":"S-1","nao_teve_comercializacao":"0","data_cadastro_partida":"2026-12-19 07:30:00",)"
    R"("user_alteracao_partida":"ana","blockChainHash":"0xab","analise_cartografica_complemento":"ok",)"
    R"("analise_cartografica_parecer":"regular","parecer":"Liberado","PDF":"https:\/\/127.0.0.1\/smgeo\/88.pdf"}])";

} // namespace

// With the newest request in state 0 or 1 the button consults it and files nothing. In the first
// case request 345 goes from 0 to 2 and takes over monitoring 88 with its biome and end date; in
// the last the service knows nothing, so the row keeps state 0 and its empty columns.
TEST_F(Monitoramento, PendingRequestIsConsulted) {
    const struct {
        const char *caso;
        int situacao;
        QByteArray solicitacao, monitoramento;
        // An invalid value here means the column must be NULL afterwards.
        QVariant novaSituacao, mensagem, idMonitoramento, situacaoMonitoramento, bioma, conclusao;
        const char *dica;
    } casos[] = {
        {"open, answered", 0, R"([{"status_solicitacao":"2","data_conclusao":"2026-12-21 17:00:00"}])", kMonitoramento,
         "2", QVariant(), "88", "1", "Amazônia", "2026-12-21 17:00:00", "Solicitar Monitoramento"},
        {"under analysis, still", 1, R"([{"status_solicitacao":"1"}])", "[]", "1", "Monitoramento não localizado!",
         QVariant(), QVariant(), QVariant(), QVariant(), "Consultar Monitoramento"},
        {"closed with an opinion", 1, R"([{"status_solicitacao":"3","parecer":"CAR cancelado"}])", "[]", "3",
         "CAR cancelado", QVariant(), QVariant(), QVariant(), QVariant(), "Consultar Monitoramento"},
        {"unknown at the service: nothing changes", 0, "[]", "[]", "0", QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), "Consultar Monitoramento"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Historico(c.situacao);
        Responde("/smgeo/solicitacao/", c.solicitacao);
        Responde("/smgeo/monitoramento/", c.monitoramento);
        // The server lives through all the cases, so each one counts from the requests already
        // made.
        const qsizetype antes = server->Requests().size();
        int dialogos = 0;
        dialogo = [&](TCustomForm *form) {
            if (dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento *>(form)) ++dialogos;
        };
        Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
            data::TQuery *h = f->Q_Monitoramento.get();
            // These are rows 5 and 1; row 2 belongs to 702.
            EXPECT_EQ(h->RecordCount(), 2); // its own and its purchase order's, not the other property's
            EXPECT_EQ(f->btnIntegracaoNicePlanet->Hint(), "Consultar Monitoramento");
            dlg.ClearMessages();
            EXPECT_TRUE(Clica(f->btnIntegracaoNicePlanet)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(dialogos, 0);
            ASSERT_FALSE(dlg.Messages().empty()); // the client tells the outcome
            // Only the answered request turns the hint to a new request. States 0, 1 and 3 leave
            // it on consulting.
            EXPECT_EQ(f->btnIntegracaoNicePlanet->Hint(), QString::fromUtf8(c.dica));
            EXPECT_EQ(h->State(), data::TDataSetState::dsBrowse);
            EXPECT_FALSE(h->UpdatesPending());
            // The history lists the newest first, so after the reload row 5 must still lead row 1.
            h->First();
            EXPECT_EQ(h->FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").AsInteger(), 5);
        });
        const auto r = Linha("situacao_solicitacao, mensagem, id_monitoramento, situacao_monitoramento, bioma, "
                             "to_char(data_conclusao, 'YYYY-MM-DD HH24:MI:SS'), id_solicitacao, link_pdf_resultado", 5);
        ASSERT_EQ(r.size(), 8);
        EXPECT_EQ(r[0], c.novaSituacao.toString());
        EXPECT_EQ(r[1], c.mensagem);
        EXPECT_EQ(r[2], c.idMonitoramento);
        EXPECT_EQ(r[3], c.situacaoMonitoramento);
        EXPECT_EQ(r[4], c.bioma);
        EXPECT_EQ(r[5], c.conclusao);
        EXPECT_EQ(r[6], "345");
        const auto reqs = server->Requests();
        ASSERT_GE(reqs.size(), antes + 2);
        // The request at the old count is the login. The next one must ask for 345, the number
        // stored in the history row.
        EXPECT_TRUE(reqs[antes + 1].path.startsWith("/smgeo/solicitacao/345")) << reqs[antes + 1].path.toStdString();
    }
}

// An empty history or a newest request in state 2 or 3 makes the button open the priority dialog.
// Confirming files a request and adds a row; cancelling leaves both the service and the table
// alone.
TEST_F(Monitoramento, NewRequestAfterTheDialog) {
    const struct {
        const char *caso;
        QVariant situacao; // the newest row's; invalid: an empty history
        bool confirma, urgente;
        QByteArray resposta;
        // For an answered history the two rows 1 and 5 become 3 once a request is filed. A refusal
        // by the service also gives 3, because it is stored as a row with state 3, the service's
        // message and no request number.
        int linhas; // the property's rows afterwards
        QVariant idSolicitacao, novaSituacao, mensagem;
        const char *dica;
    } casos[] = {
        {"empty history, cancelled", QVariant(), false, false, {}, 0, {}, {}, {}, "Solicitar Monitoramento"},
        {"empty history, filed", QVariant(), true, true,
         R"({"error":false,"insert_id":346,"status_solicitacao":"0","status":"Ativa"})", 1, "346", "0", QVariant(),
         "Consultar Monitoramento"},
        {"answered, filed", 2, true, false,
         R"({"error":false,"insert_id":347,"status_solicitacao":"1","status":"Ativa"})", 3, "347", "1", QVariant(),
         "Consultar Monitoramento"},
        {"closed, refused by the service", 3, true, false, R"({"error":true,"message":"Propriedade embargada"})", 3,
         QVariant(), "3", "Propriedade embargada", "Consultar Monitoramento"},
        {"answered, cancelled", 2, false, false, {}, 2, {}, {}, {}, "Solicitar Monitoramento"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Historico(c.situacao);
        // Historico writes the row of order 61 in every case, so a truly empty history needs it
        // deleted again. The row of property 702 stays and must not count.
        if (!c.situacao.isValid()) testdb::Exec("DELETE FROM vorna_pec.ordem_compra_monitoramento WHERE id_ordem_compra_gado = 61");
        if (!c.resposta.isEmpty()) Responde("/smgeo/solicitacao", c.resposta);
        const qsizetype antes = server->Requests().size();
        // Starts as true so that the check for a hidden selector can only pass if the dialog
        // really opened and reported it.
        bool visivel = true;
        QVariant mostrada;
        dialogo = [&](TCustomForm *form) {
            auto *p = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento *>(form);
            if (!p) return;
            EXPECT_EQ(p->Caption(), "Prioridade Solicitação Monitoramento");
            EXPECT_EQ(p->rgPrioridade->ItemIndex(), 0);
            EXPECT_TRUE(p->memoObservacao->Text().isEmpty());
            // Read while the dialog is open and kept for the checks that follow the screen's
            // close.
            visivel = p->pnlPropriedade->Visible();
            mostrada = p->cbPropriedade->KeyValue();
            if (!c.confirma) {
                EXPECT_TRUE(Clica(p->B_Sair));
                return;
            }
            // The position in the group is what the service receives: 1 for urgent, 0 otherwise.
            p->rgPrioridade->SetItemIndex(c.urgente ? 1 : 0);
            p->memoObservacao->SetText("Lote de 30 bois");
            EXPECT_TRUE(Clica(p->btnSolicitar));
        };
        Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
            dlg.ClearMessages();
            EXPECT_TRUE(Clica(f->btnIntegracaoNicePlanet)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(f->btnIntegracaoNicePlanet->Hint(), QString::fromUtf8(c.dica));
            EXPECT_EQ(f->Q_Monitoramento->RecordCount(), c.linhas);
            // A cancelled dialog must stay silent, while a filed or refused request reports its
            // outcome.
            EXPECT_EQ(dlg.Messages().empty(), !c.confirma) << dlg.Texts().join(" | ").toStdString();
        });
        // the selector shows the screen's own property, hidden
        EXPECT_FALSE(visivel);
        EXPECT_EQ(mostrada.toInt(), 701);
        const auto reqs = server->Requests();
        if (!c.confirma) {
            // Cancelling sends nothing at all, not even a login.
            EXPECT_EQ(reqs.size(), antes);
            continue;
        }
        ASSERT_GE(reqs.size(), antes + 2);
        const QJsonObject corpo = QJsonDocument::fromJson(reqs.last().body).object();
        EXPECT_EQ(reqs.last().path, "/smgeo/solicitacao");
        EXPECT_EQ(corpo.value("prioridade").toString(), c.urgente ? "1" : "0");
        EXPECT_EQ(corpo.value("observacoes").toString(), "Lote de 30 bois");
        EXPECT_EQ(corpo.value("unidade_origem").toString(), "UN-01");
        // Historico reset the sequence to 100 and each confirmed case inserts one row, so the new
        // row is 101 every time.
        const auto r = Linha("id_solicitacao, situacao_solicitacao, mensagem, usuario_solicitacao, id_propriedade_rural, "
                             "id_ordem_compra_gado, data_solicitacao IS NOT NULL, id_monitoramento, data_conclusao",
                             101);
        ASSERT_EQ(r.size(), 9);
        EXPECT_EQ(r[0], c.idSolicitacao);
        EXPECT_EQ(r[1], c.novaSituacao.toString());
        EXPECT_EQ(r[2], c.mensagem);
        EXPECT_EQ(r[3], "OPERADOR");
        EXPECT_EQ(r[4], "701");
        // The request was filed from the property's screen, so the row names property 701 and no
        // purchase order.
        EXPECT_EQ(r[5], QVariant());
        EXPECT_EQ(r[6], "t");
        EXPECT_EQ(r[7], QVariant());
        EXPECT_EQ(r[8], QVariant());
    }
}

// The service accepts request 348, but a trigger refuses the history row. The error must reach the
// user, and the screen must come back with the stored history, nothing pending and no open
// transaction.
TEST_F(Monitoramento, HistoryReloadedAfterAnError) {
    // Leaves only the answered row 1, so the button files a new request and the failing insert is
    // reached.
    Historico(QVariant());
    Responde("/smgeo/solicitacao", R"({"error":false,"insert_id":348,"status_solicitacao":"0"})");
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_pec.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "RAISE EXCEPTION 'histórico bloqueado'; END $$");
    testdb::Exec("CREATE TRIGGER teste_recusa BEFORE INSERT ON vorna_pec.ordem_compra_monitoramento FOR EACH ROW "
                 "EXECUTE FUNCTION vorna_pec.teste_recusa()");
    dialogo = [&](TCustomForm *form) {
        if (auto *p = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento *>(form)) Clica(p->btnSolicitar);
    };
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        EXPECT_FALSE(Clica(f->btnIntegracaoNicePlanet));
        EXPECT_TRUE(dlg.Texts().join(" ").contains("histórico bloqueado")) << dlg.Texts().join(" | ").toStdString();
        data::TQuery *h = f->Q_Monitoramento.get();
        EXPECT_EQ(h->State(), data::TDataSetState::dsBrowse);
        EXPECT_FALSE(h->UpdatesPending());
        // This is row 1; the refused row must not linger in the grid.
        EXPECT_EQ(h->RecordCount(), 1);
        EXPECT_EQ(f->btnIntegracaoNicePlanet->Hint(), "Solicitar Monitoramento");
        EXPECT_FALSE(f->MainTable->Database()->InTransaction());
    });
    // The trigger sits on a table the other tests insert into, so it has to go before they run.
    testdb::Exec("DROP TRIGGER teste_recusa ON vorna_pec.ordem_compra_monitoramento");
}

// The selector's panel is hidden for no key or one key and shown for two. With 702 and 703 the
// preselected property is 703, although 702 was added first: FAZENDA GAMA comes before SÍTIO BETA
// by name.
TEST_F(Monitoramento, SelectorShowsOnlyForMoreThanOneProperty) {
    testdb::Exec("INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao) VALUES (702, 'SÍTIO BETA'), "
                 "(703, 'FAZENDA GAMA')");
    // One form serves all three cases, so each ShowModal has to rebuild the selector from the
    // current key list and not from the last showing.
    auto *p = new TF_OrdemCompraDetalhePrioridadeMonitoramento(nullptr);
    const struct {
        QList<int> chaves;
        bool visivel;
        QVariant primeira;
    } casos[] = {{{}, false, QVariant()}, {{702}, false, 702}, {{702, 703}, true, 703}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chaves.size());
        // The key list outlives a case, so it is emptied first; otherwise the keys of the case
        // before would add to this one.
        LimpaClausulaIn(TF_OrdemCompraDetalhePrioridadeMonitoramento::kListaPropriedades);
        for (int k : c.chaves) InsereClausulaIn(TF_OrdemCompraDetalhePrioridadeMonitoramento::kListaPropriedades, k);
        // Starts as the opposite of the expected value, so the check fails if the dialog is not
        // shown.
        bool visivel = !c.visivel;
        dlg.OnModal = [&](TCustomForm *) {
            visivel = p->pnlPropriedade->Visible();
            EXPECT_EQ(p->cbPropriedade->KeyValue().toString(), c.primeira.toString());
            // A typed note must not count as a confirmation when the user leaves without
            // requesting.
            p->memoObservacao->SetText("x");
            Clica(p->B_Sair);
        };
        p->ShowModal();
        EXPECT_EQ(visivel, c.visivel);
        EXPECT_FALSE(p->vConfirmaSolicitacao);
    }
    // The handler refers to variables of the loop that no longer exist here, so it is removed
    // before the form is freed.
    dlg.OnModal = nullptr;
    p->Free();
}
