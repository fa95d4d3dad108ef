// The bank movements list with its balances, the movement detail's rules and
// the manual transfer between accounts.
#include "TesourariaTeste.h"

#include "payments/U_Movimento_Bancario_Detalhe_Novo.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "payments/U_Transferencia_Manual.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace ui;

namespace {

// Accounts: 1 '1002003' reais, 2 '5550001' dollars (company 1), 3 '1002003'
// again in company 1 (a number shared by two accounts), 4 '7770001' reais of
// company 2. The day of the tests is 20/12/2026.
const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj) VALUES
  (1, 'Frigorífico Teste Ltda', 'Matriz', '12457836000107'), (2, 'Filial Norte Ltda', 'Norte', '11222333000181');
UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, plano_contas_unificado = 0;
INSERT INTO vorna_fin.indice (codigo_indice, descricao) VALUES (1, 'Real'), (2, 'Dólar');
INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES (2, DATE '2026-12-01', 5.00);
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa'), (341, 'Itaú');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 104, '0567', 'Centro'), (2, 341, '1500', 'Câmbio');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      nome, codigo_indice, ativa) VALUES
  (1, 1, 1, '1002003', 'Caixa - Movimento', 1, 'S'), (2, 2, 1, '5550001', 'Itaú - Dólar', 2, 'S'),
  (3, 2, 1, '1002003', 'Itaú - Mesmo número', 1, 'S'), (4, 1, 2, '7770001', 'Caixa - Norte', 1, 'S');
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, forma_saldo_sem_cheque_pre) VALUES (1, 1, 'V');
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, compensacao) VALUES
  ('DEB', 'Débito', 'D', 0), ('CHE', 'Cheque', 'D', 1), ('DEP', 'Depósito', 'C', 0), ('DEV', 'Demonstrativo', 'D', 0),
  ('TRF', 'Transferência', 'D', 0);
INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, permite_movimento_bancario) VALUES
  (100, 'Tarifas', 1, 1, 1), (101, 'Encerrado', 0, 1, 1), (102, 'Só compras', 1, 0, 1), (103, 'Sem banco', 1, 1, 0);
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (500, 'Administração', 1), (501, 'Desativado', 0), (502, 'Abate', 1);
INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (100, 1, 500), (100, 1, 501);
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie, codigo_empenho, codigo_objeto_custo, permite_alterar_empenho,
       permite_alterar_objeto_custo, objeto_custo_obrigatorio, transferencia) VALUES
  (10, 'Tarifa bancária', 'DEB', 1, 100, NULL, 1, 1, 0, 0),
  (11, 'Cheque emitido', 'CHE', 0, NULL, NULL, 1, 1, 0, 0),
  (21, 'Depósito', 'DEP', 1, NULL, NULL, 1, 1, 0, 0),
  (30, 'Transferência entre contas', 'TRF', 0, NULL, NULL, 1, 1, 0, 1),
  (40, 'Rateio obrigatório', 'DEB', 1, NULL, NULL, 1, 1, 1, 0),
  (41, 'Tarifa administrativa', 'DEB', 1, 100, 500, 1, 0, 0, 0),
  (50, 'Demonstrativo', 'DEV', 1, NULL, NULL, 1, 1, 0, 0);
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, alterar_movimento_bancario,
                                  permite_alterar_conta_bancario) VALUES (1, 'Operador', 'operador', 0, 0);
-- the day before: a deposit and four cheques
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
       codigo_historico, codigo_especie_movimento, tipo, valor, origem, documento, situacao, data_conciliacao,
       data_vencimento, data_criacao) VALUES
  (9001, 1, DATE '2026-12-19', 21, 'DEP', 'C', 1000.00, 'B', 'DEP-1', 'L', NULL, NULL, TIMESTAMP '2026-12-19 08:00'),
  (9002, 1, DATE '2026-12-18', 11, 'CHE', 'D', 200.00, 'P', '000123', 'L', NULL, DATE '2026-12-25', TIMESTAMP '2026-12-18 09:00'),
  (9003, 1, DATE '2026-12-19', 11, 'CHE', 'D', 300.00, 'P', '000124', 'L', NULL, DATE '2026-12-19', TIMESTAMP '2026-12-19 09:00'),
  (9004, 1, DATE '2026-12-17', 11, 'CHE', 'D', 50.00, 'P', '000125', 'L', NULL, NULL, TIMESTAMP '2026-12-17 09:00'),
  (9005, 1, DATE '2026-12-15', 11, 'CHE', 'D', 80.00, 'P', '000126', 'C', DATE '2026-12-20', NULL, TIMESTAMP '2026-12-15 09:00'),
-- the day: a fee, a deposit, a demonstrative entry, a reconciled cheque without its date and a row without history
  (9010, 1, DATE '2026-12-20', 10, 'DEB', 'D', 100.00, 'B', 'TAR', 'L', NULL, NULL, TIMESTAMP '2026-12-20 08:00'),
  (9011, 1, DATE '2026-12-20', 21, 'DEP', 'C', 500.00, 'O', 'DEP-2', 'L', NULL, NULL, TIMESTAMP '2026-12-20 09:00'),
  (9012, 1, DATE '2026-12-20', 50, 'DEV', 'D', 0.00, 'B', 'DEMO', 'L', NULL, NULL, TIMESTAMP '2026-12-20 10:00'),
  (9013, 1, DATE '2026-12-20', 11, 'CHE', 'D', 0.00, 'P', '000127', 'C', NULL, DATE '2026-12-20', TIMESTAMP '2026-12-20 11:00'),
  (9014, 1, DATE '2026-12-20', 99, 'DEB', 'D', 0.00, 'B', 'ÓRFÃO', 'L', NULL, NULL, TIMESTAMP '2026-12-20 12:00');
INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, data) VALUES (1, 9004, DATE '2026-12-19');
INSERT INTO vorna_fin.conciliacao (id_conciliacao, sequencial_movimento_bancario, data) VALUES (1, 9013, DATE '2026-12-21');
SELECT setval('vorna_fin.sq_movimento_bancario', 20000);
)SQL";

