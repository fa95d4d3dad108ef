// The record's other tabs: comments (the follow-up dialog, the author's
// change, deletes by the sales parameters), the cooperative's observation
// rows, and the receipt history's totals, captions and rate.
#include "ReceberFixture.h"
#include "frame/forms/C_BaseComum.h"
#include "receivables/titles/RegrasInstrucao.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using namespace recebertest;
using namespace ui;

namespace {

// A column of every row of a query, as shown.
QStringList Coluna(data::TQuery *q, const char *campo) {
    // Reads from First to Eof and leaves the query at its end, so a caller that needs a current
    // row has to Locate again. DisplayText gives values as the grid formats them, such as
    // "1.234,50", and fromUtf8 lets accented field names like "Comissão" through.
    QStringList r;
    for (q->First(); !q->Eof(); q->Next())
        r << q->FieldByName(QString::fromUtf8(campo)).DisplayText();
    return r;
}

// Fixture with title 9501 of 1000, due in ten days, open in the detail form and in edit before
// each test body runs. Tests change the row or the tables behind it, then call the form's handlers
// directly, as a click or a tab change would.
class Abas : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
        // These tables are emptied because some tests count their rows without naming a title, so
        // rows left by an earlier test would change the result.
        for (const char *t : {"vorna_fin.comentario_titulo_receber", "vorna_fin.titulo_receber_observacao",
                              "vorna_ven.parametros_usuario_cobranca", "vorna_fin.recebimento_titulo"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The row for company 1 has to exist before the update below, which would otherwise touch
        // nothing. The comment test deletes it, and this insert brings it back.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING");
        testdb::Exec("UPDATE vorna_ven.parametros SET bo_permite_usuario_excluir = 0, bo_permite_outros_excluir = 0");
        // The title is written before Abre, which searches the list and expects to find key 9501
        // there.
        Titulo(9501, QStringLiteral("A-1"), "1000", 10);
        Abre();
    }
    // Loads the list, moves to title 9501 and shows the detail form on it. It runs from SetUp, so
    // a test that inserts rows afterwards has to trigger a new read itself.
    void Abre() {
        Pesquisa(true, true, true);
        auto &q = *lista->Q_Titulo_Receber;
        ASSERT_TRUE(q.Locate("CHAVE", 9501));
        // The row stays in edit so that tests can write title fields directly. After a save or a
        // cancel, a test that needs this again has to call Edit itself.
        q.Edit();
        detalhe->FormShow(detalhe);
    }
    // Adds a comment to title 9501. The text is 300 characters long so that the cut to 200 in
    // COMENTARIO_MOSTRAR can be seen, and the next date is left null.
    static void Comentario(qlonglong chave, const char *usuario, const char *quando) {
        testdb::Exec("INSERT INTO vorna_fin.comentario_titulo_receber (id_comentario_titulo_receber,"
                     " sequencial_titulo_receber, data_ocorrencia, comentario, usuario) VALUES ($1, 9501, $2::timestamp,"
                     " repeat('z', 300), $3)",
                     {chave, QString::fromLatin1(quando), QString::fromLatin1(usuario)});
    }
    // The comments tab chosen: its rows read again.
    void PageControl1Aba() {
        // The page is made active first, so that the change handler finds the comments tab as the
        // current one.
        detalhe->PageControl1->SetActivePage(detalhe->TabComentarios);
        detalhe->PageControl1Change(detalhe->PageControl1);
    }
    TF_Titulo_Receber_Novo_Detalhe *detalhe = nullptr;
};

TEST_F(Abas, ACommentGetsTheServersClockAndTheSessionUser) {
    // OnModal plays the user inside the modal dialog. It has to be set before the click, because
    // the dialog opens and closes within that call.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Acompanhamento_Titulo_Receber *>(f);
        ASSERT_NE(d, nullptr);
        // Only the text is typed. The user and the date checked below must therefore come from the
        // code under test.
        d->MainTable->FieldByName("COMENTARIO").SetAsString(QStringLiteral("Cliente promete pagar sexta"));
        d->B_GravaClick(d);
    };
    detalhe->b_add_adicionaClick(detalhe->b_add_adiciona);
    // The stored time is compared with the database's own clock, with two minutes of tolerance for
    // a slow run. A bare date at midnight would fail at nearly any hour.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.comentario_titulo_receber WHERE sequencial_titulo_receber = 9501"
                    " AND usuario = 'OPERADOR' AND comentario = 'Cliente promete pagar sexta'"
                    " AND abs(extract(epoch FROM data_ocorrencia - localtimestamp(0))) < 120"),
              1);
}

