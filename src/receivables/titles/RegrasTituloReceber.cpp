/*
 * Gathers the rules of the receivable title record and its list: charges, save checks, instalment
 * numbers, search criteria, sorting, CSV export and field locks. Nothing here runs a query; the
 * search functions hand back region names, an operator and values for the caller to apply to its
 * SQL. Search fields are known by their position, which ties together the captions, the parameter
 * names, the value types and the region numbers. Field locks are built in layers, where a later
 * rule overwrites an earlier one.
 */
#include "receivables/titles/RegrasTituloReceber.h"

#include "frame/forms/C_PesquisaSql.h"
#include "payables/titles/RegrasTituloPagar.h"

namespace receber {

namespace {

bool MetodoC(const QString &metodo) {
    return metodo.trimmed().toUpper() == QLatin1String("METODO_C");
}

// An invalid date gives an empty string.
QString Data(const QDate &d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// "####0.00": two decimals, a comma, no thousands separator.
QString Valor0(Currency v) {
    return titulos::FormataValor(v).remove(QLatin1Char('.'));
}

} // namespace

// ---------------------------------------------------------------- late charge and fine

Encargos EncargosCobranca(Currency valor, Currency mora, Currency multa, const QString &calculoMora,
                          const QString &calculoMulta, Currency moraAtual, Currency multaAtual) {
    // Starts from the title's present amounts, unlocked. A zero figure in the collection kind
    // therefore leaves that amount as it is and still open to editing; any other figure replaces
    // it and locks it.
    Encargos e{moraAtual, multaAtual, false, false};
    if (!mora.IsZero()) {
        e.moraDiaria = MetodoC(calculoMora) ? mora : titulos::Percentual(valor, mora);
        e.moraBloqueada = true;
    }
    if (!multa.IsZero()) {
        e.multa = MetodoC(calculoMulta) ? titulos::Percentual(valor, multa) : multa;
        e.multaBloqueada = true;
    }
    return e;
}

// ---------------------------------------------------------------- save checks

bool EmissaoNaJanela(const QDate &emissao, const QDate &hoje, int dias) {
    // Both ends are included: with 5 days and today the 10th, the 5th to the 10th pass. Zero days
    // leaves just today, and an empty date fails.
    return emissao.isValid() && emissao >= hoje.addDays(-dias) && emissao <= hoje;
}

// Works out the first day as EmissaoNaJanela does, so the text and the check must change together.
QString MensagemJanelaEmissao(const QDate &hoje, int dias) {
    return QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre ") + Data(hoje.addDays(-dias)) +
           QStringLiteral(" e ") + Data(hoje);
}

bool ExcedeAdiantamento(Currency valor, Currency pagamentos, Currency outrosRessarcimentos, Currency adiantamento) {
    // The sum is rounded once, after adding, and both sides are compared at the cent. Reaching the
    // advance exactly is allowed: 60 + 30 + 10 against 100 passes, while one cent more exceeds it.
    return (valor + pagamentos + outrosRessarcimentos).Redonda(2) > adiantamento.Redonda(2);
}

// This title's value is shown added to the other reimbursements, with the payments apart; the two
// figures together are what ExcedeAdiantamento compares.
QString MensagemAdiantamento(const QDate &dataAdiantamento, Currency valor, Currency pagamentos,
                             Currency outrosRessarcimentos, Currency adiantamento) {
    return QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ") + Data(dataAdiantamento) +
           QStringLiteral(".A somatória dos ressarcimentos: ") + Valor0(valor + outrosRessarcimentos) +
           QStringLiteral(" com valor compensado :") + Valor0(pagamentos) +
           QStringLiteral(", ultrapassa o valor do adiantamento:") + Valor0(adiantamento) +
           QStringLiteral(". Por Favor, verifique!");
}

// ---------------------------------------------------------------- approval

QString DescricaoSituacaoAprovacao(const QString &situacao) {
    // An empty or unknown situation falls through to "Aprovado", so a new code needs its own line
    // here.
    const QString s = situacao.trimmed().toUpper();
    if (s == QLatin1String("P")) return QStringLiteral("Pendente");
    if (s == QLatin1String("N")) return QStringLiteral("Aguardando Aprovação");
    if (s == QLatin1String("R")) return QStringLiteral("Reprovado");
    return QStringLiteral("Aprovado");
}

// ---------------------------------------------------------------- instalments

NumeroParcela DivideNumeroParcela(const QString &numero, const QString &separador) {
    // One character at most, so replacing separators keeps the length of the text, and positions
    // found in `f` are also valid in `numero`.
    const QString s = separador.isEmpty() ? QStringLiteral("/") : separador.left(1);
    QString f = numero;
    // Slashes and dashes both end up as the configured separator, so either may be typed.
    f.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('-'), s);
    // positions from 1, 0 when absent, as the split is described
    const int primeiro = f.indexOf(s) + 1;
    // With "123-2/4" and separator "/", `f` is "123/2/4": the separators are at 4 and 6, the part
    // runs from 5 to 5, the prefix is "123" and the counter 2 + 1 = 3. With no second separator
    // `fim` is -1 and the part runs to the end.
    const int inicio = primeiro + 1;
    const int segundo = primeiro > 0 ? f.indexOf(s, primeiro) + 1 : 0;
    const int fim = segundo - 1;
    NumeroParcela r;
    r.prefixo = inicio - 2 > 0 ? numero.left(inicio - 2) : QString();
    // Without any separator the whole text is the part and the prefix is empty, so "123" gives
    // counter 124.
    QString parte = (primeiro == 0) ? f : (fim < inicio ? f.mid(inicio - 1) : f.mid(inicio - 1, fim - inicio + 1));
    parte = parte.trimmed();
    // "123/" has an empty part, read as instalment 1, so the next counter is 2.
    if (parte.isEmpty()) parte = QStringLiteral("1");
    bool ok = false;
    const qint64 n = parte.toLongLong(&ok);
    // Text that is not a number starts the count at 1.
    r.contador = ok && n >= 0 ? n + 1 : 1;
    return r;
}

// ---------------------------------------------------------------- list search

const QStringList CamposPesquisa = {
    QStringLiteral("Numero Titulo"),
    QStringLiteral("Chave"),
    QStringLiteral("Codigo Especie"),
    QStringLiteral("Numero Titulo Banco"),
    QStringLiteral("Favorecido"),
    QStringLiteral("Nome Fantasia Cliente"),
    QStringLiteral("Nota Saida"),
    QStringLiteral("Data Emissao"),
    QStringLiteral("Data Vencimento"),
    QStringLiteral("Vencimento Original"),
    QStringLiteral("Data Baixa"),
    QStringLiteral("Valor"),
    QStringLiteral("Agente"),
    QStringLiteral("Conta Contabil - Empenho"),
    QStringLiteral("Borderô"),
    QStringLiteral("Código Cliente"),
    QStringLiteral("Invoice"),
    QStringLiteral("No. Ordem Venda"),
    QStringLiteral("No. Referência Frigorífico"),
    QStringLiteral("No. Referência Cliente"),
    QStringLiteral("Boleto Gerado"),
    QStringLiteral("Data Vencimento (Período)"),
};

namespace {
// Same order as CamposPesquisa, one name per caption. Inserting a field in one list alone would
// bind values to the wrong parameter, and it would also shift the numbers in TipoCampoPesquisa,
// the two constants below and the CRITERIO regions.
const char *const kParametros[] = {
    "NUMERO_TITULO",   "CHAVE",          "CODIGO_ESPECIE",        "NUMERO_TITULO_BANCO",
    "FAVORECIDO",      "NOME_FANTASIA",  "NOTA_SAIDA",            "DATA_EMISSAO",
    "DATA_VENCIMENTO", "VENCIMENTO_ORIGINAL", "DATA_BAIXA",       "VALOR",
    "AGENTE",          "EMPENHO",        "BORDERO",               "CODIGO_CLIENTE",
    "INVOICE",         "ORDEM_VENDA",    "REFERENCIA_FRIGORIFICO", "REFERENCIA_CLIENTE",
    "GERADO",          "DATA_INICIAL",
};
constexpr int kCampoPeriodo = 21;
constexpr int kCampoBoleto = 20;
} // namespace

TipoCampo TipoCampoPesquisa(int i) {
    // Positions in CamposPesquisa. Text is the default, even for captions that sound numeric such
    // as "Codigo Especie", and for a position outside the list; callers check the range
    // themselves.
    switch (i) {
    case 1:
    case 6:
    case 11:
        return TipoCampo::Numero;
    case 14:
    case 17:
        return TipoCampo::NumeroOuZero;
    case 7:
    case 8:
    case 9:
    case 10:
        return TipoCampo::Data;
    case kCampoPeriodo:
        return TipoCampo::Periodo;
    default:
        return TipoCampo::Texto;
    }
}

QString ParametroCampo(int i) {
    // Keeps the index inside the array; the period is the last entry.
    if (i < 0 || i > kCampoPeriodo) return {};
    return QString::fromLatin1(kParametros[i]);
}

// Also the list MontaPesquisa checks the chosen operator against, so what is offered and what is
// accepted stay the same.
QStringList OperadoresCampo(int i) {
    if (TipoCampoPesquisa(i) == TipoCampo::Periodo) return {QStringLiteral("Entre")};
    QStringList comparacoes = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                               QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (TipoCampoPesquisa(i) != TipoCampo::Texto) return comparacoes;
    return pesquisa::Operadores2();
}

QString NormalizaSimNao(const QString &texto) {
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("sim")) return QStringLiteral("Sim");
    if (t == QStringLiteral("não") || t == QLatin1String("nao")) return QStringLiteral("Não");
    // Any other text goes back as typed, spaces included.
    return texto;
}

