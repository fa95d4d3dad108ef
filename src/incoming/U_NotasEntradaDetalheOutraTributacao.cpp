/*
 * Edits one row of the invoice editor's Q_Outra_Tributacao through data-bound controls, so the
 * form keeps no copy of the row and its handlers write straight to that dataset. The nature, tax
 * kind and withholding codes each have a lookup button and an exit handler: the button stores the
 * chosen code and then runs the same exit handler a typed code would meet, which checks it against
 * the database and fills in its description. The tax kind steers the rest of the form, deciding
 * whether the rate is locked, the withholding panel appears and the "Destacado" box is offered.
 * Leaving the base or the rate recomputes the amount.
 */
#include "incoming/U_NotasEntradaDetalheOutraTributacao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"
#include "platform/data/Exato.h"

using namespace ui;
using data::Currency;

// The product is widened to __int128 before multiplying because two 64-bit raw values can overflow
// 64 bits. Base 1,000.00 (raw 10,000,000) at 1.50 (raw 15,000) gives 150,000,000,000, and dividing
// by 100,000,000 leaves 1,500 cents, or 15.00. Base 33.00 at 1.50 comes to 49.5 cents and is
// stored as 0.50.
Currency notasentrada::ValorOutroImposto(Currency base, Currency aliquota) {
    // base (10^-4) x rate (10^-4) / 100 in cents: one exact division
    return Currency::FromCents(qint64(data::exato::Divide(__int128(base.Raw()) * aliquota.Raw(), 100000000,
                                                          data::Arredondamento::MeioAcima)));
}

// Both the lookup and the check in DBEdit6Exit run this one text, so a code offered in the list is
// also accepted when typed. The aliases are part of the contract: DBEdit6Exit locates by "Código
// Retenção" and reads "Descrição", so renaming either here breaks it. A null :tipo matches no row.
QStringList notasentrada::TextoRetencoesPermitidas() {
    return {QStringLiteral("SELECT R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\","),
            QStringLiteral("       R.ID_TIPO_RETENCAO_IRRF"),
            QStringLiteral("  FROM VORNA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"),
            QStringLiteral("  JOIN VORNA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF"),
            QStringLiteral(" WHERE P.CODIGO_TIPO_IMPOSTO = CAST(:tipo AS numeric)"),
            QStringLiteral(" ORDER BY R.CODIGO_RETENCAO")};
}

namespace {

// y is the top of the edit on the same line, not of the text itself: the 17-pixel text starts 3
// pixels lower to sit level with the 21-pixel edit, so y 24 puts it at 27.
TDBText *Texto(TComponent *dono, TWinControl *pai, const char *nome, const char *campo, data::TDataSource *ds, int x,
               int y) {
    auto *t = Make<TDBText>(dono, QString::fromLatin1(nome), pai);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y + 3, 300, 17);
    return t;
}

TSpeedButton *Botao(TComponent *dono, TWinControl *pai, const char *nome, int x, int y) {
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), pai);
    b->SetBounds(x, y, 21, 21);
    return b;
}

data::TField &F(data::TDataSet *d, const char *c) { return d->FieldByName(QString::fromLatin1(c)); }

// Reads null as zero, so a row whose base or rate is still blank yields an amount of 0.00 in
// CalculaValor.
Currency Valor(data::TDataSet *d, const char *c) {
    data::TField &f = F(d, c);
    return f.IsNull() ? Currency() : f.AsCurrency();
}

} // namespace

