// The detail around a title: instalments to the cent, occurrences, cost
// lines, attachments, the invoice unlinking and what each showing enables.
#include "TitulosFixture.h"

#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace titulostest;
using namespace ui;

namespace {

// Drives the dialogs of the detail without a user and checks the result in the tables. Tests that
// generate titles first move the key sequence past the existing keys, so that Novos, given the old
// position, returns just the titles of that run.
class Detalhe : public Titulos {
protected:
    // Runs the instalment dialog on the title `chave` as the detail opens it.
    void Parcelas(qlonglong chave, int n, int modo, bool contrato = false) {
        // Order matters: the list is opened and placed on the title, Prepara says whether this is
        // a contract, and FormShow fills in the proposals. Only then are the inputs overwritten,
        // or FormShow would replace them.
        AbreTodos();
        Vai(chave);
        TF_GerarParcelasContasPagar *p = detalhe->F_Parcelas;
        p->Prepara(contrato);
        p->FormShow(p);
        // A negative count keeps the number the dialog proposed.
        if (n >= 0) p->Edit1->SetText(QString::number(n));
        // Mode 0 gives every instalment the date typed below, mode 1 a fixed day of each month,
        // and mode 2 steps by the number of days in Edit2.
        p->AdrockRadioGroup1->SetItemIndex(modo);
        p->cxDateEdit1->SetDate(QDate(2027, 1, 10));
        p->Edit2->SetText("30");
        // The confirmation is raised inside the OK click, so the answer has to be waiting.
        dlg->Answer(mrYes);
        p->B_OKClick(p->B_OK);
    }
    // Key order is the order of creation here. Dates and amounts come back as text, so a
    // difference of one cent or a lost trailing zero shows up in the comparison.
    static QList<QVariantList> Novos(qlonglong depoisDe) {
        return testdb::Rows(
            "SELECT numero_titulo, to_char(data_vencimento, 'DD/MM/YYYY'), valor::text FROM"
            " vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar > $1 ORDER BY sequencial_titulo_pagar",
            {depoisDe});
    }
    static void Nota(qlonglong chave, const char *total) {
        testdb::Exec(
            "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
            " valor_total, origem, data_entrada) VALUES ($1, 1, 10, $2, 'M', current_date)",
            {chave, QString::fromLatin1(total)});
    }
    // On an empty table max() is null, which converts to 0.
    static qlonglong Ultima() {
        return testdb::Scalar("SELECT max(sequencial_titulo_pagar) FROM vorna_fin.titulo_pagar").toLongLong();
    }
};

// The number's last part counts on from the source, 500-1 giving 500-2 to 500-4. Due dates step by
// 30 days from 10/01/2027: 09/02, then 11/03 because February has 28 days, then 10/04. Each copy
// carries the full 100.00; the amount is repeated, not divided.
TEST_F(Detalhe, PlainInstalmentsNumbersDueDatesAndCostCopies) {
    Titulo(1001, "500-1", "100.00");
    testdb::Exec(
        "INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor,"
        " codigo_empenho) VALUES (91, 1001, 60, 3101), (92, 1001, 40, 3102)");
    // The next key drawn from the sequence is 5001, so keys above 5000 belong to the generated
    // titles.
    testdb::Exec("SELECT setval('vorna_fin.sq_titulo_pagar', 5000)");
    Parcelas(1001, 3, 2);
    EXPECT_EQ(dlg->Last().text, "Parcelas geradas com sucesso !");
    const auto r = Novos(5000);
    ASSERT_EQ(r.size(), 3);
    const char *esperado[][3] = {{"500-2", "09/02/2027", "100.00"},
                                 {"500-3", "11/03/2027", "100.00"},
                                 {"500-4", "10/04/2027", "100.00"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i][0].toString(), esperado[i][0]);
        EXPECT_EQ(r[i][1].toString(), esperado[i][1]);
        EXPECT_EQ(r[i][2].toString(), esperado[i][2]);
    }
    // After a run the dialog keeps the key of the last title it created.
    EXPECT_EQ(detalhe->F_Parcelas->v_new_sequencial, Ultima());
    // each copy with the source's cost lines
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 5000"),
              6);
    // the source title is left as it was
    EXPECT_EQ(
        testdb::Scalar("SELECT valor::text FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1001")
            .toString(),
        "100.00");
}

