/*
 * Holds the rules behind the carrier screen: the SQL for a carrier and its child lists, the checks
 * made before saving, the effects of check boxes on dependent fields, and the calls to the
 * freight-card service. A check returns an empty Resultado to go on, or a Recusa with the message
 * and the field to focus, and stops at the first refusal. Checks and box rules write to the
 * dataset they are given and leave posting to the caller. A card call finds the service, builds
 * its fields, sends them, logs the reply and turns it into a ResultadoCartao.
 */
#include "entities/kinds/carrier/RegrasTransportadora.h"

#include "frame/U_Rotinas_Banco.h"
#include "integrations/registry/Registro.h"

#include <QStringList>

namespace transportadora {

namespace {

// The stored columns of a carrier besides its two keys, as the update and
// insert write them.
const QStringList &ColunasGravadas() {
    // The select, the update and the insert are all built from this one list, so a column added
    // here reaches the three at once and must exist in the table. ID_CALCULO_FRETE,
    // RNTRC_DATA_VALIDADE and RNTRC_SITUACAO are left out: SqlTransportadora reads them, but
    // saving a carrier does not write them.
    static const QStringList c = {"RAZAO_SOCIAL",
                                  "ENDERECO",
                                  "NUMERO",
                                  "BAIRRO",
                                  "CIDADE",
                                  "CEP",
                                  "UF",
                                  "CGC",
                                  "INSCRICAO_ESTADUAL",
                                  "TELEFONE",
                                  "FAX",
                                  "PLACA_VEICULO",
                                  "UF_PLACA",
                                  "CAPACIDADE_CARGA",
                                  "CAPACIDADE_M3",
                                  "ID_ENTIDADE_GERENTE",
                                  "CODIGO_CONTA_CONTABIL",
                                  "ID_CALCULO_FRETE_COMPRA",
                                  "GERA_CTRC",
                                  "ESPECIE",
                                  "SERIE",
                                  "SEQUENCIAL_CATEGORIA_ENTRADA",
                                  "NATUREZA_OPERACAO_DE",
                                  "NATUREZA_OPERACAO_FE",
                                  "ACEITA_OBS_SUBCONTRATO",
                                  "DESCONTAR_TAXA_MONITORAMENTO",
                                  "TAXA_MONITORAMENTO",
                                  "FORMA_DESCONTO",
                                  "TIPO_COMESTIVEL",
                                  "TIPO_NAO_COMESTIVEL",
                                  "ENVIAR_EMAIL_TRANSPORTADORA",
                                  "ID_AUTO_TEXTO",
                                  "SUBCONTRATADO",
                                  "TIPO_SUBCONTRATACAO",
                                  "EMPRESA_LOCAL_PAGAR",
                                  "ESPECIE_TITULO_PAGAR",
                                  "CODIGO_EMPENHO_PAGAR",
                                  "GERAR_CONHECIMENTO_TRANSPORTE",
                                  "SERIE_TRANSPORTE",
                                  "UTILIZA_SERIE_TRAN_FORA_ESTADO",
                                  "SERIE_TRANSPORTE_FORA_ESTADO",
                                  "SITUACAO_TRIBUTARIA_PIS_COFINS",
                                  "ALIQUOTA_PIS",
                                  "ALIQUOTA_COFINS",
                                  "RNTRC",
                                  "MDFE_GERAR",
                                  "MDFE_SERIE",
                                  "TIPO_EMITENTE",
                                  "SEQUENCIAL_CATEGORIA_PEDIDO",
                                  "GERA_MDFE_AUTOMATICO",
                                  "TIPO_TRANSPORTADOR",
                                  "UTILIZA_SISTEMA_MONITORAMENTO",
                                  "CODIGO_BANCO",
                                  "NUMERO_CARTAO",
                                  "TIPO_CARTAO",
                                  "NUMERO_CONTROLE",
                                  "PORTADOR_NOME",
                                  "OPERADORA_CELULAR",
                                  "TIPO_PROPRIEDADE",
                                  "RESIDE_DESDE",
                                  "PORTADOR_CPF",
                                  "PORTADOR_RG",
                                  "PORTADOR_DATA_NASCIMENTO",
                                  "STATUS"};
    return c;
}

// Issuer type 0 ("Nenhum") is stored as NULL.
QString Valor(const QString &c) {
    // Gives the value expression for one column: "UF" becomes ":UF". The issuer type is cast to a
    // number before the comparison with 0, so "0" ends as NULL and "2" stays 2.
    return c == QLatin1String("TIPO_EMITENTE") ? QStringLiteral("NULLIF(CAST(:TIPO_EMITENTE AS NUMERIC), 0)")
                                               : QLatin1Char(':') + c;
}

data::TField &F(data::TDataSet &q, const char *nome) {
    return q.FieldByName(QLatin1String(nome));
}
// Reads a field as trimmed text. The checks compare numbers and flags in this form too, so a null
// field and one holding only spaces look the same to them.
QString Texto(data::TDataSet &q, const char *nome) {
    return F(q, nome).AsString().trimmed();
}
bool Vazio(data::TDataSet &q, const char *nome) {
    return Texto(q, nome).isEmpty();
}
// Empty, or a number that is zero ("0", "000", "0.00").
bool VazioOuZero(const QString &t) {
    // One character other than a zero, a separator or a space settles it: "0,50" is filled because
    // of the 5, while "000" is not. Empty text never enters the loop and counts as empty.
    for (QChar ch : t)
        if (ch != QLatin1Char('0') && ch != QLatin1Char('.') && ch != QLatin1Char(',') && !ch.isSpace())
            return false;
    return true;
}
bool VazioOuZero(data::TDataSet &q, const char *nome) {
    return VazioOuZero(Texto(q, nome));
}
// A flag is on only when its text is exactly "1"; null and "0" both count as off.
bool Marcado(data::TDataSet &q, const char *nome) {
    return Texto(q, nome) == QLatin1String("1");
}
// Sets the fields to null, not to zero or empty text, so the dataset must be in edit or insert
// state.
void Esvazia(data::TDataSet &q, std::initializer_list<const char *> nomes) {
    for (const char *n : nomes)
        F(q, n).Clear();
}
// seleciona is passed as true for a payable company, title kind or account that was typed but not
// found.
Recusa Falha(const QString &m, TipoMensagem t, Foco f, bool seleciona = false) {
    return Recusa{m, t, f, seleciona, false};
}
// The first required field left empty: "ATENÇÃO! É necessário informar " + what
// it is + ", por favor verifique." (warning).
Resultado Obrigatorios(data::TDataSet &q,
                       std::initializer_list<std::pair<const char *, const char *>> campos) {
    // Fields are tried in the order given and the first empty one ends the check, so the user gets
    // one message at a time.
    for (const auto &[campo, oQue] : campos)
        if (Vazio(q, campo))
            return Falha(QStringLiteral("ATENÇÃO! É necessário informar ") + QString::fromUtf8(oQue) +
                             QStringLiteral(", por favor verifique."),
                         TipoMensagem::Aviso, Foco::Nenhum);
    return std::nullopt;
}
// Callers read an invalid QVariant as "no row found", which is why queries that only test
// existence select the constant 1.
QVariant Escalar(data::TDatabase &db, const char *sql, const QVariantList &v) {
    return db.ExecuteScalar(QString::fromUtf8(sql), v);
}

} // namespace

// The left joins keep the carrier when a reference is null or unknown. The joined columns are not
// stored, but some are more than display: NUMERO_CONTA, CODIGO_ESPECIE and CODIGO_GERENTE hold the
// codes the user types, and ValidaTransportadora turns them into the stored keys.
QString SqlTransportadora() {
    QStringList cols;
    for (const QString &c : ColunasGravadas())
        cols << QStringLiteral("T.") + c;
    return QStringLiteral("SELECT T.SEQUENCIAL_TRANSPORTADORA, T.ID_ENTIDADE, T.ID_CALCULO_FRETE, "
                          "T.RNTRC_DATA_VALIDADE, T.RNTRC_SITUACAO, ") +
           cols.join(QStringLiteral(", ")) +
           QStringLiteral(
               ", CF.DESCRICAO AS DESCRICAO_CALCULO_FRETE, CFC.DESCRICAO AS DESCRICAO_CALCULO_FRETE_COMPRA,"
               " CC.CONTA AS NUMERO_CONTA, CC.DESCRICAO AS DESCRICAO_CONTA_CONTABIL,"
               " CNE.DESCRICAO AS DESCRICAO_CATEGORIA, NDE.DESCRICAO AS NOME_NATUREZA_DE, NFE.DESCRICAO AS "
               "NOME_NATUREZA_FE,"
               " ST.DESCRICAO AS DESC_SITUACAO_PIS_COFIS, EL.RAZAO_SOCIAL AS DESCRICAO_LOCAL_PAGAR,"
               " ET.CODIGO_ESPECIE, ET.DESCRICAO AS DESCRICAO_ESPECIE_TITULO, EM.DESCRICAO AS "
               "DESCRICAO_EMPENHO,"
               " G.CODIGO_ENTIDADE AS CODIGO_GERENTE, G.NOME AS NOME_GERENTE,"
               " CP.DESCRICAO AS DESCRICAO_CATEGORIA_PEDIDO, AT.NOME AS DESCRICAO_AUTO_TEXTO,"
               " B.NOME AS DESCRICAO_BANCO"
               "  FROM VORNA_VEN.TRANSPORTADORA T"
               "  LEFT JOIN VORNA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE"
               "  LEFT JOIN VORNA_VEN.CALCULO_FRETE CFC ON CFC.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE_COMPRA"
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = T.CODIGO_CONTA_CONTABIL"
               "  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA CNE"
               "         ON CNE.ID_CATEGORIA_NOTA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA"
               "  LEFT JOIN VORNA_MAT.NATUREZA_OPERACAO NDE ON NDE.CODIGO_NATUREZA_OPERACAO = "
               "T.NATUREZA_OPERACAO_DE"
               "  LEFT JOIN VORNA_MAT.NATUREZA_OPERACAO NFE ON NFE.CODIGO_NATUREZA_OPERACAO = "
               "T.NATUREZA_OPERACAO_FE"
               "  LEFT JOIN VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST"
               "         ON ST.CODIGO_SITUACAO_PIS_COFINS = T.SITUACAO_TRIBUTARIA_PIS_COFINS"
               "  LEFT JOIN VORNA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.EMPRESA_LOCAL_PAGAR"
               "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = "
               "T.ESPECIE_TITULO_PAGAR"
               "  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO_PAGAR"
               "  LEFT JOIN VORNA_VEN.ENTIDADE G ON G.ID_ENTIDADE = T.ID_ENTIDADE_GERENTE"
               "  LEFT JOIN VORNA_VEN.CATEGORIA_PEDIDO CP"
               "         ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = T.SEQUENCIAL_CATEGORIA_PEDIDO"
               "  LEFT JOIN VORNA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = T.ID_AUTO_TEXTO"
               "  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
               " WHERE T.ID_ENTIDADE = :ID_ENTIDADE");
}

// The row is found by the key it was read with. Each listed column becomes a pair such as "CEP =
// :CEP", so the dataset needs a field with the name of each column.
QString SqlAlteraTransportadora() {
    QStringList sets;
    for (const QString &c : ColunasGravadas())
        sets << c + QStringLiteral(" = ") + Valor(c);
    return QStringLiteral("UPDATE VORNA_VEN.TRANSPORTADORA SET ID_ENTIDADE = :ID_ENTIDADE, ") +
           sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA");
}

// Names and values come from the same list in the same order, with the two keys first in both; a
// key added to one side has to be added to the other at the same place.
QString SqlIncluiTransportadora() {
    QStringList valores;
    for (const QString &c : ColunasGravadas())
        valores << Valor(c);
    return QStringLiteral("INSERT INTO VORNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, ") +
           ColunasGravadas().join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (:SEQUENCIAL_TRANSPORTADORA, :ID_ENTIDADE, ") +
           valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Offers natural persons only, the same condition ValidaTransportadora puts on a typed manager
// code.
QString SqlPesquisaGerente() {
    return QStringLiteral("SELECT CODIGO_ENTIDADE AS \"Código\", NOME AS \"Nome\", CPF_CNPJ AS \"CPF\" FROM "
                          "VORNA_VEN.ENTIDADE WHERE TIPO_ENTIDADE = 'F'");
}

// A share row can name two title kinds, so the kinds table is joined twice, and the left joins
// keep rows that use one or none. CODIGO_ESPECIE1 and CODIGO_ESPECIE2 are the typed codes that
// ValidaRateio resolves to ESPECIE1 and ESPECIE2.
QString SqlRateio() {
    return QStringLiteral(
        "SELECT R.ID_RATEIO_VALOR_FRETE_COMPRA, R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_EMPRESA, R.PERCENTUAL1,"
        " R.ESPECIE1, R.PERCENTUAL2, R.ESPECIE2, E1.CODIGO_ESPECIE AS CODIGO_ESPECIE1,"
        " E2.CODIGO_ESPECIE AS CODIGO_ESPECIE2"
        "  FROM VORNA_VEN.RATEIO_VALOR_FRETE_COMPRA R"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E1 ON E1.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE1"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E2 ON E2.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE2"
        " WHERE R.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA ORDER BY "
        "R.ID_RATEIO_VALOR_FRETE_COMPRA");
}

// Company and freight method are inner joins, in line with ValidaFreteVenda, which lets no row
// through without them. The transshipment method is optional and therefore a left join.
QString SqlFreteVenda() {
    return QStringLiteral(
        "SELECT V.ID_TRANSPORTADORA_FRETE_VENDA, V.SEQUENCIAL_TRANSPORTADORA, V.CODIGO_EMPRESA, "
        "V.ID_CALCULO_FRETE,"
        " V.ID_CALCULO_TRANSBORDO, E.RAZAO_SOCIAL AS NOME_EMPRESA, C.DESCRICAO AS DESCRICAO_CALCULO_FRETE,"
        " T.DESCRICAO AS DESCRICAO_CALCULO_TRANSBORDO"
        "  FROM VORNA_VEN.TRANSPORTADORA_FRETE_VENDA V"
        "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA"
        "  JOIN VORNA_VEN.CALCULO_FRETE C ON C.ID_CALCULO_FRETE = V.ID_CALCULO_FRETE"
        "  LEFT JOIN VORNA_VEN.CALCULO_FRETE T ON T.ID_CALCULO_FRETE = V.ID_CALCULO_TRANSBORDO"
        " WHERE V.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA ORDER BY V.CODIGO_EMPRESA");
}

// One row per company carries the CT-e series and the MDF-e series together. ExclusaoSerieCte and
// ExclusaoSerieMdfe exist because of this: deleting the row for one document would lose the series
// of the other.
QString SqlSerieEmpresa() {
    return QStringLiteral(
        "SELECT C.SEQUENCIAL_TRANSPORTADORA_CTE, C.SEQUENCIAL_TRANSPORTADORA, C.CODIGO_EMPRESA, "
        "C.SERIE_TRANSPORTE,"
        " C.SERIE_TRANSPORTE_FORA_ESTADO, C.SERIE_MDFE, E.RAZAO_SOCIAL"
        "  FROM VORNA_VEN.TRANSPORTADORA_CTE C"
        "  JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"
        "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
        " WHERE C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA ORDER BY "
        "C.SEQUENCIAL_TRANSPORTADORA_CTE");
}

// DATA_CRIACAO and USUARIO_CRIACAO must stay in the column list, since ValidaSeguro stamps them
// through the dataset.
QString SqlSeguro() {
    return QStringLiteral(
        "SELECT ID_TRANSPORTADORA_SEGURO, SEQUENCIAL_TRANSPORTADORA, ID_SEGURADORA, NOME_SEGURADORA, "
        "NUMERO_APOLICE,"
        " DATA_CONTRATO, DATA_VALIDADE, VALOR_LIMITE_APOLICE, VALOR_LIMITE_FRACIONADO, DATA_CRIACAO, "
        "USUARIO_CRIACAO"
        "  FROM VORNA_VEN.TRANSPORTADORA_SEGURO WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"
        " ORDER BY ID_TRANSPORTADORA_SEGURO");
}

// The certificate with the latest validity comes first.
QString SqlCnd() {
    return QStringLiteral(
        "SELECT C.ID_TRANSPORTADORA_CND, C.SEQUENCIAL_TRANSPORTADORA, C.NUMERO, C.PROTOCOLO, C.DATA_VALIDADE"
        "  FROM VORNA_VEN.TRANSPORTADORA_CND C"
        "  JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"
        "  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE"
        " WHERE C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA ORDER BY C.DATA_VALIDADE DESC");
}

// Finds a payable account by its typed code. The code is compared as text, so letters find nothing
// instead of failing a conversion. The entry must be active and of financial type 1, its group
// must be R or I, and a ledger account with the same number must exist without children. No match
// gives nullopt, which the caller reports as not found.
std::optional<QString> DescricaoEmpenhoPagar(data::TDatabase &db, const QVariant &codigo) {
    const QVariant d = Escalar(
        db,
        "SELECT E.DESCRICAO FROM VORNA_GER.EMPENHO E"
        "  JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO"
        " WHERE E.CODIGO_EMPENHO::TEXT = TRIM($1::TEXT) AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
        "   AND G.TIPO IN ('R', 'I')"
        "   AND EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO::TEXT"
        "                  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)",
        {codigo.toString()});
    if (!d.isValid()) return std::nullopt;
    return d.toString();
}

// Checks the PIS/COFINS situation on its own, so the screen can use it as well as
// ValidaTransportadora. An empty code returns a Recusa with no message set, so a caller that wants
// a text has to test for emptiness first.
Resultado ValidaSituacaoTributariaPisCofins(data::TDataSet &q, data::TDatabase &db) {
    const QString codigo = Texto(q, "SITUACAO_TRIBUTARIA_PIS_COFINS");
    if (codigo.isEmpty()) return Recusa{};
    data::TQuery s;
    s.SQL() << QStringLiteral("SELECT DESCRICAO, OPERACAO FROM VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                              " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO");
    s.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    s.Open();
    if (s.IsEmpty())
        return Falha(QStringLiteral("ATENÇÃO: Situação Tributária não cadastrada!"), TipoMensagem::Informacao,
                     Foco::SituacaoPisCofins);
    // Only outgoing situations are accepted. One with operation E is cleared together with its
    // description, while an unknown code stays in the field to be corrected.
    if (s.FieldByName(QStringLiteral("OPERACAO")).AsString() == QLatin1String("E")) {
        Esvazia(q, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "DESC_SITUACAO_PIS_COFIS"});
        return Falha(
            QStringLiteral(
                "ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"),
            TipoMensagem::Informacao, Foco::SituacaoPisCofins);
    }
    return std::nullopt;
}

// Checks the whole carrier before it is saved and resolves the typed codes to keys on the way. The
// sections run in order and the first refusal returns, but fields written until then keep their
// new values: a refusal in section 5 leaves the account key set by section 1.
Resultado ValidaTransportadora(data::TDataSet &q, data::TDatabase &db, const ContextoValidacao &c) {
    // 1. the ledger account must be of the last level; an unknown one leaves none
    {
        // PKG_CONTA_CONTABIL.POSSUI_FILHOS tells whether the account has accounts below it. If a
        // number matches several accounts, the one with the lowest key is taken.
        data::TQuery conta;
        conta.SQL() << QStringLiteral(
            "SELECT CODIGO_CONTA_CONTABIL, PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) AS FILHOS"
            "  FROM VORNA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA ORDER BY CODIGO_CONTA_CONTABIL LIMIT 1");
        conta.ParamByName(QStringLiteral("CONTA")).SetAsString(Texto(q, "NUMERO_CONTA"));
        conta.Open();
        // An empty or unknown number is no refusal: the key is cleared, so the carrier is saved
        // without an account instead of keeping the former one.
        if (Vazio(q, "NUMERO_CONTA") || conta.IsEmpty()) {
            F(q, "CODIGO_CONTA_CONTABIL").Clear();
        } else if (conta.FieldByName(QStringLiteral("FILHOS")).AsInteger() > 0) {
            return Falha(QStringLiteral("A conta contábil não é do último nível !"), TipoMensagem::Erro,
                         Foco::ContaContabil);
        } else {
            F(q, "CODIGO_CONTA_CONTABIL")
                .SetValue(conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
        }
    }
    // 2. CT-e issue
    if (Marcado(q, "GERAR_CONHECIMENTO_TRANSPORTE")) {
        // A series made of zeros counts as missing, so "000" is refused like an empty field. The
        // out-of-state series below follows the same rule, but only while its own box is ticked.
        if (VazioOuZero(q, "SERIE_TRANSPORTE"))
            return Falha(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de "
                               "Transporte!"),
                TipoMensagem::Informacao, Foco::Serie);
        if (Marcado(q, "UTILIZA_SERIE_TRAN_FORA_ESTADO") && VazioOuZero(q, "SERIE_TRANSPORTE_FORA_ESTADO"))
            return Falha(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba "
                               "Conhecimento de Transporte!"),
                TipoMensagem::Informacao, Foco::SerieForaEstado);
        // Must stay ahead of the next check, which refuses an empty code without a message.
        if (Vazio(q, "SITUACAO_TRIBUTARIA_PIS_COFINS"))
            return Falha(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba "
                               "Conhecimento de Transporte!"),
                TipoMensagem::Informacao, Foco::SituacaoPisCofins);
        // A filled Resultado is a refusal and is passed on as it is, with its own message and
        // focus.
        if (Resultado r = ValidaSituacaoTributariaPisCofins(q, db)) return r;
    }
    // 3. the payable titles of subcontracting
    const QString tipo = Texto(q, "TIPO_SUBCONTRATACAO");
    // These three types need a company, a title kind and an account for the payable title. CC, or
    // no type at all, goes to the else branch.
    if (tipo == QLatin1String("CF") || tipo == QLatin1String("CI") || tipo == QLatin1String("CA")) {
        if (Vazio(q, "EMPRESA_LOCAL_PAGAR"))
            return Falha(
                QStringLiteral("ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por "
                               "favor verifique."),
                TipoMensagem::Aviso, Foco::EmpresaLocal);
        const QVariant empresa =
            Escalar(db, "SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA::TEXT = $1",
                    {Texto(q, "EMPRESA_LOCAL_PAGAR")});
        // The name is cleared so that the former company's name does not stay beside an unknown
        // code. The title kind and the account below do the same with their descriptions.
        if (!empresa.isValid()) {
            F(q, "DESCRICAO_LOCAL_PAGAR").Clear();
            return Falha(QStringLiteral("ATENÇÃO! Empresa Local não localizado, por favor verifique!"),
                         TipoMensagem::Aviso, Foco::EmpresaLocal, true);
        }
        F(q, "DESCRICAO_LOCAL_PAGAR").SetAsString(empresa.toString());
        if (Vazio(q, "CODIGO_ESPECIE"))
            return Falha(
                QStringLiteral("ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por "
                               "favor verifique."),
                TipoMensagem::Aviso, Foco::EspecieTitulo);
        // The row read here is used twice: its description at once, and its key only at the end of
        // the section.
        data::TQuery especie;
        especie.SQL() << QStringLiteral(
            "SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM VORNA_FIN.ESPECIE_TITULO"
            " WHERE CODIGO_ESPECIE = :CODIGO");
        especie.ParamByName(QStringLiteral("CODIGO")).SetAsString(Texto(q, "CODIGO_ESPECIE"));
        especie.Open();
        if (especie.IsEmpty()) {
            F(q, "DESCRICAO_ESPECIE_TITULO").Clear();
            return Falha(QStringLiteral("ATENÇÃO! Espécie do Título não localizada, por favor verifique!"),
                         TipoMensagem::Aviso, Foco::EspecieTitulo, true);
        }
        F(q, "DESCRICAO_ESPECIE_TITULO")
            .SetAsString(especie.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        if (Vazio(q, "CODIGO_EMPENHO_PAGAR"))
            return Falha(
                QStringLiteral("ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por "
                               "favor verifique."),
                TipoMensagem::Aviso, Foco::Empenho);
        const auto empenho = DescricaoEmpenhoPagar(db, Texto(q, "CODIGO_EMPENHO_PAGAR"));
        if (!empenho) {
            F(q, "DESCRICAO_EMPENHO").Clear();
            return Falha(QStringLiteral("ATENÇÃO! Conta Contábil não localizada, por favor verifique!"),
                         TipoMensagem::Aviso, Foco::Empenho, true);
        }
        F(q, "DESCRICAO_EMPENHO").SetAsString(*empenho);
        // The key is stored last, after company, title kind and account have all been found, so a
        // refusal above leaves the former key in place.
        F(q, "ESPECIE_TITULO_PAGAR")
            .SetValue(especie.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
    } else {
        F(q, "CODIGO_ESPECIE").Clear();
    }
    // 4. the manager: a natural person
    if (!Vazio(q, "CODIGO_GERENTE")) {
        // The code is compared as text, so a non-numeric entry is simply not found. Only natural
        // persons match; a company's code is reported as not found too.
        const QVariant id =
            Escalar(db,
                    "SELECT ID_ENTIDADE FROM VORNA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE::TEXT = $1"
                    " AND TIPO_ENTIDADE = 'F'",
                    {Texto(q, "CODIGO_GERENTE")});
        if (!id.isValid()) {
            // While the focus is in the manager field the save is still refused, but with an empty
            // message.
            if (c.gerenteComFoco) return Recusa{QString(), TipoMensagem::Aviso, Foco::Nenhum};
            return Falha(QStringLiteral("ATENÇÃO! Gerente não localizado, por favor verifique!"),
                         TipoMensagem::Aviso, Foco::Gerente);
        }
        F(q, "ID_ENTIDADE_GERENTE").SetValue(id);
    }
    // 5. MDF-e issue
    if (Marcado(q, "MDFE_GERAR")) {
        // The MDF-e series is kept per company in TRANSPORTADORA_CTE and not in the carrier's row.
        // The check reads the database, so a company row with a non-blank series must have been
        // written before the carrier is checked.
        const QVariant serie =
            Escalar(db,
                    "SELECT 1 FROM VORNA_VEN.TRANSPORTADORA_CTE C"
                    "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
                    " WHERE C.SEQUENCIAL_TRANSPORTADORA = $1 AND TRIM(C.SERIE_MDFE) <> '' LIMIT 1",
                    {F(q, "SEQUENCIAL_TRANSPORTADORA").Value()});
        if (!serie.isValid())
            return Falha(
                QStringLiteral("ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de "
                               "Documentos Fiscais!"),
                TipoMensagem::Aviso, Foco::GradeSerieMdfe);
        // The RNTRC is demanded for issuer type 1 only. An empty issuer type does not match here
        // and is caught by the next check.
        if (VazioOuZero(q, "RNTRC") && Texto(q, "TIPO_EMITENTE") == QLatin1String("1"))
            return Falha(
                QStringLiteral("ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos "
                               "Fiscais!"),
                TipoMensagem::Aviso, Foco::RntrcMdfe);
        // 0 is the "Nenhum" entry, so it is refused like an empty type once MDF-e issue is on.
        if (VazioOuZero(q, "TIPO_EMITENTE"))
            return Falha(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de "
                               "Documentos Fiscais!"),
                TipoMensagem::Informacao, Foco::TipoEmitente);
        if (VazioOuZero(q, "SEQUENCIAL_CATEGORIA_PEDIDO"))
            return Falha(
                QStringLiteral("ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de "
                               "Documentos Fiscais!"),
                TipoMensagem::Informacao, Foco::Categoria);
    }
    // 6. the card lists
    if (c.tipoCartao != 0) F(q, "TIPO_CARTAO").SetValue(c.tipoCartao);
    // As with the card type, 0 leaves the field as it is and does not store a zero.
    if (c.operadoraCelular != 0) F(q, "OPERADORA_CELULAR").SetValue(c.operadoraCelular);
    if (c.tipoPropriedade != 0) F(q, "TIPO_PROPRIEDADE").SetValue(c.tipoPropriedade);
    // 7. a subcontracted carrier has a type
    if (Marcado(q, "SUBCONTRATADO") && tipo.isEmpty()) {
        // The refusal also raises mostraFreteVenda, which no other refusal here does. The type was
        // read before section 3, and nothing after that changes it.
        Recusa r = Falha(QStringLiteral("ATENÇÃO: É necessário informar o Tipo de Subcontratação."),
                         TipoMensagem::Informacao, Foco::TipoSubcontratacao);
        r.mostraFreteVenda = true;
        return r;
    }
    return std::nullopt;
}

// Fills a new carrier from the entity it belongs to. The const_cast is there only because F takes
// a non-const dataset; the entity is read and not changed.
void PreencheNovaTransportadora(data::TDataSet &q, const data::TDataSet &entidade) {
    auto &e = const_cast<data::TDataSet &>(entidade);
    auto copia = [&](const char *destino, const char *origem) {
        F(q, destino).SetValue(F(e, origem).Value());
    };
    copia("ID_ENTIDADE", "ID_ENTIDADE");
    // The carrier's key is the entity's code and not a number from a sequence, so entity 120
    // becomes carrier 120. The entity must have its code before this runs.
    copia("SEQUENCIAL_TRANSPORTADORA", "CODIGO_ENTIDADE");
    copia("RAZAO_SOCIAL", "NOME");
    for (const char *c : {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "UF", "FAX"})
        copia(c, c);
    copia("CGC", "CPF_CNPJ");
    copia("INSCRICAO_ESTADUAL", "RG_INSCRICAO");
    copia("TELEFONE", "FONE");
    // These start at 0 and not null, so each has a defined value from the first save. The three
    // fields after the loop are the ones that start with something else.
    for (const char *c :
         {"CAPACIDADE_CARGA", "CAPACIDADE_M3", "GERA_CTRC", "DESCONTAR_TAXA_MONITORAMENTO",
          "TAXA_MONITORAMENTO", "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL", "GERAR_CONHECIMENTO_TRANSPORTE",
          "SUBCONTRATADO", "MDFE_GERAR", "GERA_MDFE_AUTOMATICO", "ENVIAR_EMAIL_TRANSPORTADORA",
          "UTILIZA_SERIE_TRAN_FORA_ESTADO", "UTILIZA_SISTEMA_MONITORAMENTO"})
        F(q, c).SetValue(0);
    F(q, "ACEITA_OBS_SUBCONTRATO").SetValue(1);
    F(q, "FORMA_DESCONTO").SetAsString(QStringLiteral("R"));
    F(q, "TIPO_TRANSPORTADOR").SetAsString(QStringLiteral("NS"));
}

// In the mask L takes a letter, 0 a digit and A either one. With country code 55 both "ABC 1234"
// and "ABC 1D23" fit; the other mask takes three letters and three digits, as in "ABC 123".
QString MascaraPlaca(qint64 codigoPais) {
    return codigoPais == 55 ? QStringLiteral("LLL 0A00") : QStringLiteral("LLL 000");
}

// ------------------------------------------------------------ subcontracting

QString CodigoSubcontratacao(int indice) {
    // The position is the index the screen works with: 0 is CC, 1 CF, 2 CI and 3 CA. An index
    // outside that range, such as -1 for no choice, gives an empty code. A further code needs the
    // limit 4 raised here and in IndiceDeSubcontratacao.
    static const char *const codigos[] = {"CC", "CF", "CI", "CA"};
    return indice >= 0 && indice < 4 ? QLatin1String(codigos[indice]) : QString();
}

// Searches the same table as CodigoSubcontratacao, so the two cannot disagree. The trim lets a
// padded "CI " give 2; an empty or unknown code gives -1.
int IndiceDeSubcontratacao(const QString &codigo) {
    for (int i = 0; i < 4; ++i)
        if (CodigoSubcontratacao(i) == codigo.trimmed()) return i;
    return -1;
}

// Reads the single configuration row. If there is none, a ConfigSubcontratacao with its initial
// values is returned.
ConfigSubcontratacao LeConfigSubcontratacao(data::TDatabase &) {
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT CTE_VALIDA_CAD_SUBCONTRATADO, CTE_CODIGO_EMPENHO_CIOT, CTE_CODIGO_EMPENHO_CF,"
        " CTE_ESPECIE_TITULO_CIOT, CTE_EMPRESA_TITULO_CIOT, CTE_ESPECIE_TITULO_CF,"
        " CTE_EMPRESA_TITULO_CF FROM VORNA.CONFIG_VORNA LIMIT 1");
    q.Open();
    ConfigSubcontratacao c;
    if (q.IsEmpty()) return c;
    // A null column must become an invalid QVariant, because the functions that use the
    // configuration test isValid(), and a QVariant can be valid while holding a typed null.
    auto v = [&q](const char *n) {
        const data::TField &f = q.FieldByName(QLatin1String(n));
        return f.IsNull() ? QVariant() : f.Value();
    };
    c.valida = q.FieldByName(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO")).AsInteger() == 1;
    c.empenhoCF = v("CTE_CODIGO_EMPENHO_CF");
    c.empenhoCIOT = v("CTE_CODIGO_EMPENHO_CIOT");
    c.empresaCF = v("CTE_EMPRESA_TITULO_CF");
    c.especieCF = v("CTE_ESPECIE_TITULO_CF");
    c.empresaCIOT = v("CTE_EMPRESA_TITULO_CIOT");
    c.especieCIOT = v("CTE_ESPECIE_TITULO_CIOT");
    return c;
}

// Decides whether a subcontracting type suits the kind of entity and changes no field itself: the
// caller applies the corrected index, the default account and the message. If the carrier is not
// subcontracted or validation is off, the decision comes back untouched. Entity kinds other than J
// and F are not restricted.
DecisaoTipo ValidaTipoSubcontratacao(int indice, bool subcontratado, const QString &tipoEntidade,
                                     const QString &tipoGravado, const QVariant &empenhoAtual,
                                     const ConfigSubcontratacao &cfg) {
    DecisaoTipo d;
    if (!subcontratado || !cfg.valida) return d;
    // "0" counts as no account, so the configured one is offered then as well; an account already
    // entered is never replaced.
    const bool semEmpenho = VazioOuZero(empenhoAtual.toString().trimmed());
    if (tipoEntidade == QLatin1String("J")) {
        if (indice == CartaFrete) {
            if (semEmpenho && cfg.empenhoCF.isValid()) d.empenhoPadrao = cfg.empenhoCF;
            return d;
        }
        // For J there is one permitted type, so the correction does not depend on what was stored.
        d.aceito = false;
        d.indiceCorrigido = CartaFrete;
        d.mensagem = QStringLiteral("Para Transportadora do tipo Juridica só é permitido selecionar o Tipo "
                                    "Subcontratação - Carta Frete.");
        return d;
    }
    if (tipoEntidade == QLatin1String("F")) {
        if (indice == ContaCorrente) return d;
        if (indice == CiotManual) {
            if (semEmpenho && cfg.empenhoCIOT.isValid()) d.empenhoPadrao = cfg.empenhoCIOT;
            return d;
        }
        d.aceito = false;
        // Two types are valid for F, so the stored one decides: "CI" returns to CiotManual, and
        // anything else, such as "CA" or no type, becomes ContaCorrente.
        d.indiceCorrigido = tipoGravado.trimmed() == QLatin1String("CI") ? CiotManual : ContaCorrente;
        d.mensagem = QStringLiteral("Para Transportadora do tipo Fisica só é permitido selecionar os Tipos "
                                    "Subcontratação - Conta Corrente e CIOT Manual.");
        return d;
    }
    return d;
}

// Proposes the first type for a carrier that has none; an empty result means there is nothing to
// propose. J gets CF and F gets CC, both of which ValidaTipoSubcontratacao accepts for that kind.
QString TipoPadraoSubcontratado(const QString &tipoEntidade, const QString &tipoAtual,
                                const ConfigSubcontratacao &cfg) {
    if (!cfg.valida || !tipoAtual.trimmed().isEmpty()) return {};
    return tipoEntidade == QLatin1String("J") ? QStringLiteral("CF") : QStringLiteral("CC");
}

// Proposes the payable company and title kind for CartaFrete and CiotManual from the
// configuration. Other types have no configured pair and get an empty proposal.
TituloPadrao PreencheTituloSubcontratacao(data::TDatabase &db, int indice, const QVariant &empresaAtual,
                                          const QString &especieAtual, const ConfigSubcontratacao &cfg) {
    TituloPadrao t;
    QVariant empresa, especie;
    if (indice == CartaFrete) {
        empresa = cfg.empresaCF;
        especie = cfg.especieCF;
    } else if (indice == CiotManual) {
        empresa = cfg.empresaCIOT;
        especie = cfg.especieCIOT;
    } else {
        return t;
    }
    // The pair is used whole or not at all, so both halves must be configured.
    if (!empresa.isValid() || !especie.isValid()) return t;
    // One filled field is enough to stop the proposal. With company 1 typed and no title kind,
    // nothing is offered, and the typed company is not mixed with a configured kind.
    if (!empresaAtual.toString().trimmed().isEmpty() || !especieAtual.trimmed().isEmpty()) return t;
    t.empresa = empresa;
    // The configuration keeps the title kind's key, while the screen works with its code, so the
    // key is translated here. An unknown key gives an empty code.
    t.codigoEspecie =
        Escalar(db,
                "SELECT CODIGO_ESPECIE FROM VORNA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = $1",
                {especie})
            .toString();
    return t;
}

// Empties keys, typed codes and descriptions together. The descriptions come from joins and would
// otherwise keep showing the old names beside empty codes.
void LimpaDadosPagar(data::TDataSet &q) {
    Esvazia(q, {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO"});
}

// Adds the card, its holder and the type itself to what LimpaDadosPagar empties. The SUBCONTRATADO
// flag is not among them and is left to the caller.
void LimpaSubcontratacao(data::TDataSet &q) {
    LimpaDadosPagar(q);
    Esvazia(q, {"CODIGO_BANCO", "NUMERO_CARTAO", "NUMERO_CONTROLE", "STATUS", "PORTADOR_CPF", "PORTADOR_RG",
                "PORTADOR_NOME", "PORTADOR_DATA_NASCIMENTO", "RESIDE_DESDE", "TIPO_CARTAO",
                "OPERADORA_CELULAR", "TIPO_PROPRIEDADE", "TIPO_SUBCONTRATACAO", "DESCRICAO_BANCO"});
}

// ------------------------------------------------------------ CT-e and MDF-e

void AplicaCaixaCte(data::TDataSet &q, bool marcada) {
    if (marcada) {
        F(q, "GERAR_CONHECIMENTO_TRANSPORTE").SetValue(1);
        // Ticking the box gives a rate 0 only where it is null, so a rate already entered, such as
        // 1.65, stays.
        if (F(q, "ALIQUOTA_PIS").IsNull()) F(q, "ALIQUOTA_PIS").SetValue(0);
        if (F(q, "ALIQUOTA_COFINS").IsNull()) F(q, "ALIQUOTA_COFINS").SetValue(0);
        return;
    }
    // The out-of-state series has a use only with CT-e issue, so its box and series go too.
    AplicaCaixaForaEstado(q, false);
    F(q, "GERAR_CONHECIMENTO_TRANSPORTE").SetValue(0);
    Esvazia(q, {"SERIE_TRANSPORTE", "SITUACAO_TRIBUTARIA_PIS_COFINS", "DESC_SITUACAO_PIS_COFIS",
                "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});
    // the MDF-e tab still needs the RNTRC
    if (!Marcado(q, "MDFE_GERAR")) F(q, "RNTRC").Clear();
}

// Flag and series move together: without the flag no series is left behind. AplicaCaixaCte relies
// on this when it is unticked.
void AplicaCaixaForaEstado(data::TDataSet &q, bool marcada) {
    F(q, "UTILIZA_SERIE_TRAN_FORA_ESTADO").SetValue(marcada ? 1 : 0);
    if (!marcada) F(q, "SERIE_TRANSPORTE_FORA_ESTADO").Clear();
}

void AplicaCaixaMdfe(data::TDataSet &q, bool marcada) {
    if (marcada) {
        F(q, "MDFE_GERAR").SetValue(1);
        return;
    }
    F(q, "MDFE_GERAR").SetValue(0);
    // 0 is the "Nenhum" entry, which Valor turns into NULL when the carrier is saved.
    F(q, "TIPO_EMITENTE").SetValue(0);
    F(q, "GERA_MDFE_AUTOMATICO").SetValue(0);
    Esvazia(q, {"MDFE_SERIE", "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA_PEDIDO"});
    // The RNTRC serves both the CT-e and the MDF-e tab, so it is cleared only when the other flag
    // is off as well. Whichever box is unticked last clears it.
    if (!Marcado(q, "GERAR_CONHECIMENTO_TRANSPORTE")) F(q, "RNTRC").Clear();
}

// Issuer type 2 goes with transporter type NS only. True tells the caller that the value was
// forced; for other issuer types the field is left alone.
bool AplicaTipoEmitente(data::TDataSet &q) {
    if (Texto(q, "TIPO_EMITENTE") != QLatin1String("2")) return false;
    F(q, "TIPO_TRANSPORTADOR").SetAsString(QStringLiteral("NS"));
    return true;
}

// The company's row also holds its MDF-e series, so with one present the answer is false with a
// text saying that the row will only be emptied. Without one the default result is returned.
ExclusaoSerie ExclusaoSerieCte(const QString &codigoEmpresa, const QString &serieMdfe) {
    if (serieMdfe.trimmed().isEmpty()) return {};
    return {false, QStringLiteral("Atenção as Séries da empresa ") + codigoEmpresa +
                       QStringLiteral(" serão apenas modificadas para vazia, e não poderão ser excluídas,") +
                       QStringLiteral(
                           "pois existe série MDFe configurada para esta mesma empresa na aba \"Manifesto "
                           "de Documentos Fiscais\"")};
}

// The mirror case from the MDF-e side: either CT-e series, in-state or out-of-state, is enough to
// keep the row.
ExclusaoSerie ExclusaoSerieMdfe(const QString &codigoEmpresa, const QString &serieCte,
                                const QString &serieCteForaEstado) {
    if (serieCte.trimmed().isEmpty() && serieCteForaEstado.trimmed().isEmpty()) return {};
    return {false, QStringLiteral("Atenção a Série MDFe da empresa ") + codigoEmpresa +
                       QStringLiteral(" será apenas modificada para vazia, e não poderá ser excluída ") +
                       QStringLiteral(
                           "pois existe série configurada para esta mesma empresa na aba \"Conhecimento de "
                           "Transporte\"")};
}

// The rule for one company's row: the out-of-state series is demanded only when the carrier uses
// one, and zeros count as missing.
Resultado ValidaSerieEmpresa(bool usaSerieForaEstado, const QString &serieForaEstado) {
    if (usaSerieForaEstado && VazioOuZero(serieForaEstado.trimmed()))
        return Falha(QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!"),
                     TipoMensagem::Informacao, Foco::SerieForaEstado);
    return std::nullopt;
}

// Refuses a second row for the same company of one carrier. An empty company is not judged here
// and passes.
Resultado ValidaEmpresaUnica(data::TDatabase &db, const QVariant &transportadora, const QVariant &empresa,
                             const QVariant &chaveLinha) {
    if (empresa.toString().trimmed().isEmpty()) return std::nullopt;
    // The row under edit is left out by its key. IS DISTINCT FROM still works when that key is
    // null, as for a row not stored yet: a plain <> would be unknown for each row, and a duplicate
    // would pass.
    const QVariant outra =
        Escalar(db,
                "SELECT 1 FROM VORNA_VEN.TRANSPORTADORA_CTE WHERE SEQUENCIAL_TRANSPORTADORA = $1"
                " AND CODIGO_EMPRESA::TEXT = TRIM($2::TEXT)"
                " AND SEQUENCIAL_TRANSPORTADORA_CTE IS DISTINCT FROM $3::NUMERIC",
                {transportadora, empresa.toString(), chaveLinha});
    if (outra.isValid())
        return Falha(QStringLiteral("Empresa já configurada para esta transportadora!"), TipoMensagem::Aviso,
                     Foco::Empresa);
    return std::nullopt;
}

// ------------------------------------------------------------ freight

Resultado ValidaGeraCtrc(data::TDatabase &db, const QVariant &idCalculoFreteCompra) {
    if (idCalculoFreteCompra.toString().trimmed().isEmpty())
        return Falha(QStringLiteral("Defina um método de cálculo!"), TipoMensagem::Aviso,
                     Foco::MetodoCalculo);
    // The method has to lead, through its commission kind, to operation D with title generation
    // on. The join is an inner one, so a method without a commission kind gets the same refusal as
    // a wrongly configured one.
    const QVariant ok = Escalar(db,
                                "SELECT 1 FROM VORNA_VEN.CALCULO_FRETE C"
                                "  JOIN VORNA_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO ="
                                " C.SEQUENCIAL_ESPECIE_COMISSAO"
                                " WHERE C.ID_CALCULO_FRETE::TEXT = TRIM($1::TEXT) AND E.OPERACAO = 'D'"
                                "   AND E.GERAR_TITULO = 1",
                                {idCalculoFreteCompra.toString()});
    if (!ok.isValid())
        return Falha(
            QStringLiteral("O método de cálculo tem que estar configurado para espécie de comissão de "
                           "operação \"Débito\" e \"Gerar Título\"!"),
            TipoMensagem::Aviso, Foco::MetodoCalculo);
    return std::nullopt;
}

Resultado ValidaRateio(data::TDataSet &r, data::TDatabase &db) {
    // the shares are exact: 100 is compared without rounding
    const data::Currency soma = F(r, "PERCENTUAL1").AsCurrency() + F(r, "PERCENTUAL2").AsCurrency();
    // Only a sum above 100 is refused: 60 + 40 passes, 60 + 40.01 does not, and a sum below 100 is
    // accepted.
    if (soma > data::Currency::FromUnits(100))
        return Falha(QStringLiteral("Atenção! O percentual não pode ultrapassar 100%"),
                     TipoMensagem::Informacao, Foco::Nenhum);
    if (Vazio(r, "CODIGO_EMPRESA"))
        return Falha(QStringLiteral("É necessário informar a empresa !"), TipoMensagem::Aviso, Foco::Empresa);
    const std::pair<const char *, const char *> especies[] = {{"CODIGO_ESPECIE1", "ESPECIE1"},
                                                              {"CODIGO_ESPECIE2", "ESPECIE2"}};
    // The index is needed to tell which of the two fields gets the focus on a refusal.
    for (int i = 0; i < 2; ++i) {
        const auto &[codigo, chave] = especies[i];
        // The key is looked up only for a typed code that has none yet; a key already set is taken
        // as it is. Code that changes the typed value must therefore clear the key for it to be
        // resolved again.
        if (Vazio(r, codigo) || !F(r, chave).IsNull()) continue;
        const QVariant k = Escalar(db,
                                   "SELECT SEQUENCIAL_ESPECIE_TITULO FROM VORNA_FIN.ESPECIE_TITULO"
                                   " WHERE CODIGO_ESPECIE = $1",
                                   {Texto(r, codigo)});
        if (!k.isValid())
            return Falha(QStringLiteral("Espécie não encontrada !"), TipoMensagem::Aviso,
                         i == 0 ? Foco::EspecieRateio1 : Foco::EspecieRateio2);
        F(r, chave).SetValue(k);
    }
    return std::nullopt;
}

// Checks one sales-freight row and fills its two names. With the company or the method missing it
// refuses without setting a message.
Resultado ValidaFreteVenda(data::TDataSet &r, data::TDatabase &db) {
    if (Vazio(r, "CODIGO_EMPRESA") || Vazio(r, "ID_CALCULO_FRETE")) return Recusa{};
    const QString metodo =
        Escalar(db, "SELECT DESCRICAO FROM VORNA_VEN.CALCULO_FRETE WHERE ID_CALCULO_FRETE::TEXT = $1",
                {Texto(r, "ID_CALCULO_FRETE")})
            .toString();
    if (metodo.trimmed().isEmpty())
        return Falha(QStringLiteral("Método Calculo Informado não cadastrado!"), TipoMensagem::Aviso,
                     Foco::MetodoCalculo);
    const QString empresa =
        Escalar(db, "SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA::TEXT = $1",
                {Texto(r, "CODIGO_EMPRESA")})
            .toString();
    if (empresa.trimmed().isEmpty())
        return Falha(QStringLiteral("Empresa Informada não cadastrada!"), TipoMensagem::Aviso, Foco::Empresa);
    // Both names are written only after both lookups succeeded, so a refused row keeps the names
    // it had.
    F(r, "NOME_EMPRESA").SetAsString(empresa);
    F(r, "DESCRICAO_CALCULO_FRETE").SetAsString(metodo);
    return std::nullopt;
}

// Outside editing nothing is written, as the fields accept values only in edit or insert state.
// The two flags go to 0, while the fee itself becomes null.
void DesmarcaTaxaMonitoramento(data::TDataSet &q, bool editando) {
    if (!editando) return;
    F(q, "TIPO_COMESTIVEL").SetValue(0);
    F(q, "TIPO_NAO_COMESTIVEL").SetValue(0);
    F(q, "TAXA_MONITORAMENTO").Clear();
}

// COALESCE separates two cases: a text without a name comes back as an empty string, and a text
// that does not exist, or belongs to another notification process, as nullopt.
std::optional<QString> NomeAutoTexto(data::TDatabase &db, const QVariant &id) {
    const QVariant n =
        Escalar(db,
                "SELECT COALESCE(NOME, '') FROM VORNA.AUTO_TEXTO WHERE ID_AUTO_TEXTO::TEXT = TRIM($1::TEXT)"
                " AND ID_PROCESSO_NOTIFICACAO = 3",
                {id.toString()});
    if (!n.isValid()) return std::nullopt;
    return n.toString();
}

// ------------------------------------------------------------ insurance and certificates

bool PermiteAlterarSeguro(data::TDatabase &db) {
    // The employee is found by the database user's name, as it stands or in upper case. If there
    // is no such employee the result is invalid, toInt() gives 0 and the answer is no.
    return Escalar(db,
                   "SELECT PERMITE_ALTERAR_DADOS_SEGURO FROM VORNA_RH.FUNCIONARIO WHERE USERNAME = "
                   "TRIM(UPPER(USER))"
                   " OR USERNAME = TRIM(USER) ORDER BY CODIGO_FUNCIONARIO LIMIT 1",
                   {})
               .toInt() == 1;
}

// Checks one insurance policy. The caller passes in the permission, which PermiteAlterarSeguro can
// supply, and whether the row is a change. Permission comes first, then the required fields, the
// order of the dates, and last the query for a later policy.
Resultado ValidaSeguro(data::TDataSet &s, data::TDatabase &db, bool permitido, bool alterando) {
    if (!permitido)
        return Falha(QStringLiteral("Atenção! Usuário sem permissão para editar dados do seguro!"),
                     TipoMensagem::Aviso, Foco::Nenhum);
    // The insurer is a key, so 0 counts as missing too; that is why it is tested apart from the
    // plain required fields below.
    if (VazioOuZero(s, "ID_SEGURADORA"))
        return Falha(QStringLiteral("ATENÇÃO! É necessário informar a Seguradora, por favor verifique."),
                     TipoMensagem::Aviso, Foco::Nenhum);
    if (Resultado r = Obrigatorios(s, {{"NUMERO_APOLICE", "o Número da Apólice"},
                                       {"DATA_CONTRATO", "a Data do Contrato"},
                                       {"DATA_VALIDADE", "a Data de Validade"}}))
        return r;
    const QDate contrato = F(s, "DATA_CONTRATO").AsDateTime().date();
    const QDate validade = F(s, "DATA_VALIDADE").AsDateTime().date();
    // Equal dates are accepted. Both are known to be filled here, since Obrigatorios has already
    // refused empty ones.
    if (validade < contrato)
        return Falha(
            QStringLiteral("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor "
                           "verifique."),
            TipoMensagem::Aviso, Foco::Nenhum);
    // The stamps are written on changes as well as on new rows, so they tell who saved last and
    // when. They are set before the query below, so they stay in the row even if it refuses.
    F(s, "DATA_CRIACAO").SetAsDateTime(DataServidor());
    F(s, "USUARIO_CRIACAO").SetAsString(UsuarioBanco());
    // A change that touches neither the insurer nor the validity skips the query, so a policy
    // number can be corrected even if a later policy exists.
    const bool verifica = !alterando ||
                          F(s, "ID_SEGURADORA").AsString() != F(s, "ID_SEGURADORA").OldValue().toString() ||
                          F(s, "DATA_VALIDADE").Value() != F(s, "DATA_VALIDADE").OldValue();
    if (verifica) {
        // the policy's own stored row is left out: moving its validity is no overlap with itself
        const QVariant posterior =
            Escalar(db,
                    "SELECT 1 FROM VORNA_VEN.TRANSPORTADORA_SEGURO WHERE SEQUENCIAL_TRANSPORTADORA = $1"
                    " AND ID_SEGURADORA = $2 AND DATA_VALIDADE >= $3::DATE"
                    " AND ID_TRANSPORTADORA_SEGURO IS DISTINCT FROM $4::NUMERIC",
                    {F(s, "SEQUENCIAL_TRANSPORTADORA").Value(), F(s, "ID_SEGURADORA").Value(), validade,
                     F(s, "ID_TRANSPORTADORA_SEGURO").Value()});
        // Equal validity is refused too. With a policy of the same insurer valid to the 20th, a
        // new one to the 10th or the 20th of that month is refused and one to the 30th passes.
        if (posterior.isValid())
            return Falha(
                QStringLiteral("Atenção! Já possui um seguro cadastrado com a data de validade posterior a "
                               "esta! "),
                TipoMensagem::Aviso, Foco::Nenhum);
    }
    return std::nullopt;
}

// Text made only of spaces counts as missing, since Vazio trims it first.
Resultado ValidaCnd(data::TDataSet &c) {
    return Obrigatorios(c, {{"NUMERO", "o Número da CND"},
                            {"PROTOCOLO", "o Número da Protocolo"},
                            {"DATA_VALIDADE", "a Data de Validade"}});
}

// ------------------------------------------------------------ the freight-payment card

Telefone DivideTelefone(const QString &fone) {
    // Drops everything but digits, so "(11) 3456-7890" and "011 3456-7890" both come down to
    // 1134567890, which gives "011" and "34567890". The number must include its area code, because
    // the first two digits are taken for it.
    QString d;
    for (QChar ch : fone)
        if (ch.isDigit()) d += ch;
    // no area code begins with 0: a leading 0 is the trunk prefix ("011 3456-7890")
    while (d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    // Two digits for the area code and at least one for the number are needed; anything shorter
    // gives an empty Telefone.
    if (d.size() < 3) return {};
    return {QLatin1Char('0') + d.left(2), d.mid(2)};
}

// Collects what the card service needs about the holder. The RNTRC is a condition of the query, so
// a carrier with a blank or null one gives nullopt, just like an entity that is no carrier;
// IncluiCartao turns both into the same message.
std::optional<DadosPortador> LeDadosPortador(data::TDatabase &, const QVariant &idEntidade) {
    data::TQuery q;
    // The lateral join takes at most one employee record, so an entity with several does not
    // repeat its row, and ON TRUE keeps entities that have none.
    q.SQL() << QStringLiteral(
        "SELECT E.TIPO_ENTIDADE, E.NOME, E.CPF_CNPJ, E.NUMERO_RG, E.DATA_NASCIMENTO, E.ENDERECO, E.NUMERO,"
        "       E.COMPLEMENTO_ENDERECO, E.BAIRRO, E.CIDADE, E.UF, E.CEP, E.FONE, E.CELULAR, P.DESCRICAO_PAIS,"
        "       T.PORTADOR_CPF, T.PORTADOR_RG, T.PORTADOR_NOME, T.PORTADOR_DATA_NASCIMENTO, T.RESIDE_DESDE,"
        "       T.TIPO_PROPRIEDADE, T.OPERADORA_CELULAR, T.RNTRC, T.NUMERO_CARTAO,"
        "       F.UF_EMISSAO_RG, F.DATA_EMISSAO_RG, F.SEXO"
        "  FROM VORNA_VEN.ENTIDADE E"
        "  JOIN VORNA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = E.ID_ENTIDADE"
        "  LEFT JOIN VORNA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS"
        "  LEFT JOIN LATERAL (SELECT UF_EMISSAO_RG, DATA_EMISSAO_RG, SEXO FROM VORNA_RH.FUNCIONARIO"
        "                      WHERE ID_ENTIDADE = E.ID_ENTIDADE ORDER BY CODIGO_FUNCIONARIO LIMIT 1) F ON "
        "TRUE"
        " WHERE E.ID_ENTIDADE = :ID_ENTIDADE AND TRIM(T.RNTRC) <> ''");
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    auto t = [&q](const char *n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    // A null date becomes an invalid QDate, which CamposInclusao sends as empty text.
    auto dt = [&q](const char *n) {
        const data::TField &f = q.FieldByName(QLatin1String(n));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    };
    DadosPortador d;
    d.tipoEntidade = t("TIPO_ENTIDADE");
    // For a natural person the entity is the holder, so document, RG and birth date come from its
    // own record. Otherwise the holder is a separate person kept in the PORTADOR_ columns.
    const bool fisica = d.tipoEntidade == QLatin1String("F");
    d.nomeEntidade = t("NOME");
    d.cpfCnpjEntidade = t("CPF_CNPJ");
    d.cpf = fisica ? d.cpfCnpjEntidade : t("PORTADOR_CPF");
    d.rg = fisica ? t("NUMERO_RG") : t("PORTADOR_RG");
    d.nascimento = fisica ? dt("DATA_NASCIMENTO") : dt("PORTADOR_DATA_NASCIMENTO");
    d.nomePortador = t("PORTADOR_NOME");
    d.ufRg = t("UF_EMISSAO_RG");
    d.emissaoRg = dt("DATA_EMISSAO_RG");
    d.sexo = t("SEXO");
    d.resideDesde = dt("RESIDE_DESDE");
    d.endereco = t("ENDERECO");
    d.numero = t("NUMERO");
    d.complemento = t("COMPLEMENTO_ENDERECO");
    d.bairro = t("BAIRRO");
    d.cidade = t("CIDADE");
    d.uf = t("UF");
    d.pais = t("DESCRICAO_PAIS");
    d.cep = t("CEP");
    d.tipoPropriedade = t("TIPO_PROPRIEDADE");
    d.operadoraCelular = t("OPERADORA_CELULAR");
    d.fone = t("FONE");
    d.celular = t("CELULAR");
    d.rntrc = t("RNTRC");
    d.numeroCartao = t("NUMERO_CARTAO");
    return d;
}

// Turns the holder's data into the service's field list. It only formats and checks nothing, so a
// missing value goes in as empty text.
pamcard::ARFields CamposInclusao(const DadosPortador &d, const QString &cnpjEmpresa) {
    using namespace pamcard;
    const auto data = [](const QDate &x) {
        return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    QString numero;
    // The number field gets digits only: "123-A" is sent as "123". The full text is not lost,
    // since the complement ends with it, as in "Sala 2, número 123-A".
    for (QChar ch : d.numero)
        if (ch.isDigit()) numero += ch;
    QString cartao = d.numeroCartao;
    cartao.remove(QLatin1Char(' '));
    // Padded with zeros on the left to nine characters, "1234567" giving "001234567"; a longer
    // value is not cut.
    const QString rntrc = d.rntrc.rightJustified(9, QLatin1Char('0'));
    const bool fisica = d.tipoEntidade == QLatin1String("F");
    const Telefone fone = DivideTelefone(d.fone);
    // Without a mobile number the landline is sent in its place, so the mobile fields are filled
    // whenever some phone is known.
    const Telefone celular = d.celular.isEmpty() ? fone : DivideTelefone(d.celular);
    QString cep = d.cep;
    cep.remove(QLatin1Char('-'));
    // The order of the fields is fixed here. The residence date is sent as month and year: mid(3)
    // drops the day and its slash from dd/MM/yyyy, and an empty date stays empty.
    ARFields f = {
        {fContratanteDocNum, cnpjEmpresa},
        {fCartaoNum, cartao},
        {fCartaoPortadorDocTipo, QStringLiteral("2")},
        {fCartaoPortadorDocNum, d.cpf},
        {fCartaoPortadorRg, d.rg},
        {fCartaoPortadorUfrg, d.ufRg},
        {fCartaoPortadorRgEmissorId, QStringLiteral("1")},
        {fCartaoPortadorRgEmissaoData, data(d.emissaoRg)},
        {fCartaoPortadorRntrc, rntrc},
        {fCartaoPortadorNome, fisica ? d.nomeEntidade : d.nomePortador},
        {fCartaoPortadorDataNasc, data(d.nascimento)},
        {fCartaoPortadorNacionalidadeId, QStringLiteral("1")},
        {fCartaoPortadorSexo, d.sexo},
        {fCartaoPortadorEndLogradouro, d.endereco},
        {fCartaoPortadorEndNum, numero},
        {fCartaoPortadorEndCocomplemento, d.complemento + QStringLiteral(", número ") + d.numero},
        {fCartaoPortadorEndBairro, d.bairro},
        {fCartaoPortadorEndCidade, d.cidade},
        {fCartaoPortadorEndUf, d.uf},
        {fCartaoPortadorEndPais, d.pais},
        {fCartaoPortadorEndCep, cep},
        {fCartaoPortadorEndPropTipoId, d.tipoPropriedade},
        {fCartaoPortadorEndResideDesde, data(d.resideDesde).mid(3)},
        {fCartaoPortadorTelFoneDdd, fone.ddd},
        {fCartaoPortadorTelFoneNum, fone.numero},
        {fCartaoPortadorCelOperadoraId, d.operadoraCelular},
        {fCartaoPortadorCelDdd, celular.ddd},
        {fCartaoPortadorCelNumero, celular.numero},
    };
    // When the carrier is a company, the holder fields describe a person and these three add the
    // company itself, with the same padded RNTRC.
    if (!fisica) {
        f.push_back({fCartaoEmpresaNome, d.nomeEntidade});
        f.push_back({fCartaoEmpresaCnpj, d.cpfCnpjEntidade});
        f.push_back({fCartaoEmpresaRntrc, rntrc});
    }
    return f;
}

// A lookup needs only the contracting company's document and the card number, which is sent as
// given.
pamcard::ARFields CamposConsulta(const QString &cnpjEmpresa, const QString &numeroCartao) {
    return {{pamcard::fContratanteDocNum, cnpjEmpresa}, {pamcard::fCartaoNum, numeroCartao}};
}

namespace {
// All but the last n characters that are letters or digits become '*'.
QString MascaraFinal(const QString &v, int n) {
    // Walks from the end so that the last characters are the ones kept. Separators stay in place
    // and are not counted: "1234 5678" with n = 4 gives "**** 5678". A value with n or fewer
    // letters and digits is left whole.
    QString s = v;
    int guardados = 0;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (!s[i].isLetterOrNumber()) continue;
        if (guardados < n)
            ++guardados;
        else
            s[i] = QLatin1Char('*');
    }
    return s;
}
} // namespace

// Writes the sent fields for the log, one "title = value" per field. Card numbers, the holder's
// document, RG and birth date are masked; the default branch writes a field in full, so another
// personal field to be hidden needs its own case here.
QString TextoEnvioLog(const pamcard::ARFields &campos) {
    using namespace pamcard;
    QString s;
    for (const RFields &c : campos) {
        if (c.value.isEmpty()) continue; // not sent
        QString v = c.value;
        switch (c.field) {
        case fCartaoNum:
        case fCartaoNumero:
            v = MascaraFinal(v, 4);
            break;
        case fCartaoPortadorDocNum:
        case fCartaoPortadorRg:
            v = MascaraFinal(v, 2);
            break;
        case fCartaoPortadorDataNasc:
            // Keeps the year only, which relies on CamposInclusao writing the date with the year
            // as its last four characters.
            v = QStringLiteral("**/**/") + v.right(4);
            break;
        default:
            break;
        }
        s += TTComunicacaoPamCard::fieldsTitle(c.field) + QStringLiteral(" = ") + v + QLatin1Char('\r');
    }
    return s;
}

namespace {

// What a call needs from the registry: the resource's key, which the log row refers to, and the
// service's address.
struct Servico {
    qint64 recurso = 0;
    QString url;
};

// The optional works in reverse here: a text is the reason it failed, and nullopt means that s is
// filled. The callers stop on a text and do not use s.
std::optional<QString> LeServico(data::TDatabase &db, Servico &s) {
    // only the key and the address: the registry's credentials are not this call's
    data::TQuery api;
    // If several entries carry the name, the one with the lowest key is taken, and the resource
    // below is chosen the same way, so repeated calls use the same one.
    api.SQL() << QStringLiteral("SELECT ID_INTEGRACAO_API, URL FROM VORNA_MAT.INTEGRACAO_API"
                                " WHERE UPPER(NOME) = 'PAMCARD' ORDER BY ID_INTEGRACAO_API LIMIT 1");
    api.Open();
    if (api.IsEmpty())
        return QStringLiteral(
            "ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a "
            "consulta.");
    const QVariant recurso =
        Escalar(db,
                "SELECT ID_INTEGRACAO_RECURSO FROM VORNA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = $1"
                " AND UPPER(NOME_RECURSO) = 'FINDCARD' ORDER BY ID_INTEGRACAO_RECURSO LIMIT 1",
                {api.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).Value()});
    if (!recurso.isValid())
        return QStringLiteral(
            "ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão "
            "da PamCard.");
    // s is written only now that both the service and its resource were found, so it is never left
    // half filled.
    s.recurso = recurso.toLongLong();
    s.url = api.FieldByName(QStringLiteral("URL")).AsString().trimmed();
    return std::nullopt;
}

// The call; a failure becomes the outcome's message, and nothing is logged.
std::optional<pamcard::TReturnPamCard> Chama(const Servico &s, pamcard::TContext ctx,
                                             const pamcard::ARFields &f, ResultadoCartao &r) {
    // Only data::Exception becomes a message; other exceptions pass to the caller. On failure r is
    // marked as refused and nullopt returned, so the caller can hand back r as it is. On success r
    // is not touched.
    try {
        pamcard::TTComunicacaoPamCard cliente{QUrl(s.url)};
        return cliente.getPamCard(ctx, f);
    } catch (const data::Exception &e) {
        r.recusado = true;
        r.mensagem = e.Message();
        return std::nullopt;
    }
}

// One log row, written on the integrations' own connection so that it stays
// whatever becomes of the screen's transaction.
void GravaLog(const Servico &s, const QDateTime &quando, const QString &identificador, const QString &chave,
              const QString &situacao, const pamcard::TReturnPamCard &ret, bool pendente,
              const QString &envio) {
    // The reply's second pair is logged as its message. The size test is needed because a failed
    // call can answer with fewer pairs, in which case the message is left empty.
    const auto &pares = ret.FArrayReturn;
    integracoes::ConexaoIntegracao con(QStringLiteral("pamcard"));
    // COALESCE stores an empty status when a null one is bound, as can happen with the default
    // QString that ConsultaCartao passes for a short reply.
    con.Conecta().Execute(
        QStringLiteral(
            "INSERT INTO VORNA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,"
            " IDENTIFICADOR, CHAVE, SITUACAO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, JSON_ENVIO)"
            " VALUES (nextval('vorna_mat.sq_integracao_log'), $1, $2::TIMESTAMP, $3, $4, COALESCE($5, ''), "
            "$6, $7, $8, $9)"),
        {s.recurso, quando, identificador, chave, situacao, ret.toString(),
         pares.size() >= 2 ? pares[1].valor : QString(), pendente ? 1 : 0, envio});
}

// A call refused before anything is sent.
ResultadoCartao Recusado(const QString &mensagem) {
    // Gives the callers the same shape of result as a failed call, so the screen handles both in
    // one way.
    ResultadoCartao r;
    r.recusado = true;
    r.mensagem = mensagem;
    return r;
}

} // namespace

// Asks the service for a card's status. An empty card number is refused before the database or the
// network is used. Once a reply has come it is logged first and judged afterwards, so a short or
// failed reply leaves a row too. The status is only returned; storing it is up to the caller.
ResultadoCartao ConsultaCartao(data::TDatabase &db, const QString &cnpjEmpresa, const QString &numeroCartao,
                               const QDateTime &agora) {
    if (numeroCartao.trimmed().isEmpty())
        return Recusado(QStringLiteral("Não existe cartão cadastrado. Verifique."));
    Servico s;
    if (auto falta = LeServico(db, s)) return Recusado(*falta);
    ResultadoCartao r;
    const pamcard::ARFields campos = CamposConsulta(cnpjEmpresa, numeroCartao);
    const auto ret = Chama(s, pamcard::TContext::cFinCard, campos, r);
    // No reply was received: r already carries the reason, and there is nothing to log.
    if (!ret) return r;
    const auto &pares = ret->FArrayReturn;
    // the status is the seventh pair: a shorter reply is logged as pending and changes nothing
    const bool completa = pares.size() >= 7;
    // A lookup is logged with the day at midnight, while IncluiCartao logs the exact time. The row
    // is pending if the service returned a code other than 0 or the reply is incomplete.
    GravaLog(s, QDateTime(agora.date(), QTime(0, 0)), QStringLiteral("FindCard"), cnpjEmpresa,
             completa ? pares[6].valor : QString(), *ret, ret->FCodigoResultado != 0 || !completa,
             TextoEnvioLog(campos));
    // A short reply returns its whole text as the message and leaves status unset, so the caller
    // has nothing new to show as status.
    if (!completa) {
        r.mensagem = ret->toString();
        return r;
    }
    // Indexes 1 and 6 exist, because shorter replies have already returned. The moment of the
    // lookup is added to the status, so the text shows how old it is.
    r.mensagem = pares[1].valor;
    r.status = pares[6].valor + QStringLiteral(" - ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return r;
}

// Registers the carrier's card with the service. The holder's data are read first, so a missing
// RNTRC is reported before the service is even looked up.
ResultadoCartao IncluiCartao(data::TDatabase &db, const QVariant &idEntidade, const QString &cnpjEmpresa,
                             const QDateTime &agora) {
    const auto dados = LeDadosPortador(db, idEntidade);
    if (!dados)
        return Recusado(
            QStringLiteral("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."));
    Servico s;
    if (auto falta = LeServico(db, s)) return Recusado(*falta);
    ResultadoCartao r;
    const pamcard::ARFields campos = CamposInclusao(*dados, cnpjEmpresa);
    const auto ret = Chama(s, pamcard::TContext::cInsertCardFreight, campos, r);
    if (!ret) return r;
    // Only result code 0 is a success. Both outcomes are logged, a failure as pending, and both
    // return the reply's text as the message. recusado is not set here, so an error reported by
    // the service reaches the caller through the message alone.
    const bool ok = ret->FCodigoResultado == 0;
    GravaLog(s, agora, QStringLiteral("InsertCardFreight"), cnpjEmpresa,
             ok ? QStringLiteral("Inclusão OK") : QStringLiteral("Erro de Inclusão"), *ret, !ok,
             TextoEnvioLog(campos));
    r.mensagem = ret->toString();
    return r;
}

} // namespace transportadora
