// The fiscal rules of incoming items: the plain decisions as tables, then the
// screen routines on the codes of a small fiscal register (messages, looks of
// the controls, fields zeroed), the DIFAL form's ranking, the stand-in DIFAL
// formulas and the relief split.
#include "incoming/IncomingFixture.h"
#include "incoming/U_RegrasFiscaisEntrada.h"

#include <gtest/gtest.h>

using namespace regrasfiscais;
using namespace ui;
using incomingtest::R;

namespace {

// Builds one register row for the decision tables. There operacao is "E" for an entry code and "S"
// for an exit code, tipo 1 expects a tax and tipo 2 is exempt; how 3 and 4 are treated depends on
// the tax. Both flags default to 0, and whatever else LinhaCST holds keeps its own default.
LinhaCST Linha(const char *operacao, int tipo, int zero = 0, int diferimento = 0) {
    LinhaCST l;
    l.operacao = QString::fromLatin1(operacao);
    l.tipoTributacao = tipo;
    l.aliquotaZero = zero;
    l.diferimento = diferimento;
    return l;
}

// The rate warning is expected twice, by the ICMS table and by the screen test of the refund
// category, so both compare with this one text.
const QString kAliquotaICMS = QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
const QString kValorICMS = QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!");

// For ICMS a zero rate or amount only warns: every case with a register row keeps resultado true,
// even where mensagem is filled. Just the code absent from the register gives false, and then the
// rate control keeps its look.
TEST(DecideCSTICMS, MessagesNeverFailAndTheRateFollowsTypeAndCategory) {
    // The rows are filled by position, so the order of these members matters. The flags aliquota
    // and valor say whether the rate and the amount are above zero; they are not the numbers
    // themselves. The empty optional stands for a code that the register does not have.
    struct Caso {
        const char *nome;
        std::optional<LinhaCST> linha;
        const char *codigo;
        bool validacao, aliquota, valor;
        double transferencia;
        int ressarcimento;
        double regime;
        bool resultado;
        QString mensagem;
        Aspecto aspecto;
        bool zera, libera;
    };
    // The first taxed case has rate and amount both at zero and expects the rate text alone, so
    // the rate is checked first. Exempt type 2 is zeroed on leaving the field but not on saving.
    // Type 3 on a transfer is stricter: 041 is disabled and zeroed even with validacao true, while
    // 090 stays enabled.
    const Caso casos[] = {
        {"não cadastrado", std::nullopt, "099", true, true, true, 0, 0, 0, false,
         QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"), Aspecto::Inalterado,
         false, false},
        {"tributado com alíquota 0 na gravação", Linha("E", 1), "000", true, false, false, 0, 0, 0, true, kAliquotaICMS,
         Aspecto::Habilitado, false, true},
        {"tributado com valor 0 na gravação", Linha("E", 1), "000", true, true, false, 0, 0, 0, true, kValorICMS,
         Aspecto::Habilitado, false, true},
        {"valor 0 com diferimento não avisa", Linha("E", 1, 0, 1), "051", true, true, false, 0, 0, 0, true, QString(),
         Aspecto::Habilitado, false, true},
        {"ressarcimento ST cala os avisos", Linha("E", 1), "000", true, false, false, 0, 1, 0, true, QString(),
         Aspecto::Habilitado, false, true},
        {"sem validação não avisa", Linha("E", 1), "000", false, false, false, 0, 0, 0, true, QString(),
         Aspecto::Habilitado, false, true},
        {"isento ao sair do campo", Linha("E", 2), "040", false, true, true, 0, 0, 0, true, QString(),
         Aspecto::Desabilitado, true, false},
        {"isento na gravação fica habilitado", Linha("E", 2), "040", true, true, true, 0, 0, 0, true, QString(),
         Aspecto::Habilitado, false, false},
        {"090 em transferência", Linha("E", 3), "090", false, true, true, 1, 0, 0, true, QString(),
         Aspecto::Habilitado, false, true},
        {"090 em regime especial", Linha("E", 3), "090", true, true, true, 0, 0, 1, true, QString(),
         Aspecto::Habilitado, false, true},
        {"outro código em transferência", Linha("E", 3), "041", true, true, true, 1, 0, 0, true, QString(),
         Aspecto::Desabilitado, true, false},
        {"tributado em transferência", Linha("E", 1), "000", false, true, true, 1, 0, 0, true, QString(),
         Aspecto::Habilitado, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The last argument is true in all three decision tables, so they pin the results for that
        // setting only. The code matters besides the row: two type 3 rows on a transfer differ
        // only by 090 and 041 in what the rate control gets.
        const Decisao d = DecideCSTICMS(c.linha, QString::fromLatin1(c.codigo), c.validacao, c.aliquota, c.valor,
                                        c.transferencia, c.ressarcimento, c.regime, true);
        EXPECT_EQ(d.resultado, c.resultado);
        EXPECT_EQ(d.mensagem, c.mensagem);
        EXPECT_EQ(d.aliquota, c.aspecto);
        EXPECT_EQ(d.zera, c.zera);
        // Without a register row the condition of the box is not compared, so libera in the "não
        // cadastrado" row has no effect.
        if (c.linha) EXPECT_EQ(d.caixa.condicao, c.libera);
    }
}

// Unlike ICMS, IPI refuses: a taxed code with a zero rate or amount gives false on saving and
// leaves the control unchanged. Leaving the field with the same zeros is accepted, so that the
// user can still type them.
TEST(DecideCSTIPI, RefusesUnknownExitAndZeroTaxedAndKeepsTheRateOnSave) {
    const QString aliquota = QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
    const QString valor = QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!");
    struct Caso {
        const char *nome;
        std::optional<LinhaCST> linha;
        bool validacao, aliquota, valor, resultado;
        QString mensagem;
        Aspecto aspecto;
        bool zera;
    };
    // The zero-rate flag lifts the demand for a rate and an amount. Linha("E", 1, 1) with both at
    // zero passes on saving and keeps the rate enabled, but on leaving the field the rate is
    // disabled and zeroed, just as for exempt type 2.
    const Caso casos[] = {
        {"não cadastrado", std::nullopt, true, true, true, false,
         QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"), Aspecto::Inalterado,
         false},
        {"código de saída", Linha("S", 1), false, true, true, false,
         QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
                        "verifique!"),
         Aspecto::Inalterado, false},
        {"tributado alíquota 0 na gravação", Linha("E", 1), true, false, true, false, aliquota, Aspecto::Inalterado, false},
        {"tributado valor 0 na gravação", Linha("E", 1), true, true, false, false, valor, Aspecto::Inalterado, false},
        {"tributado alíquota 0 ao sair", Linha("E", 1), false, false, false, true, QString(), Aspecto::Habilitado, false},
        {"alíquota zero tributada passa", Linha("E", 1, 1), true, false, false, true, QString(), Aspecto::Habilitado,
         false},
        {"alíquota zero ao sair bloqueia", Linha("E", 1, 1), false, false, false, true, QString(),
         Aspecto::Desabilitado, true},
        {"isento ao sair bloqueia", Linha("E", 2), false, true, true, true, QString(), Aspecto::Desabilitado, true},
        {"isento na gravação fica habilitado", Linha("E", 2), true, true, true, true, QString(), Aspecto::Habilitado,
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // IPI is decided from the row, the moment and the two amounts alone; neither the code nor
        // a transfer or refund category goes in, as they do for ICMS.
        const Decisao d = DecideCSTIPI(c.linha, c.validacao, c.aliquota, c.valor, true);
        EXPECT_EQ(d.resultado, c.resultado);
        EXPECT_EQ(d.mensagem, c.mensagem);
        EXPECT_EQ(d.aliquota, c.aspecto);
        EXPECT_EQ(d.zera, c.zera);
    }
}

// Rate and amount flags cover PIS and Cofins together, and one decision serves both taxes. As with
// IPI, a taxed code with a zero refuses on saving, but type 3 passes with both at zero.
TEST(DecideCSTPisCofins, TypesZeroRateAndTheNewMessageForAnUnusableType) {
    struct Caso {
        const char *nome;
        std::optional<LinhaCST> linha;
        bool validacao, aliquotas, valores, resultado;
        QString mensagem;
        Aspecto aspecto;
        bool zera, libera;
    };
    // Blocking here does not wait for the field exit: type 2 and the zero-rate flag disable and
    // zero on saving too, where IPI would leave the rate enabled. The box goes by the type alone:
    // types 1 and 3 release it, even for an exit code or with the zero-rate flag, while 2 and 4 do
    // not.
    const Caso casos[] = {
        {"não cadastrado", std::nullopt, true, true, true, false,
         QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"),
         Aspecto::Inalterado, false, false},
        {"código de saída ainda decide as caixas", Linha("S", 1), false, true, true, false,
         QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor "
                        "verifique!"),
         Aspecto::Inalterado, false, true},
        {"tributado alíquota 0", Linha("E", 1), true, false, true, false,
         QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"), Aspecto::Inalterado,
         false, true},
        {"tributado valor 0", Linha("E", 1), true, true, false, false,
         QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"), Aspecto::Inalterado,
         false, true},
        {"tributado", Linha("E", 1), true, true, true, true, QString(), Aspecto::Habilitado, false, true},
        {"tipo 3 sem valores passa", Linha("E", 3), true, false, false, true, QString(), Aspecto::Habilitado, false,
         true},
        {"tipo 2 zera e bloqueia", Linha("E", 2), true, true, true, true, QString(), Aspecto::Desabilitado, true, false},
        {"alíquota zero zera e bloqueia", Linha("E", 1, 1), true, false, false, true, QString(), Aspecto::Desabilitado,
         true, true},
        {"tipo 4 recusa com aviso", Linha("E", 4), true, true, true, false,
         QStringLiteral("Código Situação Tributária de PIS/Cofins 98 sem tipo de tributação válido. Por Favor "
                        "verifique!"),
         Aspecto::Inalterado, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The code is the same "98" in every case because it only has to show up in the type 4
        // message, which quotes it.
        const Decisao d = DecideCSTPisCofins(c.linha, QStringLiteral("98"), c.validacao, c.aliquotas, c.valores, true);
        EXPECT_EQ(d.resultado, c.resultado);
        EXPECT_EQ(d.mensagem, c.mensagem);
        EXPECT_EQ(d.aliquota, c.aspecto);
        EXPECT_EQ(d.zera, c.zera);
        if (c.linha) EXPECT_EQ(d.caixa.condicao, c.libera);
    }
}

// The tax base x rate / 100 is divided by the percentage into a part still due and a relieved
// part, and each part is rounded to the cent from its own unrounded value. For 1000 at 12 % the
// tax is 120; 33.33 % of it is 39.996, giving 40.00, and the remaining 80.004 gives 80.00.
TEST(CalculaDesoneracaoICMS, SplitsExactlyAndRoundsEachHalfToEven) {
    struct Caso {
        const char *base, *aliquota, *percentual, *icms, *desonerado;
    };
    // The first two rows work as a pair. Rounding halves away from zero would turn 0.125 into 0.13
    // and fail the first; cutting off the third place would turn 0.135 into 0.13 and fail the
    // second. Percentages 0 and 100 put the whole tax on one side and exactly zero on the other.
    const Caso casos[] = {
        {"1", "12.5", "0", "0.12", "0"},            // 0,125 goes to the even cent
        {"1", "13.5", "0", "0.14", "0"},            // 0,135 goes up to the even cent
        {"1000", "12", "33.33", "80.00", "40.00"},  // 80,004 and 39,996
        {"100", "17", "100", "0", "17.00"},
        {"250.50", "7", "41.667", "10.23", "7.31"}, // 10,2283... and 7,3066...
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base);
        Currency icms, desonerado;
        // The results come back through the first two arguments, the tax due before the relieved
        // amount; swapping them would still compile.
        CalculaDesoneracaoICMS(icms, desonerado, R(c.base), R(c.aliquota), R(c.percentual));
        EXPECT_EQ(icms, R(c.icms));
        EXPECT_EQ(desonerado, R(c.desonerado));
    }
}

// The sign is dropped, so 7 against 12 gives 5 just like 17 against 12. A missing rate counts as 0
// and the other one is returned whole: nothing against 4 gives 4.
TEST(CalculaDiferencialAliquota, AbsoluteDifferenceWithBlanksAsZero) {
    EXPECT_EQ(CalculaDiferencialAliquota(R("17"), R("12")), R("5"));
    EXPECT_EQ(CalculaDiferencialAliquota(R("7"), R("12")), R("5"));
    EXPECT_EQ(CalculaDiferencialAliquota(std::nullopt, R("4")), R("4"));
    EXPECT_EQ(CalculaDiferencialAliquota(R("18"), std::nullopt), R("18"));
}

// ---------------------------------------------------------------- with the register

class RegrasFiscais : public incomingtest::Entrada {
protected:
    // Builds the smallest screen the routines need: a query with a single row of constants, a data
    // source and a form with data-aware controls on it. Each test gets a fresh row, so its
    // starting numbers (ICMS 12 and 120, IPI 5 and 50, both boxes set) can be relied on.
    void SetUp() override {
        Entrada::SetUp();
        item = std::make_unique<data::TQuery>();
        item->SQL() << QStringLiteral("SELECT CAST(12 AS numeric) AS ICMS, CAST(120 AS numeric) AS VALOR_ICMS_NFE,")
                    << QStringLiteral("  CAST(5 AS numeric) AS IPI, CAST(50 AS numeric) AS VALOR_IPI_NFE,")
                    << QStringLiteral("  CAST(1.65 AS numeric) AS ALIQUOTA_PERCENTUAL_PIS, CAST(16.5 AS numeric) AS "
                                      "VALOR_PIS_NFE,")
                    << QStringLiteral("  CAST(7.6 AS numeric) AS ALIQUOTA_PERCENTUAL_COFINS, CAST(76 AS numeric) AS "
                                      "VALOR_COFINS_NFE,")
                    << QStringLiteral("  1 AS LIBERADO_VALOR_ICMS_NFE, 1 AS LIBERADO_VALOR_PIS_NFE, CAST('x' AS "
                                      "varchar(200)) AS DESCRICAO_TIPO_CREDITO");
        // Set before Open so that edits and zeroed fields stay in the query's cache. The row comes
        // from constants and has no table behind it to be written to.
        item->CachedUpdates = true;
        item->Open();
        ds.SetDataSet(item.get());
        form = CreateForm<TForm>(nullptr);
        // Names each edit after its field, which lets a trace by c->Name() tell which field
        // failed. The data source is given before the field name, and the query is already open at
        // this point.
        auto edit = [&](const char *campo) {
            auto *e = Make<TDBEdit>(form, QString::fromLatin1(campo), form);
            e->SetDataSource(&ds);
            e->SetDataField(QString::fromLatin1(campo));
            return e;
        };
        icms = edit("ICMS");
        valorIcms = edit("VALOR_ICMS_NFE");
        ipi = edit("IPI");
        valorIpi = edit("VALOR_IPI_NFE");
        pis = edit("ALIQUOTA_PERCENTUAL_PIS");
        valorPis = edit("VALOR_PIS_NFE");
        cofins = edit("ALIQUOTA_PERCENTUAL_COFINS");
        valorCofins = edit("VALOR_COFINS_NFE");
        // The box is bound to a field holding 1, so it starts checked. Several tests depend on
        // that start, for example to see that an unknown code leaves it alone.
        caixaIcms = Make<TDBCheckBox>(form, QStringLiteral("chkIcms"), form);
        caixaIcms->SetDataSource(&ds);
        caixaIcms->SetDataField(QStringLiteral("LIBERADO_VALOR_ICMS_NFE"));
        caixaPis = Make<TDBCheckBox>(form, QStringLiteral("chkPis"), form);
        caixaPis->SetDataSource(&ds);
        caixaPis->SetDataField(QStringLiteral("LIBERADO_VALOR_PIS_NFE"));
        descricao = Make<TDBText>(form, QStringLiteral("lblTipoCredito"), form);
        descricao->SetDataSource(&ds);
        descricao->SetDataField(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    }
    // The order matters: the controls go first, while their data source is still valid, then the
    // data source lets go of the query, and only then is the query destroyed. Resetting item
    // earlier would leave ds and the controls pointing at a dead dataset.
    void TearDown() override {
        form->Free();
        ds.SetDataSet(nullptr);
        item.reset();
        Entrada::TearDown();
    }
    // Reads the field in the dataset and not the text of the control, so a test sees what would be
    // stored and not how it is formatted.
    Currency Campo(const char *c) { return item->FieldByName(QString::fromLatin1(c)).AsCurrency(); }

    std::unique_ptr<data::TQuery> item;
    data::TDataSource ds;
    TForm *form = nullptr;
    // Plain pointers to controls on the form, assigned in SetUp and not valid after form->Free()
    // in TearDown.
    TDBEdit *icms, *valorIcms, *ipi, *valorIpi, *pis, *valorPis, *cofins, *valorCofins;
    TDBCheckBox *caixaIcms, *caixaPis;
    TDBText *descricao;
};

TEST_F(RegrasFiscais, UnknownIcmsCodeLeavesRateValueAndBoxUntouched) {
    // Enabled explicitly, so that the check after the call shows that the refusal did not disable
    // it.
    icms->SetEnabled(true);
    // A refused code must stop before the looks and values are touched: the rate stays at 12 and
    // the box stays checked, while the single message has the type of an error.
    EXPECT_FALSE(VerificaCSTICMSEntrada(QStringLiteral("099"), false, icms, 0, valorIcms, caixaIcms, QString(), 0));
    EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral(
                                "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!")});
    EXPECT_EQ(dlg->Last().type, mtError);
    EXPECT_TRUE(icms->Enabled());
    EXPECT_TRUE(caixaIcms->Checked());
    EXPECT_EQ(Campo("ICMS"), R("12"));
}

