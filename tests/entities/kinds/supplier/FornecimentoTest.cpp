// What the supplier supplies: families and groups one at a time or in bulk,
// materials one at a time or all of a group, and the refusals of each.
#include "entities/kinds/supplier/FornecedorFixture.h"

#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Material.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Gives each test a small catalogue and an existing supplier 9001 with nothing linked yet. Group
// 10/1 has materials 5001 and 5002, 10/2 has 5003, 10/3 is inactive and 20/1 has no material. The
// expected lists and counts in the tests rest on these rows, so a change here reaches all of them.
class Fornecimento : public fornecedorteste::Fornecedor {
protected:
    void SetUp() override {
        Fornecedor::SetUp();
        // The statements run in the order listed. Materials are deleted before groups and groups
        // before families, and the inserts go the other way, so no row refers to a parent that is
        // not there.
        for (const char *sql : {
                 "DELETE FROM vorna_mat.material WHERE codigo_material BETWEEN 5000 AND 5999",
                 "DELETE FROM vorna_mat.grupo",
                 "DELETE FROM vorna_mat.familia",
                 "INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', "
                 "'QUILOGRAMA') ON CONFLICT DO NOTHING",
                 "INSERT INTO vorna_mat.familia VALUES (10, 'BOVINOS'), (20, 'EMBALAGENS')",
                 "INSERT INTO vorna_mat.grupo VALUES (10, 1, 'CARNES', 1), (10, 2, 'MIUDOS', 1), (10, 3, "
                 "'DESCONTINUADO', 0), (20, 1, 'CAIXAS', 1)",
                 "INSERT INTO vorna_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, "
                 "codigo_unidade_medida) VALUES (5001, 'CONTRAFILE', 10, 1, 'KG'), (5002, 'PICANHA', 10, 1, "
                 "'KG'),"
                 " (5003, 'FIGADO', 10, 2, 'KG')",
                 "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) "
                 "VALUES"
                 " (9001, 9001, 'FRIGORIFICO ALFA LTDA', 'A')",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
    // Reads every link in the table as "family/group", such as "10/2", sorted so that it can be
    // compared with a literal list whatever the order of insertion.
    static QStringList Ligados() {
        QStringList r;
        for (const auto &l : testdb::Rows("SELECT codigo_familia || '/' || codigo_grupo FROM "
                                          "vorna_mat.grupo_fornecedor ORDER BY codigo_familia, codigo_grupo"))
            r << l[0].toString();
        return r;
    }
    // Gives "material:supplier's code:unit" for each linked material. The coalesce turns a null
    // into an empty part, where a plain concatenation would lose the whole text. A material with
    // neither value reads "5001::".
    static QStringList Materiais() {
        QStringList r;
        for (const auto &l :
             testdb::Rows("SELECT codigo_material || ':' || coalesce(codigo_material_fornecedor, '') "
                          "|| ':' || coalesce(codigo_unidade_medida, '') FROM "
                          "vorna_mat.material_fornecedor ORDER BY codigo_material"))
            r << l[0].toString();
        return r;
    }
};

TEST_F(Fornecimento, GroupDialogAddsAndRefusesARepeatedGroup) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // The same group is added twice. The first pass must save it, the second must be refused
        // and closed, and both must end with one group in the list.
        for (const bool repetido : {false, true}) {
            SCOPED_TRACE(repetido);
            dlg.ClearMessages();
            dialogo = [&](TCustomForm *form) {
                auto *d = F_Entidade2_Fornecedor_Grupo;
                d->qry->FieldByName("CODIGO_FAMILIA").SetAsInteger(10);
                d->qry->FieldByName("CODIGO_GRUPO").SetAsInteger(2);
                EXPECT_TRUE(d->B_Grava->Enabled());
                EXPECT_EQ(d->lblNomeGrupo->Caption(), "MIUDOS");
                EXPECT_EQ(Clica(d->B_Grava), !repetido);
                if (repetido) {
                    ASSERT_EQ(dlg.Messages().size(), 1u);
                    EXPECT_EQ(dlg.Last().text,
                              "Esta família e este grupo de materiais já estão cadastrados.");
                    EXPECT_EQ(dlg.Last().caption, "Mensagem");
                    EXPECT_EQ(dlg.Last().type, mtWarning);
                    // The refused row is still being edited, so closing the dialog asks about it.
                    // The answer is set before Fecha because the question appears during the
                    // close.
                    EXPECT_TRUE(d->Editando());
                    dlg.Answer(mrNo); // close without saving
                    Fecha(form);
                }
            };
            EXPECT_TRUE(Clica(f->B_AdicionaGrupo));
            ASSERT_EQ(f->qryGrupo->RecordCount(), 1);
            EXPECT_EQ(f->qryGrupo->FieldByName("DESCRICAO_FAMILIA").AsString(), "BOVINOS");
            // Adding materials becomes possible once there is a group to add them to.
            EXPECT_TRUE(f->B_AdicionaMaterial->Enabled());
        }
    });
    Confirma();
    EXPECT_EQ(Ligados(), QStringList({"10/2"}));
}