// The list form is reached both through lista and through the global F_Movimento_Bancario_Novo,
// and TearDown frees it through the global. A test that frees the form itself must therefore also
// set the global to null, or it would be freed twice.
class MovimentoBancario : public tesouraria::Sessao {
protected:
    // The world is stored before the form is created and shown, so whatever the form reads while
    // opening is already there. Rights or settings changed later by a test have to be read again,
    // as the calls of AbreDireitos do.
    void SetUp() override {
        Abre(kMundo);
        lista = CreateForm<TF_Movimento_Bancario_Novo>(nullptr);
        F_Movimento_Bancario_Novo = lista;
        lista->Show();
    }
    void TearDown() override {
        if (F_Movimento_Bancario_Novo) F_Movimento_Bancario_Novo->Free();
        Sessao::TearDown();
    }
    // Types an account number and runs the exit handler, which looks the account up and sets
    // seq_conta. A number shared by two accounts opens the lookup, so dlg.OnModal must be ready
    // before calling this with "1002003"; "5550001" needs no handler.
    void Conta(const QString &numero) {
        lista->Edit2->SetText(numero);
        lista->Edit2Exit(lista->Edit2);
    }
    // Setting the date does not stand for leaving the field, so the exit handler is called as
    // well; the list and the balances are read for the new day after it.
    void Dia(const QDate &d) {
        lista->dtData->SetDate(d);
        lista->dtDataExit(lista->dtData);
    }
    // The captions come in the form's order, which the expected lists follow: balance before the
    // day, the day's debits, its credits, current balance, balance without post-dated cheques, and
    // the bank's balance.
    QStringList Saldos() const {
        QStringList l;
        for (TLabel *s : lista->lblSaldo) l << s->Caption();
        return l;
    }
    // Returns the keys in the order of the list, so the comparisons check the order as well. The
    // walk leaves the dataset past its last row; a test that needs a row afterwards has to Locate
    // it.
    QList<qint64> Listados() const {
        QList<qint64> l;
        data::TQuery &q = lista->Q_Movimento_Bancario;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsLargeInt();
        return l;
    }
    TF_Movimento_Bancario_Novo *lista = nullptr;
    // The seed is built around this date: movements from 15/12 to 19/12 form the opening balance
    // and those of 20/12 form the day's list.
    const QDate dia{2026, 12, 20};
};

// Changes only how post-dated cheques are recognised, so under "V" and "C" just the fifth balance
// may differ. All the others must stay equal.
TEST_F(MovimentoBancario, BalancesUnderBothPostDatedRules) {
    // Book before the day 1000 - 200 - 300 - 50 - 80 = 370; the day -100 +500.
    // The bank has none of the cheques before the day and the 80 on it.
    struct Caso {
        const char *forma;
        QStringList saldos;
    } casos[] = {
        {"V", {"370,00", "100,00", "500,00", "770,00", "1.020,00", "1.320,00"}},   // 200 post-dated + 50 reversed
        {"C", {"370,00", "100,00", "500,00", "770,00", "1.320,00", "1.320,00"}},   // 200 and 300 have due dates
    };
    Dia(dia);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        // The parameter is updated behind the open form, so the account has to be chosen again for
        // the new rule to show in the balances.
        testdb::Exec("UPDATE vorna_fin.parametros SET forma_saldo_sem_cheque_pre = $1", {c.forma});
        // Goes through the dollar account first, so that entering 1002003 next is a real change of
        // number in the second case too, and not the same number typed again.
        Conta("5550001");
        dlg.OnModal = [](TCustomForm *f) {   // two accounts share the number: the first is chosen
            auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
            ASSERT_TRUE(p);
            // Picks the account by its key and not by its position, so the test does not depend on
            // the order of the lookup.
            ASSERT_TRUE(p->Query->Locate("ID", 1));
            p->SetModalResult(mrOk);
        };
        Conta("1002003");
        dlg.OnModal = nullptr;
        ASSERT_EQ(lista->seq_conta.toLongLong(), 1);
        // Current balance: 370 - 100 + 500 = 770. Under "V" the cheque of 200 due on 25/12 and the
        // reversed one of 50 are added back, giving 1020; under "C" the 300 due on 19/12 counts as
        // well, giving 1320. The bank's figure is 1000 - 80 - 100 + 500 = 1320, as the 80 was
        // reconciled on the day itself.
        EXPECT_EQ(Saldos(), c.saldos);
    }
    // No qualifying cheque on a day without any: the balance without post-dated cheques is the current one.
    Dia(QDate(2026, 12, 10));
    // The earliest seeded movement is of 15/12, so on the 10th nothing has happened yet. The empty
    // sums must show as "0,00" and not as blanks.
    EXPECT_EQ(Saldos(), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
}

// Follows one form through a plain number, a shared number, the demonstrative filter and a change
// of company. The steps build on each other: the last one still has 1002003 typed from the second.
TEST_F(MovimentoBancario, ListAndAccountChecks) {
    lista->cbEmpresa->SetKeyValue(1);
    lista->PesquisarConta = true;
    lista->Edit2->SetText("5550001");
    lista->Edit2Exit(lista->Edit2);
    EXPECT_EQ(lista->seq_conta.toLongLong(), 2);
    EXPECT_EQ(lista->lblNomeBanco->Caption(), "Itaú");
    EXPECT_TRUE(lista->B_Novo->Enabled());
    EXPECT_TRUE(lista->b_transferencia->Enabled());
    // a shared number: the lookup offers just the two accounts of that number
    int oferecidas = 0;
    // Counts what the lookup offers before choosing, since choosing account 1 alone would not show
    // that the other accounts were left out.
    dlg.OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
        ASSERT_TRUE(p);
        oferecidas = p->Query->RecordCount();
        ASSERT_TRUE(p->Query->Locate("ID", 1));
        p->SetModalResult(mrOk);
    };
    Conta("1002003");
    EXPECT_EQ(oferecidas, 2);
    EXPECT_EQ(lista->seq_conta.toLongLong(), 1);
    dlg.OnModal = nullptr;
    Dia(dia);
    // demonstrative entries only on request; no row without a history code
    EXPECT_EQ(Listados(), QList<qint64>({9010, 9011, 9013}));
    // Until here 9012 was hidden because its kind is the demonstrative one. 9014 stays out even
    // with the box checked: it carries history 99, which the seed does not define.
    lista->cbDemonstrativo->SetChecked(true);
    lista->b_executaClick(lista->cbDemonstrativo);
    EXPECT_EQ(Listados(), QList<qint64>({9010, 9011, 9012, 9013}));
    // Listados left the cursor at the end, so the row has to be located before its fields are
    // read.
    ASSERT_TRUE(lista->Q_Movimento_Bancario.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 9013));
    // The movement 9013 has no reconciliation date of its own; the 21/12 comes from its row in the
    // conciliacao table.
    EXPECT_EQ(lista->Q_Movimento_Bancario.FieldByName("DATA_CONCILIADA").AsDateTime().date(), QDate(2026, 12, 21));
    // The list shows the type as a word, while the table stores the letter 'D'.
    EXPECT_EQ(lista->Q_Movimento_Bancario.FieldByName("TIPO").AsString(), "Débito");
    // the company changed: the account is validated again in the new one
    lista->cbEmpresa->SetKeyValue(2);
    // Setting the key does not run the combo's close-up handler, so it is called here. Company 2
    // owns only 7770001, so the number still typed in Edit2 must now be refused.
    lista->cbEmpresa->OnCloseUp(lista->cbEmpresa);
    lista->Edit2Exit(lista->Edit2);
    EXPECT_EQ(dlg.Last().text, "Conta não encontrada! Por favor, verifique!");
    EXPECT_EQ(dlg.Last().type, mtError);
}

