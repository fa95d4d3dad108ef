// The Ravex route import ("Processa Retorno") against the service's fake:
// the window read from the resource's pointer, each route a new manifest of
// company 1 for the vehicle of its plate with the orders that pass the
// checks; an empty window; an unregistered plate; orders failing a check;
// a failed request; a re-run over routes already imported.
#include "integrations/tripmonitor/MonitoramentoFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

using monitoramentotest::kSenha;

// The same moment as the pointer '27/12/2026 08:00:00' stored in SetUp, and the two must change
// together. Routes are placed relative to it: the window runs for one day, so an offset of some
// hours is inside it and a full day is not.
const QDateTime kInicio(QDate(2026, 12, 27), QTime(8, 0, 0));

// A route as the service writes it. The id and the metres are QJsonValue because they can arrive
// as a number or as text, 9001 or "R-9002". The vehicle has an "id" of its own, 555, which must
// not be taken for the route's.
QJsonObject Rota(const QJsonValue &id, const QJsonValue &metros, const QString &placa) {
    return QJsonObject{{"id", id}, {"distanciaAjustadaemMetros", metros},
                       {"veiculo", QJsonObject{{"id", 555}, {"Placa", placa}}}};
}

// An order of a route; its number and loading order sit one level down, under "pedido". The
// loading order may be null.
QJsonObject Item(qint64 pedido, const QJsonValue &ordem) {
    return QJsonObject{{"pedido", QJsonObject{{"numero", pedido}, {"ordemCarregamento", ordem}}}};
}

// The seeded orders stand for one case each, so a test picks its outcome by order number: 711, 712
// and 713 can be linked, 714 belongs to company 2, and 715 and 716 have a state that is refused.
// Each test gives the fake its routes and clicks the button on a fresh screen.
class RavexRetorno : public monitoramentotest::MonitoramentoFixture {
protected:
    void SetUp() override {
        // The tests compare absolute row counts, so rows left in these tables by an earlier test
        // would break them.
        for (const char *t : {"vorna_ven.retorno_roteirizador", "vorna_ven.retorno_roteirizador_pedido",
                              "vorna_ven.retorno_roteirizador_inconsis"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        MonitoramentoFixture::SetUp();
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (60, 'Ravex', $1, 'rv-user', $2)",
                     {server->Url("/ravex").toString(), QString::fromLatin1(kSenha)});
        // Only 'obterRotas' has a pointer: it holds the start of the next window as text. Its path
        // ends in '?' because the two ends of the window are appended as query parameters.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure, ponteiro_integracao) VALUES"
                     " (61, 60, 'Authenticate', '/token', NULL),"
                     " (62, 60, 'obterRotas', '/rotas?', '27/12/2026 08:00:00'),"
                     " (63, 60, 'obterItensRota', '/rotas/:id_rota/itens', NULL)");
        // The '3' is expected again as the freight mode of each new manifest.
        testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X', id_api_ravex = 60, frete_padrao = '3'"
                     " WHERE codigo_empresa = 1");
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES"
                     " (711, 1, 'A'), (712, 1, NULL), (713, 1, 'F'), (714, 2, NULL), (715, 1, 'C'), (716, 1, 'R')");
        // the only other vehicle of the plate is out of use
        testdb::Exec("INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, ativo_inativo)"
                     " VALUES (71, 'TRUCK ANTIGO', 'ABC-1D23', '01', 'I'), (72, 'TRUCK VELHO', 'ZZZ 9999', '01', 'I')");
        NovaTela();
    }
    // The raw text of the pointer. Each test compares it to see whether the same window would be
    // read again.
    static QString Ponteiro() {
        return testdb::Scalar("SELECT ponteiro_integracao FROM vorna_mat.integracao_recurso"
                              " WHERE id_integracao_recurso = 62")
            .toString();
    }
    // Log rows but the token's: resource and identifier.
    static QStringList Resumo() {
        QStringList l;
        // Row 61 is the login, which is logged only when a token is requested; leaving it out
        // keeps the expected list the same either way.
        for (const auto &r : Log())
            if (r[0].toString() != "61") l << r[0].toString() + " " + r[1].toString();
        return l;
    }
    // The table name is put into the statement's text because SQL cannot bind a name as a
    // parameter; only pass literals.
    static qint64 Contagem(const char *tabela) {
        return testdb::Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).toLongLong();
    }
    // Orders 711 to 713: their manifest's route id, else their manifest ("-" when on none).
    static QStringList Vinculos() {
        QStringList l;
        // The left join keeps orders that are on no manifest, so there are three entries in order
        // of number. With 713 on manifest 790, which has no route id, and the others free, the
        // result is "-", "-", "790".
        for (const auto &r : testdb::Rows("SELECT COALESCE(r.id_integracao_ravex, p.sequencial_romaneio::text, '-')"
                                          " FROM vorna_ven.pedido p"
                                          " LEFT JOIN vorna_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio"
                                          " WHERE p.sequencial_pedido BETWEEN 711 AND 713 ORDER BY p.sequencial_pedido"))
            l << r[0].toString();
        return l;
    }
    // The new screen starts with an empty memo, so Linhas() holds this run's lines only.
    void ProcessaRetorno() {
        NovaTela();
        form->btnProcessaRetornoClick(nullptr);
    }
};

