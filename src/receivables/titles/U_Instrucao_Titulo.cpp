/*
 * Queues collection instructions for open receivable titles and writes them in one go. Titles
 * found by the search in Q_Titulo are copied into Q_Instrucao, an in-memory list, and confirming
 * inserts one instruction per entry and may recompute the title's fine and daily interest. The
 * search text is built in layers (base, filter, exclusion of queued titles), and LigaParametros
 * must run after each change of text, before the open. In returns mode, devolucao equal to 1,
 * PreparaDevolucao must come before the show: it opens the order's titles, searching is off, the
 * transaction is left to the caller, and closing compares the instructed sum with the return's
 * discount.
 */
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "platform/ui/Legenda.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_OrdenacaoTitulo.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "frame/forms/C_PesquisaSql.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTableView>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>

using namespace ui;
using data::Currency;

// The constructor does not set it; the destructor clears it only if it still names the form being
// destroyed.
TF_Instrucao_Titulo *F_Instrucao_Titulo = nullptr;

namespace {

// key lists: titles found by "Pesquisar e Incluir", titles instructed in
// returns mode, and the bank and local company of the account lookup
constexpr int kListaPesquisa = 0, kListaDevolucao = 5, kListaBancoConta = 53, kListaLocalConta = 54;

// Lets a statement filter on keys stored through InsereClausulaIn instead of carrying them in its
// text: DaLista(5) is a sub-select on the numbers kept under key 5.
QString DaLista(int chave) {
    return QStringLiteral("(SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)").arg(chave);
}

// One-off reading: binds the pairs by name, opens, and gives the caller ownership of a query
// standing on its first row. The callers test IsEmpty before reading fields.
std::unique_ptr<data::TQuery> Abre(const QString &sql, const QList<QPair<QString, QVariant>> &valores) {
    auto q = std::make_unique<data::TQuery>();
    q->SQL() << sql;
    for (const auto &[nome, valor] : valores)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// Does not come back to the caller: it ends in data::Abort, which also unwinds the guards of the
// exit handlers.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo, TWinControl *foco = nullptr) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    data::Abort();
}

// Only tells the user and returns, unlike Recusa; the caller has to stop by itself.
void Atencao(const QString &texto, unsigned icone) {
    Application->MessageBox(texto, QStringLiteral(".:: Atenção ::."), MB_OK | icone);
}

// A code typed as a whole number: the edits take digits only.
std::optional<qint64> Inteiro(const QString &texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The digit test comes first because toLongLong alone would take a sign, as in "-5". Empty
    // text, other characters and a number too large for 64 bits all give no value, so callers
    // treat them alike.
    for (const QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Keys other than digits, the editing keys and F3 never reach a code edit.
void SoDigitos(TEdit *e) {
    // Codes below 32, such as Backspace, pass; setting k to 0 swallows the key. The filter sees
    // single keys and not the resulting text, so readers of these fields still go through Inteiro.
    e->OnKeyPress = [](TObject *, char &k) {
        if (k >= 32 && !(k >= '0' && k <= '9')) k = 0;
    };
}

// Puts the lookup button 2 pixels right of its field, so the field needs its bounds before the
// call: left 8 and width 60 place the button at 70. It also takes over the field's OnKeyDown,
// where F3 acts as a click as long as the button is enabled.
TSpeedButton *Lupa(TComponent *dono, TWinControl *pai, TEdit *campo, const char *nome) {
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), pai);
    b->SetCaption(QStringLiteral("..."));
    b->SetBounds(campo->Left() + campo->Width() + 2, campo->Top(), 22, 21);
    campo->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
}

TLabel *Rotulo(TComponent *dono, TWinControl *pai, const QString &nome, const QString &texto, int x, int y,
               int w = 200) {
    auto *l = Make<TLabel>(dono, nome, pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 13);
    return l;
}

// resultado is the position, counted from 1, of the column whose value comes back: with
// "Descrição", "Código" selected, 2 answers the code. An invalid or null value means that nothing
// was chosen, or that there is no lookup form, and the callers test for both.
QVariant Pesquisa5(const QString &sql, int resultado, int campoPadrao = 1) {
    if (!F_PesquisaGlobal5) return {};
    return F_PesquisaGlobal5->Open(sql, resultado, campoPadrao, 1, pgWordSearch, QString());
}

// "0.00": two decimals, no thousands separator.
// The list's total as amounts read: "1.250,50".
QString Total(Currency v) {
    return data::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble());
}

} // namespace

// ---------------------------------------------------------------- TContaCorrente

void TContaCorrente::carregaDados(double key) {
    auto q = Abre(QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, A.CODIGO_BANCO, B.NOME AS NOME_BANCO, "
                                 "A.CODIGO_AGENCIA, A.NOME AS NOME_AGENCIA, C.SEQUENCIAL_CONTA_CORRENTE "
                                 "FROM VORNA_FIN.CONTA_CORRENTE C "
                                 "JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA "
                                 "JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO "
                                 "WHERE C.SEQUENCIAL_CONTA_CORRENTE = :chave"),
                  {{QStringLiteral("chave"), QVariant(qint64(key))}});
    // An unknown key empties the object, so sequencialContaCorrente at 0 stands for "no account";
    // ValidaContaCorrente relies on that.
    if (q->IsEmpty()) {
        limpaDados();
        return;
    }
    // The number is kept as text too, because the conversion drops leading zeros and gives 0 for a
    // number with a dash; the screen shows the text.
    numeroContaTexto = q->FieldByName("NUMERO_CONTA").AsString();
    numeroConta = numeroContaTexto.toDouble();
    descricaoConta = q->FieldByName("NOME").AsString();
    codigoBanco = q->FieldByName("CODIGO_BANCO").AsFloat();
    nomeBanco = q->FieldByName("NOME_BANCO").AsString();
    codigoAgencia = q->FieldByName("CODIGO_AGENCIA").AsString();
    nomeAgencia = q->FieldByName("NOME_AGENCIA").AsString();
    sequencialContaCorrente = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
}

void TContaCorrente::limpaDados() {
    sequencialContaCorrente = numeroConta = codigoBanco = 0;
    numeroContaTexto.clear();
    descricaoConta.clear();
    nomeBanco.clear();
    codigoAgencia.clear();
    nomeAgencia.clear();
}

