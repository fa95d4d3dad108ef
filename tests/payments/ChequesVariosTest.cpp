// Several cheques and the fractional liquidation in the write-off dialog:
// the split of a payment by cheque, its checks, the settlement with one
// movement per cheque, and the limit stored with the transaction.
#include "PagamentoTeste.h"

#include "payments/ChequesVariosBaixa.h"
#include "payments/RotinasPagamento.h"
#include "platform/ui/Grids.h"

using namespace teste;
using data::Currency;

namespace {

// Amounts are written with a decimal point and no grouping, such as "333.33", and compared as
// Currency, so a difference of one cent shows up.
Currency C(const char *v) { return Currency::Parse(QString::fromLatin1(v)); }

// Fixture for a write-off paid by cheque. It turns on the division into several cheques and a
// charge limit of 500, then lets each test split the payment through the dialog's own handlers and
// read back the session's cheque rows. Tests that pass Baixa a second lambda press OK or cancel
// themselves.
class ChequesVarios : public PagamentoTeste {
public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        // The base data must exist first, since the parameters row is only updated here. History
        // 11 carries the kind CHE, which the cheque controls depend on: moving to a history of
        // another kind hides them.
        Semeia("INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, "
               "codigo_especie_movimento, permite_alterar_especie, gera_credito_indefinido) VALUES "
               "(11, 'Pagamento com cheque', 'CHE', 1, 0);"
               "UPDATE vorna_fin.parametros SET liquida_varios_cheques = 1, valor_limite_cobranca = 500");
        historico = 11;
    }
    // The cheque rows of the dialog's session, as listed.
    static QList<QVariantList> Cheques(TF_Pagamento_Titulo_Novo_Baixa *d) {
        // Closing and reopening reads the rows afresh, so the result shows what is stored now and
        // not an earlier fetch. It also moves the cursor, which ends past the last row.
        QList<QVariantList> l;
        data::TQuery &q = d->ChequesVarios->Q_Cheques;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            l << QVariantList{q.FieldByName("ID_TEMP_PAG_CHEQUES").AsString(),
                              pagamentos::Valor(q, "VALOR").ToText(), q.FieldByName("DOCUMENTO").AsString()};
        return l;
    }
    // The document typed and the cheque value left, as the user does.
    static void Divide(TF_Pagamento_Titulo_Novo_Baixa *d, const QString &documento, const QString &valor) {
        // The document has to be in the transaction before the value is left, because the exit
        // handler numbers the cheques from it: "501" with four cheques gives 501 to 504.
        data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
        tp.FieldByName("DOCUMENTO").SetAsString(documento);
        d->ChequesVarios->EdtValor->SetText(valor);
        try {
            // The handler is called directly in place of a focus change. A refused value may abort
            // it with EAbort, which is swallowed here so the caller can go on to check the message
            // and the list.
            d->ChequesVarios->EdtValorExit(d->ChequesVarios->EdtValor);
        } catch (const data::EAbort &) {
        }
    }
    Relogio relogio;
};

// Builds expected rows in the shape that both Cheques and testdb::Rows return, so either can be
// compared whole, with row order included.
QList<QVariantList> L(std::initializer_list<std::initializer_list<const char *>> linhas) {
    QList<QVariantList> r;
    for (auto l : linhas) r << Linha(l);
    return r;
}

} // namespace

