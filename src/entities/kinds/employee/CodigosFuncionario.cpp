#include "entities/kinds/employee/CodigosFuncionario.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace funcionario {

QVariant CodigoNovaLinha(data::TDatabase *db, const QVariant &idEntidade) {
    const bool temLinhas =
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 LIMIT 1"),
                          {idEntidade})
            .isValid();
    return temLinhas ? QVariant(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_ENTIDADE"))))
                     : idEntidade;
}

QVariant ProximoRegistro(data::TDatabase *db, const QString &modo, const QVariant &empresa,
                         const QVariant &codigo) {
    if (modo.trimmed() == QLatin1String("E")) return codigo;
    if (modo.trimmed() == QLatin1String("R"))
        return db->ExecuteScalar(
            QStringLiteral("SELECT COALESCE(MAX(CODIGO_RE), 0) + 1 FROM VORNA_RH.FUNCIONARIO "
                           "WHERE $1::numeric IS NULL OR CODIGO_EMPRESA = $1"),
            {empresa});
    return qint64(ProximoSequencial(QStringLiteral("VORNA_RH.SQ_CODIGO_RE")));
}

} // namespace funcionario
