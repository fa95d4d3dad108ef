// The reversal of a paid title's payment from the paid list and its undoing
// from the reversal tab: what leaves the payment rows, the titles, the
// movements and the balances, and that an undo puts back exactly what was.
#include "PagamentoTeste.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"

using namespace ui;

namespace {

// A transfer paying 7001 and 7002 in full, a cheque paying part of 7003 and
// the rest of 7005 (which a bill paid 300,00 of); histories to reverse with.
const char *kEstornos = R"SQL(
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) VALUES (1, 'Operador', 'OPERADOR', 1);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('EXT', 'Extrato', 'M');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie, gera_credito_indefinido, gerar_movimento_bancario, transferencia,
       transferencia_automatica, gera_movimento_contrapartida) VALUES
  (40, 'Estorno de pagamento', 'DEP', 0, 0, 0, 0, 0, 0),
  (41, 'Estorno demonstrativo', 'EXT', 1, 0, 0, 0, 0, 0),
  (42, 'Gera movimento', 'DEP', 1, 0, 1, 0, 0, 0),
  (43, 'Transferência manual', 'DEP', 1, 0, 0, 1, 0, 0),
  (44, 'Transferência automática', 'DEP', 1, 0, 0, 0, 1, 0),
  (45, 'Contrapartida', 'DEP', 1, 0, 0, 0, 0, 1),
  (46, 'Crédito indefinido', 'DEP', 1, 1, 1, 0, 0, 1);
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao, codigo_empresa) VALUES
  (9100, 1, DATE '2026-12-20', 10, 'DEB', 'D', 3500.00, 'PAG', 'TED-1', NULL, 'L', 1),
  (9101, 1, DATE '2026-12-21', 10, 'CHE', 'D', 1300.00, 'PAG', '000555', 'Transportes Pantanal S.A.', 'L', 1);
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, acrescimo1, desconto1, valor_liquido, valor_baixa_titulo, conta_acrescimo1,
       moeda_pagamento, valor_cotacao, numero_recibo, observacao, usuario, data_criacao) VALUES
  (1001, 7001, 9100, 1, DATE '2026-12-20', 1500.00, 0, 0, 1500.00, 1500.00, NULL, 1, 1, 'R-1', 'Pago', 'OPERADOR', TIMESTAMP '2026-12-20 10:00'),
  (1002, 7002, 9100, 1, DATE '2026-12-20', 2000.00, 0, 0, 2000.00, 2000.00, NULL, 1, 1, NULL, NULL, 'OPERADOR', TIMESTAMP '2026-12-20 10:00'),
  (1003, 7003, 9101, 1, DATE '2026-12-21', 780.00, 40.00, 20.00, 800.00, 780.00, 9001, 1, 1, NULL, 'Parte', 'OPERADOR', TIMESTAMP '2026-12-21 09:00'),
  (1004, 7005, 9101, 1, DATE '2026-12-21', 500.00, 0, 0, 500.00, 500.00, NULL, 1, 1, NULL, NULL, 'OPERADOR', TIMESTAMP '2026-12-21 09:00');
UPDATE vorna_fin.pagamento_fatura SET data = DATE '2026-12-20' WHERE id_pagamento_fatura = 901;
)SQL";

