// The employee screen opened on the entity the entity record holds open, as
// the user reaches it, with the lookups, companies and settings a save reads;
// the dialogs it shows are answered by `dialogo`. The library runs as the
// demo user (an administrator of the users' rights) or as `usuario`.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"

#include <libpq-fe.h>

namespace funcionarioteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

class Funcionario : public entidadeteste::EntidadeFixture {
protected:
    QString usuario = QStringLiteral("operador");

    void SetUp() override {
        entidadeteste::Semeia();
        for (const char *sql : {
                 "DELETE FROM vorna_rh.funcionario_empresa",
                 "DELETE FROM vorna_rh.funcionario_subordinado",
                 "DELETE FROM vorna_rh.funcao",
                 "DELETE FROM vorna_fis.seguradora",
                 "DELETE FROM vorna_ven.parametros",
                 "DELETE FROM vorna_fis.conta_contabil",
                 "DELETE FROM vorna_fis.empresa WHERE codigo_empresa IN (1, 2)",
                 "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), "
                 "(2, 'EMPRESA DOIS')",
                 "INSERT INTO vorna_rh.funcao VALUES (10, 'Motorista'), (20, 'Magarefe')",
                 "INSERT INTO vorna_fis.seguradora VALUES (1, 'SEGURADORA CERRADO')",
                 "UPDATE vorna.config_vorna SET codigo_re_funcionario = 'R', codigo_funcao_motorista = 10, "
                 "utiliza_folha_pagamento = 1",
                 "DELETE FROM vorna.parametro_log",
             })
            testdb::Exec(QString::fromUtf8(sql));
        host = testdb::Connect(usuario);
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(9001, false);
    }
    void TearDown() override {
        entidade->Free();
        dm->Free();
        PQfinish(host);
    }
    // Opens the screen on the entity (registration number and company 0:
    // every row), lets `trabalha` act as the user and closes it dropping what
    // was not saved.
    void Abre(const std::function<void(TF_Entidade2_Funcionario *)> &trabalha, double re = 0,
              double empresa = 0) {
        F_Entidade2_Funcionario = CreateForm<TF_Entidade2_Funcionario>(nullptr);
        TF_Entidade2_Funcionario *f = F_Entidade2_Funcionario;
        if (re || empresa) f->AbreQuery(9001, re, empresa);
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            if (basecomum_EmEdicao(f)) f->qryFuncionario->Cancel();
            Fecha(f);
        };
        f->ShowModal();
        dlg.OnModal = nullptr;
        f->Free();
    }
    static bool basecomum_EmEdicao(TF_Entidade2_Funcionario *f) {
        const auto s = f->qryFuncionario->State();
        return s == data::TDataSetState::dsEdit || s == data::TDataSetState::dsInsert;
    }
    static void Novo(TF_Entidade2_Funcionario *f, int empresa = 1) {
        if (!basecomum_EmEdicao(f)) f->qryFuncionario->Insert();
        f->qryFuncionario->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        f->dbeEmpresaExit(nullptr);
    }
    // Brings a page to the front as a click on its tab does.
    static void MostraAba(TTabSheet *aba) {
        TPageControl *pc = aba->PageControl();
        pc->SetActivePage(aba);
        if (pc->OnChange) pc->OnChange(pc);
    }
    static void Poe(TF_Entidade2_Funcionario *f, const char *campo, const QVariant &v) {
        f->qryFuncionario->FieldByName(QLatin1String(campo)).SetValue(v);
    }
    // An employee row of another entity (9002), open, in company 1.
    static void OutraLinha(qint64 codigo, const char *extra = "", const char *valores = "") {
        testdb::Exec(
            QStringLiteral("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                           "codigo_empresa, codigo_re, situacao%1) VALUES ($1, 'JOSE INATIVO', 9002, 'PR', "
                           "1, $2, 'A'%2)")
                .arg(QString::fromUtf8(extra), QString::fromUtf8(valores)),
            {codigo, codigo});
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    std::function<void(TCustomForm *)> dialogo;
    ScriptedDialogs dlg;
};

} // namespace funcionarioteste
