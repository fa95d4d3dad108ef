// The trips' supply orders rendered to PDF through the preview and read back
// with pdftotext (captions, values, the half-sheet page, the cutting line on
// the first order of a sheet only, what is left out), and the manager's guard
// checks over small tables of cases.
#include "edocs/manager/U_eDoc.h"
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Runs the supply order preview without a screen: the modal hook exports each report to a PDF,
// notes its cutting lines and closes the form. The tests then read the files with the poppler
// tools and the lines from linhas.
class AbastecimentoFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        // Rows that refer to others go first, so that no foreign key can refuse the deletion.
        // Clearing the selection rows as well makes each test start with nothing selected.
        for (const char *sql :
             {"DELETE FROM vorna_fis.cte_viagem_abastecimento", "DELETE FROM vorna_fis.cte_viagem_motorista",
              "DELETE FROM vorna_fis.cte_viagem_pedido", "DELETE FROM vorna_fis.cte_viagem",
              "DELETE FROM vorna_fis.cte_titulo_receber", "DELETE FROM vorna_fis.cte",
              "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        // Called in place of showing a modal form, while the report still exists. Work on the
        // report has to happen here, because the test gets control back only after the form is
        // closed.
        dlg.OnModal = [this](TCustomForm *form) {
            if (auto *p = dynamic_cast<TF_Preview *>(form)) {
                // Numbered by the files made so far, ordem0.pdf and then ordem1.pdf, so a second
                // preview does not overwrite the first.
                const QString arquivo = dir.filePath(QStringLiteral("ordem%1.pdf").arg(pdfs.size()));
                p->Report()->ExportToPdf(arquivo);
                pdfs << arquivo;
                // the cutting lines drawn: the top of each full-width line
                for (int i = 0; i < p->Report()->PageCount(); ++i)
                    for (const report::TROp &op : p->Report()->Pages(i).ops)
                        if (op.kind == report::TROp::Shape && op.rect.width() > 190) linhas << qMakePair(i, op.rect.top());
                // Ends the modal loop's wait; the preview is left as if the user had cancelled it.
                form->SetModalResult(mrCancel);
            }
        };
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // The form goes before the base fixture takes down what lies under it.
        f->Free();
        DataBaseFixture::TearDown();
    }
    // Runs a program, the first argument being its name, and returns its standard output. If the
    // program is missing or fails, the text is empty or short and the callers' comparisons fail.
    QString Texto(const QStringList &args) const {
        QProcess p;
        p.start(args.first(), args.mid(1));
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The trips of CT-e 701 (orders 1001 to 1005) and of the hand-keyed CT-e
    // 702 (order 1006); the issuer 7100, the driver of the lowest row 7201.
    void Viagens() {
        // SetUp does not clear this table or the other registers below, so rows left by an earlier
        // test are kept through ON CONFLICT instead of failing the insert.
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, rg_inscricao, endereco,"
                     " numero, bairro, cidade, uf, fone) VALUES"
                     " (7100, 7100, 'TRANSPORTES SERRA AZUL LTDA', '12457836000107', '131234567', 'RUA DAS PALMEIRAS',"
                     " '450', 'CENTRO', 'CUIABA', 'MT', '(65) 3321-4000'),"
                     " (7101, 7101, 'JOAO GERENTE DE FROTA', '12345678909', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
                     " (7102, 7102, 'CARLOS MOTORISTA', '52998224725', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
                     " (7103, 7103, 'PEDRO SEGUNDO', '11144477735', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"
                     " ON CONFLICT (id_entidade) DO NOTHING");
        testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES"
                     " (7201, 'CARLOS MOTORISTA', 7102), (7202, 'PEDRO SEGUNDO', 7103) ON CONFLICT DO NOTHING");
        testdb::Exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cidade, uf) VALUES"
                     " (7300, 'POSTO BOA VIAGEM', 'RONDONOPOLIS', 'MT') ON CONFLICT DO NOTHING");
        testdb::Exec("INSERT INTO vorna_mat.material (codigo_material, nome) VALUES (7400, 'OLEO DIESEL S10')"
                     " ON CONFLICT DO NOTHING");
        // The fuel printed on an order is reached through the vehicle: 7500 points to material
        // 7400, "OLEO DIESEL S10".
        testdb::Exec("INSERT INTO vorna_fro.equipamento (codigo, descricao, numero_placa, codigo_material_combustivel)"
                     " VALUES (7500, 'CAVALO', 'QAZ1B23', 7400) ON CONFLICT (codigo) DO NOTHING");
        testdb::Exec("INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, documento_manual) VALUES"
                     " (701, 1, 71, '1', 0), (702, 1, 72, '1', 1)");
        // Both trips share issuer and vehicle, so what keeps order 1006 out is the
        // documento_manual of CT-e 702 and not a lack of data.
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte, id_entidade_emitente, codigo_equipamento)"
                     " VALUES (7601, 701, 7100, 7500), (7602, 702, 7100, 7500)");
        // Row 2 is inserted before row 1, so taking the first driver inserted would print PEDRO
        // SEGUNDO and fail.
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem,"
                     " codigo_funcionario) VALUES (2, 7601, 7202), (1, 7601, 7201)");
        // Order 1002 is inserted before 1001 to show that the printing sorts by number. Orders
        // 1003, 1004 and 1005 each have one column that rules them out: a cancellation date, a
        // cancelling user or an entry note.
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem,"
                     " codigo_ordem_abastecimento, codigo_fornecedor, id_entidade_gerente, completar_tanque, quantidade,"
                     " data_cancelamento, usuario_cancelamento, sequencial_nota_entrada) VALUES"
                     " (1, 7601, 1002, 7300, 7101, 0, 150.5, NULL, NULL, NULL),"
                     " (2, 7601, 1001, 7300, 7101, 1, NULL, NULL, NULL, NULL),"
                     " (3, 7601, 1003, 7300, 7101, 0, 80, '2026-12-01', NULL, NULL),"
                     " (4, 7601, 1004, 7300, 7101, 0, 90, NULL, 'OPERADOR', NULL),"
                     " (5, 7601, 1005, 7300, 7101, 0, 95, NULL, NULL, 9001),"
                     " (6, 7602, 1006, 7300, 7101, 0, 99, NULL, NULL, NULL)");
    }

    TF_eDoc *f = nullptr;
    ScriptedDialogs dlg;
    QTemporaryDir dir;
    QStringList pdfs;
    // Page index and top in millimetres of each wide shape. The list grows with every preview and
    // is not cleared between them.
    QList<QPair<int, double>> linhas;
};

