/*
 * Turns a query text and a column name into a new text sorted by that column, by string work
 * alone. The rewrites quote the column through CampoEntreAspas, and the two that can toggle look
 * in the incoming text for the exact ascending sort they write themselves. That text is the only
 * memory of the last click, so the spacing and the ASC comment must stay the same where they are
 * written and where they are searched.
 */
#include "frame/forms/C_OrdenacaoTitulo.h"

namespace ordenacao {

QString CampoEntreAspas(const QString &campo) {
    QString c = campo;
    // Without the doubling, a quote in the name would end the identifier early: a"b becomes
    // "a""b".
    c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

QString TextoDasLinhas(const QStringList &linhas) {
    QString t;
    for (const QString &l : linhas) {
        t += l;
        t += QLatin1Char('\n');
    }
    return t;
}

QStringList LinhasDoTexto(const QString &texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one final break is dropped, so a text ending in two breaks keeps one empty last line.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    // Splitting an empty text would give one empty line instead of none.
    if (t.isEmpty()) return {};
    return t.split(QLatin1Char('\n'));
}

static int UltimaLinhaCom(const QStringList &linhas, const QString &marca) {
    for (int i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca)) return i;
    return -1;
}

QStringList OrdenaPorMarcas(const QStringList &linhas, const QString &campo, MarcaFiltro marca,
                            const QString &direcao) {
    QStringList r = linhas;
    // Looked up before the cut below, so a WHERE marker after the ORDER BY marker still counts.
    const bool tinhaWhere = r.join(QLatin1Char('\n')).contains(kMarcaWhere);
    int o = UltimaLinhaCom(r, kMarcaOrderBy);
    // a marker on the first line is taken as no marker at all
    const bool achou = o > 0;
    if (achou) r = r.mid(0, o);
    if ((marca == MarcaFiltro::SemOrderBy && !achou) ||
        (marca == MarcaFiltro::SemWhereNoTexto && !tinhaWhere))
        r << kMarcaWhere;
    r << kMarcaOrderBy;
    r << QStringLiteral("ORDER BY ") + CampoEntreAspas(campo) + direcao;
    return r;
}

QString OrdenaTextoInteiro(const QString &texto, const QString &campo, bool alterna) {
    const QString q = CampoEntreAspas(campo);
    const int p = texto.indexOf(kMarcaOrderBy);
    QString direcao;
    if (alterna) {
        direcao = texto.contains(QStringLiteral("ORDER BY ") + q + QStringLiteral(" ASC /* ORDER ASC */"))
                      ? QStringLiteral(" DESC /* ORDER DESC */")
                      : QStringLiteral(" ASC /* ORDER ASC */");
    }
    QString r;
    if (p >= 0) {
        r = texto.left(p);
    } else {
        r = QStringLiteral("SELECT * FROM (") + texto;
        // The break before the closing parenthesis keeps a line comment at the end of the text
        // from swallowing it.
        if (!r.endsWith(QLatin1Char('\n'))) r += QLatin1Char('\n');
        r += QStringLiteral(") X");
    }
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('\n'))) r += QLatin1Char('\n');
    r += kMarcaOrderBy + QLatin1Char('\n');
    r += QStringLiteral("ORDER BY ") + q + direcao + QLatin1Char('\n');
    return r;
}

// Copy of Pascal: no characters for a count below one.
static QString Copia(const QString &s, int inicio0, int n) {
    if (n <= 0 || inicio0 >= s.size()) return {};
    return s.mid(inicio0, n);
}

QString OrdenaPorClausulas(const QString &texto, const QString &campo) {
    const QString q = CampoEntreAspas(campo);
    QString corpo = texto;
    if (corpo.endsWith(QStringLiteral("\r\n")))
        corpo.chop(2);
    else if (corpo.endsWith(QLatin1Char('\n')))
        corpo.chop(1);
    const QString baixo = texto.toLower();
    const int w = baixo.indexOf(QStringLiteral("where"));
    const int o = baixo.indexOf(QStringLiteral("order by"));

    QString cabeca = texto, criterio, ordemAntiga;
    bool temCriterio = false;
    if (w >= 0 && o < 0) {
        criterio = Copia(corpo, w + 6, int(corpo.size()) - w - 6);
        cabeca = texto.left(w);
        temCriterio = true;
    } else if (w < 0 && o >= 0) {
        ordemAntiga = Copia(corpo, o + 9, int(corpo.size()) - o - 9);
        cabeca = texto.left(o);
    } else if (w >= 0 && o >= 0) {
        // The 6 skips "where" and one separator, the 9 below "order by" and one. In "select a from
        // t where b=1 order by c", w is 16 and o is 26, so four characters from 22 give "b=1 " and
        // the old sort is "c".
        criterio = Copia(corpo, w + 6, o - w - 6);
        ordemAntiga = Copia(corpo, o + 9, int(corpo.size()) - o - 9);
        cabeca = texto.left(w);
        temCriterio = true;
    }

    QString r = cabeca;
    if (temCriterio) r += QStringLiteral(" where ") + criterio.trimmed();
    const QString direcao =
        texto.contains(QStringLiteral(" order by ") + q + QStringLiteral(" ASC /* ORDER ASC */"))
            ? QStringLiteral(" DESC /* ORDER DESC */")
            : QStringLiteral(" ASC /* ORDER ASC */");
    // A sort written here carries its direction, so it never equals the bare quoted name and
    // repeated clicks alternate ASC and DESC.
    if (ordemAntiga.trimmed() != q) r += QStringLiteral(" order by ") + q + direcao;
    return r;
}

} // namespace ordenacao
