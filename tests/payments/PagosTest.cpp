// The payment screen's paid list and its two cancellations: of one title's
// payment and of the whole row, each in one transaction.
#include "PagamentoTeste.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "support/Corrida.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace ui;

namespace {

// A transfer paying titles 7001 and 7002, a cheque paying part of 7003, and
// the bill 901 of title 7005 (from the payment world).
const char *kPagos = R"SQL(
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) VALUES (1, 'Operador', 'OPERADOR', 1);
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao) VALUES
  (9100, 1, DATE '2026-12-20', 10, 'DEB', 'D', 3500.00, 'P', 'TED-1', NULL, 'L'),
  (9101, 1, DATE '2026-12-21', 10, 'CHE', 'D', 800.00, 'P', '000555', 'Transportes Pantanal S.A.', 'L');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo) VALUES
  (1001, 7001, 9100, 1, DATE '2026-12-20', 1500.00, 1500.00, 1500.00),
  (1002, 7002, 9100, 1, DATE '2026-12-20', 2000.00, 2000.00, 2000.00),
  (1003, 7003, 9101, 1, DATE '2026-12-21', 800.00, 800.00, 800.00);
INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
       sequencial_movimento_bancario, sequencial_titulo_pagar) VALUES (1, 77, 9100, 7001), (2, 77, 9100, 7002);
UPDATE vorna_fin.pagamento_fatura SET data = DATE '2026-12-20' WHERE id_pagamento_fatura = 901;
)SQL";