// Checks the rule by itself, without the form: origin, transfer, counterpart and due date on one
// side, the user's two rights on the other.
TEST_F(MovimentoBancario, ButtonRule) {
    using movimento::Botoes;
    struct Caso {
        const char *nome, *origem;
        bool transferencia, contrapartida, vencimento, alterarMov, alterarConta;
        bool altera, exclui;
    } casos[] = {
        {"made here", "B", false, false, false, false, false, true, true},
        {"counterpart", "B", false, true, false, false, false, true, false},
        {"transfer", "B", true, false, false, false, false, false, false},
        {"transfer, account right", "B", true, false, false, false, true, true, false},
        {"elsewhere", "O", false, false, false, false, false, true, false},
        {"payment", "P", false, false, true, false, false, false, false},
        {"payment, account right", "P", false, false, false, false, true, true, false},
        {"payment with due date, movement right", "P", false, false, true, true, false, true, false},
        {"payment without due date, movement right", "P", false, false, false, true, false, false, false},
    };
    // Deletion is granted only to a movement made here that is neither a transfer nor a
    // counterpart. The account right opens transfers and payments for a change, but the movement
    // right opens a payment only when it has a due date.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Botoes b = movimento::RegraBotoes({c.origem, c.transferencia, c.contrapartida, c.vencimento},
                                                {c.alterarMov, c.alterarConta});
        EXPECT_EQ(b.altera, c.altera);
        EXPECT_EQ(b.exclui, c.exclui);
    }
    // the rights come from the user's employee row (names compared as they are, trimmed, in upper case)
    testdb::Exec("UPDATE vorna_rh.funcionario SET username = ' OPERADOR ', permite_alterar_conta_bancario = 1");
    // The stored name is ' OPERADOR ' with blanks and capitals, and the session's is "operador";
    // both sides must be brought to one form before they match.
    EXPECT_TRUE(movimento::LeDireitos("operador").alterarConta);
    // The right itself is still 1 in the row, so the false expected next can only come from the
    // name no longer matching.
    testdb::Exec("UPDATE vorna_rh.funcionario SET username = 'OPERADOR2'");
    EXPECT_FALSE(movimento::LeDireitos("operador").alterarConta);
}

// Starts every test on the dollar account 2 and the day 20/12, where the seed has no movements, so
// the day's totals come from what the test saves. The detail form belongs to the list and is only
// borrowed here.
class MovimentoDetalhe : public MovimentoBancario {
protected:
    void SetUp() override {
        MovimentoBancario::SetUp();
        Conta("5550001");
        Dia(dia);
        detalhe = lista->Detalhe;
    }
    // The detail form edits the list's own dataset, so a value set here is what the form's checks
    // and its save read.
    data::TQuery &Q() { return lista->Q_Movimento_Bancario; }
    // A new movement filled through the screen, then "&Grava".
    void Novo(const std::function<void()> &preenche) {
        // The handler may hold references because the dialog runs entirely inside the button's
        // Click and the handler is removed before Novo returns. Other modal forms are passed over,
        // so a test that expects a lookup needs a handler of its own.
        dlg.OnModal = [&](TCustomForm *f) {
            if (f != detalhe) return;
            preenche();
            try {
                detalhe->B_Grava->Click();
            } catch (const data::EAbort &) {
            }
            // A form still visible after "&Grava" means that the save was refused. The pending
            // insert is cancelled before closing, so that the shared dataset is not left in insert
            // state for the next case.
            if (detalhe->Visible()) {
                Q().Cancel();
                f->SetModalResult(mrCancel);
            }
        };
        lista->B_Novo->Click();
        dlg.OnModal = nullptr;
    }
    // Setting the code alone would not bring in the defaults; the exit handler copies kind,
    // commitment and cost object from the history. It overwrites what was typed, so a test sets
    // its own commitment and cost object after this call.
    void Historico(int codigo) {
        Q().FieldByName("CODIGO_HISTORICO").SetValue(codigo);
        detalhe->dbHistoricoExit(detalhe->dbHistorico);
    }
    TF_Movimento_Bancario_Detalhe_Novo *detalhe = nullptr;
};

// Saves a debit and then a credit on an account without movements, so the day's totals are exactly
// the amounts typed.
TEST_F(MovimentoDetalhe, NewMovementIsSavedWithItsDefaultsAndBalances) {
    Novo([&] {
        EXPECT_EQ(Q().FieldByName("ORIGEM").AsString(), "B");
        EXPECT_TRUE(detalhe->dbCambio->Visible());   // a dollar account
        // The only dollar rate is 5.00 of 01/12, and it is still the one proposed on 20/12: the
        // latest earlier rate counts when the day has none.
        EXPECT_EQ(Q().FieldByName("TC_VALOR").AsFloat(), 5.0);
        Historico(41);   // fee: the cost object is given and locked
        // History 41 names cost object 500 and does not allow changing it, while history 10 names
        // none; only a history like 41 locks the field.
        EXPECT_EQ(Q().FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 500);
        EXPECT_TRUE(detalhe->dbObjetoCusto->ReadOnly());
        EXPECT_EQ(Q().FieldByName("TIPO").AsString(), "Débito");
        Q().FieldByName("DOCUMENTO").SetAsString("TAR-9");
        // 1250 cents are stored as 12.50 and shown as "12,50" in the day's debits.
        Q().FieldByName("VALOR").SetAsCurrency(data::Currency::FromCents(1250));
    });
    EXPECT_EQ(testdb::Rows("SELECT sequencial_conta_corrente::text, tipo, origem, situacao, valor::text, "
                           "codigo_objeto_custo::text, codigo_empenho::text, codigo_empresa::text "
                           "FROM vorna_fin.movimento_bancario WHERE documento = 'TAR-9'"),
              (QList<QVariantList>{{"2", "D", "B", "L", "12.50", "500", "100", "1"}}));
    EXPECT_EQ(lista->lblSaldo[1]->Caption(), "12,50");
    // a history whose default cost object is null clears the one typed
    Novo([&] {
        // Typed before the history on purpose: history 21 has neither commitment nor cost object,
        // and leaving its field must replace 502 by null and not merely keep what was there.
        Q().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(502);
        Historico(21);
        EXPECT_TRUE(Q().FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
        EXPECT_TRUE(Q().FieldByName("CODIGO_EMPENHO").IsNull());
        EXPECT_EQ(Q().FieldByName("TIPO").AsString(), "Crédito");
        Q().FieldByName("VALOR").SetAsCurrency(data::Currency::FromUnits(40));
        Q().FieldByName("DOCUMENTO").SetAsString("DEP-9");
    });
    // The screen shows "Crédito", but the letter 'C' must be what reaches the table.
    EXPECT_EQ(testdb::Scalar("SELECT tipo FROM vorna_fin.movimento_bancario WHERE documento = 'DEP-9'").toString(), "C");
    EXPECT_EQ(lista->lblSaldo[2]->Caption(), "40,00");
}

// Covers the checks made at save time first, then those made on leaving the commitment and the
// kind. The first group closes each refused form through Novo; the later ones cancel the insert
// themselves.
TEST_F(MovimentoDetalhe, SaveAndExitChecks) {
    struct Caso {
        const char *nome;
        int historico;
        QVariant empenho, objeto;
        const char *mensagem;
        TMsgDlgType tipo;
    } casos[] = {
        {"cost object required", 40, QVariant(), QVariant(), "É obrigatório informar um Objeto de Custo!", mtWarning},
        {"commitment not for bank movements", 10, 103, QVariant(),
         "Este empenho não está permitido para lançamentos no movimento bancário! Verifique no cadastro de Empenho.",
         mtError},
        {"cost object of another commitment", 10, 100, 502,
         "Objeto de Custo não cadastrado ou não pertence ao empenho informado !", mtWarning},
        {"inactive cost object", 10, 100, 501, "Objeto de Custo não esta Ativo !", mtWarning},
        {"no history", 0, QVariant(), QVariant(), "É obrigatório informar o Histórico!", mtWarning},
    };
    // The cases rest on the seed: history 40 demands a cost object, commitment 103 is not for bank
    // movements, and commitment 100 is linked in company 1 to cost objects 500 and 501 only. So
    // 502 fails for not belonging, and 501 belongs but is inactive.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        Novo([&] {
            // A code of 0 stands for no history at all, so neither the field nor its exit handler
            // is touched.
            if (c.historico) Historico(c.historico);
            // Replaces the defaults that the history has just filled in. History 10 brings
            // commitment 100, for example, and the second case needs 103 in its place.
            Q().FieldByName("CODIGO_EMPENHO").SetValue(c.empenho);
            Q().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(c.objeto);
            Q().FieldByName("VALOR").SetValue(10);
            Q().FieldByName("DOCUMENTO").SetAsString("REC");
        });
        ASSERT_FALSE(dlg.Messages().empty());
        // The first message is compared because it tells which check stopped the save; the list
        // was cleared at the start of the case.
        EXPECT_EQ(dlg.Messages().front().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dlg.Messages().front().type, c.tipo);
        // All the cases share the document "REC", which works because none of them may store a
        // row.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = 'REC'").toInt(), 0);
    }
    // leaving the commitment field
    struct Saida {
        int empenho;
        const char *mensagem;
    } saidas[] = {{101, "Empenho Desativado!!"}, {102, "Empenho não ativado para Financeiro!!"}};
    // 101 is inactive, and 102 is active but not a financial commitment. Each must stop the user
    // on leaving the field, with EAbort, before any save is tried.
    for (const Saida &s : saidas) {
        SCOPED_TRACE(s.empenho);
        dlg.OnModal = [&](TCustomForm *) {
            Q().FieldByName("CODIGO_EMPENHO").SetValue(s.empenho);
            EXPECT_THROW(detalhe->dbEmpenhoExit(detalhe->dbEmpenho), data::EAbort);
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(s.mensagem));
            Q().Cancel();
        };
        lista->B_Novo->Click();
    }
    // a kind other than "CHE" clears and locks the payee
    dlg.OnModal = [&](TCustomForm *) {
        // Begins with a cheque to have a payee that can be typed. Only then does the change to
        // "DEB" show that the name is removed and the field locked, and not just found empty.
        Q().FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetAsString("CHE");
        detalhe->dbEspecieExit(detalhe->dbEspecie);
        EXPECT_FALSE(detalhe->dbNominal->ReadOnly());
        Q().FieldByName("NOMINAL").SetAsString("Fulano");
        Q().FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetAsString("DEB");
        detalhe->dbEspecieExit(detalhe->dbEspecie);
        EXPECT_TRUE(detalhe->dbNominal->ReadOnly());
        EXPECT_TRUE(Q().FieldByName("NOMINAL").IsNull());
        Q().Cancel();
    };
    lista->B_Novo->Click();
}

