// The employee record's flows: allowed companies and subordinates through
// their dialogs, the registration number taken at save, the PIS check on
// leaving its edit, readmission and the dismissed row's state, dependants and
// the data copy, and the list of employments per company.
#include "entities/kinds/employee/FuncionarioFixture.h"

#include "entities/kinds/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/core/U_Entidade2_Tipos.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using funcionarioteste::Funcionario;

namespace {

// 9001 employed in company 1 (code 9001, registration 1), with a colleague
// of another entity (7001, registration 2) in the same company.
class FuncionarioComLinha : public Funcionario {
protected:
    void SetUp() override {
        Funcionario::SetUp();
        testdb::Exec(
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
            "codigo_re, situacao, referencia_numerica, sexo) VALUES (9001, 'FRIGORIFICO ALFA LTDA', 9001, "
            "'PR', 1, 1, 'A', 9, 'M')");
        // The colleague supplies the PIS and login for the data copy. With registration 2 set just
        // below, company 1 has 1 and 2 taken, so 3 is the next number the tests expect.
        OutraLinha(7001, ", referencia_numerica, numero_pis, username", ", 8, '170.12345.67-3', 'AUXILIAR'");
        testdb::Exec("UPDATE vorna_rh.funcionario SET codigo_re = 2 WHERE codigo_funcionario = 7001");
        // Rows written by plain SQL are logged too, so the log is emptied after the seeding;
        // otherwise the counts made by Log would include it.
        testdb::Exec("DELETE FROM vorna.parametro_log");
    }
    // Counts entity 9001's log lines for one table and field, as text. A whole line added or
    // removed is looked up under INCLUSAO or EXCLUSAO in place of a field name.
    static QString Log(const char *tabela, const char *campo) {
        return QString::number(
            Conta(QStringLiteral("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = $1 "
                                 "AND nome_campo = $2 AND id_entidade = 9001"),
                  {QString::fromUtf8(tabela), QString::fromUtf8(campo)}));
    }
};

TEST_F(FuncionarioComLinha, AllowedCompaniesAndSubordinates) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        // a company twice is refused by the database's constraint, with the dialog kept open
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            bool fechou = false;
            // Set again in each pass because it holds fechou by reference, and fechou lives for
            // one pass only.
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_Funcionario_Empresa *>(form);
                ASSERT_NE(d, nullptr);
                d->qryLinha->FieldByName("CODIGO_EMPRESA").SetValue(2);
                // The value is set from code, so the name label is refreshed by hand before it is
                // checked.
                d->AtualizaNome();
                EXPECT_EQ(d->lbNome->Caption(), "EMPRESA DOIS");
                dlg.ClearMessages();
                Clica(d->B_Grava);
                // Read before Fecha, since closing the dialog may change the result. mrOk here
                // means that B_Grava itself saved and ended the dialog.
                fechou = d->ModalResult() == mrOk;
                if (!fechou) {
                    ASSERT_EQ(dlg.Messages().size(), 1u);
                    EXPECT_EQ(dlg.Last().text, "Esta empresa já está cadastrada.");
                    EXPECT_EQ(dlg.Last().caption, "Mensagem");
                    // The refused line is dropped before closing, so that the dialog does not end
                    // with it still in editing.
                    d->qryLinha->Cancel();
                }
                Fecha(d);
            };
            Clica(f->B_AdicionaEmpresa);
            EXPECT_EQ(fechou, vez == 0);
            EXPECT_EQ(f->qryEmpresas->RecordCount(), 1) << "the grid shows the saved company";
        }
        // One handler serves both clicks below: the first saves subordinate 7001, the second gets
        // the refusal and cancels its line, which leaves one row in the grid.
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Funcionario_Subordinado *>(form);
            ASSERT_NE(d, nullptr);
            d->qryLinha->FieldByName("CODIGO_SUBORDINADO").SetValue(7001);
            d->qryLinha->FieldByName("APROVACAO_TITULO").SetValue(1);
            dlg.ClearMessages();
            Clica(d->B_Grava);
            if (d->ModalResult() != mrOk) {
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text, "Este subordinado já está cadastrado.");
                d->qryLinha->Cancel();
            }
            Fecha(d);
        };
        Clica(f->B_AdicionaSubordinado);
        Clica(f->B_AdicionaSubordinado);
        EXPECT_EQ(f->qrySubordinados->RecordCount(), 1);
        EXPECT_EQ(f->qrySubordinados->FieldByName("NOME").AsString(), "JOSE INATIVO");
        // removing asks with the line's name
        dlg.Answer(mrYes);
        dlg.ClearMessages();
        Clica(f->B_ExcluiEmpresa);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Deseja excluir esta linha (EMPRESA DOIS)?");
        EXPECT_TRUE(f->qryEmpresas->IsEmpty());
        // The answer no must leave the subordinate where it is, while the yes above removed the
        // company at once.
        dlg.Answer(mrNo);
        Clica(f->B_ExcluiSubordinado);
        EXPECT_EQ(f->qrySubordinados->RecordCount(), 1);
    });
    // One inclusion although the company was tried twice: the refused line leaves no log.
    EXPECT_EQ(Log("VORNA_RH.FUNCIONARIO_EMPRESA", "INCLUSAO"), "1");
    EXPECT_EQ(Log("VORNA_RH.FUNCIONARIO_EMPRESA", "EXCLUSAO"), "1");
    EXPECT_EQ(Log("VORNA_RH.FUNCIONARIO_SUBORDINADO", "INCLUSAO"), "1");
    EXPECT_EQ(
        Valor("SELECT aprovacao_titulo FROM vorna_rh.funcionario_subordinado WHERE codigo_funcionario = 9001")
            .toInt(),
        1);
}

