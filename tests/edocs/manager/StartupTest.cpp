// The manager's start-up and small settings services: creation, the EPEC
// watch, the FS-DA item, the CT-e mode, automatic numbering, the taxable-unit
// print flag, the certificate expiry notice, technical-note validity, the
// paralysed service, the audit row and the reply of a consult by key.
#include "EdocFixture.h"

#include "edocs/manager/U_eDocDialogos.h"

using namespace edocteste;
using namespace ui;

namespace {

// Adds to the shared fixture only a way to produce certificate dates; the form, the scripted
// dialogs and the fake middleware used below come from EdocFixture.
class Startup : public EdocFixture {
protected:
    // The certificate's expiry, so many days from the server's today.
    QByteArray Vencimento(int dias) {
        // The date is worked out in the database, so the test machine's clock plays no part. It
        // keeps the present time of day: 0 gives this moment today, -3 the same time three days
        // ago. The text has the day first, as in 05/12/2026 14:30:00.
        return testdb::Scalar("SELECT to_char(vorna.data_servidor() + make_interval(days => $1), 'DD/MM/YYYY HH24:MI:SS')",
                              {dias})
            .toString()
            .toUtf8();
    }
};

} // namespace

TEST_F(Startup, CreationClearsTheFieldsAndHidesTheReceivedInvoicesTab) {
    EXPECT_EQ(f->Caption(), "Gerenciador e-Doc");
    EXPECT_EQ(f->Name(), "F_eDoc");
    EXPECT_FALSE(f->TabSheetDFe->TabVisible());
    EXPECT_FALSE(f->FSemControle);
    EXPECT_EQ(f->vParametroDataFaturamento, 0);
    // The form keeps a copy of the query's SQL as it was at creation, taken before anything can
    // change the text.
    EXPECT_EQ(f->FSQLPlugBoleto, f->Q_ParametrosPlugBoleto.SQLText());
    // Intervals are in milliseconds: the status refresh runs every 3 minutes, and the stand-by
    // timer is set to 1 minute but stays off until the EPEC watch turns it on.
    EXPECT_EQ(f->TimerAtualizaStatus->Interval(), 180000);
    EXPECT_EQ(f->TimerStandBy->Interval(), 60000);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
    // Creating the form must not contact the middleware, because nothing has been configured yet.
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
}

TEST_F(Startup, EpecWatch) {
    // The interval is in minutes, so 5 becomes 5 * 60 * 1000 = 300000 ms. With the watch active it
    // is set even when the call asks to disable. With the watch at 0 or null the timer is switched
    // off and its interval left alone.
    struct Caso {
        QVariant ativa, intervalo;
        bool habilitar;
        bool ligado;
        int intervaloMs;
        bool aviso;
    } casos[] = {
        {1, 5, true, true, 300000, false},
        {1, 5, false, false, 300000, false},
        {1, 0, true, false, 60000, true},
        {0, 5, true, false, 60000, false},
        {QVariant(), 5, true, false, 60000, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(k.ativa.toString(), k.intervalo.toString()).arg(k.habilitar).toStdString());
        testdb::Exec("UPDATE vorna_nfe.parametros SET ativa_controle_epec = $1, controle_epec_intervalo = $2",
                     {k.ativa, k.intervalo});
        // Closing the query makes the form read the row just updated instead of the one it had
        // loaded for the case before.
        f->Q_Parametros.Close();
        // The timer starts enabled and at 60000, so each case has to switch it off actively, and
        // an interval that was left alone can be told from one that was set.
        f->TimerStandBy->SetInterval(60000);
        f->TimerStandBy->SetEnabled(true);
        dlg.ClearMessages();
        if (k.aviso) {
            // An interval of 0 with the watch active is reported to the user and then ends in
            // EAbort. The checks after the branch still hold: the timer is already off and keeps
            // its old interval.
            EXPECT_THROW(f->HabilitarControleContingenciaEPEC(k.habilitar), data::EAbort);
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da "
                                       "NFe. Por favor Verique!");
        } else {
            f->HabilitarControleContingenciaEPEC(k.habilitar);
            EXPECT_TRUE(dlg.Messages().empty());
        }
        EXPECT_EQ(f->TimerStandBy->Enabled(), k.ligado);
        EXPECT_EQ(f->TimerStandBy->Interval(), k.intervaloMs);
    }
}