TEST_F(Fornecimento, GroupWithMaterialsIsNotDeleted) {
    testdb::Exec("INSERT INTO vorna_mat.grupo_fornecedor VALUES (9001, 10, 1), (9001, 10, 2)");
    testdb::Exec(
        "INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
        "codigo_material) VALUES (1, 9001, 5001)");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        ASSERT_EQ(f->qryGrupo->RecordCount(), 2);
        // The list of materials follows the current group. On 10/1 it shows the one linked
        // material, which is also what keeps that group from being deleted.
        EXPECT_EQ(f->qryMaterial->RecordCount(), 1);
        EXPECT_TRUE(Clica(f->B_ExcluiGrupo));
        EXPECT_EQ(dlg.Last().text, "É necessario excluir os materiais! ");
        EXPECT_EQ(f->qryGrupo->RecordCount(), 2);
        // Moves to 10/2, which has no linked material. The material list empties, its change
        // button is disabled, and the group can now be deleted after the confirmation.
        f->qryGrupo->Last();
        EXPECT_EQ(f->qryMaterial->RecordCount(), 0);
        EXPECT_FALSE(f->B_ModificaMaterial->Enabled());
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiGrupo));
        EXPECT_EQ(dlg.Last().text, "Deseja excluir esta linha?");
        EXPECT_EQ(f->qryGrupo->RecordCount(), 1);
    });
    Confirma();
    EXPECT_EQ(Ligados(), QStringList({"10/1"}));
}

