// The incoming-invoice list as a screen: its show (captions and colours from
// the database, today's period, the current company), the grid's columns and
// row colours, its commands (e-document manager, correction letters, events,
// history, the listing), the change history written by the database, and the
// divergence write-off through its dialog and the editor's save.
#include "IncomingFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDocumentos.h"
#include "platform/report/Preview.h"
#include "platform/ui/UiTesting.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;
using incomingtest::Sql;

namespace {

// Related rows share a number across tables, so invoice 4811 points at NF-e 4811 and its letters
// are 48111 and 48112. The issue and entry dates are in December while data_livro is 2026-10-19,
// which is why the October period set by Abre finds these invoices.
void SemeiaTela() {
    const char *sql[] = {
        "INSERT INTO vorna_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, possui_chave_acesso)"
        " VALUES (4855, '55', 'NF-e', 1) ON CONFLICT DO NOTHING",
        // own-issue authorised (two letters), supplier's authorised, own-issue cancelled
        "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero, situacao,"
        " emitente, forma_emissao, usuario_criacao, data_criacao) VALUES"
        " (4811, 1, 'NFE', '3', 4811, 'A', 0, 1, 'OPERADOR', TIMESTAMP '2026-12-19 07:40:00'),"
        " (4812, 1, 'NFE', '1', 4812, 'A', 1, NULL, 'OPERADOR', TIMESTAMP '2026-12-19 08:00:00'),"
        " (4813, 1, 'NFE', '3', 4813, 'C', 0, 1, 'OPERADOR', TIMESTAMP '2026-12-19 09:00:00')",
        "INSERT INTO vorna_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia, correcao, data) VALUES"
        " (48111, 4811, 1, 'Placa do veículo', TIMESTAMP '2026-12-19 10:00:00'),"
        " (48112, 4811, 2, 'Peso líquido', TIMESTAMP '2026-12-19 11:00:00')",
        "INSERT INTO vorna_nfe.nota_fiscal_evento (id_nota_fiscal_evento, id_nota_fiscal, tipo_evento,"
        " descricao_evento, sequencia, data_evento, protocolo, codigo_status, motivo) VALUES"
        " (48112, 4811, '110110', 'Carta de Correção', 2, TIMESTAMP '2026-12-19 11:00:00', '151260000000002', 135,"
        "  'Evento registrado'),"
        " (48111, 4811, '110110', 'Carta de Correção', 1, TIMESTAMP '2026-12-19 10:00:00', '151260000000001', 135,"
        "  'Evento registrado')",
        // 4811 own NF-e, 4812 supplier's NF-e, 4813 cancelled own NF-e, 4814 denied without NF-e,
        // 4815 cancelled with its divergence written off, 4816 closed without NF-e
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
        " nota_entrada, especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro, codigo_indice,"
        " data_emissao, data_entrada, valor_total, id_nota_fiscal, id_modelo_documento_efd, observacoes) VALUES"
        " (4811, 1, 503, 4811, 'NFE', '3', 1, 'M', 'F', DATE '2026-10-19', 1, DATE '2026-12-19', DATE '2026-12-19',"
        "  1500, 4811, 4855, NULL),"
        " (4812, 1, 501, 4812, 'NFE', '1', 1, 'M', 'F', DATE '2026-10-19', 1, DATE '2026-12-18', DATE '2026-12-19',"
        "  820.5, 4812, 4855, NULL),"
        " (4813, 1, 503, 4813, 'NFE', '3', 1, 'M', 'C', DATE '2026-10-19', 1, DATE '2026-12-19', DATE '2026-12-19',"
        "  10, 4813, 4855, NULL),"
        " (4814, 1, 501, 4814, 'NFE', '1', 1, 'M', 'R', DATE '2026-10-19', 1, DATE '2026-12-19', DATE '2026-12-19',"
        "  20, NULL, 4855, NULL),"
        " (4815, 1, 501, 4815, 'NFE', '1', 1, 'M', 'C', DATE '2026-10-19', 1, DATE '2026-12-19', DATE '2026-12-19',"
        "  30, NULL, 4855, NULL),"
        " (4816, 1, 504, 4816, 'NFE', '1', 1, 'M', 'F', DATE '2026-10-19', 1, DATE '2026-12-17', DATE '2026-12-19',"
        "  40, NULL, 4855, 'antes')",
        "UPDATE vorna_mat.nota_entrada SET data_baixa_divergencia = TIMESTAMP '2026-12-19 12:00:00' WHERE"
        " sequencial_nota_entrada = 4815",
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)"
        " VALUES (48161, 4816, 9001, 10)",
        "INSERT INTO vorna_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada,"
        " descricao, valor_a, valor_b, tipo) VALUES (4816, 4816, 'Preço unitário acima do pedido', 2.15, 2.10, 'P')",
    };
    // The statements run in array order, and that order matters: the UPDATE of 4815 and the item
    // and divergence of 4816 need the invoices inserted before them.
    for (const char *s : sql) Sql(s);
}