// Each test starts with the December list loaded. A test picks a row with Linha, calls
// Q_ChequeAfterScroll by hand so that the details and buttons follow it, and only then reads a
// button or presses one. Results are read back from the database, not from the screen alone.
class Pagos : public teste::PagamentoTeste {
protected:
    void SetUp() override {
        PagamentoTeste::SetUp();
        // This runs after the base SetUp because the last statement of kPagos updates bill 901,
        // which must already be there.
        teste::Semeia(QString::fromUtf8(kPagos));
        // The right to cancel is given twice: here on the screen, and by cancelar_liquidacao = 1
        // in the seeded employee row. BillRowsAndConversions clears only the second one and the
        // cancellation is still refused.
        tela->permite_cancelar = 1;
        pagos = PagosDaTela(tela);
        // A fatal failure inside SetUp makes googletest skip the test body, so no test goes on
        // with a null pointer.
        ASSERT_TRUE(pagos);
        // The range takes in the movements of 20 and 21 December and bill 901 of the 20th. The
        // table holds a second bill, 902, which the list does not show.
        pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
        pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    }
    // Leaves the list's cursor on the wanted row. The key is a pair: a movement row has bill 0 and
    // a bill row has movement 0, so Linha(9100) and Linha(0, 901) cannot hit each other's rows. An
    // offset row carries its transaction number in place of the bill, as in Linha(0, 88).
    void Linha(qint64 movimento, qint64 fatura = 0) {
        data::TQuery &q = pagos->Q_Cheque;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsLargeInt() == movimento &&
                q.FieldByName("ID_PAGAMENTO_FATURA").AsLargeInt() == fatura)
                return;
        // FAIL returns from this helper only. The calling test is marked as failed but runs on,
        // with the cursor past the last row.
        FAIL() << movimento << "/" << fatura;
    }
    // The row button, its errors as their text.
    QString CancelaLinha() {
        // An empty result means only that the click returned normally. Answering No, or a refusal
        // that just shows a message, also gives an empty text, so the tests check Estado as well.
        try {
            pagos->SpeedButton2Click(pagos->SpeedButton2);
        } catch (const data::EAbort &) {
            // Caught ahead of the general handler, so that a silent abort can be told from an
            // error that carries a text.
            return "abort";
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Puts the tables a cancellation touches into one comparable text: payment ids, movements with
    // their amounts, the number of bills, the number of recorded cancelled cheques. In SQL a NULL
    // part makes the whole concatenation NULL, and string_agg over no rows is NULL, so at least
    // one payment and one movement must remain for the text to be usable.
    static QString Estado() {
        return testdb::Scalar("SELECT (SELECT string_agg(sequencial_pagamento_titulo::text, ',' ORDER BY sequencial_pagamento_titulo) FROM "
                              "vorna_fin.pagamento_titulo) || ' | ' || (SELECT string_agg(sequencial_movimento_bancario "
                              "|| ':' || valor, ',' ORDER BY sequencial_movimento_bancario) FROM vorna_fin.movimento_bancario) || ' | ' || (SELECT "
                              "count(*) FROM vorna_fin.pagamento_fatura) || ' | ' || (SELECT count(*) FROM "
                              "vorna_fin.cheque_cancelado)")
            .toString();
    }
    TPagamentoPagos *pagos = nullptr;
    // The state right after SetUp. Comparing with it shows that a refused or failed cancellation
    // kept nothing, including the movement amounts. The 2 stands for bills 901 and 902.
    const QString inicial = "1001,1002,1003 | 9100:3500.00,9101:800.00 | 2 | 0";
};

// The first half checks the rows and buttons on the real screen. The second half feeds the button
// rule directly with made-up rows, which reaches cases the seeded data does not have.
TEST_F(Pagos, ListAndButtons) {
    data::TQuery &q = pagos->Q_Cheque;
    ASSERT_EQ(q.RecordCount(), 3);   // two movements and the December bill
    EXPECT_EQ(q.FieldByName("QUANTIDADE_TOTAL").AsInteger(), 3);
    // 3,500.00 for the transfer, 800.00 for the cheque and 300.00 for the bill make 4,600.00, or
    // 460000 cents.
    EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsCurrency().Cents(), 460000);
    Linha(9100);
    pagos->Q_ChequeAfterScroll(&q);
    // The transfer pays 7001 and 7002, hence two detail rows.
    EXPECT_EQ(pagos->Q_Titulo.RecordCount(), 2);
    EXPECT_TRUE(pagos->b_estornar->Enabled());
    // Exchange is for cheques: it is off on this 'DEB' movement and on for 9101, a 'CHE' movement.
    EXPECT_FALSE(pagos->b_trocar->Enabled());
    Linha(0, 901);
    pagos->Q_ChequeAfterScroll(&q);
    // A bill row has no movement, so its title comes from Q_Pagamento_Fatura and not from
    // Q_Titulo. For the same reason reversal is off, while cancelling the title's payment stays
    // possible.
    EXPECT_EQ(pagos->Q_Pagamento_Fatura.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 7005);
    EXPECT_FALSE(pagos->b_estornar->Enabled());
    EXPECT_TRUE(pagos->SpeedButton4->Enabled());
    Linha(9101);
    pagos->Q_ChequeAfterScroll(&q);
    EXPECT_TRUE(pagos->b_trocar->Enabled());

    using pagamentos::BotoesPagos;
    struct Caso {
        const char *nome;
        // A default LinhaPaga stands for an empty list. The last case uses it with the right
        // granted and still expects every button off.
        pagamentos::LinhaPaga linha;
        // Without the right only modifica stays on: the "movement" and "no right" cases have the
        // same row and differ in this flag alone.
        bool permite;
        // The expected flags, in the order in which the loop below compares them.
        BotoesPagos b;
    } casos[] = {
        {"movement", {true, 9100, "B", ""}, true, {true, true, true, true, false}},
        {"bill", {true, 0, "B", ""}, true, {true, true, true, false, false}},
        {"no right", {true, 9100, "B", ""}, false, {false, false, true, false, false}},
        {"received cheques", {true, 0, "T", ""}, true, {true, false, true, false, false}},
        {"offset liquidation", {true, 0, "CD", "LTP"}, true, {true, false, false, false, true}},
        {"empty", {}, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const BotoesPagos b = pagamentos::RegraBotoesPagos(c.linha, c.permite);
        EXPECT_EQ(b.cancelarMovimento, c.b.cancelarMovimento);
        EXPECT_EQ(b.cancelarTitulo, c.b.cancelarTitulo);
        EXPECT_EQ(b.modifica, c.b.modifica);
        EXPECT_EQ(b.estorna, c.b.estorna);
        EXPECT_EQ(b.detalhe, c.b.detalhe);
    }
}

// A movement with several titles cannot be cancelled from its row. The titles are cancelled one by
// one until a single one is left, and then the row's button takes that payment and the movement
// together.
TEST_F(Pagos, TitleCancelKeepsTheRestAndMovementCancelNeedsOneTitle) {
    Linha(9100);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    // The answer is set before the press because the question is asked inside the click.
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "abort");
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("ATENÇÃO: Para o cancelamento deste movimento é necessário "
                                                      "cancelar todos os títulos que estão nos detalhes abaixo!"));
    EXPECT_EQ(Estado(), inicial);

    // SpeedButton4 works on the current row of Q_Titulo, so this choice decides which payment
    // goes.
    ASSERT_TRUE(pagos->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", 7001));
    pagos->SpeedButton4Click(pagos->SpeedButton4);
    // The movement stays because 7002 still hangs on it, but its amount drops by the cancelled
    // payment: 3,500.00 - 1,500.00 = 2,000.00.
    EXPECT_EQ(Estado(), "1002,1003 | 9100:2000.00,9101:800.00 | 2 | 0");
    EXPECT_EQ(Titulo(7001), "- aberto");
    // The cursor must still be on 9100, since the next two presses act on the current row without
    // choosing it again.
    EXPECT_EQ(pagos->Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsInteger(), 9100);

    dialogos.Answer(mrNo);   // No changes nothing
    EXPECT_EQ(CancelaLinha(), "");
    EXPECT_EQ(Estado(), "1002,1003 | 9100:2000.00,9101:800.00 | 2 | 0");
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "");
    // 7002 was the last title, so payment 1002 and movement 9100 go in the same step.
    EXPECT_EQ(Estado(), "1003 | 9101:800.00 | 2 | 0");
    // Both seeded links are gone: one went with the title's own cancellation, the other with the
    // movement.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_pagar_efetuada").toInt(), 0);
    EXPECT_EQ(Titulo(7002), "- aberto");
}

