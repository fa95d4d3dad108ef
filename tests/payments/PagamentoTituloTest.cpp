// The payment screen: the open-title list, "&Baixar" with its checks, the
// write-off dialog and the settlement, checked against the rows they leave.
#include "PagamentoTeste.h"

#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "platform/ui/UiTesting.h"

#include <QLineEdit>

using namespace teste;

namespace {

// The clock is a member, so C++ builds it with the fixture object, before gtest calls SetUp. The
// table tests below call TearDown and SetUp by hand for each case; those calls do not rebuild the
// member, so one clock spans the whole test.
class PagamentoTitulo : public PagamentoTeste {
    Relogio relogio;   // before the screen: its base date and days late
};

} // namespace

TEST_F(PagamentoTitulo, BaixaEmBancoDeTitulosComEncargosEDescontos) {
    // A plain title, one 16 days late (fine 40,00 + 16 x 1,50) and one with
    // 2 % until its date, 20 days x 0,50 early and a rebate of 30,00.
    ListaChaves({7001, 7002, 7003});
    // The list does not keep the order in which the keys were typed. The title 16 days late comes
    // first and the one paid 20 days early comes last.
    EXPECT_EQ(Listados(), (QList<qint64>{7002, 7001, 7003}));
    Tipo(1);
    Baixa();
    // ASSERT rather than EXPECT: if a check refused the write-off, the amounts below would fail
    // with no useful reason. The messages collected so far are printed instead.
    ASSERT_EQ(dialogosAbertos, 1) << Mensagens().toStdString();
    EXPECT_EQ(totalDialogo, "4.700,00");   // 2.064,00 + 1.500,00 + 1.136,00
    // Reading 7002: gross 2000.00 plus 40.00 + 24.00 = 64.00 gives the net 2064.00. Reading 7003:
    // 2 % of 1200.00 is 24.00, plus 20 x 0.50 = 10.00, gives the discount 34.00; less the rebate
    // of 30.00 the net is 1136.00. The last column is the principal settled, in the title's own
    // currency, without charges or discounts.
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "1500.00", "0.00", "0.00", "0.00", "0.00", "1500.00", "1500.00"}),
                                Linha({"7002", "2000.00", "64.00", "0.00", "0.00", "0.00", "2064.00", "2000.00"}),
                                Linha({"7003", "1200.00", "0.00", "0.00", "34.00", "30.00", "1136.00", "1200.00"})}));
    // Titulo() gives the settled amount, a space and then the settlement date or "aberto".
    // section(' ', 1) drops the amount, so only the date is compared here.
    for (qint64 t : {7001, 7002, 7003}) EXPECT_EQ(Titulo(t).section(' ', 1), "26/12/2026") << t;
    // One movement for the net total, on the default account, with the history
    // and document typed; the day's balance follows it.
    EXPECT_EQ(testdb::Rows("SELECT sequencial_conta_corrente::text, valor::text, tipo, codigo_especie_movimento, "
                           "documento, to_char(data, 'DD/MM/YYYY') FROM vorna_fin.movimento_bancario"),
              (QList<QVariantList>{Linha({"1", "4700.00", "D", "DEB", "TED-77", "26/12/2026"})}));
    // The movement stores 4700.00 as a positive value of type D; the balance carries it with a
    // minus sign.
    EXPECT_EQ(testdb::Scalar("SELECT saldo_dia::text FROM vorna_fin.saldo_conta WHERE sequencial_conta_corrente = 1"),
              QVariant("-4700.00"));
    // The accounts of the parameters went with the amounts they carry.
    EXPECT_EQ(testdb::Rows("SELECT sequencial_titulo_pagar::text, coalesce(conta_acrescimo1::text, '-'), "
                           "coalesce(conta_desconto1::text, '-'), coalesce(conta_desconto2::text, '-') "
                           "FROM vorna_fin.transacao_titulo_pagar ORDER BY 1"),
              (QList<QVariantList>{Linha({"7001", "-", "-", "-"}), Linha({"7002", "9001", "-", "-"}),
                                   Linha({"7003", "-", "9002", "9003"})}));
    // One executed transaction per title, although the bank got a single movement. The working
    // rows of the write-off must be gone once it is settled.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_pagar_efetuada"), QVariant(qint64(3)));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_transacao_titulo_pagar_row"), QVariant(qint64(0)));
    // The list reloaded: the keys typed were emptied by the write-off.
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(PagamentoTitulo, SoOsTitulosMarcadosSaoPagosParcialmenteOuNao) {
    // Typed keys are listed ticked; the one the user unticks is not paid.
    ListaChaves({7001, 7005});
    // ListaChaves leaves its titles ticked, so the tick has to be removed before Baixa, which
    // builds the payment lines from the ticked titles. The record count of 1 in the callback
    // proves that 7001 was left out.
    Marca(7001, false);
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *) {
        // A partial payment of the partly paid title: 200,00 of its 500,00.
        data::TQuery &l = tela->Q_Pagamento_Titulo;
        // A failed ASSERT inside a lambda returns from the lambda only. The write-off would still
        // go on, and the expectations after Baixa would then report the rest.
        ASSERT_EQ(l.RecordCount(), 1);
        // The callback runs while the dialog is open and before it is confirmed, so the amount
        // posted here is what the settlement uses. No second callback is given, and Baixa then
        // confirms the dialog itself.
        l.Edit();
        l.FieldByName("VALOR_BRUTO").SetAsCurrency(data::Currency::Parse("200"));
        l.Post();
        l.ApplyUpdates();
        l.CommitUpdates();
    });
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7005", "200.00", "0.00", "0.00", "0.00", "0.00", "200.00", "200.00"})}));
    // 300,00 of this title's 800,00 had been paid before. With these 200,00 the settled amount
    // becomes 500.00, and the title stays open because 300,00 are still due.
    EXPECT_EQ(Titulo(7005), "500.00 aberto");
    // The dash stands where the settled amount would be: nothing was paid on the unticked title.
    EXPECT_EQ(Titulo(7001), "- aberto");
}

