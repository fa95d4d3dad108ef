/*
 * Builds the approval window in code and runs it around one query, Q_Titulo, whose focused row
 * decides what the user may do and which detail opens. SpeedButton1Click is the central refresh:
 * filters, the timer and finished actions lead to it, and it ends in Habilita, which sets the
 * controls for the focused row. Endorse, approve, reject and redirect go through Acao, which asks
 * for a login, copies the selected rows, hands them to aprovacao::Percorre and reports the steps.
 * FormShow must load the user and the profile before the first refresh, because Habilita depends
 * on both. Detail screens are modal and take their keys from the focused row.
 */
#include "payables/approval/U_AprovacaoTituloPagar.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/U_AprovacaoTituloPagarOcorrencia.h"
#include "payables/approval/U_AprovacaoTituloPagarTitulosConvertido.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"
#include "payables/approval/U_Detalhe_Aprovacao_Titulo_Pagar.h"
#include "payables/approval/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QScopeGuard>

using namespace ui;
using aprovacao::Situacao;

// Set by ex_aprovacaotitulopagar when it creates a window and set back to null by the destructor.
// It holds a single window, so creating another one through that function replaces the pointer.
TF_AprovacaoTituloPagar *F_AprovacaoTituloPagar = nullptr;

namespace {

// Shared by the dataset fields and the grid's sum footers, so a total looks like the values above
// it.
const char *const kFormatoValor = "##,###,##0.00";

} // namespace