// Nota is dereferenced at once and kept for as long as the form lives, since Linha and the lookups
// reach the row and the invoice through it; it must not be null and must outlive the form.
TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(TComponent *AOwner,
                                                                             TF_NotasEntradaDetalhe *Nota)
    : TF_DetailGrid2(AOwner), Nota(Nota) {
    SetName(QStringLiteral("F_NotasEntradaDetalheOutraTributacao"));
    SetCaption(QStringLiteral("Detalhes Imposto"));
    SetBounds(0, 0, 560, 330);
    // The New command exists twice, as a button and as a menu item, and both have to be hidden to
    // take it away.
    B_Novo->SetVisible(false);
    Novo1->SetVisible(false);
    data::TDataSource *ds = Nota->DS_Outra_Tributacao;

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 560, 100);
    Panel1->SetAlign(alTop);
    DBEdit5 = notasentrada::CampoRotulado(this, Panel1, "DBEdit5", QStringLiteral("Natureza Operação"), "CODIGO_NATUREZA_OPERACAO", ds, 8,
                    24, 80);
    btnNatureza = Botao(this, Panel1, "btnNatureza", 90, 24);
    DBText1 = Texto(this, Panel1, "DBText1", "DESCRICAO_NATUREZA_OPERACAO", ds, 116, 24);
    DBEdit4 = notasentrada::CampoRotulado(this, Panel1, "DBEdit4", QStringLiteral("Imposto"), "CODIGO_TIPO_IMPOSTO", ds, 8, 70, 80);
    b_imposto = Botao(this, Panel1, "b_imposto", 90, 70);
    DBText3 = Texto(this, Panel1, "DBText3", "NOME_IMPOSTO", ds, 116, 70);

    // The withholding code has a panel of its own, so FormShow and DBEdit4Exit can show or hide
    // the edit, its button and its description in one call. The tops of the three panels follow
    // from their heights: 37 + 100 = 137, then 137 + 50 = 187.
    PanelCodigoRetencao = Make<TPanel>(this, QStringLiteral("PanelCodigoRetencao"), this);
    PanelCodigoRetencao->SetBounds(0, 137, 560, 50);
    PanelCodigoRetencao->SetAlign(alTop);
    DBEdit6 = notasentrada::CampoRotulado(this, PanelCodigoRetencao, "DBEdit6", QStringLiteral("Código Retenção"), "CODIGO_RETENCAO", ds, 8,
                    22, 80);
    b_CodigoRetencao = Botao(this, PanelCodigoRetencao, "b_CodigoRetencao", 90, 22);
    DBText2 = Texto(this, PanelCodigoRetencao, "DBText2", "DESCRICAO_CODIGO_RETENCAO", ds, 116, 22);

    Panel2 = Make<TPanel>(this, QStringLiteral("Panel2"), this);
    Panel2->SetBounds(0, 187, 560, 60);
    Panel2->SetAlign(alTop);
    DBEdit1 = notasentrada::CampoRotulado(this, Panel2, "DBEdit1", QStringLiteral("Base Cálculo"), "BASE_CALCULO", ds, 8, 24, 110);
    DBEdit2 = notasentrada::CampoRotulado(this, Panel2, "DBEdit2", QStringLiteral("Alíquota %"), "ALIQUOTA", ds, 128, 24, 70);
    // The amount can be typed by hand and has no exit handler, but the typed figure lasts only
    // until the base or the rate is next left with the row in edit state, when CalculaValor
    // overwrites it.
    DBEdit3 = notasentrada::CampoRotulado(this, Panel2, "DBEdit3", QStringLiteral("Valor"), "IMPOSTO_CREDITADO", ds, 208, 24, 110);
    AdrockDBCheckBox1 = Make<TDBCheckBox>(this, QStringLiteral("AdrockDBCheckBox1"), Panel2);
    AdrockDBCheckBox1->SetCaption(QStringLiteral("Destacado"));
    AdrockDBCheckBox1->SetDataSource(ds);
    AdrockDBCheckBox1->SetDataField(QStringLiteral("DESTACADO"));
    AdrockDBCheckBox1->SetBounds(330, 26, 100, 17);

    b_imposto->OnClick = [this](TObject *s) { b_impostoClick(s); };
    btnNatureza->OnClick = [this](TObject *s) { btnNaturezaClick(s); };
    b_CodigoRetencao->OnClick = [this](TObject *s) { b_CodigoRetencaoClick(s); };
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](TObject *s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](TObject *s) { DBEdit6Exit(s); };
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    // F3 opens the field's lookup
    const std::pair<TDBEdit *, TSpeedButton *> f3[] = {{DBEdit4, b_imposto}, {DBEdit5, btnNatureza},
                                                       {DBEdit6, b_CodigoRetencao}};
    // The lambda copies the button pointer, because the f3 array is gone once the constructor
    // returns.
    for (const auto &[e, b] : f3)
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            // Testing Enabled keeps the key in step with the mouse: when HabilitaEdicao has
            // switched the button off, F3 opens nothing.
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
}