TEST_F(AbastecimentoFixture, OrdersOfTheSelectedTripsPrintTwoToAHalfSheetWithTheCuttingLineUnderTheFirst) {
    Viagens();
    InsereClausulaIn(1, 701);
    // The hand-keyed CT-e is selected too, so the absence of order 1006 below is the preview's
    // decision and not a gap in the selection.
    InsereClausulaIn(1, 702);
    f->previewAbastecimentoViagem(false);
    ASSERT_EQ(pdfs.size(), 1) << dlg.Texts().join('\n').toStdString();
    // The final "-" makes pdftotext write to standard output, where Texto reads it; -layout keeps
    // a caption and its value on one line.
    const QString texto = Texto({"pdftotext", "-layout", pdfs.first(), "-"});
    // pdftotext ends each page with a form feed, so the empty part after the last one has to be
    // skipped for the count to be right.
    const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), 1) << texto.toStdString();
    EXPECT_EQ(texto.count("ORDEM DE ABASTECIMENTO"), 2);
    EXPECT_EQ(texto.count("TRANSPORTES SERRA AZUL LTDA"), 4);   // heading and signature of each order
    EXPECT_EQ(texto.count("RUA DAS PALMEIRAS, 450, CENTRO, CUIABA - MT."), 2);
    EXPECT_EQ(texto.count("CNPJ: 12.457.836/0001-07 Insc. Estadual: 131234567"), 2);
    EXPECT_EQ(texto.count("Fone: (65) 3321-4000"), 2);
    for (const char *legenda : {"Nº", "DATA:", "POSTO:", "LOCAL:", "PLACAS:", "MOTORISTA:", "QUANTIDADE:",
                                "COMBUSTÍVEL:", "CPF:", "Observação:"}) {
        SCOPED_TRACE(legenda);
        // At least two and not exactly two, because a short caption such as "CPF:" can occur more
        // than once in an order.
        EXPECT_GE(texto.count(QString::fromUtf8(legenda)), 2);
    }
    EXPECT_EQ(texto.count("POSTO BOA VIAGEM"), 2);
    EXPECT_EQ(texto.count("RONDONOPOLIS - MT"), 2);
    EXPECT_EQ(texto.count("QAZ1B23"), 2);
    EXPECT_EQ(texto.count("OLEO DIESEL S10"), 2);
    EXPECT_EQ(texto.count("JOAO GERENTE DE FROTA"), 2);
    // the driver of the lowest row, his CPF formatted
    EXPECT_EQ(texto.count("Motorista: CARLOS MOTORISTA"), 2);
    EXPECT_GE(texto.count("CPF: 529.982.247-25"), 2);
    EXPECT_FALSE(texto.contains("PEDRO SEGUNDO"));
    // in the order of their numbers: a full tank, then litres
    const qsizetype primeira = texto.indexOf("1001"), segunda = texto.indexOf("1002");
    // Also rules out -1, the result of a text not found, which would make the comparisons below
    // meaningless.
    ASSERT_GE(primeira, 0);
    ASSERT_GT(segunda, primeira);
    // The text must fall between the two numbers, so the full tank belongs to order 1001. The
    // 150.5 stored for 1002 is printed as "150,5 LITROS" after the second number.
    EXPECT_GT(texto.indexOf("COMPLETAR O TANQUE"), primeira);
    EXPECT_LT(texto.indexOf("COMPLETAR O TANQUE"), segunda);
    EXPECT_GT(texto.indexOf("150,5 LITROS"), segunda);
    // cancelled (by date or by user), spent, or of a hand-keyed CT-e: left out
    for (const char *fora : {"1003", "1004", "1005", "1006"}) {
        SCOPED_TRACE(fora);
        EXPECT_FALSE(texto.contains(QString::fromLatin1(fora)));
    }
    // half an A4 sheet
    const QString info = Texto({"pdfinfo", pdfs.first()});
    // An A4 sheet is 210 by 297 mm; half of it is 210 by 148.5 mm, which is about 595 by 421
    // points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 42[01](\\.\\d+)? pts"))))
        << info.toStdString();
    // band 1 ends at 6.35 + 67.9 mm: its cutting line at 6.35 + 67; the
    // second band's (at 74.25 + 67) is not drawn
    const auto linhaEm = [this](double topo) {
        // Half a millimetre of tolerance absorbs rounding and still keeps the two positions apart,
        // 73.35 mm and 141.25 mm.
        for (const auto &l : linhas)
            if (qAbs(l.second - topo) < 0.5) return true;
        return false;
    };
    EXPECT_TRUE(linhaEm(6.35 + 67));
    EXPECT_FALSE(linhaEm(6.35 + 67.9 + 67));
}

