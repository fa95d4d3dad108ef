// The record's "Instruções" tab: the dialog's complement per instruction,
// the checks before an instruction row is written and deleted, what a change
// writes, the buttons a row allows, the discount lock an instruction sets and
// the observation viewer.
#include "ReceberFixture.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

using namespace recebertest;
using namespace ui;

namespace {

// Fixture for the detail form of one title, 9301, kept in edit. Tests play the user: they click
// the form's buttons, and the dialog this opens is handled by the callback in dlg->OnModal, which
// fills the fields and saves. Rows that the dialog would not produce are written straight to the
// table by Linha.
class Instrucoes : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
        // The catalogue is inserted once per process, as plain INSERTs would bring the same codes
        // again for the second test. Settings that tests change are put back on every SetUp
        // instead.
        static bool semeado = false;
        if (!semeado) {
            // Each code stands for one behaviour. 21 and 28 update the title, which matters for
            // the delete order; 22, 25 and 21 have complement kinds D, C and V; 27 is hidden. 24
            // is granted to OUTRO alone and so closed to OPERADOR, while codes with no user row,
            // such as 26, are open to him.
            const char *sql[] = {
                "INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                " complemento, tipo_complemento, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber) VALUES"
                " (21, 'Desconto', 'T', 1, 'V', 1, 0, 1), (22, 'Prorrogação', 'V', 1, 'D', 0, 0, 1),"
                " (23, 'Altera espécie', 'I', 0, NULL, 0, 0, 1), (24, 'Reservada', NULL, 0, NULL, 0, 0, 1),"
                " (25, 'Texto', NULL, 1, 'C', 0, 1, 1), (26, 'Protesto', NULL, 0, NULL, 0, 0, 1),"
                " (27, 'Oculta', NULL, 0, NULL, 0, 0, 0), (28, 'Local', 'L', 1, 'C', 1, 0, 1)",
                "INSERT INTO vorna_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (24, 'OUTRO')",
                "INSERT INTO vorna_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (21, 77, current_date)",
                "INSERT INTO vorna_fin.retorno (sequencial_retorno, data) VALUES (4, current_date)",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // DeleteRules takes this right away and ButtonsFollowTheRow switches payment approval on,
        // so both go back to a known state before each test.
        testdb::Exec("UPDATE vorna_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'OPERADOR'");
        testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_pagamento = 0");
        Titulo(9301, QStringLiteral("I-1"), "1000", 10);
        Abre();
    }
    // The title must be in edit before FormShow, which is called by hand to set the detail form up
    // against that state.
    void Abre() {
        Pesquisa(true, true, true);
        auto &q = *lista->Q_Titulo_Receber;
        ASSERT_TRUE(q.Locate("CHAVE", 9301));
        q.Edit();
        detalhe->FormShow(detalhe);
    }
    // An instruction row of title 9301 written directly.
    static void Linha(qlonglong chave, int codigo, const char *criacao, const QString &extra = {}) {
        // Goes around the dialog and its checks, so the row can have any creation time. That time
        // is passed in because the order of deletion depends on it.
        testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                     " codigo_instrucao_cobranca, data, data_criacao, complemento, observacao, usuario_criacao) VALUES"
                     " ($1, 9301, $2, current_date, $3::timestamp, 'c', 'obs', 'OPERADOR')",
                     {chave, codigo, QString::fromLatin1(criacao)});
        // The text is pasted in as the SET list, so it has to be valid SQL with its own quotes.
        if (!extra.isEmpty())
            testdb::Exec("UPDATE vorna_fin.instrucao_titulo SET " + extra + " WHERE sequencial_instrucao_receber = $1",
                         {chave});
    }
    // "Adiciona" with the dialog run by `f`, which ends with the dialog's save;
    // true when the save was refused.
    bool Adiciona(const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Instrucao *)> &f) {
        bool recusado = false;
        // Runs while the button's click is still in progress, which is why it can work on the
        // locals by reference.
        dlg->OnModal = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao *>(form);
            // A fatal assertion returns from this callback alone; Adiciona itself carries on to
            // its return.
            ASSERT_NE(d, nullptr);
            f(d);
            try {
                d->B_GravaClick(d);
            } catch (const data::EAbort &) {
                // A refused save leaves the dialog unsaved, so the callback notes it and ends the
                // dialog as cancelled.
                recusado = true;
                d->SetModalResult(mrCancel);
            }
        };
        detalhe->b_add_instrucaoClick(detalhe->b_add_instrucao);
        return recusado;
    }
    // Setting the field does not by itself leave it, so the exit handler that looks the code up is
    // called by hand. With sai false that lookup is skipped, and a code it would stop can get as
    // far as the check before the post.
    static void Codigo(TF_Titulo_Receber_Novo_Detalhe_Instrucao *d, int codigo, bool sai = true) {
        d->MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetValue(codigo);
        if (sai) d->DBEdit1Exit(d->DBEdit1);
    }
    static int Linhas() { return Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo"); }

    TF_Titulo_Receber_Novo_Detalhe *detalhe = nullptr;
};

