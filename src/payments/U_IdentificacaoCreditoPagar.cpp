/*
 * Lists supplier credits of a period and lets the user match each one with payments, until the net
 * value of those payments covers the credit. The list form keeps one marked SQL text, from which
 * every run and every single-row refresh starts, with its PENDENTE and IDENTIFICADO fragments
 * switched on or off as the check boxes ask. Opening a credit passes the list's own query to the
 * detail form, which reads the current credit from it, links or unlinks payments and reloads its
 * figures after each change. Control then returns to the list, which re-reads that one credit and
 * writes the fresh values into its cached row. The detail form will not close while the matched
 * total exceeds the credit.
 */
#include "payments/U_IdentificacaoCreditoPagar.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/IdentificacaoCredito.h"
#include "payments/RotinasPagamento.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

using namespace ui;
using namespace pagamentos;

// The list's constructor fills only the detail pointer below; this one is left to whoever creates
// the list. The destructor clears both.
TF_IdentificacaoCreditoPagar *F_IdentificacaoCreditoPagar = nullptr;
TF_IdentificacaoCreditoPagarDetalhe *F_IdentificacaoCreditoPagarDetalhe = nullptr;

namespace {

QString SqlCredito() {
    // VALOR_PENDENTE is the credit less the net value of its linked payments: 1000.00 with
    // payments of 300.00 and 200.00 gives 500.00, and COALESCE keeps the full 1000.00 when there
    // are none. For CODIGO_FORNECEDOR and CHAVE, zero means no restriction. The two marked
    // fragments contradict each other, so with both active no row can match; callers must turn off
    // at least one before opening.
    return QStringLiteral(R"(SELECT X.* FROM (
SELECT C.*, F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR, TB.DESCRICAO AS DESCRICAO_TIPO_BAIXA, I.CIFRA AS CIFRA_INDICE,
       C.VALOR - COALESCE((SELECT SUM(PF.VALOR_LIQUIDO) FROM VORNA_FIN.CREDITO_PAGAR_IDENTIFICADO CI
                             JOIN VORNA_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = CI.ID_PAGAMENTO_FATURA
                            WHERE CI.ID_CREDITO_PAGAR = C.ID_CREDITO_PAGAR), 0) AS VALOR_PENDENTE,
       CASE WHEN C.DATA_IDENTIFICACAO IS NULL THEN 'Pendente' ELSE 'Identificado' END AS SITUACAO,
       CASE WHEN C.DATA_IDENTIFICACAO IS NOT NULL
            THEN TO_CHAR(C.DATA_IDENTIFICACAO, 'DD/MM/YYYY') || ' - ' || C.USUARIO_IDENTIFICACAO END AS DATA_USUARIO_IDENTIFICACAO
  FROM VORNA_FIN.CREDITO_PAGAR C
  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR
  LEFT JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = C.CODIGO_INDICE
 WHERE C.DATA BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE)
   AND (CAST(:CODIGO_FORNECEDOR AS NUMERIC) = 0 OR C.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS NUMERIC))
   AND (CAST(:CHAVE AS NUMERIC) = 0 OR C.ID_CREDITO_PAGAR = CAST(:CHAVE AS NUMERIC))
   /*PENDENTE(I)*/ AND C.DATA_IDENTIFICACAO IS NULL /*PENDENTE(F)*/
   /*IDENTIFICADO(I)*/ AND C.DATA_IDENTIFICACAO IS NOT NULL /*IDENTIFICADO(F)*/
) X
/* Clausula ORDER BY */
 ORDER BY X.RAZAO_SOCIAL_FORNECEDOR, X.CODIGO_INDICE, X.DATA, X.DOCUMENTO)");
}

} // namespace

TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    SetName(QStringLiteral("F_IdentificacaoCreditoPagar"));
    SetCaption(QStringLiteral("Identificação Crédito Fornecedor"));
    SetWidth(900);
    SetHeight(520);
    Q_Credito.Name = QStringLiteral("Q_Credito");
    // This copy keeps both fragments as written. Later runs build on it, never on the text already
    // altered in Q_Credito.
    sqlOriginal_ = SqlCredito();
    Q_Credito.SetSQLText(sqlOriginal_);
    // Cached updates let B_DetalhesClick edit computed columns of a listed row, such as
    // VALOR_PENDENTE, without sending anything to the database.
    Q_Credito.CachedUpdates = true;
    Q_Credito.UpdateObject = &Upd_Credito;
    DS_Credito.SetDataSet(&Q_Credito);
    MainTable = &Q_Credito;
    auto *criterios = Make<TPanel>(this, QStringLiteral("Panel_Criterios"), this);
    criterios->SetAlign(alTop);
    criterios->SetHeight(48);
    auto *lf = Make<TLabel>(this, QStringLiteral("LblFornecedorCaption"), criterios);
    lf->SetCaption(QStringLiteral("Fornecedor"));
    EdFornecedor = Make<TEdit>(this, QStringLiteral("EdFornecedor"), criterios);
    EdFornecedor->SetTop(18);
    EdFornecedor->SetWidth(70);
    EdFornecedor->SetText(QStringLiteral("0"));
    EdFornecedor->OnExit = [this](TObject *s) { EdFornecedorExit(s); };
    LblFornecedor = Make<TLabel>(this, QStringLiteral("LblFornecedor"), criterios);
    LblFornecedor->SetLeft(76);
    LblFornecedor->SetTop(22);
    LblFornecedor->SetCaption(QStringLiteral("< Todos >"));
    DataInicial = Make<TcxDateEdit>(this, QStringLiteral("DataInicial"), criterios);
    DataInicial->SetWidth(100);   // a date and its button, clear of the next field
    DataInicial->SetLeft(330);
    DataInicial->SetTop(18);
    DataFinal = Make<TcxDateEdit>(this, QStringLiteral("DataFinal"), criterios);
    DataFinal->SetWidth(100);   // a date and its button, clear of the next field
    DataFinal->SetLeft(440);
    DataFinal->SetTop(18);
    CheckPendentes = Make<TCheckBox>(this, QStringLiteral("CheckPendentes"), criterios);
    CheckPendentes->SetCaption(QStringLiteral("Pendentes"));
    CheckPendentes->SetLeft(550);
    CheckPendentes->SetTop(18);
    CheckPendentes->SetChecked(true);
    CheckIdentificados = Make<TCheckBox>(this, QStringLiteral("CheckIdentificados"), criterios);
    CheckIdentificados->SetCaption(QStringLiteral("Identificados"));
    CheckIdentificados->SetLeft(650);
    CheckIdentificados->SetTop(18);
    // The click handlers are attached after Pendentes gets its initial tick, so building the form
    // cannot run the query through them.
    CheckPendentes->OnClick = [this](TObject *) { CheckClick(CheckPendentes, CheckIdentificados); };
    CheckIdentificados->OnClick = [this](TObject *) { CheckClick(CheckIdentificados, CheckPendentes); };
    B_Executa = Make<TSpeedButton>(this, QStringLiteral("B_Executa"), criterios);
    B_Executa->SetCaption(QStringLiteral("Executar"));
    B_Executa->SetLeft(770);
    B_Executa->SetTop(16);
    B_Executa->OnClick = [this](TObject *s) { B_ExecutaClick(s); };
    B_Detalhes = Make<TSpeedButton>(this, QStringLiteral("B_Detalhes"), criterios);
    B_Detalhes->SetCaption(QStringLiteral("&Detalhes"));
    B_Detalhes->SetLeft(840);
    B_Detalhes->SetTop(16);
    B_Detalhes->OnClick = [this](TObject *s) { B_DetalhesClick(s); };
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetAlign(alClient);
    Grid->SetDataSource(&DS_Credito);
    Grid->OnDblClick = [this](TObject *s) { B_DetalhesClick(s); };
    // One detail form is created here and reused for every credit, so its FormShow has to reset
    // whatever the previous credit left behind.
    Detalhe = CreateForm<TF_IdentificacaoCreditoPagarDetalhe>(this);
    F_IdentificacaoCreditoPagarDetalhe = Detalhe;
}

TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar() {
    // Each global is cleared only if it still points to this instance's form; destroying one list
    // must not blank a pointer that already belongs to another.
    if (F_IdentificacaoCreditoPagar == this) F_IdentificacaoCreditoPagar = nullptr;
    if (F_IdentificacaoCreditoPagarDetalhe == Detalhe) F_IdentificacaoCreditoPagarDetalhe = nullptr;
}

void TF_IdentificacaoCreditoPagar::FormShow(TObject *Sender) {
    if (B_Novo) B_Novo->Hide();
    if (B_Exclui) B_Exclui->Hide();
    const QDate hoje = DataServidor().date();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
    Q_Credito.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(hoje);
    Q_Credito.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(hoje);
    Q_Credito.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(0);
    Q_Credito.ParamByName(QStringLiteral("CHAVE")).SetValue(0);
    // Only the PENDENTE condition stays active, which matches the boxes as the constructor leaves
    // them. Parameters and fragment are set before the base FormShow, so that whatever it opens
    // already uses them.
    AtivaTrechoSQL(&Q_Credito, {QStringLiteral("IDENTIFICADO")}, false);
    TF_EntryGrid2::FormShow(Sender);
}

// The box just clicked comes first, its partner second. With only Pendentes ticked, unticking it
// ticks Identificados, and the listing then runs for identified credits instead of for neither
// state.
void TF_IdentificacaoCreditoPagar::CheckClick(TCheckBox *Marcado, TCheckBox *Outro) {
    // One of the two stays checked.
    if (!Marcado->Checked() && !Outro->Checked()) Outro->SetChecked(true);
    B_ExecutaClick(Marcado);
}

void TF_IdentificacaoCreditoPagar::EdFornecedorExit(TObject *) {
    const qint64 f = Numero(EdFornecedor->Text());
    // Only the caption changes here. The code typed takes effect when B_ExecutaClick reads the
    // edit box again, and there too 0 stands for all suppliers.
    LblFornecedor->SetCaption(f == 0 ? QStringLiteral("< Todos >")
                                     : BuscaCampo(QStringLiteral("vorna_mat.fornecedor"), QStringLiteral("razao_social"),
                                                  QStringLiteral("codigo_fornecedor"), QString(), f)
                                           .toString());
}

void TF_IdentificacaoCreditoPagar::B_ExecutaClick(TObject *) {
    Q_Credito.Close();
    Q_Credito.CancelUpdates();
    // The filter dialog's criterion is the base's; it applies to the listing as shown.
    const QString criterio = GetCriterioFiltro();
    // The text is rebuilt from sqlOriginal_ on every run, so neither an earlier criterion nor an
    // earlier fragment choice carries over. The outer select lets the criterion use computed
    // columns such as SITUACAO, and the parentheses hold together a criterion that contains OR.
    Q_Credito.SetSQLText(criterio.isEmpty() ? sqlOriginal_
                                            : QStringLiteral("select * from ( ") + sqlOriginal_ +
                                                  QStringLiteral(") ") + QStringLiteral(" WHERE (") + criterio +
                                                  QStringLiteral(")"));
    const bool pendentes = CheckPendentes->Checked(), identificados = CheckIdentificados->Checked();
    // Both conditions go off first and one comes back only when its box alone is ticked. With both
    // boxes ticked neither applies, and pending and identified credits are listed together. This
    // has to follow SetSQLText, which brings both fragments back.
    AtivaTrechoSQL(&Q_Credito, {QStringLiteral("PENDENTE"), QStringLiteral("IDENTIFICADO")}, false);
    if (pendentes && !identificados) AtivaTrechoSQL(&Q_Credito, {QStringLiteral("PENDENTE")}, true);
    if (identificados && !pendentes) AtivaTrechoSQL(&Q_Credito, {QStringLiteral("IDENTIFICADO")}, true);
    Q_Credito.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Numero(EdFornecedor->Text()));
    Q_Credito.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(DataInicial->Date());
    Q_Credito.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(DataFinal->Date());
    // Zero switches the key condition off; only the refresh in B_DetalhesClick asks for a single
    // credit.
    Q_Credito.ParamByName(QStringLiteral("CHAVE")).SetValue(0);
    Q_Credito.Open();
    // The formats are applied after Open, on the fields of the result just opened, and a column
    // that is not found is skipped.
    for (const char *c : {"VALOR", "VALOR_PENDENTE"})
        if (data::TField *f = Q_Credito.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
}