// Returns the editor's own dataset, positioned on its current row, so a change made here is at
// once a change to the editor's row. Callers must put it in edit or insert state before writing a
// field.
data::TDataSet *TF_NotasEntradaDetalheOutraTributacao::Linha() const {
    return Nota->Q_Outra_Tributacao;
}

// True for a row still being inserted, false when an existing row is being edited.
bool TF_NotasEntradaDetalheOutraTributacao::Inserindo() const {
    return Linha()->State() == data::TDataSetState::dsInsert;
}

// The target may be hidden, as DBEdit6 is with its panel, or disabled in a read-only form; focus
// then stays where it is.
void TF_NotasEntradaDetalheOutraTributacao::Foca(TWinControl *c) {
    if (c->CanFocus()) c->SetFocus();
}

// FirstTabField is set before the base FormShow runs, so the base already finds it. The steps
// after it set the panel, the check box and the enabled state from the columns the row carries.
void TF_NotasEntradaDetalheOutraTributacao::FormShow(TObject *Sender) {
    FirstTabField = DBEdit5;
    TF_DetailGrid2::FormShow(Sender);
    data::TDataSet *t = Linha();
    // the withholding code belongs to the kinds reported in the withholding declaration
    PanelCodigoRetencao->SetVisible(F(t, "INCLUIR_DIRF").AsInteger() == 1);
    // A new row has no tax kind yet, so the box stays hidden until DBEdit4Exit learns whether the
    // kind is withheld at source. That handler also takes a hidden box as the sign that DESTACADO
    // has to start at 0.
    AdrockDBCheckBox1->SetVisible(!Inserindo() && F(t, "RETENCAO_FONTE").AsInteger() == 1);
    HabilitaEdicao(Nota->Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("DESC_ORIGEM")).AsString() !=
                   QLatin1String("DEVOLUCAO"));
    // Must come after HabilitaEdicao, which would switch the rate back on. "F" marks a kind whose
    // rate is fixed by its own record, the same test DBEdit4Exit makes.
    if (!Inserindo() && F(t, "TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == QLatin1String("F"))
        notasentrada::HabilitaCampo(DBEdit2, false);
}

// Walks the components this form owns. TDBEdit is tested first so that those fields go through
// HabilitaCampo and change colour as well as state; the other input controls only change state.
// Panels, labels and TDBText reach the TControl branch but match none of its types, so they are
// left alone. A new kind of input control must be added to that list to become read-only with the
// rest.
void TF_NotasEntradaDetalheOutraTributacao::HabilitaEdicao(bool E) {
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent *c = Components(i);
        if (auto *e = dynamic_cast<TDBEdit *>(c))
            notasentrada::HabilitaCampo(e, E);
        else if (auto *w = dynamic_cast<TControl *>(c)) {
            if (dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TCustomComboBox *>(c) ||
                dynamic_cast<TDBLookupComboBox *>(c) || dynamic_cast<TCustomCheckBox *>(c) ||
                dynamic_cast<TCustomRadioGroup *>(c) || dynamic_cast<TSpeedButton *>(c))
                w->SetEnabled(E);
        } else if (auto *m = dynamic_cast<TMenuItem *>(c))
            m->SetEnabled(E);
    }
    // Has to follow the loop, which may have switched the exit button and menu item off with the
    // others; without it a read-only form could lose its way out.
    B_Sair->SetEnabled(true);
    Sair1->SetEnabled(true);
}