TEST_F(RavexRetorno, TwoRoutesBecomeTwoManifestsWithTheirOrders) {
    // a nested "id" met before the route's own is not the route's id
    QJsonObject primeira = Rota(9001, 152340, "ABC-1D23");
    // QJsonObject writes its keys in sorted order, so "base" with its id 4242 comes before the
    // route's own "id" in the text sent. A search for the first "id" would pick the wrong one.
    primeira.insert("base", QJsonObject{{"id", 4242}});
    ravex.Rota(kInicio.addSecs(3600), primeira, QJsonArray{Item(711, 2), Item(712, QJsonValue::Null)});
    // The second route takes the other forms: a text id, metres as text and a plate with a space.
    // It still has to find the vehicle registered with a hyphen.
    ravex.Rota(kInicio.addSecs(7200), Rota("R-9002", "20500.5", "ABC 1D23"), QJsonArray{Item(713, 1)});
    // outside the window
    ravex.Rota(kInicio.addDays(1), Rota(9003, 1000, "ABC1D23"), QJsonArray{Item(716, 1)});
    ProcessaRetorno();

    // Two lines for the window, then three per route; there is no line per order when an order
    // passes.
    EXPECT_EQ(Linhas(), (QStringList{"Localizando Rotas", "Rotas Localizadas", "Iniciando Roteirização",
                                     "Localizando Ítens Rotas...", "Roteirização id: 9001 concluída...",
                                     "Iniciando Roteirização", "Localizando Ítens Rotas...",
                                     "Roteirização id: R-9002 concluída..."}));
    // the window's ends as UTC instants, percent-encoded in the address
    const auto pedidos = server->Requests();
    // This points into the local copy in pedidos, so that copy has to stay alive as long as the
    // pointer is used.
    const fake::SeenRequest *rotas = nullptr;
    for (const auto &r : pedidos)
        if (r.path.contains("/rotas?")) rotas = &r;
    ASSERT_NE(rotas, nullptr);
    EXPECT_TRUE(rotas->path.contains("%3A")) << rotas->path.toStdString();
    const QUrlQuery consulta(QString::fromLatin1(rotas->path.mid(rotas->path.indexOf('?') + 1)));
    // The value is decoded before it is compared: %3A becomes ':' again. With a local zone three
    // hours behind UTC, 08:00 is expected as 2026-12-27T11:00:00.000Z.
    EXPECT_EQ(consulta.queryItemValue("pDataInicial", QUrl::FullyDecoded),
              kInicio.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    EXPECT_EQ(consulta.queryItemValue("pDataFinal", QUrl::FullyDecoded),
              kInicio.addDays(1).toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));

    // Manifest 700 was there before the import and is left out. The last column asks whether a
    // manifest belongs to the newest import record: false for the first and true for the second
    // means each route has a record of its own.
    const auto manifestos = testdb::Rows(
        "SELECT id_integracao_ravex, codigo_empresa, codigo_veiculo, km_final, liberado, tipo_transporte,"
        " local_expedicao, frete, codigo_modalidade_frete, exportacao, valor_pedagio, usuario_visto IS NOT NULL,"
        " id_retorno_roteirizador = (SELECT max(id_retorno_roteirizador) FROM vorna_ven.retorno_roteirizador)"
        " FROM vorna_ven.romaneio WHERE sequencial_romaneio <> 700 ORDER BY sequencial_romaneio");
    ASSERT_EQ(manifestos.size(), 2);
    // Metres become kilometres with two decimals: 152340 gives 152.34 and 20500.5 gives 20.50.
    // Both plates lead to vehicle 70, not to 71, which has the same plate but is inactive.
    const QStringList esperados[] = {{"9001", "1", "70", "152.34", "1", "PR", "L", "E", "3", "0", "0.00", "t", "f"},
                                     {"R-9002", "1", "70", "20.50", "1", "PR", "L", "E", "3", "0", "0.00", "t", "t"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QStringList lidos;
        for (const QVariant &v : manifestos[i]) lidos << v.toString();
        EXPECT_EQ(lidos, esperados[i]);
    }
    EXPECT_EQ(Vinculos(), (QStringList{"9001", "9001", "R-9002"}));
    // the plate as the service wrote it; the null loading order repeats the one before
    EXPECT_EQ(testdb::Rows("SELECT sequencial_pedido, ordem_carregamento, placa FROM"
                           " vorna_ven.retorno_roteirizador_pedido ORDER BY id_retorno_roteirizador_pedido"),
              (QList<QVariantList>{{"711", "2", "ABC-1D23"}, {"712", "2", "ABC-1D23"}, {"713", "1", "ABC 1D23"}}));
    EXPECT_EQ(testdb::Rows("SELECT codigo_empresa, nome_arquivo, situacao FROM vorna_ven.retorno_roteirizador"),
              (QList<QVariantList>{{"1", "Retorno Integração RAVEX", "F"}, {"1", "Retorno Integração RAVEX", "F"}}));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_ven.pedido WHERE sequencial_pedido IN (711, 712, 713)"
                             " AND usuario_inclusao_romaneio IS NOT NULL AND data_inclusao_romaneio IS NOT NULL")
                  .toInt(),
              3);
    // One row for each linked order, then a single closing row for the whole import, which names
    // the last route only.
    EXPECT_EQ(Resumo(), (QStringList{"63 Atualização de Ítens Rotas Concluído INCLUSÃO",
                                     "63 Atualização de Ítens Rotas Concluído INCLUSÃO",
                                     "63 Atualização de Ítens Rotas Concluído INCLUSÃO",
                                     "62 Roteirização id: R-9002 concluída... INCLUSÃO"}));
    // the next window starts where this one ended
    EXPECT_EQ(Ponteiro(), "28/12/2026 08:00:00");

    // the same window again: every order is already on a manifest; nothing new, the pointer kept
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = '27/12/2026 08:00:00'"
                 " WHERE id_integracao_recurso = 62");
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");
    ProcessaRetorno();
    // The first four lines are the usual start, up to the item lookup. Both orders of route 9001
    // are then reported, 711 and 712, and the size of 6 below shows that the second route is not
    // begun.
    EXPECT_EQ(Linhas().mid(4, 2), (QStringList{"Pedido já está vinculado a um romaneio",
                                               "Pedido já está vinculado a um romaneio"}));
    EXPECT_EQ(Linhas().size(), 6);
    // Manifest 700 and the two of the first run.
    EXPECT_EQ(Contagem("vorna_ven.romaneio"), 3);
    EXPECT_EQ(Contagem("vorna_ven.retorno_roteirizador"), 2);
    EXPECT_EQ(Resumo(), (QStringList{"63 Atualização de Ítens Rotas Pendente INCLUSÃO",
                                     "63 Atualização de Ítens Rotas Pendente INCLUSÃO"}));
    EXPECT_EQ(Ponteiro(), "27/12/2026 08:00:00");
}