TEST_F(PagamentoTitulo, DolarComCambioContratadoPagoEmConta) {
    ListaChaves({7004});
    Tipo(1);
    Baixa();
    // US$ 1.000,00 at the contracted 5,10, paid from the account in reais.
    EXPECT_EQ(totalDialogo, "5.100,00");
    // 1.000,00 x 5,10 = 5.100,00. The payment amounts are in the account's currency, while the
    // last column keeps the 1000.00 dollars that are deducted from the title.
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7004", "5100.00", "0.00", "0.00", "0.00", "0.00", "5100.00", "1000.00"})}));
    // The settled amount of the title is also in dollars; 5100.00 here would mean that the
    // conversion leaked into the title.
    EXPECT_EQ(Titulo(7004), "1000.00 26/12/2026");
}

TEST_F(PagamentoTitulo, FalhaNaLiquidacaoDeixaOBancoComoEstava) {
    // A movement the database refuses (an injected failure of the settlement).
    testdb::Exec(
        "CREATE FUNCTION vorna_fin.recusa_movimento() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN RAISE EXCEPTION 'Conta bloqueada para lançamentos.'; END $$");
    // The trigger fires before the insert, so the settlement breaks in the middle, when it tries
    // to write the bank movement. That is the point where a partial settlement could be left
    // behind.
    testdb::Exec("CREATE TRIGGER recusa BEFORE INSERT ON vorna_fin.movimento_bancario FOR EACH ROW "
                 "EXECUTE FUNCTION vorna_fin.recusa_movimento()");
    ListaChaves({7001, 7002});
    Tipo(1);
    bool fechou = false;
    // A second callback takes over the end of the dialog from Baixa: it has to click OK or cancel
    // by itself.
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Clica(d->B_OK);
        // Read between the OK click and the cancel, because the cancel ends the dialog and the
        // result would no longer tell what OK did.
        fechou = d->ModalResult() == ui::mrOk;
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_FALSE(fechou);
    ASSERT_FALSE(dialogos.Messages().empty());
    EXPECT_EQ(dialogos.Last().caption, ".:: Advertência ::.");
    // Only containment is checked, since the text shown may wrap the database message in more
    // words.
    EXPECT_TRUE(dialogos.Last().text.contains("Conta bloqueada para lançamentos.")) << dialogos.Last().text.toStdString();
    EXPECT_EQ(Titulo(7001), "- aberto");
    EXPECT_EQ(Titulo(7002), "- aberto");
    // Nothing of the payment stays: the cancel dropped the header and the lines.
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

TEST_F(PagamentoTitulo, RespostaNaoNaoDeixaRastro) {
    ListaChaves({7001});
    Tipo(1);
    // The answer has to be queued before Baixa, because the question comes up while the write-off
    // is running.
    dialogos.Answer(ui::mrNo);
    Baixa();
    // The question is the last text, so no further message followed the answer No.
    EXPECT_EQ(dialogos.Texts().last(), "Confirma baixa do título!");
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(Titulo(7001), "- aberto");
}

// The lines of one write-off look their accounts up once; the next
// write-off reads them again: an account closed in between is refused.
TEST_F(PagamentoTitulo, CadaBaixaLeAsContasDeNovo) {
    ListaChaves({7002});
    Tipo(1);
    // The first write-off is opened only so that the accounts are looked up; cancelling it leaves
    // 7002 open for the second one.
    Baixa({}, [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
    ASSERT_EQ(dialogosAbertos, 1) << Mensagens().toStdString();
    // 9001 is the account of the first surcharge, and 7002 carries a fine and interest. A lookup
    // kept from the first write-off would still see the account as active and let the second one
    // through.
    testdb::Exec("UPDATE vorna_fis.conta_contabil SET ativa = 0 WHERE codigo_conta_contabil = 9001");
    // Emptied so that the exact comparison below sees only what the second write-off says.
    dialogos.ClearMessages();
    ListaChaves({7002});
    Tipo(1);
    Baixa();
    // Still 1, counted from the first write-off: the second was refused before its dialog opened.
    EXPECT_EQ(dialogosAbertos, 1);
    EXPECT_EQ(Mensagens(), QString("ATENÇÃO: Conta Acréscimo 1 não está ativa. Por Favor, selecione outra."));
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

TEST_F(PagamentoTitulo, ChecagensDoBaixarParamSemRastro) {
    struct Caso {
        const char *nome;
        // The fixture comes in as a parameter and the function runs after the reset in the loop,
        // so the changes land in the fresh data and not in that of the previous case.
        std::function<void(PagamentoTitulo *)> prepara;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"tipo inexistente", [](PagamentoTitulo *t) { t->ListaChaves({7001}); t->Tipo(99); },
         "Tipo baixa inválido !"},
        {"tipo que não paga", [](PagamentoTitulo *t) { t->ListaChaves({7001}); t->Tipo(33); },
         "Tipo baixa inválido !"},
        {"cancelamento pendente",
         [](PagamentoTitulo *t) {
             // Only 7002 has the pending request, but 7001 is ticked with it. One blocked title is
             // enough to stop the whole write-off.
             testdb::Exec("INSERT INTO vorna_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, "
                          "situacao) VALUES (1, 7002, 'P')");
             t->ListaChaves({7001, 7002});
             t->Tipo(1);
         },
         "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação."},
        {"nenhum marcado",
         [](PagamentoTitulo *t) {
             // Titles listed by supplier come unticked, unlike typed keys, so the list is full and
             // yet nothing is chosen.
             t->ListaFornecedor(501);
             t->Tipo(1);
         },
         "Não foi selecionado Títulos para realizar a baixa."},
        {"sem parâmetros",
         [](PagamentoTitulo *t) {
             testdb::Exec("DELETE FROM vorna_fin.parametros");
             t->ListaChaves({7001});
             t->Tipo(1);
         },
         "Atenção! É preciso configurar a tabela de parâmetros financeiros!"},
        {"antecipado não liberado",
         [](PagamentoTitulo *t) {
             testdb::Exec("UPDATE vorna_fin.parametros SET permite_pagamento_antecipado = 0");
             // SetUp ran before the parameter was changed, so the filter is filled again and the
             // screen works with the new value.
             t->tela->preencheFiltroCriterio();
             t->ListaChaves({7001});
             t->Tipo(1);
         },
         "Operação não permitida! O Título NF-1 não está liberado para pagamento antecipado ou a ocorrência de "
         "liberação não está aprovada!"},
        {"banco portador obrigatório",
         [](PagamentoTitulo *t) {
             testdb::Exec("UPDATE vorna.config_vorna SET obrigatorio_banco_pagar = 1");
             // NF-5 has no carrier bank, which only matters once the setting above makes one
             // mandatory.
             t->ListaChaves({7005});
             t->Tipo(1);
         },
         "Título NF-5, não possui banco portador, processamento cancelado !"},
        {"conta de parâmetro com filhas",
         [](PagamentoTitulo *t) {
             // The title has to carry an amount for the account under test. 7002 has a fine and so
             // needs the first surcharge account, here pointed at a parent account that has others
             // below it.
             testdb::Exec("UPDATE vorna_fin.parametros SET pag_acrescimo1 = 9000");
             t->ListaChaves({7002});
             t->Tipo(1);
         },
         "A conta acréscimo 1 não é do último nível !"},
        {"conta de parâmetro inativa",
         [](PagamentoTitulo *t) {
             testdb::Exec("UPDATE vorna_fin.parametros SET pag_desconto2 = 9004");
             // 7003 is the title with a rebate, the amount that goes to the second discount
             // account. A title without discounts would not show the inactive one.
             t->ListaChaves({7003});
             t->Tipo(1);
         },
         "ATENÇÃO: Conta Desconto 2 não está ativa. Por Favor, selecione outra."},
        {"adiantamento pago com adiantamento",
         [](PagamentoTitulo *t) {
             // Origin A turns the title itself into an advance, and type 31 pays with advances:
             // the pair is refused.
             testdb::Exec("UPDATE vorna_fin.titulo_pagar SET origem = 'A' WHERE sequencial_titulo_pagar = 7001");
             t->ListaChaves({7001});
             t->Tipo(31);
         },
         "ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento\nutilizando o tipo de Baixa "
         "\"Compensação Adiantamento\". Por favor verifique."},
        {"adiantamento de dois fornecedores",
         [](PagamentoTitulo *t) {
             // 7001 belongs to supplier 501 and 7003 to supplier 502. An advance belongs to one
             // supplier, so the two cannot be compensated together.
             t->ListaChaves({7001, 7003});
             t->Tipo(31);
         },
         "ATENÇÃO! Para Baixa do Tipo \"Adiantamento Fornecedor\" os títulos selecionados devem \npertencer ao mesmo "
         "fornecedor. Por favor verifique."},
        {"fornecedor sem adiantamento",
         [](PagamentoTitulo *t) {
             // Supplier 502 has no advance to use. For 501 the same type would find one, as the
             // compensation test further down shows.
             t->ListaChaves({7003});
             t->Tipo(31);
         },
         "ATENÇÃO! Não será possível realizar a baixa do(s) títulos(s) selecionado(s) utilizando o tipo\nde baixa "
         "\"Compensação de Adiantamentos\", pois o fornecedor não possue saldo de Adiantamento.\nPor favor "
         "verifique."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // gtest has already called SetUp for the test, so each round first tears down and then
        // builds again; the TearDown that gtest calls at the end closes the last round. Without
        // this, parameters changed by one case would reach the next.
        TearDown();
        SetUp();
        c.prepara(this);
        // Cleared after the preparation, so that a message raised while listing cannot pass for
        // the refusal under test.
        dialogos.ClearMessages();
        Baixa();
        EXPECT_EQ(dialogosAbertos, 0);
        // Last() needs at least one message. As an ASSERT this also ends the test, so the
        // remaining cases do not run after such a failure.
        ASSERT_FALSE(dialogos.Messages().empty());
        EXPECT_EQ(dialogos.Last().text, c.mensagem);
        EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
        // The dialog counter is put back to zero by hand, so one case that wrongly opens a dialog
        // does not make the following ones fail too.
        dialogosAbertos = 0;
    }
}

TEST_F(PagamentoTitulo, ChecagensDaConfirmacaoDeixamODialogoAberto) {
    struct Caso {
        const char *nome;
        std::function<void(PagamentoTitulo *, TF_Pagamento_Titulo_Novo_Baixa *)> preenche;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"histórico de crédito",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             t->tela->Q_TransacaoPag.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(21);
         },
         "ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo 'Débito' ou "
         "\"Demonstrativo\". Por favor verifique!"},
        {"histórico de crédito indefinido",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             // History 20 is first given a debit kind. Otherwise the check on the kind could
             // answer first, and the one on undefined credit would not be reached.
             testdb::Exec("UPDATE vorna_fin.historico_bancario SET codigo_especie_movimento = 'DEB' "
                          "WHERE codigo_historico_bancario = 20");
             t->tela->Q_TransacaoPag.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(20);
         },
         "ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por favor verifique!"},
        {"espécie de crédito",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             t->tela->Q_TransacaoPag.FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetAsString("DEP");
         },
         "ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!"},
        {"valor acima do aberto",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             data::TQuery &l = t->tela->Q_Pagamento_Titulo;
             // The first line is NF-5, the title named in the expected message. 500.01 is one cent
             // over its open 500,00, the smallest amount that must be refused.
             l.First();
             l.Edit();
             l.FieldByName("VALOR_BRUTO").SetAsCurrency(data::Currency::Parse("500.01"));
             l.Post();
         },
         "O Valor da Baixa do Título NF-5 ultrapassa o Valor Aberto! O Saldo disponível é R$ 500,00"},
        {"documento vazio",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             t->tela->Q_TransacaoPag.FieldByName("DOCUMENTO").Clear();
         },
         "É necessário informar o Documento !"},
        {"pré-datado sem data",
         [](PagamentoTitulo *, TF_Pagamento_Titulo_Novo_Baixa *d) { d->CbDtVencimento->SetChecked(true); },
         "É necessário informar a data vencimento !"},
        {"sem conta",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             // Both the account number typed and the key found from it are cleared; with one of
             // them left the header would still point to an account.
             t->tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA").Clear();
             t->tela->Q_TransacaoPag.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
         },
         "Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !"},
        {"conta de acréscimo faltando",
         [](PagamentoTitulo *t, TF_Pagamento_Titulo_Novo_Baixa *) {
             data::TQuery &l = t->tela->Q_Pagamento_Titulo;
             // The last line is NF-1, which has no charges of its own. The 5,00 typed here get no
             // account with them, so the check has to ask for one.
             l.Last();
             l.Edit();
             l.FieldByName("ACRESCIMO2").SetAsCurrency(data::Currency::Parse("5"));
             l.Post();
         },
         "Falta digitar Conta Acréscimo 2 !\rVerifique os Parâmetros Financeiro da Empresa (1), na aba \"Liquidação "
         "Título\", ou clique em Modifica e informe a Conta."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The cases share the same two titles, a partly paid one and a plain one, and differ only
        // in what is then filled in wrongly.
        ListaChaves({7005, 7001});
        Tipo(1);
        dialogos.ClearMessages();
        bool aberto = false;
        // The first callback spoils one field; the second clicks OK, notes whether the dialog
        // stayed open and only then cancels it. If the cancel came first, the noted result would
        // say nothing about OK.
        Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) { c.preenche(this, d); },
              [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
                  Clica(d->B_OK);
                  aberto = d->ModalResult() != ui::mrOk;
                  d->B_CancelaClick(d->B_Cancela);
              });
        EXPECT_TRUE(aberto) << Mensagens().toStdString();
        ASSERT_FALSE(dialogos.Messages().empty());
        // The first message is compared, not the last: the refusal comes from the OK click, and
        // the cancel that follows may add messages of its own.
        EXPECT_EQ(dialogos.Messages().front().text, c.mensagem);
        EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    }
}