// Each test gets its own list form, but the seeded rows are shared by the tests of one run. A test
// that changes a row others read has to put it back, or set the starting values it needs itself.
class Tela : public incomingtest::Entrada {
protected:
    // The static flag seeds once per process, because the rows have fixed keys and just the model
    // insert tolerates a repeat. The base SetUp runs first, so its preparation is in place before
    // the SQL runs and the form is created.
    void SetUp() override {
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaTela();
            semeado = true;
        }
        lista = CreateForm<TF_NotasEntrada>(nullptr);
    }
    // The form goes before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        lista->Free();
        Entrada::TearDown();
    }
    // The list of company 1 in October, on one invoice.
    void Abre(qint64 chave = 0) {
        // Company and period are set through the form's own controls; CHAVE is the one parameter
        // given to the query directly. All of it has to be in place before q->Open().
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1);
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 10, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 10, 31));
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(0);
        q->Open();
        // A key of 0 skips the search and leaves the list where Open put it. A missing row fails
        // with its key in the message, but ASSERT returns from this helper alone, so the calling
        // test carries on.
        if (chave) ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
    }
    // Returns the live field of the list's current row: its value changes with each Locate, and a
    // property set through it, such as ReadOnly, stays set on the dataset until it is reset.
    data::TField &F(const char *c) { return lista->Q_Nota_Entrada->FieldByName(QString::fromLatin1(c)); }
    // Gets a row's text colour without painting: it moves the list to the invoice, builds a cell
    // and calls the grid's draw handler, which leaves its choice in cell.TextColor. The list stays
    // on that invoice afterwards.
    TColor CorDaLinha(qint64 chave) {
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
        TGridDrawCell cell;
        cell.DataSet = q;
        // RecNo counts from 1 and the cell's row from 0, so the first record is drawn as row 0.
        cell.Row = q->RecNo() - 1;
        lista->DBGrid1->OnDrawColumnCell(nullptr, cell);
        return cell.TextColor;
    }
    TF_NotasEntrada *lista = nullptr;
};

// Checks the two colour functions by themselves, with fixed arguments, so nothing here depends on
// the seeded rows or on FormShow.
TEST_F(Tela, ColourNamesAndRowColours) {
    const struct {
        const char *nome;
        TColor cor;
    } nomes[] = {{"clRed", clRed},   {"clwindowtext", clWindowText}, {" clNavy ", clNavy}, {"$0000FF00", 0x00FF00},
                 {"clBogus", clOlive}, {"", clOlive},                {"$1FFFFFFF", clOlive}, {"$xyz", clOlive}};
    // clOlive is the fallback argument and no valid entry in the table stands for it, so getting
    // it back shows the name was rejected. Case and surrounding blanks are ignored, and
    // \"$0000FF00\" is read as hexadecimal, while \"$1FFFFFFF\" and \"$xyz\" fall back.
    for (const auto &n : nomes) {
        SCOPED_TRACE(n.nome);
        EXPECT_EQ(notasentrada::CorPeloNome(QString::fromLatin1(n.nome), clOlive), n.cor);
    }
    const struct {
        const char *situacao;
        bool baixada;
        TColor cor;
    } linhas[] = {{"F", false, clNavy}, {"C", false, clRed},   {"R", false, clPurple}, {"A", false, clBlack},
                  {"C", true, clNavy},  {"D", true, clNavy},   {"", false, clBlack}};
    // The write-off flag wins over the situation: 'C' gives clRed, but 'C' with the flag set gives
    // clNavy, the closed colour. 'A' and an empty situation take the last argument, the default
    // colour.
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.situacao);
        EXPECT_EQ(notasentrada::CorDaSituacao(QString::fromLatin1(l.situacao), l.baixada, clNavy, clRed, clPurple,
                                              clBlack),
                  l.cor);
    }
}

