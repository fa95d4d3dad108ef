// The query texts the filter dialogs build. What the user types never becomes
// SQL text: field names are taken only from the query's own columns (quoted
// as the exact column name), operators from fixed lists, and every value goes
// to the database as a bound parameter. The free criterion memo of
// TF_FiltroGlobal is read with a small grammar (field, operator, literal,
// AND/OR/NOT, parentheses) and turned into such a statement.
#pragma once

#include "platform/data/Data.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <vector>

namespace filtro {

// How a value for a column is read: by the column's kind in the query.
enum class ClasseCampo { Texto, Data, Numero, Outro };
ClasseCampo ClasseDoTipo(data::TFieldType tipo);

struct Campo {
    QString nome; // as the driver reports it
    ClasseCampo classe = ClasseCampo::Texto;
};

// One bound value the filter adds to the statement.
struct Parametro {
    QString nome;
    data::TFieldType tipo = data::TFieldType::ftString;
    QVariant valor;
};

// A criterion that cannot be used; the message says why (Portuguese).
class ErroFiltro : public std::runtime_error {
public:
    explicit ErroFiltro(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Message() const { return mensagem_; }

private:
    QString mensagem_;
};

// The column of `campos` named `nome` (case ignored, surrounding double
// quotes dropped), or null.
const Campo *AchaCampo(const QList<Campo> &campos, const QString &nome);

// The columns of a dataset, each with its kind.
QList<Campo> CamposDe(data::TDataSet *ds);
// The query's parameters now (name, data type, value), in their order.
std::vector<Parametro> ParametrosDe(data::TQuery *q);
// Gives each entry's type and value to the query's parameter of that name
// (case ignored); entries the query has no parameter for are passed over.
void PoeParametros(data::TQuery *q, const std::vector<Parametro> &ps);

// A fresh parameter name "<prefixo>N" that none of `ocupados` has (case ignored).
QString NovoNomeParametro(const QString &prefixo, int &contador, const QStringList &ocupados);

// The memo criterion, read with the grammar and written with bound values.
struct CriterioTraduzido {
    QString sql;
    std::vector<Parametro> parametros;
};
CriterioTraduzido TraduzCriterio(const QString &criterio, const QList<Campo> &campos,
                                 const QStringList &parametrosOcupados,
                                 const QString &prefixo = QStringLiteral("pFiltro"));

// ---- TF_FiltroGlobal

// A value typed in an operator button's input box, as the memo shows it: a
// text column between single quotes (inner quotes doubled), a date column as
// TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'), any other as typed. `ok` is false for
// a date column and a value that is not a date.
QString FormataValor(ClasseCampo classe, const QString &valor, bool *ok);
// The piece the comparison buttons append: " \"campo\" op valor".
QString Expressao(const QString &campo, const QString &operador, const QString &valorFormatado);
// The piece the like buttons append (opcao 1 starts with, 2 contains, 3 ends with).
QString ExpressaoLike(const QString &campo, int opcao, const QString &valor);
// The piece "Período" appends.
QString ExpressaoPeriodo(const QString &campo, const QString &inicio, const QString &fim);

// Lists of field names kept as comma text between two uses of the dialog.
QStringList LeCommaText(const QString &texto);
QString EscreveCommaText(const QStringList &itens);

// The sort of the chosen sort fields (items "campo" or "campo desc").
QString ClausulaOrdem(const QStringList &itens, const QList<Campo> &campos);

struct ComandoFiltro {
    QString teste;                     // returns no row; proves the criterion
    QString resultado;                 // the new query text
    std::vector<Parametro> parametros; // values of the criterion's parameters
};
// The OK step's texts: the unfiltered query wrapped as a subquery, the
// criterion (memo joined with the extra condition) and the sort. The extra
// condition is the program's own text and goes in as written.
ComandoFiltro MontaComandoFiltro(const QString &sqlMaintable, const QString &memo,
                                 const QString &condicaoExtra, const QStringList &ordem,
                                 const QList<Campo> &campos, const QStringList &parametrosOcupados);

// ---- TF_FiltroGlobal2

struct LinhaCriterio {
    QString conector, campo, operador, valor1, valor2;
};

// The operators of the criteria grid, in the combo's (sorted) order.
const QStringList &Operadores2();

struct ComandoFiltro2 {
    QStringList teste;  // the new lines with the condition that returns no row
    QStringList linhas; // the new query text
    std::vector<Parametro> parametros;
};
// Rewrites what follows the last "/* Clausula WHERE */" line, keeping the
// part from the last "/* Clausula ORDER BY */" line. A field that is not a
// column of the query, an unknown operator or a value that does not read as a
// number for a numeric column raise ErroFiltro("Erro no Critério de Seleção!");
// a bad date raises it with the date message.
ComandoFiltro2 ReescreveFiltro2(const QStringList &linhasQuery, const QList<LinhaCriterio> &criterios,
                                const QList<Campo> &campos, const QStringList &parametrosOcupados);

inline const QString kErroCriterio2 = QStringLiteral("Erro no Critério de Seleção!");
inline const QString kDataInvalida2 = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
inline const QString kDataInvalida = QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");

} // namespace filtro