// Offers the kinds tied to the invoice's country and flagged for entry, leaving out 1 to 4 (ICMS,
// IPI, PIS and COFINS in the item tax form). A kind closed to some categories appears only if the
// invoice's category is listed for it; a null PERMITIR_TODAS_CATEGORIAS counts as open to all.
void TF_NotasEntradaDetalheOutraTributacao::b_impostoClick(TObject *) {
    data::TQuery *n = Nota->Lista->Q_Nota_Entrada;
    const QVariant codigo = notasentrada::Pesquisa(
        this,
        {QStringLiteral("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\" FROM VORNA_FIS.TIPO_IMPOSTO T"),
         QStringLiteral("  JOIN VORNA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
         QStringLiteral("  JOIN VORNA_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS"),
         QStringLiteral(" WHERE P.CODIGO_PAIS = CAST(:pais AS numeric) AND T.ENTRADA = 1"),
         QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)"),
         QStringLiteral("   AND (COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM"),
         QStringLiteral("        VORNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C WHERE C.CODIGO_TIPO_IMPOSTO = "
                        "T.CODIGO_TIPO_IMPOSTO"),
         QStringLiteral("        AND C.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:categoria AS numeric)))"),
         QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO")},
        {{QStringLiteral("pais"), Nota->Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).Value},
         {QStringLiteral("categoria"), n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}},
        1, false);
    // A cancelled lookup leaves the row as it was, without even putting it into edit state.
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!basecomum::EmEdicao(Linha())) Linha()->Edit();
    F(Linha(), "CODIGO_TIPO_IMPOSTO").SetValue(codigo);
    // Setting the field from code does not raise the edit's exit event, so the handler is called
    // by hand to check the kind and fill the columns that depend on it.
    DBEdit4Exit(DBEdit4);
    Foca(DBEdit4);
}

// One query brings the kind's settings together with LISTADA, the number of entries that allow it
// for the invoice's category. An empty code returns at once, and an unknown one, or one from 1 to
// 4, returns without a message.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit(TObject *) {
    data::TDataSet *t = Linha();
    if (!t->Active() || F(t, "CODIGO_TIPO_IMPOSTO").IsNull()) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT T.DESCRICAO, COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) AS PERMITIR,")
            << QStringLiteral("  T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,")
            << QStringLiteral("  COALESCE(T.INCLUIR_DIRF, 0) AS INCLUIR_DIRF, COALESCE(T.RETENCAO_FONTE, 0) AS RETENCAO_FONTE,")
            << QStringLiteral("  (SELECT COUNT(*) FROM VORNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C")
            << QStringLiteral("    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO")
            << QStringLiteral("      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:categoria AS numeric)) AS LISTADA")
            << QStringLiteral("  FROM VORNA_FIS.TIPO_IMPOSTO T")
            << QStringLiteral(" WHERE T.CODIGO_TIPO_IMPOSTO = CAST(:tipo AS numeric) AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)");
    q.ParamByName(QStringLiteral("tipo")).SetValue(F(t, "CODIGO_TIPO_IMPOSTO").Value());
    q.ParamByName(QStringLiteral("categoria"))
        .SetValue(Nota->Lista->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    q.Open();
    if (q.IsEmpty()) return;   // the check before the row is posted decides
    if (!basecomum::EmEdicao(t)) t->Edit();
    F(t, "NOME_IMPOSTO").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Refused only when both are 0. PERMITIR 0 with LISTADA 1 passes, and so does PERMITIR 1 with
    // LISTADA 0. Abort leaves the handler here, so the settings of a refused kind are not copied
    // to the row.
    if (q.FieldByName(QStringLiteral("PERMITIR")).AsInteger() == 0 && q.FieldByName(QStringLiteral("LISTADA")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique "
                                  "o cadastro de Tipo Imposto!"),
                   mtWarning, {mbOK});
        data::Abort();
    }
    // the kind's own columns, as the row shows them from now on
    const QString tipoAliquota = q.FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).AsString();
    // FormShow reads these same three columns when the row is opened again, so they must be filled
    // whenever the kind changes.
    F(t, "TIPO_ALIQUOTA_IMP_RETENCAO").SetAsString(tipoAliquota);
    F(t, "RETENCAO_FONTE").SetValue(q.FieldByName(QStringLiteral("RETENCAO_FONTE")).Value());
    F(t, "INCLUIR_DIRF").SetValue(q.FieldByName(QStringLiteral("INCLUIR_DIRF")).Value());
    // A fixed rate is taken from the kind and locked, replacing what was typed: a kind fixed at
    // 1.50 puts 1.50 in ALIQUOTA. Other kinds keep the present rate and leave it open. The amount
    // is not touched here; it follows when the base is left.
    if (tipoAliquota == QLatin1String("F")) {
        notasentrada::HabilitaCampo(DBEdit2, false);
        F(t, "ALIQUOTA").SetValue(q.FieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO")).Value());
    } else {
        notasentrada::HabilitaCampo(DBEdit2, true);
    }
    // The panel is shown before the focus call because Foca passes over a hidden control. When the
    // kind needs no withholding code, the code and its description are cleared, or a code chosen
    // for the former kind would stay on the row out of sight.
    if (q.FieldByName(QStringLiteral("INCLUIR_DIRF")).AsInteger() == 1) {
        PanelCodigoRetencao->SetVisible(true);
        Foca(DBEdit6);
    } else {
        PanelCodigoRetencao->SetVisible(false);
        F(t, "CODIGO_RETENCAO").Clear();
        F(t, "DESCRICAO_CODIGO_RETENCAO").Clear();
        Foca(DBEdit1);
    }
    if (q.FieldByName(QStringLiteral("RETENCAO_FONTE")).AsInteger() == 1) {
        // Visibility is tested before the box is shown, because a hidden box means the former kind
        // offered no such choice. An existing row whose box was already visible keeps its tick.
        if (Inserindo() || !AdrockDBCheckBox1->Visible()) F(t, "DESTACADO").SetAsString(QStringLiteral("0"));
        AdrockDBCheckBox1->SetVisible(true);
    } else {
        AdrockDBCheckBox1->SetVisible(false);
    }
}