// ---------------------------------------------------------------- the dialog

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent *AOwner, TF_Instrucao_Titulo *Tela)
    : TFilter(AOwner), Tela(Tela) {
    SetName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetBounds(0, 0, 520, 300);
    // The editors work on the pending list's own data source, so what is typed goes straight into
    // the row that b_adicionaClick has appended. The dialog stores nothing itself.
    data::TDataSource *ds = Tela->DS_Instrucao;
    Rotulo(this, this, QStringLiteral("Label1"), QStringLiteral("Data"), 8, 44);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), this);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetBounds(8, 60, 100, 21);
    AdrockDBDateTimeEdit1->SetEnabled(false);
    Rotulo(this, this, QStringLiteral("Label2"), QStringLiteral("Complemento"), 120, 44);
    DBEdit1 = Make<TDBEdit>(this, QStringLiteral("DBEdit1"), this);
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBEdit1->SetBounds(120, 60, 200, 21);
    Rotulo(this, this, QStringLiteral("Label3"), QStringLiteral("Observação"), 8, 88);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Same length as the OBSERVACAO column declared in ConsultaPendentes.
    DBMemo1->SetMaxLength(1024);
    DBMemo1->SetBounds(8, 104, 500, 150);
    auto *menu = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    OK1 = AddItem(this, menu, "OK1", "&OK");
    Cancela1 = AddItem(this, menu, "Cancela1", "&Cancela");
    PopupMenu = menu;
    // The menu goes through the button, so it can do nothing while the button is disabled.
    OK1->OnClick = [this](TObject *) {
        if (B_OK->Enabled()) B_OK->Click();
    };
    Cancela1->OnClick = [this](TObject *) {
        if (B_Cancela->Enabled()) B_Cancela->Click();
    };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(TObject *) {
    data::TQuery *q = Tela->Q_Instrucao;
    // The date comes from the server, not from the workstation clock, and is written only while a
    // row is being edited.
    if (basecomum::EmEdicao(q)) q->FieldByName("DATA").SetValue(DataServidor().date());
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(TObject *Sender) {
    // ValidaComplemento has already shown the reason; the dialog stays open on the field to be
    // corrected.
    if (!Tela->ValidaComplemento(DBEdit1->Text())) {
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        return;
    }
    // b_adicionaClick goes on only when ShowModal answers mrOk, so the result is set before the
    // inherited handler runs.
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(TObject *Sender) {
    SetModalResult(mrCancel);
    TFilter::B_CancelaClick(Sender);
}

// ---------------------------------------------------------------- the screen

QString TF_Instrucao_Titulo::ConsultaTitulos() {
    // The quoted names are a contract: NovaEntrada, Filtro and the wrapping statements read the
    // columns by them. Their order counts too, as FormShow preselects position 4, "Favorecido". A
    // company or local company of 0 means no restriction. The text ends inside its WHERE, so a
    // caller may append " AND ..." directly.
    return QStringLiteral(
        "SELECT T.CHAVE AS \"Chave\", T.NUMERO_TITULO AS \"Numero\", T.CODIGO_EMPRESA AS \"Codigo Empresa\", "
        "T.CODIGO_ESPECIE AS \"Especie\", SUBSTR(T.RAZAO_SOCIAL_CLIENTE, 1, 40) AS \"Favorecido\", "
        "T.DATA_VENCIMENTO AS \"Vencimento\", T.VALOR AS \"Valor\", T.CODIGO_CLIENTE AS \"Codigo Cliente\", "
        "T.DATA_EMISSAO AS \"Data Emissão\", T.ORIGEM AS \"Origem\", T.CODIGO_BANCO AS \"Codigo Banco\", "
        "T.ABATIMENTO AS \"Abatimento\", T.NUMERO_TITULO_BANCO AS \"numero_titulo_banco\", "
        "T.SEQUENCIAL_BORDERO AS \"Borderô\", T.VALOR_ABERTO AS \"VALOR_ABERTO\" "
        "FROM VORNA_FIN.V_TITULO_RECEBER T WHERE T.DATA_BAIXA IS NULL "
        "AND VORNA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 "
        "AND (CAST(:empresa AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = :empresa) "
        "AND (CAST(:codigo_empresa_local AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local)");
}

namespace {

// BETWEEN includes both ends, so the same day in both pickers finds that day's titles.
// LigaParametros binds the two dates while "Período" is ticked.
QString BaseVencimento() {
    return TF_Instrucao_Titulo::ConsultaTitulos() +
           QStringLiteral(" AND T.DATA_VENCIMENTO BETWEEN :data_inicial AND :data_final");
}

QString BaseEmissao() {
    return TF_Instrucao_Titulo::ConsultaTitulos() +
           QStringLiteral(" AND T.DATA_EMISSAO BETWEEN :data_inicial AND :data_final");
}

QString BasePastasFechadas(bool especie) {
    // Gives the same columns, names and order as ConsultaTitulos, because the same grid, filter
    // and copy code read either result. DISTINCT is needed since the join with
    // RELACIONAMENTO_TITULO_RECEBER repeats a title linked to several orders. A title qualifies
    // when one of its orders is in a ROMANEIO with DATA_BAIXA filled and it has no instruction yet
    // whose GERA_REMESSA is 1. The species parameter exists in the text only when especie is set.
    return QStringLiteral(
               "SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER AS \"Chave\", T.NUMERO_TITULO AS \"Numero\", "
               "T.CODIGO_EMPRESA AS \"Codigo Empresa\", E.CODIGO_ESPECIE AS \"Especie\", "
               "SUBSTR(C.RAZAO_SOCIAL, 1, 40) AS \"Favorecido\", T.DATA_VENCIMENTO AS \"Vencimento\", "
               "T.VALOR AS \"Valor\", T.CODIGO_CLIENTE AS \"Codigo Cliente\", T.DATA_EMISSAO AS \"Data Emissão\", "
               "T.ORIGEM AS \"Origem\", T.CODIGO_BANCO AS \"Codigo Banco\", T.ABATIMENTO AS \"Abatimento\", "
               "T.NUMERO_TITULO_BANCO AS \"numero_titulo_banco\", T.SEQUENCIAL_BORDERO AS \"Borderô\", "
               "PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) AS \"VALOR_ABERTO\" "
               "FROM VORNA_FIN.TITULO_RECEBER T "
               "JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
               "JOIN VORNA_FIN.ESPECIE_COBRANCA K ON K.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA "
               "LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
               "JOIN VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = "
               "T.SEQUENCIAL_TITULO_RECEBER "
               "WHERE T.DATA_BAIXA IS NULL AND VORNA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 "
               "AND (CAST(:empresa AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = :empresa) "
               "AND (CAST(:codigo_empresa_local AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = "
               ":codigo_empresa_local) "
               "AND E.REMESSA_BANCARIA = 1 AND K.TIPO = 'CO' "
               "AND EXISTS (SELECT 1 FROM VORNA_VEN.ITEM_ROMANEIO IR JOIN VORNA_VEN.ROMANEIO RO ON "
               "RO.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO WHERE IR.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
               "AND RO.DATA_BAIXA IS NOT NULL) "
               "AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.INSTRUCAO_TITULO I JOIN VORNA_FIN.INSTRUCAO_COBRANCA IC ON "
               "IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA WHERE I.SEQUENCIAL_TITULO_RECEBER = "
               "T.SEQUENCIAL_TITULO_RECEBER AND IC.GERA_REMESSA = 1)") +
           (especie ? QStringLiteral(" AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE") : QString());
}

// The pending list: rows in memory only (never applied).
QString ConsultaPendentes() {
    // WHERE 1 = 0 brings no row, yet the casts give the dataset its typed columns. Widths matter
    // here: the instruction's description holds 40 characters, which is why NovaEntrada cuts the
    // caption.
    return QStringLiteral(
        "SELECT CAST(NULL AS NUMERIC(12)) AS SEQUENCIAL_TITULO_RECEBER, CAST(NULL AS VARCHAR(30)) AS NUMERO_TITULO, "
        "CAST(NULL AS VARCHAR(30)) AS NUMERO_TITULO_BANCO, CAST(NULL AS DATE) AS DATA_VENCIMENTO, "
        "CAST(NULL AS NUMERIC(15,2)) AS VALOR, CAST(NULL AS VARCHAR(40)) AS FAVORECIDO, "
        "CAST(NULL AS NUMERIC(6)) AS CODIGO_INSTRUCAO_COBRANCA, CAST(NULL AS DATE) AS DATA, "
        "CAST(NULL AS NUMERIC(12)) AS USUARIO, CAST(NULL AS VARCHAR(30)) AS COMPLEMENTO, "
        "CAST(NULL AS VARCHAR(40)) AS DESCRICAO_INSTRUCAO, CAST(NULL AS NUMERIC(6)) AS ID_ESPECIE_COBRANCA, "
        "CAST(NULL AS VARCHAR(1024)) AS OBSERVACAO, CAST(NULL AS NUMERIC(12)) AS SEQUENCIAL_CONTA_CORRENTE "
        "FROM DUAL WHERE 1 = 0");
}

} // namespace

// Queries and data sources come first because the controls bind to them, and the handlers last,
// after the initial values are in. Q_Titulo is left closed: FormShow opens it in normal use and
// PreparaDevolucao in returns mode.
TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Instrucao_Titulo"));
    SetCaption(QStringLiteral("Instruções"));
    SetBounds(0, 0, 1000, 640);

    Q_Titulo = new data::TQuery();
    Q_Titulo->Name = QStringLiteral("Q_Titulo");
    Q_Titulo->SQL() << ConsultaTitulos();
    DS_Titulo = new data::TDataSource();
    DS_Titulo->SetDataSet(Q_Titulo);
    Q_Auxiliar = new data::TQuery();
    Q_Auxiliar->Name = QStringLiteral("Q_Auxiliar");
    Q_Instrucao = new data::TQuery();
    Q_Instrucao->Name = QStringLiteral("Q_Instrucao");
    Q_Instrucao->SQL() << ConsultaPendentes();
    // Cached updates keep Append, Post and Delete in memory; without them the list would try to
    // write to a SELECT that has no table behind it.
    Q_Instrucao->CachedUpdates = true;
    DS_Instrucao = new data::TDataSource();
    DS_Instrucao->SetDataSet(Q_Instrucao);
    Q_Empresa = new data::TQuery();
    Q_Empresa->Name = QStringLiteral("Q_Empresa");
    Q_Empresa->SQL() = ConsultaEmpresasPermitidas();
    DS_Empresa = new data::TDataSource();
    DS_Empresa->SetDataSet(Q_Empresa);

    auto *topo = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    topo->SetBounds(0, 37, 1000, 150);
    Rotulo(this, topo, QStringLiteral("Label1"), QStringLiteral("Ins&trução"), 8, 4);
    Edit_Instrucao = Make<TEdit>(this, QStringLiteral("Edit_Instrucao"), topo);
    Edit_Instrucao->SetBounds(8, 20, 60, 21);
    SoDigitos(Edit_Instrucao);
    b_instrucao = Lupa(this, topo, Edit_Instrucao, "b_instrucao");
    Lb_Instrucao = Rotulo(this, topo, QStringLiteral("Lb_Instrucao"), QStringLiteral("< Nenhum >"), 100, 24, 260);
    Rotulo(this, topo, QStringLiteral("Label2"), QStringLiteral("Espécie Co&brança"), 370, 4);
    Edit_Especie = Make<TEdit>(this, QStringLiteral("Edit_Especie"), topo);
    Edit_Especie->SetBounds(370, 20, 60, 21);
    SoDigitos(Edit_Especie);
    // Starts disabled, and Edit_InstrucaoExit enables it for an instruction that changes the
    // collection kind. Its enabled state is read later as that mode: b_adicionaClick then skips
    // the dialog and NovaEntrada stores the kind.
    Edit_Especie->SetEnabled(false);
    b_especie = Lupa(this, topo, Edit_Especie, "b_especie");
    b_especie->SetEnabled(false);
    Lb_Especie = Rotulo(this, topo, QStringLiteral("Lb_Especie"), QStringLiteral("< Nenhum >"), 460, 24, 200);
    Rotulo(this, topo, QStringLiteral("Label3"), QStringLiteral("E&mpresa"), 8, 48);
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), topo);
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetBounds(8, 64, 260, 21);
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), topo);
    ComboBox1->SetBounds(280, 64, 140, 21);
    ComboBox2 = Make<TComboBox>(this, QStringLiteral("ComboBox2"), topo);
    ComboBox2->SetBounds(424, 64, 90, 21);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), topo);
    Word_Search->SetBounds(518, 64, 200, 21);
    Word_Search->SetCharCase(ecUpperCase);
    RadioMaiuscula = Make<TRadioButton>(this, QStringLiteral("RadioMaiuscula"), topo);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(724, 52, 100, 17);
    RadioMinuscula = Make<TRadioButton>(this, QStringLiteral("RadioMinuscula"), topo);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(724, 70, 100, 17);
    RadioIdentico = Make<TRadioButton>(this, QStringLiteral("RadioIdentico"), topo);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(724, 88, 100, 17);
    CheckBox1 = Make<TCheckBox>(this, QStringLiteral("CheckBox1"), topo);
    CheckBox1->SetCaption(QStringLiteral("Período"));
    CheckBox1->SetBounds(8, 96, 70, 17);
    RadioButton1 = Make<TRadioButton>(this, QStringLiteral("RadioButton1"), topo);
    RadioButton1->SetCaption(QStringLiteral("Vencimento"));
    RadioButton1->SetChecked(true);
    RadioButton1->SetBounds(80, 96, 90, 17);
    RadioButton2 = Make<TRadioButton>(this, QStringLiteral("RadioButton2"), topo);
    RadioButton2->SetCaption(QStringLiteral("Emissão"));
    RadioButton2->SetBounds(170, 96, 80, 17);
    AdrockDateTimeEdit1 = Make<TDateTimePicker>(this, QStringLiteral("AdrockDateTimeEdit1"), topo);
    AdrockDateTimeEdit1->SetBounds(254, 94, 100, 21);
    AdrockDateTimeEdit2 = Make<TDateTimePicker>(this, QStringLiteral("AdrockDateTimeEdit2"), topo);
    AdrockDateTimeEdit2->SetBounds(358, 94, 100, 21);
    CheckBox2 = Make<TCheckBox>(this, QStringLiteral("CheckBox2"), topo);
    CheckBox2->SetCaption(QStringLiteral("Todos os Títulos de Pastas Fechadas"));
    CheckBox2->SetBounds(8, 122, 240, 17);
    cbEspecie = Make<TCheckBox>(this, QStringLiteral("cbEspecie"), topo);
    cbEspecie->SetCaption(QStringLiteral("Espécie"));
    cbEspecie->SetBounds(254, 122, 70, 17);
    edEspecie = Make<TEdit>(this, QStringLiteral("edEspecie"), topo);
    edEspecie->SetBounds(326, 120, 60, 21);
    SpeedButton1 = Lupa(this, topo, edEspecie, "SpeedButton1");
    lbEspecie = Rotulo(this, topo, QStringLiteral("lbEspecie"), QString(), 414, 124, 200);
    // These belong to "Período" and "Pastas Fechadas" and stay hidden until their check box is
    // ticked.
    for (TControl *c : std::initializer_list<TControl *>{RadioButton1, RadioButton2, AdrockDateTimeEdit1,
                                                         AdrockDateTimeEdit2, cbEspecie, edEspecie, SpeedButton1,
                                                         lbEspecie})
        c->SetVisible(false);
    B_Pesquisa = basecomum::BotaoBarra(this, topo, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), {}, 830);
    B_Pesquisa->SetBounds(830, 20, 150, 24);
    SpeedButton2 = basecomum::BotaoBarra(this, topo, QStringLiteral("SpeedButton2"),
                                         QStringLiteral("Pesquisar e &Incluir"), {}, 830);
    SpeedButton2->SetBounds(830, 48, 150, 24);
    b_seleciona = basecomum::BotaoBarra(this, topo, QStringLiteral("b_seleciona"),
                                        QStringLiteral("Selecionar &Todos"), {}, 830);
    b_seleciona->SetBounds(830, 76, 150, 24);

    pnlContaCorrente = Make<TPanel>(this, QStringLiteral("pnlContaCorrente"), this);
    pnlContaCorrente->SetBounds(0, 190, 1000, 50);
    Rotulo(this, pnlContaCorrente, QStringLiteral("Label4"), QStringLiteral("Local "), 8, 4);
    EdtEmpresaLocal = Make<TEdit>(this, QStringLiteral("EdtEmpresaLocal"), pnlContaCorrente);
    EdtEmpresaLocal->SetBounds(8, 20, 60, 21);
    SoDigitos(EdtEmpresaLocal);
    b_pesquisaEmpresaLocal = Lupa(this, pnlContaCorrente, EdtEmpresaLocal, "b_pesquisaEmpresaLocal");
    lblDescricaoEmpresaLocal =
        Rotulo(this, pnlContaCorrente, QStringLiteral("lblDescricaoEmpresaLocal"), QString(), 100, 24, 200);
    Rotulo(this, pnlContaCorrente, QStringLiteral("Label5"), QStringLiteral("Conta Corrente "), 310, 4);
    EdtContaCorrente = Make<TEdit>(this, QStringLiteral("EdtContaCorrente"), pnlContaCorrente);
    EdtContaCorrente->SetBounds(310, 20, 90, 21);
    b_pesquisaContaCorrente = Lupa(this, pnlContaCorrente, EdtContaCorrente, "b_pesquisaContaCorrente");
    lblDescricaoContaCorrente =
        Rotulo(this, pnlContaCorrente, QStringLiteral("lblDescricaoContaCorrente"), QString(), 430, 8, 200);
    lblDescricaoBanco = Rotulo(this, pnlContaCorrente, QStringLiteral("lblDescricaoBanco"), QString(), 430, 24, 200);
    lblDescricaoAgencia =
        Rotulo(this, pnlContaCorrente, QStringLiteral("lblDescricaoAgencia"), QString(), 640, 24, 200);
    pnlContaCorrente->SetVisible(false);

    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetBounds(0, 244, 1000, 180);
    DBGrid1->SetDataSource(DS_Titulo);
    DBGrid1->SetReadOnly(true);
    // b_adicionaClick collects whole selected rows from the view, so both row selection and
    // multiple selection have to be on.
    DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
    b_adiciona = basecomum::BotaoBarra(this, this, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"), {}, 8);
    b_adiciona->SetBounds(8, 428, 100, 24);
    b_remove = basecomum::BotaoBarra(this, this, QStringLiteral("b_remove"), QStringLiteral("&Remove"), {}, 112);
    b_remove->SetBounds(112, 428, 100, 24);
    Label6 = Rotulo(this, this, QStringLiteral("Label6"), QStringLiteral("0,00"), 880, 432, 100);
    DBGrid2 = Make<TDBGrid>(this, QStringLiteral("DBGrid2"), this);
    DBGrid2->SetBounds(0, 456, 1000, 170);
    DBGrid2->SetDataSource(DS_Instrucao);
    DBGrid2->SetReadOnly(true);
    for (const auto &[campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Número"},
             {"NUMERO_TITULO_BANCO", "No Título Banco"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"},
             {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"COMPLEMENTO", "Complemento"},
             {"OBSERVACAO", "Observação"}}) {
        TColumn *c = DBGrid2->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    b_confirmar = NewToolButton(this, ToolBar1, QStringLiteral("b_confirmar"), QStringLiteral("&Confirmar"),
                                QStringLiteral("Grava as instruções da lista"));

    // Created after DS_Instrucao, to which its constructor binds the editors.
    F_Instrucao_Titulo_Detalhe = new TF_Instrucao_Titulo_Detalhe(this, this);
    // sql_anterior_titulo is the plain list that FormShow and MontaBase return to;
    // sql_apos_pesquisa is the search now in force, without the exclusion of queued titles.
    sql_anterior_titulo = sql_apos_pesquisa = ConsultaTitulos();
    Q_Empresa->Open();
    // 0 is the value the statements read as no restriction by company.
    DBLookupComboBox1->SetKeyValue(0);

    // Runs after each reopening, since the statement changes with every search: the amount format
    // has to be set again on the new result, and adding makes sense only when there are rows.
    Q_Titulo->AfterOpen = [this](data::TDataSet *) {
        if (auto *f = Q_Titulo->FindField(QStringLiteral("Valor"))) f->DisplayFormat = QStringLiteral(",0.00");
        b_adiciona->SetEnabled(!Q_Titulo->IsEmpty());
    };
    Edit_Instrucao->OnExit = [this](TObject *s) { Edit_InstrucaoExit(s); };
    Edit_Especie->OnExit = [this](TObject *s) { Edit_EspecieExit(s); };
    b_instrucao->OnClick = [this](TObject *s) { b_instrucaoClick(s); };
    b_especie->OnClick = [this](TObject *s) { b_especieClick(s); };
    EdtEmpresaLocal->OnExit = [this](TObject *s) { EdtEmpresaLocalExit(s); };
    b_pesquisaEmpresaLocal->OnClick = [this](TObject *s) { b_pesquisaEmpresaLocalClick(s); };
    EdtContaCorrente->OnExit = [this](TObject *s) { EdtContaCorrenteExit(s); };
    b_pesquisaContaCorrente->OnClick = [this](TObject *s) { b_pesquisaContaCorrenteClick(s); };
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    b_seleciona->OnClick = [this](TObject *s) { b_selecionaClick(s); };
    b_adiciona->OnClick = [this](TObject *s) { b_adicionaClick(s); };
    b_remove->OnClick = [this](TObject *s) { b_removeClick(s); };
    b_confirmar->OnClick = [this](TObject *s) { b_confirmarClick(s); };
    CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject *s) { CheckBox2Click(s); };
    cbEspecie->OnClick = [this](TObject *s) { cbEspecieClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
    SpeedButton1->OnClick = [this](TObject *) {
        const QVariant v = Pesquisa5(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" "
                                                    "FROM VORNA_FIN.ESPECIE_TITULO"),
                                     2);
        if (v.isValid() && !v.isNull()) edEspecie->SetText(v.toString());
        // Calls the exit code directly so the description beside the field follows a code that was
        // chosen and not typed.
        edEspecie->OnExit(edEspecie);
    };
    edEspecie->OnExit = [this](TObject *) {
        lbEspecie->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_ESPECIE"), {}, edEspecie->Text().trimmed())
                                  .toString());
    };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
    // The dialog goes first because its editors use DS_Instrucao. Grids and combo are then
    // detached, the data sources deleted, and the queries last, so nothing is left pointing at a
    // deleted object at any step.
    delete F_Instrucao_Titulo_Detalhe;
    F_Instrucao_Titulo_Detalhe = nullptr;
    DBGrid1->SetDataSource(nullptr);
    DBGrid2->SetDataSource(nullptr);
    DBLookupComboBox1->SetListSource(nullptr);
    delete DS_Titulo;
    delete DS_Instrucao;
    delete DS_Empresa;
    delete Q_Titulo;
    delete Q_Instrucao;
    delete Q_Auxiliar;
    delete Q_Empresa;
    if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

void TF_Instrucao_Titulo::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    pnlContaCorrente->SetVisible(false);
    // Keys left from an earlier use would add titles to "Pesquisar e Incluir" or hide titles in
    // returns mode.
    LimpaClausulaIn(kListaPesquisa);
    LimpaClausulaIn(kListaDevolucao);
    if (devolucao == 0) Lb_Instrucao->SetCaption(QStringLiteral("< Nenhum >"));
    Lb_Especie->SetCaption(QStringLiteral("< Nenhum >"));
    // In returns mode PreparaDevolucao has already opened the order's titles and filled in the
    // instruction, so neither is touched here.
    if (devolucao == 0) {
        Q_Titulo->Close();
        Q_Titulo->SQL().clear();
        Q_Titulo->SQL() << sql_anterior_titulo;
        LigaParametros(Q_Titulo);
        Q_Titulo->Open();
    }
    ComboBox1->Items()->Clear();
    // Items are added in field order, so an item's index is also the field's index; Filtro depends
    // on that to find the column.
    if (Q_Titulo->Active())
        for (int i = 0; i < Q_Titulo->FieldCount(); ++i)
            ComboBox1->Items()->Add(ui::LegendaCampo(Q_Titulo->Fields(i)->FieldName()));
    // Position 4 is "Favorecido" in ConsultaTitulos; with four fields or fewer the first one is
    // taken.
    ComboBox1->SetItemIndex(ComboBox1->Items()->Count() > 4 ? 4 : 0);
    ComboBox2->Items()->Assign(pesquisa::Operadores2());
    ComboBox2->SetItemIndex(0);
    // Closing and opening drops entries left unconfirmed from an earlier show, which is why the
    // running total restarts at zero too.
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    valor_total = Currency();
    AtualizaTotal();
    if (devolucao == 1) {
        for (TWinControl *c : std::initializer_list<TWinControl *>{ComboBox1, ComboBox2, CheckBox1, DBLookupComboBox1})
            c->SetEnabled(false);
        B_Pesquisa->SetEnabled(false);
        SpeedButton2->SetEnabled(false);
    }
}