TEST_F(RegrasFiscais, UntaxedIcmsOnATransferZeroesUnless090) {
    // 041 on a transfer category: rate disabled, rate and value zeroed, box off
    EXPECT_TRUE(VerificaCSTICMSEntrada(QStringLiteral("041"), false, icms, 1, valorIcms, caixaIcms, QString(), 0));
    // All the effects of one blocked code are checked together: the rate is disabled, the amount
    // is made read-only, both fields go to 0 and the box is switched off. The test never puts the
    // row into edit itself, so the routine has to manage that before it writes.
    EXPECT_FALSE(icms->Enabled());
    EXPECT_EQ(icms->Color(), clMenu);
    EXPECT_EQ(Campo("ICMS"), R("0"));
    EXPECT_EQ(Campo("VALOR_ICMS_NFE"), R("0"));
    EXPECT_FALSE(caixaIcms->Enabled());
    EXPECT_FALSE(caixaIcms->Checked());
    EXPECT_TRUE(valorIcms->ReadOnly());
    EXPECT_EQ(valorIcms->Color(), clBtnFace);

    // 090 there: the rate comes back, the box can be checked and releases the value
    EXPECT_TRUE(VerificaCSTICMSEntrada(QStringLiteral("090"), false, icms, 1, valorIcms, caixaIcms, QString(), 0));
    EXPECT_TRUE(icms->Enabled());
    EXPECT_EQ(icms->Color(), clWindow);
    EXPECT_TRUE(caixaIcms->Enabled());
    // The previous call enabled the box but left it unchecked, as 041 had set it. Checking it here
    // does not yet settle the amount; the routine is run again because it derives the read-only
    // state from the box as it finds it.
    caixaIcms->SetChecked(true);
    EXPECT_TRUE(VerificaCSTICMSEntrada(QStringLiteral("090"), false, icms, 1, valorIcms, caixaIcms, QString(), 0));
    EXPECT_FALSE(valorIcms->ReadOnly());
    EXPECT_EQ(valorIcms->Color(), TColor(0xAEFFFF));
    EXPECT_EQ(valorIcms->Font()->Color(), clBlack);
    EXPECT_TRUE(dlg->Texts().isEmpty());
}

