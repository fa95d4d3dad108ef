// Paper-form invoices printed from their category's template, each report
// written to its own PDF and read back with pdftotext: two categories with two
// templates in one run, the number dialog, the selection's limits, a category
// without a template, and the printing panel's buttons.
#include "edocs/manager/U_eDoc.h"
#include "edocs/manager/U_eDocDialogos.h"
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Categories 61 and 62 with templates 71 and 72, 63 without one; invoices
// 5001 (category 61, two items), 5002 (62) and 5003 (63), all in keying.
class ImpressaoNotaFixture : public frametest::DataBaseFixture {
protected:
    // The modal script and the report hook must both be in place before a test clicks anything.
    // Otherwise the number dialog would wait for a person and the report would go to the form's
    // own output. The invoices are inserted in state D, which is the state the printing button
    // accepts.
    void SetUp() override {
        DataBaseFixture::SetUp();
        // Emptying the invoice table lets Situacoes, which reads the whole table without a filter,
        // return just the invoices a test inserted. Deleting the templates also means a template
        // changed by one test is written afresh for the next.
        for (const char *sql : {"DELETE FROM vorna_nfe.item_nota", "DELETE FROM vorna_nfe.nota_fiscal",
                                "DELETE FROM vorna_fis.layout_nota_fiscal", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        // Template A has an item band between ITENS and FIM and a total below it, while template B
        // prints a single line. A text such as "A-ITEM" in a PDF therefore tells which of the two
        // templates produced it.
        testdb::Exec("INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES"
                     " (71, 'FORMULARIO A', $1), (72, 'FORMULARIO B', $2)",
                     {QStringLiteral("PAGINA 180 180\n"
                                     "TEXTO 10 5 100 5 10 N | MODELO A Nº {NUMERO_DOCUMENTO} {NOME_DESTINATARIO}\n"
                                     "ITENS 30 6\n"
                                     "TEXTO 10 0 120 5 9 | A-ITEM {DESCRICAO_PRODUTO} {QUANTIDADE} {VALOR_TOTAL}\n"
                                     "FIM\n"
                                     "TEXTO 10 160 120 5 9 | TOTAL {VALOR_TOTAL}\n"),
                      QStringLiteral("PAGINA 180 120\nTEXTO 10 5 100 5 10 | MODELO B Nº {NUMERO_DOCUMENTO}\n")});
        // Categories are not deleted above, so the upsert sets the template of an existing row
        // again. Category 63 in particular goes back to NULL, which the test of a missing template
        // relies on.
        testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao,"
                     " id_layout_nota_fiscal) VALUES (61, 'VENDA MERCADO INTERNO', 71), (62, 'EXPORTACAO', 72),"
                     " (63, 'VENDA SEM LAYOUT', NULL) ON CONFLICT (sequencial_categoria_pedido) DO UPDATE SET"
                     " descricao = EXCLUDED.descricao, id_layout_nota_fiscal = EXCLUDED.id_layout_nota_fiscal");
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (7701, 7701, 'CASA DE CARNES PAMPA', '12457836000107') ON CONFLICT (id_entidade) DO NOTHING");
        Nota(5001, 61);
        Nota(5002, 62);
        Nota(5003, 63);
        // The two items add up to 1050 + 120.4 = 1170.4, the same total Nota writes on its
        // invoices. The template's {VALOR_TOTAL} stands for the item's value inside the band and
        // for the invoice's total outside it.
        testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao_produto, quantidade,"
                     " valor_total) VALUES (1, 5001, 'PICANHA', 10.5, 1050), (2, 5001, 'ALCATRA', 3, 120.4)");
        // This plays the user for the two dialogs the tests meet: the cancellation dialog and the
        // number dialog. A form of another type is left untouched.
        dlg.OnModal = [this](TCustomForm *form) {
            if (auto *c = dynamic_cast<TF_eDocCancelamento *>(form)) {
                // The value the form handed to the dialog is kept for later comparison: 0 when
                // whole invoices are cancelled, 1 when just the paper form is. A list that stays
                // empty means the dialog never opened.
                imprimeDialogo << c->imprime;
                c->MemoJustificativaCancelamento->SetText(QStringLiteral("Formulário danificado na impressora"));
                (confirmaCancelamento ? c->btnOK : c->btnSair)->Click();
                return;
            }
            auto *n = dynamic_cast<TF_eDocValidaNumeroNota *>(form);
            if (!n) return;
            numeroPedido = n->v_numero_nota;
            // The entries are typed one after another into the same open dialog. An entry that OK
            // refuses leaves ModalResult at mrNone, so the next one is tried, and the first
            // accepted entry ends the loop. "<cancelar>" presses the cancel button instead and
            // adds nothing to fechouComOk.
            for (const QString &digitado : digitados) {
                if (digitado == QLatin1String("<cancelar>")) {
                    n->btnCancelar->Click();
                    return;
                }
                n->edNumero->SetText(digitado);
                n->btnOK->Click();
                fechouComOk << (n->ModalResult() == mrOk);
                if (n->ModalResult() != mrNone) return;
            }
        };
        f = ui::CreateForm<TF_eDoc>(nullptr);
        // The file name takes the list's size before the new path is appended, giving nota0.pdf,
        // then nota1.pdf. An index into pdfs is therefore the position in printing order.
        f->ImprimeRelatorioNota = [this](report::TReport &r) {
            const QString arquivo = dir.filePath(QStringLiteral("nota%1.pdf").arg(pdfs.size()));
            r.ExportToPdf(arquivo);
            pdfs << arquivo;
        };
    }
    void TearDown() override {
        f->Free();
        DataBaseFixture::TearDown();
    }
    // One number serves as the invoice's id, its number and its document number, so tests can use
    // the same value in the selection, in the dialog and in SQL. The total is fixed at 1170.4, and
    // a test that needs another one updates the row afterwards.
    static void Nota(qint64 numero, qint64 categoria, const char *situacao = "D") {
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, numero_documento,"
                     " tipo_documento, situacao, categoria, id_entidade_destino, valor_total) VALUES ($1, 1, $1, $1, 1, $2, $3,"
                     " 7701, 1170.4)",
                     {numero, QString::fromLatin1(situacao), categoria});
    }
    // The states come back as one line ordered by invoice number, such as "5001A 5002D", so a
    // single comparison also catches a change to an invoice the test did not mean to touch. With
    // no invoices string_agg gives NULL, which becomes an empty string.
    static QString Situacoes() {
        return testdb::Scalar("SELECT string_agg(numero_nota || situacao, ' ' ORDER BY numero_nota)"
                              " FROM vorna_nfe.nota_fiscal")
            .toString();
    }
    // The text of the PDF, or of one of its pages (from 1).
    static QString Texto(const QString &pdf, int pagina = 0) {
        QProcess p;
        // The -layout option keeps texts placed side by side on one output line, which the
        // expected strings depend on. The same page given to -f and -l limits the output to that
        // page, page 0 reads the whole document, and the final "-" sends the text to standard
        // output.
        QStringList args{"-layout"};
        if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
        p.start("pdftotext", args << pdf << "-");
        // The output is read once the process has ended, so that the whole text is there. If
        // pdftotext cannot be started the text is empty and the checks for expected content fail.
        p.waitForFinished(60000);
        // the font's ligatures read back as the letters they join
        return QString::fromUtf8(p.readAllStandardOutput())
            .replace(QChar(0xFB01), QLatin1String("fi"))
            .replace(QChar(0xFB02), QLatin1String("fl"));
    }
    // The selection is a QSet and loses the order of the list passed in. Whatever order the
    // invoices print in is therefore decided by the form, not by the test.
    void Imprime(const QList<qint64> &notas) {
        f->NFeMarcadas = QSet<qint64>(notas.cbegin(), notas.cend());
        f->btnImprimeNotaClick(nullptr);
    }

    TF_eDoc *f = nullptr;
    ScriptedDialogs dlg;
    QTemporaryDir dir;
    // The default answer suits a run whose lowest invoice is 5001. A test that starts at another
    // number must set digitados before it calls Imprime.
    QStringList pdfs, digitados{QStringLiteral("5001")};
    // One entry is added for each click on OK, true when that click closed the dialog with mrOk.
    QList<bool> fechouComOk;
    qint64 numeroPedido = 0;
    QList<int> imprimeDialogo;
    bool confirmaCancelamento = true;
};

