// The manager's session and status against the fake middleware: the six
// refusals and the cookie, each transport outcome of a status request, the
// MDF-e and NF-e mode changes, that the password shows nowhere, and the
// trip-monitoring lines taken into its log while it is visible.
#include "EdocFixture.h"

#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "support/TestCa.h"

using namespace edocteste;
using namespace ui;

namespace {

// An empty subclass so that the tests below report under their own suite name. GoogleTest builds a
// new fixture for each test, so the form, the dialogs and the middleware are not carried from one
// test to the next.
class Manager : public EdocFixture {};

// The full cookie text expected for the company's own CNPJ. The values go out raw, so the space in
// "GRUPO 1" is not percent-encoded, and the password is part of it.
const QString kCookie = QStringLiteral("ManagerAPIWeb=cnpj=12457836000107&grupo=GRUPO 1&usuario=edoc&senha=") + kSenha +
                        QLatin1Char(';');

} // namespace

TEST_F(Manager, SixRefusalsInOrderThenTheSessionAndItsCookie) {
    // The array order is the order in which the settings must be checked, because the loop walks
    // it backwards and expects the first blank one to be named.
    struct Caso {
        const char *coluna;
        QString mensagem;
    } casos[] = {
        {"edoc_host", "Atenção! Host não configurado!"},
        {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},
        {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {"edoc_senha", "Atenção! Senha não configurada!"},
        {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    // each blank setting, with every one after it blank too, names itself
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(casos[i].coluna);
        // The column name is spliced into the text because an identifier cannot be a bound
        // parameter. Nothing is restored between rounds, so the blanks pile up: at i = 3 the user,
        // password and delimiter are all NULL, and the message must name the user.
        testdb::Exec(QStringLiteral("UPDATE vorna_nfe.parametros SET %1 = NULL").arg(QLatin1String(casos[i].coluna)));
        dlg.ClearMessages();
        EXPECT_FALSE(f->configurarManager(QVariant()));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text,
                  QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                      casos[i].mensagem);
        EXPECT_EQ(dlg.Last().caption, "Gerenciador e-Doc");
        // The same refusal through the other entry point raises instead of opening a box. It runs
        // after the box checks, so it cannot disturb the message count.
        EXPECT_THROW(f->configurarManagerOuFalha(QVariant()), data::Exception);
    }
    // Fills all six settings again after the loop has blanked them. The host is stored with blanks
    // around it, and the URL checked below has none, so it must be trimmed on the way.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_host = '  127.0.0.1 ', edoc_porta = $1, edoc_grupo = 'GRUPO 1',"
                 " edoc_usuario = 'edoc', edoc_senha = $2, edoc_delimitador = '|'",
                 {middleware.port(), kSenha});
    dlg.ClearMessages();
    ASSERT_TRUE(f->configurarManager(QVariant()));
    EXPECT_TRUE(dlg.Messages().empty());
    EXPECT_EQ(f->ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(middleware.port()));
    EXPECT_EQ(f->delimitador(), "|");
    f->ConsultaFormaEmissaoNFE();
    // Exactly one request, so neither the refusals nor the successful configuration contacted the
    // middleware. The cookie can only be seen once a query is sent.
    ASSERT_EQ(middleware.Pedidos().size(), 1);
    EXPECT_EQ(QString::fromUtf8(middleware.Pedidos()[0].cookie), kCookie);
    // a CNPJ given replaces the company's
    ASSERT_TRUE(f->configurarManager(QStringLiteral("11444777000161")));
    f->ConsultaFormaEmissaoNFE();
    EXPECT_EQ(QString::fromUtf8(middleware.Pedidos().last().cookie),
              QString(kCookie).replace("12457836000107", "11444777000161"));
    // no row at all: the first refusal
    testdb::Exec("DELETE FROM vorna_nfe.parametros");
    EXPECT_FALSE(f->configurarManager(QVariant()));
    EXPECT_TRUE(dlg.Last().text.endsWith("Atenção! Host não configurado!"));
}

