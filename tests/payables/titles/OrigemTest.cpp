// Where a title came from and what paid it, as the detail's read-only tabs
// show it: the balance of an advance, the titles an advance paid, the
// advances used on a title, a conversion's two sides, and the contract check.
#include "TitulosFixture.h"

using namespace titulostest;
using namespace ui;

namespace {

// Fills the tables around a title with SQL, opens the title's detail and checks its queries, tabs
// and messages while it is up. The rows come first, through the helpers or plain inserts; Mostra
// then finds the title in the list, opens the detail read-only and runs the checks inside the
// modal handler, and Total reads the balance row that the open detail has loaded. The contract
// test goes through AlteraRegistro instead, because it needs an editable record. Each test starts
// with the origin tables emptied after the base class has done its own set-up.
class Origem : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        LimpaOrigem();
    }
    // Items go before their conversion and contracts before their types, since the first of each
    // pair refers to the second. The edge-case test calls this again for each of its cases, which
    // reuse the same keys.
    static void LimpaOrigem() {
        for (const char *t : {"vorna_fin.compensacao_adiantamento", "vorna_fin.item_conversao_pagar",
                              "vorna_fin.conversao_titulo_pagar", "vorna_fin.adiantamento_fornecedor",
                              "vorna_fin.adiantamento_resarcimento", "vorna_fin.titulo_receber",
                              "vorna_ven.adiantamento_viagem", "vorna_fin.contrato", "vorna_fin.tipo_contrato"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }
    // Shows the title read-only and runs `olha` while the detail is up.
    void Mostra(qlonglong chave, const std::function<void()> &olha) {
        AbreTodos();
        Vai(chave);
        // Shows that the handler really ran for the detail. If the detail never opened, none of
        // the checks in olha would run and the test would otherwise pass.
        bool visto = false;
        dlg->OnModal = [&](TCustomForm *form) {
            if (form != detalhe) return;
            // A failed ASSERT inside olha returns from olha alone, so the detail is still closed
            // and visto still set.
            olha();
            visto = true;
            detalhe->Close();
        };
        detalhe->ConsultaRegistro(lista->Q_TituloPagar);
        EXPECT_TRUE(visto);
    }
    // The title's key doubles as the cost line's own key, so this helper suits one cost line per
    // title. The amount is fixed at 1 while the advances are worth 1000.00; what varies between
    // cases is the commitment.
    static void Custo(qlonglong titulo, int empenho) {
        testdb::Exec("INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                     " valor, codigo_empenho) VALUES ($1, $1, 1, $2)",
                     {titulo, empenho});
    }
    // Records that the title pago was paid with money from the title adiantamento. The order of
    // the two keys matters: it decides which of them lists the other in its detail. The amount
    // travels as text, so no binary fraction can disturb the cents.
    static void Compensa(int id, qlonglong pago, qlonglong adiantamento, const char *valor) {
        testdb::Exec("INSERT INTO vorna_fin.compensacao_adiantamento (id_compensacao_adiantamento,"
                     " id_transacao_pagamento, sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor, data)"
                     " VALUES ($1, 1, $2, $3, $4, current_date)",
                     {id, pago, adiantamento, QString::fromLatin1(valor)});
    }
    // A column of the balance, in cents (-1 without a balance row).
    qint64 Total(const char *campo) const {
        // A missing row gives -1 and not 0, because 0.00 is itself an expected amount, as for
        // T_RESARCIDO below, and the two must not be confused.
        return detalhe->Q_Total->IsEmpty() ? -1 : detalhe->Q_Total->FieldByName(campo).AsCurrency().Cents();
    }
};