// The count is the total divided by the cheque value, rounded up, and the last cheque takes what
// the others leave. For 333.33 in 1000, three cheques make 999.99, so a fourth of 0.01 is needed;
// for 300 in 900 the division is even and the last cheque is a full 300.
TEST(RateioCheques, QuantidadeEUltimoCheque) {
    struct Caso {
        const char *valor, *total;
        qint64 quantidade;
        const char *ultima;
    } casos[] = {
        {"300", "1000", 4, "100"}, {"300", "900", 3, "300"}, {"300", "300", 1, "300"},
        {"0.01", "0.03", 3, "0.01"}, {"333.33", "1000", 4, "0.01"}, {"0.1", "1000000", 10000000, "0.1"},
    };
    // The case of 0.1 in 1000000 needs exactly 10000000 cheques; a rounding error in the division
    // would add or lose one.
    for (const Caso &c : casos) {
        const RateioCheques r = Rateia(C(c.valor), C(c.total));
        EXPECT_EQ(r.quantidade, c.quantidade) << c.valor << " " << c.total;
        EXPECT_EQ(r.ultima, C(c.ultima)) << c.valor << " " << c.total;
    }
    // A cheque value of zero must give a count of zero instead of a division by zero.
    EXPECT_EQ(Rateia(Currency(), C("100")).quantidade, 0);
}

// A numeric document is counted up by one per cheque, while any other text is repeated unchanged.
// Counting works on the number and not on the text, so leading zeros are lost: "000999" becomes
// 999 and then 1000.
TEST(RateioCheques, DocumentosDosCheques) {
    EXPECT_EQ(DocumentosCheques("501", 4), (QStringList{"501", "502", "503", "504"}));
    EXPECT_EQ(DocumentosCheques("ABC", 3), (QStringList{"ABC", "ABC", "ABC"}));
    EXPECT_EQ(DocumentosCheques("-", 2), (QStringList{"-", "-"}));
    EXPECT_EQ(DocumentosCheques("000999", 2), (QStringList{"999", "1000"}));
}

// For 400 in 1.500,00 the split is three cheques of 400 and one of 300. The list runs from the
// last cheque to the first, so row 1 holds the remainder and the highest document, 504. A value
// equal to the total needs no list and counts as one cheque; a larger, zero or unreadable value is
// refused with a message and also leaves the count at 1.
TEST_F(ChequesVarios, DivisaoDoPagamentoPorValorDeCheque) {
    // Title 7001: 1.500,00 paid by cheque.
    struct Caso {
        const char *documento, *valor;
        bool lista;
        QList<QVariantList> cheques;
        // A null message means the case must raise no dialog at all.
        const char *mensagem, *qtd;
    } casos[] = {
        {"501", "400", true, L({{"1", "300", "504"}, {"2", "400", "503"}, {"3", "400", "502"}, {"4", "400", "501"}}),
         nullptr, "4"},
        {"ABC", "500,00", true, L({{"1", "500", "ABC"}, {"2", "500", "ABC"}, {"3", "500", "ABC"}}), nullptr, "3"},
        {"501", "1.500,00", false, {}, nullptr, "1"},
        {"501", "1.600,00", false, {},
         "O valor do(s) cheque(s) é maior que o total do(s) título(s), favor verificar!", "1"},
        {"501", "ABC", false, {}, "Atenção! Informe o valor do cheque!", "1"},
        {"501", "0,00", false, {}, "Atenção! Informe o valor do cheque!", "1"},
    };
    // Every case works on the same title, which is possible because each round cancels its dialog
    // and leaves the title open for the next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.documento) + " " + c.valor);
        ListaChaves({7001});
        Tipo(1);
        // Messages of the previous case would otherwise satisfy or spoil the checks on the last
        // text and on an empty list.
        dialogos.ClearMessages();
        Baixa(
            [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
                // A failed ASSERT inside a lambda leaves only that lambda; the rest of the test
                // still runs.
                ASSERT_TRUE(d->ChequesVarios->pnlQtdCheques->Visible());
                // Before anything is typed, the cheque value offered is the whole payment.
                EXPECT_EQ(d->ChequesVarios->EdtValor->Text(), "1.500,00");
                Divide(d, c.documento, c.valor);
                EXPECT_EQ(d->ChequesVarios->ListaVisivel(), c.lista);
                EXPECT_EQ(d->ChequesVarios->lblQtdCheques->Caption(), c.qtd);
                if (c.lista) EXPECT_EQ(Cheques(d), c.cheques);
                if (c.mensagem) EXPECT_EQ(dialogos.Texts().last(), QString::fromUtf8(c.mensagem));
                else EXPECT_TRUE(dialogos.Texts().isEmpty()) << Mensagens().toStdString();
            },
            [&](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_CancelaClick(d->B_Cancela); });
        // The cancel leaves neither the payment nor its cheques.
        EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_cheques_row"), QVariant(qint64(0)));
    }
}

