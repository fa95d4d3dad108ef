// The agent record: its save checks, the first save with the entity's code,
// copies, defaults and one kind link, the commission log, the handheld
// password kept out of the log, the commercial lists with their dialogs and
// "Adicionar Todas", the close checks, and the locked screen.
#include "entities/core/TelaTipoFixture.h"

#include "entities/kinds/representative/U_CriterioPagamentoComissao.h"
#include "entities/kinds/representative/U_Entidade2_RepresentanteCateg.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Especie_Cobranca.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;
using entidadeteste::Clica;

namespace {

// Works the agent record from first save to locked screen. SetUp seeds the lookup data and two
// other agents but no agent for entity 9001, so a test that needs an existing record inserts it
// before calling Entidade and Abre. The screen writes inside the entity screen's transaction:
// checks made while it is open go through NaTransacao, and a test then keeps the work with
// Confirma or drops it with Desfaz. Closing may ask about pending edits, which is why many
// callbacks end by setting the answer to No.
class Representante : public entidadeteste::TelaTipo {
protected:
    void SetUp() override {
        TelaTipo::SetUp();
        // The lists that refer to the agent come before the agents, the agents before the
        // commission types, and the instalments before the payment conditions they belong to.
        for (const char *t :
             {"vorna_fin.criterio_pagamento_comissao", "vorna_ven.categoria_pedido_representante",
              "vorna_ven.linha_representante", "vorna_ven.verba_linha", "vorna_ven.tabela_preco_representante",
              "vorna_ven.condicao_pagamento_repres", "vorna_fin.regiao_representante",
              "vorna_fin.especie_cobranca_repres", "vorna_ven.cota_venda_representante", "vorna_ven.agrupamento_agente",
              "vorna_fin.hist_bloqueio_representante", "vorna_fin.representante", "vorna_fin.tipo_comissao_variavel",
              "vorna_fin.tipo_comissao", "vorna_ven.parcela_condicao", "vorna_ven.condicao_pagamento",
              "vorna_ven.linha", "vorna_ven.cota_venda", "vorna_ven.parametros", "vorna.parametro_log"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        // From here on, tables cleared from 9000 up keep their lower rows, so test rows in them
        // need codes of 9000 or more.
        testdb::Exec("DELETE FROM vorna_fin.regiao_venda WHERE sequencial_regiao_venda >= 9000");
        testdb::Exec("DELETE FROM vorna_fin.setor_venda");
        testdb::Exec("DELETE FROM vorna_ven.tabela_preco WHERE sequencial_tabela_preco >= 9000");
        testdb::Exec("DELETE FROM vorna_ven.categoria_pedido WHERE sequencial_categoria_pedido >= 9000");
        testdb::Exec("DELETE FROM vorna_fin.especie_cobranca WHERE id_especie_cobranca >= 9000");
        testdb::Exec("DELETE FROM vorna_fis.conta_contabil WHERE codigo_conta_contabil IN (9601, 9602, 9600)");
        // A small account tree: 3.1 is the parent of the other two and so not of the last level,
        // 3.1.01 is an active leaf, and 3.1.02 is an inactive one. Each of them serves one account
        // case of the save checks.
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
                     "codigo_conta_pai, ativa) VALUES (9600, 1, '3.1', 'COMISSÕES', NULL, 1), (9601, 1, '3.1.01', "
                     "'COMISSÕES A PAGAR', 9600, 1), (9602, 1, '3.1.02', 'ANTIGA', 9600, 0)");
        // The composition tells the methods apart: type 1 with 'S' is accepted for a team
        // commission, type 2 with 'M' is refused.
        testdb::Exec("INSERT INTO vorna_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES "
                     "(1, 'PADRÃO', 'S'), (2, 'MARGEM', 'M')");
        // 500 may be named as manager by its kind 'G'; 501, of kind 'V', may not. Neither belongs
        // to an entity.
        testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, razao_social, tipo_agente) VALUES "
                     "(500, 'GERENTE SUL', 'G'), (501, 'VENDEDOR NORTE', 'V')");
        testdb::Exec("INSERT INTO vorna_ven.categoria_pedido VALUES (9001, 'ATACADO', 1), (9002, 'DESATIVADA', 0)");
        testdb::Exec("INSERT INTO vorna_ven.linha VALUES (1, 'L01', 'BOV', 'BOVINOS'), (2, 'L02', 'SUI', 'SUÍNOS')");
        testdb::Exec("INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, "
                     "cancelado) VALUES (9001, 10, 'TABELA VAREJO', 0), (9002, 11, 'TABELA ANTIGA', 1)");
        testdb::Exec("INSERT INTO vorna_ven.condicao_pagamento VALUES (1, '30', '30 DIAS'), (2, 'AV', 'À VISTA')");
        // Both instalments belong to condition 1, so "30" has two and "AV" has none.
        testdb::Exec("INSERT INTO vorna_ven.parcela_condicao VALUES (1, 1, 15), (2, 1, 30)");
        // Sector 2 has no region, so adding all the regions brings in sector 1 alone.
        testdb::Exec("INSERT INTO vorna_fin.setor_venda VALUES (1, 'CENTRO-OESTE'), (2, 'SEM REGIÕES')");
        testdb::Exec("INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome, "
                     "sequencial_setor_venda) VALUES (9001, 'CUIABÁ', 'CUIABÁ', 1), (9002, 'VÁRZEA GRANDE', "
                     "'VÁRZEA GRANDE', 1)");
        testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES "
                     "(9001, 'BOLETO', 'CO'), (9002, 'CARTEIRA', 'CA')");
        testdb::Exec("INSERT INTO vorna_ven.cota_venda VALUES (1, 'C1', 'COTA MENSAL', 'QT', 0)");
    }
    data::TDatabase *Banco() { return entidade->qryEntidade->Database(); }
    // Counts in the entity screen's open transaction.
    int NaTransacao(const QString &sql) { return Banco()->ExecuteScalar(sql).toInt(); }
};