TEST_F(Tela, ShowTakesCaptionsAndColoursFromTheDatabaseTodayAndTheCurrentCompany) {
    // The handler is called directly, so the form is filled as on opening without being put on the
    // screen.
    lista->FormShow(lista);
    EXPECT_EQ(lista->CkbCanceladas->Caption(), QStringLiteral("* Canceladas"));
    EXPECT_EQ(lista->CkbDenegadas->Caption(), QStringLiteral("* Denegadas"));
    EXPECT_EQ(lista->CkbFechadas->Caption(), QStringLiteral("* Fechadas"));
    EXPECT_EQ(lista->CkbCanceladas->Font()->Color(), clRed);
    EXPECT_EQ(lista->CkbDenegadas->Font()->Color(), clPurple);
    EXPECT_EQ(lista->CkbFechadas->Font()->Color(), clNavy);
    EXPECT_EQ(lista->AdrockDateTimeEdit1->Date(), QDate::currentDate());
    EXPECT_EQ(lista->AdrockDateTimeEdit2->Date(), QDate::currentDate());
    EXPECT_EQ(lista->Combo_Empresa->KeyValue().toLongLong(), EmpresaAtual().toLongLong());
    EXPECT_EQ(lista->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt(),
              EmpresaAtual().toLongLong());
    EXPECT_EQ(lista->Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).Value.toInt(), 0);
    EXPECT_TRUE(lista->Q_Nota_Entrada->Active());
    EXPECT_FALSE(lista->v_AprovacaoTituloPagar);
    // choosing "<Todas>" in the company box filters by it at the next run
    lista->Combo_Empresa->SetKeyValue(0);
    // OnCloseUp is raised by hand to play the user's choice in the drop-down; the new company is
    // then checked after the run button has been clicked.
    lista->Combo_Empresa->OnCloseUp(lista->Combo_Empresa);
    lista->b_executa->Click();
    EXPECT_EQ(lista->Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value.toInt(), 0);

    // the procedure's own texts; an unknown colour name keeps the grid's font colour
    Sql("ALTER FUNCTION vorna_nfe.descricao_situacao_telas(varchar) RENAME TO descricao_situacao_telas_real");
    // This replacement returns a caption and a colour name for each code: 'C' gives \"Sit. C\" and
    // clMaroon, the other codes give clNoSuch, which is no known colour. The captions and colours
    // checked below can therefore come from nowhere but the database.
    Sql("CREATE FUNCTION vorna_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)"
        " LANGUAGE sql AS $$ SELECT 'Sit. ' || situacao, CASE situacao WHEN 'C' THEN 'clMaroon' ELSE 'clNoSuch' END $$");
    // Grants belong to the function they were given on, so the new one does not take over those of
    // the renamed function.
    Sql("GRANT EXECUTE ON FUNCTION vorna_nfe.descricao_situacao_telas(varchar) TO vorna_user");
    lista->FormShow(lista);
    // The real function is put back before the checks, since later tests call FormShow too. The
    // drop must come first: both functions have the same argument list and could not share the
    // name.
    Sql("DROP FUNCTION vorna_nfe.descricao_situacao_telas(varchar)");
    Sql("ALTER FUNCTION vorna_nfe.descricao_situacao_telas_real(varchar) RENAME TO descricao_situacao_telas");
    EXPECT_EQ(lista->CkbCanceladas->Caption(), QStringLiteral("Sit. C"));
    EXPECT_EQ(lista->CkbFechadas->Caption(), QStringLiteral("Sit. F"));
    EXPECT_EQ(lista->CkbCanceladas->Font()->Color(), clMaroon);
    // 'R' received clNoSuch, so its label ends up with the grid's own font colour.
    EXPECT_EQ(lista->CkbDenegadas->Font()->Color(), lista->DBGrid1->Font()->Color());
}

