/*
 * Builds and drives the editor for one incoming invoice, bound to the header query that the list
 * owns. The constructor creates the item, tax and divergence queries and their controls, and
 * showing the form fills them for the current header. An item edited in its own dialog passes the
 * fiscal rules when it is posted, and a confirmed change then saves the whole invoice and rebuilds
 * its tax rows inside that save. The visibility of the customer-return tab is shared state: it
 * picks the rules applied to an item and the mode of the tax dialog. The free functions supply SQL
 * text and checks usable without the form.
 */
#include "incoming/U_NotasEntradaDetalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/TributacaoItemEntrada.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_NotasEntradaDetalheOutraTributacao.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"
#include "incoming/U_NotasEntradaDocumentos.h"
#include "incoming/U_RegrasFiscaisEntrada.h"

#include <memory>

using namespace ui;
using data::Currency;

namespace {

// Header columns the list writes back, shown as plain edits on "Dados"
// beside the named ones, each under its caption.
struct ColunaDados {
    const char *campo, *rotulo;
};
// Each field name also becomes part of a control name, "DBEdt_" plus the field, so an entry must
// stay unique and must exist in the header query. Captions hold accented letters and are read as
// UTF-8, so the source file has to stay in that encoding. The order here is the order on screen.
const ColunaDados kOutrasColunas[] = {
    {"CODIGO_FORNECEDOR", "Fornecedor"}, {"CGC_FORNECEDOR", "CNPJ/CPF Fornecedor"},
    {"CODIGO_CLIENTE", "Cliente"}, {"CGC_CLIENTE", "CNPJ/CPF Cliente"}, {"ESPECIE", "Espécie"},
    {"DATA_EMISSAO", "Data Emissão"}, {"DATA_ENTRADA", "Data Entrada"}, {"ORIGEM", "Origem"},
    {"SITUACAO", "Situação"}, {"TOTAL_PRODUTOS", "Total Produtos"}, {"DESCONTOS", "Descontos"},
    {"FRETE", "Frete"}, {"DESPESAS_ACESSORIAS", "Despesas Acessórias"}, {"VALOR_IPI", "Valor IPI"},
    {"SUBSTITUICAO_ICMS", "ICMS Substituição"}, {"VALOR_SERVICO", "Valor Serviço"}, {"VALOR_TOTAL", "Valor Total"},
    {"NOTA_SAIDA", "Nota Saída"}, {"CONFERIDA", "Conferida"}, {"CODIGO_EMPENHO", "Empenho"},
    {"DOCUMENTO", "Documento"}, {"SEQUENCIAL_TRANSPORTADORA", "Transportadora"},
    {"NUMERO_COMPLEMENTO", "Nota Complemento"}, {"ID_PROPRIEDADE_RURAL", "Propriedade Rural"},
    {"ID_ORDEM_COMPRA_GADO", "Ordem Compra Gado"}, {"ESPECIE_VOLUMES", "Espécie Volumes"},
    {"PLACA_VEICULO", "Placa Veículo"}, {"UF_PLACA", "UF Placa"}, {"PESO_BRUTO", "Peso Bruto"},
    {"PESO_LIQUIDO", "Peso Líquido"}, {"UF", "UF"}, {"UF_DESTINO", "UF Destino"}, {"TIPO_FRETE", "Tipo Frete"},
    {"ID_MODALIDADE_TRANSPORTE", "Modalidade Transporte"}, {"ID_MODELO_DOCUMENTO_EFD", "Modelo Documento"},
    {"ID_CONTROLE_TIMBRADO", "Controle Timbrado"}, {"FORMA_PAGAMENTO", "Forma Pagamento"},
    {"CODIGO_TIPO_LIGACAO", "Tipo Ligação"}, {"CODIGO_GRUPO_TENSAO", "Grupo Tensão"},
    {"ORIGEM_FRETE", "Cidade Origem Frete"}, {"DESTINO_FRETE", "Cidade Destino Frete"},
    {"OBSERVACOES", "Observações"}, {"OBSERVACAO_MANUAL_LIVRO", "Observação Livro"}};

// The item columns the editor writes back.
const char *const kColunasItem[] = {
    "CODIGO_ALMOXARIFADO", "CODIGO_MATERIAL_FORNECEDOR", "QUANTIDADE", "QUANTIDADE_UND", "QUANTIDADE_CONVERSAO",
    "QUANTIDADE_CAIXA", "UNIDADE_ENTRADA", "VALOR_UNITARIO_ITEM", "VALOR_UNITARIO_PAUTA", "VALOR_MERCADORIA",
    "VALOR_TOTAL", "VALOR_DESCONTO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_FRETE", "DESPESAS_ACESSORIAS",
    "CODIGO_NATUREZA_OPERACAO", "CODIGO_TIPO_CREDITO", "CODIGO_BASE_CREDITO", "CODIGO_SITUACAO_TRIBUTARIA",
    "SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS", "ICMS", "REDUCAO_ICMS", "BASE_CALCULO_ICMS",
    "VALOR_ICMS_NFE", "VALOR_ICMS_DESTACADO_NFE", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
    "ALIQUOTA_ESTADO_ORIGEM", "ALIQUOTA_ICMS_INTERNO", "DIFERENCIAL_ALIQUOTA", "BASE_DIFERENCIAL_ALIQUOTA",
    "VALOR_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "IPI", "BASE_CALCULO_IPI", "VALOR_IPI",
    "VALOR_IPI_NFE", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "ALIQUOTA_PERCENTUAL_PIS",
    "ALIQUOTA_PERCENTUAL_COFINS", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
    "LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE", "LIBERADO_VALOR_COFINS_NFE",
    "TRIBUTACAO_ALTERADA_MANUAL", "APLICACAO_DIRETA", "NCM", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO",
    // the item editor's own
    "CODIGO_UNIDADE_MEDIDA", "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "VALOR_DESCONTO", "PERCENTUAL_ACRESCIMO",
    "VALOR_ACRESCIMO", "CREDITA_ICMS", "CREDITA_IPI", "CREDITA_PIS", "CREDITA_COFINS", "CREDITA_ICMS_ST",
    "CREDITA_DIFERENCIAL_ALIQUOTA", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "UTILIZACAO", "NOTA_REMESSA",
    "SEQUENCIAL_NOTA_SAIDA"};

// A bound edit with its caption above it, as wide as the edit.
TDBEdit *Campo(TComponent *dono, TWinControl *pai, const QString &nome, data::TDataSource *ds, const QString &campo,
               const QString &rotulo, int x, int y, int w = 110) {
    // The caption sits 15 pixels above the edit and is 13 high, which leaves a gap of 2: an edit
    // at y = 20 gets its label from 5 to 18. A y below 15 would push the caption off the top of
    // its parent. The label's name is derived from the edit's, so a unique edit name gives a
    // unique label name.
    auto *e = Make<TDBEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    auto *l = Make<TLabel>(dono, QStringLiteral("Lbl_") + nome, pai);
    l->SetCaption(rotulo);
    l->SetBounds(x, y - 15, w, 13);
    return e;
}

// A caption over a control.
void Rotulo(TComponent *dono, TWinControl *pai, const QString &nome, const QString &rotulo, int x, int y, int w) {
    // Uses the same offsets as Campo, so captions over combos and plain texts line up with those
    // over edits in the same row. The y passed in is that of the control below, not of the label.
    auto *l = Make<TLabel>(dono, nome, pai);
    l->SetCaption(rotulo);
    l->SetBounds(x, y - 15, w, 13);
}

} // namespace

// Builds the UPDATE from kColunasItem, one assignment per column with a parameter of the same
// name, for example "NCM = CAST(:NCM AS varchar)". A column added to the list is therefore written
// back without further code, provided the item query returns a field of that name.
QStringList notasentrada::TextoAtualizacaoItem() {
    QStringList sets;
    for (const char *c : kColunasItem) {
        const QString n = QString::fromLatin1(c);
        // Columns not named here are cast to numeric, so a new text column must be added to this
        // test or its value will fail the cast. CODIGO_SITUACAO_TRIBUTARIA needs its own
        // comparison because the prefix test looks only at the start of the name.
        const bool texto = n == QLatin1String("CODIGO_MATERIAL_FORNECEDOR") || n == QLatin1String("UNIDADE_ENTRADA") ||
                           n.startsWith(QLatin1String("SITUACAO_TRIBUTARIA")) ||
                           n == QLatin1String("CODIGO_SITUACAO_TRIBUTARIA") || n == QLatin1String("NCM") ||
                           n == QLatin1String("CODIGO_UNIDADE_MEDIDA") || n == QLatin1String("UTILIZACAO");
        sets << QStringLiteral("%1 = CAST(:%1 AS %2)").arg(n, texto ? QStringLiteral("varchar") : QStringLiteral("numeric"));
    }
    sets << notasentrada::AtribuicoesTributosItem();   // the item editor's tax pages
    // The row is found by the OLD_ value of its key, the one it had when it was read, so the
    // update still hits the right row whatever the current field holds. Two strings are returned,
    // and the second starts with a blank that keeps WHERE apart from the last assignment.
    return {QStringLiteral("UPDATE VORNA_MAT.ITEM_ENTRADA SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE SEQUENCIAL_ITEM_ENTRADA = CAST(:OLD_SEQUENCIAL_ITEM_ENTRADA AS numeric)")};
}