TEST_F(RavexRetorno, AnEmptyWindowIsLoggedAndMovesThePointer) {
    // a window ending after now moves the pointer to now
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = '28/12/2026 06:00:00'"
                 " WHERE id_integracao_recurso = 62");
    // ProcessaRetorno() is not used here: it would make another screen after this one and lose the
    // route id set next.
    NovaTela();
    form->vIdRota = "R-5";
    form->btnProcessaRetornoClick(nullptr);
    EXPECT_EQ(Linhas(), (QStringList{"Localizando Rotas", "Nenhuma Roteirização Disponível..."}));
    // With no route read, the closing row still names the id the screen held, R-5.
    EXPECT_EQ(Resumo(), QStringList{"62 Roteirização id: R-5 concluída... INCLUSÃO"});
    EXPECT_EQ(Log().last()[3].toString(), "Integração Concluida");
    EXPECT_EQ(Log().last()[5].toString(), "{}");
    // The window would end on 29/12 at 06:00, which is later than the test's now, 28/12 at 10:00,
    // so the pointer stops at now. A pointer in the future would skip routes created in between.
    EXPECT_EQ(Ponteiro(), "28/12/2026 10:00:00");
}

TEST_F(RavexRetorno, AnUnregisteredPlateKeepsItsInconsistencyAndEndsTheImport) {
    // Vehicle 72 has this plate but is inactive, which counts as not registered. The second route
    // is valid and shows that the import ends at the first failure.
    ravex.Rota(kInicio.addSecs(60), Rota(9001, 1000, "ZZZ-9999"), QJsonArray{Item(711, 1)});
    ravex.Rota(kInicio.addSecs(120), Rota(9002, 1000, "ABC-1D23"), QJsonArray{Item(712, 1)});
    ProcessaRetorno();
    const QStringList linhas = Linhas();
    EXPECT_EQ(linhas.mid(0, 5), (QStringList{"Localizando Rotas", "Rotas Localizadas", "Iniciando Roteirização",
                                             "Atenção! Veículo não cadastrado, verifique no console de integração",
                                             "Atenção! Falha na Atualização de Rotas"}));
    EXPECT_EQ(form->vRecurso, "obterRotas");
    EXPECT_EQ(form->vIdentificador, "Atualização de Rotas Pendente");
    // The inconsistency row outlives the route: it carries the manifest number the screen holds,
    // though no such manifest is stored. The order is 0 because the vehicle fails before any order
    // is looked at.
    EXPECT_EQ(testdb::Rows("SELECT sequencial_romaneio = $1, descricao_inconsistencia, codigo_empresa,"
                           " sequencial_pedido, placa, data_importacao IS NOT NULL"
                           " FROM vorna_ven.retorno_roteirizador_inconsis",
                           {form->vSequencialRomaneio}),
              (QList<QVariantList>{{"t", "Veículo não cadastrado.", "1", "0", "ZZZ-9999", "t"}}));
    EXPECT_EQ(Contagem("vorna_ven.romaneio"), 1);
    EXPECT_EQ(Contagem("vorna_ven.retorno_roteirizador"), 0);
    EXPECT_EQ(Vinculos(), (QStringList{"-", "-", "-"}));
    // The pointer stays, so the next run reads both routes again.
    EXPECT_EQ(Ponteiro(), "27/12/2026 08:00:00");
    // the button's pending row
    EXPECT_EQ(Resumo(), QStringList{"62 Atualização de Rotas Pendente INCLUSÃO"});
}