// The fixture opens the payment screen with two extra movements and fetches its paid list and its
// reversal tab. A test picks a movement and title with Vai, reverses it through Estorna, and
// compares the text that Foto gives before and after. Undoing goes through the controls of the
// reversal tab. The three share the fixture's database and its scripted dialogs, so each answer
// has to be given before the click that asks the question.
class Estorno : public teste::PagamentoTeste {
protected:
    // The base SetUp must come first, since it supplies the screen that the two panels are taken
    // from. The rows are inserted before the list is run, otherwise movements 9100 and 9101 would
    // not be in it.
    void SetUp() override {
        PagamentoTeste::SetUp();
        teste::Semeia(QString::fromUtf8(kEstornos));
        tela->permite_cancelar = 1;
        pagos = PagosDaTela(tela);
        estornos = EstornosDaTela(tela);
        ASSERT_TRUE(pagos && estornos);
        // The payments are dated 20 and 21 December, so the whole month takes in both movements.
        // Tests that call Vai rely on this range staying as it is.
        pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
        pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    }
    // Must run before Estorna, which acts on the rows selected here. The ASSERT macros need a void
    // function and leave only this one, so a test goes on after a failed Locate.
    void Vai(qint64 movimento, qint64 titulo) {
        ASSERT_TRUE(pagos->Q_Cheque.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento));
        // The scroll handler is called by hand to load the titles of the movement just found.
        // Without it the next Locate could search the titles of another movement.
        pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
        ASSERT_TRUE(pagos->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", titulo));
    }
    // The tests fill this by position, so the order of the fields matters: {"41", "", QDate(2026,
    // 12, 27)} is history 41, no typed species, the 27th, and the answer Yes by default. An empty
    // {} takes history 40 on the 26th.
    struct Pedido {
        QString historico = "40";
        QString especie;   // typed over the history's, when given
        // Later than both payments, the 20th and the 21st, so the default passes the check that
        // refuses a reversal dated before the payment.
        QDate data = QDate(2026, 12, 26);
        int resposta = mrYes;
    };
    // "Estorna&r" with the dialog filled as given; the messages shown, and
    // whether the dialog ended with OK.
    bool Estorna(const Pedido &p) {
        // Stays false when the dialog never opens or turns out to be another form, so both count
        // as a reversal that did not happen.
        bool ok = false;
        dialogos.ClearMessages();
        // The dialog is modal, so it is filled from this handler while the click on b_estornar
        // further down is still running. Nothing here executes until that click.
        dialogos.OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Estornar *>(f);
            ASSERT_TRUE(d);
            d->cxDateEdit1->SetDate(p.data);
            d->NumEdit1->SetText(p.historico);
            // EAbort is caught first and leaves erro empty: the user saw a message and the action
            // stopped. Other exceptions have their text kept in erro, which lets a test tell a
            // message shown from an error raised.
            try {
                // Leaving the history field looks the history up and brings its species. It has to
                // come before the species is typed, or the typed one would be overwritten.
                d->NumEdit1Exit(d->NumEdit1);
                if (!p.especie.isEmpty()) d->EdtEspecie->SetText(p.especie);
                // Given before the OK click, because the confirmation is asked inside that click.
                dialogos.Answer(p.resposta);
                d->B_OKClick(d->B_OK);
            } catch (const data::EAbort &) {
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
            ok = d->ModalResult() == mrOk;
        };
        // Cleared before the click so that the error of an earlier call in the same test is not
        // taken for this one's.
        erro.clear();
        try {
            pagos->b_estornar->Click();
        } catch (const data::EAbort &) {
        }
        return ok;
    }
    // Everything a reversal touches, as text.
    static QString Foto() {
        // string_agg skips NULL values, so without the coalesce an open title would drop out of
        // the text; with it, 7001 reads "7001:-:aberto" after its reversal. A section with no rows
        // at all would make the whole text NULL, so a snapshot needs at least one payment row and
        // one balance other than zero. Days with a zero balance are left out and make no
        // difference between two snapshots.
        return testdb::Scalar(
                   "SELECT (SELECT string_agg(row(p.*)::text, ';' ORDER BY sequencial_pagamento_titulo) FROM vorna_fin.pagamento_titulo p)"
                   " || ' | ' || (SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(valor_pago::text, '-') || ':' ||"
                   " coalesce(data_baixa::text, 'aberto'), ',' ORDER BY sequencial_titulo_pagar) FROM vorna_fin.titulo_pagar)"
                   " || ' | ' || (SELECT string_agg(sequencial_movimento_bancario || ':' || tipo || valor, ',' ORDER BY sequencial_movimento_bancario)"
                   " FROM vorna_fin.movimento_bancario)"
                   " || ' | ' || (SELECT string_agg(data || ':' || saldo_dia, ',' ORDER BY data) FROM vorna_fin.saldo_conta"
                   " WHERE saldo_dia <> 0)"
                   " || ' | ' || (SELECT count(*) FROM vorna_fin.estorno_pagamento) || '/' ||"
                   " (SELECT count(*) FROM vorna_fin.estorno_pagamento_titulo)")
            .toString();
    }
    // Adds up the days of account 1. This works because saldo_dia holds the net of its own day and
    // not a running balance: one credit of 1500.00 raises the sum by exactly 1500.00.
    static QString Saldo() {
        return testdb::Scalar("SELECT sum(saldo_dia)::text FROM vorna_fin.saldo_conta WHERE sequencial_conta_corrente = 1")
            .toString();
    }
    TPagamentoPagos *pagos = nullptr;
    TPagamentoEstornos *estornos = nullptr;
    // Text of the last exception other than EAbort raised inside the dialog; empty when the dialog
    // ended normally or only showed a message.
    QString erro;
};

