// The entity list (kind filter slots, search predicates, deletion), the
// client pre-registrations, the units of measure and the postal-code
// register.
#include "EntidadeFixture.h"

#include "entities/core/U_CepCadastro.h"
#include "entities/core/U_ConsultaPreCadastroEntidade.h"
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Historico_Entidade.h"
#include "entities/core/U_Unidade_Medida.h"

#include "platform/ui/UiTesting.h"

#include <set>

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Each test starts with the entity list open over four entities: 9001 active client, 9002
// inactive, 9003 active supplier and 9004 active without a kind. Tests filter or search through
// the form's own controls and compare the identifiers that Listadas reads back.
class Listas : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        // Has to come first: the base clears the entity tables, so rows inserted before it would
        // be lost.
        EntidadeFixture::SetUp();
        // a supplier, an entity of no kind and an inactive one
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, "
                     "nome, ativa)"
                     " VALUES (9003, 9003, 'J', '33.009.911/0025-06', 'ACOUGUE D''OESTE', 1),"
                     " (9004, 9004, 'J', '11.444.777/0001-61', 'SEM TIPO LTDA', 1)");
        // Only 9003 gets a kind. 9004 stays without a relationship row, which is why it turns up
        // under every kind filter tested below.
        testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                     "nextval('vorna_ven.sq_relacionamento_entidade'), 9003, id_tipo_entidade"
                     " FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 3");
        // Created without an owner, so TearDown has to free it. The form is not run modally here,
        // and its opening handler is called by hand.
        lista = CreateForm<TF_Entidade2>(nullptr);
        lista->FormShow(lista);
    }
    void TearDown() override {
        // The form goes before the base class tears down its part, since its queries belong to it.
        lista->Free();
        EntidadeFixture::TearDown();
    }
    // Being a set, it tells which entities are listed but not their order. It leaves the query
    // past its last row, so a test that then acts on the current row has to search or locate
    // again.
    std::set<qint64> Listadas() const {
        std::set<qint64> r;
        data::TQuery *q = lista->qryEntidades.get();
        for (q->First(); !q->Eof(); q->Next())
            r.insert(q->FieldByName("ID_ENTIDADE").AsLargeInt());
        return r;
    }
    // campo and operador are positions in the two combo boxes, and without a caixa the upper-case
    // option is used. The ASSERT ends only this helper, not the test that called it, though the
    // failure is still recorded.
    void Pesquisa(int campo, int operador, const QString &valor, TRadioButton *caixa = nullptr) {
        lista->ComboBox1->SetItemIndex(campo);
        lista->ComboBox2->SetItemIndex(operador);
        lista->Word_Search->SetText(valor);
        (caixa ? caixa : lista->RadioMaiuscula)->SetChecked(true);
        ASSERT_TRUE(Clica(lista->B_Pesquisa));
    }
    TF_Entidade2 *lista = nullptr;
    // As a member it exists before SetUp creates the form and lasts until after TearDown, so
    // dialogs opened in either are caught as well.
    ScriptedDialogs dlg;
};