TEST_F(RegrasFiscais, IcmsRefundCategoryOfTheInvoiceSilencesTheSaveMessages) {
    item->Edit();
    // The rate goes to zero while the amount stays at 120, so only the rate warning can be due.
    // The row must be in edit before the value is set.
    item->FieldByName(QStringLiteral("ICMS")).SetValue(0);
    // The result is true although a warning is shown, as in the decision table. The box argument
    // may be null, in which case only the rate and the amount are handled.
    EXPECT_TRUE(VerificaCSTICMSEntrada(QStringLiteral("000"), true, icms, 0, valorIcms, nullptr, QString(), 0));
    EXPECT_EQ(dlg->Texts(), QStringList{kAliquotaICMS});
    dlg->ClearMessages();
    // The same call with the same zero rate, changed only in the category of the invoice, must now
    // be silent. The messages were cleared just before because the dialog keeps collecting them.
    EXPECT_TRUE(VerificaCSTICMSEntrada(QStringLiteral("000"), true, icms, 0, valorIcms, nullptr, QStringLiteral("12"), 0));
    EXPECT_TRUE(dlg->Texts().isEmpty());
}

TEST_F(RegrasFiscais, PisCofinsExemptZeroesAllFourAndNonEntryStillSetsTheBoxes) {
    EXPECT_TRUE(VerificaCSTPisCofinsEntrada(QStringLiteral("70"), false, pis, valorPis, cofins, valorCofins, caixaPis,
                                            nullptr));
    // For PIS/Cofins the two amounts are disabled as well as the two rates, and all four are
    // zeroed in the dataset. The last argument of the call, the second box, may be null.
    for (TDBEdit *c : {pis, valorPis, cofins, valorCofins}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_FALSE(c->Enabled());
        EXPECT_EQ(c->Field()->AsCurrency(), R("0"));
    }
    EXPECT_FALSE(caixaPis->Enabled());
    EXPECT_FALSE(caixaPis->Checked());

    // Puts the box into the state opposite to the expected one, so that finding it enabled
    // afterwards can only come from the call with code 01.
    caixaPis->SetEnabled(false);
    EXPECT_FALSE(VerificaCSTPisCofinsEntrada(QStringLiteral("01"), false, pis, valorPis, cofins, valorCofins, caixaPis,
                                             nullptr));
    EXPECT_TRUE(caixaPis->Enabled());   // an exit code of type 1 still enables the box
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
                             "Favor verifique!"));
}

