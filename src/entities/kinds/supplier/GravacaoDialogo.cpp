#include "entities/kinds/supplier/GravacaoDialogo.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/forms/C_BaseComum.h"

namespace fornecedor {

void GravaLinha(data::TQuery *q, const QString &savepoint) {
    if (basecomum::EmEdicao(q)) q->Post();
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    try {
        entidade::EmSavepoint(db, savepoint, [&] { q->ApplyUpdates(); });
    } catch (...) {
        if (!basecomum::EmEdicao(q)) q->Edit();
        throw;
    }
    // what is committed here passed its checks, the supplier row with it
    db->Commit();
    q->CommitUpdates();
}

void ExcluiLinha(data::TQuery *q, const QString &savepoint) {
    if (basecomum::EmEdicao(q)) q->Post();
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    q->Delete();
    try {
        entidade::EmSavepoint(db, savepoint, [&] { q->ApplyUpdates(); });
    } catch (...) {
        q->CancelUpdates();
        throw;
    }
    db->Commit();
    q->CommitUpdates();
}

void AplicaComVinculo(data::TQuery *q, const QString &savepoint, qint64 idEntidade, double idTipoEntidade) {
    data::TDatabase *db = q->Database();
    entidade::EmSavepoint(db, savepoint, [&] {
        q->ApplyUpdates();
        if (!db->ExecuteScalar(
                   QStringLiteral("SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = $1 "
                                  "AND ID_TIPO_ENTIDADE = $2"),
                   {idEntidade, idTipoEntidade})
                 .isValid())
            db->Execute(
                QStringLiteral("INSERT INTO VORNA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, "
                               "ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
                               "(nextval('vorna_ven.sq_relacionamento_entidade'), $1, $2)"),
                {idEntidade, idTipoEntidade});
    });
}

QString MensagemDeGravacao(const std::exception &e, const std::vector<std::pair<QString, QString>> &mensagens,
                           const QString &outra) {
    const auto *de = dynamic_cast<const data::Exception *>(&e);
    const QString texto = de ? de->Message() : QString::fromUtf8(e.what());
    for (const auto &[restricao, mensagem] : mensagens)
        if (texto.contains(restricao, Qt::CaseInsensitive)) return mensagem;
    return outra.isEmpty() ? texto : outra;
}

} // namespace fornecedor

void TF_DialogoFornecedor::Grava() {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, savepoint_);
}

void TF_DialogoFornecedor::Exclui(data::TQuery *Query) {
    MainTable = Query;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    fornecedor::ExcluiLinha(Query, savepoint_ + QStringLiteral("_exclui"));
}