// A selection that holds only a hand-keyed CT-e must behave like an empty one: one warning and no
// report.
TEST_F(AbastecimentoFixture, NothingToPrintWarnsAndShowsNoPreview) {
    struct Caso {
        const char *nome;
        QList<qint64> ctes;
    };
    Viagens();
    for (const Caso &c : {Caso{"no CT-e selected", {}}, Caso{"only the hand-keyed CT-e", {702}}}) {
        SCOPED_TRACE(c.nome);
        // The rows inserted for one case stay in the table, so the selection is emptied before the
        // next.
        LimpaClausulaIn(1);
        for (qint64 id : c.ctes) InsereClausulaIn(1, id);
        dlg.ClearMessages();
        f->previewAbastecimentoViagem(false);
        EXPECT_TRUE(pdfs.isEmpty());
        EXPECT_EQ(dlg.Texts(), QStringList{QStringLiteral("Não foi Encontrado Dados para a Impressão!")});
    }
}

TEST_F(AbastecimentoFixture, TheLogoIsLoadedOncePerScreen) {
    Viagens();
    InsereClausulaIn(1, 701);
    f->previewAbastecimentoViagem(false);
    ASSERT_NE(f->ppImageAbastecimento, nullptr);
    // The Tag serves as the "already loaded" mark that the second preview goes by.
    EXPECT_EQ(f->ppImageAbastecimento->Tag, 1);
    // a logo that differs afterwards is not read again
    f->ppImageAbastecimento->Picture = QImage(4, 4, QImage::Format_RGB32);
    f->previewAbastecimentoViagem(false);
    EXPECT_EQ(f->ppImageAbastecimento->Picture.size(), QSize(4, 4));
    // Shows that both previews really ran, so the unchanged picture is not due to a second call
    // that did nothing.
    EXPECT_EQ(pdfs.size(), 2);
}