// The new instalments share the invoice total less the source title. For 1000.00 and 90.91 that
// leaves 909.09: nine at 90.91 make 818.19, and the last takes 90.90. Its cost lines follow the
// same rule: the first keeps the source's 54.55 and the last takes 90.90 - 54.55 = 36.35.
TEST_F(Detalhe, InvoiceRemainderGoesOnTheLastInstalment) {
    struct Caso {
        const char *total, *valor;
        int n;
        std::vector<const char *> valores;
        std::vector<const char *> custos; // of the last instalment
    } casos[] = {
        {"250.00", "100.00", 1, {"150.00"}, {"60.00", "90.00"}},
        {"1000.00",
         "90.91",
         10,
         {"90.91", "90.91", "90.91", "90.91", "90.91", "90.91", "90.91", "90.91", "90.91", "90.90"},
         {"54.55", "36.35"}},
        {"1000.00", "333.33", 2, {"333.33", "333.34"}, {"200.00", "133.34"}},
    };
    qlonglong chave = 1100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.total) + "/" + c.valor);
        // One number serves as key of both the invoice and its title, and a new one per case keeps
        // the cases from seeing each other's rows.
        ++chave;
        Nota(chave, c.total);
        Titulo(chave, QString("N%1-1").arg(chave), c.valor, "M",
               QString("sequencial_nota_entrada = %1").arg(chave));
        // cost lines 60 % / 40 % of the source amount
        const auto v = R(c.valor);
        // 60 % of 90.91 is 54.546, stored as 54.55. The second line is the difference, 36.36, so
        // the source's lines always add up to its amount.
        const auto sessenta = v.Multiplica(QStringLiteral("0.6")).Redonda(2);
        testdb::Exec(
            "INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor,"
            " codigo_empenho) VALUES ($1, $2, $3, 3101), ($4, $2, $5, 3102)",
            {chave * 10, chave, sessenta.ToText(), chave * 10 + 1, (v - sessenta).ToText()});
        // The jump puts the generated keys well above the explicit ones used by the cases, so
        // titles inserted later with small keys never appear in Novos.
        const qlonglong antes = Ultima() + 100000;
        testdb::Exec("SELECT setval('vorna_fin.sq_titulo_pagar', $1)", {antes});
        Parcelas(chave, c.n, 2);
        const auto r = Novos(antes);
        ASSERT_EQ(r.size(), c.valores.size());
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[int(i)][2].toString(), c.valores[i]) << i;
        // The highest key is the last instalment, the one whose cost lines had to absorb the
        // remainder.
        const auto custos = testdb::Rows("SELECT valor::text FROM vorna_fin.custo_titulo_pagar WHERE"
                                         " sequencial_titulo_pagar = $1 ORDER BY id_custo_titulo_pagar",
                                         {Ultima()});
        ASSERT_EQ(custos.size(), c.custos.size());
        for (size_t i = 0; i < custos.size(); ++i)
            EXPECT_EQ(custos[int(i)][0].toString(), c.custos[i]) << i;
    }
}

// The contract's value takes the place of the invoice total. For 100.00 and 33.33 the dialog
// proposes two more instalments, and the 66.67 left becomes 33.33 and 33.34. For 1000.00 and
// 300.00 it also proposes two, and the 700.00 left becomes 300.00 and 400.00.
TEST_F(Detalhe, ContractInstalmentsAndTheirCheck) {
    struct Caso {
        const char *contrato, *valor;
        int n; // -1: as the dialog proposes
        std::vector<const char *> valores;
    } casos[] = {
        {"100.00", "33.33", -1, {"33.33", "33.34"}},
        {"1000.00", "300.00", -1, {"300.00", "400.00"}},
        {"1000.00", "300.00", 5, {}}, // the last would be -200,00: refused
    };
    qlonglong chave = 1200;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.contrato) + "/" + c.valor);
        ++chave;
        Titulo(chave, QString("CT%1/1").arg(chave), c.valor, "T");
        // The contract flag and value live on the list form, so they have to be set before the
        // dialog is prepared.
        lista->v_CadastroContrato = true;
        lista->v_ValorContrato = R(c.contrato);
        const qlonglong antes = Ultima() + 100000;
        testdb::Exec("SELECT setval('vorna_fin.sq_titulo_pagar', $1)", {antes});
        dlg->ClearMessages();
        if (c.valores.empty()) {
            // Four instalments of 300.00 already pass the contract's 1000.00, so a run of five
            // can't be made to match it.
            EXPECT_THROW(Parcelas(chave, c.n, 0, true), data::EAbort);
            EXPECT_EQ(dlg->Last().text,
                      QString::fromUtf8("Valor total parcelas diferente do valor do contrato !"));
        } else {
            Parcelas(chave, c.n, 0, true);
        }
        // For the refused case the expected list is empty, so this also checks that no instalment
        // stayed behind.
        const auto r = Novos(antes);
        ASSERT_EQ(r.size(), c.valores.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[int(i)][2].toString(), c.valores[i]) << i;
            EXPECT_EQ(r[int(i)][1].toString(), "10/01/2027"); // fixed date
        }
        // The source's number uses a slash, but the generated one joins its counter with a hyphen:
        // CT1201/1 is followed by CT1201-2.
        if (!r.empty()) EXPECT_EQ(r[0][0].toString(), QString("CT%1-2").arg(chave));
    }
    lista->v_CadastroContrato = false;
}