TF_AprovacaoTituloPagar::TF_AprovacaoTituloPagar(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName("F_AprovacaoTituloPagar");
    SetCaption("Aprovação Financeiro");
    SetWidth(1100);
    SetHeight(640);
    B_Sair->SetHint("Fechar a tela");

    // The text for Pendentes is only the starting one: each refresh passes the chosen situation to
    // AbreLista together with this query.
    Q_Titulo = componentes_.Query("Q_Titulo", aprovacao::TextoLista(Situacao::Pendentes));
    Q_Permissao = componentes_.Query("Q_Permissao", aprovacao::TextoPermissao());
    Q_Parametros = componentes_.Query("Q_Parametros", aprovacao::TextoParametros());
    Q_Aprovar = componentes_.Query("Q_Aprovar", aprovacao::TextoHabilitaNaoAprovar());
    Q_Empresa = componentes_.Query("Q_Empresa", aprovacao::TextoEmpresas());
    Q_Custo_Titulo_Pagar = componentes_.Query("Q_Custo_Titulo_Pagar", aprovacao::TextoCustoTituloPagar());
    Ds_Titulo = componentes_.Fonte("Ds_Titulo", Q_Titulo);
    Ds_Empresa = componentes_.Fonte("Ds_Empresa", Q_Empresa);
    Ds_Custo = componentes_.Fonte("Ds_Custo", Q_Custo_Titulo_Pagar);
    // While the list is opening, the grid can report focus changes for rows that are not settled
    // yet. This flag makes the focus handler ignore them; SpeedButton1Click clears it again.
    Q_Titulo->BeforeOpen = [this](data::TDataSet *) { vAbrindoQuery = true; };
    // Runs after each open. FindField returns null for a column that the current text lacks, so a
    // list without VALOR_TOTAL, for example, is simply not formatted there, where FieldByName
    // would raise an error.
    Q_Titulo->AfterOpen = [](data::TDataSet *ds) {
        for (const char *f : {"VALOR_TOTAL", "VALOR", "VALOR_ATUALIZADO"})
            if (data::TField *c = ds->FindField(f)) c->DisplayFormat = kFormatoValor;
    };

    // toolbar
    b_OrdemCompra = NewToolButton(this, ToolBar1, "b_OrdemCompra", "&Ordem Compra");
    b_Nota = NewToolButton(this, ToolBar1, "b_Nota", "&Nota Fiscal");
    btnDetalhes = NewToolButton(this, ToolBar1, "btnDetalhes", "Detalhes &Título Pagar");
    SpeedButton2 = NewToolButton(this, ToolBar1, "SpeedButton2", "&Detalhes");
    SpeedButton4 = NewToolButton(this, ToolBar1, "SpeedButton4", "&Histórico Cancelamento");
    b_seleciona = NewToolButton(this, ToolBar1, "b_seleciona", "S&eleciona Todos");

    // filters and actions
    Panel1 = Make<TPanel>(this, "Panel1", this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(64);
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel1);
    DBLookupComboBox1->SetListSource(Ds_Empresa);
    DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
    DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
    DBLookupComboBox1->SetBounds(8, 8, 300, 21);
    const char *radios[][2] = {{"AdrockRadioButton1", "Pendentes"},
                               {"AdrockRadioButton2", "Vistados"},
                               {"AdrockRadioButton3", "Aprovados"},
                               {"AdrockRadioButton4", "Não Aprovados"}};
    // Addresses of the members, so that the loop can create each button and store it in its own
    // field. Index i also gives the position: lefts of 320, 420, 520 and 620.
    TRadioButton **r[] = {&AdrockRadioButton1, &AdrockRadioButton2, &AdrockRadioButton3, &AdrockRadioButton4};
    for (int i = 0; i < 4; ++i) {
        *r[i] = Make<TRadioButton>(this, radios[i][0], Panel1);
        (*r[i])->SetCaption(QString::fromUtf8(radios[i][1]));
        (*r[i])->SetBounds(320 + i * 100, 8, 96, 17);
    }
    // The numbering runs against the order on screen: AdrockDateTimeEdit2 is the start of the
    // period and stands on the left, AdrockDateTimeEdit1 is its end. Swapping them in a check or
    // in the AbreLista call would turn the period round.
    AdrockDateTimeEdit2 = Make<TcxDateEdit>(this, "AdrockDateTimeEdit2", Panel1);
    AdrockDateTimeEdit2->SetBounds(720, 6, 90, 21);
    Label4 = Make<TLabel>(this, "Label4", Panel1);
    Label4->SetCaption("em");
    Label4->SetBounds(814, 8, 20, 16);
    AdrockDateTimeEdit1 = Make<TcxDateEdit>(this, "AdrockDateTimeEdit1", Panel1);
    AdrockDateTimeEdit1->SetBounds(838, 6, 90, 21);
    ndtFornecedor = Make<TEdit>(this, "ndtFornecedor", Panel1);
    ndtFornecedor->SetBounds(8, 36, 80, 21);
    ndtFornecedor->SetText("0");
    B_Fornecedor = Make<TSpeedButton>(this, "B_Fornecedor", Panel1);
    B_Fornecedor->SetBounds(90, 36, 22, 21);
    lblFornecedor = Make<TLabel>(this, "lblFornecedor", Panel1);
    lblFornecedor->SetCaption("<Todos>");
    lblFornecedor->SetBounds(118, 38, 300, 16);
    SpeedButton1 = Make<TSpeedButton>(this, "SpeedButton1", Panel1);
    // Not shown to the user, but still the common refresh entry: the radio buttons, the company
    // list and the exit handlers of the supplier and the end date call its Click.
    SpeedButton1->SetVisible(false);
    b_vistar = Make<TSpeedButton>(this, "b_vistar", Panel1);
    b_vistar->SetCaption("&Vistar");
    b_Aprovar = Make<TSpeedButton>(this, "b_Aprovar", Panel1);
    b_Aprovar->SetCaption("&Aprovar");
    SpeedButton3 = Make<TSpeedButton>(this, "SpeedButton3", Panel1);
    SpeedButton3->SetCaption("Não A&provar");
    b_redirecionar = Make<TSpeedButton>(this, "b_redirecionar", Panel1);
    b_redirecionar->SetCaption("&Redirecionar");
    int x = 430;
    // Each button is 100 wide with a gap of 4, which puts them at 430, 534, 638 and 742.
    for (TSpeedButton *b : {b_vistar, b_Aprovar, SpeedButton3, b_redirecionar}) {
        b->SetBounds(x, 34, 100, 24);
        x += 104;
    }

    // the list
    Label3 = Make<TLabel>(this, "Label3", this);
    Label3->SetCaption("Usuário Redirecionado");
    Label3->SetAlign(alBottom);
    Label3->Font()->SetColor(clRed);
    DBText3 = Make<TDBText>(this, "DBText3", this);
    DBText3->SetAlign(alBottom);
    DBText3->SetDataSource(Ds_Titulo);
    DBText3->SetDataField("USUARIO_REDIRECIONAMENTO");
    DBText3->Font()->SetColor(clRed);
    DBGrid1 = Make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetAlign(alBottom);
    DBGrid1->SetHeight(110);
    DBGrid1->SetDataSource(Ds_Custo);
    DBGrid1->SetReadOnly(true);
    const char *custo[][2] = {{"CODIGO_EMPENHO", "Conta"},
                              {"DESCRICAO_EMPENHO", "Descrição"},
                              {"CODIGO_OBJETO_CUSTO", "Objeto Custo"},
                              {"DESCRICAO_OBJETO_CUSTO", "Descrição"},
                              {"VALOR", "Valor"}};
    for (const auto &c : custo) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(c[0]);
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    DBMemo1 = Make<TDBMemo>(this, "DBMemo1", this);
    DBMemo1->SetAlign(alBottom);
    DBMemo1->SetHeight(48);
    DBMemo1->SetDataSource(Ds_Titulo);
    DBMemo1->SetDataField("OBSERVACAO");
    DBMemo1->Font()->SetColor(clRed);
    DBMemo1->Font()->SetStyle(fsBold);

    cxGrid1 = Make<TcxGrid>(this, "cxGrid1", this);
    cxGrid1->SetAlign(alClient);
    cxGridDBTableView1 = Make<TcxGridDBTableView>(this, "cxGridDBTableView1");
    cxGridDBTableView1->SetDataSource(Ds_Titulo);
    cxGridDBTableView1->SetEditing(false);
    cxGridDBTableView1->SetMultiSelect(true);
    cxGridDBTableView1->Footer = true;
    cxGrid1->SetActiveView(cxGridDBTableView1);
    struct Col {
        const char *campo, *caption;
        bool visivel;
    };
    // The order here is the order of the columns in the view. Hidden columns are not leftovers:
    // SITUACAO_FECHAMENTO, for one, is read by the cell colouring below. The visibility of the
    // approval columns is only a start value, since each refresh sets it again from the company's
    // parameters.
    const Col cols[] = {{"CODIGO_EMPRESA", "Emp", true},
                        {"DESCRICAO_TIPO", "Tipo", true},
                        {"ESPECIE", "Espécie", true},
                        {"RAZAO_SOCIAL_FORNECEDOR", "Descrição", true},
                        {"DATA_EMISSAO_TITULO", "Emissão", true},
                        {"DATA_VENCIMENTO", "Vencimento", true},
                        {"VALOR", "Valor", true},
                        {"VALOR_ATUALIZADO", "Atualizado", true},
                        {"CRIACAO", "Criação", true},
                        {"USUARIO_VISTO", "Visto", true},
                        {"USUARIO_APROVACAO", "Aprovação", true},
                        {"APROVACAO1", "1° Aprovação", true},
                        {"APROVACAO2", "2° Aprovação", true},
                        {"APROVACAO3", "3° Aprovação", true},
                        {"CHAVE", "Chave", false},
                        {"SEQUENCIAL_MOVIMENTO_BANCARIO", "Movimento", false},
                        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Instrução", false},
                        {"ID_HISTORICO_OCORRENCIA", "Ocorrência", false},
                        {"TIPO", "TIPO", false},
                        {"SITUACAO_FECHAMENTO", "Fechamento", false}};
    for (const Col &c : cols) {
        auto *col = Make<TcxGridDBColumn>(this, QString("cxGridDBTableView1") + c.campo);
        col->SetCaption(QString::fromUtf8(c.caption));
        col->DataBinding()->SetFieldName(c.campo);
        col->SetVisible(c.visivel);
        cxGridDBTableView1->AddColumn(col);
    }
    // The footer counts rows under the company column and adds up the two value columns.
    // GetColumnByFieldName finds columns by field, so these names must stay the same as in the
    // table above.
    cxGridDBTableView1->GetColumnByFieldName("CODIGO_EMPRESA")->FooterKind = skCount;
    for (const char *f : {"VALOR", "VALOR_ATUALIZADO"}) {
        cxGridDBTableView1->GetColumnByFieldName(f)->FooterKind = skSum;
        cxGridDBTableView1->GetColumnByFieldName(f)->FooterFormat = kFormatoValor;
    }
    // The colours come from aprovacao::CorCelula, which gets the closing state of the row, whether
    // the cell is selected and its field name. A cell without a column passes an empty field name.
    cxGridDBTableView1->OnCustomDrawCell = [](TObject *, TGridDrawCell &cell) {
        const aprovacao::Cor c =
            aprovacao::CorCelula(cell.Value("SITUACAO_FECHAMENTO").toString(), cell.Selected,
                                 cell.Col ? cell.Col->FieldName() : QString());
        cell.TextColor = c.texto;
        cell.BrushColor = c.fundo;
    };
    cxGridDBTableView1->OnFocusedRecordChanged = [this](TObject *s) {
        cxGridDBTableView1FocusedRecordChanged(s);
    };

    // popup, after the base's "&Sair"
    AddItem(this, PopupMenu3, "N1", "-");
    Vistar1 = AddItem(this, PopupMenu3, "Vistar1", "Vistar", "Alt+V");
    Aprovar1 = AddItem(this, PopupMenu3, "Aprovar1", "Aprovar", "Alt+A");
    NaoAprovar1 = AddItem(this, PopupMenu3, "NaoAprovar1", "Não Aprovar", "Alt+P");
    Redirecionar1 = AddItem(this, PopupMenu3, "Redirecionar1", "Redirecionar", "Alt+R");
    AddItem(this, PopupMenu3, "N2", "-");
    OrdemCompra1 = AddItem(this, PopupMenu3, "OrdemCompra1", "Ordem Compra", "Alt+O");
    NotaFiscal1 = AddItem(this, PopupMenu3, "NotaFiscal1", "Nota Fiscal", "Alt+N");
    TituloPagar1 = AddItem(this, PopupMenu3, "TituloPagar1", "Título Pagar", "Alt+T");
    TituloReceber1 = AddItem(this, PopupMenu3, "TituloReceber1", "Titulo Receber ", "Alt+E");
    Detalhes1 = AddItem(this, PopupMenu3, "Detalhes1", "Detalhes", "Alt+D");
    SelecionaTodos1 = AddItem(this, PopupMenu3, "SelecionaTodos1", "Seleciona Todos", "Alt+S");
    MovimentoBancario1 = AddItem(this, PopupMenu3, "MovimentoBancario1", "Movimento Bancário", "Alt+M");
    Ocorrencias1 = AddItem(this, PopupMenu3, "Ocorrencias1", "Ocorrências", "Alt+C");
    HistoricoCancelamento1 =
        AddItem(this, PopupMenu3, "HistoricoCancelamento1", "Histórico Cancelamento", "Alt+H");

    Timer1 = Make<TTimer>(this, "Timer1");
    // In milliseconds: 300000 is five minutes. Code that must not have the list reopened under it
    // has to stop this timer first.
    Timer1->SetInterval(300000);
    Timer1->OnTimer = [this](TObject *s) { SpeedButton1Click(s); };

    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    b_vistar->OnClick = [this](TObject *s) { b_vistarClick(s); };
    b_Aprovar->OnClick = [this](TObject *s) { b_AprovarClick(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    b_redirecionar->OnClick = [this](TObject *s) { b_redirecionarClick(s); };
    b_seleciona->OnClick = [this](TObject *s) { b_selecionaClick(s); };
    B_Fornecedor->OnClick = [this](TObject *s) { B_FornecedorClick(s); };
    Vistar1->OnClick = [this](TObject *s) { b_vistarClick(s); };
    Aprovar1->OnClick = [this](TObject *s) { b_AprovarClick(s); };
    NaoAprovar1->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    Redirecionar1->OnClick = [this](TObject *s) { b_redirecionarClick(s); };
    SelecionaTodos1->OnClick = [this](TObject *s) { b_selecionaClick(s); };
    btnDetalhes->OnClick = [this](TObject *s) { btnDetalhesClick(s); };
    b_Nota->OnClick = [this](TObject *s) { b_NotaClick(s); };
    b_OrdemCompra->OnClick = [this](TObject *s) { b_OrdemCompraClick(s); };
    OrdemCompra1->OnClick = [this](TObject *s) { b_OrdemCompraClick(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    NotaFiscal1->OnClick = [this](TObject *s) { b_NotaClick(s); };
    Detalhes1->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    // The three items share the toolbar button's click, which picks the detail from its caption.
    // What opens therefore depends on the focused row and not on the item clicked; Habilita
    // decides which of the items is enabled.
    for (TMenuItem *m : {TituloPagar1, MovimentoBancario1, Ocorrencias1})
        m->OnClick = [this](TObject *) { btnDetalhes->Click(); };
    HistoricoCancelamento1->OnClick = [this](TObject *) { SpeedButton4->Click(); };
    ndtFornecedor->OnExit = [this](TObject *s) { ndtFornecedorExit(s); };
    ndtFornecedor->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) B_Fornecedor->Click();
    };
    AdrockDateTimeEdit2->OnExit = [this](TObject *s) { AdrockDateTimeEdit2Exit(s); };
    AdrockDateTimeEdit1->OnExit = [this](TObject *s) { AdrockDateTimeEdit1Exit(s); };
    // Every situation lists at once ("Aprovados" with its period of today).
    for (TRadioButton *b : {AdrockRadioButton1, AdrockRadioButton2, AdrockRadioButton3, AdrockRadioButton4})
        b->OnClick = [this](TObject *) {
            // Must come before the refresh: choosing Aprovados sets both dates to today here, and
            // the refresh then reads them.
            TestaAdrockRadio();
            SpeedButton1->Click();
        };
    DBLookupComboBox1->OnCloseUp = [this](TObject *) { SpeedButton1->Click(); };
}

TF_AprovacaoTituloPagar::~TF_AprovacaoTituloPagar() {
    // Clears the global only if it still points to this window, so destroying an older instance
    // leaves the pointer to a newer one intact.
    if (F_AprovacaoTituloPagar == this) F_AprovacaoTituloPagar = nullptr;
}

// Pendentes is the fallback, so it is also the answer while no radio button is checked.
Situacao TF_AprovacaoTituloPagar::SituacaoEscolhida() const {
    if (AdrockRadioButton2->Checked()) return Situacao::Vistados;
    if (AdrockRadioButton3->Checked()) return Situacao::Aprovados;
    if (AdrockRadioButton4->Checked()) return Situacao::NaoAprovados;
    return Situacao::Pendentes;
}

void TF_AprovacaoTituloPagar::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    SetWindowState(wsMaximized);
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->ReloadList();
    // User and profile have to be in place before the refresh below, because Habilita passes both
    // to the rules that enable the buttons.
    usuario_ = UsuarioBanco();
    perfil_ = aprovacao::LePerfil();
    DBLookupComboBox1->SetKeyValue(0);
    // An approver starts on what was endorsed for him, everyone else on what is pending.
    TRadioButton *inicial = perfil_.Aprovador() ? AdrockRadioButton2 : AdrockRadioButton1;
    // The click handler is taken off while the button is checked by code and put back afterwards.
    // Otherwise checking it could start a refresh of its own, and the list would be loaded twice,
    // since the lines below do the handler's work anyway.
    auto clique = inicial->OnClick;
    inicial->OnClick = nullptr;
    inicial->SetChecked(true);
    inicial->OnClick = clique;
    TestaAdrockRadio();
    SpeedButton1Click(this);
    Timer1->SetEnabled(true);
}

// Shows the period only for Aprovados and sets it to today each time it runs with that situation
// chosen. Clicking Aprovados again thus discards a period the user had typed.
void TF_AprovacaoTituloPagar::TestaAdrockRadio() {
    const bool aprovados = AdrockRadioButton3->Checked();
    Label4->SetVisible(aprovados);
    AdrockDateTimeEdit1->SetVisible(aprovados);
    AdrockDateTimeEdit2->SetVisible(aprovados);
    if (aprovados) {
        // Approval dates are the server's: so is the period's "today".
        const QDate hoje = DataServidor().date();
        AdrockDateTimeEdit1->SetDate(hoje);
        AdrockDateTimeEdit2->SetDate(hoje);
    }
}

// Reopens the list with the current filters and tries to return to the row that was focused
// before. It takes no argument from the sender, so the timer, the hidden button and other methods
// can all call it.
void TF_AprovacaoTituloPagar::SpeedButton1Click(TObject *) {
    // Runs on every way out, also when a query raises an error. Without it a failed open would
    // leave vAbrindoQuery set, and later focus changes would no longer update the buttons.
    auto fim = qScopeGuard([this] {
        vAbrindoQuery = false;
        Habilita();
    });
    const QVariant empresa = DBLookupComboBox1->KeyValue();
    // No company chosen counts as code 0, the same key that FormShow selects at the start.
    const double codigoEmpresa = empresa.isNull() ? 0 : empresa.toDouble();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    Q_Parametros->Open();
    // The number of approvals decides the columns. With 1 (or 0) the single USUARIO_APROVACAO
    // column shows; with 2 it gives way to APROVACAO1 and APROVACAO2; with 3 APROVACAO3 joins
    // them.
    const int n = Q_Parametros->FieldByName("QTDE_APROVACAO_FINANCEIRA").AsInteger();
    cxGridDBTableView1->GetColumnByFieldName("USUARIO_APROVACAO")->SetVisible(n <= 1);
    cxGridDBTableView1->GetColumnByFieldName("APROVACAO1")->SetVisible(n > 1);
    cxGridDBTableView1->GetColumnByFieldName("APROVACAO2")->SetVisible(n > 1);
    cxGridDBTableView1->GetColumnByFieldName("APROVACAO3")->SetVisible(n > 2);

    // Re-located by kind and key: keys of different kinds may be equal.
    QString tipo;
    double chave = 0;
    // The focused row has to be remembered before AbreLista replaces the rows. If there is none,
    // chave stays 0, which below means that there is nothing to look for.
    if (Q_Titulo->Active() && !Q_Titulo->IsEmpty()) {
        tipo = Q_Titulo->FieldByName("TIPO").AsString();
        chave = Q_Titulo->FieldByName("CHAVE").AsFloat();
    }
    bool ok = false;
    const double fornecedor = ndtFornecedor->Text().trimmed().toDouble(&ok);
    // The start date goes first, then the end date. Both are passed in the other situations too,
    // although the edits are only visible for Aprovados.
    aprovacao::AbreLista(*Q_Titulo, SituacaoEscolhida(), codigoEmpresa, ok ? fornecedor : 0,
                         AdrockDateTimeEdit2->Date(), AdrockDateTimeEdit1->Date());
    vAbrindoQuery = false;
    if (!Q_Titulo->IsEmpty()) {
        bool achou = false;
        // Walks the list until kind and key both match and stops there, which leaves that row
        // current. If title T 1500 was focused, a movement M 1500 earlier in the list is passed
        // over. When the row has left the list, for example after its approval, the first row
        // becomes current.
        if (chave != 0)
            for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next())
                if (Q_Titulo->FieldByName("TIPO").AsString() == tipo &&
                    Q_Titulo->FieldByName("CHAVE").AsFloat() == chave) {
                    achou = true;
                    break;
                }
        if (!achou) Q_Titulo->First();
    }
}

