// The invoice editor's tax editors: the summary row (states by return, IPI
// recovery and taxation type; the amount from the rate), the other taxes
// (tax-kind, nature and withholding-code exits, amounts to the cent, the
// read-only returns invoice, the checks before a row is posted, the save)
// and the taxes grid after a saved item change.
#include "IncomingFixture.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheOutraTributacao.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"

#include <gtest/gtest.h>

using namespace ui;
using incomingtest::R;
using incomingtest::Sql;

namespace {

// Fills the tax register and four invoices for all the tests of the fixture. The parents are
// inserted before the rows that refer to them. Only the first statement tolerates an existing row,
// so this is written to run once, which SetUp takes care of.
void SemeiaImpostos() {
    // Numbers repeat across tables: 4801 is an invoice, an entry category and a withholding code
    // at once. Invoice 4801 is in category 1, while 4802 is the one in category 4801, the only
    // category linked to kind 30. Kind 32 is linked to country 2 alone, and kind 31 is marked as
    // not for entries.
    const char *sql[] = {
        "INSERT INTO vorna_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, possui_chave_acesso)"
        " VALUES (4855, '55', 'NF-e', 1) ON CONFLICT DO NOTHING",
        "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES"
        " (4801, 4801, 'Compra de gado'), (4802, 4802, 'Devolução de cliente')",
        "UPDATE vorna_mat.categoria_nota_entrada SET devolucao = 1 WHERE id_categoria_nota_entrada = 4802",
        // kinds: IRRF (declared), the cattle purchase's three fixed-rate withholdings, INSS (declared, free
        // rate), a charge not withheld, one for listed categories, one not for entries, one of Paraguay
        "INSERT INTO vorna_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf,"
        " tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, permitir_todas_categorias) VALUES"
        " (5, 'IRRF', 1, 1, 1, NULL, NULL, NULL), (20, 'FUNRURAL', 1, 1, 0, 'F', 1.2, 1),"
        " (21, 'RAT', 1, 1, 0, 'F', 0.1, 1), (22, 'SENAR', 1, 1, 0, 'F', 0.2, 1),"
        " (23, 'INSS', 1, 1, 1, 'V', NULL, NULL), (24, 'TAXA SANITÁRIA', 1, 0, 0, NULL, NULL, 1),"
        " (30, 'FUNDO GADO', 1, 1, 0, NULL, NULL, 0), (31, 'IOF SAÍDA', 0, 0, 0, NULL, NULL, 1),"
        " (32, 'IVA PY', 1, 0, 0, NULL, NULL, 1)",
        "INSERT INTO vorna_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 5), (1, 20), (1, 21),"
        " (1, 22), (1, 23), (1, 24), (1, 30), (1, 31), (2, 32)",
        "INSERT INTO vorna_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada)"
        " VALUES (30, 4801)",
        "INSERT INTO vorna_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES"
        " (4801, '1708', 'IRRF - serviços profissionais'), (4802, '5952', 'CSRF'), (4803, '2631', 'INSS - cessão')",
        "INSERT INTO vorna_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES"
        " (5, 4801), (5, 4802), (23, 4803)",
        // 4801 supplies, 4802 cattle, 4803 a customer return, 4804 a freight invoice
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
        " codigo_cliente, nota_entrada, especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro,"
        " codigo_indice, data_emissao, data_entrada, id_modelo_documento_efd) VALUES"
        " (4801, 1, 501, NULL, 48001, 'NFE', '1', 1, 'M', 'F', DATE '2026-10-20', 1, DATE '2026-12-20',"
        "  DATE '2026-12-20', 4855),"
        " (4802, 1, 503, NULL, 48002, 'NFE', '1', 4801, 'M', 'F', DATE '2026-10-20', 1, DATE '2026-12-20',"
        "  DATE '2026-12-20', 4855),"
        " (4803, 1, NULL, 601, 48003, 'NFE', '1', 4802, 'D', 'F', DATE '2026-10-20', 1, DATE '2026-12-20',"
        "  DATE '2026-12-20', 4855),"
        " (4804, 1, 502, NULL, 48004, 'CTE', '1', 12, 'F', 'F', DATE '2026-10-20', 1, DATE '2026-12-20',"
        "  DATE '2026-12-20', 4855)",
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe) VALUES"
        " (48011, 4801, 9001, 1.101, '000', 12, 100.005, 12.0006), (48012, 4801, 9001, 1.101, '000', 12, 200, 24.0044)",
        "INSERT INTO vorna_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, especie, quantidade,"
        " valor, codigo_natureza_operacao) VALUES (48011, 4801, 'Boi', 1, 10, 1.152), (48021, 4802, 'Boi', 40,"
        " 124000, 1.101)",
        "INSERT INTO vorna_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao,"
        " codigo_natureza_operacao, valor) VALUES (48011, 4801, 'Frete do gado', 1.353, 50)",
        "INSERT INTO vorna_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente)"
        " VALUES (4803, 4803, 601)",
        "INSERT INTO vorna_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente) VALUES"
        " (4803, 4803)",
        "INSERT INTO vorna_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
        " codigo_natureza_operacao) VALUES (4803, 4803, 1.202)",
        // a summary row and a withheld tax of the return
        "INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
        " codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado) VALUES"
        " (480301, 4803, 1, 1, 12, 500, 60), (480302, 4803, 5, 1, 1.5, 500, 7.5)",
    };
    // One statement per call, in the order of the array, which the references between the rows
    // depend on.
    for (const char *s : sql) Sql(s);
}