// Runs after the item query opens. It first gives the numeric fields a display format chosen by
// name, then links the CFOP digits and the operation nature so that a change to either one updates
// the other.
void notasentrada::FormataItem(data::TDataSet *item) {
    auto comeca = [](const QString &n, std::initializer_list<const char *> prefixos) {
        for (const char *p : prefixos)
            if (n.startsWith(QLatin1String(p))) return true;
        return false;
    };
    for (int k = 0; k < item->FieldCount(); ++k) {
        data::TField *f = item->Fields(k);
        // Integer and text fields are left without a format. That includes CFOP, which the item
        // query casts to integer and which must show as 1101, without a thousands separator.
        const auto tipo = f->DataType();
        if (tipo != data::TFieldType::ftBCD && tipo != data::TFieldType::ftFloat && tipo != data::TFieldType::ftCurrency)
            continue;
        const QString n = f->FieldName().toUpper();
        // The tests run from the specific to the general and the first match wins.
        // VALOR_UNITARIO_ITEM also begins with VALOR_, so if the broader prefix test came first it
        // would show two decimals instead of the two to ten given here.
        if (n.startsWith(QLatin1String("VALOR_UNITARIO")) || n == QLatin1String("CUSTO_MEDIO_1"))
            f->DisplayFormat = QStringLiteral("###,###,##0.00########");
        else if (n.startsWith(QLatin1String("QUANTIDADE")))
            f->DisplayFormat = QStringLiteral("###,###,##0.0000");
        else if (n == QLatin1String("ICMS") || n == QLatin1String("IPI") || n == QLatin1String("DIFERENCIAL_ALIQUOTA") ||
                 n == QLatin1String("ICMS_DIFERIDO") || n == QLatin1String("ALIQUOTAESTADOORIGEM") ||
                 n.contains(QLatin1String("ALIQUOTA")) || n.contains(QLatin1String("PERCENTUAL")) ||
                 n.contains(QLatin1String("REDUCAO")) || n == QLatin1String("ANULACAO_PROPORCIONAL"))
            f->DisplayFormat = QStringLiteral("##0.00##");
        else if (comeca(n, {"VALOR_", "BASE_", "DESPESAS_", "DESCONTO", "FRETE", "TOTAL_", "DIFAL_VALOR",
                            "DIFAL_BASE"}))
            f->DisplayFormat = QStringLiteral("###,###,##0.00");
    }
    // The CFOP is shown and typed as its four digits (1101); the row keeps
    // its number (1.101), which the rules read and the update writes.
    data::TField *digitos = item->FindField(QStringLiteral("CFOP"));
    data::TField *natureza = item->FindField(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    // An existing OnChange means this field was already linked, so a second run does not stack
    // another pair of handlers on it. A dataset lacking either field gets its formats and no link,
    // which lets the function serve queries that have no CFOP column.
    if (!digitos || !natureza || digitos->OnChange) return;
    // One flag is shared by both handlers. Writing the partner field fires the partner's handler,
    // which would write back to the first field; the flag makes that nested call return at once.
    // The shared pointer keeps the flag alive for as long as either handler exists, well after
    // this function has returned.
    auto sincronizando = std::make_shared<bool>(false);
    digitos->OnChange = [natureza, sincronizando](data::TField *f) {
        if (*sincronizando) return;
        *sincronizando = true;
        // A failing assignment must still lower the flag before the exception travels on. If it
        // stayed raised, both handlers would return early from then on and the two fields would
        // silently drift apart.
        try {
            QString t = f->AsString().trimmed();
            t.remove(QLatin1Char('.'));
            bool ok = false;
            const qint64 d = t.toLongLong(&ok);
            // Dots are dropped first, so 1101 and 1.101 mean the same. The raw currency value
            // counts ten-thousandths: 1101 times 10 is 11010, which is 1.1010. Empty or
            // non-numeric text clears the nature rather than leaving the old one behind.
            if (t.isEmpty() || !ok)
                natureza->Clear();
            else
                natureza->SetAsCurrency(data::Currency::FromRaw(d * 10));
        } catch (...) {
            *sincronizando = false;
            throw;
        }
        *sincronizando = false;
    };
    // The reverse direction: a nature of 1.101 has the raw value 11010, and dividing by 10 gives
    // the digits 1101. It is needed when code or a lookup sets CODIGO_NATUREZA_OPERACAO directly,
    // since the grid shows the digits.
    natureza->OnChange = [digitos, sincronizando](data::TField *f) {
        if (*sincronizando) return;
        *sincronizando = true;
        try {
            if (f->IsNull())
                digitos->Clear();
            else
                digitos->SetValue(QVariant::fromValue(f->AsCurrency().Raw() / 10));
        } catch (...) {
            *sincronizando = false;
            throw;
        }
        *sincronizando = false;
    };
}

// Finds the ledger account whose CONTA equals the commitment number, in the given company or in
// the company it is a branch of. The ORDER BY puts the company's own account first and LIMIT 1
// keeps just that one. The cost object's code is the lowest one linked, and its description is
// ordered by the same code so that the two belong together. The number is cast to numeric and then
// to text because CONTA is compared as text.
QStringList notasentrada::TextoContaContabil() {
    return QStringList()
        << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, COALESCE(C.POSSUI_CENTRO_CUSTO, 0) AS POSSUI_CENTRO_CUSTO,")
        << QStringLiteral("  (SELECT COUNT(*) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O")
        << QStringLiteral("    WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS POSSUI_OBJETO_CUSTO,")
        << QStringLiteral("  (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O")
        << QStringLiteral("    WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS CODIGO_OBJETO_CUSTO,")
        << QStringLiteral("  (SELECT OC.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O")
        << QStringLiteral("     JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO")
        << QStringLiteral("    WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("    ORDER BY O.CODIGO_OBJETO_CUSTO LIMIT 1) AS DESCRICAO_OBJETO_CUSTO")
        << QStringLiteral("  FROM VORNA_FIS.CONTA_CONTABIL C")
        << QStringLiteral(" WHERE C.CONTA = CAST(CAST(:codigo_empenho AS numeric) AS varchar)")
        << QStringLiteral("   AND (C.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric) OR C.CODIGO_EMPRESA IN")
        << QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F")
        << QStringLiteral("          WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))")
        << QStringLiteral(" ORDER BY CASE WHEN C.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric) THEN 0 ELSE 1 END,")
        << QStringLiteral("          C.CODIGO_CONTA_CONTABIL LIMIT 1");
}

// True when the commitment is active, has financial type 1 and matches an account without child
// accounts in the company or its parent. With grupoDespesa the group type must also be D or I. The
// group is a LEFT JOIN, so a commitment with no group passes without that flag and fails with it.
// A null commitment or company matches no row and gives false.
bool notasentrada::EmpenhoContaValida(const QVariant &empenho, const QVariant &empresa, bool grupoDespesa) {
    data::TQuery e;
    e.SQL() << QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO E")
            << QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)")
            << QStringLiteral("  LEFT JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO")
            << QStringLiteral(" WHERE E.CODIGO_EMPENHO = CAST(:E AS numeric) AND E.ATIVO = 1 AND "
                              "E.TIPO_EMPENHO_FINANCEIRO = 1")
            << QStringLiteral("   AND (C.CODIGO_EMPRESA = CAST(:EMP AS numeric) OR C.CODIGO_EMPRESA IN")
            << QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F")
            << QStringLiteral("          WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMP AS numeric)))")
            << QStringLiteral("   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0")
            << (grupoDespesa ? QStringLiteral("   AND G.TIPO IN ('D', 'I')") : QString());
    e.ParamByName(QStringLiteral("E")).SetValue(empenho);
    e.ParamByName(QStringLiteral("EMP")).SetValue(empresa);
    e.Open();
    return !e.IsEmpty();
}