// The unified chart of accounts: a commitment code is a ledger account number
// of the list's company (1) or of its head company (9). Accounts: 3101 one
// allowed cost object, 3102 three (501 inactive), 3103 no cost centre, 3104 a
// cost centre and no list, 3105 the head company's with one, 3106 a parent
// account, 3107 another company's; 3108 has no account, 3109 is not for bank
// movements, 3110 is inactive.
const char *kPlanoUnificado = R"SQL(
UPDATE vorna.config_vorna SET plano_contas_unificado = 1;
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (503, 'Expedição', 1);
INSERT INTO vorna_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9, 1);
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai,
       possui_centro_custo) VALUES
  (801, 1, '3101', 'Tarifas', NULL, 1), (802, 1, '3102', 'Despesas rateadas', NULL, 1),
  (803, 1, '3103', 'Juros', NULL, 0), (804, 1, '3104', 'Despesas livres', NULL, 1),
  (805, 9, '3105', 'Despesas da matriz', NULL, 1), (806, 1, '3106', 'Grupo de despesas', NULL, 1),
  (807, 1, '31061', 'Despesa do grupo', 806, 1), (808, 2, '3107', 'Despesas do Norte', NULL, 1),
  (810, 1, '3110', 'Conta de empenho inativo', NULL, 1);
INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (801, 500), (802, 500), (802, 501), (802, 502), (805, 502);
INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, permite_movimento_bancario) VALUES
  (3101, 'Tarifas', 1, 1, 1), (3102, 'Despesas rateadas', 1, 1, 1), (3103, 'Juros', 1, 1, 1),
  (3104, 'Despesas livres', 1, 1, 1), (3105, 'Despesas da matriz', 1, 1, 1), (3106, 'Grupo de despesas', 1, 1, 1),
  (3107, 'Despesas do Norte', 1, 1, 1), (3108, 'Sem conta', 1, 1, 1), (3109, 'Fora do banco', 1, 1, 0),
  (3110, 'Inativo', 0, 1, 1), (31061, 'Despesa do grupo', 1, 1, 1);
)SQL";

// The same fixture under the unified chart, where a commitment code is checked as a ledger
// account. The plan is stored after the list form is open, so the setting must take effect when a
// movement is opened and not only when the list is created.
class MovimentoUnificado : public MovimentoDetalhe {
protected:
    void SetUp() override {
        MovimentoDetalhe::SetUp();
        // The script is cut at each semicolon and run one statement at a time, so no text value in
        // kPlanoUnificado may contain one. The trimmed check drops the piece of white space after
        // the last statement.
        for (const QString &c : QString::fromUtf8(kPlanoUnificado).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty()) testdb::Exec(c);
    }
    // Lets the tables of cases write 0 for a null commitment or cost object; 0 is not a code in
    // the seed.
    static QVariant V(int n) { return n ? QVariant(n) : QVariant(); }
};

