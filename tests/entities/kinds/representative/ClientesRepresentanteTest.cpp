// The clients of an agent: ticking, exclusion and reactivation with the
// server's time and user, the add-clients dialog's checks and its bulk
// options (blocked and already linked clients skipped, another agent's
// clients shared), and the right to keep agents.
#include "entities/core/TelaTipoFixture.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "frame/forms/NumEdit.h"

#include <QAbstractItemModel>
#include <QTableView>

using namespace ui;
using entidadeteste::Clica;

namespace {

class Clientes : public entidadeteste::TelaTipo {
protected:
    // Rows that point at others are deleted before the rows they point at: links and block history
    // before clients, clients before regions, regions before sectors. A table added here has to
    // keep that order.
    void SetUp() override {
        TelaTipo::SetUp();
        for (const char *t : {"vorna_fin.cliente_representante", "vorna_fin.regiao_representante", "vorna_fin.representante",
                              "vorna_fin.historico_bloqueio_cliente", "vorna.parametro_log"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        // Clients outside 7000 to 7999 stay in the table, so a new test client needs a code in
        // this range to be cleared for the next test.
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente BETWEEN 7000 AND 7999");
        testdb::Exec("DELETE FROM vorna_fin.regiao_venda WHERE sequencial_regiao_venda >= 9000");
        testdb::Exec("DELETE FROM vorna_fin.setor_venda");
        testdb::Exec("INSERT INTO vorna_fin.setor_venda VALUES (1, 'CENTRO-OESTE'), (2, 'NORTE')");
        // 9001 and 9002 belong to sector 1 and 9003 is alone in sector 2, so both a region and a
        // whole sector lie outside what agent 9001 is given below.
        testdb::Exec("INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome, sequencial_setor_venda) "
                     "VALUES (9001, 'CUIABÁ', 'CUIABÁ', 1), (9002, 'SINOP', 'SINOP', 1), (9003, 'PALMAS', 'PALMAS', 2)");
        testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                     "(9001, 9001, 'ALFA'), (501, NULL, 'VENDEDOR NORTE'), (502, NULL, 'SEM REGIÃO COMUM')");
        // Without a column list the values follow the table's own order: row id, agent, region.
        // Agent 9001 has regions 9001 and 9002, agent 501 shares 9001 with it, and agent 502 has
        // just 9003, so it has no region in common.
        testdb::Exec("INSERT INTO vorna_fin.regiao_representante VALUES (1, 9001, 9001), (2, 9001, 9002), (3, 501, 9001), "
                     "(4, 502, 9003)");
        // 7005 is the one client outside the agent's regions; the other five could all be offered
        // by region, and the block history and links below decide which of them are.
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, sequencial_regiao_venda) VALUES "
                     "(7001, 'AÇOUGUE UM', 9001), (7002, 'AÇOUGUE DOIS', 9002), (7003, 'BLOQUEADO', 9001), "
                     "(7004, 'JÁ EXCLUÍDO', 9001), (7005, 'FORA DA REGIÃO', 9003), (7006, 'DESBLOQUEADO', 9002)");
        // now() gives one value for the whole statement, so the 'B' and 'D' rows of 7006 have the
        // same date and differ in order by id alone: 2 blocks, 3 releases. 7003 has no release and
        // stays blocked.
        testdb::Exec("INSERT INTO vorna_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) "
                     "VALUES (1, now(), 'B', 7003), (2, now(), 'B', 7006), (3, now(), 'D', 7006)");
        // 7004 already has a link to agent 9001, but an excluded one, set by another user. 7001
        // and 7002 start as clients of agent 501 alone.
        testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                     "codigo_representante, data_exclusao, usuario_exclusao) VALUES (90001, 7004, 9001, now(), 'OUTRO'), "
                     "(90002, 7001, 501, NULL, NULL), (90003, 7002, 501, NULL, NULL)");
        testdb::Exec("UPDATE vorna_rh.funcionario SET permite_incluir_agente = 1 WHERE username = 'OPERADOR'");
        Entidade(9001);
    }
    // Runs the add-clients dialog: `escolhe` sets it up, then "&OK".
    void Adiciona(TF_Entidade2_Representante *f, const std::function<void(TF_Entidade2_Representante_Adiciona_Cliente *)> &escolhe) {
        // The hook may be called for other modal forms too, so anything but the add-clients dialog
        // is left alone.
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Representante_Adiciona_Cliente *>(form);
            if (!d) return;
            escolhe(d);
            EXPECT_TRUE(Clica(d->B_OK)) << dlg.Texts().join(" | ").toStdString();
            // If "&OK" was refused the dialog is still open; closing it here ends the modal run,
            // so the test fails on the expectation instead of waiting.
            if (!d->ModalEnded()) d->Close();
        };
        EXPECT_TRUE(Clica(f->b_add_cliente)) << dlg.Texts().join(" | ").toStdString();
        // The hook holds `escolhe` by reference, which ends with this call, so it must not stay
        // set for the next modal form.
        dialogo = nullptr;
    }
    // A link counts as active while data_exclusao is null. The codes come in ascending order, so
    // the expected lists must be written in that order too.
    static QList<qlonglong> Ativos() {
        QList<qlonglong> l;
        for (const auto &r : testdb::Rows("SELECT codigo_cliente FROM vorna_fin.cliente_representante WHERE "
                                          "codigo_representante = 9001 AND data_exclusao IS NULL ORDER BY 1"))
            l << r[0].toLongLong();
        return l;
    }
};