// The same cheque row is cancelled three times: with the justification dialog dismissed, with the
// database failing midway, and with nothing in the way. Only the last may leave a trace.
TEST_F(Pagos, ChequeNeedsItsJustificationAndAFailureKeepsEverything) {
    Linha(9101);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    // no justification: nothing is kept
    dialogos.OnModal = [](TCustomForm *f) { f->SetModalResult(mrCancel); };
    dialogos.Answer(mrYes);
    EXPECT_TRUE(CancelaLinha().endsWith("\r\rOperação cancelada!"));
    EXPECT_EQ(Estado(), inicial);
    // a failure after the cheque was recorded: nothing is kept either
    testdb::Exec("CREATE FUNCTION vorna_fin.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                 "'falha simulada'; END $$");
    // The trigger fails the delete of the movement, which comes after the cancelled cheque was
    // inserted. The final 0 in Estado is therefore the proof that the insert was rolled back with
    // the rest.
    testdb::Exec("CREATE TRIGGER falha BEFORE DELETE ON vorna_fin.movimento_bancario FOR EACH ROW EXECUTE FUNCTION "
                 "vorna_fin.falha()");
    // Fills in and confirms the justification form. The SpeedButton2 found here belongs to that
    // form, not to the paid list, whose row button has the same name.
    auto justifica = [](TCustomForm *f) {
        auto *m = dynamic_cast<TMemo *>(f->FindComponent("Memo1"));
        ASSERT_TRUE(m);
        m->SetText("Cheque extraviado");
        dynamic_cast<TSpeedButton *>(f->FindComponent("SpeedButton2"))->Click();
    };
    dialogos.OnModal = justifica;
    // The row is chosen again before each attempt, so that the result does not depend on where the
    // failed press left the cursor.
    Linha(9101);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    const QString erro = CancelaLinha();
    // The database's own message must survive in the text, followed by the closing sentence that
    // tells the user nothing was done.
    EXPECT_TRUE(erro.contains("falha simulada") && erro.endsWith("Operação cancelada!")) << erro.toStdString();
    EXPECT_EQ(Estado(), inicial);
    // With the trigger gone the same press succeeds, which shows that the failed attempt left
    // nothing that blocks a second one.
    testdb::Exec("DROP TRIGGER falha ON vorna_fin.movimento_bancario");
    Linha(9101);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "");
    EXPECT_EQ(Estado(), "1001,1002 | 9100:3500.00 | 2 | 1");
    // The record keeps the cheque's number and amount as the movement had them, since the movement
    // itself no longer exists.
    EXPECT_EQ(testdb::Rows("SELECT numero_cheque, valor::text, justificativa FROM vorna_fin.cheque_cancelado"),
              (QList<QVariantList>{{"000555", "800.00", "Cheque extraviado"}}));
}

TEST_F(Pagos, BillRowsAndConversions) {
    // Makes 7005 the origin of a conversion. Both buttons must then refuse its bill.
    testdb::Exec("INSERT INTO vorna_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_titulo_origem) VALUES (1, 7005)");
    Linha(0, 901);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    // This refusal is a message followed by a normal return, not an abort, so only the text and
    // the unchanged state reveal it.
    EXPECT_EQ(CancelaLinha(), "");
    EXPECT_TRUE(dialogos.Last().text.startsWith("Atenção! Baixas realizadas atraves do processo de conversão"));
    pagos->SpeedButton4Click(pagos->SpeedButton4);
    EXPECT_EQ(Estado(), inicial);
    testdb::Exec("DELETE FROM vorna_fin.item_conversao_pagar");
    // a user without the right is refused in the action itself
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 0");
    // The screen's permite_cancelar is still 1 at this point; the refusal follows from the
    // employee row alone.
    EXPECT_EQ(CancelaLinha(), "abort");
    EXPECT_EQ(Estado(), inicial);
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 1");
    Linha(0, 901);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "");
    // One bill fewer and nothing else: a bill row has no movement to remove and records no cheque.
    EXPECT_EQ(Estado(), "1001,1002,1003 | 9100:3500.00,9101:800.00 | 1 | 0");
    EXPECT_EQ(Titulo(7005), "- aberto");
}

} // namespace

