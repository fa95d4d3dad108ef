// The supplier screen opened on the entity the entity record holds open, as
// the user reaches it; the dialogs it shows are answered by `dialogo`.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"

namespace fornecedorteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

class Fornecedor : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        EntidadeFixture::SetUp();
        testdb::Exec("DELETE FROM vorna_mat.historico_bloqueio_fornecedor");
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') ON CONFLICT "
                     "DO NOTHING");
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(9001, false);
        entidade->situacao = "A";
    }
    void TearDown() override {
        entidade->Free();
        EntidadeFixture::TearDown();
    }
    // Opens the supplier screen on the entity, lets `trabalha` act as the user
    // and closes it dropping what was not saved.
    void Abre(const std::function<void(TF_Entidade2_Fornecedor *)> &trabalha, bool somenteLeitura = false) {
        auto *f = CreateForm<TF_Entidade2_Fornecedor>(nullptr);
        f->SomenteLeitura = somenteLeitura;
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            if (basecomum_EmEdicao(f)) f->qryFornecedor->Cancel();
            Fecha(f);
        };
        f->ShowModal();
        dlg.OnModal = nullptr;
        f->Free();
    }
    static bool basecomum_EmEdicao(TF_Entidade2_Fornecedor *f) {
        const auto s = f->qryFornecedor->State();
        return s == data::TDataSetState::dsEdit || s == data::TDataSetState::dsInsert;
    }
    static void Novo(TF_Entidade2_Fornecedor *f) {
        if (f->qryFornecedor->IsEmpty())
            f->qryFornecedor->Insert();
        else
            f->qryFornecedor->Edit();
    }
    // Commits what the entity record's transaction holds.
    void Confirma() {
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Commit();
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    // works on the dialogs the supplier screen shows
    std::function<void(TCustomForm *)> dialogo;
    ScriptedDialogs dlg;
};

} // namespace fornecedorteste