TEST_F(RegrasFiscais, CfopCreditCodesAndNaturalPerson) {
    struct Caso {
        const char *cfop;
        bool resultado;
        const char *mensagem;
    };
    // The second digit group does not decide here: 1.101 and 2.556 are entries and 5.101 is not.
    // 9.999 is not a valid CFOP and gets a message of its own. The blank at the end of the exit
    // message belongs to the text and is compared.
    const Caso cfops[] = {{"1.101", true, ""},
                          {"2.556", true, ""},
                          {"5.101", false, "O CFOP informado não é de Entrada! Por favor, verifique! "},
                          {"9.999", false, "É necessário informar um CFOP válido! Por favor verifique!"}};
    for (const Caso &c : cfops) {
        SCOPED_TRACE(c.cfop);
        dlg->ClearMessages();
        EXPECT_EQ(VerificaCFOPEntrada(R(c.cfop)), c.resultado);
        // Joining the texts makes one comparison cover both content and number: a second message
        // would lengthen the result and fail.
        EXPECT_EQ(dlg->Texts().join(QString()), QString::fromUtf8(c.mensagem));
    }

    dlg->ClearMessages();
    // The routine reaches the dataset through the label and writes the description of the credit
    // type into its field; the test then reads the field and not the label.
    EXPECT_TRUE(VerificaTipoCreditoCFOP(descricao, R("1.101"), 1));
    EXPECT_EQ(item->FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).AsString(),
              QStringLiteral("Alíquota básica"));
    EXPECT_FALSE(VerificaTipoCreditoCFOP(descricao, R("2.556"), 1));
    // A refused pair must also remove the description left by the accepted call above, otherwise
    // the screen would go on showing a credit type that does not apply.
    EXPECT_TRUE(item->FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).IsNull());
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Tipo de Crédito não permitido para o CFOP 2.556! "));
    // With no label given, the check still runs and only the description has nowhere to go.
    EXPECT_FALSE(VerificaBaseCreditoCFOP(nullptr, R("1.101"), 0));   // 0 is looked up like any code
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Base de Crédito não permitido para o CFOP 1.101! "));
    EXPECT_TRUE(VerificaBaseCreditoCFOP(nullptr, R("1.101"), 2));

    dlg->ClearMessages();
    EXPECT_TRUE(VerificaPisCofinsPessoaFisica(QStringLiteral("50"), 502));    // a company
    EXPECT_TRUE(VerificaPisCofinsPessoaFisica(QStringLiteral("73"), 503));    // the code allows it
    EXPECT_TRUE(VerificaPisCofinsPessoaFisica(QStringLiteral("50"), 99999));  // no supplier: no row
    EXPECT_TRUE(dlg->Texts().isEmpty());
    // Code 50 is accepted for supplier 502 and for an unknown supplier but refused for 503, a
    // natural person; code 73 passes for that same person. Both conditions are needed before the
    // message appears.
    EXPECT_FALSE(VerificaPisCofinsPessoaFisica(QStringLiteral("50"), 503));
    EXPECT_EQ(dlg->Last().caption, QStringLiteral("..:: Atenção ::.."));
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o "
                             "parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária "
                             "de Pis/Cofins."));
}