// Each case types some fields into a new agent and clicks save. An empty text marks the case that
// must succeed; the others must give exactly one message and write nothing.
TEST_F(Representante, SaveChecks) {
    struct Caso {
        const char *nome;
        // The fields are written straight to the query in the order given, so COMPOSICAO has to be
        // given along with the commission type it belongs to.
        std::vector<std::pair<const char *, QVariant>> campos;
        QString texto;
        // Compared only when a message is expected; the valid case carries a value that is not
        // read.
        TMsgDlgType tipo;
    };
    const Caso casos[] = {
        {"team commission without type", {{"TIPO_AGENTE", "G"}, {"RECEBE_COMISSAO_EQUIPE", 1}},
         "É necessário informar o Tipo de Comissão referente a Comissão por Equipe!", mtWarning},
        {"team commission of another method",
         {{"TIPO_AGENTE", "S"}, {"RECEBE_COMISSAO_EQUIPE", 1}, {"ID_TIPO_COMISSAO_EQUIPE", 2}, {"COMPOSICAO", "M"}},
         "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que "
         "seja do Tipo Método Apuração Padrão.",
         mtWarning},
        {"team type without the flag", {{"TIPO_AGENTE", "G"}, {"ID_TIPO_COMISSAO_EQUIPE", 1}, {"COMPOSICAO", "S"}},
         "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for informado!",
         mtWarning},
        {"manager that is a seller", {{"CODIGO_GERENTE", 501}},
         "ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\"", mtWarning},
        {"account not found", {{"NUMERO_CONTA", "9.9.9"}}, "Conta Contábil não cadastrada!", mtError},
        {"account inactive", {{"NUMERO_CONTA", "3.1.02"}}, "Conta Contábil informada está desativada!", mtError},
        {"account synthetic", {{"NUMERO_CONTA", "3.1"}}, "A conta contábil não é do último nível !", mtError},
        {"valid", {{"TIPO_AGENTE", "G"}, {"RECEBE_COMISSAO_EQUIPE", 1}, {"ID_TIPO_COMISSAO_EQUIPE", 1},
                   {"COMPOSICAO", "S"}, {"CODIGO_GERENTE", 500}, {"NUMERO_CONTA", "3.1.01"}},
         {}, mtCustom},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The entity is loaded again for each case, after the case before was undone, so each one
        // starts without an agent record.
        Entidade(9001);
        Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
            data::TQuery *q = f->qryRepresentante.get();
            q->Edit();
            for (const auto &[campo, valor] : c.campos)
                q->FieldByName(campo).SetValue(valor);
            // The kind was written to the field and not chosen in the group, so its change handler
            // is run by hand before saving.
            f->dbrgTipoAgenteChange(f->dbrgTipoAgente);
            // Messages raised while the fields were being filled are dropped, so the count below
            // is of the save alone.
            dlg.ClearMessages();
            const bool gravou = Clica(f->B_Grava);
            if (c.texto.isEmpty()) {
                EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
                // The typed number 3.1.01 was turned into the account's code, 9601, which is what
                // gets stored.
                EXPECT_EQ(NaTransacao("SELECT codigo_conta_contabil FROM vorna_fin.representante WHERE "
                                      "codigo_representante = 9001"),
                          9601);
            } else {
                EXPECT_FALSE(gravou);
                ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join(" | ").toStdString();
                EXPECT_EQ(dlg.Last().text, c.texto);
                EXPECT_EQ(dlg.Last().type, c.tipo);
                // A refused save leaves the record in edit with what was typed.
                EXPECT_TRUE(basecomum_EmEdicao(q));
                EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.representante WHERE id_entidade = 9001"), 0);
                dlg.Answer(mrNo);
            }
        });
        // Drops the agent saved by the valid case too, so the order of the cases does not matter.
        Desfaz();
    }
}