// The total is 1.500,00 + 2.000,00 + 64,00 = 3.564,00, so three cheques of 1.000,00 leave 564,00
// for document 504. The charges count in the net of 7002 but not in the amount written off its
// principal: 2064.00 net against 2000.00.
TEST_F(ChequesVarios, CadaChequeUmMovimentoEOsTitulosPagosAoCentavo) {
    // 7001 (1.500,00) and 7002 (2.000,00 + 64,00): 3.564,00 in cheques of
    // 1.000,00, the last of 564,00; the fractional liquidation ticked.
    ListaChaves({7001, 7002});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        EXPECT_EQ(d->Label9->Caption(), "3.564,00");
        ASSERT_TRUE(d->ChequesVarios->grpLiqFracionada->Visible());
        d->ChequesVarios->cbLiqChequeFracionada->SetChecked(true);
        // Ticking the fractional liquidation copies the limit of the parameters, 500, into the
        // transaction; it is read before the split and again from the stored transaction after
        // confirmation.
        EXPECT_EQ(pagamentos::Valor(tela->Q_TransacaoPag, "VALOR_LIMITE_COBRANCA"), C("500"));
        Divide(d, "501", "1000");
        EXPECT_EQ(Cheques(d), L({{"1", "564", "504"}, {"2", "1000", "503"}, {"3", "1000", "502"}, {"4", "1000", "501"}}));
    });
    EXPECT_EQ(testdb::Rows("SELECT documento, valor::text, codigo_especie_movimento FROM vorna_fin.movimento_bancario "
                           "ORDER BY documento"),
              L({{"501", "1000.00", "CHE"}, {"502", "1000.00", "CHE"}, {"503", "1000.00", "CHE"}, {"504", "564.00", "CHE"}}));
    // Each title paid in full by the parts the cheques gave it.
    EXPECT_EQ(testdb::Rows("SELECT sequencial_titulo_pagar::text, sum(valor_bruto)::text, sum(acrescimo1)::text, "
                           "sum(valor_liquido)::text, sum(valor_baixa_titulo)::text FROM vorna_fin.pagamento_titulo "
                           "GROUP BY 1 ORDER BY 1"),
              L({{"7001", "1500.00", "0.00", "1500.00", "1500.00"}, {"7002", "2000.00", "64.00", "2064.00", "2000.00"}}));
    // The sums by title could hide two errors that cancel out, so each row must also balance by
    // itself: gross plus additions minus discounts equals net.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_titulo WHERE valor_bruto + acrescimo1 + acrescimo2 "
                             "- desconto1 - desconto2 <> valor_liquido"),
              QVariant(qint64(0)));
    // Every cheque's movement is its payment rows' net.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario m WHERE m.valor <> (SELECT sum(p.valor_liquido) "
                             "FROM vorna_fin.pagamento_titulo p WHERE p.sequencial_movimento_bancario = "
                             "m.sequencial_movimento_bancario)"),
              QVariant(qint64(0)));
    // Titulo returns the paid amount and the settlement date separated by a space; only the date
    // is compared here.
    for (qint64 t : {7001, 7002}) EXPECT_EQ(Titulo(t).section(' ', 1), "26/12/2026") << t;
    // The account falls by the sum of the four movements, 3 x 1000.00 + 564.00.
    EXPECT_EQ(testdb::Scalar("SELECT saldo_dia::text FROM vorna_fin.saldo_conta"), QVariant("-3564.00"));
    EXPECT_EQ(testdb::Scalar("SELECT valor_limite_cobranca::text FROM vorna_fin.transacao_pagamento"), QVariant("500.00"));
    // Confirming must empty the work tables of both the cheques and the selected titles, or the
    // next write-off could find old rows.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_cheques_row"), QVariant(qint64(0)));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_transacao_titulo_pagar_row"), QVariant(qint64(0)));
}