TEST_F(RavexRetorno, AnOrderFailingACheckLeavesNoOrderOfItsRouteLinked) {
    // Manifest 790 has no Ravex id, so Vinculos() shows its number for 713.
    testdb::Exec("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (790, 1)");
    testdb::Exec("UPDATE vorna_ven.pedido SET sequencial_romaneio = 790 WHERE sequencial_pedido = 713");
    // 799 does not exist and gives the same message as 714, an order of another company. 'R' on
    // 716 is refused with the same text as 'C' on 715.
    const struct {
        qint64 pedido;
        const char *linha;
    } casos[] = {{714, "Pedido não é da empresa corrente"},
                 {799, "Pedido não é da empresa corrente"},
                 {713, "Pedido já está vinculado a um romaneio"},
                 {715, "Pedido cancelado"},
                 {716, "Pedido cancelado"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pedido);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // SetUp runs once for the whole test, so each round clears the log and the fake's routes
        // itself; otherwise the rows and routes of earlier cases would add up.
        ravex.Reinicia();
        // the first order passes, the second fails: the route is stored whole or not at all
        ravex.Rota(kInicio.addSecs(60), Rota(9001, 1000, "ABC1D23"), QJsonArray{Item(711, 1), Item(c.pedido, 2)});
        // Order 712 has nothing against it, so its "-" below shows that the route after the failed
        // one is not imported.
        ravex.Rota(kInicio.addSecs(120), Rota(9002, 1000, "ABC1D23"), QJsonArray{Item(712, 1)});
        ProcessaRetorno();
        // Everything from the fourth line to the end is compared, so a further line, such as the
        // start of the second route, would fail the test.
        EXPECT_EQ(Linhas().mid(3), (QStringList{"Localizando Ítens Rotas...", c.linha}));
        EXPECT_EQ(Vinculos(), (QStringList{"-", "-", "790"}));
        // Manifests 700 and 790: the route's own is not kept, and 711, which had passed, is free
        // again.
        EXPECT_EQ(Contagem("vorna_ven.romaneio"), 2);
        EXPECT_EQ(Contagem("vorna_ven.retorno_roteirizador"), 0);
        EXPECT_EQ(Contagem("vorna_ven.retorno_roteirizador_pedido"), 0);
        EXPECT_EQ(Resumo(), QStringList{"63 Atualização de Ítens Rotas Pendente INCLUSÃO"});
        EXPECT_EQ(Ponteiro(), "27/12/2026 08:00:00");
    }
}