// A run is all or nothing. From 700-1 the first instalment would be 700-2, which is free, and the
// second 700-3, which title 1302 holds. The refusal of the second has to take the first away too.
TEST_F(Detalhe, RefusedRunsLeaveNothing) {
    Titulo(1301, "700-1", "50.00");
    Titulo(1302, "700-3", "50.00"); // the second instalment's number is taken
    const qlonglong antes = Ultima() + 100000;
    testdb::Exec("SELECT setval('vorna_fin.sq_titulo_pagar', $1)", {antes});
    EXPECT_THROW(Parcelas(1301, 3, 2), data::EAbort);
    EXPECT_EQ(dlg->Last().text,
              QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo "
                                "número, fornecedor, espécie e empresa!"));
    EXPECT_EQ(dlg->Last().type, mtWarning);
    EXPECT_TRUE(Novos(antes).isEmpty());
    // Zero tells the caller that no title was created.
    EXPECT_EQ(detalhe->F_Parcelas->v_new_sequencial, 0);
    // an empty count
    AbreTodos();
    Vai(1301);
    detalhe->F_Parcelas->Edit1->SetText("");
    // The empty count is refused when OK is pressed, before any title is generated.
    EXPECT_THROW(detalhe->F_Parcelas->B_OKClick(nullptr), data::EAbort);
    EXPECT_EQ(dlg->Last().text, "Digite a quantidade de parcelas !");
    // an amount of 0 is refused before the dialog, with no division
    Titulo(1303, "Z-1", "0.00");
    AbreTodos();
    Vai(1303);
    dlg->ClearMessages();
    detalhe->b_parcelaClick(nullptr);
    ASSERT_FALSE(dlg->Messages().empty());
    EXPECT_EQ(dlg->Last().text, "Valor deve ser digitado !");
    // No form was shown modally, so the refusal came from the button itself and not from the
    // instalment dialog.
    EXPECT_TRUE(dlg->ModalForms.empty());
}

// The typed day is applied afresh to each month. Starting from 31/01 with day 31, February is cut
// to its last day, 28, and March returns to 31 instead of carrying on from 28.
TEST_F(Detalhe, DailyModeUsesTheTypedDay) {
    Titulo(1401, "900", "10.00");
    const qlonglong antes = Ultima() + 100000;
    testdb::Exec("SELECT setval('vorna_fin.sq_titulo_pagar', $1)", {antes});
    AbreTodos();
    Vai(1401);
    auto *p = detalhe->F_Parcelas;
    // The steps of Parcelas are repeated here because the fixed day has to be typed between
    // FormShow and OK.
    p->Prepara(false);
    p->FormShow(p);
    p->Edit1->SetText("2");
    p->AdrockRadioGroup1->SetItemIndex(1);
    p->cxDateEdit1->SetDate(QDate(2027, 1, 31));
    p->edtDiaFixo->SetText("31");
    dlg->Answer(mrYes);
    p->B_OKClick(p->B_OK);
    const auto r = Novos(antes);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][1].toString(), "28/02/2027");
    EXPECT_EQ(r[1][1].toString(), "31/03/2027");
    // a number without separators: the counter goes on from it
    EXPECT_EQ(r[0][0].toString(), "-901");
}

// ---------------------------------------------------------------- occurrences

