// The manager's ticked lists: what the load-manifest and CT-e selections put
// under key list 1, the buttons a CT-e selection allows, the reselection
// after an action, the invoice data, the database masks and the key's copy.
#include "EdocFixture.h"

#include "edocs/manager/U_ImprimeDocumento.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/report/Report.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QBuffer>
#include <QImage>
#include <QTableView>
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

using namespace edocteste;
using namespace ui;

namespace {

// The numbers come back in ascending order whatever the order of the ticks, so a test can compare
// the whole list with one literal. With no rows string_agg yields null, which toString turns into
// "", the value an emptied selection is compared with.
QString Chave1() {
    return data::TDatabase::FindDatabase("Data_Base")
        ->ExecuteScalar("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM vorna.clausula_in WHERE chave = 1")
        .toString();
}

// Gives each test a small, known set of documents whose grid positions are fixed, since the tests
// tick by row index. The rows differ in just the columns the selections look at: situation, access
// key, redelivery mark, load manifest, kind of CT-e and category.
class Listas : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        // Clears before inserting as well as in TearDown: a row left by another test would clash
        // with these ids or shift the positions that Marca ticks.
        Limpa();
        // One invoice for each state the tests need: 9501 authorised with a key, 9502 cancelled
        // with a key, 9503 in entry with a null key, which must later read as an empty text.
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, situacao,"
                     " chave_acesso, tipo_documento) VALUES"
                     " (9501, 1, 7001, '1', 'A', '51261212457836000107550010000070011000070013', 1),"
                     " (9502, 1, 7002, '1', 'C', '51261212457836000107550010000070021000070028', 1),"
                     " (9503, 1, 7003, '2', 'D', NULL, 1)");
        // Redelivery is 1, 0, 1, so ticking the first and third rows counts 2. Load manifest 55
        // appears on two notes and 56 on one, so ticking all three must still give only "55" and
        // "56".
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
                     " sequencial_romaneio, id_nota_fiscal, reentrega) VALUES"
                     " (9501, 1, 7001, 55, 9501, 1), (9502, 1, 7002, 55, 9502, 0), (9503, 1, 7003, 56, 9503, 1)");
        testdb::Exec("INSERT INTO vorna_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema)"
                     " VALUES (9601, 'Terceiros', 1)");
        // 9601 is electronic (CTe), 9602 paper (CT), and 9603 paper but of the category issued
        // outside the system. These are rows 0, 1 and 2 of the stand-alone list; 9604 belongs to a
        // trip and shows in the other list.
        testdb::Exec("INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, especie,"
                     " id_categoria_cte) VALUES"
                     " (9601, 1, 801, '1', 'D', 'CTe', NULL), (9602, 1, 802, '1', 'D', 'CT', NULL),"
                     " (9603, 1, 803, '1', 'A', 'CT', 9601), (9604, 1, 804, '1', 'D', 'CTe', NULL)");
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (9604, 9604)");
        // The lists are opened after the inserts so that the grids hold the new rows. Key list 1
        // is then emptied, because the selections add to it and every test here expects to start
        // from nothing.
        f->abrirListas(1);
        LimpaClausulaIn(1);
    }
    void TearDown() override {
        Limpa();
        EdocFixture::TearDown();
    }
    // the lists show every row of the company: this test's rows alone
    static void Limpa() {
        testdb::Exec("DELETE FROM vorna_mat.nota_saida");
        // Rows that point to a CT-e go before the CT-e itself, and the CT-e before its category,
        // so nothing is left referring to a deleted row.
        testdb::Exec("DELETE FROM vorna_fis.cte_viagem");
        testdb::Exec("DELETE FROM vorna_fis.cte");
        testdb::Exec("DELETE FROM vorna_fis.categoria_cte WHERE id_categoria_cte = 9601");
        testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal_fatura WHERE id_nota_fiscal BETWEEN 9501 AND 9503");
        testdb::Exec("DELETE FROM vorna_nfe.item_nota WHERE id_nota_fiscal BETWEEN 9501 AND 9503");
        // The report test changes the logo on the company's own row, which no delete above would
        // undo, so it is set back to null here.
        testdb::Exec("UPDATE vorna_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    }
    // Ticks a row of a list's grid as the user does (the tick column is the first).
    static void Marca(TDBGrid *g, int linha, bool marca) {
        // Writing through the grid's model with the edit role takes the same path as a typed tick,
        // so the ticked sets and the buttons follow. A failed assertion leaves this helper alone;
        // the calling test goes on.
        QAbstractItemModel *m = g->View()->model();
        ASSERT_TRUE(m->setData(m->index(linha, 0), marca ? "1" : "0", Qt::EditRole));
    }
    // One digit for each button in the given order: 1 visible and enabled, 0 visible and disabled,
    // 2 hidden. A hidden button reads 2 whether or not it is enabled, so "1 0 2" means enabled,
    // disabled, hidden.
    static QString Estado(std::initializer_list<TButton *> bs) {
        QStringList l;
        for (TButton *b : bs) l << QString::number(b->Visible() ? int(b->Enabled()) : 2);
        return l.join(' ');
    }
};

} // namespace