// The type must be linked to the country and flagged for incoming invoices. For country 55, types
// 1 to 4 are refused and type 11 passes only on a freight invoice: type 11 with notaFrete false
// gives no row, hence false. A null PERMITIR_TODAS_CATEGORIAS counts as 1, so the category list is
// consulted only when the flag is set to something else.
bool notasentrada::TipoOutroImpostoValido(const QVariant &tipo, const QVariant &pais, const QVariant &categoria,
                                          bool notaFrete) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT 1 FROM VORNA_FIS.TIPO_IMPOSTO T")
            << QStringLiteral("  JOIN VORNA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO")
            << QStringLiteral("  JOIN VORNA_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS")
            << QStringLiteral(" WHERE T.CODIGO_TIPO_IMPOSTO = CAST(:tipo AS numeric) AND P.CODIGO_PAIS = CAST(:pais AS numeric)")
            << QStringLiteral("   AND T.ENTRADA = 1")
            << QStringLiteral("   AND (P.CODIGO_PAIS <> 55 OR (T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)")
            << QStringLiteral("        AND (T.CODIGO_TIPO_IMPOSTO <> 11 OR CAST(:frete AS numeric) = 1)))")
            << QStringLiteral("   AND (COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM")
            << QStringLiteral("        VORNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO")
            << QStringLiteral("        AND C.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:categoria AS numeric)))");
    q.ParamByName(QStringLiteral("tipo")).SetValue(tipo);
    q.ParamByName(QStringLiteral("pais")).SetValue(pais);
    q.ParamByName(QStringLiteral("categoria")).SetValue(categoria);
    q.ParamByName(QStringLiteral("frete")).SetValue(notaFrete ? 1 : 0);
    q.Open();
    return !q.IsEmpty();
}