class Ocorrencias : public Titulos {
protected:
    // One type per behaviour: 1, 2 and 3 take a complement of different kinds, 4 takes none, and 5
    // is granted to user OUTRO alone, so OPERADOR is refused. Only types 1 and 2 are marked as
    // updating the title, which decides whether the order of deletion matters.
    void SetUp() override {
        Titulos::SetUp();
        testdb::Exec("INSERT INTO vorna_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento,"
                     " tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES"
                     " (1, 'Abatimento', 1, 'N', 'A', 'A', 1), (2, 'Prorrogação', 1, 'D', 'V', 'A', 1),"
                     " (3, 'Número', 1, 'C', 'U', 'A', 0), (4, 'Contato', 0, NULL, NULL, NULL, 0),"
                     " (5, 'Restrita', 1, 'C', NULL, NULL, 0)");
        testdb::Exec("INSERT INTO vorna_fin.ocorrencia_pagar_usuario VALUES (5, 'OUTRO')");
        Titulo(2001, "OC-1", "100.00");
    }
    // The minutes shift the creation time, which the grid's order and the deletion order depend
    // on. The extra text goes into the UPDATE as written, so it must be a list of column
    // assignments.
    void Linha(qlonglong id, int tipo, const QString &obs = "x", int minutos = 0, const QString &extra = {}) {
        testdb::Exec(
            "INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
            " sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao)"
            " VALUES ($1, $2, 2001, current_date, 'OPERADOR', '5', $3, now() + make_interval(mins => $4))",
            {id, tipo, obs, minutos});
        if (!extra.isEmpty())
            testdb::Exec("UPDATE vorna_fin.historico_ocorrencia SET " + extra +
                             " WHERE id_historico_ocorrencia = $1",
                         {id});
    }
    // Shows the title in the detail and runs `f` while it is open.
    void NoDetalhe(const std::function<void()> &f) {
        // The body has to run inside the modal hook, since the detail's buttons are tested while
        // it is open. AlteraRegistro returns only after the hook has closed the form, so checks
        // placed after NoDetalhe see the final state of the tables.
        AbreTodos();
        Vai(2001);
        // one hook for the whole run: the detail's body, then its child dialogs
        dlg->OnModal = [this, f](TCustomForm *form) {
            // A dialog opened from the detail arrives at this same hook. It goes to filho when a
            // test has set one and is otherwise ignored.
            if (form != detalhe) {
                if (filho) filho(form);
                return;
            }
            f();
            // The answer is set before closing, in case the detail asks about pending changes.
            dlg->Answer(mrNo);
            detalhe->Close();
        };
        detalhe->AtivaOuDesativa = true;
        detalhe->AlteraRegistro(lista->Q_TituloPagar);
    }
    // A test's handler may capture locals of the body it is set in, so it has to be used before
    // that body returns.
    std::function<void(TCustomForm *)> filho;
    bool Existe(qlonglong id) {
        return Conta("SELECT count(*) FROM vorna_fin.historico_ocorrencia WHERE id_historico_ocorrencia = $1",
                     {id}) == 1;
    }
};

// Creation times run 11, 13, 14, 12 at 0, 1, 2 and 5 minutes. Row 11 can't go while 12, also of a
// type that updates the title, is newer. Row 13 is held by its fixed-day rule, and row 14 by the
// logistics occurrence 31 that points to it.
TEST_F(Ocorrencias, NewestFirstLogisticsAndFixedDayRowsAreKept) {
    Linha(11, 1, "antiga", 0);
    Linha(12, 2, "nova", 5);
    Linha(13, 4, "(CVF) regra de dias fixos", 1, "sequencial_nota_entrada = 1, origem = 'A'");
    Linha(14, 4, "logística", 2);
    testdb::Exec("INSERT INTO vorna_fin.ocorrencia_logistica VALUES (31, 14)");
    NoDetalhe([&] {
        data::TQuery *q = detalhe->Q_HistoricoOcorrencia;
        // newest first in the grid
        q->First();
        EXPECT_EQ(q->FieldByName("ID_HISTORICO_OCORRENCIA").AsLargeInt(), 12);
        struct Caso {
            qlonglong id;
            const char *mensagem;
        } casos[] = {
            {11, "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                 "titulo devem ser "
                 "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
                 "primeira a ser "
                 "excluída."},
            {13, "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                 "Vencimento em dias "
                 "Fixo. Por favor verifique."},
            {14, "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (31). Por favor, "
                 "efetue a "
                 "exclusão pela tela de Ocorrência de Logística."},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.id);
            ASSERT_TRUE(q->Locate("ID_HISTORICO_OCORRENCIA", c.id));
            dlg->ClearMessages();
            // Yes is ready in advance, so a row that survives was kept by the refusal and not by a
            // declined confirmation.
            dlg->Answer(mrYes);
            // Whether a refusal also raises EAbort is left open. What counts is the message and
            // that the row is still in the table.
            try {
                detalhe->b_del_ocorrenciaClick(nullptr);
            } catch (const data::EAbort &) {
            }
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(Existe(c.id));
        }
        // the newer one first, then the older
        for (qlonglong id : {12, 11}) {
            // Once 12 is gone, 11 is the newest row that updates the title. Rows 13 and 14 are
            // newer, but their type doesn't update it, so they don't hold 11 back.
            ASSERT_TRUE(q->Locate("ID_HISTORICO_OCORRENCIA", id));
            dlg->Answer(mrYes);
            detalhe->b_del_ocorrenciaClick(nullptr);
            EXPECT_FALSE(Existe(id)) << id;
        }
    });
    // One audit entry for each of the two deletions that went through, and none for the three
    // refused.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE action = 'Exclusão Ocorrência'"), 2);
}