// The refusals come in a fixed order of checks, so each case breaks one rule and satisfies those
// before it. The cases without a message show what the save does to the cost object by itself.
TEST_F(MovimentoUnificado, SaveChecksOfTheLedgerAccount) {
    const char *naoPermitido = "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
    const char *invalida = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                           "É necessário configurá-la no cadastro de Plano de Contas! ";
    struct Caso {
        const char *nome;
        int empenho, objeto;
        const char *mensagem;   // nullptr: saved with `gravado` as its cost object
        TMsgDlgType tipo;
        int gravado;
    } casos[] = {
        {"no ledger account typed", 0, 0, "ATENÇÃO: É necessário informar a conta contábil !", mtError},
        {"not for bank movements", 3109, 0,
         "Esta conta contábil não está permitida para lançamentos no movimento bancário! Verifique no cadastro de "
         "Plano de Contas, na aba \"Financeiro\".",
         mtError},
        {"cost object outside several allowed", 3102, 503,
         "Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !", mtWarning},
        {"inactive allowed cost object", 3102, 501, naoPermitido, mtError},
        {"no cost object among several allowed", 3102, 0, naoPermitido, mtError},
        {"parent account", 3106, 0, invalida, mtError},
        {"another company's account", 3107, 0, invalida, mtError},
        {"no account of that number", 3108, 500, invalida, mtError},
        {"inactive commitment", 3110, 0, invalida, mtError},
        {"one allowed cost object replaces the typed one", 3101, 502, nullptr, mtInformation, 500},
        {"no cost centre clears the cost object", 3103, 502, nullptr, mtInformation, 0},
        {"head company's account", 3105, 0, nullptr, mtInformation, 502},
        {"one of several allowed", 3102, 502, nullptr, mtInformation, 502},
        {"cost centre without a list takes any", 3104, 503, nullptr, mtInformation, 503},
        {"posting child account", 31061, 0, nullptr, mtInformation, 0},
    };
    int n = 0;
    // Account 3101 allows only cost object 500, so the typed 502 is replaced. 3103 has no cost
    // centre, so 502 is cleared. 3105 belongs to company 9, of which company 1 is a branch, and
    // its single cost object 502 is filled in. 3102 allows 500, 501 and 502: 503 is foreign to it,
    // 501 is inactive, and 502 is kept.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        // Several cases do store a row, so each gets its own document, "UNI-1", "UNI-2" and so on,
        // and the query below finds only the row of the current case.
        const QString documento = QStringLiteral("UNI-%1").arg(++n);
        Novo([&] {
            // History 21 has no commitment or cost object and leaves both free, so nothing from it
            // mixes with the values of the case.
            Historico(21);
            // the values reach the save checks without passing the fields' exit rules
            detalhe->dbDocumento->SetFocus();
            Q().FieldByName("CODIGO_EMPENHO").SetValue(V(c.empenho));
            Q().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(V(c.objeto));
            Q().FieldByName("VALOR").SetValue(10);
            Q().FieldByName("DOCUMENTO").SetAsString(documento);
        });
        // The dash stands for a stored row without a cost object. It keeps that result apart from
        // an empty list, which means that nothing was saved.
        const QList<QVariantList> gravados = testdb::Rows(
            "SELECT COALESCE(codigo_objeto_custo::text, '-') FROM vorna_fin.movimento_bancario WHERE documento = $1",
            {documento});
        if (c.mensagem) {
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Messages().front().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dlg.Messages().front().type, c.tipo);
            EXPECT_TRUE(gravados.isEmpty());
        } else {
            // A save that adjusts the cost object must do so silently; the texts are printed when
            // a message did appear.
            EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("|").toStdString();
            EXPECT_EQ(gravados, (QList<QVariantList>{{c.gravado ? QString::number(c.gravado) : QString("-")}}));
        }
    }
    // a transfer or a movement made elsewhere needs no ledger account
    Novo([&] {
        // No commitment is set here. With origin "B" this would be refused as in the first case of
        // the table, so the stored row is owed to the origin "O".
        Historico(21);
        Q().FieldByName("ORIGEM").SetAsString("O");
        Q().FieldByName("VALOR").SetValue(10);
        Q().FieldByName("DOCUMENTO").SetAsString("UNI-O");
    });
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = 'UNI-O'").toInt(), 1);
}

// Checks the same rules as they act on the screen, first on leaving the commitment, then on
// leaving the cost object, and last when a stored movement is opened.
TEST_F(MovimentoUnificado, TheLedgerAccountLocksFillsOrClearsTheCostObject) {
    struct Caso {
        int empenho, objeto;
        int depois;   // 0: cleared
        bool livre;
    } casos[] = {
        {3101, 502, 500, false}, {3103, 502, 0, false}, {3108, 502, 0, false}, {3104, 503, 503, true},
        {3102, 502, 502, true},
    };
    dlg.OnModal = [&](TCustomForm *f) {
        if (f != detalhe) return;
        // All cases run in one open form, so a field locked by 3101 must be freed again by 3104.
        // The free ones come last for that reason to show.
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.empenho);
            // The cost object is typed before the commitment is left, because the commitment's
            // exit handler decides whether to keep, replace or clear it: with 3101 the 502 becomes
            // 500, with 3104 the 503 stays.
            Q().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(c.objeto);
            Q().FieldByName("CODIGO_EMPENHO").SetValue(c.empenho);
            detalhe->dbEmpenhoExit(detalhe->dbEmpenho);
            EXPECT_EQ(Q().FieldByName("CODIGO_OBJETO_CUSTO").Value(), V(c.depois));
            EXPECT_EQ(detalhe->dbObjetoCusto->ReadOnly(), !c.livre);
            EXPECT_EQ(detalhe->sbObjetoCusto->Enabled(), c.livre);
        }
        // The last case was 3102, so its description must be the one on the form.
        EXPECT_EQ(Q().FieldByName("DESCRICAO_EMPENHO").AsString(), "Despesas rateadas");
        // leaving the cost object: a pair is required only among several allowed
        struct Saida {
            int empenho, objeto;
            const char *mensagem;
        } saidas[] = {
            {3102, 503, "Objeto de Custo não cadastrado ou não pertence ao empenho informado !"},
            {3102, 501, "Objeto de Custo não esta Ativo !"},
            {3104, 503, nullptr},
        };
        for (const Saida &s : saidas) {
            SCOPED_TRACE(s.objeto);
            dlg.ClearMessages();
            // The commitment is set without running its exit handler, so that only the rule of the
            // cost object field is at work. With 3104, which has a cost centre but no list, 503 is
            // accepted and its description is looked up.
            Q().FieldByName("CODIGO_EMPENHO").SetValue(s.empenho);
            Q().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(s.objeto);
            if (s.mensagem) {
                EXPECT_THROW(detalhe->dbObjetoCustoExit(detalhe->dbObjetoCusto), data::EAbort);
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(s.mensagem));
                EXPECT_EQ(dlg.Last().type, mtWarning);
            } else {
                detalhe->dbObjetoCustoExit(detalhe->dbObjetoCusto);
                EXPECT_TRUE(dlg.Messages().empty());
                EXPECT_EQ(Q().FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Expedição");
            }
        }
        // Ends the insert without saving, so the second half of the test finds the dataset out of
        // edit mode.
        Q().Cancel();
    };
    lista->B_Novo->Click();
    EXPECT_EQ(detalhe->lblEmpenho->Caption(), "Conta Contábil");
    EXPECT_FALSE(detalhe->pnlContaContabil->Visible());
    // a stored movement opened for a change gets the same treatment at show
    testdb::Exec("UPDATE vorna_fin.movimento_bancario SET codigo_empenho = 3101, codigo_objeto_custo = NULL "
                 "WHERE sequencial_movimento_bancario = 9010");
    // Movement 9010 was made by origin "B", and the right is granted before it is opened;
    // AbreDireitos then makes the open form read the employee's row again.
    testdb::Exec("UPDATE vorna_rh.funcionario SET permite_alterar_conta_bancario = 1");
    lista->AbreDireitos();
    dlg.OnModal = [](TCustomForm *f) {
        if (auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f)) {
            p->Query->Locate("ID", 1);
            p->SetModalResult(mrOk);
        }
    };
    Conta("1002003");
    // The rows were changed directly in the database. Moving to another day and back makes the
    // list read them again; entering the same day would not be a change.
    Dia(QDate(2026, 12, 1));
    Dia(dia);
    ASSERT_TRUE(Q().Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 9010));
    dlg.OnModal = [&](TCustomForm *f) {
        if (f != detalhe) return;
        EXPECT_FALSE(detalhe->dbEmpenho->ReadOnly());
        EXPECT_TRUE(detalhe->dbObjetoCusto->ReadOnly());
        // The stored cost object is null at this point, so the 500 on the form comes from account
        // 3101 allowing just that one. Saving without typing anything must then write it to the
        // row.
        EXPECT_EQ(Q().FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 500);
        detalhe->B_Grava->Click();
    };
    lista->B_Altera->Click();
    EXPECT_EQ(testdb::Scalar("SELECT codigo_objeto_custo FROM vorna_fin.movimento_bancario "
                             "WHERE sequencial_movimento_bancario = 9010")
                  .toInt(),
              500);
}

