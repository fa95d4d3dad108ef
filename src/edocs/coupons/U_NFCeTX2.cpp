/*
 * Builds the text of one coupon, sent as an NF-e or an NFC-e, as a list of lines in the coupon
 * object. Control starts in GerarTX2NFCe, which loads the session's settings into member fields,
 * checks the access key, then appends the header, totals, items, payments and e-mail lines between
 * INCLUIR and SALVAR. The SQL does most of the fiscal work: one column per tag, with NULL where a
 * rule leaves the tag out. The helper methods read the fields set by that first step, so they
 * depend on it having run for the same coupon. GravarTX2NFCe stores the finished list and is a
 * separate call.
 */
#include "edocs/coupons/U_NFCeTX2.h"

#include "edocs/core/ChaveAcesso.h"

#include "frame/U_Global_Library.h"
#include "frame/U_Rotinas_Banco.h"

namespace edoc {

namespace {

// The ICMS codes (origin digit and CST, or a CSOSN) the rules name.
const char *const kTributados = "('000','010','020','051','070','090','100','110','120','151','170','190','200','210',"
                                "'220','251','270','290','900')";
// Codes whose ST base and value enter the document totals VBCST_W05, VST_W06 and the ST part of
// VNF_W16. It is kept apart from the item list below and the two are not identical, so an edit to
// one does not reach the other query.
const char *const kSTTotal = "('010','030','070','090','110','130','170','190','201','202','210','230','270','290',"
                             "'900')";
// Codes for which an item gets its own ST tags: MODBCST_N18, VBCST_N21, PICMSST_N22 and
// VICMSST_N23. PMVAST_N19 does not use this list; the item query names '201' and '202' directly.
const char *const kSTItem = "('010','030','070','110','130','170','190','201','202','210','230','270','290','900')";
// Codes that may carry the base reduction PREDBC_N14. Being listed is not enough: the item query
// also needs a reduction other than zero.
const char *const kReducao = "('020','051','070','090','120','151','170','190','220','251','270','290','900')";
// Codes that may carry a relief. The value vICMSDeson_N28a and the reason MOTDESICMS_N28 test this
// same list and the same positive value, so they appear together or not at all.
const char *const kDesoneracao = "('020','030','040','041','050','070','090','120','130','140','141','150','170',"
                                 "'190','220','230','240','241','250','270','290')";
// Codes read as a CSOSN when the company's REGIME_TRIBUTARIO is 1. Such an item fills CSOSN_N12A
// and leaves CST_N12 NULL: with regime 1, '102' goes out whole as the CSOSN, while '000' is not
// listed and goes out as CST '00'.
const char *const kCSOSN = "('101','102','201','202','500','900')";

// Expands the @ placeholders into the parenthesised code lists above, so that a query can say
// I.ICMS_CST IN @TRIB. The lists become literal SQL text, not bound parameters. A new placeholder
// needs its own replace here, and its name must not begin with an existing one, or the shorter
// name would be replaced inside the longer.
QString Sql(const char *texto) {
    // The text is decoded as UTF-8, while the lists are plain ASCII and can be read as Latin-1
    // without loss.
    return QString::fromUtf8(texto)
        .replace(QStringLiteral("@TRIB"), QString::fromLatin1(kTributados))
        .replace(QStringLiteral("@STTOT"), QString::fromLatin1(kSTTotal))
        .replace(QStringLiteral("@STITEM"), QString::fromLatin1(kSTItem))
        .replace(QStringLiteral("@PRED"), QString::fromLatin1(kReducao))
        .replace(QStringLiteral("@DESON"), QString::fromLatin1(kDesoneracao))
        .replace(QStringLiteral("@CSOSN"), QString::fromLatin1(kCSOSN));
}

// A query on the point-of-sale connection.
void NaConexaoPDV(data::TQuery &q) { q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias); }

// The note dates the tag queries compare with the server date.
const char *const kNotas =
    "  CROSS JOIN LATERAL (SELECT\n"
    "     VORNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS NUMERIC),\n"
    "       COALESCE(CAST(:MODELO_DOC AS TEXT), '65'), 1.00, CAST(:AMBIENTE AS TEXT)) AS V100,\n"
    "     VORNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS NUMERIC),\n"
    "       COALESCE(CAST(:MODELO_DOC AS TEXT), '65'), 1.10, CAST(:AMBIENTE AS TEXT)) AS V110,\n"
    "     VORNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS NUMERIC),\n"
    "       COALESCE(CAST(:MODELO_DOC AS TEXT), '65'), 1.20, CAST(:AMBIENTE AS TEXT)) AS V120,\n"
    "     VORNA.DATA_SERVIDOR()::date AS HOJE) NT\n";

} // namespace

// Takes over the four callables by move. They are called later without a test for emptiness, so
// the owner must supply working ones. EscrevePDV serves the queries on the point-of-sale
// connection, and EscreveBase the intermediary query, which is not placed on it.
TNFCeTX2::TNFCeTX2(EscritorTX2 EscrevePDV, EscritorTX2 EscreveBase, LogTX2 Log, FonteAmbiente Ambiente)
    : EscrevePDV_(std::move(EscrevePDV)), EscreveBase_(std::move(EscreveBase)), Log_(std::move(Log)),
      Ambiente_(std::move(Ambiente)) {}

// Any value other than TeNFE counts as NFCE. The text has two uses: it is the PTIPO_ENVIO
// parameter that steers the queries, and it is the prefix of ID_A03 whose length GerarTX2NFCe cuts
// off to get the key. Both must stay in step.
QString TNFCeTX2::Tipo() const { return tipoEnvio_ == TeNFE ? QStringLiteral("NFE") : QStringLiteral("NFCE"); }

// Asks the database from which date a version of a technical note applies to the current company,
// model and environment. It reads empresa_, modelo_ and ambiente_, so GerarTX2NFCe must have
// filled them first.
QDate TNFCeTX2::Vigencia(const QString &Nota, double Versao) const {
    // An empty model counts as '65', the same default the COALESCE in kNotas applies, so this date
    // and the ones inside the tag queries rest on the same arguments. A NULL answer becomes an
    // invalid QDate.
    return ConexaoPDV()
        ->ExecuteScalar(QStringLiteral("SELECT VORNA_PDV.DATAVIGENCIANOTATECNICA($1, $2, $3, $4, $5)"),
                        {Nota, empresa_, modelo_.isEmpty() ? QStringLiteral("65") : modelo_, Versao, ambiente_})
        .toDate();
}

