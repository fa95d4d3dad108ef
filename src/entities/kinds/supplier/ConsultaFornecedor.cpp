// The purchase approval's supplier record: the supplier screen on an entity
// screen prepared for the supplier, both read-only; nothing is written, and
// the transaction the entity screen opened for the view is ended with it.
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/DialogoFornecimento.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "frame/U_Rotinas_Interface.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

using namespace ui;

bool fornecedor::MostraSomenteLeitura(TComponent *, qint64 chave) {
    data::TDatabase *db = fornecedor::Banco();
    const QVariant id = db->ExecuteScalar(
        QStringLiteral("SELECT ID_ENTIDADE FROM VORNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = $1 AND "
                       "ID_ENTIDADE IS NOT NULL"),
        {chave});
    if (!id.isValid() || id.isNull()) return false;
    const bool havia = db->InTransaction();
    TF_Entidade2_Detalhe *anterior = F_Entidade2_Detalhe;
    auto *entidade = CreateForm<TF_Entidade2_Detalhe>(Application);
    auto termina = [&] {
        entidade->Free();
        F_Entidade2_Detalhe = anterior;
        if (!havia && db->InTransaction()) db->Rollback();
    };
    try {
        entidade->PreparaDetalhe(id.toLongLong(), false);
        auto *f = CreateForm<TF_Entidade2_Fornecedor>(Application);
        f->SomenteLeitura = true;
        HabilitaControles(f, false);
        f->B_Sair->SetEnabled(true);
        entidade::MostraELibera(f);
    } catch (...) {
        termina();
        throw;
    }
    termina();
    return true;
}

namespace {
const bool registrado = aprovacao::RegistraConsultaFornecedor(fornecedor::MostraSomenteLeitura);
} // namespace