TEST_F(Listas, LoadManifestTicksAddToKeyList1AndCountTheRedeliveries) {
    // The 42 is put in first to show that the selection adds to the list without clearing it. With
    // nothing ticked the list stays "42" and the redelivery count is 0.
    InsereClausulaIn(1, 42);
    f->selecionarNotasRomaneio();
    EXPECT_EQ(Chave1(), "42");
    EXPECT_EQ(f->V_QtdeReentradaSelecionado, 0);
    Marca(f->DBTVRomaneio, 0, true);
    Marca(f->DBTVRomaneio, 2, true);
    EXPECT_EQ(f->RomaneioMarcadas, (QSet<qint64>{9501, 9503}));
    f->selecionarNotasRomaneio();
    // added to what the list held, the two ticked read "Sim"
    EXPECT_EQ(Chave1(), "42,9501,9503");
    EXPECT_EQ(f->V_QtdeReentradaSelecionado, 2);
    Marca(f->DBTVRomaneio, 0, false);
    // The selection never removes keys, so without this clearing 9501 would still be listed after
    // its tick is gone. The redelivery count, on the other hand, starts afresh on each call: it
    // falls from 2 to 1 and does not grow to 3.
    LimpaClausulaIn(1);
    f->selecionarNotasRomaneio();
    EXPECT_EQ(Chave1(), "9503");
    EXPECT_EQ(f->V_QtdeReentradaSelecionado, 1);
}