// Drives the real list form and the editors that hang from it against the test database, with dlg
// standing between the code and the user. The seeded rows are shared by all the tests, so a test
// that changes them restores them at its end.
class Editores : public incomingtest::Entrada {
protected:
    void SetUp() override {
        // Static, so the register is seeded by the first test of the process and found there by
        // the later ones, although gtest builds a new fixture object for each test.
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaImpostos();
            semeado = true;
        }
        lista = CreateForm<TF_NotasEntrada>(nullptr);
        lista->Q_Empresa->Open();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1);
        // The period of the list covers the book date given to the four seeded invoices.
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 10, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 10, 31));
        // The editors are reached through the list form and are not freed by themselves; TearDown
        // frees only lista.
        nota = lista->F_NotasEntradaDetalhe;
        resumo = nota->F_NotasEntradaDetalheTributacao;
        outro = nota->F_NotasEntradaDetalheOutraTributacao;
    }
    void TearDown() override {
        // A test may stop at a failed ASSERT with a row still pending. Dropping the cached changes
        // first means the forms are not freed with unsaved tax rows. A query that was never opened
        // is skipped.
        for (data::TQuery *q : {nota->Q_Grid_Tributacao, nota->Q_Outra_Tributacao})
            if (q->Active()) q->CancelUpdates();
        lista->Free();
        Entrada::TearDown();
    }
    // The list and the editor's tax rows on one invoice.
    void Abre(qint64 chave) {
        // The key is a parameter of the list's query, so the query is closed and opened again for
        // the new value to take effect.
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
        // A failed ASSERT leaves only this helper; the test that called it goes on, so the key is
        // added to the failure text.
        ASSERT_FALSE(q->IsEmpty()) << chave;
        // Set anew for each invoice from its origin. Tests that go from the return 4803 to the
        // goods invoice 4801 would otherwise keep the tab as the former one left it.
        nota->TabSheet4->SetTabVisible(q->FieldByName(QStringLiteral("DESC_ORIGEM")).AsString() ==
                                       QLatin1String("DEVOLUCAO"));
        nota->AbreTributacao();
    }
    // Both helpers return the field of the row the query stands on. After Insert they write to the
    // new row, and after Cancel they no longer see what was typed.
    data::TField &O(const char *c) { return nota->Q_Outra_Tributacao->FieldByName(QString::fromLatin1(c)); }
    data::TField &T(const char *c) { return nota->Q_Grid_Tributacao->FieldByName(QString::fromLatin1(c)); }
    // No field of the other-taxes editor has the focus (a field an earlier
    // case focused is left without its exit check).
    void Desfoca() {
        TWinControl *c = outro->ActiveControl();
        if (!c) return;
        // Taking the focus away would run the exit handler, which can refuse with EAbort. The
        // handler is taken off for the moment of the change and put back afterwards, so the
        // explicit calls of the tests still find it.
        TNotifyEvent saida = c->OnExit;
        c->OnExit = nullptr;
        outro->SetActiveControl(nullptr);
        c->OnExit = saida;
    }
    // A new other tax of the kind, its exit run; false when the exit refused.
    bool NovoTipo(int tipo) {
        // The focus is released before the row is inserted, so that no leftover exit check runs
        // against the new row.
        Desfoca();
        nota->Q_Outra_Tributacao->Insert();
        O("CODIGO_TIPO_IMPOSTO").SetValue(tipo);
        try {
            outro->DBEdit4Exit(outro->DBEdit4);
        } catch (const data::EAbort &) {
            // Only the silent abort means a refusal; any other exception goes through and fails
            // the test. The inserted row is still open in either case, so the caller has to cancel
            // it.
            return false;
        }
        return true;
    }
    TF_NotasEntrada *lista = nullptr;
    TF_NotasEntradaDetalhe *nota = nullptr;
    TF_NotasEntradaDetalheTributacao *resumo = nullptr;
    TF_NotasEntradaDetalheOutraTributacao *outro = nullptr;
};

// ---------------------------------------------------------------- the summary row