// Updates the buttons when the user moves to another row. During an open it does nothing, because
// the refresh calls Habilita itself once the list is settled.
void TF_AprovacaoTituloPagar::cxGridDBTableView1FocusedRecordChanged(TObject *) {
    if (vAbrindoQuery) return;
    Habilita();
}

// Brings buttons, menu items, captions and the cost grid into line with the focused row. The
// decisions are made by aprovacao::Habilita; this method collects its input and copies the result
// to the controls, so a button and its menu item should be changed together.
void TF_AprovacaoTituloPagar::Habilita() {
    const bool comLinhas = Q_Titulo->Active() && !Q_Titulo->IsEmpty();
    aprovacao::Linha linha;
    // This value stands when the list is empty. With a row it is replaced by the setting of that
    // row's company, which may differ from the company in the filter.
    int habilitaNaoAprovar = 1;
    if (comLinhas) {
        linha = aprovacao::LeLinha(*Q_Titulo);
        Q_Aprovar->Close();
        Q_Aprovar->ParamByName("CODIGO_EMPRESA").SetAsFloat(double(linha.empresa));
        Q_Aprovar->Open();
        habilitaNaoAprovar = Q_Aprovar->FieldByName("HABILITA_NAO_APROVAR").AsInteger();
    }
    // A null row tells the rules that the list is empty.
    const aprovacao::Habilitacao h =
        aprovacao::Habilita(comLinhas ? &linha : nullptr, perfil_, usuario_, habilitaNaoAprovar);
    b_vistar->SetEnabled(h.vistar);
    Vistar1->SetEnabled(h.vistar);
    b_Aprovar->SetEnabled(h.aprovar);
    Aprovar1->SetEnabled(h.aprovar);
    b_Nota->SetEnabled(h.nota);
    NotaFiscal1->SetEnabled(h.nota);
    b_OrdemCompra->SetEnabled(h.ordemCompra);
    OrdemCompra1->SetEnabled(h.ordemCompra);
    for (TMenuItem *m : {TituloPagar1, SelecionaTodos1, Detalhes1})
        m->SetEnabled(h.comLinhas);
    b_seleciona->SetEnabled(h.comLinhas);
    SpeedButton2->SetEnabled(h.comLinhas);
    b_redirecionar->SetEnabled(h.redirecionar);
    Redirecionar1->SetEnabled(h.redirecionar);
    NaoAprovar1->SetEnabled(h.naoAprovarMenu);
    SpeedButton3->SetEnabled(h.naoAprovar);
    Ocorrencias1->SetEnabled(h.ocorrencias);
    MovimentoBancario1->SetEnabled(h.movimento);
    TituloReceber1->SetEnabled(h.tituloReceber);
    // More than a label: btnDetalhesClick compares this caption to choose the screen, so a new
    // wording in the rules needs the same wording there.
    btnDetalhes->SetCaption(h.captionDetalhes);
    btnDetalhes->SetHint(h.hintDetalhes);
    Label3->SetVisible(h.mostraRedirecionado);
    DBText3->SetVisible(h.mostraRedirecionado);
    // Cost lines exist only for payable titles; an occurrence shows its title's.
    Q_Custo_Titulo_Pagar->Close();
    double titulo = 0;
    if (comLinhas && linha.tipo == "T") titulo = double(linha.chave);
    if (comLinhas && linha.tipo == "O") titulo = Q_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    Q_Custo_Titulo_Pagar->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(titulo);
    Q_Custo_Titulo_Pagar->Open();
}