TEST_F(Ocorrencias, DeleteNeedsTheEmployeesRight) {
    Linha(21, 4);
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE username = 'OPERADOR'");
    // Row 21 has a plain type with no order or link to protect it, so only the missing right can
    // stop its deletion. This refusal shows its message and returns without raising, which is why
    // there is no try here.
    NoDetalhe([&] {
        detalhe->b_del_ocorrenciaClick(nullptr);
        EXPECT_EQ(dlg->Last().text,
                  QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !"));
    });
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'OPERADOR'");
    EXPECT_TRUE(Existe(21));
}

// Each case picks a type, lets the exit prepare the complement, types over it if asked, and saves.
// Left alone, type 4 stores "." and type 3 the title's own number, OC-1. The date is typed and
// stored as bare digits.
TEST_F(Ocorrencias, AddingOneSavesItWithItsAuditAndRebate) {
    struct Caso {
        const char *nome;
        int tipo;
        const char *digitado;    // nullptr: leave the complement as prepared
        const char *complemento; // stored; nullptr: refused
        const char *mensagem;
    } casos[] = {
        {"abatimento", 1, "7.50", "7.50", nullptr},
        {"sem complemento", 4, nullptr, ".", nullptr},
        {"número do título", 3, nullptr, "OC-1", nullptr},
        {"data", 2, "15032027", "15032027", nullptr},
        {"complemento vazio", 1, "", nullptr, "Por Favor informe o Complemento!"},
        {"tipo restrito", 5, "x", nullptr,
         "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na oocorrencia a pagar: "
         "\"Restrita\".  Por "
         "favor, verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The checks below read the occurrence without a key and expect exactly one audit entry,
        // so rows of the previous case must not remain.
        testdb::Exec("DELETE FROM vorna_fin.historico_ocorrencia");
        testdb::Exec("DELETE FROM vorna.log_vorna");
        NoDetalhe([&] {
            TF_Titulo_Pagar_Detalhe_Ocorrencia *o = detalhe->F_Ocorrencia;
            filho = [&](TCustomForm *form) {
                if (form != o) return;
                data::TQuery *q = detalhe->Q_HistoricoOcorrencia;
                // Here the type is set through the field, and the exit is then called as the
                // control would do it. The exit prepares the complement, so text typed before it
                // could be overwritten.
                q->FieldByName("ID_OCORRENCIA_PAGAR").SetValue(c.tipo);
                try {
                    // The exit may already refuse a type the user isn't allowed. That abort is
                    // swallowed because the case is judged by what the save does.
                    o->DBEdit1Exit(o->DBEdit1);
                } catch (const data::EAbort &) {
                }
                if (c.digitado) o->AdrockMaskEdit1->SetText(QString::fromLatin1(c.digitado));
                dlg->ClearMessages();
                try {
                    o->B_Grava->Click();
                } catch (const data::EAbort &) {
                    // An abort is expected only in cases that name a message.
                    ASSERT_NE(c.mensagem, nullptr);
                    EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
                    // The refused occurrence remains in insert state, so the user could correct it
                    // and save again. The test then answers No and closes the dialog to leave it.
                    EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
                    dlg->Answer(mrNo);
                    o->Close();
                }
            };
            detalhe->b_add_ocorrenciaClick(nullptr);
        });
        const QVariant guardado = testdb::Scalar("SELECT complemento FROM vorna_fin.historico_ocorrencia");
        if (c.complemento) {
            EXPECT_EQ(guardado.toString(), c.complemento);
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE action = 'Inclusão Ocorrência'"), 1);
        } else {
            // With no row stored the scalar is an invalid value, and a refused occurrence must
            // leave no audit entry either.
            EXPECT_FALSE(guardado.isValid());
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 0);
        }
    }
    // the rebate occurrence went into the title with its save
    EXPECT_EQ(testdb::Scalar(
                  "SELECT abatimento::text FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2001")
                  .toString(),
              "0.00");
}

// ---------------------------------------------------------------- attachments

TEST_F(Detalhe, AttachmentRoundTripByteForByte) {
    // Follows a file from the disk into the table and back out to the temporary folder. Since 37
    // is odd, i * 37 % 256 runs through all 256 byte values before repeating, zero included, so a
    // text conversion or a cut at a zero byte would change the result.
    Titulo(3001, "AN-1", "10.00");
    QTemporaryDir dir;
    const QString origem = dir.filePath("laudo.bin");
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 37 % 256));
    {
        // The block closes the file, which flushes it to disk before the dialog reads it.
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString aberto;
    // Replaces the action that opens a file in its program: the path is only recorded, and true
    // reports success.
    os::DefineAcoesShell({[&](const QString &a) {
                              aberto = a;
                              return true;
                          },
                          {}});
    AbreTodos();
    Vai(3001);
    TF_Titulo_Pagar_Detalhe_Anexos *a = detalhe->F_Anexos;
    std::function<void(TCustomForm *)> dialogo;
    // The list's button shows the detail, and the detail's button shows the attachment dialog,
    // both through this hook. The dialog's steps are assigned while the detail is handled, before
    // the click that brings up the second form.
    dlg->OnModal = [&](TCustomForm *form) {
        if (form == a) {
            dialogo(form);
        } else if (form == detalhe) {
            dialogo = [&](TCustomForm *) {
                data::TQuery *q = detalhe->Q_TituloPagarAnexos;
                // neither file nor description
                dlg->ClearMessages();
                // The missing file is reported before the missing description. Each refusal leaves
                // the dialog usable, so the same record is completed step by step and then saved.
                EXPECT_THROW(a->B_Grava->Click(), data::EAbort);
                EXPECT_EQ(dlg->Last().text,
                          QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. "
                                            "Por favor verifique."));
                dlg->AnswerFile(origem);
                a->B_AnexoClick(nullptr);
                // Only the file's name is kept, without the folder it came from.
                EXPECT_EQ(q->FieldByName("NOME_ARQUIVO").AsString(), "laudo.bin");
                EXPECT_THROW(a->B_Grava->Click(), data::EAbort);
                EXPECT_EQ(dlg->Last().text,
                          QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a "
                                            "Descrição do Arquivo. Por favor verifique."));
                q->FieldByName("DESCRICAO").SetAsString("Laudo");
                a->B_Grava->Click();
            };
            detalhe->B_AdicionaAnexosClick(nullptr);
            dlg->Answer(mrNo);
            detalhe->Close();
        }
    };
    // The whole nested sequence runs inside this click, so the attachment is already saved when it
    // returns.
    lista->B_Altera->Click();
    const QVariant id = testdb::Scalar("SELECT id_titulo_pagar_anexos FROM vorna_fin.titulo_pagar_anexos");
    ASSERT_TRUE(id.isValid());
    // The comparison is made in hexadecimal on the stored column, independent of the code that
    // later writes the file out.
    EXPECT_EQ(testdb::Scalar("SELECT encode(arquivo, 'hex') FROM vorna_fin.titulo_pagar_anexos").toString(),
              QString::fromLatin1(bytes.toHex()));
    // opened from the private temporary folder with the same bytes
    const QString caminho = AbreArquivoAnexo("T", id);
    EXPECT_EQ(aberto, caminho);
    EXPECT_TRUE(caminho.startsWith(os::PastaTemporariaPrivada()));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    // a stored name with folders in it stays inside the private folder
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_anexos SET nome_arquivo = '../../etc/x.txt'");
    EXPECT_TRUE(AbreArquivoAnexo("T", id).startsWith(os::PastaTemporariaPrivada()));
    // The recorder above holds a reference to a local of this test, so it has to be removed before
    // the test ends.
    os::DefineAcoesShell({});
}