TEST_F(Instrucoes, DialogPreparesTheComplementByKind) {
    struct Caso {
        int codigo;
        bool habilitado, somenteLeitura;
        const char *mascara, *complemento;
    };
    // The complement opens only for instructions that have one. Kind D gets the date mask, C takes
    // free text, and V is enabled but read-only. Where the user types nothing, as for 21 and 26,
    // the dialog fills in a dot.
    for (const Caso c : {Caso{22, true, false, "99/99/0000", ""}, Caso{25, true, false, "", ""},
                         Caso{21, true, true, "", "."}, Caso{26, false, false, "", "."}}) {
        SCOPED_TRACE(c.codigo);
        Adiciona([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao *d) {
            // a new instruction: its fields open, the date fixed while the title is edited
            EXPECT_TRUE(d->DBEdit1->Enabled());
            EXPECT_FALSE(d->AdrockDBDateTimeEdit1->Enabled());
            Codigo(d, c.codigo);
            EXPECT_EQ(d->DBEdit2->Enabled(), c.habilitado);
            EXPECT_EQ(d->DBEdit2->ReadOnly(), c.somenteLeitura);
            EXPECT_EQ(d->DBEdit2->EditMask(), QString::fromLatin1(c.mascara));
            EXPECT_EQ(d->MainTable->FieldByName("COMPLEMENTO").AsString(), QString::fromLatin1(c.complemento));
            EXPECT_EQ(d->MainTable->FieldByName("DESCRICAO").AsString().isEmpty(), false);
            // The value fits both the date mask of 22 and the free text of 25. For 21 and 26 the
            // next line returns the dot the dialog had put there.
            d->MainTable->FieldByName("COMPLEMENTO").SetAsString(QStringLiteral("15/03/2027"));
            if (c.somenteLeitura || !c.habilitado) d->MainTable->FieldByName("COMPLEMENTO").SetAsString(QStringLiteral("."));
        });
    }
    // an unknown or hidden code, and one the user may not use, stop at the field
    for (const auto &[codigo, texto] : std::initializer_list<std::pair<int, const char *>>{
             {99, "A instrução de cobrança informada não é válida."},
             {27, "A instrução de cobrança informada não é válida."},
             {24, "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de cobrança: "
                  "\"Reservada\".  Por favor, verifique"}}) {
        SCOPED_TRACE(codigo);
        // codigo is a structured binding, which C++17 does not let a lambda capture by reference,
        // hence the copy under the same name. The callback ends without saving, so the message
        // checked afterwards comes from leaving the field.
        dlg->OnModal = [&, codigo = codigo](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao *>(form);
            EXPECT_THROW(Codigo(d, codigo), data::EAbort);
        };
        detalhe->b_add_instrucaoClick(detalhe->b_add_instrucao);
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(texto));
    }
}

TEST_F(Instrucoes, AfterPostTheNationalSymbolsShowForATitleInAnotherIndex) {
    // index 1 is the national currency, 2 the dollar
    for (const int indice : {2, 1}) {
        SCOPED_TRACE(indice);
        // The labels depend on the index of the title, not on the instruction, so the index is
        // changed on the list's query before the dialog opens.
        lista->Q_Titulo_Receber->FieldByName("CODIGO_INDICE").SetValue(indice);
        for (TDBText *t : {detalhe->DBTextMoeda1, detalhe->DBTextMoeda2})
            t->SetVisible(indice == 1);   // the opposite of what the post must leave
        // Code 26 needs no complement and is accepted as it stands. For index 2 the labels start
        // hidden and must end visible; for index 1 it is the reverse, so a post that left them
        // alone would fail both rounds.
        EXPECT_FALSE(Adiciona([](TF_Titulo_Receber_Novo_Detalhe_Instrucao *d) { Codigo(d, 26); }));
        for (TDBText *t : {detalhe->DBTextMoeda1, detalhe->DBTextMoeda2})
            EXPECT_EQ(t->Visible(), indice == 2) << t->Name().toStdString();
    }
}

