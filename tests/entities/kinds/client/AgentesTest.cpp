// The client's sales agents: the agent checked against the client's region
// (outside it a warning, blocked or without a region a refusal), the visit
// days each periodicity keeps and the day names stored as numbers, a link
// removed with the server's time and user and brought back by "&Grava" or
// "&Novo" when the same agent is linked again (never by closing), and the
// history rows of the links.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/AgenteCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Agente.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Seeds three agents around client 9001, who is put in region 71: 501 (free) and 502 (blocked)
// belong to that region, 503 to region 72. A test opens the client screen with Abre, drives the
// agent dialog through Vincula and then reads the tables back.
class Agentes : public Cliente {
protected:
    void SetUp() override {
        // The base SetUp goes first because it seeds the client that the region UPDATE below
        // changes. The region and blocking rows are then cleared, so that the fixed ids inserted
        // here do not collide from one test to the next.
        Cliente::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna_fin.regiao_representante", "DELETE FROM vorna_fin.hist_bloqueio_representante",
              "DELETE FROM vorna_fin.regiao_venda WHERE sequencial_regiao_venda IN (71, 72)"})
            testdb::Exec(QString::fromUtf8(sql));
        testdb::Exec("INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES"
                     " (71, 'NORTE', 'NORTE'), (72, 'SUL', 'SUL')");
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome,"
                     " fantasia, ativa) VALUES (9501, 501, 'F', '111', 'ANA AGENTE', 'ANA', 1),"
                     " (9502, 502, 'F', '222', 'BETO AGENTE', 'BETO', 1), (9503, 503, 'F', '333', 'CAIO AGENTE',"
                     " 'CAIO', 1)");
        testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social,"
                     " nome_fantasia, cgc_cpf) VALUES (501, 9501, 'ANA AGENTE', 'ANA', '111'),"
                     " (502, 9502, 'BETO AGENTE', 'BETO', '222'), (503, 9503, 'CAIO AGENTE', 'CAIO', '333')");
        testdb::Exec("INSERT INTO vorna_fin.regiao_representante VALUES (1, 501, 71), (2, 502, 71), (3, 503, 72)");
        // BETO blocked last; ANA blocked once and freed again
        testdb::Exec("INSERT INTO vorna_fin.hist_bloqueio_representante (id_historico_bloqueio,"
                     " codigo_representante, tipo) VALUES (1, 501, 'B'), (2, 501, 'D'), (3, 502, 'D'), (4, 502, 'B')");
        testdb::Exec("UPDATE vorna_fin.cliente SET sequencial_regiao_venda = 71 WHERE codigo_cliente = 9001");
        // Grants the right to maintain agents to the whole suite; the test of the missing right
        // takes it back.
        testdb::Exec("UPDATE vorna_rh.funcionario SET permite_incluir_agente = 1 WHERE username = 'OPERADOR'");
    }
    // Links the agent through the dialog with `preenche`, then `botao`
    // ("&Grava", "&Novo" or closing: nullptr); the dialog's messages are kept.
    bool Vincula(TF_Entidade2_Cliente *f, const char *agente,
                 const std::function<void(TF_Entidade2_Cliente_Agente *, data::TQuery *)> &preenche = {},
                 int botao = 0) {
        // Stays false when the agent dialog never opens or is left by closing; otherwise it is
        // what Clica reports for the button.
        bool gravou = false;
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Agente *>(form);
            if (!d) return;
            // The dialog edits the client screen's own link query, so the fields are written
            // through f and not through d.
            data::TQuery *q = f->Q_ClienteRepresentante.get();
            q->FieldByName("CODIGO_REPRESENTANTE").SetAsString(QString::fromLatin1(agente));
            // Setting the field from code moves no focus, so the exit handler that checks the
            // agent is run by hand, before the other fields are filled.
            d->AgenteExit(d->dbeAgente);
            if (preenche) preenche(d, q);
            // Button 0 is "&Grava", 1 is "&Novo", and any other value leaves without saving.
            if (botao == 0) {
                gravou = Clica(d->B_Grava);
            } else if (botao == 1) {
                gravou = Clica(d->B_Novo);
                // Drops the entry still open after "&Novo", so that closing leaves no second row;
                // the button's result has been taken by then.
                d->Cancela();
            } else {
                d->Cancela();
            }
            // A button may have ended the dialog already; one that is still open, as after a
            // refusal, has to be closed or the modal loop would not return.
            if (!d->ModalEnded()) Fecha(d);
        };
        Clica(f->B_AdicionaAgente);
        // The lambda refers to this method's locals, so it must not stay in dialogo after the
        // return.
        dialogo = nullptr;
        return gravou;
    }
    // Reads through testdb and not through the screen's connection, so call it after Confirma. A
    // removed link keeps its row and is left out by its data_exclusao.
    static int Ativos() {
        return Conta("SELECT count(*) FROM vorna_fin.cliente_representante WHERE codigo_cliente = 9001 AND "
                     "data_exclusao IS NULL");
    }
};