// Drives the kind boxes and the state combo directly, then checks the rows listed, the state of
// ckTodas and the value bound to one of the kind slots.
TEST_F(Listas, KindBoxesAndStateFilter) {
    struct Caso {
        const char *nome;
        // Pointers to members let the table name the boxes without a form; they are applied to the
        // running test's lista.
        std::vector<TCheckBox * TF_Entidade2::*> caixas;
        int estado;
        std::set<qint64> esperadas;
    };
    // Ticked kinds add up: clients give 9001, suppliers 9003, both give the two together. 9004,
    // having no kind, is in each active case, so "carriers", which nobody seeded is, still lists
    // it alone.
    const Caso casos[] = {
        {"all", {}, 0, {9001, 9003, 9004}},
        {"clients", {&TF_Entidade2::CheckBox2}, 0, {9001, 9004}},
        {"suppliers", {&TF_Entidade2::CheckBox3}, 0, {9003, 9004}},
        {"clients and suppliers",
         {&TF_Entidade2::CheckBox2, &TF_Entidade2::CheckBox3},
         0,
         {9001, 9003, 9004}},
        {"carriers", {&TF_Entidade2::CheckBox7}, 0, {9004}},
        {"inactive", {}, 1, {9002}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Ticking "Todas" undoes the boxes of the case before. Without it, "suppliers" would still
        // have the clients box ticked and list 9001 too.
        lista->ckTodas->SetChecked(true);
        for (auto m : c.caixas)
            (lista->*m)->SetChecked(true);
        lista->cxRGAtivas->SetItemIndex(c.estado);
        lista->Atualiza_Grid();
        EXPECT_EQ(Listadas(), c.esperadas);
        // Nothing in the loop unticks ckTodas, so this shows that ticking a kind does it.
        EXPECT_EQ(lista->ckTodas->Checked(), c.caixas.empty());
        // slots: only the ticked kinds (all of them under "Todas")
        const double fornecedor =
            Valor("SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 3")
                .toDouble();
        // For "all" the list of boxes is empty and the supplier slot is expected to be filled; for
        // "carriers" CheckBox3 is not among them, so the slot is expected to hold 0.
        const bool comFornecedor = c.caixas.empty() || std::find(c.caixas.begin(), c.caixas.end(),
                                                                 &TF_Entidade2::CheckBox3) != c.caixas.end();
        EXPECT_EQ(lista->qryEntidades->ParamByName("TIPO3").Value.toDouble(),
                  comFornecedor ? fornecedor : 0.0);
        lista->cxRGAtivas->SetItemIndex(0);
    }
}

TEST_F(Listas, SearchPredicates) {
    struct Caso {
        int campo, operador;
        const char *valor;
        TRadioButton *TF_Entidade2::*caixa;
        std::set<qint64> esperadas;
    };
    // "alfa" finds FRIGORIFICO ALFA LTDA when case is folded and nothing under RadioIdentico,
    // while {1, 2, "ltda"} finds the two names ending in LTDA. 9002 is in no set, though its
    // number also holds "00", because the state filter stays as the form opened it.
    const Caso casos[] = {
        {1, 0, "alfa", &TF_Entidade2::RadioMaiuscula, {9001}},
        {1, 0, "alfa", &TF_Entidade2::RadioIdentico, {}},
        {1, 1, "frig", &TF_Entidade2::RadioMaiuscula, {9001}},
        {1, 2, "ltda", &TF_Entidade2::RadioMaiuscula, {9001, 9004}},
        // a quote is a character of the value, not of the statement
        {1, 0, "D'OESTE", &TF_Entidade2::RadioIdentico, {9003}},
        {1, 3, "SEM TIPO LTDA", &TF_Entidade2::RadioMaiuscula, {9004}},
        {19, 3, "9003", &TF_Entidade2::RadioMaiuscula, {9003}},
        {0, 6, "9003", &TF_Entidade2::RadioMaiuscula, {9004}},
        {0, 0, "00", &TF_Entidade2::RadioMaiuscula, {9001, 9003, 9004}},
        {13, 1, "11.", &TF_Entidade2::RadioMaiuscula, {9001, 9004}},
        {1, 8, "SEM TIPO LTDA", &TF_Entidade2::RadioMaiuscula, {9001, 9003}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + " " + std::to_string(c.operador) + " " + c.valor);
        Pesquisa(c.campo, c.operador, c.valor, lista->*c.caixa);
        EXPECT_EQ(Listadas(), c.esperadas);
        // The typed value must reach the database as a parameter. This also holds for short values
        // such as "00" and "11.", so a literal containing them in the list's own statement would
        // fail the check.
        EXPECT_FALSE(lista->qryEntidades->SQLText().contains(c.valor));
    }
}

// A name stored in mixed case, as the demo's are: the default case finds
// it by any spelling, "Idêntico" only by its own.
TEST_F(Listas, UpperAndLowerCaseSearchesFoldTheField) {
    // 9003 is spelled ACOUGUE with a plain C, so a search for "açougue" tells the two apart.
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
                 " VALUES (9005, 9005, 'J', '04.252.011/0001-10', 'Açougue Gama Ltda', 1)");
    struct Caso {
        const char *valor;
        TRadioButton *TF_Entidade2::*caixa;
        std::set<qint64> esperadas;
    };
    // Value and field have to be folded alike, cedilla included: "açougue g" becomes "AÇOUGUE G"
    // and meets the upper-cased name, and "GAMA LTDA" meets it in lower case. RadioIdentico folds
    // neither, so "gama" misses "Gama".
    const Caso casos[] = {
        {"Gama", &TF_Entidade2::RadioIdentico, {9005}},
        {"gama", &TF_Entidade2::RadioIdentico, {}},
        {"Gama", &TF_Entidade2::RadioMaiuscula, {9005}},
        {"açougue g", &TF_Entidade2::RadioMaiuscula, {9005}},
        {"GAMA LTDA", &TF_Entidade2::RadioMinuscula, {9005}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        Pesquisa(1, 0, c.valor, lista->*c.caixa);
        EXPECT_EQ(Listadas(), c.esperadas);
    }
}

TEST_F(Listas, DeletionRefusedWhileReferred) {
    // The deletion acts on the current row; a search that leaves one row makes sure which one that
    // is.
    Pesquisa(19, 3, "9001");
    dlg.Answer(mrYes);
    EXPECT_TRUE(Clica(lista->B_Exclui));
    // An ASSERT, because the next lines index both messages: the question, then the refusal.
    ASSERT_EQ(dlg.Messages().size(), 2u);
    EXPECT_EQ(dlg.Messages()[0].text, "Deseja excluir a entidade \"FRIGORIFICO ALFA LTDA\" (código 9001)?");
    EXPECT_EQ(dlg.Messages()[1].text,
              "A entidade \"FRIGORIFICO ALFA LTDA\" não pode ser excluída porque está "
              "relacionada a outras informações no sistema.");
    EXPECT_EQ(dlg.Messages()[1].type, mtError);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.entidade WHERE id_entidade = 9001"), 1);
    // 9004 has neither a kind nor a client row, so nothing seeded refers to it and the deletion
    // goes through.
    Pesquisa(19, 3, "9004");
    // Emptied so that the count of one below covers this deletion alone: the question, with no
    // error after it.
    dlg.ClearMessages();
    dlg.Answer(mrYes);
    EXPECT_TRUE(Clica(lista->B_Exclui));
    EXPECT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.entidade WHERE id_entidade = 9004"), 0);
}

// The history lists the logged changes by date and table, under the entity
// each row belongs to.
TEST_F(Listas, HistoryByDateAndTable) {
    // The seed itself leaves log rows. Starting from an empty log, the two updates below, each
    // changing one column, account for exactly the two rows expected.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    testdb::Exec("UPDATE vorna_ven.entidade SET numero = '11' WHERE id_entidade = 9001");
    testdb::Exec("UPDATE vorna_fin.cliente SET fone = '6533211234' WHERE codigo_cliente = 9001");
    auto *h = CreateForm<TF_Historico_Entidade>(nullptr);
    // Today comes from the database server, as the clock of the machine running the test may be on
    // another day.
    const QDate hoje = Valor("SELECT vorna.data_servidor()::date").toDate();
    h->dtAlteracaoInicial->SetDate(hoje);
    h->dtAlteracaoFinal->SetDate(hoje.addDays(-1));
    EXPECT_TRUE(Clica(h->b_executa));
    EXPECT_EQ(dlg.Last().text, "A data inicial não pode ser maior que a data final.");
    // First and last day are the same here, so changes made today must count as inside the range.
    h->dtAlteracaoFinal->SetDate(hoje);
    EXPECT_TRUE(Clica(h->b_executa));
    EXPECT_EQ(h->MainTable->RecordCount(), 2);
    h->cboTabela->SetItemIndex(h->cboTabela->Items()->IndexOf("VORNA_FIN.CLIENTE"));
    EXPECT_TRUE(Clica(h->b_executa));
    ASSERT_EQ(h->MainTable->RecordCount(), 1);
    EXPECT_EQ(h->MainTable->FieldByName("CODIGO_ENTIDADE").AsString(), "9001");
    EXPECT_EQ(h->MainTable->FieldByName("NOME_CAMPO").AsString(), "FONE");

    // a staff row's list is offered and listed under the staff row's entity
    testdb::Exec("UPDATE vorna_rh.funcionario SET id_entidade = 9001 WHERE codigo_funcionario = 101");
    // This row knows only employee 101; its entity 9001 is reached through the staff row updated
    // above.
    testdb::Exec("INSERT INTO vorna_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario,"
                 " referencia, nome) VALUES (1, 101, 'C', 'ARMAZEM CENTRAL')");
    const int rh = h->cboTabela->Items()->IndexOf("VORNA_RH.FUNCIONARIO_REFERENCIA");
    // IndexOf gives -1 for a table that is not offered. The test stops here because the position
    // is used to pick the table further down.
    ASSERT_GT(rh, 0);
    for (const char *t : {"VORNA_RH.DEPENDENTE", "VORNA_RH.FUNCIONARIO_EMPRESA", "VORNA_RH.FUNCIONARIO_SUBORDINADO",
                          "VORNA_RH.FUNCIONARIO_ARQUIVO", "VORNA_GER.OBJETO_CUSTO_FUNCIONARIO"})
        EXPECT_GT(h->cboTabela->Items()->IndexOf(QLatin1String(t)), 0) << t;
    h->cboTabela->SetItemIndex(rh);
    EXPECT_TRUE(Clica(h->b_executa));
    ASSERT_EQ(h->MainTable->RecordCount(), 1);
    // Employee code and entity code differ here, 101 against 9001, so a history that showed the
    // employee's code would fail.
    EXPECT_EQ(h->MainTable->FieldByName("CODIGO_ENTIDADE").AsString(), "9001");
    // A new row is logged as a single INCLUSAO entry, not one per column, hence the single record
    // above.
    EXPECT_EQ(h->MainTable->FieldByName("NOME_CAMPO").AsString(), "INCLUSAO");
    h->Free();
}

TEST_F(Listas, PreRegistrationReasonAndConfirmation) {
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_efetivar_pre_cad_entid = 1 WHERE username = 'OPERADOR'");
    // The documents are stored as bare digits and both rows are pending, 'P'. Each then takes its
    // own way: row 1 is cancelled, row 2 confirmed.
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade_pre_cadastro (id_entidade_pre_cadastro, razao_social, endereco,"
        " endereco_numero, endereco_bairro, cidade, cep, uf, tipo_entidade, cpf_cnpj, rg_inscricao, situacao,"
        " usuario_criacao) VALUES"
        " (1, 'MERCADO D''OESTE', 'AV. GOIÁS', '1', 'CENTRO', 'Goiânia', '74003-010', 'GO', 'J', "
        "'45821094000106',"
        "  'ISENTO', 'P', 'JFERRAZ'),"
        " (2, 'PADARIA PAO', 'AV. GOIÁS', '2', 'CENTRO', 'Goiânia', '74003-010', 'GO', 'J', '77123456000173',"
        "  'ISENTO', 'P', 'OPERADOR')");
    auto *p = CreateForm<TF_ConsultaPreCadastroEntidade>(nullptr);
    p->FormShow(p);
    p->cmbCampo->SetItemIndex(2); // "Razão Social"
    p->cmbOperador->SetItemIndex(0);
    // Lower case and a quote together: the search must fold the case and still treat the quote as
    // part of the value.
    p->edtConteudo->SetText("d'oeste");
    EXPECT_TRUE(Clica(p->B_Localiza));
    ASSERT_EQ(p->MainTable->RecordCount(), 1);
    // The 14 stored digits are grouped 2, 3, 3, 4 and 2: 45821094000106 is shown as
    // 45.821.094/0001-06.
    EXPECT_EQ(p->MainTable->FieldByName("CPF_CNPJ_FORMATADO").AsString(), "45.821.094/0001-06");

    // the reason: blanks around it do not count
    struct Motivo {
        const char *texto;
        const char *mensagem;
    };
    // The length is taken after trimming: "  123456789  " has 13 characters but only 9 that count,
    // one short of the minimum, while ten get as far as the question.
    const Motivo motivos[] = {
        {"   ", "ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."},
        {"  123456789  ",
         "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor "
         "verifique."},
        {"  1234567890  ", "Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"},
    };
    for (const Motivo &m : motivos) {
        SCOPED_TRACE(m.texto);
        auto *d = CreateForm<TF_PreCadastroEntidadeMotivoCancelamento>(nullptr);
        d->mmMotivoCancelamento->SetText(m.texto);
        dlg.ClearMessages();
        dlg.Answer(mrCancel);
        Clica(d->B_Confirmar);
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8(m.mensagem));
        d->Free();
    }
    // cancelled with a reason: the row leaves the pending list
    dlg.OnModal = [](TCustomForm *form) {
        // The cast checks that the cancel button opened the reason dialog and no other form.
        auto *d = dynamic_cast<TF_PreCadastroEntidadeMotivoCancelamento *>(form);
        ASSERT_NE(d, nullptr);
        d->mmMotivoCancelamento->SetText("CLIENTE DESISTIU");
        Clica(d->B_Confirmar);
    };
    EXPECT_TRUE(Clica(p->B_Cancelar));
    // Joining both columns checks them at once; if either were null the whole text would be null
    // and the comparison would fail.
    EXPECT_EQ(Valor("SELECT situacao || ' ' || motivo_cancelamento FROM vorna_ven.entidade_pre_cadastro"
                    " WHERE id_entidade_pre_cadastro = 1")
                  .toString(),
              "C CLIENTE DESISTIU");
    EXPECT_EQ(p->MainTable->RecordCount(), 0);

    // confirmed: an entity with its client, shown in the entity record
    p->edtConteudo->SetText("PADARIA");
    EXPECT_TRUE(Clica(p->B_Localiza));
    ASSERT_EQ(p->MainTable->RecordCount(), 1);
    // Stays 0 if the entity record is never opened, which the comparison with the new identifier
    // below then catches.
    qint64 mostrada = 0;
    dlg.OnModal = [&](TCustomForm *form) {
        if (auto *f = dynamic_cast<TF_Entidade2_Detalhe *>(form))
            mostrada = f->qryEntidade->FieldByName("ID_ENTIDADE").AsLargeInt();
    };
    EXPECT_TRUE(Clica(p->B_Efetivar));
    const qint64 nova =
        Valor("SELECT id_entidade FROM vorna_ven.entidade_pre_cadastro WHERE id_entidade_pre_cadastro = 2")
            .toLongLong();
    // A null id_entidade reads as 0, so this shows that the confirmation wrote the new entity back
    // to the pre-registration.
    EXPECT_NE(nova, 0);
    EXPECT_EQ(mostrada, nova);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente WHERE id_entidade = $1", {nova}), 1);
    EXPECT_EQ(p->MainTable->RecordCount(), 0);
    // a row no longer pending is refused by the package
    dlg.ClearMessages();
    EXPECT_THROW(testdb::Exec("SELECT pkg_entidade.efetivar_pre_cadastro_cliente(2)"), std::exception);
    // The handler holds a reference to a local variable, so it is taken off before the test ends.
    dlg.OnModal = nullptr;
    p->Free();
}