TEST_F(Origem, AdvanceBalanceFromItsCompensations) {
    Titulo(7001, "AD-1", "1000.00", "A");
    Titulo(7002, "PG-1", "200.00", "D");
    Custo(7001, 3101);
    // an invoice's due date compensated 300.00, a write-off took 200.00
    testdb::Exec("INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
                 " valor_total, origem, data_entrada) VALUES (7100, 1, 10, 300, 'M', current_date)");
    testdb::Exec("INSERT INTO vorna_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada,"
                 " sequencial_titulo_pagar, valor_pago) VALUES (71, 7100, 7001, 300)");
    Compensa(1, 7002, 7001, "200.00");
    Mostra(7001, [&] {
        // The same tab changes its caption with the title shown: this one for the advance, "Nota
        // Entrada" for the title it paid.
        EXPECT_EQ(detalhe->TabSheet6->Caption(), QString::fromUtf8("Compensação"));
        EXPECT_TRUE(detalhe->p_Total->Visible());
        EXPECT_TRUE(detalhe->gbTipoBaixa->Visible());
        EXPECT_EQ(Total("VALOR_ADIANTAMENTO"), R("1000.00").Cents());
        // The invoice's 300.00 and the write-off's 200.00 add up to 500.00, which leaves 1000.00 -
        // 500.00 - 0.00 = 500.00 as the balance.
        EXPECT_EQ(Total("T_COMPENSADO"), R("500.00").Cents());
        EXPECT_EQ(Total("T_RESARCIDO"), R("0.00").Cents());
        EXPECT_EQ(Total("SALDO"), R("500.00").Cents());
        // Only the write-off is listed here, so there is one row and the caption totals 200,00,
        // although 500.00 has been compensated in all. The fields read next need that row, hence
        // the ASSERT.
        ASSERT_EQ(detalhe->Q_TipoBaixa->RecordCount(), 1);
        EXPECT_EQ(detalhe->Q_TipoBaixa->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), 7002);
        EXPECT_EQ(detalhe->Q_TipoBaixa->FieldByName("NUMERO_TITULO").AsString(), "PG-1");
        EXPECT_EQ(detalhe->Q_TipoBaixa->FieldByName("RAZAO_SOCIAL").AsString(), "Fornecedor Ativo");
        EXPECT_EQ(detalhe->lbTotalTipoBaixa->Caption(), "200,00");
        EXPECT_FALSE(detalhe->tabTitulosAdiantamento->TabVisible());
    });
    // the title it paid lists the advance it used
    Mostra(7002, [&] {
        EXPECT_EQ(detalhe->TabSheet6->Caption(), "Nota Entrada");
        EXPECT_FALSE(detalhe->p_Total->Visible());
        ASSERT_TRUE(detalhe->tabTitulosAdiantamento->TabVisible());
        data::TQuery *q = detalhe->Q_TitulosAdiantamento;
        // The same compensation seen from the other side: 7002 paid, so it lists the advance 7001
        // and the 200.00 taken from it.
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), 7001);
        EXPECT_EQ(q->FieldByName("VALOR_PAGO").AsCurrency(), R("200.00"));
        EXPECT_EQ(q->FieldByName("TOTAL_PAGO").AsCurrency(), R("200.00"));
    });
}

TEST_F(Origem, AdvanceBalanceEdgeCases) {
    // In each case saldo is 1000.00 less compensado and resarcido: for "reimbursed", 1000.00 -
    // 150.00 - 400.00 = 450.00. The "travel" case differs from it only by the travel row, so that
    // row alone must make the 400.00 stop counting and raise the balance to 850.00.
    struct Caso {
        const char *nome;
        int empenho;              // commitment of the cost line, 0 none
        bool reembolso, viagem, reprovado;
        const char *compensado, *resarcido, *saldo;
    } casos[] = {
        // nothing used: the whole value is open
        {"alone", 3101, false, false, false, "0.00", "0.00", "1000.00"},
        // a cost line without a commitment: only the write-off counts
        {"no commitment", 9999, false, false, false, "150.00", "0.00", "850.00"},
        // a settled reimbursement counts its received part
        {"reimbursed", 3101, true, false, false, "150.00", "400.00", "450.00"},
        // a travel advance or a rejected title: only the write-off
        {"travel", 3101, true, true, false, "150.00", "0.00", "850.00"},
        {"rejected", 3101, false, false, true, "150.00", "0.00", "850.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the titles 7201 and 7202 and the advance 720, so a row left by one case
        // would count in the balance of the next.
        Limpa();
        LimpaOrigem();
        // The title carries the advance's number 720, which the reimbursement and travel rows
        // below carry too. The approval status is 'R' for the rejected case and 'N' for the
        // others.
        Titulo(7201, "AD-2", "1000.00", "A",
               QStringLiteral("id_adiantamento_fornecedor = 720, situacao_aprovacao = '%1'")
                   .arg(c.reprovado ? "R" : "N"));
        Titulo(7202, "PG-2", "150.00", "D");
        Custo(7201, c.empenho);
        testdb::Exec("INSERT INTO vorna_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa,"
                     " codigo_fornecedor, valor_adiantamento) VALUES (720, 1, 10, 1000)");
        // The case is picked by its name: if "alone" were renamed, it would get the 150.00
        // write-off and miss its expected 1000.00 balance.
        if (std::string(c.nome) != "alone") Compensa(2, 7202, 7201, "150.00");
        if (c.reembolso) {
            // The receivable has yesterday as its write-off date, which makes it settled, and its
            // 400 is the received part that the "reimbursed" case expects.
            testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor,"
                         " data_baixa) VALUES (7301, 1, 400, current_date - 1)");
            // Without a column list the values follow the table's column order, so a column added
            // or moved there affects this insert.
            testdb::Exec("INSERT INTO vorna_fin.adiantamento_resarcimento VALUES (1, 720, 7301)");
        }
        if (c.viagem) testdb::Exec("INSERT INTO vorna_ven.adiantamento_viagem VALUES (1, 720)");
        Mostra(7201, [&] {
            EXPECT_EQ(Total("T_COMPENSADO"), R(c.compensado).Cents());
            EXPECT_EQ(Total("T_RESARCIDO"), R(c.resarcido).Cents());
            EXPECT_EQ(Total("SALDO"), R(c.saldo).Cents());
        });
    }
}

