// The manager's wrappers of the shared TX2 groups and checks for an NF-e's
// items (export and fuel origin) and for a CT-e (vehicles, ICMS, the
// e-mail's recipients): their queries, written by the manager's writer and
// logged in its progress log.
#include "edocs/manager/U_eDoc.h"

#include "edocs/core/TX2Grupos.h"

using namespace ui;

namespace {

// A query of the item (parameter id_item_nota) or of the CT-e (ID_CTE).
void Abre(data::TQuery &q, const QString &sql, const QString &parametro, qint64 id) {
    // The text goes in first because the parameter is looked up by name in it. The data set
    // belongs to the caller and is left open for reading.
    q.SetSQLText(sql);
    q.ParamByName(parametro).SetValue(id);
    q.Open();
}

// A number as the layouts send it: a point and `decimais` places.
QString Numero(const QString &coluna, int decimais) {
    // The zeros force the decimals: 12.5 with 4 places uses the pattern ending in .0000 and gives
    // 12.5000. A null column stays null. Both values are put in by a single arg call, so neither
    // is searched for markers again.
    return QStringLiteral("TRIM(TO_CHAR(%1, 'FM99999999990.%2'))").arg(coluna, QString(decimais, QLatin1Char('0')));
}

// A column of the ICMS set of CST `cst`, null for the other sets.
QString DoCst(const char *cst, const QString &valor, const char *alias) {
    // DoCst("20", base, "vBC_615") yields the base for a CT-e of CST 20 and null for another CST.
    // The line ends in a comma, so a plain column has to follow the last one.
    return QStringLiteral("       CASE WHEN C.CST_ICMS = '%1' THEN %2 END AS \"%3\",\n")
        .arg(QLatin1String(cst), valor, QLatin1String(alias));
}

} // namespace

QString TF_eDoc::Q_TagsNFeItemExportacao() {
    // The quoted aliases keep their upper and lower case in PostgreSQL, which folds unquoted
    // names; they are the field names that reach the tag writer.
    return QStringLiteral("SELECT E.NUMERO_DRAWNBACK AS \"nDraw_I51\", E.NUMERO_RE AS \"nRE_I53\",\n"
                          "       E.CHAVE_NFE AS \"chNFe_I54\", ") +
           Numero(QStringLiteral("E.QUANTIDADE_EXPORTADA"), 4) +
           QStringLiteral(" AS \"qExport_I55\", E.ID_ITEM_NOTA\n"
                          "  FROM VORNA_NFE.ITEM_NOTA_EXPORTACAO E\n"
                          " WHERE E.ID_ITEM_NOTA = CAST(:id_item_nota AS NUMERIC)");
}

QString TF_eDoc::Q_DetExportIndireta() {
    // Ordering by the row's own id gives the groups the same sequence each time the text is
    // produced.
    return QStringLiteral("SELECT X.NUMERO_RE AS \"nRE_I53\", X.CHAVE_NFE AS \"chNFe_I54\", ") +
           Numero(QStringLiteral("X.QUANTIDADE_EXPORTADA"), 4) +
           QStringLiteral(" AS \"qExport_I55\",\n"
                          "       X.ID_ITEM_NOTA_EXPORTACAO_INDIRETA\n"
                          "  FROM VORNA_NFE.ITEM_NOTA_EXPORTACAO_INDIRETA X\n"
                          " WHERE X.ID_ITEM_NOTA = CAST(:id_item_nota AS NUMERIC)\n"
                          " ORDER BY X.ID_ITEM_NOTA_EXPORTACAO_INDIRETA");
}

QString TF_eDoc::Q_TagsNFeItemIndicadorOrigemCombustivel() {
    // The state code is padded to two digits, so 5 would become 05. An item may have several
    // origins, and each row carries its own share with four decimals.
    return QStringLiteral("SELECT O.INDICADOR_IMPORTACAO AS \"indImport_LA19\",\n"
                          "       LPAD(O.CODIGO_UF::text, 2, '0') AS \"cUFOrig_LA20\", ") +
           Numero(QStringLiteral("O.PERCENTUAL"), 4) +
           QStringLiteral(" AS \"pOrig_LA21\",\n"
                          "       O.ID_ITEM_NOTA_ORIGEM_COMBUSTIVEL\n"
                          "  FROM VORNA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL O\n"
                          " WHERE O.ID_ITEM_NOTA = CAST(:id_item_nota AS NUMERIC)\n"
                          " ORDER BY O.ID_ITEM_NOTA_ORIGEM_COMBUSTIVEL");
}