// Header query, one row per coupon. The lateral K holds the choices the columns share: TIPO, the
// layout VERS for that type, and NOVO, true for an NFC-e or an NF-e in 3.10 or 4.00. NOVO decides
// between DHEMI_B09 and DEMI_B09, so one of the two is NULL. kNotas starts with CROSS JOIN and
// must therefore stand after the joins and before WHERE; a query that includes it must also bind
// EMPRESA, MODELO_DOC and AMBIENTE.
QString TNFCeTX2::Q_TagsNFCe() {
    // Without a 44-digit key, CNF_B03 takes the last eight digits of the password or id: id 1234
    // gives '00001234', or '00001235' if the document number is also 1234. The modulo turns
    // 99999999 + 1 into '00000000', which keeps eight digits. A missing number becomes -1 and so
    // never matches. FONE_C16 pads '1133334444' to '001133334444' and drops the first digit,
    // leaving '01133334444'. The lateral D tests the property's id for each address field, so a
    // property's address and a client's are never mixed.
    return Sql(
               "SELECT K.TIPO || C.CHAVE_ACESSO AS \"ID_A03\",\n"
               "       K.VERS AS \"VERSAO_A02\",\n"
               "       LEFT(ECI.CODIGO_MUNICIPIO_IBGE::text, 2) AS \"CUF_B02\",\n"
               // the key's numeric code; without a key eight digits of the
               // coupon's password (else its id), never the document's number
               "       CASE WHEN C.CHAVE_ACESSO ~ '^[0-9]{44}$' THEN SUBSTR(C.CHAVE_ACESSO, 36, 8)\n"
               "            WHEN CN.CODIGO::bigint = CN.NUMERO THEN LPAD(((CN.CODIGO::bigint + 1) % 100000000)::text, 8, '0')\n"
               "            ELSE CN.CODIGO END AS \"CNF_B03\",\n"
               "       (SELECT SUBSTR(I.CODIGO_NATUREZA || ' ' || I.DESCRICAO_NATUREZA, 1, 60)\n"
               "          FROM VORNA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM\n"
               "         GROUP BY I.CODIGO_NATUREZA, I.DESCRICAO_NATUREZA\n"
               "         ORDER BY SUM(I.VALOR_TOTAL) DESC, I.CODIGO_NATUREZA LIMIT 1) AS \"NATOP_B04\",\n"
               "       CASE WHEN K.VERS = '3.10' THEN VORNA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END"
               " AS \"INDPAG_B05\",\n"
               "       MD.CODIGO AS \"MOD_B06\",\n"
               "       CASE WHEN K.TIPO = 'NFE' THEN C.SERIE_NFE ELSE C.SERIE END AS \"SERIE_B07\",\n"
               "       (CASE WHEN K.TIPO = 'NFE' THEN C.NUMERO_DOCUMENTO ELSE C.NUMERO_CUPOM END)::text"
               " AS \"NNF_B08\",\n"
               "       CASE WHEN K.NOVO THEN VORNA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END AS \"DHEMI_B09\",\n"
               "       CASE WHEN NOT K.NOVO THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') END"
               " AS \"DEMI_B09\",\n"
               "       '1' AS \"TPNF_B11\",\n"
               "       '1' AS \"IDDEST_B11A\",\n"
               "       CASE WHEN K.NOVO THEN '1' END AS \"FINNFE_B25\",\n"
               "       CASE WHEN K.NOVO THEN '1' END AS \"INDFINAL_B25A\",\n"
               "       CASE WHEN K.NOVO THEN K.PRESENCA END AS \"INDPRES_B25B\",\n"
               "       ECI.CODIGO_MUNICIPIO_IBGE::text AS \"CMUNFG_B12\",\n"
               "       ECI.CODIGO_MUNICIPIO_IBGE::text AS \"CMUN_C10\",\n"
               "       CASE WHEN K.TIPO = 'NFE' THEN '1' ELSE '4' END AS \"TPIMP_B21\",\n"
               "       C.TIPO_EMISSAO_NFCE::text AS \"TPEMIS_B22\",\n"
               "       SUBSTR(C.CHAVE_ACESSO, 44, 1) AS \"CDV_B23\",\n"
               "       P.IDENTIFICACAO_AMBIENTE_NFCE::text AS \"TPAMB_B24\",\n"
               "       CASE WHEN NT.V110 IS NOT NULL AND NT.HOJE >= NT.V110 AND K.PRESENCA IN ('1','2','3','4','9')\n"
               "              THEN COALESCE(CAT.UTILIZA_INTERMEDIADOR, 0)::text\n"
               "            WHEN NT.V100 IS NOT NULL AND NT.HOJE >= NT.V100 AND K.PRESENCA IN ('2','3','4','9')\n"
               "              THEN COALESCE(CAT.UTILIZA_INTERMEDIADOR, 0)::text END AS \"indIntermed_b25c\",\n"
               "       '0' AS \"PROCEMI_B26\",\n"
               "       '000' AS \"VERPROC_B27\",\n"
               "       LPAD(VORNA.SO_NUMERO(E.CGC), 14, '0') AS \"CNPJ_C02\",\n"
               "       E.RAZAO_SOCIAL AS \"XNOME_C03\",\n"
               "       E.NOME_FANTASIA AS \"XFANT_C04\",\n"
               "       TRIM(E.ENDERECO) AS \"XLGR_C06\",\n"
               "       COALESCE(NULLIF(TRIM(E.NUMERO), ''), 'SN') AS \"NRO_C07\",\n"
               "       TRIM(E.BAIRRO) AS \"XBAIRRO_C09\",\n"
               "       TRIM(ECI.DESCRICAO) AS \"XMUN_C11\",\n"
               "       TRIM(ECI.UF) AS \"UF_C12\",\n"
               "       REPLACE(E.CEP, '-', '') AS \"CEP_C13\",\n"
               "       CAST(NULL AS TEXT) AS \"XCPL_C08\",\n"
               "       '1058' AS \"CPAIS_C14\",\n"
               "       'BRASIL' AS \"XPAIS_C15\",\n"
               // the phone's digits padded to twelve, without the first
               "       SUBSTR(LPAD(NULLIF(VORNA.SO_NUMERO(E.FONE), ''), 12, '0'), 2) AS \"FONE_C16\",\n"
               "       COALESCE(VORNA.SO_NUMERO(E.INSCRICAO_ESTADUAL), '') AS \"IE_C17\",\n"
               "       E.REGIME_TRIBUTARIO::text AS \"CRT_C21\",\n"
               "       CASE WHEN PR.CNPJ IS NOT NULL THEN\n"
               "              CASE WHEN C.CPF IS NULL OR K.NAO_IDENTIFICADO THEN '' ELSE VORNA.SO_NUMERO(PR.CNPJ) END\n"
               "            WHEN C.CPF IS NULL OR K.NAO_IDENTIFICADO THEN ''\n"
               "            WHEN LENGTH(C.CPF) = 14 AND CL.TIPO_ENTIDADE = 'E' THEN ''\n"
               "            WHEN LENGTH(C.CPF) = 14 THEN C.CPF END AS \"CNPJ_E02\",\n"
               "       CASE WHEN PR.CNPJ IS NOT NULL OR CL.TIPO_ENTIDADE = 'E' THEN NULL\n"
               "            WHEN C.CPF IS NULL OR (K.NAO_IDENTIFICADO AND LENGTH(C.CPF) < 14) THEN ''\n"
               "            WHEN LENGTH(C.CPF) < 14 THEN C.CPF END AS \"CPF_E03\",\n"
               "       CASE WHEN K.NAO_IDENTIFICADO THEN ''\n"
               "            WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2\n"
               "              THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
               "            ELSE CL.RAZAO_SOCIAL END AS \"XNOME_E04\",\n"
               "       CASE WHEN K.ENDERECO THEN TRIM(D.ENDERECO) END AS \"XLGR_E06\",\n"
               "       CASE WHEN K.ENDERECO THEN COALESCE(NULLIF(TRIM(D.NUMERO), ''), 'S/N') END AS \"NRO_E07\",\n"
               "       CAST(NULL AS TEXT) AS \"XCPL_E08\",\n"
               "       CASE WHEN K.ENDERECO THEN TRIM(D.BAIRRO) END AS \"XBAIRRO_E09\",\n"
               "       CASE WHEN K.ENDERECO THEN DCI.CODIGO_MUNICIPIO_IBGE::text END AS \"CMUN_E10\",\n"
               "       CASE WHEN K.ENDERECO THEN INITCAP(TRIM(DCI.DESCRICAO)) END AS \"XMUN_E11\",\n"
               "       CASE WHEN K.ENDERECO THEN TRIM(DCI.UF) END AS \"UF_E12\",\n"
               "       CASE WHEN K.ENDERECO THEN REPLACE(D.CEP, '-', '') END AS \"CEP_E13\",\n"
               "       CASE WHEN K.ENDERECO THEN '1058' END AS \"CPAIS_E14\",\n"
               "       CASE WHEN K.ENDERECO THEN 'BRASIL' END AS \"XPAIS_E15\",\n"
               "       CASE WHEN K.ENDERECO THEN SUBSTR(LPAD(NULLIF(VORNA.SO_NUMERO(D.FONE), ''), 12, '0'), 2) END"
               " AS \"FONE_E16\",\n"
               "       CASE WHEN K.TIPO <> 'NFE' THEN NULL\n"
               "            WHEN K.VERS IN ('3.10', '4.00')\n"
               "                 AND (COALESCE(IE.TEXTO, '') = '' OR UPPER(IE.TEXTO) IN ('ISENTO', 'ISENTA')) THEN NULL\n"
               "            ELSE VORNA.SO_NUMERO(IE.TEXTO) END AS \"IE_E17\",\n"
               "       CASE WHEN K.TIPO = 'NFCE' THEN CASE WHEN K.VERS = '3.00' THEN NULL ELSE '9' END\n"
               "            WHEN K.VERS NOT IN ('3.10', '4.00') THEN NULL\n"
               "            WHEN CL.TIPO_ENTIDADE IN ('E', 'F') OR CL.NAO_CONTRIBUINTE = 1 THEN '9'\n"
               "            WHEN COALESCE(IE.TEXTO, '') = '' OR UPPER(IE.TEXTO) IN ('ISENTO', 'ISENTA') THEN '2'\n"
               "            ELSE '1' END AS \"INDIEDEST_E16A\",\n"
               "       CASE WHEN NOT K.NAO_IDENTIFICADO THEN NULLIF(TRIM(CL.SUFRAMA), '') END AS \"ISUF_E18\",\n"
               "       C.OBSERVACOES AS \"INFCPL_Z03\",\n"
               // the relief and FCP totals are the totals' (written once)

               "       P.CNPJ_RESP_TECNICO AS \"CNPJ_ZD02\",\n"
               "       P.NOME_RESP_TECNICO AS \"XCONTATO_ZD04\",\n"
               "       P.EMAIL_RESP_TECNICO AS \"EMAIL_ZD05\",\n"
               "       P.FONE_RESP_TECNICO AS \"FONE_ZD06\",\n"
               "       C.ID_CUPOM AS \"ID_CUPOM\"\n"
               "  FROM VORNA_PDV.CUPOM C\n"
               "  JOIN VORNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN VORNA_FIN.CEP EC ON EC.CEP = E.CEP\n"
               "  LEFT JOIN VORNA_FIN.CIDADE ECI ON ECI.ID_CIDADE = EC.CODIGO_CIDADE\n"
               "  LEFT JOIN VORNA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN VORNA_PDV.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
               "  LEFT JOIN VORNA_PDV.CLIENTE CL ON CL.ID_CLIENTE = C.ID_CLIENTE\n"
               "  LEFT JOIN VORNA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
               "  LEFT JOIN VORNA_PDV.CATEGORIA_PEDIDO CAT\n"
               "         ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               // the consumer's address: the property's when the coupon has one
               "  CROSS JOIN LATERAL (SELECT\n"
               "     CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CL.ENDERECO END AS ENDERECO,\n"
               "     CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.NUMERO ELSE CL.NUMERO END AS NUMERO,\n"
               "     CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CL.BAIRRO END AS BAIRRO,\n"
               "     CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE CL.CEP END AS CEP,\n"
               "     CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.FONE ELSE CL.FONE END AS FONE) D\n"
               "  LEFT JOIN VORNA_FIN.CEP DC ON DC.CEP = D.CEP\n"
               "  LEFT JOIN VORNA_FIN.CIDADE DCI ON DCI.ID_CIDADE = DC.CODIGO_CIDADE\n"
               "  CROSS JOIN LATERAL (SELECT TRIM(COALESCE(NULLIF(TRIM(C.INSCRICAO_ESTADUAL), ''),\n"
               "                                          CL.INSCRICAO_ESTADUAL)) AS TEXTO) IE\n"
               "  CROSS JOIN LATERAL (SELECT CAST(:PTIPO_ENVIO AS TEXT) AS TIPO,\n"
               "     CASE WHEN CAST(:PTIPO_ENVIO AS TEXT) = 'NFE' THEN CAST(:PVERSAO_XML_NFE AS TEXT)\n"
               "          ELSE CAST(:PVERSAO_XML AS TEXT) END AS VERS,\n"
               "     CAST(:PTIPO_ENVIO AS TEXT) = 'NFCE' OR CAST(:PVERSAO_XML_NFE AS TEXT) IN ('3.10', '4.00') AS NOVO,\n"
               "     '1'::text AS PRESENCA,\n"
               "     COALESCE(C.CPF = '00000000000', FALSE) AS NAO_IDENTIFICADO,\n"
               "     COALESCE(C.CPF <> '00000000000', FALSE)\n"
               "       AND (CL.ID_CLIENTE IS NOT NULL OR PR.ID_PROPRIEDADE_RURAL IS NOT NULL) AS ENDERECO) K\n"
               "  CROSS JOIN LATERAL (SELECT RIGHT(LPAD(COALESCE(NULLIF(VORNA.SO_NUMERO(C.SENHA_CHAVE_ACESSO), ''),\n"
               "                                                 C.ID_CUPOM::text), 8, '0'), 8) AS CODIGO,\n"
               "     COALESCE(CASE WHEN K.TIPO = 'NFE' THEN C.NUMERO_DOCUMENTO ELSE C.NUMERO_CUPOM END, -1)::bigint"
               " AS NUMERO) CN\n") +
           QString::fromLatin1(kNotas) + QStringLiteral(" WHERE C.ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)");
}