// Each case gives the dialog one reason to refuse and expects its exact text with the table still
// empty. The accepted add at the end uses code 25, the code of the last refusal, now with its
// complement filled in.
TEST_F(Instrucoes, BeforePostRefusals) {
    struct Caso {
        const char *nome;
        std::function<void(TF_Titulo_Receber_Novo_Detalhe_Instrucao *)> f;
        const char *texto;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"sem código", [](auto *) {}, "É necessário informar uma instrução de cobrança! Por Favor verifique! ."},
             {"sem permissão", [](auto *d) { Codigo(d, 24, false); },
              "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de cobrança: "
              "\"Reservada\".  Por favor, verifique"},
             {"altera a espécie", [](auto *d) { Codigo(d, 23); },
              "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
              "programa específico para inclusão de instruções -> \"Cadastro de Instruções\""},
             {"boletim",
              [](auto *d) {
                  // 26 would be accepted on its own, so the refusal is due to the occurrence field
                  // set next.
                  Codigo(d, 26);
                  d->MainTable->FieldByName("ID_BOLETIM_OCORRENCIA_DEV").SetValue(5);
              },
              "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
              "Financeira) para efetuar a manutenção da instrução."},
             {"complemento vazio", [](auto *d) { Codigo(d, 25); },
              "É necessário preencher o complemento para esta instrução! Por Favor verifique! ."},
         }) {
        SCOPED_TRACE(c.nome);
        dlg->ClearMessages();
        EXPECT_TRUE(Adiciona(c.f));
        ASSERT_FALSE(dlg->Messages().empty());
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.texto));
        // Counts rows of every title, so a refused add may not leave even a partial row behind.
        EXPECT_EQ(Linhas(), 0);
    }
    // accepted: the row with its user, date and creation time
    EXPECT_FALSE(Adiciona([](auto *d) {
        Codigo(d, 25);
        d->MainTable->FieldByName("COMPLEMENTO").SetAsString(QStringLiteral("ligar antes"));
        d->MainTable->FieldByName("OBSERVACAO").SetAsString(QStringLiteral("cliente pediu"));
    }));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber = 9301 AND"
                    " codigo_instrucao_cobranca = 25 AND complemento = 'ligar antes' AND observacao = 'cliente pediu'"
                    " AND usuario IS NOT NULL AND usuario_criacao = 'OPERADOR' AND data_criacao IS NOT NULL"),
              1);
    // The test does not reopen the list here, so the add itself must have brought the new row into
    // the grid's query.
    EXPECT_EQ(detalhe->Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(detalhe->Q_Instrucao->FieldByName("OBSERVACAO_MOSTRAR").AsString(), QStringLiteral("cliente pediu"));
}

