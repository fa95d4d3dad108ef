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
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Categories 61 and 62 with templates 71 and 72, 63 without one; invoices
// 5001 (category 61, two items), 5002 (62) and 5003 (63), all in keying.
class ImpressaoNotaFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql : {"DELETE FROM vorna_nfe.item_nota", "DELETE FROM vorna_nfe.nota_fiscal",
                                "DELETE FROM vorna_fis.layout_nota_fiscal", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES"
                     " (71, 'FORMULARIO A', $1), (72, 'FORMULARIO B', $2)",
                     {QStringLiteral("PAGINA 180 180\n"
                                     "TEXTO 10 5 100 5 10 N | MODELO A Nº {NUMERO_DOCUMENTO} {NOME_DESTINATARIO}\n"
                                     "ITENS 30 6\n"
                                     "TEXTO 10 0 120 5 9 | A-ITEM {DESCRICAO_PRODUTO} {QUANTIDADE} {VALOR_TOTAL}\n"
                                     "FIM\n"
                                     "TEXTO 10 160 120 5 9 | TOTAL {VALOR_TOTAL}\n"),
                      QStringLiteral("PAGINA 180 120\nTEXTO 10 5 100 5 10 | MODELO B Nº {NUMERO_DOCUMENTO}\n")});
        testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao,"
                     " id_layout_nota_fiscal) VALUES (61, 'VENDA MERCADO INTERNO', 71), (62, 'EXPORTACAO', 72),"
                     " (63, 'VENDA SEM LAYOUT', NULL) ON CONFLICT (sequencial_categoria_pedido) DO UPDATE SET"
                     " descricao = EXCLUDED.descricao, id_layout_nota_fiscal = EXCLUDED.id_layout_nota_fiscal");
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (7701, 7701, 'CASA DE CARNES PAMPA', '12457836000107') ON CONFLICT (id_entidade) DO NOTHING");
        Nota(5001, 61);
        Nota(5002, 62);
        Nota(5003, 63);
        testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao_produto, quantidade,"
                     " valor_total) VALUES (1, 5001, 'PICANHA', 10.5, 1050), (2, 5001, 'ALCATRA', 3, 120.4)");
        dlg.OnModal = [this](TCustomForm *form) {
            if (auto *c = dynamic_cast<TF_eDocCancelamento *>(form)) {
                imprimeDialogo << c->imprime;
                c->MemoJustificativaCancelamento->SetText(QStringLiteral("Formulário danificado na impressora"));
                (confirmaCancelamento ? c->btnOK : c->btnSair)->Click();
                return;
            }
            auto *n = dynamic_cast<TF_eDocValidaNumeroNota *>(form);
            if (!n) return;
            numeroPedido = n->v_numero_nota;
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
    static void Nota(qint64 numero, qint64 categoria, const char *situacao = "D") {
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, numero_documento,"
                     " tipo_documento, situacao, categoria, id_entidade_destino, valor_total) VALUES ($1, 1, $1, $1, 1, $2, $3,"
                     " 7701, 1170.4)",
                     {numero, QString::fromLatin1(situacao), categoria});
    }
    static QString Situacoes() {
        return testdb::Scalar("SELECT string_agg(numero_nota || situacao, ' ' ORDER BY numero_nota)"
                              " FROM vorna_nfe.nota_fiscal")
            .toString();
    }
    static QString Texto(const QString &pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void Imprime(const QList<qint64> &notas) {
        f->NFeMarcadas = QSet<qint64>(notas.cbegin(), notas.cend());
        f->btnImprimeNotaClick(nullptr);
    }

    TF_eDoc *f = nullptr;
    ScriptedDialogs dlg;
    QTemporaryDir dir;
    QStringList pdfs, digitados{QStringLiteral("5001")};
    QList<bool> fechouComOk;
    qint64 numeroPedido = 0;
    QList<int> imprimeDialogo;
    bool confirmaCancelamento = true;
};

TEST_F(ImpressaoNotaFixture, EachInvoicePrintsWithItsCategorysTemplateAfterTheFirstNumberIsConfirmed) {
    digitados = {QString(), QStringLiteral("5002"), QStringLiteral("5001")};
    Imprime({5002, 5001});
    // the first invoice's number is asked; empty and wrong keep the dialog open
    EXPECT_EQ(numeroPedido, 5001);
    EXPECT_EQ(fechouComOk, (QList<bool>{false, false, true}));
    EXPECT_EQ(dlg.Texts(), (QStringList{
                               QStringLiteral("É necessário informar o número da Nota!"),
                               QStringLiteral("O Número de Documento informado (5002) não corresponde com a Sequencia "
                                              "correta de Numeração das Notas (5001). Por favor, verifique!")}));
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
    Nota(5004, 61);
    Imprime({5001, 5003, 5004});
    EXPECT_EQ(pdfs.size(), 1);
    EXPECT_EQ(dlg.Texts(),
              QStringList{QStringLiteral("Layout não cadastrado na Categoria VENDA SEM LAYOUT! Por favor, verifique!")});
    // the one printed before stays printed
    EXPECT_EQ(Situacoes(), "5001A 5002D 5003D 5004D");
}

TEST_F(ImpressaoNotaFixture, ATemplateOfAnotherFormatNamesItsCategory) {
    testdb::Exec("UPDATE vorna_fis.layout_nota_fiscal SET layout = 'object ppReport1: TppReport' WHERE"
                 " id_layout_nota_fiscal = 72");
    digitados = {QStringLiteral("5002")};
    Imprime({5002});
    EXPECT_TRUE(pdfs.isEmpty());
    ASSERT_EQ(dlg.Texts().size(), 1);
    EXPECT_TRUE(dlg.Texts().first().startsWith("O layout \"FORMULARIO B\" da Categoria EXPORTACAO não pôde ser lido"))
        << dlg.Texts().first().toStdString();
    EXPECT_EQ(Situacoes(), "5001D 5002D 5003D");
}

TEST_F(ImpressaoNotaFixture, TheSelectionHoldsOneToFiftyInvoicesInKeying) {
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
    f->ImprimeRelatorioNota = [&contadas](report::TReport &) { ++contadas; };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        contadas = 0;
        digitados = {QStringLiteral("6001")};
        Imprime(c.notas);
        EXPECT_EQ(dlg.Texts().join('\n'), c.mensagem);
        EXPECT_EQ(contadas, c.impressas);
    }
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_nfe.nota_fiscal WHERE situacao = 'A'").toInt(), 51);
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE numero_nota = 6051").toString(), "D");
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE numero_nota = 5001").toString(), "D");
}

TEST_F(ImpressaoNotaFixture, TheFormCancellationIsOnlyOfferedOnTheLoadManifestPage) {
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
        {"the paper form", true, mrYes, true, {5003}, {1}, {"Deseja realmente Cancelar esta(s) Nota(s)?"},
         "5001C 5002D 5003C"},
        {"nothing selected", false, mrYes, true, {}, {}, {"Atenção! Selecione uma nota para prosseguir! "},
         "5001C 5002D 5003C"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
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
        EXPECT_TRUE(f->BtnCancelaIntegral->Enabled());
    }
    EXPECT_EQ(testdb::Scalar("SELECT justificativa_cancelamento FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 5001")
                  .toString(),
              "Formulário danificado na impressora");
}

} // namespace