TEST_F(Editores, SummaryRowOfACustomerReturnTakesRemarksOnly) {
    Abre(4803);
    // The checks sit in a handler that runs only if the editor opens. Without this flag the test
    // would pass even if the editor never appeared.
    bool mostrou = false;
    dlg->OnModal = [&](TCustomForm *f) {
        if (f != resumo) return;
        mostrou = true;
        // The handler runs while the editor is on screen, so it sees the state that opening has
        // prepared. It ignores other forms, and it takes the locals by reference, so it is usable
        // only inside this test.
        EXPECT_EQ(resumo->nota_devolucao, 1);
        EXPECT_TRUE(resumo->PnlTributacao->Visible());
        EXPECT_EQ(resumo->Height(), resumo->PnlTributacao->Height() + 80);
        // The list type is written out because the controls are of different classes and their
        // common base would not be deduced. Type, kind and all the amounts are locked; the remarks
        // in DBEdit9 are the one field checked as open.
        for (TWinControl *c : std::initializer_list<TWinControl *>{resumo->cx, resumo->cxDBRadioGroup1, resumo->DBEdit6,
                                                                   resumo->DBEdit7, resumo->DBEdit8, resumo->DBEdit5}) {
            SCOPED_TRACE(c->Name().toStdString());
            EXPECT_FALSE(c->Enabled());
        }
        EXPECT_EQ(resumo->DBEdit7->Color(), clMenu);
        EXPECT_TRUE(resumo->DBEdit9->Enabled());
        // Ends the modal display as a cancel, so nothing of the return is saved.
        f->SetModalResult(mrCancel);
    };
    nota->b_update_tributacaoClick(nota->b_update_tributacao);
    EXPECT_TRUE(mostrou);
    // a goods invoice is not a return; without rows the editor does not open
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 4801");
    // Opened after the delete, so that the grid is read again and is really empty when the button
    // is pressed.
    Abre(4801);
    mostrou = false;
    nota->b_update_tributacaoClick(nota->b_update_tributacao);
    EXPECT_FALSE(mostrou);
    // Although the editor stays closed, its return flag must have gone back from 1 to 0.
    EXPECT_EQ(resumo->nota_devolucao, 0);
}

// The rate and the amount of an IPI row open only when the company recovers IPI and the type is
// the first, the fifth or not chosen at all. Each case runs on a new row that is cancelled at the
// end.
TEST_F(Editores, NewIpiRowFollowsIpiRecoveryAndTaxationType) {
    const struct {
        int recupera;
        int tipo;   // item index of "Tipo" (-1: none chosen)
        bool liberado;
    } casos[] = {{0, 0, false}, {0, 4, false}, {1, 0, true}, {1, 4, true}, {1, -1, true},
                 {1, 1, false}, {1, 2, false}, {1, 3, false}};
    Abre(4801);
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("RECUPERA_IPI %1, tipo %2").arg(c.recupera).arg(c.tipo).toStdString());
        // The setting is changed in the database before the kind is chosen, and the result has to
        // follow it without the forms being created again.
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET recupera_ipi = %1").arg(c.recupera));
        // Locks the edits first, so that an open field after the choice can only have been opened
        // by the handler.
        for (TDBEdit *e : {resumo->DBEdit5, resumo->DBEdit6, resumo->DBEdit7, resumo->DBEdit8})
            notasentrada::HabilitaCampo(e, false);
        nota->Q_Grid_Tributacao->Insert();
        T("ALIQUOTA").SetValue(5);
        T("IMPOSTO_CREDITADO").SetValue(10);
        // The type is chosen before the kind because the decision is taken when the kind changes
        // to IPI and uses the type present at that moment. For -1 the group is left as the new row
        // gives it.
        if (c.tipo >= 0) resumo->cx->SetItemIndex(c.tipo);
        resumo->cxDBRadioGroup1->SetItemIndex(1);   // "IPI"
        EXPECT_EQ(resumo->DBEdit7->Enabled(), c.liberado);
        EXPECT_EQ(resumo->DBEdit8->Enabled(), c.liberado);
        EXPECT_EQ(resumo->DBEdit8->Color(), c.liberado ? clWindow : clMenu);
        // The base stays locked in every case; only the rate and the amount are ever opened.
        EXPECT_FALSE(resumo->DBEdit5->Enabled());
        // Without recovery the rate and the amount typed before are zeroed. With recovery the
        // amount of 10 is kept even for the three types that leave the fields locked, so locking
        // and zeroing are separate decisions.
        if (c.recupera == 0) {
            EXPECT_EQ(T("ALIQUOTA").AsCurrency(), R("0"));
            EXPECT_EQ(T("IMPOSTO_CREDITADO").AsCurrency(), R("0"));
        } else {
            EXPECT_EQ(T("IMPOSTO_CREDITADO").AsCurrency(), R("10"));
        }
        nota->Q_Grid_Tributacao->Cancel();
    }
    // Leaves recovery on. The check that follows needs it: with recovery and the first type an IPI
    // row would open, so a rate that stays locked shows that ICMS is left alone.
    testdb::Exec("UPDATE vorna.config_vorna SET recupera_ipi = 1");
    // another kind changes nothing
    notasentrada::HabilitaCampo(resumo->DBEdit7, false);
    nota->Q_Grid_Tributacao->Insert();
    resumo->cx->SetItemIndex(0);
    resumo->cxDBRadioGroup1->SetItemIndex(0);   // "ICMS"
    EXPECT_FALSE(resumo->DBEdit7->Enabled());
    nota->Q_Grid_Tributacao->Cancel();
}