TEST_F(Startup, FsdaItemIsMarkedOnceDrawnGreyAndRefused) {
    // Only an explicit 0 forbids FS-DA. Company 2 has no row and is allowed, and so is company 1
    // once its value becomes null.
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, permite_contigencia_fsda) VALUES (1, 0)");
    EXPECT_FALSE(f->permiteContingenciaFSDA(1));
    EXPECT_TRUE(f->permiteContingenciaFSDA(2));
    testdb::Exec("UPDATE vorna_ven.parametros SET permite_contigencia_fsda = NULL");
    EXPECT_TRUE(f->permiteContingenciaFSDA(1));

    f->carregarModosNFe();
    f->comboModo->SetItemIndex(1);
    // While the parameter allows FS-DA, a request to disable the item does nothing and its text
    // stays as loaded.
    f->vPermiteContigenciaFSDA = true;
    f->desabilitarItemModo(f->comboModo, 1, true);
    EXPECT_EQ(f->comboModo->Items()->Strings(1), "FS-DA");
    f->vPermiteContigenciaFSDA = false;
    // Three calls that must change nothing: one that does not ask to disable, one with an index
    // past the end, and one without a combo. The item's object value of 0 shows that it is still
    // unmarked.
    f->desabilitarItemModo(f->comboModo, 1, false);
    f->desabilitarItemModo(f->comboModo, 99, true);
    f->desabilitarItemModo(nullptr, 1, true);
    EXPECT_EQ(f->comboModo->Items()->Objects(1), 0);
    // Marking twice must not add the suffix twice. The value 1 in Objects is the mark that goes
    // with the changed text, and only the marked item is drawn grey.
    f->desabilitarItemModo(f->comboModo, 1, true);
    f->desabilitarItemModo(f->comboModo, 1, true);
    EXPECT_EQ(f->comboModo->Items()->Strings(1), "FS-DA (Desabilitado)");
    EXPECT_EQ(f->comboModo->Items()->Objects(1), 1);
    EXPECT_EQ(f->comboModo->Tag, -1);
    EXPECT_TRUE(f->comboModo->ItemShownGrey(1));
    EXPECT_FALSE(f->comboModo->ItemShownGrey(0));

    ASSERT_TRUE(f->configurarManager(QVariant()));
    // Requests made so far are dropped, so the empty list at the end proves that choosing the
    // disabled mode sent nothing.
    middleware.Limpa();
    f->comboModo->SetItemIndex(1);
    // The handler is called directly after the index is set, as if the user had picked the item.
    // It refuses with a message and puts the combo back on item 0.
    f->comboModoChange(nullptr);
    EXPECT_EQ(dlg.Last().text, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
}

TEST_F(Startup, CteModeReadsTheOperationModeInAnyCase) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    // The combo needs its items before the mode is read, because retornaModoCTe selects one of
    // them: index 0 for normal, 1 for contingency.
    f->carregarModosMDFe();
    struct Caso {
        QByteArray resposta;
        QString modo, ambiente;
    } casos[] = {
        {"modoOperacao=fsda|AMBIENTE=2|NumeroAutomatico=0", "CONTINGENCIA", "Homologação"},
        {"ModoOperacao=FSDA|Ambiente=1", "CONTINGENCIA", "Produção"},
        {"ModoOperacao=Normal|AMBIENTE=2", "NORMAL", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.resposta.toStdString());
        middleware.Responde("GET", "/ManagerAPIWeb/cte/modo?getconfig", k.resposta);
        // Label, combo and reason box are put back before each case, so a value left by the case
        // before cannot pass for a result.
        f->lblAmbiente->SetCaption(QString());
        f->comboModo->SetItemIndex(0);
        f->GroupBoxMotivoContingencia->SetVisible(false);
        QString modo;
        f->retornaModoCTe(modo);
        EXPECT_EQ(modo, k.modo);
        EXPECT_EQ(f->lblAmbiente->Caption(), k.ambiente);
        EXPECT_EQ(f->comboModo->ItemIndex(), k.modo == "NORMAL" ? 0 : 1);
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), k.modo != "NORMAL");
    }
    EXPECT_EQ(middleware.Pedidos().last().query, "getconfig");
    // A reply starting with EXCEPTION is the middleware's way of reporting an error; it must
    // surface as an exception and not be read as a mode.
    middleware.Responde("GET", "/ManagerAPIWeb/cte/modo?getconfig", QByteArray("EXCEPTION|CT-e não configurado|"));
    QString modo;
    EXPECT_THROW(f->retornaModoCTe(modo), data::Exception);
}

