/*
 * Edits one tax row of the invoice's grid, Q_Grid_Tributacao, and supplies the field helpers that
 * the other-taxes form is built with as well. The form starts nearly closed: the constructor locks
 * the groups and the numeric fields and leaves only the remarks open, and later events open or
 * close fields according to the row. Choosing IPI consults the RECUPERA_IPI setting to decide
 * whether a rate and an amount may be entered. Leaving the rate recomputes the amount.
 */
#include "incoming/U_NotasEntradaDetalheTributacao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/TributacaoItemEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"

using namespace ui;
using data::Currency;

// State and background change together, so a locked field looks locked. Calling SetEnabled alone
// on such a field would leave the colour of its former state.
void notasentrada::HabilitaCampo(TWinControl *c, bool habilita) {
    c->SetEnabled(habilita);
    c->SetColor(habilita ? clWindow : clMenu);
}

// x and y place the edit; the label goes 15 pixels above it, so an edit at y 105 has its label at
// 90 and a caller must leave that room. An empty rotulo makes no label. The label is named from
// the edit's own name, which therefore has to be unique within the form.
TDBEdit *notasentrada::CampoRotulado(TComponent *dono, TWinControl *pai, const char *nome, const QString &rotulo,
                                     const char *campo, data::TDataSource *ds, int x, int y, int w) {
    auto *e = Make<TDBEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 21);
    if (!rotulo.isEmpty()) {
        auto *l = Make<TLabel>(dono, QStringLiteral("Lbl") + QString::fromLatin1(nome), pai);
        l->SetCaption(rotulo);
        l->SetBounds(x, y - 15, w + 40, 13);
    }
    return e;
}

namespace {

// itens and valores are paired by position, so both lists need the same length and order: the
// first item stores the first value. The group starts disabled, and whoever wants it usable must
// enable it.
TDBRadioGroup *Grupo(TComponent *dono, TWinControl *pai, const char *nome, const QString &rotulo, const char *campo,
                     data::TDataSource *ds, const QStringList &itens, const QStringList &valores) {
    auto *g = Make<TDBRadioGroup>(dono, QString::fromLatin1(nome), pai);
    g->SetCaption(rotulo);
    g->SetDataSource(ds);
    g->SetDataField(QString::fromLatin1(campo));
    for (const QString &i : itens) g->Items()->Add(i);
    for (const QString &v : valores) g->Values()->Add(v);
    g->SetEnabled(false);
    return g;
}

} // namespace

TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(TComponent *AOwner, TF_NotasEntradaDetalhe *Nota)
    : TF_DetailGrid5(AOwner), Nota(Nota) {
    SetName(QStringLiteral("F_NotasEntradaDetalheTributacao"));
    SetCaption(QStringLiteral("Nota Entrada Tributacão  Detalhes"));
    SetBounds(0, 0, 560, 330);
    data::TDataSource *ds = Nota->ds_grid_tributacao;
    PnlTributacao = Make<TPanel>(this, QStringLiteral("PnlTributacao"), this);
    PnlTributacao->SetBounds(0, 37, 560, 250);
    PnlTributacao->SetAlign(alTop);
    cx = Grupo(this, PnlTributacao, "cx", QStringLiteral("Tipo"), "CODIGO_TIPO_TRIBUTACAO", ds,
               {QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"),
                QStringLiteral("Difirença"), QStringLiteral("Substituição Tributária")},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    cx->SetBounds(8, 8, 200, 130);
    // The stored codes are not the positions: ISS is the fifth item but stores 11.
    // cxDBRadioGroup1Click therefore compares the value, not the index.
    cxDBRadioGroup1 = Grupo(this, PnlTributacao, "cxDBRadioGroup1", QStringLiteral("Tipo Imposto"), "CODIGO_TIPO_IMPOSTO",
                            ds,
                            {QStringLiteral("ICMS"), QStringLiteral("IPI"), QStringLiteral("PIS"), QStringLiteral("COFINS"),
                             QStringLiteral("ISS")},
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("11")});
    cxDBRadioGroup1->SetColumns(3);
    cxDBRadioGroup1->SetBounds(220, 8, 320, 70);
    DBEdit6 = notasentrada::CampoRotulado(this, PnlTributacao, "DBEdit6", QStringLiteral("Base Cálculo"), "BASE_CALCULO", ds, 220, 105, 110);
    DBEdit7 = notasentrada::CampoRotulado(this, PnlTributacao, "DBEdit7", QStringLiteral("Alíquota %"), "ALIQUOTA", ds, 340, 105, 70);
    DBEdit8 = notasentrada::CampoRotulado(this, PnlTributacao, "DBEdit8", QStringLiteral("Valor Imposto"), "IMPOSTO_CREDITADO", ds, 420, 105,
                    110);
    DBEdit5 = notasentrada::CampoRotulado(this, PnlTributacao, "DBEdit5", QStringLiteral("Alíquota Correspondente %"),
                    "ALIQUOTA_ICMS_CORRESP", ds, 220, 150, 110);
    DBEdit9 = notasentrada::CampoRotulado(this, PnlTributacao, "DBEdit9", QStringLiteral("Observações"), "OBSERVACOES", ds, 8, 200, 530);
    // DBEdit9 is left out, so the remarks stay open and FormShow still finds a field to start on.
    for (TDBEdit *e : {DBEdit6, DBEdit7, DBEdit8, DBEdit5}) notasentrada::HabilitaCampo(e, false);
    cxDBRadioGroup1->OnClick = [this](TObject *s) { cxDBRadioGroup1Click(s); };
    cx->OnClick = [this](TObject *s) { cxClick(s); };
    // The amount is recomputed on leaving the rate, so a new base counts once the rate is next
    // left.
    DBEdit7->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
}