TEST_F(ImpressaoNotaFixture, EachInvoicePrintsWithItsCategorysTemplateAfterTheFirstNumberIsConfirmed) {
    // The entries are an empty one, the number of the other selected invoice, and the right one.
    // The second shows that belonging to the selection is not enough: the number must be that of
    // the first invoice to print.
    digitados = {QString(), QStringLiteral("5002"), QStringLiteral("5001")};
    Imprime({5002, 5001});
    // the first invoice's number is asked; empty and wrong keep the dialog open
    EXPECT_EQ(numeroPedido, 5001);
    // Three entries for two invoices also show that the dialog opened once. A second opening would
    // have replayed the script and added more.
    EXPECT_EQ(fechouComOk, (QList<bool>{false, false, true}));
    EXPECT_EQ(dlg.Texts(), (QStringList{
                               QStringLiteral("É necessário informar o número da Nota!"),
                               QStringLiteral("O Número de Documento informado (5002) não corresponde com a Sequencia "
                                              "correta de Numeração das Notas (5001). Por favor, verifique!")}));
    // This has to be an ASSERT, because the next line indexes both files.
    ASSERT_EQ(pdfs.size(), 2);
    const QString a = Texto(pdfs[0]), b = Texto(pdfs[1]);
    EXPECT_TRUE(a.contains("MODELO A Nº 5001 CASA DE CARNES PAMPA")) << a.toStdString();
    EXPECT_TRUE(a.contains("A-ITEM PICANHA 10,50 1.050,00")) << a.toStdString();
    EXPECT_TRUE(a.contains("A-ITEM ALCATRA 3,00 120,40")) << a.toStdString();
    EXPECT_LT(a.indexOf("PICANHA"), a.indexOf("ALCATRA"));
    EXPECT_TRUE(a.contains("TOTAL 1.170,40")) << a.toStdString();
    EXPECT_FALSE(a.contains("MODELO B"));
    EXPECT_TRUE(b.contains("MODELO B Nº 5002")) << b.toStdString();
    EXPECT_FALSE(b.contains("A-ITEM"));
    EXPECT_EQ(Situacoes(), "5001A 5002A 5003D");
}

