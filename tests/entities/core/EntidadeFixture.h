// The entity screens on a database of their own: the settings, a postal
// code with its city, the demo user's kind rights and a few entities, put
// back before each test.
#pragma once

#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/FrameFixture.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace entidadeteste {

// Each delete empties a whole table, so this may only run against a database kept for tests. Rows
// that hold an entity's key go before vorna_ven.entidade, and item_setup_entidade before
// setup_entidade; a further table that refers to an entity belongs above it too.
// vorna_ven.tipo_entidade is left alone because Semeia reads the kinds from it.
inline void LimpaCadastro() {
    for (const char *sql : {
             "DELETE FROM vorna.log_vorna",
             "DELETE FROM vorna_mat.historico_bloqueio_fornecedor",
             "DELETE FROM vorna_fin.conta_corrente_entidade",
             "DELETE FROM vorna_fin.ocorrencia_cliente",
             "DELETE FROM vorna_fin.historico_bloqueio_cliente",
             "DELETE FROM vorna_ven.relacionamento_entidade",
             "DELETE FROM vorna_ven.entidade_email",
             "DELETE FROM vorna_ven.telefone_entidade",
             "DELETE FROM vorna_fin.limite_solicitacao",
             "DELETE FROM vorna_fin.cliente_representante",
             "DELETE FROM vorna_fin.cliente",
             "DELETE FROM vorna_fin.representante",
             "DELETE FROM vorna_mat.ocorrencia_fornecedor",
             "DELETE FROM vorna_mat.armazem",
             "DELETE FROM vorna_mat.material_fornecedor",
             "DELETE FROM vorna_mat.grupo_fornecedor",
             "DELETE FROM vorna_mat.fornecedor",
             "DELETE FROM vorna_ven.transportadora",
             "DELETE FROM vorna_pec.pecuarista_assinatura",
             "DELETE FROM vorna_pec.pecuarista_documentos",
             "DELETE FROM vorna_pec.pecuarista_processo_judicial",
             "DELETE FROM vorna_fis.reinf_processo",
             "DELETE FROM vorna_pec.pecuarista",
             "DELETE FROM vorna_pec.assessor_pecuario",
             "DELETE FROM vorna_coop.cooperado",
             "DELETE FROM vorna_rh.funcionario",
             "DELETE FROM vorna_ven.entidade_pre_cadastro",
             "DELETE FROM vorna_ven.entidade",
             "DELETE FROM vorna_ven.item_setup_entidade",
             "DELETE FROM vorna_ven.setup_entidade",
             "DELETE FROM vorna_fin.cep",
             "DELETE FROM vorna_fin.cidade",
             // last: the deletes above are logged by the registers' triggers
             "DELETE FROM vorna.parametro_log",
         })
        testdb::Exec(QString::fromUtf8(sql));
}