// The bulk dialog: one family and group, a family's groups, everything; a
// second run links only what is missing; inactive groups only by their code.
TEST_F(Fornecimento, BulkFamiliesAndGroups) {
    struct Passo {
        const char *familia, *grupo;
        // The user's answer to the confirmation, or 0 when the step sets none.
        int resposta;
        QStringList ligados;
    };
    // The steps build on each other. 20/1 is linked alone, family 10 is first declined and then
    // accepted, which adds 10/1 and 10/2 but not the inactive 10/3. The run over everything then
    // finds nothing missing. Naming 10/3 directly links it even though it is inactive.
    const Passo passos[] = {
        {"20", "1", 0, {"20/1"}},
        {"10", "0", mrNo, {"20/1"}},
        {"10", "0", mrYes, {"10/1", "10/2", "20/1"}},
        {"0", "0", mrYes, {"10/1", "10/2", "20/1"}},
        {"10", "3", mrYes, {"10/1", "10/2", "10/3", "20/1"}},
    };
    QStringList perguntas;
    Abre([&](TF_Entidade2_Fornecedor *f) {
        for (const Passo &p : passos) {
            SCOPED_TRACE(std::string(p.familia) + "/" + p.grupo);
            dlg.ClearMessages();
            dialogo = [&](TCustomForm *) {
                auto *d = F_Entidade2_Fornecedor_Grupo_Adiciona;
                // The dialog opens without a family, and a group code has no meaning without one.
                // The family is therefore entered and left first, and then the group.
                EXPECT_FALSE(d->edtGrupo->Enabled());
                d->edtFamilia->SetText(QString::fromUtf8(p.familia));
                d->edtFamiliaExit(d->edtFamilia);
                d->edtGrupo->SetText(QString::fromUtf8(p.grupo));
                d->edtGrupoExit(d->edtGrupo);
                if (p.resposta) dlg.Answer(p.resposta);
                EXPECT_TRUE(Clica(d->SpeedButton2));
            };
            EXPECT_TRUE(Clica(f->B_AdicionaTodos)) << dlg.Texts().join(" | ").toStdString();
            // Messages are cleared at the start of each step, so the list gathers each step's
            // questions once and in order.
            perguntas << dlg.Texts();
            EXPECT_EQ(f->qryGrupo->RecordCount(), p.ligados.size());
            Confirma();
            EXPECT_EQ(Ligados(), p.ligados);
        }
    });
    // Three questions for five steps: the two runs over family 10 and the one over everything ask,
    // while the first and last steps name a single group and ask nothing, even where an answer was
    // set.
    EXPECT_EQ(perguntas, QStringList({"Deseja incluir todos os registros da familia \"BOVINOS\" ?",
                                      "Deseja incluir todos os registros da familia \"BOVINOS\" ?",
                                      "Deseja incluir todas as familias e grupos ?"}));
}

TEST_F(Fornecimento, BulkDialogFamilyBackToZero) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        dialogo = [&](TCustomForm *) {
            auto *d = F_Entidade2_Fornecedor_Grupo_Adiciona;
            d->edtFamilia->SetText("10");
            // Changing the family's text is enough to enable the group. The exit handler is not
            // called in this test.
            EXPECT_TRUE(d->edtGrupo->Enabled());
            d->edtGrupo->SetText("2");
            d->edtFamilia->SetText("0");
            // Going back to family 0 must also reset the group, or the 2 typed for family 10 would
            // stay behind in a disabled field.
            EXPECT_EQ(d->edtGrupo->Text(), "0");
            EXPECT_FALSE(d->edtGrupo->Enabled());
            EXPECT_EQ(d->lblNomeGrupo->Caption(), "<Todos>");
            // The handler is called directly, past the disabled field, and must itself refuse to
            // look up groups without a family.
            d->sbGrupoClick(d->sbGrupo);
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Last().text, "O código da família não é válido.");
            dlg.Answer(mrNo);
            EXPECT_TRUE(Clica(d->SpeedButton2));
            EXPECT_EQ(dlg.Last().text, "Deseja incluir todas as familias e grupos ?");
        };
        EXPECT_TRUE(Clica(f->B_AdicionaTodos));
    });
    // The question about everything was answered No, so no link may exist.
    EXPECT_TRUE(Ligados().isEmpty());
}