namespace {

// A number typed in the local form ("1.234,5") as exact text; false when it is none.
bool NumeroLocal(const QString &texto, QString &saida) {
    QString t = texto.trimmed();
    // Dots are removed as thousands separators before the comma becomes the decimal point, so
    // "1.234,5" is read as 1234.5. The order matters, since the new point would be removed too.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    Currency c;
    if (!Currency::TryParse(t, c)) return false;
    saida = c.ToText();
    return true;
}

} // namespace

// Builds the criteria in stages and returns as soon as nothing more applies. User and company
// regions are added before any return, so they restrict every kind of search. When `erro` is set,
// the region and operator are already in the result but their value is not, so the caller has to
// look at the error before using the rest.
Consulta MontaPesquisa(const Pesquisa &p) {
    Consulta c;
    if (p.restringeUsuario) c.regioes << QStringLiteral("CRITERIO-U");
    if (p.empresa != 0) c.regioes << QStringLiteral("CRITERIO-E");
    // A key identifies one title, so the situation filters and the typed search are left out, but
    // not the user and company regions.
    if (p.chave != 0) {
        c.regioes << QStringLiteral("CRITERIO-01");
        c.operadorSql = QStringLiteral("=");
        c.valores << qMakePair(QStringLiteral("CHAVE"), QVariant(p.chave));
        return c;
    }
    for (const QString &r : titulos::RegioesSituacao(p.aberto, p.liquidado, p.vencido))
        c.regioes << QStringLiteral("CRITERIO-") + r;

    const TipoCampo tipo = TipoCampoPesquisa(p.campo);
    if (tipo == TipoCampo::Periodo) {
        // The period has two dates and no operator or typed text, which is why it leaves before
        // the test for empty text.
        c.regioes << QStringLiteral("CRITERIO-21");
        c.valores << qMakePair(QStringLiteral("DATA_INICIAL"), QVariant(p.dataInicial))
                  << qMakePair(QStringLiteral("DATA_FINAL"), QVariant(p.dataFinal));
        return c;
    }
    // An empty text means no field criterion, and the situation filters still apply. The range
    // test matters because an unknown position counts as text and would otherwise reach the region
    // number below.
    if (p.texto.trimmed().isEmpty() || p.campo < 0 || p.campo > kCampoPeriodo) return c;

    QString texto = p.texto.trimmed();
    // The slip field is of the text type but has fixed answers, so it is normalised to "Sim" or
    // "Não" and the letter case setting is not applied.
    if (p.campo == kCampoBoleto) texto = NormalizaSimNao(texto);
    else if (tipo == TipoCampo::Texto) {
        texto = pesquisa::ValorNaCaixa(
            texto, p.caixa == Caixa::Maiusculas   ? pesquisa::Caixa::Maiusculas
                   : p.caixa == Caixa::Minusculas ? pesquisa::Caixa::Minusculas
                                                  : pesquisa::Caixa::Identico);
    }
    // the operator comes from the fixed list of the field (an unknown one compares with "=")
    const QString op = OperadoresCampo(p.campo).contains(p.operador) ? p.operador : QStringLiteral("=");
    const pesquisa::PredicadoLigado pred = pesquisa::Predicado(op, texto, ParametroCampo(p.campo));
    // Two digits with a leading zero: field 6 selects CRITERIO-06.
    c.regioes << QStringLiteral("CRITERIO-%1").arg(p.campo, 2, 10, QLatin1Char('0'));
    // The operator is the first word of the predicate's text, which need not be the one the user
    // chose.
    c.operadorSql = pred.texto.section(QLatin1Char(' '), 0, 0);

    QVariant valor = pred.valor;
    switch (tipo) {
    case TipoCampo::Numero:
    case TipoCampo::NumeroOuZero: {
        QString n;
        // Bound as text and not as a floating-point number, so the decimals stay as typed. Text
        // that is no number becomes 0 in fields 14 and 17 and an error in the others.
        if (NumeroLocal(pred.valor, n)) valor = n;
        else if (tipo == TipoCampo::NumeroOuZero) valor = QStringLiteral("0");
        else {
            c.erro = QStringLiteral("'%1' não é um número válido").arg(p.texto.trimmed());
            return c;
        }
        break;
    }
    case TipoCampo::Data: {
        // An impossible day such as 31/02 is refused here and does not reach the database.
        const QDate d = QDate::fromString(pred.valor, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            c.erro = QStringLiteral("'%1' não é uma data válida").arg(p.texto.trimmed());
            return c;
        }
        valor = d;
        break;
    }
    default:
        break;
    }
    c.valores << qMakePair(ParametroCampo(p.campo), valor);
    return c;
}

