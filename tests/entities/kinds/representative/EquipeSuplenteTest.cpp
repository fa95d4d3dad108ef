// The agent's order numbering, sales team and substitutes: "Adiciona" of the
// numbering off once a row is written and on again after a deletion, the
// team lookup leaving out the members, a new agent saved before its first
// substitute, and the substitute's kind checked.
#include "entities/core/TelaTipoFixture.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;
using entidadeteste::Clica;

namespace {

// Covers three lists of the agent screen: order numbering, team and substitutes. SetUp seeds three
// other agents, while each test adds agent 9001 itself or leaves it out when it needs a new one.
// The lists are worked through the screen's buttons, with `dialogo` standing in for the user in
// the search form and the substitute dialog.
class Equipe : public entidadeteste::TelaTipo {
protected:
    void SetUp() override {
        TelaTipo::SetUp();
        for (const char *t : {"vorna_ven.pedido_controle_numero", "vorna_fin.agente_vendedor", "vorna_fin.suplente",
                              "vorna_fin.representante", "vorna.parametro_log"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        // 502 is the one agent here with an entity, which makes it the valid substitute. 503 has
        // the same kind 'P' but no entity; 501 has neither.
        testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social, "
                     "nome_fantasia, tipo_agente) VALUES (501, NULL, 'VENDEDOR NORTE', 'NORTE', 'V'), (502, 9002, "
                     "'JOSE SUPLENTE', 'JOSE', 'P'), (503, NULL, 'SEM ENTIDADE', 'SEM', 'P')");
    }
};

TEST_F(Equipe, OrderNumberingAddIsOffOnceARowIsWritten) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9001, 9001, 'ALFA')");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        data::TQuery *q = f->Q_Numeracao_Pedidos.get();
        EXPECT_TRUE(f->b_adiciona_pedidos->Enabled());
        EXPECT_TRUE(Clica(f->b_adiciona_pedidos));
        // The button opens a new row in the list's own query, so the test types into the query's
        // fields and posts there.
        ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
        q->FieldByName("SEQUENCIAL_GRUPO").SetAsInteger(7);
        q->FieldByName("VALOR_LIMITE").SetAsString("1500.50");
        q->FieldByName("ULTIMO_PEDIDO").SetAsInteger(70412);
        q->Post();
        EXPECT_FALSE(f->b_adiciona_pedidos->Enabled());
        // Read over the screen's own connection, where the posted row is visible even before a
        // commit.
        EXPECT_EQ(f->qryRepresentante->Database()
                      ->ExecuteScalar("SELECT ultimo_pedido FROM vorna_ven.pedido_controle_numero WHERE "
                                      "codigo_representante = 9001")
                      .toInt(),
                  70412);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->b_exclui_pedidos));
        // Deleting the row empties the list, and that turns the button on again.
        EXPECT_TRUE(f->b_adiciona_pedidos->Enabled());
        EXPECT_TRUE(q->IsEmpty());
        dlg.Answer(mrNo);
    });
}

TEST_F(Equipe, TeamLookupLeavesOutTheMembers) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia, "
                 "tipo_agente) VALUES (9001, 9001, 'ALFA', 'ALFA', 'G')");
    // The global search form is created, and freed at the end, only if none existed, so a form
    // made elsewhere is left as it was.
    const bool criou = F_PesquisaGlobal2 == nullptr;
    if (criou) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(nullptr);
    QStringList oferecidos;
    // The hook reads this by reference; changing it between clicks chooses another agent.
    qint64 escolha = 501;
    dialogo = [&](TCustomForm *form) {
        if (form != F_PesquisaGlobal2) return;
        oferecidos.clear();
        data::TQuery *q = F_PesquisaGlobal2->Query.get();
        for (q->First(); !q->Eof(); q->Next())
            oferecidos << q->FieldByName("Código").AsString();
        // The row the cursor stands on is what the lookup returns, so it must be located before
        // the form ends with mrOk.
        ASSERT_TRUE(q->Locate("Código", escolha));
        form->SetModalResult(mrOk);
    };
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        EXPECT_TRUE(Clica(f->SpeedButton1)) << dlg.Texts().join(" | ").toStdString();
        // The four are 501, 502, 503 and 9001, with no members yet.
        EXPECT_EQ(oferecidos.size(), 4); // the agent itself is offered too
        EXPECT_EQ(f->Q_AgenteVendedor->RecordCount(), 1);
        EXPECT_EQ(f->Q_AgenteVendedor->FieldByName("NOME VENDEDOR").AsString(), "NORTE");
        escolha = 502;
        EXPECT_TRUE(Clica(f->SpeedButton1));
        // 501 joined the team with the first click, so the second lookup no longer offers it.
        EXPECT_FALSE(oferecidos.contains("501"));
        EXPECT_EQ(f->Q_AgenteVendedor->RecordCount(), 2);
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->SpeedButton2));
        EXPECT_EQ(dlg.Messages().front().text, "Deseja excluir este registro?");
        EXPECT_EQ(f->Q_AgenteVendedor->RecordCount(), 1);
        dlg.Answer(mrNo);
    });
    // The hook refers to locals of this test, so it is cleared before they end and before the form
    // is freed.
    dialogo = nullptr;
    if (criou) FreeAndNil(F_PesquisaGlobal2);
}

TEST_F(Equipe, ANewAgentIsSavedBeforeItsFirstSubstitute) {
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        // Entity 9001 has no agent row, so Edit on the empty query starts an insertion.
        f->qryRepresentante->Edit(); // a new agent, being typed
        ASSERT_EQ(f->qryRepresentante->State(), data::TDataSetState::dsInsert);
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Representante_Detalhe_Suplente *>(form);
            if (!d) return;
            // 501 fails by kind or by entity, as it differs from 502 in both; 503 differs in the
            // entity alone, so its refusal shows that a missing entity is enough.
            d->MainTable->FieldByName("CODIGO_SUPLENTE").SetAsInteger(501);
            dlg.ClearMessages();
            EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), data::EAbort);
            EXPECT_EQ(dlg.Last().text, "Suplente Inválido !");
            d->MainTable->FieldByName("CODIGO_SUPLENTE").SetAsInteger(503); // no entity
            EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), data::EAbort);
            d->MainTable->FieldByName("CODIGO_SUPLENTE").SetAsInteger(502);
            d->DBEdit1Exit(d->DBEdit1);
            // A valid code also fills in the name from that agent's record.
            EXPECT_EQ(d->MainTable->FieldByName("RAZAO_SOCIAL").AsString(), "JOSE SUPLENTE");
            // The period runs across the year's end, from 20 December to 10 January.
            d->MainTable->FieldByName("DATA_INICIAL").SetValue(QDate(2026, 12, 20));
            d->MainTable->FieldByName("DATA_FINAL").SetValue(QDate(2027, 1, 10));
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        // The substitute row carries the agent's code, so the click has to store the agent before
        // the dialog can save.
        EXPECT_TRUE(Clica(f->SpeedButton12)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
        EXPECT_EQ(f->Q_Suplente->RecordCount(), 1);
        dlg.Answer(mrNo);
    });
    // The join gives a row only if both the substitute and its agent were stored, so a single row
    // proves both.
    const auto r = testdb::Rows("SELECT s.codigo_representante, s.codigo_suplente, r.id_entidade FROM "
                                "vorna_fin.suplente s JOIN vorna_fin.representante r ON r.codigo_representante = "
                                "s.codigo_representante");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toLongLong(), 9001);
    EXPECT_EQ(r[0][1].toLongLong(), 502);
    EXPECT_EQ(r[0][2].toLongLong(), 9001);
}

} // namespace