void TF_IdentificacaoCreditoPagar::B_DetalhesClick(TObject *) {
    if (!Q_Credito.Active() || Q_Credito.IsEmpty()) return;
    // The key is taken before the detail runs, because the row is searched for again afterwards
    // and the cursor may no longer be on it.
    const QVariant chave = Q_Credito.FieldByName(QStringLiteral("ID_CREDITO_PAGAR")).Value();
    Detalhe->AlteraRegistro(&Q_Credito);
    // Drops any edit still pending in the cached list, so that the refresh below starts from an
    // unmodified row.
    Q_Credito.CancelUpdates();
    // The row shown again as the database holds it (pending value and mark),
    // in place: the list keeps its rows until it is run again.
    data::TQuery r;
    QString texto = sqlOriginal_;
    r.SetSQLText(texto);
    // Both conditions are off because the credit may have just changed state: one listed as
    // pending and now identified would not be found with PENDENTE active.
    AtivaTrechoSQL(&r, {QStringLiteral("PENDENTE"), QStringLiteral("IDENTIFICADO")}, false);
    // The query always filters by date, so the range is opened wide and the key alone picks the
    // credit, whatever period the list shows.
    r.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(QDate(1900, 1, 1));
    r.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(QDate(9999, 12, 31));
    r.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(0);
    r.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    r.Open();
    // When the credit no longer exists or its row is not in the list, the list stays as it was.
    if (r.IsEmpty() || !Q_Credito.Locate(QStringLiteral("ID_CREDITO_PAGAR"), chave)) return;
    Q_Credito.Edit();
    // These are the columns that depend on the identification; the rest of the row keeps the
    // values it was listed with.
    for (const char *c : {"VALOR_PENDENTE", "SITUACAO", "DATA_IDENTIFICACAO", "USUARIO_IDENTIFICACAO",
                          "DATA_USUARIO_IDENTIFICACAO"})
        Q_Credito.FieldByName(QLatin1String(c)).SetValue(r.FieldByName(QLatin1String(c)).Value());
    Q_Credito.Post();
    Q_Credito.ApplyUpdates();   // its statements are empty: only the cache changes
    // Marks the cached change as settled. Otherwise the CancelUpdates of the next detail or run
    // would still find it pending and undo the refreshed values.
    Q_Credito.CommitUpdates();
}

// ---------------------------------------------------------------- the credit's detail

TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
    SetCaption(QStringLiteral("Detalhes Crédito Fornecedor"));
    SetWidth(820);
    SetHeight(480);
    Q_Titulo.Name = QStringLiteral("Q_Titulo");
    // One row for each payment linked to the credit. The species is a LEFT JOIN so that a title
    // without one still shows its line, which would otherwise be missing from the grid while its
    // payment still counted.
    Q_Titulo.SetSQLText(QStringLiteral(
        "SELECT F.ID_PAGAMENTO_FATURA, F.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, ES.CODIGO_ESPECIE, F.VALOR_BRUTO,\n"
        "       F.ACRESCIMO1 + F.ACRESCIMO2 AS ACRESCIMOS, F.DESCONTO1 + F.DESCONTO2 AS DESCONTOS, F.VALOR_LIQUIDO\n"
        "  FROM VORNA_FIN.CREDITO_PAGAR_IDENTIFICADO I\n"
        "  JOIN VORNA_FIN.PAGAMENTO_FATURA F ON F.ID_PAGAMENTO_FATURA = I.ID_PAGAMENTO_FATURA\n"
        "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE I.ID_CREDITO_PAGAR = CAST(:ID AS NUMERIC)\n"
        " ORDER BY F.ID_PAGAMENTO_FATURA"));
    DS_Titulo.SetDataSet(&Q_Titulo);
    auto *cab = Make<TPanel>(this, QStringLiteral("Panel_Credito"), this);
    cab->SetAlign(alTop);
    cab->SetHeight(80);
    LblCredito = Make<TLabel>(this, QStringLiteral("LblCredito"), cab);
    LblValor = Make<TLabel>(this, QStringLiteral("LblValor"), cab);
    LblValor->SetTop(20);
    LblPendente = Make<TLabel>(this, QStringLiteral("LblPendente"), cab);
    LblPendente->SetTop(20);
    LblPendente->SetLeft(250);
    CBox_Criterio = Make<TComboBox>(this, QStringLiteral("CBox_Criterio"), cab);
    CBox_Criterio->SetStyle(csDropDownList);
    CBox_Criterio->SetTop(48);
    // The position in this list is cast directly to CriterioCredito in B_BaixarClick, so the order
    // here must follow that enumeration.
    for (const char *c : {"Chave", "Número Título", "Código Barras"}) CBox_Criterio->Items()->Add(QString::fromUtf8(c));
    Edt_Pesquisa = Make<TEdit>(this, QStringLiteral("Edt_Pesquisa"), cab);
    Edt_Pesquisa->SetLeft(160);
    Edt_Pesquisa->SetTop(48);
    // B_Baixar is created just below and is read only when the handler runs, so nothing may change
    // the text between these two steps. Text made only of spaces counts as empty.
    Edt_Pesquisa->OnChange = [this](TObject *) { B_Baixar->SetEnabled(!Edt_Pesquisa->Text().trimmed().isEmpty()); };
    B_Baixar = Make<TSpeedButton>(this, QStringLiteral("B_Baixar"), cab);
    B_Baixar->SetCaption(QStringLiteral("&Baixar"));
    B_Baixar->SetLeft(330);
    B_Baixar->SetTop(46);
    B_Baixar->OnClick = [this](TObject *s) { B_BaixarClick(s); };
    B_ExcluiLinha = Make<TSpeedButton>(this, QStringLiteral("B_ExcluiLinha"), cab);
    B_ExcluiLinha->SetCaption(QStringLiteral("Exclui"));
    B_ExcluiLinha->SetLeft(420);
    B_ExcluiLinha->SetTop(46);
    B_ExcluiLinha->OnClick = [this](TObject *s) { B_ExcluiLinhaClick(s); };
    auto *rodape = Make<TPanel>(this, QStringLiteral("Panel_Total"), this);
    rodape->SetAlign(alBottom);
    rodape->SetHeight(24);
    LblTotal = Make<TLabel>(this, QStringLiteral("LblTotal"), rodape);
    GridTitulos = Make<TDBGrid>(this, QStringLiteral("GridTitulos"), this);
    GridTitulos->SetAlign(alClient);
    GridTitulos->SetReadOnly(true);
    GridTitulos->SetDataSource(&DS_Titulo);
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
}

// Gives 0 when no list query is attached, so callers then work with key 0 rather than a null
// pointer.
qint64 TF_IdentificacaoCreditoPagarDetalhe::Credito() const {
    return MainTable ? MainTable->FieldByName(QStringLiteral("ID_CREDITO_PAGAR")).AsLargeInt() : 0;
}

