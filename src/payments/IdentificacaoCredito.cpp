/*
 * Pays open titles out of a supplier's credit and undoes such payments. IdentificaTitulo finds the
 * title, has CalculaLinha work out its charges, checks the net amount against what
 * LeSituacaoCredito reports as pending, and only then writes. ExcluiIdentificacao takes a bill
 * away again. Both finish with AtualizaMarca inside the same transaction; a change to the links
 * without that call would leave the mark stale. Refusals go through Para, and the code after each
 * one counts on it not returning.
 */
#include "payments/IdentificacaoCredito.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"

using data::Currency;

namespace pagamentos {

namespace {

// The credit's mark: identified today by the user while the linked net
// amounts equal its value, pending otherwise.
void AtualizaMarca(data::TDatabase *db, qint64 idCredito) {
    // The sum has no GROUP BY, so it gives one row even for a credit without links, and coalesce
    // makes it 0. Each CASE has no ELSE: unequal amounts yield NULL, which clears an earlier mark.
    // With a value of 500.00, bills of 300.00 and 200.00 set date and user; with the 300.00 alone
    // both become NULL.
    db->Execute(QStringLiteral(
                    "UPDATE vorna_fin.credito_pagar c SET\n"
                    "  data_identificacao = CASE WHEN x.total = c.valor THEN CAST(vorna.data_servidor() AS DATE) END,\n"
                    "  usuario_identificacao = CASE WHEN x.total = c.valor THEN upper(current_user) END\n"
                    "  FROM (SELECT coalesce(sum(f.valor_liquido), 0) AS total\n"
                    "          FROM vorna_fin.credito_pagar_identificado i\n"
                    "          JOIN vorna_fin.pagamento_fatura f ON f.id_pagamento_fatura = i.id_pagamento_fatura\n"
                    "         WHERE i.id_credito_pagar = $1) x\n"
                    " WHERE c.id_credito_pagar = $1"),
                {idCredito});
}

} // namespace

// A credit of 1,000.00 with bills of 300.00 and 200.00 gives total 500.00 and pendente 500.00.
// identificado comes from the stored date, not from comparing the amounts, so it depends on
// AtualizaMarca having run.
SituacaoCredito LeSituacaoCredito(qint64 idCredito) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT C.VALOR, C.DATA_IDENTIFICACAO,\n"
        "       COALESCE((SELECT SUM(F.VALOR_LIQUIDO) FROM VORNA_FIN.CREDITO_PAGAR_IDENTIFICADO I\n"
        "                   JOIN VORNA_FIN.PAGAMENTO_FATURA F ON F.ID_PAGAMENTO_FATURA = I.ID_PAGAMENTO_FATURA\n"
        "                  WHERE I.ID_CREDITO_PAGAR = C.ID_CREDITO_PAGAR), 0) AS TOTAL\n"
        "  FROM VORNA_FIN.CREDITO_PAGAR C WHERE C.ID_CREDITO_PAGAR = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(idCredito);
    q.Open();
    SituacaoCredito s;
    // An unknown key gives the structure as built, not an error.
    if (q.IsEmpty()) return s;
    s.valor = Valor(q, "VALOR");
    s.total = Valor(q, "TOTAL");
    s.pendente = s.valor - s.total;
    s.identificado = !q.FieldByName(QStringLiteral("DATA_IDENTIFICACAO")).IsNull();
    return s;
}

