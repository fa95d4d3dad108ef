// The cost objects an employee may use: the tick of one line, the bulk
// actions as one statement each (every line toggled once), the inactive ones
// hidden, the tree's indentation cut at 120 characters, and the tick locked
// on a dismissed row.
#include "entities/kinds/employee/FuncionarioFixture.h"

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// Works on a small tree of cost objects, 8001 to 8005, of which 8004 is inactive, and on one
// employee, 9001. The tests press the screen's buttons and read the link table directly, so links
// that the grid does not list are seen too.
class ObjetosCusto : public Funcionario {
protected:
    void SetUp() override {
        Funcionario::SetUp();
        // At level 6 the indentation takes 24 characters, and 24 + 100 = 124 goes past the limit
        // of 120, so the last four letters must be lost.
        const QString longa(100, QLatin1Char('X'));
        // The order matters: links go before the cost objects they name, the old 8000 range goes
        // before it is inserted again, and the log is emptied last so that nothing written here
        // enters a test's counts. Cost objects outside the range are switched off, which keeps
        // them out of the grid without deleting them.
        for (const QString &sql : {
                 QStringLiteral("DELETE FROM vorna_ger.objeto_custo_funcionario"),
                 QStringLiteral(
                     "DELETE FROM vorna_ger.objeto_custo WHERE codigo_objeto_custo BETWEEN 8000 AND 8999"),
                 QStringLiteral(
                     "UPDATE vorna_ger.objeto_custo SET ativo = 0 WHERE codigo_objeto_custo NOT BETWEEN "
                     "8000 AND 8999"),
                 QStringLiteral(
                     "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, "
                     "classificacao) VALUES (8001, 'INDUSTRIA', 1, '1'), (8002, 'ABATE', 1, '1.01'), (8003, "
                     "'SALA DE MATANCA', 1, '1.01.001'), (8004, 'DESATIVADO', 0, '1.02'), (8005, '") +
                     longa + QStringLiteral("', 1, '2.01.01.01.01.01.01')"),
                 QStringLiteral(
                     "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                     "codigo_empresa, codigo_re, situacao, referencia_numerica) VALUES (9001, 'X', 9001, "
                     "'PR', 1, 1, 'A', 9)"),
                 QStringLiteral("DELETE FROM vorna.parametro_log"),
             })
            testdb::Exec(sql);
    }
    // Gives the linked codes in ascending order, such as "8002,8004". string_agg over no rows is
    // NULL, which coalesce turns into an empty string. A duplicated link would show as a repeated
    // code.
    static QString Ligados() {
        return Valor("SELECT coalesce(string_agg(codigo_objeto_custo::text, ',' ORDER BY "
                     "codigo_objeto_custo), '') "
                     "FROM vorna_ger.objeto_custo_funcionario WHERE codigo_funcionario = 9001")
            .toString();
    }
};

TEST_F(ObjetosCusto, TickOneAndTheBulkActions) {
    // One link to an active cost object and one to the inactive 8004, which the bulk actions must
    // leave alone.
    testdb::Exec(
        "INSERT INTO vorna_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
        "(8002, 9001), (8004, 9001)");
    Abre([&](TF_Entidade2_Funcionario *f) {
        data::TQuery *q = f->qryFuncObjCusto.get();
        EXPECT_FALSE(q->Active()) << "read when its tab is first shown";
        f->PageControl1->SetActivePage(f->tsObjetosCusto);
        ASSERT_TRUE(q->Active());
        ASSERT_EQ(q->RecordCount(), 4) << "the inactive cost object is not listed";
        QStringList descricoes;
        for (q->First(); !q->Eof(); q->Next())
            descricoes << q->FieldByName("DESCRICAO").AsString();
        // Each dot in the classification adds four spaces: '1' has none, '1.01' gets 4, '1.01.001'
        // gets 8, and the six dots of the last one give 24, leaving room for 96 letters.
        EXPECT_EQ(descricoes.at(0), "INDUSTRIA");
        EXPECT_EQ(descricoes.at(1), "    ABATE");
        EXPECT_EQ(descricoes.at(2), "        SALA DE MATANCA");
        EXPECT_EQ(descricoes.at(3), QString(24, ' ') + QString(96, 'X')) << "level 6, cut at 120";
        // The loop above ended past the last row, and the tick acts on the current one, so the
        // line has to be found first.
        ASSERT_TRUE(q->Locate("CODIGO_OBJETO_CUSTO", 8003));
        EXPECT_TRUE(Clica(f->B_MarcaObjetoCusto));
        EXPECT_EQ(Ligados(), "8002,8003,8004");
        EXPECT_EQ(f->qryFuncObjCusto->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 8003)
            << "stays on the line";
        EXPECT_EQ(f->qryFuncObjCusto->FieldByName("PERMITIDO").AsInteger(), 1);
        EXPECT_TRUE(Clica(f->B_MarcaObjetoCusto));
        EXPECT_EQ(Ligados(), "8002,8004");
        // toggling: each active line once, the inactive link left as it was
        EXPECT_TRUE(Clica(f->B_InverterSelecao));
        // 8002 was on and goes off; 8001, 8003 and 8005 were off and go on; 8004 is not listed and
        // stays.
        EXPECT_EQ(Ligados(), "8001,8003,8004,8005");
        EXPECT_TRUE(Clica(f->B_DesmarcarTodos));
        EXPECT_EQ(Ligados(), "8004");
        // Pressed twice to show that selecting what is already selected neither repeats a link nor
        // logs another inclusion.
        EXPECT_TRUE(Clica(f->B_SelecionarTodos));
        EXPECT_TRUE(Clica(f->B_SelecionarTodos));
        EXPECT_EQ(Ligados(), "8001,8002,8003,8004,8005");
    });
    // Inclusions alone are counted, so unticking and clearing do not matter: 2 seeded by SQL, 1
    // for the tick of 8003, 3 from the toggle and 4 from the first select-all make 10. The second
    // select-all adds 0.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                    "'VORNA_GER.OBJETO_CUSTO_FUNCIONARIO' "
                    "AND id_entidade = 9001 AND nome_campo = 'INCLUSAO'"),
              2 + 1 + 3 + 4)
        << "seeded, ticked, toggled on, selected";
}

TEST_F(ObjetosCusto, BulkActionsSaveTheRowFirstAndStopOnItsFailure) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        // Leaves an unsaved edit with an insurer that is not found. The bulk action has to save
        // the employee's row first, so this refusal must stop it before any link is written.
        Poe(f, "ID_SEGURADORA", 99);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_SelecionarTodos));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text,
                  QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."));
    });
    EXPECT_EQ(Ligados(), "");
}

TEST_F(ObjetosCusto, LockedOnADismissedRow) {
    testdb::Exec("UPDATE vorna_rh.funcionario SET situacao = 'D', data_demissao = DATE '2025-01-31' WHERE "
                 "codigo_funcionario = 9001");
    Abre([&](TF_Entidade2_Funcionario *f) {
        for (TButton *b :
             {f->B_MarcaObjetoCusto, f->B_SelecionarTodos, f->B_DesmarcarTodos, f->B_InverterSelecao})
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        // The result is ignored on purpose: what counts is that the link table is still empty
        // after the press.
        Clica(f->B_SelecionarTodos);
    });
    EXPECT_EQ(Ligados(), "");
}

} // namespace