TEST_F(ChequesVarios, PartesDosChequesFechamComCadaTitulo) {
    // Cheques that reach from one title into the other (7001, now due first,
    // before 7002 with its 64,00 of charges): no part with a negative gross,
    // each row's net its gross plus charges, each title whole, each cheque
    // its rows.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET data_vencimento = DATE '2026-12-05' WHERE sequencial_titulo_pagar = 7001");
    // The values put cheque borders in awkward places. A cheque of 1540 that settles 7001 has
    // 40,00 left for 7002, less than its 64,00 of charges; loading all the charges on that part
    // would need a gross of -24,00. 1.782,00 divides the total into two equal cheques, 2.063,99 is
    // one cent under the net of 7002, and 3.563,99 leaves a last cheque of one cent.
    for (const char *valor : {"1540", "1.782,00", "2.063,99", "3.563,99"}) {
        SCOPED_TRACE(valor);
        // The titles are reopened and their payment rows removed so that each value starts from
        // the same debt; otherwise the sums by title would add up over the rounds.
        testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor_pago = NULL, data_baixa = NULL, codigo_tipo_baixa = NULL "
                     "WHERE sequencial_titulo_pagar IN (7001, 7002)");
        testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo");
        ListaChaves({7001, 7002});
        Tipo(1);
        Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            Divide(d, "501", valor);
            EXPECT_TRUE(d->ChequesVarios->ListaVisivel());
        });
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_titulo WHERE valor_bruto < 0 OR valor_bruto + "
                                 "acrescimo1 + acrescimo2 - desconto1 - desconto2 <> valor_liquido"),
                  QVariant(qint64(0)));
        // The inner join counts a payment row only when its link names the same payment and the
        // same movement, so a missing or crossed link makes a title's sum fall short.
        EXPECT_EQ(testdb::Rows("SELECT p.sequencial_titulo_pagar::text, sum(p.valor_bruto)::text, sum(p.valor_liquido)::text, "
                               "sum(p.valor_baixa_titulo)::text FROM vorna_fin.pagamento_titulo p "
                               "JOIN vorna_fin.transacao_pagar_efetuada e ON e.sequencial_pagamento_titulo = "
                               "p.sequencial_pagamento_titulo AND e.sequencial_movimento_bancario = "
                               "p.sequencial_movimento_bancario GROUP BY 1 ORDER BY 1"),
                  L({{"7001", "1500.00", "1500.00", "1500.00"}, {"7002", "2000.00", "2064.00", "2000.00"}}));
        // Movements are not deleted between rounds. One whose payment rows are gone gets a NULL
        // sum, and a comparison with NULL is not counted, so only movements that still have rows
        // are tested.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario m WHERE m.documento <> 'TED-77' AND "
                                 "m.valor <> (SELECT sum(p.valor_liquido) FROM vorna_fin.pagamento_titulo p WHERE "
                                 "p.sequencial_movimento_bancario = m.sequencial_movimento_bancario)"),
                  QVariant(qint64(0)));
    }
}