TEST_F(ImpressaoNotaFixture, TheNumberDialogCancelledPrintsNothing) {
    digitados = {QStringLiteral("<cancelar>")};
    Imprime({5001, 5002});
    EXPECT_TRUE(pdfs.isEmpty());
    EXPECT_EQ(Situacoes(), "5001D 5002D 5003D");
}

TEST_F(ImpressaoNotaFixture, ACategoryWithoutTemplateStopsTheRunAtItsInvoice) {
    digitados = {QStringLiteral("5001")};
    // Invoice 5004 has a valid template and comes after 5003, the one without. Its staying in D
    // shows that the run stops at the failing invoice instead of skipping it.
    Nota(5004, 61);
    Imprime({5001, 5003, 5004});
    EXPECT_EQ(pdfs.size(), 1);
    EXPECT_EQ(dlg.Texts(),
              QStringList{QStringLiteral("Layout não cadastrado na Categoria VENDA SEM LAYOUT! Por favor, verifique!")});
    // the one printed before stays printed
    EXPECT_EQ(Situacoes(), "5001A 5002D 5003D 5004D");
}

TEST_F(ImpressaoNotaFixture, ATemplateOfAnotherFormatNamesItsCategory) {
    // The category still points at a template, but its text is not in the PAGINA/TEXTO form. This
    // is a different case from the missing template: the message names both the template and the
    // category.
    testdb::Exec("UPDATE vorna_fis.layout_nota_fiscal SET layout = 'object ppReport1: TppReport' WHERE"
                 " id_layout_nota_fiscal = 72");
    digitados = {QStringLiteral("5002")};
    Imprime({5002});
    EXPECT_TRUE(pdfs.isEmpty());
    ASSERT_EQ(dlg.Texts().size(), 1);
    // Just the start of the message is compared, as the text after it is not part of what this
    // test fixes.
    EXPECT_TRUE(dlg.Texts().first().startsWith("O layout \"FORMULARIO B\" da Categoria EXPORTACAO não pôde ser lido"))
        << dlg.Texts().first().toStdString();
    EXPECT_EQ(Situacoes(), "5001D 5002D 5003D");
}