TEST_F(Listas, UnitsOfMeasure) {
    // LimpaCadastro does not empty this table, so the test does it; the count of one further down
    // relies on it.
    testdb::Exec("DELETE FROM vorna_mat.unidade_medida");
    testdb::Exec("INSERT INTO vorna_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA', 'D', '01')");
    auto *u = CreateForm<TF_Unidade_Medida>(nullptr);
    u->FormShow(u);
    // Registers a unit through the screen: the handler is set first, B_Novo opens the detail, and
    // while it is open the handler fills the row, saves and closes. sigla and cte are captured by
    // value, the rest by reference.
    auto grava = [&](const char *sigla, const char *cte) {
        dlg.OnModal = [&, sigla, cte](TCustomForm *) {
            data::TQuery *q = u->Query1.get();
            // The test has not set this field yet, so "D" is the value the screen gives a new row.
            EXPECT_EQ(q->FieldByName("FATOR").AsString(), "D");
            q->FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString(sigla);
            q->FieldByName("DESCRICAO").SetAsString("QUILO");
            q->FieldByName("UNIDADE_MEDIDA_CTE").SetAsString(cte);
            // Cleared right before saving, so the first message read afterwards comes from the
            // save.
            dlg.ClearMessages();
            Clica(u->Detalhe->B_Grava);
            Fecha(u->Detalhe);
        };
        dlg.Answer(mrNo);
        Clica(u->B_Novo);
        dlg.OnModal = nullptr;
    };
    // CT-e unit 01 already belongs to KG, so the save is refused and the table keeps its one row.
    grava("kl", "01");
    EXPECT_EQ(
        dlg.Messages().front().text,
        "Operação Não Permitida! A Unidade de Medida \"KG-QUILOGRAMA\" já está vinculada a esta Unidade de "
        "Medida "
        "CTe.\nSomente é permitido vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.unidade_medida"), 1);
    // With the free unit 02 the save passes. It is then looked up as 'KL', so the typed "kl" must
    // have been stored in upper case.
    grava("kl", "02");
    EXPECT_EQ(
        Valor("SELECT descricao FROM vorna_mat.unidade_medida WHERE codigo_unidade_medida = 'KL'").toString(),
        "QUILO");
    // a typed CT-e code the view lacks is cleared with its warning
    dlg.OnModal = [&](TCustomForm *) {
        u->Query1->FieldByName("UNIDADE_MEDIDA_CTE").SetAsString("77");
        dlg.ClearMessages();
        // No focus moves in this test, so the box's exit handler is called by hand to trigger the
        // lookup.
        u->Detalhe->dbeUnidadeCTeExit(u->Detalhe->dbeUnidadeCTe);
        EXPECT_EQ(dlg.Last().text,
                  QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"));
        EXPECT_TRUE(u->Query1->FieldByName("UNIDADE_MEDIDA_CTE").IsNull());
        // Drops the edit, so KG keeps its unit 01 and no pending change is left when the form is
        // freed.
        u->Query1->Cancel();
    };
    // B_Altera edits the current row, and KL was added since, so the query is put on KG first.
    u->Query1->Locate("CODIGO_UNIDADE_MEDIDA", "KG");
    Clica(u->B_Altera);
    dlg.OnModal = nullptr;
    u->Free();
}