void TF_Instrucao_Titulo::AbreTitulosDevolucao(qint64 pedido) {
    // the wizard's statement: the open titles of the returned order
    Q_Titulo->Close();
    // Wraps the common statement, so the order's titles still obey its rules on open titles and
    // permitted companies. The order number is bound separately because LigaParametros does not
    // know that parameter. b_confirmarClick later wraps this text again and has to bind it once
    // more.
    Q_Titulo->SQL().clear();
    Q_Titulo->SQL() << QStringLiteral("SELECT * FROM (") + ConsultaTitulos() +
                           QStringLiteral(") B WHERE B.\"Chave\" IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM "
                                          "VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = "
                                          ":SEQUENCIAL_PEDIDO)");
    LigaParametros(Q_Titulo);
    Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
    Q_Titulo->Open();
}

// Loads the return, its company's instruction codes and the order's titles, and switches the
// screen to returns mode. When the return does not exist it answers false before changing any
// state. It must run before the form is shown, because FormShow looks at devolucao to decide what
// to keep.
bool TF_Instrucao_Titulo::PreparaDevolucao(qint64 idDevolucao) {
    auto d = Abre(QStringLiteral("SELECT * FROM VORNA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = :id"),
                  {{QStringLiteral("id"), QVariant(idDevolucao)}});
    if (d->IsEmpty()) return false;
    auto v = [&](const char *c) -> data::TField & { return d->FieldByName(QString::fromLatin1(c)); };
    devolucao = 1;
    Devolucao = receber::Devolucao{};
    Devolucao.idDevolucao = idDevolucao;
    Devolucao.pedido = v("SEQUENCIAL_PEDIDO").AsLargeInt();
    Devolucao.tipo = v("TIPO_DEVOLUCAO").AsInteger();
    Devolucao.extensao = v("EXTENSAO").AsInteger();
    Devolucao.quebraPeso = v("QUEBRA_PESO").AsInteger() == 1;
    Devolucao.agrupado = v("PEDIDO_AGRUPADO").AsInteger();
    Devolucao.composicao = v("COMPOSICAO").AsString();
    Devolucao.totalDesconto = v("TOTAL_DESCONTO").AsCurrency();
    Devolucao.totalDesconto2 = v("TOTAL_DESCONTO_2").AsCurrency();
    Devolucao.totalIcmsSt = v("TOTAL_VALOR_ICMS_ST").AsCurrency();
    Devolucao.totalGeral = v("TOTAL_GERAL").AsCurrency();
    Devolucao.descontoSobrepreco = v("DESCONTO_SOBREPRECO").AsCurrency();
    auto p = Abre(QStringLiteral("SELECT * FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
                  {{QStringLiteral("empresa"), v("CODIGO_EMPRESA").Value()}});
    // A missing parameter row and an empty column both give no value, which keeps "not configured"
    // distinct from a code of 0.
    auto codigo = [&](const char *c) -> std::optional<qint64> {
        if (p->IsEmpty() || p->FieldByName(QString::fromLatin1(c)).IsNull()) return std::nullopt;
        return p->FieldByName(QString::fromLatin1(c)).AsLargeInt();
    };
    // Filled by position, so the order of these codes has to follow the order of the structure's
    // members.
    ParametrosDevolucao = {codigo("CODIGO_INSTRUCAO_PARCIAL"),     codigo("CODIGO_INSTRUCAO_INTEGRAL"),
                           codigo("INSTRUCAO_PARCIAL_DEPOSITO"),    codigo("INSTRUCAO_INTEGRAL_DEPOSITO"),
                           codigo("CLASSIFICACAO_SEM_ENVIO"),       codigo("CLASSIFICACAO_COM_ENVIO"),
                           codigo("DEVOLUCAO_OUTRA_VENDA_C_ENVIO"), codigo("DEVOLUCAO_OUTRA_VENDA_S_ENVIO")};
    // Only instructions written for this return may be deleted by FormClose.
    InseridasDevolucao.clear();
    AbreTitulosDevolucao(Devolucao.pedido);
    // the instruction of electronic collection until the kind says otherwise
    const auto instrucao = receber::InstrucaoDevolucao(Devolucao, ParametrosDevolucao, true);
    if (instrucao) {
        Edit_Instrucao->SetText(QString::number(*instrucao));
        Lb_Instrucao->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, *instrucao)
                                     .toString());
    }
    return true;
}

