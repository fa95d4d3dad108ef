// The payroll page of the employee record: the experience contract's dates,
// the company's FPAS and its lock, the contractual salary locked once stored,
// the insalubrity rate following its box and the exam date taken from a
// changed admission.
#include "entities/kinds/employee/FuncionarioFixture.h"

#include "entities/kinds/employee/FolhaFuncionario.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// CalculaProrrogacao is checked without a screen or a database. Both ends of a period count: 45
// days from 1 January 2024 are 31 in January and 14 in February, so the period ends on 14 February
// and the extension starts the next day.
TEST(Experiencia, FirstPeriodAndExtensionWithinNinetyDays) {
    const struct {
        const char *nome;
        QDate admissao;
        int primeiro;
        // A null value means nothing was typed and asks for the rest of the 90 days, while 0 or a
        // negative number means no extension. With 30 days first, null gives 60, but 0 and -5 both
        // give 0 and null dates.
        QVariant prorrogacao;
        QDate final;
        int dias;
        QDate inicioProrrogacao, finalProrrogacao;
    } casos[] = {
        {"45 days, the rest of the 90",
         {2024, 1, 1},
         45,
         QVariant(),
         {2024, 2, 14},
         45,
         {2024, 2, 15},
         {2024, 3, 30}},
        {"60 and 45 typed: cut to 30", {2024, 1, 1}, 60, 45, {2024, 2, 29}, 30, {2024, 3, 1}, {2024, 3, 30}},
        {"90: no extension", {2024, 1, 1}, 90, QVariant(), {2024, 3, 30}, 0, {}, {}},
        {"extension typed as 0", {2024, 1, 1}, 30, 0, {2024, 1, 30}, 0, {}, {}},
        {"negative extension", {2024, 1, 1}, 30, -5, {2024, 1, 30}, 0, {}, {}},
        {"30, the rest across February",
         {2024, 1, 1},
         30,
         QVariant(),
         {2024, 1, 30},
         60,
         {2024, 1, 31},
         {2024, 3, 30}},
        {"a year without 29 February", {2023, 1, 1}, 45, 45, {2023, 2, 14}, 45, {2023, 2, 15}, {2023, 3, 31}},
    };
    // With 60 days first and 45 typed, 90 - 60 leaves 30, so the extension runs from 1 to 30
    // March. In 2023 the two periods of 45 days end on 31 March instead of 30 March, because
    // February has one day less.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const funcionario::Experiencia e =
            funcionario::CalculaProrrogacao(c.admissao, c.primeiro, c.prorrogacao);
        EXPECT_EQ(e.inicio, c.admissao);
        EXPECT_EQ(e.final, c.final);
        EXPECT_EQ(e.diasProrrogacao, c.dias);
        EXPECT_EQ(e.inicioProrrogacao, c.inicioProrrogacao);
        EXPECT_EQ(e.finalProrrogacao, c.finalProrrogacao);
    }
}