// The order of construction matters: queries come before the data sources on them, data sources
// before the bound controls, and controls before the child editors that reach into this form. The
// parameter Lista hides the member of the same name throughout the body, including the places
// where lambdas are written.
TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TComponent *AOwner, TF_NotasEntrada *Lista)
    : TF_DetailGrid2(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_NotasEntradaDetalhe"));
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    SetBounds(0, 0, 1000, 640);
    data::TDataSource *ds = Lista->DS_Nota_Entrada;

    // These queries are created without an owner, as are the data sources and update objects
    // below, so the destructor has to delete each of them. A new one added here needs its own line
    // there.
    auto consulta = [](const char *nome) {
        auto *q = new data::TQuery();
        q->Name = QString::fromLatin1(nome);
        return q;
    };
    Q_Item_Entrada = consulta("Q_Item_Entrada");
    // CFOP is the nature times 1000 as an integer, so 1.101 becomes 1101. ALIQUOTAESTADOORIGEM is
    // worked out only when the differential and the internal rate are positive and the origin rate
    // is missing or zero: an internal rate of 18 with a differential of 6 gives 12. In other cases
    // it is null. custo_medio_1 is a null numeric column that gives the row a field of that name.
    Q_Item_Entrada->SQL()
        << QStringLiteral("SELECT I.*, CM.CUSTO_MEDIO AS custo_medio_1, I.NOME_MATERIAL AS MATERIAL,")
        << QStringLiteral("  A.DESCRICAO AS ALMOXARIFADO, I.NCM AS NCM_ITEM,")
        << QStringLiteral("  CAST(ROUND(I.CODIGO_NATUREZA_OPERACAO * 1000) AS integer) AS CFOP,")
        << QStringLiteral("  CASE WHEN COALESCE(I.DIFERENCIAL_ALIQUOTA, 0) > 0 AND COALESCE(I.ALIQUOTA_ESTADO_ORIGEM, 0) = 0")
        << QStringLiteral("        AND COALESCE(I.ALIQUOTA_ICMS_INTERNO, 0) > 0")
        << QStringLiteral("       THEN I.ALIQUOTA_ICMS_INTERNO - I.DIFERENCIAL_ALIQUOTA END AS ALIQUOTAESTADOORIGEM")
        << QStringLiteral("  FROM VORNA_MAT.V_ITEM_ENTRADA I")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO")
        << QStringLiteral("  LEFT JOIN (SELECT NULL::numeric AS CUSTO_MEDIO) CM ON TRUE")
        << QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)")
        << QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
    // With cached updates a posted item stays in memory until the updates are applied, and the
    // update object then supplies the SQL. It is needed because the rows come from a view with
    // joined columns, while the statements write the ITEM_ENTRADA table. An UPDATE and a DELETE
    // are supplied here, and no INSERT.
    Q_Item_Entrada->CachedUpdates = true;
    Upd_Item_Entrada = new data::TUpdateSQL();
    Upd_Item_Entrada->Name = QStringLiteral("Upd_Item_Entrada");
    Upd_Item_Entrada->ModifySQL = notasentrada::TextoAtualizacaoItem();
    Upd_Item_Entrada->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = CAST(:OLD_SEQUENCIAL_ITEM_ENTRADA AS numeric)");
    Q_Item_Entrada->UpdateObject = Upd_Item_Entrada;
    DS_Item_Entrada = new data::TDataSource();
    DS_Item_Entrada->Name = QStringLiteral("DS_Item_Entrada");
    DS_Item_Entrada->SetDataSet(Q_Item_Entrada);
    Q_Item_Entrada->AfterScroll = [this](data::TDataSet *d) { Q_Item_EntradaAfterScroll(d); };
    Q_Item_Entrada->AfterOpen = [](data::TDataSet *d) { notasentrada::FormataItem(d); };
    // The tab is looked at when a row is posted, not here, where TabSheet4 has not been created
    // yet. FormShow sets its visibility from the invoice's category, so the same query follows the
    // return rules for one invoice and the full rules for the next.
    Q_Item_Entrada->BeforePost = [this](data::TDataSet *d) {
        if (TabSheet4->TabVisible())
            Q_Item_DevolucaoBeforePost(d);
        else
            Q_Item_EntradaBeforePost(d);
    };

    Q_ContaContabil = consulta("Q_ContaContabil");
    Q_ContaContabil->SQL() = notasentrada::TextoContaContabil();
    Q_CategoriaLookup = consulta("Q_CategoriaLookup");
    Q_CategoriaLookup->SQL() << QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO FROM "
                                               "VORNA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO");
    DS_CategoriaLookup = new data::TDataSource();
    DS_CategoriaLookup->SetDataSet(Q_CategoriaLookup);
    Q_IndiceLookup = consulta("Q_IndiceLookup");
    Q_IndiceLookup->SQL() << QStringLiteral("SELECT CODIGO_INDICE, DESCRICAO FROM VORNA_FIN.INDICE ORDER BY DESCRICAO");
    DS_IndiceLookup = new data::TDataSource();
    DS_IndiceLookup->SetDataSet(Q_IndiceLookup);

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 1000, 64);
    Panel1->SetAlign(alTop);
    DBEdit5 = Campo(this, Panel1, QStringLiteral("DBEdit5"), ds, QStringLiteral("CODIGO_EMPRESA"),
                    QStringLiteral("Empresa"), 8, 24, 60);
    Rotulo(this, Panel1, QStringLiteral("Lbl_DBText1"), QStringLiteral("Sequencial"), 110, 24, 90);
    b_empresa = Make<TSpeedButton>(this, QStringLiteral("b_empresa"), Panel1);
    b_empresa->SetCaption(QStringLiteral("..."));
    b_empresa->SetBounds(70, 24, 21, 21);
    auto *chave = Make<TDBText>(this, QStringLiteral("DBText1"), Panel1);
    chave->SetDataSource(ds);
    chave->SetDataField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    chave->SetBounds(110, 28, 90, 17);
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), Panel1);
    DBLookupComboBox1->SetDataSource(ds);
    DBLookupComboBox1->SetDataField(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    DBLookupComboBox1->SetListSource(DS_CategoriaLookup);
    DBLookupComboBox1->KeyField = QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetBounds(220, 24, 260, 21);
    Rotulo(this, Panel1, QStringLiteral("Lbl_DBLookupComboBox1"), QStringLiteral("Categoria"), 220, 24, 260);
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox2"), Panel1);
    DBLookupComboBox2->SetDataSource(ds);
    DBLookupComboBox2->SetDataField(QStringLiteral("CODIGO_INDICE"));
    DBLookupComboBox2->SetListSource(DS_IndiceLookup);
    DBLookupComboBox2->KeyField = QStringLiteral("CODIGO_INDICE");
    DBLookupComboBox2->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox2->SetBounds(490, 24, 160, 21);
    Rotulo(this, Panel1, QStringLiteral("Lbl_DBLookupComboBox2"), QStringLiteral("Índice"), 490, 24, 160);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetAlign(alClient);
    TabSheet1 = Make<TTabSheet>(this, QStringLiteral("TabSheet1"), PageControl1);
    TabSheet1->SetCaption(QStringLiteral("Dados"));
    DBEdtModeloDocumento = Campo(this, TabSheet1, QStringLiteral("DBEdtModeloDocumento"), ds,
                                 QStringLiteral("CODIGO_MODELO_DOCUMENTO"), QStringLiteral("Modelo"), 8, 20, 50);
    DBEdit4 = Campo(this, TabSheet1, QStringLiteral("DBEdit4"), ds, QStringLiteral("NOTA_ENTRADA"),
                    QStringLiteral("Nota"), 70, 20, 100);
    DBEdit44 = Campo(this, TabSheet1, QStringLiteral("DBEdit44"), ds, QStringLiteral("SERIE"),
                     QStringLiteral("Série"), 180, 20, 50);
    DBEdit_ChaveAcessoNFe = Campo(this, TabSheet1, QStringLiteral("DBEdit_ChaveAcessoNFe"), ds,
                                  QStringLiteral("CHAVE_ACESSO_NFE"), QStringLiteral("Chave de Acesso"), 240, 20, 380);
    DBEdit_ChaveAcessoNFe->SetEnabled(false);   // enabled on showing, for the models that carry a key
    DBEdtObjetoCusto = Campo(this, TabSheet1, QStringLiteral("DBEdtObjetoCusto"), ds,
                             QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo"), 630, 20, 80);
    b_objeto_custo = Make<TSpeedButton>(this, QStringLiteral("b_objeto_custo"), TabSheet1);
    b_objeto_custo->SetCaption(QStringLiteral("..."));
    b_objeto_custo->SetBounds(712, 20, 21, 21);
    // The named edits above fill row 0, so the table starts at row 1 with six edits to a row, 160
    // pixels apart across and 40 down. The entry with i = 7 lands in row 2, column 1, at x = 168
    // and y = 100.
    int i = 0;
    for (const ColunaDados &c : kOutrasColunas) {
        const int linha = 1 + i / 6, coluna = i % 6;
        Campo(this, TabSheet1, QStringLiteral("DBEdt_") + QString::fromLatin1(c.campo), ds, QString::fromLatin1(c.campo),
              QString::fromUtf8(c.rotulo), 8 + coluna * 160, 20 + linha * 40, 150);
        ++i;
    }

    TabSheet4 = Make<TTabSheet>(this, QStringLiteral("TabSheet4"), PageControl1);
    TabSheet4->SetCaption(QStringLiteral("Itens"));
    TabSheet4->SetTabVisible(false);   // shown for customer returns
    DBGridDevolucao = Make<TDBGrid>(this, QStringLiteral("DBGridDevolucao"), TabSheet4);
    DBGridDevolucao->SetBounds(0, 0, 990, 380);
    DBGridDevolucao->SetDataSource(DS_Item_Entrada);
    DBGridDevolucao->SetReadOnly(true);
    b_modifica_item_devolucao = Make<TSpeedButton>(this, QStringLiteral("b_modifica_item_devolucao"), TabSheet4);
    b_modifica_item_devolucao->SetCaption(QStringLiteral("Modifica"));
    b_modifica_item_devolucao->SetBounds(8, 390, 80, 25);
    // Kept in a local variable and not in a member, so FormShow finds this page again by the name
    // "TabSheet2". If the name changed, that search would return null and the page would stay
    // visible beside the one for returns.
    auto *itens = Make<TTabSheet>(this, QStringLiteral("TabSheet2"), PageControl1);
    itens->SetCaption(QStringLiteral("Itens"));
    DBGridItens = Make<TDBGrid>(this, QStringLiteral("DBGridItens"), itens);
    DBGridItens->SetBounds(0, 0, 990, 330);
    DBGridItens->SetDataSource(DS_Item_Entrada);
    DBGridItens->SetReadOnly(true);
    // Both grids show the same query with the same columns, so a column added here appears for
    // ordinary invoices and for returns alike. The last column is bound to NCM_ITEM, the alias
    // that is copied into NCM when an ordinary item is posted.
    for (TDBGrid *g : {DBGridItens, DBGridDevolucao}) {
        const struct {
            const char *campo, *titulo;
            int largura;
        } colunas[] = {{"CODIGO_MATERIAL", "Material", 60},           {"NOME_MATERIAL", "Descrição", 220},
                       {"CODIGO_ALMOXARIFADO", "Almox.", 45},         {"QUANTIDADE_CONVERSAO", "Qtde Compra", 80},
                       {"CODIGO_UNIDADE_MEDIDA", "Und.", 35},         {"QUANTIDADE_UND", "Qtde Estoque", 80},
                       {"VALOR_UNITARIO_ITEM", "Valor Unitário", 90}, {"VALOR_MERCADORIA", "Valor Mercadoria", 100},
                       {"VALOR_IPI", "Valor IPI", 75},                {"VALOR_TOTAL", "Valor Total", 95},
                       {"CFOP", "CFOP", 40},                          {"CODIGO_SITUACAO_TRIBUTARIA", "CST", 35},
                       {"NCM_ITEM", "NCM", 70}};
        for (const auto &c : colunas)
            notasentrada::ColunaGrade(g, QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    }
    b_modifica_item = Make<TSpeedButton>(this, QStringLiteral("b_modifica_item"), itens);
    b_modifica_item->SetCaption(QStringLiteral("Modifica"));
    b_modifica_item->SetBounds(8, 340, 80, 25);
    for (TSpeedButton *b : {b_modifica_item, b_modifica_item_devolucao})
        b->OnClick = [this](TObject *s) { b_modifica_itemClick(s); };
    DBGridItens->OnDblClick = [this](TObject *s) { b_modifica_itemClick(s); };
    DBGridDevolucao->OnDblClick = [this](TObject *s) { b_modifica_itemClick(s); };
    // Each entry holds the address of a member pointer, which lets the loop both create the edit
    // and store it in the form. The edits are read-only displays of the current item, and
    // RegrasFiscaisItem hands them to the tax checks, so they must exist before an item can be
    // posted.
    const struct {
        TDBEdit **edit;
        const char *nome, *campo, *rotulo;
    } taxas[] = {{&edtIcms, "edtIcms", "ICMS", "% ICMS"},
                 {&edtValorIcms, "edtValorIcms", "VALOR_ICMS_NFE", "Valor ICMS"},
                 {&edtIpi, "edtIpi", "IPI", "% IPI"},
                 {&edtValorIpi, "edtValorIpi", "VALOR_IPI_NFE", "Valor IPI"},
                 {&edtAliquotaPis, "edtAliquotaPis", "ALIQUOTA_PERCENTUAL_PIS", "% PIS"},
                 {&edtValorPis, "edtValorPis", "VALOR_PIS_NFE", "Valor PIS"},
                 {&edtAliquotaCofins, "edtAliquotaCofins", "ALIQUOTA_PERCENTUAL_COFINS", "% COFINS"},
                 {&edtValorCofins, "edtValorCofins", "VALOR_COFINS_NFE", "Valor COFINS"}};
    i = 0;
    for (const auto &t : taxas) {
        *t.edit = Campo(this, itens, QString::fromLatin1(t.nome), DS_Item_Entrada, QString::fromLatin1(t.campo),
                        QString::fromLatin1(t.rotulo), 8 + i * 120, 400, 110);
        (*t.edit)->SetReadOnly(true);
        (*t.edit)->SetColor(clBtnFace);
        ++i;
    }
    lblTipoCredito = Make<TDBText>(this, QStringLiteral("lblTipoCredito"), itens);
    lblTipoCredito->SetDataSource(DS_Item_Entrada);
    lblTipoCredito->SetDataField(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    lblTipoCredito->SetBounds(8, 430, 400, 17);
    lblBaseCredito = Make<TDBText>(this, QStringLiteral("lblBaseCredito"), itens);
    lblBaseCredito->SetDataSource(DS_Item_Entrada);
    lblBaseCredito->SetDataField(QStringLiteral("DESCRICAO_BASE_CREDITO"));
    lblBaseCredito->SetBounds(420, 430, 400, 17);
    // Needs PageControl1, because it adds the tax and divergence pages to it. Running it at this
    // point places those pages after the data and item pages.
    MontaTributacao();
    notasentrada::EspacaColunas(Panel1);
    notasentrada::EspacaColunas(TabSheet1);
    PageControl1->SetActivePage(TabSheet1);
    // Assigned after the first page was chosen, so selecting that page cannot reach a handler that
    // opens queries while the form is still being built.
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };

    // the item editor: the warehouse may change, the material may not
    F_NotasEntradaDetalheItem = new TF_NotasEntradaDetalheItem(this, this);
    // a changed ST value of the current item offers its DIEF operations again
    DS_Item_Entrada->fieldListeners.push_back([this](data::TField *f) {
        if (f && F_NotasEntradaDetalheItem &&
            f->FieldName().compare(QLatin1String("VALOR_ICMS_ST"), Qt::CaseInsensitive) == 0)
            F_NotasEntradaDetalheItem->ConfiguraDiefItem(Q_Item_Entrada);
    });
    // an item's direct application is the item editor's box, set from the item it shows
    CheckBox1 = F_NotasEntradaDetalheItem->CheckBox1;
    // Kept as a replaceable function, which is why b_modifica_itemClick tests it before the call.
    // It sets the dialog's fields on every opening rather than once, so changes made to them
    // between two openings do not carry over.
    AbreItem = [this](data::TQuery *item) {
        TF_NotasEntradaDetalheItem *e = F_NotasEntradaDetalheItem;
        e->DBEdit11->SetEnabled(true);
        e->b_almoxarifado->SetEnabled(true);
        e->b_fornecedor->SetEnabled(false);
        data::TField &material = item->FieldByName(QStringLiteral("CODIGO_MATERIAL"));
        material.ReadOnly = true;
        // Gives the material field back its write access when the dialog ends, also when it ends
        // through an exception. The field belongs to the query and not to the dialog, so without
        // this it would stay read-only for whatever uses the query next.
        struct Devolve {
            data::TField &f;
            ~Devolve() { f.ReadOnly = false; }
        } devolve{material};
        e->AlteraRegistro(item);
    };

    // the two tax editors: the summary's owned by this editor, the other taxes' by the application
    F_NotasEntradaDetalheTributacao = new TF_NotasEntradaDetalheTributacao(this, this);
    F_NotasEntradaDetalheOutraTributacao = new TF_NotasEntradaDetalheOutraTributacao(Application, this);

    // the header's procedure runs after the header was written, in the save's transaction
    OnCommit = [this](bool exclusao) {
        // Lista is written with this-> because the bare name would mean the constructor's
        // parameter, which the lambda does not capture and which is gone by the time it runs. When
        // the commit is a deletion, neither the procedure nor the rebuild of the tax rows is run.
        if (!exclusao) this->Lista->AtualizaNotaEntrada();
        // a saved item change rebuilds the invoice's tax rows in the same transaction
        if (!exclusao && v_RegeraTributacao)
            tributacaoitem::GeraTributacaoItem(
                this->Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt());
    };
}

// Releases the parts in the reverse direction of their use: child editors, then the links from
// grids and combos, then data sources, then queries, and the update objects after the queries that
// point to them. Deleting a query while a data source still refers to it would leave that source
// with a dangling pointer.
TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe() {
    // the item editor's controls are bound to the item source released below
    delete F_NotasEntradaDetalheItem;
    delete F_NotasEntradaDetalheTributacao;
    // This editor's owner is the application, which would otherwise keep it until the program
    // ends. It refers to the form being destroyed here, so it has to go together with it.
    delete F_NotasEntradaDetalheOutraTributacao;
    for (TDBGrid *g : {DBGridTributacao, DBGridOutrosImpostos, DBGridDivergencia}) g->SetDataSource(nullptr);
    for (data::TDataSource *d : {ds_grid_tributacao, DS_Outra_Tributacao, DS_Divergencia}) {
        d->SetDataSet(nullptr);
        delete d;
    }
    for (data::TQuery *q : {Q_Grid_Tributacao, Q_Outra_Tributacao, Q_Divergencia}) delete q;
    delete Upd_Grid_Tributacao;
    delete Upd_Outra_Tributacao;
    // Detaching the sources first means that controls still listening to them see no dataset
    // instead of one that is about to be deleted.
    DS_Item_Entrada->SetDataSet(nullptr);
    DS_CategoriaLookup->SetDataSet(nullptr);
    DS_IndiceLookup->SetDataSet(nullptr);
    for (TDBGrid *g : {DBGridItens, DBGridDevolucao}) g->SetDataSource(nullptr);
    DBLookupComboBox1->SetListSource(nullptr);
    DBLookupComboBox2->SetListSource(nullptr);
    delete DS_Item_Entrada;
    delete DS_CategoriaLookup;
    delete DS_IndiceLookup;
    delete Q_Item_Entrada;
    delete Upd_Item_Entrada;
    delete Q_ContaContabil;
    delete Q_CategoriaLookup;
    delete Q_IndiceLookup;
}

// Closes the query first so that the new key takes effect on opening; a query left open would keep
// the previous invoice's items. Opening it also runs FormataItem through AfterOpen. With a null
// key the comparison matches nothing and the list is simply empty.
void TF_NotasEntradaDetalhe::AbreItens() {
    data::TQuery *n = Lista->Q_Nota_Entrada;
    Q_Item_Entrada->Close();
    Q_Item_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_Item_Entrada->Open();
}

// Prepares the form for the header row that is current in the list, so that row must be positioned
// before the form is shown. The category's flags and the choice of item page come before the items
// are opened, because the item rules depend on them.
void TF_NotasEntradaDetalhe::FormShow(TObject *Sender) {
    data::TQuery *n = Lista->Q_Nota_Entrada;
    plano_contas_unificado = LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    data::TQuery c;
    c.SQL() << QStringLiteral("SELECT COALESCE(POSSUI_REGIME_ESPECIAL, 0) AS REGIME, COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) AS "
                              "TRANSFERENCIA,")
            << QStringLiteral("  COALESCE(REALIZAR_APONTAMENTO_RET_REM, 0) AS APONTAMENTO, COALESCE(DEVOLUCAO, 0) AS "
                              "DEVOLUCAO")
            << QStringLiteral("  FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:C AS "
                              "numeric)");
    c.ParamByName(QStringLiteral("C")).SetValue(n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    c.Open();
    // An invoice whose category is not found counts as an ordinary one, not as a return. The flags
    // are read through COALESCE, so a null in the database also reads as 0.
    const bool devolucao = !c.IsEmpty() && c.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() != 0;
    if (!c.IsEmpty()) {
        V_PossuiRegimeEspecial = c.FieldByName(QStringLiteral("REGIME")).AsInteger();
        vnotaTransferenciaICMS = c.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger();
        vRealizaApontamentoRetornoNotaRemessa = c.FieldByName(QStringLiteral("APONTAMENTO")).AsInteger();
    }
    // The two item pages share one caption and are mutually exclusive, so the user sees a single
    // "Itens" page. This line also decides which checks an item gets on posting and whether the
    // tax dialog opens in return mode.
    TabSheet4->SetTabVisible(devolucao);
    if (auto *itens = dynamic_cast<TTabSheet *>(FindComponent(QStringLiteral("TabSheet2")))) itens->SetTabVisible(!devolucao);
    // the access key only for the models that carry one
    const QVariant chave = BuscaCampo(QStringLiteral("VORNA_FIS.MODELO_DOCUMENTO_EFD"),
                                      QStringLiteral("POSSUI_CHAVE_ACESSO"), QStringLiteral("CODIGO"), {},
                                      n->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString().trimmed());
    // A model that is not found or has a null flag converts to 0 and leaves the access key
    // disabled, so a model needs an explicit 1 to enable it.
    DBEdit_ChaveAcessoNFe->SetEnabled(chave.toInt() == 1);
    // Both lists are reopened at each showing, so categories and indexes added since the last one
    // can be chosen without restarting the form.
    for (data::TQuery *q : {Q_CategoriaLookup, Q_IndiceLookup}) {
        q->Close();
        q->Open();
    }
    AbreItens();
    AbreTributacao();
    // the item editor reads its invoice's tables afresh
    if (F_NotasEntradaDetalheItem) F_NotasEntradaDetalheItem->EsqueceNota();
    PageControl1->SetActivePage(TabSheet1);
    TF_DetailGrid2::FormShow(Sender);
}

// A missing category row and a null flag both count as "do not validate"; a value of 1 alone gives
// true. The category is read from the header's current value, including one that has been chosen
// and not yet saved.
bool TF_NotasEntradaDetalhe::validar_emissao_compra() {
    const QVariant v = BuscaCampo(
        QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA"),
        QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), {},
        Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    return v.isValid() && !v.isNull() && v.toInt() == 1;
}

// Sets the header's cost object from the account that belongs to the commitment. An account
// without a cost centre, or no account at all, clears and locks the field; a cost centre with
// exactly one object fills it in and locks it; a cost centre with any other number of objects
// opens the field for the user.
void TF_NotasEntradaDetalhe::verifica_conta_contabil(const QVariant &codigo_empenho) {
    data::TQuery *n = Lista->Q_Nota_Entrada;
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetValue(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil->Open();
    // The header must be in edit state before a field is assigned. The test avoids calling Edit
    // again on a row that is already being changed.
    if (!basecomum::EmEdicao(n)) n->Edit();
    const int centro = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    auto trava = [this](bool livre) {
        DBEdtObjetoCusto->SetEnabled(livre);
        b_objeto_custo->SetEnabled(livre);
    };
    if (centro == 1 && objetos == 1) {
        n->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        // The description is looked up with FindField because it may be absent from the header
        // query; the code itself is then still set.
        if (auto *d = n->FindField(QStringLiteral("DESCRICAO_OBJETO_CUSTO")))
            d->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value());
        trava(false);
    } else if (centro != 0) {
        // For example, a cost centre flag of 1 with three linked objects ends up here. The value
        // already in the field is kept, since there is no single object to put in its place, and
        // the user may change it.
        trava(true);
    } else {
        n->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        if (auto *d = n->FindField(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))) d->Clear();
        trava(false);
    }
}

// Opens the item dialog on the current row and, if that changed and confirmed something, saves the
// invoice at once. The buttons and the grids' double-click both lead here, so a disabled sender is
// ignored. An empty or closed list ends in a silent abort, which also stops the caller.
void TF_NotasEntradaDetalhe::b_modifica_itemClick(TObject *Sender) {
    if (auto *b = dynamic_cast<TControl *>(Sender); b && !b->Enabled()) return;
    if (!Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) data::Abort();
    if (AbreItem) AbreItem(Q_Item_Entrada);
    // v_AlterouQuery is set by the posting handlers and tells whether the row was modified;
    // without the confirmation flag as well, nothing is saved. Both are lowered before the save,
    // so a save that fails does not leave them raised for the next item.
    if (v_AlterouQuery && v_ConfirmaAlteracao) {
        v_AlterouQuery = false;
        v_ConfirmaAlteracao = false;
        v_RegeraTributacao = true;
        // v_RegeraTributacao is meant for this one save: OnCommit reads it and rebuilds the tax
        // rows. The destructor of this small struct lowers it even when Grava throws, otherwise a
        // later save of the header alone would rebuild them too.
        struct Limpa {
            bool &f;
            ~Limpa() { f = false; }
        } limpa{v_RegeraTributacao};
        Grava();
        // The save is over, so the header goes back into edit state for the user to carry on. The
        // tax queries are reopened because their rows were rebuilt in the database and the open
        // ones still show the old figures.
        Lista->Q_Nota_Entrada->Edit();
        AbreTributacao();
    }
}

// Keeps the supplier's material code of the row the cursor is on. An empty list gives an empty
// string, so no code from an earlier item is left behind.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterScroll(data::TDataSet *d) {
    CodigoMaterialFornecedor = d->IsEmpty() ? QString() : d->FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString();
}

// Runs the fiscal checks on the current item in a fixed order and stops at the first that fails,
// so the user gets one problem at a time. It reads the item query directly and changes none of its
// fields. pessoaFisica adds the last check, which ordinary invoices get and customer returns do
// not.
bool TF_NotasEntradaDetalhe::RegrasFiscaisItem(bool pessoaFisica) {
    using namespace regrasfiscais;
    data::TDataSet *i = Q_Item_Entrada;
    data::TQuery *n = Lista->Q_Nota_Entrada;
    const Currency cfop = i->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).IsNull()
                              ? Currency()
                              : i->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsCurrency();
    if (!VerificaCFOPEntrada(cfop)) return false;
    const Currency diferido = i->FieldByName(QStringLiteral("ICMS_DIFERIDO")).IsNull()
                                  ? Currency()
                                  : i->FieldByName(QStringLiteral("ICMS_DIFERIDO")).AsCurrency();
    // Both ends are allowed: 0 and 100 pass, while 100.01 and any negative value are refused. A
    // null percentage was turned into zero above and therefore passes.
    if (diferido < Currency() || diferido > Currency::FromUnits(100)) {
        MessageDlg(QStringLiteral("O percentual de ICMS diferido deve estar entre 0 e 100. Por favor verifique!"), mtError,
                   {mbOK});
        return false;
    }
    if (!VerificaBaseCreditoCFOP(lblBaseCredito, cfop, i->FieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).AsLargeInt()))
        return false;
    if (!VerificaTipoCreditoCFOP(lblTipoCredito, cfop, i->FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).AsLargeInt()))
        return false;
    if (!VerificaCSTICMSEntrada(i->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).AsString(), true, edtIcms,
                                vnotaTransferenciaICMS, edtValorIcms, nullptr,
                                n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsString(),
                                V_PossuiRegimeEspecial))
        return false;
    if (!VerificaCSTIPIEntrada(i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).AsString(), true, edtIpi,
                               edtValorIpi, nullptr))
        return false;
    const QString pis = i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).AsString();
    // One situation code, the PIS one, is used for both taxes, which is why the rate and value
    // edits of PIS and COFINS go into the same call.
    if (!VerificaCSTPisCofinsEntrada(pis, true, edtAliquotaPis, edtValorPis, edtAliquotaCofins, edtValorCofins, nullptr,
                                     nullptr))
        return false;
    if (pessoaFisica &&
        !VerificaPisCofinsPessoaFisica(pis, n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsLargeInt()))
        return false;
    return true;
}