void TF_AprovacaoTituloPagar::b_selecionaClick(TObject *) {
    // A refresh reopens the list, so the timer is kept still while the rows are being selected.
    Timer1->SetEnabled(false);
    cxGridDBTableView1->SelectAll();
    Timer1->SetEnabled(true);
}

// This handler and the three after it differ only in the action they pass on; login, selection,
// messages and refresh are shared in Acao.
void TF_AprovacaoTituloPagar::b_vistarClick(TObject *) {
    Acao(aprovacao::Acao::Vistar);
}
void TF_AprovacaoTituloPagar::b_AprovarClick(TObject *) {
    Acao(aprovacao::Acao::Aprovar);
}
void TF_AprovacaoTituloPagar::SpeedButton3Click(TObject *) {
    Acao(aprovacao::Acao::NaoAprovar);
}
void TF_AprovacaoTituloPagar::b_redirecionarClick(TObject *) {
    Acao(aprovacao::Acao::Redirecionar);
}

// Like the three methods after it, this approves one item directly, with the kind letter fixed and
// the key cut to a whole number. It does not go through Acao, so there is no login, no selection,
// no check by Percorre and no refresh, and UltimosPassos keeps what it held.
void TF_AprovacaoTituloPagar::AprovarTitulo(double Chave) {
    aprovacao::ExecutaProcedimento(aprovacao::Acao::Aprovar, "T", qint64(Chave));
}
void TF_AprovacaoTituloPagar::AprovarMovimento(double Chave) {
    aprovacao::ExecutaProcedimento(aprovacao::Acao::Aprovar, "M", qint64(Chave));
}
void TF_AprovacaoTituloPagar::AprovarInstrucao(double Chave) {
    aprovacao::ExecutaProcedimento(aprovacao::Acao::Aprovar, "I", qint64(Chave));
}
void TF_AprovacaoTituloPagar::AprovarOcorrencia(double Chave) {
    aprovacao::ExecutaProcedimento(aprovacao::Acao::Aprovar, "O", qint64(Chave));
}

