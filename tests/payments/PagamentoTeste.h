// A small payables world for the payment screen: one company, reais and
// dollars, a bank account in each, ledger accounts, the financial parameters
// with their switches, write-off types and a few open titles; the payment
// screen opened on the operator's session with scripted dialogs.
#pragma once

#include "payments/CalculoLinhaPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>

namespace teste {

// Statements separated by ";", each run on its own.
inline void Semeia(const QString &sql) {
    // The split cuts at each semicolon, even one inside a quoted literal, so seed text must keep
    // semicolons out of its strings. The trimmed check drops what SkipEmptyParts lets through: the
    // newline after the last semicolon of kMundo is a part that is not empty but holds no
    // statement.
    for (const QString &comando : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!comando.trimmed().isEmpty()) testdb::Exec(comando);
}

// Titles (all of company 1, supplier 501 unless said):
//  7001 NF-1  1.500,00 due 30/12/2026
//  7002 NF-2  2.000,00 due 10/12/2026, fine 40,00, late charge 1,50 a day
//  7003 DUP-3 1.200,00 due 15/01/2027, 2 % until 31/12/2026, 0,50 a day early, rebate 30,00 (supplier 502)
//  7004 INV-4 US$ 1.000,00 due 28/12/2026, contracted at 5,10 (supplier 503)
//  7005 NF-5  800,00 of which 300,00 paid
//  7006 ADT-6 advance of 700,00 of supplier 501 (paid)
inline const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj) VALUES
  (1, 'Frigorífico Teste Ltda', 'Matriz', '12457836000107');
UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0,
       codigo_pais_empresa = '1058', obrigatorio_banco_pagar = 0, obrigatorio_aceite_pagamento = 0,
       permite_alterar_data_baixa = 1, imprime_recibo_liq_pagar = 0;
INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', '##,###,##0.00'), (2, 'Dólar', 'US$', '##,###,##0.00'), (3, 'Euro', '€', '##,###,##0.00');
INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES
  (2, DATE '2026-12-01', 5.20), (3, DATE '2026-12-01', 5.60);
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'NF', 'Nota'), (2, 'ADT', 'Adiantamento');
INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR'), (2, 'OPERADOR');
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES
  (501, 'Nutrição Cerrado Ltda', '04252011000110'), (502, 'Transportes Pantanal S.A.', '11222333000181'),
  (503, 'Pampa Genetics LLC', NULL);
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa'), (341, 'Itaú');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 104, '0567', 'Centro'), (2, 341, '1500', 'Câmbio');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      nome, codigo_indice, ativa) VALUES
  (1, 1, 1, '1002003', 'Caixa - Pagamentos', 1, 'S'),
  (2, 2, 1, '5550001', 'Itaú - Dólar', 2, 'S'),
  (3, 1, 1, '1009999', 'Caixa - Encerrada', 1, 'N'),
  (4, 2, 1, '5550009', 'Itaú - Euro', 3, 'S');
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
  (9000, 1, '3.1', 'Resultado financeiro', NULL, 1),
  (9001, 1, '3.1.01', 'Juros e multas', 9000, 1),
  (9002, 1, '3.1.02', 'Descontos obtidos', 9000, 1),
  (9003, 1, '3.1.03', 'Abatimentos', 9000, 1),
  (9004, 1, '3.1.09', 'Encerrada', 9000, 0);
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, pag_acrescimo1, pag_desconto1, pag_desconto2,
       pag_acrescimo1_multa, pag_acrescimo1_mora, pag_acrescimo1_outros, pag_desconto1_desconto_ate,
       pag_desconto1_desconto_diario, pag_desconto2_abatimento, permite_pagamento_antecipado)
VALUES (1, 1, 9001, 9002, 9003, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, solicita_vencimento) VALUES
  ('DEB', 'Débito', 'D', 0), ('CHE', 'Cheque', 'D', 1), ('ADT', 'Compensação', 'M', 0), ('DEP', 'Depósito', 'C', 0);
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie, gera_credito_indefinido) VALUES
  (10, 'Pagamento a fornecedor', 'DEB', 1, 0), (12, 'Compensação de adiantamento', 'ADT', 1, 0),
  (20, 'Crédito não identificado', 'DEP', 1, 1), (21, 'Depósito', 'DEP', 1, 0);
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES
  (1, 'Pagamento em banco', 'B', 1), (30, 'Cancelamento', 'N', 1), (31, 'Adiantamentos', 'A', 1),
  (33, 'Só receber', 'B', 0);
INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente) VALUES
  (1, 1, 1), (31, NULL, 1);
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, desconto, tipo_desconto, data_desconto, desconto_diario,
       abatimento, valor_fechamento_cambio, codigo_banco, situacao_aprovacao, pagamento_antecipado_liberado) VALUES
  (7001, 1, 1, 501, 'NF-1', 1, 'M', DATE '2026-12-01', DATE '2026-12-30', DATE '2026-12-30', 1500.00, 1,
   0, 0, NULL, NULL, NULL, 0, 0, NULL, 104, 'A', 0),
  (7002, 1, 1, 501, 'NF-2', 1, 'M', DATE '2026-11-20', DATE '2026-12-10', DATE '2026-12-10', 2000.00, 1,
   40.00, 1.50, NULL, NULL, NULL, 0, 0, NULL, 104, 'A', 0),
  (7003, 1, 1, 502, 'DUP-3', 1, 'M', DATE '2026-12-05', DATE '2027-01-15', DATE '2027-01-15', 1200.00, 1,
   0, 0, 2.00, 'P', DATE '2026-12-31', 0.50, 30.00, NULL, 104, 'A', 0),
  (7004, 1, 1, 503, 'INV-4', 1, 'M', DATE '2026-12-02', DATE '2026-12-28', DATE '2026-12-28', 1000.00, 2,
   0, 0, NULL, NULL, NULL, 0, 0, 5.10, NULL, 'A', 1),
  (7005, 1, 1, 501, 'NF-5', 1, 'M', DATE '2026-12-01', DATE '2026-12-26', DATE '2026-12-26', 800.00, 1,
   0, 0, NULL, NULL, NULL, 0, 0, NULL, NULL, 'A', 0),
  (7006, 1, 1, 501, 'ADT-6', 2, 'A', DATE '2026-11-25', DATE '2026-11-30', DATE '2026-11-30', 700.00, 1,
   0, 0, NULL, NULL, NULL, 0, 0, NULL, NULL, 'A', 0);
INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data, valor_baixa_titulo) VALUES
  (901, 7005, 1, 300.00, 300.00, DATE '2026-12-20', 300.00),
  (902, 7006, 1, 700.00, 700.00, DATE '2026-11-25', 700.00);
)SQL";

// The payment screen's day for the tests (its base date and days late).
struct Relogio {
    // The fixed day holds for as long as the object lives. With it NF-2, due 10/12/2026, is 16
    // days past due, while the discount date of DUP-3, 31/12/2026, is still ahead. The fixture
    // does not create a Relogio, so a test that depends on the day declares its own.
    Relogio() { pagamentos::DefineHoje([] { return QDate(2026, 12, 26); }); }
    // An empty function is put back, not the one that was set before, so two of these must not
    // overlap: the end of the inner one also ends the day of the outer one.
    ~Relogio() { pagamentos::DefineHoje({}); }
};

// Builds a row of strings in the shape that Pagamentos() returns, for comparison. fromLatin1 turns
// each byte into one character, so an accented letter from a UTF-8 source would become two; keep
// the arguments plain ASCII.
inline QVariantList Linha(std::initializer_list<const char *> l) {
    QVariantList r;
    for (const char *c : l) r << QString::fromLatin1(c);
    return r;
}

// A click as the user makes it: a check that stops it ends the click only.
inline void Clica(ui::TSpeedButton *b) {
    // Only EAbort is swallowed. Another exception still reaches the test and fails it, and
    // whatever the handler did before it stopped stays in place for the test to inspect.
    try {
        b->Click();
    } catch (const data::EAbort &) {
    }
}