TEST_F(Tela, GridColumnsAndRowColoursBySituation) {
    const char *titulos[] = {"Mod.", "Esp.", "Série", "Documento", "Situação", "Modo", "Categoria", "Remetente",
                             "Razão Social", "Emissão", "Entrada", "Valor Total", "CCe", "Criação"};
    const char *campos[] = {"CODIGO_MODELO_DOCUMENTO", "ESPECIE", "SERIE", "NOTA_ENTRADA", "DESC_SITUACAO",
                            "DESC_FORMA_EMISSAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_CLIENTE_FORNECEDOR",
                            "NOME_CLIENTE_FORNECEDOR", "DATA_EMISSAO", "DATA_ENTRADA", "VALOR_TOTAL", "CCE", "CRIACAO"};
    TDBGridColumns *c = lista->DBGrid1->Columns();
    ASSERT_EQ(c->Count(), 14);
    // Titles, fields and colours are compared by position, so moving a column in the grid means
    // moving its entry in both arrays. Index 12, counted from 0, is the CCe column, the one with
    // its own background.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->Items(i)->Title()->Caption(), QString::fromUtf8(titulos[i]));
        EXPECT_EQ(c->Items(i)->FieldName(), QString::fromLatin1(campos[i]));
        EXPECT_EQ(c->Items(i)->Color, i == 12 ? TColor(13434363) : clWindow);
    }
    // FormShow has to come first: it loads the situation colours from the database, but also sets
    // the period to today. Abre then moves the period to October, where the seeded rows are.
    lista->FormShow(lista);
    Abre();
    const struct {
        qint64 chave;
        TColor cor;
    } casos[] = {{4811, clNavy}, {4813, clRed}, {4814, clPurple}, {4815, clNavy}};
    // 4815 is the telling case: its situation is 'C' like that of 4813, yet it is painted in the
    // closed colour because its divergence has been written off.
    for (const auto &k : casos) {
        SCOPED_TRACE(k.chave);
        EXPECT_EQ(CorDaLinha(k.chave), k.cor);
    }
    // the CCe count and the own-issue flag as the grid shows them
    lista->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 4811);
    // The two letters seeded for 4811 make the count 2, and emitente 0 on its NF-e marks it as
    // issued by the company itself.
    EXPECT_EQ(F("CCE").AsInteger(), 2);
    EXPECT_EQ(F("EMITENTE").AsInteger(), 0);
    lista->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 4816);
    EXPECT_EQ(F("EMITENTE").AsInteger(), 1);   // no electronic document
}

TEST_F(Tela, EDocWithoutDocumentIsRefusedAndOtherwiseOpensTheManagerOnIt) {
    Abre(4816);
    // The refusal shows its message and then raises EAbort, which stops the command before a form
    // opens; the empty ModalForms below confirms it.
    EXPECT_THROW(lista->b_eDocClick(lista->b_eDoc), data::EAbort);
    EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe "
                                                       "Correspondente!")});
    EXPECT_EQ(dlg->Last().type, mtInformation);
    EXPECT_TRUE(dlg->ModalForms.empty());

    // until a manager is registered, the document's own row stands in
    Abre(4812);
    QString documento;
    // The cast lets the hook accept whatever form comes up: the number is read just from the
    // expected one, and mrCancel closes it in either case.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_DocumentoNFeLista *>(f);
        if (d) documento = d->Q_Linhas->FieldByName(QStringLiteral("NUMERO")).AsString();
        f->SetModalResult(mrCancel);
    };
    lista->b_eDocClick(lista->b_eDoc);
    dlg->OnModal = nullptr;
    EXPECT_EQ(documento, QStringLiteral("4812"));

    // the command read the list again: back on the supplier's NF-e
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 4812));
    qint64 aberto = 0;
    QString tela;
    // The callback receives the NF-e's key and the name of the calling screen. It holds references
    // to this test's local variables, so it must be unregistered before the test ends.
    notasentrada::RegistraGerenciadorNFe([&](TComponent *, qint64 id, const QString &t) {
        aberto = id;
        tela = t;
        // the manager may change the document; the list reads it again afterwards
        Sql("UPDATE vorna_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 4812");
    });
    lista->b_eDocClick(lista->b_eDoc);
    // Passing nullptr removes the callback, so later tests do not call into variables that no
    // longer exist.
    notasentrada::RegistraGerenciadorNFe(nullptr);
    // The database is back to 'A' before the list is checked. The 'C' expected below can therefore
    // have been read only between the callback's update and this line, which proves that the
    // command reloads after the manager returns.
    Sql("UPDATE vorna_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 4812");
    EXPECT_EQ(aberto, 4812);
    EXPECT_EQ(tela, QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 4812));
    EXPECT_EQ(F("SITUACAO_NFE").AsString(), QStringLiteral("C"));
}