void TF_Instrucao_Titulo::LigaParametros(data::TQuery *q) const {
    // Binds only the parameters that the current text contains, because the layers are combined
    // differently from one search to the next. The match on ":name" is case-sensitive, so a
    // statement must spell the names as they are here. New text needs a new call before Open.
    const QString texto = q->SQLText();
    auto tem = [&](const char *p) { return texto.contains(QLatin1Char(':') + QString::fromLatin1(p)); };
    if (tem("empresa")) q->ParamByName(QStringLiteral("empresa")).SetValue(DBLookupComboBox1->KeyValue().toLongLong());
    if (tem("codigo_empresa_local")) {
        // While the account panel is hidden, or the local company is empty or not a number, 0 is
        // bound and the list is not restricted by it.
        const auto local = pnlContaCorrente->Visible() ? Inteiro(EdtEmpresaLocal->Text()) : std::nullopt;
        q->ParamByName(QStringLiteral("codigo_empresa_local")).SetValue(local.value_or(0));
    }
    if (CheckBox1->Checked() && tem("data_inicial")) {
        q->ParamByName(QStringLiteral("data_inicial")).SetValue(AdrockDateTimeEdit1->Date());
        q->ParamByName(QStringLiteral("data_final")).SetValue(AdrockDateTimeEdit2->Date());
    }
    if (cbEspecie->Checked() && tem("CODIGO_ESPECIE"))
        q->ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(edEspecie->Text().trimmed());
    // Uses the value saved with the search and not the text now in Word_Search, so a later
    // reopening repeats the same search even if the user has typed something else.
    if (filtroAtivo_ && tem("pPesquisa")) q->ParamByName(QStringLiteral("pPesquisa")).SetValue(filtroValor_);
}

// ---------------------------------------------------------------- instruction and kind

void TF_Instrucao_Titulo::b_instrucaoClick(TObject *) {
    // The company's parameter acts as an upper limit: with 50 stored, the lookup offers codes up
    // to 50; with none stored it offers each code the user has permission for.
    const QVariant limite = BuscaCampo(QStringLiteral("VORNA_FIN.PARAMETROS"),
                                       QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("CODIGO_EMPRESA"),
                                       {}, EmpresaAtual());
    QString sql = QStringLiteral("SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM "
                                 "VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                                 "PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1");
    if (limite.isValid() && !limite.isNull())
        sql += QStringLiteral(" AND CODIGO_INSTRUCAO_COBRANCA <= ") + QString::number(limite.toLongLong());
    const QVariant v = Pesquisa5(sql, 2);
    if (!v.isValid() || v.isNull()) return;
    Edit_Instrucao->SetText(v.toString());
    // The chosen code goes through the same checks as a typed one.
    Edit_InstrucaoExit(Edit_Instrucao);
}

namespace {

// Empties the fields, the loaded account and the panel together, because NovaEntrada decides by
// the panel and reads the account: clearing just one of them could carry an old account into a new
// entry.
void LimpaConta(TF_Instrucao_Titulo *t) {
    for (TEdit *e : {t->EdtEmpresaLocal, t->EdtContaCorrente, t->Edit_Especie})
        e->SetText(QString());
    for (TLabel *l : {t->lblDescricaoEmpresaLocal, t->lblDescricaoContaCorrente, t->lblDescricaoBanco,
                      t->lblDescricaoAgencia})
        l->SetCaption(QString());
    t->Lb_Especie->SetCaption(QStringLiteral("< Nenhum >"));
    t->contaCorrenteSelecionada.limpaDados();
    t->pnlContaCorrente->SetVisible(false);
}

} // namespace

void TF_Instrucao_Titulo::Edit_InstrucaoExit(TObject *) {
    // a focus moved from here runs the exit of the field being left again
    if (saindo_) return;
    // The rollback object restores the flag on each way out, including the abort raised by Recusa;
    // a flag left at true would switch off the exit checks for good.
    QScopedValueRollback<bool> guarda(saindo_, true);
    Lb_Instrucao->SetCaption(QStringLiteral("< Nenhum >"));
    const QString texto = Edit_Instrucao->Text().trimmed();
    if (texto.isEmpty()) return;
    const auto codigo = Inteiro(texto);
    std::unique_ptr<data::TQuery> q;
    if (codigo)
        q = Abre(QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, "
                                "PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) AS "
                                "PERMISSAO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo"),
                 {{QStringLiteral("codigo"), QVariant(*codigo)}});
    // A code that is not a number leaves q empty, so it meets the same refusal as a code that is
    // not in the table.
    if (!q || q->IsEmpty()) Recusa(QStringLiteral("Instrução cobrança inválida !"), mtError, Edit_Instrucao);
    const QString descricao = q->FieldByName("DESCRICAO").AsString();
    // Tested before the description is shown, so a refused instruction leaves the label at "<
    // Nenhum >".
    if (q->FieldByName("PERMISSAO").AsInteger() == 0) {
        MessageDlg(receber::MensagemPermissao(UsuarioBanco(), descricao), mtInformation, {mbOK});
        data::Abort();
    }
    Lb_Instrucao->SetCaption(descricao);
    // "I" marks an instruction that changes the title's collection kind. Only then does the kind
    // field open and take the focus; for other values the kind and account left from a former
    // instruction are cleared below.
    const bool muda = q->FieldByName("CAMPO_MODIFICACAO").AsString().trimmed().toUpper() == QLatin1String("I");
    Edit_Especie->SetEnabled(muda);
    b_especie->SetEnabled(muda);
    if (muda) {
        if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
        return;
    }
    LimpaConta(this);
    if (ComboBox1->Enabled() && ComboBox1->CanFocus()) ComboBox1->SetFocus();
}