// Uses the plain fixture, where entity 9001 has no employee row and so the company is empty. The
// click must fail before a dialog opens, put the user on the company edit of the first page and
// store no row.
TEST_F(Funcionario, CompanyDialogNeedsTheRowsCompany) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        dialogo = [&](TCustomForm *) { ADD_FAILURE() << "no dialog without a company"; };
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_AdicionaEmpresa));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Preencha o campo código da empresa.");
        EXPECT_EQ(dlg.Last().caption, "Campo não preenchido!");
        EXPECT_EQ(f->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(f->ActiveControl(), f->dbeEmpresa);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE id_entidade = 9001"), 0);
}

TEST_F(FuncionarioComLinha, RegistrationNumberTakenAtSave) {
    // The refusal has to come first: it expects the stored number to be still 1, and the accepted
    // pass leaves 3 in the same row.
    for (const bool aceita : {false, true}) {
        SCOPED_TRACE(aceita);
        Abre([&](TF_Entidade2_Funcionario *f) {
            ASSERT_TRUE(basecomum_EmEdicao(f));
            // 2 belongs to the colleague in the same company, so saving offers the next number, 3,
            // and waits for the answer.
            Poe(f, "CODIGO_RE", 2);
            dlg.ClearMessages();
            dlg.Answer(aceita ? mrYes : mrNo);
            EXPECT_EQ(Clica(f->B_Grava), aceita);
            ASSERT_FALSE(dlg.Messages().empty());
            // The question is the first message; others may follow it, so the last one is not
            // looked at.
            EXPECT_EQ(dlg.Messages().front().text, "Número de Registro 2 já cadastrado para o funcionário "
                                                   "\"JOSE INATIVO\", na empresa 1 - EMPRESA "
                                                   "UM, será gravado o número 3, confirma o novo número?");
            // After a no the screen shows the page within the page that holds the registration
            // number, with the focus there and the row still in editing, ready for another number.
            if (!aceita) {
                EXPECT_EQ(f->PageControl1->ActivePage(), f->tsFolha);
                EXPECT_EQ(f->PageControl3->ActivePage(), f->tsIdentificacao);
                EXPECT_EQ(f->ActiveControl(), f->dbeCodigoRE);
                EXPECT_TRUE(basecomum_EmEdicao(f));
            }
        });
        EXPECT_EQ(Valor("SELECT codigo_re FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toInt(),
                  aceita ? 3 : 1);
    }
}

// The last digit checks the other ten. With the weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 the digits
// 1701234567 add up to 129; 129 mod 11 is 8 and 11 - 8 is 3, so the number ending in -3 passes and
// the one ending in -4 does not.
TEST_F(FuncionarioComLinha, PisRefusedOnExitKeepsTheValue) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        // typed into its edit, then the user moves on to the CNH
        f->PageControl1->SetActivePage(f->tsDocumentos);
        // The check runs on leaving the edit, so the edit needs the focus before the value goes in
        // and the focus moves on.
        f->dbePisPasep->SetFocus();
        Poe(f, "NUMERO_PIS", "170.12345.67-4");
        dlg.ClearMessages();
        // Run gives false because the refused exit breaks off the action. The focus stays on the
        // PIS edit and the wrong number stays in the field, for the user to correct.
        EXPECT_FALSE(Dispatcher::Run(f, [f] { f->dbeCNH->SetFocus(); }));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Número do PIS/PASEP Inválido!");
        EXPECT_EQ(dlg.Last().type, mtError);
        EXPECT_EQ(f->ActiveControl(), f->dbePisPasep);
        EXPECT_EQ(f->qryFuncionario->FieldByName("NUMERO_PIS").AsString(), "170.12345.67-4");
        Poe(f, "NUMERO_PIS", "170.12345.67-3");
        dlg.ClearMessages();
        // The exit handler is called directly this time, and with the right number it ends without
        // a message.
        EXPECT_TRUE(Dispatcher::Run(f, [f] { f->dbePisPasepExit(f->dbePisPasep); }));
        EXPECT_TRUE(dlg.Messages().empty());
    });
}