// The first save creates the agent from the entity, the second changes it. Confirma runs after
// each, as testdb then reads what was stored.
TEST_F(Representante, FirstSaveSecondSaveAndTheLog) {
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        data::TQuery *q = f->qryRepresentante.get();
        EXPECT_TRUE(q->IsEmpty());
        // Saving is off until the record is put in edit.
        EXPECT_FALSE(f->B_Grava->Enabled());
        q->Edit();
        // These values are there right after Edit, before anything is typed.
        EXPECT_EQ(q->FieldByName("PERCENTUAL_LIMITE_PEDIDO").AsInteger(), 20);
        EXPECT_EQ(q->FieldByName("VENDA_PADRAO").AsString(), "BA");
        q->FieldByName("ID_TIPO_COMISSAO").SetAsInteger(1);
        q->FieldByName("SENHA_POCKET").SetAsString("s3gr3d0");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    // Most of these columns were not typed: the code is the entity's own, the name, document and
    // person type are copied from it, and kind 'R' and the automatic block are defaults. The user
    // and date of the commission type follow from ID_TIPO_COMISSAO having been set.
    const auto r = testdb::Rows("SELECT codigo_representante, razao_social, cgc_cpf, tipo_pessoa, tipo_agente, "
                                "bloqueio_automatico, usuario_altera_tipo_comissao, senha_pocket, "
                                "(data_alteracao_tipo_comissao IS NOT NULL)::int FROM vorna_fin.representante WHERE "
                                "id_entidade = 9001");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toLongLong(), 9001);
    EXPECT_EQ(r[0][1].toString(), "FRIGORIFICO ALFA LTDA");
    EXPECT_EQ(r[0][2].toString(), "11.222.333/0001-81");
    EXPECT_EQ(r[0][3].toString(), "J");
    EXPECT_EQ(r[0][4].toString(), "R");
    EXPECT_EQ(r[0][5].toInt(), 1);
    EXPECT_EQ(r[0][6].toString(), "OPERADOR");
    EXPECT_EQ(r[0][7].toString(), "s3gr3d0");
    EXPECT_EQ(r[0][8].toInt(), 1);
    EXPECT_EQ(Vinculos(9001, 2), 1);

    // the entity's new name reaches the copy; the password is not shown again
    // and its change is logged without its value
    testdb::Exec("UPDATE vorna_ven.entidade SET nome = 'FRIGORIFICO ALFA S.A.' WHERE id_entidade = 9001");
    // Loaded again after the change of name, so the next save has the new name to copy.
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        data::TQuery *q = f->qryRepresentante.get();
        // The stored password is withheld on loading, so a null here does not mean that the agent
        // has none.
        EXPECT_TRUE(q->FieldByName("SENHA_POCKET").IsNull());
        q->Edit();
        q->FieldByName("SENHA_POCKET").SetAsString("n0v4");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT razao_social FROM vorna_fin.representante WHERE id_entidade = 9001").toString(),
              "FRIGORIFICO ALFA S.A.");
    // Still one kind link: saving again does not add another.
    EXPECT_EQ(Vinculos(9001, 2), 1);
    const auto log = testdb::Rows("SELECT valor_anterior, valor_atual FROM vorna.parametro_log WHERE nome_tabela = "
                                  "'VORNA_FIN.REPRESENTANTE' AND nome_campo = 'SENHA_POCKET'");
    // Two saves but one entry: setting the password on the first save left none. The old value is
    // null and the new one is the word "alterada", so the entry tells of a change without showing
    // either password.
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(log[0][0].isValid());
    EXPECT_EQ(log[0][1].toString(), "alterada");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE valor_atual LIKE '%n0v4%' OR valor_anterior LIKE "
                    "'%s3gr3d0%'"),
              0);
}