TEST_F(Startup, AutomaticNumberingAndTaxableUnitFlag) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    for (const auto &[tipo, valor] : std::vector<std::pair<QString, QString>>{
             {"NFE", "0"}, {"NFCE", "0"}, {"MDFE", "0"}, {"CTE", "0"}, {"NFSE", ""}, {"nfe", ""}}) {
        // The value starts as junk, so the empty result for NFSE and for lower-case nfe shows that
        // the variable is cleared and not just left alone. Unlike the names in the CT-e reply, the
        // type is matched by case.
        QString v = "lixo";
        f->consultarNumeroAutomatico(tipo, v);
        EXPECT_EQ(v, valor) << tipo.toStdString();
    }
    // Six calls but four requests: the two types that come back empty do not ask the middleware.
    EXPECT_EQ(middleware.Pedidos().size(), 4);

    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota) VALUES (10, 1, 10), (11, 1, 11)");
    // The item of invoice 10 has the same unit twice, that of invoice 11 has CX and KG. The flag
    // should be 1 as soon as one selected invoice has an item whose units differ.
    testdb::Exec("INSERT INTO vorna_nfe.item_nota VALUES (1, 10, 'KG', 'KG'), (2, 11, 'CX', 'KG')");
    struct Caso {
        QList<qint64> notas;
        QString flag;
    } casos[] = {{{10}, "ImprimirUnidadeTributada=0"}, {{10, 11}, "ImprimirUnidadeTributada=1"}, {{}, "ImprimirUnidadeTributada=0"}};
    for (const Caso &k : casos) {
        // The selection takes two steps: the marked ids go into NFeMarcadas, then selecionarNFe
        // applies them, and only then does the print setting look at the invoices. With nothing
        // marked the flag sent is 0.
        f->NFeMarcadas = QSet<qint64>(k.notas.begin(), k.notas.end());
        f->selecionarNFe();
        f->configurarImpressaoUnidadeTributada();
        EXPECT_EQ(middleware.Pedidos().last().query, k.flag);
    }
    middleware.Responde("GET", "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada", QByteArray("EXCEPTION|sem impressora|"));
    EXPECT_THROW(f->configurarImpressaoUnidadeTributada(), data::Exception);
}

TEST_F(Startup, CertificateExpiryNotice) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    struct Caso {
        const char *nome;
        // The answer is a function, so the date is computed when its case runs and not when the
        // table is built.
        std::function<fake::HttpAnswer()> resposta;
        QString aviso;
        bool vermelho;
        QString erro;
    } casos[] = {
        {"window", [&] { return fake::HttpAnswer::Body(Vencimento(50)); }, "", false, ""},
        {"window - 1", [&] { return fake::HttpAnswer::Body(Vencimento(49)); }, "Faltam 49 Dia(s) para vencer o Certificado Digital!", true, ""},
        {"1 day", [&] { return fake::HttpAnswer::Body(Vencimento(1)); }, "Faltam 1 Dia(s) para vencer o Certificado Digital!", true, ""},
        {"today", [&] { return fake::HttpAnswer::Body(Vencimento(0)); }, "O Certificado Digital Vence Hoje!", true, ""},
        {"expired", [&] { return fake::HttpAnswer::Body(Vencimento(-3)); }, "O Certificado Digital expirou!", true, ""},
        {"empty", [&] { return fake::HttpAnswer::Body("  "); }, "Data de Validade do Certificado não encontrada!", false, ""},
        {"exception", [&] { return fake::HttpAnswer::Body("EXCEPTION|Certificado não encontrado|grupo"); }, "", false,
         "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\rCertificado não "
         "encontrado grupo"},
    };
    // Notice starts below 50 days: exactly 50 gives no text, 49 gives the first one. Today and
    // past dates have their own texts. A blank reply is reported on the label without red, while
    // an EXCEPTION reply goes to a message dialog and leaves the label empty.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        middleware.Responde("GET", "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO", k.resposta());
        // The colour is neutral and the caption holds an old text, so a case that expects no
        // notice proves that the old one was cleared. The text and the red belong to two different
        // labels.
        f->lblInfoDataCertificado->Font()->SetColor(clWindowText);
        f->lblInfoCertificado->SetCaption("antigo");
        dlg.ClearMessages();
        f->VerificaVencimentoCertificado("nfe");
        EXPECT_EQ(f->lblInfoCertificado->Caption(), k.aviso);
        EXPECT_EQ(f->lblInfoDataCertificado->Font()->Color() == clRed, k.vermelho);
        if (k.erro.isEmpty())
            EXPECT_TRUE(dlg.Messages().empty());
        else
            EXPECT_EQ(Mensagens(), k.erro);
    }
    const fake::EdocRequest p = middleware.Pedidos().last();
    // The group and the CNPJ travel in the query in form encoding, where a space becomes a plus
    // sign.
    EXPECT_EQ(p.query, "GETVENCIMENTOCERTIFICADO&Grupo=GRUPO+1&CNPJ=12457836000107");
    f->VerificaVencimentoCertificado("nfse");
    EXPECT_EQ(middleware.Pedidos().last().path, "/ManagerAPIWeb/nfse/modo");
    // For nfse the city name is added, encoded as UTF-8 bytes: á becomes %C3%A1.
    EXPECT_EQ(middleware.Pedidos().last().query, "GETVENCIMENTOCERTIFICADO&nomecidade=Cuiab%C3%A1&Grupo=GRUPO+1&CNPJ=12457836000107");

    // a middleware that refuses the connection: the cause is said, not the certificate
    f->IdHTTP1.ServerURL = QStringLiteral("http://127.0.0.1:1");
    dlg.ClearMessages();
    f->VerificaVencimentoCertificado("nfe");
    EXPECT_TRUE(Mensagens().startsWith("Não foi possível consultar a validade do certificado digital: o Manager eDoc "
                                       "não pôde ser acessado.\r"))
        << Mensagens().toStdString();
    EXPECT_FALSE(Mensagens().contains("localizar o certificado")) << Mensagens().toStdString();
}

