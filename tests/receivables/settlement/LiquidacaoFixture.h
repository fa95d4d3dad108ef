// A small receivables world for the settlement screen: two companies, two
// clients, bank accounts (one of the other company, one closed, one the
// operator may not use with the bank type), ledger accounts, the financial
// parameters with their switches, a write-off type of each kind and a few
// open titles; the settlement screen opened on the operator's session with
// scripted dialogs, on a fixed day (26/12/2026).
#pragma once

#include "payments/CalculoLinhaPagamento.h"
#include "payments/PagamentoTeste.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "support/Corrida.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>

namespace liquidacao {

// the payment screen's tests' statement runner, clock and click
using teste::Clica;
using teste::Relogio;
using teste::Semeia;

inline data::Currency R(const char *t) { return data::Currency::Parse(QString::fromLatin1(t)); }

// Titles (company 1, local 1; due dates from 26/12/2026):
//  8001 R-1 client 10  1.000,00 due 25/12 (a day late: fine 1 % = 10,00, 0,10 a day)
//  8002 R-2 client 10    500,00 due 05/01, discount 2 % until 30/12
//  8003 R-3 client 10    300,00 due 15/01, rebate 5,00
//  8004 R-4 client 11    200,00 due 20/01, bank collection
//  8005 R-5 client 10    150,00 due 25/01, bank collection
//  8006 R-6 client 10     80,00 settled on 20/12
inline const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento) VALUES
  (1, 'Frigorífico Teste', 1, 21), (2, 'Filial Teste', 1, 21);
INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), ('OPERADOR', 2);
INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (901, 'DUP', 'Duplicata'),
  (902, 'CHQ', 'Cheque pré-datado');
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES
  (10, 'CASA BOI GORDO', 'Boi Gordo'), (11, 'AÇOUGUE PANTANAL', 'Pantanal');
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Cobrança', 'CO'), (2, 'Carteira', 'CA');
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 104, '0567', 'Centro');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
       codigo_indice, ativa) VALUES
  (1, 1, 1, '1002003', 'Caixa - Recebimentos', 1, 'S'),
  (2, 1, 2, '2002003', 'Caixa - Filial', 1, 'S'),
  (3, 1, 1, '3003003', 'Caixa - Encerrada', 1, 'N'),
  (4, 1, 1, '4004004', 'Caixa - Reservada', 1, 'S');
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) VALUES
  (9001, 1, '3.1.01', 'Juros recebidos', 1), (9002, 1, '3.1.02', 'Descontos concedidos', 1),
  (9003, 2, '3.1.03', 'Conta da filial', 1);
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, rec_acrescimo1, rec_desconto1, rec_desconto2,
       rec_acrescimo1_multa, rec_acrescimo1_mora, rec_desconto1_desconto_ate, rec_desconto2_abatimento)
VALUES (1, 1, 9001, 9002, 9002, 1, 1, 1, 1);
UPDATE vorna_fin.parametros SET sequencial_especie_cheque = 902;
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C'),
  ('TED', 'Transferência', 'C');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie) VALUES (21, 'Recebimento de títulos', 'DEP', 1), (22, 'Recebimento TED', 'TED', 0);
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, receber, sequencial_conta_corrente,
       permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico) VALUES
  (50, 'Banco', 'B', 0, 1, 1, 1, 21, 1), (51, 'À vista', 'D', 0, 1, NULL, 1, NULL, 1),
  (52, 'Desconto em folha', 'F', 0, 1, NULL, 1, NULL, 1), (53, 'Cancelamento', 'N', 0, 1, NULL, 1, NULL, 1),
  (54, 'Cheque pré', 'C', 0, 1, NULL, 1, NULL, 1), (55, 'Conversão', 'V', 0, 1, NULL, 1, NULL, 1),
  (56, 'Adiantamento', 'A', 0, 1, NULL, 1, NULL, 1), (57, 'Banco a pagar', 'B', 1, 0, 1, 1, 21, 1);