// Returns true when the list is complete. On false the reason has been logged, and the caller must
// not use cupom.NFCe: a refused key clears it, but a refused payment leaves the lines written so
// far.
bool TNFCeTX2::GerarTX2NFCe(TNFCe &cupom) {
    // Set before anything else, because Tipo() and the choice of layout version depend on it.
    tipoEnvio_ = cupom.TipoEnvio;
    // The list and the key are emptied first, so a reused object keeps nothing of an earlier run
    // if one of the early returns is taken.
    cupom.NFCe.clear();
    cupom.chave_acesso.clear();
    const qint64 id = qint64(cupom.id_NFCe);

    QString resposta;
    // The source returns the environment's text and passes its answer back through resposta, which
    // the next test reads.
    ambienteTexto_ = Ambiente_(resposta);
    // An empty environment alone does not stop the document. It is refused when the answer also
    // contains "expirou", and that search is case-sensitive.
    if (ambienteTexto_.isEmpty() && resposta.contains(QLatin1String("expirou"))) {
        Log_(QStringLiteral("Verificar Licença Manager - O contrato não está ativo ou expirou... (cupom ") +
                 QString::number(id) + QLatin1Char(')'),
             true);
        return false;
    }
    // The queries and Vigencia get just the first letter, while the full text is kept in
    // ambienteTexto_ for the payment check. With no environment this stays empty.
    ambiente_ = ambienteTexto_.left(1);

    // the coupon's company, model, category and the session's layouts
    data::TQuery dados;
    NaConexaoPDV(dados);
    // The outer joins keep the coupon's row when parameters, model or category are missing; those
    // settings then come out empty. CST900 is a subquery that gives the coupon's id if some item
    // has code '900' and NULL otherwise, so it works as a yes or no flag.
    dados.SetSQLText(QStringLiteral(
        "SELECT C.CODIGO_EMPRESA::text AS EMPRESA, MD.CODIGO AS MODELO, P.VERSAO_XML_NFCE, P.VERSAO_XML,\n"
        "       P.FORMA_IMPRESSAO, P.NFCE_IMPRESSORA, CAT.CNPJ_INTERMEDIADOR, CAT.IDENTIFICACAO_PERFIL,\n"
        "       (SELECT MAX(I.ID_CUPOM) FROM VORNA_PDV.CUPOM_ITEM I\n"
        "         WHERE I.ID_CUPOM = C.ID_CUPOM AND I.ICMS_CST = '900')::text AS CST900\n"
        "  FROM VORNA_PDV.CUPOM C\n"
        "  LEFT JOIN VORNA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  LEFT JOIN VORNA_PDV.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN VORNA_PDV.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE C.ID_CUPOM = CAST(:ID AS NUMERIC)"));
    dados.ParamByName(QStringLiteral("ID")).SetValue(id);
    dados.Open();
    // Reads a column of the open query without its outer blanks. The later comparisons, such as
    // versaoNFe_ with "3.10", are exact and would fail on a padded column.
    auto campo = [&](const char *nome) { return dados.FieldByName(QString::fromLatin1(nome)).AsString().trimmed(); };
    // The company code travels as text; toLongLong gives 0 if the column is empty.
    empresa_ = campo("EMPRESA").toLongLong();
    modelo_ = campo("MODELO");
    versaoNFCe_ = campo("VERSAO_XML_NFCE");
    versaoNFe_ = campo("VERSAO_XML");
    formaImpressao_ = campo("FORMA_IMPRESSAO");
    impressora_ = campo("NFCE_IMPRESSORA");
    cnpjIntermediador_ = campo("CNPJ_INTERMEDIADOR");
    perfil_ = campo("IDENTIFICACAO_PERFIL");
    // Needed by the totals: a company in regime 1 reports an ICMS base of '0.00' unless the coupon
    // has an item with code '900'.
    const bool existeCST900 = !campo("CST900").isEmpty();
    dados.Close();

    cupom.NFCe << QStringLiteral("INCLUIR");

    data::TQuery tags, totais, extra;
    NaConexaoPDV(tags);
    tags.SetSQLText(Q_TagsNFCe());
    tags.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(id);
    // Both layout versions are bound, and the query's K.VERS picks the one for the type being
    // sent.
    tags.ParamByName(QStringLiteral("PVERSAO_XML")).SetValue(versaoNFCe_);
    tags.ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetValue(versaoNFe_);
    tags.ParamByName(QStringLiteral("PTIPO_ENVIO")).SetValue(Tipo());
    tags.ParamByName(QStringLiteral("AMBIENTE")).SetValue(ambiente_);
    tags.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa_);
    // An empty model is sent as NULL on purpose: the COALESCE in kNotas replaces NULL with '65'
    // but would let an empty string through.
    tags.ParamByName(QStringLiteral("MODELO_DOC")).SetValue(modelo_.isEmpty() ? QVariant() : QVariant(modelo_));
    tags.Open();

    NaConexaoPDV(totais);
    // Sums the items into one row. The outer join to CUPOM_ITEM keeps the row for a coupon without
    // items, and COALESCE turns its sums into zero. VNF_W16 is products minus discounts plus ST,
    // surcharges and IPI: an item with code '010', total 100, discount 8, ST 5, surcharge 2 and
    // IPI 3 gives 102. With code '000' the ST is not counted and the result is 97. vTotTrib_W16a
    // uses the approximate taxes if their sum is positive, else the other tax column.
    totais.SetSQLText(Sql(
        "SELECT CASE WHEN COALESCE(SUM(I.ICMS_BASE), 0) = 0 OR (MAX(E.REGIME_TRIBUTARIO) = 1\n"
        "                 AND CAST(:PEXISTECST900 AS NUMERIC) = 0) THEN '0.00'\n"
        "            ELSE VORNA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN I.ICMS_CST IN @TRIB THEN I.ICMS_BASE ELSE 0 END), 2)\n"
        "       END AS \"VBC_W03\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(CASE WHEN I.ICMS_CST IN @TRIB THEN I.ICMS_VALOR END), 0), 2)"
        " AS \"VICMS_W04\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(CASE WHEN I.ICMS_CST IN @STTOT THEN I.ICMS_ST_BASE END), 0),"
        " 2) AS \"VBCST_W05\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(CASE WHEN I.ICMS_CST IN @STTOT THEN I.ICMS_ST_VALOR END), 0),"
        " 2) AS \"VST_W06\",\n"
        "       CASE WHEN K.V310 THEN NULL ELSE '0.00' END AS \"VFCPST_W06A\",\n"
        "       CASE WHEN K.V310 THEN NULL ELSE '0.00' END AS \"VFCPSTRET_W06B\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_TOTAL), 0), 2) AS \"VPROD_W07\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_II), 0), 2) AS \"VII_W11\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.IPI_VALOR), 0), 2) AS \"VIPI_W12\",\n"
        "       CASE WHEN K.V310 THEN NULL ELSE '0.00' END AS \"VIPIDEVOL_W12A\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.PIS_VALOR), 0), 2) AS \"VPIS_W13\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.COFINS_VALOR), 0), 2) AS \"VCOFINS_W14\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA), 0), 2)"
        " AS \"VOUTRO_W15\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA), 0), 2)"
        " AS \"VDESC_W10\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_TOTAL - I.VALOR_DESCONTO - I.VALOR_DESCONTO_VENDA\n"
        "         + CASE WHEN I.ICMS_CST IN @STTOT THEN I.ICMS_ST_VALOR ELSE 0 END\n"
        "         + I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA + I.IPI_VALOR), 0), 2) AS \"VNF_W16\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(CASE WHEN SUM(I.VALOR_TRIBUTOS_APROXIMADO) > 0\n"
        "         THEN SUM(I.VALOR_TRIBUTOS_APROXIMADO) ELSE COALESCE(SUM(I.VALOR_TRIBUTOS_TOTAL), 0) END, 2)"
        " AS \"vTotTrib_W16a\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0), 2) AS \"vICMSDeson_W04a\",\n"
        "       CASE WHEN K.V310 THEN NULL ELSE '0.00' END AS \"VFCP_W04H\",\n"
        "       '0.00' AS \"VFRETE_W08\",\n"
        "       '0.00' AS \"VSEG_W09\",\n"
        "       '9' AS \"MODFRETE_X02\",\n"
        "       CAST(:P_ID_CUPOM AS NUMERIC) AS \"ID_CUPOM\"\n"
        "  FROM VORNA_PDV.CUPOM C\n"
        "  JOIN VORNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  LEFT JOIN VORNA_PDV.CUPOM_ITEM I ON I.ID_CUPOM = C.ID_CUPOM\n"
        "  CROSS JOIN (SELECT CAST(:PVERSAO_XML_NFE AS TEXT) = '3.10' AS V310) K\n"
        " WHERE C.ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)\n"
        " GROUP BY K.V310"));
    totais.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(id);
    totais.ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetValue(versaoNFe_);
    // Passed as a number because the query compares it with 0 after a cast to NUMERIC.
    totais.ParamByName(QStringLiteral("PEXISTECST900")).SetValue(existeCST900 ? 1 : 0);
    totais.Open();

    const bool layout310 = versaoNFe_ == QLatin1String("3.10");
    // Layout 3.10 has the change written as a separate ValorTroco. With layout 4 the payment query
    // returns it as vTroco_YA09 instead, so this query stays closed.
    if (layout310) {
        NaConexaoPDV(extra);
        extra.SetSQLText(QStringLiteral("SELECT VORNA_PDV.FORMAT_VALOR_NFCE(COALESCE(VALOR_TROCO, 0), 2) AS \"ValorTroco\",\n"
                                        "       ID_CUPOM AS \"ID_CUPOM\"\n"
                                        "  FROM VORNA_PDV.CUPOM WHERE ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)"));
        extra.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(id);
        extra.Open();
    }

    // A coupon the query does not find gives an empty id, which leads to an empty key and on to
    // the check below, instead of reading a field with no row.
    const QString idA03 = tags.IsEmpty() ? QString() : tags.FieldByName(QStringLiteral("ID_A03")).AsString();
    // Cuts the type prefix from the id. For "NFCE" followed by 44 digits, 48 characters in all,
    // mid(4) leaves the 44-digit key; for "NFE" it is mid(3).
    cupom.chave_acesso = idA03.mid(Tipo().size());

    // a key the authority refuses is not sent
    const QStringList problemas = ProblemasChaveAcesso(cupom.chave_acesso);
    // The check comes before any tag is written. All the problems go into one message, so the user
    // sees them together.
    if (!problemas.isEmpty()) {
        Log_(QStringLiteral("O cupom ") + QString::number(id) + QStringLiteral(" não pode ser enviado: ") +
                 problemas.join(QStringLiteral("; ")) + QLatin1Char('.'),
             true);
        // Removes the INCLUIR already added, so a refused coupon ends with an empty list.
        // chave_acesso keeps the refused key.
        cupom.NFCe.clear();
        return false;
    }

    // The header must be in the list before the payments are generated, because
    // GerarPagamentosNFCe looks there for the intermediary flag and may remove its line.
    EscrevePDV_(cupom.NFCe, tags);
    EscrevePDV_(cupom.NFCe, totais);
    tags.Close();
    totais.Close();

    // Items follow the totals and come before the payments; the order of these calls is the order
    // of the lines in the text.
    GerarItensNFCe(cupom);
    // An NFC-e goes through the payment step in any layout, an NF-e just in 4.00. A payment
    // refusal ends the method here, before SALVAR is added.
    if (tipoEnvio_ != TeNFE || versaoNFe_ == QLatin1String("4.00"))
        if (!GerarPagamentosNFCe(cupom)) return false;

    // The printer line needs three things: print mode "E", a document that is not an NF-e, and a
    // configured printer name.
    if (formaImpressao_ == QLatin1String("E") && tipoEnvio_ != TeNFE && !impressora_.isEmpty())
        cupom.NFCe << QStringLiteral("Impressora=") + impressora_;
    GerarEmailNFCe(cupom);
    // Closes the document opened by INCLUIR, so the printer and e-mail lines have to be added
    // before it.
    cupom.NFCe << QStringLiteral("SALVAR");
    if (layout310) EscrevePDV_(cupom.NFCe, extra);
    return true;
}