TEST_F(FuncionarioComLinha, ReadmissionOfADismissedRow) {
    // The dismissal is both the situation and the date; the checks at the end look for an open row
    // by both.
    testdb::Exec("UPDATE vorna_rh.funcionario SET situacao = 'D', data_demissao = DATE '2025-03-31' WHERE "
                 "codigo_funcionario = 9001");
    Abre([&](TF_Entidade2_Funcionario *f) {
        // a dismissed row: nothing to save, readmission offered
        EXPECT_FALSE(basecomum_EmEdicao(f));
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Readmitir->Enabled());
        // Readmission stores a second row for the same entity and company instead of reopening the
        // old one. The new row is already saved, as the count of two below shows, and the screen
        // moves to it.
        Clica(f->B_Readmitir);
        EXPECT_TRUE(f->qryFuncionario->FieldByName("DATA_DEMISSAO").IsNull()) << "the open row comes first";
        EXPECT_NE(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9001");
        EXPECT_EQ(f->qryFuncionario->FieldByName("CODIGO_RE").AsInteger(), 3) << "'R': the company's next";
        EXPECT_FALSE(f->B_Readmitir->Enabled());
        EXPECT_FALSE(f->B_Grava->Enabled());
        // the dismissal history opens the old row read-only, and returns
        EXPECT_EQ(f->Q_RegistroDemissoes->RecordCount(), 1);
        // Showing the details swaps the screen's row for the dismissed 9001, and B_Retornar,
        // visible only meanwhile, brings the open row back.
        Clica(f->B_ExibirDetalhes);
        EXPECT_EQ(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9001");
        EXPECT_TRUE(f->B_Retornar->Visible());
        Clica(f->B_Retornar);
        EXPECT_FALSE(f->B_Retornar->Visible());
        EXPECT_TRUE(f->qryFuncionario->FieldByName("DATA_DEMISSAO").IsNull());
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE id_entidade = 9001 AND tipo = 'PR' AND "
                    "codigo_empresa = 1"),
              2);
    // The readmitted row is the open one, active and with number 3, since 1 and 2 were taken in
    // the company.
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE id_entidade = 9001 AND data_demissao IS NULL "
              "AND situacao = 'A' AND codigo_re = 3"),
        1);
}