// Carries out one action on the selected rows: confirm the login, copy the rows, ask for a target
// if redirecting, let Percorre work through them and report the outcome. It throws EDatabaseError
// when the last step was refused.
void TF_AprovacaoTituloPagar::Acao(aprovacao::Acao acao) {
    // Cleared before anything can return, so after a cancelled login UltimosPassos is empty and
    // does not show the steps of an earlier action.
    passos_.clear();
    F_Login_Confirmacao = CreateForm<TF_Login_Confirmacao>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Login_Confirmacao); });
    F_Login_Confirmacao->Usuario->SetEnabled(false);
    F_Login_Confirmacao->Senha->SetText("");
    F_Login_Confirmacao->ShowModal();
    // Leaving here touches neither the list nor the timer, because the guard that refreshes is
    // only set up further down.
    if (!F_Login_Confirmacao->conectou) return;

    Timer1->SetEnabled(false);
    // Whatever happens to the walk, the list is refreshed and the timer runs again.
    auto retoma = qScopeGuard([this] {
        // The guard may run while the exception thrown at the end of this method is on its way
        // out. A second exception leaving it would end the program, so errors of the refresh are
        // swallowed and the timer is started in either case.
        try {
            SpeedButton1Click(this);
        } catch (...) {
        }
        Timer1->SetEnabled(true);
    });
    if (cxGridDBTableView1->SelectedRowCount() == 0) {
        MessageDlg(acao == aprovacao::Acao::NaoAprovar
                       ? "ATENÇÃO: É necessário selecionar o(s) títulos(s) !"
                       : "ATENÇÃO: É necessário selecionar ao menos um título. Por favor, verifique!",
                   mtInformation, {mbOK});
        if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
        return;
    }
    // Copies the selected rows before any of them is processed, so the walk works from the values
    // as they were listed and does not depend on where Q_Titulo stands.
    std::vector<aprovacao::Linha> linhas;
    for (int i = 0; i < cxGridDBTableView1->SelectedRowCount(); ++i)
        linhas.push_back(aprovacao::LeLinha(*Q_Titulo, cxGridDBTableView1->SelectedRecordIndex(i)));

    QString destino;
    if (acao == aprovacao::Acao::Redirecionar) {
        // The choice of users depends on the profile's mode and on the approval state of the
        // focused row. One target is picked for the whole selection.
        const QString lista = aprovacao::TextoRedirecionamento(
            perfil_.modo, Q_Titulo->FieldByName("SITUACAO_APROVACAO").AsString());
        if (lista.isEmpty() || !F_PesquisaGlobal5) return;
        const QVariant escolhido = F_PesquisaGlobal5->Open(lista, 2, 1, 1, pgWordSearch, "");
        // Closing the search without a choice ends the action before any row is processed; the
        // guard still refreshes the list.
        if (escolhido.isNull()) return;
        destino = escolhido.toString();
    }
    // Kept in a member and not in a local, so that UltimosPassos can hand the steps to a caller
    // even after the exception below.
    passos_ = aprovacao::Percorre(acao, linhas, perfil_, usuario_, destino);
    // A row the action left alone says why: nothing is done in silence.
    QStringList ignorados;
    for (const aprovacao::Passo &p : passos_)
        if (p.resultado == aprovacao::Resultado::Ignorado)
            ignorados << aprovacao::NomeItem(p.linha) + ": " + p.motivo;
    if (!ignorados.isEmpty())
        MessageDlg("ATENÇÃO: Item(ns) não processado(s):\n" + ignorados.join('\n'), mtInformation, {mbOK});
    // Only the last step is examined, which relies on Percorre ending its walk at a refusal. The
    // ignored rows have been reported by then, so the user sees both messages.
    if (!passos_.empty() && passos_.back().resultado == aprovacao::Resultado::Recusado)
        throw data::EDatabaseError(passos_.back().motivo);
}