INSERT INTO vorna_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (50, 1);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, codigo_indice,
       id_especie_cobranca, multa, mora_diaria, desconto, data_desconto, abatimento, numero_titulo_banco) VALUES
  (8001, 1, 1, 10, 'R-1', 901, 'D', DATE '2026-11-25', DATE '2026-12-25', 1000.00, 1, 2, 1, 0.10, 0, NULL, 0, '0001'),
  (8002, 1, 1, 10, 'R-2', 901, 'D', DATE '2026-11-25', DATE '2027-01-05', 500.00, 1, 2, 0, 0, 2, DATE '2026-12-30', 0, '0002'),
  (8003, 1, 1, 10, 'R-3', 901, 'D', DATE '2026-11-25', DATE '2027-01-15', 300.00, 1, 2, 0, 0, 0, NULL, 5.00, '0003'),
  (8004, 1, 1, 11, 'R-4', 901, 'D', DATE '2026-11-25', DATE '2027-01-20', 200.00, 1, 1, 0, 0, 0, NULL, 0, '0004'),
  (8005, 1, 1, 10, 'R-5', 901, 'D', DATE '2026-11-25', DATE '2027-01-25', 150.00, 1, 1, 0, 0, 0, NULL, 0, '0005'),
  (8006, 1, 1, 10, 'R-6', 901, 'D', DATE '2026-11-25', DATE '2026-12-20', 80.00, 1, 2, 0, 0, 0, NULL, 0, '0006');
INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, data, valor_bruto, valor_liquido, codigo_tipo_baixa)
  VALUES (8006, DATE '2026-12-20', 80.00, 80.00, 51);
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) VALUES
  (901, 'Operador', 'OPERADOR', 1);
UPDATE vorna.config_vorna SET ativa_log_auditoria = 0, moeda_nacional = 1, utiliza_empresa_local = 0,
       gera_doc_sequencial_bancario = 0;
)SQL";

class Liquidacao : public ::testing::Test {
public:
    void SetUp() override {
        testdb::Reset();
        Semeia(QString::fromUtf8(kMundo));
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        tela = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
        tela->Show();
        tela->DBLookupComboBox1->SetKeyValue(1);
        tela->DBLookupComboBox3->SetKeyValue(0);
        tela->DataBase->SetDate(QDate(2026, 12, 26));
    }

    void TearDown() override {
        if (F_Recebimento_Titulo) F_Recebimento_Titulo->Free();
        db->Close();
        db.reset();
        PQfinish(conexao);
    }