TEST(PermissaoMoedaConta, TabelaDeCasos) {
    // A account's index, X the title's; national 1, first foreign 2, second
    // foreign 4 (0: not configured), I the international-account switch.
    struct Caso {
        int a, x, f2, i;
        bool permitido;
    } casos[] = {
        {1, 2, 0, 0, true},  {2, 1, 0, 0, true},  {2, 3, 0, 0, true},  // national and first foreign always
        {3, 1, 0, 0, false},                                          // a third currency never pays reais
        {3, 2, 0, 0, false}, {3, 2, 0, 1, true},                       // a dollar title: only with I
        {3, 3, 0, 0, true},  {3, 4, 4, 0, false}, {3, 4, 4, 1, true}, // F2 like F1
        {3, 4, 0, 0, true},                                           // F2 not configured: never matches
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "A=" << c.a << " X=" << c.x << " F2=" << c.f2 << " I=" << c.i);
        // The national index 1 and the first foreign index 2 are the same for the whole table;
        // only the other four arguments vary. The function takes plain numbers, so the test needs
        // no fixture and no database.
        EXPECT_EQ(pagamentos::MoedaContaPermitida(c.a, c.x, 1, 2, c.f2, c.i), c.permitido);
    }
}

TEST_F(PagamentoTitulo, ContaDaBaixaRecusadaOuEmOutraMoeda) {
    ListaChaves({7001});
    Tipo(1);
    QStringList mensagens;
    Baixa(
        [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            data::TQuery &tp = tela->Q_TransacaoPag;
            // An unknown number, an inactive account and one in a currency that cannot pay, tried
            // one after the other in the same open dialog. The order has to match the expected
            // messages below.
            for (const char *numero : {"0000000", "1009999", "5550009"}) {
                tp.FieldByName("NUMERO_CONTA").SetAsString(numero);
                try {
                    // The exit handler is called directly, because setting the field does not move
                    // the focus. It may stop with EAbort after showing its message; this is caught
                    // so that the loop goes on to the next number.
                    d->dbNumeroContaExit(d->dbNumeroConta);
                } catch (const data::EAbort &) {
                }
                mensagens << dialogos.Last().text;
                // Checked after each number: a refused account must leave OK disabled, or the user
                // could confirm with it.
                EXPECT_FALSE(d->B_OK->Enabled()) << numero;
            }
        },
        [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
    EXPECT_EQ(mensagens, (QStringList{"Número de Conta Corrente Inválido !", "Esta conta não está ativa !",
                                      "A moeda cadastrada nesta conta não pode ser utilizada para pagamento !"}));
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

TEST_F(PagamentoTitulo, ContaEmDolarRecalculaAsLinhas) {
    // A title in reais is paid from the dollar account: the line goes to
    // dollars at the day's rate (5,20) and the movement is in dollars.
    ListaChaves({7001});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        // The new account is set in the header and the exit handler then run, as when the user
        // leaves the field. The handler recalculates the lines, so the dialog total is already in
        // dollars when it is confirmed.
        tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA").SetAsString("5550001");
        d->dbNumeroContaExit(d->dbNumeroConta);
    });
    EXPECT_EQ(totalDialogo, "288,46");
    // 1.500,00 / 5,20 = 288,4615..., rounded to 288.46. The last column stays at 1500.00, in the
    // title's currency, so the title is settled in full with no rest from the rounding.
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "288.46", "0.00", "0.00", "0.00", "0.00", "288.46", "1500.00"})}));
    // The movement goes to account 2 with the converted amount, not to the default account 1 used
    // by the other tests.
    EXPECT_EQ(testdb::Scalar("SELECT sequencial_conta_corrente || ' ' || valor FROM vorna_fin.movimento_bancario"),
              QVariant("2 288.46"));
}