void TF_Instrucao_Titulo::b_especieClick(TObject *) {
    const QVariant v = Pesquisa5(QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" "
                                                "FROM VORNA_FIN.ESPECIE_COBRANCA"),
                                 1, 2);
    if (!v.isValid() || v.isNull()) return;
    Edit_Especie->SetText(v.toString());
    Edit_EspecieExit(Edit_Especie);
}

void TF_Instrucao_Titulo::Edit_EspecieExit(TObject *) {
    // a focus moved from here runs the exit of the field being left again
    if (saindo_) return;
    QScopedValueRollback<bool> guarda(saindo_, true);
    const QString texto = Edit_Especie->Text().trimmed();
    if (texto.isEmpty()) Recusa(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), mtWarning);
    const auto codigo = Inteiro(texto);
    // Hidden before the lookup, so an unknown kind leaves no account panel from the previous one.
    // It comes back only for a kind of type "CO".
    pnlContaCorrente->SetVisible(false);
    std::unique_ptr<data::TQuery> q;
    if (codigo)
        q = Abre(QStringLiteral("SELECT DESCRICAO, TIPO, COALESCE(COBRANCA_ELETRONICA, 0) AS COBRANCA_ELETRONICA "
                                "FROM VORNA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :id"),
                 {{QStringLiteral("id"), QVariant(*codigo)}});
    const bool existe = q && !q->IsEmpty();
    Lb_Especie->SetCaption(existe ? q->FieldByName("DESCRICAO").AsString() : QString());
    if (existe) pnlContaCorrente->SetVisible(q->FieldByName("TIPO").AsString().trimmed() == QLatin1String("CO"));
    if (!existe || devolucao != 1) return;
    // returns mode: the instruction follows the kind's collection and the return
    const auto instrucao = receber::InstrucaoDevolucao(Devolucao, ParametrosDevolucao,
                                                       q->FieldByName("COBRANCA_ELETRONICA").AsInteger() == 1);
    // With no code configured for this case, the instruction already on screen stays.
    if (!instrucao) return;
    Edit_Instrucao->SetText(QString::number(*instrucao));
    Lb_Instrucao->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, *instrucao)
                                 .toString());
}

// ---------------------------------------------------------------- local company and account

void TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick(TObject *) {
    const QVariant v = Pesquisa5(QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM "
                                                "VORNA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"),
                                 1, 2);
    if (v.isValid() && !v.isNull()) EdtEmpresaLocal->SetText(v.toString());
    // Runs even when nothing was chosen, which simply checks again what the field holds.
    EdtEmpresaLocalExit(EdtEmpresaLocal);
}

void TF_Instrucao_Titulo::EdtEmpresaLocalExit(TObject *) {
    // a focus moved from here runs the exit of the field being left again
    if (saindo_) return;
    QScopedValueRollback<bool> guarda(saindo_, true);
    const QString texto = EdtEmpresaLocal->Text().trimmed();
    if (texto.isEmpty()) return;
    const auto codigo = Inteiro(texto);
    const QVariant nome = codigo ? BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, *codigo)
                                 : QVariant();
    if (!nome.isValid() || nome.isNull()) {
        // A warning and not an abort: the handler finishes normally, and the focus it moves does
        // not start the check again because saindo_ is still set.
        Atencao(QStringLiteral("Empresa Local não cadastrada!"), MB_ICONWARNING);
        lblDescricaoEmpresaLocal->SetCaption(QString());
        if (EdtEmpresaLocal->CanFocus()) EdtEmpresaLocal->SetFocus();
        return;
    }
    lblDescricaoEmpresaLocal->SetCaption(nome.toString());
    // The local company is part of the search's restrictions, so a valid one repeats the search at
    // once; in returns mode the list is fixed by the order.
    if (devolucao == 0) B_Pesquisa->Click();
}

void TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick(TObject *) {
    // true skips the typed number and goes straight to the lookup.
    ValidaContaCorrente(true);
}

void TF_Instrucao_Titulo::EdtContaCorrenteExit(TObject *) {
    // a focus moved from here runs the exit of the field being left again
    if (saindo_) return;
    QScopedValueRollback<bool> guarda(saindo_, true);
    ValidaContaCorrente(false);
}

// Finds the account for a change of collection kind. The kind gives the bank, the local company
// narrows the accounts, and then either the typed number or the lookup settles which one. On
// success contaCorrenteSelecionada and the labels are filled and the answer is true; the false
// answers leave the caller to stop. It is shared by the field's exit, the lookup button and
// b_adicionaClick.
bool TF_Instrucao_Titulo::ValidaContaCorrente(bool pesquisa) {
    const auto foca = [](TWinControl *c) {
        if (c->CanFocus()) c->SetFocus();
    };
    if (Edit_Especie->Text().trimmed().isEmpty()) {
        Atencao(QStringLiteral("Informe a Epécie de Cobrança!"), MB_ICONWARNING);
        foca(Edit_Especie);
        return false;
    }
    const auto especie = Inteiro(Edit_Especie->Text());
    std::unique_ptr<data::TQuery> k;
    if (especie)
        k = Abre(QStringLiteral("SELECT CODIGO_BANCO FROM VORNA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :id"),
                 {{QStringLiteral("id"), QVariant(*especie)}});
    if (!k || k->IsEmpty()) {
        Atencao(QStringLiteral("Espécie de Cobrança não cadastrada!"), MB_ICONWARNING);
        return false;
    }
    if (k->FieldByName("CODIGO_BANCO").IsNull()) {
        Atencao(QStringLiteral("Banco não informado na Epécie de Cobrança!"), MB_ICONWARNING);
        return false;
    }
    const qint64 banco = k->FieldByName("CODIGO_BANCO").AsLargeInt();
    const auto local = Inteiro(EdtEmpresaLocal->Text());
    if (!local) {
        Atencao(QStringLiteral("Informe a Empresa Local!"), MB_ICONINFORMATION);
        return false;
    }
    const QString contaDigitada = EdtContaCorrente->Text().trimmed();
    // An empty number is a fault only when the user typed instead of asking for the lookup.
    if (!pesquisa && contaDigitada.isEmpty()) {
        Atencao(QStringLiteral("Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de "
                               "alteração de Espécie de Cobrança."),
                MB_ICONWARNING);
        foca(EdtContaCorrente);
        return false;
    }
    // the candidates: the bank's accounts of the local company or of the
    // company it is a branch of; the codes go bound (through key lists for
    // the lookup, whose text is fixed)
    LimpaClausulaIn(kListaBancoConta);
    // The lists are emptied before each insertion, so they hold just the bank and the local
    // company of this call.
    InsereClausulaIn(kListaBancoConta, banco);
    LimpaClausulaIn(kListaLocalConta);
    InsereClausulaIn(kListaLocalConta, *local);
    // Positions matter: ORDER BY 3, 1 means bank and then number, and the lookup answers column 7,
    // the key. The same text serves both the lookup and the check below, so the two work on the
    // same candidates.
    const QString candidatos =
        QStringLiteral("SELECT C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", A.CODIGO_BANCO \"Banco\", "
                       "B.NOME \"Nome Banco\", A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\", "
                       "C.SEQUENCIAL_CONTA_CORRENTE \"Chave\" FROM VORNA_FIN.CONTA_CORRENTE C "
                       "JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA "
                       "JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO WHERE A.CODIGO_BANCO IN ") +
        DaLista(kListaBancoConta) + QStringLiteral(" AND (C.CODIGO_EMPRESA IN ") + DaLista(kListaLocalConta) +
        QStringLiteral(" OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE "
                       "F.CODIGO_EMPRESA_FILIAL IN ") +
        DaLista(kListaLocalConta) + QStringLiteral("))");
    qint64 escolhida = 0;
    if (pesquisa) {
        const QVariant v = Pesquisa5(candidatos + QStringLiteral(" ORDER BY 3, 1"), 7, 2);
        escolhida = v.isValid() && !v.isNull() ? v.toLongLong() : 0;
    }
    const QString numero = pesquisa ? QString() : contaDigitada;
    // An empty number or a key of 0 switches off its own condition. Key 57 chosen in the lookup
    // gives number '' and key 57, hence that account alone; "1234" typed gives key 0 and finds the
    // candidates that have this number.
    auto q = Abre(QStringLiteral("SELECT * FROM (") + candidatos +
                      QStringLiteral(") X WHERE (COALESCE(CAST(:numero AS VARCHAR), '') = '' OR X.\"Número\" = :numero) AND "
                                     "(CAST(:chave AS NUMERIC) = 0 OR X.\"Chave\" = :chave) ORDER BY X.\"Banco\", "
                                     "X.\"Número\""),
                  {{QStringLiteral("numero"), numero}, {QStringLiteral("chave"), QVariant(escolhida)}});
    const int n = q->RecordCount();
    if (n == 0) {
        for (TLabel *l : {lblDescricaoContaCorrente, lblDescricaoBanco, lblDescricaoAgencia})
            l->SetCaption(QString());
        MessageDlg(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"),
                   mtWarning, {mbOK});
        foca(EdtContaCorrente);
        return false;
    }
    qint64 chave = 0;
    // One candidate is taken without asking. The same number can exist at more than one branch of
    // the bank, and then the user has to choose.
    if (n == 1) {
        chave = q->FieldByName("Chave").AsLargeInt();
    } else {
        const QVariant v = Pesquisa5(candidatos + QStringLiteral(" ORDER BY 3, 1"), 7, 2);
        chave = v.isValid() && !v.isNull() ? v.toLongLong() : 0;
    }
    contaCorrenteSelecionada.carregaDados(double(chave));
    // A cancelled choice arrives as key 0; without a loaded account the answer is false and the
    // labels are not filled.
    if (contaCorrenteSelecionada.sequencialContaCorrente <= 0) return false;
    lblDescricaoContaCorrente->SetCaption(contaCorrenteSelecionada.descricaoConta);
    lblDescricaoBanco->SetCaption(QString::number(qint64(contaCorrenteSelecionada.codigoBanco)) +
                                  QStringLiteral(" - ") + contaCorrenteSelecionada.nomeBanco);
    lblDescricaoAgencia->SetCaption(contaCorrenteSelecionada.codigoAgencia + QStringLiteral(" - ") +
                                    contaCorrenteSelecionada.nomeAgencia);
    EdtContaCorrente->SetText(contaCorrenteSelecionada.numeroContaTexto);
    return true;
}