TEST_F(Manager, HttpsWhenTheSchemeSettingSaysSoVerifiedByTheCaFile) {
    testca::TestCa ca;
    ASSERT_TRUE(ca.ok()) << ca.error().toStdString();
    QString cert, key;
    // The certificate is issued for the DNS name localhost, which is why the host setting below is
    // changed from the loopback address to that name.
    ASSERT_TRUE(ca.Issue("localhost", {"DNS:localhost"}, &cert, &key)) << ca.error().toStdString();
    fake::FakeEdocMiddleware seguro;
    seguro.LoadFixtures(fake::EdocFixtures());
    seguro.Start(cert, key);
    // Scheme and CA come from the environment, but host and port still come from the table, so
    // both have to be in place before the session is configured.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_host = 'localhost', edoc_porta = $1", {seguro.port()});
    qputenv("ERP_EDOC_ESQUEMA", "https");
    qputenv("ERP_EDOC_CA", ca.caFile().toUtf8());
    ASSERT_TRUE(f->configurarManager(QVariant()));
    EXPECT_EQ(f->ServerURL(), QStringLiteral("https://localhost:%1").arg(seguro.port()));
    EXPECT_TRUE(f->ConsultaFormaEmissaoNFE().contains("NumeroAutomatico=0"));
    // Only the environment changes here and the session is not configured again, yet the next
    // query must fail. The CA file therefore has to count for each request, and a certificate from
    // an unknown issuer is refused.
    qunsetenv("ERP_EDOC_CA");
    EXPECT_THROW(f->ConsultaFormaEmissaoNFE(), data::Exception);
    // The environment belongs to the whole process, so a scheme left set would reach the tests
    // that run after this one.
    qunsetenv("ERP_EDOC_ESQUEMA");
}