// Movement 9100 of 3500.00 pays 7001 with 1500.00 and 7002 with 2000.00. Reversing 7001 alone must
// split the two, which the cheque in the next test does not allow.
TEST_F(Estorno, MovementPaymentReversedAndUndoneExactly) {
    const QString antes = Foto();
    const QString saldoAntes = Saldo();
    Vai(9100, 7001);
    EXPECT_TRUE(Estorna({}));
    EXPECT_EQ(erro, "");
    // Comparing the whole list also proves that no second message was shown. A cheque asks a
    // different question, in the plural.
    EXPECT_EQ(dialogos.Texts(), QStringList{"Deseja estornar o pagamento do título ?"});
    // only this title's payment went; the title is open, the other stays settled
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_pagamento_titulo::text, ',' ORDER BY sequencial_pagamento_titulo) FROM "
                             "vorna_fin.pagamento_titulo").toString(),
              "1002,1003,1004");
    // Titulo gives the amount paid and the settling date as one text; "- aberto" stands for
    // nothing paid and no date.
    EXPECT_EQ(Titulo(7001), "- aberto");
    EXPECT_EQ(Titulo(7002), "2000.00 20/12/2026");
    // the counter-entry credits the net amount back on the reversal day
    EXPECT_EQ(testdb::Scalar("SELECT m.data || ' ' || m.tipo || ' ' || m.valor || ' ' || m.codigo_historico || ' ' ||"
                             " m.codigo_especie_movimento || ' ' || m.documento FROM vorna_fin.estorno_pagamento e JOIN"
                             " vorna_fin.movimento_bancario m ON m.sequencial_movimento_bancario = e.id_movimento_gerado"
                             " WHERE e.id_movimento_estornado = 9100").toString(),
              "2026-12-26 C 1500.00 40 DEP TED-1");
    // The sum is formatted with two decimals because it is compared as text with a numeric from
    // the database.
    EXPECT_EQ(Saldo(), QString::number(saldoAntes.toDouble() + 1500, 'f', 2));
    // the reversed movement keeps its amount: its payments and its reversals
    EXPECT_EQ(testdb::Scalar("SELECT valor::text FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9100")
                  .toString(),
              "3500.00");
    // before the reversal's day the payment still counts
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_pagar.valor_baixado(7001, DATE '2026-12-22')::text").toString(), "1500.00");
    // From the reversal's own day on, the title counts as unpaid: 1500.00 on the 22nd, 0 on the
    // 26th. Payment row 1001 is already deleted here, so the amount for the earlier date has to
    // come from what the reversal recorded.
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_pagar.valor_baixado(7001, DATE '2026-12-26')::text").toString(), "0");
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_pagar.valor_baixado(7001)::text").toString(), "0");
    // the paid list still shows the movement with the other title only
    Vai(9100, 7002);
    EXPECT_EQ(pagos->Q_Titulo.RecordCount(), 1);

    // the reversal tab lists it with its title; undo puts back what was there
    estornos->Edt_DataInicial->SetDate(QDate(2026, 12, 26));
    // The range is the 26th alone. The payment's day, the 20th, is outside it, so the row found
    // next shows that the tab filters by the day of the reversal.
    estornos->Edt_DataFinal->SetDate(QDate(2026, 12, 26));
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    ASSERT_EQ(estornos->Qr_Estorno.RecordCount(), 1);
    EXPECT_TRUE(estornos->SpdB_DesfazerBaixa->Enabled());
    // Compared in cents: 1500.00 is 150000.
    EXPECT_EQ(estornos->Qr_Estorno.FieldByName("VALOR").AsCurrency().Cents(), 150000);
    EXPECT_EQ(estornos->Qr_TitulosEstornos.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 7001);
    EXPECT_EQ(estornos->lblRodape->Caption(), QString::fromUtf8("Quantidade: 1    Bruto: 1.500,00    Acréscimo: 0,00    "
                                                                "Desconto: 0,00    Líquido: 1.500,00"));
    // Read before the undo, because the row leaves the list with it and the question quotes this
    // key.
    const QString gerado = estornos->Qr_Estorno.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString();
    dialogos.ClearMessages();
    // No comes first: the question must be asked and the title must stay open. Only then does the
    // same click with Yes undo the reversal.
    dialogos.Answer(mrNo);
    estornos->SpdB_DesfazerBaixaClick(estornos->SpdB_DesfazerBaixa);
    EXPECT_EQ(dialogos.Last().text, "Deseja desfazer o estorno da baixa para a chave " + gerado + " ?");
    EXPECT_EQ(Titulo(7001), "- aberto");
    dialogos.Answer(mrYes);
    estornos->SpdB_DesfazerBaixaClick(estornos->SpdB_DesfazerBaixa);
    // Equal text means that payment row 1001 is back with the same key and the same columns, the
    // counter-entry is gone and the counts of reversals are what they were.
    EXPECT_EQ(Foto(), antes);
    EXPECT_EQ(Saldo(), saldoAntes);
    EXPECT_EQ(estornos->Qr_Estorno.RecordCount(), 0);
    // With the list empty there is nothing to undo, so the button goes off again after having been
    // on for the single row.
    EXPECT_FALSE(estornos->SpdB_DesfazerBaixa->Enabled());
}

