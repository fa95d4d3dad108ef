/*
 * Holds the client's commercial rules as data, SQL texts and small decisions; nothing here runs a
 * query or changes a record. CodigosComerciais describes each classification code,
 * CodigoComercialDe finds an entry by its column, and the two SQL builders shape their statements
 * from that entry. The callers bind the parameters, whose number depends on the entry's doItem.
 */
#include "entities/kinds/client/ComercialCliente.h"

namespace cliente {

const std::vector<CodigoComercial> &CodigosComerciais() {
    // Built once and kept for the whole run, so the pointers CodigoComercialDe returns stay valid.
    // The four flags are positional: porAtendimento, doItem, limpaCodigo, poeEmEdicao.
    // ID_CLIENTE_NIVEIS, for example, needs a service type but is not filtered by its items.
    static const std::vector<CodigoComercial> c = {
        {"ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "VORNA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", false,
         false, true, true, "Tamanho Cliente não Cadastrado!"},
        {"ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "VORNA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM",
         true, true, true, true, "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
        {"ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", "VORNA_FIN.CLIENTE_FUNCIONARIOS",
         "ID_CLIENTE_FUNCIONARIOS", true, true, true, true, "Funcionário Cliente não Cadastrado!"},
        {"ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", "VORNA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", false,
         false, false, true, "Publico Vendas não Cadastrado!"},
        {"ID_CLIENTE_NIVEIS", "NIVEL", "VORNA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", true, false, true, false,
         "Níveis Cliente não Cadastrado!"},
    };
    return c;
}

const CodigoComercial *CodigoComercialDe(const QString &campo) {
    for (const CodigoComercial &c : CodigosComerciais())
        if (campo.compare(QLatin1String(c.campo), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

namespace {
// The fragment relies on the outer query naming its table T. `campo` is the column on the item
// side and `chave` the one on the table side; `atendimento` is a parameter marker, not a value,
// because the two callers use different marker styles.
QString DoItem(const CodigoComercial &c, const QString &atendimento) {
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM VORNA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.%1 = T.%2 AND "
                          "I.ID_TIPO_ATENDIMENTO = %3)")
        .arg(QLatin1String(c.campo), QLatin1String(c.chave), atendimento);
}
} // namespace

QString SqlDescricaoComercial(const CodigoComercial &c) {
    QString s = QStringLiteral("SELECT T.DESCRICAO FROM %1 T WHERE T.%2 = $1")
                    .arg(QLatin1String(c.tabela), QLatin1String(c.chave));
    // $2 exists only when doItem is set, so ID_CLIENTE_NIVEIS takes one value even though it needs
    // a service type.
    if (c.doItem) s += DoItem(c, QStringLiteral("$2"));
    return s;
}

QString SqlListaComercial(const CodigoComercial &c) {
    // WHERE 1 = 1 lets the optional fragment, which starts with AND, be appended as it is.
    QString s = QStringLiteral("SELECT T.%1 AS \"Código\", T.DESCRICAO AS \"Descrição\" FROM %2 T WHERE 1 = 1")
                    .arg(QLatin1String(c.chave), QLatin1String(c.tabela));
    if (c.doItem) s += DoItem(c, QStringLiteral(":ID_TIPO_ATENDIMENTO"));
    return s + QStringLiteral(" ORDER BY 1");
}

QString AvisoSemTipoAtendimento() {
    return QStringLiteral("É Necessário Informar o Tipo de Atendimento!");
}

QString SqlBuscaCanalVendas() {
    // The service type is tested in the join and not in the WHERE, so a client type without a row
    // for it survives and falls back to its own channel. With 3 on the type and 5 on the service
    // row the result is 5; without that row it is 3; with neither, no row comes back.
    return QStringLiteral(
        "SELECT X.ID_CANAL_VENDAS, CV.DESCRICAO AS DESCRICAO_CANAL_VENDAS FROM (SELECT COALESCE(TCC.ID_CANAL_VENDAS, "
        "TC.ID_CANAL_VENDAS) AS ID_CANAL_VENDAS FROM VORNA_FIN.TIPO_CLIENTE TC LEFT JOIN VORNA_FIN.TIPO_CLIENTE_CANAL "
        "TCC ON TCC.SEQUENCIAL_TIPO_CLIENTE = TC.SEQUENCIAL_TIPO_CLIENTE AND TCC.ID_TIPO_ATENDIMENTO = "
        ":ID_TIPO_ATENDIMENTO WHERE TC.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE) X LEFT JOIN VORNA_VEN.CANAL_VENDAS "
        "CV ON CV.ID_CANAL_VENDAS = X.ID_CANAL_VENDAS WHERE X.ID_CANAL_VENDAS IS NOT NULL");
}

bool SubstituiTabelas(const QVariant &sequencialAnterior, const QVariant &sequencialAtual, bool utilizaPadrao) {
    // Comparing trimmed texts makes null equal to empty and the number 12 equal to "12 ", so a
    // mere difference of form is not taken for a change of type.
    auto texto = [](const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    return utilizaPadrao && texto(sequencialAnterior) != texto(sequencialAtual);
}

QString AvisoTabelaDoTipo(const QString &codigoTipo, const QString &descricaoTipo) {
    return QStringLiteral("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção "
                          "no Tipo de Cliente  ") +
           codigoTipo + QStringLiteral(" - ") + descricaoTipo;
}

QString AvisoSegundaTabelaPadrao() {
    return QStringLiteral("Atenção! Marque somente uma tabela de preço como padrão!");
}

std::optional<int> ConsumidorFinal(const QVariant &ajuste, qint64 atividades, qint64 revendas) {
    if (ajuste.isNull() || ajuste.toInt() != 1) return std::nullopt;
    // One resale activity is enough to give 0: 3 activities with no resale give 1, 3 with 1 resale
    // give 0. A client without activities also gets 0.
    return atividades > 0 && revendas == 0 ? 1 : 0;
}

} // namespace cliente
