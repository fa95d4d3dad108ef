// Sorting a list by a grid title: the three ways the module rewrites the sort
// part of a query text. The text is rewritten and the query reopened on the
// database; rows are never sorted in memory. These are the text rewrites
// alone; the grid and dialog routines that call them open the query.
#pragma once

#include <QString>
#include <QStringList>

namespace ordenacao {

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A column name as the exact name of the query's column: between double
// quotes, a double quote inside it doubled.
QString CampoEntreAspas(const QString &campo);

// The whole text of a list of lines, each line ended by a line break.
QString TextoDasLinhas(const QStringList &linhas);
// The lines of a text; a final line break makes no empty last line.
QStringList LinhasDoTexto(const QString &texto);

// Which filter marker the marker-lines sort adds before its sort.
enum class MarcaFiltro {
    Nenhuma,        // lookup dialogs: their texts always carry both markers
    SemOrderBy,     // edit and consult bases: when no ORDER BY marker was found
    SemWhereNoTexto // browse bases: when the text has no WHERE marker anywhere
};

// A: marker lines. Cuts the text at the last "/* Clausula ORDER BY */" line
// (one on the first line counts as not found) and adds the marker and
// "ORDER BY" + the quoted field; `direcao` (" ASC"/" DESC") is appended when
// given.
QStringList OrdenaPorMarcas(const QStringList &linhas, const QString &campo, MarcaFiltro marca,
                            const QString &direcao = {});

// B: whole-text cut. Keeps the text before the first ORDER BY marker, or wraps
// the whole text as a subquery when it has none, then adds the marker and the
// sort. With `alterna` a second click on the same title sorts descending.
QString OrdenaTextoInteiro(const QString &texto, const QString &campo, bool alterna);

// C: clause split at the first "where" and the first "order by" of the text
// (plain text search, case ignored). A click on the field already sorted
// ascending sorts descending; when the old sort is exactly the quoted field,
// the new text has no sort.
QString OrdenaPorClausulas(const QString &texto, const QString &campo);

} // namespace ordenacao