TEST_F(Agentes, TheAgentAgainstTheClientsRegion) {
    struct Caso {
        const char *nome, *agente;
        qint64 regiao; // 0: the client has none
        QString mensagem; // empty: silent
        bool grava;
    };
    // Agent 503 is in region 72 and the client in 71: the warning shows, yet the link is saved,
    // giving one active link and one log row. Agent 502 is in the right region but blocked, so
    // both counts stay 0.
    const Caso casos[] = {
        {"of the region", "501", 71, "", true},
        {"outside the region: a warning only", "503", 71, "O agente não pertence a região desse cliente!", true},
        {"blocked", "502", 71, "Não é possível realizar esta operação com um agente bloqueado !", false},
        {"a client without a region", "501", 0, "Informe a Região de Venda para o Cliente!", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_fin.cliente_representante");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        // NULLIF turns the 0 of the last case into NULL. The region is written before Abre, so the
        // screen opens with it.
        testdb::Exec("UPDATE vorna_fin.cliente SET sequencial_regiao_venda = NULLIF($1, 0) WHERE codigo_cliente = "
                     "9001",
                     {c.regiao});
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            // Drops what opening the screen may have shown, so that the silent case judges the
            // linking alone.
            dlg.ClearMessages();
            EXPECT_EQ(Vincula(f, c.agente), c.grava) << dlg.Texts().join(" | ").toStdString();
            if (c.mensagem.isEmpty())
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            else
                EXPECT_TRUE(dlg.Texts().contains(c.mensagem)) << dlg.Texts().join(" | ").toStdString();
            // A refused agent must leave no half-entered row in the screen's query either, not
            // just none in the table.
            EXPECT_EQ(f->Q_ClienteRepresentante->RecordCount(), c.grava ? 1 : 0);
        });
        // Abre cancels the client's own unsaved edit; what the agent dialog has written is
        // separate from it, and anything still pending is committed here before testdb counts.
        Confirma();
        EXPECT_EQ(Ativos(), c.grava ? 1 : 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                        "'VORNA_FIN.CLIENTE_REPRESENTANTE'"),
                  c.grava ? 1 : 0);
    }
}