TEST_F(Manager, StatusRequestOutcomes) {
    // Sets a deadline short enough for the late case, whose answer is held back for 1500 ms.
    qputenv("ERP_EDOC_PRAZO", "400");
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        bool ok;
        QString mensagem; // the start of the message
    } casos[] = {
        {"answer", [] {}, true, ""},
        {"exception",
         [&] { middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", QByteArray("EXCEPTION|Falha no Manager|serviço fora")); },
         false, "Falha no Manager serviço fora"},
        {"500", [&] { middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", fake::HttpAnswer::Status(500, "erro")); },
         false, ""},
        {"late",
         [&] {
             fake::HttpAnswer a = fake::HttpAnswer::Body("OK");
             a.delayMs = 1500;
             middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", a);
         },
         false, ""},
        {"drip",
         [&] {
             fake::HttpAnswer a = fake::HttpAnswer::Body(QByteArray(200, 'x'));
             // The pauses between pieces are far shorter than the deadline, so a limit on silence
             // alone would not end this request; a failure is expected all the same.
             a.dripMs = 20;
             middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", a);
         },
         false, ""},
        {"cut",
         [&] {
             fake::HttpAnswer a = fake::HttpAnswer::Body(QByteArray(200, 'x'));
             // The connection closes after 10 of the 200 bytes, and a truncated body must count as
             // an error, not as a short answer.
             a.closeAfter = 10;
             middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", a);
         },
         false, ""},
        {"not utf-8",
         [&] { middleware.Responde("GET", "/ManagerAPIWeb/nfe/status", QByteArray("OK|AMBIENTE=Produ\xe7\xe3o|")); },
         false, "O Manager eDoc respondeu com um texto que não está em UTF-8."},
        {"refused", [&] { testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = 1"); }, false, ""},
    };
    for (Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Puts back the normal answers and, with the next line, the real port, so that a case does
        // not inherit the failure set up by the one before.
        middleware.LoadFixtures(fake::EdocFixtures());
        testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = $1", {middleware.port()});
        // Runs before the session is configured because the "refused" case changes the port in the
        // table, which configuring then reads.
        k.prepara();
        ASSERT_TRUE(f->configurarManager(QVariant()));
        // The previous round left the button locked, and a locked button makes the query return
        // without asking, so each round has to unlock it first.
        f->btnAtualizaStatus->SetEnabled(true);
        f->TimerAtualizaStatus->SetEnabled(false);
        f->lblSefaz->SetCaption(QString());
        f->RichProgresso->Clear();
        if (k.ok) {
            EXPECT_NO_THROW(f->consultarStatusNFe());
            EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
            EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");
            EXPECT_EQ(f->comboModo->Text(), "Normal");
            EXPECT_EQ(f->RichProgresso->LineCount(), 0);
        } else {
            try {
                f->consultarStatusNFe();
                ADD_FAILURE() << "no error";
            } catch (const data::Exception &e) {
                EXPECT_FALSE(e.Message().trimmed().isEmpty());
                // A filled mensagem must equal the whole text; an empty one only asks that the
                // error is not blank. In the "exception" case the two fields after EXCEPTION are
                // joined by a space.
                if (!k.mensagem.isEmpty()) EXPECT_EQ(e.Message(), k.mensagem);
                EXPECT_FALSE(e.Message().contains(kSenha));
            }
            EXPECT_EQ(f->lblSefaz->Caption(), "");
            // The progress line stays after a failure, while the successful case ends with an
            // empty box.
            EXPECT_EQ(f->RichProgresso->PlainText(), "Consultando Status do Serviço...\r\n");
        }
        // the button waits for the timer either way
        EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
        EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
        // Three minutes in milliseconds before the button is released.
        EXPECT_EQ(f->TimerAtualizaStatus->Interval(), 180000);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 0);
    }
    // while locked nothing is asked
    middleware.Limpa();
    // The last case left the session on a port that refuses, where a real request would raise.
    // Returning quietly shows that the lock stops the call before it is sent.
    f->consultarStatusNFe();
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    // One tick unlocks the button and switches the timer off again, so it fires once for each
    // query.
    f->TimerAtualizaStatus->Tick();
    EXPECT_TRUE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
}

TEST_F(Manager, AnExpiredCertificateKeepsTheButtonLockedWithoutTheTimer) {
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/status",
                        QByteArray("EXCEPTION|Certificado vencido em 01/12/2026 00:00:00 - renove|"));
    ASSERT_TRUE(f->configurarManager(QVariant()));
    // Unlike the other EXCEPTION answers, this one is not raised but shown in the panel. With the
    // timer off, no tick will release the button.
    EXPECT_NO_THROW(f->consultarStatusMDFe());
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    EXPECT_TRUE(f->PnlProtocolo->Visible());
    // The caption stops at the hyphen in the answer, so the advice after it is dropped and the
    // space before it remains.
    EXPECT_EQ(f->lblInfoCertificado->Caption(), "Atenção! Certificado vencido em 01/12/2026 00:00:00 ");
    // The direct NF-e query still returns text although the button is locked, so the lock does not
    // apply to it.
    EXPECT_EQ(f->ConsultarStatusNFeParametros().isEmpty(), false);
}

TEST_F(Manager, MdfeStatusAndModeChange) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    // The MDF-e tab and its list of modes are set up before the query, whose MODOATUAL field then
    // decides the mode shown in the box.
    f->PageControl1->SetActivePage(f->TabSheetMDFe);
    f->carregarModosMDFe();
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/status",
                        QByteArray("OK|AMBIENTE=Produção|MODOATUAL=Contingência|NORMAL=107 Serviço em Operação|[Estatística]"));
    f->consultarStatusMDFe();
    EXPECT_EQ(f->lblAmbiente->Caption(), "Produção");
    EXPECT_EQ(f->comboModo->Text(), "Contingência");
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());

    f->alterarModoMDFe("CONTINGENCIA");
    EXPECT_EQ(middleware.Pedidos().last().query, "Modo=CONTINGENCIA");
    EXPECT_EQ(dlg.Last().text, "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
    EXPECT_EQ(f->RichProgresso->PlainText(),
              "Solicitando alteração de modo ...\r\nrecuperando retorno ...\r\nModo de emissão alterado\r\n");
    f->alterarModoMDFe("NORMAL");
    EXPECT_EQ(dlg.Last().text, "Modo de Emissão alterado com sucesso para Normal");
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());

    // a refusal: the error box, then the middleware's mode back in the box
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/modo", QByteArray("EXCEPTION|Modo inválido|"));
    middleware.RespondeFixture("GET", "/ManagerAPIWeb/mdfe/status", "GET_mdfe_status.txt");
    // Unlocks the status button first: after a refusal the form asks for the status again, and a
    // locked button would hold that query back.
    f->TimerAtualizaStatus->Tick();
    f->alterarModoMDFe("CONTINGENCIA");
    // The trailing space comes from joining the message with the empty field after it.
    EXPECT_EQ(dlg.Messages().back().text,
              "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rModo inválido ");
    // Normal comes from the status fixture, not from the refused request, so the box shows the
    // mode really in force.
    EXPECT_EQ(f->comboModo->Text(), "Normal");
    EXPECT_EQ(middleware.Pedidos().last().path, "/ManagerAPIWeb/mdfe/status");
}