namespace {

// Runs the exchange dialog through its refusals and then one accepted exchange, all on cheque
// 000555 of movement 9101.
TEST_F(Pagos, ChequeExchange) {
    // A number already used on account 1, the account of movement 9101. It is stored as 000777 and
    // typed below as 777, so the check has to see past leading zeros, just as 00555 must count as
    // the current 000555.
    testdb::Exec("INSERT INTO vorna_fin.cheque_cancelado (id_cheque_cancelado, sequencial_conta_corrente, numero_cheque) "
                 "VALUES (50, 1, '000777')");
    struct Caso {
        // A null mensagem marks the accepted case. It has to stay last: it changes the cheque
        // number, and every refused case expects 000555 to be still in place. The two
        // justifications with "letras" sit on the limit: the one of 15 characters is refused and
        // the one of 16 passes.
        const char *motivo, *numero, *mensagem;
    } casos[] = {
        {"quinze letras!!", "556", "Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!"},
        {"", "556", "Atenção! Prencher a Justificativa para Trocar o Cheque."},
        {"cheque rasurado na emissão", "", "Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque."},
        {"cheque rasurado na emissão", "00555", "Atenção! O Número Novo do Cheque informado é o mesmo Número do "
                                                "Movimento Atual. Verifique!"},
        {"cheque rasurado na emissão", "12,5", "Atenção! O Número Novo do Cheque não é um numero válido. Verifique!"},
        {"cheque rasurado na emissão", "ABC", "Atenção! O Número Novo do Cheque não é um numero válido. Verifique!"},
        {"cheque rasurado na emissão", "777", "Atenção! O Número Novo do Cheque já foi utilizado nesta conta. Verifique!"},
        {"dezesseis letras", "556", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        Linha(9101);
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        ASSERT_TRUE(pagos->b_trocar->Enabled());
        dialogos.ClearMessages();
        bool fechou = false;
        // Runs inside b_trocarClick, while the dialog is modal, so the locals captured by
        // reference are still alive.
        dialogos.OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque *>(f);
            ASSERT_TRUE(d);
            d->mMotivo->SetText(QString::fromUtf8(c.motivo));
            d->eNumeroCheque->SetText(c.numero);
            // A refused OK leaves the click as an EAbort. It is caught here so that the handler
            // can go on to close the dialog.
            try {
                d->B_OK->Click();
            } catch (const data::EAbort &) {
            }
            // Read before the next line may set mrCancel, so that it reports what OK itself did. A
            // refused dialog stays open and has to be closed by hand.
            fechou = d->ModalResult() == mrOk;
            if (!fechou) d->SetModalResult(mrCancel);
        };
        pagos->b_trocarClick(pagos->b_trocar);
        if (c.mensagem) {
            EXPECT_FALSE(fechou);
            ASSERT_FALSE(dialogos.Messages().empty());
            EXPECT_EQ(dialogos.Last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario WHERE "
                                     "sequencial_movimento_bancario = 9101").toString(), "000555");
        } else {
            EXPECT_TRUE(fechou);
            EXPECT_EQ(dialogos.Last().text, "Deseja imprimir o Cheque?");
        }
    }
    EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9101")
                  .toString(),
              "556");
    // What is recorded as cancelled is the old number with the reason given, not the new one. Row
    // 50 is the one seeded above.
    EXPECT_EQ(testdb::Rows("SELECT numero_cheque, valor::text, justificativa FROM vorna_fin.cheque_cancelado WHERE "
                           "id_cheque_cancelado <> 50"),
              (QList<QVariantList>{{"000555", "800.00", "dezesseis letras"}}));
    // a reconciled movement keeps its cheque
    testdb::Exec("UPDATE vorna_fin.movimento_bancario SET situacao = 'C' WHERE sequencial_movimento_bancario = 9101");
    Linha(9101);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    // The refusal has to come from the click itself, so there is no handler to fill in a dialog.
    dialogos.OnModal = nullptr;
    EXPECT_THROW(pagos->b_trocarClick(pagos->b_trocar), data::EAbort);
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("Atenção! Não é possível fazer a troca do Cheque pois o "
                                                      "movimento já está conciliado! Verifique!"));
}

} // namespace

namespace {

// An offset liquidation ('LTP') of transaction 88: title 7001 settled by two
// bills against the receivable 8001.
const char *kCompensacao = R"SQL(
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (32, 'Encontro de contas', 'CD', 1);
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data, valor_baixa_titulo, origem_lancamento) VALUES
  (905, 7001, 32, 600.00, 600.00, DATE '2026-12-22', 600.00, 'LTP'),
  (906, 7001, 32, 400.00, 400.00, DATE '2026-12-22', 400.00, 'LTP');
INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento, sequencial_titulo_pagar,
       id_pagamento_fatura) VALUES (10, 88, 7001, 905), (11, 88, 7001, 906);
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social) VALUES (700, 'Açougue Central Ltda');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, sequencial_especie_titulo,
       numero_titulo, data_emissao, data_vencimento, valor) VALUES (8001, 1, 700, 1, 'DUP-8001', DATE '2026-12-01',
       DATE '2026-12-30', 1000.00);
INSERT INTO vorna_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, data) VALUES (1, 1, DATE '2026-12-22');
INSERT INTO vorna_fin.transacao_receber_pagar (id_transacao_receber_pagar, id_transacao_pagamento, id_transacao_liquidacao)
  VALUES (1, 88, 1);