TEST_F(FuncionarioComLinha, CloseQuestionOnlyForAnOpenRow) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        Poe(f, "CNH", "04512345678");
        dlg.ClearMessages();
        dlg.Answer(IDNO);
        // A no still lets the screen close; it only drops the change, so the CNH stays empty in
        // the database.
        EXPECT_TRUE(Fecha(f));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Deseja gravar os dados?");
        EXPECT_EQ(dlg.Last().caption, "Mensagem");
    });
    EXPECT_TRUE(
        Valor("SELECT cnh FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString().isEmpty());
    Abre([&](TF_Entidade2_Funcionario *f) {
        Poe(f, "CNH", "04512345678");
        dlg.Answer(IDYES);
        EXPECT_TRUE(Fecha(f));
    });
    EXPECT_EQ(Valor("SELECT cnh FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString(),
              "04512345678");
    // One log line for the two closings: the one answered no wrote nothing.
    EXPECT_EQ(Log("VORNA_RH.FUNCIONARIO", "CNH"), "1");
}

TEST_F(Funcionario, InactiveEntityShowsItsRowLocked) {
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao) VALUES (9002, 'JOSE INATIVO', 9002, 'PR', 1, 1, 'A')");
    // Entity 9002 takes the place of 9001 as the one the screen opens for.
    entidade->PreparaDetalhe(9002, false);
    Abre([&](TF_Entidade2_Funcionario *f) {
        EXPECT_TRUE(f->dbeCNH->ReadOnly());
        EXPECT_FALSE(f->sbEmpresa->Enabled());
        EXPECT_FALSE(f->B_AdicionaEmpresa->Enabled());
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        // the open employment is still in editing: closing asks
        EXPECT_TRUE(basecomum_EmEdicao(f));
        dlg.ClearMessages();
        // The locked edits do not do away with the question; the answer must be ready before Fecha
        // or the closing would not go through as expected.
        dlg.Answer(IDNO);
        EXPECT_TRUE(Fecha(f));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Deseja gravar os dados?");
    });
}

TEST_F(FuncionarioComLinha, DependantsAndTheRelationshipRule) {
    testdb::Exec("DELETE FROM vorna_rh.nacionalidade");
    // The id 1 and the code 10 differ on purpose of the check below: the dialog is given the code,
    // and the dependant must be stored with the id.
    testdb::Exec("INSERT INTO vorna_rh.nacionalidade VALUES (1, '10', 'Brasileira')");
    Abre([&](TF_Entidade2_Funcionario *f) {
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Funcionario_Dependente *>(form);
            ASSERT_NE(d, nullptr);
            data::TQuery *q = d->qryLinha.get();
            // A new dependant starts with relationship 1 and sex F, and with relationship 1 the
            // school attendance edit is open.
            EXPECT_EQ(q->FieldByName("GRAU_PARENTESCO").AsString(), "1");
            EXPECT_EQ(q->FieldByName("SEXO").AsString(), "F");
            EXPECT_TRUE(d->dbeFrequenciaEscolar->Enabled());
            q->FieldByName("NOME").SetAsString("ANA");
            q->FieldByName("CODIGO_NACIONALIDADE").SetAsString("10");
            // The date is filled while the relationship is still 1, so that the change to 4 has
            // something to clear.
            q->FieldByName("DATA_ULTIMA_VACINACAO").SetValue(QDate(2026, 5, 4));
            // another relationship clears the child dates
            q->FieldByName("GRAU_PARENTESCO").SetAsInteger(4);
            // The rule is applied by hand, as the field was changed from code and not through the
            // screen. It locks the school attendance edit and empties the vaccination date.
            d->AplicaParentesco();
            EXPECT_FALSE(d->dbeFrequenciaEscolar->Enabled());
            EXPECT_TRUE(q->FieldByName("DATA_ULTIMA_VACINACAO").IsNull());
            Clica(d->B_Grava);
            Fecha(d);
        };
        Clica(f->B_AdicionaDependente);
        ASSERT_EQ(f->qryFuncDependente->RecordCount(), 1) << "the screen's own grid shows the new dependant";
        EXPECT_EQ(f->qryFuncDependente->FieldByName("NOME").AsString(), "ANA");
    });
    // Relationship 4, and nationality id 1 found from the code 10.
    EXPECT_EQ(Valor("SELECT grau_parentesco || '/' || id_nacionalidade FROM vorna_rh.dependente WHERE "
                    "codigo_funcionario = 9001")
                  .toString(),
              "4/1");
    // a dependant without nationality, marital status or state still opens
    testdb::Exec(
        "INSERT INTO vorna_rh.dependente (id_dependente, codigo_funcionario, nome, grau_parentesco) VALUES "
        "(990, 9001, 'SEM DADOS', 9)");
    auto *d = CreateForm<TF_Entidade2_Funcionario_Dependente>(nullptr);
    // Row 990 has nulls in its optional fields, and opening it for change must still bring its
    // name.
    d->PreparaDetalheAltera(9001, 990, -1, true);
    EXPECT_EQ(d->qryLinha->FieldByName("NOME").AsString(), "SEM DADOS");
    d->qryLinha->Cancel();
    d->Free();
    // The dialog's dependant and the one inserted by SQL both count, so the log does not depend on
    // the screen doing the insert.
    EXPECT_EQ(Log("VORNA_RH.DEPENDENTE", "INCLUSAO"), "2");
    // deleting asks with the dependant's name and deletes at once
    Abre([&](TF_Entidade2_Funcionario *f) {
        MostraAba(f->tsFolha);
        MostraAba(f->tsDependentes);
        // The delete button acts on the current line, so the grid is first put on 990; ANA must
        // remain.
        ASSERT_TRUE(f->qryFuncDependente->Locate("ID_DEPENDENTE", 990));
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiDependente);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Deseja excluir esta linha (SEM DADOS)?");
        EXPECT_EQ(f->qryFuncDependente->RecordCount(), 1);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.dependente WHERE id_dependente = 990"), 0);
    EXPECT_EQ(Log("VORNA_RH.DEPENDENTE", "EXCLUSAO"), "1");
}

TEST_F(FuncionarioComLinha, DataCopyAsksAndLeavesLoginAndRights) {
    // The colleague gets an approval right and another sex, so that the copy has one value it must
    // bring and one it must leave behind.
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET aprovacao_pagamento = 1, aprovacao_modo = 'A', sexo = 'F' WHERE "
        "codigo_funcionario = 7001");
    for (const bool aceita : {false, true}) {
        SCOPED_TRACE(aceita);
        Abre([&](TF_Entidade2_Funcionario *f) {
            f->edtCopiaOrigem->SetText("7001");
            dlg.ClearMessages();
            dlg.Answer(aceita ? mrYes : mrNo);
            Clica(f->B_Copiar);
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, "Deseja copiar os dados do funcionário 7001 para 9001?");
        });
        // Reads PIS, sex, login and approval in one text. After a no it is /M//0, the row as
        // seeded; after a yes the PIS and the F have come over, while the login is still empty and
        // the approval still 0. The nullable columns need coalesce, because one null would make
        // the whole text null.
        EXPECT_EQ(
            Valor("SELECT coalesce(numero_pis, '') || '/' || sexo || '/' || coalesce(username, '') || '/' || "
                  "aprovacao_pagamento FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                .toString(),
            aceita ? "170.12345.67-3/F//0" : "/M//0");
    }
    EXPECT_EQ(Log("VORNA_RH.FUNCIONARIO", "NUMERO_PIS"), "1");
}