TEST_F(Tela, CorrectionLetterCountIsShownAndARefusalLeavesTheRow) {
    // The list is opened before the third letter is inserted, so its row still says 2, and the 3
    // expected later must come from the command itself.
    Abre(4811);
    // a letter added while the screen was open
    Sql("INSERT INTO vorna_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia, correcao) VALUES"
        " (48113, 4811, 3, 'Endereço')");
    int letras = 0;
    dlg->OnModal = [&](TCustomForm *f) {
        if (auto *c = dynamic_cast<TF_CartaCorrecaoEletronica *>(f)) letras = c->Q_Linhas->RecordCount();
        f->SetModalResult(mrCancel);
    };
    lista->b_CartaCorrecaoClick(lista->b_CartaCorrecao);
    EXPECT_EQ(letras, 3);
    // The count is updated in the current row without reopening the list through Abre.
    EXPECT_EQ(F("CCE").AsInteger(), 3);
    EXPECT_FALSE(lista->Q_Nota_Entrada->UpdatesPending());   // a derived column: nothing to write
    EXPECT_TRUE(dlg->Texts().isEmpty());
    Sql("DELETE FROM vorna_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 48113");
    // unchanged, the count is set all the same
    lista->b_CartaCorrecaoClick(lista->b_CartaCorrecao);
    // The deleted letter takes the count from 3 back to 2, so the command recounts each time and
    // does not just add to the old value.
    EXPECT_EQ(F("CCE").AsInteger(), 2);
    // a refresh that fails is told, the letters' screen is released all the same
    F("CCE").ReadOnly = true;
    // With the field read-only, writing the new count fails, which is how the test provokes the
    // error. Earlier messages are cleared so that exactly one is expected.
    dlg->ClearMessages();
    lista->b_CartaCorrecaoClick(lista->b_CartaCorrecao);
    // The lock is lifted before the checks, because the same dataset is used again further down.
    F("CCE").ReadOnly = false;
    ASSERT_EQ(dlg->Messages().size(), 1u);
    EXPECT_TRUE(dlg->Last().text.startsWith(QStringLiteral("Problemas ao atualizar a quantidade de CCe´s!\n")))
        << dlg->Last().text.toStdString();
    EXPECT_EQ(dlg->Last().caption, QStringLiteral("Atenção"));
    EXPECT_EQ(dlg->Last().type, mtWarning);
    // After the failed write the row must be back in browse state; left in edit, it would carry a
    // half-done change into the next command.
    EXPECT_EQ(lista->Q_Nota_Entrada->State(), data::TDataSetState::dsBrowse);

    // a cancelled document and an invoice without one are refused; the row stays
    for (qint64 chave : {4813, 4816}) {
        SCOPED_TRACE(chave);
        Abre(chave);
        dlg->ClearMessages();
        dlg->ModalForms.clear();
        const int antes = F("CCE").AsInteger();
        EXPECT_THROW(lista->b_CartaCorrecaoClick(lista->b_CartaCorrecao), data::EAbort);
        EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Somente é possível gerar carta de correção eletrônica para "
                                                           "NFe Autorizada!")});
        EXPECT_TRUE(dlg->ModalForms.empty());
        EXPECT_EQ(F("CCE").AsInteger(), antes);
        EXPECT_EQ(lista->Q_Nota_Entrada->State(), data::TDataSetState::dsBrowse);
    }
}

TEST_F(Tela, EventsOfOwnIssueNFeOnly) {
    // The two invoices are refused by the same rule: 4812 has emitente 1 on its NF-e, and the list
    // reports 1 for 4816 too, as it has no NF-e.
    for (qint64 chave : {4812, 4816}) {   // a supplier's NF-e, no NF-e at all
        SCOPED_TRACE(chave);
        Abre(chave);
        dlg->ClearMessages();
        EXPECT_THROW(lista->b_EventosClick(lista->b_Eventos), data::EAbort);
        EXPECT_EQ(dlg->Texts(),
                  QStringList{QStringLiteral("Atenção! somente é possível visualizar eventos de NF-e com emissão própria.")});
        EXPECT_EQ(dlg->Last().type, mtWarning);
        EXPECT_TRUE(dlg->ModalForms.empty());
    }
    Abre(4811);
    QStringList protocolos;
    dlg->OnModal = [&](TCustomForm *f) {
        auto *e = dynamic_cast<TF_Consultar_Eventos_NFe *>(f);
        ASSERT_TRUE(e);
        // The loop reads from the current row without calling First, so it also expects the form
        // to open on its first event.
        for (data::TQuery *q = e->Q_Linhas; !q->Eof(); q->Next())
            protocolos << q->FieldByName(QStringLiteral("PROTOCOLO")).AsString();
        EXPECT_TRUE(e->DBGrid1->ReadOnly());
        f->SetModalResult(mrCancel);
    };
    lista->b_EventosClick(lista->b_Eventos);
    // The seed inserts sequence 2 before sequence 1, so this order shows that the events are
    // sorted and not simply listed as they were inserted.
    EXPECT_EQ(protocolos, (QStringList{QStringLiteral("151260000000001"), QStringLiteral("151260000000002")}));
}