TEST_F(ImpressaoNotaFixture, TheSelectionHoldsOneToFiftyInvoicesInKeying) {
    // One invoice more than the limit is created, 6001 to 6051, so that the selections of 50 and
    // 51 differ by a single invoice.
    for (qint64 n = 6001; n <= 6051; ++n) Nota(n, 62);
    Nota(5005, 62, "A");
    QList<qint64> cinquenta, cinquentaEUma;
    for (qint64 n = 6001; n <= 6050; ++n) cinquenta << n;
    cinquentaEUma = cinquenta;
    cinquentaEUma << 6051;
    const struct {
        const char *nome;
        QList<qint64> notas;
        QString mensagem;
        int impressas;
    } casos[] = {
        {"nothing selected", {}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), 0},
        {"51 selected", cinquentaEUma, QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), 0},
        {"one already printed", {5001, 5005}, QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), 0},
        {"exactly 50", cinquenta, QString(), 50},
    };
    int contadas = 0;
    // Counting calls replaces the PDF export of the fixture, as the number of reports is all this
    // test needs and fifty files would have to be written otherwise.
    f->ImprimeRelatorioNota = [&contadas](report::TReport &) { ++contadas; };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        contadas = 0;
        // 6001 is the lowest number of the fifty-invoice case, so the dialog accepts it there. In
        // the mixed selection it would not match 5001 and would bring up a message of its own, so
        // the comparison of the texts also shows that the refusal comes before the dialog.
        digitados = {QStringLiteral("6001")};
        Imprime(c.notas);
        EXPECT_EQ(dlg.Texts().join('\n'), c.mensagem);
        EXPECT_EQ(contadas, c.impressas);
    }
    // The 51 printed invoices are the 50 of the last case plus 5005, which was inserted in A.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_nfe.nota_fiscal WHERE situacao = 'A'").toInt(), 51);
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE numero_nota = 6051").toString(), "D");
    // Invoice 5001 was in keying but selected together with 5005. It stays in D because one
    // unsuitable invoice refuses the whole selection.
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE numero_nota = 5001").toString(), "D");
}

TEST_F(ImpressaoNotaFixture, TheFormCancellationIsOnlyOfferedOnTheLoadManifestPage) {
    // The first two rows differ in the page alone, and so does their result for the form button.
    // In the last row casoExcecao keeps the documents and receipt buttons enabled although
    // habilitar is false, while both cancellation buttons stay off.
    const struct {
        TTabSheet *aba;
        bool habilitar, casoExcecao;
        bool integral, formulario, documentos;
    } casos[] = {
        {f->TabSheetRomaneio, true, false, true, true, true},
        {f->TabSheetNFe, true, false, true, false, true},
        {f->TabSheetRomaneio, false, false, false, false, false},
        {f->TabSheetRomaneio, false, true, false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.aba->Name().toStdString() << c.habilitar << c.casoExcecao);
        c.aba->SetTabVisible(true);
        // The page is activated before the call because the result for the form button depends on
        // which page is active.
        f->PageControl1->SetActivePage(c.aba);
        f->habilitaControlesImpressao(c.habilitar, c.casoExcecao);
        EXPECT_EQ(f->BtnCancelaIntegral->Enabled(), c.integral);
        EXPECT_EQ(f->BtnCancelaFormulario->Enabled(), c.formulario);
        EXPECT_EQ(f->btnDocumentos->Enabled(), c.documentos);
        EXPECT_EQ(f->btnComprovante->Enabled(), c.documentos);
    }
}