TEST_F(Abas, TheFollowUpsNextDateIsTypedOnlyWhileTicked) {
    // Both comments belong to the session user, since the change dialog is refused for another
    // author's comment.
    Comentario(9511, "OPERADOR", "2026-01-02 10:00");
    Comentario(9512, "OPERADOR", "2026-01-03 10:00");
    // Only 9512 gets a next date, which gives one comment for each starting state of the tick.
    testdb::Exec("UPDATE vorna_fin.comentario_titulo_receber SET data_prox_ocorrencia = '2026-02-10'"
                 " WHERE id_comentario_titulo_receber = 9512");
    PageControl1Aba();
    for (const auto &[chave, tem] : std::initializer_list<std::pair<qlonglong, bool>>{{9512, true}, {9511, false}}) {
        SCOPED_TRACE(chave);
        ASSERT_TRUE(detalhe->Q_Comentario->Locate("ID_COMENTARIO_TITULO_RECEBER", chave));
        // The copy "tem = tem" is needed because C++17 does not let a lambda capture a structured
        // binding.
        dlg->OnModal = [&, tem = tem](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Acompanhamento_Titulo_Receber *>(f);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(f->Caption(), QStringLiteral("Acompanhamento de Cobrança"));
            // On opening, the tick follows the stored date: 9512 starts ticked with a white,
            // enabled edit, 9511 unticked with a grey, disabled one.
            EXPECT_EQ(d->CheckBox1->Checked(), tem);
            EXPECT_EQ(d->AdrockDBDateTimeEdit1->Enabled(), tem);
            EXPECT_EQ(d->AdrockDBDateTimeEdit1->Color(), tem ? clWhite : clBtnFace);
            // switched both ways; the date stays
            d->CheckBox1->SetChecked(!tem);
            EXPECT_EQ(d->AdrockDBDateTimeEdit1->Enabled(), !tem);
            d->CheckBox1->SetChecked(tem);
            EXPECT_EQ(d->AdrockDBDateTimeEdit1->Enabled(), tem);
            // After switching there and back, the field is as it began: 9512 keeps its date
            // although it was unticked for a moment, and 9511 stays null although it was ticked.
            EXPECT_EQ(d->MainTable->FieldByName("DATA_PROX_OCORRENCIA").IsNull(), !tem);
            // Cancelling ends the dialog without going through the save button.
            f->SetModalResult(mrCancel);
        };
        detalhe->b_Mod_ComentarioClick(detalhe->b_Mod_Comentario);
    }
}

// The steps build on each other: a refused change, an allowed change, then a table of deletes that
// uses up both comments, and last a new comment for the company without parameters.
TEST_F(Abas, CommentChangeAndDeleteFollowAuthorAndSalesParameters) {
    Comentario(9511, "OPERADOR", "2026-01-02 10:00");
    Comentario(9512, "JFERRAZ", "2026-01-03 10:00");
    PageControl1Aba();
    auto &q = *detalhe->Q_Comentario;
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    // 9512 is dated a day after 9511, so it comes first.
    EXPECT_EQ(q.FieldByName("ID_COMENTARIO_TITULO_RECEBER").AsLargeInt(), 9512);   // newest first
    // The stored text has 300 characters and the column for the grid shows the first 200 at most.
    EXPECT_EQ(q.FieldByName("COMENTARIO_MOSTRAR").AsString().size(), 200);
    // another user's comment cannot be changed
    dlg->OnModal = [](TCustomForm *) { ADD_FAILURE() << "no dialog for another user's comment"; };
    detalhe->b_Mod_ComentarioClick(detalhe->b_Mod_Comentario);
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
    EXPECT_EQ(dlg->Last().caption, QStringLiteral("Mensagem do Sistema"));
    // the author's own: the dialog edits it
    ASSERT_TRUE(q.Locate("ID_COMENTARIO_TITULO_RECEBER", 9511));
    // This replaces the failing handler above, which would otherwise report the allowed dialog as
    // an error.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Acompanhamento_Titulo_Receber *>(f);
        ASSERT_NE(d, nullptr);
        d->MainTable->FieldByName("COMENTARIO").SetAsString(QStringLiteral("revisto"));
        d->B_GravaClick(d);
    };
    detalhe->b_Mod_ComentarioClick(detalhe->b_Mod_Comentario);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = 9511"
                    " AND comentario = 'revisto'"),
              1);

    const QString recusa = QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros "
                                          "de \"Crédito e Cobrança\" nos Parâmetros de Vendas!");
    // One delete attempt: the two permission columns, whether the session user is in the
    // collection user list, the comment to delete, and whether it should go.
    struct Caso {
        const char *nome;
        int usuario, outros;
        bool listado;
        qlonglong chave;
        bool exclui;
    };
    // The order matters. The three refused cases leave both comments in place, the fourth deletes
    // 9512 and the fifth deletes 9511. A case added after these would find no row to locate.
    for (const Caso c : {Caso{"nada permitido, o próprio", 0, 0, true, 9511, false},
                         Caso{"só o autor, de outro", 1, 0, true, 9512, false},
                         Caso{"outros, sem estar listado", 0, 1, false, 9512, false},
                         Caso{"outros, listado", 0, 1, true, 9512, true},
                         Caso{"só o autor, o próprio", 1, 0, false, 9511, true}}) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_ven.parametros SET bo_permite_usuario_excluir = $1, bo_permite_outros_excluir = $2"
                     " WHERE codigo_empresa = 1",
                     {c.usuario, c.outros});
        // The list is emptied on each turn, so that a user listed for one case does not count in
        // the next.
        testdb::Exec("DELETE FROM vorna_ven.parametros_usuario_cobranca");
        if (c.listado)
            testdb::Exec("INSERT INTO vorna_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'OPERADOR')");
        ASSERT_TRUE(q.Locate("ID_COMENTARIO_TITULO_RECEBER", c.chave));
        // Old messages are cleared so that at(0) below is the first message of this turn.
        dlg->ClearMessages();
        dlg->Answer(mrYes);
        detalhe->b_Del_comentarioClick(detalhe->b_Del_comentario);
        const int resta = Conta("SELECT count(*) FROM vorna_fin.comentario_titulo_receber WHERE"
                                " id_comentario_titulo_receber = $1",
                                {c.chave});
        EXPECT_EQ(resta, c.exclui ? 0 : 1);
        // The first message tells the two paths apart: an allowed delete begins with the question,
        // a refused one shows the refusal without asking.
        EXPECT_EQ(dlg->Messages().at(0).text, c.exclui ? QStringLiteral("Deseja excluir registro?") : recusa);
    }
    // a company without sales parameters: refused
    testdb::Exec("DELETE FROM vorna_ven.parametros WHERE codigo_empresa = 1");
    // The cases deleted both comments, so a new one is needed. It is the user's own, and the last
    // case allowed exactly that, so the refusal can only come from the missing parameter row.
    Comentario(9513, "OPERADOR", "2026-01-04 10:00");
    // The tab is read again so that the form's query holds 9513 as its row.
    PageControl1Aba();
    dlg->ClearMessages();
    detalhe->b_Del_comentarioClick(detalhe->b_Del_comentario);
    EXPECT_EQ(dlg->Last().text, recusa);
}