// Other values than 0 and 1 switch the label and the lookups, not the checks.
TEST_F(MovimentoUnificado, LookupsOfferOnlyPostingAccountsOfTheCompany) {
    // Each case opens a new movement, presses both lookups and keeps the codes they offer.
    struct Caso {
        int plano;
        QList<qint64> empenhos;
    } casos[] = {
        {1, {3101, 3102, 3103, 3104, 3105, 31061}},
        {2, {3101, 3102, 3103, 3104, 3105, 31061}},
        {0, {100, 103, 3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 31061}},
    };
    // Under the plan, 3106 is left out as a parent, 3107 as another company's, 3108 for having no
    // account, 3109 for not being for bank movements and 3110 as inactive. With plan 0 only
    // inactive and non-financial commitments are missing, so 103 and 3109 are offered although
    // they are not for bank movements.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.plano);
        testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = $1", {c.plano});
        QList<qint64> oferecidos, objetos;
        dlg.OnModal = [&](TCustomForm *f) {
            if (auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f)) {
                // The two lookups are of the same class, so they are told apart by order: the
                // first one fills oferecidos, and the next finds it filled and goes to objetos.
                // This needs the commitment lookup to offer at least one row.
                QList<qint64> &l = oferecidos.isEmpty() ? oferecidos : objetos;
                for (p->Query->First(); !p->Query->Eof(); p->Query->Next())
                    l << p->Query->FieldByName("Código").AsLargeInt();
                // Sorted so that the comparison does not depend on the order in which the lookup
                // lists its rows.
                std::sort(l.begin(), l.end());
                p->SetModalResult(mrCancel);
                return;
            }
            if (f != detalhe) return;
            EXPECT_EQ(detalhe->lblEmpenho->Caption(), c.plano ? "Conta Contábil" : "Empenho");
            detalhe->sbEmpenho->Click();
            // The commitment is set directly because the first lookup was cancelled. With the plan
            // in use, the second lookup then offers 500 and 502, as 501 is inactive; with plan 0
            // it offers nothing, since commitment 3102 is linked to no cost object in
            // empenho_conta.
            Q().FieldByName("CODIGO_EMPENHO").SetValue(3102);
            detalhe->sbObjetoCusto->Click();
            if (c.plano == 2) {   // no ledger-account check: a movement without one is saved
                Q().FieldByName("CODIGO_HISTORICO").SetValue(21);
                // The commitment is removed before saving. Under plan 1 this would be refused for
                // lack of a ledger account; under plan 2 the row "UNI-2" must be stored.
                Q().FieldByName("CODIGO_EMPENHO").Clear();
                Q().FieldByName("VALOR").SetValue(10);
                Q().FieldByName("DOCUMENTO").SetAsString("UNI-2");
                detalhe->B_Grava->Click();
            } else {
                Q().Cancel();
            }
        };
        lista->B_Novo->Click();
        EXPECT_EQ(oferecidos, c.empenhos);
        // several allowed: only those, active ones
        EXPECT_EQ(objetos, c.plano ? QList<qint64>({500, 502}) : QList<qint64>());
    }
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = 'UNI-2'").toInt(), 1);
}

// A cheque that came from a payment keeps its data when changed here: the due date is the one
// field the movement right opens.
TEST_F(MovimentoDetalhe, PaymentMovementOnlyChangesItsDueDate) {
    dlg.OnModal = [](TCustomForm *f) {
        if (auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f)) {
            p->Query->Locate("ID", 1);
            p->SetModalResult(mrOk);
        }
    };
    Conta("1002003");
    // Brings the cheque of 200.00, due on 25/12, into the day's list. The due date is what makes
    // it open to a change at all, since the user has the movement right but not the account right.
    testdb::Exec("UPDATE vorna_fin.movimento_bancario SET data = DATE '2026-12-20' WHERE sequencial_movimento_bancario = 9002");
    testdb::Exec("UPDATE vorna_rh.funcionario SET alterar_movimento_bancario = 1");
    lista->AbreDireitos();
    // Leaves the day and returns to it, so that the list is read again with the moved cheque and
    // the buttons follow the new rights.
    Dia(QDate(2026, 12, 1));
    Dia(dia);
    ASSERT_TRUE(Q().Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 9002));
    ASSERT_TRUE(lista->B_Altera->Enabled());   // due date and the movement right
    EXPECT_FALSE(lista->B_Exclui->Enabled());
    dlg.OnModal = [&](TCustomForm *) {
        // The name of the edit is added to the failure, as otherwise it would not be known which
        // of the eight was left open.
        for (TDBEdit *e : {detalhe->dbHistorico, detalhe->dbEspecie, detalhe->dbDocumento, detalhe->dbComplemento,
                           detalhe->dbNominal, detalhe->dbValor, detalhe->dbEmpenho, detalhe->dbObjetoCusto})
            EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
        EXPECT_TRUE(detalhe->dbVencimento->Visible());
        Q().FieldByName("DATA_VENCIMENTO").SetValue(QDate(2026, 12, 28));
        detalhe->B_Grava->Click();
    };
    lista->B_Altera->Click();
    // Date and amount are read as one text, so the check covers both the new due date and the
    // unchanged 200.00.
    EXPECT_EQ(testdb::Scalar("SELECT to_char(data_vencimento, 'DD/MM/YYYY') || ' ' || valor::text FROM "
                             "vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9002")
                  .toString(),
              "28/12/2026 200.00");
}

TEST_F(MovimentoBancario, ApprovalViewShowsOneMovementReadOnly) {
    // The view has to work without the list form, so the one made by SetUp is freed first. With
    // the global set to null, TearDown leaves it alone.
    lista->Free();
    lista = nullptr;
    F_Movimento_Bancario_Novo = nullptr;
    dlg.OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Movimento_Bancario_Detalhe_Novo *>(f);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->consulta);
        EXPECT_EQ(d->MainTable->RecordCount(), 1);
        EXPECT_EQ(d->MainTable->FieldByName("DOCUMENTO").AsString(), "DEMO");   // a demonstrative entry too
        EXPECT_TRUE(d->dbValor->ReadOnly());
        EXPECT_FALSE(d->B_Grava->Enabled());
        // The current balance of the account on that day, 370 - 100 + 500, the same figure as in
        // the list. The viewed movement of 0.00 does not alter it.
        EXPECT_EQ(d->lblSaldo[3]->Caption(), "770,00");
    };
    ConsultaMovimentoBancarioNovo(nullptr, 9012, 1, dia);
    // One modal form in all: the account is given by its key, so the number shared by accounts 1
    // and 3 must not bring up the lookup.
    EXPECT_EQ(dlg.ModalFormNames.size(), 1u);
}