TEST_F(Detalhe, AttachmentsNeedTheUpdateRight) {
    Titulo(3101, "AN-2", "10.00");
    testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_update) VALUES ('OPERADOR', "
                 "'TF_TITULO_PAGAR', 1)");
    AbreTodos();
    Vai(3101);
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        // The user's lack of the update right on the title's form also stops a new attachment,
        // before any row is written.
        EXPECT_THROW(detalhe->F_Anexos->Adiciona(), data::EAbort);
        detalhe->Close();
    };
    detalhe->AlteraRegistro(lista->Q_TituloPagar);
    testdb::Exec("DELETE FROM vorna.permissao_form");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar_anexos"), 0);
}

// ---------------------------------------------------------------- origin

TEST_F(Detalhe, InvoiceUnlinkingGoesWithTheSave) {
    // The link exists in two places, the title's invoice key and the invoice's due-date row, so
    // ligado counts 2 while both stand and 0 when both are gone.
    Nota(4000, "500.00");
    Titulo(4001, "UN-1", "500.00", "M", "sequencial_nota_entrada = 4000");
    testdb::Exec("INSERT INTO vorna_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada,"
                 " sequencial_titulo_pagar, valor_pago) VALUES (1, 4000, 4001, 0)");
    auto ligado = [] {
        return Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 4001 AND"
                     " sequencial_nota_entrada = 4000") +
               Conta("SELECT count(*) FROM vorna_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 4001");
    };
    // The discarded run has to come first: it leaves the link in place for the saved run, which
    // removes it for good.
    for (bool grava : {false, true}) {
        SCOPED_TRACE(grava);
        dlg->ClearMessages();
        AbreTodos();
        Vai(4001);
        dlg->OnModal = [&](TCustomForm *form) {
            if (form != detalhe) return;
            // The origin group is put into a known state and enabled before the selection changes,
            // because the question is raised by that change.
            detalhe->oldOrigem = 0;
            detalhe->HabilitaOrigem(3, true);
            // "Outras Despesas" picked, the question answered Yes
            dlg->Answer(mrYes);
            detalhe->RG_Origem->SetItemIndex(3);
            lista->Q_TituloPagar->FieldByName("ORIGEM").SetAsString("D");
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text,
                      QString::fromUtf8("As notas relacionadas ao título serão excluidas!\rConfirma a "
                                        "exclusão?"));
            // Yes to the question only marks the unlinking. Both links stay in the database until
            // the title is saved, so leaving without saving still keeps them.
            EXPECT_EQ(ligado(), 2); // nothing written yet
            if (grava) {
                detalhe->B_GravaClick(detalhe->B_Grava);
            } else {
                dlg->Answer(mrNo);
                detalhe->Close();
            }
        };
        detalhe->AtivaOuDesativa = false;
        detalhe->AlteraRegistro(lista->Q_TituloPagar);
        EXPECT_EQ(ligado(), grava ? 0 : 2);
    }
}