// A row needs both day and value to survive its Post. What survives waits in the query until the
// title is saved, while a delete reaches the table directly.
TEST_F(Abas, ObservationRowsWithoutDayOrValueAreDropped) {
    auto &q = *detalhe->Q_Observacao;
    struct Caso {
        const char *dia, *valor;
        bool fica;
    };
    // The kept case comes last, since the first two expect an empty query after their Post.
    for (const Caso c : {Caso{"12", "", false}, Caso{"", "10,00", false}, Caso{"12", "150,00", true}}) {
        SCOPED_TRACE(std::string(c.dia) + "/" + c.valor);
        // The button itself starts the new row, which is why the fields can be filled without an
        // Insert here.
        detalhe->b_add_pagarClick(detalhe->b_add_pagar);
        q.FieldByName("DIA").SetAsString(QString::fromLatin1(c.dia));
        // The note number is filled in all three cases, which shows that it alone does not keep a
        // row.
        q.FieldByName("N_NOTA").SetAsString(QStringLiteral("4410"));
        q.FieldByName("VALOR").SetAsString(QString::fromLatin1(c.valor));
        q.Post();
        // The count is taken right after Post, so an incomplete row has to be gone by then and not
        // just at the save.
        EXPECT_EQ(q.RecordCount(), c.fica ? 1 : 0);
    }
    // the kept row is written with the title's save
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_observacao"), 0);
    detalhe->Grava();
    // DIA goes to observacao1, N_NOTA to observacao2 and VALOR to observacao4, the last as the
    // text typed, "150,00", not as a number.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = 9501"
                    " AND observacao1 = '12' AND observacao2 = '4410' AND observacao4 = '150,00'"),
              1);
    // a delete goes at once
    lista->Q_Titulo_Receber->Edit();
    // Reading again replaces the typed row with the saved one, so the delete below works on a row
    // that exists in the table.
    detalhe->AbreInstrucoes();
    ASSERT_EQ(q.RecordCount(), 1);
    detalhe->b_exclui_pagarClick(detalhe->b_exclui_pagar);
    // No Grava runs between the click and this count, so the button must have deleted the row in
    // the table.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_observacao"), 0);
}