// The summary amount is not brought to the cent: 0.10 at 12.5 % is 0.0125 and 333.33 at 18 % is
// 59.9994. Rounding to two places would give 0.01 and 60.00. The other taxes, tested further down,
// do round.
TEST_F(Editores, SummaryAmountFromTheRateKeepsFourPlaces) {
    const struct {
        const char *base, *aliquota, *valor;
    } casos[] = {{"1000", "12.5", "125"}, {"0.10", "12.5", "0.0125"}, {"333.33", "18", "59.9994"}};
    Abre(4801);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        nota->Q_Grid_Tributacao->Insert();
        T("BASE_CALCULO").SetAsCurrency(R(c.base));
        T("ALIQUOTA").SetAsCurrency(R(c.aliquota));
        // The exit handler is called directly with its control, so the focus is not involved.
        resumo->DBEdit7Exit(resumo->DBEdit7);
        EXPECT_EQ(T("IMPOSTO_CREDITADO").AsCurrency(), R(c.valor));
        nota->Q_Grid_Tributacao->Cancel();
    }
}

// ---------------------------------------------------------------- other taxes: exits

TEST_F(Editores, TaxKindExitSetsRateWithholdingPanelAndStatedBox) {
    Abre(4801);
    // Invoice 4801 belongs to category 1. Kind 20 replaces the typed rate by its fixed 1.2 and
    // locks it. Kind 5 has no fixed rate and keeps the 7. Kind 24 is not withheld, so the box for
    // a stated tax stays hidden. Kind 30 is refused because it is linked to another category.
    const struct {
        int tipo;
        bool aceito;
        const char *nome;
        const char *aliquota;   // nullptr: as typed (7)
        bool taxaLivre, painel, destacado;
    } casos[] = {
        {20, true, "FUNRURAL", "1.2", false, false, true},   // fixed rate, withheld, not declared
        {5, true, "IRRF", nullptr, true, true, true},         // declared: the withholding code
        {24, true, "TAXA SANITÁRIA", nullptr, true, false, false},   // not withheld
        {30, false, "FUNDO GADO", nullptr, true, false, false},      // not for this category
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // The panel starts in the state opposite to the expected one and the rate starts open, so
        // the handler has to set each of them itself.
        outro->PanelCodigoRetencao->SetVisible(!c.painel);
        outro->AdrockDBCheckBox1->SetVisible(false);
        notasentrada::HabilitaCampo(outro->DBEdit2, true);
        // Does the work of NovoTipo, but the rate, the code and the stated flag must be in the row
        // before the exit runs, since the test is about what the exit keeps and what it
        // overwrites.
        const bool aceito = [&] {
            Desfoca();
            nota->Q_Outra_Tributacao->Insert();
            O("ALIQUOTA").SetValue(7);
            O("CODIGO_RETENCAO").SetAsString(QStringLiteral("1708"));
            O("DESTACADO").SetAsString(QStringLiteral("1"));
            O("CODIGO_TIPO_IMPOSTO").SetValue(c.tipo);
            try {
                outro->DBEdit4Exit(outro->DBEdit4);
            } catch (const data::EAbort &) {
                return false;
            }
            return true;
        }();
        EXPECT_EQ(aceito, c.aceito) << dlg->Texts().join(QLatin1Char(124)).toStdString();
        // The name is filled in before the category is checked, so it is expected for the refused
        // kind as well.
        EXPECT_EQ(O("NOME_IMPOSTO").AsString(), QString::fromUtf8(c.nome));
        if (!c.aceito) {
            EXPECT_EQ(dlg->Last().text, QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta "
                                                       "operação de entrada! Verifique o cadastro de Tipo Imposto!"));
            // The refused row is still being inserted and is cancelled before the next case starts
            // its own.
            nota->Q_Outra_Tributacao->Cancel();
            continue;
        }
        EXPECT_EQ(O("ALIQUOTA").AsCurrency(), R(c.aliquota ? c.aliquota : "7"));
        EXPECT_EQ(outro->DBEdit2->Enabled(), c.taxaLivre);
        EXPECT_EQ(outro->PanelCodigoRetencao->Visible(), c.painel);
        // The code 1708 survives only where the panel is shown. For a kind that does not use it
        // the field is emptied, so a code that the user can no longer see is not saved.
        EXPECT_EQ(O("CODIGO_RETENCAO").IsNull(), !c.painel);
        EXPECT_EQ(outro->AdrockDBCheckBox1->Visible(), c.destacado);
        // a new withheld row starts as not stated
        EXPECT_EQ(O("DESTACADO").AsString(), QLatin1String(c.destacado ? "0" : "1"));
        nota->Q_Outra_Tributacao->Cancel();
    }
    // kinds 1 to 4 and unknown kinds are left to the check before posting
    for (int tipo : {1, 4, 999}) {
        SCOPED_TRACE(tipo);
        // These kinds pass the exit without a name being filled in, which is how the test sees
        // that the exit did nothing with them.
        EXPECT_TRUE(NovoTipo(tipo));
        EXPECT_TRUE(O("NOME_IMPOSTO").IsNull());
        nota->Q_Outra_Tributacao->Cancel();
    }
    // the listed category takes its kind
    Abre(4802);
    EXPECT_TRUE(NovoTipo(30));
    nota->Q_Outra_Tributacao->Cancel();
}

