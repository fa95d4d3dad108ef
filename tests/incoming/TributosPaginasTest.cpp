// The item editor's tax pages on real rows: the release boxes against a
// change of base, rate or code, the boxes that cannot be released, the CFOP
// exit (geography, DIEF operation, credit codes), the "Calcular" button of
// the DIFAL tab, the IVA tab and the save of the new columns. Header of the
// invoices: products 4000,00, discount 100,00, expenses 40,00, freight 80,00;
// an item of 1000,00 has D 25, A 30 and N 1005.
#include "frame/forms/C_PesquisaGlobal.h"
#include "incoming/IncomingFixture.h"
#include "platform/data/Data.h"
#include "platform/ui/UiTesting.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace ui;
using incomingtest::R;
using incomingtest::Sql;

namespace {

// Seeds the rows the tests read, parents ahead of children: class 3 before material 9701, and the
// invoices before their items. Invoice 7701 is the in-state one, with the DE CFOP 1.101; 7702 is
// the out-of-state one, with the FE CFOP 2.556. Changing a rate or base here changes the expected
// amounts of nearly all the tests below.
void SemeiaTributos() {
    const char *sql[] = {
        "INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento,"
        " codigo_tipo_tributacao, operacao, substituicao_tributaria) VALUES ('010', 'Tributada com ST', 0, 1, 'E', 1)"
        " ON CONFLICT DO NOTHING",
        "UPDATE vorna_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020'",
        "UPDATE vorna_mat.natureza_operacao SET tipo_natureza = 'DE' WHERE codigo_natureza_operacao IN (1.101, 1.152,"
        " 1.202, 1.353)",
        "UPDATE vorna_mat.natureza_operacao SET tipo_natureza = 'FE' WHERE codigo_natureza_operacao = 2.556",
        "UPDATE vorna_mat.natureza_operacao SET operacao_st_dief = 1, operacao_st_dief_sem = 3"
        " WHERE codigo_natureza_operacao = 1.101",
        "INSERT INTO vorna_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza) VALUES"
        " (3.102, 'Compra para comercialização (importação)', 'E', 'EI'), (1.556, 'Compra de material de uso', 'E',"
        " 'DE') ON CONFLICT DO NOTHING",
        "INSERT INTO vorna_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, incide_custo_medio, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo) VALUES"
        " ('74', 'Crédito presumido', 'E', 1, 1, 1.1, 5.5)",
        // a class whose form is single base
        "INSERT INTO vorna_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, forma_calculo_difal,"
        " possui_excecao_regra_difal) VALUES (3, '23099091', 'Rações de base única', 'U', 1)",
        "INSERT INTO vorna_mat.material (codigo_material, nome, unidade, id_classificacao_fiscal) VALUES"
        " (9701, 'Ração de base única', 'KG', 3)",
        "INSERT INTO vorna_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2.556, 2)"
        " ON CONFLICT DO NOTHING",
        "INSERT INTO vorna_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
        " codigo_tipo_imposto, codigo_empresa) VALUES (9701, 1.101, 3, NULL), (9702, 1.101, 4, 9)",
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro, data_entrada, codigo_indice,"
        " total_produtos, descontos, despesas_acessorias, frete) VALUES"
        " (7701, 1, 501, 77001, 'NFE', '1', 1, 'M', 'F', DATE '2026-11-20', DATE '2026-11-20', 1, 4000, 100, 40, 80),"
        " (7702, 1, 504, 77002, 'NFE', '1', 1, 'M', 'F', DATE '2026-11-20', DATE '2026-11-20', 1, 4000, 100, 40, 80)",
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " quantidade_conversao, quantidade_und, valor_mercadoria, valor_total, codigo_natureza_operacao, ncm,"
        " codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria, situacao_tributaria_ipi,"
        " situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe, ipi, base_calculo_ipi, valor_ipi_nfe,"
        " aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, aliquota_percentual_cofins, base_calculo_cofins,"
        " valor_cofins_nfe, aliquota_iss, base_calculo_iss, valor_iss, id_classificacao_fiscal) VALUES"
        " (77011, 7701, 9001, 10, 10, 1000, 1000, 1.101, '23099090', 1, 2, '000', '00', '50', 12, 1005, 120.6, 5,"
        "  1005, 50.25, 1.65, 1005, 16.5825, 7.6, 1005, 76.38, 5, 1005, 50.25, 1),"
        " (77021, 7702, 9701, 10, 10, 1000, 1000, 2.556, '23099091', 3, 2, '000', '00', '50', 7, 1000, 70, 5, 1000, 50,"
        "  1.65, 1000, 16.5, 7.6, 1000, 76, 0, 0, 0, 3),"
        " (77022, 7702, 9002, 10, 10, 1000, 1000, 2.556, '39232190', 3, 2, '000', '00', '50', 7, 1000, 70, 5, 1000, 50,"
        "  1.65, 1000, 16.5, 7.6, 1000, 76, 0, 0, 0, 2)",
    };
    // The statements run one by one in array order, and several inserts carry no ON CONFLICT
    // clause, so the list is meant for a single run over the database.
    for (const char *s : sql) Sql(s);
}

// Fixture of the tax page tests: an item editor is opened before each test, and the two helpers
// below drive an edit through its own enter and exit handlers. The seeded rows outlive a test, so
// a test that writes to the database puts back what the others read.
class Paginas : public incomingtest::EditorItem {
protected:
    // The static flag limits the seeding to once per process, because a second run would insert
    // the same keys again. It is set after the seed, so a seed that throws is tried again by the
    // next test. The rows have to exist before the editor is opened.
    void SetUp() override {
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaTributos();
            semeado = true;
        }
        AbreEditor();
    }
    // Entering an edit, typing a value and leaving it.
    void Digita(TDBEdit *e, const char *valor) {
        // The enter handler runs before the field changes, giving the exit an earlier value to
        // compare with. The value goes straight into the field and the handlers are called
        // directly, so no focus moves and an exit that throws reaches the caller.
        e->OnEnter(e);
        e->Field()->SetAsCurrency(R(valor));
        e->OnExit(e);
    }
    // Enter and exit with nothing typed between them: the tests use it to show that an exit
    // without a change leaves released values alone, or to have the goods value's exit run again.
    void Passa(TDBEdit *e) {
        e->OnEnter(e);
        e->OnExit(e);
    }
};