TEST_F(Listas, PostalCodeRegister) {
    auto *c = CreateForm<TF_CepCadastro>(nullptr);
    c->FormShow(c);
    // The mask asks for five digits, a dash and three digits and keeps the dash in the value, the
    // form in which the seeded codes are stored.
    EXPECT_EQ(c->Q_Cep->FieldByName("CEP").EditMask, "00000\\-000;1;_");
    // a row whose city key has no city shows none
    ASSERT_TRUE(c->Q_Cep->Locate("CEP", "78099-999"));
    EXPECT_TRUE(c->Q_Cep->FieldByName("CIDADE").IsNull());
    ASSERT_TRUE(c->Q_Cep->Locate("CEP", "78005-100"));
    dlg.OnModal = [&](TCustomForm *) {
        // The code itself is changed, not only the data beside it, and the city goes from 1 to 2.
        // The exit handler called next has to fetch the new city's name.
        c->Q_Cep->FieldByName("CEP").SetAsString("78005-101");
        c->Q_Cep->FieldByName("CODIGO_CIDADE").SetAsInteger(2);
        c->Detalhe->dbeCidadeExit(c->Detalhe->dbeCidade);
        EXPECT_EQ(c->Q_Cep->FieldByName("CIDADE").AsString(), "Goiânia");
        Clica(c->Detalhe->B_Grava);
        Fecha(c->Detalhe);
    };
    Clica(c->B_Altera);
    dlg.OnModal = nullptr;
    // changed in place: the old code is gone, no row added
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cep WHERE cep = '78005-100'"), 0);
    EXPECT_EQ(Valor("SELECT codigo_cidade FROM vorna_fin.cep WHERE cep = '78005-101'").toInt(), 2);
    // The three seeded rows are still three: the edit neither added a row nor removed one.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cep"), 3);
    c->Free();
}