// The creation times set up the order rule. 9311 is refused while the newer 9312 exists, and
// passes once that one is gone. 9314 is newer than both but does not block 9312, because code 26
// does not update the title. The cases therefore have to run in the order listed.
TEST_F(Instrucoes, DeleteRules) {
    Linha(9311, 21, "2026-01-05 10:00");   // updates the title, older
    Linha(9312, 28, "2026-01-06 09:00");   // updates the title, newer
    Linha(9313, 26, "2026-01-04 08:00", QStringLiteral("sequencial_remessa = 21"));
    Linha(9314, 26, "2026-01-07 08:00", QStringLiteral("id_boletim_ocorrencia_dev = 3"));
    detalhe->AbreInstrucoes();
    auto &q = *detalhe->Q_Instrucao;
    struct Caso {
        const char *nome;
        qlonglong chave;
        const char *texto;   // nullptr: deleted
    };
    for (const Caso c : {
             Caso{"remetida", 9313, "Instrução já enviada ao banco ou retornada: exclusão não permitida."},
             Caso{"a mais antiga que atualiza", 9311,
                  "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                  "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a "
                  "ser excluída."},
             Caso{"boletim", 9314,
                  "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução "
                  "Financeira) para efetuar a manutenção da instrução."},
             Caso{"a mais nova que atualiza", 9312, nullptr}, Caso{"depois, a outra", 9311, nullptr}}) {
        SCOPED_TRACE(c.nome);
        dlg->ClearMessages();
        // The button acts on the current row, so each case positions the query first.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_INSTRUCAO_RECEBER", c.chave));
        dlg->Answer(mrYes);
        // Turns the abort into a value, so one loop can check refusals and deletions alike.
        const bool abortou = [&] {
            try {
                detalhe->b_del_instrucaoClick(detalhe->b_del_instrucao);
            } catch (const data::EAbort &) {
                return true;
            }
            return false;
        }();
        const int resta = Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = $1",
                                {c.chave});
        if (c.texto) {
            EXPECT_TRUE(abortou);
            // The refusal is the first message, which places the check ahead of the confirmation
            // question; in the accepted cases the question comes first.
            EXPECT_EQ(dlg->Messages().at(0).text, QString::fromUtf8(c.texto));
            EXPECT_EQ(resta, 1);
        } else {
            EXPECT_FALSE(abortou);
            EXPECT_EQ(dlg->Messages().at(0).text, QStringLiteral("Deseja excluir registro?"));
            EXPECT_EQ(resta, 0);
        }
    }
    // the employee's right and the instruction's permission
    Linha(9315, 26, "2026-01-08 08:00");
    // Code 24 belongs to OUTRO. Its case runs with the employee's right at 1, so only the
    // permission on the instruction can stop it; 9315 is open to everyone and is stopped by the
    // right at 0.
    Linha(9316, 24, "2026-01-09 08:00");
    detalhe->AbreInstrucoes();
    for (const auto &[chave, texto, direito] : std::initializer_list<std::tuple<qlonglong, const char *, int>>{
             {9315, "Usuário não possui permissão para excluir a Instrução !", 0},
             {9316, "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de cobrança.  Por "
                    "favor, verifique!",
              1}}) {
        SCOPED_TRACE(chave);
        testdb::Exec("UPDATE vorna_rh.funcionario SET permite_excluir_instrucoes = $1 WHERE username = 'OPERADOR'",
                     {direito});
        dlg->ClearMessages();
        // Moves to the row before the click; the refusal must leave it in the table, as the count
        // below confirms.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_INSTRUCAO_RECEBER", chave));
        EXPECT_THROW(detalhe->b_del_instrucaoClick(detalhe->b_del_instrucao), data::EAbort);
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(texto));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = $1",
                        {chave}),
                  1);
    }
}

TEST_F(Instrucoes, ButtonsFollowTheRow) {
    Linha(9321, 26, "2026-01-01 08:00", QStringLiteral("sequencial_retorno = 4"));
    Linha(9322, 25, "2026-01-02 08:00", QStringLiteral("situacao_aprovacao = 'A'"));
    Linha(9323, 25, "2026-01-03 08:00", QStringLiteral("situacao_aprovacao = 'P'"));
    struct Caso {
        int aprovacao;
        qlonglong chave;
        bool exclui, modifica;
    };
    // A row tied to a bank return cannot be deleted but can still be changed. An approved row is
    // closed to changes only while payment approval is on: 9322 allows them at 0 and not at 1. The
    // pending row 9323 stays open even at 1.
    for (const Caso c : {Caso{0, 9321, false, true}, Caso{0, 9322, true, true}, Caso{1, 9322, true, false},
                         Caso{1, 9323, true, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.aprovacao).arg(c.chave).toStdString());
        testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_pagamento = $1", {c.aprovacao});
        // Reopened after the setting changes, so the buttons are worked out afresh under the new
        // value.
        detalhe->AbreInstrucoes();
        ASSERT_TRUE(detalhe->Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", c.chave));
        EXPECT_EQ(detalhe->b_del_instrucao->Enabled(), c.exclui);
        // The menu entry must follow the same rule as the delete button, or it would offer what
        // the button denies.
        EXPECT_EQ(detalhe->Exclui2->Enabled(), c.exclui);
        EXPECT_EQ(detalhe->b_mod_Instrucao->Enabled(), c.modifica);
    }
    testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo");
    detalhe->AbreInstrucoes();
    // With no row to act on, both buttons are off whatever the setting.
    EXPECT_FALSE(detalhe->b_del_instrucao->Enabled());
    EXPECT_FALSE(detalhe->b_mod_Instrucao->Enabled());
}

TEST_F(Instrucoes, AChangeWritesOnlyTheObservation) {
    Linha(9331, 25, "2026-01-01 08:00");
    detalhe->AbreInstrucoes();
    ASSERT_TRUE(detalhe->Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", 9331));
    dlg->OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao *>(form);
        ASSERT_NE(d, nullptr);
        // Code and complement are closed on screen when an existing instruction is opened.
        EXPECT_FALSE(d->DBEdit1->Enabled());
        EXPECT_FALSE(d->DBEdit2->Enabled());
        auto &q = *d->MainTable;
        // Writes to the dataset behind the closed controls. The save has to drop these two values
        // by itself: the row keeps complement 'c' and code 25 from Linha and takes only the new
        // observation.
        q.FieldByName("COMPLEMENTO").SetAsString(QStringLiteral("trocado"));
        q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetValue(26);
        q.FieldByName("OBSERVACAO").SetAsString(QStringLiteral("nova observação"));
        d->B_GravaClick(d);
    };
    detalhe->b_mod_InstrucaoClick(detalhe->b_mod_Instrucao);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9331 AND"
                    " complemento = 'c' AND codigo_instrucao_cobranca = 25 AND observacao = 'nova observação'"),
              1);
}