// Each case ticks a release box, puts a foreign amount in the value, leaves the edit unchanged and
// then leaves it changed. The amounts follow from one changed factor: 18 % of 1005 is 180,90 for a
// new ICMS rate, while a new base of 1000 at the stored 12 % is 120. Likewise an ISS base of 2000
// at 5 % is 100 and a PIS rate of 2 % on 1005 is 20,10.
TEST_F(Paginas, AReleasedValueSurvivesAnUnchangedExitAndIsRecomputedAfterAChange) {
    struct Caso {
        const char *nome;
        // Pointers to members, not to controls, so the table can be built without an editor and is
        // resolved against the current one in each case.
        TDBEdit *TF_NotasEntradaDetalheItem::*edit;
        TDBCheckBox *TF_NotasEntradaDetalheItem::*caixa;
        const char *valor;      // the released value's column
        const char *novo;       // the rate or base typed, or the other code
        const char *esperado;   // the value recomputed
        // The default lets the rate and base rows leave the last column out; a null here is what
        // sends a case through Digita instead of the code branch.
        const char *campoCodigo = nullptr;   // the code's column when the edit is a code
    } casos[] = {
        {"alíquota do ICMS", &TF_NotasEntradaDetalheItem::DBEdit18, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "VALOR_ICMS_NFE", "18", "180.90"},
        {"base do ICMS", &TF_NotasEntradaDetalheItem::DBEdit4, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "VALOR_ICMS_NFE", "1000", "120"},
        {"alíquota do IPI", &TF_NotasEntradaDetalheItem::DBEdit21, &TF_NotasEntradaDetalheItem::chkLiberadoIPI,
         "VALOR_IPI_NFE", "10", "100.50"},
        {"base do IPI", &TF_NotasEntradaDetalheItem::DBEdit47, &TF_NotasEntradaDetalheItem::chkLiberadoIPI,
         "VALOR_IPI_NFE", "1000", "50"},
        {"alíquota do PIS", &TF_NotasEntradaDetalheItem::DBEdit53, &TF_NotasEntradaDetalheItem::chkLiberadoPIS,
         "VALOR_PIS_NFE", "2", "20.10"},
        {"alíquota da COFINS", &TF_NotasEntradaDetalheItem::DBEdit54, &TF_NotasEntradaDetalheItem::chkLiberadoCOFINS,
         "VALOR_COFINS_NFE", "3", "30.15"},
        {"base do ISS", &TF_NotasEntradaDetalheItem::DBEdit58, &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         "VALOR_ISS", "2000", "100"},
        {"alíquota do ISS", &TF_NotasEntradaDetalheItem::DBEdit59, &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         "VALOR_ISS", "2", "20.10"},
        // 020 without a reduction typed: 12 % of 1005
        {"código do ICMS", &TF_NotasEntradaDetalheItem::DBEdit23, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "VALOR_ICMS_NFE", "020", "120.60", "CODIGO_SITUACAO_TRIBUTARIA"},
        // the zero-rate 01
        {"código do IPI", &TF_NotasEntradaDetalheItem::DBEdit38, &TF_NotasEntradaDetalheItem::chkLiberadoIPI,
         "VALOR_IPI_NFE", "01", "0", "SITUACAO_TRIBUTARIA_IPI"},
        // 74 at its own 1,1 % on 1005
        {"código do PIS/COFINS", &TF_NotasEntradaDetalheItem::DBEdit51, &TF_NotasEntradaDetalheItem::chkLiberadoPIS,
         "VALOR_PIS_NFE", "74", "11.055", "SITUACAO_TRIBUTARIA_PIS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Shows the stored item again, so each case starts from 12 % ICMS, 5 % IPI and the bases
        // of 1005 and not from what the case before it typed.
        Mostra(7701, 77011);
        TDBEdit *e = editor->*c.edit;
        TDBCheckBox *caixa = editor->*c.caixa;
        caixa->SetChecked(true);
        // The box can refuse the tick, as the test of the boxes that cannot release shows. Without
        // the tick the rest of the case would prove nothing, so the test stops here.
        ASSERT_TRUE(caixa->Checked());
        // 999 is none of the expected results, so a recalculation on the unchanged exit would be
        // seen at once.
        I(c.valor).SetAsCurrency(R("999"));
        // the same value again keeps the box and the typed value
        Passa(e);
        EXPECT_TRUE(caixa->Checked());
        EXPECT_EQ(I(c.valor).AsCurrency(), R("999"));
        // a change unticks the box and recomputes
        if (c.campoCodigo) {
            // A code is text with leading zeros: written through Digita as an amount, 020 would
            // become 20. The enter and exit calls are therefore spelled out around a string
            // assignment.
            e->OnEnter(e);
            I(c.campoCodigo).SetAsString(QString::fromLatin1(c.novo));
            e->OnExit(e);
        } else {
            Digita(e, c.novo);
        }
        EXPECT_FALSE(caixa->Checked());
        EXPECT_EQ(I(c.valor).AsCurrency(), R(c.esperado));
        // Drops the pending changes of the item, which are held in the query's cache; otherwise
        // the next case would begin with this one's rate and values.
        nota->Q_Item_Entrada->CancelUpdates();
    }
}

// The goods value feeds every base. The item takes its share of the invoice's amounts in
// proportion to the products: discount 100 x 1000 / 4000 = 25, expenses and freight (40 + 80) x
// 1000 / 4000 = 30, so the base is 1000 - 25 + 30 = 1005. Doubling the goods value doubles both
// shares.
TEST_F(Paginas, AChangedGoodsValueResetsEveryReleaseAndRecomputesEveryBase) {
    Mostra(7701, 77011);
    for (TDBCheckBox *c : {editor->chkLiberadaBaseICMS, editor->chkLiberadoICMS, editor->chkLiberadoIPI,
                           editor->chkLiberadoPIS, editor->chkLiberadoCOFINS, editor->chkLiberadoISS})
        c->SetChecked(true);
    // unchanged: nothing released is touched
    I("VALOR_PIS_NFE").SetAsCurrency(R("1"));
    // PIS stands for the released values here: 1 is not 1,65 % of 1005, so it survives only if the
    // unchanged exit skips the recalculation.
    Passa(editor->DBEdit14);
    EXPECT_TRUE(editor->chkLiberadoPIS->Checked());
    EXPECT_EQ(I("VALOR_PIS_NFE").AsCurrency(), R("1"));
    // 2000: D 50, A 60, N 2010
    Digita(editor->DBEdit14, "2000");
    for (TDBCheckBox *c : {editor->chkLiberadaBaseICMS, editor->chkLiberadoICMS, editor->chkLiberadoIPI,
                           editor->chkLiberadoPIS, editor->chkLiberadoCOFINS, editor->chkLiberadoISS})
        EXPECT_FALSE(c->Checked()) << c->Name().toStdString();
    // With 2010 as the base, the stored rates give 12 % = 241,20, 5 % = 100,50, 1,65 % = 33,165
    // and 7,6 % = 152,76. The PIS, COFINS and ISS bases are not read here, but their values come
    // out right only if those bases moved to 2010 too.
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("2010"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("241.20"));
    EXPECT_EQ(I("BASE_CALCULO_IPI").AsCurrency(), R("2010"));
    EXPECT_EQ(I("VALOR_IPI_NFE").AsCurrency(), R("100.50"));
    EXPECT_EQ(I("VALOR_PIS_NFE").AsCurrency(), R("33.165"));
    EXPECT_EQ(I("VALOR_COFINS_NFE").AsCurrency(), R("152.76"));
    EXPECT_EQ(I("VALOR_ISS").AsCurrency(), R("100.50"));
    // the highlighted ICMS follows the ICMS value of a taxed code
    EXPECT_EQ(I("VALOR_ICMS_DESTACADO_NFE").AsCurrency(), R("241.20"));
}

// A tax without its base, rate or code has nothing to release. Each case clears one such field,
// ticks the box through the control and expects the tick to be taken back, with the value edit
// read-only and in the colour of a closed edit.
TEST_F(Paginas, BoxesThatCannotReleaseStayUntickedAndTheirValuesReadOnly) {
    struct Caso {
        const char *nome, *campo;
        TDBCheckBox *TF_NotasEntradaDetalheItem::*caixa;
        std::vector<TDBEdit *TF_NotasEntradaDetalheItem::*> valores;
        // The boxes expected unticked are a list apart from the one being ticked, because PIS and
        // COFINS share a single code: when it is missing, ticking either box must leave both
        // unticked and both values closed.
        std::vector<TDBCheckBox *TF_NotasEntradaDetalheItem::*> desmarcadas;
    } casos[] = {
        {"ISS sem base", "BASE_CALCULO_ISS", &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         {&TF_NotasEntradaDetalheItem::DBEdit60}, {&TF_NotasEntradaDetalheItem::chkLiberadoISS}},
        {"ISS sem alíquota", "ALIQUOTA_ISS", &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         {&TF_NotasEntradaDetalheItem::DBEdit60}, {&TF_NotasEntradaDetalheItem::chkLiberadoISS}},
        {"PIS sem código", "SITUACAO_TRIBUTARIA_PIS", &TF_NotasEntradaDetalheItem::chkLiberadoPIS,
         {&TF_NotasEntradaDetalheItem::DBEdit56, &TF_NotasEntradaDetalheItem::DBEdit57},
         {&TF_NotasEntradaDetalheItem::chkLiberadoPIS, &TF_NotasEntradaDetalheItem::chkLiberadoCOFINS}},
        {"COFINS sem código", "SITUACAO_TRIBUTARIA_PIS", &TF_NotasEntradaDetalheItem::chkLiberadoCOFINS,
         {&TF_NotasEntradaDetalheItem::DBEdit56, &TF_NotasEntradaDetalheItem::DBEdit57},
         {&TF_NotasEntradaDetalheItem::chkLiberadoPIS, &TF_NotasEntradaDetalheItem::chkLiberadoCOFINS}},
        {"ICMS sem código", "CODIGO_SITUACAO_TRIBUTARIA", &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         {&TF_NotasEntradaDetalheItem::DBEdit5}, {&TF_NotasEntradaDetalheItem::chkLiberadoICMS}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Mostra(7701, 77011);
        // The field is cleared after the item is shown and before the tick, so it is the tick
        // itself that meets the missing base, rate or code.
        I(c.campo).Clear();
        (editor->*c.caixa)->SetChecked(true);
        for (auto b : c.desmarcadas) EXPECT_FALSE((editor->*b)->Checked());
        for (auto v : c.valores) {
            EXPECT_TRUE((editor->*v)->ReadOnly());
            EXPECT_EQ((editor->*v)->Color(), clBtnFace);
        }
        nota->Q_Item_Entrada->CancelUpdates();
    }
}

// The first part runs the exit once per case and expects either silence or one message and an
// abort. The second part follows a single item through the effects of an accepted CFOP: the DIEF
// operation, the stock-cost boxes and the credit codes.
TEST_F(Paginas, TheCfopExitChecksTheGeographyAndSetsTheDiefOperationAndTheCreditCodes) {
    struct Caso {
        const char *nome;
        qint64 nota, item;
        const char *cfop;
        int frete;
        // An empty text means the CFOP is accepted. The last case uses 1.556, seeded as an
        // in-state nature so that it passes the geography check and is stopped by the missing
        // credit parameters alone.
        const char *mensagem;   // "" accepted
    } casos[] = {
        {"dentro do estado", 7701, 77011, "1.101", 0, ""},
        {"fora do estado numa nota de dentro", 7701, 77011, "2.556", 0,
         "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
        {"dentro do estado numa nota de fora", 7702, 77021, "1.101", 0,
         "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
        {"frete aceita fora do estado", 7701, 77011, "2.556", 1, ""},
        {"sem base e tipo de crédito", 7701, 77011, "1.556", 0,
         "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para "
         "o CFOP 1.556! Por favor, verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The freight flag belongs to the invoice, so it is written before the item is shown. Each
        // case writes its own 0 or 1, and the 1 of the freight case does not reach the following
        // one.
        testdb::Exec(QStringLiteral("UPDATE vorna_mat.nota_entrada SET eh_frete = %1 WHERE sequencial_nota_entrada = %2")
                         .arg(c.frete)
                         .arg(c.nota));
        Mostra(c.nota, c.item);
        dlg->ClearMessages();
        editor->DBEdit22->OnEnter(editor->DBEdit22);
        // The CFOP is held as a number with a decimal point, 1.101 for 1101, so it is assigned as
        // an amount and not as text.
        I("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R(c.cfop));
        if (*c.mensagem) {
            // A refusal shows its message and then throws EAbort. The handler is called directly
            // here, so the exception arrives in the test instead of ending in the form's event
            // handling.
            EXPECT_THROW(editor->DBEdit22Exit(nullptr), data::EAbort);
            // The whole list is compared, so a second message for the same refusal would also
            // fail.
            EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        } else {
            editor->DBEdit22Exit(nullptr);
            EXPECT_TRUE(dlg->Texts().isEmpty());
        }
        nota->Q_Item_Entrada->CancelUpdates();
    }
    // Puts the flag back on all the invoices, since the rows are shared with the tests that follow
    // and freight lifts the geography check.
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.nota_entrada SET eh_frete = 0"));
    // inside the state without ST: the operation without ST, codes 3 to 5 offered;
    // the tax note ticks PIS(-) only (the COFINS note is another company's)
    Mostra(7701, 77011);
    editor->DBEdit22Exit(nullptr);
    // 3 and 1 are the two operations seeded on CFOP 1.101: operacao_st_dief_sem while the item has
    // no ST value, operacao_st_dief once it has one. The list of operations offered changes along
    // with the one chosen.
    EXPECT_EQ(I("OPERACAO_ST_DIEF").AsInteger(), 3);
    EXPECT_EQ(editor->qryDief->RecordCount(), 4);
    // The tax notes of 1.101 are seeded as two rows. The one without a company holds for this
    // invoice of company 1; the other names company 9 and must not tick its box.
    EXPECT_TRUE(editor->cbPis->Checked());
    EXPECT_FALSE(editor->cbCofins->Checked());
    // a value of ST: the operation with ST, after the ST value's exit
    I("VALOR_ICMS_ST").SetAsCurrency(R("144.60"));
    // Run by hand, because assigning the field does not pass through the ST value's edit.
    editor->DbEdtValorAproveitamentoICMSSTExit(nullptr);
    EXPECT_EQ(I("OPERACAO_ST_DIEF").AsInteger(), 1);
    EXPECT_EQ(editor->qryDief->RecordCount(), 2);
    // the same CFOP keeps the credit codes the user chose; another takes the CFOP's
    I("CODIGO_TIPO_CREDITO").SetValue(3);
    // Entering and leaving with 1.101 in place counts as no change, so the type 3 set above must
    // survive even though the CFOP has its own credit codes.
    editor->DBEdit22->OnEnter(editor->DBEdit22);
    editor->DBEdit22Exit(nullptr);
    EXPECT_EQ(I("CODIGO_TIPO_CREDITO").AsInteger(), 3);
    I("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R("1.353"));
    // No enter call comes before this exit: the CFOP noted on the last entry is still 1.101, and
    // 1.353 therefore counts as a change.
    editor->DBEdit22Exit(nullptr);
    EXPECT_EQ(I("CODIGO_TIPO_CREDITO").AsInteger(), 1);
    EXPECT_EQ(I("CODIGO_BASE_CREDITO").AsInteger(), 14);
    // a foreign nature disables the DIEF list and clears the operation
    editor->configurarDief(QStringLiteral("E"), QStringLiteral("EI"), data::Currency());
    EXPECT_FALSE(editor->lkpcb_Dief->Enabled());
    EXPECT_TRUE(I("OPERACAO_ST_DIEF").IsNull());
}

// The difference between 17 % and 7 % is 10 %, so 1000 gives 100, and a share of 60 splits it into
// 60 and 40. With a reduction of 20 % the rate of 17 falls to 13,6 and the difference to 6,6 %, or
// 66. The 2 % fund is 20 on its own and is not part of the 66.
TEST_F(Paginas, TheDifalTabShowsForInterstateCfopsAndCalculatesItsSplit) {
    struct Caso {
        const char *nome;
        qint64 item;
        const char *partilha, *reducao, *pobreza;
        // The D row works out as follows: (1000 - 70) / (1 - 0,17 - 0,02) = 1148,15; 19 % of that
        // less 70 is 148,15; less the fund of 20 it is 128,15, which 60 % and 40 % split into
        // 76,89 and 51,26.
        const char *base, *inicio, *destino, *fundo, *forma;
    } casos[] = {
        {"U sem partilha", 77021, nullptr, "0", nullptr, "1000", "0", "100", "0", "U"},
        {"U partilha 60", 77021, "60", "0", nullptr, "1000", "40", "60", "0", "U"},
        {"U redução 20 e pobreza 2", 77021, nullptr, "20", "2", "1000", "0", "66", "20", "U"},
        {"D pobreza 2 partilha 60", 77022, "60", "0", "2", "1148.15", "51.26", "76.89", "20", "D"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The form is not typed: it comes from the item's fiscal class. Item 77021 belongs to the
        // seeded class 3 with form U, while 77022 belongs to class 2 and comes out as D.
        Mostra(7702, c.item);
        EXPECT_TRUE(editor->tbDifal->TabVisible());
        I("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsCurrency(R("17"));
        I("DIFAL_ALIQUOTA_INTERESTADUAL").SetAsCurrency(R("7"));
        I("DIFAL_ALIQUOTA_REDUCAO_DESTINO").SetAsCurrency(R(c.reducao));
        // A null in the table leaves the column unset, which is different from a zero share:
        // without a share the whole difference goes to the destination, as the first case expects.
        if (c.partilha) I("DIFAL_PERCENTUAL_PARTILHA").SetAsCurrency(R(c.partilha));
        if (c.pobreza) I("DIFAL_PERCENTUAL_POBREZA").SetAsCurrency(R(c.pobreza));
        dlg->ClearMessages();
        // The fields are assigned before the click, since the button reads the rates from the
        // item; the handler is called directly and needs no sender.
        editor->btnCalculoDifalClick(nullptr);
        // nothing calculated yet: no question
        EXPECT_TRUE(dlg->Texts().isEmpty());
        EXPECT_EQ(I("DIFAL_BASE_ICMS_DESTINO").AsCurrency(), R(c.base));
        EXPECT_EQ(I("DIFAL_VALOR_ICMS_INICIO").AsCurrency(), R(c.inicio));
        EXPECT_EQ(I("DIFAL_VALOR_ICMS_DESTINO").AsCurrency(), R(c.destino));
        EXPECT_EQ(I("DIFAL_VALOR_COMBATE_POBREZA").AsCurrency(), R(c.fundo));
        EXPECT_EQ(I("FORMA_CALCULO_DIFAL").AsString(), QString::fromLatin1(c.forma));
        // once calculated it asks; No keeps the values
        I("DIFAL_PERCENTUAL_PARTILHA").SetAsCurrency(R("10"));
        // The answer is queued before the click that asks. The share of 10 set just above would
        // give another destination amount, 10 instead of 100 in the first case, so an unchanged
        // amount proves that No was obeyed.
        dlg->Answer(mrNo);
        editor->btnCalculoDifalClick(nullptr);
        // The messages were cleared before the first click, so this exact list also confirms that
        // the question came from the second click and came once.
        EXPECT_EQ(dlg->Texts(),
                  QStringList{QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.")});
        EXPECT_EQ(I("DIFAL_VALOR_ICMS_DESTINO").AsCurrency(), R(c.destino));
        nota->Q_Item_Entrada->CancelUpdates();
    }
    // a CFOP inside the state hides the tab
    Mostra(7701, 77011);
    EXPECT_FALSE(editor->tbDifal->TabVisible());
}

// The steps build on one another within a single item: the rate of 10 typed in the second step is
// still in force when the base and the Rubro are tried, which is why 800 gives 80 and 1005 gives
// 100,50.
TEST_F(Paginas, TheIvaTabRecomputesOnAChangedRateOrBaseOnly) {
    Mostra(7701, 77011);
    // the same rate: nothing recomputed
    I("VALOR_ICMS_NFE").SetAsCurrency(R("1"));
    // The 1 put in the ICMS value stands for an amount that no recalculation would produce, so it
    // shows whether the exit did anything.
    Passa(editor->DBEditAliquotaIVA);
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("1"));
    // 12 to 10: base and value
    I("BASE_CALCULO_ICMS").SetAsCurrency(R("500"));
    // The base is set to 500 beforehand because a changed rate has to rebuild the base as well:
    // recomputing the value alone would give 50, not 10 % of 1005.
    Digita(editor->DBEditAliquotaIVA, "10");
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("1005"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("100.50"));
    // a changed base: the value alone
    Digita(editor->DBEditBaseIVA, "800");
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("800"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("80"));
    // a first Rubro does not force the base; another one does
    editor->sit_trib_Old.clear();
    // The exit compares with sit_trib_Old, set here by hand in place of an enter call. An empty
    // earlier code means there was no code to change from, so the typed base of 800 stays.
    editor->DBEditRubroExit(nullptr);
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("800"));
    editor->sit_trib_Old = QStringLiteral("000");
    I("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("020"));
    // From 000 to 020 is a real change and forces the base back to 1005. No reduction is typed, so
    // the 020 leaves the base whole.
    editor->DBEditRubroExit(nullptr);
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("1005"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("100.50"));
}

// Goes through the exits of the three tax codes on one item, in sequence and without showing it
// again. Each exit takes the tax's type from the code's row, then sets rate, base, value and
// description by it.
TEST_F(Paginas, TheCodeExitsRecalculateByTheNewCode) {
    Mostra(7701, 77011);
    // ICMS 000 to the exempt 040: rate and value 0, the base N, the highlighted ICMS cleared and open
    editor->DBEdit23->OnEnter(editor->DBEdit23);
    I("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("040"));
    editor->DBEdit23Exit(nullptr);
    EXPECT_EQ(I("ICMS").AsCurrency(), R("0"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("0"));
    EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("1005"));
    EXPECT_EQ(I("VALOR_ICMS_DESTACADO_NFE").AsCurrency(), R("0"));
    EXPECT_EQ(I("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Isenta"));
    // The type read from the new code is kept on the form; an exempt code has to replace it, or
    // later calculations would go on treating the item as taxed.
    EXPECT_EQ(editor->V_CodigoTipoTributacao, 2);
    EXPECT_FALSE(editor->Edt_ValorIcmsDestacadoNfe->ReadOnly());
    // IPI: an empty code clears its description and keeps the focus; the exempt 02 zeroes the rate
    // and takes the IPI value into the base
    I("SITUACAO_TRIBUTARIA_IPI").Clear();
    // The abort is what keeps the focus on the edit, and it comes after the description was
    // cleared, so the form does not keep the text of a code that is no longer there.
    EXPECT_THROW(editor->DBEdit38Exit(nullptr), data::EAbort);
    EXPECT_TRUE(I("DESCRICAO_SITUACAO_IPI").IsNull());
    // Stands in for the enter handler, so that the exit sees a change from 00 to 02 and not from
    // the empty code of the step before.
    editor->sitTribIPIOld = QStringLiteral("00");
    I("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("02"));
    I("VALOR_IPI").SetAsCurrency(R("50"));
    editor->DBEdit38Exit(nullptr);
    EXPECT_EQ(I("IPI").AsCurrency(), R("0"));
    // 1005 plus the IPI of 50 is 1055. The rate is zero by now, so the larger base adds nothing to
    // the IPI value of the document.
    EXPECT_EQ(I("BASE_CALCULO_IPI").AsCurrency(), R("1055"));
    EXPECT_EQ(I("VALOR_IPI_NFE").AsCurrency(), R("0"));
    EXPECT_EQ(I("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada isenta"));
    // PIS/COFINS 50 to 74: the code's rates, the bases N, both stock-cost boxes ticked and closed
    editor->DBEdit51->OnEnter(editor->DBEdit51);
    I("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("74"));
    editor->DBEdit51Exit(nullptr);
    // Both rates come from the seeded row of 74 and replace the stored 1,65 and 7,6; on the base
    // of 1005 they give 11,055 and 55,275.
    EXPECT_EQ(I("ALIQUOTA_PERCENTUAL_PIS").AsCurrency(), R("1.1"));
    EXPECT_EQ(I("ALIQUOTA_PERCENTUAL_COFINS").AsCurrency(), R("5.5"));
    EXPECT_EQ(I("VALOR_PIS_NFE").AsCurrency(), R("11.055"));
    EXPECT_EQ(I("VALOR_COFINS_NFE").AsCurrency(), R("55.275"));
    EXPECT_TRUE(editor->cbPis->Checked());
    EXPECT_TRUE(editor->cbCofins->Checked());
    EXPECT_FALSE(editor->cbPis->Enabled());
    // the same code again keeps the rates typed
    I("ALIQUOTA_PERCENTUAL_PIS").SetAsCurrency(R("2"));
    // Entering again notes 74 as the earlier code. The exit then finds no change and must not
    // propose 1,1 over the rate typed by hand.
    editor->DBEdit51->OnEnter(editor->DBEdit51);
    editor->DBEdit51Exit(nullptr);
    EXPECT_EQ(I("ALIQUOTA_PERCENTUAL_PIS").AsCurrency(), R("2"));
}

// Takes the new columns all the way to the database. Two are typed and the DIFAL ones come from
// the button, so the calculated values are shown to be stored and not just displayed. The row
// keeps its DIFAL afterwards; the DIFAL test needs an item with nothing calculated yet and is
// defined before this one.
TEST_F(Paginas, TheSaveWritesTheTaxPagesColumns) {
    Mostra(7702, 77021);
    I("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsCurrency(R("17"));
    I("DIFAL_ALIQUOTA_INTERESTADUAL").SetAsCurrency(R("7"));
    editor->btnCalculoDifalClick(nullptr);
    I("ALIQUOTA_ISS").SetAsCurrency(R("2"));
    I("IVA_INCISO").SetAsString(QStringLiteral("II"));
    data::TQuery *q = nota->Q_Item_Entrada;
    // A refused item throws from Post, and the texts shown by the dialogs are added to the failure
    // because the reason is in them and not in the exception.
    ASSERT_NO_THROW(q->Post()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    // Post leaves the record in the cache; ApplyUpdates sends it to the database and CommitUpdates
    // then clears the cache. The order matters, because clearing first would leave nothing to
    // send.
    q->ApplyUpdates();
    q->CommitUpdates();
    // Read with a query of its own, not through the form. In SQL a null joined with || makes the
    // whole text null, so one column left unwritten fails the comparison. The share of 100 was not
    // typed: the calculation fills it in when it is empty.
    const QString linha = testdb::Scalar(QStringLiteral(
        "SELECT difal_valor_icms_destino || '/' || difal_percentual_partilha || '/' || forma_calculo_difal || '/' ||"
        " aliquota_iss || '/' || iva_inciso FROM vorna_mat.item_entrada WHERE id_item_entrada = 77021")).toString();
    EXPECT_EQ(linha, QStringLiteral("100.0000/100.0000/U/2.0000/II"));
}

} // namespace

namespace {

// The code decides between two groups of ST fields: 010, seeded with substitution, opens the
// credit group, and the others open the format list. The retained values need a format besides.
// The editor is reused from case to case, so the last one checks that the value edit goes back to
// its first column.
TEST_F(Paginas, TheStGroupsFollowTheCodeAndTheRetainedValueEditEachItemsFormat) {
    struct Caso {
        const char *nome, *codigo;
        int formato;   // 0: none
        bool comCredito, retidos;
        const char *campoValor;
    } casos[] = {
        {"ST com crédito", "010", 0, true, false, "VALOR_ICMS_ST"},
        {"sem crédito, formato 1", "000", 1, false, true, "VALOR_ICMS_ST_RETIDO"},
        {"sem crédito, formato 2", "000", 2, false, true, "VALOR_ICMS_ST_RETIDO"},
        // the next item without a format shows its own ST value again
        {"sem crédito, sem formato", "000", 0, false, false, "VALOR_ICMS_ST"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Mostra(7701, 77011);
        I("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QString::fromLatin1(c.codigo));
        // No format is a null column and not the number 0, which exists only in the table of
        // cases.
        if (c.formato)
            I("FORMATO_ICMS_ST_RETIDO").SetValue(c.formato);
        else
            I("FORMATO_ICMS_ST_RETIDO").Clear();
        // Both groups receive a base although only one applies, so that the clearing of the other
        // one can be seen.
        I("BASE_CALCULO_ICMS_ST_RETIDO").SetAsCurrency(R("100"));
        I("BASE_CALCULO_ICMS_ST").SetAsCurrency(R("1470"));
        // Empty flags: no question is asked and only the effects that the code itself has on the
        // form are tried.
        editor->VerificaSituacao({});
        EXPECT_EQ(editor->GBAproveitamentoCreditoICMSST->Enabled(), c.comCredito);
        EXPECT_EQ(editor->DBEdtBaseICMSST->Enabled(), c.comCredito);
        // The format list is the opposite of the credit group: open exactly when the code gives no
        // ST credit, whether or not a format has been chosen.
        EXPECT_EQ(editor->DBLCBFormatoICMSST->Enabled(), !c.comCredito);
        EXPECT_EQ(editor->DBEdtBaseICMSSTRetido->Enabled(), c.retidos);
        EXPECT_EQ(editor->DbEdtValorSAproveitamentoICMSST->DataField(), QString::fromLatin1(c.campoValor));
        // the other group's amounts are cleared
        EXPECT_EQ(I(c.comCredito ? "BASE_CALCULO_ICMS_ST_RETIDO" : "BASE_CALCULO_ICMS_ST").AsCurrency(), R("0"));
        nota->Q_Item_Entrada->CancelUpdates();
    }
}

} // namespace

namespace {

// A public body buying through invoice 7703 (an item as 77011), the company's
// benefit for the codes 040 and 020 and the category's adjustment code for
// the relieved ICMS in MT.
void SemeiaDesoneracao() {
    // Once per process, like the other seed, because these rows also stay in the database between
    // tests.
    static bool feito = false;
    if (feito) return;
    feito = true;
    const char *sql[] = {
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj) VALUES"
        " (603, 603, 'J', 'Prefeitura de Várzea Grande', '03507548000110')",
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, orgao_publico) VALUES"
        " (603, 603, 'Prefeitura de Várzea Grande', '03507548000110', 'MT', 1)",
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,"
        " nota_entrada, especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro, data_entrada,"
        " codigo_indice, total_produtos, descontos, despesas_acessorias, frete) VALUES"
        " (7703, 1, 501, 603, 77003, 'NFE', '1', 1, 'M', 'F', DATE '2026-11-20', DATE '2026-11-20', 1, 4000, 100, 40,"
        " 80)",
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " quantidade_conversao, quantidade_und, valor_mercadoria, valor_total, codigo_natureza_operacao, ncm,"
        " codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria, situacao_tributaria_ipi,"
        " situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe, id_classificacao_fiscal)"
        " SELECT 77031, 7703, codigo_material, quantidade_conversao, quantidade_und, valor_mercadoria, valor_total,"
        " codigo_natureza_operacao, ncm, codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria,"
        " situacao_tributaria_ipi, situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe,"
        " id_classificacao_fiscal FROM vorna_mat.item_entrada WHERE id_item_entrada = 77011",
        "INSERT INTO vorna_fis.empresa_beneficio_icms VALUES (1, '040', 'MT000040'), (1, '020', 'MT000020')",
        "INSERT INTO vorna_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, sequencial_categoria_entrada,"
        " finalidade, codigo_ajuste) VALUES (7701, 'MT', 1, 'ID', 'MT10000001'), (7702, 'MT', 1, 'OD', 'MT90000009'),"
        " (7703, 'SP', 1, 'ID', 'SP10000001')",
    };
    // The item of 7703 is copied from 77011, so the fixture's seed has to come first, which SetUp
    // ensures. Only the listed columns are copied. Of the three adjustment codes seeded, the test
    // expects the one of MT with purpose ID; the other two differ in the purpose or in the state
    // and must be passed over.
    for (const char *s : sql) Sql(s);
}

// The relief depends on the company, the invoice, the configured method and the item's code
// together, so each case sets up all of them before typing the rate of 10. The shared settings it
// changes are put back at the end.
TEST_F(Paginas, TheReliefRateExitRelievesByTheMethodTheBenefitAndTheCategorysAdjustment) {
    SemeiaDesoneracao();
    Sql("UPDATE vorna_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
    struct Caso {
        const char *nome, *metodo;
        qint64 nota, item;
        const char *codigo, *reducao;
        int resolucao;
        const char *valor;
        int motivo;          // 0: none
        // The adjustment code accompanies the relief by benefit; the public body's relief has a
        // reason but no code, and a code without a benefit has neither.
        const char *ajuste;  // "" none
    } casos[] = {
        // 1000 x 10 / 90
        {"isenta, por dentro", "METODO_E", 7701, 77011, "040", "0", 1, "111.1111", 9, "MT10000001"},
        // (1 - 0,10 x 0,80) x 1000 / 0,90 - 1000
        {"redução de base", "METODO_E", 7701, 77011, "020", "20", 1, "22.2222", 9, "MT10000001"},
        {"código sem benefício da empresa limpa", "METODO_E", 7701, 77011, "000", "0", 1, "0", 0, ""},
        // 10 % of the ICMS base 1005, no adjustment code
        {"órgão público", "METODO_M", 7703, 77031, "000", "0", 0, "100.50", 8, ""},
    };
    // Set before the item is shown, because the editor decides on showing whether the relief rate
    // is open.
    nota->V_PossuiRegimeEspecial = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The method is a setting of the whole installation, so it is written before the editor is
        // shown again for the case.
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET calculo_faturamento = $1"),
                     {QString::fromLatin1(c.metodo)});
        Mostra(c.nota, c.item);
        dlg->ClearMessages();
        // the special regime opens the relief rate
        EXPECT_TRUE(editor->DBEdit25->Enabled());
        editor->DBEdit23->OnEnter(editor->DBEdit23);
        I("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QString::fromLatin1(c.codigo));
        // The code is changed through its own exit first, so that the tax type is up to date by
        // the time the relief is calculated.
        editor->DBEdit23Exit(nullptr);
        I("REDUCAO_ICMS").SetAsCurrency(R(c.reducao));
        I("POSSUI_RESOLUCAO_ICMS_SEFAZ").SetValue(c.resolucao);
        // an earlier relief of another reason
        I("VALOR_DESONERACAO").SetAsCurrency(R("5"));
        // The old value 5 and reason 3 make both outcomes visible: a relief has to overwrite them,
        // and a code without a benefit has to clear them instead of leaving the earlier ones.
        I("MOTIVO_DESONERACAO_ICMS").SetValue(3);
        Digita(editor->DBEdit25, "10");
        EXPECT_EQ(I("VALOR_DESONERACAO").AsCurrency(), R(c.valor));
        // A cleared reason is null; it is read as 0 here so that one column of the table covers
        // both outcomes.
        EXPECT_EQ(I("MOTIVO_DESONERACAO_ICMS").IsNull() ? 0 : I("MOTIVO_DESONERACAO_ICMS").AsInteger(), c.motivo);
        EXPECT_EQ(I("COD_AJUSTE_ICMS_DESONERADO").AsString(), QString::fromLatin1(c.ajuste));
        EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        nota->Q_Item_Entrada->CancelUpdates();
    }
    // without the special regime the relief edits stay closed and the relief is cleared
    nota->V_PossuiRegimeEspecial = 0;
    // The rate is filled between opening the item and FormShow, as if it had been stored earlier.
    // Showing the form must then clear it, since a closed edit would give the clerk no way to
    // remove it.
    Abre(7701, 77011);
    I("ALIQUOTA_DESONERACAO").SetAsCurrency(R("10"));
    editor->FormShow(nullptr);
    EXPECT_FALSE(editor->DBEdit25->Enabled());
    EXPECT_EQ(I("ALIQUOTA_DESONERACAO").AsCurrency(), R("0"));
    // The company and the configuration are shared by the other tests, which expect no benefit
    // requirement and no method.
    Sql("UPDATE vorna_fis.empresa SET exige_beneficio_fiscal_icms = 0 WHERE codigo_empresa = 1");
    Sql("UPDATE vorna.config_vorna SET calculo_faturamento = NULL");
}

// The goods value, the discount and the box count reset a released ICMS base
// before the recalculation, so the base follows the change and the
// confirmation is never needed; an unchanged exit leaves the released base.
TEST_F(Paginas, AChangedGoodsValueDiscountOrBoxCountRecomputesAReleasedIcmsBaseWithoutAsking) {
    struct Caso {
        const char *nome;
        TDBEdit *TF_NotasEntradaDetalheItem::*edit;
        const char *campo, *novo;
        const char *base;   // the base recomputed
    } casos[] = {
        // 2000: D 50, A 60
        {"valor da mercadoria", &TF_NotasEntradaDetalheItem::DBEdit14, "VALOR_MERCADORIA", "2000", "2010"},
        // 10 x 100,00 less 10 %: 900, D 22,50, A 27,00
        {"desconto do item", &TF_NotasEntradaDetalheItem::DBEdit12, "PERCENTUAL_DESCONTO_ITEM", "10", "904.50"},
        // the goods value stays 1000
        {"quantidade de caixas", &TF_NotasEntradaDetalheItem::DBEdit19, "QUANTIDADE_CAIXA", "6", "1005"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The unit price and the box count are given before FormShow, so the form starts with them
        // in place and they do not count as changes made by the user.
        Abre(7701, 77011);
        I("VALOR_UNITARIO_ITEM").SetAsString(QStringLiteral("100"));
        I("QUANTIDADE_CAIXA").SetAsCurrency(R("5"));
        editor->FormShow(nullptr);
        editor->chkLiberadaBaseICMS->SetChecked(true);
        // 700 differs from the base of all the cases, so both the untouched exit and the
        // recalculation can be told apart, even for the box count, where the goods value does not
        // change.
        I("BASE_CALCULO_ICMS").SetAsCurrency(R("700"));
        dlg->ClearMessages();
        Passa(editor->*c.edit);
        EXPECT_TRUE(editor->chkLiberadaBaseICMS->Checked());
        EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R("700"));
        Digita(editor->*c.edit, c.novo);
        EXPECT_FALSE(editor->chkLiberadaBaseICMS->Checked());
        EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R(c.base));
        // The stored rate of 12 % on the new base: 241,20 for 2010, 108,54 for 904,50 and 120,60
        // for 1005. The value has to follow the base within the same exit.
        EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R(c.base).Multiplica(R("12")).Divide(100));
        EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        nota->Q_Item_Entrada->CancelUpdates();
    }
}

// The recalculation's confirmation of a filled ICMS base, answered on the form.
TEST_F(Paginas, TheFilledBaseConfirmationReprocessesOnYesAndKeepsTheBaseOnNo) {
    // No keeps the base but not the old value: the value is still worked out on the base that
    // stays, 12 % of 700 = 84. Yes rebuilds the base first and gives 12 % of 1005 = 120,60.
    struct Caso {
        int resposta;
        const char *base, *valor;
    } casos[] = {{mrYes, "1005", "120.60"}, {mrNo, "700", "84"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta);
        Mostra(7701, 77011);
        I("BASE_CALCULO_ICMS").SetAsCurrency(R("700"));
        dlg->ClearMessages();
        dlg->Answer(c.resposta);
        tributacaoitem::Flags f;
        // The first flag asks for the question and the second for the tax value to be updated; the
        // form shows nothing for the same difference when the flags are empty, as in the ST group
        // test.
        f.pergunta = f.atualizaValorImposto = true;
        editor->VerificaSituacao(f);
        EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Este item sofreu alterações que poderão refletir nos campos"
                                                           " Base de Cálculo de ICMS e Valor Imposto! Deseja reprocessar"
                                                           " o valor destes campos? ")});
        EXPECT_EQ(I("BASE_CALCULO_ICMS").AsCurrency(), R(c.base));
        EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R(c.valor));
        nota->Q_Item_Entrada->CancelUpdates();
    }
}

// The invoice editor offers the DIEF operations again when the current
// item's ST value changes, wherever it was changed.
TEST_F(Paginas, AChangedStValueOfTheCurrentItemOffersItsDiefOperationsAgain) {
    Mostra(7701, 77011);
    ASSERT_EQ(editor->qryDief->RecordCount(), 4);   // without ST
    // Only the field is assigned, with no exit of any edit, so the list can be renewed solely by
    // the reaction to the field's change. Going back to zero must restore the longer list.
    I("VALOR_ICMS_ST").SetAsCurrency(R("144.60"));
    EXPECT_EQ(editor->qryDief->RecordCount(), 2);
    I("VALOR_ICMS_ST").SetAsCurrency(R("0"));
    EXPECT_EQ(editor->qryDief->RecordCount(), 4);
    // another column leaves the list alone
    editor->qryDief->Close();
    // The list is closed first because reopening it is the visible trace of a refresh: if it is
    // still closed after the ICMS value changes, no refresh ran.
    I("VALOR_ICMS_NFE").SetAsCurrency(R("1"));
    EXPECT_FALSE(editor->qryDief->Active());
}

// 010: base, rate and value of the ST from the document (an MVA of 40 % on
// 1050,00); the item total and the stock cost carry it.
TEST_F(Paginas, StWithCreditFromTheDocumentEntersTheItemTotalAndTheStockCost) {
    // The item is recalculated twice, before and after the ST is typed, and the costs are compared
    // as a difference, so whatever else enters the stock cost cancels out.
    Mostra(7701, 77011);
    editor->DBEdit23->OnEnter(editor->DBEdit23);
    I("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("010"));
    editor->DBEdit23Exit(nullptr);
    I("VALOR_IPI").SetAsCurrency(R("50"));
    // An unchanged exit of the goods value is enough to have the total and the cost worked out
    // with the IPI and without ST; the cost read next is the starting point of the comparison.
    Passa(editor->DBEdit14);
    const data::Currency custoSemSt = I("VALOR_UNITARIO").AsCurrency();
    // The figures belong together: 1050 x 1,40 = 1470, 18 % of it is 264,60, and less 120,00 (12 %
    // of 1000) it leaves 144,60.
    I("BASE_CALCULO_ICMS_ST").SetAsCurrency(R("1470"));
    I("ALIQUOTA_ICMS_ST").SetAsCurrency(R("18"));
    I("VALOR_ICMS_ST").SetAsCurrency(R("144.60"));
    editor->DbEdtValorAproveitamentoICMSSTExit(nullptr);
    Passa(editor->DBEdit14);
    // 1000 of goods, 50 of IPI and 144,60 of ST. The base and the value are checked after it
    // because the recalculation must carry the document's ST and not replace it with one of its
    // own.
    EXPECT_EQ(I("VALOR_TOTAL").AsCurrency(), R("1194.60"));
    EXPECT_EQ(I("BASE_CALCULO_ICMS_ST").AsCurrency(), R("1470"));
    EXPECT_EQ(I("VALOR_ICMS_ST").AsCurrency(), R("144.60"));
    EXPECT_TRUE(editor->GBAproveitamentoCreditoICMSST->Enabled());
    // 144,60 over 10 in stock
    EXPECT_EQ(I("VALOR_UNITARIO").AsCurrency() - custoSemSt, R("14.46"));
}

// A code without credit and one at zero rate have to end with zero rates and values although the
// item was stored with 1,65 and 7,6. The proposals of both codes are read first, because the test
// removes them from a table that other tests use.
TEST_F(Paginas, PisCofinsCodesWithoutCreditOrAtZeroRateZeroTheirRatesAndValues) {
    // the codes propose no rates of their own here
    const QString propostas = testdb::Scalar(
        "SELECT string_agg(codigo_situacao_pis_cofins || '=' || coalesce(aliq_pis_nao_cumulativo::text, 'null') || '/' ||"
        " coalesce(aliq_cofins_nao_cumulativo::text, 'null'), ',' ORDER BY 1) FROM vorna_fis.situacao_tributaria_pis_cofins"
        " WHERE codigo_situacao_pis_cofins IN ('70', '73')").toString();
    // With the proposals null, a zero can only come from the treatment of the code itself; a zero
    // or another rate standing in the row could be copied and hide what is being tested.
    Sql("UPDATE vorna_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = NULL,"
        " aliq_cofins_nao_cumulativo = NULL WHERE codigo_situacao_pis_cofins IN ('70', '73')");
    for (const char *codigo : {"70", "73"}) {
        SCOPED_TRACE(codigo);
        Mostra(7701, 77011);
        editor->DBEdit51->OnEnter(editor->DBEdit51);
        I("SITUACAO_TRIBUTARIA_PIS").SetAsString(QString::fromLatin1(codigo));
        editor->DBEdit51Exit(nullptr);
        for (const char *campo : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                                  "VALOR_COFINS_NFE"})
            EXPECT_EQ(I(campo).AsCurrency(), R("0")) << campo;
        nota->Q_Item_Entrada->CancelUpdates();
    }
    // Each piece of the saved text carries its own code, as in 70=0/null, so the order of the
    // pieces does not matter. NULLIF turns the word null back into a null column, keeping a
    // missing proposal apart from a zero one.
    for (const QString &p : propostas.split(QLatin1Char(','))) {
        const QStringList c = p.split(QLatin1Char('='));
        const QStringList a = c.at(1).split(QLatin1Char('/'));
        testdb::Exec(QStringLiteral("UPDATE vorna_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo ="
                                    " CAST(NULLIF($2, 'null') AS numeric), aliq_cofins_nao_cumulativo ="
                                    " CAST(NULLIF($3, 'null') AS numeric) WHERE codigo_situacao_pis_cofins = $1"),
                     {c.at(0), a.at(0), a.at(1)});
    }
}

// Two lookups driven through their dialog: the ICMS code's list of every
// code, the credit type's list of the CFOP's types only; the choice runs the
// edit's exit.
TEST_F(Paginas, TheCodeLookupsOfferTheirRowsAndTheChoiceRunsTheExit) {
    Mostra(7701, 77011);
    QStringList vistos;
    QString escolha;
    // Takes the place of the user in the modal dialog: it notes the codes offered, looks for the
    // one wanted and confirms if it is there. It holds references to the two local variables, so
    // it has to be removed before the test ends.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal *>(f);
        // A failed ASSERT here leaves the lambda and not the test, which then goes on to fail at
        // the checks after the click.
        ASSERT_NE(p, nullptr);
        data::TQuery *q = p->Query.get();
        vistos.clear();
        // Found by its title, because the columns of the lookups differ and the position is not
        // the same thing to rely on.
        const int coluna = q->FieldByName(QStringLiteral("Código")).Index();
        for (q->First(); !q->Eof(); q->Next()) vistos << q->Fields(coluna)->AsString();
        // If the code is not in the list, no result is set and the dialog counts as cancelled; the
        // last step uses this with a text that is no code.
        if (q->Locate(QStringLiteral("Código"), escolha)) p->SetModalResult(mrOk);
    };
    escolha = QStringLiteral("040");
    editor->b_STributaria->Click();
    EXPECT_TRUE(vistos.contains(QStringLiteral("000")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("010")));
    EXPECT_EQ(I("CODIGO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("040"));
    // the exempt code's exit ran: rate and value 0
    EXPECT_EQ(I("ICMS").AsCurrency(), R("0"));
    EXPECT_EQ(I("VALOR_ICMS_NFE").AsCurrency(), R("0"));
    EXPECT_EQ(I("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Isenta"));
    // 1.101 allows the basic rate only
    escolha = QStringLiteral("1");
    // Emptied first, so the 1 found afterwards can only come from the lookup, as the stored item
    // already has that type.
    I("CODIGO_TIPO_CREDITO").Clear();
    editor->b_tipo_credito->Click();
    // The exact list, in contrast to the ICMS lookup, where the check is just that some codes are
    // among those offered: here a type the CFOP does not allow would be the fault looked for.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("1")});
    EXPECT_EQ(I("CODIGO_TIPO_CREDITO").AsInteger(), 1);
    // a cancelled lookup changes nothing
    escolha = QStringLiteral("nenhum");
    editor->b_STributaria->Click();
    EXPECT_EQ(I("CODIGO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("040"));
    dlg->OnModal = nullptr;
}

// An item whose stored CFOP does not suit its invoice (a CFOP inside the
// state on an invoice from another state), opened through "Modifica":
// moving about the editor and leaving it shows nothing, asks nothing and
// writes nothing. A CFOP changed to another that does not suit is refused
// once as its edit is left; other moves check nothing again; the save
// refuses it with the same message until it is mended, and then writes it.
TEST_F(Paginas, TheCfopIsCheckedAsItsEditIsLeftChangedAndOnSaveNeverOnOtherMoves) {
    const QString fora = QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    // The whole row as text, so a change in any column shows up, even in one that the editor does
    // not display.
    auto linha = [] {
        return testdb::Scalar("SELECT row_to_json(i)::text FROM vorna_mat.item_entrada i WHERE id_item_entrada = 77022")
            .toString();
    };
    // Written behind the editor's back, since the editor itself would refuse this CFOP on save.
    // 7702 is the invoice from another state and 1.101 an in-state nature.
    Sql("UPDATE vorna_mat.item_entrada SET codigo_natureza_operacao = 1.101 WHERE id_item_entrada = 77022");
    const QString antes = linha();
    // Opens the editor as the clerk does, through the button of the invoice editor, and runs the
    // given steps while it is modal. The steps receive the form the button opened and must work on
    // that one, not on the fixture's editor.
    auto abre = [this](const std::function<void(TF_NotasEntradaDetalheItem *)> &usuario) {
        Abre(7702, 77022);
        // The item is taken out of editing and the invoice put into it, so that the button starts
        // from the state it finds in use and enters the item's edit by itself.
        nota->Q_Item_Entrada->Cancel();
        lista->Q_Nota_Entrada->Edit();
        dlg->OnModal = [&](TCustomForm *f) {
            if (auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f)) {
                // Messages from the opening are dropped, so the counts in the steps begin at the
                // first move of the user.
                dlg->ClearMessages();
                usuario(e);
            }
        };
        nota->b_modifica_itemClick(nullptr);
        // Removed at once, because the lambda refers to the parameter of this call and must not be
        // run after it returns.
        dlg->OnModal = nullptr;
        lista->Q_Nota_Entrada->Cancel();
    };

    abre([this](TF_NotasEntradaDetalheItem *e) {
        for (TWinControl *c : {static_cast<TWinControl *>(e->DBEdit22), static_cast<TWinControl *>(e->DBEdit24),
                               static_cast<TWinControl *>(e->DBEdit23), static_cast<TWinControl *>(e->DBEdit18),
                               static_cast<TWinControl *>(e->DBEdit22), static_cast<TWinControl *>(e->DBEdit6)})
            ui::user::Focus(c);
        // The active control is asked for again before each key, so the focus really travels
        // through the form. Forty keys are a fixed limit, so the walk ends even if the focus goes
        // round in a circle.
        for (int k = 0; k < 40; ++k) ui::user::Key(e->ActiveControl(), Qt::Key_Tab);
        EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        e->B_Sair->Click();
    });
    // Asked again outside the steps, because a question on closing would come after the check made
    // inside the editor.
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(nota->v_ConfirmaAlteracao);
    EXPECT_EQ(linha(), antes);

    abre([&](TF_NotasEntradaDetalheItem *e) {
        ui::user::Focus(e->DBEdit22);
        // 1.152 is also an in-state nature, so the CFOP does change but still does not suit the
        // invoice.
        I("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R("1.152"));
        ui::user::Focus(e->DBEdit18);
        EXPECT_EQ(dlg->Texts(), QStringList{fora});
        ASSERT_NE(e->ActiveControl(), nullptr);
        // The refusal brings the focus back to the CFOP. The moves that follow leave that edit
        // again with the same number in it, which is no new change and so must add no message.
        EXPECT_EQ(e->ActiveControl()->Name(), QStringLiteral("DBEdit22"));
        for (TWinControl *c : {static_cast<TWinControl *>(e->DBEdit18), static_cast<TWinControl *>(e->DBEdit24),
                               static_cast<TWinControl *>(e->DBEdit4), static_cast<TWinControl *>(e->DBEdit22),
                               static_cast<TWinControl *>(e->DBEdit18)})
            ui::user::Focus(c);
        EXPECT_EQ(dlg->Texts().size(), 1) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        // the save refuses it and the editor stays on the CFOP
        ui::user::Click(e->B_Grava);
        // The second text is the same one, this time from the save: an unsuitable CFOP can be
        // walked past but not stored.
        EXPECT_EQ(dlg->Texts(), (QStringList{fora, fora}));
        EXPECT_TRUE(e->Visible());
        EXPECT_EQ(e->ActiveControl()->Name(), QStringLiteral("DBEdit22"));
        // mended: the state's other CFOP, saved
        I("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R("2.556"));
        ui::user::Focus(e->DBEdit18);
        // Still the two earlier messages: leaving the mended CFOP is checked again, since it
        // changed, and passes in silence.
        EXPECT_EQ(dlg->Texts().size(), 2) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        ui::user::Click(e->B_Grava);
    });
    EXPECT_EQ(testdb::Scalar("SELECT codigo_natureza_operacao::text FROM vorna_mat.item_entrada WHERE"
                             " id_item_entrada = 77022")
                  .toString(),
              QStringLiteral("2.556"));
    // Leaves the item with the CFOP the seed gave it even if the save above failed, and then
    // clears the tax rows of invoice 7702, so later tests start from the same state.
    Sql("UPDATE vorna_mat.item_entrada SET codigo_natureza_operacao = 2.556 WHERE id_item_entrada = 77022");
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7702");
}

// The invoice editor and the item editor read as a clerk reads them: every
// caption is words, not a column's name; no caption runs into another or
// into a control beside it; the item grid's titles are words and its
// amounts, quantities and CFOP read as "1.000,00", "10,0000" and "1101".
TEST_F(Paginas, TheEditorsShowCaptionsNotColumnNamesNoneOverAnotherAndAmountsInTheirFormat) {
    Abre(7701, 77011);
    nota->Q_Item_Entrada->Cancel();
    // Capitals and digits with at least one underscore: VALOR_TOTAL is taken for a column's name,
    // while IPI or CFOP are accepted as words.
    const QRegularExpression coluna(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
    // Positions count from the parent's corner, so the rectangles can be compared only between
    // controls of the same parent, which is how the walk below uses them.
    auto retangulo = [](const TControl *c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    // A std::function, because the lambda calls itself for each container. The path grows by one
    // name per level and tells in a failure where the label sits.
    std::function<void(TWinControl *, const QString &)> confere = [&](TWinControl *pai, const QString &onde) {
        std::vector<TControl *> visiveis;
        for (int k = 0; k < pai->ControlCount(); ++k)
            if (pai->Controls(k)->Visible()) visiveis.push_back(pai->Controls(k));
        for (TControl *c : visiveis) {
            if (auto *w = dynamic_cast<TWinControl *>(c); w && w->ControlCount() > 0) confere(w, onde + QLatin1Char('.') + c->Name());
            auto *l = dynamic_cast<TLabel *>(c);
            // A TDBText shows data and not a caption, so its text is not judged, and it is also
            // left out as a neighbour below.
            if (!l || dynamic_cast<TDBText *>(c)) continue;
            EXPECT_FALSE(coluna.match(l->Caption()).hasMatch()) << (onde + QLatin1Char('.') + l->Name()).toStdString() << " "
                                                                 << l->Caption().toStdString();
            for (TControl *o : visiveis) {
                // Tab sheets are skipped as neighbours because they fill the page area behind one
                // another. Edges that merely touch pass, since QRect counts the last pixel as
                // inside and adjoining rectangles share none.
                if (o == c || dynamic_cast<TDBText *>(o) || o->InheritsFrom("TTabSheet")) continue;
                EXPECT_FALSE(retangulo(l).intersects(retangulo(o)))
                    << onde.toStdString() << ": " << l->Name().toStdString() << " \"" << l->Caption().toStdString()
                    << "\" over " << o->Name().toStdString();
            }
        }
    };
    confere(nota, nota->Name());
    confere(editor, editor->Name());
    TDBGrid *g = nota->DBGridItens;
    for (int k = 0; k < g->Columns()->Count(); ++k)
        EXPECT_FALSE(coluna.match(g->Columns()->Items(k)->Title()->Caption()).hasMatch())
            << g->Columns()->Items(k)->Title()->Caption().toStdString();
    // The display text is compared, not the value: the formats differ by column, two decimals for
    // amounts and the rate, four for the quantity, and none for the CFOP, stored as 1.101 and read
    // as 1101.
    const struct {
        const char *campo, *texto;
    } textos[] = {{"VALOR_MERCADORIA", "1.000,00"}, {"VALOR_TOTAL", "1.000,00"}, {"QUANTIDADE_CONVERSAO", "10,0000"},
                  {"ICMS", "12,00"}, {"CFOP", "1101"}};
    for (const auto &t : textos) EXPECT_EQ(I(t.campo).DisplayText(), QString::fromUtf8(t.texto)) << t.campo;
    // typing the CFOP's digits keeps the number the rules read
    nota->Q_Item_Entrada->Edit();
    // The CFOP column and the numeric one mirror each other in both directions: typing 2556 sets
    // 2.556, and assigning 1.353 shows 1353. If one side lagged, the clerk would see a CFOP other
    // than the one the rules check.
    I("CFOP").SetAsString(QStringLiteral("2556"));
    EXPECT_EQ(I("CODIGO_NATUREZA_OPERACAO").AsCurrency(), R("2.556"));
    I("CODIGO_NATUREZA_OPERACAO").SetAsCurrency(R("1.353"));
    EXPECT_EQ(I("CFOP").DisplayText(), QStringLiteral("1353"));
    // The two changes were for the display only and are dropped before they can be posted.
    nota->Q_Item_Entrada->Cancel();
}

} // namespace