TEST_F(Tela, HistoryIsWrittenPerChangedColumnAndShownInOrder) {
    // Clears what is already recorded for this invoice, because the check below compares its whole
    // history as a single string.
    Sql("DELETE FROM vorna_mat.historico_alteracao_nf_entrada WHERE sequencial_nota_entrada = 4816");
    // a user's changes of the header and of an item (the schema owner's are not recorded)
    Sql("UPDATE vorna_mat.nota_entrada SET observacoes = 'do dono' WHERE sequencial_nota_entrada = 4816");
    // Unlike Sql, TQuery runs as the application's user, whose changes are recorded. FRETE = FRETE
    // assigns a column without changing it and must leave no entry.
    data::TQuery u;
    u.SQL() << QStringLiteral("UPDATE VORNA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'corrigida', VALOR_TOTAL = 41.5,")
            << QStringLiteral("  FRETE = FRETE WHERE SEQUENCIAL_NOTA_ENTRADA = 4816");
    u.ExecSQL();
    data::TQuery i;
    i.SQL() << QStringLiteral("UPDATE VORNA_MAT.ITEM_ENTRADA SET QUANTIDADE = 12 WHERE ID_ITEM_ENTRADA = 48161");
    i.ExecSQL();
    // Each entry becomes table.field:old>new:user, sorted by table and field. COALESCE is needed
    // because a null old value would turn the whole entry into null and string_agg would drop it.
    // \"do dono\" appears as an old value although the owner's own change has no entry.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(nome_tabela || '.' || nome_campo || ':' || COALESCE(valor_anterior, '')"
                             " || '>' || valor_novo || ':' || usuario, ' ' ORDER BY nome_tabela, nome_campo) FROM"
                             " vorna_mat.historico_alteracao_nf_entrada WHERE sequencial_nota_entrada = 4816")
                  .toString(),
              QStringLiteral("ITEM_ENTRADA.QUANTIDADE:10.0000>12.0000:OPERADOR NOTA_ENTRADA.OBSERVACOES:do dono>corrigida:"
                             "OPERADOR NOTA_ENTRADA.VALOR_TOTAL:40.00>41.50:OPERADOR"));
    // bool_and requires each entry to lie within 600 seconds of the database clock, which leaves
    // room for a slow run without fixing an exact time.
    EXPECT_TRUE(testdb::Scalar("SELECT bool_and(abs(extract(epoch FROM data - localtimestamp)) < 600) FROM"
                               " vorna_mat.historico_alteracao_nf_entrada WHERE sequencial_nota_entrada = 4816")
                    .toBool());

    // the dialog: oldest first, then table and column; a title click sorts by that column
    Sql("UPDATE vorna_mat.historico_alteracao_nf_entrada SET data = TIMESTAMP '2026-12-20 10:00:00', usuario = 'ZECA'"
        " WHERE sequencial_nota_entrada = 4816 AND nome_tabela = 'ITEM_ENTRADA'");
    // The header's changes now come an hour before the item's, so the date order is the opposite
    // of the alphabetical table order. The dialog must list OBSERVACOES and VALOR_TOTAL before
    // QUANTIDADE, which sorting by table alone would not give.
    Sql("UPDATE vorna_mat.historico_alteracao_nf_entrada SET data = TIMESTAMP '2026-12-20 09:00:00', usuario = 'ANA'"
        " WHERE sequencial_nota_entrada = 4816 AND nome_tabela = 'NOTA_ENTRADA'");
    Abre(4816);
    // the list's flag follows the history on the next scroll
    EXPECT_EQ(F("HISTORICO").AsInteger(), 1);
    QStringList campos, porUsuario, titulos;
    dlg->OnModal = [&](TCustomForm *f) {
        auto *h = dynamic_cast<TF_HistoricoAlteracaoNFEntrada *>(f);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->Caption(), QStringLiteral("Histórico de alterações Efetuadas..."));
        for (int c = 0; c < h->DBGrid1->Columns()->Count(); ++c) titulos << h->DBGrid1->Columns()->Items(c)->Title()->Caption();
        for (h->Q_Historico->First(); !h->Q_Historico->Eof(); h->Q_Historico->Next())
            campos << h->Q_Historico->FieldByName(QStringLiteral("nome_campo")).AsString();
        // The handler is called with the column itself, as a click on its title would do; the rows
        // are then read again from the first one.
        h->DBGrid1->OnTitleClick(h->DBGrid1->Columns()->Items(1));   // "Usuário"
        for (h->Q_Historico->First(); !h->Q_Historico->Eof(); h->Q_Historico->Next())
            porUsuario << h->Q_Historico->FieldByName(QStringLiteral("usuario")).AsString();
        f->SetModalResult(mrCancel);
    };
    lista->b_HistoricoClick(lista->b_Historico);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Data"), QStringLiteral("Usuário"), QStringLiteral("Tabela"),
                                    QStringLiteral("Campo"), QStringLiteral("Valor Anterior"),
                                    QStringLiteral("Valor Novo")}));
    EXPECT_EQ(campos, (QStringList{QStringLiteral("OBSERVACOES"), QStringLiteral("VALOR_TOTAL"),
                                   QStringLiteral("QUANTIDADE")}));
    EXPECT_EQ(porUsuario, (QStringList{QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("ZECA")}));
}