// The 1.500,00 is split into five cheques of 300, and one cent taken from a single cheque makes
// 1.499,99. Confirmation must compare the sum of the grid as edited, not the split as first
// calculated.
TEST_F(ChequesVarios, SomaDiferenteDoTotalBloqueiaAConfirmacao) {
    ListaChaves({7001});
    Tipo(1);
    // Starting from true makes the test fail if the dialog never opens and the lambda never runs.
    bool fechou = true;
    QString mensagem;
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Divide(d, "501", "300");
        // One cheque changed in the grid by one cent.
        data::TQuery &q = d->ChequesVarios->Q_Cheques;
        q.First();
        q.Edit();
        q.FieldByName("VALOR").SetAsCurrency(C("299.99"));
        q.Post();
        Clica(d->B_OK);
        // The result and the message are taken before the cancel, which ends the dialog with a
        // result of its own.
        fechou = d->ModalResult() == ui::mrOk;
        mensagem = dialogos.Texts().last();
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_FALSE(fechou);
    EXPECT_EQ(mensagem, "A somatória dos Cheques 1.499,99 deve ser igual ao valor total do Pagamento 1.500,00 . Por Favor "
                        "verifique!");
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_cheques_row"), QVariant(qint64(0)));
}

// Documents 501 to 504 are posted as separate movements, so a refusal of 503 arrives in the middle
// of the settlement. All of it must be undone together: no movement remains and both titles stay
// open.
TEST_F(ChequesVarios, FalhaNoTerceiroChequeDesfazTudo) {
    // Only document 503 raises the exception; the others return NEW, without which a BEFORE INSERT
    // trigger would silently drop their rows.
    testdb::Exec("CREATE FUNCTION vorna_fin.recusa_503() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN IF NEW.documento = '503' THEN RAISE EXCEPTION 'Folha de cheque 503 inutilizada.'; END IF; "
                 "RETURN NEW; END $$");
    testdb::Exec("CREATE TRIGGER recusa BEFORE INSERT ON vorna_fin.movimento_bancario FOR EACH ROW "
                 "EXECUTE FUNCTION vorna_fin.recusa_503()");
    ListaChaves({7001, 7002});
    Tipo(1);
    bool fechou = true;
    QList<QVariantList> depois;
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Divide(d, "501", "1000");
        Clica(d->B_OK);
        fechou = d->ModalResult() == ui::mrOk;
        // The split stays for a new try.
        depois = Cheques(d);
        // The cheques were read first because this cancel removes them, as the count of zero at
        // the end confirms.
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_FALSE(fechou);
    EXPECT_EQ(dialogos.Last().caption, ".:: Advertência ::.");
    EXPECT_TRUE(dialogos.Last().text.contains("Folha de cheque 503 inutilizada.")) << dialogos.Last().text.toStdString();
    EXPECT_EQ(depois.size(), 4);
    for (qint64 t : {7001, 7002}) EXPECT_EQ(Titulo(t), "- aberto") << t;
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_pag_cheques_row"), QVariant(qint64(0)));
}