void TF_eDoc::gerarTagsExportacaoItem(QStringList &Lista, qint64 IdItemNota) {
    data::TQuery q;
    Abre(q, Q_TagsNFeItemExportacao(), QStringLiteral("id_item_nota"), IdItemNota);
    // An item without export data adds nothing to the list. Otherwise the writer is called once,
    // for the first row.
    if (q.IsEmpty()) return;
    q.First();
    EscreverTagsTX2(Lista, q);
}

void TF_eDoc::gerarTagsDetExport(QStringList &Lista, qint64 IdItemNota) {
    // Two sources meet here: the indirect exports, with zero or more rows, and the drawback number
    // kept on the item itself.
    data::TQuery indireta, drawback;
    Abre(indireta, Q_DetExportIndireta(), QStringLiteral("id_item_nota"), IdItemNota);
    Abre(drawback,
         QStringLiteral("SELECT I.NUMERO_DRAWNBACK FROM VORNA_NFE.ITEM_NOTA I\n"
                        " WHERE I.ID_ITEM_NOTA = CAST(:id_item_nota AS NUMERIC)"),
         QStringLiteral("id_item_nota"), IdItemNota);
    // A missing item gives a null value, the same kind of value as an item whose number was not
    // filled in, so the shared routine gets one form for "no number".
    const QVariant numero = drawback.IsEmpty() ? QVariant() : drawback.FieldValue(QStringLiteral("NUMERO_DRAWNBACK"));
    edoc::EscreverDetExport(Lista, indireta, numero,
                            [this](QStringList &l, data::TDataSet &d) { EscreverTagsTX2(l, d); });
}

void TF_eDoc::gerarTagsOrigemCombustivel(QStringList &Lista, qint64 IdItemNota) {
    data::TQuery q;
    Abre(q, Q_TagsNFeItemIndicadorOrigemCombustivel(), QStringLiteral("id_item_nota"), IdItemNota);
    // Wraps the tags of each origin in its own part LA18. The lambda is needed because the writer
    // is a method of this form.
    edoc::EscreverGrupoPorLinha(Lista, q, QStringLiteral("INCLUIRPARTE=LA18"), QStringLiteral("SALVARPARTE=LA18"),
                                [this](QStringList &l, data::TDataSet &d) { EscreverTagsTX2(l, d); });
}

QString TF_eDoc::Q_TagsCTeVeiculos() {
    return QStringLiteral("SELECT V.PLACA AS \"placa_334\", V.CAPACIDADE_KG::text AS \"capKG_336\",\n"
                          "       V.UF AS \"uf_342\", V.PROPRIETARIO_UF AS \"UF_349\", V.ID_CTE_VEICULO\n"
                          "  FROM VORNA_FIS.CTE_VEICULO V\n"
                          " WHERE V.ID_CTE = CAST(:ID_CTE AS NUMERIC)\n"
                          " ORDER BY V.TIPO_VEICULO, V.ID_CTE_VEICULO");
}