// Item query, one row per item in order of N. N is a fresh ROW_NUMBER over NUMERO_ITEM, with the
// id to break ties, so stored numbers 1, 3 and 4 go out as 1, 2 and 3. N also finds the first
// item, whose description is replaced by the fixed text when the environment is 2. K.SN is
// coalesced to FALSE because a NULL regime or code would otherwise make both the CST and the CSOSN
// tests fail.
QString TNFCeTX2::Q_TagsNFCeItem() {
    // The PIS and COFINS rules split by code. '01' and '02' give base, rate and value; '03' gives
    // quantity, unit rate and value; '04' and '06' to '09' give just the code; a code outside the
    // list, such as '49', is treated like '01'. For the relief's reason, '020' with modality 3
    // sends '3', but with modality 4, which that code does not accept, it sends '9'. '040' with
    // modality 4 sends '4'. An NCM of '0101.21.00' loses its dots and becomes '01012100', while
    // '99' is kept as it is.
    return Sql(
        "SELECT I.N::text AS \"NITEM_H02\",\n"
        // layout 4 requires both codes: "SEM GTIN" for a product without one
        "       CASE WHEN K.L3 THEN ' ' ELSE COALESCE(NULLIF(TRIM(I.CODIGO_BARRA), ''), 'SEM GTIN') END AS \"CEAN_I03\",\n"
        "       CASE WHEN K.L3 THEN NULL ELSE COALESCE(NULLIF(TRIM(I.CODIGO_BARRA), ''), 'SEM GTIN') END"
        " AS \"cEANTrib_I12\",\n"
        "       I.CODIGO_PRODUTO AS \"CPROD_I02\",\n"
        "       I.UNIDADE_MEDIDA AS \"UCOM_I09\",\n"
        "       I.UNIDADE_MEDIDA AS \"UTRIB_I13\",\n"
        "       CASE WHEN I.N = 1 AND P.IDENTIFICACAO_AMBIENTE_NFCE = 2\n"
        "            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
        "            ELSE I.DESCRICAO END AS \"XPROD_I04\",\n"
        "       CASE WHEN I.CODIGO_NCM = '99' THEN '99' ELSE LPAD(REPLACE(I.CODIGO_NCM, '.', ''), 8, '0') END"
        " AS \"NCM_I05\",\n"
        "       LPAD(REPLACE(I.CODIGO_CEST, '.', ''), 7, '0') AS \"CEST_I05c\",\n"
        "       CASE WHEN NOT K.L3 THEN I.CODIGO_BENEFICIO_ICMS END AS \"cBenef_I05f\",\n"
        "       I.CODIGO_NATUREZA AS \"CFOP_I08\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) AS \"QCOM_I10\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) AS \"QTRIB_I14\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 4) AS \"VUNCOM_I10A\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 4) AS \"VUNTRIB_I14A\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_TOTAL, 2) AS \"VPROD_I11\",\n"
        "       CASE WHEN I.ICMS_CST IS NOT NULL THEN (CASE WHEN I.ORIGEM = 9 THEN 0 ELSE I.ORIGEM END)::text END"
        " AS \"ORIG_N11\",\n"
        "       CASE WHEN I.ICMS_CST IS NOT NULL AND NOT K.SN THEN RIGHT(I.ICMS_CST, 2) END AS \"CST_N12\",\n"
        // the base's modality: the operation's value (3)
        "       CASE WHEN I.ICMS_CST IN @TRIB THEN '3' END AS \"MODBC_N13\",\n"
        "       CASE WHEN I.ICMS_CST IN @TRIB THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_BASE, 2) END AS \"VBC_N15\",\n"
        "       CASE WHEN I.ICMS_CST IN @TRIB THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END"
        " AS \"PICMS_N16\",\n"
        "       CASE WHEN I.ICMS_CST IN @TRIB THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_VALOR, 2) END AS \"VICMS_N17\",\n"
        "       CASE WHEN I.ICMS_CST IN @PRED AND I.ICMS_REDUCAO_BASE <> 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_REDUCAO_BASE, 2) END AS \"PREDBC_N14\",\n"
        "       CASE WHEN I.ICMS_CST IN @STITEM THEN I.ICMS_MODALIDADE::text END AS \"MODBCST_N18\",\n"
        "       CASE WHEN I.ICMS_CST IN @STITEM THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_BASE, 2) END"
        " AS \"VBCST_N21\",\n"
        "       CASE WHEN I.ICMS_CST IN @STITEM THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_ALIQUOTA, 2) END"
        " AS \"PICMSST_N22\",\n"
        "       CASE WHEN I.ICMS_CST IN @STITEM THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_VALOR, 2) END"
        " AS \"VICMSST_N23\",\n"
        "       CASE WHEN I.ICMS_CST IN ('201', '202') THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_MARGEM_LUCRO, 2) END"
        " AS \"PMVAST_N19\",\n"
        "       CASE WHEN I.ICMS_CST IN @DESON AND I.VALOR_DESONERACAO_BENEFICIO > 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_DESONERACAO_BENEFICIO, 2) END AS \"vICMSDeson_N28a\",\n"
        // the relief's reason goes with its value: the item's when its CST
        // allows it, else 9 (others)
        "       CASE WHEN I.ICMS_CST IN @DESON AND I.VALOR_DESONERACAO_BENEFICIO > 0 THEN\n"
        "         CASE WHEN (RIGHT(I.ICMS_CST, 2) IN ('20', '70', '90') AND I.ICMS_MODALIDADE IN (3, 9, 12))\n"
        "                OR (RIGHT(I.ICMS_CST, 2) = '30' AND I.ICMS_MODALIDADE IN (6, 7, 9))\n"
        "                OR (RIGHT(I.ICMS_CST, 2) IN ('40', '41', '50')\n"
        "                    AND I.ICMS_MODALIDADE IN (1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 90))\n"
        "              THEN I.ICMS_MODALIDADE::text ELSE '9' END END AS \"MOTDESICMS_N28\",\n"
        "       CASE WHEN K.SN THEN I.ICMS_CST END AS \"CSOSN_N12A\",\n"
        "       CASE WHEN K.SN AND I.ICMS_CST IN ('101', '201', '900') AND I.ALIQUOTA_CREDITO_SN <> 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.ALIQUOTA_CREDITO_SN, 2) END AS \"PCREDSN_N29\",\n"
        "       CASE WHEN K.SN AND I.ICMS_CST IN ('101', '201', '900') AND I.VALOR_CREDITO_SN <> 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_CREDITO_SN, 2) END AS \"VCREDICMSSN_N30\",\n"
        "       CASE WHEN K.NFE THEN '999' END AS \"CENQ_O06\",\n"
        "       CASE WHEN K.NFE AND I.IPI_VALOR > 0 THEN SUBSTR(I.IPI_CST, 2, 2) END AS \"CST_O09\",\n"
        "       CASE WHEN K.NFE AND I.IPI_VALOR > 0 THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.IPI_BASE, 2) END AS \"vBC_O10\",\n"
        "       CASE WHEN K.NFE AND I.IPI_VALOR > 0 THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.IPI_ALIQUOTA, 2) END"
        " AS \"pIPI_O13\",\n"
        "       CASE WHEN K.NFE AND I.IPI_VALOR > 0 THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.IPI_VALOR, 2) END"
        " AS \"vIPI_O14\",\n"
        "       I.PIS_CST AS \"CST_Q06\",\n"
        "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE, 2) END AS \"VBC_Q07\",\n"
        "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA, 2) END AS \"PPIS_Q08\",\n"
        "       CASE WHEN I.PIS_CST IN ('01', '02', '03') OR I.PIS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END AS \"VPIS_Q09\",\n"
        "       CASE WHEN I.PIS_CST = '03' THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.PIS_QUANTIDADE, 4) END"
        " AS \"QBCPROD_Q10\",\n"
        "       CASE WHEN I.PIS_CST = '03' THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA_VALOR, 4) END"
        " AS \"VALIQPROD_Q11\",\n"
        "       I.COFINS_CST AS \"CST_S06\",\n"
        "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE, 2) END AS \"VBC_S07\",\n"
        "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA, 2) END AS \"PCOFINS_S08\",\n"
        "       CASE WHEN I.COFINS_CST IN ('01', '02', '03')\n"
        "              OR I.COFINS_CST NOT IN ('01','02','03','04','06','07','08','09')\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END AS \"VCOFINS_S11\",\n"
        "       CASE WHEN I.COFINS_CST = '03' THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.COFINS_QUANTIDADE, 4) END"
        " AS \"QBCPROD_S09\",\n"
        "       CASE WHEN I.COFINS_CST = '03' THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA_VALOR, 4) END"
        " AS \"VALIQPROD_S10\",\n"
        "       CASE WHEN I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA <> 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA, 2) END"
        " AS \"VDESC_I17\",\n"
        "       CASE WHEN I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA <> 0\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA, 2) END"
        " AS \"VOUTRO_I17A\",\n"
        "       '1' AS \"INDTOT_I17B\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(CASE WHEN I.VALOR_TRIBUTOS_APROXIMADO > 0 THEN I.VALOR_TRIBUTOS_APROXIMADO\n"
        "         ELSE I.VALOR_TRIBUTOS_TOTAL END, 2) AS \"vTotTrib_M02\",\n"
        "       I.ID_CUPOM_ITEM AS \"ID_CUPOM_ITEM\"\n"
        "  FROM (SELECT X.*, ROW_NUMBER() OVER (ORDER BY X.NUMERO_ITEM, X.ID_CUPOM_ITEM) AS N\n"
        "          FROM VORNA_PDV.CUPOM_ITEM X WHERE X.ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)) I\n"
        "  JOIN VORNA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM\n"
        "  JOIN VORNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  LEFT JOIN VORNA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  CROSS JOIN LATERAL (SELECT LEFT(CAST(:PVERSAO AS TEXT), 1) = '3' AS L3,\n"
        "     CAST(:PTIPO_ENVIO AS TEXT) = 'NFE' AS NFE,\n"
        "     COALESCE(E.REGIME_TRIBUTARIO = 1 AND I.ICMS_CST IN @CSOSN, FALSE) AS SN) K\n"
        " ORDER BY I.N");
}

