// What reaches the database: the emission type pushed to the points of sale
// and its change log (on the point-of-sale connection or the shared one), the
// invoice state setters, and the invoice-number confirmation dialog.
#include "EdocFixture.h"

#include "edocs/manager/U_eDocDialogos.h"
#include "platform/ui/UiTesting.h"

#include <QTimeZone>

using namespace edocteste;
using namespace ui;

namespace {

// Seeds five points of sale so that each filter in the tests has a row to leave out: 3 is OFFLINE,
// 4 is inactive and 9 belongs to company 2. Points 1 and 2 pass all three filters. The row counts
// and indexes in the tests rest on this set, so a new row here shifts them.
class Pdv : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        // Point 2 is the one seeded with a contingency date of its own; the change log test
        // expects that date back in its log row. All five start with emission type '1', so a push
        // of '9' is visible.
        testdb::Exec("INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao,"
                     " tipo_emissao, contingencia_data, contingencia_motivo) VALUES"
                     " (1, 1, 'Caixa 1', 1, 'ONLINE', '1', NULL, NULL),"
                     " (2, 1, 'Caixa 2', 1, 'ONLINE', '1', '2026-12-20 08:30:00', NULL),"
                     " (3, 1, 'Caixa 3', 1, 'OFFLINE', '1', NULL, NULL),"
                     " (4, 1, 'Caixa antigo', 0, 'ONLINE', '1', NULL, NULL),"
                     " (9, 2, 'Filial', 1, 'ONLINE', '1', NULL, NULL)");
    }
};

} // namespace

TEST_F(Pdv, ChangeLogHasOneRowPerOnlinePointOfSale) {
    // The quote, semicolon and dashes would end or comment out a statement if the text were pasted
    // into the SQL. The tail makes it long: 44 characters plus 230 gives 274, beyond the 256 that
    // the other row is cut to.
    const QString motivo = QString("Queda do link 'principal'; DROP TABLE x; -- ") + QString(230, QChar(u'ç'));
    f->InserirLogTipoEmissao(1, 9, 42, 1, motivo, "OPERADOR", "OFFLINE", tcDBE);
    const auto linhas = testdb::Rows("SELECT sequencial_pdv, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma,"
                                     " data IS NOT NULL, data FROM vorna_pdv.pdv_log_tipo_emissao ORDER BY sequencial_pdv");
    // Points 1 and 2 remain: 3 drops out as OFFLINE, 4 as inactive, 9 as another company's. The
    // assertion stops the test before the indexes below could run past the end.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0].toInt(), 1);
    EXPECT_EQ(linhas[0][1].toString(), motivo);
    // Point 1 keeps the motive whole at 274 characters, while the other point gets a prefix naming
    // point 1. That prefix takes 43 characters, so 213 of the motive survive the cut to 256.
    const QString outro = ("Tipo Emissão Alterado pelo PDV:  1 Motivo: " + motivo).left(256);
    EXPECT_EQ(linhas[1][1].toString(), outro);
    EXPECT_EQ(linhas[1][1].toString().size(), 256);
    for (const auto &l : linhas) {
        EXPECT_EQ(l[2].toInt(), 9);
        EXPECT_EQ(l[3].toString(), "OPERADOR");
        EXPECT_EQ(l[4].toInt(), 42);
        EXPECT_EQ(l[5].toString(), "OFFLINE");
        // A PostgreSQL boolean is expected here as the text "t", not as 1 or "true".
        EXPECT_EQ(l[6].toString(), "t");
    }
    // the point of sale's own contingency date, else the current time
    EXPECT_EQ(linhas[1][7].toString(), "2026-12-20 08:30:00");
    // the session that wrote it reads its clock in the workstation's zone
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pdv.pdv_log_tipo_emissao"
                    " WHERE data > (now() AT TIME ZONE $1) - interval '1 hour' AND sequencial_pdv = 1",
                    {QString::fromLatin1(QTimeZone::systemTimeZoneId())}),
              1);
    // The name is looked up in all schemas, so a count of 1 also means that no second schema holds
    // a table called pdv.
    EXPECT_EQ(Conta("SELECT count(*) FROM pg_tables WHERE tablename = 'pdv'"), 1);
}