TEST_F(Tela, ListingIsTheGridOnPaper) {
    // No key is given, so the listing covers all the October invoices.
    Abre();
    QTemporaryDir dir;
    QString texto;
    // The preview is saved as a PDF and turned back into text, so the test checks what is really
    // printed. Forms other than the preview are left alone.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<report::TReportPreview *>(f);
        if (!p) return;
        const QString pdf = dir.filePath(QStringLiteral("notas.pdf"));
        p->SaveAsPdf(pdf);
        QProcess t;
        // pdftotext must be installed: -layout keeps the columns in place and the final \"-\"
        // sends the text to standard output. If the program cannot start, the text stays empty and
        // the checks below fail.
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        t.waitForFinished();
        texto = QString::fromUtf8(t.readAllStandardOutput());
        p->Close();
    };
    EXPECT_EQ(lista->B_Print->Caption(), QStringLiteral("&Imprimir"));
    ASSERT_TRUE(lista->B_Print->Enabled());
    lista->Imprime1->Click();   // the popup entry clicks the button
    EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Notas Entrada"))) << texto.toStdString();
    // 820,50 is the seeded value 820.5 of invoice 4812, printed with a decimal comma and two
    // places.
    for (const char *t : {"Documento", "Razão Social", "Valor Total", "4812", "Rações Pantanal Ltda", "820,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

TEST_F(Tela, PopupEntriesAndHiddenCommands) {
    // Creating, deleting and permissions are not offered on this screen, and the buttons and their
    // popup entries have to be hidden together.
    EXPECT_FALSE(lista->B_Novo->Visible());
    EXPECT_FALSE(lista->B_Exclui->Visible());
    EXPECT_FALSE(lista->Novo1->Visible());
    EXPECT_FALSE(lista->Exclui1->Visible());
    EXPECT_FALSE(lista->Permisses1->Visible());
    const struct {
        TMenuItem *item;
        const char *atalho;
    } atalhos[] = {{lista->Altera1, "Ctrl+Return"}, {lista->eDoc1, "Ctrl+E"}, {lista->CartaCorrecao1, "Ctrl+R"},
                   {lista->Historico1, "Ctrl+H"}, {lista->ExecutaConsulta1, "F9"}};
    for (const auto &a : atalhos) {
        SCOPED_TRACE(a.atalho);
        EXPECT_EQ(a.item->ShortCut(), TextToShortCut(QString::fromLatin1(a.atalho)));
    }
    EXPECT_EQ(lista->b_eDoc->Hint(), QStringLiteral("Abrir gerenciador eDoc"));
    EXPECT_EQ(lista->b_CartaCorrecao->Hint(), QStringLiteral("Impressão da Carta de Correção"));
    EXPECT_EQ(lista->b_Historico->Hint(), QStringLiteral("Exibir Histórico de Alteração"));
    // "Executa Consulta" runs the query only while its button is enabled
    Abre();
    // The period shrinks to 1 October alone while the invoices are dated the 19th, so a query that
    // really runs comes back empty. Rows still present after the first click show that it did not
    // run; an empty list after the second shows that it did.
    lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 10, 1));
    lista->b_executa->SetEnabled(false);
    lista->ExecutaConsulta1->Click();
    EXPECT_FALSE(lista->Q_Nota_Entrada->IsEmpty());
    lista->b_executa->SetEnabled(true);
    lista->ExecutaConsulta1->Click();
    EXPECT_TRUE(lista->Q_Nota_Entrada->IsEmpty());
}

// ---------------------------------------------------------------- the divergence write-off

TEST_F(Tela, WriteOffJustificationDialog) {
    TF_Consulta_Divergencia_Baixar d(nullptr);
    EXPECT_EQ(d.Caption(), QStringLiteral("Informe uma Justificativa..."));
    EXPECT_EQ(d.Memo1->MaxLength(), 250);
    for (const char *texto : {"", "   ", "\n \t"}) {
        SCOPED_TRACE(texto);
        dlg->ClearMessages();
        d.Memo1->SetText(QString::fromLatin1(texto));
        // The focus is cleared first, so finding it in the memo afterwards proves that the OK
        // handler put it there.
        d.SetActiveControl(nullptr);
        EXPECT_THROW(d.B_OKClick(d.B_OK), data::EAbort);
        EXPECT_EQ(d.ActiveControl(), d.Memo1);   // back in the memo
        EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Justificativa inválida !")});
        EXPECT_EQ(dlg->Last().type, mtError);
        // With mrNone the dialog stays open and the user can correct the text.
        EXPECT_EQ(d.ModalResult(), mrNone);
    }
    // the memo takes 250 characters at most
    d.Memo1->SetText(QString());
    // The text goes in as typed input, since the limit is on what the user can enter: of 260
    // characters the first 250 are kept.
    user::Type(d.Memo1, QString(260, QLatin1Char('x')));
    EXPECT_EQ(d.Memo1->Text().size(), 250);
}

