// The supplier's notes and warehouses: each row goes in through its dialog
// on the supplier screen, a first one saves a new supplier, a note marked as
// read is no longer changed, and a warehouse's address comes from the local
// postal codes.
#include "entities/kinds/supplier/FornecedorFixture.h"

#include "entities/core/U_CEP.h"
#include "entities/kinds/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Starts a test with the unit KG on file and company 1 set to "agri". No supplier is inserted
// here, because the first-note test needs the supplier's dataset empty; a test that wants one
// calls ComFornecedor itself.
class SubCadastros : public fornecedorteste::Fornecedor {
protected:
    void SetUp() override {
        Fornecedor::SetUp();
        testdb::Exec("INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', "
                     "'QUILOGRAMA') ON CONFLICT DO NOTHING");
        AgriCultura(true);
    }
    // An upsert on company 1, so it can be called repeatedly within a test. On a conflict it
    // replaces ramo_atividade and leaves the existing razao_social alone.
    static void AgriCultura(bool agri) {
        testdb::Exec(
            QStringLiteral("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, ramo_atividade) "
                           "VALUES (1, 'EMPRESA', '%1') ON CONFLICT (codigo_empresa) DO UPDATE SET "
                           "ramo_atividade = EXCLUDED.ramo_atividade")
                .arg(agri ? "agri" : "Abate de bovinos"));
    }
    // A plain insert without a conflict clause. It has to run before Abre, so that the screen
    // opens on an existing supplier.
    static void ComFornecedor() {
        testdb::Exec(
            "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao)"
            " VALUES (9001, 9001, 'FRIGORIFICO ALFA LTDA', 'A')");
    }
};

TEST_F(SubCadastros, FirstNoteSavesTheSupplierAndCarriesTheServerDate) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        ASSERT_TRUE(f->qryFornecedor->IsEmpty());
        // The handler is set before the click because the dialog runs and closes inside Clica; the
        // record count below is already its result.
        dialogo = [&](TCustomForm *) {
            auto *d = F_Entidade2_Fornecedor_Ocorrencia;
            EXPECT_TRUE(d->dbmHistorico->Enabled());
            // The note's text goes into the supplier screen's own qryOcorrencia: the dialog edits
            // the current row of that dataset, not a copy.
            f->qryOcorrencia->FieldByName("HISTORICO").SetAsString("ENTREGA COM AVARIA");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_AdicionaOcorrencia)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->qryOcorrencia->RecordCount(), 1);
    });
    // The inner join returns a row only if the supplier was saved along with the note. The date is
    // compared inside the database, against the server's own function, so the clock of the machine
    // running the test plays no part.
    const auto r = testdb::Rows(
        "SELECT o.codigo_fornecedor, o.usuario, o.data_criacao::date = vorna.data_servidor()::date, "
        "o.historico,"
        " f.id_entidade FROM vorna_mat.ocorrencia_fornecedor o JOIN vorna_mat.fornecedor f USING "
        "(codigo_fornecedor)");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "9001");
    EXPECT_EQ(r[0][1].toString(), "OPERADOR");
    EXPECT_TRUE(r[0][2].toBool());
    EXPECT_EQ(r[0][3].toString(), "ENTREGA COM AVARIA");
}