TEST_F(Estorno, ChequeReversesEveryTitleItPaidAndPartlyPaidTitlesKeepTheRest) {
    const QString antes = Foto();
    Vai(9101, 7003);
    // Only 7003 is selected, yet both titles of the cheque are reversed. The empty species leaves
    // the one that history 41 brings, EXT, whose type M is accepted as demonstrative.
    EXPECT_TRUE(Estorna({"41", "", QDate(2026, 12, 27)}));
    EXPECT_EQ(erro, "");
    EXPECT_EQ(dialogos.Texts(),
              QStringList{QString::fromUtf8("Este pagamento esta vinculado a um cheque e assim todos Títulos ligados ao "
                                            "mesmo serão estornados. Deseja estornar os pagamentos?")});
    // Rows 1003 and 1004 must both be gone, although the user picked one title.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_titulo WHERE sequencial_movimento_bancario = 9101")
                  .toInt(),
              0);
    EXPECT_EQ(Titulo(7003), "- aberto");
    EXPECT_EQ(Titulo(7005), "300.00 aberto");   // the bill's part stays paid
    // One counter-entry covers the whole cheque, 800.00 plus 500.00, instead of one for each
    // title.
    EXPECT_EQ(testdb::Scalar("SELECT m.valor || ' ' || m.codigo_especie_movimento FROM vorna_fin.estorno_pagamento e JOIN"
                             " vorna_fin.movimento_bancario m ON m.sequencial_movimento_bancario = e.id_movimento_gerado")
                  .toString(),
              "1300.00 EXT");
    // the copy keeps the accounts, additions and discounts for the undo
    EXPECT_EQ(testdb::Scalar("SELECT acrescimo1 || '/' || desconto1 || '/' || conta_acrescimo1 || '/' || valor_baixa_titulo"
                             " || '/' || data_pagamento || '/' || data FROM vorna_fin.estorno_pagamento_titulo WHERE"
                             " sequencial_titulo_pagar = 7003").toString(),
              "40.00/20.00/9001/780.00/2026-12-21/2026-12-27");
    // the movement no longer lists: no title payment left
    EXPECT_FALSE(pagos->Q_Cheque.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 9101));

    // Here the range is wide, since the reversal is dated the 27th and the payment the 21st.
    estornos->Edt_DataInicial->SetDate(QDate(2026, 12, 1));
    estornos->Edt_DataFinal->SetDate(QDate(2026, 12, 31));
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    ASSERT_EQ(estornos->Qr_Estorno.RecordCount(), 1);
    // One movement in the upper list, two titles below it; undoing that single row must restore
    // both.
    EXPECT_EQ(estornos->Qr_TitulosEstornos.RecordCount(), 2);
    dialogos.Answer(mrYes);
    estornos->SpdB_DesfazerBaixaClick(estornos->SpdB_DesfazerBaixa);
    EXPECT_EQ(Foto(), antes);
}

