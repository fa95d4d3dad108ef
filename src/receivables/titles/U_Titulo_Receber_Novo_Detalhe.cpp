/*
 * Builds the record form of one receivable title and runs the rules of its fields on the list's
 * own query, Q_Titulo_Receber, so list and record share one current row and one edit state.
 * FormShow loads settings, takes the current bank and account as a baseline and then applies the
 * locks, which come from receber::TravasTitulo and are mapped to controls here. A code typed in a
 * field is checked by that field's exit handler; a code picked in a lookup goes through Escolhe,
 * which writes it and calls the same handler, so both paths fill the same descriptions and give
 * the same refusals. Refusals show a message and leave through data::Abort, so callers need no
 * result to test. Saving has two routes: the base form's, or a direct apply inside the returns
 * wizard's transaction. The last part registers a function that shows a title read-only for the
 * approval screens.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "receivables/titles/AprovacaoTituloReceber.h"
#include "receivables/titles/CamposCobranca.h"
#include "receivables/titles/RegrasTituloReceber.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include "frame/forms/C_PesquisaGlobal5.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

#include <QScopeGuard>

#include <optional>

using namespace ui;
using data::Currency;

// The destructor resets this pointer when it refers to the instance being destroyed, so code that
// reads it has to allow for null.
TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// Makes an edit bound to one field of the title. The x and y are those of the edit itself; its
// caption is a separate Rotulo call given the same x and y. The object name matters because the
// form's controls are known by it.
TDBEdit *Campo(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo, int x,
               int y, int w = 90) {
    auto *e = Make<TDBEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 21);
    return e;
}

// The date counterpart of Campo, with a fixed width of 90.
TDBDateEdit *Data(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
                  int x, int y) {
    auto *e = Make<TDBDateEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, 90, 21);
    return e;
}

// Takes the position of the control it describes, not its own: the label goes 14 pixels higher. A
// field at y 64 gets its label at y 50. The caption is returned for the few labels whose text or
// visibility changes later.
TLabel *Rotulo(TComponent *dono, TWinControl *pai, const QString &texto, int x, int y) {
    auto *l = Make<TLabel>(dono, QStringLiteral("Label_") + QString::number(x) + QLatin1Char('_') + QString::number(y),
                           pai);
    l->SetCaption(texto);
    l->SetBounds(x, y - 14, 140, 13);
    return l;
}

// The lookup button beside a code field; F3 in the field presses it.
TSpeedButton *Lupa(TComponent *dono, TDBEdit *campo, const char *nome) {
    // The button takes its parent and place from the field, so the field must already have its
    // bounds: DBEdit11 at x 8 with width 60 puts its button at x 70.
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), campo->Parent());
    b->SetCaption(QStringLiteral("..."));
    b->SetBounds(campo->Left() + campo->Width() + 2, campo->Top(), 22, 21);
    // F3 goes through the button's enabled state, so a lock that disables the button also shuts
    // the keyboard way into the lookup. This takes the field's OnKeyDown; a later assignment to it
    // would drop the shortcut.
    campo->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
}

// Turns a lock into control state: editable is enabled on a white window colour, read-only stays
// enabled but grey so the text can still be selected, disabled takes the menu colour. The
// read-only flag exists for controls derived from TCustomMaskEdit; another control under a
// read-only lock gets the grey colour and stays enabled. Each call sets enabled state and colour
// anew, so an earlier lock leaves no trace in them.
void Estado(TWinControl *c, receber::Trava t) {
    if (!c) return;
    c->SetEnabled(t != receber::Trava::Desabilitado);
    if (auto *e = dynamic_cast<TCustomMaskEdit *>(c)) e->SetReadOnly(t == receber::Trava::SomenteLeitura);
    c->SetColor(t == receber::Trava::Editavel ? clWindow : t == receber::Trava::SomenteLeitura ? clBtnFace : clMenu);
}

// Text made of spaces counts as empty, while "0" counts as a value. Tests that treat zero as
// absent compare the number instead.
bool TemValor(const data::TField &f) {
    return !f.IsNull() && !f.AsString().trimmed().isEmpty();
}

// Shows the message first and then leaves by data::Abort. Being noreturn, it lets callers go on
// below the test as if the condition were false, without a return of their own.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    data::Abort();
}

} // namespace

namespace {

// key lists that carry the title's values into the lookups' fixed texts
constexpr int kListaEmpresa = 44, kListaBanco = 45, kListaLocal = 46, kListaCliente = 47, kListaConta = 48;

// Gives a scalar subquery that reads one number from the key list. The SQL text stays fixed while
// the value travels through the table. It is used with "=", so the list may hold one number at
// most: callers empty it before inserting. An empty list yields NULL, and a comparison with NULL
// matches no row.
QString DaLista(int chave) {
    return QStringLiteral("(SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)").arg(chave);
}

// Column numbers count from 1. A query written as name then code passes 2 as its result; the
// collection kind, whose code comes first, passes 1. Without the search form the answer is an
// invalid value, which the callers treat as nothing chosen.
QVariant Pesquisa5(const QString &sql, int resultado, int campoPadrao = 1, pgStyle estilo = pgWordSearch) {
    if (!F_PesquisaGlobal5) return {};
    return F_PesquisaGlobal5->Open(sql, resultado, campoPadrao, 1, estilo, QString());
}

// Returns an open query that the caller owns; it goes away with the pointer, so values have to be
// read before the variable leaves scope. Values are bound by name, apart from the SQL text.
std::unique_ptr<data::TQuery> Consulta(const QStringList &linhas, const QList<QPair<QString, QVariant>> &valores) {
    auto q = std::make_unique<data::TQuery>();
    q->SQL() = linhas;
    for (const auto &[nome, valor] : valores)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// A code typed into a field as a whole number; absent when it is not one.
std::optional<qint64> Codigo(const data::TField &f) {
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a", "1.5" and an empty
    // text give no value. Zero is a valid code here, so each caller picks its own fallback, 0 or
    // -1, for the absent case.
    bool ok = false;
    const qint64 v = f.AsString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Like Recusa, but it puts the cursor back on the offending field before aborting. The CanFocus
// test is needed because the rule can also run while the field is hidden or disabled, for instance
// from FormShow or a lookup button.
[[noreturn]] void RecusaCampo(TWinControl *campo, const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo && campo->CanFocus()) campo->SetFocus();
    data::Abort();
}


} // namespace

// The list must already have its query and data source, since the fields are bound to them here.
// The order inside matters: fields first, then the lookup buttons, which take their position from
// the fields, then the click handlers, which need the buttons, and the exit handlers.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent *AOwner, TF_Titulo_Receber_Novo *Lista)
    : TF_DetailGrid2(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    SetBounds(0, 0, 930, 610);
    // The data source belongs to the list, so the record has no dataset of its own: a value set in
    // a field here is at once the value of the list's current row.
    data::TDataSource *ds = Lista->DS_Titulo_Receber;
    auto *cab = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    cab->SetBounds(0, 37, 920, 236);
    // four rows of code fields (each with its lookup button), the origin on
    // the right, the users who made and decided the title below
    const int l1 = 20, l2 = 64, l3 = 108, l4 = 152;
    Rotulo(this, cab, QStringLiteral("Local"), 8, l1);
    DBEdit11 = Campo(this, cab, "DBEdit11", ds, "CODIGO_EMPRESA_LOCAL", 8, l1, 60);
    Rotulo(this, cab, QStringLiteral("Empresa"), 120, l1);
    DBEdit30 = Campo(this, cab, "DBEdit30", ds, "CODIGO_EMPRESA", 120, l1, 60);
    Rotulo(this, cab, QStringLiteral("Espécie"), 232, l1);
    DBEdit12 = Campo(this, cab, "DBEdit12", ds, "CODIGO_ESPECIE", 232, l1, 60);
    Rotulo(this, cab, QStringLiteral("Número"), 344, l1);
    DBEdit1 = Campo(this, cab, "DBEdit1", ds, "NUMERO_TITULO", 344, l1, 120);
    Rotulo(this, cab, QStringLiteral("Chave"), 480, l1);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), cab);
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("CHAVE"));
    DBText1->SetBounds(480, l1, 90, 17);
    Rotulo(this, cab, QStringLiteral("Cliente"), 8, l2);
    DBEdit2 = Campo(this, cab, "DBEdit2", ds, "CODIGO_CLIENTE", 8, l2, 80);
    // Shows the client's tax number. It is a plain label with no field behind it, so FormShow,
    // B_NovoClick and DBEdit2Exit each have to set its caption.
    Label32 = Make<TLabel>(this, QStringLiteral("Label32"), cab);
    Label32->SetBounds(116, l2 + 4, 140, 13);
    Rotulo(this, cab, QStringLiteral("Emitente"), 264, l2);
    DBEdit14 = Campo(this, cab, "DBEdit14", ds, "CODIGO_CLIENTE_EMITENTE", 264, l2, 80);
    Rotulo(this, cab, QStringLiteral("Agente"), 380, l2);
    DBEdit16 = Campo(this, cab, "DBEdit16", ds, "CODIGO_REPRESENTANTE", 380, l2, 80);
    // Kept as a member because FormShow renames it to "Conta Contábil" when the unified chart of
    // accounts is in use.
    Label4 = Rotulo(this, cab, QStringLiteral("Empenho"), 496, l2);
    DBEdit3 = Campo(this, cab, "DBEdit3", ds, "CODIGO_EMPENHO", 496, l2, 80);
    Rotulo(this, cab, QStringLiteral("Espécie Cobrança"), 8, l3);
    DBEdit8 = Campo(this, cab, "DBEdit8", ds, "ID_ESPECIE_COBRANCA", 8, l3, 80);
    Rotulo(this, cab, QStringLiteral("Banco"), 120, l3);
    DBEdit27 = Campo(this, cab, "DBEdit27", ds, "CODIGO_BANCO", 120, l3, 60);
    Rotulo(this, cab, QStringLiteral("Conta Corrente"), 232, l3);
    DBEdit17 = Campo(this, cab, "DBEdit17", ds, "NUMERO_CONTA", 232, l3, 100);
    // Stays hidden until FormShow finds a correspondent account on the title.
    Panel8 = Make<TPanel>(this, QStringLiteral("Panel8"), cab);
    Panel8->SetBounds(364, l3 - 18, 290, 42);
    Panel8->SetVisible(false);
    Rotulo(this, Panel8, QStringLiteral("Banco Correspondente"), 4, 18);
    // The correspondent's bank and account are for display. ValidaContaCorrente fills them when it
    // moves the title to the correspondent's account, hence the read-only state of both fields.
    Campo(this, Panel8, "DBEdit18", ds, "BANCO_CORRESPONDENTE", 4, 18, 60)->SetReadOnly(true);
    Rotulo(this, Panel8, QStringLiteral("Conta Correspondente"), 144, 18);
    Campo(this, Panel8, "DBEdit19", ds, "NUMERO_CONTA_CORRES", 144, 18, 120)->SetReadOnly(true);
    Rotulo(this, cab, QStringLiteral("Cedente"), 8, l4);
    edtCedente = Campo(this, cab, "edtCedente", ds, "CODIGO_CEDENTE", 8, l4, 80);
    lblObjetoCusto = Rotulo(this, cab, QStringLiteral("Objeto Custo"), 120, l4);
    DBEdit15 = Campo(this, cab, "DBEdit15", ds, "CODIGO_OBJETO_CUSTO", 120, l4, 80);
    AdrockDBRadioGroup1 = Make<TDBRadioGroup>(this, QStringLiteral("AdrockDBRadioGroup1"), cab);
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Origem"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
    // The captions and the stored letters are two parallel lists: the third caption,
    // "Faturamento", stores the third value, "F". An entry added to one list needs its partner at
    // the same place in the other, or the later options would store wrong origins.
    QStringList itens = {QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                         QStringLiteral("Contrato"), QStringLiteral("Adiantamento")};
    QStringList valores = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"),
                           QStringLiteral("A")};
    // The tuition origin exists for installations with the academic module. Caption and letter are
    // added under one condition, and "Conversão" follows in both lists, so the pairs stay aligned
    // with or without it.
    if (LeConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1) {
        itens << QStringLiteral("Mensalidades");
        valores << QStringLiteral("M");
    }
    itens << QStringLiteral("Conversão");
    valores << QStringLiteral("O");
    AdrockDBRadioGroup1->Items()->Assign(itens);
    AdrockDBRadioGroup1->Values()->Assign(valores);
    AdrockDBRadioGroup1->SetBounds(660, 4, 230, 150);
    pnlSituacaoAprovacao = Make<TLabel>(this, QStringLiteral("pnlSituacaoAprovacao"), cab);
    pnlSituacaoAprovacao->SetBounds(232, l4 + 2, 180, 17);
    B_EnviarAprovacao = Make<TSpeedButton>(this, QStringLiteral("B_EnviarAprovacao"), cab);
    // This caption is also state: B_EnviarAprovacaoClick compares it with "Enviar Aprovação" to
    // tell sending from returning. The text here, in RegraBotaoAprovacao and in that comparison
    // must stay identical.
    B_EnviarAprovacao->SetCaption(QStringLiteral("Enviar Aprovação"));
    B_EnviarAprovacao->SetBounds(420, l4 - 2, 140, 26);
    // who made the title and who approved (or refused) it, and when
    cxRadioGroup1 = Make<TGroupBox>(this, QStringLiteral("cxRadioGroup1"), cab);
    cxRadioGroup1->SetCaption(QStringLiteral("Usuários"));
    cxRadioGroup1->SetBounds(8, 184, 646, 46);
    // Lays out one caption, user and date group inside the users box and hands back the caption
    // label. The user and the date are bound texts, so they follow the row without further code.
    auto usuario = [&](const char *rotulo, const char *nome, const char *usuarioCampo, const char *nomeData,
                       const char *dataCampo, int x) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome) + QStringLiteral("_Rotulo"), cxRadioGroup1);
        // The caption holds accented letters and needs UTF-8 decoding; object and field names are
        // plain ASCII and use fromLatin1.
        l->SetCaption(QString::fromUtf8(rotulo));
        l->SetBounds(x, 20, 70, 13);
        auto *u = Make<TDBText>(this, QString::fromLatin1(nome), cxRadioGroup1);
        u->SetDataSource(ds);
        u->SetDataField(QString::fromLatin1(usuarioCampo));
        u->SetBounds(x + 76, 20, 100, 17);
        auto *d = Make<TDBText>(this, QString::fromLatin1(nomeData), cxRadioGroup1);
        d->SetDataSource(ds);
        d->SetDataField(QString::fromLatin1(dataCampo));
        d->SetBounds(x + 180, 20, 120, 17);
        return l;
    };
    usuario("Criação:", "txtUsuarioCriacao", "USUARIO_CRIACAO", "txtDataCriacao", "DATA_CRIACAO", 8);
    // The label is kept because RegraBotaoAprovacao changes it to "Reprovação:" for a refused
    // title.
    lblAprovacao = usuario("Aprovação:", "txtUsuarioAprovacao", "USUARIO_APROVA", "txtDataAprovacao", "DATA_APROVA", 322);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 276, 920, 300);
    TabSheet1 = Make<TTabSheet>(this, QStringLiteral("TabSheet1"), PageControl1);
    TabSheet1->SetCaption(QStringLiteral("Documento"));
    // what hangs off the title: present, usable once their screens land
    int aba = 2;
    for (const char *titulo : {"Instruções", "Boleto", "Negociação", "Histórico Recebimento", "Conversão",
                               "Serasa/PEFIN", "Lucros e Perdas", "Observações", "Comentários", "Comissão",
                               "Hist. Cancelamento Baixa"}) {
        // The number in the name follows the order of the list above: "Instruções" becomes
        // TabSheet2 and the last title TabSheet12. Inserting a title in the middle renames all the
        // pages after it.
        auto *t = Make<TTabSheet>(this, QStringLiteral("TabSheet") + QString::number(aba++), PageControl1);
        t->SetCaption(QString::fromUtf8(titulo));
        t->SetEnabled(false);
    }
    PageControl1->SetActivePage(TabSheet1);
    TWinControl *doc = TabSheet1;
    // Makes a bound, uneditable text on the document page. The 2 pixels added to y line it up with
    // the edits of the same row.
    auto texto = [&](const char *nome, const char *campo, int x, int y, int w) {
        auto *t = Make<TDBText>(this, QString::fromLatin1(nome), doc);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(x, y + 2, w, 17);
        return t;
    };
    // dates, value and index
    lblEmissao = Rotulo(this, doc, QStringLiteral("Emissão"), 8, 20);
    AdrockDBDateTimeEdit1 = Data(this, doc, "AdrockDBDateTimeEdit1", ds, "DATA_EMISSAO", 8, 20);
    // Disabled until AplicaTravas runs, which makes it editable or read-only after asking the
    // list's habilitarDataEmissao.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    Rotulo(this, doc, QStringLiteral("Vencimento Original"), 136, 20);
    AdrockDBDateTimeEdit2 = Data(this, doc, "AdrockDBDateTimeEdit2", ds, "DATA_VENCIMENTO_ORIGINAL", 136, 20);
    Rotulo(this, doc, QStringLiteral("Vencimento"), 264, 20);
    AdrockDBDateTimeEdit3 = Data(this, doc, "AdrockDBDateTimeEdit3", ds, "DATA_VENCIMENTO", 264, 20);
    Rotulo(this, doc, QStringLiteral("Valor"), 392, 20);
    DBEdit4 = Campo(this, doc, "DBEdit4", ds, "VALOR", 392, 20, 110);
    Rotulo(this, doc, QStringLiteral("Moeda"), 548, 20);
    DBEdit13 = Campo(this, doc, "DBEdit13", ds, "CODIGO_INDICE", 548, 20, 50);
    Label45 = Rotulo(this, doc, QStringLiteral("Cotação Dia"), 640, 20);
    // Filled by DBEdit13Exit with the date and rate of a foreign index, not typed by the user.
    DBText28 = texto("DBText28", "COTACAO_DIA", 640, 20, 200);
    // charges, discount, expenses and the bank's numbers
    Rotulo(this, doc, QStringLiteral("Multa"), 8, 64);
    DBEdit5 = Campo(this, doc, "DBEdit5", ds, "MULTA", 8, 64, 80);
    Rotulo(this, doc, QStringLiteral("Mora Diária"), 136, 64);
    DBEdit6 = Campo(this, doc, "DBEdit6", ds, "MORA_DIARIA", 136, 64, 80);
    Rotulo(this, doc, QStringLiteral("Desconto"), 264, 64);
    DBEdit7 = Campo(this, doc, "DBEdit7", ds, "DESCONTO", 264, 64, 80);
    DBDateEdit4 = Data(this, doc, "DBDateEdit4", ds, "DATA_DESCONTO", 348, 64);
    Rotulo(this, doc, QStringLiteral("Despesas"), 452, 64);
    DBEdit9 = Campo(this, doc, "DBEdit9", ds, "DESPESAS", 452, 64, 80);
    Rotulo(this, doc, QStringLiteral("Nº Título Banco"), 548, 64);
    DBEdit10 = Campo(this, doc, "DBEdit10", ds, "NUMERO_TITULO_BANCO", 548, 64, 110);
    // The bank's number for the title is shown but cannot be typed here.
    DBEdit10->SetEnabled(false);
    Rotulo(this, doc, QStringLiteral("Nº Título Banco Correspondente"), 672, 64);
    DBEdit24 = Campo(this, doc, "DBEdit24", ds, "NOSSO_NUMERO_BCOCORRESPONDENTE", 672, 64, 150);
    DBEdit24->SetReadOnly(true);
    DBEdit24->SetColor(clBtnFace);
    // what the title is worth now, its rates and its loss write-off
    Rotulo(this, doc, QStringLiteral("Abatimento"), 8, 108);
    DBText13 = texto("DBText13", "ABATIMENTO", 8, 108, 110);
    Rotulo(this, doc, QStringLiteral("Valor Atualizado"), 136, 108);
    DBText12 = texto("DBText12", "VALOR_ATUALIZADO", 136, 108, 110);
    Rotulo(this, doc, QStringLiteral("Cotação Dia Emissão"), 284, 108);
    txtCotacao = texto("txtCotacao", "COTACAO_EMISSAO", 284, 108, 150);
    Rotulo(this, doc, QStringLiteral("Data Baixa Perda"), 452, 108);
    txtDataBaixaPerda = texto("txtDataBaixaPerda", "DATA_BAIXA_PERDA", 452, 108, 90);
    pnlFechamentoCambio = Make<TPanel>(this, QStringLiteral("pnlFechamentoCambio"), doc);
    pnlFechamentoCambio->SetBounds(560, 88, 280, 44);
    Rotulo(this, pnlFechamentoCambio, QStringLiteral("Fechamento Câmbio"), 4, 20);
    cxDBDateEdit1 = Data(this, pnlFechamentoCambio, "cxDBDateEdit1", ds, "DATA_FECHAMENTO_CAMBIO", 4, 20);
    Rotulo(this, pnlFechamentoCambio, QStringLiteral("Taxa"), 112, 20);
    DBEdit20 = Campo(this, pnlFechamentoCambio, "DBEdit20", ds, "VALOR_FECHAMENTO_CAMBIO", 112, 20, 100);
    // the outgoing invoice the title came from
    Rotulo(this, doc, QStringLiteral("Nota Saída"), 8, 152);
    DBEdit21 = Campo(this, doc, "DBEdit21", ds, "NOTA_SAIDA", 8, 152, 80);
    Rotulo(this, doc, QStringLiteral("Espécie"), 100, 152);
    DBEdit22 = Campo(this, doc, "DBEdit22", ds, "ESPECIE_NOTA", 100, 152, 50);
    Rotulo(this, doc, QStringLiteral("Série"), 164, 152);
    DBEdit23 = Campo(this, doc, "DBEdit23", ds, "SERIE_NOTA", 164, 152, 40);
    for (TDBEdit *e : {DBEdit21, DBEdit22, DBEdit23}) {
        e->SetReadOnly(true);
        e->SetColor(clBtnFace);
    }
    Label40 = Rotulo(this, doc, QStringLiteral("Documento Origem"), 264, 152);
    // In spite of its name this is an unbound label. FormShow looks up the document number and
    // sets the caption, for titles of origin "F".
    DBText26 = Make<TLabel>(this, QStringLiteral("DBText26"), doc);
    DBText26->SetBounds(264, 154, 160, 17);
    Rotulo(this, doc, QStringLiteral("Observação"), 8, 196);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), doc);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Caps what can be typed in the note at 1024 characters.
    DBMemo1->SetMaxLength(1024);
    DBMemo1->SetBounds(8, 196, 870, 64);
    b_parcela = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_parcela"),
                                      QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gera as parcelas do Título"), 250);

    // The buttons are made after all the code fields because Lupa reads the position and the
    // parent of each field.
    b_Local = Lupa(this, DBEdit11, "b_Local");
    b_empresa = Lupa(this, DBEdit30, "b_empresa");
    B_Especie = Lupa(this, DBEdit12, "B_Especie");
    b_cliente = Lupa(this, DBEdit2, "b_cliente");
    btnCedente = Lupa(this, edtCedente, "btnCedente");
    b_emitente = Lupa(this, DBEdit14, "b_emitente");
    b_representante = Lupa(this, DBEdit16, "b_representante");
    b_empenho = Lupa(this, DBEdit3, "b_empenho");
    b_objeto_custo = Lupa(this, DBEdit15, "b_objeto_custo");
    b_Especie_Cobranca = Lupa(this, DBEdit8, "b_Especie_Cobranca");
    b_banco = Lupa(this, DBEdit27, "b_banco");
    b_conta_corrente = Lupa(this, DBEdit17, "b_conta_corrente");
    b_indice = Lupa(this, DBEdit13, "b_indice");
    // the cost object shows once the company requires one
    for (TControl *c : std::initializer_list<TControl *>{lblObjetoCusto, DBEdit15, b_objeto_custo})
        c->SetVisible(false);
    // Has to follow the Lupa calls, since it assigns the click handlers of the buttons they
    // create.
    LigaPesquisas();

    // Points the inherited form at the list's query, so the base actions such as new and save work
    // on the same row the fields here show.
    MainTable = Lista->Q_Titulo_Receber;
    // The instalments form is owned by this record and is reused: b_parcelaClick calls Prepara
    // before each showing.
    F_GerarParcelasContasReceber = new TF_GerarParcelasContasReceber(this, Lista);
    // These handlers are thin wrappers around methods because the same methods are also called
    // directly, by Escolhe and by one another, with no focus change involved.
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    edtCedente->OnExit = [this](TObject *s) { edtCedenteExit(s); };
    DBEdit14->OnExit = [this](TObject *s) { DBEdit14Exit(s); };
    DBEdit16->OnExit = [this](TObject *s) { DBEdit16Exit(s); };
    DBEdit3->OnExit = [this](TObject *s) { DBEdit3Exit(s); };
    DBEdit15->OnExit = [this](TObject *s) { DBEdit15Exit(s); };
    DBEdit30->OnExit = [this](TObject *s) { DBEdit30Exit(s); };
    DBEdit11->OnExit = [this](TObject *s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](TObject *s) { DBEdit12Exit(s); };
    // Entering the bank field records its value and leaving it compares with that record. The two
    // handlers work as a pair; DBEdit27Exit without a fresh DBEdit27Enter would compare with an
    // older bank.
    DBEdit27->OnEnter = [this](TObject *s) { DBEdit27Enter(s); };
    DBEdit27->OnExit = [this](TObject *s) { DBEdit27Exit(s); };
    DBEdit8->OnExit = [this](TObject *s) { DBEdit8Exit(s); };
    DBEdit13->OnExit = [this](TObject *s) { DBEdit13Exit(s); };
    AdrockDBDateTimeEdit2->OnExit = [this](TObject *s) { AdrockDBDateTimeEdit2Exit(s); };
    // A change in the account number raises the PesquisarConta flag and the exit handler consumes
    // it, so tabbing through an untouched field starts no account search.
    DBEdit17->OnChange = [this](TObject *s) { DBEdit17Change(s); };
    DBEdit17->OnExit = [this](TObject *s) { DBEdit17Exit(s); };
    DBEdit7->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
    AdrockDBRadioGroup1->OnClick = [this](TObject *s) { AdrockDBRadioGroup1Click(s); };
    B_EnviarAprovacao->OnClick = [this](TObject *s) { B_EnviarAprovacaoClick(s); };
    b_parcela->OnClick = [this](TObject *s) { b_parcelaClick(s); };
    // The tabs are built last, once the page control, the fields and their handlers exist. The
    // destructor pairs this with LiberaAbas.
    CriaAbas();
}

// The comparison with this matters because more than one record can exist: the approval
// consultation creates another list with its own record, and destroying that one must not clear a
// pointer to a different record.
TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
    LiberaAbas();
    if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Runs at each showing, so all state kept from the previous title is reset or read again here. The
// order counts: the base showing comes before the field rules, the bank and account baseline is
// read before later edits, and the locks come after DBEdit30Exit. A refusal in DBEdit30Exit ends
// the method at that point.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject *Sender) {
    PesquisarConta = false;
    // The charges of the previous title must not carry over; the exits of the collection kind and
    // of the value set them again.
    mora = multa = Currency();
    gerou_parcela = false;
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // Short access to a field of the current row. It returns a reference to the live field, so
    // assigning through it changes the row.
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    plano_contas_unificado = LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    nUtilizaEmpresaLocal = LeConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt();
    Label4->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    FormatosDocumento();
    // The company code is read as a whole number, with 0 when it is blank, so that a new title
    // without a company does not break the query.
    const QVariant especieCobranca = t->Database()->ExecuteScalar(
        QStringLiteral("SELECT codigo_especie_cobranca FROM vorna_fin.parametros WHERE codigo_empresa = $1"),
        {QVariant(Codigo(f("CODIGO_EMPRESA")).value_or(0))});
    // The caption becomes "Movimento" when the parameter exists and is 0. A company without a
    // parameter row, or with a null there, keeps "Emissão".
    lblEmissao->SetCaption(especieCobranca.isValid() && !especieCobranca.isNull() && especieCobranca.toInt() == 0
                               ? QStringLiteral("Movimento")
                               : QStringLiteral("Emissão"));
    // The local company is the first field of the tab order, as the base form is told here.
    FirstTabField = DBEdit11;
    // When slips are printed from the list, the base form's showing steps are skipped while the
    // rest of this method still prepares the title's state, locks and slips.
    if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
    // With the unified chart, the ledger account decides whether a cost object may be set. This
    // call can put the row in edit mode and set or clear its cost object, so it is more than a
    // display step. A new title is left out, as its account is checked when the field is left.
    if (t->State() != data::TDataSetState::dsInsert && plano_contas_unificado == 1 && TemValor(f("CODIGO_EMPENHO")))
        verifica_conta_contabil(double(Codigo(f("CODIGO_EMPENHO")).value_or(0)));
    Panel8->SetVisible(TemValor(f("SEQ_CONTA_CORRESPONDENTE")));
    // Read from the row, where the list's query or DBEdit2Exit has put the number.
    Label32->SetCaption(f("CLIENTE_CNPJ").AsString());
    // the billing document the title came from
    const bool faturamento = f("ORIGEM").AsString() == QLatin1String("F");
    Label40->SetVisible(faturamento);
    DBText26->SetVisible(faturamento);
    // The lookup in the view is made for origin "F" alone; for the others the label is hidden and
    // also emptied, so no number from an earlier title remains in it.
    DBText26->SetCaption(faturamento ? BuscaCampo(QStringLiteral("VORNA_FIN.V_RELACIONAMENTO_TITULO_RECEB"),
                                                  QStringLiteral("NUMERO_DOCUMENTO"),
                                                  QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {},
                                                  f("CHAVE").AsLargeInt())
                                           .toString()
                                     : QString());
    PageControl1->SetActivePage(TabSheet1);
    // Called for its second half, which shows the cost object field when the company requires one.
    // If the row is being edited it also checks the company and can refuse it.
    DBEdit30Exit(DBEdit30);
    // the account fields only where titles carry their account
    const bool comConta = LeConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() == 1;
    // Field and button are hidden together; an F3 handler on the field would otherwise still point
    // at a visible way in.
    DBEdit17->SetVisible(comConta);
    b_conta_corrente->SetVisible(comConta);
    // Baseline for ValidaContaCorrente, which checks the account when bank or account differ from
    // these. Reading them later would make a change already made look like the stored state.
    old_banco = f("CODIGO_BANCO").AsLargeInt();
    old_conta = f("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt();
    AplicaTravas();
    if (f("ORIGEM").AsString() == QLatin1String("D")) {
        // The issuer is not among the controls AplicaTravas maps, so its state is decided here:
        // for origin "D" it needs the setting to be on and the record not to be in consultation.
        const bool emitente = LeConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0 && !Lista->consulta;
        DBEdit14->SetEnabled(emitente);
        b_emitente->SetEnabled(emitente);
    }
    RegraBotaoAprovacao();
    AbreInstrucoes();
    AbreBoletos();
}

// The formats are set on the fields of the shared query, so they also affect any grid or label of
// the list showing those fields. An inactive query is left alone, since its fields may not be
// there yet.
void TF_Titulo_Receber_Novo_Detalhe::FormatosDocumento() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!t->Active()) return;
    // The two calculated amounts copy the format of VALOR, so that the document's amounts read
    // alike. With no format there, ",0.00" gives grouped thousands and two decimals.
    const QString valor = t->FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char *c : {"ABATIMENTO", "VALOR_ATUALIZADO"})
        t->FieldByName(QString::fromLatin1(c)).DisplayFormat = valor.isEmpty() ? QStringLiteral(",0.00") : valor;
    // Exchange rates need more precision than amounts: six decimals instead of two.
    t->FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).DisplayFormat = QStringLiteral(",0.000000");
    // In these format strings "nn" stands for minutes; "mm" would repeat the month.
    for (const char *c : {"DATA_CRIACAO", "DATA_APROVA"})
        t->FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    t->FieldByName(QStringLiteral("DATA_BAIXA_PERDA")).DisplayFormat = QStringLiteral("dd/mm/yyyy");
}

// The base form starts the new row first; the rest clears what the previous title left on the
// form. The tax number label needs this by hand because it is not bound to a field.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject *Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    Label32->SetCaption(QString());
    b_parcela->SetEnabled(true);
    mora = multa = Currency();
    // The locks of the title shown before may have left the company field disabled, and a new
    // title needs it.
    DBEdit30->SetEnabled(true);
    b_empresa->SetEnabled(true);
    // The link to a supplier advance belongs to the title that was open. Kept on, it would apply
    // to the new title, as these values live in the list and not in the row.
    Lista->id_adiantamento_fornecedor = 0;
    Lista->telaAdiantamentoFornecedor = 0;
    Lista->AdiantamentoFornecedorDetalhe = false;
}

// Outside the returns wizard the base form does the whole save. Inside it, saving through the base
// would interfere with a transaction that the wizard holds open, so the row is written here
// without ending that transaction.
void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TObject *Sender) {
    if (!ModoDevolucao()) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // inside the returns wizard: written in its transaction, which it
    // commits or rolls back itself
    data::TQuery *t = Lista->Q_Titulo_Receber;
    ExecutaOnExit();
    // The row may already have been posted by then; Post outside an edit state is an error in this
    // dataset model, hence the test.
    if (basecomum::EmEdicao(t)) t->Post();
    // ApplyUpdates sends the cached changes to the database and CommitUpdates then clears them
    // from the cache, so a later apply does not send them twice. Neither one commits the database
    // transaction.
    t->ApplyUpdates();
    t->CommitUpdates();
    Close();
}

// In the wizard the base closing is skipped, as it is for the save, and the caller's Action
// stands. The supplier advance state is dropped at each real closing, with or without instalments.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject *Sender, TCloseAction &Action) {
    if (!ModoDevolucao()) TF_DetailGrid2::FormClose(Sender, Action);
    // A closing turned down by the base form leaves the record open, so its state must survive.
    if (Action == caNone) return;
    Lista->id_adiantamento_fornecedor = 0;
    Lista->telaAdiantamentoFornecedor = 0;
    Lista->AdiantamentoFornecedorDetalhe = false;
    // Without generated instalments the user's filters in the list stay as they were.
    if (!gerou_parcela) return;
    // after instalments the list shows the open titles again
    gerou_parcela = false;
    // Key 0 is the "<Todas>" entry of the company filter. The open box is ticked and the two
    // others cleared, so the instalments just created fall within the search.
    Lista->DBLookupComboBox1->SetKeyValue(0);
    Lista->CheckBox1->SetChecked(true);
    Lista->CheckBox2->SetChecked(false);
    Lista->CheckBox3->SetChecked(false);
    Lista->ComboBox1->SetItemIndex(0);
    // The change handler is called explicitly after the new index, and the second combo is set
    // after it, so that its choice is made on whatever the handler has prepared.
    Lista->ComboBox1Change(Lista->ComboBox1);
    Lista->ComboBox2->SetItemIndex(0);
    Lista->Word_Search->SetText(QString());
    // Pressing the search button runs the list's own search with the filters set above, instead of
    // opening the query from here.
    Lista->B_Pesquisa->Click();
}

// Collects the facts that decide the locks, lets receber::TravasTitulo turn them into a lock per
// named field, and then sets the controls. The decision itself is kept out of the form. Call it
// again after any change to those facts, as the approval button does with the approval situation.
void TF_Titulo_Receber_Novo_Detalhe::AplicaTravas() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    data::TDatabase *db = t->Database();
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    const QVariant chave = f("CHAVE").Value();
    receber::SituacaoTitulo s;
    // A row being inserted has no stored receipts or instructions, so the counts below come out as
    // 0 for it.
    s.inserindo = t->State() == data::TDataSetState::dsInsert;
    s.consulta = Lista->consulta;
    s.consultaParametrosCobranca = Lista->ConsultaParametrosCobranca;
    s.origem = f("ORIGEM").AsString();
    // The right to alter titles is a flag on the employee row of the database user. A user without
    // such a row gives an empty text, which is not "1", so the right is denied by default.
    s.direitoAlterar = BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                  QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed())
                           .toString()
                           .trimmed() == QLatin1String("1");
    s.replicacaoDados = LeConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    // A null or missing parameter reads as 0 here, so it counts the same as a stored 0.
    s.especieCobrancaZero =
        db->ExecuteScalar(QStringLiteral("SELECT codigo_especie_cobranca FROM vorna_fin.parametros WHERE codigo_empresa = $1"),
                          {f("CODIGO_EMPRESA").Value()})
            .toInt() == 0;
    // Both the integration date and the record number must be filled; one alone does not mark the
    // title as integrated.
    s.faturamentoIntegrado = TemValor(f("DATA_INTEGRACAO")) && TemValor(f("NUMERO_RECNO_DATAFLEX"));
    s.adiantamentoDetalhe = Lista->AdiantamentoFornecedorDetalhe;
    // A null reads as 0, so a title without a delivery list and one with 0 are treated alike.
    s.romaneio = f("SEQUENCIAL_ROMANEIO").AsFloat() != 0;
    // One receipt is enough to mark the title as having a payment history.
    s.historicoRecebimento =
        db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = $1"),
                          {chave})
            .toInt() > 0;
    // Counts the title's collection instructions by the kind of field they modify. The letter in
    // the table is compared in upper case, so the argument must be upper case too.
    auto instrucao = [&](const char *campo) {
        return db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.instrucao_titulo i JOIN "
                                                "vorna_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = "
                                                "i.codigo_instrucao_cobranca WHERE i.sequencial_titulo_receber = $1"
                                                " AND upper(c.campo_modificacao) = $2"),
                                 {chave, QString::fromLatin1(campo)})
                   .toInt() > 0;
    };
    // "T" stands for an instruction that touches the discount and "L" for one that touches the
    // local company, as the flags they fill show.
    s.instrucaoDesconto = instrucao("T");
    s.instrucaoLocal = instrucao("L");
    s.manual = f("MANUAL").AsInteger() == 1;
    s.situacaoAprovacao = f("SITUACAO_APROVACAO").AsString().trimmed();
    const QMap<QString, receber::Trava> travas = receber::TravasTitulo(s);
    // The keys are a contract with receber::TravasTitulo: a lock under a name that is not listed
    // here finds no control and has no effect, with no error. Some names cover more than one
    // control; "banco" locks the bank and the account number together, and "datas" locks both due
    // dates.
    const QMap<QString, QList<TWinControl *>> controles = {
        {QStringLiteral("numero"), {DBEdit1}},
        {QStringLiteral("especie"), {DBEdit12}},
        {QStringLiteral("cliente"), {DBEdit2}},
        {QStringLiteral("agente"), {DBEdit16}},
        {QStringLiteral("empenho"), {DBEdit3}},
        {QStringLiteral("objeto_custo"), {DBEdit15}},
        {QStringLiteral("especie_cobranca"), {DBEdit8}},
        {QStringLiteral("banco"), {DBEdit27, DBEdit17}},
        {QStringLiteral("indice"), {DBEdit13}},
        {QStringLiteral("datas"), {AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}},
        {QStringLiteral("empresa"), {DBEdit30}},
        {QStringLiteral("local"), {DBEdit11}},
        {QStringLiteral("valor"), {DBEdit4}},
        {QStringLiteral("mora"), {DBEdit6}},
        {QStringLiteral("multa"), {DBEdit5}},
        {QStringLiteral("desconto"), {DBEdit7, DBDateEdit4}},
        {QStringLiteral("despesas"), {DBEdit9}},
        {QStringLiteral("origem"), {AdrockDBRadioGroup1}},
    };
    // The result is walked, not this form's map, so a control whose name gets no lock keeps the
    // state it had before.
    for (auto it = travas.begin(); it != travas.end(); ++it)
        for (TWinControl *c : controles.value(it.key()))
            Estado(c, it.value());
    // Runs after the fields have their state, because each button copies it: it is enabled when
    // its field is both enabled and writable. This keeps the lookup, and F3 with it, from changing
    // a locked field. The issuer and the assignor are not in the table, so their buttons are
    // untouched here.
    for (const auto &[campo, botao] : std::initializer_list<std::pair<TCustomMaskEdit *, TSpeedButton *>>{
             {DBEdit11, b_Local}, {DBEdit30, b_empresa}, {DBEdit12, B_Especie}, {DBEdit2, b_cliente},
             {DBEdit16, b_representante}, {DBEdit3, b_empenho}, {DBEdit15, b_objeto_custo},
             {DBEdit8, b_Especie_Cobranca}, {DBEdit27, b_banco}, {DBEdit17, b_conta_corrente}, {DBEdit13, b_indice}})
        botao->SetEnabled(campo->Enabled() && !campo->ReadOnly());
    // the issue date of a new manual title within the window, else read-only
    Estado(AdrockDBDateTimeEdit1, Lista->habilitarDataEmissao(t) ? receber::Trava::Editavel
                                                                 : receber::Trava::SomenteLeitura);
}

// The button exists for titles that can need approval: the company requires it for manual titles,
// the title is manual, and its origin is "D". The method reads the row each time, so it has to be
// called after a change of origin or situation.
void TF_Titulo_Receber_Novo_Detalhe::RegraBotaoAprovacao() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const bool exige =
        t->Database()
            ->ExecuteScalar(QStringLiteral("SELECT obrig_aprov_receber_manuais FROM vorna_fin.parametros WHERE "
                                           "codigo_empresa = $1"),
                            {t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()})
            .toInt() == 1;
    const bool mostra = exige && t->FieldByName(QStringLiteral("MANUAL")).AsInteger() == 1 &&
                        t->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("D");
    B_EnviarAprovacao->SetVisible(mostra);
    pnlSituacaoAprovacao->SetVisible(mostra);
    // Set before the early return because the users box stays visible for titles outside the
    // approval rule too.
    lblAprovacao->SetCaption(t->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("R")
                                 ? QStringLiteral("Reprovação:")
                                 : QStringLiteral("Aprovação:"));
    if (!mostra) return;
    // A title with no situation yet counts as "P", which can be sent. A blank therefore shows
    // "Enviar Aprovação", while "N", "A" or "R" shows "Retornar Edição".
    QString sit = t->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed();
    if (sit.isEmpty()) sit = QStringLiteral("P");
    pnlSituacaoAprovacao->SetCaption(receber::DescricaoSituacaoAprovacao(sit));
    const bool envia = sit == QLatin1String("P");
    // The click handler reads this caption to know the direction, so the text chosen here decides
    // what the next click does.
    B_EnviarAprovacao->SetCaption(envia ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->SetHint(envia ? QStringLiteral("Enviar Título para Aprovação")
                                     : QStringLiteral("Retornar Enviar Título Edição"));
}

// Works out the charges from the title's value, for titles of origin "D" in edit. Leaving the
// field of a title that is just being viewed changes nothing.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || t->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("D")) return;
    // the collection kind's percentages, for a bank collection
    auto q = std::make_unique<data::TQuery>();
    // The id is bound and cast to numeric. A title without a collection kind binds a null, finds
    // no row and goes on with both percentages at zero.
    q->SQL() << QStringLiteral("SELECT TIPO, PERCENTUAL_MORA_DIARIA, MULTA FROM VORNA_FIN.ESPECIE_COBRANCA")
             << QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = CAST(:ID AS numeric)");
    q->ParamByName(QStringLiteral("ID")).SetValue(t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
    q->Open();
    Currency pm, pf;
    // Percentages apply to the type "CO", the bank collection; for another type they stay at zero,
    // which still goes through the calculation below.
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO")) {
        pm = q->FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsCurrency();
        pf = q->FieldByName(QStringLiteral("MULTA")).AsCurrency();
    }
    // Keeps the percentages on the form as well, where B_NovoClick, FormShow and DBEdit8Exit also
    // reset or set them.
    mora = pm;
    multa = pf;
    // The amounts already in the row are passed in too, so the calculation can keep them where it
    // does not derive new ones. The two settings choose how late interest and penalty are
    // computed.
    const receber::Encargos e = receber::EncargosCobranca(
        t->FieldByName(QStringLiteral("VALOR")).AsCurrency(), pm, pf,
        LeConfiguracao(QStringLiteral("CALCULO_MORA")).toString(), LeConfiguracao(QStringLiteral("CALCULO_MULTA")).toString(),
        t->FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency(), t->FieldByName(QStringLiteral("MULTA")).AsCurrency());
    t->FieldByName(QStringLiteral("MORA_DIARIA")).SetAsCurrency(e.moraDiaria);
    t->FieldByName(QStringLiteral("MULTA")).SetAsCurrency(e.multa);
    // The result also says whether each charge is imposed; an imposed one is disabled so that the
    // user cannot type over it.
    DBEdit6->SetEnabled(!e.moraBloqueada);
    DBEdit5->SetEnabled(!e.multaBloqueada);
}

// Checks that the account belongs to the title's bank and, when accounts follow the local company,
// to that company. For a bank that works through a correspondent it then rewrites the title to the
// correspondent's account. A refusal leaves by exception, so the caller does not get to go on with
// a wrong account.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    new_banco = f("CODIGO_BANCO").AsLargeInt();
    new_conta = f("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt();
    // Runs on every way out, a refusal's exception included, and reads the row as it is then.
    // After the swap to a correspondent it therefore remembers the new pair, and a second call
    // with nothing changed does not swap again.
    auto lembra = qScopeGuard([&] {
        old_banco = f("CODIGO_BANCO").AsLargeInt();
        old_conta = f("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt();
    });
    // A settled title keeps the account it was settled with, even if that account would no longer
    // pass.
    if (TemValor(f("DATA_BAIXA"))) return;
    auto limpa = [&] {
        for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE"})
            f(c).Clear();
    };
    // Needs an account number and a change of bank or account since the last check. An unchanged
    // pair is not looked up again.
    if (TemValor(f("NUMERO_CONTA")) && (new_conta != old_conta || new_banco != old_banco)) {
        auto q = std::make_unique<data::TQuery>();
        // Searching by account and bank together makes the row itself the proof that the account
        // belongs to the bank. The correspondent's tables are left joins, so an account without
        // one still gives a row. Mind the aliases: CORRESPONDENTE is the bank's flag, while
        // BANCO_CORRESPONDENTE is the code of the correspondent's bank.
        q->SQL() << QStringLiteral("SELECT C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, A.CODIGO_BANCO,")
                 << QStringLiteral("  B.BANCO_CORRESPONDENTE AS CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE,")
                 << QStringLiteral("  CC.NUMERO_CONTA AS NRO_CORRESPONDENTE, AA.CODIGO_BANCO AS BANCO_CORRESPONDENTE,")
                 << QStringLiteral("  CC.NOME AS NOME_CORRESPONDENTE, C.CODIGO_EMPRESA, BA.NOME AS NOME_BANCO")
                 << QStringLiteral("  FROM VORNA_FIN.CONTA_CORRENTE C")
                 << QStringLiteral("  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA")
                 << QStringLiteral("  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                                   "C.SEQ_CONTA_CORRESPONDENTE")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.AGENCIA AA ON AA.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BA ON BA.CODIGO_BANCO = AA.CODIGO_BANCO")
                 << QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS numeric)")
                 << QStringLiteral("   AND A.CODIGO_BANCO = CAST(:BANCO AS numeric)");
        q->ParamByName(QStringLiteral("CONTA")).SetValue(f("SEQUENCIAL_CONTA_CORRENTE").Value());
        q->ParamByName(QStringLiteral("BANCO")).SetValue(f("CODIGO_BANCO").Value());
        q->Open();
        if (q->IsEmpty()) {
            // Raising the flag makes the next exit from the account field search again, since the
            // key and name are cleared while the typed number remains.
            PesquisarConta = true;
            limpa();
            Recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"), mtError);
        }
        // Compared when accounts follow the local company; otherwise an account of another company
        // is accepted.
        if (LeConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1 &&
            f("CODIGO_EMPRESA_LOCAL").AsFloat() != q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()) {
            PesquisarConta = true;
            limpa();
            Recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), mtError);
        }
        f("NOME_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("NOME")).Value());
        // Both are needed: the bank marked as working through a correspondent, and an account that
        // names one.
        const bool correspondente = q->FieldByName(QStringLiteral("CORRESPONDENTE")).AsInteger() == 1 &&
                                    q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat() != 0;
        // A title moved earlier to an account without a correspondent must lose the old link.
        if (!correspondente) {
            f("SEQ_CONTA_CORRESPONDENTE").Clear();
            f("BANCO_CORRESPONDENTE").Clear();
        } else {
            // the title moves to the correspondent's account; the original stays as its correspondent
            const QVariant contaOriginal = f("SEQUENCIAL_CONTA_CORRENTE").Value(), bancoOriginal = f("CODIGO_BANCO").Value(),
                           numeroOriginal = f("NUMERO_CONTA").Value();
            // The present names are copied to the correspondent fields before the lines below
            // overwrite them; the codes were saved above for the same reason. Example: account 10
            // of bank 1, whose correspondent is account 20 of bank 2, ends as account 20 and bank
            // 2 on the title, with 10 and 1 in SEQ_CONTA_CORRESPONDENTE and BANCO_CORRESPONDENTE.
            f("NOME_BANCO_CORRESPONDENTE").SetValue(f("NOME_BANCO").Value());
            f("NOME_CONTA_CORRES").SetValue(q->FieldByName(QStringLiteral("NOME")).Value());
            f("SEQUENCIAL_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
            f("CODIGO_BANCO").SetValue(q->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).Value());
            f("NUMERO_CONTA").SetValue(q->FieldByName(QStringLiteral("NRO_CORRESPONDENTE")).Value());
            f("NOME_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("NOME_CORRESPONDENTE")).Value());
            f("NOME_BANCO").SetValue(q->FieldByName(QStringLiteral("NOME_BANCO")).Value());
            // From here on the fields named after the correspondent hold the account the user
            // chose, and the main fields the account the title is collected through.
            f("SEQ_CONTA_CORRESPONDENTE").SetValue(contaOriginal);
            f("BANCO_CORRESPONDENTE").SetValue(bancoOriginal);
            f("NUMERO_CONTA_CORRES").SetValue(numeroOriginal);
        }
    } else if (!TemValor(f("NUMERO_CONTA")) && new_conta != old_conta && TemValor(f("BANCO_CORRESPONDENTE"))) {
        // Reached with a blank account number, an account key that differs from the remembered
        // one, and a correspondent bank on the title. If that key is an account marked "S" as
        // active, it is cleared and the number is refused.
        const QVariant ativa = BuscaCampo(QStringLiteral("VORNA_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                          QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, f("SEQUENCIAL_CONTA_CORRENTE").Value());
        if (ativa.toString() == QLatin1String("S")) {
            PesquisarConta = true;
            f("SEQUENCIAL_CONTA_CORRENTE").Clear();
            Recusa(QStringLiteral("Número da conta inválido! Verifique!"), mtWarning);
        }
    }
    // A blank number means no account, so the key, the names and the whole correspondent set go
    // with it. Leaving part of them would tie the title to an account the user no longer sees.
    if (!TemValor(f("NUMERO_CONTA")))
        for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                              "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                              "NUMERO_CONTA_CORRES"})
            f(c).Clear();
}

// Sends the title for approval or brings it back to editing, depending on the button's caption.
// The order is save, test, ask, change the stored situation, and then bring the row and the
// controls in line with it.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (basecomum::EmEdicao(t)) {
        // The approval works on the stored title, so changes still on the form are saved first.
        // The save may end the edit state, hence the return to it.
        if (RegistroAlterado(t)) Grava();
        if (!basecomum::EmEdicao(t)) t->Edit();
    }
    const bool encaminha = B_EnviarAprovacao->Caption() == QStringLiteral("Enviar Aprovação");
    const QString sit = t->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed();
    // These tests come before the question, so the user is not asked about something that will be
    // refused.
    if (TemValor(t->FieldByName(QStringLiteral("DATA_BAIXA"))))
        Recusa(QStringLiteral("Operação não permitida! O Título já foi baixado."), mtError);
    // "N" marks a title whose approval request is still pending; it has to be decided before it
    // can be reopened.
    if (sit == QLatin1String("N"))
        Recusa(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                              "processo de Aprovação para Reabrir e realizar novas alterações!."),
               mtError);
    // An approved title gets its own question, as going on removes an approval already given.
    const QString pergunta =
        sit == QLatin1String("A")
            ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
            : QStringLiteral("Deseja ") +
                  (encaminha ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição")) +
                  QStringLiteral(" o Título à Receber?");
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    QString nova;
    try {
        // Returns the situation now stored for the title, which the row copies below instead of
        // assuming one.
        nova = receber::MudaSituacaoAprovacao(t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt(), encaminha,
                                              !NO_Update);
    } catch (const data::EAbort &) {
        // An abort means the user has already been told; caught by the handler below it would show
        // a second error.
        throw;
    } catch (const std::exception &e) {
        // The data layer's exception carries its own text; for any other the standard what() is
        // used, read as UTF-8.
        const auto *d = dynamic_cast<const data::Exception *>(&e);
        Recusa(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") +
                   (d ? d->Message() : QString::fromUtf8(e.what())),
               mtError);
    }
    if (!basecomum::EmEdicao(t)) t->Edit();
    // The situation is held in two fields of the query, and the description in a third; they have
    // to change together so that the grid and the rules agree.
    for (const char *c : {"SITUACAO_APROVACAO", "SITUACAO_APROVA"})
        t->FieldByName(QString::fromLatin1(c)).SetAsString(nova);
    t->FieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).SetAsString(receber::DescricaoSituacaoAprovacao(nova));
    // The earlier decision no longer applies once the situation changes, so its user and date are
    // emptied.
    t->FieldByName(QStringLiteral("USUARIO_APROVA")).Clear();
    t->FieldByName(QStringLiteral("DATA_APROVA")).Clear();
    // Button first, then locks; both read the situation just written to the row.
    RegraBotaoAprovacao();
    AplicaTravas();
}

// Saves the title, opens the instalments form and then reloads the query on the title to show
// next. The record stays open throughout.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!TemValor(t->FieldByName(QStringLiteral("VALOR")))) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        data::Abort();
    }
    // The instalments are made from the stored title, so pending changes are saved first, and the
    // key is read after the save.
    if (basecomum::EmEdicao(t)) Grava();
    const qint64 atual = t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    F_GerarParcelasContasReceber->Prepara();
    F_GerarParcelasContasReceber->ShowModal();
    // A nonzero key from the instalments form is the title to show; 0 means none was created, and
    // the current title is shown again.
    const qint64 proxima = F_GerarParcelasContasReceber->v_new_sequencial ? F_GerarParcelasContasReceber->v_new_sequencial
                                                                          : atual;
    t->Close();
    // Company 0 means all companies, and the three situation flags are all on, so the title is
    // found by its key whatever filters the list had.
    t->ParamByName(QStringLiteral("EMPRESA")).SetValue(0);
    t->ParamByName(QStringLiteral("CHAVE")).SetValue(proxima);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    t->Open();
    t->Edit();
    // Two places use this: FormClose then resets the list's filters, and leaving the original due
    // date copies it to the due date as on a new title.
    gerou_parcela = true;
}

// ---------------------------------------------------------------- lookups and field exits


bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const {
    // True while the returns wizard exists and is the one that opened the title. The pointer is
    // tested first because the wizard is not there in normal use.
    return F_DevolucaoMercadoriaAssistente && F_DevolucaoMercadoriaAssistente->titulo_devolucao;
}

// Ends each lookup: writes the chosen code and runs the field's exit rule by hand, since writing a
// value from code does not leave the control. A cancelled search gives an invalid or null value,
// and then the row keeps its code and no rule runs. The exit may be null when a field has no rule.
void TF_Titulo_Receber_Novo_Detalhe::Escolhe(TDBEdit *edit, const char *campo, const QVariant &valor,
                                            void (TF_Titulo_Receber_Novo_Detalhe::*sai)(TObject *)) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || !valor.isValid() || valor.isNull()) return;
    t->FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    if (sai) (this->*sai)(edit);
}

// The title's company, bank, local company and client, for the lookups' texts.
void TF_Titulo_Receber_Novo_Detalhe::ListasDasPesquisas() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    for (const auto &[lista, campo] : std::initializer_list<std::pair<int, const char *>>{
             {kListaEmpresa, "CODIGO_EMPRESA"},
             {kListaBanco, "CODIGO_BANCO"},
             {kListaLocal, "CODIGO_EMPRESA_LOCAL"},
             {kListaCliente, "CODIGO_CLIENTE"}}) {
        // Each list is emptied even when the title has no code to put in it. A number left from
        // another title would otherwise filter this title's lookups.
        LimpaClausulaIn(lista);
        if (const auto v = Codigo(t->FieldByName(QString::fromLatin1(campo)))) InsereClausulaIn(lista, *v);
    }
}

// The lists are filled first because the text below may refer to the title's company through them.
QVariant TF_Titulo_Receber_Novo_Detalhe::PesquisaEmpenho() {
    ListasDasPesquisas();
    // Offers the active codes of groups of type "R" or "I" that are enabled for finance, the same
    // enabled and active conditions ConfereEmpenho tests for a typed code.
    QString sql = QStringLiteral(
        "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM VORNA_GER.EMPENHO E"
        " JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO"
        " WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    // With the unified chart a code must also exist as a ledger account of the title's company, or
    // of a company that has it as a branch, and that account must have no accounts below it.
    // Postings go to the last level, which ConfereEmpenho enforces for typed codes.
    if (LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 1)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = "
                              "CAST(E.CODIGO_EMPENHO AS varchar) AND (C.CODIGO_EMPRESA = ") +
               DaLista(kListaEmpresa) +
               QStringLiteral(" OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE "
                              "F.CODIGO_EMPRESA_FILIAL = ") +
               DaLista(kListaEmpresa) +
               QStringLiteral(")) AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");
    sql += QStringLiteral(" ORDER BY E.CODIGO_EMPENHO");
    return Pesquisa5(sql, 2);
}

// The second column, the code, is the result.
QVariant TF_Titulo_Receber_Novo_Detalhe::PesquisaBanco() {
    return Pesquisa5(QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM VORNA_FIN.BANCO"), 2);
}

QVariant TF_Titulo_Receber_Novo_Detalhe::PesquisaEspecieCobranca() {
    // Here the code is the first column, so the result is 1 and the search starts on column 2, the
    // description.
    return Pesquisa5(QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM "
                                    "VORNA_FIN.ESPECIE_COBRANCA"),
                     1, 2);
}

// Connects each lookup button to its query and to the exit rule of its field. The handlers outlive
// this method, so those that use the texts or the helper below capture them by copy; a reference
// would point at locals already gone.
void TF_Titulo_Receber_Novo_Detalhe::LigaPesquisas() {
    auto contexto = [this] { ListasDasPesquisas(); };
    // Shared by the client and the assignor, as an assignor is also a client.
    const QString cliente = QStringLiteral(
        "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\" FROM VORNA_FIN.CLIENTE C"
        " JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE");
    // Lists the companies the user may work with. A typed code does not pass through this list, so
    // EmpresaPermitida repeats the permission test on exit.
    const QString empresa = QStringLiteral(
        "SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM VORNA_FIS.EMPRESA"
        " WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
    b_cliente->OnClick = [=, this](TObject *) {
        Escolhe(DBEdit2, "CODIGO_CLIENTE", Pesquisa5(cliente, 2), &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit);
    };
    btnCedente->OnClick = [=, this](TObject *) {
        Escolhe(edtCedente, "CODIGO_CEDENTE", Pesquisa5(cliente, 2), &TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit);
    };
    b_emitente->OnClick = [this](TObject *) {
        Escolhe(DBEdit14, "CODIGO_CLIENTE_EMITENTE",
                Pesquisa5(QStringLiteral("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" FROM "
                                         "VORNA_FIN.CLIENTE C JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                          2),
                &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit);
    };
    b_representante->OnClick = [=, this](TObject *) {
        // The agents' query reads the client from a key list, so the lists have to be refreshed
        // before it opens.
        contexto();
        // with the setting on, only the agents of the title's client
        Escolhe(DBEdit16, "CODIGO_REPRESENTANTE",
                Pesquisa5(QStringLiteral("SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\""
                                         " FROM VORNA_FIN.REPRESENTANTE R JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
                                         "R.ID_ENTIDADE WHERE COALESCE((SELECT MAX(FILTRA_AGENTE_TITULO_RECEBER) FROM "
                                         "VORNA.CONFIG_VORNA), 0) <> 1 OR EXISTS (SELECT 1 FROM "
                                         "VORNA_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_REPRESENTANTE = "
                                         "R.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = ") +
                              DaLista(kListaCliente) + QStringLiteral(")"),
                          2),
                &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit);
    };
    b_empenho->OnClick = [this](TObject *) {
        Escolhe(DBEdit3, "CODIGO_EMPENHO", PesquisaEmpenho(), &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit);
    };
    // The offer can be narrower than the full set of active objects. One object alone needs no
    // narrowed list, because verifica_conta_contabil writes it to the title itself.
    b_objeto_custo->OnClick = [this](TObject *) {
        // with the unified chart and several objects set for the ledger
        // account, only those
        data::TQuery *t = Lista->Q_Titulo_Receber;
        // Emptied at each click, so the account of an earlier search does not add a second number
        // to the list.
        LimpaClausulaIn(kListaConta);
        QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM "
                                     "VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
        if (LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 1) {
            auto c = Consulta(receber::ConsultaContaContabil(), {{QStringLiteral("EMPENHO"), t->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString()},
                                               {QStringLiteral("EMPRESA"), Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))).value_or(0)}});
            // With 3 objects tied to the ledger account, those 3 are offered; with 0 or 1, or
            // without an account, the search shows all active objects.
            if (!c->IsEmpty() && c->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1) {
                InsereClausulaIn(kListaConta, c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsLargeInt());
                sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM "
                                      "VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = ") +
                       DaLista(kListaConta) + QStringLiteral(")");
            }
        }
        Escolhe(DBEdit15, "CODIGO_OBJETO_CUSTO", Pesquisa5(sql, 2), &TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit);
    };
    b_banco->OnClick = [this](TObject *) {
        // The button does not pass through the field's enter event, so the previous bank is
        // recorded by hand. DBEdit27Exit compares with it to decide whether to bring the new
        // bank's account.
        DBEdit27Enter(DBEdit27);
        Escolhe(DBEdit27, "CODIGO_BANCO", PesquisaBanco(), &TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit);
    };
    b_empresa->OnClick = [=, this](TObject *) {
        Escolhe(DBEdit30, "CODIGO_EMPRESA", Pesquisa5(empresa, 2), &TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit);
    };
    b_Local->OnClick = [=, this](TObject *) {
        Escolhe(DBEdit11, "CODIGO_EMPRESA_LOCAL", Pesquisa5(empresa, 2), &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit);
    };
    B_Especie->OnClick = [this](TObject *) {
        Escolhe(DBEdit12, "CODIGO_ESPECIE",
                Pesquisa5(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM "
                                         "VORNA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
                          2, 1, pgSingle),
                &TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit);
    };
    b_Especie_Cobranca->OnClick = [this](TObject *) {
        Escolhe(DBEdit8, "ID_ESPECIE_COBRANCA", PesquisaEspecieCobranca(), &TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit);
    };
    b_indice->OnClick = [this](TObject *) {
        Escolhe(DBEdit13, "CODIGO_INDICE",
                Pesquisa5(QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM VORNA_FIN.INDICE"),
                          2, 1, pgSingle),
                &TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit);
    };
    b_conta_corrente->OnClick = [this](TObject *) {
        // pesquisaContaCorrente writes the account fields itself, so Escolhe is not needed and the
        // returned value is not used.
        if (basecomum::EmEdicao(Lista->Q_Titulo_Receber)) pesquisaContaCorrente(5);
    };
}

// Shared rule of the client, assignor, issuer and agent fields: reads the code from the edit's own
// field, writes the name to destino and refuses an inactive entity. True means found and active. A
// blank or unknown code, or a row not in edit, gives false without a message, and an unknown code
// empties the name.
bool TF_Titulo_Receber_Novo_Detalhe::NomeEntidade(const QString &tabela, const QString &chave, TDBEdit *edit,
                                                 const char *destino, const QString &papel, bool) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) return false;
    const auto codigo = Codigo(t->FieldByName(edit->DataField()));
    if (!codigo) return false;
    // the table and key are this screen's own names; the code is bound
    auto q = Consulta({QStringLiteral("SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ") + tabela,
                       QStringLiteral(" WHERE ") + chave + QStringLiteral(" = CAST(:CODIGO AS numeric)")},
                      {{QStringLiteral("CODIGO"), *codigo}});
    t->FieldByName(QString::fromLatin1(destino)).SetValue(q->IsEmpty() ? QVariant() : q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    if (q->IsEmpty()) return false;
    // The name is already written when this refuses, so the user sees which entity the message is
    // about.
    if (EntidadeAtiva(q->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0)
        RecusaCampo(edit, QStringLiteral("Atenção! Esse ") + papel +
                              QStringLiteral(" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    return true;
}

// The client brings its name, its tax number and, when none is set, the assignor. Nothing after
// the name runs if the client was not found.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!NomeEntidade(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), DBEdit2,
                      "RAZAO_SOCIAL_CLIENTE", QStringLiteral("Cliente"), false))
        return;
    const QVariant cnpj = BuscaCampo(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CGC"),
                                     QStringLiteral("CODIGO_CLIENTE"), {}, t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    Label32->SetCaption(cnpj.toString());
    // Kept in the row besides the label, as FormShow reads it from there at the next showing.
    t->FieldByName(QStringLiteral("CLIENTE_CNPJ")).SetValue(cnpj);
    // the client assigns its own title unless another assignor is set
    if (Codigo(t->FieldByName(QStringLiteral("CODIGO_CEDENTE"))).value_or(0) == 0) {
        t->FieldByName(QStringLiteral("CODIGO_CEDENTE")).SetValue(t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        // Called directly because the assignor was written from code; without it the assignor's
        // name would stay empty.
        edtCedenteExit(edtCedente);
    }
}

// The assignor's code is looked up in the client table, although the title keeps it in a field of
// its own.
void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit(TObject *) {
    NomeEntidade(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), edtCedente,
                 "RAZAO_SOCIAL_CEDENTE", QStringLiteral("Cedente"), false);
}

// The issuer is a client as well; its name goes to the field EMITENTE.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(TObject *) {
    NomeEntidade(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), DBEdit14, "EMITENTE",
                 QStringLiteral("Emitente"), true);
}

// Agents have a table and a key of their own, but the same active test on the entity behind them.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(TObject *) {
    NomeEntidade(QStringLiteral("VORNA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"), DBEdit16,
                 "RAZAO_SOCIAL_REPRESENTANTE", QStringLiteral("Agente"), true);
}

// The description is written before a possible refusal, so a refused code still shows what it
// stands for. The check itself is in ConfereEmpenho, which gives back a text instead of a dialog.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || !TemValor(t->FieldByName(QStringLiteral("CODIGO_EMPENHO")))) return;
    QVariant descricao;
    const QString recusa = ConfereEmpenho(t->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString(),
                                          Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))).value_or(0), descricao);
    t->FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).SetValue(descricao);
    if (!recusa.isEmpty()) RecusaCampo(DBEdit3, recusa);
}

// An empty result means accepted; otherwise the result is the message to show. The description
// comes back through the last argument, null for an unknown code. Under the unified chart the
// ledger account is tested, and without it the code's own row; in both cases a code with no row to
// test gives no refusal.
QString TF_Titulo_Receber_Novo_Detalhe::ConfereEmpenho(const QString &texto, qint64 empresa, QVariant &descricao) {
    const QString codigo = texto.trimmed();
    bool ok = false;
    const qint64 numero = codigo.toLongLong(&ok);
    auto e = Consulta({QStringLiteral("SELECT DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO FROM VORNA_GER.EMPENHO"),
                       QStringLiteral(" WHERE CODIGO_EMPENHO = CAST(:CODIGO AS numeric)")},
                      {{QStringLiteral("CODIGO"), ok ? numero : -1}});
    descricao = e->IsEmpty() ? QVariant() : e->FieldByName(QStringLiteral("DESCRICAO")).Value();
    if (LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 1) {
        // More than a check: it puts the query in edit mode and may set or clear the title's cost
        // object, according to the account.
        verifica_conta_contabil(double(ok ? numero : 0));
        auto c = Consulta(receber::ConsultaContaContabil(),
                          {{QStringLiteral("EMPENHO"), codigo}, {QStringLiteral("EMPRESA"), empresa}});
        if (c->IsEmpty()) return {};
        // The tests run from structure to state, and the first that fails gives the message: an
        // account with others below it is refused for that even if it is also inactive.
        if (c->FieldByName(QStringLiteral("FILHOS")).AsInteger() > 0)
            return QStringLiteral("Não pode haver lançamentos para conta ") + codigo +
                   QStringLiteral(" porque ela não é do Ultimo Nível");
        if (c->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) return QStringLiteral("Conta Contábil Desativada!!");
        if (c->FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
            return QStringLiteral("Conta Contábil não ativada para Financeiro!!");
        return {};
    }
    // Without the unified chart the code's own flags decide: first active, then enabled for
    // finance.
    if (e->IsEmpty()) return {};
    if (e->FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) return QStringLiteral("Empenho Desativado!!");
    if (e->FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
        return QStringLiteral("Empenho não ativado para Financeiro!!");
    return {};
}

// Works like the other code fields: the description follows the code, and an inactive object is
// refused after its description is shown.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || !TemValor(t->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")))) return;
    auto o = Consulta({QStringLiteral("SELECT DESCRICAO, ATIVO FROM VORNA_GER.OBJETO_CUSTO"),
                       QStringLiteral(" WHERE CODIGO_OBJETO_CUSTO = CAST(:CODIGO AS numeric)")},
                      {{QStringLiteral("CODIGO"), Codigo(t->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))).value_or(-1)}});
    t->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .SetValue(o->IsEmpty() ? QVariant() : o->FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!o->IsEmpty() && o->FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
        RecusaCampo(DBEdit15, QStringLiteral("Objeto de Custo Desativado!!"));
}

namespace {
// The name of a company the user may work with; refused otherwise.
void EmpresaPermitida(data::TQuery *t, const char *campo, const char *destino, TDBEdit *edit) {
    // No whole number, no check: a blank company is left for other rules to demand.
    const auto codigo = Codigo(t->FieldByName(QString::fromLatin1(campo)));
    if (!codigo) return;
    // Existence and permission are asked in one query. The user gets one message for both cases,
    // so a company he may not use is not told apart from one that does not exist.
    auto q = Consulta({QStringLiteral("SELECT RAZAO_SOCIAL, VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) AS PERMITIDA"),
                       QStringLiteral("  FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = CAST(:CODIGO AS numeric)")},
                      {{QStringLiteral("CODIGO"), *codigo}});
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("PERMITIDA")).AsInteger() != 1) {
        // The name is emptied before the refusal, as the exception would skip any later line.
        t->FieldByName(QString::fromLatin1(destino)).Clear();
        RecusaCampo(edit, QStringLiteral("Empresa não encontrada ou não permitida para o usuário!"));
    }
    t->FieldByName(QString::fromLatin1(destino)).SetValue(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
}
} // namespace

// Two jobs: the company check while editing, and the cost object's visibility in any state.
// FormShow relies on the second when a title is just viewed.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (basecomum::EmEdicao(t)) EmpresaPermitida(t, "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", DBEdit30);
    // a company that requires a cost object shows its field
    const int obrigatorio =
        t->Database()
            ->ExecuteScalar(QStringLiteral("SELECT obrigatorio_objeto_custo FROM vorna_fin.parametros WHERE "
                                           "codigo_empresa = $1"),
                            {QVariant(Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))).value_or(0))})
            .toInt();
    if (obrigatorio == 1) {
        DBEdit15->SetVisible(true);
        b_objeto_custo->SetVisible(true);
        lblObjetoCusto->SetVisible(true);
    }
}

// The same permission rule for the local company, whose name goes to RAZAO_SOCIAL_EMPRESA_ORIGEM.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (basecomum::EmEdicao(t)) EmpresaPermitida(t, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_EMPRESA_ORIGEM", DBEdit11);
}

// The user types the short code, which is text, while the title also refers to the kind by its
// sequential key; both the description and that key come from the row found.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) return;
    auto q = Consulta({QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM VORNA_FIN.ESPECIE_TITULO"),
                       QStringLiteral(" WHERE CODIGO_ESPECIE = :CODIGO")},
                      {{QStringLiteral("CODIGO"), t->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed()}});
    t->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(q->IsEmpty() ? QVariant() : q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!q->IsEmpty())
        t->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(q->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
}

// A blank or non-numeric bank counts as 0, the same fallback DBEdit27Exit uses, so blank to blank
// is no change.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(TObject *) {
    OldCodBanco = Codigo(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_BANCO"))).value_or(0);
}

// Writes the bank's name and, for a bank that really changed, its default account. NewCodBanco is
// recorded before the early return, so it follows the field even when the title is not in edit.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const auto banco = Codigo(t->FieldByName(QStringLiteral("CODIGO_BANCO")));
    NewCodBanco = banco.value_or(0);
    if (!basecomum::EmEdicao(t) || !banco) return;
    const QString nome = receber::NomeBanco(*banco);
    t->FieldByName(QStringLiteral("NOME_BANCO")).SetValue(nome.isEmpty() ? QVariant() : QVariant(nome));
    // The comparison protects an account chosen by hand: entering with bank 1 and leaving with
    // bank 1 keeps it, while leaving with bank 2 looks for bank 2's default account.
    if (nome.isEmpty() || LeConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 ||
        NewCodBanco == OldCodBanco)
        return;
    // a new bank brings its own account
    const auto c = receber::ContaPadraoDoBanco(*banco, Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))).value_or(0));
    // A bank without a default account, or whose account has no number, leaves the account fields
    // as they are.
    if (!c || c->numero.trimmed().isEmpty()) return;
    t->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(c->chave);
    t->FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(c->numero);
    t->FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(c->nome);
    // Writing the number above can raise the flag through the field's change event. The account is
    // already complete, so no search is wanted when the field is left.
    PesquisarConta = false;
}

// Sets the description of the collection kind and, for origin "D", what the kind implies for bank,
// account and charges. Its last steps depend on DBEdit27Exit, which brings the account of the
// kind's bank.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) return;
    const auto id = Codigo(t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")));
    const auto k = receber::LeEspecieCobranca(id.value_or(-1));
    t->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .SetValue(!id ? QVariant(QStringLiteral("< Todos >")) : !k ? QVariant() : QVariant(k->descricao));
    // The kind does not dictate bank and charges for other origins, so these fields are freed and
    // the row keeps its account.
    if (AdrockDBRadioGroup1->Value() != QLatin1String("D")) {
        for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit27, DBEdit6, DBEdit5})
            c->SetEnabled(true);
        return;
    }
    // The account followed the previous kind. It goes before the new bank is set, so that the
    // account brought by DBEdit27Exit is not erased afterwards.
    for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        t->FieldByName(QString::fromLatin1(c)).Clear();
    const bool cobranca = k && k->tipo == QLatin1String("CO");
    // A kind that is not a bank collection, or that was not found, imposes nothing: the fields are
    // opened again and the remembered charges return to zero.
    if (!cobranca) {
        DBEdit27->SetEnabled(true);
        b_banco->SetEnabled(true);
        mora = multa = Currency();
        DBEdit6->SetEnabled(true);
        DBEdit5->SetEnabled(true);
        return;
    }
    // a bank collection: the kind's bank and charges
    DBEdit27Enter(DBEdit27);
    // Enter, write and exit imitate the user typing the bank, which triggers the name and the
    // default account. The second enter makes the kind's bank the starting point, so a later exit
    // does not take it for a change.
    t->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(k->banco);
    DBEdit27Exit(DBEdit27);
    DBEdit27Enter(DBEdit27);
    // The kind decides the bank, so field and button are closed together; the button has to be set
    // too, or the lookup would still change it.
    DBEdit27->SetEnabled(false);
    b_banco->SetEnabled(false);
    mora = k->mora;
    multa = k->multa;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // Comes before the edit test, so the display follows the index for a title that is just viewed
    // as well.
    MostraMoedaNacional();
    if (!basecomum::EmEdicao(t)) return;
    const auto indice = Codigo(t->FieldByName(QStringLiteral("CODIGO_INDICE")));
    t->FieldByName(QStringLiteral("DESCRICAO_INDICE"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_INDICE"), {}, indice.value_or(-1)));
    const qint64 nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toLongLong();
    // The national currency has no rate to show, and a blank index has none to look up.
    if (!indice || *indice == nacional) return;
    // today's rate of a foreign index
    const QDate hoje = DataServidor().date();
    const double cotacao =
        t->Database()->ExecuteScalar(QStringLiteral("SELECT vorna_fin.valor_indice($1, $2)"), {QVariant(*indice), QVariant(hoje)}).toDouble();
    // The text joins the day and the rate with five decimals and a comma: a rate of 5.1234 is
    // written as "5,12340".
    t->FieldByName(QStringLiteral("COTACAO_DIA"))
        .SetAsString(hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - R$ ") +
                     QString::number(cotacao, 'f', 5).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// On a new title, or after instalments were generated, the due date is a copy of the original one
// and is closed to typing. For an existing title the two dates may differ, so the exit leaves them
// alone.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->State() != data::TDataSetState::dsInsert && !gerou_parcela) return;
    t->FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    AdrockDBDateTimeEdit3->SetEnabled(false);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
}

// The edit's text also changes when another row is shown; the edit test keeps that from asking for
// an account search.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(TObject *) {
    if (basecomum::EmEdicao(Lista->Q_Titulo_Receber)) PesquisarConta = true;
}

// Turns a typed account number into an account of the title's bank. It runs when the number was
// changed in this edit and clears the flag before the search, so a message box that takes the
// focus does not start it again.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!PesquisarConta || !basecomum::EmEdicao(t)) return;
    PesquisarConta = false;
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    auto limpa = [&](std::initializer_list<const char *> campos) {
        for (const char *c : campos) f(c).Clear();
    };
    // No number means no account: the key goes with the name.
    if (!TemValor(f("NUMERO_CONTA"))) {
        limpa({"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE"});
        return;
    }
    try {
        // the accounts of the title's bank with that number (of the local
        // company, or the one it is a branch of, when accounts follow it)
        const QList<receber::ContaTitulo> contas =
            receber::ContasDoBanco(Codigo(f("CODIGO_BANCO")).value_or(-1), f("NUMERO_CONTA").AsString(),
                                   Codigo(f("CODIGO_EMPRESA_LOCAL")).value_or(0));
        // One match fills key and name; with none, both become null while the typed number stays.
        // Two or more cannot be told apart by number, so the user has to choose.
        if (contas.size() < 2) {
            f("SEQUENCIAL_CONTA_CORRENTE").SetValue(contas.isEmpty() ? QVariant() : QVariant(contas.first().chave));
            f("NOME_CONTA_CORRENTE").SetValue(contas.isEmpty() ? QVariant() : QVariant(contas.first().nome));
            return;
        }
        MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta "
                                  "corrente desejada na pesquisa a seguir!"),
                   mtWarning, {mbOK});
        // A choice is written to the row by the search itself, including the number. The returned
        // value, column 5 or the account key, serves here to see whether something was chosen.
        const QVariant escolhida = pesquisaContaCorrente(5);
        if (!escolhida.isValid() || escolhida.isNull()) limpa({"NUMERO_CONTA", "NOME_CONTA_CORRENTE"});
    } catch (const data::EAbort &) {
        // An abort is a deliberate end of the action and has to reach the caller; the next handler
        // would take it for a failed search.
        throw;
    } catch (const std::exception &) {
        // After any other failure the title is left without an account, so that a number does not
        // stand there with a key that was not confirmed.
        limpa({"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"});
    }
}

// A discount and its limit date go together: a blank becomes 0, and with 0 the date is emptied and
// closed.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) return;
    data::TField &desconto = t->FieldByName(QStringLiteral("DESCONTO"));
    if (!TemValor(desconto)) desconto.SetAsCurrency(Currency());
    const bool comDesconto = desconto.AsCurrency() != Currency();
    // The date is emptied when the discount field is open to the user; with the field locked, a
    // stored date is kept even if the discount is 0.
    if (DBEdit7->Enabled() && !comDesconto) t->FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    DBDateEdit4->SetReadOnly(!comDesconto);
    DBDateEdit4->SetColor(comDesconto ? clWindow : clMenu);
}

// Applies the origin's rules after a choice. The event can also come while a row is merely shown,
// hence the tests on edit state and consultation.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Click(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || Lista->consulta) return;
    data::TField &origem = t->FieldByName(QStringLiteral("ORIGEM"));
    const QString o = origem.AsString();
    RegraBotaoAprovacao();
    // only a choice made in this edit empties the client, not the row shown
    if (o == QLatin1String("P") && origem.OldValue().toString() != o) t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Clear();
    // Origins "F" and "P" open the issuer whatever the setting says; the others need the setting
    // on.
    const bool emitente = o == QLatin1String("F") || o == QLatin1String("P") ||
                          LeConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0;
    // Field and button of the client, the code and the bank are opened in pairs, so that the state
    // left by a former origin does not remain.
    for (const auto &[campo, botao] : std::initializer_list<std::pair<TDBEdit *, TSpeedButton *>>{
             {DBEdit2, b_cliente}, {DBEdit3, b_empenho}, {DBEdit27, b_banco}}) {
        campo->SetEnabled(true);
        botao->SetEnabled(true);
    }
    DBEdit14->SetEnabled(emitente);
    b_emitente->SetEnabled(emitente);
    Label40->SetVisible(o == QLatin1String("F"));
    DBText26->SetVisible(o == QLatin1String("F"));
    // the account number follows the bank field
    DBEdit17->SetEnabled(DBEdit27->Enabled());
    // Field, colour and button of the account copy the bank, as an account has no meaning apart
    // from its bank. This has to come after the loop above, which may just have opened the bank.
    DBEdit17->SetColor(DBEdit27->Color());
    b_conta_corrente->SetEnabled(DBEdit17->Enabled());
}

// Lets the user pick an account of the title's bank and writes its key, number and name when the
// title is in edit. The argument chooses which column to give back, from 1 (number) to 5 (key);
// another number gives an invalid value. So does a cancelled search.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const QVariant id = PesquisaContaDoBanco(Codigo(t->FieldByName(QStringLiteral("CODIGO_BANCO"))),
                                             Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))));
    if (!id.isValid() || id.isNull()) return {};
    // The search returns the key alone, so the other columns are read again by it.
    auto q = Consulta({QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, A.CODIGO_BANCO, A.CODIGO_AGENCIA, "
                                      "C.SEQUENCIAL_CONTA_CORRENTE FROM VORNA_FIN.CONTA_CORRENTE C"),
                       QStringLiteral("  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = CAST(:ID AS numeric)")},
                      {{QStringLiteral("ID"), id}});
    if (q->IsEmpty()) return {};
    if (basecomum::EmEdicao(t)) {
        // Fields are counted from 0 in the order of the SELECT above: 4 is the key, 0 the number,
        // 1 the name. Reordering the columns would mix these up, as well as the returned column.
        t->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(q->Fields(4)->Value());
        t->FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(q->Fields(0)->Value());
        t->FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(q->Fields(1)->Value());
    }
    // After the writes on purpose: setting the number can raise the flag again through the change
    // event.
    PesquisarConta = false;
    return colunaRetorno >= 1 && colunaRetorno <= 5 ? q->Fields(colunaRetorno - 1)->Value() : QVariant();
}

// Takes bank and local company as arguments, not from the row, so it can serve a caller with other
// values. Without a bank the list stays empty, the comparison is with NULL and no account is
// offered.
QVariant TF_Titulo_Receber_Novo_Detalhe::PesquisaContaDoBanco(std::optional<qint64> banco, std::optional<qint64> local) {
    LimpaClausulaIn(kListaBanco);
    LimpaClausulaIn(kListaLocal);
    if (banco) InsereClausulaIn(kListaBanco, *banco);
    if (local) InsereClausulaIn(kListaLocal, *local);
    // When accounts do not follow the local company, all the bank's accounts are listed. When they
    // do, the account must be of the local company or of a company that has it as a branch. The
    // setting is read in the SQL itself.
    const QString sql =
        QStringLiteral("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.CODIGO_BANCO \"Banco\", A.CODIGO_AGENCIA "
                       "\"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM VORNA_FIN.CONTA_CORRENTE C JOIN "
                       "VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA WHERE A.CODIGO_BANCO = ") +
        DaLista(kListaBanco) +
        QStringLiteral(" AND (COALESCE((SELECT MAX(UTILIZA_EMPRESA_LOCAL) FROM VORNA.CONFIG_VORNA), 0) <> 1 OR "
                       "C.CODIGO_EMPRESA = ") +
        DaLista(kListaLocal) +
        QStringLiteral(" OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE "
                       "F.CODIGO_EMPRESA_FILIAL = ") +
        DaLista(kListaLocal) + QStringLiteral("))");
    // The result is column 5, the account key, which is unique where the number may not be; the
    // search starts on column 2, the name.
    return Pesquisa5(sql, 5, 2);
}

// Refreshes the account name of the title from the given key. False means no such account, and the
// row is then untouched; otherwise the title is put in edit mode if it was not.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE) {
    auto q = Consulta({QStringLiteral("SELECT C.NOME, A.CODIGO_BANCO, B.NOME AS NOME_BANCO, A.CODIGO_AGENCIA,"),
                       QStringLiteral("  A.NOME AS NOME_AGENCIA FROM VORNA_FIN.CONTA_CORRENTE C"),
                       QStringLiteral("  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                       QStringLiteral("  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS numeric)")},
                      {{QStringLiteral("CONTA"), qint64(SEQUENCIAL_CONTA_CORRENTE)}});
    if (q->IsEmpty()) return false;
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) t->Edit();
    t->FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(q->FieldByName(QStringLiteral("NOME")).Value());
    return true;
}

// Applies what the ledger account says about cost objects: a single one is imposed, several leave
// a choice, and an account without a cost centre allows none. It writes to the row in two of the
// three cases and puts the query in edit mode in all of them, so a caller must expect a changed
// state.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    auto c = Consulta(receber::ConsultaContaContabil(), {{QStringLiteral("EMPENHO"), QString::number(qint64(codigo_empenho))},
                                       {QStringLiteral("EMPRESA"), Codigo(t->FieldByName(QStringLiteral("CODIGO_EMPRESA"))).value_or(0)}});
    if (!basecomum::EmEdicao(t)) t->Edit();
    // An account that is not found counts as one without cost centre and objects, and ends in the
    // last branch, where the field is emptied and closed.
    const int centro = c->IsEmpty() ? 0 : c->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = c->IsEmpty() ? 0 : c->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    // Opens or closes the field through its read-only flag, not its enabled state, so the object
    // in it can still be read and copied; the lookup button follows.
    auto trava = [&](bool livre) {
        DBEdit15->SetReadOnly(!livre);
        DBEdit15->SetColor(livre ? clWindow : clBtnFace);
        b_objeto_custo->SetEnabled(livre);
    };
    // A centre flag of 1 with 1 object writes that object and closes the field. A flag of 1 with 3
    // objects leaves it open for the user, and a flag of 0 clears it.
    if (centro == 1 && objetos == 1) {
        // the one cost object of the account
        const QVariant objeto = c->FieldByName(QStringLiteral("OBJETO_CUSTO")).Value();
        t->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
        t->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, objeto));
        trava(false);
    } else if (centro != 0) {
        trava(true);
    } else {
        // An object kept from another account would be saved with the title, so code and
        // description both go.
        t->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        t->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        trava(false);
    }
}

// Brings the row in line with the stored title after something else changed it in the database,
// without closing the query, which would lose the list's position. The values are copied field by
// field and passed through an apply that does not touch the title.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    data::TUpdateSQL *upd = Lista->Upd_Titulo_Receber;
    // The text is copied because the list's update object is shared; every later save of a title
    // uses it.
    const QStringList modify = upd->ModifySQL;
    // Runs on each way out, also when the title is not found or a statement fails. If the swapped
    // statement stayed in place, the next save would write a marker row and not the title. It also
    // returns the row to the edit state the form works in.
    auto restaura = qScopeGuard([&] {
        upd->ModifySQL = modify;
        if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
    });
    // Besides the title's own columns it reads the names shown beside the codes, under the names
    // the list's query uses, so the copy by field name finds them. The updated value is converted
    // with the index's rate of the server's day.
    auto q = Consulta(
        {QStringLiteral("SELECT T.*, B.NOME AS NOME_BANCO, CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA_CORRENTE,"),
         QStringLiteral("  BC.NOME AS NOME_BANCO_CORRESPONDENTE, CCR.NUMERO_CONTA AS NUMERO_CONTA_CORRES,"),
         QStringLiteral("  CCR.NOME AS NOME_CONTA_CORRES, EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA,"),
         QStringLiteral("  PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(VORNA.DATA_SERVIDOR() AS date)) *"),
         QStringLiteral("    VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(VORNA.DATA_SERVIDOR() AS date)) AS VALOR_ATUALIZADO"),
         QStringLiteral("  FROM VORNA_FIN.TITULO_RECEBER T"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
         QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)")},
        {{QStringLiteral("CHAVE"), t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt()}});
    // The title may have been removed meanwhile; the row then stays as it is, and the guard still
    // runs.
    if (q->IsEmpty()) return;
    // the row takes the stored values; its apply writes only a marker row,
    // so the title is not written again
    LimpaClausulaIn(43);
    if (!basecomum::EmEdicao(t)) t->Edit();
    // The dataset insists on running a statement for a changed row, so it gets a harmless one for
    // list 43, which was just emptied to keep the marker from piling up.
    upd->ModifySQL = QStringList{QStringLiteral("INSERT INTO vorna.clausula_in(chave, numero) VALUES (43, 1)")};
    for (int i = 0; i < q->FieldCount(); ++i) {
        const data::TField &origem = *q->Fields(i);
        // Matched by name: columns the list's query does not have are skipped, and fields of the
        // list that this SELECT lacks keep their value.
        if (data::TField *destino = t->FindField(origem.FieldName())) destino->SetValue(origem.Value());
    }
    // After these two calls the copied values are the row's starting point, so the next save does
    // not take them for changes made by the user.
    t->ApplyUpdates();
    t->CommitUpdates();
}

// Gives, for many titles in one query, the text that refuses the slip; a title absent from the
// result has no objection. Where a title has several invoices, the one with the lowest
// ID_NOTA_FISCAL decides. With titles 7 and 8, the first authorised and the second not, the result
// holds 8 alone.
QHash<qint64, QString> TF_Titulo_Receber_Novo_Detalhe::RecusasSituacaoNota(const QList<qint64> &titulos) {
    QHash<qint64, QString> r;
    // Nothing to ask for an empty list, so the database is not queried.
    if (titulos.isEmpty()) return r;
    // each title's first invoice
    auto q = Consulta({QStringLiteral("SELECT DISTINCT ON (R.SEQUENCIAL_TITULO_RECEBER) R.SEQUENCIAL_TITULO_RECEBER,"),
                       QStringLiteral("       NF.SITUACAO, NF.NUMERO_DOCUMENTO"),
                       QStringLiteral("  FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                       QStringLiteral("  JOIN VORNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
                       QStringLiteral("  JOIN VORNA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
                       QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = ANY(CAST(:CHAVES AS numeric[]))"),
                       QStringLiteral(" ORDER BY R.SEQUENCIAL_TITULO_RECEBER, NF.ID_NOTA_FISCAL")},
                      {{QStringLiteral("CHAVES"), VetorChaves(titulos)}});
    for (q->First(); !q->Eof(); q->Next()) {
        // "A" is the authorised state; any other, a blank one included, produces a refusal. Titles
        // without an invoice bring no row and pass.
        if (q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) continue;
        r.insert(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt(),
                 QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") +
                     q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                     QStringLiteral(" estiver Autorizada!"));
    }
    return r;
}

// The one-title form of RecusasSituacaoNota, so single and grouped printing follow the same rule.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber) {
    const qint64 chave = qint64(p_sequencial_titulo_receber);
    const QString texto = RecusasSituacaoNota({chave}).value(chave);
    if (texto.isEmpty()) return;
    // In a run started from the list the text travels as an exception, which the run can record
    // for the title before going on to the next. A dialog here would stop the run at each refused
    // title.
    if (ImpressaoBoletoPelaTelaTituloReceber) throw data::Exception(texto);
    Recusa(texto + QStringLiteral(" Por favor, verifique!"), mtError);
}

// ---------------------------------------------------------------- the approval desk's title

namespace {

// The title under approval in its record, read-only: the list reaches it by
// its key (only a title of a permitted company, and one the user may see).
bool ConsultaDaAprovacao(TComponent *Owner, qint64 chave) {
    // The company is read first because the list's query needs it as a parameter along with the
    // key. False tells the caller that the title does not exist.
    const QVariant empresa = BuscaCampo(QStringLiteral("VORNA_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                        QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, chave);
    if (!empresa.isValid() || empresa.isNull()) return false;
    // The list is created to reach the title and is not shown; its record comes with it.
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(Owner);
    // Frees the list on every return below. The record is used through the list, so the list has
    // to live until the click that opens it has returned.
    auto libera = qScopeGuard([&] { FreeAndNil(lista); });
    data::TQuery *q = lista->Q_Titulo_Receber;
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    // All three situations are asked for, so a settled or overdue title under approval is found as
    // well.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Título a receber não encontrado ou de empresa não permitida!"), mtInformation, {mbOK});
        // True although nothing was shown: the title exists and the user has been told why it
        // cannot be opened, so the caller has no more to say.
        return true;
    }
    // Set before the record opens, because FormShow and AplicaTravas read it to keep the fields
    // closed.
    lista->consulta = true;
    TF_Titulo_Receber_Novo_Detalhe *d = lista->F_Titulo_Receber_Novo_Detalhe;
    // Everything is switched off first and the exit button back on after it; in the opposite order
    // the user could not leave by it.
    HabilitaControles(d, false);
    d->B_Sair->SetEnabled(true);
    // The menu entries for new and save are hidden along with the disabled button, since they
    // would be a second way to the same actions.
    d->Novo1->SetVisible(false);
    d->Grava1->SetVisible(false);
    d->B_Grava->SetEnabled(false);
    d->b_parcela->SetVisible(false);
    d->AdrockDBRadioGroup1->SetEnabled(false);
    // Uses the list's own way of opening a title, so the record goes through the same steps as for
    // a user of the list.
    lista->B_Altera->Click();
    return true;
}

// The call runs while the program initialises its globals, before any screen asks for a title. The
// approval side reaches this screen through the registered function. The constant exists so that
// the call has a place to run; its value is not read here.
const bool registrado = aprovacao::RegistraConsultaTituloReceber(ConsultaDaAprovacao);

} // namespace