TEST_F(Instrucoes, DiscountAndLocalLocksFollowTheInstructions) {
    EXPECT_TRUE(detalhe->DBEdit7->Enabled());
    EXPECT_TRUE(detalhe->DBEdit11->Enabled());
    // No complement is typed because the dialog supplies the dot for code 21. This instruction
    // closes DBEdit7, the discount; 28 below closes DBEdit11, the local company.
    EXPECT_FALSE(Adiciona([](auto *d) { Codigo(d, 21); }));
    EXPECT_FALSE(detalhe->DBEdit7->Enabled());
    EXPECT_FALSE(Adiciona([](auto *d) {
        Codigo(d, 28);
        // Code 28 asks for a text complement, and an empty one would be refused.
        d->MainTable->FieldByName("COMPLEMENTO").SetAsString(QStringLiteral("2"));
    }));
    EXPECT_FALSE(detalhe->DBEdit11->Enabled());
    // deleted newest first: the local company is free again with its instruction gone
    auto &q = *detalhe->Q_Instrucao;
    // Both instructions update the title, so the delete rule forces this order: 28 was added last
    // and has to go first.
    for (const int codigo : {28, 21}) {
        SCOPED_TRACE(codigo);
        ASSERT_TRUE(q.Locate("CODIGO_INSTRUCAO_COBRANCA", codigo));
        dlg->Answer(mrYes);
        detalhe->b_del_instrucaoClick(detalhe->b_del_instrucao);
        EXPECT_TRUE(detalhe->DBEdit11->Enabled());
    }
    EXPECT_EQ(Linhas(), 0);
}

// The limit is 500 characters: a text of 500 is shown without scroll bars, one of 501 with a
// vertical bar. The viewer is read-only in both cases.
TEST_F(Instrucoes, ObservationViewer) {
    for (const int tamanho : {500, 501}) {
        SCOPED_TRACE(tamanho);
        // Frees key 9341 for the second round and leaves one row, so the double click can only
        // land on that one.
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo");
        Linha(9341, 26, "2026-01-01 08:00", QStringLiteral("observacao = repeat('x', %1)").arg(tamanho));
        detalhe->AbreInstrucoes();
        bool somenteLeitura = false;
        // Starts at a value neither round expects, so a callback that never ran would fail the
        // check. The state is copied out because the form is inspected only while it is open.
        TScrollStyle barras = ssBoth;
        dlg->OnModal = [&](TCustomForm *f) {
            auto *v = dynamic_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao *>(f);
            ASSERT_NE(v, nullptr);
            somenteLeitura = v->DBMemo1->ReadOnly();
            barras = v->DBMemo1->ScrollBars;
            EXPECT_EQ(v->DBMemo1->Text().size(), tamanho);
            // Ends the modal run; otherwise the double click would not return to the test.
            f->Close();
        };
        detalhe->DBGrid2DblClick(detalhe->DBGrid2);
        ASSERT_EQ(dlg->ModalFormNames.back(), "F_Titulo_Receber_Novo_Observacao_Instrucao");
        EXPECT_TRUE(somenteLeitura);
        EXPECT_EQ(barras, tamanho <= 500 ? ssNone : ssVertical);
    }
    // no observation: nothing opens
    testdb::Exec("UPDATE vorna_fin.instrucao_titulo SET observacao = NULL");
    detalhe->AbreInstrucoes();
    // Comparing the count of opened forms is what proves that nothing was shown, since the earlier
    // callback would simply not be called.
    const size_t antes = dlg->ModalFormNames.size();
    detalhe->DBGrid2DblClick(detalhe->DBGrid2);
    EXPECT_EQ(dlg->ModalFormNames.size(), antes);
}

} // namespace