// Three runs build on each other's links: agent 501's clients first, then the default bulk choice,
// then one client by code.
TEST_F(Clientes, BulkOptionsSkipBlockedAndLinkedAndShareAnotherAgents) {
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        // The excluded link of 7004 exists but is not listed, so the list starts at 0.
        EXPECT_EQ(f->Q_Cliente_Representante->RecordCount(), 0);
        // another agent's clients are shared, not moved
        Adiciona(f, [](TF_Entidade2_Representante_Adiciona_Cliente *d) {
            d->RadioButton3->SetChecked(true);
            d->NumEdit3->SetValue(501);
            // The exit handler is called directly; it looks up the agent's code and puts the name
            // in Label3.
            d->NumEdit3Exit(d->NumEdit3);
            EXPECT_EQ(d->Label3->Caption(), "VENDEDOR NORTE");
        });
        EXPECT_EQ(f->Q_Cliente_Representante->RecordCount(), 2);
        dlg.Answer(mrNo);
    });
    EXPECT_EQ(Ativos(), (QList<qlonglong>{7001, 7002}));
    // Agent 501 still has its two rows, which tells sharing from moving.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_representante WHERE codigo_representante = 501"), 2);

    // The default choice needs no value. Of the five clients in regions 9001 and 9002, 7001 and
    // 7002 are linked, 7003 is blocked and 7004 has an excluded link, which leaves 7006.
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        Adiciona(f, [](TF_Entidade2_Representante_Adiciona_Cliente *d) { EXPECT_TRUE(d->RadioButton4->Checked()); });
        dlg.Answer(mrNo);
    });
    // the blocked client and the excluded link stay out; the released client comes in
    EXPECT_EQ(Ativos(), (QList<qlonglong>{7001, 7002, 7006}));
    // One row means the old excluded link was neither doubled nor replaced by a new one.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_representante WHERE codigo_cliente = 7004"), 1);

    // one client by hand, blocked or not
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        Adiciona(f, [](TF_Entidade2_Representante_Adiciona_Cliente *d) {
            d->RadioButton5->SetChecked(true);
            d->NumEdit4->SetValue(7003);
            d->NumEdit4Exit(d->NumEdit4);
        });
        dlg.Answer(mrNo);
    });
    EXPECT_EQ(Ativos(), (QList<qlonglong>{7001, 7002, 7003, 7006}));
}

// The dialog is created here instead of opened by its button, so its handlers can be called one by
// one and their EAbort caught. Each case names a choice, its edit, a code outside the agent's
// regions, and the messages for a wrong and for a missing code.
TEST_F(Clientes, DialogChecks) {
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        auto *d = CreateForm<TF_Entidade2_Representante_Adiciona_Cliente>(f);
        d->AtivaCampos();
        const struct {
            TRadioButton *r;
            TNumEdit *e;
            std::function<void()> sai;
            qint64 invalido;
            const char *mensagem, *vazio;
        } casos[] = {
            {d->RadioButton5, d->NumEdit4, [d] { d->NumEdit4Exit(d->NumEdit4); }, 7005, "Cliente Inválido!",
             "Cliente não Informado!"},
            {d->RadioButton1, d->NumEdit1, [d] { d->NumEdit1Exit(d->NumEdit1); }, 9003, "Região de Venda Inválida!",
             "Região de Venda não Informada!"},
            {d->RadioButton2, d->NumEdit2, [d] { d->NumEdit2Exit(d->NumEdit2); }, 2, "Setor de Entrega Inválido!",
             "Setor de Entrega não Informado!"},
            {d->RadioButton3, d->NumEdit3, [d] { d->NumEdit3Exit(d->NumEdit3); }, 502, "Representante Inválido!",
             "Agente não Informado!"},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.mensagem);
            c.r->SetChecked(true);
            EXPECT_TRUE(c.e->Enabled());
            dlg.ClearMessages();
            c.e->SetValue(c.invalido);
            // A wrong code shows its message and then aborts, which keeps the user from leaving
            // the edit.
            EXPECT_THROW(c.sai(), data::EAbort);
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.mensagem));
            // Zero counts as empty: leaving the edit passes without an exception, and the missing
            // value is reported by "&OK" instead.
            c.e->SetValue(0);
            c.sai();
            dlg.ClearMessages();
            d->B_OKClick(d->B_OK);
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.vazio));
        }
        // the agent itself is no other agent
        d->RadioButton3->SetChecked(true);
        d->NumEdit3->SetValue(9001);
        EXPECT_THROW(d->NumEdit3Exit(d->NumEdit3), data::EAbort);
        // Freed by hand, since it was not run as a modal form.
        d->Free();
        dlg.Answer(mrNo);
    });
    // None of the refused "&OK" clicks wrote a link.
    EXPECT_TRUE(Ativos().isEmpty());
}

