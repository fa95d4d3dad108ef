/*
 * Works out amounts, instalments and search terms for payable titles as free functions that touch
 * neither screen nor database. Money runs through exact Currency values and is rounded at the end
 * of a calculation: percentages and contract counts share one integer division, and FormataValor
 * also serves the apportionment check and its message. The instalment functions are independent of
 * one another, yet they take the same quantity, so a caller can pair numbers, dates and amounts by
 * index. The search functions hang on the order of the field list: a field's index gives its type,
 * and the type gives its operators.
 */
#include "payables/titles/RegrasTituloPagar.h"

#include <QRegularExpression>

namespace titulos {

namespace {

// n / d rounded half away from zero (d > 0).
qint64 DivideMeioAcima(__int128 n, __int128 d) {
    // The sign is taken off first because C++ division truncates toward zero and the remainder
    // would be negative. -5 / 2 becomes 5 / 2 = 2 remainder 1; 1 x 2 >= 2 raises it to 3, and the
    // sign gives -3.
    const bool negativo = n < 0;
    if (negativo) n = -n;
    __int128 q = n / d;
    if ((n % d) * 2 >= d) ++q;
    return qint64(negativo ? -q : q);
}

} // namespace

// 100.00 at 2.5 % is 1000000 x 25000 = 25000000000, which over 10^8 gives 250 cents. One operand
// is widened before the multiplication, since the product of two 64-bit values may not fit in 64
// bits.
Currency Percentual(Currency base, Currency percentual) {
    // base and percentage in ten-thousandths: base x pct / 100 in cents is
    // their product over 10^8
    return Currency::FromCents(DivideMeioAcima(__int128(base.Raw()) * percentual.Raw(), 100000000));
}

Currency ValorLiquido(const ValoresTitulo &v, const QDate &hoje) {
    // Leaves before the slip fee is added, so a written-off title gives exactly zero.
    if (v.baixado) return Currency();
    const Currency zero;
    // A zero or negative rebate counts as none. The flag also decides further down whether both
    // discounts may apply together.
    const bool comAbatimento = v.abatimento > zero;
    const Currency base = comAbatimento ? v.valor - v.abatimento : v.valor;

    // A due date on a weekend is paid on the Monday after without charges.
    QDate referencia = v.vencimentoOriginal;
    // Due Saturday and paid on the Monday two days later, the reference becomes that Monday and
    // nothing is late. On the Tuesday the reference stays on Saturday, so the late charge counts
    // three days.
    if (referencia.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday)
            referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday)
            referencia = referencia.addDays(1);
    }
    Currency multa, mora, juros, desconto, descontoDiario;
    // without a due date there is nothing late to charge
    if (referencia.isValid() && hoje > referencia) {
        // The fine is charged once, the late charge for each day after the reference date.
        if (v.multa > zero) multa = v.multa;
        if (v.moraDiaria > zero) mora = v.moraDiaria * referencia.daysTo(hoje);
    }
    // Added whether or not the title is late; just the fine and the late charge sit behind the
    // date test.
    if (v.valorJuros > zero) juros = v.valorJuros;
    // The discount still holds on its last day. A percentage is taken from the full amount, not
    // from the amount less the rebate.
    if (v.dataDesconto.isValid() && v.dataDesconto >= hoje && v.desconto > zero)
        desconto = v.descontoPercentual ? Percentual(v.valor, v.desconto) : v.desconto;
    // Counts the days left to the original due date, not to the date moved for the weekend. Ten
    // days early at 0.50 a day takes off 5.00.
    if (v.vencimentoOriginal.isValid() && v.vencimentoOriginal > hoje && v.descontoDiario > zero)
        descontoDiario = v.descontoDiario * hoje.daysTo(v.vencimentoOriginal);

    const Currency bruto = base + multa + mora + juros;
    Currency r;
    // Without a rebate both discounts come off. With one, the dated discount wins and the daily
    // discount is used just when the dated one is zero.
    if (!comAbatimento)
        r = bruto - desconto - descontoDiario;
    else if (desconto.IsZero())
        r = bruto - descontoDiario;
    else
        r = bruto - desconto;
    // The fee goes in after the discounts, so none of them reduces it, and the sum is rounded once
    // here.
    return (r + v.taxaBoleto).ArredondaMeioAcima(2);
}

// ---------------------------------------------------------------- instalments