// The list draws on ITEM_ENTRADA alone. DBEdit5Exit also accepts natures found in the other item
// tables, so those can be typed even though they are not listed here.
void TF_NotasEntradaDetalheOutraTributacao::btnNaturezaClick(TObject *) {
    auto *dlg = new TF_PesquisaGlobal2(this);
    QVariant codigo;
    try {
        // the invoice goes bound at every opening of the lookup (its searches reopen it)
        const QVariant nota = F(Linha(), "SEQUENCIAL_NOTA_ENTRADA").Value();
        // nota is copied into the handler, so every reopening binds the same invoice whatever
        // happens to the row meanwhile.
        dlg->Query->BeforeOpen = [nota](data::TDataSet *d) {
            static_cast<data::TQuery *>(d)->ParamByName(QStringLiteral("nota")).SetValue(nota);
        };
        codigo = dlg->Open(QStringLiteral("SELECT DISTINCT N.CODIGO_NATUREZA_OPERACAO \"Código\", N.DESCRICAO \"Descrição\""
                                          " FROM VORNA_MAT.NATUREZA_OPERACAO N JOIN VORNA_MAT.ITEM_ENTRADA I"
                                          " ON I.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO"
                                          " WHERE I.SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric)"),
                           1, 2, 1, pgWordSearch);
    } catch (...) {
        // The dialog is a plain pointer held by this method, so it is deleted on the failure path
        // too before the exception goes on.
        delete dlg;
        throw;
    }
    delete dlg;
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!basecomum::EmEdicao(Linha())) Linha()->Edit();
    F(Linha(), "CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
    DBEdit5Exit(DBEdit5);
}

// Accepts a nature only if some item of this invoice uses it, looking in four places: the item
// lines, the two VORNA_PEC item tables and the items of a customer return linked to the invoice.
// An invoice whose items all carry 1102 therefore refuses 2102. An empty nature is let through
// unchecked.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit(TObject *) {
    data::TDataSet *t = Linha();
    if (!t->Active() || F(t, "CODIGO_NATUREZA_OPERACAO").AsString().trimmed().isEmpty()) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT N.DESCRICAO FROM VORNA_MAT.NATUREZA_OPERACAO N")
            << QStringLiteral(" WHERE N.CODIGO_NATUREZA_OPERACAO = CAST(:cfop AS numeric) AND (")
            << QStringLiteral("   EXISTS (SELECT 1 FROM VORNA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                              "CAST(:nota AS numeric)")
            << QStringLiteral("             AND I.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)")
            << QStringLiteral("   OR EXISTS (SELECT 1 FROM VORNA_PEC.ITEM_ESPECIE_NOTA E WHERE E.SEQUENCIAL_NOTA_ENTRADA = "
                              "CAST(:nota AS numeric)")
            << QStringLiteral("             AND E.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)")
            << QStringLiteral("   OR EXISTS (SELECT 1 FROM VORNA_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = "
                              "CAST(:nota AS numeric)")
            << QStringLiteral("             AND D.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)")
            << QStringLiteral("   OR EXISTS (SELECT 1 FROM VORNA_VEN.DEVOLUCAO_CLIENTE DC")
            << QStringLiteral("               JOIN VORNA_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = "
                              "DC.ID_DEVOLUCAO_CLIENTE")
            << QStringLiteral("               JOIN VORNA_VEN.DEVOLUCAO_CLIENTE_ITEM DI ON DI.ID_DEVOLUCAO_CLIENTE_NOTA = "
                              "DN.ID_DEVOLUCAO_CLIENTE_NOTA")
            << QStringLiteral("              WHERE DC.SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric)")
            << QStringLiteral("                AND DI.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO))");
    q.ParamByName(QStringLiteral("cfop")).SetValue(F(t, "CODIGO_NATUREZA_OPERACAO").Value());
    // The text names :nota four times, once in each EXISTS, and this single binding by name serves
    // them all.
    q.ParamByName(QStringLiteral("nota")).SetValue(F(t, "SEQUENCIAL_NOTA_ENTRADA").Value());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor "
                                  "verifique!"),
                   mtError, {mbOK});
        // Focus goes back before Abort, since nothing after Abort runs. The refused code stays in
        // the field to be corrected.
        Foca(DBEdit5);
        data::Abort();
    }
    if (!basecomum::EmEdicao(t)) t->Edit();
    F(t, "DESCRICAO_NATUREZA_OPERACAO").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// The list depends on the tax kind already on the row; with none entered it comes up empty.