TEST_F(Fornecimento, MaterialsOfAGroup) {
    testdb::Exec("INSERT INTO vorna_mat.grupo_fornecedor VALUES (9001, 10, 1), (9001, 20, 1)");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // 20/1 has no material at all
        f->qryGrupo->Last();
        EXPECT_TRUE(Clica(f->B_AdicionaMaterial));
        EXPECT_EQ(dlg.Last().text,
                  "Não existe materiais cadastrados pertencentes a família EMBALAGENS e grupo CAIXAS");
        f->qryGrupo->First();
        // No: the dialog for one material; the supplier's code defaults to the material's
        dialogo = [&](TCustomForm *) {
            auto *d = F_Entidade2_Fornecedor_Material;
            EXPECT_TRUE(d->dbeMaterial->Enabled());
            d->qry->FieldByName("CODIGO_MATERIAL").SetAsInteger(5002);
            // Called by hand after the material is set, as on leaving the field. It brings the
            // name shown in the label.
            d->SaidaMaterial();
            EXPECT_EQ(d->lblNomeMaterial->Caption(), "PICANHA");
            d->qry->FieldByName("DESCRICAO").SetAsString("PICANHA MATURADA");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        // The button first offers to add the whole group. No leads to the dialog for one material,
        // so the answer has to be set before the click.
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->B_AdicionaMaterial));
        EXPECT_EQ(dlg.Last().text,
                  "Deseja incluir todos os materiais pertencentes a família BOVINOS e grupo CARNES ?");
        EXPECT_EQ(f->qryMaterial->RecordCount(), 1);
        // the same material again is refused by its constraint
        dialogo = [&](TCustomForm *form) {
            auto *d = F_Entidade2_Fornecedor_Material;
            d->qry->FieldByName("CODIGO_MATERIAL").SetAsInteger(5002);
            dlg.ClearMessages();
            EXPECT_FALSE(Clica(d->B_Grava));
            EXPECT_EQ(dlg.Last().text, "Este material já está cadastrado.");
            EXPECT_EQ(dlg.Last().caption, "Mensagem");
            dlg.Answer(mrNo);
            Fecha(form);
        };
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->B_AdicionaMaterial));
        // Yes: the missing ones, each with its own code and unit
        dialogo = nullptr;
        // Yes adds what the group still lacks: 5001 is linked and 5002, already there, is neither
        // repeated nor changed, which gives 2 rows. The next click finds nothing missing and says
        // so.
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_AdicionaMaterial));
        EXPECT_EQ(f->qryMaterial->RecordCount(), 2);
        EXPECT_TRUE(Clica(f->B_AdicionaMaterial));
        EXPECT_EQ(dlg.Last().text, "Todos os materiais desta família/grupo já foram adicionados");
        // changing keeps the material's code
        f->qryMaterial->First();
        // Starts as true, so the check after the click also fails if the dialog never opened.
        bool habilitado = true;
        dialogo = [&](TCustomForm *form) {
            habilitado = F_Entidade2_Fornecedor_Material->dbeMaterial->Enabled();
            Fecha(form);
        };
        EXPECT_TRUE(Clica(f->B_ModificaMaterial));
        EXPECT_FALSE(habilitado);
    });
    // 5001 came from the bulk run and has its code and unit. 5002 came from the dialog, which
    // filled in the supplier's code but left the unit empty. Its own description, read next, shows
    // that the bulk run did not overwrite it.
    EXPECT_EQ(Materiais(), QStringList({"5001:5001:KG", "5002:5002:"}));
    EXPECT_EQ(
        Valor("SELECT descricao FROM vorna_mat.material_fornecedor WHERE codigo_material = 5002").toString(),
        "PICANHA MATURADA");
}

TEST_F(Fornecimento, DeletingMaterialsNeedsASelection) {
    testdb::Exec("INSERT INTO vorna_mat.grupo_fornecedor VALUES (9001, 10, 1)");
    testdb::Exec(
        "INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
        "codigo_material) VALUES (1, 9001, 5001), (2, 9001, 5002)");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        ASSERT_EQ(f->qryMaterial->RecordCount(), 2);
        dlg.Answer(mrYes);
        // Standing on a row does not count as selecting it. With nothing marked in the grid, the
        // click must leave both materials in place.
        EXPECT_TRUE(Clica(f->B_ExcluiMaterial));
        EXPECT_EQ(dlg.Last().text.toStdString(), "ATENÇÃO: É necessário selecionar o(s) materiais(es) !");
        EXPECT_EQ(f->qryMaterial->RecordCount(), 2);
        f->qryMaterial->Last();
        // Marks the current row, which after Last is 5002. That one is deleted, and 5001 is what
        // the final list must still hold.
        f->grdMaterial->SelectedRows()->SetCurrentRowSelected(true);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiMaterial));
        EXPECT_EQ(f->qryMaterial->RecordCount(), 1);
    });
    Confirma();
    EXPECT_EQ(Materiais(), QStringList({"5001::"}));
}

} // namespace