// Reversed by one user and undone by another, the titles, their payment
// rows, the bills, the movements and the balances are row for row what they
// were; the settling user of each title too, not the one who undid.
TEST_F(Estorno, ReversalsUndoneGiveBackEveryColumnOfTheTitlesAndTheirPayments) {
    // A third name, different from the user who reverses and the one who undoes. If the undo wrote
    // the current user into the title, the final comparison would show it.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET usuario_baixa = 'FULANO' WHERE data_baixa IS NOT NULL");
    // Stricter than Foto: whole rows of titles, payments, bills and movements, so a column that
    // the undo forgets shows up here. Balance rows count only when they have a credit or a debit,
    // so a day left with zeros is not a difference.
    const auto linhas = [] {
        return testdb::Scalar(
                   "SELECT (SELECT string_agg(row(t.*)::text, ';' ORDER BY sequencial_titulo_pagar) FROM vorna_fin.titulo_pagar t)"
                   " || ' | ' || (SELECT string_agg(row(p.*)::text, ';' ORDER BY sequencial_pagamento_titulo)"
                   " FROM vorna_fin.pagamento_titulo p)"
                   " || ' | ' || (SELECT string_agg(row(f.*)::text, ';' ORDER BY id_pagamento_fatura) FROM vorna_fin.pagamento_fatura f)"
                   " || ' | ' || (SELECT string_agg(row(m.*)::text, ';' ORDER BY sequencial_movimento_bancario)"
                   " FROM vorna_fin.movimento_bancario m)"
                   " || ' | ' || (SELECT string_agg(row(s.*)::text, ';' ORDER BY sequencial_conta_corrente, data)"
                   " FROM vorna_fin.saldo_conta s WHERE valor_credito <> 0 OR valor_debito <> 0)")
            .toString();
    };
    const QString antes = linhas();
    // Makes sure that the marked user is really in the snapshot. Without a settled title the
    // update would change nothing and the test would prove less than it claims.
    ASSERT_TRUE(antes.contains("FULANO"));
    Vai(9100, 7001);
    ASSERT_TRUE(Estorna({}));
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    Vai(9101, 7003);
    ASSERT_TRUE(Estorna({"41", "", QDate(2026, 12, 27)}));
    EXPECT_EQ(erro, "");
    // The state between the two steps: only the bill's 300.00 is left on 7005, so the equality at
    // the end comes from the undo and not from a reversal that did nothing.
    EXPECT_EQ(Titulo(7005), "300.00 aberto");
    estornos->Edt_DataInicial->SetDate(QDate(2026, 12, 1));
    estornos->Edt_DataFinal->SetDate(QDate(2026, 12, 31));
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    ASSERT_EQ(estornos->Qr_Estorno.RecordCount(), 2);
    // undone by another user
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao)"
                 " VALUES (2, 'Conferente', 'VORNA', 1)");
    PGconn *outro = testdb::Connect("vorna");
    // The screen's database object now works through the second connection. The employee VORNA was
    // inserted just before with the right to reverse, which the database checks for the user at
    // work.
    db->SetHandle(outro);
    // Two reversals are listed. Each undo refreshes the list and leaves the cursor on a remaining
    // row, so the same click serves for both.
    for (int i = 0; i < 2; ++i) {
        dialogos.Answer(mrYes);
        estornos->SpdB_DesfazerBaixaClick(estornos->SpdB_DesfazerBaixa);
    }
    // The first handle goes back before the second is closed; PQfinish frees the connection, and
    // the database object would otherwise hold a dead pointer.
    db->SetHandle(conexao);
    PQfinish(outro);
    EXPECT_EQ(estornos->Qr_Estorno.RecordCount(), 0);
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.estorno_pagamento").toInt(), 0);
}