TEST_F(Startup, TechnicalNoteValidity) {
    // The manifest has no document model; DadosMDFe then answers 58, and the validity rows below
    // are found under that model.
    testdb::Exec("INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, modelo_documento) VALUES (5, 1, NULL)");
    const QDate hoje = testdb::Scalar("SELECT vorna.data_servidor()::date").toDate();
    struct Caso {
        QVariant vigencia;
        QString ambiente;
        bool vigente;
    } casos[] = {
        {QDate(2021, 1, 1), "Homologação", false},
        {QDate(2021, 1, 2), "Homologação", true},
        {hoje, "Homologação", true},
        {hoje.addDays(1), "Homologação", false},
        {QDate(2021, 6, 1), "", true},
        {QVariant(), "Homologação", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.vigencia.toString().toStdString());
        // Each case starts from an empty table, so the case without a date really finds no row. An
        // empty label is stored as P: with no ambiente shown, the form looks for the production
        // date.
        testdb::Exec("DELETE FROM vorna_pdv.vigencia_nota_tecnica");
        if (k.vigencia.isValid())
            testdb::Exec("INSERT INTO vorna_pdv.vigencia_nota_tecnica VALUES ('2021.001', 1, '58', 1.01, $1, $2)",
                         {k.ambiente.isEmpty() ? QString("P") : k.ambiente.left(1), k.vigencia});
        f->lblAmbiente->SetCaption(k.ambiente);
        EXPECT_EQ(f->notaTecnica2021001Vigente(5), k.vigente);
    }
    // no such manifest: the fixed date, not in force
    EXPECT_EQ(f->dataVigenciaNotaTecnica("2021.001", 1.01, 999), QDate(2021, 1, 1));
    EXPECT_FALSE(f->notaTecnicaVigente("2021.001", 1.01, 999));
    // Both variables start with junk to show that an unknown manifest resets them to 0 and an
    // empty text, besides returning false.
    qint64 empresa = 9;
    QString modelo = "x";
    EXPECT_FALSE(f->DadosMDFe(999, empresa, modelo));
    EXPECT_EQ(empresa, 0);
    EXPECT_EQ(modelo, "");
    EXPECT_TRUE(f->DadosMDFe(5, empresa, modelo));
    EXPECT_EQ(modelo, "58");
    // the same function on the point-of-sale connection
    testdb::Exec("INSERT INTO vorna_pdv.vigencia_nota_tecnica VALUES ('2020.006', 1, '65', 1.00, 'P', '2021-03-01')");
    EXPECT_EQ(f->consultarVigenciaNotaTecnicaPDV("2020.006", "65", "P", 1.00, 1), QDate(2021, 3, 1));
    // Without Global_Library there is no point-of-sale connection, and the lookup must throw;
    // returning the fixed date would look like a real answer.
    Global_Library = nullptr;
    EXPECT_THROW(f->consultarVigenciaNotaTecnicaPDV("2020.006", "65", "P", 1.00, 1), data::Exception);
}