// Appends the coupon's items to the list. It uses the type and versions already loaded by
// GerarTX2NFCe and reports no failure of its own.
void TNFCeTX2::GerarItensNFCe(TNFCe &cupom) {
    data::TQuery q;
    NaConexaoPDV(q);
    q.SetSQLText(Q_TagsNFCeItem());
    q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(qint64(cupom.id_NFCe));
    // The same choice the header makes in K.VERS, so header and items follow one layout. The query
    // looks at the first character: a version starting with '3' gets a blank CEAN_I03 and neither
    // cEANTrib_I12 nor cBenef_I05f.
    q.ParamByName(QStringLiteral("PVERSAO")).SetValue(tipoEnvio_ == TeNFE ? versaoNFe_ : versaoNFCe_);
    q.ParamByName(QStringLiteral("PTIPO_ENVIO")).SetValue(Tipo());
    q.Open();
    // The two markers delimit an item in the text, and the query has to stay open while its rows
    // are written.
    EscreverGrupoPorLinha(cupom.NFCe, q, QStringLiteral("INCLUIRITEM"), QStringLiteral("SALVARITEM"), EscrevePDV_);
}

// Payment query, one row per accepted receipt. A receipt of origin 'T' counts if it has a 'CRT'
// operation and no 'CNC'; origin 'M' or NULL counts as it stands, and other origins are left out.
// The text does not pass through Sql(), so the @ placeholders cannot be used here. CodigoBandeira
// supplies a piece of SQL placed after THEN, computed over B.NOME, which is upper-case and never
// NULL.
QString TNFCeTX2::Q_ParteNFCe() {
    // Outside layout 3, change is added back to a cash payment: a receipt of 45 with 5 of change
    // gives vPag 50 and vTroco 5, while layout 3 gives vPag 45 and no vTroco. CNPJ_YA05 is for
    // codes '03' and '04' from V110 on: the intermediary's number if the flag is '1', else the
    // operator's for origin 'T'. The fallback operator is searched by network and administrator
    // just when the receipt's own is missing, and LIMIT 1 keeps several matches from repeating the
    // payment.
    return QStringLiteral(
        "SELECT F.CODIGO_FORMA_PGTO_SEFAZ AS \"tPag_YA02\",\n"
        "       CASE WHEN NT.V120 IS NOT NULL AND NT.HOJE >= NT.V120 AND F.CODIGO_FORMA_PGTO_SEFAZ = '99'\n"
        "            THEN COALESCE(C.DESC_MEIO_PAGAMENTO_SEFAZ, F.DESC_MEIO_PAGAMENTO_SEFAZ) END AS \"xPag_YA02a\",\n"
        "       VORNA_PDV.FORMAT_VALOR_NFCE(R.VALOR + CASE WHEN LEFT(CAST(:PVERSAO_XML AS TEXT), 1) <> '3'\n"
        "         AND F.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN COALESCE(C.VALOR_TROCO, 0) ELSE 0 END, 2) AS \"vPag_YA03\",\n"
        // the card group only for a card payment: integrated (a TEF
        // transaction) or not
        "       CASE WHEN F.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN\n"
        "         CASE WHEN R.ORIGEM = 'T' THEN '1' ELSE '2' END END AS \"tpIntegra_YA04a\",\n"
        "       CASE WHEN F.CODIGO_FORMA_PGTO_SEFAZ NOT IN ('03', '04') OR F.CODIGO_FORMA_PGTO_SEFAZ IS NULL THEN NULL\n"
        "            WHEN NT.V110 IS NULL OR NT.HOJE < NT.V110 THEN NULL\n"
        "            WHEN CAST(:ENVIOU_B25C AS TEXT) = '1' THEN CAST(:CNPJ_INTERMED AS TEXT)\n"
        "            WHEN R.ORIGEM = 'T' THEN VORNA.SO_NUMERO(COALESCE(OE.CPF_CNPJ, OE2.CPF_CNPJ)) END"
        " AS \"CNPJ_YA05\",\n"
        "       CASE WHEN R.ORIGEM = 'T' AND F.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN ") +
        CodigoBandeira(QStringLiteral("B.NOME"), true) +
        QStringLiteral(" END AS \"tBand_YA06\",\n"
        "       CASE WHEN R.ORIGEM = 'T' AND F.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN R.PROTOCOLO_AUTORIZACAO END"
        " AS \"cAut_YA07\",\n"
        "       CASE WHEN LEFT(CAST(:PVERSAO_XML AS TEXT), 1) <> '3' AND F.CODIGO_FORMA_PGTO_SEFAZ = '01'\n"
        "            THEN VORNA_PDV.FORMAT_VALOR_NFCE(C.VALOR_TROCO, 2) END AS \"vTroco_YA09\",\n"
        "       R.ID_CUPOM_RECEBIMENTO AS \"ID_CUPOM_RECEBIMENTO\"\n"
        "  FROM VORNA_PDV.CUPOM_RECEBIMENTO R\n"
        "  JOIN VORNA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM\n"
        "  LEFT JOIN VORNA_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO\n"
        "  LEFT JOIN VORNA_FIN.CREDENCIADORA_CARTAO O ON O.ID_CREDENCIADORA_CARTAO = R.ID_CREDENCIADORA_CARTAO\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE OE ON OE.ID_ENTIDADE = O.ID_ENTIDADE\n"
        // without the receipt's operator, the one of its network and administrator
        "  LEFT JOIN LATERAL (SELECT X.ID_ENTIDADE FROM VORNA_FIN.CREDENCIADORA_CARTAO X\n"
        "                      WHERE UPPER(X.REDE) = UPPER(R.REDE) AND UPPER(X.NOME) = UPPER(R.ADMINISTRADORA)\n"
        "                      ORDER BY X.ID_CREDENCIADORA_CARTAO LIMIT 1) O2 ON O.ID_CREDENCIADORA_CARTAO IS NULL\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE OE2 ON OE2.ID_ENTIDADE = O2.ID_ENTIDADE\n"
        "  CROSS JOIN LATERAL (SELECT UPPER(COALESCE(R.ADMINISTRADORA, O.NOME, '')) AS NOME) B\n") +
        QString::fromLatin1(kNotas) +
        QStringLiteral(
            " WHERE R.ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)\n"
            "   AND ((R.ORIGEM = 'T'\n"
            "         AND EXISTS (SELECT 1 FROM VORNA_PDV.CUPOM_RECEBIMENTO_TEF T\n"
            "                      WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.OPERACAO = 'CRT')\n"
            "         AND NOT EXISTS (SELECT 1 FROM VORNA_PDV.CUPOM_RECEBIMENTO_TEF T\n"
            "                          WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.OPERACAO = 'CNC'))\n"
            "        OR COALESCE(R.ORIGEM, 'M') = 'M')\n"
            " ORDER BY R.ID_CUPOM_RECEBIMENTO");
}