TEST_F(RavexRetorno, AFailedRequestRollsTheRouteBackAndKeepsThePointer) {
    ravex.Rota(kInicio.addSecs(60), Rota(9001, 1000, "ABC1D23"), QJsonArray{Item(711, 1)});
    // The refusal comes with HTTP 200, so it has to be recognised by "success" in the body. Only
    // the item request is scripted; the route list is answered as usual.
    Roteiro("/rotas/9001/itens", 200, R"({"success":"false","message":"Rota bloqueada"})");
    ProcessaRetorno();
    // One failure gives two lines: the item request's own, with the raw reply, and then the one
    // that ends the import.
    EXPECT_EQ(Linhas().mid(3, 3),
              (QStringList{"Localizando Ítens Rotas...",
                           R"(Atenção! Falha na Atualização de Ítens Rotas - {"success":"false","message":"Rota )"
                           R"(bloqueada"}, verifique no console de integração)",
                           "Atenção! Falha na Atualização de Rotas"}));
    EXPECT_EQ(Contagem("vorna_ven.romaneio"), 1);
    EXPECT_EQ(Contagem("vorna_ven.retorno_roteirizador"), 0);
    EXPECT_EQ(Vinculos(), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(Ponteiro(), "27/12/2026 08:00:00");

    // the routes refused: nothing read, the pointer kept
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET stored_procedure = '/rotas-fora?'"
                 " WHERE id_integracao_recurso = 62");
    ProcessaRetorno();
    // "Rotas Localizadas" is missing here: the request for the list itself fails with 404, before
    // any route is opened.
    EXPECT_EQ(Linhas().mid(0, 2), (QStringList{"Localizando Rotas", "Atenção! Falha na Atualização de Rotas"}));
    EXPECT_EQ(form->vStatusCode, 404);
    EXPECT_EQ(Ponteiro(), "27/12/2026 08:00:00");
}

} // namespace
