// The freight letters of the manager rendered to PDF (through the preview,
// read back with pdftotext): the warnings with and without a CIOT
// registration on the three copies, the carrier's header rule, the reprint
// control (permission, answer, draft box) with its watermark and emission
// rows, and the entry notes of the letters.
#include "edocs/manager/U_eDoc.h"
#include "edocs/manager/U_eDocCartaFrete.h"
#include "frame/FrameFixture.h"
#include "frame/forms/U_Preview.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QTableView>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// CT-e 801 (letter 901, CIOT "123456789012") and 802 (letter 902, no CIOT)
// never printed; 803's letter belongs to the company's own fleet; 804 and 805
// (letters 904, 905, numbers "2100042" and "27") printed once. Every CT-e is
// emitted by entity 60.
class CartaFreteFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna_fis.cte_carta_frete_emissao", "DELETE FROM vorna_fis.cte_carta_frete",
              "DELETE FROM vorna_fis.parametros_usuario_2via", "DELETE FROM vorna_mat.nota_entrada",
              "DELETE FROM vorna_fis.cte", "DELETE FROM vorna_ven.transportadora",
              "DELETE FROM vorna_ven.parametros", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, endereco,"
                     " numero, bairro, cidade, uf, cep) VALUES (1, 'FRIGORIFICO SERRA AZUL LTDA', '12457836000107',"
                     " '131234567', 'RODOVIA BR-163', 'KM 12', 'DISTRITO', 'CUIABA', 'MT', '78098-000')"
                     " ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social,"
                     " inscricao_estadual = EXCLUDED.inscricao_estadual, cep = EXCLUDED.cep");
        testdb::Exec("INSERT INTO vorna_ven.transportadora (sequencial_transportadora, razao_social, cgc,"
                     " subcontratado_frota_propria) VALUES (60, 'TRANSPORTES DELTA', '12345678000195', 0),"
                     " (61, 'FROTA PROPRIA', '12457836000107', 1)");
        testdb::Exec("INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, emitente_id_entidade,"
                     " data_emissao) VALUES (801, 1, 42, '1', 60, '2026-12-20'), (802, 1, 43, '1', 60, '2026-12-21'),"
                     " (803, 1, 44, '1', 60, '2026-12-21'), (804, 1, 100042, '2', 60, '2026-12-01'),"
                     " (805, 1, 7, '2', 60, '2026-12-02')");
        testdb::Exec("INSERT INTO vorna_fis.cte_carta_frete (sequencial_carta_frete, id_cte, registro_ciot,"
                     " sequencial_transportadora, valor_total, valor_adiantamento, valor_inss) VALUES"
                     " (901, 801, '123456789012', 60, 2500, 500, 100), (902, 802, NULL, 60, 1800, 0, 0),"
                     " (903, 803, NULL, 61, 10, 0, 0), (904, 804, '  ', 60, 900, 0, 0), (905, 805, NULL, 60, 700, 0, 0)");
        testdb::Exec("INSERT INTO vorna_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete,"
                     " usuario, data) VALUES (90001, 904, 'OPERADOR', now()), (90002, 905, 'OPERADOR', now())");
        dlg.OnModal = [this](TCustomForm *form) {
            if (auto *p = dynamic_cast<TF_Preview *>(form)) {
                const QString arquivo = dir.filePath(QStringLiteral("carta%1.pdf").arg(pdfs.size()));
                p->Report()->ExportToPdf(arquivo);
                pdfs << arquivo;
                form->SetModalResult(mrCancel);
                return;
            }
            if (form->Name() == QLatin1String("F_ReimpressaoCartaFrete")) {
                auto *caixa = form->Find<TCheckBox>(QStringLiteral("chkModoRascunho"));
                caixaMarcada = caixa && caixa->Checked();
                pergunta = form->Caption() + "|" +
                           form->Find<TLabel>(QStringLiteral("lblMensagem"))->Caption();
                if (caixa) caixa->SetChecked(rascunho);
                form->SetModalResult(resposta);
            }
        };
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        f->Free();
        DataBaseFixture::TearDown();
    }
    // The pages of the last PDF as text.
    QStringList Paginas() const {
        if (pdfs.isEmpty()) return {};
        QProcess p;
        p.start("pdftotext", {"-layout", pdfs.last(), "-"});
        p.waitForFinished(60000);
        QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
        return paginas;
    }
    static int Emissoes() { return testdb::Scalar("SELECT count(*) FROM vorna_fis.cte_carta_frete_emissao").toInt(); }

    TF_eDoc *f = nullptr;
    ScriptedDialogs dlg;
    QTemporaryDir dir;
    QStringList pdfs;
    int resposta = mrYes;
    bool rascunho = true, caixaMarcada = false;
    QString pergunta;
};