// Writes the payment groups and, when the sale had an intermediary, the YB group. Returns false
// just when the payment check gives a message; a coupon without receipts skips that check and
// returns true.
bool TNFCeTX2::GerarPagamentosNFCe(TNFCe &cupom) {
    // the intermediary flag of the document's line, wherever its case
    QString indicador;
    // Reads the flag back from the lines the header query produced, so the payments follow what
    // the document really says. It has to come before the payment query, which takes the flag as a
    // parameter.
    const int linha = IndicadorIntermediador(cupom.NFCe, indicador);
    // The payment check gets "P" when the environment is unknown; ambiente_, used by the queries,
    // is not changed by this default.
    const QString ambienteTexto = ambienteTexto_.isEmpty() ? QStringLiteral("P") : ambienteTexto_;
    const QDate vigencia = Vigencia(QStringLiteral("2020.006"), 1.00);
    // The date comes from DataServidor, as the tag queries take theirs from DATA_SERVIDOR, so the
    // workstation's clock does not decide whether a note applies.
    const QDate hoje = DataServidor().date();
    // Two things are undone together: the flag's line leaves the list, and the local flag becomes
    // "0". Without the second, a "1" would still put the intermediary's number in the card group
    // and add a YB group to a document with no flag.
    if (!NotaEmVigor(vigencia, hoje)) {
        // before the note the document carries no intermediary indicator
        if (linha > 0) cupom.NFCe.removeAt(linha);
        indicador = QStringLiteral("0");
    }

    data::TQuery q, yb;
    NaConexaoPDV(q);
    q.SetSQLText(Q_ParteNFCe());
    q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(qint64(cupom.id_NFCe));
    q.ParamByName(QStringLiteral("PVERSAO_XML")).SetValue(versaoNFCe_);
    // With "1" here, the card group carries the intermediary's number bound on the next line in
    // place of the card operator's.
    q.ParamByName(QStringLiteral("ENVIOU_B25C")).SetValue(indicador);
    q.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetValue(cnpjIntermediador_);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa_);
    q.ParamByName(QStringLiteral("MODELO_DOC")).SetValue(modelo_.isEmpty() ? QVariant() : QVariant(modelo_));
    q.ParamByName(QStringLiteral("AMBIENTE")).SetValue(ambiente_);
    q.Open();

    q.First();
    // The check uses the first row, the receipt with the lowest id, and runs before any payment
    // line is added to the list.
    if (!q.Eof()) {
        const QString aviso =
            validarMeioPagamento(q.FieldByName(QStringLiteral("tPag_YA02")).AsString(), hoje, vigencia, ambienteTexto);
        if (!aviso.isEmpty()) {
            Log_(aviso, true);
            return false;
        }
    }

    // This query is left off the point-of-sale connection, unlike the others here, which is why
    // its rows are written with EscreveBase_ below. Keep the query and its writer paired.
    yb.SetSQLText(Q_Parte_YB());
    yb.ParamByName(QStringLiteral("ENVIOU_B25C")).SetValue(indicador);
    yb.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetValue(cnpjIntermediador_);
    yb.ParamByName(QStringLiteral("ID_PERFIL")).SetValue(perfil_);
    yb.Open();

    EscreverGrupoPorLinha(cupom.NFCe, q, QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("SALVARPARTE=YA"),
                          EscrevePDV_);
    // A row alone is not enough: the YB group also needs the flag to be "1", so it never appears
    // without the header's indicator. It goes after the YA groups.
    if (indicador == QLatin1String("1") && !yb.IsEmpty())
        EscreverGrupoPorLinha(cupom.NFCe, yb, QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("SALVARPARTE=YB"),
                              EscreveBase_);
    return true;
}

