/*
 * Gives the supplier's dialogs a single way to write rows: saves and deletes are handed to the
 * shared entidade routines, while the dialog base supplies its query and its savepoint name. A
 * delete runs under that name with a suffix of its own.
 */
#include "entities/kinds/supplier/GravacaoDialogo.h"

#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/forms/C_BaseComum.h"

namespace fornecedor {

void GravaLinha(data::TQuery *q, const QString &savepoint) {
    entidade::GravaLinha(q, savepoint);
}

void ExcluiLinha(data::TQuery *q, const QString &savepoint) {
    entidade::ExcluiLinha(q, savepoint);
}

void AplicaComVinculo(data::TQuery *q, const QString &savepoint, qint64 idEntidade, double idTipoEntidade) {
    data::TDatabase *db = q->Database();
    entidade::EmSavepoint(db, savepoint, [&] {
        q->ApplyUpdates();
        entidade::GaranteVinculoTipo(db, idEntidade, idTipoEntidade);
    });
}

QString MensagemDeGravacao(const std::exception &e, const std::vector<std::pair<QString, QString>> &mensagens,
                           const QString &outra) {
    const auto *de = dynamic_cast<const data::Exception *>(&e);
    const QString texto = de ? de->Message() : QString::fromUtf8(e.what());
    // The pairs are tried in order and the first match wins, so a constraint name contained in a
    // longer one has to come after it.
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
    // With the savepoint "x" the delete runs under "x_exclui".
    fornecedor::ExcluiLinha(Query, savepoint_ + QStringLiteral("_exclui"));
}
