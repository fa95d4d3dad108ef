// The third party screen opened on an entity the entity record holds open, as
// the user reaches it: 9001 a firm, 9003 a natural person registered as a
// vehicle owner; the companies, the functions, an insurer and the settings a
// save reads. The dialogs it shows are answered by `dialogo`.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/kinds/thirdparty/U_Entidade2_Terceiro.h"

#include <libpq-fe.h>

namespace terceiroteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

class TelaTerceiro : public entidadeteste::EntidadeFixture {
protected:
    qint64 idEntidade = 9001;

    void SetUp() override {
        entidadeteste::Semeia();
        for (const char *sql : {
                 "DELETE FROM vorna_rh.funcionario_empresa",
                 "DELETE FROM vorna_rh.funcionario_arquivo",
                 "DELETE FROM vorna_fis.historico_bloqueio_transporte",
                 "DELETE FROM vorna_fro.proprietario",
                 "DELETE FROM vorna_rh.funcao",
                 "DELETE FROM vorna_fis.seguradora",
                 "DELETE FROM vorna_ven.parametros",
                 "DELETE FROM vorna_fis.empresa WHERE codigo_empresa IN (1, 2)",
                 "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), "
                 "(2, 'EMPRESA DOIS')",
                 "INSERT INTO vorna_rh.funcao VALUES (10, 'Motorista'), (20, 'Magarefe')",
                 "INSERT INTO vorna_fis.seguradora VALUES (1, 'SEGURADORA CERRADO')",
                 "UPDATE vorna.config_vorna SET codigo_re_funcionario = 'R', codigo_funcao_motorista = 10, "
                 "utiliza_folha_pagamento = 0",
                 "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
                 "endereco, numero, bairro, cidade, uf, cep, rg_inscricao, ativa, data_cadastro, usuario, "
                 "data_nascimento) VALUES (9003, 9003, 'F', '111.444.777-35', 'PEDRO DONO DE CAMINHAO', "
                 "'RUA BARÃO DE MELGAÇO', '30', 'CENTRO', 'Cuiabá', 'MT', '78005-100', '1234567', 1, "
                 "DATE '2026-12-01', 'OPERADOR', DATE '1980-05-02')",
                 "INSERT INTO vorna_fro.proprietario (id_proprietario, cnpj_cpf, nome) VALUES (1, "
                 "'111.444.777-35', 'PEDRO DONO DE CAMINHAO')",
                 "DELETE FROM vorna.parametro_log",
             })
            testdb::Exec(QString::fromUtf8(sql));
        host = testdb::Connect(QStringLiteral("operador"));
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(idEntidade, false);
    }
    void TearDown() override {
        entidade->Free();
        dm->Free();
        PQfinish(host);
    }
    // Holds entity `id` open in the entity record instead.
    void Entidade(qint64 id) {
        idEntidade = id;
        entidade->PreparaDetalhe(id, false);
    }
    // Opens the screen, lets `trabalha` act as the user and closes it as the
    // window's close box does (a pending change is dropped first unless
    // `pergunta` lets the close question run).
    void Abre(const std::function<void(TF_Entidade2_Terceiro *)> &trabalha, bool pergunta = false) {
        F_Entidade2_Terceiro = CreateForm<TF_Entidade2_Terceiro>(nullptr);
        TF_Entidade2_Terceiro *f = F_Entidade2_Terceiro;
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            if (!pergunta && f->Editando()) f->qryFuncionario->Cancel();
            Fecha(f);
        };
        f->ShowModal();
        dlg.OnModal = nullptr;
        f->Free();
    }
    // A new third party row in the company, its exit steps run.
    static void Novo(TF_Entidade2_Terceiro *f, int empresa = 1) {
        if (!f->Editando()) f->qryFuncionario->Insert();
        f->qryFuncionario->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        f->dbeEmpresaExit(nullptr);
    }
    static void Poe(TF_Entidade2_Terceiro *f, const char *campo, const QVariant &v) {
        f->qryFuncionario->FieldByName(QLatin1String(campo)).SetValue(v);
    }
    // A staff row of entity `entidade`.
    static void Linha(qint64 codigo, qint64 entidade, const char *tipo, int empresa, const char *situacao,
                      const QVariant &referencia = QVariant()) {
        testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
                     "codigo_re, situacao, referencia_numerica) VALUES ($1, 'OUTRA PESSOA', $2, $3, $4, $1, $5, $6)",
                     {codigo, entidade, QString::fromLatin1(tipo), empresa, QString::fromLatin1(situacao),
                      referencia});
    }
    // The entity's third party kind link (the screen shows a row only with it).
    static void Vinculo(qint64 entidade) {
        testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                     "nextval('vorna_ven.sq_relacionamento_entidade'), $1, id_tipo_entidade FROM "
                     "vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 10",
                     {entidade});
    }
    static int Vinculos(qint64 entidade) {
        return Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t ON "
                     "t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = $1 AND t.codigo_tipo_entidade = 10",
                     {entidade});
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    std::function<void(TCustomForm *)> dialogo;
    ScriptedDialogs dlg;
};

} // namespace terceiroteste