TEST_F(Listas, ACteTickEnablesWhatTheKindOfTheSelectionAllows) {
    // Envia Resolve Cancela Imprime Preview Encerra Exporta Documentos Termo (2 = hidden)
    const auto estado = [this] {
        return Estado({f->btnEnvia, f->btnResolve, f->btnCancela, f->btnImprime, f->btnPreview, f->btnEncerra,
                       f->btnExportaXML, f->btnDocumentos, f->btnTermoCompromisso});
    };
    // The last case ticks row 1 and then row 0, so 9601, the electronic one, is ticked last. The
    // result still equals the paper case because 9602 has the higher number: the order of the
    // ticks does not count.
    struct Caso {
        const char *nome;
        std::vector<int> linhas; // rows of the stand-alone list ticked, in order
        QString esperado;
    } casos[] = {
        {"electronic", {0}, "1 1 1 1 1 1 1 1 1"},
        {"paper", {1}, "0 0 0 1 1 0 0 0 2"},
        {"paper issued outside the system may be cancelled", {2}, "0 0 1 1 1 0 0 0 2"},
        // the selection's last CT-e (by number) decides
        {"electronic and paper", {1, 0}, "0 0 0 1 1 0 0 0 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each round starts with the term button shown, the others enabled and the lists reopened
        // without ticks. Otherwise a button hidden by a paper CT-e would still read 2 in the next
        // case.
        f->btnTermoCompromisso->SetVisible(true);
        f->habilitarBotoesEdoc(true, true);
        f->abrirListas(1);
        for (int l : c.linhas) Marca(f->cxGridDBTCTeAvulso, l, true);
        EXPECT_EQ(estado(), c.esperado);
        EXPECT_EQ(Chave1().split(',').size(), int(c.linhas.size()));
    }
    // unticking the last leaves an empty selection: everything off
    f->btnTermoCompromisso->SetVisible(true);
    f->habilitarBotoesEdoc(true, true);
    f->abrirListas(1);
    Marca(f->cxGridDBTCTeAvulso, 0, true);
    Marca(f->cxGridDBTCTeAvulso, 0, false);
    EXPECT_EQ(Chave1(), "");
    // The term button reads 0 here and not 2: an empty selection disables it, while a paper CT-e
    // hides it.
    EXPECT_EQ(estado(), "0 0 0 0 0 0 0 0 0");
    // the trip list holds the CT-e on a trip and selects from itself
    ASSERT_EQ(f->Q_Viagem.RecordCount(), 1);
    Marca(f->cxGridDBTViagem, 0, true);
    EXPECT_EQ(Chave1(), "9604");
    EXPECT_EQ(estado(), "1 1 1 1 1 1 1 1 1");
}

TEST_F(Listas, ReselectionKeepsTheTicksOfRowsTheListStillHolds) {
    // NF-e tab: the cancelled invoice shows the cancellation group
    f->PageControl1->SetActivePage(f->TabSheetNFe);
    // The set is filled directly and sel holds the selection made from it. The rows of 9501 are
    // then deleted and the ticks cleared, so sel is the only source for the ticks to restore: 9502
    // comes back and 9501, no longer in the list, is dropped.
    f->NFeMarcadas = {9501, 9502};
    data::TQuery &sel = f->selecionarNFe();
    testdb::Exec("DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida = 9501");
    testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 9501");
    f->NFeMarcadas.clear();
    f->atualizarListaMantendoSelecao(sel);
    EXPECT_EQ(f->NFeMarcadas, QSet<qint64>{9502});
    EXPECT_TRUE(f->GroupBoxCancelamento->Visible());
    // 9503 is in entry, so the cancellation group must disappear again; its visibility follows the
    // new selection and does not stay from the cancelled 9502.
    f->NFeMarcadas = {9503};
    f->atualizarListaMantendoSelecao(f->selecionarNFe());
    EXPECT_FALSE(f->GroupBoxCancelamento->Visible());

    // load-manifest tab: ticks written back into the grid's rows
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->NFeMarcadas = {9502};
    data::TQuery &notas = f->selecionarNFe();
    f->abrirListas(1);
    EXPECT_TRUE(f->RomaneioMarcadas.isEmpty());
    f->atualizarListaMantendoSelecao(notas);
    EXPECT_EQ(f->RomaneioMarcadas, QSet<qint64>{9502});
    // With 9501 deleted above, 9502 is now the first row. Its SEL column must be 1 too, since the
    // grid shows the dataset's value and not the ticked set.
    f->Q_Romaneio.First();
    EXPECT_EQ(f->Q_Romaneio.FieldByName("ID_NOTA_FISCAL").AsLargeInt(), 9502);
    EXPECT_EQ(f->Q_Romaneio.FieldByName("SEL").AsInteger(), 1);

    // CT-e: both lists
    Marca(f->cxGridDBTCTeAvulso, 1, true);
    Marca(f->cxGridDBTViagem, 0, true);
    // Both CT-e selections add to the same key list, so it is cleared once and filled by the two
    // calls; selecionarCTe then reads 9602 and 9604 together. On reselection each id is ticked
    // only in the list that holds it.
    LimpaClausulaIn(1);
    f->selecionarCTeAvulso();
    f->selecionarCTeViagem();
    data::TQuery &ctes = f->selecionarCTe();
    f->abrirListas(1);
    EXPECT_TRUE(f->CTeAvulsoMarcados.isEmpty());
    f->atualizarListaCTeMantendoSelecao(ctes);
    EXPECT_EQ(f->CTeAvulsoMarcados, QSet<qint64>{9602});
    EXPECT_EQ(f->CTeViagemMarcados, QSet<qint64>{9604});

    // a list that fails to reopen is logged in red, not raised
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio.Close();
    // The division makes the query fail on demand. While CT-e 9601 exists the count is 1 and 1 / 1
    // lets it open; once that row is deleted the count is 0 and the next opening ends in a
    // division by zero. It has to open once first, so that only the reopening fails.
    f->Q_Romaneio.SetSQLText("SELECT 0 AS SEL, N.ID_NOTA_FISCAL FROM VORNA_NFE.NOTA_FISCAL N\n"
                             " WHERE N.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
                             "   AND 1 / (SELECT count(*) FROM vorna_fis.cte WHERE id_cte = 9601)::int = 1");
    f->Q_Romaneio.ParamByName("EMPRESA").SetValue(1);
    f->Q_Romaneio.Open();
    testdb::Exec("DELETE FROM vorna_fis.cte WHERE id_cte = 9601");
    f->RichProgresso->Clear();
    EXPECT_NO_THROW(f->atualizarListaMantendoSelecao(notas));
    ASSERT_FALSE(f->RichProgresso->PlainText().trimmed().isEmpty());
    EXPECT_EQ(f->RichProgresso->LineColor(0), clRed);
}

TEST_F(Listas, InvoiceDataAndTheAccessKeysCopy) {
    f->NFeMarcadas = {9501, 9503};
    data::TQuery &sel = f->selecionarNFe();
    sel.First();
    TF_eDoc::TDadosNotaFiscal d = f->DadosNotaFiscal(sel);
    EXPECT_EQ(d.numero, "7001");
    EXPECT_EQ(d.serie, "1");
    EXPECT_EQ(d.chave, "51261212457836000107550010000070011000070013");
    sel.Next();
    d = f->DadosNotaFiscal(sel);
    EXPECT_EQ(d.numero, "7003");
    EXPECT_EQ(d.serie, "2");
    EXPECT_EQ(d.chave, "");

    f->Q_NFe.First();
    // The copy takes the list's current row and ignores the ticks: 9501 and 9503 are ticked, the
    // cursor stands on 9502, and the key of invoice 7002 reaches the clipboard.
    f->Q_NFe.Next();
    f->CopiarChaveAcesso1Click(nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "51261212457836000107550010000070021000070028");
    EXPECT_EQ(f->CopiarChaveAcesso1->Caption(), "Copiar Chave Acesso");
    // a click on either key text pops the menu up (closed again at once here)
    for (TDBText *texto : {f->DBText4, f->DBText18}) {
        int aberto = 0;
        f->ppChaveAcesso->OnPopup = [&aberto](TObject *) { ++aberto; };
        QTimer::singleShot(0, [] {
            if (QWidget *w = QApplication::activePopupWidget()) w->close();
        });
        texto->OnClick(texto);
        EXPECT_EQ(aberto, 1) << texto->Name().toStdString();
    }
}

TEST_F(Listas, DatabaseMasksOfNumbersAndDates) {
    struct Numero {
        // The mask sets the decimals, the separator and the zero padding, and halves round away
        // from zero: 0.00005 with four decimals becomes 0.0001 and -7.125 with two becomes -7,13.
        // The amounts are passed as text, so such halves arrive as exact decimals.
        const char *mascara;
        QVariant valor;
        const char *esperado;
    } numeros[] = {
        {"999999990.00", QVariant(QStringLiteral("1234.5")), "1234.50"},
        {"999999990,00", QVariant(QStringLiteral("1234.5")), "1234,50"},
        {"000000000", QVariant(qint64(42)), "000000042"},
        {"FM990.0000", QVariant(QStringLiteral("0.00005")), "0.0001"},
        {"999990,99", QVariant(QStringLiteral("-7.125")), "-7,13"},
    };
    for (const Numero &n : numeros) {
        SCOPED_TRACE(n.mascara);
        QString r;
        f->formatarNumeroMascara(n.mascara, r, n.valor);
        EXPECT_EQ(r, n.esperado);
    }
    // The input is day first, so 05/03/2024 gives 20240305. Commas in the mask come out as points,
    // and a date without a time is accepted.
    struct Data {
        const char *valor, *mascara, *esperado;
    } datas[] = {
        {"05/03/2024 14:07:09", "HH24MISS", "140709"},
        {"05/03/2024 14:07:09", "DD,MM,YYYY", "05.03.2024"},
        {"05/03/2024", "YYYYMMDD", "20240305"},
    };
    for (const Data &d : datas) {
        SCOPED_TRACE(d.mascara);
        QString r;
        f->formatarDataMascara(d.valor, d.mascara, r);
        EXPECT_EQ(r, d.esperado);
    }
}

TEST_F(Listas, TheCommitmentTermPrintsTheTemplateForTheTickedLoadManifests) {
    TImprimeDocumentoStandIn &impressora = ImprimeDocumentoStandIn();
    // The printer object is shared, so the requests it recorded earlier are dropped first.
    // Registering it returns the previous printer, which is put back at the end for the other
    // tests.
    impressora.Pedidos.clear();
    IImprimeDocumento *anterior = RegistraImprimeDocumento(&impressora);
    Marca(f->DBTVRomaneio, 0, true);
    Marca(f->DBTVRomaneio, 1, true);
    Marca(f->DBTVRomaneio, 2, true);
    // no template set for the company
    f->btnTermoCompromisso->OnClick(f->btnTermoCompromisso);
    EXPECT_EQ(dlg.Last().text, "É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                               "Parâmetros Comerciais aba Faturamento. Verifique!");
    EXPECT_TRUE(impressora.Pedidos.isEmpty());
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, id_documento_termo_compromisso) VALUES (1, 31)");
    // Closing the parameters query makes the next click read them again; left open it would still
    // show that no template is set.
    f->Q_ParametrosVendas.Close();
    dlg.ClearMessages();
    f->btnTermoCompromisso->OnClick(f->btnTermoCompromisso);
    ASSERT_EQ(impressora.Pedidos.size(), 1);
    EXPECT_EQ(impressora.Pedidos[0].documento, 31);
    ASSERT_EQ(impressora.Pedidos[0].parametros.size(), 1);
    EXPECT_EQ(impressora.Pedidos[0].parametros[0].nome, "SEQUENCIAL_ROMANEIO");
    // each load manifest once
    EXPECT_EQ(impressora.Pedidos[0].parametros[0].valor, "55\r\n56");
    EXPECT_TRUE(dlg.Messages().empty());
    // nothing ticked: nothing printed, nothing said
    for (int l : {0, 1, 2}) Marca(f->DBTVRomaneio, l, false);
    f->btnTermoCompromisso->OnClick(f->btnTermoCompromisso);
    // The count is still the one request of the earlier click, so this click added none.
    EXPECT_EQ(impressora.Pedidos.size(), 1);
    EXPECT_TRUE(dlg.Messages().empty());
    impressora.Pedidos.clear();
    RegistraImprimeDocumento(anterior);
}

// The term printed as the company's template lays it out, without a window,
// into the PDF that stands for the printer; a template key with no template
// says so and prints nothing.
TEST_F(Listas, TheCommitmentTermTemplatePrintsToThePrinter) {
    // The process id in the name keeps test runs side by side from sharing a file. Any old copy is
    // removed because the test later takes the file's mere existence as proof of printing.
    const QString pdf = QDir::temp().filePath(QStringLiteral("termo_%1.pdf").arg(QCoreApplication::applicationPid()));
    QFile::remove(pdf);
    qputenv("ERP_IMPRESSORA_PDF", pdf.toLocal8Bit());
    testdb::Exec("INSERT INTO vorna_ger.documento (id_documento, descricao, modelo) VALUES (31, 'Termo de Compromisso',"
                 " E'PAGINA 210 297\\nTEXTO 10 10 190 8 12 N C | TERMO DE COMPROMISSO\\n"
                 "TEXTO 10 30 190 8 10 | Romaneios: {SEQUENCIAL_ROMANEIO}')");
    // Points first at document 32, which has no template, to get the refusal. The conflict clause
    // covers a parameters row already present for the company.
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, id_documento_termo_compromisso) VALUES (1, 32)"
                 " ON CONFLICT (codigo_empresa) DO UPDATE SET id_documento_termo_compromisso = 32");
    Marca(f->DBTVRomaneio, 0, true);
    f->btnTermoCompromisso->OnClick(f->btnTermoCompromisso);
    EXPECT_EQ(dlg.Last().text, "O documento 32 não tem modelo cadastrado: nada foi impresso.");
    EXPECT_FALSE(QFile::exists(pdf));
    testdb::Exec("UPDATE vorna_ven.parametros SET id_documento_termo_compromisso = 31 WHERE codigo_empresa = 1");
    f->Q_ParametrosVendas.Close();
    dlg.ClearMessages();
    f->btnTermoCompromisso->OnClick(f->btnTermoCompromisso);
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess texto;
    // pdftotext must be installed; the "-" sends the text to standard output. Only row 0 is
    // ticked, so the placeholder becomes 55 and the line starts with "Romaneios: 5".
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    texto.waitForFinished();
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(QStringLiteral("TERMO DE COMPROMISSO"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Romaneios: 5"))) << lido.toStdString();
    QFile::remove(pdf);
    qunsetenv("ERP_IMPRESSORA_PDF");
}

namespace {

// A red square PNG in hexadecimal, the form that decode($1, 'hex') takes. The side is what tells
// one logo from another: the tests read it back as the picture's width.
QString Logo(int lado) {
    QImage i(lado, lado, QImage::Format_RGB32);
    i.fill(Qt::red);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    i.save(&b, "PNG");
    return QString::fromLatin1(b.data().toHex());
}

// Collects the texts of all pages in printing order. Unprepare drops the laid-out pages, so the
// next call on the same report lays it out again from the current data.
QStringList Textos(report::TReport &r) {
    EXPECT_TRUE(r.Prepare());
    QStringList t;
    for (int i = 0; i < r.PageCount(); ++i) t << r.Pages(i).Texts();
    r.Unprepare();
    return t;
}

} // namespace

TEST_F(Listas, ConferenceReportsLoadTheLogoOncePerImageAndTheirDetailData) {
    testdb::Exec("UPDATE vorna_fis.empresa SET logotipo = decode($1, 'hex') WHERE codigo_empresa = 1", {Logo(4)});
    // One vehicle for 9601 and two for 9604; type 0 prints as "Tração" and 1 as "Reboque". In the
    // expected run of texts each plate therefore has to follow the number of its own CT-e.
    testdb::Exec("INSERT INTO vorna_fis.cte_veiculo (id_cte_veiculo, id_cte, tipo_veiculo, placa, uf) VALUES"
                 " (1, 9601, 0, 'AAA1A11', 'MT'), (2, 9604, 0, 'BBB2B22', 'MT'), (3, 9604, 1, 'CCC3C33', 'GO')");
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 9601);
    InsereClausulaIn(1, 9604);
    f->Q_DacteConferencia.Open();
    // each CT-e with its own vehicles
    const QStringList t = Textos(*f->DacteConferencia);
    const int i = t.indexOf("801");
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.mid(i, 8), (QStringList{"801", "AAA1A11", "Tração", "804", "BBB2B22", "Tração", "CCC3C33", "Reboque"}))
        << t.join('|').toStdString();
    EXPECT_EQ(t.count("AAA1A11"), 1);
    EXPECT_EQ(f->ppImage2->Picture.width(), 4);
    // A Tag of 1 marks an image whose logo is loaded. That is why ppImage2 stays 4 wide after the
    // logo changes to 8, while an image first printed later gets the 8.
    EXPECT_EQ(f->ppImage2->Tag, 1);
    // a new logo: the image already loaded keeps its own, another image loads the new one
    testdb::Exec("UPDATE vorna_fis.empresa SET logotipo = decode($1, 'hex') WHERE codigo_empresa = 1", {Logo(8)});
    Textos(*f->DacteConferencia);
    EXPECT_EQ(f->ppImage2->Picture.width(), 4);
    Textos(*f->ppRCT);
    EXPECT_EQ(f->ppImage4->Picture.width(), 8);
    // an image that does not show is not loaded
    f->ppImage3->Enabled = false;
    f->NFeMarcadas = {9501};
    f->selecionarNFe();
    Textos(*f->ppRelatorio);
    EXPECT_EQ(f->ppImage3->Tag, 0);
    EXPECT_TRUE(f->ppImage3->Picture.isNull());

    // the invoice's instalments with an amount, and its items
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal_fatura (id_nota_fiscal, numero, valor, vencimento) VALUES"
                 " (9501, 'P1', 100.00, '2026-01-10'), (9501, 'P2', 0.00, '2026-02-10'),"
                 " (9501, 'P3', 50.00, '2026-03-10'), (9502, 'Q1', 70.00, '2026-01-10')");
    testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida) VALUES"
                 " (950101, 9501, 'KG'), (950201, 9502, 'KG')");
    // Key list 1 still holds the CT-e ids of the first report and now has to carry invoice ids, so
    // it is emptied before they are added.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 9501);
    InsereClausulaIn(1, 9502);
    f->Q_DanfeConferenciaNFSe.Open();
    const QStringList n = Textos(*f->RelatorioNFSe);
    EXPECT_TRUE(n.contains("P1") && n.contains("P3") && n.contains("950101")) << n.join('|').toStdString();
    EXPECT_FALSE(n.contains("P2"));
    // Besides being present, the details must stand under their own invoice: Q1 and item 950201 of
    // invoice 9502 come after those of 9501. P2, with an amount of 0.00, is left out.
    EXPECT_GT(n.indexOf("Q1"), n.indexOf("P3"));
    EXPECT_GT(n.indexOf("950201"), n.indexOf("950101"));
    EXPECT_EQ(f->ppImage5->Picture.width(), 8);
}