TEST_F(Pdv, PushReachesTheActivePointsOfSaleOfTheCompany) {
    const QString motivo = "Falta de energia: 'gerador' ligado; --";
    // The date carries seconds and a single-digit minute and second, so the text read back also
    // shows that no part is dropped or left unpadded.
    f->AtualizarTipoEmissaoPDVs("9", tcDBE, 1, motivo, QDateTime(QDate(2026, 12, 27), QTime(14, 5, 9)));
    const auto linhas = testdb::Rows("SELECT sequencial_pdv, tipo_emissao, contingencia_data, contingencia_motivo"
                                     " FROM vorna_pdv.pdv ORDER BY sequencial_pdv");
    ASSERT_EQ(linhas.size(), 5);
    // Indexes 0 to 2 are points 1, 2 and 3. Unlike the change log, the push includes the OFFLINE
    // point: company and active flag decide here, not the integration mode.
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(linhas[i][1].toString(), "9");
        EXPECT_EQ(linhas[i][2].toString(), "2026-12-27 14:05:09");
        EXPECT_EQ(linhas[i][3].toString(), motivo);
    }
    // Indexes 3 and 4 are points 4 (inactive) and 9 (company 2), which keep the seeded '1'.
    for (int i : {3, 4}) EXPECT_EQ(linhas[i][1].toString(), "1");
    // a date of 0 writes no date; the shared connection works the same
    f->AtualizarTipoEmissaoPDVs("1", tcBDE, 1, "", QDateTime());
    // The first push filled the date on these three rows, so finding NULL proves that the second
    // one cleared it and did not merely skip the column. The coalesce accepts an empty motive
    // stored either as NULL or as ''.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pdv.pdv WHERE codigo_empresa = 1 AND ativo = 1"
                    " AND contingencia_data IS NULL AND tipo_emissao = '1' AND coalesce(contingencia_motivo, '') = ''"),
              3);
    // without the host's point-of-sale connection the push refuses
    Global_Library = nullptr;
    // A try block is used because the message text is compared as well as the type; ADD_FAILURE is
    // reached when nothing is thrown. Global_Library stays null to the end of the test, so steps
    // that need that connection belong above this point.
    try {
        f->AtualizarTipoEmissaoPDVs("9", tcDBE, 1, "x", QDateTime());
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Conexão com o banco de dados do PDV não disponível.");
    }
    EXPECT_THROW(f->InserirLogTipoEmissao(1, 9, 1, 1, "x", "u", "f", tcDBE), data::Exception);
}

TEST_F(Pdv, InvoiceStateSettersCommitTheirColumns) {
    // The table is expected to hold just this invoice, which is why the queries below read it
    // without a WHERE.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao)"
                 " VALUES (20, 1, 20, 'D')");
    f->SetarNFeProcessamento(20);
    // In SQL, joining with || gives NULL if either part is NULL, so one comparison covers both
    // columns being written.
    EXPECT_EQ(testdb::Scalar("SELECT situacao || '/' || usuario_transmissao FROM vorna_nfe.nota_fiscal").toString(),
              "P/operador");
    TRetornoManager r;
    r.id_documento = 20;
    r.protocolo = "135260000099999";
    // The date arrives as day/month/year text and must be stored as a timestamp: 27/12/2026 reads
    // back as 2026-12-27.
    r.dataAutorizacao = "27/12/2026 09:10:11";
    f->SetarNFeAutorizada(r);
    EXPECT_EQ(testdb::Scalar("SELECT situacao || '/' || numero_protocolo || '/' || data_autorizacao FROM "
                             "vorna_nfe.nota_fiscal")
                  .toString(),
              "A/135260000099999/2026-12-27 09:10:11");
    // The setters are called in a row on the same invoice, A to G to D, so neither of these two
    // insists on a particular earlier state.
    f->SetarNFeDenegada(20);
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal").toString(), "G");
    f->SetarNFeDigitacao(20);
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal").toString(), "D");

    // Each entry holds a label, the setter to run and the error text expected from it, including
    // the closing carriage return. The lambdas capture r by reference, so it has to outlive this
    // call.
    edocteste::ConfereRecusas(
        "vorna_nfe.nota_fiscal", "nota bloqueada",
        {{"processing", [&] { f->SetarNFeProcessamento(20); }, "Problemas ao setar a NFe em processamento\r"},
         {"authorised", [&] { f->SetarNFeAutorizada(r); }, "Problemas ao setar a NFe para Autorizada\r"},
         {"denied", [&] { f->SetarNFeDenegada(20); }, "Problemas ao setar a situação da NFe para Denegada!\r"},
         {"keying", [&] { f->SetarNFeDigitacao(20); }, "Problemas ao setar a NFe em digitação\r"}});
    // The invoice was in D before the refused calls, so a write that slipped through from the
    // first three would show here as P, A or G.
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal").toString(), "D");
}