TEST_F(Clientes, TickExcludeAndReactivate) {
    // With the excluded 7004 from SetUp, the agent now has three active links and one excluded.
    testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                 "codigo_representante) VALUES (90010, 7001, 9001), (90011, 7002, 9001), (90012, 7006, 9001)");
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        data::TQuery *q = f->Q_Cliente_Representante.get();
        ASSERT_EQ(q->RecordCount(), 3);
        // The walk leaves the query at its end, so a row has to be located again before it is
        // edited.
        auto marcados = [q] {
            QList<qlonglong> l;
            for (q->First(); !q->Eof(); q->Next())
                if (q->FieldByName("SELECAO").AsInteger() == 1) l << q->FieldByName("CODIGO_CLIENTE").AsLargeInt();
            return l;
        };
        EXPECT_TRUE(Clica(f->b_SelecionarTodos));
        EXPECT_EQ(marcados().size(), 3);
        EXPECT_TRUE(Clica(f->b_DesmarcarTodos));
        EXPECT_TRUE(marcados().isEmpty());
        ASSERT_TRUE(q->Locate("CODIGO_CLIENTE", 7002));
        q->Edit();
        q->FieldByName("SELECAO").SetAsInteger(1);
        q->Post();
        // With 7002 alone ticked, inverting ticks the other two.
        EXPECT_TRUE(Clica(f->btnInverterTodosImportar));
        EXPECT_EQ(marcados(), (QList<qlonglong>{7001, 7006}));

        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->b_del_cliente)) << dlg.Texts().join(" | ").toStdString();
        // The two excluded links leave the active list at once, without reopening the screen.
        EXPECT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE").AsLargeInt(), 7002);
        EXPECT_TRUE(f->RadioButton1->Checked());

        // the two just excluded and the one excluded before
        f->RadioButton2->SetChecked(true);
        EXPECT_EQ(q->RecordCount(), 3);
        // In the excluded view the buttons change over: adding is off and reactivating is on.
        EXPECT_FALSE(f->b_add_cliente->Enabled());
        EXPECT_TRUE(f->b_Ativa->Enabled());
        ASSERT_TRUE(q->Locate("CODIGO_CLIENTE", 7006));
        q->Edit();
        q->FieldByName("SELECAO").SetAsInteger(1);
        q->Post();
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->b_Ativa)) << dlg.Texts().join(" | ").toStdString();
        // The reactivated link leaves this view, so 3 becomes 2.
        EXPECT_EQ(q->RecordCount(), 2);
        dlg.Answer(mrNo);
    });
    Confirma();
    const auto r = testdb::Rows("SELECT codigo_cliente, usuario_exclusao, (data_exclusao IS NOT NULL)::int FROM "
                                "vorna_fin.cliente_representante WHERE codigo_representante = 9001 ORDER BY 1");
    // By code the rows are 7001, 7002, 7004 and 7006, so r[3] is the reactivated link; r[2] was
    // excluded before the test.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0][0].toLongLong(), 7001);
    EXPECT_EQ(r[0][1].toString(), "OPERADOR");
    EXPECT_EQ(r[0][2].toInt(), 1);
    EXPECT_EQ(r[1][2].toInt(), 0); // 7002 was never ticked for exclusion
    EXPECT_FALSE(r[3][1].isValid()); // 7006 active again, without date or user
    EXPECT_EQ(r[3][2].toInt(), 0);
}