// Last step before an ordinary item is stored. Any failed check aborts the post, so the row stays
// in edit state with the dialog's values and can be corrected.
void TF_NotasEntradaDetalhe::Q_Item_EntradaBeforePost(data::TDataSet *d) {
    // The query returns the code twice, as NCM and as NCM_ITEM. The alias is the one shown, while
    // the UPDATE writes NCM, so it is copied here. A value put straight into NCM would be
    // overwritten by this line.
    d->FieldByName(QStringLiteral("NCM")).SetValue(d->FieldByName(QStringLiteral("NCM_ITEM")).Value());
    if (!RegrasFiscaisItem(true)) data::Abort();
    TF_NotasEntradaDetalheItem *e = F_NotasEntradaDetalheItem;
    // the item editor's rules: the stock quantity converted, the batches adding up
    if (e && e->MainTable == d) {
        if (!d->FieldByName(QStringLiteral("QUANTIDADE_UND")).IsNull()) e->ConverteQuantidade(d);
        if (d->State() == data::TDataSetState::dsEdit && e->UsaLotes() && !e->LotesConferem()) data::Abort();
    }
    d->FieldByName(QStringLiteral("APLICACAO_DIRETA")).SetValue(CheckBox1->Checked() ? 1 : 0);
    // b_modifica_itemClick reads this flag once the dialog has closed to decide whether the
    // invoice has to be saved.
    v_AlterouQuery = d->Modified();
}