// The approval desk's "Detalhes Movimento" reaches the same view through the
// movement's key alone; a key no movement has keeps the desk's plain record.
TEST_F(MovimentoBancario, TheApprovalDeskOpensTheMovementDetailByItsKey) {
    lista->Free();
    lista = nullptr;
    F_Movimento_Bancario_Novo = nullptr;
    QStringList classes;
    // Notes the class of each form opened, in order, so that the two calls below can be told apart
    // in a single comparison.
    dlg.OnModal = [&](TCustomForm *f) {
        if (dynamic_cast<TF_Aprovacao_Consulta *>(f)) classes << "TF_Aprovacao_Consulta";
        if (auto *d = dynamic_cast<TF_Movimento_Bancario_Detalhe_Novo *>(f)) {
            classes << "TF_Movimento_Bancario_Detalhe_Novo";
            EXPECT_TRUE(d->consulta);
            EXPECT_EQ(d->MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsLargeInt(), 9012);
            EXPECT_FALSE(d->B_Grava->Enabled());
            EXPECT_EQ(d->lblSaldo[3]->Caption(), "770,00");
        }
    };
    // Only the key is passed, so the account and the day must be found from the movement itself;
    // the balance of 770,00 shows that they were. The second key belongs to no movement and must
    // end in the plain record.
    aprovacao::ConsultaMovimentoBancario(nullptr, 9012);
    aprovacao::ConsultaMovimentoBancario(nullptr, 987654321);
    EXPECT_EQ(classes, (QStringList{"TF_Movimento_Bancario_Detalhe_Novo", "TF_Aprovacao_Consulta"}));
    // The view may need a list form to work with, but it must not leave one behind in the global.
    EXPECT_EQ(F_Movimento_Bancario_Novo, nullptr);
}

// The list stands on account 4, reais, of company 2, so the other side of each transfer is chosen
// in the dialog. Sending to company 1 also shows that each movement takes the company of its own
// account.
class Transferencia : public MovimentoBancario {
protected:
    void SetUp() override {
        MovimentoBancario::SetUp();
        lista->PesquisarConta = true;
        lista->Edit2->SetText("7770001");
        lista->cbEmpresa->SetKeyValue(2);
        // Company and number are both set before the exit handler runs, because the number is
        // searched in the chosen company; 7770001 does not exist in company 1.
        lista->Edit2Exit(lista->Edit2);
        Dia(dia);
        ASSERT_EQ(lista->seq_conta.toLongLong(), 4);
    }
    using Preenche = std::function<void(TF_Transferencia_Manual *)>;
    // Opens the transfer dialog, lets the test fill it in and presses OK. The handler serves the
    // account lookup too, which opens while the test is still filling in, so both kinds of form
    // pass through it.
    void Transfere(const Preenche &preenche) {
        dlg.OnModal = [&, preenche](TCustomForm *f) {
            if (auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f)) {   // a shared number: the first account
                p->Query->Locate("ID", 1);
                p->SetModalResult(mrOk);
                return;
            }
            auto *t = dynamic_cast<TF_Transferencia_Manual *>(f);
            if (!t) return;
            preenche(t);
            try {
                // EAbort is the normal way of refusing and is passed over. Any other exception is
                // kept in erro, so a test can tell a refusal with a message from a failed
                // conversion.
                t->B_OK->Click();
            } catch (const data::EAbort &) {
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
            // Has to be read before the next line closes the dialog. It is true only when OK
            // neither completed nor dismissed it, that is, when the user could correct the fields.
            abertoAposOk = t->Visible() && t->ModalResult() == mrNone;
            if (abertoAposOk) t->SetModalResult(mrCancel);
        };
        lista->b_transferenciaClick(lista->b_transferencia);
        dlg.OnModal = nullptr;
    }
    // The company goes first and is left before the account is typed, since the account number is
    // looked up within it.
    static void Outra(TF_Transferencia_Manual *t, const char *empresa, const char *conta) {
        t->edEmpresa->SetText(empresa);
        t->edEmpresaExit(t->edEmpresa);
        t->edConta->SetText(conta);
        t->edContaExit(t->edConta);
    }
    // History 30 is the one in the seed marked as a transfer. The amount is given as typed on the
    // screen, with a decimal comma, and the document "TRF-1" is what Movimentos searches for.
    static void Dados(TF_Transferencia_Manual *t, const char *valor) {
        t->edHistorico->SetText("30");
        t->edHistoricoExit(t->edHistorico);
        t->edDocumento->SetText("TRF-1");
        t->edValor->SetText(valor);
    }
    // Sorting the type in descending order puts the debit 'D' before the credit 'C', so the first
    // row is the sending side. The fifth column tells whether the row points to its counterpart,
    // which only the credit does.
    QList<QVariantList> Movimentos() {
        return testdb::Rows("SELECT sequencial_conta_corrente::text, tipo, valor::text, transferencia::text, "
                            "(id_movimento_contrapartida IS NOT NULL)::text, codigo_empresa::text "
                            "FROM vorna_fin.movimento_bancario WHERE documento = 'TRF-1' ORDER BY tipo DESC");
    }
    QString erro;
    bool abertoAposOk = false;
};

TEST_F(Transferencia, SameIndexSendsAndReceivesWithoutRate) {
    Transfere([](TF_Transferencia_Manual *t) {
        // The dollar account is chosen first so that the rate field has been shown once. Finding
        // it hidden after the change to a reais account proves that the second choice takes it
        // away again.
        Outra(t, "1", "5550001");
        Outra(t, "1", "1002003");   // reais again, shared number: choose account 1
        Dados(t, "1.500,00");
        EXPECT_FALSE(t->edCambio->Visible());
        EXPECT_EQ(t->lblDescricaoHistorico->Caption(), "Transferência entre contas");
    });
    // Both accounts are in reais, so the 1500.00 arrives as it left; account 4 is debited in
    // company 2 and account 1 credited in company 1.
    EXPECT_EQ(Movimentos(), (QList<QVariantList>{{"4", "D", "1500.00", "1", "false", "2"},
                                                  {"1", "C", "1500.00", "1", "true", "1"}}));
    EXPECT_EQ(dlg.Texts().filter("Transferência Bancária Concluída!").size(), 1);
    // Account 4 has no seeded movement, so the single row is the debit just made.
    EXPECT_EQ(lista->Q_Movimento_Bancario.RecordCount(), 1);   // the list reloaded
}

