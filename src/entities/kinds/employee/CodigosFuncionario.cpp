/*
 * Works out the codes and keys of a staff row: its own code, its registration number, the ids
 * behind the codes typed on screen, and whether another entity already holds its numeric
 * reference. The row's code comes first, because one registration mode simply repeats it. Null
 * input has a defined meaning in the registration and reference queries, and the message builder
 * reads a null reference the same way as the search does.
 */
#include "entities/kinds/employee/CodigosFuncionario.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace funcionario {

QVariant CodigoNovaLinha(data::TDatabase *db, const QVariant &idEntidade) {
    // Only the presence of a result matters: an invalid value means that no row came back. Entity
    // 500 without staff rows gets code 500; once it has one, the next row draws from the sequence.
    const bool temLinhas =
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 LIMIT 1"),
                          {idEntidade})
            .isValid();
    return temLinhas ? QVariant(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_ENTIDADE"))))
                     : idEntidade;
}

QVariant ProximoRegistro(data::TDatabase *db, const QString &modo, const QVariant &empresa,
                         const QVariant &codigo) {
    // The code must already be settled here, since it is returned unchanged as the registration
    // number.
    if (modo.trimmed() == QLatin1String("E")) return codigo;
    // With no matching row MAX is null and the result is 1; with a highest of 41 it is 42. The
    // cast gives the parameter a type even when it is null, the case that lets rows of every
    // company through.
    if (modo.trimmed() == QLatin1String("R"))
        return db->ExecuteScalar(
            QStringLiteral("SELECT COALESCE(MAX(CODIGO_RE), 0) + 1 FROM VORNA_RH.FUNCIONARIO "
                           "WHERE $1::numeric IS NULL OR CODIGO_EMPRESA = $1"),
            {empresa});
    return qint64(ProximoSequencial(QStringLiteral("VORNA_RH.SQ_CODIGO_RE")));
}

void IdsDosCodigos(data::TDataSet *d) {
    // Each entry pairs two fields of the dataset (id to fill, code to read) with the table, key
    // column and code column to search. The three nationality entries share one table.
    const struct {
        const char *id, *codigo, *tabela, *chave, *coluna;
    } codigos[] = {
        {"ID_OCORRENCIA_SEFIP", "CODIGO_OCORRENCIA_SEFIP", "VORNA_RH.OCORRENCIA_SEFIP", "ID_OCORRENCIA_SEFIP",
         "CODIGO_OCORRENCIA_SEFIP"},
        {"ID_FPAS", "CODIGO_FPAS", "VORNA_RH.FPAS", "ID_FPAS", "CODIGO_FPAS"},
        {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "VORNA_RH.ESTADO_CIVIL", "ID_ESTADO_CIVIL",
         "CODIGO_ESTADO_CIVIL"},
        {"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "VORNA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_PAI", "CODIGO_NACIONALIDADE_PAI", "VORNA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_MAE", "CODIGO_NACIONALIDADE_MAE", "VORNA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_COR_RACA", "CODIGO_COR_RACA", "VORNA_RH.COR_RACA", "ID_COR_RACA", "CODIGO_COR_RACA"},
        {"ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", "VORNA_RH.VINCULO_EMPREGATICIO",
         "ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO"},
        {"ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "VORNA_RH.GRAU_INSTRUCAO", "ID_GRAU_INSTRUCAO",
         "CODIGO_GRAU_INSTRUCAO"},
    };
    for (const auto &k : codigos) {
        const QString texto = d->FieldByName(QLatin1String(k.codigo)).AsString().trimmed();
        const QVariant id = texto.isEmpty() ? QVariant()
                                            : BuscaCampo(QLatin1String(k.tabela), QLatin1String(k.chave),
                                                         QLatin1String(k.coluna), QString(), texto);
        // Clearing matters as much as setting: without it, an emptied or unknown code would leave
        // the key of the previous one in the row.
        if (id.isNull())
            d->FieldByName(QLatin1String(k.id)).Clear();
        else
            d->FieldByName(QLatin1String(k.id)).SetValue(id);
    }
}

QVariant DonoDaReferencia(data::TDatabase *db, const QVariant &referencia, const QVariant &idEntidade) {
    // An empty reference matches rows holding 0 or null. Rows of the same entity are left out, so
    // they may share a number, and the ordering makes the lowest code the one reported.
    return db->ExecuteScalar(
        QStringLiteral("SELECT CODIGO_FUNCIONARIO || ' - ' || NOME FROM VORNA_RH.FUNCIONARIO WHERE "
                       "COALESCE(REFERENCIA_NUMERICA, 0) = $1 AND ID_ENTIDADE <> $2 ORDER BY "
                       "CODIGO_FUNCIONARIO LIMIT 1"),
        {referencia.isNull() ? QVariant(qint64(0)) : referencia, idEntidade});
}

QString MensagemReferenciaOcupada(const QVariant &referencia, const QVariant &dono) {
    // Null is shown as "0", the value the search compared with.
    return QStringLiteral("A Referência Numérica ") +
           (referencia.isNull() ? QStringLiteral("0") : referencia.toString()) +
           QStringLiteral(" ,  já está cadastrada para o funcionário: ") + dono.toString() + QLatin1Char('!');
}

} // namespace funcionario