INSERT INTO vorna_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
       sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES (1, 1, 8001, 1000.00, 1000.00);
INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_bruto, valor_liquido)
  VALUES (1, 8001, 1000.00, 980.00);
INSERT INTO vorna_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_liquidacao,
       sequencial_titulo_receber, id_transacao_titulo_receber, id_recebimento_fatura) VALUES (1, 1, 8001, 1, 1);
)SQL";

// Bills 905 and 906 share transaction 88 and appear as a single row, which is worth 600.00 +
// 400.00 = 1,000.00.
TEST_F(Pagos, OffsetLiquidationDetails) {
    teste::Semeia(QString::fromUtf8(kCompensacao));
    // SetUp loaded the list before these rows existed, so it has to be read again.
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    Linha(0, 88);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    EXPECT_EQ(pagos->Q_Cheque.FieldByName("VALOR").AsCurrency().Cents(), 100000);
    EXPECT_TRUE(pagos->b_DetalheLiquidacao->Visible());
    EXPECT_FALSE(pagos->b_modifica->Enabled());
    EXPECT_FALSE(pagos->SpeedButton4->Enabled());
    dialogos.OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao *>(f);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Q_Detalhe.RecordCount(), 2);   // one row per distinct net amount
        // The net sum is that of the two bills, 600.00 + 400.00. The gross sum is not taken from
        // them, as they too add up to only 1,000.00.
        EXPECT_EQ(d->lblSomaDetalhe->Caption(), QString::fromUtf8("Valor: 3.000,00    Líquido: 1.000,00"));
        EXPECT_EQ(d->Q_Titulo_Compensacao.FieldByName("FAVORECIDO").AsString(), QString::fromUtf8("Açougue Central Ltda"));
        // The receivable's side: 1,000.00 gross and 980.00 net, as in its recebimento_fatura row.
        EXPECT_EQ(d->lblSomaCompensados->Caption(), QString::fromUtf8("Valor: 1.000,00    Líquido: 980,00"));
    };
    pagos->b_DetalheLiquidacaoClick(pagos->b_DetalheLiquidacao);
    // The checks in the handler run only if the dialog opens. Without this count a button that
    // opened nothing would pass.
    EXPECT_EQ(dialogos.ModalFormNames.size(), 1u);
    // a transaction without offset links: empty lists, zero sums
    auto *d = CreateForm<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(nullptr);
    d->Abre(12345);
    EXPECT_EQ(d->Q_Detalhe.RecordCount(), 0);
    EXPECT_EQ(d->lblSomaDetalhe->Caption(), QString::fromUtf8("Valor: 0,00    Líquido: 0,00"));
    d->Free();
}

// Cancelling the offset row undoes the liquidation in one transaction with the
// audit row: the bills, the receipt and the links go, the receivable reopens;
// a failure midway leaves everything and says so.
TEST_F(Pagos, OffsetLiquidationIsCancelledWhole) {
    teste::Semeia(QString::fromUtf8(kCompensacao));
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0");   // 0: the log is written
    // Settles the receivable first, so that its reopening shows as a change from 22/12 to
    // "aberto".
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = DATE '2026-12-22' WHERE sequencial_titulo_receber = 8001");
    // Reads, in order: the bill ids; the counts of offset links, liquidations, settlements,
    // receipts and paid links of transaction 88; the receivable's settlement date; the number of
    // audit rows. The date comes from a subquery without a filter, so titulo_receber must hold
    // exactly one row.
    const auto estado = [] {
        return testdb::Scalar(
                   "SELECT (SELECT string_agg(id_pagamento_fatura::text, ',' ORDER BY id_pagamento_fatura) FROM vorna_fin.pagamento_fatura) "
                   "|| ' | ' || (SELECT count(*) FROM vorna_fin.transacao_receber_pagar) || '/' || (SELECT count(*) FROM "
                   "vorna_fin.transacao_liquidacao) || '/' || (SELECT count(*) FROM vorna_fin.transacao_baixas_efetuadas) "
                   "|| '/' || (SELECT count(*) FROM vorna_fin.recebimento_fatura) || '/' || (SELECT count(*) FROM "
                   "vorna_fin.transacao_pagar_efetuada WHERE id_transacao_pagamento = 88) || ' | ' || (SELECT "
                   "coalesce(to_char(data_baixa, 'DD/MM'), 'aberto') FROM vorna_fin.titulo_receber) || ' | ' || "
                   "(SELECT count(*) FROM vorna.log_vorna WHERE observacao LIKE 'Usuário efetuou cancelamento%')")
            .toString();
    };
    const QString antes = "901,902,905,906 | 1/1/1/1/2 | 22/12 | 0";
    ASSERT_EQ(estado(), antes);
    // an offset with no liquidation behind it: refused
    testdb::Exec("UPDATE vorna_fin.pagamento_fatura SET origem_lancamento = NULL WHERE id_pagamento_fatura IN (905, 906)");
    // Pointing the link at 89 leaves transaction 88 without a liquidation. The row is still
    // listed, but there is nothing behind it to undo.
    testdb::Exec("UPDATE vorna_fin.transacao_receber_pagar SET id_transacao_pagamento = 89");
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    Linha(0, 88);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "abort");
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("ATENÇÃO: Esta baixa não pode ser cancelada por esta tela!"));
    testdb::Exec("UPDATE vorna_fin.transacao_receber_pagar SET id_transacao_pagamento = 88");
    // The link is back on 88 before this comparison. The cleared 'LTP' mark does not show in the
    // text and is restored on the next line.
    EXPECT_EQ(estado(), antes);
    testdb::Exec("UPDATE vorna_fin.pagamento_fatura SET origem_lancamento = 'LTP' WHERE id_pagamento_fatura IN (905, 906)");
    testdb::Exec("CREATE FUNCTION vorna_fin.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                 "'falha simulada'; END $$");
    // The failure is placed on the receipt's delete, in the middle of the chain, so any step done
    // before it must be rolled back too.
    testdb::Exec("CREATE TRIGGER falha BEFORE DELETE ON vorna_fin.recebimento_fatura FOR EACH ROW EXECUTE FUNCTION "
                 "vorna_fin.falha()");
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    Linha(0, 88);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    const QString erro = CancelaLinha();
    EXPECT_TRUE(erro.contains("falha simulada") && erro.endsWith("\r\rOperação cancelada!")) << erro.toStdString();
    EXPECT_EQ(estado(), antes);
    testdb::Exec("DROP TRIGGER falha ON vorna_fin.recebimento_fatura");
    // the same offset as a write-off stores it (no 'LTP' mark) goes the same way
    testdb::Exec("UPDATE vorna_fin.pagamento_fatura SET origem_lancamento = NULL WHERE id_pagamento_fatura IN (905, 906)");
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    Linha(0, 88);
    pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
    dialogos.Answer(mrYes);
    EXPECT_EQ(CancelaLinha(), "");
    // Only the offset's own bills go, 901 and 902 stay, all five counts fall to zero, and one
    // audit row is written.
    EXPECT_EQ(estado(), "901,902 | 0/0/0/0/0 | aberto | 1");
}

} // namespace

