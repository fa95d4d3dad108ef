/*
 * Builds the TX2 text of one electronic manifest (MDF-e) from the database and stores it with the
 * manifest. montarTX2MDFe drives the work: it computes the optional hash, writes the header, then
 * calls one method per group, each appending its lines to the same list in the manifest object.
 * Most groups run through Grupo, which binds the manifest's id and writes a block per row with the
 * writer given at construction. The flags read by lerNotasTecnicas are shared state that several
 * groups bind as parameters, so they must be set before these run. FaltasParaEnvio stands apart
 * and only reports what a manifest still lacks.
 */
#include "edocs/mdfe/U_MDFeTX2.h"

#include "edocs/core/eDocRetornos.h"

namespace edoc {

namespace {

// An amount as the layout sends it: two decimals, a point.
QString Valor(const QString &coluna) {
    // 1234.5 becomes 1234.50 and 0.5 becomes 0.50, since the zeros in the pattern force a digit
    // before the point and two after it. A null amount stays null instead of turning into zero.
    return QStringLiteral("TRIM(REPLACE(TO_CHAR(%1, 'FM99999999990.00'), ',', '.'))").arg(coluna);
}

// Drops the time of day, and a null date stays null.
QString Data(const QString &coluna) { return QStringLiteral("TO_CHAR(%1, 'YYYY-MM-DD')").arg(coluna); }

// The manifest's documents of one kind unloaded in one city (by IBGE code).
const char *const kDocumentosCidade =
    "  FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
    "  JOIN VORNA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
    " WHERE D.ID_MDFE = CAST(:ID_MDFE AS NUMERIC) AND D.MODELO_TIPO = %1\n"
    "   AND C.CODIGO_MUNICIPIO_IBGE = CAST(:CODIGO_MUNICIPIO_IBGE AS NUMERIC)\n"
    " ORDER BY D.ID_MDFE_DOCUMENTO";

} // namespace

// The three callbacks are taken by value and moved into the members. The note flags are not set
// here; they get their values for a manifest in lerNotasTecnicas.
TMDFeTX2::TMDFeTX2(EscritorTX2 Escreve, LogTX2 Log, Vigencia Vigente)
    : Escreve_(std::move(Escreve)), Log_(std::move(Log)), Vigente_(std::move(Vigente)) {}

// Expects two parameters, ID_MDFE and hashCSRT, the latter possibly null. The left joins keep the
// manifest's row when the company has no parameters or the cargo no fiscal classification; the
// tags concerned are then null.
QString TMDFeTX2::Q_TagsMDFe() {
    // Joining 'MDFe' to a null key gives null, which montarTX2MDFe relies on to detect a missing
    // key. Of a 44-digit key, the code takes positions 36 to 43, leaving position 44, the check
    // digit, out. CT-e and NF-e totals of zero become null. The issue date carries the offset of
    // the database session's time zone, such as -03:00. The CSRT id is given only along with a
    // hash, so the two appear together.
    return QStringLiteral(
               "SELECT '3.00' AS \"versao_2\",\n"
               "       'MDFe' || V.CHAVE_ACESSO AS \"id_3\",\n"
               "       LPAD(V.EMITENTE_UF_CODIGO_IBGE::text, 2, '0') AS \"cUF_5\",\n"
               "       V.TIPO_AMBIENTE::text AS \"tpAmb_6\",\n"
               "       V.TIPO_EMITENTE::text AS \"tpEmit_7\",\n"
               "       CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END"
               " AS \"tpTransp_20\",\n"
               "       LPAD(V.MODELO_CODIGO_DOCUMENTO, 2, '0') AS \"mod_8\",\n"
               "       V.SERIE AS \"serie_9\",\n"
               "       V.NUMERO_MDFE::text AS \"nMDF_10\",\n"
               // the key's numeric code (the id's eight digits without a key)
               "       CASE WHEN V.CHAVE_ACESSO ~ '^[0-9]{44}$' THEN SUBSTR(V.CHAVE_ACESSO, 36, 8)\n"
               "            ELSE LPAD(V.ID_MDFE::text, 8, '0') END AS \"cMDF_11\",\n"
               "       V.CHAVE_ACESSO_DIGITO AS \"cDV_12\",\n"
               "       V.MODALIDADE_TRANSPORTE::text AS \"modal_13\",\n"
               "       TO_CHAR(V.DATA_EMISSAO::timestamptz, 'YYYY-MM-DD\"T\"HH24:MI:SSTZH:TZM') AS \"dhEmi_14\",\n"
               "       V.FORMA_EMISSAO::text AS \"tpEmis_15\",\n"
               "       V.PROCESSO_EMISSAO::text AS \"procEmi_16\",\n"
               "       V.PROCESSO_EMISSAO_VERSAO AS \"verProc_17\",\n"
               "       V.UF_CARREGAMENTO_INICIAL AS \"UFIni_18\",\n"
               "       V.UF_DESCARREGAMENTO_FINAL AS \"UFFim_19\",\n"
               "       V.EMITENTE_CNPJ AS \"CNPJ_26\",\n"
               "       V.EMITENTE_IE AS \"IE_27\",\n"
               "       V.EMITENTE_NOME AS \"xNome_28\",\n"
               "       V.EMITENTE_FANTASIA AS \"xFant_29\",\n"
               "       V.EMITENTE_LOGRADOURO AS \"xLgr_31\",\n"
               "       V.EMITENTE_NUMERO AS \"nro_32\",\n"
               "       V.EMITENTE_COMPLEMENTO AS \"xCpl_33\",\n"
               "       V.EMITENTE_BAIRRO AS \"xBairro_34\",\n"
               "       LPAD(V.EMITENTE_MUNICIPIO_CODIGO::text, 7, '0') AS \"cMun_35\",\n"
               "       V.EMITENTE_MUNICIPIO AS \"xMun_36\",\n"
               "       VORNA.SO_NUMERO(V.EMITENTE_CEP) AS \"CEP_37\",\n"
               "       V.EMITENTE_UF AS \"UF_38\",\n"
               "       V.EMITENTE_FONE AS \"fone_39\",\n"
               "       V.EMITENTE_EMAIL AS \"email_40\",\n"
               // the road modal's layout version; totals of layout 3.00 only
               "       '3.00' AS \"versaoModal_42\",\n"
               "       REPLACE(NULLIF(V.TOTAL_QUANTIDADE_CTE, 0)::text, ',', '.') AS \"qCTe_69\",\n"
               "       REPLACE(NULLIF(V.TOTAL_QUANTIDADE_NFE, 0)::text, ',', '.') AS \"qNFe_71\",\n"
               "       TRIM(REPLACE(TO_CHAR(V.TOTAL_VALOR_MERCADORIA_TRANSP, 'fm999999990.00'), ',', '.'))"
               " AS \"vCarga_73\",\n"
               "       V.TOTAL_UNIDADE_MEDIDA_CARGA AS \"cUnid_74\",\n"
               // the layout's weight has four decimals; the ten-thousandth
               // added keeps the last decimal from being zero
               "       TRIM(REPLACE(TO_CHAR(V.TOTAL_PESO_BRUTO_CARGA + 0.0001, '999999990.0000'), ',', '.'))"
               " AS \"qCarga_75\",\n"
               "       V.INFORMACAO_FISCO AS \"infAdFisco_79\",\n"
               "       V.INFORMACAO_COMPLEMENTAR AS \"infCpl_80\",\n"
               "       LPAD(V.TIPO_CARGA::text, 2, '0') AS \"tpCarga_200\",\n"
               "       V.PRODUTO_PREDOMINANTE AS \"xProd_201\",\n"
               "       V.CEAN AS \"cEAN_202\",\n"
               "       VORNA.SO_NUMERO(C.CODIGO_NCM) AS \"NCM_203\",\n"
               "       VORNA.SO_NUMERO(V.CEP_INICIAL) AS \"CEP_204\",\n"
               "       VORNA.SO_NUMERO(V.CEP_FINAL) AS \"CEP_207\",\n"
               "       P.CNPJ_RESP_TECNICO AS \"CNPJ_179\",\n"
               "       P.CONTATO_RESP_TECNICO AS \"XCONTATO_180\",\n"
               "       P.EMAIL_RESP_TECNICO AS \"EMAIL_181\",\n"
               "       P.FONE_RESP_TECNICO AS \"FONE_182\",\n"
               "       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 AND CAST(:hashCSRT AS text) IS NOT NULL\n"
               "            THEN P.ID_CSRT_RESP_TECNICO END AS \"idCSRT_183\",\n"
               "       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN CAST(:hashCSRT AS text) END AS \"hashCSRT_184\",\n"
               "       V.ID_MDFE AS \"ID_MDFE\"\n"
               "  FROM VORNA_FIS.V_MDFE V\n"
               "  LEFT JOIN VORNA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL\n"
               "  LEFT JOIN VORNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
               " WHERE V.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)");
}

// Rebuilds the text from nothing, so a repeated call does not double the lines. When the key is
// missing it throws before the first line is added, leaving the list empty and nothing stored.
void TMDFeTX2::montarTX2MDFe(TMDFe &mdfe, double lote) {
    mdfe.MDFe.clear();

    // The technical responsible's hash: the company's CSRT and the key.
    data::TQuery parametros;
    // The left join returns the manifest even when its company has no parameter row; ENVIA is then
    // null, reads as an empty text and switches the hash off.
    parametros.SetSQLText(QStringLiteral(
        "SELECT M.NUMERO_MDFE::text AS NUMERO, M.CHAVE_ACESSO, P.ENVIA_HASH_RESP_TECNICO::text AS ENVIA,\n"
        "       P.CSRT_RESP_TECNICO AS CSRT\n"
        "  FROM VORNA_FIS.MDFE M LEFT JOIN VORNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA\n"
        " WHERE M.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)"));
    parametros.ParamByName(QStringLiteral("ID_MDFE")).SetValue(mdfe.id_mdfe);
    parametros.Open();
    // Stays null unless the hash is computed below, and a null bound to the header query blanks
    // both the hash and the CSRT id.
    QVariant hash;
    const QString csrt = parametros.FieldByName(QStringLiteral("CSRT")).AsString().trimmed();
    const QString chave = parametros.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    // A company that asks for the hash but lacks the CSRT gets a line in the log, and the manifest
    // goes on without it. A missing key also takes this path, but is stopped further down.
    if (parametros.FieldByName(QStringLiteral("ENVIA")).AsString() == QLatin1String("1")) {
        if (!csrt.isEmpty() && !chave.isEmpty())
            hash = hashCSRT(csrt, chave);
        else
            Log_(QStringLiteral("MDFe ") + parametros.FieldByName(QStringLiteral("NUMERO")).AsString() +
                     QStringLiteral(": o CSRT do responsável técnico não está cadastrado nos parâmetros da "
                                    "empresa; o hash do responsável técnico não será enviado."),
                 true);
    }
    parametros.Close();

    data::TQuery q;
    q.SetSQLText(Q_TagsMDFe());
    q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(mdfe.id_mdfe);
    q.ParamByName(QStringLiteral("hashCSRT")).SetValue(hash);
    q.Open();
    // Skips the four letters "MDFe" put before the key by the query and takes the 44 characters
    // after them. No row and a null key both end as an empty text, caught by the next test.
    mdfe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("id_3")).AsString().mid(4, 44);
    if (mdfe.chave_acesso.trimmed().isEmpty())
        throw EeDoc(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    // Has to come before the group methods: the road, toll, contractor and payment queries bind
    // these flags, and would otherwise use those of the manifest handled before.
    lerNotasTecnicas(mdfe.id_mdfe);

    // The batch number is cut to a whole number before it is turned into text; formatting the
    // double directly would give 1234567 as 1.23457e+06.
    mdfe.MDFe << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(qint64(lote))
              << QStringLiteral("versao=3.00");
    // The header's fields stand between the include and save lines of enviMDFe, both added by hand
    // because this query does not pass through Grupo.
    Escreve_(mdfe.MDFe, q);
    mdfe.MDFe << QStringLiteral("salvarenviMDFe");
    q.Close();

    // Each call appends to the same list, so this order is the order of the blocks in the text.
    // The road group comes before its details, such as drivers, trailers and tolls, and the
    // payment before its components and instalments.
    incluirMunCarregaMDFe(mdfe);
    incluirPercursoMDFe(mdfe);
    incluirMunDescargaMDFe(mdfe);
    incluirLacresMDFe(mdfe);
    incluirRodoviarioMDFe(mdfe);
    gerarTagsCIOT(mdfe);
    incluirCondutorMDFe(mdfe);
    incluirReboqueMDFe(mdfe);
    incluirValePedagioMDFe(mdfe);
    gerarTagsContratante(mdfe);
    gerarTagsSeguroMDFe(mdfe);
    incluirPagamentoMDFe(mdfe);
    incluirComponentesMDFe(mdfe);
    incluirPrazoMDFe(mdfe);

    // Saved last, so that an exception in a group leaves the stored text as it was instead of
    // replacing it with half a manifest.
    gravarTX2MDFe(mdfe);
}

// Answers with one message for the user, or an empty text when nothing is missing. An unknown id
// also gives an empty text, so the result does not prove that the manifest exists. It reads only,
// and can be called before the TX2 is built.
QString TMDFeTX2::FaltasParaEnvio(qint64 IdMDFe) {
    data::TQuery q;
    // Each check is reduced to 1 or 0 in the database. A plate of blanks counts as none, and a
    // driver counts only with a CPF. Document kinds 1 and 3 are the ones that incluirCTeMDFe and
    // incluirNFeMDFe write; a manifest with other kinds alone is reported as lacking documents.
    q.SetSQLText(QStringLiteral(
        "SELECT M.NUMERO_MDFE::text AS NUMERO,\n"
        "       EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = M.ID_MDFE)::int AS CARREGA,\n"
        "       (NULLIF(TRIM(M.VEICULO1_PLACA), '') IS NOT NULL)::int AS TRACAO,\n"
        "       EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_MOTORISTA D WHERE D.ID_MDFE = M.ID_MDFE\n"
        "                  AND NULLIF(TRIM(D.CPF), '') IS NOT NULL)::int AS CONDUTOR,\n"
        "       EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_DOCUMENTO D WHERE D.ID_MDFE = M.ID_MDFE\n"
        "                  AND D.MODELO_TIPO IN (1, 3))::int AS DOCUMENTOS\n"
        "  FROM VORNA_FIS.MDFE M WHERE M.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(IdMDFe);
    q.Open();
    if (q.IsEmpty()) return {};
    QStringList faltas;
    // Adds the phrase when the named column is 0. It captures the open query and the list by
    // reference, so it is of use only within this method.
    const auto falta = [&](const char *campo, const char *texto) {
        if (q.FieldByName(QString::fromLatin1(campo)).AsInteger() == 0) faltas << QString::fromUtf8(texto);
    };
    // The calls fix the order of the phrases. For manifest 12 without driver and documents the
    // message ends "falta o condutor, um CT-e ou NF-e a descarregar."
    falta("CARREGA", "o município de carregamento");
    falta("TRACAO", "o veículo de tração");
    falta("CONDUTOR", "o condutor");
    falta("DOCUMENTOS", "um CT-e ou NF-e a descarregar");
    if (faltas.isEmpty()) return {};
    return QStringLiteral("Atenção! A MDFe ") + q.FieldByName(QStringLiteral("NUMERO")).AsString() +
           QStringLiteral(" não pode ser enviada: falta ") + faltas.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Asks, for this manifest, which technical notes are in force and keeps the answers as members.
// They are stored as 1 or 0, not as booleans, because the queries compare them with the number 1.
void TMDFeTX2::lerNotasTecnicas(qint64 IdMDFe) {
    NT_2021_001 = Vigente_(QStringLiteral("2021.001"), 1.01, IdMDFe) ? 1 : 0;
    NT_2021_002 = Vigente_(QStringLiteral("2021.002"), 1.02, IdMDFe) ? 1 : 0;
    NT_2022_001 = Vigente_(QStringLiteral("2022.001"), 1, IdMDFe) ? 1 : 0;
}

// Stores the lines as one text, joined by CR and LF. An error text that comes back is logged with
// the manifest's key and goes no further: the text in memory remains usable and the caller is not
// interrupted.
void TMDFeTX2::gravarTX2MDFe(const TMDFe &mdfe) {
    const QString erro = GravarTextoTX2(data::TDatabase::FindDatabase(QStringLiteral("Data_Base")),
                                        QStringLiteral("UPDATE VORNA_FIS.MDFE SET ARQUIVO_TX2 = $1 WHERE ID_MDFE = $2"),
                                        {mdfe.MDFe.join(QStringLiteral("\r\n")), mdfe.id_mdfe});
    if (!erro.isEmpty())
        Log_(QStringLiteral("Não foi possível gravar o TX2 da MDFe de chave ") + mdfe.chave_acesso +
                 QStringLiteral(": ") + erro,
             true);
}

namespace {

// Opens a group's query with the manifest (and more parameters) and writes
// one block per row; the query is closed when the writer leaves.
void Grupo(TMDFe &mdfe, const QString &sql, const QString &abre, const QString &fecha, const EscritorTX2 &escreve,
           const QVariantMap &mais = {}) {
    // The parameters can be bound only after the text is set. A manifest with three drivers gets
    // three blocks from the opening to the closing line, and one without rows gets none, so the
    // callers need no test for emptiness.
    data::TQuery q;
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(mdfe.id_mdfe);
    // Each name in the map has to occur as a parameter in the query; the manifest's id is bound
    // above and must not be repeated in the map.
    for (auto i = mais.cbegin(); i != mais.cend(); ++i) q.ParamByName(i.key()).SetValue(i.value());
    q.Open();
    EscreverGrupoPorLinha(mdfe.MDFe, q, abre, fecha, escreve);
}

// The code is passed as text and cast to a number in the query, so leading zeros make no
// difference to the comparison.
QVariantMap Cidade(const QString &CodigoIBGE) { return {{QStringLiteral("CODIGO_MUNICIPIO_IBGE"), CodigoIBGE}}; }

} // namespace

void TMDFeTX2::incluirMunCarregaMDFe(TMDFe &mdfe) {
    // Grouping writes a city once even if it was entered twice, and the smallest id keeps the
    // order of first entry: rows A, B, A give A, B. The name is cut to 60 characters.
    Grupo(mdfe,
          QStringLiteral("SELECT LPAD(C.CODIGO_MUNICIPIO_IBGE::text, 7, '0') AS \"cMunCarrega_21\",\n"
                         "       SUBSTR(C.DESCRICAO, 1, 60) AS \"xMunCarrega_22\",\n"
                         "       C.ID_CIDADE AS \"ID_CIDADE\"\n"
                         "  FROM VORNA_FIS.MDFE_LOCAL_CARREGAMENTO L\n"
                         "  JOIN VORNA_FIN.CIDADE C ON C.ID_CIDADE = L.ID_CIDADE\n"
                         " WHERE L.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " GROUP BY C.ID_CIDADE, C.CODIGO_MUNICIPIO_IBGE, C.DESCRICAO\n"
                         " ORDER BY MIN(L.ID_MDFE_LOCAL_CARREGAMENTO)"),
          QStringLiteral("incluirinfMunCarrega"), QStringLiteral("salvarinfMunCarrega"), Escreve_);
}

void TMDFeTX2::incluirPercursoMDFe(TMDFe &mdfe) {
    // The states crossed follow the order of their ids and are not merged, so a state recorded
    // twice gives two blocks.
    Grupo(mdfe,
          QStringLiteral("SELECT UF AS \"UFPer_24\", ID_MDFE_UF_PERCURSO AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_UF_PERCURSO WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " ORDER BY ID_MDFE_UF_PERCURSO"),
          QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"), Escreve_);
}

void TMDFeTX2::incluirMunDescargaMDFe(TMDFe &mdfe) {
    // Not done through Grupo, because the documents must be written inside the city's block,
    // between its tags and its closing line.
    data::TQuery q;
    // City records that share an IBGE code form a single block, for which MAX picks one of their
    // names. The code is selected twice: once as a tag, once under a plain name for the filter of
    // the document queries. A document without an unloading city is dropped by the inner join.
    q.SetSQLText(QStringLiteral("SELECT C.CODIGO_MUNICIPIO_IBGE::text AS \"cMunDescarga_46\",\n"
                                "       MAX(C.DESCRICAO) AS \"xMunDescarga_47\",\n"
                                "       C.CODIGO_MUNICIPIO_IBGE::text AS \"CODIGO_MUNICIPIO_IBGE\"\n"
                                "  FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
                                "  JOIN VORNA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
                                " WHERE D.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                                " GROUP BY C.CODIGO_MUNICIPIO_IBGE\n"
                                " ORDER BY C.CODIGO_MUNICIPIO_IBGE"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(mdfe.id_mdfe);
    q.Open();
    // This query stays open and keeps its position while the calls below open data sets of their
    // own.
    for (q.First(); !q.Eof(); q.Next()) {
        // Copied before the nested groups run; it is the link between this city and the documents
        // chosen for it.
        const QString codigo = q.FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).AsString();
        mdfe.MDFe << QStringLiteral("incluirinfMunDescarga");
        // Writes the tags of the current row only. The block remains open until the documents are
        // in and the closing line is added.
        Escreve_(mdfe.MDFe, q);
        // the electronic documents of the city (layout 3.00 has no paper ones)
        incluirCTeMDFe(mdfe, codigo);
        // Follows the CT-e group, so a city with both kinds lists its CT-e blocks first and its
        // NF-e blocks after them.
        incluirNFeMDFe(mdfe, codigo);
        mdfe.MDFe << QStringLiteral("salvarinfMunDescarga");
    }
}

// Adds the city's documents of kind 1. The key of the linked CT-e record is preferred, and the one
// kept on the manifest's document serves when there is no link; the left join is what keeps such
// documents in the result.
void TMDFeTX2::incluirCTeMDFe(TMDFe &mdfe, const QString &CodigoIBGE) {
    // The extra join is placed by text replacement ahead of the city join. If the wording of that
    // line in kDocumentosCidade changes, nothing is replaced and the alias T is unknown to the
    // database, so both must be edited together.
    Grupo(mdfe,
          QStringLiteral("SELECT COALESCE(T.CHAVE_ACESSO, D.CHAVE_ACESSO) AS \"chCTe_49\",\n"
                         "       D.ID_MDFE_DOCUMENTO AS \"ID\"\n") +
              QString::fromLatin1(kDocumentosCidade)
                  .arg(1)
                  .replace(QStringLiteral("  JOIN VORNA_FIN.CIDADE C"),
                           QStringLiteral("  LEFT JOIN VORNA_FIS.CTE T ON T.ID_CTE = D.ID_CTE\n  JOIN VORNA_FIN.CIDADE C")),
          QStringLiteral("incluirinfCTe"), QStringLiteral("salvarinfCTe"), Escreve_, Cidade(CodigoIBGE));
}

// The NF-e counterpart, with kind 3 and the same text replacement, here bringing in the alias N.
// The second bar code is worked out only for emission form 5; for another form, or a document
// without a linked invoice, it is null.
void TMDFeTX2::incluirNFeMDFe(TMDFe &mdfe, const QString &CodigoIBGE) {
    Grupo(mdfe,
          QStringLiteral("SELECT COALESCE(N.CHAVE_ACESSO, D.CHAVE_ACESSO) AS \"chNFe_58\",\n"
                         "       CASE WHEN N.FORMA_EMISSAO = 5 THEN VORNA_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL)"
                         " END AS \"SegCodBarra_59\",\n"
                         "       D.ID_MDFE_DOCUMENTO AS \"ID\"\n") +
              QString::fromLatin1(kDocumentosCidade)
                  .arg(3)
                  .replace(QStringLiteral("  JOIN VORNA_FIN.CIDADE C"),
                           QStringLiteral("  LEFT JOIN VORNA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
                                          "  JOIN VORNA_FIN.CIDADE C")),
          QStringLiteral("incluirinfNFe"), QStringLiteral("salvarinfNFe"), Escreve_, Cidade(CodigoIBGE));
}

void TMDFeTX2::incluirLacresMDFe(TMDFe &mdfe) {
    // The seals belong to the whole manifest, not to a vehicle or a city, so the manifest's id is
    // the only filter.
    Grupo(mdfe,
          QStringLiteral("SELECT NUMERO_LACRE AS \"nLacre_77\", ID_MDFE_LACRE AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_LACRE WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " ORDER BY ID_MDFE_LACRE"),
          QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"), Escreve_);
}

namespace {

// The owner lines of vehicle n (1 the traction unit): only for a vehicle of
// another owner; CPF or CNPJ by the owner's kind.
QString Proprietario(int n, const QString &cpf, const QString &cnpj, const QString &rntrc, const QString &nome,
                     const QString &ie, const QString &uf, const QString &tipo) {
    // For vehicle 2 this reads V.VEICULO2_OUTRO_PROPRIETARIO <> 0. A null flag does not satisfy
    // the condition, so the owner's columns are null, just as for a flag of 0.
    const QString outro = QStringLiteral("V.VEICULO%1_OUTRO_PROPRIETARIO <> 0").arg(n);
    const QString p = QStringLiteral("V.VEICULO%1_PROPRIETARIO_").arg(n);
    // Gives seven columns, each ending in a comma, so the caller has to add at least one more
    // after them. All nine markers are filled by one arg call. The type is the fixed text '2' for
    // a vehicle of another owner, and the RNTRC is padded to eight digits: 1234567 becomes
    // 01234567.
    return QStringLiteral("       CASE WHEN %1 AND %2TIPO = 'F' THEN %2DOCUMENTO END AS \"%3\",\n"
                          "       CASE WHEN %1 AND %2TIPO = 'J' THEN %2DOCUMENTO END AS \"%4\",\n"
                          "       CASE WHEN %1 THEN LPAD(%2RNTRC, 8, '0') END AS \"%5\",\n"
                          "       CASE WHEN %1 THEN %2NOME END AS \"%6\",\n"
                          "       CASE WHEN %1 THEN %2IE END AS \"%7\",\n"
                          "       CASE WHEN %1 THEN %2UF END AS \"%8\",\n"
                          "       CASE WHEN %1 THEN '2' END AS \"%9\",\n")
        .arg(outro, p, cpf, cnpj, rntrc, nome, ie, uf, tipo);
}

} // namespace

void TMDFeTX2::incluirRodoviarioMDFe(TMDFe &mdfe) {
    // The vehicle combination category is read from the toll vouchers, as the highest value among
    // them, padded to two digits. It is null without vouchers, and also when the note 2021.001 is
    // not in force for the manifest.
    Grupo(mdfe,
          QStringLiteral("SELECT LPAD(V.RNTRC, 8, '0') AS \"RNTRC_rodo_2\",\n"
                         "       V.VEICULO1_CODIGO AS \"cInt_rodo_5\", V.VEICULO1_PLACA AS \"placa_rodo_6\",\n"
                         "       V.VEICULO1_TARA::text AS \"tara_rodo_7\",\n"
                         "       V.VEICULO1_CAPACIDADE_KG::text AS \"capKG_rodo_8\",\n"
                         "       V.VEICULO1_CAPACIDADE_M3::text AS \"capM3_rodo_9\",\n") +
              Proprietario(1, QStringLiteral("CPF_rodo_28"), QStringLiteral("CNPJ_rodo_29"),
                           QStringLiteral("RNTRC_rodo_11"), QStringLiteral("xNome_rodo_30"),
                           QStringLiteral("IE_rodo_31"), QStringLiteral("UF_rodo_32"), QStringLiteral("tpProp_33")) +
              QStringLiteral("       V.VEICULO1_TIPO_RODADO AS \"tpRod_rodo_34\",\n"
                             "       V.VEICULO1_TIPO_CARROCERIA AS \"tpCar_rodo_35\",\n"
                             "       V.VEICULO1_UF AS \"UF_rodo_36\",\n"
                             "       CASE WHEN CAST(:NT_2021_001 AS NUMERIC) = 1 THEN\n"
                             "         (SELECT LPAD(MAX(P.COMBINACAO_VEICULAR)::text, 2, '0')\n"
                             "            FROM VORNA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = V.ID_MDFE)\n"
                             "       END AS \"CATEGCOMBVEIC_RODO_213\",\n"
                             "       V.ID_MDFE AS \"ID_MDFE\"\n"
                             "  FROM VORNA_FIS.V_MDFE V\n"
                             // a manifest without a traction vehicle has no road group
                             " WHERE V.ID_MDFE = CAST(:ID_MDFE AS NUMERIC) AND V.VEICULO1_CODIGO IS NOT NULL"),
          QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"), Escreve_,
          {{QStringLiteral("NT_2021_001"), NT_2021_001}});
}

void TMDFeTX2::gerarTagsCIOT(TMDFe &mdfe) {
    // The number is padded with zeros to twelve digits. Having a row in this table also matters
    // elsewhere: gerarTagsContratante then writes no contractor.
    Grupo(mdfe,
          QStringLiteral("SELECT LPAD(NUMERO_CIOT, 12, '0') AS \"CIOT_rodo_3\", CNPJ AS \"CNPJ_rodo_161\",\n"
                         "       ID_MDFE_CIOT AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_CIOT WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " ORDER BY ID_MDFE_CIOT"),
          QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"), Escreve_);
}

void TMDFeTX2::incluirCondutorMDFe(TMDFe &mdfe) {
    // Each driver on record gets a block, even without a CPF, whereas FaltasParaEnvio asks for at
    // least one who has it.
    Grupo(mdfe,
          QStringLiteral("SELECT NOME AS \"xNome_rodo_13\", CPF AS \"CPF_rodo_14\", ID_MDFE_MOTORISTA AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " ORDER BY ID_MDFE_MOTORISTA"),
          QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"), Escreve_);
}

// Trailers are columns of the manifest's view, not rows, so three selects for vehicles 2 to 4 are
// joined into one result. An empty slot is removed by its WHERE: with vehicles 2 and 4 filled, two
// blocks are written.
void TMDFeTX2::incluirReboqueMDFe(TMDFe &mdfe) {
    QStringList partes;
    // The number is filled in piece by piece, since Proprietario returns text that is already
    // complete. The three selects must have the same columns in the same order for the union; a
    // column added here therefore reaches all of them.
    for (int n = 2; n <= 4; ++n)
        partes << QStringLiteral("SELECT V.VEICULO%1_CODIGO AS \"cInt_rodo_16\", V.VEICULO%1_PLACA AS \"placa_rodo_17\",\n"
                                 "       V.VEICULO%1_TARA::text AS \"tara_rodo_18\",\n"
                                 "       V.VEICULO%1_CAPACIDADE_KG::text AS \"capKG_rodo_19\",\n"
                                 "       V.VEICULO%1_CAPACIDADE_M3::text AS \"capM3_rodo_20\",\n")
                          .arg(n) +
                      Proprietario(n, QStringLiteral("CPF_rodo_37"), QStringLiteral("CNPJ_rodo_38"),
                                   QStringLiteral("RNTRC_rodo_22"), QStringLiteral("xNome_rodo_39"),
                                   QStringLiteral("IE_rodo_40"), QStringLiteral("UF_rodo_41"),
                                   QStringLiteral("tpProp_42")) +
                      QStringLiteral("       V.VEICULO%1_TIPO_CARROCERIA AS \"tpCar_rodo_43\",\n"
                                     "       V.VEICULO%1_UF AS \"UF_rodo_44\", %1 AS \"VEICULO\"\n"
                                     "  FROM VORNA_FIS.V_MDFE V\n"
                                     " WHERE V.ID_MDFE = CAST(:ID_MDFE AS NUMERIC) AND V.VEICULO%1_CODIGO IS NOT NULL")
                          .arg(n);
    // Column 15 is VEICULO: five columns of the vehicle, seven of its owner, body type and state
    // come before it. A column inserted ahead of it shifts the number, and the trailers would then
    // be sorted by something else.
    Grupo(mdfe, partes.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\n ORDER BY 15"),
          QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"), Escreve_);
}

// The rows written here have effects on two other groups: they supply the combination category of
// the road group, and their presence leaves the contractor out. The voucher's type is given only
// while the note 2021.001 is in force.
void TMDFeTX2::incluirValePedagioMDFe(TMDFe &mdfe) {
    Grupo(mdfe,
          QStringLiteral("SELECT CNPJ_FORNECEDOR AS \"CNPJForn_rodo_25\", CNPJ_PAGADOR AS \"CNPJPg_rodo_26\",\n"
                         "       NUMERO_COMPRA AS \"nCompra_rodo_27\", %1 AS \"vValePed_rodo_71\",\n"
                         "       CASE WHEN CAST(:NT_2021_001 AS NUMERIC) = 1 THEN TIPO END AS \"tpValePed_rodo_212\",\n"
                         "       ID_MDFE_VALE_PEDAGIO AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_VALE_PEDAGIO WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         " ORDER BY ID_MDFE_VALE_PEDAGIO")
              .arg(Valor(QStringLiteral("VALOR"))),
          QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"), Escreve_,
          {{QStringLiteral("NT_2021_001"), NT_2021_001}});
}

// Contractors are written only for a manifest that has neither a CIOT nor a toll voucher; a single
// row of either kind suppresses them all.
void TMDFeTX2::gerarTagsContratante(TMDFe &mdfe) {
    // The kind of person decides which of three tags holds the document: F the CPF, J the CNPJ, E
    // the foreign id. The first two are reduced to digits, while the foreign one is kept as
    // entered. Contract number and overall value wait for the note 2022.001.
    Grupo(mdfe,
          QStringLiteral("SELECT CASE WHEN K.TIPO_PESSOA = 'F' THEN VORNA.SO_NUMERO(K.DOCUMENTO) END AS \"CPF_rodo_172\",\n"
                         "       CASE WHEN K.TIPO_PESSOA = 'J' THEN VORNA.SO_NUMERO(K.DOCUMENTO) END AS \"CNPJ_rodo_173\",\n"
                         "       K.NOME AS \"xNome_210\",\n"
                         "       CASE WHEN K.TIPO_PESSOA = 'E' THEN K.DOCUMENTO END AS \"idEstrangeiro_211\",\n"
                         "       CASE WHEN CAST(:NT_2022_001 AS NUMERIC) = 1 THEN K.NUMERO_CONTRATO END"
                         " AS \"NroContrato_219\",\n"
                         "       CASE WHEN CAST(:NT_2022_001 AS NUMERIC) = 1 THEN %1 END AS \"vContratoGlobal_220\",\n"
                         "       K.ID_MDFE_CONTRATANTE AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_CONTRATANTE K\n"
                         " WHERE K.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         "   AND NOT EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_CIOT X WHERE X.ID_MDFE = K.ID_MDFE)\n"
                         "   AND NOT EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_VALE_PEDAGIO X WHERE X.ID_MDFE = K.ID_MDFE)\n"
                         " ORDER BY K.ID_MDFE_CONTRATANTE")
              .arg(Valor(QStringLiteral("K.VALOR_CONTRATO_GLOBAL"))),
          QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE"), Escreve_,
          {{QStringLiteral("NT_2022_001"), NT_2022_001}});
}

void TMDFeTX2::gerarTagsSeguroMDFe(TMDFe &mdfe) {
    // A nested group: each insurance has its own endorsement numbers. The second data set is
    // prepared once and opened again for each insurance.
    data::TQuery seguros, averbacoes;
    seguros.SetSQLText(QStringLiteral(
        "SELECT RESPONSAVEL::text AS \"respSeg_153\", CNPJ_RESPONSAVEL AS \"CNPJ_154\",\n"
        "       NOME_SEGURADORA AS \"xSeg_156\", CNPJ_SEGURADORA AS \"CNPJ_157\", NUMERO_APOLICE AS \"nApol_158\",\n"
        "       ID_MDFE_SEGURO AS \"ID_MDFE_SEGURO\"\n"
        "  FROM VORNA_FIS.MDFE_SEGURO WHERE ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
        " ORDER BY ID_MDFE_SEGURO"));
    seguros.ParamByName(QStringLiteral("ID_MDFE")).SetValue(mdfe.id_mdfe);
    seguros.Open();
    averbacoes.SetSQLText(QStringLiteral(
        "SELECT NUMERO_AVERBACAO AS \"nAver_159\", ID_MDFE_SEGURO_AVERBACAO AS \"ID\"\n"
        "  FROM VORNA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO = CAST(:ID_MDFE_SEGURO AS NUMERIC)\n"
        " ORDER BY ID_MDFE_SEGURO_AVERBACAO"));
    // The shared writer walks the insurances and calls back with an insurance's id when it needs
    // the endorsements.
    EscreverSeguroMDFe(
        mdfe.MDFe, seguros,
        [&](const QVariant &id) -> data::TDataSet & {
            // Closing before rebinding discards the rows of the previous insurance, so a result
            // must be used up before the next one is asked for. The reference returned is to a
            // local of this method, which is sound because the writer finishes before the method
            // does.
            averbacoes.Close();
            averbacoes.ParamByName(QStringLiteral("ID_MDFE_SEGURO")).SetValue(id);
            averbacoes.Open();
            return averbacoes;
        },
        Escreve_);
}

// Writes the freight payments, on whose rows the components and the instalments depend. A payment
// without a linked entity keeps its row, with name and document null.
void TMDFeTX2::incluirPagamentoMDFe(TMDFe &mdfe) {
    // With the note 2021.001 in force and a PIX key filled in, the key is sent and bank, branch
    // and IPEF are null; without the note the key is withheld and the bank data go instead. The
    // advance needs both the note 2021.002 and payment indicator 1. A missing contract value
    // becomes 0.00, and under the note 2022.001 a missing anticipation type becomes 0.
    Grupo(mdfe,
          QStringLiteral(
              "SELECT E.NOME AS \"xnome_185\",\n"
              "       CASE WHEN E.TIPO_ENTIDADE = 'F' THEN VORNA.SO_NUMERO(E.CPF_CNPJ) END AS \"CPF_186\",\n"
              "       CASE WHEN E.TIPO_ENTIDADE = 'J' THEN VORNA.SO_NUMERO(E.CPF_CNPJ) END AS \"CNPJ_187\",\n"
              "       CASE WHEN E.TIPO_ENTIDADE = 'E' THEN E.CPF_CNPJ END AS \"idEstrangeiro_188\",\n"
              "       %1 AS \"vContrato_189\",\n"
              "       CASE WHEN CAST(:NT_2021_001 AS NUMERIC) = 1 AND P.INDICADOR_ALTO_DESEMPENHO = 1 THEN '1' END"
              " AS \"indAltoDesemp_214\",\n"
              "       P.INDICADOR_PAGAMENTO::text AS \"indPag_190\",\n"
              "       CASE WHEN CAST(:NT_2021_001 AS NUMERIC) = 1 THEN P.CHAVE_PIX END AS \"PIX_215\",\n"
              "       CASE WHEN NOT (CAST(:NT_2021_001 AS NUMERIC) = 1 AND P.CHAVE_PIX IS NOT NULL)\n"
              "            THEN LPAD(P.CODIGO_BANCO::text, 3, '0') END AS \"codBanco_191\",\n"
              "       CASE WHEN NOT (CAST(:NT_2021_001 AS NUMERIC) = 1 AND P.CHAVE_PIX IS NOT NULL)\n"
              "            THEN P.CODIGO_AGENCIA END AS \"codAgencia_192\",\n"
              "       CASE WHEN NOT (CAST(:NT_2021_001 AS NUMERIC) = 1 AND P.CHAVE_PIX IS NOT NULL)\n"
              "            THEN P.CNPJ_IPEF END AS \"CNPJIPEF_193\",\n"
              "       CASE WHEN CAST(:NT_2021_002 AS NUMERIC) = 1 AND P.INDICADOR_PAGAMENTO = 1 THEN %2 END"
              " AS \"vAdiant_216\",\n"
              "       CASE WHEN CAST(:NT_2022_001 AS NUMERIC) = 1 AND P.INDICADOR_ANTECIPA_ADIANTAMENTO > 0\n"
              "            THEN P.INDICADOR_ANTECIPA_ADIANTAMENTO::text END AS \"indAntecipaAdiant_217\",\n"
              "       CASE WHEN CAST(:NT_2022_001 AS NUMERIC) = 1 THEN COALESCE(P.TIPO_ANTECIPACAO, 0)::text END"
              " AS \"tpAntecip_218\",\n"
              "       P.ID_MDFE_PAGAMENTO_FRETE AS \"ID\"\n"
              "  FROM VORNA_FIS.MDFE_PAGAMENTO_FRETE P\n"
              "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
              " WHERE P.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
              " ORDER BY P.ID_MDFE_PAGAMENTO_FRETE")
              .arg(Valor(QStringLiteral("COALESCE(P.VALOR_CONTRATO, 0)")),
                   Valor(QStringLiteral("P.VALOR_ADIANTAMENTO"))),
          QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"), Escreve_,
          {{QStringLiteral("NT_2021_001"), NT_2021_001},
           {QStringLiteral("NT_2021_002"), NT_2021_002},
           {QStringLiteral("NT_2022_001"), NT_2022_001}});
}

void TMDFeTX2::incluirComponentesMDFe(TMDFe &mdfe) {
    // Components hang on a payment, so the manifest is reached through the join and the rows
    // follow the order of the payments. A component whose type is not listed in
    // V_TIPO_COMPONENTE_FRETE is left out without a message. The description is cut to 60
    // characters.
    Grupo(mdfe,
          QStringLiteral("SELECT LPAD(K.TIPO_COMPONENTE::text, 2, '0') AS \"tpComp_194\", %1 AS \"vComp_195\",\n"
                         "       SUBSTR(K.DESCRICAO, 1, 60) AS \"xComp_196\", K.ID_MDFE_COMPONENTES_PAG_FRETE AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_COMPONENTES_PAG_FRETE K\n"
                         "  JOIN VORNA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = K.ID_MDFE_PAGAMENTO_FRETE\n"
                         " WHERE P.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
                         "   AND K.TIPO_COMPONENTE IN (SELECT CODIGO FROM VORNA_FIS.V_TIPO_COMPONENTE_FRETE)\n"
                         " ORDER BY P.ID_MDFE_PAGAMENTO_FRETE, K.ID_MDFE_COMPONENTES_PAG_FRETE")
              .arg(Valor(QStringLiteral("K.VALOR"))),
          QStringLiteral("incluirComp"), QStringLiteral("salvarComp"), Escreve_);
}

// Instalments exist only for payments with indicator 1; rows recorded under another indicator are
// ignored.
void TMDFeTX2::incluirPrazoMDFe(TMDFe &mdfe) {
    // The number is not stored but counted here, over the same order as the final sort, so the
    // blocks come out as 001, 002 and so on. The filter acts before the count, which leaves no
    // gaps. The count runs through the whole manifest and does not start again for a second
    // payment. The id settles the order of equal due dates.
    Grupo(mdfe,
          QStringLiteral("SELECT LPAD((ROW_NUMBER() OVER (ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO))::text,"
                         " 3, '0') AS \"nParcela_197\",\n"
                         "       %1 AS \"dVenc_198\", %2 AS \"vParcela_199\", Z.ID_MDFE_PAGAMENTO_PRAZO AS \"ID\"\n"
                         "  FROM VORNA_FIS.MDFE_PAGAMENTO_PRAZO Z\n"
                         "  JOIN VORNA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = Z.ID_MDFE_PAGAMENTO_FRETE\n"
                         " WHERE P.ID_MDFE = CAST(:ID_MDFE AS NUMERIC) AND P.INDICADOR_PAGAMENTO = 1\n"
                         " ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO")
              .arg(Data(QStringLiteral("Z.DATA_VENCIMENTO")), Valor(QStringLiteral("Z.VALOR_CONTRATO"))),
          QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"), Escreve_);
}

} // namespace edoc