TEST_F(Abas, ReceiptTotalsCaptionsAndTodaysRate) {
    // The captions and the visible lines depend on this configuration, so it is set in full:
    // currency 1 is the national one, 2 the first foreign one, and there is no second.
    testdb::Exec("UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, moeda_estrangeira2 = NULL,"
                 " conta_moeda_internacional = 0");
    // One receipt in the national currency for the full 1000, which the summary must return as the
    // net total.
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                 " data, valor_bruto, valor_liquido, moeda_recebimento) VALUES (9501, 9501, current_date, 1000, 1000, 1)");
    detalhe->AbreInstrucoes();
    EXPECT_EQ(detalhe->Q_Baixa->RecordCount(), 1);
    EXPECT_EQ(detalhe->Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsCurrency(), R("1000"));
    // The blank at the end belongs to the caption, here and in the one for US$ below.
    EXPECT_EQ(detalhe->pMoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
    EXPECT_FALSE(detalhe->pMoedaEstrangeira->Visible());   // a national title
    EXPECT_TRUE(detalhe->lblLiquidadoE1->Visible());
    EXPECT_EQ(detalhe->lblLiquidadoE1->Caption(), QStringLiteral("Liquidado (US$) "));
    // "Em Aberto" right under the last line shown
    struct Linhas {
        // The configuration value, whether each of the two foreign lines shows, and the vertical
        // position expected for the open amount.
        int conta;
        bool e1, e2;
        int emAberto;
    };
    // With 0 both foreign lines show and the open amount sits at 96. With 1 both are hidden and it
    // moves up by 32 to 64, leaving no gap.
    for (const Linhas c : {Linhas{0, true, true, 96}, Linhas{1, false, false, 64}}) {
        SCOPED_TRACE(c.conta);
        testdb::Exec("UPDATE vorna.config_vorna SET conta_moeda_internacional = $1", {c.conta});
        detalhe->AbreInstrucoes();
        EXPECT_EQ(detalhe->lblLiquidadoE1->Visible(), c.e1);
        EXPECT_EQ(detalhe->lblLiquidadoE2->Visible(), c.e2);
        // The label and its two value texts have to move together, or the row would come apart on
        // screen.
        for (const char *n : {"lblEmAberto", "DBTextEmAberto", "DBTextAbertoDolar"})
            EXPECT_EQ(detalhe->Find<TControl>(QString::fromLatin1(n))->Top(), c.emAberto) << n;
    }
    // The setting goes back to 0 and is read again before the rate is checked.
    testdb::Exec("UPDATE vorna.config_vorna SET conta_moeda_internacional = 0");
    detalhe->AbreInstrucoes();
    // nothing left open and something received: no rate of today after a tab change
    auto &t = *lista->Q_Titulo_Receber;
    // The receipt above is still there, so with an open amount of 0 both conditions for clearing
    // the rate hold.
    t.FieldByName("VALOR_ABERTO").SetAsCurrency(R("0"));
    t.FieldByName("COTACAO_HOJE").SetAsCurrency(R("5.25"));
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_EQ(t.FieldByName("COTACAO_HOJE").AsCurrency(), R("0"));
    // still open: the rate stays
    t.FieldByName("VALOR_ABERTO").SetAsCurrency(R("10"));
    t.FieldByName("COTACAO_HOJE").SetAsCurrency(R("5.25"));
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_EQ(t.FieldByName("COTACAO_HOJE").AsCurrency(), R("5.25"));
}

// Checks the delete rule by itself, without form or database; the form's test above covers the
// messages and the table.
TEST(RegrasComentario, WhoMayDeleteAComment) {
    struct Caso {
        bool parametros;
        int usuario, outros;
        bool listado, autor, pode;
    };
    // Without parameters even an author with both permissions is refused. The own-comment
    // permission needs the author and ignores the list; the other permission needs the list, and
    // being the author does not replace it. With neither permission, listed author or not, the
    // answer is no.
    for (const Caso c : {Caso{false, 1, 1, true, true, false}, Caso{true, 1, 0, false, true, true},
                         Caso{true, 1, 0, true, false, false}, Caso{true, 0, 1, true, false, true},
                         Caso{true, 0, 1, false, true, false}, Caso{true, 0, 0, true, true, false}}) {
        // The trace prints the inputs in the order of the function's arguments, so a failing case
        // can be found in the table.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(c.parametros).arg(c.usuario).arg(c.outros).arg(c.listado).arg(c.autor).toStdString());
        EXPECT_EQ(receber::PodeExcluirComentario(c.parametros, c.usuario, c.outros, c.listado, c.autor), c.pode);
    }
}