// The stored tax of the return is of kind 5, which is withheld. Whether its stated flag survives
// the exit depends on whether the box was visible before: shown, the 1 is the user's choice and
// stays; hidden, it is reset to 0.
TEST_F(Editores, WithheldKindOnEditKeepsAStatedBoxThatWasShown) {
    Abre(4803);
    nota->Q_Outra_Tributacao->Edit();
    O("DESTACADO").SetAsString(QStringLiteral("1"));
    for (bool visivel : {true, false}) {
        SCOPED_TRACE(visivel);
        outro->AdrockDBCheckBox1->SetVisible(visivel);
        // Set again in each pass, because the second pass must start from 1 to show the reset.
        O("DESTACADO").SetAsString(QStringLiteral("1"));
        outro->DBEdit4Exit(outro->DBEdit4);
        EXPECT_EQ(O("DESTACADO").AsString(), QLatin1String(visivel ? "1" : "0"));
        // In both passes the box ends up visible, so the visibility before the exit must be read
        // before the handler changes it.
        EXPECT_TRUE(outro->AdrockDBCheckBox1->Visible());
    }
    nota->Q_Outra_Tributacao->Cancel();
}

// The natures allowed are collected from several sources: the material items give 1.101, the
// cattle species rows 1.152, the description rows 1.353 and the items of a customer return 1.202.
// The last is accepted on 4803 but refused on 4801, so the search is bound to the invoice.
TEST_F(Editores, NatureExitAcceptsOnlyNaturesOfTheInvoicesItems) {
    const struct {
        qint64 nota;
        const char *cfop;
        const char *descricao;   // nullptr: refused
    } casos[] = {{4801, "1.101", "Compra para industrialização"},
                 {4801, "1.152", "Transferência para comercialização"},   // a cattle-species row
                 {4801, "1.353", "Aquisição de serviço de transporte"},   // a description row
                 {4801, "1.202", nullptr},                                // a return's, not this invoice's
                 {4803, "1.202", "Devolução de venda"},                   // a customer return's item
                 {4801, "5.101", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nota).arg(QLatin1String(c.cfop)).toStdString());
        Abre(c.nota);
        dlg->ClearMessages();
        nota->Q_Outra_Tributacao->Insert();
        O("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R(c.cfop));
        if (c.descricao) {
            outro->DBEdit5Exit(outro->DBEdit5);
            EXPECT_EQ(O("DESCRICAO_NATUREZA_OPERACAO").AsString(), QString::fromUtf8(c.descricao));
            EXPECT_TRUE(dlg->Texts().isEmpty());
        } else {
            // A refusal shows the message and then aborts, so that the exit does not complete and
            // the description is not filled.
            EXPECT_THROW(outro->DBEdit5Exit(outro->DBEdit5), data::EAbort);
            // Stops here if there is no message, because the lines below read the last one.
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text, QStringLiteral("Natureza de Operação informada não pertence a nenhum dos "
                                                       "itens da nota! Por favor verifique!"));
            EXPECT_EQ(dlg->Last().type, mtError);
        }
        nota->Q_Outra_Tributacao->Cancel();
    }
    // an empty nature is not checked
    Abre(4801);
    // The new row has no nature yet. The exit must let it pass, so that the user can leave the
    // field without typing.
    nota->Q_Outra_Tributacao->Insert();
    EXPECT_NO_THROW(outro->DBEdit5Exit(outro->DBEdit5));
    nota->Q_Outra_Tributacao->Cancel();
}

