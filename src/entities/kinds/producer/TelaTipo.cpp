/*
 * Shared steps of the screens that edit one type's row of the entity open in F_Entidade2_Detalhe:
 * writing the row with its type link, locking the screen, and asking on close. PodeFechar takes
 * the writing step as a callback, and its result decides whether the screen may close.
 */
#include "entities/kinds/producer/TelaTipo.h"

#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

namespace pecuarista {

bool EntidadeAtiva() {
    // The order matters: the field is read only once the screen exists and its query is open.
    return F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active() &&
           F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
}

bool GravaLinhaDoTipo(data::TQuery *q, int codigoTipo, const QString &savepoint) {
    if (!F_Entidade2_Detalhe || !basecomum::EmEdicao(q)) return false;
    if (q->State() == data::TDataSetState::dsInsert) {
        entidade::TEntidade ent;
        F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    }
    const QVariant id = F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    // Set before Post, while the row is still in editing, so it carries the entity's current key.
    q->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    q->Post();
    try {
        // The row and its type link share one savepoint, so they stand or fall together; no commit
        // is issued here.
        entidade::EmSavepoint(db, savepoint, [&] {
            q->ApplyUpdates();
            entidade::GaranteVinculoTipo(db, id, F_Entidade2_Detalhe->IdTipo(codigoTipo));
        });
    } catch (const std::exception &x) {
        // Post has already ended editing, so the row is reopened before the error goes on, keeping
        // the typed values for another try.
        q->Edit();
        if (entidade::ErroDeBloqueio(x)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
            data::Abort();
        }
        throw;
    }
    // Reached only after both writes succeed; clearing the pending changes earlier would lose them
    // on a failure.
    q->CommitUpdates();
    return true;
}

void TravaTela(TDetailGridBase *tela) {
    HabilitaControles(tela, false);
    for (int i = 0; i < tela->ComponentCount(); ++i)
        if (auto *b = dynamic_cast<TSpeedButton *>(tela->Components(i))) b->SetEnabled(false);
    // Comes last, so the exit button works whatever the two passes above did to it.
    tela->B_Sair->SetEnabled(true);
}

bool PodeFechar(data::TQuery *q, bool editavel, const std::function<bool()> &grava) {
    if (!basecomum::EmEdicao(q)) return true;
    if (!editavel) {
        q->Cancel();
        return true;
    }
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return grava();
    case IDNO:
        q->Cancel();
        // Cancel drops only the open edit; changes posted but not yet applied have to be discarded
        // separately.
        if (q->UpdatesPending()) q->CancelUpdates();
        return true;
    // Cancel or a dismissed box keeps the screen open with the edit untouched.
    default:
        return false;
    }
}

} // namespace pecuarista