TEST_F(Listas, PostalCodeRegisterTakesDigitsOnlyAndNamesTheFieldOfABadCode) {
    auto *c = CreateForm<TF_CepCadastro>(nullptr);
    c->FormShow(c);
    const int antes = Conta("SELECT count(*) FROM vorna_fin.cep");
    QString digitado, naTela;
    dlg.OnModal = [&](TCustomForm *) {
        c->Detalhe->FormShow(c->Detalhe);
        user::Focus(c->Detalhe->dbeCep);
        // Typed as keystrokes, so the edit mask gets to drop the letters: "7a8b0c" leaves 7, 8 and
        // 0. Setting the field directly would go around it.
        user::Type(c->Detalhe->dbeCep, "7a8b0c");
        digitado = c->Detalhe->dbeCep->Text();
        // Leaving the box hands its text over to the field, which is read a few lines below.
        user::Focus(c->Detalhe->dbeLogradouro);
        user::Type(c->Detalhe->dbeLogradouro, "RUA NOVA");
        naTela = c->Q_Cep->FieldByName("CEP").AsString();
        Clica(c->Detalhe->B_Grava);
        // Written straight to the field, past the mask: the shape is right but the characters are
        // letters, so the check at saving has to refuse it.
        c->Q_Cep->FieldByName("CEP").SetAsString("ABCDE-FGH");
        Clica(c->Detalhe->B_Grava);
        dlg.Answer(mrNo);
        Fecha(c->Detalhe);
    };
    Clica(c->B_Novo);
    dlg.OnModal = nullptr;
    // the letters never reach the code; what is left is incomplete
    EXPECT_EQ(digitado.remove(QLatin1Char('-')), "780");
    // The positions not typed may remain as blanks, so the ends are trimmed before comparing.
    EXPECT_EQ(naTela.remove(QLatin1Char('-')).trimmed(), "780");
    const QStringList textos = dlg.Texts();
    // One message for each of the two saves, the incomplete code and the one made of letters.
    EXPECT_EQ(textos.count(QStringLiteral("Valor não permitido para o campo Cep: informe cinco dígitos, o traço e três "
                                          "dígitos (00000-000).")),
              2)
        << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("Valor não permitido para este campo.")));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cep"), antes);
    c->Free();
}

} // namespace