TEST_F(SubCadastros, ReadNoteIsShownNotChangedAndDeleteAsks) {
    ComFornecedor();
    // Note 1 has NULL for the reader and the reading time, note 2 has both filled. Note 2 is also
    // a day newer, which puts it first in the list.
    testdb::Exec(
        "INSERT INTO vorna_mat.ocorrencia_fornecedor VALUES (1, 9001, 'OPERADOR', '2026-12-01 10:00', NULL, "
        "NULL,"
        " 'PRIMEIRA'), (2, 9001, 'OPERADOR', '2026-12-02 10:00', 'GERENTE', '2026-12-03 09:00', 'LIDA')");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // newest first: the note that was read
        ASSERT_EQ(f->qryOcorrencia->RecordCount(), 2);
        EXPECT_EQ(f->qryOcorrencia->FieldByName("HISTORICO").AsString(), "LIDA");
        // Starts at the value the first check rejects, so that check fails if the dialog never
        // opens. The first dialog leaves it false, which does the same for the EXPECT_TRUE after
        // the second one.
        bool habilitado = true;
        dialogo = [&](TCustomForm *form) {
            habilitado = F_Entidade2_Fornecedor_Ocorrencia->dbmHistorico->Enabled();
            Fecha(form);
        };
        EXPECT_TRUE(Clica(f->B_ModificaOcorrencia));
        EXPECT_FALSE(habilitado);
        // Moves to the oldest note, the unread one, whose dialog must let the text be changed and
        // saved.
        f->qryOcorrencia->Last();
        dialogo = [&](TCustomForm *form) {
            habilitado = F_Entidade2_Fornecedor_Ocorrencia->dbmHistorico->Enabled();
            f->qryOcorrencia->FieldByName("HISTORICO").SetAsString("PRIMEIRA, REVISTA");
            EXPECT_TRUE(Clica(F_Entidade2_Fornecedor_Ocorrencia->B_Grava));
            (void)form;
        };
        EXPECT_TRUE(Clica(f->B_ModificaOcorrencia));
        EXPECT_TRUE(habilitado);
        dialogo = nullptr;
        // Back to the note that was read: it may not be changed, but it may be deleted. No leaves
        // both rows, Yes leaves one.
        f->qryOcorrencia->First();
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->B_ExcluiOcorrencia));
        EXPECT_EQ(dlg.Last().text, "Deseja excluir registro?");
        EXPECT_EQ(f->qryOcorrencia->RecordCount(), 2);
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiOcorrencia));
        EXPECT_EQ(f->qryOcorrencia->RecordCount(), 1);
    });
    const auto r =
        testdb::Rows("SELECT id_ocorrencia_fornecedor, historico FROM vorna_mat.ocorrencia_fornecedor");
    // The survivor carries the revised text, which shows that the read note was the one deleted
    // and that the edit of the other was stored.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][1].toString(), "PRIMEIRA, REVISTA");
}

TEST_F(SubCadastros, WarehouseTabOnlyUnderAgri) {
    for (const bool agri : {true, false}) {
        SCOPED_TRACE(agri);
        AgriCultura(agri);
        // Seeded with the opposite of the expected value, so a screen that never opens fails the
        // check. The company's activity is set before Abre, as the tab is read on a freshly opened
        // screen.
        bool visivel = !agri;
        Abre([&](TF_Entidade2_Fornecedor *f) { visivel = f->tsArmazem->TabVisible(); });
        EXPECT_EQ(visivel, agri);
    }
}