TEST_F(Startup, ParalysedServiceIsLoggedInRed) {
    struct Caso {
        QString retorno;
        bool paralisado;
        QString linha;
    } casos[] = {
        {"108|Servico Paralisado Momentaneamente", true, "SEFAZ: Serviço paralizado Momentaneamente"},
        {"109|Servico paralisado sem previsao", true, "SEFAZ: Serviço paralizado sem Previsão"},
        {"108|Servico em operacao", false, ""},
        {"109|Lote 109 recebido", false, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.retorno.toStdString());
        // The log is emptied for each case, so one line, or none, is exactly what that call wrote.
        f->RichProgresso->Clear();
        EXPECT_EQ(f->servicoSefazParalisado(k.retorno), k.paralisado);
        if (!k.paralisado) {
            EXPECT_EQ(f->RichProgresso->LineCount(), 0);
            continue;
        }
        ASSERT_EQ(f->RichProgresso->LineCount(), 1);
        EXPECT_EQ(f->RichProgresso->PlainText(), k.linha + "\r\n");
        EXPECT_EQ(f->RichProgresso->LineColor(0), clRed);
        EXPECT_TRUE(f->RichProgresso->LineBold(0));
    }
    f->exibirLog("passo", clBlack);
    EXPECT_FALSE(f->RichProgresso->LineBold(0));
    EXPECT_EQ(f->RichProgresso->LineColor(0), clBlack);
}

TEST_F(Startup, AuditRowKeepsTheTextAsTyped) {
    // Quotes, a semicolon and a comment mark would break a statement put together from text; the
    // row has to come back character for character.
    const QString obs = "Retorno: 'EXCEPTION'; DROP TABLE x; -- \"fim\"";
    f->Registra_Log_Retorno("F_eDoc", "Resolve MDFE - 45", obs);
    const auto linhas = testdb::Rows("SELECT usuario, form, action, observacao FROM vorna.log_vorna");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), "operador");
    EXPECT_EQ(linhas[0][1].toString(), "F_eDoc");
    EXPECT_EQ(linhas[0][2].toString(), "Resolve MDFE - 45");
    EXPECT_EQ(linhas[0][3].toString(), obs);
    // a failing row is dropped and stops nothing
    EXPECT_NO_THROW(f->Registra_Log_Retorno(QString(5000, 'x'), "a", "b"));
}

TEST_F(Startup, ReplyOfASendAndOfAConsultByKey) {
    ASSERT_TRUE(f->configurarManager(QVariant()));
    TRetornoManager r;
    // The reply is split at the bars into protocol, key, code, description and situation. Code 999
    // in FS-DA mode becomes situation P with a description of its own, replacing both REGISTRADA
    // and the text received.
    f->processarRetornoManager(7, "", r, false, "FS-DA",
                               "135|51261212457836000107550010000001231812304170|999|Registrada em contingencia|REGISTRADA|0");
    EXPECT_EQ(r.id_documento, 7);
    EXPECT_EQ(r.codigoRetorno, "999");
    EXPECT_EQ(r.situacao, "P");
    EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FS-DA");
    // The same record is filled again, and an authorised reply in normal mode must overwrite the
    // contingency values of the call before.
    f->processarRetornoManager(7, "", r, false, "NORMAL",
                               "135|51261212457836000107550010000001231812304170|100|Autorizado o uso|AUTORIZADA|0");
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(r.descricaoFormaEmissao, "NORMAL");

    const QString chave = "51261212457836000107550010000001231812304170";
    // With the consult flag set and no reply passed in, the method asks the middleware itself,
    // filtering by key, and takes protocol and XML from that answer.
    f->processarRetornoManager(8, chave, r, true, "NORMAL", QString());
    EXPECT_EQ(middleware.Pedidos().last().campos.value("Filtro"), "chave=" + chave);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.protocolo, "135240000012345");
    EXPECT_EQ(r.xmlDestinatario, "<![CDATA[<nfeProc versao=\"4.00\"/>\\\\linedelimiter]]>");
    // a key that is not one is refused before any request
    const int antes = middleware.Pedidos().size();
    try {
        // 43 digits followed by other text are not a key; left unchecked, the text would become
        // part of the request's filter. A try block is used because the message is checked as well
        // as the type.
        f->processarRetornoManager(8, chave.left(43) + "&x=1", r, true, "NORMAL", QString());
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().startsWith("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r"));
    }
    // The count taken before the call is unchanged, so the refusal came before the request.
    EXPECT_EQ(middleware.Pedidos().size(), antes);
    // a row without the key in its place, or of another key, changes nothing
    for (const QString &linha : {QStringLiteral("135|5126|100|Autorizado o uso|AUTORIZADA|0"),
                                 QStringLiteral("<html><body>erro</body></html>")}) {
        SCOPED_TRACE(linha.toStdString());
        // A fresh record each time, so the empty situation afterwards shows that the method threw
        // before it wrote anything there.
        r = TRetornoManager();
        EXPECT_THROW(f->processarRetornoManager(7, "", r, false, "NORMAL", linha), data::Exception);
        EXPECT_EQ(r.situacao, "");
    }
    r = TRetornoManager();
    // The row is well formed and authorised but carries the key of number 124, while number 123
    // was asked for. Accepting it would mark one invoice with the result of another.
    EXPECT_THROW(f->processarRetornoManager(7, chave, r, false, "NORMAL",
                                            "135|51261212457836000107550010000001241812304179|100|Autorizado|AUTORIZADA|0"),
                 data::Exception);
    EXPECT_EQ(r.situacao, "");
}

