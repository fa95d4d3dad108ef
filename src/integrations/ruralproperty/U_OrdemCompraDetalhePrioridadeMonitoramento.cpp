/*
 * Builds the dialog that collects a priority, a remark and, when there is a choice, the rural
 * property for a monitoring request. The constructor creates the controls and prepares the query
 * without opening it; FormShow resets the answers and reloads the properties whenever the form
 * appears. The outcome stays in public members, so it can be read after the form has closed.
 */
#include "integrations/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_Global_Form.h"

using namespace ui;

TF_OrdemCompraDetalhePrioridadeMonitoramento *F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(TComponent *AOwner)
    : TF_Single_Form5(AOwner), Q_Propriedades(std::make_unique<data::TQuery>()),
      DS_Propriedades(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"));
    SetCaption(QStringLiteral("Prioridade Solicitação Monitoramento"));
    SetBounds(0, 0, 520, 300);
    btnSolicitar = NewToolButton(this, ToolBar1, QStringLiteral("btnSolicitar"), QStringLiteral("&Solicitar"),
                                 QStringLiteral("Solicitar Monitoramento"));
    btnSolicitar->Tag = 1;
    B_Sair->SetCaption(QStringLiteral("&Cancelar"));
    B_Sair->Tag = 2;
    btnSolicitar->OnClick = [this](TObject *s) { btnSolicitarClick(s); };

    Q_Propriedades->Name = QStringLiteral("Q_Propriedades");
    // FormShow takes the selector's key from the first column, so ID_PROPRIEDADE_RURAL must stay
    // first. The rows of key list 26 have to be in place before that method opens the query.
    Q_Propriedades->SQL()
        << QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL, P.DESCRICAO AS \"Descrição\", P.CEP AS \"Cep\", "
                          "TRIM(COALESCE(P.ENDERECO, '') || ', ' || COALESCE(P.NUMERO, '')) AS \"Endereço\", "
                          "P.TELEFONE AS \"Telefone\"")
        << QStringLiteral("  FROM VORNA_PEC.PROPRIEDADE_RURAL P")
        << QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE "
                          "C.CHAVE = 26)")
        << QStringLiteral(" ORDER BY P.DESCRICAO, P.ID_PROPRIEDADE_RURAL");
    DS_Propriedades->SetDataSet(Q_Propriedades.get());

    pnlPropriedade = Make<TPanel>(this, QStringLiteral("pnlPropriedade"), this);
    pnlPropriedade->SetBounds(0, 40, 516, 52);
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblPropriedade"), pnlPropriedade);
    rotulo->SetCaption(QStringLiteral("Propriedade Rural"));
    rotulo->SetBounds(8, 4, 200, 16);
    cbPropriedade = Make<TDBLookupComboBox>(this, QStringLiteral("cbPropriedade"), pnlPropriedade);
    cbPropriedade->SetListSource(DS_Propriedades.get());
    cbPropriedade->KeyField = QStringLiteral("ID_PROPRIEDADE_RURAL");
    cbPropriedade->ListField = QStringLiteral("Descrição");
    cbPropriedade->SetBounds(8, 22, 500, 21);
    rgPrioridade = Make<TRadioGroup>(this, QStringLiteral("rgPrioridade"), this);
    rgPrioridade->SetCaption(QStringLiteral("Prioridade da Consulta"));
    // The item order is a contract with ValorPrioridade, which tests for index 1.
    rgPrioridade->Items()->Add(QStringLiteral("Normal"));
    rgPrioridade->Items()->Add(QStringLiteral("Urgente"));
    rgPrioridade->SetBounds(8, 96, 500, 44);
    auto *obs = Make<TLabel>(this, QStringLiteral("lblObservacao"), this);
    obs->SetCaption(QStringLiteral("Observação"));
    obs->SetBounds(8, 146, 200, 16);
    memoObservacao = Make<TMemo>(this, QStringLiteral("memoObservacao"), this);
    memoObservacao->SetBounds(8, 164, 500, 100);
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::~TF_OrdemCompraDetalhePrioridadeMonitoramento() {
    // Unlinks the source while both objects still exist; the unique_ptr members are destroyed
    // after this body.
    DS_Propriedades->SetDataSet(nullptr);
    if (F_OrdemCompraDetalhePrioridadeMonitoramento == this) F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Reset here because the same form object can be shown again; leaving without btnSolicitar
    // must read as not confirmed.
    vConfirmaSolicitacao = false;
    OrganizaBotoesBarra(ToolBar1);
    memoObservacao->Clear();
    rgPrioridade->SetItemIndex(0);
    // Close and Open rerun the query, so changes to the key list since the last showing are picked
    // up.
    Q_Propriedades->Close();
    Q_Propriedades->Open();
    Q_Propriedades->First();
    // Preselects the first property by description, or null when there is none. With a single
    // property the panel below stays hidden, yet its key is already set.
    cbPropriedade->SetKeyValue(Q_Propriedades->IsEmpty() ? QVariant()
                                                         : Q_Propriedades->Fields(0)->Value());
    pnlPropriedade->SetVisible(Q_Propriedades->RecordCount() > 1);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(TObject *) {
    vConfirmaSolicitacao = true;
    Close();
}

// Anything but the second item gives "0", including no selection at all.
QString TF_OrdemCompraDetalhePrioridadeMonitoramento::ValorPrioridade() const {
    return rgPrioridade->ItemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
}