TEST_F(Representante, CodeHeldByAnotherAgentIsRefused) {
    // This agent has no entity, yet it holds the code 9001 that the new record would take from
    // entity 9001.
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, razao_social, tipo_agente) VALUES "
                 "(9001, 'OUTRO', 'R')");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        f->qryRepresentante->Edit();
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(dlg.Last().text, "O código 9001 já pertence a outro representante!");
        dlg.Answer(mrNo);
    });
    // Counted by entity, so the agent that already held the code does not show up here.
    EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.representante WHERE id_entidade = 9001"), 0);
}

// A 'G' agent with a team commission may not change its kind until both the flag and the team type
// are cleared. Each of the two blocks the change with its own message.
TEST_F(Representante, AgentKindStaysWhileTeamCommissionIsSet) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social, tipo_agente, "
                 "recebe_comissao_equipe, id_tipo_comissao_equipe) VALUES (9001, 9001, 'ALFA', 'G', 1, 1)");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        data::TQuery *q = f->qryRepresentante.get();
        EXPECT_TRUE(f->gbComissaoEquipe->Visible());
        q->Edit();
        const struct {
            int flag;
            const char *texto;
        } casos[] = {
            {1, "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver "
                "marcado. !"},
            {0, "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo \"Recebe "
                "Comissão por Equipe\" for informado. !"},
        };
        // Flag 1 gives the first message even though the type is set as well; flag 0 with the type
        // still set gives the second. The type is written again each time so that the cases differ
        // in the flag alone.
        for (const auto &c : casos) {
            SCOPED_TRACE(c.flag);
            q->FieldByName("RECEBE_COMISSAO_EQUIPE").SetAsInteger(c.flag);
            q->FieldByName("ID_TIPO_COMISSAO_EQUIPE").SetAsInteger(1);
            dlg.ClearMessages();
            // Both calls are inside the check, since choosing the item may already run the change
            // handler and abort there.
            EXPECT_THROW(
                {
                    f->dbrgTipoAgente->SetItemIndex(3);
                    f->dbrgTipoAgenteChange(f->dbrgTipoAgente);
                },
                data::EAbort);
            EXPECT_EQ(dlg.Last().text, c.texto);
            // The aborted change leaves the old kind in the field.
            EXPECT_EQ(q->FieldByName("TIPO_AGENTE").AsString(), "G");
        }
        // unticking clears the team type and shuts its edit
        q->FieldByName("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        // The handler is called directly with the new state after the field was set; it clears the
        // type, which would otherwise still block a change of kind.
        f->AtualizaComissaoEquipe(0);
        EXPECT_TRUE(q->FieldByName("ID_TIPO_COMISSAO_EQUIPE").IsNull());
        EXPECT_FALSE(f->DBEdit7->Enabled());
        dlg.Answer(mrNo);
    });
}