// Leaving the postal code fills city, address and state from the local
// tables, over what was typed; a code they do not know empties the three.
TEST_F(SubCadastros, WarehouseAddressByPostalCodeAndUnit) {
    ComFornecedor();
    // The first two fields are what the user types, the other five what the table must hold
    // afterwards.
    struct Caso {
        const char *cep, *unidade;
        const char *cepGuardado, *cidade, *endereco, *uf, *unidadeGuardada;
    };
    // Case 2 types 74003010 and stores 74003-010; case 1 types kg and stores KG. Unknown values
    // differ: 99999-000 stays as the postal code while its three address fields are emptied, but
    // the unknown unit TON is itself cleared.
    const Caso casos[] = {
        {"78005-100", "kg", "78005-100", "Cuiabá", "RUA BARÃO DE MELGAÇO", "MT", "KG"},
        {"74003010", "KG", "74003-010", "Goiânia", "AV. GOIÁS", "GO", "KG"},
        {"99999-000", "TON", "99999-000", "", "", "", ""},
        {"78099-999", "", "78099-999", "", "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cep);
        // The cases share one database, and both the screen and the query below expect exactly one
        // warehouse.
        testdb::Exec("DELETE FROM vorna_mat.armazem");
        Abre([&](TF_Entidade2_Fornecedor *f) {
            dialogo = [&](TCustomForm *) {
                auto *d = F_Entidade2_FornecedorArmazemDetalhe;
                data::TQuery *q = f->qryArmazem.get();
                EXPECT_FALSE(d->dbeFornecedor->Enabled());
                EXPECT_EQ(d->edtNomeFornecedor->Text(), "FRIGORIFICO ALFA LTDA");
                q->FieldByName("NOME").SetAsString("SILO 1");
                // Address and state are typed before the postal code is left, so the overwrite can
                // be seen: DIGITADO becomes RUA BARÃO DE MELGAÇO for 78005-100 and empty for
                // 99999-000.
                q->FieldByName("ENDERECO").SetAsString("DIGITADO");
                q->FieldByName("ESTADO").SetAsString("XX");
                q->FieldByName("CEP").SetAsString(c.cep);
                // Writing to the dataset does not move the focus, so the exit handlers are called
                // directly, after their field has its value.
                d->dbeCEPExit(d->dbeCEP);
                q->FieldByName("UNIDADE_MEDIDA").SetAsString(c.unidade);
                d->dbeUnidadeExit(d->dbeUnidade);
                q->FieldByName("CAPACIDADE_ARMAZENAMENTO").SetAsString("1500.5");
                EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
            };
            EXPECT_TRUE(Clica(f->B_AdicionaArmazem));
            ASSERT_EQ(f->qryArmazem->RecordCount(), 1);
            // Typed as 1500.5 and shown as 1.500,500: point for thousands, comma for decimals,
            // three decimal places.
            EXPECT_EQ(f->qryArmazem->FieldByName("CAPACIDADE_ARMAZENAMENTO").DisplayText(), "1.500,500");
        });
        // coalesce turns NULL into an empty string, so an emptied column matches the "" of the
        // cases whichever way it is stored.
        const auto r =
            testdb::Rows("SELECT cep, coalesce(cidade, ''), coalesce(endereco, ''), coalesce(estado, ''),"
                         " coalesce(unidade_medida, ''), codigo_fornecedor FROM vorna_mat.armazem");
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0].toString(), c.cepGuardado);
        EXPECT_EQ(r[0][1].toString(), c.cidade);
        EXPECT_EQ(r[0][2].toString().toStdString(), c.endereco);
        EXPECT_EQ(r[0][3].toString(), c.uf);
        EXPECT_EQ(r[0][4].toString(), c.unidadeGuardada);
        EXPECT_EQ(r[0][5].toString(), "9001");
    }
}

// "Cadastrar Cep" shows the postal-code search and takes nothing from it.
TEST_F(SubCadastros, RegisterPostalCodeShowsTheSearchOnly) {
    ComFornecedor();
    Abre([&](TF_Entidade2_Fornecedor *f) {
        bool viuCEP = false;
        // One handler serves two nested forms. The warehouse dialog comes first, and its button
        // opens the search, which enters this handler again before the inner Clica returns; the
        // early return keeps the search's checks off the outer form.
        dialogo = [&](TCustomForm *form) {
            if (form == F_Entidade2_FornecedorArmazemDetalhe) {
                f->qryArmazem->FieldByName("NOME").SetAsString("SILO 2");
                EXPECT_TRUE(Clica(F_Entidade2_FornecedorArmazemDetalhe->sbCadastroCep));
                Fecha(form);
                return;
            }
            viuCEP = dynamic_cast<TF_CEP *>(form) != nullptr;
            EXPECT_EQ(form->Caption(), "Pesquisa CEP");
            // The search is closed with OK on purpose: even an accepted search must bring nothing
            // back.
            form->SetModalResult(mrOk);
        };
        // Queued before the click, because the question comes up while Fecha closes the warehouse
        // dialog inside it.
        dlg.Answer(mrNo); // the base's close question: drop the new row
        EXPECT_TRUE(Clica(f->B_AdicionaArmazem));
        EXPECT_TRUE(viuCEP);
    });
    // The row named SILO 2 was dropped by the No, and the visit to the search left the count of
    // postal codes at three.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.armazem"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cep"), 3);
}

} // namespace