TEST_F(Startup, ContingencyReasonsAndCteEventXml) {
    // The text is split at semicolons, each part is trimmed and empty parts are dropped, so five
    // pieces give three reasons. None is preselected, and the reason then reads as empty, so the
    // user has to choose.
    f->carregarMotivosContingencia(" Falta de energia; SEFAZ fora do ar;;  Internet  ;");
    EXPECT_EQ(f->comboMotivoContingencia->Items()->List(), QStringList({"Falta de energia", "SEFAZ fora do ar", "Internet"}));
    EXPECT_EQ(f->comboMotivoContingencia->ItemIndex(), -1);
    EXPECT_EQ(f->motivoContingencia(), "");
    QString xml;
    // Only the CDATA wrapper is taken off; the event inside has to stay unchanged.
    f->extrairProcEventoCTe("<![CDATA[<procEventoCTe versao=\"3.00\"></procEventoCTe>]]>", xml);
    EXPECT_EQ(xml, "<procEventoCTe versao=\"3.00\"></procEventoCTe>");
}

TEST_F(Startup, ProgressLogWarnsToInstallationsOfCountry5860) {
    // The configuration row is not created by this test, so its country is saved here and put back
    // before the second half.
    const QVariant pais = testdb::Scalar("SELECT codigo_pais_empresa FROM vorna.config_vorna");
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = 5860");
    // The first line is red and also raises a dialog; the blank one is logged without a dialog, so
    // one message is expected for two calls.
    f->exibirLog("Falha ao enviar", clRed);
    f->exibirLog("   ", clBlack);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text,
              "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\nFalha ao enviar");
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1", {pais});
    dlg.ClearMessages();
    // The same red failure under the restored country is only logged. Together with the two
    // earlier lines, the blank one included, that makes three.
    f->exibirLog("Falha ao enviar", clRed);
    EXPECT_TRUE(dlg.Messages().empty());
    EXPECT_EQ(f->RichProgresso->LineCount(), 3);
}

TEST_F(Startup, ObservationsDialogStoresTheInvoicesText) {
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, observacoes)"
                 " VALUES (60, 1, 60, 'Entregar pela manhã')");
    auto *o = CreateForm<TF_eDocObservacao>(nullptr);
    EXPECT_EQ(o->Caption(), "Observações");
    // Edita loads the text and returns without waiting for the user, which lets the test type into
    // the memo and press OK itself.
    o->Edita(60);
    EXPECT_EQ(o->MemoObservacoes->Text(), "Entregar pela manhã");
    o->MemoObservacoes->SetText("Entregar à tarde; 'portão 2'");
    // OK both stores the text and closes with mrOk. The new text holds quotes and a semicolon, so
    // it also shows that the value reaches the table unaltered.
    o->btnOK->Click();
    EXPECT_EQ(o->ModalResult(), mrOk);
    EXPECT_EQ(testdb::Scalar("SELECT observacoes FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 60").toString(),
              "Entregar à tarde; 'portão 2'");
    o->Free();
}