// Each of the seven buttons is clicked twice and its table counted after each click. The second
// click asks the same question but must leave the count as it was.
TEST_F(Representante, AddAllTwiceAddsNothingTheSecondTime) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9001, 9001, 'ALFA')");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        const struct {
            TButton *botao;
            const char *tabela;
            QString pergunta;
            // Rows expected after the first click and again after the second.
            int linhas;
        } casos[] = {
            {f->b_AdicionarTodasCatPedido, "vorna_ven.categoria_pedido_representante",
             "Confirma a inclusão de todas as categorias?", 2},
            {f->b_AdicionarTodasLinhas, "vorna_ven.linha_representante", "Confirma a inclusão de todas as linhas?", 2},
            {f->b_AdicionarTodasTabelas, "vorna_ven.tabela_preco_representante",
             "Confirma a inclusão de todas as tabelas de preço?", 2},
            {f->AdicinarTodasCondicoes, "vorna_ven.condicao_pagamento_repres",
             "Confirma a inclusão de todas as condições de pagamento?", 2},
            {f->b_AdicinarTodasRegioes, "vorna_fin.regiao_representante",
             "Confirma a inclusão de todas as regiões de venda?", 2},
            {f->b_AdicinarTodasEspecies, "vorna_fin.especie_cobranca_repres",
             "Confirma a inclusão de todas as espécies de pagamento?", 2},
            {f->b_AdicinarTodasCotas, "vorna_ven.cota_venda_representante", "Confirma a inclusão de todas as cotas?", 1},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.tabela);
            const QString conta = QStringLiteral("SELECT count(*) FROM ") + QString::fromUtf8(c.tabela) +
                                  QStringLiteral(" WHERE codigo_representante = 9001");
            for (int vez = 0; vez < 2; ++vez) {
                dlg.ClearMessages();
                dlg.Answer(mrYes);
                EXPECT_TRUE(Clica(c.botao)) << dlg.Texts().join(" | ").toStdString();
                // The question must be the first message; others may follow it.
                EXPECT_EQ(dlg.Messages().front().text, c.pergunta);
                EXPECT_EQ(NaTransacao(conta), c.linhas);
            }
            // each link added once in the change log, under the agent's entity
            EXPECT_EQ(NaTransacao(QStringLiteral("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = '") +
                                  QString::fromUtf8(c.tabela).toUpper() +
                                  QStringLiteral("' AND nome_campo = 'INCLUSAO' AND id_entidade = 9001")),
                      c.linhas);
        }
        EXPECT_EQ(f->Q_Linha->RecordCount(), 2);
        // Two regions but one sector, as both belong to sector 1.
        EXPECT_EQ(f->Q_Setor->RecordCount(), 1);
        EXPECT_EQ(f->Q_Regiao_Venda->RecordCount(), 2);
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.especie_cobranca_repres WHERE pedido_minimo = 1"), 2);
        // QTD_PARCELAS is 1 for "AV", which has no instalment rows, and 2 for "30", which has two.
        // A condition without instalments thus counts as a single payment.
        f->Q_Condicao_Pagamento->Locate("CODIGO_CONDICAO_PAGAMENTO", "AV");
        EXPECT_EQ(f->Q_Condicao_Pagamento->FieldByName("QTD_PARCELAS").AsInteger(), 1);
        f->Q_Condicao_Pagamento->Locate("CODIGO_CONDICAO_PAGAMENTO", "30");
        EXPECT_EQ(f->Q_Condicao_Pagamento->FieldByName("QTD_PARCELAS").AsInteger(), 2);
        // a deleted region switches the region check off for this showing
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->b_exclui_reg_venda));
        // The flag is set on the screen object, so it ends with this showing; the close checks
        // below rely on its effect.
        EXPECT_TRUE(f->Excluiu_Regiao_Representante);
        // One of the two regions is left. No filter by agent is needed, as SetUp emptied the
        // table.
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.regiao_representante"), 1);
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                              "'VORNA_FIN.REGIAO_REPRESENTANTE' AND nome_campo = 'EXCLUSAO' AND id_entidade = 9001"),
                  1);
        dlg.Answer(mrNo);
    });
}