// Two refusals are told apart. A code that the register does not know gives the first message;
// 2631 is known but linked to kind 23 only, so for kind 5 it gives the second. The same 2631 is
// accepted for kind 23.
TEST_F(Editores, WithholdingCodeExit) {
    const struct {
        int tipo;
        const char *codigo;
        const char *mensagem;   // nullptr: accepted
        const char *descricao;
    } casos[] = {
        {5, "", "Atenção! Código Retenção não localizado. Por favor verifique.", nullptr},
        {5, "0", "Atenção! Código Retenção não localizado. Por favor verifique.", nullptr},
        {5, "2631", "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                    "Tipo Imposto!", nullptr},
        {5, "1708", nullptr, "IRRF - serviços profissionais"},
        {23, "2631", nullptr, "INSS - cessão"},
    };
    Abre(4801);
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.tipo).arg(QLatin1String(c.codigo)).toStdString());
        nota->Q_Outra_Tributacao->Insert();
        // The kind is written straight into the field without its exit, so only the check of the
        // withholding code is at work here.
        O("CODIGO_TIPO_IMPOSTO").SetValue(c.tipo);
        O("CODIGO_RETENCAO").SetAsString(QString::fromLatin1(c.codigo));
        if (c.mensagem) {
            EXPECT_THROW(outro->DBEdit6Exit(outro->DBEdit6), data::EAbort);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
            // These refusals are of the warning type, whereas the nature exit refuses with an
            // error.
            EXPECT_EQ(dlg->Last().type, mtWarning);
        } else {
            outro->DBEdit6Exit(outro->DBEdit6);
            EXPECT_EQ(O("DESCRICAO_CODIGO_RETENCAO").AsString(), QString::fromUtf8(c.descricao));
        }
        nota->Q_Outra_Tributacao->Cancel();
    }
}

// ---------------------------------------------------------------- other taxes: amounts