// The usual path of a test is to fill the list with ListaFornecedor or ListaChaves, mark titles
// with Marca, choose the write-off type with Tipo, run Baixa, then read the outcome from the
// static queries, Mensagens() and the counters. GoogleTest builds a new fixture object for each
// test, so the counters and the default history start afresh.
class PagamentoTeste : public ::testing::Test {
public:
    void SetUp() override {
        // The reset has to come before the seed, because kMundo inserts rows with fixed keys and
        // expects to find none of them there.
        testdb::Reset();
        // kMundo holds accents and the euro sign, so it is decoded as UTF-8, unlike the strings in
        // Linha.
        Semeia(QString::fromUtf8(kMundo));
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        tela = ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        // The global and the fixture's pointer name the same form. The global is set before Show,
        // so code that runs while the form opens can already reach the screen through it.
        F_Pagamento_Titulo_Novo = tela;
        tela->Show();
        // Set after Show and to the same day as Relogio, so the date on the screen is 26/12/2026
        // even in a test that declares no Relogio.
        tela->DateEdit3->SetDate(QDate(2026, 12, 26));
    }

    void TearDown() override {
        // Teardown runs against the order of SetUp: the screen with its queries goes first, then
        // the database object, and last the libpq connection it was given as a handle. Finishing
        // the connection earlier would leave the others holding a freed handle.
        if (F_Pagamento_Titulo_Novo) F_Pagamento_Titulo_Novo->Free();
        F_Pagamento_Titulo_Novo = nullptr;
        db->Close();
        db.reset();
        PQfinish(conexao);
    }