// ---------------------------------------------------------------- checks

class VerificacoesFixture : public frametest::DataBaseFixture {
protected:
    // Builds the chain the checks follow: invoice 501 to delivery note 601 to order 801 to
    // manifest 31. Orders 802 and 803 share manifest 32, and order 804 of manifest 33 has no
    // invoice.
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna_ven.boletim_ocorrencia_dev_item", "DELETE FROM vorna_fis.cte_titulo_receber",
              "DELETE FROM vorna_fin.recebimento_fatura", "DELETE FROM vorna_fin.relacionamento_titulo_receber",
              "DELETE FROM vorna_fin.titulo_receber", "DELETE FROM vorna_nfe.nota_fiscal",
              "DELETE FROM vorna_mat.nota_saida", "DELETE FROM vorna_ven.item_pedido_lote",
              "DELETE FROM vorna_ven.item_pedido", "DELETE FROM vorna_ven.pedido", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        // invoices 501..503 of orders 801..803 (501's order has a return item)
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, sequencial_romaneio) VALUES"
                     " (801, 31), (802, 32), (803, 32), (804, 33)");
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES"
                     " (601, 801), (602, 802), (603, 803)");
        // Invoice 504 has no delivery note and therefore no way to an order; the checks must take
        // that as "nothing found" and not fail.
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao,"
                     " sequencial_nota_saida) VALUES (501, 1, 1, 'A', 601), (502, 1, 2, 'A', 602), (503, 1, 3, 'A', 603),"
                     " (504, 1, 4, 'A', NULL)");
        testdb::Exec("INSERT INTO vorna_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item,"
                     " id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 1, 801)");
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // As in the other fixture, the form is freed before the base fixture is torn down.
        f->Free();
        DataBaseFixture::TearDown();
    }
    TF_eDoc *f = nullptr;
    ScriptedDialogs dlg;
};

// The occurrence is looked up by order: 501 leads through 601 to 801, which has a return item,
// while 502 leads to 802, which has none. An invoice without an order and one that does not exist
// both give false.
TEST_F(VerificacoesFixture, ReturnOccurrenceOfTheInvoicesOrder) {
    const struct {
        qint64 nota;
        bool bo;
    } casos[] = {{501, true}, {502, false}, {504, false}, {999, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(f->VerificaBO(c.nota), c.bo);
    }
}

TEST_F(VerificacoesFixture, ReceiptsOfACTesTitles) {
    testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES"
                 " (9001, 100), (9002, 100), (9003, 100)");
    // Title 9002 belongs to both 712 and 713. As 713 is false, the true of 712 has to come from
    // 9003, so one received title among several is enough.
    testdb::Exec("INSERT INTO vorna_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES"
                 " (711, 9001), (712, 9002), (712, 9003), (713, 9002)");
    // The amount decides and not the presence of a row: 0.01 on title 9003 counts as received, 0
    // on title 9001 does not.
    testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data,"
                 " valor_bruto) VALUES (1, 9003, '2026-12-10', 0.01), (2, 9001, '2026-12-10', 0)");
    const struct {
        qint64 cte;
        bool recebido;
    } casos[] = {{711, false},   // a receipt of nothing
                 {712, true},    // its second title has a cent received
                 {713, false},   // its only title has none
                 {714, false}};  // no title
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cte);
        EXPECT_EQ(f->CTePossuiRecebimento(c.cte), c.recebido);
    }
}