// Returns get the fiscal checks without the one for natural persons. Quantity conversion, batches,
// the NCM copy and the direct-application box play no part here, so those fields keep the values
// they were read with.
void TF_NotasEntradaDetalhe::Q_Item_DevolucaoBeforePost(data::TDataSet *d) {
    if (!RegrasFiscaisItem(false)) data::Abort();
    v_AlterouQuery = d->Modified();
}

// ---------------------------------------------------------------- taxes and divergences

void TF_NotasEntradaDetalhe::MontaTributacao() {
    // Turns on cached updates for the two tax queries, so their changes wait in memory for the
    // save. The divergence query is created separately below without them, because it is only
    // read.
    auto consulta = [](const char *nome) {
        auto *q = new data::TQuery();
        q->Name = QString::fromLatin1(nome);
        q->CachedUpdates = true;
        return q;
    };
    auto fonte = [](data::TQuery *q) {
        auto *d = new data::TDataSource();
        d->SetDataSet(q);
        return d;
    };
    // Summary rows are types 1 to 4, plus type 11 when FRETE is 0. The query for other taxes takes
    // type 11 when FRETE is 1, so a change to one filter has to be matched in the other or a tax
    // would appear twice or not at all.
    Q_Grid_Tributacao = consulta("Q_Grid_Tributacao");
    Q_Grid_Tributacao->SQL()
        << QStringLiteral("SELECT T.*, TI.DESCRICAO AS TIPO_IMPOSTO FROM VORNA_MAT.V_TRIBUTACAO_ENTRADA T")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO")
        << QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)")
        << QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11) AND T.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5")
        << QStringLiteral("   AND (T.CODIGO_TIPO_IMPOSTO <> 11 OR CAST(:FRETE AS numeric) = 0)")
        << QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.ALIQUOTA");
    Upd_Grid_Tributacao = new data::TUpdateSQL();
    Upd_Grid_Tributacao->ModifySQL
        << QStringLiteral("UPDATE VORNA_FIS.TRIBUTACAO_ENTRADA SET CODIGO_TIPO_TRIBUTACAO = CAST(:CODIGO_TIPO_TRIBUTACAO AS numeric),")
        << QStringLiteral("  CODIGO_TIPO_IMPOSTO = CAST(:CODIGO_TIPO_IMPOSTO AS numeric), BASE_CALCULO = CAST(:BASE_CALCULO AS numeric),")
        << QStringLiteral("  ALIQUOTA = CAST(:ALIQUOTA AS numeric), IMPOSTO_CREDITADO = CAST(:IMPOSTO_CREDITADO AS numeric),")
        << QStringLiteral("  ALIQUOTA_ICMS_CORRESP = CAST(:ALIQUOTA_ICMS_CORRESP AS numeric), OBSERVACOES = CAST(:OBSERVACOES AS varchar)")
        << QStringLiteral(" WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = CAST(:OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric)");
    // The key comes from the sequence inside the statement, so a new row needs no key of its own
    // beforehand. A null base, rate or tax value is stored as 0, while the corresponding rate and
    // the remarks may stay null. The rows are read from a view and written to TRIBUTACAO_ENTRADA.
    Upd_Grid_Tributacao->InsertSQL
        << QStringLiteral("INSERT INTO VORNA_FIS.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,")
        << QStringLiteral("  CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,")
        << QStringLiteral("  ALIQUOTA_ICMS_CORRESP, OBSERVACOES) VALUES (NEXTVAL('vorna_fis.sq_tributacao_entrada'),")
        << QStringLiteral("  CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:CODIGO_TIPO_TRIBUTACAO AS numeric),")
        << QStringLiteral("  CAST(:CODIGO_TIPO_IMPOSTO AS numeric), COALESCE(CAST(:BASE_CALCULO AS numeric), 0),")
        << QStringLiteral("  COALESCE(CAST(:ALIQUOTA AS numeric), 0), COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0),")
        << QStringLiteral("  CAST(:ALIQUOTA_ICMS_CORRESP AS numeric), CAST(:OBSERVACOES AS varchar))");
    Q_Grid_Tributacao->UpdateObject = Upd_Grid_Tributacao;
    ds_grid_tributacao = fonte(Q_Grid_Tributacao);

    Q_Outra_Tributacao = consulta("Q_Outra_Tributacao");
    // The country passed in is returned as a column of every row, so code working on a row can
    // read it there. The inner join on the tax type hides rows whose type does not exist.
    Q_Outra_Tributacao->SQL()
        << QStringLiteral("SELECT T.*, TI.DESCRICAO AS NOME_IMPOSTO, TI.RETENCAO_FONTE, TI.TIPO_ALIQUOTA_IMP_RETENCAO,")
        << QStringLiteral("  TI.INCLUIR_DIRF, NO.DESCRICAO AS DESCRICAO_NATUREZA_OPERACAO,")
        << QStringLiteral("  R.DESCRICAO AS DESCRICAO_CODIGO_RETENCAO, CAST(:codigo_pais AS numeric) AS CODIGO_PAIS")
        << QStringLiteral("  FROM VORNA_MAT.V_TRIBUTACAO_ENTRADA T")
        << QStringLiteral("  JOIN VORNA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = T.ID_TIPO_RETENCAO_IRRF")
        << QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)")
        << QStringLiteral("   AND T.CODIGO_TIPO_TRIBUTACAO = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)")
        << QStringLiteral("   AND (T.CODIGO_TIPO_IMPOSTO <> 11 OR CAST(:FRETE AS numeric) = 1)")
        << QStringLiteral(" ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA");
    // One value list serves both the UPDATE and the INSERT, so its order must match the column
    // lists of both. In the INSERT the fixed 1 for CODIGO_TIPO_TRIBUTACAO stands before it. When a
    // column is added, it must go into the same position in all three places.
    const QString valores =
        QStringLiteral("CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), CAST(:CODIGO_TIPO_IMPOSTO AS numeric),"
                       " CAST(:CODIGO_RETENCAO AS varchar), CAST(:ID_TIPO_RETENCAO_IRRF AS numeric),"
                       " COALESCE(CAST(:BASE_CALCULO AS numeric), 0), COALESCE(CAST(:ALIQUOTA AS numeric), 0),"
                       " COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0), COALESCE(CAST(:DESTACADO AS varchar), '0')");
    Upd_Outra_Tributacao = new data::TUpdateSQL();
    Upd_Outra_Tributacao->ModifySQL
        << QStringLiteral("UPDATE VORNA_FIS.TRIBUTACAO_ENTRADA SET (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,")
        << QStringLiteral("  CODIGO_RETENCAO, ID_TIPO_RETENCAO_IRRF, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO) =")
        << QStringLiteral("  (") + valores + QStringLiteral(")")
        << QStringLiteral(" WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = CAST(:OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric)");
    Upd_Outra_Tributacao->InsertSQL
        << QStringLiteral("INSERT INTO VORNA_FIS.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,")
        << QStringLiteral("  CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_RETENCAO,")
        << QStringLiteral("  ID_TIPO_RETENCAO_IRRF, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO)")
        << QStringLiteral("  VALUES (NEXTVAL('vorna_fis.sq_tributacao_entrada'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), 1,")
        << QStringLiteral("  ") + valores + QStringLiteral(")");
    Upd_Outra_Tributacao->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIS.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = "
        "CAST(:OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric)");
    Q_Outra_Tributacao->UpdateObject = Upd_Outra_Tributacao;
    DS_Outra_Tributacao = fonte(Q_Outra_Tributacao);
    Q_Outra_Tributacao->BeforePost = [this](data::TDataSet *d) { Q_Outra_TributacaoBeforePost(d); };
    // a new row belongs to the invoice
    for (data::TQuery *q : {Q_Grid_Tributacao, Q_Outra_Tributacao})
        q->OnNewRecord = [this](data::TDataSet *d) {
            d->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
                .SetValue(Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
            // The handler is shared by both queries, and comparing pointers tells which one gained
            // the row. The type 1 matches this query's own filter: with another value the row
            // would vanish at the next opening. DESTACADO is a text column, hence "0" as a string.
            if (d == Q_Outra_Tributacao) {
                d->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetValue(1);
                d->FieldByName(QStringLiteral("DESTACADO")).SetAsString(QStringLiteral("0"));
            }
        };

    // Has neither a FRETE nor a country parameter, which is why AbreTributacao leaves those two
    // out for it.
    Q_Divergencia = new data::TQuery();
    Q_Divergencia->Name = QStringLiteral("Q_Divergencia");
    Q_Divergencia->SQL() << QStringLiteral("SELECT DESCRICAO, VALOR_A, VALOR_B, TIPO FROM VORNA_MAT.NOTA_ENTRADA_DIVERGENCIA")
                         << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)")
                         << QStringLiteral(" ORDER BY ID_NOTA_ENTRADA_DIVERGENCIA");
    DS_Divergencia = fonte(Q_Divergencia);

    TabSheetTributacao = Make<TTabSheet>(this, QStringLiteral("TabSheetTributacao"), PageControl1);
    TabSheetTributacao->SetCaption(QStringLiteral("Tributação"));
    DBGridTributacao = Make<TDBGrid>(this, QStringLiteral("DBGridTributacao"), TabSheetTributacao);
    DBGridTributacao->SetBounds(0, 0, 990, 200);
    DBGridTributacao->SetReadOnly(true);
    DBGridTributacao->SetDataSource(ds_grid_tributacao);
    const std::pair<const char *, const char *> resumo[] = {
        {"TIPO_IMPOSTO", "Imposto"}, {"CODIGO_TIPO_TRIBUTACAO", "Tipo"}, {"BASE_CALCULO", "Base Cálculo"},
        {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_CREDITADO", "Valor Imposto"}, {"ALIQUOTA_ICMS_CORRESP", "Alíq. Corresp."},
        {"OBSERVACOES", "Observações"}};
    for (const auto &[campo, titulo] : resumo)
        notasentrada::ColunaGrade(DBGridTributacao, QString::fromLatin1(campo), QString::fromUtf8(titulo), 110);
    b_update_tributacao = Make<TSpeedButton>(this, QStringLiteral("b_update_tributacao"), TabSheetTributacao);
    b_update_tributacao->SetCaption(QStringLiteral("M&odifica"));
    b_update_tributacao->SetBounds(8, 206, 80, 25);
    b_update_tributacao->OnClick = [this](TObject *s) { b_update_tributacaoClick(s); };
    DBGridTributacao->OnDblClick = [this](TObject *s) { b_update_tributacaoClick(s); };

    GroupBoxOutrosImpostos = Make<TGroupBox>(this, QStringLiteral("GroupBoxOutrosImpostos"), TabSheetTributacao);
    GroupBoxOutrosImpostos->SetCaption(QStringLiteral("Outros Impostos"));
    GroupBoxOutrosImpostos->SetBounds(0, 240, 990, 200);
    DBGridOutrosImpostos = Make<TDBGrid>(this, QStringLiteral("DBGridOutrosImpostos"), GroupBoxOutrosImpostos);
    DBGridOutrosImpostos->SetBounds(8, 18, 880, 170);
    DBGridOutrosImpostos->SetReadOnly(true);
    DBGridOutrosImpostos->SetDataSource(DS_Outra_Tributacao);
    const std::pair<const char *, const char *> outros[] = {
        {"CODIGO_TIPO_IMPOSTO", "Código"}, {"NOME_IMPOSTO", "Imposto"}, {"CODIGO_NATUREZA_OPERACAO", "Natureza"},
        {"CODIGO_RETENCAO", "Retenção"}, {"BASE_CALCULO", "Base Cálculo"}, {"ALIQUOTA", "Alíquota"},
        {"IMPOSTO_CREDITADO", "Valor"}, {"DESTACADO", "Destacado"}};
    for (const auto &[campo, titulo] : outros)
        notasentrada::ColunaGrade(DBGridOutrosImpostos, QString::fromLatin1(campo), QString::fromUtf8(titulo), 100);
    // The three buttons share one handler, which recognises the action by the button that sent it.
    // A further button would fall into its last branch and open the row for change unless the
    // handler is extended.
    auto botao = [this](const char *nome, const QString &texto, int y) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), GroupBoxOutrosImpostos);
        b->SetCaption(texto);
        b->SetBounds(896, y, 86, 25);
        b->OnClick = [this](TObject *s) { b_adiciona_outros_impostosClick(s); };
        return b;
    };
    b_adiciona_outros_impostos = botao("b_adiciona_outros_impostos", QStringLiteral("A&diciona"), 18);
    b_modifica_outros_impostos = botao("b_modifica_outros_impostos", QStringLiteral("Modifica"), 48);
    b_exclui_outros_impostos = botao("b_exclui_outros_impostos", QStringLiteral("Exclui"), 78);
    // A double-click passes on the Modifica button as the sender, so it behaves exactly like that
    // button. The handler does not look at Enabled, so the test has to be made here to keep a
    // locked list locked.
    DBGridOutrosImpostos->OnDblClick = [this](TObject *) {
        if (b_modifica_outros_impostos->Enabled()) b_adiciona_outros_impostosClick(b_modifica_outros_impostos);
    };

    TabSheetDivergencia = Make<TTabSheet>(this, QStringLiteral("TabSheetDivergencia"), PageControl1);
    TabSheetDivergencia->SetCaption(QStringLiteral("Divergências"));
    DBGridDivergencia = Make<TDBGrid>(this, QStringLiteral("DBGridDivergencia"), TabSheetDivergencia);
    DBGridDivergencia->SetBounds(0, 0, 990, 330);
    DBGridDivergencia->SetReadOnly(true);
    DBGridDivergencia->SetDataSource(DS_Divergencia);
    const std::pair<const char *, const char *> divergencias[] = {
        {"DESCRICAO", "Ocorrência"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"}, {"TIPO", "Tipo"}};
    for (const auto &[campo, titulo] : divergencias)
        notasentrada::ColunaGrade(DBGridDivergencia, QString::fromLatin1(campo), QString::fromUtf8(titulo), 160);
    b_baixar = Make<TSpeedButton>(this, QStringLiteral("b_baixar"), TabSheetDivergencia);
    b_baixar->SetCaption(QStringLiteral("&Baixar"));
    b_baixar->SetBounds(8, 340, 80, 25);
    b_baixar->OnClick = [this](TObject *s) { b_baixarClick(s); };
}

// Trimming allows for a padded column. The answer decides which of the two lists shows type 11 and
// whether that type may be entered as another tax, so the queries and the check must both take it
// from here.
bool TF_NotasEntradaDetalhe::NotaFrete() const {
    return Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed() == QLatin1String("F");
}

// Loads both tax lists and the divergences for the current header. Each query is closed before its
// parameters change, since an open one would go on showing the previous invoice. It runs on
// showing the form and again after a saved item change.
void TF_NotasEntradaDetalhe::AbreTributacao() {
    data::TQuery *n = Lista->Q_Nota_Entrada;
    const QVariant chave = n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    QVariant pais = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    // A country setting that is missing, null or blank falls back to 55. Without this the
    // parameter would be empty, and the numeric cast in the query for other taxes would fail or
    // match nothing.
    if (!pais.isValid() || pais.isNull() || pais.toString().trimmed().isEmpty()) pais = 55;
    for (data::TQuery *q : {Q_Grid_Tributacao, Q_Outra_Tributacao, Q_Divergencia}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(chave);
        if (q != Q_Divergencia) q->ParamByName(QStringLiteral("FRETE")).SetValue(NotaFrete() ? 1 : 0);
        if (q == Q_Outra_Tributacao) q->ParamByName(QStringLiteral("codigo_pais")).SetValue(pais.toString().trimmed());
        q->Open();
    }
}

// FormShow already opens the tax queries, so this acts only when the summary has been closed
// since. It never reloads an open list, which would lose the user's position in it.
void TF_NotasEntradaDetalhe::PageControl1Change(TObject *) {
    if (PageControl1->ActivePage() == TabSheetTributacao && !Q_Grid_Tributacao->Active()) AbreTributacao();
}

// Opens the summary's tax dialog on the current row, with the type choice locked and the return
// mode taken from the visible item page. The height follows the panel plus 80 pixels, so a panel
// of 200 gives a form of 280. An empty or closed list opens nothing.
void TF_NotasEntradaDetalhe::b_update_tributacaoClick(TObject *) {
    TF_NotasEntradaDetalheTributacao *t = F_NotasEntradaDetalheTributacao;
    t->nota_devolucao = TabSheet4->TabVisible() ? 1 : 0;
    if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty()) {
        t->cxDBRadioGroup1->SetEnabled(false);
        t->PnlTributacao->SetVisible(true);
        t->SetHeight(t->PnlTributacao->Height() + 80);
        t->AlteraRegistro(Q_Grid_Tributacao);
    }
    PageControl1Change(PageControl1);
}