// ---------------------------------------------------------------- showing

TEST_F(Detalhe, WhatEachSituationEnables) {
    // Four titles that differ only in origin and approval state. Payroll locks all but the
    // electronic-payment remark, approval locks the amount and the due date but not the number,
    // and a forecast stays open although its state is 'V'.
    Titulo(5001, "S-1", "10.00", "L");
    Titulo(5002, "S-2", "10.00", "D", "situacao_aprovacao = 'A'");
    Titulo(5003, "S-3", "10.00", "P", "situacao_aprovacao = 'V'");
    Titulo(5004, "S-4", "10.00", "D", "situacao_aprovacao = 'N'");
    struct Caso {
        qlonglong chave;
        bool valor, vencimento, numero, observacaoPagFor;
    } casos[] = {
        {5001, false, false, false, true}, // payroll: only the electronic-payment remark
        {5002, false, false, true, true},  // approved, not a forecast
        {5003, true, true, true, true},    // forecast
        {5004, true, true, true, true},    // pending
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        AbreTodos();
        Vai(c.chave);
        dlg->OnModal = [&](TCustomForm *form) {
            if (form != detalhe) return;
            // A control can be blocked in two ways, disabled or read-only, so it counts as
            // editable only when neither applies.
            auto editavel = [](TCustomEdit *e) { return e->Enabled() && !e->ReadOnly(); };
            EXPECT_EQ(editavel(detalhe->DBEdit7), c.valor);
            EXPECT_EQ(editavel(detalhe->DBDateEdit3), c.vencimento);
            EXPECT_EQ(editavel(detalhe->DBEdit1), c.numero);
            EXPECT_EQ(editavel(detalhe->edmObservacaoPagEletronico), c.observacaoPagFor);
            detalhe->Close();
        };
        // opened as the approval desk does: without the list on screen
        detalhe->AtivaOuDesativa = true;
        detalhe->AlteraRegistro(lista->Q_TituloPagar);
    }
    // working capital: only the due date may change
    lista->vCapitalGiro = true;
    // In the table above this title had all the checked fields open, so whatever is locked now
    // comes from the working-capital flag alone.
    Vai(5004);
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        EXPECT_FALSE(detalhe->DBEdit7->Enabled() && !detalhe->DBEdit7->ReadOnly());
        EXPECT_FALSE(detalhe->DBDateEdit2->Enabled() && !detalhe->DBDateEdit2->ReadOnly());
        EXPECT_TRUE(detalhe->DBDateEdit3->Enabled() && !detalhe->DBDateEdit3->ReadOnly());
        detalhe->Close();
    };
    detalhe->AlteraRegistro(lista->Q_TituloPagar);
    lista->vCapitalGiro = false;
}

