// A small company with two suppliers' titles, the kinds the user may use and
// the list screen over them, on the harness' database.
#pragma once

#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/ScriptedDialogs.h"

namespace titulostest {

// Builds an exact amount from text with a decimal point, so expected values do not pass through
// floating point. Also used on amounts read back from the database as text.
inline data::Currency R(const char *t) {
    return data::Currency::Parse(QString::fromLatin1(t));
}

// Base for the title tests. It seeds fixed master data once, empties the tables the tests write to
// before each one, and opens the list form with scripted dialogs. Anything a test changes in the
// seeded tables lasts for the rest of the run unless the test puts it back.
class Titulos : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        // Static, so the seed runs once per process however many tests use the fixture. A second
        // run would insert the same keys again.
        static bool semeado = false;
        if (!semeado) {
            Semeia();
            semeado = true;
        }
        // Cleaning happens at the start and not in TearDown, so whatever a failed test left behind
        // cannot reach the next one.
        Limpa();
        DataBaseFixture::SetUp();
        // The dialogs are in place before the form is created and are released only after it is
        // freed, so a message raised at either end still has somewhere to go.
        dlg = std::make_unique<ui::ScriptedDialogs>();
        lista = ui::CreateForm<TF_Titulo_Pagar>(nullptr);
        // Taken from the list form, which also provides it to the screen; the fixture does not
        // free it.
        detalhe = lista->Detalhe();
    }
    void TearDown() override {
        lista->Free();
        dlg.reset();
        DataBaseFixture::TearDown();
    }

    // Rows that others refer to come first, for instance entities before suppliers. Several rows
    // exist only to be refused: company 9 and kind 903 have no grant for OPERADOR, supplier 11 is
    // inactive, and supplier 12 has an inactive entity.
    static void Semeia() {
        const char *sql[] = {
            "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cidade) VALUES (1, 'Frigorífico "
            "Teste', 'Cuiabá'),"
            " (2, 'Filial Teste', 'Cuiabá'), (9, 'Empresa Alheia', 'Sinop')",
            "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), "
            "('OPERADOR', 2)",
            "INSERT INTO vorna_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', "
            "NULL, 'R$'),"
            " (2, 'Dólar', NULL, 'US$')",
            "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao,"
            " obrigatorio_rateio_custo_pagar) VALUES (901, 'DUP', 'Duplicata', 1), (902, 'TIT', 'Título', 0),"
            " (903, 'NF', 'Nota', 0)",
            "INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (901, "
            "'OPERADOR'),"
            " (902, 'OPERADOR')",
            "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES"
            " (910, 910, 'Ativa', '33000167000101', 1), (912, 912, 'Inativa', '60701190000104', 0),"
            " (913, 913, 'Favorecida', '07526557000100', 1)",
            "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES"
            " (10, 'Fornecedor Ativo', 'A', 910), (11, 'Fornecedor Inativo', 'I', NULL),"
            " (12, 'Fornecedor de Entidade Inativa', 'A', 912), (13, 'Favorecido', 'A', 913)",
            "INSERT INTO vorna_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
            " id_entidade_favorecido, codigo_banco, agencia, conta, ativa) VALUES (77, 910, 913, 237, '1', "
            "'2', 1)",
            "INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, codigo_empresa_local_tit_pagar,"
            " altera_titulo_pagar, qtde_aprovacao_financeira) VALUES (901, 1, 2, 1, 1), (902, 2, 2, 0, 1)",
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar,"
            " permite_excluir_ocorrencia, permite_excluir_distrib_fin, alterar_distribuicao) VALUES"
            " (901, 'Operador', 'OPERADOR', 1, 1, 1, 1)",
            "INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', "
            "'D')",
            "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES (3101, "
            "'Insumos', 1),"
            " (3102, 'Embalagens', 1)",
            "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (10, 'Abate')",
            "INSERT INTO vorna_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
            "(10, 901)",
            "INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES"
            " (3101, 1, 10), (3102, 1, 10)",
            "UPDATE vorna.config_vorna SET ativa_log_auditoria = 0, aprovacao_pagamento = 1, moeda_nacional "
            "= 1,"
            " moeda_estrangeira1 = 2, utiliza_academico = 0",
        };
        // The literals hold accented text in UTF-8, so they are converted as such.
        for (const char *s : sql)
            testdb::Exec(QString::fromUtf8(s));
    }

    // Empties only the tables that tests fill themselves. Grants, employees and suppliers from the
    // seed are left as they are.
    static void Limpa() {
        for (const char *t :
             {"vorna_fin.titulo_pagar", "vorna_fin.custo_titulo_pagar", "vorna_fin.historico_ocorrencia",
              "vorna_fin.titulo_pagar_anexos", "vorna_fin.titulo_pagar_aprovacao",
              "vorna_mat.vencimentos_nota", "vorna_mat.nota_entrada", "vorna.log_vorna",
              "vorna_fin.ocorrencia_pagar", "vorna_fin.ocorrencia_logistica",
              "vorna_fin.ocorrencia_pagar_usuario", "vorna_fis.parametro_contabil"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Brings back the two settings tests may alter; the audit test, for one, ends with the
        // first of them null.
        testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0, aprovacao_pagamento = 1");
    }

    // A stored title of supplier 10, company 1, kind DUP.
    static void Titulo(qlonglong chave, const QString &numero, const char *valor, const QString &origem = "D",
                       const QString &extra = {}) {
        // Dates are relative to the database's current_date, so a stored title is issued today and
        // due in 30 days whenever the test runs. Note the order of the bound values: origem is $3
        // and valor is $4, the reverse of the parameters.
        testdb::Exec(
            "INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
            "codigo_empresa_local,"
            " codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao,"
            " data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, desconto,"
            " tipo_desconto, abatimento, usuario_criacao, situacao_aprovacao)"
            " VALUES ($1, 1, 1, 10, $2, 901, $3, current_date, current_date + 30, current_date + 30, $4, 1, "
            "0,"
            " 0, 0, 'P', 0, 'OPERADOR', 'N')",
            {chave, numero, origem, QString::fromLatin1(valor)});
        // A second statement, so extra can override any column set above. It is joined in as SQL
        // text, which lets callers pass expressions such as "data_vencimento = current_date - 3".
        if (!extra.isEmpty())
            testdb::Exec("UPDATE vorna_fin.titulo_pagar SET " + extra + " WHERE sequencial_titulo_pagar = $1",
                         {chave});
    }

    // Every title of the permitted companies (all three status boxes).
    void AbreTodos() {
        // The boxes only set the filter; the click on B_Pesquisa runs the search. Search text left
        // by an earlier step is not cleared.
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
        lista->B_Pesquisa->Click();
    }
    void Vai(qlonglong chave) {
        // ASSERT_TRUE leaves only this helper when the key is not in the list. The failure is
        // recorded, but the calling test goes on with whatever row is current.
        ASSERT_TRUE(lista->Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", chave)) << chave;
    }
    static int Conta(const QString &sql, const QVariantList &v = {}) {
        // A null result, or text that is no number, comes out as 0.
        return testdb::Scalar(sql, v).toInt();
    }

    std::unique_ptr<ui::ScriptedDialogs> dlg;
    // Owned by the fixture although it is a plain pointer: it is created without an owner and
    // released with Free in TearDown.
    TF_Titulo_Pagar *lista = nullptr;
    TF_Titulo_Pagar_Detalhe *detalhe = nullptr;
};

} // namespace titulostest
