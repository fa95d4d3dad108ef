/*
 * Builds the lookup dialogs' SQL as a list of lines and edits it by looking for marker lines. The
 * wrapping functions put the caller's query in a subquery, so a criterion can be added without
 * parsing that query. ExpressaoColuna and Predicado supply the two sides of a comparison, and
 * AplicaPesquisa puts the finished condition between the markers. The functions keep no state
 * between calls.
 */
#include "frame/forms/C_PesquisaSql.h"

#include "frame/forms/C_OrdenacaoTitulo.h"

namespace pesquisa {

using ordenacao::kMarcaOrderBy;
using ordenacao::kMarcaWhere;

QStringList EnvolveConsulta(const QString &sql) {
    // the server wants a name for a subquery
    return {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") X"), kMarcaWhere, kMarcaOrderBy};
}

QStringList EnvolveConsulta5(const QString &sql, const QString &campoOrdem) {
    QStringList r = EnvolveConsulta(sql);
    // The sort goes after the ORDER BY marker, outside the stretch AplicaPesquisa replaces, so it
    // survives each new search.
    if (!campoOrdem.trimmed().isEmpty())
        r << QStringLiteral("ORDER BY ") + ordenacao::CampoEntreAspas(campoOrdem.trimmed());
    return r;
}

QStringList EnvolveConsultaReport(const QString &sql) {
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), kMarcaWhere, kMarcaOrderBy};
}

QStringList Operadores2() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

// The order is part of the interface: the dialogs turn DefaultOperator into a position in this
// list, counted from 1, so moving an entry changes what callers get.
QStringList Operadores5() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// For "Iniciado", " ab " and pPesquisa1 the text is "LIKE :pPesquisa1 " and the value "ab%". As
// the value travels as a parameter, quotes typed in it cannot break the statement.
PredicadoLigado Predicado(const QString &operador, const QString &valor, const QString &parametro) {
    const QString v = valor.trimmed();
    const QString marca = QLatin1Char(':') + parametro + QLatin1Char(' ');
    if (operador == QLatin1String("Contendo")) return {QStringLiteral("LIKE ") + marca, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + marca, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + marca, QLatin1Char('%') + v};
    static const QStringList comparacoes = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    const QString op = comparacoes.contains(operador.trimmed()) ? operador.trimmed() : QStringLiteral("=");
    return {op + QLatin1Char(' ') + marca, v};
}

QString ExpressaoColuna(const QString &campo, Caixa caixa, bool texto, const QString &operador) {
    QString q = ordenacao::CampoEntreAspas(campo);
    const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                      operador == QLatin1String("Finalizado");
    // Upper on a numeric COD gives Upper(CAST("COD" AS VARCHAR)). With Identico and a plain
    // comparison the column keeps its type, so 10 still sorts above 9.
    if (!texto && (caixa != Caixa::Identico || like))
        q = QStringLiteral("CAST(") + q + QStringLiteral(" AS VARCHAR)");
    switch (caixa) {
    case Caixa::Maiusculas:
        return QStringLiteral("Upper(") + q + QLatin1Char(')');
    case Caixa::Minusculas:
        return QStringLiteral("Lower(") + q + QLatin1Char(')');
    default:
        return q;
    }
}

// Needs the same caixa as ExpressaoColuna; otherwise only one side of the comparison changes case.
QString ValorNaCaixa(const QString &valor, Caixa caixa) {
    switch (caixa) {
    case Caixa::Maiusculas:
        return valor.toUpper();
    case Caixa::Minusculas:
        return valor.toLower();
    default:
        return valor;
    }
}

// Searches from the end because the caller's own query may contain the markers too, and the outer
// ones come last.
static int UltimaLinhaCom(const QStringList &linhas, const QString &marca) {
    for (int i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca)) return i;
    return -1;
}

QStringList AplicaPesquisa(const QStringList &linhas, const QString &condicao) {
    QStringList r = linhas;
    int w = UltimaLinhaCom(r, kMarcaWhere);
    const int o = UltimaLinhaCom(r, kMarcaOrderBy);
    if (w < 0) // no filter marker: the criterion goes just before the sort
        w = o >= 0 ? o : int(r.size());
    else if (o > w)
        r.erase(r.begin() + w, r.begin() + o);
    r.insert(w, kMarcaWhere);
    r.insert(w + 1, condicao);
    return r;
}

// Starts with AND, so it can only follow a condition already there. A row with null in the column
// matches neither test and shows up only when the result is empty.
QString CondicaoAtivo(const QString &colunaAtivo, bool ativos, bool inativos) {
    if (ativos && !inativos) return QStringLiteral(" AND ") + colunaAtivo + QStringLiteral(" = 1 ");
    if (inativos && !ativos) return QStringLiteral(" AND ") + colunaAtivo + QStringLiteral(" = 0 ");
    return {};
}

// For " ab " modo 2 gives "AB%" and modo 3 "%AB"; any other modo searches anywhere, "%AB%".
QString PalavraPesquisa(const QString &texto, int modo) {
    const QString t = texto.toUpper().trimmed();
    switch (modo) {
    case 2:
        return t + QLatin1Char('%');
    case 3:
        return QLatin1Char('%') + t;
    default:
        return QLatin1Char('%') + t + QLatin1Char('%');
    }
}

} // namespace pesquisa