// The common reload after showing the form, linking a payment or removing one. Value, pending and
// total are read anew through LeSituacaoCredito, since the list's row keeps its old VALOR_PENDENTE
// until the detail has returned.
void TF_IdentificacaoCreditoPagarDetalhe::AbreLinhas() {
    Q_Titulo.Close();
    Q_Titulo.ParamByName(QStringLiteral("ID")).SetValue(Credito());
    Q_Titulo.Open();
    for (const char *c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        if (data::TField *f = Q_Titulo.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
    const SituacaoCredito s = LeSituacaoCredito(Credito());
    const QString cifra = MainTable ? MainTable->FieldByName(QStringLiteral("CIFRA_INDICE")).AsString() : QString();
    LblValor->SetCaption(QStringLiteral("Valor: %1 %2").arg(cifra, FormataValor(s.valor)));
    LblPendente->SetCaption(QStringLiteral("Valor Pendente: %1 %2").arg(cifra, FormataValor(s.pendente)));
    LblTotal->SetCaption(QStringLiteral("Total: %1").arg(FormataValor(s.total)));
}

void TF_IdentificacaoCreditoPagarDetalhe::FormShow(TObject *Sender) {
    // Set before the base FormShow, so that the base finds the search box as first field when it
    // runs.
    FirstTabField = Edt_Pesquisa;
    TF_DetailGrid2::FormShow(Sender);
    // There is nothing to create or save as a record here: lines come and go through B_Baixar and
    // B_ExcluiLinha, each acting at once.
    if (B_Novo) B_Novo->Hide();
    if (B_Grava) B_Grava->Hide();
    CBox_Criterio->SetItemIndex(ccChave);
    Edt_Pesquisa->SetText(QString());
    // Disabled explicitly, because clearing a box that is already empty is no change and need not
    // reach the OnChange handler.
    B_Baixar->SetEnabled(false);
    if (MainTable)
        LblCredito->SetCaption(QStringLiteral("%1 - %2   Documento: %3")
                                   .arg(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString(),
                                        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString(),
                                        MainTable->FieldByName(QStringLiteral("DOCUMENTO")).AsString()));
    AbreLinhas();
}

void TF_IdentificacaoCreditoPagarDetalhe::B_BaixarClick(TObject *) {
    const QString texto = Edt_Pesquisa->Text().trimmed();
    if (texto.isEmpty()) return;
    try {
        // A combo with nothing selected has index -1, which qMax turns into 0, the first
        // criterion.
        IdentificaTitulo(Credito(), CriterioCredito(qMax(0, CBox_Criterio->ItemIndex())), texto);
    } catch (const data::EAbort &) {
        // Only EAbort is handled here; after any other exception the typed text stays in the box.
        // The search is cleared for the next entry and the exception goes on to the caller, so the
        // lines are not reloaded.
        Edt_Pesquisa->SetText(QString());
        if (Edt_Pesquisa->CanFocus()) Edt_Pesquisa->SetFocus();
        throw;
    }
    // Reached only when the identification raised nothing. The box is then emptied and focused
    // again, so titles can be entered one after another.
    AbreLinhas();
    Edt_Pesquisa->SetText(QString());
    if (Edt_Pesquisa->CanFocus()) Edt_Pesquisa->SetFocus();
}

void TF_IdentificacaoCreditoPagarDetalhe::B_ExcluiLinhaClick(TObject *) {
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The link is named by both credit and payment, the payment being the one on the current grid
    // row. The reload that follows brings the pending value up to date.
    ExcluiIdentificacao(Credito(), Q_Titulo.FieldByName(QStringLiteral("ID_PAGAMENTO_FATURA")).AsLargeInt());
    AbreLinhas();
}

void TF_IdentificacaoCreditoPagarDetalhe::FormCloseQuery(TObject *, bool &CanClose) {
    const SituacaoCredito s = LeSituacaoCredito(Credito());
    // The figures are read again at closing and compared rounded, so a difference that rounding
    // removes does not hold the form open. A credit of 1000.00 with titles of 600.00 and 500.00
    // totals 1100.00 and keeps it open until a line is removed; a total of exactly 1000.00, or
    // less, lets it close.
    if (s.total.Redonda() > s.valor.Redonda()) {
        MessageDlg(QStringLiteral("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"), mtError,
                   {mbOK});
        CanClose = false;
    }
}