QString TF_eDoc::Q_TagsCTe() {
    // The three expressions are built once because the sets of CST 00, 20 and 60 all use them
    // under different aliases.
    const QString base = Numero(QStringLiteral("C.BASE_ICMS"), 2), aliquota = Numero(QStringLiteral("C.ALIQUOTA_ICMS"), 2),
                  valor = Numero(QStringLiteral("C.VALOR_ICMS"), 2);
    // Produces one row with the columns of all three sets, of which at most one set is filled.
    // With CST 20, cst_613 to vICMS_617 have values while the 00 and 60 columns are null; a CST
    // outside the three leaves them all null. C.ID_CTE closes the list after the last comma.
    return QStringLiteral("SELECT\n") + DoCst("00", QStringLiteral("C.CST_ICMS"), "cst_609") +
           DoCst("00", base, "vBC_610") + DoCst("00", aliquota, "pICMS_611") + DoCst("00", valor, "vICMS_612") +
           DoCst("20", QStringLiteral("C.CST_ICMS"), "cst_613") +
           DoCst("20", Numero(QStringLiteral("C.REDUCAO_ICMS"), 2), "pRedBC_614") + DoCst("20", base, "vBC_615") +
           DoCst("20", aliquota, "pICMS_616") + DoCst("20", valor, "vICMS_617") +
           DoCst("60", QStringLiteral("C.CST_ICMS"), "cst_619") + DoCst("60", base, "vBCSTRet_620") +
           DoCst("60", valor, "vICMSSTRet_621") + DoCst("60", aliquota, "pICMSSTRet_622") +
           QStringLiteral("       C.ID_CTE\n"
                          "  FROM VORNA_FIS.CTE C\n"
                          " WHERE C.ID_CTE = CAST(:ID_CTE AS NUMERIC)");
}

bool TF_eDoc::validarTagsCTe(const QString &NumeroDocumento, double IdCte) {
    data::TQuery veiculos, impostos;
    // The id arrives as a double and is cut to a whole number; whole ids are exact in a double up
    // to 2 to the 53rd power.
    Abre(veiculos, Q_TagsCTeVeiculos(), QStringLiteral("ID_CTE"), qint64(IdCte));
    Abre(impostos, Q_TagsCTe(), QStringLiteral("ID_CTE"), qint64(IdCte));
    impostos.First();
    // The verdict comes from the shared check. The lambda only turns its red flag into a colour of
    // the progress log, so the check needs no knowledge of the form.
    return edoc::validarTagsCTe(NumeroDocumento, veiculos, impostos, [this](const QString &texto, bool vermelho) {
        exibirLog(texto, vermelho ? clRed : clBlack);
    });
}

QString TF_eDoc::Q_EnvEmail() {
    // The payer code picks which party of the CT-e is joined: 3 takes the recipient, while 4 or
    // null falls to TOMADOR_ID_ENTIDADE. The left join keeps a party that has no 'FA' address,
    // with a null EMAIL, so its code and name still reach the caller. Several addresses give
    // several rows.
    return QStringLiteral(
        "SELECT M.EMAIL AS \"EMAIL\", E.CODIGO_ENTIDADE AS \"CODIGO\", E.NOME AS \"NOME\", C.TOMADOR AS \"TOMADOR\"\n"
        "  FROM VORNA_FIS.CTE C\n"
        "  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CASE COALESCE(C.TOMADOR, 4)\n"
        "         WHEN 0 THEN C.REMETENTE_ID_ENTIDADE WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE\n"
        "         WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE\n"
        "         ELSE C.TOMADOR_ID_ENTIDADE END\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE AND M.TIPO_MAIL = 'FA'\n"
        " WHERE C.ID_CTE = CAST(:ID_CTE AS NUMERIC)\n"
        " ORDER BY M.ID_ENTIDADE_EMAIL");
}

void TF_eDoc::montarEmailDestinatarioCTe(TCTe &Documento) {
    data::TQuery q;
    Abre(q, Q_EnvEmail(), QStringLiteral("ID_CTE"), Documento.id_cte);
    // The default of 4 repeats the COALESCE in the query; both must change together, or the payer
    // reported would differ from the party whose addresses were read.
    const int tomador = q.IsEmpty() || q.FieldByName(QStringLiteral("TOMADOR")).IsNull()
                            ? 4
                            : q.FieldByName(QStringLiteral("TOMADOR")).AsInteger();
    // The lines are appended, so what the document's list already holds stays in front of them.
    Documento.CTe << edoc::montarEmailDestinatarioCTe(q, tomador, [this](const QString &texto, bool vermelho) {
        exibirLog(texto, vermelho ? clRed : clBlack);
    });
}