void TF_NotasEntradaDetalheTributacao::FormShow(TObject *Sender) {
    // The first enabled field in this order takes the focus. With the numeric fields still locked
    // by the constructor, that is the remarks field.
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit6, DBEdit7, DBEdit8, DBEdit5, DBEdit9})
        if (c->Enabled()) {
            FirstTabField = c;
            break;
        }
    TF_DetailGrid5::FormShow(Sender);
    // a customer return's tax rows take remarks only
    if (nota_devolucao == 1 && MainTable && MainTable->State() == data::TDataSetState::dsEdit) {
        cx->SetEnabled(false);
        cxDBRadioGroup1->SetEnabled(false);
        for (TDBEdit *e : {DBEdit6, DBEdit7, DBEdit5, DBEdit8}) notasentrada::HabilitaCampo(e, false);
        DBEdit9->SetEnabled(true);
    }
}

// The constructor locks the tax kind; a new row needs one, so the group is opened once the base
// has started the row.
void TF_NotasEntradaDetalheTributacao::B_NovoClick(TObject *Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    cxDBRadioGroup1->SetEnabled(true);
}

void TF_NotasEntradaDetalheTributacao::cxDBRadioGroup1Click(TObject *) {
    if (cxDBRadioGroup1->Value() != QLatin1String("2")) return;   // IPI only
    data::TDataSet *t = Nota->Q_Grid_Tributacao;
    // With the setting at 0, or not convertible to a number, IPI is not recovered: rate and amount
    // are locked and set to zero, so figures entered under another kind do not remain. The dataset
    // is put into edit state first because fields cannot be written in browse state.
    if (LeConfiguracao(QStringLiteral("RECUPERA_IPI")).toInt() == 0) {
        for (TDBEdit *e : {DBEdit7, DBEdit8}) notasentrada::HabilitaCampo(e, false);
        if (!basecomum::EmEdicao(t)) t->Edit();
        t->FieldByName(QStringLiteral("ALIQUOTA")).SetValue(0);
        t->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).SetValue(0);
        return;
    }
    const QString tipo = cx->Value();
    // Types 2, 3 and 4 (Isentas, Outras, Difirença) leave the fields as they stand. Tributado (1)
    // and Substituição Tributária (5) open the rate and the amount and lock the corresponding ICMS
    // rate.
    if (tipo != QLatin1String("2") && tipo != QLatin1String("3") && tipo != QLatin1String("4")) {
        for (TDBEdit *e : {DBEdit7, DBEdit8}) notasentrada::HabilitaCampo(e, true);
        notasentrada::HabilitaCampo(DBEdit5, false);
    }
}

// Works only on a row already being edited, and a blank base or rate counts as zero. Base 33.30 at
// 1.50 gives 0.4995 here, where ValorOutroImposto would store 0.50, so the two calculations are
// not interchangeable.
void TF_NotasEntradaDetalheTributacao::DBEdit7Exit(TObject *) {
    data::TDataSet *t = Nota->Q_Grid_Tributacao;
    if (!t->Active() || !basecomum::EmEdicao(t)) return;
    auto valor = [t](const char *c) {
        data::TField &f = t->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? Currency() : f.AsCurrency();
    };
    // kept to the fourth place, not rounded to the cent
    t->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .SetAsCurrency(tributacaoitem::Percentual(valor("BASE_CALCULO"), valor("ALIQUOTA")));
}