namespace {

// A vehicle register's driver as a third party: a new one opens the record
// for a new entity of that kind only and hands back the employee code the
// record leaves; an edit opens the driver found by the vehicle's employee
// code, and a code nobody has is refused with the vehicle left as it was.
TEST_F(Listas, VehicleRegisterThirdParty) {
    // Gives 9004, so far without a kind, the one with code 10, the same code asked of IdTipo
    // below.
    testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                 "nextval('vorna_ven.sq_relacionamento_entidade'), 9004, id_tipo_entidade"
                 " FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 10");
    // The link that an edit follows: employee 5301 leads to entity 9004. The numbers differ, so
    // mixing up the two codes would show.
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo) VALUES"
                 " (5301, 'SEM TIPO LTDA', 9004, 'TR')");
    data::TQuery veiculo;
    // The row comes from a parameter, not from a table, so changes to it are only held in memory.
    veiculo.CachedUpdates = true;
    veiculo.SQL() << "SELECT CAST(:MOTORISTA AS numeric) AS CODIGO_FUNCIONARIO FROM DUAL";
    struct Caso {
        const char *nome, *operacao;
        QVariant motorista;   // the vehicle's driver before
        double deixa;         // the employee code the record leaves
        bool abre;
        QVariant depois;      // the vehicle's driver after
        const char *aviso;
    };
    // The code the record leaves becomes the vehicle's driver: 6100 is taken over, and 0 empties
    // it even where 5301 stood before. For the unknown 7777 no record opens and the driver stays.
    const Caso casos[] = {
        {"new third party", "INSERT", QVariant(), 6100, true, 6100, nullptr},
        {"new closed without one", "INSERT", 5301, 0, true, QVariant(), nullptr},
        {"the driver edited", "UPDATE", 5301, 5301, true, 5301, nullptr},
        {"driver unknown", "UPDATE", 7777, 0, false, 7777, "Motorista não Encontrado no Cadastro de Entidades!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Closed and reopened so that the new parameter value takes effect and the row shows this
        // case's driver.
        veiculo.Close();
        veiculo.ParamByName("MOTORISTA").SetValue(c.motorista);
        veiculo.Open();
        dlg.ClearMessages();
        bool abriu = false;
        dlg.OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Entidade2_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            abriu = true;
            EXPECT_TRUE(d->ativandoDaTelaVeiculos);
            EXPECT_FALSE(d->B_Novo->Enabled());
            EXPECT_EQ(d->situacao, QString::fromLatin1(c.operacao) == "INSERT" ? "N" : "A");
            EXPECT_TRUE(d->rbTerceiro->Enabled());
            EXPECT_TRUE(d->rbTerceiro->Checked());
            for (TRadioButton *rb : {d->rbCliente, d->rbFornecedor, d->rbFuncionario, d->rbTransportadora})
                EXPECT_FALSE(rb->Enabled());
            // only the third party's kind resolves
            EXPECT_NE(d->IdTipo(10), 0.0);
            // The client kind does exist in the table, as the seed links 9001 to it; it resolves
            // to 0 only because this record is limited to third parties.
            EXPECT_EQ(d->IdTipo(1), 0.0);
            if (QString::fromLatin1(c.operacao) != "INSERT") {
                // Reached from employee code 5301 through the staff row inserted above.
                EXPECT_EQ(d->qryEntidade->FieldByName("ID_ENTIDADE").AsLargeInt(), 9004);
                EXPECT_EQ(d->codigoFuncionarioVeiculo, 5301.0);
            }
            // Plays the part of the user's work in the record. The form then ends with mrCancel,
            // yet 6100 is still expected in the vehicle: the code left here decides, not the modal
            // result.
            d->codigoFuncionarioVeiculo = c.deixa;
            d->qryEntidade->Cancel();
            d->SetModalResult(mrCancel);
        };
        // The handler above runs inside this call, so abriu and the vehicle's row are final once
        // it returns.
        lista->entidadeTerceiroPeloCadastroVeiculo(QString::fromLatin1(c.operacao), &veiculo);
        dlg.OnModal = nullptr;
        EXPECT_EQ(abriu, c.abre);
        const QVariant depois = veiculo.FieldByName("CODIGO_FUNCIONARIO").Value();
        // Null is compared first, because toLongLong would turn it into 0 and make an empty driver
        // look like a code.
        EXPECT_EQ(depois.isNull(), c.depois.isNull());
        if (!c.depois.isNull()) EXPECT_EQ(depois.toLongLong(), c.depois.toLongLong());
        if (c.aviso) {
            // Stops before back() is called on an empty list.
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Messages().back().text, QString::fromUtf8(c.aviso));
        }
        // Drops a change still open on the row, so the next case can close and reopen the query
        // from a clean state.
        if (veiculo.State() != data::TDataSetState::dsBrowse) veiculo.Cancel();
    }
}

} // namespace