// Adds the recipient, subject, body and PDF option when the coupon has an e-mail address. It must
// run before SALVAR closes the document.
void TNFCeTX2::GerarEmailNFCe(TNFCe &cupom) {
    const QString email = ConexaoPDV()
                              ->ExecuteScalar(QStringLiteral("SELECT EMAIL FROM VORNA_PDV.CUPOM WHERE ID_CUPOM = $1"),
                                              {qint64(cupom.id_NFCe)})
                              .toString()
                              .trimmed();
    // A NULL, empty or blank address has become an empty string by now, and then none of the
    // e-mail lines is written.
    if (email.isEmpty()) return;
    const bool nfe = tipoEnvio_ == TeNFE;
    cupom.NFCe << QStringLiteral("EmailDestinatario=") + email
               << (nfe ? QStringLiteral("Assunto= Você recebeu uma NF-e!") : QStringLiteral("Assunto= Você recebeu uma NFC-e!"))
               << (nfe ? QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e")
                       : QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"))
               << QStringLiteral("AnexaPDF=1");
}

// Stores the lines in the coupon's TXT2 column, joined by CR LF. Call it after GerarTX2NFCe has
// returned true: an emptied list would join to an empty text and overwrite what is stored.
void TNFCeTX2::GravarTX2NFCe(const TNFCe &cupom) {
    // The values follow the order of $1 and $2: text first, coupon id second.
    const QString erro = GravarTextoTX2(ConexaoPDV(), QStringLiteral("UPDATE VORNA_PDV.CUPOM SET TXT2 = $1 WHERE ID_CUPOM = $2"),
                                        {cupom.NFCe.join(QStringLiteral("\r\n")), qint64(cupom.id_NFCe)});
    // An empty message means success. As the method returns nothing, a failed write shows up just
    // in the log, and the list in memory remains usable.
    if (!erro.isEmpty())
        Log_(QStringLiteral("Não foi possível gravar o TX2 do cupom ") + QString::number(qint64(cupom.id_NFCe)) +
                 QStringLiteral(": ") + erro,
             true);
}

} // namespace edoc