TEST_F(ImpressaoNotaFixture, PrintedInvoicesAreCancelledWholeOrByTheirFormThroughTheDialog) {
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (5001, 5003)");
    const QString soImpressa =
        QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
    // The cases run in sequence on the same rows, so the expected states accumulate: 5001 becomes
    // C in the third case and stays C in the ones after it. Reordering or removing a case changes
    // what the later ones must expect.
    const struct {
        const char *nome;
        bool formulario;
        int resposta;
        bool confirma;
        QList<qint64> notas;
        QList<int> imprime;
        QStringList mensagens;
        const char *situacoes;
    } casos[] = {
        {"not confirmed", false, mrNo, true, {5001}, {}, {"Deseja realmente Cancelar esta(s) Nota(s)?"},
         "5001A 5002D 5003A"},
        {"the dialog left", true, mrYes, false, {5001}, {1}, {"Deseja realmente Cancelar esta(s) Nota(s)?"},
         "5001A 5002D 5003A"},
        // the one in keying only warns; the printed one is cancelled
        {"whole invoices", false, mrYes, true, {5001, 5002}, {0},
         {"Deseja realmente Cancelar esta(s) Nota(s)?", soImpressa}, "5001C 5002D 5003A"},
        // the form only: back in keying, to be printed again
        {"the paper form", true, mrYes, true, {5003}, {1}, {"Deseja realmente Cancelar esta(s) Nota(s)?"},
         "5001C 5002D 5003D"},
        {"nothing selected", false, mrYes, true, {}, {}, {"Atenção! Selecione uma nota para prosseguir! "},
         "5001C 5002D 5003D"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        // The answer to the confirmation box is set before the click, since the box opens and
        // closes inside the click handler. With mrNo the handler ends there and the cancellation
        // dialog is not opened.
        dlg.Answer(c.resposta);
        imprimeDialogo.clear();
        confirmaCancelamento = c.confirma;
        f->NFeMarcadas = QSet<qint64>(c.notas.cbegin(), c.notas.cend());
        if (c.formulario)
            f->BtnCancelaFormularioClick(nullptr);
        else
            f->BtnCancelaIntegralClick(nullptr);
        EXPECT_EQ(imprimeDialogo, c.imprime);
        EXPECT_EQ(dlg.Texts(), c.mensagens);
        EXPECT_EQ(Situacoes(), QString::fromLatin1(c.situacoes));
        // The button must be usable again after each outcome, including a refused confirmation and
        // an empty selection.
        EXPECT_TRUE(f->BtnCancelaIntegral->Enabled());
    }
    EXPECT_EQ(testdb::Scalar("SELECT justificativa_cancelamento FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5001")
                  .toString(),
              "Formulário danificado na impressora");
    EXPECT_FALSE(testdb::Scalar("SELECT data_cancelamento FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5001").isNull());
    // Cancelling just the form leaves the cancellation date empty, because the invoice itself goes
    // on and can be printed again. The whole cancellation of 5001 above sets it.
    EXPECT_TRUE(testdb::Scalar("SELECT data_cancelamento FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5003").isNull());
}

// The database refuses the second invoice's cancellation: the first stays
// cancelled, the second is rolled back, the error goes to the progress log in
// red (and, where the company's country is 5860, to an error box too).
TEST_F(ImpressaoNotaFixture, ACancellationRefusedByTheDatabaseIsRolledBackAndLoggedInRed) {
    // Both invoices are put into A before the trigger exists. Once it is there, an update of 5003
    // fails, including one made by the test itself.
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (5001, 5003)");
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna.recusa_5003() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 " RAISE EXCEPTION 'Período fiscal fechado'; END $$");
    testdb::Exec("CREATE TRIGGER recusa_5003 BEFORE UPDATE ON vorna_nfe.nota_fiscal FOR EACH ROW"
                 " WHEN (OLD.id_nota_fiscal = 5003) EXECUTE FUNCTION vorna.recusa_5003()");
    const QVariant pais = testdb::Scalar("SELECT codigo_pais_empresa FROM vorna.config_vorna LIMIT 1");
    // The guard also runs when an ASSERT leaves the test early, so the trigger cannot stay behind
    // and disturb other tests. The trigger is dropped before its function because PostgreSQL
    // refuses to drop a function that a trigger still uses.
    const auto limpa = qScopeGuard([&pais] {
        testdb::Exec("DROP TRIGGER recusa_5003 ON vorna_nfe.nota_fiscal");
        testdb::Exec("DROP FUNCTION vorna.recusa_5003()");
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1", {pais});
    });
    for (const char *codigoPais : {"55", "5860"}) {
        SCOPED_TRACE(codigoPais);
        // Just 5001 needs resetting for the second round. The cancellation of 5003 was rolled
        // back, so it is still in A, and touching it here would fire the trigger.
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 5001");
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1", {QString::fromLatin1(codigoPais)});
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        f->RichProgresso->Clear();
        f->NFeMarcadas = {5001, 5003};
        f->BtnCancelaIntegralClick(nullptr);
        EXPECT_EQ(Situacoes(), "5001C 5002D 5003A");
        const QStringList log = f->RichProgresso->PlainText().split('\n');
        ASSERT_GE(log.size(), 2);
        EXPECT_TRUE(log[1].contains("Período fiscal fechado")) << log[1].toStdString();
        EXPECT_EQ(f->RichProgresso->LineColor(1), clRed);
        QStringList esperadas{QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?")};
        if (QLatin1String(codigoPais) == QLatin1String("5860"))
            esperadas << QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada"
                                        " em vermelho no campo \"\"Progresso\"\" !")
                      << QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro"
                                        " retornado.\n");
        // the log's own warning box ends with the database's whole message
        QStringList textos = dlg.Texts();
        // With country 5860 there are three texts, and the third ends with database wording that
        // is not compared in full. It is first searched for the trigger's message and then cut to
        // the expected length, as the cut removes that message.
        if (textos.size() == 3) {
            EXPECT_TRUE(textos[2].contains("Período fiscal fechado")) << textos[2].toStdString();
            textos[2] = textos[2].left(esperadas[2].size());
        }
        EXPECT_EQ(textos, esperadas);
        EXPECT_TRUE(f->BtnCancelaIntegral->Enabled());
    }
}