TEST_F(CartaFreteFixture, NewLettersCarryTheirWarningsOnAllThreeCopiesAndAreRecorded) {
    // the company's logo on every copy
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    testdb::Exec("UPDATE vorna_fis.empresa SET logotipo = decode($1, 'hex')", {QString::fromLatin1(png.toHex())});
    f->imprimeCartaFrete({801, 802, 803}, false);
    ASSERT_EQ(pdfs.size(), 1);
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 2);
    // with a CIOT registration
    EXPECT_EQ(p[0].count("REGISTRO NO CIOT: 123456789012"), 3);
    EXPECT_EQ(p[0].count("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), 3);
    // (pdftotext joins the spaced letters)
    EXPECT_EQ(p[0].count("ATENÇÃO"), 3);
    EXPECT_EQ(p[0].count("CONTRATO DE TRANSPORTES"), 3);
    EXPECT_EQ(p[0].count("RODOVIÁRIO DE BENS"), 3);
    EXPECT_EQ(p[0].count("CARTA FRETE"), 0);
    EXPECT_EQ(p[0].count("0000000000142"), 3);
    // without: the fuel-station and advance warnings
    EXPECT_EQ(p[1].count("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), 1);
    EXPECT_EQ(p[1].count("EM ATÉ 10 DIAS DA EMISSÃO"), 1);
    EXPECT_EQ(p[1].count("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"), 1);
    EXPECT_EQ(p[1].count("PLACA E DADOS DO MOTORISTA"), 1);
    EXPECT_EQ(p[1].count("NÃO VALE PARA RECEBIMENTO DE FRETE"), 1);
    EXPECT_EQ(p[1].count("CARTA FRETE"), 3);
    EXPECT_EQ(p[1].count("CIOT"), 0);
    EXPECT_EQ(p[1].count("RODOVIÁRIO DE BENS"), 0);
    for (const QString &pg : p) {
        EXPECT_EQ(pg.count("Inscr. Estadual"), 3);
        EXPECT_EQ(pg.count("131234567"), 3);
        EXPECT_EQ(pg.count("Sem Valor"), 0);
        EXPECT_EQ(pg.count("ADIANTAMENTO DE FRETE"), 1);
        EXPECT_EQ(pg.count("RODOVIARIO DE BENS"), 1);
    }
    // the copies' destinations; the advance warning names the driver too
    EXPECT_EQ(p[0].count("MOTORISTA"), 1);
    EXPECT_EQ(p[1].count("MOTORISTA"), 2);
    EXPECT_EQ(p[1].count("ATENÇÃO"), 3);
    QProcess imagens;
    imagens.start("pdfimages", {"-list", pdfs.last()});
    imagens.waitForFinished(60000);
    // two heading lines, then one line an image
    EXPECT_EQ(QString::fromUtf8(imagens.readAllStandardOutput()).trimmed().split('\n').size() - 2, 6);
    testdb::Exec("UPDATE vorna_fis.empresa SET logotipo = NULL");
    // the balance: 2500 - 100 INSS - 500 advance
    EXPECT_EQ(p[0].count("1.900,00"), 3);
    // the own fleet's letter is not printed; the two others are recorded
    EXPECT_EQ(testdb::Rows("SELECT id_cte_carta_frete, usuario, data IS NOT NULL FROM"
                           " vorna_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete < 904"
                           " ORDER BY id_cte_carta_frete"),
              (QList<QVariantList>{{"901", "OPERADOR", "t"}, {"902", "OPERADOR", "t"}}));
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(CartaFreteFixture, TheCarrierRuleDropsTheHeaderOfLettersWithoutCiot) {
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, sequencial_transportadora,"
                 " retirar_cabecalho_carta_frete) VALUES (9, 60, 1)");
    f->imprimeCartaFrete({801, 802}, false);
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 2);
    // the CIOT letter keeps its header; the title goes on both
    EXPECT_EQ(p[0].count("Inscr. Estadual"), 3);
    EXPECT_EQ(p[0].count("ADIANTAMENTO DE FRETE"), 1);
    EXPECT_EQ(p[0].count("CONTRATO DE TRANSPORTES"), 0);
    EXPECT_EQ(p[0].count("REGISTRO NO CIOT: 123456789012"), 3);
    for (const char *cabecalho : {"Inscr. Estadual", "131234567", "CNPJ:", "Endereço", "CEP", "FRIGORIFICO SERRA AZUL",
                                  "ADIANTAMENTO DE FRETE", "RODOVIARIO DE BENS", "CARTA FRETE"})
        EXPECT_EQ(p[1].count(cabecalho), 0) << cabecalho;
    // only the advance warning's
    EXPECT_EQ(p[1].count("MOTORISTA"), 1);
    EXPECT_EQ(p[1].count("NÃO VALE PARA RECEBIMENTO DE FRETE"), 1);
    // a carrier whose setting is 0 keeps the header
    testdb::Exec("UPDATE vorna_ven.parametros SET retirar_cabecalho_carta_frete = 0 WHERE codigo_empresa = 9");
    testdb::Exec("DELETE FROM vorna_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = 902");
    f->imprimeCartaFrete({802}, false);
    EXPECT_EQ(Paginas().value(0).count("Inscr. Estadual"), 3);
}

TEST_F(CartaFreteFixture, ReprintsFollowThePermissionTheAnswerAndTheDraftBox) {
    const struct {
        const char *nome;
        bool permissao;
        int resposta;
        bool rascunho;
        bool pergunta, imprime, marcaDagua;
        int novasEmissoes;
    } casos[] = {
        {"sem permissão", false, mrYes, false, false, true, true, 0},
        {"Não", true, mrNo, false, true, false, false, 0},
        {"Sim, rascunho", true, mrYes, true, true, true, true, 0},
        {"Sim, sem rascunho", true, mrYes, false, true, true, false, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_fis.parametros_usuario_2via");
        if (c.permissao) testdb::Exec("INSERT INTO vorna_fis.parametros_usuario_2via (usuario) VALUES ('OPERADOR')");
        pdfs.clear();
        pergunta.clear();
        caixaMarcada = false;
        resposta = c.resposta;
        rascunho = c.rascunho;
        const int antes = Emissoes();
        f->imprimeCartaFrete({804, 805}, false);
        EXPECT_EQ(!pergunta.isEmpty(), c.pergunta);
        if (c.pergunta) {
            EXPECT_EQ(pergunta, "Reimpressão de Carta frete|Carta Frete  Nº [2100042, 27] já impressa.\n"
                                "Deseja reimprimir?");
            EXPECT_TRUE(caixaMarcada);
        }
        ASSERT_EQ(pdfs.size(), c.imprime ? 1 : 0);
        if (c.imprime) {
            const QStringList p = Paginas();
            ASSERT_EQ(p.size(), 2);
            for (const QString &pg : p) EXPECT_EQ(pg.count("Sem Valor"), c.marcaDagua ? 3 : 0);
            EXPECT_EQ(p[0].count("0000002100042"), 3);
        }
        EXPECT_EQ(Emissoes() - antes, c.novasEmissoes);
    }
}

TEST_F(CartaFreteFixture, EntryNotesAreMadeOncePerLetter) {
    // 901 new, 904 printed, 905 printed with a note of its own already
    testdb::Exec("INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa,"
                 " sequencial_carta_frete) VALUES (90001, 1, 905)");
    f->imprimeCartaFrete({801, 804, 805}, false);
    f->geraNotaEntradaCartaFrete();
    f->geraNotaEntradaCartaFrete();
    EXPECT_EQ(testdb::Rows("SELECT sequencial_carta_frete, count(*) FROM vorna_mat.nota_entrada"
                           " GROUP BY sequencial_carta_frete ORDER BY 1"),
              (QList<QVariantList>{{901, 1}, {904, 1}, {905, 1}}));
    EXPECT_EQ(testdb::Scalar("SELECT valor_total FROM vorna_mat.nota_entrada WHERE sequencial_carta_frete = 901")
                  .toDouble(),
              2500);
}

// "Documentos" on the CT-e tab, enabled by the tick of an electronic CT-e,
// makes the entry notes of the ticked CT-e's letters: a new and a printed
// letter get one each, the company's own fleet none, a CT-e not ticked none,
// and a second click makes no other.
TEST_F(CartaFreteFixture, TheCteTabsDocumentsButtonMakesTheTickedLettersEntryNotes) {
    f->abrirListas(1);
    f->PageControl1->SetActivePage(f->TabSheetCTe);
    f->habilitarBotoesEdoc(false, false);
    // the list by number: 805, 801, 802, 803, 804
    QAbstractItemModel *m = f->cxGridDBTCTeAvulso->View()->model();
    for (int linha : {1, 3, 4}) ASSERT_TRUE(m->setData(m->index(linha, 0), "1", Qt::EditRole));
    EXPECT_EQ(f->CTeAvulsoMarcados, (QSet<qint64>{801, 803, 804}));
    ASSERT_TRUE(f->btnDocumentos->Enabled());
    for (int vez = 0; vez < 2; ++vez) f->btnDocumentos->Click();
    EXPECT_EQ(testdb::Rows("SELECT sequencial_carta_frete, count(*) FROM vorna_mat.nota_entrada"
                           " GROUP BY sequencial_carta_frete ORDER BY 1"),
              (QList<QVariantList>{{901, 1}, {904, 1}}));
    const QString log = f->RichProgresso->PlainText();
    EXPECT_EQ(log.count("Notas de Entrada das Cartas Frete geradas."), 2) << log.toStdString();
    // nothing printed nor recorded as printed by it
    EXPECT_TRUE(pdfs.isEmpty());
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fis.cte_carta_frete_emissao").toInt(), 2);

    // a CT-e without a letter of a subcontractor: said, nothing made
    testdb::Exec("DELETE FROM vorna_mat.nota_entrada");
    for (int linha : {1, 4}) ASSERT_TRUE(m->setData(m->index(linha, 0), "0", Qt::EditRole));
    f->btnDocumentos->Click();
    EXPECT_TRUE(f->RichProgresso->PlainText().trimmed().endsWith("Nenhuma Carta Frete nos CT-e selecionados."))
        << f->RichProgresso->PlainText().toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.nota_entrada").toInt(), 0);
}

} // namespace