// The payment of 1.500,00 becomes two cheques of 600 and one of 300. The due date entered once in
// the dialog is copied to every cheque already split, and from there to each bank movement.
TEST_F(ChequesVarios, ChequesPreDatadosLevamOVencimento) {
    ListaChaves({7001});
    Tipo(1);
    QString aviso;
    bool coluna = false;
    QList<QVariantList> vencimentos;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Divide(d, "501", "600");
        ASSERT_TRUE(d->ChequesVarios->ListaVisivel());
        // Ticked without a date: the warning, the split untouched.
        d->CbDtVencimento->SetChecked(true);
        aviso = dialogos.Texts().isEmpty() ? QString() : dialogos.Texts().last();
        tela->Q_TransacaoPag.FieldByName("DATA_VENCIMENTO").SetValue(QDate(2027, 1, 20));
        // Setting the field by code does not leave the control, so its exit handler is called to
        // pass the date on to the cheques.
        d->dbdVencimento->OnExit(d->dbdVencimento);
        coluna = d->ChequesVarios->GridCheques->Columns()->Items(2)->Visible();
        data::TQuery &q = d->ChequesVarios->Q_Cheques;
        for (q.First(); !q.Eof(); q.Next())
            vencimentos << QVariantList{q.FieldByName("DATA_VENCIMENTO").AsDateTime().date().toString("dd/MM/yyyy")};
        // A cheque left without its date cannot be posted.
        q.First();
        q.Edit();
        q.FieldByName("DATA_VENCIMENTO").Clear();
        try {
            q.Post();
        } catch (const data::EAbort &) {
        }
        // The refused post leaves the row in edit state with an empty date. Cancelling restores
        // 20/01/2027, so the confirmation that follows finds all three dates filled.
        if (q.State() != data::TDataSetState::dsBrowse) q.Cancel();
    });
    EXPECT_EQ(aviso, "Atenção! Informe a Data de vencimento do Cheque pré!");
    EXPECT_TRUE(coluna);
    EXPECT_EQ(vencimentos, L({{"20/01/2027"}, {"20/01/2027"}, {"20/01/2027"}}));
    // The whole message log is searched, since the confirmation may have shown other texts after
    // this one.
    EXPECT_TRUE(Mensagens().contains("Atenção! Data de vencimento do Cheque Pré não informada!"));
    EXPECT_EQ(testdb::Rows("SELECT to_char(data_vencimento, 'DD/MM/YYYY'), valor::text FROM vorna_fin.movimento_bancario "
                           "ORDER BY documento"),
              L({{"20/01/2027", "600.00"}, {"20/01/2027", "600.00"}, {"20/01/2027", "300.00"}}));
}

// The tick and the split come first, so that the change of history has something to undo: the
// controls are hidden, the tick is removed and the limit goes back to zero, in the dialog and in
// the stored transaction.
TEST_F(ChequesVarios, OutraEspecieEscondeADivisaoEOLimite) {
    ListaChaves({7001});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->ChequesVarios->cbLiqChequeFracionada->SetChecked(true);
        Divide(d, "501", "500");
        ASSERT_TRUE(d->ChequesVarios->ListaVisivel());
        // A debit history: the kind is no longer a cheque.
        tela->Q_TransacaoPag.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(10);
        // The new history takes effect in this exit handler; assigning the field alone is not what
        // the test relies on.
        d->dbHistBancExit(d->dbHistBanc);
        EXPECT_FALSE(d->ChequesVarios->grpLiqFracionada->Visible());
        EXPECT_FALSE(d->ChequesVarios->cbLiqChequeFracionada->Checked());
        EXPECT_FALSE(d->ChequesVarios->pnlQtdCheques->Visible());
        EXPECT_FALSE(d->ChequesVarios->ListaVisivel());
        EXPECT_EQ(pagamentos::Valor(tela->Q_TransacaoPag, "VALOR_LIMITE_COBRANCA"), Currency());
    });
    // Paid as one debit.
    EXPECT_EQ(testdb::Rows("SELECT documento, valor::text, codigo_especie_movimento FROM vorna_fin.movimento_bancario"),
              L({{"501", "1500.00", "DEB"}}));
    EXPECT_EQ(testdb::Scalar("SELECT valor_limite_cobranca::text FROM vorna_fin.transacao_pagamento"), QVariant("0.00"));
}

// Both parameters seeded by the fixture are turned off together, although the history is still a
// cheque one. The payment then goes out as a single movement for the full 1500.00, with document
// TED-77 because no other was typed.
TEST_F(ChequesVarios, SemParametrosNadaEOferecido) {
    testdb::Exec("UPDATE vorna_fin.parametros SET liquida_varios_cheques = 0, valor_limite_cobranca = 0");
    ListaChaves({7001});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        EXPECT_FALSE(d->ChequesVarios->pnlQtdCheques->Visible());
        EXPECT_FALSE(d->ChequesVarios->grpLiqFracionada->Visible());
    });
    EXPECT_EQ(testdb::Rows("SELECT documento, valor::text FROM vorna_fin.movimento_bancario"), L({{"TED-77", "1500.00"}}));
}
