// The client screen opened on an entity the entity record holds open, as the
// user reaches it: entity 9001 is a client already, 9003 a firm that is not
// yet one, 9002 an inactive person. The dialogs it shows are answered by
// `dialogo`.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

namespace clienteteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

// Puts the tables into a known state. Dependent rows are deleted before those they belong to, for
// example tipo_cadastro_usuario before tipo_cadastro, so keep that order when adding a table.
inline void SemeiaCliente() {
    for (const char *sql :
         {"DELETE FROM vorna_fin.especie_cobranca_cliente", "DELETE FROM vorna_fin.instrucao_cliente",
          "DELETE FROM vorna_fin.anexo_cliente", "DELETE FROM vorna_fin.local_entrega",
          "DELETE FROM vorna_fin.dependentes", "DELETE FROM vorna_fin.cliente_cnd",
          "DELETE FROM vorna_fin.cliente_fornecedor", "DELETE FROM vorna_fin.tipo_informacao_valor",
          "DELETE FROM vorna_fin.tipo_informacao", "DELETE FROM vorna_fin.motivo_ocorrencia_scpc_bv",
          "DELETE FROM vorna_fin.cliente_contato", "DELETE FROM vorna_ven.secao_comercial_cliente",
          "DELETE FROM vorna_fin.cliente_proprietario", "DELETE FROM vorna_fin.cliente_representante",
          "DELETE FROM vorna_fin.cidade_regiao", "DELETE FROM vorna_fin.tipo_cadastro_usuario",
          "DELETE FROM vorna_fin.cliente_documentos", "DELETE FROM vorna_fin.tipo_cadastro_documento",
          "DELETE FROM vorna_fin.tipo_cadastro", "DELETE FROM vorna_fin.situacao_cliente",
          "DELETE FROM vorna_fin.tipo_cliente", "DELETE FROM vorna_ven.parametros",
          "DELETE FROM vorna_ven.permissao_analise_credito", "DELETE FROM vorna_pdv.parametro_empresa",
          "DELETE FROM vorna_ven.conta_categoria", "DELETE FROM vorna_fis.conta_contabil_cliente",
          "DELETE FROM vorna_fis.conta_contabil"})
        testdb::Exec(QString::fromUtf8(sql));
    // Must come before the UPDATE of client 9001 further down, which would match no row, without
    // any error, if the client were not there yet.
    entidadeteste::Semeia();
    // Fixed values for switches that an earlier test may have changed; without a WHERE they apply
    // to the whole table.
    testdb::Exec("UPDATE vorna.config_vorna SET calculo_faturamento = NULL, total_itens_nota = 40,"
                 " controla_dependente = '0', cliente_fornecedor = '0', atualiza_consumidor_final = 1,"
                 " analise_credito_terceiros = 0");
    testdb::Exec("INSERT INTO vorna_fin.situacao_cliente VALUES (1, 1, 'ATIVO'), (2, 2, 'SUSPENSO')");
    testdb::Exec(
        "INSERT INTO vorna_fin.tipo_cadastro VALUES (1, 1, 'VAREJO', 0, 0), (2, 2, 'COM SÓCIOS', 1, 1),"
        " (3, 3, 'SÓ AGENTE', 0, 1)");
    testdb::Exec("INSERT INTO vorna_fin.tipo_cadastro_usuario VALUES (1, 'OPERADOR'), (2, 'OPERADOR'), (3, "
                 "'OPERADOR')");
    testdb::Exec(
        "INSERT INTO vorna_fin.tipo_cliente VALUES (1, 1, 'SUPERMERCADO'), (14, 14, 'ÓRGÃO PÚBLICO')");
    // The entity gets no row in cliente here, so a later count of 0 for 9003 means that no save
    // went through.
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
        "fantasia,"
        " endereco, numero, bairro, cidade, uf, cep, rg_inscricao, ativa, data_cadastro, usuario) VALUES"
        " (9003, 9003, 'J', '33.009.911/0025-06', 'CASA DE CARNES BETA', 'BETA', 'AV. GOIÁS', '900',"
        "  'SETOR CENTRAL', 'Goiânia', 'GO', '74003-010', 'ISENTO', 1, DATE '2026-12-01', 'OPERADOR')");
    // the client 9001 as the screen keeps it
    testdb::Exec("UPDATE vorna_fin.cliente SET tipo_pessoa = 'J', sequencial_situacao_cliente = 1,"
                 " cep = '78005-100', cep_cobranca = '78005-100', endereco = 'RUA BARÃO DE MELGAÇO'"
                 " WHERE codigo_cliente = 9001");
    // Comes last, so that the tests count their own log rows alone.
    testdb::Exec("DELETE FROM vorna.parametro_log");
}

// A test calls Abre, acts in its callback and then calls Confirma. The client screen lives for one
// Abre; the entity record stays until the next Prepara or TearDown, because Confirma commits on
// its connection.
class Cliente : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        SemeiaCliente();
        // Goes straight to DataBaseFixture, past any SetUp of EntidadeFixture: the entity seed has
        // already run inside SemeiaCliente.
        frametest::DataBaseFixture::SetUp();
    }
    void TearDown() override {
        if (entidade) entidade->Free();
        EntidadeFixture::TearDown();
    }
    void Prepara(qint64 idEntidade) {
        // One entity record is held at a time, so pointers taken from the previous one are invalid
        // after this.
        if (entidade) entidade->Free();
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(idEntidade, false);
        entidade->situacao = "A";
    }
    // Opens the client screen on the entity, lets `trabalha` act as the user
    // and closes it dropping what was not saved (when `cancela`).
    void Abre(qint64 idEntidade, const std::function<void(TF_Entidade2_Cliente *)> &trabalha,
              bool cancela = true) {
        Prepara(idEntidade);
        auto *f = CreateForm<TF_Entidade2_Cliente>(nullptr);
        // Runs inside ShowModal for each modal form: first for f, then, while trabalha is still
        // running, for the dialogs it opens, which go to dialogo. It has to be set before
        // ShowModal.
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            // Spares the closing an unsaved edit. With cancela false the closing meets that edit,
            // and fechou keeps the outcome.
            if (cancela && basecomum::EmEdicao(f->qryCliente.get())) f->qryCliente->Cancel();
            fechou = Fecha(f);
        };
        f->ShowModal();
        // The handler refers to f and trabalha, so it is cleared before f is freed.
        dlg.OnModal = nullptr;
        f->Free();
    }
    // The fields a save needs on top of the entity's copies.
    static void Preenche(TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
    }
    void Confirma() {
        // Needs an earlier Abre or Prepara, as entidade is null until then. Without an open
        // transaction it does nothing.
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Commit();
    }
    // Sales settings of the current company (column = 1).
    static void ParametroVenda(const char *coluna) {
        // A column name cannot be a bound value, so arg puts it in at each %1, while the company
        // is bound as $1. A second call with another column hits the conflict and sets that column
        // in the same row, keeping the first.
        testdb::Exec(
            QStringLiteral("INSERT INTO vorna_ven.parametros (codigo_empresa, %1) VALUES ($1, 1) ON CONFLICT"
                           " (codigo_empresa) DO UPDATE SET %1 = 1")
                .arg(QLatin1String(coluna)),
            {EmpresaAtual()});
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    // While empty, dialogs opened from the client screen get no action from Abre. Once set it
    // stays until replaced, even across several Abre calls.
    std::function<void(TCustomForm *)> dialogo;
    bool fechou = false;
    ScriptedDialogs dlg;
};

} // namespace clienteteste