TEST_F(RegrasFiscais, DifalFormRanksRulesOverTheClassAndTheSupplier) {
    const QDateTime dia(QDate(2026, 12, 20), QTime(10, 0));
    // Fixes the tax code, the two states, the entry category 1 and the CFOP, so that each call
    // below varies only what the ranking depends on: supplier, material, the three criteria of the
    // rule and the date.
    auto forma = [&](qint64 fornecedor, qint64 material, qint64 natureza, qint64 enquadramento, qint64 classe,
                     const QDateTime &data) {
        return BuscaFormaCalculoDifal(QStringLiteral("000"), QStringLiteral("SP"), QStringLiteral("MT"), fornecedor,
                                      material, 1, natureza, enquadramento, classe, R("2.556"), data);
    };
    incomingtest::Sql("UPDATE vorna.config_vorna SET ativa_nota_entrada_unificada = 1, inicio_imposto_entrada_auto = "
                      "'01/2026'");
    // rules of ranks 0 to 7 (key = 100 + rank, forms alternate) and a tie of rank 7 with a lower key
    incomingtest::Sql(
        "INSERT INTO vorna_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, uf_origem, uf_destino, "
        "sequencial_categoria_entrada, natureza_estabelecimento, enquadramento_estabelecimento, "
        "id_classificacao_fiscal, difal_forma_calculo, data_inicial, data_final) VALUES "
        "(100, 'SP', 'MT', 1, 1, 2, 3, 'D', NULL, NULL), (101, 'SP', 'MT', 1, 1, 2, 0, 'U', NULL, NULL),"
        "(102, 'SP', 'MT', 1, 1, NULL, 3, 'D', NULL, NULL), (103, 'SP', 'MT', 1, 0, 2, 3, 'U', NULL, NULL),"
        "(104, 'SP', 'MT', 1, 1, 0, 0, 'D', NULL, NULL), (105, 'SP', 'MT', 1, 0, 0, 3, 'U', NULL, NULL),"
        "(106, 'SP', 'MT', 1, 0, 2, 0, 'D', NULL, NULL), (107, 'SP', 'MT', 1, 0, 0, 0, 'X', NULL, NULL),"
        "(97, 'SP', 'MT', 1, 0, 0, 0, 'Y', DATE '2026-12-01', DATE '2026-12-31')");
    // All three criteria match rule 100, which names nature 1, framing 2 and class 3. Since the
    // forms of neighbouring ranks differ, taking the wrong rule would show up as another letter.
    EXPECT_EQ(forma(501, 9001, 1, 2, 3, dia), QStringLiteral("D"));   // rank 0
    incomingtest::Sql("DELETE FROM vorna_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 100");
    // With rule 100 gone, 101 is next: it names the first two criteria and leaves the class at 0,
    // which counts as empty and matches class 3.
    EXPECT_EQ(forma(501, 9001, 1, 2, 3, dia), QStringLiteral("U"));   // rank 1
    // a criterion the item leaves empty matches every rule: the best rank still wins
    EXPECT_EQ(forma(501, 9001, 0, 0, 0, dia), QStringLiteral("U"));
    // a criterion that differs excludes the rule: only the empty ones are left
    EXPECT_EQ(forma(501, 9001, 5, 6, 7, dia), QStringLiteral("Y"));   // rank 7, lower key of the tie
    // The date falls outside the period of rule 97, so its lower key no longer helps and the
    // undated rule 107 answers with X.
    EXPECT_EQ(forma(501, 9001, 5, 6, 7, QDateTime(QDate(2027, 1, 1), QTime())), QStringLiteral("X"));

    // rank 7 still beats the class exception; the switch off leaves the class, then the supplier
    EXPECT_EQ(forma(501, 9002, 5, 6, 7, dia), QStringLiteral("Y"));
    // A blank start of the automatic tax is enough to switch the rules off, even with the unified
    // entry still at 1. Material 9002 then falls to its class and 9001 to supplier 501.
    incomingtest::Sql("UPDATE vorna.config_vorna SET inicio_imposto_entrada_auto = ' '");
    EXPECT_EQ(forma(501, 9002, 5, 6, 7, dia), QStringLiteral("D"));   // the class's exception
    EXPECT_EQ(forma(501, 9001, 5, 6, 7, dia), QStringLiteral("U"));   // the supplier's
    EXPECT_EQ(forma(504, 9001, 0, 0, 0, dia), QString());              // a supplier with an empty form
    EXPECT_EQ(forma(99999, 9001, 0, 0, 0, dia), QStringLiteral("U"));  // nothing at all
    // The configuration is a database row that outlives this test, so both switches are put back
    // here.
    incomingtest::Sql("UPDATE vorna.config_vorna SET ativa_nota_entrada_unificada = 0, inicio_imposto_entrada_auto = "
                      "NULL");
}

