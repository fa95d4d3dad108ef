// The tax pages of the incoming item editor: "ICMS", "ICMS ST", "IPI",
// "PIS/COFINS", "ISS", "IVA" and "DIFAL". Each tax edit remembers its value
// on entering; leaving it changed withdraws the release of the values it
// feeds and recalculates the taxes with flags that leave a released value
// alone. The arithmetic is in tributacaoitem and tributositem; here the row
// is read, the results written back and the controls set.
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/TributosItemEntrada.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_RegrasFiscaisEntrada.h"

using namespace ui;
using data::Currency;

namespace {

// Background of the relief value edit while its release box is ticked; chkLiberadoICMSClick goes
// back to the button face when it is not.
constexpr TColor kDestaque = 0xAEFFFF;
constexpr TColor kFonteCinza = 0x808080;
constexpr TColor kBordaInativa = 0xFF00000B; // the inactive border's system colour

// For columns the data set must have, to read or to write. Optional columns go through the readers
// below, which accept a missing field.
data::TField &F(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QString::fromLatin1(campo));
}

// Null and missing both read as zero, so the tax sums need no null tests. Use Opcional where an
// empty column means something else than 0.
Currency Valor(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// Keeps an empty column apart from a zero. The ICMS base, the two rates behind the rate difference
// and the DIFAL share and poverty percentages are read this way, because their calculations
// receive the difference.
std::optional<Currency> Opcional(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return std::nullopt;
    return f->AsCurrency();
}

// An empty or missing flag column reads as 0, so the tests against 1 throughout these pages take
// it as switched off.
int Inteiro(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Gives an empty string for null or missing, which the callers treat as "no code typed".
QString Texto(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Writes a column only when its value changes, so that a recalculation that
// finds the stored values leaves the row unmodified.
void Poe(data::TDataSet *d, const char *campo, Currency v) {
    // Null is not taken for zero: writing 0 over an empty column does modify the row, once. The
    // next run finds 0 and leaves it alone.
    data::TField &f = F(d, campo);
    if (f.IsNull() || f.AsCurrency() != v) f.SetAsCurrency(v);
}

// Same rule as Poe for text: an empty column is written even when the new text is empty.
void PoeTexto(data::TDataSet *d, const char *campo, const QString &v) {
    data::TField &f = F(d, campo);
    if (f.IsNull() || f.AsString() != v) f.SetAsString(v);
}

// Clearing a column that is already null would mark the row as changed for nothing.
void Limpa(data::TDataSet *d, const char *campo) {
    data::TField &f = F(d, campo);
    if (!f.IsNull()) f.Clear();
}

// Makes a bound edit and its caption in one step. The label sits 15 pixels above and is 40 wider
// than the edit: an edit at y 84 has its label at y 69. The label's name is the edit's with Lbl_
// in front, so edit names must be unique on the form.
TDBEdit *Edita(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
               const QString &rotulo, int x, int y, int w = 90) {
    auto *e = Make<TDBEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 21);
    auto *l = Make<TLabel>(dono, QStringLiteral("Lbl_") + QString::fromLatin1(nome), pai);
    l->SetCaption(rotulo);
    l->SetBounds(x, y - 15, w + 40, 13);
    return e;
}

// Taken out of the tab order so that Tab goes from value to value. The column bound here matters
// beyond display: chkLiberadoICMSClick reads it from the box to know which flag to write.
TDBCheckBox *Libera(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
                    int x, int y) {
    auto *c = Make<TDBCheckBox>(dono, QString::fromLatin1(nome), pai);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    c->SetCaption(QStringLiteral("Liberado"));
    c->SetTabStop(false);
    c->SetBounds(x, y, 70, 17);
    return c;
}

TDBText *Descricao(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
                   int x, int y) {
    auto *t = Make<TDBText>(dono, QString::fromLatin1(nome), pai);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, 300, 17);
    return t;
}

TSpeedButton *Botao(TComponent *dono, TWinControl *pai, const char *nome, int x, int y) {
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), pai);
    b->SetCaption(QStringLiteral("..."));
    b->SetBounds(x, y, 21, 21);
    return b;
}

// An edit the rules open or close: window colour when open, inactive border otherwise.
void Habilita(TWinControl *c, bool sim) {
    c->SetEnabled(sim);
    c->SetColor(sim ? clWindow : kBordaInativa);
}

// A value edit its release box closed: read-only in the button face.
void Trava(TDBEdit *e) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
}

// The column R of the first row of a statement with its values bound (null without a row).
QVariant Primeiro(const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> valores) {
    data::TQuery q;
    q.SQL() << sql;
    for (const auto &[nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    // No row gives an invalid QVariant, which callers use as an existence test; the statement must
    // name its result column R.
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("R")).Value();
}

// The invoice is a freight invoice; the company's state.
bool NotaFrete(data::TDataSet *n) {
    // Looked up by the invoice's number in the table, not in the open header. A missing or null
    // flag converts to 0 and counts as not freight.
    return BuscaCampo(QStringLiteral("VORNA_MAT.NOTA_ENTRADA"), QStringLiteral("EH_FRETE"),
                      QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {}, F(n, "SEQUENCIAL_NOTA_ENTRADA").Value())
               .toInt() == 1;
}

QString UfEmpresa(data::TDataSet *n) {
    return BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"), {},
                      F(n, "CODIGO_EMPRESA").Value())
        .toString();
}

// The caller keeps the pointer. The query comes back closed, and each one is opened where its
// parameters are known.
data::TQuery *Consulta(const char *nome, const QString &sql) {
    auto *q = new data::TQuery();
    q->Name = QString::fromLatin1(nome);
    q->DatabaseName = QStringLiteral("Data_Base");
    q->SQL() << sql;
    return q;
}

} // namespace

// Builds one assignment per column, such as "VALOR_ISS = CAST(:VALOR_ISS AS numeric)"; arg
// replaces both places of %1, so the parameter is named like its column. A new column goes in the
// list that fits its type, since the cast is chosen by list.
QStringList notasentrada::AtribuicoesTributosItem() {
    static const char *const numericas[] = {
        "MODALIDADE_ICMS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "VALOR_ISS", "ALIQUOTA_REDUCAO_ICMS_ST",
        "ANULACAO_PROPORCIONAL", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
        "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "DIFAL_VALOR_COMBATE_POBREZA",
        "POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
        "DEDUZ_FECP_BASE_COFINS", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_ALIQUOTA_ICMS_DESTINO",
        "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_INTERESTADUAL",
        "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_PERCENTUAL_POBREZA", "LIBERA_VALOR_DESONERACAO",
        "LIBERADO_VALOR_ISS", "MOTIVO_DESONERACAO_ICMS", "POSSUI_RESOLUCAO_ICMS_SEFAZ", "OPERACAO_ST_DIEF"};
    static const char *const textos[] = {"FORMA_CALCULO_DIFAL", "COD_AJUSTE_ICMS_DESONERADO", "IVA_INCISO",
                                         "IVA_CAIXA"};
    QStringList r;
    for (const char *c : numericas) r << QStringLiteral("%1 = CAST(:%1 AS numeric)").arg(QString::fromLatin1(c));
    for (const char *c : textos) r << QStringLiteral("%1 = CAST(:%1 AS varchar)").arg(QString::fromLatin1(c));
    return r;
}

// ---------------------------------------------------------------- the pages