// Works in two halves: up to the check of the accounts it reads and may refuse, then it writes the
// bill, its link and the mark together.
qint64 IdentificaTitulo(qint64 idCredito, CriterioCredito criterio, const QString &texto) {
    data::TDatabase *db = Banco();
    data::TQuery credito;
    credito.SetSQLText(QStringLiteral(
        "SELECT C.*, CAST(C.DATA AS DATE) AS DATA_BASE FROM VORNA_FIN.CREDITO_PAGAR C WHERE C.ID_CREDITO_PAGAR = :ID"));
    credito.ParamByName(QStringLiteral("ID")).SetValue(idCredito);
    credito.Open();
    if (credito.IsEmpty()) Para(QStringLiteral("Crédito %1 inexistente!").arg(idCredito), ui::mtError);
    // This date goes into the title's open value and the bill's data column; the days overdue and
    // CalculaLinha take Hoje() instead.
    const QDate dataCredito = credito.FieldByName(QStringLiteral("DATA_BASE")).AsDateTime().date();

    // 1. The title, open, of the credit's company.
    QString condicao;
    QVariant chave;
    // Each case supplies a fixed condition and the value for :CHAVE, so the typed text reaches the
    // database only as a parameter. A new criterion needs its own case: an empty condition would
    // leave a bare AND before ORDER BY.
    switch (criterio) {
    case ccChave: {
        bool ok = false;
        // Empty text, letters or a number past 64 bits leave ok false; 123 with spaces around it
        // passes.
        const qint64 n = texto.trimmed().toLongLong(&ok);
        if (!ok) throw data::Exception(QStringLiteral("'%1' não é um número válido.").arg(texto.trimmed()));
        condicao = QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)");
        chave = n;
        break;
    }
    case ccNumeroTitulo:
        condicao = QStringLiteral("BTRIM(T.NUMERO_TITULO) = :CHAVE");
        chave = texto.trimmed();
        break;
    case ccCodigoBarras:
        condicao = QStringLiteral("BTRIM(T.NUMERO_TITULO_BANCO) = :CHAVE");
        chave = texto.trimmed();
        break;
    }
    data::TQuery t;
    // When today is a Monday, a due date on a Saturday or Sunday counts as the Monday after it.
    // Due Saturday the 6th, a title is 8 - (6 + 2) = 0 days late on Monday the 8th, but 9 - 6 = 3
    // on Tuesday the 9th. The CROSS JOIN needs a row in CONFIG_VORNA, or no title is found at all.
    // Where several titles match, they come by key and the lowest is used.
    t.SetSQLText(QStringLiteral(
                     "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.CODIGO_INDICE, T.VALOR,\n"
                     "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:DATA AS DATE),\n"
                     "         CASE WHEN C.MOEDA_ESTRANGEIRA1 IS NULL THEN 1 ELSE 0 END) AS VALOR_ABERTO,\n"
                     "       COALESCE(T.DESPESAS, 0) AS DESPESAS, COALESCE(T.TAXA_BOLETO, 0) AS TAXA_BOLETO,\n"
                     "       COALESCE(T.VALOR_JUROS, 0) AS VALOR_JUROS, COALESCE(T.MULTA, 0) AS MULTA,\n"
                     "       COALESCE(T.MORA_DIARIA, 0) AS MORA_DIARIA, COALESCE(T.ABATIMENTO, 0) AS ABATIMENTO,\n"
                     "       COALESCE(T.DESCONTO, 0) AS DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO,\n"
                     "       COALESCE(T.DESCONTO_DIARIO, 0) AS DESCONTO_DIARIO, T.DATA_VENCIMENTO_ORIGINAL,\n"
                     "       CAST(:HOJE AS DATE) - CASE\n"
                     "         WHEN EXTRACT(ISODOW FROM CAST(:HOJE AS DATE)) = 1 AND EXTRACT(ISODOW FROM T.DATA_VENCIMENTO_ORIGINAL) = 6\n"
                     "         THEN T.DATA_VENCIMENTO_ORIGINAL + 2\n"
                     "         WHEN EXTRACT(ISODOW FROM CAST(:HOJE AS DATE)) = 1 AND EXTRACT(ISODOW FROM T.DATA_VENCIMENTO_ORIGINAL) = 7\n"
                     "         THEN T.DATA_VENCIMENTO_ORIGINAL + 1\n"
                     "         ELSE T.DATA_VENCIMENTO_ORIGINAL END AS DIAS_ATRASO\n"
                     "  FROM VORNA_FIN.TITULO_PAGAR T CROSS JOIN (SELECT * FROM VORNA.CONFIG_VORNA LIMIT 1) C\n"
                     " WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = CAST(:EMPRESA AS NUMERIC)\n"
                     "   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)\n"
                     "   AND %1\n"
                     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
                     .arg(condicao));
    t.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    t.ParamByName(QStringLiteral("DATA")).SetAsDate(dataCredito);
    t.ParamByName(QStringLiteral("HOJE")).SetAsDate(Hoje());
    t.ParamByName(QStringLiteral("EMPRESA")).SetValue(credito.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    t.Open();
    if (t.IsEmpty()) Para(QStringLiteral("Título pagar inexistente nesta empresa!"), ui::mtError);
    // The currencies must be equal because the line's net amount is later compared with the
    // credit's pending value without conversion.
    if (t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsLargeInt() !=
        credito.FieldByName(QStringLiteral("CODIGO_INDICE")).AsLargeInt())
        Para(QStringLiteral("Título pagar de moeda diferente do crédito !"), ui::mtError);
    if (t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsLargeInt() !=
        credito.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsLargeInt())
        Para(QStringLiteral("Este título não pertence ao fornecedor do crédito !"), ui::mtError);

    // 2. The company's switches and accounts.
    data::TQuery p;
    p.SetSQLText(QStringLiteral("SELECT * FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
    p.ParamByName(QStringLiteral("EMPRESA")).SetValue(credito.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    p.Open();
    if (p.IsEmpty()) Para(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"), ui::mtError);
    const ChavesLinha chaves = LeChavesLinha(p);

    // 3. The line: the title's open value with its charges, in its currency.
    const EncargosTitulo e = LeEncargos(t);
    const LinhaCalculada l = CalculaLinha(e, chaves, QStringLiteral("1"), QStringLiteral("1"), Hoje());

    // A line past what the credit still holds is refused before anything is written.
    const SituacaoCredito s = LeSituacaoCredito(idCredito);
    // The limit itself is allowed: with 300.00 pending, a net of 300.00 passes and completes the
    // credit, while 300.01 is refused.
    if (l.liquido > s.pendente)
        Para(QStringLiteral("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"), ui::mtError);

    // The accounts of the slots that carry an amount; they must be posting accounts.
    static const char *parametro[] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2", "PAG_DESCONTO1", "PAG_DESCONTO2"};
    // parametro, nomes, montantes and contas run in step: index 2 is the first discount in each.
    // The order must also follow the insert below, which binds contas[0] to contas[3] as $11 to
    // $14.
    static const char *nomes[] = {"acréscimo 1", "acréscimo 2", "desconto 1", "desconto 2"};
    const Currency montantes[] = {l.acrescimo[0], l.acrescimo[1], l.desconto[0], l.desconto[1]};
    QVariant contas[4];
    for (int i = 0; i < 4; ++i) {
        // A zero amount needs no account, and a parameter left NULL is no refusal: in both cases
        // contas[i] stays an empty QVariant and the bill is written without that account.
        if (montantes[i].IsZero() || p.FieldByName(QLatin1String(parametro[i])).IsNull()) continue;
        const QVariant conta = p.FieldByName(QLatin1String(parametro[i])).Value();
        if (db->ExecuteScalar(QStringLiteral("SELECT pkg_conta_contabil.possui_filhos($1)"), {conta}).toInt() > 0)
            Para(QStringLiteral("A conta %1 não é do último nível !").arg(QString::fromUtf8(nomes[i])), ui::mtError);
        contas[i] = conta;
    }

    // The bill, its link and the mark: one transaction.
    const bool propria = !db->InTransaction();
    qint64 fatura = 0;
    try {
        // Inside a caller's transaction propria is false: this method then neither commits nor
        // rolls back, and the rethrow below leaves that decision to the caller.
        if (propria) db->StartTransaction();
        fatura = qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_PAGAMENTO_TITULO")));
        // $5 is used twice: the gross amount becomes valor_bruto and also valor_baixa_titulo.
        // Fourteen values thus fill fifteen columns, and the server supplies the user and the
        // creation date.
        db->Execute(QStringLiteral(
                        "INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar,\n"
                        "  codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1,\n"
                        "  desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2,\n"
                        "  valor_baixa_titulo, usuario, data_criacao)\n"
                        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $5, upper(current_user),\n"
                        "        vorna.data_servidor())"),
                    {fatura, t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value(),
                     credito.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).Value(), dataCredito,
                     QVariant::fromValue(l.bruto), QVariant::fromValue(l.liquido), QVariant::fromValue(l.acrescimo[0]),
                     QVariant::fromValue(l.acrescimo[1]), QVariant::fromValue(l.desconto[0]),
                     QVariant::fromValue(l.desconto[1]), contas[0], contas[1], contas[2], contas[3]});
        db->Execute(QStringLiteral("INSERT INTO vorna_fin.credito_pagar_identificado (id_credito_pagar_identificado, "
                                   "id_credito_pagar, id_pagamento_fatura) "
                                   "VALUES (nextval('vorna_fin.sq_credito_pagar_identificado'), $1, $2)"),
                    {idCredito, fatura});
        // Must come after both inserts: the sum joins link to bill and would miss this payment if
        // either row were not there yet.
        AtualizaMarca(db, idCredito);
        if (propria) db->Commit();
    } catch (...) {
        // StartTransaction itself may have failed, so the rollback is tried only when a
        // transaction is really open.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    return fatura;
}

void ExcluiIdentificacao(qint64 idCredito, qint64 idPagamentoFatura) {
    data::TDatabase *db = Banco();
    const bool propria = !db->InTransaction();
    try {
        if (propria) db->StartTransaction();
        db->Execute(QStringLiteral("DELETE FROM vorna_fin.credito_pagar_identificado WHERE id_pagamento_fatura = $1 "
                                   "AND id_credito_pagar = $2"),
                    {idPagamentoFatura, idCredito});
        // The link goes first because it refers to this bill. The bill is deleted by its key
        // alone, so the two arguments must belong together.
        db->Execute(QStringLiteral("DELETE FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura = $1"),
                    {idPagamentoFatura});
        // Runs after the deletes so that the sum no longer holds this bill: a credit of 500.00
        // left with 300.00 is pending again.
        AtualizaMarca(db, idCredito);
        if (propria) db->Commit();
    } catch (...) {
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
}

} // namespace pagamentos