extern "C" __attribute__((visibility("default"))) void ex_aprovacaotitulopagar(void *, bool Modal) {
    frame::ExecutaExportacao("ex_aprovacaotitulopagar", [Modal] {
        // The global is set before the form is shown, so code running inside a modal window can
        // already use it.
        F_AprovacaoTituloPagar = CreateForm<TF_AprovacaoTituloPagar>(Application);
        TCustomForm *f = F_AprovacaoTituloPagar;
        frame::MostraFormulario(f, Modal);
        // f is a variable of its own, so a null left in it by MostraFormulario has to be carried
        // over to the global by hand.
        if (!f) F_AprovacaoTituloPagar = nullptr;
    });
}

void TF_AprovacaoTituloPagar::ndtFornecedorExit(TObject *) {
    bool ok = false;
    const double codigo = ndtFornecedor->Text().trimmed().toDouble(&ok);
    if (!ok || codigo == 0) {
        ndtFornecedor->SetText("0");
        lblFornecedor->SetCaption("<Todos>");
    } else {
        lblFornecedor->SetCaption(
            BuscaCampo("VORNA_MAT.Fornecedor", "Razao_Social", "codigo_fornecedor", "", qint64(codigo))
                .toString());
    }
    SpeedButton1->Click();
}

void TF_AprovacaoTituloPagar::B_FornecedorClick(TObject *) {
    if (ndtFornecedor->CanFocus()) ndtFornecedor->SetFocus();
    if (!F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        "SELECT razao_social AS \"Razão Social\", codigo_fornecedor AS \"Código\", cgc AS \"CGC\", "
        "nome_fantasia AS \"Fantasia\" FROM VORNA_MAT.Fornecedor",
        2, 1, 1, pgWordSearch, "");
    if (v.isNull()) return;
    ndtFornecedor->SetText(v.toString());
    // Setting the text by code is not the same as leaving the field, so the exit handler is called
    // directly to fetch the name and refresh the list.
    ndtFornecedorExit(ndtFornecedor);
}