// ---------------------------------------------------------------- search

QString TF_Instrucao_Titulo::MontaBase() const {
    // The period is looked at first, but the two boxes untick each other, so they do not compete.
    // The species condition is requested together with the parameter that LigaParametros will
    // bind.
    if (CheckBox1->Checked()) return RadioButton2->Checked() ? BaseEmissao() : BaseVencimento();
    if (CheckBox2->Checked()) return BasePastasFechadas(cbEspecie->Checked());
    return sql_anterior_titulo;
}

QString TF_Instrucao_Titulo::Filtro(QString &valor) const {
    // the column only as the statement names it; the value always bound
    const int i = ComboBox1->ItemIndex();
    // The item's index is used as the field's index, and the name comes from the open result, not
    // from the caption the user sees. With nothing open or selected the search falls on
    // "Favorecido".
    QString coluna = Q_Titulo->Active() && i >= 0 && i < Q_Titulo->FieldCount() ? Q_Titulo->Fields(i)->FieldName() : QString();
    if (coluna.isEmpty()) coluna = QStringLiteral("Favorecido");
    pesquisa::Caixa caixa = RadioMaiuscula->Checked()   ? pesquisa::Caixa::Maiusculas
                            : RadioMinuscula->Checked() ? pesquisa::Caixa::Minusculas
                                                        : pesquisa::Caixa::Identico;
    const QString operador = ComboBox2->Text();
    const auto p = pesquisa::Predicado(operador, pesquisa::ValorNaCaixa(Word_Search->Text().trimmed(), caixa),
                                       QStringLiteral("pPesquisa"));
    // The typed value leaves through the reference to be bound as :pPesquisa; the returned text
    // holds only the parameter's name.
    valor = p.valor;
    const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                      operador == QLatin1String("Finalizado");
    // compared as text, as the search reads what was typed
    QString expr = pesquisa::ExpressaoColuna(coluna, caixa, false, like ? operador : QStringLiteral("Contendo"));
    // Starts with its own WHERE, so the base must be wrapped in a sub-select first, and further
    // conditions follow with AND.
    return QStringLiteral(" WHERE ") + expr + QLatin1Char(' ') + p.texto;
}

void TF_Instrucao_Titulo::B_PesquisaClick(TObject *) {
    if (devolucao == 1) return;
    // Saves the search as text plus value, without excluding queued titles. ReconstroiTitulos adds
    // the exclusion each time, so adding or removing entries can rerun the same search.
    QString valor;
    const QString filtro = Filtro(valor);
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + MontaBase() + QStringLiteral(") P") + filtro;
    filtroValor_ = valor;
    filtroAtivo_ = true;
    ReconstroiTitulos();
}

void TF_Instrucao_Titulo::ReconstroiTitulos() {
    if (devolucao == 1) return;
    QStringList pendentes;
    // RowValue reads the rows by position, so the pending list's current row does not move.
    for (int i = 0; Q_Instrucao->Active() && i < Q_Instrucao->RecordCount(); ++i)
        pendentes << QString::number(Q_Instrucao->RowValue(i, Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").Index()).toLongLong());
    QString sql = QStringLiteral("SELECT * FROM (") + sql_apos_pesquisa + QStringLiteral(") L");
    // Keeps a queued title out of the upper list, so it cannot be queued twice there, and brings
    // it back once removed. With 10 and 12 pending the condition is NOT IN (10,12); with none
    // pending it is left out, as an empty list would not be valid SQL.
    if (!pendentes.isEmpty()) sql += QStringLiteral(" WHERE L.\"Chave\" NOT IN (") + pendentes.join(',') + ')';
    // The new text has no ORDER BY at its end. DBGrid1TitleClick cuts as many characters as ordem_
    // holds, so a leftover value would make it cut into the statement.
    ordem_.clear();
    Q_Titulo->Close();
    Q_Titulo->SQL().clear();
    Q_Titulo->SQL() << sql;
    LigaParametros(Q_Titulo);
    Q_Titulo->Open();
}

void TF_Instrucao_Titulo::DBGrid1TitleClick(TColumn *Column) {
    if (!Column || !Column->Field()) return;
    const QString nome = Column->Field()->FieldName();
    if (!Q_Titulo->FindField(nome)) return;
    QString texto = Q_Titulo->SQLText();
    // The first click wraps the statement; later ones remove the former ORDER BY and put the new
    // one in its place, so the nesting does not grow. This works because ordem_ is exactly the end
    // of the text.
    if (!ordem_.isEmpty()) texto.chop(ordem_.size());
    else texto = QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") O");
    ordem_ = QStringLiteral(" ORDER BY ") + ordenacao::CampoEntreAspas(nome);
    Q_Titulo->Close();
    Q_Titulo->SQL().clear();
    Q_Titulo->SQL() << texto + ordem_;
    LigaParametros(Q_Titulo);
    Q_Titulo->Open();
}

void TF_Instrucao_Titulo::SpeedButton2Click(TObject *) {
    // Searches through Q_Auxiliar, stores the keys found in key list 0 and makes that list the
    // search in force, then presses "Adiciona". The keys add up over several uses until FormShow
    // empties the list, and ReconstroiTitulos leaves out the ones already queued.
    if (devolucao == 1) return;
    QString valor;
    const QString filtro = Filtro(valor);
    filtroValor_ = valor;
    filtroAtivo_ = true;
    QStringList pendentes;
    const int campo = Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").Index();
    for (int i = 0; i < Q_Instrucao->RecordCount(); ++i)
        pendentes << QString::number(Q_Instrucao->RowValue(i, campo).toLongLong());
    sql_apos_pesquisa2 = QStringLiteral("SELECT * FROM (") + MontaBase() + QStringLiteral(") P") + filtro;
    // AND is enough here, because the text from Filtro already opened the WHERE.
    if (!pendentes.isEmpty()) sql_apos_pesquisa2 += QStringLiteral(" AND P.\"Chave\" NOT IN (") + pendentes.join(',') + ')';
    Q_Auxiliar->Close();
    Q_Auxiliar->SQL().clear();
    Q_Auxiliar->SQL() << sql_apos_pesquisa2;
    LigaParametros(Q_Auxiliar);
    Q_Auxiliar->Open();
    // Noted before the query is closed; it decides whether there is something to add.
    const bool achou = !Q_Auxiliar->IsEmpty();
    for (Q_Auxiliar->First(); !Q_Auxiliar->Eof(); Q_Auxiliar->Next())
        InsereClausulaIn(kListaPesquisa, Q_Auxiliar->FieldByName("Chave").AsLargeInt());
    Q_Auxiliar->Close();
    // The statement built next selects by key list and has no :pPesquisa, so the saved filter
    // value no longer applies.
    filtroAtivo_ = false;
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + MontaBase() + QStringLiteral(") P WHERE P.\"Chave\" IN ") +
                        DaLista(kListaPesquisa);
    ReconstroiTitulos();
    if (achou) b_adiciona->Click();
}

void TF_Instrucao_Titulo::b_selecionaClick(TObject *) {
    if (!Q_Titulo->Active()) return;
    // the grid follows the rows as they are marked
    const data::TBookmark atual = Q_Titulo->GetBookmark();
    // The grid marks its current row, so the dataset has to walk through the rows; the bookmark
    // afterwards returns the user to where the walk began.
    for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next())
        DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    Q_Titulo->GotoBookmark(atual);
}

void TF_Instrucao_Titulo::CheckBox1Click(TObject *) {
    const bool v = CheckBox1->Checked();
    for (TControl *c : std::initializer_list<TControl *>{RadioButton1, RadioButton2, AdrockDateTimeEdit1,
                                                         AdrockDateTimeEdit2})
        c->SetVisible(v);
    // Unticking only hides the fields. Stopping here also ends the mutual unticking: clearing one
    // box must not go on to clear the other.
    if (!v) return;
    // Both ends restart at today on each tick, so dates typed earlier are not kept.
    AdrockDateTimeEdit1->SetDate(QDate::currentDate());
    AdrockDateTimeEdit2->SetDate(QDate::currentDate());
    CheckBox2->SetChecked(false);
}