TEST_F(Abas, BordereauTabOnlyWithARegisteredPortfolio) {
    testdb::Exec("DELETE FROM vorna_fin.bordero");
    // The portfolios are emptied so that 5 is the one registered and 6, used in the last case, is
    // not.
    testdb::Exec("DELETE FROM vorna_fin.carteira");
    testdb::Exec("INSERT INTO vorna_fin.carteira (codigo_carteira, descricao) VALUES (5, 'Descontada')");
    testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (961, 'Banco do Borderô') ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_fin.factoring (codigo_factoring, razao_social) VALUES (7, 'Fomento Sul') ON CONFLICT DO NOTHING");
    // no bordereau: the tab hides
    EXPECT_FALSE(detalhe->TabNegociacao->TabVisible());
    struct Caso {
        const char *nome;
        const char *banco, *factoring, *coligada, *carteira;
        bool aba, radioBanco, radioFactoring;
    };
    // A bank wins over a factoring company when both are given. An affiliated company leaves both
    // radios off although bank and factoring are filled. Portfolio 6 is not registered, so the tab
    // stays hidden and no radio is set, even with a bank.
    for (const Caso c : {Caso{"banco e factoring", "961", "7", nullptr, "5", true, true, false},
                         Caso{"só factoring", nullptr, "7", nullptr, "5", true, false, true},
                         Caso{"coligada", "961", "7", "2", "5", true, false, false},
                         Caso{"carteira não cadastrada", "961", nullptr, nullptr, "6", false, false, false}}) {
        SCOPED_TRACE(c.nome);
        // Each turn inserts the bordereau under the same key 9501, so the one from the turn before
        // has to go first.
        testdb::Exec("DELETE FROM vorna_fin.bordero");
        testdb::Exec("INSERT INTO vorna_fin.bordero (sequencial_bordero, codigo_banco, codigo_factoring, "
                     "codigo_empresa_coligada, codigo_carteira, valor_bruto, data) VALUES (9501, $1::numeric, "
                     "$2::numeric, $3::numeric, $4::numeric, 1000, current_date)",
                     {c.banco ? QVariant(QString::fromLatin1(c.banco)) : QVariant(),
                      c.factoring ? QVariant(QString::fromLatin1(c.factoring)) : QVariant(),
                      c.coligada ? QVariant(QString::fromLatin1(c.coligada)) : QVariant(),
                      QString::fromLatin1(c.carteira)});
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET sequencial_bordero = 9501 WHERE sequencial_titulo_receber = 9501");
        // The key is written to the loaded row as well as to the table, because the open list was
        // read before the update and still holds the old value.
        lista->Q_Titulo_Receber->FieldByName("SEQUENCIAL_BORDERO").SetValue(9501);
        detalhe->AbreBordero();
        EXPECT_EQ(detalhe->TabNegociacao->TabVisible(), c.aba);
        EXPECT_EQ(detalhe->RadioBanco->Checked(), c.radioBanco);
        EXPECT_EQ(detalhe->RadioFactoring->Checked(), c.radioFactoring);
        // The bordereau's own fields are checked where the tab is shown. One title points to it,
        // the portfolio reads as code and description, and the net value is 0 although the gross
        // is 1000.
        if (c.aba) {
            EXPECT_EQ(detalhe->Q_Bordero->FieldByName("QTD_TITULOS").AsInteger(), 1);
            EXPECT_EQ(detalhe->Q_Bordero->FieldByName("CARTEIRA").AsString(), QStringLiteral("5 Descontada"));
            EXPECT_EQ(detalhe->Q_Bordero->FieldByName("VALOR_LIQUIDO").AsCurrency(), R("0"));
        }
    }
    // The titles let go of the bordereau before it is deleted, so that none keeps a key without a
    // row.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET sequencial_bordero = NULL");
    testdb::Exec("DELETE FROM vorna_fin.bordero");
}

