/*
 * Reads the data of issued cheques and lays it out as fixed-width copy sheets. LeCopiasCheque runs
 * one query for the chosen movements and gathers its rows, one per title, into a CopiaCheque each;
 * ArquivoCopiasCheque turns that list into lines and then bytes. The agency code is not read by
 * the query, so it must be filled in between the two calls to appear on the sheets.
 */
#include "payments/CopiaCheque.h"

#include "frame/forms/Extenso.h"
#include "payments/ChequeMatricial.h"
#include "platform/data/Data.h"
#include "platform/print/MatrixPrinter.h"

#include <QHash>
#include <QStringList>

namespace {


// A negative count gives an empty string.
QString Brancos(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

data::Currency Dinheiro(const data::TField &f) {
    return f.AsCurrency();
}

} // namespace

// An empty list gives "{}", which matches no movement.
QString ListaChaves(const QList<qint64> &chaves) {
    QStringList t;
    for (qint64 c : chaves) t << QString::number(c);
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The result follows the order of the keys given; a key without a movement is left out, and a key
// given twice yields its cheque twice.
QList<CopiaCheque> LeCopiasCheque(const QList<qint64> &movimentos, qint64 codigoBanco) {
    if (movimentos.isEmpty()) return {};
    data::TQuery q;
    // The amount in the session's temporary table work_cheque wins over the movement's own, and
    // that table must exist even if empty. The lateral part yields the titles paid or, for a "CHE"
    // movement without titles, its commitment. Being a LEFT JOIN, it also keeps a cheque with
    // neither, with the X columns null.
    q.SetSQLText(QStringLiteral(R"(SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.DATA, M.DOCUMENTO, M.NOMINAL,
       coalesce(W.VALOR, M.VALOR) AS VALOR_CHEQUE, X.CODIGO_ESPECIE, X.NUMERO_TITULO, X.RAZAO_SOCIAL,
       X.VALOR_LIQUIDO, X.NOME_BANCO
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  LEFT JOIN pg_temp.work_cheque W ON W.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN LATERAL (
       SELECT E.CODIGO_ESPECIE, rpad(coalesce(T.NUMERO_TITULO, ''), 10) AS NUMERO_TITULO,
              rpad(coalesce(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), ''), 40) AS RAZAO_SOCIAL,
              P.VALOR_LIQUIDO, B.NOME AS NOME_BANCO, P.SEQUENCIAL_PAGAMENTO_TITULO AS ORDEM
         FROM VORNA_FIN.PAGAMENTO_TITULO P
         JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
         LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
         LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
         LEFT JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
         LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
        WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
       UNION ALL
       SELECT '-', ' -        ', rpad(coalesce(G.DESCRICAO, ''), 38), M.VALOR,
              (SELECT B.NOME FROM VORNA_FIN.BANCO B WHERE B.CODIGO_BANCO = CAST(:BANCO AS NUMERIC)), 0
         FROM VORNA_GER.EMPENHO G
        WHERE G.CODIGO_EMPENHO = M.CODIGO_EMPENHO AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'
          AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P
                           WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)) X ON TRUE
 WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))
 ORDER BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, X.ORDEM)"));
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(movimentos));
    q.ParamByName(QStringLiteral("BANCO")).SetValue(codigoBanco);
    q.Open();
    QHash<qint64, CopiaCheque> porChave;
    for (; !q.Eof(); q.Next()) {
        const qint64 chave = q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
        CopiaCheque &c = porChave[chave];
        // A zero key marks an entry the hash has just created, so the cheque's own data is taken
        // from its first row only.
        if (c.movimento == 0) {
            c.movimento = chave;
            c.documento = q.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
            c.data = q.FieldByName(QStringLiteral("DATA")).AsDateTime().date();
            c.valor = Dinheiro(q.FieldByName(QStringLiteral("VALOR_CHEQUE")));
            c.nominal = q.FieldByName(QStringLiteral("NOMINAL")).AsString();
        }
        // Titles and commitments both give a text here, so null means the cheque has nothing to
        // list; it stays in the result without lines.
        if (q.FieldByName(QStringLiteral("NUMERO_TITULO")).IsNull()) continue;
        if (c.linhas.isEmpty()) c.nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
        c.linhas << LinhaCopiaCheque{q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(),
                                     q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                                     q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                                     Dinheiro(q.FieldByName(QStringLiteral("VALOR_LIQUIDO")))};
    }
    // The hash has no order of its own, so the list is rebuilt from the requested keys.
    QList<CopiaCheque> r;
    for (qint64 m : movimentos)
        if (porChave.contains(m)) r << porChave.value(m);
    return r;
}