void TF_Instrucao_Titulo::CheckBox2Click(TObject *) {
    const bool v = CheckBox2->Checked();
    for (TControl *c : std::initializer_list<TControl *>{cbEspecie, edEspecie, SpeedButton1, lbEspecie})
        c->SetVisible(v);
    if (!v) return;
    cbEspecie->SetChecked(false);
    // Called directly because the box may already be unticked, and then no change would disable
    // the species field.
    cbEspecieClick(cbEspecie);
    CheckBox1->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieClick(TObject *) {
    const bool v = cbEspecie->Checked();
    edEspecie->SetEnabled(v);
    edEspecie->SetColor(v ? clWindow : clBtnFace);
    SpeedButton1->SetEnabled(v);
    if (v && edEspecie->CanFocus()) edEspecie->SetFocus();
}

// ---------------------------------------------------------------- pending list

void TF_Instrucao_Titulo::PreparaComplemento(int complemento, const QString &tipo) {
    const receber::PreparoComplemento p = receber::PreparaComplemento(complemento, tipo);
    TDBEdit *e = F_Instrucao_Titulo_Detalhe->DBEdit1;
    // The old mask is removed before the state changes, so it does not act on the new
    // instruction's field; the new one is set last.
    e->SetEditMask(QString());
    e->SetEnabled(p.habilitado);
    e->SetReadOnly(p.somenteLeitura);
    e->SetColor(p.habilitado ? clWindow : clMenu);
    e->SetEditMask(p.mascara);
    // The preset value needs a row being edited, which is why b_adicionaClick appends before
    // calling this.
    if (p.valor && basecomum::EmEdicao(Q_Instrucao)) Q_Instrucao->FieldByName("COMPLEMENTO").SetAsString(*p.valor);
}

bool TF_Instrucao_Titulo::ValidaComplemento(const QString &complemento) {
    // The kind of complement belongs to the instruction now typed on the screen. "D" requires a
    // real date as dd/MM/yyyy, so 31/02 of any year is refused; "N" requires a number that is not
    // negative. Other kinds, and a code that is not found, accept the text as it is.
    const auto codigo = Inteiro(Edit_Instrucao->Text());
    const QString tipo = codigo ? BuscaCampo(QStringLiteral("VORNA_FIN.INSTRUCAO_COBRANCA"),
                                             QStringLiteral("TIPO_COMPLEMENTO"),
                                             QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, *codigo)
                                      .toString()
                                      .trimmed()
                                      .toUpper()
                                : QString();
    const QString t = complemento.trimmed();
    if (tipo == QLatin1String("D")) {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            MessageDlg(QStringLiteral("Data inválida. Por favor, verifique!"), mtError, {mbOK});
            return false;
        }
    } else if (tipo == QLatin1String("N")) {
        const auto v = receber::LeComplementoValor(t);
        if (!v) {
            MessageDlg(QStringLiteral("'") + t + QStringLiteral("' não é um valor numérico válido."), mtError, {mbOK});
            return false;
        }
        if (v->IsNegative()) {
            MessageDlg(QStringLiteral("Não são permitidos valores negativos!"), mtError, {mbOK});
            return false;
        }
    }
    return true;
}

void TF_Instrucao_Titulo::NovaEntrada(const QString &complemento, const QString &observacao, const QDate &data) {
    // Copies the title on which Q_Titulo stands, so the caller positions it first. The entry holds
    // its own copy of the title's data, because the title leaves the upper list as soon as it is
    // queued.
    data::TQuery &q = *Q_Instrucao;
    auto f = [&](const char *n) -> data::TField & { return q.FieldByName(QString::fromLatin1(n)); };
    auto t = [&](const char *n) -> data::TField & { return Q_Titulo->FieldByName(QString::fromLatin1(n)); };
    if (!basecomum::EmEdicao(&q)) q.Append();
    f("SEQUENCIAL_TITULO_RECEBER").SetValue(t("Chave").AsLargeInt());
    f("CODIGO_INSTRUCAO_COBRANCA").SetValue(Inteiro(Edit_Instrucao->Text()).value_or(0));
    f("DATA").SetValue(data);
    f("DESCRICAO_INSTRUCAO").SetAsString(Lb_Instrucao->Caption().left(40));
    // An empty kind is meaningful: b_confirmarClick then writes the instruction and leaves the
    // title's fine and interest alone.
    if (Edit_Especie->Enabled())
        f("ID_ESPECIE_COBRANCA").SetValue(Inteiro(Edit_Especie->Text()).value_or(0));
    else
        f("ID_ESPECIE_COBRANCA").Clear();
    f("NUMERO_TITULO").SetAsString(t("Numero").AsString());
    f("NUMERO_TITULO_BANCO").SetAsString(t("numero_titulo_banco").AsString());
    f("DATA_VENCIMENTO").SetValue(t("Vencimento").Value());
    f("VALOR").SetAsCurrency(t("Valor").AsCurrency());
    f("FAVORECIDO").SetAsString(t("Favorecido").AsString());
    // The account is stored only while its panel is shown; otherwise the column is cleared and
    // goes into the instruction as null.
    if (pnlContaCorrente->Visible())
        f("SEQUENCIAL_CONTA_CORRENTE").SetValue(qint64(contaCorrenteSelecionada.getSequencialContaCorrente()));
    else
        f("SEQUENCIAL_CONTA_CORRENTE").Clear();
    f("COMPLEMENTO").SetAsString(complemento);
    f("OBSERVACAO").SetAsString(observacao);
    q.Post();
    // The posted row is still current, so its amount can be read. This addition and the
    // subtraction in b_removeClick keep the total equal to the sum of the list.
    valor_total += f("VALOR").AsCurrency();
}

void TF_Instrucao_Titulo::b_adicionaClick(TObject *) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    // The account may have been changed since its field was last left, so it is checked again
    // before it is stored.
    if (pnlContaCorrente->Visible() && !ValidaContaCorrente(false)) return;
    const auto codigo = Inteiro(Edit_Instrucao->Text());
    std::unique_ptr<data::TQuery> ins;
    if (codigo)
        ins = Abre(QStringLiteral("SELECT GERA_REMESSA, DESCRICAO, TIPO_COMPLEMENTO, COALESCE(COMPLEMENTO, 0) AS "
                                  "COMPLEMENTO, PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO("
                                  "CODIGO_INSTRUCAO_COBRANCA) AS PERMISSAO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                                  "CODIGO_INSTRUCAO_COBRANCA = :codigo"),
                   {{QStringLiteral("codigo"), QVariant(*codigo)}});
    // The instruction and the user's permission are checked again here, since the code in the
    // field may differ from the one last validated, for instance when returns mode filled it in.
    if (!ins || ins->IsEmpty()) Recusa(QStringLiteral("Instrução cobrança inválida !"), mtError, Edit_Instrucao);
    if (ins->FieldByName("PERMISSAO").AsInteger() == 0) {
        MessageDlg(receber::MensagemPermissao(UsuarioBanco(), ins->FieldByName("DESCRICAO").AsString()),
                   mtInformation, {mbOK});
        data::Abort();
    }
    const int temComplemento = ins->FieldByName("COMPLEMENTO").AsInteger();
    const QString tipo = ins->FieldByName("TIPO_COMPLEMENTO").AsString();
    const QDate hoje = DataServidor().date();
    // An enabled kind field means an instruction that changes the kind. It needs no dialog: the
    // complement is the kind's code and the observation is a single dot.
    const bool semDialogo = Edit_Especie->Enabled();

    // the marked titles (in the list's order); the current one when none is marked
    TBookmarkList *marcas = DBGrid1->SelectedRows();
    std::vector<data::TBookmark> alvos;
    {
        // the selection read once (the list's own reading of it costs a pass per row)
        std::vector<int> linhas;
        if (QItemSelectionModel *sel = DBGrid1->View() ? DBGrid1->View()->selectionModel() : nullptr)
            for (const QModelIndex &i : sel->selectedRows())
                linhas.push_back(i.row());
        // The selection may come in the order of the clicks; sorting gives the entries the order
        // of the list.
        std::sort(linhas.begin(), linhas.end());
        const data::TBookmark atual = Q_Titulo->GetBookmark();
        for (const int l : linhas) {
            // View rows count from 0 and record numbers from 1. The positions are turned into
            // bookmarks, which the later loops can return to.
            Q_Titulo->SetRecNo(l + 1);
            alvos.push_back(Q_Titulo->GetBookmark());
        }
        if (!linhas.empty()) Q_Titulo->GotoBookmark(atual);
    }
    if (alvos.empty()) alvos.push_back(Q_Titulo->GetBookmark());

    QString complemento = Edit_Especie->Text().trimmed(), observacao = QStringLiteral(".");
    if (!semDialogo) {
        // one dialog for every title: its complement and observation are shared
        Q_Instrucao->Append();
        // This appended row only gives the dialog's editors something to write to. It is cancelled
        // whether the dialog is confirmed or not, and NovaEntrada then makes the real rows.
        Q_Instrucao->FieldByName("DATA").SetValue(hoje);
        PreparaComplemento(temComplemento, tipo);
        if (devolucao == 1) {
            // With several titles marked, the suggested complement is worked out from the first of
            // them; it replaces the value preset by PreparaComplemento and can still be changed in
            // the dialog if the field allows it.
            Q_Titulo->GotoBookmark(alvos.front());
            Q_Instrucao->FieldByName("COMPLEMENTO")
                .SetAsString(receber::ComplementoDevolucao(Devolucao, Q_Titulo->FieldByName("Valor").AsCurrency(),
                                                           Q_Titulo->FieldByName("Abatimento").AsCurrency(),
                                                           Q_Titulo->FieldByName("VALOR_ABERTO").AsCurrency()));
        }
        if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
            Q_Instrucao->Cancel();
            return;
        }
        // Both texts must be read before Cancel, which discards the row that holds them.
        complemento = Q_Instrucao->FieldByName("COMPLEMENTO").AsString();
        observacao = Q_Instrucao->FieldByName("OBSERVACAO").AsString();
        Q_Instrucao->Cancel();
    }
    // The grids would otherwise repaint and follow the cursor for each title copied.
    Q_Titulo->DisableControls();
    Q_Instrucao->DisableControls();
    for (const data::TBookmark &b : alvos) {
        Q_Titulo->GotoBookmark(b);
        NovaEntrada(complemento, observacao, hoje);
    }
    Q_Instrucao->EnableControls();
    Q_Titulo->EnableControls();
    // The marks refer to rows of the present result, so they are cleared before the list is
    // rebuilt without the queued titles.
    marcas->Clear();
    ReconstroiTitulos();
    AtualizaTotal();
}

void TF_Instrucao_Titulo::b_removeClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    // exactly the chosen entry goes
    valor_total -= Q_Instrucao->FieldByName("VALOR").AsCurrency();
    // The amount has to be subtracted before this, as the row and its value are gone afterwards.
    // The rebuild then lets the title show up in the upper list again if it still fits the search.
    Q_Instrucao->Delete();
    ReconstroiTitulos();
    AtualizaTotal();
}