    // The list of one supplier (criterion "Fornecedor").
    void ListaFornecedor(int fornecedor) {
        // The criterion is chosen and its change handler run before the supplier is typed, as a
        // user would do it. The handlers are called here explicitly after the control gets its
        // value.
        tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crFornecedor);
        tela->ComboBox1Change(tela->ComboBox1);
        tela->Edit3->SetText(QString::number(fornecedor));
        tela->Edit3Exit(tela->Edit3);
    }
    // Keys typed one by one (criterion "Chave").
    void ListaChaves(std::initializer_list<int> chaves) {
        tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crChave);
        tela->ComboBox1Change(tela->ComboBox1);
        // The criterion is set once, outside the loop, and the same edit box takes one key after
        // another with an exit for each. An empty list changes the criterion and types nothing.
        for (int c : chaves) {
            tela->Edit1->SetText(QString::number(c));
            tela->Edit1Exit(tela->Edit1);
        }
    }
    // Walks the screen's own query, so the keys come in the order of the list, and the cursor is
    // left at the end. A query that is not open gives an empty list, the same result as an open
    // one without rows.
    QList<qint64> Listados() {
        QList<qint64> l;
        data::TQuery &q = tela->Q_Titulo_Aberto;
        if (!q.Active()) return l;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt();
        return l;
    }
    void Marca(qint64 titulo, bool marcado = true) {
        data::TQuery &q = tela->Q_Titulo_Aberto;
        // Locate makes the call independent of where the cursor stood, for instance at the end
        // after Listados(). ASSERT_TRUE returns from this helper alone: the test is marked as
        // failed, but its body goes on unless it checks for the failure.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", titulo)) << titulo;
        q.Edit();
        q.FieldByName("SELECIONADO").SetAsString(marcado ? "1" : "0");
        q.Post();
    }
    // The seed offers 1 (bank), 30 (cancellation), 31 (advances) and 33, whose "pagar" flag is 0.
    // An EAbort raised by the exit handler is not caught here, unlike in Clica and Baixa.
    void Tipo(int tipo) {
        tela->Edit2->SetText(QString::number(tipo));
        tela->Edit2Exit(tela->Edit2);
    }

    // The write-off dialog filled as a user would: the history, a document, then
    // `acao` (by default "&OK").
    using Acao = std::function<void(TF_Pagamento_Titulo_Novo_Baixa *)>;
    void PreencheDialogo(TF_Pagamento_Titulo_Novo_Baixa *d, const Acao &preenche, const Acao &acao) {
        ++dialogosAbertos;
        data::TQuery &tp = tela->Q_TransacaoPag;
        // A field can be written only while the row is being edited or inserted. Edit is called
        // just from the browse state, so a row the screen has already begun to insert or edit is
        // kept as it is.
        if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
        tp.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(historico);
        // The exit handler runs right after the history is set and before the document and
        // `preenche`, so what these two write comes later and has the last word.
        d->dbHistBancExit(nullptr);
        tp.FieldByName("DOCUMENTO").SetAsString("TED-77");
        if (preenche) preenche(d);
        // The total is read after `preenche`, to include its changes, and before `acao`, which may
        // close the dialog.
        totalDialogo = d->Label9->Caption();
        // A given `acao` replaces the click on OK, so it has to end the dialog itself.
        if (acao) acao(d);
        else d->B_OK->Click();
    }
    void Baixa(Acao preenche = {}, Acao acao = {}) {
        // `preenche` and `acao` are captured by copy because OnModal stays set after Baixa
        // returns, when the parameters are gone. The handler remains in force for later modal
        // forms until the next Baixa replaces it.
        dialogos.OnModal = [&, preenche, acao](ui::TCustomForm *f) {
            // The type of the form decides: the write-off dialog is filled in, another modal form
            // goes to OutroModal if the test has set one.
            if (auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa *>(f)) PreencheDialogo(d, preenche, acao);
            else if (OutroModal) OutroModal(f);
        };
        // A write-off stopped by EAbort returns normally, so the test has to tell it from a
        // finished one by Rastros(), Titulo() or Mensagens().
        try {
            tela->SpeedButton3Click(tela->SpeedButton3);
        } catch (const data::EAbort &) {
        }
    }

    QString Mensagens() const { return dialogos.Texts().join(" | "); }

    // Rows the write-offs left, as text.
    static QList<QVariantList> Pagamentos() {
        // The order is that of the key as text, which matches the numeric order while the keys
        // have the same number of digits: 7001 comes before 7002, but 10000 would come before
        // both. Rows of the same title have no fixed order among themselves.
        return testdb::Rows("SELECT sequencial_titulo_pagar::text, valor_bruto::text, acrescimo1::text, "
                            "acrescimo2::text, desconto1::text, desconto2::text, valor_liquido::text, "
                            "valor_baixa_titulo::text FROM vorna_fin.pagamento_titulo ORDER BY 1");
    }
    // Gives the paid value and the write-off date in one string. With both columns null it reads
    // "- aberto"; a value without a date reads as the value followed by "aberto".
    static QString Titulo(qint64 t) {
        return testdb::Scalar("SELECT coalesce(valor_pago::text, '-') || ' ' || coalesce(to_char(data_baixa, "
                              "'DD/MM/YYYY'), 'aberto') FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = $1",
                              {t})
            .toString();
    }
    // What a stopped write-off may not leave behind.
    static QString Rastros() {
        // Six row counts in the order of the selects, so "0/0/1/0/0/0" points to one row in
        // transacao_titulo_pagar. kMundo inserts into none of these tables directly; the payments
        // it seeds go to pagamento_fatura.
        return testdb::Scalar(
                   "SELECT (SELECT count(*) FROM vorna_fin.transacao_pagamento) || '/' || "
                   "(SELECT count(*) FROM vorna_fin.temp_transacao_titulo_pagar_row) || '/' || "
                   "(SELECT count(*) FROM vorna_fin.transacao_titulo_pagar) || '/' || "
                   "(SELECT count(*) FROM vorna_fin.pagamento_titulo) || '/' || "
                   "(SELECT count(*) FROM vorna_fin.movimento_bancario) || '/' || "
                   "(SELECT count(*) FROM vorna_fin.saldo_conta)")
            .toString();
    }

    // Owned by the fixture: opened in SetUp, lent to db as its handle and finished in TearDown.
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    ui::ScriptedDialogs dialogos;
    TF_Pagamento_Titulo_Novo *tela = nullptr;
    // The other modal forms of a write-off (left alone: closed with Cancel).
    std::function<void(ui::TCustomForm *)> OutroModal;
    // Counts over the whole test, not per Baixa; zero after a Baixa shows that the write-off
    // stopped before its dialog opened.
    int dialogosAbertos = 0;
    // Read when the dialog opens, so a test changes it before calling Baixa, for instance to 12
    // for the compensation of an advance.
    int historico = 10;   // the bank history the dialog gets first
    // Holds the caption from the last dialog filled in, and stays empty if none was.
    QString totalDialogo;
};

} // namespace teste
