// A kind screen opened on the entity the entity record holds open, as the
// user reaches it; the dialogs it shows are answered by `dialogo`.
#pragma once

#include "entities/core/EntidadeFixture.h"

#include <QTemporaryDir>

namespace entidadeteste {

using namespace ui;

class TelaTipo : public EntidadeFixture {
protected:
    void SetUp() override {
        EntidadeFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override {
        if (entidade) entidade->Free();
        EntidadeFixture::TearDown();
    }
    // The entity screen holding `id` open, as the kind screens read it.
    void Entidade(qint64 id) {
        if (entidade) entidade->Free();
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(id, false);
        entidade->situacao = "A";
    }
    // Opens the kind screen, lets `trabalha` act as the user and closes it as
    // the window's close box does (the close question is answered by what
    // `trabalha` scripted); `fechou` tells whether it closed.
    template <class Tela>
    void Abre(const std::function<void(Tela *)> &trabalha, bool *fechou = nullptr) {
        auto *f = CreateForm<Tela>(nullptr);
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            const bool fechado = Fecha(f);
            if (fechou) *fechou = fechado;
            if (!fechado) {
                // the question comes again: this time the row is dropped
                dlg.Answer(mrNo);
                f->SetModalResult(mrCancel);
            }
        };
        f->ShowModal();
        dlg.OnModal = nullptr;
        f->Free();
    }
    // Commits what the entity record's transaction holds.
    void Confirma() {
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Commit();
    }
    // Drops what the entity record's transaction holds.
    void Desfaz() {
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Rollback();
    }
    static bool basecomum_EmEdicao(const data::TDataSet *q) {
        const auto s = q->State();
        return s == data::TDataSetState::dsEdit || s == data::TDataSetState::dsInsert;
    }
    static int Vinculos(qint64 id, int codigoTipo) {
        return Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t "
                     "ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = $1 AND "
                     "t.codigo_tipo_entidade = $2",
                     {id, codigoTipo});
    }
    QString Arquivo(const QString &nome, const QByteArray &conteudo) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    std::function<void(TCustomForm *)> dialogo;
    ScriptedDialogs dlg;
    QTemporaryDir pasta;
};

} // namespace entidadeteste