// Clearing comes first so that the fixed keys below (1, 2, 101, 9001, 9002) can be inserted again
// for the next test.
inline void Semeia() {
    LimpaCadastro();
    // An UPDATE without a WHERE adds no row: the settings row has to exist already, or the tests
    // would run without these values and no error would tell.
    testdb::Exec(
        "UPDATE vorna.config_vorna SET codigo_pais_empresa = 55, utiliza_webservice_cep = 0,"
        " utiliza_telemarketing = 0, obrigatoriedade_telefone = 0, mascara_cpf = NULL, mascara_cnpj = NULL,"
        " utiliza_controle_cnpj_temp = 0, validar_inscricao_estadual = 0, aprovacao_limite_credito = 0,"
        " validar_cnpj_cpf = 1, validar_endereco_cliente = 0, entidade_inicio_valida_email = NULL,"
        " nomenclatura_registro_exterior = 'RUC', exterior_nomenclatura_fisica = 'CI'");
    testdb::Exec("INSERT INTO vorna_fin.cidade VALUES (1, 1, 'Cuiabá', 'MT', 5103403), (2, 2, 'Goiânia', "
                 "'GO', 5208707)");
    // The next city number drawn is past 100, clear of the seeded cities 1 and 2 and of 99, which
    // the third postal code below uses as a city that has no row.
    testdb::Exec("SELECT setval('vorna_fin.sq_cidade', 100)");
    // Three rows, a number the postal-code tests count on. 78099-999 points at city 99, which is
    // not in cidade, for the case of a code whose city cannot be found.
    testdb::Exec(
        "INSERT INTO vorna_fin.cep VALUES ('78005-100', 'RUA BARÃO DE MELGAÇO', 1, 'CENTRO'),"
        " ('74003-010', 'AV. GOIÁS', 2, 'SETOR CENTRAL'), ('78099-999', 'RUA SEM CIDADE', 99, NULL)");
    // The username OPERADOR ties this row to the rights below, and tests change this user's
    // permissions by looking it up.
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, tipo) VALUES"
                 " (101, 'Marta', 'OPERADOR', 'PR')");
    testdb::Exec("INSERT INTO vorna_ven.setup_entidade VALUES (1, 'OPERADOR')");
    // The SELECT gives one right per row of tipo_entidade, all under setup 1: registering and
    // changing the document are granted, permissao_full is not. With no kinds in the table it
    // would insert nothing and still succeed.
    testdb::Exec(
        "INSERT INTO vorna_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade, permissao_cadastro,"
        " permissao_full, altera_cpf_cnpj) SELECT 1, id_tipo_entidade, 1, 0, 1 FROM vorna_ven.tipo_entidade");
    // 9001 is an active firm and 9002 an inactive person, the only inactive one seeded. Identifier
    // and code carry the same number, so a test that must tell them apart needs other rows.
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
        "endereco,"
        " numero, bairro, cidade, uf, cep, rg_inscricao, ativa, data_cadastro, usuario) VALUES"
        " (9001, 9001, 'J', '11.222.333/0001-81', 'FRIGORIFICO ALFA LTDA', 'RUA BARÃO DE MELGAÇO', '10',"
        "  'CENTRO', 'Cuiabá', 'MT', '78005-100', 'ISENTO', 1, DATE '2026-12-01', 'OPERADOR'),"
        " (9002, 9002, 'F', '529.982.247-25', 'JOSE INATIVO', 'RUA BARÃO DE MELGAÇO', '20', 'CENTRO',"
        "  'Cuiabá', 'MT', '78005-100', 'ISENTO', 0, DATE '2026-12-01', 'OPERADOR')");
    testdb::Exec(
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, origem) VALUES"
        " (9001, 9001, 'FRIGORIFICO ALFA LTDA', '11.222.333/0001-81', 'C')");
    // The kind is found by its code and stored by its id. If code 1 were absent the SELECT would
    // yield no row, and 9001 would have no kind without any error.
    testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                 "nextval('vorna_ven.sq_relacionamento_entidade'), 9001, id_tipo_entidade"
                 " FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 1");
}

// Clicks as the user does: an abort ends the click silently.
inline bool Clica(ui::TControl *c) {
    // The result is the dispatcher's, so a caller that needs the click to have run through must
    // check it; others look at the dialogs or the rows instead.
    return ui::Dispatcher::Run(c, [c] { c->Click(); });
}

// Asks the modal screen to close as its window's close box does; true when
// it closed.
inline bool Fecha(ui::TCustomForm *f) {
    // A result already set, for instance by a button clicked just before, is kept; Close is asked
    // for only when there is none. CheckModalEnd then settles whether the screen may end.
    if (f->ModalResult() == ui::mrNone) f->Close();
    ui::Dispatcher::Run(f, [f] { f->CheckModalEnd(); });
    return f->ModalEnded();
}

class EntidadeFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        // The seed goes in before the base class starts, so whatever the base reads from the
        // database already finds these settings and rights.
        Semeia();
        DataBaseFixture::SetUp();
    }
    void TearDown() override { DataBaseFixture::TearDown(); }
    static QVariant Valor(const QString &sql, const QVariantList &v = {}) { return testdb::Scalar(sql, v); }
    // A null turns into 0 here, the same as a count of none, so this suits count(*) queries, which
    // yield a number even for no rows.
    static int Conta(const QString &sql, const QVariantList &v = {}) {
        return testdb::Scalar(sql, v).toInt();
    }

    // A new, valid firm in the screen's entity row.
    static void PreencheValida(TF_Entidade2_Detalhe *f) {
        // Sets fields of the current row and posts nothing: the caller opens the row for writing
        // beforehand and saves it afterwards.
        auto c = [f](const char *n) -> data::TField & {
            return f->qryEntidade->FieldByName(QLatin1String(n));
        };
        c("TIPO_ENTIDADE").SetAsString("J");
        // The check digits hold: the weighted sum of the first twelve digits is 209, a multiple of
        // 11, which gives 0; the second sum is 170, remainder 5, which gives 6. Listas seeds
        // supplier 9003 with this same number.
        c("CPF_CNPJ").SetAsString("33.009.911/0025-06");
        c("NOME").SetAsString("CASA DE CARNES BETA");
        // Street, district, city and state agree with the seeded postal code 74003-010, so the
        // address is consistent if it is looked up.
        c("ENDERECO").SetAsString("AV. GOIÁS");
        c("NUMERO").SetAsString("900");
        c("BAIRRO").SetAsString("SETOR CENTRAL");
        c("CIDADE").SetAsString("Goiânia");
        c("UF").SetAsString("GO");
        c("CEP").SetAsString("74003-010");
        c("RG_INSCRICAO").SetAsString("ISENTO");
    }
};

} // namespace entidadeteste