TEST_F(Editores, OtherTaxAmountIsRoundedToTheCentHalfAwayFromZero) {
    // Halves go away from zero on both sides: 0.125 gives 0.13 and -0.125 gives -0.13. The row
    // with 9.996 guards against rounding twice: 0.12495 brought to four places first would be
    // 0.1250 and then 0.13, while a single rounding gives 0.12.
    const struct {
        const char *base, *aliquota, *valor;
    } casos[] = {{"10", "1.25", "0.13"},         {"124000", "1.2", "1488"}, {"124000", "0.1", "124"},
                 {"124000", "0.2", "248"},        {"9.996", "1.25", "0.12"},   // 0,12495: one rounding only
                 {"-10", "1.25", "-0.13"},       {"0", "1.5", "0"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(notasentrada::ValorOutroImposto(R(c.base), R(c.aliquota)), R(c.valor));
    }
    // both exits give the rounded amount; the rate's exit formats it too
    Abre(4801);
    nota->Q_Outra_Tributacao->Insert();
    O("BASE_CALCULO").SetValue(10);
    O("ALIQUOTA").SetAsCurrency(R("1.25"));
    outro->DBEdit1Exit(outro->DBEdit1);
    EXPECT_EQ(O("IMPOSTO_CREDITADO").AsCurrency(), R("0.13"));
    // Emptied so that the second exit has to compute the amount itself; otherwise the value left
    // by the first exit would satisfy the check.
    O("IMPOSTO_CREDITADO").Clear();
    outro->DBEdit2Exit(outro->DBEdit2);
    EXPECT_EQ(O("IMPOSTO_CREDITADO").AsCurrency(), R("0.13"));
    EXPECT_EQ(O("IMPOSTO_CREDITADO").DisplayFormat, QStringLiteral("###,###,##0.00"));
    nota->Q_Outra_Tributacao->Cancel();
}

// Runs the kind's exit and the base's exit one after the other. The user types no rate: it comes
// from the register, and the base of 124000 gives 1488 at 1.2 %, 124 at 0.1 % and 248 at 0.2 %.
TEST_F(Editores, CattleWithholdingsFromTheirFixedRates) {
    Abre(4802);
    const struct {
        int tipo;
        const char *valor;
    } casos[] = {{20, "1488"}, {21, "124"}, {22, "248"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // An assertion that stops the test, because without an accepted kind there would be no
        // fixed rate to compute with.
        ASSERT_TRUE(NovoTipo(c.tipo));
        // A fixed rate is locked, so the amount cannot drift from the one in the register.
        EXPECT_FALSE(outro->DBEdit2->Enabled());
        O("BASE_CALCULO").SetValue(124000);
        outro->DBEdit1Exit(outro->DBEdit1);
        EXPECT_EQ(O("IMPOSTO_CREDITADO").AsCurrency(), R(c.valor));
        nota->Q_Outra_Tributacao->Cancel();
    }
}

// ---------------------------------------------------------------- other taxes: the form

TEST_F(Editores, ReturnsInvoiceOpensItsOtherTaxReadOnly) {
    // The return comes first and uses its seeded tax. The goods invoice then opens the same editor
    // object, so the controls locked for the return must be unlocked again.
    for (qint64 chave : {4803, 4801}) {
        SCOPED_TRACE(chave);
        Abre(chave);
        if (chave == 4801) {
            // a withheld declared tax of the goods invoice, to open for change
            Sql("INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
                " codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado,"
                " codigo_retencao, id_tipo_retencao_irrf) VALUES (480101, 4801, 5, 1, 1.5, 100, 1.5, '1708', 4801)"
                " ON CONFLICT DO NOTHING");
            // The row was inserted behind the back of the open query, so the tax rows are read
            // again before the editor needs one.
            nota->AbreTributacao();
        }
        ASSERT_FALSE(nota->Q_Outra_Tributacao->IsEmpty());
        const bool leitura = chave == 4803;
        bool mostrou = false;
        dlg->OnModal = [&](TCustomForm *f) {
            if (f != outro) return;
            mostrou = true;
            // Fields, search buttons, the box and the save button all follow one rule: open for
            // the goods invoice, locked for the return. The exit button is checked apart because
            // it must work in both, or the user could not leave the form.
            for (TControl *c : std::initializer_list<TControl *>{outro->DBEdit1, outro->DBEdit3, outro->DBEdit4,
                                                                 outro->DBEdit5, outro->DBEdit6, outro->b_imposto,
                                                                 outro->btnNatureza, outro->AdrockDBCheckBox1,
                                                                 outro->B_Grava}) {
                SCOPED_TRACE(c->Name().toStdString());
                EXPECT_EQ(c->Enabled(), !leitura);
            }
            EXPECT_EQ(outro->DBEdit4->Color(), leitura ? clMenu : clWindow);
            EXPECT_TRUE(outro->B_Sair->Enabled());
            EXPECT_TRUE(outro->PanelCodigoRetencao->Visible());   // IRRF is declared
            EXPECT_TRUE(outro->AdrockDBCheckBox1->Visible());     // and withheld
            f->SetModalResult(mrCancel);
        };
        // The handler of the add button also serves changing and deleting and decides by its
        // sender. Passing the modify button here opens the existing row instead of a new one.
        nota->b_adiciona_outros_impostosClick(nota->b_modifica_outros_impostos);
        EXPECT_TRUE(mostrou);
    }
    // Removes the row again. The test that saves a new tax of kind 5 on this same invoice expects
    // to find just its own.
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_tributacao_entrada = 480101");
}

// Post itself does the checking, so a row is stopped even if the exits of the fields never ran.
// Each refusal must show its one message and abort the post.
TEST_F(Editores, RowChecksBeforePost) {
    const char *invalido = "Tipo imposto inválido !";
    const struct {
        qint64 nota;
        int tipo;
        bool painel;
        const char *codigo;
        const char *mensagem;   // nullptr: posted
    } casos[] = {
        {4801, 1, false, "", invalido},  {4801, 2, false, "", invalido},   {4801, 3, false, "", invalido},
        {4801, 4, false, "", invalido},  {4801, 11, false, "", invalido},  // ISS only on a freight invoice
        {4804, 11, false, "", nullptr},  {4801, 32, false, "", invalido},  // another country's kind
        {4801, 31, false, "", invalido},                                  // not for entries
        {4801, 30, false, "", invalido}, {4802, 30, false, "", nullptr},  // listed categories only
        {4801, 999, false, "", invalido},
        {4801, 5, true, "", "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."},
        {4801, 5, true, "1708", nullptr}, {4801, 24, false, "", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 tipo %2").arg(c.nota).arg(c.tipo).toStdString());
        Abre(c.nota);
        dlg->ClearMessages();
        // The exit that normally shows or hides the panel is not run here, so the panel is put by
        // hand into the state the case needs.
        outro->PanelCodigoRetencao->SetVisible(c.painel);
        nota->Q_Outra_Tributacao->Insert();
        O("CODIGO_TIPO_IMPOSTO").SetValue(c.tipo);
        O("CODIGO_RETENCAO").SetAsString(QString::fromLatin1(c.codigo));
        // Id 4803 belongs to code 2631, which no case uses. After the post it must have become
        // 4801 for code 1708, or null where there is no code; a kept 4803 would tie the tax to the
        // wrong withholding.
        O("ID_TIPO_RETENCAO_IRRF").SetValue(4803);   // stale: resolved again from the code
        if (c.mensagem) {
            EXPECT_THROW(nota->Q_Outra_Tributacao->Post(), data::EAbort);
            // Compares the whole list, so a second message from a later check would fail the case
            // too.
            EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            nota->Q_Outra_Tributacao->Cancel();
        } else {
            nota->Q_Outra_Tributacao->Post();
            EXPECT_TRUE(dlg->Texts().isEmpty());
            if (QLatin1String(c.codigo).isEmpty())
                EXPECT_TRUE(O("ID_TIPO_RETENCAO_IRRF").IsNull());
            else
                EXPECT_EQ(O("ID_TIPO_RETENCAO_IRRF").AsLargeInt(), 4801);
            // The posted row is only in the query's cache. Dropping it keeps the table unchanged
            // for the next case.
            nota->Q_Outra_Tributacao->CancelUpdates();
        }
    }
}

// Goes the whole way of the user: the add button opens the editor, the handler fills it and
// presses save, and the result is read back from the table and not from the form.
TEST_F(Editores, AddedOtherTaxIsSavedWithItsWithholding) {
    Abre(4801);
    dlg->OnModal = [&](TCustomForm *f) {
        if (f != outro) return;
        EXPECT_FALSE(outro->AdrockDBCheckBox1->Visible());   // hidden on a new row
        O("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R("1.101"));
        outro->DBEdit5Exit(outro->DBEdit5);
        // The kind goes in before the withholding code. The kind's exit may empty the code field,
        // and the exit of the code checks whether the code is permitted for the kind already
        // chosen.
        O("CODIGO_TIPO_IMPOSTO").SetValue(5);
        outro->DBEdit4Exit(outro->DBEdit4);
        O("CODIGO_RETENCAO").SetAsString(QStringLiteral("5952"));
        outro->DBEdit6Exit(outro->DBEdit6);
        O("BASE_CALCULO").SetValue(1000);
        O("ALIQUOTA").SetAsCurrency(R("4.65"));
        // Leaving the rate computes the amount from the base typed before it: 1000 at 4.65 % is
        // 46.50.
        outro->DBEdit2Exit(outro->DBEdit2);
        outro->B_Grava->Click();
    };
    nota->b_adiciona_outros_impostosClick(nota->b_adiciona_outros_impostos);
    // Takes the handler off before the deletion, so that no later form is filled in by it.
    dlg->OnModal = nullptr;
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    // All the columns are compared as one text. In SQL a null makes the whole concatenation null,
    // so a column left empty fails too. The cast drops the padding zeros of the rate. The taxation
    // type 1, the id 4802 and the 0 of the stated flag were not typed; the editor has to supply
    // them.
    EXPECT_EQ(testdb::Scalar("SELECT codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || codigo_natureza_operacao"
                             " || '/' || codigo_retencao || '/' || id_tipo_retencao_irrf || '/' || base_calculo || '/' ||"
                             " aliquota::float8 || '/' || imposto_creditado || '/' || destacado FROM"
                             " vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 4801 AND"
                             " codigo_tipo_imposto = 5")
                  .toString(),
              QStringLiteral("5/1/1.101/5952/4802/1000.00/4.65/46.50/0"));
    // the delete button removes it, after its question
    nota->AbreTributacao();
    // The answer has to be waiting before the click, because the question is asked while the
    // handler runs.
    dlg->Answer(mrYes);
    nota->b_adiciona_outros_impostosClick(nota->b_exclui_outros_impostos);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 4801"
                             " AND codigo_tipo_imposto = 5")
                  .toInt(),
              0);
}

TEST_F(Editores, TaxesGridShowsTheRowsRebuiltAfterASavedItemChange) {
    Abre(4801);
    nota->MainTable = lista->Q_Nota_Entrada;
    lista->Q_Nota_Entrada->Edit();
    // Takes the place of opening the item editor. It changes the stored item directly and sets the
    // two flags that tell the invoice editor that something was changed and confirmed; the grid is
    // expected to be rebuilt on the strength of that.
    nota->AbreItem = [&](data::TQuery *) {
        Sql("UPDATE vorna_mat.item_entrada SET valor_icms_nfe = 24.0051 WHERE id_item_entrada = 48012");
        nota->v_AlterouQuery = true;
        nota->v_ConfirmaAlteracao = true;
    };
    nota->Q_Item_Entrada->Close();
    nota->Q_Item_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(4801);
    nota->Q_Item_Entrada->Open();
    // Runs the callback above and then whatever follows a confirmed change. The items query was
    // opened for this invoice just before, so the click has an item to work on.
    nota->b_modifica_itemClick(nullptr);
    data::TQuery *g = nota->Q_Grid_Tributacao;
    ASSERT_TRUE(g->Active());
    // Both items are ICMS, so they come together in a single row. The stop here matters because
    // the fields below are read from that row.
    ASSERT_EQ(g->RecordCount(), 1);
    // each item at the cent: 100,01 + 200,00 and 12,00 + 24,01 (a sum rounded once would be 36,00)
    EXPECT_EQ(T("CODIGO_TIPO_IMPOSTO").AsInteger(), 1);
    EXPECT_EQ(T("BASE_CALCULO").AsCurrency(), R("300.01"));
    // The seeded 24.0044 rounds to 24.00 and would give 36.00 in total. With the changed 24.0051
    // the item counts as 24.01, so 36.01 shows that the grid holds the rows computed after the
    // change.
    EXPECT_EQ(T("IMPOSTO_CREDITADO").AsCurrency(), R("36.01"));
    EXPECT_EQ(T("TIPO_IMPOSTO").AsString(), QStringLiteral("ICMS"));
    lista->Q_Nota_Entrada->Cancel();
    // The seeding runs once per process, so the item gets its former amount back and the rebuilt
    // summary rows are deleted for whichever test comes next.
    Sql("UPDATE vorna_mat.item_entrada SET valor_icms_nfe = 24.0044 WHERE id_item_entrada = 48012");
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 4801");
}

} // namespace