TEST_F(ImpressaoNotaFixture, TheCancellationRoutineCancelsTheInvoiceOrOnlyItsPrintedForm) {
    // A reimprime of 1 asks for the form alone and takes A back to D, while 0 and NULL both cancel
    // the invoice. Cancelling an invoice already in C is accepted with 0 but refused with 1. A
    // null situacao means no invoice is inserted, which gives the "não encontrada" case.
    const struct {
        const char *situacao;
        QVariant reimprime;
        const char *resultado; // the state after, or the start of the refusal
    } casos[] = {
        {"A", 0, "C"},
        {"A", QVariant(), "C"},
        {"A", 1, "D"},
        {"C", 0, "C"},
        {"D", 0, "Somente notas autorizadas podem ser canceladas"},
        {"D", 1, "Somente o formulário de notas impressas pode ser cancelado"},
        {"C", 1, "Somente o formulário de notas impressas pode ser cancelado"},
        {nullptr, 1, "Nota fiscal 5009 não encontrada"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << (c.situacao ? c.situacao : "none") << c.reimprime.toString().toStdString());
        testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5009");
        if (c.situacao) Nota(5009, 61, c.situacao);
        try {
            testdb::Exec("SELECT pkg_nota_fiscal.cancelar_nfe(5009, TIMESTAMP '2026-12-27 10:00', 'Papel rasgado', NULL,"
                         " CAST($1 AS INTEGER))",
                         {c.reimprime});
            // State, reason and date are read as one text, such as "C|Papel rasgado|27/12/2026" or
            // "D|Papel rasgado|-". In a row that expects a refusal, a call that succeeds also ends
            // up here and fails, since the state cannot equal the start of the message.
            EXPECT_EQ(testdb::Scalar("SELECT situacao || '|' || justificativa_cancelamento || '|' ||"
                                     " COALESCE(to_char(data_cancelamento, 'DD/MM/YYYY'), '-')"
                                     " FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5009")
                          .toString(),
                      QString::fromLatin1(c.resultado) +
                          (QLatin1String(c.resultado) == QLatin1String("C") ? "|Papel rasgado|27/12/2026"
                                                                            : "|Papel rasgado|-"));
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.resultado))) << e.what();
            // A refused call must leave the invoice in the state it had. The check is skipped when
            // no invoice was inserted.
            if (c.situacao)
                EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5009")
                              .toString(),
                          c.situacao);
        }
    }
}