TEST_F(VerificacoesFixture, OpenTitlesOfTheListedInvoicesOrders) {
    // A title is settled once data_baixa is filled, so 9101 is closed and 9102 open.
    testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, valor, data_baixa) VALUES"
                 " (9101, 100, '2026-12-01'), (9102, 100, NULL)");
    testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)"
                 " VALUES (9101, 801), (9102, 802)");
    // The true result means that no open title was found, so it also holds for an order without
    // titles and for an empty list. One open title among settled ones is enough to make it false.
    const struct {
        const char *nome;
        QList<qint64> notas;
        bool semAbertos;
    } casos[] = {{"settled title only", {501}, true},
                 {"one open title", {501, 502}, false},
                 {"no titles", {503}, true},
                 {"nothing listed", {}, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The check reads its invoices under key 9 alone. The list is emptied so that one case's
        // invoices do not count in the next.
        LimpaClausulaIn(9);
        for (qint64 id : c.notas) InsereClausulaIn(9, id);
        // another key does not count
        InsereClausulaIn(8, 502);
        // Invoice 502, whose title is open, is always listed under key 8, so reading the wrong key
        // would turn the true cases false.
        EXPECT_EQ(f->NotasSemTitulosAbertos(), c.semAbertos);
    }
}

// A name comes back only when the manager option is ticked and an entry after the first is chosen.
// The first entry stands for the default printer and gives an empty name, as does an index of -1.
TEST_F(VerificacoesFixture, ThePrinterChosenInTheManagersList) {
    TComboBox *lista = f->ComboBoxImpressoras;
    ASSERT_GE(lista->Items()->Count(), 1);
    EXPECT_EQ(lista->Items()->Strings(0), QStringLiteral("Impressora Padrão eDoc"));
    lista->Items()->Add(QStringLiteral("EXPEDICAO_01"));
    // The index is taken from the end because the machine's own printers may already be in the
    // list.
    const int expedicao = lista->Items()->Count() - 1;
    const struct {
        bool gerenciador;
        int indice;
        const char *impressora;
    } casos[] = {{false, expedicao, ""}, {true, 0, ""}, {true, -1, ""}, {true, expedicao, "EXPEDICAO_01"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.gerenciador << " " << c.indice);
        f->chkUtilizarGerenciadorEDoc->SetChecked(c.gerenciador);
        lista->SetItemIndex(c.indice);
        EXPECT_EQ(f->ImpressoraSelecionada(), QString::fromLatin1(c.impressora));
    }
}