// Works as a whitelist: the name written is the one from the query's own columns, and a requested
// column that matches none is dropped. Asking for "valor" descending and "xyz" ascending where the
// query has "Valor" gives "VALOR DESC". When nothing matches the result is empty, which
// AplicaOrdenacao takes as no ordering.
QString OrdenacaoColunas(const QList<QPair<QString, bool>> &colunasAsc, const QStringList &colunasConsulta) {
    QStringList partes;
    for (const auto &[coluna, asc] : colunasAsc) {
        for (const QString &conhecida : colunasConsulta) {
            if (conhecida.compare(coluna.trimmed(), Qt::CaseInsensitive) != 0) continue;
            partes << conhecida.toUpper() + (asc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
            break;
        }
    }
    return partes.join(QLatin1Char(','));
}

QString AplicaOrdenacao(const QString &sql, const QString &ordenacao) {
    static const QString marca = QStringLiteral("/*ORDENACAO*/");
    QString t = sql;
    // A query with no marker loses everything from its last ORDER BY on, including a LIMIT after
    // it, so that clause must be the outer one and stand at the end.
    if (!t.contains(marca)) {
        const int i = t.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
        if (i >= 0) t.truncate(i);
        t += marca;
    }
    // With an empty ordering the marker stays, and being an SQL comment it does not affect the
    // query. Once replaced it is gone, and a later call on the result cuts the ORDER BY and marks
    // the place again.
    if (!ordenacao.isEmpty()) t.replace(marca, QStringLiteral(" ORDER BY ") + ordenacao);
    return t;
}

// ---------------------------------------------------------------- CSV

QString CampoCsv(const QString &campo) {
    // Quotes are added only where a comma, a quote or a line break would break the row: a"b
    // becomes "a""b".
    if (!campo.contains(QLatin1Char(',')) && !campo.contains(QLatin1Char('"')) &&
        !campo.contains(QLatin1Char('\n')) && !campo.contains(QLatin1Char('\r')))
        return campo;
    QString q = campo;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The titles set the order in which callers must pass the fields to LinhaCsv; as in its rows, the
// last comma is followed by a space.
QString CabecalhoCsv() {
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString LinhaCsv(const QStringList &campos) {
    QStringList q;
    for (const QString &c : campos)
        q << CampoCsv(c);
    // The separator before the last field differs from the others, which needs at least two
    // fields; a single one is returned alone and an empty list gives an empty line.
    if (q.size() < 2) return q.join(QString());
    const QString ultimo = q.takeLast();
    return q.join(QLatin1Char(',')) + QStringLiteral(", ") + ultimo;
}

QString NomeArquivoCsv(const QString &nome) {
    return nome.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? nome : nome + QStringLiteral(".csv");
}

QString ValorCsv(Currency v) {
    // 1.234,50 becomes 1234.50. With no comma left, CampoCsv does not quote the amount.
    return titulos::FormataValor(v).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace receber

namespace receber {

namespace {

using Travas = QMap<QString, Trava>;

// Overwrites what an earlier call set for the same field, so the order of calls decides the
// result.
void Poe(Travas &t, std::initializer_list<const char *> nomes, Trava e) {
    for (const char *n : nomes)
        t[QString::fromLatin1(n)] = e;
}

// The set of an approved (or billed) title: its identity and value locked.
void ConjuntoAprovado(Travas &t, const SituacaoTitulo &s) {
    Poe(t, {"numero", "agente", "cliente", "empenho", "objeto_custo", "datas", "valor"}, Trava::SomenteLeitura);
    Poe(t, {"banco"}, Trava::Editavel);
    Poe(t, {"indice"}, Trava::Desabilitado);
    Poe(t, {"empresa"}, s.replicacaoDados ? Trava::SomenteLeitura : Trava::Editavel);
    // Comes after the general locks because it may reopen some of them: for origin "F" with
    // integrated billing, client and agent become editable again along with the collection kind
    // and interest, so the missing kind can be filled in.
    if (s.especieCobrancaZero) {
        if (s.origem == QLatin1String("F") && s.faturamentoIntegrado)
            Poe(t, {"cliente", "agente", "especie_cobranca", "mora"}, Trava::Editavel);
        else
            Poe(t, {"mora", "especie_cobranca"}, Trava::SomenteLeitura);
    }
}

} // namespace

// The result names just the fields some rule decided; a field missing from the map has no lock set
// here. The first block gives the base set for a new title or by origin, and the rules after it
// override it one by one.
QMap<QString, Trava> TravasTitulo(const SituacaoTitulo &s) {
    Travas t;
    if (s.inserindo) {
        Poe(t, {"especie_cobranca", "banco", "multa", "mora", "desconto", "despesas", "empresa", "especie", "numero",
                "agente", "empenho", "objeto_custo", "valor", "indice", "datas", "cliente"},
            Trava::Editavel);
        // The client is locked again, since it was opened with the rest just above.
        if (s.adiantamentoDetalhe) Poe(t, {"cliente"}, Trava::SomenteLeitura);
    } else if (!s.consulta) {
        const Trava empresa = s.replicacaoDados ? Trava::SomenteLeitura : Trava::Editavel;
        if (s.origem == QLatin1String("F") || s.origem == QLatin1String("M")) {
            ConjuntoAprovado(t, s);
        } else if (s.origem == QLatin1String("P")) {
            Poe(t, {"especie", "numero", "agente", "empenho", "objeto_custo", "indice", "valor", "mora",
                    "especie_cobranca", "datas"},
                Trava::Editavel);
            Poe(t, {"cliente"}, Trava::SomenteLeitura);
            t[QStringLiteral("empresa")] = empresa;
        } else {
            // For the remaining origins the user's right to alter decides; the company follows
            // data replication instead.
            Poe(t, {"especie", "numero", "agente", "cliente", "empenho", "objeto_custo", "indice", "valor", "mora",
                    "especie_cobranca", "datas"},
                s.direitoAlterar ? Trava::Editavel : Trava::SomenteLeitura);
            t[QStringLiteral("empresa")] = empresa;
        }
    }
    // A consulted title gets an empty map, because neither block above ran for it.
    if (s.consulta) return t;
    // a title with receipts keeps its index
    if (s.historicoRecebimento && t.value(QStringLiteral("indice")) == Trava::Editavel)
        Poe(t, {"indice"}, Trava::Desabilitado);
    // instructions that changed the discount or the local company
    if (s.instrucaoDesconto) Poe(t, {"desconto"}, Trava::Desabilitado);
    // Set before the load manifest rule, whose lock on the local company has to win.
    Poe(t, {"local"}, s.instrucaoLocal ? Trava::Desabilitado : Trava::Editavel);
    // a title of a load manifest keeps its client, companies and origin
    if (s.romaneio) Poe(t, {"origem", "cliente", "local", "empresa"}, Trava::Desabilitado);
    // a manual title out of edition is approved or on its way
    if (s.manual && s.origem == QLatin1String("D") && !s.situacaoAprovacao.isEmpty() &&
        s.situacaoAprovacao != QLatin1String("P") && !s.inserindo)
        ConjuntoAprovado(t, s);
    // Stays last so that it overrides every earlier rule.
    if (s.consultaParametrosCobranca)
        Poe(t, {"numero", "especie", "cliente", "agente", "empenho", "objeto_custo", "especie_cobranca", "banco",
                "indice", "datas", "empresa", "local", "valor", "mora", "multa", "desconto", "despesas", "origem"},
            Trava::Desabilitado);
    return t;
}

// Finds the account by its number in the company or in the one it is a branch of. The ORDER BY
// gives 0 to the company's own account and 1 to the other, so with LIMIT 1 the parent's is used
// only when the company has none. POSSUI_OBJETO_CUSTO is a count and OBJETO_CUSTO the lowest code,
// which identifies the cost object by itself only when the count is 1.
QStringList ConsultaContaContabil() {
    return {
        QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, C.TIPO_EMPENHO_FINANCEIRO, C.POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("  PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS,"),
        QStringLiteral("  (SELECT COUNT(*) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O"),
        QStringLiteral("    WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("  (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O"),
        QStringLiteral("    WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS OBJETO_CUSTO"),
        QStringLiteral("  FROM VORNA_FIS.CONTA_CONTABIL C"),
        QStringLiteral(" WHERE C.CONTA = CAST(:EMPENHO AS varchar)"),
        QStringLiteral("   AND (C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR C.CODIGO_EMPRESA IN"),
        QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F"),
        QStringLiteral("          WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))"),
        QStringLiteral(" ORDER BY CASE WHEN C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) THEN 0 ELSE 1 END LIMIT 1")};
}

} // namespace receber