TEST_F(Pdv, CancellationInTheDatabaseTakesTheJustification) {
    // Invoice 30 has no justification and must receive the default text; 31 has one, which the
    // cancellation must leave alone.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao,"
                 " justificativa_cancelamento) VALUES (30, 1, 30, 'A', NULL), (31, 1, 31, 'A', 'Pedido duplicado')");
    f->cancelarNFeBanco(30, QDate(2026, 12, 27));
    f->cancelarNFeBanco(31, QDate(2026, 12, 27));
    // The cast to date drops any time of day, so the comparison is on the day alone.
    const auto linhas = testdb::Rows("SELECT situacao, justificativa_cancelamento, data_cancelamento::date"
                                     " FROM vorna_nfe.nota_fiscal ORDER BY id_nota_fiscal");
    EXPECT_EQ(linhas[0][0].toString(), "C");
    EXPECT_EQ(linhas[0][1].toString(), "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(linhas[0][2].toString(), "2026-12-27");
    EXPECT_EQ(linhas[1][1].toString(), "Pedido duplicado");
    // Invoice 32 differs from 30 in its number and its state, D instead of A, so it is the state
    // that makes the cancellation refuse.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao)"
                 " VALUES (32, 1, 32, 'D')");
    EXPECT_THROW(f->cancelarNFeBanco(32, QDate(2026, 12, 27)), data::EDatabaseError);
}

TEST(EdocValidaNumeroNota, OnlyTheExpectedNumberCloses) {
    ScriptedDialogs dlg;
    auto *v = CreateForm<TF_eDocValidaNumeroNota>(nullptr);
    // The expected number has to be set before OK is clicked, since the handler compares the typed
    // text with it and quotes it in the message.
    v->v_numero_nota = 1234;
    EXPECT_EQ(v->Caption(), "Formulário de Confirmação");
    // An empty mensagem means that no message may appear. Text that is not a number, such as
    // "abc", gets the same mismatch message as a wrong number, not an error of its own.
    struct Caso {
        QString digitado, mensagem;
        bool fecha;
    } casos[] = {
        {"", "É necessário informar o número da Nota!", false},
        {"1233",
         "O Número de Documento informado (1233) não corresponde com a Sequencia correta de Numeração das Notas (1234). "
         "Por favor, verifique!",
         false},
        {"abc",
         "O Número de Documento informado (abc) não corresponde com a Sequencia correta de Numeração das Notas (1234). "
         "Por favor, verifique!",
         false},
        {"1234", "", true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado.toStdString());
        dlg.ClearMessages();
        // The same form serves all the cases, so the result is cleared first; otherwise an mrOk
        // left from one case would count for the next.
        v->SetModalResult(mrNone);
        v->edNumero->SetText(k.digitado);
        v->btnOKClick(nullptr);
        EXPECT_EQ(v->ModalResult() == mrOk, k.fecha);
        if (k.mensagem.isEmpty())
            EXPECT_TRUE(dlg.Messages().empty());
        else
            EXPECT_EQ(dlg.Last().text, k.mensagem);
    }
    v->Free();
}

TEST(EdocCancelamento, OkHandsTheJustificationToTheManager) {
    ScriptedDialogs dlg;
    auto *m = CreateForm<TF_eDoc>(nullptr);
    auto *c = new TF_eDocCancelamento(nullptr, m);
    c->imprime = 1;
    // The blanks at both ends are there to be trimmed: the manager must receive the text without
    // them.
    c->MemoJustificativaCancelamento->SetText("  Cliente desistiu da compra  ");
    c->btnOK->Click();
    EXPECT_TRUE(m->Cancelamento.cancelamento_nota);
    EXPECT_EQ(m->Cancelamento.justificativa, "Cliente desistiu da compra");
    EXPECT_EQ(m->Cancelamento.reimprime, 1);
    // Leaving by this button after OK takes the request back: the flag that OK set to true must be
    // false again.
    c->btnSair->Click();
    EXPECT_FALSE(m->Cancelamento.cancelamento_nota);
    c->Free();
    m->Free();
}