void TF_Instrucao_Titulo::AtualizaTotal() {
    // Must follow each change to the pending list: it refreshes the total and allows removing and
    // confirming only while there are entries.
    Label6->SetCaption(Total(valor_total));
    const bool linhas = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
    b_remove->SetEnabled(linhas);
    b_confirmar->SetEnabled(linhas);
}

// ---------------------------------------------------------------- confirm

void TF_Instrucao_Titulo::b_confirmarClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    data::TDatabase *db = Q_Titulo->Database();
    // In returns mode, or inside a transaction already open, the writes join that transaction, and
    // both commit and rollback are left to its owner.
    const bool propria = devolucao == 0 && !db->InTransaction();
    // The two calculation modes are read once, before the loop, so the titles of one confirmation
    // are charged by the same rule.
    const QString calculoMora = LeConfiguracao(QStringLiteral("CALCULO_MORA")).toString().toUpper();
    const QString calculoMulta = LeConfiguracao(QStringLiteral("CALCULO_MULTA")).toString().toUpper();
    QList<qint64> inseridas;
    // These three record how far the loop has got, so that the message after a failure can name
    // the title.
    qint64 tituloAtual = 0;
    QString numeroAtual;
    bool atualizando = false;
    try {
        if (propria) db->StartTransaction();
        data::TQuery &q = *Q_Instrucao;
        q.DisableControls();
        // Gives the grid back on leaving the block, also when an insert fails; the loop walks the
        // very list shown on screen.
        auto mostra = qScopeGuard([&q] { q.EnableControls(); });
        auto f = [&](const char *n) -> data::TField & { return q.FieldByName(QString::fromLatin1(n)); };
        for (q.First(); !q.Eof(); q.Next()) {
            tituloAtual = f("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
            numeroAtual = f("NUMERO_TITULO").AsString();
            atualizando = false;
            const qint64 chave = qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_INSTRUCAO_TITULO")));
            // The database fills in the user from the session's login and the creation time from
            // its own clock, so neither depends on the workstation.
            db->Execute(QStringLiteral("INSERT INTO VORNA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, "
                                       "CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, "
                                       "COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE, USUARIO_CRIACAO, DATA_CRIACAO) "
                                       "VALUES ($1, $2, $3, $4, (SELECT OID::INTEGER FROM PG_ROLES WHERE ROLNAME = "
                                       "SESSION_USER), $5, $6, $7, UPPER(SESSION_USER), LOCALTIMESTAMP(0))"),
                        {chave, f("CODIGO_INSTRUCAO_COBRANCA").Value(), tituloAtual, f("DATA").Value(),
                         f("COMPLEMENTO").Value(), f("OBSERVACAO").Value(), f("SEQUENCIAL_CONTA_CORRENTE").Value()});
            inseridas << chave;
            if (devolucao == 1) {
                // Ties the instruction to the return and notes the title in key list 5, by which
                // the upper list drops it after confirming. The charges below are not touched in
                // returns mode.
                db->Execute(QStringLiteral("SELECT PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO($1, $2)"),
                            {Devolucao.idDevolucao, chave});
                InsereClausulaIn(kListaDevolucao, tituloAtual);
                continue;
            }
            if (f("ID_ESPECIE_COBRANCA").IsNull()) continue;
            // From here on a failure concerns the title's fine and interest, and the message says
            // so.
            atualizando = true;
            auto k = Abre(QStringLiteral("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM "
                                         "VORNA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :id"),
                          {{QStringLiteral("id"), f("ID_ESPECIE_COBRANCA").Value()}});
            if (k->IsEmpty()) continue;
            // Reads the title again under a lock: it may have been settled since it was queued,
            // and a settled one comes back empty and keeps its charges.
            auto t = Abre(QStringLiteral("SELECT ORIGEM, CODIGO_BANCO, VALOR FROM VORNA_FIN.TITULO_RECEBER WHERE "
                                         "SEQUENCIAL_TITULO_RECEBER = :chave AND DATA_BAIXA IS NULL FOR UPDATE"),
                          {{QStringLiteral("chave"), QVariant(tituloAtual)}});
            if (t->IsEmpty()) continue;
            // The charges change only for a title of origin "D" that moves to a "CO" kind of
            // another bank. A title with bank 10 and a kind with bank 10 keeps its fine and
            // interest; a kind with bank 20 has them calculated from the title's value and the
            // kind's rates. The instruction itself is already inserted in either case.
            if (t->FieldByName("ORIGEM").AsString() != QLatin1String("D") ||
                k->FieldByName("TIPO").AsString().trimmed() != QLatin1String("CO") ||
                t->FieldByName("CODIGO_BANCO").Value() == k->FieldByName("CODIGO_BANCO").Value())
                continue;
            const receber::EncargosEspecie e = receber::EncargosInstrucao(
                t->FieldByName("VALOR").AsCurrency(), k->FieldByName("PERCENTUAL_MORA_DIARIA").AsCurrency(),
                k->FieldByName("MULTA").AsCurrency(), calculoMora, calculoMulta);
            db->Execute(QStringLiteral("UPDATE VORNA_FIN.TITULO_RECEBER SET MULTA = $1, MORA_DIARIA = $2 WHERE "
                                       "SEQUENCIAL_TITULO_RECEBER = $3"),
                        {QVariant::fromValue(e.multa), QVariant::fromValue(e.mora), tituloAtual});
        }
        if (propria) db->Commit();
    } catch (const data::EAbort &) {
        // An abort is undone without a message of its own and passed on; other errors are shown
        // below.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    } catch (const std::exception &ex) {
        if (propria && db->InTransaction()) db->Rollback();
        // data::Exception carries its text in Message; for other exceptions what() is the only
        // source.
        const QString causa = dynamic_cast<const data::Exception *>(&ex)
                                  ? static_cast<const data::Exception &>(ex).Message()
                                  : QString::fromUtf8(ex.what());
        // the pending list stays, for another try
        MessageDlg(atualizando ? QStringLiteral("Não foi possível atualizar multa e mora do título ") + numeroAtual +
                                     QStringLiteral(" (chave ") + QString::number(tituloAtual) +
                                     QStringLiteral("): ") + causa
                               : causa,
                   mtError, {mbOK});
        // Leaves before the clean-up that follows, which would empty the list.
        data::Abort();
    }
    // Added only after the whole loop succeeded; FormClose may have to take exactly these rows out
    // again.
    if (devolucao == 1) InseridasDevolucao += inseridas;
    // Reopening the statement that brings no rows is what empties the list.
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    valor_total = Currency();
    AtualizaTotal();
    // In returns mode the instruction comes from the return itself, so it stays for the next
    // titles.
    if (devolucao == 0) {
        Edit_Instrucao->SetText(QString());
        Lb_Instrucao->SetCaption(QStringLiteral("< Nenhum >"));
    }
    LimpaConta(this);
    Edit_Especie->SetEnabled(false);
    b_especie->SetEnabled(false);
    if (devolucao == 1) {
        // Wraps the current text, so each confirmation adds one more level around the order's
        // titles, and the ones instructed so far drop out through key list 5. The new text needs
        // its parameters again, including the order number.
        const QString texto = Q_Titulo->SQLText();
        Q_Titulo->Close();
        Q_Titulo->SQL().clear();
        Q_Titulo->SQL() << QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") D WHERE D.\"Chave\" NOT IN ") +
                               DaLista(kListaDevolucao);
        LigaParametros(Q_Titulo);
        Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(Devolucao.pedido);
        Q_Titulo->Open();
    } else {
        ReconstroiTitulos();
    }
    MessageDlg(QStringLiteral("Operação confirmada !"), mtInformation, {mbOK});
}

// ---------------------------------------------------------------- close (returns mode)

void TF_Instrucao_Titulo::FormClose(TObject *, TCloseAction &Action) {
    // The check applies only to returns whose data calls for it; otherwise the form closes as
    // usual.
    if (devolucao != 1 || !receber::ConfereSomaDevolucao(Devolucao)) return;
    // With no code configured, null is bound; a comparison with null matches no row, so the sum
    // stays zero.
    const QVariant integral = ParametrosDevolucao.integral ? QVariant(*ParametrosDevolucao.integral) : QVariant();
    auto q = Abre(QStringLiteral("SELECT I.COMPLEMENTO FROM VORNA_FIN.INSTRUCAO_TITULO I WHERE "
                                 "I.CODIGO_INSTRUCAO_COBRANCA = :instrucao AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT "
                                 "R.SEQUENCIAL_TITULO_RECEBER FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE "
                                 "R.SEQUENCIAL_PEDIDO = :pedido)"),
                  {{QStringLiteral("instrucao"), integral}, {QStringLiteral("pedido"), QVariant(Devolucao.pedido)}});
    Currency soma;
    for (q->First(); !q->Eof(); q->Next())
        soma += receber::LeComplementoValor(q->FieldByName("COMPLEMENTO").AsString()).value_or(Currency());
    // The comparison is exact: complements of 100,00 and 50,50 match a discount of 150,50 and the
    // form closes, while a total of 150,49 brings up the question.
    if (soma == Devolucao.totalDesconto) return;
    // Yes accepts the difference and closes. Any other answer takes back this screen's
    // instructions and keeps it open.
    if (MessageDlg(receber::MensagemSomaDevolucao(soma, Devolucao.totalDesconto), mtInformation, {mbYes, mbNo}) ==
        mrYes)
        return;
    // only the rows this screen wrote go; older ones may be at the bank already
    data::TDatabase *db = Q_Titulo->Database();
    for (const qint64 chave : std::as_const(InseridasDevolucao)) {
        // The row linking the instruction to the return goes before the instruction it refers to.
        // No transaction is opened here, so the deletions belong to the one the inserts were made
        // in.
        db->Execute(QStringLiteral("DELETE FROM VORNA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE "
                                   "SEQUENCIAL_INSTRUCAO_RECEBER = $1"),
                    {chave});
        db->Execute(QStringLiteral("DELETE FROM VORNA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = $1"),
                    {chave});
    }
    // Emptied so that a second attempt to close does not go over keys already deleted.
    InseridasDevolucao.clear();
    // Keeps the form open, so the user can enter the instructions again.
    Action = caNone;
}
