/*
 * Turns facts the caller has already looked up into refusal texts, where an empty optional means
 * the value passes; nothing here reads the database. The letters made by the SQL expression are
 * the ones RecusaLayoutArquivo reads, so the two must change together.
 */
#include "entities/kinds/client/ExpedicaoCliente.h"

namespace cliente {

std::optional<QString> RecusaCodigoSif(const QString &codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return QStringLiteral("Atenção! É necessário informar o Código SIF.");
    // Plain range test, so digits of other scripts are refused too; " 123 " passes on its trimmed
    // copy, "12 3" does not.
    for (const QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return QStringLiteral("Atenção! O Código SIF deve conter apenas números.");
    return std::nullopt;
}

std::optional<QString> RecusaLayoutEtiqueta(const QString &texto, bool existe, const QVariant &ativo) {
    if (!existe) return QStringLiteral("Layout (") + texto + QStringLiteral(") inexistente! Por favor, verifique!");
    if (ativo.isNull() || ativo.toInt() == 0)
        return QStringLiteral("O Layout (") + texto + QStringLiteral(") encontra-se inativo! Por favor, verifique! ");
    return std::nullopt;
}

QString SituacaoLayoutArquivoSql(const QString &alias) {
    // A null flag counts as 0. ATIVO is tested first, so a layout failing both tests gives 'A'.
    return QStringLiteral("CASE WHEN COALESCE(%1.ATIVO, 0) <> 1 THEN 'A' WHEN COALESCE(%1.EXPEDICAO, 0) <> 1 THEN 'B' "
                          "ELSE ' ' END")
        .arg(alias);
}

std::optional<QString> RecusaLayoutArquivo(bool existe, QChar situacao) {
    if (!existe) return QStringLiteral("O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!");
    const QString cadastro = QStringLiteral("!  Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!");
    if (situacao == QLatin1Char('A')) return QStringLiteral("O Layout Arquivo escolhido não está Ativo") + cadastro;
    if (situacao == QLatin1Char('B'))
        return QStringLiteral("O Layout Arquivo escolhido não é do Tipo \"Expedição\"") + cadastro;
    return std::nullopt;
}

} // namespace cliente