TEST_F(PagamentoTitulo, CondicoesDaListaDeTitulosAbertos) {
    struct Caso {
        const char *nome;
        // One or more statements separated by semicolons, run on freshly seeded data. The first
        // case changes nothing and gives the list that the others are compared with.
        const char *sql;
        // The order counts too. In the company case the user is granted company 2 only and 7005 is
        // moved there, so 7005 is the one that stays while the titles of company 1 drop out.
        QList<qint64> listados;   // supplier 501, open titles 7001, 7002, 7005
    } casos[] = {
        {"todos", "SELECT 1", {7002, 7005, 7001}},
        {"1 baixado", "UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-01' WHERE sequencial_titulo_pagar = 7001",
         {7002, 7005}},
        {"1 não aprovado", "UPDATE vorna_fin.titulo_pagar SET situacao_aprovacao = 'P' WHERE sequencial_titulo_pagar = 7002",
         {7005, 7001}},
        {"2 empresa não permitida",
         "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Outra');"
         "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 2);"
         "UPDATE vorna_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 7005",
         {7005}},
        {"3 outro local", "UPDATE vorna_fin.titulo_pagar SET codigo_empresa_local = 9 WHERE sequencial_titulo_pagar = 7005",
         {7002, 7001}},
        {"4 liberação sem remessa", "UPDATE vorna_fin.parametros SET utiliza_liberacao_pagamento = 1", {}},
        {"6 em remessa sem retorno",
         "INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, "
         "data_pagamento, tipo, situacao) VALUES (50, 1, 1, DATE '2026-12-26', 'E', 'A');"
         "INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
         "sequencial_titulo_pagar, retorno) VALUES (1, 50, 7001, NULL)",
         {7002, 7005}},
        {"6 remessa rejeitada",
         "INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, "
         "data_pagamento, tipo, situacao) VALUES (50, 1, 1, DATE '2026-12-26', 'E', 'A');"
         "INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
         "sequencial_titulo_pagar, retorno) VALUES (1, 50, 7001, 'R')",
         {7002, 7005, 7001}},
        {"8 espécie não concedida", "DELETE FROM vorna_fin.especie_titulo_usuario", {}},
        {"9 acerto aberto",
         "INSERT INTO vorna_pec.acerto (id_acerto, encerrado) VALUES (1, 0);"
         "INSERT INTO vorna_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) "
         "VALUES (1, 1, 7002)",
         {7005, 7001}},
        {"9 acerto encerrado",
         "INSERT INTO vorna_pec.acerto (id_acerto, encerrado) VALUES (1, 1);"
         "INSERT INTO vorna_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) "
         "VALUES (1, 1, 7002)",
         {7002, 7005, 7001}},
        {"10 aceite obrigatório",
         "UPDATE vorna.config_vorna SET obrigatorio_aceite_pagamento = 1;"
         "UPDATE vorna_fin.titulo_pagar SET origem = 'P' WHERE sequencial_titulo_pagar = 7005;"
         "UPDATE vorna_fin.titulo_pagar SET data_aprovacao_pagto = DATE '2026-12-20' WHERE sequencial_titulo_pagar = 7001",
         {7005, 7001}},
        {"10 aceite com outro valor", "UPDATE vorna.config_vorna SET obrigatorio_aceite_pagamento = 2", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        // The order matters: the data is changed after SetUp, the filter is filled again so that
        // changed parameters count, and only then is the list loaded.
        Semeia(QString::fromUtf8(c.sql));
        tela->preencheFiltroCriterio();
        ListaFornecedor(501);
        // Some cases come in pairs that differ in one value. A remittance item without a return
        // hides 7001, and one returned with R shows it again; an open settlement hides 7002, and a
        // closed one does not. With acceptance set to 1, 7005 stays for its origin P and 7001 for
        // its approval date, while 7002 has neither.
        EXPECT_EQ(Listados(), c.listados);
    }
}

TEST_F(PagamentoTitulo, ListaDiasDeAtrasoETotais) {
    ListaFornecedor(501);
    data::TQuery &q = tela->Q_Titulo_Aberto;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", 7002));
    EXPECT_EQ(q.FieldByName("DIAS_ATRASO").AsInteger(), 16);
    // 16 days x 1,50 = 24,00. The fine of 40,00 is not part of this field.
    EXPECT_EQ(q.FieldByName("VALOR_MORA").AsCurrency(), data::Currency::Parse("24"));
    ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", 7005));
    // What is left of 800,00 after the 300,00 already paid. The total below uses such open
    // amounts, with 7002 at 2.000,00 and without its 64,00 of charges.
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsCurrency(), data::Currency::Parse("500"));
    // 2.000,00 + 1.500,00 + 500,00 in reais.
    EXPECT_EQ(tela->DBText1->Caption(), "4.000,00");
    EXPECT_TRUE(tela->SpeedButton3->Enabled());
}