// Adds to the employee fixture one stored employee, 9001 in company 1, so these tests open the
// screen on an existing row instead of inserting one. The 45 days of its first period are what the
// admission test computes its dates from.
class Folha : public Funcionario {
protected:
    void SetUp() override {
        // The base runs first because it recreates companies 1 and 2 and opens the entity record
        // on 9001, which the rows below refer to.
        Funcionario::SetUp();
        for (const char *sql : {
                 "DELETE FROM vorna_rh.parametro_folha",
                 "DELETE FROM vorna_rh.fpas",
                 "INSERT INTO vorna_rh.fpas VALUES (1, '507', 'Indústria'), (2, '515', 'Comércio')",
                 "INSERT INTO vorna_rh.parametro_folha VALUES (1, 1, 0), (2, 2, 1)",
                 "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                 "codigo_empresa, "
                 "codigo_re, situacao, referencia_numerica, dias_primeiro_periodo) VALUES (9001, 'X', 9001, "
                 "'PR', 1, "
                 "1, 'A', 9, 45)",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
};

// The same employee is moved from company 1 to company 2. The rows of parametro_folha lead company
// 1 to FPAS 507 with the edit disabled and company 2 to 515 with it enabled.
TEST_F(Folha, CompanysFpasAndItsLock) {
    for (const auto &[empresa, codigo, livre] : {std::tuple{1, "507", false}, std::tuple{2, "515", true}}) {
        SCOPED_TRACE(empresa);
        // id_fpas is cleared on each pass, so the code shown has to come from the company and not
        // from what the previous pass saved.
        testdb::Exec(
            "UPDATE vorna_rh.funcionario SET codigo_empresa = $1, id_fpas = NULL WHERE codigo_funcionario = "
            "9001",
            {empresa});
        Abre([&](TF_Entidade2_Funcionario *f) {
            // An ASSERT inside the lambda leaves just the lambda. Abre still cancels the edit and
            // closes the form, and the query after it still runs.
            ASSERT_TRUE(f->tsFolha->TabVisible());
            f->PageControl1->SetActivePage(f->tsFolha);
            f->tsFolhaShow();
            EXPECT_EQ(f->qryFuncionario->FieldByName("CODIGO_FPAS").AsString(), codigo);
            EXPECT_EQ(f->dbeCodigoFPAS->Enabled(), livre);
            EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        });
        // The screen works with the code, but the row keeps id_fpas. The join turns the stored id
        // back into a code, which shows that the save resolved 507 to id 1 and 515 to id 2.
        EXPECT_EQ(
            Valor("SELECT f.codigo_fpas FROM vorna_rh.funcionario u JOIN vorna_rh.fpas f ON f.id_fpas = "
                  "u.id_fpas WHERE u.codigo_funcionario = 9001")
                .toString(),
            codigo);
    }
}

// The first opening fills an employee without admission data and saves it. The second reads the
// stored row again, since the lock on the salary depends on what the database holds and not on
// what was just typed.
TEST_F(Folha, AdmissionSalaryAndInsalubrity) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        f->tsAdmissaoShow();
        EXPECT_TRUE(f->dbeSalarioContratual->Enabled()) << "no contractual salary yet";
        Poe(f, "DATA_ADMISSAO", QDate(2024, 1, 1));
        // Poe writes to the field without passing through the edit, so the exit handler that
        // derives the other dates is called by hand. With 45 days in the row it gives 14 February,
        // and 30 March for the end of the extension.
        f->dbeDataAdmissaoExit(f->dbeDataAdmissao);
        data::TQuery *q = f->qryFuncionario.get();
        EXPECT_EQ(q->FieldByName("DATA_ULTIMO_EXAME").AsDateTime().date(), QDate(2024, 1, 1));
        EXPECT_EQ(q->FieldByName("DATA_FINAL_EXPERIENCIA").AsDateTime().date(), QDate(2024, 2, 14));
        EXPECT_EQ(q->FieldByName("DATA_FINAL_PRORROGACAO").AsDateTime().date(), QDate(2024, 3, 30));
        Poe(f, "SALARIO_CONTRATUAL", "2150.37");
        f->tsCalculoShow();
        EXPECT_FALSE(f->dbePercentualInsalubridade->Visible());
        Poe(f, "POSSUI_ADICIONAL_INSALUBRIDADE", 1);
        // The page's show handler is what brings the rate into view here, so it is run again after
        // the box's field changes.
        f->tsCalculoShow();
        EXPECT_TRUE(f->dbePercentualInsalubridade->Visible());
        Poe(f, "PERCENTUAL_INSALUBRIDADE", "12.5");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // In SQL a null operand makes the whole concatenation null, so one column left unsaved fails
    // the comparison. The 45 days of extension were not typed: they are 90 - 45, and the rate 12.5
    // reads back with two decimals.
    EXPECT_EQ(Valor("SELECT salario_contratual::text || '/' || percentual_insalubridade::text || '/' || "
                    "dias_prorrogacao || '/' || data_inicio_prorrogacao FROM vorna_rh.funcionario WHERE "
                    "codigo_funcionario = 9001")
                  .toString(),
              "2150.37/12.50/45/2024-02-15");
    Abre([&](TF_Entidade2_Funcionario *f) {
        f->tsAdmissaoShow();
        EXPECT_FALSE(f->dbeSalarioContratual->Enabled()) << "a stored contractual salary stays";
        // an exam already made keeps its date when the admission changes
        Poe(f, "DATA_ADMISSAO", QDate(2024, 2, 1));
        // The exam date is filled from the admission when it is empty, as in the first opening.
        // Here it already holds 1 January, so moving the admission to 1 February must leave it
        // alone.
        f->dbeDataAdmissaoExit(f->dbeDataAdmissao);
        EXPECT_EQ(f->qryFuncionario->FieldByName("DATA_ULTIMO_EXAME").AsDateTime().date(), QDate(2024, 1, 1));
    });
}

TEST_F(Folha, PayrollLookupsAndTheDismissalShown) {
    for (const char *sql :
         {"DELETE FROM vorna_rh.cargo", "DELETE FROM vorna_rh.causa_demissao",
          "DELETE FROM vorna_rh.tipo_aviso", "INSERT INTO vorna_rh.cargo VALUES (3, 'Desossador', '8485-20')",
          "INSERT INTO vorna_rh.causa_demissao VALUES (1, '11', 'Sem justa causa')",
          "INSERT INTO vorna_rh.tipo_aviso VALUES (2, 'Indenizado')", "DELETE FROM vorna_rh.grau_instrucao",
          "INSERT INTO vorna_rh.grau_instrucao VALUES (5, '07', 'Médio completo')"})
        testdb::Exec(QString::fromUtf8(sql));
    Abre([&](TF_Entidade2_Funcionario *f) {
        // The entry is found by the text of its field name. The pointer is used after the loop, so
        // CamposFolha() has to hand out a table that outlives it.
        const funcionario::CampoFolha *cargo = nullptr;
        for (const funcionario::CampoFolha &c : funcionario::CamposFolha())
            if (QLatin1String(c.campo) == QLatin1String("ID_CARGO")) cargo = &c;
        ASSERT_NE(cargo, nullptr);
        Poe(f, "ID_CARGO", 3);
        f->CampoFolhaExit(*cargo);
        EXPECT_EQ(f->qryFuncionario->FieldByName("DESCRICAO_CARGO").AsString(), "Desossador");
        EXPECT_EQ(f->qryFuncionario->FieldByName("NUMERO_CBO").AsString(), "8485-20");
        // a code typed for a coded lookup is stored as its id
        Poe(f, "CODIGO_GRAU_INSTRUCAO", "07");
        // The leading zeros must survive the save, so the account is compared as text.
        Poe(f, "CONTA_BANCARIA", "0012345");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    EXPECT_EQ(
        Valor(
            "SELECT id_cargo || '/' || id_grau_instrucao || '/' || conta_bancaria FROM vorna_rh.funcionario "
            "WHERE codigo_funcionario = 9001")
            .toString(),
        "3/5/0012345");
    // The dismissal is written straight to the database between two openings, so the texts checked
    // next come from loading the row and not from an exit handler.
    testdb::Exec("UPDATE vorna_rh.funcionario SET data_demissao = DATE '2025-03-31', id_causa_demissao = 1, "
                 "id_tipo_aviso = 2 WHERE codigo_funcionario = 9001");
    Abre([&](TF_Entidade2_Funcionario *f) {
        // The cause is shown with its code, 11, and not with its id, 1. The notice type was
        // inserted with just an id and a description, so its id, 2, is what appears.
        EXPECT_EQ(f->qryFuncionario->FieldByName("CAUSA_DEMISSAO").AsString(), "11 - Sem justa causa");
        EXPECT_EQ(f->qryFuncionario->FieldByName("TIPO_AVISO").AsString(), "2 - Indenizado");
        EXPECT_EQ(f->qryFuncionario->FieldByName("DESCRICAO_CARGO").AsString(), "Desossador");
    });
}

// The coded lookups of "Identificação" (education, bond, SEFIP occurrence):
// the chosen row's code into the field, its description read, the id at save.
TEST_F(Folha, CodedLookupsOfTheIdentification) {
    for (const char *sql :
         {"DELETE FROM vorna_rh.grau_instrucao", "INSERT INTO vorna_rh.grau_instrucao VALUES (5, '07', 'Médio completo')",
          "DELETE FROM vorna_rh.vinculo_empregaticio",
          "INSERT INTO vorna_rh.vinculo_empregaticio VALUES (6, '10', 'CLT por prazo indeterminado')",
          "DELETE FROM vorna_rh.ocorrencia_sefip",
          "INSERT INTO vorna_rh.ocorrencia_sefip VALUES (8, '05', 'Exposição a agente nocivo')"})
        testdb::Exec(QString::fromUtf8(sql));
    // The search form is a global that may already exist. It is created here if missing, and the
    // same flag decides whether this test frees it at the end.
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    QString coluna, valor;
    QStringList colunas;
    // The answer holds references to the locals above, which each case sets before its click. It
    // is kept in a fixture member but runs while Abre is open, when those locals are still alive.
    dialogo = [&](TCustomForm *form) {
        auto *p = dynamic_cast<TF_PesquisaGlobal *>(form);
        ASSERT_NE(p, nullptr);
        colunas.clear();
        for (int i = 0; i < p->Query->FieldCount(); ++i)
            colunas << p->Query->Fields(i)->FieldName();
        // The dialog is accepted after the row is found. If the code is missing from the list, the
        // form gets no mrOk and the field checks after the click fail.
        if (p->Query->Locate(coluna, valor)) p->SetModalResult(mrOk);
    };
    const struct {
        const char *campo, *colunas, *codigo, *descricao, *texto;
    } casos[] = {
        {"CODIGO_GRAU_INSTRUCAO", "Descrição,Código", "07", "DESCRICAO_GRAU_INSTRUCAO", "Médio completo"},
        {"CODIGO_VINCULO_EMPREGATICIO", "Nome,Código", "10", "DESCRICAO_VINCULO_EMPREGATICIO",
         "CLT por prazo indeterminado"},
        {"CODIGO_OCORRENCIA_SEFIP", "Código,Descrição", "05", "DESCRICAO_OCORRENCIA_SEFIP",
         "Exposição a agente nocivo"},
    };
    Abre([&](TF_Entidade2_Funcionario *f) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.campo);
            coluna = QStringLiteral("Código");
            valor = QLatin1String(c.codigo);
            auto *b = f->Find<TSpeedButton>(QStringLiteral("sb") + QLatin1String(c.campo));
            ASSERT_NE(b, nullptr);
            // The click shows the search form modally, so the answer above runs inside this call
            // and the chosen code and description are already in the fields when it returns.
            b->Click();
            EXPECT_EQ(colunas.join(','), QString::fromUtf8(c.colunas));
            EXPECT_EQ(f->qryFuncionario->FieldByName(QLatin1String(c.campo)).AsString(), QLatin1String(c.codigo));
            EXPECT_EQ(f->qryFuncionario->FieldByName(QLatin1String(c.descricao)).AsString(),
                      QString::fromUtf8(c.texto));
        }
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    if (criou) FreeAndNil(F_PesquisaGlobal);
    // The ids 5, 6 and 8 differ from the codes 07, 10 and 05, so a code saved in place of its id
    // would show.
    EXPECT_EQ(Valor("SELECT id_grau_instrucao || '/' || id_vinculo_empregaticio || '/' || id_ocorrencia_sefip FROM "
                    "vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                  .toString(),
              "5/6/8");
}

TEST_F(Funcionario, NewRowsCalculationFlags) {
    Abre([&](TF_Entidade2_Funcionario *f) {
        Novo(f);
        for (const funcionario::FlagFolha &fl : funcionario::FlagsCalculo()) {
            SCOPED_TRACE(fl.coluna);
            EXPECT_EQ(f->qryFuncionario->FieldByName(QLatin1String(fl.coluna)).AsInteger(), fl.padrao);
        }
        int uns = 0;
        // The loop above compares the row with the same table that supplies the defaults, so a
        // default changed in the table would pass it. The total pins the table itself: with flags
        // of 0 or 1, four start ticked.
        for (const funcionario::FlagFolha &fl : funcionario::FlagsCalculo())
            uns += fl.padrao;
        EXPECT_EQ(uns, 4);
        EXPECT_EQ(f->qryFuncionario->FieldByName("APRENDIZ").AsInteger(), 0);
    });
}

} // namespace