QStringList NumerosParcelas(const QString &numero, int quantidade, bool contrato) {
    // This copy serves to find the separators. One character replaces one character, so the
    // positions found in it also fit the untouched number.
    QString n = numero;
    n.replace(QLatin1Char('/'), QLatin1Char('-'));
    const int s1 = n.indexOf(QLatin1Char('-'));
    // The second separator is the last one looked for: in 1234/1/3/X the suffix is 3/X.
    const int s2 = s1 < 0 ? -1 : n.indexOf(QLatin1Char('-'), s1 + 1);
    QString prefixo, parcela, sufixo;
    bool temSufixo = false;
    if (s1 < 0) {
        // Without a separator the whole number is read as the instalment and the prefix stays
        // empty.
        parcela = numero;
    } else {
        prefixo = numero.left(s1);
        if (s2 < 0) {
            parcela = numero.mid(s1 + 1);
        } else {
            parcela = numero.mid(s1 + 1, s2 - s1 - 1);
            sufixo = numero.mid(s2 + 1);
            temSufixo = true;
        }
    }
    // A number ending in its separator, such as 1234/, counts as instalment 1, so the next one is
    // 2.
    if (parcela.isEmpty()) parcela = QStringLiteral("1");
    bool inteiro = false;
    const qlonglong atual = parcela.toLongLong(&inteiro);
    qlonglong contador = inteiro ? atual + 1 : (contrato ? 2 : 1);
    QStringList r;
    for (int i = 0; i < quantidade; ++i, ++contador) {
        QString novo = prefixo + QLatin1Char('-') + QString::number(contador);
        if (temSufixo) novo += QLatin1Char('/') + sufixo;
        r << novo;
    }
    return r;
}

std::vector<QDate> VencimentosParcelas(const QDate &base, int quantidade, ModoPrazo modo, int diaFixo,
                                       int dias) {
    std::vector<QDate> r;
    QDate d = base;
    // A day of 0 or less means none was given.
    const int dia = diaFixo > 0 ? diaFixo : base.day();
    for (int i = 1; i <= quantidade; ++i) {
        switch (modo) {
        case ModoPrazo::DataFixa:
            break;
        case ModoPrazo::DiaFixo: {
            // Each month is counted from the base, not from the previous result, so a short month
            // does not pull down later ones: day 31 from 31 January gives the end of February and
            // then 31 March.
            const QDate mes = base.addMonths(i);
            d = QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
            break;
        }
        case ModoPrazo::ProjecaoDias:
            // Here d carries over from one pass to the next: 10 January with 30 days gives 9
            // February, then 30 days after that.
            d = d.addDays(dias);
            break;
        }
        r.push_back(d);
    }
    return r;
}

int QuantidadeParcelasContrato(Currency contrato, Currency valor) {
    if (valor <= Currency()) return 0;
    return int(DivideMeioAcima(contrato.Raw(), valor.Raw()));
}

std::vector<Currency> ValoresParcelasContrato(Currency contrato, Currency valor, int quantidade,
                                              bool &valida) {
    std::vector<Currency> r;
    valida = true;
    // The source title alone covers the contract; the result is empty and still valid, and back()
    // below is never reached on an empty list.
    if (quantidade - 1 <= 0) return r;
    for (int i = 1; i <= quantidade - 1; ++i)
        r.push_back(valor);
    // Contract 1000, amount 300, quantity 3: two instalments of 300, the last plus 1000 - 900 =
    // 400; with the source's 300 that makes 1000. With quantity 5 the last would be 300 - 500 =
    // -200, which is refused.
    r.back() += contrato - valor * quantidade;
    valida = r.back() > Currency();
    return r;
}

std::vector<Currency> CopiaCustos(const std::vector<Currency> &origem, Currency total) {
    std::vector<Currency> r = origem;
    if (r.empty()) return r;
    Currency soma;
    for (const Currency &c : r)
        soma += c;
    // Lines of 60 and 40 for a total of 120 become 60 and 60.
    if (soma <= total) {
        r.back() += total - soma;
        return r;
    }
    // The same lines for a total of 30 have 70 too much: the last gives 40 and falls to 0, the
    // first gives 30 and keeps 30. Emptied lines stay in the list, so indexes still match the
    // source lines.
    Currency excesso = soma - total;
    for (auto it = r.rbegin(); it != r.rend() && !excesso.IsZero(); ++it) {
        const Currency tira = std::min(*it, excesso);
        *it -= tira;
        excesso -= tira;
    }
    return r;
}