void TF_NotasEntradaDetalheItem::CriaTributos() {
    // Creates the queries, then the controls page by page, then attaches the handlers and the
    // hooks. Edits such as DBEdit12, DBEdit14, DBEdit19 and DBEdit22, the credit boxes and the tab
    // sheets are used without being created here, so they must exist before this call.
    data::TDataSource *ds = Nota->DS_Item_Entrada;
    // Left closed; configurarDief opens it with the operation, its type and the ST value.
    qryDief = Consulta("qryDief", tributositem::sql::Dief());
    dsDief = new data::TDataSource();
    dsDief->SetDataSet(qryDief);
    Q_BaseCreditoCFOP = Consulta("Q_BaseCreditoCFOP", tributositem::sql::BaseCreditoCFOP());
    // The added null row sorts first and gives the combo box an empty choice, so a format once set
    // can be taken back.
    Q_FormatoICMSSTRetido = Consulta("Q_FormatoICMSSTRetido",
                                     QStringLiteral("SELECT CAST(NULL AS numeric) AS CODIGO, CAST('' AS varchar) AS "
                                                    "DESCRICAO UNION ALL SELECT CODIGO, DESCRICAO FROM "
                                                    "VORNA_FIS.VW_FORMATO_ICMS_ST_RETIDO ORDER BY 1 NULLS FIRST"));
    // The short aliases T, S, R and D are read by name in VerificaSituacao, which also relies on
    // their order when it stores them as a list.
    Q_TiposIcms = Consulta("Q_TiposIcms",
                           QStringLiteral("SELECT COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) AS T, COALESCE(SUBSTITUICAO_TRIBUTARIA, "
                                          "0) AS S, COALESCE(CODIGO_TIPO_REDUCAO, 0) AS R, COALESCE(DIFERIMENTO, 0) AS D "
                                          "FROM VORNA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = "
                                          "CAST(:CODIGO AS varchar)"));
    DS_FormatoICMSSTRetido = new data::TDataSource();
    DS_FormatoICMSSTRetido->SetDataSet(Q_FormatoICMSSTRetido);

    // "ICMS"
    TWinControl *p = TabSheet3;
    DBEdit23 = Edita(this, p, "DBEdit23", ds, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("Situação Tributária"), 8,
                     44, 50);
    b_STributaria = Botao(this, p, "b_STributaria", 60, 44);
    DBText6 = Descricao(this, p, "DBText6", ds, "DESCRICAO_SITUACAO_TRIBUTARIA", 86, 48);
    DBEdit18 = Edita(this, p, "DBEdit18", ds, "ICMS", QStringLiteral("Alíquota"), 8, 84, 60);
    DBEdit20 = Edita(this, p, "DBEdit20", ds, "REDUCAO_ICMS", QStringLiteral("Redução"), 74, 84, 60);
    DBEdit4 = Edita(this, p, "DBEdit4", ds, "BASE_CALCULO_ICMS", QStringLiteral("Base Cálculo"), 140, 84);
    // This box releases the ICMS base although its column is named differently from the LIBERADO
    // columns of the other boxes.
    chkLiberadaBaseICMS = Libera(this, p, "chkLiberadaBaseICMS", ds, "TRIBUTACAO_ALTERADA_MANUAL", 140, 108);
    DBEdit5 = Edita(this, p, "DBEdit5", ds, "VALOR_ICMS_NFE", QStringLiteral("Valor Imposto"), 236, 84);
    chkLiberadoICMS = Libera(this, p, "chkLiberadoICMS", ds, "LIBERADO_VALOR_ICMS_NFE", 236, 108);
    edtIcmsDiferido = Edita(this, p, "edtIcmsDiferido", ds, "ICMS_DIFERIDO", QStringLiteral("% Diferido"), 332, 84, 60);
    Edt_ValorIcmsDestacadoNfe = Edita(this, p, "Edt_ValorIcmsDestacadoNfe", ds, "VALOR_ICMS_DESTACADO_NFE",
                                      QStringLiteral("ICMS Destacado Nota"), 400, 84);
    DBEdit25 = Edita(this, p, "DBEdit25", ds, "ALIQUOTA_DESONERACAO", QStringLiteral("Alíq. Desoneração"), 8, 144, 60);
    DBEdit26 = Edita(this, p, "DBEdit26", ds, "VALOR_DESONERACAO", QStringLiteral("Valor Desoneração"), 74, 144);
    chkLiberadaValorDesoneracao =
        Libera(this, p, "chkLiberadaValorDesoneracao", ds, "LIBERA_VALOR_DESONERACAO", 74, 168);
    // Stores CODIGO in the item and shows DESCRITIVO. Its list depends on the CFOP and on whether
    // the item has ST, so configurarDief must run before the choices are right.
    lkpcb_Dief = Make<TDBLookupComboBox>(this, QStringLiteral("lkpcb_Dief"), p);
    lkpcb_Dief->SetDataSource(ds);
    lkpcb_Dief->SetDataField(QStringLiteral("OPERACAO_ST_DIEF"));
    lkpcb_Dief->SetListSource(dsDief);
    lkpcb_Dief->KeyField = QStringLiteral("CODIGO");
    lkpcb_Dief->ListField = QStringLiteral("DESCRITIVO");
    lkpcb_Dief->SetBounds(180, 144, 200, 21);
    {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl_lkpcb_Dief"), p);
        l->SetCaption(QStringLiteral("Operação DIEF"));
        l->SetBounds(180, 129, 200, 13);
    }
    // "Diferencial de Alíquota"
    Edt_AliquotaEstadoOrigem = Edita(this, p, "Edt_AliquotaEstadoOrigem", ds, "ALIQUOTA_ESTADO_ORIGEM",
                                     QStringLiteral("Alíquota Origem"), 8, 204, 60);
    DBEdit37 = Edita(this, p, "DBEdit37", ds, "ALIQUOTA_ICMS_INTERNO", QStringLiteral("Aliq. ICMS Interno"), 74, 204,
                     60);
    DBEdit45 = Edita(this, p, "DBEdit45", ds, "DIFERENCIAL_ALIQUOTA", QStringLiteral("Diferencial Alíquota"), 140,
                     204, 60);
    DBEditbasedif = Edita(this, p, "DBEditbasedif", ds, "BASE_DIFERENCIAL_ALIQUOTA", QStringLiteral("Base Cálculo"),
                          206, 204);
    chkliberadifaliq = Libera(this, p, "chkliberadifaliq", ds, "LIBERA_BASE_DIF_ALIQUOTA", 300, 206);
    chkliberadifaliq->SetHint(QStringLiteral("Alterar o valor da base de cálculo diferencial aliquota"));
    Edt_ValorDiferencialAliquota = Edita(this, p, "Edt_ValorDiferencialAliquota", ds, "VALOR_DIFERENCIAL_ALIQUOTA",
                                         QStringLiteral("Valor Dif. Alíquota"), 376, 204);
    // The rate difference and its value are results of the calculation and stay closed to typing.
    // The base opens for typing when chkliberadifaliq is ticked.
    DBEdit45->SetEnabled(false);
    Edt_ValorDiferencialAliquota->SetEnabled(false);
    DBEditbasedif->SetReadOnly(true);

    // "ICMS ST"
    GBAproveitamentoCreditoICMSST = Make<TGroupBox>(this, QStringLiteral("GBAproveitamentoCreditoICMSST"), TabSheet4);
    GBAproveitamentoCreditoICMSST->SetCaption(QStringLiteral("Com Aproveitamento de Crédito"));
    GBAproveitamentoCreditoICMSST->SetBounds(4, 28, 560, 70);
    p = GBAproveitamentoCreditoICMSST;
    DBEdtBaseICMSST = Edita(this, p, "DBEdtBaseICMSST", ds, "BASE_CALCULO_ICMS_ST", QStringLiteral("Base Cálculo"), 8, 36);
    DBEdtAliquotaICMSST = Edita(this, p, "DBEdtAliquotaICMSST", ds, "ALIQUOTA_ICMS_ST", QStringLiteral("Alíquota"), 104,
                                36, 60);
    DBEdtReducaoICMSST = Edita(this, p, "DBEdtReducaoICMSST", ds, "ALIQUOTA_REDUCAO_ICMS_ST", QStringLiteral("Redução"),
                               170, 36, 60);
    DbEdtValorAproveitamentoICMSST = Edita(this, p, "DbEdtValorAproveitamentoICMSST", ds, "VALOR_ICMS_ST",
                                           QStringLiteral("Valor"), 236, 36);
    DBEdtANULACAO_PROPORCIONAL = Edita(this, p, "DBEdtANULACAO_PROPORCIONAL", ds, "ANULACAO_PROPORCIONAL",
                                       QStringLiteral("Anulação Proporcional"), 332, 36);
    GBSemAproveitamentoCreditoICMSST =
        Make<TGroupBox>(this, QStringLiteral("GBSemAproveitamentoCreditoICMSST"), TabSheet4);
    GBSemAproveitamentoCreditoICMSST->SetCaption(QStringLiteral("Sem Aproveitamento de Crédito"));
    GBSemAproveitamentoCreditoICMSST->SetBounds(4, 104, 560, 70);
    p = GBSemAproveitamentoCreditoICMSST;
    DBLCBFormatoICMSST = Make<TDBLookupComboBox>(this, QStringLiteral("DBLCBFormatoICMSST"), p);
    DBLCBFormatoICMSST->SetDataSource(ds);
    DBLCBFormatoICMSST->SetDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    DBLCBFormatoICMSST->SetListSource(DS_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->KeyField = QStringLiteral("CODIGO");
    DBLCBFormatoICMSST->ListField = QStringLiteral("DESCRICAO");
    DBLCBFormatoICMSST->SetBounds(8, 36, 150, 21);
    {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl_DBLCBFormatoICMSST"), p);
        l->SetCaption(QStringLiteral("Formato"));
        l->SetBounds(8, 21, 150, 13);
    }
    DBEdtBaseICMSSTRetido = Edita(this, p, "DBEdtBaseICMSSTRetido", ds, "BASE_CALCULO_ICMS_ST_RETIDO",
                                  QStringLiteral("Base Cálculo"), 164, 36);
    DBEdtAliquotaICMSSTRetido = Edita(this, p, "DBEdtAliquotaICMSSTRetido", ds, "ALIQUOTA_ICMS_ST_RETIDO",
                                      QStringLiteral("Alíquota"), 260, 36, 60);
    DBEdtReducaoICMSSTRetido = Edita(this, p, "DBEdtReducaoICMSSTRetido", ds, "ALIQUOTA_RED_ICMS_ST_RETIDO",
                                     QStringLiteral("Redução"), 326, 36, 60);
    // Starts on the same column as the value edit of the group above; VerificaSituacao moves it to
    // the retained value when the retained format calls for it.
    DbEdtValorSAproveitamentoICMSST = Edita(this, p, "DbEdtValorSAproveitamentoICMSST", ds, "VALOR_ICMS_ST",
                                            QStringLiteral("Valor"), 392, 36);

    // "IPI"
    p = TabSheet5;
    DBEdit38 = Edita(this, p, "DBEdit38", ds, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("Situação Tributária"), 8, 24, 50);
    SpeedButton11 = Botao(this, p, "SpeedButton11", 60, 24);
    DBText13 = Descricao(this, p, "DBText13", ds, "DESCRICAO_SITUACAO_IPI", 86, 28);
    DBEdit21 = Edita(this, p, "DBEdit21", ds, "IPI", QStringLiteral("Alíquota"), 8, 64, 60);
    DBEdit47 = Edita(this, p, "DBEdit47", ds, "BASE_CALCULO_IPI", QStringLiteral("Base Cálculo"), 74, 64);
    DBEdit48 = Edita(this, p, "DBEdit48", ds, "VALOR_IPI_NFE", QStringLiteral("Valor Imposto"), 170, 64);
    chkLiberadoIPI = Libera(this, p, "chkLiberadoIPI", ds, "LIBERADO_VALOR_IPI_NFE", 170, 88);

    // "PIS/COFINS"
    p = TabSheet6;
    DBEdit51 = Edita(this, p, "DBEdit51", ds, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("Situação Tributária"), 8, 24, 50);
    b_sit_pis_cofins = Botao(this, p, "b_sit_pis_cofins", 60, 24);
    DBText16 = Descricao(this, p, "DBText16", ds, "DESCRICAO_SITUACAO_PIS_COFINS", 86, 28);
    DBEdit52 = Edita(this, p, "DBEdit52", ds, "BASE_CALCULO_PIS", QStringLiteral("Base PIS"), 8, 64);
    DBEdit53 = Edita(this, p, "DBEdit53", ds, "ALIQUOTA_PERCENTUAL_PIS", QStringLiteral("Alíq. PIS"), 104, 64, 60);
    DBEdit56 = Edita(this, p, "DBEdit56", ds, "VALOR_PIS_NFE", QStringLiteral("Valor PIS"), 170, 64);
    chkLiberadoPIS = Libera(this, p, "chkLiberadoPIS", ds, "LIBERADO_VALOR_PIS_NFE", 266, 66);
    Edt_BaseCalculoCofins = Edita(this, p, "Edt_BaseCalculoCofins", ds, "BASE_CALCULO_COFINS",
                                  QStringLiteral("Base COFINS"), 8, 104);
    DBEdit54 = Edita(this, p, "DBEdit54", ds, "ALIQUOTA_PERCENTUAL_COFINS", QStringLiteral("Alíq. COFINS"), 104, 104, 60);
    DBEdit57 = Edita(this, p, "DBEdit57", ds, "VALOR_COFINS_NFE", QStringLiteral("Valor COFINS"), 170, 104);
    chkLiberadoCOFINS = Libera(this, p, "chkLiberadoCOFINS", ds, "LIBERADO_VALOR_COFINS_NFE", 266, 106);
    DBEdit49 = Edita(this, p, "DBEdit49", ds, "CODIGO_BASE_CREDITO", QStringLiteral("Base de Crédito"), 8, 144, 50);
    b_base_credito = Botao(this, p, "b_base_credito", 60, 144);
    DBText14 = Descricao(this, p, "DBText14", ds, "DESCRICAO_BASE_CREDITO", 86, 148);
    DBEdit50 = Edita(this, p, "DBEdit50", ds, "CODIGO_TIPO_CREDITO", QStringLiteral("Tipo de Crédito"), 8, 184, 50);
    b_tipo_credito = Botao(this, p, "b_tipo_credito", 60, 184);
    DBText15 = Descricao(this, p, "DBText15", ds, "DESCRICAO_TIPO_CREDITO", 86, 188);

    // "ISS"
    p = TabSheet7;
    DBEdit58 = Edita(this, p, "DBEdit58", ds, "BASE_CALCULO_ISS", QStringLiteral("Base Cálculo"), 8, 24);
    DBEdit59 = Edita(this, p, "DBEdit59", ds, "ALIQUOTA_ISS", QStringLiteral("Alíquota"), 104, 24, 60);
    DBEdit60 = Edita(this, p, "DBEdit60", ds, "VALOR_ISS", QStringLiteral("Valor Imposto"), 170, 24);
    chkLiberadoISS = Libera(this, p, "chkLiberadoISS", ds, "LIBERADO_VALOR_ISS", 266, 26);

    // "IVA"
    p = TabIVA;
    // The IVA page edits the same columns as the ICMS page: code, rate, base and value. A change
    // on one page shows on the other, and PreparaLiberacoes therefore gives both sets of edits the
    // same starting values.
    DBEditRubro = Edita(this, p, "DBEditRubro", ds, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("Rubro"), 8, 24, 50);
    B_Rubro = Botao(this, p, "B_Rubro", 60, 24);
    DBText20 = Descricao(this, p, "DBText20", ds, "DESCRICAO_SITUACAO_TRIBUTARIA", 86, 28);
    DBEditAliquotaIVA = Edita(this, p, "DBEditAliquotaIVA", ds, "ICMS", QStringLiteral("Alíquota"), 8, 64, 60);
    DBEditBaseIVA = Edita(this, p, "DBEditBaseIVA", ds, "BASE_CALCULO_ICMS", QStringLiteral("Base Cálculo"), 74, 64);
    DBEditImpostoIVA = Edita(this, p, "DBEditImpostoIVA", ds, "VALOR_ICMS_NFE", QStringLiteral("Valor Imposto"), 170, 64);
    DBEditInciso = Edita(this, p, "DBEditInciso", ds, "IVA_INCISO", QStringLiteral("Inciso"), 8, 104);
    DBEditCasilla = Edita(this, p, "DBEditCasilla", ds, "IVA_CAIXA", QStringLiteral("Casilla"), 104, 104);

    // "DIFAL"
    p = tbDifal;
    edtDifaBaseCalcUFTermino = Edita(this, p, "edtDifaBaseCalcUFTermino", ds, "DIFAL_BASE_ICMS_DESTINO",
                                     QStringLiteral("Base Calc. UF Término"), 8, 24);
    edtDifaAliquotaUFDestino = Edita(this, p, "edtDifaAliquotaUFDestino", ds, "DIFAL_ALIQUOTA_ICMS_DESTINO",
                                     QStringLiteral("Alíquota UF Término"), 140, 24, 60);
    edtAliquotaReducaoUfDest = Edita(this, p, "edtAliquotaReducaoUfDest", ds, "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
                                     QStringLiteral("Alíq. Redução UF Término"), 272, 24, 60);
    edtDifaPercentualPartilha = Edita(this, p, "edtDifaPercentualPartilha", ds, "DIFAL_PERCENTUAL_PARTILHA",
                                      QStringLiteral("Percentual Partilha"), 404, 24, 60);
    edtDifaAliquotaInterEstadual = Edita(this, p, "edtDifaAliquotaInterEstadual", ds, "DIFAL_ALIQUOTA_INTERESTADUAL",
                                         QStringLiteral("Alíquota InterEstadual"), 8, 64, 60);
    edtDifaValorICMSInicio = Edita(this, p, "edtDifaValorICMSInicio", ds, "DIFAL_VALOR_ICMS_INICIO",
                                   QStringLiteral("Valor ICMS Início"), 140, 64);
    edtDifaValorICMSDestino = Edita(this, p, "edtDifaValorICMSDestino", ds, "DIFAL_VALOR_ICMS_DESTINO",
                                    QStringLiteral("Valor ICMS Término"), 272, 64);
    edtDifaPercentualPobreza = Edita(this, p, "edtDifaPercentualPobreza", ds, "DIFAL_PERCENTUAL_POBREZA",
                                     QStringLiteral("% Combate Pobreza"), 8, 104, 60);
    edtDifaValorCombatePobreza = Edita(this, p, "edtDifaValorCombatePobreza", ds, "DIFAL_VALOR_COMBATE_POBREZA",
                                       QStringLiteral("Valor Combate Pobreza"), 140, 104);
    btnCalculoDifal = Make<TButton>(this, QStringLiteral("btnCalculoDifal"), p);
    btnCalculoDifal->SetCaption(QStringLiteral("Calcular"));
    btnCalculoDifal->SetBounds(272, 102, 90, 25);

    // the old value on entering every tax edit
    for (TDBEdit *e : {DBEdit4, DBEdit18, DBEdit20, DBEdit21, DBEdit47, DBEdit52, DBEdit53, DBEdit54, DBEdit58,
                       DBEdit59, DBEdit25, Edt_AliquotaEstadoOrigem, Edt_BaseCalculoCofins, Edt_ValorIcmsDestacadoNfe,
                       DBEdit37, DBEditAliquotaIVA, DBEditBaseIVA, DBEdit14, DBEdit12, DBEdit19})
        e->OnEnter = [this, e](TObject *) { EntraTributo(e); };
    // Codes are compared as text, so they keep their old value in members of their own and not in
    // antigos_. The two edits of the ICMS code share one member because they share the column.
    DBEdit23->OnEnter = DBEditRubro->OnEnter = [this](TObject *) { sit_trib_Old = Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA"); };
    DBEdit38->OnEnter = [this](TObject *) { sitTribIPIOld = Texto(Item(), "SITUACAO_TRIBUTARIA_IPI"); };
    DBEdit51->OnEnter = [this](TObject *) { sit_trib_pis_cofins_old = Texto(Item(), "SITUACAO_TRIBUTARIA_PIS"); };
    DBEdit22->OnEnter = DBEdit24->OnEnter = [this](TObject *) { Cfop_Old = Texto(Item(), "CODIGO_NATUREZA_OPERACAO"); };
    // Shortens the list below, where some handlers serve two edits: both ST value edits end in the
    // same exit, and so do the two CFOP edits.
    auto saida = [this](TWinControl *c, void (TF_NotasEntradaDetalheItem::*h)(TObject *)) { Saida(c, h); };
    saida(DBEdit12, &TF_NotasEntradaDetalheItem::DBEdit12Exit);
    saida(DBEdit19, &TF_NotasEntradaDetalheItem::DBEdit19Exit);
    saida(DBEdit4, &TF_NotasEntradaDetalheItem::DBEdit4Exit);
    saida(DBEdit18, &TF_NotasEntradaDetalheItem::DBEdit18Exit);
    saida(DBEdit20, &TF_NotasEntradaDetalheItem::DBEdit20Exit);
    saida(DBEdit21, &TF_NotasEntradaDetalheItem::DBEdit21Exit);
    saida(DBEdit47, &TF_NotasEntradaDetalheItem::DBEdit47Exit);
    saida(DBEdit52, &TF_NotasEntradaDetalheItem::DBEdit52Exit);
    saida(DBEdit53, &TF_NotasEntradaDetalheItem::DBEdit53Exit);
    saida(DBEdit54, &TF_NotasEntradaDetalheItem::DBEdit54Exit);
    saida(DBEdit58, &TF_NotasEntradaDetalheItem::DBEdit58Exit);
    saida(DBEdit59, &TF_NotasEntradaDetalheItem::DBEdit59Exit);
    saida(DBEdit25, &TF_NotasEntradaDetalheItem::DBEdit25Exit);
    saida(edtIcmsDiferido, &TF_NotasEntradaDetalheItem::edtIcmsDiferidoExit);
    saida(Edt_AliquotaEstadoOrigem, &TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit);
    saida(Edt_BaseCalculoCofins, &TF_NotasEntradaDetalheItem::Edt_BaseCalculoCofinsExit);
    saida(Edt_ValorIcmsDestacadoNfe, &TF_NotasEntradaDetalheItem::Edt_ValorIcmsDestacadoNfeExit);
    saida(edtDifaValorCombatePobreza, &TF_NotasEntradaDetalheItem::edtDifaValorCombatePobrezaExit);
    saida(DbEdtValorAproveitamentoICMSST, &TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit);
    saida(DbEdtValorSAproveitamentoICMSST, &TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit);
    saida(DBEdit22, &TF_NotasEntradaDetalheItem::DBEdit22Exit);
    saida(DBEdit24, &TF_NotasEntradaDetalheItem::DBEdit22Exit);
    saida(DBEdit23, &TF_NotasEntradaDetalheItem::DBEdit23Exit);
    saida(DBEdit38, &TF_NotasEntradaDetalheItem::DBEdit38Exit);
    saida(DBEdit51, &TF_NotasEntradaDetalheItem::DBEdit51Exit);
    saida(DBEdit49, &TF_NotasEntradaDetalheItem::DBEdit49Exit);
    saida(DBEdit50, &TF_NotasEntradaDetalheItem::DBEdit50Exit);
    saida(DBEdit37, &TF_NotasEntradaDetalheItem::DBEdit37Exit);
    saida(DBEditbasedif, &TF_NotasEntradaDetalheItem::DBEditbasedifExit);
    saida(DBEditRubro, &TF_NotasEntradaDetalheItem::DBEditRubroExit);
    saida(DBEditAliquotaIVA, &TF_NotasEntradaDetalheItem::DBEditAliquotaIVAExit);
    saida(DBEditBaseIVA, &TF_NotasEntradaDetalheItem::DBEditBaseIVAExit);
    // A typed ICMS value first goes into the unit value and is then copied to the highlighted
    // ICMS, which in turn feeds PIS and COFINS.
    DBEdit5->OnExit = [this](TObject *s) {
        Valor_Unitario(s);
        AtualizaIcmsDestacado();
    };
    DBEdit45->OnExit = DBEditImpostoIVA->OnExit = [this](TObject *s) { Valor_Unitario(s); };
    // One handler serves the seven release boxes and tells them apart by Sender.
    for (TDBCheckBox *c : {chkLiberadoICMS, chkLiberadaBaseICMS, chkLiberadaValorDesoneracao, chkLiberadoIPI,
                           chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        c->OnClick = [this](TObject *s) { chkLiberadoICMSClick(s); };
    chkliberadifaliq->OnClick = [this](TObject *s) { chkliberadifaliqClick(s); };
    // Writes the flag to the row itself and then recalculates the unit value, which has to see the
    // new flag.
    cbxDifAliquota->OnClick = [this](TObject *s) {
        if (!EmEdicao()) return;
        F(Item(), "CREDITA_DIFERENCIAL_ALIQUOTA").SetValue(cbxDifAliquota->Checked() ? 1 : 0);
        Valor_Unitario(s);
    };
    btnCalculoDifal->OnClick = [this](TObject *s) { btnCalculoDifalClick(s); };
    // Another format changes which of the retained edits are open, so the situation is evaluated
    // again with the default flags.
    DBLCBFormatoICMSST->OnCloseUp = [this](TObject *) { VerificaSituacao({}); };
    tbDifal->OnShow = [this](TObject *) {
        if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
    };
    // lookups and their F3 keys
    auto f3 = &TF_NotasEntradaDetalheItem::TeclaF3;
    f3(DBEdit22, b_cfop);
    f3(DBEdit24, b_cfop);
    f3(DBEdit23, b_STributaria);
    f3(DBEdit38, SpeedButton11);
    f3(DBEdit49, b_base_credito);
    f3(DBEdit50, b_tipo_credito);
    f3(DBEdit51, b_sit_pis_cofins);
    f3(DBEditRubro, B_Rubro);
    // Common path of the lookup buttons. The number passed as coluna is the position, counted from
    // 1, of the code in the select list: 2 where the description comes first, 1 where the code
    // does.
    auto pesquisa = [this](TDBEdit *e, const char *campo, const QStringList &sql, int coluna,
                           std::vector<std::pair<QString, QVariant>> valores = {}) {
        // Focus goes to the edit before the search opens: its OnEnter notes the present code, and
        // the exit called at the end needs that note to recognise a change.
        if (e->CanFocus()) e->SetFocus();
        const QVariant v = notasentrada::Pesquisa(this, sql, valores, coluna, true);
        // Leaving the search without a choice ends here with the row untouched.
        if (!v.isValid() || v.isNull()) return;
        if (!EmEdicao()) Item()->Edit();
        F(Item(), campo).SetValue(v);
        // The focus is still in the edit, so its exit is called by hand; descriptions, checks and
        // taxes then follow the chosen code just as if it had been typed.
        if (e->OnExit) e->OnExit(e);
    };
    b_cfop->OnClick = [this, pesquisa](TObject *) {
        data::TQuery *n = Cabecalho();
        const bool frete = NotaFrete(n);
        const QString ufEmpresa = UfEmpresa(n);
        // Limits the list to the nature type that fits the freight flag and the two states.
        // Without a required type a null is bound, and the condition in the statement then lets
        // all CFOPs through.
        const auto tipo = tributositem::TipoNaturezaExigido(frete, ufEmpresa, Texto(n, "UF_CLIENTE_FORNECEDOR"));
        pesquisa(DBEdit22, "CODIGO_NATUREZA_OPERACAO",
                 {QStringLiteral("SELECT NOME AS \"Descrição\", CODIGO_NATUREZA_OPERACAO AS \"Código\""),
                  QStringLiteral("  FROM VORNA_MAT.NATUREZA_OPERACAO"),
                  QStringLiteral(" WHERE (CAST(:TIPO AS varchar) IS NULL OR TIPO_NATUREZA = CAST(:TIPO AS varchar))"),
                  QStringLiteral(" ORDER BY NOME")},
                 2, {{QStringLiteral("TIPO"), tipo ? QVariant(*tipo) : QVariant(QMetaType(QMetaType::QString))}});
    };
    b_STributaria->OnClick = [this, pesquisa](TObject *) {
        pesquisa(DBEdit23, "CODIGO_SITUACAO_TRIBUTARIA",
                 {QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA AS \"Código\""),
                  QStringLiteral("  FROM VORNA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO")},
                 2);
    };
    B_Rubro->OnClick = [this, pesquisa](TObject *) {
        pesquisa(DBEditRubro, "CODIGO_SITUACAO_TRIBUTARIA",
                 {QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA AS \"Código\""),
                  QStringLiteral("  FROM VORNA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO")},
                 2);
    };
    SpeedButton11->OnClick = [this, pesquisa](TObject *) {
        pesquisa(DBEdit38, "SITUACAO_TRIBUTARIA_IPI",
                 {QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO_IPI AS \"Código\""),
                  QStringLiteral("  FROM VORNA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' ORDER BY DESCRICAO")},
                 2);
    };
    b_sit_pis_cofins->OnClick = [this, pesquisa](TObject *) {
        pesquisa(DBEdit51, "SITUACAO_TRIBUTARIA_PIS",
                 {QStringLiteral("SELECT CODIGO_SITUACAO_PIS_COFINS AS \"Código\", DESCRICAO AS \"Descrição\""),
                  QStringLiteral("  FROM VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"),
                  QStringLiteral(" ORDER BY CODIGO_SITUACAO_PIS_COFINS")},
                 1);
    };
    // Offers the credit codes linked to the item's CFOP; a null CFOP matches none. Table and
    // column names are put into the text because they cannot be bound, and they come from the two
    // fixed calls below, while the CFOP is a parameter.
    auto credito = [this, pesquisa](TDBEdit *e, const char *campo, const char *tabela, const char *cfop,
                                    const char *coluna) {
        pesquisa(e, campo,
                 {QStringLiteral("SELECT B.CODIGO_CREDITO AS \"Código\", B.DESCRICAO AS \"Descrição\""),
                  QStringLiteral("  FROM VORNA_FIS.%1 B JOIN VORNA_FIS.%2 C ON C.%3 = B.CODIGO_CREDITO")
                      .arg(QString::fromLatin1(tabela), QString::fromLatin1(cfop), QString::fromLatin1(coluna)),
                  QStringLiteral(" WHERE C.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) ORDER BY 1")},
                 1, {{QStringLiteral("CFOP"), F(Item(), "CODIGO_NATUREZA_OPERACAO").Value()}});
    };
    b_base_credito->OnClick = [this, credito](TObject *) {
        credito(DBEdit49, "CODIGO_BASE_CREDITO", "BASE_CREDITO_PIS_COFINS", "BASE_CREDITO_CFOP", "CODIGO_BASE_CREDITO");
    };
    b_tipo_credito->OnClick = [this, credito](TObject *) {
        credito(DBEdit50, "CODIGO_TIPO_CREDITO", "TIPO_CREDITO_PIS_COFINS", "TIPO_CREDITO_CFOP", "CODIGO_TIPO_CREDITO");
    };

    // the hooks the show and the values call
    verifica_situacao = [this] { VerificaSituacao({}); };
    // Under taxation type 1 the highlighted ICMS is a copy of the ICMS value made by
    // AtualizaIcmsDestacado, so the edit is closed. Under other types the user types it.
    HabilitaIcmsDestacado = [this] {
        const bool aberto = V_CodigoTipoTributacao != 1;
        Edt_ValorIcmsDestacadoNfe->SetEnabled(aberto);
        Edt_ValorIcmsDestacadoNfe->SetReadOnly(!aberto);
        Edt_ValorIcmsDestacadoNfe->SetColor(aberto ? clWindow : clMenu);
        Edt_ValorIcmsDestacadoNfe->Font()->SetColor(aberto ? clBlack : clWindowText);
    };
    AtualizaIcmsDestacado = [this] {
        // VerificaSituacao calls this hook when it changes the ICMS value, and the hook calls
        // VerificaSituacao. The flag breaks that circle.
        if (!EmEdicao() || V_CodigoTipoTributacao != 1 || atualizandoDestacado_) return;
        atualizandoDestacado_ = true;
        try {
            Poe(Item(), "VALOR_ICMS_DESTACADO_NFE", Valor(Item(), "VALOR_ICMS_NFE"));
            tributacaoitem::Flags f;
            // The PIS and COFINS bases are redone when the header says that ICMS is to be left out
            // of them; otherwise just the values that are not released are recalculated.
            f.atualizaBasePisCofins = Inteiro(Cabecalho(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1;
            f.atualizaValorPis = !chkLiberadoPIS->Checked();
            f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
            VerificaSituacao(f);
        } catch (...) {
            // Must be lowered on the error path too, or the hook would return early from then on
            // and the highlighted ICMS would no longer follow.
            atualizandoDestacado_ = false;
            throw;
        }
        atualizandoDestacado_ = false;
    };
    PreparaLiberacoes = [this] {
        // the pairs the show starts from this item
        data::TQuery *i = Item();
        // Replaces the previous item's notes with the values the form loaded for this one, so an
        // exit that had no entry before it still compares with this item. Edits not listed here
        // compare with zero until they are entered.
        antigos_.clear();
        antigos_[DBEdit14] = valor_total_Old;
        antigos_[DBEdit12] = desconto_Old;
        antigos_[DBEdit19] = qtde_caixas_Old;
        antigos_[DBEdit4] = base_Old;
        antigos_[DBEdit18] = antigos_[DBEditAliquotaIVA] = aliq_Old;
        antigos_[DBEditBaseIVA] = base_Old;
        antigos_[DBEdit20] = aliq_red_Old;
        antigos_[DBEdit25] = aliq_Desoneracao_Old;
        antigos_[Edt_AliquotaEstadoOrigem] = aliq_estado_origem_old;
        antigos_[DBEdit37] = aliq_icms_interno_old;
        Cfop_Old = Texto(i, "CODIGO_NATUREZA_OPERACAO");
        // Shows each value edit as its box says without starting a recalculation, so opening an
        // item does not alter its stored taxes.
        for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                               chkLiberadoCOFINS, chkLiberadoISS, chkLiberadaValorDesoneracao})
            ReiniciaLiberacaoVisual(c);
        HabilitaDesoneracao();
        if (!Q_FormatoICMSSTRetido->Active()) Q_FormatoICMSSTRetido->Open();
        ConfiguraDiefItem(i);
    };
    // The DIFAL page is for CFOPs starting with 2 or 3: one starting with 2 shows the tab, one
    // starting with 1 hides it. The raw text is tested as well because Valor turns an empty CFOP
    // into zero, which would still format to some text.
    HabilitaAbaDifal = [this] {
        const QString cfop = regrasfiscais::TextoNatureza(Valor(Item(), "CODIGO_NATUREZA_OPERACAO"));
        const bool mostra = !Texto(Item(), "CODIGO_NATUREZA_OPERACAO").isEmpty() && !cfop.isEmpty() &&
                            (cfop.at(0) == QLatin1Char('2') || cfop.at(0) == QLatin1Char('3'));
        tbDifal->SetEnabled(mostra);
        tbDifal->SetTabVisible(mostra);
    };
    // Stores the calculation form first, then the value and base it leads to. A released base is
    // passed on together with its flag, so the rules can work from the typed amount.
    AtualizaDiferencialAliquota = [this] {
        data::TQuery *i = Item();
        const QString forma = FormaCalculoDifal();
        if (!EmEdicao()) i->Edit();
        PoeTexto(i, "FORMA_CALCULO_DIFAL", forma);
        // Without a positive goods value just the form is updated; the difference amounts stay as
        // they were.
        if (Valor(i, "VALOR_MERCADORIA") <= Currency()) return;
        Currency valor, base;
        regrasfiscais::CalculaDifal(forma, valor, base, Valor(i, "BASE_CALCULO_ICMS"), Valor(i, "DIFERENCIAL_ALIQUOTA"),
                                    Valor(i, "ALIQUOTA_ESTADO_ORIGEM"), Valor(i, "ALIQUOTA_ICMS_INTERNO"),
                                    chkliberadifaliq->Checked() ? 1 : 0, Valor(i, "BASE_DIFERENCIAL_ALIQUOTA"));
        Poe(i, "VALOR_DIFERENCIAL_ALIQUOTA", valor);
        Poe(i, "BASE_DIFERENCIAL_ALIQUOTA", base);
    };
}

// Asks the fiscal rules which DIFAL form applies to this item, supplier and entry date. Nothing is
// stored here: AtualizaDiferencialAliquota and CalculaDifalPartilha write the answer to the row.
QString TF_NotasEntradaDetalheItem::FormaCalculoDifal() {
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    return regrasfiscais::BuscaFormaCalculoDifal(
        Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(n, "UF_CLIENTE_FORNECEDOR"),
        UfEmpresa(n),
        F(n, "CODIGO_FORNECEDOR").AsLargeInt(), F(i, "CODIGO_MATERIAL").AsLargeInt(),
        F(n, "SEQUENCIAL_CATEGORIA_ENTRADA").AsLargeInt(), Inteiro(n, "NATUREZA_ESTABELECIMENTO"),
        Inteiro(n, "ENQUADRAMENTO"), Inteiro(i, "ID_CLASSIFICACAO_FISCAL"), Valor(i, "CODIGO_NATUREZA_OPERACAO"),
        F(n, "DATA_ENTRADA").AsDateTime());
}

// The last arm catches whatever box is not named above it and leads to the ISS value, so a new
// release box needs an arm of its own.
void TF_NotasEntradaDetalheItem::ReiniciaLiberacaoVisual(TDBCheckBox *c) {
    // the released edit's state as the box shows it, without recalculating
    TDBEdit *e = c == chkLiberadoICMS ? DBEdit5
                 : c == chkLiberadaBaseICMS ? DBEdit4
                 : c == chkLiberadaValorDesoneracao ? DBEdit26
                 : c == chkLiberadoIPI ? DBEdit48
                 : c == chkLiberadoPIS ? DBEdit56
                 : c == chkLiberadoCOFINS ? DBEdit57
                                          : DBEdit60;
    regrasfiscais::HabilitaCampoLiberado(e, c);
}

// ---------------------------------------------------------------- recalculation

void TF_NotasEntradaDetalheItem::VerificaSituacao(const tributacaoitem::Flags &flags) {
    // Copies the row, the header and the codes' types into plain structures, lets
    // tributacaoitem::VerificaSituacao work on them, then sets the controls, writes the results
    // back and updates the credit boxes. A column the arithmetic changes must be both read into
    // the structure and written back below.
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    if (!i || !i->Active()) return;
    // 1: the codes' types
    const QString icms = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    tributacaoitem::TiposCodigos t;
    {
        // the code's four types, read once per invoice and code
        const QString k = QStringLiteral("<tipos icms>|") + icms;
        // The cache holds values of several kinds, so this key carries a prefix that keeps it from
        // meeting another entry with the same code.
        auto it = daNota_.constFind(k);
        if (it == daNota_.cend()) {
            Q_TiposIcms->Close();
            Q_TiposIcms->ParamByName(QStringLiteral("CODIGO")).SetAsString(icms);
            Q_TiposIcms->Open();
            // An unknown code is stored as an empty list and so is not asked for again. The size
            // test further down then leaves the four types at their defaults.
            QVariantList tipos;
            if (!Q_TiposIcms->IsEmpty())
                for (const char *c : {"T", "S", "R", "D"}) tipos << Inteiro(Q_TiposIcms, c);
            Q_TiposIcms->Close();
            it = daNota_.insert(k, tipos);
        }
        const QVariantList tipos = it->toList();
        if (tipos.size() == 4) {
            t.tipoIcms = tipos[0].toInt();
            t.substituicao = tipos[1].toInt();
            t.tipoReducao = tipos[2].toInt();
            t.diferimento = tipos[3].toInt();
        }
    }
    // Kept in members because CalculaValorDesoneracao uses them later. It must therefore run after
    // this method has seen the current ICMS code, as DBEdit23Exit does.
    V_CodigoTipoReducao = t.tipoReducao;
    V_Diferimento = t.diferimento;
    // An empty or unknown code converts to type 0.
    t.tipoIpi = Tabela(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                       QStringLiteral("CODIGO_SITUACAO_IPI"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"))
                    .toInt();
    t.tipoPisCofins = Tabela(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                             QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                             Texto(i, "SITUACAO_TRIBUTARIA_PIS"))
                          .toInt();
    // the row
    tributacaoitem::Item it;
    // Empty columns enter the calculation as zero, except the ICMS base, the retained ST format
    // and the reference unit price, which stay unset when the row has none.
    it.valorMercadoria = Valor(i, "VALOR_MERCADORIA");
    it.valorTotal = Valor(i, "VALOR_TOTAL");
    it.valorIpi = Valor(i, "VALOR_IPI");
    // Parsed from text into Decimal10 because Currency would cut the unit price at four decimals.
    // The comma is turned into a point first: "1,234567" is read as 1.234567.
    if (data::TField *f = i->FindField(QStringLiteral("VALOR_UNITARIO_PAUTA")); f && !f->IsNull()) {
        const QString tx = f->AsString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        if (!tx.isEmpty()) it.valorUnitarioPauta = data::Decimal10::Parse(tx);
    }
    it.quantidadeConversao = Valor(i, "QUANTIDADE_CONVERSAO");
    it.modalidadeIcms = Inteiro(i, "MODALIDADE_ICMS");
    it.reducaoIcms = Valor(i, "REDUCAO_ICMS");
    it.icmsDiferido = Valor(i, "ICMS_DIFERIDO");
    it.aliquotaPis = Valor(i, "ALIQUOTA_PERCENTUAL_PIS");
    it.aliquotaCofins = Valor(i, "ALIQUOTA_PERCENTUAL_COFINS");
    it.aliquotaIss = Valor(i, "ALIQUOTA_ISS");
    if (data::TField *f = i->FindField(QStringLiteral("FORMATO_ICMS_ST_RETIDO")); f && !f->IsNull())
        it.formatoIcmsStRetido = f->AsInteger();
    it.valorIcmsStRetido = Valor(i, "VALOR_ICMS_ST_RETIDO");
    it.valorIcmsDestacado = Valor(i, "VALOR_ICMS_DESTACADO_NFE");
    it.valorCombatePobreza = Valor(i, "DIFAL_VALOR_COMBATE_POBREZA");
    it.aliquotaDesoneracao = Valor(i, "ALIQUOTA_DESONERACAO");
    it.creditaIcms = Inteiro(i, "CREDITA_ICMS");
    it.creditaIcmsSt = Inteiro(i, "CREDITA_ICMS_ST");
    it.creditaIpi = Inteiro(i, "CREDITA_IPI");
    it.icms = Valor(i, "ICMS");
    it.ipi = Valor(i, "IPI");
    it.baseIcms = Opcional(i, "BASE_CALCULO_ICMS");
    it.valorIcms = Valor(i, "VALOR_ICMS_NFE");
    it.baseIpi = Valor(i, "BASE_CALCULO_IPI");
    it.valorIpiNfe = Valor(i, "VALOR_IPI_NFE");
    it.baseIcmsSt = Valor(i, "BASE_CALCULO_ICMS_ST");
    it.aliquotaIcmsSt = Valor(i, "ALIQUOTA_ICMS_ST");
    it.aliquotaReducaoIcmsSt = Valor(i, "ALIQUOTA_REDUCAO_ICMS_ST");
    it.anulacaoProporcional = Valor(i, "ANULACAO_PROPORCIONAL");
    it.baseIcmsStRetido = Valor(i, "BASE_CALCULO_ICMS_ST_RETIDO");
    it.aliquotaIcmsStRetido = Valor(i, "ALIQUOTA_ICMS_ST_RETIDO");
    it.aliquotaRedIcmsStRetido = Valor(i, "ALIQUOTA_RED_ICMS_ST_RETIDO");
    it.valorIcmsSt = Valor(i, "VALOR_ICMS_ST");
    it.basePis = Valor(i, "BASE_CALCULO_PIS");
    it.baseCofins = Valor(i, "BASE_CALCULO_COFINS");
    it.valorPis = Valor(i, "VALOR_PIS_NFE");
    it.valorCofins = Valor(i, "VALOR_COFINS_NFE");
    it.baseIss = Valor(i, "BASE_CALCULO_ISS");
    it.valorIss = Valor(i, "VALOR_ISS");
    it.valorDesoneracao = Valor(i, "VALOR_DESONERACAO");
    tributacaoitem::Cabecalho c;
    c.descontos = Valor(n, "DESCONTOS");
    c.despesasAcessorias = Valor(n, "DESPESAS_ACESSORIAS");
    c.frete = Valor(n, "FRETE");
    c.totalProdutos = Valor(n, "TOTAL_PRODUTOS");
    c.valorServico = Valor(n, "VALOR_SERVICO");
    c.liminarExcluiIcmsBasePis = Inteiro(n, "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1;
    tributacaoitem::Contexto ctx;
    ctx.codigoIcms = icms;
    ctx.transferencia = Nota->vnotaTransferenciaICMS == 1;
    ctx.regimeEspecial = Nota->V_PossuiRegimeEspecial == 1;
    // Comes from the last exit of a rate edit and not from the row, which is why DBEdit18Exit and
    // DBEditAliquotaIVAExit set aliq_New before calling this method.
    ctx.aliquotaDigitada = aliq_New;
    // Without a CFOP the lookup is skipped and the type stays empty.
    ctx.tipoNatureza = Texto(i, "CODIGO_NATUREZA_OPERACAO").isEmpty()
                           ? QString()
                           : Tabela(QStringLiteral("VORNA_MAT.NATUREZA_OPERACAO"), QStringLiteral("TIPO_NATUREZA"),
                                    QStringLiteral("CODIGO_NATUREZA_OPERACAO"), F(i, "CODIGO_NATUREZA_OPERACAO").Value())
                                 .toString();
    // the item's own deduction flags under its exception, else the company's
    const bool excecao = Inteiro(i, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1;
    // The item's flags replace the header's as a set. The ICMS columns are named differently in
    // the two data sets and the FECP ones alike, so the names must be chosen together with the
    // source; a wrong name would read as 0 and switch the deduction off without an error.
    data::TDataSet *origem = excecao ? static_cast<data::TDataSet *>(i) : n;
    ctx.deducoes.icmsPis = Inteiro(origem, excecao ? "DEDUZ_ICMS_BASE_PIS" : "DEDUZ_ICMS_PIS") == 1;
    ctx.deducoes.icmsCofins = Inteiro(origem, excecao ? "DEDUZ_ICMS_BASE_COFINS" : "DEDUZ_ICMS_COFINS") == 1;
    ctx.deducoes.fecpPis = Inteiro(origem, "DEDUZ_FECP_BASE_PIS") == 1;
    ctx.deducoes.fecpCofins = Inteiro(origem, "DEDUZ_FECP_BASE_COFINS") == 1;
    ctx.emEdicao = EmEdicao();
    // The question is passed in as a function, which keeps the dialog out of the arithmetic; it
    // appears when the calculation calls it.
    const tributacaoitem::Aspectos a = tributacaoitem::VerificaSituacao(it, c, t, flags, ctx, [] {
        return MessageDlg(tributacaoitem::TextoPerguntaReprocessa(), mtConfirmation, {mbYes, mbNo}) == mrYes;
    });
    // the controls
    Habilita(DBEdit45, false);
    Habilita(DBEdit37, a.aliquotaInterna);
    HabilitaDiferimento(icms, edtIcmsDiferido, t.diferimento);
    // Two conditions must meet: the code is of taxation type 1 and the result allows a reduction.
    Habilita(DBEdit20, t.tipoIcms == 1 && a.reducaoIcms);
    // Opens the base and the rate but does not close them: when the aspect is false both stay as
    // they were.
    if (a.baseEAliquotaIcms) {
        Habilita(DBEdit4, true);
        Habilita(DBEdit18, true);
    }
    for (TWinControl *w : std::initializer_list<TWinControl *>{GBAproveitamentoCreditoICMSST, DBEdtBaseICMSST,
                                                                DBEdtAliquotaICMSST, DBEdtReducaoICMSST,
                                                                DbEdtValorAproveitamentoICMSST,
                                                                DBEdtANULACAO_PROPORCIONAL})
        Habilita(w, a.stComCredito);
    // The group and its format list follow the "without credit" aspect; the retained edits inside
    // need stRetidoCampos as well.
    Habilita(GBSemAproveitamentoCreditoICMSST, a.stSemCredito);
    Habilita(DBLCBFormatoICMSST, a.stSemCredito);
    for (TWinControl *w : std::initializer_list<TWinControl *>{DBEdtBaseICMSSTRetido, DBEdtAliquotaICMSSTRetido,
                                                                DBEdtReducaoICMSSTRetido})
        Habilita(w, a.stSemCredito && a.stRetidoCampos);
    // the retained value edit shows the retained value under formats 1 and 2, for this item
    DbEdtValorSAproveitamentoICMSST->SetDataField(a.valorRetidoNoRetido ? QStringLiteral("VALOR_ICMS_ST_RETIDO")
                                                                        : QStringLiteral("VALOR_ICMS_ST"));
    Habilita(DbEdtValorSAproveitamentoICMSST, a.stSemCredito && a.stRetidoCampos);
    // the row, only while it is edited
    if (ctx.emEdicao) {
        // Goes through Poe, so a recalculation that reaches the same amounts does not modify the
        // row.
        auto poe = [&](const char *campo, Currency v) { Poe(i, campo, v); };
        poe("ICMS", it.icms);
        poe("REDUCAO_ICMS", it.reducaoIcms);
        // An unset base is not written, so an empty column stays null and does not become zero.
        if (it.baseIcms) poe("BASE_CALCULO_ICMS", *it.baseIcms);
        poe("IPI", it.ipi);
        poe("BASE_CALCULO_IPI", it.baseIpi);
        poe("VALOR_IPI_NFE", it.valorIpiNfe);
        poe("BASE_CALCULO_ICMS_ST", it.baseIcmsSt);
        poe("ALIQUOTA_ICMS_ST", it.aliquotaIcmsSt);
        poe("ALIQUOTA_REDUCAO_ICMS_ST", it.aliquotaReducaoIcmsSt);
        poe("ANULACAO_PROPORCIONAL", it.anulacaoProporcional);
        // No format is stored as null, not as 0, and an unchanged one is left alone.
        if (!it.formatoIcmsStRetido)
            Limpa(i, "FORMATO_ICMS_ST_RETIDO");
        else if (F(i, "FORMATO_ICMS_ST_RETIDO").IsNull() || Inteiro(i, "FORMATO_ICMS_ST_RETIDO") != *it.formatoIcmsStRetido)
            F(i, "FORMATO_ICMS_ST_RETIDO").SetValue(*it.formatoIcmsStRetido);
        poe("BASE_CALCULO_ICMS_ST_RETIDO", it.baseIcmsStRetido);
        poe("ALIQUOTA_ICMS_ST_RETIDO", it.aliquotaIcmsStRetido);
        poe("ALIQUOTA_RED_ICMS_ST_RETIDO", it.aliquotaRedIcmsStRetido);
        poe("VALOR_ICMS_ST", it.valorIcmsSt);
        poe("BASE_CALCULO_PIS", it.basePis);
        poe("BASE_CALCULO_COFINS", it.baseCofins);
        poe("VALOR_PIS_NFE", it.valorPis);
        poe("VALOR_COFINS_NFE", it.valorCofins);
        poe("BASE_CALCULO_ISS", it.baseIss);
        poe("VALOR_ISS", it.valorIss);
        poe("VALOR_DESONERACAO", it.valorDesoneracao);
        // last: its change refreshes the highlighted ICMS
        const bool icmsMudou = Valor(i, "VALOR_ICMS_NFE") != it.valorIcms;
        // The hook called next runs this whole method again from the row. The columns above must
        // be there by then, or the inner run would start from old amounts and have its results
        // overwritten.
        poe("VALOR_ICMS_NFE", it.valorIcms);
        if (icmsMudou && AtualizaIcmsDestacado) AtualizaIcmsDestacado();
        // the rate difference follows the ICMS base
        RecalculaDiferencialAliquota();
    }
    // 11: the credit boxes, each with its own rule
    auto caixa = [&](TDBCheckBox *b, bool marcada) {
        // Changing the tick fires the box's OnClick by itself. When the tick is already right the
        // handler is called by hand, so the box's rule runs once in either case.
        if (b->Checked() != marcada)
            b->SetChecked(marcada);
        else if (b->OnClick)
            b->OnClick(this);
    };
    caixa(cbIcms, a.cbIcms);
    caixa(CBICMSST, a.cbIcmsSt);
    caixa(cbIpi, a.cbIpi);
    caixa(cbPis, a.cbPis);
    caixa(cbCofins, a.cbCofins);
    // From here on the new ICMS code counts as the old one. Exits that need to know whether the
    // code changed must compare before calling this method.
    sit_trib_Old = sit_trib_New;
}

// ---------------------------------------------------------------- old and new values, release boxes

void TF_NotasEntradaDetalheItem::EntraTributo(TDBEdit *e) {
    // An empty column is noted as zero, the way MudouTributo reads it.
    data::TField *f = e->Field();
    antigos_[e] = f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// Compares the field with the note taken on entering; an edit without a note is compared with
// zero. Going from null to 0 is therefore not a change.
bool TF_NotasEntradaDetalheItem::MudouTributo(TDBEdit *e) const {
    data::TField *f = e->Field();
    const Currency novo = f && !f->IsNull() ? f->AsCurrency() : Currency();
    const auto k = antigos_.find(e);
    return novo != (k == antigos_.end() ? Currency() : k->second);
}

// Unticking fires the click handler. A box that is already clear fires nothing, so the handler is
// called directly to bring the edit's state up to date. The recalculation is left to the caller,
// as the handler does that for the box that has the focus.
void TF_NotasEntradaDetalheItem::ReiniciaLiberacao(TDBCheckBox *c) {
    if (c->Checked())
        c->SetChecked(false);
    else
        chkLiberadoICMSClick(c);
}

// Stores the box's flag, opens or closes the edit it governs and, after a click by the user,
// recalculates what is no longer released. Outside edit mode it does nothing, so just moving to a
// row cannot alter it.
void TF_NotasEntradaDetalheItem::chkLiberadoICMSClick(TObject *Sender) {
    auto *box = dynamic_cast<TDBCheckBox *>(Sender);
    if (!box || !EmEdicao()) return;
    data::TQuery *i = Item();
    const bool marcada = box->Checked();
    // Tells a user's click from a tick changed by code. It is taken at the start because the focus
    // moves to the value edit further down, after which the test would fail.
    const bool clicou = ActiveControl() == box;
    F(i, box->DataField().toLatin1().constData()).SetValue(marcada ? 1 : 0);
    auto foca = [](TDBEdit *e) {
        if (e->CanFocus()) e->SetFocus();
    };
    const double transf = Nota->vnotaTransferenciaICMS, regime = Nota->V_PossuiRegimeEspecial;
    tributacaoitem::Flags f;
    if (box == chkLiberadaBaseICMS) {
        regrasfiscais::HabilitaCampoLiberado(DBEdit4, box);
        if (marcada) foca(DBEdit4);
        if (clicou) {
            // A new base makes the released ICMS value stale, so its release is withdrawn. This
            // call re-enters the handler for the other box, where the recalculation is skipped
            // because that box lacks the focus.
            if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
            f.atualizaValorImposto = true;
            // Ticking keeps the base for the user to type and still recalculates the ICMS value.
            // Unticking also brings back the calculated ICMS base and redoes the PIS and COFINS
            // bases and values.
            f.atualizaBase = f.atualizaBasePisCofins = f.atualizaValorPis = f.atualizaValorCofins = !marcada;
            VerificaSituacao(f);
        }
    } else if (box == chkLiberadoICMS) {
        const QString codigo = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
        // A value cannot be released without a tax code: the tick is taken back, the edit locked
        // and nothing recalculated.
        if (codigo.trimmed().isEmpty()) {
            if (marcada) box->SetChecked(false);
            Trava(DBEdit5);
            return;
        }
        // The rule routine receives the box and may change it, so the code below asks the box
        // again and does not rely on marcada.
        regrasfiscais::VerificaCSTICMSEntrada(codigo, false, DBEdit18, transf, DBEdit5, box, QString(), regime);
        if (box->Checked()) {
            foca(DBEdit5);
        } else if (clicou) {
            f.atualizaValorImposto = true;
            VerificaSituacao(f);
        }
    } else if (box == chkLiberadoIPI) {
        const QString codigo = Texto(i, "SITUACAO_TRIBUTARIA_IPI");
        if (codigo.trimmed().isEmpty()) {
            if (marcada) box->SetChecked(false);
            Trava(DBEdit21);
            return;
        }
        regrasfiscais::VerificaCSTIPIEntrada(codigo, false, DBEdit21, DBEdit48, box);
        if (box->Checked()) {
            foca(DBEdit48);
        } else if (clicou) {
            f.atualizaValorIpi = true;
            VerificaSituacao(f);
        }
    } else if (box == chkLiberadoPIS || box == chkLiberadoCOFINS) {
        // Both flags are written whichever box was clicked, because the code check below judges
        // PIS and COFINS together.
        F(i, "LIBERADO_VALOR_PIS_NFE").SetValue(chkLiberadoPIS->Checked() ? 1 : 0);
        F(i, "LIBERADO_VALOR_COFINS_NFE").SetValue(chkLiberadoCOFINS->Checked() ? 1 : 0);
        const QString codigo = Texto(i, "SITUACAO_TRIBUTARIA_PIS");
        if (codigo.trimmed().isEmpty()) {
            for (TDBCheckBox *b : {chkLiberadoPIS, chkLiberadoCOFINS})
                if (b->Checked()) b->SetChecked(false);
            Trava(DBEdit56);
            Trava(DBEdit57);
            return;
        }
        regrasfiscais::VerificaCSTPisCofinsEntrada(codigo, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57,
                                                   chkLiberadoPIS, chkLiberadoCOFINS);
        if (box->Checked()) {
            foca(box == chkLiberadoPIS ? DBEdit56 : DBEdit57);
        } else if (clicou) {
            // Just the tax whose box was cleared is recalculated; the other keeps its value,
            // released or not.
            f.atualizaValorPis = box == chkLiberadoPIS;
            f.atualizaValorCofins = box == chkLiberadoCOFINS;
            VerificaSituacao(f);
        }
    } else if (box == chkLiberadaValorDesoneracao) {
        regrasfiscais::HabilitaCampoLiberado(DBEdit26, box);
        if (Texto(i, "CODIGO_SITUACAO_TRIBUTARIA").trimmed().isEmpty()) {
            if (marcada) box->SetChecked(false);
            Trava(DBEdit26);
            return;
        }
        // Whether this edit accepts typing is governed by SetEnabled below, not by the read-only
        // state.
        DBEdit26->SetReadOnly(false);
        if (marcada) {
            foca(DBEdit26);
        } else if (clicou) {
            f.atualizaValorDesoneracao = true;
            VerificaSituacao(f);
        }
        // Set last and from the box itself, so the look is right after the rule routine and the
        // recalculation have run: highlighted while released, grey and disabled otherwise.
        DBEdit26->SetEnabled(box->Checked());
        DBEdit26->SetColor(box->Checked() ? kDestaque : clBtnFace);
        DBEdit26->Font()->SetColor(box->Checked() ? clBlack : kFonteCinza);
    } else if (box == chkLiberadoISS) {
        // There is no ISS value to release without a positive base and rate. With base 100 and
        // rate 0 the tick is taken back and the edit locked.
        if (Valor(i, "BASE_CALCULO_ISS") <= Currency() || Valor(i, "ALIQUOTA_ISS") <= Currency()) {
            if (marcada) box->SetChecked(false);
            Trava(DBEdit60);
            return;
        }
        regrasfiscais::HabilitaLiberadoPorValores(DBEdit58, DBEdit59, DBEdit60, box);
        if (box->Checked()) {
            foca(DBEdit60);
        } else if (clicou) {
            f.atualizaValorIss = true;
            VerificaSituacao(f);
        }
    }
}

namespace {

// The flags of a change of the goods value, the discount or the box count:
// the bases follow the change, each value its release box.
tributacaoitem::Flags FlagsValores(TF_NotasEntradaDetalheItem *f, bool mudou, bool todasBases) {
    // Build these flags after the boxes have been reset: they are read from the ticks, and a box
    // still ticked keeps its old value out of the recalculation.
    tributacaoitem::Flags x;
    x.pergunta = mudou;
    x.atualizaBase = !f->chkLiberadaBaseICMS->Checked();
    x.atualizaValorImposto = !f->chkLiberadoICMS->Checked();
    // These bases have no release box, so they are redone when something really changed or when
    // the caller asks for it; leaving the edit unchanged keeps a base typed by hand.
    x.atualizaBaseIpi = x.atualizaBasePisCofins = x.atualizaBaseIss = mudou || todasBases;
    x.atualizaValorIpi = !f->chkLiberadoIPI->Checked();
    x.atualizaValorPis = !f->chkLiberadoPIS->Checked();
    x.atualizaValorCofins = !f->chkLiberadoCOFINS->Checked();
    x.atualizaValorIss = !f->chkLiberadoISS->Checked();
    return x;
}

} // namespace

// The totals and unit values come first because the taxes are calculated from them. A changed
// goods value then withdraws the releases, and the flags are built last, from the cleared boxes.
void TF_NotasEntradaDetalheItem::DBEdit14Exit(TObject *Sender) {
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    Valor_Unitario_Item(Sender);
    valor_total_New = Valor(Item(), "VALOR_MERCADORIA");
    const bool mudou = MudouTributo(DBEdit14);
    if (mudou) {
        for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            ReiniciaLiberacao(c);
        // the relief box is refreshed, not unticked
        chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    }
    VerificaSituacao(FlagsValores(this, mudou, false));
}

// Like the goods value exit, but it starts from Valor_Total_Item, since the discount changes the
// item's amounts, and it leaves the relief box alone.
void TF_NotasEntradaDetalheItem::DBEdit12Exit(TObject *Sender) {
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    desconto_New = Valor(Item(), "PERCENTUAL_DESCONTO_ITEM");
    const bool mudou = MudouTributo(DBEdit12);
    if (mudou)
        for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            ReiniciaLiberacao(c);
    VerificaSituacao(FlagsValores(this, mudou, false));
}

void TF_NotasEntradaDetalheItem::DBEdit19Exit(TObject *) {
    qtde_caixas_New = Valor(Item(), "QUANTIDADE_CAIXA");
    const auto k = antigos_.find(DBEdit19);
    const Currency antigo = k == antigos_.end() ? Currency() : k->second;
    // Recalculates when an earlier count is replaced: 10 to 12 withdraws the releases, while 0 to
    // 10, a first count, leaves the taxes as they are. The average cost boxes are updated either
    // way.
    if (qtde_caixas_New != antigo && antigo > Currency()) {
        for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            ReiniciaLiberacao(c);
        tributacaoitem::Flags f = FlagsValores(this, true, true);
        VerificaSituacao(f);
    }
    CaixasCustoMedio();
}

// One value edit: the value routine first when asked, then the change test
// resetting the boxes, then the recalculation with the flags.
#define SAIDA_VALOR(edit, valorUnitario, flagsExpr, ...)                                                           \
    do {                                                                                                           \
        if (valorUnitario) Valor_Unitario(nullptr);                                                                \
        if (MudouTributo(edit))                                                                                    \
            for (TDBCheckBox *c : {__VA_ARGS__}) ReiniciaLiberacao(c);                                             \
        tributacaoitem::Flags f;                                                                                   \
        flagsExpr;                                                                                                 \
        VerificaSituacao(f);                                                                                       \
    } while (0)

// Shows how SAIDA_VALOR works: Valor_Unitario runs, a changed base unticks chkLiberadoICMS, and
// then the flags are read from the box. A new base thus recalculates the ICMS value, while an
// unchanged one leaves a released value standing. The flags expression uses the name f, which the
// macro declares.
void TF_NotasEntradaDetalheItem::DBEdit4Exit(TObject *) {
    base_New = Valor(Item(), "BASE_CALCULO_ICMS");
    SAIDA_VALOR(DBEdit4, true, f.atualizaValorImposto = !chkLiberadoICMS->Checked(), chkLiberadoICMS);
    // The rate difference follows the ICMS base unless its own base was released by hand.
    if (Inteiro(Item(), "LIBERA_BASE_DIF_ALIQUOTA") == 0 && EmEdicao()) AtualizaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::DBEdit18Exit(TObject *) {
    // Must be set before the recalculation, which receives it as the typed rate.
    aliq_New = Valor(Item(), "ICMS");
    SAIDA_VALOR(DBEdit18, true, f.atualizaValorImposto = !chkLiberadoICMS->Checked(), chkLiberadoICMS);
}

// The reduction touches the item's totals, the ICMS base and value and the relief, in this order.
// ICMS base and value each respect their own release box.
void TF_NotasEntradaDetalheItem::DBEdit20Exit(TObject *Sender) {
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    aliq_red_New = Valor(Item(), "REDUCAO_ICMS");
    // Taken before the recalculation, which can write REDUCAO_ICMS itself and so disturb a later
    // comparison.
    const bool mudou = MudouTributo(DBEdit20);
    // The extra parentheses keep the comma between the two assignments from splitting the macro
    // argument.
    SAIDA_VALOR(DBEdit20, true,
                (f.atualizaValorImposto = !chkLiberadoICMS->Checked(),
                 f.atualizaBase = !chkLiberadaBaseICMS->Checked()),
                chkLiberadoICMS);
    if (mudou) CalculaValorDesoneracao();
}

void TF_NotasEntradaDetalheItem::DBEdit21Exit(TObject *) {
    // The first false skips Valor_Unitario, which the IPI edits do not call here.
    SAIDA_VALOR(DBEdit21, false, f.atualizaValorIpi = !chkLiberadoIPI->Checked(), chkLiberadoIPI);
}

void TF_NotasEntradaDetalheItem::DBEdit47Exit(TObject *) {
    // Asks for the value but not for the base, so the base just typed is what the IPI is
    // calculated from.
    SAIDA_VALOR(DBEdit47, false, f.atualizaValorIpi = !chkLiberadoIPI->Checked(), chkLiberadoIPI);
}

void TF_NotasEntradaDetalheItem::DBEdit52Exit(TObject *) {
    // The PIS base withdraws both releases, whereas the COFINS base, edited on its own, withdraws
    // just that of COFINS.
    SAIDA_VALOR(DBEdit52, false,
                (f.atualizaValorPis = !chkLiberadoPIS->Checked(), f.atualizaValorCofins = !chkLiberadoCOFINS->Checked()),
                chkLiberadoPIS, chkLiberadoCOFINS);
    // Comes after the recalculation on purpose: VerificaSituacao sets the PIS and COFINS credit
    // boxes too, and the average cost rule has the last word.
    CaixasCustoMedio();
}

void TF_NotasEntradaDetalheItem::DBEdit53Exit(TObject *) {
    // A new PIS rate affects PIS alone; a released COFINS value and its tick stay as they are.
    SAIDA_VALOR(DBEdit53, false, f.atualizaValorPis = !chkLiberadoPIS->Checked(), chkLiberadoPIS);
    CaixasCustoMedio();
}

void TF_NotasEntradaDetalheItem::DBEdit54Exit(TObject *) {
    // The counterpart for COFINS: the PIS release is not touched.
    SAIDA_VALOR(DBEdit54, false, f.atualizaValorCofins = !chkLiberadoCOFINS->Checked(), chkLiberadoCOFINS);
    CaixasCustoMedio();
}

void TF_NotasEntradaDetalheItem::DBEdit58Exit(TObject *) {
    // A typed ISS base stands and just the ISS value is worked out again, unless it is released
    // and the base did not change.
    SAIDA_VALOR(DBEdit58, false, f.atualizaValorIss = !chkLiberadoISS->Checked(), chkLiberadoISS);
}

void TF_NotasEntradaDetalheItem::DBEdit59Exit(TObject *) {
    SAIDA_VALOR(DBEdit59, false, f.atualizaValorIss = !chkLiberadoISS->Checked(), chkLiberadoISS);
}

// A new relief rate unticks the relief box, recalculates, and then lets CalculaValorDesoneracao
// settle the value, reason and adjustment code. An unchanged rate skips that last step.
void TF_NotasEntradaDetalheItem::DBEdit25Exit(TObject *) {
    aliq_Desoneracao_New = Valor(Item(), "ALIQUOTA_DESONERACAO");
    const bool mudou = MudouTributo(DBEdit25);
    SAIDA_VALOR(DBEdit25, false, f.atualizaValorDesoneracao = !chkLiberadaValorDesoneracao->Checked(),
                chkLiberadaValorDesoneracao);
    if (mudou) CalculaValorDesoneracao();
}

#undef SAIDA_VALOR

// There is no old value for this edit, so each exit recalculates; a released ICMS value is still
// kept.
void TF_NotasEntradaDetalheItem::edtIcmsDiferidoExit(TObject *) {
    tributacaoitem::Flags f;
    f.atualizaValorImposto = !chkLiberadoICMS->Checked();
    VerificaSituacao(f);
}

// The difference between the rates must be stored first, because the recalculation that follows
// reads it from the row for its base and value.
void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit(TObject *) {
    aliq_estado_origem_new = Valor(Item(), "ALIQUOTA_ESTADO_ORIGEM");
    if (!MudouTributo(Edt_AliquotaEstadoOrigem)) return;
    CalculaDiferencialAliquotaItem();
    RecalculaDiferencialAliquota();
}

// Withdraws the COFINS release on a change, yet recalculates PIS as well when it is not released.
void TF_NotasEntradaDetalheItem::Edt_BaseCalculoCofinsExit(TObject *) {
    if (MudouTributo(Edt_BaseCalculoCofins)) ReiniciaLiberacao(chkLiberadoCOFINS);
    tributacaoitem::Flags f;
    f.atualizaValorPis = !chkLiberadoPIS->Checked();
    f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
    VerificaSituacao(f);
}

// The highlighted ICMS feeds PIS and COFINS, so a change recalculates both values where they are
// not released. It withdraws no release.
void TF_NotasEntradaDetalheItem::Edt_ValorIcmsDestacadoNfeExit(TObject *) {
    if (!MudouTributo(Edt_ValorIcmsDestacadoNfe)) return;
    tributacaoitem::Flags f;
    f.atualizaValorPis = !chkLiberadoPIS->Checked();
    f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
    VerificaSituacao(f);
}

// The poverty amount matters to the PIS and COFINS bases when the header excludes ICMS from them
// and there is a highlighted ICMS. In other cases leaving the edit has no effect.
void TF_NotasEntradaDetalheItem::edtDifaValorCombatePobrezaExit(TObject *) {
    if (Inteiro(Cabecalho(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") != 1 ||
        Valor(Item(), "VALOR_ICMS_DESTACADO_NFE") <= Currency())
        return;
    tributacaoitem::Flags f;
    f.atualizaBasePisCofins = true;
    f.atualizaValorPis = !chkLiberadoPIS->Checked();
    f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
    VerificaSituacao(f);
}

// Under formats 1 and 2 the user typed into the retained column, so the amount is copied to
// VALOR_ICMS_ST before the unit value is worked out: 12.50 retained becomes 12.50 of ST. Under
// other formats the edit wrote to that column directly.
void TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit(TObject *Sender) {
    data::TQuery *i = Item();
    const int formato = Inteiro(i, "FORMATO_ICMS_ST_RETIDO");
    if ((formato == 1 || formato == 2) && EmEdicao())
        F(i, "VALOR_ICMS_ST").SetAsCurrency(Valor(i, "VALOR_ICMS_ST_RETIDO"));
    Valor_Unitario(Sender);
    // the DIEF operation follows the ST value
    AtualizaOperacaoDief();
}

// Returns the reason for refusing the CFOP, or an empty text when it is accepted. It shows no
// message and moves no focus, leaving both to the caller. A blank CFOP is not refused here.
QString TF_NotasEntradaDetalheItem::RecusaCfop() {
    const QString cfop = Texto(Item(), "CODIGO_NATUREZA_OPERACAO");
    if (cfop.trimmed().isEmpty()) return {};
    const QVariant tipo = Tabela(QStringLiteral("VORNA_MAT.NATUREZA_OPERACAO"), QStringLiteral("TIPO_NATUREZA"),
                                 QStringLiteral("CODIGO_NATUREZA_OPERACAO"), F(Item(), "CODIGO_NATUREZA_OPERACAO").Value());
    if (!tipo.isValid()) return QStringLiteral("CFOP inexistente !");
    data::TQuery *n = Cabecalho();
    return tributositem::RecusaGeografiaCFOP(NotaFrete(n), UfEmpresa(n), Texto(n, "UF_CLIENTE_FORNECEDOR"),
                                             tipo.toString());
}

// Picks the item's DIEF operation from the two the CFOP offers, one with ST and one without,
// according to the item's ST values. A CFOP that is blank or unknown, or of type EI, leaves the
// column as it is.
void TF_NotasEntradaDetalheItem::AtualizaOperacaoDief() {
    data::TQuery *i = Item();
    if (Texto(i, "CODIGO_NATUREZA_OPERACAO").trimmed().isEmpty()) return;
    auto natureza = BuscaRegistro(QStringLiteral("VORNA_MAT.NATUREZA_OPERACAO"),
                                  QStringLiteral("TIPO_NATUREZA, OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM"),
                                  QStringLiteral("CODIGO_NATUREZA_OPERACAO"), {}, F(i, "CODIGO_NATUREZA_OPERACAO").Value());
    if (!natureza) return;
    auto campo = [&](const char *c) { return natureza->ParamByName(QString::fromLatin1(c)).AsString(); };
    if (campo("TIPO_NATUREZA") == QLatin1String("EI")) return;
    // An empty default becomes an invalid QVariant and not 0, so it ends up clearing the column
    // below and does not store an operation 0.
    const QVariant comSt = campo("OPERACAO_ST_DIEF").isEmpty() ? QVariant() : QVariant(campo("OPERACAO_ST_DIEF").toInt());
    const QVariant semSt =
        campo("OPERACAO_ST_DIEF_SEM").isEmpty() ? QVariant() : QVariant(campo("OPERACAO_ST_DIEF_SEM").toInt());
    const QVariant dief =
        tributositem::OperacaoDief(comSt, semSt, Valor(i, "VALOR_ICMS_ST"), Valor(i, "VALOR_ICMS_ST_RETIDO"));
    if (!EmEdicao()) i->Edit();
    if (dief.isValid())
        F(i, "OPERACAO_ST_DIEF").SetValue(dief);
    else
        F(i, "OPERACAO_ST_DIEF").Clear();
}

// Both conditions must be 1 for the boxes to be ticked; type 1 without the average cost flag
// unticks them. They are also disabled, as the code decides and not the user. A blank or unknown
// code leaves the boxes alone.
void TF_NotasEntradaDetalheItem::CaixasCustoMedio() {
    const QString codigo = Texto(Item(), "SITUACAO_TRIBUTARIA_PIS");
    if (codigo.trimmed().isEmpty()) return;
    auto r = BuscaRegistro(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                           QStringLiteral("CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO"),
                           QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), {}, codigo);
    if (!r) return;
    const bool credita = r->ParamByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsString().toInt() == 1 &&
                         r->ParamByName(QStringLiteral("INCIDE_CUSTO_MEDIO")).AsString().toInt() == 1;
    for (TDBCheckBox *b : {cbPis, cbCofins}) {
        if (b->Checked() != credita) b->SetChecked(credita);
        b->SetEnabled(false);
    }
}

// ---------------------------------------------------------------- CFOP and codes

void TF_NotasEntradaDetalheItem::configurarDief(const QString &p_operacao, const QString &p_localOperacao,
                                                Currency p_valorImposto) {
    // Type EI takes no DIEF operation: the list is disabled and, while the item is edited, its
    // value cleared.
    const bool ei = p_localOperacao == QLatin1String("EI");
    lkpcb_Dief->SetEnabled(!ei);
    if (ei && EmEdicao()) Limpa(Item(), "OPERACAO_ST_DIEF");
    // the list is read again only for other choices (it offers by whether
    // there is ST, not by its value)
    const QString escolha = p_operacao + QLatin1Char('|') + p_localOperacao + QLatin1Char('|') +
                            (p_valorImposto > Currency() ? QLatin1Char('1') : QLatin1Char('0'));
    // The key ends in 1 or 0 for "has ST". Going from 10.00 to 25.00 of ST keeps the key and the
    // list, while going from 10.00 to 0 reads it again.
    if (qryDief->Active() && escolha == diefLida_) return;
    qryDief->Close();
    qryDief->ParamByName(QStringLiteral("P_OPERACAO")).SetAsString(p_operacao);
    qryDief->ParamByName(QStringLiteral("P_TIPO")).SetAsString(p_localOperacao);
    qryDief->ParamByName(QStringLiteral("P_VALOR")).SetAsCurrency(p_valorImposto);
    qryDief->Open();
    // Noted after the opening, so that a statement that fails is tried again next time.
    diefLida_ = escolha;
}

// Prepares the DIEF list for the item being shown, taking operation and type from its CFOP. It
// does nothing without a current row.
void TF_NotasEntradaDetalheItem::ConfiguraDiefItem(data::TDataSet *item) {
    if (!item || !item->Active() || item->IsEmpty()) return;
    const QVariant cfop = F(item, "CODIGO_NATUREZA_OPERACAO").Value();
    auto campo = [&](const char *c) {
        return Tabela(QStringLiteral("VORNA_MAT.NATUREZA_OPERACAO"), QString::fromLatin1(c),
                      QStringLiteral("CODIGO_NATUREZA_OPERACAO"), cfop)
            .toString();
    };
    configurarDief(campo("OPERACAO"), campo("TIPO_NATUREZA"), Valor(item, "VALOR_ICMS_ST"));
}

void TF_NotasEntradaDetalheItem::DBEdit22Exit(TObject *) {
    // The destructor runs on each way out of the method, including the refusals that raise
    // data::Abort, so the DIFAL tab follows the CFOP even when it is rejected.
    struct Fim {
        TF_NotasEntradaDetalheItem *f;
        ~Fim() {
            if (f->HabilitaAbaDifal) f->HabilitaAbaDifal();
        }
    } fim{this};
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    const QVariant cfop = F(i, "CODIGO_NATUREZA_OPERACAO").Value();
    // No CFOP means no PIS or COFINS credit. The description, the DIEF list and the credit codes
    // are not touched.
    if (Texto(i, "CODIGO_NATUREZA_OPERACAO").trimmed().isEmpty()) {
        for (TDBCheckBox *b : {cbPis, cbCofins})
            if (b->Checked()) b->SetChecked(false);
        return;
    }
    // A refused CFOP loses its description, so the old text does not stand beside the new code,
    // and the exit is stopped.
    if (!regrasfiscais::VerificaCFOPEntrada(Valor(i, "CODIGO_NATUREZA_OPERACAO"))) {
        if (EmEdicao()) F(i, "DESCRICAO_NATUREZA_OPERACAO").Clear();
        data::Abort();
    }
    auto natureza = BuscaRegistro(QStringLiteral("VORNA_MAT.NATUREZA_OPERACAO"),
                                  QStringLiteral("TIPO_NATUREZA, NOME, OPERACAO, OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM"),
                                  QStringLiteral("CODIGO_NATUREZA_OPERACAO"), {}, cfop);
    if (!natureza) return RecusaSaida(QStringLiteral("CFOP inexistente !"), mtError, DBEdit22, DBEdit22);
    auto campo = [&](const char *c) { return natureza->ParamByName(QString::fromLatin1(c)).AsString(); };
    const bool frete = NotaFrete(n);
    const QString ufEmpresa = UfEmpresa(n);
    // Same geography rule as RecusaCfop, but here a refusal shows its message, returns the focus
    // to the CFOP and stops the exit before the row is changed.
    const QString recusa = tributositem::RecusaGeografiaCFOP(frete, ufEmpresa, Texto(n, "UF_CLIENTE_FORNECEDOR"),
                                                             campo("TIPO_NATUREZA"));
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        Foca(DBEdit22);
        data::Abort();
    }
    if (!EmEdicao()) i->Edit();
    F(i, "DESCRICAO_NATUREZA_OPERACAO").SetAsString(campo("NOME"));
    // PIS(-) and COFINS(-) by the CFOP's tax notes
    auto nota = [&](int tipo) {
        // Counts the tax notes of this CFOP that apply to all companies or to the invoice's own.
        // One is enough to tick the box.
        const QVariant v = Primeiro(
            QStringLiteral("SELECT COUNT(*) AS R FROM VORNA_MAT.OBSERVACAO_IMPOSTO WHERE SEQUENCIAL_NATUREZA_OPERACAO ="
                           " CAST(:CFOP AS numeric) AND CODIGO_TIPO_IMPOSTO = CAST(:TIPO AS numeric) AND"
                           " (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = CAST(:EMPRESA AS numeric))"),
            {{"CFOP", cfop}, {"TIPO", tipo}, {"EMPRESA", F(n, "CODIGO_EMPRESA").Value()}});
        return v.isValid() && v.toLongLong() > 0;
    };
    // Type 3 stands for PIS and 4 for COFINS. A box is flipped when it disagrees with the notes,
    // so a box that is already right fires no click.
    for (auto [b, tipo] : {std::pair{cbPis, 3}, std::pair{cbCofins, 4}})
        if (b->Checked() != nota(tipo)) b->SetChecked(!b->Checked());
    // Done before the operation is chosen, because it fills the list the operation is shown from
    // and clears the column for type EI.
    configurarDief(campo("OPERACAO"), campo("TIPO_NATUREZA"), Valor(i, "VALOR_ICMS_ST"));
    const QVariant comSt = campo("OPERACAO_ST_DIEF").isEmpty() ? QVariant() : QVariant(campo("OPERACAO_ST_DIEF").toInt());
    const QVariant semSt =
        campo("OPERACAO_ST_DIEF_SEM").isEmpty() ? QVariant() : QVariant(campo("OPERACAO_ST_DIEF_SEM").toInt());
    if (campo("TIPO_NATUREZA") != QLatin1String("EI")) {
        const QVariant dief = tributositem::OperacaoDief(comSt, semSt, Valor(i, "VALOR_ICMS_ST"),
                                                         Valor(i, "VALOR_ICMS_ST_RETIDO"));
        if (dief.isValid())
            F(i, "OPERACAO_ST_DIEF").SetValue(dief);
        else
            F(i, "OPERACAO_ST_DIEF").Clear();
    }
    // credit base and type
    Q_BaseCreditoCFOP->Close();
    Q_BaseCreditoCFOP->ParamByName(QStringLiteral("codigo_natureza_operacao")).SetValue(cfop);
    Q_BaseCreditoCFOP->Open();
    // Both the credit base and the credit type must be set up for the CFOP. If either is missing
    // the four columns are emptied, so no credit of the previous CFOP stays behind, and the exit
    // is stopped.
    const bool semCredito = Q_BaseCreditoCFOP->IsEmpty() || F(Q_BaseCreditoCFOP, "CODIGO_BASE_CREDITO").IsNull() ||
                            F(Q_BaseCreditoCFOP, "CODIGO_TIPO_CREDITO").IsNull();
    if (semCredito) {
        for (const char *c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                              "DESCRICAO_TIPO_CREDITO"})
            F(i, c).Clear();
        MessageDlg(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                  "Natureza de Operação, para o CFOP ") +
                       regrasfiscais::TextoNatureza(Valor(i, "CODIGO_NATUREZA_OPERACAO")) +
                       QStringLiteral("! Por favor, verifique!"),
                   mtError, {mbOK});
        Foca(DBEdit22);
        data::Abort();
    }
    // A new CFOP brings its own credit base and type. With the same CFOP just an empty code is
    // filled in, so a choice the user made by hand survives passing through the edit.
    const bool outro = Texto(i, "CODIGO_NATUREZA_OPERACAO") != Cfop_Old;
    if (outro || F(i, "CODIGO_BASE_CREDITO").IsNull()) {
        F(i, "CODIGO_BASE_CREDITO").SetValue(F(Q_BaseCreditoCFOP, "CODIGO_BASE_CREDITO").Value());
        F(i, "DESCRICAO_BASE_CREDITO").SetValue(F(Q_BaseCreditoCFOP, "DESCRICAO_BASE_CREDITO").Value());
    }
    if (outro || F(i, "CODIGO_TIPO_CREDITO").IsNull()) {
        F(i, "CODIGO_TIPO_CREDITO").SetValue(F(Q_BaseCreditoCFOP, "CODIGO_TIPO_CREDITO").Value());
        F(i, "DESCRICAO_TIPO_CREDITO").SetValue(F(Q_BaseCreditoCFOP, "DESCRICAO_TIPO_CREDITO").Value());
    }
}

void TF_NotasEntradaDetalheItem::DBEdit23Exit(TObject *) {
    data::TQuery *i = Item();
    if (DBEdit23->Text().trimmed().isEmpty()) {
        if (EmEdicao()) F(i, "DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        return;
    }
    sit_trib_New = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    // Has to be settled here: VerificaSituacao makes the new code the old one, and the steps after
    // it still depend on the answer.
    const bool mudou = sit_trib_New != sit_trib_Old;
    if (mudou) ReiniciaLiberacao(chkLiberadoICMS);
    // The release was withdrawn first, so the check sees the box cleared for a new code. A refused
    // code brings its page to the front, gets the focus back and stops the exit.
    if (!regrasfiscais::VerificaCSTICMSEntrada(sit_trib_New, false, DBEdit18, Nota->vnotaTransferenciaICMS, DBEdit5,
                                               chkLiberadoICMS, QString(), Nota->V_PossuiRegimeEspecial)) {
        PageControl2->SetActivePage(TabSheet3);
        Foca(DBEdit23);
        data::Abort();
    }
    if (!EmEdicao()) i->Edit();
    F(i, "DESCRICAO_SITUACAO_TRIBUTARIA")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, sit_trib_New));
    const QVariant tipo = BuscaCampo(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA"),
                                     QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                     QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, sit_trib_New);
    // An unknown type becomes -1, which differs from 1 and so leaves the highlighted ICMS open for
    // typing. It is set before the recalculation, as AtualizaIcmsDestacado tests it during that
    // run.
    V_CodigoTipoTributacao = tipo.isValid() && !tipo.isNull() ? tipo.toInt() : -1;
    HabilitaDesoneracao();
    tributacaoitem::Flags f;
    // The ICMS base is redone for a new code and kept otherwise, while the value depends on its
    // release box.
    f.atualizaBase = mudou;
    f.atualizaValorImposto = !chkLiberadoICMS->Checked();
    VerificaSituacao(f);
    Valor_Unitario(nullptr);
    if (DBEdit18->CanFocus()) Foca(DBEdit18);
    if (mudou) F(i, "VALOR_ICMS_DESTACADO_NFE").SetAsCurrency(Currency());
    if (HabilitaIcmsDestacado) HabilitaIcmsDestacado();
    // A second pass is needed because the highlighted ICMS was changed after the first one, and
    // under this header setting the PIS and COFINS bases depend on it.
    if (mudou && Inteiro(Cabecalho(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1) {
        tributacaoitem::Flags g;
        g.atualizaBasePisCofins = true;
        g.atualizaValorPis = !chkLiberadoPIS->Checked();
        g.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
        VerificaSituacao(g);
    }
    // Last, since the relief uses the reduction and deferral types that VerificaSituacao has just
    // stored.
    if (mudou) CalculaValorDesoneracao();
}

void TF_NotasEntradaDetalheItem::DBEdit38Exit(TObject *) {
    data::TQuery *i = Item();
    sitTribIPINew = Texto(i, "SITUACAO_TRIBUTARIA_IPI");
    // A blank IPI code stops the exit with data::Abort, unlike a blank ICMS code, whose exit
    // simply returns.
    if (DBEdit38->Text().trimmed().isEmpty()) {
        if (EmEdicao()) F(i, "DESCRICAO_SITUACAO_IPI").Clear();
        data::Abort();
    }
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    // Withdrawn before the check below, which receives the box and sets the edits according to it.
    if (mudou) ReiniciaLiberacao(chkLiberadoIPI);
    if (!regrasfiscais::VerificaCSTIPIEntrada(sitTribIPINew, false, DBEdit21, DBEdit48, chkLiberadoIPI)) {
        PageControl2->SetActivePage(TabSheet5);
        Foca(DBEdit38);
        data::Abort();
    }
    if (!EmEdicao()) i->Edit();
    F(i, "DESCRICAO_SITUACAO_IPI")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_IPI"), {}, sitTribIPINew));
    tributacaoitem::Flags f;
    f.atualizaValorIpi = !chkLiberadoIPI->Checked();
    // The same code keeps a base typed by hand; a new one has it calculated again.
    f.atualizaBaseIpi = mudou;
    VerificaSituacao(f);
}

void TF_NotasEntradaDetalheItem::DBEdit51Exit(TObject *) {
    data::TQuery *i = Item();
    if (DBEdit51->Text().trimmed().isEmpty()) {
        if (EmEdicao()) F(i, "DESCRICAO_SITUACAO_PIS_COFINS").Clear();
        data::Abort();
    }
    sit_trib_pis_cofins_new = Texto(i, "SITUACAO_TRIBUTARIA_PIS");
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    // One code governs both taxes, so both releases are withdrawn together.
    if (mudou) {
        ReiniciaLiberacao(chkLiberadoPIS);
        ReiniciaLiberacao(chkLiberadoCOFINS);
    }
    if (!regrasfiscais::VerificaCSTPisCofinsEntrada(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56, DBEdit54,
                                                    DBEdit57, chkLiberadoPIS, chkLiberadoCOFINS)) {
        PageControl2->SetActivePage(TabSheet6);
        Foca(DBEdit51);
        data::Abort();
    }
    if (!EmEdicao()) i->Edit();
    F(i, "DESCRICAO_SITUACAO_PIS_COFINS")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral("OPERACAO = 'E'"),
                             sit_trib_pis_cofins_new));
    // A function and not a variable because the boxes are read at each call; it is used before and
    // after the proposed rates are applied.
    auto flags = [&] {
        tributacaoitem::Flags f;
        f.atualizaBasePisCofins = mudou;
        f.atualizaValorPis = !chkLiberadoPIS->Checked();
        f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
        return f;
    };
    VerificaSituacao(flags());
    // The rates are proposed from the code, the NCM, the supplier, the CFOP and the company.
    // Without a proposal the rates, the credit boxes and the deduction flags stay as they are.
    const auto p = tributositem::PropoeAliquotasPisCofins(
        sit_trib_pis_cofins_new, Texto(i, "NCM"), F(Cabecalho(), "CODIGO_FORNECEDOR").AsLargeInt(),
        Valor(i, "CODIGO_NATUREZA_OPERACAO"), F(Cabecalho(), "CODIGO_EMPRESA").AsLargeInt());
    if (!p) return;
    for (TDBCheckBox *b : {cbPis, cbCofins}) {
        if (b->Checked() != p->creditaCusto) b->SetChecked(p->creditaCusto);
        b->SetEnabled(false);
    }
    // A proposal that comes from the class carries no exception of its own, so the item's
    // deduction flags are kept.
    if (!p->daClasse) {
        F(i, "POSSUI_EXCECAO_BASE_PIS_COFINS").SetValue(p->possuiExcecao);
        F(i, "DEDUZ_ICMS_BASE_PIS").SetValue(p->deduzIcmsPis);
        F(i, "DEDUZ_ICMS_BASE_COFINS").SetValue(p->deduzIcmsCofins);
        F(i, "DEDUZ_FECP_BASE_PIS").SetValue(p->deduzFecpPis);
        F(i, "DEDUZ_FECP_BASE_COFINS").SetValue(p->deduzFecpCofins);
    }
    // The proposed rates replace the item's for a new code, which leaves rates typed by hand alone
    // when the code is the same. The taxes are then recalculated, as the first pass used the
    // earlier rates.
    if (mudou) {
        F(i, "ALIQUOTA_PERCENTUAL_PIS").SetAsCurrency(p->aliquotaPis);
        F(i, "ALIQUOTA_PERCENTUAL_COFINS").SetAsCurrency(p->aliquotaCofins);
        VerificaSituacao(flags());
    }
}

// Accepts a blank base; a filled one must be linked to the item's CFOP, or the focus returns and
// the exit is stopped.
void TF_NotasEntradaDetalheItem::DBEdit49Exit(TObject *) {
    if (DBEdit49->Text().trimmed().isEmpty()) return;
    if (!regrasfiscais::VerificaBaseCreditoCFOP(DBText14, Valor(Item(), "CODIGO_NATUREZA_OPERACAO"),
                                                F(Item(), "CODIGO_BASE_CREDITO").AsLargeInt())) {
        Foca(DBEdit49);
        data::Abort();
    }
}

// A null type clears its description and is accepted. A filled one is checked against the CFOP, as
// the credit base is.
void TF_NotasEntradaDetalheItem::DBEdit50Exit(TObject *) {
    data::TQuery *i = Item();
    if (F(i, "CODIGO_TIPO_CREDITO").IsNull()) {
        if (EmEdicao()) F(i, "DESCRICAO_TIPO_CREDITO").Clear();
        return;
    }
    if (!regrasfiscais::VerificaTipoCreditoCFOP(DBText15, Valor(i, "CODIGO_NATUREZA_OPERACAO"),
                                                F(i, "CODIGO_TIPO_CREDITO").AsLargeInt()))
        data::Abort();
}

// ---------------------------------------------------------------- rate difference and DIFAL

void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquotaItem() {
    // Both rates are passed as optional values, so the rule can tell a rate that was not given
    // from a rate of 0.
    if (!EmEdicao()) return;
    F(Item(), "DIFERENCIAL_ALIQUOTA")
        .SetAsCurrency(regrasfiscais::CalculaDiferencialAliquota(Opcional(Item(), "ALIQUOTA_ICMS_INTERNO"),
                                                                 Opcional(Item(), "ALIQUOTA_ESTADO_ORIGEM")));
}

void TF_NotasEntradaDetalheItem::RecalculaDiferencialAliquota() {
    // The rule lookup needs material, fiscal classification, CFOP and ICMS code. While one of them
    // is blank, as on an item still being filled in, the stored difference is left alone.
    if (!EmEdicao()) return;
    for (const char *c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                          "CODIGO_SITUACAO_TRIBUTARIA"})
        if (Texto(Item(), c).trimmed().isEmpty()) return;
    if (AtualizaDiferencialAliquota) AtualizaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::DBEdit37Exit(TObject *) {
    aliq_icms_interno_new = Valor(Item(), "ALIQUOTA_ICMS_INTERNO");
    // Passing through without a change must not recalculate; otherwise the difference is stored
    // first and its value and base follow, as for the origin rate.
    if (!MudouTributo(DBEdit37)) return;
    CalculaDiferencialAliquotaItem();
    RecalculaDiferencialAliquota();
}

// Recalculates on each exit without a change test, as this edit keeps no old value. A released
// base is taken as typed, otherwise the calculated one replaces it.
void TF_NotasEntradaDetalheItem::DBEditbasedifExit(TObject *) {
    CalculaDiferencialAliquotaItem();
    RecalculaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::chkliberadifaliqClick(TObject *) {
    if (!EmEdicao()) return;
    F(Item(), "LIBERA_BASE_DIF_ALIQUOTA").SetValue(chkliberadifaliq->Checked() ? 1 : 0);
    // Unticking brings back the calculated base at once, since the amount typed under the release
    // no longer counts.
    if (!chkliberadifaliq->Checked() && DBEditbasedif->CanFocus() && AtualizaDiferencialAliquota)
        AtualizaDiferencialAliquota();
    // The closed look comes first and the rule routine after it, so that a ticked box can still
    // change the edit's state.
    DBEditbasedif->SetColor(clBtnFace);
    regrasfiscais::HabilitaCampoLiberado(DBEditbasedif, chkliberadifaliq);
}

void TF_NotasEntradaDetalheItem::btnCalculoDifalClick(TObject *) {
    // Any of the three results above zero counts as already calculated, and replacing them needs a
    // yes. The first calculation runs without a question.
    data::TQuery *i = Item();
    const bool calculado = Valor(i, "DIFAL_VALOR_ICMS_INICIO") > Currency() ||
                           Valor(i, "DIFAL_VALOR_ICMS_DESTINO") > Currency() ||
                           Valor(i, "DIFAL_VALOR_COMBATE_POBREZA") > Currency();
    if (!calculado ||
        MessageDlg(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                   mtConfirmation, {mbYes, mbNo}) == mrYes)
        CalculaDifalPartilha();
    // Runs even after a "no", so the PIS and COFINS bases match the amounts that stand on the
    // DIFAL page.
    if (Inteiro(Cabecalho(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1 &&
        Valor(i, "VALOR_ICMS_DESTACADO_NFE") > Currency()) {
        tributacaoitem::Flags f;
        f.atualizaBasePisCofins = true;
        f.atualizaValorPis = !chkLiberadoPIS->Checked();
        f.atualizaValorCofins = !chkLiberadoCOFINS->Checked();
        VerificaSituacao(f);
    }
}

void TF_NotasEntradaDetalheItem::CalculaDifalPartilha() {
    // Loads the DIFAL columns into a structure, calculates, and writes the results with the form
    // used. Unlike the recalculations that go through Poe, it writes whether or not the amounts
    // changed.
    data::TQuery *i = Item();
    if (!EmEdicao()) i->Edit();
    // the stored form where the header asks for an occurrence report, else the rules'
    const QString forma =
        Inteiro(Nota->MainTable ? Nota->MainTable : Cabecalho(), "SOLICITAR_BOLETIM_OCORRENCIA") == 1
            ? Texto(i, "FORMA_CALCULO_DIFAL")
            : FormaCalculoDifal();
    tributositem::Difal d;
    d.forma = forma;
    d.baseIcms = Valor(i, "BASE_CALCULO_ICMS");
    d.valorMercadoria = Valor(i, "VALOR_MERCADORIA");
    d.aliquotaDestino = Valor(i, "DIFAL_ALIQUOTA_ICMS_DESTINO");
    d.aliquotaInterestadual = Valor(i, "DIFAL_ALIQUOTA_INTERESTADUAL");
    d.reducaoDestino = Valor(i, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
    // Share and poverty percentage keep null apart from 0 on the way in.
    d.partilha = Opcional(i, "DIFAL_PERCENTUAL_PARTILHA");
    d.pobreza = Opcional(i, "DIFAL_PERCENTUAL_POBREZA");
    d.baseDestino = Valor(i, "DIFAL_BASE_ICMS_DESTINO");
    d.valorInicio = Valor(i, "DIFAL_VALOR_ICMS_INICIO");
    d.valorDestino = Valor(i, "DIFAL_VALOR_ICMS_DESTINO");
    d.valorPobreza = Valor(i, "DIFAL_VALOR_COMBATE_POBREZA");
    // The base is calculated first and the value then from that base; the last two arguments, 0
    // and an empty amount, say that no base was released. Passing the rules in as a function lets
    // the shared arithmetic work without knowing them.
    tributositem::CalculaDifalPartilha(d, [](const QString &f, Currency base, Currency dif, Currency ri, Currency rd) {
        const Currency bp = regrasfiscais::CalculaBaseDifal(f, base, dif, ri, rd, 0, Currency());
        return std::pair{bp, regrasfiscais::CalculaValorDifal(f, base, dif, ri, rd, bp)};
    });
    // Both optionals are dereferenced without a test, so the calculation has to leave them set,
    // also for an item where they were null.
    F(i, "DIFAL_PERCENTUAL_PARTILHA").SetAsCurrency(*d.partilha);
    F(i, "DIFAL_PERCENTUAL_POBREZA").SetAsCurrency(*d.pobreza);
    F(i, "DIFAL_BASE_ICMS_DESTINO").SetAsCurrency(d.baseDestino);
    F(i, "DIFAL_VALOR_ICMS_INICIO").SetAsCurrency(d.valorInicio);
    F(i, "DIFAL_VALOR_ICMS_DESTINO").SetAsCurrency(d.valorDestino);
    F(i, "DIFAL_VALOR_COMBATE_POBREZA").SetAsCurrency(d.valorPobreza);
    F(i, "FORMA_CALCULO_DIFAL").SetAsString(forma);
}

// ---------------------------------------------------------------- relief

void TF_NotasEntradaDetalheItem::CalculaValorDesoneracao() {
    // Gathers what the relief depends on from the header, the company and the item, calculates,
    // and stores value, reason, adjustment code and release flag. It puts the item into edit if it
    // was not.
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    if (!EmEdicao()) i->Edit();
    tributositem::CabecalhoDesoneracao c;
    c.metodo = LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    c.suframa = Texto(n, "SUFRAMA");
    c.validadeSuframa = F(n, "DATA_VALIDADE_SUFRAMA").AsDateTime().date();
    c.dataEntrada = F(n, "DATA_ENTRADA").AsDateTime().date();
    c.orgaoPublico = Inteiro(n, "ORGAO_PUBLICO") == 1;
    c.exigeBeneficio = Inteiro(n, "EXIGE_BENEFICIO_FISCAL_ICMS") == 1;
    const QString codigo = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    // A question of existence: a row for this company and ICMS code is enough, whatever it
    // contains.
    c.empresaPossuiBeneficio =
        Primeiro(QStringLiteral("SELECT 1 AS R FROM VORNA_FIS.EMPRESA_BENEFICIO_ICMS WHERE CODIGO_EMPRESA ="
                                " CAST(:EMPRESA AS numeric) AND CODIGO_SITUACAO_TRIBUTARIA = CAST(:CODIGO AS varchar)"),
                 {{"EMPRESA", F(n, "CODIGO_EMPRESA").Value()}, {"CODIGO", codigo}})
            .isValid();
    // Takes the adjustment set for the invoice's category in the company's state. If several
    // qualify the lowest ID_CATEGORIA_AJUSTES_EFD wins, so the choice is stable; none leaves an
    // empty text.
    const QVariant ajuste = Primeiro(
        QStringLiteral("SELECT A.CODIGO_AJUSTE AS R FROM VORNA_MAT.CATEGORIA_AJUSTES_EFD A JOIN VORNA_FIS.EMPRESA E"
                       " ON E.UF = A.UF WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) AND A.FINALIDADE = 'ID'"
                       " AND A.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:CATEGORIA AS numeric)"
                       " ORDER BY A.ID_CATEGORIA_AJUSTES_EFD LIMIT 1"),
        {{"EMPRESA", F(n, "CODIGO_EMPRESA").Value()}, {"CATEGORIA", F(n, "SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    c.ajusteCategoria = ajuste.isValid() && !ajuste.isNull() ? ajuste.toString() : QString();
    tributositem::Desoneracao d;
    d.aliquota = Valor(i, "ALIQUOTA_DESONERACAO");
    d.baseIcms = Valor(i, "BASE_CALCULO_ICMS");
    d.valorMercadoria = Valor(i, "VALOR_MERCADORIA");
    d.reducaoIcms = Valor(i, "REDUCAO_ICMS");
    d.possuiResolucao = Inteiro(i, "POSSUI_RESOLUCAO_ICMS_SEFAZ");
    // These three types come from members, set by the ICMS code's exit and by VerificaSituacao,
    // and must belong to the code now on the row.
    d.tipoTributacao = V_CodigoTipoTributacao;
    d.diferimento = V_Diferimento;
    d.tipoReducao = V_CodigoTipoReducao;
    d.valor = Valor(i, "VALOR_DESONERACAO");
    // A missing reason stays unset, so the calculation can tell it from reason 0.
    if (!F(i, "MOTIVO_DESONERACAO_ICMS").IsNull()) d.motivo = F(i, "MOTIVO_DESONERACAO_ICMS").AsInteger();
    d.codigoAjuste = Texto(i, "COD_AJUSTE_ICMS_DESONERADO");
    d.liberaValor = Inteiro(i, "LIBERA_VALOR_DESONERACAO");
    tributositem::CalculaValorDesoneracao(d, c);
    F(i, "LIBERA_VALOR_DESONERACAO").SetValue(d.liberaValor);
    F(i, "VALOR_DESONERACAO").SetAsCurrency(d.valor);
    // Reason and adjustment code go back as null when the calculation leaves them empty, which
    // removes those of an earlier relief.
    if (d.motivo)
        F(i, "MOTIVO_DESONERACAO_ICMS").SetValue(*d.motivo);
    else
        F(i, "MOTIVO_DESONERACAO_ICMS").Clear();
    if (d.codigoAjuste.isEmpty())
        F(i, "COD_AJUSTE_ICMS_DESONERADO").Clear();
    else
        F(i, "COD_AJUSTE_ICMS_DESONERADO").SetAsString(d.codigoAjuste);
}

void TF_NotasEntradaDetalheItem::HabilitaDesoneracao() {
    data::TQuery *i = Item();
    // Taken from the invoice list's table when there is one and from the editor's header
    // otherwise, as in CalculaDifalPartilha.
    const bool boletim = Inteiro(Nota->MainTable ? Nota->MainTable : Cabecalho(), "SOLICITAR_BOLETIM_OCORRENCIA") == 1;
    const bool motivo = !Texto(i, "MOTIVO_DESONERACAO_ICMS").isEmpty();
    const bool regime = Nota->V_PossuiRegimeEspecial == 1;
    bool aliquota, valor;
    // With the occurrence report and either a stored reason or a required benefit, the rate is
    // open and the value follows its release box. In the other cases both depend on the company's
    // special regime: open with it, closed without it.
    if (boletim && (motivo || Inteiro(Cabecalho(), "EXIGE_BENEFICIO_FISCAL_ICMS") == 1)) {
        aliquota = true;
        valor = chkLiberadaValorDesoneracao->Checked();
    } else {
        aliquota = valor = regime;
    }
    DBEdit25->SetEnabled(aliquota);
    DBEdit26->SetEnabled(valor);
    DBEdit25->SetColor(aliquota ? clWindow : clMenu);
    DBEdit26->SetColor(valor ? clWindow : clMenu);
    // With no report, no reason and no special regime the item has no relief, so amounts left from
    // an earlier state are set to zero. A stored reason alone is enough to keep them.
    if (!boletim && !motivo && !regime && EmEdicao()) {
        Poe(i, "ALIQUOTA_DESONERACAO", Currency());
        Poe(i, "VALOR_DESONERACAO", Currency());
    }
}

// ---------------------------------------------------------------- IVA

void TF_NotasEntradaDetalheItem::DBEditRubroExit(TObject *) {
    data::TQuery *i = Item();
    const QString codigo = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    // The IVA page has no release box, hence the null in its place. A refused code returns to this
    // page and stops the exit.
    if (!regrasfiscais::VerificaCSTICMSEntrada(codigo, false, DBEditAliquotaIVA, Nota->vnotaTransferenciaICMS,
                                               DBEditImpostoIVA, nullptr, QString(), Nota->V_PossuiRegimeEspecial)) {
        PageControl2->SetActivePage(TabIVA);
        Foca(DBEditRubro);
        data::Abort();
    }
    if (!codigo.trimmed().isEmpty()) {
        if (!EmEdicao()) i->Edit();
        F(i, "DESCRICAO_SITUACAO_TRIBUTARIA")
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, codigo));
    }
    if (DBEditRubro->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe uma situação tributária válida"), mtError, {mbOK});
        Foca(DBEditRubro);
    }
    sit_trib_New = codigo;
    tributacaoitem::Flags f;
    // Compared before VerificaSituacao, which makes the new code the old one. The first code given
    // to an item is not a change, so the base and value it already has are kept.
    if (!sit_trib_Old.isEmpty() && sit_trib_Old != sit_trib_New) f.atualizaValorImposto = f.atualizaBase = true;
    VerificaSituacao(f);
    Valor_Unitario(nullptr);
}

void TF_NotasEntradaDetalheItem::DBEditAliquotaIVAExit(TObject *) {
    Valor_Unitario(nullptr);
    aliq_New = Valor(Item(), "ICMS");
    tributacaoitem::Flags f;
    // A new rate redoes both base and value, as this page has no box to protect either; an
    // unchanged rate asks for neither.
    if (MudouTributo(DBEditAliquotaIVA)) f.atualizaValorImposto = f.atualizaBase = true;
    VerificaSituacao(f);
}

void TF_NotasEntradaDetalheItem::DBEditBaseIVAExit(TObject *) {
    Valor_Unitario(nullptr);
    base_New = Valor(Item(), "BASE_CALCULO_ICMS");
    tributacaoitem::Flags f;
    // The base was just typed, so it is not asked for again and only the value follows it.
    if (MudouTributo(DBEditBaseIVA)) f.atualizaValorImposto = true;
    VerificaSituacao(f);
}