// An export invoice of six items: an exempt one, two under 5 % and three
// under 10 %, on its order (payment condition, incoterm, ship, containers)
// and load manifest (carrier, vehicle, driver); the form holds four items.
TEST_F(ImpressaoNotaFixture, TheFormPrintsTaxTotalsFreightAndExportFieldsAndContinuesOnANewSheet) {
    // The statements run in the order listed, so the rows of 5101 are removed before they are
    // inserted again. The 60-day instalment and container 5102 are inserted first on purpose for
    // the check: the expected "30/60" and "TGHU1234567, MSKU7654321" then cannot come from
    // insertion order, nor the containers from alphabetical order.
    for (const char *sql : {
             "DELETE FROM vorna_ven.container WHERE sequencial_pedido = 5101",
             "DELETE FROM vorna_ven.parcela_condicao WHERE sequencial_condicao_pagamento = 5101",
             "DELETE FROM vorna_ven.condicao_pagamento WHERE sequencial_condicao_pagamento = 5101",
             "DELETE FROM vorna_ven.pedido WHERE sequencial_pedido = 5101",
             "DELETE FROM vorna_ven.romaneio WHERE sequencial_romaneio = 5101",
             "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida = 5101",
             "DELETE FROM vorna_fro.equipamento WHERE codigo = 5101",
             "DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario = 5101",
             "DELETE FROM vorna_ven.transportadora WHERE sequencial_transportadora = 5101",
             "INSERT INTO vorna_ven.condicao_pagamento VALUES (5101, '3060', '30/60 DIAS')",
             "INSERT INTO vorna_ven.parcela_condicao VALUES (51012, 5101, 60), (51011, 5101, 30)",
             "INSERT INTO vorna_ven.pedido (sequencial_pedido, sequencial_condicao_pagamento, incoterm, navio,"
             " numero_invoice) VALUES (5101, 5101, 'FOB', 'MV ATLANTICO', 'INV-2026/77')",
             "INSERT INTO vorna_ven.container (id_container, sequencial_pedido, numero_container) VALUES"
             " (5102, 5101, 'MSKU7654321'), (5101, 5101, 'TGHU1234567')",
             "INSERT INTO vorna_fro.equipamento (codigo, descricao, placa) VALUES (5101, 'CAVALO SCANIA', 'ABC1D23')",
             "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome) VALUES (5101, 'JOAO MOTORISTA')",
             "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, razao_social) VALUES"
             " (5101, 'TRANSPORTES RIO VERDE')",
             "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista,"
             " sequencial_transportadora) VALUES (5101, 1, 5101, 5101, 5101)",
             "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido,"
             " sequencial_romaneio) VALUES (5101, 1, 5101, 5101)",
             "INSERT INTO vorna_nfe.parametros (codigo_empresa, texto_rodape_formulario) VALUES (1, 'ORIGINAL: CLIENTE')"
             " ON CONFLICT (codigo_empresa) DO UPDATE SET texto_rodape_formulario = EXCLUDED.texto_rodape_formulario",
             "INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES (73,"
             " 'FACTURA', 'PAGINA 180 100\n"
             "TEXTO 5 5 170 5 8 | COND {CONDICAO_PAGAMENTO} PRAZO {PRAZO_PAGAMENTO}\n"
             "TEXTO 5 10 170 5 8 | EXENTA {TOTAL_EXENTA} G5 {TOTAL_GRAVADA_5} G10 {TOTAL_GRAVADA_10}\n"
             "TEXTO 5 15 170 5 8 | IVA5 {VALOR_IVA_5} IVA10 {VALOR_IVA_10} IVA {VALOR_IVA_TOTAL}\n"
             "TEXTO 5 20 170 5 8 | ROM {SEQUENCIAL_ROMANEIO} {PLACA_VEICULO} {NOME_MOTORISTA} {NOME_TRANSPORTADORA}\n"
             "TEXTO 5 25 170 5 8 | EXP {INCOTERM} {NAVIO} {CONTAINER} INV {NUMERO_INVOICE}\n"
             "TEXTO 5 30 170 5 8 | {VALOR_EXTENSO_INGLES}\n"
             "ITENS 40 5 60\n"
             "TEXTO 5 0 170 5 8 | IT {DESCRICAO_ITEM} {PERCENTUAL_IVA} E{VALOR_EXENTA} C{VALOR_GRAVADA_5}"
             " D{VALOR_GRAVADA_10}\n"
             "FIM\n"
             "TEXTO 5 90 170 5 8 | {TEXTO_RODAPE}')",
             "INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)"
             " VALUES (64, 'EXPORTACAO PARAGUAI', 73) ON CONFLICT (sequencial_categoria_pedido) DO UPDATE SET"
             " id_layout_nota_fiscal = 73",
         })
        testdb::Exec(QString::fromUtf8(sql));
    Nota(5006, 64);
    // Nota's fixed total is replaced by the sum of the six items below, 100 + 210 + 105.5 + 1100 +
    // 60 + 40 = 1615.50, which is also the amount printed in words. The link to nota_saida 5101
    // leads on to the order and the load manifest.
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET valor_total = 1615.50, sequencial_nota_saida = 5101"
                 " WHERE id_nota_fiscal = 5006");
    // The NULL rate of the last item counts as exempt and prints as 0,00. The groups are 100 + 40
    // = 140 exempt, 210 + 105.5 = 315.50 at 5 % and 1100 + 60 = 1160 at 10 %.
    testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_produto,"
                 " valor_total, percentual_iva) VALUES (11, 5006, 11, 'PICANHA', 100, 0), (12, 5006, 12, 'ALCATRA', 210, 5),"
                 " (13, 5006, 13, 'COSTELA', 105.5, 5), (14, 5006, 14, 'CUPIM', 1100, 10), (15, 5006, 15, 'FRALDA', 60, 10),"
                 " (16, 5006, 16, 'OSSO', 40, NULL)");
    digitados = {QStringLiteral("5006")};
    Imprime({5006});
    ASSERT_EQ(pdfs.size(), 1) << dlg.Texts().join('\n').toStdString();
    QProcess info;
    info.start("pdfinfo", {pdfs[0]});
    info.waitForFinished(60000);
    // The word boundary after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));
    const QString primeira = Texto(pdfs[0], 1), segunda = Texto(pdfs[0], 2);
    // the header on both sheets
    for (const QString &folha : {primeira, segunda}) {
        // The tax is contained in the prices, hence 5/105 = 1/21 and 10/110 = 1/11. The total adds
        // the rounded parts, 15.02 + 105.45 = 120.47, whereas rounding the unrounded sum of
        // 120.478 would give 120.48.
        for (const char *linha : {"COND 30/60 DIAS PRAZO 30/60", "EXENTA 140,00 G5 315,50 G10 1.160,00",
                                  // 315.50 / 21 and 1160.00 / 11, each to cents
                                  "IVA5 15,02 IVA10 105,45 IVA 120,47",
                                  "ROM 5101 ABC1D23 JOAO MOTORISTA TRANSPORTES RIO VERDE",
                                  "EXP FOB MV ATLANTICO TGHU1234567, MSKU7654321 INV INV-2026/77",
                                  "one thousand six hundred fifteen and 50/100", "ORIGINAL: CLIENTE"})
            EXPECT_TRUE(folha.contains(QString::fromUtf8(linha))) << linha << "\n" << folha.toStdString();
    }
    // The band "ITENS 40 5 60" has lines at 40, 45, 50 and 55, so the fifth item, which would
    // start at 60, moves to the second sheet. An item's value appears in the one column of its
    // rate and the other two stay blank, as in "E C210,00 D".
    const struct {
        const QString *folha;
        const char *item;
    } itens[] = {
        {&primeira, "IT 11 - PICANHA 0,00 E100,00 C D"}, {&primeira, "IT 12 - ALCATRA 5,00 E C210,00 D"},
        {&primeira, "IT 13 - COSTELA 5,00 E C105,50 D"}, {&primeira, "IT 14 - CUPIM 10,00 E C D1.100,00"},
        {&segunda, "IT 15 - FRALDA 10,00 E C D60,00"},   {&segunda, "IT 16 - OSSO 0,00 E40,00 C D"},
    };
    for (const auto &i : itens) {
        // The addresses are compared, not the texts, to pick the sheet the item must not be on.
        const QString outra = i.folha == &primeira ? segunda : primeira;
        EXPECT_TRUE(i.folha->contains(QString::fromUtf8(i.item))) << i.item << "\n" << i.folha->toStdString();
        // The first four words, such as "IT 11 - PICANHA", are enough here: the item must be
        // absent from the other sheet whatever amounts stand beside it.
        EXPECT_FALSE(outra.contains(QString::fromUtf8(i.item).section(' ', 0, 3))) << i.item;
    }
    // The invoice takes two sheets but is one report in one PDF, and it ends in A like an invoice
    // of a single sheet.
    EXPECT_EQ(Situacoes(), "5001D 5002D 5003D 5006A");
}