TEST_F(PagamentoTitulo, ChaveInexistenteOuPeriodoInvertido) {
    tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crChave);
    // The change handler is called by hand after the index is set, so that the screen switches to
    // the fields of the chosen criterion.
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit1->SetText("7006");   // the advance is settled
    try {
        tela->Edit1Exit(tela->Edit1);
    } catch (const data::EAbort &) {
    }
    EXPECT_EQ(dialogos.Last().text,
              "Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!");
    EXPECT_TRUE(Listados().isEmpty());
    // The refused key is removed first, so that it plays no part in the search by period.
    tela->Edit1->SetText(QString());
    tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crPeriodo);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->DateEdit1->SetDate(QDate(2026, 12, 31));
    tela->DateEdit2->SetDate(QDate(2026, 12, 1));
    tela->b_executaClick(tela->b_executa);
    EXPECT_EQ(dialogos.Last().text, "Data Inicial não pode ser maior que Data Final !");
    // The refusal also empties the initial date, which is why both dates are set again before the
    // next search.
    EXPECT_FALSE(tela->DateEdit1->Date().isValid());
    tela->DateEdit1->SetDate(QDate(2026, 12, 1));
    tela->DateEdit2->SetDate(QDate(2026, 12, 31));
    tela->b_executaClick(tela->b_executa);
    // The period is not tied to a supplier, so 7004 appears here although it is missing from the
    // list of supplier 501. 7003 is paid 20 days early on 26/12/2026, so it falls due in January,
    // outside the period.
    EXPECT_EQ(Listados(), (QList<qint64>{7002, 7005, 7004, 7001}));
}

