// The query texts of the lookup dialogs: the caller's query wrapped between
// the filter and sort markers, and the search condition put between them.
#pragma once

#include <QString>
#include <QStringList>

namespace pesquisa {

// TF_PesquisaGlobal2: the caller's text as a subquery, followed by both markers.
QStringList EnvolveConsulta(const QString &sql);
// TF_PesquisaGlobal5: the same, sorted by `campoOrdem` when it is given.
QStringList EnvolveConsulta5(const QString &sql, const QString &campoOrdem);
// TF_PesquisaGlobal5Report.
QStringList EnvolveConsultaReport(const QString &sql);

// The operators of the search combos, in their order.
QStringList Operadores2(); // TF_PesquisaGlobal2
QStringList Operadores5(); // TF_PesquisaGlobal5 and TF_PesquisaGlobal5Report

// The comparison after the search column, the value going as the parameter
// `parametro`: the text ("LIKE :pPesquisa1 ", ending with a blank) and the
// value trimmed, with the operator's wildcards ("%ab%"). An operator outside
// the combo's list compares with "=".
struct PredicadoLigado {
    QString texto;
    QString valor;
};
PredicadoLigado Predicado(const QString &operador, const QString &valor, const QString &parametro);

enum class Caixa { Maiusculas, Minusculas, Identico };
// Upper("campo"), Lower("campo") or "campo". A column that is not `texto`
// (a number, a date) is read as text where the search needs text: inside the
// case functions and before a LIKE operator ("Contendo", "Iniciado",
// "Finalizado"); the server converts no number or date there by itself.
QString ExpressaoColuna(const QString &campo, Caixa caixa, bool texto = true, const QString &operador = {});
QString ValorNaCaixa(const QString &valor, Caixa caixa);

// Drops the former criterion (from the last WHERE marker up to the last ORDER
// BY marker) and puts the marker and `condicao` ("WHERE ...") in its place.
QStringList AplicaPesquisa(const QStringList &linhas, const QString &condicao);

// The last line of the active-rows search of TF_PesquisaGlobal5Report (the
// column already quoted); empty when both or neither situation is ticked.
QString CondicaoAtivo(const QString &colunaAtivo, bool ativos, bool inativos);

// TF_PesquisaGlobal: the :WordSearch value. modo 1 "Conteúdo", 2 "Iniciado
// por", 3 "Finalizado por".
QString PalavraPesquisa(const QString &texto, int modo);

} // namespace pesquisa