namespace {

// These free functions do the work of the list and its buttons for a caller that knows only the
// title. They depend on the global F_Pagamento_Titulo_Novo, as the end of the test shows.
TEST_F(Pagos, OutsideCallerCancelsATitlesPayment) {
    // the bill of 7005 paid on 20/12: found from the 20th, not from a later day
    EXPECT_FALSE(InicializaDados(1, 1, 7005, 0, 0, QDate(2026, 12, 21), "C"));
    ASSERT_TRUE(InicializaDados(1, 1, 7005, 0, 0, QDate(2026, 12, 20), "C"));
    EXPECT_EQ(pagos->Q_Cheque.FieldByName("CHAVE").AsInteger(), 7005);
    dialogos.Answer(mrNo);
    // Unlike the buttons, this call reports a No as false, so the caller can tell that nothing was
    // cancelled.
    EXPECT_FALSE(executarCancelamento(7005));
    EXPECT_EQ(Estado(), inicial);
    dialogos.Answer(mrYes);
    EXPECT_TRUE(executarCancelamento(7005));
    EXPECT_EQ(Titulo(7005), "- aberto");
    // a movement of two titles has a row per title, and is refused as a whole
    ASSERT_TRUE(InicializaDados(1, 1, 7002, 0, 0, QDate(2026, 12, 1), "C"));
    dialogos.Answer(mrYes);
    // 7002 shares movement 9100 with 7001, so even a Yes does not cancel it.
    EXPECT_FALSE(executarCancelamento(7002));
    // without the screen in its variable
    F_Pagamento_Titulo_Novo = nullptr;
    EXPECT_FALSE(InicializaDados(1, 1, 7005, 0, 0, QDate(2026, 12, 1), "C"));
    // Put back so that the global does not stay null for whatever uses it after this test.
    F_Pagamento_Titulo_Novo = tela;
}

} // namespace