TEST_F(PagamentoTitulo, CompensacaoDeAdiantamento) {
    // NF-5 (500,00 open) paid with the supplier's advance ADT-6 (700,00).
    ListaChaves({7005});
    Tipo(31);
    // Baixa fills in the history from the fixture, so the one for compensations has to be set
    // before the call.
    historico = 12;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        ASSERT_TRUE(d->GrpAdiantamentos->Visible());
        ASSERT_TRUE(tela->Q_TitulosAdiantamento.Locate("SEQUENCIAL_TITULO_PAGAR", 7006));
        // The whole open balance of 700,00 is offered, but only 500,00 are needed. The total
        // checked next shows that the amount taken is limited to what the titles require.
        d->InsereAdiantamento(7006, tela->Q_TitulosAdiantamento.FieldByName("VALOR_ABERTO").AsCurrency());
        EXPECT_EQ(d->TotalAdiantamentos(), data::Currency::Parse("500"));
    });
    // 300,00 paid before plus the 500,00 compensated make 800,00, so the title is closed.
    EXPECT_EQ(Titulo(7005), "800.00 26/12/2026") << Mensagens().toStdString();
    // The condition on the key leaves out the payments that came with the test data, such as the
    // earlier one of 7005.
    EXPECT_EQ(testdb::Rows("SELECT sequencial_titulo_pagar::text, valor_liquido::text FROM vorna_fin.pagamento_fatura "
                           "WHERE id_pagamento_fatura >= 1000"),
              (QList<QVariantList>{Linha({"7005", "500.00"})}));
    // 500,00 of the advance are now used, which leaves 200,00 of its 700,00 for another
    // compensation.
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_pagar.valorcompensacaoadiantamento(7006)::text"), QVariant("500.00"));
    // No money moved and nothing is left in the session's advance rows.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario"), QVariant(qint64(0)));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_adiantamentos_row"), QVariant(qint64(0)));
}

TEST_F(PagamentoTitulo, AdiantamentosDiferentesDoTotalRecusados) {
    ListaChaves({7001});
    Tipo(31);
    historico = 12;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        // This time the advance is smaller than the title, so it goes in whole: 700,00 against
        // 1.500,00. OK must refuse the difference instead of making a partial payment.
        d->InsereAdiantamento(7006, data::Currency::Parse("700"));   // 700,00 for 1.500,00
    },
          [](TF_Pagamento_Titulo_Novo_Baixa *d) {
              Clica(d->B_OK);
              d->B_CancelaClick(d->B_Cancela);
          });
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor "
                                                    "Total dos Títulos. Por favor verifique.")))
        << Mensagens().toStdString();
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    // The advance had already been entered in the session's rows when OK refused. The cancel has
    // to remove it, or it would count in the next compensation.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_adiantamentos_row"), QVariant(qint64(0)));
}

TEST_F(PagamentoTitulo, DetalhesAbreOTituloSoParaLeitura) {
    ListaChaves({7002});
    QString nome, chave;
    // Starts as true so that the test fails if no details dialog opens; starting from false, the
    // last check would pass without having looked at anything.
    bool gravaVisivel = true;
    // The hook stands in for the user while a form is modal. What is needed is copied to locals,
    // because the form may no longer exist when Click returns.
    dialogos.OnModal = [&](ui::TCustomForm *f) {
        nome = f->className();
        if (auto *d = dynamic_cast<TF_Titulo_Pagar_Detalhe *>(f)) {
            // The class name is noted before the cast, so if another form opens the failure names
            // it instead of showing only an empty key.
            chave = d->MainTable->ParamByName("CHAVE").Value.toString();
            gravaVisivel = d->Grava1->Visible();
        }
    };
    tela->b_detalhes->Click();
    EXPECT_EQ(nome, "TF_Titulo_Pagar_Detalhe") << Mensagens().toStdString();
    EXPECT_EQ(chave, "7002");
    EXPECT_FALSE(gravaVisivel);
    // The details must come from their own form; the full title form is not left created by the
    // button.
    EXPECT_EQ(F_Titulo_Pagar, nullptr);
}