TEST_F(ImpressaoNotaFixture, AmountsInEnglishWords) {
    // The values are texts cast to NUMERIC, so 5.995 and 40.125 reach the function as exact
    // halves, which a binary double would not guarantee for 5.995. That one rounds to 6.00,
    // carrying into the whole part, and the cents are left out when they are zero.
    const struct {
        const char *valor, *moeda, *texto;
    } casos[] = {
        {"0", "", "zero"},
        {"0.07", "", "zero and 07/100"},
        {"1", "US DOLLARS", "one US DOLLARS"},
        {"15", "", "fifteen"},
        {"21", "", "twenty-one"},
        {"100", "", "one hundred"},
        {"110.5", "", "one hundred ten and 50/100"},
        {"1000", "", "one thousand"},
        {"2019.99", "", "two thousand nineteen and 99/100"},
        {"1000001", "", "one million one"},
        {"12345678.9", "", "twelve million three hundred forty-five thousand six hundred seventy-eight and 90/100"},
        {"3000000000", "", "three billion"},
        // cents rounded half away from zero; the sign ignored
        {"5.995", "", "six"},
        {"-40.125", "", "forty and 13/100"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(testdb::Scalar("SELECT vorna.extenso_ingles(CAST($1 AS NUMERIC), $2)",
                                 {QString::fromLatin1(c.valor), QString::fromLatin1(c.moeda)})
                      .toString(),
                  QString::fromLatin1(c.texto));
    }
    // A NULL amount reads as zero instead of giving NULL, and the call with one argument shows
    // that the currency can be omitted.
    EXPECT_EQ(testdb::Scalar("SELECT vorna.extenso_ingles(NULL)").toString(), "zero");
}

} // namespace