// Each of the three lists already holds one row for the agent. The cases try to add what is there
// or unknown, and the last part edits the linked line, which must be accepted.
TEST_F(Representante, ListDialogsRefuseWhatIsAlreadyThereOrUnknown) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9001, 9001, 'ALFA')");
    testdb::Exec("INSERT INTO vorna_ven.linha_representante VALUES (1, 9001, 1, 5, 2, 1)");
    testdb::Exec("INSERT INTO vorna_fin.regiao_representante VALUES (1, 9001, 9001)");
    testdb::Exec("INSERT INTO vorna_fin.especie_cobranca_repres VALUES (1, 9001, 9001, 100)");
    Entidade(9001);
    // `dialogo` is set once and passes each form on to this function, which changes from case to
    // case. It is empty while the agent screen itself opens, and calling an empty std::function
    // would throw, hence the test for it.
    std::function<void(TCustomForm *)> noDialogo;
    dialogo = [&](TCustomForm *form) {
        if (noDialogo) noDialogo(form);
    };
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        const struct {
            const char *nome;
            TButton *botao;
            std::function<void(TCustomForm *)> preenche;
            QString texto;
        } casos[] = {
            {"line already linked", f->b_adiciona_linha,
             [&](TCustomForm *) {
                 // The dialog is taken from the screen's own pointer, as the function runs while
                 // it is open.
                 auto *d = f->DialogoLinha;
                 d->MainTable->FieldByName("CODIGO_LINHA").SetAsString("L01");
                 EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), data::EAbort);
                 // Writing the key directly goes round the exit check that has just refused the
                 // code, so here the save itself must find the duplicate.
                 d->MainTable->FieldByName("SEQUENCIAL_LINHA").SetAsInteger(1);
                 EXPECT_FALSE(Clica(d->B_Grava));
             },
             "Linha não cadastrada ou já vinculada ao agente!"},
            {"unknown species", f->b_adiciona_esp_pgto,
             [&](TCustomForm *) {
                 auto *d = f->DialogoEspecie;
                 // An empty code is refused on leaving the edit with the "not registered" message;
                 // the linked code 9001 is then refused by the save.
                 d->MainTable->FieldByName("ID_ESPECIE_COBRANCA").SetAsString("");
                 EXPECT_THROW(d->DBEdit1Exit(d->DBEdit1), data::EAbort);
                 d->MainTable->FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(9001);
                 EXPECT_FALSE(Clica(d->B_Grava));
             },
             "Espécie Cobrança não Cadastrada !"},
            {"region already linked", f->b_adiciona_reg_venda,
             [&](TCustomForm *) {
                 auto *d = f->DialogoRegiao;
                 // No exit handler is run in this case, so the first message comes from the save.
                 d->MainTable->FieldByName("SEQUENCIAL_SETOR_VENDA").SetAsInteger(1);
                 d->MainTable->FieldByName("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(9001);
                 EXPECT_FALSE(Clica(d->B_Grava));
             },
             "Região de venda já cadastrada!"},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            dlg.ClearMessages();
            noDialogo = [&](TCustomForm *form) {
                c.preenche(form);
                // The dialog still has an unsaved row, so a question on closing is answered No.
                dlg.Answer(mrNo);
                form->Close();
            };
            Clica(c.botao);
            ASSERT_FALSE(dlg.Messages().empty());
            // The first message is the one compared, so within a case the order of the two
            // attempts matters.
            EXPECT_EQ(dlg.Messages().front().text, c.texto);
        }
        // the second message of the cases above is the duplicate test's own
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_ven.linha_representante"), 1);
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.regiao_representante"), 1);
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_fin.especie_cobranca_repres"), 1);

        // changing a linked line's discount is no duplicate
        noDialogo = [&](TCustomForm *form) {
            auto *d = f->DialogoLinha;
            d->MainTable->FieldByName("DESCONTO").SetAsInteger(7);
            // The code is the row's own, so neither the exit check nor the save may take the row
            // for a duplicate of itself.
            d->DBEdit1Exit(d->DBEdit1);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
            form->Close();
        };
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->b_modifica_linha));
        // The table holds a single row, so no filter is needed to read the new discount.
        EXPECT_EQ(NaTransacao("SELECT desconto::int FROM vorna_ven.linha_representante"), 7);
        // The function refers to `f` and so must not outlast this callback.
        noDialogo = nullptr;
        dlg.Answer(mrNo);
    });
}