namespace {
// The details dialog of a write-off by cancellation: saved, or left.
void DetalheCancelamento(ui::ScriptedDialogs &dialogos, bool grava, int *abertos) {
    // Both values are captured by copy because the hook outlives this function. The counter behind
    // the pointer belongs to the test and has to live as long as the hook is installed.
    dialogos.OnModal = [grava, abertos](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe *>(f);
        // Other forms are left alone and not counted, so the count of 1 expected by the tests
        // means one details dialog and not one modal form of some kind.
        if (!d) return;
        ++*abertos;
        if (grava) {
            d->MainTable->FieldByName("OBSERVACAO").SetAsString("Cancelado por acordo");
            Clica(d->B_Grava);
        } else {
            Clica(d->B_Sair);
        }
    };
}
} // namespace

TEST_F(PagamentoTitulo, BaixaPorCancelamentoDireta) {
    // Only the focused title is written off, even with others ticked.
    ListaChaves({7001, 7005});
    // Typed keys arrive ticked, so the ticks cannot tell the two titles apart here. Moving to the
    // row of 7005 is what selects it for the cancellation.
    ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_PAGAR", 7005));
    Tipo(30);
    int abertos = 0;
    DetalheCancelamento(dialogos, true, &abertos);
    try {
        // A cancellation uses its own details dialog and not the write-off dialog that Baixa
        // handles, so the button's handler is called directly. An EAbort that ends it is expected
        // and not a failure.
        tela->SpeedButton3Click(tela->SpeedButton3);
    } catch (const data::EAbort &) {
    }
    EXPECT_EQ(abertos, 1) << Mensagens().toStdString();
    // The open 500,00 are cancelled on top of the 300,00 paid before, and so the title closes at
    // its full 800,00.
    EXPECT_EQ(Titulo(7005), "800.00 26/12/2026");
    EXPECT_EQ(Titulo(7001), "- aberto");
    EXPECT_EQ(testdb::Rows("SELECT sequencial_titulo_pagar::text, codigo_tipo_baixa::text, valor_liquido::text, "
                           "observacao FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura >= 1000"),
              (QList<QVariantList>{Linha({"7005", "30", "500.00", "Cancelado por acordo"})}));
    // The one transaction that refers to a payment belongs to this cancellation. It settles the
    // title without touching the bank, as the movement count below confirms.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_pagar_efetuada WHERE id_pagamento_fatura "
                             "IS NOT NULL"),
              QVariant(qint64(1)));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario"), QVariant(qint64(0)));
}

TEST_F(PagamentoTitulo, BaixaPorCancelamentoComAprovacao) {
    testdb::Exec("UPDATE vorna_fin.parametros SET aprovacao_liq_cancel_pagar = 1");
    ListaChaves({7002});
    Tipo(30);
    int abertos = 0;
    DetalheCancelamento(dialogos, true, &abertos);
    try {
        tela->SpeedButton3Click(tela->SpeedButton3);
    } catch (const data::EAbort &) {
    }
    // A pending request with the liquidation report; the title stays open.
    const QList<QVariantList> pedido = testdb::Rows(
        "SELECT sequencial_titulo_pagar::text, situacao, valor_liquido::text, usuario_criacao, "
        "substr(convert_from(substr(relatorio_liquidacao, 1, 4), 'LATIN1'), 1, 4), "
        "(length(relatorio_liquidacao) > 1000)::text FROM vorna_ger.pagamento_fatura_wf");
    // The net amount includes the charges: 2000.00 + 64.00. The report is stored as bytes, so its
    // first four are decoded to look for the PDF signature, and a minimum length rules out a file
    // that is only a header.
    EXPECT_EQ(pedido, (QList<QVariantList>{Linha({"7002", "P", "2064.00", "OPERADOR", "%PDF", "true"})}));
    EXPECT_EQ(Titulo(7002), "- aberto");
    // The counts stay at zero although a request was just stored: the request table is not among
    // the counted ones, and nothing of the payment itself may exist before approval.
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    // The next write-off of the title is refused while the request waits.
    dialogos.ClearMessages();
    // The title could be listed again because it is still open. The pending request does not hide
    // it; it is the write-off that refuses.
    ListaChaves({7002});
    Tipo(1);
    Baixa();
    EXPECT_EQ(dialogos.Last().text, "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento "
                                    "pendente de aprovação.");
}

TEST_F(PagamentoTitulo, CancelamentoSemGravarNaoDeixaRastro) {
    ListaChaves({7001});
    Tipo(30);
    int abertos = 0;
    DetalheCancelamento(dialogos, false, &abertos);
    try {
        tela->SpeedButton3Click(tela->SpeedButton3);
    } catch (const data::EAbort &) {
    }
    // Proves that the dialog did open and was left. Without it, the empty counts below would also
    // pass if the cancellation had stopped earlier.
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura >= 1000"),
              QVariant(qint64(0)));
}