namespace {

// Two workstations cancelling at the same moment. Workstation B runs the
// screen's cancellation on a connection of its own inside a transaction it
// keeps open; workstation A then runs its own on the list it had, and B
// commits while A waits for it.
class PagosEmDuasEstacoes : public Pagos {
protected:
    // B's cancellation: the screen on B's connection, the row and title
    // chosen there; back on A's connection, A's list as it was loaded.
    void NaEstacaoB(testdb::Corrida &b, const std::function<void()> &cancela) {
        // B's work goes through the same screen object by swapping the connection under it. The
        // handle must be back on A before the reload. B has not committed yet, so PostgreSQL still
        // shows A the old rows, and A goes on to act on a row that B has already cancelled.
        db->SetHandle(b.B());
        cancela();
        db->SetHandle(conexao);
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    }
    void VaiTitulo(qint64 movimento, qint64 titulo) {
        Linha(movimento);
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        ASSERT_TRUE(pagos->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", titulo));
    }
    // The title button's counterpart of CancelaLinha: empty when the click returned normally,
    // otherwise the error's text.
    QString CancelaTitulo() {
        try {
            pagos->SpeedButton4Click(pagos->SpeedButton4);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(PagosEmDuasEstacoes, EachCancellationSeesWhatTheOtherLeftAndNothingIsCancelledTwice) {
    struct Caso {
        const char *nome;
        bool linha;                 // the row's "C&ancelar" (else the title's)
        // A title of 0 means that the list row itself is chosen, by movement and bill. With a
        // title, the bill number is not used.
        qint64 movimentoB, tituloB, faturaB;
        qint64 movimentoA, tituloA, faturaA;
        const char *erroA;          // part of A's error ("" none)
        const char *estado;
    };
    const Caso casos[] = {
        // one title each of one movement: the second one leaves it without titles, so it goes
        {"one title each", false, 9100, 7002, 0, 9100, 7001, 0, "", "1003 | 9101:800.00 | 2 | 0"},
        {"the same title twice", false, 9100, 7001, 0, 9100, 7001, 0, "não existe mais",
         "1002,1003 | 9100:2000.00,9101:800.00 | 2 | 0"},
        {"the same bill twice", true, 0, 0, 901, 0, 0, 901, "não existe mais",
         "1001,1002,1003 | 9100:3500.00,9101:800.00 | 1 | 0"},
        // a cheque's movement: one justification kept, the movement gone once
        {"the same cheque twice", true, 9101, 0, 0, 9101, 0, 0, "não existe mais", "1001,1002 | 9100:3500.00 | 2 | 1"},
    };
    dialogos.OnModal = [](TCustomForm *f) {   // the cheque's justification
        // The handler sees every modal form, and those without a Memo1 are left alone.
        if (auto *m = dynamic_cast<TMemo *>(f->FindComponent("Memo1"))) {
            m->SetText("Cheque extraviado");
            dynamic_cast<TSpeedButton *>(f->FindComponent("SpeedButton2"))->Click();
        }
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // B really commits in each case, so every round has to rebuild the starting rows.
        testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.transacao_pagar_efetuada");
        testdb::Exec("DELETE FROM vorna_fin.movimento_bancario");
        testdb::Exec("DELETE FROM vorna_fin.cheque_cancelado");
        testdb::Exec("DELETE FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura = 901");
        // Drops everything up to the first semicolon, which is the employee's INSERT: that row is
        // still there and must not be inserted twice. The UPDATE at the end of kPagos finds no
        // bill 901 now, so the next statement inserts it with its date.
        teste::Semeia(QString::fromUtf8(kPagos).section(';', 1));
        testdb::Exec("INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,"
                     " valor_bruto, valor_liquido, data, valor_baixa_titulo) VALUES (901, 7005, 1, 300, 300, DATE '2026-12-20', 300)");
        ASSERT_EQ(Estado(), inicial);
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
        testdb::Corrida b("operador");
        const auto escolhe = [&](qint64 movimento, qint64 titulo, qint64 fatura) {
            if (titulo) {
                VaiTitulo(movimento, titulo);
            } else {
                Linha(movimento, fatura);
                pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
            }
        };
        NaEstacaoB(b, [&] {
            escolhe(c.movimentoB, c.tituloB, c.faturaB);
            EXPECT_EQ(c.linha ? CancelaLinha() : CancelaTitulo(), "");
        });
        escolhe(c.movimentoA, c.tituloA, c.faturaA);
        QString erro;
        // A's press runs while B still holds its transaction, and B commits once A's backend is
        // seen waiting. The result tells whether that wait happened; without checking it, two
        // cancellations that never overlapped would pass as well.
        const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] {
            erro = c.linha ? CancelaLinha() : CancelaTitulo();
        });
        EXPECT_TRUE(b.Erro().empty()) << b.Erro();
        EXPECT_TRUE(esperou);
        if (*c.erroA) {
            EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erroA))) << erro.toStdString();
            // Cancelou must stay false after a failure, as callers would otherwise take the other
            // workstation's cancellation for this one's.
            EXPECT_FALSE(pagos->Cancelou);
        } else {
            EXPECT_EQ(erro, "");
        }
        EXPECT_EQ(Estado(), c.estado);
        // After an error too, A's connection must be out of its transaction, or the next case
        // would start inside it.
        EXPECT_FALSE(pagamentos::Banco()->InTransaction());
    }
}