TEST_F(Tela, WriteOffReachesTheDatabaseOnlyWithTheEditorsSave) {
    // Sets a known starting point, with no user, date or justification, so the \"-/-/F\" expected
    // below does not depend on earlier tests.
    Sql("UPDATE vorna_mat.nota_entrada SET usuario_baixa_divergencia = NULL, data_baixa_divergencia = NULL,"
        " justificativa_baixa_divergen = NULL WHERE sequencial_nota_entrada = 4816");
    Abre(4816);
    TF_NotasEntradaDetalhe *editor = lista->F_NotasEntradaDetalhe;
    // The editor works directly on the list's dataset, so what the write-off sets can be read
    // through F before anything is saved.
    editor->MainTable = lista->Q_Nota_Entrada;
    // Reads the stored row straight from the database, past the form's dataset, as
    // user/justification/situation with '-' for a null. Comparing it with F separates what is
    // pending from what is saved.
    auto gravado = [] {
        return testdb::Scalar("SELECT COALESCE(usuario_baixa_divergencia, '-') || '/' ||"
                              " COALESCE(justificativa_baixa_divergen, '-') || '/' || situacao FROM"
                              " vorna_mat.nota_entrada WHERE sequencial_nota_entrada = 4816")
            .toString();
    };
    // Cancel: nothing set, nothing written
    dlg->OnModal = [](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Consulta_Divergencia_Baixar *>(f);
        // A justification is filled in before Cancel, so the test shows that even a valid text is
        // dropped.
        d->Memo1->SetText(QStringLiteral("não vale"));
        d->B_Cancela->Click();
    };
    editor->b_baixarClick(editor->b_baixar);
    EXPECT_EQ(lista->Q_Nota_Entrada->State(), data::TDataSetState::dsBrowse);
    EXPECT_TRUE(F("DATA_BAIXA_DIVERGENCIA").IsNull());
    // The global pointer must be null again once the dialog has closed, so that no code reaches a
    // form that is gone.
    EXPECT_EQ(F_Consulta_Divergencia_Baixar, nullptr);

    // OK: the header row takes the write-off; the database only when the editor saves
    dlg->OnModal = [](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Consulta_Divergencia_Baixar *>(f);
        d->Memo1->SetText(QStringLiteral("Preço combinado com o comprador"));
        d->B_OK->Click();
    };
    editor->b_baixarClick(editor->b_baixar);
    EXPECT_EQ(F("USUARIO_BAIXA_DIVERGENCIA").AsString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(F("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), QStringLiteral("Preço combinado com o comprador"));
    EXPECT_EQ(F("DESCRICAO_SITUACAO").AsString(), QStringLiteral("FECHADA"));
    EXPECT_EQ(F("SITUACAO").AsString(), QStringLiteral("F"));
    // The row on the screen already carries the write-off while the database still has none; the
    // situation stays 'F' in both.
    EXPECT_EQ(gravado(), QStringLiteral("-/-/F"));
    const QDateTime servidor = DataServidor();
    // The date is compared with DataServidor and not with the local clock, and a difference of up
    // to 60 seconds either way is accepted.
    EXPECT_LE(std::abs(F("DATA_BAIXA_DIVERGENCIA").AsDateTime().secsTo(servidor)), 60);
    // Saving is the step that sends the pending header to the database; the same query now returns
    // all three values.
    editor->Grava();
    EXPECT_EQ(gravado(), QStringLiteral("OPERADOR/Preço combinado com o comprador/F"));
    EXPECT_TRUE(testdb::Scalar("SELECT abs(extract(epoch FROM data_baixa_divergencia - localtimestamp)) < 600 FROM"
                               " vorna_mat.nota_entrada WHERE sequencial_nota_entrada = 4816")
                    .toBool());
    // the written-off row takes the closed colour
    lista->FormShow(lista);
    // FormShow has just set the period to today, so Abre must follow it to bring the October rows
    // back before the colour is read.
    Abre(4816);
    EXPECT_EQ(CorDaLinha(4816), lista->CkbFechadas->Font()->Color());
}

} // namespace