// Adding works on an empty list, while changing and deleting need a row, so the order of the tests
// matters. Any sender other than the add and delete buttons means change. A hidden group box
// disables all three.
void TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick(TObject *Sender) {
    if (!GroupBoxOutrosImpostos->Visible()) return;
    TF_NotasEntradaDetalheOutraTributacao *o = F_NotasEntradaDetalheOutraTributacao;
    if (Sender == b_adiciona_outros_impostos)
        o->NovoRegistro(Q_Outra_Tributacao);
    else if (Q_Outra_Tributacao->IsEmpty())
        return;
    else if (Sender == b_exclui_outros_impostos)
        o->ExcluiRegistro(Q_Outra_Tributacao);
    else
        o->AlteraRegistro(Q_Outra_Tributacao);
}

// Checks a row of the other taxes and then derives the internal retention id from the code typed.
// Both failures show a message and abort, leaving the row open for correction.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoBeforePost(data::TDataSet *d) {
    data::TQuery *n = Lista->Q_Nota_Entrada;
    // The country is taken from the query's parameter, so the row is checked against the same
    // country the list was opened with, including the fallback of 55.
    if (!notasentrada::TipoOutroImpostoValido(d->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value(),
                                              Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).Value,
                                              n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(),
                                              NotaFrete())) {
        MessageDlg(QStringLiteral("Tipo imposto inválido !"), mtWarning, {mbOK});
        data::Abort();
    }
    data::TField &codigo = d->FieldByName(QStringLiteral("CODIGO_RETENCAO"));
    // The code is compulsory only while the dialog shows its panel, so the dialog's state is part
    // of this rule. A code made of blanks counts as missing.
    if (F_NotasEntradaDetalheOutraTributacao->PanelCodigoRetencao->Visible() && codigo.AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."),
                   mtWarning, {mbOK});
        data::Abort();
    }
    data::TField &id = d->FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF"));
    // Without a code the id is emptied as well, so an id from a code entered earlier cannot remain
    // on the row.
    if (codigo.AsString().trimmed().isEmpty()) {
        id.Clear();
        return;
    }
    data::TQuery r;
    r.SQL() = notasentrada::TextoRetencoesPermitidas();
    r.ParamByName(QStringLiteral("tipo")).SetValue(d->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value());
    r.Open();
    // The column name with its accents must be the very alias used in the statement behind
    // TextoRetencoesPermitidas. A code that is not allowed for this tax type clears the id and
    // still lets the row be posted.
    if (r.Locate(QStringLiteral("Código Retenção"), codigo.AsString().trimmed()))
        id.SetValue(r.FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).Value());
    else
        id.Clear();
}