// The cases run one after another on the same data, which works only because each must leave the
// data untouched; the snapshot is compared after every one.
TEST_F(Estorno, RefusalsLeaveEverythingAsItWas) {
    const QString antes = Foto();
    // History 10 appears twice to separate two checks. Alone it brings species DEB and the species
    // is refused; with DEP typed over it the species passes and the history itself is refused.
    // History 46 has two forbidden flags, and only the message of the first must appear.
    struct Caso {
        const char *nome;
        Pedido pedido;
        const char *mensagem;   // the last message shown, or the error raised
        bool fecha;             // the dialog ends with OK
    } casos[] = {
        {"no history", {"0"}, "Histórico não cadastrado! Por favor Verifique.", false},
        {"unknown history", {"999"}, "Histórico não cadastrado !", false},
        {"debit history", {"10", "DEP"}, "O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique.", false},
        {"generates a movement", {"42"},
         "O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique.", false},
        {"manual transfer", {"43"}, "O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique.",
         false},
        {"automatic transfer", {"44"},
         "O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique.", false},
        {"counterpart", {"45"}, "O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique.", false},
        {"first flag only", {"46"},
         "O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique.", false},
        {"debit species of the history", {"10"}, "Espécie DEB não é do tipo \"Crédito\" ou \"Demonstrativo\"!", false},
        {"debit species typed", {"41", "DEB"}, "Espécie DEB não é do tipo \"Crédito\" ou \"Demonstrativo\"!", false},
        {"unknown species", {"41", "XYZ"}, "Espécie XYZ não cadastrada!", false},
        {"before the payment", {"40", "", QDate(2026, 12, 19)},
         "A data do estorno (19/12/2026) não pode ser anterior à data do pagamento (20/12/2026)!\r\rOperação cancelada!",
         false},
        {"answered No", {"40", "", QDate(2026, 12, 26), mrNo}, "Deseja estornar o pagamento do título ?", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Selected again for each case, so that no case depends on where the previous one left the
        // lists.
        Vai(9100, 7001);
        EXPECT_EQ(Estorna(c.pedido), c.fecha);
        // A refusal is either an error raised or a message shown. The error wins when there is
        // one; with neither, the text is empty and the check fails. Only the end is compared, so a
        // prefix before the refusal's text does not matter.
        const QString visto = erro.isEmpty() && !dialogos.Messages().empty() ? dialogos.Last().text : erro;
        EXPECT_TRUE(visto.endsWith(QString::fromUtf8(c.mensagem))) << visto.toStdString();
        EXPECT_EQ(Foto(), antes);
        // A refusal that left a transaction open would carry it into the next case and into
        // whatever the user does next.
        EXPECT_FALSE(pagamentos::Banco()->InTransaction());
    }
    // without the right nothing opens
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 0");
    Vai(9100, 7001);
    dialogos.ClearMessages();
    // The right is checked before the dialog, so any form that opens here is a failure. SetUp's
    // permite_cancelar was not changed, so the refusal comes from the employee's row.
    dialogos.OnModal = [](TCustomForm *) { ADD_FAILURE() << "dialog opened"; };
    teste::Clica(pagos->b_estornar);
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("Usuário sem permissão para estornar baixas!"));
    // nor does the database reverse for such a user
    data::TQuery q;
    // Calls the database function directly, past the screen. The movement, title, amount and
    // payment key are those of a real payment, which leaves the missing right as the reason to
    // refuse.
    q.SetSQLText("SELECT pkg_titulo_pagar.estornar_pagamento(9100, 7001, DATE '2026-12-26', 40, 1500, 1001, 'DEP')");
    EXPECT_THROW(q.Open(), std::exception);
    EXPECT_EQ(Foto(), antes);
}