TEST_F(Manager, NfeAndNfceModeChanges) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    // The mode sent can differ from the one chosen: FS-DA loses its hyphen. The contingency
    // messages end in a carriage return and the normal one does not.
    struct Caso {
        QString modo, enviado, mensagem;
    } casos[] = {
        {"FS-DA", "Modo=FSDA", "Modo de Emissão alterado com sucesso para Contingência FS-DA\r"},
        {"EPEC", "Modo=EPEC", "Modo de Emissão alterado com sucesso para Contingência EPEC\r"},
        {"Normal", "Modo=Normal", "Modo de Emissão alterado com sucesso para Normal"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.modo.toStdString());
        f->AlterarModoNFeParametros(k.modo);
        EXPECT_EQ(middleware.Pedidos().last().query, k.enviado);
        EXPECT_EQ(dlg.Last().text, k.mensagem);
    }
    const int antes = middleware.Pedidos().size();
    f->AlterarModoNFeParametros("");
    // An empty mode sends no request at all, hence the comparison with the earlier count.
    EXPECT_EQ(middleware.Pedidos().size(), antes);

    // NFC-e takes numeric codes and translates them: 9 becomes 10 and 5 becomes FSDA. Code 2 still
    // sends a request, with an empty value.
    for (const auto &[codigo, enviado] : std::vector<std::pair<QString, QString>>{{"9", "modo=10"}, {"5", "modo=FSDA"}, {"2", "modo="}}) {
        f->SetarModoManagerNFCe(codigo);
        EXPECT_EQ(middleware.Pedidos().last().query, enviado) << codigo.toStdString();
    }
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/modo", fake::HttpAnswer::Status(500, "x"));
    dlg.ClearMessages();
    EXPECT_NO_THROW(f->SetarModoManagerNFCe("1"));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Last().text.startsWith("Problemas ao alterar Modo!\r"));
    // The same 500 that the mode change turns into a message box is raised by the check, so its
    // callers must be ready for both false and an exception.
    EXPECT_THROW(f->verificarManagerAtivoNFCe(), data::Exception);
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/modo", QByteArray("Exception|fora|"));
    EXPECT_FALSE(f->verificarManagerAtivoNFCe());
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/modo", QByteArray("OK|FSDA"));
    // True although the mode is FSDA: the check asks whether the middleware answers OK, not
    // whether the mode is normal.
    EXPECT_TRUE(f->verificarManagerAtivoNFCe());
    EXPECT_TRUE(f->ConsultaFormaEmissaoNFCE().contains("NumeroAutomatico=0"));
}