TEST_F(Agentes, EachPeriodicityKeepsItsVisitDays) {
    struct Caso {
        const char *periodicidade;
        const char *dia, *dia2, *diaMes;
        QVariantList esperado; // DIA_VISITA, DIA_VISITA2, DIA_MES_VISITA as text ("" empty)
    };
    // Each case fills all three day fields, so an empty column shows that the periodicity dropped
    // the day. With "B", "Terça" and "Sexta" are stored as 3 and 6 and the 10 is lost; with "M"
    // the 10 alone remains; "D" keeps none.
    const Caso casos[] = {
        {"S", "Segunda", "Quarta", "10", {"2", "", ""}},
        {"B", "Terça", "Sexta", "10", {"3", "6", ""}},
        {"Q", "Sábado", "Quarta", "10", {"7", "", ""}},
        {"M", "Segunda", "Quarta", "10", {"", "", "10"}},
        {"D", "Domingo", "Quarta", "10", {"", "", ""}},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.periodicidade);
            testdb::Exec("DELETE FROM vorna_fin.cliente_representante");
            // The rows were deleted outside the screen, so its query is reopened; it would
            // otherwise still hold the previous case's link to the same agent.
            f->AbreAgentes();
            // An ASSERT inside a lambda returns from that lambda only: a failure here skips the
            // remaining periodicities, but Abre still closes the screen.
            ASSERT_TRUE(Vincula(f, "501", [&](TF_Entidade2_Cliente_Agente *d, data::TQuery *q) {
                q->FieldByName("PERIODICIDADE_VISITA").SetAsString(QString::fromLatin1(c.periodicidade));
                // Called by hand because the field was set from code. The days are filled in after
                // it, so this call cannot be what empties them: that has to happen later, by the
                // save at the latest.
                d->AplicaPeriodicidade();
                q->FieldByName("DESC_DIA_VISITA").SetAsString(QString::fromUtf8(c.dia));
                q->FieldByName("DESC_DIA_VISITA2").SetAsString(QString::fromUtf8(c.dia2));
                q->FieldByName("DIA_MES_VISITA").SetAsString(QString::fromLatin1(c.diaMes));
                // The visible edits are compared with the rule function, the stored days with
                // fixed values, so a wrong rule cannot confirm itself.
                const cliente::DiasVisita v = cliente::DiasDaPeriodicidade(QString::fromLatin1(c.periodicidade));
                EXPECT_EQ(d->cbDiaSemana->Visible(), v.diaSemana);
                EXPECT_EQ(d->cbDiaSemana2->Visible(), v.diaSemana2);
                EXPECT_EQ(d->cbDiaMes->Visible(), v.diaMes);
            })) << dlg.Texts().join(" | ").toStdString();
            // No Confirma comes before this read: the link must already be visible to testdb once
            // the dialog has saved.
            const auto r = testdb::Rows("SELECT coalesce(dia_visita::text, ''), coalesce(dia_visita2::text, ''),"
                                        " coalesce(dia_mes_visita::text, '') FROM vorna_fin.cliente_representante");
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0], c.esperado);
            EXPECT_EQ(f->Q_ClienteRepresentante->FieldByName("DESCRICAO_PERIODICIDADE").AsString(),
                      cliente::DescricaoPeriodicidade(QString::fromLatin1(c.periodicidade)));
        }
    });
}