TEST_F(FuncionarioComLinha, ListOfEmploymentsPerCompany) {
    // a readmission: the company is listed once, with the larger code and number
    testdb::Exec("UPDATE vorna_rh.funcionario SET data_demissao = DATE '2024-01-31', situacao = 'D' WHERE "
                 "codigo_funcionario = 9001");
    // Company 1 now has 9001 dismissed with number 1 and 9100 open with number 5, and company 2
    // has 9101. The list shows two lines for these three rows, and the first carries 9100 and 5.
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao) VALUES (9100, 'FRIGORIFICO ALFA LTDA', 9001, 'PR', 1, 5, 'A'), (9101, "
        "'FRIGORIFICO ALFA LTDA', 9001, 'PR', 2, 1, 'A')");
    auto *l = CreateForm<TF_Entidade2_Detalhe_Funcionario_Empresa>(nullptr);
    l->id_entidade = 9001;
    std::vector<std::pair<QString, QString>> abertos;
    // Called for the list and again, from within that first call, for each employee screen its
    // buttons open; the comparison with l tells them apart.
    dlg.OnModal = [&](TCustomForm *form) {
        if (form == l) {
            ASSERT_EQ(l->MainTable->RecordCount(), 2);
            EXPECT_EQ(l->MainTable->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9100");
            EXPECT_EQ(l->MainTable->FieldByName("CODIGO_RE").AsString(), "5");
            EXPECT_EQ(l->Caption(), "Funcionário: 9001 - FRIGORIFICO ALFA LTDA");
            Clica(l->B_Altera);
            Clica(l->B_Novo);
            // Moves to company 2's line, so the deletion takes 9101 and leaves company 1 alone.
            l->MainTable->Last();
            dlg.Answer(mrYes);
            Clica(l->B_Exclui);
            EXPECT_EQ(l->MainTable->RecordCount(), 1);
            Fecha(l);
            return;
        }
        auto *f = dynamic_cast<TF_Entidade2_Funcionario *>(form);
        ASSERT_NE(f, nullptr);
        // Notes how many rows the screen opened with and which is current, before closing it: two
        // and 9100 for the change, none for the new employment.
        abertos.push_back({QString::number(f->qryFuncionario->RecordCount()),
                           f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString()});
        // A row left in editing would make the closing ask whether to save.
        if (basecomum_EmEdicao(f)) f->qryFuncionario->Cancel();
        Fecha(f);
    };
    l->ShowModal();
    // The handler refers to l and to abertos, so it is removed before the list is freed.
    dlg.OnModal = nullptr;
    l->Free();
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[0], std::make_pair(QString("2"), QString("9100")))
        << "the company's rows, the open one first";
    EXPECT_EQ(abertos[1].first, "0") << "a new employment starts with no row";
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE codigo_funcionario = 9101"), 0);
}

TEST_F(FuncionarioComLinha, TheEntitysKindButtonOpensTheListOrTheScreen) {
    // With the payroll setting on, the button leads to the list of employments per company; with
    // it off, straight to the employee screen.
    for (const int folha : {1, 0}) {
        SCOPED_TRACE(folha);
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_folha_pagamento = $1", {folha});
        QString aberta;
        dlg.OnModal = [&](TCustomForm *form) {
            aberta = form->className();
            Fecha(form);
        };
        // AbreTela is given only the kind, so the entity's form has to be in F_Entidade2_Detalhe
        // beforehand.
        F_Entidade2_Detalhe = entidade;
        entidade::AbreTela(entidade::TipoFuncionario);
        dlg.OnModal = nullptr;
        EXPECT_EQ(aberta, folha ? "TF_Entidade2_Detalhe_Funcionario_Empresa" : "TF_Entidade2_Funcionario");
    }
}

} // namespace