TEST_F(Abas, ConversionsShowEveryOriginAndTheLastDestinations) {
    testdb::Exec("DELETE FROM vorna_fin.item_conversao_receber");
    // The two types differ in gerar_estorno_comissao: 95 has 2 and 96 has 0. That is what later
    // decides which conversion moved the commission.
    testdb::Exec("INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, gerar_estorno_comissao)"
                 " VALUES (95, 'Conversão com estorno', 'C', 1, 2), (96, 'Conversão', 'C', 1, 0) ON CONFLICT DO NOTHING");
    Titulo(9502, QStringLiteral("O-2"), "200", 10);
    Titulo(9503, QStringLiteral("N-3"), "600", 30);
    Titulo(9504, QStringLiteral("N-4"), "400", 40);
    Titulo(9505, QStringLiteral("N-5"), "1200", 50);
    // conversion 1: 9501 and 9502 into 9503 and 9504 (with commission reversal);
    // conversion 2: 9501 into 9505
    // one item per origin and one per new title, as the settlement writes them; the write-off
    // type of a conversion is that of its origins' receipt bills
    testdb::Exec("INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data) VALUES"
                 " (9511, current_date - 2), (9512, current_date - 1)");
    testdb::Exec("INSERT INTO vorna_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,"
                 " sequencial_titulo_origem, sequencial_titulo_destino) VALUES"
                 " (1, 9511, 9501, NULL), (2, 9511, 9502, NULL), (3, 9511, NULL, 9503), (4, 9511, NULL, 9504),"
                 " (5, 9512, 9501, NULL), (6, 9512, NULL, 9505)");
    // Conversion 9511 has one origin written off with type 95 and one with 96; conversion 9512 has
    // type 96 alone. One receipt bill with the reversal type is enough to mark 9511.
    testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data,"
                 " valor_bruto, valor_liquido, sequencial_conversao) VALUES"
                 " (9501, 95, current_date - 2, 0, 0, 9511), (9502, 96, current_date - 2, 0, 0, 9511),"
                 " (9501, 96, current_date - 1, 0, 0, 9512)");
    detalhe->PageControl1->SetActivePage(detalhe->TabConversao);
    detalhe->PageControl1Change(detalhe->PageControl1);
    QList<qlonglong> origens, destinos;
    // There is no First here, so the handler has to leave both queries on their first row.
    for (auto *q = detalhe->Q_Origem; !q->Eof(); q->Next())
        origens << q->FieldByName("SEQUENCIAL_TITULO_ORIGEM").AsLargeInt();
    for (auto *q = detalhe->Q_Destino; !q->Eof(); q->Next())
        destinos << q->FieldByName("SEQUENCIAL_TITULO_DESTINO").AsLargeInt();
    // The origins cover both conversions: 9501 and 9502 from 9511, then 9501 again from 9512. The
    // destinations are those of the later one, so 9503 and 9504 are absent.
    EXPECT_EQ(origens, (QList<qlonglong>{9501, 9502, 9501}));
    EXPECT_EQ(destinos, QList<qlonglong>{9505});
    // the commission went to the destinations of the conversion with the reversal
    detalhe->PageControl1->SetActivePage(detalhe->TabComissao);
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_TRUE(detalhe->Pnl_ComissaoConversao->Visible());
    // Only the destinations of 9511 are named, since 9512 has no reversal. Each title ends with a
    // carriage return, the last one too.
    EXPECT_EQ(detalhe->Lbl_TituloConversao->Caption(), QStringLiteral("N-3, chave 9503\rN-4, chave 9504\r"));
    // another tab hides it
    detalhe->PageControl1->SetActivePage(detalhe->TabComentarios);
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_FALSE(detalhe->Pnl_ComissaoConversao->Visible());
    // a title in no conversion shows none
    testdb::Exec("DELETE FROM vorna_fin.recebimento_fatura WHERE sequencial_conversao IN (9511, 9512)");
    testdb::Exec("DELETE FROM vorna_fin.item_conversao_receber");
    testdb::Exec("DELETE FROM vorna_fin.conversao_titulo_receber WHERE sequencial_conversao IN (9511, 9512)");
    detalhe->PageControl1->SetActivePage(detalhe->TabConversao);
    detalhe->PageControl1Change(detalhe->PageControl1);
    EXPECT_TRUE(detalhe->Q_Origem->IsEmpty());
    EXPECT_TRUE(detalhe->Q_Destino->IsEmpty());
}