// Two payments of one title cancelled at once, a bill on one workstation and
// a cheque's part on the other: the title is worked out from what is left.
TEST_F(PagosEmDuasEstacoes, ATitlesPaidAmountFollowsBothCancellations) {
    testdb::Exec("INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,"
                 " valor_bruto, valor_liquido, data, valor_baixa_titulo) VALUES (903, 7003, 1, 100, 100, DATE '2026-12-21', 100)");
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    // 800.00 from the cheque and 100.00 from the new bill.
    ASSERT_EQ(Titulo(7003), "900.00 aberto");
    dialogos.OnModal = [](TCustomForm *f) {   // the cheque's justification
        if (auto *m = dynamic_cast<TMemo *>(f->FindComponent("Memo1"))) {
            m->SetText("Cheque extraviado");
            dynamic_cast<TSpeedButton *>(f->FindComponent("SpeedButton2"))->Click();
        }
    };
    testdb::Corrida b("operador");
    NaEstacaoB(b, [&] {
        Linha(0, 903);
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        EXPECT_EQ(CancelaLinha(), "");
    });
    VaiTitulo(9101, 7003);
    // Starts as a text that is neither success nor a real error, so a press that never ran cannot
    // pass for a clean one.
    QString erro = "?";
    const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] { erro = CancelaTitulo(); });
    EXPECT_TRUE(b.Erro().empty()) << b.Erro();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(erro, "");
    // Nothing paid is left. Had A subtracted its 800.00 from the 900.00 it had loaded, 100.00
    // would remain although bill 903 is gone.
    EXPECT_EQ(Titulo(7003), "- aberto");
    // 7003 was the cheque's only title, so movement 9101 goes as well and the cheque is recorded.
    // Two bills remain because 903 was the third.
    EXPECT_EQ(Estado(), "1001,1002 | 9100:3500.00 | 2 | 1");
}

// A cheque exchanged from two workstations: the second one finds the number
// changed and records nothing; the first one's new number stands.
TEST_F(PagosEmDuasEstacoes, ACheckExchangedElsewhereIsNotExchangedAgain) {
    QString erro;
    const auto troca = [&](const char *numero) {
        erro.clear();
        Linha(9101);
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        // numero is captured by value because the handler stays assigned after troca returns, when
        // the parameter no longer exists.
        dialogos.OnModal = [&, numero](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque *>(f);
            ASSERT_TRUE(d);
            d->mMotivo->SetText("cheque rasurado na emissão");
            d->eNumeroCheque->SetText(numero);
            dialogos.Answer(mrNo);   // no printing
            try {
                d->B_OK->Click();
            } catch (const std::exception &e) {
                // The error is kept here, inside the modal handler, so that the dialog can still
                // be closed and the text checked afterwards.
                erro = QString::fromUtf8(e.what());
            }
            if (d->ModalResult() != mrOk) d->SetModalResult(mrCancel);
        };
        pagos->b_trocarClick(pagos->b_trocar);
    };
    testdb::Corrida b("operador");
    NaEstacaoB(b, [&] {
        troca("556");
        EXPECT_EQ(erro, "");
    });
    // A's list was loaded before B's commit and still shows 000555, so only a check made after the
    // wait can notice the exchange.
    const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] { troca("557"); });
    EXPECT_TRUE(b.Erro().empty()) << b.Erro();
    EXPECT_TRUE(esperou);
    EXPECT_TRUE(erro.contains(QString::fromUtf8("já foi trocado"))) << erro.toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9101")
                  .toString(),
              "556");
    // One record only: the losing exchange must not leave a second entry for the same old number.
    EXPECT_EQ(testdb::Rows("SELECT numero_cheque FROM vorna_fin.cheque_cancelado"), (QList<QVariantList>{{"000555"}}));
}

// The outside caller's cancellation that finds the payment already
// cancelled by another workstation fails with the reason, and so does
// `erp-host cancela-baixa`.
TEST_F(PagosEmDuasEstacoes, TheHostsCancellationThatFoundNothingLeftFails) {
    testdb::Corrida b("operador");
    NaEstacaoB(b, [&] {
        Linha(0, 901);
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        EXPECT_EQ(CancelaLinha(), "");
    });
    QProcess host;
    // The child process inherits the environment and gets two settings on top: the test database
    // as its connection, and Qt's offscreen platform so that it needs no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ERP_DATABASE", testdb::ConnectionString("operador"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    // The host opens a connection of its own, whose backend number the test does not have, so no
    // process id is given here.
    const bool esperou = b.ConfirmaQuandoEsperar(0, [&] {
        // The date is a lower bound, day first: from 1 December on, the bill of the 20th is found.
        host.start(QStringLiteral(ERP_BINARY_DIR) + "/erp-host",
                   {"cancela-baixa", "--titulo", "7005", "--data", "01/12/2026"});
        ASSERT_TRUE(host.waitForFinished(120000));
    });
    EXPECT_TRUE(esperou);
    const QString saida = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_NE(host.exitCode(), 0) << saida.toStdString();
    // The colon matters: the refusal checked next also contains the word "cancelada".
    EXPECT_FALSE(saida.contains("cancelada:")) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("não foi cancelada"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("não existe mais"))) << saida.toStdString();
    // The title is open through B's cancellation, which stands although the host reported a
    // failure.
    EXPECT_EQ(Titulo(7005), "- aberto");
}

} // namespace