TEST_F(Origem, ConversionShowsBothSidesWithTheTitleInBold) {
    Titulo(7401, "OR-1", "300.00", "D");
    Titulo(7402, "OR-2", "200.00", "D");
    Titulo(7403, "DE-1", "500.00", "O");
    Titulo(7404, "FORA", "50.00", "D"); // another company's title is left out
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 7404");
    testdb::Exec("INSERT INTO vorna_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data)"
                 " VALUES (74, 1, DATE '2026-11-02')");
    // The items add up to the destination's 500.00: 300 + 180 + 20. OR-2 is worth 200.00 but is
    // converted for 180 only, which tells the item's value from the title's.
    testdb::Exec("INSERT INTO vorna_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao,"
                 " sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES"
                 " (1, 74, 7401, 7403, 300), (2, 74, 7402, 7403, 180), (3, 74, 7404, 7403, 20)");
    Mostra(7403, [&] {
        ASSERT_TRUE(detalhe->tbs_Conversao->TabVisible());
        data::TQuery *o = detalhe->Q_ConversaoOrigem, *d = detalhe->Q_ConversaoDestino;
        // Three items point to this destination, but 7404 was moved to company 2, so two origins
        // remain.
        ASSERT_EQ(o->RecordCount(), 2);
        o->First();
        EXPECT_EQ(o->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), 7401);
        EXPECT_EQ(o->FieldByName("VALOR").AsCurrency(), R("300.00"));
        o->Next();
        EXPECT_EQ(o->FieldByName("VALOR").AsCurrency(), R("180.00")); // the item's value, not the title's
        ASSERT_EQ(d->RecordCount(), 1); // one row per destination title
        EXPECT_EQ(d->FieldByName("VALOR").AsCurrency(), R("500.00"));
        EXPECT_EQ(d->FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
        TGridDrawCell cell;
        cell.DataSet = d;
        // The draw handler is called by hand for the row the dataset stands on, 7403, which is the
        // title being shown; that is why navy and bold are expected.
        detalhe->dbg_ConversaoDrawColumnCell(detalhe->dbg_Destino, cell);
        EXPECT_EQ(cell.TextColor, clNavy);
        EXPECT_EQ(cell.FontStyle, unsigned(fsBold));
    });
    // an origin title shows the same conversion; a title outside none
    Mostra(7401, [&] { EXPECT_TRUE(detalhe->tbs_Conversao->TabVisible()); });
    Titulo(7405, "SO", "10.00", "D");
    // 7405 is in no conversion and no compensation, so neither tab may appear.
    Mostra(7405, [&] {
        EXPECT_FALSE(detalhe->tbs_Conversao->TabVisible());
        EXPECT_FALSE(detalhe->tabTitulosAdiantamento->TabVisible());
    });
}

TEST_F(Origem, ContractMustBelongToTheSupplier) {
    testdb::Exec("INSERT INTO vorna_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento',"
                 " 'FO'), (2, 'Outro', 'XX')");
    testdb::Exec("INSERT INTO vorna_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor)"
                 " VALUES (81, 1, 1, 10), (82, 1, 1, 13), (83, 1, 1, NULL), (84, 2, 1, 10)");
    Titulo(7501, "CT-1", "100.00", "T");
    AbreTodos();
    Vai(7501);
    // 81 has supplier 10 and an 'FO' type; 83 names no supplier and is accepted as well. 82
    // belongs to supplier 13, 84 has the right supplier but the type 'XX', and 99 does not exist.
    // Clearing the number is allowed.
    struct Caso {
        const char *contrato;
        bool aceito;
    } casos[] = {{"81", true}, {"83", true}, {"82", false}, {"84", false}, {"99", false}, {"", true}};
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.contrato);
            // Messages from the case before must go first, or an accepted contract would seem to
            // have raised one.
            dlg->ClearMessages();
            // Both the record's field and the edit box get the number, so they agree when the exit
            // handler, called by hand, checks it.
            lista->Q_TituloPagar->FieldByName("ID_CONTRATO").SetAsString(c.contrato);
            detalhe->DBEdit18->SetText(c.contrato);
            EXPECT_EQ(detalhe->DBEdit18Exit(detalhe->DBEdit18), c.aceito);
            if (c.aceito) {
                EXPECT_TRUE(dlg->Messages().empty());
            } else {
                ASSERT_FALSE(dlg->Messages().empty());
                EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Este contrato não pertence a este fornecedor !"));
            }
        }
        // The record has been edited by now, so the No is made ready before closing. Accepted
        // numbers such as 81 were typed too, yet none may reach the table, as the count of 0 at
        // the end confirms.
        dlg->Answer(mrNo);
        detalhe->Close();
    };
    detalhe->AtivaOuDesativa = true;
    detalhe->AlteraRegistro(lista->Q_TituloPagar);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE id_contrato IS NOT NULL"), 0);
}

} // namespace