TEST_F(Abas, CommissionLinesAndCancelledWriteOffsFollowTheListRow) {
    // SetUp does not empty these two tables, so rows of other tests are removed here before the
    // columns are compared in full.
    testdb::Exec("DELETE FROM vorna_fin.conta_corrente_agente WHERE sequencial_titulo_receber IS NOT NULL");
    testdb::Exec("DELETE FROM vorna_fin.historico_cancelamento_liquida WHERE tipo = 'R'");
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, razao_social) VALUES (9591, 'AGENTE NORTE')"
                 " ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_fin.especie_comissao (id_especie_comissao, descricao, operacao) VALUES"
                 " (9591, 'Comissão de venda', 'C') ON CONFLICT DO NOTHING");
    Titulo(9502, QStringLiteral("A-2"), "300", 20);
    // Two lines belong to 9501 and one to 9502. The one for 9502 has neither agent nor kind, so a
    // query that dropped lines without them would show nothing for it.
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido,"
                 " sequencial_titulo_receber, codigo_empresa, codigo_representante, id_especie_comissao, valor, valor_base,"
                 " aliquota, data_criacao) VALUES (9591, 1, 9501, 1, 9591, 9591, 1234.5, 82300, 1.5, '2026-01-02'),"
                 " (9592, 1, 9501, 1, 9591, 9591, 10, 1000, 1, '2026-01-03'), (9593, 1, 9502, 1, NULL, NULL, 3, 300, 1,"
                 " '2026-01-04')");
    // The third row has the same document number but type P. Its 99 must not appear among the
    // cancellations of the receivable 9501.
    testdb::Exec("INSERT INTO vorna_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento,"
                 " data, usuario, valor, data_criacao) VALUES (9591, 'R', 9501, '2026-01-05', 'JFERRAZ', 1000,"
                 " '2026-01-06 10:00'), (9592, 'R', 9501, '2026-01-07', 'OPERADOR', 400, '2026-01-08 10:00'),"
                 " (9593, 'P', 9501, '2026-01-07', 'OPERADOR', 99, '2026-01-08 11:00')");
    // the list's search reads them for its row; a move of the list reads them again
    lista->Q_Titulo_Receber->Cancel();
    Pesquisa(true, true, true);
    struct Caso {
        qlonglong titulo;
        QStringList comissoes, agentes, cancelados;
    };
    // Going from 9501 to 9502 and back shows that the detail rows follow the list each time, also
    // when they must become empty and then fill again.
    for (const Caso &c : {Caso{9501, {"1.234,50", "10,00"}, {"AGENTE NORTE", "AGENTE NORTE"}, {"400,00", "1.000,00"}},
                          Caso{9502, {"3,00"}, {""}, {}}, Caso{9501, {"1.234,50", "10,00"}, {"AGENTE NORTE", "AGENTE NORTE"},
                                                             {"400,00", "1.000,00"}}}) {
        SCOPED_TRACE(c.titulo);
        // Moving the list is the only step: no handler of the detail form is called, so the
        // queries must refresh by themselves.
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", c.titulo));
        ASSERT_TRUE(detalhe->Q_Comissao->Active());
        EXPECT_EQ(Coluna(detalhe->Q_Comissao, "Comissão"), c.comissoes);
        EXPECT_EQ(Coluna(detalhe->Q_Comissao, "Razão Social"), c.agentes);
        // the newest cancellation first, payable titles' apart
        EXPECT_EQ(Coluna(detalhe->Q_HistCancelamentoBaixa, "Valor"), c.cancelados);
    }
    // The last turn ended on 9501 again. The cancellation created on 8 January comes before the
    // one of 6 January.
    EXPECT_EQ(Coluna(detalhe->Q_HistCancelamentoBaixa, "Usuário"), (QStringList{"OPERADOR", "JFERRAZ"}));
    // the title key is what the rows follow, not a column of the grid
    for (int i = 0; i < detalhe->DBGrid6->Columns()->Count(); ++i)
        EXPECT_NE(detalhe->DBGrid6->Columns()->Items(i)->FieldName(), QStringLiteral("Título"));
    testdb::Exec("DELETE FROM vorna_fin.conta_corrente_agente WHERE sequencial_titulo_receber IS NOT NULL");
    testdb::Exec("DELETE FROM vorna_fin.historico_cancelamento_liquida WHERE id_historico_cancelamento IN (9591, 9592, 9593)");
}

TEST_F(Abas, ProfitAndLossValuesTheOpenAmountAtTheStoredDueDate) {
    // the tab only where the installation controls profit and loss
    for (const int controla : {0, 1}) {
        SCOPED_TRACE(controla);
        testdb::Exec("UPDATE vorna.config_vorna SET controla_lucro_perda = $1", {controla});
        detalhe->FormShow(detalhe);
        EXPECT_EQ(detalhe->TabLucrosPerdas->TabVisible(), controla == 1);
    }
    // the dollar at 5 until the stored due date, 7 after it
    testdb::Exec("INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES (2, current_date + 11, 7)");
    auto &t = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(basecomum::EmEdicao(&t));
    // This unsaved date lies past the change of rate. Were it used, the dollar case would give
    // 1000 x 7 = 7000 instead of 1000 x 5 = 5000.
    t.FieldByName("DATA_VENCIMENTO").SetValue(QDate::currentDate().addDays(30));   // not yet saved
    struct Caso {
        const char *nome;
        QVariant indice;
        const char *valor;
    };
    // The real and the missing index both leave the open amount of 1000 as it is.
    for (const Caso &c : {Caso{"dólar", 2, "5000.00"}, Caso{"real", 1, "1000.00"}, Caso{"sem índice", QVariant(), "1000.00"}}) {
        SCOPED_TRACE(c.nome);
        t.FieldByName("CODIGO_INDICE_LUCRO_PERDA").SetValue(c.indice);
        // Leaving the combo box triggers the calculation, so the index has to be in the row before
        // this call.
        detalhe->DBLookupComboBox3Exit(detalhe->DBLookupComboBox3);
        EXPECT_EQ(t.FieldByName("VALOR_LUCRO_PERDA").AsCurrency(), R(c.valor));
    }
    // The rate is removed so that later tests do not value dollars at 7.
    testdb::Exec("DELETE FROM vorna_fin.indice_cotacao WHERE codigo_indice = 2 AND data = current_date + 11");
    testdb::Exec("UPDATE vorna.config_vorna SET controla_lucro_perda = 0");
}