    // Every open title due in the period (criterion "Período").
    void ListaPeriodo() {
        tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
        tela->ComboBox1Change(tela->ComboBox1);
        tela->DateEdit1->SetDate(QDate(2026, 12, 1));
        tela->DateEdit2->SetDate(QDate(2027, 2, 28));
        tela->b_executa->Click();
    }
    void ListaChaves(std::initializer_list<int> chaves) {
        tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crChave);
        tela->ComboBox1Change(tela->ComboBox1);
        for (int c : chaves) {
            tela->Edit1->SetText(QString::number(c));
            try {
                tela->Edit1Exit(tela->Edit1);
            } catch (const data::EAbort &) {
            }
        }
    }
    QList<qint64> Listados() {
        QList<qint64> l;
        data::TQuery &q = tela->Q_Titulo_Aberto;
        if (!q.Active()) return l;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
        return l;
    }
    void Vai(qint64 titulo) { ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_RECEBER", titulo)) << titulo; }
    void Marca(std::initializer_list<qint64> titulos) {
        for (qint64 t : titulos) {
            Vai(t);
            tela->MarcaLinha(true);
        }
    }
    void Tipo(int tipo) {
        tela->Edit3->SetText(QString::number(tipo));
        tela->Edit3Exit(tela->Edit3);
    }
    // The work set the dialog of the kind was given (read on the session, so
    // the row being edited stays as it is).
    QList<qint64> Trabalho() {
        QList<qint64> l;
        const QString t = NaSessao(
            "SELECT string_agg(w.sequencial_titulo_receber::text, ',' ORDER BY t.data_vencimento, t.numero_titulo)"
            "  FROM vorna_fin.work_recebimento w JOIN vorna_fin.titulo_receber t"
            "    ON t.sequencial_titulo_receber = w.sequencial_titulo_receber");
        for (const QString &c : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) l << c.toLongLong();
        return l;
    }
    // "&Baixar" with `acao` run on the dialog the kind opens (the receipt
    // detail or the bank receipt); without one the dialog is left.
    void Baixa(std::function<void(ui::TCustomForm *)> acao = {}) {
        dialogos.OnModal = [this, acao](ui::TCustomForm *f) {
            if (auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f); d && aoDetalhe) {
                aoDetalhe(d);
                return;
            }
            if (auto *d = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe *>(f); d && aoCheque) {
                aoCheque(d);
                return;
            }
            ++modais;
            trabalho = Trabalho();
            if (acao) acao(f);
        };
        Clica(tela->b_baixar);
    }
    // A value read on the screen's own session (its uncommitted rows, its work rows).
    QString NaSessao(const char *sql) {
        PGresult *r = PQexec(conexao, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) && !PQgetisnull(r, 0, 0)
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QString();
        PQclear(r);
        return v;
    }
    static int Conta(const QString &sql, const QVariantList &v = {}) { return testdb::Scalar(sql, v).toInt(); }

    // Another station's bank receipt of `titulos` (each for its whole
    // value), left open in its transaction: the titles locked in key order
    // first, as a receipt does, then the movement and the receipts.
    static void RecebeNaEstacaoB(testdb::Corrida &b, const QString &titulos) {
        b.Roda(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (%1)"
                              " ORDER BY sequencial_titulo_receber FOR UPDATE")
                   .arg(titulos));
        b.Roda(QStringLiteral("INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario,"
                              " sequencial_conta_corrente, data, codigo_historico, codigo_especie_movimento, tipo,"
                              " documento, origem, valor, codigo_empresa)"
                              " SELECT 7900, 1, DATE '2026-12-26', 21, 'DEP', 'C', 'ESTACAO-B', 'R', sum(valor), 1"
                              " FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (%1)")
                   .arg(titulos));
        b.Roda(QStringLiteral("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario,"
                              " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data)"
                              " SELECT 7900, sequencial_titulo_receber, 50, valor, valor, DATE '2026-12-26'"
                              " FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (%1)"
                              " ORDER BY sequencial_titulo_receber")
                   .arg(titulos));
    }
    // Whether a message of the session said exactly `texto`.
    bool Disse(const char *texto) const {
        for (const auto &m : dialogos.Messages())
            if (m.text == QString::fromUtf8(texto)) return true;
        return false;
    }
    // Titles whose receipts (of every kind) add up to more than their value.
    static QString RecebidosAlemDoValor() {
        return testdb::Scalar("SELECT string_agg(t.numero_titulo, ',' ORDER BY t.numero_titulo)"
                              "  FROM vorna_fin.titulo_receber t"
                              " WHERE t.valor < (SELECT coalesce(sum(r.valor_bruto), 0)"
                              "                    FROM pkg_titulo_receber.recebimentos(t.sequencial_titulo_receber) r)")
            .toString();
    }

    Relogio relogio;
    ui::ScriptedDialogs dialogos;
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    TF_Recebimento_Titulo *tela = nullptr;
    int modais = 0;
    // what the receipt detail opened from a settlement dialog does
    std::function<void(TF_Recebimento_Titulo_Banco_Detalhe *)> aoDetalhe;
    // what the cheque detail opened from the cheque receipt does
    std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe *)> aoCheque;
    QList<qint64> trabalho;
};

} // namespace liquidacao