TEST_F(Agentes, ARemovedLinkComesBackOnSaveAndNewButNotOnClose) {
    struct Caso {
        const char *nome;
        int botao; // 0 "&Grava", 1 "&Novo", 2 close
        bool volta;
    };
    const Caso casos[] = {{"&Grava", 0, true}, {"&Novo", 1, true}, {"close", 2, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_fin.cliente_representante");
        // Id 40 and "ROTA VELHA" mark the old row, so that the final checks can tell it from a new
        // one carrying the typed "NOVA".
        testdb::Exec("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente,"
                     " codigo_representante, periodicidade_visita, rota_visita, dia_visita) VALUES"
                     " (40, 9001, 501, 'S', 'ROTA VELHA', 4)");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            ASSERT_EQ(f->Q_ClienteRepresentante->RecordCount(), 1);
            // removed, after the question, with the server's time and user
            dlg.Answer(mrYes);
            // The answer is queued before the click because the question is asked while Clica is
            // still running.
            Clica(f->B_ExcluiAgente);
            // A removal is a stamp and not a DELETE: the row leaves the screen's query but stays
            // in the table.
            EXPECT_EQ(f->Q_ClienteRepresentante->RecordCount(), 0);
            // not committed yet: read through the screen's own connection
            EXPECT_EQ(f->Q_ClienteRepresentante->Database()
                          ->ExecuteScalar("SELECT usuario_exclusao FROM vorna_fin.cliente_representante WHERE "
                                          "id_cliente_representante = 40")
                          .toString(),
                      "OPERADOR");
            // The typed route is there to be dropped: a link brought back keeps its old route, as
            // checked below.
            Vincula(
                f, "501",
                [](TF_Entidade2_Cliente_Agente *, data::TQuery *q) { q->FieldByName("ROTA_VISITA").SetAsString("NOVA"); },
                c.botao);
            EXPECT_EQ(f->Q_ClienteRepresentante->RecordCount(), c.volta ? 1 : 0);
        });
        // When the dialog was just closed, this commits the removal itself, so the row is read
        // back with its stamp.
        Confirma();
        const auto r = testdb::Rows("SELECT id_cliente_representante::text, rota_visita, data_exclusao IS NULL,"
                                    " usuario_exclusao IS NULL FROM vorna_fin.cliente_representante");
        ASSERT_EQ(r.size(), 1u) << "the old row is brought back, no new one";
        EXPECT_EQ(r[0][0].toString(), "40");
        EXPECT_EQ(r[0][1].toString(), "ROTA VELHA");
        // The booleans are compared by PostgreSQL's text form, "t" for true.
        EXPECT_EQ((r[0][2].toString() == "t"), c.volta);
        EXPECT_EQ((r[0][3].toString() == "t"), c.volta);
        // the removal's stamp, and its undoing when the link came back
        const auto log = testdb::Rows("SELECT nome_campo, usuario FROM vorna.parametro_log WHERE nome_tabela = "
                                      "'VORNA_FIN.CLIENTE_REPRESENTANTE' ORDER BY id_parametro_log");
        // The removal logs two fields and its undoing two more, hence 2 or 4. Ordering by id puts
        // the removal first, and the ASSERT guards the indexes used below.
        ASSERT_EQ(log.size(), c.volta ? 4u : 2u);
        EXPECT_EQ(log[0][0].toString(), "DATA_EXCLUSAO");
        EXPECT_EQ(log[1][0].toString(), "USUARIO_EXCLUSAO");
        EXPECT_EQ(log[0][1].toString(), "OPERADOR");
    }
}

TEST_F(Agentes, WithoutTheMaintenanceRightNothingOpens) {
    // Written before Abre, so it holds whether the right is read on opening the screen or at the
    // click.
    testdb::Exec("UPDATE vorna_rh.funcionario SET permite_incluir_agente = 0 WHERE username = 'OPERADOR'");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        dlg.ClearMessages();
        Clica(f->B_AdicionaAgente);
        EXPECT_EQ(dlg.Texts(),
                  QStringList{"Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                              "Administrador do Sistema as permissões no cadastro de Funcionário!"});
    });
    // The message alone would not prove that the agent dialog stayed shut; the list of modal forms
    // does.
    EXPECT_EQ(dlg.ModalFormNames, (std::vector<QString>{"F_Entidade2_Cliente"}));
}

// A plain TEST, as these functions need no database. Days run from 1 (Sunday) to 7 (Saturday)
// while nomes starts at 0, hence d - 1: day 3 is nomes[2], "Terça".
TEST(AgenteRegras, DayNamesAndPeriodicities) {
    const char *nomes[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(cliente::NomeDiaSemana(d), QString::fromUtf8(nomes[d - 1]));
        EXPECT_EQ(cliente::NumeroDiaSemana(QString::fromUtf8(nomes[d - 1])), d);
    }
    // Names must match whole and in their exact case; anything else gives 0, which lies outside 1
    // to 7 and so cannot be taken for a day.
    for (const char *x : {"", "domingo", "Sab", "8"})
        EXPECT_EQ(cliente::NumeroDiaSemana(QString::fromUtf8(x)), 0) << x;
    // 0 and 8 are the numbers just outside the range; both give an empty name instead of wrapping
    // round to a day.
    EXPECT_EQ(cliente::NomeDiaSemana(0), QString());
    EXPECT_EQ(cliente::NomeDiaSemana(8), QString());
    EXPECT_EQ(cliente::DescricaoPeriodicidade("D"), QString::fromUtf8("Diário"));
    EXPECT_EQ(cliente::DescricaoPeriodicidade("X"), QString());
    EXPECT_FALSE(cliente::DiasDaPeriodicidade("").conhecida);
}

} // namespace