void TF_NotasEntradaDetalheOutraTributacao::b_CodigoRetencaoClick(TObject *) {
    const QVariant codigo = notasentrada::Pesquisa(this, notasentrada::TextoRetencoesPermitidas(),
                                                   {{QStringLiteral("tipo"), F(Linha(), "CODIGO_TIPO_IMPOSTO").Value()}},
                                                   1, false);
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!basecomum::EmEdicao(Linha())) Linha()->Edit();
    F(Linha(), "CODIGO_RETENCAO").SetValue(codigo);
    DBEdit6Exit(DBEdit6);
    Foca(DBEdit6);
}

// Unlike the exits for nature and tax kind, this one does not let an empty code pass. Empty text,
// "12A", "0" and negative numbers are all turned away before the database is asked.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit6Exit(TObject *) {
    data::TDataSet *t = Linha();
    if (!t->Active()) return;
    const QString codigo = F(t, "CODIGO_RETENCAO").AsString().trimmed();
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    if (codigo.isEmpty() || !numero || valor <= 0) {
        MessageDlg(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."), mtWarning, {mbOK});
        data::Abort();
    }
    data::TQuery q;
    q.SQL() = notasentrada::TextoRetencoesPermitidas();
    q.ParamByName(QStringLiteral("tipo")).SetValue(F(t, "CODIGO_TIPO_IMPOSTO").Value());
    q.Open();
    // Locate also moves the query to the matching row, which is why the description read further
    // down belongs to the typed code.
    if (!q.Locate(QStringLiteral("Código Retenção"), codigo)) {
        MessageDlg(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro "
                                  "de Tipo Imposto!"),
                   mtWarning, {mbOK});
        data::Abort();
    }
    if (!basecomum::EmEdicao(t)) t->Edit();
    F(t, "DESCRICAO_CODIGO_RETENCAO").SetValue(q.FieldByName(QStringLiteral("Descrição")).Value());
}

// Does nothing unless the row is already being edited, so tabbing through a row that is only being
// viewed neither changes it nor puts it into edit state. Base 200.00 at 2.50 stores 5.00.
void TF_NotasEntradaDetalheOutraTributacao::CalculaValor() {
    data::TDataSet *t = Linha();
    if (!t->Active() || !basecomum::EmEdicao(t)) return;
    F(t, "IMPOSTO_CREDITADO")
        .SetAsCurrency(notasentrada::ValorOutroImposto(Valor(t, "BASE_CALCULO"), Valor(t, "ALIQUOTA")));
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit(TObject *) {
    CalculaValor();
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit(TObject *) {
    // one rule for both exits: the amount to the cent
    CalculaValor();
    // Changes only how the amount is shown, two decimals with grouping; the stored value was
    // already rounded to the cent. It is set even when CalculaValor returned early.
    F(Linha(), "IMPOSTO_CREDITADO").DisplayFormat = QStringLiteral("###,###,##0.00");
}