TEST_F(Pdv, SelectionChecksAndSmallInvoiceServices) {
    // Invoices 50 and 51 are in keying (D) and 52 is in processing (P), so a mixed selection
    // always contains an offender for either operation.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao, modelo_documento,"
                 " tipo_documento) VALUES (50, 1, 50, 'D', '55', 1), (51, 1, 51, 'D', '55', 1), (52, 1, 52, 'P', '65', 0)");
    // "E" accepts a selection wholly in D and "R" one wholly in P; otherwise the warning lists the
    // offenders. NFeMarcadas is a set without order, yet the expected text has 50 before 51, so
    // the list must be sorted.
    struct Caso {
        QList<qint64> notas;
        QString operacao;
        bool aceita;
        QString aviso;
    } casos[] = {
        {{}, "E", false, "Atenção! Selecione uma nota para prosseguir! "},
        {{50, 51}, "E", true, ""},
        {{50, 52}, "E", false, "Atenção! Somente é permitido enviar NFe´s em digitação! Notas: 52"},
        {{52}, "R", true, ""},
        {{50, 51, 52}, "R", false, "Atenção! Somente é permitido resolver NFe´s em processamento! Notas: 50, 51"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.aviso.toStdString());
        f->NFeMarcadas = QSet<qint64>(k.notas.begin(), k.notas.end());
        dlg.ClearMessages();
        EXPECT_EQ(f->ValidarSelecaoNFe(k.operacao), k.aceita);
        if (k.aviso.isEmpty())
            EXPECT_TRUE(dlg.Messages().empty());
        else
            EXPECT_EQ(dlg.Last().text, k.aviso);
    }
    // Creates invoices 101 to 151, one more than the limit of 50. All are in D, so the state check
    // has nothing to reject and the count alone causes the refusal.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao)"
                 " SELECT 100 + g, 1, 100 + g, 'D' FROM generate_series(1, 51) g");
    QList<qint64> muitas;
    for (int g = 1; g <= 51; ++g) muitas << 100 + g;
    f->NFeMarcadas = QSet<qint64>(muitas.begin(), muitas.end());
    EXPECT_FALSE(f->ValidarSelecaoNFe("E"));
    EXPECT_EQ(dlg.Last().text, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s");

    EXPECT_EQ(f->tipoDocumentoNota(50), 1);
    EXPECT_EQ(f->tipoDocumentoNota(52), 0);
    QString modelo;
    f->modeloDocumentoNota(modelo, 52);
    EXPECT_EQ(modelo, "65");
    // The lines are joined with CR LF, with none after the last.
    f->GravarTX2NFe(50, {"INCLUIR", "Id_A03=0", "SALVAR"});
    EXPECT_EQ(testdb::Scalar("SELECT arquivo_tx2 FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 50").toString(),
              "INCLUIR\r\nId_A03=0\r\nSALVAR");
    f->setarSituacaoNFeCancelada("", "135260000011111", "27/12/2026 16:00:00", 51);
    EXPECT_EQ(testdb::Scalar("SELECT situacao || '/' || protocolo_cancelamento || '/' || data_cancelamento"
                             " FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 51")
                  .toString(),
              "C/135260000011111/2026-12-27 16:00:00");
    testdb::Exec("INSERT INTO vorna_pdv.modelo_documento_efd VALUES (1, '65', 'NFC-e') ON CONFLICT DO NOTHING");
    // Clears a receipt left by an interrupted run, which would otherwise clash with the insert;
    // the delete at the end does the same for the next run.
    testdb::Exec("DELETE FROM vorna_pdv.cupom WHERE id_cupom = 900");
    testdb::Exec("INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, id_modelo_documento_efd) VALUES (900, 1, 1)");
    EXPECT_EQ(f->ModeloDocumentoCupom(900), "65");
    // An unknown receipt gives an empty model, not an exception.
    EXPECT_EQ(f->ModeloDocumentoCupom(901), "");
    testdb::Exec("DELETE FROM vorna_pdv.cupom WHERE id_cupom = 900");
}