TEST_F(VerificacoesFixture, NormalEmissionInvoicesOfTheManifestListBelongToTheBillingDay) {
    // The billing day may exist from an earlier test; the conflict clause then sets its situation
    // back to 'A'.
    testdb::Exec("INSERT INTO vorna_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES"
                 " (1, '2026-12-10', 'A') ON CONFLICT (codigo_empresa, data_faturamento) DO UPDATE SET situacao = 'A'");
    // 501 of the day; 502 of the day before but in contingency; 503 of the
    // day before
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 1, data_saida_entrada = '2026-12-10 08:00'"
                 " WHERE id_nota_fiscal = 501");
    // Issued the day before like 503, but with forma_emissao 2; it passes with the check on, so
    // the rule concerns normal emission only.
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 2, data_saida_entrada = '2026-12-09 08:00'"
                 " WHERE id_nota_fiscal = 502");
    // One hour before midnight, so the calendar day is what counts and not the hours that separate
    // it from the billing day.
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 1, data_saida_entrada = '2026-12-09 23:00'"
                 " WHERE id_nota_fiscal = 503");
    // Stands in for the manifest's query with just two columns, fed by the invoices listed under
    // key 14.
    f->Q_Romaneio.SetSQLText(QStringLiteral("SELECT ID_NOTA_FISCAL, CODIGO_EMPRESA FROM VORNA_NFE.NOTA_FISCAL\n"
                                            " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN"
                                            " WHERE CHAVE = 14) ORDER BY ID_NOTA_FISCAL"));
    f->vDataFaturamento = QStringLiteral("10/12/2026");
    // Both dates appear as day, month and year without the time: 503 left on 09/12/2026 and the
    // billing day is 10/12/2026.
    const QString antes = QStringLiteral(
        "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
        "principal! (Data Saída Nota: 09/12/2026 Data de Faturamento: 10/12/2026)");
    const struct {
        const char *nome;
        int parametro;
        QList<qint64> notas;
        QString erro;
    } casos[] = {{"same day and contingency", 1, {501, 502}, {}},
                 {"a normal invoice of the day before", 1, {501, 503}, antes},
                 {"the check switched off", 0, {503}, {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaClausulaIn(14);
        for (qint64 id : c.notas) InsereClausulaIn(14, id);
        // An open query keeps the rows it has read, so it must be closed and opened again to see
        // the new list.
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        // With 0 the check is off, and 503 passes although it fails with 1.
        f->vParametroDataFaturamento = c.parametro;
        dlg.ClearMessages();
        bool abortou = false;
        try {
            f->VerificarDataFaturamentoRomaneio();
        } catch (const data::EAbort &) {
            abortou = true;
        }
        // A refusal both shows the message and raises EAbort, so a caller that reaches the next
        // statement may go on.
        EXPECT_EQ(abortou, !c.erro.isEmpty());
        EXPECT_EQ(dlg.Texts().join('\n'), c.erro);
    }
}

TEST_F(VerificacoesFixture, ManifestWithAnEfdItem) {
    testdb::Exec("INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material) VALUES"
                 " (8101, 'PICANHA', 8201), (8102, 'CAIXA', 8202), (8103, 'SEBO', 8203) ON CONFLICT (codigo_produto)"
                 " DO UPDATE SET codigo_material = EXCLUDED.codigo_material");
    // One material of type '04', one without a type and one with 'XX', to show that a filled
    // column is not enough: the type has to be a known one.
    testdb::Exec("INSERT INTO vorna_mat.material (codigo_material, nome, tipo_item_efd) VALUES"
                 " (8201, 'CARNE', '04'), (8202, 'EMBALAGEM', NULL), (8203, 'SEBO', 'XX') ON CONFLICT (codigo_material)"
                 " DO UPDATE SET tipo_item_efd = EXCLUDED.tipo_item_efd");
    testdb::Exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, codigo_produto) VALUES (8301, 8101),"
                 " (8302, 8102), (8303, 8103) ON CONFLICT (id_lote_entrada) DO UPDATE SET"
                 " codigo_produto = EXCLUDED.codigo_produto");
    // manifest 31: a batch of meat; 32: packaging and a material of an
    // unknown type; 33: an item without batches
    testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES"
                 " (8401, 801), (8402, 802), (8403, 803), (8404, 804)");
    // Links items to batches: 8401 to 8301, 8402 to 8302 and 8403 to 8303. Item 8404 of manifest
    // 33 gets none, so it has no path to a material.
    testdb::Exec("INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                 " id_lote_entrada) VALUES (1, 8401, 8301), (2, 8402, 8302), (3, 8403, 8303)");
    // Manifest 31 goes through order 801, item 8401, batch 8301 and product 8101 to material 8201
    // of type '04', hence true. Manifest 32 reaches only NULL and 'XX', 33 stops at its item, and
    // 34 has no order.
    const struct {
        qint64 romaneio;
        bool efd;
    } casos[] = {{31, true}, {32, false}, {33, false}, {34, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.romaneio);
        EXPECT_EQ(f->RomaneioPossuiItemEFD(c.romaneio), c.efd);
    }
}

} // namespace