// Two situations on the same data: a reversal that breaks in the middle, and an undo that comes
// after the title was paid again. The first must leave no trace, because the second starts from
// the seeded state.
TEST_F(Estorno, FailureMidwayRollsBackAndUndoOfATitlePaidAgainIsRefused) {
    const QString antes = Foto();
    // the copy of the second title fails: the first one's copy, the payment
    // rows and the counter-entry go back with it
    testdb::Exec("CREATE FUNCTION vorna_fin.falha_copia() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 " IF NEW.sequencial_titulo_pagar = 7005 THEN RAISE EXCEPTION 'disco cheio'; END IF; RETURN NEW; END $$");
    // The trigger lets the copy of 7003 through and raises on 7005, so the failure comes after
    // part of the work is written.
    testdb::Exec("CREATE TRIGGER falha_copia BEFORE INSERT ON vorna_fin.estorno_pagamento_titulo FOR EACH ROW"
                 " EXECUTE FUNCTION vorna_fin.falha_copia()");
    Vai(9101, 7003);
    EXPECT_FALSE(Estorna({}));
    // The database's own text must reach the user, followed by the notice that the operation was
    // cancelled.
    EXPECT_TRUE(erro.contains("disco cheio")) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QString::fromUtf8("Operação cancelada!")));
    EXPECT_EQ(Foto(), antes);
    EXPECT_FALSE(pagamentos::Banco()->InTransaction());
    testdb::Exec("DROP TRIGGER falha_copia ON vorna_fin.estorno_pagamento_titulo");

    // reversed, then the title paid again in full: the undo would pay it twice
    Vai(9100, 7001);
    ASSERT_TRUE(Estorna({}));
    estornos->Edt_DataInicial->SetDate(QDate(2026, 12, 26));
    estornos->Edt_DataFinal->SetDate(QDate(2026, 12, 26));
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    ASSERT_EQ(estornos->Qr_Estorno.RecordCount(), 1);
    testdb::Exec("INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,"
                 " data, valor_bruto, valor_liquido, valor_baixa_titulo) VALUES (950, 7001, 1, DATE '2026-12-26', 1500, 1500, 1500)");
    // A second baseline, taken after the new payment: the refused undo must keep this state and
    // not the one before the reversal.
    const QString pagoDeNovo = Foto();
    dialogos.Answer(mrYes);
    try {
        estornos->SpdB_DesfazerBaixaClick(estornos->SpdB_DesfazerBaixa);
        // Reached only when the undo raised nothing, which would leave 7001 paid twice.
        ADD_FAILURE() << "undone";
    } catch (const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        // The screen puts its heading before the database's reason, and the reason names the title
        // by its number, so the user knows which one blocks the undo.
        EXPECT_TRUE(m.startsWith("Ocorreu o erro no processo de desfazer o estorno\r")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8("O título NF-1 foi pago novamente."))) << m.toStdString();
    }
    EXPECT_EQ(Foto(), pagoDeNovo);
    EXPECT_EQ(Titulo(7001), "1500.00 26/12/2026");
    // a title paid again by a movement leaves the reversal list
    testdb::Exec("DELETE FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura = 950");
    // The new row pays only 100.00 of the 1500.00; a partial payment through a movement is enough
    // to take the reversal off the list.
    testdb::Exec("INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
                 " sequencial_movimento_bancario, codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES"
                 " (1010, 7001, 9100, 1, DATE '2026-12-26', 100, 100)");
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    EXPECT_EQ(estornos->Qr_Estorno.RecordCount(), 0);

    // inverted dates: the message, and an empty list
    testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 1010");
    // The final date is still the 26th from above, so the 27th inverts the range. Row 1010 was
    // deleted first, so the list is empty because of the dates and not because of that payment.
    estornos->Edt_DataInicial->SetDate(QDate(2026, 12, 27));
    dialogos.ClearMessages();
    estornos->SpB_BaixasEstornadasClick(estornos->SpB_BaixasEstornadas);
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("Data Inicial não pode ser maior que Data Final !"));
    EXPECT_EQ(estornos->Qr_Estorno.RecordCount(), 0);
    // entering the tab looks at today
    tela->PageControl1->SetActivePage(estornos->TabBaixasEstornadas);
    // The handler is called by hand in case setting the page from code does not fire it; the check
    // lets the test run if none is assigned.
    if (tela->PageControl1->OnChange) tela->PageControl1->OnChange(tela->PageControl1);
    // Today is the server's date, so a workstation with a wrong clock still opens on the right
    // day.
    EXPECT_EQ(estornos->Edt_DataInicial->Date(), DataServidor().date());
}

} // namespace
