/*
 * Builds in memory the traceability document of one order, from the production, sales and
 * slaughter tables. The boxes are read first, and that reading also collects the production tables
 * the boxes came from. Those keys then drive a second query, which goes from the deboned quarters
 * back to the slaughter, the farm and the owner. Its text is put together from constants: one
 * member over this database's schemas and, when a batch came from a unit with a database of its
 * own, a second over that unit's foreign schemas. Empty text becomes an absent number, and a
 * malformed number stops the whole order.
 */
#include "integrations/safetrace/DadosSafeTrace.h"

#include "platform/data/Data.h"

#include <QStringList>

#include <set>

namespace safetrace {

// Blank head office numbers are turned to null so that COALESCE falls through to the client's own
// number. A head office with CGC 'X' and a blank CGC_MATRIZ, and a branch with CGC_MATRIZ 'X',
// both come to 'X' and so share the flag. The text is pasted after an AND in several statements,
// so the outer parentheses of EXISTS must stay and the surrounding query has to call its client
// table C.
const char *const kGrupoAtivo =
    "EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE G\n"
    "         WHERE G.ATIVO_SAFE_TRACE = 1\n"
    "           AND COALESCE(NULLIF(TRIM(G.CGC_MATRIZ), ''), G.CGC) =\n"
    "               COALESCE(NULLIF(TRIM(C.CGC_MATRIZ), ''), C.CGC))";

namespace {

// Weights with three decimals, '.' as the decimal and ',' as the group separator.
#define PESO(x) "TRIM(TO_CHAR(" x ", 'FM999,999,999,990.000'))"
// The argument must be a string literal, since the pieces are joined by the compiler. The suffix
// is plain text added to the stored value, with no zone conversion: 5 March 2024 at 14:30 comes
// out as '2024-03-05 14:30:00 UTC'. A null date stays null, because || with a null gives null.
#define DATA_HORA(x) "TO_CHAR(" x ", 'YYYY-MM-DD HH24:MI:SS') || ' UTC'"

// One row per batch of the order's items, with the order's first outgoing
// invoice. The slaughter date and SIF of a box come from the batch while the
// database keeps slaughter records, else from its raw material.
const char *const kCaixas =
    "SELECT LE.ID_TABELA_PCP, SUBSTR(P.SEQUENCIAL_PEDIDO::TEXT, 1, 10) AS NUMERO_PEDIDO,\n"
    "       SUBSTR(COALESCE((SELECT MIN(PE.EAN) FROM VORNA_VEN.PRODUTO_EAN PE\n"
    "                         WHERE PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.CODIGO_PRODUTO = PR.CODIGO_PRODUTO\n"
    "                           AND PE.PADRAO = '13'), PR.CODIGO_BARRA), 1, 13) AS CODIGO_BARRA,\n"
    "       SUBSTR(PR.DESCRICAO, 1, 25) AS NOME_PRODUTO, " PESO("IL.PESO") " AS PESO,\n"
    "       SUBSTR(LE.NUMERO_CAIXA, 1, 15) AS ID_CAIXA, " DATA_HORA("LE.DATA_PRODUCAO") " AS DATA_DESOSSA,\n"
    "       TO_CHAR(CASE WHEN :COM_ABATE = 1 THEN LE.DATA_ABATE\n"
    "                    WHEN LE.ID_ORDEM_PRODUCAO IS NOT NULL THEN COALESCE(LE.DATA_ABATE, OP.DATA_ABATE)\n"
    "                    ELSE COALESCE(LE.DATA_ABATE, RI.DATA_ABATE) END, 'YYYY-MM-DD') || ' UTC' AS DATA_LOTE,\n"
    "       CASE WHEN :COM_ABATE = 1 THEN LE.CODIGO_SIF\n"
    "            WHEN LE.ID_ORDEM_PRODUCAO IS NOT NULL THEN OP.CODIGO_SIF ELSE RI.CODIGO_SIF END AS SIF,\n"
    "       NS.NOTA_SAIDA, LE.PALETE_EXPEDICAO, REGEXP_REPLACE(C.CGC, '[^0-9]', '', 'g') AS CNPJ\n"
    "  FROM VORNA_VEN.PEDIDO P\n"
    "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  JOIN LATERAL (SELECT N.NOTA_SAIDA FROM VORNA_MAT.NOTA_SAIDA N\n"
    "                 WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                 ORDER BY N.SEQUENCIAL_NOTA_SAIDA LIMIT 1) NS ON TRUE\n"
    "  JOIN VORNA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN VORNA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "  JOIN VORNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE_ENTRADA\n"
    "  JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IP.CODIGO_PRODUTO\n"
    "  LEFT JOIN VORNA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = LE.ID_ORDEM_PRODUCAO\n"
    "  LEFT JOIN VORNA_MAT.RECEPCAO_PRODUTO_ITEM RI ON RI.ID_RECEPCAO_PRODUTO_ITEM = LE.ID_RECEPCAO_PRODUTO_ITEM\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND ";

// The quarters deboned in the production tables, and the quarters deboned in
// the tables whose cuts these tables re-processed (numbered by the cut's
// table); REMOTO marks a batch received from a unit with a database of its own.
#define REMOTO(le)                                                                                                 \
    "EXISTS (SELECT 1 FROM VORNA_PCP.CONSISTENCIA_RECEBIMENTO CR\n"                                             \
    "          JOIN VORNA.UNIDADE U ON U.CODIGO_EMPRESA = CR.CODIGO_EMPRESA_ORIGEM\n"                            \
    "         WHERE CR.ID_LOTE_ENTRADA = " le ".ID_LOTE_ENTRADA AND NULLIF(TRIM(U.DBLINK), '') IS NOT NULL)"
// The second arm starts from batches that carry no quarter, goes to the table that produced them
// and takes all the quarters deboned there. Say table 20 debones a batch made by table 10: the
// quarters of table 10 are listed under TABELA 10, even if the boxes name just 20. It goes back
// one level. If 10 is among the requested tables too, both arms find the same rows and UNION keeps
// one of each. The <> test keeps a table from being traced to itself.
const char *const kDesossa =
    "WITH DESOSSA AS (\n"
    "  SELECT OD.ID_TABELA_PCP AS TABELA, PD.ID_PESAGEM_DESOSSA, PD.DATA_DESOSSA, LE.ID_QUARTEAMENTO,\n"
    "         LE.CODIGO_SIF, LE.CODIGO_PRODUTO, " REMOTO("LE") " AS REMOTO\n"
    "    FROM VORNA_PCP.PESAGEM_DESOSSA PD\n"
    "    JOIN VORNA_PCP.ORDEM_PRODUCAO OD ON OD.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
    "    JOIN VORNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "   WHERE OD.ID_TABELA_PCP = ANY (STRING_TO_ARRAY(:TABELAS, ',')::NUMERIC[])\n"
    "     AND LE.ID_QUARTEAMENTO IS NOT NULL\n"
    "  UNION\n"
    "  SELECT LE.ID_TABELA_PCP, PO.ID_PESAGEM_DESOSSA, PO.DATA_DESOSSA, LO.ID_QUARTEAMENTO,\n"
    "         LO.CODIGO_SIF, LO.CODIGO_PRODUTO, " REMOTO("LO") "\n"
    "    FROM VORNA_PCP.PESAGEM_DESOSSA PD\n"
    "    JOIN VORNA_PCP.ORDEM_PRODUCAO OD ON OD.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
    "    JOIN VORNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "    JOIN VORNA_PCP.ORDEM_PRODUCAO OO ON OO.ID_TABELA_PCP = LE.ID_TABELA_PCP\n"
    "    JOIN VORNA_PCP.PESAGEM_DESOSSA PO ON PO.ID_ORDEM_PRODUCAO = OO.ID_ORDEM_PRODUCAO\n"
    "    JOIN VORNA_PCP.LOTE_ENTRADA LO ON LO.ID_LOTE_ENTRADA = PO.ID_LOTE_ENTRADA\n"
    "   WHERE OD.ID_TABELA_PCP = ANY (STRING_TO_ARRAY(:TABELAS, ',')::NUMERIC[])\n"
    "     AND LE.ID_QUARTEAMENTO IS NULL AND LE.ID_TABELA_PCP <> OD.ID_TABELA_PCP\n"
    "     AND LO.ID_QUARTEAMENTO IS NOT NULL)\n";

// The first unit database behind the deboned batches of the production tables.
const char *const kVinculo =
    "SELECT TRIM(U.DBLINK) AS DBLINK FROM VORNA_PCP.PESAGEM_DESOSSA PD\n"
    "  JOIN VORNA_PCP.ORDEM_PRODUCAO OD ON OD.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
    "  JOIN VORNA_PCP.CONSISTENCIA_RECEBIMENTO CR ON CR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "  JOIN VORNA.UNIDADE U ON U.CODIGO_EMPRESA = CR.CODIGO_EMPRESA_ORIGEM\n"
    " WHERE OD.ID_TABELA_PCP = ANY (STRING_TO_ARRAY(:TABELAS, ',')::NUMERIC[])\n"
    "   AND NULLIF(TRIM(U.DBLINK), '') IS NOT NULL\n"
    " ORDER BY CR.ID_CONSISTENCIA_RECEBIMENTO LIMIT 1";

// The slaughter behind the deboned quarters; {PEC}, {FIN}, {ENT} and {FIS}
// are the schemas of the slaughter, address, owner and company tables (this
// database's, or a unit's read through its foreign server).
const char *const kAbate =
    "SELECT DISTINCT D.TABELA, RA.ID_REGISTRO_ABATE, Q.BANDA, D.ID_PESAGEM_DESOSSA,\n"
    "       " DATA_HORA("LA.DATA") " AS DATA_ABATE, LA.SEQUENCIA::TEXT AS LOTE_ABATE,\n"
    "       RA.SEQUENCIA_ABATE::TEXT AS SEQUENCIA_ABATE, RA.SEXO, RA.QTDE_DENTES, AC.DESCRICAO AS ACABAMENTO,\n"
    "       " PESO("CASE Q.BANDA WHEN 1 THEN PC.PESO_PRIMEIRA_BANDA ELSE PC.PESO_SEGUNDA_BANDA END") " AS PESO,\n"
    "       " DATA_HORA("D.DATA_DESOSSA") " AS DATA_DESOSSA, FP.DESCRICAO AS QUARTO,\n"
    "       EM.SIF, EM.RAZAO_SOCIAL, REGEXP_REPLACE(EM.CNPJ, '[^0-9]', '', 'g') AS CNPJ_EMPRESA,\n"
    "       EM.UF AS UF_EMPRESA, EM.CIDADE AS CIDADE_EMPRESA, PRO.DESCRICAO AS PROPRIEDADE,\n"
    "       CASE WHEN NULLIF(TRIM(PRO.CNPJ_PROPRIEDADE), '') IS NULL THEN DONO.NOME ELSE PRO.DESCRICAO END\n"
    "           AS RAZAO_PROPRIEDADE,\n"
    "       REGEXP_REPLACE(COALESCE(NULLIF(TRIM(PRO.CNPJ_PROPRIEDADE), ''), DONO.CPF_CNPJ), '[^0-9]', '', 'g')\n"
    "           AS CNPJ_PROPRIEDADE,\n"
    "       CI.UF, PRO.NIRF, CI.DESCRICAO AS CIDADE, CI.LATITUDE, CI.LONGITUDE, PRO.NUMERO_CAR,\n"
    "       PRO.ID_PROPRIEDADE_RURAL::TEXT AS CODIGO_PROPRIEDADE,\n"
    "       (SELECT MAX(NP.NUMERO_NOTA) FROM {PEC}.NOTA_PRODUTOR NP\n"
    "         WHERE NP.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO)::TEXT AS NF_PRODUTOR,\n"
    "       (SELECT MAX(RG.NUMERO_GTA) FROM {PEC}.RECEPCAO_GADO RG\n"
    "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO)::TEXT AS GTA,\n"
    "       (SELECT MAX(GE.DESCRICAO) FROM {PEC}.RECEPCAO_GADO RG\n"
    "          JOIN {PEC}.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = RG.ID_GRUPO_ESPECIE\n"
    "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) AS ESPECIE,\n"
    "       D.CODIGO_SIF AS SIF_DESOSSA\n"
    "  FROM DESOSSA D\n"
    "  JOIN {PEC}.QUARTEAMENTO Q ON Q.ID_QUARTEAMENTO = D.ID_QUARTEAMENTO\n"
    "  JOIN {PEC}.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
    "  JOIN {PEC}.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
    "  LEFT JOIN {PEC}.PESAGEM_CARCACA PC ON PC.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE\n"
    "  LEFT JOIN {PEC}.ACABAMENTO AC ON AC.ID_ACABAMENTO = PC.ID_ACABAMENTO\n"
    "  LEFT JOIN {PEC}.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
    "  LEFT JOIN {PEC}.PROPRIEDADE_RURAL PRO ON PRO.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN {ENT}.ENTIDADE DONO ON DONO.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO\n"
    "  LEFT JOIN {FIN}.CEP CE ON CE.CEP = PRO.CEP\n"
    "  LEFT JOIN {FIN}.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE\n"
    "  LEFT JOIN {FIS}.EMPRESA EM ON EM.CODIGO_EMPRESA = RA.CODIGO_EMPRESA\n"
    "  LEFT JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = D.CODIGO_PRODUTO\n"
    "  LEFT JOIN VORNA_VEN.FAMILIA_PRODUTO FP ON FP.ID_FAMILIA_PRODUTO = PR.ID_FAMILIA_PRODUTO\n";

// The member of the slaughter read from the given schemas, for the batches
// received (remoto) or not from another unit.
QString Membro(const QStringList &esquemas, bool remoto) {
    // The result reads from DESOSSA, so it is valid SQL only behind the WITH clause of kDesossa.
    QString sql = QString::fromLatin1(kAbate);
    // The order here is the order of the caller's list: livestock, finance, owner, company. A swap
    // in either place would point the joins at the wrong schema.
    const char *const marcas[] = {"{PEC}", "{FIN}", "{ENT}", "{FIS}"};
    // Schema names can't be bound as parameters, so they are put into the text; replace changes
    // all occurrences of a mark, and {PEC} occurs many times.
    for (int i = 0; i < 4; ++i) sql.replace(QLatin1String(marcas[i]), esquemas.at(i));
    // The two filters split the batches between the members. REMOTO is an EXISTS, hence true or
    // false and not null, so a batch falls in exactly one of them. This matters because a
    // quarter's key means something only in the database that issued it. The closing newline lets
    // UNION or ORDER BY follow.
    return sql + (remoto ? QStringLiteral(" WHERE D.REMOTO\n") : QStringLiteral(" WHERE NOT D.REMOTO\n"));
}

// The schemas of a unit's tables read through its foreign server, quoted;
// a name that is no foreign server of this database is refused.
QStringList EsquemasVinculo(const QString &servidor) {
    data::TQuery q;
    // The names end up inside SQL text, so the database quotes them. Server filial2 gives
    // filial2_vorna_pec as it is, while Filial-2 gives "Filial-2_vorna_pec" with its double
    // quotes. The foreign schemas must follow this naming: server name, underscore, local schema
    // name.
    q.SQL() = QStringList{"SELECT QUOTE_IDENT(S.SRVNAME || '_vorna_pec') AS PEC,",
                          "       QUOTE_IDENT(S.SRVNAME || '_vorna_fin') AS FIN,",
                          "       QUOTE_IDENT(S.SRVNAME || '_vorna_ven') AS ENT,",
                          "       QUOTE_IDENT(S.SRVNAME || '_vorna_fis') AS FIS",
                          "  FROM PG_FOREIGN_SERVER S WHERE S.SRVNAME = :SERVIDOR"};
    q.ParamByName("SERVIDOR").SetValue(servidor);
    q.Open();
    // No row means that the unit's DBLINK names no foreign server here. Stopping now gives a
    // readable message in place of an SQL error about a schema.
    if (q.IsEmpty())
        throw data::Exception(
            QStringLiteral("O vínculo de banco de dados \"%1\" da unidade não é um servidor externo definido.")
                .arg(servidor));
    // Same order as the marks in Membro, which picks them by position.
    return {q.FieldByName("PEC").AsString(), q.FieldByName("FIN").AsString(), q.FieldByName("ENT").AsString(),
            q.FieldByName("FIS").AsString()};
}

// Trimming matters to Numero as well: a field of blanks becomes empty text and so counts as absent
// rather than malformed.
QString Texto(const data::TQuery &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// A number written from text; none when the text is empty.
std::optional<qint64> Numero(const QString &texto) {
    // Absent and malformed are kept apart: '' gives no value, '789' gives 789, and '78A' raises.
    // The 64-bit type is needed for the 13 digits of a bar code and the 14 of a CNPJ, which
    // overflow 32 bits.
    if (texto.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok) throw data::Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return n;
}

// Keeps null apart from zero, so an animal recorded with 0 teeth is not reported like one with no
// record.
std::optional<qint32> Inteiro(const data::TQuery &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    if (f.IsNull()) return std::nullopt;
    return qint32(f.AsInteger());
}

// Returns the boxes and adds their production tables to tabelas. An order with no outgoing invoice
// gives no boxes, since the invoice is an inner lateral join; neither does one whose client is
// outside the active groups.
std::vector<caixa> LeCaixas(qint64 sequencialPedido, std::set<qint64> &tabelas) {
    data::TQuery q;
    // kCaixas ends in "AND ", so the client condition must come straight after it. Sorting by the
    // item's batch key gives the boxes a repeatable order.
    q.SQL() = QStringList{QString::fromLatin1(kCaixas) + QString::fromLatin1(kGrupoAtivo) +
                          QStringLiteral("\n ORDER BY IL.ID_ITEM_PEDIDO_LOTE")};
    q.ParamByName("PEDIDO").SetValue(sequencialPedido);
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    // Asked once for the whole order. With 1, the date and SIF come from the batch alone, even
    // when null; with 0, the SIF comes from the production order or the receipt, and the date from
    // the batch first and then from them. With no shared database found the answer counts as 0.
    const bool comAbate =
        db && db->ExecuteScalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM VORNA_PEC.REGISTRO_ABATE)"), {}).toBool();
    q.ParamByName("COM_ABATE").SetValue(comAbate ? 1 : 0);
    q.Open();
    std::vector<caixa> caixas;
    for (q.First(); !q.Eof(); q.Next()) {
        caixa c;
        c.codigoArquivo = 2;
        c.numeroPedido = Texto(q, "NUMERO_PEDIDO");
        // The query prefers the product's smallest EAN of standard 13 and falls back to its own
        // bar code. A product with neither leaves the number absent.
        c.codigoProduto = Numero(Texto(q, "CODIGO_BARRA"));
        c.nomeProduto = Texto(q, "NOME_PRODUTO");
        c.pesoLiquidoProduto = Texto(q, "PESO");
        c.idCaixa = Texto(q, "ID_CAIXA");
        c.dataDesossa = Texto(q, "DATA_DESOSSA");
        // The batch is identified by its slaughter date, a day without time, in a structure of its
        // own.
        c.loteDesossa = loteDesossa{Texto(q, "DATA_LOTE")};
        c.sifFrigorifico = Texto(q, "SIF");
        c.numeroNota = Texto(q, "NOTA_SAIDA");
        c.palete = Texto(q, "PALETE_EXPEDICAO");
        c.cnpjDestino = Numero(Texto(q, "CNPJ"));
        // A batch outside any production table still gives a box, but there is nothing to trace
        // behind it. The set keeps one key per table however many boxes share it.
        if (!q.FieldByName("ID_TABELA_PCP").IsNull()) tabelas.insert(q.FieldByName("ID_TABELA_PCP").AsLargeInt());
        caixas.push_back(std::move(c));
    }
    return caixas;
}

} // namespace

// Returns the order by value and writes nothing; storing and sending are up to the caller. Errors
// from the readers pass through unchanged.
pedido MontaPedidoSafeTrace(const ParametrosSafeTrace &p, qint64 sequencialPedido) {
    pedido o;
    o.numeroPedido = QString::number(sequencialPedido);
    o.emailRetorno = p.destinatario;
    o.siglaWebService = QStringLiteral("SAFETRACE");
    {
        data::TQuery q;
        q.SQL() = QStringList{"SELECT E.SIF FROM VORNA_VEN.PEDIDO P",
                              "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                              " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"};
        q.ParamByName("PEDIDO").SetValue(sequencialPedido);
        q.Open();
        o.sifFrigorifico = Texto(q, "SIF");
    }
    std::set<qint64> tabelas;
    // Has to run before tabelas is looked at, as it fills the set.
    o.caixas = LeCaixas(sequencialPedido, tabelas);
    // With no production table there is no slaughter to look for: the order goes back with its
    // boxes, if it has some, and no entries.
    if (tabelas.empty()) return o;
    QStringList chaves;
    // The keys travel as one text parameter that the SQL splits and casts, so the statement stays
    // the same for any number of tables. Keys 20 and 7 become '7,20', as the set is sorted.
    for (qint64 t : tabelas) chaves << QString::number(t);
    // The WITH clause goes in once, at the front; a member added after UNION reads the same
    // DESOSSA.
    QString sql = QString::fromLatin1(kDesossa) +
                  Membro({"VORNA_PEC", "VORNA_FIN", "VORNA_VEN", "VORNA_FIS"}, false);
    {
        data::TQuery v;
        v.SQL() = QStringList{QString::fromLatin1(kVinculo)};
        v.ParamByName("TABELAS").SetValue(chaves.join(QLatin1Char(',')));
        v.Open();
        // kVinculo returns at most one row, so at most one unit is joined in. When there is none,
        // the statement keeps the local member alone and no foreign server is contacted.
        if (!v.IsEmpty()) sql += QStringLiteral("UNION\n") + Membro(EsquemasVinculo(Texto(v, "DBLINK")), true);
    }
    data::TQuery q;
    // Placed after the last member, the sort covers the whole union, and for that reason it can
    // use only output column names.
    q.SQL() = QStringList{sql + QStringLiteral(" ORDER BY TABELA, ID_REGISTRO_ABATE, BANDA, ID_PESAGEM_DESOSSA")};
    q.ParamByName("TABELAS").SetValue(chaves.join(QLatin1Char(',')));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        entrada e;
        e.codigoArquivo = 1;
        // Carries the production table's key, not the order's number; the latter stands in the
        // order itself and in its boxes.
        e.numeroPedido = Texto(q, "TABELA");
        e.dataAbate = Texto(q, "DATA_ABATE");
        e.loteAbate = Texto(q, "LOTE_ABATE");
        e.sequencialAbateLote = Texto(q, "SEQUENCIA_ABATE");
        e.sexo = Texto(q, "SEXO");
        // The same number chose the weight in the query: 1 takes the first half's weight, another
        // value or null the second's.
        e.idBanda = Texto(q, "BANDA");
        e.qtdeDentes = Inteiro(q, "QTDE_DENTES");
        e.acabamento = Texto(q, "ACABAMENTO");
        e.pesoCarcacaQuente = Texto(q, "PESO");
        e.dataDesossa = Texto(q, "DATA_DESOSSA");
        e.loteDesossa = Texto(q, "ID_PESAGEM_DESOSSA");
        e.nomeQuarto = Texto(q, "QUARTO");
        e.sifFrigorifico = Texto(q, "SIF");
        e.razaosocialFrigorifico = Texto(q, "RAZAO_SOCIAL");
        e.cnpjFrigorifico = Numero(Texto(q, "CNPJ_EMPRESA"));
        e.ufFrigorifico = Texto(q, "UF_EMPRESA");
        e.municipioFrigorifico = Texto(q, "CIDADE_EMPRESA");
        e.nomePropriedade = Texto(q, "PROPRIEDADE");
        e.razaoSocialPropriedade = Texto(q, "RAZAO_PROPRIEDADE");
        // Digits only, as the query strips punctuation. A farm without a CNPJ of its own reports
        // its owner's CPF or CNPJ, and the company name above follows the same choice.
        e.cnpjPropriedade = Numero(Texto(q, "CNPJ_PROPRIEDADE"));
        e.ufPropriedade = Texto(q, "UF");
        e.nirfPropriedade = Texto(q, "NIRF");
        e.municipioPropriedade = Texto(q, "CIDADE");
        e.latitudePropriedade = Texto(q, "LATITUDE");
        e.longitudePropriedade = Texto(q, "LONGITUDE");
        e.CAR = Texto(q, "NUMERO_CAR");
        e.codPropriedade = Texto(q, "CODIGO_PROPRIEDADE");
        e.nfPropriedade = Texto(q, "NF_PRODUTOR");
        e.GTA = Texto(q, "GTA");
        e.sifDesossa = Texto(q, "SIF_DESOSSA");
        // This field belongs to the order, not to the entry, and is set again on every row, so the
        // last row in the sort order decides it.
        o.tipoProteina = Texto(q, "ESPECIE");
        o.entradas.push_back(std::move(e));
    }
    return o;
}

} // namespace safetrace