// Positions are fixed columns and line counts, so adding or removing a line in one block moves all
// that follows on the paper. For 20 titles, the first sheet has 12 heading lines, 14 titles and 8
// closing lines, the second 13 heading lines, 6 titles and 15 blank ones: 34 each.
QByteArray ArquivoCopiasCheque(const QList<CopiaCheque> &copias, int primeira) {
    QStringList l;
    int copia = primeira - 1;
    for (const CopiaCheque &c : copias) {
        // Skipped before the count goes up, so a cheque without lines uses no copy number.
        if (c.linhas.isEmpty()) continue;
        ++copia;
        int folha = 1;
        const QString banco = Brancos(12) + c.nomeBanco.left(40);
        const QString agencia = Brancos(12) + c.agencia + Brancos(44) + c.data.toString(QStringLiteral("dd/MM/yyyy"));
        const QString nominal = Brancos(29) + c.nominal.left(45);
        const QString traco = Brancos(5) + QString(69, QLatin1Char('='));
        const QString palavras = ValorChequePorExtenso(c.valor.Cents());
        // The amount in words is cut at character 65, not at a word, and continues on the next
        // line.
        l << Brancos(46) + QStringLiteral("Copia: %1/%2").arg(copia).arg(folha) << banco << agencia << QString()
          << QString() << Brancos(8) + c.documento.rightJustified(10) + Brancos(30) + ValorChequeFigura(c.valor)
          << QString() << Brancos(7) + palavras.mid(0, 65) << Brancos(7) + palavras.mid(65, 100) << QString()
          << nominal << traco;
        const int t = int(c.linhas.size());
        int naFolha = 0;
        for (int i = 0; i < t; ++i) {
            // Breaks before the 15th title rather than after the 14th, so exactly 14 titles
            // produce no empty continuation.
            if (i > 0 && i % 14 == 0) {
                ++folha;
                naFolha = 0;
                for (int k = 0; k < 4; ++k) l << QString();
                l << QStringLiteral("       CONTINUA NA PROXIMA COPIA");
                for (int k = 0; k < 3; ++k) l << QString();
                l << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: %1/%2").arg(copia).arg(folha)
                  << banco << agencia;
                for (int k = 0; k < 8; ++k) l << QString();
                l << nominal << traco;
            }
            const LinhaCopiaCheque &x = c.linhas.at(i);
            // The number is already 10 characters wide, so justifying to 8 leaves it as it is. A
            // title's name was padded or cut to 40 by rpad, which keeps the amounts aligned.
            l << Brancos(3) + x.especie.rightJustified(5) + QLatin1Char(' ') + x.numero.rightJustified(8) +
                     QLatin1Char(' ') + x.razaoSocial + QLatin1Char(' ') +
                     ValorChequeFigura(x.valorLiquido).rightJustified(12);
            ++naFolha;
        }
        // Fills up the last sheet: 3 titles need 19 blank lines after the 12 heading lines. A
        // continuation has one heading line more, hence 21 instead of 22.
        const int vazias = t <= 14 ? 22 - t : 21 - naFolha;
        for (int k = 0; k < vazias; ++k) l << QString();
    }
    QByteArray r;
    // One byte per character keeps the columns in place, and the last line ends with CR LF too.
    for (const QString &linha : l) r += print::Windows1252(linha) + "\r\n";
    return r;
}