// Checks the start of the period when the user leaves it. Equal dates pass: start 10 with end 10
// is accepted, start 15 with end 10 is refused and the focus goes back. It does not refresh; that
// happens when the end date is left.
void TF_AprovacaoTituloPagar::AdrockDateTimeEdit2Exit(TObject *) {
    if (AdrockDateTimeEdit1->Date() < AdrockDateTimeEdit2->Date()) {
        MessageDlg("Período inicial não pode ser maior que o final !", mtError, {mbOK});
        if (AdrockDateTimeEdit2->CanFocus()) AdrockDateTimeEdit2->SetFocus();
        data::Abort();
    }
}

// Leaving the end date completes the period, so a valid one refreshes the list at once. On an
// invalid one Abort comes before the refresh, and the list is not queried with it.
void TF_AprovacaoTituloPagar::AdrockDateTimeEdit1Exit(TObject *) {
    if (AdrockDateTimeEdit1->Date() < AdrockDateTimeEdit2->Date()) {
        MessageDlg("Período final não pode ser menor que o inicial !", mtError, {mbOK});
        if (AdrockDateTimeEdit1->CanFocus()) AdrockDateTimeEdit1->SetFocus();
        data::Abort();
    }
    SpeedButton1->Click();
}

// Reads from the current row of Q_Titulo, so callers first make sure that the list is open and not
// empty. Keys come back as double and are cast to qint64 where a screen takes a whole number.
double TF_AprovacaoTituloPagar::Valor(const char *campo) const {
    return Q_Titulo->FieldByName(campo).AsFloat();
}

// The functions passed in read the focused row while they run, and a refresh would reopen the
// query beneath them. The timer is switched on afterwards whatever its state was before, so a
// nested call would restart it when the inner one ends.
void TF_AprovacaoTituloPagar::ComTimerParado(const std::function<void()> &f) {
    Timer1->SetEnabled(false);
    auto retoma = qScopeGuard([this] { Timer1->SetEnabled(true); });
    f();
}

void TF_AprovacaoTituloPagar::btnDetalhesClick(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    // The caption Habilita wrote for the focused row serves as the selector, and any other text
    // does nothing. The caption given in the constructor contains an "&" and equals none of these,
    // so the button depends on Habilita having run.
    const QString caption = btnDetalhes->Caption();
    if (caption == "Detalhes Título Pagar") {
        ComTimerParado([this] { DetalheTitulo(qint64(Valor("CHAVE")), false); });
    } else if (caption == "Detalhes Ocorrência") {
        // The occurrence's title is in SEQUENCIAL_TITULO_RECEBER.
        ComTimerParado([this] { DetalheTitulo(qint64(Valor("SEQUENCIAL_TITULO_RECEBER")), true); });
    } else if (caption == "Detalhes Movimento") {
        ComTimerParado([this] { aprovacao::ConsultaMovimentoBancario(this, qint64(Valor("CHAVE"))); });
    } else if (caption == "Detalhes Instrução") {
        ComTimerParado([this] { DetalheInstrucao(); });
    }
}