// Closing is refused when the payment shares do not add up to 100, or when the company asks for a
// region or a grouping that the agent lacks. Abre reports through `fechou` whether the screen
// closed of its own accord.
TEST_F(Representante, CloseChecksOfCriteriaRegionsAndGrouping) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9001, 9001, 'ALFA')");
    // The criteria below refer to a title kind, a supplier and a company. SetUp does not clear
    // these three tables, so the rows may already be there and a conflict is ignored.
    testdb::Exec("INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
                 "(9901, 'COM', 'COMISSÃO') ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (9001, "
                 "9001, 'ALFA') ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORÍFICO MATRIZ') ON "
                 "CONFLICT DO NOTHING");
    const QString maior = "O Percentual Pagamento não pode ser maior que 100%";
    const QString menor = "O Percentual Pagamento não pode ser menor que 100%";
    const struct {
        std::vector<int> partes;
        QString texto;
    } casos[] = {{{60, 40}, {}}, {{50, 50}, {}}, {{60}, menor}, {{60, 50}, maior}, {{50, 50, 10}, maior}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.partes.size());
        testdb::Exec("DELETE FROM vorna_fin.criterio_pagamento_comissao");
        int id = 1;
        // The id grows with each share so that the rows of one case stay distinct; the table is
        // emptied before the next case.
        for (int p : c.partes)
            testdb::Exec("INSERT INTO vorna_fin.criterio_pagamento_comissao VALUES ($1, 9001, 1, 9901, 9001, $2)",
                         {id++, p});
        Entidade(9001);
        bool fechou = false;
        dlg.ClearMessages();
        // Nothing is done on the screen: the shares are checked on closing even without an edit.
        Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *) {}, &fechou);
        EXPECT_EQ(fechou, c.texto.isEmpty());
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(dlg.Messages().front().text, c.texto);
        }
    }
    testdb::Exec("DELETE FROM vorna_fin.criterio_pagamento_comissao");

    // the company asks for a region and a grouping, checked after an edit
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, regiao_venda_agente, agrupamento_agente) VALUES "
                 "(1, 1, 0)");
    Entidade(9001);
    // Starts as true, so the expectation below holds only if the refusal is really reported.
    bool fechou = true;
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) { f->qryRepresentante->Edit(); dlg.Answer(mrNo); },
                                     &fechou);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(dlg.Texts().contains("É necessário o Agente possuir um Setor/Região de Venda!!!"))
        << dlg.Texts().join(" | ").toStdString();
    // With a region linked the first demand is met, so the next showing reaches the demand for a
    // grouping.
    testdb::Exec("INSERT INTO vorna_fin.regiao_representante VALUES (1, 9001, 9001)");
    testdb::Exec("UPDATE vorna_ven.parametros SET agrupamento_agente = 1");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) { f->qryRepresentante->Edit(); dlg.Answer(mrNo); },
                                     &fechou);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(dlg.Texts().contains("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"))
        << dlg.Texts().join(" | ").toStdString();
    // a deleted region lets the screen close
    testdb::Exec("UPDATE vorna_ven.parametros SET agrupamento_agente = 0");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>(
        [&](TF_Entidade2_Representante *f) {
            // Yes deletes the agent's one region, and the No set afterwards is for closing. The
            // company still asks for a region, yet the screen closes because the deletion was made
            // in this showing.
            dlg.Answer(mrYes);
            EXPECT_TRUE(Clica(f->b_exclui_reg_venda)) << dlg.Texts().join(" | ").toStdString();
            dlg.Answer(mrNo);
        },
        &fechou);
    EXPECT_TRUE(fechou) << dlg.Texts().join(" | ").toStdString();
}