// The two ways of finding an account, directly and through the lookup, must fill the labels alike.
// The branch code '0567' also shows that its leading zero is kept.
TEST_F(Transferencia, TheChosenAccountShowsItsBankAndBranchCodesApartFromTheirNames) {
    QStringList bancos, agencias;
    Transfere([&](TF_Transferencia_Manual *t) {
        Outra(t, "1", "5550001");   // a number of one account
        bancos << t->lblBanco->Caption();
        agencias << t->lblAgencia->Caption();
        Outra(t, "1", "1002003");   // a shared number, chosen in the lookup
        bancos << t->lblBanco->Caption();
        agencias << t->lblAgencia->Caption();
    });
    EXPECT_EQ(bancos, (QStringList{"341 Itaú", "104 Caixa"}));
    EXPECT_EQ(agencias, (QStringList{"1500 Câmbio", "0567 Centro"}));
}

TEST_F(Transferencia, OtherIndexProposesTheDestinationRateAndFollowsTheDirection) {
    // A snapshot of all the rates, taken before the transfer, to show at the end that confirming a
    // different rate did not change the table.
    const QVariant cotacoes = testdb::Scalar("SELECT string_agg(codigo_indice || ':' || valor, ',') FROM "
                                             "vorna_fin.indice_cotacao");
    Transfere([](TF_Transferencia_Manual *t) {
        Outra(t, "1", "5550001");
        EXPECT_TRUE(t->edCambio->Visible());
        EXPECT_EQ(t->lblDescricaoIndice->Caption(), "Dólar");
        EXPECT_EQ(t->edCambio->Text(), "5,00");
        // The rate belongs to the destination. When receiving, that is account 4 in reais, so the
        // label and the proposed rate must follow, from 5,00 to 1,00.
        t->rgOperacao->SetItemIndex(1);   // receiving: the destination is the list's reais account
        EXPECT_EQ(t->lblDescricaoIndice->Caption(), "Real");
        EXPECT_EQ(t->edCambio->Text(), "1,00");
        t->rgOperacao->SetItemIndex(0);
        // Typed after the last change of direction, because each change proposes a rate again and
        // would replace it.
        t->edCambio->SetText("4,00");
        Dados(t, "1.000,00");
    });
    // The amount is given in the currency of the sending account and divided by the rate for the
    // other side: 1000.00 / 4,00 = 250.00. The proposed 5,00 would have given 200.00.
    EXPECT_EQ(Movimentos(), (QList<QVariantList>{{"4", "D", "1000.00", "1", "false", "2"},
                                                  {"2", "C", "250.00", "1", "true", "1"}}));
    // the confirmed rate went with the movements only
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(codigo_indice || ':' || valor, ',') FROM vorna_fin.indice_cotacao"),
              cotacoes);
    EXPECT_EQ(testdb::Scalar("SELECT tc_valor::text FROM vorna_fin.movimento_bancario WHERE documento = 'TRF-1' "
                             "AND tipo = 'C'")
                  .toString(),
              "4.000000");
}

TEST_F(Transferencia, FailureLeavesNothingAndDeclineCloses) {
    // The number of movements and the rates are joined in one text, so a single comparison shows
    // that a refused transfer touched neither table.
    const QString antes = testdb::Scalar("SELECT count(*) || '/' || (SELECT string_agg(valor::text, ',') FROM "
                                         "vorna_fin.indice_cotacao) FROM vorna_fin.movimento_bancario")
                              .toString();
    // All but the history is filled in, and the rate is changed from the proposed one, so that a
    // rate saved ahead of the check would be noticed.
    Transfere([](TF_Transferencia_Manual *t) {
        Outra(t, "1", "5550001");
        t->edCambio->SetText("4,00");
        t->edDocumento->SetText("TRF-1");
        t->edValor->SetText("100,00");   // no history
    });
    EXPECT_EQ(dlg.Last().text, "Histórico bancário de transferência não informado!");
    EXPECT_TRUE(abertoAposOk);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) || '/' || (SELECT string_agg(valor::text, ',') FROM "
                             "vorna_fin.indice_cotacao) FROM vorna_fin.movimento_bancario")
                  .toString(),
              antes);
    // an account of no company the user may see
    testdb::Exec("INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 2)");
    Transfere([&](TF_Transferencia_Manual *t) {
        t->edEmpresa->SetText("1");
        // With one row in usuario_empresa the user is limited to company 2, so company 1 exists
        // but is refused on leaving the field.
        EXPECT_THROW(t->edEmpresaExit(t->edEmpresa), data::EAbort);
        EXPECT_EQ(dlg.Last().text, "Código Empresa Inexistente! ");
        t->edEmpresa->SetText("2");
        t->edEmpresaExit(t->edEmpresa);
        t->edConta->SetText("7770001");
        t->edContaExit(t->edConta);
        Dados(t, "100,00");
        // The answer is prepared here because the question is only asked when Transfere presses
        // OK, after this function has returned.
        dlg.Answer(mrNo);
    });
    EXPECT_EQ(dlg.Last().text, "Deseja executar essa Transferência Bancária?");
    // Declining is not a refusal of the data: the dialog closes without storing anything, whereas
    // a missing field keeps it open.
    EXPECT_FALSE(abertoAposOk);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = 'TRF-1'").toInt(), 0);
}

// Each case must end with its own message, the dialog still open and the confirmation not asked.
TEST_F(Transferencia, WhatIsMissingOrNotANumberIsSaidBeforeTheQuestion) {
    struct Caso {
        const char *nome;
        Preenche preenche;
        const char *mensagem;
    };
    // The cases follow the order of the checks: account, history, then amount. In the second one
    // the amount is valid, so only the history can be the reason. The third has a letter o inside
    // the number, and an empty amount is treated as zero.
    const Caso casos[] = {
        {"every field empty", [](TF_Transferencia_Manual *) {}, "Conta não informada! Por favor, verifique!"},
        {"no history",
         [](TF_Transferencia_Manual *t) {
             Outra(t, "1", "5550001");
             t->edValor->SetText("10,00");
         },
         "Histórico bancário de transferência não informado!"},
        {"letters in the amount",
         [](TF_Transferencia_Manual *t) {
             Outra(t, "1", "5550001");
             Dados(t, "1o0,00");
         },
         "Valor da transferência inválido! Informe somente números, por exemplo 1.500,00."},
        {"no amount",
         [](TF_Transferencia_Manual *t) {
             Outra(t, "1", "5550001");
             Dados(t, "");
         },
         "Valor da transferência deve ser maior que zero!"},
        {"zero",
         [](TF_Transferencia_Manual *t) {
             Outra(t, "1", "5550001");
             Dados(t, "0,00");
         },
         "Valor da transferência deve ser maior que zero!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        // Transfere writes erro only when something is thrown, so the text of an earlier case must
        // be removed here.
        erro.clear();
        Transfere(c.preenche);
        EXPECT_TRUE(abertoAposOk);
        // An amount such as "1o0,00" has to be turned down by a message; a conversion exception
        // reaching this point would fail the case and be printed.
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_FALSE(dlg.Texts().contains("Deseja executar essa Transferência Bancária?"));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text, c.mensagem);
        // The document is the same in all the cases, and a count of 0 holds for each because none
        // of them may store a movement.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = 'TRF-1'").toInt(),
                  0);
    }
}

} // namespace