TEST_F(Manager, ThePasswordShowsNowhere) {
    // a middleware that echoes the cookie in its failure
    middleware.Responde("GET", "/ManagerAPIWeb/nfe/status",
                        QByteArray("EXCEPTION|Sessão recusada|senha=") + kSenha.toUtf8() + "; cookie " +
                            QUrl::toPercentEncoding(kSenha));
    ASSERT_TRUE(f->configurarManager(QVariant()));
    EXPECT_THROW(f->consultarStatusNFe(), data::Exception);
    // Releases the button so that the click below sends a second request and does not stop at the
    // lock.
    f->TimerAtualizaStatus->Tick();
    try {
        // The click may raise or not; only the text of an error, if there is one, matters here.
        f->btnAtualizaStatusClick(nullptr);
    } catch (const data::Exception &e) {
        EXPECT_FALSE(e.Message().contains(kSenha));
    }
    // Writes the progress text to the log table. This is the single row counted at the end, as the
    // failed requests add none of their own.
    f->Registra_Log_Retorno("F_eDoc", "Status", f->RichProgresso->PlainText());
    middleware.Responde("GET", "/ManagerAPIWeb/nfe/modo", fake::HttpAnswer::Status(500, kSenha.toUtf8()));
    f->AlterarModoNFeParametros("SCAN");
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = 1");
    // Reads the refusing port, so the next mode change fails in the connection itself, where the
    // error text is not the middleware's.
    f->configurarManager(QVariant());
    f->AlterarModoNFeParametros("SCAN");
    // Without recorded exchanges the absence checks below would pass for nothing. The masked form
    // must also be present, which shows that the cookie was recorded and not left out.
    ASSERT_FALSE(Trocas().isEmpty());
    EXPECT_TRUE(Trocas().contains("senha=****"));
    EXPECT_FALSE(Trocas().contains(kSenha));
    EXPECT_FALSE(Trocas().contains(QUrl::toPercentEncoding(kSenha)));
    EXPECT_FALSE(Mensagens().contains(kSenha));
    EXPECT_FALSE(f->RichProgresso->PlainText().contains(kSenha));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE observacao LIKE '%' || $1 || '%'", {kSenha}), 0);
}

TEST_F(Manager, TheTripMonitoringLinesGoToTheLogWhileTheManagerIsVisible) {
    // The trip-monitoring screen finds the manager through this global, so it must point to the
    // fixture's form before any line is shown.
    F_eDoc = f;
    auto *viagens = CreateForm<TF_IntegracaoMonitoramentoViagens>(nullptr);
    f->Show();
    ASSERT_TRUE(f->Visible());
    // Counts are taken relative to this one, in case showing the form writes lines itself. It is
    // also the zero-based index of the next line, used for the colour check.
    const int antes = f->RichProgresso->LineCount();
    viagens->exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), clGreen);
    EXPECT_EQ(f->RichProgresso->LineCount(), antes + 1);
    EXPECT_EQ(f->RichProgresso->LineColor(antes), clGreen);
    EXPECT_TRUE(f->RichProgresso->PlainText().contains(QStringLiteral("Carregamento de Pedidos confirmado")));
    // A line goes to one box or the other, not to both.
    EXPECT_EQ(viagens->memoRetorno->LineCount(), 0);
    // hidden, the screen's own box takes them
    f->Hide();
    viagens->exibirLog(QStringLiteral("Enviando Liberação de Viagem"), clBlack);
    EXPECT_EQ(f->RichProgresso->LineCount(), antes + 1);
    EXPECT_EQ(viagens->memoRetorno->PlainText(), QStringLiteral("Enviando Liberação de Viagem\r\n"));
    viagens->Free();
    // Clears the global so that it does not keep pointing to a form that ends with this test.
    F_eDoc = nullptr;
}