// Opening a retail agent writes nothing; a click on the grouping does.
TEST_F(Representante, GroupingIsShownNotWrittenByOpening) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9001, 9001, 'ALFA')");
    // The values are row id, agent and grouping; the 1 is what the screen must show as item 1.
    testdb::Exec("INSERT INTO vorna_ven.agrupamento_agente VALUES (7, 9001, 1)");
    Entidade(9001);
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        EXPECT_EQ(f->rgTipoAgente->ItemIndex(), 1);
        // Filling the group on opening must not count as a click, or the record would already be
        // in edit here.
        EXPECT_FALSE(basecomum_EmEdicao(f->qryRepresentante.get()));
        EXPECT_EQ(NaTransacao("SELECT tipo_agrupamento FROM vorna_ven.agrupamento_agente"), 1);
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna.parametro_log WHERE nome_campo <> 'INCLUSAO'"), 0);
        // Choosing the item stands for the click.
        f->rgTipoAgente->SetItemIndex(0);
        dlg.Answer(mrNo);
    });
    // The new grouping is stored although save was not clicked and the closing answer was No: it
    // is written on its own, apart from the record.
    EXPECT_EQ(Valor("SELECT tipo_agrupamento FROM vorna_ven.agrupamento_agente WHERE codigo_representante = 9001").toInt(),
              0);
}

// An inactive entity's agent: lookups store nothing, lists and the criterion
// dialog do not open, nothing is asked or written.
TEST_F(Representante, LockedScreenStoresAndOpensNothing) {
    testdb::Exec("INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social) VALUES "
                 "(9002, 9002, 'INATIVO')");
    // The lookups use this shared form, so it has to exist for the test to notice one that opens
    // in spite of the lock.
    const bool criou = F_PesquisaGlobal2 == nullptr;
    if (criou) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(nullptr);
    Entidade(9002);
    dlg.ClearMessages();
    Abre<TF_Entidade2_Representante>([&](TF_Entidade2_Representante *f) {
        // Locked means that saving is off while leaving stays possible.
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        // The handlers are called directly, which a disabled button would not stop, so each of
        // them has to respect the lock itself.
        f->SpeedButton3Click(f->SpeedButton3);
        f->b_contaClick(f->b_conta);
        f->PagamentoComissaoClick(0);
        f->b_adiciona_linhaClick(f->b_adiciona_linha);
        EXPECT_FALSE(basecomum_EmEdicao(f->qryRepresentante.get()));
    });
    if (criou) FreeAndNil(F_PesquisaGlobal2);
    // The agent screen is the one modal form: no search, list dialog or criterion dialog was
    // opened.
    EXPECT_TRUE(dlg.ModalFormNames.size() == 1) << dlg.ModalFormNames.size();
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
}

} // namespace