// The list says what the criterion asks for while it is empty; its totals
// follow every load and close; the base date takes digits only; "Tipo Baixa"
// has its lookup.
TEST_F(PagamentoTitulo, TheScreenGuidesTheSearchAndItsTotalsFollowTheList) {
    EXPECT_EQ(tela->lblOrientacao->Caption(),
              "Informe a chave do título e tecle Enter (Insert acrescenta outro título).");
    ListaFornecedor(501);
    EXPECT_EQ(tela->DBText1->Caption(), "4.000,00");
    EXPECT_TRUE(tela->lblOrientacao->Caption().isEmpty());
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor = 1600.00 WHERE sequencial_titulo_pagar = 7001");
    // The change was made behind the screen's back, so it shows only after a reload: 100,00 more
    // on 7001 take the total from 4.000,00 to 4.100,00.
    tela->Reativa_Sql(nullptr);
    EXPECT_EQ(tela->DBText1->Caption(), "4.100,00");
    // A supplier without open titles. The total has to fall to zero rather than keep the last sum,
    // and the hint now says that nothing was found.
    ListaFornecedor(599);
    EXPECT_EQ(tela->DBText1->Caption(), "0,00");
    EXPECT_EQ(tela->lblOrientacao->Caption(),
              "Nenhum título em aberto para o critério informado. Informe o código do fornecedor e tecle Enter.");
    tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crPeriodo);
    tela->ComboBox1Change(tela->ComboBox1);
    EXPECT_EQ(tela->lblOrientacao->Caption(), "Informe o período de vencimento e clique em Executa.");

    // The cursor is handled through the Qt line edit inside the control. The cast gives null if
    // the inner widget is of another type, so this is checked before use.
    auto *data = qobject_cast<QLineEdit *>(tela->DateEdit3->Widget());
    ASSERT_NE(data, nullptr);
    tela->DateEdit3->SetFocus();
    data->selectAll();
    // Moving the cursor also drops the selection, so the typing starts at the first position.
    data->setCursorPosition(0);
    // The letters a and b are ignored and the digits around them still join up to 31/12/2026.
    ui::user::Type(tela->DateEdit3, "3a1/12b2026");
    EXPECT_EQ(tela->DateEdit3->Date(), QDate(2026, 12, 31));

    // The search form is a global that may already exist. It is created only when missing, and
    // freed at the end only if this test created it.
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
    QStringList tipos;
    dialogos.OnModal = [&](ui::TCustomForm *) {
        data::TQuery *q = F_PesquisaGlobal->Query.get();
        for (q->First(); !q->Eof(); q->Next()) tipos << q->Fields(0)->AsString() + "/" + q->Fields(2)->AsString();
        // If code 31 is not found, the ASSERT leaves the hook without accepting, and the checks on
        // the chosen code then fail too.
        ASSERT_TRUE(q->Locate("Código", 31));
        F_PesquisaGlobal->SetModalResult(ui::mrOk);
    };
    ui::Word f3 = ui::VK_F3;
    tela->Edit2->OnKeyDown(tela->Edit2, f3, {});
    // The hook holds references to locals of this test, so it is removed as soon as the search is
    // over.
    dialogos.OnModal = nullptr;
    EXPECT_EQ(tipos, (QStringList{"Adiantamentos/Compensação de Adiantamentos", "Cancelamento/Cancelamento",
                                  "Pagamento em banco/Banco"}));
    // Accepting the search fills in both the code and its description, without the user leaving
    // the field.
    EXPECT_EQ(tela->Edit2->Text(), "31");
    EXPECT_EQ(tela->Label5->Caption(), "Adiantamentos");
    if (criou) ui::FreeAndNil(F_PesquisaGlobal);
}

// The supplier's "..." (and F3) looks the supplier up by name and lists its titles.
TEST_F(PagamentoTitulo, TheSupplierLookupListsTheChosenSuppliersTitles) {
    const bool criou = F_PesquisaGlobal2 == nullptr;
    if (criou) F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>(nullptr);
    tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crFornecedor);
    tela->ComboBox1Change(tela->ComboBox1);
    dialogos.OnModal = [&](ui::TCustomForm *) {
        ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate("Código", 502));
        // Accepting with the query on supplier 502 is what hands the code back to the screen.
        F_PesquisaGlobal2->SetModalResult(ui::mrOk);
    };
    ui::Word f3 = ui::VK_F3;
    tela->Edit3->OnKeyDown(tela->Edit3, f3, {});
    dialogos.OnModal = nullptr;
    EXPECT_EQ(tela->Edit3->Text(), "502");
    EXPECT_EQ(tela->Label2->Caption(), "Transportes Pantanal S.A.");
    // No search was started by hand: choosing the supplier already loaded its titles.
    EXPECT_EQ(Listados(), QList<qint64>{7003});
    if (criou) ui::FreeAndNil(F_PesquisaGlobal2);
}

// A history whose movement kind differs from the one chosen says so.
TEST_F(PagamentoTitulo, AHistoryThatChangesTheKindSaysSo) {
    // The movement kind of this history is CHE, while the dialog starts with DEB. It is added
    // before the dialog opens so that it can be found there.
    testdb::Exec("INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, "
                 "codigo_especie_movimento, permite_alterar_especie, gera_credito_indefinido) VALUES "
                 "(11, 'Pagamento em cheque', 'CHE', 1, 0)");
    ListaChaves({7001});
    Tipo(1);
    QStringList avisos;
    Baixa(
        [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            data::TQuery &tp = tela->Q_TransacaoPag;
            // Messages from opening the dialog are dropped, so that the list copied below holds
            // only those of the two exits.
            dialogos.ClearMessages();
            tp.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(10);   // the same kind: nothing said
            d->dbHistBancExit(d->dbHistBanc);
            tp.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(11);
            d->dbHistBancExit(d->dbHistBanc);
            // Copied before the dialog is cancelled, so a message from the cancel cannot get in.
            avisos = dialogos.Texts();
            EXPECT_EQ(tp.FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString(), "CHE");
        },
        [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_Cancela->Click(); });
    // Exactly one notice for two exits: history 10 keeps DEB and stays silent, and only history 11
    // reports the change.
    EXPECT_EQ(avisos, QStringList{"A espécie do movimento passou de DEB para CHE, a espécie do histórico 11."});
}