TEST_F(RegrasFiscais, DifalFormulasOfTheStandIn) {
    struct Caso {
        const char *forma, *mercadoria, *origem, *interna;
        int libera;
        const char *digitada, *base, *valor;
    };
    // The typed base counts only when libera is 1: then 800 replaces the goods value and 800 x 10
    // / 100 gives 80. For the double base with origin rate 12 the sum is (1000 - 120) / 0.83 =
    // 1060.2410, and 17 % of that less 120 is 60.2410. An unknown form gives zeros, and so does an
    // internal rate of 100, whose divisor would be 0.
    const Caso casos[] = {
        // single base: the goods value, value = base x difference / 100
        {"U", "1000", "7", "17", 0, "0", "1000", "100"},
        {"U", "1000", "7", "17", 1, "800", "800", "80"},
        // double base: (1000 - 70) / 0,83 = 1120,48192..., x 17 % - 70 = 120,48192...
        {"D", "1000", "7", "17", 0, "0", "1120.4819", "120.4819"},
        {"D", "1000", "12", "17", 0, "0", "1060.2410", "60.2410"},
        {"X", "1000", "7", "17", 0, "0", "0", "0"},
        {"D", "1000", "7", "100", 0, "0", "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.origem + " " + c.interna);
        // The difference is taken from the routine tested above and not written into the table, so
        // the two are checked in the way they work together.
        const Currency diferencial = CalculaDiferencialAliquota(R(c.interna), R(c.origem));
        Currency valor, base;
        CalculaDifal(QString::fromLatin1(c.forma), valor, base, R(c.mercadoria), diferencial, R(c.origem),
                     R(c.interna), c.libera, R(c.digitada));
        EXPECT_EQ(base, R(c.base));
        EXPECT_EQ(valor, R(c.valor));
    }
}

TEST_F(RegrasFiscais, LiberadoRoutinesFollowTheBox) {
    // The box is still checked from the data of SetUp, so the amount is open without any
    // preparation.
    HabilitaCampoLiberado(valorIcms, caixaIcms);
    EXPECT_FALSE(valorIcms->ReadOnly());
    caixaIcms->SetChecked(false);
    HabilitaCampoLiberado(valorIcms, caixaIcms);
    EXPECT_TRUE(valorIcms->ReadOnly());
    EXPECT_EQ(valorIcms->Font()->Color(), TColor(0x808080));
    // Opened by hand while the box is unchecked. If the missing box were treated as unchecked, the
    // next call would lock the amount again.
    valorIcms->SetReadOnly(false);
    HabilitaCampoLiberado(valorIcms, nullptr);   // no box: nothing changes
    EXPECT_FALSE(valorIcms->ReadOnly());

    // ISS-like: base and rate above zero enable the box
    HabilitaLiberadoPorValores(ipi, icms, valorIpi, caixaPis);
    EXPECT_TRUE(caixaPis->Enabled());
    EXPECT_FALSE(valorIpi->ReadOnly());
    item->Edit();
    // An empty rate counts as not above zero. The box is then not just disabled but unchecked too,
    // and the amount follows it to read-only.
    item->FieldByName(QStringLiteral("ICMS")).Clear();
    HabilitaLiberadoPorValores(ipi, icms, valorIpi, caixaPis);
    EXPECT_FALSE(caixaPis->Enabled());
    EXPECT_FALSE(caixaPis->Checked());
    EXPECT_TRUE(valorIpi->ReadOnly());
}

} // namespace