TEST_F(Abas, ConsultedFromTheCollectionParametersEveryTabChangeLocksTheScreen) {
    detalhe->PageControl1->SetActivePage(detalhe->TabInstrucoes);
    detalhe->PageControl1Change(detalhe->PageControl1);
    // Checked before the flag is set; otherwise a button disabled for another reason would pass
    // the test below.
    EXPECT_TRUE(detalhe->b_add_instrucao->Enabled());
    // The flag alone changes nothing on screen here: the lock is expected with the tab change that
    // follows.
    lista->ConsultaParametrosCobranca = true;
    detalhe->PageControl1->SetActivePage(detalhe->TabComentarios);
    detalhe->PageControl1Change(detalhe->PageControl1);
    // These buttons sit on different tabs, so the lock has to reach beyond the page just opened.
    for (TControl *c : std::initializer_list<TControl *>{detalhe->b_add_instrucao, detalhe->b_add_adiciona,
                                                          detalhe->b_Del_comentario, detalhe->b_add_pagar})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_TRUE(detalhe->DBEdit4->ReadOnly() || !detalhe->DBEdit4->Enabled());
    // The exit button must stay usable, or the user could not leave the locked screen.
    EXPECT_TRUE(detalhe->B_Sair->Enabled());
    lista->ConsultaParametrosCobranca = false;
}

TEST_F(Abas, ATitleClickSortsTheGridButKeepsObservationsNotYetSaved) {
    // two instructions, sorted by the clicked column
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9591, 'Zeta'),"
                 " (9592, 'Alfa') ON CONFLICT DO NOTHING");
    // The dates put Zeta first and the alphabet puts Alfa first, so the click has a visible
    // effect.
    testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                 " codigo_instrucao_cobranca, data, data_criacao, usuario_criacao) VALUES"
                 " (9591, 9501, 9591, '2026-01-01', '2026-01-01', 'OPERADOR'), (9592, 9501, 9592, '2026-01-02', '2026-01-02', 'OPERADOR')");
    detalhe->FormShow(detalhe);
    EXPECT_EQ(Coluna(detalhe->Q_Instrucao, "DESCRICAO"), (QStringList{"Zeta", "Alfa"}));
    TColumn *descricao = nullptr;
    for (int i = 0; i < detalhe->DBGrid2->Columns()->Count(); ++i)
        if (detalhe->DBGrid2->Columns()->Items(i)->FieldName() == QLatin1String("DESCRICAO"))
            descricao = detalhe->DBGrid2->Columns()->Items(i);
    ASSERT_NE(descricao, nullptr);
    detalhe->DBGrid2->OnTitleClick(descricao);
    EXPECT_EQ(Coluna(detalhe->Q_Instrucao, "DESCRICAO"), (QStringList{"Alfa", "Zeta"}));
    // the receipt history's union sorted as a whole
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                 " data, valor_bruto, valor_liquido, moeda_recebimento) VALUES (9591, 9501, current_date - 1, 300, 300, 1),"
                 " (9592, 9501, current_date, 100, 100, 1)");
    detalhe->AbreRecebimentos();
    EXPECT_EQ(Coluna(detalhe->Q_Baixa, "VALOR_LIQUIDO"), (QStringList{"300,00", "100,00"}));
    for (int i = 0; i < detalhe->DBGrid1->Columns()->Count(); ++i)
        if (detalhe->DBGrid1->Columns()->Items(i)->FieldName() == QLatin1String("VALOR_LIQUIDO"))
            detalhe->DBGrid1->OnTitleClick(detalhe->DBGrid1->Columns()->Items(i));
    EXPECT_EQ(Coluna(detalhe->Q_Baixa, "VALOR_LIQUIDO"), (QStringList{"100,00", "300,00"}));
    // an observation row typed but not yet saved with the title stays
    auto &o = *detalhe->Q_Observacao;
    o.Insert();
    // Day and value are both filled, since a row without either would be dropped at Post.
    o.FieldByName("DIA").SetAsString(QStringLiteral("15"));
    o.FieldByName("VALOR").SetAsString(QStringLiteral("10,00"));
    o.Post();
    // Without a pending row the check after the click would prove nothing.
    ASSERT_TRUE(o.UpdatesPending());
    // The row is not in the table yet, so a sort that read the rows again would lose it.
    detalhe->DBGrid3->OnTitleClick(detalhe->DBGrid3->Columns()->Items(0));
    EXPECT_TRUE(o.UpdatesPending());
    EXPECT_EQ(Coluna(&o, "DIA"), QStringList{"15"});
    // Discards the row, which was needed just for this check.
    o.CancelUpdates();
}

TEST(RegrasBordero, NegotiationKind) {
    struct Caso {
        bool coligada, banco, factoring, rBanco, rFactoring;
    };
    // The flags come in the order affiliated, bank, factoring. The bank is preferred to factoring,
    // an affiliated company turns both off, and with nothing given neither is set.
    for (const Caso c : {Caso{false, true, true, true, false}, Caso{false, false, true, false, true},
                         Caso{false, false, false, false, false}, Caso{true, true, true, false, false}}) {
        const receber::RadiosBordero r = receber::TipoNegociacao(c.coligada, c.banco, c.factoring);
        EXPECT_EQ(r.banco, c.rBanco);
        EXPECT_EQ(r.factoring, c.rFactoring);
    }
}

} // namespace