// Asks for a justification and, on OK, closes the invoice despite its divergences. Nothing changes
// on any other result. The header fields are set together, so the record of who, when and why
// always comes with the closed status.
void TF_NotasEntradaDetalhe::b_baixarClick(TObject *) {
    F_Consulta_Divergencia_Baixar = new TF_Consulta_Divergencia_Baixar(this);
    // Frees the dialog on each way out, whether it was cancelled, confirmed or left by an
    // exception, and resets the global pointer so that nobody uses the deleted form. The
    // justification is read from the dialog below, which is still alive until the end of this
    // method.
    struct Libera {
        ~Libera() {
            delete F_Consulta_Divergencia_Baixar;
            F_Consulta_Divergencia_Baixar = nullptr;
        }
    } libera;
    if (F_Consulta_Divergencia_Baixar->ShowModal() != mrOk) return;
    // written to the database with the editor's save
    data::TQuery *n = Lista->Q_Nota_Entrada;
    if (!basecomum::EmEdicao(n)) n->Edit();
    n->FieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).SetAsString(UsuarioBanco());
    // The time comes from DataServidor and not from the workstation's clock, so write-offs made on
    // different machines can be compared.
    n->FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).SetAsDateTime(DataServidor());
    n->FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).SetAsString(F_Consulta_Divergencia_Baixar->Memo1->Text());
    // The description is set next to the code F because it is a field of its own in the row;
    // without it the open row would keep showing the old status text.
    n->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).SetAsString(QStringLiteral("FECHADA"));
    n->FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("F"));
}