QString FormataValor(Currency v) {
    const qint64 c = v.ArredondaMeioAcima(2).Cents();
    // The sign is set aside so that quotient and remainder are both positive; -5 cents gives -0,05
    // although its whole part is 0.
    const qint64 a = c < 0 ? -c : c;
    QString inteiro = QString::number(a / 100);
    // Goes from right to left, so an inserted point does not shift the places still to come:
    // 1234567 becomes 1234.567, then 1.234.567.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (c < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

bool RateioConfere(Currency valorTitulo, Currency somaCustos) {
    return FormataValor(valorTitulo) == FormataValor(somaCustos);
}

QString MensagemRateio(Currency valorTitulo, Currency somaCustos) {
    return QStringLiteral("O total do rateio custo ( ") + FormataValor(somaCustos) +
           QStringLiteral(" ) não confere com o \nvalor do título ( ") + FormataValor(valorTitulo) +
           QStringLiteral(" ) !");
}

// ---------------------------------------------------------------- title fields

QString LimpaNumeroTitulo(const QString &numero) {
    static const QString pontos = QString::fromUtf8("$@^`~ª´º");
    static const struct {
        const char *de;
        char para;
    } vogais[] = {{"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
                  {"àáâãä", 'a'}, {"èéêë", 'e'}, {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'}};
    QString r = numero;
    // Replaces in place, one character for one, so the length never changes. Consonants such as ç
    // are in none of the sets and stay.
    for (QChar &ch : r) {
        if (pontos.contains(ch)) {
            ch = QLatin1Char('.');
            continue;
        }
        for (const auto &v : vogais)
            if (QString::fromUtf8(v.de).contains(ch)) ch = QLatin1Char(v.para);
    }
    return r;
}

// ---------------------------------------------------------------- list search

// The search fields as the list's combo shows them (index 0 to 13).
const QStringList CamposPesquisa = {QStringLiteral("Número Título"),
                                    QStringLiteral("Chave"),
                                    QStringLiteral("Espécie"),
                                    QStringLiteral("Número Título Banco"),
                                    QStringLiteral("Favorecido"),
                                    QStringLiteral("Nome Fantasia Fornecedor"),
                                    QStringLiteral("Data Emissão"),
                                    QStringLiteral("Data Vencimento"),
                                    QStringLiteral("Data Baixa"),
                                    QStringLiteral("Valor"),
                                    QStringLiteral("Código Fornecedor"),
                                    QStringLiteral("No. Ordem Venda"),
                                    QStringLiteral("No. Referência Frigorifico"),
                                    QStringLiteral("No. Referência Cliente")};

// Must stay in step with CamposPesquisa, entry by entry. Inserting or moving a field also shifts
// the indexes written into TipoCampoPesquisa.
const QStringList ParametrosPesquisa = {QStringLiteral("NUMERO_TITULO"),
                                        QStringLiteral("CHAVE"),
                                        QStringLiteral("CODIGO_ESPECIE"),
                                        QStringLiteral("NUMERO_TITULO_BANCO"),
                                        QStringLiteral("FAVORECIDO"),
                                        QStringLiteral("NOME_FANTASIA"),
                                        QStringLiteral("DATA_EMISSAO"),
                                        QStringLiteral("DATA_VENCIMENTO"),
                                        QStringLiteral("DATA_BAIXA"),
                                        QStringLiteral("VALOR"),
                                        QStringLiteral("CODIGO_FORNECEDOR"),
                                        QStringLiteral("NUMERO_ORDEM_VENDA"),
                                        QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"),
                                        QStringLiteral("NUMERO_REFERENCIA_CLIENTE")};

// 1 is the key, 9 the amount and 6 to 8 the dates. An index outside the list, such as -1 for no
// selection, counts as text.
TipoCampo TipoCampoPesquisa(int indice) {
    if (indice == 1 || indice == 9) return TipoCampo::Numero;
    if (indice >= 6 && indice <= 8) return TipoCampo::Data;
    return TipoCampo::Texto;
}

QStringList OperadoresCampo(int indiceCampo) {
    const QStringList comparacoes = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                     QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (TipoCampoPesquisa(indiceCampo) != TipoCampo::Texto) return comparacoes;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} +
           comparacoes;
}

QString OperadorSql(const QString &operador) {
    if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
        operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE");
    static const QStringList comparacoes = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // Comparison operators pass through unchanged once found in the list, so a caller can tell an
    // unknown text by the empty result.
    return comparacoes.contains(operador) ? operador : QString();
}

QString TextoPesquisa(const QString &texto, Caixa caixa, const QString &operador) {
    // Trimming comes before the wildcards, or typed blanks would end up inside them: " ab " with
    // Contendo in capitals gives %AB%.
    QString t = texto.trimmed();
    if (caixa == Caixa::Maiusculas)
        t = t.toUpper();
    else if (caixa == Caixa::Minusculas)
        t = t.toLower();
    if (operador == QLatin1String("Contendo"))
        t = QLatin1Char('%') + t + QLatin1Char('%');
    else if (operador == QLatin1String("Iniciado"))
        t += QLatin1Char('%');
    else if (operador == QLatin1String("Finalizado"))
        t.prepend(QLatin1Char('%'));
    return t;
}

QStringList RegioesSituacao(bool abertos, bool liquidados, bool vencidos) {
    if (abertos && !liquidados && !vencidos) return {QStringLiteral("A"), QStringLiteral("B")};
    if (abertos && liquidados && !vencidos) return {QStringLiteral("F")};
    if (abertos && !liquidados && vencidos) return {QStringLiteral("A")};
    if (!abertos && liquidados && !vencidos) return {QStringLiteral("D")};
    if (!abertos && liquidados && vencidos) return {QStringLiteral("C")};
    if (!abertos && !liquidados && vencidos) return {QStringLiteral("A"), QStringLiteral("C")};
    // Reached with no box ticked and with all three ticked; neither case switches a region on.
    return {};
}

} // namespace titulos