TEST_F(Detalhe, ReadOnlyOpeningWritesNothing) {
    Nota(6000, "900.00");
    testdb::Exec(
        "INSERT INTO vorna_mat.nota_entrada_custo (sequencial_nota_entrada, item, codigo_empenho, valor)"
        " VALUES (6000, 1, 3101, 900)");
    // The invoice is entered today, after this date of 100 days ago, so its own cost lines are
    // taken as the source for the title's.
    testdb::Exec("UPDATE vorna.config_vorna SET data_sistema_custo_ne = current_date - 100");
    Titulo(6001, "RO-1", "900.00", "M", "sequencial_nota_entrada = 6000");
    AbreTodos();
    Vai(6001);
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        // Showing the cost page is the step that could generate lines, so it is done here in a
        // consultation, which must not write them.
        detalhe->PageControl1->SetActivePage(detalhe->TabSheet2);
        detalhe->PageControl1Change(nullptr);
        detalhe->Close();
    };
    detalhe->aprovacao = true;
    detalhe->ConsultaRegistro(lista->Q_TituloPagar);
    detalhe->aprovacao = false;
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.custo_titulo_pagar"), 0);
    // changed and saved, the invoice's cost lines come with the save
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        // The lines are generated into the dataset only. The table is still empty at this point,
        // and the save is what writes them along with the title.
        detalhe->GeraCustoTituloPagar();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.custo_titulo_pagar"), 0);
        detalhe->B_Grava->Click();
    };
    detalhe->AtivaOuDesativa = false;
    detalhe->AlteraRegistro(lista->Q_TituloPagar);
    // The invoice has one cost item of 900, so the title's lines must add up to that same amount.
    EXPECT_EQ(
        testdb::Scalar(
            "SELECT sum(valor)::text FROM vorna_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 6001")
            .toString(),
        "900.00");
    testdb::Exec("UPDATE vorna.config_vorna SET data_sistema_custo_ne = NULL");
}

// One cent is enough to refuse: 99.99 of cost against a title of 100.00. The message shows both
// amounts with a decimal comma.
TEST_F(Detalhe, ApportionmentCheck) {
    Titulo(7001, "RT-1", "100.00");
    testdb::Exec(
        "INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor,"
        " codigo_empenho) VALUES (71, 7001, 99.99, 3101)");
    AbreTodos();
    Vai(7001);
    detalhe->AtivaOuDesativa = true;
    EXPECT_THROW(detalhe->Verifica_Rateio(), data::EAbort);
    EXPECT_EQ(dlg->Last().text,
              QString::fromUtf8(
                  "O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !"));
    EXPECT_EQ(dlg->Last().type, mtError);
    // Only the table is changed and nothing is reopened by the test, so the check has to read the
    // lines afresh to see the correction.
    testdb::Exec("UPDATE vorna_fin.custo_titulo_pagar SET valor = 100 WHERE id_custo_titulo_pagar = 71");
    dlg->ClearMessages();
    detalhe->Verifica_Rateio();
    EXPECT_TRUE(dlg->Messages().empty());
    lista->Q_TituloPagar->Cancel();
}

} // namespace

namespace {

// Calls the close handler directly and reads the action it hands back: caNone keeps the form open,
// caHide lets it close. With a term of 40 the title's 30 days are too few.
TEST_F(Detalhe, MinimumPaymentTermKeepsTheScreenOpen) {
    // due 30 days after its issue, of a kind that needs no apportionment
    Titulo(7101, "PZ-1", "10.00", "D", "sequencial_especie_titulo = 902");
    testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = 40 WHERE codigo_empresa = 1");
    AbreTodos();
    Vai(7101);
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        TCloseAction acao = caHide;
        detalhe->FormClose(detalhe, acao);
        EXPECT_EQ(acao, caNone);
        ASSERT_FALSE(dlg->Messages().empty());
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8("O prazo de vencimento deve ser maior que 40 dias!"));
        EXPECT_EQ(dlg->Last().type, mtInformation);
        // A term equal to the title's 30 days is accepted, although the message speaks of "maior
        // que". The new value takes effect without reopening the detail.
        testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = 30 WHERE codigo_empresa = 1");
        dlg->ClearMessages();
        // The first call left the action at caNone, so it is set again; otherwise the second
        // result couldn't be told from the first.
        acao = caHide;
        detalhe->FormClose(detalhe, acao);
        EXPECT_EQ(acao, caHide);
        EXPECT_TRUE(dlg->Messages().empty());
    };
    detalhe->AtivaOuDesativa = true;
    detalhe->AlteraRegistro(lista->Q_TituloPagar);
    // The parameter is shared by other titles of the company, whose posts and closings would be
    // refused if the term stayed.
    testdb::Exec("UPDATE vorna_fin.parametros SET dias_minimo_vencimento = NULL");
}

} // namespace