// An instruction of a receivable title that came from a sales order with
// commission rows opens the returns detail; any other its receivable title.
void TF_AprovacaoTituloPagar::DetalheInstrucao() {
    data::TQuery q;
    // MIN without GROUP BY returns exactly one row, with a null order when the title has no
    // relationship. Only the lowest order is checked: with orders 40 and 52, commission rows of 52
    // alone do not count.
    q.SetSQLText("SELECT MIN(SEQUENCIAL_PEDIDO) AS SEQUENCIAL_PEDIDO,\n"
                 "       (SELECT COUNT(*) FROM VORNA_FIN.CONTA_CORRENTE_AGENTE C WHERE C.SEQUENCIAL_PEDIDO =\n"
                 "          MIN(R.SEQUENCIAL_PEDIDO)) AS COMISSOES\n"
                 "  FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:sequencial_titulo_receber AS numeric)");
    q.ParamByName("sequencial_titulo_receber").SetValue(Valor("SEQUENCIAL_TITULO_RECEBER"));
    q.Open();
    const bool comissoes = !q.FieldByName("SEQUENCIAL_PEDIDO").IsNull() && q.FieldByName("COMISSOES").AsInteger() > 0;
    q.Close();
    // Covers both cases: no order at all, or an order without commission rows.
    if (!comissoes) {
        ChamaTelaTituloReceber();
        return;
    }
    F_AprovacaoTituloPagarDetalhe = CreateForm<TF_AprovacaoTituloPagarDetalhe>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_AprovacaoTituloPagarDetalhe); });
    F_AprovacaoTituloPagarDetalhe->ShowModal();
}

// The title in its own list and detail, read-only for the approver; the list
// (and with it the detail) is freed afterwards, also when a step fails.
void TF_AprovacaoTituloPagar::DetalheTitulo(qint64 Chave, bool Ocorrencia) {
    F_Titulo_Pagar = CreateForm<TF_Titulo_Pagar>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Titulo_Pagar); });
    data::TQuery *q = F_Titulo_Pagar->Q_TituloPagar;
    q->Close();
    const QVariant empresa = DBLookupComboBox1->KeyValue();
    // The company comes from the filter of this window and not from the focused row; without a
    // choice it is 0.
    q->ParamByName("EMPRESA").SetAsInteger(empresa.isNull() ? 0 : empresa.toInt());
    q->ParamByName("CHAVE").SetValue(Chave);
    // All three receive "S", because the state of the title is not looked at here.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(p).SetAsString("S");
    q->Open();
    TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar->Detalhe();
    // Both flags must be set before ShowModal, which does not return until the detail is closed.
    d->aprovacao = true;
    d->aprovacaoOcorrencia = Ocorrencia;
    d->ShowModal();
}

void TF_AprovacaoTituloPagar::ChamaTelaTituloReceber() {
    aprovacao::ConsultaTituloReceber(this, qint64(Valor("SEQUENCIAL_TITULO_RECEBER")));
}

void TF_AprovacaoTituloPagar::b_NotaClick(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    ComTimerParado([this] {
        // A converted title opens the list of converted titles by its own key; any other row opens
        // the incoming invoice linked to it.
        if (Q_Titulo->FieldByName("TITULO_CONVERTIDO").AsInteger() != 1) {
            aprovacao::ConsultaNotaEntrada(this, qint64(Valor("SEQUENCIAL_NOTA_ENTRADA")));
            return;
        }
        auto *f = CreateForm<TF_AprovacaoTituloPagarTitulosConvertido>(this);
        // No global variable holds this form, so the guard frees it through the captured pointer,
        // also when the query fails to open.
        auto libera = qScopeGuard([f] { f->Free(); });
        f->Q_TItulos->ParamByName("sequencial_titulo_pagar").SetAsFloat(Valor("CHAVE"));
        f->Q_TItulos->Open();
        f->ShowModal();
    });
}

void TF_AprovacaoTituloPagar::SpeedButton2Click(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    F_Detalhe_Aprovacao_Titulo_Pagar = CreateForm<TF_Detalhe_Aprovacao_Titulo_Pagar>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Detalhe_Aprovacao_Titulo_Pagar); });
    // The kind goes along with the key, because the key alone could belong to rows of different
    // kinds.
    F_Detalhe_Aprovacao_Titulo_Pagar->Abre(Q_Titulo->FieldByName("TIPO").AsString(), qint64(Valor("CHAVE")));
    F_Detalhe_Aprovacao_Titulo_Pagar->ShowModal();
}

void TF_AprovacaoTituloPagar::SpeedButton4Click(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    F_AprovacaoTituloPagarOcorrencia = CreateForm<TF_AprovacaoTituloPagarOcorrencia>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_AprovacaoTituloPagarOcorrencia); });
    F_AprovacaoTituloPagarOcorrencia->Abre(Q_Titulo->FieldByName("TIPO").AsString(), qint64(Valor("CHAVE")));
    F_AprovacaoTituloPagarOcorrencia->ShowModal();
}

void TF_AprovacaoTituloPagar::b_OrdemCompraClick(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    ComTimerParado([this] {
        F_Aprovar_Compra_Detalhes_Novo = CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(this);
        auto libera = qScopeGuard([] { FreeAndNil(F_Aprovar_Compra_Detalhes_Novo); });
        // When AbreOrdensDaNota returns false, nothing is shown and the guard frees the form
        // again.
        if (F_Aprovar_Compra_Detalhes_Novo->AbreOrdensDaNota(Valor("CODIGO_EMPRESA"),
                                                             Valor("SEQUENCIAL_NOTA_ENTRADA")))
            F_Aprovar_Compra_Detalhes_Novo->ShowModal();
    });
}