// A link the client screen marked "1" in ATUALIZADO is drawn red, in every
// column and in both views; any other mark, or none, is drawn as usual.
TEST_F(Clientes, LinksMarkedNotUpdatedAreDrawnRed) {
    // One active link for each kind of mark: '1', '0', null and 'S'. Just 7001 may come out red.
    testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                 "codigo_representante, atualizado) VALUES (90010, 7001, 9001, '1'), (90011, 7002, 9001, '0'), "
                 "(90012, 7006, 9001, NULL), (90013, 7003, 9001, 'S')");
    // The excluded link of 7004 gets the mark too, so the second view also has a red row.
    testdb::Exec("UPDATE vorna_fin.cliente_representante SET atualizado = '1' WHERE id_cliente_representante = 90001");
    // the codes of the rows drawn red; a row red in some columns only fails
    auto vermelhos = [](TF_Entidade2_Representante *f) {
        // Colours are asked of the grid's model, with its row r taken as row r of the query; that
        // pairing is why the two counts are compared first.
        QAbstractItemModel *m = f->DBGrid3->View()->model();
        data::TQuery *q = f->Q_Cliente_Representante.get();
        EXPECT_EQ(m->rowCount(), q->RecordCount());
        QList<qlonglong> l;
        for (int r = 0; r < m->rowCount(); ++r) {
            const qlonglong codigo = q->FieldByName("CODIGO_CLIENTE").ValueAt(r).toLongLong();
            int colunas = 0;
            // A cell without a foreground colour yields an invalid QColor, which differs from red
            // and adds 0.
            for (int c = 0; c < m->columnCount(); ++c)
                colunas += m->data(m->index(r, c), Qt::ForegroundRole).value<QColor>() == ColorToQColor(clRed);
            SCOPED_TRACE(codigo);
            EXPECT_TRUE(colunas == 0 || colunas == m->columnCount()) << colunas;
            if (colunas) l << codigo;
        }
        std::sort(l.begin(), l.end());
        return l;
    };
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        EXPECT_EQ(f->Q_Cliente_Representante->RecordCount(), 4);
        EXPECT_EQ(vermelhos(f), (QList<qlonglong>{7001}));
        f->RadioButton2->SetChecked(true);
        EXPECT_EQ(vermelhos(f), (QList<qlonglong>{7004}));
        dlg.Answer(mrNo);
    });
}

// Excluding ticked links logs each one's date and user; a refused question
// writes and logs nothing.
TEST_F(Clientes, ExclusionIsLoggedOnlyWhenConfirmed) {
    testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                 "codigo_representante) VALUES (90010, 7001, 9001), (90011, 7002, 9001)");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    // Sorted by key and then field, the log gives the date entry and then the user entry of each
    // link.
    const char *registros = "SELECT nome_campo, valor_atual, usuario FROM vorna.parametro_log WHERE nome_tabela = "
                            "'VORNA_FIN.CLIENTE_REPRESENTANTE' ORDER BY chave_tabela, nome_campo";
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        EXPECT_TRUE(Clica(f->b_SelecionarTodos));
        // The refusal keeps both rows and their ticks, so the second click works without ticking
        // again.
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->b_del_cliente));
        EXPECT_EQ(f->Q_Cliente_Representante->RecordCount(), 2);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->b_del_cliente)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_TRUE(f->Q_Cliente_Representante->IsEmpty());
        dlg.Answer(mrNo);
    });
    Confirma();
    EXPECT_TRUE(Ativos().isEmpty());
    // two links, two columns each: nothing of the refused question
    const auto log = testdb::Rows(QString::fromUtf8(registros));
    ASSERT_EQ(log.size(), 4);
    for (const auto &r : log) {
        SCOPED_TRACE(r[0].toString().toStdString());
        EXPECT_TRUE(r[0].toString() == "DATA_EXCLUSAO" || r[0].toString() == "USUARIO_EXCLUSAO");
        EXPECT_EQ(r[2].toString(), "OPERADOR");
        // The logged date depends on the clock, so only the user is compared with a fixed text.
        if (r[0].toString() == "USUARIO_EXCLUSAO") EXPECT_EQ(r[1].toString(), "OPERADOR");
    }
}

// The right is taken away before the screen opens. Ticking still works, while excluding and adding
// each end in the permission message.
TEST_F(Clientes, WithoutTheRightNothingChanges) {
    testdb::Exec("UPDATE vorna_rh.funcionario SET permite_incluir_agente = 0 WHERE username = 'OPERADOR'");
    testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                 "codigo_representante) VALUES (90010, 7001, 9001)");
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        EXPECT_TRUE(Clica(f->b_SelecionarTodos));
        dlg.ClearMessages();
        Clica(f->b_del_cliente);
        Clica(f->b_add_cliente);
        ASSERT_EQ(dlg.Messages().size(), 2u);
        EXPECT_TRUE(dlg.Last().text.startsWith("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas!"));
        dlg.Answer(mrNo);
    });
    EXPECT_EQ(Ativos(), (QList<qlonglong>{7001}));
    // The one modal form is the agent screen itself, so the add-clients dialog did not open.
    EXPECT_EQ(dlg.ModalFormNames.size(), 1u);
}

} // namespace
